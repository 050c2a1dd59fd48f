// Tapes and drum counters through the panel's recorder: drum positions with
// their carry and upper zero, the counter's layout and scroll rows, the pass's
// own read-outs, the vertical strips and their table rows, the radio
// altimeter's marker, and the fatal alert for a type without a strip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_dispatch.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_tapes.h"
#include "panel_fixture.h"

namespace {

constexpr float kWinX = 100.0f, kWinY = 50.0f;

class PanelTapes : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_rec_start(0);
    ins_index = 0, ins_size = 1.0f;
    mnw.win_x = kWinX, mnw.win_y = kWinY;
    // Layer k: 120 + k texels wide (layer 1 120), 24 high (layer 1 280).
    for (int layer = 1; layer <= 4; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + ins_index;
      ren.tex_dx_vis[tex] = layer == 1 ? 120.0f : 120.0f + layer, ren.tex_dy_vis[tex] = 24.0f;
      ren.tex_dx_tot[tex] = 256.0f, ren.tex_dy_tot[tex] = 512.0f;
    }
    ren.tex_dy_vis[PANEL_LAYER_BASE[1]] = 280.0f;
    // Scroll file s, row r: a run 10 texels wide at column 100 s + 10 r, 140
    // texels high (10 a cell).
    for (int s = 0; s < SPEC_SCROLLS; ++s)
      for (int r = 0; r < SPEC_SCROLL_ROWS; ++r) {
        s_lft_scroll[s][r] = 100.0f * s + 10.0f * r, s_rgt_scroll[s][r] = s_lft_scroll[s][r] + 10.0f;
        t_bot_scroll[s][r] = 0.0f, t_top_scroll[s][r] = 140.0f;
      }
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  static std::vector<PANEL_draw> of(PANEL_draw_kind kind)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == kind) out.push_back(d);
    return out;
  }
  // The centre texel row of every quad, in drawing order.
  static std::vector<float> drums()
  {
    std::vector<float> out;
    for (const PANEL_draw& d : of(PANEL_draw_kind::quad_2d)) out.push_back(0.5f * (d.t1 + d.t2));
    return out;
  }
  // The drum positions shown, left to right (0..9 the digits, 10 the upper
  // zero): a run of run_height texels from row 0 holds 14 cells.
  static std::vector<float> positions(float run_height)
  {
    std::vector<float> out;
    for (float tc : drums()) out.push_back(tc * 14.0f / run_height - 1.5f);
    return out;
  }
};

void expect_positions(const std::vector<float>& got, const std::vector<float>& want, const std::string& what)
{
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t j = 0; j < want.size(); ++j) EXPECT_NEAR(got[j], want[j], 2e-3f) << what << ", drum " << j;
}

// The drums with their carry and upper zero, on a counter with a scroll
// file (type 100, runs of 140 texels).
TEST_F(PanelTapes, DrumPositionsCarryAndUpperZero)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float val;
    int num_dig;
    std::vector<float> want;
  } cases[] = {
      {999.5f, 3, {9.5f, 9.5f, 9.5f}},          // the units' last tenth turns the tens and hundreds
      {1000.0f, 4, {1.0f, 10.0f, 10.0f, 10.0f}},  // zeros below the thousand: the upper zero
      {0.0f, 6, {0, 0, 0, 0, 0, 0}},
      {12345.0f, 6, {0, 1, 2, 3, 4, 5}},  // a leading zero is the first zero
      {1234.5f, 4, {1, 2, 3, 4.5f}},
      {123.45f, 3, {1, 2, 3.45f}},
      {-999.5f, 3, {9.5f, 9.5f, 9.5f}},  // the size of the value
      {1009.95f, 4, {1.0f, 10.0f, 0.95f, 9.95f}},
      {19.95f, 2, {1.95f, 9.95f}},
      {1000005.0f, 3, {0, 0, 5}},  // six drums roll over at a million
      {nan, 3, {0, 0, 0}},
  };
  ins_type = 100;
  for (const auto& c : cases) {
    PANEL_rec_start(0);
    plot_solid_0_10_vert(0.0f, 10.0f, c.val, c.num_dig, -1, 1, 1);
    expect_positions(positions(140.0f), c.want, std::to_string(c.val) + " on " + std::to_string(c.num_dig));
  }
}

// Where the drums stand: centred on x, each run's width, the window's height
// from layer 3 (layer 2 for the glass tapes), scaled by the instrument's size.
TEST_F(PanelTapes, DrumLayoutTexturesAndMask)
{
  ins_type = 500;  // no scroll file: equal shares of layer 1
  ins_size = 2.0f;
  plot_solid_0_10_vert(10.0f, 20.0f, 42.0f, 4, 2, 3, 1);
  const std::vector<PANEL_draw> q = of(PANEL_draw_kind::quad_2d);
  ASSERT_EQ(q.size(), 4u);
  // Runs of 30 texels; the region 120 wide centred on x: X = (10 - 60) 2 + 100.
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(q[j].tex, PANEL_LAYER_BASE[1]);
    EXPECT_EQ(q[j].colour, 42);
    EXPECT_FLOAT_EQ(q[j].s1, 30.0f * j);
    EXPECT_FLOAT_EQ(q[j].s2, 30.0f * (j + 1));
    EXPECT_FLOAT_EQ(q[j].x, 0.0f + 60.0f * j);
    EXPECT_FLOAT_EQ(q[j].w, 60.0f);
    // e = 12 - 1 texels of window, about y 20 2 + 50.
    EXPECT_FLOAT_EQ(q[j].y, 90.0f - 22.0f);
    EXPECT_FLOAT_EQ(q[j].h, 44.0f);
    EXPECT_FLOAT_EQ(q[j].t2 - q[j].t1, 22.0f);
  }
  EXPECT_NEAR(0.5f * (q[3].t1 + q[3].t2), 280.0f * (2.0f + 1.5f) / 14.0f, 1e-3f);
  const std::vector<PANEL_draw> o = of(PANEL_draw_kind::overlay);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].layer, 3);
  EXPECT_EQ(o[0].frame, 2);
  EXPECT_EQ(o[0].lit, 1);

  // The radio altimeter's drums are on layer 4, unlit; the glass tapes'
  // window is layer 2's height.
  const struct {
    int type, layer;
    float win_h;
  } kinds[] = {{335, 4, 24.0f}, {170, 1, 40.0f}, {171, 1, 40.0f}, {100, 1, 24.0f}};
  ren.tex_dy_vis[PANEL_LAYER_BASE[2]] = 40.0f;
  ins_size = 1.0f;
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.type);
    PANEL_rec_start(0);
    ins_type = k.type;
    plot_solid_0_10_vert(0.0f, 10.0f, 5.0f, 1, -1, 1, 0);
    const std::vector<PANEL_draw> d = of(PANEL_draw_kind::quad_2d);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].layer, k.layer);
    EXPECT_EQ(d[0].colour, 0);
    EXPECT_FLOAT_EQ(d[0].h, 2.0f * (k.win_h / 2.0f - 1.0f));
    EXPECT_TRUE(of(PANEL_draw_kind::overlay).empty());
  }
}

// Which rows of the scroll file the drums read: the group chosen by the
// counter's place on the instrument for files 0 to 5, the first rows for the
// others; a group running past the file's last row draws the rows it has.
TEST_F(PanelTapes, DrumScrollRows)
{
  const struct {
    int type;
    float x, y;
    int num_dig, first_row, quads;
  } cases[] = {
      {97, 0, 10, 3, 0, 3},    {97, -10, -10, 3, 4, 3},  {97, 10, -10, 3, 8, 3},
      {97, 0, 0, 3, 0, 3},     {100, 10, -10, 3, 8, 3},  // the last group listed wins
      {286, 10, -10, 3, 0, 3}, {418, -10, -10, 2, 0, 2},
      {99, 10, -10, 6, 8, 5},  // rows 8..12: the sixth drum has none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    PANEL_rec_start(0);
    ins_type = c.type;
    plot_solid_0_10_vert(c.x, c.y, 123456.0f, c.num_dig, -1, 1, 0);
    const std::vector<PANEL_draw> q = of(PANEL_draw_kind::quad_2d);
    ASSERT_EQ(q.size(), static_cast<size_t>(c.quads));
    const float file_col = q[0].s1 - 10.0f * c.first_row;
    EXPECT_EQ(std::fmod(file_col, 100.0f), 0.0f) << q[0].s1;
    for (int j = 0; j < c.quads; ++j) EXPECT_FLOAT_EQ(q[j].s1, file_col + 10.0f * (c.first_row + j));
  }
}

// The pass's own read-outs, drawn through the panel pass in slot 0: the
// value, the drums, the mask frame.
TEST_F(PanelTapes, ThePasssReadOuts)
{
  PANEL_handlers[H_READOUT] = real_handlers[H_READOUT];
  con.hg_tomil = 33.8639f;
  const struct {
    int type;
    float mach, hobbs, baro;
    int metric;
    int mask;  // the frame shown: the hour meter's mask frame 1 of 1 is its only frame
    std::vector<float> want;
  } cases[] = {
      {485, 0, 0, 29.92f, 0, 0, {2, 9, 9, 2}},
      {485, 0, 0, 29.92f, 1, 0, {1, 10, 1, 29.92f * 33.8639f - 1010.0f}},  // 1013.2 millibars
      {134, 0.785f, 0, 0, 0, 0, {0, 7, 8.5f}},
      {135, 0.5f, 0, 0, 0, 0, {0, 5, 10}},
      {354, 0, 3600.0f * 12.34f, 0, 0, 0, {0, 1, 2, 3.4f}},
      {354, 0, 3770.0f, 0, 0, 0, {0, 0, 1, 0.5f}},  // 10.47 brought to 10.5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    flt[0].Mach = c.mach, mnw.hobs_time = c.hobbs, nav.baro_setting_HG = c.baro, con.metric_press = c.metric;
    PANEL_rec_start(0);
    run({c.type});
    expect_positions(positions(280.0f), c.want, std::to_string(c.type));
    const std::vector<PANEL_draw> o = of(PANEL_draw_kind::overlay);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].frame, c.mask);
    EXPECT_EQ(o[0].lit, 0);
    for (const PANEL_draw& d : PANEL_rec.calls) EXPECT_EQ(d.type, c.type);
  }
  con.metric_press = 0;
}

class PanelStrips : public PanelTapes {
protected:
  void SetUp() override
  {
    PanelTapes::SetUp();
    // Tape t, line l: rows 10 t + l .. 10 t + l + 200 for values 0..100.
    for (int t = 0; t < SPEC_TAPES; ++t)
      for (int l = 0; l < SPEC_TAPE_LINES; ++l) {
        t_bot_tape[t][l] = 10.0f * t + l, t_top_tape[t][l] = 10.0f * t + l + 200.0f;
        v_bot_tape[t][l] = 0.0f, v_top_tape[t][l] = 100.0f;
      }
  }
  static float centre_row(const PANEL_draw& d) { return 0.5f * (d.t1 + d.t2); }
};

// Each type reads its own tape's line; the row follows the value and holds
// at the tape's ends.
TEST_F(PanelStrips, VerticalStripRows)
{
  const int types[7] = {89, 87, 330, 88, 335, 130, 94};
  for (int tape = 0; tape < 7; ++tape) {
    ins_type = types[tape];
    const struct {
      float val, row;
    } values[] = {{50, 100}, {150, 200}, {-10, 0}, {25, 50}};
    for (const auto& v : values) {
      SCOPED_TRACE(std::to_string(ins_type) + " at " + std::to_string(v.val));
      PANEL_rec_start(0);
      plot_solid_tape_vert(0.0f, 0.0f, v.val, 0, 1);
      const std::vector<PANEL_draw> q = of(PANEL_draw_kind::quad_2d);
      ASSERT_EQ(q.size(), 1u);
      EXPECT_FLOAT_EQ(centre_row(q[0]), 10.0f * tape + v.row);
      EXPECT_EQ(q[0].layer, 1);
      EXPECT_EQ(q[0].colour, 0);
    }
  }

  // Rows the other way up, equal values, a value that is no number.
  ins_type = 88;
  const struct {
    float tb, tt, vb, vt, val, row;
  } lines[] = {
      {300, 100, 0, 100, 25, 250}, {300, 100, 0, 100, 130, 100}, {300, 100, 0, 100, -5, 300},
      {40, 80, 7, 7, 7, 60},       {40, 80, 7, 7, 1000, 60},     {40, 80, 0, 10, std::nanf(""), 40},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.val);
    t_bot_tape[3][0] = l.tb, t_top_tape[3][0] = l.tt, v_bot_tape[3][0] = l.vb, v_top_tape[3][0] = l.vt;
    PANEL_rec_start(0);
    plot_solid_tape_vert(0.0f, 0.0f, l.val, 0, 1);
    ASSERT_EQ(of(PANEL_draw_kind::quad_2d).size(), 1u);
    EXPECT_FLOAT_EQ(centre_row(of(PANEL_draw_kind::quad_2d)[0]), l.row);
  }
}

// The strip's window: the half height of layer 3, the width of the strip
// (half of layer 1 for type 94, the mask frame picking the half and the
// table line); the mask over it.
TEST_F(PanelStrips, VerticalStripWindowAndMask)
{
  ins_size = 2.0f;
  const struct {
    int type, mask;
    float s1, s2, row;
  } cases[] = {{89, 0, 0, 120, 100}, {94, 0, 0, 60, 160}, {94, 1, 60, 120, 161}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " mask " + std::to_string(c.mask));
    PANEL_rec_start(0);
    ins_type = c.type;
    plot_solid_tape_vert(5.0f, -5.0f, 50.0f, c.mask, 2);
    const std::vector<PANEL_draw> q = of(PANEL_draw_kind::quad_2d);
    ASSERT_EQ(q.size(), 1u);
    const float ds = c.s2 - c.s1;
    EXPECT_FLOAT_EQ(q[0].s1, c.s1);
    EXPECT_FLOAT_EQ(q[0].s2, c.s2);
    EXPECT_FLOAT_EQ(q[0].t1, c.row - 12.0f);
    EXPECT_FLOAT_EQ(q[0].t2, c.row + 12.0f);
    EXPECT_FLOAT_EQ(q[0].x, kWinX + 10.0f - ds);  // (x - ds/2) scaled
    EXPECT_FLOAT_EQ(q[0].w, 2.0f * ds);
    EXPECT_FLOAT_EQ(q[0].y, kWinY - 10.0f - 24.0f);
    EXPECT_FLOAT_EQ(q[0].h, 48.0f);
    const std::vector<PANEL_draw> o = of(PANEL_draw_kind::overlay);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].layer, 3);
    EXPECT_EQ(o[0].frame, c.mask);
    EXPECT_EQ(o[0].frames, 2.0f);
    EXPECT_EQ(o[0].lit, 0);
  }
}

// The radio altimeter's decision-height marker stands (bug - reading) q
// pixels from the instrument's origin line, not from the tape's centre, and is
// clipped to the tape's window.
TEST_F(PanelStrips, RadioAltimeterMarker)
{
  ins_type = 335;
  t_bot_tape[4][0] = 0.0f, t_top_tape[4][0] = 400.0f, v_bot_tape[4][0] = 0.0f, v_top_tape[4][0] = 200.0f;  // q 2
  const struct {
    float bug, val, y;
  } cases[] = {{400, 300, 200}, {300, 300, 0}, {250, 300.2f, -100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bug);
    nav.radalt_bug_ft = c.bug;
    PANEL_rec_start(0);
    plot_solid_tape_vert(0.0f, 30.0f, c.val, 0, 1);
    const std::vector<PANEL_draw>& calls = PANEL_rec.calls;
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, PANEL_draw_kind::quad_2d);
    ASSERT_EQ(calls[1].kind, PANEL_draw_kind::scissor);
    EXPECT_EQ(calls[1].frame, 1);
    EXPECT_FLOAT_EQ(calls[1].x, kWinX - 60.0f);
    EXPECT_FLOAT_EQ(calls[1].y, kWinY + 30.0f - 12.0f);
    EXPECT_FLOAT_EQ(calls[1].w, 120.0f);
    EXPECT_FLOAT_EQ(calls[1].h, 24.0f);
    ASSERT_EQ(calls[2].kind, PANEL_draw_kind::overlay);
    EXPECT_EQ(calls[2].layer, 2);
    EXPECT_EQ(calls[2].frame, 1);
    EXPECT_EQ(calls[2].frames, 2.0f);
    EXPECT_FLOAT_EQ(calls[2].x, kWinX - 16.0f);
    EXPECT_FLOAT_EQ(calls[2].y, kWinY + c.y);
    EXPECT_EQ(calls[3].kind, PANEL_draw_kind::scissor);
    EXPECT_EQ(calls[3].frame, 0);
    EXPECT_EQ(calls[4].layer, 3);  // the mask last, over the marker
  }
}

TEST_F(PanelStrips, ATypeWithoutAStripIsTheFatalAlert)
{
  for (int type : {500, 100, 0}) {
    SCOPED_TRACE(type);
    alerts.clear();
    PANEL_rec_start(0);
    ins_type = type;
    EXPECT_THROW(plot_solid_tape_vert(0.0f, 0.0f, 50.0f, 0, 1), XException);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    const ALERT_record& a = alerts.alerts()[0];
    EXPECT_EQ(a.type, ALERT_FATAL);
    EXPECT_EQ(a.lines[0], "Bad plot_solid_tape_vert type!");
    EXPECT_EQ(a.lines[1], ins_path[type]);
    EXPECT_EQ(a.lines[2], "");
    EXPECT_EQ(a.lines[3], "");
    EXPECT_TRUE(PANEL_rec.calls.empty());
  }
}

}  // namespace
