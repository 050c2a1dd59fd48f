// Engine gauges: the value and scale of every engine quantity (shared with
// the tapes and the engine page), the round gauges with and without a drum
// read-out, the coloured marks of the speed gauges, the two combined gauges
// with a needle per half, and the rotor tachometers with a needle per engine
// or per rotor.
#include <algorithm>
#include <cmath>

#include "FLTUTIL.h"
#include "GAUGE_geometry.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "p_gauge.h"
#include "p_inline.h"
#include "p_tapes.h"

namespace {

constexpr int CUS_FF = 10;  // the custom gauge entry of the fuel-flow kind
constexpr float ROUND_LO = -135.0f, ROUND_HI = 135.0f;  // degrees
constexpr float LINEAR_LO = -50.0f, LINEAR_HI = 34.0f;  // pixels up from the origin
// The read-out's centre under the needle. On the engine page's gauges it
// stands in the scale's open foot, below the end ticks and the labels.
constexpr float DRUM_X = 0.0f, DRUM_Y = -23.0f, PAGE_DRUM_Y = -44.0f;
constexpr float NO_ENGINE_FLOW = 0.001f;  // full-power flow of an engine that burns nothing we know

bool is_combined(int t) { return t == 607 || t == 608; }

// Entry e of an engine array; an engine the arrays do not hold reads 0.
float at(const float (&a)[ACF_ENGINES], int e) { return e >= 0 && e < ACF_ENGINES ? a[e] : 0.0f; }
int at(const int (&a)[ACF_ENGINES], int e) { return e >= 0 && e < ACF_ENGINES ? a[e] : 0; }

// Full-power fuel flow of engine en in the flight model's unit (kg/s).
float full_power_flow(int en)
{
  const veh_struct& v = veh[0];
  if (en < 0 || en >= ACF_ENGINES) return NO_ENGINE_FLOW;
  const float sfc = v.SFC[en];
  if (en_is_roc(0, en)) return v.rock_max_opt * sfc;
  if (en_is_jet(0, en)) return v.thrust_max * sfc * (v.burner_inc > 1.0f ? 3.0f : 1.0f);  // afterburner
  if (en_is_prop(0, en)) return v.power_max * sfc;
  return NO_ENGINE_FLOW;
}

// The propeller's speed scale end; a geared propeller of type 5 reads against
// the gearing of the first engine.
float prop_scale_end(int en)
{
  const veh_struct& v = veh[0];
  float hi = 1.2f * v.RSC_redline_PROP * con.rsctorpm;
  const float own = at(v.prop_gear_rat, en);
  // A ratio of 0 (none given) would put the end at infinity: left as it is.
  if (at(v.prop_type, en) == 5 && own > 0.0f) hi *= v.prop_gear_rat[0] / own;
  return hi;
}

void fill_kind(const ENG_kind_row& r, int en)
{
  GAUGE_record& g = GAUGE_now;
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  g.cus_sel = r.cus;
  g.dig_use = r.digits, g.dec_use = r.decimals;
  if (g.is_round) {
    g.lo_ang_ned = ROUND_LO, g.hi_ang_ned = ROUND_HI;
  } else {
    g.lo_ang_ned = LINEAR_LO, g.hi_ang_ned = LINEAR_HI;
  }
  g.lo_val_ned = 0.0f;
  const float engine_top = 1.2f * v.RSC_redline_ENGN * con.rsctorpm;
  switch (r.kind) {
  case ENG_K_PRP:
    g.value = at(f.POINT_tac_rad, en) * con.rsctorpm;
    g.hi_val_ned = prop_scale_end(en);
    break;
  case ENG_K_ENG:
  case ENG_K_GYRO:
    g.value = at(f.ENGN_tacrad, en) * con.rsctorpm;
    g.hi_val_ned = engine_top;
    break;
  case ENG_K_HELO:
    g.value = at(f.POINT_tac_rad, en) * con.rsctorpm;
    g.hi_val_ned = engine_top;
    break;
  case ENG_K_N1: g.value = at(f.ENGN_N1_, en), g.hi_val_ned = 100.0f; break;
  case ENG_K_N2: g.value = at(f.ENGN_N2_, en), g.hi_val_ned = 100.0f; break;
  case ENG_K_MPR:
    g.value = at(f.ENGN_MPR, en);
    g.hi_val_ned = PANEL_whole(v.MP_max + 1.0f);
    break;
  case ENG_K_EPR:
    g.value = at(f.ENGN_EPR, en);
    g.lo_val_ned = 1.0f;
    g.hi_val_ned = PANEL_whole((v.EPR_max + 0.1f) * 10.0f) / 10.0f;
    break;
  case ENG_K_TRQ: {
    // An engine without torque data (a maximum of 1 N·m or less) reads the
    // torque itself, times 100.
    const float max_nm = v.trq_max_eng > 1.0f ? v.trq_max_eng : 1.0f;
    g.value = at(f.ENGN_TRQ_nm, en) / max_nm * 100.0f;
    g.hi_val_ned = 100.0f;
    break;
  }
  case ENG_K_FF:
    g.value = at(f.ENGN_FF_kgs, en) * con.kgstolbs * 3600.0f;  // pounds per hour
    g.hi_val_ned = con.kgstolbs * 3600.0f * full_power_flow(en);
    break;
  case ENG_K_ITT: g.value = at(f.ENGN_ITT, en), g.hi_val_ned = v.max_ITT; break;
  case ENG_K_EGT: g.value = at(f.ENGN_EGT, en), g.hi_val_ned = v.max_EGT; break;
  case ENG_K_CHT: g.value = at(f.ENGN_CHT, en), g.hi_val_ned = v.max_CHT; break;
  case ENG_K_OILP: g.value = at(f.ENGN_OILP, en), g.hi_val_ned = v.max_OILP; break;
  case ENG_K_OILT: g.value = at(f.ENGN_OILT, en), g.hi_val_ned = v.max_OILT; break;
  }
  switch (r.kind) {
  case ENG_K_N1: case ENG_K_N2: case ENG_K_MPR: case ENG_K_EPR: case ENG_K_TRQ: g.labels_are_values = 1; break;
  default: break;
  }
}

// The two halves of a combined gauge: temperature on the left rising
// clockwise, the other quantity on the right rising anticlockwise.
void fill_combined(int en, int side)
{
  GAUGE_record& g = GAUGE_now;
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const bool oil = ins_type == 607;
  g.cus_sel = -1;
  g.lo_val_ned = 0.0f;
  if (side == 0) {
    g.value = oil ? at(f.ENGN_OILT, en) : at(f.ENGN_CHT, en);
    g.hi_val_ned = oil ? v.max_OILT : v.max_CHT;
    g.lo_ang_ned = 200.0f, g.hi_ang_ned = 320.0f;
  } else {
    g.value = oil ? at(f.ENGN_OILP, en) : at(f.ENGN_EGT, en);
    g.hi_val_ned = oil ? v.max_OILP : v.max_EGT;
    g.lo_ang_ned = 160.0f, g.hi_ang_ned = 40.0f;
  }
}

// A rotor tachometer's extra needle at the origin.
void rotor_needle(float ang) { plot_ins_overlay(0.0f, 0.0f, ang, 0, 1.0f, GAUGE_now.lit_all, 1, 2); }

void rotor_needles(int en)
{
  const GAUGE_record& g = GAUGE_now;
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  rotor_needle(GAUGE_angle(en, g.value));
  if (ins_type == 322) {
    // Each engine's speed brought down to rotor speed by the gauge engine's
    // gearing; an engine without a ratio shows its own speed.
    const float gear = at(v.prop_gear_rat, en) > 0.0f ? at(v.prop_gear_rat, en) : 1.0f;
    const int n = std::clamp(v.num_engines, 0, ACF_ENGINES);
    for (int e = 0; e < n; ++e) rotor_needle(GAUGE_angle(en, f.ENGN_tacrad[e] * con.rsctorpm / gear));
    return;
  }
  // Every working rotor of the gyroplane reads the second thrust point's
  // speed, shown ten times over.
  const int n = std::clamp(v.num_thrustpoints, 0, ACF_ENGINES);
  for (int e = 0; e < n; ++e) {
    if (!have_this_part(0, e, PART_KIND_DISC) || (v.prop_type[e] != 3 && v.prop_type[e] != 7)) continue;
    rotor_needle(GAUGE_angle(e, f.POINT_tac_rad[1] * con.rsctorpm * 10.0f));
  }
}

bool eng_claims(int t) { return (ENG_kind_of(t) != nullptr && !ECAM_claims(t)) || is_combined(t); }

void eng_fill(int en, int side)
{
  if (is_combined(ins_type)) {
    fill_combined(en, side);
    return;
  }
  ENG_fill(en, side);
}

}  // namespace

void ENG_fill(int en, int)
{
  const ENG_kind_row* r = ENG_kind_of(ins_type);
  if (r) fill_kind(*r, en);
}

void ENG_after_custom(int)
{
  const ENG_kind_row* r = ENG_kind_of(ins_type);
  if (!r || r->kind != ENG_K_FF || veh[0].cus_dig_use[CUS_FF]) return;
  // Big flows read in thousands or hundreds of pounds per hour.
  GAUGE_record& g = GAUGE_now;
  if (g.hi_val_ned > 99999.0f) {
    g.dig_scale *= 0.001f;
  } else if (g.hi_val_ned > 9999.0f) {
    g.dig_scale *= 0.01f;
  }
}

int ENG_arcs(int en, GAUGE_arc out[2])
{
  const GAUGE_record& g = GAUGE_now;
  const veh_struct& v = veh[0];
  float lo, hi, red;
  switch (ins_type) {
  case 294: case 301: case 196:
    lo = v.RSC_mingreen_PROP, hi = v.RSC_maxgreen_PROP, red = v.RSC_redline_PROP;
    break;
  case 461: case 462: case 197: case 322: case 323:
    lo = v.RSC_mingreen_ENGN, hi = v.RSC_maxgreen_ENGN, red = v.RSC_redline_ENGN;
    break;
  default: return 0;
  }
  const auto ang = [&](float rsc) { return GAUGE_angle(en, rsc * con.rsctorpm) * con.degtorad; };
  const float a_red = ang(red);
  out[0] = {13, ang(lo), ang(hi), g.tic_rad - 2.0f, g.tic_rad};
  out[1] = {1, a_red - 0.1f, a_red + 0.1f, g.tic_rad - 8.0f, g.tic_rad};
  return 2;
}

void ENG_bands(int en)
{
  GAUGE_arc arcs[2];
  const int n = ENG_arcs(en, arcs);
  for (int i = 0; i < n; ++i) GAUGE_draw_arc(arcs[i]);
}

void ENG_draw_round(int en, int)
{
  const GAUGE_record& g = GAUGE_now;
  const float ang = GAUGE_angle(en, g.value);
  if (ENG_has_drum(ins_type)) {
    const float dig_val = g.value * g.dig_scale + g.dig_offset;
    plot_solid_0_10_vert(DRUM_X, g.is_ecam ? PAGE_DRUM_Y : DRUM_Y, dig_val, g.dig_use, 0, 1, g.lit_all);
  }
  plot_ins_overlay(g.xc, g.yc, ang, 0, 1.0f, g.lit_all, 1, 2);
  if (ins_type == 322 || ins_type == 323) rotor_needles(en);
}

const GAUGE_family ENG_family = {eng_claims, eng_fill, ENG_after_custom, ENG_bands, ENG_draw_round};
