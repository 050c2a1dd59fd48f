// The legacy panel's sheets: glyph blocks, lamps, needles, cards, strips and
// the ball at the texels the legacy panel addresses, the blend sheet of the
// compass window and horizon shadow, and the two roses. Everything is drawn
// onto a clear canvas first; keyed sheets then take the key colour where
// nothing was drawn and lay anti-aliased edges over a dark backing, so no
// edge pixel mixes with the key.
// The two keyed sheets are drawn a file each (art_legacy_local.h); here the
// table of every cell, the blend sheet, the roses and the keying.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "art_legacy_local.h"

namespace {

// The glyph blocks, the marker and stall lamps, the cards and strips, the
// lever knobs and the trim and flap indicators.
void glyph_card_and_lever_rects(std::vector<art_legacy_rect>& v)
{
  auto grid = [&](int sheet, const char* what, float s, float t, int cells) {
    const int rows = (cells + 20) / 21;
    const int cols = std::min(cells, 21);
    v.push_back({sheet, what, s, t, s + 6.0f * cols, t + 11.0f * rows, 1});
  };
  grid(ART_LEG_NEAREST, "charset m", 1, 450, 91);
  grid(ART_LEG_NEAREST, "charset n", 1, 387, 91);
  grid(ART_LEG_NEAREST, "charset o", 1, 324, 91);
  grid(ART_LEG_NEAREST, "charset r", 1, 261, 91);
  grid(ART_LEG_NEAREST, "charset p", 1, 178, 15);
  grid(ART_LEG_NEAREST, "charset q", 1, 158, 15);
  grid(ART_LEG_NEAREST, "charset s", 1, 138, 14);
  for (int k = 0; k < 3; ++k)
    v.push_back({ART_LEG_NEAREST, k == 0 ? "outer marker lamp" : k == 1 ? "middle marker lamp" : "inner marker lamp",
                 390.0f + 18 * k, 208, 408.0f + 18 * k, 220, 1});
  v.push_back({ART_LEG_NEAREST, "stall lamp", 449, 207, 473, 221, 1});
  grid(ART_LEG_LINEAR, "charset t", 25.5f, 148, 11);
  grid(ART_LEG_LINEAR, "charset u", 25.5f, 130, 11);
  v.push_back({ART_LEG_LINEAR, "course card", 1, 258, 119, 376, 1});
  v.push_back({ART_LEG_LINEAR, "compass card", 122, 258, 240, 376, 1});
  v.push_back({ART_LEG_LINEAR, "drum strip", 246, 266, 252, 366, 1});
  v.push_back({ART_LEG_LINEAR, "compass strip", 0, 231, 184, 241, 1});
  v.push_back({ART_LEG_LINEAR, "glass heading tape", 1, 242, 511, 256, 1});
  v.push_back({ART_LEG_LINEAR, "minus cell", 81, 124, 84, 129, 1});
  v.push_back({ART_LEG_LINEAR, "slip ball", 8, 74, 22, 88, 1});
  // Lever knobs (centre, half size), the trim and flap indicators.
  static const char* const kLevers[] = {"throttle knob", "propeller knob", "mixture knob", "carb heat knob",
                                        "cowl flap knob"};
  for (int k = 0; k < 5; ++k)
    v.push_back({ART_LEG_LINEAR, kLevers[k], 187.0f + 32 * k, 202, 219.0f + 32 * k, 234, 1});
  static const char* const kLinear[] = {"throttle lever", "propeller lever", "mixture lever", "carb heat lever",
                                        "collective"};
  for (int k = 0; k < 5; ++k)
    v.push_back({ART_LEG_LINEAR, kLinear[k], 187.0f + 32 * k, 169, 219.0f + 32 * k, 195, 1});
  v.push_back({ART_LEG_LINEAR, "speed brake knob", 347, 202, 379, 234, 1});
  v.push_back({ART_LEG_LINEAR, "displacement lever", 347, 169, 379, 195, 1});
  v.push_back({ART_LEG_LINEAR, "sweep knob", 380, 202, 410, 234, 1});
  v.push_back({ART_LEG_LINEAR, "sweep indicator", 424, 147, 436, 159, 1});
  v.push_back({ART_LEG_LINEAR, "flap handle", 380, 169, 410, 195, 1});
  v.push_back({ART_LEG_LINEAR, "flap indicator", 175, 222, 185, 230, 1});
  v.push_back({ART_LEG_LINEAR, "pitch trim indicator", 175, 216, 185, 224, 1});
  v.push_back({ART_LEG_LINEAR, "roll trim indicator", 175, 209, 185, 217, 1});
}

// The switch strips, gear lamps and handles, trim wheels, course flags, the
// glass display parts, the radios', GPS's, DME's and transponders' cells,
// the angle-of-attack indexer and the annunciators.
void switch_flag_and_radio_rects(std::vector<art_legacy_rect>& v)
{
  // Switch strips: two rows of 30 x 30 cells.
  for (int j = 0; j < 14; ++j) v.push_back({ART_LEG_NEAREST, "switch, upper row", 15.0f + 32 * j - 15, 44, 15.0f + 32 * j + 15, 74, 1});
  for (int j = 0; j < 16; ++j) v.push_back({ART_LEG_NEAREST, "switch, lower row", 15.0f + 32 * j - 15, 0, 15.0f + 32 * j + 15, 30, 1});
  // The gear lamps, in transit and down, of the two columns' types.
  static const char* const kGearLamps[4] = {"gear lamp in transit", "gear lamp down", "second gear lamp in transit",
                                            "second gear lamp down"};
  for (int k = 0; k < 4; ++k) v.push_back({ART_LEG_NEAREST, kGearLamps[k], 160, kGearLampT[k] - 4, 168, kGearLampT[k] + 4, 1});
  v.push_back({ART_LEG_NEAREST, "parking brake lamp", 448, 221, 492, 231, 1});
  v.push_back({ART_LEG_NEAREST, "gear handle", 130, 308, 160, 368, 1});
  v.push_back({ART_LEG_NEAREST, "large gear handle", 130, 369, 168, 513, 1});
  // Trim wheels in their two drawn phases (the face shows the third).
  for (int p = 0; p < 2; ++p) {
    v.push_back({ART_LEG_NEAREST, "pitch trim wheel", 502, 383.0f + 64 * p, 512, 443.0f + 64 * p, 1});
    v.push_back({ART_LEG_NEAREST, "roll trim wheel", 452, 363.0f + 10 * p, 512, 373.0f + 10 * p, 1});
  }
  // The course indicators' flags.
  v.push_back({ART_LEG_NEAREST, "FROM flag", 63, 118, 75, 128, 1});
  v.push_back({ART_LEG_NEAREST, "TO flag", 63, 109, 75, 119, 1});
  v.push_back({ART_LEG_NEAREST, "first OFF flag", 77, 115, 85, 135, 1});
  v.push_back({ART_LEG_NEAREST, "second OFF flag", 86, 115, 94, 135, 1});
  v.push_back({ART_LEG_NEAREST, "glideslope flag", 77, 107, 93, 115, 1});
  static constexpr float kRmi[6][2] = {{401, 323}, {433, 323}, {487, 433}, {487, 400}, {487, 495}, {487, 465}};
  for (const auto& a : kRmi) v.push_back({ART_LEG_NEAREST, "RMI ADF indicator", a[0] - 15, a[1] - 15, a[0] + 15, a[1] + 15, 1});
  // The glass display parts.
  v.push_back({ART_LEG_NEAREST, "localizer scale", 420, 351, 508, 363, 1});
  v.push_back({ART_LEG_NEAREST, "glideslope scale", 496, 263, 508, 351, 1});
  v.push_back({ART_LEG_NEAREST, "ADF1 label", 1, 106, 29, 118, 1});
  v.push_back({ART_LEG_NEAREST, "VOR1 label", 34, 106, 62, 118, 1});
  v.push_back({ART_LEG_NEAREST, "ADF2 label", 1, 95, 29, 107, 1});
  v.push_back({ART_LEG_NEAREST, "VOR2 label", 34, 95, 62, 107, 1});
  v.push_back({ART_LEG_NEAREST, "gear up box", 0, 119, 24, 129, 1});
  v.push_back({ART_LEG_NEAREST, "gear down box", 27, 119, 51, 129, 1});
  // The combined radio head's mode buttons and lamps, the GPS kind buttons.
  for (int m = 0; m < 6; ++m) {
    v.push_back({ART_LEG_NEAREST, "radio mode button", 130.0f + 32 * m, 257, 160.0f + 32 * m, 273, 1});
    v.push_back({ART_LEG_NEAREST, "radio mode lamp", 130.0f + 32 * m, 271, 160.0f + 32 * m, 277, 1});
  }
  for (int k = 0; k < 4; ++k) {
    v.push_back({ART_LEG_NEAREST, "GPS kind button", 129.0f + 32 * k, 284, 159.0f + 32 * k, 300, 1});
    v.push_back({ART_LEG_NEAREST, "GPS kind button", 258.0f + 32 * k, 284, 288.0f + 32 * k, 300, 1});
    v.push_back({ART_LEG_NEAREST, "GPS kind lamp", 354, 275.0f - 8 * k, 384, 283.0f - 8 * k, 1});
  }
  // The DME's mode lamp and its units in two columns.
  v.push_back({ART_LEG_NEAREST, "DME mode lamp", 426, 225, 446, 241, 1});
  for (int u = 1; u <= 4; ++u)
    for (const float s : {9.0f, 29.0f}) v.push_back({ART_LEG_NEAREST, "DME unit", s - 8, 250.0f - 8 * u - 4, s + 8, 250.0f - 8 * u + 4, 1});
  // The transponders' mode knobs at their five positions and the reply light.
  for (int p = 0; p < 5; ++p) {
    v.push_back({ART_LEG_NEAREST, "transponder knob", 249.0f + 16 * p, 330, 265.0f + 16 * p, 346, 1});
    v.push_back({ART_LEG_NEAREST, "second transponder knob", 297.0f + 19 * p, 74, 315.0f + 19 * p, 92, 1});
    v.push_back({ART_LEG_NEAREST, "third transponder knob", 168.0f + 16 * p, 330, 184.0f + 16 * p, 346, 1});
    v.push_back({ART_LEG_NEAREST, "small transponder knob", 329.0f + 10 * p, 330, 339.0f + 10 * p, 340, 1});
  }
  v.push_back({ART_LEG_NEAREST, "transponder reply light", 160, 325, 168, 333, 1});
  // The angle-of-attack indexer.
  v.push_back({ART_LEG_NEAREST, "slow chevron", 99, 240, 125, 254, 1});
  v.push_back({ART_LEG_NEAREST, "on-speed ring", 99, 219, 125, 239, 1});
  v.push_back({ART_LEG_NEAREST, "fast chevron", 99, 204, 125, 218, 1});
  // The annunciator lamps: types 355 to 366 in a column, the hydraulic,
  // accept and auto-ignition lamps beside it; 40 x 10 each.
  for (int k = 0; k < 12; ++k)
    v.push_back({ART_LEG_NEAREST, kAnnunciators[k], 449, 341.0f - 10 * k, 489, 351.0f - 10 * k, 1});
  for (int k = 0; k < 3; ++k) v.push_back({ART_LEG_NEAREST, kAnnunciators[12 + k], 379, 350.0f + 10 * k, 419, 360.0f + 10 * k, 1});
}

// The audio panel's lamps, the starter key, the knob strip, the autopilot's
// and map's cells, the scales' ticks, the horizons and the blend sheet.
void panel_and_horizon_rects(std::vector<art_legacy_rect>& v)
{
  // The audio panel's lamps, two rows of eight: the two-row panel's above
  // the one-row panel's.
  for (int k = 0; k < 8; ++k) {
    v.push_back({ART_LEG_NEAREST, kAudio[k], 130.0f + 32 * k, 230, 160.0f + 32 * k, 246, 1});
    v.push_back({ART_LEG_NEAREST, kAudio[k], 130.0f + 32 * k, 209, 160.0f + 32 * k, 225, 1});
  }
  // The starter key in its five positions: off, right, left, both, start.
  for (int k = 0; k < 5; ++k)
    v.push_back({ART_LEG_NEAREST, "starter key position", 15.0f * k, 197, 15.0f * k + 16, 213, 1});
  // The knob strip.
  for (int k = kKnobFirst; k <= kKnobLast; ++k)
    v.push_back({ART_LEG_NEAREST, "knob position", 189.0f + 21 * k, 307, 211.0f + 21 * k, 329, 1});
  // The autopilot's engage buttons (face, lamp) of the three kinds and its
  // annunciators, a column for each mode.
  for (const otto_mode& m : kOtto) {
    for (const otto_kind& k : kOttoKinds) {
      v.push_back({ART_LEG_NEAREST, k.face, m.s - 15, k.f0, m.s + 15, k.f1, 1});
      v.push_back({ART_LEG_NEAREST, k.lamp, m.s - 15, k.l0, m.s + 15, k.l1, 1});
    }
    v.push_back({ART_LEG_NEAREST, "autopilot annunciator", m.s - 15, 197, m.s + 15, 205, 1});
  }
  // The moving map's option button face, its symbols and its track read-out.
  v.push_back({ART_LEG_NEAREST, "map option face", 385, 222, 415, 242, 1});
  v.push_back({ART_LEG_NEAREST, "map VOR symbol", 41, 215, 55, 229, 1});
  v.push_back({ART_LEG_NEAREST, "map NDB symbol", 56, 231, 70, 245, 1});
  v.push_back({ART_LEG_NEAREST, "map fix symbol", 41, 231, 55, 245, 1});
  v.push_back({ART_LEG_NEAREST, "map airport symbol", 56, 215, 70, 229, 1});
  v.push_back({ART_LEG_NEAREST, "track read-out box", 390, 257, 448, 277, 1});
  // The engine-warning display's page buttons share one lamp, a lit bar
  // under the button's own legend.
  v.push_back({ART_LEG_NEAREST, "page button lamp", 322, 255, 352, 277, 1});
  v.push_back({ART_LEG_LINEAR, "map ship symbol", 7, 91, 21, 105, 1});
  // The dials' scale ticks (a major and a minor tick texel strip, each
  // stretched over a tick's quad), the airspeed dials' face piece, and the
  // texel the engine tapes' bars are filled with.
  v.push_back({ART_LEG_LINEAR, "major tick", 330, 98, 333, 108, 1});
  v.push_back({ART_LEG_LINEAR, "minor tick", 338, 98, 341, 108, 1});
  v.push_back({ART_LEG_LINEAR, "airspeed face piece", 26, 114, 46, 122, 1});
  v.push_back({ART_LEG_NEAREST, "tape bar texel", 84, 102, 87, 105, 1});
  // The classic attitude indicator: its ball (sky over ground, drawn on up
  // and down as far as the neighbouring cells allow, for the pitch), its
  // bank scale, and on the nearest sheet the cover with its window.
  v.push_back({ART_LEG_LINEAR, "classic horizon ball", 256, 320, 384, 448, 1});
  v.push_back({ART_LEG_LINEAR, "classic bank scale", 0, 384, 128, 512, 1});
  v.push_back({ART_LEG_NEAREST, "classic horizon cover", 170, 349, 338, 511, 1});
  // The glass horizon: its ball and bank scale on the linear sheet, its
  // cover on the nearest sheet (whose cell runs one texel past the sheet's
  // top), and the miniature aircraft and single-cue bar drawn over it.
  v.push_back({ART_LEG_LINEAR, "glass horizon ball", 384, 320, 512, 448, 1});
  v.push_back({ART_LEG_LINEAR, "glass bank scale", 128, 384, 256, 512, 1});
  v.push_back({ART_LEG_NEAREST, "glass horizon cover", 342, 385, 470, 512, 1});
  v.push_back({ART_LEG_LINEAR, "glass aircraft symbol", 0, 169, 77, 185, 1});
  v.push_back({ART_LEG_LINEAR, "glass single-cue symbol", 80, 169, 156, 180, 1});
  v.push_back({ART_LEG_LINEAR, "glass single-cue bar", 80, 181, 156, 191, 1});
  v.push_back({ART_LEG_BLEND, "compass window frame", 44, 0, 84, 10, 1});
  v.push_back({ART_LEG_BLEND, "horizon shadow", 0, 10, 128, 128, 1});
}

// Every cell of the sheets, in the order the checks report them.
std::vector<art_legacy_rect> build_rects()
{
  std::vector<art_legacy_rect> v;
  glyph_card_and_lever_rects(v);
  switch_flag_and_radio_rects(v);
  panel_and_horizon_rects(v);
  return v;
}

// Keyed sheets: nothing drawn takes the key; partly covered pixels lie over
// a dark backing, so no pixel of a shape is mixed with the key colour.
art_image_struct keyed(const art_image_struct& canvas)
{
  art_image_struct out = ART_image(canvas.w, canvas.h, 3);
  for (int t = 0; t < canvas.h; ++t)
    for (int s = 0; s < canvas.w; ++s) {
      const uint8_t* p = ART_px(canvas, s, t);
      uint8_t* q = ART_px(out, s, t);
      if (p[3] == 0) {
        q[0] = 255, q[1] = 0, q[2] = 255;
        continue;
      }
      constexpr int back = 16;
      for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((p[c] * p[3] + back * (255 - p[3]) + 127) / 255);
      if (q[0] == 255 && q[1] == 0 && q[2] == 255) q[1] = 1;
    }
  return out;
}

art_image_struct blend_sheet()
{
  // Black, its opacity carried as brightness.
  art_image_struct img = ART_image(128, 128, 3);
  for (int t = 0; t < 128; ++t)
    for (int s = 0; s < 128; ++s) {
      uint8_t* q = ART_px(img, s, t);
      double v = 0.0;
      if (t < 10 && s >= 44 && s < 84) {
        // The compass window: clear in the middle, shaded towards its ends,
        // a lubber line at the centre.
        const double x = std::fabs(s + 0.5 - 64.0) / 20.0;
        v = x < 0.55 ? 0.0 : std::min(1.0, (x - 0.55) / 0.45);
        if (s == 63 || s == 64) v = 1.0;
      } else if (t >= 10) {
        const double dx = (s + 0.5 - 64.0) / 64.0, dy = (t + 0.5 - 69.0) / 59.0;
        const double r = std::sqrt(dx * dx + dy * dy);
        v = std::clamp((r - 0.55) / 0.45, 0.0, 1.0);
      }
      q[0] = q[1] = q[2] = static_cast<uint8_t>(std::lround(v * 255.0));
    }
  return img;
}

art_image_struct rose(int hsi, const uint8_t face[3])
{
  const int w = hsi ? 180 : 390;
  art_image_struct img = ART_image(w, w, 4);
  ART_draw_cairo(img, {0, 0, w, w}, [&](cairo_t* cr, int, int) {
    const double c = w / 2.0, R = c - 1.0;
    (void)face;
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
    for (int deg = 0; deg < 360; deg += 5) {
      const double a = deg * PI / 180.0, r0 = deg % 30 == 0 ? R * 0.9 : deg % 10 == 0 ? R * 0.93 : R * 0.96;
      cairo_set_line_width(cr, deg % 30 == 0 ? 2.0 : 1.2);
      cairo_move_to(cr, c + r0 * std::sin(a), c - r0 * std::cos(a));
      cairo_line_to(cr, c + R * std::sin(a), c - R * std::cos(a));
      cairo_stroke(cr);
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, hsi ? 10 : 14);
    static const char* kLabels[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int k = 0; k < 12; ++k) {
      cairo_save(cr);
      cairo_translate(cr, c, c);
      cairo_rotate(cr, k * 30 * PI / 180.0);
      cairo_text_extents_t e;
      cairo_text_extents(cr, kLabels[k], &e);
      cairo_move_to(cr, -e.x_advance / 2.0, -R * 0.88 + e.height);
      cairo_show_text(cr, kLabels[k]);
      cairo_restore(cr);
    }
  });
  return keyed(img);
}

}  // namespace

const std::vector<art_legacy_rect>& ART_legacy_rects()
{
  static const std::vector<art_legacy_rect> rects = [] {
    std::vector<art_legacy_rect> v = build_rects();
    for (int k = 0; k < 69; ++k) {
      const needle_cell& n = kNeedles[k];
      v.push_back({ART_LEG_LINEAR, kNeedleNames[k], n.s1, n.t1, n.s2, n.t2, 1});
    }
    return v;
  }();
  return rects;
}

std::vector<std::string> ART_legacy_overlaps()
{
  std::vector<std::string> out;
  const auto& r = ART_legacy_rects();
  for (size_t a = 0; a < r.size(); ++a)
    for (size_t b = a + 1; b < r.size(); ++b) {
      if (r[a].sheet != r[b].sheet) continue;
      const float ws = std::min(r[a].s1, r[b].s1) - std::max(r[a].s0, r[b].s0);
      const float wt = std::min(r[a].t1, r[b].t1) - std::max(r[a].t0, r[b].t0);
      if (ws >= 1.0f && wt >= 1.0f) out.push_back(std::string(r[a].what) + " / " + r[b].what);
    }
  return out;
}

art_image_struct ART_legacy_sheet(int sheet, int lit, const art_image_struct& atlas, const uint8_t face[3])
{
  switch (sheet) {
    case ART_LEG_NEAREST: return keyed(ART_legacy_nearest_sheet(lit, atlas));
    case ART_LEG_LINEAR: return keyed(ART_legacy_linear_sheet(lit, atlas));
    case ART_LEG_BLEND: return blend_sheet();
    case ART_LEG_ROSE: return rose(0, face);
    default: return rose(1, face);
  }
}

int ART_write_legacy_sheets(const std::string& stem, const art_image_struct& atlas, const uint8_t face[3],
                            std::string* err)
{
  struct file {
    const char* ending;
    int sheet, lit;
  };
  static const file kFiles[] = {{"_test_nearest.bmp", ART_LEG_NEAREST, 0}, {"_test_nearest_LIT.bmp", ART_LEG_NEAREST, 1},
                                {"_test_linear.bmp", ART_LEG_LINEAR, 0},   {"_test_linear_LIT.bmp", ART_LEG_LINEAR, 1},
                                {"_blend_linear.bmp", ART_LEG_BLEND, 0},   {"_compass_rose.bmp", ART_LEG_ROSE, 0},
                                {"_HSI_rose.bmp", ART_LEG_HSI_ROSE, 0}};
  for (const file& f : kFiles)
    if (!ART_write_bmp(stem + f.ending, ART_legacy_sheet(f.sheet, f.lit, atlas, face), err)) return 0;
  return 1;
}
