// The world's step in flight: the duties around the user's aircraft in their
// fixed order, and those that stand alone (clocks, logbook, magnetic
// variation, transponder, automatic views, launches, visibility governor).
#include "integ_wrl.h"

#include <algorithm>
#include <cmath>

#include "FLTUTIL_replay.h"
#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "PUFF_list.h"
#include "SIM_MAIN_hooks.h"
#include "Hl_MNW.h"
#include "hl_string.h"
#include "integ_wrl_local.h"
#include "plat_rand.h"

namespace {

constexpr float DAY_S = 86400.0f;
constexpr int VIEW_FIRST = 1500, VIEW_COUNT = 26, VIEW_EXTERNAL = 1515;
constexpr int PEER_MASTER_FIRST = 14;  // network slots of master machines
constexpr int CMD_REPLAY = 1534;       // the replay toggle, carried out by this frame's view step

// Logbook and governor memory.
float trip_time = 0;
int was_onground = 0;
bool was_onground_seeded = false;
float last_touchdown_time = 0;
int last_loc_apt_wrl = 0;
bool last_apt_seeded = false;
float time_vew_change = 0;
int slowcounter = 0;
int warned = 0;

float wrap_day(float t, float len) { return fltwrap(t, 0.0f, len); }

float lerp_or_mean(float x1, float y1, float x2, float y2, float x)
{
  if (x1 == x2) return 0.5f * (y1 + y2);
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

float unit_rand() { return static_cast<float>(crt_rand()) / CRT_RAND_MAX; }

bool master_peer_in_use(int last)
{
  for (int k = PEER_MASTER_FIRST; k <= last; ++k)
    if (net.use_ip[k]) return true;
  return false;
}

}  // namespace


int wrl_round(float x) { return static_cast<int>(std::lround(x)); }

void WRL_clocks()
{
  const float dt = mnw.prd_FM;
  mnw.miss_time += dt;
  mnw.totl_time += dt;
  mnw.zulu_time = wrap_day(mnw.zulu_time + dt, DAY_S);
  const int zone = wrl_round(static_cast<float>(flt[0].dob_lon) / 15.0f);
  mnw.locl_time = wrap_day(mnw.zulu_time - mnw.sys_offset_hours * 3600.0f + zone * 3600.0f, DAY_S);
  if (mnw.timer_running) mnw.timr_time = wrap_day(mnw.timr_time + dt, 3600.0f);
  mnw.hobs_time += dt;
}

void WRL_logbook()
{
  const int e = msc.log_index;
  const bool have_entry = e >= 0 && e < LOG_ENTRIES;  // -1: the logbook is empty
  const float h = mnw.prd_FM / 3600.0f;
  const int on_ground = flt[0].onground_any;
  if (!was_onground_seeded) {
    was_onground = on_ground;
    was_onground_seeded = true;
  }
  if (have_entry) {
    if (atm.vis_sky < con.nmtomtrs * 3.0f) msc.log_inst_time[e] += h;
    const float hour = mnw.locl_time / 3600.0f;
    if (!(hour >= 5.0f && hour <= 19.0f)) msc.log_nigt_time[e] += h;
    msc.log_flit_time[e] += h;
  }
  if (!on_ground) trip_time += h;

  if (!was_onground && on_ground) {
    if (!last_apt_seeded) {
      last_loc_apt_wrl = msc.loc_apt_wrl;
      last_apt_seeded = true;
    }
    // A bounce within a minute of a counted landing is the same landing.
    if (last_touchdown_time < mnw.totl_time - 60.0f) {
      if (have_entry) {
        msc.log_numb_land[e] += 1;
        const int a = msc.loc_apt_wrl;
        if (a >= 0 && a < static_cast<int>(vec_apt.size())) C_to_C(vec_apt[a].apt_id, msc.log_dest[e]);
      }
      last_touchdown_time = mnw.totl_time;
    }
    if (last_loc_apt_wrl != msc.loc_apt_wrl) {
      if (have_entry) msc.log_xcnt_time[e] += trip_time;
      trip_time = 0;
    }
    last_loc_apt_wrl = msc.loc_apt_wrl;
  }
  was_onground = on_ground;
}

float WRL_mag_var_at(double lat_d, double lon_d)
{
  const float lat = static_cast<float>(lat_d), lon = static_cast<float>(lon_d);
  const int lo_lat = std::clamp(5 * wrl_round(lat / 5.0f - 0.5f), -90, 85);
  const int lo_lon = std::clamp(5 * wrl_round(lon / 5.0f - 0.5f), -180, 175);
  const int r = std::clamp((lo_lat + 90) / 5, 0, 35);
  const int c = std::clamp((lo_lon + 180) / 5, 0, 71);
  const float sw = raw_mag_var[r][c], nw = raw_mag_var[r + 1][c];
  const float se = raw_mag_var[r][c + 1], ne = raw_mag_var[r + 1][c + 1];
  const float west = lerp_or_mean(lo_lat, sw, lo_lat + 5, nw, lat);
  const float east = lerp_or_mean(lo_lat, se, lo_lat + 5, ne, lat);
  return lerp_or_mean(lo_lon, west, lo_lon + 5, east, lon);
}

void WRL_mag_var()
{
  env.mag_var = env.planet == 1 ? 0.0f : WRL_mag_var_at(flt[0].dob_lat, flt[0].dob_lon);
}

void WRL_transponder()
{
  stg.tran_wink_time_left -= mnw.prd_FM;
  if (stg.tran_mode == 0) stg.tran_wink_time_left = 0;
  if (stg.tran_wink_time_left < 0) {
    stg.tran_ID = 0;
    if (unit_rand() < mnw.prd_FM) stg.tran_wink_time_left = 0.5f * unit_rand();
  }
  const float k = 4.0f * mnw.prd_FM;
  stg.tran_alpha = (1.0f - k) * stg.tran_alpha + k * (stg.tran_wink_time_left > 0 ? 1.0f : 0.0f);
}

void WRL_auto_views()
{
  if (!msc.ai_views || mnw.totl_time <= time_vew_change) return;
  APPLICATION_handlemenu(VIEW_FIRST + (VIEW_COUNT * crt_rand()) / (CRT_RAND_MAX + 1));
  if (ren.view_type_act < VIEW_EXTERNAL) APPLICATION_handlemenu(VIEW_FIRST);
  time_vew_change = mnw.totl_time + 10.0f + 20.0f * unit_rand();
}

void WRL_launches()
{
  const float d = fltwrap(flt[0].psi - flt[0].h_path, -180.0f, 180.0f);
  if (stg.wired && (flt[0].V_msc < 2.0f || std::fabs(d) > 60.0f)) stg.wired = 0;
  const bool released = flt[0].parkbrake < 0.01f;
  if (stg.cat_waiting && released) {
    stg.cat_waiting = 0;
    stg.cat_inprog = 1;
    stg.cat_start_time = mnw.totl_time;
  }
  if (stg.tow_waiting && released) {
    stg.tow_waiting = 0;
    stg.tow_inprog = 1;
  }
  if (stg.win_waiting && released) {
    stg.win_waiting = 0;
    stg.win_inprog = 1;
  }
}

void WRL_visibility_governor()
{
  bool in_overcast = false;
  for (int k = 0; k < 2; ++k)
    if (atm.cld_type[k] == 5 && atm.base_h_MSL[k] <= flt[0].dob_y && flt[0].dob_y <= atm.tops_h_MSL[k])
      in_overcast = true;
  if (mnw.puff1 && mnw.menu_up == -1 && !in_overcast) {
    const bool master = master_peer_in_use(16);
    if (mnw.prd_FM > 0.85f * mnw.prd_max) {
      slowcounter += 1;
      if (atm.vis_frmult > 0.1f && !master) atm.vis_frmult *= 0.96f;
    } else {
      slowcounter = 0;
    }
    if (mnw.prd_FM < 0.85f * 0.85f * mnw.prd_max) {
      slowcounter = 0;
      if (atm.vis_frmult < 0.99f && !master) atm.vis_frmult *= 1.02f;
    }
  }
  if (slowcounter > 10 && !master_peer_in_use(17) && !warned && stg.warn_frame) {
    warned = 1;
    __MACIBM_alert(0, stl.text[408], stl.text[512], stl.text[517], stl.text[521], ALERT_MESSAGE, "integ_wrl", 928);
  }
}

namespace {
// Puffs drift and fade once a frame, whether or not they are drawn.
void move_puffs() { PUFF_move(mnw.prd_FM); }
}  // namespace

wrl_motion_steps wrl_motion = {nullptr, move_puffs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

void world_motion_hooks()
{
  void (*const steps[])() = {wrl_motion.ships,      wrl_motion.puffs, wrl_motion.road_cars,     wrl_motion.prop_wash,
                             wrl_motion.wakes,      wrl_motion.fires, wrl_motion.cloud_shading, wrl_motion.refuel_transfer};
  for (auto step : steps)
    if (step) step();
}

void WRL_restart()
{
  trip_time = 0;
  was_onground = 0;
  was_onground_seeded = false;
  last_touchdown_time = 0;
  last_loc_apt_wrl = 0;
  last_apt_seeded = false;
  time_vew_change = 0;
  slowcounter = 0;
  warned = 0;
  WRL_restart_systems();
  WRL_restart_annun();
  WRL_restart_radio();
  WRL_restart_gps();
}

void WORLD_math_in_flight()
{
  // The plug-in manager, when there is one, is told that the world step begins.
  ZNPEventHook(ZNP_EVENT_FRAME, mnw.real_time, 0.0f, 0, 0);
  WRL_clocks();
  WRL_logbook();
  WRL_mag_var();
  if (mnw.puff1) WRL_icing();
  WRL_markers();
  WRL_reset_receivers();
  const char* fs = flt[0].fail_stat;
  if (fs[WFAIL_NAV1] != WRL_FAILED) handle_nav(0);
  if (fs[WFAIL_NAV2] != WRL_FAILED) handle_nav(1);
  if (fs[WFAIL_ADF1] != WRL_FAILED) handle_adf(2);
  if (fs[WFAIL_ADF2] != WRL_FAILED) handle_adf(3);
  if (fs[WFAIL_DME] != WRL_FAILED) handle_nav(5);
  WRL_gps();
  WRL_bearings();
  WRL_dme_readouts();
  WRL_transponder();
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  WRL_annunciators();
  WRL_auto_views();
  WRL_launches();
  WRL_limits();
  WRL_visibility_governor();
  // Moving things the drawing passes once stepped (ships, puffs, road cars,
  // wakes, fires, cloud shading, refuelling) step here, before the crash
  // test, once their modules exist.
  world_motion_hooks();
  // The flight path for replays and situations, five times a second while the
  // flight itself runs (this step runs only then: not paused, no window open,
  // no replay). The frame whose view step is about to start a replay records
  // nothing: after a recorder file was read, the ring holds the file's
  // snapshots and the live state is the last row its grid drew, and a record
  // here would overwrite the file's second snapshot and empty its third.
  if (mnw.puff5 && ren.view_menu_ACTION != CMD_REPLAY) replay_record_path();
  WRL_crash();  // always last: a reset replaces the whole flight
}
