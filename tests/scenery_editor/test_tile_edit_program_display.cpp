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
#include "IO_OBJ.h"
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

// The tile of KSBD at 34 N, 118 W, copied from the default scenery into the
// custom scenery folder "My Field" with one object file in its "custom
// objects:" folder; the tile as it was, read.
constexpr const char* kFieldTile = "Custom Scenery/My Field/Earth nav data/+30-120/+34-118.env";
ENV_tile field_with_object_file(const Install& in, const std::string& file, const std::string& bytes)
{
  const std::string tile = in.read("Resources/Earth nav data/+30-120/+34-118.env");
  in.write(kFieldTile, tile);
  in.write("Custom Scenery/My Field/custom objects/" + file, bytes);
  ENV_tile t;
  t.planet = 0, t.lat_sou = 34, t.lon_wes = -118;
  ENV_parse_report report;
  EXPECT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(tile.data()), tile.size(), &t, &report), 1);
  return t;
}

ENV_tile saved_field(const Install& in)
{
  const std::string bytes = in.read(kFieldTile);
  ENV_tile t;
  t.planet = 0, t.lat_sou = 34, t.lon_wes = -118;
  ENV_parse_report report;
  EXPECT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &t, &report), 1);
  return t;
}

// To the tile of 34 N, 118 W, then in the objects mode the custom object tool
// and a click on the map at (lat, lon): the open-file dialog starts in the
// tile's "custom objects:" folder, whose one file Return takes.
void place_custom_object(script_builder* b, float lat, float lon)
{
  b->click("89 78");
  b->click("89 128");
  b->click(tab(1));
  b->click(at_design(26, 260));
  b->click(at_map(lat, lon));
  b->line("move 500 5");
  b->line("keydown 0x0D");
  b->line("keyup 0x0D");
}

void save_and_quit(script_builder* b)
{
  b->line("menu 303");
  b->line("menu 307");  // Quit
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
  b.click("89 78");
  b.click("89 128");
  // The tile as it was, in the line mode the program reopens in: its picture.
  b.click(tab(2));
  b.line("move 500 5");
  b.line("shot");
  b.click(tab(0));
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
  b.line("menu 307");  // Quit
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

  // Started again, the program reopens the tile in the line mode, and its map
  // shows the patch, the tower's icon and the road where the picture before
  // the edits showed none of them; a corner of the tile away from them is as
  // it was.
  shot_image unedited, edited;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &unedited)) << r.error_log;
  const RunResult again =
      in.run("20 move 500 5\n40 shot\n60 menu 307\n");
  ASSERT_EQ(again.exit_status, 0) << again.std_err << again.error_log;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &edited)) << again.error_log;
  std::filesystem::create_directories("shots");
  SHOT_write_png("shots/terrawright_tile_before_edits.png", unedited);
  SHOT_write_png("shots/terrawright_tile_started_again.png", edited);
  struct seen_case {
    const char* what;
    float lat, lon;
    int half;  // pixels each side
    bool changed;
  };
  const seen_case seen[] = {
      {"patch", plat + 0.005f, plon + 0.0067f, 5, true},
      {"tower", 34.15f, -117.30f, 5, true},
      {"road", 34.1175f, -117.225f, 4, true},
      {"far corner", 34.8f, -117.85f, 10, false},
  };
  for (const seen_case& c : seen) {
    const int x = static_cast<int>(std::lround(MAP_X1 + (c.lon + 118.0f) * PIX_PER_DEG * std::cos(c.lat * DEG)));
    const int y = static_cast<int>(std::lround(MAP_Y1 + (c.lat - 34.0f) * PIX_PER_DEG));
    double diff = 0;
    for (int py = y - c.half; py <= y + c.half; ++py)
      for (int px = x - c.half; px <= x + c.half; ++px)
        for (int k = 0; k < 3; ++k) diff += std::abs(edited.px(px, py)[k] - unedited.px(px, py)[k]);
    diff /= 3.0 * (2 * c.half + 1) * (2 * c.half + 1);
    // The road is a line one pixel wide through its box.
    if (c.changed) {
      EXPECT_GT(diff, 3.0) << c.what;
    } else {
      EXPECT_LT(diff, 1.0) << c.what;
    }
  }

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

// A custom object placed from the tile's own folder is built by the object
// builder, saved with the tile and found by the simulator's tile decoder under
// its file's name, and that name leads the simulator's builder to the model.
TEST(TerrawrightEditDisplay, ACustomObjectPlacedFromTheTilesFolderIsSavedAndFoundByTheSimulator)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  const ENV_tile before = field_with_object_file(
      in, "beacon.obj", "A\n700\n\nbeacon\nquad\n-3 0 -3 0 0\n3 0 -3 1 0\n3 6 3 1 1\n-3 6 3 0 1\nend\n");
  script_builder b;
  place_custom_object(&b, 34.6f, -117.6f);
  save_and_quit(&b);
  const RunResult r = in.run(b.s);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.error_log.find("refused"), std::string::npos) << r.error_log;

  const ENV_tile t = saved_field(in);
  ASSERT_EQ(t.objects.size(), before.objects.size() + 1) << r.error_log;
  const ENV_object& o = t.objects.back();
  EXPECT_EQ(o.type, 8);
  EXPECT_EQ(o.name, "beacon");
  EXPECT_NEAR(o.lat, 34.6f, 0.01f);
  EXPECT_NEAR(o.lon, -117.6f, 0.01f);
  EXPECT_EQ(o.value, 0.0f);
  // The name read back leads the simulator's builder to the file it names.
  start_records_in(in.folder());
  const std::string path = in.folder() + "Custom Scenery/My Field/custom objects/" + o.name + ".obj";
  EXPECT_GE(build_obs(o.lon, o.lat, o.value, 0.0f, path, o.type, 13), 0);
}

// A custom object file the simulator would refuse: the editor says so in its
// own message, which stays up until answered, and places nothing; the tile
// saved afterwards holds the objects it held before.
TEST(TerrawrightEditDisplay, ARefusedCustomObjectIsToldAndTheTileStaysAsItWas)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  const ENV_tile before = field_with_object_file(in, "broken.obj", "A\n650\n\nbroken\nend\n");
  script_builder b;
  place_custom_object(&b, 34.6f, -117.6f);
  b.line("move 500 5");
  b.line("shot");
  b.line("keydown 0x0D");
  b.line("keyup 0x0D");
  save_and_quit(&b);
  const RunResult r = in.run(b.s, "ZN_SCRIPT_ANSWERS_ALERTS=1");
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_NE(r.error_log.find("broken.obj refused: no object file of version 2 or 700"), std::string::npos)
      << r.error_log;

  const ENV_tile t = saved_field(in);
  ASSERT_EQ(t.objects.size(), before.objects.size()) << r.error_log;
  for (size_t k = 0; k < t.objects.size(); ++k) {
    EXPECT_EQ(t.objects[k].type, before.objects[k].type) << k;
    EXPECT_EQ(t.objects[k].name, before.objects[k].name) << k;
    EXPECT_EQ(t.objects[k].lat, before.objects[k].lat) << k;
    EXPECT_EQ(t.objects[k].lon, before.objects[k].lon) << k;
  }
  // The message was on the screen ("This custom object could not be built
  // from its file:", the path, the reason, "Nothing was placed or changed."):
  // its window in the middle stands out lighter than the map's corner.
  shot_image message;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &message)) << r.error_log;
  std::filesystem::create_directories("shots");
  SHOT_write_png("shots/terrawright_object_refused.png", message);
  EXPECT_GT(SHOT_mean(message, 330, 300, 360, 150), SHOT_mean(message, 20, 20, 200, 150) + 10.0f);
}

// A tile of a third party's custom scenery folder naming a custom object file
// the simulator refuses: opening it in the running program, as a new user
// reaches it with the tile fields, shows the editor's message naming the file
// once for its two places, and the program goes on; saved, the tile keeps
// every object, the good file's and the refused one's.
TEST(TerrawrightEditDisplay, ATileNamingARefusedObjectFileOpensWithTheMessageAndKeepsItsObjects)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  ENV_tile t = field_with_object_file(in, "broken.obj", "A\n650\n\nbroken\nend\n");
  in.write("Custom Scenery/My Field/custom objects/beacon.obj",
           "A\n700\n\nbeacon\nquad\n-3 0 -3 0 0\n3 0 -3 1 0\n3 6 3 1 1\n-3 6 3 0 1\nend\n");
  t.objects.push_back(ENV_object{8, 34.6f, -117.6f, 0.0f, "broken"});
  t.objects.push_back(ENV_object{8, 34.62f, -117.62f, 0.0f, "beacon"});
  t.objects.push_back(ENV_object{8, 34.64f, -117.64f, 0.0f, "broken"});
  std::string err;
  in.write(kFieldTile, ENV_tile_bytes(t, &err));
  ASSERT_EQ(err, "");
  script_builder b;
  b.click("89 78");
  b.click("89 128");
  b.line("move 500 5");
  b.line("shot");
  b.line("keydown 0x0D");
  b.line("keyup 0x0D");
  save_and_quit(&b);
  const RunResult r = in.run(b.s, "ZN_SCRIPT_ANSWERS_ALERTS=1");
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  // The builder read the refused file once, and the editor named it with
  // its two places; the good file was built.
  const std::string refusal = "broken.obj refused: no object file of version 2 or 700";
  const size_t first = r.error_log.find(refusal);
  ASSERT_NE(first, std::string::npos) << r.error_log;
  EXPECT_EQ(r.error_log.find(refusal, first + 1), std::string::npos) << r.error_log;
  EXPECT_NE(r.error_log.find("broken.obj could not be built; its 2 place(s)"), std::string::npos) << r.error_log;
  EXPECT_EQ(r.error_log.find("beacon.obj"), std::string::npos) << r.error_log;

  const ENV_tile saved = saved_field(in);
  ASSERT_EQ(saved.objects.size(), t.objects.size()) << r.error_log;
  for (size_t k = 0; k < t.objects.size(); ++k) {
    EXPECT_EQ(saved.objects[k].type, t.objects[k].type) << k;
    EXPECT_EQ(saved.objects[k].name, t.objects[k].name) << k;
    EXPECT_EQ(saved.objects[k].lat, t.objects[k].lat) << k;
  }
  // The message was on the screen: its window in the middle stands out
  // lighter than the map's corner.
  shot_image message;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &message)) << r.error_log;
  std::filesystem::create_directories("shots");
  SHOT_write_png("shots/terrawright_tile_object_refused.png", message);
  EXPECT_GT(SHOT_mean(message, 330, 300, 360, 150), SHOT_mean(message, 20, 20, 200, 150) + 10.0f);
}

}  // namespace
