// The map window's chart of the default region around KSBD, read from the
// generated install folder and drawn with the interface atlas loaded (its
// symbols, font and palette): runway shapes where the airport file puts them,
// north up, kept as a golden picture; and the shore colour at the edges of
// the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "4_clouds.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_coords.h"
#include "INITNAV_load.h"
#include "HL_MATH_FUN.h"
#include "INITNAV_region.h"
#include "MAP_plot.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_support.h"
#include "test_window.h"


namespace {
namespace fs = std::filesystem;

constexpr double KSBD_LAT = 34.0954, KSBD_LON = -117.2349;
constexpr int W = 1024, H = 768;

bool open_map_window()
{
  if (!TEST_open_window(W, H)) return false;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  return true;
}

int ksbd_index()
{
  for (size_t k = 0; k < vec_apt.size(); ++k)
    if (std::string(vec_apt[k].apt_id) == "KSBD") return static_cast<int>(k);
  return -1;
}

// Compares the picture with the golden one of that name: fewer than one colour
// channel in `per` may be more than 6 apart. With ZN_UPDATE_GOLDEN set the
// picture becomes the golden one; a missing golden one fails the test.
void expect_golden(const shot_image& got, const char* name, int per)
{
  SHOT_expect_golden((fs::path(ZN_TEST_SOURCE_DIR) / "golden" / name).string(), got, per);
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
    // The interface atlas as the start-up loads it: the symbols, the font and
    // the palette the charts are drawn with.
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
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
  // Centres the map on KSBD's first runway at the zoom: KSBD's index in the
  // airport list and the runway's local point; -1 when the airport or its
  // runway is missing.
  int centre_on_ksbd(float zoom, double* x, double* z)
  {
    const int k = ksbd_index();
    if (k < 0 || vec_apt[static_cast<size_t>(k)].rwy.empty()) return -1;
    const vec_apt_struct& a = vec_apt[static_cast<size_t>(k)];
    double y;
    xdob_xyz_with_latlonel(x, &y, z, a.rwy[0].lat, a.rwy[0].lon, a.h);
    centre_on(*x, *z, zoom);
    return k;
  }
  // Draws the chart; its picture is also kept in the working folder as
  // <name>_actual.png, to look at beside the golden one.
  static shot_image draw_kept(const std::string& name)
  {
    plot_2d_map(0);
    shot_image got = SHOT_grab(W, H);
    SHOT_write_png((fs::current_path() / (name + "_actual.png")).string(), got);
    return got;
  }
  TempDir dir_;
};

TEST_F(MapDisplay, KsbdRunwaysNorthUp)
{
  double x, z;
  const int k = centre_on_ksbd(40.0f, &x, &z);
  ASSERT_GE(k, 0);
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(k)];
  // The region around KSBD holds more airports than the local list takes;
  // the chart draws the local list, here KSBD alone.
  apt_lcl_max = 0;
  apt_lcl_to_wrl[0] = k;
  stg.mapW_tab = 0;
  msc.plt_apt_wrl = -1;
  const shot_image got = draw_kept("map_ksbd");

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

  // Tight enough that one symbol drawn as an opaque box (its one fix) shows.
  expect_golden(got, "map_ksbd.png", 4000);
}

// The chart around KSBD at a zoom that shows the navaids, fixes, airways and
// the airports of the local list, the selected airport's centre lines out to
// 10 nm; kept as a golden picture.
TEST_F(MapDisplay, KsbdNavaidsAndFixesGolden)
{
  double x, z;
  const int k = centre_on_ksbd(5.5f, &x, &z);
  ASSERT_GE(k, 0);
  stg.mapW_tab = 0;
  msc.plt_apt_wrl = k;
  for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = 1e7f;  // no ships inland
  const shot_image got = draw_kept("map_ksbd_navaids");

  // Every charted navaid in the picture marks its own position.
  const uint8_t* land = got.px(1000, 100);
  int shown = 0;
  for (const vec_nav_struct& n : vec_nav) {
    if (!n.inreg || !MAP_nav_shown(n.type, mnw.top_win)) continue;
    float sx, sy;
    MAP_latlon_to_pix(n.lat, n.lon, n.h, &sx, &sy);
    if (sx < 20 || sx > W - 20 || sy < 20 || sy > H - 20) continue;
    ++shown;
    const uint8_t* p = got.px(static_cast<int>(sx), static_cast<int>(sy));
    EXPECT_GT(std::abs(p[0] - land[0]) + std::abs(p[1] - land[1]) + std::abs(p[2] - land[2]), 20) << n.nav_id;
  }
  EXPECT_GE(shown, 1);

  expect_golden(got, "map_ksbd_navaids.png", 1000);
}

// The elevation chart around KSBD zoomed out, where the airports are symbols
// without names drawn straight after the land: the airports' and navaids'
// symbols lie over the coloured land, the roads and each other, and their
// clear texels show all of it; kept as a golden picture.
TEST_F(MapDisplay, KsbdElevationChartUnderTheSymbolsGolden)
{
  double x, z;
  const int k = centre_on_ksbd(3.5f, &x, &z);
  ASSERT_GE(k, 0);
  stg.mapW_tab = 2;
  msc.plt_apt_wrl = -1;
  for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = 1e7f;  // no ships inland
  const shot_image got = draw_kept("map_ksbd_elevation");
  expect_golden(got, "map_ksbd_elevation.png", 1000);
}

// The navaids, fixes, airways and scale marks that lie wholly outside a map
// rectangle smaller than the window are left out: the picture is the one
// drawing them all under the map's scissor box gives, pixel for pixel, with
// marks cut by each edge and the window away from the screen's corner. The
// land's cells wholly inside the map go in one draw and those reaching past
// it in another; with the map as large as the screen the renderer clips the
// second.
TEST_F(MapDisplay, MarksOutsideTheMapRectangleLeftOutGiveTheSamePicture)
{
  stg.mapW_tab = 0;
  for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = 1e7f;  // no ships inland
  const auto picture = [&](bool cull) {
    MAP_cull_outside = cull;
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(0);
    return SHOT_grab(W, H);
  };
  struct placing {
    float win_x, win_y, x1, y1, x2, y2, zoom;
  };
  for (const placing p : {placing{30, 20, 170, 110, 730, 560, 5.5f}, placing{30, 20, 170, 110, 730, 560, 12.0f},
                          placing{0, 0, 0, 0, W, H, 5.5f}}) {
    const float zoom = p.zoom;
    SCOPED_TRACE(testing::Message() << "zoom " << zoom << " map " << p.x2 - p.x1 << " wide");
    mnw.win_x = p.win_x, mnw.win_y = p.win_y;
    mnw.map_x1_pix = p.x1, mnw.map_y1_pix = p.y1, mnw.map_x2_pix = p.x2, mnw.map_y2_pix = p.y2;
    double x, z;
    const int k = centre_on_ksbd(zoom, &x, &z);
    ASSERT_GE(k, 0);
    msc.plt_apt_wrl = k;
    const shot_image all = picture(false), culled = picture(true);
    int changed = 0, lit = 0;
    for (size_t i = 0; i < all.rgb.size(); ++i) changed += all.rgb[i] != culled.rgb[i], lit += all.rgb[i] != 0;
    EXPECT_EQ(changed, 0);
    EXPECT_GT(lit, 100000);  // the chart was drawn
  }
  MAP_cull_outside = true;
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
  // The sea reads as water, the shore a deeper blue round it: blue well
  // over red and green (the palette's greens made a sea look like a field).
  const float sea_rgb[3] = {0.55f, 0.72f, 0.92f}, shore_rgb[3] = {0.25f, 0.45f, 0.75f};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(water[k], sea_rgb[k] * lit * 255, 2) << k;
    EXPECT_NEAR(shore[k], shore_rgb[k] * lit * 255, 2) << k;
  }
  EXPECT_GT(water[2], water[1] + 20);
  EXPECT_GT(water[2], water[0] + 60);
  for (const auto& [x, y] : {std::pair{896, 400}, std::pair{450, 30}, std::pair{450, 760}}) {
    const uint8_t* p = got.px(x, y);
    EXPECT_EQ(p[0], water[0]) << x << "," << y;
    EXPECT_EQ(p[1], water[1]) << x << "," << y;
    EXPECT_EQ(p[2], water[2]) << x << "," << y;
  }
}

namespace {

// A navaid record of the given kind at the local point (x, z), in the region.
int add_navaid(int type, double x, double z, float psi_true = 0.0f)
{
  vec_nav_struct n = zero_nav;
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x, 0.0, z);
  n.type = type, n.lat = static_cast<float>(lat), n.lon = static_cast<float>(lon), n.h = 0;
  n.psi_true = psi_true, n.inreg = 1, n.frq = 11530;
  n.nav_name = "A NAME LONGER THAN TEN";
  vec_nav.push_back(n);
  return static_cast<int>(vec_nav.size()) - 1;
}

int rgb_distance(const uint8_t* p, const uint8_t* q)
{
  return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
}

}  // namespace

TEST_F(MapGridDisplay, NavaidSymbolsByWindowAndChartMode)
{
  // One navaid on open water; a pixel 30 px east of it lies inside the VOR's
  // large rose but outside every small cell and label; one 30 px along the
  // back course (the course points to true north, turned to the grid's
  // north) lies on a localizer's feather.
  struct Case {
    const char* name;
    int type, top_win, mode;
    float zoom;
    bool centre, east, back;
  } cases[] = {
      {"VOR rose", 3, 19, 0, 1.0f, true, true, true},
      {"VOR cell in the large window", 3, 23, 0, 1.0f, true, false, false},
      {"NDB", 2, 19, 1, 1.0f, true, false, false},
      {"localizer, map window", 4, 19, 0, 1.0f, false, false, false},
      {"localizer, large window", 4, 23, 0, 1.0f, true, false, true},
      {"marker, large window", 8, 23, 0, 1.0f, true, false, false},
      {"elevation chart zoomed out", 3, 19, 2, 1.5f, false, false, false},
      {"elevation chart zoomed in", 3, 19, 2, 1.6f, true, true, true},
      {"radar chart", 3, 19, 3, 4.0f, false, false, false},
      {"textured chart", 3, 19, 4, 4.0f, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vec_nav.clear();
    mnw.top_win = c.top_win;
    stg.mapW_tab = c.mode;
    mnw.map_zoom = c.zoom;
    const double x = 1000.0, z = 500.0;
    // Centre the chart on the navaid at this zoom.
    const float ppm = c.zoom * std::min(800.0f / (env.hi_z - env.lo_z), 900.0f / (env.hi_x - env.lo_x));
    mnw.map_os_x = static_cast<float>(x - 450.0 / ppm), mnw.map_os_z = static_cast<float>(z + 400.0 / ppm);
    add_navaid(c.type, x, z);
    glClear(GL_COLOR_BUFFER_BIT);
    const shot_image none = [&] {
      vec_nav[0].inreg = 0;  // the same chart without the navaid
      plot_2d_map(0);
      vec_nav[0].inreg = 1;
      return SHOT_grab(W, H);
    }();
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(0);
    const shot_image got = SHOT_grab(W, H);
    float sx, sy;
    MAP_latlon_to_pix(vec_nav[0].lat, vec_nav[0].lon, 0.0, &sx, &sy);
    ASSERT_NEAR(sx, 450.0f, 60.0f);  // near the middle
    ASSERT_NEAR(sy, 400.0f, 60.0f);
    const auto changed = [&](float px, float py) {
      const int ix = static_cast<int>(px), iy = static_cast<int>(py);
      int most = 0;  // a line may fall on either neighbouring pixel
      for (int dx = -1; dx <= 1; ++dx) most = std::max(most, rgb_distance(got.px(ix + dx, iy), none.px(ix + dx, iy)));
      return most > 20;
    };
    EXPECT_EQ(changed(sx, sy), c.centre);
    EXPECT_EQ(changed(sx + 30, sy), c.east);
    const float a = (z_north_os(vec_nav[0].lat, vec_nav[0].lon) + 180.0f) * 0.0174533f;
    EXPECT_EQ(changed(sx + 30 * std::sin(a), sy + 30 * std::cos(a)), c.back);
  }
  vec_nav.clear();
}

TEST_F(MapGridDisplay, ShipsFireAndRangeRings)
{
  // Ships on open water at distinct points; slots 2 and 5 are never charted.
  const double at[BOAT_SLOTS][2] = {{-30000, 20000}, {-10000, 20000}, {10000, 20000},
                                    {30000, 20000},  {-30000, -20000}, {-10000, -20000}};
  for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = static_cast<float>(at[s][0]), env.boat_z[s] = static_cast<float>(at[s][1]);
  scn.fire_avail = 1;
  scn.firexyz[0][0] = 20000, scn.firexyz[0][2] = -20000;
  con.sl_T_cel = 15.0f;
  atm.rain_set = 0.0f;
  // The user's aircraft far from all of them.
  stg.numacf = 1;
  flt[0].dob_x = 0, flt[0].dob_z = 0;
  veh[0].size_x = veh[0].size_z = 10.0f;

  const auto draw = [&](int top_win) {
    mnw.top_win = top_win;
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(0);
    return SHOT_grab(W, H);
  };
  const shot_image got = draw(19);
  const uint8_t* water = got.px(600, 600);
  const auto marked = [&](double x, double z) {
    float sx, sy;
    MAP_xz_to_pix(x, z, &sx, &sy);
    return rgb_distance(got.px(static_cast<int>(sx), static_cast<int>(sy)), water) > 20;
  };
  for (int s = 0; s < BOAT_SLOTS; ++s) EXPECT_EQ(marked(at[s][0], at[s][1]), s != 2 && s != 5) << s;
  EXPECT_TRUE(marked(20000, -20000));  // the fire
  // The 20 nm ring's east spoke runs from the aircraft: 100 px out it is
  // drawn in the map window and not in the large one.
  const float r = 20.0f * con.nmtomtrs * mnw.map_pix_per_meter;
  ASSERT_GT(r, 150.0f);
  float ax, ay;
  MAP_xz_to_pix(0, 0, &ax, &ay);
  EXPECT_GT(rgb_distance(got.px(static_cast<int>(ax) + 100, static_cast<int>(ay)), water), 20);
  const shot_image large = draw(23);
  EXPECT_LT(rgb_distance(large.px(static_cast<int>(ax) + 100, static_cast<int>(ay)), water), 3);

  // Rain puts the fire out; a ship outside the region is not charted.
  atm.rain_set = 0.2f;
  env.boat_x[0] = 1e7f;
  const shot_image wet = draw(19);
  float fx, fy, bx, by;
  MAP_xz_to_pix(20000, -20000, &fx, &fy);
  MAP_xz_to_pix(at[0][0], at[0][1], &bx, &by);
  EXPECT_LT(rgb_distance(wet.px(static_cast<int>(fx), static_cast<int>(fy)), water), 3);
  EXPECT_LT(rgb_distance(wet.px(static_cast<int>(bx), static_cast<int>(by)), water), 3);
  scn.fire_avail = 0;
}

TEST_F(MapGridDisplay, LineFeaturesJoinSegmentMidpointsChainByChain)
{
  // Two road chains in one cell's list: one west of the middle running east,
  // one in the north-east. Each is a strip through its segments' midpoints;
  // the first chain's last segment ends the strip, so nothing joins them.
  const auto seg = [](float x0, float z0, float x1, float z1, bool last) {
    vec_lin_struct s{};
    s.data[0] = x0, s.data[2] = z0, s.data[3] = x1, s.data[5] = z1;
    s.data[8] = last ? -999.0f : 1.0f;
    return s;
  };
  std::vector<vec_lin_struct>& roads = buc[10][10].vec_roads;
  roads = {seg(-30000, 0, -20000, 0, false), seg(-20000, 0, -10000, 0, true),
           seg(10000, -20000, 20000, -20000, false), seg(20000, -20000, 30000, -20000, true)};
  for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = 1e7f;
  struct Case {
    int mode;
    bool drawn;
  } cases[] = {{2, true}, {4, true}, {0, false}, {3, false}, {5, false}};
  for (const Case& c : cases) {
    stg.mapW_tab = c.mode;
    glClear(GL_COLOR_BUFFER_BIT);
    roads.swap(buc[10][10].vec_trail);  // the same chart without the roads
    plot_2d_map(0);
    const shot_image none = SHOT_grab(W, H);
    roads.swap(buc[10][10].vec_trail);
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(0);
    const shot_image got = SHOT_grab(W, H);
    const auto changed = [&](double x, double z) {
      float sx, sy;
      MAP_xz_to_pix(x, z, &sx, &sy);
      int most = 0;
      for (int d = -1; d <= 1; ++d) {
        const int ix = static_cast<int>(sx), iy = static_cast<int>(sy) + d;
        most = std::max(most, rgb_distance(got.px(ix, iy), none.px(ix, iy)));
      }
      return most > 10;
    };
    EXPECT_EQ(changed(-20000, 0), c.drawn) << c.mode;      // between the first chain's midpoints
    EXPECT_EQ(changed(20000, -20000), c.drawn) << c.mode;  // between the second's
    EXPECT_FALSE(changed(0, -10000)) << c.mode;            // where a join would run
    EXPECT_FALSE(changed(-27000, 0)) << c.mode;            // beyond the first midpoint
  }
  roads.clear();
}

// The radar chart lays the weather radar's picture of the cloud field over the
// grey land, from the field's corner at its drifted origin; the other charts
// do not show it.
TEST_F(MapGridDisplay, RadarChartShowsTheCloudFieldWhereItLies)
{
  // The picture goes to its texture once a context is known to exist.
  const int inited = g_OGL_inited;
  g_OGL_inited = 1;
  atm.prim_layer = 0, atm.base_h_MSL[0] = 0.0f, ren.act_puf_rad = 0.0f;
  ren.all_bucs_dx = ren.all_bucs_dz = 40000.0f, ren.all_bucs_dh = 12000.0f;
  ren.cld_buc00_origin_x = -30000.0f, ren.cld_buc00_origin_z = 25000.0f;
  const auto fill_west_half = [](float rho) {
    for (int x = 1; x < 128; ++x)
      for (int z = 1; z < 255; ++z) parcel_rho[x][0][z] = rho;
    radar_tex_update();
  };
  // Inside the field's western half, its eastern half, and west of the field.
  const double west[2] = {-30000.0 + 10000.0, 25000.0 - 20000.0};
  const double east[2] = {-30000.0 + 30000.0, 25000.0 - 20000.0};
  const double outside[2] = {-38000.0, 25000.0 - 20000.0};
  for (int mode : {3, 0, 4}) {
    SCOPED_TRACE(mode);
    stg.mapW_tab = mode;
    fill_west_half(0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(0);
    const shot_image clear = SHOT_grab(W, H);
    fill_west_half(0.9f);
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(0);
    const shot_image got = SHOT_grab(W, H);
    const auto changed = [&](const double* xz) {
      float sx, sy;
      MAP_xz_to_pix(xz[0], xz[1], &sx, &sy);
      const int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
      return rgb_distance(got.px(ix, iy), clear.px(ix, iy)) > 30;
    };
    EXPECT_EQ(changed(west), mode == 3);
    EXPECT_FALSE(changed(east));
    EXPECT_FALSE(changed(outside));
  }
  fill_west_half(0.0f);
  g_OGL_inited = inited;
}

// The user's aircraft is charted with its top view: texels the picture leaves
// clear show the chart behind the icon, the drawn ones cover it.
TEST_F(MapGridDisplay, AircraftIconShowsTheChartThroughItsClearTexels)
{
  for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = 1e7f;
  mnw.top_win = 23;  // no range rings across the icon
  flt[0].dob_x = 0, flt[0].dob_z = 0, flt[0].psi = 0;
  veh[0].size_x = veh[0].size_z = 10.0f;  // a 30 pixel square
  // A 4 x 4 picture: the middle 2 x 2 opaque white, the ring clear magenta.
  std::vector<uint8_t> rgba;
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) {
      const bool mid = s >= 1 && s <= 2 && t >= 1 && t <= 2;
      rgba.insert(rgba.end(), {255, static_cast<uint8_t>(mid ? 255 : 0), 255, static_cast<uint8_t>(mid ? 255 : 0)});
    }
  constexpr int ACF_TOP_SLOT0 = 180;
  glBindTexture(GL_TEXTURE_2D, ACF_TOP_SLOT0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  for (int& t : o_tex) t = -1;
  const auto draw = [&](int aircraft) {
    stg.numacf = aircraft;
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(0);
    return SHOT_grab(W, H);
  };
  const shot_image none = draw(0), got = draw(1);
  float ax, ay;
  MAP_xz_to_pix(0, 0, &ax, &ay);
  const int x = static_cast<int>(ax), y = static_cast<int>(ay);
  EXPECT_GT(rgb_distance(got.px(x, y), none.px(x, y)), 60);  // the drawn middle
  for (const auto& [dx, dy] : {std::pair{-12, -12}, std::pair{12, -12}, std::pair{-12, 12}, std::pair{12, 12}})
    EXPECT_LT(rgb_distance(got.px(x + dx, y + dy), none.px(x + dx, y + dy)), 4) << dx << "," << dy;
  stg.numacf = 0;
  GLuint name = ACF_TOP_SLOT0;
  glDeleteTextures(1, &name);
}
