// The flight-data recorder in the running program: the Special menu's command
// opens its window, the sample circuit of the install's "Instructions" folder
// is read into it (as its file field does once a file is picked), and closing
// the window starts the replay, which played forward moves the aircraft along
// the recorded take-off run.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "WINDOWS_fdr.h"
#include "panel_here.h"
#include "sim_here.h"

namespace {

constexpr int CMD_RECORDER = 914;
constexpr int REPLAY_FORWARD = 7;

class RecorderHereDisplay : public PanelHere {
protected:
  RecorderHereDisplay() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

void recorder_flight(std::ostringstream& o)
{
  app_hooks.handlemenu(CMD_RECORDER);
  SIM_frames(2);
  HERE_put(o, "top_win", mnw.top_win);
  HERE_put(o, "read", fdr_read_file(app_path + "Instructions:Sample Circuit.FDR"));
  HERE_put(o, "f_max", fdr.f_max);
  SIM_frames(2);
  HERE_screenshot();
  SIM_frames(1);

  MACIBM_startwind(WIN_NONE, "test");  // the window's close box
  SIM_frames(2);
  HERE_put(o, "replay_mode", mnw.replay_mode);
  const double lat0 = flt[0].dob_lat, lon0 = flt[0].dob_lon;
  mnw.replay_mode = REPLAY_FORWARD;  // the replay's play button
  SIM_frames(600);                   // some 30 s of the recording at up to 50 ms a frame
  HERE_put(o, "replay_time", mnw.totl_time);
  const double north = (flt[0].dob_lat - lat0) * 111320.0;
  const double east = (flt[0].dob_lon - lon0) * 111320.0 * std::cos(lat0 * M_PI / 180.0);
  HERE_put(o, "moved_m", std::hypot(north, east));
  HERE_put(o, "track_deg", std::atan2(east, north) * 180.0 / M_PI);
  HERE_put(o, "tail", std::string(veh[0].tailnum) == "N172ZN" ? 1 : 0);
}

TEST_F(RecorderHereDisplay, SampleCircuitReadAndReplayed)
{
  const std::map<std::string, double> v = run(recorder_flight);
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.at("top_win"), WIN_RECORDER);
  EXPECT_EQ(v.at("read"), 1);
  EXPECT_GT(v.at("f_max"), 300);
  EXPECT_EQ(v.at("tail"), 1);
  EXPECT_EQ(v.at("replay_mode"), 5);  // the replay toggle stopped at the recording's start
  // The frame period eases up to the clock's 50 ms over the first frames.
  EXPECT_GT(v.at("replay_time"), 20.0);
  EXPECT_LE(v.at("replay_time"), 30.5);
  // Half a minute in, the recorded take-off run has gone several hundred
  // metres down runway 06 (70 degrees true).
  EXPECT_GT(v.at("moved_m"), 300.0);
  EXPECT_NEAR(v.at("track_deg"), 70.4, 3.0);
}

}  // namespace
