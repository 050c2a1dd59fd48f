// The glass displays' screen shapes on a real window: rectangles, quads,
// outlines and the scissor box take screen pixels wherever the current
// instrument stands, so a shape lands where it is recorded, not shifted by
// the instrument's origin a second time; an artwork overlay turns about its
// centre the way its angle says; a run of quads sent as one vertex-array
// draw lands pixel for pixel where the same quads drawn one by one land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "Hl_MNW.h"
#include "hl_gl.h"
#include "p_inline.h"
#include "p_record.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

namespace {

class PanelShapesDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    if (!TEST_open_window(1024, 768)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;
    OGL_assigncolor(42, 1.0f, 1.0f, 1.0f);
    ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    mnw.win_x = 300.0f, mnw.win_y = 200.0f;  // an instrument away from the corner
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  }
  void TearDown() override
  {
    if (!opened_) return;
    PANEL_scissor(0, 0, 0, 0, 0);
    mnw.win_x = mnw.win_y = 0.0f;
    g_OGL_inited = 0;
    PLAT_release_window();
    for (int& t : o_tex) t = -1;
  }
  // Brightness (red) of the screen at design point (x, y).
  static int at(float x, float y)
  {
    glFinish();
    uint8_t px[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((x + mnw.x_off) * mnw.xy_scale), static_cast<int>((y + mnw.y_off) * mnw.xy_scale), 1,
                 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return px[0];
  }

  TempDir dir_;
  bool opened_ = false;
};

TEST_F(PanelShapesDisplay, ShapesLandWhereTheyAreRecorded)
{
  PANEL_fillrect(42, 1.0f, 40.0f, 60.0f, 20.0f, 20.0f);
  EXPECT_GT(at(50.0f, 70.0f), 200);
  EXPECT_EQ(at(350.0f, 270.0f), 0) << "drawn at the origin plus the screen place";

  PANEL_2dquad(0, 42, 1.0f, 100.0f, 60.0f, 120.0f, 80.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_GT(at(110.0f, 70.0f), 200);
  EXPECT_EQ(at(410.0f, 270.0f), 0);

  PANEL_framerect(42, 1.0f, 160.0f, 60.0f, 20.0f, 20.0f);
  EXPECT_GT(at(160.5f, 70.0f), 200);  // the outline's left edge
  EXPECT_EQ(at(170.0f, 70.0f), 0);    // not filled
}

TEST_F(PanelShapesDisplay, ScissorBoxInScreenPixels)
{
  PANEL_scissor(1, 50.0f, 50.0f, 30.0f, 30.0f);
  PANEL_fillrect(42, 1.0f, 0.0f, 0.0f, 1024.0f, 768.0f);
  PANEL_scissor(0, 0, 0, 0, 0);
  EXPECT_GT(at(65.0f, 65.0f), 200);
  EXPECT_EQ(at(40.0f, 65.0f), 0);
  EXPECT_EQ(at(90.0f, 65.0f), 0);
  EXPECT_EQ(at(365.0f, 265.0f), 0) << "clipped at the origin plus the screen place";
}

// A needle in layer 2 of slot 0: 8 texels wide and 64 high, white in its
// upper half and clear in its lower, so it points from the overlay's centre
// the way it is turned.
void load_needle()
{
  const int tex = PANEL_LAYER_BASE[2];
  std::vector<uint8_t> px(8 * 64 * 4, 0);
  for (int row = 32; row < 64; ++row)
    for (int col = 0; col < 8; ++col)
      for (int c = 0; c < 4; ++c) px[static_cast<size_t>((row * 8 + col) * 4 + c)] = 255;
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  for (int& t : o_tex) t = -1;
  ren.tex_dx_vis[tex] = ren.tex_dx_tot[tex] = 8.0f;
  ren.tex_dy_vis[tex] = ren.tex_dy_tot[tex] = 64.0f;
}

// A turned needle lands on the screen where its angle (clockwise) points,
// about the instrument's origin plus the overlay's place; an unturned one
// keeps pointing up whatever angle it is given.
TEST_F(PanelShapesDisplay, OverlayTurnsClockwiseAboutItsCentre)
{
  struct turn_case {
    float ang;
    int rotated;
    float dx, dy;  // from the overlay's centre to where the needle points
  };
  const turn_case cases[] = {
      {0.0f, 1, 0.0f, 1.0f},   {90.0f, 1, 1.0f, 0.0f},  {180.0f, 1, 0.0f, -1.0f},
      {270.0f, 1, -1.0f, 0.0f}, {45.0f, 1, 0.7071f, 0.7071f}, {90.0f, 0, 0.0f, 1.0f},
  };
  load_needle();
  ins_index = 0, ins_size = 1.0f;
  const float cx = 300.0f + 40.0f, cy = 200.0f + 30.0f;  // origin plus the overlay's place
  for (const turn_case& k : cases) {
    glClear(GL_COLOR_BUFFER_BIT);
    plot_ins_overlay(40.0f, 30.0f, k.ang, 0, 1.0f, 1, k.rotated, 2);
    const std::string where = "angle " + std::to_string(k.ang) + (k.rotated ? " turned" : " unturned");
    EXPECT_GT(at(cx + 20.0f * k.dx, cy + 20.0f * k.dy), 200) << where << ": no needle where it points";
    EXPECT_EQ(at(cx - 20.0f * k.dx, cy - 20.0f * k.dy), 0) << where << ": needle behind the centre";
    EXPECT_EQ(at(cx + 20.0f * k.dy, cy - 20.0f * k.dx), 0) << where << ": needle across its direction";
  }
}

// Layer 3 of slot 0: 16 by 16 texels, each a colour of its own, filtered
// linearly, so a corner's texture place shows in the pixels between texels.
void load_pattern()
{
  const int tex = PANEL_LAYER_BASE[3];
  std::vector<uint8_t> px(16 * 16 * 4);
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 16; ++col) {
      uint8_t* p = &px[static_cast<size_t>((row * 16 + col) * 4)];
      p[0] = static_cast<uint8_t>(col * 16), p[1] = static_cast<uint8_t>(row * 16);
      p[2] = static_cast<uint8_t>((col * 7 + row * 11) % 256), p[3] = static_cast<uint8_t>(255 - (col + row) * 4);
    }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  for (int& t : o_tex) t = -1;
}

// Quads as the map's sheet gives them: screen rectangles on whole and half
// pixels, overlapping, magnified and shrunk, texture corners upright and
// turned a quarter (the sheet's font), clockwise from the lower left.
struct run_quad {
  float x1, y1, x2, y2;
  float s[4], t[4];
};
const run_quad RUN_QUADS[] = {
    {10.0f, 10.0f, 74.0f, 42.0f, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f, 0.0f}},
    {50.5f, 20.5f, 90.5f, 80.5f, {0.25f, 0.75f, 0.75f, 0.25f}, {0.5f, 0.5f, 0.0f, 0.0f}},
    {100.0f, 5.0f, 104.0f, 17.0f, {0.1f, 0.1f, 0.35f, 0.35f}, {0.2f, 0.9f, 0.9f, 0.2f}},
    {120.0f, 40.0f, 124.0f, 46.0f, {0.6f, 0.7f, 0.7f, 0.6f}, {0.3f, 0.3f, 0.55f, 0.55f}},
};

// What the first 140 by 90 screen pixels above the instrument's origin hold.
std::vector<uint8_t> grab()
{
  glFinish();
  std::vector<uint8_t> px(140 * 90 * 4);
  glReadPixels(static_cast<int>((mnw.win_x + mnw.x_off) * mnw.xy_scale),
               static_cast<int>((mnw.win_y + mnw.y_off) * mnw.xy_scale), 140, 90, GL_RGBA, GL_UNSIGNED_BYTE,
               px.data());
  return px;
}

void run_state()
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(PANEL_LAYER_BASE[3], 0);
  OGL_setcolorINDEX(42, 0.8f);
}

TEST_F(PanelShapesDisplay, QuadRunDrawsWhatQuadsOneByOneDraw)
{
  load_pattern();
  glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
  const float ox = mnw.win_x, oy = mnw.win_y;

  glClear(GL_COLOR_BUFFER_BIT);
  run_state();
  for (const run_quad& q : RUN_QUADS) {
    const float x[4] = {q.x1, q.x1, q.x2, q.x2}, y[4] = {q.y1, q.y2, q.y2, q.y1};
    glBegin(GL_QUADS);
    for (int k = 0; k < 4; ++k) glTexCoord2f(q.s[k], q.t[k]), glVertex2f(ox + x[k], oy + y[k]);
    glEnd();
  }
  const std::vector<uint8_t> one_by_one = grab();

  glClear(GL_COLOR_BUFFER_BIT);
  run_state();
  PANEL_quads_begin();
  for (const run_quad& q : RUN_QUADS) {
    const float x[4] = {q.x1, q.x1, q.x2, q.x2}, y[4] = {q.y1, q.y2, q.y2, q.y1};
    for (int k = 0; k < 4; ++k) PANEL_quad_corner(q.s[k], q.t[k], ox + x[k], oy + y[k]);
  }
  PANEL_quads_end();
  const std::vector<uint8_t> run = grab();

  size_t lit = 0, differ = 0;
  for (size_t i = 0; i < run.size(); i += 4) {
    if (one_by_one[i] != 26 || one_by_one[i + 1] != 51) ++lit;  // not the clear colour
    if (std::equal(run.begin() + static_cast<long>(i), run.begin() + static_cast<long>(i) + 4,
                   one_by_one.begin() + static_cast<long>(i)) == false)
      ++differ;
  }
  EXPECT_GT(lit, 3000u) << "the quads reach the screen";
  EXPECT_EQ(differ, 0u) << "pixels where the run differs from the quads one by one";
  // The run leaves the client arrays as it found them: off.
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  glClearColor(0, 0, 0, 1);
}

// A run with no quads, or corners outside a run, draws nothing; a run's
// corners past its last whole quad are dropped.
TEST_F(PanelShapesDisplay, QuadRunDrawsOnlyWholeQuadsOfAnOpenRun)
{
  load_pattern();
  const float ox = mnw.win_x, oy = mnw.win_y;
  run_state();
  PANEL_quad_corner(0, 0, ox + 10, oy + 10);  // no run open
  PANEL_quad_corner(0, 1, ox + 10, oy + 60);
  PANEL_quad_corner(1, 1, ox + 60, oy + 60);
  PANEL_quad_corner(1, 0, ox + 60, oy + 10);
  PANEL_quads_end();
  PANEL_quads_begin();
  PANEL_quads_end();
  PANEL_quads_begin();
  PANEL_quad_corner(0, 0, ox + 80, oy + 10);  // three corners: no whole quad
  PANEL_quad_corner(0, 1, ox + 80, oy + 60);
  PANEL_quad_corner(1, 1, ox + 130, oy + 60);
  PANEL_quads_end();
  const std::vector<uint8_t> px = grab();
  EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](uint8_t v) { return v == 0 || v == 255; }))
      << "something was drawn";
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
}

}  // namespace

// The instrument font's '#': the strip has no cell for it, and the text
// routine draws it from the strip's '=' and '/' laid over one another. A
// strip of 53 cells of 10 by 12 texels where '=' holds two bars across its
// cell and '/' one stroke up its middle: "#" shows both bars and two
// strokes, a fifth of the cell either side of the middle, and a character
// the strip does not hold shows nothing.
TEST_F(PanelShapesDisplay, TheHashIsDrawnFromTheFontsOwnGlyphs)
{
  const int tex = PANEL_LAYER_BASE[4];
  constexpr int kCellW = 10, kCellH = 12, kW = 53 * kCellW;
  std::vector<uint8_t> px(static_cast<size_t>(kW) * kCellH * 4, 0);
  const auto ink = [&](int col, int x, int y) {
    uint8_t* p = &px[static_cast<size_t>((y * kW + col * kCellW + x) * 4)];
    p[0] = p[1] = p[2] = p[3] = 255;
  };
  for (int x = 0; x < kCellW; ++x)
    for (int y : {3, 4, 7, 8}) ink(TEXT_column('='), x, y);
  for (int y = 0; y < kCellH; ++y) ink(TEXT_column('/'), 5, y);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kW, kCellH, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  for (int& t : o_tex) t = -1;
  ren.tex_dx_vis[tex] = ren.tex_dx_tot[tex] = static_cast<float>(kW);
  ren.tex_dy_vis[tex] = ren.tex_dy_tot[tex] = static_cast<float>(kCellH);
  ins_index = 0, ins_size = 1.0f, ins_type = 193;
  PANEL_rec_start(1);
  TEXT_plot_string(20.0f, 40.0f, "#?", 0.0f, 1.0f);
  std::vector<PANEL_draw> cells;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::text_cell) cells.push_back(d);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].frame, TEXT_HASH);
  const float x0 = 300.0f + 20.0f, y0 = 200.0f + 40.0f;  // the pen on the screen
  for (float x : {x0 + 3.5f, x0 + 7.5f}) {
    EXPECT_GT(at(x, y0 + 6.5f), 200) << "no stroke at " << x - x0;
    EXPECT_GT(at(x, y0 + 0.5f), 200) << "no stroke at " << x - x0;
  }
  EXPECT_EQ(at(x0 + 5.5f, y0 + 6.5f), 0) << "a stroke up the middle";
  for (float y : {y0 + 3.5f, y0 + 7.5f}) EXPECT_GT(at(x0 + 1.5f, y), 200) << "no bar at " << y - y0;
  for (float x = x0 + kCellW; x < x0 + 2 * kCellW; x += 1.0f)
    for (float y = y0; y < y0 + kCellH; y += 1.0f) EXPECT_EQ(at(x + 0.5f, y + 0.5f), 0) << "the blank cell has ink";
  PANEL_rec_stop();
  ins_type = 0;
}
