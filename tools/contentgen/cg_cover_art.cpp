// What is drawn over an instrument's moving parts: the glass glint, the fixed
// lubber marks of cards and horizons, the horizons' case ring, the
// altimeters' low-altitude hatch and the monitors' bezels.
#include "cg_ins_paint.h"

namespace {

// A monitor's bezel over a synthetic picture: open over the window of half
// sizes 74 by 64 about (0, 7) from the centre (y up); the bomb's monitor
// carries its steering pad, 30 square about (0, -62).
void monitor_bezel(cairo_t* cr, double w, double h, bool steering_pad)
{
  const double cx = w / 2, cy = h / 2;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.31, 0.33);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.12, 0.13);
  cairo_set_source(cr, g);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_rectangle(cr, cx - 74, cy - 7 - 64, 148, 128);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  cairo_set_line_width(cr, 1.5);
  cairo_rectangle(cr, cx - 74, cy - 7 - 64, 148, 128);
  cairo_stroke(cr);
  if (!steering_pad) return;
  const double px = cx, py = cy + 62;
  cairo_set_source_rgba(cr, 0.2, 0.22, 0.25, 0.85);
  cairo_rectangle(cr, px - 15, py - 15, 30, 30);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, px - 14.5, py - 14.5, 29, 29);
  cairo_move_to(cr, px - 10, py), cairo_line_to(cr, px + 10, py);
  cairo_move_to(cr, px, py - 10), cairo_line_to(cr, px, py + 10);
  cairo_stroke(cr);
}

}  // namespace

void CG_paint_cover(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h)
{
  if (a.handler == std::string("update_HITS")) {
    monitor_bezel(cr, w, h, a.code == 435);
    return;
  }
  // Glass glint and, on cards and horizons, the fixed lubber marks.
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  if (a.look == CG_LOOK_HORIZON && li == 3) {
    // The case and bezel ring over the card: the handler clips the card
    // to this frame's square, so the case fills the corners outside the
    // round window.
    case_corners(cr, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.43, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.12, 0.13);
    cairo_set_source(cr, g);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return;
  }
  if (a.look == CG_LOOK_HORIZON || a.look == CG_LOOK_CARD || a.look == CG_LOOK_SCREEN) {
    cairo_set_source_rgb(cr, 1.0, 0.6, 0.1);
    cairo_move_to(cr, cx, cy - r * 0.86), cairo_line_to(cr, cx - r * 0.07, cy - r * 0.74);
    cairo_line_to(cr, cx + r * 0.07, cy - r * 0.74), cairo_close_path(cr), cairo_fill(cr);
    if (a.look == CG_LOOK_HORIZON) {
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
      for (int ang : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) {
        double x0, y0, x1, y1;
        polar(cx, cy, r * 0.86, ang, &x0, &y0), polar(cx, cy, r * (std::abs(ang) % 30 ? 0.8 : 0.74), ang, &x1, &y1);
        cairo_set_line_width(cr, 2), cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
      }
    }
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
  cairo_arc(cr, cx - r * 0.2, cy - r * 0.25, r * 0.55, 0, 2 * PI);
  cairo_fill(cr);
  if (a.look == CG_LOOK_ALTIMETER && f > 0) {  // low-altitude hatch in its other frames
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_rectangle(cr, cx - r * 0.12, cy + r * 0.3, r * 0.24, r * 0.1);
    cairo_fill(cr);
  }
}
