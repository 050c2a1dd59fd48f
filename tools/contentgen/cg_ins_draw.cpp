// Drawing the instrument artwork of the table: bezels, black faces with white
// ticks and numerals, needles upright about their frame centre, drums,
// lamps, switches, knobs, levers, radio faces and the strips.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <vector>

#include "HL_TYPES.h"
#include "HSI_geometry.h"
#include "MAP_geometry.h"
#include "cg.h"
#include "cg_instruments.h"
#include "cg_efis_art.h"
#include "cg_hud_art.h"
#include "cg_map_art.h"

namespace {

constexpr double PI = 3.141592653589793;

void font(cairo_t* cr, double size, bool bold = true)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Text centred on (x, y).
void text_at(cairo_t* cr, double x, double y, const std::string& s)
{
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s.c_str());
}

// Text shrunk to fit a width.
void text_fit(cairo_t* cr, double x, double y, const std::string& s, double size, double width)
{
  font(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  if (e.x_advance > width && e.x_advance > 0) font(cr, size * width / e.x_advance);
  text_at(cr, x, y, s);
}

// A metal bezel, dark grey with a lighter upper edge, around a black face.
void round_bezel(cairo_t* cr, double w, double h)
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
void case_corners(cairo_t* cr, double w, double h)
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

void rect_bezel(cairo_t* cr, double w, double h, double face = 0.03, double margin = 0)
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

// A radio face: a black window a little larger than each read-out the handler
// draws, and the concentric tuning knobs the handler reads but does not draw.
// Positions are instrument pixels from the centre, y up.
void radio_face(cairo_t* cr, const cg_radio_face& f, double w, double h)
{
  for (int k = 0; k < f.knobs; k++) {
    const double x = w / 2 + f.knob_x[k], y = h / 2 - f.knob_y[k];
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.21);
    cairo_arc(cr, x, y, 12, 0, 2 * PI), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_arc(cr, x, y, 6, 0, 2 * PI), cairo_fill(cr);
  }
  // The keypad's caps with their legends.
  if (f.key_half > 0) {
    static const char* const legend[3][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "0", "CLR"}};
    const double s = f.key_half;
    for (int r = 0; r < 3; r++)
      for (int c = 0; c < 3; c++) {
        const double x = w / 2 + f.key_col[c], y = h / 2 - f.key_row[r];
        cairo_set_source_rgb(cr, 0.32, 0.32, 0.34);
        ART_round_rect(cr, x - s + 0.5, y - s + 0.5, 2 * s - 1, 2 * s - 1, s * 0.3);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        text_fit(cr, x, y, legend[r][c], s * 1.3, 2 * s - 2);
      }
  }
  // The windows last: no knob may hide a read-out.
  constexpr double margin = 2;
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  for (int k = 0; k < f.readouts; k++) {
    const cg_radio_readout& r = f.readout[k];
    const double x = w / 2 + r.x, top = h / 2 - (r.y - CG_NUM_CELL_BELOW + f.cell_h);
    cairo_rectangle(cr, x - margin, top - margin, r.cells * f.cell_w + 2 * margin, f.cell_h + 2 * margin);
    cairo_fill(cr);
  }
}

// Polar point: angle degrees clockwise from up.
void polar(double cx, double cy, double r, double deg, double* x, double* y)
{
  *x = cx + r * std::sin(deg * PI / 180);
  *y = cy - r * std::cos(deg * PI / 180);
}

void arc_band(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width)
{
  cairo_set_line_width(cr, width);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, (std::min(a0, a1) - 90) * PI / 180, (std::max(a0, a1) - 90) * PI / 180);
  cairo_stroke(cr);
}

std::string label_of(float v, float div)
{
  char b[32];
  const float q = v / div;
  if (std::fabs(q - std::round(q)) < 1e-3f) std::snprintf(b, sizeof b, "%d", static_cast<int>(std::lround(std::fabs(q))));
  else std::snprintf(b, sizeof b, "%.1f", std::fabs(q));
  return b;
}

// White ticks and numerals of a scale, placed by its law.
void dial_scale(cairo_t* cr, const cg_ins_art& a, double w, double h, bool numerals)
{
  const cg_scale& s = a.scale;
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 * 0.86;
  if (s.green_hi > s.green_lo) {
    cairo_set_source_rgb(cr, 0.1, 0.75, 0.2);
    arc_band(cr, cx, cy, r * 0.94, CG_scale_angle(s, s.green_lo), CG_scale_angle(s, s.green_hi), r * 0.08);
  }
  if (s.red > 0) {
    cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
    double x0, y0, x1, y1;
    const double ang = CG_scale_angle(s, s.red);
    polar(cx, cy, r * 0.8, ang, &x0, &y0), polar(cx, cy, r, ang, &x1, &y1);
    cairo_set_line_width(cr, std::max(2.0, r * 0.04));
    cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
  }
  if (!(s.minor > 0) || !(s.hi > s.lo)) return;
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  const int n = static_cast<int>(std::lround((s.hi - s.lo) / s.minor));
  const int per_major = std::max(1, static_cast<int>(std::lround(s.major / s.minor)));
  double last_label = -1e9;
  for (int i = 0; i <= n; i++) {
    const float v = s.lo + i * s.minor;
    if (std::fabs(CG_scale_angle(s, v) - CG_scale_angle(s, s.lo)) > 359.5 && i == n && s.law == CG_LAW_LINEAR) break;
    const bool major = i % per_major == 0;
    const double ang = CG_scale_angle(s, v);
    double x0, y0, x1, y1;
    polar(cx, cy, r * (major ? 0.8 : 0.88), ang, &x0, &y0), polar(cx, cy, r, ang, &x1, &y1);
    cairo_set_line_width(cr, major ? std::max(1.5, r * 0.035) : std::max(1.0, r * 0.018));
    cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
    if (major && numerals) {
      // A numeral on every major tick; on crowded dials on every other one.
      // A numeral on every major tick with room for it: where a law
      // crowds the ticks, the numerals skip.
      if (ang - last_label < 24 || (i < n && CG_scale_angle(s, s.hi) - ang < 24 && s.law != CG_LAW_VVI &&
                                    CG_scale_angle(s, s.hi) - CG_scale_angle(s, s.lo) < 359))
        continue;
      if (std::fabs(CG_scale_angle(s, s.hi) - CG_scale_angle(s, s.lo)) >= 359.5 && i == n) continue;
      last_label = ang;
      double tx, ty;
      polar(cx, cy, r * 0.62, ang, &tx, &ty);
      font(cr, std::max(8.0, r * (s.law == CG_LAW_ASI ? 0.15 : 0.19)));
      text_at(cr, tx, ty, label_of(v, s.label_div));
    }
  }
}

// A needle standing upright in its frame, pivot at the frame centre.
void needle(cairo_t* cr, double w, double h, double len, double width, double r, double g, double b, bool tail = true)
{
  const double cx = w / 2, cy = h / 2;
  cairo_set_source_rgb(cr, r, g, b);
  cairo_move_to(cr, cx - width / 2, cy + (tail ? len * 0.2 : 0));
  cairo_line_to(cr, cx - width / 2, cy - len * 0.85);
  cairo_line_to(cr, cx, cy - len);
  cairo_line_to(cr, cx + width / 2, cy - len * 0.85);
  cairo_line_to(cr, cx + width / 2, cy + (tail ? len * 0.2 : 0));
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
  cairo_arc(cr, cx, cy, std::max(2.0, width * 0.9), 0, 2 * PI);
  cairo_fill(cr);
}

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

void lamp(cairo_t* cr, double w, double h, bool lit, const std::string& legend, double hue)
{
  // hue: 0 amber, 1 red, 2 green, 3 white
  static const double kLit[4][3] = {{1.0, 0.72, 0.1}, {1.0, 0.2, 0.15}, {0.3, 1.0, 0.35}, {0.95, 0.95, 0.9}};
  const double* c = kLit[static_cast<int>(hue)];
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
  ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  cairo_fill(cr);
  if (lit) {
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 1, w / 2, h / 2, std::max(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, c[0], c[1], c[2]);
    cairo_pattern_add_color_stop_rgb(g, 1, c[0] * 0.6, c[1] * 0.6, c[2] * 0.6);
    cairo_set_source(cr, g);
    ART_round_rect(cr, 3, 3, w - 6, h - 6, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.0);
  } else {
    cairo_set_source_rgb(cr, c[0] * 0.22, c[1] * 0.22, c[2] * 0.22);
    ART_round_rect(cr, 3, 3, w - 6, h - 6, 2);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, c[0] * 0.55, c[1] * 0.55, c[2] * 0.55);
  }
  if (!legend.empty()) text_fit(cr, w / 2, h / 2, legend, h * 0.36, w - 8);
}

double lamp_hue(const cg_ins_art& a)
{
  const std::string& l = a.legend;
  if (a.code == 138 || a.code == 366 || l.find("FIRE") != std::string::npos || l.find("WARN") != std::string::npos ||
      a.code == 610)
    return 1;
  if (a.handler == std::string("update_otto") || a.code == 530 || a.code == 531) return 2;
  if (a.code == 339) return 1;
  return 0;
}

// Marker lamp k (outer blue, middle amber, inner white) with its letter,
// lit or dark.
void marker_lamp(cairo_t* cr, double w, double h, int k, bool lit)
{
  static const double kCol[3][3] = {{0.3, 0.5, 1.0}, {1.0, 0.72, 0.1}, {0.95, 0.95, 0.95}};
  static const char* const kLetter[3] = {"O", "M", "I"};
  const double* c = kCol[std::clamp(k, 0, 2)];
  const double r = std::min(w, h) / 2 - 0.25, f = lit ? 1.0 : 0.24;
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * PI), cairo_fill(cr);
  cairo_set_source_rgb(cr, c[0] * f, c[1] * f, c[2] * f);
  cairo_arc(cr, w / 2, h / 2, r - 1, 0, 2 * PI), cairo_fill(cr);
  if (lit) cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
  else cairo_set_source_rgb(cr, c[0] * 0.6, c[1] * 0.6, c[2] * 0.6);
  text_fit(cr, w / 2, h / 2, kLetter[std::clamp(k, 0, 2)], h * 0.7, w - 3);
}

// The approach indexer's cues: 0 the fast chevron (red, pointing up, the
// lowest), 1 the on-speed ring (amber), 2 the slow chevron (green, pointing
// down, the highest), lit or dark.
void aoa_cue(cairo_t* cr, double w, double h, int k, bool lit)
{
  static const double kCol[3][3] = {{1.0, 0.22, 0.15}, {1.0, 0.72, 0.1}, {0.3, 1.0, 0.35}};
  const double* c = kCol[std::clamp(k, 0, 2)];
  const double f = lit ? 1.0 : 0.22;
  cairo_set_source_rgb(cr, c[0] * f, c[1] * f, c[2] * f);
  cairo_set_line_width(cr, h * 0.24);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (k == 1) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.32, 0, 2 * PI);
  } else {
    const double tip = k == 0 ? h * 0.2 : h * 0.8, feet = k == 0 ? h * 0.8 : h * 0.2;
    cairo_move_to(cr, w * 0.12, feet), cairo_line_to(cr, w / 2, tip), cairo_line_to(cr, w * 0.88, feet);
  }
  cairo_stroke(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// The gear light's three frames: dark, the gear in transit or away from
// its handle (red), down and locked (green).
void gear_light(cairo_t* cr, double w, double h, int f)
{
  if (f == 1) lamp(cr, w, h, true, "IN TRANSIT", 1);
  else if (f == 2) lamp(cr, w, h, true, "DOWN", 2);
  else lamp(cr, w, h, false, "GEAR", 2);
}

bool is_gear_light(int code) { return code == 22 || code == 23 || code == 487; }

// The lamps a handler draws only while they are lit, each at its place
// (instrument pixels from the centre, y up): the face shows them dark there.
struct dark_lamp {
  int layer, frame;
  double x, y;
};
std::vector<dark_lamp> dark_lamps(int code)
{
  switch (code) {
    case 213: case 214: return {{2, 0, -11, 0}, {2, 1, 0, 0}, {2, 2, 11, 0}};
    case 437: return {{2, 0, 0, -19}, {2, 1, 0, 0}, {2, 2, 0, 19}};
    case 339: return {{1, 0, 0, 0}};
    case 334: return {{1, 0, -41, 42}};
    default: return {};
  }
}

// The audio selector panels' keys in the order of their frame pairs: where
// each stands (y up) and the legend the face writes beside it. The GA
// panel's ninth pair is its power lamp, the eighth and tenth its two
// push-on/push-off keys.
struct audio_key {
  double x, y;
  const char* legend;
};
constexpr audio_key kAudioGA[11] = {{-17, -6, "COM1"}, {-17, 6, "COM2"}, {10, 6, "NAV1"}, {10, -6, "NAV2"},
                                    {37, 6, "ADF1"},   {37, -6, "ADF2"}, {64, 6, "DME"},  {64, -6, "MKR"},
                                    {-61, -4, "VOL"},  {-51, -6, "PWR"}, {-37, 0, "ALL"}};
constexpr audio_key kAudioBC[8] = {{-78, 2, "COM1"}, {-56, 2, "COM2"}, {-34, 2, "NAV1"}, {-12, 2, "NAV2"},
                                   {10, 2, "ADF1"},  {32, 2, "ADF2"},  {54, 2, "DME"},   {76, 2, "MKR"}};

// Frame f of an audio panel's layer: key f / 2, on in its odd frame. A key
// is a grey cap with a window across it, dark when off and lit green when
// on; the GA panel's power lamp is a round lamp, its VOL and ALL keys
// narrower caps to keep clear of it.
void audio_frame(cairo_t* cr, double w, double h, int code, int f)
{
  const int key = f / 2;
  const bool on = f % 2 == 1;
  if (code == 211 && key == 9) {
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_arc(cr, w / 2, h / 2, 4, 0, 2 * PI), cairo_fill(cr);
    if (on) cairo_set_source_rgb(cr, 0.3, 1.0, 0.35);
    else cairo_set_source_rgb(cr, 0.08, 0.22, 0.09);
    cairo_arc(cr, w / 2, h / 2, 3, 0, 2 * PI), cairo_fill(cr);
    return;
  }
  const double cw = code == 211 && key == 8 ? 9 : code == 211 && key == 10 ? 16 : w - 2, ch = h - 1;
  const double x0 = (w - cw) / 2, y0 = (h - ch) / 2;
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  ART_round_rect(cr, x0, y0, cw, ch, 2), cairo_fill(cr);
  const double in = on ? 1.5 : 1.0;  // an "on" key stands pressed in
  cairo_set_source_rgb(cr, on ? 0.26 : 0.36, on ? 0.26 : 0.36, on ? 0.27 : 0.37);
  ART_round_rect(cr, x0 + in, y0 + in, cw - 2 * in, ch - 2 * in, 1.5), cairo_fill(cr);
  if (on) cairo_set_source_rgb(cr, 0.35, 1.0, 0.45);
  else cairo_set_source_rgb(cr, 0.1, 0.12, 0.1);
  cairo_rectangle(cr, x0 + 2.5, h / 2 - ch * 0.22, cw - 5, ch * 0.44), cairo_fill(cr);
}

// The legends of an audio panel's keys, above the upper row and below the
// lower one.
void audio_legends(cairo_t* cr, int code, double w, double h)
{
  const audio_key* keys = code == 211 ? kAudioGA : kAudioBC;
  const int n = code == 211 ? 11 : 8;
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
  for (int k = 0; k < n; k++) {
    const audio_key& key = keys[k];
    const bool small = code == 211 && k >= 8;
    const double half_h = code == 211 ? 6 : 7, above = key.y >= 0 || (code == 211 && k == 8) || (code == 211 && k == 10);
    const double y = above ? key.y + half_h + (small ? 4 : 5) : key.y - half_h - 5;
    text_fit(cr, w / 2 + key.x, h / 2 - y, key.legend, small ? 6 : 7, small ? 12 : code == 211 ? 24 : 20);
  }
}

// The small combined head draws no keys of its own: its six radio keys,
// three columns at -35, -13 and 9 by two rows at 1 and -11 (NAV, COM, ADF
// across, 1 over 2), stand on its face as caps with their legends.
void combined_keys(cairo_t* cr, double w, double h)
{
  static const char* const kKeys[6] = {"NAV1", "NAV2", "COM1", "COM2", "ADF1", "ADF2"};
  constexpr double col[3] = {-35, -13, 9}, row[2] = {1, -11};
  for (int i = 0; i < 6; i++) {
    const double x = w / 2 + col[i / 2], y = h / 2 - row[i % 2];
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
    ART_round_rect(cr, x - 8, y - 4, 16, 8, 1.5), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.42, 0.42, 0.44);
    ART_round_rect(cr, x - 7, y - 3, 14, 6, 1.5), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    text_fit(cr, x, y, kKeys[i], 5, 13);
  }
}

// What frame f of a radio head's or transponder's layer 1 shows, as its
// handler draws it: a mode knob in one of its positions, a slide switch in
// one of its positions, or a push button out or in (held, or its choice
// made) with its cap's legend and size.
struct radio_frame_role {
  enum { KNOB, SLIDE, PUSH } kind = KNOB;
  int pos = 0, positions = 1;
  bool in = false;
  const char* legend = "";
  double cap_w = 12, cap_h = 10;
};
radio_frame_role radio_frame(int code, int f, int frames)
{
  radio_frame_role r;
  const auto knob = [&](int pos, int n) { r.kind = radio_frame_role::KNOB, r.pos = pos, r.positions = n; };
  const auto slide = [&](int pos, int n) { r.kind = radio_frame_role::SLIDE, r.pos = pos, r.positions = n; };
  const auto push = [&](bool in, const char* legend, double cw, double ch) {
    r.kind = radio_frame_role::PUSH, r.in = in, r.legend = legend, r.cap_w = cw, r.cap_h = ch;
  };
  const bool ff_head = (code >= 215 && code <= 230 && (code - 215) % 2 == 1) || code == 236 || code == 238;
  if (ff_head) {
    // The mode knob's positions, then the flip-flop (or the DME key) in and
    // out, then the two small keys out and in.
    const int n = code >= 227 && code <= 230 ? 4 : 3;
    // The flip-flop's cap is 10 wide: it stands beside the frequencies'
    // windows, not on them.
    if (f < n) knob(f, n);
    else if (f < n + 2) push(f == n, code == 236 || code == 238 ? "" : "<>", 10, 12);
    else push(f == n + 3, "", 12, 10);
    return r;
  }
  switch (code) {
    case 231: {
      static const char* const kKeys[6] = {"NAV1", "NAV2", "COM1", "COM2", "ADF1", "ADF2"};
      if (f < 12) push(f % 2 == 1, kKeys[f / 2], 22, 16);
      else push(f == 13, "<>", 16, 16);
      return r;
    }
    case 235: case 237: slide(f, 2); return r;
    case 454: if (f < 3) slide(f, 3); else slide(f - 3, 2); return r;
    case 240:
      if (f < 4) knob(f, 4);
      else if (f < 6) slide(f - 4, 2);
      else push(f == 7, "", 12, 11);
      return r;
    case 475: slide(f, 4); return r;
    default: knob(f, frames); return r;
  }
}

// A slide switch across its frame, its knob at one of n places.
void slide_switch(cairo_t* cr, double w, double h, int pos, int n)
{
  const double sh = std::min(h, 8.0), y0 = (h - sh) / 2;
  cairo_set_source_rgb(cr, 0.03, 0.03, 0.03);
  ART_round_rect(cr, 0.5, y0, w - 1, sh, sh / 2), cairo_fill(cr);
  const double kw = std::max(5.0, (w - 2) / std::max(n, 2)), span = w - 2 - kw;
  const double x = 1 + (n > 1 ? span * pos / (n - 1) : span / 2);
  cairo_set_source_rgb(cr, 0.82, 0.83, 0.85);
  ART_round_rect(cr, x, y0 + 0.5, kw, sh - 1, (sh - 1) / 2), cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x + kw / 2, y0 + 1.5), cairo_line_to(cr, x + kw / 2, y0 + sh - 1.5), cairo_stroke(cr);
}

// A push button's cap of cw by ch in the middle of its frame, out or in;
// an "in" cap is darker and its legend lit.
void push_cap(cairo_t* cr, double w, double h, double cw, double ch, bool in, const char* legend)
{
  cw = std::min(cw, w), ch = std::min(ch, h);
  const double x0 = (w - cw) / 2, y0 = (h - ch) / 2;
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
  ART_round_rect(cr, x0, y0, cw, ch, 2), cairo_fill(cr);
  const double k = in ? 1.5 : 1.0;
  cairo_set_source_rgb(cr, in ? 0.2 : 0.5, in ? 0.2 : 0.5, in ? 0.21 : 0.52);
  ART_round_rect(cr, x0 + k, y0 + k, cw - 2 * k, ch - 2 * k, 1.5), cairo_fill(cr);
  if (*legend) {
    if (in) cairo_set_source_rgb(cr, 0.35, 1.0, 0.45);
    else cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    text_fit(cr, w / 2, h / 2, legend, ch * 0.6, cw - 3);
  } else if (in) {
    cairo_set_source_rgb(cr, 0.35, 1.0, 0.45);
    cairo_rectangle(cr, w / 2 - cw * 0.25, h / 2 - 1, cw * 0.5, 2), cairo_fill(cr);
  }
}

void toggle(cairo_t* cr, double w, double h, int pos, int positions)
{
  // The bat handle from the pivot to up (position 0 down, the last up).
  const double cx = w / 2, cy = h / 2;
  cairo_set_source_rgb(cr, 0.55, 0.56, 0.58);
  cairo_arc(cr, cx, cy, w * 0.3, 0, 2 * PI);
  cairo_fill(cr);
  const double t = positions > 1 ? static_cast<double>(pos) / (positions - 1) : 1;
  const double tip = cy + (0.5 - t) * h * 0.8;
  cairo_set_source_rgb(cr, 0.85, 0.86, 0.88);
  cairo_set_line_width(cr, w * 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy), cairo_line_to(cr, cx, tip), cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.96);
  cairo_arc(cr, cx, tip, w * 0.16, 0, 2 * PI);
  cairo_fill(cr);
}

void rotary(cairo_t* cr, double w, double h, int pos, int positions)
{
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_fill(cr);
  const double span = positions > 1 ? 240.0 / (positions - 1) : 0;
  const double ang = positions > 1 ? -120 + pos * span : 0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, ang * PI / 180);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.26);
  ART_round_rect(cr, -r * 0.3, -r * 1.05, r * 0.6, r * 2.1, r * 0.2);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, -r * 0.95), cairo_line_to(cr, 0, -r * 0.4), cairo_stroke(cr);
  cairo_restore(cr);
}

void push(cairo_t* cr, double w, double h, int frame, const std::string& legend)
{
  const bool held = frame % 2 == 1, lit = frame >= 1;
  cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
  ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  cairo_fill(cr);
  const double in = held ? 3.5 : 2;
  cairo_set_source_rgb(cr, held ? 0.2 : 0.27, held ? 0.2 : 0.27, held ? 0.21 : 0.28);
  ART_round_rect(cr, in, in, w - 2 * in, h - 2 * in, 2);
  cairo_fill(cr);
  // The third frame of the autopilot's engage keys, a mode captured: a lit
  // amber band under an amber legend.
  if (frame == 2) {
    cairo_set_source_rgb(cr, 1.0, 0.7, 0.1);
    cairo_rectangle(cr, in + 2, h - in - h * 0.22, w - 2 * in - 4, h * 0.14);
    cairo_fill(cr);
  } else if (lit) {
    cairo_set_source_rgb(cr, 0.3, 1.0, 0.4);
  } else {
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
  }
  if (!legend.empty()) text_fit(cr, w / 2, h / 2, legend, h * 0.34, w - 6);
}

void knob(cairo_t* cr, double w, double h)
{
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.21);
  for (int k = 0; k < 24; k++) {  // knurl
    double x, y;
    polar(cx, cy, r * 0.92, k * 15, &x, &y);
    cairo_arc(cr, x, y, r * 0.08, 0, 2 * PI);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0.14, 0.14, 0.15);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_set_line_width(cr, std::max(1.5, r * 0.1));
  cairo_move_to(cr, cx, cy - r * 0.75), cairo_line_to(cr, cx, cy - r * 0.3), cairo_stroke(cr);
}

// The bank-limit ring round the heading knob: its pointer turned 30 degrees a
// position from nine o'clock (position 0) over the top, the knob inside at
// the size of the inner hot spot (0.4 of the ring's radius).
void bank_ring(cairo_t* cr, double w, double h, int pos, int positions)
{
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.22, 0.22, 0.23);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * PI);
  cairo_fill(cr);
  const double span = positions > 1 ? 180.0 / (positions - 1) : 0;
  double x0, y0, x1, y1;
  polar(cx, cy, r * 0.85, -90 + pos * span, &x0, &y0);
  polar(cx, cy, r * 0.5, -90 + pos * span, &x1, &y1);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_set_line_width(cr, std::max(2.0, r * 0.12));
  cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.4, cy - r * 0.4);
  knob(cr, r * 0.8, r * 0.8);
  cairo_restore(cr);
}

void lever_frame(cairo_t* cr, double w, double h, int frame, int code)
{
  if (frame == 0 || code == 62 || code == 63 || code == 64) {
    // The knob: throttle black, propeller blue, mixture red, heat and cowl grey,
    // flap handle a white aerofoil.
    double r = 0.1, g = 0.1, b = 0.1;
    if (code == 49 || code == 50) r = 0.15, g = 0.3, b = 0.8;
    if (code == 51 || code == 52) r = 0.8, g = 0.12, b = 0.1;
    if (code == 53 || code == 54 || code == 55) r = g = b = 0.5;
    if (code >= 62 && code <= 64) {
      if (frame != 0) {
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.62);
        cairo_rectangle(cr, w * 0.4, 0, w * 0.2, h);
        cairo_fill(cr);
        return;
      }
      cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
      cairo_move_to(cr, 2, h * 0.6);
      cairo_curve_to(cr, w * 0.2, h * 0.1, w * 0.8, h * 0.1, w - 2, h * 0.5);
      cairo_curve_to(cr, w * 0.7, h * 0.8, w * 0.3, h * 0.8, 2, h * 0.6);
      cairo_fill(cr);
      return;
    }
    cairo_set_source_rgb(cr, r, g, b);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * PI);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_arc(cr, w * 0.4, h * 0.38, std::min(w, h) * 0.18, 0, 2 * PI);
    cairo_fill(cr);
    return;
  }
  // Shafts: a chromed rod across the frame.
  cairo_pattern_t* g = cairo_pattern_create_linear(w * 0.38, 0, w * 0.62, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.35, 0.36);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.85, 0.85, 0.86);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.35, 0.36);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, w * 0.38, 0, w * 0.24, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Number strip: 16 columns (0..9, point, underscore, dash, colon, blank,
// tick), each row the same glyphs.
void number_strip(cairo_t* cr, double w, double h, int rows, bool zero_in_blank)
{
  const double cw = w / CG_NUM_COLUMNS, rh = h / rows;
  static const char* const kCols[CG_NUM_COLUMNS] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                    "8", "9", ".", "_", "-", ":", "",  ""};
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  // The digits as large as the cell holds them: their ink fills its height
  // but for a texel of the rows it sits between and its width but for a gap
  // to the next cell (narrowed, not shrunk, in a cell narrower than the
  // font's digits), all on one baseline with the point and the colon, the
  // underscore kept inside the cell's foot.
  font(cr, 100);
  double ink_w = 0, ink_h = 0;
  for (char d = '0'; d <= '9'; d++) {
    const char s[2] = {d, 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    ink_w = std::max(ink_w, e.width), ink_h = std::max(ink_h, e.height);
  }
  const double size = 100 * (rh - 1.5) / ink_h;
  const double narrow = std::min(1.0, (cw - 1.5) / (ink_w * size / 100));
  font(cr, size);
  cairo_text_extents_t zero;
  cairo_text_extents(cr, "0", &zero);
  for (int r = 0; r < rows; r++) {
    const double base = (r + 0.5) * rh - zero.y_bearing - zero.height / 2, foot = (r + 1) * rh - 0.75;
    for (int c = 0; c < CG_NUM_COLUMNS; c++) {
      const char* t = c == 14 && zero_in_blank ? "0" : kCols[c];
      if (!*t) continue;
      cairo_text_extents_t e;
      cairo_text_extents(cr, t, &e);
      const double y = std::min(base, foot - e.y_bearing - e.height);
      cairo_save(cr);
      cairo_translate(cr, (c + 0.5) * cw, 0);
      cairo_scale(cr, narrow, 1);
      cairo_move_to(cr, -e.width / 2 - e.x_bearing, y);
      cairo_show_text(cr, t);
      cairo_restore(cr);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 15.5 * cw, r * rh + rh * 0.1), cairo_line_to(cr, 15.5 * cw, r * rh + rh * 0.9);
    cairo_stroke(cr);
  }
}

// Font strip: 53 columns, each row the same glyphs. A three-row sheet (the
// systems display's) reads white, green and amber from its bottom row up:
// labels and values, a system in order, a failed one. A screen's strip of
// two rows shows its text in the display's green.
void font_strip(cairo_t* cr, double w, double h, int rows)
{
  static const char* const kTail = "%()-_+=|:<.>,/`*";
  static const double kRow[3][3] = {{0.95, 0.95, 0.95}, {0.3, 1.0, 0.35}, {1.0, 0.7, 0.1}};
  static const double kScreen[3] = {0.35, 1.0, 0.45};
  const double cw = w / CG_FONT_COLUMNS, rh = h / std::max(rows, 1);
  for (int r = 0; r < std::max(rows, 1); r++) {
    const double* c = rows == 3 ? kRow[r] : rows > 1 ? kScreen : kRow[0];
    cairo_set_source_rgb(cr, c[0], c[1], c[2]);
    font(cr, rows == 2 ? std::min(rh * 0.78, cw * 1.3) : rh * 0.78);
    for (int k = 1; k < CG_FONT_COLUMNS; k++) {
      char s[2] = {0, 0};
      if (k <= 10) s[0] = static_cast<char>('0' + k - 1);
      else if (k <= 36) s[0] = static_cast<char>('A' + k - 11);
      else s[0] = kTail[k - 37];
      text_at(cr, (k + 0.5) * cw, h - (r + 0.5) * rh, s);  // row 0 is the image's bottom
    }
  }
}

// A drum run: 14 equal cells from the bottom of the frame, 9, 0..9, 0, 1, 2,
// the value f centred at (f + 1.5) / 14 of the run, so neighbours roll
// into the window.
void drum(cairo_t* cr, double w, double h)
{
  static const char* const kCells[CG_DRUM_CELLS] = {"9", "0", "1", "2", "3", "4", "5",
                                                    "6", "7", "8", "9", "0", "1", "2"};
  const double ch = h / CG_DRUM_CELLS;
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  // Each digit fills its cell but for a texel above and below and a margin
  // either side.
  font(cr, 100);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "0", &e);
  font(cr, 100 * std::min((ch - 2) / e.height, (w - 4) / e.width));
  for (int k = 0; k < CG_DRUM_CELLS; k++) text_at(cr, w / 2, h - (k + 0.5) * ch, kCells[k]);
}

// A sliding tape's strip: ticks on the left, numerals on the right, each
// value at its texel row (counted from the bottom) by the strip's two
// reference rows, so the window shows the value the spec file maps there.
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

// The combined altimeter's airspeed strip, read sideways: the speed v at
// texel row 24 + 0.4 v, a tick every 10 knots, numerals every 50.
void speed_strip(cairo_t* cr, double w, double h)
{
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  for (int v = 0; v <= 550; v += 10) {
    const double y = h - (24 + 0.4 * v);
    const bool major = v % 50 == 0;
    cairo_set_line_width(cr, major ? 2 : 1);
    cairo_move_to(cr, w, y), cairo_line_to(cr, w * (major ? 0.6 : 0.75), y), cairo_stroke(cr);
    if (major && v % 100 == 0) {
      cairo_save(cr);
      cairo_translate(cr, w * 0.3, y);
      cairo_rotate(cr, -PI / 2);
      text_fit(cr, 0, 0, std::to_string(v), w * 0.5, 18);
      cairo_restore(cr);
    }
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

void symbol(cairo_t* cr, double w, double h, int frame, const cg_ins_art& a)
{
  // Small symbols: flags, bars, markers and legends, each frame distinct.
  static const double kCol[6][3] = {{0.95, 0.95, 0.95}, {1.0, 0.75, 0.1}, {0.3, 1.0, 0.4},
                                    {1.0, 0.3, 0.9},    {0.3, 0.9, 1.0},  {1.0, 0.25, 0.2}};
  const double* c = kCol[frame % 6];
  cairo_set_source_rgb(cr, c[0], c[1], c[2]);
  if (a.look == CG_LOOK_HORIZON) {
    if (frame == 0 || frame == 1) {  // miniature aircraft
      cairo_set_source_rgb(cr, 1.0, 0.8, 0.1);
      cairo_set_line_width(cr, h * 0.12);
      cairo_move_to(cr, w * 0.05, h / 2), cairo_line_to(cr, w * 0.35, h / 2), cairo_line_to(cr, w / 2, h * 0.7);
      cairo_line_to(cr, w * 0.65, h / 2), cairo_line_to(cr, w * 0.95, h / 2), cairo_stroke(cr);
      return;
    }
    cairo_set_line_width(cr, 2.5);
    if (frame == 3) cairo_move_to(cr, w / 2, 0), cairo_line_to(cr, w / 2, h);
    else cairo_move_to(cr, 0, h / 2), cairo_line_to(cr, w, h / 2);
    cairo_stroke(cr);
    return;
  }
  if (a.look == CG_LOOK_TURN) {
    const std::string hd = a.handler;
    if (hd == "update_turn" && frame == 0) {
      // The aircraft seen from behind, turned a quarter left: the handler
      // turns it a quarter right at wings level, so its fin points up then.
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
      cairo_set_line_width(cr, w * 0.12);
      cairo_move_to(cr, w / 2, 2), cairo_line_to(cr, w / 2, h - 2), cairo_stroke(cr);
      cairo_arc(cr, w / 2, h / 2, w * 0.18, 0, 2 * PI), cairo_fill(cr);
      cairo_move_to(cr, w / 2, h / 2), cairo_line_to(cr, w * 0.1, h / 2), cairo_stroke(cr);
      return;
    }
    if (hd == "update_needle" && frame == 0) {  // the turn needle, upright at no turn
      needle(cr, w, h, h * 0.42, w * 0.4, 0.95, 0.95, 0.95, false);
      return;
    }
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.45, 0, 2 * PI), cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_arc(cr, w * 0.42, h * 0.4, std::min(w, h) * 0.12, 0, 2 * PI), cairo_fill(cr);
    return;
  }
  cairo_set_line_width(cr, std::max(1.5, std::min(w, h) * 0.12));
  switch (frame % 4) {
    case 0: cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.3, 0, 2 * PI); cairo_stroke(cr); break;
    case 1: cairo_rectangle(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.6); cairo_fill(cr); break;
    case 2:
      cairo_move_to(cr, w / 2, h * 0.15), cairo_line_to(cr, w * 0.85, h * 0.85), cairo_line_to(cr, w * 0.15, h * 0.85);
      cairo_close_path(cr), cairo_fill(cr);
      break;
    default: cairo_move_to(cr, w * 0.15, h / 2), cairo_line_to(cr, w * 0.85, h / 2), cairo_stroke(cr); break;
  }
}

// The needle frames of a layer: the main needle white, others by role.
// Whether a column range of a glass HSI's needle sheet holds label cells.
bool under_glass_labels(int code, double s0, double s1)
{
  for (const HSI_glass_cell& c : HSI_glass_cells(code))
    if (c.s1 < s1 && c.s2 > s0) return true;
  return false;
}

// The legend of a glass HSI label code: the kind of station and the
// receiver's number (the shown source's NDB on a NAV receiver, a bearing
// pointer's on an ADF), the GPS, and the arc view's TO and FROM.
const char* glass_legend(int code)
{
  static const char* const kLegends[] = {"VOR1", "LOC1", "NDB1", "VOR2", "LOC2", "NDB2", "GPS",  "VOR1",
                                         "LOC1", "ADF1", "VOR2", "LOC2", "ADF2", "TO",   "FROM"};
  return code >= 0 && code < static_cast<int>(std::size(kLegends)) ? kLegends[code] : "";
}

// A label cell: a dark ground and its legend, coloured by kind (VOR and
// localizer green, NDB and ADF cyan as the bearing pointers, the GPS
// magenta as the course pointer, TO and FROM white); a cell taller than
// wide stacks its letters.
void glass_label_cell(cairo_t* cr, int code, double w, double h)
{
  cairo_set_source_rgb(cr, 0.04, 0.05, 0.07);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  const std::string s = glass_legend(code);
  if (s.empty()) return;
  if (s[0] == 'V' || s[0] == 'L') cairo_set_source_rgb(cr, 0.3, 1.0, 0.45);
  else if (s[0] == 'N' || s[0] == 'A') cairo_set_source_rgb(cr, 0.3, 0.9, 1.0);
  else if (s[0] == 'G') cairo_set_source_rgb(cr, 0.95, 0.35, 0.95);
  else cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  if (w >= h) {
    text_fit(cr, w / 2, h / 2, s, h * 0.8, w - 2);
    return;
  }
  const double step = h / static_cast<double>(s.size());
  font(cr, std::min(step * 0.95, w * 1.1));
  for (size_t k = 0; k < s.size(); ++k) text_at(cr, w / 2, step * (static_cast<double>(k) + 0.5), s.substr(k, 1));
}

void needle_frame(cairo_t* cr, double w, double h, int frame, const cg_ins_art& a)
{
  const int n = a.layer[1].frames;
  const std::string h_ = a.handler;
  if (h_ == "update_HSI" && n >= 13) {
    // The label cells' columns carry no needle; the needles keep their 200
    // rows at the middle of a sheet made higher for the cells.
    if (under_glass_labels(a.code, frame * w, (frame + 1) * w)) return;
    cairo_translate(cr, 0, (h - CG_GLASS_NEEDLE_H) / 2);
    h = CG_GLASS_NEEDLE_H;
  }
  if (h_ == "update_HSI" && (n == 10 || n >= 13)) {
    const int f = n == 10 ? frame : frame % 12 == 7 && frame < 12 ? 7 : frame % 12;
    if (n == 10) {
      switch (f) {
        case 0: case 1:
          // The course pointer is one picture over frames 0 and 1: each
          // frame holds its half, the pointer's axis on their common edge.
          cairo_translate(cr, f == 0 ? w / 2 : -w / 2, 0);
          needle(cr, w, h, h * 0.45, w * 0.8, 1.0, 0.85, 0.1);
          return;
        case 9: {
          // The glide-slope flag beside the card, where the pointer rides:
          // red and white bars, centred on the frame.
          const double fh = std::min(h * 0.2, w * 2.0);
          for (int k = 0; k < 4; k++) {
            if (k % 2) cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
            else cairo_set_source_rgb(cr, 0.85, 0.12, 0.1);
            cairo_rectangle(cr, w * 0.15, h / 2 - fh / 2 + k * fh / 4, w * 0.7, fh / 4);
            cairo_fill(cr);
          }
          return;
        }
        case 2: cairo_set_source_rgb(cr, 1.0, 0.85, 0.1); cairo_rectangle(cr, w * 0.3, h * 0.3, w * 0.4, h * 0.4); cairo_fill(cr); return;
        case 5: cairo_set_source_rgb(cr, 1.0, 0.5, 0.1); cairo_rectangle(cr, 1, 1, w - 2, h * 0.06); cairo_fill(cr); return;
        default: break;
      }
    } else {
      switch (f) {
        case 0: needle(cr, w, h, h * 0.45, w * 0.5, 0.9, 0.3, 0.9); return;
        case 1: cairo_set_source_rgb(cr, 0.9, 0.3, 0.9); cairo_rectangle(cr, w * 0.35, h * 0.3, w * 0.3, h * 0.4); cairo_fill(cr); return;
        case 5: case 6: needle(cr, w, h, h * 0.48, w * 0.25, 0.3, 0.9, 1.0); return;
        case 7: needle(cr, w, h, h * 0.2, w * 0.3, 0.95, 0.95, 0.95, false); return;
        case 8: cairo_set_source_rgb(cr, 0.3, 0.9, 1.0); cairo_rectangle(cr, 1, 1, w - 2, h * 0.05); cairo_fill(cr); return;
        case 9: case 10: {
          // The glide-slope pointer and its flag beside the card, centred on
          // the frame: the handler draws them where they ride.
          if (f == 9) {
            cairo_set_source_rgb(cr, 0.9, 0.3, 0.9);
            cairo_move_to(cr, w * 0.2, h / 2 - w * 0.4), cairo_line_to(cr, w * 0.8, h / 2);
            cairo_line_to(cr, w * 0.2, h / 2 + w * 0.4), cairo_close_path(cr), cairo_fill(cr);
          } else {
            cairo_set_source_rgb(cr, 0.9, 0.7, 0.1);
            cairo_rectangle(cr, w * 0.2, h / 2 - w, w * 0.6, 2 * w), cairo_fill(cr);
          }
          return;
        }
        default: break;
      }
    }
    symbol(cr, w, std::min(h, w * 1.5), f, a);
    return;
  }
  if (a.look == CG_LOOK_ALTIMETER || a.code == 137) {
    // 0 the 100-foot needle, 1 the 1000-foot, 2 the 10,000-foot pointer, 3 the reference mark.
    const double lens[4] = {0.45, 0.3, 0.47, 0.47};
    const double wid[4] = {0.35, 0.6, 0.12, 0.25};
    needle(cr, w, h, h * lens[frame % 4], w * wid[frame % 4], 0.95, 0.95, 0.95, frame == 0);
    return;
  }
  if (frame == 0) needle(cr, w, h, h * 0.44, std::max(3.0, w * 0.35), 0.96, 0.96, 0.96);
  else if (frame == 1) needle(cr, w, h, h * 0.4, std::max(3.0, w * 0.4), 1.0, 0.5, 0.1, false);
  else needle(cr, w, h, h * 0.3, std::max(3.0, w * 0.5), 0.3, 0.9, 1.0, false);
}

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

void draw_layer_frame(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h)
{
  const cg_ins_layer& l = a.layer[li];
  switch (l.kind) {
    case CG_FR_NEEDLE: needle_frame(cr, w, h, f, a); break;
    case CG_FR_CARD:
      if (a.handler == std::string("update_VOR")) {
        compass_card(cr, w, h, std::min(w, h) / 2 * 0.86);
      } else {
        cairo_set_source_rgb(cr, 0.03, 0.03, 0.035);
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 * 0.86, 0, 2 * PI);
        cairo_fill(cr);
        compass_card(cr, w, h, std::min(w, h) / 2 * 0.84);
      }
      break;
    case CG_FR_COVER: {
      if (a.handler == std::string("update_HITS")) {
        monitor_bezel(cr, w, h, a.code == 435);
        break;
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
        break;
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
      break;
    }
    case CG_FR_POSITIONS:
      if (a.look == CG_LOOK_LEVER) {  // gear handle: wheel knob up or down
        const double t = l.frames > 1 ? static_cast<double>(f) / (l.frames - 1) : 0;
        const double y = h * (0.2 + 0.6 * t);
        cairo_set_source_rgb(cr, 0.7, 0.7, 0.72);
        cairo_rectangle(cr, w * 0.42, std::min(y, h / 2), w * 0.16, std::fabs(h / 2 - y));
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_arc(cr, w / 2, y, w * 0.35, 0, 2 * PI), cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_arc(cr, w / 2, y, w * 0.12, 0, 2 * PI), cairo_fill(cr);
      } else if (a.look == CG_LOOK_SWITCH && l.fw == l.fh) {
        rotary(cr, w, h, f, l.frames);
      } else if (a.look == CG_LOOK_RADIO) {
        const radio_frame_role r = radio_frame(a.code, f, l.frames);
        if (r.kind == radio_frame_role::SLIDE) {
          // No wider than 20, so that it keeps off the code window beside it.
          const double sw = std::min(w, 20.0);
          cairo_save(cr);
          cairo_translate(cr, (w - sw) / 2, 0);
          slide_switch(cr, sw, h, r.pos, r.positions);
          cairo_restore(cr);
        } else if (r.kind == radio_frame_role::PUSH) {
          push_cap(cr, w, h, r.cap_w, r.cap_h, r.in, r.legend);
        } else {
          // A mode knob no larger than its click box, 10 either side.
          const double s = std::min({w, h, 28.0});
          cairo_save(cr);
          cairo_translate(cr, (w - s) / 2, (h - s) / 2);
          rotary(cr, s, s, r.pos, r.positions);
          cairo_restore(cr);
        }
      } else {
        toggle(cr, w, h, f, l.frames);
      }
      break;
    case CG_FR_PUSH:
      if (a.handler == std::string("update_audiopanel")) {
        audio_frame(cr, w, h, a.code, f);
      } else if (a.look == CG_LOOK_RADIO) {
        const radio_frame_role r = radio_frame(a.code, f, l.frames);
        push_cap(cr, w, h, r.cap_w, r.cap_h, r.in, r.legend);
      } else {
        push(cr, w, h, f, a.look == CG_LOOK_DIAL ? "" : a.legend);
      }
      break;
    case CG_FR_LAMP:
      // Each frame as its handler draws it: the marker lamps and the
      // approach indexer's cues only ever lit, each in its own colour; the
      // gear light dark, in transit, down; a lamp of one frame lit (drawn
      // only while on); any other lamp dark in frame 0 and lit after.
      if (a.handler == std::string("update_markers")) {
        marker_lamp(cr, w, h, f, true);
        break;
      }
      if (a.code == 437) {
        aoa_cue(cr, w, h, f, true);
        break;
      }
      if (is_gear_light(a.code)) {
        gear_light(cr, w, h, f);
        break;
      }
      if (a.handler == std::string("update_water_quan")) {  // a bar of the quantity column
        if (f == 1) cairo_set_source_rgb(cr, 0.3, 0.7, 1.0);
        else cairo_set_source_rgb(cr, 0.06, 0.12, 0.2);
        ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 1), cairo_fill(cr);
        break;
      }
      if (a.code == 231 || a.code == 474) {  // the selected radio's ring, open over its key
        cairo_set_source_rgb(cr, 0.35, 1.0, 0.45);
        cairo_set_line_width(cr, 2);
        ART_round_rect(cr, 1, 1, w - 2, h - 2, 2.5), cairo_stroke(cr);
        break;
      }
      if (a.code >= 601 && a.code <= 604) {  // the flap light's lamp, its legend on the face
        lamp(cr, w, h, f > 0, "", 0);
        break;
      }
      if (a.code == 234) {  // the HM receiver's kind lights: one kind lit in each frame
        static const char* const kKinds[4] = {"APT", "VOR", "NDB", "FIX"};
        lamp(cr, w, h, true, kKinds[std::clamp(f, 0, 3)], 2);
        break;
      }
      if (a.code == 232 || a.code == 233) {
        CG_gps_lamp(cr, w, h, f == 1);
        break;
      }
      if (a.code == 335) {  // the decision-height lamp, drawn only lit, and the height's marker
        if (f == 0) {
          lamp(cr, w, h, true, "DH", 0);
        } else {
          cairo_set_source_rgb(cr, 1.0, 0.75, 0.1);
          cairo_move_to(cr, w, h / 2), cairo_line_to(cr, w * 0.3, 1), cairo_line_to(cr, w * 0.3, h - 1);
          cairo_close_path(cr), cairo_fill(cr);
        }
        break;
      }
      lamp(cr, w, h, l.frames == 1 || f > 0, a.look == CG_LOOK_LAMP ? a.legend : "", lamp_hue(a));
      break;
    case CG_FR_KNOB:
      if (l.frames > 1) bank_ring(cr, w, h, f, l.frames);
      else knob(cr, w, h);
      break;
    case CG_FR_LEVER: lever_frame(cr, w, h, f, a.code); break;
    case CG_FR_NUMBERS: number_strip(cr, w, h, l.rows, l.zero_in_blank); break;
    case CG_FR_FONT: font_strip(cr, w, h, l.rows); break;
    case CG_FR_DRUM:
      if (a.code == 137 && f == l.frames - 1) speed_strip(cr, w, h);
      else drum(cr, w, h);
      break;
    case CG_FR_TAPE: {
      cg_tape_geom g;
      CG_ins_tape(a.code, f, &g);
      tape_strip(cr, w, h, g);
      break;
    }
    case CG_FR_HORIZON: horizon_card(cr, w, h); break;
    case CG_FR_WINDOW:
      if (a.code == 335 && f == 1) {
        // The decision height's drums show through a rim of their own
        // window's size in the middle of the frame; the rest is clear.
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.11);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, w / 2 - 12, h / 2 - 8.5, 24, 17);
        cairo_rectangle(cr, w / 2 - 10, h / 2 - 6.5, 20, 13);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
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
      break;
    case CG_FR_GROUND:
      // Near black, ringed by a grey line a pixel wide.
      cairo_set_source_rgb(cr, 0.35, 0.36, 0.38);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.04, 0.04, 0.05);
      cairo_rectangle(cr, 1, 1, w - 2, h - 2);
      cairo_fill(cr);
      break;
    case CG_FR_COMPASS: compass_strip(cr, w, h); break;
    case CG_FR_HEADING: break;  // drawn with the glass heading displays
    case CG_FR_WHEEL: {
      // The trim wheel's ridges, shifted a tenth of their pitch per frame.
      cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
      ART_round_rect(cr, w * 0.1, 0, w * 0.8, h, w * 0.3);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.45, 0.45, 0.46);
      const double pitch = h / 12;
      for (int k = -1; k < 13; k++) {
        const double y = (k + f / 10.0) * pitch;
        cairo_rectangle(cr, w * 0.14, y, w * 0.72, pitch * 0.35);
      }
      cairo_fill(cr);
      break;
    }
    case CG_FR_SYMBOLS: symbol(cr, w, h, f, a); break;
    case CG_FR_BAR:
      // The tape's bar, stretched over its length: green, white at the top.
      cairo_set_source_rgb(cr, 0.2, 0.85, 0.3);
      cairo_rectangle(cr, 0, h * 0.1, w, h * 0.9);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
      cairo_rectangle(cr, 0, 0, w, h * 0.1);
      cairo_fill(cr);
      break;
    case CG_FR_OUTLINE:
      cairo_set_source_rgb(cr, 0.8, 0.8, 0.82);
      cairo_set_line_width(cr, 2);
      cairo_rectangle(cr, w * 0.3, 2, w * 0.4, h - 4);
      cairo_stroke(cr);
      break;
    case CG_FR_NONE: break;
  }
}

// A lamp drawn only while lit stands dark on the face, so that it is seen
// when off; its frame covers it when lit.
void paint_dark_lamps(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  for (const dark_lamp& d : dark_lamps(a.code)) {
    const cg_ins_layer& l = a.layer[d.layer - 1];
    cairo_save(cr);
    cairo_translate(cr, w / 2 + d.x - l.fw / 2.0, h / 2 - d.y - l.fh / 2.0);
    if (a.handler == std::string("update_markers")) marker_lamp(cr, l.fw, l.fh, d.frame, false);
    else if (a.code == 437) aoa_cue(cr, l.fw, l.fh, d.frame, false);
    else lamp(cr, l.fw, l.fh, false, a.look == CG_LOOK_LAMP ? a.legend : "", lamp_hue(a));
    cairo_restore(cr);
  }
}

void draw_background(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  switch (a.look) {
    case CG_LOOK_DIAL:
    case CG_LOOK_ADAPTIVE:
    case CG_LOOK_ALTIMETER:
    case CG_LOOK_CARD:
    case CG_LOOK_HORIZON:
      if (a.look == CG_LOOK_HORIZON) case_corners(cr, w, h);  // as its cover shows it
      round_bezel(cr, w, h);
      if (a.look == CG_LOOK_DIAL || a.look == CG_LOOK_ALTIMETER) dial_scale(cr, a, w, h, true);
      if (a.look == CG_LOOK_ADAPTIVE) {
        // The scale is drawn at run time; the face keeps its legend only.
      }
      if (!a.legend.empty()) {
        // The adaptive airspeed dials read their drums below the centre and
        // label the scale's foot there: their legend stands above it.
        const bool over = a.look == CG_LOOK_ADAPTIVE && a.code >= 80 && a.code <= 85;
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        text_fit(cr, w / 2, h * (over ? 0.36 : a.look == CG_LOOK_ADAPTIVE ? 0.72 : 0.66), a.legend, h * 0.075, w * 0.45);
      }
      if (a.look == CG_LOOK_DIAL && (a.code == 77 || a.code == 79)) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, w * 0.36, h * 0.74, w * 0.28, h * 0.1), cairo_fill(cr);
      }
      if (a.look == CG_LOOK_DIAL) paint_dark_lamps(cr, a, w, h);  // the radio altimeter's DH lamp
      if (a.look == CG_LOOK_ALTIMETER) {  // baro window; alt_GA has a millibar one on the left too
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_rectangle(cr, w * (0.5 + CG_BARO_WINDOW_X - 0.08), h * 0.45, w * 0.16, h * 0.1), cairo_fill(cr);
        if (a.code == 94)
          cairo_rectangle(cr, w * (0.5 - CG_BARO_WINDOW_X - 0.08), h * 0.45, w * 0.16, h * 0.1), cairo_fill(cr);
      }
      break;
    case CG_LOOK_TURN:
      if (a.w > a.h) {
        rect_bezel(cr, w, h);
        // The glass tube, pale, bent down in the middle where the ball rests.
        cairo_set_source_rgb(cr, 0.82, 0.84, 0.8);
        cairo_set_line_width(cr, h * 0.42);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, w * 0.12, h * 0.4);
        cairo_curve_to(cr, w * 0.35, h * 0.62, w * 0.65, h * 0.62, w * 0.88, h * 0.4);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, w / 2 - 8, h * 0.2), cairo_line_to(cr, w / 2 - 8, h * 0.8), cairo_stroke(cr);
        cairo_move_to(cr, w / 2 + 8, h * 0.2), cairo_line_to(cr, w / 2 + 8, h * 0.8), cairo_stroke(cr);
        break;
      }
      round_bezel(cr, w, h);
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
      for (int s : {-1, 1}) {
        double x0, y0, x1, y1;
        for (double ang : {90.0, 90.0 + 20.0}) {
          polar(w / 2, h / 2, w * 0.43, s * ang, &x0, &y0), polar(w / 2, h / 2, w * 0.36, s * ang, &x1, &y1);
          cairo_set_line_width(cr, 3), cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
        }
      }
      text_fit(cr, w * 0.18, h * 0.7, "L", h * 0.09, w);
      text_fit(cr, w * 0.82, h * 0.7, "R", h * 0.09, w);
      text_fit(cr, w / 2, h * 0.28, a.legend, h * 0.055, w * 0.5);
      text_fit(cr, w / 2, h * 0.86, "2 MIN", h * 0.05, w * 0.3);
      break;
    case CG_LOOK_COMPASS:
      rect_bezel(cr, w, h);
      cairo_set_source_rgb(cr, 1.0, 0.6, 0.1);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, w / 2, h * 0.2), cairo_line_to(cr, w / 2, h * 0.8), cairo_stroke(cr);
      break;
    case CG_LOOK_TAPE: {
      rect_bezel(cr, w, h);
      if (a.code == 335) break;  // its tape carries the scale, its window the rest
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
      break;
    }
    case CG_LOOK_DIGITAL:
      rect_bezel(cr, w, h);
      cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
      cairo_rectangle(cr, w * 0.12, h * 0.42, w * 0.76, h * 0.42), cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
      text_fit(cr, w / 2, h * 0.24, a.legend, h * 0.2, w * 0.8);
      break;
    case CG_LOOK_SWITCH:
    case CG_LOOK_BUTTON:
    case CG_LOOK_KNOB:
      // A plate with the legend above.
      cairo_set_source_rgb(cr, 0.14, 0.14, 0.15);
      ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 4);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
      if (a.look == CG_LOOK_SWITCH && a.layer[0].fw != a.layer[0].fh) {
        text_fit(cr, w / 2, 7, a.legend, 8, w - 4);
        text_fit(cr, w / 2, h - 6, "OFF", 7, w - 4);
      } else if (a.look == CG_LOOK_SWITCH) {
        text_fit(cr, w / 2, 7, a.legend, 8, w - 4);
        const int k = a.layer[0].frames;
        for (int p = 0; p < k; p++) {
          double x, y;
          polar(w / 2, h / 2 + 3, w * 0.43, -120 + (k > 1 ? 240.0 * p / (k - 1) : 0), &x, &y);
          text_fit(cr, x, y, std::to_string(p), 8, 12);
        }
      } else if (a.handler == std::string("update_ECAM_mode")) {
        // The older panel draws the engine-warning display's page buttons
        // from this face alone: the legend fills its upper part, clear of
        // the lamp bar the panel lights across the lower part.
        text_fit(cr, w / 2, h / 2 - 5, a.legend, 15, w - 10);
      } else if (a.look == CG_LOOK_KNOB) {
        text_fit(cr, w / 2, 6, a.legend, 8, w - 4);
        if (a.handler == std::string("update_otto")) {
          // The autopilot's selector knobs turn where the handler reads them
          // (26 right of the centre beside a read-out) and draw nothing
          // themselves: the face carries the knob.
          const double kx = a.code >= 290 && a.code <= 293 ? 26 : 0;
          cairo_save(cr);
          cairo_translate(cr, w / 2 + kx - 15, h / 2 - 15 + 3);
          knob(cr, 30, 30);
          cairo_restore(cr);
        }
      }
      break;
    case CG_LOOK_LAMP:
      cairo_set_source_rgb(cr, 0.1, 0.1, 0.11);
      ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 4);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
      if (a.handler == std::string("update_markers")) text_fit(cr, w * 0.2, h / 2, a.legend, 9, w * 0.26);
      if (a.code >= 601 && a.code <= 604) text_fit(cr, w / 2 + 16, h / 2, a.legend, 9, w / 2 - 4);
      if (a.handler == std::string("update_water_quan")) text_fit(cr, w / 2, 6, a.legend, 8, w - 4);
      paint_dark_lamps(cr, a, w, h);
      break;
    case CG_LOOK_LEVER:
      // The quadrant slot and its end legends.
      cairo_set_source_rgb(cr, 0.14, 0.14, 0.15);
      ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 6);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
      cairo_rectangle(cr, w / 2 - 3, h * 0.1, 6, h * 0.8), cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      text_fit(cr, w / 2, 6, a.legend, 8, w - 4);
      if (a.code >= 20 && a.code <= 21) {
        text_fit(cr, w * 0.2, h * 0.2, "UP", 8, 20);
        text_fit(cr, w * 0.2, h * 0.8, "DN", 8, 20);
      }
      break;
    case CG_LOOK_RADIO: {
      rect_bezel(cr, w, h, 0.08);
      // A head's read-outs stand high on the face: its legend goes to the
      // lower left corner, clear of them, or on a narrow face whose knobs
      // reach that corner to the upper left, beside the read-outs.
      cg_radio_face rf;
      const bool head = CG_ins_radio_face(a.code, &rf);
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      if (head) text_fit(cr, w * 0.12, h * (w < 240 ? 0.22 : 0.82), a.legend, std::min(h * 0.12, 10.0), w * 0.16);
      else text_fit(cr, w * 0.25, h * 0.16, a.legend, h * 0.12, w * 0.3);
      if (a.code == 474) combined_keys(cr, w, h);  // under the windows, which come last
      if (head) radio_face(cr, rf, w, h);
      if (a.handler == std::string("update_audiopanel")) audio_legends(cr, a.code, w, h);
      break;
    }
    case CG_LOOK_SCREEN:
      if (const double rise = MAP_window_rise(a.code); rise != 0.0) {
        // The bezel round the window where the map stands it, above or
        // below the picture's middle.
        const double r = std::fabs(rise);
        cairo_save(cr);
        cairo_translate(cr, 0, rise > 0 ? 0 : 2 * r);
        rect_bezel(cr, w, h - 2 * r, 0.015);
        cairo_restore(cr);
        break;
      }
      // The round-dial engine-warning display writes its pages' text close
      // to its edges: a thin bezel keeps the text on the screen.
      rect_bezel(cr, w, h, 0.015, a.code == 194 ? 4.0 : 0.0);
      CG_fms_face(cr, a.code, w, h);
      CG_gps_face(cr, a.code, w, h);
      break;
    case CG_LOOK_SQUARE: {
      // The scale on an arc about the needle's pivot, 30 degrees either way.
      rect_bezel(cr, w, h);
      float px, py, reach;
      CG_ins_square_pivot(a, &px, &py, &reach);
      const double cx = w / 2 + px, cy = h / 2 - py;
      const cg_scale& s = a.scale;
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
      const int n = static_cast<int>(std::lround((s.hi - s.lo) / s.minor));
      const int per = std::max(1, static_cast<int>(std::lround(s.major / s.minor)));
      for (int i = 0; i <= n; i++) {
        const bool major = i % per == 0;
        const double ang = CG_scale_angle(s, s.lo + i * s.minor);
        double x0, y0, x1, y1;
        polar(cx, cy, reach * (major ? 0.76 : 0.84), ang, &x0, &y0), polar(cx, cy, reach * 0.97, ang, &x1, &y1);
        cairo_set_line_width(cr, major ? 2 : 1);
        cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
        if (major) {
          double tx, ty;
          polar(cx, cy, reach * 0.6, ang, &tx, &ty);
          const float v = s.lo + i * s.minor;
          // The fuel gauge's ends and middle, the ammeter's ends' signs; the
          // square engine gauges' scales come from the aircraft, so their
          // faces carry ticks alone.
          std::string label = a.code == 347 ? (v == 0 ? "E" : v == 1 ? "F" : "1/2") : std::to_string(static_cast<int>(v));
          if (a.code == 328) label = v < 0 ? "-" : v > 0 ? "+" : "";
          else if (a.code >= 324 && a.code <= 327) label.clear();
          text_fit(cr, tx, ty, label, std::max(7.0, reach * 0.16), reach * 0.4);
        }
      }
      cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
      // Above the arc on a tall face, beside the pivot on a wide one.
      if (h > w) text_fit(cr, w / 2, h * 0.14 + 2, a.legend, std::min(9.0, h * 0.16), w * 0.8);
      else if (a.code >= 324 && a.code <= 328) text_fit(cr, w / 2, h * 0.8, a.legend, 9, w * 0.5);
      else text_fit(cr, w * 0.18, h * 0.8, a.legend, 8, w * 0.26);
      break;
    }
    case CG_LOOK_NONE:
    case CG_LOOK_ELEMENT:
    case CG_LOOK_TAILNUM: break;
  }
}

}  // namespace

art_image_struct CG_ins_background(const cg_ins_art& a)
{
  if (a.w <= 0 || a.h <= 0) return {};
  art_image_struct img = ART_image(a.w, a.h, 4);
  ART_draw_cairo(img, {0, 0, a.w, a.h}, [&](cairo_t* cr, int w, int h) { draw_background(cr, a, w, h); });
  return img;
}

art_image_struct CG_ins_layer_image(const cg_ins_art& a, int layer)
{
  const cg_ins_layer& l = a.layer[layer - 1];
  if (l.kind == CG_FR_NONE || l.frames <= 0) return {};
  if (art_image_struct map; CG_map_layer_image(a, layer, &map)) return map;
  if (art_image_struct hud; CG_hud_layer_image(a, layer, &hud)) return hud;
  if (art_image_struct efis; CG_efis_layer_image(a, layer, &efis)) return efis;
  art_image_struct img = ART_image(l.fw * l.frames, l.fh, 4);
  for (int f = 0; f < l.frames; f++)
    ART_draw_cairo(img, {f * l.fw, 0, (f + 1) * l.fw, l.fh},
                   [&](cairo_t* cr, int w, int h) { draw_layer_frame(cr, a, layer - 1, f, w, h); });
  // The glass HSIs' label cells, each at the texel rectangle its handler cuts.
  if (layer == 2 && a.handler == std::string("update_HSI"))
    for (const HSI_glass_cell& c : HSI_glass_cells(a.code))
      ART_draw_cairo(img,
                     {static_cast<int>(c.s1), static_cast<int>(c.t1), static_cast<int>(c.s2), static_cast<int>(c.t2)},
                     [&](cairo_t* cr, int w, int h) { glass_label_cell(cr, c.code, w, h); });
  // The head-up display's strips and drums in the combiner's single colour.
  if (CG_is_hud(a.code)) CG_hud_tint(&img);
  return img;
}

art_image_struct CG_ins_base(const cg_ins_art& a)
{
  if (art_image_struct bg = CG_ins_background(a); bg.w > 0) return bg;
  int w = 0, h = 0;
  for (const cg_ins_layer& l : a.layer)
    if (l.kind != CG_FR_NONE && l.frames > 0) w = std::max(w, l.fw), h = std::max(h, l.fh);
  // The tail number is blended into the panel and must add nothing there,
  // nor claim any of the board round its lettering: one clear pixel.
  if (a.look == CG_LOOK_TAILNUM) return ART_image(1, 1, 4);
  if (w > 0 && h > 0) {
    // The display elements are never blended: a clear picture at their
    // layers' frame size, showing its extent by a thin rim.
    art_image_struct img = ART_image(std::min(w, 1024), std::min(h, 1024), 4);
    ART_draw_cairo(img, {0, 0, img.w, img.h}, [](cairo_t* cr, int iw, int ih) {
        cairo_set_source_rgba(cr, 0.55, 0.57, 0.6, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, iw - 1, ih - 1);
        cairo_stroke(cr);
      });
    return img;
  }
  // No artwork at all: the handle ends get a small cap, the consoles a plate
  // for the buttons and lamps set on them.
  const bool end_cap = CG_ins_name(a.code).rfind("end_", 0) == 0;
  const int pw = end_cap ? 24 : 256, ph = 64;
  art_image_struct img = ART_image(pw, ph, 4);
  ART_draw_cairo(img, {0, 0, pw, ph}, [](cairo_t* cr, int iw, int ih) { rect_bezel(cr, iw, ih, 0.2); });
  return img;
}

bool CG_legacy_map_window(int code, cg_legacy_map_window* w)
{
  // x1, y1, width, height about the slot's origin, as the older map draws them.
  switch (code) {
  case 185: *w = {-95, -115, 190, 230}; return true;
  case 186: *w = {-95, -120, 190, 230}; return true;
  case 187: *w = {-95, -135, 190, 230}; return true;
  case 371: *w = {-95, -75, 190, 160}; return true;
  case 372: *w = {-95, -80, 190, 160}; return true;
  case 373: *w = {-95, -95, 190, 160}; return true;
  default: return false;
  }
}

art_image_struct CG_legacy_map_face(int code)
{
  // The upper bezel holds the track readout over the window; the picture
  // is centred on the origin, so the bezel on the far side of the window's
  // offset is the deeper one.
  cg_legacy_map_window m{};
  if (!CG_legacy_map_window(code, &m)) return {};
  constexpr int side = CG_LEGACY_MAP_BEZEL, upper = CG_LEGACY_MAP_TOP;
  const int top = m.y1 + m.h, half_h = std::max(top + upper, side - m.y1);
  const int w = m.w + 2 * side, h = 2 * half_h;
  art_image_struct img = ART_image(w, h, 4);
  ART_draw_cairo(img, {0, 0, w, h}, [&](cairo_t* cr, int iw, int ih) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, ih);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.37, 0.39);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.13, 0.13, 0.14);
    cairo_set_source(cr, g);
    ART_round_rect(cr, 0.5, 0.5, iw - 1, ih - 1, side * 1.2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The screen, square-cornered so that nothing the map draws in its
    // window's corners stands on the bezel.
    cairo_set_source_rgb(cr, 0.015, 0.015, 0.02);
    cairo_rectangle(cr, side, half_h - top, m.w, m.h);
    cairo_fill(cr);
  });
  return img;
}

int CG_write_legacy_map_faces(const std::string& aircraft_folder, std::string* err)
{
  for (int c : {185, 186, 187, 371, 372, 373}) {
    std::string rel = ins_path[c];
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + ".png";
    if (!CG_make_parent(path, err) || !ART_write_png(path, CG_legacy_map_face(c), err)) return 0;
  }
  return 1;
}

art_image_struct CG_legacy_hits_face()
{
  // Wide and high enough for both buttons about the slot's origin; the
  // common face's pixels copied to the middle unchanged.
  const art_image_struct common = CG_ins_base(CG_ins_art(191));
  float reach_x = common.w / 2.0f, reach_y = common.h / 2.0f;
  for (const cg_page_button& b : CG_LEGACY_HITS_BUTTONS)
    reach_x = std::max(reach_x, std::fabs(b.x) + b.half), reach_y = std::max(reach_y, std::fabs(b.y) + b.half);
  const int w = 2 * static_cast<int>(std::ceil(reach_x)), h = 2 * static_cast<int>(std::ceil(reach_y));
  art_image_struct img = ART_image(w, h, 4);
  ART_draw_cairo(img, {0, 0, w, h}, [](cairo_t* cr, int iw, int ih) {
    for (const cg_page_button& b : CG_LEGACY_HITS_BUTTONS) {
      // A grey cap a little inside its click box, its legend in white.
      const double x0 = iw / 2.0 + b.x - b.half + 0.5, y0 = ih / 2.0 - b.y - b.half + 0.5, side = 2 * b.half - 1;
      cairo_set_source_rgb(cr, 0.32, 0.33, 0.35);
      ART_round_rect(cr, x0, y0, side, side, 2);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
      text_fit(cr, iw / 2.0 + b.x, ih / 2.0 - b.y, b.legend, 7, side - 2);
    }
  });
  const int ox = (w - common.w) / 2, oy = (h - common.h) / 2;
  for (int t = 0; t < common.h; ++t)
    for (int s = 0; s < common.w; ++s) {
      const uint8_t* src = ART_px(common, s, t);
      uint8_t* dst = ART_px(img, ox + s, oy + t);
      for (int k = 0; k < 4; ++k) dst[k] = common.channels == 4 ? src[k] : k < 3 ? src[k] : 255;
    }
  return img;
}

int CG_write_legacy_hits_face(const std::string& aircraft_folder, std::string* err)
{
  std::string rel = ins_path[191];
  std::replace(rel.begin(), rel.end(), ':', '/');
  const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + ".png";
  return CG_make_parent(path, err) && ART_write_png(path, CG_legacy_hits_face(), err);
}

art_image_struct CG_legacy_airspeed_face(int code)
{
  cg_ins_art a = CG_ins_art(code);
  a.legend.clear();
  return CG_ins_base(a);
}

int CG_write_legacy_airspeed_faces(const std::string& aircraft_folder, std::string* err)
{
  for (int c = CG_LEGACY_ASI_FIRST; c <= CG_LEGACY_ASI_LAST; c++) {
    std::string rel = ins_path[c];
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + ".png";
    if (!CG_make_parent(path, err) || !ART_write_png(path, CG_legacy_airspeed_face(c), err)) return 0;
  }
  return 1;
}

art_image_struct CG_legacy_text_display_font() { return CG_ins_layer_image(CG_ins_art(195), 4); }

int CG_write_legacy_text_display_font(const std::string& aircraft_folder, std::string* err)
{
  std::string rel = ins_path[CG_LEGACY_TEXT_DISPLAY];
  std::replace(rel.begin(), rel.end(), ':', '/');
  const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + "-4.png";
  return CG_make_parent(path, err) && ART_write_png(path, CG_legacy_text_display_font(), err);
}

const cg_audio_key CG_LEGACY_AUDIO_KEYS[8] = {{-17, 6, "COM1"}, {-17, -6, "COM2"}, {10, 6, "NAV1"}, {10, -6, "NAV2"},
                                              {37, 6, "ADF1"},  {37, -6, "ADF2"},  {64, 6, "DME"},   {64, -6, "MKR"}};

bool CG_legacy_radio_size(int code, int* w, int* h)
{
  switch (code) {
  case 211: *w = 176, *h = 48; return true;  // the keys from -30 to 80, their legends above and below
  case 223:
  case 225: *w = 150, *h = 60; return true;  // the COM window from -59, the NAV knob's ring to 66
  case 227: *w = 84, *h = 44; return true;   // the three digit knobs from -26 to 26
  default: return false;
  }
}

art_image_struct CG_legacy_radio_face(int code)
{
  int w = 0, h = 0;
  if (!CG_legacy_radio_size(code, &w, &h)) return {};
  art_image_struct img = ART_image(w, h, 4);
  ART_draw_cairo(img, {0, 0, w, h}, [code](cairo_t* cr, int iw, int ih) {
    rect_bezel(cr, iw, ih, 0.08, 4);
    const double cx = iw / 2.0, cy = ih / 2.0;
    if (code == 211) {
      // The keys dark, each legend above its upper-row key and below its
      // lower-row key, in the white the lit lamps' legends stand out from.
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      text_fit(cr, cx - 58, cy, "AUDIO", 8, 40);
      for (const cg_audio_key& k : CG_LEGACY_AUDIO_KEYS) {
        const double x = cx + k.x, y = cy - k.y;
        cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
        ART_round_rect(cr, x - CG_LEGACY_AUDIO_CAP_W / 2, y - CG_LEGACY_AUDIO_CAP_H / 2, CG_LEGACY_AUDIO_CAP_W,
                       CG_LEGACY_AUDIO_CAP_H, 1.5);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.21);
        ART_round_rect(cr, x - CG_LEGACY_AUDIO_CAP_W / 2 + 1, y - CG_LEGACY_AUDIO_CAP_H / 2 + 1,
                       CG_LEGACY_AUDIO_CAP_W - 2, CG_LEGACY_AUDIO_CAP_H - 2, 1);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        const double ly = k.y > 0 ? y - CG_LEGACY_AUDIO_CAP_H / 2 - 4.5 : y + CG_LEGACY_AUDIO_CAP_H / 2 + 4.5;
        text_fit(cr, x, ly, k.legend, 6.5, CG_LEGACY_AUDIO_CAP_W);
      }
      return;
    }
    if (code == 227) {
      // A small knob on each digit's square, the legend left of the digits.
      for (double kx : {-18.0, 0.0, 18.0}) {
        cairo_set_source_rgb(cr, 0.22, 0.22, 0.23);
        cairo_arc(cr, cx + kx, cy + 10, 7, 0, 2 * PI), cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_rectangle(cr, cx + kx - 0.75, cy + 10 - 6, 1.5, 4), cairo_fill(cr);
      }
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      text_fit(cr, cx - 28, cy - 7, "ADF", 7, 20);
    } else {
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      text_fit(cr, cx + 10, cy + 15, code == 223 ? "NAV COM 1" : "NAV COM 2", 6.5, 56);
    }
    cg_radio_face f;
    CG_legacy_radio_face_of(code, &f);
    radio_face(cr, f, iw, ih);
  });
  return img;
}

int CG_write_legacy_radio_faces(const std::string& aircraft_folder, std::string* err)
{
  for (int c : {211, 223, 225, 227}) {
    std::string rel = ins_path[c];
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + ".png";
    if (!CG_make_parent(path, err) || !ART_write_png(path, CG_legacy_radio_face(c), err)) return 0;
  }
  return 1;
}

int CG_write_instruments(const std::string& bitmaps, std::string* err)
{
  for (int c = 0; c < CG_INS_CODES; c++) {
    const cg_ins_art a = CG_ins_art(c);
    std::string rel = ins_path[c];
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string base = bitmaps + "/" + rel.substr(0, rel.size() - 4);
    const art_image_struct bg = CG_ins_base(a);
    if (bg.w > 0 && (!CG_make_parent(base + ".png", err) || !ART_write_png(base + ".png", bg, err))) return 0;
    for (int l = 1; l <= CG_INS_LAYERS; l++) {
      const art_image_struct img = CG_ins_layer_image(a, l);
      const std::string path = base + "-" + std::to_string(l) + ".png";
      if (img.w <= 0) {
        // A layer the table no longer lists: a file left by an earlier run
        // would still be loaded and drawn.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        continue;
      }
      if (img.w > 1024 || img.h > 1024) {
        *err = "instrument layer too large: " + base + "-" + std::to_string(l) + ".png";
        return 0;
      }
      if (!CG_make_parent(path, err) || !ART_write_png(path, img, err)) return 0;
    }
  }
  return 1;
}
