// The lever, annunciator-bit, GPS-target and engine-display routines: which
// engine a mask lights, the flight plan's entry made the target, a lever
// dragged along its travel and drawn with its shaft, and the number lines'
// padding, sign and alignment, all read back through the panel's recorder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_levers.h"
#include "p_record.h"
#include "panel_fixture.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_window.h"

namespace {
TEST(PanelLeverRoutines, AnnunciatorMaskLightsOnlyItsEngines)
{
  const struct {
    int mask;
    std::vector<int> lit;  // engines 0..5 that light
  } cases[] = {
      {16, {4}},                   // engine 4's bit is 16: engine 3 stays dark
      {511, {0, 1, 2, 3, 4, 5}},   // the annunciator test
      {256, {}},                   // the test bit alone belongs to no engine
      {0, {}},
      {1 | 4 | 32, {0, 2, 5}},
      {1024 + 16, {4}},            // a bit above the nine is no engine's
      {-1, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> lit;
    for (int en = 0; en < 6; ++en)
      if (get_ann_code_eng(c.mask, en)) lit.push_back(en);
    EXPECT_EQ(lit, c.lit) << "mask " << c.mask;
  }
  EXPECT_EQ(get_ann_code_eng(511, 7), 1);
  EXPECT_EQ(get_ann_code_eng(511, 8), 0);
  EXPECT_EQ(get_ann_code_eng(511, -1), 0);
}

TEST(PanelLeverRoutines, PlanEntryBecomesTheGpsTarget)
{
  std::strcpy(nav.nav_id[4], "OLD");
  nav.gps_type = 3, nav.gps_use_index = 7;
  std::strcpy(nav.fms_idstr[12], "KXYZ");
  nav.fms_type[12] = 1, nav.fms_index[12] = 4321;
  get_targ_for_index(12);
  EXPECT_STREQ(nav.nav_id[4], "KXYZ");
  EXPECT_EQ(nav.gps_type, 1);
  EXPECT_EQ(nav.gps_use_index, 4321);

  // An index off the plan leaves the target alone.
  for (int bad : {-1, 100, 1 << 20}) {
    get_targ_for_index(bad);
    EXPECT_STREQ(nav.nav_id[4], "KXYZ") << bad;
    EXPECT_EQ(nav.gps_use_index, 4321) << bad;
  }

  // An empty identifier gives an empty target; one that fills its field
  // without an end is cut at the field, not run on into the next fields.
  nav.fms_idstr[13][0] = 0;
  get_targ_for_index(13);
  EXPECT_STREQ(nav.nav_id[4], "");
  std::memset(nav.fms_idstr[99], 'A', FMS_ID_DIM);
  nav.fms_index[0] = 0x42424242;
  get_targ_for_index(99);
  EXPECT_EQ(std::string(nav.nav_id[4]), std::string(FMS_ID_DIM, 'A'));
  std::memset(nav.fms_idstr[99], 0, FMS_ID_DIM);
}

// One instrument at (100, 50) with a layer-1 handle set 120 texels wide.
class PanelLevers : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_rec_start(0);
    ins_index = 3, ins_type = 49, ins_size = 1.0f;
    mnw.win_x = 100.0f, mnw.win_y = 50.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    msc.show_hotspots = 0;
    set_layer_sizes(ins_index, 120.0f, 40.0f, 128.0f, 64.0f);
    // The font strip: 53 cells of 6 texels.
    ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] = 6.0f * TXT_DIM;
  }
  // The lever of travel 60 (setting 0) to -60 (setting 1), half width 8, at
  // the instrument's origin; the mouse at instrument point (mx, my).
  float drag(float from, float mx, float my, int dragging, int grab_all = 0, float num_hans = 1.0f, int han = 0)
  {
    mnw.mx = mnw.win_x + mx * ins_size, mnw.my = mnw.win_y + my * ins_size;
    mnw.now_dragging = dragging;
    float val = from;
    PANEL_rec.calls.clear();
    plot_eng_slider(0.0f, 0.0f, 1.0f, 60.0f, -60.0f, 8.0f, grab_all, &val, han, num_hans);
    return val;
  }
};

TEST_F(PanelLevers, DraggedAlongItsTravel)
{
  const struct {
    const char* what;
    float mx, my;
    int dragging, grab_all;
    float to;
    int cursor;
  } cases[] = {
      {"to the middle", 0, 0, 1, 0, 0.5f, 11},
      {"a quarter down", 3, 30, 1, 0, 0.25f, 11},
      {"past the top, inside the band", 0, 70, 1, 0, 0.0f, 11},
      {"past the bottom, inside the band", -8, -70, 1, 0, 1.0f, 11},
      {"above the band", 0, 70.5f, 1, 0, 0.7f, 0},
      {"below the band", 0, -70.5f, 1, 0, 0.7f, 0},
      {"beside the band", 8.5f, 0, 1, 0, 0.7f, 0},
      {"over it, not held", 0, 0, 0, 0, 0.7f, 11},
      {"over it, grab-all", 0, 0, 0, 1, 0.5f, 11},
  };
  for (float size : {1.0f, 2.0f}) {
    ins_size = size;
    for (const auto& c : cases) {
      mnw.cursor_type = 0;
      EXPECT_FLOAT_EQ(drag(0.7f, c.mx, c.my, c.dragging, c.grab_all), c.to) << c.what << " at size " << size;
      EXPECT_EQ(mnw.cursor_type, c.cursor) << c.what;
    }
  }
  // A menu open, or a later drawing of the frame: the lever does not move.
  mnw.menu_up = 3;
  EXPECT_FLOAT_EQ(drag(0.7f, 0, 0, 1), 0.7f);
  mnw.menu_up = -1;
  PANEL_frame_step = 0;
  EXPECT_FLOAT_EQ(drag(0.7f, 0, 0, 1), 0.7f);
  PANEL_frame_step = 1;
}

TEST_F(PanelLevers, DegenerateTravelOrSettings)
{
  // A travel of no length gives the mean setting; settings of no range put
  // the handle at the travel's middle.
  mnw.mx = 100, mnw.my = 77, mnw.now_dragging = 1;
  float val = 0.0f;
  plot_eng_slider(0.0f, 0.2f, 0.6f, 20.0f, 20.0f, 8.0f, 0, &val, 0, 1.0f);
  EXPECT_FLOAT_EQ(val, 0.4f);
  PANEL_rec.calls.clear();
  mnw.now_dragging = 0;
  val = 0.9f;
  plot_eng_slider(0.0f, 0.5f, 0.5f, 60.0f, -20.0f, 8.0f, 0, &val, 0, 1.0f);
  ASSERT_EQ(REC_of(PANEL_draw_kind::overlay).size(), 1u);
  EXPECT_FLOAT_EQ(REC_of(PANEL_draw_kind::overlay)[0].y, 50.0f + 20.0f);
}

TEST_F(PanelLevers, HandleAndShaftFollowTheSetting)
{
  const struct {
    float num_hans;
    int han;
    float val;
    bool shaft;
    int shaft_frame;
    float y_han;
  } cases[] = {
      {1, 0, 0.25f, false, 0, 30},   // one frame: the handle alone
      {3, 0, 0.25f, true, 1, 30},    // the shaft in the frame after the handle
      {3, 1, 1.0f, true, 2, -60},
      {6, 2, 0.0f, true, 5, 60},     // six frames: handles 0..2, shafts 3..5
      {6, 0, 1.5f, true, 3, -60},    // a setting past its range stays on the travel
  };
  for (float size : {1.0f, 2.0f}) {
    ins_size = size;
    for (const auto& c : cases) {
      mnw.mx = 0, mnw.my = 0;  // away from the lever
      float val = c.val;
      PANEL_rec.calls.clear();
      plot_eng_slider(0.0f, 0.0f, 1.0f, 60.0f, -60.0f, 8.0f, 0, &val, c.han, c.num_hans);
      const auto handle = REC_of(PANEL_draw_kind::overlay);
      const auto shaft = REC_of(PANEL_draw_kind::quad_2d);
      ASSERT_EQ(handle.size(), 1u);
      EXPECT_EQ(handle[0].layer, 1);
      EXPECT_EQ(handle[0].frame, c.han);
      EXPECT_FLOAT_EQ(handle[0].frames, c.num_hans);
      EXPECT_FLOAT_EQ(handle[0].y, 50.0f + c.y_han * size) << c.num_hans << " " << c.val;
      EXPECT_EQ(handle[0].lit, 0);
      ASSERT_EQ(shaft.size(), c.shaft ? 1u : 0u);
      if (!c.shaft) continue;
      // One frame wide on the origin line, one texel row at mid height, from
      // the handle half way to the travel's middle.
      const float fw = 120.0f / c.num_hans;
      const float y_bas = 0.5f * c.y_han;
      EXPECT_EQ(shaft[0].frame, c.shaft_frame);
      EXPECT_FLOAT_EQ(shaft[0].s1, c.shaft_frame * fw);
      EXPECT_FLOAT_EQ(shaft[0].s2, (c.shaft_frame + 1) * fw);
      EXPECT_FLOAT_EQ(shaft[0].t1, 20.5f);
      EXPECT_FLOAT_EQ(shaft[0].t2, 20.5f);
      EXPECT_FLOAT_EQ(shaft[0].x, 100.0f - 0.5f * fw * size);
      EXPECT_FLOAT_EQ(shaft[0].w, fw * size);
      EXPECT_FLOAT_EQ(shaft[0].y, 50.0f + std::min(c.y_han, y_bas) * size);
      EXPECT_FLOAT_EQ(shaft[0].h, std::abs(c.y_han - y_bas) * size);
      EXPECT_EQ(shaft[0].colour, 0);
    }
  }
}

// The text the recorder's font cells spell, with the screen x of its first.
struct line_text {
  std::string text;
  float x;
};
std::vector<line_text> text_runs(const std::vector<PANEL_draw>& cells)
{
  std::vector<line_text> out;
  float next_x = -1e9f;
  for (const PANEL_draw& d : cells) {
    char ch = '?';
    for (int c = 0; c < 128; ++c)
      if (TEXT_column(static_cast<char>(c)) == d.frame && (c < 'a' || c > 'z')) {
        ch = static_cast<char>(c);
        break;
      }
    if (out.empty() || d.x != next_x) out.push_back({"", d.x});
    out.back().text += ch;
    next_x = d.x + d.w;
  }
  return out;
}

TEST_F(PanelLevers, EcamNumberLine)
{
  // Label "N1" at (10, 20): the number field right-aligned on four cells of 6
  // one cell after the label; the minus sign one glyph (6) further left.
  const struct {
    float val;
    int dig, dec;
    const char* text;
    float x;
  } cases[] = {
      {-0.04f, 3, 1, "00.0", 134},   // nothing shown: no sign
      {-12.3f, 3, 1, "-12.3", 128},
      {12.3f, 3, 1, "12.3", 134},
      {7, 3, 0, "007", 134},
      {7, 1, 0, "7", 146},
      {1234.5f, 3, 0, "234", 134},   // only the places asked for
      {98.7654f, 6, 3, "098.765", 116},
      {-0.5f, 2, 2, "-.50", 134},
      {1099511627776.0f, 4, 0, "7776", 128},  // 2^40, far beyond an int: its lowest places
  };
  for (const auto& c : cases) {
    PANEL_rec.calls.clear();
    plot_CC_ecam(10.0f, 20.0f, "N1", c.val, c.dig, c.dec);
    const auto runs = text_runs(REC_of(PANEL_draw_kind::text_cell));
    ASSERT_EQ(runs.size(), 2u) << c.val;
    EXPECT_EQ(runs[0].text, "N1");
    EXPECT_FLOAT_EQ(runs[0].x, 110.0f);
    EXPECT_EQ(runs[1].text, c.text) << c.val << " " << c.dig << " " << c.dec;
    EXPECT_FLOAT_EQ(runs[1].x, c.x) << c.val;
  }
}

// A lever drawn in a real window: the shaft shows whichever side of its
// foot the handle stands, the quad turned over included.
class PanelLeversDisplay : public PanelLevers {
protected:
  void SetUp() override
  {
    PanelLevers::SetUp();
    PANEL_rec_start(1);
    start_records_in(dir_.folder());
    if (!TEST_open_window(640, 480)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;

    // Two frames 16 by 4: the handle all black, the shaft frame black but for
    // its white middle row.
    const int tex = PANEL_LAYER_BASE[1] + ins_index;
    std::vector<uint8_t> rgb(32 * 4 * 3, 0);
    for (int col = 16; col < 32; ++col)
      for (int c = 0; c < 3; ++c) rgb[(2 * 32 + col) * 3 + c] = 255;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 32, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int& t : o_tex) t = -1;
    ren.tex_dx_vis[tex] = 32.0f, ren.tex_dy_vis[tex] = 4.0f;
    ren.tex_dx_tot[tex] = 32.0f, ren.tex_dy_tot[tex] = 4.0f;
    OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);  // panel-lit, at full cockpit light
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    ins_size = 2.0f;
    mnw.win_x = 512.0f, mnw.win_y = 200.0f;  // the middle of the design frame
    mnw.mx = mnw.my = 0.0f;                  // away from the lever
  }
  void TearDown() override
  {
    if (opened_) {
      g_OGL_inited = 0;
      PLAT_release_window();
      PLAT_clear_messages();
      for (int& t : o_tex) t = -1;
    }
    PanelLevers::TearDown();
  }
  // The lever of travel 60 to -60 at setting val, and the screen's
  // brightness on its line at each height (design units).
  std::vector<int> shown(float val, std::initializer_list<float> ys)
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glEnable(GL_CULL_FACE);
    plot_eng_slider(0.0f, 0.0f, 1.0f, 60.0f, -60.0f, 8.0f, 0, &val, 0, 2.0f);
    const bool culling = glIsEnabled(GL_CULL_FACE);
    glFinish();
    std::vector<int> out;
    for (float y : ys) {
      uint8_t px[3] = {0, 0, 0};
      glReadPixels(static_cast<int>((mnw.win_x + mnw.x_off) * mnw.xy_scale), static_cast<int>(y * mnw.xy_scale), 1, 1,
                   GL_RGB, GL_UNSIGNED_BYTE, px);
      out.push_back(px[0]);
    }
    EXPECT_TRUE(culling) << "face culling left off";
    return out;
  }

  TempDir dir_;
  bool opened_ = false;
};

TEST_F(PanelLeversDisplay, ShaftShowsAboveAndBelowItsFoot)
{
  // Setting 0: the handle at 60 (y 320), the shaft down to 30 (y 260).
  // Setting 1: the handle at -60 (y 80), the shaft up to -30 (y 140).
  EXPECT_EQ(shown(0.0f, {270.0f, 290.0f, 310.0f, 250.0f, 200.0f}), (std::vector<int>{255, 255, 255, 0, 0}));
  EXPECT_EQ(shown(1.0f, {90.0f, 110.0f, 130.0f, 150.0f, 200.0f}), (std::vector<int>{255, 255, 255, 0, 0}));
}

}  // namespace
