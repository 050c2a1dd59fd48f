// The drawing primitives on a real window under Mesa: pixels read back,
// projection matrices, screenshots and the state cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "IO_UTILS.h"
#include "OGL_STATE.h"
#include "frame_fixture.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"

namespace {

constexpr int WHITE = 0, RED = 1;

class GraphDisplay : public ::testing::Test {
protected:
  void open(int w, int h)
  {
    ASSERT_TRUE(open_test_window(dir_, w, h));
    app_path = dir_.folder();
    clear();
  }
  void TearDown() override { close_test_window(); }

  void clear()
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Lit pixels of a window rectangle, as a grid of 0 and 1, bottom row first.
  std::vector<int> lit(int x, int y, int dx, int dy)
  {
    std::vector<uint8_t> rgb(static_cast<size_t>(dx) * dy * 3);
    OGL_read_rgb(x, y, dx, dy, rgb.data());
    std::vector<int> out(static_cast<size_t>(dx) * dy);
    for (size_t i = 0; i < out.size(); ++i) out[i] = rgb[i * 3] > 127 || rgb[i * 3 + 1] > 127;
    return out;
  }
  int lit_at(int x, int y) { return lit(x, y, 1, 1)[0]; }

  TempDir dir_;
};

TEST_F(GraphDisplay, FillAndFrameCoverTheSamePixels)
{
  open(1024, 768);
  OGL_fillrect(WHITE, 1.0f, 100, 100, 50, 30);
  const std::vector<int> fill = lit(90, 90, 70, 50);
  clear();
  OGL_framerect(WHITE, 1.0f, 100, 100, 50, 30);
  const std::vector<int> frame = lit(90, 90, 70, 50);

  for (int j = 0; j < 50; ++j) {
    for (int i = 0; i < 70; ++i) {
      const int x = 90 + i, y = 90 + j;
      const bool inside = x >= 100 && x < 150 && y >= 100 && y < 130;
      const bool border = inside && (x == 100 || x == 149 || y == 100 || y == 129);
      ASSERT_EQ(fill[j * 70 + i], inside) << x << "," << y;
      ASSERT_EQ(frame[j * 70 + i], border) << x << "," << y;
    }
  }
}

TEST_F(GraphDisplay, ScaledDesignFrameOnALargerWindow)
{
  open(1280, 1024);
  OGL_fillrect(WHITE, 1.0f, 0, 0, 1024, 768);  // the whole design screen
  EXPECT_EQ(lit_at(0, 0), 1);
  EXPECT_EQ(lit_at(1279, 959), 1);
  EXPECT_EQ(lit_at(1279, 960), 0);  // the extra height above it
  clear();
  OGL_line(RED, 1.0f, 0, 400, 1023, 400);
  EXPECT_EQ(lit_at(640, 500), 1);  // design y 400.5 at pixel row 500.6
}

TEST_F(GraphDisplay, ScissorsAtAnOffsetWindow)
{
  open(1024, 768);
  mnw.win_x = 200;
  mnw.win_y = 100;
  OGL_scissors(10, 10, 30, 20);
  OGL_fillrect(WHITE, 1.0f, -200, -100, 1024, 768);
  OGL_scissors_end();
  const std::vector<int> px = lit(200, 100, 60, 40);
  for (int j = 0; j < 40; ++j) {
    for (int i = 0; i < 60; ++i) {
      const bool in = i >= 10 && i < 40 && j >= 10 && j < 30;
      ASSERT_EQ(px[j * 60 + i], in) << i << "," << j;
    }
  }
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(GraphDisplay, ProjectionMatrices)
{
  open(1024, 768);
  auto matrix_of = [](void (*set)()) {
    GLfloat m[16];
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    set();
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    return std::vector<float>(m, m + 16);
  };
  const std::vector<float> frustum = matrix_of([] { glFrustum(-1, 1, -0.5, 0.5, 1, 1000); });
  OGL_viewport(3, -1, -1, 1, 1, 0, 0, 1024, 512, 1, 1000, 1.0f);
  GLfloat m[16];
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], frustum[i]) << i;
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 1024);
  EXPECT_EQ(vp[3], 512);

  const std::vector<float> ortho = matrix_of([] { glOrtho(0, 1024, 0, 768, -1, 1); });
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], ortho[i]) << i;
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[3], 768);
}

TEST_F(GraphDisplay, ScreenshotsAreNumberedBmpFiles)
{
  open(1024, 768);
  OGL_fillrect(RED, 1.0f, 0, 0, 10, 10);
  OGL_screenshot();
  OGL_screenshot();
  // Numbered on from the run's first screenshot, 0; a test run may have taken some before.
  std::vector<int> numbers;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
    const std::string name = e.path().filename().string();
    if (name.rfind("screenshot_", 0) == 0) numbers.push_back(std::stoi(name.substr(11)));
  }
  ASSERT_EQ(numbers.size(), 2u);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers[1], numbers[0] + 1);

  const std::string name = "screenshot_" + std::to_string(numbers[0]) + ".bmp";
  EXPECT_EQ(std::filesystem::file_size(dir_.path() / name), 2359350u);
  const std::string bmp = dir_.read(name);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // The first pixel, bottom-left, in B, G, R order: palette red 0.8.
  EXPECT_EQ(static_cast<uint8_t>(bmp[54]), 0);
  EXPECT_EQ(static_cast<uint8_t>(bmp[56]), 204);
}

TEST_F(GraphDisplay, CircleQuadAndGrayRect)
{
  open(1024, 768);
  OGL_framecircle(WHITE, 300, 300, 20);
  EXPECT_EQ(lit_at(300, 320), 1);  // starts at the top
  EXPECT_EQ(lit_at(320, 300), 1);
  EXPECT_EQ(lit_at(300, 300), 0);
  clear();
  OGL_2dquad(0, RED, 1.0f, 500, 500, 0, 0, 500, 520, 0, 1, 520, 520, 1, 1, 520, 500, 1, 0, 0, OGL_AL_NONE);
  std::vector<uint8_t> rgb(3);
  OGL_read_rgb(510, 510, 1, 1, rgb.data());
  EXPECT_EQ(rgb[0], 204);
  EXPECT_EQ(rgb[1], 0);
  clear();
  OGL_fillrect(WHITE, 1.0f, 600, 600, 10, 10);
  OGL_grayrect(600, 600, 610, 610, 0.5f);  // palette black at half alpha darkens to half
  OGL_read_rgb(605, 605, 1, 1, rgb.data());
  EXPECT_NEAR(rgb[0], 128, 2);
}

TEST_F(GraphDisplay, StateCacheSwitchesOnlyWhatDiffers)
{
  open(1024, 768);
  ASSERT_GE(ren.num_tex_units, 2);
  OGL_setstate(OGL_FOG_ON, 2, OGL_LIT_ON, OGL_AL_BOTH, OGL_DEPTH_ON, OGL_WRITE_ON);
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  EXPECT_EQ(mask, GL_TRUE);
  EXPECT_EQ(num_texes, 2);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);

  // From two units to one: unit 1 off, unit 0 on and active.
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, 3, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));  // al 3 leaves blending and the alpha test alone
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 1.0f);  // ends white
  EXPECT_FLOAT_EQ(colour[3], 1.0f);

  // More units than the driver offers: clamped, and the extra unit never touched.
  ren.num_tex_units = 2;
  OGL_setstate(OGL_FOG_OFF, 3, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  EXPECT_EQ(num_texes, 2);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 2);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(num_texes, 0);
}

TEST_F(GraphDisplay, TextureBindsAreCachedPerUnit)
{
  open(1024, 768);
  OGL_setstate(OGL_FOG_OFF, 2, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(77, 1);
  GLint bound = 0;
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 77);
  glBindTexture(GL_TEXTURE_2D, 5);  // behind the cache's back
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  OGL_bind(77, 1);  // cached: no bind
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  EXPECT_EQ(bound, 5);
  OGL_bind(77, 0);  // each unit has its own entry
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 77);
  EXPECT_EQ(o_tex[0], 77);
  EXPECT_EQ(o_tex[1], 77);

  AlertCapture alerts;
  EXPECT_THROW(OGL_bind(3, 4), XException);
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

TEST_F(GraphDisplay, FramesRunUntilTheWindowCloses)
{
  open(1024, 768);
  HookRecorder hooks;
  FakeClock clock;
  for (int k = 0; k < 20 && hooks.updates < 5; ++k) {
    clock.set(0.02 * k);
    MACIBM_event_proc();
  }
  EXPECT_EQ(have_done_first_update, 1);  // the window was painted once shown
  EXPECT_GE(hooks.updates, 5);
  EXPECT_GT(mnw.real_time, 0.0f);
  EXPECT_EQ(g_done, 0);

  // Closing the window ends the loop instead of running on without it.
  PLAT_post_message(PLAT_WM_CLOSE, 0, 0);
  MACIBM_event_proc();
  EXPECT_EQ(g_done, 1);
  EXPECT_EQ(PLAT_window(), nullptr);
}

// What was left in the frame (a closed window, a menu, a movie's scaled copy)
// is gone when the program's update starts drawing, as long as the program
// has not said its view covers the whole frame.
shot_image g_seen_by_update;
void grab_in_update() { g_seen_by_update = SHOT_grab(1024, 768); }

TEST_F(GraphDisplay, EveryFrameStartsClearedUntilTheProgramCoversIt)
{
  open(1024, 768);
  HookRecorder hooks;
  app_hooks.update = grab_in_update;
  FakeClock clock;
  for (const int clear : {1, 0}) {
    SCOPED_TRACE(clear);
    MACIBM_clear_each_frame = clear;
    for (int k = 0; k < 3; ++k) {
      OGL_fillrect(43, 1.0f, 0, 0, 1024, 768);  // white leftovers over the whole frame
      clock.advance(0.02);
      MACIBM_event_proc();
    }
    ASSERT_EQ(g_seen_by_update.w, 1024);
    const float mean = SHOT_mean(g_seen_by_update, 100, 100, 800, 500);
    if (clear) {
      EXPECT_LT(mean, 5.0f);
    } else {
      EXPECT_GT(mean, 200.0f);
    }
  }
  MACIBM_clear_each_frame = 1;
}

// The frame's clear resets the depth buffer even when the last drawing left
// depth writes off, and leaves the writes as it found them.
TEST_F(GraphDisplay, FrameClearResetsDepthWhateverTheWriteMask)
{
  open(1024, 768);
  for (const GLboolean mask : {GL_TRUE, GL_FALSE}) {
    SCOPED_TRACE(static_cast<int>(mask));
    glDepthMask(GL_TRUE);
    glClearDepth(0.25);
    glClear(GL_DEPTH_BUFFER_BIT);  // old depths, nearer than anything
    glClearDepth(1.0);
    glDepthMask(mask);
    OGL_clear_frame();
    float depth = 0.0f;
    glReadPixels(500, 400, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_FLOAT_EQ(depth, 1.0f);
    GLboolean after = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &after);
    EXPECT_EQ(after, mask);
  }
  glDepthMask(GL_TRUE);
}

}  // namespace
