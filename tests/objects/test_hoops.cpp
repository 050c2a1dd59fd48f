// The terrain window of the synthetic views and the guidance hoops, drawn
// through a line recorder over a flat region of 100 m cells: the grid with its
// bright band round the viewer, the runway outlines near the window, the
// fifteen hoops to each runway end within 6 nm, and the HUD box clip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "SCN_OBJ_handon.h"
#include "SCN_OBJ_hoops.h"
#include "hl_defs.h"
#include "hl_gl.h"

namespace {

constexpr float NM = 1852.0f;
constexpr float CELL = 100.0f;  // metres a cell, both ways

struct LineVertex {
  float x, y, z;
  float rgba[4];
};

struct HoopsRec {
  std::vector<LineVertex> v;
  float colour[4] = {0, 0, 0, 0};
  int begins = 0, ends = 0;
  std::vector<std::vector<float>> scissors;
  int scissors_ends = 0;
  std::vector<std::vector<int>> states;
};
HoopsRec* g_rec = nullptr;

// The grid point of cell (i, j): i grows east (x), j north (-z).
void grid_point(int i, int j, float out[3])
{
  out[0] = static_cast<float>(i) * CELL, out[1] = 0.0f, out[2] = -static_cast<float>(j) * CELL;
}

class Hoops : public testing::Test {
protected:
  void SetUp() override
  {
    saved_env = env, saved_ren = ren, saved_flt = flt[0];
    saved_nm = con.nmtomtrs, saved_size = ins_size, saved_look = mnw.look_up;
    saved_ctr_x = veh[0].HUD_ctr_x, saved_ctr_y = veh[0].HUD_ctr_y[0];
    saved_del_x = veh[0].HUD_del_x, saved_del_y = veh[0].HUD_del_y;
    saved_apt = vec_apt, saved_geo = vec_rwy_geo;
    saved_lcl_max = apt_lcl_max;
    std::memcpy(saved_lcl, apt_lcl_to_wrl, sizeof saved_lcl);

    con.nmtomtrs = NM;
    env.planet = 0;
    env.lo_x = 0.0f, env.hi_x = 450.0f * CELL;
    env.lo_z = -400.0f * CELL, env.hi_z = 0.0f;
    for (int i = 0; i < REGN_IDIM; ++i)
      for (int j = 0; j < REGN_JDIM; ++j) grid_point(i, j, planexyz[i][j]);
    vec_apt.clear(), vec_rwy_geo.clear();
    apt_lcl_max = -1;
    ren.hud_brt = 0.8f, ren.current_alpha = 0.5f, ren.night_vision_on = 0;
    ren.view_type_act = 1524;
    ins_size = 1.0f;
    // The viewer at cell (200, 100) facing north, 300 m up.
    at_cell(200, 100, 0.0f);

    g_rec = &rec;
    HOOPS_gl_calls& g = HOOPS_gl();
    g.begin = [](unsigned) { ++g_rec->begins; };
    g.end = [] { ++g_rec->ends; };
    g.colour = [](float r, float gr, float b, float a) {
      g_rec->colour[0] = r, g_rec->colour[1] = gr, g_rec->colour[2] = b, g_rec->colour[3] = a;
    };
    g.vertex = [](const float* p) {
      LineVertex lv{p[0], p[1], p[2], {}};
      std::memcpy(lv.rgba, g_rec->colour, sizeof lv.rgba);
      g_rec->v.push_back(lv);
    };
    g.scissors = [](float x, float y, float dx, float dy) { g_rec->scissors.push_back({x, y, dx, dy}); };
    g.scissors_end = [] { ++g_rec->scissors_ends; };
    g.setstate = [](int a, int b, int c, int d, int e, int f) { g_rec->states.push_back({a, b, c, d, e, f}); };
  }
  void TearDown() override
  {
    HOOPS_gl_reset();
    g_rec = nullptr;
    env = saved_env, ren = saved_ren, flt[0] = saved_flt;
    con.nmtomtrs = saved_nm, ins_size = saved_size, mnw.look_up = saved_look;
    veh[0].HUD_ctr_x = saved_ctr_x, veh[0].HUD_ctr_y[0] = saved_ctr_y;
    veh[0].HUD_del_x = saved_del_x, veh[0].HUD_del_y = saved_del_y;
    vec_apt = saved_apt, vec_rwy_geo = saved_geo;
    apt_lcl_max = saved_lcl_max;
    std::memcpy(apt_lcl_to_wrl, saved_lcl, sizeof saved_lcl);
  }

  static void at_cell(int i, int j, float psi)
  {
    ren.ic_plot = i, ren.jc_plot = j;
    float p[3];
    grid_point(i, j, p);
    flt[0].dob_x = p[0], flt[0].dob_z = p[2], flt[0].psi = psi;
    ren.view_xyz[0] = p[0], ren.view_xyz[1] = 300.0f, ren.view_xyz[2] = p[2];
  }

  // A runway of one airport from threshold lo (x, z) on course psi to the
  // other end, 45 m wide, through `sections` cross-sections.
  static void add_runway(float x, float z, float psi, float len, const char* num = "36", int sections = 2)
  {
    if (vec_apt.empty()) {
      vec_apt.push_back(vec_apt_struct{});
      apt_lcl_to_wrl[0] = 0, apt_lcl_max = 0;
    }
    vec_rwy_struct r{};
    std::strncpy(r.num_str, num, sizeof r.num_str - 1);
    r.psi_true = psi, r.len = len, r.width = 45.0f;
    r.geo_ind = static_cast<int>(vec_rwy_geo.size());
    vec_rwy_geo_struct geo;
    const float s = std::sin(psi * 3.14159265f / 180.0f), c = std::cos(psi * 3.14159265f / 180.0f);
    for (int k = 0; k < sections; ++k) {
      const float d = sections > 1 ? len * static_cast<float>(k) / static_cast<float>(sections - 1) : 0.0f;
      const float cx = x + d * s, cz = z - d * c;
      vec_rwy_pol_struct p{};
      // Left and right of the course, 22.5 m each way.
      p.xyz[0][0] = cx - 22.5f * c, p.xyz[0][2] = cz - 22.5f * s;
      p.xyz[1][0] = cx + 22.5f * c, p.xyz[1][2] = cz + 22.5f * s;
      geo.vec_rwy_pol.push_back(p);
    }
    vec_rwy_geo.push_back(geo);
    vec_apt[0].rwy.push_back(r);
  }

  // The cells of the grid drawn from the current viewer.
  static int grid_cells()
  {
    int i1, j1, i2, j2;
    float x1, z1, x2, z2;
    HUD_view_dims(ren.ic_plot, ren.jc_plot, static_cast<int>(flt[0].dob_x), static_cast<int>(flt[0].dob_z), &i1, &j1,
                  &i2, &j2, &x1, &z1, &x2, &z2, flt[0].psi, 10.0f * NM);
    return (i2 - i1) * (j2 - j1);
  }
  // What follows the grid: the runway outlines and the hoops.
  std::vector<LineVertex> after_grid() const
  {
    const size_t n = 4u * static_cast<size_t>(grid_cells());
    EXPECT_GE(rec.v.size(), n);
    return {rec.v.begin() + static_cast<long>(std::min(n, rec.v.size())), rec.v.end()};
  }

  HoopsRec rec;

private:
  env_struct saved_env;
  ren_struct saved_ren;
  flt_struct saved_flt;
  float saved_nm = 0, saved_size = 0, saved_look = 0, saved_ctr_x = 0, saved_ctr_y = 0, saved_del_x = 0,
        saved_del_y = 0;
  std::vector<vec_apt_struct> saved_apt;
  std::vector<vec_rwy_geo_struct> saved_geo;
  int saved_lcl_max = -1;
  int saved_lcl[LCL_APT_MAX];
};

TEST(HudViewDims, QuadrantsWindowsAndTheRegionsEdge)
{
  const env_struct saved = env;
  env.planet = 0, env.lo_x = 0.0f, env.hi_x = 45000.0f, env.lo_z = 0.0f, env.hi_z = 40000.0f;
  // 1000 m is 10 cells both ways.
  const struct {
    float psi;
    int q;
  } headings[] = {{44.9f, 0}, {45.0f, 1}, {134.9f, 1}, {225.0f, 3}, {314.9f, 3}, {315.0f, 0}};
  // Per quadrant: i1 i2 j1 j2 from (200, 200), x1 x2 z1 z2 from (5000, 6000).
  const int cells[4][4] = {{190, 210, 198, 210}, {198, 210, 190, 210}, {190, 210, 190, 202}, {190, 202, 190, 210}};
  const float metres[4][4] = {
      {4000, 6000, 5000, 6000}, {5000, 6000, 5000, 7000}, {4000, 6000, 6000, 7000}, {4000, 5000, 5000, 7000}};
  for (const auto& h : headings) {
    int i1 = -9, j1 = -9, i2 = -9, j2 = -9;
    float x1 = 0, z1 = 0, x2 = 0, z2 = 0;
    HUD_view_dims(200, 200, 5000, 6000, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, h.psi, 1000.0f);
    const int* c = cells[h.q];
    const float* m = metres[h.q];
    EXPECT_EQ((std::vector<int>{i1, i2, j1, j2}), (std::vector<int>{c[0], c[1], c[2], c[3]})) << h.psi;
    EXPECT_EQ((std::vector<float>{x1, x2, z1, z2}), (std::vector<float>{m[0], m[1], m[2], m[3]})) << h.psi;
  }
  {
    // Facing east: the cells start two behind, the metres at the centre.
    int i1, j1, i2, j2;
    float x1, z1, x2, z2;
    HUD_view_dims(200, 200, 5000, 6000, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, 90.0f, 1000.0f);
    EXPECT_EQ(i1, 198);
    EXPECT_EQ(x1, 5000.0f);
  }
  // A window past the region's edges: the cells held to the grid, the metres not.
  for (int planet : {0, 1}) {
    env.planet = planet;
    // Two cells behind reach past the edge at either end of the grid.
    for (float psi : {0.0f, 180.0f}) {
      const int c = psi == 0.0f ? 1 : (planet ? 319 : 399);
      int i1, j1, i2, j2;
      float x1, z1, x2, z2;
      HUD_view_dims(c, c, 100, 100, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, psi, 1.0e6f);
      EXPECT_EQ(i1, 0) << planet;
      EXPECT_EQ(j1, 0) << planet;
      EXPECT_EQ(i2, planet ? 384 : 450) << planet;
      EXPECT_EQ(j2, planet ? 320 : 400) << planet;
      EXPECT_EQ(x1, 100.0f - 1.0e6f) << planet;
      EXPECT_EQ(x2, 100.0f + 1.0e6f) << planet;
    }
  }
  // A region of no width reaches no cells rather than dividing by zero.
  env.planet = 0, env.hi_x = env.lo_x;
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(200, 200, 5000, 6000, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, 0.0f, 1000.0f);
  EXPECT_EQ(i1, 200);
  EXPECT_EQ(i2, 200);
  env = saved;
}

TEST_F(Hoops, WithoutAirportsOnlyTheGridTwoLinesACellBrighterNearTheViewer)
{
  HUD_HOOPS_plot();
  const int cells = grid_cells();
  ASSERT_GT(cells, 0);
  ASSERT_EQ(rec.v.size(), 4u * static_cast<size_t>(cells));
  EXPECT_EQ(rec.begins, 1) << "one line batch";
  EXPECT_EQ(rec.ends, 1);
  ASSERT_EQ(rec.states.size(), 1u);
  EXPECT_EQ(rec.states[0], (std::vector<int>{1, 0, 3, 5, 9, 11})) << "no depth test: through the terrain";
  EXPECT_TRUE(rec.scissors.empty()) << "view 1524 is not clipped";

  int bright = 0, dim = 0;
  for (size_t k = 0; k < rec.v.size(); k += 4) {
    const LineVertex& a = rec.v[k];
    const int i = static_cast<int>(std::lround(a.x / CELL)), j = static_cast<int>(std::lround(-a.z / CELL));
    // Each cell: up from its corner, then east from it.
    EXPECT_EQ(rec.v[k + 1].z, a.z - CELL);
    EXPECT_EQ(rec.v[k + 2].x, a.x);
    EXPECT_EQ(rec.v[k + 3].x, a.x + CELL);
    const bool near = std::abs(i - 200) <= 19 && std::abs(j - 100) <= 19;
    EXPECT_FLOAT_EQ(a.rgba[1], (near ? 0.5f : 0.25f) * 0.8f) << i << "," << j;
    EXPECT_FLOAT_EQ(a.rgba[3], 0.25f) << "half the scene's alpha";
    EXPECT_EQ(a.rgba[0] + a.rgba[2], 0.0f);
    (near ? bright : dim)++;
  }
  // Facing north the band is 39 wide and reaches 19 ahead and the 2 rows behind.
  EXPECT_EQ(bright, 39 * (19 + 1 + 2));
  EXPECT_GT(dim, 0);
}

TEST_F(Hoops, OutlineAndFifteenHoopsToEachRunwayEndWithinSixMiles)
{
  // North of the viewer, landing north: the near end 3 nm out, the far 7 nm.
  const float x = 200.0f * CELL, z = -100.0f * CELL;
  add_runway(x, z - 3.0f * NM, 0.0f, 4.0f * NM);
  HUD_HOOPS_plot();
  std::vector<LineVertex> v = after_grid();
  ASSERT_EQ(v.size(), 8u + 15u * 6u) << "the outline, then 15 hoops of 3 lines at the near end only";
  for (int k = 0; k < 8; ++k) {
    EXPECT_FLOAT_EQ(v[k].rgba[1], 0.8f) << "outline at the HUD's brightness";
    EXPECT_FLOAT_EQ(v[k].rgba[3], 0.5f);
  }
  // The first hoop 0.1 nm short of the threshold on a 1 in 20 slope: posts
  // 20 m tall, 40 m apart square to the course, a floor, no top.
  const float d1 = 0.1f * NM, ty = 0.0f, tz = z - 3.0f * NM;
  const LineVertex* h = &v[8];
  EXPECT_FLOAT_EQ(h[0].y - h[1].y, 20.0f);
  EXPECT_FLOAT_EQ(h[0].x, x - 20.0f);
  EXPECT_FLOAT_EQ(h[2].x, x + 20.0f);
  EXPECT_FLOAT_EQ(h[4].x, x - 20.0f);
  EXPECT_FLOAT_EQ(h[5].x, x + 20.0f);
  EXPECT_FLOAT_EQ(h[4].y, ty + 0.05f * d1 - 10.0f);
  EXPECT_NEAR(h[4].z, tz + d1, 1e-2f) << "on the approach side, south of the threshold";
  EXPECT_NEAR(h[0].rgba[3], 0.5f * (0.5f - 0.1f / 6.0f), 1e-5f);
  EXPECT_FLOAT_EQ(h[0].rgba[1], 0.75f * 0.8f);
  // The last at 2.9 nm: 53.7 m half-height, nearly faded.
  const LineVertex* last = &v[8 + 14 * 6];
  EXPECT_NEAR(last[0].y - last[1].y, 2.0f * 0.01f * 2.9f * NM, 0.01f);
  EXPECT_NEAR(last[0].rgba[3], 0.5f * (0.5f - 2.9f / 6.0f), 1e-5f);

  // Both ends within 6 nm: the second set on the reciprocal course, beyond
  // the far end.
  rec = HoopsRec{};
  vec_apt.clear(), vec_rwy_geo.clear();
  add_runway(x, z - 2.0f * NM, 0.0f, 1.0f * NM);
  HUD_HOOPS_plot();
  v = after_grid();
  ASSERT_EQ(v.size(), 8u + 30u * 6u);
  const LineVertex* back = &v[8 + 15 * 6];
  EXPECT_NEAR(back[4].z, z - 3.0f * NM - d1, 1e-2f);
  EXPECT_NEAR(back[4].x, x + 20.0f, 1e-3f) << "turned round, the left post is on the east";
}

TEST_F(Hoops, RunwaysNearTheWindowTaxiwaysAndBareRunways)
{
  // Facing north the window ends at the viewer's z: a runway heading south
  // from 1500 m behind still gets its outline; from 2500 m it does not.
  const struct {
    const char* name;
    float south;  // metres south of the viewer
    const char* num;
    int sections;
    size_t outline;
  } cases[] = {
      {"1500 m outside", 1500.0f, "36", 2, 8},
      {"2500 m outside", 2500.0f, "36", 2, 0},
      {"taxiway", 100.0f, "x36", 2, 0},
      {"no cross-section", 100.0f, "36", 0, 0},
  };
  for (const auto& c : cases) {
    rec = HoopsRec{};
    vec_apt.clear(), vec_rwy_geo.clear();
    add_runway(200.0f * CELL, -100.0f * CELL + c.south, 180.0f, 1000.0f, c.num, c.sections);
    HUD_HOOPS_plot();
    const std::vector<LineVertex> v = after_grid();
    size_t outline = 0;
    for (const LineVertex& p : v) outline += p.rgba[1] == ren.hud_brt;
    EXPECT_EQ(outline, c.outline) << c.name;
  }
}

TEST_F(Hoops, ClippedToTheHudBoxInTheForwardViewOnly)
{
  veh[0].HUD_ctr_x = 512.0f, veh[0].HUD_ctr_y[0] = 400.0f;
  veh[0].HUD_del_x = 120.0f, veh[0].HUD_del_y = 90.0f;
  mnw.look_up = 30.0f;
  ren.cockpit_lite_on = 0;
  ren.view_type_act = 1500;
  HUD_HOOPS_plot();
  ASSERT_EQ(rec.scissors.size(), 1u);
  EXPECT_EQ(rec.scissors[0], (std::vector<float>{392.0f, 280.0f, 240.0f, 180.0f}));
  EXPECT_EQ(rec.scissors_ends, 1);

  rec = HoopsRec{};
  ren.view_type_act = 1524;
  HUD_HOOPS_plot();
  EXPECT_TRUE(rec.scissors.empty());
  EXPECT_EQ(rec.scissors_ends, 0);
}

TEST_F(Hoops, NightVisionTurnsEveryColourToItsGreenSum)
{
  ren.night_vision_on = 1, ren.hud_brt = 1.0f;
  add_runway(200.0f * CELL, -100.0f * CELL - NM, 0.0f, 1000.0f);
  HUD_HOOPS_plot();
  ASSERT_FALSE(rec.v.empty());
  for (const LineVertex& p : rec.v) {
    EXPECT_EQ(p.rgba[0], 0.0f);
    EXPECT_EQ(p.rgba[2], 0.0f);
    EXPECT_LE(p.rgba[1], 1.0f);
  }
}

}  // namespace
