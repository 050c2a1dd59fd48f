// Special starts away from the airports: formation, air refuelling and the
// air drop with another aircraft in slot 1, open water, the forest fire and a
// helipad on a building; each that cannot be made becomes a runway start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "2_math_frame_atmo.h"
#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITFLT.h"
#include "SIM_MAIN_records.h"
#include "plat_rand.h"
#include "start_fixture.h"

namespace {

class SituationStart : public StartTest {
protected:
  void SetUp() override
  {
    StartTest::SetUp();
    crt_srand(7);
    // Where the user was before the start.
    flt[0].dob_x = 1200.0;
    flt[0].dob_z = -2500.0;
    flt[0].terrain_y_cg = 80.0f;
  }
  // A runway start at the test airport after the message of line 1.
  void expect_fallback(const char* line1)
  {
    ASSERT_FALSE(alerts.alerts().empty());
    EXPECT_EQ(alerts.alerts()[0].lines[0], line1);
    EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
    EXPECT_EQ(flt[0].V_msc, 0.0f);
    EXPECT_NEAR(flt[0].dob_ele, APT_H + veh[0].h_eqlbm, 0.01);
  }
  static double dist_xz(const flt_struct& a, const flt_struct& b) { return std::hypot(a.dob_x - b.dob_x, a.dob_z - b.dob_z); }
};

// A copy of the user's own aircraft leads 4000 to 8000 m above the surface
// under the user's former position (a turboprop), at twice its reference
// speed corrected for density; the user follows 0.2 nm behind, 10 degrees
// right of its tail, at its height, heading and speed.
TEST_F(SituationStart, FormationBehindACopyOfOneself)
{
  init_flt_0(START_FORMATION, 0);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  ASSERT_STREQ(veh[1].path, veh[0].path);
  ASSERT_EQ(veh[1].engn_type[0], 2);
  const flt_struct& lead = flt[1];
  const flt_struct& f = flt[0];
  EXPECT_NEAR(lead.dob_x, 1200.0, 0.01);
  EXPECT_NEAR(lead.dob_z, -2500.0, 0.01);
  EXPECT_GE(lead.dob_y, 80.0 + 4000.0);
  EXPECT_LE(lead.dob_y, 80.0 + 8000.0);
  const float sigma = find_standard_rho(0, static_cast<float>(lead.dob_y)) / 1.225f;
  EXPECT_NEAR(lead.V_msc, 2.0f * veh[1].V_ref_ms / std::sqrt(sigma), 0.01f);
  EXPECT_NEAR(dist_xz(f, lead), 0.2 * con.nmtomtrs, 0.01);
  const float b = std::trunc(lead.psi - 10.0f) * con.degtorad;
  EXPECT_NEAR(f.dob_x, lead.dob_x - 0.2 * con.nmtomtrs * std::sin(b), 0.01);
  EXPECT_NEAR(f.dob_z, lead.dob_z + 0.2 * con.nmtomtrs * std::cos(b), 0.01);
  EXPECT_NEAR(f.dob_y, lead.dob_y, 0.01);
  EXPECT_EQ(f.psi, lead.psi);
  EXPECT_EQ(f.V_msc, lead.V_msc);
}

// The refueler flies at the settings' altitude, heading and speed over the
// user's former position; the user starts behind it with 15 per cent fuel.
TEST_F(SituationStart, RefuellingWithFifteenPerCentFuel)
{
  std::strcpy(stg.acf_path_ref_navy, veh[0].path);
  stg.ref_psi_true = 75.0f;
  stg.ref_alt_ft = 22000.0f;
  stg.ref_v_ktas = 310.0f;
  init_flt_0(START_REFUEL_NAVY, 0);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts()[0].lines[1], "You will recieve fuel as you do this.");
  const flt_struct& tanker = flt[1];
  EXPECT_NEAR(tanker.dob_x, 1200.0, 0.01);
  EXPECT_NEAR(tanker.dob_z, -2500.0, 0.01);
  EXPECT_NEAR(tanker.dob_y, 22000.0 * 0.3048, 0.01);
  EXPECT_EQ(tanker.psi, 75.0f);
  EXPECT_NEAR(tanker.V_msc, 310.0f * con.ktstomsc, 1e-3f);
  EXPECT_NEAR(dist_xz(flt[0], tanker), 0.2 * con.nmtomtrs, 0.01);
  EXPECT_EQ(flt[0].psi, 75.0f);
  const veh_struct& v = veh[0];
  ASSERT_GT(v.num_tanks, 0);
  float total = 0.0f;
  for (int k = 0; k < v.num_tanks; ++k) {
    EXPECT_NEAR(flt[0].m_fuel[k], v.m_fuel_tot * std::min(0.15f / v.num_tanks, v.tank_rat[k]), 0.01f) << k;
    total += flt[0].m_fuel[k];
  }
  EXPECT_NEAR(total, 0.15f * v.m_fuel_tot, 0.01f);
}

// Under the carrier aircraft: level, heading 0, full tanks, at its height,
// held there by the flight model until released.
TEST_F(SituationStart, AirDropHangsUnderTheCarrierAircraft)
{
  std::strcpy(stg.acf_path_carry, veh[0].path);
  stg.car_psi_true = 140.0f;
  stg.car_alt_ft = 45000.0f;
  stg.car_v_ktas = 420.0f;
  init_flt_0(START_AIR_DROP, 0);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts()[0].lines[2], "This will burn the paint off the aircraft in only one flight.");
  EXPECT_EQ(stg.car_inprog, 1);
  EXPECT_NEAR(flt[1].dob_y, 45000.0 * 0.3048, 0.01);
  EXPECT_EQ(flt[1].psi, 140.0f);
  EXPECT_NEAR(flt[0].dob_y, flt[1].dob_y, 0.01);
  EXPECT_EQ(flt[0].psi, 0.0f);
  EXPECT_EQ(flt[0].phi, 0.0f);
  for (int k = 0; k < veh[0].num_tanks; ++k)
    EXPECT_NEAR(flt[0].m_fuel[k], veh[0].m_fuel_tot * std::min(1.0f / veh[0].num_tanks, veh[0].tank_rat[k]), 0.01f);
}

// The last wet 5 x 5 block of the scan (farthest east, then farthest north)
// away from the edges; a dry region gives the message and a runway start.
TEST_F(SituationStart, OpenWaterFindsTheLastWetBlock)
{
  init_flt_0(START_OPEN_WATER, 0);
  expect_fallback("I can't find any signifigant amount of coastline in this area!");

  alerts.clear();
  for (int i = 200; i <= 206; ++i)
    for (int j = 145; j <= 156; ++j) landuse[i][j] = 14;
  for (int i = 181; i <= 185; ++i)
    for (int j = 226; j <= 230; ++j) landuse[i][j] = 15;
  // A wet block inside the edge margin is not used.
  for (int i = 440; i <= 450; ++i)
    for (int j = 190; j <= 200; ++j) landuse[i][j] = 14;
  init_flt_0(START_OPEN_WATER, 0);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  EXPECT_EQ(flt[0].dob_x, planexyz[203][153][0]);
  EXPECT_EQ(flt[0].dob_z, planexyz[203][153][2]);
  EXPECT_EQ(flt[0].psi, 0.0f);
  EXPECT_NEAR(flt[0].V_msc, 0.1f, 1e-6f);
}

// Two minutes out on a 10-degree line above fire 0, bearing wind + 120,
// heading wind + 270, at 1.5 times the reference speed, the wind raised to
// 15..20 kt; with no water load the start is made with a warning.
TEST_F(SituationStart, ForestFireApproach)
{
  scn.fire_avail = 1;
  scn.firexyz[0][0] = 2500.0f, scn.firexyz[0][1] = 400.0f, scn.firexyz[0][2] = -6000.0f;
  con.sl_T_cel = 15.0f;
  atm.rain_set = 0.0f;
  atm.set_wind_dir_mag[0] = 300.0f;
  flt[0].m_jettison = 0.0f;
  init_flt_0(START_FOREST_FIRE, 0);
  const float d = veh[0].V_ref_ms * 120.0f, b = 60.0f * con.degtorad;
  EXPECT_NEAR(flt[0].dob_x, 2500.0 + d * std::sin(b), 0.01);
  EXPECT_NEAR(flt[0].dob_z, -6000.0 - d * std::cos(b), 0.01);
  EXPECT_NEAR(flt[0].dob_y, 400.0 + d * std::sin(10.0f * con.degtorad), 0.01);
  EXPECT_EQ(flt[0].psi, 210.0f);
  EXPECT_NEAR(flt[0].V_msc, 1.5f * veh[0].V_ref_ms, 1e-3f);
  for (int l = 0; l < 3; ++l) {
    EXPECT_GE(atm.set_wind_spd_kts[l], 15.0f);
    EXPECT_LE(atm.set_wind_spd_kts[l], 20.0f);
  }
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0],
            "I could not help but notice that you are going after a forest fire with no water to drop on it.");

  struct Case {
    int avail;
    float temp, rain;
  } fails[] = {{0, 15.0f, 0.0f}, {1, 0.0f, 0.0f}, {1, 15.0f, 0.1f}};
  for (const Case& c : fails) {
    alerts.clear();
    scn.fire_avail = c.avail;
    con.sl_T_cel = c.temp;
    atm.rain_set = c.rain;
    init_flt_0(START_FOREST_FIRE, 0);
    expect_fallback("I can't find any forest fires in the area!");
  }
}

// The raised helipad nearest the region's centre, approached from one
// nautical mile south at 0.05 nm above the ground at the building's foot.
TEST_F(SituationStart, BuildingHelipadNearestTheCentre)
{
  init_flt_0(START_HELIPAD_BUILDING, 0);
  expect_fallback("I can't find any buildings with helipads in the area!");

  alerts.clear();
  vec_mod.assign(3, zero_mod);
  vec_mod[1].mod_type = 3;
  vec_mod[2].mod_type = 1;
  buc[10][10].vec_ins.push_back({1, {3000.0f, 50.0f, 4000.0f, 0.0f}});
  buc[300][200].vec_ins.push_back({1, {-1000.0f, 80.0f, 2000.0f, 0.0f}});
  buc[300][200].vec_ins.push_back({2, {10.0f, 5.0f, 10.0f, 0.0f}});
  buc[301][200].vec_ins.push_back({1, {1000.0f, 90.0f, -2000.0f, 0.0f}});  // as near: the first stays
  init_flt_0(START_HELIPAD_BUILDING, 0);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  EXPECT_NEAR(flt[0].dob_x, -1000.0, 0.01);
  EXPECT_NEAR(flt[0].dob_z, 2000.0 + con.nmtomtrs, 0.01);
  EXPECT_NEAR(flt[0].dob_y, 80.0 + 0.05 * con.nmtomtrs, 0.01);
  EXPECT_EQ(flt[0].psi, 0.0f);
  EXPECT_EQ(flt[0].V_msc, veh[0].V_ref_ms);
  buc[10][10].vec_ins.clear();
  buc[300][200].vec_ins.clear();
  buc[301][200].vec_ins.clear();
  vec_mod.clear();
}

}  // namespace
