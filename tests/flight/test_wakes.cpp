// Boat wakes laid by the world step: segment by segment behind the carrier,
// fading with age, cleared by a jump, and laid by the user's seaplane only
// while it touches the water.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_LANDUSE.h"
#include "HL_TYPES.h"
#include "SCN_WAKES.h"
#include "SIM_MAIN_records.h"
#include "flight_fixture.h"
#include "test_ground_fixture.h"

namespace {

class WakeTest : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    fill_plane_grid(0.0f, 0.0f, 0.0f, LANDUSE_WATER_A);
    scn = scn_struct{};
    stg.drawboats = 1;
    mnw.paused = 0;
    mnw.prd_FM = 0.5f;
    env.over_carr = env.over_frig = env.over_obs = 0;
    // The user's aircraft sits still, afloat.
    place_slot(0, 100.0, 0.0, 100.0, 0.0f, 0.0f, 0.0f);
    flt[0].onground_any = 1;
    flt[0].V_msc = 0.0f;
    env.boat_x[0] = 2000.0f, env.boat_z[0] = 3000.0f, env.boat_psi[0] = 0.0f;
    env.boat_x[1] = -2000.0f, env.boat_z[1] = 0.0f, env.boat_psi[1] = 90.0f;
  }
  void TearDown() override
  {
    clear_region_grids();
    FlightTest::TearDown();
  }
  // The carrier steams north at its 15 m/s for t seconds, the frigate east at 10.
  static void steam(float t)
  {
    for (float s = 0; s < t - 1e-3f; s += mnw.prd_FM) {
      env.boat_z[0] -= 15.0f * mnw.prd_FM;
      env.boat_x[1] += 10.0f * mnw.prd_FM;
      WAKE_step();
    }
  }
  static int joined(int s)
  {
    int n = 0;
    for (int c : scn.connect[s]) n += c;
    return n;
  }
};

// A carrier at 15 m/s fades a segment out over 150 s: one laid 75 s of
// running time ago shows 1 - sqrt(0.5), about 0.293.
TEST_F(WakeTest, CarrierSegmentFadesWithAge)
{
  EXPECT_FLOAT_EQ(WAKE_duration(0, 15.0f), 150.0f);
  steam(40.0f);
  const int e = scn.e_base[0];
  const float laid_at = scn.cp[0][e][1][6];  // its age now
  steam(75.0f - laid_at);
  EXPECT_NEAR(scn.cp[0][e][1][6], 75.0f, 1e-3f);
  EXPECT_NEAR(WAKE_fade(0, e, 1, 15.0f), 0.293f, 0.001f);
  EXPECT_NE(scn.e_base[0], e);  // later segments were laid, so it is drawn
  EXPECT_EQ(scn.connect[0][e], 1);
  // Segments go down every 75 m and stay where they were laid; the side
  // strips start 22.5 m either side of the track and drift across it.
  const float* c = scn.cp[0][e][1];
  EXPECT_FLOAT_EQ(c[0], 2000.0f);
  const float* right = scn.cp[0][e][0];
  EXPECT_NEAR(right[0], 2000.0f + 22.5f - 3.75f * 75.0f, 1e-2f);
  EXPECT_FLOAT_EQ(right[5], 30.0f);  // half-width vector to the right
  // The frigate's wake is laid too, 50 m a segment.
  EXPECT_GT(joined(1), 10);
}

// A boat that jumps more than ten segment lengths loses its whole wake at
// once and starts a new one where it is; a shorter hop keeps it.
TEST_F(WakeTest, JumpBeyondTenSegmentsClears)
{
  steam(60.0f);
  const int before = joined(0);
  ASSERT_GT(before, 5);
  env.boat_z[0] = scn.zlast[0] - 740.0f;  // under ten segments from the last one laid
  WAKE_step();
  EXPECT_EQ(joined(0), before + 1);
  env.boat_z[0] = scn.zlast[0] - 760.0f;
  WAKE_step();
  EXPECT_EQ(joined(0), 1);
  EXPECT_FLOAT_EQ(scn.zlast[0], env.boat_z[0]);
}

// The user's seaplane lays no wake in the air, lays one on the water, and
// the segment laid last before lifting off is not joined to the next.
TEST_F(WakeTest, AirborneSeaplaneLaysNone)
{
  flt[0].V_msc = 30.0f;
  auto run = [](int frames) {
    for (int k = 0; k < frames; ++k) {
      flt[0].dob_z -= 30.0 * mnw.prd_FM;
      WAKE_step();
    }
  };
  flt[0].onground_any = 0;
  run(20);
  EXPECT_EQ(joined(2), 0);
  EXPECT_EQ(scn.e_base[2], 0);
  flt[0].onground_any = 1;
  run(10);
  const int laid = joined(2);
  EXPECT_GE(laid, 9);
  const int last = scn.e_base[2];
  flt[0].onground_any = 0;
  run(10);
  EXPECT_EQ(scn.e_base[2], last);
  EXPECT_EQ(scn.connect[2][last], 0);
  // Rolling on the carrier's deck over water lays segments that are cut at once.
  flt[0].onground_any = 1;
  env.over_carr = 1;
  run(10);
  EXPECT_NE(scn.e_base[2], last);
  EXPECT_EQ(scn.connect[2][scn.e_base[2]], 0);
  // Over land nothing is laid.
  env.over_carr = 0;
  fill_plane_grid(0.0f, 0.0f, 0.0f, 4);
  const int e_land = scn.e_base[2];
  run(10);
  EXPECT_EQ(scn.e_base[2], e_land);
}

// While paused the points neither drift nor age.
TEST_F(WakeTest, PausedWakeStands)
{
  steam(30.0f);
  const scn_struct kept = scn;
  mnw.paused = 1;
  for (int k = 0; k < 5; ++k) WAKE_step();
  for (int e = 0; e < WAKE_POINTS; ++e)
    for (int w = 0; w < WAKE_SECTION; ++w)
      for (int v = 0; v < WAKE_VALUES; ++v) ASSERT_EQ(scn.cp[0][e][w][v], kept.cp[0][e][w][v]);
}

// The ground view cone: a footprint running north from the eye, widened by
// the margin; with distance fog the range decides instead of the far edge.
TEST_F(WakeTest, GroundViewCone)
{
  env.lo_x = -45000.0f, env.hi_x = 45000.0f, env.lo_z = -40000.0f, env.hi_z = 40000.0f;
  // Clockwise on a north-up map: near left, far left, far right, near right.
  ren.x0_cone_ground = -100.0f, ren.z0_cone_ground = 0.0f;
  ren.x1_cone_ground = -3000.0f, ren.z1_cone_ground = -8000.0f;
  ren.x2_cone_ground = 3000.0f, ren.z2_cone_ground = -8000.0f;
  ren.x3_cone_ground = 100.0f, ren.z3_cone_ground = 0.0f;
  ren.view_xyz[0] = 0.0f, ren.view_xyz[2] = 0.0f;
  atm.vis_ground = 5000.0f;
  const struct {
    float x, z, B;
    int fog;
    bool seen;
  } cases[] = {
      {0.0f, -4000.0f, 100.0f, 0, true},     // straight ahead
      {0.0f, 500.0f, 100.0f, 0, false},      // behind the eye
      {0.0f, 50.0f, 100.0f, 0, true},        // behind, within the margin
      {-2500.0f, -2000.0f, 100.0f, 0, false},  // outside the left edge
      {-2500.0f, -2000.0f, 2000.0f, 0, true},  // within a wide margin
      {0.0f, -7000.0f, 100.0f, 0, true},     // far, no fog: the far edge holds it
      {0.0f, -7000.0f, 100.0f, 1, false},    // far, fog: beyond 5100 m
      {0.0f, -5000.0f, 100.0f, 1, true},
      {0.0f, -9000.0f, 100.0f, 0, false},    // past the far edge
  };
  for (const auto& c : cases) {
    dis_fog_avail = c.fog;
    WAKE_cone_bounds(c.B);
    EXPECT_EQ(WAKE_in_cone(c.x, c.z, c.B), c.seen) << c.x << " " << c.z << " " << c.B << " " << c.fog;
  }
  dis_fog_avail = 0;
  WAKE_cone_bounds(100.0f);
  EXPECT_FLOAT_EQ(ren.xyz_lo_cone_ground[0], -3100.0f);
  EXPECT_FLOAT_EQ(ren.xyz_hi_cone_ground[2], 100.0f);
  EXPECT_FLOAT_EQ(ren.cone_dissqr_ground, 5100.0f * 5100.0f);
}

}  // namespace
