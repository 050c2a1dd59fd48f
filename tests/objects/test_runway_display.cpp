// Runway pavement and lights drawn on a real window under Mesa, seen from
// straight above (strip images and their turn at the far half) and from an
// approach at night (the light rows). The pictures are saved as PNG and
// compared with the kept ones.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_defs.h"
#include "HL_DRPLANE_draw.h"
#include "HL_GRAPH.h"
#include "INITNAV_apt.h"
#include "Hl_MNW.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_lights.h"
#include "SCN_AIRPORTS_pass.h"
#include "HL_TYPES_region.h"
#include "SCN_AIRPORTS_pave.h"
#include "SCN_VECTORS_taxi.h"
#include "SCN_trace.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_runway_fixture.h"

namespace {

constexpr int W = 1024, H = 256;

class RunwayDisplay : public RunwayTest {
protected:
  void SetUp() override
  {
    RunwayTest::SetUp();
    PLAT_clear_messages();
    MACIBM_loop_reset();
    have_created_ibm_win = 0;
    have_done_first_update = 0;
    g_done = 0;
    PLAT_register_class(IBM_handlewin);
    app_path = dir_.folder();
  }
  void TearDown() override
  {
    if (open_) {
      for (GLuint t : made_) glDeleteTextures(1, &t);
      PLAT_release_window();
      PLAT_clear_messages();
      num_texes = 1;
      for (int& t : o_tex) t = -1;
    }
  }
  bool open(int w, int h)
  {
    mnw.x_res_req = w;
    mnw.y_res_req = h;
    mnw.set_res_req = 0;
    MACIBM_res_in_force();
    MACIBM_design_frame();
    if (!MACIBM_setres(1) || !MACIBM_getcontext()) return false;
    OGL_init_caps();
    open_ = true;
    // Unlit-looking pavement: the light straight on, full diffuse, no ambient,
    // and fog far beyond the scene.
    const GLfloat one[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, one);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, one);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 1e6f);
    glFogf(GL_FOG_END, 2e6f);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
  }
  // A 2 x 1 image in the slot: left texel (255, g, 0), right texel (0, g, 255).
  void make_slot(int slot, uint8_t g)
  {
    const uint8_t px[6] = {255, g, 0, 0, g, 255};
    const GLuint name = static_cast<GLuint>(slot);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
    made_.push_back(name);
    for (int& t : o_tex) t = -1;
  }
  std::string out_path(const std::string& name) const { return name; }
  // The lights of a runway seen on a night approach (the window opened and
  // the runway built at the first call).
  shot_image night_approach_lights();
  int approach_apt_ = -1, approach_rwy_ = -1;

  bool open_ = false;
  std::vector<GLuint> made_;
};

TEST_F(RunwayDisplay, StripsSeenFromAboveReadFromBothEnds)
{
  const int a = add_airport();
  const int r = add_runway(a, {});
  build(a, false);
  ASSERT_TRUE(open(W, H));
  const std::vector<vec_rwy_pol_struct>& pol = geo(a, r).vec_rwy_pol;
  std::map<int, uint8_t> green;
  for (const vec_rwy_pol_struct& p : pol)
    if (!green.count(p.tex)) green[p.tex] = static_cast<uint8_t>(10 + 20 * green.size());
  for (const auto& [slot, g] : green) make_slot(slot, g);
  ren.num_tex_units = std::max(ren.num_tex_units, 1);

  // Straight down on the runway: x east across the window, north up,
  // stretched so the 45 m width fills most of the height.
  const float cx = (pol.front().xyz[0][0] + pol.back().xyz[1][0]) / 2;
  const float cz = (pol.front().xyz[0][2] + pol.back().xyz[1][2]) / 2;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(cx - 1550.0, cx + 1550.0, -cz - 30.0, -cz + 30.0, -1e5, 1e5);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
  plot_runway_static(a, r, vec_apt[a].rwy[r].geo_ind, 1);
  glFinish();
  const shot_image img = SHOT_grab(W, H);
  SHOT_write_png("runway_above.png", img);

  // Each full strip's middle, a quarter width in from each edge: the near
  // half shows the image's left texel on the left (north) edge, the far half,
  // from the first new image past the middle, the right one.
  auto to_px = [&](float x, float z, int* px, int* py) {
    *px = static_cast<int>((x - (cx - 1550.0f)) / 3100.0f * W);
    *py = static_cast<int>((-z - (-cz - 30.0f)) / 60.0f * H);
  };
  int flipped_from = -1;
  for (int s = 0; s + 1 < static_cast<int>(pol.size()); ++s) {
    if (pol[s].tex >= 64 && pol[s].tex <= 145) continue;  // short strips: a few pixels
    const float mx = (pol[s].xyz[0][0] + pol[s + 1].xyz[0][0]) / 2;
    const float zl = (3 * pol[s].xyz[0][2] + pol[s].xyz[1][2]) / 4;
    int px, py;
    to_px(mx, zl, &px, &py);
    const uint8_t* c = img.px(px, py);
    SCOPED_TRACE("strip " + std::to_string(s) + " code " + std::to_string(pol[s].tex));
    EXPECT_NEAR(c[1], green[pol[s].tex], 3);
    const bool left_texel = c[0] > 200 && c[2] < 50;
    if (!left_texel && flipped_from < 0) flipped_from = s;
    if (flipped_from >= 0) {
      EXPECT_FALSE(left_texel);
    }
  }
  EXPECT_EQ(flipped_from, 56);  // the first new image past the middle: touchdown mark 148

  // The picture kept in the source tree, within a small tolerance.
  shot_image kept;
  const std::string golden = std::string(ZN_TEST_SOURCE_DIR) + "/golden/runway_above.png";
  ASSERT_TRUE(SHOT_read_png(golden, &kept)) << golden;
  EXPECT_LT(SHOT_mean_difference(img, kept), 2.0);
}

// 3 nm out on the extended centre line of a lit runway, 3 degrees up, looking
// east at night: the picture of its lights.
shot_image RunwayDisplay::night_approach_lights()
{
  if (!open_) {
    approach_apt_ = add_airport(0.0f);
    rwy_spec s;
    s.code = 158158;
    approach_rwy_ = add_runway(approach_apt_, s);
    build(approach_apt_);
    if (!open(W, 512)) return {};
  }
  const int a = approach_apt_, r = approach_rwy_;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (int k = 0; k < PALETTE_DIM; ++k) col_rgb[k][0] = col_rgb[k][1] = col_rgb[k][2] = 1.0f;
  col_rgb[57][2] = 0.0f;                       // caution yellow
  col_rgb[56][0] = col_rgb[56][2] = 0.0f;      // green
  col_rgb[51][1] = col_rgb[51][2] = 0.0f;      // red
  ren.apt_lite_rat = 1.0f;
  ren.lite_rat_on = 1.0f;
  mnw.puff2 = 1;
  mnw.totl_time = 0.0f;

  const vec_rwy_pol_struct& p0 = geo(a, r).vec_rwy_pol.front();
  const float ex = (p0.xyz[0][0] + p0.xyz[1][0]) / 2 - 5556.0f;
  const float ez = (p0.xyz[0][2] + p0.xyz[1][2]) / 2;
  const float ey = p0.xyz[0][1] + 5556.0f * std::tan(3.0f * 0.0174533f);
  ren.view_xyz[0] = ex;
  ren.view_xyz[1] = ey;
  ren.view_xyz[2] = ez;
  ren.local_y_vp = p0.xyz[0][1];
  ren.final_psi = 90.0f;
  ren.final_the = -3.0f;
  ren.sin_final_psi = 1.0f;
  ren.cos_final_psi = 0.0f;
  ren.sin_final_the = std::sin(-3.0f * 0.0174533f);
  ren.cos_final_the = std::cos(-3.0f * 0.0174533f);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.02, 0.02, -0.01, 0.01, 0.5, 20000.0);  // about 4.6 degrees across
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(3.0f, 1.0f, 0.0f, 0.0f);   // pitch down
  glRotatef(90.0f, 0.0f, 1.0f, 0.0f);  // heading east: -z turns to +x
  glTranslatef(-ex, -ey, -ez);
  plot_airport_lights(a);
  glFinish();
  return SHOT_grab(W, 512);
}

TEST_F(RunwayDisplay, LightsInRowsOnANightApproach)
{
  const shot_image img = night_approach_lights();
  ASSERT_EQ(img.w, W);
  SHOT_write_png("runway_night_approach.png", img);

  // Lit pixels: the rows stand on both sides of the centre column and the
  // picture holds green, red and white lights.
  int lit = 0, green = 0, red = 0, left = 0, right = 0;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < W; ++x) {
      const uint8_t* c = img.px(x, y);
      if (c[0] + c[1] + c[2] < 120) continue;
      ++lit;
      green += c[1] > 100 && c[0] < 60;
      red += c[0] > 100 && c[1] < 60;
      (x < W / 2 ? left : right) += 1;
    }
  EXPECT_GT(lit, 300);
  EXPECT_GE(green, 2);
  EXPECT_GT(red, 4);
  EXPECT_GT(left, lit / 4);
  EXPECT_GT(right, lit / 4);

  shot_image kept;
  const std::string golden = std::string(ZN_TEST_SOURCE_DIR) + "/golden/runway_night_approach.png";
  ASSERT_TRUE(SHOT_read_png(golden, &kept)) << golden;
  EXPECT_LT(SHOT_mean_difference(img, kept), 2.0);
}

// A plain white image in every strip slot of the runway, so the pavement
// shows only the light that falls on it.
void white_strips(const std::vector<vec_rwy_pol_struct>& pol, std::vector<GLuint>* made)
{
  const uint8_t white[3] = {255, 255, 255};
  for (const vec_rwy_pol_struct& p : pol) {
    const GLuint name = static_cast<GLuint>(p.tex);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, white);
    made->push_back(name);
  }
  for (int& t : o_tex) t = -1;
}

std::vector<std::string> g_steps;
void record_step(const char* step) { g_steps.emplace_back(step); }

// The airport pass with the landing lights on: the light pool is switched on
// for the pavement, which comes out brighter under it, and off again after;
// the plug-ins' phases 4 and 5 bracket the pass.
TEST_F(RunwayDisplay, PassLightsThePavementUnderTheLandingLightPool)
{
  const int a = add_airport(0.0f);
  const int r = add_runway(a, {});
  build(a, false);
  list_local(a);
  msc.loc_apt_wrl = a;  // the nearest airport is drawn wherever the view looks
  ASSERT_TRUE(open(W, H));
  const std::vector<vec_rwy_pol_struct>& pol = geo(a, r).vec_rwy_pol;
  white_strips(pol, &made_);
  ren.num_tex_units = std::max(ren.num_tex_units, 1);
  const GLfloat dim[4] = {0.25f, 0.25f, 0.25f, 1.0f};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dim);
  const float cx = (pol.front().xyz[0][0] + pol.back().xyz[1][0]) / 2;
  const float cz = (pol.front().xyz[0][2] + pol.back().xyz[1][2]) / 2;
  ren.light_xyz[0] = cx;
  ren.light_xyz[1] = pol.front().xyz[0][1] + 30.0f;
  ren.light_xyz[2] = cz;
  veh[0].lan_lite_power = 10.0f;

  auto centre_red = [&](int pool) {
    ren.plot_lan_litemap = pool;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(cx - 1550.0, cx + 1550.0, -cz - 30.0, -cz + 30.0, -1e5, 1e5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    plot_airports();
    glFinish();
    return static_cast<int>(SHOT_grab(W, H).px(W / 2, H / 2)[0]);
  };
  g_steps.clear();
  scn_trace = record_step;
  const int dark = centre_red(0);
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
  const int lit = centre_red(1);
  scn_trace = nullptr;
  ren.plot_lan_litemap = 0;
  EXPECT_GT(lit, dark + 40) << "under the pool " << lit << ", without it " << dark;
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1)) << "the pool stays on after the pass";
  EXPECT_EQ(g_steps, (std::vector<std::string>{"phase_4", "phase_5", "phase_4", "phase_5"}));
}

// What the parked aircraft looked like as it was drawn.
struct parked_draw {
  float x, y, z, psi, the, deploy, flap;
};
std::vector<parked_draw> g_parked;
// An aircraft is placed by the first translation inside its outermost
// matrix push; the translations deeper in place its parts.
int g_depth = 0;
bool g_placed = false;
void parked_push()
{
  glPushMatrix();
  if (++g_depth == 1) g_placed = false;
}
void parked_pop()
{
  glPopMatrix();
  --g_depth;
}
void record_parked(float x, float y, float z)
{
  glTranslatef(x, y, z);
  if (g_depth != 1 || g_placed) return;
  g_placed = true;
  g_parked.push_back({x, y, z, flt[1].psi, flt[1].the, veh[1].gear_deploy[67], flt[1].flap_rat});
}

// Traffic slot 1 parked on the nearest airport's large apron (pavement index
// 1): in its middle, level, gear down, flaps up, turned 10 degrees; a narrow
// taxiway and an apron whose slot is the last in use get none. The slot's own
// state is given back untouched, its actuators not stepped by the drawing.
TEST_F(RunwayDisplay, ParkedAircraftStandOnLargeApronsAndAreGivenBack)
{
  const int a = add_airport(0.0f);
  add_runway(a, {});
  rwy_spec apron;
  apron.num = "xx";
  apron.len = 200.0f;
  apron.width = 150.0f;
  apron.markings = 0;
  apron.dlat = 0.01f;
  add_runway(a, apron);
  rwy_spec taxiway = apron;
  taxiway.width = 20.0f;
  taxiway.dlat = 0.02f;
  add_runway(a, taxiway);
  rwy_spec unused = apron;
  unused.dlat = -0.01f;
  add_runway(a, unused);
  build(a, false);
  list_local(a);
  msc.loc_apt_wrl = a;
  ASSERT_TRUE(open(W, H));

  // Slots 0 to 3 in use: pavement index 2 would take slot 2 and index 3
  // slot 3, the last, which never parks.
  stg.numacf = 4;
  for (int p = 0; p < 4; ++p) std::snprintf(veh[p].name, sizeof veh[p].name, "Slot%d.acf", p);
  veh[1].h_eqlbm = 2.5f;
  veh[1].the_eqlbm = 3.0f;
  veh[1].num_engines = 1;
  veh[1].throt_max_FWD = 1.0f;
  veh[1].throt_time_prop = 2.0f;
  for (int g = 67; g <= 72; ++g) veh[1].gear_cyctim[g] = 5.0f;
  flt[1].dob_x = 500.0, flt[1].dob_y = 100.0, flt[1].dob_z = -800.0;
  flt[1].psi = 123.0f, flt[1].the = 8.0f, flt[1].phi = 10.0f;
  flt[1].gear_handle = 0;  // gear up and travelling nowhere
  flt[1].flap_rat = 0.5f;
  flt[1].CONT_thro_ref[0] = 1.0f;  // the throttle lags behind its lever
  mnw.prd_FM = 0.05f;
  update_def_angles(1);  // as the world step leaves it every frame
  const flt_struct flt_before = flt[1];
  const auto veh_before = std::make_unique<veh_struct>(veh[1]);

  g_parked.clear();
  g_depth = 0;
  acf_gl().push = parked_push;
  acf_gl().pop = parked_pop;
  acf_gl().translate = record_parked;
  stg.draw_apt_acf = 1;
  plot_airports();
  stg.draw_apt_acf = 0;
  plot_airports();
  acf_gl_reset();

  // One aircraft, placed twice: its shadow on the ground, then itself.
  ASSERT_EQ(g_parked.size(), 2u);
  const std::vector<vec_rwy_pol_struct>& pol = geo(a, 1).vec_rwy_pol;
  const float* c[4] = {pol.front().xyz[0], pol.front().xyz[1], pol.back().xyz[0], pol.back().xyz[1]};
  EXPECT_NEAR(g_parked[0].x, (c[0][0] + c[1][0] + c[2][0] + c[3][0]) / 4, 0.01f);
  EXPECT_NEAR(g_parked[0].z, (c[0][2] + c[1][2] + c[2][2] + c[3][2]) / 4, 0.01f);
  const parked_draw& d = g_parked[1];
  EXPECT_NEAR(d.x, (c[0][0] + c[1][0] + c[2][0] + c[3][0]) / 4, 0.01f);
  EXPECT_NEAR(d.y, (c[0][1] + c[1][1] + c[2][1] + c[3][1]) / 4 + 2.5f, 0.01f);
  EXPECT_NEAR(d.z, (c[0][2] + c[1][2] + c[2][2] + c[3][2]) / 4, 0.01f);
  EXPECT_EQ(d.psi, 10.0f);
  EXPECT_EQ(d.the, 3.0f);
  EXPECT_EQ(d.deploy, 1.0f);
  EXPECT_EQ(d.flap, 0.0f);
  EXPECT_EQ(std::memcmp(&flt[1], &flt_before, sizeof flt_before), 0) << "the slot's flight state changed";
  EXPECT_EQ(std::memcmp(&veh[1], veh_before.get(), sizeof(veh_struct)), 0) << "the slot's aircraft changed";
  EXPECT_EQ(mnw.prd_FM, 0.05f);
  stg.numacf = 1;
  for (int p = 0; p < 4; ++p) {
    zero_record(veh[p]);
    zero_record(flt[p]);
  }
}

// The beacon's lamp, seen level from 300 m: a point of 4 pixels with plain
// lights; with textured lights a sprite of the light atlas facing the
// viewer, as wide as the distance law makes it (300^0.7 x 0.02 x 4 metres
// each side of the lamp).
TEST_F(RunwayDisplay, BeaconLampIsAPointOrWithTexturedLightsASprite)
{
  constexpr int S = 256;
  const int a = add_airport(0.0f);
  vec_apt[a].bcn_lat = env.lat_sou + 0.5f, vec_apt[a].bcn_lon = env.lon_wes + 0.5f, vec_apt[a].bcn_typ = 1;
  if (!open(S, S)) GTEST_SKIP() << "no window";
  make_slot(225, 255);  // the atlas's lamp cell yellow
  for (int k = 0; k < PALETTE_DIM; ++k) col_rgb[k][0] = col_rgb[k][1] = col_rgb[k][2] = 0.0f;  // the tower unseen
  double X, Y, Z;
  xdob_xyz_with_latlonel(&X, &Y, &Z, vec_apt[a].bcn_lat, vec_apt[a].bcn_lon, vec_apt[a].h);
  const float lamp[3] = {static_cast<float>(X), static_cast<float>(Y) + 23.0f, static_cast<float>(Z)};
  constexpr float D = 300.0f;
  ren.view_xyz[0] = lamp[0] - D, ren.view_xyz[1] = lamp[1], ren.view_xyz[2] = lamp[2];
  ren.final_psi = 90.0f, ren.final_the = 0.0f, ren.zoom_act = 1.0f, ren.current_alpha = 1.0f;
  mnw.totl_time = 3.14159265f / 2.0f - static_cast<float>(a);  // the white phase at full strength
  const auto lit_columns = [&](int textured, int* lit) {
    stg.drawtexlites = textured;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.02, 0.02, -0.02, 0.02, 0.5, 20000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);  // heading east
    glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
    SCN_AIRPORTS_beacon(a, true);
    glFinish();
    const shot_image img = SHOT_grab(S, S);
    int lo = S, hi = -1;
    *lit = 0;
    for (int y = 0; y < S; ++y)
      for (int x = 0; x < S; ++x) {
        const uint8_t* c = img.px(x, y);
        if (c[0] + c[1] < 120) continue;
        ++*lit;
        lo = std::min(lo, x), hi = std::max(hi, x);
      }
    return hi - lo + 1;
  };
  int lit = 0;
  lit_columns(0, &lit);
  EXPECT_GE(lit, 4);
  EXPECT_LE(lit, 30) << "a point of 4 pixels";
  const int width = lit_columns(1, &lit);
  const float px_per_m = S / (2.0f * 0.04f * D);
  const float half = std::pow(D * D, 0.35f) * 0.02f * 4.0f;
  EXPECT_NEAR(width, 2.0f * half * px_per_m, 4.0f);
  EXPECT_GT(lit, width * width / 2) << "a filled square";
  stg.drawtexlites = 0;
}

// The lights take their colour through the scene's colour rule: under night
// vision every light is green, and the scene's alpha dims them all.
TEST_F(RunwayDisplay, NightVisionAndSceneAlphaReachTheLights)
{
  struct Case {
    int night_vision;
    float alpha;
  } cases[] = {{0, 1.0f}, {1, 1.0f}, {0, 0.5f}};
  long light_full = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "night vision " << c.night_vision << " alpha " << c.alpha);
    ren.night_vision_on = c.night_vision;
    ren.current_alpha = c.alpha;
    const shot_image img = night_approach_lights();
    ASSERT_EQ(img.w, W);
    int lit = 0, not_green = 0;
    long light = 0;  // the sum of every pixel's channels
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < W; ++x) {
        const uint8_t* p = img.px(x, y);
        light += p[0] + p[1] + p[2];
        if (p[0] + p[1] + p[2] < 60) continue;
        ++lit;
        not_green += p[0] > 10 || p[2] > 10;
      }
    EXPECT_GT(lit, 100);
    if (c.night_vision) {
      EXPECT_EQ(not_green, 0);
    } else {
      EXPECT_GT(not_green, lit / 2);
    }
    if (c.alpha == 1.0f && !c.night_vision) light_full = light;
    // Half the alpha over a black sky: about half the light (a little more
    // where lights overlap).
    if (c.alpha < 1.0f) {
      EXPECT_LT(light, 0.7 * light_full);
    }
  }
  ren.night_vision_on = 0;
  ren.current_alpha = 1.0f;
}

// The default world's airport from the install folder, drawn with the
// generated runway images.
class RunwayDisplayKSBD : public RunwayDisplay {
public:
  void SetUp() override
  {
    RunwayDisplay::SetUp();
    namespace fs = std::filesystem;
    const fs::path bitmaps = fs::path(dir_.folder()) / "Resources" / "bitmaps";
    fs::create_directories(bitmaps);
    fs::copy(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/runways", bitmaps / "runways",
             fs::copy_options::recursive);
    fs::create_directories(bitmaps / "world" / "lites");
    fs::copy(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/world/lites/lights.bmp",
             bitmaps / "world" / "lites" / "lights.bmp");
    fs::create_directories(bitmaps / "world" / "buildings");
    fs::copy(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/world/buildings/surfaces.bmp",
             bitmaps / "world" / "buildings" / "surfaces.bmp");
    ASSERT_EQ(IO_apt(0, std::string(ZN_TEST_INSTALL_DIR) + "/Resources/Earth nav data/apt.dat"), 1);
    for (int a = 0; a < static_cast<int>(vec_apt.size()); ++a)
      if (std::string(vec_apt[a].apt_id) == "KSBD") ksbd_ = a;
    ASSERT_GE(ksbd_, 0);
    vec_rwy_geo.clear();
    build(ksbd_);
    list_local(ksbd_);
  }
  int load_textures()
  {
    int n = 0;
    for (int slot = 50; slot <= 176; ++slot) {
      const std::string f = SCN_AIRPORTS_texture_file(slot);
      if (!f.empty() && slot != 176) n += OGL_texbmp(BMP_LOAD_TEXTURE, slot, BMP_FILTER_RGB_MIP, f);
    }
    n += OGL_texbmp(BMP_LOAD_TEXTURE, 193, BMP_FILTER_RGB_MIP, "world:buildings:surfaces.bmp");
    n += OGL_texbmp(BMP_LOAD_TEXTURE, 225, BMP_FILTER_GREY_MIP, "world:lites:lights.bmp");
    // The tyre-mark layer modulates the pavement; the generated picture is
    // dark streaks on black, meant as strength rather than colour, so a plain
    // white layer stands in for it here (the marks themselves are not what
    // these pictures show).
    const uint8_t white[3] = {255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, 176);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, white);
    for (int& t : o_tex) t = -1;
    return n;
  }
  // A camera at eye (local metres) looking along heading psi (degrees true),
  // pitched the given degrees down, fov degrees across.
  void camera(const float eye[3], float psi, float pitch_down, int w, int h, double fov)
  {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double half = 0.5 * std::tan(fov / 2 * M_PI / 180.0);
    glFrustum(-half, half, -half * h / w, half * h / w, 0.5, 30000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(pitch_down, 1.0f, 0.0f, 0.0f);
    glRotatef(psi, 0.0f, 1.0f, 0.0f);
    glTranslatef(-eye[0], -eye[1], -eye[2]);
    const GLfloat sun[4] = {0.3f, 1.0f, 0.2f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, sun);
    glDisable(GL_CULL_FACE);
    ren.view_xyz[0] = eye[0];
    ren.view_xyz[1] = eye[1];
    ren.view_xyz[2] = eye[2];
    ren.final_psi = psi;
    ren.final_the = -pitch_down;
    ren.sin_final_psi = std::sin(psi * 0.0174533f);
    ren.cos_final_psi = std::cos(psi * 0.0174533f);
    ren.sin_final_the = std::sin(-pitch_down * 0.0174533f);
    ren.cos_final_the = std::cos(-pitch_down * 0.0174533f);
  }
  void draw_pavement()
  {
    const vec_apt_struct& a = vec_apt[ksbd_];
    for (int r = static_cast<int>(a.rwy.size()) - 1; r >= 0; --r)
      if (!vec_rwy_geo[a.rwy[r].geo_ind].vec_rwy_pol.empty()) plot_runway_static(ksbd_, r, a.rwy[r].geo_ind, 1);
  }
  void compare_kept(const shot_image& img, const std::string& name)
  {
    shot_image kept;
    const std::string golden = std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + name;
    ASSERT_TRUE(SHOT_read_png(golden, &kept)) << golden;
    EXPECT_LT(SHOT_mean_difference(img, kept), 3.0);
  }
  int ksbd_ = -1;
};

TEST_F(RunwayDisplayKSBD, ByDayFromTheThreshold)
{
  ASSERT_TRUE(open(1024, 768));
  EXPECT_GT(load_textures(), 100);
  const vec_rwy_struct& r = vec_apt[ksbd_].rwy[0];
  ASSERT_EQ(std::string(r.num_str, 2), "06");
  const vec_rwy_pol_struct& p0 = geo(ksbd_, 0).vec_rwy_pol.front();
  const float eye[3] = {(p0.xyz[0][0] + p0.xyz[1][0]) / 2, p0.xyz[0][1] + 12.0f, (p0.xyz[0][2] + p0.xyz[1][2]) / 2};
  glClearColor(0.55f, 0.7f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  camera(eye, r.psi_true, 7.0f, 1024, 768, 50.0);
  draw_pavement();
  flt[0].dob_x = flt[0].dob_z = 1e6;  // on no runway: every sign shows
  plot_runway_signs(ksbd_, 0);
  glFinish();
  const shot_image img = SHOT_grab(1024, 768);
  SHOT_write_png("ksbd_day_threshold.png", img);

  // The lower half is pavement: grey with white markings, no sky.
  int white = 0, sky = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 1024; x += 2) {
      const uint8_t* c = img.px(x, y);
      white += c[0] > 200 && c[1] > 200 && c[2] > 200;
      sky += c[2] > 200 && c[0] < 160;
    }
  EXPECT_GT(white, 2000);
  EXPECT_LT(sky, 100);
  compare_kept(img, "ksbd_day_threshold.png");
}

// By night 3 nm out on the approach to runway 06, 3 degrees up; lights as
// points or as sprites with glow pools.
void night_approach(RunwayDisplayKSBD* t, int ksbd, bool sprites, const std::string& name)
{
  for (int k = 0; k < PALETTE_DIM; ++k) col_rgb[k][0] = col_rgb[k][1] = col_rgb[k][2] = 1.0f;
  col_rgb[57][2] = 0.0f;
  col_rgb[56][0] = col_rgb[56][2] = 0.0f;
  col_rgb[51][1] = col_rgb[51][2] = 0.0f;
  col_rgb[88][1] = 0.3f;
  col_rgb[88][2] = 0.0f;
  ren.apt_lite_rat = 1.0f;
  ren.lite_rat_on = 1.0f;
  ren.zoom_act = 1.0f;
  stg.drawtexlites = sprites;
  mnw.puff2 = 1;
  mnw.totl_time = 0.0f;
  const vec_rwy_struct& r = vec_apt[ksbd].rwy[0];
  const vec_rwy_pol_struct& p0 = vec_rwy_geo[r.geo_ind].vec_rwy_pol.front();
  const float psi = r.psi_true * 0.0174533f, out = 3.0f * 1852.0f;
  const float eye[3] = {(p0.xyz[0][0] + p0.xyz[1][0]) / 2 - out * std::sin(psi),
                        p0.xyz[0][1] + out * std::tan(3.0f * 0.0174533f),
                        (p0.xyz[0][2] + p0.xyz[1][2]) / 2 + out * std::cos(psi)};
  ren.local_y_vp = p0.xyz[0][1];
  glClearColor(0.0f, 0.0f, 0.03f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  t->camera(eye, r.psi_true, 3.0f, 1024, 768, 12.0);
  const GLfloat dim[4] = {0.08f, 0.08f, 0.1f, 1.0f};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dim);
  t->draw_pavement();
  plot_airport_lights(ksbd);
  glFinish();
  const shot_image img = SHOT_grab(1024, 768);
  SHOT_write_png(name, img);

  int lit = 0, red = 0, green = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      const uint8_t* c = img.px(x, y);
      if (c[0] + c[1] + c[2] < 150) continue;
      ++lit;
      red += c[0] > 100 && c[1] < 60;
      green += c[1] > 100 && c[0] < 60;
    }
  EXPECT_GT(lit, 300);
  EXPECT_GT(red, 5);
  EXPECT_GE(green, 2);
  t->compare_kept(img, name);
  stg.drawtexlites = 0;
}

TEST_F(RunwayDisplayKSBD, ByNightOnApproach3nm)
{
  ASSERT_TRUE(open(1024, 768));
  EXPECT_GT(load_textures(), 100);
  night_approach(this, ksbd_, false, "ksbd_night_approach.png");
}

TEST_F(RunwayDisplayKSBD, ByNightOnApproach3nmWithSprites)
{
  ASSERT_TRUE(open(1024, 768));
  EXPECT_GT(load_textures(), 100);
  night_approach(this, ksbd_, true, "ksbd_night_sprites.png");
}

TEST_F(RunwayDisplayKSBD, AirportPassDrawsWhatIsInTheViewCone)
{
  ASSERT_TRUE(open(1024, 768));
  EXPECT_GT(load_textures(), 100);
  const vec_rwy_struct& r = vec_apt[ksbd_].rwy[0];
  const vec_rwy_pol_struct& p0 = geo(ksbd_, 0).vec_rwy_pol.front();
  const float psi = r.psi_true * 0.0174533f;
  const float eye[3] = {(p0.xyz[0][0] + p0.xyz[1][0]) / 2 - 2000.0f * std::sin(psi), p0.xyz[0][1] + 150.0f,
                        (p0.xyz[0][2] + p0.xyz[1][2]) / 2 + 2000.0f * std::cos(psi)};
  env.lo_x = env.lo_z = -1e7f;
  env.hi_x = env.hi_z = 1e7f;
  atm.vis_ground = 20000.0f;
  dis_fog_avail = 1;
  mnw.first_miss_cycle = 1;
  msc.loc_apt_wrl = -1;
  ren.lite_rat_on = 1.0f;
  ren.apt_lite_rat = 1.0f;
  for (int k = 0; k < PALETTE_DIM; ++k) col_rgb[k][0] = col_rgb[k][1] = col_rgb[k][2] = 1.0f;
  // A cone 10 km deep ahead of the viewer, or behind.
  auto set_cone = [&](float dir) {
    const float fx = dir * std::sin(psi), fz = -dir * std::cos(psi), lx = -fz, lz = fx;
    ren.x0_cone_ground = eye[0] + 10000 * fx - 5000 * lx, ren.z0_cone_ground = eye[2] + 10000 * fz - 5000 * lz;
    ren.x1_cone_ground = eye[0] + 10000 * fx + 5000 * lx, ren.z1_cone_ground = eye[2] + 10000 * fz + 5000 * lz;
    ren.x2_cone_ground = eye[0] + lx, ren.z2_cone_ground = eye[2] + lz;
    ren.x3_cone_ground = eye[0] - lx, ren.z3_cone_ground = eye[2] - lz;
  };
  // Clockwise on a north-up map, as the terrain pass hands the cone over.
  auto draw = [&](float dir) {
    set_cone(dir);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    camera(eye, r.psi_true, 4.0f, 1024, 768, 50.0);
    plot_airports();
    glFinish();
    return SHOT_grab(1024, 768);
  };
  const shot_image behind = draw(-1.0f);
  EXPECT_EQ(apt_inrange[0], 0);
  const shot_image ahead = draw(1.0f);
  EXPECT_EQ(apt_inrange[0], 1);
  SHOT_write_png("ksbd_airport_pass.png", ahead);
  auto bright = [](const shot_image& img) {
    int n = 0;
    for (size_t k = 0; k + 2 < img.rgb.size(); k += 3) n += img.rgb[k] + img.rgb[k + 1] + img.rgb[k + 2] > 150;
    return n;
  };
  EXPECT_EQ(bright(behind), 0);
  EXPECT_GT(bright(ahead), 1000);
  mnw.first_miss_cycle = 0;
}

// Taxi lines, read back through OpenGL's feedback mode: which vertices the
// pass hands over and with which texture coordinates.
class TaxiLinesDisplay : public RunwayDisplay {
protected:
  void SetUp() override
  {
    RunwayDisplay::SetUp();
    // A flat region grid 100 m a cell, x east from 0, z north from 0.
    env.planet = 0;
    env.lo_x = 0.0f;
    env.hi_x = 100.0f * regn_imax[0];
    env.hi_z = 0.0f;
    env.lo_z = -100.0f * regn_jmax[0];
    for (int i = 0; i < REGN_IDIM; ++i)
      for (int j = 0; j < REGN_JDIM; ++j) {
        planexyz[i][j][0] = 100.0f * i;
        planexyz[i][j][1] = 0.0f;
        planexyz[i][j][2] = -100.0f * j;
      }
    std::memset(ter_inrange, 0, sizeof ter_inrange);
  }
  void TearDown() override
  {
    for (int i = 0; i < REGN_IDIM; ++i)
      for (int j = 0; j < REGN_JDIM; ++j) buc[i][j].vec_taxis.clear();
    std::memset(ter_inrange, 0, sizeof ter_inrange);
    RunwayDisplay::TearDown();
  }
  // A straight line along x at height 0, n vertices 10 m apart.
  void add_line(int i, int j, float x0, float z, int n)
  {
    for (int k = 0; k < n; ++k) {
      vec_lin_struct v{};
      const float x = x0 + 10.0f * k;
      v.data[0] = x, v.data[2] = z - 0.2f;  // left of eastward travel: north
      v.data[3] = x, v.data[5] = z + 0.2f;
      v.data[7] = k == n - 1 ? 0.0f : 10.0f / 0.8f;  // no segment starts at the last vertex
      v.data[8] = k == n - 1 ? -999.0f : 0.0f;
      buc[i][j].vec_taxis.push_back(v);
    }
  }
  // The t coordinates of every vertex the pass sends, in order.
  std::vector<float> feedback_t()
  {
    std::vector<GLfloat> buf(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR_TEXTURE, buf.data());
    glRenderMode(GL_FEEDBACK);
    plot_vectors2();
    const int n = glRenderMode(GL_RENDER);
    std::vector<float> t;
    for (int k = 0; k < n;) {
      const int token = static_cast<int>(buf[k++]);
      if (token != GL_POLYGON_TOKEN) return {-1.0f};
      const int verts = static_cast<int>(buf[k++]);
      for (int v = 0; v < verts; ++v) {
        t.push_back(buf[k + 3 + 4 + 1]);  // x y z, r g b a, s t r q
        k += 3 + 4 + 4;
      }
    }
    return t;
  }
};

TEST_F(TaxiLinesDisplay, TextureRunsOnFromLineToLineAndTheSettingTurnsItOff)
{
  ASSERT_TRUE(open(512, 512));
  ren.view_xyz[0] = 10050.0f;
  ren.view_xyz[2] = -10050.0f;
  ter_inrange[100][100] = 1;
  add_line(100, 100, 10010.0f, -10030.0f, 3);  // 2 segments, t 0 .. 25
  add_line(100, 100, 10010.0f, -10060.0f, 2);  // starts at t 25
  add_line(101, 100, 10110.0f, -10030.0f, 2);  // a cell out of view: not drawn
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(9900.0, 10200.0, 9900.0, 10200.0, -1000.0, 1000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90.0f, 1.0f, 0.0f, 0.0f);

  stg.drawtlines = 0;
  stg.drawvectors = 1;
  EXPECT_TRUE(feedback_t().empty());

  stg.drawtlines = 1;
  const std::vector<float> t = feedback_t();
  ASSERT_FALSE(t.empty());
  const float lo = *std::min_element(t.begin(), t.end()), hi = *std::max_element(t.begin(), t.end());
  EXPECT_FLOAT_EQ(lo, 0.0f);
  EXPECT_FLOAT_EQ(hi, 37.5f);  // 3 segments of 12.5: the second line carries on from 25
  int at_25 = 0;
  for (float v : t) at_25 += std::fabs(v - 25.0f) < 1e-4f;
  EXPECT_GT(at_25, 0);
  // The second line's first vertex is not joined to the first line's last.
  for (float v : t) EXPECT_FALSE(v > 25.0f + 1e-4f && v < 25.0f + 12.5f - 1e-4f);
  stg.drawtlines = 0;
}

TEST_F(TaxiLinesDisplay, WaterLaneGetsTenBuoysAndNoPavement)
{
  ASSERT_TRUE(open(512, 512));
  env.lat_sou = 34.0f;
  env.lon_wes = -118.0f;
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, 10000.0, 0.0, -10000.0);
  olat_ = lat;
  olon_ = lon;
  const int a = add_airport(0.0f, "W01", 16);
  rwy_spec lane;
  lane.num = "09 ";
  lane.surf = 177;
  lane.markings = 0;
  lane.len = 900.0f;
  lane.width = 60.0f;
  lane.code = 111111;  // no lights
  add_runway(a, lane);
  build(a);
  list_local(a);
  msc.loc_apt_wrl = a;  // the nearest airport is drawn even out of view
  mnw.first_miss_cycle = 1;
  ren.lite_rat_on = 0.0f;
  atm.vis_rep = 1e5f;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(9000.0, 11000.0, 9000.0, 11000.0, -1e4, 1e4);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90.0f, 1.0f, 0.0f, 0.0f);

  std::vector<GLfloat> buf(1 << 18);
  glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D, buf.data());
  glRenderMode(GL_FEEDBACK);
  plot_airports();
  const int n = glRenderMode(GL_RENDER);
  std::vector<float> xs;
  for (int k = 0; k < n;) {
    const int token = static_cast<int>(buf[k++]);
    ASSERT_EQ(token, GL_POLYGON_TOKEN);  // no points: no lights; no pavement strip either
    const int verts = static_cast<int>(buf[k++]);
    for (int v = 0; v < verts; ++v, k += 3) xs.push_back(buf[k]);
  }
  ASSERT_FALSE(xs.empty());
  // Ten buoys 100 m apart along the lane's edge: ten clusters of vertices
  // (a buoy is 2 m across, 100 m is 25.6 pixels here).
  std::sort(xs.begin(), xs.end());
  int clusters = 1;
  for (size_t k = 1; k < xs.size(); ++k) clusters += xs[k] - xs[k - 1] > 10.0f;
  EXPECT_EQ(clusters, 10);
  // From one end of the lane to the other: 900 m of 2000 m across 512 pixels.
  EXPECT_NEAR(xs.back() - xs.front(), 900.0f / 2000.0f * 512.0f, 4.0f);
  mnw.first_miss_cycle = 0;
}

}  // namespace
