// The propeller and rotor rig: the aircraft held in a steady airstream while
// the flight model's own disc, engine and shaft steps run.
#include "PROPEL_rig.h"

#include <cmath>

#include "FLTCALC_aero.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_wind.h"
#include "HL_DRPLANE_defs.h"
#include "HL_TYPES.h"
#include "PROPEL.h"
#include "PROPEL_local.h"

namespace {

constexpr float AIR_R = 287.053f;     // J/(kg K)
constexpr float AIR_GAMMA = 1.4f;
constexpr float RIG_T_K = 288.15f;    // 15 C: the standard day's temperature
constexpr float RIG_HEIGHT_M = 3000.0f;  // above a ground far out of reach
constexpr float SETTLE_TOL = 1.0e-4f;    // relative change of thrust and torque over a second
constexpr float MIN_SETTLE_S = 3.0f;

// The model's sub-step and the cycle dump's switch, put back as the rig
// leaves.
class kept_clock {
public:
  kept_clock() : prd_(mnw.prd_FM), cyc_(mnw.cyc_out) {}
  ~kept_clock()
  {
    mnw.prd_FM = prd_;
    mnw.cyc_out = cyc_;
  }
  kept_clock(const kept_clock&) = delete;
  kept_clock& operator=(const kept_clock&) = delete;

private:
  float prd_;
  int cyc_;
};

// The airstream of the last hold, in aircraft axes (m/s, the air's motion
// past the aircraft), and the shaft's aft unit vector.
struct held_air {
  float a[3];
  float aft[3];
};

void shaft_aft(int en, float aft[3])
{
  const flt_struct& f = flt[0];
  const float s = f.side_disc_cant_cyclic[en] * con.degtorad;
  const float v = f.vert_disc_cant_cyclic[en] * con.degtorad;
  aft[0] = -std::sin(s);
  aft[1] = -std::cos(s) * std::sin(v);
  aft[2] = std::cos(s) * std::cos(v);
}

// Calm air of density rho at 15 C; the pressure follows the gas law.
void rig_atmosphere(float rho)
{
  con.lcl_T_cel = con.lcl_T_cel_total = RIG_T_K - 273.15f;
  con.sl_T_cel = 15.0f;
  con.lcl_r_met = rho;
  con.lcl_sig = rho / 1.225f;
  con.lcl_P_pas = rho * AIR_R * RIG_T_K;
  con.lcl_a = std::sqrt(AIR_GAMMA * AIR_R * RIG_T_K);
  atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
  atm.now_turb_inc = 0.0f;
  wfs.trb_rat = 0.0f;
  wfs.therm_vy = wfs.slope_vy = 0.0f;
}

// The blade pitch of every disc: pitch_deg on en, each other disc on its
// fine stop.
void set_pitches(int en, float pitch_deg)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const int n = v.num_thrustpoints < ACF_ENGINES ? v.num_thrustpoints : ACF_ENGINES;
  for (int e = 0; e < n; ++e) {
    f.CONT_prop_mode[e] = 1;
    f.POINT_pitch_deg_ref[e] = e == en ? pitch_deg : v.min_pitch[e];
  }
}

// The aircraft still and level in the air, its controls centred, every disc
// on its shaft (no cyclic tilt), and the airstream V set up: along the shaft
// of a propeller, along the nose of a rotor, rising through it at flow_deg.
held_air hold(int en, float pitch_deg, const PROPEL_rig_air& air)
{
  flt_struct& f = flt[0];
  mnw.cyc_out = 0;
  mnw.puff1 = 0;
  mnw.prd_FM = air.dt;
  rig_atmosphere(air.rho);
  f.psi = f.the = f.phi = 0.0f;
  f.sin_psi = f.sin_the = f.sin_phi = 0.0f;
  f.cos_psi = f.cos_the = f.cos_phi = 1.0f;
  f.dob_x = f.dob_z = 0.0;
  f.dob_y = RIG_HEIGHT_M;
  f.terrain_y_cg = -1.0e6f;
  f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  f.FC_ptch = f.FC_roll = f.FC_hdng = 0.0f;
  for (int e = 0; e < ACF_ENGINES; ++e) {
    f.cyclic_elev_disc_tilt[e] = f.cyclic_ailn_disc_tilt[e] = 0.0f;
    f.Q_rotor_rad[e] = f.R_rotor_rad[e] = 0.0f;
  }
  // No ground near: the ground-effect stage's factors of every part are one.
  for (int k = 0; k < ACF_PARTS; ++k) f.CL_grndeffect[k] = f.CD_grndeffect[k] = 1.0f;
  set_pitches(en, pitch_deg);
  update_def_angles(0);

  held_air h{};
  shaft_aft(en, h.aft);
  if (PROPEL_rig_is_rotor(en)) {
    const float fl = air.flow_deg * con.degtorad;
    h.a[0] = 0.0f;
    h.a[1] = air.V * std::sin(fl);
    h.a[2] = air.V * std::cos(fl);
  } else {
    for (int k = 0; k < 3; ++k) h.a[k] = air.V * h.aft[k];
  }
  // Level, so the world's axes are the aircraft's.
  f.vx_air_on_acf = h.a[0];
  f.vy_air_on_acf = h.a[1];
  f.vz_air_on_acf = h.a[2];
  f.vx = -h.a[0];
  f.vy = -h.a[1];
  f.vz = -h.a[2];
  f.AV_msc = f.V_msc = air.V;
  return h;
}

void clear_sums()
{
  flt_struct& f = flt[0];
  f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0.0f;
  f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
  f.L = f.M = f.N = 0.0f;
}

// The wing stage after the discs, as the force build-up runs it: among its
// sums it sets each blade's dynamic-pressure centroid, whose factor the next
// sub-step's blade lift takes.
void after_discs() { add_wing_element_forces(); }

// A rotor's disc stays on its shaft: the head's tilt is not the rig's.
void keep_disc_on_shaft(int en)
{
  flt_struct& f = flt[0];
  f.cyclic_elev_disc_tilt[en] = f.cyclic_ailn_disc_tilt[en] = 0.0f;
  f.Q_rotor_rad[en] = f.R_rotor_rad[en] = 0.0f;
}

// The section angle at 0.75 R of the blade at 12 o'clock, degrees, by
// interpolation between the elements' centres.
float alpha_at_75(int en)
{
  const veh_struct& v = veh[0];
  const int els = v.els[en] < ACF_RINGS ? v.els[en] : ACF_RINGS;
  const float r75 = 0.75f * PROPEL_rig_radius(en);
  float r_prev = 0.0f;
  float a_prev = flt[0].alpha_el[en][0][0];
  for (int el = 0; el < els; ++el) {
    const float r = PROPEL_arm(en, static_cast<float>(el) + 0.5f, 0);
    const float a = flt[0].alpha_el[en][el][0];
    if (r >= r75 && el > 0) return a_prev + (a - a_prev) * (r75 - r_prev) / (r - r_prev);
    r_prev = r;
    a_prev = a;
  }
  return a_prev;
}

// Settles while step() moves the model on one sub-step: done once thrust and
// torque change by less than SETTLE_TOL of their scale over a second and
// extra() agrees.
template <class Step, class Extra>
int settle(int en, const PROPEL_rig_air& air, float max_s, float T_scale, float Q_scale, Step step, Extra extra)
{
  const flt_struct& f = flt[0];
  const int per_s = static_cast<int>(std::lround(1.0f / air.dt));
  const int most = static_cast<int>(std::lround(max_s / air.dt));
  const int least = static_cast<int>(std::lround(MIN_SETTLE_S / air.dt));
  float T_was = f.POINT_thrust[en];
  float Q_was = f.POINT_drag_TRQ[en];
  for (int k = 1; k <= most; ++k) {
    step();
    if (k % per_s != 0) continue;
    const float T = f.POINT_thrust[en];
    const float Q = f.POINT_drag_TRQ[en];
    const bool still = std::fabs(T - T_was) <= SETTLE_TOL * fltmax2(std::fabs(T), T_scale) &&
                       std::fabs(Q - Q_was) <= SETTLE_TOL * fltmax2(std::fabs(Q), Q_scale);
    const bool agreed = extra();
    if (k >= least && still && agreed) return 1;
    T_was = T;
    Q_was = Q;
  }
  return 0;
}

// The thrust and torque units of a disc at rpm: a hundredth of what a
// coefficient of one would give, below which a change does not count.
void scales(int en, float rpm, float rho, float* T_scale, float* Q_scale)
{
  const float n = std::fabs(rpm) / 60.0f;
  const float D = 2.0f * PROPEL_rig_radius(en);
  *T_scale = 0.01f * rho * n * n * D * D * D * D;
  *Q_scale = *T_scale * D;
}

PROPEL_rig_point measure(int en, float pitch_deg, const PROPEL_rig_air& air, const held_air& h, int settled)
{
  const flt_struct& f = flt[0];
  const float rpm = f.POINT_tac_rad[en] * con.rsctorpm;
  PROPEL_rig_point p = PROPEL_rig_coefficients(en, air.V, rpm, f.POINT_thrust[en], f.POINT_drag_TRQ[en], air.rho);
  p.pitch = pitch_deg;
  p.alpha75 = alpha_at_75(en);
  p.induced = f.POINT_DVinc[en];
  p.settled = settled;
  if (PROPEL_rig_is_rotor(en)) {
    const float tip = std::fabs(f.POINT_tac_rad[en]) * PROPEL_rig_radius(en);
    const float axial = h.a[0] * h.aft[0] + h.a[1] * h.aft[1] + h.a[2] * h.aft[2];
    float edge2 = 0.0f;
    for (int k = 0; k < 3; ++k) edge2 += (h.a[k] - axial * h.aft[k]) * (h.a[k] - axial * h.aft[k]);
    p.mu = tip > 0.0f ? std::sqrt(edge2) / tip : 0.0f;
    p.lambda = tip > 0.0f ? (axial + 0.5f * f.POINT_DVinc[en]) / tip : 0.0f;
  }
  return p;
}

// Every engine running as a flight start leaves it, at throttle, its
// shaft at speed rsc_start, fuel in the tanks.
void engines_running(float throttle, float start_rat)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const int n = v.num_engines < ACF_ENGINES ? v.num_engines : ACF_ENGINES;
  for (int t = 0; t < v.num_tanks && t < ACF_TANKS; ++t) f.m_fuel[t] = 0.5f * v.m_fuel_tot * v.tank_rat[t];
  stg.fuel_tank_sel = 4;
  stg.battery = 1;
  stg.clutch_trq_engag = 1;
  for (float& r : stg.clutch_rat) r = 1.0f;
  for (int e = 0; e < n; ++e) {
    f.ENGN_burning_fuel[e] = 1;
    f.ENGN_burning_rat[e] = 1.0f;
    f.ENGN_carb_ice[e] = 0.0f;
    f.CONT_ignition[e] = 3;
    f.CONT_mixt[e] = 1.0f;
    f.CONT_heat[e] = 0.0f;
    f.CONT_thro_use[e] = f.CONT_thro_ref[e] = throttle;
    f.ENGN_tacrad[e] = start_rat * v.RSC_redline_ENGN;
    f.POINT_tac_rad[e] = f.ENGN_tacrad[e] / v.prop_gear_rat[e];
    f.ENGN_bat_volt[e] = 1.0f;
    f.ENGN_oil_lube_rat[e] = 1.0f;
    if (v.engn_type[e] == 2 || v.engn_type[e] == 8) f.ENGN_N1_[e] = 90.0f;
    stg.igniter[e] = 1;
    stg.generator[e] = 1;
    stg.fuel_pump[e] = 1;
    stg.idle_speed[e] = 1;
    stg.start_time[e] = mnw.totl_time - 1.0f;  // the starter long since off
  }
}

}  // namespace

int PROPEL_rig_is_rotor(int en)
{
  const int t = veh[0].prop_type[en];
  return t == 3 || t == 5 || t == 7;
}

float PROPEL_rig_radius(int en) { return PROPEL_arm(en, static_cast<float>(veh[0].els[en]), 0); }

float PROPEL_rig_blade_angle75(int en, float pitch_deg)
{
  const veh_struct& v = veh[0];
  const int els = v.els[en] < ACF_RINGS ? v.els[en] : ACF_RINGS;
  const float r75 = 0.75f * PROPEL_rig_radius(en);
  float r_prev = 0.0f;
  float i_prev = v.incidence[en][0];
  for (int el = 0; el < els; ++el) {
    const float r = PROPEL_arm(en, static_cast<float>(el) + 0.5f, 0);
    const float i = v.incidence[en][el];
    if (r >= r75 && el > 0) return pitch_deg + i_prev + (i - i_prev) * (r75 - r_prev) / (r - r_prev);
    r_prev = r;
    i_prev = i;
  }
  return pitch_deg + i_prev;
}

PROPEL_rig_point PROPEL_rig_coefficients(int en, float V, float rpm, float T, float Q, float rho)
{
  PROPEL_rig_point p;
  p.V = V;
  p.rpm = rpm;
  p.T = T;
  p.Q = Q;
  const float omega = std::fabs(rpm) * con.rpmtorsc;
  p.P = Q * omega;
  const float R = PROPEL_rig_radius(en);
  if (omega <= 0.0f || R <= 0.0f || rho <= 0.0f) return p;
  if (PROPEL_rig_is_rotor(en)) {
    const float A = con.pi * R * R;
    const float tip = omega * R;
    p.CT = T / (rho * A * tip * tip);
    p.CP = p.P / (rho * A * tip * tip * tip);
    p.mu = V / tip;
    return p;
  }
  const float n = omega / con.pim2;
  const float D = 2.0f * R;
  p.J = V / (n * D);
  p.CT = T / (rho * n * n * D * D * D * D);
  p.CP = p.P / (rho * n * n * n * D * D * D * D * D);
  p.eta = p.CP > 0.0f ? p.J * p.CT / p.CP : 0.0f;
  return p;
}

PROPEL_rig_point PROPEL_rig_at_rpm(int en, float rpm, float pitch_deg, const PROPEL_rig_air& air, float max_s)
{
  const kept_clock clock;
  const held_air h = hold(en, pitch_deg, air);
  flt_struct& f = flt[0];
  const float omega = std::fabs(rpm) * con.rpmtorsc;
  f.POINT_tac_rad[en] = omega;
  float T_scale = 0.0f;
  float Q_scale = 0.0f;
  scales(en, rpm, air.rho, &T_scale, &Q_scale);
  const FLT_parts_scope parts;
  const FLT_foil_names_scope foils;
  const int ok = settle(
      en, air, max_s, T_scale, Q_scale,
      [&] {
        clear_sums();
        f.POINT_tac_rad[en] = omega;  // the shaft turned at its fixed rate
        if (PROPEL_rig_is_rotor(en)) keep_disc_on_shaft(en);
        do_a_prop(en);
        after_discs();
        mnw.totl_time += air.dt;
      },
      [] { return true; });
  return measure(en, pitch_deg, air, h, ok);
}

PROPEL_rig_point PROPEL_rig_free_run(int en, float throttle, float pitch_deg, const PROPEL_rig_air& air, float max_s)
{
  const kept_clock clock;
  const held_air h = hold(en, pitch_deg, air);
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  engines_running(throttle, 0.85f);
  const int ne = v.num_engines < ACF_ENGINES ? v.num_engines : ACF_ENGINES;
  float T_scale = 0.0f;
  float Q_scale = 0.0f;
  scales(en, v.RSC_redline_PROP * con.rsctorpm, air.rho, &T_scale, &Q_scale);
  float w_was = f.POINT_tac_rad[en];
  const FLT_parts_scope parts;
  const int ok = settle(
      en, air, max_s, T_scale, Q_scale,
      [&] {
        clear_sums();
        for (int e = 0; e < ne; ++e) init_engine_specs(e, 0);
        if (PROPEL_rig_is_rotor(en)) keep_disc_on_shaft(en);
        do_all_props();
        after_discs();
        mnw.totl_time += air.dt;
      },
      [&] {
        // A second's drift of the shaft below a thousandth of its speed.
        const float w = f.POINT_tac_rad[en];
        const bool still = std::fabs(w - w_was) <= 1.0e-3f * fltmax2(std::fabs(w), 1.0f);
        w_was = w;
        return still;
      });
  return measure(en, pitch_deg, air, h, ok);
}

float PROPEL_rig_rpm(int en)
{
  const veh_struct& v = veh[0];
  return (v.des_rpm_prp[en] > 0.0f ? v.des_rpm_prp[en] : v.RSC_redline_PROP) * con.rsctorpm;
}

float PROPEL_rig_pitch(int en)
{
  const veh_struct& v = veh[0];
  if (PROPEL_rig_is_rotor(en)) return 0.5f * (v.min_pitch[en] + v.max_pitch[en]);
  return v.min_pitch[en];
}

std::vector<PROPEL_rig_point> PROPEL_rig_sweep(int en, float rpm, float pitch_deg, const PROPEL_rig_air& air,
                                               float step, float last)
{
  std::vector<PROPEL_rig_point> c;
  const float omega = std::fabs(rpm) * con.rpmtorsc;
  const float R = PROPEL_rig_radius(en);
  const bool rotor = PROPEL_rig_is_rotor(en);
  // Per unit of J, n D; per unit of mu, the tip speed.
  const float per_unit = rotor ? omega * R : omega / con.pim2 * 2.0f * R;
  int below = 0;
  for (int k = 0;; ++k) {
    const float x = step * static_cast<float>(k);
    if (x > last + 0.5f * step) break;
    PROPEL_rig_air a = air;
    a.V = x * per_unit;
    c.push_back(PROPEL_rig_at_rpm(en, rpm, pitch_deg, a));
    if (!rotor && c.back().CT < 0.0f && ++below >= 2) break;
  }
  return c;
}

float PROPEL_rig_zero_thrust_j(const std::vector<PROPEL_rig_point>& c)
{
  for (size_t k = 1; k < c.size(); ++k) {
    const PROPEL_rig_point& a = c[k - 1];
    const PROPEL_rig_point& b = c[k];
    if (a.CT > 0.0f && b.CT <= 0.0f) return a.J + (b.J - a.J) * a.CT / (a.CT - b.CT);
  }
  return -1.0f;
}

PROPEL_rig_point PROPEL_rig_peak_efficiency(const std::vector<PROPEL_rig_point>& c)
{
  PROPEL_rig_point best;
  for (const PROPEL_rig_point& p : c) {
    if (p.CT <= 0.0f) break;
    if (p.eta > best.eta) best = p;
  }
  return best;
}
