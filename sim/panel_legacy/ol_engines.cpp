// The legacy panel's one-value dials: engine gauges (round, round with drums,
// tape, number) bound to one engine, the helicopter and gyroplane rotor
// dials, the engine-warning display's dials and tapes, and the round
// airspeed, Mach and vertical-speed dials. Every scale is built at run time
// from the aircraft's own limits or its custom round gauges: ticks, labels
// and coloured arcs placed by the same mapping that turns the needle.
#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "FLTUTIL.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "ol_engines.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_utils_power.h"

OLD_dial OLD_dial_now;

namespace {

enum family { F_PRP, F_ENG, F_N1, F_MPR, F_EPR, F_TRQ, F_FF, F_ITT, F_HELO, F_GYRO, F_ASI, F_MACH, F_VVI, F_NONE };
enum form { ROUND, DRUMS, TAPE, NUMBER, OTHER };

constexpr float TEXEL = 1.0f / 512.0f;
constexpr int COL_WHITE_DIMMED = 0, COL_WHITE_LIT = 43, COL_RED = 1, COL_YELLOW = 2, COL_GREEN = 13, COL_BLUE = 16;
constexpr float ARC_STEP = 0.1f;   // radians per quad of an arc
constexpr float MARK_HALF = 0.06f;  // radians either side of a speed mark
constexpr float RPM_MARK_HALF = 0.1f;
constexpr int THRUST_POINTS = 8;

// The engine families' codes: round, round with drums, tape, number.
struct family_row {
  family f;
  int codes[4];
  int cus;
};
constexpr family_row families[] = {
    {F_PRP, {294, 301, 308, 315}, 4}, {F_ENG, {461, 462, 463, 464}, 4}, {F_N1, {295, 302, 309, 316}, 5},
    {F_MPR, {296, 303, -1, 317}, 7},  {F_EPR, {297, 304, 311, 318}, 8}, {F_TRQ, {298, 305, 312, 319}, 9},
    {F_FF, {299, 306, 313, 320}, 10}, {F_ITT, {300, 307, 314, 321}, 11},
};

struct gauge {
  int type, en;
  family fam;
  form shape;
  int is_asi, is_vvi, is_tac, is_mach, is_round, draw_scale, is_ecam, color, font;
};

bool between(int t, int lo, int hi) { return t >= lo && t <= hi; }
template <class T>
T of_engine(const T (&a)[ACF_ENGINES], int e)
{
  return e >= 0 && e < ACF_ENGINES ? a[e] : T{};
}

// Rounds half away from zero.
float round_away(float v) { return std::round(v); }

gauge classify(int type, int en, int ec_type)
{
  gauge g{};
  g.type = type, g.en = en, g.fam = F_NONE, g.shape = OTHER;
  for (const family_row& r : families)
    for (int k = 0; k < 4; ++k)
      if (r.codes[k] == type) g.fam = r.f, g.shape = static_cast<form>(k);
  if (type == 322) g.fam = F_HELO, g.shape = ROUND;
  if (type == 323) g.fam = F_GYRO, g.shape = ROUND;
  g.is_asi = between(type, 74, 86);
  g.is_vvi = type == 440;
  g.is_mach = type == 86 || type == 88;
  if (g.is_asi) g.fam = g.is_mach ? F_MACH : F_ASI;
  if (g.is_vvi) g.fam = F_VVI;
  g.is_tac = g.fam == F_PRP || g.fam == F_ENG || g.fam == F_HELO || g.fam == F_GYRO;
  g.is_round = g.is_asi ? (type != 87 && type != 88)
                        : (between(type, 322, 323) || between(type, 294, 307) || type == 461 || type == 462 || g.is_vvi);
  g.draw_scale = g.is_asi ? between(type, 80, 86) : !(between(type, 308, 321) || type == 463 || type == 464);
  g.is_ecam = ec_type != 0;
  g.color = g.is_ecam ? COL_WHITE_LIT : COL_WHITE_DIMMED;
  g.font = g.is_asi || g.is_vvi ? OLD_CS_T : OLD_CS_U;
  if (g.is_ecam) g.draw_scale = ec_type == 1;
  else if (ren.view_bmp_avail[0]) g.draw_scale = 0;
  return g;
}

// Full-power fuel flow of engine en, kg/s.
float rated_flow(int en)
{
  const veh_struct& v = veh[0];
  const float sfc = of_engine(v.SFC, en);
  switch (of_engine(v.engn_type, en)) {
    case 6: case 7: return sfc * v.rock_max_opt;
    case 4: case 5: return sfc * v.thrust_max * (v.burner_inc > 1.0f ? 3.0f : 1.0f);
    case 0: case 1: case 2: case 8: case 3: return sfc * v.power_max;
    default: return 0.001f;
  }
}

// A gear ratio from the aircraft as a divisor: one not above 0 counts as 1.
float gear_ratio(int en)
{
  const float r = of_engine(veh[0].prop_gear_rat, en);
  return r > 0.0f ? r : 1.0f;
}

// The family's scale; false for a code no family holds.
bool family_scale(const gauge& g, OLD_dial& d)
{
  const veh_struct& v = veh[0];
  const float lo_ang = g.is_round ? -135.0f : (g.is_ecam ? -40.0f : -48.0f) * ins_size;
  const float hi_ang = g.is_round ? 135.0f : (g.is_ecam ? 60.0f : 33.0f) * ins_size;
  d.lo_ang_ned = lo_ang, d.hi_ang_ned = hi_ang, d.lo_val_ned = 0.0f;
  switch (g.fam) {
    case F_PRP:
      d.cus_sel = 4;
      d.hi_val_ned = 1.2f * v.RSC_redline_PROP * con.rsctorpm;
      if (of_engine(v.prop_type, g.en) == 5) d.hi_val_ned *= v.prop_gear_rat[0] / gear_ratio(g.en);
      return true;
    case F_ENG: case F_HELO: case F_GYRO:
      d.cus_sel = 4, d.hi_val_ned = 1.2f * v.RSC_redline_ENGN * con.rsctorpm;
      return true;
    case F_N1: d.cus_sel = 5, d.hi_val_ned = 100.0f; return true;
    case F_MPR: d.cus_sel = 7, d.hi_val_ned = v.MP_max; return true;
    case F_EPR:
      d.cus_sel = 8, d.lo_val_ned = 1.0f;
      d.hi_val_ned = v.thrust_max / v.face_jet / con.sl_P_pas + 1.0f;
      return true;
    case F_TRQ: d.cus_sel = 9, d.hi_val_ned = 100.0f; return true;
    case F_FF: d.cus_sel = 10, d.hi_val_ned = con.kgstolbs * 3600.0f * rated_flow(g.en); return true;
    case F_ITT: d.cus_sel = 11, d.hi_val_ned = v.max_ITT; return true;
    case F_ASI:
      d.lo_ang_ned = 0.0f, d.hi_ang_ned = 330.0f;
      if (g.type <= 79) {
        d.hi_ang_ned = 0.0f;  // the preset dials: no range, no mapping
        return true;
      }
      d.cus_sel = 0;
      d.hi_val_ned = std::clamp(round_away((v.Vne_kts + 20.0f) / 10.0f) * 10.0f, 0.0f, 9999.0f);
      d.lo_val_ned = v.vect_EQ ? 0.0f : std::clamp(round_away((v.Vso_kts - 20.0f) / 10.0f) * 10.0f, 0.0f, 9999.0f);
      return true;
    case F_MACH:
      d.cus_sel = 1, d.lo_ang_ned = 0.0f, d.hi_ang_ned = 330.0f;
      d.hi_val_ned = round_away((v.Mmo + 0.1f) / 0.1f) * 0.1f;
      return true;
    case F_VVI:
      d.cus_sel = 2, d.lo_val_ned = -1000.0f, d.hi_val_ned = 1000.0f, d.lo_ang_ned = 110.0f, d.hi_ang_ned = 440.0f;
      return true;
    case F_NONE: break;
  }
  return false;
}

bool custom_on(int sel) { return sel >= 0 && sel < ACF_CUS_GAUGES && veh[0].cus_rnd_use[sel] != 0; }

void apply_custom(const gauge& g, OLD_dial& d)
{
  const veh_struct& v = veh[0];
  if (custom_on(d.cus_sel)) {
    const int s = d.cus_sel;
    const float k = g.is_round ? 1.0f : ins_size;
    d.lo_val_ned = v.cus_rnd_lo_val[s], d.hi_val_ned = v.cus_rnd_hi_val[s];
    d.lo_ang_ned = v.cus_rnd_lo_ang[s] * k, d.hi_ang_ned = v.cus_rnd_hi_ang[s] * k;
  }
  if (!(d.hi_val_ned >= d.lo_val_ned + 1.0f)) d.hi_val_ned = d.lo_val_ned + 1.0f;
}

// The linear mapping, held within the angle range.
float linear(float x1, float y1, float x2, float y2, float x)
{
  if (x1 == x2) return 0.5f * (y1 + y2);
  const float r = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  return std::clamp(r, std::min(y1, y2), std::max(y1, y2));
}

struct draw_ctx {
  float xc, yc;  // the dial's centre, window pixels
};

// The texel the arcs are filled with: the middle of the major tick's strip
// on the linear sheet, solid white with white all round, so the arc takes
// its colour alone and stays in the kit's textured run.
constexpr float WHITE_S = 331.5f * TEXEL, WHITE_T = 103.5f * TEXEL;

// One arc from a1 to a2 (radians) between radii r1 and r2, a quad every
// ARC_STEP. While the panel fades, untextured and unblended as it always was.
void arc(const draw_ctx& c, int colour, float a1_rad, float a2_rad, float r1, float r2)
{
  OLD_rec_add({OLD_draw_kind::fill, -1, colour, 0, c.xc, c.yc, r1, r2, a1_rad / con.degtorad, colour, 1.0f,
               a1_rad / con.degtorad, r1, a2_rad / con.degtorad, r2});
  if (!PANEL_rec_draws()) return;
  const bool faded = !(ren.current_alpha > 0.99f);
  if (faded) {
    OLD_run_flush();
    OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_setcolorINDEX(colour, 1.0f);
    glBegin(GL_QUAD_STRIP);
  }
  float px1 = 0.0f, py1 = 0.0f, px2 = 0.0f, py2 = 0.0f;
  int steps = 0;
  for (float a = a1_rad; a <= a2_rad && steps < 64; a += ARC_STEP, ++steps) {
    const float x1 = c.xc + r1 * std::sin(a), y1 = c.yc + r1 * std::cos(a);
    const float x2 = c.xc + r2 * std::sin(a), y2 = c.yc + r2 * std::cos(a);
    if (faded) {
      glVertex2f(x1, y1);
      glVertex2f(x2, y2);
    } else if (steps > 0) {
      // The strip's quad between this pair and the last, as the strip had it.
      OLD_run_quad(lin_tex(), colour, 1.0f,
                   {{WHITE_S, WHITE_T, px1, py1}, {WHITE_S, WHITE_T, px2, py2}, {WHITE_S, WHITE_T, x2, y2},
                    {WHITE_S, WHITE_T, x1, y1}});
    }
    px1 = x1, py1 = y1, px2 = x2, py2 = y2;
  }
  if (faded) glEnd();
}

void speed_arcs(const draw_ctx& c, int en)
{
  const veh_struct& v = veh[0];
  const float s = ins_size, d2r = con.degtorad;
  auto ang = [&](float kts) { return OLD_dial_angle(kts, en, false) * d2r; };
  if (v.Vno_kts > 0 && v.Vne_kts > 0) arc(c, COL_YELLOW, ang(v.Vno_kts), ang(v.Vne_kts), 49 * s, 52 * s);
  if (v.Vs_kts > 0 && v.Vno_kts > 0) arc(c, COL_GREEN, ang(v.Vs_kts), ang(v.Vno_kts), 49 * s, 52 * s);
  if (v.Vso_kts > 0 && v.Vfe_kts > 0) arc(c, COL_WHITE_DIMMED, ang(v.Vso_kts), ang(v.Vfe_kts), 51 * s, 54 * s);
  for (const auto& [kts, colour] : {std::pair{v.Vne_kts, COL_RED}, {v.Vmca_kts, COL_RED}, {v.Vyse_kts, COL_BLUE}})
    if (kts > 0) arc(c, colour, ang(kts) - MARK_HALF, ang(kts) + MARK_HALF, 49 * s, 54 * s);
}

void rpm_arcs(const gauge& g, const draw_ctx& c)
{
  const veh_struct& v = veh[0];
  const bool engine = g.fam != F_PRP;
  const float lo = (engine ? v.RSC_mingreen_ENGN : v.RSC_mingreen_PROP) * con.rsctorpm;
  const float hi = (engine ? v.RSC_maxgreen_ENGN : v.RSC_maxgreen_PROP) * con.rsctorpm;
  const float red = (engine ? v.RSC_redline_ENGN : v.RSC_redline_PROP) * con.rsctorpm;
  const float d2r = con.degtorad, s = ins_size;
  float a1 = OLD_dial_angle(lo, g.en) * d2r, a2 = OLD_dial_angle(hi, g.en) * d2r;
  if (a1 > a2) std::swap(a1, a2);  // a mirrored dial: the same arc, swept the short way
  arc(c, COL_GREEN, a1, a2, 19 * s, 22 * s);
  const float ar = OLD_dial_angle(red, g.en) * d2r;
  arc(c, COL_RED, ar - RPM_MARK_HALF, ar + RPM_MARK_HALF, 16 * s, 22 * s);
}

struct spacing {
  float at, step, modnum, units;
};
constexpr spacing spacings[] = {
    {40e6f, 2e6f, 10e6f, 1e5f}, {20e6f, 1e6f, 5e6f, 1e5f}, {8e6f, 5e5f, 2e6f, 1e5f}, {4e6f, 2e5f, 1e6f, 1e4f},
    {2e6f, 1e5f, 5e5f, 1e4f},   {8e5f, 5e4f, 2e5f, 1e4f},  {4e5f, 2e4f, 1e5f, 1e3f}, {2e5f, 1e4f, 5e4f, 1e3f},
    {8e4f, 5e3f, 2e4f, 1e3f},   {4e4f, 2e3f, 1e4f, 1e3f},  {2e4f, 1e3f, 5e3f, 1e3f}, {8e3f, 500, 2e3f, 100},
    {4e3f, 200, 1e3f, 100},     {2e3f, 100, 500, 100},     {800, 50, 200, 100},      {400, 20, 100, 10},
    {200, 10, 50, 10},          {80, 5, 20, 10},           {40, 2, 10, 10},          {20, 1, 5, 1},
    {8, 0.5f, 2, 1},            {4, 0.2f, 1, 1},           {2, 0.1f, 0.5f, 0.1f},
};

// The extent and spacing of the automatic scale.
void layout(const gauge& g, OLD_dial& d)
{
  const int lo_ang_lab = static_cast<int>(d.lo_ang_ned);
  const int hi_ang_lab = std::clamp(static_cast<int>(d.hi_ang_ned), lo_ang_lab, static_cast<int>(d.lo_ang_ned + 360.0f));
  auto value_at = [&](float a) {
    if (d.lo_ang_ned == d.hi_ang_ned) return static_cast<int>((d.lo_val_ned + d.hi_val_ned) / 2.0f);
    const float v = (a - d.lo_ang_ned) * (d.hi_val_ned - d.lo_val_ned) / (d.hi_ang_ned - d.lo_ang_ned) + d.lo_val_ned;
    return static_cast<int>(std::clamp(v, std::min(d.lo_val_ned, d.hi_val_ned), std::max(d.lo_val_ned, d.hi_val_ned)));
  };
  d.lo_val_lab = value_at(static_cast<float>(lo_ang_lab));
  d.hi_val_lab = value_at(static_cast<float>(hi_ang_lab));
  d.range = static_cast<float>(d.hi_val_lab - d.lo_val_lab);
  if (g.is_round) {
    float turn = static_cast<float>(hi_ang_lab - lo_ang_lab);
    while (turn < 0.0f) turn += 360.0f;
    while (turn > 360.0f) turn -= 360.0f;
    d.range *= turn / 330.0f;
  }
  d.range /= ins_size;
  d.step = 0.05f, d.modnum = 0.2f, d.units = 0.1f;
  for (const spacing& r : spacings)
    if (d.range >= r.at) {
      d.step = r.step, d.modnum = r.modnum, d.units = r.units;
      break;
    }
  if (g.is_asi || g.fam == F_N1 || g.fam == F_MPR || g.fam == F_EPR || g.fam == F_TRQ) d.units = 1.0f;
  d.lo_val_ned = round_away(d.lo_val_ned / d.modnum) * d.modnum;
  d.lo_val_lab = static_cast<int>(round_away(static_cast<float>(d.lo_val_lab) / d.modnum) * d.modnum);
}

// The places a label of value val shows.
int label_digits(const OLD_dial& d, float val)
{
  float n = val / d.units;
  if (d.hi_val_lab < 10) n *= 100.0f;
  n = std::fabs(n);
  return n >= 100.0f ? 3 : (n >= 10.0f ? 2 : 1);
}

// A label's glyphs keep their own size (6 by 11 pixels, 5 apart) at every
// scale of the dial: half their box's reach along the direction (S, C) from
// the dial's centre, so that the label is set clear of the ticks.
float label_reach(int dig, float S, float C)
{
  const float half_w = 0.5f * (5.0f * static_cast<float>(dig) + 1.0f), half_h = 5.5f;
  return half_w * std::fabs(S) + half_h * std::fabs(C);
}

// The radius a label stands at: its own, or as far out (labels outside the
// ticks) or in (labels inside them, the airspeed and vertical speed dials)
// as keeps its glyphs a pixel off the ticks.
float label_radius(const gauge& g, float own, float tic_rad1, float tic_rad2, float reach)
{
  if (g.is_asi || g.is_vvi) return std::min(own, tic_rad1 - reach - 1.0f);
  return std::max(own, tic_rad2 + reach + 1.0f);
}

void label(const gauge& g, const OLD_dial& d, float val, float px, float py)
{
  float xn = OLD_snap(px);
  const float yn = OLD_snap(py) - 5.0f;
  float n = val / d.units;
  const bool hasdec = d.hi_val_lab < 10;
  if (hasdec) n *= 100.0f;
  n = std::fabs(n);
  const int dig = label_digits(d, val);
  xn -= dig == 3 ? 8.0f : (dig == 2 ? 5.0f : 2.0f);
  if (hasdec) OLD_OGL_char(xn + 2.0f, yn - 2.0f, '.', g.font);
  const int i1 = static_cast<int>((n + 0.0001f) / 100.0f);
  const int i2 = static_cast<int>((n + 0.0001f - 100.0f * i1) / 10.0f);
  const int i3 = static_cast<int>(n + 0.0001f - 100.0f * i1 - 10.0f * i2);
  auto digit = [](int i) { return i >= 0 && i <= 9 ? '0' + i : '0'; };
  float x = xn;
  if (dig == 3) OLD_OGL_char(x, yn, digit(i1), g.font), x += 5.0f;
  if (dig >= 2) OLD_OGL_char(x, yn, digit(i2), g.font), x += 5.0f;
  OLD_OGL_char(x, yn, digit(i3), g.font);
}

// Ticks and labels, one batch on the linear sheet.
void ticks(const gauge& g, OLD_dial& d, const draw_ctx& c)
{
  const float s = ins_size;
  const float tic_size = g.is_asi || g.is_vvi ? 1.5f : 1.0f;
  const float tic_x = s, num_x = 16.0f * s, tic_arc = tic_size * s, tic_drad = 10.0f * tic_size * s;
  const float tic_rad1 = (g.is_asi || g.is_vvi ? 42.0f : 15.0f) * s, tic_rad2 = tic_rad1 + tic_drad;
  const float num_rad = (g.is_asi || g.is_vvi ? 35.0f : 27.0f) * s;
  // No more ticks than fit the scale: one a degree of a turn, one a pixel of a tape.
  const int most = g.is_round ? 360 : std::max(1, static_cast<int>(std::fabs(d.hi_ang_ned - d.lo_ang_ned)) + 1);

  OLD_text_begin(g.color, g.font);
  const float lo = static_cast<float>(d.lo_val_lab), end = static_cast<float>(d.hi_val_lab) + d.step;
  float prev = 0.0f;
  d.ticks = 0;
  for (int k = 0; d.ticks < most; ++k) {
    const float val = lo + static_cast<float>(k) * d.step;
    if (!(val < end - d.step * 1e-3f)) break;  // the top, allowing for the step's own rounding
    if (k > 0 && val == prev) break;           // a step too small to move the value
    prev = val;
    ++d.ticks;
    const float q = val / d.modnum, sgn = val < 0.0f ? -1.0f : 1.0f;
    const bool major = std::fabs(static_cast<float>(static_cast<int>(q + sgn * 0.00001f)) - q) < 0.00002f;
    const float a = OLD_dial_angle(val, g.en);
    float corner[4][2], lx, ly;
    if (g.is_round) {
      const float S = std::sin(a * con.degtorad), C = std::cos(a * con.degtorad);
      const float lr = label_radius(g, num_rad, tic_rad1, tic_rad2, label_reach(label_digits(d, val), S, C));
      lx = c.xc + lr * S, ly = c.yc + lr * C;
      const float r[4] = {tic_rad1, tic_rad2, tic_rad2, tic_rad1}, w[4] = {-tic_arc, -tic_arc, tic_arc, tic_arc};
      for (int i = 0; i < 4; ++i) corner[i][0] = c.xc + r[i] * S + w[i] * C, corner[i][1] = c.yc + r[i] * C - w[i] * S;
    } else {
      lx = c.xc + num_x, ly = c.yc + a;
      const float xs[4] = {tic_x, tic_x, tic_x + tic_drad, tic_x + tic_drad}, ys[4] = {-tic_arc, tic_arc, tic_arc, -tic_arc};
      for (int i = 0; i < 4; ++i) corner[i][0] = c.xc + xs[i], corner[i][1] = c.yc + a + ys[i];
    }
    const float s0 = major ? 330.0f : 338.0f, s1 = major ? 333.0f : 341.0f;
    OLD_rec_add({OLD_draw_kind::fill, lin_tex(), g.color, major ? 1 : 0, corner[0][0], corner[0][1], 0.0f, 0.0f, a,
                 g.color, 1.0f, s0, 98.0f, s1, 108.0f});
    if (PANEL_rec_draws()) {
      const float st[4][2] = {{s0, 98}, {s0, 108}, {s1, 108}, {s1, 98}};
      float q[4][4];
      for (int i = 0; i < 4; ++i) q[i][0] = st[i][0] * TEXEL, q[i][1] = st[i][1] * TEXEL, q[i][2] = corner[i][0], q[i][3] = corner[i][1];
      OLD_batch_quad(q);
    }
    if (major) label(g, d, val, lx, ly);
  }
  OLD_text_end();
}

// The airspeed dials' legend, 20 by 8 pixels at every scale, its top 29
// pixels over the centre; on a dial whose scale is drawn small, lowered
// under the top label, which stands in from the ticks (label_radius).
void face_piece(bool own_scale)
{
  float top = 29.0f;
  if (own_scale) {
    // The top label, one glyph high across the radius, stands in from the
    // first tick radius as label_radius sets the labels of an airspeed dial.
    const float s = ins_size, top_label = std::min(35.0f * s, 42.0f * s - 5.5f - 1.0f);
    top = std::min(top, std::round(top_label - 5.5f));
  }
  const float y0 = top - 8.0f;
  OLD_rec_add({OLD_draw_kind::cell, lin_tex(), -1, 0, mnw.win_x - 10.0f, mnw.win_y + y0, 20.0f, 8.0f, 0.0f,
               COL_WHITE_DIMMED, 1.0f, 26, 114, 46, 122});
  if (PANEL_rec_draws())
    OLD_run_2dquad(lin_tex(), COL_WHITE_DIMMED, 1.0f, -10, y0, 26 * TEXEL, 114 * TEXEL, -10, top, 26 * TEXEL, 122 * TEXEL,
                   10, top, 46 * TEXEL, 122 * TEXEL, 10, y0, 46 * TEXEL, 114 * TEXEL);
}

void ecam_label(const gauge& g, float dx, float dy)
{
  const char* text = nullptr;
  float x = dx - 9.0f;
  switch (g.type) {
    case 294: case 308: case 461: case 463: text = "RPM"; break;
    case 295: case 309: text = "N1", x = dx - 6.0f; break;
    case 296: text = "MPR"; break;
    case 297: case 311: text = "EPR"; break;
    case 298: case 312: text = "TRQ"; break;
    case 299: case 313: text = "FF", x = dx - 6.0f; break;
    default: return;
  }
  OLD_OGL_string(COL_WHITE_LIT, x, dy - ins_size * (g.is_round ? 20.0f : 49.0f), text, OLD_NO_WRAP, OLD_CS_N);
}

bool thrust_point_present(int p)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  if (f.fail_stat[62 + p] == FLT_FAIL_FAILED) return false;
  if (v.hide_prop_at_90_vect && f.vert_disc_cant_vector[p] >= 90.0f) return false;
  if (p < v.num_engines && !en_is_prop(0, p) && v.engn_type[p] != 7) return false;
  return true;
}

void engine_needles(const gauge& g, float dx, float dy)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const int en = g.en;
  float dat = 0.0f, mult = 1.0f;
  int dig = 4, dec = 0;
  switch (g.fam) {
    case F_PRP: case F_HELO: dat = of_engine(f.POINT_tac_rad, en) * con.rsctorpm; break;
    case F_ENG: case F_GYRO: dat = of_engine(f.ENGN_tacrad, en) * con.rsctorpm; break;
    case F_N1: dat = of_engine(f.ENGN_N1_, en), dig = 3; break;
    case F_MPR: dat = of_engine(f.ENGN_MPR, en), dig = 3, dec = 1, mult = 10.0f; break;
    case F_EPR: dat = of_engine(f.ENGN_EPR, en), dig = 3, dec = 2, mult = 10.0f; break;
    case F_TRQ:
      dat = 100.0f * of_engine(f.ENGN_TRQ_nm, en) / (v.trq_max_eng > 1.0f ? v.trq_max_eng : 1.0f), dig = 3;
      break;
    case F_FF: dat = of_engine(f.ENGN_FF_kgs, en) * con.kgstolbs * 3600.0f; break;
    case F_ITT: dat = of_engine(f.ENGN_ITT, en); break;
    default: break;
  }
  const float angle = OLD_dial_angle(dat, en);
  const float s = ins_size;
  if ((g.shape == TAPE && !g.is_ecam) || g.shape == DRUMS)
    OLD_plot_solid_tape_group(dx - 3.0f * static_cast<float>(dig), dy + (g.shape == TAPE ? 43.0f : -22.0f),
                              dat * mult, dig);
  if (g.shape == NUMBER) {
    if (tot_volt_avail() > 0.1f)
      OLD_OGL_number(g.color, dx - 3.0f * static_cast<float>(dig) * s + 3.0f, dy - 4.0f * s, dat, dig, dec, 1,
                     OLD_CS_S);
    return;
  }
  if (g.shape == TAPE) {
    const float lo = OLD_dial_now.lo_ang_ned;
    const float x1 = (dx - 2.0f) * s, x2 = (dx + 2.0f) * s, y1 = dy * s + lo, y2 = dy * s + angle;
    OLD_rec_add({OLD_draw_kind::fill, near_tex(), COL_WHITE_LIT, 2, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1,
                 0.0f, COL_WHITE_LIT, 1.0f, 85, 103, 85, 103});
    if (PANEL_rec_draws())
      OLD_run_2dquad(near_tex(), COL_WHITE_LIT, 1.0f, x1, y1, 85 * TEXEL, 103 * TEXEL, x1, y2, 85 * TEXEL, 103 * TEXEL, x2,
                 y2, 85 * TEXEL, 103 * TEXEL, x2, y1, 85 * TEXEL, 103 * TEXEL);
    return;
  }
  if (g.fam == F_HELO) {
    OLD_plot_INS_needle(dx, dy, angle, 53);
    const int n = std::clamp(v.num_engines, 0, ACF_ENGINES);
    for (int i = 0; i < n; ++i)
      OLD_plot_INS_needle(dx, dy, OLD_dial_angle(f.ENGN_tacrad[i] * con.rsctorpm / gear_ratio(en), en), 53);
    return;
  }
  if (g.fam == F_GYRO) {
    OLD_plot_INS_needle(dx, dy, angle, 54);
    const int n = std::clamp(v.num_thrustpoints, 0, THRUST_POINTS);
    for (int p = 0; p < n; ++p) {
      if (!thrust_point_present(p) || (v.prop_type[p] != 3 && v.prop_type[p] != 7)) continue;
      float a = OLD_dial_angle(10.0f * f.POINT_tac_rad[1] * con.rsctorpm, 0);
      if (p % 2 != 0 && v.cus_rnd_mirror[4] != 0) a = 360.0f - a;
      OLD_plot_INS_needle(dx, dy, a, 53);
    }
    return;
  }
  OLD_plot_INS_needle(dx, dy, angle, g.shape == DRUMS ? 54 : (g.is_ecam ? 39 : 53));
}

void speed_needles(const gauge& g, float dx, float dy)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  if (g.is_vvi) {
    OLD_plot_INS_needle(dx, dy, OLD_dial_angle(f.vvi_ind_fpm, 0), 11);
    return;
  }
  const float vel = f.v_ind_kts;
  const float pole = v.Mmo * con.lcl_a * std::sqrt(std::max(con.lcl_sig, 0.0f)) * con.msctokts;
  const float v_mmo = std::clamp(pole, 0.0f, std::max(v.Vne_kts, 0.0f));
  float ang, bar;
  if (g.is_mach) ang = OLD_dial_angle(f.Mach, 0), bar = OLD_dial_angle(v.Mmo, 0);
  else if (g.type >= 80) ang = OLD_dial_angle(vel, 0), bar = OLD_dial_angle(v_mmo, 0);
  else ang = OLD_a_of_v(vel), bar = OLD_a_of_v(v_mmo);
  if (g.type == 77 || g.type == 79 || g.type == 81 || g.type == 83 || g.type == 85)
    OLD_plot_solid_tape_group(dx - 10.0f, dy - 21.0f, vel, 3);
  if (v.Mmo > 0.0f) OLD_plot_INS_needle(dx, dy, bar, 2);
  const bool kind1 = between(g.type, 76, 79) || between(g.type, 82, 85);
  OLD_plot_INS_needle(dx, dy, ang, kind1 ? 1 : 0);
}

}  // namespace

float OLD_dial_angle(float v, int en, bool mirror)
{
  const OLD_dial& d = OLD_dial_now;
  const veh_struct& p = veh[0];
  float a;
  const int s = d.cus_sel;
  const float L = custom_on(s) ? p.cus_rnd_lo_val[s] : 0.0f, H = custom_on(s) ? p.cus_rnd_hi_val[s] : 0.0f;
  const float D = custom_on(s) ? p.cus_doub_val[s] : 0.0f;
  const float span = (H - D) * 0.5f + (D - L);
  if (custom_on(s) && p.cus_non_lin[s] != 0 && span != 0.0f) {
    const float k = (d.hi_ang_ned - d.lo_ang_ned) / span;
    a = v < D ? d.lo_ang_ned + (v - L) * k : d.lo_ang_ned + (D - L) * k + (v - D) * k * 0.5f;
    a = std::clamp(a, std::min(d.lo_ang_ned, d.hi_ang_ned), std::max(d.lo_ang_ned, d.hi_ang_ned));
  } else {
    a = linear(d.lo_val_ned, d.lo_ang_ned, d.hi_val_ned, d.hi_ang_ned, v);
  }
  if (mirror && s >= 0 && s < ACF_CUS_GAUGES && p.cus_rnd_mirror[s] != 0 && en % 2 != 0) a = 360.0f - a;
  return a;
}

void OLD_update_eng_asi(int type, float dx, float dy, int en, int ec_type)
{
  const gauge g = classify(type, en, ec_type);
  OLD_dial& d = OLD_dial_now;
  d = OLD_dial{};
  d.cus_sel = -1;
  if (!family_scale(g, d)) {
    __MACIBM_alert(0, "Bad OLD_update_eng_asi argument!", "", "", "", ALERT_FATAL, "OLD_panel", __LINE__);
    return;
  }
  apply_custom(g, d);
  OLD_run_open();  // the dial's quads in one draw
  if (g.is_ecam && g.draw_scale) ecam_label(g, dx, dy);
  if (between(type, 74, 85)) face_piece(g.draw_scale && !between(type, 74, 79));
  const bool preset = between(type, 74, 79);
  d.draw_scale = g.draw_scale && !preset;
  if (d.draw_scale) {
    layout(g, d);
    const draw_ctx c{dx * ins_size + mnw.win_x, dy * ins_size + mnw.win_y};
    // The arcs, ticks, labels and needles go out in the kit's one run.
    const bool speed = g.is_asi && !g.is_mach, rpm = g.is_tac && g.is_round;
    if (speed) speed_arcs(c, en);
    if (rpm) rpm_arcs(g, c);
    ticks(g, d, c);
  }
  if (g.is_asi || g.is_vvi) speed_needles(g, dx, dy);
  else engine_needles(g, dx, dy);
  OLD_run_close();
}
