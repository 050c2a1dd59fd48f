// The cloud field without a window: puffs per bucket from a fixed seed, the
// density grid and the radar levels, what rebuilds the field, the shading
// within its colour limits and its cycle run once a frame by the world step,
// and the environment step's cloud limits and precipitation.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "2_view_frame_env.h"
#include "2_view_frame_env_local.h"
#include "4_clouds.h"
#include "HL_TYPES.h"
#include "plat_rand.h"
#include "render_fixture.h"

namespace {

std::vector<int> bucket_counts()
{
  std::vector<int> n;
  for (auto& row : puff_buck)
    for (const puff_buck_struct& b : row) {
      EXPECT_EQ(b.puff_number, static_cast<int>(b.puff.size()));
      EXPECT_EQ(b.view_index.size(), b.puff.size());
      n.push_back(b.puff_number);
    }
  return n;
}

int total(const std::vector<int>& n)
{
  int t = 0;
  for (int v : n) t += v;
  return t;
}

class Clouds : public RenderTest {
protected:
  void SetUp() override
  {
    RenderTest::SetUp();
    g_OGL_inited = 0;
    CLOUD_forget();
    ren.sel_cld_num_rat = 0.2f;  // 600 tries a bucket keeps the tests quick
    ren.sel_cld_rad_rat = 1.0f;
    atm.cld_type[0] = 4, atm.cld_type[1] = 0;
    atm.base_h_MSL[0] = 1500.0f, atm.tops_h_MSL[0] = 2500.0f;
    atm.base_h_MSL[1] = 8000.0f, atm.tops_h_MSL[1] = 9000.0f;
    atm.rain_set = atm.tstm_set = 0.0f;
    atm.weather_seed = 7;
    atm.prim_layer = 0;
    for (int c = 0; c < 3; ++c) ren.cld_drk[c] = 0.3f + 0.05f * c, ren.cld_lgt[c] = 0.9f + 0.05f * c;
    ren.shadow_build_tex = ren.shadow_final_tex = 0;
    // The light from the south-east, 40 degrees up.
    ren.sin_azi_any = 0.6f, ren.cos_azi_any = 0.8f, ren.sin_dec_any = 0.64f, ren.cos_dec_any = 0.77f;
  }
  void TearDown() override
  {
    CLOUD_forget();
    RenderTest::TearDown();
  }
};

}  // namespace

// The same generator seed gives the same puffs in every bucket; the field
// stays within the bucket and no puff sits where the grid is zero.
TEST_F(Clouds, FixedSeedRepeatsThePuffCounts)
{
  crt_srand(1);
  cloud_update_vars();
  const std::vector<int> first = bucket_counts();
  EXPECT_GT(total(first), 1000);
  EXPECT_EQ(ren.max_puf_num, 600);
  const puff_struct p0 = puff_buck[3][4].puff.at(0);
  for (const puff_struct& p : puff_buck[3][4].puff) {
    EXPECT_GE(p.xyzr[0], 0.0f);
    EXPECT_LE(p.xyzr[0], ren.cld_buc_dx);
    EXPECT_LE(p.xyzr[2], 0.0f);
    EXPECT_GE(p.xyzr[2], -ren.cld_buc_dz);
    EXPECT_GE(p.xyzr[3], 500.0f);
    EXPECT_LE(p.xyzr[3], 1500.0f);
  }
  CLOUD_forget();
  crt_srand(1);
  cloud_update_vars();
  EXPECT_EQ(bucket_counts(), first);
  EXPECT_EQ(puff_buck[3][4].puff.at(0).xyzr[1], p0.xyzr[1]);
  // Another weather seed is another density pattern.
  atm.weather_seed = 8;
  crt_srand(1);
  cloud_field_step();
  EXPECT_NE(bucket_counts(), first);
  // Broken cumulus grows taller towers than scattered: more puffs pass.
  atm.cld_type[0] = 3;
  cloud_field_step();
  EXPECT_LT(total(bucket_counts()), total(first));
}

// Without a puff layer the grid is zero and the radar picture transparent;
// a flat layer still has no puffs. No puff ratio: empty buckets.
TEST_F(Clouds, NoPuffLayerNoDensityTransparentRadar)
{
  struct Case {
    const char* name;
    int type0, type1;
    float num_rat;
    bool puffs;
  } cases[] = {{"clear", 0, 0, 0.2f, false},
               {"cirrus and stratus", 1, 2, 0.2f, false},
               {"broken, no puffs wanted", 4, 0, 0.0f, false},
               {"overcast above cirrus", 1, 5, 0.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    atm.cld_type[0] = c.type0, atm.cld_type[1] = c.type1;
    ren.sel_cld_num_rat = c.num_rat;
    cloud_field_step();
    EXPECT_EQ(total(bucket_counts()) > 0, c.puffs);
    if (c.type0 == 4 || c.type1 == 5) continue;
    const float* all = &parcel_rho[0][0][0];
    EXPECT_TRUE(std::all_of(all, all + 256 * 64 * 256, [](float v) { return v == 0.0f; }));
    for (size_t k = 3; k < radar_rgba.size(); k += 4) ASSERT_EQ(radar_rgba[k], 0) << "pixel " << k / 4;
  }
}

// Radar levels by density, and their colours in the picture.
TEST_F(Clouds, RadarLevelsAndColours)
{
  struct Case {
    float rho;
    int level;
  } cases[] = {{0.0f, 0},   {0.3999f, 0}, {0.4f, 1},   {0.5499f, 1}, {0.55f, 2},   {0.5501f, 2},
               {0.6999f, 2}, {0.7f, 3},    {0.7001f, 3}, {0.8499f, 3}, {0.85f, 4},   {0.8501f, 4},
               {1.0f, 4},    {-0.5f, 0},   {std::nanf(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(radar_level(c.rho), c.level) << c.rho;
  atm.cld_type[0] = 0;
  cloud_update_vars();
  // The primary layer's slice: its base plus the mean radius.
  const int h = static_cast<int>((atm.base_h_MSL[0] + ren.act_puf_rad) * 63.0f / ren.all_bucs_dh);
  parcel_rho[10][h][20] = 0.4f;
  parcel_rho[11][h][20] = 0.3999f;
  parcel_rho[12][h][20] = 0.9f;
  parcel_rho[13][h + 1][20] = 0.9f;  // another slice: not shown
  parcel_rho[14][h][20] = 0.55f;     // the edges belong to the level above
  parcel_rho[15][h][20] = 0.7f;
  radar_tex_update();
  const auto px = [](int x, int z) { return &radar_rgba[(static_cast<size_t>(z) * 256 + x) * 4]; };
  EXPECT_EQ(std::vector<int>(px(10, 20), px(10, 20) + 4), (std::vector<int>{0, 229, 0, 255}));
  EXPECT_EQ(px(11, 20)[3], 0);
  EXPECT_EQ(std::vector<int>(px(12, 20), px(12, 20) + 4), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(px(13, 20)[3], 0);
  EXPECT_EQ(std::vector<int>(px(14, 20), px(14, 20) + 4), (std::vector<int>{0, 127, 0, 255}));
  EXPECT_EQ(std::vector<int>(px(15, 20), px(15, 20) + 4), (std::vector<int>{255, 255, 0, 255}));
}

// Moving a layer's base by 100 m, or its top, rebuilds nothing; 101 m does,
// and so do the cloud type, rain beyond 0.1 and the weather seed. The world
// step rebuilds; the drawing's upkeep of each render never does (the density
// grid feeds the precipitation and the lightning, and the puffs draw the
// program's random numbers).
TEST_F(Clouds, WhatRebuildsTheField)
{
  cloud_update_vars();
  struct Case {
    const char* name;
    void (*change)();
    bool rebuilds;
  } cases[] = {
      {"base up 100 m", [] { atm.base_h_MSL[0] = 1600.0f; }, false},
      {"top moved", [] { atm.tops_h_MSL[0] = 5000.0f; }, false},
      {"rain 0.1", [] { atm.rain_set = 0.1f; }, false},
      {"puff size 0.0009", [] { ren.sel_cld_rad_rat = 1.0009f; }, false},
      {"puff size 0.0011", [] { ren.sel_cld_rad_rat = 1.0011f; }, true},
      {"base up 101 m", [] { atm.base_h_MSL[0] = 1601.0f; }, true},
      {"upper layer type", [] { atm.cld_type[1] = 3; }, true},
      {"rain 0.11", [] { atm.rain_set = 0.11f; }, true},
      {"weather seed", [] { atm.weather_seed = 9; }, true},
      {"puff number", [] { ren.sel_cld_num_rat = 0.25f; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings back to the last build, and a mark the edge of the grid never keeps.
    atm.base_h_MSL[0] = 1500.0f, atm.tops_h_MSL[0] = 2500.0f, atm.cld_type[1] = 0, atm.rain_set = 0.0f;
    atm.weather_seed = 7, ren.sel_cld_rad_rat = 1.0f, ren.sel_cld_num_rat = 0.2f;
    cloud_field_step();
    parcel_rho[0][0][0] = 0.77f;
    c.change();
    crt_srand(42);
    cloud_update_vars();
    cloud_update_vars();
    EXPECT_EQ(parcel_rho[0][0][0], 0.77f) << "a render rebuilt the field";
    const int next = crt_rand();
    crt_srand(42);
    EXPECT_EQ(crt_rand(), next) << "a render drew random numbers";
    cloud_field_step();
    EXPECT_EQ(parcel_rho[0][0][0] == 0.0f, c.rebuilds);
  }
}

// A full reset shades every puff between the colours for shadow and full
// light, exposed puffs light, those deep in the cloud darker, whichever of
// the two colours is the brighter. The ordinary stage does not run on the
// upkeep (once per render) but once a frame in the world step.
TEST_F(Clouds, FullResetShadesWithinTheLimits)
{
  for (int swap = 0; swap < 2; ++swap) {
    SCOPED_TRACE(swap ? "shadow colour brighter" : "light colour brighter");
    if (swap)
      for (int c = 0; c < 3; ++c) std::swap(ren.cld_drk[c], ren.cld_lgt[c]);
    cloud_update_vars();  // colours changed: a full reset
    int lit = 0, shaded = 0;
    for (auto& row : puff_buck)
      for (const puff_buck_struct& b : row)
        for (const puff_struct& p : b.puff)
          for (int c = 0; c < 3; ++c) {
            const float lo = std::min(ren.cld_drk[c], ren.cld_lgt[c]), hi = std::max(ren.cld_drk[c], ren.cld_lgt[c]);
            ASSERT_GE(p.rgba[c], lo);
            ASSERT_LE(p.rgba[c], hi);
            if (c == 0) {
              lit += std::fabs(p.rgba[0] - ren.cld_lgt[0]) < 1e-5f;
              shaded += std::fabs(p.rgba[0] - ren.cld_lgt[0]) > 0.2f;
            }
          }
    EXPECT_GT(lit, 10);
    EXPECT_GT(shaded, 10);
    EXPECT_EQ(cloud_shading_stage(), -1);
    cloud_update_vars();
    cloud_update_vars();
    EXPECT_EQ(cloud_shading_stage(), -1) << "renders do not advance the cycle";
    for (int f = 0; f < 100; ++f) cloud_shading_step();
    EXPECT_EQ(cloud_shading_stage(), 99);
    cloud_shading_step();
    EXPECT_EQ(cloud_shading_stage(), 0);
  }
}

// One stage shades the stage's hundredth of each bucket, nearest the light
// first; a whole cycle shades every puff once.
TEST_F(Clouds, StagesCoverEachBucketOnce)
{
  cloud_update_vars();
  for (auto& row : puff_buck)
    for (puff_buck_struct& b : row)
      for (puff_struct& p : b.puff) p.rgba[0] = -1.0f;
  std::vector<int> covered;
  for (int f = 0; f < 100; ++f) {
    cloud_shading_step();
    const puff_buck_struct& b = puff_buck[2][5];
    EXPECT_EQ(b.p1, f * b.puff_number / 100);
    EXPECT_EQ(b.p2, (f + 1) * b.puff_number / 100);
    for (int k = b.p1 + 1; k < b.p2; ++k)
      EXPECT_LE(b.puff[b.shad_index[k - 1]].dis_sqr_shad, b.puff[b.shad_index[k]].dis_sqr_shad);
  }
  for (auto& row : puff_buck)
    for (const puff_buck_struct& b : row)
      for (const puff_struct& p : b.puff) ASSERT_GE(p.rgba[0], 0.0f);
}

// ---------------------------------------------------------------- environment step

namespace {

class EnvClouds : public Clouds {
protected:
  void SetUp() override
  {
    Clouds::SetUp();
    ENV_reset();
    mnw.top_win = 0, mnw.paused = 0, mnw.sound_on = 0, mnw.replay_mode = 0;
    mnw.prd_FM = 0.05f;
    atm.use_rwx = 0;
  }
  void TearDown() override
  {
    ENV_reset();
    Clouds::TearDown();
  }
};

}  // namespace

// The layers kept in order and thick enough; only an overcast keeps its own
// top; rain raises the lower layer to a type that carries it.
TEST_F(EnvClouds, CloudLimits)
{
  const float C = 99999.0f * con.fttomtrs;
  struct Case {
    const char* name;
    int t0, t1;
    float b0, top0, b1, top1, rain;
    float want_b0, want_top0, want_b1, want_top1;
    int want_t0;
  } cases[] = {
      {"both puff layers", 4, 3, 1000, 5000, 6000, 9000, 0, 1000, 1914.4f, 6000, 6914.4f, 4},
      {"overcast keeps its top", 5, 5, 1000, 5000, 6000, 9000, 0, 1000, 5000, 6000, 9000, 5},
      {"upper base under the lower top", 5, 1, 1000, 5000, 3000, 3500, 0, 1000, 5000, 5914.4f, 5914.4f, 5},
      {"negative base", 1, 0, -50, 0, 0, 0, 0, 0, 0, 914.4f, 914.4f, 1},
      {"base above the ceiling", 5, 0, C, C, C, C, 0, C - 2743.2f, C - 1828.8f, C - 914.4f, C - 914.4f, 5},
      {"rain under a flat layer", 2, 0, 1000, 1000, 3000, 3000, 0.5f, 1000, 1000, 3000, 3000, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    atm.cld_type[0] = c.t0, atm.cld_type[1] = c.t1;
    atm.base_h_MSL[0] = c.b0, atm.tops_h_MSL[0] = c.top0, atm.base_h_MSL[1] = c.b1, atm.tops_h_MSL[1] = c.top1;
    atm.rain_set = c.rain, atm.tstm_set = 0;
    ENV_cloud_limits();
    EXPECT_NEAR(atm.base_h_MSL[0], c.want_b0, 0.05f);
    EXPECT_NEAR(atm.tops_h_MSL[0], c.want_top0, 0.05f);
    EXPECT_NEAR(atm.base_h_MSL[1], c.want_b1, 0.05f);
    EXPECT_NEAR(atm.tops_h_MSL[1], c.want_top1, 0.05f);
    EXPECT_EQ(atm.cld_type[0], c.want_t0);
  }
}

// Precipitation eases toward what the density grid holds at and above the
// aircraft: rain when warm, snow when cold, hail by the layer's temperature.
TEST_F(EnvClouds, PrecipitationFromTheDensityGrid)
{
  cloud_update_vars();
  std::memset(parcel_rho, 0, sizeof(parcel_rho));
  ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0.0f;
  // The aircraft over grid cell (100, 8, 60), a dense column above it.
  flt[0].dob_x = 100.5 * ren.all_bucs_dx / 255.0;
  flt[0].dob_z = -60.5 * ren.all_bucs_dz / 255.0;
  flt[0].dob_ele = 8.5 * ren.all_bucs_dh / 63.0;
  for (int i = 99; i <= 101; ++i)
    for (int j = 7; j <= 27; ++j)
      for (int k = 59; k <= 61; ++k) parcel_rho[i][j][k] = 0.1f;
  // A = 0.1 (27 cells of 0.1 / 27); B = 180 x 0.1 / 18 = 1, so P = 1.
  struct Case {
    float T;
    float rain, snow;
  } cases[] = {{15.0f, 1.0f, 0.0f}, {-15.0f, 0.0f, 1.0f}, {0.0f, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    atm.level_rat_amb = atm.rain_rat_amb = atm.snow_rat_amb = atm.hail_rat_amb = 0.0f;
    con.lcl_T_cel = c.T;
    ENV_precipitation();
    EXPECT_NEAR(atm.level_rat_amb, 0.05f * 0.1f, 1e-5f);  // eased at rate 1 over 0.05 s
    EXPECT_NEAR(atm.rain_rat_amb, 0.05f * c.rain, 1e-5f);
    EXPECT_NEAR(atm.snow_rat_amb, 0.05f * c.snow, 1e-5f);
  }
  // Clear air around the aircraft: everything eases back toward zero.
  std::memset(parcel_rho, 0, sizeof(parcel_rho));
  atm.rain_rat_amb = 1.0f;
  ENV_precipitation();
  EXPECT_NEAR(atm.rain_rat_amb, 0.95f, 1e-5f);
}

// A field built once, then stepped again by the world step with a grid that
// has no size, or settings that are not numbers: no slice or cell of the
// grid outside it is written or read (the step once made a slice index from
// NaN and wrote the noise far outside the grid), and what the grid holds stays
// a density.
TEST_F(EnvClouds, NoSettingsReachOutsideTheGrid)
{
  struct Case {
    const char* name;
    void (*change)();
  } cases[] = {
      {"a grid of no size and puffs of none", [] {
         ren.all_bucs_dx = ren.all_bucs_dz = ren.all_bucs_dh = 0.0f;
         ren.cld_buc_dx = ren.cld_buc_dz = ren.cld_buc_dh = 0.0f;
         ren.sel_cld_rad_rat = 0.0f;
         atm.base_h_MSL[0] = 0.0f;
       }},
      {"a grid of no height", [] { ren.all_bucs_dh = ren.cld_buc_dh = 0.0f; }},
      {"a grid height that is not a number", [] { ren.all_bucs_dh = std::nanf(""); }},
      {"a grid of no width", [] { ren.all_bucs_dx = ren.all_bucs_dz = 0.0f; }},
      {"a base that is not a number", [] { atm.base_h_MSL[0] = std::nanf(""); }},
      {"puffs whose size is not a number", [] { ren.sel_cld_rad_rat = std::nanf(""); }},
      {"a base far above everything", [] { atm.base_h_MSL[0] = 1e30f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLOUD_forget();
    ren.sel_cld_num_rat = 0.2f, ren.sel_cld_rad_rat = 1.0f;
    atm.cld_type[0] = 4, atm.base_h_MSL[0] = 1500.0f, atm.tops_h_MSL[0] = 2500.0f;
    atm.weather_seed = 7;
    cloud_field_step();  // the grid set up and built
    c.change();
    atm.weather_seed = 8;  // a new field
    crt_srand(3);
    WORLD_math_all_cases();
    int bad = 0;
    const float* all = &parcel_rho[0][0][0];
    for (size_t n = 0; n < sizeof(parcel_rho) / sizeof(float); ++n) bad += !(all[n] >= 0.0f && all[n] <= 1.0f);
    EXPECT_EQ(bad, 0) << "densities outside 0..1";
    EXPECT_TRUE(std::isfinite(atm.rain_rat_amb) && std::isfinite(atm.level_rat_amb));
  }
}

// The drawing walks the buckets far to near: looking north the rows of j
// from the far (high) end in the outer loop, looking east the columns of i
// from the east, and so on by octant.
TEST_F(Clouds, BucketWalkByViewOctant)
{
  cloud_update_vars();
  ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0.0f;
  // A sky box over i -1..1 and j -1..4 once widened by a bucket.
  ren.xyz_lo_cone_sky[0] = -5000, ren.xyz_lo_cone_sky[1] = 0, ren.xyz_lo_cone_sky[2] = -30000;
  ren.xyz_hi_cone_sky[0] = 5000, ren.xyz_hi_cone_sky[1] = 3000, ren.xyz_hi_cone_sky[2] = 1000;
  using ij = std::pair<int, int>;
  struct Case {
    int octant;
    ij first, second, last;
  } cases[] = {
      {1, {1, 4}, {0, 4}, {-1, -1}},   // north: j outer from the far end, i from the east
      {8, {-1, 4}, {0, 4}, {1, -1}},   // north-north-west: i from the west
      {2, {1, 4}, {1, 3}, {-1, -1}},   // east: i outer from the east
      {3, {1, -1}, {1, 0}, {-1, 4}},   // east-south-east: j from the south
      {5, {-1, -1}, {0, -1}, {1, 4}},  // south: j outer from the south, i from the west
      {7, {-1, 4}, {-1, 3}, {1, -1}},  // west: i outer from the west
  };
  std::vector<ij> order;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.octant);
    ren.view_oct = c.octant;
    cloud_walk_order(&order);
    ASSERT_EQ(order.size(), 18u);
    EXPECT_EQ(order[0], c.first);
    EXPECT_EQ(order[1], c.second);
    EXPECT_EQ(order.back(), c.last);
  }
}

// Bucket positions west and south of the field's origin repeat the tile as
// those east and north do, however far: a far origin walks negative
// positions, whose cell must stay inside the tile.
TEST_F(Clouds, BucketCellForAnyPosition)
{
  struct Case {
    int i, cell;
  } cases[] = {{0, 0}, {7, 7}, {8, 0}, {13, 5}, {-1, 7}, {-8, 0}, {-9, 7}, {-8001, 7}, {-123457, 7},
               {INT_MIN, 0}, {INT_MAX, 7}};
  for (const Case& c : cases) EXPECT_EQ(cloud_bucket_cell(c.i), c.cell) << c.i;

  // A sky box a million kilometres off, or not a number, walks a bounded
  // set of positions, each one's cell inside the tile.
  cloud_update_vars();
  ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0.0f;
  ren.view_oct = 1;
  std::vector<std::pair<int, int>> order;
  for (float far : {-1e12f, 1e12f, NAN}) {
    SCOPED_TRACE(far);
    ren.xyz_lo_cone_sky[0] = far, ren.xyz_lo_cone_sky[1] = 0, ren.xyz_lo_cone_sky[2] = far;
    ren.xyz_hi_cone_sky[0] = far + 5000, ren.xyz_hi_cone_sky[1] = 3000, ren.xyz_hi_cone_sky[2] = far + 5000;
    cloud_walk_order(&order);
    EXPECT_LE(order.size(), 65u * 65u);
    for (const auto& [i, j] : order) {
      ASSERT_GE(cloud_bucket_cell(i), 0);
      ASSERT_LT(cloud_bucket_cell(j), CLD_BUCKS);
    }
  }
}
