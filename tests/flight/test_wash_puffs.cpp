// Prop-wash puffs of the user's aircraft: the ring per engine, their motion
// once a frame (none while paused), the floor under them and the region's
// edge, and what the drawing shows of a chain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "HL_TYPES.h"
#include "SCN_WASH.h"
#include "SIM_MAIN_records.h"
#include "flight_fixture.h"

namespace {

class WashTest : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    scn = scn_struct{};
    scn.vis_math_level = 5;
    mnw.paused = 0;
    env.lo_x = -5000.0f, env.hi_x = 5000.0f, env.lo_z = -4000.0f, env.hi_z = 4000.0f;
    veh[0].num_engines = 2;
    veh[0].engn_type[0] = 1;  // a propeller
    veh[0].semilen_SEG[0] = 1.2f;
    veh[0].prop_dir[0] = -1.0f;
    flt[0].POINT_side_wash[0] = 6.0f;
    veh[0].engn_type[1] = 4;  // a jet on the left
    veh[0].Xarm[1] = -3.0f;
    flt[0].terrain_y_cg = 0.0f;
    atm.wind_X_msc = 2.0f, atm.wind_Y_msc = 0.0f, atm.wind_Z_msc = -1.0f;
    ren.current_alpha = 1.0f;
  }
  // A puff of engine en a little further along -z each time.
  static void spawn(int en, float z, float size = 0.5f)
  {
    spawn_vis_wash(3.0f, 100.0f, z, 0.0f, 0.0f, -20.0f, size, size, 2.0f, en);
  }
  static int drawn(int e)
  {
    int n = 0;
    float rgba[4];
    for (int j = 0; j < PUFF_SLOTS; ++j) n += WASH_colour(e, j, rgba);
    return n;
  }
};

// The ring: every spawn takes the next slot and empties the one after it,
// so the 1001st writes slot 0 again; a puff too small takes no slot.
TEST_F(WashTest, RingWrapsAndKeepsTheSlotAfterTheNewestEmpty)
{
  spawn(0, 0.0f, 0.005f);
  EXPECT_EQ(scn.cont_index[0], 0);
  EXPECT_EQ(scn.cont_inited[0][0], 0);
  for (int k = 0; k < PUFF_SLOTS; ++k) spawn(0, -0.5f * k);
  EXPECT_EQ(scn.cont_index[0], 0);
  EXPECT_EQ(scn.cont_inited[0][999], 1);
  EXPECT_EQ(scn.cont_inited[0][0], 0);  // emptied by the 1000th
  spawn(0, -777.0f);
  EXPECT_EQ(scn.cont_index[0], 1);
  EXPECT_EQ(scn.cont_inited[0][0], 1);
  EXPECT_FLOAT_EQ(scn.cont_xyz[0][0][2], -777.0f);
  EXPECT_EQ(scn.cont_inited[0][1], 0);
  // A chain of n live puffs draws n - 1 squares: never the newest, never
  // joining the newest to the oldest.
  EXPECT_EQ(drawn(0), PUFF_SLOTS - 2);
  EXPECT_EQ(drawn(1), 0);
}

// Orientation at birth: after an empty slot, and for a puff laid exactly on
// its predecessor, the square stands square to z; otherwise across the line
// from the previous puff. Corners are finite in every case.
TEST_F(WashTest, PuffOnItsPredecessorGetsLevelSquareNotNaN)
{
  spawn(0, 10.0f);
  EXPECT_FLOAT_EQ(scn.cont_sinpsi[0][0], 0.0f);
  EXPECT_FLOAT_EQ(scn.cont_costhe[0][0], 1.0f);
  spawn(0, 10.0f);  // same place
  EXPECT_FLOAT_EQ(scn.cont_sinpsi[0][1], 0.0f);
  EXPECT_FLOAT_EQ(scn.cont_sinthe[0][1], 0.0f);
  spawn_vis_wash(3.0f + 4.0f, 100.0f + 3.0f, 10.0f, 0, 0, 0, 0.5f, 0.5f, 2.0f, 0);  // 5 m off: east and up
  EXPECT_NEAR(std::atan2(scn.cont_sinpsi[0][2], scn.cont_cospsi[0][2]), std::atan2(-4.0f, 0.0f), 1e-5f);
  EXPECT_NEAR(std::atan2(scn.cont_sinthe[0][2], scn.cont_costhe[0][2]), std::atan2(-3.0f, 4.0f), 1e-5f);
  WASH_move();
  for (int j = 0; j < 3; ++j)
    for (const float* c : scn.cont_xyz_vertex[0][j])
      for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(c[k])) << j;
  // The first puff's square lies in a plane of constant z.
  for (const float* c : scn.cont_xyz_vertex[0][0]) EXPECT_NEAR(c[2], scn.cont_xyz[0][0][2], 1e-4f);
}

// Motion over a frame: drift with the wind, slowing own velocity, growth and
// roll in the engine's sense; a jet off the centre line rolls at 1.5 rad/s.
TEST_F(WashTest, PuffsDriftGrowAndRoll)
{
  spawn(0, 0.0f);
  spawn(1, 0.0f);
  const float z0 = scn.cont_xyz[0][0][2], size0 = scn.cont_size[0][0], phi0 = scn.cont_phirad[0][0];
  EXPECT_FLOAT_EQ(scn.cont_rot_rate[0][0], -5.0f);  // 6 m/s swirl over 1.2 m, turning the other way
  EXPECT_FLOAT_EQ(scn.cont_rot_rate[1][0], 1.5f);
  const float dt = mnw.prd_FM;
  WASH_move();
  EXPECT_FLOAT_EQ(scn.cont_xyz[0][0][0], 3.0f + 2.0f * dt);
  EXPECT_FLOAT_EQ(scn.cont_xyz[0][0][2], z0 + (-20.0f - 1.0f) * dt);
  EXPECT_FLOAT_EQ(scn.cont_vxyz[0][0][2], -20.0f * (1.0f - 3.0f * dt));
  EXPECT_GT(scn.cont_size[0][0], size0);
  // Rolled back by 0.75..1.25 of the rate, wrapped into 0..2 pi.
  float dphi = scn.cont_phirad[0][0] - phi0;
  if (dphi > 3.0f) dphi -= con.pim2;
  EXPECT_LE(dphi, -0.75f * 5.0f * dt + 1e-5f);
  EXPECT_GE(dphi, -1.25f * 5.0f * dt - 1e-5f);
  EXPECT_GE(scn.cont_phirad[0][0], 0.0f);
  EXPECT_LE(scn.cont_phirad[0][0], con.pim2);
}

// The floor is the ground under the aircraft, wherever the puff has drifted;
// a puff whose corner passes the region's edge is gone; an old one expires.
TEST_F(WashTest, FloorEdgeAndAge)
{
  flt[0].terrain_y_cg = 150.0f;  // the aircraft's ground, above the puff
  spawn(0, 0.0f);
  spawn_vis_wash(4999.0f, 100.0f, 0.0f, 30.0f, 0.0f, 0.0f, 0.5f, 0.5f, 50.0f, 1);
  WASH_move();
  EXPECT_FLOAT_EQ(scn.cont_xyz[0][0][1], 150.0f + scn.cont_size[0][0]);
  EXPECT_EQ(scn.cont_inited[0][0], 1);
  EXPECT_EQ(scn.cont_inited[1][0], 0);  // past x = 5000
  for (int k = 0; k * mnw.prd_FM < 2.0f + mnw.prd_FM; ++k) WASH_move();
  EXPECT_EQ(scn.cont_inited[0][0], 0);
}

// While paused nothing ages, moves or is recomputed: the frames drawn are
// identical. Unpaused the next frame differs. Away from level 5 nothing
// moves either.
TEST_F(WashTest, PausedFramesAreIdentical)
{
  for (int k = 0; k < 30; ++k) {
    spawn(0, -1.0f * k);
    spawn(1, -1.5f * k);
    WASH_move();
  }
  auto before = std::make_unique<scn_struct>(scn);
  mnw.paused = 1;
  for (int k = 0; k < 5; ++k) WASH_move();
  EXPECT_EQ(std::memcmp(before.get(), &scn, sizeof scn), 0);
  float a[4], b[4];
  for (int j = 0; j < 30; ++j) EXPECT_EQ(WASH_colour(0, j, a), j < 29 ? 1 : 0) << j;
  mnw.paused = 0;
  scn.vis_math_level = 4;
  WASH_move();
  scn.vis_math_level = 5;
  EXPECT_EQ(std::memcmp(before.get(), &scn, sizeof scn), 0);
  WASH_move();
  EXPECT_NE(std::memcmp(before.get(), &scn, sizeof scn), 0);
  // Young puffs are yellow turning red; older ones fade.
  ASSERT_EQ(WASH_colour(0, 28, a), 1);
  ASSERT_EQ(WASH_colour(0, 0, b), 1);
  EXPECT_GT(a[1], b[1]);
  EXPECT_EQ(a[0], 1.0f);
  EXPECT_EQ(a[2], 0.0f);
}

}  // namespace
