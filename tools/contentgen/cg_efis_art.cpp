// The primary display's speed and altitude tapes (170, 171): the tape's
// window (layer 3, a power of two wide: its width is the tape's half height)
// on a dark ground, the read-out box under the drums and its outline over
// them (layer 2, frames 0 and 1 of five or six), and number strips of as many
// rows as the tape's labels have places (layer 4). The speed trend (445):
// four frames of one row, the zero mark, the bar whose middle rows the
// display stretches from the speed to where it will be in ten seconds, and
// the heads down and up, in the display's green. The heading displays: the
// tape (167, and 558 on the combiner) a strip of 430 degrees seen through a
// window plate with its three markers, the semicircular and full roses (168,
// 169, and 557 on the combiner) a card turning under nine symbols, with the
// window or cover and a three-row number strip for the heading read-out.
#include "cg_efis_art.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cg_hud_art.h"

namespace {

constexpr int TREND = 445, SPEED = 170, ALTITUDE = 171, HORIZON = 166, HORIZON_CDI = 484;
constexpr int FACE = 160, SYM_W = 100, SYM_H = 40, HORIZON_SYMBOLS = 7;
constexpr int VVI = 172, VVI_W = 40, VVI_H = 140, NEEDLE_W = 8, NEEDLE_H = 60, NEEDLE_LEN = 26;

// The element's needle angle for a vertical speed (ft/min), degrees up from
// level: 0.1 a ft/min near zero closing to 63 at 3000 (the display's law).
double vvi_angle(double v)
{
  const double full = 3000, max = 63, k_min = max / full;
  const double p = v == 0 ? 0 : std::pow(std::fabs(v) / full, 0.25);
  const double k = std::clamp(0.1 + (k_min - 0.1) * p, k_min, 0.1);
  return std::clamp(v * k, -max, max);
}

void draw_vvi_frame(cairo_t* cr, int layer, int f, double w, double h)
{
  const double cx = w / 2, cy = h / 2;
  if (layer == 1) {
    cairo_set_source_rgba(cr, 0.12, 0.13, 0.16, 0.8);
    ART_round_rect(cr, 1, 1, w - 2, h - 2, 6), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    const double px = cx + CG_VVI_PIVOT_X;
    for (int v : {-3000, -2000, -1000, -500, 0, 500, 1000, 2000, 3000}) {
      const double a = vvi_angle(v) * M_PI / 180, major = v % 1000 == 0;
      const double r1 = NEEDLE_LEN + 1, r2 = r1 + (major ? 7 : 4);
      cairo_set_line_width(cr, major ? 2 : 1.2);
      cairo_move_to(cr, px - r1 * std::cos(a), cy - r1 * std::sin(a));
      cairo_line_to(cr, px - r2 * std::cos(a), cy - r2 * std::sin(a)), cairo_stroke(cr);
      if (major && v != 0) {
        const std::string n = std::to_string(std::abs(v) / 1000);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 8);
        cairo_move_to(cr, px - (r2 + 6) * std::cos(a) - 3, cy - (r2 + 6) * std::sin(a) + 3);
        cairo_show_text(cr, n.c_str());
      }
    }
    return;
  }
  if (layer == 2) {  // the needle up from the frame's centre; the director's marker at its tip
    if (f == 0) {
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_rectangle(cr, cx - 1.5, cy - NEEDLE_LEN, 3, NEEDLE_LEN), cairo_fill(cr);
    } else {
      cairo_set_source_rgb(cr, 0.95, 0.3, 0.95);
      cairo_rectangle(cr, cx - 4, cy - NEEDLE_LEN - 1, 8, 5), cairo_fill(cr);
    }
    return;
  }
  cairo_set_source_rgb(cr, 0.6, 0.62, 0.66), cairo_set_line_width(cr, 1.5);
  ART_round_rect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 6), cairo_stroke(cr);
}
constexpr int TREND_W = 10, TREND_H = 40, TREND_FRAMES = 4;
constexpr int TAPE_W = 128, TAPE_H = 256, BOX_W = 100, BOX_H = 24;

bool tape(int c) { return c == SPEED || c == ALTITUDE; }

// The heading displays; the combiner's share the panel's frames.
constexpr int HDG_TAPE = 167, HDG_SEMI = 168, HDG_ROSE = 169, HUD_SEMI = 557, HUD_TAPE = 558;
// Tape: the strip, two pixels a degree from -35 at the left to 395 at the
// right; the window plate the strip is drawn over (its width is the strip's
// window); the track, bug and course markers as tall as the plate.
constexpr int STRIP_LO = -35, STRIP_HI = 395, STRIP_PER_DEG = 2, STRIP_H = 28;
constexpr int PLATE_W = 200, PLATE_H = 48, MARK_W = 16, MARKS = 3;
// Roses: the card (the face whose size sets the rose centre and the pixels a
// dot), nine symbols as tall as the card, the full rose's cover and the
// semicircle's window plate, drawn under the card and clipping it.
constexpr int CARD = 160, ROSE_SYM_W = 24, ROSE_SYMS = 9, SEMI_W = 180, SEMI_H = 110;
constexpr double RING = 68, DOT = 0.075 * CARD;
// The semicircle's rose centre below the slot's centre (as its instrument file has it).
constexpr double SEMI_DROP = 0.25 * CARD;

// The deviation scales (173 across for the localizer, 174 down for the
// glide slope): dots 15 pixels apart, two a side within the scale's half
// length, where the display stops the pointer.
constexpr int LOC_SCALE = 173, GS_SCALE = 174, DEV_LONG = 80, DEV_SHORT = 16, DEV_DOT = 15, DEV_PTR = 14,
              DEV_PTR_THIN = 8;
bool deviation(int c) { return c == LOC_SCALE || c == GS_SCALE; }

// Layer 1 the scale on a dark strip, layer 2 the diamond pointer.
void draw_deviation_frame(cairo_t* cr, bool across, int layer, double w, double h)
{
  const double cx = w / 2, cy = h / 2;
  if (layer == 2) {
    cairo_set_source_rgb(cr, 0.95, 0.3, 0.95);
    const double rx = w / 2 - 1, ry = h / 2 - 1;
    cairo_move_to(cr, cx, cy - ry), cairo_line_to(cr, cx + rx, cy), cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy), cairo_close_path(cr), cairo_fill(cr);
    return;
  }
  cairo_set_source_rgba(cr, 0.12, 0.13, 0.16, 0.8);
  ART_round_rect(cr, 0, 0, w, h, 3), cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95), cairo_set_line_width(cr, 1.5);
  for (int d = -2; d <= 2; ++d) {
    const double x = across ? cx + d * DEV_DOT : cx, y = across ? cy : cy + d * DEV_DOT;
    if (d == 0) {
      if (across) cairo_move_to(cr, x, 2), cairo_line_to(cr, x, h - 2);
      else cairo_move_to(cr, 2, y), cairo_line_to(cr, w - 2, y);
    } else {
      cairo_new_sub_path(cr), cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
    }
    cairo_stroke(cr);
  }
}

int heading_of(int c) { return c == HUD_TAPE ? HDG_TAPE : c == HUD_SEMI ? HDG_SEMI : c; }
bool heading(int c)
{
  c = heading_of(c);
  return c == HDG_TAPE || c == HDG_SEMI || c == HDG_ROSE;
}

void hdg_text(cairo_t* cr, double x, double y, const std::string& s, double size, double turn = 0)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_save(cr);
  cairo_translate(cr, x, y), cairo_rotate(cr, turn);
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s.c_str());
  cairo_restore(cr);
}

const char* heading_name(int deg)
{
  static const char* const kNames[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  return kNames[(((deg % 360) + 360) % 360) / 30];
}

// The tape's strip: ticks hanging from its top edge every five degrees, the
// names every thirty in its lower half.
void heading_strip(cairo_t* cr, double w, double h)
{
  cairo_set_source_rgb(cr, 0.12, 0.13, 0.16), cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  const double per = w / (STRIP_HI - STRIP_LO);
  for (int deg = -35; deg <= 395; deg += 5) {
    const double x = (deg - STRIP_LO) * per;
    const bool ten = deg % 10 == 0;
    cairo_set_line_width(cr, ten ? 1.5 : 1.0);
    cairo_move_to(cr, x, 0), cairo_line_to(cr, x, ten ? 9 : 5), cairo_stroke(cr);
    if (deg % 30 == 0) hdg_text(cr, x, h * 0.68, heading_name(deg), 12);
  }
}

void magenta(cairo_t* cr) { cairo_set_source_rgb(cr, 0.95, 0.3, 0.95); }
void cyan(cairo_t* cr) { cairo_set_source_rgb(cr, 0.3, 0.9, 0.95); }
void green(cairo_t* cr) { cairo_set_source_rgb(cr, 0.3, 0.95, 0.35); }

// The tape's layers 2 (markers) and 3 (the window plate under the strip,
// the lubber's triangle over the strip's centre).
void draw_heading_tape(cairo_t* cr, int layer, int f, double w, double h)
{
  const double cx = w / 2, top = (h - STRIP_H) / 2, bottom = top + STRIP_H;
  if (layer == 3) {
    cairo_set_source_rgba(cr, 0.04, 0.04, 0.05, 0.9);
    ART_round_rect(cr, 0, 0, w, h, 4), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.6, 0.62, 0.66), cairo_set_line_width(cr, 1.5);
    ART_round_rect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 4), cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.1);
    cairo_move_to(cr, cx, top), cairo_line_to(cr, cx - 5, 2), cairo_line_to(cr, cx + 5, 2), cairo_close_path(cr);
    cairo_fill(cr);
    return;
  }
  switch (f) {
  case 0:  // the track: a diamond on the strip's lower edge
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_move_to(cr, cx, bottom - 6), cairo_line_to(cr, cx + 4, bottom), cairo_line_to(cr, cx, bottom + 6);
    cairo_line_to(cr, cx - 4, bottom), cairo_close_path(cr), cairo_fill(cr);
    return;
  case 1:  // the heading bug: a notched box on the strip's upper edge
    magenta(cr);
    cairo_rectangle(cr, cx - 7, top - 8, 14, 8);
    cairo_rectangle(cr, cx - 2, top - 8, 4, 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD), cairo_fill(cr);
    return;
  default:  // the course: an arrow up from the plate's lower edge
    cyan(cr);
    cairo_move_to(cr, cx, bottom + 1), cairo_line_to(cr, cx + 6, h - 1), cairo_line_to(cr, cx - 6, h - 1);
    cairo_close_path(cr), cairo_fill(cr);
    return;
  }
}

// The rose card: ticks in from the ring every five degrees, the names every
// thirty standing out from the centre. Clear elsewhere.
void rose_card(cairo_t* cr, double w, double h)
{
  const double cx = w / 2, cy = h / 2;
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  for (int deg = 0; deg < 360; deg += 5) {
    const double t = deg * M_PI / 180, len = deg % 10 == 0 ? 9 : 5;
    cairo_set_line_width(cr, deg % 10 == 0 ? 1.6 : 1.0);
    cairo_move_to(cr, cx + RING * std::sin(t), cy - RING * std::cos(t));
    cairo_line_to(cr, cx + (RING - len) * std::sin(t), cy - (RING - len) * std::cos(t)), cairo_stroke(cr);
    if (deg % 30 == 0) {
      const double r = RING - 18;
      hdg_text(cr, cx + r * std::sin(t), cy - r * std::cos(t), heading_name(deg), 11, t);
    }
  }
}

// The aircraft at the rose centre, nose up.
void rose_aircraft(cairo_t* cr, double cx, double cy)
{
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95), cairo_set_line_width(cr, 2);
  cairo_move_to(cr, cx, cy - 10), cairo_line_to(cr, cx, cy + 10);
  cairo_move_to(cr, cx - 9, cy - 2), cairo_line_to(cr, cx + 9, cy - 2);
  cairo_move_to(cr, cx - 4, cy + 9), cairo_line_to(cr, cx + 4, cy + 9), cairo_stroke(cr);
}

// The lubber line over the ring's top.
void rose_lubber(cairo_t* cr, double cx, double cy)
{
  cairo_set_source_rgb(cr, 1.0, 0.85, 0.1), cairo_set_line_width(cr, 2);
  cairo_move_to(cr, cx, cy - RING - 10), cairo_line_to(cr, cx, cy - RING + 4), cairo_stroke(cr);
}

// The rose's nine symbols, each upright about the frame's centre (the rose
// centre): the course arrow open round the deviation bar, the bar, the dots
// (in a column: the display turns them across the course), the to and from
// triangles, the arrow and bar again for the GPS, the track diamond and the
// heading bug on the ring.
void rose_symbol(cairo_t* cr, int f, double w, double h)
{
  const double cx = w / 2, cy = h / 2, gap = 2.5 * DOT + 2;
  switch (f) {
  case 0:
  case 5:
    if (f == 0) green(cr);
    else magenta(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx, cy - RING + 22), cairo_line_to(cr, cx, cy - gap);
    cairo_move_to(cr, cx, cy + gap), cairo_line_to(cr, cx, cy + RING - 12), cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - RING + 12), cairo_line_to(cr, cx + 7, cy - RING + 24);
    cairo_line_to(cr, cx - 7, cy - RING + 24), cairo_close_path(cr), cairo_fill(cr);
    return;
  case 1:
  case 6:
    if (f == 1) green(cr);
    else magenta(cr);
    cairo_rectangle(cr, cx - 1.5, cy - gap + 3, 3, 2 * gap - 6), cairo_fill(cr);
    return;
  case 2:
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95), cairo_set_line_width(cr, 1.5);
    for (int d : {-2, -1, 1, 2}) {
      cairo_new_sub_path(cr), cairo_arc(cr, cx, cy + d * DOT, 2.5, 0, 2 * M_PI);
    }
    cairo_stroke(cr);
    return;
  case 3:
  case 4: {  // to: pointing at the arrow's head; from: away from it
    const double s = f == 3 ? -1 : 1, y = cy + s * (gap + 14);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_move_to(cr, cx, y + s * 6), cairo_line_to(cr, cx + 6, y - s * 4), cairo_line_to(cr, cx - 6, y - s * 4);
    cairo_close_path(cr), cairo_fill(cr);
    return;
  }
  case 7:
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95), cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, cx, cy - RING + 2), cairo_line_to(cr, cx + 4, cy - RING + 8);
    cairo_line_to(cr, cx, cy - RING + 14), cairo_line_to(cr, cx - 4, cy - RING + 8), cairo_close_path(cr);
    cairo_stroke(cr);
    return;
  default:  // the bug: a notched box outside the ring
    magenta(cr);
    cairo_rectangle(cr, cx - 7, cy - RING - 9, 14, 8);
    cairo_rectangle(cr, cx - 2, cy - RING - 9, 4, 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD), cairo_fill(cr);
    return;
  }
}

void draw_heading_frame(cairo_t* cr, int c, int layer, int f, double w, double h)
{
  if (c == HDG_TAPE) {
    if (layer == 1) heading_strip(cr, w, h);
    else draw_heading_tape(cr, layer, f, w, h);
    return;
  }
  if (layer == 1) return rose_card(cr, w, h);
  if (layer == 2) return rose_symbol(cr, f, w, h);
  if (c == HDG_ROSE) {  // the cover over the card: lubber and aircraft on clear glass
    rose_lubber(cr, w / 2, h / 2);
    rose_aircraft(cr, w / 2, h / 2);
    return;
  }
  // The semicircle's window plate under the card, its rose centre low.
  cairo_set_source_rgba(cr, 0.04, 0.04, 0.05, 0.85);
  ART_round_rect(cr, 0, 0, w, h, 6), cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.6, 0.62, 0.66), cairo_set_line_width(cr, 1.5);
  ART_round_rect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 6), cairo_stroke(cr);
  rose_lubber(cr, w / 2, h / 2 + SEMI_DROP);
  rose_aircraft(cr, w / 2, h / 2 + SEMI_DROP);
}
bool horizon(int c) { return c == HORIZON || c == HORIZON_CDI; }

// The attitude element over its card (layer 1, drawn by the card's table):
// layer 2 the aircraft symbol plain and with the director, the director's
// bars, the localizer and glide-slope pointers (or the director's two bars),
// the failure flag and the slip mark; layer 3 the bank scale turning with the
// bank; layer 4 the mask with the window the card shows through.
void draw_horizon_frame(cairo_t* cr, int layer, int f, double w, double h)
{
  const double cx = w / 2, cy = h / 2;
  if (layer == 4) {
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.05);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    ART_round_rect(cr, 14, 14, w - 28, h - 28, 14);
    cairo_fill(cr);
    return;
  }
  if (layer == 3) {
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    const double r = w / 2 - 16;
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, cx, cy, r, -M_PI / 2 - M_PI / 3, -M_PI / 2 + M_PI / 3), cairo_stroke(cr);
    for (int a : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) {
      const double t = (a - 90) * M_PI / 180, len = std::abs(a) % 30 == 0 ? 8 : 5;
      cairo_move_to(cr, cx + r * std::cos(t), cy + r * std::sin(t));
      cairo_line_to(cr, cx + (r + len) * std::cos(t), cy + (r + len) * std::sin(t));
    }
    cairo_stroke(cr);
    // The zero mark: a triangle pointing down at the arc.
    cairo_move_to(cr, cx, cy - r), cairo_line_to(cr, cx - 5, cy - r - 8), cairo_line_to(cr, cx + 5, cy - r - 8);
    cairo_close_path(cr), cairo_fill(cr);
    return;
  }
  switch (f) {
  case 0:
  case 1:  // the aircraft: wing bars either side and a centre square (a chevron with the director)
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0), cairo_set_line_width(cr, 5);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * 44, cy), cairo_line_to(cr, cx + side * 18, cy), cairo_line_to(cr, cx + side * 18, cy + 8);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.1), cairo_set_line_width(cr, 3);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * 43, cy), cairo_line_to(cr, cx + side * 18, cy), cairo_line_to(cr, cx + side * 18, cy + 7);
    }
    cairo_stroke(cr);
    if (f == 0) {
      cairo_rectangle(cr, cx - 3, cy - 3, 6, 6), cairo_fill(cr);
    } else {
      cairo_move_to(cr, cx - 14, cy + 8), cairo_line_to(cr, cx, cy), cairo_line_to(cr, cx + 14, cy + 8), cairo_stroke(cr);
    }
    return;
  case 2:  // the director's bars as one chevron
    cairo_set_source_rgb(cr, 0.95, 0.3, 0.95), cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx - 30, cy + 10), cairo_line_to(cr, cx, cy), cairo_line_to(cr, cx + 30, cy + 10), cairo_stroke(cr);
    return;
  case 3:  // localizer pointer or the director's roll bar: upright
    cairo_set_source_rgb(cr, 0.95, 0.3, 0.95);
    cairo_rectangle(cr, cx - 1.5, 2, 3, h - 4), cairo_fill(cr);
    return;
  case 4:  // glide-slope pointer or the director's pitch bar: level
    cairo_set_source_rgb(cr, 0.95, 0.3, 0.95);
    cairo_rectangle(cr, cx - 30, cy - 1.5, 60, 3), cairo_fill(cr);
    return;
  case 5:  // the failure flag
    cairo_set_source_rgb(cr, 0.9, 0.15, 0.1);
    cairo_rectangle(cr, cx - 18, cy - 8, 36, 16), cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, cx - 12, cy + 4), cairo_show_text(cr, "ATT");
    return;
  case 6:  // the slip mark under the bank pointer
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_rectangle(cr, cx - 7, cy - 2, 14, 4), cairo_fill(cr);
    return;
  default: return;
  }
}

// The drums' run in design units from the element's centre: three drums at
// -9 for the speed, four at 6 for the altitude, 20 units a drum.
// The altitude's drums count tens of feet: the box carries the units' fixed
// "0" in a cell of its own right of them, so that 1,180 ft reads "01180",
// and is as wide as the tape's window to hold it.
constexpr int ALT_BOX_W = TAPE_W, ALT_UNITS_W = 16;

void drum_span(int c, double* x1, double* x2)
{
  const double centre = c == SPEED ? -9 : 6, half = (c == SPEED ? 3 : 4) * CG_DRUM_W / 2.0;
  *x1 = centre - half - 3, *x2 = centre + half + (c == ALTITUDE ? ALT_UNITS_W + 1.5 : 3);
}

// The units' "0" of the altitude box, as large as a drum's digit, in its
// cell right of the drums.
void alt_units_zero(cairo_t* cr, double w, double h)
{
  const double cell_h = static_cast<double>(CG_GLASS_DRUM_H) / CG_DRUM_CELLS;
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "0", &e);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  hdg_text(cr, w / 2 + 6 + 2 * CG_DRUM_W + ALT_UNITS_W / 2.0, h / 2, "0",
           100 * std::min((cell_h - 2) / e.height, (CG_DRUM_W - 4) / e.width));
}

void draw_tape_frame(cairo_t* cr, int c, int layer, int f, double w, double h)
{
  if (layer == 3) {
    cairo_set_source_rgba(cr, 0.12, 0.13, 0.16, 0.8), cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85), cairo_set_line_width(cr, 1.5);
    for (double x : {0.75, w - 0.75}) cairo_move_to(cr, x, 0), cairo_line_to(cr, x, h);
    cairo_stroke(cr);
    return;
  }
  if (f > 1) return;
  double x1, x2;
  drum_span(c, &x1, &x2);
  x1 += w / 2, x2 += w / 2;
  cairo_rectangle(cr, x1, 1.5, x2 - x1, h - 3);
  if (f == 0) {
    cairo_set_source_rgb(cr, 0.02, 0.02, 0.02), cairo_fill(cr);
    if (c == ALTITUDE) alt_units_zero(cr, w, h);
    return;
  }
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
  // The pointer's notch toward the tape's ticks: right of the speed, left of the altitude.
  const double tip = c == SPEED ? x2 + 5 : x1 - 5, base = c == SPEED ? x2 : x1;
  cairo_move_to(cr, base, h / 2 - 5), cairo_line_to(cr, tip, h / 2), cairo_line_to(cr, base, h / 2 + 5);
  cairo_close_path(cr), cairo_fill(cr);
}

// The single-value and box elements: a dark box a read-out stands in, its
// caption at the side the digits leave free; the digits' places (x from the
// element's centre, y up, as the display places them) fix each box's width.
// Their number strips are 16 cells of glyph_w by glyph_h in the rows the
// read-outs use; the station and waypoint boxes write from a 53-column font
// of three rows.
struct supplement_box {
  int code, w, h, frames;  // layer 1: the box and its frames
  int glyph_w, glyph_h, rows;  // layer 4: the number strip, or the font's cell for the text boxes
  bool text;
  const char* caption[3];  // per frame; drawn at cap_x (centre), cap_y (design units)
  double cap_x, cap_y;
};
constexpr int WIND_W = 8, WIND_H = 18;          // the wind arrow (175, 588), layer 2
constexpr int FLAP_MARK_W = 12, FLAP_MARK_H = 6;  // the flap bar and its markers (183), layer 2
constexpr supplement_box SUPPLEMENTS[] = {
    {175, 116, 48, 1, 7, 9, 9, false, {"KT"}, 49, 15},
    {176, 72, 40, 3, 6, 8, 3, true, {"VOR 1", "ADF 1", "NAV 1"}, -2, 9},
    {177, 72, 40, 3, 6, 8, 3, true, {"VOR 2", "ADF 2", "NAV 2"}, -2, 9},
    {178, 76, 40, 2, 5, 8, 3, true, {"ETA", "ETA"}, -24, -2},
    {179, 80, 24, 1, 10, 14, 3, false, {"GS"}, -24, 0},
    {180, 100, 24, 1, 10, 14, 5, false, {"M"}, -34, 0},
    {181, 110, 24, 1, 10, 14, 5, false, {"VS"}, -40, 0},
    {182, 96, 24, 1, 10, 14, 4, false, {"DH"}, -30, 0},
    {183, 64, 80, 1, 10, 14, 4, false, {"F"}, -22, 30},
    {184, 64, 24, 3, 10, 14, 1, false, {"DOWN", "GEAR", "UP"}, 0, 0},
    {451, 84, 24, 2, 10, 14, 3, false, {"", "CRS1"}, -26, 0},
    {452, 84, 24, 2, 10, 14, 3, false, {"", "CRS2"}, -26, 0},
    {586, 104, 24, 2, 10, 14, 4, false, {"IN", "HPA"}, 38, 0},
    {587, 72, 28, 1, 7, 8, 9, false, {"TAS"}, -20, 4},
    {588, 72, 40, 1, 7, 10, 9, false, {"WIND"}, 18, -12},
    {590, 110, 24, 1, 10, 14, 5, false, {"VS"}, -40, 0},
    {591, 110, 24, 1, 10, 14, 5, false, {"VS"}, -40, 0},
    {596, 80, 24, 1, 10, 14, 3, false, {"HDG"}, -24, 0},
};

const supplement_box* supplement(int c)
{
  for (const supplement_box& b : SUPPLEMENTS)
    if (b.code == c) return &b;
  return nullptr;
}

// The gear's three frames: the three legs' boxes, green down, amber in
// transit, white up, each with its word.
void draw_gear_frame(cairo_t* cr, int f, double w, double h)
{
  static const double kHue[3][3] = {{0.3, 0.95, 0.35}, {1.0, 0.7, 0.1}, {0.95, 0.95, 0.95}};
  const double* c = kHue[std::clamp(f, 0, 2)];
  cairo_set_source_rgb(cr, c[0], c[1], c[2]), cairo_set_line_width(cr, 1.5);
  ART_round_rect(cr, 2.75, 2.75, w - 5.5, h - 5.5, 3), cairo_stroke(cr);
  if (f == 1) {  // in transit: hatched
    cairo_save(cr);
    cairo_rectangle(cr, 4, 4, w - 8, h - 8), cairo_clip(cr);
    cairo_set_line_width(cr, 2);
    for (double x = -h; x < w; x += 8) cairo_move_to(cr, x, h), cairo_line_to(cr, x + h, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The word on a dark plate over the hatching.
    cairo_set_source_rgb(cr, 0.08, 0.09, 0.11);
    cairo_rectangle(cr, w * 0.2, h * 0.22, w * 0.6, h * 0.56), cairo_fill(cr);
  }
}

// Layer 1 of a box element, frame f: the box, its caption, and the flap
// element's travel marks.
void draw_supplement_frame(cairo_t* cr, const supplement_box& b, int f, double w, double h)
{
  cairo_set_source_rgba(cr, 0.08, 0.09, 0.11, 0.92);
  ART_round_rect(cr, 1, 1, w - 2, h - 2, 3), cairo_fill(cr);
  const bool lit = !((b.code == 451 || b.code == 452) && f == 0);
  cairo_set_source_rgb(cr, lit ? 0.55 : 0.3, lit ? 0.57 : 0.3, lit ? 0.62 : 0.32), cairo_set_line_width(cr, 1);
  ART_round_rect(cr, 1.5, 1.5, w - 3, h - 3, 3), cairo_stroke(cr);
  if (b.code == 184) draw_gear_frame(cr, f, w, h);
  if (b.code == 183) {  // the bar's track and marks at up, a quarter, half and full
    cairo_set_source_rgb(cr, 0.3, 0.32, 0.36);
    cairo_rectangle(cr, w / 2 - FLAP_MARK_W / 2.0, 0, FLAP_MARK_W, h), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95), cairo_set_line_width(cr, 1.5);
    for (double q : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      const double y = std::clamp(q * h, 1.0, h - 1.0);
      cairo_move_to(cr, w / 2 - FLAP_MARK_W / 2.0 - 6, y), cairo_line_to(cr, w / 2 - FLAP_MARK_W / 2.0, y);
    }
    cairo_stroke(cr);
  }
  const char* cap = b.caption[std::clamp(f, 0, 2)];
  if (!cap || !*cap) return;
  if (b.code == 176 || b.code == 177) {
    // The styles' colours: VOR green, ADF cyan, any other station magenta.
    f == 0 ? green(cr) : f == 1 ? cyan(cr) : magenta(cr);
  } else if (b.code == 184) {
    static const double kHue[3][3] = {{0.3, 0.95, 0.35}, {1.0, 0.7, 0.1}, {0.95, 0.95, 0.95}};
    cairo_set_source_rgb(cr, kHue[f][0], kHue[f][1], kHue[f][2]);
  } else {
    cyan(cr);
  }
  hdg_text(cr, w / 2 + b.cap_x, h / 2 - b.cap_y, cap, b.code == 184 ? 11 : 8);
  if (b.code == 587) hdg_text(cr, w / 2 + b.cap_x, h / 2 + b.cap_y, "GS", 8);  // the lower read-out's
}

// The wind arrow pointing up the frame (the display turns it), the flap
// element's bar (frame 0: its middle rows stretch), moving marker (amber)
// and settled marker (green).
void draw_supplement_symbol(cairo_t* cr, int code, int f, double w, double h)
{
  if (code == 183) {
    if (f == 0) {
      green(cr);
      cairo_rectangle(cr, 1, 0, w - 2, h), cairo_fill(cr);
      return;
    }
    f == 1 ? cairo_set_source_rgb(cr, 1.0, 0.7, 0.1) : cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_rectangle(cr, 0, 1, w, h - 2), cairo_fill(cr);
    return;
  }
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_move_to(cr, w / 2, 0), cairo_line_to(cr, w, h * 0.35), cairo_line_to(cr, w / 2 + 1, h * 0.3);
  cairo_line_to(cr, w / 2 + 1, h), cairo_line_to(cr, w / 2 - 1, h), cairo_line_to(cr, w / 2 - 1, h * 0.3);
  cairo_line_to(cr, 0, h * 0.35), cairo_close_path(cr), cairo_fill(cr);
}

}  // namespace

bool CG_efis_art(int c, cg_ins_art* a)
{
  const supplement_box* box = supplement(c);
  if (c != TREND && !tape(c) && !horizon(c) && c != VVI && !heading(c) && !deviation(c) && !box) return false;
  *a = {};
  a->code = c;
  a->handler = cg_ins_handler[c];
  a->look = CG_LOOK_ELEMENT;
  auto set = [](cg_ins_layer& l, cg_frames_kind k, int frames, int fw, int fh, int rows = 1) {
    l.kind = k, l.frames = frames, l.fw = fw, l.fh = fh, l.rows = rows;
  };
  if (box) {
    set(a->layer[0], CG_FR_SYMBOLS, box->frames, box->w, box->h);
    if (c == 175 || c == 588) set(a->layer[1], CG_FR_NEEDLE, 1, WIND_W, WIND_H);
    if (c == 183) set(a->layer[1], CG_FR_SYMBOLS, 3, FLAP_MARK_W, FLAP_MARK_H);
    if (box->text) {
      set(a->layer[3], CG_FR_FONT, 1, CG_FONT_COLUMNS * box->glyph_w, box->glyph_h * box->rows, box->rows);
    } else if (c != 184) {
      set(a->layer[3], CG_FR_NUMBERS, 1, CG_NUM_COLUMNS * box->glyph_w, box->glyph_h * box->rows, box->rows);
      a->layer[3].cell_h = box->glyph_h;
      // The Mach number's places after the point come from the strip's three
      // lowest rows, its leading zeros from the blank cell: a blank there
      // read Mach 0.007 as ".7" and 0.05 as ".5", so those rows' blank
      // holds a zero; the places before the point stay blank (".780").
      if (c == 180) a->layer[3].zero_in_blank_low_rows = 3;
    }
    return true;
  }
  if (c == TREND) {
    set(a->layer[0], CG_FR_SYMBOLS, TREND_FRAMES, TREND_W, TREND_H);
    return true;
  }
  if (deviation(c)) {
    const bool across = c == LOC_SCALE;
    set(a->layer[0], CG_FR_SYMBOLS, 1, across ? DEV_LONG : DEV_SHORT, across ? DEV_SHORT : DEV_LONG);
    set(a->layer[1], CG_FR_NEEDLE, 1, across ? DEV_PTR_THIN : DEV_PTR, across ? DEV_PTR : DEV_PTR_THIN);
    return true;
  }
  if (heading(c)) {
    if (heading_of(c) == HDG_TAPE) {
      set(a->layer[0], CG_FR_HEADING, 1, (STRIP_HI - STRIP_LO) * STRIP_PER_DEG, STRIP_H);
      set(a->layer[1], CG_FR_SYMBOLS, MARKS, MARK_W, PLATE_H);
      set(a->layer[2], CG_FR_WINDOW, 1, PLATE_W, PLATE_H);
      return true;
    }
    set(a->layer[0], CG_FR_CARD, 1, CARD, CARD);
    set(a->layer[1], CG_FR_SYMBOLS, ROSE_SYMS, ROSE_SYM_W, CARD);
    if (heading_of(c) == HDG_ROSE) set(a->layer[2], CG_FR_COVER, 1, CARD, CARD);
    else set(a->layer[2], CG_FR_WINDOW, 1, SEMI_W, SEMI_H);
    set(a->layer[3], CG_FR_NUMBERS, 1, CG_NUM_COLUMNS * CG_NUM_CELL_W, CG_NUM_CELL_H * 3, 3);
    a->layer[3].cell_h = CG_NUM_CELL_H;
    return true;
  }
  if (c == VVI) {
    set(a->layer[0], CG_FR_SYMBOLS, 1, VVI_W, VVI_H);
    set(a->layer[1], CG_FR_NEEDLE, 2, NEEDLE_W, NEEDLE_H);
    set(a->layer[2], CG_FR_COVER, 1, VVI_W, VVI_H);
    return true;
  }
  if (horizon(c)) {
    // Layer 1 is the card (set with the other horizons' cards).
    set(a->layer[1], CG_FR_SYMBOLS, HORIZON_SYMBOLS, SYM_W, SYM_H);
    set(a->layer[2], CG_FR_SYMBOLS, 1, FACE, FACE);
    set(a->layer[3], CG_FR_COVER, 1, FACE, FACE);
    return true;
  }
  // Layer 1 holds the drum runs (set with the other counters' drums).
  set(a->layer[1], CG_FR_COVER, c == SPEED ? 5 : 6, c == ALTITUDE ? ALT_BOX_W : BOX_W, BOX_H);
  set(a->layer[2], CG_FR_WINDOW, 1, TAPE_W, TAPE_H);
  const int rows = c == SPEED ? 4 : 6;
  set(a->layer[3], CG_FR_NUMBERS, 1, CG_NUM_COLUMNS * CG_NUM_CELL_W, CG_NUM_CELL_H * rows, rows);
  a->layer[3].cell_h = CG_NUM_CELL_H;
  return true;
}

bool CG_efis_layer_image(const cg_ins_art& a, int layer, art_image_struct* img)
{
  if (const supplement_box* box = supplement(a.code); box && layer <= 2) {
    const cg_ins_layer& l = a.layer[layer - 1];
    if (l.kind == CG_FR_NONE) return false;
    *img = ART_image(l.fw * l.frames, l.fh, 4);
    for (int f = 0; f < l.frames; f++)
      ART_draw_cairo(*img, {f * l.fw, 0, (f + 1) * l.fw, l.fh}, [&](cairo_t* cr, int w, int h) {
        if (layer == 1) draw_supplement_frame(cr, *box, f, w, h);
        else draw_supplement_symbol(cr, a.code, f, w, h);
      });
    return true;
  }
  if (deviation(a.code) && layer <= 2) {
    const cg_ins_layer& l = a.layer[layer - 1];
    *img = ART_image(l.fw, l.fh, 4);
    ART_draw_cairo(*img, {0, 0, l.fw, l.fh}, [&](cairo_t* cr, int w, int h) {
      draw_deviation_frame(cr, a.code == LOC_SCALE, layer, w, h);
    });
    return true;
  }
  if (heading(a.code) && layer >= 1 && layer <= 3) {
    const cg_ins_layer& l = a.layer[layer - 1];
    if (l.kind == CG_FR_NONE) return false;
    *img = ART_image(l.fw * l.frames, l.fh, 4);
    const int c = heading_of(a.code);
    for (int f = 0; f < l.frames; f++)
      ART_draw_cairo(*img, {f * l.fw, 0, (f + 1) * l.fw, l.fh},
                     [&](cairo_t* cr, int w, int h) { draw_heading_frame(cr, c, layer, f, w, h); });
    // On the combiner: its single green, the plates clear.
    if (CG_is_hud(a.code)) CG_hud_tint(img);
    return true;
  }
  if (a.code == VVI && layer <= 3) {
    const cg_ins_layer& l = a.layer[layer - 1];
    *img = ART_image(l.fw * l.frames, l.fh, 4);
    for (int f = 0; f < l.frames; f++)
      ART_draw_cairo(*img, {f * l.fw, 0, (f + 1) * l.fw, l.fh},
                     [&](cairo_t* cr, int w, int h) { draw_vvi_frame(cr, layer, f, w, h); });
    return true;
  }
  if (horizon(a.code) && layer >= 2) {
    const cg_ins_layer& l = a.layer[layer - 1];
    *img = ART_image(l.fw * l.frames, l.fh, 4);
    for (int f = 0; f < l.frames; f++)
      ART_draw_cairo(*img, {f * l.fw, 0, (f + 1) * l.fw, l.fh},
                     [&](cairo_t* cr, int w, int h) { draw_horizon_frame(cr, layer, f, w, h); });
    return true;
  }
  if (tape(a.code) && (layer == 2 || layer == 3)) {
    const cg_ins_layer& l = a.layer[layer - 1];
    *img = ART_image(l.fw * l.frames, l.fh, 4);
    for (int f = 0; f < l.frames; f++)
      ART_draw_cairo(*img, {f * l.fw, 0, (f + 1) * l.fw, l.fh},
                     [&](cairo_t* cr, int w, int h) { draw_tape_frame(cr, a.code, layer, f, w, h); });
    return true;
  }
  if (a.code != TREND || layer != 1) return false;
  const cg_ins_layer& l = a.layer[0];
  *img = ART_image(l.fw * l.frames, l.fh, 4);
  for (int f = 0; f < l.frames; f++)
    ART_draw_cairo(*img, {f * l.fw, 0, (f + 1) * l.fw, l.fh}, [&](cairo_t* cr, int w, int h) {
      cairo_set_source_rgb(cr, 0.3, 0.95, 0.35);
      CG_trend_frame(cr, f, w, h);
    });
  return true;
}
