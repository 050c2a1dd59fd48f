// Widgets worked by dragging or by clicking a position: the horizontal
// slider, the vertical scroll bar and the map's pan and zoom controls.
//
// No slider records where a drag began: in every frame of a drag each slider
// tests by itself whether the mouse lies in its capture band.
#include <algorithm>
#include <cmath>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_BTN_controls_local.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "atlas_cells.h"

int slider_grabbed = 0;

namespace {

constexpr float MIN_SPAN = 0.01f;  // ends closer than this are pulled apart

// Keeps the ends at least MIN_SPAN apart, moving the later-named end.
void separate_ends(float* data1, float* data2)
{
  if (*data1 < *data2 && *data2 < *data1 + MIN_SPAN) *data2 = *data1 + MIN_SPAN;
  if (*data1 >= *data2 && *data1 < *data2 + MIN_SPAN) *data1 = *data2 + MIN_SPAN;
}

// Text made of digits and signs only (an empty one too) is a number.
int is_number_text(const std::string& s)
{
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-')) return 0;
  return 1;
}

}  // namespace

// ---------------------------------------------------------------- horizontal slider

int BTN_horz_slider_drag(float x, float y, float dx_max, float data1, float data2, float* data, float mx, float my,
                         int dragging)
{
  separate_ends(&data1, &data2);
  // Once some slider has the drag, every band widens so a shaky hand keeps it.
  const float dy = slider_grabbed ? 20.0f : 10.0f;
  const float lo = std::min(data1, data2), hi = std::max(data1, data2);
  if (!dragging) {
    slider_grabbed = 0;
    return 0;
  }
  if (mx < x - 10.0f || mx > x + dx_max + 10.0f || my < y - dy || my > y + dy) return 0;
  *data = dx_max == 0.0f ? (lo + hi) * 0.5f : std::clamp(lo + (mx - x) * (hi - lo) / dx_max, lo, hi);
  slider_grabbed = 1;
  return 1;
}

int BTN_horz_slider(float x, float y, float dx_max, int col, float data1, float data2, float* data,
                    int allow_change, std::string label0, std::string overwrite)
{
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  const float end1 = data1, end2 = data2;
  separate_ends(&data1, &data2);

  BTN_frame1(7, x + dx_max * 0.5f, y, allow_change ? dx_max + 18.0f : dx_max, COL_PLAIN);
  BTN_util_draw_label(x - 9.0f, y, BTN_LABEL_LEFT, label1);
  BTN_util_draw_label(x + dx_max + 11.0f, y, BTN_LABEL_RIGHT, label2);
  if (mnw.mx >= x && mnw.mx <= x + dx_max && mnw.my >= y - 7.0f && mnw.my <= y + 7.0f) stl.help_message = help;

  const float text_dx = str_dx(overwrite);
  const float text_x = is_number_text(overwrite) ? x + dx_max - text_dx : x + dx_max * 0.5f - text_dx * 0.5f + 5.0f;
  OGL_string(COL_SLIDER_TEXT, text_x, y + 10.0f, overwrite, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);

  // The thumb and the fill show the value as it stood on entry; a drag's new
  // value is drawn from the next frame on.
  float dx = end1 == end2 ? dx_max * 0.5f : (*data - data1) * dx_max / (data2 - data1);
  dx = std::clamp(dx, 0.0f, dx_max);

  int result = 0;
  if (allow_change) {
    // The thumb counts from the smaller end, the fill from data1.
    const float lo = std::min(data1, data2), hi = std::max(data1, data2);
    const float thumb_x = std::clamp(x + (*data - lo) * dx_max / (hi - lo), x, x + dx_max);
    BTN_sprite(AT_SLIDER_THUMB, thumb_x, y + 2.0f, COL_PLAIN);
    result = BTN_horz_slider_drag(x, y, dx_max, data1, data2, data, mnw.mx, mnw.my, mnw.now_dragging);
  }

  if (col != COL_NO_FILL && dx > 0.0f) {
    // An even whole width, an odd one going up.
    const float w = 2.0f * std::round(std::trunc(dx) * 0.5f);
    if (allow_change) BTN_frame1(8, x + w * 0.5f - 5.0f, y + 5.0f, w + 10.0f, col);
    else BTN_frame1(8, x + w * 0.5f + 1.0f, y + 5.0f, w, col);
  }
  return result;
}

// ---------------------------------------------------------------- vertical scroll bar

// lo_ind sits at the top: the thumb runs from 10 below the top to 9 above the bottom.
float BTN_vert_slider_thumb_y(float lo_y, float hi_y, int lo_ind, int hi_ind, int center_index)
{
  const float B = hi_y - 10.0f, A = lo_y + 9.0f;
  const float y = B + static_cast<float>(center_index - lo_ind) * (A - B) / static_cast<float>(hi_ind - lo_ind);
  return std::clamp(y, std::min(A, B), std::max(A, B));
}

int BTN_vert_slider_input(float x_center, float lo_y, float hi_y, int lo_ind, int hi_ind, int* center_index,
                          float mx, float my, int clicked, int dragging)
{
  if (hi_ind <= lo_ind) return 0;
  const int on_column = std::fabs(mx - x_center) <= 11.0f;
  if (clicked && on_column && my >= hi_y && my <= hi_y + 20.0f) *center_index -= 1;
  if (clicked && on_column && my >= lo_y - 20.0f && my <= lo_y) *center_index += 1;
  int grabbed = 0;
  if (dragging && on_column && my >= lo_y && my <= hi_y) {
    grabbed = 1;
    const float idx = lo_ind + (my - (hi_y - 11.0f)) * (hi_ind - lo_ind) / ((lo_y + 11.0f) - (hi_y - 11.0f));
    *center_index = static_cast<int>(std::clamp(idx, static_cast<float>(lo_ind), static_cast<float>(hi_ind)));
  }
  *center_index = std::clamp(*center_index, lo_ind, hi_ind);
  return grabbed;
}

int BTN_vert_slider(float x_center, float lo_y, float hi_y, int lo_ind, int hi_ind, int* center_index)
{
  BTN_frame0(6, x_center, (lo_y + hi_y) * 0.5f, hi_y - lo_y);
  if (hi_ind <= lo_ind) return 0;
  const float y_slider = BTN_vert_slider_thumb_y(lo_y, hi_y, lo_ind, hi_ind, *center_index);
  const int grabbed =
      BTN_vert_slider_input(x_center, lo_y, hi_y, lo_ind, hi_ind, center_index, mnw.mx, mnw.my, mnw.mouse_clicked,
                            mnw.now_dragging);
  const int col = grabbed ? COL_OVER_VIEW : COL_PLAIN;
  BTN_sprite(AT_SCROLL_UP, x_center, hi_y + 8.0f, col);
  BTN_sprite(AT_SCROLL_THUMB, x_center, y_slider, col);
  BTN_sprite(AT_SCROLL_DOWN, x_center, lo_y - 10.0f, col);
  return grabbed;
}

// ---------------------------------------------------------------- map pan and zoom

pan_zoom_action BTN_pan_zoom_click(float x, float y, float mx, float my, float region_depth, float zoom)
{
  pan_zoom_action a{};
  const int zoom_row = my >= y - 55.0f && my <= y - 35.0f;
  // The buttons share the line mx == x: a click there hits both.
  a.zoom_out = zoom_row && mx >= x - 30.0f && mx <= x;
  a.zoom_in = zoom_row && mx >= x && mx <= x + 30.0f;
  a.pan = std::fabs(mx - x) <= 30.0f && std::fabs(my - y) <= 30.0f;
  if (a.pan) {
    // A region's depth, scaled down by the zoom, per unit of the click's
    // distance from the centre; up on the disc is north, towards -z.
    const float k = region_depth * 0.004f / zoom;
    a.d_os_x = k * (mx - x);
    a.d_os_z = -k * (my - y);
  }
  return a;
}
