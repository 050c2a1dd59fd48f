// The linear gauges' artwork: the sliding tapes' strips with their scales, the
// engine tapes' bars and the outlines over them, the rims of the windows a
// strip or drum shows through, and the tapes' faces.
#include "cg_ins_paint.h"

namespace {

// A sliding tape's strip: ticks on the left, numerals on the right, each
// value at its texel row (counted from the bottom) by the strip's two
// reference rows, so the window shows the value the instrument's scale file maps there.
void tape_strip(cairo_t* cr, double w, double h, const cg_tape_geom& g)
{
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
  cairo_paint(cr);
  if (!(g.minor > 0) || !(g.v_top > g.v_bot)) return;
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  const int n = static_cast<int>(std::lround((g.v_top - g.v_bot) / g.minor));
  const int per = std::max(1, static_cast<int>(std::lround(g.major / g.minor)));
  for (int i = 0; i <= n; i++) {
    const double row = g.t_bot + (g.t_top - g.t_bot) * i / n;
    const double y = h - row;
    const bool major = i % per == 0;
    cairo_set_line_width(cr, major ? 2 : 1);
    cairo_move_to(cr, 0, y), cairo_line_to(cr, w * (major ? 0.45 : 0.3), y), cairo_stroke(cr);
    if (major) text_fit(cr, w * 0.74, y, label_of(g.v_bot + i * g.minor, g.label_div), 9, w * 0.5);
  }
}

}  // namespace

void CG_paint_tape(cairo_t* cr, const cg_ins_art& a, int, int f, double w, double h)
{
  cg_tape_geom g;
  CG_ins_tape(a.code, f, &g);
  tape_strip(cr, w, h, g);
}

void CG_paint_bar(cairo_t* cr, const cg_ins_art&, int, int, double w, double h)
{
  // The tape's bar, stretched over its length: green, white at the top.
  cairo_set_source_rgb(cr, 0.2, 0.85, 0.3);
  cairo_rectangle(cr, 0, h * 0.1, w, h * 0.9);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_rectangle(cr, 0, 0, w, h * 0.1);
  cairo_fill(cr);
}

void CG_paint_outline(cairo_t* cr, const cg_ins_art&, int, int, double w, double h)
{
  cairo_set_source_rgb(cr, 0.8, 0.8, 0.82);
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, w * 0.3, 2, w * 0.4, h - 4);
  cairo_stroke(cr);
}

void CG_paint_window(cairo_t* cr, const cg_ins_art& a, int, int f, double w, double h)
{
  if (a.code == 335 && f == 1) {
    // The decision height's drums show through a rim of their own
    // window's size in the middle of the frame; the rest is clear.
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.11);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, w / 2 - 12, h / 2 - 8.5, 24, 17);
    cairo_rectangle(cr, w / 2 - 10, h / 2 - 6.5, 20, 13);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    return;
  }
  // A dark rim two pixels wide, open in the middle, and the index marks
  // at both sides the setting is read against.
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.11);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_rectangle(cr, 2, 2, w - 4, h - 4);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1.0, 0.6, 0.1);
  cairo_move_to(cr, 0, h / 2 - 3), cairo_line_to(cr, 4, h / 2), cairo_line_to(cr, 0, h / 2 + 3), cairo_fill(cr);
  cairo_move_to(cr, w, h / 2 - 3), cairo_line_to(cr, w - 4, h / 2), cairo_line_to(cr, w, h / 2 + 3), cairo_fill(cr);
}

void CG_paint_tape_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  rect_bezel(cr, w, h);
  if (a.code == 335) return;  // its tape carries the scale, its window the rest
  const cg_scale& s = a.scale;
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  if (s.minor > 0 && s.hi > s.lo) {
    const int n = static_cast<int>(std::lround((s.hi - s.lo) / s.minor));
    const int per = std::max(1, static_cast<int>(std::lround(s.major / s.minor)));
    for (int i = 0; i <= n; i++) {
      const double y = h / 2 - (s.a0 + (s.a1 - s.a0) * i / n);
      const bool major = i % per == 0;
      cairo_set_line_width(cr, major ? 2 : 1);
      cairo_move_to(cr, w * 0.2, y), cairo_line_to(cr, w * (major ? 0.5 : 0.38), y), cairo_stroke(cr);
      if (major) text_fit(cr, w * 0.72, y, label_of(s.lo + i * s.minor, s.label_div), 10, w * 0.4);
    }
  } else {
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 10; i++) {
      const double y = h * 0.15 + h * 0.7 * i / 10;
      cairo_move_to(cr, w * 0.15, y), cairo_line_to(cr, w * (i % 5 ? 0.3 : 0.4), y), cairo_stroke(cr);
    }
  }
  if (!a.legend.empty()) text_fit(cr, w / 2, h * 0.06 + 3, a.legend, 9, w * 0.8);
}
