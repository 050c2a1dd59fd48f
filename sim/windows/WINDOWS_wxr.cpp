// The weather window. Positions are design units from the window's lower-left
// corner.
#include "WINDOWS_wxr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "2_view_frame_env.h"
#include "4_clouds.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_MATH_FUN.h"
#include "Hl_MNW_windows.h"
#include "WINDOWS_atm.h"
#include "plat_rand.h"

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_BAR = 1;
constexpr int CHECK_BOX = 0;
constexpr int PANEL_TYPE = 13, RADAR_FRAME_TYPE = 11;
constexpr float TAB_ROOM = 34;
constexpr int TAB_WEATHER = 0, TAB_WAVES = 1, TAB_SKY = 2;
constexpr int PANE_WEATHER = 4;

constexpr float LAYER_GAP_FT = 1000;
constexpr float WET_RAIN = 0.4f, FLOODED_RAIN = 0.8f;
constexpr int COL_LAYER[WIND_LAYERS] = {44, 47, 59};
constexpr int COL_THERMALS = 44, COL_RADAR = 43;
constexpr float RADAR_X1 = 666, RADAR_Y1 = 46, RADAR_X2 = 982, RADAR_Y2 = 316, RADAR_INSET = 5;
constexpr int RADAR_PATTERNS = 128;
constexpr float THICK_TYPE_MAX = 5;
constexpr float MIN_VIS_MTRS = 100;
constexpr float CEILING_FT = 30000, FLOOR_ABOVE_GROUND_FT = 50;

// The rain setting of the previous frame; below zero until the first frame.
float old_rain = -1;

float draw_u() { return static_cast<float>(crt_rand()) / static_cast<float>(CRT_RAND_MAX); }

std::string whole(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

void sky_tab()
{
  BTN_bool(100, 615, &atm.plot_aurora,
           "|Aurora Borealis visible { Check this to see the Aurora Borealis at night in the Northerly direction",
           CHECK_BOX);
  BTN_textlist(100, 565, &atm.meteorite_code, stl.text[170], stl.text[171]);
}

void waves_tab()
{
  float height_ft = atm.wave_height * con.mtrstoft;
  if (BTN_flt_range(130, 315, &height_ft, 3, 1, 0, 20, stl.text[187])) atm.wave_height = height_ft * con.fttomtrs;
  BTN_display_number(132, 265, atm.wave_length * con.mtrstoft, 4, 0, stl.text[4]);
  BTN_display_number(132, 215, atm.wave_speed * con.msctokts, 3, 0, stl.text[5]);
  float dir = static_cast<float>(atm.wave_dir);
  if (BTN_flt_range(130, 165, &dir, 3, 0, 0, 360, stl.text[188])) atm.wave_dir = static_cast<int>(dir);
  BTN_flt_range(130, 65, &atm.wave_length_to_height, 3, 1, 7, 20, "wave length to height ratio");
}

void panels()
{
  float x2 = 0, y2 = 0, right = 0, ry = 0;
  BTN_subwin(TAB_ROOM, PANEL_TYPE, 346, 10, 300, -1, "", &right, &y2);
  BTN_subwin(TAB_ROOM, PANEL_TYPE, right, 10, -1, 316, "", &x2, &ry);
  BTN_subwin(TAB_ROOM, PANEL_TYPE, right, ry, -1, 130, "", &x2, &ry);
  BTN_subwin(TAB_ROOM, PANEL_TYPE, right, ry, -1, 80, "", &x2, &ry);
  BTN_subwin(TAB_ROOM, PANEL_TYPE, right, ry, -1, -1, "", &x2, &ry);
}

void real_weather()
{
  if (BTN_bool(670, 440, &atm.download_rwx, stl.text[96], CHECK_BOX)) {
    if (atm.download_rwx) atm.use_rwx = 1;
    atm.rwx_next_check_time = 0;
  }
  if (BTN_bool(670, 410, &atm.use_rwx, stl.text[99], CHECK_BOX) && !atm.use_rwx) atm.download_rwx = 0;
  BTN_flt_range(780, 365, &atm.rwx_check_minutes, 2, 0, 5, 60, stl.text[97]);
  BTN_flt_range(930, 365, &atm.rwx_max_vis_nm, 2, 0, 5, 25, stl.text[98]);
  BTN_display_number(940, 440, atm.rwx_percent_downloaded, 3, 0,
                     "download|% { This is what percentage of the file is downloaded from the net right now. Of "
                     "course this resets to 0 every time the file is re-downloaded.");
}

void wind_layers()
{
  float ft[WIND_LAYERS];
  for (int i = 0; i < WIND_LAYERS; ++i) ft[i] = atm.set_wind_alt_mtrs[i] * con.mtrstoft;
  BTN_flt(490, 675, &ft[2], 5, 0, 0, stl.text[172]);
  BTN_flt(490, 625, &ft[1], 5, 0, 0, stl.text[173]);
  BTN_flt(490, 575, &ft[0], 5, 0, 0, stl.text[174]);
  WXR_space_wind_layers_ft(ft);
  for (int i = 0; i < WIND_LAYERS; ++i) atm.set_wind_alt_mtrs[i] = ft[i] * con.fttomtrs;

  struct quantity {
    float* field;
    float hi;
    int text;
  };
  const quantity q[] = {{atm.set_wind_spd_kts, 200, 175}, {atm.set_wind_dir_mag, 360, 176},
                        {atm.set_shear_spd_kts, 50, 177}, {atm.set_shear_dir, 180, 178},
                        {atm.set_turb_inc, 9, 179}};
  for (int j = 0; j < static_cast<int>(std::size(q)); ++j)
    for (int i = 0; i < WIND_LAYERS; ++i) {
      float* v = &q[j].field[i];
      BTN_horz_slider(440, static_cast<float>(582 + 30 * i - 104 * (j + 1)), 160, COL_LAYER[i], 0, q[j].hi, v, 1,
                      i == 1 ? stl.text[q[j].text] : "", whole(*v));
    }
}

void thermals()
{
  BTN_flt(770, 675, &atm.therm_alt_ft, 5, 0, 0, stl.text[180]);
  BTN_horz_slider(745, 632, 200, COL_THERMALS, 0, 0.5f, &atm.therm_prt, 1, stl.text[181],
                  whole(atm.therm_prt * 100));
  BTN_horz_slider(745, 592, 200, COL_THERMALS, 0, 1500, &atm.therm_vvi_fpm, 1, stl.text[182],
                  whole(atm.therm_vvi_fpm));
}

void runway_condition()
{
  if (old_rain < 0) old_rain = atm.rain_set;
  atm.rway_fric_code = WXR_runway_after_rain(atm.rway_fric_code, old_rain, atm.rain_set);
  old_rain = atm.rain_set;
  BTN_textlist(800, 520, &atm.rway_fric_code, stl.text[WXR_runway_names_text(con.lcl_T_cel)], stl.text[186]);
  if (atm.rway_fric_code != 0) BTN_textlist(885, 520, &atm.rway_patchy, stl.text[525], stl.text[183]);
}

void radar()
{
  BTN_frame2(RADAR_FRAME_TYPE, RADAR_X1, RADAR_Y1, RADAR_X2 - RADAR_X1, RADAR_Y2 - RADAR_Y1, stl.text[347]);
  const float x1 = RADAR_X1 + RADAR_INSET, y1 = RADAR_Y1 + RADAR_INSET;
  const float x2 = RADAR_X2 - RADAR_INSET, y2 = RADAR_Y2 - RADAR_INSET;
  // The picture is placed from the window's corner, its clip on the screen.
  radar_tex_plot(x1 + mnw.win_x, y1 + mnw.win_y, x2 + mnw.win_x, y2 + mnw.win_y, x1, y1, x2, y2, COL_RADAR, 1.0f,
                 0.0f);
  if (BTN_action((RADAR_X1 + RADAR_X2) * 0.5f, 28, 0, 1, stl.text[348]))
    atm.prim_layer = crt_rand() * RADAR_PATTERNS / (CRT_RAND_MAX + 1);
}

void weather_tab()
{
  panels();
  util_atm_apt_tim(PANE_WEATHER);
  real_weather();
  wind_layers();
  thermals();
  runway_condition();
  radar();
  if (BTN_action(std::floor(mnw.win_dx * 0.5f), 28, 0, 1, stl.text[349])) {
    WXR_random_weather();
    MACIBM_startwind(WIN_NONE, "from randomize weather");
  }
}

}  // namespace

void WXR_reset() { old_rain = -1; }

void WXR_space_wind_layers_ft(float ft[WIND_LAYERS])
{
  ft[0] = std::max(ft[0], LAYER_GAP_FT);
  for (int i = 1; i < WIND_LAYERS; ++i) ft[i] = std::max(ft[i], ft[i - 1] + LAYER_GAP_FT);
}

int WXR_runway_after_rain(int code, float old_rain, float rain)
{
  if (rain >= WET_RAIN && old_rain <= WET_RAIN) code = std::max(code, 1);
  if (rain >= FLOODED_RAIN && old_rain <= FLOODED_RAIN) code = std::max(code, 2);
  if (rain <= FLOODED_RAIN && old_rain >= FLOODED_RAIN && code > 1) code = 1;
  if (rain <= WET_RAIN && old_rain >= WET_RAIN && code > 0) code = 0;
  return code;
}

int WXR_runway_names_text(float lcl_T_cel) { return lcl_T_cel > 0 ? 184 : 185; }

void WXR_random_weather()
{
  const float a = draw_u();
  const float c = 0.99f * draw_u() + 0.01f;  // how bad the weather is
  const float s = 2.0f * draw_u() - 1.0f;
  atm.rate_change = s * std::fabs(s);
  atm.rain_set = c * (draw_u() + 0.5f);
  atm.tstm_set = c * (draw_u() + 0.5f);
  atm.burst_prob = a * a * (draw_u() + 0.5f);
  atm.wind_tbl = a * a * (draw_u() + 0.5f);
  assign_wind_tbl(1.0f);

  const float floor = flt[0].terrain_y_cg + FLOOR_ABOVE_GROUND_FT * con.fttomtrs;
  const float ceiling = CEILING_FT * con.fttomtrs;
  float* heights[4] = {&atm.base_h_MSL[0], &atm.tops_h_MSL[0], &atm.base_h_MSL[1], &atm.tops_h_MSL[1]};
  for (int k = 0; k < 4; ++k) {
    const float q = 0.25f * draw_u() + 0.5f + 0.25f * static_cast<float>(k);
    *heights[k] = std::clamp(floor + (ceiling - floor) * (1.0f - q * c), std::min(floor, ceiling), ceiling);
  }
  for (int k = 0; k < CLD_LAYERS; ++k) {
    const float q = 1.5f * draw_u() + 0.5f;
    atm.cld_type[k] = static_cast<int>(std::clamp((q * c - 1.0f) * THICK_TYPE_MAX + THICK_TYPE_MAX, 0.0f, 5.0f));
  }
  const float v = max_vis_ter_mtrs[env.planet == 1 ? 1 : 0];
  atm.vis_rep = std::clamp(MIN_VIS_MTRS + (v - MIN_VIS_MTRS) * (1.0f - (0.5f * draw_u() + 0.5f) * c), MIN_VIS_MTRS, v);
  con.sl_T_cel = 40.0f * draw_u() - 10.0f;
  con.sl_P_pas = (0.400002f * draw_u() + 29.8f) * con.hg_topas;
  limit_cloud_typ_rat(1);
}

void WXR_planet_rules()
{
  if (env.planet != 1) return;
  atm.cld_type[0] = atm.cld_type[1] = 0;
  atm.rain_set = atm.tstm_set = 0;
  atm.use_rwx = 0;
}

void manage_wxr()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_BAR);
  const std::string tabs[3] = {stl.text[397], stl.text[398], stl.text[526]};
  static_assert(TAB_WEATHER == 0 && TAB_WAVES == 1 && TAB_SKY == 2, "the tabs in their row's order");
  BTN_tab_row(0, &stg.wxrW_tab, tabs, 3);
  if (stg.wxrW_tab == TAB_SKY) sky_tab();
  if (stg.wxrW_tab == TAB_WAVES) waves_tab();
  if (stg.wxrW_tab == TAB_WEATHER) weather_tab();
  WXR_planet_rules();
}
