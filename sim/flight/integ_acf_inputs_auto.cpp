// The automatic flight of the user's aircraft: the autopilot set up for
// take-off near the ground, then cruise with a new random heading and
// altitude every 30 to 120 seconds, restarting the flight on the runway after
// a rollover at a standstill, any failure, or running out of fuel.
#include <cmath>

#include "FLTUTIL_axes.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "autopilot.h"
#include "integ_acf_inputs_local.h"
#include "plat_rand.h"

auto_flight_kept_struct afk;

constexpr int START_ORDINARY = 608, START_RUNWAY = 601;
constexpr int FAIL_SLOTS = 170;
constexpr float TAKEOFF_AGL_M = 10.0f;
constexpr int CHECKED_TANKS = 3;

static float rand_upto(float span) { return static_cast<float>(crt_rand()) * span / CRT_RAND_MAX; }

static void takeoff_setup()
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  nav.mode_thro = AP_THRO_SPEED;
  nav.asi_hold_kts_mac = v.Vne_kts;
  nav.mode_alt_ = AP_ALT_PITCH;
  nav.syn_hold_deg = 10.0f;
  nav.mode_hdng = AP_HDNG_HOLD;
  float rwy_psi = 0.0f;
  if (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < static_cast<int>(vec_apt.size())) {
    const auto& rwys = vec_apt[msc.loc_apt_wrl].rwy;
    if (msc.lcl_rwy_ram >= 0 && msc.lcl_rwy_ram < static_cast<int>(rwys.size()))
      rwy_psi = rwys[msc.lcl_rwy_ram].psi_true;
  }
  nav.hdg_hold_mag = fltwrap(rwy_psi + env.mag_var + (msc.backwards ? 180.0f : 0.0f), 0.0f, 360.0f);
  nav.vvi_hold_fpm = f.Vh_fpm;
  nav.alt_hold_ft_use = f.terrain_y_cg * con.mtrstoft + 1000.0f;
  afk.time_hdg_change = afk.time_alt_change = mnw.totl_time + 15.0f;
  mnw.YK_hdng = ((nav.hdg_hold_mag - f.psi_mag_act) - f.R * 0.1f) * 0.5f;  // rudder along the runway
  f.elev_trim = 0.0f;
  f.parkbrake = 0.0f;
  f.flap_rqst = 0.33f;
  f.gear_handle = 1;
}

static void cruise()
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  nav.mode_thro = AP_THRO_SPEED;
  nav.asi_hold_kts_mac = v.Vno_kts;
  nav.mode_alt_ = AP_ALT_HOLD;
  nav.mode_hdng = AP_HDNG_HOLD;
  if (mnw.totl_time > afk.time_hdg_change) {
    nav.hdg_hold_mag = rand_upto(360.0f);
    afk.time_hdg_change = mnw.totl_time + rand_upto(90.0f) + 30.0f;
  }
  const float ground_ft = f.terrain_y_cg * con.mtrstoft;
  if (mnw.totl_time > afk.time_alt_change) {
    nav.alt_hold_ft_use = ground_ft + rand_upto(3000.0f) + 2000.0f;
    afk.time_alt_change = mnw.totl_time + rand_upto(90.0f) + 30.0f;
  }
  if (nav.alt_hold_ft_use < ground_ft + 3000.0f) nav.alt_hold_ft_use = ground_ft + 3000.0f;
  nav.vvi_hold_fpm = f.V_msc * con.ktstomsc * con.msctofpm * 0.25f;
  const float vref_kts = v.V_ref_ms * con.msctokts;
  if (f.dob_ele * con.mtrstoft < nav.alt_hold_ft_use && f.y_agl_mtr > 50.0f && f.V_msc < 1.5f * v.V_ref_ms &&
      f.CONT_thro_ref[0] > 0.99f) {
    // Slow at full power: climb only as steeply as the speed allows.
    const float scale = vref_kts == 0.0f ? 0.5f
                                         : fltlim(1.0f + (f.AV_sig_kts - 1.5f * vref_kts) / (0.5f * vref_kts), 0.0f, 1.0f);
    nav.vvi_hold_fpm *= scale;
  }
  mnw.YK_hdng = -f.beta * 0.05f - f.R * 0.05f;  // turn coordination
  f.flap_rqst = 0.0f;
  f.gear_handle = 0;
}

static void restart_when_needed()
{
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  if (f.V_msc < 1.0f && std::fabs(f.phi) > 135.0f) init_flt_0(START_ORDINARY, START_RUNWAY);
  for (int i = 0; i < FAIL_SLOTS; ++i)
    if (f.fail_stat[i] == FLT_FAIL_FAILED) init_flt_0(START_ORDINARY, START_RUNWAY);
  if (v.num_engines <= 0) return;
  float fuel = 0.0f;
  for (int k = 0; k < CHECKED_TANKS; ++k) fuel += f.m_fuel[k];
  if (fuel >= 0.01f) return;
  for (int k = 0; k < CHECKED_TANKS && k < v.num_tanks; ++k)
    f.m_fuel[k] = v.m_fuel_tot * fltmin2(v.tank_rat[k], 0.5f / v.num_tanks);
  init_flt_0(START_ORDINARY, START_RUNWAY);
}

void automatic_flight()
{
  const flt_struct& f = flt[0];
  if (f.y_agl_mtr < TAKEOFF_AGL_M) {
    takeoff_setup();
  } else {
    cruise();
  }
  nav.alt_hold_ft_dial = nav.alt_hold_ft_use;
  restart_when_needed();
}
