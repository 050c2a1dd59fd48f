// The instrument table: per type code its handler, look, background size,
// scale, and the frames of each layer, as the handlers cut and draw them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "GAUGE_geometry.h"
#include "HL_TYPES.h"
#include "HSI_geometry.h"
#include "cg_instruments.h"
#include "cg_efis_art.h"
#include "cg_hud_art.h"
#include "cg_map_art.h"

namespace {

cg_ins_layer lay(cg_frames_kind k, int frames, int fw, int fh, int rows = 1)
{
  cg_ins_layer l;
  l.kind = k, l.frames = frames, l.fw = fw, l.fh = fh, l.rows = rows;
  return l;
}
// Number strip of `rows` rows of 16 cells of cell_w by cell_h pixels.
cg_ins_layer numbers(int rows, int cell_h = CG_NUM_CELL_H, int cell_w = CG_NUM_CELL_W)
{
  cg_ins_layer l = lay(CG_FR_NUMBERS, 1, CG_NUM_COLUMNS * cell_w, cell_h * rows, rows);
  l.cell_h = cell_h;
  return l;
}
// The rims over a drum counter's windows: as wide as its drums and one drum
// cell high (the counter shows the rim's height of its drums), a frame for
// each counter the instrument draws.
cg_ins_layer drum_rim(int counters, int drums = 4, int drum_w = CG_DRUM_W)
{
  return lay(CG_FR_WINDOW, counters, drums * drum_w + 8, CG_DRUM_H / CG_DRUM_CELLS + 2);
}
// A counter of `drums` drums that has no scroll file: the drums share layer
// 1's width, one 14-cell run each, and show through a rim of layer 3. On a
// dial's face they are half as wide, so that the counter stands between the
// ends of the scale; a cell's digit is no smaller for it (its height sets
// its size).
void plain_drums(cg_ins_art* a, int drums, int drum_w = CG_DRUM_W)
{
  a->layer[0] = lay(CG_FR_DRUM, drums, drum_w, CG_DRUM_H);
  a->layer[2] = drum_rim(1, drums, drum_w);
}

bool in(int c, int lo, int hi) { return c >= lo && c <= hi; }
bool any(int c, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), c) != l.end(); }

cg_scale linear(float lo, float hi, float a0, float a1, float major, float minor, float div = 1)
{
  cg_scale s;
  s.lo = lo, s.hi = hi, s.a0 = a0, s.a1 = a1, s.major = major, s.minor = minor, s.label_div = div;
  return s;
}

// Airspeed law rows: speeds V0..V3, exponents and gains of the three
// segments, start angle.
struct asi_row {
  float v[4], e[3], k[3], a0;
};
const asi_row kAsiRows[4] = {
    {{0, 40, 120, 200}, {1.2f, 1.0f, 0.85f}, {0.75f, 2.2f, 1.425f}, 0},
    {{0, 60, 140, 300}, {2.0f, 0.95f, 0.95f}, {0.7f, 1.625f, 1.025f}, 0},
    {{0, 60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, 0},
    {{0, 60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -8},
};
// Vertical-speed rows: break value and angle, full-scale value and angle, power.
struct vvi_row {
  float max1, ang1, max2, ang2, pow2;
};
const vvi_row kVviRows[4] = {{0, 0, 2000, 160, 1}, {0, 0, 5000, 160, 1}, {1000, 70, 3000, 150, 1},
                             {1000, 60, 6000, 170, 0.65f}};

cg_scale asi(int row)
{
  cg_scale s;
  s.law = CG_LAW_ASI, s.row = row, s.lo = 0, s.hi = kAsiRows[row].v[3];
  s.major = row < 2 ? 20 : 50, s.minor = row < 2 ? 5 : 10;
  s.green_lo = kAsiRows[row].v[1] * 1.1f, s.green_hi = kAsiRows[row].v[3] * 0.7f, s.red = kAsiRows[row].v[3] * 0.85f;
  return s;
}
cg_scale vvi(int row)
{
  cg_scale s;
  s.law = CG_LAW_VVI, s.row = row, s.lo = -kVviRows[row].max2, s.hi = kVviRows[row].max2;
  s.major = kVviRows[row].max2 > 3000 ? 1000 : 500, s.minor = kVviRows[row].max2 > 3000 ? 500 : 100;
  s.label_div = 100;
  return s;
}

std::string upper_words(std::string n)
{
  // The lamp and switch legends: the code's name without its kind prefix
  // and style mark, in capitals.
  for (const char* p : {"but_", "ann_", "ott_ann_", "ott_", "rhe_", "han_", "roc_"})
    if (n.rfind(p, 0) == 0) n = n.substr(std::strlen(p));
  for (const char* sfx : {"_GA", "_BC", "_HM"})
    if (n.size() > 3 && n.compare(n.size() - 3, 3, sfx) == 0) n.resize(n.size() - 3);
  for (char& ch : n) ch = ch == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return n;
}

// Engine gauge legends by the code's name.
std::string engine_legend(const std::string& n)
{
  static const std::pair<const char*, const char*> kWords[] = {
      {"RPM_prop", "PROP RPM"}, {"RPM_PROP", "PROP RPM"}, {"RPM_engine", "ENG RPM"}, {"n1", "N1 %"},
      {"N1", "N1 %"},           {"n2", "N2 %"},           {"N2", "N2 %"},           {"mpr", "MAN PRESS"},
      {"MPR", "MAN PRESS"},     {"MP", "MAN PRESS"},      {"mp", "MAN PRESS"},      {"epr", "EPR"},
      {"EPR", "EPR"},           {"trq", "TORQUE"},        {"TRQ", "TORQUE"},        {"ff", "FUEL FLOW"},
      {"FF", "FUEL FLOW"},      {"itt", "ITT"},           {"ITT", "ITT"},           {"egt", "EGT"},
      {"EGT", "EGT"},           {"CHT_EGT", "CHT EGT"},   {"CHT", "CHT"},           {"cht", "CHT"},
      {"oilT_oilP", "OIL T P"}, {"oilP", "OIL PRESS"},    {"oilT", "OIL TEMP"},     {"helo", "ROTOR ENG"},
      {"gyro", "ROTOR"}};
  for (const auto& w : kWords)
    if (n.size() >= std::strlen(w.first) && n.compare(n.size() - std::strlen(w.first), std::string::npos, w.first) == 0)
      return w.second;
  return upper_words(n);
}

// Positions of the rotary and toggle switches of the dashboard handler.
int switch_positions(int c)
{
  switch (c) {
    case 5: return 6;
    case 6: case 25: case 27: case 37: case 403: case 369: case 370: case 393: case 423: case 424: case 425:
    case 426: case 427: case 428: return 3;
    case 28: return 7;
    case 398: case 438: case 439: case 394: case 395: case 429: case 430: case 431: case 432: return 4;
    case 396: case 433: case 488: return 5;
    case 11: case 12: case 14: return 3;
    case 34: case 35: return 5;
    case 21: return 3;
    case 22: case 23: case 487: return 3;
    default: return 2;
  }
}

bool is_push(int c)
{
  return any(c, {17, 18, 36, 377, 379, 413, 414, 417, 455, 492, 493, 473, 476, 11, 14, 368, 376});
}

}  // namespace

std::string CG_ins_name(int code)
{
  const std::string& p = ins_path[code];
  const size_t cut = p.rfind(':');
  return p.substr(cut + 1, p.size() - cut - 5);
}

float CG_scale_angle(const cg_scale& s, float v)
{
  if (s.law == CG_LAW_ASI) {
    const asi_row& r = kAsiRows[s.row];
    float a = r.a0;
    for (int i = 1; i <= 3; i++) {
      if (v < r.v[i - 1]) break;
      float f = (v - r.v[i - 1]) / (r.v[i] - r.v[i - 1]);
      if (i < 3) f = std::clamp(f, 0.0f, 1.0f);
      if (f > 0) a += (r.v[i] - r.v[i - 1]) * r.k[i - 1] * std::pow(f, r.e[i - 1]);
    }
    return std::clamp(a, 0.0f, 360.0f);
  }
  if (s.law == CG_LAW_VVI) {
    const vvi_row& r = kVviRows[s.row];
    const float a = std::fabs(v);
    float ang;
    if (a < r.max1) ang = a / r.max1 * r.ang1;
    else {
      const float t = (a - r.max1) / (r.max2 - r.max1);
      ang = r.ang1 + (r.ang2 - r.ang1) * (t > 0 ? std::pow(t, r.pow2) : 0.0f);
    }
    ang = std::clamp(v < 0 ? -ang : ang, -r.ang2, r.ang2);
    return ang - 90.0f;  // the needle's zero lies at nine o'clock
  }
  if (s.hi == s.lo) return (s.a0 + s.a1) * 0.5f;
  return s.a0 + (v - s.lo) / (s.hi - s.lo) * (s.a1 - s.a0);
}

namespace {

cg_ins_art art_of(int c)
{
  cg_ins_art a;
  a.code = c;
  a.handler = cg_ins_handler[c];
  const std::string h = a.handler, n = CG_ins_name(c);
  a.legend = upper_words(n);
  auto dial = [&](int d) { a.w = a.h = d; };
  auto needles = [&](int k, int d) { a.layer[1] = lay(CG_FR_NEEDLE, k, d / 8 < 12 ? 12 : d / 8, d); };
  auto cover = [&](int d) { a.layer[2] = lay(CG_FR_COVER, 1, d, d); };

  if (h == "-") {
    // Nothing drawn: the blank display bezels keep a bezel background, the
    // head-up display's symbols have artwork of their own.
    if (in(c, 157, 165)) {
      a.look = CG_LOOK_SCREEN;
      const int k = (c - 157) / 3;
      a.w = 200 + 60 * k, a.h = 160 + 60 * k;
      a.legend.clear();
    } else if (in(c, 553, 572)) {
      a.look = CG_LOOK_ELEMENT;
      a.layer[0] = lay(CG_FR_SYMBOLS, 4, 32, 32);
      a.layer[3] = numbers(5);
    }
    return a;
  }
  if (h == "TEXT_plot_string") {
    a.look = CG_LOOK_TAILNUM;
    a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * 9, 14);
    return a;
  }
  if (h == "update_dashbool" || h == "update_rocket" || (h == "update_cabin_press" && any(c, {416, 417}))) {
    const int k = h == "update_rocket" ? 2 : switch_positions(c);
    if (is_push(c) || h == "update_rocket") {
      a.look = CG_LOOK_BUTTON;
      a.w = 56, a.h = 56;
      a.layer[0] = lay(CG_FR_PUSH, std::max(k, 2), 40, 40);
    } else if (k > 2 && !in(c, 20, 23) && c != 487 && !in(c, 11, 14)) {
      a.look = CG_LOOK_SWITCH;  // rotary selector
      a.w = 84, a.h = 84;
      a.layer[0] = lay(CG_FR_POSITIONS, k, 64, 64);
    } else if (in(c, 20, 21) || c == 486) {
      a.look = CG_LOOK_LEVER;  // gear handle
      a.w = 70, a.h = c == 21 ? 160 : 110;
      a.layer[0] = lay(CG_FR_POSITIONS, k, 50, c == 21 ? 150 : 90);
    } else if (any(c, {22, 23, 487, 530, 531, 457})) {
      a.look = CG_LOOK_LAMP;
      a.w = 80, a.h = 60;
      a.layer[0] = lay(CG_FR_LAMP, k, 70, 50);
    } else {
      a.look = CG_LOOK_SWITCH;  // toggle
      a.w = 52, a.h = 76;
      a.layer[0] = lay(CG_FR_POSITIONS, k, 36, 56);
    }
    return a;
  }
  if (h == "update_annunciator" || (h == "update_stall") || (h == "update_flaps" && in(c, 601, 604))) {
    a.look = c == 368 ? CG_LOOK_BUTTON : CG_LOOK_LAMP;
    a.w = 90, a.h = 44;
    a.layer[0] = lay(c == 368 ? CG_FR_PUSH : CG_FR_LAMP, c == 339 ? 1 : 2, 80, 36);
    if (c == 339) a.layer[0].kind = CG_FR_LAMP;
    // The flap lights light a lamp 29 left of the centre: a square lamp
    // there, the legend on the face beside it.
    if (in(c, 601, 604)) a.layer[0] = lay(CG_FR_LAMP, 2, 28, 28), a.legend = "FLAPS " + upper_words(n.substr(11));
    return a;
  }
  if (h == "update_water_quan") {
    // A column of ten lamps, 6 apart from 26 below the centre, each dark
    // or lit, under a cover the handler draws over them.
    a.look = CG_LOOK_LAMP;
    a.w = 40, a.h = 80;
    a.legend = "WATER";
    a.layer[0] = lay(CG_FR_LAMP, 2, 16, 5);
    a.layer[2] = lay(CG_FR_COVER, 1, 40, 80);
    return a;
  }
  if (h == "update_rhe") {
    a.look = CG_LOOK_KNOB;
    a.w = 60, a.h = 64;
    a.layer[0] = lay(CG_FR_KNOB, 1, 36, 36);
    return a;
  }
  if (h == "update_econs") {
    a.look = CG_LOOK_LEVER;
    int frames = 2;
    if (c == 48) frames = 6;
    else if (any(c, {47, 49, 51, 53})) frames = 1;
    else if (any(c, {58, 59, 458})) frames = 3;
    a.w = 60, a.h = 200;
    a.layer[0] = lay(CG_FR_LEVER, frames, 40, 40);
    // The thrust vector's handle writes its limits beside the slot.
    if (c == 59) a.layer[3] = numbers(3);
    return a;
  }
  if (h == "update_flaps") {
    if (in(c, 62, 64)) {
      a.look = CG_LOOK_LEVER;
      a.w = 70, a.h = 200;
      a.layer[0] = lay(CG_FR_LEVER, 2, 44, 30);
    } else {
      a.look = c == 65 ? CG_LOOK_TAPE : CG_LOOK_DIAL;  // flap indicator
      a.w = c == 65 ? 60 : 110, a.h = c == 65 ? 140 : 110;
      a.scale = c == 65 ? linear(0, 40, 60, -60, 10, 5) : linear(0, 40, -30, 120, 10, 5);
      a.legend = "FLAPS";
      a.layer[0] = lay(CG_FR_NEEDLE, 1, c == 65 ? 30 : 12, c == 65 ? 12 : 100);
    }
    return a;
  }
  if (h == "update_trims") {
    const bool wheel = c % 2 == 0;
    a.look = wheel ? CG_LOOK_KNOB : CG_LOOK_TAPE;
    a.w = wheel ? 50 : 60, a.h = wheel ? 150 : 140;
    a.scale = linear(-1, 1, -60, 60, 1, 0.25f);
    a.layer[0] = wheel ? lay(CG_FR_WHEEL, 10, 40, 140) : lay(CG_FR_NEEDLE, 1, 30, 12);
    return a;
  }
  if (h == "update_eng_asi") {
    if (in(c, 74, 79) || c == 527) {
      a.look = CG_LOOK_DIAL;
      const int d = c == 527 ? 120 : 160;
      dial(d);
      a.scale = asi(c == 74 ? 0 : c == 75 ? 1 : c <= 77 ? 2 : 3);
      a.legend = "KNOTS";
      needles(3, d);
      if (c == 77 || c == 79) a.layer[3] = numbers(4), plain_drums(&a, 3, CG_DRUM_W / 2);
      return a;
    }
    const bool tape = any(c, {87, 88, 308, 309, 311, 312, 313, 314, 463, 543}) || in(c, 573, 582);
    const bool ecam = in(c, 196, 205) || in(c, 573, 582);
    a.look = ecam || c == 584 ? CG_LOOK_ELEMENT : tape ? CG_LOOK_TAPE : CG_LOOK_ADAPTIVE;
    a.legend = in(c, 80, 86) ? (c == 86 ? "MACH" : "KNOTS") : in(c, 440, 440) ? "VERT SPEED" : engine_legend(n);
    if (tape) {
      if (!ecam) a.w = 60, a.h = 160;
      a.layer[0] = lay(CG_FR_BAR, 1, 16, 120);
      a.layer[1] = lay(CG_FR_OUTLINE, 1, 44, 150);
      a.layer[2] = numbers(4);
      a.layer[3] = numbers(1);
      // The linear airspeed and Mach gauges are sliding tapes, not engine
      // tapes: the strip moves under a cover (layer 3) that frames it, as
      // on the linear vertical speed gauge.
      if (c == 87 || c == 88) a.layer[1] = {}, a.layer[2] = lay(CG_FR_COVER, 1, 60, 160), a.layer[3] = {};
      return a;
    }
    const int d = in(c, 80, 86) || c == 440 ? 160 : c == 584 ? 140 : 110;
    if (!ecam && c != 584) dial(d);
    needles(in(c, 80, 86) || c == 440 || c == 584 ? 3 : 1, d);
    if (c == 584) a.layer[2] = lay(CG_FR_COVER, 1, d, d);
    // A dial that writes its own scale reads each label's places from rows
    // of the strip, the units from the first.
    a.layer[3] = numbers(in(c, 301, 307) || in(c, 540, 542) || c == 462 || ecam || in(c, 80, 86) ? 4 : 1);
    if (c == 81 || c == 83 || c == 85) plain_drums(&a, 3, CG_DRUM_W / 2);
    // The engine dials with a read-out under the needle.
    if (const int places = ENG_drum_digits(c)) plain_drums(&a, places, CG_DRUM_W / 2);
    return a;
  }
  if (h == "update_VVI") {
    if (c == 130) {
      a.look = CG_LOOK_TAPE;
      a.w = 60, a.h = 160;
      a.scale = linear(-2000, 2000, -70, 70, 500, 100, 100);
      a.layer[0] = lay(CG_FR_SYMBOLS, 1, 60, 160);
      a.layer[1] = lay(CG_FR_NEEDLE, 2, 30, 12);
      a.layer[2] = lay(CG_FR_COVER, 1, 60, 160);
      return a;
    }
    a.look = CG_LOOK_DIAL;
    const int d = c == 529 ? 120 : 160;
    dial(d);
    a.scale = vvi(any(c, {122, 124, 127}) ? 0 : any(c, {125, 128}) ? 1 : c == 123 ? 2 : 3);
    a.legend = "VERT SPEED";
    needles(3, d);
    return a;
  }
  if (h == "update_altitude") {
    if (in(c, 94, 99) || in(c, 525, 526)) {
      a.look = CG_LOOK_ALTIMETER;
      const int d = c >= 525 ? 120 : 160;
      dial(d);
      a.scale = linear(0, 10, 0, 360, 1, 0.2f);
      a.legend = "ALT";
      a.layer[0] = lay(CG_FR_DRUM, c == 94 ? 2 : 1, 20, 140);  // baro setting drums
      needles(4, d);
      a.layer[2] = lay(CG_FR_COVER, 4, d, d);
      // The GA altimeter draws each pressure strip under a rim of layer 3,
      // whose height is the height of strip it shows: a rim the size of the
      // face's pressure window, one frame for each strip.
      if (c == 94) a.layer[2] = lay(CG_FR_WINDOW, 2, 28, 18);
      // The altimeters with drum counters draw each counter (the altitude
      // drums, the pressure setting's windows) under a rim of layer 3 as
      // well, whose height is the height of drum it shows: a rim one drum
      // cell high round four drums, one frame for each counter.
      if (c == 95) a.layer[2] = drum_rim(1);
      if (in(c, 97, 99) || c == 526) a.layer[2] = drum_rim(3);
      a.layer[3] = numbers(5);
      return a;
    }
    a.look = c == 137 ? CG_LOOK_DIAL : CG_LOOK_TAPE;
    a.w = c == 137 ? 160 : 60, a.h = 160;
    a.scale = c == 137 ? linear(0, 10, 0, 360, 1, 0.2f) : linear(0, 1000, -70, 70, 100, 20, 100);
    a.layer[0] = lay(CG_FR_DRUM, 1, 20, 140);
    // The combined altimeter turns the three hands of the round altimeters,
    // cut from four frames.
    a.layer[1] = c == 137 ? lay(CG_FR_NEEDLE, 4, 20, 160) : lay(CG_FR_NEEDLE, 2, 14, 140);
    a.layer[2] = lay(CG_FR_COVER, 1, 60, 160);
    // The counters' rims, as on the altimeters above: the linear one's
    // drums; the combined one's altitude drums, both pressure windows and
    // the airspeed strip's window.
    if (c == 100) a.layer[2] = drum_rim(1);
    if (c == 137) a.layer[2] = drum_rim(4);
    a.layer[3] = numbers(5);
    return a;
  }
  if (h == "update_art_horiz") {
    a.look = CG_LOOK_HORIZON;
    // The planet globe (477) is smaller: its window (0.9 of the bezel) is the
    // globe's disc, 2 x 57 pixels across at size 1.
    const int d = in(c, 523, 524) ? 120 : c == 477 ? 128 : 160;
    dial(d);
    a.layer[0] = lay(CG_FR_HORIZON, 1, d, d * 2);
    // The symbols its handler cuts: the miniature aircraft (two forms), the
    // director's bars, the course bars and the flag; the electric horizons
    // with a slip indicator a seventh.
    a.layer[1] = lay(CG_FR_SYMBOLS, c == 166 || c == 484 ? 7 : 6, d / 2, d / 4);
    a.layer[2] = lay(CG_FR_COVER, 1, d, d);
    a.layer[3] = lay(CG_FR_COVER, 1, d, d);
    return a;
  }
  if (h == "update_slip" || h == "update_turn" || h == "update_needle") {
    a.look = CG_LOOK_TURN;
    dial(h == "update_slip" ? 110 : 160);
    if (h == "update_slip") a.w = 160, a.h = 60;
    a.legend = h == "update_slip" ? "" : "TURN COORDINATOR";
    // The turn coordinator turns its aircraft (frame 0) by the bank plus 90
    // degrees: the artwork stands on its left wing, 40 wide by 120 high.
    a.layer[1] = lay(CG_FR_SYMBOLS, h == "update_slip" ? 1 : 2, h == "update_turn" ? 40 : 20, h == "update_turn" ? 120 : 20);
    if (h == "update_needle") a.layer[1] = lay(CG_FR_SYMBOLS, 2, 20, 120);
    a.layer[2] = lay(CG_FR_COVER, 1, a.w, a.h);
    return a;
  }
  if (h == "update_compass") {
    a.look = CG_LOOK_COMPASS;
    a.w = 120, a.h = 90;
    a.layer[0] = lay(CG_FR_COMPASS, 1, 928, 40);
    a.layer[2] = lay(CG_FR_COVER, 1, 120, 90);
    return a;
  }
  if (h == "update_DG" || h == "update_HSI" || h == "update_RMI_ADF" || h == "update_VOR") {
    a.look = CG_LOOK_CARD;
    const int d = 160;
    dial(d);
    int sn = 2, card_frames = 1;
    if (h == "update_HSI") {
      sn = any(c, {119, 583}) ? 13 : c == 120 ? 26 : c == 121 ? 27 : 10;
      if (c == 120 || c == 121) card_frames = 2;
    } else if (h == "update_VOR") sn = 6;
    else if (h == "update_DG") sn = 1;
    a.layer[0] = lay(CG_FR_CARD, card_frames, d, d);
    if (in(c, 119, 121) || c == 583) {
      // Needles and label cells on one sheet: 16 or 12 pixels a column,
      // high enough for the needles' 200 rows and every label cell the
      // handler cuts (the BC and HM cells reach row 216).
      a.look = CG_LOOK_SCREEN;
      int sheet_h = CG_GLASS_NEEDLE_H;
      for (const HSI_glass_cell& cell : HSI_glass_cells(c))
        sheet_h = std::max(sheet_h, static_cast<int>(std::ceil(cell.t2)));
      a.layer[1] = lay(CG_FR_NEEDLE, sn, any(c, {119, 583}) ? 16 : 12, sheet_h);
    } else {
      a.layer[1] = lay(CG_FR_NEEDLE, sn, std::max(12, d * 2 / std::max(sn, 5) / 2), d);
      if (sn == 10) a.layer[1].fw = 16;
    }
    a.layer[2] = lay(CG_FR_COVER, card_frames, d, d);
    // The glass faces clip the card, needles and read-outs to a frame of
    // their overlay: one the size of the screen inside the bezel keeps them
    // off it.
    if (a.look == CG_LOOK_SCREEN) a.layer[2].fw = a.layer[2].fh = d - 2 * static_cast<int>(std::ceil(d * 0.08f));
    // The classic faces' course and distance read-outs cut their strip into
    // six rows.
    if (h == "update_HSI") a.layer[3] = numbers(in(c, 119, 121) || c == 583 ? (c == 119 ? 15 : c == 120 ? 9 : c == 121 ? 6 : 18) : 6);
    if (h == "update_RMI_ADF" && in(c, 151, 156)) a.layer[3] = lay(CG_FR_PUSH, 4, 28, 28);
    a.legend = h == "update_VOR" ? "VOR" : h == "update_DG" ? "" : h == "update_RMI_ADF" && in(c, 133, 150) ? "ADF" : "";
    return a;
  }
  if (h == "update_NAV_COM_ADF" || h == "update_XPNDR" || h == "update_audiopanel" || h == "update_markers" ||
      h == "update_dme_dig_disp") {
    a.look = CG_LOOK_RADIO;
    a.w = 300, a.h = 80;
    // The airliner's heads are no wider than their knobs and read-outs, so
    // that they stand large enough for their digits to read.
    if (c == 224 || c == 226) a.w = 220;
    if (h == "update_audiopanel") {
      // A cap for each button, off and on, no larger than the button's
      // neighbours leave it: the GA panel's rows stand 12 apart, the BC
      // panel's buttons 22. The face carries their legends.
      a.layer[0] = c == 211 ? lay(CG_FR_PUSH, 22, 24, 12) : lay(CG_FR_PUSH, 16, 20, 14);
      a.legend = "AUDIO";
      return a;
    }
    if (h == "update_markers") {
      // Lamp k lit is frame k, drawn at 11 k - 11 only while it is on: the
      // face carries the three lamps dark, 10 wide so that they stand apart.
      a.look = CG_LOOK_LAMP;
      a.w = 100, a.h = 40;
      a.layer[1] = lay(CG_FR_LAMP, 3, 10, 10);
      a.legend = "MKR";
      return a;
    }
    if (h == "update_XPNDR") {
      a.w = c == 475 ? 200 : c == 240 ? 130 : 240, a.h = c == 475 ? 60 : 80;
      a.layer[0] = lay(CG_FR_POSITIONS, c == 239 ? 4 : c == 240 ? 8 : c == 241 ? 5 : 4, 36, 36);
      // The small keypad head's mode switch slides under its code window.
      if (c == 475) a.layer[0].fw = 24, a.layer[0].fh = 8;
      a.layer[1] = lay(CG_FR_LAMP, 2, 16, 16);
      // Every digit of the code is drawn from the strip's blank cell when it
      // is 0, so that cell holds a zero here.
      a.layer[3] = numbers(4);
      a.layer[3].zero_in_blank = true;
      a.legend = "XPDR";
      return a;
    }
    if (h == "update_dme_dig_disp") {
      a.w = 120, a.h = 50;
      a.layer[3] = numbers(4);
      if (c == 548 || c == 549) plain_drums(&a, 4);
      a.legend = "DME";
      return a;
    }
    const bool adf = in(c, 227, 230), dme = in(c, 235, 238) || c == 454;
    int l1 = 7;
    if (adf) l1 = 8;
    if (c == 231) l1 = 14;
    if (c == 474) l1 = 0;
    if (c == 235 || c == 237) l1 = 2;
    if (c == 454) l1 = 5;
    if (dme) a.w = 200;
    if (l1) a.layer[0] = lay(l1 == 14 ? CG_FR_PUSH : CG_FR_POSITIONS, l1, 28, 28);
    if (dme) a.layer[1] = lay(CG_FR_SYMBOLS, 6, 24, 12);
    if (c == 231 || c == 474) a.layer[1] = lay(CG_FR_LAMP, 1, 12, 12);
    // A head with a standby line shows it 10 pixels under the active one:
    // rows of 10 keep the two lines apart, and narrower cells its keys
    // clear of the read-outs. The heads of one line take the full cell.
    a.layer[3] = numbers(adf ? 3 : 5, CG_radio_cell_h(c), CG_radio_cell_w(c));
    if (c == 231 || c == 474) a.w = 300, a.h = 140;
    a.legend = adf ? "ADF" : dme ? "DME" : in(c, 219, 222) ? "COM" : in(c, 215, 218) ? "NAV" : "NAV COM";
    return a;
  }
  if (h == "update_otto") {
    if (in(c, 272, 281) || c == 402 || c == 444) {
      a.look = CG_LOOK_LAMP;
      a.w = 64, a.h = 32;
      a.layer[0] = lay(CG_FR_LAMP, 2, 56, 26);
      a.legend = upper_words(n);
      return a;
    }
    if (in(c, 282, 293) || in(c, 494, 497)) {
      a.look = in(c, 286, 289) ? CG_LOOK_DIGITAL : CG_LOOK_KNOB;
      a.w = in(c, 290, 293) ? 110 : 60, a.h = 50;
      a.layer[0] = lay(CG_FR_KNOB, 1, 30, 30);
      // 495's bank-limit ring: one frame for each of its seven positions,
      // the ring's hot spot 25 either side of the centre.
      if (c == 495) a.layer[0] = lay(CG_FR_KNOB, 7, 50, 50), a.h = 60;
      // The selectors' read-outs cut their strip into one row per place:
      // speed and heading three, altitude five, vertical speed four.
      a.layer[3] = numbers(in(c, 290, 293) ? CG_READOUT_PLACES[c - 290] : 5);
      a.legend = upper_words(n.substr(n.rfind('_') + 1));
      if (in(c, 494, 497)) a.legend = upper_words(n.substr(8, 3));
      return a;
    }
    if (in(c, 592, 595)) {
      // The glass displays' selected values: the same read-outs, one strip
      // row per place, on a ground the handler draws first.
      a.look = CG_LOOK_ELEMENT;
      a.layer[0] = lay(CG_FR_GROUND, 1, CG_READOUT_GROUND_W, CG_READOUT_GROUND_H);
      a.layer[3] = numbers(CG_READOUT_PLACES[c - 592]);
      return a;
    }
    a.look = CG_LOOK_BUTTON;  // engage buttons
    a.w = 56, a.h = 40;
    a.layer[0] = lay(CG_FR_PUSH, 3, 48, 32);
    a.legend = upper_words(n.substr(4, n.find("_eng") - 4));
    return a;
  }
  if (h == "update_clock" || h == "update_timer" || h == "update_HM_chrono") {
    a.look = CG_LOOK_DIAL;
    dial(120);
    a.scale = linear(0, 60, 0, 360, 5, 1, 5);
    a.legend = "";
    needles(3, 120);
    if (h != "update_clock") {
      a.layer[0] = lay(CG_FR_PUSH, c == 342 ? 8 : 4, 20, 20);
      if (c == 345 || c == 346) a.layer[2] = lay(CG_FR_SYMBOLS, c == 345 ? 3 : 4, 30, 12);
      a.layer[3] = numbers(2);
    }
    return a;
  }
  if (h == "update_fuel") {
    a.legend = "FUEL";
    if (c == 350) {
      a.look = CG_LOOK_DIGITAL;
      a.w = 100, a.h = 50;
      a.layer[3] = numbers(4);
      return a;
    }
    a.look = c == 347 ? CG_LOOK_TAPE : CG_LOOK_DIAL;
    dial(110);
    // The twin gauge's left needle runs 135 down to 45 degrees, the right one
    // -135 up to -45: the face carries the left tank's scale.
    a.scale = c == 349 ? linear(0, 1, -135, -45, 0.25f, 0.125f) : linear(0, 1, -120, 120, 0.25f, 0.125f);
    a.scale.label_div = 0.25f;
    a.layer[1] = lay(CG_FR_NEEDLE, c == 349 ? 2 : 1, 12, 110);
    cover(110);
    if (c == 347) {
      a.w = 60, a.h = 140, a.scale = linear(0, 1, -55, 55, 0.25f, 0.125f);
      a.layer[0] = lay(CG_FR_NEEDLE, 1, 30, 12), a.layer[1] = {}, a.layer[2] = {};
    }
    return a;
  }
  if (h == "update_sqr_eng" || h == "update_suction" || h == "update_Gmeter" || h == "update_radalt" ||
      h == "update_AOA" || h == "update_thermo" || h == "update_totenergy" || h == "update_cabin_press" ||
      h == "update_water_quan" || h == "update_engine_sync" || h == "update_baro_pressdig" ||
      h == "plot_solid_0_10_vert") {
    a.look = CG_LOOK_DIAL;
    int d = h == "update_sqr_eng" ? 90 : 110;
    dial(d);
    a.scale = linear(0, 10, -135, 135, 1, 0.5f);
    a.legend = upper_words(n);
    needles(1, d);
    cover(d);
    if (h == "update_suction") a.scale = linear(0, 10, -180, 45, 1, 0.5f), a.legend = "SUCTION";
    if (h == "update_Gmeter") a.scale = linear(-4, 10, -158, 80, 2, 1), a.legend = "G";
    // The round radio altimeter lights its decision-height lamp (layer 1,
    // one frame) in the face's upper left corner.
    if (h == "update_radalt" && c == 334)
      a.scale = linear(0, 500, 0, 165, 100, 20, 100), needles(2, d), a.legend = "RAD ALT",
      a.layer[0] = lay(CG_FR_LAMP, 1, 14, 14);
    if (h == "update_AOA" && c == 378) a.scale = linear(-30, 30, 270, 90, 10, 5), a.legend = "AOA";
    if (h == "update_AOA" && c == 437) a.look = CG_LOOK_LAMP, a.w = 40, a.h = 80, a.layer[1] = lay(CG_FR_LAMP, 3, 30, 20), a.layer[2] = {};
    if (h == "update_totenergy") a.scale = linear(-5, 5, -255, 75, 1, 0.5f), a.legend = "TE VARIO";
    if (h == "update_cabin_press" && (c == 420 || c == 499)) needles(2, d);
    if (h == "update_thermo") a.layer[0] = lay(CG_FR_SYMBOLS, 4, 14, 14), a.layer[3] = numbers(3);
    if (h == "update_sqr_eng") a.layer[2] = lay(CG_FR_COVER, 1, d, d);
    if (h == "update_engine_sync") a.layer[0] = lay(CG_FR_SYMBOLS, 2, 14, 14);
    if (any(c, {141, 336, 351, 353, 352, 330, 335, 354, 485, 134, 135}) || h == "plot_solid_0_10_vert" ||
        h == "update_baro_pressdig") {
      a.look = CG_LOOK_DIGITAL;
      a.w = 100, a.h = 50;
      a.layer[0] = lay(CG_FR_DRUM, 1, 16, 140);
      a.layer[1] = {};
      a.layer[3] = numbers(4);
      // The Mach and barometer read-outs turn drums under a rim one drum
      // cell high, as the altimeters' counters; the hour meter its four.
      if (any(c, {134, 135, 485})) a.layer[2] = drum_rim(1);
      if (c == 354) a.layer[2] = drum_rim(1, 4);
      // The digital thermometer writes its three places and shows its unit
      // and its button from four symbols: no drums.
      if (c == 351) a.layer[0] = lay(CG_FR_SYMBOLS, 4, 14, 14), a.layer[3] = numbers(3);
    }
    // The linear G-meter is a sliding tape under its cover, as the linear
    // vertical speed gauge.
    if (c == 330) a.look = CG_LOOK_TAPE, a.w = 60, a.h = 160, a.layer[2] = lay(CG_FR_COVER, 1, 60, 160), a.layer[3] = {};
    // The linear radio altimeter: its tape (layer 1) in a window as high as
    // layer 3's frames, 6 above the centre; under it the decision height on
    // three narrow drums (layer 4) behind a small rim, the second frame of
    // layer 3, clear round it; the height's lamp above and its marker beside
    // the tape (layer 2).
    if (c == 335) {
      a.look = CG_LOOK_TAPE, a.w = 60, a.h = 130, a.legend = "";
      a.layer[0] = {};  // the tape strip, laid below
      a.layer[1] = lay(CG_FR_LAMP, 2, 16, 10);
      a.layer[2] = lay(CG_FR_WINDOW, 2, 44, 70);
      a.layer[3] = lay(CG_FR_DRUM, 3, 6, CG_DRUM_H);
    }
    return a;
  }
  if (h == "update_num_eng") {
    // The engine read-outs among the display elements: those the loader
    // blends no background for are drawn by their display.
    a.look = in(c, 404, 410) || any(c, {465, 600}) ? CG_LOOK_ELEMENT : CG_LOOK_DIGITAL;
    if (a.look == CG_LOOK_DIGITAL) a.w = 100, a.h = 50;
    a.legend = engine_legend(n);
    a.layer[3] = numbers(4);
    return a;
  }
  if (h == "update_EFIS_element") {
    a.look = CG_LOOK_ELEMENT;
    a.layer[0] = lay(CG_FR_SYMBOLS, 4, 32, 32);
    a.layer[1] = lay(CG_FR_SYMBOLS, 6, 24, 24);
    a.layer[2] = lay(CG_FR_COVER, 1, 60, 160);
    a.layer[3] = numbers(5);
    return a;
  }
  // The rest are screens: GPS, FMS, maps, ECAM, orbiter and glass displays.
  a.look = CG_LOOK_SCREEN;
  a.w = 260, a.h = 200;
  if (h == "update_GPS") a.w = 300, a.h = 120;
  if (h == "update_FMS") a.w = c == 390 ? 200 : 260, a.h = c == 390 ? 240 : 300;
  // The orbiter's displays draw from their titles 140 units above the centre
  // to the load read-out and the page tabs 133 below.
  if (c >= 188 && c <= 190) a.h = 300;
  if (h == "update_ECAM_mode" || h == "update_EFIS_mode") {
    a.look = CG_LOOK_BUTTON;
    a.w = 56, a.h = 40;
    a.layer[0] = lay(CG_FR_PUSH, 2, 48, 32);
    a.legend = upper_words(n.substr(n.find('_') + 1));
    if (c == 192) a.legend = "MAP";
    return a;
  }
  if (h == "update_ECAM_display") {
    // The control page's surface pointer and the hydraulic page's pressure
    // pointer; the page keys of the row under 194; the text sheet in glyphs
    // of 6 by 9, the display's line pitch (three rows for the airliner's
    // pages, one for the gyroplane monitor).
    a.layer[0] = lay(CG_FR_SYMBOLS, 2, 8, 8);
    if (c == 194) a.layer[1] = lay(CG_FR_PUSH, 2, 24, 16);
    // The round-dial display's screen is as large as what it draws: the
    // pages' text (never shrunk with the slot) from 65 pixels left of its
    // origin to 55 right and 74 up, and the row of page boxes 80 units down
    // (those shrink with the slot); its bezel is thin.
    if (c == 194) a.w = 180, a.h = 190;
    const int rows = c == 195 ? 1 : 3;
    a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * 6, 9 * rows, rows);
    a.legend.clear();
    return a;
  }
  if (h == "update_GPS" || h == "update_FMS") {
    // Text in a display colour from a font strip of two rows; the receiver's
    // kind lights, a lamp at each kind button (one picture with the four
    // kinds on the HM face).
    a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * CG_SCREEN_GLYPH_W, 2 * CG_SCREEN_GLYPH_H, 2);
    if (h == "update_FMS") return a;
    a.layer[0] = c == 234 ? lay(CG_FR_LAMP, 4, 40, 14) : lay(CG_FR_LAMP, 2, 12, 12);
    a.legend.clear();
    return a;
  }
  if (h == "update_stormscope" || h == "update_HITS") a.w = a.h = 160;
  a.layer[0] = lay(CG_FR_SYMBOLS, 2, 16, 16);
  // The strike display's glass over its strikes.
  if (h == "update_stormscope") a.layer[2] = lay(CG_FR_COVER, 1, a.w, a.h);
  // The bomb's TV picture and the camera: a monitor bezel open over the
  // picture, drawn over it whole.
  if (c == 435 || c == 589) a.layer[0] = lay(CG_FR_COVER, 1, 160, 160);
  a.layer[3] = numbers(5);
  // The orbiter's displays: the primary display's captions from a font of
  // four rows in layer 3 and its read-outs from a number strip of one row in
  // layer 4; the plan and the trajectory pages write from a one-row font of
  // 6-pixel glyphs in layer 4. Both fonts are 6 pixels a glyph, the pitch the
  // texts are laid out in: a four-letter caption spans its 24-unit tape, and
  // the captions of tapes 30 units apart stay apart.
  if (c == 188) a.layer[2] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * 6, 4 * 9, 4), a.layer[3] = numbers(1);
  if (c == 189 || c == 190) a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * 6, 9);
  a.legend.clear();
  return a;
}

}  // namespace

void CG_ins_square_pivot(const cg_ins_art& a, float* x, float* y, float* reach)
{
  // The older panel's square engine gauges turn their needle about a point
  // 40 below the window's centre, under the face.
  *x = 0, *y = a.code >= 324 && a.code <= 328 ? -40.0f : -0.4f * a.h;
  *reach = std::min((a.w / 2.0f - 6) / 0.5f, a.h / 2.0f - 6 - *y);  // sin 30 degrees = 0.5
}

cg_ins_art CG_ins_art(int c)
{
  cg_ins_art a = art_of(c);
  if (CG_map_art(c, &a)) return a;
  CG_efis_art(c, &a);
  CG_hud_art(c, &a);
  if (c == 347 || c == 352 || c == 353) {
    // Square gauges: the needle (layer 2) turns about the pivot the spec
    // file gives, clipped to the cover (layer 3) over the face.
    a.look = CG_LOOK_SQUARE;
    a.w = c == 347 ? 60 : 100, a.h = c == 347 ? 140 : 50;
    a.scale = c == 347 ? linear(0, 1, -30, 30, 0.5f, 0.125f) : linear(-40, 80, -30, 30, 60, 15);
    a.legend = c == 347 ? "FUEL" : c == 352 ? "OAT C" : "OAT F";
    float px, py, reach;
    CG_ins_square_pivot(a, &px, &py, &reach);
    a.layer[0] = {};
    a.layer[1] = lay(CG_FR_NEEDLE, 1, 12, static_cast<int>(std::ceil(reach / 0.44f)));
    a.layer[2] = lay(CG_FR_COVER, 1, a.w, a.h);
    a.layer[3] = {};
  }
  if (c >= 324 && c <= 328) {
    // The older panel's square engine gauges: a 66 x 30 window in a thin
    // frame, the needle rising into it from below, its scale's ends 30
    // degrees either side of upright.
    a.look = CG_LOOK_SQUARE;
    a.w = 76, a.h = 36;
    a.scale = c == 328 ? linear(-1, 1, -30, 30, 1, 0.25f) : linear(0, 1, -30, 30, 0.5f, 0.125f);
    a.legend = c == 324 ? "EGT" : c == 325 ? "OIL Q" : c == 326 ? "OIL P" : c == 327 ? "OIL T" : "AMP";
    float px, py, reach;
    CG_ins_square_pivot(a, &px, &py, &reach);
    a.layer[0] = {};
    a.layer[1] = lay(CG_FR_NEEDLE, 1, 12, static_cast<int>(std::ceil(reach / 0.44f)));
    a.layer[2] = lay(CG_FR_COVER, 1, a.w, a.h);
    a.layer[3] = {};
  }
  // The combined heads light a ring round the selected radio's key: round
  // the large head's caps (22 by 16, 27 and 20 apart) and the small head's
  // keys painted on its face (16 by 8, 22 and 12 apart).
  if (c == 231) a.layer[1] = lay(CG_FR_LAMP, 1, 26, 20);
  if (c == 474) a.layer[1] = lay(CG_FR_LAMP, 1, 20, 11);
  // Layer 1 of the sliding tapes and horizon cards: the strip the spec file
  // gives the rows of (two side by side on the GA altimeter).
  cg_tape_geom g;
  if (CG_ins_tape(c, 0, &g))
    a.layer[0] = lay(a.look == CG_LOOK_HORIZON || c == 166 || c == 484 ? CG_FR_HORIZON : CG_FR_TAPE, c == 94 ? 2 : 1,
                     g.fw, g.fh);
  // Layer 1 of the drum counters: one 14-cell run a drum, side by side; the
  // combined altimeter adds its airspeed strip after the drums, and the
  // glass speed and altitude boxes have taller cells. The autopilot's drum
  // selectors are narrow boxes: their drums half as wide (the digits no
  // smaller, a cell's height sets them), under a rim one drum cell high.
  if (const int drums = CG_ins_drum_columns(c)) {
    const int drum_w = in(c, 286, 289) ? CG_DRUM_W / 2 : CG_DRUM_W;
    a.layer[0] = lay(CG_FR_DRUM, drums + (c == 137), drum_w,
                     c == 137 ? CG_SPEED_STRIP_H : c == 170 || c == 171 ? CG_GLASS_DRUM_H : CG_DRUM_H);
    if (in(c, 286, 289)) a.layer[2] = drum_rim(1, drums, drum_w);
  }
  return a;
}

namespace {

void add_readout(cg_radio_face* f, float x, float y, int cells) { f->readout[f->readouts++] = {x, y, cells}; }
void add_knob(cg_radio_face* f, float x, float y)
{
  f->knob_x[f->knobs] = x, f->knob_y[f->knobs] = y;
  f->knobs++;
}

void add_keypad(cg_radio_face* f, float half, std::array<float, 3> cols, std::array<float, 3> rows)
{
  f->key_half = half;
  for (int k = 0; k < 3; k++) f->key_col[k] = cols[k], f->key_row[k] = rows[k];
}

// The single heads 215..230, in pairs without and with a standby frequency.
// A NAV/COM head moves its NAV part right and its COM part left; the ADF
// without standby is tuned by boxes over its digits, not by a knob.
void plain_radio_face(int c, cg_radio_face* f)
{
  const int base = c - (c - 215) % 2;
  const bool ff = (c - 215) % 2 == 1;
  const bool nav = any(base, {215, 217, 223, 225}), com = any(base, {219, 221, 223, 225}), adf = in(base, 227, 229);
  const float shift_nav = nav && com ? 40.0f : 0.0f, shift_com = nav && com ? -39.0f : 0.0f;
  for (int part = 0; part < 3; part++) {
    if (!(part == 0 ? nav : part == 1 ? com : adf)) continue;
    const float shift = part == 0 ? shift_nav : part == 1 ? shift_com : 0.0f;
    const int cells = part == 2 ? 3 : 6;  // ADF three places; the others five and the point
    if (ff) {
      const float x = part == 2 ? -10.0f : -23.0f + shift, y = part == 2 ? 25.0f : 26.0f;
      add_readout(f, x, y, cells);
      add_readout(f, x, y - 10.0f, cells);                // standby below the active one
      if (part == 2) add_readout(f, x, y - 12.0f, 3);     // the digit cursor, 6 pixels a step
      add_knob(f, 15.0f + shift, -22.0f);
    } else {
      add_readout(f, part == 2 ? -6.0f : -13.0f + shift, part == 2 ? 8.0f : 14.0f, cells);
      if (part != 2) add_knob(f, 9.0f + shift, -14.0f);
    }
  }
}

}  // namespace

bool CG_radio_two_lines(int c) { return (in(c, 215, 230) && (c - 215) % 2 == 1) || c == 236 || c == 238; }

int CG_radio_cell_w(int c)
{
  if (!CG_radio_two_lines(c)) return CG_NUM_CELL_W;
  return in(c, 227, 230) ? CG_ADF_CELL_W : CG_RADIO_CELL_W;
}

int CG_radio_cell_h(int c) { return CG_radio_two_lines(c) ? CG_RADIO_CELL_H : CG_NUM_CELL_H; }

bool CG_legacy_radio_face_of(int code, cg_radio_face* f)
{
  *f = {};
  // The older panel's digits: cells of 6 by 11 from two pixels under the
  // point the head names; a readout's y is its cells' bottom plus the
  // strip's CG_NUM_CELL_BELOW, as the newer heads' windows are placed.
  f->cell_w = 6, f->cell_h = 11;
  constexpr float below = CG_NUM_CELL_BELOW - 2;
  switch (code) {
  case 223:
  case 225:
    add_readout(f, -57, 8 + below, 5), add_readout(f, 25, 8 + below, 5);
    add_knob(f, -31, -15), add_knob(f, 51, -15);
    return true;
  case 227: add_readout(f, -10, 2 + below, 3); return true;
  default: return false;
  }
}

bool CG_ins_radio_face(int c, cg_radio_face* f)
{
  *f = {};
  f->cell_w = static_cast<float>(CG_radio_cell_w(c)), f->cell_h = static_cast<float>(CG_radio_cell_h(c));
  // A DME distance may be negative: its minus sign stands one cell left.
  const auto dist = [f](float x, float y) { add_readout(f, x - f->cell_w, y, 7); };
  switch (c) {
  case 231:  // the combined heads: active and standby on one line, the ADF cursor 2 below
    add_readout(f, -54, 19, 6), add_readout(f, 24, 19, 6), add_readout(f, 24, 17, 3), add_knob(f, 54, -18);
    return true;
  case 474:
    add_readout(f, -46, 13, 6), add_readout(f, 10, 13, 6), add_readout(f, 10, 11, 3), add_knob(f, 37, 0);
    return true;
  case 235:  // frequency and distance, or speed and time, on one line
    add_readout(f, -76, 4, 6), dist(-22, 4), add_readout(f, -76, 4, 3), add_readout(f, -22, 4, 3), add_knob(f, 64, -7);
    return true;
  case 236:
    add_readout(f, -32, 24, 6), dist(-32, 12), add_readout(f, -32, 24, 3), add_readout(f, -32, 12, 3);
    add_knob(f, 15, -22);
    return true;
  case 237: dist(-76, 4), add_readout(f, -28, 4, 3), add_readout(f, 2, 4, 3); return true;
  case 238: dist(-32, 24), add_readout(f, -32, 12, 3), add_knob(f, 15, -22); return true;
  case 454:
    add_readout(f, -76, 10, 6), dist(-76, -4), add_readout(f, -22, 10, 3), add_readout(f, -76, 10, 3);
    add_knob(f, 64, -5);
    return true;
  case 239:  // a digit over each of the four boxes
    for (float x : {-38.0f, -15.0f, 8.0f, 31.0f}) add_readout(f, x, 10, 1);
    return true;
  case 240:  // the code, its cursor 2 below
    add_readout(f, -25, 17, 4), add_readout(f, -25, 15, 4), add_knob(f, 16, -21);
    return true;
  case 241:  // keypad heads: digits 8 pixels apart, the keys where the head tests them
    add_readout(f, 27, 12, 4), add_keypad(f, 7, {-30, -16, -2}, {11, -4, -19});
    return true;
  case 475: add_readout(f, 12, 8, 4), add_keypad(f, 5, {-41, -27, -13}, {10, 0, -10}); return true;
  default:
    if (!in(c, 215, 230)) return false;
    plain_radio_face(c, f);
    return true;
  }
}
