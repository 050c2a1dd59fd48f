// The spheres the ground pass leaves figures out by: wherever the view cull
// says a standing figure, a balloon with its crew or a road vehicle cannot
// show, drawing it leaves no pixel. Each is swept across the left, the top and
// the bottom side of the view at several headings (the figure's arm at both ends of its
// wave), so that some places are left out and the nearest of them barely.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "2_plot_path3d.h"
#include "HL_TYPES.h"
#include "INITGEN.h"
#include "OGL_STATE.h"
#include "SCN_CARS.h"
#include "SCN_OBJ.h"
#include "hl_gl.h"
#include "render_fixture.h"

namespace {

constexpr int W = 640, H = 480;

class CullBoundsDisplay : public RenderTest {
protected:
  void SetUp() override
  {
    RenderTest::SetUp();
    ASSERT_TRUE(open_render_window());
    glViewport(0, 0, W, H);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // At distance d the view reaches 0.5 d either side and 0.375 d up and down.
    glFrustum(-0.1, 0.1, -0.075, 0.075, 0.2, 20000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
  }
  void TearDown() override
  {
    OBJ_view_cull_off();
    close_render_window();
    RenderTest::TearDown();
  }
  // Sweeps draw(x, y, z) across the left side (y = 0), the top and the bottom
  // side (x = 0) of the view at distance d, from reach inside to reach
  // outside; at every place the cull leaves out, nothing may be drawn. Counts
  // the places left out.
  int sweep(float d, float mid_y, float r, float reach, const std::function<void(float, float, float)>& draw)
  {
    int left_out = 0;
    for (int side = 0; side < 3; ++side)
      for (float s = -reach; s <= reach; s += reach / 20.0f) {
        const float x = side == 0 ? -0.5f * d - s : 0.0f;
        const float y = side == 0 ? 0.0f : side == 1 ? 0.375f * d + s : -0.375f * d - s;
        OBJ_view_cull_on();
        const bool may_show = OBJ_sphere_may_show(x, y + mid_y, -d, r);
        OBJ_view_cull_off();
        if (may_show) continue;
        ++left_out;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
        glColor4f(1, 1, 1, 1);
        draw(x, y, -d);
        glFinish();
        std::vector<uint8_t> rgb(static_cast<size_t>(W * H * 3));
        glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        int lit = 0;
        for (uint8_t v : rgb) lit += v > 0;
        EXPECT_EQ(lit, 0) << "left out at " << x << ", " << y << " yet drawn";
      }
    return left_out;
  }
};

TEST_F(CullBoundsDisplay, StandingFigureWavingEitherWay)
{
  // The wave is 45 + 30 sin(8 t): 75 degrees at t = pi / 16, 15 at 3 pi / 16.
  for (float t : {0.19635f, 0.58905f})
    for (float psi : {0.0f, 45.0f, 90.0f, 180.0f, 300.0f}) {
      SCOPED_TRACE(testing::Message() << "time " << t << ", heading " << psi);
      mnw.totl_time = t;
      const int n = sweep(8.0f, OBJ_PERSON_BOUND.mid_y, OBJ_PERSON_BOUND.r, 3.0f,
                          [psi](float x, float y, float z) { OGL_person(x, y, z, psi, 0.0f); });
      EXPECT_GT(n, 10);
    }
}

TEST_F(CullBoundsDisplay, BalloonWithItsCrew)
{
  INITGEN_balloon_list();
  ASSERT_GT(ren.DL_balloon, 0);
  // The crew stand in the basket as the balloon pass places them.
  const float crew[4][4] = {{0.0f, -17.0f, -0.6f, 0.0f}, {0.6f, -17.0f, 0.0f, 90.0f},
                            {0.0f, -17.0f, 0.6f, 180.0f}, {-0.6f, -17.0f, 0.0f, 270.0f}};
  const int n = sweep(60.0f, OBJ_BALLOON_BOUND.mid_y, OBJ_BALLOON_BOUND.r, 30.0f, [&](float x, float y, float z) {
    glPushMatrix();
    glTranslatef(x, y, z);
    glCallList(static_cast<GLuint>(ren.DL_balloon));
    for (const auto& p : crew) OGL_person(p[0], p[1], p[2], p[3], 1.0f);
    glPopMatrix();
  });
  EXPECT_GT(n, 10);
}

TEST_F(CullBoundsDisplay, EveryRoadVehicleAtAnyHeading)
{
  const GLuint lists = glGenLists(CARS_TYPES);
  for (int type = 0; type < CARS_TYPES; ++type) {
    glNewList(lists + static_cast<GLuint>(type), GL_COMPILE);
    init_a_car_geo(type);
    glEndList();
  }
  for (int type = 0; type < CARS_TYPES; ++type)
    for (float psi : {0.0f, 30.0f, 90.0f, 135.0f}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", heading " << psi);
      const int n = sweep(40.0f, OBJ_VEHICLE_BOUND.mid_y, OBJ_VEHICLE_BOUND.r, 10.0f, [&](float x, float y, float z) {
        glPushMatrix();
        glTranslatef(x, y, z);
        glRotatef(psi, 0.0f, -1.0f, 0.0f);
        glCallList(lists + static_cast<GLuint>(type));
        glPopMatrix();
      });
      EXPECT_GT(n, 10);
    }
}

}  // namespace
