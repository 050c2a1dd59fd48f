// Frames and text drawn on a real context with the generated atlas: a titled
// window with a line of text compared with its golden image, the alerts of
// the text drawers, and text batches drawing what single strings draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "Hl_MNW_init.h"
#include "atlas_cells.h"
#include "frame_fixture.h"
#include "hl_gl.h"
#include "test_bitmap_images.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(ZN_TEST_SOURCE_DIR) / "golden" / "frames_window.png";

class FramesDisplay : public BitmapTest {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(open_test_window(dir_, 1024, 768));
    fs::create_directories(dir_.path() / "Resources/bitmaps");
    fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                  dir_.path() / "Resources/bitmaps/interface.png");
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
  }
  void TearDown() override { close_test_window(); }

  // The window rectangle read back, top row first, as RGBA.
  test_image read_back(int x, int y, int w, int h)
  {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    OGL_read_rgb(x, y, w, h, rgb.data());
    test_image img = make_image(w, h, 4, {0, 0, 0, 255});
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        for (int k = 0; k < 3; ++k) img.at(i, h - 1 - j)[k] = rgb[(static_cast<size_t>(j) * w + i) * 3 + k];
    return img;
  }
};

TEST_F(FramesDisplay, TitledWindowWithTextMatchesItsGoldenImage)
{
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  mnw.top_win = 5;
  mnw.win_x = 100;
  mnw.win_y = 100;
  mnw.win_dx = 400;
  mnw.win_dy = 220;
  stl.win_name = "Weather";
  BTN_fillwin(1, 19);
  float x2 = 0, y2 = 0;
  BTN_subwin(0, 15, 20, 20, 360, 150, "Wind and clouds", &x2, &y2);
  EXPECT_EQ(x2, 390);
  EXPECT_EQ(y2, 180);
  OGL_string(40, 40, 130, "Wind 270 at 15 knots, gusts 22.", TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  OGL_number(38, 40, 110, -1234.5f, 6, 1, CHARSET_MONOSPACED_WIDE);
  BTN_frame1(2, 200, 60, 80, 0);
  BTN_util_draw_label(200 - str_dx("Apply") / 2, 56, BTN_LABEL_VALUE, "Apply");

  const test_image got = read_back(80, 80, 440, 260);
  const fs::path actual = fs::current_path() / "frames_window_actual.png";
  write_png(actual.string(), got);
  if (std::getenv("ZN_UPDATE_GOLDEN")) {
    fs::create_directories(kGolden.parent_path());
    write_png(kGolden.string(), got);
    GTEST_SKIP() << "golden image written to " << kGolden << "; look at it and keep it";
  }
  ASSERT_TRUE(fs::exists(kGolden)) << "no golden image " << kGolden << "; look at " << actual
                                   << " and make it with ZN_UPDATE_GOLDEN=1";
  test_image want;
  ASSERT_TRUE(read_png_rgba(kGolden.string(), &want));
  ASSERT_EQ(want.w, got.w);
  ASSERT_EQ(want.h, got.h);
  constexpr int TOLERANCE = 8;  // per channel: rasterisers may differ in the last bits
  int off = 0;
  for (size_t i = 0; i < got.px.size(); ++i)
    if (std::abs(got.px[i] - want.px[i]) > TOLERANCE) ++off;
  EXPECT_EQ(off, 0) << "differs from " << kGolden << "; see " << actual;
}

TEST_F(FramesDisplay, CloseBoxesOnlyOnUtilityWindows)
{
  for (const auto& [win, boxes] : {std::pair{5, true}, std::pair{996, false}, std::pair{0, false}}) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    mnw.top_win = win;
    mnw.win_x = 300;
    mnw.win_y = 200;
    mnw.win_dx = 400;
    mnw.win_dy = 220;
    BTN_fillwin(1, 19);
    // The close box's picture differs from the frame beneath it in its middle.
    const test_image with = read_back(300 + 7, 200 + 201, 18, 18);
    glClear(GL_COLOR_BUFFER_BIT);
    mnw.top_win = 996;
    BTN_fillwin(1, 19);
    const test_image without = read_back(300 + 7, 200 + 201, 18, 18);
    EXPECT_EQ(with.px != without.px, boxes) << win;
  }
}

// A frame's middle tiles drawn as one quad where the atlas's middle is flat:
// every frame type, at sizes that end in a cut tile and in a whole one, at a
// window origin off the screen's corner, draws the very pixels the tiles draw.
TEST_F(FramesDisplay, FlatMiddlesDrawTheTilesPixels)
{
  const std::vector<uint8_t> atlas(scratch_array, scratch_array + 512 * 512 * 4);
  // The window frames and the bars have flat middles in the generated atlas;
  // without them this test would compare tiles with tiles.
  btn_layout* f = new btn_layout;
  ASSERT_TRUE(BTN_frame2_layout(11, 0, 0, 400, 300, f));
  EXPECT_TRUE(BTN_middle_flat(f->cell, 0));
  EXPECT_TRUE(BTN_middle_flat(f->cell, 1));
  ASSERT_TRUE(BTN_frame1_layout(9, 200, 100, 600, f));
  EXPECT_TRUE(BTN_middle_flat(f->cell, 0));
  delete f;

  mnw.top_win = 996;  // no close boxes
  mnw.win_x = 37;
  mnw.win_y = 23;
  const auto draw = [](int size) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const float d = static_cast<float>(size);
    for (int type = 11; type <= 18; ++type)
      BTN_frame2(type, 10 + 118 * (type - 11), 300, 100 + d, 200 + 2 * d, "");
    BTN_frame2(12, 20, 20, 700 + d, 250 + d, "");
    for (int type : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
      BTN_frame1(type, 800, 30 + 22 * static_cast<float>(type), 150 + 3 * d, 0);
    BTN_frame0(6, 960, 350, 300 + 2 * d);
  };
  for (int size : {0, 7, 13}) {
    BTN_atlas_scan(atlas.data());
    draw(size);
    const test_image merged = read_back(0, 0, 1024, 768);
    BTN_atlas_scan(nullptr);
    draw(size);
    const test_image tiles = read_back(0, 0, 1024, 768);
    int lit = 0;
    for (size_t i = 0; i < tiles.px.size(); i += 4) lit += tiles.px[i] + tiles.px[i + 1] + tiles.px[i + 2] > 0;
    EXPECT_GT(lit, 200000) << size;
    int off = 0;
    for (size_t i = 0; i < tiles.px.size(); ++i) off += tiles.px[i] != merged.px[i];
    EXPECT_EQ(off, 0) << "size " << size;
  }
  BTN_atlas_scan(atlas.data());
}

// An atlas whose middle is not flat keeps its tiles: one texel changed in the
// middle band of the window frame's cell.
TEST_F(FramesDisplay, ANonFlatMiddleKeepsItsTiles)
{
  std::vector<uint8_t> atlas(scratch_array, scratch_array + 512 * 512 * 4);
  btn_layout* f = new btn_layout;
  ASSERT_TRUE(BTN_frame2_layout(11, 0, 0, 400, 300, f));
  const int cell = f->cell;
  delete f;
  BTN_atlas_scan(atlas.data());
  ASSERT_TRUE(BTN_middle_flat(cell, 0) && BTN_middle_flat(cell, 1));
  // Texel (s0 + 50, t0 + 5): a row of the title bar, across the middle band.
  const size_t at = (static_cast<size_t>(atlas_cell[cell].r.t0 + 5) * 512 + atlas_cell[cell].r.s0 + 50) * 4;
  atlas[at] ^= 0x40;
  BTN_atlas_scan(atlas.data());
  EXPECT_FALSE(BTN_middle_flat(cell, 0));  // that row is no longer one colour along s
  EXPECT_TRUE(BTN_middle_flat(cell, 1));   // the row lies outside the middle band along t
  atlas[at] ^= 0x40;
  BTN_atlas_scan(atlas.data());
  EXPECT_TRUE(BTN_middle_flat(cell, 0));
  BTN_atlas_scan(nullptr);
  EXPECT_FALSE(BTN_middle_flat(cell, 0) || BTN_middle_flat(cell, 1));
  BTN_atlas_scan(atlas.data());
}

TEST_F(FramesDisplay, TextDrawersRefuseCharsetsTheyCannotDraw)
{
  EXPECT_THROW(OGL_string(37, 0, 0, "abc", TEXT_NO_WRAP, 104), XException);
  EXPECT_EQ(alerts_.last_first_line(), "String proc with bad charset!");
  EXPECT_EQ(alerts_.alerts().back().file, "HL_GRAPH");
  EXPECT_THROW(OGL_number(37, 0, 0, 5.0f, 2, 0, CHARSET_PROPORTIONAL), XException);
  EXPECT_EQ(alerts_.last_first_line(), "Numbers must be mono-spaced!");
  EXPECT_EQ(alerts_.alerts().back().lines[1], "This is because we increment by a constant step size for each digit.");
}

TEST_F(FramesDisplay, GrayStringCentresOnItsPoint)
{
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  mnw.top_win = 0;
  mnw.win_x = mnw.win_y = 0;
  OGL_fillrect(0, 1.0f, 0, 0, 1024, 768);
  gray_string(37, 512, 400, "WWWW");  // 36 wide: the box spans 492..532
  const test_image row = read_back(480, 398, 64, 1);  // the glyphs' descender row
  EXPECT_GT(row.at(5, 0)[0], 200);   // x 485: white, outside the box
  EXPECT_LT(row.at(13, 0)[0], 200);  // x 493: darkened by the box
  EXPECT_LT(row.at(51, 0)[0], 200);  // x 531
  EXPECT_GT(row.at(53, 0)[0], 200);  // x 533
}

// Strings in four colours and every charset, the Korean one on its own sheet
// between two on the atlas: batched, the same pixels as one block a string,
// and no block left open after the batch, even when it ends by an exception.
TEST_F(FramesDisplay, TextBatchDrawsWhatSeparateStringsDraw)
{
  for (int k = 0; k < 8 && glGetError() != GL_NO_ERROR; ++k) {
  }
  mnw.top_win = 0;
  mnw.win_x = 100;
  mnw.win_y = 100;
  const auto draw = [] {
    OGL_string(40, 10, 100, "Wind 270 at 15", TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    OGL_number(38, 10, 85, -1234.5f, 6, 1, CHARSET_MONOSPACED);
    OGL_string(37, 10, 70, "\x01\x05\x01\x09", TEXT_NO_WRAP, CHARSET_KOREAN);
    OGL_string(44, 10, 55, "GEAR", TEXT_NO_WRAP, CHARSET_MONOSPACED_WIDE);
    OGL_number(40, 10, 40, 17.0f, 3, 0, CHARSET_MONOSPACED_WIDE);
  };
  const auto clear = [] {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  clear();
  draw();
  const test_image single = read_back(100, 100, 200, 120);
  clear();
  {
    OGL_text_batch batch;
    draw();
  }
  const test_image batched = read_back(100, 100, 200, 120);
  int lit = 0;
  for (size_t i = 0; i < single.px.size(); i += 4) lit += single.px[i] + single.px[i + 1] + single.px[i + 2] > 0;
  EXPECT_GT(lit, 200);
  EXPECT_TRUE(single.px == batched.px);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  try {
    OGL_text_batch batch;
    OGL_string(40, 10, 100, "open", TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    throw std::runtime_error("left while open");
  } catch (const std::runtime_error&) {
  }
  // A block still open would make this one an error.
  glBegin(GL_QUADS);
  glEnd();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
