// The aircraft drawn into a real window under Mesa: a one-wing aircraft with
// a solid-colour paint sheet seen from 20 m above.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "HL_DRPLANE.h"
#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "geo_fixture.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_window.h"

namespace {

constexpr int W = 640, H = 480;
constexpr uint8_t SHEET[3] = {40, 200, 60};  // a green the lighting cannot make from grey

void write_solid_bmp(const std::string& path, int side)
{
  std::ofstream f(native_path(path), std::ios::binary);
  unsigned char head[54] = {'B', 'M'};
  const auto put = [&](int at, unsigned v, int n) {
    for (int i = 0; i < n; i++) head[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  const unsigned row = static_cast<unsigned>(side) * 3;
  put(2, 54 + row * side, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, side, 4);
  put(22, side, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  f.write(reinterpret_cast<const char*>(head), 54);
  for (int i = 0; i < side * side; i++) {
    const char bgr[3] = {static_cast<char>(SHEET[2]), static_cast<char>(SHEET[1]), static_cast<char>(SHEET[0])};
    f.write(bgr, 3);
  }
}

class AcfDrawDisplay : public GeoTest {
protected:
  void SetUp() override
  {
    GeoTest::SetUp();
    ASSERT_TRUE(TEST_open_window(W, H));
    // The aircraft: one right wing of three elements with an aileron on the
    // outer one, its paint a single colour.
    const std::string base = app_path + "OneWing";
    write_solid_bmp(base + "_paint.bmp", 64);
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (base + ".acf").c_str());
    wing(GEO_WING_R, 1.0f, 0.0f, 0.0f);
    veh[0].Croot[GEO_WING_R] = veh[0].Ctip[GEO_WING_R] = 2.0f;
    veh[0].afl[GEO_WING_R].t_rat[0] = veh[0].afl[GEO_WING_R].t_rat[1] = 0.12f;
    for (int e = 0; e < 3; e++) veh[0].incidence[GEO_WING_R][e] = 0.0f;
    veh[0].ail1_cratR = veh[0].ail1_cratT = 0.3f;
    load_plane_geo(1, 0, 0, 0);
    ASSERT_GT(ren.tex_dx_tot[424], 0.0f);  // the sheet was loaded (reduced by the resolution setting)
    // Seen from 20 m straight above; slot 0 one level flight, no lit maps.
    flt[0].dob_x = 0.0;
    flt[0].dob_y = -20.0;
    flt[0].dob_z = 0.0;
    ren.lite_rat_on = 0.0f;
    ren.view_is_external = 1;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  }
  void TearDown() override
  {
    PLAT_release_window();
    PLAT_clear_messages();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
  }

  std::vector<uint8_t> draw(int ren_type)
  {
    glViewport(0, 0, W, H);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);  // a clear leaves the depth buffer alone while writes are off
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5, 0.5, -0.375, 0.375, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90.0f, 1, 0, 0);  // looking straight down
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 500.0f);
    glFogf(GL_FOG_END, 1000.0f);
    // Lit from the eye, so the colour of a face toward us is its paint.
    const float pos[4] = {0, 0, 1, 0}, white[4] = {1, 1, 1, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    plot_plane_3D(0, ren_type);
    glFinish();
    std::vector<uint8_t> rgb(static_cast<size_t>(W) * H * 3);
    OGL_read_rgb(0, 0, W, H, rgb.data());
    return rgb;
  }
  static bool lit(const std::vector<uint8_t>& img, size_t i) { return img[3 * i] + img[3 * i + 1] + img[3 * i + 2] > 30; }
};

TEST_F(AcfDrawDisplay, RenderTypesShowTheSheetNothingOrOutlines)
{
  const std::vector<uint8_t> solid = draw(ACF_REN_WORLD);
  size_t filled = 0;
  for (size_t i = 0; i < static_cast<size_t>(W) * H; i++) {
    if (!lit(solid, i)) continue;
    filled++;
    // The sheet's hue: green well above red and blue.
    ASSERT_GT(solid[3 * i + 1], 2 * solid[3 * i]) << i;
    ASSERT_GT(solid[3 * i + 1], 2 * solid[3 * i + 2]) << i;
  }
  // A 6 m by 2 m wing at 20 m under a 1:40 frustum: some thousands of pixels.
  EXPECT_GT(filled, 2000u);

  const std::vector<uint8_t> none = draw(ACF_REN_LIGHTS_ONLY);
  for (size_t i = 0; i < static_cast<size_t>(W) * H; i++) ASSERT_FALSE(lit(none, i)) << i;

  // Entry 40 comes from the interface atlas, which this install lacks.
  col_rgb[40][0] = 0.9f, col_rgb[40][1] = 0.5f, col_rgb[40][2] = 0.1f;
  const std::vector<uint8_t> wire = draw(ACF_REN_WIRE);
  const uint8_t want[3] = {static_cast<uint8_t>(col_rgb[40][0] * 255.0f + 0.5f),
                           static_cast<uint8_t>(col_rgb[40][1] * 255.0f + 0.5f),
                           static_cast<uint8_t>(col_rgb[40][2] * 255.0f + 0.5f)};
  size_t lines = 0;
  for (size_t i = 0; i < static_cast<size_t>(W) * H; i++) {
    if (!lit(wire, i)) continue;
    lines++;
    for (int k = 0; k < 3; k++) ASSERT_NEAR(wire[3 * i + k], want[k], 2) << i;
  }
  EXPECT_GT(lines, 100u);
  EXPECT_LT(lines, filled / 2);
}

TEST_F(AcfDrawDisplay, ADeflectedAileronChangesOnlyThePixelsBehindItsHinge)
{
  const std::vector<uint8_t> flat = draw(ACF_REN_WORLD);
  flt[0].ail1_def[GEO_WING_R] = 20.0f;
  const std::vector<uint8_t> down = draw(ACF_REN_WORLD);
  // Window rows by the wing's chordwise place: the camera looks down with
  // the aircraft's aft (+z) toward the bottom of the window.
  const auto row_of_z = [](float z) { return static_cast<int>(H / 2 - z / 20.0f * (H / 2) / 0.375f); };
  const int hinge_row = row_of_z(0.9f + 0.45f * 2.0f);  // hinge at 0.45 of the chord aft of the arm
  int changed_aft = 0, changed_fore = 0;
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) {
      const size_t i = static_cast<size_t>(y) * W + x;
      const bool differs = std::abs(flat[3 * i + 1] - down[3 * i + 1]) > 8 || lit(flat, i) != lit(down, i);
      if (!differs) continue;
      if (y < hinge_row - 2) changed_aft++;
      if (y > hinge_row + 2) changed_fore++;
    }
  }
  EXPECT_GT(changed_aft, 50);
  EXPECT_EQ(changed_fore, 0);
}

// The lit pixels' box in a picture: x0, y0, x1, y1 (inclusive), or all -1.
struct pix_box {
  int x0 = W, y0 = H, x1 = -1, y1 = -1;
  int w() const { return x1 - x0 + 1; }
  int h() const { return y1 - y0 + 1; }
};
pix_box green_box(const std::vector<uint8_t>& img)
{
  pix_box b;
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) {
      const uint8_t* q = &img[3 * (static_cast<size_t>(y) * W + x)];
      if (q[1] > 20 && q[1] > q[2] + 10) b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
    }
  }
  return b;
}

TEST_F(AcfDrawDisplay, SmallViewFitsTheAircraftAndLeavesTheFlightAlone)
{
  // Both wings, so the aircraft has a span and a chord to keep in proportion.
  wing(GEO_WING_L, -1.0f, 0.0f, 0.0f);
  veh[0].Croot[GEO_WING_L] = veh[0].Ctip[GEO_WING_L] = 2.0f;
  veh[0].gear_retract = 1;
  load_plane_geo(1, 0, 0, 0);
  mnw.x_off = 0.0f, mnw.xy_scale = 1.0f, mnw.win_x = mnw.win_y = 0.0f;
  ren.zoom_act = 1.0f;
  flt[0].dob_x = 0.0, flt[0].dob_y = 0.0, flt[0].dob_z = -77.0;  // the pane puts it at the origin
  flt[0].cos_phi = flt[0].cos_the = flt[0].cos_psi = 1.0f;
  flt[0].sin_phi = flt[0].sin_the = flt[0].sin_psi = 0.0f;
  flt[0].the = 90.0f;  // seen from above: its plan shows
  flt[0].tire_vrt_def_veh[67] = 0.3f;
  veh[0].gear_deploy[67] = 0.25f;
  const flt_struct kept = flt[0];
  const auto view = [&](float x1, float y1, float x2, float y2) {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    plot_plane_2D(x1, y1, x2, y2, 0);
    glFinish();
    std::vector<uint8_t> rgb(static_cast<size_t>(W) * H * 3);
    OGL_read_rgb(0, 0, W, H, rgb.data());
    return rgb;
  };
  const std::vector<uint8_t> wide = view(100, 100, 300, 200);  // 2:1
  const pix_box bw = green_box(wide);
  ASSERT_GE(bw.x1, 0) << "nothing drawn";
  EXPECT_GE(bw.x0, 100);
  EXPECT_LT(bw.x1, 300);
  EXPECT_GE(bw.y0, 100);
  EXPECT_LT(bw.y1, 200);
  // Every pixel outside the rectangle keeps the clear colour.
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) {
      if (x >= 100 && x < 300 && y >= 100 && y < 200) continue;
      const uint8_t* q = &wide[3 * (static_cast<size_t>(y) * W + x)];
      ASSERT_TRUE(q[0] == 0 && q[1] == 0 && q[2] == 255) << x << " " << y;
    }
  }
  // A square rectangle of half the width: the aircraft at half the size, in
  // the same proportions.
  const pix_box bs = green_box(view(400, 100, 500, 200));
  ASSERT_GE(bs.x1, 0);
  EXPECT_NEAR(static_cast<float>(bw.w()) / static_cast<float>(bs.w()), 2.0f, 0.15f);
  // Within the pixel rounding of a thin shape a few pixels deep.
  EXPECT_NEAR((static_cast<float>(bw.w()) / bw.h()) / (static_cast<float>(bs.w()) / bs.h()), 1.0f, 0.1f);
  // The flight it shows is as it was.
  EXPECT_EQ(std::memcmp(&flt[0], &kept, sizeof kept), 0);
  EXPECT_EQ(veh[0].gear_deploy[67], 0.25f);
}

TEST_F(AcfDrawDisplay, SmallViewWireFrameDrawsOutlinesInTheWireColourOnly)
{
  mnw.x_off = 0.0f, mnw.xy_scale = 1.0f, mnw.win_x = mnw.win_y = 0.0f;
  ren.zoom_act = 1.0f;
  flt[0].dob_x = 0.0, flt[0].dob_y = 0.0;
  flt[0].cos_phi = flt[0].cos_the = flt[0].cos_psi = 1.0f;
  flt[0].sin_phi = flt[0].sin_the = flt[0].sin_psi = 0.0f;
  flt[0].the = 90.0f;  // seen from above
  col_rgb[40][0] = 0.9f, col_rgb[40][1] = 0.5f, col_rgb[40][2] = 0.1f;
  const uint8_t want[3] = {230, 128, 26};
  acf_small_view_options wire;
  wire.ren_type = ACF_REN_WIRE;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  acf_plot_plane_2D(100, 100, 300, 300, 0, wire);
  glFinish();
  std::vector<uint8_t> rgb(static_cast<size_t>(W) * H * 3);
  OGL_read_rgb(0, 0, W, H, rgb.data());
  size_t lines = 0;
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) {
      const uint8_t* q = &rgb[3 * (static_cast<size_t>(y) * W + x)];
      if (q[0] == 0 && q[1] == 0 && q[2] == 0) continue;
      ASSERT_TRUE(x >= 100 && x < 300 && y >= 100 && y < 300) << x << " " << y;
      for (int k = 0; k < 3; k++) ASSERT_NEAR(q[k], want[k], 2) << x << " " << y;
      lines++;
    }
  }
  EXPECT_GT(lines, 50u);
  // Filled faces again afterwards, for whatever the frame draws next.
  GLint mode[2] = {0, 0};
  glGetIntegerv(GL_POLYGON_MODE, mode);
  EXPECT_EQ(mode[0], GL_FILL);
}

TEST_F(AcfDrawDisplay, SpeedBrakeFlushWithTheSkinShowsFromBothSides)
{
  const auto plate_from = [&](float look) {
    glViewport(0, 0, W, H);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5, 0.5, -0.375, 0.375, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(look, 1, 0, 0);  // 90 from above, -90 from below
    glTranslatef(0.0f, look > 0.0f ? -20.0f : 20.0f, 0.0f);
    const float pos[4] = {0, 0, 1, 0}, white[4] = {1, 1, 1, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_bind(424, 0);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    draw_sbrk(0, GEO_WING_R, 2, 4.0f, 1, 0.0f);
    glFinish();
    std::vector<uint8_t> rgb(static_cast<size_t>(W) * H * 3);
    OGL_read_rgb(0, 0, W, H, rgb.data());
    size_t n = 0;
    for (size_t i = 0; i < static_cast<size_t>(W) * H; i++) n += rgb[3 * i + 1] > 10;
    return n;
  };
  const size_t above = plate_from(90.0f), below = plate_from(-90.0f);
  EXPECT_GT(above, 100u);
  EXPECT_GT(below, 100u);
  EXPECT_NEAR(static_cast<float>(above) / static_cast<float>(below), 1.0f, 0.2f);
}

}  // namespace
