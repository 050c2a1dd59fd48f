// A custom object placed with the scenery editor and found in the simulator:
// in a fresh install folder with a custom scenery folder of our own (the tile
// of KSBD and one object file), the installed scenery editor, driven by an
// event script, places the object from the folder's open-file dialog beside
// the field, saves the tile and quits. The simulator started in the same
// folder takes a runway start at KSBD: its region loader queues the object
// under its file's path where it was placed, and its object builder has made
// the model from that file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "sim_here.h"

namespace {

constexpr double DEG = M_PI / 180.0;

// The editor's design screen is 1024 x 768 with y up; the script's points
// have y down. Its map shows the whole tile of 34 N, 118 W from (256, 25) up,
// 676 pixels a degree of latitude, east-west shortened by the cosine of the
// latitude under the pointer.
constexpr double MAP_X1 = 256, MAP_Y1 = 25, PIX_PER_DEG = 676;
std::string at(double x, double y)
{
  return std::to_string(static_cast<int>(std::lround(x))) + " " + std::to_string(static_cast<int>(std::lround(768 - y)));
}
double map_y(double lat) { return MAP_Y1 + (lat - 34.0) * PIX_PER_DEG; }
double map_x(double lon, double lat) { return MAP_X1 + (lon + 118.0) * PIX_PER_DEG * std::cos(lat * DEG); }
double map_lat(double y) { return 34.0 + (y - MAP_Y1) / PIX_PER_DEG; }
double map_lon(double x, double y)
{
  return -118.0 + (x - MAP_X1) / (PIX_PER_DEG * std::cos(static_cast<float>(map_lat(y)) * DEG));
}

struct editor_script {
  int t = 100;
  std::string s;
  void click(const std::string& where)
  {
    s += std::to_string(t) + " move " + where + "\n" + std::to_string(t + 1) + " ldown\n" + std::to_string(t + 2) +
         " lup\n";
    t += 4;
  }
  void line(const std::string& msg)
  {
    s += std::to_string(t) + " " + msg + "\n";
    t += 2;
  }
};

void write_file(const std::string& path, const std::string& bytes)
{
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void put(std::ostringstream& o, const char* name, double v) { o << name << ' ' << std::setprecision(12) << v << '\n'; }

TEST(CustomObjectFlown, ACustomObjectPlacedInTheEditorIsBuiltInTheSimulatorsRegion)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  ASSERT_TRUE(in.has("Terrawright")) << "no scenery editor in the install folder";
  const FlightRun first_run = in.first_start_untouched(20);
  ASSERT_EQ(first_run.exit_status, 0) << first_run.std_err << first_run.error_log;

  // "My Field": the default tile of KSBD and a beacon 6 m square, 8 m high.
  const std::string field = in.folder() + "Custom Scenery/My Field/";
  write_file(field + "Earth nav data/+30-120/+34-118.env", in.read("Resources/Earth nav data/+30-120/+34-118.env"));
  write_file(field + "custom objects/beacon.obj",
             "A\n700\n\nbeacon\nquad\n-3 0 -3 0 0\n3 0 -3 1 0\n3 8 3 1 1\n-3 8 3 0 1\nend\n");
  start_records_in(in.folder());
  ASSERT_EQ(IO_apt(0, in.folder() + "Resources/Earth nav data/apt.dat"), 1);
  int ksbd = -1;
  for (size_t a = 0; a < vec_apt.size(); ++a)
    if (std::string(vec_apt[a].apt_id) == "KSBD") ksbd = static_cast<int>(a);
  ASSERT_GE(ksbd, 0);
  const vec_rwy_struct runway = vec_apt[static_cast<size_t>(ksbd)].rwy[0];

  // The editor: the tile fields one up each (34 N, 118 W), the objects mode,
  // the custom object tool, a click on the map 0.004 degree north of the first
  // runway's centre; the dialog opens in "My Field"'s "custom objects:",
  // whose one file Return takes. Saved, quit.
  editor_script b;
  b.click("89 78");
  b.click("89 128");
  const btn_box obj_tab = BTN_tab_box(1, 0, 768);
  b.click(at((obj_tab.x1 + obj_tab.x2) / 2, (obj_tab.y1 + obj_tab.y2) / 2));
  b.click(at(26, 260));
  const double click_y = std::round(map_y(runway.lat + 0.004)), click_x = std::round(map_x(runway.lon, runway.lat));
  b.click(at(click_x, click_y));
  const double placed_lat = map_lat(click_y), placed_lon = map_lon(click_x, click_y);
  b.line("move 500 5");
  b.line("keydown 0x0D");
  b.line("keyup 0x0D");
  b.line("menu 303");
  b.line("menu 307");  // Quit
  write_file(in.folder() + "editor_script.txt", b.s);
  const std::string cmd = "cd '" + in.folder() + "' && ZN_UNATTENDED=1 ZN_EVENT_SCRIPT='" + in.folder() +
                          "editor_script.txt' " + TEST_bounded(600) + "./Terrawright > editor_out.txt 2> editor_err.txt";
  ASSERT_EQ(TEST_bounded_status(std::system(cmd.c_str())), 0) << in.read("editor_err.txt");
  const std::string log = in.read("Error.out");

  // The tile saved back into "My Field" holds the object under its file's name.
  const std::string tile = in.read("Custom Scenery/My Field/Earth nav data/+30-120/+34-118.env");
  ENV_tile t;
  t.planet = 0, t.lat_sou = 34, t.lon_wes = -118;
  ENV_parse_report report;
  ASSERT_EQ(ENV_tile_parse(reinterpret_cast<const unsigned char*>(tile.data()), tile.size(), &t, &report), 1) << log;
  ASSERT_FALSE(t.objects.empty());
  EXPECT_EQ(t.objects.back().type, 8);
  EXPECT_EQ(t.objects.back().name, "beacon");

  // The simulator at KSBD: the object in the region's queue and its model.
  const int lcl = FLIGHT_local_airport(in, "KSBD", "KSBD");
  ASSERT_GE(lcl, 0);
  const int item = tak1 + 300 * lcl;
  std::string out, why;
  const bool ok = SIM_in_child(
      [&](std::string* bytes) {
        if (!SIM_start_here(in, sim_start_options{})) return false;
        SIM_frames(10);
        PLAT_post_message(PLAT_WM_COMMAND, static_cast<uintptr_t>(item), 0);
        SIM_frames(30);
        std::ostringstream o;
        int queued = 0;
        for (const obs_lis_struct& ob : obs_lis) {
          const std::string& p = ob.basic_path;
          if (ob.typ != 8 || p.size() < 10 || p.compare(p.size() - 10, 10, "beacon.obj") != 0) continue;
          ++queued;
          double la, lo, el;
          xdob_latlonel_with_xyz(&la, &lo, &el, ob.x_cent, 0.0, ob.z_cent);
          put(o, "lat", la);
          put(o, "lon", lo);
          put(o, "in_my_field", p.find("My Field") != std::string::npos);
        }
        put(o, "queued", queued);
        int models = 0;
        for (const vec_mod_struct& m : vec_mod)
          if (m.path.size() >= 10 && m.path.compare(m.path.size() - 10, 10, "beacon.obj") == 0) ++models;
        put(o, "models", models);
        put(o, "done", 1);
        *bytes = o.str();
        return true;
      },
      600, &out, &why);
  ASSERT_TRUE(ok) << why;
  const std::map<std::string, double> v = HERE_values_of(out);
  ASSERT_EQ(v.count("done"), 1u) << out;
  ASSERT_EQ(v.at("queued"), 1.0) << out;
  EXPECT_EQ(v.at("in_my_field"), 1.0);
  EXPECT_NEAR(v.at("lat"), placed_lat, 1.0 / 9999);
  EXPECT_NEAR(v.at("lon"), placed_lon, 1.0 / 9999);
  EXPECT_EQ(v.at("models"), 1.0) << out;
}

}  // namespace
