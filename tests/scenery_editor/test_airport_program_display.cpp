// The airports mode in the installed program under the test display: the
// mode's tab, the add-runway button and the airport save item driven by an
// event script, and the saved airport file read again.
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_BITMAP.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "INITNAV_apt.h"
#include "WRL_MAP_apt.h"
#include "WRL_SAVE.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"
#include "hl_gl.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

#include "../frame/program_install.h"

namespace {

// A point of the 1024 x 768 design screen (y up) as the event script gives it.
std::string at_design(float x, float y)
{
  return std::to_string(static_cast<int>(std::lround(x))) + " " + std::to_string(static_cast<int>(std::lround(768 - y)));
}

TEST(TerrawrightAirportDisplay, ARunwayAddedWithTheButtonIsInTheSavedAirportFile)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  start_records_in(in.folder());
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_FALSE(vec_apt.empty());
  const vec_apt_struct first = vec_apt[0];

  int t = 100;
  std::string s;
  const auto click = [&](const std::string& at) {
    s += std::to_string(t) + " move " + at + "\n" + std::to_string(t + 1) + " ldown\n" + std::to_string(t + 2) +
         " lup\n";
    t += 4;
  };
  const btn_box tab = BTN_tab_box(3, 0, 768);
  click(at_design((tab.x1 + tab.x2) / 2, (tab.y1 + tab.y2) / 2));
  click(at_design(150, 689));  // add runway
  s += std::to_string(t) + " menu 304\n";
  t += 2;
  s += std::to_string(t) + " menu 307\n";
  const RunResult r = in.run(s);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;

  start_records_in(in.folder());
  vec_apt.clear();
  ASSERT_EQ(IO_apt(0, ""), 1) << r.error_log;
  ASSERT_FALSE(vec_apt.empty());
  const vec_apt_struct& a = vec_apt[0];
  EXPECT_STREQ(a.apt_id, first.apt_id);
  ASSERT_EQ(a.rwy.size(), first.rwy.size() + 1) << r.error_log;
  // The new runway is a taxiway of 2000 by 100 ft at the centre of the
  // airport's first runway, as the mode orders them.
  const auto added = [&](const vec_apt_struct& x) {
    int n = 0;
    for (const vec_rwy_struct& w : x.rwy)
      n += std::strcmp(w.num_str, "xxx") == 0 && w.len == 2000 && w.width == 100 &&
           std::fabs(w.lat - a.rwy[0].lat) < 1e-5f && std::fabs(w.lon - a.rwy[0].lon) < 1e-5f &&
           APT_surface_code(w.surf_tex) == 1;
    return n;
  };
  EXPECT_EQ(added(a), added(first) + 1);
}

// A runway end dragged on the map with the mouse, as the event script moves
// it: the saved airport file holds the runway with that end where it was
// let go and the other end where it was.
TEST(TerrawrightAirportDisplay, ARunwayEndDraggedOnTheMapIsSavedWhereItWasLetGo)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  start_records_in(in.folder());
  vec_apt.clear();
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_FALSE(vec_apt.empty());
  ASSERT_FALSE(vec_apt[0].rwy.empty());
  // Where the airports mode shows the first airport: its first runway in the
  // middle of the map at zoom 20, as the mode's first frame sets the view.
  mnw.x_res_now = 1024, mnw.y_res_now = 768;
  mnw.map_zoom = 1;
  env.planet = 0;
  wrl_stg = wrl_stg_struct{};
  setup_for_mode(3);
  WRL_forget_request();
  move_to_right_file(vec_apt[0].rwy[0].lat, vec_apt[0].rwy[0].lon);
  float lat0, lon0, lat1, lon1;
  WRL_runway_end(0, 0, 0, &lat0, &lon0);
  WRL_runway_end(0, 0, 1, &lat1, &lon1);
  const float x1 = ret_x_pix(lon1, lat1), y1 = ret_y_pix(lat1);
  ASSERT_TRUE(x1 > mnw.map_x1_pix && x1 < mnw.map_x2_pix && y1 > mnw.map_y1_pix && y1 < mnw.map_y2_pix);
  // The far end is let go 40 pixels east and 30 north of where it was.
  const float to_x = x1 + 40, to_y = y1 + 30;
  const float to_lat = ret_lat(to_y), to_lon = ret_lon(to_x, to_y);

  int t = 100;
  std::string s = "0 clock 20\n0 seed 1\n";
  const auto line = [&](const std::string& msg) {
    s += std::to_string(t) + " " + msg + "\n";
    t += 3;
  };
  const btn_box tab = BTN_tab_box(3, 0, 768);
  line("move " + at_design((tab.x1 + tab.x2) / 2, (tab.y1 + tab.y2) / 2));
  line("ldown");
  line("lup");
  t += 20;  // the tile of the airport loaded and the view set
  line("move " + at_design(x1, y1));
  line("ldown");
  for (int k = 1; k <= 4; ++k) line("move " + at_design(x1 + 10 * k, y1 + 7.5f * k));
  line("lup");
  line("menu 304");
  line("menu 307");
  const RunResult r = in.run(s);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;

  start_records_in(in.folder());
  vec_apt.clear();
  ASSERT_EQ(IO_apt(0, ""), 1) << r.error_log;
  float n_lat0, n_lon0, n_lat1, n_lon1;
  WRL_runway_end(0, 0, 0, &n_lat0, &n_lon0);
  WRL_runway_end(0, 0, 1, &n_lat1, &n_lon1);
  // Within a pixel of the mouse (about 12 m at this zoom).
  const float px_deg = 1.0f / mnw.map_pix_per_meter;
  EXPECT_NEAR(n_lat1, to_lat, 1.5f * px_deg);
  EXPECT_NEAR(n_lon1, to_lon, 2.0f * px_deg);
  EXPECT_NEAR(n_lat0, lat0, 0.2f * px_deg);
  EXPECT_NEAR(n_lon0, lon0, 0.3f * px_deg);
}

// The whole editor window in the airports mode over the generated database:
// the panel of an airport beside the map of its tile; an empty
// database leaves the panel out.
TEST(TerrawrightAirportDisplay, ThePanelOfAnAirportOverTheGeneratedDatabase)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  start_records_in(in.folder());
  mnw.lang = LANG_ENGLISH;
  MACIBM_setupforlang(0);
  ASSERT_TRUE(TEST_open_window(1024, 768));
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
  MACIBM_palette_from_atlas(scratch_array);
  g_OGL_inited = 1;
  mnw.x_res_now = 1024, mnw.y_res_now = 768;
  mnw.menu_up = -1, mnw.top_win = 0, mnw.entry_field = -1;
  mnw.mx = mnw.my = 0;
  wrl_stg = wrl_stg_struct{};
  ASSERT_EQ(IO_apt(0, ""), 1);
  // An airport with runways and taxiways to list.
  for (size_t i = 0; i < vec_apt.size(); ++i)
    if (vec_apt[i].rwy.size() >= 4) {
      wrl_stg.apt_index = static_cast<int>(i);
      break;
    }
  setup_for_mode(3);
  WRL_forget_request();
  const auto draw = [] {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    APPLICATION_update();
    glFinish();
    return SHOT_grab(1024, 768);
  };
  draw();  // the first frame loads the airport's tile
  const shot_image with = draw();
  std::filesystem::create_directories("shots");
  SHOT_write_png("shots/terrawright_airports.png", with);
  const vec_apt_struct& shown = vec_apt[static_cast<size_t>(wrl_stg.apt_index)];
  EXPECT_EQ(env.lat_sou, std::round(shown.rwy[0].lat - 0.5f));
  vec_apt.clear();
  const shot_image without = draw();
  EXPECT_GT(SHOT_mean_difference(with, without), 0.0);
  g_OGL_inited = 0;
  PLAT_release_window();
}

}  // namespace
