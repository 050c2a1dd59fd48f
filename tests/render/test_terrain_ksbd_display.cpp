// The outside view over the default region, its tiles and land-use textures
// read from the generated install folder: textured land, the shore and the
// sea where the coastline data puts them, kept as a golden picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "1_terrain.h"
#include "2_plot_frame.h"
#include "3_init.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "2_math_frame_above.h"
#include "HL_TYPES_region.h"
#include "HL_LANDUSE.h"
#include "INITNAV_region.h"
#include "hl_gl.h"
#include "scene_fixture.h"
#include "screen_shots.h"

namespace fs = std::filesystem;

class TerrainKsbdDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
    if (!fs::exists(install + "Resources")) GTEST_SKIP() << "no generated install folder";
    scene_records(dir_);
    // The scene's records, with the data folders of the install folder.
    MACIBM_set_paths(install + "Zephon");
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    ASSERT_TRUE(scene_open_window(dir_, 1024, 768));
    mnw.tex_res = 4;
    LANDUSE_read_table();
    INIT_forget_loads();
    init_world_rendering(2);
    scene_place_aircraft(KSBD_LAT, KSBD_LON, 2500.0, 235.0f);
    check_for_shift(KSBD_LAT, KSBD_LON);
    init_world_rendering(4);
  }
  void TearDown() override { scene_close_window(); }
  TempDir dir_;
};

TEST_F(TerrainKsbdDisplay, OutsideViewShowsTexturedLandShoreAndSea)
{
  scene_painted_tables();
  scene_set_local_time(12.0f);
  // The sea point of the region nearest KSBD, seen from 4 km inland of it,
  // 1500 m up, looking at it.
  double kx, ky, kz;
  scene_xyz(KSBD_LAT, KSBD_LON, KSBD_ELE, &kx, &ky, &kz);
  double best = 1e30, wx = 0, wz = 0;
  for (int i = 0; i < REGN_IDIM; ++i)
    for (int j = 0; j < REGN_JDIM; ++j)
      if (landuse[i][j] == 14 || landuse[i][j] == 15) {
        const double d = std::hypot(planexyz[i][j][0] - kx, planexyz[i][j][2] - kz);
        if (d < best) best = d, wx = planexyz[i][j][0], wz = planexyz[i][j][2];
      }
  ASSERT_LT(best, 1e29) << "no water in the region";
  const double ux = (kx - wx) / best, uz = (kz - wz) / best;
  const double ax = wx + 4000.0 * ux, az = wz + 4000.0 * uz;
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, ax, 0.0, az);
  const float psi = static_cast<float>(std::atan2(-ux, uz) * 57.29578);
  scene_place_aircraft(lat, lon, 1500.0, psi < 0 ? psi + 360.0f : psi);
  flt[0].the = -20.0f;
  atm.vis_rep = 40000.0f;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  int water_pairs = 0;
  static int* wp = nullptr;
  wp = &water_pairs;
  ter_trace = [](int kind, int slot, int, int, int) { if (kind == 0 && slot >= 251 && slot < 363) ++*wp; };
  WORLD_scene_all_cases();
  ter_trace = nullptr;
  const shot_image got = SHOT_grab(1024, 768);
  SHOT_write_png((fs::current_path() / "terrain_ksbd_actual.png").string(), got);

  // The sea was drawn with its water texture, and below the horizon lie
  // textured land (green, neighbouring pixels differ) and the sea in the
  // water colour of the day.
  EXPECT_GT(water_pairs, 100);
  int land = 0, water = 0, texture = 0;
  for (int y = 8; y < 560; y += 4)
    for (int x = 8; x < 1010; x += 4) {
      const uint8_t* p = got.px(x, y);
      const uint8_t* q = got.px(x + 1, y);
      // The sea's frames, tinted with the water colour, lie blue and smooth.
      const bool sea = p[2] > p[0] + 10 && p[2] >= p[1];
      if (sea && std::abs(p[2] - q[2]) < 4) ++water;
      if (p[1] > p[2] + 5) ++land;
      if (std::abs(p[1] - q[1]) > 8) ++texture;
    }
  EXPECT_GT(land, 5000);
  EXPECT_GT(water, 3000);
  EXPECT_GT(texture, 50);  // one flat colour would give none

  SHOT_expect_golden((fs::path(ZN_TEST_SOURCE_DIR) / "golden" / "terrain_ksbd.png").string(), got, 100);
}
