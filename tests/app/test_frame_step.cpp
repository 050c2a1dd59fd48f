// The order of one frame, recorded through the frame's step table: what runs
// in flight, paused, with a window open and in replay, which slots move and
// in which order, and when the region is loaded again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "SIM_MAIN_frame.h"
#include "app_fixture.h"

namespace {

std::vector<std::string> g_calls;
int g_handled = -1;  // what the plug-in manager answers; -1: every slot in use

void rec(const std::string& s) { g_calls.push_back(s); }

sim_frame_steps recording_steps()
{
  sim_frame_steps s;
  s.trigger_failures = [] { rec("failures"); };
  s.send_net_pulse = [] { rec("send"); };
  s.planes_to_handle = [](int most, int) { return g_handled < 0 ? most : g_handled; };
  s.get_random_plane = [](int p) { rec("random " + std::to_string(p)); };
  s.init_flt_p_other_ai = [](int p) {
    rec("place " + std::to_string(p));
    std::strcpy(veh[p].name, "Traffic.acf");
  };
  s.world_math_all_cases = [] { rec("world all"); };
  s.world_math_in_flight = [] { rec("world flight"); };
  s.plane_math_in_flight = [](int p) { rec("plane " + std::to_string(p)); };
  s.check_for_shift = [](double, double) { rec("shift"); };
  s.load_region = [](int mode) { rec("load region " + std::to_string(mode)); };
  s.world_scene_all_cases = [] { rec("scene"); };
  s.update_with_net = [](int p) { rec("net " + std::to_string(p)); };
  s.plot_background = [] { rec("background"); };
  s.manage_window = [](int id) { rec("window " + std::to_string(id)); };
  s.profile_chart = [](const char* label, int) { rec(std::string("mark ") + label); };
  return s;
}

class FrameStep : public LoadTest {
protected:
  void SetUp() override
  {
    LoadTest::SetUp();
    for (int p = 0; p < 3; p++) ASSERT_EQ(load(p, "Slot" + std::to_string(p) + ".acf"), 1);
    stg.numacf = 3;
    mnw.top_win = mnw.paused = mnw.replay_mode = mnw.track_cpu = 0;
    ren.ground_is_vis = 1;
    sim_steps = recording_steps();
    SIM_frame_restart();
    g_handled = -1;
    g_calls.clear();
  }
  void TearDown() override
  {
    sim_steps = SIM_default_steps();
    SIM_frame_restart();
    LoadTest::TearDown();
  }
  std::vector<std::string> frame()
  {
    g_calls.clear();
    APPLICATION_update();
    return g_calls;
  }
};

using Calls = std::vector<std::string>;

TEST_F(FrameStep, InFlightTheSlotsStepFromTheLastDownToTheUsersAircraft)
{
  const Calls want = {"failures", "send",    "world all", "world flight", "plane 2",
                      "plane 1",  "plane 0", "shift",     "scene"};
  EXPECT_EQ(frame(), want);
  EXPECT_EQ(frame(), want);  // every frame alike
}

TEST_F(FrameStep, WhatRunsInEachState)
{
  flt[1].update_type = 2;  // a network aircraft
  const struct {
    const char* what;
    int top_win, paused, replay, track;
    Calls want;
  } cases[] = {
      {"paused", 0, 1, 0, 0, {"failures", "send", "world all", "shift", "scene"}},
      {"a window open: no physics, the window's manager draws",
       6,
       0,
       0,
       0,
       {"failures", "send", "world all", "shift", "net 1", "background", "window 6"}},
      {"replay: the world stands still, the aircraft still move, marks kept",
       0,
       0,
       1,
       1,
       {"failures", "send", "world all", "mark math1", "mark world", "plane 2", "mark plane", "plane 1",
        "mark plane", "plane 0", "mark plane", "shift", "scene"}},
  };
  for (const auto& c : cases) {
    mnw.top_win = c.top_win;
    mnw.paused = c.paused;
    mnw.replay_mode = c.replay;
    mnw.track_cpu = c.track;
    EXPECT_EQ(frame(), c.want) << c.what;
  }
}

// Behind a utility window the world step stands still, and with it the
// flight-path recorder; a copy that a master machine drives records on.
TEST_F(FrameStep, BehindAWindowOnlyACopyDrivenByAMasterRecordsItsPath)
{
  const struct {
    const char* what;
    int master_slot, paused, replay, puff5;
    int records;
  } cases[] = {
      {"no master machine", -1, 0, 0, 1, 0},
      {"a master machine in slot 14", 14, 0, 0, 1, 1},
      {"a master machine in slot 17", 17, 0, 0, 1, 1},
      {"between the pulses", 15, 0, 0, 0, 0},
      {"paused", 16, 1, 0, 1, 0},
      {"replaying", 14, 0, 5, 1, 0},
  };
  for (const auto& c : cases) {
    for (int k = 14; k <= 17; ++k) net.use_ip[k] = k == c.master_slot;
    mnw.top_win = 6;
    mnw.paused = c.paused;
    mnw.replay_mode = c.replay;
    mnw.puff5 = c.puff5;
    pat.cntr_record = 20;
    frame();
    EXPECT_EQ(pat.cntr_record, 20 + c.records) << c.what;
  }
  for (int k = 14; k <= 17; ++k) net.use_ip[k] = 0;
  mnw.top_win = mnw.paused = mnw.replay_mode = mnw.puff5 = 0;
}

TEST_F(FrameStep, EmptyTrafficSlotsAreFilledButNeverTheUsers)
{
  veh[2].name[0] = 0;
  const Calls want = {"failures", "send",    "random 2", "place 2", "world all", "world flight",
                      "plane 2",  "plane 1", "plane 0",  "shift",   "scene"};
  EXPECT_EQ(frame(), want);
  veh[0].name[0] = 0;
  stg.numacf = 1;
  const Calls alone = {"failures", "send", "world all", "world flight", "shift", "scene"};
  EXPECT_EQ(frame(), alone);
}

TEST_F(FrameStep, OnlyTheSlotsThePlugInLeavesUsAreStepped)
{
  g_handled = 1;
  const Calls want = {"failures", "send", "world all", "world flight", "plane 0", "shift", "scene"};
  EXPECT_EQ(frame(), want);
}

TEST_F(FrameStep, TheRegionIsReloadedOnceWhenTheGroundComesBackAfterAShift)
{
  env.lat_sou = 34.0f;
  env.lon_wes = -118.0f;
  auto reloads = [this]() {
    int n = 0;
    for (const std::string& c : frame()) n += c == "load region 1";
    return n;
  };
  EXPECT_EQ(reloads(), 0);  // the first frame, ground in view
  ren.ground_is_vis = 0;
  EXPECT_EQ(reloads(), 0);
  env.lat_sou = 35.0f;  // shifted while out of view
  EXPECT_EQ(reloads(), 0);
  ren.ground_is_vis = 1;
  EXPECT_EQ(reloads(), 1);
  EXPECT_EQ(reloads(), 0);
  // Out of view and back with the origin unchanged: nothing to load.
  ren.ground_is_vis = 0;
  EXPECT_EQ(reloads(), 0);
  ren.ground_is_vis = 1;
  EXPECT_EQ(reloads(), 0);
}

TEST_F(FrameStep, TheFirstFrameNeverReloads)
{
  ren.ground_is_vis = 1;
  env.lat_sou = 12.5f;  // not a whole degree: still no reload in the first frame
  EXPECT_EQ(frame().size(), 9u);
}

}  // namespace
