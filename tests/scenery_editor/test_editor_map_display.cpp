// The editor's map over the generated world under the test display: the
// vertex labels of the terrain mode when zoomed far in, and the airports and
// navigation aids of the tile, and a custom object's outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "INITNAV_apt.h"
#include "INITNAV_nav.h"
#include "WRL_IO_ENV.h"
#include "WRL_MODES.h"
#include "WRL_RENDER.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"
#include "WRL_TERRAIN.h"
#include "IO_UTILS.h"
#include "hl_gl.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

#include "../frame/program_install.h"

namespace {

class EditorMapDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(in_.make("Terrawright", true)) << "missing from the install folder";
    start_records_in(in_.folder());
    mnw.lang = LANG_ENGLISH;
    MACIBM_setupforlang(0);
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
    g_OGL_inited = 1;
    mnw.x_res_now = 1024, mnw.y_res_now = 768;
    mnw.now_dragging = mnw.mouse_clicked = 0;
    wrl_stg = wrl_stg_struct{};
    wrl_stg.show_tex = 0;
    vec_apt.clear();
    vec_nav.clear();
    ASSERT_EQ(IO_apt(0, ""), 1);
    ASSERT_EQ(IO_nav(0), 1);
    env.planet = 0, env.lat_sou = 34, env.lon_wes = -118;
    ASSERT_EQ(IO_env(0), 1);  // marks the tile's own airports and aids
    WRL_init_world_rendering(4);  // the elevations the map reads
  }
  void TearDown() override
  {
    g_OGL_inited = 0;
    PLAT_release_window();
  }
  static shot_image draw()
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(1);
    glFinish();
    return SHOT_grab(1024, 768);
  }
  // The map at zoom z about a point of the tile, in the mode given, with
  // the map rectangle of the terrain mode.
  static shot_image draw_at(float z, int mode)
  {
    setup_for_mode(0);
    wrl_stg.mainW_tab = mode;
    mnw.map_zoom = z;
    WRL_map_scale();
    mnw.map_os_x = -117.5f, mnw.map_os_z = 34.5f;
    return draw();
  }
  Install in_;
};

// Labels only in the terrain mode and only beyond zoom 30; the elevation in
// the chosen units.
TEST_F(EditorMapDisplay, VertexLabelsOnlyInTheTerrainModeBeyondZoomThirty)
{
  wrl_stg.units = 625;
  wrl_stg.show_polynum = 1;
  EXPECT_EQ(SHOT_mean_difference(draw_at(30, 0), draw_at(30, 1)), 0.0) << "none at zoom 30";
  const shot_image labelled = draw_at(31, 0);
  EXPECT_GT(SHOT_mean_difference(labelled, draw_at(31, 1)), 0.0);
  std::filesystem::create_directories("shots");
  SHOT_write_png("shots/terrawright_vertex_labels.png", labelled);
  wrl_stg.units = 626;
  EXPECT_GT(SHOT_mean_difference(labelled, draw_at(31, 0)), 0.0) << "metres read otherwise than feet";
}

// The tile holds an airport and navigation aids of the generated world: each
// set changes the map, and at the runway view the airport's runways show.
TEST_F(EditorMapDisplay, TheTilesAirportsAndNavaidsAreOnTheMap)
{
  ASSERT_GE(apt_lcl_max, 0) << "the generated tile holds an airport";
  int aids = 0;
  for (const vec_nav_struct& v : vec_nav) aids += v.inreg && v.type >= 2 && v.type <= 3;
  ASSERT_GT(aids, 0);
  const vec_rwy_struct r = vec_apt[static_cast<size_t>(apt_lcl_to_wrl[0])].rwy[0];
  for (float zoom : {1.0f, 20.0f}) {
    setup_for_mode(3);
    mnw.map_zoom = zoom;
    WRL_map_scale();
    // The airport at the middle of the map.
    mnw.map_os_z = r.lat - (mnw.map_y2_pix - mnw.map_y1_pix) / 2 / mnw.map_pix_per_meter;
    mnw.map_os_x = r.lon;
    mnw.map_os_x -= (mnw.map_x2_pix - mnw.map_x1_pix) / 2 / (ret_x_pix(r.lon + 1, r.lat) - ret_x_pix(r.lon, r.lat));
    const shot_image all = draw();
    std::filesystem::create_directories("shots");
    SHOT_write_png(zoom > 1 ? "shots/terrawright_airport_runways.png" : "shots/terrawright_airports_navaids.png", all);
    const std::vector<vec_nav_struct> navs = vec_nav;
    vec_nav.clear();
    const shot_image no_aids = draw();
    vec_nav = navs;
    const std::vector<vec_apt_struct> apts = vec_apt;
    vec_apt.clear();
    const shot_image no_airports = draw();
    vec_apt = apts;
    EXPECT_GT(SHOT_mean_difference(all, no_airports), 0.0) << zoom;
    if (zoom == 1.0f) {
      EXPECT_GT(SHOT_mean_difference(all, no_aids), 0.0);
    }
  }
}

// A custom object drawn zoomed far in: the outline of its model seen from
// above at its real size, turned to its heading, in its own colour for the
// selected object of the objects mode; its icon below zoom 30.
TEST_F(EditorMapDisplay, ACustomObjectShowsItsModelsOutlineFromZoomThirty)
{
  // A hangar 40 m wide and 200 m long, with a small box inside its outline.
  std::ofstream(WRL_custom_kind_folder(FT_OBJ) + "hangar.obj")
      << ("A\n700\n\nt\nquad\n-20 0 -100 0 0\n20 0 -100 1 0\n20 5 100 1 1\n-20 5 100 0 1\n"
               "quad\n-5 9 -5 0 0\n5 9 -5 0 0\n5 9 5 0 0\n-5 9 5 0 0\nend\n");
  const float lat = 34.5f, lon = -117.5f;
  wrl_tile.objects.push_back(ENV_object{8, lat, lon, 90.0f, "hangar"});
  const int k = static_cast<int>(wrl_tile.objects.size()) - 1;
  // Colours seen nowhere else on the map.
  OGL_assigncolor(58, 1, 0, 1);
  OGL_assigncolor(69, 0, 1, 1);
  struct box {
    int n = 0, x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
  };
  const auto find = [](const shot_image& s, int r, int g, int b) {
    box o;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        const uint8_t* p = s.px(x, y);
        if (std::abs(p[0] - r) > 8 || std::abs(p[1] - g) > 8 || std::abs(p[2] - b) > 8) continue;
        ++o.n;
        o.x1 = std::min(o.x1, x), o.y1 = std::min(o.y1, y), o.x2 = std::max(o.x2, x), o.y2 = std::max(o.y2, y);
      }
    return o;
  };
  struct row {
    float zoom, heading;
    int selected;
    bool outline;
  };
  for (const row r : {row{100, 90, 0, true}, row{100, 0, 0, true}, row{100, 90, 1, true}, row{30, 45, 0, true},
                      row{29.9f, 90, 0, false}}) {
    wrl_tile.objects[static_cast<size_t>(k)].value = r.heading;
    setup_for_mode(1);
    wrl_stg.ins_index = r.selected ? k : -1;
    mnw.map_zoom = r.zoom;
    WRL_map_scale();
    // The object at the middle of the map.
    const float mid_x = (mnw.map_x1_pix + mnw.map_x2_pix) / 2, mid_y = (mnw.map_y1_pix + mnw.map_y2_pix) / 2;
    mnw.map_os_z = lat - (mid_y - mnw.map_y1_pix) / mnw.map_pix_per_meter;
    mnw.map_os_x = lon;
    mnw.map_os_x -= (mid_x - mnw.map_x1_pix) / (ret_x_pix(lon + 1, lat) - ret_x_pix(lon, lat));
    const shot_image shot = draw();
    const box plain = find(shot, 255, 0, 255), picked = find(shot, 0, 255, 255);
    const box& b = r.selected ? picked : plain;
    if (!r.outline) {
      EXPECT_EQ(plain.n + picked.n, 0) << "the icon below zoom 30";
      continue;
    }
    EXPECT_EQ((r.selected ? plain : picked).n, 0) << r.zoom << " " << r.selected;
    ASSERT_GT(b.n, 0) << r.zoom << " " << r.selected;
    const float m = mnw.map_pix_per_meter / 111120.0f;  // pixels a metre
    const float c = std::fabs(std::cos(r.heading * 0.017453292f)), s = std::fabs(std::sin(r.heading * 0.017453292f));
    const float w = (40 * c + 200 * s) * m, h = (40 * s + 200 * c) * m;  // the turned outline's extent
    EXPECT_NEAR(b.x2 - b.x1, w, 2.5f) << r.zoom << " " << r.heading;
    EXPECT_NEAR(b.y2 - b.y1, h, 2.5f) << r.zoom << " " << r.heading;
    EXPECT_NEAR((b.x1 + b.x2) / 2.0f, mid_x, 2.0f) << r.zoom << " " << r.heading;
    EXPECT_NEAR((b.y1 + b.y2) / 2.0f, mid_y, 2.0f) << r.zoom << " " << r.heading;
    if (r.zoom == 100 && r.heading == 90 && !r.selected) {
      std::filesystem::create_directories("shots");
      SHOT_write_png("shots/terrawright_custom_object_outline.png", shot);
      // An outline, not a filled shape: the middle of the hangar is not drawn.
      const uint8_t* p = shot.px(static_cast<int>(mid_x) + 20, static_cast<int>(mid_y));
      EXPECT_FALSE(p[0] == 255 && p[1] == 0 && p[2] == 255);
    }
  }
}

// Object kinds 4 and 7 have icons of their own in the atlas, unlike each
// other and unlike an empty map.
TEST_F(EditorMapDisplay, ObjectKindsFourAndSevenShowTheirOwnIcons)
{
  const float lat = 34.52f, lon = -117.48f;  // inside the map drawn below
  const auto with_kind = [&](int kind) {
    wrl_tile.objects.clear();
    if (kind) wrl_tile.objects.push_back(ENV_object{kind, lat, lon, 100.0f, ""});
    return draw_at(8, 1);
  };
  const shot_image none = with_kind(0), four = with_kind(4), seven = with_kind(7);
  EXPECT_GT(SHOT_mean_difference(four, none), 0.0);
  EXPECT_GT(SHOT_mean_difference(seven, none), 0.0);
  EXPECT_GT(SHOT_mean_difference(four, seven), 0.0);
  std::filesystem::create_directories("shots");
  SHOT_write_png("shots/terrawright_object_kind_4.png", four);
  SHOT_write_png("shots/terrawright_object_kind_7.png", seven);
}

}  // namespace
