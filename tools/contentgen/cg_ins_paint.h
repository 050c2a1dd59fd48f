// Shared by the instrument artwork's own files only. Each family's artwork
// lives in a file of its own (cg_<family>_art.cpp: dials, cards, covers,
// lamps, switches, radios, drums, tapes, screens); the tables in
// cg_ins_draw.cpp hand each layer frame to its kind's painter and each face
// to its look's. Here: the painters, and the few drawing helpers every
// family uses (each file its own inline copy).
#pragma once
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "art_image.h"
#include "cg_instruments.h"

// Frame f of layer li (0..3) of a, w by h pixels.
using cg_frame_painter = void (*)(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
// The face (background) of a, w by h pixels.
using cg_face_painter = void (*)(cairo_t* cr, const cg_ins_art& a, double w, double h);

// Dials (cg_dial_art.cpp): needles and the glass HSIs' needle sheets, the
// small symbols of horizons, turn coordinators, flags and markers; the round
// dials' faces (scales, legends, windows), the turn coordinators' and the
// square gauges'.
void CG_paint_needles(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_symbols(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_dial_face(cairo_t* cr, const cg_ins_art& a, double w, double h);
void CG_paint_turn_face(cairo_t* cr, const cg_ins_art& a, double w, double h);
void CG_paint_square_face(cairo_t* cr, const cg_ins_art& a, double w, double h);
// A glass HSI's label cell of label code `code`, w by h pixels.
void CG_glass_label_cell(cairo_t* cr, int code, double w, double h);

// Cards (cg_card_art.cpp): compass cards, the horizon card, the whisky
// compass's strip and face.
void CG_paint_card(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_horizon(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_compass_strip(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_compass_face(cairo_t* cr, const cg_ins_art& a, double w, double h);

// Covers (cg_cover_art.cpp): glass, lubber marks, the horizons' case ring and
// the monitors' bezels drawn over the moving parts.
void CG_paint_cover(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);

// Lamps (cg_lamp_art.cpp): annunciators, the marker lamps, the approach
// indexer's cues, the gear light and the other lit frames; their faces, and
// the lamps a face shows dark where a handler draws them only lit.
void CG_paint_lamps(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_lamp_face(cairo_t* cr, const cg_ins_art& a, double w, double h);
void CG_paint_dark_lamps(cairo_t* cr, const cg_ins_art& a, double w, double h);

// Switches (cg_switch_art.cpp): toggles, rotaries and slide switches, push
// buttons, knobs, levers and the trim wheel; their plates and quadrants.
void CG_paint_positions(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_push(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_knob(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_lever(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_wheel(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_plate_face(cairo_t* cr, const cg_ins_art& a, double w, double h);
void CG_paint_lever_face(cairo_t* cr, const cg_ins_art& a, double w, double h);

// Radios (cg_radio_art.cpp): the radio heads', transponders' and audio
// panels' faces.
void CG_paint_radio_face(cairo_t* cr, const cg_ins_art& a, double w, double h);
// Frame f of an audio panel's key layer (panel `code`).
void CG_audio_frame(cairo_t* cr, double w, double h, int code, int f);

// Drums (cg_drum_art.cpp): number and font strips, drum runs, the grounds of
// digital read-outs and the digital instruments' faces.
void CG_paint_numbers(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_font(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_drums(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_ground(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_digital_face(cairo_t* cr, const cg_ins_art& a, double w, double h);

// Tapes (cg_tape_art.cpp): sliding strips, bars and their outlines, the rims
// of the windows strips show through, the linear gauges' faces.
void CG_paint_tape(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_bar(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_outline(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_window(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h);
void CG_paint_tape_face(cairo_t* cr, const cg_ins_art& a, double w, double h);

// Screens (cg_screen_art.cpp): the bezels of screens and maps, with the
// flight-management and GPS faces.
void CG_paint_screen_face(cairo_t* cr, const cg_ins_art& a, double w, double h);

namespace {

constexpr double PI = 3.141592653589793;

inline void font(cairo_t* cr, double size, bool bold = true)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Text centred on (x, y).
inline void text_at(cairo_t* cr, double x, double y, const std::string& s)
{
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s.c_str());
}

// Text shrunk to fit a width.
inline void text_fit(cairo_t* cr, double x, double y, const std::string& s, double size, double width)
{
  font(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  if (e.x_advance > width && e.x_advance > 0) font(cr, size * width / e.x_advance);
  text_at(cr, x, y, s);
}

// A metal bezel, dark grey with a lighter upper edge, around a black face.
inline void round_bezel(cairo_t* cr, double w, double h)
{
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 0.5;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.43, 0.45);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.12, 0.13);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgb(cr, 0.03, 0.03, 0.035);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * PI);
  cairo_fill(cr);
  // Four screws in the corners of a square mount are left out: the bezel
  // stands on the panel board by itself.
}

// A square instrument case round a round bezel: the square outside the
// bezel's window dark, with a screw in each corner.
inline void case_corners(cairo_t* cr, double w, double h)
{
  cairo_set_source_rgb(cr, 0.11, 0.11, 0.12);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_new_sub_path(cr);
  cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 * 0.9, 0, 2 * PI);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const double m = std::min(w, h) * 0.08;
  for (double x : {m, w - m})
    for (double y : {m, h - m}) {
      cairo_set_source_rgb(cr, 0.3, 0.3, 0.31);
      cairo_arc(cr, x, y, m * 0.45, 0, 2 * PI), cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, x - m * 0.3, y), cairo_line_to(cr, x + m * 0.3, y), cairo_stroke(cr);
    }
}

inline void rect_bezel(cairo_t* cr, double w, double h, double face = 0.03, double margin = 0)
{
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.37, 0.39);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.13, 0.13, 0.14);
  cairo_set_source(cr, g);
  ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, std::min(w, h) * 0.12);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const double m = margin > 0 ? margin : std::max(3.0, std::min(w, h) * 0.08);
  cairo_set_source_rgb(cr, face, face, face + 0.005);
  ART_round_rect(cr, m, m, w - 2 * m, h - 2 * m, m * 0.6);
  cairo_fill(cr);
}

// Polar point: angle degrees clockwise from up.
inline void polar(double cx, double cy, double r, double deg, double* x, double* y)
{
  *x = cx + r * std::sin(deg * PI / 180);
  *y = cy - r * std::cos(deg * PI / 180);
}

inline std::string label_of(float v, float div)
{
  char b[32];
  const float q = v / div;
  if (std::fabs(q - std::round(q)) < 1e-3f) std::snprintf(b, sizeof b, "%d", static_cast<int>(std::lround(std::fabs(q))));
  else std::snprintf(b, sizeof b, "%.1f", std::fabs(q));
  return b;
}

}  // namespace
