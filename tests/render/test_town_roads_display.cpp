// The outside view over a town of the default region: its roads and power
// lines from the tiles' line lists, the automatic scenery of its land use
// (houses, blocks, trees, parked and moving cars), all from the generated
// install folder, kept as a golden picture. The ground pass is run here as
// the object passes run it: road lines, automatic scenery, then vehicles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "2_plot_frame.h"
#include "2_math_frame_above.h"
#include "3_init.h"
#include "HL_BITMAP.h"
#include "HL_LANDUSE.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_region.h"
#include "SCN_AUTOGEN.h"
#include "SCN_CARS.h"
#include "SCN_OBJ_handon.h"
#include "SCN_trace.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"
#include "scene_fixture.h"
#include "screen_shots.h"

namespace fs = std::filesystem;

namespace {

int g_ground_passes = 0, g_cars = 0;

// What the ground pass hands on to, in its order, once the terrain is drawn.
void ground_pass(const char* step)
{
  if (std::string(step) != "cover_terrain") return;
  ++g_ground_passes;
  ren.car_size = 0;
  scn.sqr_max_dis_moving = scn.sqr_max_dis_parked = 1852.0f * 1852.0f;
  plot_vectors1();
  plot_cus_spec();
  plot_cars();
  g_cars = ren.car_size;
}

}  // namespace

class TownRoadsDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
    if (!fs::exists(install + "Resources")) GTEST_SKIP() << "no generated install folder";
    scene_records(dir_);
    MACIBM_set_paths(install + "Zephon");
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    ASSERT_TRUE(scene_open_window(dir_, 1024, 768));
    g_OGL_inited = 1;
    mnw.tex_res = 4;
    LANDUSE_read_table();
    init_tex_specs();
    INIT_forget_loads();
    init_world_rendering(2);
    scene_place_aircraft(KSBD_LAT, KSBD_LON, 2500.0, 235.0f);
    check_for_shift(KSBD_LAT, KSBD_LON);
    ren.ground_is_vis = 1;
    load_region(1);
    init_world_rendering(4);
    load_world_textures();
    for (int type = 0; type < CARS_TYPES; ++type) {
      const GLuint id = glGenLists(1);
      glNewList(id, GL_COMPILE);
      init_a_car_geo(type);
      glEndList();
      int* const ids[CARS_TYPES] = {&ren.DL_vett0, &ren.DL_vett1, &ren.DL_vett2, &ren.DL_vett3,
                                    &ren.DL_vett4, &ren.DL_vett5, &ren.DL_vett6, &ren.DL_vett7,
                                    &ren.DL_cop,   &ren.DL_fire,  &ren.DL_tractor, &ren.DL_boat};
      *ids[type] = static_cast<int>(id);
    }
  }
  void TearDown() override
  {
    scn_trace = nullptr;
    init_tex_specs();
    scene_close_window();
  }
  static void load_world_textures()
  {
    const struct {
      int slot;
      const char* file;
      int filter;
    } tex[] = {{193, "world:buildings:surfaces.bmp", BMP_FILTER_RGB_MIP},
               {194, "world:roads:cars.bmp", BMP_FILTER_RGB_MIP},
               {225, "world:lites:lights.bmp", BMP_FILTER_GREY_MIP},
               {364, "world:roads:highway.bmp", BMP_FILTER_RGB_MIP},
               {365, "world:roads:highway_bridge.bmp", BMP_FILTER_RGB_MIP},
               {366, "world:roads:trail.bmp", BMP_FILTER_RGB_MIP},
               {367, "world:roads:trail_bridge.bmp", BMP_FILTER_RGB_MIP},
               {368, "world:roads:railroad.bmp", BMP_FILTER_RGB_MIP},
               {369, "world:roads:railroad_bridge.bmp", BMP_FILTER_RGB_MIP},
               {371, "world:roads:riverbank.bmp", BMP_FILTER_RGB_MIP},
               {379, "world:trees:tree_side.bmp", BMP_FILTER_GREY_MIP}};
    for (const auto& t : tex) EXPECT_TRUE(OGL_texbmp(BMP_LOAD_TEXTURE, t.slot, t.filter, t.file)) << t.file;
    for (int k = 0; k <= 5; ++k)
      OGL_texbmp(BMP_LOAD_TEXTURE, 380 + k, BMP_FILTER_GREY_MIP, "world:trees:tree1_" + std::to_string(k) + "_0.bmp");
  }
  TempDir dir_;
};

TEST_F(TownRoadsDisplay, TownWithRoadsHousesAndCars)
{
  scene_painted_tables();
  scene_set_local_time(12.0f);
  // The town cell with roads nearest KSBD.
  double kx, ky, kz;
  scene_xyz(KSBD_LAT, KSBD_LON, KSBD_ELE, &kx, &ky, &kz);
  double best = 1e30;
  int bi = -1, bj = -1;
  for (int i = 0; i < REGN_IDIM - 1; ++i)
    for (int j = 0; j < REGN_JDIM - 1; ++j) {
      if ((landuse[i][j] != 81 && landuse[i][j] != 82) || buc[i][j].vec_roads.size() < 4) continue;
      const double d = std::hypot(planexyz[i][j][0] - kx, planexyz[i][j][2] - kz);
      if (d < best) best = d, bi = i, bj = j;
    }
  ASSERT_GE(bi, 0) << "no town cell with roads";
  const int t = ren.tex_of_use[landuse[bi][bj]];
  ASSERT_GE(t, 0);
  EXPECT_FALSE(ag[t][AG_OBJ].obj.empty()) << "the town's automatic scenery was not read";
  EXPECT_FALSE(ag[t][AG_ROAD].obj.empty());

  // 1500 m south of the cell's middle, 600 m up, looking north and down.
  const float cx = (planexyz[bi][bj][0] + planexyz[bi + 1][bj + 1][0]) / 2;
  const float cz = (planexyz[bi][bj][2] + planexyz[bi + 1][bj + 1][2]) / 2;
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, cx, 0.0, cz + 1500.0);
  scene_place_aircraft(lat, lon, planexyz[bi][bj][1] + 600.0, 0.0f);
  flt[0].the = -22.0f;
  atm.vis_rep = 40000.0f;
  stg.drawvectors = stg.drawcars = stg.drawobjects = 1;
  ren.aglevel = 5;
  ren.agdist = 6;
  // Let the cars drive a little first: the world step, not the drawing.
  mnw.paused = 0;
  mnw.prd_FM = 0.05f;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  g_ground_passes = 0;
  scn_trace = ground_pass;
  WORLD_scene_all_cases();
  for (int k = 0; k < 20; ++k) SCN_CARS_step();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();
  scn_trace = nullptr;
  EXPECT_EQ(g_ground_passes, 2);
  EXPECT_GT(g_cars, 5);
  const shot_image got = SHOT_grab(1024, 768);
  SHOT_write_png((fs::current_path() / "town_roads_actual.png").string(), got);

  SHOT_expect_golden((fs::path(ZN_TEST_SOURCE_DIR) / "golden" / "town_roads_ksbd.png").string(), got, 100);
}
