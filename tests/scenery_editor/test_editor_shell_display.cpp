// The scenery editor as a new user tries it: the installed program under the
// test display, zooming and panning with the keys, then changing tile with
// the tile fields' arrows, and quitting without a question.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../frame/program_install.h"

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
  // latitude (33 to 34) and of the longitude (-119 to -118) fields.
  const std::string script =
      "100 keydown 0xBB\n101 keyup 0xBB\n"  // '='
      "102 keydown 0xBB\n103 keyup 0xBB\n"
      "104 keydown 0x26\n105 keyup 0x26\n"  // up arrow
      "106 keydown 0x25\n107 keyup 0x25\n"  // left arrow
      "120 move 75 78\n122 ldown\n123 lup\n"
      "130 move 75 128\n132 ldown\n133 lup\n"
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

}  // namespace
