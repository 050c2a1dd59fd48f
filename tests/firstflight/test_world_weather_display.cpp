// The world map and the weather window in the running program: the globe
// turned by the circling-view keys and clicked over the default airport starts on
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
#include "HL_MATH_FUN.h"
#include "Hl_MNW.h"
#include "WINDOWS_wrl.h"
#include "2_view_frame.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

namespace fs = std::filesystem;

constexpr float PI = 3.14159265f;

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
  // The circling view turned by its keys, as the user presses them, until the
  // airport lies under the globe's centre: shifted arrows for the coarse turn,
  // plain ones for the last step. The globe follows over the frames.
  const float psi0 = ren.circ_psi_rad, the0 = ren.circ_the_rad;
  const float want_psi = fltwrap((-lon - 90.0f) * con.degtorad, 0.0f, 2.0f * PI);
  const float want_the = lat * con.degtorad;
  int presses = 0;
  for (int shift : {1, 0}) {
    if (shift) PLAT_post_message(PLAT_WM_KEYDOWN, PLAT_VK_SHIFT, 0);
    for (int n = 0; n < 60; ++n) {
      const float dpsi = fltwrap(want_psi - ren.circ_psi_rad, -PI, PI), dthe = want_the - ren.circ_the_rad;
      const float step = WORLD_pan_rate(ren.circ_dist) * (shift ? 10.0f : 1.0f) * mnw.prd_FM;
      if (std::fabs(dpsi) > 0.5f * step) HERE_key(dpsi > 0 ? PLAT_VK_LEFT : PLAT_VK_RIGHT);
      else if (std::fabs(dthe) > 0.5f * step) HERE_key(dthe > 0 ? PLAT_VK_UP : PLAT_VK_DOWN);
      else break;
      ++presses;
    }
    if (shift) PLAT_post_message(PLAT_WM_KEYUP, PLAT_VK_SHIFT, 0);
  }
  HERE_put(o, "presses", presses);
  HERE_put(o, "psi_moved", std::fabs(fltwrap(ren.circ_psi_rad - psi0, -PI, PI)) * con.radtodeg);
  HERE_put(o, "the_moved", std::fabs(ren.circ_the_rad - the0) * con.radtodeg);
  HERE_put(o, "psi_left", std::fabs(fltwrap(want_psi - ren.circ_psi_rad, -PI, PI)) * con.radtodeg);
  HERE_put(o, "the_left", std::fabs(want_the - ren.circ_the_rad) * con.radtodeg);
  SIM_frames(60);
  const wrl_turn t = WRL_turn();
  HERE_put(o, "turn_lon_left", std::fabs(fltwrap(t.lon - ren.circ_psi_rad * con.radtodeg, -180.0f, 180.0f)));
  HERE_put(o, "turn_lat_left", std::fabs(t.lat - ren.circ_the_rad * con.radtodeg));
  HERE_screenshot();  // screenshot_0.bmp
  // The click on the screen pixel the window maps nearest the airport's own
  // point of the globe as it now stands. A pixel spans about 0.2 degrees, so
  // where airports crowd the airport the window finds there may be a
  // neighbour: that one is the airport the click stands for.
  const float x1 = 10, y1 = 10, x2 = mnw.win_dx - 10, y2 = mnw.win_dy - 30;
  const float mx = x1 + (fltwrap(lon + t.lon + 90.0f, -180.0f, 180.0f) + 90.0f) / 180.0f * (x2 - x1);
  const float my = y1 + (lat - t.lat + 90.0f) / 180.0f * (y2 - y1);
  const int X0 = static_cast<int>((mx + mnw.win_x + mnw.x_off) * mnw.xy_scale + 0.5f);
  const int Y0 = static_cast<int>(mnw.y_res_now - (my + mnw.win_y) * mnw.xy_scale + 0.5f);
  int X = X0, Y = Y0, aimed = -1;
  float best = 1e9f;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const float px = (X0 + dx) / mnw.xy_scale - mnw.win_x - mnw.x_off;
      const float py = (mnw.y_res_now - (Y0 + dy)) / mnw.xy_scale - mnw.win_y;
      float la = 0, lo = 0, d = 0;
      WRL_pointer(px, py, x1, y1, x2, y2, t, &la, &lo);
      const float off = std::hypot(la - lat, lo - lon);
      if (off < best) best = off, X = X0 + dx, Y = Y0 + dy, aimed = WRL_nearest_airport(la, lo, &d);
    }
  HERE_put(o, "aimed", aimed);
  HERE_put(o, "aim_off", best);
  PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(X, Y));
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(3);
  HERE_put(o, "after_click", mnw.top_win);
  const int chosen = msc.loc_apt_wrl;
  HERE_put(o, "chosen", chosen);
  if (chosen < 0 || chosen >= static_cast<int>(vec_apt.size()) || vec_apt[chosen].rwy.empty()) return;
  HERE_put(o, "chosen_from_default", std::hypot(vec_apt[chosen].rwy[0].lat - lat, vec_apt[chosen].rwy[0].lon - lon));
  HERE_put(o, "d_lat", flt[0].dob_lat - vec_apt[chosen].rwy[0].lat);
  HERE_put(o, "d_lon", flt[0].dob_lon - vec_apt[chosen].rwy[0].lon);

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
  // The keys turned the circling view to the airport, within half a plain
  // step (0.4 rad/s for one frame), and the globe followed it.
  EXPECT_GT(v.at("presses"), 2);
  EXPECT_GT(v.at("psi_moved") + v.at("the_moved"), 5.0);
  EXPECT_LT(v.at("psi_left"), 1.0);
  EXPECT_LT(v.at("the_left"), 1.0);
  EXPECT_LT(v.at("turn_lon_left"), 0.5);
  EXPECT_LT(v.at("turn_lat_left"), 0.5);
  EXPECT_EQ(v.at("after_click"), 0);
  // The airport under the click, beside the default one (a pixel or two).
  EXPECT_LT(v.at("aim_off"), 0.2);
  EXPECT_EQ(v.at("chosen"), v.at("aimed"));
  EXPECT_LT(v.at("chosen_from_default"), 0.5);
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
