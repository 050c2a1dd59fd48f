// The flight-data recorder in the running program: the Special menu's command
// opens its window, the sample circuit of the install's "Instructions" folder
// is read into it (as its file field does once a file is picked), and closing
// the window starts the replay, which played forward moves the aircraft along
// the recorded take-off run. Opened from the bar menu, its file field picks a
// short recording through the open dialog and the grid shows its records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "WINDOWS_fdr.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int CMD_RECORDER = 914;
constexpr int REPLAY_FORWARD = 7;
// The window's file field: left of the grid's panel, two lines below the
// last of its 23 lines of notes, which start 28 below the window's top.
constexpr float kFileX = 120, kFileBelowTop = 28 + 23 * 10 + 20;
// The grid: the labels' two lines above its top, then a row every 10.
constexpr float kGridX = 20, kLabelsY = 286, kFirstRowY = 274, kRowDY = 10;
constexpr int kShortRecords = 3;

std::filesystem::path shots_dir;  // where the pictures are left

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

// Pixels of the open window's rectangle (design units from its lower-left
// corner) that differ from the rectangle's lower-left pixel: what was drawn
// there.
int ink(const shot_image& img, float x, float y, float dx, float dy)
{
  const float k = mnw.xy_scale;
  const int x0 = static_cast<int>((mnw.win_x + mnw.x_off + x) * k), y0 = static_cast<int>((mnw.win_y + y) * k);
  const uint8_t* bg = img.px(x0, y0);
  int n = 0;
  for (int j = 0; j < static_cast<int>(dy * k); ++j)
    for (int i = 0; i < static_cast<int>(dx * k); ++i) {
      const uint8_t* p = img.px(x0 + i, y0 + j);
      if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 60) ++n;
    }
  return n;
}

void pick_short_recording(std::ostringstream& o)
{
  HERE_put(o, "opened_by_item", HERE_open_from_menu(CMD_RECORDER));
  SIM_frames(2);
  HERE_put(o, "top_win", mnw.top_win);
  std::string why;
  const bool picked = HERE_pick_with_open_dialog(kFileX, mnw.win_dy - kFileBelowTop, FT_FDR, "Instructions",
                                                 "Short Circuit.FDR", &why);
  if (!picked) std::fprintf(stderr, "open dialog: %s\n", why.c_str());
  HERE_put(o, "picked", picked);
  HERE_put(o, "top_win_after", mnw.top_win);
  HERE_put(o, "file_named", fdr.fdr_file == "Short Circuit.FDR");
  HERE_put(o, "f_max", fdr.f_max);
  HERE_put(o, "tail", fdr.tail_num == "N3SHRT" && std::string(veh[0].tailnum) == "N3SHRT");
  SIM_frames(1);
  const shot_image s = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
  SHOT_write_png((shots_dir / "recorder_short_circuit.png").string(), s);
  HERE_put(o, "labels_ink", ink(s, kGridX, kLabelsY, 160, 20));
  int fewest = 1 << 30;
  for (int r = 0; r < kShortRecords; ++r)
    fewest = std::min(fewest, ink(s, kGridX, kFirstRowY - kRowDY * r, 160, 8));
  HERE_put(o, "row_ink_fewest", fewest);
  HERE_put(o, "past_last_ink", ink(s, kGridX, kFirstRowY - kRowDY * kShortRecords, 900, 8));

  HERE_click_in_window(5.0f, mnw.win_dy - 5.0f);  // the close box
  SIM_frames(2);
  HERE_put(o, "closed", mnw.top_win);
  HERE_put(o, "replay_mode", mnw.replay_mode);
}

// The sample circuit cut to its first records, under another tail number.
std::string short_recording(const std::string& sample)
{
  std::istringstream in(sample);
  std::string line, out;
  int records = 0;
  while (std::getline(in, line)) {
    if (line.rfind("TAIL", 0) == 0) line = "TAIL,N3SHRT";
    if (line.rfind("DATA", 0) == 0 && ++records > kShortRecords) break;
    out += line + "\n";
  }
  return out;
}

TEST_F(RecorderHereDisplay, FileFieldPicksARecordingThroughTheOpenDialog)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::string sample = in_.read("Instructions/Sample Circuit.FDR");
  ASSERT_FALSE(sample.empty());
  std::ofstream(in_.folder() + "Instructions/Short Circuit.FDR") << short_recording(sample);

  const std::map<std::string, double> v = run(pick_short_recording, 300);
  ASSERT_EQ(v.count("replay_mode"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("opened_by_item"), 1);
  EXPECT_EQ(v.at("top_win"), WIN_RECORDER);
  ASSERT_EQ(v.at("picked"), 1);
  EXPECT_EQ(v.at("top_win_after"), WIN_RECORDER);
  EXPECT_EQ(v.at("file_named"), 1);
  EXPECT_EQ(v.at("f_max"), kShortRecords - 1);
  EXPECT_EQ(v.at("tail"), 1);
  // The labels and one row per record, nothing below the last.
  EXPECT_GT(v.at("labels_ink"), 20);
  EXPECT_GT(v.at("row_ink_fewest"), 10);
  EXPECT_EQ(v.at("past_last_ink"), 0);
  EXPECT_EQ(v.at("closed"), 0);
  EXPECT_EQ(v.at("replay_mode"), 5);
}

}  // namespace
