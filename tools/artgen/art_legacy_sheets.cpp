// The legacy panel's sheets: glyph blocks, lamps, needles, cards, strips and
// the ball at the texels the legacy panel addresses, the blend sheet of the
// compass window and horizon shadow, and the two roses. Everything is drawn
// onto a clear canvas first; keyed sheets then take the key colour where
// nothing was drawn and lay anti-aliased edges over a dark backing, so no
// edge pixel mixes with the key.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "artgen.h"

namespace {

constexpr int SHEET = 512;
constexpr double PI = 3.14159265358979323846;

struct rgb {
  double r, g, b;
};

// ---------------------------------------------------------------- the table
// The knob strip's positions any selector reaches: the map range's first
// step stands at -1, the parking brake's autobrake at 5 at most. Positions 6
// to 14 lie under the radio magnetic indicator's source indicators and the
// annunciator column.
constexpr int kKnobFirst = -1, kKnobLast = 5;
// The gear lamps' centre rows: in transit and down for the first type, then
// for the second.
constexpr float kGearLampT[4] = {364, 357, 349, 342};
// The audio panel's lamps in their cell order.
const char* const kAudio[8] = {"COM1", "COM2", "NAV1", "NAV2", "ADF1", "ADF2", "DME", "MKR"};
// The autopilot's modes by the column of their buttons: autothrottle, speed,
// heading, approach, navigation, altitude, vertical speed, vertical
// navigation, back course, synthetic and wing leveller.
struct otto_mode {
  float s;
  const char* legend;
};
constexpr otto_mode kOtto[11] = {{112, "A/T"}, {144, "SPD"}, {176, "HDG"}, {208, "APR"},  {240, "NAV"}, {272, "ALT"},
                                 {304, "VS"},  {336, "VNAV"}, {368, "BC"}, {400, "SYN"}, {496, "LVL"}};
// The three kinds of button, bottom and top of the face and of the lamp
// above it (the faces and lamps share texel rows, as the table places them).
struct otto_kind {
  const char *face, *lamp;
  float f0, f1, l0, l1;
};
constexpr otto_kind kOttoKinds[3] = {{"autopilot face GA", "autopilot lamp GA", 171, 189, 188, 196},
                                     {"autopilot face BC", "autopilot lamp BC", 139, 155, 153, 169},
                                     {"autopilot face HM", "autopilot lamp HM", 92, 122, 123, 141}};

// The annunciator legends: types 355 to 366, then 367, 376 and 386.
const char* const kAnnunciators[15] = {"MASTER CAUTION", "AP DISC",  "LOW VAC",  "LOW VOLT",  "FUEL QTY",
                                       "FUEL PRESS",     "OIL PRESS", "OIL TEMP", "INVERTER",  "GEN",
                                       "CHIP",           "ENG FIRE",  "HYD PRESS", "ACCEPT",   "AUTO IGN"};

std::vector<art_legacy_rect> build_rects()
{
  std::vector<art_legacy_rect> v;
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
  return v;
}

struct needle_cell {
  float s1, s2, t1, t2, rat;
};
// The needle kinds' cells and pivots, in kind order.
constexpr needle_cell kNeedles[69] = {
    {88, 99, 0, 98, 0.3333f},    {101, 110, 0, 98, 0.3333f},  {112, 121, 0, 98, 0.3333f},  {123, 132, 0, 98, 0.3333f},
    {134, 145, 0, 98, 0.3333f},  {147, 158, 0, 98, 0.3333f},  {160, 169, 0, 98, 0.3333f},  {171, 180, 0, 98, 0.3333f},
    {182, 191, 0, 98, 0.3333f},  {193, 220, 0, 88, 0.5f},     {193, 204, 90, 133, 0},      {222, 233, 0, 98, 0.3333f},
    {235, 244, 0, 98, 0.3333f},  {246, 255, 0, 98, 0.3333f},  {257, 266, 0, 98, 0.3333f},  {367, 373, 84, 135, 0},
    {268, 283, 0, 98, 0.5f},     {285, 300, 0, 98, 0.5f},     {302, 317, 0, 98, 0.5f},     {438, 451, 146, 161, 0.5f},
    {438, 451, 129, 144, 0.5f},  {453, 466, 146, 161, 0.5f},  {453, 466, 129, 144, 0.5f},  {468, 481, 146, 161, 0.5f},
    {468, 481, 129, 144, 0.5f},  {483, 496, 146, 161, 0.5f},  {484, 497, 129, 144, 0.5f},  {498, 511, 146, 161, 0.5f},
    {499, 512, 129, 144, 0.5f},  {381, 438, 0, 121, 0.5f},    {447, 504, 0, 121, 0.5f},    {440, 445, 0, 121, 0.5f},
    {506, 512, 0, 121, 0.5f},    {410, 420, 169, 241, 0.5f},  {421, 430, 169, 241, 0.5f},  {319, 326, 0, 47, 0.3333f},
    {328, 335, 0, 47, 0.3333f},  {337, 343, 0, 47, 0.3333f},  {175, 183, 187, 196, 0.5f},  {375, 379, 84, 135, 0.3333f},
    {6, 22, 1, 16, 0.5f},        {6, 22, 19, 34, 0.5f},       {6, 22, 37, 52, 0.5f},       {6, 22, 55, 70, 0.5f},
    {402, 421, 129, 161, 0.5f},  {381, 400, 129, 161, 0.5f},  {50, 66, 97, 113, 0.5f},     {66, 78, 97, 113, 0.5f},
    {319, 326, 84, 152, 0},      {423, 436, 128, 144, 0.5f},  {175, 183, 199, 208, 0.5f},  {352, 357, 84, 117, 0.3333f},
    {359, 365, 84, 117, 0.3333f}, {206, 213, 90, 133, 0.3333f}, {213, 220, 90, 133, 0.3333f}, {344, 350, 84, 135, 0},
    {345, 352, 0, 47, 0},        {354, 360, 0, 47, 0},        {362, 369, 0, 47, 0},        {371, 378, 0, 47, 0.3333f},
    {431, 450, 177, 233, 0},     {24, 40, 0, 36, 1},          {40, 56, 0, 36, 0},          {56, 72, 0, 36, 1},
    {72, 88, 0, 36, 0},          {24, 40, 44, 80, 1},         {40, 56, 44, 80, 0},         {56, 72, 44, 80, 1},
    {72, 88, 44, 80, 0},
};

const char kNeedleNames[69][12] = {
    "needle 0",  "needle 1",  "needle 2",  "needle 3",  "needle 4",  "needle 5",  "needle 6",  "needle 7",
    "needle 8",  "needle 9",  "needle 10", "needle 11", "needle 12", "needle 13", "needle 14", "needle 15",
    "needle 16", "needle 17", "needle 18", "needle 19", "needle 20", "needle 21", "needle 22", "needle 23",
    "needle 24", "needle 25", "needle 26", "needle 27", "needle 28", "needle 29", "needle 30", "needle 31",
    "needle 32", "needle 33", "needle 34", "needle 35", "needle 36", "needle 37", "needle 38", "needle 39",
    "needle 40", "needle 41", "needle 42", "needle 43", "needle 44", "needle 45", "needle 46", "needle 47",
    "needle 48", "needle 49", "needle 50", "needle 51", "needle 52", "needle 53", "needle 54", "needle 55",
    "needle 56", "needle 57", "needle 58", "needle 59", "needle 60", "needle 61", "needle 62", "needle 63",
    "needle 64", "needle 65", "needle 66", "needle 67", "needle 68",
};

// ---------------------------------------------------------------- drawing helpers
atlas_rect rect_of(float s0, float t0, float s1, float t1)
{
  return {static_cast<int>(std::floor(s0)), static_cast<int>(std::floor(t0)), static_cast<int>(std::ceil(s1)),
          static_cast<int>(std::ceil(t1))};
}

// A glyph of the interface atlas's monospaced block laid into the 6 x 11
// cell whose lower-left texel is (s, t), in colour c.
void glyph(art_image_struct& img, const art_image_struct& atlas, unsigned char ch, int s, int t, rgb c)
{
  const int cell = atlas_cell_of_char(ch);
  if (cell <= 0) return;
  const atlas_rect r = atlas_glyph_rect(ATLAS_MONO_S, cell);
  for (int y = 0; y < ATLAS_GLYPH_DY; ++y)
    for (int x = 0; x < 6; ++x) {
      const uint8_t* a = ART_px(atlas, r.s0 + x, r.t0 + y);
      if (a[3] == 0 || s + x >= img.w || t + y >= img.h || s + x < 0) continue;
      const uint8_t src[4] = {static_cast<uint8_t>(c.r * a[0]), static_cast<uint8_t>(c.g * a[1]),
                              static_cast<uint8_t>(c.b * a[2]), a[3]};
      ART_blend_px(ART_px(img, s + x, t + y), src);
    }
}

void glyph_row(art_image_struct& img, const art_image_struct& atlas, const char* chars, int n, float s, int t, rgb c)
{
  for (int k = 0; k < n; ++k)
    glyph(img, atlas, static_cast<unsigned char>(chars[k]), static_cast<int>(std::floor(s)) + 6 * (k % 21),
          t + 11 * (k / 21), c);
}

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

art_image_struct nearest_sheet(int lit, const art_image_struct& atlas)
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

art_image_struct linear_sheet(int lit, const art_image_struct& atlas)
{
  art_image_struct img = ART_image(SHEET, SHEET, 4);
  const rgb white = lit ? rgb{1.0, 0.96, 0.85} : rgb{0.95, 0.95, 0.95};
  for (int k = 0; k < 69; ++k) needle(img, kNeedles[k], k, lit);
  glyph_row(img, atlas, "0123456789.", 11, 25.5f, 148, white);
  glyph_row(img, atlas, "0123456789.", 11, 25.5f, 130, white);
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
    case ART_LEG_NEAREST: return keyed(nearest_sheet(lit, atlas));
    case ART_LEG_LINEAR: return keyed(linear_sheet(lit, atlas));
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
