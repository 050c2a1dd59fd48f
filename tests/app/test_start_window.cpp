// The closing start-up steps: the active frequencies an external radio stack
// starts from, and which window is open on the first frame, each window with
// the clouds brought in line with the stored weather; and the frames behind
// the weather window keeping the clouds in line with it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "4_clouds.h"
#include "HL_TYPES.h"
#include "Hl_MNW_windows.h"
#include "Hl_MNW.h"
#include "Hl_MNW_hooks.h"
#include "SCN_trace.h"
#include "SIM_MAIN.h"
#include "SIM_MAIN_hooks.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_window.h"

namespace {

std::vector<std::string> g_steps;
void record_step(const char* step) { g_steps.emplace_back(step); }

class StartWindow : public ::testing::Test {
protected:
  void SetUp() override
  {
    saved_nav = nav;
    saved_mnw = mnw;
    std::memcpy(saved_use_ip, net.use_ip, sizeof saved_use_ip);
    std::memset(net.use_ip, 0, sizeof net.use_ip);
    mnw.top_win = 0;
    mnw.start_qfl = 0;
    mnw.eq_FLradios = 0;
    // Stored frequencies, each its own value, so a swapped slot shows.
    for (int k = 0; k < 6; k++) nav.Nfreq[k] = 10800 + 10 * k, nav.NfreqSTDBY[k] = 11500 + 10 * k;
    for (int k = 0; k < 2; k++) nav.Cfreq[k] = 11800 + 10 * k, nav.CfreqSTDBY[k] = 13200 + 10 * k;
    atm.cld_type[0] = atm.cld_type[1] = 0;  // clear sky: the cloud update builds no puffs
    CLOUD_forget();
    g_steps.clear();
    scn_trace = record_step;
  }
  void TearDown() override
  {
    scn_trace = nullptr;
    CLOUD_forget();
    nav = saved_nav;
    mnw = saved_mnw;
    std::memcpy(net.use_ip, saved_use_ip, sizeof saved_use_ip);
  }
  int cloud_updates() const
  {
    int n = 0;
    for (const std::string& s : g_steps) n += s == "cloud_update_vars";
    return n;
  }

  nav_struct saved_nav;
  mnw_struct saved_mnw;
  int saved_use_ip[PEER_SLOTS];
};

// The instructor station opens the instructor's map, the quick-flight setting
// the quick-flight window, which wins when both apply; each one that applies
// updates the clouds. Other network slots open no window.
TEST_F(StartWindow, FirstWindowFollowsInstructorSlotAndQuickFlightSetting)
{
  struct Case {
    const char* name;
    int slot;  // network slot enabled, -1 none
    int quick;
    int top_win;
    int cloud_updates;
  };
  const Case cases[] = {
      {"nothing", -1, 0, 0, 0},
      {"peer slot", 3, 0, 0, 0},
      {"instructor", 17, 0, WIN_INSTRUCTOR_MAP, 1},
      {"quick flight", -1, 1, 9, 1},
      {"both", 17, 1, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(net.use_ip, 0, sizeof net.use_ip);
    if (c.slot >= 0) net.use_ip[c.slot] = 1;
    mnw.start_qfl = c.quick;
    mnw.top_win = 0;
    g_steps.clear();
    SIM_start_radios_and_window();
    EXPECT_EQ(mnw.top_win, c.top_win);
    EXPECT_EQ(cloud_updates(), c.cloud_updates);
  }
}

// An external radio stack replaces the stored active frequencies of NAV 1,
// NAV 2, ADF 1, COM 1 and COM 2; standby, ADF 2 and DME keep theirs. Without
// the stack nothing changes.
TEST_F(StartWindow, RadioStackReplacesOnlyTheActiveFrequencies)
{
  const nav_struct stored = nav;
  SIM_start_radios_and_window();
  for (int k = 0; k < 6; k++) EXPECT_EQ(nav.Nfreq[k], stored.Nfreq[k]) << k;
  for (int k = 0; k < 2; k++) EXPECT_EQ(nav.Cfreq[k], stored.Cfreq[k]) << k;

  mnw.eq_FLradios = 1;
  SIM_start_radios_and_window();
  EXPECT_EQ(nav.Nfreq[0], 11170);
  EXPECT_EQ(nav.Nfreq[1], 11170);
  EXPECT_EQ(nav.Nfreq[2], 210);
  EXPECT_EQ(nav.Cfreq[0], 12100);
  EXPECT_EQ(nav.Cfreq[1], 12100);
  EXPECT_EQ(nav.Nfreq[3], stored.Nfreq[3]);
  EXPECT_EQ(nav.Nfreq[4], stored.Nfreq[4]);
  EXPECT_EQ(nav.Nfreq[5], stored.Nfreq[5]);
  for (int k = 0; k < 6; k++) EXPECT_EQ(nav.NfreqSTDBY[k], stored.NfreqSTDBY[k]) << k;
  for (int k = 0; k < 2; k++) EXPECT_EQ(nav.CfreqSTDBY[k], stored.CfreqSTDBY[k]) << k;
  EXPECT_EQ(mnw.top_win, 0);
  EXPECT_EQ(cloud_updates(), 0);
}

// Whole frames of the program's loop with the simulator's frame hooks: after
// each frame is shown, the clouds follow the weather window's settings, but
// not while a slider is held (the release rebuilds them); other windows and
// the flight leave that to the scene.
TEST_F(StartWindow, CloudsBehindTheWeatherWindowFollowItWhileNoSliderIsHeld)
{
  ASSERT_TRUE(TEST_open_window(64, 48));
  PLAT_clear_messages();
  MACIBM_loop_reset();
  PLAT_register_class(IBM_handlewin);
  have_done_first_update = 1;
  const app_hooks_struct saved = app_hooks;
  SIM_connect_world_hooks();
  app_hooks.update = [] {};  // the frame's own steps and the simulator's hooks only
  // The new window's first paint, which opens the open window afresh, taken
  // in flight.
  mnw.top_win = 0;
  for (int k = 0; k < 3; ++k) MACIBM_event_proc();
  struct Case {
    const char* name;
    int top_win, dragging, updates;
  } cases[] = {
      {"weather window", WIN_WEATHER, 0, 1},
      {"a slider held", WIN_WEATHER, 1, 0},
      {"in flight", 0, 0, 0},
      {"another window", WIN_WEATHER + 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mnw.top_win = c.top_win;
    mnw.now_dragging = c.dragging;
    g_steps.clear();
    MACIBM_event_proc();
    EXPECT_EQ(cloud_updates(), c.updates);
  }
  app_hooks = saved;
  MACIBM_pressed_hook = MACIBM_shown_hook = nullptr;
  have_done_first_update = 0;
  PLAT_release_window();
  PLAT_clear_messages();
}

}  // namespace
