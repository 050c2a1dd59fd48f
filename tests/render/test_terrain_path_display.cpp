// The instrument light colour, and the flight path in the scene: the local
// positions and the segment angles it keeps for each recorded snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "2_math_frame_above.h"
#include "2_plot_path3d.h"
#include "HL_TYPES.h"
#include "INITNAV.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "render_fixture.h"

TEST(InstrumentLight, PaletteEntry42ByKind)
{
  struct lit_case {
    int kind;
    float ins, hud, manual;
    float expect;
  };
  const lit_case cases[] = {{0, 0.3f, 0.9f, 1.0f, 1.0f},  // daylight: white whatever the panel
                            {0, 0.6f, 0.9f, 0.2f, 0.6f},
                            {1, 0.6f, 0.9f, 1.0f, 0.6f},
                            {2, 0.6f, 0.9f, 1.0f, 0.9f}};
  for (const lit_case& c : cases) {
    ren.ins_brt = c.ins, ren.hud_brt = c.hud;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = c.manual;
    set_lit_ins(c.kind);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(col_rgb[42][k], c.expect) << c.kind << " " << c.manual;
  }
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
}

class PathDisplay : public RenderTest {
protected:
  void SetUp() override
  {
    RenderTest::SetUp();
    ASSERT_TRUE(open_render_window());
    set_planet_specs(0);
    env.planet = 0, env.lat_sou = 34, env.lon_wes = -118;
    for (auto& s : pat.snap) s.chr_dat[0] = 0;
    pat.evnt.clear();
  }
  void TearDown() override
  {
    for (auto& s : pat.snap) s.chr_dat[0] = 0;
    close_render_window();
    RenderTest::TearDown();
  }
  static void record(int i, double lat, double lon, double ele)
  {
    const double lle[3] = {lat, lon, ele};
    std::memcpy(pat.snap[i].lat_lon_ele, lle, sizeof lle);
    pat.snap[i].chr_dat[0] = 1;
  }
};

TEST_F(PathDisplay, SegmentsAcrossTheRingEndAndNoneAcrossAGap)
{
  // 5999 -> 0 -> 1 heading north and climbing, a gap at 2, then 3 alone.
  record(5999, 34.50, -117.5, 1000);
  record(0, 34.51, -117.5, 1100);
  record(1, 34.52, -117.5, 1200);
  record(3, 34.60, -117.5, 1000);
  pat.psi[1] = pat.psi[3] = -77.0f;
  ren.show_path = 3;
  plot_flight_path_3d();
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, 34.51, -117.5, 1100);
  EXPECT_NEAR(pat.xyz[0][0][0], x, 0.5);
  EXPECT_NEAR(pat.xyz[0][0][2], z, 0.5);
  xdob_xyz_with_latlonel(&x, &y, &z, 34.51, -117.5, 0);
  EXPECT_NEAR(pat.xyz[0][1][1], y, 0.5);
  // Each segment runs to the next snapshot, 5999 to 0 across the ring's end:
  // north, and 100 m up over 0.01 degree (about 5 degrees, the local frame's
  // curvature adding a little away from its origin).
  const double lats[3] = {34.50, 34.51, 34.52};
  for (int k = 0; k < 2; ++k) {
    const int i = k == 0 ? 5999 : 0;
    double a[3], b[3];
    xdob_xyz_with_latlonel(&a[0], &a[1], &a[2], lats[k], -117.5, 1000 + 100 * k);
    xdob_xyz_with_latlonel(&b[0], &b[1], &b[2], lats[k + 1], -117.5, 1100 + 100 * k);
    const double climb = std::atan2(b[1] - a[1], std::hypot(b[0] - a[0], b[2] - a[2])) * 57.29578;
    EXPECT_NEAR(pat.psi[i], 0.0f, 0.5f) << i;
    EXPECT_NEAR(pat.the[i], climb, 0.01) << i;
    EXPECT_NEAR(pat.the[i], 5.1, 0.7) << i;
  }
  EXPECT_FLOAT_EQ(pat.psi[1], -77.0f);  // its next is not recorded
  EXPECT_FLOAT_EQ(pat.psi[3], -77.0f);
  // Show-path 4 draws and computes nothing.
  pat.xyz[0][0][0] = -1;
  ren.show_path = 4;
  plot_flight_path_3d();
  EXPECT_FLOAT_EQ(pat.xyz[0][0][0], -1);
}

// The waving figure seen from the front on a white texture: 1.9 m tall, the
// left arm hanging, the right arm waving between 15 and 75 degrees from the
// vertical at its own phase, turned by its heading; the caller's matrix kept.
class PersonDisplay : public RenderTest {
protected:
  static constexpr int W = 640, H = 480;
  static constexpr float PPM = W / 3.0f;  // pixels per metre: x -1.5 .. 1.5, y 0 .. 2.25
  void SetUp() override
  {
    RenderTest::SetUp();
    ASSERT_TRUE(open_render_window());
    const std::vector<uint8_t> px(4 * 4 * 4, 255);
    glBindTexture(GL_TEXTURE_2D, 195);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glViewport(0, 0, W, H);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.5, 1.5, 0.0, 2.25, -10.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
  }
  void TearDown() override
  {
    close_render_window();
    RenderTest::TearDown();
  }
  void draw(float t, float psi, float wave_offset)
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    glColor4f(1, 1, 1, 1);
    mnw.totl_time = t;
    OGL_person(0.0f, 0.0f, 0.0f, psi, wave_offset);
    glFinish();
  }
  // Whether the figure covers the point (x, y) metres.
  static bool lit(float x, float y)
  {
    uint8_t rgb[3];
    glReadPixels(static_cast<int>((x + 1.5f) * PPM), static_cast<int>(y * PPM), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return rgb[0] > 128;
  }
};

TEST_F(PersonDisplay, StandsWavesAtItsOwnPhaseAndTurns)
{
  // Halfway along the right arm at 75 and at about 16 degrees from the vertical.
  const float out[2] = {0.2f + 0.5f * std::sin(75.0f / 57.29578f), 1.55f + 0.5f * std::cos(75.0f / 57.29578f)};
  const float up[2] = {0.2f + 0.5f * std::sin(16.3f / 57.29578f), 1.55f + 0.5f * std::cos(16.3f / 57.29578f)};
  struct Case {
    const char* name;
    float psi, wave_offset;
    bool arm_out, arm_up, front;  // front: seen from the front, not side-on
  } cases[] = {
      // sin(8 t) = 1 at t = pi / 16: the arm furthest out.
      {"arm out", 0.0f, 0.0f, true, false, true},
      // Two seconds later in its phase: sin(pi / 2 + 16) = -0.958, 16.3 degrees.
      {"other figure's phase", 0.0f, 1.0f, false, true, true},
      // Side-on, the arms point at the viewer.
      {"turned 90 degrees", 90.0f, 0.0f, false, false, false},
  };
  const float t = static_cast<float>(M_PI) / 16.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GLfloat before[16], after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    draw(t, c.psi, c.wave_offset);
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(before[k], after[k]) << k;
    EXPECT_TRUE(lit(0.0f, 1.85f)) << "head";
    EXPECT_FALSE(lit(0.0f, 1.95f)) << "1.9 m tall";
    EXPECT_TRUE(lit(0.0f, 1.2f)) << "body";
    EXPECT_TRUE(lit(0.11f, 0.4f)) << "right leg";
    EXPECT_TRUE(lit(-0.11f, 0.4f)) << "left leg";
    // A gap of 4 cm between the legs from the front; side-on they cover each other.
    EXPECT_EQ(lit(0.0f, 0.4f), !c.front) << "between the legs";
    EXPECT_EQ(lit(-0.2f - 0.5f * std::sin(10.0f / 57.29578f), 1.55f - 0.5f * std::cos(10.0f / 57.29578f)), c.front)
        << "left arm hanging";
    EXPECT_EQ(lit(out[0], out[1]), c.arm_out);
    EXPECT_EQ(lit(up[0], up[1]), c.arm_up);
  }
}

// Figures drawn together (the airport pass's people) leave the picture that
// drawing them one by one leaves: lit, on a texture of distinct texels, with
// depth, seen in perspective from above and aside, at several places and
// headings and with the arm at two points of its wave.
TEST_F(PersonDisplay, FiguresDrawnTogetherLeaveThePictureEachLeaves)
{
  std::vector<uint8_t> tex(8 * 8 * 4);
  for (size_t k = 0; k < tex.size(); k += 4) {
    const int i = static_cast<int>(k / 4);
    tex[k] = static_cast<uint8_t>(40 + 25 * (i % 8));
    tex[k + 1] = static_cast<uint8_t>(40 + 25 * (i / 8));
    tex[k + 2] = static_cast<uint8_t>(255 - 20 * ((i * 3) % 8));
    tex[k + 3] = 255;
  }
  glBindTexture(GL_TEXTURE_2D, 195);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, tex.data());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.1, 0.1, -0.075, 0.075, 0.2, 200.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0.0f, 0.0f, -9.0f);
  glRotatef(25.0f, 1.0f, 0.0f, 0.0f);
  glRotatef(-30.0f, 0.0f, 1.0f, 0.0f);
  glTranslatef(0.0f, -1.0f, 0.0f);
  const GLfloat sun[4] = {0.4f, 0.8f, 0.45f, 0.0f}, dif[4] = {0.9f, 0.8f, 0.7f, 1.0f}, amb[4] = {0.2f, 0.2f, 0.3f, 1.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, sun);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glEnable(GL_LIGHT0);
  const float places[5][4] = {{0.0f, 0.0f, 0.0f, 0.0f},
                              {1.5f, 0.2f, -1.0f, 37.0f},
                              {-1.4f, -0.1f, 0.8f, 128.0f},
                              {0.6f, 0.0f, 2.0f, 250.0f},
                              {-0.5f, 0.3f, -2.5f, 301.0f}};
  auto picture = [&](bool together) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
    glEnable(GL_CULL_FACE);
    glColor4f(1, 1, 1, 1);
    if (together) OGL_people(&places[0][0], 5, 0.0f);
    else
      for (const auto& p : places) OGL_person(p[0], p[1], p[2], p[3], 0.0f);
    glFinish();
    std::vector<uint8_t> rgb(static_cast<size_t>(W * H * 3));
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
  };
  // sin(8 t) = 1 and -1: the arm furthest out and nearest up.
  for (float t : {static_cast<float>(M_PI) / 16.0f, 3.0f * static_cast<float>(M_PI) / 16.0f}) {
    SCOPED_TRACE(testing::Message() << "time " << t);
    mnw.totl_time = t;
    const std::vector<uint8_t> one = picture(false), all = picture(true);
    int covered = 0, off = 0;
    for (size_t k = 0; k < one.size(); k += 3) {
      covered += one[k] + one[k + 1] + one[k + 2] > 0;
      int d = 0;
      for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(one[k + c] - all[k + c]));
      off += d > 6;
    }
    EXPECT_GT(covered, 15000) << "the figures fill part of the view";
    // The points moved here round differently in their last bits: where two
    // boxes' caps lie in one plane (the neck on the body, the head on the
    // neck) the nearer one may change, about 190 pixels here. The figures
    // turned the wrong way or lit with unturned normals change 15,000 and more.
    EXPECT_LE(off, covered / 50) << "of " << covered << " covered pixels";
  }
  glDisable(GL_LIGHT0);
}
