// Number fields: a value edited digit by digit. A click on the upper half of
// a column adds the column's place value, on the lower half subtracts it.
#include <algorithm>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_BTN_controls_local.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "atlas_cells.h"

namespace {

constexpr float COLUMN_DX = 10.0f;  // charset 102 puts one digit in each column

// 10^n in single precision; exact for every n the fields use (0..10).
float pow10f(int n)
{
  float p = 1.0f;
  for (int i = 0; i < n; ++i) p *= 10.0f;
  return p;
}

}  // namespace

void BTN_util_draw_boxed_button(float x_center, float y_center, float dx_control, float box_os, int num_boxes)
{
  BTN_frame1(9, x_center, y_center, dx_control, COL_PLAIN);
  for (int i = 0; i < num_boxes; ++i) {
    const float xi = x_center + COLUMN_DX * i - 5.0f * num_boxes + box_os + 5.0f;
    BTN_sprite(AT_ARROW_DOWN, xi, y_center - 13.0f, COL_PLAIN);
    BTN_sprite(AT_ARROW_UP, xi, y_center + 15.0f, COL_PLAIN);
  }
}

int BTN_flt_click(float x, float y, float* var, int dig, int dec, float mx, float my)
{
  // The columns with their arrows; the top of the up arrows and the lowest
  // unit of the down arrows lie outside.
  if (mx < x || mx > x + COLUMN_DX * dig || my < y - 18.0f || my > y + 24.0f) return 0;
  // Place values in single precision, each the previous one divided by 10.
  float place[NUMBER_CLICK_COLUMNS];
  place[0] = pow10f(dig - 1) / pow10f(dec);
  for (int j = 1; j < NUMBER_CLICK_COLUMNS; ++j) place[j] = place[j - 1] / 10.0f;

  int result = 0;
  // The middle of the box decides the half. The column tests are separate, so
  // a click on the border of two columns acts in both.
  for (int j = 0; j < dig && j < NUMBER_CLICK_COLUMNS; ++j) {
    if (mx < x + COLUMN_DX * j || mx > x + COLUMN_DX * (j + 1)) continue;
    if (my >= y + 3.0f) *var += place[j];
    else *var -= place[j];
    result = 1;
  }
  return result;
}

int BTN_flt_range(float x, float y, float* var, int dig, int dec, float lo, float hi, std::string label0)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  int result = 0;
  if (mnw.menu_up == -1 && mnw.mx >= x && mnw.mx <= x + COLUMN_DX * dig && mnw.my >= y - 18.0f &&
      mnw.my <= y + 24.0f) {
    if (mnw.my >= y - 2.0f && mnw.my <= y + 8.0f) stl.help_message = help;
    if (mnw.mouse_clicked) result = BTN_flt_click(x, y, var, dig, dec, mnw.mx, mnw.my);
  }
  // In every call: a value the program set outside the limits is pulled back.
  if (*var < lo) *var = lo;
  if (*var > hi) *var = hi;

  BTN_util_draw_boxed_button(x + 5.0f * dig - 1.0f, y + 3.0f, COLUMN_DX * dig + 15.0f, 2.0f, dig);
  BTN_util_draw_label(x - 12.0f, y, BTN_LABEL_LEFT, label1);
  BTN_util_draw_label(x + COLUMN_DX * dig + 12.0f, y, BTN_LABEL_RIGHT, label2);
  OGL_number(COL_VALUE, x + 4.0f, y, *var, dig, dec, CHARSET_MONOSPACED_WIDE);
  return result;
}

float BTN_flt_limit(int dig, int dec)
{
  // 9, 9.9, 9.99, ...: a nine followed by dig - 1 nines after the point.
  static const float factor[NUMBER_CLICK_COLUMNS] = {9.0f,      9.9f,       9.99f,       9.999f,       9.9999f,
                                                     9.99999f,  9.999999f,  9.9999999f,  9.99999999f,  9.999999999f};
  if (dig < 1 || dig > NUMBER_CLICK_COLUMNS) return 0.0f;
  return pow10f(dig - 1) / pow10f(dec) * factor[dig - 1];
}

int BTN_flt(float x, float y, float* var, int dig, int dec, int sign, std::string label0)
{
  const float hi = BTN_flt_limit(dig, dec);
  const float lo = sign ? -hi : 0.0f;
  return BTN_flt_range(x, y, var, dig, dec, lo, hi, std::move(label0));
}

int BTN_int_range(float x, float y, int* var, int dig, float lo, float hi, std::string label0)
{
  float f = static_cast<float>(*var);
  const int r = BTN_flt_range(x, y, &f, dig, 0, lo, hi, std::move(label0));
  *var = static_cast<int>(f);  // toward zero
  return r;
}

void BTN_display_number(float x, float y, float var, int dig, int dec, std::string label0)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  BTN_util_draw_boxed_button(x + 5.0f * dig - 1.0f, y + 3.0f, COLUMN_DX * dig + 15.0f, 0.0f, 0);
  BTN_util_draw_label(x - 12.0f, y, BTN_LABEL_LEFT, label1);
  BTN_util_draw_label(x + COLUMN_DX * dig + 12.0f, y, BTN_LABEL_RIGHT, label2);
  // Six units a digit: the digits fill the left part of a box sized for ten.
  OGL_number(COL_VALUE, x + 4.0f, y, var, dig, dec, CHARSET_MONOSPACED);
}
