// The instruments' drawing primitives through the panel's recorder: needle
// angles on standard, reversed, non-linear and mirrored scales, the number
// read-out of any value, one frame of a layer, and text in the font strip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_update.h"
#include "panel_fixture.h"

namespace {
// The expected numbers in every test follow from this setup: slot 5, scale 1, window origin (100,
// 50) and the texture sizes below. A changed size here moves the expected cell widths and
// positions in the tests that keep it.
class PanelPrimitives : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_rec_start(0);
    ins_index = 5, ins_type = 94, ins_size = 1.0f;
    mnw.win_x = 100.0f, mnw.win_y = 50.0f;
    // All four layers need a size because the primitives divide a texture's visible width into
    // frames or cells. The widths start at 161 to 164, then layers 4 and 2 are overridden.
    for (int layer = 1; layer <= 4; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + ins_index;
      ren.tex_dx_vis[tex] = 160.0f + layer, ren.tex_dy_vis[tex] = 24.0f;
      ren.tex_dx_tot[tex] = 256.0f, ren.tex_dy_tot[tex] = 32.0f;
    }
    const int strip = PANEL_LAYER_BASE[4] + ins_index;
    ren.tex_dx_vis[strip] = 160.0f;  // 16 cells of 10 pixels
    // At 200 pixels, four frames come out 50 wide and three come out 66.67, which is what the
    // overlay cases expect.
    ren.tex_dx_vis[PANEL_LAYER_BASE[2] + ins_index] = 200.0f;
    // With every entry's switches off, a scale is plain linear until a case turns something on.
    for (int c = 0; c < ACF_CUS_GAUGES; ++c) {
      veh[0].cus_rnd_use[c] = veh[0].cus_non_lin[c] = veh[0].cus_rnd_mirror[c] = 0;
    }
  }
};

TEST_F(PanelPrimitives, NeedleAngles)
{
  veh_struct& v = veh[0];
  // A sel of -1 means no custom entry, so only the passed ends count. Values past an end stop at
  // that end's angle, and equal ends give the middle angle whatever the value.
  const struct {
    const char* what;
    int sel, use, non_lin, mirror;
    // Units within D of zero take twice the sweep of the rest. With 0 to 100 and D 50 the scale is
    // 50 * 2 + 50 = 150 steps over 300 degrees, so 10 gives 20 steps, 40 degrees, and 75 gives 125
    // steps, 250 degrees. About zero both halves do this: -75 lies 125 of 300 steps left of the
    // middle, at 25 degrees.
    float L, H, D;  // the entry's non-linear scale
    float lo_val, lo_ang, hi_val, hi_ang;
    int en;
    float val, ang;
  } cases[] = {
      {"half way", -1, 0, 0, 0, 0, 0, 0, 0, -90, 100, 90, 0, 50, 0},
      {"above the top", -1, 0, 0, 0, 0, 0, 0, 0, -90, 100, 90, 0, 150, 90},
      {"below the bottom", -1, 0, 0, 0, 0, 0, 0, 0, -90, 100, 90, 0, -10, -90},
      {"equal ends", -1, 0, 0, 0, 0, 0, 0, 5, -90, 5, 90, 0, 5, 0},
      {"equal ends, another value", -1, 0, 0, 0, 0, 0, 0, 5, -90, 5, 90, 0, 70, 0},
      {"reversed", -1, 0, 0, 0, 0, 0, 0, 100, 0, 0, 270, 0, 25, 202.5f},
      {"reversed, below 0", -1, 0, 0, 0, 0, 0, 0, 100, 0, 0, 270, 0, -3, 270},
      // Non-linear: the entry's own ends, the passed value ends unused.
      {"non-linear 10", 3, 1, 1, 0, 0, 100, 50, 7, 0, 9, 300, 0, 10, 40},
      {"non-linear 50", 3, 1, 1, 0, 0, 100, 50, 7, 0, 9, 300, 0, 50, 200},
      {"non-linear 75", 3, 1, 1, 0, 0, 100, 50, 7, 0, 9, 300, 0, 75, 250},
      {"non-linear 120", 3, 1, 1, 0, 0, 100, 50, 7, 0, 9, 300, 0, 120, 300},
      {"non-linear about 0, -75", 3, 1, 1, 0, -100, 100, 50, 7, 0, 9, 300, 0, -75, 25},
      {"non-linear about 0, -25", 3, 1, 1, 0, -100, 100, 50, 7, 0, 9, 300, 0, -25, 100},
      {"non-linear about 0, 0", 3, 1, 1, 0, -100, 100, 50, 7, 0, 9, 300, 0, 0, 150},
      {"non-linear about 0, 75", 3, 1, 1, 0, -100, 100, 50, 7, 0, 9, 300, 0, 75, 275},
      {"non-linear switch without use", 3, 0, 1, 0, -100, 100, 50, 0, 0, 100, 300, 0, 50, 150},
      // A band below 0 counts as none; a scale off zero has no band.
      {"negative band", 3, 1, 1, 0, 0, 100, -20, 0, 0, 100, 300, 0, 50, 150},
      {"scale off zero", 3, 1, 1, 0, 10, 100, 0, 0, 0, 100, 300, 0, 55, 150},
      {"non-linear equal ends", 3, 1, 1, 0, 50, 50, 0, 0, 0, 100, 300, 0, 50, 150},
      // The second needle of a twin gauge.
      {"mirror, engine 1", 4, 0, 0, 1, 0, 0, 0, 0, 0, 100, 100, 1, 75, 285},
      {"mirror, engine 2", 4, 0, 0, 1, 0, 0, 0, 0, 0, 100, 100, 2, 75, 75},
      {"no entry, engine 1", -1, 0, 0, 1, 0, 0, 0, 0, 0, 100, 100, 1, 75, 75},
      {"entry number past the table", 50, 1, 1, 1, 0, 0, 0, 0, 0, 100, 100, 1, 75, 75},
  };
  for (const auto& c : cases) {
    // The entry numbers -1 and 50 are passed to val_to_ang but must not index the arrays here.
    if (c.sel >= 0 && c.sel < ACF_CUS_GAUGES) {
      v.cus_rnd_use[c.sel] = c.use, v.cus_non_lin[c.sel] = c.non_lin, v.cus_rnd_mirror[c.sel] = c.mirror;
      v.cus_rnd_lo_val[c.sel] = c.L, v.cus_rnd_hi_val[c.sel] = c.H, v.cus_doub_val[c.sel] = c.D;
    }
    // The engine number matters only with a mirrored entry: engine 1 then gets 360 - 75 = 285
    // degrees, while engine 2 keeps 75.
    const float got = val_to_ang(c.sel, c.lo_val, c.lo_ang, c.hi_val, c.hi_ang, c.en, c.val);
    EXPECT_NEAR(got, c.ang, 1e-3f) << c.what;
    // Only the switches are cleared. The scale values stay behind, and each case that uses an
    // entry writes its own first.
    if (c.sel >= 0 && c.sel < ACF_CUS_GAUGES) v.cus_rnd_use[c.sel] = v.cus_non_lin[c.sel] = v.cus_rnd_mirror[c.sel] = 0;
  }
}

TEST_F(PanelPrimitives, NumberReadOut)
{
  constexpr int B = 14, P = 10, M = 12;  // blank cell, point, dash
  const double huge = 1e30;              // as a double 1000000000000000019884624838656
  const struct {
    double v;
    // Places counts the decimals but neither the point nor the dash, so 5.3 with 4 and 1 fills
    // five cells. A number too long keeps its lowest digits: 12345 shows 2345, and -3e9 shows four
    // real zeros, since a higher digit exists. Leading zeros before the point are blank, so a
    // plain 0 shows nothing. NaN and infinity give blanks without a dash.
    int places, decimals;
    std::vector<int> columns;  // left to right, the dash first
  } cases[] = {
      {2992, 4, 0, {2, 9, 9, 2}},
      {45, 4, 0, {B, B, 4, 5}},
      {12345, 4, 0, {2, 3, 4, 5}},
      {-5, 4, 0, {M, B, B, B, 5}},
      {123456789012.0, 4, 0, {9, 0, 1, 2}},
      {-3e9, 4, 0, {M, 0, 0, 0, 0}},
      {huge, 4, 0, {8, 6, 5, 6}},
      {5.3f, 4, 1, {B, B, 5, P, 3}},
      {0.3f, 4, 1, {B, B, B, P, 3}},
      {0, 3, 0, {B, B, B}},
      {1.05, 3, 2, {1, P, 0, 5}},
      {std::numeric_limits<double>::quiet_NaN(), 4, 0, {B, B, B, B}},
      {-std::numeric_limits<double>::infinity(), 4, 1, {B, B, B, P, B}},
  };
  for (const auto& c : cases) {
    // Restarting empties the recorder, so the columns below belong to this case alone.
    PANEL_rec_start(0);
    NUM_plot_readout(3.4f, 10.0f, c.v, c.places, c.decimals, nullptr, 1.0f);
    const auto got = REC_of(PANEL_draw_kind::number_cell);
    std::vector<int> columns;
    for (const PANEL_draw& d : got) columns.push_back(d.frame);
    EXPECT_EQ(columns, c.columns) << c.v;
  }

  // Places one cell apart from the origin, the dash one cell to the left,
  // each cell's lower edge 6 pixels under the line; rows by weight.
  PANEL_rec_start(0);
  // The start 100 + 3.4 lands on the whole pixel 103, with the dash at 93. The last argument is
  // the number of strip rows: 24 pixels over 4 rows make cells 6 high.
  NUM_plot_readout(3.4f, 10.0f, -2992, 4, 0, nullptr, 4.0f);
  const auto got = REC_of(PANEL_draw_kind::number_cell);
  // The loop indexes two arrays of five, so a wrong count has to end the test here.
  ASSERT_EQ(got.size(), 5u);
  const float xs[] = {93, 103, 113, 123, 133};
  // The row is the digit's power of ten, 3 for the thousands down to 0 for the units; the dash
  // uses row 0.
  const int rows[] = {0, 3, 2, 1, 0};
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].x, xs[k]) << k;
    EXPECT_EQ(got[k].y, 54.0f) << k;
    EXPECT_EQ(got[k].w, 10.0f);
    EXPECT_EQ(got[k].h, 6.0f);
    EXPECT_EQ(got[k].row, rows[k]);
    EXPECT_EQ(got[k].tex, 8842 + 5);
    EXPECT_EQ(got[k].colour, 42);
  }
}

TEST_F(PanelPrimitives, OverlayFrameAndPlace)
{
  // The frame is held between 0 and frames - 1, so 7 of 4 gives 3. Zero frames draws the full 200
  // pixels. An unrotated overlay is put on whole pixels (110.3 to 110, 66.67 to 67), while a
  // rotated one keeps its fractions.
  const struct {
    int val;
    float frames;
    int rotated;
    float x, ang;
    int frame;
    float cx, w;
  } cases[] = {
      {7, 4, 0, 0, 0, 3, 100, 50},   {-2, 4, 0, 0, 0, 0, 100, 50},     {2, 4, 0, 0, 0, 2, 100, 50},
      {0, 3, 0, 10.3f, 0, 0, 110, 67}, {0, 3, 1, 10.3f, 30, 0, 110.3f, 66.6667f}, {5, 0, 0, 0, 0, 0, 100, 200},
  };
  for (const auto& c : cases) {
    PANEL_rec_start(0);
    plot_ins_overlay(c.x, 4.0f, c.ang, c.val, c.frames, 1, c.rotated, 2);
    ASSERT_EQ(PANEL_rec.calls.size(), 1u);
    const PANEL_draw& d = PANEL_rec.calls[0];
    EXPECT_EQ(d.kind, PANEL_draw_kind::overlay);
    EXPECT_EQ(d.frame, c.frame) << c.val << " of " << c.frames;
    EXPECT_NEAR(d.x, c.cx, 1e-4f);
    EXPECT_NEAR(d.w, c.w, 1e-3f);
    EXPECT_EQ(d.y, 54.0f);
    EXPECT_EQ(d.angle, c.rotated ? c.ang : 0.0f);
    EXPECT_EQ(d.tex, 8242 + 5);
    EXPECT_EQ(d.layer, 2);
    EXPECT_EQ(d.colour, 42);
  }
  // Twice the scale: twice the size and the offset.
  ins_size = 2.0f;
  PANEL_rec_start(0);
  // The offset doubles to 100 + 10 * 2 = 120 and the 50 pixel frame to 100. The sixth argument is
  // 0 here, which records colour 0 instead of 42.
  plot_ins_overlay(10.0f, 0.0f, 0.0f, 0, 4.0f, 0, 0, 2);
  EXPECT_EQ(PANEL_rec.calls.at(0).x, 120.0f);
  EXPECT_EQ(PANEL_rec.calls.at(0).w, 100.0f);
  EXPECT_EQ(PANEL_rec.calls.at(0).colour, 0);

  PANEL_rec_start(0);
  // Layer 5 is refused before anything is recorded: an alert is raised, carrying the path of the
  // current ins_type, and then the exception is thrown.
  EXPECT_THROW(plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 5), XException);
  EXPECT_EQ(alerts.last_first_line(), "Trying to do an illegal overlay!");
  EXPECT_EQ(alerts.alerts().back().lines[3], ins_path[94]);
  EXPECT_TRUE(PANEL_rec.calls.empty());
}

TEST_F(PanelPrimitives, TextInTheFontStrip)
{
  const int font = PANEL_LAYER_BASE[4] + ins_index;
  ren.tex_dx_vis[font] = 530.0f;  // 53 cells of 10 pixels
  // Each call restarts the recorder but returns its own copy of the cells, so upper can still be
  // compared after later calls. Scale and instrument type are read at the time of the call.
  auto text = [&](const std::string& s) {
    PANEL_rec_start(0);
    TEXT_plot_string(2.0f, 3.0f, s, 0.0f, 1.0f);
    return REC_of(PANEL_draw_kind::text_cell);
  };
  const auto lower = text("ab"), upper = text("AB");
  ASSERT_EQ(lower.size(), 2u);
  for (size_t k = 0; k < 2; ++k) EXPECT_EQ(lower[k].frame, upper[k].frame);
  EXPECT_EQ(upper[0].frame, 11);
  EXPECT_EQ(upper[0].x, 102.0f);
  EXPECT_EQ(upper[1].x, 112.0f);
  EXPECT_EQ(upper[0].tex, font);
  EXPECT_EQ(upper[0].colour, 42);

  // Characters the strip does not hold draw the blank cell and advance; the
  // '#' has a cell of its own past the strip's.
  const auto odd = text("1#?*z");
  // With A in column 11, z falls in 11 + 25 = 36, and '*' takes 52, the last of the 53 cells.
  std::vector<int> cols;
  for (const PANEL_draw& d : odd) cols.push_back(d.frame);
  EXPECT_EQ(cols, (std::vector<int>{2, TEXT_HASH, 0, 52, 36}));
  // The fifth character stands at 102 + 4 * 10, which holds only if the unknown one also took up a
  // cell.
  EXPECT_EQ(odd.back().x, 142.0f);

  ins_size = 2.0f;
  const auto big = text("AB");
  EXPECT_EQ(big[0].w, 2 * upper[0].w);
  EXPECT_EQ(big[1].x - big[0].x, 2 * (upper[1].x - upper[0].x));
  EXPECT_EQ(big[0].x, 104.0f);

  // The orbiter's primary display keeps its font in layer 3.
  ins_size = 1.0f;
  // Only the texture and layer are checked for this type, because layer 3 keeps the width from
  // SetUp, which is not a whole number of 10 pixel cells.
  ins_type = 188;
  const auto orbiter = text("A");
  EXPECT_EQ(orbiter.at(0).tex, PANEL_LAYER_BASE[3] + ins_index);
  EXPECT_EQ(orbiter.at(0).layer, 3);
}

TEST_F(PanelPrimitives, TailNumberAtItsSlot)
{
  PANEL_handlers[H_TAILNUM] = real_handlers[H_TAILNUM];
  // This test draws in slot 7, which SetUp gave no texture size, so the font needs its own below.
  const int font = PANEL_LAYER_BASE[4] + 7;
  ren.tex_dx_vis[font] = 530.0f, ren.tex_dy_vis[font] = 12.0f;
  ren.tex_dx_tot[font] = 1024.0f, ren.tex_dy_tot[font] = 16.0f;
  mnw.win_x = 0.0f, mnw.win_y = 0.0f;
  veh[0].ins_x[7] = 500.0f, veh[0].ins_y[7] = 40.0f;
  const struct {
    // The first case is built with an explicit length to keep its null byte: drawing has to stop
    // there, after five cells. The forty Qs must give forty cells and nothing from the author
    // field.
    std::string tail;
    size_t cells;
  } cases[] = {{std::string("N54PC\0junk", 10), 5}, {std::string(40, 'Q'), 40}, {"", 0}};
  for (const auto& c : cases) {
    // Clearing first matters for the empty case, which would otherwise still hold the Qs of the
    // case before it.
    std::memset(veh[0].tailnum, 0, sizeof veh[0].tailnum);
    std::memcpy(veh[0].tailnum, c.tail.data(), std::min(c.tail.size(), sizeof veh[0].tailnum));
    std::strcpy(veh[0].author, "Author");  // the field after it, read by nothing here
    PANEL_rec_start(0);
    // The position in the vector is the slot and -1 leaves a slot empty, so only slot 7 is drawn.
    std::vector<int> panel(8, -1);
    panel[7] = 0;
    run(panel);
    const auto got = REC_of(PANEL_draw_kind::text_cell);
    ASSERT_EQ(got.size(), c.cells);
    // An empty tail number has no first cell to look at, and cells - 1 would wrap round, being
    // unsigned.
    if (got.empty()) continue;
    // With the window origin at 0, the text starts 18 left of the slot's 500 and 7 below its 40.
    EXPECT_EQ(got[0].x, 482.0f);
    EXPECT_EQ(got[0].y, 33.0f);
    EXPECT_EQ(got[0].colour, 0) << "painted on the panel, lit by the panel light";
    EXPECT_EQ(got[0].tex, font);
    // Five cells end at 522 and forty at 872, so no cell is skipped or drawn twice in place.
    EXPECT_EQ(got.back().x, 482.0f + 10.0f * (c.cells - 1));
  }
}

}  // namespace
