// The scenery editor as a new user edits a tile: the installed program under
// the test display, painting land use, placing an object and drawing a road
// on the tile of KSBD, saving with the menu item and quitting; the saved tile
// read back as the simulator's tile decoder reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "HL_BITMAP.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "WRL_IO_ENV.h"
#include "WRL_MODES.h"
#include "WRL_RENDER.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"
#include "hl_gl.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

#include "../frame/program_install.h"
#include "IO_ENV_parse.h"

namespace {

// The map of a whole tile on a 1024 x 768 window: from (256, 25) up, 676
// pixels a degree of latitude.
constexpr float MAP_X1 = 256, MAP_Y1 = 25, PIX_PER_DEG = 676;
constexpr float DEG = 0.017453292f;

std::string at_design(float x, float y)
{
  return std::to_string(static_cast<int>(std::lround(x))) + " " + std::to_string(static_cast<int>(std::lround(768 - y)));
}
std::string at_map(float lat, float lon)
{
  return at_design(MAP_X1 + (lon + 118.0f) * PIX_PER_DEG * std::cos(lat * DEG), MAP_Y1 + (lat - 34.0f) * PIX_PER_DEG);
}

struct script_builder {
  int t = 100;
  std::string s;
  void click(const std::string& at)
  {
    s += std::to_string(t) + " move " + at + "\n" + std::to_string(t + 1) + " ldown\n" + std::to_string(t + 2) +
         " lup\n";
    t += 4;
  }
  void line(const std::string& msg)
  {
    s += std::to_string(t) + " " + msg + "\n";
    t += 2;
  }
};

std::string tab(int mode)
{
  const btn_box b = BTN_tab_box(mode, 0, 768);
  return at_design((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}

TEST(TerrawrightEditDisplay, PaintPlaceAndDrawOnTheTileOfKSBDSaveAndFindThemInTheFile)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  ENV_tile before;
  before.planet = 0, before.lat_sou = 34, before.lon_wes = -118;
  const std::string original = in.read("Resources/Earth nav data/+30-120/+34-118.env");
  ENV_parse_report report;
  ASSERT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(original.data()), original.size(), &before, &report),
            1);
  script_builder b;
  // The tile fields one up each: 34 N, 118 W.
  b.click("75 78");
  b.click("75 128");
  // Terrain: the paint tool, brush 3x3, class 31 (the list's scroll bar
  // dragged to show it on row 11), then a press on land north-west of the
  // field.
  b.click(at_design(26, 450));
  b.click(at_design(106, 10));
  b.line("move " + at_design(236, 408));
  b.line("ldown");
  b.line("move " + at_design(236, 409));
  b.line("lup");
  b.click(at_design(26, 416 - 20 * 11));
  const float plat = 34.2013f, plon = -117.3987f;
  b.click(at_map(plat, plon));
  // Objects: a radio tower.
  b.click(tab(1));
  b.click(at_design(26, 380));
  b.click(at_map(34.15f, -117.30f));
  // Lines: a road, then its end dragged east.
  b.click(tab(2));
  b.click(at_design(26, 420));
  b.click(at_map(34.12f, -117.25f));
  b.click(at_design(26, 580));
  b.line("move " + at_map(34.115f, -117.25f));
  b.line("ldown");
  b.line("move " + at_map(34.113f, -117.22f));
  b.line("move " + at_map(34.11f, -117.20f));
  b.line("lup");
  b.line("menu 303");
  b.line("keydown 0x11");
  b.line("keydown 0x51");
  b.line("keyup 0x51");
  b.line("keyup 0x11");
  const RunResult r = in.run(b.s);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;

  const std::string bytes = in.read("Custom Scenery/New Custom Scenery/Earth nav data/+30-120/+34-118.env");
  ASSERT_GT(bytes.size(), 1000u) << r.error_log;
  ENV_tile t;
  t.planet = 0, t.lat_sou = 34, t.lon_wes = -118;
  ASSERT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &t, &report), 1);
  // The cell under the press and the two north and east of it.
  const int i = static_cast<int>((plon + 118.0f) * 150), j = static_cast<int>((plat - 34.0f) * 200);
  int painted = 0;
  for (int di = -2; di <= 2; ++di)
    for (int dj = -2; dj <= 2; ++dj) painted += t.grid[static_cast<size_t>(j + dj) * 151 + i + di].landuse == 31;
  EXPECT_EQ(painted, 9);
  ASSERT_EQ(t.objects.size(), before.objects.size() + 1);
  EXPECT_EQ(t.objects.back().type, 3);
  EXPECT_NEAR(t.objects.back().lat, 34.15f, 0.01f);
  ASSERT_EQ(t.lines[0].size(), before.lines[0].size() + 2);
  const ENV_line_point& end = t.lines[0].back();
  EXPECT_EQ(end.ends_chain, 1);
  EXPECT_NEAR(end.lon, -117.20f, 0.01f);

  // Opened again, the map of the line mode zoomed on the edits shows them:
  // the picture differs where the road and the tower are drawn over the
  // shaded terrain.
  start_records_in(in.folder());
  mnw.lang = LANG_ENGLISH;
  MACIBM_setupforlang(0);
  ASSERT_TRUE(TEST_open_window(1024, 768));
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
  MACIBM_palette_from_atlas(scratch_array);
  g_OGL_inited = 1;
  mnw.x_res_now = 1024, mnw.y_res_now = 768;
  env.planet = 0, env.lat_sou = 34, env.lon_wes = -118;
  wrl_stg = wrl_stg_struct{};
  wrl_stg.show_tex = 0;  // shaded cells: land green, water blue
  ASSERT_EQ(IO_env(0), 1);
  setup_for_mode(2);
  mnw.map_zoom = 6.0f;
  WRL_map_scale();
  mnw.map_os_x = -117.45f, mnw.map_os_z = 34.03f;
  const auto draw = [] {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    WRL_init_world_rendering(4);
    plot_2d_map(1);
    glFinish();
    return SHOT_grab(1024, 768);
  };
  const shot_image with = draw();
  std::filesystem::create_directories("shots");
  SHOT_write_png("shots/terrawright_edited_tile.png", with);
  wrl_tile.objects.clear();
  for (auto& l : wrl_tile.lines) l.clear();
  const shot_image without = draw();
  EXPECT_GT(SHOT_mean_difference(with, without), 0.0);
  g_OGL_inited = 0;
  PLAT_release_window();
}

}  // namespace
