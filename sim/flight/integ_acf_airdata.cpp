// Air data of the user's aircraft. Per sub-step: speeds, dynamic pressure,
// Mach and heights, then the pitot-static instruments with failures and
// blockages, the turn coordinator, slip ball and vertical-speed indicator,
// the magnetic compass with its turning and acceleration errors, and the gyro
// power. Per frame: the stall warning, the line ends of a tow, a winch or a
// slung load, and the ground-proximity flags.
#include <cmath>

#include "FLTCALC_lines.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_ground.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "autopilot.h"
#include "integ_acf.h"
#include "integ_acf_local.h"
#include "p_utils_power.h"
#include "plat_rand.h"

constexpr int FAIL_ASI = 1, FAIL_ALT = 3, FAIL_TURN = 4, FAIL_VVI = 6, FAIL_PITOT = 52, FAIL_STATIC = 53;
constexpr float TURN_GAIN = 8.696f;      // indicator degrees per degree-per-second of turn
constexpr float BLOCKED_KTS_PER_FT = 0.05f;

pitot_kept_struct pik;

static float lag(float x, float target, float dt, float T) { return (1.0f - dt / T) * x + target * dt / T; }
static bool failed(int slot) { return flt[0].fail_stat[slot] == FLT_FAIL_FAILED; }

// Turn and slip, vertical speed: steps 6 to 8.
static void turn_slip_vvi(flt_struct& f, float dt, float tr_roll, float tr_hdng)
{
  if (!failed(FAIL_TURN)) {
    f.TR_roll_ind_deg = lag(f.TR_roll_ind_deg, fltlim(tr_roll * TURN_GAIN, -60.0f, 60.0f), dt, 0.5f);
    f.TR_hdng_ind_deg = lag(f.TR_hdng_ind_deg, fltlim(tr_hdng * TURN_GAIN, -60.0f, 60.0f), dt, 0.5f);
  }
  const float slip = fltlim(std::atan2(f.g_side, f.g_nrml) * con.radtodeg, -8.0f, 8.0f);
  f.slip_ind_deg = lag(f.slip_ind_deg, slip, dt, 2.0f);
  if (!failed(FAIL_VVI)) f.vvi_ind_fpm = lag(f.vvi_ind_fpm, f.Vh_fpm, dt, 0.5f);
}

// A blocked pitot reads like an altimeter; a blocked static port freezes the
// altimeter and vertical speed and makes the airspeed read high in a descent.
static void blockages(flt_struct& f, float h_now)
{
  const bool pitot = failed(FAIL_PITOT), stat = failed(FAIL_STATIC);
  if (!pitot) {
    pik.ref_spd = f.v_ind_kts;
    pik.ref_alt_pitot = h_now;
  }
  if (stat) {
    f.vvi_ind_fpm = pik.ref_vvi;
  } else {
    pik.ref_alt_static = h_now;
    pik.ref_vvi = f.vvi_ind_fpm;
  }
  if (stat) f.h_ind_ft = pik.ref_alt_static;
  if (pitot) f.v_ind_kts = pik.ref_spd + (f.h_ind_ft - pik.ref_alt_pitot) * BLOCKED_KTS_PER_FT;
  if (stat) f.v_ind_kts = pik.ref_spd - (h_now - pik.ref_alt_static) * BLOCKED_KTS_PER_FT;
}

static void compass(flt_struct& f, float dt)
{
  const float psi = f.psi;
  const float del_ew = psi <= 180.0f ? 90.0f - std::fabs(psi - 90.0f) : 90.0f - std::fabs(psi - 270.0f);
  const float accel_mod = -f.ax * del_ew * 0.2f * fltlim(f.V_msc, 0.0f, 1.0f);
  const float tan_dip = std::tan((45.0f - static_cast<float>(f.dob_lat) * 0.5f) * con.degtorad);
  const float m = f.psi_mag_act * con.degtorad;
  const float term = fltwrap(std::atan2(std::sin(m) * f.cos_phi - tan_dip * f.sin_phi, std::cos(m)) * con.radtodeg +
                                 accel_mod,
                             -180.0f, 180.0f);
  const float now = fltwrap(f.com_ind_mag, -180.0f, 180.0f);
  const float del = fltwrap(term - now, -180.0f, 180.0f);
  f.com_ind_mag = fltwrap(f.com_ind_mag + del * dt, 0.0f, 360.0f);  // swings at its error per second
}

void air_data_substep(float vu)
{
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM;
  const bool bus = tot_volt_avail() > 0.1f;
  const float tr_roll = bus ? f.R * 0.6333f + f.P * 0.1f : 0.0f;
  const float tr_hdng = bus ? f.R * 0.6333f : 0.0f;

  f.V_msc = std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
  // The airspeed is the previous sub-step's: it is derived after this block.
  f.Qstatic = 0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc;
  // Before the world step has set the local air there is no speed of sound.
  f.Mach = con.lcl_a > 0.0f ? f.AV_msc / con.lcl_a : 0.0f;
  f.AV_sig_kts = kias_with_mach(f.Mach);
  f.Vh_fpm = vu * con.msctofpm;
  f.psi_mag_act = fltwrap(f.psi + env.mag_var, 0.0f, 360.0f);

  float svx, svy, svz;
  f.terrain_y_cg = find_local_y(static_cast<float>(f.dob_x), static_cast<float>(f.dob_z), &svx, &svy, &svz, &f.i,
                                &f.j, 1);
  f.y_agl_mtr = static_cast<float>(f.dob_y) - veh[0].h_eqlbm - f.terrain_y_cg;

  if (f.pitot_ice < 0.1f && !failed(FAIL_ASI)) f.v_ind_kts = f.AV_sig_kts * f.cos_alph;
  if (!failed(FAIL_ALT)) f.h_ind_ft = static_cast<float>(f.dob_ele) * con.mtrstoft;
  const float h_now = f.h_ind_ft;
  turn_slip_vvi(f, dt, tr_roll, tr_hdng);
  blockages(f, h_now);
  f.h_ind_ft += (nav.baro_setting_HG - con.sl_P_pas * con.pasto_hg) * 1000.0f;  // 1000 ft per inch
  compass(f, dt);

  f.gyro_force[0] = f.vacuum;
  f.gyro_force[1] = avionics_powered(0) ? tot_volt_avail() : 0.0f;
  // A random walk of up to a degree a second, and a yaw-rate term.
  const float walk = static_cast<float>(crt_rand()) * 2.0f / CRT_RAND_MAX - 1.0f;
  f.dg_drift[0] = fltwrap(f.dg_drift[0] + (walk - f.R * 0.05f) * dt, -180.0f, 180.0f);
  manage_gyro(0);
  manage_gyro(1);
}

static void tow_line_ends()
{
  const flt_struct& f = flt[0];
  const flt_struct& t = flt[1];
  const veh_struct& v = veh[0];
  const bool winch = stg.win_waiting || stg.win_inprog;
  const float hook_y = winch ? v.win_hook_Y : v.tow_hook_Y;
  const float hook_z = winch ? v.win_hook_Z : v.tow_hook_Z;
  float* e0 = env.tow_line[0];
  float* e1 = env.tow_line[1];
  any_to_wrl(0.0f, hook_y, hook_z, &e0[0], &e0[1], &e0[2], f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi,
             f.cos_phi);
  if (stg.tow_waiting || stg.tow_inprog)
    any_to_wrl(0.0f, veh[1].win_hook_Y, veh[1].win_hook_Z, &e1[0], &e1[1], &e1[2], t.sin_psi, t.cos_psi, t.sin_the,
               t.cos_the, t.sin_phi, t.cos_phi);
  e0[0] += static_cast<float>(f.dob_x);
  e0[1] += static_cast<float>(f.dob_y);
  e0[2] += static_cast<float>(f.dob_z);
  e1[0] += static_cast<float>(t.dob_x);
  e1[1] += static_cast<float>(t.dob_y);
  e1[2] += static_cast<float>(t.dob_z);
  if (winch)
    for (int k = 0; k < 3; ++k) e1[k] = stg.winxyz[k];
}

static void slung_load_ends()
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (!v.jett_is_slung || f.m_jettison <= 0.01f) {
    // No load: it hangs still below the aircraft, and a new load's first
    // call has no damping term.
    lnk.prev_len = 0.0f;
    env.jet_line[1][0] = static_cast<float>(f.dob_x);
    env.jet_line[1][1] = static_cast<float>(f.dob_y) - f.jett_len;
    env.jet_line[1][2] = static_cast<float>(f.dob_z);
    env.jet_vel[0] = f.vx;
    env.jet_vel[1] = f.vy;
    env.jet_vel[2] = f.vz;
    return;
  }
  float ax, ay, az;
  any_to_wrl(v.jett_xyz[0], v.jett_xyz[1], v.jett_xyz[2], &ax, &ay, &az, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the,
             f.sin_phi, f.cos_phi);
  env.jet_line[0][0] = static_cast<float>(f.dob_x) + ax;
  env.jet_line[0][1] = static_cast<float>(f.dob_y) + ay;
  env.jet_line[0][2] = static_cast<float>(f.dob_z) + az;
  for (int k = 0; k < 3; ++k) env.jet_line[1][k] += env.jet_vel[k] * mnw.prd_FM;
}

static void ground_proximity()
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (!(mnw.puff05 && (v.warn1_EQ || v.warn2_EQ) && stg.warn_bb)) return;
  stg.BB_pullup = stg.BB_sinkrate = stg.BB_gear = 0;
  const float h_ft = f.y_agl_mtr * con.mtrstoft;
  if (!(h_ft < 2500.0f)) return;
  const float vvi_fpm = f.vy * con.msctofpm;
  const float crit_1 = v.warn2_EQ ? -4.0f * h_ft - 1000.0f : -1.6f * h_ft - 1000.0f;
  const float crit_2 = v.warn2_EQ ? -5.5f * h_ft - 1500.0f : -2.2f * h_ft - 1500.0f;
  if (vvi_fpm < crit_2) {
    stg.BB_pullup = 1;
  } else if (vvi_fpm < crit_1) {
    stg.BB_sinkrate = 1;
  } else if (!f.gear_handle && h_ft < 500.0f && f.vy < 0.0f && f.v_ind_kts < v.Vfe_kts) {
    stg.BB_gear = 1;
  }
}

void air_data_after_step()
{
  flt_struct& f = flt[0];
  f.stall_warning = f.v_ind_kts > 0.25f * veh[0].Vs_kts && f.alpha > veh[0].stall_warn_aoa;
  if (stg.tow_waiting || stg.tow_inprog || stg.win_waiting || stg.win_inprog) tow_line_ends();
  slung_load_ends();
  ground_proximity();
}
