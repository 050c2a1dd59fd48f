// Rain and snow drops and the windshield effects: the drops' colour and fall,
// which drops are drawn, hail marks with their sound, and the ice's opacity
// on a real window.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "2_plot_frame_seams.h"
#include "4_rain.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "hl_gl.h"
#include "scene_fixture.h"
#include "screen_shots.h"

namespace {

int g_sounds = 0;
void count_sound(int slot, float, float)
{
  if (slot == 45) ++g_sounds;
}

class Rain : public ::testing::Test {
protected:
  void SetUp() override
  {
    scene_records(dir_);
    RAIN_forget();
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    flt[0].lite_map = flt[0].str_inflash = 0;
    flt[0].bea_alpha = 0.0f;
    ren.night_vision_on = 0;
  }
  void TearDown() override { RAIN_forget(); }
  TempDir dir_;
};

}  // namespace

// Snow when the snow ratio is at least the rain's; darkness dims the drops
// by the lighting to the power 0.4 unless the aircraft's lights or a strobe
// light them; the beacon reddens them; night vision makes them green.
TEST_F(Rain, DropColourAndFall)
{
  struct Case {
    const char* name;
    float rain, snow, light;
    int lite_map;
    float beacon;
    int nv;
    float r, g, fall_kts;
  } cases[] = {
      {"equal: snow", 0.3f, 0.3f, 1, 0, 0, 0, 1.0f, 1.0f, 3},
      {"rain", 0.5f, 0.1f, 1, 0, 0, 0, 0.75f, 0.75f, 20},
      {"rain at dusk", 0.5f, 0.0f, 0.5f, 0, 0, 0, 0.75f * 0.757858f, 0.75f * 0.757858f, 20},
      {"dusk, own lights", 0.5f, 0.0f, 0.5f, 1, 0, 0, 0.75f, 0.75f, 20},
      {"beacon", 0.5f, 0.0f, 1, 0, 0.5f, 0, 1.0f, 0.75f, 20},
      {"night vision", 0.0f, 0.5f, 0.2f, 0, 0.5f, 1, 0.0f, 1.0f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    atm.rain_rat_amb = c.rain, atm.snow_rat_amb = c.snow;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = c.light;
    flt[0].lite_map = c.lite_map;
    flt[0].bea_alpha = c.beacon;
    ren.night_vision_on = c.nv;
    float rgb[3], fall = 0;
    rain_colour(rgb, &fall);
    EXPECT_NEAR(rgb[0], c.r, 1e-4f);
    EXPECT_NEAR(rgb[1], c.g, 1e-4f);
    EXPECT_NEAR(fall, c.fall_kts * con.ktstomsc, 1e-4f);
  }
}

// Drops are drawn only within 20 m ahead along the view, fading with depth;
// exactly at the eye's plane or 20 m ahead they are not.
TEST_F(Rain, DropsAheadOnly)
{
  struct Case {
    float psi, the;
    float p[3];
    bool drawn;
    float alpha;
  } cases[] = {
      {0, 0, {0, 0, -10}, true, 0.5f},   {0, 0, {0, 0, 0}, false, 0},      {0, 0, {0, 0, -20}, false, 0},
      {0, 0, {3, 4, -19.9f}, true, 0.005f}, {0, 0, {0, 0, 5}, false, 0}, {90, 0, {15, 0, 0}, true, 0.25f},
      {0, 90, {0, 10, 0}, true, 0.5f},   {0, -90, {0, 10, 0}, false, 0},
  };
  for (const Case& c : cases) {
    ren.sin_final_psi = std::sin(c.psi * 0.017453292f), ren.cos_final_psi = std::cos(c.psi * 0.017453292f);
    ren.sin_final_the = std::sin(c.the * 0.017453292f), ren.cos_final_the = std::cos(c.the * 0.017453292f);
    float a = -1;
    EXPECT_EQ(rain_drop_alpha(c.p, &a), c.drawn) << c.psi << " " << c.the << " " << c.p[2];
    if (c.drawn) {
      EXPECT_NEAR(a, c.alpha, 1e-3f);
    }
  }
}

namespace {

class RainDisplay : public Rain {
protected:
  void SetUp() override
  {
    Rain::SetUp();
    ASSERT_TRUE(scene_open_window(dir_, 1024, 768));
    saved_ = RAIN_play_sound;
    RAIN_play_sound = count_sound;
    g_sounds = 0;
    mnw.x1_pix = 0, mnw.y1_pix = 0, mnw.x2_pix = 1024, mnw.y2_pix = 768;
    mnw.first_miss_cycle = 0;
    ren.glare_rat = 0.0f;
    ren.view_type_act = 1525;
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  }
  void TearDown() override
  {
    RAIN_play_sound = saved_;
    scene_close_window();
    Rain::TearDown();
  }
  void (*saved_)(int, float, float) = nullptr;
};

}  // namespace

// Hail over 0.5 above 100 knots knocks marks into a forward windshield, each
// with its sound, up to 50; they stay until a new flight.
TEST_F(RainDisplay, HailMarks)
{
  mnw.prd_FM = 10.0f;  // every frame's chance is certain
  struct Case {
    const char* name;
    int front;
    float hail, kts;
    int marks;
  } cases[] = {{"0.5 is not enough", 1, 0.5f, 150, 0},
               {"100 knots is not enough", 1, 0.8f, 100, 0},
               {"side view", 0, 0.8f, 150, 0},
               {"hail", 1, 0.8f, 150, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flt[0].v_ind_kts = c.kts;
    for (int k = 0; k < 30; ++k) OGL_windshield_effects(c.front, c.hail, 0.0f);
    EXPECT_EQ(windshield_marks(), c.marks);
    EXPECT_EQ(g_sounds, c.marks);
  }
  for (int k = 0; k < 40; ++k) OGL_windshield_effects(1, 0.8f, 0.0f);
  EXPECT_EQ(windshield_marks(), 50);
  EXPECT_EQ(g_sounds, 50) << "no sound once the windshield is full";
  OGL_windshield_effects(0, 0.0f, 0.0f);
  EXPECT_EQ(windshield_marks(), 50) << "marks stay in any view";
  mnw.first_miss_cycle = 1;
  OGL_windshield_effects(0, 0.0f, 0.0f);
  EXPECT_EQ(windshield_marks(), 0) << "a new flight";
  mnw.first_miss_cycle = 0;
}

// Ice over the view at the square root of its ratio: 0.25 gives half.
TEST_F(RainDisplay, IceOpacity)
{
  std::vector<unsigned char> white(16 * 16 * 4, 255);
  glBindTexture(GL_TEXTURE_2D, 217);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  for (int& t : o_tex) t = -1;
  ren.tex_vram[217] = 1024;
  for (int c = 0; c < 3; ++c) col_rgb[0][c] = 1.0f;
  struct Case {
    float ice;
    int grey;
  } cases[] = {{0.0f, 0}, {0.25f, 128}, {1.0f, 255}, {4.0f, 255}};
  for (const Case& c : cases) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_windshield_effects(1, 0.0f, c.ice);
    const shot_image img = SHOT_grab(1024, 768);
    EXPECT_NEAR(img.px(512, 384)[1], c.grey, 2) << c.ice;
  }
  ren.tex_vram[217] = 0;
}
