// The object passes' own arithmetic, without a window: the chute's shape,
// body points in the world, the refuelling flow, the balloons' placing and
// drift, which radio the approach guidance follows and its marker beacons,
// and which stores are drawn with their aircraft.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_TYPES.h"
#include "SCN_OBJ.h"
#include "SIM_MAIN_records.h"
#include "plat_rand.h"
#include "test_support.h"

namespace {

class ObjPasses : public ::testing::Test {
protected:
  void SetUp() override { start_records_in(dir_.folder()); }
  void TearDown() override
  {
    vec_nav.clear();
    nav_hash.clear();
  }
  TempDir dir_;
};

void set_attitude(int p, float the, float psi, float phi, double x, double y, double z)
{
  const float D2R = 3.14159265f / 180.0f;
  flt_struct& f = flt[p];
  f.the = the, f.psi = psi, f.phi = phi;
  f.sin_the = std::sin(the * D2R), f.cos_the = std::cos(the * D2R);
  f.sin_psi = std::sin(psi * D2R), f.cos_psi = std::cos(psi * D2R);
  f.sin_phi = std::sin(phi * D2R), f.cos_phi = std::cos(phi * D2R);
  f.dob_x = x, f.dob_y = y, f.dob_z = z;
}

TEST_F(ObjPasses, ChuteRisersPayOutThenTheCanopyOpens)
{
  const float S = 12.566371f;  // a disc of radius 2 m
  struct Case {
    float rat, len, rad;
  } cases[] = {{0.0f, 0.0f, 0.0f}, {0.25f, 4.0f, 0.0f}, {0.5f, 8.0f, 0.0f},
               {0.75f, 8.0f, 1.0f}, {1.0f, 8.0f, 2.0f}, {1.5f, 8.0f, 2.0f}};
  for (const Case& c : cases) {
    float len = -1, rad = -1;
    OBJ_chute_shape(S, c.rat, &len, &rad);
    EXPECT_NEAR(len, c.len, 1e-4f) << c.rat;
    EXPECT_NEAR(rad, c.rad, 1e-4f) << c.rat;
  }
  // No area (or a negative one read from a file) gives no chute, not NaN.
  for (float bad : {0.0f, -3.0f}) {
    float len = -1, rad = -1;
    OBJ_chute_shape(bad, 1.0f, &len, &rad);
    EXPECT_EQ(len, 0.0f);
    EXPECT_EQ(rad, 0.0f);
  }
}

TEST_F(ObjPasses, BodyPointsTurnWithRollPitchAndHeading)
{
  struct Case {
    float the, psi, phi;
    float body[3], world[3];
  } cases[] = {
      {0, 90, 0, {0, 0, 1}, {-1, 0, 0}},    // heading east: the tail points west
      {90, 0, 0, {0, 1, 0}, {0, 0, 1}},     // nose up: the roof faces aft (south)
      {90, 0, 0, {0, 0, 1}, {0, -1, 0}},    // nose up: the tail points down
      {0, 0, 90, {1, 0, 0}, {0, -1, 0}},    // rolled right: the right wing goes down
      {0, 0, 0, {2, 3, 4}, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    set_attitude(0, c.the, c.psi, c.phi, 100.0, 200.0, -300.0);
    float out[3];
    OBJ_body_to_world(0, c.body, out);
    EXPECT_NEAR(out[0], 100.0f + c.world[0], 1e-4f);
    EXPECT_NEAR(out[1], 200.0f + c.world[1], 1e-4f);
    EXPECT_NEAR(out[2], -300.0f + c.world[2], 1e-4f);
  }
  // A turn about all three axes keeps lengths.
  set_attitude(0, 17, 231, -33, 0, 0, 0);
  const float b[3] = {1.5f, -2.0f, 6.0f};
  float w[3];
  OBJ_body_to_world(0, b, w);
  EXPECT_NEAR(std::hypot(w[0], w[1], w[2]), std::hypot(b[0], b[1], b[2]), 1e-4f);
}

TEST_F(ObjPasses, RefuellingFillsTheFirstThreeTanksInContactOnly)
{
  const float rate = con.lbstokgs * 7370.0f / 60.0f;  // kg/s through the boom
  mnw.prd_FM = 0.5f;
  veh[0].has_refuel = veh[1].has_refuel = 1;
  veh[0].m_fuel_tot = 1000.0f;
  veh[0].tank_rat[0] = 0.5f, veh[0].tank_rat[1] = 0.3f, veh[0].tank_rat[2] = 0.2f;
  // The tanker 4 m ahead and above, the receptacles at distinct body points.
  set_attitude(0, 5, 40, 10, 0, 1000, 0);
  set_attitude(1, 0, 40, 0, 0, 1000, 0);
  veh[0].refuel_xyz[0] = 0.0f, veh[0].refuel_xyz[1] = 1.0f, veh[0].refuel_xyz[2] = -3.0f;
  float at0[3];
  OBJ_body_to_world(0, veh[0].refuel_xyz, at0);
  flt[1].dob_x = at0[0], flt[1].dob_y = at0[1] + 4.0f, flt[1].dob_z = at0[2];
  veh[1].refuel_xyz[0] = veh[1].refuel_xyz[1] = veh[1].refuel_xyz[2] = 0.0f;

  struct Case {
    int tanks;
    float start[3], want[3];
  } cases[] = {
      {3, {10, 20, 30}, {10 + rate / 6, 20 + rate / 6, 30 + rate / 6}},
      {4, {10, 20, 30}, {10 + rate / 8, 20 + rate / 8, 30 + rate / 8}},  // a fourth tank takes its share, unfilled
      {2, {499.9f, 20, 30}, {500, 20 + rate / 4, 30}},                   // full at its share of the total
      {3, {-50, 20, 30}, {0, 20 + rate / 6, 30 + rate / 6}},  // a negative reading is lifted to empty
      {0, {10, 20, 30}, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    veh[0].num_tanks = c.tanks;
    for (int k = 0; k < 3; ++k) flt[0].m_fuel[k] = c.start[k];
    float a[3], b[3], E;
    ASSERT_TRUE(OBJ_refuel_points(a, b, &E));
    EXPECT_NEAR(E, 4.0f, 1e-3f);
    OBJ_refuel_step();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(flt[0].m_fuel[k], c.want[k], 1e-3f) << c.tanks << " tank " << k;
  }
  // Six metres apart: the line shows, no fuel flows.
  veh[0].num_tanks = 3;
  flt[1].dob_y += 2.0;
  for (int k = 0; k < 3; ++k) flt[0].m_fuel[k] = 7.0f;
  OBJ_refuel_step();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(flt[0].m_fuel[k], 7.0f);
  veh[1].has_refuel = 0;
  float a[3], b[3], E;
  EXPECT_FALSE(OBJ_refuel_points(a, b, &E));
}

TEST_F(ObjPasses, BalloonsArePlacedThreeMilesOutAndDriftWithTheWind)
{
  stg.drawobjects = 1;
  con.sl_T_cel = 20.0f;
  ren.lite_rat_on = 0.0f;
  atm.vis_rep = 20000.0f;
  mnw.prd_FM = 0.25f;
  atm.wind_X_msc = 4.0f, atm.wind_Z_msc = -2.0f;
  flt[0].dob_x = 5000.0, flt[0].dob_z = -7000.0;
  const float r = 3.0f * con.nmtomtrs;
  crt_srand(7);
  OBJ_balloons_step();
  float x[BALLOONS], z[BALLOONS];
  for (int i = 0; i < BALLOONS; ++i) {
    // Placed on the circle, then one frame of drift.
    const float px = scn.balloon_x[i] - 1.0f, pz = scn.balloon_z[i] + 0.5f;
    EXPECT_NEAR(std::hypot(px - 5000.0f, pz + 7000.0f), r, 0.5f) << i;
    x[i] = scn.balloon_x[i], z[i] = scn.balloon_z[i];
  }
  EXPECT_NE(x[0], x[1]);
  // Drifting on past the placing distance, they stay (no jump to a new
  // place every frame).
  OBJ_balloons_step();
  for (int i = 0; i < BALLOONS; ++i) {
    EXPECT_FLOAT_EQ(scn.balloon_x[i], x[i] + 1.0f);
    EXPECT_FLOAT_EQ(scn.balloon_z[i], z[i] - 0.5f);
  }
  // Flown 30 km away: every balloon is placed anew around the aircraft.
  flt[0].dob_x += 30000.0;
  OBJ_balloons_step();
  for (int i = 0; i < BALLOONS; ++i)
    EXPECT_NEAR(std::hypot(scn.balloon_x[i] - 1.0f - 35000.0f, scn.balloon_z[i] + 0.5f + 7000.0f), r, 0.5f) << i;

  // Not shown: not moved either.
  struct Gate {
    const char* name;
    float T, lite, vis_nm;
    int objects;
  } gates[] = {{"14 C", 14, 0, 10, 1},   {"26 C", 26, 0, 10, 1},      {"dusk", 20, 0.011f, 10, 1},
               {"5 nm", 20, 0, 5, 1},    {"objects off", 20, 0, 10, 0}};
  for (const Gate& g : gates) {
    con.sl_T_cel = g.T, ren.lite_rat_on = g.lite, atm.vis_rep = g.vis_nm * con.nmtomtrs, stg.drawobjects = g.objects;
    EXPECT_FALSE(OBJ_balloons_wanted()) << g.name;
    const float before = scn.balloon_x[0];
    OBJ_balloons_step();
    EXPECT_EQ(scn.balloon_x[0], before) << g.name;
  }
  for (float T : {15.0f, 25.0f}) {
    con.sl_T_cel = T, ren.lite_rat_on = 0.0f, atm.vis_rep = 5.01f * con.nmtomtrs, stg.drawobjects = 1;
    EXPECT_TRUE(OBJ_balloons_wanted()) << T;
  }
}

TEST_F(ObjPasses, GuidanceFollowsTheLocalizerRadioAndItsMarkers)
{
  struct Case {
    int type0, type1;
    float slope0, slope1;
    int want;
  } cases[] = {{4, 0, 3, 3, 0}, {0, 4, 3, 3, 1}, {4, 4, 3, 3, 1}, {3, 3, 3, 3, -1},
               {4, 0, 1.0f, 3, -1}, {0, 4, 3, 0.5f, -1}};
  for (const Case& c : cases) {
    nav.nav_type[0] = c.type0, nav.nav_type[1] = c.type1;
    nav.slope[0] = c.slope0, nav.slope[1] = c.slope1;
    EXPECT_EQ(OBJ_approach_radio(), c.want) << c.type0 << c.type1 << " " << c.slope0 << " " << c.slope1;
  }

  // The touchdown point lies the glide slope's distance from the localizer
  // back along the course.
  env.mag_var = 10.0f;
  nav.sel_crs_mag[1] = 100.0f;  // 90 degrees true: the runway points east
  nav.X_nav[1] = 3000, nav.Y_nav[1] = 400, nav.Z_nav[1] = -200;
  nav.X_gls[1] = 300, nav.Y_gls[1] = 403, nav.Z_gls[1] = -80;
  const float D = std::sqrt(2700.0f * 2700.0f + 9.0f + 120.0f * 120.0f);
  float T[3];
  OBJ_touchdown_point(1, T);
  EXPECT_NEAR(T[0], 3000.0f - D, 0.01f);
  EXPECT_NEAR(T[1], 400.0f, 1e-4f);
  EXPECT_NEAR(T[2], -200.0f, 0.01f);

  // Markers: under key 0, in the region, of the tuned station's name (first
  // eight characters), the last of each kind wins.
  auto marker = [](int type, const char* name, char inreg) {
    vec_nav_struct n = zero_nav;
    n.type = type, n.nav_name = name, n.inreg = inreg;
    vec_nav.push_back(n);
    nav_hash.emplace(0, static_cast<int>(vec_nav.size()) - 1);
  };
  vec_nav.push_back(zero_nav);  // index 0: not a marker, not under key 0
  marker(7, "SAN BERN OM", 1);  // 1
  marker(8, "SAN BERN MM", 1);  // 2
  marker(9, "SAN BERN IM", 0);  // 3: outside the region
  marker(7, "OTHERFLD OM", 1);  // 4: another approach
  marker(6, "SAN BERN GS", 1);  // 5: a glide slope
  nav_hash.emplace(0, 99);      // a stale index
  stl.nav_name[1] = "SAN BERNARDINO ILS";
  int m[3];
  OBJ_approach_markers(1, m);
  EXPECT_EQ(m[0], 1);
  EXPECT_EQ(m[1], 2);
  EXPECT_EQ(m[2], -1);
  stl.nav_name[1] = "SANB";  // four characters or fewer match nothing
  OBJ_approach_markers(1, m);
  EXPECT_EQ(m[0], -1);
  EXPECT_EQ(m[1], -1);
  OBJ_approach_markers(-1, m);
  EXPECT_EQ(m[0], -1);
}

TEST_F(ObjPasses, StoresDrawnWithTheirAircraft)
{
  struct Case {
    int type, free_flyer, action_mode;
    bool drawn;
  } cases[] = {{0, 0, 0, false}, {2, 0, 3, true}, {5, 1, 0, true}, {5, 1, 1, true}, {5, 1, 2, false}};
  for (const Case& c : cases) {
    wpn_struct& w = veh[2].wpn[7];
    w.type = c.type, w.free_flyer = c.free_flyer, w.action_mode = c.action_mode;
    EXPECT_EQ(OBJ_store_drawn_here(2, 7), c.drawn) << c.type << c.free_flyer << c.action_mode;
  }
  EXPECT_FALSE(OBJ_store_drawn_here(2, ACF_WPN_STATIONS));  // the editor's working record
  EXPECT_FALSE(OBJ_store_drawn_here(ACF_SLOTS, 0));
}

}  // namespace
