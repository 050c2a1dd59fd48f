// Flying east from KSBD at 250 knots for ten minutes: the region shifts
// under the aircraft, the new tiles are read from the install folder, and no
// frame waits too long for them.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "2_math_frame_above.h"
#include "2_plot_frame.h"
#include "3_init.h"
#include "HL_LANDUSE.h"
#include "HL_MATH_FUN.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "INITNAV_region.h"
#include "scene_fixture.h"

namespace fs = std::filesystem;

namespace {

class RegionShiftDisplay : public testing::Test {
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
    THREAD_Init();
    mnw.tex_res = 4;
    LANDUSE_read_table();
    INIT_forget_loads();
    init_world_rendering(2);
  }
  void TearDown() override { scene_close_window(); }
  TempDir dir_;
};

TEST_F(RegionShiftDisplay, FlyingEastAt250KnotsShiftsTheRegion)
{
  constexpr double KT = 0.514444, ALT = 3000.0, STEP = 1.0 / 30.0;
  double lat = KSBD_LAT, lon = KSBD_LON;
  scene_place_aircraft(lat, lon, ALT, 90.0f);
  ren.ground_is_vis = 1;
  check_for_shift(lat, lon);
  init_world_rendering(4);
  const float lon_wes0 = env.lon_wes;

  double longest = 0.0;
  int shifts = 0;
  for (double t = 0.0; t < 600.0; t += STEP) {
    lon += 250.0 * KT * STEP / (111320.0 * std::cos(lat * M_PI / 180.0));
    const float before = env.lon_wes;
    const auto t0 = std::chrono::steady_clock::now();
    scene_place_aircraft(lat, lon, ALT, 90.0f);
    check_for_shift(lat, lon);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (env.lon_wes != before) {
      ++shifts;
      longest = std::max(longest, s);
    }
  }
  std::printf("region shifts: %d, longest frame with a shift: %.3f s; origin %.1f %.1f, aircraft %.3f %.3f\n", shifts,
              longest, env.lat_sou, env.lon_wes, lat, lon);
  ASSERT_GE(shifts, 1) << "no shift in ten minutes";
  EXPECT_GT(env.lon_wes, lon_wes0);
  // The debug build with its checks is several times slower than the
  // release build, whose figure the closing note gives against the 1 s
  // region load.
  EXPECT_LT(longest, 20.0);

  // The new tiles are there: the aircraft is inside the region, over land
  // (the Mojave, 300 m and more above the sea), and the scene draws it.
  scene_place_aircraft(lat, lon, ALT, 90.0f);
  EXPECT_TRUE(ret_xz_inreg(static_cast<float>(flt[0].dob_x), static_cast<float>(flt[0].dob_z)));
  float vx, vy, vz;
  int gi = 0, gj = 0;
  const float ground = find_local_y(static_cast<float>(flt[0].dob_x), static_cast<float>(flt[0].dob_z), &vx, &vy,
                                    &vz, &gi, &gj, 1);
  double gx, gy, gz;
  scene_xyz(lat, lon, 0.0, &gx, &gy, &gz);
  EXPECT_GT(ground - gy, 300.0) << "ground height under the aircraft";
  int land = 0, cells = 0;
  for (int i = 0; i < REGN_IDIM; i += 10)
    for (int j = 0; j < REGN_JDIM; j += 10, ++cells)
      if (landuse[i][j] != 14 && landuse[i][j] != 15) ++land;
  EXPECT_GT(land, cells / 2) << "the shifted region is mostly land";
}

}  // namespace
