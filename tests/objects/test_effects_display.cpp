// The scene effects drawn on a real window under Mesa: flame sprites only
// for burning fires, a crater under a store that hit the ground, a wake only
// while its boat is in view, rounds in flight, and the wash lines, each
// without an OpenGL error.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "HL_GRAPH.h"
#include "Hl_MNW.h"
#include "SCN_CARS.h"
#include "SCN_FIRES.h"
#include "SCN_OBJ_handon.h"
#include "SCN_WAKES.h"
#include "SCN_WASH.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"
#include "obj_window_fixture.h"
#include "plat_events.h"
#include "plat_window.h"

namespace {

constexpr int W = OBJ_WIN_W, H = OBJ_WIN_H;

class EffectsDisplay : public ObjWindowTest {
protected:
  void SetUp() override
  {
    ObjWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ren.current_alpha = 1.0f;
    ren.final_psi = ren.final_the = 0.0f;
    env.lo_x = -45000.0f, env.hi_x = 45000.0f, env.lo_z = -40000.0f, env.hi_z = 40000.0f;
    // A ground footprint that holds everything near the eye.
    dis_fog_avail = 0;
    ren.x0_cone_ground = -5000.0f, ren.z0_cone_ground = 5000.0f;
    ren.x1_cone_ground = -5000.0f, ren.z1_cone_ground = -5000.0f;
    ren.x2_cone_ground = 5000.0f, ren.z2_cone_ground = -5000.0f;
    ren.x3_cone_ground = 5000.0f, ren.z3_cone_ground = 5000.0f;
    scn = scn_struct{};
    clear(0);
  }
  void TearDown() override
  {
    vec_bro.clear();
    veh[0].wpn[4] = wpn_struct{};
    ObjWindowTest::TearDown();
  }
  void clear(float grey)
  {
    glClearColor(grey, grey, grey, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Looking straight down from the origin.
  static void look_down()
  {
    glLoadIdentity();
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
  }
  // The brightest red, green and blue in a small square at the screen centre.
  std::vector<int> centre()
  {
    glFinish();
    std::vector<uint8_t> rgb(6 * 6 * 3);
    OGL_read_rgb(W / 2 - 3, H / 2 - 3, 6, 6, rgb.data());
    std::vector<int> best(3, 0);
    for (size_t k = 0; k < rgb.size(); ++k) best[k % 3] = std::max<int>(best[k % 3], rgb[k]);
    return best;
  }
};

// A car's head lights at night, beyond the distance its body is drawn at:
// plain points by default, larger camera-facing sprites with textured
// lights, and nothing at a night-lighting ratio of 0.3.
TEST_F(EffectsDisplay, CarLightsAsPointsOrSprites)
{
  const auto lit_pixels = [] {
    glFinish();
    std::vector<uint8_t> rgb(W * H * 3);
    OGL_read_rgb(0, 0, W, H, rgb.data());
    int n = 0;
    for (size_t k = 0; k < rgb.size(); k += 3) n += rgb[k] > 100 && rgb[k + 1] > 100 && rgb[k + 2] > 100;
    return n;
  };
  vec_any_car_struct car = zero_any_car;
  car.type = 2;
  car.xyzpsidissqr[0] = 0.0f, car.xyzpsidissqr[1] = -1.0f, car.xyzpsidissqr[2] = -50.0f;
  car.xyzpsidissqr[3] = 180.0f;          // facing the camera: head lights
  car.xyzpsidissqr[4] = 4000000.0f;      // beyond a nautical mile: no body
  car.lites = 1, car.blinker = 1;
  vec_any_car.assign(1, car);
  ren.car_size = 1;
  ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
  ren.zoom_act = 1.0f;
  struct Case {
    const char* name;
    float lite_rat;
    int textured;
    int lo, hi;  // lit pixels
  } cases[] = {{"points", 1.0f, 0, 1, 4}, {"sprites", 1.0f, 1, 12, 200}, {"dusk", 0.3f, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear(0);
    glLoadIdentity();
    ren.lite_rat_on = c.lite_rat;
    stg.drawtexlites = c.textured;
    plot_cars();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const int n = lit_pixels();
    EXPECT_GE(n, c.lo);
    EXPECT_LE(n, c.hi);
  }
  stg.drawtexlites = 0;
  ren.car_size = 0;
  vec_any_car.clear();
}

TEST_F(EffectsDisplay, FlamesShowOnlyWhileBurning)
{
  scn.fire_avail = 1;
  con.sl_T_cel = 15.0f, atm.rain_set = 0.0f, stg.drawfires = 1;
  for (int f = 0; f < FIRE_SLOTS; ++f) scn.fire_on[f] = 1, scn.firexyz[f][2] = -300.0f;
  FIRE_step();
  glLoadIdentity();
  glTranslatef(0.0f, -scn.firexyz[0][1] - 20.0f, 0.0f);  // 20 m above the fire's base
  plot_fires();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_GT(centre()[0], 200);
  clear(0);
  for (int& on : scn.fire_on) on = 0;
  plot_fires();
  EXPECT_EQ(centre(), (std::vector<int>{0, 0, 0}));
}

TEST_F(EffectsDisplay, CraterUnderAnImpactedStore)
{
  look_down();
  clear(0.5f);
  wpn_struct& w = veh[0].wpn[4];
  w.type = 22;
  w.action_mode = 2;
  w.fuel_warhead_mass_max = 1000.0f;
  w.x = 0.0f, w.y = -50.0f, w.z = 0.0f;
  plot_explosions();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_LT(centre()[0], 40);
  clear(0.5f);
  w.action_mode = 1;
  plot_explosions();
  EXPECT_GT(centre()[0], 100);
}

TEST_F(EffectsDisplay, WakeShowsWhileItsBoatIsInView)
{
  mnw.prd_FM = 1.0f;
  for (int k = 0; k < 40; ++k) WAKE_lay(0, 0.0f, 300.0f - 15.0f * k, 15.0f, 0.0f, true, false);
  look_down();
  clear(0.5f);
  plot_wake(0, 0.0f, -200.0f, 300.0f - 15.0f * 39, 15.0f, 0.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_NE(centre(), (std::vector<int>{127, 127, 127}));
  EXPECT_NE(centre(), (std::vector<int>{128, 128, 128}));
  clear(0.5f);
  ren.x2_cone_ground = ren.x3_cone_ground = -4000.0f;  // the view ends well west of the boat
  const std::vector<int> empty = centre();
  plot_wake(0, 0.0f, -200.0f, 300.0f - 15.0f * 39, 15.0f, 0.0f);
  EXPECT_EQ(centre(), empty);
}

TEST_F(EffectsDisplay, RoundsAndWashLinesDraw)
{
  vec_bro.assign(1, zero_bro);
  vec_bro[0].type = 3;
  vec_bro[0].z = -40.0f;
  glLoadIdentity();
  plot_weapons();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_GT(centre()[0], 200);

  scn.vis_math_level = 5;
  mnw.paused = 0;
  veh[0].num_engines = 1;
  for (int k = 0; k < 20; ++k) {
    spawn_vis_wash(0.0f, 0.0f, -20.0f - 2.0f * k, 0.0f, 0.0f, 0.0f, 1.0f, 0.1f, 5.0f, 0);
    WASH_move();
  }
  plot_vis_wash();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
