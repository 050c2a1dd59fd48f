// The end of the build-up: the force and moment totals turned into linear
// accelerations in world axes and angular accelerations in aircraft axes, one
// Euler step of the velocities and rates, and the overall coefficients.
#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_interp.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"

// A sound aircraft keeps its mass and inertias far above these; they only
// stop a broken definition (or a separated engine heavier than what is left)
// from dividing by zero. The clamps below then bound the result.
constexpr float MASS_FLOOR_KG = 0.01f;
constexpr float INERTIA_FLOOR_KGM2 = 0.01f;
constexpr float LOAD_FACTOR_MAX = 1000.0f;  // g
constexpr float ANG_ACCEL_MAX = 10000.0f;   // deg/s^2

static float at_least(float v, float floor) { return v > floor ? v : floor; }

// Gravity pulls toward the planet's centre, which lies at (0, -planet_rad, 0)
// in the region frame: away from the region origin it leans toward the origin.
static void add_gravity(flt_struct& f)
{
  const double R = con.planet_rad;
  const double up = R + f.dob_y;
  const double r = std::sqrt(f.dob_x * f.dob_x + up * up + f.dob_z * f.dob_z);
  f.ax -= static_cast<float>(con.lcl_g * f.dob_x / r);
  f.ay -= static_cast<float>(con.lcl_g * up / r);
  f.az -= static_cast<float>(con.lcl_g * f.dob_z / r);
}

// Floating: the displaced water lifts, and its centre below the centre of
// gravity rights the aircraft.
static void add_buoyancy(flt_struct& f, float m)
{
  const veh_struct& v = veh[0];
  const float B = v.m_displaced * con.g * f.disp_rat * con.lcl_sig;
  f.ay += B / m;
  f.M -= B * f.sin_the * v.m_displaced_y;
  f.L -= B * f.sin_phi * v.m_displaced_y;
}

// Moments of a pilot's weight moved to steer (hang gliders and the like), and
// of a centre of gravity away from the reference the coefficients assume.
static void add_balance_moments(flt_struct& f, float m)
{
  const veh_struct& v = veh[0];
  const float g = con.g;
  if (v.mass_shift > 0.0f) {
    f.N -= f.g_axil * g * v.mass_shift_dx * f.FC_roll * v.mass_shift;
    f.N += f.g_side * g * v.mass_shift_dz * f.FC_ptch * v.mass_shift;
    f.L += f.g_nrml * g * v.mass_shift_dx * f.FC_roll * v.mass_shift;
    f.M += f.g_nrml * g * v.mass_shift_dz * f.FC_ptch * v.mass_shift;
  }
  f.N += f.g_side * g * f.cgz_ref_to_default * m;
  f.M += f.g_nrml * g * f.cgz_ref_to_default * m;
}

void totals_to_accelerations()
{
  flt_struct& f = flt[0];
  const float g = con.g;
  const float m = at_least(f.m_total, MASS_FLOOR_KG);

  f.g_nrml = fltlim((f.fnrml_prop_acf + f.fnrml_aero_acf + f.fnrml_gear_acf) / m / g, -LOAD_FACTOR_MAX, LOAD_FACTOR_MAX);
  f.g_axil = fltlim((f.faxil_prop_acf + f.faxil_aero_acf + f.faxil_gear_acf) / m / g, -LOAD_FACTOR_MAX, LOAD_FACTOR_MAX);
  f.g_side = fltlim((f.fside_prop_acf + f.fside_aero_acf + f.fside_gear_acf) / m / g, -LOAD_FACTOR_MAX, LOAD_FACTOR_MAX);
  any_to_wrl(f.g_side * g, f.g_nrml * g, f.g_axil * g, &f.ax, &f.ay, &f.az, f.sin_psi, f.cos_psi, f.sin_the,
             f.cos_the, f.sin_phi, f.cos_phi);
  add_gravity(f);
  add_buoyancy(f, m);
  add_balance_moments(f, m);
  f.g_total = std::sqrt((f.ay + con.lcl_g) * (f.ay + con.lcl_g) + f.ax * f.ax + f.az * f.az) / g;

  // Roll is about the aircraft's z axis, pitch about x, yaw about y. The
  // user's artificial damping also pulls small roll and pitch angles back.
  const float* damp = mnw.damp_rat;
  const float Jzz = at_least(f.Jzz_total, INERTIA_FLOOR_KGM2);
  const float Jxx = at_least(f.Jxx_total, INERTIA_FLOOR_KGM2);
  const float Jyy = at_least(f.Jyy_total, INERTIA_FLOOR_KGM2);
  f.Pdot = f.L / Jzz * con.radtodeg - (fltlim(f.phi, -10.0f, 10.0f) * 4.0f + f.P) * damp[1];
  f.Qdot = f.M / Jxx * con.radtodeg - (fltlim(f.the, -10.0f, 10.0f) * 6.0f + f.Q) * damp[0];
  f.Rdot = f.N / Jyy * con.radtodeg - damp[2] * f.R;
  f.Pdot = fltlim(f.Pdot, -ANG_ACCEL_MAX, ANG_ACCEL_MAX);
  f.Qdot = fltlim(f.Qdot, -ANG_ACCEL_MAX, ANG_ACCEL_MAX);
  f.Rdot = fltlim(f.Rdot, -ANG_ACCEL_MAX, ANG_ACCEL_MAX);
}

void ride_on_mother()
{
  flt_struct& f = flt[0];
  f.ax = f.ay = f.az = 0.0f;
  f.P = f.Q = f.R = 0.0f;
  f.Prad = f.Qrad = f.Rrad = 0.0f;
  f.Pdot = f.Qdot = f.Rdot = 0.0f;
  f.vx = flt[1].vx;
  f.vy = flt[1].vy;
  f.vz = flt[1].vz;
}

// Standing still with the weight on the gear, small yawing is friction that
// the tyres would stop: fade the yaw rate out below 4 deg/s and 4 deg/s^2.
void ground_yaw_hold()
{
  flt_struct& f = flt[0];
  const float m = at_least(f.m_total, MASS_FLOOR_KG);
  if (!(f.V_msc < 5.0f && f.fnrml_gear_acf > m * con.g * 0.5f)) return;
  const float dt = mnw.prd_FM;
  fck.running_Rdot = (1.0f - dt) * fck.running_Rdot + f.Rdot * dt;
  const float damp_vel = fltlim(interp(4.0f, 0.0f, 2.0f, 1.0f, std::fabs(f.R), 0), 0.0f, 1.0f);
  const float damp_acc = fltlim(interp(4.0f, 0.0f, 2.0f, 1.0f, std::fabs(fck.running_Rdot), 0), 0.0f, 1.0f);
  const float rot_mult = 1.0f - damp_vel * damp_acc;
  f.Rrad *= rot_mult;
  f.R *= rot_mult;
  f.Rdot *= rot_mult;
}

void euler_step()
{
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM;
  f.P += f.Pdot * dt;
  f.Q += f.Qdot * dt;
  f.R += f.Rdot * dt;
  f.vx += f.ax * dt;
  f.vy += f.ay * dt;
  f.vz += f.az * dt;

  // Right after a crash the wreck is brought to rest.
  if (mnw.totl_time < msc.crash_damp_timeout) {
    const float k = 1.0f - 5.0f * dt;
    f.P *= k;
    f.Q *= k;
    f.R *= k;
    f.vx *= k;
    f.vy *= k;
    f.vz *= k;
  }
  if (veh[0].chute_area > 0.0f && stg.chute_on) {
    const float k = 1.0f - stg.chute_deploy_rat * 0.1f * dt;
    f.P *= k;
    f.Q *= k;
    f.R *= k;
  }
  f.Prad = f.P * con.degtorad;
  f.Qrad = f.Q * con.degtorad;
  f.Rrad = f.R * con.degtorad;
}

// The reference wing: every present wing-type part 8..27 flatter than 45
// degrees (so no fins).
static void reference_wing()
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  fcc.S_ref = fcc.C_ref = fcc.B_ref = 0.0f;
  fcc.n_ref = 0;
  const part_table parts = present_parts();
  for (int en = PART_WING_FIRST; en <= PART_MISC_WING_LAST; ++en) {
    if (!parts.here[en] || !(std::fabs(v.dihednow[en]) < 45.0f)) continue;
    const float chord = (v.Croot[en] + v.Ctip[en]) * 0.5f;
    fcc.n_ref += 1;
    fcc.B_ref = fltmax2(fcc.B_ref, 2.0f * (v.semilen_SEG[en] * f.cos_act_sweep[en] * f.cos_act_dihed[en] + v.Xarm[en]));
    fcc.C_ref += chord;
    fcc.S_ref += chord * v.semilen_SEG[en] * f.cos_act_sweep[en];
  }
}

// A quotient whose divisor is zero (standing still, no wing, no drag) has no
// value; the coefficient reads 0 then rather than carrying infinity or NaN
// into the data output.
static float ratio_or_zero(float num, float den)
{
  if (den == 0.0f) return 0.0f;
  const float r = num / den;
  return std::isfinite(r) ? r : 0.0f;
}

void overall_coefficients()
{
  flt_struct& f = flt[0];
  reference_wing();
  f.lift_path_axis = f.fnrml_aero_acf * f.cos_alph - f.faxil_aero_acf * f.sin_alph;
  f.side_path_axis = f.fside_aero_acf * f.cos_beta - f.faxil_aero_acf * f.sin_beta;
  f.drag_path_axis = f.fside_aero_acf * f.sin_beta + f.faxil_aero_acf * f.cos_alph + f.fnrml_aero_acf * f.sin_alph;

  const float c_mean = fcc.n_ref > 0 ? fcc.C_ref / fcc.n_ref : 0.0f;
  f.C_m = ratio_or_zero(f.M, fcc.S_ref * c_mean * f.Qstatic);
  f.C_n = ratio_or_zero(f.N, fcc.S_ref * fcc.B_ref * f.Qstatic);
  f.cl_overall = ratio_or_zero(f.lift_path_axis, fcc.S_ref * f.Qstatic);
  f.cd_overall = ratio_or_zero(f.drag_path_axis, fcc.S_ref * f.Qstatic);
  f.l_o_d = ratio_or_zero(f.lift_path_axis, f.drag_path_axis);

  // The integration offset the attitude by one degree for a requested test
  // (flag 2 became 1); report the response once, with or without the dump.
  if (msc.stab_ptch_test == 1 || msc.stab_hdng_test == 1) {
    dump_stability_report();
    msc.stab_ptch_test = 0;
    msc.stab_hdng_test = 0;
  }
}
