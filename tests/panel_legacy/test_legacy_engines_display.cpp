// The rpm dial's arcs on a real window: the green arc and the red line land
// where the mapping puts them, turned clockwise from twelve o'clock. The
// sheets are clear but for the linear sheet's one white texel the arcs are
// filled with, so only the arcs leave colour behind. The kit's run holds its
// quads until the outermost close and draws them in order, across sheets. With
// the sheets white, every glyph of the dial's labels and of a string, sent
// in the kit's batches, reaches the screen where the recorder has it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "hl_gl.h"
#include "ol_engines.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "p_record.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

namespace {

class LegacyEnginesDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    if (!TEST_open_window(1024, 768)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;
    kept_con_ = con;
    kept_veh_ = veh[0];
    kept_ren_ = ren;
    MACIBM_set_units();
    OGL_assigncolor(13, 0.0f, 1.0f, 0.0f);
    OGL_assigncolor(1, 1.0f, 0.0f, 0.0f);
    ren.current_alpha = 1.0f, ren.night_vision_on = 0, ren.trans_panel = 0, ren.cockpit_lite_on = 0;
    ren.view_bmp_avail[0] = 0;
    mnw.win_x = 400.0f, mnw.win_y = 300.0f;
    ins_size = 1.0f;
    veh_struct& v = veh[0];
    for (int s = 0; s < ACF_CUS_GAUGES; ++s) v.cus_rnd_use[s] = v.cus_rnd_mirror[s] = 0;
    v.num_engines = 1, v.prop_type[0] = 0;
    v.RSC_redline_PROP = 2700.0f / con.rsctorpm;
    v.RSC_mingreen_PROP = 1000.0f / con.rsctorpm, v.RSC_maxgreen_PROP = 2000.0f / con.rsctorpm;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    // Clear sheets in the slots the ticks, labels and needle draw from.
    std::vector<uint8_t> px(512 * 512 * 4, 0);
    for (int tex : {OLD_TEX_LIN, OLD_TEX_NEAR}) {
      glBindTexture(GL_TEXTURE_2D, tex);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    // The arcs' white texel (the middle of the major tick's strip).
    const uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, OLD_TEX_LIN);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 331, 103, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int& t : o_tex) t = -1;
  }
  void TearDown() override
  {
    if (!opened_) return;
    for (GLuint name : {static_cast<GLuint>(OLD_TEX_LIN), static_cast<GLuint>(OLD_TEX_NEAR)}) glDeleteTextures(1, &name);
    con = kept_con_, veh[0] = kept_veh_, ren = kept_ren_;
    mnw.win_x = mnw.win_y = 0.0f;
    g_OGL_inited = 0;
    PLAT_release_window();
    for (int& t : o_tex) t = -1;
  }
  // Every sheet texel opaque white.
  static void white_sheets()
  {
    std::vector<uint8_t> px(512 * 512 * 4, 255);
    for (int tex : {OLD_TEX_LIN, OLD_TEX_NEAR}) {
      glBindTexture(GL_TEXTURE_2D, tex);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int& t : o_tex) t = -1;
  }
  // The colour class of the window pixel (x, y).
  static char pixel(float x, float y)
  {
    glFinish();
    uint8_t p[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((x + mnw.x_off) * mnw.xy_scale), static_cast<int>((y + mnw.y_off) * mnw.xy_scale), 1,
                 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    if (p[0] > 128 && p[1] > 128 && p[2] > 128) return 'w';
    return p[0] > 128 || p[1] > 128 || p[2] > 128 ? 'c' : '-';
  }
  // 'w', 'r', 'g' or '-' at radius r and angle a (degrees clockwise from up) about the origin.
  static char at(float r, float a)
  {
    glFinish();
    const float x = r * std::sin(a * con.degtorad), y = r * std::cos(a * con.degtorad);
    uint8_t p[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((mnw.win_x + x + mnw.x_off) * mnw.xy_scale),
                 static_cast<int>((mnw.win_y + y + mnw.y_off) * mnw.xy_scale), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    if (p[0] > 128 && p[1] > 128 && p[2] > 128) return 'w';
    if (p[0] > 128 && p[1] < 64) return 'r';
    if (p[1] > 128 && p[0] < 64) return 'g';
    return '-';
  }

  TempDir dir_;
  bool opened_ = false;
  decltype(con) kept_con_{};
  veh_struct kept_veh_{};
  ren_struct kept_ren_{};
};

TEST_F(LegacyEnginesDisplay, RpmArcsWhereTheMappingPutsThem)
{
  ins_type = 294;
  OLD_update_eng_asi(294, 0.0f, 0.0f, 0, 0);
  // Green from about -52 to 32 degrees, the red line at 90.
  const float green_lo = OLD_dial_angle(1000.0f, 0), green_hi = OLD_dial_angle(2000.0f, 0);
  const float red = OLD_dial_angle(2700.0f, 0);
  ASSERT_NEAR(green_lo, -135.0f + 1000.0f / 3240.0f * 270.0f, 0.01f);
  EXPECT_EQ(at(20.5f, green_lo + 6.0f), 'g');
  EXPECT_EQ(at(20.5f, green_hi - 6.0f), 'g');
  EXPECT_EQ(at(20.5f, -green_lo - 6.0f), '-');  // clockwise, not mirrored about up
  EXPECT_EQ(at(17.0f, green_lo + 6.0f), '-');   // inside the arc's inner radius
  EXPECT_EQ(at(19.0f, red), 'r');
  EXPECT_EQ(at(19.0f, red + 20.0f), '-');
}

// A quad of the linear sheet's white texel over the window box, in colour.
void white_quad(int tex, int colour, float x1, float y1, float x2, float y2)
{
  const float s = 331.5f / 512.0f, t = 103.5f / 512.0f;
  OLD_run_quad(tex, colour, 1.0f, {{s, t, x1, y1}, {s, t, x1, y2}, {s, t, x2, y2}, {s, t, x2, y1}});
}

TEST_F(LegacyEnginesDisplay, KitRunHoldsItsQuadsUntilClosedAndKeepsTheirOrder)
{
  // The near sheet's texel there white too, so both sheets draw the colour.
  const uint8_t white[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, OLD_TEX_NEAR);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 331, 103, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glBindTexture(GL_TEXTURE_2D, 0);
  const float x = mnw.win_x, y = mnw.win_y;
  OLD_run_open();
  OLD_run_open();
  white_quad(OLD_TEX_LIN, 13, x, y, x + 20, y + 20);        // green
  white_quad(OLD_TEX_NEAR, 1, x + 10, y, x + 30, y + 20);   // red over its right half, another sheet
  white_quad(OLD_TEX_LIN, 13, x + 20, y, x + 40, y + 20);   // green over the red's right half
  OLD_run_close();
  glFinish();
  // The lin sheet's quads before the sheet changed are drawn; the last is held.
  EXPECT_EQ(pixel(x + 5, y + 10), 'c');
  uint8_t p[3] = {0, 0, 0};
  glReadPixels(static_cast<int>((x + 35 + mnw.x_off) * mnw.xy_scale), static_cast<int>((y + 10 + mnw.y_off) * mnw.xy_scale),
               1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
  EXPECT_EQ(p[1], 0) << "a quad held in an open run reached the screen";
  OLD_run_close();
  const auto colour_at = [](float px, float py) {
    glFinish();
    uint8_t q[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((px + mnw.x_off) * mnw.xy_scale), static_cast<int>((py + mnw.y_off) * mnw.xy_scale),
                 1, 1, GL_RGB, GL_UNSIGNED_BYTE, q);
    return q[0] > 128 && q[1] < 64 ? 'r' : (q[1] > 128 && q[0] < 64 ? 'g' : '-');
  };
  EXPECT_EQ(colour_at(x + 5, y + 10), 'g');
  EXPECT_EQ(colour_at(x + 15, y + 10), 'r');
  EXPECT_EQ(colour_at(x + 25, y + 10), 'g');
  EXPECT_EQ(colour_at(x + 35, y + 10), 'g');
  // A flush draws what is held while the run stays open; outside a run each
  // quad is drawn as it comes.
  OLD_run_open();
  white_quad(OLD_TEX_NEAR, 1, x, y + 30, x + 10, y + 40);
  OLD_run_flush();
  EXPECT_EQ(colour_at(x + 5, y + 35), 'r');
  OLD_run_close();
  white_quad(OLD_TEX_LIN, 13, x, y + 50, x + 10, y + 60);
  EXPECT_EQ(colour_at(x + 5, y + 55), 'g');
}

// Through the panel's own loop: a row of dials goes out in the kit's run,
// in draws of at most 256 quads, not a draw per dial (five dials: two draws,
// two dials: one); a family that draws otherwise (a glass horizon, dark here
// without avionics) ends the row.
TEST_F(LegacyEnginesDisplay, ARowOfDialsInTheLoopIsOneRun)
{
  veh_struct& v = veh[0];
  v.Vso_kts = 55, v.Vs_kts = 60, v.Vfe_kts = 100, v.Vno_kts = 140, v.Vne_kts = 180, v.MP_max = 30.0f;
  v.RSC_redline_ENGN = 2700.0f / con.rsctorpm;
  const int kept_avionics = stg.avionics;
  stg.avionics = 0;
  const auto draws_for = [&](std::initializer_list<int> codes) {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) v.ins_type[i] = -1;
    int n = 0;
    for (int code : codes) {
      v.ins_type[n] = code, v.ins_size[n] = 1.0f;
      v.ins_x[n] = static_cast<float>(n) * 60.0f - 200.0f, v.ins_y[n] = 0.0f;
      ++n;
    }
    const long d0 = OLD_run_draws_made;
    OLD_ins_loop();
    return OLD_run_draws_made - d0;
  };
  EXPECT_EQ(draws_for({294, 80, 296, 81, 299}), 2);
  EXPECT_EQ(draws_for({294, 80}), 1);
  EXPECT_EQ(draws_for({294, 80, 166, 296, 81}), 2);
  // Each dial's ticks, labels and needle are on the screen: its own run
  // drew them all (the sheets white).
  white_sheets();
  glClear(GL_COLOR_BUFFER_BIT);
  draws_for({294, 296});
  EXPECT_EQ(pixel(mnw.win_x - 199.5f, mnw.win_y + 0.5f), 'w');  // the first needle at its pivot
  EXPECT_EQ(pixel(mnw.win_x - 139.5f, mnw.win_y + 0.5f), 'w');  // the second's
  stg.avionics = kept_avionics;
}
// The run's cut keeps the pixels a scissor of the same box keeps, for quads
// turned across the box's corners, one inside it and one outside, at an origin
// off the pixel grid; a fill of the run covers the pixels OGL_fillrect covers.
TEST_F(LegacyEnginesDisplay, KitCutAndFillCoverWhatTheScissorAndFillRectCover)
{
  mnw.win_x = 400.3f, mnw.win_y = 300.6f;
  constexpr int N = 200;
  const auto grab = [] {
    glFinish();
    std::vector<uint8_t> px(N * N * 3, 0);
    glReadPixels(static_cast<int>((mnw.win_x - 100.0f + mnw.x_off) * mnw.xy_scale),
                 static_cast<int>((mnw.win_y - 100.0f + mnw.y_off) * mnw.xy_scale), N, N, GL_RGB, GL_UNSIGNED_BYTE,
                 px.data());
    return px;
  };
  const auto clear = [] {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int& t : o_tex) t = -1;
  };
  const auto lit = [](const std::vector<uint8_t>& px) {
    int n = 0;
    for (size_t i = 1; i < px.size(); i += 3) n += px[i] > 128;
    return n;
  };
  struct quad {
    float cx, cy, half, angle;
  };
  const quad quads[] = {{0, 0, 60, 0}, {0, 0, 60, 17}, {5, -3, 55, 45}, {-10, 8, 70, -63}, {0, 0, 10, 30}, {90, 0, 5, 0}};
  const auto emit = [](const quad& q) {
    const float c = std::cos(q.angle * con.degtorad), s = std::sin(q.angle * con.degtorad);
    const float k[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    float p[4][2];
    for (int i = 0; i < 4; ++i) {
      const float x = k[i][0] * q.half, y = k[i][1] * q.half;
      p[i][0] = mnw.win_x + q.cx + x * c - y * s, p[i][1] = mnw.win_y + q.cy + x * s + y * c;
    }
    const float S = 331.5f / 512.0f, T = 103.5f / 512.0f;
    OLD_run_quad(OLD_TEX_LIN, 13, 1.0f,
                 {{S, T, p[0][0], p[0][1]}, {S, T, p[1][0], p[1][1]}, {S, T, p[2][0], p[2][1]}, {S, T, p[3][0], p[3][1]}});
  };
  for (const quad& q : quads) {
    SCOPED_TRACE(q.angle);
    clear();
    OGL_scissors(-40.5f, -35.25f, 80.0f, 70.0f);
    emit(q);
    OGL_scissors_end();
    const auto scissored = grab();
    clear();
    OLD_run_open();
    OLD_run_cut(-40.5f, -35.25f, 80.0f, 70.0f);
    emit(q);
    OLD_run_cut_end();
    OLD_run_close();
    const auto cut = grab();
    EXPECT_EQ(lit(cut), lit(scissored));
    EXPECT_TRUE(cut == scissored) << "the cut and the scissor keep different pixels";
    if (q.cx == 90.0f) {
      EXPECT_EQ(lit(cut), 0);
    }
    if (q.half == 60.0f) {
      EXPECT_GT(lit(cut), 79 * 69);  // the whole box
    }
  }
  clear();
  OGL_fillrect(13, 1.0f, -20.5f, -10.25f, 33.3f, 17.7f);
  const auto filled = grab();
  clear();
  OLD_run_fill(13, 1.0f, -20.5f, -10.25f, 33.3f, 17.7f);
  const auto run_filled = grab();
  EXPECT_GT(lit(filled), 30 * 16);
  EXPECT_TRUE(run_filled == filled) << "the run's fill and the fill rectangle cover different pixels";
}

TEST_F(LegacyEnginesDisplay, LabelAndStringGlyphsReachTheScreenWhereRecorded)
{
  white_sheets();
  float kept[2][3];
  for (int k = 0; k < 3; ++k) kept[0][k] = col_rgb[0][k], kept[1][k] = col_rgb[43][k];
  OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);
  OGL_assigncolor(43, 1.0f, 1.0f, 1.0f);
  OLD_rec_start(1);
  ins_type = 294;
  OLD_update_eng_asi(294, 0.0f, 0.0f, 0, 0);
  OLD_OGL_string(43, -60.0f, -80.0f, "RPM 2700", OLD_NO_WRAP, OLD_CS_N);
  PANEL_rec_stop();
  for (int k = 0; k < 3; ++k) col_rgb[0][k] = kept[0][k], col_rgb[43][k] = kept[1][k];
  int glyphs = 0, lit = 0;
  for (const OLD_draw& d : OLD_rec.calls) {
    if (d.kind != OLD_draw_kind::glyph) continue;
    ++glyphs;
    lit += pixel(d.x + 0.5f * d.w, d.y + 0.5f * d.h) == 'w';
  }
  EXPECT_GT(glyphs, 15);  // the scale's labels and the string's eight
  EXPECT_EQ(lit, glyphs);
  // Nothing white far from the dial and the string.
  EXPECT_EQ(pixel(mnw.win_x + 150.0f, mnw.win_y + 150.0f), '-');
}

}  // namespace
