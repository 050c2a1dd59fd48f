// A new user's first start: the language chooser, then the default airliner
// on runway 06 at KSBD seen from the cockpit; and the aircraft and airport of
// the last flight kept from one start to the next.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "HL_TYPES.h"
#include "flight_install.h"
#include "plat_events.h"

namespace {

TEST(FirstFlightDisplay, FirstStartShowsSkyTerrainRunwayAndObjects)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  in.forget_preferences();
  // The chooser is answered at once with its first entry (English): the run
  // is unattended. The forward view
  // without the panel, whose picture is not drawn yet, shows the runway.
  // The clock steps 20 ms a frame, and the random numbers start from a fixed
  // seed rather than from the machine's uptime, so the weather, the wind and
  // the cloud field drawn at the start are those of the kept picture. The time
  // of day is the first start's own (08:00 local); the system clock is not
  // followed unless the user asks for it.
  const std::string script =
      "0 clock 20\n0 seed 1\n" + SCRIPT_key(60, 'M') + "300 menu 1805\n320 menu 308\n";
  const FlightRun r = in.run(script, 120);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_NE(r.error_log.find("english:Zephon.txt lowest free text index"), std::string::npos) << r.error_log;
  // The language is kept for the next start.
  std::istringstream prf(in.read("Resources/Preferences/Orvane 7 Resolution.prf"));
  std::string mark, version, word;
  int x = 0, y = 0, bits = 0, set = 0, lang = -1;
  prf >> mark >> version >> word >> x >> y >> bits >> set >> lang;
  EXPECT_EQ(lang, 0);

  small_picture got;
  ASSERT_TRUE(PICTURE_from_bmp(in.folder() + "screenshot_0.bmp", 4, &got)) << "no screenshot";
  ASSERT_EQ(got.w, 256);
  PICTURE_write_png("first_start.png", got);
  auto at = [&](int x0, int y0) { return got.rgb.data() + (static_cast<size_t>(y0) * got.w + x0) * 3; };
  // Sky above: blue. Terrain either side of the runway: neither blue nor grey-black.
  const uint8_t* sky = at(128, 180);
  EXPECT_GT(sky[2], sky[0] + 40) << "sky";
  // The runway straight ahead below the horizon: grey pavement, lighter
  // than the ground beside it, with its painted marks making it uneven.
  const uint8_t* pave = at(128, 40);
  const uint8_t* side = at(10, 40);
  EXPECT_NEAR(pave[0], pave[2], 25) << "pavement is grey";
  EXPECT_GT(pave[0] + pave[1] + pave[2], side[0] + side[1] + side[2]) << "pavement against the ground";

  const std::string golden = std::string(ZN_TEST_SOURCE_DIR) + "/golden/first_start.png";
  if (std::getenv("ZN_UPDATE_GOLDEN")) {
    ASSERT_TRUE(PICTURE_write_png(golden, got));
    return;
  }
  small_picture want;
  ASSERT_TRUE(PICTURE_read_png(golden, &want)) << golden;
  // The script's clock and seed make the start the same in every run: the
  // same simulated seconds, weather, wind and clouds, so the picture comes out
  // the same to the pixel here; the room left is for another build of the
  // software renderer. A missing runway, sky or cloud layer moves a quarter of
  // the picture by a hundred or more.
  const double diff = PICTURE_difference(got, want);
  std::printf("first start against the kept picture: %.1f per pixel\n", diff);
  EXPECT_LT(diff, 3.0) << "differs from " << golden << "; see first_start.png";
}

// The user's last flight, as the preferences keep it.
struct last_flight {
  std::string aircraft, airport;
};
last_flight g_seen;
void note_flight()
{
  g_seen.aircraft = veh[0].path;
  g_seen.airport = msc.apt_id_str;
}
void choose_light_single_at_ontario()
{
  const std::string path = app_path + "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "Cessna 172SP.acf");
  std::snprintf(msc.apt_id_str, sizeof msc.apt_id_str, "%s", "KONT");
  msc.lcl_rwy_ram = 0;
  msc.backwards = 0;
  FLIGHT_log_sets();
}

TEST(FirstFlightDisplay, QuitAndStartAgainKeepsTheAircraftAndAirport)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  in.forget_preferences();
  FlightRun r = in.run("30 menu 308\n", 120);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  ASSERT_TRUE(in.has("Resources/Preferences/Orvane 7 Zephon.prf")) << "no preferences after quitting";
  in.edit_preferences(note_flight);
  EXPECT_NE(g_seen.aircraft.find("B747-400 United:United-Air.acf"), std::string::npos) << g_seen.aircraft;
  EXPECT_EQ(g_seen.airport, "KSBD");

  // The user flies the light single from Ontario, quits, and starts again
  // with nothing changed: the second start is where the first one ended.
  in.edit_preferences(choose_light_single_at_ontario);
  for (int run = 0; run < 2; ++run) {
    r = in.run("60 menu 308\n", 60);
    ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log.substr(r.error_log.size() > 3000 ? r.error_log.size() - 3000 : 0);
    g_seen = {};
    in.edit_preferences(note_flight);
    EXPECT_NE(g_seen.aircraft.find("Cessna 172SP.acf"), std::string::npos) << run << ": " << g_seen.aircraft;
    EXPECT_EQ(g_seen.airport, "KONT") << run;
    // The flight itself stood at Ontario (34.06 N, 117.60 W).
    FlightTrack tr;
    ASSERT_TRUE(FLIGHT_track(DATA_parse(r.data_out), &tr)) << r.data_out.substr(0, 400);
    ASSERT_GT(tr.size(), 0u);
    EXPECT_NEAR(tr.lat[0], 34.06, 0.05) << run;
    EXPECT_NEAR(tr.lon[0], -117.60, 0.05) << run;
  }
}

}  // namespace
