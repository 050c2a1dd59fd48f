// The start-up screen's progress and the shutdown's preference files, without
// a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_startup.h"
#include "frame_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(StartupScreen, TheBarGrowsOnePercentAFrame)
{
  struct step {
    int counter;
    float end;
  } steps[] = {{0, 28.16f}, {1, 28.16f}, {2, 28.16f}, {3, 38.24f}, {50, 512.0f}, {100, 1016.0f}, {400, 1016.0f}};
  for (const step& s : steps) EXPECT_NEAR(MACIBM_progress_end(s.counter), s.end, 1e-3f) << s.counter;
}

TEST(StartupScreen, NothingIsCountedOnceTheSceneWasDrawn)
{
  plot_init_lights = 0;
  const int before = MACIBM_showinit_count();
  MACIBM_showinit("Will load your plane.");
  EXPECT_EQ(MACIBM_showinit_count(), before);
}

class Shutdown : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_start_records(dir_);
    fs::create_directories(dir_.path() / "Resources/Preferences");
    mnw.lang = 4;
  }
  bool has(const char* name) const { return fs::exists(dir_.path() / "Resources/Preferences" / name); }

  TempDir dir_;
};

TEST_F(Shutdown, ANormalExitWritesBothPreferenceFilesAFatalOneNeither)
{
  MACIBM_finishup(0);
  EXPECT_FALSE(has("Orvane 7 Resolution.prf"));
  EXPECT_FALSE(has("Orvane 7 Zephon.prf"));
  MACIBM_finishup(1);
  EXPECT_TRUE(has("Orvane 7 Zephon.prf"));
  // The language chosen is kept for the next start: the fifth value.
  std::istringstream prf(dir_.read("Resources/Preferences/Orvane 7 Resolution.prf"));
  std::string mark, version, word;
  int x = 0, y = 0, bits = 0, set = 0, lang = -1;
  prf >> mark >> version >> word >> x >> y >> bits >> set >> lang;
  EXPECT_EQ(x, 1024);
  EXPECT_EQ(lang, 4);
}

// The resolution file is written first; when it cannot be written its
// message is the one alert of the save, and the main preference file in the
// same folder is not tried after it (it would fail the same way, with a
// second alert).
bool g_main_prefs_existed = true;
std::string g_main_prefs;
void note_main_prefs(const ALERT_record&) { g_main_prefs_existed = fs::exists(g_main_prefs); }

TEST_F(Shutdown, TheResolutionFileIsWrittenFirst)
{
  fs::create_directories(dir_.path() / "Resources/Preferences/Orvane 7 Resolution.prf");  // a folder: cannot be written
  g_main_prefs = (dir_.path() / "Resources/Preferences/Orvane 7 Zephon.prf").string();
  ALERT_set_sink(note_main_prefs);
  MACIBM_finishup(1);
  ALERT_set_sink(nullptr);
  EXPECT_FALSE(g_main_prefs_existed);
  EXPECT_FALSE(fs::exists(g_main_prefs));
}

}  // namespace
