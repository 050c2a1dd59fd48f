// The map window's chart of the default region around KSBD, read from the
// generated install folder: runway shapes where the airport file puts them,
// north up, kept as a golden picture; and the shore colour at the edges of
// the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "INITNAV.h"
#include "INITNAV_coords.h"
#include "INITNAV_load.h"
#include "INITNAV_region.h"
#include "MAP_plot.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_support.h"

#include <png.h>

namespace {
namespace fs = std::filesystem;

constexpr double KSBD_LAT = 34.0954, KSBD_LON = -117.2349;
constexpr int W = 1024, H = 768;

bool open_map_window()
{
  PLAT_clear_messages();
  MACIBM_loop_reset();
  have_created_ibm_win = 0;
  PLAT_register_class(IBM_handlewin);
  mnw.x_res_req = W, mnw.y_res_req = H, mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  if (!MACIBM_setres(1) || !MACIBM_getcontext()) return false;
  OGL_init_caps();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  return true;
}

int ksbd_index()
{
  for (size_t k = 0; k < vec_apt.size(); ++k)
    if (std::string(vec_apt[k].apt_id) == "KSBD") return static_cast<int>(k);
  return -1;
}

// RGB rows bottom first, as the window is read.
bool read_png(const std::string& path, shot_image* img)
{
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, path.c_str())) return false;
  pi.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> top_first(PNG_IMAGE_SIZE(pi));
  if (!png_image_finish_read(&pi, nullptr, top_first.data(), 0, nullptr)) return false;
  img->w = static_cast<int>(pi.width), img->h = static_cast<int>(pi.height);
  img->rgb.assign(top_first.size(), 0);
  const size_t row = static_cast<size_t>(img->w) * 3;
  for (int y = 0; y < img->h; ++y)
    std::copy_n(top_first.begin() + static_cast<long>(y * row), row,
                img->rgb.begin() + static_cast<long>((img->h - 1 - y) * row));
  return true;
}

}  // namespace

class MapDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
    if (!fs::exists(install + "Resources")) GTEST_SKIP() << "no generated install folder";
    start_records_in(install);
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    set_planet_specs(0);
    read_planet_nav();
    check_for_shift(KSBD_LAT, KSBD_LON);
    ASSERT_TRUE(open_map_window());
    mnw.win_x = mnw.win_y = 0;
    mnw.map_x1_pix = 0, mnw.map_y1_pix = 0, mnw.map_x2_pix = W, mnw.map_y2_pix = H;
    mnw.top_win = 19;
    stg.numacf = 0;
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override
  {
    PLAT_release_window();
    PLAT_clear_messages();
    xer.close();
  }
  // Centres the map on the local point (x, z) at the zoom.
  void centre_on(double x, double z, float zoom)
  {
    mnw.map_zoom = zoom;
    const float ppm = zoom * std::min(H / (env.hi_z - env.lo_z), W / (env.hi_x - env.lo_x));
    mnw.map_os_x = static_cast<float>(x - W / 2.0 / ppm);
    mnw.map_os_z = static_cast<float>(z + H / 2.0 / ppm);
  }
  TempDir dir_;
};

TEST_F(MapDisplay, KsbdRunwaysNorthUp)
{
  const int k = ksbd_index();
  ASSERT_GE(k, 0);
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(k)];
  ASSERT_FALSE(a.rwy.empty());
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, a.rwy[0].lat, a.rwy[0].lon, a.h);
  centre_on(x, z, 40.0f);
  // The region around KSBD holds more airports than the local list takes;
  // the chart draws the local list, here KSBD alone.
  apt_lcl_max = 0;
  apt_lcl_to_wrl[0] = k;
  stg.mapW_tab = 0;
  msc.plt_apt_wrl = -1;
  plot_2d_map(0);
  const shot_image got = SHOT_grab(W, H);
  SHOT_write_png((fs::current_path() / "map_ksbd_actual.png").string(), got);

  // Along the runway's true heading from its centre, on screen with north up
  // and east to the right, lies pavement; the mirror image across the
  // north-south line is open land, as far from the shapes as a corner.
  float cx, cy;
  MAP_xz_to_pix(x, z, &cx, &cy);
  const float psi = a.rwy[0].psi_true * 0.0174533f;
  const float d = 0.35f * a.rwy[0].len * mnw.map_pix_per_meter;
  const uint8_t* land = got.px(900, 100);
  const uint8_t* centre = got.px(static_cast<int>(cx), static_cast<int>(cy));
  const auto differs = [&](const uint8_t* p, const uint8_t* q) {
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
  };
  const auto at = [&](float px, float py) { return got.px(static_cast<int>(px), static_cast<int>(py)); };
  EXPECT_GT(differs(centre, land), 60);
  EXPECT_GT(centre[2], centre[0] + 60);  // the airport colour of this chart mode is blue
  EXPECT_LT(differs(at(cx + d * std::sin(psi), cy + d * std::cos(psi)), centre), 6);
  EXPECT_LT(differs(at(cx - d * std::sin(psi), cy - d * std::cos(psi)), centre), 6);
  EXPECT_LT(differs(at(cx - d * std::sin(psi), cy + d * std::cos(psi)), land), 6);
  EXPECT_LT(differs(at(cx + d * std::sin(psi), cy - d * std::cos(psi)), land), 6);

  const fs::path golden = fs::path(ZN_TEST_SOURCE_DIR) / "golden" / "map_ksbd.png";
  if (std::getenv("ZN_UPDATE_GOLDEN") || !fs::exists(golden)) {
    fs::create_directories(golden.parent_path());
    SHOT_write_png(golden.string(), got);
    return;
  }
  shot_image want;
  ASSERT_TRUE(read_png(golden.string(), &want));
  ASSERT_EQ(want.w, got.w);
  int off = 0;
  for (size_t i = 0; i < want.rgb.size(); ++i)
    if (std::abs(static_cast<int>(want.rgb[i]) - static_cast<int>(got.rgb[i])) > 6) ++off;
  EXPECT_LT(off, static_cast<int>(want.rgb.size() / 1000)) << "differs from " << golden;
}

// A synthetic region of open water with a strip of land along its east edge
// (the last column of grid points), drawn whole at zoom 1 in the
// land-and-water chart: 2 pixels a cell.
class MapGridDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    ASSERT_TRUE(open_map_window());
    env.planet = 0;
    env.lo_x = -45000, env.hi_x = 45000, env.lo_z = -40000, env.hi_z = 40000;
    for (int i = 0; i < REGN_IDIM; ++i)
      for (int j = 0; j < REGN_JDIM; ++j) {
        planexyz[i][j][0] = env.lo_x + 200.0f * i;
        planexyz[i][j][1] = 0;
        planexyz[i][j][2] = env.hi_z - 200.0f * j;
        planenrml[i][j][0] = planenrml[i][j][2] = 0, planenrml[i][j][1] = 1;
        landuse[i][j] = i == REGN_IDIM - 1 ? 1 : 15;
      }
    mnw.win_x = mnw.win_y = 0;
    mnw.map_x1_pix = 0, mnw.map_y1_pix = 0, mnw.map_x2_pix = 900, mnw.map_y2_pix = 800;
    mnw.map_zoom = 1, mnw.map_os_x = env.lo_x, mnw.map_os_z = env.hi_z;
    mnw.top_win = 19;
    stg.numacf = 0, stg.mapW_tab = 0;
    apt_lcl_max = -1;
    // No ships in this region (the region loader puts them in their water).
    for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = 1e7f;
    ren.current_alpha = 1, ren.night_vision_on = 0;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override
  {
    PLAT_release_window();
    PLAT_clear_messages();
  }
  TempDir dir_;
};

TEST_F(MapGridDisplay, ShoreTestStaysInsideTheGrid)
{
  // The last cell column's neighbours reach one column past the grid; the
  // edge column stands for it, so that cell is shore and the read stays in
  // the grid.
  plot_2d_map(0);
  const shot_image got = SHOT_grab(W, H);
  const uint8_t* water = got.px(450, 400);
  const uint8_t* shore = got.px(899, 400);
  // The map light: ambient 0.5 and diffuse 0.5 from (-1, 1, -1), on level ground.
  const float lit = 0.5f + 0.5f / std::sqrt(3.0f);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(shore[k], col_rgb[56][k] * lit * 255, 2) << k;
  for (const auto& [x, y] : {std::pair{896, 400}, std::pair{450, 30}, std::pair{450, 760}}) {
    const uint8_t* p = got.px(x, y);
    EXPECT_EQ(p[0], water[0]) << x << "," << y;
    EXPECT_EQ(p[1], water[1]) << x << "," << y;
    EXPECT_EQ(p[2], water[2]) << x << "," << y;
  }
}
