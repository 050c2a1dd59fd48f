// Engine tapes and the engine-warning display's engine page through the
// panel's recorder: the bar from the bottom of its window to the value, the
// frame, the read-out centred above it, and what each draws by page and
// power.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_UTILS.h"
#include "p_gauge.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_fixture.h"
#include "plat_events.h"
#include "plat_window.h"
#include "hl_gl.h"
#include "test_window.h"

namespace {
constexpr int SLOT = 6;
constexpr float WIN_X = 300.0f, WIN_Y = 200.0f;
constexpr float CELL = 10.0f;  // read-out and scale strips 160 texels wide: 16 cells of 10
constexpr int P = static_cast<int>(NUM_period);

class EngineTapes : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    PANEL_rec_start(0);
    ins_index = SLOT, ins_size = 1.0f;
    mnw.win_x = WIN_X, mnw.win_y = WIN_Y;
    size(1, 20, 84, 32, 128);   // the bar
    size(2, 30, 100, 32, 128);  // the frame
    size(3, 160, 48, 256, 64);  // the read-out's strip
    size(4, 160, 64, 256, 64);  // the scale's strip
    ren.view_bmp_avail[0] = 0;
    veh_struct& v = veh[0];
    for (int c = 0; c < ACF_CUS_GAUGES; ++c) {
      v.cus_rnd_use[c] = v.cus_non_lin[c] = v.cus_rnd_mirror[c] = v.cus_dig_use[c] = 0;
    }
    v.MP_max = 29.6f, v.EPR_max = 1.62f, v.trq_max_eng = 2000.0f;
    v.RSC_redline_PROP = 280.0f, v.RSC_mingreen_PROP = 200.0f, v.RSC_maxgreen_PROP = 260.0f;
    nav.mode_ecam = 0;
    flt[0].fail_stat[44] = 0;
    power(1, 1.0f);
    set_engines({4, 4});
    for (int t : {196, 198}) cus_dat_1[t] = 0, cus_dat_2[t] = 0, cus_dat_3[t] = 40, cus_dat_4[t] = 30;
  }
  static void size(int layer, float vw, float vh, float tw, float th)
  {
    const int tex = PANEL_LAYER_BASE[layer] + SLOT;
    ren.tex_dx_vis[tex] = vw, ren.tex_dy_vis[tex] = vh, ren.tex_dx_tot[tex] = tw, ren.tex_dy_tot[tex] = th;
  }
  static void power(int avionics, float volts)
  {
    stg.battery = 1, stg.avionics = avionics;
    flt[0].ENGN_bat_volt[0] = volts;
  }
  static void draw(int type, int en = 0)
  {
    ins_type = type;
    PANEL_rec.calls.clear();
    update_eng_asi(en, 0);
  }
  static std::vector<PANEL_draw> of(PANEL_draw_kind kind, int layer)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == kind && (layer == 0 || d.layer == layer)) out.push_back(d);
    return out;
  }
  // Cells from the strip of a layer.
  static std::vector<PANEL_draw> cells(int layer)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : of(PANEL_draw_kind::number_cell, 0))
      if (d.tex == PANEL_LAYER_BASE[layer] + SLOT) out.push_back(d);
    return out;
  }
};

// The bar runs from the window's bottom to the value's offset by the needle
// law; a value beyond the ends stops at them.
TEST_F(EngineTapes, BarFromTheBottomToTheValue)
{
  const struct {
    float n1, top;
  } cases[] = {{55, -3.8f}, {0, -50}, {100, 34}, {150, 34}, {-10, -50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n1);
    flt[0].ENGN_N1_[1] = c.n1;
    draw(309, 1);
    const std::vector<PANEL_draw> q = of(PANEL_draw_kind::quad_2d, 1);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].tex, PANEL_LAYER_BASE[1] + SLOT);
    EXPECT_FLOAT_EQ(q[0].x, WIN_X - 10.0f);
    EXPECT_FLOAT_EQ(q[0].w, 20.0f);
    EXPECT_FLOAT_EQ(q[0].y, WIN_Y - 50.0f);
    EXPECT_NEAR(q[0].y + q[0].h, WIN_Y + c.top, 1e-4f);
    // The whole visible image, stretched.
    EXPECT_FLOAT_EQ(q[0].s1, 0.0f);
    EXPECT_FLOAT_EQ(q[0].t1, 0.0f);
    EXPECT_FLOAT_EQ(q[0].s2, 20.0f);
    EXPECT_FLOAT_EQ(q[0].t2, 84.0f);
    EXPECT_EQ(q[0].colour, 0);

    const std::vector<PANEL_draw> frame = of(PANEL_draw_kind::overlay, 2);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_FLOAT_EQ(frame[0].x, WIN_X);
    EXPECT_FLOAT_EQ(frame[0].y, WIN_Y - 8.0f);
    EXPECT_FLOAT_EQ(frame[0].angle, 0.0f);
    // Drawn after the bar.
    EXPECT_EQ(PANEL_rec.calls.back().kind, PANEL_draw_kind::number_cell);
  }
}

// The read-out: the kind's digits and point, one cell each, centred on the
// origin 44 pixels up, in the self-lit colour.
TEST_F(EngineTapes, Readouts)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const auto ff_scale = [&](float end) {
    v.cus_rnd_use[10] = 1;
    v.cus_rnd_lo_val[10] = 0, v.cus_rnd_hi_val[10] = end, v.cus_rnd_lo_ang[10] = -50, v.cus_rnd_hi_ang[10] = 34;
  };
  const auto ff = [&](float lbh) { f.ENGN_FF_kgs[0] = lbh / (con.kgstolbs * 3600.0f); };
  const struct {
    const char* what;
    int type;
    std::function<void()> set;
    std::vector<int> columns, rows;
  } cases[] = {
      {"N1 55 percent", 309, [&] { f.ENGN_N1_[0] = 55.0f; }, {0, 5, 5}, {2, 1, 0}},
      {"EPR 1.5", 311, [&] { f.ENGN_EPR[0] = 1.5f; }, {1, P, 5, 0}, {2, 0, 1, 0}},
      {"manifold pressure 24.6 on the engine page", 577, [&] { f.ENGN_MPR[0] = 24.6f; }, {2, 4, P, 6}, {2, 1, 0, 0}},
      {"fuel flow in thousands", 313, [&] { ff_scale(120000), ff(120000); }, {0, 1, 2, 0}, {3, 2, 1, 0}},
      {"fuel flow in hundreds", 313, [&] { ff_scale(15000), ff(15000); }, {0, 1, 5, 0}, {3, 2, 1, 0}},
      {"fuel flow as it is", 313, [&] { ff_scale(9000), ff(9000); }, {9, 0, 0, 0}, {3, 2, 1, 0}},
      {"only the last four digits", 313, [&] { ff_scale(9000), ff(12345); }, {2, 3, 4, 5}, {3, 2, 1, 0}},
      {"below zero reads 0", 309, [&] { f.ENGN_N1_[0] = -5.0f; }, {0, 0, 0}, {2, 1, 0}},
      {"no number reads 0", 309, [&] { f.ENGN_N1_[0] = NAN; }, {0, 0, 0}, {2, 1, 0}},
      {"torque without a maximum", 312, [&] { v.trq_max_eng = 0.0f, f.ENGN_TRQ_nm[0] = 0.5f; }, {0, 5, 0}, {2, 1, 0}},
      {"the aircraft's own read-out", 309,
       [&] {
         f.ENGN_N1_[0] = 55.0f;
         v.cus_dig_use[5] = 1, v.cus_dig_offset[5] = 1, v.cus_dig_scale[5] = 10, v.cus_dig_dig[5] = 4,
         v.cus_dig_dec[5] = 1;
       },
       {0, 5, 5, P, 1}, {3, 2, 1, 0, 0}},  // 551: four digits, the last after the point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 0; k < ACF_CUS_GAUGES; ++k) v.cus_rnd_use[k] = v.cus_dig_use[k] = 0;
    v.trq_max_eng = 2000.0f;
    c.set();
    draw(c.type);
    const std::vector<PANEL_draw> d = cells(3);
    std::vector<int> columns, rows;
    for (const PANEL_draw& e : d) columns.push_back(e.frame), rows.push_back(e.row);
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(rows, c.rows);
    const float left = PANEL_whole(WIN_X - 0.5f * CELL * static_cast<float>(d.size()));
    for (size_t k = 0; k < d.size(); ++k) {
      EXPECT_FLOAT_EQ(d[k].x, left + CELL * static_cast<float>(k));
      EXPECT_FLOAT_EQ(d[k].y, WIN_Y + 44.0f - 6.0f);
    }
  }
}

// The engine page shows only on its page with avionics power; a tape needs
// bus power alone for its bar and read-out, and keeps its labels without it.
TEST_F(EngineTapes, PageAndPower)
{
  flt[0].ENGN_N1_[0] = 55.0f;
  const struct {
    const char* what;
    int type, page, avionics;
    float volts;
    bool labels, bar;
    int bar_colour, scale_colour;
  } cases[] = {
      {"tape, all on", 309, 0, 1, 1.0f, true, true, 0, 42},
      {"tape, another page", 309, 1, 1, 1.0f, true, true, 0, 42},
      {"tape, avionics off, bus on", 309, 0, 0, 1.0f, true, true, 0, 0},
      {"tape, bus dead", 309, 0, 1, 0.05f, true, false, 0, 0},
      {"engine page, all on", 575, 0, 1, 1.0f, true, true, 42, 42},
      {"engine page, another page", 575, 1, 1, 1.0f, false, false, 0, 0},
      {"engine page, avionics off", 575, 0, 0, 1.0f, false, false, 0, 0},
      {"engine page round, another page", 196, 1, 1, 1.0f, false, false, 0, 0},
      {"engine page round, bus dead", 198, 0, 1, 0.05f, false, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nav.mode_ecam = c.page;
    power(c.avionics, c.volts);
    draw(c.type);
    if (!c.labels && !c.bar) {
      EXPECT_TRUE(PANEL_rec.calls.empty());  // not even the scale
      continue;
    }
    EXPECT_EQ(!cells(4).empty(), c.labels);
    EXPECT_EQ(GAUGE_now.scale_colour, c.scale_colour);
    const std::vector<PANEL_draw> q = of(PANEL_draw_kind::quad_2d, 1);
    ASSERT_EQ(q.size(), c.bar ? 1u : 0u);
    EXPECT_EQ(cells(3).size(), c.bar ? 3u : 0u);
    EXPECT_EQ(of(PANEL_draw_kind::overlay, 2).size(), c.bar ? 1u : 0u);
    if (!c.bar) continue;
    EXPECT_EQ(q[0].colour, c.bar_colour);
    EXPECT_EQ(of(PANEL_draw_kind::overlay, 2)[0].lit, c.bar_colour == 42 ? 1 : 0);
  }
}

// The round gauges of the engine page: drum below the centre and needle,
// both self-lit.
TEST_F(EngineTapes, EnginePageRoundGauge)
{
  flt[0].ENGN_N1_[1] = 75.0f;
  draw(198, 1);
  const std::vector<PANEL_draw> o = of(PANEL_draw_kind::overlay, 0);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].layer, 3);  // the drum's window
  EXPECT_FLOAT_EQ(o[0].y, WIN_Y - 44.0f);  // in the scale's open foot, under the end labels
  EXPECT_EQ(o[1].layer, 2);
  EXPECT_EQ(o[1].lit, 1);
  EXPECT_NEAR(o[1].angle, -135.0f + 270.0f * 0.75f, 1e-3f);
  EXPECT_EQ(GAUGE_now.scale_colour, 42);
}

// At another instrument size the bar's offsets grow with it while the labels
// stay at the offsets as given; at size 1 they agree.
TEST_F(EngineTapes, BarAndLabelsAtAnotherSize)
{
  ins_size = 2.0f;
  flt[0].ENGN_N1_[0] = 55.0f;
  draw(309);
  const std::vector<PANEL_draw> q = of(PANEL_draw_kind::quad_2d, 1);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_FLOAT_EQ(q[0].x, WIN_X - 20.0f);
  EXPECT_FLOAT_EQ(q[0].y, WIN_Y - 100.0f);
  EXPECT_NEAR(q[0].y + q[0].h, WIN_Y - 7.6f, 1e-4f);
  const std::vector<PANEL_draw> labels = cells(4);
  ASSERT_FALSE(labels.empty());
  EXPECT_FLOAT_EQ(labels.front().y, WIN_Y - 50.0f - 12.0f);  // "0"
  EXPECT_FLOAT_EQ(labels.back().y, WIN_Y + 34.0f - 12.0f);   // "100"
  const std::vector<PANEL_draw> r = cells(3);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_FLOAT_EQ(r[0].x, WIN_X - 30.0f);
  EXPECT_FLOAT_EQ(r[0].y, WIN_Y + 88.0f - 12.0f);
}

// Tapes, the engine page and the round engine gauges through OpenGL: every
// batch closed, every turned frame put back, no error raised.
class EngineTapesDisplay : public EngineTapes {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    EngineTapes::SetUp();
    ASSERT_TRUE(TEST_open_window(640, 480));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    PANEL_rec_stop();
    PANEL_rec.on = 0;
  }
  void TearDown() override
  {
    PLAT_release_window();
    PLAT_clear_messages();
    EngineTapes::TearDown();
  }
  TempDir dir_;
};

TEST_F(EngineTapesDisplay, GaugesLeaveOpenGLAsTheyFoundIt)
{
  for (int t : {294, 301, 607, 322}) cus_dat_1[t] = 0, cus_dat_2[t] = 0, cus_dat_3[t] = 40, cus_dat_4[t] = 30;
  flt[0].ENGN_N1_[0] = 55.0f, flt[0].ENGN_EPR[0] = 1.5f;
  while (glGetError() != GL_NO_ERROR) {
  }
  GLint depth0 = 0, depth1 = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth0);
  for (int t : {309, 311, 575, 196, 198, 294, 301, 607, 322}) draw(t);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(depth1, depth0);
}

}  // namespace
