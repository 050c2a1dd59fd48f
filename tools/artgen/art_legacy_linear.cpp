// The legacy panel's linear-sampled sheet: the needles of every kind, the
// course and compass cards, the heading strips and drum strip, the slip ball,
// the lever knobs and indicators, the scales' ticks and face pieces, the map's
// ship symbol, and the classic and glass horizons' balls, bank scales and
// symbols.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "art_legacy_local.h"

namespace {

// A tapered needle in its cell, tip at the t1 + height end, counterweight
// below the pivot when the pivot lies inside.
void needle(art_image_struct& img, const needle_cell& n, int k, int lit)
{
  ART_draw_cairo(img, rect_of(n.s1, n.t1, n.s2, n.t2), [&](cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, pivot_y = h * (1.0 - n.rat);
    const double half = std::max(1.0, w / 2.0 - 0.5);
    const rgb c = k == 9 ? rgb{0.95, 0.95, 0.95} : lit ? rgb{1.0, 0.93, 0.7} : rgb{0.96, 0.96, 0.94};
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    if (k == 44 || k == 45) {  // the moving maps' own aircraft, seen from above, nose up
      cairo_rectangle(cr, cx - 1.5, 1.0, 3.0, h - 2.0);
      cairo_move_to(cr, 0.5, h * 0.45);
      cairo_line_to(cr, w - 0.5, h * 0.45);
      cairo_line_to(cr, w - 0.5, h * 0.55);
      cairo_line_to(cr, 0.5, h * 0.55);
      cairo_close_path(cr);
      cairo_rectangle(cr, cx - w * 0.25, h - 4.0, w * 0.5, 2.5);
      cairo_fill(cr);
      return;
    }
    if (k == 46) {  // the wind arrow, head up
      cairo_rectangle(cr, cx - 1.0, h * 0.35, 2.0, h * 0.65 - 0.5);
      cairo_move_to(cr, cx, 0.5);
      cairo_line_to(cr, cx + w * 0.3, h * 0.4);
      cairo_line_to(cr, cx - w * 0.3, h * 0.4);
      cairo_close_path(cr);
      cairo_fill(cr);
      return;
    }
    if (k == 47) {  // the destination runway: an outline with its centre line
      cairo_set_line_width(cr, 1.0);
      cairo_rectangle(cr, cx - 2.5, 0.5, 5.0, h - 1.0);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx - 0.5, 3.0, 1.0, h - 6.0);
      cairo_fill(cr);
      return;
    }
    if (k == 40 || k == 41) {  // the orbiter displays' predictor and trail dots
      cairo_arc(cr, cx, h / 2.0, k == 40 ? 2.5 : 2.0, 0, 2 * PI);
      cairo_fill(cr);
      return;
    }
    if (k == 42) {  // the orbiter seen from above, nose up: a double delta
      cairo_move_to(cr, cx, 0.5);
      cairo_line_to(cr, cx + 1.5, 4.0), cairo_line_to(cr, cx + 2.5, 7.0), cairo_line_to(cr, w - 1.0, h - 2.5);
      cairo_line_to(cr, w - 1.0, h - 1.0), cairo_line_to(cr, 1.0, h - 1.0), cairo_line_to(cr, 1.0, h - 2.5);
      cairo_line_to(cr, cx - 2.5, 7.0), cairo_line_to(cr, cx - 1.5, 4.0);
      cairo_close_path(cr);
      cairo_fill(cr);
      return;
    }
    if (k == 43) {  // the orbiter seen from the side, nose to the left (the near end)
      cairo_move_to(cr, 0.5, h * 0.62);
      cairo_curve_to(cr, 0.5, h * 0.45, 2.0, h * 0.42, 4.0, h * 0.42);
      cairo_line_to(cr, w - 4.0, h * 0.42), cairo_line_to(cr, w - 2.0, 1.0), cairo_line_to(cr, w - 0.5, 1.0);
      cairo_line_to(cr, w - 0.5, h * 0.75), cairo_line_to(cr, 3.0, h * 0.75);
      cairo_close_path(cr);
      cairo_fill(cr);
      return;
    }
    if (k == 9) {  // the turn coordinator's aircraft seen from behind
      cairo_rectangle(cr, 0, h / 2.0 - 1.5, w, 3);
      cairo_rectangle(cr, cx - 1.5, h / 2.0 - 8, 3, 10);
      cairo_fill(cr);
      return;
    }
    cairo_move_to(cr, cx, 0.5);
    cairo_line_to(cr, cx + half * 0.55, pivot_y);
    cairo_line_to(cr, cx - half * 0.55, pivot_y);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (n.rat > 0.05 && n.rat < 0.95) {
      cairo_rectangle(cr, cx - half * 0.7, pivot_y, half * 1.4, (h - pivot_y) * 0.8);
      cairo_fill(cr);
      cairo_arc(cr, cx, pivot_y, std::min(half, 3.0), 0, 2 * PI);
      cairo_fill(cr);
    }
  });
}

void card(art_image_struct& img, float s0, float t0, float s1, float t1, int compass, int lit)
{
  ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, R = w / 2.0 - 0.5;
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.09);
    cairo_arc(cr, cx, cy, R, 0, 2 * PI);
    cairo_fill(cr);
    const double ink = lit ? 1.0 : 0.93;
    cairo_set_source_rgb(cr, ink, ink, ink * (lit ? 0.8 : 1.0));
    for (int deg = 0; deg < 360; deg += 5) {
      const double a = deg * PI / 180.0, r0 = deg % 30 == 0 ? R - 8 : deg % 10 == 0 ? R - 6 : R - 4;
      cairo_set_line_width(cr, deg % 10 == 0 ? 1.4 : 1.0);
      cairo_move_to(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a));
      cairo_line_to(cr, cx + (R - 1) * std::sin(a), cy - (R - 1) * std::cos(a));
      cairo_stroke(cr);
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    for (int deg = 0; deg < 360; deg += 30) {
      static const char* kLabels[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
      const char* label = compass ? kLabels[deg / 30] : nullptr;
      char buf[12];
      if (!label) std::snprintf(buf, sizeof buf, "%d", deg / 10), label = buf;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, deg * PI / 180.0);
      cairo_text_extents_t e;
      cairo_text_extents(cr, label, &e);
      cairo_move_to(cr, -e.x_advance / 2.0, -(R - 10) + e.height);
      cairo_show_text(cr, label);
      cairo_restore(cr);
    }
    if (!compass) {  // the course card's arrow
      cairo_set_line_width(cr, 2.0);
      cairo_move_to(cr, cx, cy + R * 0.45);
      cairo_line_to(cr, cx, cy - R * 0.45);
      cairo_stroke(cr);
    }
  });
}

// Headings along a strip: a tick every 5 degrees, labels every 30 (N, E, S,
// W at the quarters), heading h centred at s = origin + per_degree x h.
void heading_strip(art_image_struct& img, float s0, float t0, float s1, float t1, double origin, double per_degree,
                   int lo, int hi, int lit)
{
  ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int, int h) {
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_paint(cr);
    const double ink = lit ? 1.0 : 0.92;
    cairo_set_source_rgb(cr, ink, ink, ink * (lit ? 0.8 : 1.0));
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h > 12 ? 9 : 7);
    for (int hd = lo - lo % 5; hd <= hi; hd += 5) {
      const double x = origin + per_degree * hd - s0;
      const int norm = ((hd % 360) + 360) % 360;
      cairo_set_line_width(cr, 1.0);
      cairo_move_to(cr, x, h);
      cairo_line_to(cr, x, h - (norm % 30 == 0 ? 3.0 : norm % 10 == 0 ? 2.5 : 1.5));
      cairo_stroke(cr);
      if (norm % 30 != 0) continue;
      static const char* kLabels[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
      cairo_text_extents_t e;
      cairo_text_extents(cr, kLabels[norm / 30], &e);
      cairo_move_to(cr, x - e.x_advance / 2.0, h - 3.5);
      cairo_show_text(cr, kLabels[norm / 30]);
    }
  });
}

void drum_strip(art_image_struct& img, const art_image_struct& atlas, int lit)
{
  ART_draw_cairo(img, {246, 266, 252, 367}, [](cairo_t* cr, int, int) {
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.07);
    cairo_paint(cr);
  });
  const rgb c = lit ? rgb{1.0, 0.95, 0.8} : rgb{0.95, 0.95, 0.95};
  for (int d = 0; d <= 10; ++d) glyph(img, atlas, static_cast<unsigned char>('0' + d % 10), 246, 271 + 9 * d - 5, c);
}

void slip_ball(art_image_struct& img, int lit)
{
  ART_draw_cairo(img, {8, 74, 22, 88}, [&](cairo_t* cr, int w, int h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.38, h * 0.35, 1.0, w / 2.0, h / 2.0, w / 2.0);
    const double k = lit ? 1.0 : 0.8;
    cairo_pattern_add_color_stop_rgb(p, 0.0, 0.55 * k, 0.55 * k, 0.58 * k);
    cairo_pattern_add_color_stop_rgb(p, 1.0, 0.06, 0.06, 0.07);
    cairo_set_source(cr, p);
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 0.5, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  });
}

// A lever knob seen from above: a shaft end below, the grip above it.
void lever_knob(art_image_struct& img, float s0, float t0, float s1, float t1, rgb c, int lit)
{
  ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85;
    cairo_set_source_rgb(cr, 0.55 * k, 0.55 * k, 0.56 * k);
    cairo_rectangle(cr, w / 2.0 - 2, h / 2.0, 4, h / 2.0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, c.r * k, c.g * k, c.b * k);
    ART_round_rect(cr, 2, 2, w - 4.0, h * 0.55, 4);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, std::min(1.0, c.r * k + 0.25), std::min(1.0, c.g * k + 0.25), std::min(1.0, c.b * k + 0.25));
    cairo_rectangle(cr, 4, 4, w - 8.0, 2);
    cairo_fill(cr);
  });
}

// A white pointer triangle filling its cell.
void pointer_cell(art_image_struct& img, float s0, float t0, float s1, float t1)
{
  ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, h / 2.0);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_fill(cr);
  });
}

// The scale ticks in solid white, a texel wider each way than the strips
// the dials sample (linear filtering reads their edges' neighbours), and the
// face piece: "KNOTS" in white on clear, for the dial's colour to tint.
void scale_parts(art_image_struct& img, int lit)
{
  for (const int s0 : {329, 337})
    ART_draw_cairo(img, {s0, 97, s0 + 5, 109}, [](cairo_t* cr, int, int) {
      cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
      cairo_paint(cr);
    });
  // Five letters of 3 x 5 texels a texel apart: the only size at which
  // "KNOTS" reads in 20 x 8 texels.
  static const char* const kLetters[5][5] = {{"X.X", "X.X", "XX.", "X.X", "X.X"},
                                             {"XXX", "X.X", "X.X", "X.X", "X.X"},
                                             {"XXX", "X.X", "X.X", "X.X", "XXX"},
                                             {"XXX", ".X.", ".X.", ".X.", ".X."},
                                             {"XXX", "X..", "XXX", "..X", "XXX"}};
  const uint8_t ink = lit ? 255 : 242;
  for (int l = 0; l < 5; ++l)
    for (int row = 0; row < 5; ++row)
      for (int x = 0; x < 3; ++x) {
        if (kLetters[l][row][x] != 'X') continue;
        uint8_t* q = ART_px(img, 27 + 4 * l + x, 120 - row);
        q[0] = q[1] = q[2] = ink, q[3] = 255;
      }
}

// A ship seen from above, bow up, in white for the code's colour.
void ship_cell(art_image_struct& img)
{
  ART_draw_cairo(img, {7, 91, 21, 105}, [](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_move_to(cr, w / 2.0, 0.5);
    cairo_curve_to(cr, w - 3.0, 3.0, w - 3.5, h - 2.0, w - 4.0, h - 0.5);
    cairo_line_to(cr, 4.0, h - 0.5);
    cairo_curve_to(cr, 3.5, h - 2.0, 3.0, 3.0, w / 2.0, 0.5);
    cairo_fill(cr);
  });
}

// The classic ball: centred on (320, 384), sky above the horizon and ground
// below, a pitch ladder of 9 texels per 10 degrees; drawn from t 257 to 511,
// about 70 degrees either way, clear of the heading tape below it.
void classic_ball(art_image_struct& img, int lit)
{
  ART_draw_cairo(img, {256, 257, 384, 512}, [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85, cx = w / 2.0, horizon = h - (384 - 257);  // y of t 384
    cairo_set_source_rgb(cr, 0.22 * k, 0.5 * k, 0.85 * k);
    cairo_rectangle(cr, 0, 0, w, horizon), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.5 * k, 0.32 * k, 0.14 * k);
    cairo_rectangle(cr, 0, horizon, w, h - horizon), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.97 * k, 0.97 * k, 0.97 * k);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, horizon), cairo_line_to(cr, w, horizon), cairo_stroke(cr);
    cairo_set_line_width(cr, 1.0);
    for (int p = -70; p <= 70; p += 10) {
      if (p == 0) continue;
      const double y = horizon - 0.9 * p, half = p % 20 == 0 ? 14 : 8;
      cairo_move_to(cr, cx - half, y), cairo_line_to(cr, cx + half, y), cairo_stroke(cr);
    }
  });
}

// The bank scale: a dark ring with its marks at 10, 20, 30, 45 and 60
// degrees either side of the top and a triangle at the top, clear inside.
void classic_bank_scale(art_image_struct& img, int lit)
{
  ART_draw_cairo(img, {0, 384, 128, 512}, [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85, cx = w / 2.0, cy = h / 2.0, r = 63.0, inner = 52.0;
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.11);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI), cairo_arc(cr, cx, cy, inner, 0, 2 * PI), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.97 * k, 0.97 * k, 0.97 * k);
    for (int a : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) {
      const double t = a * PI / 180, len = std::abs(a) == 30 || std::abs(a) == 60 ? 9.0 : 5.0;
      cairo_set_line_width(cr, std::abs(a) % 30 == 0 ? 2.0 : 1.2);
      cairo_move_to(cr, cx + r * std::sin(t), cy - r * std::cos(t));
      cairo_line_to(cr, cx + (r - len) * std::sin(t), cy - (r - len) * std::cos(t));
      cairo_stroke(cr);
    }
    cairo_move_to(cr, cx, cy - inner), cairo_line_to(cr, cx - 4, cy - r + 1), cairo_line_to(cr, cx + 4, cy - r + 1);
    cairo_close_path(cr), cairo_fill(cr);
  });
}

// The glass ball: centred on (448, 384), sky over ground with a white
// horizon and a pitch ladder of 16 texels per 10 degrees (numbered every 10);
// drawn from t 257 to 511, about 79 degrees either way.
void glass_ball(art_image_struct& img, int lit)
{
  ART_draw_cairo(img, {384, 257, 512, 512}, [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.9, cx = w / 2.0, horizon = h - (384 - 257);  // y of t 384
    cairo_set_source_rgb(cr, 0.15 * k, 0.45 * k, 0.9 * k);
    cairo_rectangle(cr, 0, 0, w, horizon), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.55 * k, 0.33 * k, 0.12 * k);
    cairo_rectangle(cr, 0, horizon, w, h - horizon), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, horizon), cairo_line_to(cr, w, horizon), cairo_stroke(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 7.0);
    for (int p = -75; p <= 75; p += 5) {
      if (p == 0) continue;
      const double y = horizon - 1.6 * p, half = p % 10 == 0 ? 14 : 6;
      cairo_move_to(cr, cx - half, y), cairo_line_to(cr, cx + half, y), cairo_stroke(cr);
      if (p % 10 != 0) continue;
      char label[12];
      std::snprintf(label, sizeof label, "%d", std::abs(p));
      cairo_text_extents_t e;
      cairo_text_extents(cr, label, &e);
      cairo_move_to(cr, cx + half + 2, y + e.height / 2.0), cairo_show_text(cr, label);
      cairo_move_to(cr, cx - half - 2 - e.x_advance, y + e.height / 2.0), cairo_show_text(cr, label);
    }
  });
}

// The glass bank scale: a white arc over the top with marks at 10, 20, 30,
// 45 and 60 degrees either side and a hollow triangle at zero; clear inside
// and outside, so the ball shows round it.
void glass_bank_scale(art_image_struct& img)
{
  ART_draw_cairo(img, {128, 384, 256, 512}, [&](cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = 54.0;
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, cx, cy, r, (-90 - 60) * PI / 180, (-90 + 60) * PI / 180), cairo_stroke(cr);
    for (int a : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) {
      const double t = a * PI / 180, len = std::abs(a) % 30 == 0 ? 8.0 : 5.0;
      cairo_set_line_width(cr, std::abs(a) % 30 == 0 ? 2.0 : 1.2);
      cairo_move_to(cr, cx + r * std::sin(t), cy - r * std::cos(t));
      cairo_line_to(cr, cx + (r + len) * std::sin(t), cy - (r + len) * std::cos(t));
      cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, cx, cy - r), cairo_line_to(cr, cx - 4, cy - r - 7), cairo_line_to(cr, cx + 4, cy - r - 7);
    cairo_close_path(cr), cairo_stroke(cr);
  });
}

// The glass miniature aircraft (centre row 180 on the reference point) and
// the single-cue director's symbol (centre row 179) and bar.
void glass_symbols(art_image_struct& img)
{
  const rgb amber{1.0, 0.8, 0.15}, magenta{0.95, 0.45, 0.9};  // green kept clear of the key's mix
  ART_draw_cairo(img, {0, 169, 77, 185}, [&](cairo_t* cr, int w, int) {
    const double cy = 185.0 - 180.0 + 0.5;
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_rectangle(cr, 1, cy - 2.5, 26, 5), cairo_rectangle(cr, w - 27, cy - 2.5, 26, 5);
    cairo_rectangle(cr, w / 2.0 - 3.5, cy - 3.5, 7, 7), cairo_fill(cr);
    cairo_set_source_rgb(cr, amber.r, amber.g, amber.b);
    cairo_rectangle(cr, 2, cy - 1.5, 24, 3), cairo_rectangle(cr, 21, cy - 1.5, 3, 8);
    cairo_rectangle(cr, w - 26, cy - 1.5, 24, 3), cairo_rectangle(cr, w - 24, cy - 1.5, 3, 8);
    cairo_rectangle(cr, w / 2.0 - 2.5, cy - 2.5, 5, 5), cairo_fill(cr);
  });
  ART_draw_cairo(img, {80, 169, 156, 180}, [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, amber.r, amber.g, amber.b);
    cairo_move_to(cr, w / 2.0, 1.0), cairo_line_to(cr, w - 4.0, h - 1.0), cairo_line_to(cr, w / 2.0, h - 4.0);
    cairo_line_to(cr, 4.0, h - 1.0), cairo_close_path(cr), cairo_fill(cr);
  });
  ART_draw_cairo(img, {80, 181, 156, 191}, [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, magenta.r, magenta.g, magenta.b);
    cairo_set_line_width(cr, 3.0);
    cairo_move_to(cr, 3.0, h - 2.0), cairo_line_to(cr, w / 2.0, 2.0), cairo_line_to(cr, w - 3.0, h - 2.0);
    cairo_stroke(cr);
  });
}

}  // namespace

art_image_struct ART_legacy_linear_sheet(int lit, const art_image_struct& atlas)
{
  art_image_struct img = ART_image(SHEET, SHEET, 4);
  const rgb white = lit ? rgb{1.0, 0.96, 0.85} : rgb{0.95, 0.95, 0.95};
  for (int k = 0; k < 69; ++k) needle(img, kNeedles[k], k, lit);
  // The dials' label digits: their cells start half a texel into a texel
  // column (25.5), so each glyph is painted a texel right of the cell's
  // first whole column; a cell then shows none of the next glyph's first
  // column, which stood as a stray stroke after every label.
  glyph_row(img, atlas, "0123456789.", 11, 26.5f, 148, white);
  glyph_row(img, atlas, "0123456789.", 11, 26.5f, 130, white);
  card(img, 1, 258, 119, 376, 0, lit);
  card(img, 122, 258, 240, 376, 1, lit);
  drum_strip(img, atlas, lit);
  heading_strip(img, 0, 231, 184, 241, 164.0, -0.4, -50, 410, lit);
  heading_strip(img, 1, 242, 511, 256, 41.0, 1.2, -30, 390, lit);
  ART_draw_cairo(img, {81, 124, 84, 129}, [&](cairo_t* cr, int w, int) {
    cairo_set_source_rgb(cr, white.r, white.g, white.b);
    cairo_rectangle(cr, 0, 2, w, 1);
    cairo_fill(cr);
  });
  slip_ball(img, lit);
  ship_cell(img);
  scale_parts(img, lit);
  classic_ball(img, lit);
  classic_bank_scale(img, lit);
  glass_ball(img, lit);
  glass_bank_scale(img);
  glass_symbols(img);
  static const rgb kKnob[5] = {{0.1, 0.1, 0.1}, {0.2, 0.3, 0.75}, {0.75, 0.12, 0.12}, {0.8, 0.8, 0.8}, {0.35, 0.35, 0.35}};
  for (int k = 0; k < 5; ++k) {
    lever_knob(img, 187.0f + 32 * k, 202, 219.0f + 32 * k, 234, kKnob[k], lit);
    lever_knob(img, 187.0f + 32 * k, 169, 219.0f + 32 * k, 195, kKnob[k], lit);
  }
  lever_knob(img, 347, 202, 379, 234, {0.3, 0.3, 0.3}, lit);
  lever_knob(img, 347, 169, 379, 195, {0.3, 0.3, 0.3}, lit);
  lever_knob(img, 380, 202, 410, 234, {0.3, 0.3, 0.3}, lit);
  lever_knob(img, 380, 169, 410, 195, {0.85, 0.85, 0.85}, lit);
  pointer_cell(img, 424, 147, 436, 159);
  pointer_cell(img, 175, 222, 185, 230);
  pointer_cell(img, 175, 216, 185, 222);
  pointer_cell(img, 175, 209, 185, 216);
  return img;
}
