// The legacy radio stack on a real window, through the panel's own loop: a
// row of audio panels, radio heads, GPS units, DME heads, transponders and
// timers goes out as one draw of the kit's run, and what the run holds reaches
// the screen where the recorder has it: the transponder's reply light, the one
// quad the transponder once drew on its own, lands on its box. A long run
// goes out in draws of at most 256 quads, in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "hl_gl.h"
#include "ol_gps.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "ol_radios.h"
#include "ol_xpndr.h"
#include "p_record.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

namespace {

class LegacyRadiosDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    if (!TEST_open_window(1024, 768)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;
    kept_veh_ = veh[0], kept_ren_ = ren, kept_stg_ = stg, kept_nav_ = nav;
    ren.current_alpha = 1.0f, ren.night_vision_on = 0, ren.trans_panel = 0, ren.cockpit_lite_on = 0;
    ren.view_bmp_avail[0] = 0;
    OGL_assigncolor(43, 1.0f, 1.0f, 1.0f);
    stg.battery = 1, stg.avionics = 1;
    for (float& b : flt[0].ENGN_bat_volt) b = 0.0f;
    flt[0].ENGN_bat_volt[0] = 28.0f;
    for (char& f : flt[0].fail_stat) f = 0;
    OLD_radios = {};
    OLD_xpndr = {};
    OLD_gps_scroll_mode = 0;
    stg.tran_mode = 3, stg.tran_alpha = 1.0f;
    nav.transponder = 4721;
    mnw.menu_up = -1;
    mnw.mx = mnw.my = -5000.0f;
    mnw.mouse_clicked = 0;
    mnw.puff1 = 0;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    // Clear sheets but for the reply light's texels on the nearest sheet.
    std::vector<uint8_t> px(512 * 512 * 4, 0);
    for (int tex : {OLD_TEX_LIN, OLD_TEX_NEAR}) {
      glBindTexture(GL_TEXTURE_2D, tex);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    const std::vector<uint8_t> white(8 * 8 * 4, 255);
    glBindTexture(GL_TEXTURE_2D, OLD_TEX_NEAR);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 160, 325, 8, 8, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int& t : o_tex) t = -1;
  }
  void TearDown() override
  {
    if (!opened_) return;
    PANEL_rec_stop();
    for (GLuint name : {static_cast<GLuint>(OLD_TEX_LIN), static_cast<GLuint>(OLD_TEX_NEAR)}) glDeleteTextures(1, &name);
    veh[0] = kept_veh_, ren = kept_ren_, stg = kept_stg_, nav = kept_nav_;
    g_OGL_inited = 0;
    PLAT_release_window();
    for (int& t : o_tex) t = -1;
  }
  // The codes in a row of slots, the rest empty; the kit's draws of one pass.
  static long draws_for(std::initializer_list<int> codes)
  {
    veh_struct& v = veh[0];
    for (int i = 0; i < ACF_INS_SLOTS; ++i) v.ins_type[i] = -1;
    int n = 0;
    for (int code : codes) {
      v.ins_type[n] = code, v.ins_size[n] = 1.0f;
      v.ins_x[n] = 100.0f + static_cast<float>(n % 6) * 150.0f, v.ins_y[n] = 150.0f + static_cast<float>(n / 6) * 200.0f;
      ++n;
    }
    const long d0 = OLD_run_draws_made;
    OLD_ins_loop();
    return OLD_run_draws_made - d0;
  }
  // Whether the window pixel (x, y) is lit.
  static bool lit(float x, float y)
  {
    glFinish();
    uint8_t p[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((x + mnw.x_off) * mnw.xy_scale), static_cast<int>((y + mnw.y_off) * mnw.xy_scale), 1,
                 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    return p[0] > 128 || p[1] > 128 || p[2] > 128;
  }

  TempDir dir_;
  bool opened_ = false;
  veh_struct kept_veh_{};
  ren_struct kept_ren_{};
  stg_struct kept_stg_{};
  nav_struct kept_nav_{};
};

TEST_F(LegacyRadiosDisplay, ARowOfRadiosIsOneDrawAndTheReplyLightLandsOnItsBox)
{
  EXPECT_EQ(draws_for({211, 216, 224, 228, 231, 232, 454, 239, 345}), 1);
  EXPECT_EQ(draws_for({212, 215, 234, 236, 240, 241, 475, 344}), 1);

  // One transponder of each face, drawn and recorded in the same pass.
  glClear(GL_COLOR_BUFFER_BIT);
  OLD_rec_start(1);
  draws_for({239, 240, 241, 475});
  std::vector<OLD_draw> lights;
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::cell && d.state == -1) lights.push_back(d);
  PANEL_rec_stop();
  ASSERT_EQ(lights.size(), 4u);
  for (const OLD_draw& d : lights) {
    SCOPED_TRACE(d.id);
    EXPECT_TRUE(lit(d.x + 1.5f, d.y + 1.5f));
    EXPECT_TRUE(lit(d.x + d.w - 1.5f, d.y + d.h - 1.5f));
    EXPECT_FALSE(lit(d.x - 1.5f, d.y + 0.5f * d.h));
    EXPECT_FALSE(lit(d.x + d.w + 1.5f, d.y + 0.5f * d.h));
  }
}

// 600 fills in one open run: three draws (256, 256, 88 quads), and where a
// quad of a later draw covers one of an earlier draw, the later one shows.
TEST_F(LegacyRadiosDisplay, ALongRunGoesOutInDrawsOfAtMost256QuadsInOrder)
{
  const uint8_t white[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, OLD_TEX_LIN);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 331, 103, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glBindTexture(GL_TEXTURE_2D, 0);
  OGL_assigncolor(13, 0.0f, 1.0f, 0.0f);
  OGL_assigncolor(1, 1.0f, 0.0f, 0.0f);
  mnw.win_x = mnw.win_y = 0.0f;
  glClear(GL_COLOR_BUFFER_BIT);
  const auto at = [](int k) {
    return std::pair{20.0f + static_cast<float>(k % 30) * 12.0f, 20.0f + static_cast<float>(k / 30) * 12.0f};
  };
  const long d0 = OLD_run_draws_made;
  OLD_run_open();
  for (int k = 0; k < 600; ++k) {
    // Quad 300 (second draw) and quad 599 (third) lie on quad 0 and quad 255
    // (first draw); the rest each on its own place.
    const auto [x, y] = at(k == 300 ? 0 : k == 599 ? 255 : k);
    OLD_run_fill(k < 300 ? 1 : 13, 1.0f, x, y, 8.0f, 8.0f);
  }
  OLD_run_close();
  EXPECT_EQ(OLD_run_draws_made - d0, 3);
  glFinish();
  const auto colour = [](std::pair<float, float> p) {
    uint8_t px[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((p.first + 4.0f + mnw.x_off) * mnw.xy_scale),
                 static_cast<int>((p.second + 4.0f + mnw.y_off) * mnw.xy_scale), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return px[1] > 128 && px[0] < 64 ? 'g' : px[0] > 128 && px[1] < 64 ? 'r' : '-';
  };
  EXPECT_EQ(colour(at(0)), 'g');
  EXPECT_EQ(colour(at(255)), 'g');
  EXPECT_EQ(colour(at(1)), 'r');
  EXPECT_EQ(colour(at(299)), 'r');
  EXPECT_EQ(colour(at(301)), 'g');
  EXPECT_EQ(colour(at(598)), 'g');
}

}  // namespace
