// The legacy synthetic view on a real window over a flat region of 100 m
// cells with a plain red land texture: sky in the top row of the picture,
// textured ground in the lower rows, fogged into the sky colour far off, and
// a green sky under night vision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "hl_defs.h"
#include "hl_gl.h"
#include "ol_handlers.h"
#include "ol_hits.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

void OGL_init_caps();

namespace {

constexpr float CELL = 100.0f;

void upload(int slot, uint8_t r, uint8_t g, uint8_t b) {
  const std::vector<uint8_t> px(16 * 16 * 4, 0);
  std::vector<uint8_t> p = px;
  for (size_t k = 0; k < p.size(); k += 4)
    p[k] = r, p[k + 1] = g, p[k + 2] = b, p[k + 3] = 255;
  glBindTexture(GL_TEXTURE_2D, slot);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               p.data());
  glBindTexture(GL_TEXTURE_2D, 0);
}

struct rgb {
  int r, g, b;
};

class LegacyHitsDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    start_records_in(dir_.folder());
    if (!TEST_open_window(1024, 768))
      GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;
    OGL_init_caps();
    kept_flt_ = flt[0], kept_stg_ = stg, kept_veh_ = veh[0], kept_nav_ = nav,
    kept_env_ = env, kept_ren_ = ren;
    kept_con_ = con;
    OGL_assigncolor(43, 1.0f, 1.0f, 1.0f);
    OGL_assigncolor(49, 0.8f, 0.8f, 0.8f);
    ren.current_alpha = 1.0f, ren.night_vision_on = 0, ren.trans_panel = 0,
    ren.cockpit_lite_on = 0;
    mnw.win_x = 400.0f, mnw.win_y = 300.0f;
    mnw.mx = mnw.my = -1000.0f,
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.menu_up = -1;
    ins_size = 1.0f, ins_index = 0, ins_type = 191;
    stg.avionics = 1, stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    veh[0].num_engines = 0;
    for (char &f : flt[0].fail_stat)
      f = 0;
    con.nmtomtrs = 1852.0f, con.mtrstonm = 1.0f / 1852.0f,
    con.degtorad = static_cast<float>(M_PI) / 180.0f;
    env.planet = 0, env.lo_x = 0.0f, env.hi_x = 450.0f * CELL,
    env.lo_z = -400.0f * CELL, env.hi_z = 0.0f;
    for (int i = 0; i < REGN_IDIM; ++i)
      for (int j = 0; j < REGN_JDIM; ++j) {
        planexyz[i][j][0] = CELL * static_cast<float>(i),
        planexyz[i][j][1] = 0.0f;
        planexyz[i][j][2] = -CELL * static_cast<float>(j);
        planenrml[i][j][0] = 0.0f, planenrml[i][j][1] = 1.0f,
        planenrml[i][j][2] = 0.0f;
        landuse[i][j] = 1;
      }
    // Level, heading north at 300 m over cell (200, 100).
    flt[0].i = 200, flt[0].j = 100, flt[0].dob_x = 200.5 * CELL,
    flt[0].dob_z = -100.5 * CELL;
    flt[0].psi = 0.0f, flt[0].the = 0.0f, flt[0].phi = 0.0f;
    ren.ic_plot = 200, ren.jc_plot = 100;
    ren.view_xyz[0] = 200.5f * CELL, ren.view_xyz[1] = 300.0f,
    ren.view_xyz[2] = -100.5f * CELL;
    apt_lcl_max = -1;
    upload(196, 200, 40, 40);
    upload(197, 40, 40, 200);
    for (int &t : o_tex)
      t = -1;
    OLD_hits_reset();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  }
  void TearDown() override {
    if (!opened_)
      return;
    for (GLuint name : {GLuint(196), GLuint(197)})
      glDeleteTextures(1, &name);
    flt[0] = kept_flt_, stg = kept_stg_, veh[0] = kept_veh_, nav = kept_nav_,
    env = kept_env_, ren = kept_ren_;
    con = kept_con_;
    for (auto &col : planexyz)
      for (auto &p : col)
        p[0] = p[1] = p[2] = 0.0f;
    for (auto &col : planenrml)
      for (auto &p : col)
        p[0] = p[1] = p[2] = 0.0f;
    for (auto &col : landuse)
      for (auto &l : col)
        l = 0;
    mnw.win_x = mnw.win_y = 0.0f;
    ins_size = 1.0f;
    g_OGL_inited = 0;
    PLAT_release_window();
    for (int &t : o_tex)
      t = -1;
    OLD_hits_reset();
  }
  static void draw() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OLD_update_HITS(0);
  }
  // The colour at (x, y) panel pixels from the origin.
  static rgb at(float x, float y) {
    glFinish();
    uint8_t p[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((mnw.win_x + x + mnw.x_off) * mnw.xy_scale),
                 static_cast<int>((mnw.win_y + y + mnw.y_off) * mnw.xy_scale),
                 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }
  static bool near(rgb c, int r, int g, int b, int tol) {
    return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol &&
           std::abs(c.b - b) <= tol;
  }

  TempDir dir_;
  bool opened_ = false;
  flt_struct kept_flt_;
  stg_struct kept_stg_;
  veh_struct kept_veh_;
  nav_struct kept_nav_;
  env_struct kept_env_;
  ren_struct kept_ren_;
  con_struct kept_con_;
};

TEST_F(LegacyHitsDisplay, SkyAboveTexturedGroundFoggedFarOff) {
  draw();
  // The top row of the 166 x 148 picture, away from the tapes: the sky.
  for (float x : {-60.0f, -30.0f, 30.0f, 60.0f}) {
    const rgb c = at(x, 137);
    EXPECT_TRUE(near(c, 179, 204, 255, 2))
        << x << ": " << c.r << " " << c.g << " " << c.b;
  }
  // Near ground in the lower rows: the red land texture, lit.
  for (float x : {-60.0f, -30.0f, 30.0f, 60.0f}) {
    const rgb c = at(x, 0);
    EXPECT_GT(c.r, 100) << x;
    EXPECT_LT(c.g, 80) << x;
    EXPECT_LT(c.b, 80) << x;
  }
  // One row below the horizon the ground is over 8 nm away: the sky colour.
  const rgb far = at(-40, 63);
  EXPECT_TRUE(near(far, 179, 204, 255, 3))
      << far.r << " " << far.g << " " << far.b;
  // Nothing outside the picture's sides.
  const rgb out = at(-90, 137);
  EXPECT_FALSE(near(out, 179, 204, 255, 10));
}

TEST_F(LegacyHitsDisplay, NightVisionSkyIsGreenAndBankTurnsTheHorizon) {
  ren.night_vision_on = 1;
  draw();
  const rgb c = at(0, 137);
  EXPECT_TRUE(near(c, 0, 255, 0, 1)) << c.r << " " << c.g << " " << c.b;
  ren.night_vision_on = 0;
  // Banked 30 degrees right: the horizon drops on the left of the picture.
  flt[0].phi = 30.0f;
  draw();
  const rgb left = at(-70, 40), right = at(70, 40);
  EXPECT_TRUE(near(left, 179, 204, 255, 3))
      << left.r << " " << left.g << " " << left.b;
  EXPECT_GT(right.r, 100);
  EXPECT_LT(right.b, 120);
}

} // namespace
