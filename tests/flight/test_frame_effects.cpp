// The scene effects move in the simulator's frame step, once a frame after
// every aircraft has moved, with no drawing at all; while paused they stand.
#include <gtest/gtest.h>

#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "SCN_WASH.h"
#include "SIM_MAIN_frame.h"
#include "SIM_MAIN_records.h"
#include "test_wings_fixture.h"

namespace {

int g_scene_calls = 0;

class FrameEffects : public WingsFlightTest {
protected:
  void SetUp() override
  {
    WingsFlightTest::SetUp();
    ASSERT_TRUE(load("Glider.acf", [](int p, const std::string& f) { make_glider(p, f, 8.2f); }));
    sim_steps = SIM_default_steps();
    sim_steps.send_net_pulse = [] {};
    sim_steps.world_math_all_cases = [] {};
    sim_steps.world_math_in_flight = [] {};
    // The flight step lays one wash puff per frame, as its 40 Hz pulse would.
    sim_steps.plane_math_in_flight = [](int p) {
      if (p == 0) spawn_vis_wash(0.0f, 500.0f, -2.0f * mnw.totl_time, 0.0f, 0.0f, -5.0f, 1.0f, 0.5f, 60.0f, 0);
      mnw.totl_time += mnw.prd_FM;
    };
    sim_steps.check_for_shift = [](double, double) {};
    sim_steps.load_region = [](int) {};
    sim_steps.world_scene_all_cases = [] { ++g_scene_calls; };
    SIM_frame_restart();
    mnw.top_win = mnw.paused = mnw.replay_mode = mnw.track_cpu = 0;
    scn = scn_struct{};
    scn.vis_math_level = 5;
    veh[0].num_engines = 1;
    stg.numacf = 1;
    env.lo_x = -45000.0f, env.hi_x = 45000.0f, env.lo_z = -40000.0f, env.hi_z = 40000.0f;
    g_scene_calls = 0;
  }
  void TearDown() override
  {
    sim_steps = SIM_default_steps();
    SIM_frame_restart();
    WingsFlightTest::TearDown();
  }
};

TEST_F(FrameEffects, WashPuffsAgeOncePerFrameAndStandWhilePaused)
{
  for (int k = 0; k < 10; ++k) APPLICATION_update();
  EXPECT_EQ(g_scene_calls, 10);
  // The first puff was laid in frame 1 and moved at the end of every frame.
  EXPECT_NEAR(scn.cont_age[0][0], 10 * mnw.prd_FM, 1e-5f);
  EXPECT_NEAR(scn.cont_age[0][9], mnw.prd_FM, 1e-5f);
  // The newest puff's corners are set in the frame it was laid, before any drawing.
  EXPECT_NE(scn.cont_xyz_vertex[0][9][0][1], 0.0f);
  mnw.paused = 1;
  const float age = scn.cont_age[0][0];
  const float x = scn.cont_xyz_vertex[0][3][2][0];
  for (int k = 0; k < 5; ++k) APPLICATION_update();
  EXPECT_EQ(scn.cont_age[0][0], age);
  EXPECT_EQ(scn.cont_xyz_vertex[0][3][2][0], x);
  EXPECT_EQ(scn.cont_index[0], 10);  // no flight step, no spawn
}

}  // namespace
