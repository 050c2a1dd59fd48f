// What the window shows never changes the flight: the airliner's take-off at
// KSBD by the key table's keys, 60 simulated seconds on the script's clock and
// seed, flown by the program four times from the same first start: in the
// forward view; in the chase view switching to the circling view half-way;
// with the scene drawn three times a frame (the preferences' renders a
// frame); and with the scene never drawn. "Data.out" (speeds, load factors,
// gear and brakes, angular rates, attitude, flight path, position) is the same
// byte for byte in all four.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "flight_install.h"
#include "plat_events.h"

namespace {

constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttles 5% further open
constexpr int kBrakes = 'B';
constexpr int kPull = PLAT_VK_NUMPAD0 + 2;  // yoke 5% of its travel back
constexpr int kPush = PLAT_VK_NUMPAD0 + 8;
constexpr int kFlapsDown = PLAT_VK_OEM_6;
constexpr int kGear = 'G';
constexpr int kChaseView = 1518, kCirclingView = 1519;
// Frames of 80 ms, the longest the flight model takes (the test flies four
// copies at once, one of them drawing every frame three times): the brakes
// come off at frame 50, the flight ends 68 s on. The frame period eases up
// from 20 ms to the script's clock over the first frames, so the log covers
// some 64 simulated seconds.
constexpr int kClockMs = 80;
constexpr int kBrakesFrame = 50, kQuitFrame = kBrakesFrame + 850;
constexpr int kHalfWay = kBrakesFrame + 425;

int g_renders = 0;

void log_sets()
{
  FLIGHT_log_sets();
  mnw.Bdisk[15] = 1;  // angular rates
  ren.elum_renders = g_renders;
  // The frame-rate protection aims at 8 frames a second: at the script's
  // 12.5 it neither thins the visibility nor stops the flight with its
  // slow-frame warning.
  mnw.prd_max = 0.125f;
}

// The airliner's take-off of the take-off test at this clock: flaps 10,
// full throttle, the brakes off, the yoke pulled 32 s later (160 KIAS),
// eased, the gear up.
std::string takeoff_script(bool outside)
{
  std::string s = "0 clock " + std::to_string(kClockMs) + "\n0 seed 1\n";
  if (outside) s += "4 menu " + std::to_string(kChaseView) + "\n";
  for (int k = 0; k < 3; ++k) s += SCRIPT_key(5 + 2 * k, kFlapsDown);
  for (int k = 0; k < 20; ++k) s += SCRIPT_key(8 + 2 * k, kThrottleUp);
  s += SCRIPT_key(kBrakesFrame, kBrakes);
  for (int k = 0; k < 8; ++k) s += SCRIPT_key(kBrakesFrame + 401 + 2 * k, kPull);
  for (int k = 0; k < 13; ++k) s += SCRIPT_key(kBrakesFrame + 435 + 2 * k, kPush);
  s += SCRIPT_key(kBrakesFrame + 515, kGear);
  if (outside) s += std::to_string(kHalfWay) + " menu " + std::to_string(kCirclingView) + "\n";
  s += std::to_string(kQuitFrame) + " menu 308\n";
  return s;
}

struct view_run {
  const char* what;
  bool outside;
  int renders;       // the preferences' renders a frame (0: once)
  const char* env;   // more of the program's environment
};

TEST(ViewsDisplay, DataOutIsTheSameInEveryViewWithAndWithoutDrawing)
{
  const view_run runs[] = {
      {"forward view", false, 0, ""},
      {"chase view, then circling", true, 0, ""},
      {"three renders a frame", false, 3, ""},
      {"the scene never drawn", false, 0, "ZN_NO_SCENE=1 "},
  };
  constexpr int N = sizeof runs / sizeof runs[0];
  FlightInstall in[N];
  for (int k = 0; k < N; ++k) {
    if (!in[k].make()) GTEST_SKIP() << "no simulator in the build";
    const FlightRun first = in[k].first_start(kClockMs);
    ASSERT_EQ(first.exit_status, 0) << first.std_err;
    g_renders = runs[k].renders;
    in[k].edit_preferences(log_sets);
  }
  // The four flights at once: each in its own folder and window.
  std::vector<std::future<FlightRun>> flights;
  for (int k = 0; k < N; ++k)
    flights.push_back(std::async(std::launch::async, [&, k] {
      return in[k].run(takeoff_script(runs[k].outside), 800, runs[k].env);
    }));
  std::vector<FlightRun> r;
  for (auto& f : flights) r.push_back(f.get());
  for (int k = 0; k < N; ++k) ASSERT_EQ(r[k].exit_status, 0) << runs[k].what << ": " << r[k].std_err;

  const DataTable table = DATA_parse(r[0].data_out);
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(table, &tr)) << r[0].data_out.substr(0, 600);
  ASSERT_GT(table.col("____Q,deg/s"), -1) << "no angular rates logged";
  // The flight did fly: it left the runway and climbed.
  double top = 0;
  for (double agl : tr.agl) top = std::max(top, agl);
  EXPECT_GT(top, 200.0) << "feet above the ground at the highest";
  EXPECT_GT(tr.t.back() - tr.t.front(), 60.0);
  for (int k = 1; k < N; ++k) {
    ASSERT_EQ(r[k].data_out.size(), r[0].data_out.size()) << runs[k].what;
    size_t i = 0;
    while (i < r[0].data_out.size() && r[0].data_out[i] == r[k].data_out[i]) ++i;
    if (i == r[0].data_out.size()) continue;
    const size_t line = r[0].data_out.rfind('\n', i);
    const size_t from = line == std::string::npos ? 0 : line + 1;
    ADD_FAILURE() << runs[k].what << " differs from the forward view at byte " << i << ":\n"
                  << r[0].data_out.substr(from, 300) << "\n"
                  << r[k].data_out.substr(from, 300);
  }
}

}  // namespace
