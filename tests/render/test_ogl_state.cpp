// The state cache and colour helpers: texture binds recorded where they land,
// the repeatable random values, the multitexture entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_OBJ_handon.h"
#include "hl_gl.h"
#include "scene_fixture.h"

namespace {

TEST(OglState, SeededRandomValues)
{
  for (int i = 0; i < RANDRAT_DIM; ++i) randrat[i] = static_cast<float>(i) / RANDRAT_DIM;
  struct Case {
    float lo, hi;
    int seed;
    float want;
  } cases[] = {
      {10, 20, 7, 10 + 10 * 7.0f / RANDRAT_DIM},
      {10, 20, 10007, 10 + 10 * 7.0f / RANDRAT_DIM},  // the table repeats
      {10, 20, -3, 10 + 10 * 9997.0f / RANDRAT_DIM},   // a negative seed wraps into the table
      {10, 20, -10000, 10},
      {0, 1, INT_MIN, 6352.0f / RANDRAT_DIM},          // -2147483648 is 6352 past a whole number of tables
      {5, 5, 1234, 5},
  };
  for (const Case& c : cases) EXPECT_NEAR(flt_seedrand(c.lo, c.hi, c.seed), c.want, 1e-4f) << c.seed;
}

void* no_active_texture(const char* name)
{
  static int dummy;
  return std::strcmp(name, "glActiveTextureARB") == 0 ? nullptr : &dummy;
}

void* all_found(const char*)
{
  static int dummy;
  return &dummy;
}

TEST(OglState, MissingMultitextureEntryPointIsReported)
{
  TempDir dir;
  start_records_in(dir.folder());
  ren.num_tex_units = 4;
  AlertCapture alerts;
  EXPECT_EQ(OGL_fetch_multitexture(no_active_texture), 0);
  EXPECT_EQ(glActiveTextureARB, nullptr);
  EXPECT_EQ(glMultiTexCoord2fARB, nullptr);
  EXPECT_EQ(ren.num_tex_units, 1);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_NE(alerts.alerts()[0].lines[0].find("glActiveTextureARB"), std::string::npos);
  // With everything found nothing is said and the units stay.
  ren.num_tex_units = 4;
  alerts.clear();
  EXPECT_EQ(OGL_fetch_multitexture(all_found), 1);
  EXPECT_EQ(ren.num_tex_units, 4);
  EXPECT_TRUE(alerts.alerts().empty());
  glActiveTextureARB = nullptr;
  glMultiTexCoord2fARB = nullptr;
  glMultiTexCoord2fvARB = nullptr;
}

class OglStateDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    ASSERT_TRUE(scene_open_window(dir_, 640, 480));
  }
  void TearDown() override { scene_close_window(); }
  TempDir dir_;
};

TEST_F(OglStateDisplay, BindWithOneUnitIsRecordedOnUnitZero)
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  ASSERT_EQ(num_texes, 1);
  OGL_bind(40, 0);
  OGL_bind(41, 2);  // lands on unit 0, the only unit in use
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 41);
  EXPECT_EQ(o_tex[0], 41);
  EXPECT_EQ(o_tex[2], -1);
  // Unit 0's texture is bound again: the cache knows it is not there.
  OGL_bind(40, 0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 40);
}

TEST_F(OglStateDisplay, ColourUnderLightingAlphaAndNightVision)
{
  struct Case {
    float r, g, b, a;
    int is_light, night;
    float light, alpha;
    float want[4];
  } cases[] = {
      {1, 1, 1, 1, 0, 0, 0.5f, 0.8f, {0.5f, 0.5f, 0.5f, 0.8f}},
      {1, 1, 1, 1, 1, 0, 0.5f, 0.8f, {1, 1, 1, 0.8f}},
      {0.8f, 0.6f, 0.4f, 1, 1, 1, 0.5f, 1.0f, {0, 1, 0, 1}},
      {0.2f, 0.2f, 0.2f, 0.5f, 0, 1, 0.5f, 1.0f, {0, 0.3f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    r_manual_lighting = g_manual_lighting = b_manual_lighting = c.light;
    ren.current_alpha = c.alpha;
    ren.night_vision_on = c.night;
    OGL_setcolorRGBA(c.r, c.g, c.b, c.a, c.is_light);
    GLfloat got[4];
    glGetFloatv(GL_CURRENT_COLOR, got);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.want[k], 1e-5f) << c.r << " " << c.is_light << " " << k;
  }
  ren.night_vision_on = 0;
}

// Units given a texture coordinate through the multitexture entry point,
// when the test puts its own function there.
std::vector<unsigned> g_units;
void count_unit(unsigned unit, float, float) { g_units.push_back(unit - ZN_GL_TEXTURE0_ARB); }
void no_unit_change(unsigned) {}

// A driver without the multitexture entry points (the driver check then
// leaves them null and one unit): the rivers and roads are drawn with one
// unit and call none of them. With them, the river takes its bank on unit 1
// and the shadow on unit 2.
TEST_F(OglStateDisplay, RiversAndRoadsDrawWithOneUnitWhenMultitextureIsMissing)
{
  const int i = 10, j = 10;
  ren.i1_plot = ren.i2_plot = i;
  ren.j1_plot = ren.j2_plot = j;
  ter_inrange[i][j] = 1;
  auto piece = [](float z, float flag) {
    vec_lin_struct v{};
    const float d[12] = {0, 0, z, 10, 0, z, 0, 1, flag, 0, 1, 0};
    std::memcpy(v.data, d, sizeof d);
    return v;
  };
  buc[i][j].vec_river = {piece(0, 1), piece(50, -999.0f)};
  buc[i][j].vec_roads = {piece(0, 1), piece(50, 0)};
  stg.drawvectors = 1;
  stg.drawcars = 0;
  ren.shadow_final_tex = 423;

  struct Case {
    const char* what;
    bool entry_points;
    int units;
    bool bank;
  } cases[] = {{"no multitexture", false, 1, false}, {"four units", true, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    glMultiTexCoord2fARB = c.entry_points ? count_unit : nullptr;
    glActiveTextureARB = c.entry_points ? no_unit_change : nullptr;
    glMultiTexCoord2fvARB = nullptr;
    ren.num_tex_units = c.units;
    g_units.clear();
    plot_vectors1();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const auto on = [](unsigned u) { return std::count(g_units.begin(), g_units.end(), u); };
    EXPECT_EQ(on(1) > 0, c.bank);
    EXPECT_EQ(on(2) > 0, c.bank) << "the river's shadow";
    if (c.entry_points) {
      EXPECT_GT(on(0), 0);
    } else {
      EXPECT_TRUE(g_units.empty());
    }
  }
  glMultiTexCoord2fARB = nullptr;
  glActiveTextureARB = nullptr;
  buc[i][j].vec_river.clear();
  buc[i][j].vec_roads.clear();
  ter_inrange[i][j] = 0;
  ren.shadow_final_tex = 0;
}

}  // namespace
