// The scenery editor as a user starts it: the installed program, run under
// the test display with an event script, opening on a custom scenery tile
// that was cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../frame/program_install.h"
#include "IO_ENV_tile.h"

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

  // The Quit key after the message: the program ends as the user ends it.
  const RunResult r = in.run("300 keydown 17\n301 keydown 81\n302 keyup 81\n303 keyup 17\n");
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  const std::string named = in.folder() + "Custom Scenery/My Field/Earth nav data/" + rel;
  EXPECT_NE(r.error_log.find("Scenery tile cut short, not read: " + named), std::string::npos) << r.error_log;
  EXPECT_NE(r.error_log.find("This scenery file ends early and could not be read:"), std::string::npos)
      << r.error_log;
  // The file it could not read is left as it was.
  EXPECT_EQ(in.read("Custom Scenery/My Field/Earth nav data/" + rel), cut);
}

}  // namespace
