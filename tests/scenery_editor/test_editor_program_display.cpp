// The scenery editor as a user starts it: the installed program, run under
// the test display with an event script, opening on a custom scenery tile
// that was cut short.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../frame/program_install.h"
#include "IO_ENV_tile.h"
#include "screen_shots.h"

namespace {

TEST(TerrawrightDisplay, ATileCutShortIsToldAndTheEditorGoesOn)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  const std::string rel = "+30-120/+33-119.env";
  const std::string whole = in.read("Resources/Earth nav data/" + rel);
  ASSERT_GT(whole.size(), 1000u) << "the default tile is missing";
  const std::string cut = whole.substr(0, whole.size() / 2);
  in.write("Custom Scenery/My Field/Earth nav data/" + rel, cut);

  // The message stays up until it is answered: its picture is taken, Return
  // answers it, and the Quit key ends the program as the user ends it.
  const std::string prefs = "Resources/Preferences/Orvane 7 Terrawright.prf";
  fs::remove(in.folder() + prefs);
  const RunResult r = in.run(
      "20 move 500 5\n30 shot\n40 keydown 0x0D\n41 keyup 0x0D\n"
      "300 menu 307\n",
      "ZN_SCRIPT_ANSWERS_ALERTS=1");
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  const std::string named = in.folder() + "Custom Scenery/My Field/Earth nav data/" + rel;
  EXPECT_NE(r.error_log.find("Scenery tile cut short, not read: " + named), std::string::npos) << r.error_log;
  // The file it could not read is left as it was.
  EXPECT_EQ(in.read("Custom Scenery/My Field/Earth nav data/" + rel), cut);
  // The message was on the screen ("This scenery file ends early and could
  // not be read:", the path, "The tile is shown empty. Saving it replaces
  // that file."): its window in the middle stands out lighter than the
  // screen's corner.
  shot_image message;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &message)) << r.error_log;
  fs::create_directories("shots");
  SHOT_write_png("shots/terrawright_tile_cut_short.png", message);
  EXPECT_GT(SHOT_mean(message, 330, 300, 360, 150), SHOT_mean(message, 20, 20, 200, 150) + 10.0f);
  // Quitting wrote the editor's own preferences: 125 bytes, reopening this
  // tile.
  const std::string written = in.read(prefs);
  ASSERT_EQ(written.size(), 125u);
  float lat_sou = 0, lon_wes = 0;
  std::memcpy(&lat_sou, written.data() + 117, 4);
  std::memcpy(&lon_wes, written.data() + 121, 4);
  EXPECT_EQ(lat_sou, 33.0f);
  EXPECT_EQ(lon_wes, -119.0f);
}

}  // namespace
