// What the running program does with services that were built before they
// were called: the aircraft's sounds heard after the load, the zoom key, the
// replay switched on and off from its menu, and a start at another airport
// from the airport menu. Each runs the simulator from the default start on
// the script's clock and seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "MENUS.h"
#include "flight_install.h"
#include "plat_events.h"
#include "plat_sound.h"
#include "screen_shots.h"

namespace {

constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttles 5% further open
constexpr int kBrakes = 'B';

std::string clock_and_seed() { return "0 clock 20\n0 seed 1\n"; }
std::string menu_at(int frame, int item) { return std::to_string(frame) + " menu " + std::to_string(item) + "\n"; }

// The 16-bit mono samples of a WAV file, as -1..1; empty when it is not one.
std::vector<float> wav_samples(const std::string& path)
{
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string b = ss.str();
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(36, 4, "data") != 0) return {};
  std::vector<float> s;
  for (size_t i = 44; i + 1 < b.size(); i += 2) {
    const int16_t v = static_cast<int16_t>(static_cast<uint8_t>(b[i]) | (static_cast<uint8_t>(b[i + 1]) << 8));
    s.push_back(v / 32768.0f);
  }
  return s;
}

float rms(const std::vector<float>& s, size_t from, size_t to)
{
  double sum = 0.0;
  for (size_t i = from; i < to && i < s.size(); ++i) sum += s[i] * s[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

// The default airliner at KSBD, its engines running: what the first seconds
// sound like, rendered by the in-memory device instead of played.
TEST(JoinsDisplay, TheAircraftsSoundsAreHeardAfterTheLoad)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  in.forget_preferences();
  const std::string capture = in.folder() + "capture.wav";
  const FlightRun r =
      in.run(clock_and_seed() + menu_at(250, MNU_QUIT), 120, "ZN_SOUND_CAPTURE='" + capture + "'");
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.error_log.find("Cannot open a certain sound file!"), std::string::npos) << r.error_log;
  const std::vector<float> s = wav_samples(capture);
  // About five seconds of the script's clock.
  ASSERT_GT(s.size(), static_cast<size_t>(4 * CAPTURE_RATE)) << "nothing captured";
  const float level = rms(s, CAPTURE_RATE, s.size());
  std::printf("the first seconds at the runway: rms %.4f\n", level);
  EXPECT_GT(level, 0.01f) << "the engines are silent";
}

// "Data.out" as its rows of numbers, whatever its head rows name: the camera
// data set is logged last, so its zoom is each row's last value.
std::vector<std::vector<double>> rows_of(const std::string& data_out)
{
  std::vector<std::vector<double>> rows;
  std::istringstream in(data_out);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<double> row;
    std::istringstream cells(line);
    std::string cell;
    bool numbers = true;
    while (std::getline(cells, cell, '|')) {
      if (cell.find_first_not_of(" \r") == std::string::npos) continue;
      char* end = nullptr;
      const double v = std::strtod(cell.c_str(), &end);
      if (end == cell.c_str()) numbers = false;
      row.push_back(v);
    }
    if (numbers && !row.empty()) rows.push_back(row);
  }
  return rows;
}

void log_times_and_camera()
{
  for (int& b : mnw.Bdisk) b = 0;
  mnw.Bdisk[1] = 1;
  mnw.Bdisk[110] = 1;
}

// The key table's zoom-in key ('=') at the default start: the view zooms
// from 1 to 1.5 and stays there.
TEST(JoinsDisplay, TheZoomKeyZoomsTheView)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  ASSERT_EQ(in.first_start_untouched(20).exit_status, 0);
  in.edit_preferences(log_times_and_camera);
  const FlightRun r = in.run(clock_and_seed() + SCRIPT_key(150, PLAT_VK_OEM_PLUS) + menu_at(300, MNU_QUIT), 120);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  const std::vector<std::vector<double>> rows = rows_of(r.data_out);
  ASSERT_GT(rows.size(), 20u) << r.data_out.substr(0, 400);
  EXPECT_DOUBLE_EQ(rows.front().back(), 1.0);
  EXPECT_NEAR(rows.back().back(), 1.5, 1e-4);
  int zoomed = 0;
  for (const std::vector<double>& row : rows) zoomed += std::fabs(row.back() - 1.5) < 1e-4;
  // Pressed at 3 s of the 6: about half the rows, eased in within a few frames.
  EXPECT_GT(zoomed, static_cast<int>(rows.size()) / 3);
}

// Design units of the replay bar at 1024 x 768: its buttons 35 units below
// the top of the picture, mode 5's (two bars) at x 512, mode 7's at 553,
// mode 1's at 428; its grey band from x 418 to 606.
constexpr int kBarY = 768 - 35, kStopX = 512, kPlayX = 553, kToStartX = 428;

int brightest(const shot_image& img, int cx, int cy)
{
  int best = 0;
  for (int y = cy - 8; y <= cy + 8; ++y)
    for (int x = cx - 8; x <= cx + 8; ++x) {
      const uint8_t* c = img.px(x, y);
      best = std::max(best, c[0] + c[1] + c[2]);
    }
  return best;
}

// The grey band's darkening of the sky: the mean under the band over the mean
// beside it, at the same height.
float band_ratio(const shot_image& img)
{
  return SHOT_mean(img, 430, kBarY - 10, 60, 20) / SHOT_mean(img, 250, kBarY - 10, 60, 20);
}

// Replay from its menu while the airliner rolls: on, the replay stands still
// (mode 5, its button lit on the bar); the bar's "to start" button shows the
// recording's start; off again, the flight goes on from where it was, speed
// and clock included, and the bar is gone.
TEST(JoinsDisplay, ReplayFromItsMenuStandsStillAndGivesTheFlightBack)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  ASSERT_EQ(in.first_start_untouched(20).exit_status, 0);
  in.edit_preferences(FLIGHT_log_sets);
  std::string s = clock_and_seed();
  for (int k = 0; k < 20; ++k) s += SCRIPT_key(30 + 2 * k, kThrottleUp);
  s += SCRIPT_key(90, kBrakes);
  s += menu_at(290, MNU_SCREENSHOT);      // screenshot_0: rolling
  s += menu_at(300, MNU_REPLAY_TOGGLE);   // replay on
  s += menu_at(310, MNU_SCREENSHOT);      // screenshot_1: replay, standing still
  s += "320 move " + std::to_string(kToStartX) + " 35\n321 ldown\n322 lup\n";
  s += menu_at(400, MNU_REPLAY_TOGGLE);   // replay off
  s += menu_at(420, MNU_SCREENSHOT);      // screenshot_2: flying on
  s += menu_at(480, MNU_QUIT);
  const FlightRun r = in.run(s, 180);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;

  shot_image before, during, after;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &before));
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_1.bmp", &during));
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_2.bmp", &after));
  SHOT_write_png("replay_before.png", before);
  SHOT_write_png("replay_during.png", during);
  SHOT_write_png("replay_after.png", after);
  ASSERT_EQ(during.w, 1024);
  ASSERT_EQ(during.h, 768);
  EXPECT_LT(band_ratio(during), 0.9f) << "no replay bar in replay";
  EXPECT_NEAR(band_ratio(before), 1.0f, 0.05f);
  EXPECT_NEAR(band_ratio(after), 1.0f, 0.05f) << "the replay bar stayed";
  // Mode 5's button lit, the others half lit.
  EXPECT_GT(brightest(during, kStopX, kBarY), brightest(during, kPlayX, kBarY) + 60);

  // The log stops while the replay runs, and the flight's clock with it: the
  // 9.6 s of script leave about 7.6 s of flight in the log. The rows after
  // the replay go on from the rows before it, the clock never going back and
  // the speed never falling to the recording's start (standing still).
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(DATA_parse(r.data_out), &tr)) << r.data_out.substr(0, 400);
  ASSERT_GT(tr.size(), 30u);
  const double logged = tr.t.back() - tr.t.front();
  EXPECT_GT(logged, 9.6 - 2.0 - 1.0);
  EXPECT_LT(logged, 9.6 - 2.0 + 0.5) << "the flight went on during the replay";
  double fastest = 0.0;
  for (size_t i = 1; i < tr.size(); ++i) {
    EXPECT_GT(tr.t[i], tr.t[i - 1]) << "the clock went back at row " << i;
    EXPECT_LT(tr.t[i] - tr.t[i - 1], 0.35) << "the clock jumped at row " << i;
    if (fastest > 3.0) {
      EXPECT_GT(tr.gs[i], tr.gs[i - 1] - 1.0) << "the speed fell at row " << i;
    }
    fastest = std::max(fastest, tr.gs[i]);
  }
  EXPECT_GT(fastest, 5.0) << "the airliner never rolled";
}

// A runway start at Ontario from the airport menu, the flight having begun
// at San Bernardino: the airliner stands on Ontario's runway 08L, 10 m
// inside its west end, on the centre line, as "Data.out" places it.
void log_position()
{
  FLIGHT_log_sets();
  mnw.Bdisk[19] = 1;  // local position, metres
}

TEST(JoinsDisplay, AStartAtAnotherAirportStandsOnItsRunway)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  ASSERT_EQ(in.first_start_untouched(20).exit_status, 0);
  in.edit_preferences(log_position);
  const int lcl = FLIGHT_local_airport(in, "KONT", "KSBD");
  ASSERT_GE(lcl, 0) << "Ontario is not in San Bernardino's region list";
  RunwayPlace rwy;
  ASSERT_TRUE(FLIGHT_runway(in, "KONT", "08L", 0.0f, 0.0f, &rwy));
  // The runway band's item: airport menu x 300, two entries a runway, its
  // number's end first.
  const int item = tak1 + 300 * lcl + 2 * rwy.index;
  const FlightRun r = in.run(clock_and_seed() + menu_at(60, item) + menu_at(200, MNU_QUIT), 120);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;

  const DataTable t = DATA_parse(r.data_out);
  const int cx = t.col("____x"), cz = t.col("____z"), clat = t.col("lat_o"), clon = t.col("lon_o");
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(t, &tr) && cx >= 0 && cz >= 0 && clat >= 0 && clon >= 0) << r.data_out.substr(0, 400);
  ASSERT_GT(tr.size(), 10u);
  // Started at San Bernardino (34.09 N, 117.24 W), ended at Ontario (34.06 N, 117.60 W).
  EXPECT_NEAR(tr.lat.front(), 34.09, 0.03);
  EXPECT_NEAR(tr.lon.front(), -117.24, 0.03);
  const std::vector<double>& last = t.rows.back();
  EXPECT_NEAR(tr.lat.back(), 34.057, 0.01);
  EXPECT_NEAR(tr.lon.back(), -117.6, 0.05);
  ASSERT_TRUE(FLIGHT_runway(in, "KONT", "08L", static_cast<float>(last[clat]), static_cast<float>(last[clon]), &rwy));
  double along, across;
  FLIGHT_runway_offset(rwy, last[cx], last[cz], &along, &across);
  EXPECT_NEAR(along, -0.5 * rwy.len + 10.0, 5.0);
  EXPECT_NEAR(across, 0.0, 2.0);
  EXPECT_LT(tr.gs.back(), 1.0);  // standing, brakes set
}

}  // namespace
