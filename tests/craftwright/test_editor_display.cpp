// The editor as a user starts it: a first start with no preference file, then
// a second start that finds the palette where the first left it.
#include <gtest/gtest.h>

#include <cstring>

#include "editor_fixture.h"
#include "program_install.h"

namespace {

const char* const kPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";
const char* const kQuit = "20 menu 305\n";
constexpr size_t AT_INTERFACE_X = 1061, AT_INTERFACE_Y = 1065, AT_NAME = 16905;

TEST(EditorStartDisplay, FirstAndSecondStartKeepThePalette)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  RunResult r = in.run(kQuit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  std::string f = in.read(kPrefs);
  ASSERT_EQ(f.size(), 17941u);
  EXPECT_EQ(prf_flt(f, AT_INTERFACE_X), 512.0f);
  EXPECT_EQ(prf_flt(f, AT_INTERFACE_Y), 384.0f);
  EXPECT_EQ(std::string(f.data() + AT_NAME), "Untitled.acf");

  prf_put_flt(&f, AT_INTERFACE_X, 100.0f);
  prf_put_flt(&f, AT_INTERFACE_Y, 200.0f);
  in.write(kPrefs, f);
  r = in.run(kQuit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  const std::string again = in.read(kPrefs);
  ASSERT_EQ(again.size(), 17941u);
  EXPECT_EQ(prf_flt(again, AT_INTERFACE_X), 100.0f);
  EXPECT_EQ(prf_flt(again, AT_INTERFACE_Y), 200.0f);
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;
}

// The artwork check at start-up: the generated install passes it; a copy
// that lacks one instrument's image stops with the alert naming that image
// and writes no preference file.
TEST(EditorStartDisplay, AMissingInstrumentImageStopsTheStartNamingIt)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  RunResult r = in.run(kQuit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_EQ(r.error_log.find("I could not find an instrument!"), std::string::npos) << r.error_log;
  const fs::path folder = in.folder();
  fs::remove(folder / kPrefs);
  ASSERT_TRUE(fs::remove(folder / "Resources/bitmaps/cockpit/weapons/console.png"));
  // Return dismisses the fatal alert whenever it comes up.
  std::string script;
  for (int f = 2; f < 200; f += 4) script += std::to_string(f) + " keydown 13\n" + std::to_string(f + 1) + " keyup 13\n";
  r = in.run(script);
  EXPECT_NE(r.exit_status, 0);
  EXPECT_NE(r.exit_status, 124) << "still running when the time ran out";
  EXPECT_NE(r.error_log.find("I could not find an instrument!"), std::string::npos) << r.error_log;
  EXPECT_NE(r.error_log.find("I need this instrument:"), std::string::npos) << r.error_log;
  EXPECT_NE(r.error_log.find("cockpit:weapons:console.png"), std::string::npos) << r.error_log;
  EXPECT_FALSE(in.has(kPrefs));
}

}  // namespace
