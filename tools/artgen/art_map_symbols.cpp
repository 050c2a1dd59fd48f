// The map's chart symbols in the interface atlas: navaids, fixes, airports,
// obstacles, ships, oil platforms and fires. Each is drawn white on a clear
// cell; the chart draws it with blending in its own palette colour, so the
// colour tints the white and the clear texels show the chart behind.
#include <cairo.h>

#include <cmath>

#include "artgen.h"

namespace {

const atlas_rect& rect_of(int id) { return atlas_cell[id].r; }

void white(cairo_t* cr) { cairo_set_source_rgba(cr, 1, 1, 1, 1); }

void ring(cairo_t* cr, double cx, double cy, double r, double width)
{
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void dot(cairo_t* cr, double cx, double cy, double r)
{
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A regular polygon of n corners round (cx, cy), the first straight up.
void polygon(cairo_t* cr, double cx, double cy, double r, int n, double turn = 0)
{
  for (int k = 0; k < n; ++k) {
    const double a = turn + 2 * M_PI * k / n;
    const double x = cx + r * std::sin(a), y = cy - r * std::cos(a);
    if (k == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void draw_rose(cairo_t* cr, int w, int h)
{
  white(cr);
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1.0;
  ring(cr, cx, cy, r, 1.0);
  // Ticks every 10 degrees inward from the ring, longer every 30.
  for (int deg = 0; deg < 360; deg += 10) {
    const double a = deg * M_PI / 180, len = deg % 30 == 0 ? 6 : 3;
    cairo_move_to(cr, cx + r * std::sin(a), cy - r * std::cos(a));
    cairo_line_to(cr, cx + (r - len) * std::sin(a), cy - (r - len) * std::cos(a));
  }
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // North: a pointer outside the ticks.
  cairo_move_to(cr, cx, cy - r + 7);
  cairo_line_to(cr, cx - 3, cy - r + 13);
  cairo_line_to(cr, cx + 3, cy - r + 13);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The station itself in the middle.
  polygon(cr, cx, cy, 5, 6, M_PI / 6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  dot(cr, cx, cy, 1.2);
}

void draw_vor(cairo_t* cr, int w, int h)
{
  white(cr);
  polygon(cr, w / 2.0, h / 2.0, 6, 6, M_PI / 6);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  dot(cr, w / 2.0, h / 2.0, 1.3);
}

void draw_ndb(cairo_t* cr, int w, int h)
{
  white(cr);
  const double cx = w / 2.0, cy = h / 2.0;
  dot(cr, cx, cy, 1.8);
  for (int k = 0; k < 12; ++k) {
    const double a = 2 * M_PI * k / 12;
    dot(cr, cx + 5.5 * std::sin(a), cy - 5.5 * std::cos(a), 0.8);
  }
}

void draw_glide_slope(cairo_t* cr, int w, int h)
{
  white(cr);
  // A wedge rising from the touchdown point.
  cairo_move_to(cr, 1.5, h - 3.5);
  cairo_line_to(cr, w - 1.5, h - 3.5);
  cairo_line_to(cr, w - 1.5, 3.5);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

void draw_marker(cairo_t* cr, int w, int h)
{
  white(cr);
  // A lens across the course.
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, 6.0, 2.6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  dot(cr, w / 2.0, h / 2.0, 1.0);
}

void draw_dme(cairo_t* cr, int w, int h)
{
  white(cr);
  cairo_rectangle(cr, w / 2.0 - 4.5, h / 2.0 - 4.5, 9, 9);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  dot(cr, w / 2.0, h / 2.0, 1.2);
}

void draw_fix(cairo_t* cr, int w, int h)
{
  white(cr);
  polygon(cr, w / 2.0, h / 2.0 + 1, 5.5, 3);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

void draw_airport(cairo_t* cr, int w, int h)
{
  white(cr);
  ring(cr, w / 2.0, h / 2.0, 5.5, 1.3);
  cairo_rectangle(cr, w / 2.0 - 1, h / 2.0 - 4, 2, 8);  // a runway
  cairo_fill(cr);
}

void draw_obstacle(cairo_t* cr, int w, int h)
{
  white(cr);
  cairo_move_to(cr, 2.5, h - 2.5);
  cairo_line_to(cr, w / 2.0, 4);
  cairo_line_to(cr, w - 2.5, h - 2.5);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  dot(cr, w / 2.0, 3, 1.5);
}

// Spare icons of the table: plain shapes, so a caller that uses one shows it.
void draw_spare(cairo_t* cr, int w, int h, int shape)
{
  white(cr);
  const double cx = w / 2.0, cy = h / 2.0;
  switch (shape) {
  case 0: dot(cr, cx, cy, 4); break;
  case 1:
    cairo_rectangle(cr, cx - 4, cy - 4, 8, 8);
    cairo_fill(cr);
    break;
  case 2:
    polygon(cr, cx, cy, 5, 4);
    cairo_fill(cr);
    break;
  default:
    cairo_move_to(cr, cx - 4.5, cy - 4.5);
    cairo_line_to(cr, cx + 4.5, cy + 4.5);
    cairo_move_to(cr, cx + 4.5, cy - 4.5);
    cairo_line_to(cr, cx - 4.5, cy + 4.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// The tile's object kinds 4 and 7, which have no model of their own: a framed
// square and a framed triangle, each round a dot, apart from the spare shapes.
void draw_object_kind(cairo_t* cr, int w, int h, int kind)
{
  white(cr);
  const double cx = w / 2.0, cy = h / 2.0;
  if (kind == 4) cairo_rectangle(cr, cx - 5, cy - 5, 10, 10);
  else polygon(cr, cx, cy + 1, 6.5, 3);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  dot(cr, cx, kind == 4 ? cy : cy + 1.5, 1.8);
}

// A ship seen from above, bow up: a pointed hull.
void hull(cairo_t* cr, int w, int h, double beam)
{
  const double cx = w / 2.0;
  cairo_move_to(cr, cx, 1);
  cairo_curve_to(cr, cx + beam / 2, 10, cx + beam / 2, 14, cx + beam / 2, 20);
  cairo_line_to(cr, cx + beam / 2, h - 2);
  cairo_line_to(cr, cx - beam / 2, h - 2);
  cairo_line_to(cr, cx - beam / 2, 20);
  cairo_curve_to(cr, cx - beam / 2, 14, cx - beam / 2, 10, cx, 1);
  cairo_close_path(cr);
}

void draw_frigate(cairo_t* cr, int w, int h)
{
  white(cr);
  hull(cr, w, h, 8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, w / 2.0 - 2, 20, 4, 10);  // the superstructure
  cairo_fill(cr);
}

void draw_carrier(cairo_t* cr, int w, int h)
{
  white(cr);
  // The flight deck, the angled landing strip and the island to starboard.
  cairo_rectangle(cr, 2.5, 2.5, w - 5, h - 5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 3.5, 12);
  cairo_line_to(cr, w - 4.5, h - 6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_rectangle(cr, w - 5.5, 20, 2.5, 8);
  cairo_fill(cr);
}

void draw_oil_rig(cairo_t* cr, int w, int h)
{
  white(cr);
  cairo_rectangle(cr, w / 2.0 - 4.5, h / 2.0 - 4.5, 9, 9);
  cairo_move_to(cr, w / 2.0 - 4.5, h / 2.0 - 4.5);
  cairo_line_to(cr, w / 2.0 + 4.5, h / 2.0 + 4.5);
  cairo_move_to(cr, w / 2.0 + 4.5, h / 2.0 - 4.5);
  cairo_line_to(cr, w / 2.0 - 4.5, h / 2.0 + 4.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void draw_oil_platform(cairo_t* cr, int w, int h)
{
  white(cr);
  cairo_rectangle(cr, w / 2.0 - 5, h / 2.0 - 5, 10, 10);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, w / 2.0 - 2, h / 2.0 - 2, 4, 4);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void draw_fire(cairo_t* cr, int w, int h)
{
  white(cr);
  const double cx = w / 2.0;
  cairo_move_to(cr, cx, 1.5);
  cairo_curve_to(cr, cx + 7, 7, cx + 5, h - 1.5, cx, h - 1.5);
  cairo_curve_to(cr, cx - 5, h - 1.5, cx - 7, 7, cx - 1, 5);
  cairo_curve_to(cr, cx - 1, 8, cx + 1, 8, cx, 1.5);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A ramp start in its 8 by 8 cell: an arrowhead, nose up, notched at the tail
// so the heading reads even at this size.
void draw_ramp_start(cairo_t* cr, int w, int h)
{
  white(cr);
  cairo_move_to(cr, w / 2.0, 0.3);
  cairo_line_to(cr, w - 0.6, h - 0.4);
  cairo_line_to(cr, w / 2.0, h - 1.6);
  cairo_line_to(cr, 0.6, h - 0.4);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The tower in its 8 by 8 cell: a ring round the cab, a dot in it.
void draw_tower(cairo_t* cr, int w, int h)
{
  white(cr);
  ring(cr, w / 2.0, h / 2.0, 3.0, 1.2);
  dot(cr, w / 2.0, h / 2.0, 1.1);
}

}  // namespace

void ART_draw_map_symbols(art_image_struct& atlas)
{
  ART_draw_cairo(atlas, rect_of(AT_MAP_ROSE), draw_rose);
  ART_draw_cairo(atlas, rect_of(AT_MAP_VOR), draw_vor);
  ART_draw_cairo(atlas, rect_of(AT_MAP_NDB), draw_ndb);
  ART_draw_cairo(atlas, rect_of(AT_MAP_GLIDE_SLOPE), draw_glide_slope);
  ART_draw_cairo(atlas, rect_of(AT_MAP_MARKER), draw_marker);
  ART_draw_cairo(atlas, rect_of(AT_MAP_DME), draw_dme);
  ART_draw_cairo(atlas, rect_of(AT_MAP_FIX), draw_fix);
  ART_draw_cairo(atlas, rect_of(AT_MAP_AIRPORT), draw_airport);
  ART_draw_cairo(atlas, rect_of(AT_MAP_OBSTACLE), draw_obstacle);
  const int spares[4] = {AT_MAP_SPARE_2, AT_MAP_SPARE_5, AT_MAP_SPARE_6, AT_MAP_SPARE_8};
  for (int k = 0; k < 4; ++k)
    ART_draw_cairo(atlas, rect_of(spares[k]), [k](cairo_t* cr, int w, int h) { draw_spare(cr, w, h, k); });
  ART_draw_cairo(atlas, rect_of(AT_MAP_FRIGATE), draw_frigate);
  ART_draw_cairo(atlas, rect_of(AT_MAP_CARRIER), draw_carrier);
  ART_draw_cairo(atlas, rect_of(AT_MAP_OIL_RIG), draw_oil_rig);
  ART_draw_cairo(atlas, rect_of(AT_MAP_OIL_PLATFORM), draw_oil_platform);
  ART_draw_cairo(atlas, rect_of(AT_MAP_FIRE), draw_fire);
  ART_draw_cairo(atlas, rect_of(AT_MAP_OBJECT_4), [](cairo_t* cr, int w, int h) { draw_object_kind(cr, w, h, 4); });
  ART_draw_cairo(atlas, rect_of(AT_MAP_OBJECT_7), [](cairo_t* cr, int w, int h) { draw_object_kind(cr, w, h, 7); });
  ART_draw_cairo(atlas, rect_of(AT_MAP_RAMP_START), draw_ramp_start);
  ART_draw_cairo(atlas, rect_of(AT_MAP_TOWER), draw_tower);
}
