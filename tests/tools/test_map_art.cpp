// The maps' artwork as the map reads it: the symbol sheet's ink lies inside
// the cells and pointer columns it names and nowhere else, every cell holds
// ink, and the layers carry the frame counts the map cuts.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <vector>

#include "art_image.h"
#include "cg_instruments.h"
#include "cg_map_art.h"

namespace {

bool ink(const art_image_struct& img, int s, int t) { return ART_px(img, s, t)[3] > 24; }

class MapArt : public testing::Test {
protected:
  static void TearDownTestSuite()
  {
    // The lettering leaves Cairo's and fontconfig's caches behind.
    cairo_debug_reset_static_data();
    FcFini();
  }
};

TEST_F(MapArt, SheetInkOnlyInsideItsCellsAndPointerFrames)
{
  const cg_ins_art a = CG_ins_art(185);
  const art_image_struct img = CG_ins_layer_image(a, 3);
  ASSERT_EQ(img.w, 512);
  ASSERT_EQ(img.h, 512);
  const std::vector<cg_map_cell> cells = CG_map_sheet_cells();
  std::vector<char> allowed(512 * 512, 0);
  for (const cg_map_cell& c : cells) {
    bool any = false;
    for (int s = c.s; s < c.s + c.ds; ++s)
      for (int t = c.t; t < c.t + c.dt; ++t) {
        allowed[t * 512 + s] = 1;
        any = any || ink(img, s, t);
      }
    // The blank glyph (font cell 0) is the one cell left empty.
    if (!(c.s == 456 && c.t == 0)) {
      EXPECT_TRUE(any) << "cell at s " << c.s << " t " << c.t;
    }
  }
  const double column = 512.0 / 36;
  int outside = 0, in_frames = 0;
  for (int s = 0; s < 512; ++s)
    for (int t = 0; t < 512; ++t) {
      if (!ink(img, s, t)) continue;
      const int frame = static_cast<int>(s / column);
      if (allowed[t * 512 + s]) continue;
      if (frame <= 26 && frame != 13) {
        in_frames++;
        continue;
      }
      outside++;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(in_frames, 0);
  // The cells start clear of the pointer frames.
  for (const cg_map_cell& c : cells) EXPECT_GE(c.s, 27 * column);
}

TEST_F(MapArt, LayersCarryTheFramesTheMapCuts)
{
  struct {
    int code, layer, frames;
  } cases[] = {{185, 1, 3}, {185, 2, 2}, {185, 4, 4}, {373, 1, 3}, {612, 1, 1}, {612, 2, 1},
               {612, 4, 2}, {331, 1, 2}, {331, 2, 1}, {333, 2, 1}, {192, 1, 2}, {611, 1, 1},
               {611, 2, 32}, {611, 3, 1}, {611, 4, 1}};
  for (auto c : cases) {
    const cg_ins_art a = CG_ins_art(c.code);
    const art_image_struct img = CG_ins_layer_image(a, c.layer);
    EXPECT_EQ(a.layer[c.layer - 1].frames, c.frames) << c.code << " layer " << c.layer;
    EXPECT_EQ(img.w % c.frames, 0) << c.code;
    EXPECT_GT(img.w, 0) << c.code;
  }
  // The integrated display lays its design out on a face 314 wide, and its
  // font holds 53 glyphs in each of six rows.
  EXPECT_EQ(CG_ins_layer_image(CG_ins_art(611), 3).w, 314);
  const art_image_struct font = CG_ins_layer_image(CG_ins_art(611), 4);
  EXPECT_EQ(font.w % 53, 0);
  EXPECT_EQ(font.h % 6, 0);
  // The small map's strip: 512 x 64, so 24 texels are 0.375 of its height;
  // its glyph for 'A' and its airport cell hold ink in the bottom 24 rows.
  const art_image_struct strip = CG_ins_layer_image(CG_ins_art(331), 3);
  ASSERT_EQ(strip.w, 512);
  ASSERT_EQ(strip.h, 64);
  auto any_in = [&](int s0, int ds) {
    for (int s = s0; s < s0 + ds; ++s)
      for (int t = 0; t < 24; ++t)
        if (ink(strip, s, t)) return true;
    return false;
  };
  EXPECT_TRUE(any_in(4 * 11, 4));
  EXPECT_TRUE(any_in(212 + 12 * 2, 12));
  EXPECT_FALSE(any_in(4 * 0, 4));
}

}  // namespace
