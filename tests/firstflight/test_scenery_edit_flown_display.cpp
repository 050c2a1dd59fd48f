// A runway and an object added with the scenery editor and found in the
// simulator, as a new user would: in a fresh install folder the installed
// scenery editor, driven by an event script, finds KSBD in its airport list,
// adds a runway and sets its designator, position, heading and length with
// the fields, places a block of 120 ft beside it in the object mode, saves the
// airports and the tile from the menu and quits. The simulator started in the
// same folder takes the airport menu's runway start on the new runway: it
// stands on the runway's centre line facing its heading, the block stands in
// the loaded region where it was placed, and the view from the runway shows
// it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "INITNAV_coords.h"
#include "INITNAV_obs_lis.h"
#include "IO_ENV_parse.h"
#include "MENUS.h"
#include "bounded_run.h"
#include "flight_install.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr double DEG = M_PI / 180.0;
constexpr double M_PER_DEG = 6378145.0 * DEG;
constexpr float FT = 0.3048f;
constexpr unsigned kForwardNoPanel = 1525;

// The editor's window is 1024 x 768; its controls are laid out on that design
// screen with y up, the script's points have y down.
std::string at(double x, double y)
{
  return std::to_string(static_cast<int>(std::lround(x))) + " " + std::to_string(static_cast<int>(std::lround(768 - y)));
}

struct editor_script {
  int t = 100;
  std::string s;
  void click(double x, double y, int times = 1)
  {
    for (int n = 0; n < times; ++n) {
      s += std::to_string(t) + " move " + at(x, y) + "\n" + std::to_string(t + 1) + " ldown\n" + std::to_string(t + 2) +
           " lup\n";
      t += 4;
    }
  }
  void line(const std::string& msg)
  {
    s += std::to_string(t) + " " + msg + "\n";
    t += 2;
  }
  void key(int vk)
  {
    char l[64];
    std::snprintf(l, sizeof l, "keydown 0x%X", vk);
    line(l);
    std::snprintf(l, sizeof l, "keyup 0x%X", vk);
    line(l);
  }
};

// A click on column `col` of a number field at (x, y): the upper half adds
// the column's place value, the lower half takes it away.
void column(editor_script& b, double x, double y, int col, int times, bool up)
{
  b.click(x + 10.0 * col + 5.0, up ? y + 14.0 : y - 8.0, times);
}

// The object mode's map shows the whole tile of 34 N, 118 W: from (256, 25)
// up, 676 pixels a degree of latitude, east-west shortened by the cosine of
// the latitude under the pointer.
constexpr double MAP_X1 = 256, MAP_Y1 = 25, PIX_PER_DEG = 676;
double map_y(double lat) { return MAP_Y1 + (lat - 34.0) * PIX_PER_DEG; }
double map_x(double lon, double lat) { return MAP_X1 + (lon + 118.0) * PIX_PER_DEG * std::cos(lat * DEG); }
double map_lat(double y) { return 34.0 + (y - MAP_Y1) / PIX_PER_DEG; }
double map_lon(double x, double y)
{
  return -118.0 + (x - MAP_X1) / (PIX_PER_DEG * std::cos(static_cast<float>(map_lat(y)) * DEG));
}

// A point's distance along a runway from its centre and across it, m.
void runway_offset(const vec_rwy_struct& r, double lat, double lon, double* along, double* across)
{
  const double north = (lat - r.lat) * M_PER_DEG, east = (lon - r.lon) * M_PER_DEG * std::cos(r.lat * DEG);
  *along = north * std::cos(r.psi_true * DEG) + east * std::sin(r.psi_true * DEG);
  *across = -north * std::sin(r.psi_true * DEG) + east * std::cos(r.psi_true * DEG);
}

void put(std::ostringstream& o, const char* name, double v) { o << name << ' ' << std::setprecision(12) << v << '\n'; }

int run_editor(const FlightInstall& in, const std::string& script, std::string* log)
{
  const std::string folder = in.folder();
  {
    std::FILE* f = std::fopen((folder + "editor_script.txt").c_str(), "w");
    if (!f) return -1;
    std::fputs(script.c_str(), f);
    std::fclose(f);
  }
  const std::string cmd = "cd '" + folder + "' && ZN_UNATTENDED=1 ZN_EVENT_SCRIPT='" + folder +
                          "editor_script.txt' " + TEST_bounded(600) + "./Terrawright > editor_out.txt 2> editor_err.txt";
  const int status = TEST_bounded_status(std::system(cmd.c_str()));
  *log = in.read("Error.out") + in.read("editor_err.txt");
  return status;
}

TEST(SceneryEditFlown, ARunwayAndABlockAddedInTheEditorAreFoundInTheSimulator)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  ASSERT_TRUE(in.has("Terrawright")) << "no scenery editor in the install folder";
  const FlightRun first_run = in.first_start_untouched(20);
  ASSERT_EQ(first_run.exit_status, 0) << first_run.std_err << first_run.error_log;

  // KSBD as the generated file gives it.
  start_records_in(in.folder());
  ASSERT_EQ(IO_apt(0, in.folder() + "Resources/Earth nav data/apt.dat"), 1);
  int ksbd = -1;
  for (size_t a = 0; a < vec_apt.size(); ++a)
    if (std::string(vec_apt[a].apt_id) == "KSBD") ksbd = static_cast<int>(a);
  ASSERT_GE(ksbd, 0);
  const vec_rwy_struct first = vec_apt[static_cast<size_t>(ksbd)].rwy[0];
  const size_t runways_before = vec_apt[static_cast<size_t>(ksbd)].rwy.size();

  // The new runway: "07" heading 070 true, 5000 by 100 ft, its centre
  // 0.005 degree south of the first runway's.
  const double new_lat = first.lat - 0.005, new_lon = first.lon;
  editor_script b;
  const btn_box apt_tab = BTN_tab_box(3, 0, 768), obj_tab = BTN_tab_box(1, 0, 768);
  b.click((apt_tab.x1 + apt_tab.x2) / 2, (apt_tab.y1 + apt_tab.y2) / 2);
  b.click(280, 408);  // the identifier search field below the airport list
  for (int vk : {'K', 'S', 'B', 'D'}) b.key(vk);
  b.click(150, 689);  // add runway
  // The designator "xxx" stepped back a character a click: X, R, L, C, 9, 8 ...
  b.click(275, 158, 13);  // "0"
  b.click(285, 158, 6);   // "7"
  column(b, 360, 145, 1, 7, true);   // heading: seven tens
  column(b, 360, 95, 1, 3, true);    // length: 2000 + 3 x 1000 ft
  column(b, 220, 45, 4, 5, false);   // latitude: five thousandths south
  // Objects: feet, the block tool, a click on the map's pixel nearest to a
  // point 0.0015 degree north of the new runway's centre, then its height set
  // to 120 ft.
  b.click((obj_tab.x1 + obj_tab.x2) / 2, (obj_tab.y1 + obj_tab.y2) / 2);
  b.line("menu 625");
  b.click(26, 420);
  const double click_y = std::round(map_y(new_lat + 0.0015)), click_x = std::round(map_x(new_lon, new_lat));
  b.click(click_x, click_y);
  const double placed_lat = map_lat(click_y), placed_lon = map_lon(click_x, click_y);
  column(b, 72.5, 175, 0, 10, false);  // down to 0
  column(b, 72.5, 175, 1, 1, true);
  column(b, 72.5, 175, 2, 2, true);
  b.line("menu 304");
  b.line("menu 303");
  b.line("menu 307");  // Quit
  std::string log;
  ASSERT_EQ(run_editor(in, b.s, &log), 0) << log;

  // The saved airport file as the simulator reads it: the new runway is
  // "07x", its third character left as the lower-case x of no side letter.
  RunwayPlace rwy;
  ASSERT_TRUE(FLIGHT_runway(in, "KSBD", "07x", 34.0f, -118.0f, &rwy)) << log;
  const vec_apt_struct& saved = vec_apt[static_cast<size_t>(ksbd)];
  ASSERT_EQ(saved.rwy.size(), runways_before + 1);
  const vec_rwy_struct added = saved.rwy[static_cast<size_t>(rwy.index)];
  EXPECT_NEAR(added.lat, new_lat, 1e-5);
  EXPECT_NEAR(added.lon, new_lon, 1e-5);
  EXPECT_NEAR(added.psi_true, 70.0f, 1e-3f);
  EXPECT_NEAR(added.len, 5000.0f * FT, 0.5f);  // the simulator keeps metres
  // The saved tile: the block is its last object.
  const std::string tile = in.read("Custom Scenery/New Custom Scenery/Earth nav data/+30-120/+34-118.env");
  ENV_tile t;
  t.planet = 0, t.lat_sou = 34, t.lon_wes = -118;
  ENV_parse_report report;
  ASSERT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(tile.data()), tile.size(), &t, &report), 1) << log;
  ASSERT_FALSE(t.objects.empty());
  EXPECT_EQ(t.objects.back().type, 2);
  EXPECT_EQ(t.objects.back().value, 120.0f);
  EXPECT_NEAR(t.objects.back().lat, placed_lat, 1.0 / 9999);
  EXPECT_NEAR(t.objects.back().lon, placed_lon, 1.0 / 9999);
  // Beside the new runway: off its pavement, within its length.
  double block_along, block_across;
  runway_offset(added, placed_lat, placed_lon, &block_along, &block_across);
  EXPECT_LT(std::fabs(block_along), 0.5 * added.len);
  EXPECT_GT(std::fabs(block_across), 0.5 * added.width + 10.0);
  EXPECT_LT(std::fabs(block_across), 300.0);

  // The simulator: the runway start from the airport menu, a few seconds on
  // the runway, the block in the region, the program's screenshot.
  const int lcl = FLIGHT_local_airport(in, "KSBD", "KSBD");
  ASSERT_GE(lcl, 0);
  const int item = tak1 + 300 * lcl + 2 * rwy.index;
  std::string out, why;
  const bool ok = SIM_in_child(
      [&](std::string* bytes) {
        if (!SIM_start_here(in, sim_start_options{})) return false;
        SIM_frames(10);
        PLAT_post_message(PLAT_WM_COMMAND, static_cast<uintptr_t>(item), 0);
        SIM_frames(60);
        PLAT_post_message(PLAT_WM_COMMAND, kForwardNoPanel, 0);
        SIM_frames(5);
        std::ostringstream o;
        put(o, "lat", flt[0].dob_lat);
        put(o, "lon", flt[0].dob_lon);
        put(o, "psi", flt[0].psi);
        // The block: the region's object of its kind and height nearest to
        // where it was placed, and where that place is in the region.
        double x, y, z;
        xdob_xyz_with_latlonel(&x, &y, &z, placed_lat, placed_lon, 0.0);
        double best = 1e30;
        for (const obs_lis_struct& ob : obs_lis) {
          if (ob.typ != 2 || std::fabs(ob.dh - 120.0f * FT) > 0.01f) continue;
          const double d = std::hypot(ob.x_cent - x, ob.z_cent - z);
          if (d >= best) continue;
          best = d;
          double la, lo, el;
          xdob_latlonel_with_xyz(&la, &lo, &el, ob.x_cent, y, ob.z_cent);
          put(o, "block_lat", la);
          put(o, "block_lon", lo);
          put(o, "block_dh", ob.dh);
        }
        HERE_screenshot();
        put(o, "done", 1);
        *bytes = o.str();
        return true;
      },
      600, &out, &why);
  ASSERT_TRUE(ok) << why;
  const std::map<std::string, double> v = HERE_values_of(out);
  ASSERT_EQ(v.count("done"), 1u) << out;

  // On the runway: on its centre line within its length, facing its heading.
  double along, across;
  runway_offset(added, v.at("lat"), v.at("lon"), &along, &across);
  std::printf("on the new runway: %.1f m along from its centre, %.2f m across\n", along, across);
  EXPECT_LT(std::fabs(along), 0.5 * added.len);
  EXPECT_NEAR(across, 0.0, 2.0);
  EXPECT_LT(FLIGHT_heading_diff(v.at("psi"), added.psi_true), 1.0);
  // The block where it was placed, with its height.
  ASSERT_EQ(v.count("block_lat"), 1u) << "no block of 120 ft in the region";
  EXPECT_NEAR(v.at("block_lat"), placed_lat, 1.0 / 9999);
  EXPECT_NEAR(v.at("block_lon"), placed_lon, 1.0 / 9999);
  EXPECT_NEAR(v.at("block_dh"), 120.0 * FT, 0.01);

  shot_image view;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &view)) << "no screenshot";
  SHOT_write_png("scenery_edit_flown.png", view);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/scenery_edit_flown.png", view, 100);
}

}  // namespace
