// The lamps' artwork: annunciators unlit and lit in their colours, the marker
// lamps, the approach indexer's cues, the gear light's three frames, the
// water quantity's bars, and the lamp faces, which show dark the lamps a
// handler draws only while they are lit.
#include <vector>

#include "cg_ins_paint.h"

namespace {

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
  // The letter dark on the lit lamp, dim on the dark one: the lamp's whole
  // face is what changes, not its letter.
  if (lit) cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
  else cairo_set_source_rgb(cr, c[0] * 0.45, c[1] * 0.45, c[2] * 0.45);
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

}  // namespace

// A lamp drawn only while lit stands dark on the face, so that it is seen
// when off; its frame covers it when lit.
void CG_paint_dark_lamps(cairo_t* cr, const cg_ins_art& a, double w, double h)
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

void CG_paint_lamps(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h)
{
  const cg_ins_layer& l = a.layer[li];
  // Each frame as its handler draws it: the marker lamps and the
  // approach indexer's cues only ever lit, each in its own colour; the
  // gear light dark, in transit, down; a lamp of one frame lit (drawn
  // only while on); any other lamp dark in frame 0 and lit after.
  if (a.handler == std::string("update_markers")) {
    marker_lamp(cr, w, h, f, true);
    return;
  }
  if (a.code == 437) {
    aoa_cue(cr, w, h, f, true);
    return;
  }
  if (is_gear_light(a.code)) {
    gear_light(cr, w, h, f);
    return;
  }
  if (a.handler == std::string("update_water_quan")) {  // a bar of the quantity column
    if (f == 1) cairo_set_source_rgb(cr, 0.3, 0.7, 1.0);
    else cairo_set_source_rgb(cr, 0.06, 0.12, 0.2);
    ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 1), cairo_fill(cr);
    return;
  }
  if (a.code == 231 || a.code == 474) {  // the selected radio's ring, open over its key
    cairo_set_source_rgb(cr, 0.35, 1.0, 0.45);
    cairo_set_line_width(cr, 2);
    ART_round_rect(cr, 1, 1, w - 2, h - 2, 2.5), cairo_stroke(cr);
    return;
  }
  if (a.code >= 601 && a.code <= 604) {  // the flap light's lamp, its legend on the face
    lamp(cr, w, h, f > 0, "", 0);
    return;
  }
  if (a.code == 234) {  // the HM receiver's kind lights: one kind lit in each frame
    static const char* const kKinds[4] = {"APT", "VOR", "NDB", "FIX"};
    lamp(cr, w, h, true, kKinds[std::clamp(f, 0, 3)], 2);
    return;
  }
  if (a.code == 232 || a.code == 233) {
    CG_gps_lamp(cr, w, h, f == 1);
    return;
  }
  if (a.code == 335) {  // the decision-height lamp, drawn only lit, and the height's marker
    if (f == 0) {
      lamp(cr, w, h, true, "DH", 0);
    } else {
      cairo_set_source_rgb(cr, 1.0, 0.75, 0.1);
      cairo_move_to(cr, w, h / 2), cairo_line_to(cr, w * 0.3, 1), cairo_line_to(cr, w * 0.3, h - 1);
      cairo_close_path(cr), cairo_fill(cr);
    }
    return;
  }
  lamp(cr, w, h, l.frames == 1 || f > 0, a.look == CG_LOOK_LAMP ? a.legend : "", lamp_hue(a));
}

void CG_paint_lamp_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.11);
  ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 4);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  if (a.handler == std::string("update_markers")) text_fit(cr, w / 2, 5.5, a.legend, 8, w - 6);
  if (a.code >= 601 && a.code <= 604) text_fit(cr, w / 2 + 16, h / 2, a.legend, 9, w / 2 - 4);
  if (a.handler == std::string("update_water_quan")) text_fit(cr, w / 2, 6, a.legend, 8, w - 4);
  CG_paint_dark_lamps(cr, a, w, h);
}
