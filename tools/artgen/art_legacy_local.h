// Shared by the legacy sheets' own files only: the sheets' common cell
// tables and drawing helpers (each file its own inline copy), and the two
// keyed sheets, a file each (art_legacy_nearest.cpp, art_legacy_linear.cpp).
#pragma once
#include <cmath>
#include <cstdint>

#include "artgen.h"

// The nearest-sampled sheet (lit or not): glyph blocks, lamps, switches,
// knobs, the radios', autopilot's and map's cells, covers and panel parts.
art_image_struct ART_legacy_nearest_sheet(int lit, const art_image_struct& atlas);
// The linear-sampled sheet (lit or not): needles, cards, strips, lever
// knobs, the balls and bank scales of the horizons.
art_image_struct ART_legacy_linear_sheet(int lit, const art_image_struct& atlas);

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
inline atlas_rect rect_of(float s0, float t0, float s1, float t1)
{
  return {static_cast<int>(std::floor(s0)), static_cast<int>(std::floor(t0)), static_cast<int>(std::ceil(s1)),
          static_cast<int>(std::ceil(t1))};
}

// A glyph of the interface atlas's monospaced block laid into the 6 x 11
// cell whose lower-left texel is (s, t), in colour c.
inline void glyph(art_image_struct& img, const art_image_struct& atlas, unsigned char ch, int s, int t, rgb c)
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

inline void glyph_row(art_image_struct& img, const art_image_struct& atlas, const char* chars, int n, float s, int t, rgb c)
{
  for (int k = 0; k < n; ++k)
    glyph(img, atlas, static_cast<unsigned char>(chars[k]), static_cast<int>(std::floor(s)) + 6 * (k % 21),
          t + 11 * (k / 21), c);
}

}  // namespace
