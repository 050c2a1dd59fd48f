// The per-frame environment step without a window: the calendar and the day
// roll-over on an injected clock, a weather report applied to the settings,
// the weather limits, and the flight path left to the world step.
#include <cmath>
#include <cstring>

#include "2_view_frame_env.h"
#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "SCN_AIRPORTS_pass.h"
#include "io_rwx.h"
#include "SIM_MAIN_records.h"
#include "render_fixture.h"

namespace {

std::tm g_wall{};
std::tm injected() { return g_wall; }

}  // namespace

class EnvStep : public RenderTest {
protected:
  void SetUp() override
  {
    RenderTest::SetUp();
    ENV_reset();
    mnw.top_win = 0, mnw.paused = 0, mnw.sound_on = 0, mnw.replay_mode = 0;
    mnw.prd_FM = 0.05f;
    mnw.use_sys_time = 0;
    atm.use_rwx = 0, atm.download_rwx = 0;
    mnw.puff1 = mnw.puff5 = mnw.puff20 = 0;
    flt[0].dob_lat = 34.1, flt[0].dob_lon = -117.2, flt[0].dob_ele = 400.0;
  }
  void TearDown() override
  {
    ENV_set_wall_clock(nullptr);
    ENV_reset();
    vec_apt.clear();
    apt_hash.clear();
    RenderTest::TearDown();
  }
};

TEST_F(EnvStep, DayOfTheYearCountsLeapYears)
{
  struct day_case {
    int year, month0, mday, day;
  };
  const day_case cases[] = {{2023, 0, 1, 0},   {2023, 2, 1, 59},   {2024, 2, 1, 60},   {2024, 11, 31, 365},
                            {2023, 11, 31, 364}, {1900, 2, 1, 59}, {2000, 2, 1, 60}, {2024, 1, 29, 59}};
  for (const day_case& c : cases) EXPECT_EQ(ENV_day_of_year(c.year, c.month0, c.mday), c.day) << c.year << "-" << c.month0 + 1 << "-" << c.mday;
}

TEST_F(EnvStep, TheSystemClockSetsTimeAndDateOnce)
{
  mnw.use_sys_time = 1;
  mnw.sys_offset_hours = 0;
  ENV_set_wall_clock(injected);
  g_wall = {};
  g_wall.tm_year = 124, g_wall.tm_mon = 11, g_wall.tm_mday = 31;  // 31 December 2024
  g_wall.tm_hour = 23, g_wall.tm_min = 59, g_wall.tm_sec = 59;
  WORLD_math_all_cases();
  EXPECT_EQ(mnw.locl_date_jan1, 365);
  EXPECT_FLOAT_EQ(mnw.locl_time, 86399.0f);
  // Longitude -117.2 is zone -8: 07:59:59 the next day in UTC.
  EXPECT_FLOAT_EQ(mnw.zulu_time, 86399.0f + 8 * 3600.0f - 86400.0f);
  // Midnight: the clock's date is the date, counted once.
  g_wall.tm_year = 125, g_wall.tm_mon = 0, g_wall.tm_mday = 1, g_wall.tm_hour = 0, g_wall.tm_min = 0,
  g_wall.tm_sec = 0;
  WORLD_math_all_cases();
  EXPECT_EQ(mnw.locl_date_jan1, 0);
  EXPECT_FLOAT_EQ(mnw.locl_time, 0.0f);
}

TEST_F(EnvStep, SimulatedMidnightMovesTheDay)
{
  struct roll_case {
    int day;
    float before, after;
    int expect;
  };
  const roll_case cases[] = {{89, 86399.5f, 0.5f, 90}, {364, 86399.9f, 0.1f, 0}, {0, 0.5f, 86399.5f, 364},
                             {120, 43200.0f, 43200.05f, 120}};
  for (const roll_case& c : cases) {
    ENV_reset();
    mnw.locl_date_jan1 = c.day;
    mnw.locl_time = c.before;
    WORLD_math_all_cases();
    mnw.locl_time = c.after;
    WORLD_math_all_cases();
    EXPECT_EQ(mnw.locl_date_jan1, c.expect) << c.day << " at " << c.before << " -> " << c.after;
  }
}

TEST_F(EnvStep, LimitsOfTheWeatherSettings)
{
  atm.set_wind_spd_kts[0] = 250.0f, atm.set_shear_spd_kts[0] = 60.0f, atm.set_turb_inc[1] = 12.0f;
  atm.set_wind_dir_mag[2] = 370.0f, atm.set_shear_dir[1] = 200.0f;
  atm.tstm_set = 0.6f, atm.rain_set = 0.2f, atm.rate_change = 0.0f;
  struct vis_case {
    int planet;
    float vis, expect;
  };
  const vis_case cases[] = {{0, 50.0f, 100.0f}, {0, 200000.0f, 46300.0f}, {1, 200000.0f, 111120.0f}, {0, 8000.0f, 8000.0f}};
  for (const vis_case& c : cases) {
    env.planet = c.planet;
    atm.vis_rep = c.vis;
    WORLD_math_all_cases();
    EXPECT_FLOAT_EQ(atm.vis_rep, c.expect) << c.vis;
  }
  env.planet = 0;
  EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 200.0f);
  EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[0], 50.0f);
  EXPECT_FLOAT_EQ(atm.set_turb_inc[1], 9.0f);
  EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[2], 10.0f);
  EXPECT_FLOAT_EQ(atm.set_shear_dir[1], 180.0f);
  EXPECT_FLOAT_EQ(atm.rain_set, 0.6f);  // never less rain than storm
}

TEST_F(EnvStep, AThunderstormReportMakesBurstsRainAndAWetRunway)
{
  vec_apt_struct a = zero_apt;
  std::strcpy(a.apt_id, "KSBD");
  a.rwy.push_back(zero_rwy);
  a.rwy[0].lat = 34.09f, a.rwy[0].lon = -117.23f;
  vec_apt.push_back(a);
  apt_hash.emplace(apt_hash_key("KSBD"), 0);
  dir_.write("METAR.rwx", "METAR KSBD 121753Z 24015G25KT 5SM +TSRA BKN030 OVC080 22/18 A2950\n");
  atm.use_rwx = 1;
  atm.rwx_check_minutes = 10, atm.rwx_max_vis_nm = 25;
  con.sl_P_pas = 101325.0f;
  mnw.real_time = 100.0f;
  WORLD_math_all_cases();
  EXPECT_TRUE(atm.has_rwx);
  EXPECT_FLOAT_EQ(atm.burst_prob, 0.75f);
  EXPECT_FLOAT_EQ(atm.tstm_set, 0.75f);
  EXPECT_GE(atm.rain_set, 0.75f);
  EXPECT_EQ(atm.rway_fric_code, 2);
  EXPECT_NEAR(con.sl_P_pas, 29.50f * con.hg_topas, 1.0f);
  // Layers: the report's wind, doubled aloft; gusts halved then none.
  EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 15.0f);
  EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[1], 30.0f);
  EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[2], 60.0f);
  EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[1], 0.5f * atm.set_shear_spd_kts[0]);
  EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[2], 0.0f);
  EXPECT_FLOAT_EQ(atm.rwx_next_check_time, 100.0f + 600.0f);
}

// The flight path has one recorder, the world step's: the environment step
// runs in every state and would record a second snapshot on each pulse.
TEST_F(EnvStep, TheFlightPathIsLeftToTheWorldStep)
{
  for (int paused : {0, 1}) {
    mnw.paused = paused;
    pat.cntr_record = 7;
    pat.snap[8].chr_dat[0] = 0;
    for (int f = 0; f < 50; ++f) {
      mnw.puff5 = f % 5 == 0;
      WORLD_math_all_cases();
    }
    EXPECT_EQ(pat.cntr_record, 7) << paused;
    EXPECT_EQ(pat.snap[8].chr_dat[0], 0) << paused;
  }
}

TEST_F(EnvStep, CloudFieldDriftsWithTheWindAndWrapsInsideItsExtent)
{
  for (int l = 0; l < WIND_LAYERS; ++l) {
    atm.set_wind_alt_mtrs[l] = 1000.0f * (l + 1);
    atm.set_wind_spd_kts[l] = 20.0f;
    atm.set_wind_dir_mag[l] = 270.0f;  // from the west
    atm.set_shear_spd_kts[l] = atm.set_shear_dir[l] = atm.set_turb_inc[l] = 0.0f;
  }
  env.mag_var = 0.0f;
  atm.cld_type[0] = atm.cld_type[1] = 3;
  atm.base_h_MSL[1] = 3000.0f, atm.tops_h_MSL[1] = 4000.0f;
  // The first step lays the cloud field out for this weather; the drift is
  // measured from the frames after.
  WORLD_math_all_cases();
  ren.all_bucs_dx = ren.all_bucs_dz = 10000.0f;
  ren.cld_buc_dx = ren.cld_buc_dz = 100.0f;
  ren.shadow_final_tex = 0;
  mnw.prd_FM = 1.0f;
  struct drift_case {
    float x0, expect;
  };
  // Eastward by 20 kt each second; past +5000 m it comes in again at -5000.
  const drift_case cases[] = {{0.0f, 20.0f * con.ktstomsc}, {4995.0f, 4995.0f + 20.0f * con.ktstomsc - 10000.0f}};
  for (const drift_case& c : cases) {
    ren.cld_buc00_origin_x = c.x0, ren.cld_buc00_origin_z = 0.0f;
    WORLD_math_all_cases();
    EXPECT_NEAR(ren.cld_buc00_origin_x, c.expect, 0.01f) << c.x0;
    EXPECT_NEAR(ren.cld_buc00_origin_z, 0.0f, 0.01f);
    EXPECT_EQ(ren.shad_x1, ren.cld_buc00_origin_x);
  }
  EXPECT_EQ(atm.prim_layer, 1);  // equal cover: the upper layer
  EXPECT_FLOAT_EQ(ren.shad_dspm, 1.0f / 800.0f);
  EXPECT_FLOAT_EQ(ren.shad_dtpm, -1.0f / 800.0f);
}

TEST_F(EnvStep, BalloonsDriftAndFuelFlowsOncePerFrame)
{
  // Fair, warm daylight: the balloons are placed and then drift with the wind.
  stg.drawobjects = 1;
  con.sl_T_cel = 20.0f;
  ren.lite_rat_on = 0.0f;
  atm.vis_rep = 30000.0f;
  for (int i = 0; i < BALLOONS; ++i) scn.balloon_x[i] = scn.balloon_z[i] = 0.0f;
  // The tanker's boom 3 m above the receptacle: fuel flows.
  veh[0].has_refuel = veh[1].has_refuel = 1;
  veh[0].num_tanks = 2, veh[0].m_fuel_tot = 5000.0f, veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 100.0f;
  for (int p = 0; p < 2; ++p) {
    flt[p].cos_the = flt[p].cos_psi = flt[p].cos_phi = 1.0f;
    flt[p].sin_the = flt[p].sin_psi = flt[p].sin_phi = 0.0f;
    flt[p].dob_x = 0.0, flt[p].dob_z = 0.0;
    for (float& v : veh[p].refuel_xyz) v = 0.0f;
  }
  flt[0].dob_y = 3000.0, flt[1].dob_y = 3003.0;
  WORLD_math_all_cases();
  EXPECT_GT(std::hypot(scn.balloon_x[0], scn.balloon_z[0]), 5000.0f);
  const float x0 = scn.balloon_x[0], z0 = scn.balloon_z[0], m0 = flt[0].m_fuel[0];
  EXPECT_GT(m0, 100.0f);
  // The world step's own wind for the next frame, whatever it made of the
  // layers: the balloon moves by it once.
  WORLD_math_all_cases();
  EXPECT_NEAR(scn.balloon_x[0], x0 + atm.wind_X_msc * mnw.prd_FM, 1e-2f);
  EXPECT_NEAR(scn.balloon_z[0], z0 + atm.wind_Z_msc * mnw.prd_FM, 1e-2f);
  EXPECT_NEAR(flt[0].m_fuel[0] - m0, con.lbstokgs * 7370.0f / 60.0f / 2.0f * mnw.prd_FM, 1e-3f);
  EXPECT_FLOAT_EQ(flt[0].m_fuel[0], flt[0].m_fuel[1]);
}

TEST_F(EnvStep, SnowOnThePavementDriftsOncePerFrameInTheWorldStep)
{
  for (int l = 0; l < WIND_LAYERS; ++l) {
    atm.set_wind_alt_mtrs[l] = 1000.0f * static_cast<float>(l + 1);
    atm.set_wind_spd_kts[l] = 30.0f;
    atm.set_wind_dir_mag[l] = 60.0f;
    atm.set_shear_spd_kts[l] = 0.0f;
  }
  for (int f = 0; f < 5; ++f) WORLD_math_all_cases();
  ASSERT_GT(std::fabs(atm.wind_X_msc), 1.0f);
  ASSERT_GT(std::fabs(atm.wind_Z_msc), 0.1f);
  float x0, z0, x1, z1;
  SCN_AIRPORTS_snow_drift(&x0, &z0);
  WORLD_math_all_cases();
  SCN_AIRPORTS_snow_drift(&x1, &z1);
  EXPECT_NEAR(x1 - x0, atm.wind_X_msc * mnw.prd_FM, 1e-3f);
  EXPECT_NEAR(z1 - z0, atm.wind_Z_msc * mnw.prd_FM, 1e-3f);
  // Drawing the airports (here with none loaded) moves nothing, however often
  // the sky dome is rendered.
  apt_lcl_max = -1;
  for (int r = 0; r < 3; ++r) plot_airports();
  SCN_AIRPORTS_snow_drift(&x0, &z0);
  EXPECT_EQ(x0, x1);
  EXPECT_EQ(z0, z1);
  // The drift stays within +-9999 m.
  atm.wind_X_msc = 1.0e5f, atm.wind_Z_msc = -1.0e5f;
  SCN_AIRPORTS_snow_step();
  SCN_AIRPORTS_snow_drift(&x1, &z1);
  EXPECT_LE(std::fabs(x1), 9999.0f);
  EXPECT_LE(std::fabs(z1), 9999.0f);
  const float want = x0 + 5000.0f > 9999.0f ? x0 + 5000.0f - 19998.0f : x0 + 5000.0f;
  EXPECT_NEAR(x1, want, 0.01f);
}
