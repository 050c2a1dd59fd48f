// The legacy panel's nearest-sampled sheet: the glyph blocks, the marker,
// stall, gear and annunciator lamps, the switch strips, starter keys and
// knob strip, the audio panel's and autopilot's cells, the moving map's
// symbols, the horizons' covers, and the panel parts drawn over their faces
// (parking brake, gear handles, trim wheels, course flags, the RMI's
// indicators, glass display parts, the radios', GPS's, DME's and
// transponders' cells, the angle-of-attack indexer).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "art_legacy_local.h"

namespace {

// The general layout's characters in cell order.
const char kGeneral[] = " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%^&*()-_+=[]|\\':;<.>,?/`";

void lamp(art_image_struct& img, float s0, float t0, float s1, float t1, rgb on, const char* legend, int lit)
{
  ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85;
    cairo_set_source_rgb(cr, on.r * k, on.g * k, on.b * k);
    ART_round_rect(cr, 0.5, 0.5, w - 1.0, h - 1.0, 2.0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, std::strlen(legend) > 1 ? 6.5 : std::min(h - 2.0, 8.0));
    cairo_text_extents_t e;
    cairo_text_extents(cr, legend, &e);
    cairo_move_to(cr, (w - e.x_advance) / 2.0, h / 2.0 + e.height / 2.0);
    cairo_show_text(cr, legend);
  });
}

// A toggle switch in its on position: the bat standing up from its nut.
void switch_cell(art_image_struct& img, float s0, float t0, int lit)
{
  ART_draw_cairo(img, rect_of(s0, t0, s0 + 30, t0 + 30), [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85;
    cairo_set_source_rgb(cr, 0.3 * k, 0.3 * k, 0.32 * k);
    cairo_arc(cr, w / 2.0, h * 0.62, 7, 0, 2 * PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.9 * k, 0.9 * k, 0.9 * k);
    ART_round_rect(cr, w / 2.0 - 3, 3, 6, h * 0.6, 3);
    cairo_fill(cr);
  });
}

// The starter key: a bright key across a dark lock, turned 60 degrees a
// position clockwise from lower left (off) through up (left) to lower right
// (start), as the faces' position marks stand.
void starter_keys(art_image_struct& img, int lit)
{
  const double k = lit ? 1.0 : 0.85;
  for (int pos = 0; pos < 5; ++pos)
    ART_draw_cairo(img, rect_of(15.0f * pos + 1, 198, 15.0f * pos + 15, 212), [&](cairo_t* cr, int w, int h) {
      const double cx = w / 2.0, cy = h / 2.0, a = (60.0 * pos - 120.0) * PI / 180.0;
      cairo_set_source_rgb(cr, 0.2 * k, 0.2 * k, 0.22 * k);
      cairo_arc(cr, cx, cy, 6.5, 0, 2 * PI);
      cairo_fill(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, a);
      cairo_set_source_rgb(cr, 0.9 * k, 0.88 * k, 0.8 * k);
      ART_round_rect(cr, -1.75, -6.5, 3.5, 13.0, 1.5);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.95 * k, 0.3 * k, 0.2 * k);
      cairo_arc(cr, 0, -4.5, 1.2, 0, 2 * PI);
      cairo_fill(cr);
    });
}

// The selector knobs' strip: a round knob whose white pointer stands at
// position k's angle, 30 degrees a position clockwise from the left (0
// left, 3 up, 6 right, 9 down).
void knob_strip(art_image_struct& img, int lit)
{
  const double k = lit ? 1.0 : 0.85;
  for (int pos = kKnobFirst; pos <= kKnobLast; ++pos)
    ART_draw_cairo(img, rect_of(190.0f + 21 * pos, 308, 210.0f + 21 * pos, 328), [&](cairo_t* cr, int w, int h) {
      const double cx = w / 2.0, cy = h / 2.0, a = (30.0 * pos - 90.0) * PI / 180.0;
      cairo_set_source_rgb(cr, 0.22 * k, 0.22 * k, 0.24 * k);
      cairo_arc(cr, cx, cy, 9.0, 0, 2 * PI);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.45 * k, 0.45 * k, 0.47 * k);
      cairo_set_line_width(cr, 1.0);
      cairo_arc(cr, cx, cy, 8.5, 0, 2 * PI);
      cairo_stroke(cr);
      cairo_set_source_rgb(cr, 0.97 * k, 0.97 * k, 0.95 * k);
      cairo_set_line_width(cr, 2.0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, cx + 2.0 * std::sin(a), cy - 2.0 * std::cos(a));
      cairo_line_to(cr, cx + 8.0 * std::sin(a), cy - 8.0 * std::cos(a));
      cairo_stroke(cr);
    });
}

// An annunciator lamp lit in its colour, its legend in dark capitals shrunk
// to fit the lamp's width.
void annunciator(art_image_struct& img, float s0, float t0, float s1, float t1, rgb on, const char* legend, int lit)
{
  ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85;
    cairo_set_source_rgb(cr, on.r * k, on.g * k, on.b * k);
    ART_round_rect(cr, 0.5, 0.5, w - 1.0, h - 1.0, 1.5);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 7.0);
    cairo_text_extents_t e;
    cairo_text_extents(cr, legend, &e);
    const double fit = std::min(1.0, (w - 3.0) / std::max(1.0, e.x_advance));
    cairo_set_font_size(cr, 7.0 * fit);
    cairo_text_extents(cr, legend, &e);
    cairo_move_to(cr, (w - e.x_advance) / 2.0, h / 2.0 + e.height / 2.0);
    cairo_show_text(cr, legend);
  });
}

// A legend centred in the cell, shrunk to fit its width.
void centred_legend(cairo_t* cr, int w, int h, const char* legend, double size)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, legend, &e);
  const double fit = std::min(1.0, (w - 4.0) / std::max(1.0, e.x_advance));
  cairo_set_font_size(cr, size * fit);
  cairo_text_extents(cr, legend, &e);
  cairo_move_to(cr, (w - e.x_advance) / 2.0, h / 2.0 + e.height / 2.0);
  cairo_show_text(cr, legend);
}

// The autopilot's buttons: a dark push button engraved with its mode, the
// lamp over it drawn white for the panel's lamp colours to tint (with the
// mode where it is tall enough to read), and the green annunciator. Each
// shape keeps clear of the rows a neighbouring cell shares.
void autopilot_cells(art_image_struct& img, int lit)
{
  const double k = lit ? 1.0 : 0.85;
  for (const otto_mode& m : kOtto) {
    for (const otto_kind& kind : kOttoKinds) {
      ART_draw_cairo(img, rect_of(m.s - 15, kind.f0 + 2, m.s + 15, kind.f1 - 2), [&](cairo_t* cr, int w, int h) {
        cairo_set_source_rgb(cr, 0.16 * k, 0.16 * k, 0.17 * k);
        ART_round_rect(cr, 1.0, 0.5, w - 2.0, h - 1.0, 2.0);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.42 * k, 0.42 * k, 0.44 * k);
        cairo_set_line_width(cr, 1.0);
        ART_round_rect(cr, 1.5, 1.0, w - 3.0, h - 2.0, 2.0);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.95 * k, 0.95 * k, 0.95 * k);
        centred_legend(cr, w, h, m.legend, std::min(8.0, h - 4.0));
      });
      ART_draw_cairo(img, rect_of(m.s - 15, kind.l0 + 2, m.s + 15, kind.l1 - 2), [&](cairo_t* cr, int w, int h) {
        cairo_set_source_rgb(cr, 0.97 * k, 0.97 * k, 0.95 * k);
        ART_round_rect(cr, 2.0, 0.0, w - 4.0, h, 1.5);
        cairo_fill(cr);
        if (h < 10) return;
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        centred_legend(cr, w, h, m.legend, std::min(8.0, h - 3.0));
      });
    }
    annunciator(img, m.s - 15, 197, m.s + 15, 205, {0.25, 0.9, 0.35}, m.legend, lit);
  }
}

// The moving map's white symbols, the option button's lit face and the
// track read-out box.
void map_cells(art_image_struct& img, int lit)
{
  const double ink = lit ? 1.0 : 0.97;
  auto white = [&](cairo_t* cr) { cairo_set_source_rgb(cr, ink, ink, ink); };
  // VOR: a hexagon with a centre dot.
  ART_draw_cairo(img, {41, 215, 55, 229}, [&](cairo_t* cr, int w, int h) {
    white(cr);
    cairo_set_line_width(cr, 1.5);
    for (int k = 0; k < 6; ++k) {
      const double a = k * PI / 3.0;
      const double x = w / 2.0 + 5.5 * std::cos(a), y = h / 2.0 + 5.5 * std::sin(a);
      k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2.0, h / 2.0, 1.3, 0, 2 * PI);
    cairo_fill(cr);
  });
  // NDB: a ring of dots round a centre dot.
  ART_draw_cairo(img, {56, 231, 70, 245}, [&](cairo_t* cr, int w, int h) {
    white(cr);
    cairo_arc(cr, w / 2.0, h / 2.0, 1.8, 0, 2 * PI);
    cairo_fill(cr);
    for (int k = 0; k < 8; ++k) {
      const double a = k * PI / 4.0;
      cairo_arc(cr, w / 2.0 + 5.2 * std::cos(a), h / 2.0 + 5.2 * std::sin(a), 0.9, 0, 2 * PI);
      cairo_fill(cr);
    }
  });
  // Fix: an open triangle.
  ART_draw_cairo(img, {41, 231, 55, 245}, [&](cairo_t* cr, int w, int h) {
    white(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, w / 2.0, 2.0);
    cairo_line_to(cr, w - 2.0, h - 3.0);
    cairo_line_to(cr, 2.0, h - 3.0);
    cairo_close_path(cr);
    cairo_stroke(cr);
  });
  // Airport: a ring crossed by a runway.
  ART_draw_cairo(img, {56, 215, 70, 229}, [&](cairo_t* cr, int w, int h) {
    white(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, w / 2.0, h / 2.0, 4.5, 0, 2 * PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, 2.0, h - 2.0);
    cairo_line_to(cr, w - 2.0, 2.0);
    cairo_stroke(cr);
  });
  // The option button's lit face: a green glow inside the 14 x 14 button at
  // the middle of the 30 x 20 cell, the margins clear.
  ART_draw_cairo(img, {393, 225, 407, 239}, [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.2 * ink, 0.95 * ink, 0.35 * ink);
    ART_round_rect(cr, 1.0, 1.0, w - 2.0, h - 2.0, 2.0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.7 * ink, 1.0 * ink, 0.75 * ink);
    ART_round_rect(cr, 4.0, 4.0, w - 8.0, h - 8.0, 1.5);
    cairo_fill(cr);
  });
  // The track read-out box: a dark window in a white outline.
  ART_draw_cairo(img, {390, 257, 448, 277}, [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.05);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    white(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, 1.5, 1.5, w - 3.0, h - 3.0);
    cairo_stroke(cr);
  });
}

// The cover: a bezel round a round window, the miniature aircraft fixed in
// the middle and the bank pointer at the window's top.
void classic_cover(art_image_struct& img, int lit)
{
  ART_draw_cairo(img, {170, 349, 338, 511}, [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85, cx = w / 2.0, cy = h / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr, 0.14, 0.14, 0.15);
    cairo_rectangle(cr, 0, 0, w, h), cairo_arc(cr, cx, cy, 64.0, 0, 2 * PI), cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.37);
    cairo_set_line_width(cr, 2.0);
    cairo_arc(cr, cx, cy, 65.0, 0, 2 * PI), cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1.0 * k, 0.6 * k, 0.1 * k);
    cairo_set_line_width(cr, 3.0);
    cairo_move_to(cr, cx - 30, cy), cairo_line_to(cr, cx - 9, cy), cairo_line_to(cr, cx, cy + 6);
    cairo_line_to(cr, cx + 9, cy), cairo_line_to(cr, cx + 30, cy), cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 2.5, 0, 2 * PI), cairo_fill(cr);
    cairo_move_to(cr, cx, cy - 52), cairo_line_to(cr, cx - 5, cy - 44), cairo_line_to(cr, cx + 5, cy - 44);
    cairo_close_path(cr), cairo_fill(cr);
  });
}

// The glass cover: the screen round a square window with rounded corners and
// the fixed bank pointer at the window's top; centred on (406, 449).
void glass_cover(art_image_struct& img)
{
  ART_draw_cairo(img, {342, 385, 470, 512}, [&](cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = 512.0 - 449.0;  // the centre row, down from the top row 512
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.04);
    cairo_rectangle(cr, 0, 0, w, h);
    ART_round_rect(cr, cx - 58, cy - 58, 116, 116, 14);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.2);
    cairo_move_to(cr, cx, cy - 53), cairo_line_to(cr, cx - 4, cy - 46), cairo_line_to(cr, cx + 4, cy - 46);
    cairo_close_path(cr), cairo_fill(cr);
  });
}

// A green bar along the cell's foot, under the button's legend (which stands
// above the button's centre); the rest of the cell is clear.
void page_button_lamp(art_image_struct& img)
{
  ART_draw_cairo(img, rect_of(322, 255, 352, 277), [](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.3, 1.0, 0.4);
    ART_round_rect(cr, 1.0, h - 5.0, w - 2.0, 4.0, 1.5);
    cairo_fill(cr);
  });
}

// ---------------------------------------------------------------- panel parts drawn over their faces

// Clears a rectangle, so the cell drawn next owns it whole where two cells
// share texels.
void clear_rect(art_image_struct& img, atlas_rect r)
{
  for (int t = std::max(0, r.t0); t < std::min(img.h, r.t1); ++t)
    for (int s = std::max(0, r.s0); s < std::min(img.w, r.s1); ++s) ART_px(img, s, t)[3] = 0;
}

void set_rgb(cairo_t* cr, rgb c, double k = 1.0) { cairo_set_source_rgb(cr, c.r * k, c.g * k, c.b * k); }

// The parking brake's lamp, lit while the brake is set.
void parking_brake(art_image_struct& img, int lit)
{
  annunciator(img, 449, 222, 491, 230, {1.0, 0.22, 0.15}, "PARK BRAKE", lit);
}

// A gear handle in its down position (the face shows it up): the slot, the
// arm down it and the wheel-shaped knob at its foot.
void gear_handle(art_image_struct& img, float s0, float t0, float s1, float t1, int lit)
{
  ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85, cx = w / 2.0, r = w * 0.4;
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    ART_round_rect(cr, cx - w * 0.12, 1.0, w * 0.24, h - 2.0, 2.0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.75 * k, 0.75 * k, 0.76 * k);
    cairo_rectangle(cr, cx - w * 0.07, 2.0, w * 0.14, h - r - 3.0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.93 * k, 0.93 * k, 0.93 * k);
    cairo_arc(cr, cx, h - r - 1.0, r, 0, 2 * PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.25 * k, 0.25 * k, 0.27 * k);
    cairo_set_line_width(cr, std::max(1.5, r * 0.3));
    cairo_arc(cr, cx, h - r - 1.0, r * 0.55, 0, 2 * PI);
    cairo_stroke(cr);
  });
}

// A trim wheel turned to one of its drawn phases: ridges across a dark
// drum, the ridges a third of their pitch further on in each phase.
void trim_wheel(art_image_struct& img, float s0, float t0, float s1, float t1, int vertical, int phase, int lit)
{
  ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85, pitch = 6.0;
    const double len = vertical ? h : w, across = vertical ? w : h;
    cairo_set_source_rgb(cr, 0.12 * k, 0.12 * k, 0.13 * k);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.62 * k, 0.62 * k, 0.64 * k);
    for (double p = phase * pitch / 3.0; p < len; p += pitch) {
      if (vertical) cairo_rectangle(cr, 1.0, p, across - 2.0, 2.0);
      else cairo_rectangle(cr, p, 1.0, 2.0, across - 2.0);
    }
    cairo_fill(cr);
  });
}

// The course indicators' flags: FROM and TO triangles, the two OFF flags
// and the glideslope flag.
void vor_flags(art_image_struct& img, int lit)
{
  const double k = lit ? 1.0 : 0.9;
  for (int to = 0; to <= 1; ++to)
    ART_draw_cairo(img, rect_of(63, to ? 109 : 119, 75, to ? 118 : 128), [&](cairo_t* cr, int w, int h) {
      cairo_set_source_rgb(cr, 0.95 * k, 0.95 * k, 0.95 * k);
      if (to) cairo_move_to(cr, w / 2.0, 0.0), cairo_line_to(cr, w, h), cairo_line_to(cr, 0, h);
      else cairo_move_to(cr, 0, 0), cairo_line_to(cr, w, 0), cairo_line_to(cr, w / 2.0, h);
      cairo_close_path(cr);
      cairo_fill(cr);
    });
  for (const float s0 : {77.0f, 86.0f})
    ART_draw_cairo(img, rect_of(s0, 115, s0 + 8, 135), [&](cairo_t* cr, int w, int h) {
      cairo_set_source_rgb(cr, 0.9 * k, 0.12 * k, 0.1 * k);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.97 * k, 0.97 * k, 0.97 * k);
      for (int y = 0; y < h; y += 6) {
        cairo_move_to(cr, 0, y), cairo_line_to(cr, w, y + 3.0), cairo_line_to(cr, w, y + 5.0), cairo_line_to(cr, 0, y + 2.0);
        cairo_close_path(cr);
      }
      cairo_fill(cr);
    });
  annunciator(img, 77, 107, 93, 115, {0.9, 0.12, 0.1}, "GS", lit);
}

// The radio magnetic indicator's source indicators: a lit "ADF" where a
// needle is switched to its ADF (the face shows the VOR side).
void rmi_indicators(art_image_struct& img, int lit)
{
  static constexpr float at[6][2] = {{401, 323}, {433, 323}, {487, 433}, {487, 400}, {487, 495}, {487, 465}};
  for (const auto& a : at) {
    clear_rect(img, rect_of(a[0] - 15, a[1] - 15, a[0] + 15, a[1] + 15));
    ART_draw_cairo(img, rect_of(a[0] - 14, a[1] - 8, a[0] + 14, a[1] + 8), [&](cairo_t* cr, int w, int h) {
      const double k = lit ? 1.0 : 0.85;
      cairo_set_source_rgb(cr, 0.1, 0.1, 0.11);
      ART_round_rect(cr, 0.5, 0.5, w - 1.0, h - 1.0, 3.0);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.3 * k, 1.0 * k, 0.4 * k);
      centred_legend(cr, w, h, "ADF", 10.0);
    });
  }
}

// The glass display parts: the localizer and glideslope scales (a centre
// mark and dots a dot apart as the pointers move, on clear, as the glass
// HSIs lay the glideslope scale over their rose), the station labels and
// the gear box.
void glass_parts(art_image_struct& img, int lit)
{
  const double ink = lit ? 1.0 : 0.95;
  auto scale = [&](float s0, float t0, float s1, float t1, int vertical, double dot) {
    ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int w, int h) {
      const double cx = w / 2.0, cy = h / 2.0;
      cairo_set_source_rgb(cr, ink, ink, ink);
      if (vertical) cairo_rectangle(cr, 1.0, cy - 1.0, w - 2.0, 2.0);
      else cairo_rectangle(cr, cx - 1.0, 1.0, 2.0, h - 2.0);
      cairo_fill(cr);
      cairo_set_line_width(cr, 1.2);
      for (int d = -2; d <= 2; ++d) {
        if (d == 0) continue;
        const double x = vertical ? cx : cx + d * dot, y = vertical ? cy + d * dot : cy;
        cairo_arc(cr, x, y, 2.6, 0, 2 * PI);
        cairo_stroke(cr);
      }
    });
  };
  scale(420, 351, 508, 363, 0, 11.0);
  scale(496, 263, 508, 351, 1, 17.0);
  const rgb blue{0.3, 0.65, 1.0}, green{0.3, 1.0, 0.4};
  auto label = [&](float s0, float t0, float s1, float t1, rgb c, const char* text) {
    ART_draw_cairo(img, rect_of(s0, t0, s1, t1), [&](cairo_t* cr, int w, int h) {
      cairo_set_source_rgb(cr, 0.04, 0.04, 0.05);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_fill(cr);
      set_rgb(cr, c, ink);
      cairo_set_line_width(cr, 1.0);
      cairo_rectangle(cr, 0.5, 0.5, w - 1.0, h - 1.0);
      cairo_stroke(cr);
      centred_legend(cr, w, h, text, 8.0);
    });
  };
  label(1, 107, 29, 118, blue, "ADF1");
  label(34, 107, 62, 118, green, "VOR1");
  label(1, 95, 29, 106, blue, "ADF2");
  label(34, 95, 62, 106, green, "VOR2");
  label(0, 119, 24, 129, {0.95, 0.95, 0.95}, "UP");
  label(27, 119, 51, 129, green, "DOWN");
}

// The combined radio head's mode buttons pressed in, each with the lamp
// above it (the lamp's rows are kept clear of the button's); 22 wide, as the
// small head's buttons stand 23 apart.
void radio_modes(art_image_struct& img, int lit)
{
  static const char* const kModes[6] = {"NAV1", "NAV2", "COM1", "COM2", "ADF1", "ADF2"};
  const double k = lit ? 1.0 : 0.85;
  for (int m = 0; m < 6; ++m) {
    const float s = 145.0f + 32 * m;
    ART_draw_cairo(img, rect_of(s - 11, 258, s + 11, 271), [&](cairo_t* cr, int w, int h) {
      cairo_set_source_rgb(cr, 0.13 * k, 0.13 * k, 0.14 * k);
      ART_round_rect(cr, 1.0, 0.5, w - 2.0, h - 1.0, 2.0);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.95 * k, 0.95 * k, 0.95 * k);
      centred_legend(cr, w, h, kModes[m], 8.0);
    });
    ART_draw_cairo(img, rect_of(s - 11, 272, s + 11, 277), [&](cairo_t* cr, int w, int h) {
      cairo_set_source_rgb(cr, 0.3 * k, 1.0 * k, 0.4 * k);
      ART_round_rect(cr, 2.0, 0.5, w - 4.0, h - 1.0, 1.5);
      cairo_fill(cr);
    });
  }
}

// The GPS kind buttons lit: airport, VOR, NDB and fix, in two rows of four
// and a column of four; each lights no wider than its button (the faces'
// buttons stand 15 to 25 pixels apart), the rest of the cell clear.
void gps_kinds(art_image_struct& img, int lit)
{
  static const char* const kKinds[4] = {"APT", "VOR", "NDB", "FIX"};
  const rgb on{0.3, 1.0, 0.4};
  for (int k = 0; k < 4; ++k) {
    annunciator(img, 135.0f + 32 * k, 286, 153.0f + 32 * k, 298, on, kKinds[k], lit);
    annunciator(img, 264.0f + 32 * k, 286, 282.0f + 32 * k, 298, on, kKinds[k], lit);
    annunciator(img, 359, 276.0f - 8 * k, 379, 282.0f - 8 * k, on, kKinds[k], lit);
  }
}

// The DME: the mode lamp (a lit dot over the chosen button) and the units
// written after its fields, frequency, distance, speed and time.
void dme_cells(art_image_struct& img, int lit)
{
  const double k = lit ? 1.0 : 0.9;
  ART_draw_cairo(img, rect_of(426, 225, 446, 241), [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 1.0 * k, 0.62 * k, 0.15 * k);
    cairo_arc(cr, w / 2.0, h / 2.0, 3.0, 0, 2 * PI);
    cairo_fill(cr);
  });
  static const char* const kUnits[4] = {"MHZ", "NM", "KT", "MIN"};
  for (int u = 0; u < 4; ++u)
    for (const float s0 : {1.0f, 21.0f})
      ART_draw_cairo(img, rect_of(s0, 242.0f - 8 * u - 4, s0 + 16, 242.0f - 8 * u + 4), [&](cairo_t* cr, int w, int h) {
        cairo_set_source_rgb(cr, 0.95 * k, 0.62 * k, 0.2 * k);
        centred_legend(cr, w, h, kUnits[u], 7.0);
      });
}

// A transponder mode knob at each of its five positions, off to test, the
// pointer 30 degrees a position clockwise from 60 degrees left of up.
void transponder_knob(art_image_struct& img, float cs, float ct, float half, int pos, int lit)
{
  const atlas_rect r = rect_of(cs - half, ct - half, cs + half, ct + half);
  clear_rect(img, r);
  ART_draw_cairo(img, r, [&](cairo_t* cr, int w, int h) {
    const double k = lit ? 1.0 : 0.85, cx = w / 2.0, cy = h / 2.0, R = w / 2.0 - 0.5;
    const double a = (30.0 * pos - 60.0) * PI / 180.0;
    cairo_set_source_rgb(cr, 0.22 * k, 0.22 * k, 0.24 * k);
    cairo_arc(cr, cx, cy, R, 0, 2 * PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.97 * k, 0.97 * k, 0.95 * k);
    cairo_set_line_width(cr, R > 6 ? 2.0 : 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + 0.2 * R * std::sin(a), cy - 0.2 * R * std::cos(a));
    cairo_line_to(cr, cx + 0.85 * R * std::sin(a), cy - 0.85 * R * std::cos(a));
    cairo_stroke(cr);
  });
}

void transponder_cells(art_image_struct& img, int lit)
{
  // Each face's five positions in a row of their own: the third face's and
  // the first's side by side with the small face's after them, the second
  // face's above the upper switch row.
  for (int p = 0; p < 5; ++p) transponder_knob(img, 176.0f + 16 * p, 338, 8, p, lit);
  for (int p = 0; p < 5; ++p) transponder_knob(img, 257.0f + 16 * p, 338, 8, p, lit);
  for (int p = 0; p < 5; ++p) transponder_knob(img, 306.0f + 19 * p, 83, 9, p, lit);
  for (int p = 0; p < 5; ++p) transponder_knob(img, 334.0f + 10 * p, 335, 5, p, lit);
  // The reply light.
  ART_draw_cairo(img, {160, 325, 168, 333}, [&](cairo_t* cr, int w, int h) {
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0.5, w / 2.0, h / 2.0, w / 2.0);
    cairo_pattern_add_color_stop_rgb(g, 0.0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 1.0, 1.0, 0.55, 0.1);
    cairo_set_source(cr, g);
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  });
}

// The angle-of-attack indexer: the slow chevron above pointing down, the
// on-speed ring, the fast chevron below pointing up.
void aoa_cue(art_image_struct& img, int lit)
{
  const double k = lit ? 1.0 : 0.9;
  ART_draw_cairo(img, rect_of(100, 241, 124, 253), [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.3 * k, 1.0 * k, 0.35 * k);
    cairo_set_line_width(cr, 3.0);
    cairo_move_to(cr, 2.0, 2.0), cairo_line_to(cr, w / 2.0, h - 2.5), cairo_line_to(cr, w - 2.0, 2.0);
    cairo_stroke(cr);
  });
  ART_draw_cairo(img, rect_of(100, 220, 124, 238), [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 1.0 * k, 0.72 * k, 0.15 * k);
    cairo_set_line_width(cr, 3.5);
    cairo_arc(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 2.5, 0, 2 * PI);
    cairo_stroke(cr);
  });
  ART_draw_cairo(img, rect_of(100, 206, 124, 217), [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 1.0 * k, 0.25 * k, 0.2 * k);
    cairo_set_line_width(cr, 3.0);
    cairo_move_to(cr, 2.0, h - 2.0), cairo_line_to(cr, w / 2.0, 2.5), cairo_line_to(cr, w - 2.0, h - 2.0);
    cairo_stroke(cr);
  });
}

}  // namespace

art_image_struct ART_legacy_nearest_sheet(int lit, const art_image_struct& atlas)
{
  art_image_struct img = ART_image(SHEET, SHEET, 4);
  const rgb white = lit ? rgb{1.0, 0.96, 0.85} : rgb{0.95, 0.95, 0.95};
  const rgb radio = lit ? rgb{1.0, 0.75, 0.3} : rgb{0.95, 0.62, 0.2};
  glyph_row(img, atlas, kGeneral, 91, 1, 450, white);
  glyph_row(img, atlas, kGeneral, 91, 1, 387, white);
  glyph_row(img, atlas, kGeneral, 91, 1, 324, white);
  glyph_row(img, atlas, kGeneral, 91, 1, 261, radio);
  glyph_row(img, atlas, "0123456789._- :", 15, 1, 178, radio);
  glyph_row(img, atlas, "0123456789._- :", 15, 1, 158, radio);
  glyph_row(img, atlas, "0123456789:CF-", 14, 1, 138, white);
  lamp(img, 390, 208, 408, 220, {0.35, 0.55, 1.0}, "O", lit);
  lamp(img, 408, 208, 426, 220, {1.0, 0.72, 0.15}, "M", lit);
  lamp(img, 426, 208, 444, 220, {0.97, 0.97, 0.97}, "I", lit);
  lamp(img, 449, 207, 473, 221, {1.0, 0.2, 0.15}, "STALL", lit);
  for (int j = 0; j < 14; ++j) switch_cell(img, 32.0f * j, 44, lit);
  for (int j = 0; j < 16; ++j) switch_cell(img, 32.0f * j, 0, lit);
  // Gear lamps: red in transit, green down.
  for (int k = 0; k < 4; ++k)
    lamp(img, 160, kGearLampT[k] - 4, 168, kGearLampT[k] + 3, k % 2 ? rgb{0.2, 0.9, 0.3} : rgb{1.0, 0.2, 0.15}, "", lit);
  parking_brake(img, lit);
  gear_handle(img, 130, 308, 160, 368, lit);
  gear_handle(img, 130, 369, 168, 512, lit);
  for (int p = 0; p < 2; ++p) {
    trim_wheel(img, 502, 383.0f + 64 * p, 512, 443.0f + 64 * p, 1, p, lit);
    trim_wheel(img, 452, 363.0f + 10 * p, 512, 373.0f + 10 * p, 0, p, lit);
  }
  vor_flags(img, lit);
  glass_parts(img, lit);
  radio_modes(img, lit);
  gps_kinds(img, lit);
  dme_cells(img, lit);
  aoa_cue(img, lit);
  // Master caution and warnings red, the cautions amber, accept green.
  for (int k = 0; k < 15; ++k) {
    const rgb on = k == 0 || k == 11 ? rgb{1.0, 0.22, 0.15} : k == 13 ? rgb{0.25, 0.9, 0.35} : rgb{1.0, 0.72, 0.15};
    if (k < 12) annunciator(img, 449, 341.0f - 10 * k, 489, 351.0f - 10 * k, on, kAnnunciators[k], lit);
    else annunciator(img, 379, 350.0f + 10 * (k - 12), 419, 360.0f + 10 * (k - 12), on, kAnnunciators[k], lit);
  }
  knob_strip(img, lit);
  starter_keys(img, lit);
  for (int k = 0; k < 8; ++k)
    for (const float t0 : {230.0f, 209.0f})
      annunciator(img, 130.0f + 32 * k, t0 + 3, 160.0f + 32 * k, t0 + 13, {0.97, 0.95, 0.85}, kAudio[k], lit);
  autopilot_cells(img, lit);
  map_cells(img, lit);
  classic_cover(img, lit);
  glass_cover(img);
  page_button_lamp(img);
  // The tape bar's texel, solid white a texel round, so nearest sampling
  // on its edge still reads white.
  ART_draw_cairo(img, {83, 101, 88, 106}, [](cairo_t* cr, int, int) {
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
  });
  // Drawn last: they own the texels they share with the knob strip.
  transponder_cells(img, lit);
  rmi_indicators(img, lit);
  return img;
}
