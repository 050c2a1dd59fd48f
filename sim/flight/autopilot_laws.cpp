// The autopilot's control laws: the sensed values and their rates, the
// engagement, the autothrottle, yaw coordination for tail-rotor aircraft, the
// lateral law (heading, wing leveller, course) and the vertical law (speed,
// vertical speed, altitude, level change, pitch, glide slope).
#include <algorithm>
#include <cmath>

#include "FLTUTIL_axes.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "autopilot.h"
#include "autopilot_local.h"
#include "integ_acf.h"

constexpr float STD_TURN_DEG_S = 3.0f;      // standard-rate turn
constexpr float MAX_BANK_DEG = 30.0f;
constexpr float LANDING_RETARD_M = 15.0f;   // on the glide slope the autothrottle idles below this
constexpr float FD_PITCH_LIMIT = 20.0f;
constexpr float PITCH_TUNE_LIMIT = 10.0f;
// The speed trend that the pitch-for-speed law and the autothrottle project
// ahead is taken over a fifth of the look-ahead: a one-frame difference of
// the indicated speed, projected 20 s, turned every gust (and every pitch
// oscillation's drag) into a full pitch command, so the command sat at its
// stops and the held speed wandered off.
constexpr float SPEED_TREND_SPAN_OF_LEAD = 0.2f;

static float rate_of(float now, float prev, float dt) { return dt > 0.0f ? (now - prev) / dt : 0.0f; }

static void sensed_values(int p)
{
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const int w = apf.w_nav;
  const int ah = nav.otto_ah_vac_ele & 1;
  apf.dt = mnw.prd_FM;
  const float fade = fltlim(0.1f * f.v_ind_kts, 0.0f, 1.0f);  // flow angles mean nothing when slow
  apf.alph_use = f.alpha * fade;
  apf.beta_use = f.beta * fade;
  apf.v_req_kts = nav.km_is_mach ? kias_with_mach(nav.asi_hold_kts_mac) : nav.asi_hold_kts_mac;
  apf.hdef_rate = rate_of(nav.hdef_dots[w], apk.prev_hdef, apf.dt);
  apf.vdef_rate = rate_of(nav.vdef_dots[w], apk.prev_vdef, apf.dt);
  apf.the_dot = rate_of(f.the_ind[ah], apk.prev_the_ind, apf.dt);
  apf.alp_dot = rate_of(apf.alph_use, apk.prev_alph_use, apf.dt);
  apf.Glo_dot = rate_of(f.g_nrml, apk.prev_g_nrml, apf.dt);
  apf.kts_dot = rate_of(f.v_ind_kts, apk.prev_v_ind_kts, apf.dt);
  apk.prev_hdef = nav.hdef_dots[w];
  apk.prev_vdef = nav.vdef_dots[w];
  apk.prev_the_ind = f.the_ind[ah];
  apk.prev_alph_use = apf.alph_use;
  apk.prev_g_nrml = f.g_nrml;
  apk.prev_v_ind_kts = f.v_ind_kts;
  const float span = std::max(apf.dt, SPEED_TREND_SPAN_OF_LEAD * std::fabs(v.ott_asi_sec_into_future));
  if (span > 0.0f) apk.kts_trend += (apf.kts_dot - apk.kts_trend) * apf.dt / span;
  apf.del_v_kts = f.v_ind_kts + apk.kts_trend * v.ott_asi_sec_into_future - apf.v_req_kts;
  // The gains fall with the square of the speed above 1.5 times the
  // reference speed. An aircraft without a reference speed keeps full gains
  // rather than dividing by zero.
  if (v.has_collective || !(v.V_ref_ms > 0.0f)) {
    apf.q_rat = 1.0f;
  } else {
    apf.q_rat = fltlim(sqr(con.ktstomsc * f.v_ind_kts / (1.5f * v.V_ref_ms)), 1.0f, 100.0f);
  }
}

static void engagement(int p)
{
  apf.auto_on = avionics_powered(p) && flt[p].fail_stat[FAIL_AUTOPILOT] != FAIL_STATE;
  apf.fdir_on = nav.mode_fdir > AP_FDIR_OFF;
  apf.servo_on = apf.auto_on && nav.mode_fdir == AP_FDIR_SERVOS;
  apf.servo_ptch = 0;
  if (!net.getting_FD) nav.fd_ptch = nav.fd_roll = 0.0f;
  apf.AP_ptch = apf.AP_roll = apf.AP_hdng = 0.0f;
}

// Proportional on the predicted speed error, half throttle on target; all
// engines follow the first, slewed at ott_asi_ratio per second.
static void autothrottle(int p)
{
  if (!(apf.auto_on && apf.fdir_on && nav.mode_thro == AP_THRO_SPEED)) return;
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const float k = v.ott_asi_kts_off_for_full_def;
  float des_thro = fltlim(0.5f - (k != 0.0f ? apf.del_v_kts / k : 0.0f), 0.0f, v.throt_max_FWD);
  if (nav.mode_vnav == AP_VNAV_CAPTURED && f.y_agl_mtr < LANDING_RETARD_M) des_thro = 0.0f;
  const float step = v.ott_asi_ratio * apf.dt;
  const float thro = f.CONT_thro_ref[0] + fltlim(des_thro - f.CONT_thro_ref[0], -step, step);
  for (int e = 0; e < ACF_ENGINES; ++e) f.CONT_thro_ref[e] = thro;
}

static void yaw_coordination(int p)
{
  const flt_struct& f = flt[p];
  if (!veh[p].has_tailrotor) return;
  if (!(stg.auto_coord_helos || (apf.servo_on && nav.mode_hdng != AP_OFF))) return;
  apf.AP_hdng = -(0.1f * apf.beta_use + 0.05f * f.R) * (0.5f / apf.q_rat + 0.5f);
}

static void lateral_law(int p)
{
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const bool active = apf.auto_on && apf.fdir_on &&
                      (nav.mode_hdng == AP_HDNG_HOLD || nav.mode_hdng == AP_HDNG_LEVEL ||
                       nav.mode_hnav == AP_HNAV_CAPTURED);
  if (!active) {
    apk.hdng_tune = apk.roll_tune = 0.0f;
    return;
  }
  const float dt = apf.dt;
  const int w = apf.w_nav;
  const int dg = nav.otto_dg_vac_ele & 1;
  // Fade weights by the director's bank: only a peer's bank reaches here.
  const float g1 = fltlim(1.0f - std::fabs(nav.fd_roll) / 15.0f, 0.0f, 1.0f);
  const float g2 = fltlim((std::fabs(nav.fd_roll) - 15.0f) / 15.0f, 0.0f, 1.0f);

  float des_psi_mag = 0.0f;
  if (nav.mode_hdng == AP_HDNG_LEVEL) {
    des_psi_mag = f.psi_ind_mag[dg] - f.phi_ind[dg] - f.P;  // bank command -(phi + P)
  } else if (nav.mode_hdng == AP_HDNG_HOLD) {
    des_psi_mag = nav.hdg_hold_mag;
  } else {
    const float s = nav.loc_is_back ? -1.0f : 1.0f;
    const float off = fltlim((nav.hdef_dots[w] + apf.hdef_rate * v.ott_def_sec_into_future) *
                                 v.ott_def_dot_off_for_full_def * s,
                             -30.0f, 30.0f);
    if (v.ott_def_sec_to_tune != 0.0f)
      apk.hdng_tune = fltlim(apk.hdng_tune + off * dt * g1 / v.ott_def_sec_to_tune, -30.0f, 30.0f);
    des_psi_mag = fltwrap(nav.sel_crs_mag[w] + fltlim(off + apk.hdng_tune, -30.0f, 30.0f) +
                              (nav.loc_is_back ? 180.0f : 0.0f),
                          0.0f, 360.0f);
  }

  if (apk.psi_dot_des_rad == 0.0f) apk.psi_dot_des_rad = STD_TURN_DEG_S * con.degtorad;
  // The bank of a standard-rate turn at this speed, or a fixed limit.
  float phi_max = con.g > 0.0f ? std::atan(f.V_msc / con.g * apk.psi_dot_des_rad) * con.radtodeg : 0.0f;
  phi_max = fltlim(phi_max, 0.0f, MAX_BANK_DEG);
  if (nav.hdg_roll_mode >= 1 && nav.hdg_roll_mode <= 6) phi_max = 5.0f * nav.hdg_roll_mode;

  const float del_psi = fltwrap(des_psi_mag - f.psi_ind_mag[dg], -180.0f, 180.0f);
  if (!net.getting_FD) nav.fd_roll = fltlim(del_psi, -phi_max, phi_max);

  if (apf.servo_on) {
    if (v.ott_phi_sec_to_tune != 0.0f)
      apk.roll_tune = fltlim((1.0f - dt * g2) * ((nav.fd_roll - f.phi) * dt * g1 / v.ott_phi_sec_to_tune +
                                                 apk.roll_tune),
                             -0.5f, 0.5f);
    if (v.ott_phi_deg_off_for_full_def != 0.0f)
      apf.AP_roll = (nav.fd_roll - f.phi - f.P * v.ott_phi_sec_into_future + apk.roll_tune) /
                    v.ott_phi_deg_off_for_full_def * (1.0f / apf.q_rat) * v.ott_phi_ratio;
  }
}

// Integrator of the pitch laws, within +-10 degrees. It carries what the
// targets leave out: the director's, the angle of attack between the flight
// path asked for and the pitch that flies it (and the pitch that holds the
// speed); the servo's, the elevator's share of the pitch. It bleeds nothing:
// a bleed of a quarter of its value over each tuning time let it carry them
// only against a standing error of a quarter of what it carried, so an
// airliner at 6 degrees of incidence held its altitude 170 ft low, its
// vertical speed 400 ft/min short, its speed 5 kt fast, and every pitch hold
// settled at 1.2 times its target. Its starting values on engagement are
// the ones it needs (below), which the bleed was there to wash out.
static float pitch_tune(float tune, float corr, float dt, float sec_to_tune)
{
  if (sec_to_tune == 0.0f) return tune;
  return fltlim(tune + corr * dt / sec_to_tune, -PITCH_TUNE_LIMIT, PITCH_TUNE_LIMIT);
}

static float asin_deg(float x) { return std::asin(fltlim(x, -1.0f, 1.0f)) * con.radtodeg; }

static void vertical_law(int p)
{
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const int ah = nav.otto_ah_vac_ele & 1;
  const bool alt_mode = nav.mode_alt_ >= AP_ALT_SPEED && nav.mode_alt_ <= AP_ALT_PITCH;
  const bool active = apf.auto_on && apf.fdir_on && (alt_mode || nav.mode_vnav == AP_VNAV_CAPTURED);
  if (!active) {
    apk.FDIR_tune = f.the_ind[ah];
    apk.OTTO_tune = f.elev_trim;
    apk.vert_engaged = 0;
    return;
  }
  const bool engaging = !apk.vert_engaged;
  apk.vert_engaged = 1;
  const float dt = apf.dt;
  const int w = apf.w_nav;
  const float vmax = std::max(std::fabs(nav.vvi_hold_fpm), 500.0f) * con.fpmtomsc;
  float des_vvi = 0.0f;
  if (nav.mode_alt_ == AP_ALT_VVI) des_vvi = nav.vvi_hold_fpm * con.fpmtomsc;
  if (nav.mode_alt_ == AP_ALT_HOLD)
    des_vvi = fltlim(0.04f * (nav.alt_hold_ft_use - f.h_ind_ft) * con.fttomtrs, -vmax, vmax);
  const float err_vvi = des_vvi - f.vvi_ind_fpm * con.fpmtomsc;
  const float tot_spd = std::max({1.0f, std::fabs(1.1f * err_vvi), std::fabs(1.1f * des_vvi), f.V_msc});
  const float flare_rat = fltlim(f.y_agl_mtr / 50.0f, 0.0f, 1.0f);
  const float drate_rat = fltlim(f.y_agl_mtr / 500.0f, 0.0f, 1.0f);

  float targ = 0.0f, corr = 0.0f;
  if (nav.mode_alt_ == AP_ALT_PITCH) {
    targ = nav.syn_hold_deg;
  } else if (nav.mode_alt_ == AP_ALT_SPEED || nav.mode_alt_ == AP_ALT_LEVEL_CHANGE) {
    targ = apf.del_v_kts * v.ott_the_deg_per_kt;  // too fast: nose up
    corr = 0.2f * apf.del_v_kts;
  } else if (nav.mode_alt_ == AP_ALT_VVI || nav.mode_alt_ == AP_ALT_HOLD) {
    targ = asin_deg(des_vvi / tot_spd);
    corr = asin_deg(err_vvi / tot_spd);
  } else if (nav.mode_vnav == AP_VNAV_CAPTURED) {
    targ = nav.slope[w] * (nav.loc_is_back ? 1.0f : -1.0f) * flare_rat;
    corr = -(nav.vdef_dots[w] + apf.vdef_rate * v.ott_def_sec_into_future * drate_rat) * flare_rat;
  }
  apk.FDIR_tune = pitch_tune(apk.FDIR_tune, corr, dt, v.ott_the_sec_to_tune);
  // On engagement the integrator starts where the director asks for the
  // pitch of the moment plus the mode's correction. Started at that pitch
  // itself, it added to the mode's own target: pitch hold asked for twice
  // the pitch it grabbed, vertical speed hold for the pitch plus the climb
  // angle, easing back only as the integrator bled off.
  if (engaging) apk.FDIR_tune = fltlim(f.the_ind[ah] - targ, -PITCH_TUNE_LIMIT, PITCH_TUNE_LIMIT);
  if (!net.getting_FD) nav.fd_ptch = fltlim(targ + corr + apk.FDIR_tune, -FD_PITCH_LIMIT, FD_PITCH_LIMIT);

  const float otto_targ = nav.fd_ptch;
  const float otto_corr = nav.fd_ptch - (apf.the_dot * v.ott_the_sec_into_future + f.the_ind[ah]);
  apk.OTTO_tune = pitch_tune(apk.OTTO_tune, otto_corr, dt, v.ott_the_sec_to_tune);
  // Likewise the servo's integrator starts where the elevator stands as the
  // pilot and the trim left it, the servo moving it only by the director's
  // correction (started at the trim's ratio, a number of another unit, the
  // elevator jumped by a thirtieth of the pitch).
  if (engaging)
    apk.OTTO_tune =
        fltlim(-(f.the_ind[ah] - apf.the_dot * v.ott_the_sec_into_future), -PITCH_TUNE_LIMIT, PITCH_TUNE_LIMIT);
  if (nav.mode_fdir == AP_FDIR_SERVOS && v.ott_the_deg_off_for_full_def != 0.0f) {
    apf.AP_ptch = fltlim((otto_targ + otto_corr + apk.OTTO_tune) / v.ott_the_deg_off_for_full_def *
                             (1.0f / apf.q_rat) * v.ott_the_ratio,
                         -1.0f, 1.0f);
    apf.servo_ptch = 1;
  }
}

void ap_laws(int p)
{
  sensed_values(p);
  engagement(p);
  autothrottle(p);
  yaw_coordination(p);
  lateral_law(p);
  vertical_law(p);
}
