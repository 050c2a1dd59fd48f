// The aircraft's systems in the world step: icing, fuel, hydraulics with the
// ram-air turbine, vacuum, the annunciators and master lights, the airframe
// limits and the crash test.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "HL_TYPES.h"
#include "SIM_MAIN_hooks.h"
#include "SIM_MAIN_records.h"
#include "integ_wrl.h"
#include "integ_wrl_local.h"
#include "test_world_fixture.h"

namespace {

class WorldSystemsTest : public WorldTest {
protected:
  void SetUp() override
  {
    WorldTest::SetUp();
    mnw.puff1 = 1;
    atm.level_rat_amb = 1.0f;
    con.lcl_T_cel_total = 0.0f;
  }
  // A twin with hydraulic controls, engines turning at ratio r of red line.
  void hydraulic_twin(float r)
  {
    veh[0].num_engines = 2;
    veh[0].ff_hydraulic = 1;
    veh[0].engn_type[0] = veh[0].engn_type[1] = 1;
    veh[0].RSC_redline_ENGN = 200.0f;
    veh[0].Vne_kts = 200.0f;
    flt[0].ENGN_tacrad[0] = flt[0].ENGN_tacrad[1] = 200.0f * r;
    flt[0].dob_y = 1000;
  }
};

TEST_F(WorldSystemsTest, IcingRatesByTemperatureCloudAndProtection)
{
  struct {
    float T, cloud;
    int protect;
    float start, want;
  } cases[] = {
      {0.0f, 1.0f, 0, 0.0f, 0.0039f},     // most ice just below freezing
      {0.0f, 1.0f, 1, 1.0f, 1.0f - 0.0061f},
      {-15.0f, 1.0f, 0, 1.0f, 1.0f - 0.0001f},  // too cold to form, still melts
      {-7.5f, 0.25f, 0, 0.0f, 0.004f * 0.5f * 0.5f - 0.0001f},
      {5.0f, 1.0f, 0, 1.0f, 1.0f - 0.0005f},
      {-5.0f, 0.0f, 0, 0.0f, 0.0f},  // no cloud, no ice; never below 0
  };
  for (const auto& c : cases) {
    con.lcl_T_cel_total = c.T;
    atm.level_rat_amb = c.cloud;
    stg.ice_surf_boot = c.protect;
    flt[0].frame_ice = c.start;
    WRL_icing();
    EXPECT_NEAR(flt[0].frame_ice, c.want, 1e-6f) << c.T << " " << c.cloud << " " << c.protect;
  }
  // A failed anti-ice system protects nothing.
  flt[0].fail_stat[WFAIL_ANTI_ICE] = WRL_FAILED;
  con.lcl_T_cel_total = 0;
  atm.level_rat_amb = 1.0f;
  stg.ice_all = 1;
  flt[0].pitot_ice = 0;
  WRL_icing();
  EXPECT_NEAR(flt[0].pitot_ice, 0.0039f, 1e-6f);
}

TEST_F(WorldSystemsTest, CarbIceAtIdleClearsWithHeatAndWaitsOnTheGround)
{
  veh[0].num_engines = 1;
  veh[0].engn_type[0] = 0;
  veh[0].RSC_idlespeed_ENGN = 50;
  veh[0].RSC_mingreen_ENGN = 150;
  flt[0].ENGN_tacrad[0] = 80;
  con.lcl_T_cel_total = 10;
  WRL_icing();
  EXPECT_NEAR(flt[0].ENGN_carb_ice[0], 0.005f, 1e-6f);
  flt[0].onground_all = 1;
  WRL_icing();
  EXPECT_NEAR(flt[0].ENGN_carb_ice[0], 0.005f, 1e-6f);
  flt[0].onground_all = 0;
  flt[0].CONT_heat[0] = 1.0f;
  WRL_icing();
  EXPECT_EQ(flt[0].ENGN_carb_ice[0], 0.0f);
}

TEST_F(WorldSystemsTest, HydraulicsRamAirTurbineAndBleedDown)
{
  hydraulic_twin(0.25f);
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(rel.hyd_rat, 0.75f);
  EXPECT_EQ(rel.RAT_on, 0);

  hydraulic_twin(0.0f);
  flt[0].AV_sig_kts = 100;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(rel.hyd_rat, 0.5f);
  EXPECT_EQ(rel.RAT_on, 1);

  hydraulic_twin(0.25f);
  mnw.totl_time = 1000;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  flt[0].fail_stat[WFAIL_HYDRAULIC] = WRL_FAILED;
  mnw.totl_time = 1090;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_NEAR(rel.hyd_rat, 0.375f, 1e-5f);  // half, 90 s of 180
  flt[0].fail_stat[WFAIL_HYDRAULIC] = 0;  // repaired: back at once
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(rel.hyd_rat, 0.75f);

  veh[0].ff_hydraulic = 0;  // manual controls
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(rel.hyd_rat, 0.75f);
}

TEST_F(WorldSystemsTest, FuelDumpTransferAndTotal)
{
  auto& v = veh[0];
  v.m_fuel_tot = 300;
  v.tank_rat[0] = 0.5f;
  v.tank_rat[1] = 0.5f;
  v.tank_rat[2] = 0;
  flt[0].m_fuel[0] = 100;
  flt[0].m_fuel[1] = 100;
  // Dumping with no tanks has no share to divide and dumps nothing.
  v.num_tanks = 0;
  stg.dumping_fuel = 1;
  mnw.prd_FM = 1.0f;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(flt[0].m_fuel[0], 100.0f);
  EXPECT_FLOAT_EQ(flt[0].m_fuel_total, 0.0f);
  // Two tanks: each loses a half-share of the load over 300 s.
  v.num_tanks = 2;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(flt[0].m_fuel[0], 99.5f);
  EXPECT_FLOAT_EQ(flt[0].m_fuel_total, 199.0f);
  stg.dumping_fuel = 0;
  // Transfer into tank 2 (index 1) at 0.1 % of capacity a second.
  stg.fuel_tank_xfr = 2;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(flt[0].m_fuel[1], 99.8f);
  EXPECT_FLOAT_EQ(flt[0].m_fuel[0], 99.2f);
  // A one-tank aircraft has no tank 2: nothing moves.
  v.num_tanks = 1;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(flt[0].m_fuel[0], 99.2f);
}

TEST_F(WorldSystemsTest, VacuumFollowsPropEnginesUnlessFailed)
{
  veh[0].num_engines = 1;
  veh[0].engn_type[0] = 0;
  veh[0].RSC_redline_ENGN = 200;
  flt[0].ENGN_tacrad[0] = 25;  // ratio 1/8: sqrt(1/4) = 0.5
  con.lcl_sig = 0.64f;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_NEAR(flt[0].vacuum, 0.4f, 1e-5f);
  veh[0].engn_type[0] = 4;  // a jet: full vacuum
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(flt[0].vacuum, 1.0f);
  flt[0].fail_stat[WFAIL_VACUUM] = WRL_FAILED;
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  EXPECT_FLOAT_EQ(flt[0].vacuum, 0.0f);
}

TEST_F(WorldSystemsTest, AnnunciatorTestLightsEverythingAndTriggersMasters)
{
  mnw.totl_time = 50;
  stg.annunciator_test_timeout = 60;
  WRL_annunciators();
  for (int k = 0; k < 18; ++k) EXPECT_EQ(stg.ann_code[k], 511) << k;
  EXPECT_GT(stg.master_caution_timeout, 50.0f);
  EXPECT_GT(stg.master_warning_timeout, 50.0f);
  EXPECT_GT(stg.master_accept__timeout, 50.0f);
}

TEST_F(WorldSystemsTest, FailedEngineLightsChipAndFireByMixture)
{
  veh[0].num_engines = 2;
  veh[0].m_fuel_tot = 0;  // no capacity: never the fuel light
  flt[0].fail_stat[WFAIL_ENGINE] = WRL_FAILED;
  flt[0].CONT_mixt[0] = 0.4f;
  stg.generator[0] = stg.generator[1] = 1;
  stg.fuel_pump[0] = stg.fuel_pump[1] = 1;
  flt[0].ENGN_gen_amp[0] = flt[0].ENGN_gen_amp[1] = 10;
  mnw.totl_time = 10;
  stg.master_caution_timeout = stg.master_accept__timeout = 0;
  WRL_annunciators();
  EXPECT_EQ(stg.ann_code[15], 1);
  EXPECT_EQ(stg.ann_code[16], 0);
  EXPECT_EQ(stg.ann_code[6], 0);
  EXPECT_GT(stg.master_caution_timeout, 10.0f);
  EXPECT_GT(stg.master_accept__timeout, 10.0f);
  flt[0].CONT_mixt[0] = 0.6f;
  WRL_annunciators();
  EXPECT_EQ(stg.ann_code[16], 1);
}

TEST_F(WorldSystemsTest, LimitsBustAndDamage)
{
  mnw.miss_time = 10;
  stg.warn_oG = stg.warn_oVfe = 1;
  veh[0].Gpos = 4;
  veh[0].Vfe_kts = 100;
  flt[0].g_nrml = 6.1f;
  WRL_limits();
  EXPECT_EQ(flt[0].over_g, 1);
  EXPECT_EQ(flt[0].fail_stat[WFAIL_ENGINE_SEP], WRL_FAILED);
  EXPECT_EQ(flt[0].fail_stat[WFAIL_WING_L[3]], WRL_FAILED);
  flt[0].AV_sig_kts = 111;
  flt[0].flap_rqst = 0.5f;
  WRL_limits();
  EXPECT_EQ(flt[0].over_vfe, 1);
  EXPECT_TRUE(flt[0].fail_stat[WFAIL_FLAP_L] == WRL_FAILED || flt[0].fail_stat[WFAIL_FLAP_R] == WRL_FAILED);
}

class WorldCrashTest : public WorldTest {
protected:
  void SetUp() override
  {
    WorldTest::SetUp();
    mnw.miss_time = 10;
    mnw.totl_time = 500;
    flt[0].update_type = 0;
    flt[0].onground_any = 1;
    flt[0].dob_y = 100;
    flt[0].terrain_y_cg = 99;  // centre of gravity above the ground
    flt[0].i = flt[0].j = 5;
  }
};

TEST_F(WorldCrashTest, SinkRateLimitIsFifteenMetresASecond)
{
  stg.reset_on_crash = 1;
  flt[0].vy = -15.0f;
  WRL_crash();
  EXPECT_EQ(new_flights, 0);
  flt[0].vy = -15.1f;
  flt[0].frame_ice = 0.2f;
  flt[0].fail_stat[WFAIL_VACUUM] = WRL_FAILED;
  flt[0].over_g = 1;
  WRL_crash();
  EXPECT_EQ(new_flights, 1);
  ASSERT_EQ(holds.size(), 1u);
  EXPECT_FLOAT_EQ(holds[0], 4.0f);
  ASSERT_EQ(start_stops.size(), 2u);
  EXPECT_EQ(start_stops[0], 0);
  EXPECT_EQ(start_stops[1], 1);
  EXPECT_EQ(plays(44), 1);
  const auto& a = alerts.alerts();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].line, 962);
  EXPECT_EQ(a[0].lines[0], "The aircraft was carrying ice at time of impact.");
  EXPECT_EQ(a[1].line, 977);
  EXPECT_EQ(a[2].line, 979);
  EXPECT_EQ(a[2].lines[0], "You busted the airframe G-limit.");
}

// A crash with none of the listed causes still says what happened: how fast
// the aircraft came down, or that it went into the ground; one alert, then
// the new flight.
TEST_F(WorldCrashTest, ACrashWithoutAListedCauseTellsWhatTheCrashTestFound)
{
  struct Case {
    const char* what;
    float vy, terrain_y;
    const char* first_words;
    const char* number;
  } cases[] = {
      {"too fast down", -20.0f, 99.0f, "You hit the ground too hard", "3937 feet per minute"},
      {"centre of gravity buried", -2.0f, 101.0f, "You flew into the ground", nullptr},
  };
  stg.reset_on_crash = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.clear();
    new_flights = 0;
    flt[0].vy = c.vy;
    flt[0].terrain_y_cg = c.terrain_y;
    WRL_crash();
    EXPECT_EQ(new_flights, 1);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
    const std::string& line = alerts.alerts()[0].lines[0];
    EXPECT_EQ(line.rfind(c.first_words, 0), 0u) << line;
    if (c.number) {
      EXPECT_NE(line.find(c.number), std::string::npos) << line;
    }
  }
  // A listed cause speaks for itself: no second, general alert.
  alerts.clear();
  flt[0].vy = -20.0f;
  flt[0].over_vne = 1;
  WRL_crash();
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "You busted the redline speed.");
}

// The plug-ins hear of a crash: the crash event with the program's clock,
// once for each crash found and never for a landing.
static std::vector<std::pair<int, float>> g_plugin_events;
static int record_plugin_event(int type, float elapsed, float, long, long)
{
  g_plugin_events.emplace_back(type, elapsed);
  return 1;
}

TEST_F(WorldCrashTest, PlugInsAreToldOfACrashAndOnlyOfACrash)
{
  auto* const kept = ZNP_event_manager;
  ZNP_event_manager = record_plugin_event;
  g_plugin_events.clear();
  stg.reset_on_crash = 1;
  mnw.real_time = 321.25f;
  flt[0].vy = -3.0f;  // a firm landing
  WRL_crash();
  EXPECT_TRUE(g_plugin_events.empty());
  flt[0].vy = -20.0f;
  WRL_crash();
  ASSERT_EQ(g_plugin_events.size(), 1u);
  EXPECT_EQ(g_plugin_events[0].first, ZNP_EVENT_CRASH);
  EXPECT_EQ(g_plugin_events[0].first, 2) << "the number plug-ins know the crash by";
  EXPECT_EQ(g_plugin_events[0].second, 321.25f);
  ZNP_event_manager = kept;
}

TEST_F(WorldCrashTest, WithoutResetOnlyTheDampingApplies)
{
  stg.reset_on_crash = 0;
  msc.crash_damp_timeout = 0;
  flt[0].vy = -20;
  WRL_crash();
  EXPECT_FLOAT_EQ(msc.crash_damp_timeout, 501.0f);
  mnw.totl_time = 500.5f;
  WRL_crash();  // not expired: not pushed
  EXPECT_FLOAT_EQ(msc.crash_damp_timeout, 501.0f);
  EXPECT_EQ(new_flights, 0);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_TRUE(holds.empty());
}

TEST_F(WorldCrashTest, BuriedCentreOfGravityCrashesOnlyAfterFiveSeconds)
{
  stg.reset_on_crash = 0;
  flt[0].terrain_y_cg = 101;
  mnw.miss_time = 4.9f;
  WRL_crash();
  EXPECT_EQ(msc.crash_damp_timeout, 0.0f);
  mnw.miss_time = 5.1f;
  WRL_crash();
  EXPECT_FLOAT_EQ(msc.crash_damp_timeout, 501.0f);
}

TEST_F(WorldCrashTest, HoldAfterCrashSleepsInsteadOfSpinning)
{
  // The fixture's program clock stands still; the hold still ends, and the
  // processor time it takes is a small part of the wall time.
  const auto t0 = std::chrono::steady_clock::now();
  const std::clock_t c0 = std::clock();
  WRL_sleeping_hold(0.3f);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const double cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
  EXPECT_GE(wall, 0.29);
  EXPECT_LT(wall, 2.0);
  EXPECT_LT(cpu, 0.5 * wall);
}

TEST_F(WorldCrashTest, WholeStepRunsItsDutiesEachFrame)
{
  // A calm flight of two seconds: clocks move, the GPS is received, no crash.
  flt[0].onground_any = 0;
  flt[0].vy = 0;
  mnw.zulu_time = 1000;
  nav.gps_type = 13;
  stg.reset_on_crash = 1;
  for (int k = 0; k < 50; ++k) WORLD_math_in_flight();
  EXPECT_NEAR(mnw.zulu_time, 1002.0f, 1e-2f);
  EXPECT_NEAR(mnw.totl_time, 502.0f, 1e-2f);
  EXPECT_EQ(nav.nav_type[4], 22);
  EXPECT_EQ(new_flights, 0);
  // Touching down hard ends the step with the crash and a new flight.
  flt[0].onground_any = 1;
  flt[0].vy = -16;
  WORLD_math_in_flight();
  EXPECT_EQ(new_flights, 1);
}

}  // namespace
