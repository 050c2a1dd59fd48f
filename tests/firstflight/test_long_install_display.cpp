// The simulator installed in a folder 470 characters deep, as a user may
// unpack it under a long chain of folders: its own paths (the default
// aircraft's, the preferences', the logs') would not fit the 500-character
// path records if each began with the whole folder. It starts, writes its
// preferences and logs there, loads the default aircraft and takes off with
// the throttle opened and the brakes let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HL_TYPES.h"
#include "flight_install.h"
#include "plat_events.h"

namespace {

constexpr size_t kDepth = 470;
constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttle 5% further open
constexpr int kParkingBrake = 'B';
constexpr double kKsbdLat = 34.09, kKsbdLon = -117.24;

TEST(LongInstallDisplay, AFolder470CharactersDeepStartsAndFlies)
{
  FlightInstall in;
  if (!in.make(kDepth)) GTEST_SKIP() << "no simulator in the build";
  ASSERT_GE(in.folder().size(), kDepth);
  const FlightRun first = in.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err << first.error_log.substr(0, 2000);
  EXPECT_TRUE(in.has("Resources/Preferences/Orvane 7 Zephon.prf")) << "no preferences written";
  in.edit_preferences(FLIGHT_log_sets);

  std::string s = "0 clock 20\n0 seed 1\n";
  for (int k = 0; k < 20; ++k) s += SCRIPT_key(30 + 2 * k, kThrottleUp);
  s += SCRIPT_key(90, kParkingBrake);
  s += "700 menu 308\n";
  const FlightRun r = in.run(s, 300, FLIGHT_UNDRAWN);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log.substr(0, 2000);
  EXPECT_EQ(r.std_err.find("answered unattended"), std::string::npos) << r.std_err;
  for (const std::string& said : {r.error_log, r.std_err}) {
    EXPECT_EQ(said.find("String too long"), std::string::npos) << said.substr(0, 2000);
    EXPECT_EQ(said.find("its record holds"), std::string::npos) << said.substr(0, 2000);
  }
  // The default aircraft, from the install's own aircraft folder.
  const std::string report = in.read("Zephon.out");
  const size_t sim = report.find("Simulating ");
  ASSERT_NE(sim, std::string::npos) << report.substr(0, 600);
  EXPECT_NE(report.substr(sim, report.find('\n', sim) - sim).find("Aircraft:"), std::string::npos)
      << report.substr(sim, 200);

  const DataTable table = DATA_parse(r.data_out);
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(table, &tr)) << r.data_out.substr(0, 600);
  ASSERT_GT(tr.size(), 50u);
  EXPECT_NEAR(tr.lat.front(), kKsbdLat, 0.02);
  EXPECT_NEAR(tr.lon.front(), kKsbdLon, 0.02);
  EXPECT_LT(tr.gs.front(), 2.0) << "standing at the start";
  EXPECT_GT(*std::max_element(tr.gs.begin(), tr.gs.end()), 20.0) << "the aircraft never gathered speed";
}

}  // namespace
