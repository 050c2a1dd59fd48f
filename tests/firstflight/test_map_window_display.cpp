// The local map in the running program: opened from its menu command, then a
// click on the chart starts the flight at the clicked point and closes the
// window. The program's screenshots of the local, instructor's and airport's
// maps are kept as map_*_actual.png in the working folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

namespace fs = std::filesystem;

constexpr int MENU_LOCAL_MAP = 1200, MENU_INSTRUCTOR_MAP = 1203, MENU_FIRST_AIRPORT_MAP = 2100;

class MapWindowHereDisplay : public PanelHere {
protected:
  MapWindowHereDisplay() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

void open_and_click(std::ostringstream& o)
{
  HERE_put(o, "start_lat", flt[0].dob_lat);
  PLAT_post_message(PLAT_WM_COMMAND, MENU_LOCAL_MAP, 0);
  SIM_frames(3);
  HERE_put(o, "opened", mnw.top_win);
  HERE_screenshot();  // screenshot_0.bmp in the install folder
  stg.cus_acf_to_place = 0;
  // A point of the chart a third of the way across, in the window's pixels.
  const float px = mnw.map_x1_pix + (mnw.map_x2_pix - mnw.map_x1_pix) / 3;
  const float py = mnw.map_y1_pix + (mnw.map_y2_pix - mnw.map_y1_pix) / 3;
  const int X = static_cast<int>((px + mnw.win_x + mnw.x_off) * mnw.xy_scale + 0.5f);
  const int Y = static_cast<int>(mnw.y_res_now - (py + mnw.win_y) * mnw.xy_scale + 0.5f);
  PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(X, Y));
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(3);
  HERE_put(o, "after_click", mnw.top_win);
  HERE_put(o, "cus_lat", stg.cus_lat);
  HERE_put(o, "cus_lon", stg.cus_lon);
  HERE_put(o, "lat", flt[0].dob_lat);
  HERE_put(o, "lon", flt[0].dob_lon);
  // The instructor's map and the first local airport's map, for the eye.
  PLAT_post_message(PLAT_WM_COMMAND, MENU_INSTRUCTOR_MAP, 0);
  SIM_frames(3);
  HERE_put(o, "instructor", mnw.top_win);
  HERE_screenshot();  // screenshot_1.bmp
  PLAT_post_message(PLAT_WM_COMMAND, MENU_FIRST_AIRPORT_MAP, 0);
  SIM_frames(3);
  HERE_put(o, "airport", mnw.top_win);
  HERE_screenshot();  // screenshot_2.bmp
}

TEST_F(MapWindowHereDisplay, ClickOnTheLocalMapStartsTheFlightThere)
{
  const std::map<std::string, double> v = run(open_and_click);
  ASSERT_TRUE(v.count("lon")) << "the child handed back too little";
  EXPECT_EQ(v.at("opened"), 16);
  EXPECT_EQ(v.at("after_click"), 0);
  // The start moved the aircraft to the clicked point, away from the runway.
  EXPECT_NEAR(v.at("lat"), v.at("cus_lat"), 2e-3);
  EXPECT_NEAR(v.at("lon"), v.at("cus_lon"), 2e-3);
  EXPECT_GT(std::fabs(v.at("lat") - v.at("start_lat")), 1e-3);
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &shot)) << "no screenshot of the map";
  SHOT_write_png((fs::current_path() / "map_window_actual.png").string(), shot);
  // The Pacific off Los Angeles is the chart's water blue, and no pixel is
  // the bright green (0.1, 1, 0.1) the sea was once drawn in.
  int green = 0, sea = 0;
  for (int y = 0; y < shot.h; ++y)
    for (int x = 0; x < shot.w; ++x) {
      const uint8_t* p = shot.px(x, y);
      green += p[1] > 150 && p[0] < 80 && p[2] < 80;
      sea += p[2] > p[0] + 40 && p[2] > p[1] + 15 && p[0] > 60;
    }
  EXPECT_EQ(green, 0);
  EXPECT_GT(sea, shot.w * shot.h / 20);
  EXPECT_EQ(v.at("instructor"), 19);
  EXPECT_EQ(v.at("airport"), 23);
  const char* kept[] = {"map_instructor_actual.png", "map_airport_actual.png"};
  for (int k = 1; k <= 2; ++k)
    if (SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(k) + ".bmp", &shot))
      SHOT_write_png((fs::current_path() / kept[k - 1]).string(), shot);
}

}  // namespace
