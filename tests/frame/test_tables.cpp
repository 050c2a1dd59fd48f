// The start-up tables and the palette: random ratios, gamma, sine and cosine,
// fixed and atlas-sampled colours, and the colour the palette sends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "DO_MAPS.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "IO_UTILS.h"
#include "Hl_MNW_init.h"
#include "frame_fixture.h"
#include "plat_rand.h"
#include "screen_shots.h"

namespace {

class Tables : public ::testing::Test {
protected:
  void SetUp() override { frame_start_records(dir_); }
  TempDir dir_;
};

TEST_F(Tables, RandomRatiosAreTheSameEveryRun)
{
  const float first[5] = {0.5138193f, 0.175708f, 0.3086028f, 0.5344782f, 0.9475355f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(randrat[i], first[i], 1e-6f) << i;
  // Moving the generator on afterwards leaves the table alone, and differs by the time given.
  const float kept = randrat[9999];
  MACIBM_advance_rand(12345.6f);
  const int a = crt_rand();
  MACIBM_fill_randrat();
  MACIBM_advance_rand(12399.6f);
  EXPECT_NE(crt_rand(), a);
  EXPECT_EQ(randrat[9999], kept);
}

TEST_F(Tables, GammaTable)
{
  const int pairs[][2] = {{0, 0}, {1, 3}, {2, 5}, {64, 82}, {128, 145}, {192, 202}, {254, 254}, {255, 255}};
  for (const auto& p : pairs) EXPECT_EQ(win_gamma[p[0]], p[1]) << p[0];
}

TEST_F(Tables, SineAndCosineFromTheSinglePrecisionConstant)
{
  EXPECT_EQ(lookup_sin[30], 0.50000006f);
  EXPECT_EQ(lookup_sin[90], 1.0f);
  EXPECT_EQ(lookup_cos[180], -1.0f);
  EXPECT_NEAR(lookup_cos[90], -1.55e-7f, 0.01e-7f);
  EXPECT_NEAR(lookup_sin[360], 6.2e-7f, 0.1e-7f);
  EXPECT_NEAR(con.degtorad * con.radtodeg, 1.0f, 1e-7f);
}

TEST_F(Tables, FixedPaletteEntries)
{
  struct Entry {
    int index;
    float r, g, b;
  } entries[] = {{0, 1, 1, 1},          {1, 0.8f, 0, 0},      {15, 0, 0, 0},     {17, 0, 0, 0.6f},
                 {43, 1, 1, 1},         {68, 0.49f, 0.43f, 0.24f}, {74, 1, 0.2f, 0.2f}, {80, 0, 0, 0},
                 {91, 1, 1, 0.9f}};
  for (const Entry& e : entries) {
    EXPECT_EQ(col_rgb[e.index][0], e.r) << e.index;
    EXPECT_EQ(col_rgb[e.index][1], e.g) << e.index;
    EXPECT_EQ(col_rgb[e.index][2], e.b) << e.index;
  }
}

TEST_F(Tables, PaletteSampledFromTheAtlas)
{
  // A fixture atlas: 512 x 160 RGBA rows, bottom row first.
  std::vector<uint8_t> atlas(ATLAS_ROW_PIXELS * 160 * 4, 7);
  auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* p = &atlas[(static_cast<size_t>(y) * ATLAS_ROW_PIXELS + x) * 4];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = 33;  // alpha is ignored
  };
  put(319, 155, 255, 128, 0);
  put(319, 147, 0, 0, 0);
  put(319, 123, 255, 255, 255);
  put(319, 67, 10, 20, 30);
  put(395, 115, 51, 102, 204);
  MACIBM_palette_from_atlas(atlas.data());

  EXPECT_FLOAT_EQ(col_rgb[28][0], 1.0f);
  EXPECT_NEAR(col_rgb[28][1], 0.50196f, 1e-5f);
  EXPECT_FLOAT_EQ(col_rgb[28][2], 0.0f);
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(col_rgb[33][k], 0.5f);  // the mean of 29 and 32
  EXPECT_FLOAT_EQ(col_rgb[40][2], 30 / 255.0f);
  EXPECT_FLOAT_EQ(col_rgb[41][1], 102 / 255.0f);
  EXPECT_FLOAT_EQ(col_rgb[35][0], 7 / 255.0f);
}

// The atlas as start-up reads it: the install's own gives the palette its
// colours; one of another size, or one that is no image, ends the program
// with a message naming the file.
TEST_F(Tables, TheAtlasIsTakenOnlyAtItsOwnSize)
{
  AlertCapture alerts;
  const std::string atlas = dir_.folder() + "Resources/bitmaps/interface.png";
  std::filesystem::create_directories(dir_.path() / "Resources/bitmaps");
  std::filesystem::copy_file(std::filesystem::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png", atlas);
  MACIBM_read_atlas(BMP_LOAD_KEEP);
  EXPECT_TRUE(alerts.alerts().empty());
  const float from_file = col_rgb[34][0];

  shot_image wrong;
  wrong.w = 300, wrong.h = 512;
  wrong.rgb.assign(static_cast<size_t>(wrong.w) * wrong.h * 3, 200);
  ASSERT_TRUE(SHOT_write_png(atlas, wrong));
  EXPECT_THROW(MACIBM_read_atlas(BMP_LOAD_KEEP), XException);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].type, ALERT_FATAL);
  EXPECT_NE(alerts.alerts()[0].lines[1].find("300 by 512"), std::string::npos) << alerts.alerts()[0].lines[1];
  EXPECT_NE(alerts.alerts()[0].lines[3].find("interface.png"), std::string::npos);
  EXPECT_FLOAT_EQ(col_rgb[34][0], from_file);  // the palette was left as it was

  std::ofstream(atlas, std::ios::binary | std::ios::trunc) << "\x89PNG\r\n\x1a\n not an image";
  EXPECT_THROW(MACIBM_read_atlas(BMP_LOAD_KEEP), XException);
  ASSERT_EQ(alerts.alerts().size(), 2u);
  const ALERT_record& damaged = alerts.alerts()[1];
  EXPECT_NE((damaged.lines[1] + damaged.lines[2] + damaged.lines[3]).find("interface.png"), std::string::npos);
}

TEST_F(Tables, PaletteColourAsSent)
{
  float c[4];
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.5f;
  EXPECT_EQ(OGL_palette_rgba(38, 1.0f, c), 3);  // tinted
  EXPECT_FLOAT_EQ(c[0], col_rgb[38][0] * 0.5f);
  OGL_assigncolor(39, 1, 1, 1);
  OGL_palette_rgba(39, 1.0f, c);  // not tinted
  EXPECT_FLOAT_EQ(c[0], 1.0f);
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;

  ren.current_alpha = 0.5f;
  EXPECT_EQ(OGL_palette_rgba(0, 1.0f, c), 4);
  EXPECT_FLOAT_EQ(c[3], 0.5f);
  ren.current_alpha = 1.0f;
  EXPECT_EQ(OGL_palette_rgba(0, 0.995f, c), 3);
  EXPECT_FLOAT_EQ(c[3], 1.0f);
  EXPECT_EQ(OGL_palette_rgba(0, 0.99f, c), 4);  // exactly 0.99 keeps its alpha

  ren.night_vision_on = 1;
  OGL_palette_rgba(0, 1.0f, c);
  EXPECT_FLOAT_EQ(c[0], 0.0f);
  EXPECT_FLOAT_EQ(c[1], 1.0f);
  OGL_assigncolor(50, 0.3f, 0, 0);
  OGL_palette_rgba(50, 1.0f, c);
  EXPECT_FLOAT_EQ(c[1], 0.3f);
  EXPECT_FLOAT_EQ(c[2], 0.0f);
  ren.night_vision_on = 0;
}

}  // namespace
