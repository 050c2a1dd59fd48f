// The editor's world-rendering set-up, through counting loaders: the sea
// frames, the land textures a tile uses and when they are loaded again, the
// normals, and the border layers of the cells.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "3_init_border.h"
#include "3_init_textures.h"
#include "HL_BITMAP.h"
#include "HL_TYPES_region.h"
#include "WRL_RENDER.h"
#include "test_support.h"
#include "tile_editor_fixture.h"

namespace {

struct load_record {
  int type, index;
  std::string path;
};
std::vector<load_record> g_loads;
std::string g_missing;  // a path the fake loader cannot open
int g_masks = 0;

int fake_texbmp(int type, int index, int, const std::string& path)
{
  g_loads.push_back({type, index, path});
  if (path == g_missing) return 0;
  ren.tex_vram[index] = 1;
  ren.tex_dx_tot[index] = 128.0f;
  ren.tex_dy_tot[index] = 64.0f;
  return 1;
}
void fake_mask(int tex, int, int, int, int, int, const std::string&)
{
  ++g_masks;
  BORDER_alpha_ready(tex, true);
}

// Land-use classes of the fixture and their texture slots: water (14, 15)
// in slot 0, 3 in 1, 5 in 2, and 7, a second water, in slot 3.
constexpr int GRASS = 3, ROCK = 5, LAKE = 7;

class WorldSetup : public TileEditorTest {
protected:
  void SetUp() override
  {
    TileEditorTest::SetUp();
    saved_ = WRL_render_calls;
    WRL_render_calls = {fake_texbmp, fake_mask};
    WRL_forget_loads();
    g_loads.clear();
    g_missing.clear();
    g_masks = 0;
    for (int t = 0; t < REN_LAND_TEXES; ++t) {
      ren.tex_vram[t] = 0;
      ren.tex_is_water[t] = 0;
    }
    for (int c = 0; c < REN_LAND_CODES; ++c) ren.tex_of_use[c] = 1;
    ren.tex_of_use[14] = ren.tex_of_use[15] = 0;
    ren.tex_of_use[ROCK] = 2;
    ren.tex_of_use[LAKE] = 3;
    ren.tex_is_water[0] = ren.tex_is_water[3] = 1;
    ren.num_land_texes = 4;
    const char* stems[4] = {"terrain:water", "terrain:grass", "terrain:rock", "terrain:lake"};
    for (int t = 0; t < 4; ++t) stl.tex_path[t] = stems[t];
    con.planet_deg_mtrs = 111120.0f;
    con.degtorad = 0.017453292f;
    mnw.tex_res = 3;
    wrl_tile = empty_tile();
  }
  void TearDown() override
  {
    WRL_render_calls = saved_;
    TileEditorTest::TearDown();
  }
  static void fill(int use)
  {
    for (ENV_vertex& v : wrl_tile.grid) v.landuse = static_cast<uint16_t>(use);
  }
  static int loads_of(int type)
  {
    int n = 0;
    for (const load_record& l : g_loads) n += l.type == type;
    return n;
  }

  wrl_render_calls saved_{};
};

TEST_F(WorldSetup, SeaFramesLoadOnceIntoTheirSlots)
{
  WRL_init_world_rendering(2);
  ASSERT_EQ(g_loads.size(), 112u);
  EXPECT_EQ(g_loads.front().index, 251);
  EXPECT_EQ(g_loads.front().path, "terrain:water -90+90 -180+180:1 Calm:sea01.bmp");
  EXPECT_EQ(g_loads[16].path, "terrain:water -90+90 -180+180:2 Smooth:sea01.bmp");
  EXPECT_EQ(g_loads.back().index, 362);
  EXPECT_EQ(g_loads.back().path, "terrain:water -90+90 -180+180:7 High:sea16.bmp");
  g_loads.clear();
  WRL_init_world_rendering(2);
  EXPECT_TRUE(g_loads.empty());
  mnw.tex_res = 4;
  WRL_init_world_rendering(2);
  EXPECT_EQ(g_loads.size(), 112u);
}

TEST_F(WorldSetup, ATileOfOneLandUseLoadsOneTextureOnceAndHasNoBorders)
{
  fill(GRASS);
  WRL_init_world_rendering(4);
  EXPECT_EQ(loads_of(BMP_LOAD_TEXTURE), 1);
  EXPECT_EQ(g_loads.front().path, "terrain:grass.bmp");
  EXPECT_EQ(loads_of(BMP_LOAD_KEEP), 4);  // the four border images
  EXPECT_EQ(g_masks, 14);
  for (int i = 0; i < 150; ++i)
    for (int j = 0; j < 200; ++j) ASSERT_EQ(PLOT_planetex[i][j], 1) << i << "," << j;

  // The next frame with the same tile and resolution loads nothing.
  g_loads.clear();
  WRL_init_world_rendering(4);
  EXPECT_TRUE(g_loads.empty());

  // A water tile loads no image at all.
  WRL_forget_loads();
  fill(15);
  WRL_init_world_rendering(4);
  EXPECT_TRUE(g_loads.empty());
}

TEST_F(WorldSetup, NormalsStandUpOnFlatGroundAndAtTheLastColumnAndRow)
{
  fill(GRASS);
  at(wrl_tile, 40, 40).ele = 500.0f;  // a hill, away from the edges checked
  WRL_init_world_rendering(4);
  for (int j = 0; j <= 200; j += 10) {
    EXPECT_EQ(planenrml[150][j][1], 1.0f);
    EXPECT_EQ(planenrml[150][j][0], 0.0f);
  }
  for (int i = 0; i <= 150; i += 10) EXPECT_EQ(planenrml[i][200][1], 1.0f);
  EXPECT_NEAR(planenrml[10][10][1], 1.0f, 1e-6);
  EXPECT_NEAR(planenrml[10][10][0], 0.0f, 1e-6);
  EXPECT_NEAR(planenrml[10][10][2], 0.0f, 1e-6);
  // West of the hill the ground rises eastward: the normal leans west.
  EXPECT_LT(planenrml[39][40][0], -0.01f);
  const float* n = planenrml[39][40];
  EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-5);
}

TEST_F(WorldSetup, BorderCellsFollowTheirCorners)
{
  fill(GRASS);
  // Cell (10, 10): rock on the SW and NE corners, no land bridge.
  at(wrl_tile, 10, 10).landuse = ROCK;
  at(wrl_tile, 11, 11).landuse = ROCK;
  // Cell (30, 30): a custom texture on one corner, rock on another.
  at(wrl_tile, 30, 30).landuse = 1002;
  at(wrl_tile, 31, 31).landuse = ROCK;
  // Cell (50, 50): the higher texture is the lake's water.
  at(wrl_tile, 51, 51).landuse = LAKE;
  WRL_init_world_rendering(4);

  EXPECT_EQ(PLOT_planetex[10][10], BORDER_ALPHA_SLOT0);
  EXPECT_EQ(BORD_planetex[10][10][0], 1);
  EXPECT_EQ(BORD_planetex[10][10][1], 2);
  EXPECT_EQ(BORD_planetex[10][10][2], 2);
  EXPECT_EQ(BORD_alphatex[10][10][1], 7000 + 14 * 2 + 6);  // border index 7: south-west alone
  EXPECT_EQ(BORD_alphatex[10][10][2], 7000 + 14 * 2 + 4);  // border index 5: north-east alone
  EXPECT_EQ(BORD_planetex[10][10][3], BORDER_EMPTY);

  EXPECT_NE(PLOT_planetex[30][30], BORDER_ALPHA_SLOT0);
  EXPECT_EQ(PLOT_planetex[30][30], 1002);

  EXPECT_EQ(PLOT_planetex[50][50], 1);
  EXPECT_EQ(BORD_planetex[50][50][1], BORDER_EMPTY);
}

TEST_F(WorldSetup, AMissingLandTextureEndsTheProgram)
{
  fill(ROCK);
  g_missing = "terrain:rock.bmp";
  EXPECT_THROW(WRL_init_world_rendering(4), XException);
  ASSERT_FALSE(alerts_.alerts().empty());
  const ALERT_record& a = alerts_.alerts().back();
  EXPECT_EQ(a.type, ALERT_FATAL);
  EXPECT_EQ(a.lines[0], "Could not open land-use texture!");
  EXPECT_EQ(a.lines[1], "terrain:rock.bmp");
  EXPECT_EQ(a.lines[2], "Check to see that it exists!");
}

TEST_F(WorldSetup, CustomTexturesComeFromTheTilesFolderOrShowBlank)
{
  ENV_tile t = empty_tile();
  at(t, 4, 4).landuse = 1000;
  at(t, 5, 5).landuse = 1001;
  t.tex_names = {"meadow", "gone"};
  write_native(custom_tile("Mine"), bytes_of(t));
  g_missing = cus_path + "Mine:custom terrain textures:gone.bmp";
  ASSERT_EQ(IO_env(0), 1);
  ASSERT_EQ(g_loads.size(), 3u);
  EXPECT_EQ(g_loads[0].index, 1000);
  EXPECT_EQ(g_loads[0].path, cus_path + "Mine:custom terrain textures:meadow.bmp");
  EXPECT_EQ(g_loads[1].path, g_missing);
  EXPECT_EQ(g_loads[2].index, 1001);
  EXPECT_EQ(g_loads[2].path, "blank.bmp");
}

}  // namespace

namespace {

// The editor's own start-up settings and the image loader itself (decoding
// only, no window): a land texture of slot 1 keeps the size of its file.
TEST(WorldSetupStart, LandTexturesLoadAtTheirFilesSize)
{
  const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
  start_records_in(install);
  EXPECT_EQ(mnw.tex_res, 5);
  const std::string rel = "terrain:-90+90 -180+180:airport0_000.bmp";
  std::ifstream bmp(install + "Resources/bitmaps/terrain/-90+90 -180+180/airport0_000.bmp", std::ios::binary);
  char head[26] = {};
  ASSERT_TRUE(bmp.read(head, sizeof head));
  int32_t w = 0, h = 0;
  std::memcpy(&w, head + 18, 4);
  std::memcpy(&h, head + 22, 4);
  ASSERT_GE(w, 64);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_KEEP, 1, BMP_FILTER_RGB_MIP, rel), 1);
  EXPECT_EQ(ren.tex_dx_vis[1], static_cast<float>(w));
  EXPECT_EQ(ren.tex_dy_vis[1], static_cast<float>(std::abs(h)));
}

}  // namespace
