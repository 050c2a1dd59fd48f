// The annunciator panel with its master lights, the airframe limits with the
// damage they do, and the crash test that ends the world step.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_services.h"
#include "SIM_MAIN_hooks.h"
#include "SIM_MAIN_records.h"
#include "autopilot.h"
#include "integ_wrl_local.h"
#include "plat_rand.h"

namespace {

constexpr int SND_IMPACT = 44;  // "BOOM4.WAV"
constexpr int ANN_TEST_ALL = 511;
constexpr float CRASH_HOLD_S = 4.0f;
constexpr int LANDUSE_SEA = 14, LANDUSE_LAKE = 15;

int o_otto_running = 0;
float otto_discon_timeout = -9999.9f;
float vy_crash = 0;
bool vy_crash_set = false;

bool failed(int slot) { return flt[0].fail_stat[slot] == WRL_FAILED; }


bool water_cell(int i, int j)
{
  if (i < 0 || j < 0 || i >= REGN_IDIM || j >= REGN_JDIM) return false;
  return landuse[i][j] == LANDUSE_SEA || landuse[i][j] == LANDUSE_LAKE;
}

// Every cause of the crash that applies, one alert each; with none of them,
// what the crash test itself found. Each first line also goes to "Error.out",
// so the reason stays on record after the flight has restarted.
void crash_messages(bool by_sink_rate)
{
  const auto& f = flt[0];
  const std::string bust = "(To avoid this occurrence again, you can fly more carefully or select the 'Warnings' item in the 'Settings' menu).";
  int told = 0;
  auto say = [&told](const std::string& a, const std::string& b, const std::string& c, const std::string& d, int line) {
    xer << "Crash at " << mnw.totl_time << " s: " << a << '\n';
    xer.flush();
    __MACIBM_alert(0, a, b, c, d, ALERT_MESSAGE, "integ_wrl", line);
    ++told;
  };
  if (f.frame_ice > 0 || f.prop_ice > 0 || f.window_ice > 0 || f.inlet_ice > 0)
    say("The aircraft was carrying ice at time of impact.", "You have to keep out of the clouds between 0 and 32 deg F.",
        "There is a thermometer in the upper-right hand corner of the screen.", "", 962);
  bool carb = false;
  for (int e = 0; e < 8; ++e) carb = carb || f.ENGN_carb_ice[e] > 0.01f;
  if (carb)
    say("The aircraft was carrying carb ice at time of impact.",
        "You have to use carb heat when at low power in these weather conditions.",
        "Use carb heat on carbureted engines when operating with engine RPM below the green arc.", "", 972);
  if (failed(WFAIL_VACUUM))
    say("Your vacuum system had failed before impact.", "You have to keep a cross-check going.",
        "The rest of the airplane was in one piece until you buried it.",
        "Zephon features realistic gyro spin-down effects, including gyro sluggishness and tumble.", 977);
  if (f.over_g) say("You busted the airframe G-limit.", bust, "", "", 979);
  if (f.over_vne) say("You busted the redline speed.", bust, "", "", 980);
  if (f.over_vfe) say("You extended the flaps above Vfe_kts.", bust, "", "", 981);
  if (told) return;
  if (by_sink_rate) {
    const int fpm = static_cast<int>(std::lround(-f.vy * con.mtrstoft * 60.0f));
    const int limit_fpm = static_cast<int>(std::lround(-vy_crash * con.mtrstoft * 60.0f));
    say("You hit the ground too hard: the aircraft was coming down at " + std::to_string(fpm) + " feet per minute.",
        "A touchdown faster than " + std::to_string(limit_fpm) + " feet per minute down is a crash.",
        "Flare before touching down, so the sink rate is small when the wheels meet the ground.", "", __LINE__);
  } else {
    say("You flew into the ground: the aircraft's centre of gravity went below the surface.",
        "The aircraft touched something other than its wheels, floats or skids.",
        "Keep the landing gear under the aircraft and the wings level when you touch down.", "", __LINE__);
  }
}

}  // namespace

// The frame loop does not advance, but the window keeps being serviced so it
// repaints and stays responsive, and the processor is left to others. The
// program clock ends the wait; the steady clock also ends it, so that a
// program clock that stands still cannot hold the program for ever.
void WRL_sleeping_hold(float seconds)
{
  const float end = time_sec() + seconds;
  const auto wall_end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  while (time_sec() < end && std::chrono::steady_clock::now() < wall_end) {
    MACIBM_pump_messages();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void (*wrl_crash_hold)(float seconds) = WRL_sleeping_hold;
void (*wrl_new_flight)(int, int) = init_flt_0;

void WRL_annunciators()
{
  if (net.getting_annuns) return;
  const auto& f = flt[0];
  const auto& v = veh[0];
  const float now = mnw.totl_time;
  const int running = otto_running();
  if (o_otto_running && !running) otto_discon_timeout = now + 3.0f;
  o_otto_running = running;

  const int ne = std::clamp(v.num_engines, 0, 8);
  bool low_volt = false;
  for (int e = 0; e < ne; ++e) low_volt = low_volt || f.ENGN_gen_amp[e] == 0.0f;
  const float fuel = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
  const float fuel_rat = v.m_fuel_tot != 0 ? std::clamp(fuel / v.m_fuel_tot, 0.0f, 1.0f) : 0.5f;

  int* a = stg.ann_code;
  std::fill(a, a + 18, 0);
  a[0] = now < stg.master_caution_timeout && stg.master_caution_working;
  a[1] = now < stg.master_warning_timeout && stg.master_warning_working;
  a[2] = now < stg.master_accept__timeout && stg.master_accept__working;
  a[3] = now < otto_discon_timeout;
  a[4] = f.vacuum < 0.5f;
  a[5] = low_volt;
  a[6] = fuel_rat < 0.1f;
  a[7] = rel.hyd_rat < 0.5f;
  a[8] = f.sbrk_rat > 0.01f;
  a[9] = stg.BB_pullup;
  for (int e = 0; e < ne; ++e) {
    const int bit = 1 << e;
    const bool slow = wrl_rpm_rat[e] < 0.1f;
    const bool eng_failed = failed(WFAIL_ENGINE + e);
    if (!stg.fuel_pump[e] && (slow || fuel < 0.001f)) a[10] |= bit;
    if (failed(WFAIL_OIL_PUMP + e) || f.ENGN_OILP[e] < 0.2f * v.max_OILP) a[11] |= bit;
    if (failed(WFAIL_OIL_PUMP + e)) a[12] |= bit;
    if (slow) a[13] |= bit;
    if (failed(WFAIL_GENERATOR + e) || !stg.generator[e] || slow) a[14] |= bit;
    if (eng_failed) a[15] |= bit;
    if (eng_failed && f.CONT_mixt[e] > 0.5f) a[16] |= bit;
    if (f.ENGN_N1_[e] < 10.0f && (v.engn_type[e] == 2 || v.engn_type[e] == 8)) a[17] |= bit;
  }
  if (now < stg.annunciator_test_timeout) std::fill(a, a + 18, ANN_TEST_ALL);

  const float lit_until = now + 2.0f * mnw.prd_FM;
  for (int k = 0; k < 18; ++k) {
    if (a[k] <= 0) continue;
    if (k == 3 || k == 17) {
      stg.master_warning_timeout = lit_until;
      stg.master_accept__timeout = lit_until;
    } else if ((k >= 4 && k <= 7) || (k >= 10 && k <= 16)) {
      stg.master_caution_timeout = lit_until;
      stg.master_accept__timeout = lit_until;
    }
  }
  if (stg.master_caution_timeout < now) stg.master_caution_working = 1;
  if (stg.master_warning_timeout < now) stg.master_warning_working = 1;
  if (stg.master_accept__timeout < now) stg.master_accept__working = 1;
}

void WRL_limits()
{
  auto& f = flt[0];
  const auto& v = veh[0];
  if (mnw.miss_time > 5.0f) {
    if (!f.over_vne && !f.over_g && stg.warn_oG && (f.g_nrml > 1.5f * v.Gpos || f.g_nrml < -1.5f * v.Gneg))
      f.over_g = 1;
    if (!f.over_vne && !f.over_g && stg.warn_oV && f.AV_sig_kts > 1.1f * v.Vne_kts) f.over_vne = 1;
    if (!f.over_vle && stg.warn_oVle && f.AV_sig_kts > 1.1f * v.Vle_kts && v.gear_retract && f.gear_handle == 1)
      f.over_vle = 1;
    if (!f.over_vfe && stg.warn_oVfe && f.AV_sig_kts > 1.1f * v.Vfe_kts && f.flap_rqst > 0.01f) {
      f.over_vfe = 1;
      const int r = 1 + (3 * crt_rand()) / (CRT_RAND_MAX + 1);
      if (r == 1 || r == 3) f.fail_stat[WFAIL_FLAP_L] = WRL_FAILED;
      if (r == 2 || r == 3) f.fail_stat[WFAIL_FLAP_R] = WRL_FAILED;
    }
  }
  if (f.over_g) {
    f.fail_stat[WFAIL_ENGINE_SEP] = WRL_FAILED;
    f.fail_stat[WFAIL_ENGINE_SEP + 1] = WRL_FAILED;
  }
  if (f.over_g || f.over_vne)
    for (int s : WFAIL_WING_L) f.fail_stat[s] = WRL_FAILED;
}

void WRL_crash()
{
  if (!vy_crash_set) {
    vy_crash = -15.0f;
    vy_crash_set = true;
  }
  const auto& f = flt[0];
  if (!(mnw.miss_time > 5.0f && f.update_type == 0 && f.onground_any)) return;
  bool crashed = f.vy < vy_crash;
  const bool by_sink_rate = crashed;
  if (!crashed) {
    const int i = f.i, j = f.j;
    const bool water = water_cell(i, j) || water_cell(i, j + 1) || water_cell(i + 1, j + 1) || water_cell(i + 1, j);
    const bool deck = env.over_carr || env.over_frig || env.over_obs;
    if (water && !deck) return;  // the water contact takes the aircraft
    crashed = f.terrain_y_cg > f.dob_y;
  }
  if (!crashed) return;
  ZNPEventHook(ZNP_EVENT_CRASH, mnw.real_time, 0.0f, 0, 0);
  if (!stg.reset_on_crash) {
    if (mnw.totl_time > msc.crash_damp_timeout) msc.crash_damp_timeout = mnw.totl_time + 1.0f;
    return;
  }
  wrl_sound.start_stop(0);
  wrl_sound.play(SND_IMPACT, 1.0f, 1.0f);
  wrl_crash_hold(CRASH_HOLD_S);
  crash_messages(by_sink_rate);
  wrl_new_flight(608, 601);
  wrl_sound.start_stop(1);
}

void WRL_restart_annun()
{
  o_otto_running = 0;
  otto_discon_timeout = -9999.9f;
  vy_crash_set = false;
}

wrl_sound_out wrl_sound = {SOUND_play_buffer, SOUND_stop_buffer, SOUND_start_stop};
