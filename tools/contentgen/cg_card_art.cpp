// The turning cards' artwork: the compass cards of the heading indicators,
// HSIs, ADFs, RMIs and VOR heads, the horizon card with its pitch ladder, and
// the whisky compass's strip and the face it is seen through.
#include "cg_ins_paint.h"

namespace {

// Compass card: ticks every 5 degrees, N E S W and the tens of degrees.
void compass_card(cairo_t* cr, double w, double h, double r)
{
  const double cx = w / 2, cy = h / 2;
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  for (int deg = 0; deg < 360; deg += 5) {
    double x0, y0, x1, y1;
    const bool ten = deg % 10 == 0;
    polar(cx, cy, r * (ten ? 0.86 : 0.92), deg, &x0, &y0), polar(cx, cy, r, deg, &x1, &y1);
    cairo_set_line_width(cr, ten ? 1.6 : 1.0);
    cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
  }
  font(cr, r * 0.17);
  for (int deg = 0; deg < 360; deg += 30) {
    static const char* const kNames[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    // Each numeral stands upright to the card's centre.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, deg * PI / 180);
    if (deg % 90 == 0) cairo_set_source_rgb(cr, 1.0, 0.85, 0.3);
    else cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    text_at(cr, 0, -r * 0.7, kNames[deg / 30]);
    cairo_restore(cr);
  }
}

// Whisky-compass strip: 412 degrees at the left edge down to -52 at the right.
void compass_strip(cairo_t* cr, double w, double h)
{
  cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  const double per = w / 464.0;
  font(cr, h * 0.38);
  for (int deg = 410; deg >= -50; deg -= 5) {
    const double x = (412 - deg) * per;
    const bool ten = deg % 10 == 0;
    cairo_set_line_width(cr, ten ? 1.5 : 1.0);
    cairo_move_to(cr, x, h), cairo_line_to(cr, x, h - (ten ? h * 0.35 : h * 0.2)), cairo_stroke(cr);
    if (deg % 30 == 0) {
      const int d = ((deg % 360) + 360) % 360;
      static const char* const kNames[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
      text_at(cr, x, h * 0.32, kNames[d / 30]);
    }
  }
}

void horizon_card(cairo_t* cr, double w, double h)
{
  cairo_set_source_rgb(cr, 0.16, 0.45, 0.85);
  cairo_rectangle(cr, 0, 0, w, h / 2);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.45, 0.28, 0.12);
  cairo_rectangle(cr, 0, h / 2, w, h / 2);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, h / 2), cairo_line_to(cr, w, h / 2), cairo_stroke(cr);
  // Pitch ladder every 5 degrees, 20 degrees a quarter of the card height.
  const double per_deg = h / 4 / 20;
  font(cr, w * 0.07);
  for (int p = -30; p <= 30; p += 5) {
    if (p == 0) continue;
    const double y = h / 2 - p * per_deg, half = p % 10 ? w * 0.07 : w * 0.15;
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, w / 2 - half, y), cairo_line_to(cr, w / 2 + half, y), cairo_stroke(cr);
    if (p % 10 == 0) {
      text_at(cr, w / 2 - half - w * 0.06, y, std::to_string(std::abs(p)));
      text_at(cr, w / 2 + half + w * 0.06, y, std::to_string(std::abs(p)));
    }
  }
}

}  // namespace

void CG_paint_card(cairo_t* cr, const cg_ins_art& a, int, int, double w, double h)
{
  if (a.handler == std::string("update_VOR")) {
    compass_card(cr, w, h, std::min(w, h) / 2 * 0.86);
  } else {
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.035);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 * 0.86, 0, 2 * PI);
    cairo_fill(cr);
    compass_card(cr, w, h, std::min(w, h) / 2 * 0.84);
  }
}

void CG_paint_horizon(cairo_t* cr, const cg_ins_art&, int, int, double w, double h)
{
  horizon_card(cr, w, h);
}

void CG_paint_compass_strip(cairo_t* cr, const cg_ins_art&, int, int, double w, double h)
{
  compass_strip(cr, w, h);
}

void CG_paint_compass_face(cairo_t* cr, const cg_ins_art&, double w, double h)
{
  rect_bezel(cr, w, h);
  cairo_set_source_rgb(cr, 1.0, 0.6, 0.1);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, w / 2, h * 0.2), cairo_line_to(cr, w / 2, h * 0.8), cairo_stroke(cr);
}
