// The atmosphere record: the user's weather settings, the state of the
// downloaded weather reports, and the values the world step derives each frame.
// Lifetime: one global `atm` for the whole process; zeroed at start-up, the
// derived fields (vis_frmult, vis_ground, vis_sky, the now_ fields, and
// everything from prim_layer on) rewritten every frame.
// Heights are metres above sea level unless the name says otherwise.
#pragma once
#include <type_traits>

#include "hl_defs.h"

class HTTPClient;

constexpr int CLD_LAYERS = 2;       // 0 lower, 1 upper
constexpr int WIND_LAYERS = 3;      // 0 lowest; heights ascend
constexpr int STRIKE_BOLTS = 3;     // bolts of one lightning strike
constexpr int STRIKE_POINTS = 200;  // joints of one bolt

struct atm_struct {
  int cld_type[CLD_LAYERS];  // 0 none, 1..5 increasing cover
  float base_h_MSL[CLD_LAYERS];
  float tops_h_MSL[CLD_LAYERS];
  float vis_frmult;  // frame-rate visibility factor, 0.1 to about 1
  float vis_rep;     // metres
  float vis_ground;  // metres
  float vis_sky;     // metres
  float rain_set;    // 0..1
  float tstm_set;    // 0..1
  float wind_tbl;    // 0..1, scales the random changes of the wind layers
  float burst_prob;  // 0..1
  float rate_change;
  float dewp_sea_C;

  float set_wind_alt_mtrs[WIND_LAYERS];
  float set_wind_spd_kts[WIND_LAYERS];
  float now_wind_spd_kts;
  float set_wind_dir_mag[WIND_LAYERS];  // where the wind comes from
  float now_wind_dir_mag;
  float set_shear_spd_kts[WIND_LAYERS];
  float now_shear_spd_kts;
  float set_shear_dir[WIND_LAYERS];  // degrees of gust direction variation, 0..180
  float now_shear_dir_deg;
  float set_turb_inc[WIND_LAYERS];  // 0..9
  float now_turb_inc;

  float wave_height;  // metres
  float wave_length;  // metres
  float wave_speed;   // metres per second
  float wave_length_to_height;
  int wave_dir;  // degrees
  float therm_prt;  // share of the area, 0..1
  float therm_vvi_fpm;
  float therm_alt_ft;
  int rway_fric_code;  // 0 dry; 1 and 2 less tyre friction
  int rway_patchy;
  int meteorite_code;
  int plot_aurora;
  char weather_seed;  // 0..127

  // Owned: exists only while a download runs.
  HTTPClient* rwx_download_object;
  int download_rwx;
  int has_rwx;
  int use_rwx;
  float rwx_check_minutes;
  float rwx_next_check_time;  // program time, seconds
  float rwx_percent_downloaded;
  float rwx_max_vis_nm;

  int prim_layer;
  // Wind at the aircraft in the local world axes (y up), metres per second.
  float wind_X_msc;
  float wind_Y_msc;
  float wind_Z_msc;
  float wind_dir_true;
  float wind_spd_msc;
  // Ambient weather at the aircraft, 0..1, smoothed frame to frame.
  float level_rat_amb;
  float rain_rat_amb;
  float hail_rat_amb;
  float snow_rat_amb;
  float strike_stop_time;  // program time, seconds
  float strike_distance;
  float strike_alpha;
  // Local frame, metres; the first joint of the first bolt is the strike point.
  float strike_xyz[STRIKE_BOLTS][STRIKE_POINTS][3];
};
static_assert(std::is_trivially_copyable_v<atm_struct>);
static_assert(std::is_standard_layout_v<atm_struct>);
