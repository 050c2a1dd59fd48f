// What loading makes of the file's numbers: SI units and locations from the
// centre of gravity, the starting fuel, jettison load and payload, and the
// weapons of the stations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "2_math_frame_atmo.h"
#include "INITPLN.h"
#include "IO_UTILS.h"
#include "IO_WPN.h"
#include "acf_fixtures.h"
#include "app_fixture.h"
#include "plat_files.h"

namespace {

constexpr float kFt = 0.3048f;

using LoadedFigures = LoadTest;

TEST_F(LoadedFigures, AnglesWrapIntoHalfTurnsEitherWay)
{
  ASSERT_EQ(load(0, "Wrap.acf",
                 [](veh_struct& v) {
                   v.sweep2[8] = 540.0f;
                   v.sweep2[9] = -540.0f;
                   v.sweep2[10] = 180.0f;
                   v.sweep2[11] = -180.0f;
                   v.dihed2[8] = 181.0f;
                   v.dihed2[9] = -725.0f;
                 }),
            1);
  const veh_struct& v = veh[0];
  EXPECT_FLOAT_EQ(v.sweep2[8], 180.0f);
  EXPECT_FLOAT_EQ(v.sweep2[9], -180.0f);
  EXPECT_FLOAT_EQ(v.sweep2[10], 180.0f);
  EXPECT_FLOAT_EQ(v.sweep2[11], -180.0f);
  EXPECT_FLOAT_EQ(v.dihed2[8], -179.0f);
  EXPECT_FLOAT_EQ(v.dihed2[9], -5.0f);
}

TEST_F(LoadedFigures, ReferenceSpeedIsHeldBetween50And250Knots)
{
  const struct {
    float vso, vref_kts;
  } cases[] = {{30.0f, 50.0f}, {100.0f, 130.0f}, {200.0f, 250.0f}};
  for (const auto& c : cases) {
    ASSERT_EQ(load(0, "Vref.acf", [&c](veh_struct& v) { v.Vso_kts = c.vso; }), 1);
    EXPECT_NEAR(veh[0].V_ref_ms, c.vref_kts * con.ktstomsc, 1e-4f) << c.vso;
    EXPECT_FLOAT_EQ(veh[0].Vso_kts, c.vso);
  }
}

TEST_F(LoadedFigures, LocationsAreMeasuredFromTheCentreOfGravity)
{
  ASSERT_EQ(load(0, "Cg.acf",
                 [](veh_struct& v) {
                   v.Zarm[20] = v.cgZ;  // a part right at the reference centre of gravity
                   v.part_eq[20] = 0;
                   v.cgZ_fwd = v.cgZ + 0.2f / kFt;  // a forward limit stored behind the reference
                   v.cgZ_aft = v.cgZ + 0.005f / kFt;
                   v.tank_Y[0] = v.cgY + 2.0f;
                   // A wheel's free node as the editor stores it: a point of
                   // the body in feet, 1 ft out, 3 ft below and 6 ft ahead.
                   v.gear_xnodef[67] = 1.0f;
                   v.gear_ynodef[67] = v.cgY - 3.0f;
                   v.gear_znodef[67] = v.cgZ - 6.0f;
                 }),
            1);
  const veh_struct& v = veh[0];
  EXPECT_EQ(v.cgY, 0.0f);
  EXPECT_EQ(v.cgZ, 0.0f);
  EXPECT_EQ(v.Zarm[20], 0.0f);
  EXPECT_NEAR(v.cgZ_fwd, -0.01f, 1e-6f);
  EXPECT_NEAR(v.cgZ_aft, 0.01f, 1e-6f);
  EXPECT_NEAR(v.tank_Y[0], 2.0f * kFt, 1e-5f);
  // The wing root, 4 ft ahead of the reference centre of gravity and 1.5 ft below it.
  EXPECT_NEAR(v.Zarm[8], -4.0f * kFt, 1e-5f);
  EXPECT_NEAR(v.Yarm[8], -1.5f * kFt, 1e-5f);
  EXPECT_NEAR(v.Xarm[8], -5.0f * kFt, 1e-5f);  // lateral arms are not shifted
  EXPECT_NEAR(v.gear_xnodef[67], 1.0f * kFt, 1e-5f);
  EXPECT_NEAR(v.gear_ynodef[67], -3.0f * kFt, 1e-5f);
  EXPECT_NEAR(v.gear_znodef[67], -6.0f * kFt, 1e-5f);
}

TEST_F(LoadedFigures, EngineFiguresComeOutInSI)
{
  ASSERT_EQ(load(0, "Engines.acf", [](veh_struct& v) { v.SFC[6] = 0.5f; }), 1);
  const veh_struct& v = veh[0];
  EXPECT_NEAR(v.power_max, 2500.0f * con.hptowatt, 1.0f);
  EXPECT_NEAR(v.RSC_redline_PROP, 15000.0f * con.rpmtorsc / 12.0f, 1e-3f);
  EXPECT_NEAR(v.trq_max_eng, v.power_max / v.RSC_redline_ENGN, 1e-3f);
  // Turboprops burn per watt-hour, then per second; a slot with no engine too.
  EXPECT_NEAR(v.SFC[0], 0.5f * con.lbstokgs * con.watttohp / 3600.0f, 1e-12f);
  EXPECT_NEAR(v.SFC[6], 0.5f * con.lbstokgs * con.watttohp / 3600.0f, 1e-12f);
  // Turbine engines weigh half a pound per horsepower.
  EXPECT_NEAR(v.engn_mass[0], 2500.0f * 0.5f * con.lbstokgs, 0.05f);
  EXPECT_GT(v.max_boost_pas_prop, 20000.0f);  // 8000 ft: about a quarter of the sea-level air is gone
  EXPECT_LT(v.max_boost_pas_prop, 30000.0f);
}

// The boost each kind of engine needs to hold sea-level density up to its
// critical altitude, from the program's one standard atmosphere.
TEST_F(LoadedFigures, BoostLimitsFollowTheStandardAtmosphere)
{
  struct Case {
    float prop_ft, jet_ft;
  } cases[] = {{8000, 30000}, {15000, 4000}, {22000, 41000}};
  for (const Case& c : cases) {
    ASSERT_EQ(load(0, "Engines.acf",
                   [&](veh_struct& v) {
                     v.crit_alt_prop = c.prop_ft;
                     v.crit_alt_jet = c.jet_ft;
                   }),
              1);
    const veh_struct& v = veh[0];
    const auto boost = [](float ft) { return (1.0f - find_standard_rho(0, ft * con.fttomtrs) / 1.225f) * 101325.0f; };
    EXPECT_NEAR(v.max_boost_pas_prop, boost(c.prop_ft), 1.0f) << c.prop_ft << " ft";
    EXPECT_NEAR(v.max_boost_pas_jet, boost(c.jet_ft), 1.0f) << c.jet_ft << " ft";
  }
}

TEST_F(LoadedFigures, HalfTheFuelIsSpreadOverTheTanksWithinTheirShares)
{
  const struct {
    int tanks;
    float rat[3];
    float want[3];  // shares of the capacity on board
  } cases[] = {
      {2, {0.7f, 0.3f, 0.0f}, {0.25f, 0.25f, 0.0f}},
      {2, {0.9f, 0.1f, 0.0f}, {0.25f, 0.1f, 0.0f}},
      {3, {0.5f, 0.3f, 0.2f}, {0.5f / 3.0f, 0.5f / 3.0f, 0.5f / 3.0f}},
      {0, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(load(0, "Fuel.acf",
                   [&c](veh_struct& v) {
                     v.num_tanks = c.tanks;
                     for (int t = 0; t < 3; t++) v.tank_rat[t] = c.rat[t];
                     if (c.tanks == 0) v.m_fuel_tot = 0.0f;
                   }),
              1)
        << alerts.last_first_line();
    for (int t = 0; t < 3; t++) {
      EXPECT_NEAR(flt[0].m_fuel[t], c.want[t] * veh[0].m_fuel_tot, 1e-2f) << c.tanks << " " << t;
    }
  }
}

TEST_F(LoadedFigures, PayloadIsWhatTheMassesLeave)
{
  const float lb = 0.45359237f;
  const struct {
    const char* what;
    float displaced, jettison;
    int slung;
    float want_fixed_lb, want_jett_lb;
  } cases[] = {
      // Half of what the maximum mass leaves after empty mass, fuel and jettison load.
      {"landplane", 0.0f, 400.0f, 0, 0.5f * (48000.0f - 9000.0f - 400.0f - 30000.0f), 200.0f},
      // A displaced mass above half the maximum gives the whole remainder.
      {"floatplane", 45000.0f, 400.0f, 0, 45000.0f - 9000.0f - 400.0f - 30000.0f, 200.0f},
      {"slung load", 0.0f, 400.0f, 1, 0.5f * (48000.0f - 9000.0f - 400.0f - 30000.0f), 0.0f},
      {"nothing left", 0.0f, 20000.0f, 0, 0.0f, 10000.0f},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(load(0, "Payload.acf",
                   [&c](veh_struct& v) {
                     v.m_displaced = c.displaced;
                     v.m_jettison = c.jettison;
                     v.jett_is_slung = c.slung;
                   }),
              1);
    EXPECT_NEAR(flt[0].m_fixed, c.want_fixed_lb * lb, 0.05f) << c.what;
    EXPECT_NEAR(flt[0].m_jettison, c.want_jett_lb * lb, 0.05f) << c.what;
  }
}

TEST_F(LoadedFigures, AWeaponThatFailsToLoadWeighsNothing)
{
  // One good weapon file in the shared weapons folder.
  make_liner(0, "Armed.acf");
  fx_make_weapon(0, 0, 5);
  PLAT_make_dirs(native_path(wpn_path));
  IO_wpn(1, 0, 0, "Store.wpn", wpn_path + "Store.wpn", 1);
  ASSERT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();

  const float base_lb = 0.5f * (48000.0f - 9000.0f - 400.0f - 30000.0f);
  const struct {
    const char* what;
    const char* names[2];
    float want_lb;
  } cases[] = {
      {"no stores", {"", ""}, base_lb},
      // A store adds its added mass and its full load (500 lb each).
      {"one store", {"Store.wpn", ""}, base_lb - 0.5f * (500.0f + 500.0f)},
      // A station whose file is missing stays empty and weighs nothing.
      {"a store and a missing one", {"Store.wpn", "Missing.wpn"}, base_lb - 0.5f * (500.0f + 500.0f)},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(load(0, "Armed.acf",
                   [&c](veh_struct& v) {
                     fx_make_weapon(0, 1, 5);
                     std::strcpy(v.wpn_name[0], c.names[0]);
                     std::strcpy(v.wpn_name[1], c.names[1]);
                   }),
              1);
    EXPECT_NEAR(flt[0].m_fixed, c.want_lb * 0.45359237f, 0.05f) << c.what;
    EXPECT_EQ(veh[0].wpn[1].type, 0) << c.what;
    EXPECT_EQ(veh[0].wpn[0].type, c.names[0][0] ? 5 : 0) << c.what;
  }
}

}  // namespace
