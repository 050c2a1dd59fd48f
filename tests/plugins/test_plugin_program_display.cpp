// The simulator started from a test install with our own manager in its
// plugins folder: the manager is initialised once, before any aircraft is
// loaded, is called through the frame and told of the program's events, and
// is shut down at Quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flight_install.h"
#include "plat_events.h"

namespace {

std::vector<std::string> lines_of(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Index of the first line starting with prefix; -1 when none.
int first(const std::vector<std::string>& lines, const std::string& prefix)
{
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k].rfind(prefix, 0) == 0) return static_cast<int>(k);
  return -1;
}

int count(const std::vector<std::string>& lines, const std::string& prefix)
{
  int n = 0;
  for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

// Our test manager in the install's plug-in folder, beside the empty widget
// library the host expects there.
void put_manager(const FlightInstall& in)
{
  const std::filesystem::path plugins = std::filesystem::path(in.folder()) / "Resources" / "plugins";
  std::filesystem::create_directories(plugins);
  std::filesystem::copy_file(ZN_TEST_MANAGER, plugins / "ZNLM.dll");
  std::ofstream(plugins / "ZNWidgets.dll").close();
}

TEST(PluginProgramDisplay, ManagerLoadedAtStartCalledEachFrameAndShutAtQuit)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  put_manager(in);
  const std::string log_path = in.folder() + "manager.log";
  const FlightRun r = in.run("0 clock 50\n0 seed 1\n40 menu 308\n", 240, "ZNLM_TEST_LOG='" + log_path + "'");
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  const std::vector<std::string> log = lines_of(in.read("manager.log"));
  ASSERT_FALSE(log.empty());

  // Registered first, then initialised once with the install folder, before
  // any aircraft is loaded.
  const int init = first(log, "init ");
  ASSERT_GE(init, 0);
  EXPECT_EQ(count(log, "init "), 1);
  EXPECT_EQ(log[init].rfind("init " + in.folder() + " version=2 size=416", 0), 0u) << log[init];
  EXPECT_GT(count(log, "register "), 0);
  EXPECT_LT(first(log, "register "), init);
  const int plane = first(log, "plane 0 ");
  ASSERT_GE(plane, 0);
  EXPECT_GT(plane, init);
  EXPECT_NE(r.error_log.find("Test manager initialised."), std::string::npos);

  // The events of the start: the aircraft loaded into slot 0, a region, the
  // flight started; then the world steps.
  EXPECT_GE(count(log, "event 3 0 0 0"), 1);
  EXPECT_GE(count(log, "event 6 0 0 0"), 1);
  EXPECT_GE(count(log, "event 4 0 0 0"), 1);
  EXPECT_GE(count(log, "event 0 0 0 0"), 1);
  // The scene's drawing phases, each frame.
  for (int phase : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 17, 18})
    EXPECT_GE(count(log, "phase " + std::to_string(phase)), 1) << phase;
  EXPECT_GE(count(log, "camera"), 1);
  // The manager's last call is its shutdown.
  EXPECT_EQ(log.back(), "shutdown");
}

// The manager reads the elevation and indicated airspeed each frame of a
// take-off roll, as "Data.out" logs them, and tunes NAV 1 by its frequency.
TEST(PluginProgramDisplay, ManagerReadsTheFlightAndTunesTheRadio)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first_run = in.first_start_untouched(20);
  ASSERT_EQ(first_run.exit_status, 0) << first_run.std_err;
  in.edit_preferences(FLIGHT_log_sets);
  put_manager(in);
  const std::string log_path = in.folder() + "manager.log";
  std::string s = "0 clock 20\n0 seed 1\n";
  for (int k = 0; k < 20; ++k) s += SCRIPT_key(30 + 2 * k, PLAT_VK_F1 + 1);  // throttles open
  s += SCRIPT_key(90, 'B');                                                   // brakes off
  s += "400 menu 308\n";
  const FlightRun r = in.run(s, 300, "ZNLM_TEST_LOG='" + log_path + "' ZNLM_TEST_WATCH=1");
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  const std::vector<std::string> log = lines_of(in.read("manager.log"));

  std::vector<std::pair<double, double>> seen;  // elevation (m), airspeed (kt)
  int tuned = -1, nav1_after = -1;
  for (size_t k = 0; k < log.size(); ++k) {
    double ele = 0, ias = 0;
    int nav1 = 0;
    if (std::sscanf(log[k].c_str(), "values %lf %lf", &ele, &ias) == 2) seen.emplace_back(ele, ias);
    if (log[k] == "tuned nav1") tuned = static_cast<int>(k);
    if (tuned >= 0 && nav1_after < 0 && std::sscanf(log[k].c_str(), "nav1 %d", &nav1) == 1) nav1_after = nav1;
  }
  ASSERT_GT(seen.size(), 200u);
  ASSERT_GE(tuned, 0);
  EXPECT_EQ(nav1_after, 11030);

  const DataTable table = DATA_parse(r.data_out);
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(table, &tr));
  const int c_ias = table.col("_Vind,_kias");
  ASSERT_GE(c_ias, 0);
  ASSERT_GT(tr.size(), 30u);
  // Every logged frame's values are among those the manager read, and the
  // roll is long enough for the airspeed to change.
  double top_ias = 0;
  for (size_t i = 0; i < tr.size(); ++i) {
    const double ias = table.rows[i][static_cast<size_t>(c_ias)];
    top_ias = std::max(top_ias, ias);
    // The log keeps three decimals of a knot and a tenth of a foot.
    bool found = false;
    double nearest = 1e9;
    for (const auto& [ele_m, kias] : seen) {
      nearest = std::min(nearest, std::fabs(kias - ias));
      found = found || (std::fabs(kias - ias) < 0.002 && std::fabs(ele_m * 3.2808399 - tr.msl[i]) < 0.06);
    }
    EXPECT_TRUE(found) << "row " << i << ": " << ias << " kt at " << tr.msl[i] << " ft; nearest airspeed off by "
                       << nearest;
    if (!found) break;
  }
  EXPECT_GT(top_ias, 20.0);
}

// A manager that draws the airports itself (it answers 0 before their layer)
// leaves the runway ahead unpainted, and still hears of the layer's end.
TEST(PluginProgramDisplay, ManagerTakingTheAirportLayerLeavesTheRunwayUndrawn)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  put_manager(in);
  // The forward view without the panel, on the runway at the default start,
  // on the fixed clock and seed: two runs differ only in the manager's answer.
  const std::string script =
      "0 clock 20\n0 seed 1\n" + SCRIPT_key(20, 'M') + "60 menu 1805\n70 menu 308\n";
  small_picture shot[2];
  for (int skip = 0; skip < 2; ++skip) {
    std::filesystem::remove(in.folder() + "screenshot_0.bmp");
    std::filesystem::remove(in.folder() + "manager.log");
    std::string env = "ZNLM_TEST_LOG='" + in.folder() + "manager.log'";
    if (skip) env += " ZNLM_TEST_SKIP_PHASE=4";
    const FlightRun r = in.run(script, 120, env);
    ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
    ASSERT_TRUE(PICTURE_from_bmp(in.folder() + "screenshot_0.bmp", 4, &shot[skip])) << "no screenshot";
    const std::vector<std::string> log = lines_of(in.read("manager.log"));
    EXPECT_GT(count(log, "phase 4"), 50);
    EXPECT_EQ(count(log, "phase 5"), count(log, "phase 4")) << "the layer's end comes either way";
  }
  ASSERT_EQ(shot[0].w, shot[1].w);
  ASSERT_EQ(shot[0].h, shot[1].h);
  // Rows count from the bottom. Ahead below the horizon (the middle half of
  // the width, rows 10 to 70): the painted pavement with its marks in the
  // first run, the even ground under it in the second. The sky is the same.
  auto bright = [](const small_picture& p, int x, int y) {
    const uint8_t* c = p.rgb.data() + (static_cast<size_t>(y) * p.w + x) * 3;
    return c[0] + c[1] + c[2];
  };
  auto band = [&](int y0, int y1, double* change, double* spread0, double* spread1) {
    double d = 0, s0 = 0, s1 = 0, m0 = 0, m1 = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = shot[0].w / 4; x < shot[0].w * 3 / 4; ++x, ++n) {
        d += std::abs(bright(shot[0], x, y) - bright(shot[1], x, y));
        m0 += bright(shot[0], x, y);
        m1 += bright(shot[1], x, y);
      }
    m0 /= n;
    m1 /= n;
    for (int y = y0; y < y1; ++y)
      for (int x = shot[0].w / 4; x < shot[0].w * 3 / 4; ++x) {
        s0 += (bright(shot[0], x, y) - m0) * (bright(shot[0], x, y) - m0);
        s1 += (bright(shot[1], x, y) - m1) * (bright(shot[1], x, y) - m1);
      }
    *change = d / n;
    *spread0 = std::sqrt(s0 / n);
    *spread1 = std::sqrt(s1 / n);
  };
  double change = 0, spread_drawn = 0, spread_undrawn = 0;
  band(10, 70, &change, &spread_drawn, &spread_undrawn);
  std::printf("runway band: changed %.1f per pixel; spread %.1f drawn, %.1f undrawn\n", change, spread_drawn,
              spread_undrawn);
  EXPECT_GT(change, 15.0);
  EXPECT_GT(spread_drawn, 2.0 * spread_undrawn);
  double sky_change = 0, a = 0, b = 0;
  band(shot[0].h - 50, shot[0].h - 10, &sky_change, &a, &b);
  std::printf("sky band: changed %.1f per pixel\n", sky_change);
  EXPECT_LT(sky_change, 2.0);
}

TEST(PluginProgramDisplay, ProgramWithoutAManagerRunsAsBefore)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  ASSERT_FALSE(in.has("Resources/plugins/ZNLM.dll")) << "the install ships no manager";
  const FlightRun r = in.run("0 clock 50\n0 seed 1\n30 menu 308\n", 240);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.error_log.find("Plug-in call refused"), std::string::npos);
}

}  // namespace

namespace {

// The manager loads shipped aircraft into traffic slot 1 and the last slot,
// a path the simulator refuses into slot 1 and one into a slot past the
// last, one a frame from its drawing hook (the ordinary use: showing
// traffic); later it writes -1e6 into every writable float reference for
// thirty frames. The simulator flies on for a hundred frames and more, with
// both slots flown as traffic near the user, and ends at Quit.
TEST(PluginProgramDisplay, ManagerLoadsTrafficAndWritesAbsurdValuesTheSimulatorFliesOn)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  put_manager(in);
  const std::string log_path = in.folder() + "manager.log";
  const std::string single = "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";
  ASSERT_TRUE(in.has("Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP.acf"));
  const std::string loads = "1|" + single + ";9|" + single + ";1|/nowhere/Refused.acf;10|" + single;
  const FlightRun r = in.run("0 clock 50\n0 seed 1\n" + SCRIPT_key(10, 'O') + "200 menu 308\n", 300,
                             "ZNLM_TEST_LOG='" + log_path + "' ZNLM_TEST_LOADS='" + loads + "' ZNLM_TEST_FLOOR=-1e6");
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.error_log.find("file: "), std::string::npos) << "a fatal alert:\n" << r.error_log;
  const std::vector<std::string> log = lines_of(in.read("manager.log"));

  // Each load was asked from the hook; the slots in range heard of.
  EXPECT_EQ(count(log, "loaded "), 4);
  EXPECT_GE(count(log, "plane 1 "), 2);
  EXPECT_GE(count(log, "plane 9 "), 1);
  EXPECT_EQ(count(log, "plane 10 "), 0);
  EXPECT_NE(r.error_log.find("Plug-in call refused: ZNLoadPlane with aircraft slot 10 outside its table"),
            std::string::npos)
      << r.error_log;
  EXPECT_NE(r.error_log.find("/nowhere/Refused.acf"), std::string::npos) << "the refused path is named";

  // After the loads both slots stand within the traffic's reach of the user.
  const int after = first(log, "after loads ");
  ASSERT_GE(after, 0) << "no frame after the loads";
  double x0, z0, x1, z1, x9, z9;
  ASSERT_EQ(std::sscanf(log[after].c_str(), "after loads %lf %lf %lf %lf %lf %lf", &x0, &z0, &x1, &z1, &x9, &z9), 6);
  EXPECT_LT(std::hypot(x1 - x0, z1 - z0), 50000.0);
  EXPECT_LT(std::hypot(x9 - x0, z9 - z0), 50000.0);
  // A hundred frames and more flew on after the last load.
  int frames_after = 0;
  for (size_t k = static_cast<size_t>(after); k < log.size(); ++k) frames_after += log[k] == "phase 1";
  EXPECT_GE(frames_after, 100);

  // The absurd writes went to every writable float reference; those out of
  // their fields' ranges were refused and said so.
  ASSERT_GE(first(log, "floor written to "), 0);
  for (const char* ref : {"sim/flightmodel/controls/flaprat", "sim/flightmodel/position/psi",
                          "sim/joystick/joystick_pitch_nullzone", "sim/flightmodel/position/latitude"})
    EXPECT_NE(r.error_log.find(std::string("Plug-in call refused: ") + ref + " with value -1e+06"), std::string::npos)
        << ref << "\n"
        << r.error_log;
}

}  // namespace
