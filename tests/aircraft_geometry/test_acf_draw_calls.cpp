// The aircraft drawing's calls, recorded without a window: which parts and
// pieces are drawn, how many, in which paint group and with which units.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "HL_DRPLANE.h"
#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_TYPES.h"
#include "geo_fixture.h"
#include "gl_recorder.h"
#include "hl_gl.h"

namespace {

class DrawCalls : public GeoTest {
protected:
  void SetUp() override
  {
    GeoTest::SetUp();
    add_env_avail = 1;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  }
  void expect_balanced(const GlRecorder& rec)
  {
    EXPECT_EQ(rec.count("push"), rec.count("pop"));
    EXPECT_EQ(rec.count("begin"), rec.count("end"));
  }
};

TEST_F(DrawCalls, BladesShowUpToFifteenRadiansPerSecond)
{
  struct spin_case {
    float tac_rad;
    bool blades;
  };
  const spin_case cases[] = {{0.0f, true},   {-40.0f, true},  {15.0f, true},
                             {15.01f, false}, {300.0f, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
  for (const spin_case& c : cases) {
    SCOPED_TRACE(c.tac_rad);
    SetUp();
    blade(1.0f);
    veh[0].num_blades[0] = 3.0f;
    load_plane_geo(1, 0, 0, 0);
    flt[0].POINT_tac_rad[0] = c.tac_rad;
    GlRecorder rec;
    plot_plane_part(0, 0);
    // Three blades of three elements: five strips and a tip cap each.
    EXPECT_EQ(rec.count("begin"), c.blades ? 3 * 6 : 0);
    expect_balanced(rec);
  }
}

TEST_F(DrawCalls, FractionalBladeCountsRoundUpAndSpreadEvenly)
{
  blade(-1.0f);
  veh[0].num_blades[0] = 2.5f;
  flt[0].POINT_pitch_deg_use[0] = 30.0f;
  load_plane_geo(1, 0, 0, 0);
  GlRecorder rec;
  plot_plane_part(0, 0);
  std::vector<float> turns, pitches;
  for (const gl_call& c : rec.of("rotate")) {
    if (c.args[3] == 1.0f && c.args[1] == 0.0f) turns.push_back(c.args[0]);
    if (c.args[1] == 1.0f && c.args[2] == 0.0f) pitches.push_back(c.args[0]);
  }
  // The spin about z comes first, then one turn per blade.
  ASSERT_EQ(turns.size(), 4u);
  EXPECT_FLOAT_EQ(turns[1], 0.0f);
  EXPECT_FLOAT_EQ(turns[2], 144.0f);
  EXPECT_FLOAT_EQ(turns[3], 288.0f);
  // Turning the other way mirrors the pitch: 90 - pitch.
  EXPECT_FLOAT_EQ(pitches.back(), 60.0f);
}

TEST_F(DrawCalls, PartsWithoutElementsDrawNothing)
{
  blade(1.0f);
  veh[0].num_blades[0] = 2.0f;
  veh[0].part_eq[30] = 1;
  veh[0].lat_sign[30] = 1.0f;
  load_plane_geo(1, 0, 0, 0);
  veh[0].els[0] = 0;
  veh[0].els[30] = 0;
  for (int en : {0, 30, 61, 66, 73, -1}) {
    GlRecorder rec;
    plot_plane_part(0, en);
    EXPECT_EQ(rec.count("begin"), 0) << en;
    EXPECT_EQ(rec.count("vertex"), 0) << en;
    expect_balanced(rec);
  }
}

TEST_F(DrawCalls, TyresPerGearType)
{
  const int tyres[] = {0, 0, 1, 2, 2, 4, 6, 4, 6, 0};
  for (int type = 0; type <= 9; type++) {
    SCOPED_TRACE(type);
    SetUp();
    veh_struct& v = veh[0];
    v.part_eq[70] = 1;
    v.gear_type[70] = type;
    v.tire_radius[70] = 0.4f;
    v.tire_swidth[70] = 0.1f;
    v.Yarm[70] = -0.5f;
    v.gear_ynodef[70] = -1.5f;
    GlRecorder rec;
    plot_plane_part(0, 70);
    EXPECT_EQ(rec.count("tyre"), tyres[type]);
    expect_balanced(rec);
    // The strut: thick as the tyre for type 1, else a fifth of its radius
    // held to its half width.
    const float rad = type == 1 ? 0.4f : 0.08f;
    const gl_call first = rec.of("vertex").front();
    EXPECT_NEAR(std::hypot(first.args[0], first.args[1]), rad, 1e-5f);
  }
  // Type 8 keeps its front pair off centre; the others are symmetric.
  const acf_tyre_set t8 = acf_tyres(8, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(t8[0].x, -1.5f);
  EXPECT_FLOAT_EQ(t8[1].x, 2.0f);
  const acf_tyre_set t6 = acf_tyres(6, 1.0f, 1.0f);
  for (size_t i = 0; i < t6.size(); i += 2) EXPECT_FLOAT_EQ(t6[i].x, -t6[i + 1].x);
}

TEST_F(DrawCalls, SkidSlope)
{
  EXPECT_EQ(acf_skid_slope(1.0f, 2.0f, 0.0f, 2.0f), 0.0f);  // nodes one above the other
  EXPECT_EQ(acf_skid_slope(0.5f, 2.0f, 0.5f, 4.0f), 0.0f);
  // This leg higher, its partner aft: the skid's z axis points down toward it.
  EXPECT_NEAR(acf_skid_slope(1.0f, 0.0f, 0.0f, 1.0f), std::atan(1.0f), 1e-6f);
}

TEST_F(DrawCalls, RenderTypesAndPaintGroups)
{
  wing(GEO_WING_R, 1.0f);
  wing(22, 1.0f);  // a misc wing: second paint sheet
  load_plane_geo(1, 0, 0, 0);
  const int sheet1 = 424, sheet2 = 426;
  {
    GlRecorder rec;
    plot_plane_3D(0, ACF_REN_LIGHTS_ONLY);
    EXPECT_EQ(rec.count("begin"), 0);
    EXPECT_EQ(rec.count("bind"), 0);
    expect_balanced(rec);
  }
  {
    GlRecorder rec;
    plot_plane_3D(0, ACF_REN_WIRE);
    EXPECT_EQ(rec.count("bind"), 0);
    EXPECT_GT(rec.count("begin"), 0);
    for (const gl_call& c : rec.of("setstate")) EXPECT_EQ(c.args[1], 0.0f);
    ASSERT_GE(rec.count("color_index"), 1);
    EXPECT_EQ(rec.of("color_index")[0].args[0], 40.0f);
    const std::vector<gl_call> modes = rec.of("polygon_mode");
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ(modes.front().args[1], static_cast<float>(GL_LINE));
    EXPECT_EQ(modes.back().args[1], static_cast<float>(GL_FILL));
    expect_balanced(rec);
  }
  struct lit_case {
    const char* name;
    float night;
    int lit1, lit2;
    int units2, units1;  // texture units of the second and first groups
  };
  const lit_case cases[] = {
      {"day", 0.0f, 1, 1, 1, 1},
      {"dusk at exactly the threshold", 0.25f, 1, 1, 1, 1},
      {"night, both lit maps", 0.26f, 1, 1, 2, 2},
      {"night, lit map on sheet 1 only", 1.0f, 1, 0, 1, 2},
      {"night, lit map on sheet 2 only", 1.0f, 0, 1, 2, 1},
  };
  for (const lit_case& c : cases) {
    SCOPED_TRACE(c.name);
    ren.lite_rat_on = c.night;
    veh[0].has_litemap_tex_1 = c.lit1;
    veh[0].has_litemap_tex_2 = c.lit2;
    GlRecorder rec;
    plot_plane_3D(0, ACF_REN_WORLD);
    expect_balanced(rec);
    // Each group: its state, its binds, then its parts.
    std::vector<int> units;
    std::vector<std::pair<int, int>> binds;
    for (const gl_call& call : rec.calls()) {
      if (call.name == "setstate") units.push_back(static_cast<int>(call.args[1]));
      if (call.name == "bind") binds.push_back({static_cast<int>(call.args[0]), static_cast<int>(call.args[1])});
    }
    // The shadow comes first: one unit, its silhouette on unit 0.
    ASSERT_GE(units.size(), 3u);
    EXPECT_EQ(units[0], 1);
    EXPECT_EQ(units[1], c.units2);
    EXPECT_EQ(units[2], c.units1);
    std::vector<std::pair<int, int>> want = {{180, 0}, {sheet2, 0}};
    if (c.units2 == 2) want.push_back({sheet2 + 1, 1});
    want.push_back({sheet1, 0});
    if (c.units1 == 2) want.push_back({sheet1 + 1, 1});
    EXPECT_EQ(binds, want);
  }
}

TEST_F(DrawCalls, ADeflectedSurfaceTurnsAboutItsHinge)
{
  flat_wing(GEO_WING_R);
  veh[0].ail1[GEO_WING_R][0] = 1;
  veh[0].ail1_elT[GEO_WING_R] = 1.0f;
  veh[0].ail1_cratR = veh[0].ail1_cratT = 0.25f;
  load_plane_geo(1, 0, 0, 0);
  const auto hinge_turns = [](const GlRecorder& rec) {
    std::vector<float> out;
    for (const gl_call& c : rec.of("rotate")) {
      if (std::fabs(c.args[1] - 1.0f) < 1e-4f) out.push_back(c.args[0]);
    }
    return out;
  };
  {
    GlRecorder rec;
    plot_plane_part(0, GEO_WING_R);
    EXPECT_TRUE(hinge_turns(rec).empty());
    expect_balanced(rec);
  }
  flt[0].ail1_def[GEO_WING_R] = 20.0f;
  GlRecorder rec;
  plot_plane_part(0, GEO_WING_R);
  const std::vector<float> turns = hinge_turns(rec);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_FLOAT_EQ(turns[0], -20.0f);
  // The turn is about the hinge point: translate there and back.
  const std::vector<gl_call> moves = rec.of("translate");
  ASSERT_GE(moves.size(), 2u);
  const float* co = veh[0].co_xyz[GEO_WING_R][0];
  bool there = false;
  for (const gl_call& m : moves) there |= std::fabs(m.args[2] - co[2]) < 1e-6f && std::fabs(m.args[1] - co[1]) < 1e-6f;
  EXPECT_TRUE(there);
  expect_balanced(rec);
}

}  // namespace

namespace {

TEST_F(DrawCalls, TheFuselageShowsItsInsideWhereTheViewAsksForIt)
{
  struct view_case {
    int external, view, front_flag, side_flag, disabled;
    bool inside;
  };
  const view_case cases[] = {
      {1, 1000, 0, 0, 0, true},  {1, 1500, 0, 0, 1, false}, {0, 1500, 0, 1, 0, false}, {0, 1000, 0, 1, 0, true},
      {0, 1500, 1, 0, 0, true},  {0, 1520, 1, 0, 0, true},  {0, 1000, 1, 0, 0, false}, {0, 1000, 0, 0, 0, false},
  };
  round_body(GEO_MAIN_BODY, 20, 1.5f);
  round_body(45, 12, 0.5f);
  load_plane_geo(1, 0, 0, 0);
  for (const view_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "external " << c.external << " view " << c.view << " flags " << c.front_flag
                                    << c.side_flag << " disabled " << c.disabled);
    ren.view_is_external = c.external;
    ren.view_type_act = c.view;
    veh[0].draw_in_geo_frnt_views = c.front_flag;
    veh[0].draw_in_geo_side_views = c.side_flag;
    plg.disable_twosided_fuselage = c.disabled;
    for (int en : {GEO_MAIN_BODY, 45}) {
      GlRecorder rec;
      plot_plane_part(0, en);
      const int sections = en == GEO_MAIN_BODY ? 20 : 12;
      const bool twice = en == GEO_MAIN_BODY && c.inside;
      EXPECT_EQ(rec.count("begin"), (twice ? 2 : 1) * (sections - 1)) << en;
      expect_balanced(rec);
      if (!twice) continue;
      // The inside strips come first and run the ring downward: after the
      // top seam (17) comes point 16 of the far side.
      const gl_call third = rec.of("vertex")[2];
      EXPECT_FLOAT_EQ(third.args[0], veh[0].a_xyz[en][1][16][0]);
      EXPECT_NE(veh[0].a_xyz[en][1][16][0], veh[0].a_xyz[en][1][1][0]);
    }
  }
}

}  // namespace

namespace {

struct fan_points {
  std::vector<std::array<float, 3>> v;
};

// The fans and the first strip of a recorded part, vertices in order.
void primitives(GlRecorder& rec, std::vector<fan_points>* fans, std::vector<std::array<float, 3>>* first_strip)
{
  int mode = -1;
  for (const gl_call& c : rec.calls()) {
    if (c.name == "begin") {
      mode = static_cast<int>(c.args[0]);
      if (mode == GL_TRIANGLE_FAN) fans->push_back({});
    } else if (c.name == "end") {
      if (mode == GL_TRIANGLE_STRIP && first_strip->size() < 3) first_strip->clear();
      mode = -1;
    } else if (c.name == "vertex") {
      const std::array<float, 3> p = {c.args[0], c.args[1], c.args[2]};
      if (mode == GL_TRIANGLE_FAN) fans->back().v.push_back(p);
      if (mode == GL_TRIANGLE_STRIP && first_strip->size() < 3) first_strip->push_back(p);
    }
  }
}

std::array<float, 3> cross(const std::array<float, 3>& a, const std::array<float, 3>& b, const std::array<float, 3>& c)
{
  const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  return {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
}

}  // namespace

// A body left open at its ends (a tube) is closed there by a fan over each
// end section, wound like the skin so that it faces out: the first section's
// fan looks forward (-z), the last one's aft (+z). A body whose ends close
// to a point gets none (the fuselage test above counts only strips).
TEST_F(DrawCalls, OpenBodyEndsAreCappedFacingOutward)
{
  veh_struct& v = veh[0];
  const int en = 45;
  v.part_eq[en] = 1;
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      const int k = r < 9 ? r : 17 - r;
      const float a = static_cast<float>(k) / 8.0f * 3.14159265f;
      v.body_X[en][s][r] = (r < 9 ? 1.0f : -1.0f) * 0.8f * std::sin(a);
      v.body_Y[en][s][r] = 0.8f * std::cos(a);
      v.body_Z[en][s][r] = -3.0f + 0.5f * s;
    }
  load_plane_geo(1, 0, 0, 0);
  GlRecorder rec;
  plot_plane_part(0, en);
  expect_balanced(rec);
  std::vector<fan_points> fans;
  std::vector<std::array<float, 3>> strip;
  primitives(rec, &fans, &strip);
  ASSERT_EQ(fans.size(), 2u);
  ASSERT_EQ(strip.size(), 3u);
  // The skin's facing: its first triangle's winding normal against the way
  // out from the axis at that triangle.
  const std::array<float, 3> n_skin = cross(strip[0], strip[1], strip[2]);
  const float skin = n_skin[0] * strip[0][0] + n_skin[1] * strip[0][1];
  ASSERT_NE(skin, 0.0f);
  for (size_t f = 0; f < 2; f++) {
    ASSERT_EQ(fans[f].v.size(), static_cast<size_t>(ACF_BODY_POINTS));
    // The fan's winding normal (summed over its triangles) along the body.
    float nz = 0.0f;
    for (size_t i = 1; i + 1 < fans[f].v.size(); i++) nz += cross(fans[f].v[0], fans[f].v[i], fans[f].v[i + 1])[2];
    const float out = f == 0 ? -1.0f : 1.0f;  // the first fan drawn closes section 0
    EXPECT_GT(nz * out * skin, 0.0f) << "fan " << f;
    EXPECT_FLOAT_EQ(fans[f].v[0][2], f == 0 ? -3.0f : 2.5f);
  }
}
