// Special starts: the catapult with the carrier in the region or outside it,
// the approaches to the four ships, the glider's tow plane and winch, and the
// orbiter's re-entry toward Edwards, whose runway may be missing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "start_fixture.h"

namespace {

class SpecialStart : public StartTest {};

TEST_F(SpecialStart, CatapultNeedsTheCarrierInTheRegion)
{
  env.boat_x[0] = 3000.0f;
  env.boat_z[0] = -6000.0f;
  env.boat_psi[0] = 40.0f;
  stg.drawboats = 0;
  init_flt_0(START_CARRIER_CAT, 0);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  EXPECT_EQ(stg.cat_waiting, 1);
  EXPECT_EQ(env.over_carr, 1);
  EXPECT_EQ(flt[0].V_msc, 15.0f);
  EXPECT_FLOAT_EQ(flt[0].psi, 42.0f);
  EXPECT_EQ(stg.drawboats, 1);
  EXPECT_EQ(flt[0].parkbrake, 1.0f) << "on the deck counts as on the ground";
  // 60 m ahead of the ship's reference point and 12.5 m to its left.
  const float s = std::sin(40.0f * con.degtorad), c = std::cos(40.0f * con.degtorad);
  EXPECT_NEAR(flt[0].dob_x, 3000.0f + 60 * s - 12.5f * c, 0.01);
  EXPECT_NEAR(flt[0].dob_z, -6000.0f - 60 * c - 12.5f * s, 0.01);

  // Outside the region: the message, then a runway start at the airport.
  env.over_carr = 0;
  env.boat_x[0] = 9.9e6f;
  alerts.clear();
  init_flt_0(START_CARRIER_CAT, 0);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "I can't find one in the area!");
  EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
  EXPECT_EQ(stg.cat_waiting, 0);
  EXPECT_EQ(env.over_obs, 1);
  EXPECT_EQ(flt[0].V_msc, 0.0f);
  EXPECT_NEAR(flt[0].dob_ele, APT_H + veh[0].h_eqlbm, 0.01);
}

// Each ship is approached from 90 s out at the reference speed, on a 3.5
// degree path to a point its own height above the water under it: the
// carrier 8 degrees left of its heading, the frigate along its heading, the
// rig and the platform from the south. Flaps half, gear up, engines running.
TEST_F(SpecialStart, ShipApproachesFlyInOnAThreeAndAHalfDegreePath)
{
  struct Case {
    int code, ship;
    float ship_psi, psi, height;
  };
  const Case cases[] = {
      {4801, 0, 40.0f, 32.0f, 21.0f},
      {4802, 1, 200.0f, 200.0f, 7.0f},
      {4803, 3, 120.0f, 0.0f, 60.0f},
      {4804, 4, 300.0f, 0.0f, 97.0f},
  };
  const float d = veh[0].V_ref_ms * 90.0f;
  ASSERT_GT(d, 1000.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (int k = 0; k < 6; k++) env.boat_x[k] = env.boat_z[k] = 9.9e6f;  // every other ship far away
    env.boat_x[c.ship] = 2000.0f + 100.0f * c.ship;
    env.boat_z[c.ship] = -3000.0f + 50.0f * c.ship;
    env.boat_psi[c.ship] = c.ship_psi;
    stg.drawboats = 0;
    alerts.clear();
    init_flt_0(c.code, 0);
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
    const flt_struct& f = flt[0];
    const float s = std::sin(c.psi * con.degtorad), co = std::cos(c.psi * con.degtorad);
    EXPECT_FLOAT_EQ(f.psi, c.psi);
    EXPECT_NEAR(f.dob_x, env.boat_x[c.ship] - d * s, 0.05);
    EXPECT_NEAR(f.dob_z, env.boat_z[c.ship] + d * co, 0.05);
    EXPECT_NEAR(f.dob_y, GRID_Y + d * std::sin(3.5 * con.degtorad) + c.height, 0.05);
    EXPECT_EQ(f.the, 0.0f);
    EXPECT_EQ(f.V_msc, veh[0].V_ref_ms);
    EXPECT_EQ(stg.drawboats, 1);
    EXPECT_EQ(f.flap_rqst, 0.5f);
    EXPECT_EQ(f.flap_rat, 0.5f);
    EXPECT_EQ(f.parkbrake, 0.0f);
    EXPECT_EQ(f.gear_handle, veh[0].gear_retract ? 0 : 1);
    EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
  }
  // The ship that is asked for must be in the region: the frigate is not.
  env.boat_x[1] = 9.9e6f;
  alerts.clear();
  init_flt_0(4802, 0);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "I can't find one in the area!");
  EXPECT_EQ(flt[0].V_msc, 0.0f);
  EXPECT_NEAR(flt[0].dob_ele, APT_H + veh[0].h_eqlbm, 0.01);
}

// The glider tow is a runway start with the tow plane (slot 1) standing 55 m
// ahead, facing the same way on its own gear, flown by the towing pilot; the
// winch launch has no second aircraft, only the winch 2000 m ahead.
TEST_F(SpecialStart, GliderTowAndWinchStartOnTheRunway)
{
  std::strcpy(stg.acf_path_tow, veh[0].path);
  init_flt_0(4206, 0);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts()[0].lines[0], "You will now be towed aloft by another plane.");
  EXPECT_EQ(stg.tow_waiting, 1);
  EXPECT_EQ(stg.win_waiting, 0);
  const flt_struct& g = flt[0];
  const flt_struct& t = flt[1];
  EXPECT_EQ(g.V_msc, 0.0f);
  EXPECT_NEAR(g.dob_ele, APT_H + veh[0].h_eqlbm, 0.01);
  const double s = std::sin(g.psi * con.degtorad), c = std::cos(g.psi * con.degtorad);
  EXPECT_NEAR(t.dob_x, g.dob_x + 55 * s, 0.05);
  EXPECT_NEAR(t.dob_z, g.dob_z - 55 * c, 0.05);
  EXPECT_NEAR(t.dob_y, g.dob_y - veh[0].h_eqlbm + veh[1].h_eqlbm, 0.05);
  EXPECT_EQ(t.psi, g.psi);
  EXPECT_EQ(t.the, veh[1].the_eqlbm);
  EXPECT_EQ(t.V_msc, 0.0f);
  EXPECT_EQ(t.ai_app_mode, 3);
  EXPECT_EQ(t.update_type, 1);
  EXPECT_EQ(t.flap_rat, 0.5f);

  // The winch: nothing placed in slot 1, the winch ahead at the glider's height.
  flt[1].dob_x = 12345.0;
  alerts.clear();
  init_flt_0(4207, 0);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  EXPECT_EQ(stg.tow_waiting, 0);
  EXPECT_EQ(stg.win_waiting, 1);
  EXPECT_EQ(flt[1].dob_x, 12345.0);
  EXPECT_EQ(stg.win_len, 2000.0f);
  EXPECT_NEAR(stg.winxyz[0], g.dob_x + 2000 * s, 0.05);
  EXPECT_NEAR(stg.winxyz[1], g.dob_y, 0.01);
  EXPECT_NEAR(stg.winxyz[2], g.dob_z - 2000 * c, 0.05);
  EXPECT_NEAR(g.dob_ele, APT_H + veh[0].h_eqlbm, 0.01);
}

class ReentryStart : public StartTest {
protected:
  void SetUp() override
  {
    StartTest::SetUp();
    std::strcpy(stg.acf_path_shuttle, veh[0].path);
    vec_apt_struct edw = vec_apt[0];
    std::strcpy(edw.apt_id, "KEDW");
    for (int k = 2; k < 7; k++) edw.rwy.push_back(edw.rwy[0]);
    edw.rwy[6].psi_true = 66.0f;
    vec_apt.push_back(edw);
  }
};

TEST_F(ReentryStart, OrbiterStartsFarWestOfRunwaySixHighAndFast)
{
  const vec_rwy_struct r = vec_apt[1].rwy[6];
  init_flt_0(START_REENTRY_1, 0);
  EXPECT_EQ(msc.loc_apt_wrl, 1);
  EXPECT_EQ(msc.lcl_rwy_ram, 6);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts().back().lines[0],
            "This will start you off 5,340 miles downrange at 450,000 feet and 15,400 mph!");
  double lon = r.lon - 5340.0 / (60.0 * std::cos(r.lat * con.degtorad));
  while (lon < -180.0) lon += 360.0;
  EXPECT_NEAR(flt[0].dob_lat, r.lat, 1e-3);
  EXPECT_NEAR(flt[0].dob_lon, lon, 1e-3);
  EXPECT_NEAR(flt[0].dob_ele, 450000 * 0.3048, 1.0);
  EXPECT_EQ(flt[0].psi, 52.0f);
  EXPECT_NEAR(flt[0].vy, -561.7 * 0.3048, 0.01);
  EXPECT_NEAR(flt[0].V_msc, 25750 * 0.3048, 2.0);
  EXPECT_EQ(flt[0].m_fixed, 1000.0f);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);
}

// The re-entry is a glide: every stage starts with the throttle closed and
// the engines otherwise as any in-air start leaves them (running, idling);
// an approach start, also in the air, still starts at three-quarters.
TEST_F(ReentryStart, EveryStageGlidesWithTheThrottleClosed)
{
  for (int code = START_REENTRY_1; code <= START_REENTRY_4; code++) {
    SCOPED_TRACE(code);
    for (int e = 0; e < 8; e++) flt[0].CONT_thro_ref[e] = flt[0].CONT_thro_use[e] = 0.3f;
    init_flt_0(code, 0);
    const flt_struct& f = flt[0];
    ASSERT_GT(f.V_msc, 1.0f);
    EXPECT_EQ(f.parkbrake, 0.0f);
    for (int e = 0; e < 8; e++) {
      EXPECT_EQ(f.CONT_thro_ref[e], 0.0f) << "engine " << e;
      EXPECT_EQ(f.CONT_thro_use[e], 0.0f) << "engine " << e;
    }
    EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
    EXPECT_EQ(f.CONT_ignition[0], 3);
    EXPECT_EQ(f.ENGN_N1_[0], 50.0f);
  }
  init_flt_0(START_AIRPORT, START_APPR_3NM);
  ASSERT_GT(flt[0].V_msc, 1.0f);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.75f);
  EXPECT_EQ(flt[0].CONT_thro_use[2], 0.75f);
  EXPECT_EQ(flt[0].ENGN_N1_[0], 87.5f);
}

// An airport with fewer than seven runways: runway 0 and a line in
// "Error.out", never a runway read past the list.
TEST_F(ReentryStart, MissingRunwaySixFallsBackToRunwayZero)
{
  vec_apt[1].rwy.resize(2);
  init_flt_0(START_REENTRY_4, 0);
  EXPECT_EQ(msc.lcl_rwy_ram, 0);
  EXPECT_NE(error_log().find("has no runway 6"), std::string::npos);
  EXPECT_EQ(flt[0].psi, vec_apt[1].rwy[0].psi_true);
}

}  // namespace
