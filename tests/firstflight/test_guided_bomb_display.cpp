// The guided weapons' test twin in the running program: at the default start
// its camera shows a picture, the bomb's TV none until the armament selector
// on the panel arms the bombs; then the TV shows the picture from the bomb on
// its rack, sky (dimmed with the cockpit light, as a camera's) above terrain, and a drag on the steering pad under the
// picture sets the bomb's rudder and elevator commands, which stay when the
// drag leaves the pad. The armed panel is kept as a golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kCarrier = "Aircraft:Military:Guided Bomb Twin:Guided Bomb Twin.acf";
constexpr int kSelector = 422, kTv = 435, kCamera = 589;
constexpr float kSky[3] = {0.7f, 0.8f, 1.0f};
constexpr float kPadX = 0.0f, kPadY = -62.0f;

class GuidedBombDisplay : public PanelHere {
protected:
  GuidedBombDisplay() : PanelHere(kCarrier) {}
};

int g_tv = -1, g_camera = -1;


// The pictures of the last recorded frame: "tv_..." and "camera_..." (left,
// bottom, right, top in screenshot pixels), told apart by the slot they
// stand nearer to; "<tag>_views" how many were drawn.
void put_pictures(std::ostringstream& o, const std::string& tag)
{
  int shot[4];
  OGL_screenshot_box(shot);
  int views = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind != PANEL_draw_kind::viewport || d.frame != 3) continue;
    ++views;
    const float cx = d.x + 0.5f * d.w;
    const bool tv = std::fabs(cx - veh[0].ins_x[g_tv]) < std::fabs(cx - veh[0].ins_x[g_camera]);
    const std::string t = tag + (tv ? "_tv" : "_camera");
    const float s = mnw.xy_scale;
    HERE_put(o, (t + "_x1").c_str(), (d.x + mnw.x_off) * s - static_cast<float>(shot[0]));
    HERE_put(o, (t + "_y1").c_str(), d.y * s - static_cast<float>(shot[1]));
    HERE_put(o, (t + "_x2").c_str(), (d.x + d.w + mnw.x_off) * s - static_cast<float>(shot[0]));
    HERE_put(o, (t + "_y2").c_str(), (d.y + d.h) * s - static_cast<float>(shot[1]));
  }
  HERE_put(o, (tag + "_views").c_str(), views);
}

void armed_and_steered(std::ostringstream& o)
{
  SIM_draw_every_frame = true;  // the TV's picture eases to the cockpit light as each frame is drawn
  g_tv = HERE_slot_of(kTv), g_camera = HERE_slot_of(kCamera);
  const int selector = HERE_slot_of(kSelector);
  HERE_put(o, "tv_slot", g_tv);
  HERE_put(o, "camera_slot", g_camera);
  HERE_put(o, "selector_slot", selector);
  if (g_tv < 0 || g_camera < 0 || selector < 0) return;
  for (int k = 0; k < 2; ++k) HERE_put(o, ("station_type_" + std::to_string(k)).c_str(), veh[0].wpn[k].type);
  stg.battery = 1, stg.avionics = 1;
  SIM_frames(20);
  HERE_recorded_frame();
  put_pictures(o, "unarmed");

  // The selector's right half turns it one position on: all armed.
  HERE_click_in_slot(selector, 10.0f, 0.0f);
  HERE_put(o, "bombs_armed", stg.bom_armed);
  HERE_recorded_frame();
  put_pictures(o, "armed");

  // Held on the pad's centre, then dragged across it and off it; the
  // commands read after each move.
  wpn_struct& bomb = veh[0].wpn[1];  // the last bomb on its rack
  HERE_move_in_slot(g_tv, kPadX, kPadY);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(1);
  HERE_put(o, "centre_rudd", bomb.rudd_rat);
  HERE_put(o, "centre_elev", bomb.elev_rat);
  const struct {
    const char* name;
    float x, y;
  } moves[] = {{"half_right", 4.5f, 0.0f}, {"full_right", 9.0f, 0.0f}, {"past_right", 14.0f, 0.0f},
               {"up", 0.0f, 9.0f},         {"off_pad", 30.0f, 0.0f}};
  for (const auto& m : moves) {
    HERE_move_in_slot(g_tv, kPadX + m.x, kPadY + m.y);
    SIM_frames(1);
    HERE_put(o, (std::string(m.name) + "_rudd").c_str(), bomb.rudd_rat);
    HERE_put(o, (std::string(m.name) + "_elev").c_str(), bomb.elev_rat);
  }
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
  HERE_put(o, "released_rudd", bomb.rudd_rat);
  HERE_put(o, "released_elev", bomb.elev_rat);
  HERE_put(o, "other_rudd", veh[0].wpn[0].rudd_rat);
  HERE_recorded_frame();
  put_pictures(o, "steered");
  // The TV is a camera: its sky dims with the cockpit light.
  HERE_put(o, "sky_scale", ren.ins_brt * 0.33f * (r_manual_lighting + g_manual_lighting + b_manual_lighting));
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

// Rows of a column from the top of the picture down to the first that is
// not the sky colour: the horizon there (screenshot rows count upward).
int horizon_row(const shot_image& img, int x, int y1, int y2, const double sky[3])
{
  for (int y = y2 - 2; y > y1; --y) {
    const uint8_t* p = img.px(x, y);
    int off = 0;
    for (int k = 0; k < 3; ++k) off = std::max(off, std::abs(p[k] - static_cast<int>(sky[k])));
    if (off > 25) return y;
  }
  return y1;
}

TEST_F(GuidedBombDisplay, ArmedTheTvShowsTheBombsPictureAndItsPadSteersTheBomb)
{
  const std::map<std::string, double> v = run(armed_and_steered);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("station_type_0"), 14.0) << "the guided bomb is not on its station";
  EXPECT_EQ(v.at("station_type_1"), 14.0);

  // Unarmed only the camera draws; armed the TV as well.
  EXPECT_EQ(v.at("unarmed_views"), 1.0);
  EXPECT_EQ(v.count("unarmed_camera_x1"), 1u) << "the camera drew no picture";
  EXPECT_EQ(v.count("unarmed_tv_x1"), 0u) << "the TV drew with the bombs safe";
  EXPECT_EQ(v.at("bombs_armed"), 1.0) << "the selector did not arm the bombs";
  EXPECT_EQ(v.at("armed_views"), 2.0);
  ASSERT_EQ(v.count("steered_tv_x1"), 1u) << "the armed TV drew no picture";

  // The drag: 9 units of the pad for full travel, up is elevator down; off
  // the pad the last commands stay, and they stay once the button is up.
  // A pixel of the mouse is some 0.7 units of the pad at this scale.
  const struct {
    const char* at;
    double rudd, elev;
  } want[] = {{"centre", 0.0, 0.0},  {"half_right", 0.5, 0.0}, {"full_right", 1.0, 0.0}, {"past_right", 1.0, 0.0},
              {"up", 0.0, -1.0},     {"off_pad", 0.0, -1.0},   {"released", 0.0, -1.0}};
  for (const auto& w : want) {
    EXPECT_NEAR(v.at(std::string(w.at) + "_rudd"), w.rudd, 0.12) << w.at;
    EXPECT_NEAR(v.at(std::string(w.at) + "_elev"), w.elev, 0.12) << w.at;
  }
  EXPECT_EQ(v.at("other_rudd"), 0.0) << "the bomb the picture does not come from was steered";

  // The TV's picture: sky along its top, the terrain below the horizon.
  shot_image img;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &img));
  SHOT_write_png("guided_bomb_tv.png", img);
  ASSERT_EQ(v.count("steered_camera_x1"), 1u) << "the camera stopped drawing";
  const int x1 = static_cast<int>(v.at("steered_tv_x1")), x2 = static_cast<int>(v.at("steered_tv_x2"));
  const int y1 = static_cast<int>(v.at("steered_tv_y1")), y2 = static_cast<int>(v.at("steered_tv_y2"));
  const double b = v.at("sky_scale");
  const double sky[3] = {kSky[0] * 255.0 * b, kSky[1] * 255.0 * b, kSky[2] * 255.0 * b};
  const uint8_t* top = img.px((x1 + x2) / 2, y2 - 2);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(top[k], sky[k], 3.0) << "TV top row, channel " << k;
  const int h = horizon_row(img, (x1 + x2) / 2, y1, y2, sky);
  EXPECT_GT(h, y1 + 3) << "no terrain";
  EXPECT_LT(h, y2 - 3) << "terrain reaches the top";
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/guided_bomb_tv.png", img, 100);
}

}  // namespace
