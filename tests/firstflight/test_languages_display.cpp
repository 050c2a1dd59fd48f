// The seven languages in the running program at 1024x768: each chosen with
// its radio button in the rendering window, as a user switches while flying;
// then the menu bar with the Settings menu open and the weather window, each
// kept as a golden picture. The menus' titles follow each other along the bar
// without overlapping, and the open menu stays on the screen. The pictures
// are left in the working folder's "shots" as languages_<folder>_menus.png
// and languages_<folder>_weather.png. Korean is also chosen where a new user
// meets it first: the language chooser of a start with no preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_menus.h"
#include "WINDOWS_ren.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr unsigned kWeather = 902, kRendering = 912;
constexpr int kLanguages = 7;
// The languages' folders, in the order of the rendering window's buttons.
const char* const kFolders[kLanguages] = {"english", "french", "german", "italian", "spanish", "korean", "portugese"};

class LanguagesHere : public PanelHere {
protected:
  LanguagesHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

std::filesystem::path shots_dir;

void close_window() { HERE_click_in_window(5.0f, mnw.win_dy - 5.0f); }

// The bar menu holding the item that sends `code`, -1 when none does.
int bar_menu_with(int code)
{
  for (int m = 0; m < MENU_MAX; ++m)
    for (int i = 0; i < ITEM_MAX; ++i)
      if (mnw.item_code[m][i] == code) {
        while (m >= 0 && mnw.menu_prnt[m] >= 0) m = mnw.menu_prnt[m];
        return m;
      }
  return -1;
}

// The part of the screen a picture keeps: the bar and the open menu's drop
// down, or the open window, in screen pixels from the lower left.
shot_image crop(const shot_image& s, int x, int y, int w, int h)
{
  x = std::clamp(x, 0, s.w - 1);
  y = std::clamp(y, 0, s.h - 1);
  w = std::min(w, s.w - x);
  h = std::min(h, s.h - y);
  shot_image c;
  c.w = w;
  c.h = h;
  c.rgb.resize(static_cast<size_t>(w) * h * 3);
  for (int r = 0; r < h; ++r)
    std::copy_n(s.px(x, y + r), static_cast<size_t>(w) * 3, &c.rgb[static_cast<size_t>(r) * w * 3]);
  return c;
}

void keep(const std::string& name, const shot_image& s) { SHOT_write_png((shots_dir / (name + ".png")).string(), s); }

void each_language(std::ostringstream& o)
{
  for (int lang = 0; lang < kLanguages; ++lang) {
    const std::string tag = std::to_string(lang) + "_";
    const std::string name = std::string("languages_") + kFolders[lang];
    // The start is English; the others are chosen in the rendering window.
    if (lang > 0) {
      PLAT_post_message(PLAT_WM_COMMAND, kRendering, 0);
      SIM_frames(3);
      HERE_put(o, (tag + "rendering").c_str(), mnw.top_win);
      const btn_box b = BTN_bool_box(740, REN_language_y(lang));
      HERE_click_in_window((b.x1 + b.x2) * 0.5f, (b.y1 + b.y2) * 0.5f);
      close_window();
      SIM_frames(10);
    }
    HERE_put(o, (tag + "lang").c_str(), mnw.lang);

    // The Settings menu, opened with a click on its title.
    const int m = bar_menu_with(kRendering);
    HERE_put(o, (tag + "settings_menu").c_str(), m);
    if (m < 0) return;
    HERE_put(o, (tag + "title_english").c_str(), stl.menu_name[m] == "Settings");
    const float tx = (mnw.menux1[m] + mnw.menux2[m]) * 0.5f, ty = mnw.menuy1[m] + 9;
    HERE_click_in_window(tx - mnw.x_off, ty);
    HERE_put(o, (tag + "menu_up").c_str(), mnw.menu_up);
    SIM_frames(2);
    // Titles one after the other, the last within the screen; the open
    // menu's items within the screen.
    int overlaps = 0, bars = 0, before = -1;
    float right = 0, lowest = 1e9f;
    for (int k = 0; k < MENU_MAX; ++k) {
      if (mnw.menu_prnt[k] >= 0 || mnw.menux2[k] <= mnw.menux1[k]) continue;
      ++bars;
      if (before >= 0 && mnw.menux2[before] > mnw.menux1[k] + 0.5f) ++overlaps;
      right = std::max(right, mnw.menux2[k]);
      before = k;
    }
    for (int i = 0; i < ITEM_MAX; ++i) {
      if (mnw.item_code[m][i] == 0 && mnw.itemx2[m][i] <= mnw.itemx1[m][i]) continue;
      right = std::max(right, mnw.itemx2[m][i]);
      lowest = std::min(lowest, mnw.itemy1[m][i]);
    }
    HERE_put(o, (tag + "bar_menus").c_str(), bars);
    HERE_put(o, (tag + "title_overlaps").c_str(), overlaps);
    HERE_put(o, (tag + "right_edge").c_str(), right - mnw.x_off);
    const shot_image screen = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
    const int drop = static_cast<int>((mnw.y_off + MENU_BAR_TOP - lowest + 10) * mnw.xy_scale);
    keep(name + "_menus", crop(screen, 0, screen.h - drop, screen.w, drop));
    HERE_click_in_window(tx - mnw.x_off, ty);  // closes it again
    HERE_put(o, (tag + "menu_closed").c_str(), mnw.menu_up);

    // The weather window on its first tab.
    PLAT_post_message(PLAT_WM_COMMAND, kWeather, 0);
    stg.wxrW_tab = 0;
    SIM_frames(3);
    HERE_put(o, (tag + "weather").c_str(), mnw.top_win);
    const shot_image w = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
    const float s = mnw.xy_scale;
    keep(name + "_weather", crop(w, static_cast<int>((mnw.win_x + mnw.x_off) * s), static_cast<int>(mnw.win_y * s),
                                 static_cast<int>(mnw.win_dx * s) + 1, static_cast<int>(mnw.win_dy * s) + 1));
    close_window();
    HERE_put(o, (tag + "done").c_str(), 1);
  }
}

TEST_F(LanguagesHere, EachLanguageDrawsItsSettingsMenuAndWeatherWindow)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(each_language);
  ASSERT_EQ(v.count("0_lang"), 1u) << "the child did not start";
  for (int lang = 0; lang < kLanguages; ++lang) {
    const std::string tag = std::to_string(lang) + "_";
    const std::string folder = kFolders[lang];
    ASSERT_EQ(v.count(tag + "done"), 1u) << folder << ": the child did not finish";
    if (lang > 0) {
      EXPECT_EQ(v.at(tag + "rendering"), WIN_RENDERING) << folder;
    }
    EXPECT_EQ(v.at(tag + "lang"), lang) << folder;
    EXPECT_EQ(v.at(tag + "menu_up"), v.at(tag + "settings_menu")) << folder;
    EXPECT_EQ(v.at(tag + "menu_closed"), -1) << folder;
    EXPECT_EQ(v.at(tag + "title_english"), lang == 0) << folder;
    EXPECT_EQ(v.at(tag + "bar_menus"), v.at("0_bar_menus")) << folder;
    EXPECT_EQ(v.at(tag + "title_overlaps"), 0) << folder;
    EXPECT_LE(v.at(tag + "right_edge"), 1024) << folder;
    EXPECT_EQ(v.at(tag + "weather"), WIN_WEATHER) << folder;
    for (const char* what : {"_menus", "_weather"}) {
      const std::string name = "languages_" + folder + what;
      shot_image got;
      ASSERT_TRUE(SHOT_read_png((shots_dir / (name + ".png")).string(), &got)) << name;
      SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + name + ".png", got, 2000);
    }
  }
}

// A new user's first start, with no preferences at all: Korean picked in
// the language chooser with a click on its radio button and accepted with
// Return; then the Settings menu opened with a click on its title, which the
// program now draws in Hangul from the Korean glyph sheet. The picture of
// the bar and the open menu is kept as a golden one, and the choice is kept
// for the next start.
TEST(LanguagesFirstStart, KoreanPickedInTheChooserDrawsTheMenusInHangul)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  in.forget_preferences();
  // Where the program lays the Korean menus out: the same reader over the
  // installed Korean menu file, in this process.
  TempDir records;
  start_records_in(records.folder());
  mnw.lang = LANG_KOREAN;
  men_path = (std::filesystem::path(ZN_TEST_INSTALL_DIR) / "Resources:menus:").string();
  MACIBM_read_menus("Zephon.txt");
  const int m = bar_menu_with(kRendering);
  ASSERT_GE(m, 0);
  ASSERT_NE(stl.menu_name[m], "Settings") << "the Korean title is the English one";
  auto point = [](float x, float y) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(768 - y));
  };
  float lowest = 1e9f;
  for (int i = 0; i < ITEM_MAX; ++i)
    if (!stl.item_name[m][i].empty()) lowest = std::min(lowest, mnw.itemy1[m][i]);
  // The chooser is the alert window at (312, 274); Korean is its sixth
  // entry, 80 units up from the window's foot.
  const std::string script = "0 clock 20\n0 seed 1\n5 move " + point(312 + 175, 274 + 84) +
                             "\n6 ldown\n7 lup\n10 keydown 0x0D\n11 keyup 0x0D\n300 move " +
                             point((mnw.menux1[m] + mnw.menux2[m]) / 2, (mnw.menuy1[m] + mnw.menuy2[m]) / 2) +
                             "\n301 ldown\n302 lup\n310 menu 1805\n320 menu 308\n";
  const FlightRun r = in.run(script, 300, "ZN_SCRIPT_ANSWERS_ALERTS=1");
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_NE(r.error_log.find("korean:Zephon.txt lowest free text index"), std::string::npos) << r.error_log;
  std::istringstream prf(in.read("Resources/Preferences/Orvane 7 Resolution.prf"));
  std::string mark, version, word;
  int x = 0, y = 0, bits = 0, set = 0, lang = -1;
  prf >> mark >> version >> word >> x >> y >> bits >> set >> lang;
  EXPECT_EQ(lang, LANG_KOREAN);

  shot_image screen;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &screen)) << "no screenshot";
  ASSERT_EQ(screen.w, 1024);
  ASSERT_EQ(screen.h, 768);
  const int drop = static_cast<int>(MENU_BAR_TOP - lowest + 10);
  const shot_image got = crop(screen, 0, screen.h - drop, screen.w, drop);
  SHOT_write_png("languages_korean_first_start_menus.png", got);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/languages_korean_first_start_menus.png", got, 2000);
}

}  // namespace
