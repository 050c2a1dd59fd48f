// The engines window in the running editor, as a user meets it: opened from
// the menu over an aircraft from the install folder, a digit of the maximum
// power clicked, an engine type picked on the thrust points' tab, the
// aircraft saved, and the values in the file; the next start reopens the
// aircraft and the window shows them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "editor_fixture.h"
#include "program_install.h"
#include "screen_shots.h"

namespace {

constexpr size_t AT_ENGINES_TAB = 16857, AT_NAME = 16905, AT_PATH = 17405;
constexpr size_t FILE_HEAD = 5;
const char* const kPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";
const char* const kTwin = "Aircraft/General Aviation/Legacy Twin/Legacy Twin.acf";

float power_in(const std::string& acf)
{
  float v = 0;
  std::memcpy(&v, acf.data() + FILE_HEAD + offsetof(veh_struct, power_max), 4);
  return v;
}

int int_in(const std::string& acf, size_t at)
{
  int v = 0;
  std::memcpy(&v, acf.data() + FILE_HEAD + at, 4);
  return v;
}

TEST(EditorScreensProgram, PowerClickedOnTheEnginesWindowIsSaved)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const char* quit = "60 menu 305\n";
  RunResult r = in.run(quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  // The next start opens the twin on the engines window's first tab.
  std::string prefs = in.read(kPrefs);
  ASSERT_EQ(prefs.size(), 17941u);
  const std::string name = "Legacy Twin.acf", path = in.folder() + kTwin;
  std::memset(prefs.data() + AT_NAME, 0, 1000);
  std::memcpy(prefs.data() + AT_NAME, name.data(), name.size());
  std::memcpy(prefs.data() + AT_PATH, path.data(), path.size());
  prf_put_int(&prefs, AT_ENGINES_TAB, 0);
  in.write(kPrefs, prefs);
  const float before = power_in(in.read(kTwin));
  // The upper half of the power field's first column adds 10000 hp.
  const std::string before_file = in.read(kTwin);
  const int type = int_in(before_file, offsetof(veh_struct, engn_type));
  // Then the thrust points' tab, the first engine's type list, and the item
  // below the one chosen.
  // Shots: the first tab and the thrust points' tab before the edits, the
  // pointer off every field so that no help tip covers them.
  r = in.run(std::string("5 menu 604\n7 move 500 5\n8 shot\n10 move 405 97\n11 ldown\n12 lup\n"
                         "15 move 150 38\n16 ldown\n17 lup\n18 move 500 5\n20 shot\n"
                         "22 move 142 100\n23 ldown\n24 lup\n"
                         "28 move 142 109\n29 ldown\n30 lup\n"
                         "40 menu 302\n") +
             quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  const std::string after = in.read(kTwin);
  EXPECT_FLOAT_EQ(power_in(after), before + 10000.0f);
  EXPECT_EQ(int_in(after, offsetof(veh_struct, engn_type)), type + 1);
  float sfc = 0;
  std::memcpy(&sfc, after.data() + FILE_HEAD + offsetof(veh_struct, SFC), 4);
  EXPECT_FLOAT_EQ(sfc, type + 1 == 1 ? 0.4f : type + 1 == 2 ? 0.702f : -1.0f) << type;
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;
  shot_image first[2];
  for (int n = 0; n < 2; ++n)
    ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_" + std::to_string(n) + ".bmp", &first[n])) << n;

  // The next start reads the twin back; the window reopens on the tab last
  // chosen, the thrust points, then shows the first tab. The tab click marks
  // the aircraft changed, so it is saved again before the quit asks.
  for (int n = 0; n < 2; ++n) std::filesystem::remove(in.folder() + "screenshot_" + std::to_string(n) + ".bmp");
  r = in.run(std::string("5 menu 604\n7 move 500 5\n8 shot\n10 move 62 38\n11 ldown\n12 lup\n13 move 500 5\n15 shot\n40 menu 302\n") + quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  shot_image again[2];
  for (int n = 0; n < 2; ++n)
    ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_" + std::to_string(n) + ".bmp", &again[n])) << n;
  // Pixels of a field's box (window point x, y, rows from the bottom) that
  // differ between two pictures.
  const auto changed = [](const shot_image& a, const shot_image& b, int x, int y, int dx) {
    int n = 0;
    for (int j = y - 8; j <= y + 8; ++j)
      for (int i = x; i < x + dx; ++i)
        for (int ch = 0; ch < 3; ++ch) n += std::abs(a.px(i, j)[ch] - b.px(i, j)[ch]) > 30;
    return n;
  };
  // Tab 1 (again[0] against first[1]): the first engine's type list changed,
  // the second's did not. Tab 0: the power's first digit changed, the
  // critical altitude beside it did not.
  EXPECT_GT(changed(first[1], again[0], 132, 668, 90), 0) << "engine type not shown after reopening";
  EXPECT_EQ(changed(first[1], again[0], 132 + 112, 668, 90), 0);
  EXPECT_GT(changed(first[0], again[1], 398, 665, 14), 0) << "power not shown after reopening";
  EXPECT_EQ(changed(first[0], again[1], 620, 665, 60), 0);
  const char* const kept[] = {"reopened_engines_tab1", "reopened_engines_tab0"};
  for (int n = 0; n < 2; ++n) {
    SHOT_write_png(std::string(kept[n]) + ".png", again[n]);
    SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + kept[n] + ".png", again[n], 2000);
  }
}

}  // namespace
