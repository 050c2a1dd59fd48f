// The companion programs in German and in Korean: each started on a fresh
// install whose resolution preferences name the language, as a run that
// chose it leaves them; one of its menus opened with a click on its title,
// then the whole screen saved by the event script and kept as a golden
// picture. The titles follow each other along the bar and the open menu's
// items stay on the screen, in the language's own words (Korean titles drawn
// from the glyph sheet). The pictures are left in the working folder as
// companion_<program>_<language>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "program_install.h"
#include "screen_shots.h"

namespace {

struct companion {
  const char* program;
  int menu_item;  // an item of the menu opened: it names the menu in every language
  int quit;
};
constexpr companion kCompanions[] = {
    {"Craftwright", 600, 305},
    {"Terrawright", 600, 307},
    {"Radedez", 300, 302},
};
struct language {
  int lang;
  const char* folder;
};
constexpr language kLanguages[] = {{2, "german"}, {LANG_KOREAN, "korean"}};  // the chooser's third entry, German

// The program's menus in the language, laid out by the program's own reader
// in this process; the bar menu holding `item`, -1 when none does.
int read_menus(const std::string& program, int lang, int item)
{
  mnw.lang = lang;
  men_path = (install_dir() / "Resources:menus:").string();
  MACIBM_read_menus(program + ".txt");
  for (int m = 0; m < MENU_MAX; ++m)
    for (int i = 0; i < ITEM_MAX; ++i)
      if (mnw.item_code[m][i] == item && mnw.menu_prnt[m] < 0) return m;
  return -1;
}

TEST(CompanionLanguagesDisplay, GermanAndKoreanMainScreensWithAMenuOpen)
{
  TempDir records;
  for (const companion& c : kCompanions)
    for (const language& l : kLanguages) {
      const std::string name = std::string("companion_") + c.program + "_" + l.folder;
      SCOPED_TRACE(name);
      start_records_in(records.folder());
      // The open menu's title and items, in English and in the language.
      auto words = [](int m) {
        std::string w = stl.menu_name[m];
        for (int i = 0; i < ITEM_MAX; ++i) w += "|" + stl.item_name[m][i];
        return w;
      };
      const std::string english = words(read_menus(c.program, 0, c.menu_item));
      const int m = read_menus(c.program, l.lang, c.menu_item);
      ASSERT_GE(m, 0);
      EXPECT_NE(words(m), english) << "the menu is still the English one";
      // Titles one after the other within the screen; the open menu's items
      // within the screen and below the bar.
      int before = -1, overlaps = 0;
      float right = 0, lowest = MENU_BAR_BOTTOM;
      for (int k = 0; k < MENU_MAX; ++k) {
        if (mnw.menu_prnt[k] >= 0 || mnw.menux2[k] <= mnw.menux1[k]) continue;
        if (before >= 0 && mnw.menux2[before] > mnw.menux1[k] + 0.5f) ++overlaps;
        right = std::max(right, mnw.menux2[k]);
        before = k;
      }
      for (int i = 0; i < ITEM_MAX; ++i) {
        if (stl.item_name[m][i].empty()) continue;
        right = std::max(right, mnw.itemx2[m][i]);
        lowest = std::min(lowest, mnw.itemy1[m][i]);
      }
      EXPECT_EQ(overlaps, 0);
      EXPECT_LE(right, 1024.0f);
      EXPECT_GE(lowest, 0.0f);

      Install in;
      ASSERT_TRUE(in.make(c.program, true)) << "missing from the install folder";
      in.choose_language(l.lang);
      in.write("metar.rwx", "");  // the briefing program's weather source
      const std::string script = "0 clock 20\n0 seed 1\n30 move " +
                                 ProgramMenus::point((mnw.menux1[m] + mnw.menux2[m]) / 2,
                                                     (mnw.menuy1[m] + mnw.menuy2[m]) / 2) +
                                 "\n31 ldown\n32 lup\n40 shot\n50 menu " + std::to_string(c.quit) + "\n";
      const RunResult r = in.run(script);
      ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
      EXPECT_NE(r.error_log.find(std::string(l.folder) + ":" + c.program + ".txt lowest free text index"),
                std::string::npos)
          << r.error_log;
      shot_image got;
      ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
      ASSERT_EQ(got.w, 1024);
      ASSERT_EQ(got.h, 768);
      SHOT_write_png(name + ".png", got);
      SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + name + ".png", got, 2000);
    }
}

}  // namespace
