// Texture sizes: how slot ranges and the texture-resolution setting reduce an
// image and place it in its power-of-two texture, and where instrument
// layers land. Loads of type -101 leave the result in the scratch buffer, so
// no display is needed.
#include <gtest/gtest.h>

#include <cstring>

#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "test_bitmap_images.h"

namespace {

class BitmapSizes : public BitmapTest {};

struct size_case {
  int w, h, slot, tex_res;
  int vis_w, vis_h, tot_w, tot_h;
};

TEST_F(BitmapSizes, SlotAndResolutionGiveTheTextureSize)
{
  const size_case cases[] = {
      {512, 512, 300, 3, 256, 256, 256, 256},    // ordinary slot: half at setting 3
      {512, 512, 100, 3, 128, 128, 128, 128},    // coarse slot: one step further
      {512, 512, 468, 0, 512, 512, 512, 512},    // the atlas never shrinks
      {512, 512, 468, 3, 512, 512, 512, 512},
      {512, 512, 468, 4, 512, 512, 512, 512},
      {600, 300, 300, 4, 600, 300, 1024, 512},   // picture in the lower-left of its texture
      {256, 256, 204, 3, 256, 256, 256, 256},    // clouds: half doubled back to full
      {256, 256, 440, 4, 128, 128, 128, 128},    // other aircraft's paint: halved
      {512, 256, 10, 3, 128, 64, 128, 64},       // terrain twice as wide as high
      {512, 512, 5000, 0, 16, 16, 16, 16},       // custom scenery: 1/32
      {40, 4, 300, 0, 10, 1, 16, 1},             // each side keeps at least a pixel
      {100, 60, 7950, 0, 100, 60, 128, 64},      // instrument artwork is never reduced
  };
  for (const size_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " slot " + std::to_string(c.slot) + " res " +
                 std::to_string(c.tex_res));
    put_png("sizes/img.png", make_image(c.w, c.h, 3, {90, 120, 150}));
    mnw.tex_res = c.tex_res;
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_KEEP, c.slot, BMP_FILTER_RGB, "sizes:img.png"), 1);
    EXPECT_EQ(ren.tex_dx_vis[c.slot], c.vis_w);
    EXPECT_EQ(ren.tex_dy_vis[c.slot], c.vis_h);
    EXPECT_EQ(ren.tex_dx_tot[c.slot], c.tot_w);
    EXPECT_EQ(ren.tex_dy_tot[c.slot], c.tot_h);
  }
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(BitmapSizes, UnreducedPngFillsTheLowerLeftAndClearsTheRest)
{
  put_png("wide.png", make_image(600, 300, 3, {10, 20, 30}));
  std::memset(scratch_array, 0xAB, 1024 * 600 * 3);  // what an earlier load left
  mnw.tex_res = 4;
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_KEEP, 300, BMP_FILTER_RGB, "wide.png"), 1);
  const uint8_t* in = scratch_px(599, 299, 1024, 3);
  EXPECT_EQ(in[0], 10);
  EXPECT_EQ(in[2], 30);
  EXPECT_EQ(scratch_px(600, 0, 1024, 3)[0], 0);    // right of the picture
  EXPECT_EQ(scratch_px(0, 300, 1024, 3)[0], 0);    // above it
  EXPECT_EQ(scratch_px(1023, 511, 1024, 3)[2], 0);  // the texture's last pixel
}

// Whatever the file kind and whether the image is reduced or not, its
// texture holds the image in the lower left and zeros elsewhere, never what
// an earlier load left in the buffer.
TEST_F(BitmapSizes, TheTextureAroundTheImageIsClearForEveryKindOfLoad)
{
  struct clear_case {
    const char* name;
    bool png;
    int tex_res, filter;
    int vis_w, vis_h, tot_w, tot_h, bytes;
  };
  const clear_case cases[] = {
      {"PNG unreduced", true, 4, BMP_FILTER_RGB, 600, 300, 1024, 512, 3},
      {"PNG reduced", true, 3, BMP_FILTER_RGB, 300, 150, 512, 256, 3},
      {"PNG reduced, RGBA", true, 3, BMP_FILTER_GREY, 300, 150, 512, 256, 4},
      {"BMP unreduced", false, 4, BMP_FILTER_RGB, 600, 300, 1024, 512, 3},
      {"BMP reduced, RGBA", false, 3, BMP_FILTER_MAGENTA, 300, 150, 512, 256, 4},
  };
  const test_image img = make_image(600, 300, 3, {10, 20, 30});
  put_png("clear/img.png", img);
  put_bmp("clear/pic.bmp", img);
  for (const clear_case& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(scratch_array, 0xAB, 1024 * 1024 * 4);  // what earlier loads left
    mnw.tex_res = c.tex_res;
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_KEEP, 300, c.filter, c.png ? "clear:img.png" : "clear:pic.bmp"), 1);
    ASSERT_EQ(ren.tex_dx_vis[300], c.vis_w);
    ASSERT_EQ(ren.tex_dy_vis[300], c.vis_h);
    ASSERT_EQ(ren.tex_dx_tot[300], c.tot_w);
    ASSERT_EQ(ren.tex_dy_tot[300], c.tot_h);
    int stale = 0, uncleared = 0;
    for (int y = 0; y < c.tot_h; ++y)
      for (int x = 0; x < c.tot_w; ++x) {
        const uint8_t* px = scratch_px(x, y, c.tot_w, c.bytes);
        const bool image = x < c.vis_w && y < c.vis_h;
        for (int k = 0; k < c.bytes; ++k) {
          stale += image && px[k] == 0xAB;
          uncleared += !image && px[k] != 0;
        }
      }
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(uncleared, 0);
  }
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(BitmapSizes, ReductionTakesTheNearestPixels)
{
  // Columns numbered by their red value; at half size column i shows column 2i.
  test_image img = make_image(8, 4, 3, {0});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) img.at(x, y)[0] = static_cast<uint8_t>(x * 10 + (3 - y));
  put_png("ramp.png", img);
  mnw.tex_res = 3;
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_KEEP, 300, BMP_FILTER_RGB, "ramp.png"), 1);
  ASSERT_EQ(ren.tex_dx_tot[300], 4);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scratch_px(i, j, 4, 3)[0], i * 20 + 2 * j) << i << "," << j;
}

TEST_F(BitmapSizes, TerrainTexturesMustBeAPowerOfTwoWide)
{
  mnw.tex_res = 4;
  for (const auto& [w, h] : {std::pair{512, 384}, std::pair{256, 512}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    put_png("terrain/bad.png", make_image(w, h, 3, {1, 2, 3}));
    alerts_.clear();
    EXPECT_THROW(OGL_texbmp(BMP_LOAD_KEEP, 10, BMP_FILTER_RGB, "terrain:bad.png"), XException);
    ASSERT_EQ(alerts_.alerts().size(), 1u);
    EXPECT_EQ(alerts_.alerts()[0].lines[0], "Wrong size terrain texture!");
    EXPECT_EQ(alerts_.alerts()[0].lines[2], bmp_path + "terrain:bad.png");
    EXPECT_EQ(alerts_.alerts()[0].type, 17);
  }
}

TEST_F(BitmapSizes, HardwareLimitHalvesTheScale)
{
  EXPECT_FLOAT_EQ(BMP_fit_scale(1.0f, 1024, 1024, 512), 0.5f);
  EXPECT_FLOAT_EQ(BMP_fit_scale(1.0f, 1024, 1024, 1024), 1.0f);
  EXPECT_FLOAT_EQ(BMP_fit_scale(1.0f / 32, 8, 8, 1024), 1.0f / 8);  // at least one pixel
  EXPECT_FLOAT_EQ(BMP_res_scale(468, BMP_LOAD_TEXTURE, 0), 1.0f);
  EXPECT_FLOAT_EQ(BMP_res_scale(300, BMP_LOAD_CANVAS, 0), 1.0f);  // only textures are reduced
  EXPECT_FLOAT_EQ(BMP_res_scale(300, BMP_LOAD_TEXTURE, 7), 1.0f);  // an unknown setting reduces nothing
}

TEST_F(BitmapSizes, SizesOutsideTheirRangeAreRefused)
{
  put_png("huge.png", make_image(1025, 4, 3, {0}));
  EXPECT_THROW(OGL_texbmp(BMP_LOAD_KEEP, 300, BMP_FILTER_RGB, "huge.png"), XException);
  EXPECT_EQ(alerts_.last_first_line(), "Trying to create a texture either less than 1 or greater than 1024!");
  EXPECT_THROW(OGL_texbmp(BMP_LOAD_KEEP, 9142, BMP_FILTER_RGB, "huge.png"), XException);
  EXPECT_EQ(alerts_.last_first_line(), "Trying to bind too low or high a texture index!");
  EXPECT_THROW(OGL_texbmp(-105, 300, BMP_FILTER_RGB, "huge.png"), XException);
  EXPECT_EQ(alerts_.last_first_line(), "Trying to creata an invalid texture type!");
}

// ---------------------------------------------------------------- instrument layers

class BitmapLayers : public BitmapTest {
protected:
  void place_instrument(int k, float size, float x, float y)
  {
    veh[0].ins_size[k] = size;
    veh[0].ins_x[k] = x;
    veh[0].ins_y[k] = y;
  }
  void clear_canvas() { std::memset(scratch_array, 0, 1024 * 1024 * 4); }
};

TEST_F(BitmapLayers, InstrumentLayerIsScaledAndPlacedAroundItsCentre)
{
  place_instrument(8, 0.5f, 100, 700);
  put_png("cockpit/gauge.png", make_image(128, 64, 4, {200, 100, 50, 255}));
  clear_canvas();
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_INSTRUMENT, 7950, BMP_FILTER_RGB, "cockpit:gauge.png"), 1);
  EXPECT_EQ(ren.tex_dx_vis[7950], 64);
  EXPECT_EQ(ren.tex_dy_vis[7950], 32);
  EXPECT_EQ(scratch_px(68, 684, 1024, 4)[0], 200);   // lower-left corner
  EXPECT_EQ(scratch_px(131, 715, 1024, 4)[3], 255);  // upper-right corner
  EXPECT_EQ(scratch_px(67, 684, 1024, 4)[3], 0);
  EXPECT_EQ(scratch_px(132, 684, 1024, 4)[3], 0);
  EXPECT_EQ(scratch_px(68, 716, 1024, 4)[3], 0);
  EXPECT_EQ(scratch_px(68, 683, 1024, 4)[3], 0);
}

TEST_F(BitmapLayers, LayersBlendByTheirAlphaAndAddTheirAlphas)
{
  place_instrument(0, 1.0f, 5, 5);
  clear_canvas();
  uint8_t* under = scratch_array + (5 * 1024 + 5) * 4;
  under[0] = 0, under[1] = 200, under[2] = 100, under[3] = 100;
  put_png("cockpit/glass.png", make_image(2, 2, 4, {255, 0, 0, 51}));  // 20 % red
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_INSTRUMENT, TEX_INS_FIRST, BMP_FILTER_RGB, "cockpit:glass.png"), 1);
  EXPECT_NEAR(under[0], 51, 1);
  EXPECT_NEAR(under[1], 160, 1);
  EXPECT_NEAR(under[2], 80, 1);
  EXPECT_EQ(under[3], 151);
}

// Layers reaching past the canvas are cut at its edges: nothing piles up on
// the edge column and nothing wraps onto the neighbouring row.
TEST_F(BitmapLayers, LayersPartlyOffTheCanvasAreClipped)
{
  test_image stripes = make_image(40, 4, 3, {0});
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 4; ++y) stripes.at(x, y)[0] = static_cast<uint8_t>(10 + x);
  test_image stripes_rgba = make_image(40, 4, 4, {0, 0, 0, 255});
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 4; ++y) stripes_rgba.at(x, y)[0] = static_cast<uint8_t>(10 + x);
  put_png("cockpit/left.png", stripes_rgba);
  put_bmp("cockpit/leftb.bmp", stripes);
  place_instrument(1, 1.0f, 10, 100);  // left edge at -10
  for (const bool png : {true, false}) {
    SCOPED_TRACE(png ? "PNG" : "BMP");
    const auto red = [png](int v) { return png ? v : win_gamma[v]; };
    clear_canvas();
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_INSTRUMENT, TEX_INS_FIRST + 1, BMP_FILTER_RGB,
                         png ? "cockpit:left.png" : "cockpit:leftb.bmp"),
              1);
    EXPECT_EQ(scratch_px(0, 98, 1024, 4)[0], red(20));  // column 0 shows source column 10
    EXPECT_EQ(scratch_px(29, 98, 1024, 4)[0], red(49));
    for (int y = 97; y <= 102; ++y) EXPECT_EQ(scratch_px(1023, y, 1024, 4)[3], 0) << y;
  }
  place_instrument(2, 1.0f, 1020, 1023);  // past the right and top edges
  clear_canvas();
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_INSTRUMENT, TEX_INS_FIRST + 2, BMP_FILTER_RGB, "cockpit:left.png"), 1);
  EXPECT_EQ(scratch_px(1023, 1021, 1024, 4)[0], 10 + 23);
  EXPECT_EQ(scratch_px(0, 1022, 1024, 4)[3], 0);  // the start of the next row stays clear
  EXPECT_EQ(scratch_px(1023, 1023, 1024, 4)[3], 255);
}

TEST_F(BitmapLayers, BmpLayersKeyOutMagentaAndDoNotBlend)
{
  test_image img = make_image(2, 1, 3, {255, 0, 255, 40, 50, 60});
  put_bmp("cockpit/key.bmp", img);
  place_instrument(3, 1.0f, 101, 200.5f);
  clear_canvas();
  uint8_t* left = scratch_array + (200 * 1024 + 100) * 4;
  left[0] = 7;
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_INSTRUMENT, TEX_INS_FIRST + 3, BMP_FILTER_RGB, "cockpit:key.bmp"), 1);
  EXPECT_EQ(left[0], 7);  // magenta left the canvas alone
  EXPECT_EQ(left[4], win_gamma[40]);
  EXPECT_EQ(left[7], 255);
}

TEST_F(BitmapLayers, OverlayLiesAtTheOriginUnscaled)
{
  clear_canvas();
  put_png("cockpit/over.png", make_image(3, 2, 4, {9, 8, 7, 255}));
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_OVERLAY, 7000, BMP_FILTER_RGB, "cockpit:over.png"), 1);
  EXPECT_EQ(scratch_px(0, 0, 1024, 4)[0], 9);
  EXPECT_EQ(scratch_px(2, 1, 1024, 4)[2], 7);
  EXPECT_EQ(scratch_px(3, 0, 1024, 4)[3], 0);
}

TEST_F(BitmapLayers, InstrumentLayerOutsideTheInstrumentSlotsIsRefused)
{
  put_png("cockpit/gauge.png", make_image(4, 4, 4, {1, 2, 3, 4}));
  EXPECT_THROW(OGL_texbmp(BMP_LOAD_INSTRUMENT, 7900, BMP_FILTER_RGB, "cockpit:gauge.png"), XException);
  ASSERT_FALSE(alerts_.alerts().empty());
  EXPECT_EQ(alerts_.alerts().back().lines[0], "Bad instrument index!");
  EXPECT_EQ(alerts_.alerts().back().lines[3], bmp_path + "cockpit:gauge.png");
}

}  // namespace
