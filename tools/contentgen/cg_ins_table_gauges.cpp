// The instrument table's gauges: the airspeed, Mach and engine dials and
// tapes, the vertical speed indicators, the altimeters, the horizons, the turn
// coordinators, the whisky compass, the heading cards (DG, HSI, ADF, RMI,
// VOR), the clocks, the fuel gauges, the small dials and the engine
// read-outs; and the dials' scale laws.
#include <cmath>

#include "GAUGE_geometry.h"
#include "HSI_geometry.h"
#include "cg_ins_table_local.h"

namespace {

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

bool airspeed_engine_claims(const std::string& h, int)
{
  return h == "update_eng_asi";
}

// Dials and tapes whose scale the handler writes from the four rows of
// layer 4, each row a place of the labels: a strip of one row would give
// each label a quarter of a cell.
bool scale_rows(int c)
{
  return any(c, {297, 299, 308, 309, 310, 311, 312, 313, 314, 440, 461, 463, 538, 539, 543, 584, 598, 599});
}

void airspeed_engine_entry(cg_ins_art& a, int c, const std::string&, const std::string& n)
{
  auto dial = [&](int d) { a.w = a.h = d; };
  auto needles = [&](int k, int d) { a.layer[1] = lay(CG_FR_NEEDLE, k, d / 8 < 12 ? 12 : d / 8, d); };
  if (in(c, 74, 79) || c == 527) {
    a.look = CG_LOOK_DIAL;
    const int d = c == 527 ? 120 : 160;
    dial(d);
    a.scale = asi(c == 74 ? 0 : c == 75 ? 1 : c <= 77 ? 2 : 3);
    a.legend = "KNOTS";
    needles(3, d);
    if (c == 77 || c == 79) a.layer[3] = numbers(4), plain_drums(&a, 3, CG_DRUM_W / 2);
    return;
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
    // The scale's labels, written at run time, read their places from the
    // four rows of layer 4 (the units from the first).
    a.layer[3] = numbers(scale_rows(c) ? 4 : 1);
    // The linear airspeed and Mach gauges are sliding tapes, not engine
    // tapes: the strip moves under a cover (layer 3) that frames it, as
    // on the linear vertical speed gauge.
    if (c == 87 || c == 88) a.layer[1] = {}, a.layer[2] = lay(CG_FR_COVER, 1, 60, 160), a.layer[3] = {};
    // Every other tape's scale, written at run time, reads its labels from
    // the four rows the handler cuts layer 4 in: a strip of one row would
    // give each label a quarter of a cell.
    else a.layer[3] = numbers(4);
    return;
  }
  // The engine page's gauges stand one an engine side by side: their
  // needles reach the ends of their ticks and no further.
  const int d = in(c, 80, 86) || c == 440 ? 160 : c == 584 ? 140 : ecam ? 100 : 110;
  if (!ecam && c != 584) dial(d);
  needles(in(c, 80, 86) || c == 440 || c == 584 ? 3 : 1, d);
  if (c == 584) a.layer[2] = lay(CG_FR_COVER, 1, d, d);
  // A dial that writes its own scale reads each label's places from rows
  // of the strip, the units from the first.
  a.layer[3] =
      numbers(in(c, 301, 307) || in(c, 540, 542) || c == 462 || ecam || in(c, 80, 86) || scale_rows(c) ? 4 : 1);
  if (c == 81 || c == 83 || c == 85) plain_drums(&a, 3, CG_DRUM_W / 2);
  // The engine dials with a read-out under the needle.
  if (const int places = ENG_drum_digits(c)) plain_drums(&a, places, CG_DRUM_W / 2);
  // The engine page's gauges read a larger counter under their scale.
  if (ecam && !tape && ENG_drum_digits(c)) {
    const int places = ENG_drum_digits(c);
    a.layer[0] = lay(CG_FR_DRUM, places, CG_PAGE_DRUM_W, CG_PAGE_DRUM_H);
    a.layer[2] = lay(CG_FR_WINDOW, 1, places * CG_PAGE_DRUM_W + 8, CG_PAGE_DRUM_H / CG_DRUM_CELLS + 2);
  }
  // The handler cuts layer 4 of every scale it writes in four rows, a
  // label's place a row: the round engine dials of one row (294 to 300, the
  // combined and rotor gauges) read it so too.
  a.layer[3] = numbers(4);
}

bool vertical_speed_claims(const std::string& h, int)
{
  return h == "update_VVI";
}

void vertical_speed_entry(cg_ins_art& a, int c, const std::string&, const std::string&)
{
  auto dial = [&](int d) { a.w = a.h = d; };
  auto needles = [&](int k, int d) { a.layer[1] = lay(CG_FR_NEEDLE, k, d / 8 < 12 ? 12 : d / 8, d); };
  if (c == 130) {
    a.look = CG_LOOK_TAPE;
    a.w = 60, a.h = 160;
    a.scale = linear(-2000, 2000, -70, 70, 500, 100, 100);
    a.layer[0] = lay(CG_FR_SYMBOLS, 1, 60, 160);
    a.layer[1] = lay(CG_FR_NEEDLE, 2, 30, 12);
    a.layer[2] = lay(CG_FR_COVER, 1, 60, 160);
    return;
  }
  a.look = CG_LOOK_DIAL;
  const int d = c == 529 ? 120 : 160;
  dial(d);
  a.scale = vvi(any(c, {122, 124, 127}) ? 0 : any(c, {125, 128}) ? 1 : c == 123 ? 2 : 3);
  a.legend = "VERT SPEED";
  needles(3, d);
}

bool altimeter_claims(const std::string& h, int)
{
  return h == "update_altitude";
}

void altimeter_entry(cg_ins_art& a, int c, const std::string&, const std::string&)
{
  auto dial = [&](int d) { a.w = a.h = d; };
  auto needles = [&](int k, int d) { a.layer[1] = lay(CG_FR_NEEDLE, k, d / 8 < 12 ? 12 : d / 8, d); };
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
    return;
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
}

bool horizon_claims(const std::string& h, int)
{
  return h == "update_art_horiz";
}

void horizon_entry(cg_ins_art& a, int c, const std::string&, const std::string&)
{
  auto dial = [&](int d) { a.w = a.h = d; };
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
}

bool turn_claims(const std::string& h, int)
{
  return h == "update_slip" || h == "update_turn" || h == "update_needle";
}

void turn_entry(cg_ins_art& a, int, const std::string& h, const std::string&)
{
  auto dial = [&](int d) { a.w = a.h = d; };
  a.look = CG_LOOK_TURN;
  dial(h == "update_slip" ? 110 : 160);
  if (h == "update_slip") a.w = 160, a.h = 60;
  a.legend = h == "update_slip" ? "" : "TURN COORDINATOR";
  // The turn coordinator turns its aircraft (frame 0) by the bank plus 90
  // degrees: the artwork stands on its left wing, 40 wide by 120 high.
  a.layer[1] = lay(CG_FR_SYMBOLS, h == "update_slip" ? 1 : 2, h == "update_turn" ? 40 : 20, h == "update_turn" ? 120 : 20);
  if (h == "update_needle") a.layer[1] = lay(CG_FR_SYMBOLS, 2, 20, 120);
  a.layer[2] = lay(CG_FR_COVER, 1, a.w, a.h);
}

bool compass_claims(const std::string& h, int)
{
  return h == "update_compass";
}

void compass_entry(cg_ins_art& a, int, const std::string&, const std::string&)
{
  a.look = CG_LOOK_COMPASS;
  a.w = 120, a.h = 90;
  a.layer[0] = lay(CG_FR_COMPASS, 1, 928, 40);
  a.layer[2] = lay(CG_FR_COVER, 1, 120, 90);
}

bool heading_card_claims(const std::string& h, int)
{
  return h == "update_DG" || h == "update_HSI" || h == "update_RMI_ADF" || h == "update_VOR";
}

void heading_card_entry(cg_ins_art& a, int c, const std::string& h, const std::string&)
{
  auto dial = [&](int d) { a.w = a.h = d; };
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
}

bool clock_claims(const std::string& h, int)
{
  return h == "update_clock" || h == "update_timer" || h == "update_HM_chrono";
}

void clock_entry(cg_ins_art& a, int c, const std::string& h, const std::string&)
{
  auto dial = [&](int d) { a.w = a.h = d; };
  auto needles = [&](int k, int d) { a.layer[1] = lay(CG_FR_NEEDLE, k, d / 8 < 12 ? 12 : d / 8, d); };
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
}

bool fuel_claims(const std::string& h, int)
{
  return h == "update_fuel";
}

void fuel_entry(cg_ins_art& a, int c, const std::string&, const std::string&)
{
  auto dial = [&](int d) { a.w = a.h = d; };
  auto cover = [&](int d) { a.layer[2] = lay(CG_FR_COVER, 1, d, d); };
  a.legend = "FUEL";
  if (c == 350) {
    a.look = CG_LOOK_DIGITAL;
    a.w = 100, a.h = 50;
    a.layer[3] = numbers(4);
    return;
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
}

bool small_dial_claims(const std::string& h, int)
{
  return h == "update_sqr_eng" || h == "update_suction" || h == "update_Gmeter" || h == "update_radalt" ||
         h == "update_AOA" || h == "update_thermo" || h == "update_totenergy" || h == "update_cabin_press" ||
         h == "update_water_quan" || h == "update_engine_sync" || h == "update_baro_pressdig" ||
         h == "plot_solid_0_10_vert";
}

void small_dial_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n)
{
  auto dial = [&](int d) { a.w = a.h = d; };
  auto needles = [&](int k, int d) { a.layer[1] = lay(CG_FR_NEEDLE, k, d / 8 < 12 ? 12 : d / 8, d); };
  auto cover = [&](int d) { a.layer[2] = lay(CG_FR_COVER, 1, d, d); };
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
}

bool engine_readout_claims(const std::string& h, int)
{
  return h == "update_num_eng";
}

void engine_readout_entry(cg_ins_art& a, int c, const std::string&, const std::string& n)
{
  // The engine read-outs among the display elements: those the loader
  // blends no background for are drawn by their display.
  a.look = in(c, 404, 410) || any(c, {465, 600}) ? CG_LOOK_ELEMENT : CG_LOOK_DIGITAL;
  if (a.look == CG_LOOK_DIGITAL) a.w = 100, a.h = 50;
  a.legend = engine_legend(n);
  a.layer[3] = numbers(4);
}

constexpr cg_ins_family kFamilies[] = {
    {airspeed_engine_claims, airspeed_engine_entry},
    {vertical_speed_claims, vertical_speed_entry},
    {altimeter_claims, altimeter_entry},
    {horizon_claims, horizon_entry},
    {turn_claims, turn_entry},
    {compass_claims, compass_entry},
    {heading_card_claims, heading_card_entry},
    {clock_claims, clock_entry},
    {fuel_claims, fuel_entry},
    {small_dial_claims, small_dial_entry},
    {engine_readout_claims, engine_readout_entry},
};

}  // namespace

bool CG_gauge_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n)
{
  return CG_ins_fill_first(kFamilies, a, c, h, n);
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
