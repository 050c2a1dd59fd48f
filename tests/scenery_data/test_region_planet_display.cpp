// The planet sphere's display list, recorded with a real OpenGL context.
#include "HL_GRAPH.h"
#include "Hl_MNW.h"
#include "INITNAV_planet.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_region_fixture.h"
#include "test_window.h"

namespace {

class PlanetDisplay : public RegionTest {
protected:
  void SetUp() override
  {
    RegionTest::SetUp();
    if (!TEST_open_window(320, 240)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
  }
  void TearDown() override
  {
    if (ren.DL_planet_real != 0) glDeleteLists(static_cast<GLuint>(ren.DL_planet_real), 1);
    ren.DL_planet_real = 0;
    g_OGL_inited = 0;
    PLAT_release_window();
    PLAT_clear_messages();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
    RegionTest::TearDown();
  }
};

TEST_F(PlanetDisplay, EachLoadReplacesTheListAndBindsNothingWhileRecording)
{
  ren.DL_planet_real = 0;
  OGL_bind(5, 0);
  SP_finish_planet();
  const GLuint first = static_cast<GLuint>(ren.DL_planet_real);
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(glIsList(first));
  // Recording executes nothing: what the bind cache believes is still bound.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 5);

  place_region(34, -118);  // a new origin, a new list
  SP_finish_planet();
  EXPECT_NE(static_cast<GLuint>(ren.DL_planet_real), 0u);
  EXPECT_TRUE(glIsList(static_cast<GLuint>(ren.DL_planet_real)));
  if (static_cast<GLuint>(ren.DL_planet_real) != first) {
    EXPECT_FALSE(glIsList(first));
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
