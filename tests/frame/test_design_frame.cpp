// The 2-D design frame, the mouse mapped back into it, and what the drawing
// module computes from it: projections, scissor boxes, screenshot capture,
// colour ramp and the panel's look-up scroll.
#include <gtest/gtest.h>

#include "HL_GRAPH.h"
#include "frame_fixture.h"
#include "plat_events.h"

namespace {

class DesignFrame : public ::testing::Test {
protected:
  void SetUp() override { frame_start_records(dir_); }
  void use_resolution(int w, int h)
  {
    mnw.x_res_req = w;
    mnw.y_res_req = h;
    MACIBM_res_in_force();
    MACIBM_design_frame();
  }
  // A mouse-move message through the window procedure, as the system reports it.
  void move_mouse(int px, int py) { IBM_handlewin(nullptr, PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(px, py)); }
  TempDir dir_;
};

TEST_F(DesignFrame, ScaleAndOffsetsFromTheResolution)
{
  struct Case {
    int w, h;
    float scale, x_off, y_off;
  } cases[] = {
      {1024, 768, 1.0f, 0.0f, 0.0f},
      {1280, 1024, 1.25f, 0.0f, 51.2f},
      {1600, 900, 1.171875f, 170.6667f, 0.0f},  // yrat is the smaller
      {1280, 800, 1.0416666f, 102.4f, 0.0f},
      {800, 600, 1.0f, -112.0f, -168.0f},       // never scaled below 1
  };
  for (const Case& c : cases) {
    use_resolution(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_NEAR(mnw.xy_scale, c.scale, 1e-5f);
    EXPECT_NEAR(mnw.x_off, c.x_off, 1e-3f);
    EXPECT_NEAR(mnw.y_off, c.y_off, 1e-3f);
    EXPECT_FLOAT_EQ(mnw.x1_pix, -mnw.x_off);
    EXPECT_FLOAT_EQ(mnw.y1_pix, 0.0f);
    EXPECT_FLOAT_EQ(mnw.x2_pix, 1024.0f + mnw.x_off);
    EXPECT_FLOAT_EQ(mnw.y2_pix, 768.0f + mnw.y_off);
    // The design rectangle fills the window exactly.
    EXPECT_NEAR((mnw.x2_pix - mnw.x1_pix) * mnw.xy_scale, c.w, 1e-2f);
    EXPECT_NEAR((mnw.y2_pix - mnw.y1_pix) * mnw.xy_scale, c.h, 1e-2f);
  }
  // 1600 x 900: design x 0 lies at window pixel 200.
  use_resolution(1600, 900);
  EXPECT_NEAR((0.0f + mnw.x_off) * mnw.xy_scale, 200.0f, 1e-3f);
}

TEST_F(DesignFrame, MouseMapsBackToDesignUnits)
{
  use_resolution(1280, 1024);
  move_mouse(0, 0);  // top-left pixel: (-x_off, 768 + y_off)
  EXPECT_NEAR(mnw.mx, -mnw.x_off, 1e-4f);
  EXPECT_NEAR(mnw.my, 768.0f + mnw.y_off, 1e-3f);
  move_mouse(0, 1024);  // the bottom edge is the design screen's bottom
  EXPECT_NEAR(mnw.my, 0.0f, 1e-4f);
  move_mouse(640, 512);
  EXPECT_NEAR(mnw.mx, 512.0f, 1e-4f);
  EXPECT_NEAR(mnw.my, 409.6f, 1e-3f);

  use_resolution(1600, 900);
  move_mouse(200, 900);
  EXPECT_NEAR(mnw.mx, 0.0f, 1e-3f);
  EXPECT_NEAR(mnw.my, 0.0f, 1e-4f);

  // Relative to the open window's origin.
  use_resolution(1024, 768);
  mnw.win_x = 100;
  mnw.win_y = 50;
  move_mouse(300, 568);
  EXPECT_FLOAT_EQ(mnw.mx, 200.0f);
  EXPECT_FLOAT_EQ(mnw.my, 150.0f);
}

TEST_F(DesignFrame, ProjectionOfTwoAndThreeDimensions)
{
  use_resolution(1280, 1024);
  ogl_view_struct v = OGL_view_params(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  EXPECT_EQ(v.is_ortho, 1);
  EXPECT_DOUBLE_EQ(v.left, 0.0);
  EXPECT_DOUBLE_EQ(v.right, 1024.0);
  EXPECT_NEAR(v.top, 819.2, 1e-3);
  EXPECT_EQ(v.px, 0);
  EXPECT_EQ(v.pdx, 1280);
  EXPECT_EQ(v.pdy, 1024);

  use_resolution(1024, 768);
  v = OGL_view_params(3, -1, -1, 1, 1, 0, 0, 1024, 512, 1, 1000, 1.0f);
  EXPECT_EQ(v.is_ortho, 0);
  EXPECT_DOUBLE_EQ(v.left, -1.0);
  EXPECT_DOUBLE_EQ(v.right, 1.0);
  EXPECT_DOUBLE_EQ(v.bottom, -0.5);  // half the horizontal field: the view is twice as wide
  EXPECT_DOUBLE_EQ(v.top, 0.5);
  EXPECT_DOUBLE_EQ(v.near_clip, 1.0);
  EXPECT_DOUBLE_EQ(v.far_clip, 1000.0);
  v = OGL_view_params(3, -1, -1, 1, 1, 0, 0, 1024, 512, 1, 1000, 2.0f);
  EXPECT_DOUBLE_EQ(v.right, 0.5);
  EXPECT_DOUBLE_EQ(v.top, 0.25);
}

TEST_F(DesignFrame, ScissorBoxAtAnOffsetWindow)
{
  mnw.win_x = 100;
  mnw.win_y = 50;
  mnw.x_off = 20;
  mnw.xy_scale = 2;
  int box[4];
  OGL_scissor_box(10, 10, 30, 20, box);
  EXPECT_EQ(box[0], 260);
  EXPECT_EQ(box[1], 120);
  EXPECT_EQ(box[2], 60);
  EXPECT_EQ(box[3], 40);
}

TEST_F(DesignFrame, ScreenshotCaptureIsCentred)
{
  // A window narrower than 1024 is taken whole, never read beyond its edge.
  struct Case {
    int w, h, x, y, dx, dy;
  } cases[] = {{1024, 768, 0, 0, 1024, 768}, {1280, 1024, 128, 0, 1024, 1024}, {800, 600, 0, 0, 800, 600},
               {1600, 1200, 288, 88, 1024, 1024}};
  for (const Case& c : cases) {
    mnw.x_res_now = c.w;
    mnw.y_res_now = c.h;
    int box[4];
    OGL_screenshot_box(box);
    EXPECT_EQ(box[0], c.x) << c.w;
    EXPECT_EQ(box[1], c.y) << c.w;
    EXPECT_EQ(box[2], c.dx) << c.w;
    EXPECT_EQ(box[3], c.dy) << c.w;
  }
}

TEST_F(DesignFrame, SpectrumRamp)
{
  struct Case {
    float rat, r, g, b;
  } cases[] = {
      {0.25f, 1.0f, 0.16f, 0.04f}, {-3.0f, 0, 0, 0}, {2.0f, 0.8f, 0, 0.8f}, {1.0f / 6.0f, 1, 0, 0}, {0.5f, 1, 1, 0},
  };
  for (const Case& c : cases) {
    float rgb[3];
    OGL_spectrum_colour(c.rat, rgb);
    EXPECT_NEAR(rgb[0], c.r, 1e-5f) << c.rat;
    EXPECT_NEAR(rgb[1], c.g, 1e-5f) << c.rat;
    EXPECT_NEAR(rgb[2], c.b, 1e-5f) << c.rat;
  }
}

TEST_F(DesignFrame, LookUpScrollFollowsItsTarget)
{
  ren.view_type_act = 1500;
  mnw.look_up_mode = 0;
  mnw.look_up_UP[0] = 100.0f;
  mnw.prd_FM = 0.02f;
  mnw.look_up = 0.0f;
  const float want[3] = {10.0f, 19.0f, 27.1f};
  for (float w : want) {
    OGL_advance_look_up();
    EXPECT_NEAR(mnw.look_up, w, 1e-4f);
  }
  mnw.look_up_mode = 7;  // no such mode: the scroll stays
  OGL_advance_look_up();
  EXPECT_NEAR(mnw.look_up, 27.1f, 1e-4f);

  // The lit forward panel only when lit and its picture exists.
  ren.cockpit_lite_on = 1;
  EXPECT_EQ(OGL_panel_image_index(), 0);
  ren.view_bmp_avail[8] = 1;
  EXPECT_EQ(OGL_panel_image_index(), 8);
  ren.view_type_act = 1513;
  EXPECT_EQ(OGL_panel_image_index(), 1);
}

}  // namespace
