/*
 * Draws the airfoil window as up to eight stacked rows, one part to a row. PLN_foil_row_part turns
 * tab and row into a part number, and that number indexes the name tables, the geometry fields and
 * the load call alike. A row whose part is present gets a root pair and a tip pair of file
 * pickers, and on tabs other than 0 the variable geometry boxes as well. The choice of second
 * value in pln_foil_dis is shared by the rows and lasts between frames.
 */
#include "PLN_FOILS.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "IO_AFL.h"
#include "PLN_SCREEN.h"

int pln_foil_dis = -1;

namespace {

constexpr int FRAME_KIND = 13;
constexpr float REST = -1.0f;
constexpr int ROWS = 8;
constexpr int PART_PRESENT = 6;
constexpr int FILE_AIRFOIL = 2, FILE_OPEN = 998;
constexpr int ROOT = 0, TIP = 1;

// The closing -1 leaves the eighth wing row without a part, so seven rows show; row 5, for
// example, is part 18.
constexpr int WING_ROWS[ROWS] = {9, 11, 13, 15, 17, 18, 19, -1};

const std::string& txt(int n) { return stl.text[n]; }

int row_title(int tab, int b)
{
  if (tab == 0) return 432;
  if (tab == 1) return 438 + b;
  return 122;
}

// A picker for one airfoil name. The name field holds 39 characters and the
// path field C_s its own size: a longer pick is cut there rather than
// running into the next part's name.
int picker(float x, float y, char* name, const char* field, int en, int label)
{
  // strnlen stops at the array size, so a name that fills its field without a terminator is still
  // read within bounds.
  std::string file(name, strnlen(name, ACF_AFL_NAME_DIM)), path(C_s, strnlen(C_s, sizeof C_s));
  const int used = BTN_select_file(x, y, &file, &path, FILE_AIRFOIL, FILE_OPEN, PLN_shown(field, en, txt(label)));
  // Leaving here keeps both the name and the shared path C_s untouched in frames without a pick.
  if (!used) return 0;
  std::snprintf(name, ACF_AFL_NAME_DIM, "%s", file.c_str());
  std::snprintf(C_s, sizeof C_s, "%s", path.c_str());
  return 1;
}

// One pair of pickers. The second is not drawn in the frame the first was
// used. A pick loads the picked file into its own table.
void picker_pair(int en, float x, float y, char (*first)[ACF_AFL_NAME_DIM], char (*second)[ACF_AFL_NAME_DIM],
                 int label1, int label2, const char* name1, const char* name2, int RT)
{
  if (picker(x, y + 25, first[en], name1, en, label1)) {
    load_foil_for_part(first[en], 0, en, RT, 0);
    return;
  }
  if (picker(x, y, second[en], name2, en, label2))
    load_foil_for_part(second[en], 0, en, RT, 1);
}

// The three second values share one place on the row, so at most one is drawn. A row shows it only
// if its own flag matches pln_foil_dis: with the selector at 0, a row that has only vardihed set
// shows none.
void variable_geometry(int en, float y)
{
  veh_struct& v = veh[0];
  // The flag is read after the box has run, so switching a box off leaves the selector as it was.
  if (BTN_bool(835, y + 34, &v.varsweep[en], PLN_shown("varsweep", en, txt(212)), 0) && v.varsweep[en]) pln_foil_dis = 0;
  if (BTN_bool(835, y + 16, &v.vardihed[en], PLN_shown("vardihed", en, txt(213)), 0) && v.vardihed[en]) pln_foil_dis = 1;
  if (BTN_bool(835, y - 2, &v.varinc[en], PLN_shown("varinc", en, txt(583)), 0) && v.varinc[en]) pln_foil_dis = 2;
  if (v.varsweep[en] && pln_foil_dis == 0)
    BTN_flt_range(920, y + 16, &v.sweep2[en], 3, 1, -90, 90, PLN_shown("sweep2", en, txt(214)));
  else if (v.vardihed[en] && pln_foil_dis == 1)
    BTN_flt_range(920, y + 16, &v.dihed2[en], 4, 1, -180, 180, PLN_shown("dihed2", en, txt(215)));
  else if (v.varinc[en] && pln_foil_dis == 2)
    BTN_flt_range(920, y + 16, &v.inc2[en], 3, 1, -90, 90, PLN_shown("inc2", en, txt(582)));
}

}  // namespace

int PLN_foil_row_part(int tab, int b)
{
  // This check also guards the index into WING_ROWS below.
  if (b < 0 || b >= ROWS) return -1;
  if (tab == 0) return b;
  if (tab == 1) return WING_ROWS[b];
  if (tab == 2) return 20 + b;
  return -1;
}

void PLN_foil_screen(int tab, float tab_dy)
{
  veh_struct& v = veh[0];
  for (int b = 0; b < ROWS; ++b) {
    const int en = PLN_foil_row_part(tab, b);
    if (en < 0) continue;
    const float y = mnw.win_dy - 116 - 75.0f * b;
    float x2 = 0, y2 = 0;
    BTN_subwin(tab_dy, FRAME_KIND, REST, y - 12, REST, 66, PLN_shown("row", b, txt(row_title(tab, b))), &x2, &y2);
    // The test comes after the frame, so an absent part still shows an empty titled row.
    if (!have_this_part(0, en, PART_PRESENT)) continue;
    picker_pair(en, 66, y, v.Rafl0, v.Rafl1, 397, 398, "Rafl0", "Rafl1", ROOT);
    picker_pair(en, 405, y, v.Tafl0, v.Tafl1, 399, 433, "Tafl0", "Tafl1", TIP);
    if (tab != 0) variable_geometry(en, y);
  }
}
