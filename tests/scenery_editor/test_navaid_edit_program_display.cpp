// The navaids mode as a user meets it: the installed program under the test
// display adds a VOR, moves it with the latitude field, saves the navaid file
// from the menu and quits; the file keeps every aid, grouped by kind, with
// the new one after the VORs and a range the simulator receives it in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "INITNAV_nav.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"
#include "hl_gl.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

#include "../frame/program_install.h"

namespace {

struct nav_row {
  int type = 0;
  double lat = 0, range = 0;
  std::string name;
};

// The aid rows of a navaid file: between the two header lines and "99".
std::vector<nav_row> nav_rows(const std::string& file)
{
  std::vector<nav_row> rows;
  std::istringstream in(file);
  std::string line;
  for (int h = 0; h < 2 && std::getline(in, line); ++h) {
  }
  while (std::getline(in, line) && line.rfind("99", 0) != 0) {
    std::istringstream r(line);
    nav_row n;
    double lon, h, psi;
    int frq;
    std::string id;
    r >> n.type >> n.lat >> lon >> h >> frq >> n.range >> psi >> id;
    std::getline(r >> std::ws, n.name);
    if (!n.name.empty() && n.name.back() == '\r') n.name.pop_back();
    rows.push_back(n);
  }
  return rows;
}

std::string at_design(float x, float y)
{
  return std::to_string(static_cast<int>(std::lround(x))) + " " + std::to_string(static_cast<int>(std::lround(768 - y)));
}

TEST(TerrawrightNavaidDisplay, AVorAddedAndSavedFromTheMenuLandsAfterTheVors)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  const std::vector<nav_row> before = nav_rows(in.read("Resources/Earth nav data/nav.dat"));
  ASSERT_GT(before.size(), 10u);

  int t = 100;
  std::string s;
  const auto click = [&](const std::string& at) {
    s += std::to_string(t) + " move " + at + "\n" + std::to_string(t + 1) + " ldown\n" + std::to_string(t + 2) +
         " lup\n";
    t += 4;
  };
  const auto line = [&](const std::string& msg) {
    s += std::to_string(t) + " " + msg + "\n";
    t += 2;
  };
  const btn_box tab = BTN_tab_box(4, 0, 768);
  click(at_design((tab.x1 + tab.x2) / 2, (tab.y1 + tab.y2) / 2));
  click(at_design(26, 324));   // VOR
  click(at_design(70, 664));   // add
  click(at_design(249, 295));  // latitude's tens column up
  line("menu 305");
  line("menu 307");  // Quit
  const RunResult r = in.run(s);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;

  const std::vector<nav_row> after = nav_rows(in.read("Resources/Earth nav data/nav.dat"));
  ASSERT_EQ(after.size(), before.size() + 1) << r.error_log;
  size_t added = after.size(), last_vor = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (i > 0) {
      EXPECT_LE(after[i - 1].type, after[i].type) << i;
    }
    if (after[i].type == 3) last_vor = i;
    if (after[i].name == "Untitled") added = i;
  }
  ASSERT_LT(added, after.size());
  EXPECT_EQ(after[added].type, 3);
  EXPECT_NEAR(after[added].lat, 10.0, 1e-4);
  EXPECT_EQ(after[added].range, 130.0);
  EXPECT_LE(added, last_vor);

  // The saved database read again and the new VOR shown by the editor's own
  // frame: the kind buttons, the VORs' list, its fields and the buttons.
  start_records_in(in.folder());
  mnw.lang = LANG_ENGLISH;
  MACIBM_setupforlang(0);
  ASSERT_TRUE(TEST_open_window(1024, 768));
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
  MACIBM_palette_from_atlas(scratch_array);
  g_OGL_inited = 1;
  mnw.x_res_now = 1024, mnw.y_res_now = 768;
  mnw.top_win = 0, mnw.menu_up = -1, mnw.entry_field = -1;
  env.planet = 0;
  ASSERT_EQ(IO_nav(0), 1);
  ASSERT_EQ(vec_nav.size(), after.size());
  wrl_stg = wrl_stg_struct{};
  wrl_stg.nav_index = static_cast<int>(added);
  mnw.search_type = 3;
  setup_for_mode(4);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  APPLICATION_update();
  glFinish();
  std::filesystem::create_directories("shots");
  SHOT_write_png("shots/terrawright_navaids.png", SHOT_grab(1024, 768));
  EXPECT_EQ(vec_nav[added].nav_name, "Untitled");
  g_OGL_inited = 0;
  PLAT_release_window();
}

}  // namespace
