// The weather window: the wind layers kept apart, the runway condition
// following the rain, the runway's names by temperature, random weather drawn
// through the program's generator and what Mars allows; then the window
// itself, clicked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "2_view_frame_env.h"
#include "4_clouds.h"
#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "WINDOWS_wxr.h"
#include "SIM_MAIN_frame.h"
#include "plat_rand.h"
#include "settings_window_fixture.h"

namespace {

void calm_weather()
{
  MACIBM_set_units();
  env.planet = 0;
  atm = atm_struct{};
  atm.set_wind_alt_mtrs[0] = 1000, atm.set_wind_alt_mtrs[1] = 2000, atm.set_wind_alt_mtrs[2] = 3000;
  con.lcl_T_cel = 15;
  flt[0].terrain_y_cg = 120;
  WXR_reset();
}

// The window as the frame step reaches it: through its window dispatch.
void dispatched() { SIM_default_steps().manage_window(mnw.top_win); }

}  // namespace

TEST(WeatherWindow, WindLayersKeptAThousandFeetApart)
{
  struct row {
    float typed[WIND_LAYERS], kept[WIND_LAYERS];
  };
  const row rows[] = {
      {{500, 800, 900}, {1000, 2000, 3000}},
      {{1500, 2000, 9000}, {1500, 2500, 9000}},
      {{3000, 1000, 12000}, {3000, 4000, 12000}},
      {{2000, 5000, 8000}, {2000, 5000, 8000}},
  };
  for (const row& r : rows) {
    float ft[WIND_LAYERS] = {r.typed[0], r.typed[1], r.typed[2]};
    WXR_space_wind_layers_ft(ft);
    for (int i = 0; i < WIND_LAYERS; ++i) EXPECT_FLOAT_EQ(ft[i], r.kept[i]) << r.typed[0] << " layer " << i;
  }
}

// One walk of the rain setting, each step from the previous one.
TEST(WeatherWindow, RunwayConditionFollowsTheRain)
{
  struct step {
    float rain;
    int code;
  };
  const std::vector<step> walks[] = {
      {{0.3f, 0}, {0.5f, 1}, {0.9f, 2}, {0.5f, 1}, {0.1f, 0}},
      // Straight from dry to a downpour and back.
      {{0.0f, 0}, {1.0f, 2}, {0.0f, 0}},
      // A condition set by hand stays while the rain does not cross a step.
      {{0.5f, 2}, {0.6f, 2}, {0.7f, 2}},
      {{0.2f, 1}, {0.3f, 1}},
  };
  for (const auto& walk : walks) {
    int code = walk[0].code;
    for (size_t k = 1; k < walk.size(); ++k) {
      code = WXR_runway_after_rain(code, walk[k - 1].rain, walk[k].rain);
      EXPECT_EQ(code, walk[k].code) << walk[k - 1].rain << " to " << walk[k].rain;
    }
  }
}

TEST(WeatherWindow, IcyRunwayNamesAtFreezing)
{
  EXPECT_EQ(WXR_runway_names_text(0.5f), 184);
  EXPECT_EQ(WXR_runway_names_text(0.0f), 185);
  EXPECT_EQ(WXR_runway_names_text(-20.0f), 185);
}

// The per-frame cloud rule lifts a thin lower layer under rain one type a
// frame until it carries the rain, which stays as set.
TEST(WeatherWindow, ThinLayerUnderRainRisesToAThickType)
{
  calm_weather();
  atm.cld_type[0] = 2;
  atm.cld_type[1] = 0;
  atm.rain_set = 0.6f;
  for (int frame = 0; frame < 2; ++frame) limit_cloud_typ_rat(0);
  EXPECT_EQ(atm.cld_type[0], 3);
  EXPECT_FLOAT_EQ(atm.rain_set, 0.6f);
  limit_cloud_typ_rat(0);
  EXPECT_EQ(atm.cld_type[0], 3);
}

// Every field from the generator's numbers in their order: seven for the
// weather's badness, rain, storms and winds, fifteen taken by the wind layers,
// four cloud heights, two cloud types, the visibility, temperature and pressure.
TEST(WeatherWindow, RandomWeatherFromScriptedDraws)
{
  for (unsigned seed : {1u, 7u, 2024u, 99991u}) {
    calm_weather();
    crt_srand(seed);
    std::vector<float> u(32);
    for (float& x : u) x = static_cast<float>(crt_rand()) / 32767.0f;
    crt_srand(seed);
    WXR_random_weather();

    const float a = u[0], c = 0.99f * u[1] + 0.01f, s = 2 * u[2] - 1;
    EXPECT_NEAR(atm.rate_change, s * std::fabs(s), 1e-6f);
    EXPECT_NEAR(atm.burst_prob, a * a * (u[5] + 0.5f), 1e-6f);
    EXPECT_NEAR(atm.wind_tbl, a * a * (u[6] + 0.5f), 1e-6f);
    const float floor_m = 120 + 50 * 0.3048f, ceil_m = 30000 * 0.3048f;
    const float* heights[4] = {&atm.base_h_MSL[0], &atm.tops_h_MSL[0], &atm.base_h_MSL[1], &atm.tops_h_MSL[1]};
    for (int k = 0; k < 4; ++k) {
      const float q = 0.25f * u[22 + k] + 0.5f + 0.25f * k;
      EXPECT_NEAR(*heights[k], std::clamp(floor_m + (ceil_m - floor_m) * (1 - q * c), floor_m, ceil_m), 0.01f) << k;
    }
    for (int k = 0; k < 2; ++k) {
      const float q = 1.5f * u[26 + k] + 0.5f;
      EXPECT_EQ(atm.cld_type[k], static_cast<int>(std::clamp((q * c - 1) * 5 + 5, 0.0f, 5.0f))) << k;
    }
    EXPECT_NEAR(atm.vis_rep, std::clamp(100 + 46200 * (1 - (0.5f * u[28] + 0.5f) * c), 100.0f, 46300.0f), 0.05f);
    EXPECT_NEAR(con.sl_T_cel, 40 * u[29] - 10, 1e-4f);
    EXPECT_NEAR(con.sl_P_pas, (0.400002f * u[30] + 29.8f) * con.hg_topas, 0.05f);
    // Rain and storms only where the clouds carry them.
    const bool thick = std::max(atm.cld_type[0], atm.cld_type[1]) >= 3;
    EXPECT_NEAR(atm.rain_set, std::min(c * (u[3] + 0.5f), thick ? 1.0f : 0.0f), 1e-6f);
    EXPECT_NEAR(atm.tstm_set, std::min(c * (u[4] + 0.5f), thick ? 1.0f : 0.0f), 1e-6f);
    // The wind layers drew their fifteen: the next number is the 32nd.
    EXPECT_EQ(static_cast<float>(crt_rand()) / 32767.0f, u[31]);
  }
}

// ---------------------------------------------------------------- the window

class WeatherWindowDisplay : public SettingsWindowDisplay {
protected:
  void SetUp() override
  {
    SettingsWindowDisplay::SetUp();
    if (IsSkipped()) return;
    calm_weather();
    stg.wxrW_tab = 0;
    open(WIN_WEATHER);
  }
};

TEST_F(WeatherWindowDisplay, OpensAtItsSizeAndKeepsWindLayersApart)
{
  EXPECT_EQ(mnw.top_win, WIN_WEATHER);
  EXPECT_EQ(mnw.win_dx, 1002);
  EXPECT_EQ(mnw.win_dy, 766);
  const float typed[WIND_LAYERS] = {500, 800, 900};
  for (int i = 0; i < WIND_LAYERS; ++i) atm.set_wind_alt_mtrs[i] = typed[i] * con.fttomtrs;
  radar_tex_update();  // the world step's picture of the (empty) sky
  frame(manage_wxr);
  for (int i = 0; i < WIND_LAYERS; ++i) EXPECT_NEAR(atm.set_wind_alt_mtrs[i], 1000.0f * (i + 1) * 0.3048f, 0.01f);
  shot("weather");
}

TEST_F(WeatherWindowDisplay, RunwayConditionFollowsTheRainFrameToFrame)
{
  const struct {
    float rain;
    int code;
  } steps[] = {{0.3f, 0}, {0.5f, 1}, {0.9f, 2}, {0.5f, 1}, {0.1f, 0}};
  for (const auto& s : steps) {
    atm.rain_set = s.rain;
    frame(manage_wxr);
    EXPECT_EQ(atm.rway_fric_code, s.code) << s.rain;
  }
  con.lcl_T_cel = -5;
  atm.rain_set = 0.5f;
  frame(manage_wxr);
  shot("weather_icy_runway");
}

// Downloading needs the reports applied; not applying them stops the
// download; every click on the download box asks for a download at once.
TEST_F(WeatherWindowDisplay, RealWeatherSwitchesGoTogether)
{
  const auto centre = [](btn_box b, float* x, float* y) { *x = (b.x1 + b.x2) / 2, *y = (b.y1 + b.y2) / 2; };
  float dx = 0, dy = 0, ux = 0, uy = 0;
  centre(BTN_bool_box(670, 440), &dx, &dy);
  centre(BTN_bool_box(670, 410), &ux, &uy);
  atm.rwx_next_check_time = 500;
  click(manage_wxr, dx, dy);
  EXPECT_EQ(atm.download_rwx, 1);
  EXPECT_EQ(atm.use_rwx, 1);
  EXPECT_EQ(atm.rwx_next_check_time, 0.0f);
  click(manage_wxr, ux, uy);
  EXPECT_EQ(atm.use_rwx, 0);
  EXPECT_EQ(atm.download_rwx, 0);
  atm.rwx_next_check_time = 500;
  atm.use_rwx = 1;
  click(manage_wxr, dx, dy);
  click(manage_wxr, dx, dy);
  EXPECT_EQ(atm.download_rwx, 0);
  EXPECT_EQ(atm.use_rwx, 1);
  EXPECT_EQ(atm.rwx_next_check_time, 0.0f);
}

TEST_F(WeatherWindowDisplay, RandomButtonDrawsWeatherAndCloses)
{
  crt_srand(3);
  click(dispatched, mnw.win_dx * 0.5f, 28);
  EXPECT_EQ(mnw.top_win, WIN_NONE);
  EXPECT_GT(atm.vis_rep, 0.0f);
  EXPECT_NE(atm.base_h_MSL[0], 0.0f);
  EXPECT_GT(con.sl_P_pas, 100000.0f);
}

TEST_F(WeatherWindowDisplay, MarsKeepsNoCloudsRainOrStormsEvenAfterRandomWeather)
{
  env.planet = 1;
  atm.cld_type[0] = 4, atm.cld_type[1] = 2, atm.rain_set = 0.5f, atm.tstm_set = 0.5f, atm.use_rwx = 1;
  frame(manage_wxr);
  EXPECT_EQ(atm.cld_type[0] + atm.cld_type[1], 0);
  EXPECT_EQ(atm.use_rwx, 0);
  for (unsigned seed : {1u, 5u, 11u, 40u}) {
    open(WIN_WEATHER);
    crt_srand(seed);
    frame(manage_wxr, mnw.win_dx * 0.5f, 28, 1);
    EXPECT_EQ(mnw.top_win, WIN_NONE);
    EXPECT_EQ(atm.cld_type[0], 0);
    EXPECT_EQ(atm.cld_type[1], 0);
    EXPECT_EQ(atm.rain_set, 0.0f);
    EXPECT_EQ(atm.tstm_set, 0.0f);
  }
  env.planet = 0;
}

TEST_F(WeatherWindowDisplay, OtherTabs)
{
  atm.wave_height = 1.0f, atm.wave_length_to_height = 10, atm.wave_dir = 270;
  stg.wxrW_tab = 1;
  frame(manage_wxr);
  shot("weather_waves");
  stg.wxrW_tab = 2;
  frame(manage_wxr);
  shot("weather_sky");
  stg.wxrW_tab = 0;
}
