// One engine of the user's aircraft advanced by one flight-model period:
// fuel and combustion, the air it breathes, manifold pressure, mixture,
// temperatures, spool speeds and torque of every engine kind, fuel flow, oil
// and the battery current its loads draw.
#include <cmath>

#include "FLTUTIL.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "PROPEL.h"
#include "PROPEL_local.h"

namespace {

constexpr float SL_PAS = 101325.0f;  // sea-level pressure the boost figures are given against

bool is_piston(int t) { return t == 0 || t == 1; }
bool is_jet(int t) { return t == 4 || t == 5; }
bool is_rocket(int t) { return t == 6 || t == 7; }
bool is_prop_kind(int t) { return t == 0 || t == 1 || t == 2 || t == 8 || t == 3; }

// x moved toward target with time constant T (s) over one step.
float lag(float x, float target, float T)
{
  const float a = mnw.prd_FM / T;
  return (1.0f - a) * x + a * target;
}

// What one call works out and later steps read.
struct engine_call {
  int en, type;
  float prop_rpm_rat;
  int got_milk;
  float flow_rat, powr_rat, temp_rat;  // mixture ratios
  float idle, star_torque_rat, eff_throttle;
  int starter_on;
  float starter_torque;
};

void combustion(engine_call& c)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int en = c.en;
  int& burning = f.ENGN_burning_fuel[en];
  if (c.type == 3 || is_rocket(c.type)) {
    burning = c.got_milk;
  } else if (is_piston(c.type)) {
    burning = c.got_milk;
    // Too lean to fire against the previous step's density ratio.
    if (f.CONT_ignition[en] == 0 || f.ENGN_carb_ice[en] > 0.5f || f.ENGN_tacrad[en] < 0.25f * v.RSC_idlespeed_ENGN ||
        f.CONT_mixt[en] < f.ENGN_sigma[en] - 0.5f)
      burning = 0;
  } else {
    // Turbines latch: once lit they burn until fuel or spool speed runs out.
    if (stg.igniter[en]) burning = 1;
    if (!c.got_milk) burning = 0;
    const float n = c.type == 2 || c.type == 8 ? f.ENGN_N1_[en] : f.ENGN_N2_[en];
    if (n < 1.0f) burning = 0;
  }
  if (PROPEL_failed(0, FAIL_ENGN + en) || PROPEL_failed(0, FAIL_ENGN_SEP + en)) burning = 0;

  float& rat = f.ENGN_burning_rat[en];
  if (!burning) {
    rat = 0.0f;
  } else {
    const float T = is_prop_kind(c.type) ? v.fuel_intro_time_prop : v.fuel_intro_time_jet;
    rat = T > 0.0f ? fltlim(rat + mnw.prd_FM / T, 0.0f, 1.0f) : 1.0f;
  }
}

void manifold_pressure(const engine_call& c, float sigma)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int en = c.en;
  const float r = v.RSC_idlespeed_ENGN > 0.0f ? fltlim(f.ENGN_tacrad[en] / v.RSC_idlespeed_ENGN, 0.0f, 1.0f) : 1.0f;
  const float full = (1.05f - 0.1f * c.prop_rpm_rat) * (0.7f * f.CONT_thro_use[en] + 0.3f) * v.MP_max * sigma *
                     (con.sl_T_cel + 273.15f) / 288.15f;
  const float ambient = con.lcl_P_pas * con.pasto_hg;
  const float target = fltlim(ambient + (full - ambient) * r, fltmin2(ambient, full), fltmax2(ambient, full));
  f.ENGN_MPR[en] = lag(f.ENGN_MPR[en], target, 1.0f);
}

void density_ratio(engine_call& c)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int en = c.en;
  const float sig = con.lcl_sig;
  const float fade = sig >= 0.1f ? 1.0f : fltlim(10.0f * (sig - 0.1f) + 1.0f, 0.0f, 1.0f);
  float sigma = 1.0f;
  if (is_jet(c.type)) {
    const float boost = fltlim(1.0f - sig, 0.0f, v.max_boost_pas_jet / SL_PAS);
    sigma = sig + boost * fade;
    const float M = f.Mach;
    if (c.type == 5) sigma -= 0.5f * M * sig * sig;
    else sigma += 0.2f * fltlim(M, 0.0f, 1.0f) * sig;
    if (M > 1.0f) sigma *= 2.4f * M * M / (0.4f * M * M + 2.0f);  // density ratio across a normal shock
    if (M > v.max_mach_eff) sigma /= 1.0f + 5.0f * (M - v.max_mach_eff);
  } else if (c.type != 3 && !is_rocket(c.type)) {
    const float ram = 0.75f * f.Qstatic / SL_PAS;
    float boost = 1.0f - sig;
    if (boost < ram) boost = ram;
    else if (boost > v.max_boost_pas_prop / SL_PAS + ram) boost = v.max_boost_pas_prop / SL_PAS + ram;
    sigma = sig + boost * fade;
    if (c.type == 0) sigma *= (1.0f - 0.1f * f.CONT_heat[en]) * (1.0f - f.ENGN_carb_ice[en]);
    if (is_piston(c.type) && (f.CONT_ignition[en] == 1 || f.CONT_ignition[en] == 2)) sigma *= 0.85f;
    sigma *= fltlim(1.0f - f.inlet_ice, 0.0f, 1.0f);
  }
  sigma = fltmax2(sigma, 0.0f);
  f.ENGN_sigma[en] = sigma;
  if (is_piston(c.type)) manifold_pressure(c, sigma);
}

void mixture(engine_call& c)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int en = c.en;
  c.flow_rat = c.powr_rat = c.temp_rat = 0.0f;
  if (!f.ENGN_burning_fuel[en]) return;
  const float thro = f.CONT_thro_use[en];
  if (c.type == 3 || is_rocket(c.type)) {
    c.flow_rat = c.powr_rat = c.temp_rat = 1.0f;
  } else if (is_piston(c.type)) {
    const float best = f.ENGN_sigma[en] - 0.4f + 0.2f * c.prop_rpm_rat;
    if (v.drive_by_wire_EQ) f.CONT_mixt[en] = best;  // automatic mixture
    const float d = f.CONT_mixt[en] - best;
    const float loss = d <= 0.0f ? 2.0f * d * d : 0.1f * std::fabs(d);  // lean costs more than rich
    c.flow_rat = fltlim(f.CONT_mixt[en] + 1.0f - best, 0.0f, 2.0f);
    c.powr_rat = fltlim(1.0f - loss, 0.0f, 2.0f);
    c.temp_rat = fltlim((0.85f - 0.4f * std::fabs(d)) * std::sqrt(0.5f * thro + 0.5f), 0.0f, 2.0f);
  } else {
    c.flow_rat = c.powr_rat = 1.0f;
    const float N = c.type == 2 ? f.ENGN_N1_[en] : f.ENGN_N2_[en];
    const float K = c.type == 8 ? 8.0f : 10.0f;
    const float a = fltlim(K / N, 0.0f, 2.0f);  // a slow spool runs hot
    float t = 0.36f * thro + 0.12f - 0.15f * (N / 100.0f) * (N / 100.0f);
    if (thro > 0.9f) t += 3.4f * (thro - 0.9f);
    t = fltlim(t, 0.0f, fltlim(1.0f - a, 0.0f, 1.0f));
    c.temp_rat = a + t;
  }
}

void temperatures(const engine_call& c)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int en = c.en;
  const float T_F = 1.8f * con.lcl_T_cel + 32.0f;
  float cht_src = v.max_EGT != 0.0f ? f.ENGN_EGT[en] / v.max_EGT * v.max_CHT : 0.0f;
  if (is_prop_kind(c.type)) cht_src -= (f.AV_sig_kts + f.POINT_DVinc[en]) - v.V_ref_ms * con.msctokts;  // cooling air
  f.ENGN_EGT[en] = lag(f.ENGN_EGT[en], c.temp_rat * v.max_EGT + T_F - 59.0f, 1.0f);
  f.ENGN_ITT[en] = lag(f.ENGN_ITT[en], c.temp_rat * v.max_ITT + con.lcl_T_cel - 15.0f, 1.0f);
  f.ENGN_CHT[en] = lag(f.ENGN_CHT[en],
                       cht_src + (con.sl_T_cel - 15.0f) - 50.0f * (f.CONT_cowl[en] - 0.5f) + T_F - 59.0f, 100.0f);
  const float oil_src =
      v.max_CHT != 0.0f ? v.max_OILT * f.ENGN_CHT[en] / (v.max_CHT * fltmax2(con.lcl_sig, 0.01f)) : 0.0f;
  f.ENGN_OILT[en] = lag(f.ENGN_OILT[en], oil_src + T_F - 59.0f, 50.0f);
}

void idle_and_starter(engine_call& c)
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int en = c.en;
  const float idle_rat = v.idle_rat[stg.idle_speed[en] ? 1 : 0];
  switch (c.type) {
    case 0:
    case 1:
      c.idle = 0.23f * idle_rat;
      c.star_torque_rat = v.trans_loss + 0.35f;
      break;
    case 8:
      c.idle = 0.19f * idle_rat;
      c.star_torque_rat = v.trans_loss + 0.1f;
      break;
    case 2:
      c.idle = 0.22f * idle_rat;
      c.star_torque_rat = 0.05f;
      break;
    case 4:
    case 5:
      c.idle = 0.27f * idle_rat;
      c.star_torque_rat = 0.1f;
      break;
    default: c.idle = c.star_torque_rat = 0.0f; break;
  }
  c.eff_throttle = (1.0f - c.idle) * f.CONT_thro_use[en] + c.idle;
  if (is_prop_kind(c.type) && v.drive_by_wire_EQ) {
    // The engine computer holds the speed between idle and red line.
    const float w = f.ENGN_tacrad[en];
    if (w < v.RSC_idlespeed_ENGN) c.eff_throttle += 5.0f * (v.RSC_idlespeed_ENGN - w) / v.RSC_redline_ENGN;
    if (w > v.RSC_redline_ENGN) c.eff_throttle += 5.0f * (v.RSC_redline_ENGN - w) / v.RSC_redline_ENGN;
  }
  c.starter_torque = 0.0f;
  if (PROPEL_bus_value() > 0.1f && c.starter_on)
    c.starter_torque = c.star_torque_rat * f.ENGN_bat_volt[en] * v.starter_rat;
}

// The spool law shared by jets (on N2) and the free turbine's gas generator
// (on N1): fuel drives it toward the throttle's speed against air drag,
// windmilling, bearing friction once the oil is gone, and the starter.
float spool_step(const engine_call& c, float n, float n1, float windmill_k, float sigma)
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float target = 100.0f * PROPEL_signed_pow(c.eff_throttle * f.ENGN_burning_rat[c.en], 0.33f);
  const float drag = sigma * (n / 100.0f) * (n / 100.0f);
  const float windmill = fltmax2(0.0f, (windmill_k * f.AV_msc - n1) * 0.015f * sigma);
  const float bearing = fltlim(1.995f * (1.0f - f.ENGN_oil_lube_rat[c.en]) + 0.005f, 0.005f, 2.0f);
  const float drive = fltlim((target - n + 10.0f * c.eff_throttle) / 10.0f, 0.0f, 2.0f);
  const float accel = drag * drive + windmill - drag - bearing * fltlim(n, -1.0f, 1.0f) + c.starter_torque;
  return n + accel / v.spool_time_jet * 75.0f * mnw.prd_FM;
}

void spool_and_torque(const engine_call& c)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int en = c.en;
  const float sigma = f.ENGN_sigma[en];
  const float power_avail = f.ENGN_burning_rat[en] * sigma * c.powr_rat;
  const float rr = c.prop_rpm_rat;
  const float friction = fltlim(100.0f * rr, -1.0f, 1.0f);  // static friction, signed by the turning sense

  if (is_rocket(c.type)) {
    f.ENGN_N1_[en] = f.ENGN_N2_[en] = 100.0f * power_avail * PROPEL_signed_sqrt(f.CONT_thro_use[en]);
    return;
  }
  if (is_jet(c.type)) {
    const float k = c.type == 5 ? 0.15f : 0.05f;
    f.ENGN_N2_[en] = spool_step(c, f.ENGN_N2_[en], f.ENGN_N1_[en], k, sigma);
    f.ENGN_N1_[en] = 100.0f * PROPEL_signed_pow(f.ENGN_N2_[en] / 100.0f, 3.0f);  // fan by the cube of the core
    return;
  }
  if (c.type == 2) {
    f.ENGN_N1_[en] = spool_step(c, f.ENGN_N1_[en], f.ENGN_N1_[en], 0.25f, sigma);
    f.ENGN_N2_[en] = 100.0f * rr;
    f.ENGN_TRQ_nm[en] = (1.51f * PROPEL_signed_pow(f.ENGN_N1_[en] / 100.0f, 3.0f) -
                         0.5f * PROPEL_signed_pow(rr, 3.0f) - 0.01f * friction) *
                        v.trq_max_eng * sigma;
    return;
  }
  // Piston, fixed turbine, electric: torque peaks at red line and fades to
  // nothing at standstill and at twice red line.
  const float P = 1.0f - std::fabs(rr - 1.0f);
  float drive = 0.0f;
  float drag = 0.0f;
  if (is_piston(c.type)) {
    drive = PROPEL_signed_pow(P, 0.2f) * 1.3f * c.eff_throttle * power_avail;
    // A slow piston engine runs rough; the wheel angle serves as a fast phase.
    const float idle = v.RSC_idlespeed_ENGN;
    const float A = idle == 0.0f ? 0.1f : fltlim(0.2f * (idle - f.ENGN_tacrad[en]) / idle, 0.0f, 0.2f);
    const float rough = A * std::sin(2.0f * con.pi * f.tire_rotation[en] * con.degtorad);
    drag = 0.15f * friction + 0.15f * rr * std::fabs(rr) * sigma + rough;
  } else if (c.type == 8) {
    drive = PROPEL_signed_pow(P, 0.2f) * 1.25f * c.eff_throttle * power_avail;
    drag = 0.01f * friction + 0.24f * rr * std::fabs(rr) * sigma;
  } else {
    drive = 1.01f * c.eff_throttle * power_avail;
    drag = 0.01f * friction;
  }
  f.ENGN_N1_[en] = f.ENGN_N2_[en] = fltmax2(0.0f, 100.0f * rr);
  const float dry_friction = (1.0f - f.ENGN_oil_lube_rat[en]) * fltlim(100.0f * rr, -10.0f, 10.0f);
  f.ENGN_TRQ_nm[en] = (drive - dry_friction - drag + c.starter_torque) * v.trq_max_eng;
}

void fuel_flow(const engine_call& c)
{
  flt_struct& f = flt[0];
  const int en = c.en;
  if (net.getting_ff) return;  // a peer supplies it
  float target = 0.0f;
  if (c.got_milk) {
    // The thrust and shaft power of the previous sub-step: this one's come later.
    float burn = 0.0f;
    if (c.type == 7) burn = fuelburn_kgpersec(get_rocket_thrust(en), en) * veh[0].num_blades[en];
    else if (is_prop_kind(c.type)) burn = fuelburn_kgpersec(f.ENGN_power[en], en);
    else burn = fuelburn_kgpersec(f.POINT_thrust[en], en);
    target = burn * c.flow_rat * f.ENGN_burning_rat[en];
  }
  const float a = 5.0f * mnw.prd_FM;
  f.ENGN_FF_kgs[en] = (1.0f - a) * f.ENGN_FF_kgs[en] + a * target;
}

void oil(const engine_call& c)
{
  flt_struct& f = flt[0];
  const int en = c.en;
  float x = 1.0f;
  if (is_prop_kind(c.type)) x = c.prop_rpm_rat;
  else if (is_jet(c.type)) x = f.ENGN_N2_[en] / 100.0f;
  if (PROPEL_failed(0, FAIL_OIL_PUMP + en)) {
    f.ENGN_OILP[en] = lag(f.ENGN_OILP[en], 0.0f, 1.0f);
    f.ENGN_oil_lube_rat[en] = fltlim(f.ENGN_oil_lube_rat[en] - mnw.prd_FM / 240.0f, 0.0f, 1.0f);  // 240 s of oil
  } else {
    f.ENGN_OILP[en] = lag(f.ENGN_OILP[en], 0.5f * veh[0].max_OILP * PROPEL_signed_sqrt(x), 1.0f);
    f.ENGN_oil_lube_rat[en] = 1.0f;
  }
}

}  // namespace

void init_engine_specs(int en, int burn_fuel)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  engine_call c{};
  c.en = en;
  c.type = v.engn_type[en];
  c.prop_rpm_rat = f.ENGN_tacrad[en] / (v.RSC_redline_ENGN > 1.0f ? v.RSC_redline_ENGN : 1.0f);
  c.starter_on = mnw.totl_time < stg.start_time[en];
  if (c.starter_on && f.CONT_ignition[en] == 0) f.CONT_ignition[en] = 3;

  c.got_milk = PROPEL_fuel_source(en, burn_fuel);
  combustion(c);
  density_ratio(c);
  mixture(c);
  temperatures(c);
  idle_and_starter(c);
  spool_and_torque(c);
  fuel_flow(c);
  oil(c);
  PROPEL_battery_loads(en, c.starter_on);
}
