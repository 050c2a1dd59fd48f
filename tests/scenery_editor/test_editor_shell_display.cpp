// The scenery editor as a new user tries it: the installed program under the
// test display, zooming and panning with the keys, then changing tile with
// the tile fields' arrows, and quitting without a question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "../frame/program_install.h"
#include "screen_shots.h"

namespace {

float float_at(const std::string& b, size_t off)
{
  float v = 0;
  if (b.size() >= off + 4) std::memcpy(&v, b.data() + off, 4);
  return v;
}

TEST(TerrawrightShellDisplay, KeysThenTheTileFieldsMoveToAnotherTileAndQuitAsksNothing)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  // Zoom in and pan with the keys, then one step up on the units of the
  // latitude (33 to 34) and of the longitude (-119 to -118) fields, whose
  // units columns stand at 84 to 94, right of their whole labels.
  const std::string script =
      "100 keydown 0xBB\n101 keyup 0xBB\n"  // '='
      "102 keydown 0xBB\n103 keyup 0xBB\n"
      "104 keydown 0x26\n105 keyup 0x26\n"  // up arrow
      "106 keydown 0x25\n107 keyup 0x25\n"  // left arrow
      "120 move 89 78\n122 ldown\n123 lup\n"
      "130 move 89 128\n132 ldown\n133 lup\n"
      "150 menu 307\n";
  const RunResult r = in.run(script);
  EXPECT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  // Quitting stored the tile the fields moved to: after the header and the
  // settings record, the planet, the south edge and the west edge.
  const std::string prefs = in.read("Resources/Preferences/Orvane 7 Terrawright.prf");
  ASSERT_EQ(prefs.size(), 125u);
  EXPECT_EQ(float_at(prefs, 117), 34.0f);
  EXPECT_EQ(float_at(prefs, 121), -118.0f);
}

// The editor's first screen, on the tile south of Los Angeles, read back
// from its screenshot: the tile fields' labels stand whole inside the window
// (the longitude's ran past its left edge and read "ngitude"), the cursor
// read-out's point shows between its digits, and the roads and the towns'
// streets stop at the shore instead of crossing the sea in white lines.
TEST(TerrawrightShellDisplay, FieldLabelsReadWholeAndNoRoadCrossesTheSea)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  const RunResult r = in.run("20 move 500 5\n30 shot\n60 menu 307\n");
  EXPECT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &shot)) << r.error_log;
  fs::create_directories("shots");
  SHOT_write_png("shots/terrawright_first_screen.png", shot);
  if (SHOT_text_reader_installed()) {
    // The labels' rows, from the window's left edge to their fields.
    const std::string lat = SHOT_read_line(shot, 0, 674, 72, 16, "terrawright_latitude_label");
    const std::string lon = SHOT_read_line(shot, 0, 624, 62, 16, "terrawright_longitude_label");
    EXPECT_NE(lat.find("latitude"), std::string::npos) << "reads \"" << lat << "\"";
    EXPECT_NE(lon.find("longitude"), std::string::npos) << "reads \"" << lon << "\"";
  }
  // The cursor's latitude in degrees, eight places with five decimals, at
  // the map's left edge (256) + 135 on row 100: its point stands in the
  // free column after the third digit, 256 + 135 + 3 x 6 - 1, solid two
  // rows up from the baseline. A faint pixel there read as one run of
  // digits ("03409172").
  for (int y = 100; y <= 101; ++y)
    EXPECT_GT(std::max({shot.px(408, y)[0], shot.px(408, y)[1], shot.px(408, y)[2]}), 190) << "408," << y;
  // Open sea off Santa Monica and off Long Beach, where the streets of the
  // coast's towns ran on: no pixel is the roads' white there.
  struct area {
    int x, y, w, h;
  };
  for (const area a : {area{462, 678, 48, 20}, area{715, 408, 80, 50}}) {
    int white = 0;
    for (int y = a.y; y < a.y + a.h; ++y)
      for (int x = a.x; x < a.x + a.w; ++x) {
        const uint8_t* p = shot.px(x, y);
        white += std::min({p[0], p[1], p[2]}) > 200;
      }
    EXPECT_EQ(white, 0) << "at " << a.x << "," << a.y;
  }
}

}  // namespace
