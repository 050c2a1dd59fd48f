// The warnings and special-aircraft windows. Positions are design units from
// the window's lower-left corner.
#include "WINDOWS_wrn.h"

#include <cstring>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_NOTHING = 19;
constexpr float BOX_X = 26, BOX_TOP = 29, BOX_DY = 20;
constexpr int CHECK_BOX = 0;

constexpr int SUBWIN_TYPE = 13;
constexpr float LOWER_DY = 206;
constexpr float FILE_X = 55;
constexpr int FILE_KIND_ACF = 4;

struct acf_field {
  char* path;
  float y;
  int text;
};

// The speed and altitude fields are limited by their digits; headings lie
// between 0 and 360 degrees.
struct number_field {
  float* var;
  float x, y;
  int digits;
  int text;
  bool heading;
};
constexpr float HEADING_MAX = 360;

}  // namespace

void WRN_boxes(wrn_box boxes[WRN_BOXES])
{
  const wrn_box all[WRN_BOXES] = {
      {&stg.start_ramp, 515, 0},    {&stg.start_running, 197, 1}, {&stg.warn_oV, 202, 3},
      {&stg.warn_oG, 203, 4},       {&stg.warn_oVfe, 204, 5},     {&stg.warn_oVle, 205, 6},
      {&stg.reset_on_crash, 511, 7}, {&stg.warn_text, 516, 9},    {&stg.warn_frame, 206, 10},
      {&mnw.track_net, 514, 12},    {&mnw.track_cpu, 998, 13},
  };
  for (int k = 0; k < WRN_BOXES; ++k) boxes[k] = all[k];
}

float WRN_box_y(int line, float win_dy) { return win_dy - BOX_TOP - BOX_DY * static_cast<float>(line + 1); }

void manage_wrn()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  wrn_box boxes[WRN_BOXES];
  WRN_boxes(boxes);
  for (const wrn_box& b : boxes) BTN_bool(BOX_X, WRN_box_y(b.line, mnw.win_dy), b.field, stl.text[b.text], CHECK_BOX);
}

std::string ACF_shown_name(const char* path)
{
  const size_t n = std::strlen(path);
  for (size_t i = n; i-- > 1;)
    if (path[i] == '\\' || path[i] == ':' || path[i] == '/') return std::string(path + i + 1);
  return std::string(path);
}

int ACF_take_path(const std::string& chosen, char* field)
{
  if (chosen.size() >= static_cast<size_t>(STR_DIM)) {
    xer << "Special aircraft: the chosen file's path is " << chosen.size() << " characters long, more than the "
        << STR_DIM - 1 << " kept; the aircraft stays " << ACF_shown_name(field) << ".\n";
    return 0;
  }
  std::memcpy(field, chosen.c_str(), chosen.size() + 1);
  return 1;
}

void manage_acf()
{
  float x2 = 0, y2 = 0;
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  BTN_subwin(0, SUBWIN_TYPE, -1, -1, -1, LOWER_DY, "", &x2, &y2);
  BTN_subwin(0, SUBWIN_TYPE, -1, y2, -1, -1, "", &x2, &y2);

  const acf_field files[] = {
      {stg.acf_path_shuttle, 350, 618},      {stg.acf_path_tow, 325, 619},   {stg.acf_path_ref_airforce, 300, 691},
      {stg.acf_path_ref_navy, 275, 692}, {stg.acf_path_carry, 250, 693},
  };
  for (const acf_field& f : files) {
    std::string shown = ACF_shown_name(f.path), chosen = f.path;
    // The dialog leaves both strings as they were when the user cancels.
    if (BTN_select_file(FILE_X, f.y, &shown, &chosen, FILE_KIND_ACF, DIALOG_OPEN, stl.text[f.text]) &&
        chosen != f.path)
      ACF_take_path(chosen, f.path);
  }

  const number_field numbers[] = {
      {&stg.ref_v_ktas, 205, 165, 5, 694, false},  {&stg.ref_alt_ft, 195, 115, 6, 695, false},
      {&stg.ref_psi_true, 225, 65, 3, 696, true},  {&stg.car_v_ktas, 285, 165, 5, 697, false},
      {&stg.car_alt_ft, 275, 115, 6, 698, false},  {&stg.car_psi_true, 305, 65, 3, 699, true},
  };
  for (const number_field& n : numbers) {
    if (n.heading) BTN_flt_range(n.x, n.y, n.var, n.digits, 0, 0, HEADING_MAX, stl.text[n.text]);
    else BTN_flt(n.x, n.y, n.var, n.digits, 0, 0, stl.text[n.text]);
  }
}
