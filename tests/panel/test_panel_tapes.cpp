// Tapes and drum counters through the panel's recorder: drum positions with
// their carry and upper zero, the counter's layout and scroll rows, the pass's
// own read-outs, the vertical strips and their table rows, the radio
// altimeter's marker, the fatal alert for a type without a strip; the clear
// tape's ticks, numbers, clipping, bounded runs, speed bands and markers; the
// sideways strip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "OGL_STATE.h"
#include "integ_acf.h"
#include "p_dispatch.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_tapes.h"
#include "panel_fixture.h"
#include "plat_events.h"
#include "plat_window.h"
#include "hl_gl.h"
#include "test_window.h"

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
    fill_drum_runs();
  }

  // The centre texel row of every quad, in drawing order.
  static std::vector<float> drums()
  {
    std::vector<float> out;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::quad_2d)) out.push_back(0.5f * (d.t1 + d.t2));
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
  const std::vector<PANEL_draw> q = REC_of(PANEL_draw_kind::quad_2d);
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
  const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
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
    const std::vector<PANEL_draw> d = REC_of(PANEL_draw_kind::quad_2d);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].layer, k.layer);
    EXPECT_EQ(d[0].colour, 0);
    EXPECT_FLOAT_EQ(d[0].h, 2.0f * (k.win_h / 2.0f - 1.0f));
    EXPECT_TRUE(REC_of(PANEL_draw_kind::overlay).empty());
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
    const std::vector<PANEL_draw> q = REC_of(PANEL_draw_kind::quad_2d);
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
    const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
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
      const std::vector<PANEL_draw> q = REC_of(PANEL_draw_kind::quad_2d);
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
    ASSERT_EQ(REC_of(PANEL_draw_kind::quad_2d).size(), 1u);
    EXPECT_FLOAT_EQ(centre_row(REC_of(PANEL_draw_kind::quad_2d)[0]), l.row);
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
    const std::vector<PANEL_draw> q = REC_of(PANEL_draw_kind::quad_2d);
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
    const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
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

// A clear tape's number strip: 16 glyphs of 10 texels, 6 rows of 10.
class PanelClearTape : public PanelTapes {
protected:
  void SetUp() override
  {
    PanelTapes::SetUp();
    const int strip = PANEL_LAYER_BASE[4] + ins_index;
    ren.tex_dx_vis[strip] = 160.0f, ren.tex_dy_vis[strip] = 60.0f;
    ren.tex_dy_vis[PANEL_LAYER_BASE[2] + ins_index] = 30.0f;
    ins_type = 500;
    set_engines({0});
  }
  struct tape {
    float x_num = -30.0f, x_tic = 20.0f, y_ctr = 0.0f, y_siz = 100.0f, input = 0.0f;
    int dig = 3;
    float step = 10.0f;
    int big = 0, num = 10;
    float ppu = 2.0f;
    int dir = 2;
  };
  static void draw(const tape& t)
  {
    plot_clear_tape(t.x_num, t.x_tic, t.y_ctr, t.y_siz, t.input, t.dig, t.step, t.big, t.num, t.ppu, t.dir, 6);
  }

  // Along-tape screen place of value v, and back.
  static float along0(const tape& t) { return t.dir == 0 ? kWinX : kWinY; }
  static double value_at(const tape& t, float along)
  {
    return (along - along0(t) - t.y_ctr * ins_size) / (t.ppu * ins_size) + t.input;
  }

  struct tick {
    double v;
    int row;
  };
  // The tick cells drawn, with the value each stands for.
  static std::vector<tick> ticks(const tape& t)
  {
    std::vector<tick> out;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell)) {
      if (d.frame != 15) continue;
      const float along = t.dir == 0 ? d.x : d.y + 6.0f * ins_size;
      out.push_back({std::round(value_at(t, along) * 1000.0) / 1000.0, d.row});
    }
    return out;
  }
  // The numbers written, as text, by the value they stand at; each glyph's
  // strip row is its place.
  static std::map<double, std::string> labels(const tape& t)
  {
    std::map<double, std::string> out;
    std::map<double, std::vector<PANEL_draw>> by;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell)) {
      if (d.frame == 15) continue;
      // Vertical: the glyphs' lower edge is 6 below the value's place;
      // horizontal: the field starts one glyph before it, units at dig - 1.
      const float along = t.dir == 0 ? d.x : d.y + 6.0f * ins_size;
      by[t.dir == 0 ? 0.0 : along].push_back(d);
    }
    for (auto& [along, cells] : by) {
      if (t.dir == 0) {  // one row of numbers: split by the units cells (row 0)
        std::string text;
        for (const PANEL_draw& d : cells) {
          text += static_cast<char>('0' + d.frame);
          if (d.row == 0) {
            const float a = d.x - (t.dig - 2) * 10.0f * ins_size;
            out[std::round(value_at(t, a) * 1000.0) / 1000.0] = text;
            text.clear();
          }
        }
      } else {
        std::string text;
        for (const PANEL_draw& d : cells) text += static_cast<char>('0' + d.frame);
        out[std::round(value_at(t, along) * 1000.0) / 1000.0] = text;
      }
    }
    return out;
  }
};

// The run of ticks and where the numbers stand, vertical and horizontal.
TEST_F(PanelClearTape, TicksAndNumbers)
{
  // Airspeed at 10 kt: the scale stops at 0. h = 112 / 2 units: ticks -45..65
  // cut to 0..65.
  tape asi;
  asi.input = 10.0f, asi.step = 5.0f, asi.big = 10, asi.dir = 1;
  draw(asi);
  std::vector<tick> tk = ticks(asi);
  ASSERT_EQ(tk.size(), 14u);
  for (size_t i = 0; i < tk.size(); ++i) {
    EXPECT_DOUBLE_EQ(tk[i].v, 5.0 * i);
    EXPECT_EQ(tk[i].row, i % 2 == 0 ? 0 : 1) << tk[i].v;  // big every 10
  }
  std::map<double, std::string> lb = labels(asi);
  EXPECT_EQ(lb, (std::map<double, std::string>{
                    {0, "0"}, {10, "10"}, {20, "20"}, {30, "30"}, {40, "40"}, {50, "50"}, {60, "60"}}));

  // Altitude at 50 ft through 0: negative ticks, numbers without a sign.
  PANEL_rec_start(0);
  tape alt;
  alt.input = 50.0f, alt.step = 20.0f, alt.num = 100, alt.ppu = 0.5f;
  draw(alt);
  tk = ticks(alt);
  ASSERT_FALSE(tk.empty());
  EXPECT_DOUBLE_EQ(tk.front().v, -180.0);
  EXPECT_DOUBLE_EQ(tk.back().v, 280.0);
  EXPECT_EQ(labels(alt), (std::map<double, std::string>{{-100, "100"}, {0, "0"}, {100, "100"}, {200, "200"}}));

  // A step of 2.5 with numbers every 5: never at 2.5.
  PANEL_rec_start(0);
  tape fine;
  fine.input = 10.0f, fine.step = 2.5f, fine.num = 5, fine.ppu = 4.0f, fine.dig = 2;
  draw(fine);
  EXPECT_EQ(labels(fine), (std::map<double, std::string>{
                              {-15, "15"}, {-10, "10"}, {-5, "5"}, {0, "0"}, {5, "5"}, {10, "10"}, {15, "15"},
                              {20, "20"}, {25, "25"}, {30, "30"}, {35, "35"}}));

  // Numbers only at whole tick values: 1.5 and 7.5 are near 2 and 8 but
  // carry none.
  PANEL_rec_start(0);
  fine.input = 6.0f, fine.step = 1.5f, fine.num = 2, fine.ppu = 10.0f;
  draw(fine);
  EXPECT_EQ(labels(fine), (std::map<double, std::string>{{0, "0"}, {6, "6"}, {12, "12"}}));

  // A heading tape: -10 reads 350, 370 reads 10, 360 stays 360.
  PANEL_rec_start(0);
  tape hdg;
  hdg.input = 180.0f, hdg.y_siz = 200.0f, hdg.ppu = 1.0f, hdg.dir = 0, hdg.x_tic = -10.0f, hdg.x_num = 8.0f;
  draw(hdg);
  lb = labels(hdg);
  EXPECT_EQ(lb.at(-10), "350");
  EXPECT_EQ(lb.at(0), "0");
  EXPECT_EQ(lb.at(350), "350");
  EXPECT_EQ(lb.at(360), "360");
  EXPECT_EQ(lb.at(370), "10");
  EXPECT_EQ(lb.at(390), "30");
  tk = ticks(hdg);
  EXPECT_DOUBLE_EQ(tk.front().v, -30.0);
  EXPECT_DOUBLE_EQ(tk.back().v, 390.0);
  // Past a full turn: 720 reads 360, 730 reads 10.
  PANEL_rec_start(0);
  tape turn = hdg;
  turn.input = 725.0f, turn.y_siz = 20.0f;
  draw(turn);
  EXPECT_EQ(labels(turn), (std::map<double, std::string>{{690, "330"}, {700, "340"}, {710, "350"}, {720, "360"},
                                                         {730, "10"}, {740, "20"}, {750, "30"}, {760, "40"}}));
  PANEL_rec_start(0);
  draw(hdg);
  // Ticks and numbers across the tape: their lower edges 6 below x_tic and x_num.
  for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell))
    EXPECT_FLOAT_EQ(d.y, kWinY + (d.frame == 15 ? hdg.x_tic : hdg.x_num) - 6.0f);
}

// The number field: right-aligned in dig glyphs one glyph before x_num, each
// place from its own strip row; places above the field at its first glyph.
TEST_F(PanelClearTape, NumberField)
{
  ins_size = 2.0f;
  const struct {
    int dig;
    float value;
    std::vector<int> columns, rows;
    std::vector<float> x;  // glyph x in glyphs from x_num
  } cases[] = {
      {3, 120, {1, 2, 0}, {2, 1, 0}, {-1, 0, 1}},
      {3, 20, {2, 0}, {1, 0}, {0, 1}},
      {3, 0, {0}, {0}, {1}},
      {3, 12340, {1, 2, 3, 4, 0}, {4, 3, 2, 1, 0}, {-1, -1, -1, 0, 1}},
      {5, 12340, {1, 2, 3, 4, 0}, {4, 3, 2, 1, 0}, {-1, 0, 1, 2, 3}},
      {1, 10, {1, 0}, {1, 0}, {-1, -1}},  // wider than its field: overlapping
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dig) + " " + std::to_string(c.value));
    PANEL_rec_start(0);
    tape t;
    t.input = c.value, t.dig = c.dig, t.step = 10.0f, t.y_siz = 3.0f, t.ppu = 100.0f, t.x_num = -30.0f;
    draw(t);
    std::vector<PANEL_draw> glyphs;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell))
      if (d.frame != 15) glyphs.push_back(d);
    ASSERT_EQ(glyphs.size(), c.columns.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_EQ(glyphs[i].frame, c.columns[i]);
      EXPECT_EQ(glyphs[i].row, c.rows[i]);
      EXPECT_FLOAT_EQ(glyphs[i].x, kWinX + (-30.0f + 10.0f * c.x[i]) * 2.0f);
      EXPECT_FLOAT_EQ(glyphs[i].y, kWinY - 12.0f);
      EXPECT_FLOAT_EQ(glyphs[i].w, 20.0f);
      EXPECT_FLOAT_EQ(glyphs[i].h, 20.0f);
    }
  }
}

// The clipping band: 200 across the ticks, 2 y_siz - 2 along, swapped for a
// horizontal tape; ended after the markers.
TEST_F(PanelClearTape, Clipping)
{
  for (int dir : {2, 0}) {
    SCOPED_TRACE(dir);
    PANEL_rec_start(0);
    ins_size = 2.0f;
    tape t;
    t.dir = dir, t.x_tic = 20.0f, t.y_ctr = 5.0f, t.y_siz = 50.0f;
    draw(t);
    const std::vector<PANEL_draw>& calls = PANEL_rec.calls;
    ASSERT_GE(calls.size(), 2u);
    const PANEL_draw& on = calls.front();
    ASSERT_EQ(on.kind, PANEL_draw_kind::scissor);
    EXPECT_EQ(on.frame, 1);
    const float across = (20.0f - 100.0f) * 2.0f, along = (5.0f - 50.0f + 1.0f) * 2.0f;
    if (dir == 0) {
      EXPECT_FLOAT_EQ(on.x, kWinX + along);
    EXPECT_FLOAT_EQ(on.y, kWinY + across);
      EXPECT_FLOAT_EQ(on.w, 196.0f);
    EXPECT_FLOAT_EQ(on.h, 400.0f);
    } else {
      EXPECT_FLOAT_EQ(on.x, kWinX + across);
    EXPECT_FLOAT_EQ(on.y, kWinY + along);
      EXPECT_FLOAT_EQ(on.w, 400.0f);
    EXPECT_FLOAT_EQ(on.h, 196.0f);
    }
    EXPECT_EQ(calls.back().kind, PANEL_draw_kind::scissor);
    EXPECT_EQ(calls.back().frame, 0);
  }
}

// A spacing that is not above 0 draws no ticks and lets the frame go on; a
// tiny one, or a scale of 0, draws no more ticks than the window has pixels.
TEST_F(PanelClearTape, TickRunsAreBounded)
{
  const struct {
    float step, ppu, input;
    size_t most;
  } cases[] = {
      {0.0f, 2.0f, 100.0f, 0},
      {-5.0f, 2.0f, 100.0f, 0},
      {std::nanf(""), 2.0f, 100.0f, 0},
      {1e-6f, 2.0f, 100.0f, 227},         // 2 (100 + 12) + 3 pixels
      {1e-4f, 2.0f, 30000.0f, 227},       // steps too fine to add to the value
      {1.0f, 0.0f, 100.0f, 227},          // a scale of 0: 22401 ticks at one place
      {5.0f, 2.0f, std::nanf(""), 0},     // a value that is no number
  };
  ins_type = 171;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + " at " + std::to_string(c.input));
    PANEL_rec_start(0);
    tape t;
    t.step = c.step, t.ppu = c.ppu, t.input = c.input;
    draw(t);
    const std::vector<PANEL_draw> cells = REC_of(PANEL_draw_kind::number_cell);
    size_t n = 0;
    for (const PANEL_draw& d : cells) n += d.frame == 15;
    EXPECT_LE(n, c.most);
    if (c.most == 0) EXPECT_TRUE(cells.empty());
    else EXPECT_GT(n, 100u);
    EXPECT_EQ(REC_of(PANEL_draw_kind::overlay).size(), 2u);  // the markers still drawn
    EXPECT_EQ(PANEL_rec.calls.back().kind, PANEL_draw_kind::scissor);
  }
}

// The airspeed tape's bands for a propeller aircraft, its limit marks for
// another, the autopilot speed marker in knots or Mach; the altitude tape's
// ground and autopilot altitude.
TEST_F(PanelClearTape, SpeedAndAltitudeMarkings)
{
  veh_struct& v = veh[0];
  v.Vso_kts = 50, v.Vs_kts = 60, v.Vfe_kts = 100, v.Vno_kts = 150, v.Vne_kts = 200;
  ren.ins_brt = 0.75f;
  nav.asi_hold_kts_mac = 140.0f, nav.km_is_mach = 0;
  tape t;
  t.input = 120.0f, t.y_ctr = 10.0f, t.ppu = 2.0f, t.dir = 1;
  ins_size = 2.0f;
  const auto a = [&](float value) { return ((value - t.input) * t.ppu + t.y_ctr) * ins_size + kWinY; };

  ins_type = 170;
  draw(t);
  const std::vector<PANEL_draw> r = REC_of(PANEL_draw_kind::rect);
  const struct {
    int colour;
    float lo, hi, w;
  } bands[] = {{51, 20, 50, 6}, {50, 60, 150, 6}, {52, 150, 200, 6}, {43, 50, 100, 3}, {51, 200, 999, 6}};
  ASSERT_EQ(r.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].colour, bands[i].colour);
    EXPECT_FLOAT_EQ(r[i].alpha, 0.75f);
    EXPECT_FLOAT_EQ(r[i].x, kWinX + 18.0f);
    EXPECT_FLOAT_EQ(r[i].w, bands[i].w * 2.0f);
    EXPECT_FLOAT_EQ(r[i].y, a(bands[i].lo));
    EXPECT_FLOAT_EQ(r[i].y + r[i].h, a(bands[i].hi));
  }
  std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].frame, 2);
    EXPECT_EQ(o[0].frames, 5.0f);
    EXPECT_EQ(o[0].layer, 2);
    EXPECT_EQ(o[0].lit, 1);
  EXPECT_FLOAT_EQ(o[0].y, a(140.0f));
  EXPECT_FLOAT_EQ(o[0].x, kWinX);

  // A jet's tape and the head-up tape: limit marks instead, the marker in Mach.
  nav.asi_hold_kts_mac = 0.5f, nav.km_is_mach = 1;
  for (int type : {170, 555}) {
    SCOPED_TRACE(type);
    set_engines({4});
    ins_type = type;
    PANEL_rec_start(0);
    draw(t);
    EXPECT_TRUE(REC_of(PANEL_draw_kind::rect).empty());
    o = REC_of(PANEL_draw_kind::overlay);
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[0].frame, 4);
    EXPECT_FLOAT_EQ(o[0].y, a(50.0f) - 15.0f * ins_size);
    EXPECT_EQ(o[1].frame, 3);
    EXPECT_FLOAT_EQ(o[1].y, a(200.0f) + 15.0f * ins_size);
    EXPECT_EQ(o[2].frame, 2);
    EXPECT_NEAR(o[2].y, a(kias_with_mach(0.5f)), 1e-3f);
  }

  ins_type = 171;
  flt[0].y_agl_mtr = 10.0f, con.mtrstoft = 3.28084f, nav.alt_hold_ft_dial = 3000.0f;
  t.input = 2900.0f, t.dir = 2;
  PANEL_rec_start(0);
  draw(t);
  o = REC_of(PANEL_draw_kind::overlay);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].frame, 3);
    EXPECT_EQ(o[0].frames, 6.0f);
  EXPECT_NEAR(o[0].y, (t.y_ctr - 10.0f * 3.28084f * t.ppu) * ins_size + kWinY, 1e-3f);
  EXPECT_EQ(o[1].frame, 2);
    EXPECT_FLOAT_EQ(o[1].y, a(3000.0f));
}

// The sideways strip: the texel column of the value held to the strip, the
// window as wide as layer 3, the mask unlit.
TEST_F(PanelTapes, HorizontalStrip)
{
  // Layer 1 is 120 wide, layer 3 123 (half 61).
  const struct {
    int type;
    float val, column;
  } cases[] = {
      {167, -35, 0}, {167, -200, 0}, {167, 395, 120}, {167, 1000, 120}, {558, 180, 120 - 215 * 120 / 430.0f},
      {91, -52, 120}, {91, -100, 120}, {91, 412, 0}, {91, 180, 120 - 232 * 120 / 464.0f}, {91, std::nanf(""), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.val));
    PANEL_rec_start(0);
    ins_type = c.type;
    plot_solid_tape_horz(0.0f, 0.0f, c.val, -1, 1, 1);
    const std::vector<PANEL_draw> q = REC_of(PANEL_draw_kind::quad_2d);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(0.5f * (q[0].s1 + q[0].s2), c.column, 1e-3f);
    EXPECT_TRUE(REC_of(PANEL_draw_kind::overlay).empty());
  }

  ins_size = 2.0f;
  ins_type = 167;
  PANEL_rec_start(0);
  plot_solid_tape_horz(5.0f, 10.0f, 395.0f, 1, 4, 0);
  const std::vector<PANEL_draw> q = REC_of(PANEL_draw_kind::quad_2d);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_FLOAT_EQ(q[0].s2 - q[0].s1, 122.0f);
  EXPECT_FLOAT_EQ(q[0].t1, 0.0f);
    EXPECT_FLOAT_EQ(q[0].t2, 280.0f);
  EXPECT_FLOAT_EQ(q[0].x, kWinX + (5.0f - 61.0f) * 2.0f);
  EXPECT_FLOAT_EQ(q[0].w, 244.0f);
  EXPECT_FLOAT_EQ(q[0].y, kWinY + (10.0f - 140.0f) * 2.0f);
  EXPECT_FLOAT_EQ(q[0].h, 560.0f);
  EXPECT_EQ(q[0].colour, 0);
  const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].layer, 3);
    EXPECT_EQ(o[0].frame, 1);
    EXPECT_EQ(o[0].lit, 0);
}

}  // namespace

// What the recorder notes reaches the screen: a drum's texel rows through a
// real window (under the test command's X server). The strip's cell for 3 is
// white, every other cell black.
class PanelTapesDisplay : public PanelTapes {
protected:
  void SetUp() override
  {
    PanelTapes::SetUp();
    PANEL_rec_start(1);
    start_records_in(dir_.folder());
    if (!TEST_open_window(640, 480)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;

    // A drum strip 16 by 112 of a 16 by 128 texture: 14 cells of 8 rows.
    const int tex = PANEL_LAYER_BASE[1] + ins_index;
    std::vector<uint8_t> rgb(16 * 128 * 3, 0);
    for (int row = 32; row < 40; ++row)  // cell 4: the digit 3 (cell 0 is blank)
      for (int col = 0; col < 16; ++col)
        for (int c = 0; c < 3; ++c) rgb[(row * 16 + col) * 3 + c] = 255;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 16, 128, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int& t : o_tex) t = -1;
    ren.tex_dx_vis[tex] = 16.0f, ren.tex_dy_vis[tex] = 112.0f;
    ren.tex_dx_tot[tex] = 16.0f, ren.tex_dy_tot[tex] = 128.0f;
    ren.tex_dy_vis[PANEL_LAYER_BASE[3] + ins_index] = 8.0f;  // a window of 6 rows
    OGL_assigncolor(42, 1.0f, 1.0f, 1.0f);
    ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    ins_type = 500, ins_size = 4.0f;
    mnw.win_x = 512.0f, mnw.win_y = 200.0f;  // the middle of the design frame
  }
  void TearDown() override
  {
    if (opened_) {
      g_OGL_inited = 0;
      PLAT_release_window();
      PLAT_clear_messages();
      for (int& t : o_tex) t = -1;
    }
    PanelTapes::TearDown();
  }
  // The drawing at value (a counter of one drum, or the vertical strip), and
  // the screen's brightness at the instrument's x and each y, in design units.
  std::vector<int> shown(float value, std::initializer_list<float> ys, bool strip = false)
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    if (strip) plot_solid_tape_vert(0.0f, 0.0f, value, -1, 1);
    else plot_solid_0_10_vert(0.0f, 0.0f, value, 1, -1, 1, 1);
    glFinish();
    std::vector<int> out;
    for (float y : ys) {
      uint8_t px[3] = {0, 0, 0};
      glReadPixels(static_cast<int>((mnw.win_x + mnw.x_off) * mnw.xy_scale), static_cast<int>(y * mnw.xy_scale), 1, 1,
                   GL_RGB, GL_UNSIGNED_BYTE, px);
      out.push_back(px[0]);
    }
    return out;
  }

  TempDir dir_;
  bool opened_ = false;
};

TEST_F(PanelTapesDisplay, ADrumShowsItsCell)
{
  // The drum stands 200 +- 12 design units high: at 3 all of it is the white
  // cell, at 6 none; at 2.5 the upper half shows the 3 rolling in.
  EXPECT_EQ(shown(3.0f, {196.0f, 200.0f, 204.0f}), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(shown(6.0f, {196.0f, 200.0f, 204.0f}), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(shown(2.5f, {195.0f, 205.0f}), (std::vector<int>{0, 255}));
  EXPECT_EQ(shown(3.5f, {195.0f, 205.0f}), (std::vector<int>{255, 0}));
}

TEST_F(PanelTapesDisplay, AVerticalStripShowsItsRow)
{
  // Rows 0..112 for values 0..112; the window 8 rows high, 32 design units.
  ins_type = 89;
  t_bot_tape[0][0] = 0.0f, t_top_tape[0][0] = 112.0f, v_bot_tape[0][0] = 0.0f, v_top_tape[0][0] = 112.0f;
  OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);  // panel-lit, at full cockpit light
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  ren.tex_dx_vis[PANEL_LAYER_BASE[3] + ins_index] = 0.0f;  // the mask over it, empty
  EXPECT_EQ(shown(36.0f, {186.0f, 200.0f, 214.0f}, true), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(shown(60.0f, {186.0f, 200.0f, 214.0f}, true), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(shown(32.0f, {190.0f, 210.0f}, true), (std::vector<int>{0, 255}));
}
