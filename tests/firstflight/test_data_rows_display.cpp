// "Data.out" of the running simulator keeps its ten rows a second whatever
// the frame rate: a minute at 20 frames a second, then, the script's clock
// changed in the same run, a minute at 60. The rows' own times are the
// flight's clock, which runs with the frame clock once the flight period has
// settled on the frame period (the frame-rate column says when).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "flight_install.h"

namespace {

void log_rate_and_times()
{
  for (int& b : mnw.Bdisk) b = 0;
  mnw.Bdisk[0] = 1;  // frame rate
  mnw.Bdisk[1] = 1;  // times
}

// Frames of each rate: a minute and the seconds the flight period takes to
// settle on the frame period after a change.
constexpr int kSlowFrames = 75 * 20, kFastFrames = 75 * 60;

// The times of the longest run of rows written while the flight period
// stood at fps.
std::vector<double> times_at(const DataTable& t, double fps)
{
  const int c_fps = t.col("f_act"), c_t = t.col("_totl");
  std::vector<double> best, run;
  for (const std::vector<double>& r : t.rows) {
    if (std::fabs(r[c_fps] - fps) <= 0.005 * fps) {
      run.push_back(r[c_t]);
      continue;
    }
    if (run.size() > best.size()) best = run;
    run.clear();
  }
  return run.size() > best.size() ? run : best;
}

TEST(DataRowsDisplay, TenRowsASecondAtTwentyAndAtSixtyFramesASecond)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  ASSERT_EQ(in.first_start_untouched(50).exit_status, 0);
  in.edit_preferences(log_rate_and_times);
  const std::string script = "0 clock 50\n0 seed 1\n" + std::to_string(kSlowFrames) + " clock 16.6667\n" +
                             std::to_string(kSlowFrames + kFastFrames) + " menu 308\n";
  const FlightRun r = in.run(script, 600, FLIGHT_UNDRAWN);  // only the log is read
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  std::printf("%d frames in %.0f s\n", kSlowFrames + kFastFrames, r.seconds);
  const DataTable t = DATA_parse(r.data_out);
  ASSERT_GE(t.col("f_act"), 0) << r.data_out.substr(0, 400);
  ASSERT_GE(t.col("_totl"), 0) << r.data_out.substr(0, 400);
  for (const double fps : {20.0, 60.0}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(fps)) + " frames a second");
    const std::vector<double> times = times_at(t, fps);
    ASSERT_GE(times.size(), 2u);
    const double span = times.back() - times.front();
    ASSERT_GT(span, 60.0) << "less than a minute at that rate";
    // One row every 0.1 s, one frame early or late at most ...
    for (size_t i = 1; i < times.size(); ++i)
      ASSERT_NEAR(times[i] - times[i - 1], 0.1, 1.0 / fps + 1e-3) << "row " << i << " at " << times[i];
    // ... and ten a second over the whole stretch, not one every frame that
    // follows 0.1 s (20 frames a second: every third; 60: every seventh).
    EXPECT_NEAR(static_cast<double>(times.size() - 1), span / 0.1, 1.0);
  }
}

}  // namespace
