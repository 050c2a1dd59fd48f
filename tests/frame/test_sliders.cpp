// Sliders, scroll bars and the map's pan and zoom: drags and clicks mapped to
// values, without a display.
#include <gtest/gtest.h>

#include "HL_BTN_controls.h"

namespace {

class SliderDrag : public ::testing::Test {
protected:
  void SetUp() override { slider_grabbed = 0; }
  void TearDown() override { slider_grabbed = 0; }
};

TEST_F(SliderDrag, DragMapsTheMouseAcrossTheBar)
{
  struct Case {
    float mx, my;
    int taken;
    float value;
  } cases[] = {
      {250, 50, 1, 0.5f},   // the middle
      {200, 50, 1, 0.0f},   // the left end
      {305, 50, 1, 1.0f},   // in the 10-unit margin: clamped to the end
      {190, 50, 1, 0.0f},   // the margin's left edge
      {189, 50, 0, 0.25f},  // one unit beyond it: untouched
      {311, 50, 0, 0.25f},
      {250, 60, 1, 0.5f},   // the band's upper edge
      {250, 61, 0, 0.25f},  // one above it
      {250, 40, 1, 0.5f},
      {250, 39, 0, 0.25f},
  };
  for (const Case& c : cases) {
    slider_grabbed = 0;
    float v = 0.25f;
    EXPECT_EQ(BTN_horz_slider_drag(200, 50, 100, 0, 1, &v, c.mx, c.my, 1), c.taken) << c.mx << "," << c.my;
    EXPECT_FLOAT_EQ(v, c.value) << c.mx << "," << c.my;
  }
}

TEST_F(SliderDrag, ReversedEndsAndDegenerateBars)
{
  float v = 0;
  // data1 above data2: the value still runs from the smaller end at the left.
  EXPECT_EQ(BTN_horz_slider_drag(0, 0, 100, 10, 0, &v, 30, 0, 1), 1);
  EXPECT_FLOAT_EQ(v, 3.0f);
  // Equal ends are pulled 0.01 apart.
  EXPECT_EQ(BTN_horz_slider_drag(0, 0, 100, 3, 3, &v, 100, 0, 1), 1);
  EXPECT_FLOAT_EQ(v, 3.01f);
  // A bar of length 0 sets the middle of its range.
  EXPECT_EQ(BTN_horz_slider_drag(0, 0, 0, 2, 4, &v, 0, 0, 1), 1);
  EXPECT_FLOAT_EQ(v, 3.0f);
}

TEST_F(SliderDrag, AGrabWidensEveryBandUntilRelease)
{
  float a = 0, b = 0;
  // Two sliders 30 apart; the mouse 15 from each line.
  EXPECT_EQ(BTN_horz_slider_drag(0, 0, 100, 0, 1, &a, 40, 15, 1), 0);
  EXPECT_EQ(BTN_horz_slider_drag(0, 30, 100, 0, 1, &b, 40, 15, 1), 0);
  EXPECT_EQ(slider_grabbed, 0);
  // A grab on one of them first...
  EXPECT_EQ(BTN_horz_slider_drag(0, 0, 100, 0, 1, &a, 40, 5, 1), 1);
  EXPECT_EQ(slider_grabbed, 1);
  // ...and in the next frame both take the mouse's x.
  EXPECT_EQ(BTN_horz_slider_drag(0, 0, 100, 0, 1, &a, 60, 15, 1), 1);
  EXPECT_EQ(BTN_horz_slider_drag(0, 30, 100, 0, 1, &b, 60, 15, 1), 1);
  EXPECT_FLOAT_EQ(a, 0.6f);
  EXPECT_FLOAT_EQ(b, 0.6f);
  // The release clears the flag.
  EXPECT_EQ(BTN_horz_slider_drag(0, 0, 100, 0, 1, &a, 60, 15, 0), 0);
  EXPECT_EQ(slider_grabbed, 0);
}

TEST(ScrollBar, DragsArrowsAndLimits)
{
  struct Case {
    float my;
    int clicked, dragging;
    int start, result, grabbed;
  } cases[] = {
      {189, 1, 1, 5, 0, 1},    // the top of the drag span is lo_ind
      {11, 1, 1, 5, 10, 1},    // its bottom hi_ind
      {100, 0, 1, 2, 5, 1},    // truncated from 5.0
      {120, 0, 1, 2, 3, 1},    // 3.88 truncated
      {210, 1, 0, 5, 4, 0},    // the upper arrow
      {-10, 1, 0, 5, 6, 0},    // the lower arrow
      {210, 1, 0, 0, 0, 0},    // never beyond lo_ind
      {-10, 1, 0, 10, 10, 0},  // nor hi_ind
      {221, 1, 0, 5, 5, 0},    // above the arrow
      {100, 1, 0, 5, 5, 0},    // a click without a drag moves nothing
      {201, 0, 1, 5, 5, 0},    // a drag above the bar
  };
  for (const Case& c : cases) {
    int idx = c.start;
    EXPECT_EQ(BTN_vert_slider_input(50, 0, 200, 0, 10, &idx, 50, c.my, c.clicked, c.dragging), c.grabbed) << c.my;
    EXPECT_EQ(idx, c.result) << c.my;
  }
  int idx = 5;
  EXPECT_EQ(BTN_vert_slider_input(50, 0, 200, 0, 10, &idx, 62, 100, 1, 1), 0) << "12 units beside the column";
  EXPECT_EQ(idx, 5);
}

TEST(ScrollBar, EmptyRangeLeavesTheIndexAlone)
{
  int idx = 17;
  EXPECT_EQ(BTN_vert_slider_input(50, 0, 200, 4, 4, &idx, 50, 100, 1, 1), 0);
  EXPECT_EQ(idx, 17);
}

TEST(ScrollBar, ThumbRunsFromTopToBottom)
{
  EXPECT_FLOAT_EQ(BTN_vert_slider_thumb_y(0, 200, 0, 10, 0), 190.0f);
  EXPECT_FLOAT_EQ(BTN_vert_slider_thumb_y(0, 200, 0, 10, 10), 9.0f);
  EXPECT_FLOAT_EQ(BTN_vert_slider_thumb_y(0, 200, 0, 10, 5), 99.5f);
  EXPECT_FLOAT_EQ(BTN_vert_slider_thumb_y(0, 200, 0, 10, 40), 9.0f);
}

TEST(PanZoom, ClicksOnDiscAndButtons)
{
  // 20 units right of the centre, a region 100 km deep, zoom 1.
  pan_zoom_action a = BTN_pan_zoom_click(500, 300, 520, 300, 100000.0f, 1.0f);
  EXPECT_TRUE(a.pan);
  EXPECT_FALSE(a.zoom_in || a.zoom_out);
  EXPECT_FLOAT_EQ(a.d_os_x, 8000.0f);
  EXPECT_FLOAT_EQ(a.d_os_z, 0.0f);
  // Up on the disc moves north, towards -z; zoom 2 halves the step.
  a = BTN_pan_zoom_click(500, 300, 500, 310, 100000.0f, 2.0f);
  EXPECT_FLOAT_EQ(a.d_os_z, -2000.0f);
  a = BTN_pan_zoom_click(500, 300, 500, 300, 100000.0f, 1.0f);
  EXPECT_TRUE(a.pan);
  EXPECT_FLOAT_EQ(a.d_os_x, 0.0f);
  EXPECT_FLOAT_EQ(a.d_os_z, 0.0f);
  EXPECT_FALSE(BTN_pan_zoom_click(500, 300, 531, 300, 1, 1).pan);

  struct Case {
    float mx, my;
    int out, in;
  } cases[] = {
      {485, 255, 1, 0}, {515, 255, 0, 1}, {470, 245, 1, 0}, {530, 265, 0, 1},
      {500, 255, 1, 1},  // the line between the buttons hits both
      {469, 255, 0, 0}, {531, 255, 0, 0}, {485, 244, 0, 0}, {485, 266, 0, 0},
  };
  for (const Case& c : cases) {
    a = BTN_pan_zoom_click(500, 300, c.mx, c.my, 1, 1);
    EXPECT_EQ(a.zoom_out, c.out) << c.mx << "," << c.my;
    EXPECT_EQ(a.zoom_in, c.in) << c.mx << "," << c.my;
    EXPECT_FALSE(a.pan);
  }
}

}  // namespace

// ---------------------------------------------------------------- on a window

#include "HL_TYPES.h"
#include "widget_display.h"

namespace {

class SlidersDisplay : public WidgetDisplay {
protected:
  void SetUp() override
  {
    WidgetDisplay::SetUp();
    slider_grabbed = 0;
  }
  void TearDown() override
  {
    slider_grabbed = 0;
    WidgetDisplay::TearDown();
  }
};

TEST_F(SlidersDisplay, ADragSetsTheValueFrameByFrame)
{
  float v = 0.25f;
  // The press outside, then the drag moves into the band.
  mouse(50, 100, 1);
  begin_frame();
  EXPECT_EQ(BTN_horz_slider(200, 100, 100, 39, 0, 1, &v, 1, "gain|", "25"), 0);
  mouse(250, 100, 0, 1);
  begin_frame();
  EXPECT_EQ(BTN_horz_slider(200, 100, 100, 39, 0, 1, &v, 1, "gain|", "25"), 1);
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_EQ(slider_grabbed, 1);
  mouse(305, 115, 0, 1);  // the widened band
  EXPECT_EQ(BTN_horz_slider(200, 100, 100, 39, 0, 1, &v, 1, "gain|", "50"), 1);
  EXPECT_FLOAT_EQ(v, 1.0f);
  // Released: nothing moves and the band narrows again.
  mouse(250, 100);
  EXPECT_EQ(BTN_horz_slider(200, 100, 100, 39, 0, 1, &v, 1, "gain|", "100"), 0);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(slider_grabbed, 0);
  // Without a thumb a slider neither drags nor touches the flag.
  mouse(250, 60, 0, 1);
  begin_frame();
  BTN_horz_slider(200, 100, 100, 39, 0, 1, &v, 1, "gain|", "100");
  float shown = 0.3f;
  EXPECT_EQ(BTN_horz_slider(200, 60, 100, 39, 0, 1, &shown, 0, "", "level 3.0"), 0);
  EXPECT_FLOAT_EQ(shown, 0.3f);
  EXPECT_EQ(slider_grabbed, 0);
  float nofill = 0.7f;
  BTN_horz_slider(200, 20, 100, 15, 0, 1, &nofill, 1, "no fill|", "");
  shot("sliders");
}

TEST_F(SlidersDisplay, ScrollBarDragsAndArrows)
{
  int idx = 5;
  mouse(500, 100, 1);
  begin_frame();
  EXPECT_EQ(BTN_vert_slider(500, 40, 240, 0, 10, &idx), 1);
  EXPECT_EQ(idx, 7);  // (100 - 229) x 10 / (51 - 229) = 7.2, truncated
  mouse(500, 250);
  EXPECT_EQ(BTN_vert_slider(500, 40, 240, 0, 10, &idx), 0);
  mouse(500, 250, 1);
  begin_frame();
  BTN_vert_slider(500, 40, 240, 0, 10, &idx);
  EXPECT_EQ(idx, 6);  // the upper arrow
  shot("scroll_bar");
  // Over an empty range only the trough is drawn and the index stays.
  int same = 40;
  mouse(500, 100, 1);
  EXPECT_EQ(BTN_vert_slider(500, 40, 240, 4, 4, &same), 0);
  EXPECT_EQ(same, 40);
}

}  // namespace
