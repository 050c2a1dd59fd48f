// The per-frame environment step in its fixed order. The weather-report
// block is in 2_view_frame_wxr.cpp.
#include "2_view_frame_env.h"

#include <cmath>
#include <cstdlib>

#include "1_terrain.h"
#include "2_math_frame.h"
#include "2_math_frame_atmo.h"
#include "2_view_frame_env_local.h"
#include "3_init.h"
#include "4_clouds.h"
#include "HL_DATAOUT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "SCN_AIRPORTS_pass.h"
#include "SCN_OBJ.h"
#include "SHIP.h"
#include "SCN_CARS.h"
#include "plat_rand.h"

// Defined by the simulator's sound and controller modules.
void SOUND_maintain();
void JOY_get();
void SOUND_play_buffer(int snd_en, float frq_rat, float vol_rat);
// Defined by the network link: the motion platform's record, every frame.
void motion_platform();

namespace {

constexpr int SND_WINDSHEAR = 51;  // the alert sound "wshr.wav"

env_wall_clock wall_clock = nullptr;

std::tm system_wall_clock()
{
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

struct env_statics {
  bool first = true;
  float prev_locl_time = 0.0f;
  int old_sound = -1;
  float shr_term_spd_msc = 0, shr_term_dir_true = 0, shr_crnt_spd_msc = 0, shr_crnt_dir_true = 0;
  int burst_type = 0, burst_on_top = 0;
  float burst_strt_time = 0, burst_stop_time = 0, burst_speed = 0, burst_vertv = 0;
};
env_statics st;

float rnd_r() { return static_cast<float>(crt_rand() % 32768) / 32767.0f; }
float rnd_s() { return static_cast<float>(crt_rand() % 32768) * 2.0f / 32767.0f - 1.0f; }
float limf(float x, float lo, float hi) { return x < lo ? lo : x > hi ? hi : x; }
void ease(float* x, float k, float v)
{
  const float f = k * mnw.prd_FM;
  *x = (1.0f - f) * *x + f * v;
}
// x in lo..hi with hi itself taken as lo.
float wrap(float x, float lo, float hi)
{
  const float r = fltwrap(x, lo, hi);
  return r == hi ? lo : r;
}

void step_clock()
{
  if (mnw.use_sys_time) {
    const std::tm t = wall_clock ? wall_clock() : system_wall_clock();
    mnw.locl_time = static_cast<float>(t.tm_sec + 3600 * t.tm_hour + 60 * t.tm_min);
    mnw.locl_date_jan1 = ENV_day_of_year(t.tm_year + 1900, t.tm_mon, t.tm_mday);
    const double z = flt[0].dob_lon / 15.0;
    const int zone = static_cast<int>(z < 0 ? z - 0.5 : z + 0.5);
    mnw.zulu_time = wrap(3600.0f * mnw.sys_offset_hours + mnw.locl_time - 3600.0f * static_cast<float>(zone), 0.0f,
                         86400.0f);
  }
  if (st.first) st.prev_locl_time = mnw.locl_time;
  // The system clock gives the date itself; counting midnight as well would
  // move it twice.
  if (!mnw.use_sys_time) {
    if (st.prev_locl_time > 86399.0f && mnw.locl_time < 1.0f) ++mnw.locl_date_jan1;
    if (st.prev_locl_time < 1.0f && mnw.locl_time > 86399.0f) --mnw.locl_date_jan1;
    // A simulated date has no year: 365 days, day 0 January 1.
    mnw.locl_date_jan1 = ((mnw.locl_date_jan1 % 365) + 365) % 365;
  }
  st.prev_locl_time = mnw.locl_time;
}

void step_sound()
{
  const int wanted = mnw.sound_on && !mnw.paused && !mnw.top_win ? 1 : 0;
  if (st.old_sound != wanted) SOUND_start_stop(wanted);
  st.old_sound = wanted;
  if (!mnw.top_win && !mnw.paused) SOUND_maintain();
  JOY_get();
}

void step_drift()
{
  if (std::fabs(atm.rate_change) <= 0.01f) return;
  float f = atm.rate_change * mnw.prd_FM;
  const bool worst[5] = {atm.rain_set > 0.8f, atm.tstm_set > 0.8f, atm.wind_tbl > 0.8f, atm.burst_prob > 0.8f,
                         atm.vis_rep < 3000.0f};
  for (bool w : worst)
    if (w && f < 0.0f) f = mnw.prd_FM * rnd_s();
  atm.tops_h_MSL[0] *= 1.0f - 0.001f * f;
  atm.base_h_MSL[0] *= 1.0f + 0.001f * f;
  atm.vis_rep *= 1.0f + 0.001f * f;
  atm.rain_set = limf(atm.rain_set - 0.001f * f, 0, 1);
  atm.tstm_set = limf(atm.tstm_set - 0.0005f * f, 0, 1);
  atm.wind_tbl = limf(atm.wind_tbl - 0.0005f * f, 0, 1);
  atm.burst_prob = limf(atm.burst_prob - 0.0005f * f, 0, 1);
  assign_wind_tbl(mnw.prd_FM);
}

void step_wind()
{
  get_wind(static_cast<float>(flt[0].dob_ele), &atm.now_wind_spd_kts, &atm.now_wind_dir_mag, &atm.now_shear_spd_kts,
           &atm.now_shear_dir_deg, &atm.now_turb_inc);
  if (mnw.puff1) {
    st.shr_term_spd_msc = atm.now_shear_spd_kts * rnd_s() * con.ktstomsc;
    st.shr_term_dir_true = atm.now_shear_dir_deg * rnd_s();
  }
  ease(&st.shr_crnt_spd_msc, 2.0f, st.shr_term_spd_msc);
  ease(&st.shr_crnt_dir_true, 2.0f, st.shr_term_dir_true);
  const float speed = atm.now_wind_spd_kts * con.ktstomsc + st.shr_crnt_spd_msc;
  int dir = static_cast<int>(atm.now_wind_dir_mag - env.mag_var + st.shr_crnt_dir_true);
  dir = ((dir % 360) + 360) % 360;
  const float rad = static_cast<float>(dir) * static_cast<float>(M_PI) / 180.0f;

  // Microburst: a mean interval of 600 s in calm air down to 60 s at certainty.
  float bx = 0, by = 0, bz = 0;
  if (st.burst_type == 0) {
    const float T = 600.0f - 540.0f * atm.burst_prob;
    if (atm.burst_prob > 0.01f && flt[0].y_agl_mtr < 300.0f && rnd_r() * T < mnw.prd_FM) {
      st.burst_type = 1 + crt_rand() % 32768 * 4 / 32768;
      st.burst_on_top = rnd_r() < 0.5f;
      st.burst_strt_time = mnw.totl_time;
      st.burst_stop_time = st.burst_strt_time + 10.0f + 10.0f * rnd_r();
      st.burst_speed = (30.0f + 60.0f * rnd_r()) * con.ktstomsc;
      st.burst_vertv = (-2000.0f - 6000.0f * rnd_r()) * 0.3048f / 60.0f;
      // The wind-shear alert, on an aircraft with a warning system when the
      // ground-proximity call-outs are on.
      if ((veh[0].warn1_EQ || veh[0].warn2_EQ) && stg.warn_bb) SOUND_play_buffer(SND_WINDSHEAR, 1.0f, 1.0f);
    }
  } else {
    const float span = st.burst_stop_time - st.burst_strt_time;
    const float p = span != 0.0f ? (mnw.totl_time - st.burst_strt_time) / span : 0.5f;
    const float b = std::sin(p * static_cast<float>(M_PI));
    if (st.burst_type == 1) bz = st.burst_speed * b;
    if (st.burst_type == 2) bz = -st.burst_speed * b;
    if (st.burst_type == 3) bx = st.burst_speed * b;
    if (st.burst_type == 4) bx = -st.burst_speed * b;
    if (st.burst_on_top) by = st.burst_vertv * b;
    if (mnw.totl_time > st.burst_stop_time) st.burst_type = 0;
  }
  ease(&atm.wind_X_msc, 2.0f, -speed * std::sin(rad) + bx);
  ease(&atm.wind_Y_msc, 2.0f, by);
  ease(&atm.wind_Z_msc, 2.0f, speed * std::cos(rad) + bz);
  atm.wind_dir_true = wrap(std::atan2(-atm.wind_X_msc, atm.wind_Z_msc) * 180.0f / static_cast<float>(M_PI), 0, 360);
  atm.wind_spd_msc = limf(std::sqrt(atm.wind_X_msc * atm.wind_X_msc + atm.wind_Z_msc * atm.wind_Z_msc), 0, 999);
}

void step_air()
{
  const float r = con.planet_rad + static_cast<float>(flt[0].dob_y);
  con.lcl_g = con.planet_mu / (r * r);
  const float h = static_cast<float>(flt[0].dob_ele);
  con.lcl_T_cel = find_temp_cel(h);
  con.lcl_r_met = find_standard_rho(env.planet, h) * find_current_rho_rat();
  con.lcl_P_pas = (con.lcl_T_cel + 273.15f) * con.lcl_r_met * con.R;
  con.lcl_sig = con.lcl_r_met / 1.225f;
  con.lcl_a = std::sqrt(con.R * 1.4f * (con.lcl_T_cel + 273.15f));
  const float m = con.lcl_a > 0.0f ? flt[0].AV_msc / con.lcl_a : 0.0f;
  con.lcl_T_cel_total = (con.lcl_T_cel + 273.15f) * (1.0f + 0.2f * m * m) - 273.15f;
  atm.wave_length = atm.wave_height * atm.wave_length_to_height;
  atm.wave_speed = 1.34f * std::sqrt(std::max(0.0f, atm.wave_length / 0.3048f)) * con.ktstomsc;
}

// The primary cloud layer (the upper one when its cover is at least the
// lower's) and the cloud field drifting with the wind at its mid-height.
void step_clouds()
{
  atm.prim_layer = atm.cld_type[1] >= atm.cld_type[0] ? 1 : 0;
  const int p = atm.prim_layer;
  ENV_precipitation();
  const float mid = (atm.base_h_MSL[p] + atm.tops_h_MSL[p]) * 0.5f;
  float spd = 0, dir = 0, shr = 0, shr_dir = 0, turb = 0;
  get_wind(mid, &spd, &dir, &shr, &shr_dir, &turb);
  const float rad = (dir - env.mag_var) * static_cast<float>(M_PI) / 180.0f;
  if (ren.all_bucs_dx > 0.0f) {
    ren.cld_buc00_origin_x = wrap(ren.cld_buc00_origin_x - spd * con.ktstomsc * std::sin(rad) * mnw.prd_FM,
                                  -ren.all_bucs_dx / 2, ren.all_bucs_dx / 2);
  }
  if (ren.all_bucs_dz > 0.0f) {
    ren.cld_buc00_origin_z = wrap(ren.cld_buc00_origin_z + spd * con.ktstomsc * std::cos(rad) * mnw.prd_FM,
                                  -ren.all_bucs_dz / 2, ren.all_bucs_dz / 2);
  }
  ren.shad_x1 = ren.cld_buc00_origin_x;
  ren.shad_z1 = ren.cld_buc00_origin_z;
  const float k = ren.shadow_final_tex == 423 ? 8.0f : 1.0f;
  if (ren.cld_buc_dx != 0.0f) ren.shad_dspm = k / (ren.cld_buc_dx * 8.0f);
  if (ren.cld_buc_dz != 0.0f) ren.shad_dtpm = -k / (ren.cld_buc_dz * 8.0f);
}

}  // namespace

void ENV_limits()
{
  atm.vis_rep = limf(atm.vis_rep, 100.0f, max_vis_ter_mtrs[env.planet == 1]);
  atm.tstm_set = limf(atm.tstm_set, 0, 1);
  atm.rain_set = limf(atm.rain_set, atm.tstm_set, 1);  // never less rain than storm
  atm.wind_tbl = limf(atm.wind_tbl, 0, 1);
  atm.burst_prob = limf(atm.burst_prob, 0, 1);
  for (int l = 0; l < WIND_LAYERS; ++l) {
    atm.set_wind_dir_mag[l] = wrap(atm.set_wind_dir_mag[l], 0, 360);
    atm.set_shear_dir[l] = limf(atm.set_shear_dir[l], 0, 180);
    atm.set_wind_spd_kts[l] = limf(atm.set_wind_spd_kts[l], 0, 200);
    atm.set_shear_spd_kts[l] = limf(atm.set_shear_spd_kts[l], 0, 50);
    atm.set_turb_inc[l] = limf(atm.set_turb_inc[l], 0, 9);
  }
  atm.rate_change = limf(atm.rate_change, -1, 1);
}

void ENV_set_wall_clock(env_wall_clock source) { wall_clock = source; }

bool ENV_is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int ENV_day_of_year(int year, int month0, int mday)
{
  int d = mday - 1;
  for (int m = 0; m < month0 && m < 12; ++m) d += days_in_month[m] + (m == 1 && ENV_is_leap(year) ? 1 : 0);
  return d;
}

void ENV_reset()
{
  st = env_statics{};
  ENV_wxr_reset();
}

void WORLD_math_all_cases()
{
  if (!mnw.top_win) init_world_rendering(2);
  step_clock();
  step_sound();
  ENV_weather_reports();
  step_drift();
  step_wind();
  ENV_cloud_limits();
  ENV_limits();
  step_clouds();
  cloud_field_step();
  cloud_shading_step();
  WORLD_lightning_step();
  step_air();
  SHIP_motion_step();
  SCN_CARS_step();
  if (net.use_ip[19]) motion_platform();
  DATAOUT_frame();
  OBJ_balloons_step();
  SCN_AIRPORTS_snow_step();
  TER_water_step();
  OBJ_refuel_step();
  st.first = false;
}

void ENV_local_air() { step_air(); }
