// An object turned to its heading on a real window under Mesa: headings run
// clockwise seen from above, so a marker on the object's north side swings
// east (to the right of a viewer looking north) at heading 90 and west at 270.
#include <cmath>
#include <cstdint>
#include <vector>

#include "HL_GRAPH.h"
#include "Hl_MNW.h"
#include "hl_gl.h"
#include "obj_window_fixture.h"
#include "plat_events.h"
#include "plat_window.h"

namespace {

constexpr int W = OBJ_WIN_W, H = OBJ_WIN_H;
constexpr float HALF_TAN = 0.5f;  // the frustum's half width over its near distance

class ObjHeadingDisplay : public ObjWindowTest {
protected:
  void SetUp() override
  {
    ObjWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
    ren.deg_per_mtr_x = ren.deg_per_mtr_z = 0.0f;
    ren.zoom_act = 1.0f;
    veh[0].cockpit_M = -1;
  }
  // Column of the centre of the red pixels, and how many there are.
  static float red_column(int* count)
  {
    glFinish();
    std::vector<uint8_t> rgb(W * H * 3);
    OGL_read_rgb(0, 0, W, H, rgb.data());
    double sum = 0;
    *count = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const uint8_t* p = &rgb[static_cast<size_t>((y * W + x) * 3)];
        if (p[0] > 100 && p[1] < 60 && p[2] < 60) {
          sum += x;
          ++*count;
        }
      }
    return *count > 0 ? static_cast<float>(sum / *count) : -1.0f;
  }
};

// A 6 m red panel 20 m north of the object's origin, wound to show red to
// the east, and the same panel wound to show red to the west (a panel's other
// side draws dark).
std::vector<std::string> north_marker(bool east_face)
{
  const char* q[2][4] = {{"0 -3 -17 0 0", "0 -3 -23 1 0", "0 3 -23 1 1", "0 3 -17 0 1"},
                         {"0 -3 -17 0 0", "0 3 -17 0 1", "0 3 -23 1 1", "0 -3 -23 1 0"}};
  std::vector<std::string> lines = {"A", "700", "", "none", "ATTR_LOD 0 500", "ATTR_no_cull", "ATTR_ambient_rgb 0 0 0",
                                    "ATTR_difuse_rgb 0 0 0", "ATTR_emission_rgb 1 0 0", "quad"};
  for (const char* v : q[east_face ? 0 : 1]) lines.push_back(v);
  lines.push_back("end");
  return lines;
}

TEST_F(ObjHeadingDisplay, HeadingTurnsTheObjectClockwiseSeenFromAbove)
{
  const int east = build_obs(0, 0, 0, 0, dir_.write("east.obj", crlf(north_marker(true))), 106, 13);
  const int west = build_obs(0, 0, 0, 0, dir_.write("west.obj", crlf(north_marker(false))), 106, 13);
  ASSERT_GE(east, 0);
  ASSERT_GE(west, 0);
  const float obj_z = -50.0f;
  // Turned east the east-showing panel faces the viewer, turned west the
  // west-showing one.
  for (float psi : {60.0f, 90.0f, 135.0f, 225.0f, 270.0f, 300.0f}) {
    SCOPED_TRACE(psi);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    plot_build_obj(psi < 180.0f ? east : west, 0, 0, 0, obj_z, psi, 0, 0, 0, 1, 1);
    int count = 0;
    const float col = red_column(&count);
    ASSERT_GT(count, 20);
    // The marker's centre turned clockwise by psi: 20 sin psi east and
    // 20 cos psi north of the object.
    const float r = psi * 3.14159265f / 180.0f;
    const float x = 20.0f * std::sin(r), depth = -obj_z + 20.0f * std::cos(r);
    const float want = W * 0.5f * (1.0f + x / depth / HALF_TAN);
    EXPECT_NEAR(col, want, 12.0f);
  }
}

}  // namespace
