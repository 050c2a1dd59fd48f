// What a new user met that ended or froze the simulator: preferences whose
// clock or planet are damaged, and a crash whose reason went unseen. Each is
// run as a user runs the program, on the script's clock and seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "HL_TYPES.h"
#include "MENUS.h"
#include "flight_install.h"
#include "plat_events.h"

namespace {

constexpr double KSBD_LAT = 34.0954, KSBD_LON = -117.2352;

float g_bad_time = 0.0f;

// The clock and the planet as a damaged file would hold them.
void damage_clock_and_planet()
{
  mnw.zulu_time = g_bad_time;
  mnw.sys_offset_hours = g_bad_time;
  env.planet = 7;
}

// A preference file with a time-zone offset and a zulu time that are not
// numbers, are infinite or are far beyond a day, and a planet past the two
// there are: each is told in "Error.out" and the default stands; the program
// starts, flies a hundred frames and quits as usual.
TEST(DamagedStartDisplay, DamagedClockAndPlanetStartFlyAndQuit)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in.first_start_untouched(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  for (const float bad : {INFINITY, -INFINITY, NAN, 1e12f}) {
    SCOPED_TRACE(bad);
    g_bad_time = bad;
    in.edit_preferences(damage_clock_and_planet);
    const FlightRun r = in.run("0 clock 20\n0 seed 1\n105 menu " + std::to_string(MNU_QUIT) + "\n", 120);
    ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
    for (const char* what : {"the zulu time", "the time-zone offset", "the planet"})
      EXPECT_NE(r.error_log.find(std::string(what) + " "), std::string::npos) << what << "\n" << r.error_log;
  }
}

// Full power and the yoke full forward from a 3 nm approach to runway 06 at
// KSBD: the airliner goes into the ground, and the crash says why, once the
// program's four-second hold is over, in an alert (answered at once, the run
// being unattended) and a line of "Error.out"; the flight starts again and the program goes on
// to its Quit.
TEST(DamagedStartDisplay, FullPowerIntoTheGroundShowsTheCrashsReason)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in.first_start_untouched(40);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  RunwayPlace rwy;
  ASSERT_TRUE(FLIGHT_runway(in, "KSBD", "06", 0.0f, 0.0f, &rwy));
  const int lcl = FLIGHT_local_airport(in, "KSBD", "KSBD");
  ASSERT_GE(lcl, 0);
  const int approach = vfr1 + 300 * lcl + 2 * rwy.index;
  std::string s = "0 clock 40\n0 seed 1\n20 menu " + std::to_string(approach) + "\n";
  // Three seconds later: the throttle to the stop (F2) and the yoke pushed
  // to the stop (keypad 8), a twentieth of the travel a press each.
  for (int k = 0; k < 20; ++k) s += SCRIPT_key(95 + 4 * k, PLAT_VK_F1 + 1) + SCRIPT_key(97 + 4 * k, PLAT_VK_NUMPAD0 + 8);
  s += "1500 menu " + std::to_string(MNU_QUIT) + "\n";
  const FlightRun r = in.run(s, 300, FLIGHT_UNDRAWN);  // only the logs are read
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  const size_t crash = r.error_log.find("Crash at ");
  ASSERT_NE(crash, std::string::npos) << r.error_log;
  const std::string line = r.error_log.substr(crash, r.error_log.find('\n', crash) - crash);
  std::printf("%s\n", line.c_str());
  EXPECT_GT(line.size(), 30u) << "a reason follows the time";
}

}  // namespace
