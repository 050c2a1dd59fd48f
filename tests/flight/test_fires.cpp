// Forest fires: the line across the wind, standing on the terrain, the
// animation phase, what is drawn, and smoke only from burning fires.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_TYPES.h"
#include "PUFF_list.h"
#include "SCN_FIRES.h"
#include "SIM_MAIN_records.h"
#include "flight_fixture.h"
#include "test_ground_fixture.h"

namespace {

constexpr float SLOPE_X = 0.02f, SLOPE_Z = -0.01f, GROUND0 = 300.0f;

class FireTest : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    fill_plane_grid(GROUND0, SLOPE_X, SLOPE_Z, 4);
    light_fires();
  }
  // Ten burning fires at the site, fair weather, smoke pulse off, a view
  // that sees the whole region.
  static void light_fires()
  {
    scn = scn_struct{};
    scn.fire_avail = 1;
    for (int f = 0; f < FIRE_SLOTS; ++f) {
      scn.fire_on[f] = 1;
      scn.firexyz[f][0] = 1200.0f;
      scn.firexyz[f][2] = -800.0f;
    }
    con.sl_T_cel = 15.0f;
    atm.rain_set = 0.0f;
    stg.drawfires = 1;
    atm.set_wind_dir_mag[0] = 0.0f;
    mnw.puff10 = 0;
    PUFF_clear();
    dis_fog_avail = 0;
    ren.x0_cone_ground = env.lo_x, ren.z0_cone_ground = env.hi_z;
    ren.x1_cone_ground = env.lo_x, ren.z1_cone_ground = env.lo_z;
    ren.x2_cone_ground = env.hi_x, ren.z2_cone_ground = env.lo_z;
    ren.x3_cone_ground = env.hi_x, ren.z3_cone_ground = env.hi_z;
  }
  void TearDown() override
  {
    PUFF_clear();
    clear_region_grids();
    FlightTest::TearDown();
  }
  static float dx(int f) { return scn.firexyz[f][0] - scn.firexyz[0][0]; }
  static float dz(int f) { return scn.firexyz[f][2] - scn.firexyz[0][2]; }
};

// Wind from 0 degrees lays the line along +x, each fire near its base
// distance with a sideways offset along z; wind from 90 turns the same
// layout a quarter turn about fire 0. Fire 9 stands on fire 0. Every fire
// stands on the terrain under it.
TEST_F(FireTest, LineRunsAcrossTheWindOnTheTerrain)
{
  FIRE_step();
  const float bases[] = {0, 50, 150, 200, 250, 300, 350, 400, 450, 0};
  float along[FIRE_SLOTS], across[FIRE_SLOTS];
  for (int f = 0; f < FIRE_SLOTS; ++f) {
    along[f] = dx(f);
    across[f] = dz(f);
    EXPECT_NEAR(along[f], bases[f], 40.0f) << f;
    EXPECT_LE(std::fabs(across[f]), 40.0f) << f;
    const float x = scn.firexyz[f][0], z = scn.firexyz[f][2];
    EXPECT_NEAR(scn.firexyz[f][1], GROUND0 + SLOPE_X * x + SLOPE_Z * z, 0.05f) << f;
  }
  EXPECT_EQ(along[9], 0.0f);
  EXPECT_EQ(across[9], 0.0f);
  atm.set_wind_dir_mag[0] = 90.0f;
  FIRE_step();
  for (int f = 1; f < FIRE_SLOTS; ++f) {
    EXPECT_NEAR(dz(f), along[f], 1e-2f) << f;
    EXPECT_NEAR(dx(f), across[f], 1e-2f) << f;
  }
}

// Ten animation frames a second over the sheet's 12: at 1.25 s the phase is
// 0, so each fire shows its own offset frame, one frame on 0.1 s later.
TEST_F(FireTest, AnimationPhase)
{
  const struct {
    float t;
    long phase;
  } cases[] = {{0.0f, 0}, {1.25f, 0}, {1.19f, 11}, {0.35f, 3}, {61.27f, 0}};
  for (const auto& c : cases) EXPECT_EQ(FIRE_phase(c.t), c.phase) << c.t;

  FIRE_step();
  mnw.totl_time = 1.25f;
  fire_sprite at[FIRE_SLOTS], next[FIRE_SLOTS];
  ASSERT_EQ(FIRE_sprites(at), FIRE_SLOTS);
  mnw.totl_time = 1.35f;
  ASSERT_EQ(FIRE_sprites(next), FIRE_SLOTS);
  for (int k = 0; k < FIRE_SLOTS; ++k) {
    const long frame = std::lround(at[k].t0 * 12.0f);
    EXPECT_EQ(std::lround(next[k].t0 * 12.0f), (frame + 1) % 12) << k;
  }
}

// Burning fires in view are drawn and smoke; a fire put out is not drawn
// and no longer smokes; with every fire out nothing is drawn and no smoke
// rises at all.
TEST_F(FireTest, OnlyBurningFiresShowAndSmoke)
{
  FIRE_step();
  fire_sprite s[FIRE_SLOTS];
  mnw.puff10 = 1;
  for (int k = 0; k < 40; ++k) FIRE_step();
  EXPECT_EQ(PUFF_count(), 40);
  for (int f = 0; f < 5; ++f) scn.fire_on[f] = 0;
  EXPECT_EQ(FIRE_sprites(s), 5);
  for (int k = 0; k < 5; ++k) EXPECT_GE(s[k].f, 5);
  PUFF_clear();
  for (int k = 0; k < 200; ++k) FIRE_step();
  EXPECT_GT(PUFF_count(), 50);
  EXPECT_LT(PUFF_count(), 150);
  for (int& on : scn.fire_on) on = 0;
  PUFF_clear();
  for (int k = 0; k < 100; ++k) FIRE_step();
  EXPECT_EQ(PUFF_count(), 0);
  EXPECT_EQ(FIRE_sprites(s), 0);
}

// Out of the view cone a fire is not drawn; rain, frost or the option off
// stop the step.
TEST_F(FireTest, ViewAndWeather)
{
  FIRE_step();
  fire_sprite s[FIRE_SLOTS];
  ren.x2_cone_ground = ren.x3_cone_ground = 0.0f;  // the view ends at x = 0, fires from 1200 m on
  EXPECT_EQ(FIRE_sprites(s), 0);
  mnw.puff10 = 1;
  for (auto stop : {+[] { atm.rain_set = 0.5f; }, +[] { con.sl_T_cel = -2.0f; }, +[] { stg.drawfires = 0; }}) {
    light_fires();
    mnw.puff10 = 1;
    stop();
    for (int k = 0; k < 20; ++k) FIRE_step();
    EXPECT_EQ(PUFF_count(), 0);
  }
}

}  // namespace
