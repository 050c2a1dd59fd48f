// Stability augmentation (a rate law at low speed, a load-factor, incidence
// and sideslip law at high speed), the trim wheels, and the mixing of pilot,
// autopilot, augmentation, tabs and trims into the flight-control requests
// with hydraulic authority and channel failures.
#include <algorithm>
#include <cmath>

#include "FLTUTIL_axes.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "autopilot.h"
#include "autopilot_local.h"

constexpr int FAIL_AILN_LEFT = 17, FAIL_AILN_RIGHT = 18, FAIL_ELEV_UP = 19, FAIL_ELEV_DOWN = 20,
              FAIL_RUDD_LEFT = 21, FAIL_RUDD_RIGHT = 22;
constexpr int FAIL_AILN_TRIM = 23, FAIL_ELEV_TRIM = 24, FAIL_RUDD_TRIM = 25;
constexpr int FAIL_ARTSTAB = 46;
constexpr float TRIM_RATE = 0.1f;  // trim travel per second at full command

// Shares of the low- and high-speed laws at speed v between the two speeds.
struct speed_split { float lo, hi; };
static speed_split split(float v, float lo, float hi)
{
  if (hi == lo) return {0.5f, 0.5f};
  const float r = (v - lo) / (hi - lo);
  return {fltlim(1.0f - r, 0.0f, 1.0f), fltlim(r, 0.0f, 1.0f)};
}

static void stability_augmentation(int p)
{
  if (net.getting_astab) return;
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const float spd = f.v_ind_kts;
  const speed_split sp = split(spd, v.ASlo_the_V, v.AShi_the_V);
  const speed_split sh = split(spd, v.ASlo_psi_V, v.AShi_psi_V);
  const speed_split sr = split(spd, v.ASlo_phi_V, v.AShi_phi_V);
  const float fade = fltlim(0.2f * spd, 0.0f, 1.0f);

  const float stick_p = mnw.YK_ptch + apf.AP_ptch + f.elev_trim;
  const float stick_h = mnw.YK_hdng + apf.AP_hdng + f.rudd_trim;
  const float stick_r = mnw.YK_roll + apf.AP_roll + f.ailn_trim;

  float p_lo = (stick_p * v.ASlo_max_thedot - f.Q) * v.ASlo_thedot_k;
  float h_lo = (stick_h * v.ASlo_max_psidot - f.R) * v.ASlo_psidot_k;
  float r_lo = (stick_r * v.ASlo_max_phidot - f.P) * v.ASlo_phidot_k;
  if (v.lo_speed_is_position) {
    p_lo += v.ASlo_the_k * fltwrap(stick_p * v.ASlo_max_the - f.the, -180.0f, 180.0f);
    r_lo += v.ASlo_phi_k * fltwrap(stick_r * v.ASlo_max_phi - f.phi, -180.0f, 180.0f);
  }
  float p_hi = (stick_p * v.AShi_max_G - f.g_nrml) * v.AShi_G_k - apf.Glo_dot * v.AShi_Gdot_k +
               (stick_p * v.AShi_max_alpha - apf.alph_use) * v.AShi_alpha_k - apf.alp_dot * v.AShi_alphadot_k;
  float h_hi = (stick_h * v.AShi_max_beta - apf.beta_use) * v.AShi_beta_k - f.R * v.AShi_betadot_k;
  float r_hi = (stick_r * v.AShi_max_phidot - f.P) * v.AShi_phidot_k;
  if (!stg.yaw_damper_on) h_lo = h_hi = 0.0f;
  if (!stg.art_stab_on) p_lo = h_lo = r_lo = p_hi = h_hi = r_hi = 0.0f;

  const float c = 1.0f / apf.q_rat;
  const bool failed = f.fail_stat[FAIL_ARTSTAB] == FAIL_STATE;
  mnw.AS_ptch = failed ? 0.0f : c * (p_lo * sp.lo + p_hi * sp.hi * fade);
  mnw.AS_hdng = failed || f.onground_all ? 0.0f : c * (h_lo * sh.lo + h_hi * sh.hi * fade);
  mnw.AS_roll = failed ? 0.0f : c * (r_lo * sr.lo + r_hi * sr.hi * fade);
}

static float trimmed(float trim, float min_lim, float max_lim, bool failed)
{
  if (failed) return 0.0f;  // a failed trim channel centres the trim
  return fltlim(trim, -min_lim, max_lim);
}

static void trims(int p)
{
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  if (v.auto_trim_EQ) f.elev_trim += TRIM_RATE * mnw.YK_ptch * apf.dt;
  if (apf.servo_ptch) f.elev_trim += TRIM_RATE * apf.AP_ptch * apf.dt;  // the trim unloads the servo
  f.elev_trim = trimmed(f.elev_trim, v.min_trim_elev, v.max_trim_elev, f.fail_stat[FAIL_ELEV_TRIM] == FAIL_STATE);
  f.ailn_trim = trimmed(f.ailn_trim, v.min_trim_ailn, v.max_trim_ailn, f.fail_stat[FAIL_AILN_TRIM] == FAIL_STATE);
  f.rudd_trim = trimmed(f.rudd_trim, v.min_trim_rudd, v.max_trim_rudd, f.fail_stat[FAIL_RUDD_TRIM] == FAIL_STATE);
}

// A failed channel cable lets the surface move one way only.
static float channel(float x, bool fail_pos, bool fail_neg)
{
  if (fail_pos) x = fltlim(x, 0.0f, 1.0f);
  if (fail_neg) x = fltlim(x, -1.0f, 0.0f);
  return x;
}

static void control_requests(int p)
{
  if (net.getting_flightcons) return;
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const auto failed = [&f](int slot) { return f.fail_stat[slot] == FAIL_STATE; };
  // Without pressure the pilot still moves the surfaces by hand, weakly;
  // tabs and trims act in full.
  const float hyd_auth = fltlim(1.5f * rel.hyd_rat, 0.0f, 1.0f);
  const float tot_auth = std::max(v.manual_reversion_rat, hyd_auth);
  float ptch = (mnw.YK_ptch + apf.AP_ptch + mnw.AS_ptch) * tot_auth + v.elev_tab;
  float hdng = (mnw.YK_hdng + apf.AP_hdng + mnw.AS_hdng) * tot_auth + v.rudd_tab;
  float roll = (mnw.YK_roll + apf.AP_roll + mnw.AS_roll) * tot_auth + v.ailn_tab;
  if (std::fabs(v.rudd_with_ailn_rat) > 0.01f) hdng += roll * v.rudd_with_ailn_rat;
  if (std::fabs(v.elev_with_flap_rat) > 0.01f) ptch += f.flap_rat * v.elev_with_flap_rat;
  if (!v.is_flying_stab) ptch += f.elev_trim;
  hdng += f.rudd_trim;
  roll += f.ailn_trim;
  f.FC_roll = channel(fltlim(roll, -1.0f, 1.0f), failed(FAIL_AILN_LEFT), failed(FAIL_AILN_RIGHT));
  f.FC_ptch = channel(fltlim(ptch, -1.0f, 1.0f), failed(FAIL_ELEV_DOWN), failed(FAIL_ELEV_UP));
  f.FC_hdng = channel(fltlim(hdng, -1.0f, 1.0f), failed(FAIL_RUDD_LEFT), failed(FAIL_RUDD_RIGHT));
}

void ap_augment(int p)
{
  stability_augmentation(p);
  trims(p);
  control_requests(p);
}
