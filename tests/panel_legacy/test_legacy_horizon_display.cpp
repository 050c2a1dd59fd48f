// The legacy horizons on a real window over diagnostic sheets: the balls'
// cells are blue above their centre row (sky) and red below (ground), every
// other cell clear, so the read-back shows where the horizon is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "hl_gl.h"
#include "ol_handlers.h"
#include "ol_horizon.h"
#include "ol_kit.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

namespace {

void upload(int slot, int size, const std::vector<uint8_t>& px)
{
  glBindTexture(GL_TEXTURE_2D, slot);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  glBindTexture(GL_TEXTURE_2D, 0);
}

class LegacyHorizonDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    if (!TEST_open_window(1024, 768)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;
    kept_flt_ = flt[0], kept_stg_ = stg, kept_veh_ = veh[0], kept_nav_ = nav;
    OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);
    OGL_assigncolor(43, 1.0f, 1.0f, 1.0f);
    OGL_assigncolor(15, 0.0f, 0.0f, 0.0f);
    ren.current_alpha = 1.0f, ren.night_vision_on = 0, ren.trans_panel = 0, ren.cockpit_lite_on = 0;
    mnw.win_x = 400.0f, mnw.win_y = 300.0f;
    mnw.mx = mnw.my = -1000.0f, mnw.mouse_clicked = mnw.delay_dragging = 0;
    mnw.prd_FM = 0.05f;
    ins_size = 1.0f, ins_index = 0;
    stg.avionics = 1, stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    veh[0].num_engines = 0;
    for (char& f : flt[0].fail_stat) f = 0;
    veh[0].has_SC_fd = veh[0].has_DC_fd = 0;
    for (int g = 0; g < 2; ++g) flt[0].the_ind[g] = flt[0].phi_ind[g] = 0.0f;
    flt[0].slip_ind_deg = 0.0f;
    nav.ah_adjust = 0.0f;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    // The linear sheet: the glass ball about (448, 384) and the classic one
    // about (320, 384), sky above the centre row, ground below.
    std::vector<uint8_t> lin(512 * 512 * 4, 0);
    auto ball = [&](int sc, int tc) {
      for (int t = tc - 64; t < tc + 64; ++t)
        for (int s = sc - 64; s < sc + 64; ++s) {
          uint8_t* p = &lin[(static_cast<size_t>(t) * 512 + s) * 4];
          const bool sky = t >= tc;
          p[0] = sky ? 0 : 255, p[1] = 0, p[2] = sky ? 255 : 0, p[3] = 255;
        }
    };
    ball(448, 384);
    ball(320, 384);
    upload(OLD_TEX_LIN, 512, lin);
    upload(OLD_TEX_NEAR, 512, std::vector<uint8_t>(512 * 512 * 4, 0));
    upload(OLD_TEX_BLEND, 128, std::vector<uint8_t>(128 * 128 * 4, 0));
    for (int& t : o_tex) t = -1;
    OLD_horizon_reset();
  }
  void TearDown() override
  {
    if (!opened_) return;
    for (GLuint name : {GLuint(OLD_TEX_LIN), GLuint(OLD_TEX_NEAR), GLuint(OLD_TEX_BLEND)}) glDeleteTextures(1, &name);
    flt[0] = kept_flt_, stg = kept_stg_, veh[0] = kept_veh_, nav = kept_nav_;
    mnw.win_x = mnw.win_y = 0.0f;
    ins_size = 1.0f;
    g_OGL_inited = 0;
    PLAT_release_window();
    for (int& t : o_tex) t = -1;
    OLD_horizon_reset();
  }
  static void draw(int code)
  {
    glClear(GL_COLOR_BUFFER_BIT);
    const float x = mnw.win_x, y = mnw.win_y;
    ins_type = code;
    OLD_update_arthoriz();
    mnw.win_x = x, mnw.win_y = y;
  }
  // 's' sky, 'g' ground or '-' at (x, y) from the origin.
  static char at(float x, float y)
  {
    glFinish();
    uint8_t p[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((mnw.win_x + x + mnw.x_off) * mnw.xy_scale),
                 static_cast<int>((mnw.win_y + y + mnw.y_off) * mnw.xy_scale), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    if (p[2] > 128 && p[0] < 64) return 's';
    if (p[0] > 128 && p[2] < 64) return 'g';
    return '-';
  }

  TempDir dir_;
  bool opened_ = false;
  flt_struct kept_flt_;
  stg_struct kept_stg_;
  veh_struct kept_veh_;
  nav_struct kept_nav_;
};

TEST_F(LegacyHorizonDisplay, GlassBallShowsSkyAboveAndTurnsWithTheBank)
{
  draw(91);
  EXPECT_EQ(at(0, 30), 's');
  EXPECT_EQ(at(0, -30), 'g');
  EXPECT_EQ(at(40, 5), 's');
  EXPECT_EQ(at(-40, -5), 'g');
  // Nothing outside the instrument's square.
  EXPECT_EQ(at(0, 70), '-');

  // Banked 90 degrees right the boundary stands vertical, sky on the left.
  flt[0].phi_ind[1] = 90.0f;
  draw(91);
  for (float y : {-40.0f, 0.0f, 40.0f}) {
    EXPECT_EQ(at(-20, y), 's') << y;
    EXPECT_EQ(at(20, y), 'g') << y;
  }
}

TEST_F(LegacyHorizonDisplay, PitchUpMovesTheClassicHorizonDown)
{
  // The classic horizon sits two pixels up and left of the slot.
  draw(90);
  EXPECT_EQ(at(-2, 2 + 4), 's');
  EXPECT_EQ(at(-2, 2 - 4), 'g');
  flt[0].the_ind[0] = 10.0f;  // 9 pixels down
  draw(90);
  EXPECT_EQ(at(-2, 2 - 5), 's');
  EXPECT_EQ(at(-2, 2 - 13), 'g');
}

}  // namespace
