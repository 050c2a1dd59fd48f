// The vessels on a real window under Mesa: their display lists built once,
// a ship inside the view drawn and one outside it not, and the lights that
// show only at night while the carrier's landing aid shows by day.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "HL_GRAPH.h"
#include "Hl_MNW.h"
#include "SCN_OBJ_handon.h"
#include "SHIP.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "ship_fixture.h"
#include "test_window.h"

namespace {

constexpr int W = 320, H = 240;

class ShipDisplay : public ShipTest {
protected:
  void SetUp() override
  {
    ShipTest::SetUp();
    ASSERT_TRUE(TEST_open_window(W, H));
    g_OGL_inited = 1;
    glViewport(0, 0, W, H);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.1, 0.1, -0.075, 0.075, 0.2, 20000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();  // eye at the origin looking north (-z)
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 100000.0f);
    glFogf(GL_FOG_END, 200000.0f);
    ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
    ren.lite_rat_on = 0.0f;
    atm.vis_ground = 20000.0f;
    // A view cone around the whole region, corners clockwise from the south-west.
    const float c[4][2] = {{-9e4f, 9e4f}, {-9e4f, -9e4f}, {9e4f, -9e4f}, {9e4f, 9e4f}};
    ren.x0_cone_ground = c[0][0], ren.z0_cone_ground = c[0][1];
    ren.x1_cone_ground = c[1][0], ren.z1_cone_ground = c[1][1];
    ren.x2_cone_ground = c[2][0], ren.z2_cone_ground = c[2][1];
    ren.x3_cone_ground = c[3][0], ren.z3_cone_ground = c[3][1];
    SHIP_build_display_lists();
    clear();
  }
  void TearDown() override
  {
    g_OGL_inited = 0;
    PLAT_release_window();
    PLAT_clear_messages();
    ShipTest::TearDown();
  }
  static void clear()
  {
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  static std::vector<uint8_t> picture()
  {
    glFinish();
    std::vector<uint8_t> rgb(W * H * 3);
    OGL_read_rgb(0, 0, W, H, rgb.data());
    return rgb;
  }
  static int lit_pixels(const std::vector<uint8_t>& rgb)
  {
    int n = 0;
    for (size_t k = 0; k < rgb.size(); k += 3) n += rgb[k] + rgb[k + 1] + rgb[k + 2] > 30;
    return n;
  }
};

TEST_F(ShipDisplay, ListsBuiltOnceEach)
{
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const int ids[4] = {ren.DL_carr, ren.DL_frig, ren.DL_opla, ren.DL_orig};
  for (int k = 0; k < 4; ++k) {
    EXPECT_GT(ids[k], 0) << k;
    EXPECT_TRUE(glIsList(static_cast<GLuint>(ids[k]))) << k;
    for (int m = 0; m < k; ++m) EXPECT_NE(ids[k], ids[m]);
  }
}

// The carrier broadside 600 m ahead fills part of the picture; with the
// ships switched off, or the carrier outside the view box, nothing is drawn.
TEST_F(ShipDisplay, ShipInViewIsDrawnOthersNot)
{
  env.boat_x[0] = 0.0f, env.boat_y[0] = -30.0f, env.boat_z[0] = -600.0f, env.boat_psi[0] = 90.0f;
  manage_ships();
  const int seen = lit_pixels(picture());
  EXPECT_GT(seen, 500);
  SHOT_write_png("ship_carrier.png", SHOT_grab(W, H));
  clear();
  stg.drawboats = 0;
  manage_ships();
  EXPECT_EQ(lit_pixels(picture()), 0);
  stg.drawboats = 1;
  ren.x0_cone_ground = ren.x1_cone_ground = 1000.0f;  // the view box now starts east of the carrier
  manage_ships();
  EXPECT_EQ(lit_pixels(picture()), 0);
}

// By day the frigate shows no lights; at night its deck rings add lit
// points to the same picture.
TEST_F(ShipDisplay, FrigateLightsOnlyAtNight)
{
  env.boat_x[1] = 0.0f, env.boat_y[1] = -40.0f, env.boat_z[1] = -250.0f, env.boat_psi[1] = 180.0f;
  manage_ships();
  const std::vector<uint8_t> day = picture();
  clear();
  manage_ships();
  EXPECT_EQ(picture(), day) << "a day render repeats itself";
  clear();
  ren.lite_rat_on = 1.0f;
  manage_ships();
  const std::vector<uint8_t> night = picture();
  EXPECT_NE(night, day);
  // As sprites, turned back out of the ship's attitude toward the viewer.
  clear();
  stg.drawtexlites = 1;
  env.boat_the[1] = 3.0f, env.boat_phi[1] = -6.0f;
  manage_ships();
  EXPECT_GT(lit_pixels(picture()), lit_pixels(day));
  stg.drawtexlites = 0;
}

// By day the carrier still shows its landing aid: the ball yellow on the
// glide path beside the pale green datum lights, and no yellow well below it.
TEST_F(ShipDisplay, CarrierLandingAidShowsByDay)
{
  env.boat_x[0] = 0.0f, env.boat_y[0] = -30.0f, env.boat_z[0] = -600.0f, env.boat_psi[0] = 90.0f;
  const auto count = [](const std::vector<uint8_t>& rgb, int r, int g, int b) {
    int n = 0;
    for (size_t k = 0; k < rgb.size(); k += 3)
      n += std::abs(rgb[k] - r) < 40 && std::abs(rgb[k + 1] - g) < 40 && std::abs(rgb[k + 2] - b) < 40;
    return n;
  };
  atc.carr_dxyz[0] = 0.0f, atc.carr_dxyz[1] = 42.0f, atc.carr_dxyz[2] = 600.0f;  // 4 degrees up
  manage_ships();
  const std::vector<uint8_t> on_path = picture();
  EXPECT_GT(count(on_path, 255, 255, 0), 0) << "no yellow ball";
  EXPECT_GT(count(on_path, 128, 255, 128), 0) << "no datum lights";
  EXPECT_EQ(count(on_path, 255, 0, 0), 0);
  clear();
  atc.carr_dxyz[1] = 10.0f;
  manage_ships();
  const std::vector<uint8_t> low = picture();
  // The red ball, 4 m low, sinks below the deck's far edge; the datum stays.
  EXPECT_EQ(count(low, 255, 255, 0), 0);
  EXPECT_GT(count(low, 128, 255, 128), 0);
}

}  // namespace
