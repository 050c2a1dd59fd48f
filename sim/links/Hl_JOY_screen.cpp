// The assignment screen, first tab of the joystick window: each raw axis's
// function, reversal and calibration bar, and each button's function.
#include <algorithm>
#include <string>

#include "HL_ALERT.h"
#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "IO_PRF.h"

namespace {

constexpr float UNCALIBRATED = 9.9e9f;
constexpr int COL_AXIS_USED = 44, COL_AXIS_FREE = 56;  // palette colours of the calibration bars
constexpr int BUTTON_COLUMN = 40;                      // buttons to a column of the grid
// The function list: four columns of places right of the grid, far enough
// that the first column's labels (right-aligned, two lines for a long one)
// clear the grid's third column, and rows far enough apart that two-line
// labels one above the other keep clear of each other.
constexpr int FUNCTION_COLUMN = 34;                    // places to a column
constexpr float FUNCTION_X = 550.0f, FUNCTION_DX = 150.0f;
constexpr float FUNCTION_TOP = 72.0f, FUNCTION_DY = 20.0f;  // below the window's top; between rows

int button_sel = 0;

void uncalibrate(int i)
{
  mnw.lo_raw_dat[i] = UNCALIBRATED;
  mnw.hi_raw_dat[i] = -UNCALIBRATED;
}

// The language file separates the axis functions with '|'; the drop-down
// list takes '-'.
std::string axis_items()
{
  std::string s = stl.text[3];
  std::replace(s.begin(), s.end(), '|', '-');
  return s;
}

// Functions that open a new group of the list, after an empty place.
bool starts_group(int f)
{
  static const int kFirst[] = {1, 24, 38, 57, 66, 74, 85, 90, 96, 106, 109, 115};
  return std::find(std::begin(kFirst), std::end(kFirst), f) != std::end(kFirst);
}

void axes()
{
  const float top = mnw.win_dy;
  if (BTN_action(188.0f, top - 78.0f, 0, 1, stl.text[589])) {
    for (int i = 0; i < JOY_AXES; ++i) uncalibrate(i);
    __MACIBM_alert(mnw.top_win, stl.text[590], stl.text[591], stl.text[592], stl.text[593], ALERT_MESSAGE, "Hl_JOY",
                   __LINE__);
  }
  mnw.eq_ped_nobrk = mnw.eq_ped_wibrk = 0;
  const std::string items = axis_items();
  for (int i = 0; i < JOY_AXES; ++i) {
    const float y = top - 110.0f - 28.0f * i;
    // A new function starts a new calibration from the values seen next.
    if (BTN_textlist(50.0f, y, &mnw.joy_AXIS_use[i], items, "")) uncalibrate(i);
    // Left of the box and of the bar their labels would lie under the bar
    // and the list's arrow: the box's stands right of it, the bar's over it.
    BTN_bool(275.0f, y, &mnw.joy_rev_axis[i], "|" + stl.text[6], 0);
    float raw = mnw.joy_raw_dat[i];
    BTN_horz_slider(110.0f, y, 156.0f, mnw.joy_AXIS_use[i] ? COL_AXIS_USED : COL_AXIS_FREE, mnw.lo_raw_dat[i],
                    mnw.hi_raw_dat[i], &raw, 0, "", stl.text[572]);
    if (mnw.joy_AXIS_use[i] == AXIS_YAW) mnw.eq_ped_nobrk = 1;
    if (mnw.joy_AXIS_use[i] == AXIS_LEFT_BRAKE || mnw.joy_AXIS_use[i] == AXIS_RIGHT_BRAKE) mnw.eq_ped_wibrk = 1;
  }
  if (mnw.eq_ped_wibrk) mnw.eq_ped_nobrk = 0;
}

void buttons()
{
  const float top = mnw.win_dy;
  for (int b = 0; b < JOY_BUTTONS; ++b) {
    const float x = 350.0f + 40.0f * (b / BUTTON_COLUMN), y = top - 80.0f - 17.0f * (b % BUTTON_COLUMN);
    if (BTN_action(x, y, b == button_sel, 0, "Joy")) button_sel = b;
    // Pressing a controller's button finds it in the grid.
    if (mnw.n_button_pressed[b] && !mnw.o_button_pressed[b]) button_sel = b;
  }
  for (int f = 0; f <= JOY_BUTN_FUNC_MAX; ++f) {
    float x = 0.0f, y = 0.0f;
    JOY_function_place(f, &x, &y);
    BTN_is_int(x, y, &mnw.joy_BUTN_use[button_sel], f, stl.text[1000 + f]);
  }
}

}  // namespace

void JOY_function_place(int f, float* x, float* y)
{
  // Place k of function f: one more for every group begun at or before it.
  int k = f;
  for (int g = 1; g <= f; ++g)
    if (starts_group(g)) ++k;
  *x = FUNCTION_X + FUNCTION_DX * static_cast<float>(k / FUNCTION_COLUMN);
  *y = mnw.win_dy - FUNCTION_TOP - FUNCTION_DY * static_cast<float>(k % FUNCTION_COLUMN);
}

void JOY_assign_axis()
{
  if (!mnw.eq_pfc_yoke) axes();
  buttons();
}
