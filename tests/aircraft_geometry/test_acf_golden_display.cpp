// The default aircraft as the content generator builds and paints it, loaded
// as the simulator loads it and drawn by the 3-D pass from three sides: the
// pictures are kept in the source tree and compared within a small tolerance.
// ZN_UPDATE_GOLDEN=1 writes them anew, to be looked at; a missing one fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_DRPLANE_draw.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "cg.h"
#include "cg_aircraft_table.h"
#include "cg_instruments.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_support.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {

constexpr int W = 640, H = 480;
constexpr int GEO_FIRST_WING = 8, GEO_LAST_WING = 19;  // wings and their tips
constexpr const char* DEFAULT_AIRCRAFT = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";

class AcfGoldenDisplay : public ::testing::Test {
protected:
  TempDir dir;
  void SetUp() override
  {
    std::string err;
    // The sections from the polars kept in the source tree: no XFOIL run.
    const std::string polars = std::string(ZN_TEST_SOURCE_DIR) + "/../../tools/contentgen/polars";
    ASSERT_TRUE(CG_write_airfoils(dir.path().string(), polars, &err)) << err;
    ASSERT_TRUE(CG_write_aircraft(dir.path().string(), "", &err)) << err;
    ASSERT_TRUE(CG_write_specs(dir.path().string() + "/Resources/bitmaps", &err)) << err;
    start_records_in(dir.folder());
    ASSERT_TRUE(TEST_open_window(W, H));
    mnw.tex_res = 5;
    set_planet_specs(0);  // the air's viscosity, for the aircraft check
    load(DEFAULT_AIRCRAFT);
  }
  // The aircraft file rel (under the install folder), level at the origin, by day.
  void load(const std::string& rel)
  {
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + rel).c_str());
    ASSERT_EQ(load_plane(0), 1) << rel;
    flt_struct& f = flt[0];
    f.dob_x = f.dob_y = f.dob_z = 0.0;
    f.psi = f.the = f.phi = 0.0f;
    f.cos_phi = f.cos_the = f.cos_psi = 1.0f;
    f.sin_phi = f.sin_the = f.sin_psi = 0.0f;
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
  // The aircraft seen from dist metres, the eye turned by pitch and heading.
  shot_image draw(float pitch, float heading, float dist, int w = W, int h = H)
  {
    glViewport(0, 0, w, h);
    glClearColor(0.55f, 0.7f, 0.9f, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5, 0.5, -0.375, 0.375, 1.0, 2000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float amb[4] = {0.35f, 0.35f, 0.35f, 1}, dif[4] = {0.75f, 0.75f, 0.75f, 1}, pos[4] = {0.3f, 0.8f, 0.5f, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
    glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 1500.0f);
    glFogf(GL_FOG_END, 2000.0f);
    glTranslatef(0.0f, 0.0f, -dist);
    glRotatef(pitch, 1, 0, 0);
    glRotatef(heading, 0, 1, 0);
    plot_plane_3D(0, ACF_REN_WORLD);
    glFinish();
    return SHOT_grab(w, h);
  }
  // The plan seen straight down under a parallel projection of half-width
  // half metres: the span across the picture, the length down it, in metres.
  // Lifted well above its shadow, which the depth range leaves out.
  void plan_size(float half, float* span, float* length)
  {
    constexpr double LIFT = 500.0;
    flt[0].dob_y = LIFT;
    glViewport(0, 0, W, H);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const float half_h = half * H / W;
    glOrtho(-half, half, -half_h, half_h, -2.0f * half, 2.0f * half);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90.0f, 1, 0, 0);
    glTranslatef(0.0f, -static_cast<float>(LIFT), 0.0f);
    plot_plane_3D(0, ACF_REN_WORLD);
    glFinish();
    const shot_image img = SHOT_grab(W, H);
    flt[0].dob_y = 0.0;
    int x0 = W, x1 = -1, y0 = H, y1 = -1;
    for (int y = 0; y < H; y++) {
      for (int x = 0; x < W; x++) {
        const uint8_t* q = &img.rgb[3 * (static_cast<size_t>(y) * W + x)];
        if (q[0] + q[1] + q[2] < 6) continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
    const float m_per_px = 2.0f * half / W;
    *span = x1 < 0 ? 0.0f : (x1 - x0 + 1) * m_per_px;
    *length = y1 < 0 ? 0.0f : (y1 - y0 + 1) * m_per_px;
  }
  void compare(const shot_image& img, const char* name)
  {
    SHOT_write_png(std::string(name) + ".png", img);  // beside the test, to look at
    const std::string golden = std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + name + ".png";
    if (SHOT_keep_golden(golden, img)) return;
    shot_image kept;
    ASSERT_TRUE(SHOT_read_png(golden, &kept)) << golden;
    EXPECT_LT(SHOT_mean_difference(img, kept), 2.0) << name;
  }
};

TEST_F(AcfGoldenDisplay, DefaultAircraftFromAboveTheSideAndAhead)
{
  const float size = veh[0].size_tot;
  ASSERT_GT(size, 10.0f);
  compare(draw(90.0f, 0.0f, 2.2f * size), "default_aircraft_above");
  compare(draw(10.0f, 90.0f, 2.2f * size), "default_aircraft_side");
  compare(draw(20.0f, 150.0f, 2.2f * size), "default_aircraft_ahead");
}

// Every aircraft of the default install from ahead, the side and three
// quarters behind, kept as pictures; its plan measured against the type's
// published span and length, and its engines counted and placed.
TEST_F(AcfGoldenDisplay, EveryDefaultAircraftKeepsItsPublishedOutline)
{
  constexpr float FT = 0.3048f;
  ASSERT_GE(cg_aircraft_count, 9);
  for (int k = 0; k < cg_aircraft_count; k++) {
    const cg_aircraft_struct& a = cg_aircraft[k];
    SCOPED_TRACE(a.rel_path);
    load(std::string("Aircraft:") + a.rel_path);
    const veh_struct& v = veh[0];
    const float size = v.size_tot;
    ASSERT_GT(size, 3.0f);
    // The tail number names the pictures: short, and one per aircraft.
    const std::string tag = std::string("fleet_") + a.tailnum;
    compare(draw(5.0f, 180.0f, 2.2f * size, 320, 240), (tag + "_front").c_str());
    compare(draw(5.0f, 90.0f, 2.2f * size, 320, 240), (tag + "_side").c_str());
    compare(draw(25.0f, 30.0f, 2.2f * size, 320, 240), (tag + "_three_quarter").c_str());

    EXPECT_EQ(v.num_engines, a.engines);
    // Engines in mirrored pairs about the centre line, or on it.
    for (int en = 0; en < v.num_engines; en++) {
      bool paired = std::fabs(v.Xarm[en]) < 0.05f;
      for (int o = 0; o < v.num_engines && !paired; o++)
        paired = o != en && std::fabs(v.Xarm[o] + v.Xarm[en]) < 0.05f && std::fabs(v.Zarm[o] - v.Zarm[en]) < 0.05f;
      EXPECT_TRUE(paired) << "engine " << en << " at x " << v.Xarm[en];
    }
    // A rotorcraft's span is its rotor, which stands wherever its blades stopped.
    if (a.kind == CG_HELICOPTER || a.kind == CG_GYROPLANE) continue;
    float span = 0.0f, length = 0.0f;
    plan_size(1.1f * size * W / H, &span, &length);
    // Overall length: the fuselage, or the fin reaching past its end.
    EXPECT_NEAR(length, a.length * FT, 0.04f * a.length * FT);
    // The span as the file lays out its wings: each part's semi-length runs
    // along its sweep and dihedral from its root.
    float tip = 0.0f;
    for (int en = GEO_FIRST_WING; en <= GEO_LAST_WING; en++) {
      if (!v.part_eq[en]) continue;
      const float out = v.semilen_SEG[en] * std::cos(v.sweep1[en] * con.degtorad) * std::cos(v.dihed1[en] * con.degtorad);
      tip = std::max(tip, std::fabs(v.Xarm[en]) + out);
    }
    EXPECT_NEAR(span, 2.0f * tip, 0.02f * 2.0f * tip);
    // The published span, swept wings too: the generator lays each wing's
    // length along its sweep.
    EXPECT_NEAR(span, a.span * FT, 0.04f * a.span * FT);
  }
}

// The default airliner from behind and a little above, as the chase view
// shows it: each nacelle's end reads as closed (the middle of its last
// section shows the nacelle, not the sky through it), kept as a picture.
TEST_F(AcfGoldenDisplay, DefaultAircraftFromBehindShowsClosedNacelles)
{
  const veh_struct& v = veh[0];
  ASSERT_EQ(v.num_engines, 4);
  const shot_image img = draw(8.0f, 0.0f, 1.6f * v.size_tot);
  GLdouble mv[16], pr[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  const uint8_t sky[3] = {140, 178, 229};
  for (int e = 0; e < v.num_engines; e++) {
    const int en = 53 + e, last = 11;
    ASSERT_TRUE(v.part_eq[en]) << en;
    // The middle of the last section, level aircraft at the origin.
    double p[4] = {v.Xarm[en], v.Yarm[en], v.Zarm[en], 1.0};
    for (int r = 0; r < ACF_BODY_POINTS; r++)
      for (int k = 0; k < 3; k++) p[k] += v.a_xyz[en][last][r][k] / ACF_BODY_POINTS;
    double eye[4] = {0, 0, 0, 0}, clip[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; i++)
      for (int k = 0; k < 4; k++) eye[i] += mv[k * 4 + i] * p[k];
    for (int i = 0; i < 4; i++)
      for (int k = 0; k < 4; k++) clip[i] += pr[k * 4 + i] * eye[k];
    const int x = static_cast<int>((clip[0] / clip[3] * 0.5 + 0.5) * W);
    const int y = static_cast<int>((clip[1] / clip[3] * 0.5 + 0.5) * H);
    ASSERT_TRUE(x > 0 && x < W && y > 0 && y < H) << en << " at " << x << "," << y << " w " << clip[3];
    const uint8_t* c = img.px(x, y);
    EXPECT_GT(std::abs(c[0] - sky[0]) + std::abs(c[1] - sky[1]) + std::abs(c[2] - sky[2]), 30)
        << "nacelle " << en << " open at " << x << "," << y;
  }
  compare(img, "default_aircraft_chase");
}

}  // namespace
