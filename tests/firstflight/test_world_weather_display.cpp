// The world map and the weather window in the running program: the globe
// turned by the circling view and clicked over the default airport starts on
// its runway; the weather window's random button draws new weather and
// closes. The program's screenshots are kept as world_map_actual.png,
// weather_actual.png and weather_after_actual.png in the working folder.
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

constexpr int MENU_WORLD_MAP = 1202, MENU_WEATHER = 902;

class WorldWeatherHereDisplay : public PanelHere {
protected:
  WorldWeatherHereDisplay() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

// A press and release at a window point, in the screen's pixels.
void click_at(float x, float y)
{
  const int X = static_cast<int>((x + mnw.win_x + mnw.x_off) * mnw.xy_scale + 0.5f);
  const int Y = static_cast<int>(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale + 0.5f);
  PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(X, Y));
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(3);
}

// The airport nearest the aircraft's start.
int start_airport()
{
  int best = -1;
  double best_d = 0;
  for (int k = 0; k < static_cast<int>(vec_apt.size()); ++k) {
    if (vec_apt[k].rwy.empty()) continue;
    const double d = std::hypot(vec_apt[k].rwy[0].lat - flt[0].dob_lat, vec_apt[k].rwy[0].lon - flt[0].dob_lon);
    if (best < 0 || d < best_d) best = k, best_d = d;
  }
  return best;
}

void world_map_then_weather(std::ostringstream& o)
{
  const int a = start_airport();
  HERE_put(o, "airport", a);
  if (a < 0) return;
  const float lat = vec_apt[a].rwy[0].lat, lon = vec_apt[a].rwy[0].lon;
  // Away from the airport first, so that the start is seen to bring it back.
  flt[0].dob_lat += 0.5;
  PLAT_post_message(PLAT_WM_COMMAND, MENU_WORLD_MAP, 0);
  SIM_frames(2);
  HERE_put(o, "opened", mnw.top_win);
  // The circling view turned so that the airport comes under the globe's
  // centre; the globe follows it over the frames.
  ren.circ_psi_rad = (-lon - 90.0f) * con.degtorad;
  ren.circ_the_rad = lat * con.degtorad;
  SIM_frames(60);
  HERE_screenshot();  // screenshot_0.bmp
  click_at(mnw.win_dx * 0.5f, (10 + mnw.win_dy - 30) * 0.5f);
  HERE_put(o, "after_click", mnw.top_win);
  HERE_put(o, "chosen", msc.loc_apt_wrl);
  HERE_put(o, "d_lat", flt[0].dob_lat - lat);
  HERE_put(o, "d_lon", flt[0].dob_lon - lon);

  PLAT_post_message(PLAT_WM_COMMAND, MENU_WEATHER, 0);
  stg.wxrW_tab = 0;
  SIM_frames(3);
  HERE_put(o, "weather", mnw.top_win);
  HERE_screenshot();  // screenshot_1.bmp
  HERE_put(o, "vis_before", atm.vis_rep);
  HERE_put(o, "base_before", atm.base_h_MSL[0]);
  click_at(mnw.win_dx * 0.5f, 28);
  HERE_put(o, "after_random", mnw.top_win);
  HERE_put(o, "vis_after", atm.vis_rep);
  HERE_put(o, "base_after", atm.base_h_MSL[0]);
  SIM_frames(20);
  HERE_screenshot();  // screenshot_2.bmp
}

TEST_F(WorldWeatherHereDisplay, WorldMapClickStartsOnTheAirportAndRandomWeatherChangesTheSky)
{
  const std::map<std::string, double> v = run(world_map_then_weather);
  ASSERT_TRUE(v.count("base_after")) << "the child handed back too little";
  EXPECT_EQ(v.at("opened"), 18);
  EXPECT_EQ(v.at("after_click"), 0);
  EXPECT_EQ(v.at("chosen"), v.at("airport"));
  // On its runway: within a runway's length of the runway's first end.
  EXPECT_LT(std::fabs(v.at("d_lat")), 0.05);
  EXPECT_LT(std::fabs(v.at("d_lon")), 0.05);
  EXPECT_EQ(v.at("weather"), 4);
  EXPECT_EQ(v.at("after_random"), 0);
  EXPECT_TRUE(v.at("vis_after") != v.at("vis_before") || v.at("base_after") != v.at("base_before"));
  const char* kept[] = {"world_map_actual.png", "weather_actual.png", "weather_after_actual.png"};
  for (int k = 0; k < 3; ++k) {
    shot_image shot;
    if (SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(k) + ".bmp", &shot))
      SHOT_write_png((fs::current_path() / kept[k]).string(), shot);
  }
}

}  // namespace
