/*
 * Draws the window that sets how each instrument quantity is scaled, editing the arrays of veh[0]
 * in place. PLN_ranges_screen lays 26 rows in two columns and hands each one to the row function
 * of the open tab, round gauge or digital read-out. A row starts with its use box, and its other
 * fields appear only while that flag is set. Array element, digit table and label text share the
 * row index en, so reordering one of them means reordering the others.
 */
#include "PLN_RANGES.h"

#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "PLN_SCREEN.h"

namespace {

constexpr int FRAME_KIND = 13;
constexpr float REST = -1.0f;
constexpr int ROWS_A_COLUMN = 13;
constexpr int ROW_LABEL_FIRST = 467, ROW_LABEL_TAIL = 94;

// Digits and decimals of each row's value fields.
constexpr int ROW_DIGITS[PLN_RANGE_ROWS][2] = {
    {4, 0}, {4, 2}, {5, 0}, {5, 0}, {5, 0}, {3, 0}, {3, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 0}, {4, 0}, {4, 0},
    {3, 0}, {3, 0}, {3, 0}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {5, 0}, {3, 2}, {3, 2}};

const std::string HALVING_HELP =
    "{ Many airspeed indicators (on the really fast planes) have the high-end of the airspeed indicator at a "
    "compressed scale to fit more speed indication into the dial. If you like, do that here by indicating above "
    "what speed the scale should be halved.";

const std::string& txt(int n) { return stl.text[n]; }

void round_gauge_row(int en, float x, float y, const std::string& label)
{
  veh_struct& v = veh[0];
  const int cd = ROW_DIGITS[en][0], cc = ROW_DIGITS[en][1];
  BTN_bool(x + 5, y, &v.cus_rnd_use[en], PLN_shown("cus_rnd_use", en, label), 0);
  if (!v.cus_rnd_use[en]) return;
  // Each digit moves the start 10 units left, so a longer number grows away from the next field: 5
  // digits start at x + 40, 3 digits at x + 60.
  BTN_flt(x + 90 - 10 * cd, y, &v.cus_rnd_lo_val[en], cd, cc, 1, PLN_shown("cus_rnd_lo_val", en, txt(284)));
  BTN_flt(x + 160 - 10 * cd, y, &v.cus_rnd_hi_val[en], cd, cc, 1, PLN_shown("cus_rnd_hi_val", en, txt(285)));
  BTN_flt(x + 205, y, &v.cus_rnd_lo_ang[en], 3, 0, 1, txt(292));
  BTN_flt(x + 255, y, &v.cus_rnd_hi_ang[en], 4, 0, 1, txt(293));
  BTN_bool(x + 315, y + 15, &v.cus_rnd_mirror[en], txt(297), 0);
  BTN_bool(x + 315, y, &v.cus_non_lin[en], "|-halve over", 0);
  BTN_bool(x + 315, y - 15, &v.cus_rnd_label[en], txt(298), 0);
  // Clearing cus_non_lin only hides this field; cus_doub_val keeps its number for when the box is
  // set again.
  if (v.cus_non_lin[en])
    BTN_flt(x + 440 - 10 * cd, y, &v.cus_doub_val[en], cd, cc, 1, PLN_shown("cus_doub_val", en, HALVING_HELP));
}

void readout_row(int en, float x, float y, const std::string& label)
{
  veh_struct& v = veh[0];
  BTN_bool(x + 5, y, &v.cus_dig_use[en], PLN_shown("cus_dig_use", en, label), 0);
  if (!v.cus_dig_use[en]) return;
  BTN_flt(x + 70, y, &v.cus_dig_offset[en], 6, 3, 1, PLN_shown("cus_dig_offset", en, txt(347)));
  BTN_flt(x + 190, y, &v.cus_dig_scale[en], 6, 3, 1, txt(394));
  BTN_int_range(x + 320, y, &v.cus_dig_dig[en], 1, 1, 6, txt(395));
  BTN_int_range(x + 345, y, &v.cus_dig_dec[en], 1, 0, 6, txt(396));
}

}  // namespace

void PLN_ranges_screen(int tab, float tab_dy)
{
  float x2 = 0, y2 = 0;
  BTN_subwin(tab_dy, FRAME_KIND, 10, 10, mnw.win_dx / 2 - 16, REST, "", &x2, &y2);
  BTN_subwin(tab_dy, FRAME_KIND, mnw.win_dx / 2 + 4, 10, REST, REST, "", &x2, &y2);
  for (int en = 0; en < PLN_RANGE_ROWS; ++en) {
    // Division picks the column and remainder the row: en 12 lands at x 52, y 60, and en 13 opens
    // the second column at x 562, y 660. tab_dy reaches the frames only, so these heights are the
    // same whatever the strip takes.
    const float x = 52.0f + 510.0f * (en / ROWS_A_COLUMN), y = 660.0f - 50.0f * (en % ROWS_A_COLUMN);
    const std::string label = txt(ROW_LABEL_FIRST + en) + txt(ROW_LABEL_TAIL);
    if (tab == 0) round_gauge_row(en, x, y, label);
    else if (tab == 1) readout_row(en, x, y, label);
  }
}
