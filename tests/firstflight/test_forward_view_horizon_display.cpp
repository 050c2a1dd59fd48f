// The outside view over each default aircraft's panel in the running
// program: one start, in a small window, opens every aircraft of the install
// through the File menu's open command, each on runway 06 at KSBD in the
// forward view with the panel, then on the short approach (level, wings
// level). The screenshots show ground, not sky, just above the panel's top
// edge on the runway (the view looks over the glare shield onto the runway),
// and in level flight both: ground above the glare shield and sky above it,
// the horizon between. The head-up view, by its key, shows a head-up display
// on the aircraft that carry one and on no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "Hl_MNW.h"
#include "MENUS.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kForwardWithPanel = 1500, kForwardWithHud = 1524;
constexpr int kVfrApproachBase = 620;  // the short-approach starts' first menu of airports
// Columns of the design screen sampled along the panel's top edge, inside
// the small window's part of the design screen and clear of the orbiter's
// head-up display over the middle.
constexpr int kColumns[] = {230, 300, 760, 800};
constexpr int kWindowW = 640, kWindowH = 480;

// Every aircraft file of the install, as the program names it
// ("Aircraft:...:name.acf").
std::vector<std::string> install_aircraft(const std::string& folder)
{
  std::vector<std::string> out;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(folder) / "Aircraft")) {
    if (e.path().extension() != ".acf") continue;
    std::string rel = fs::relative(e.path(), folder).string();
    std::replace(rel.begin(), rel.end(), '/', ':');
    out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string g_pick;  // the aircraft the open dialog hands back

int pick_dialog(int, int, std::string* file, std::string* path)
{
  *path = app_path + g_pick;
  *file = g_pick.substr(g_pick.rfind(':') + 1);
  return 1;
}

// The panel picture's top edge at design column x: the highest row with a
// texel drawn, in the screen's design rows at the present scroll.
float panel_top_at(int x)
{
  const int image = OGL_panel_image_index();
  const uint8_t* pic = cockpit_array[image];
  for (int row = 1023; row >= 0; --row)
    if (pic[(static_cast<size_t>(row) * 1024 + x) * 4 + 3] != 0) return static_cast<float>(row) - mnw.look_up;
  return -1.0f;
}

void put_view(std::ostringstream& o, const std::string& tag)
{
  HERE_put(o, (tag + "_view").c_str(), ren.view_type_act);
  for (int x : kColumns) HERE_put(o, (tag + "_top_" + std::to_string(x)).c_str(), panel_top_at(x));
}

// The short approach to the runway the flight stands on, through its menu.
void approach_start()
{
  int apt_sel = -1;
  for (int k = 0; k <= apt_lcl_max && k < LCL_APT_MAX; ++k)
    if (apt_lcl_to_wrl[k] == msc.loc_apt_wrl) apt_sel = k;
  const int entry = msc.lcl_rwy_ram * 2 + msc.backwards;
  PLAT_post_message(PLAT_WM_COMMAND, static_cast<uintptr_t>(300 * (kVfrApproachBase + apt_sel) + entry), 0);
}

// The mean colour of a rectangle of the picture.
struct rgb_mean {
  double r = 0, g = 0, b = 0;
};
rgb_mean mean_of(const shot_image& img, const pixel_rect& a)
{
  rgb_mean m;
  int n = 0;
  for (int y = a.y; y < a.y + a.h; ++y)
    for (int x = a.x; x < a.x + a.w; ++x, ++n) {
      const uint8_t* p = img.px(x, y);
      m.r += p[0], m.g += p[1], m.b += p[2];
    }
  if (n > 0) m.r /= n, m.g /= n, m.b /= n;
  return m;
}

}  // namespace

class ForwardViewHorizonDisplay : public PanelHere {
protected:
  ForwardViewHorizonDisplay() : PanelHere("Aircraft:Heavy Metal:B747-400 United:United-Air.acf") {}
};

TEST_F(ForwardViewHorizonDisplay, EveryDefaultAircraftSeesTheRunwayAndTheHorizonOverItsPanel)
{
  const std::vector<std::string> fleet = install_aircraft(in_.folder());
  ASSERT_GE(fleet.size(), 11u);
  std::string out, why;
  const FlightInstall& in = in_;
  const bool ok = SIM_in_child(
      [&in, &fleet](std::string* bytes) {
        sim_start_options opt;
        opt.window_w = kWindowW, opt.window_h = kWindowH;
        if (!SIM_start_here(in, opt)) return false;
        std::ostringstream o;
        menu_svc.dialog_opensave = pick_dialog;
        HERE_put(o, "xy_scale", mnw.xy_scale);
        HERE_put(o, "x_off", mnw.x_off);
        HERE_put(o, "y_off", mnw.y_off);
        for (size_t k = 0; k < fleet.size(); ++k) {
          g_pick = fleet[k];
          PLAT_post_message(PLAT_WM_COMMAND, MNU_OPEN_ACF, 0);
          SIM_frames(2);
          PLAT_post_message(PLAT_WM_COMMAND, kForwardWithPanel, 0);
          SIM_frames(20);  // down on its gear
          const std::string tag = "a" + std::to_string(k);
          HERE_put(o, (tag + "_loaded").c_str(), std::string(veh[0].path).find(fleet[k].substr(9)) != std::string::npos);
          HERE_put(o, (tag + "_pitch").c_str(), flt[0].the);
          put_view(o, tag + "_rwy");
          HERE_screenshot();
          approach_start();
          SIM_frames(1);
          // The approach start flies the steady flight of its speed and
          // power (the light single some 12 degrees nose up at three-quarter
          // throttle): the view is looked at level, as this check means it.
          flt[0].the = flt[0].phi = 0.0f;
          flt[0].P = flt[0].Q = flt[0].R = flt[0].Prad = flt[0].Qrad = flt[0].Rrad = 0.0f;
          INITFLT_quaternion(flt[0].the, flt[0].psi, flt[0].phi, flt[0].q);
          INITFLT_trig(0);
          SIM_frames(2);
          HERE_put(o, (tag + "_air_pitch").c_str(), flt[0].the);
          HERE_put(o, (tag + "_air_agl").c_str(), flt[0].dob_y - flt[0].terrain_y_cg);
          put_view(o, tag + "_air");
          HERE_screenshot();
        }
        *bytes = o.str();
        return true;
      },
      900, &out, &why);
  ASSERT_TRUE(ok) << why;
  const std::map<std::string, double> v = HERE_values_of(out);
  ASSERT_EQ(v.count("xy_scale"), 1u);
  for (size_t k = 0; k < fleet.size(); ++k) {
    SCOPED_TRACE(fleet[k]);
    const std::string tag = "a" + std::to_string(k);
    ASSERT_EQ(v.count(tag + "_air_view"), 1u) << "the child did not get this far";
    EXPECT_EQ(v.at(tag + "_loaded"), 1.0) << "not the aircraft opened";
    EXPECT_GT(v.at(tag + "_air_agl"), 30.0) << "not in the air on the approach";
    for (int phase = 0; phase < 2; ++phase) {
      const std::string ph = tag + (phase == 0 ? "_rwy" : "_air");
      EXPECT_EQ(v.at(ph + "_view"), kForwardWithPanel);
      shot_image img;
      const std::string file = in_.folder() + "screenshot_" + std::to_string(2 * k + phase) + ".bmp";
      ASSERT_TRUE(SHOT_read_bmp(file, &img)) << file;
      const std::string name = fleet[k].substr(fleet[k].rfind(':') + 1);
      SHOT_write_png("horizon_" + name.substr(0, name.size() - 4) + (phase == 0 ? "_runway.png" : "_air.png"), img);
      // The window's top band: the sky.
      const double scale = v.at("xy_scale");
      const int band = static_cast<int>(30 * scale);
      const rgb_mean sky = mean_of(img, {0, img.h - band - static_cast<int>(10 * scale), img.w, band});
      EXPECT_GT(sky.b - sky.r, 25.0) << ph << ": no sky at the window's top";
      for (int x : kColumns) {
        const double top = v.at(ph + "_top_" + std::to_string(x));
        ASSERT_GT(top, 0.0) << "no panel edge at column " << x;
        // Just over the glare shield the ground (on the runway the runway and
        // the land beyond): neither blue like the sky nor its colour.
        const pixel_rect low{static_cast<int>((x - 3 + v.at("x_off")) * scale), static_cast<int>((top + 6) * scale),
                             static_cast<int>(6 * scale), static_cast<int>(8 * scale)};
        const rgb_mean g = mean_of(img, low);
        std::printf("%s %s x %d top %.0f: over the shield %.0f %.0f %.0f, sky %.0f %.0f %.0f\n", name.c_str(),
                    ph.c_str(), x, top, g.r, g.g, g.b, sky.r, sky.g, sky.b);
        EXPECT_LT(g.b - std::max(g.r, g.g), 20.0) << ph << " column " << x << ": sky over the glare shield";
        EXPECT_GT(std::abs(g.r - sky.r) + std::abs(g.g - sky.g) + std::abs(g.b - sky.b), 80.0)
            << ph << " column " << x << ": the sky's colour over the glare shield";
      }
    }
  }
}

namespace {

// The head-up display's symbols in the screenshot: pixels of its green
// (full green, little red and blue), which neither sky nor ground has.
int hud_green_pixels(const shot_image& img)
{
  int n = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const uint8_t* p = img.px(x, y);
      n += p[1] > 150 && p[1] > p[0] + 90 && p[1] > p[2] + 60;
    }
  return n;
}

}  // namespace

// The forward view with the head-up display, reached by its key (`m`) from
// the forward view with the panel, over every aircraft of the install: the
// two orbiters and the legacy fighter carry a head-up display and show its symbols over the
// outside view; every other aircraft shows the outside view without them.
TEST_F(ForwardViewHorizonDisplay, TheHeadUpViewShowsADisplayOnlyOnTheAircraftThatCarryOne)
{
  const std::vector<std::string> fleet = install_aircraft(in_.folder());
  ASSERT_GE(fleet.size(), 11u);
  std::string out, why;
  const FlightInstall& in = in_;
  const bool ok = SIM_in_child(
      [&in, &fleet](std::string* bytes) {
        sim_start_options opt;
        opt.window_w = kWindowW, opt.window_h = kWindowH;
        if (!SIM_start_here(in, opt)) return false;
        std::ostringstream o;
        menu_svc.dialog_opensave = pick_dialog;
        for (size_t k = 0; k < fleet.size(); ++k) {
          g_pick = fleet[k];
          PLAT_post_message(PLAT_WM_COMMAND, MNU_OPEN_ACF, 0);
          SIM_frames(2);
          PLAT_post_message(PLAT_WM_COMMAND, kForwardWithPanel, 0);
          SIM_frames(4);
          const std::string tag = "a" + std::to_string(k);
          HERE_put(o, (tag + "_loaded").c_str(), std::string(veh[0].path).find(fleet[k].substr(9)) != std::string::npos);
          int hud_slots = 0;
          for (int i = 0; i < ACF_INS_SLOTS; ++i) hud_slots += veh[0].ins_type[i] >= 553 && veh[0].ins_type[i] <= 572;
          HERE_put(o, (tag + "_hud_slots").c_str(), hud_slots);
          HERE_key('M');
          SIM_frames(6);  // the display's symbols come up with the view
          HERE_put(o, (tag + "_view").c_str(), ren.view_type_act);
          HERE_screenshot();
        }
        *bytes = o.str();
        return true;
      },
      900, &out, &why);
  ASSERT_TRUE(ok) << why;
  const std::map<std::string, double> v = HERE_values_of(out);
  int carriers = 0;
  for (size_t k = 0; k < fleet.size(); ++k) {
    SCOPED_TRACE(fleet[k]);
    const std::string tag = "a" + std::to_string(k);
    ASSERT_EQ(v.count(tag + "_view"), 1u) << "the child did not get this far";
    EXPECT_EQ(v.at(tag + "_loaded"), 1.0) << "not the aircraft opened";
    EXPECT_EQ(v.at(tag + "_view"), kForwardWithHud) << "the key did not give the head-up view";
    // The orbiters and the legacy fighter carry the display, as the README
    // says; their panels hold its slots.
    const bool carries = fleet[k].find("Aircraft:Space Ships:") == 0 || fleet[k].find(":Legacy Fighter.acf") != std::string::npos;
    carriers += carries;
    EXPECT_EQ(v.at(tag + "_hud_slots") > 0, carries) << "the panel's head-up slots";
    shot_image img;
    const std::string file = in_.folder() + "screenshot_" + std::to_string(k) + ".bmp";
    ASSERT_TRUE(SHOT_read_bmp(file, &img)) << file;
    const std::string name = fleet[k].substr(fleet[k].rfind(':') + 1);
    SHOT_write_png("hud_view_" + name.substr(0, name.size() - 4) + ".png", img);
    const int green = hud_green_pixels(img);
    std::printf("%s: %d pixels of the display's green\n", name.c_str(), green);
    if (carries) {
      EXPECT_GT(green, 400) << "no head-up display on an aircraft that carries one";
    } else {
      EXPECT_LT(green, 40) << "a head-up display on an aircraft without one";
    }
  }
  EXPECT_EQ(carriers, 3);
}
