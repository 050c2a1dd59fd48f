// The terrain grid on a real context: a flat patch of the region viewed
// straight down through an orthographic camera, so a pixel at a cell's centre
// is that cell's texture times the light, and the drawing steps recorded
// through the terrain's trace hook.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "1_terrain.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "render_fixture.h"

namespace {

constexpr float CELL = 100.0f;  // metres between grid points
constexpr int N = 9;            // cells drawn along i and j
constexpr int WIN = 640, HIN = 480;

struct step {
  int kind, slot, alpha, i, j;
};
std::vector<step>* recorded = nullptr;
void record(int kind, int slot, int alpha, int i, int j) { recorded->push_back({kind, slot, alpha, i, j}); }

// A square texture of one colour and alpha in slot.
void solid_texture(int slot, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
  std::vector<uint8_t> px(4 * 4 * 4);
  for (size_t k = 0; k < px.size(); k += 4) px[k] = r, px[k + 1] = g, px[k + 2] = b, px[k + 3] = a;
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(slot));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
}

}  // namespace

class TerrainDisplay : public RenderTest {
protected:
  void SetUp() override
  {
    RenderTest::SetUp();
    ASSERT_TRUE(open_render_window());
    env.planet = 0;
    // 150 x 200 cells of 10 m per tile: a visibility margin of 14.1 m.
    env.lo_x = -750.0f, env.hi_x = 750.0f, env.lo_z = -1000.0f, env.hi_z = 1000.0f;
    for (int i = 0; i < REGN_IDIM; ++i)
      for (int j = 0; j < REGN_JDIM; ++j) {
        planexyz[i][j][0] = static_cast<float>(i) * CELL;
        planexyz[i][j][1] = 0.0f;
        planexyz[i][j][2] = -static_cast<float>(j) * CELL;  // j runs north, z south
        planenrml[i][j][0] = 0.0f, planenrml[i][j][1] = 1.0f, planenrml[i][j][2] = 0.0f;
        PLOT_planetex[i][j] = 1;
      }
    std::memset(ter_inrange, 0, sizeof ter_inrange);
    ren.i1_plot = ren.j1_plot = 0;
    ren.i2_plot = ren.j2_plot = N - 1;
    ren.ic_plot = 4;
    ren.num_land_texes = 2;
    ren.tex_is_water[0] = 1, ren.tex_is_water[1] = 0;
    ren.tex_tiles[0] = ren.tex_tiles[1] = 1.0f;
    ren.tex_vram[0] = ren.tex_vram[1] = 64;
    ren.sha_or_lit_or_sun = ren.plot_sun_reflect = ren.plot_lan_litemap = ren.shadow_final_tex = 0;
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    ren.wat_rgb[0] = 1.0f, ren.wat_rgb[1] = 0.5f, ren.wat_rgb[2] = 1.0f;
    mnw.prd_FM = 0.0f;
    atm.set_wind_spd_kts[0] = 0.0f, atm.wave_height = 0.0f, atm.wave_speed = 0.0f, atm.wave_dir = 0;
    solid_texture(1, 200, 100, 50);
    // Water frames: red tells the sea state, green the frame.
    for (int s = 0; s < 7; ++s)
      for (int f = 0; f < 16; ++f) solid_texture(251 + 16 * s + f, static_cast<uint8_t>(20 + 30 * s), 8 * f, 200);
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int& t : o_tex) t = -1;
    camera_straight_down();
    recorded = &steps_;
    ter_trace = record;
  }
  void TearDown() override
  {
    ter_trace = nullptr;
    recorded = nullptr;
    close_render_window();
    RenderTest::TearDown();
  }
  // Orthographic, looking down -y: grid x to the right, north (-z) up;
  // light 0 from straight above, ambient 0.2 and diffuse 0.4, no fog.
  static void camera_straight_down()
  {
    glViewport(0, 0, WIN, HIN);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, N * CELL, 0.0, N * CELL, -1000.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float above[4] = {0, 0, 1, 0}, amb[4] = {0.2f, 0.2f, 0.2f, 1}, dif[4] = {0.4f, 0.4f, 0.4f, 1};
    const float none[4] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, above);
    glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 1e6f);
    glFogf(GL_FOG_END, 2e6f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The pixel at the centre of cell (i, j).
  static std::vector<int> pixel_of_cell(int i, int j)
  {
    glFinish();
    const int x = static_cast<int>((i + 0.5f) / N * WIN), y = static_cast<int>((j + 0.5f) / N * HIN);
    uint8_t rgb[3];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
  }
  int count(int kind) const
  {
    int n = 0;
    for (const step& s : steps_) n += s.kind == kind;
    return n;
  }
  std::vector<step> steps_;
};

static void expect_near(const std::vector<int>& got, int r, int g, int b)
{
  EXPECT_NEAR(got[0], r, 3);
  EXPECT_NEAR(got[1], g, 3);
  EXPECT_NEAR(got[2], b, 3);
}

TEST_F(TerrainDisplay, SolidLandIsItsColourTimesTheLight)
{
  terrain_grid_2d_3d(&planexyz[0][0][0], 3, 1, 0);
  // (200, 100, 50) x (0.2 ambient + 0.4 diffuse): the light falls straight on.
  expect_near(pixel_of_cell(4, 4), 120, 60, 30);
  expect_near(pixel_of_cell(0, N - 1), 120, 60, 30);
}

// The cloud shadow on the second unit: the land point projected along the
// light onto the shadow plane picks its shade from the finished shadow
// texture. Here the light comes straight down, the plane lies on the ground
// and the texture covers the patch, black over its western half and white
// over the eastern: the west goes dark, the east keeps its lit colour.
TEST_F(TerrainDisplay, CloudShadowDarkensTheLandUnderIt)
{
  ASSERT_GE(ren.num_tex_units, 2) << "the shadow needs a second texture unit";
  constexpr int SHADOW_SLOT = 422;
  const uint8_t half[2 * 4] = {0, 0, 0, 255, 255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, SHADOW_SLOT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, half);
  glBindTexture(GL_TEXTURE_2D, 0);
  struct Case {
    const char* name;
    int final_tex;
    int west[3], east[3];
  } cases[] = {{"no shadow texture", 0, {120, 60, 30}, {120, 60, 30}},
               {"half shadowed", SHADOW_SLOT, {0, 0, 0}, {120, 60, 30}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ren.shadow_final_tex = c.final_tex;
    ren.sha_or_lit_or_sun = c.final_tex != 0;
    ren.shad_x1 = 0.0f, ren.shad_z1 = 0.0f, ren.shad_yc = 0.0f;
    ren.lgt_dx_by_dy = ren.lgt_dz_by_dy = 0.0f;
    ren.shad_dspm = 1.0f / (N * CELL), ren.shad_dtpm = -1.0f / (N * CELL);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    terrain_grid_2d_3d(&planexyz[0][0][0], 3, 1, 0);
    for (int j : {1, N - 2}) {
      expect_near(pixel_of_cell(1, j), c.west[0], c.west[1], c.west[2]);
      expect_near(pixel_of_cell(N - 2, j), c.east[0], c.east[1], c.east[2]);
    }
  }
  ren.shadow_final_tex = 0;
  ren.sha_or_lit_or_sun = 0;
}

TEST_F(TerrainDisplay, WaterShowsTheSeaStateFrameTintedWithTheWaterColour)
{
  for (auto& row : PLOT_planetex)
    for (uint16_t& t : row) t = 0;
  struct sea_case {
    float wind_kts, waves_m;
    int state;
  };
  const sea_case cases[] = {{0.0f, 0.0f, 0}, {7.0f, 0.0f, 2}, {10.0f, 0.3f, 4}, {40.0f, 2.0f, 6}};
  for (const sea_case& c : cases) {
    atm.set_wind_spd_kts[0] = c.wind_kts, atm.wave_height = c.waves_m;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    steps_.clear();
    terrain_grid_2d_3d(&planexyz[0][0][0], 3, 1, 0);
    ASSERT_FALSE(steps_.empty());
    const int slot = steps_[0].slot;
    EXPECT_EQ((slot - 251) / 16, c.state) << c.wind_kts << " kt";
    // Lighting off for water: the texture times the water colour (1, 0.5, 1).
    const std::vector<int> px = pixel_of_cell(4, 4);
    EXPECT_NEAR(px[0], 20 + 30 * c.state, 3) << c.wind_kts << " kt";
    EXPECT_NEAR(px[1], (8 * ((slot - 251) % 16)) / 2, 3);
    EXPECT_NEAR(px[2], 200, 3);
  }
}

// The water frame and the wave pattern move once per frame in the world step;
// drawing the scene again in the same frame (a second view, several water
// textures) shows the same frame at the same place.
TEST_F(TerrainDisplay, WaterMovesOncePerFrameNotPerDrawing)
{
  for (auto& row : PLOT_planetex)
    for (uint16_t& t : row) t = 0;
  atm.wave_speed = 4.0f, atm.wave_dir = 30;
  const float probe[3] = {123.0f, 0.0f, -456.0f};
  const auto draw = [&](int* slot, float st[2]) {
    steps_.clear();
    terrain_grid_2d_3d(&planexyz[0][0][0], 3, 1, 0);
    ASSERT_FALSE(steps_.empty());
    *slot = steps_[0].slot;
    ret_water_st(probe, st);
  };
  int s0, s1, s2;
  float st0[2], st1[2], st2[2];
  mnw.prd_FM = 0.0f;
  draw(&s0, st0);
  mnw.prd_FM = 2.0f / 15.0f;
  draw(&s1, st1);
  draw(&s1, st1);
  EXPECT_EQ(s1, s0);
  EXPECT_EQ(st1[0], st0[0]);
  EXPECT_EQ(st1[1], st0[1]);
  TER_water_step();
  draw(&s2, st2);
  EXPECT_EQ((s2 - 251) / 16, (s0 - 251) / 16) << "same sea state";
  // Half a cycle a second over 16 frames: one frame on (two where the phase
  // wraps, its first and last frame standing for the same moment).
  const int on = ((s2 - 251) % 16 - (s0 - 251) % 16 + 16) % 16;
  EXPECT_TRUE(on == 1 || on == 2) << s0 << " -> " << s2;
  // The pattern's origin moves 4 m/s x 2/15 s = 0.5333 m along 30 degrees
  // (x +sin, z -cos); a point's coordinates, turned by the wave direction at
  // 100 m per repetition, move by -0.5333 sin 60 / 100 in s and
  // +0.5333 cos 60 / 100 in t.
  const float moved = 4.0f * 2.0f / 15.0f / 100.0f;
  EXPECT_NEAR(st2[0] - st0[0], -moved * std::sin(60.0f * static_cast<float>(M_PI) / 180.0f), 1e-5f);
  EXPECT_NEAR(st2[1] - st0[1], moved * 0.5f, 1e-5f);
  mnw.prd_FM = 0.0f;
}

TEST_F(TerrainDisplay, BorderCellBlendsItsOverlayThroughItsAlphaMask)
{
  constexpr int ALPHA_SLOT = 5000;
  ren.num_land_texes = 3;
  ren.tex_is_water[2] = 0, ren.tex_tiles[2] = 1.0f, ren.tex_vram[2] = 64;
  solid_texture(2, 0, 0, 250);
  // The mask: half cover.
  std::vector<uint8_t> mask(16, 128);
  glBindTexture(GL_TEXTURE_2D, ALPHA_SLOT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, 4, 4, 0, GL_ALPHA, GL_UNSIGNED_BYTE, mask.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  for (int& t : o_tex) t = -1;
  PLOT_planetex[4][4] = 7000;
  const uint16_t bord[4] = {1, 2, 9999, 9999}, alpha[4] = {0, ALPHA_SLOT, 0, 0};
  std::memcpy(BORD_planetex[4][4], bord, sizeof bord);
  std::memcpy(BORD_alphatex[4][4], alpha, sizeof alpha);
  terrain_grid_2d_3d(&planexyz[0][0][0], 3, 1, 1);
  // Only overlay 1: 2 and 3 hold "none".
  ASSERT_EQ(count(2), 1);
  const step& ov = *std::find_if(steps_.begin(), steps_.end(), [](const step& s) { return s.kind == 2; });
  EXPECT_EQ(ov.slot, 2);
  EXPECT_EQ(ov.alpha, ALPHA_SLOT);
  // Base (200, 100, 50) and overlay (0, 0, 250), each x 0.6 light, half and half.
  expect_near(pixel_of_cell(4, 4), 60, 30, 90);
  expect_near(pixel_of_cell(3, 4), 120, 60, 30);
}

// A row of border cells alternating between two overlay pairs, one cell
// with a second layer whose pair sorts before its first layer's: the
// overlays go out one draw per pair and layer, and each cell still shows
// its layers in their order.
TEST_F(TerrainDisplay, BorderOverlaysGoOutByTexturePairLayerByLayer)
{
  constexpr int FULL = 5000, HALF = 5001;
  ren.num_land_texes = 4;
  for (int t : {2, 3}) ren.tex_is_water[t] = 0, ren.tex_tiles[t] = 1.0f, ren.tex_vram[t] = 64;
  solid_texture(2, 0, 0, 250);
  solid_texture(3, 0, 250, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (auto [slot, a] : {std::pair{FULL, 255}, std::pair{HALF, 128}}) {
    const std::vector<uint8_t> mask(16, static_cast<uint8_t>(a));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(slot));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, 4, 4, 0, GL_ALPHA, GL_UNSIGNED_BYTE, mask.data());
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  // Cells 1..7 of row 4: green and blue by turns, fully covering; cell 4
  // (green) gets half a blue over it.
  for (int i = 1; i <= 7; ++i) {
    PLOT_planetex[i][4] = 7000;
    const uint16_t bord[4] = {1, static_cast<uint16_t>(i % 2 ? 3 : 2), static_cast<uint16_t>(i == 4 ? 2 : 9999),
                              9999};
    const uint16_t alpha[4] = {0, FULL, static_cast<uint16_t>(i == 4 ? HALF : 0), 0};
    std::memcpy(BORD_planetex[i][4], bord, sizeof bord);
    std::memcpy(BORD_alphatex[i][4], alpha, sizeof alpha);
  }
  PLOT_planetex[4][4] = 7000;
  BORD_planetex[4][4][1] = 3;
  for (int& t : o_tex) t = -1;
  const long before_base = OGL_binds_made;
  terrain_grid_2d_3d(&planexyz[0][0][0], 3, 1, 0);
  const long base_binds = OGL_binds_made - before_base;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  steps_.clear();
  for (int& t : o_tex) t = -1;
  const long before = OGL_binds_made;
  terrain_grid_2d_3d(&planexyz[0][0][0], 3, 1, 1);
  // Eight overlays; groups: layer 1 green, layer 1 blue, layer 2 blue, two
  // binds each at most.
  EXPECT_EQ(count(2), 8);
  EXPECT_LE(OGL_binds_made - before - base_binds, 6);
  // The light is 0.6: green 150, blue 150; cell 4 half blue over green.
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    if (i == 4)
      expect_near(pixel_of_cell(i, 4), 0, 75, 75);
    else if (i % 2)
      expect_near(pixel_of_cell(i, 4), 0, 150, 0);
    else
      expect_near(pixel_of_cell(i, 4), 0, 0, 150);
  }
  expect_near(pixel_of_cell(0, 4), 120, 60, 30);
}

TEST_F(TerrainDisplay, VisibilityOfAKnownConeMatchesItsReferenceGrid)
{
  // A cone from x 300..600 and z -700..-200, corners clockwise seen from above,
  // the viewer off its middle seeing 235.86 m (250 m with the margin).
  ren.x0_cone_ground = 300, ren.z0_cone_ground = -200;
  ren.x1_cone_ground = 300, ren.z1_cone_ground = -700;
  ren.x2_cone_ground = 600, ren.z2_cone_ground = -700;
  ren.x3_cone_ground = 600, ren.z3_cone_ground = -200;
  ren.view_xyz[0] = 460, ren.view_xyz[2] = -400;
  atm.vis_ground = 250.0f - std::sqrt(200.0f);
  struct fog_case {
    int dis_fog;
    const char* rows[N];  // row j, columns i 0..8; the test point is (i, j + 1)
  };
  const fog_case cases[] = {
      {1,
       {".........",
        "....###..",
        "...####..",
        "...####..",
        "...####..",
        "....###..",
        ".........",
        ".........",
        "........."}},
      {0,
       {".........",
        "...####..",
        "...####..",
        "...####..",
        "...####..",
        "...####..",
        "...####..",
        ".........",
        "........."}},
  };
  for (const fog_case& c : cases) {
    dis_fog_avail = c.dis_fog;
    terrain_grid_2d_3d(&planexyz[0][0][0], 3, 0, 0);
    for (int j = 0; j < N; ++j) {
      std::string got;
      for (int i = 0; i < N; ++i) got += ter_inrange[i][j] ? '#' : '.';
      EXPECT_EQ(got, c.rows[j]) << "row " << j << " distance test " << c.dis_fog;
    }
    EXPECT_NEAR(ren.cone_buffer_ground, std::sqrt(200.0f), 1e-3f);
    EXPECT_FLOAT_EQ(ren.xyz_lo_cone_ground[0], 300.0f - ren.cone_buffer_ground);
    EXPECT_FLOAT_EQ(ren.xyz_hi_cone_ground[2], -200.0f + ren.cone_buffer_ground);
  }
  dis_fog_avail = 0;
}

TEST_F(TerrainDisplay, StripsCustomCellsAndTheirBaseWater)
{
  // Row 2: land at columns 0..2 and 5..8, a custom cell at 3, water at 4.
  for (int i = 0; i < N + 1; ++i) PLOT_planetex[i][2] = 1;
  PLOT_planetex[3][2] = 1500;
  PLOT_planetex[4][2] = 0;
  ren.j1_plot = ren.j2_plot = 2;
  terrain_grid_2d_3d(&planexyz[0][0][0], 3, 1, 0);
  std::vector<int> land, water, custom;
  for (const step& s : steps_) {
    if (s.kind == 0 && s.slot == 1) land.push_back(s.i);
    if (s.kind == 0 && s.slot >= 251) water.push_back(s.i);
    if (s.kind == 1) custom.push_back(s.i);
  }
  // Two land strips, the second closed by column i2 + 1; the water strip
  // covers the custom cell and the water cell; the custom cell again on top.
  EXPECT_EQ(land, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
  EXPECT_EQ(water, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(custom, (std::vector<int>{3}));
  for (const step& s : steps_) {
    if (s.kind == 1) {
      EXPECT_EQ(s.slot, 1500);
    }
  }
}
