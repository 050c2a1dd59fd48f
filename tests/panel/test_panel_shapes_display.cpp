// The glass displays' screen shapes on a real window: rectangles, quads,
// outlines and the scissor box take screen pixels wherever the current
// instrument stands, so a shape lands where it is recorded, not shifted by
// the instrument's origin a second time.
#include <gtest/gtest.h>

#include <cstdint>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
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

}  // namespace
