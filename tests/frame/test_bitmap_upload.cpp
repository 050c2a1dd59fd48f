// Texture upload: the edge-colour fill, the mipmap chain, the wrap and filter
// rules by slot, and, on a real context, what OpenGL ends up holding; the
// widget atlas and the panel background texture.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_UTILS.h"
#include "OGL_STATE.h"
#include "frame_fixture.h"
#include "hl_gl.h"
#include "test_bitmap_images.h"

namespace {

// ---------------------------------------------------------------- without a display

// The fill as written: for each transparent pixel, the visible pixels of the
// 5 x 5 block around it.
void reference_fill(std::vector<uint8_t>& img, int w, int h)
{
  const std::vector<uint8_t> src = img;
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      uint8_t* px = &img[(j * w + i) * 4];
      if (px[3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int y = std::max(0, j - 2); y <= std::min(h - 1, j + 2); ++y)
        for (int x = std::max(0, i - 2); x <= std::min(w - 1, i + 2); ++x) {
          const uint8_t* q = &src[(y * w + x) * 4];
          if (q[3] == 0) continue;
          for (int k = 0; k < 3; ++k) sum[k] += q[k];
          ++n;
        }
      if (n > 0)
        for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>(sum[k] / n);
    }
  }
}

TEST(BitmapFill, TransparentPixelsTakeTheMeanOfTheirVisibleNeighbours)
{
  std::vector<uint8_t> img(8 * 8 * 4, 0);
  auto px = [&](int x, int y) { return &img[(y * 8 + x) * 4]; };
  px(2, 2)[0] = 255, px(2, 2)[3] = 255;  // opaque red
  px(4, 2)[2] = 255, px(4, 2)[3] = 255;  // opaque blue
  px(3, 2)[1] = 99;                       // transparent, between them
  BMP_edge_fill(img.data(), 8, 8);
  EXPECT_EQ(px(3, 2)[0], 127);
  EXPECT_EQ(px(3, 2)[1], 0);
  EXPECT_EQ(px(3, 2)[2], 127);
  EXPECT_EQ(px(3, 2)[3], 0);
  EXPECT_EQ(px(0, 2)[0], 255);  // only red within reach
  EXPECT_EQ(px(0, 2)[2], 0);
  EXPECT_EQ(px(7, 7)[0], 0);    // nothing visible within reach: unchanged
  EXPECT_EQ(px(2, 2)[0], 255);  // visible pixels keep their colour
}

TEST(BitmapFill, AgreesWithTheBlockMeanEverywhere)
{
  std::mt19937 rng(7);
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 7}, std::pair{64, 32}, std::pair{128, 128}}) {
    std::vector<uint8_t> img(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint8_t>(rng());
    for (size_t i = 3; i < img.size(); i += 4)
      if (rng() % 2) img[i] = 0;
    std::vector<uint8_t> want = img;
    reference_fill(want, w, h);
    BMP_edge_fill(img.data(), w, h);
    ASSERT_EQ(img, want) << w << "x" << h;
  }
}

TEST(BitmapMipmaps, EachLevelIsTheMeanOfFourAndNarrowSidesRepeat)
{
  // 8 x 2 RGB: levels 4 x 1, 2 x 1, 1 x 1.
  std::vector<uint8_t> a(8 * 2 * 3);
  for (int i = 0; i < 16; ++i) a[i * 3] = static_cast<uint8_t>(i * 10);
  BMP_halve(a.data(), 8, 2, 3);
  const int level1[4] = {(0 + 10 + 80 + 90) / 4, (20 + 30 + 100 + 110) / 4, (40 + 50 + 120 + 130) / 4,
                         (60 + 70 + 140 + 150) / 4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i * 3], level1[i]);
  BMP_halve(a.data(), 4, 1, 3);
  EXPECT_EQ(a[0], (level1[0] + level1[1]) / 2);  // the one row taken twice
  EXPECT_EQ(a[3], (level1[2] + level1[3]) / 2);
  const int l2[2] = {a[0], a[3]};
  BMP_halve(a.data(), 2, 1, 3);
  EXPECT_EQ(a[0], (l2[0] + l2[1]) / 2);
}

TEST(BitmapRules, WrapByTextureSlot)
{
  const int clamp = ZN_GL_CLAMP_TO_EDGE;
  const std::pair<int, int> cases[] = {
      {0, GL_REPEAT},   {48, GL_REPEAT},  {49, clamp},      {50, GL_REPEAT},  {175, GL_REPEAT}, {176, clamp},
      {195, clamp},     {196, GL_REPEAT}, {207, clamp},     {216, GL_REPEAT}, {218, clamp},     {223, GL_REPEAT},
      {250, clamp},     {251, GL_REPEAT}, {376, GL_REPEAT}, {377, clamp},     {379, clamp},     {380, GL_REPEAT},
      {468, clamp},     {477, GL_REPEAT}, {480, clamp},     {500, GL_REPEAT}, {999, GL_REPEAT}, {1000, clamp},
      {7942, clamp},
  };
  for (const auto& [slot, wrap] : cases) EXPECT_EQ(BMP_wrap_mode(slot, 1), wrap) << slot;
  EXPECT_EQ(BMP_wrap_mode(49, 0), GL_CLAMP);
}

TEST(BitmapRules, FiltersBySlotThenFilterType)
{
  struct filter_case {
    int slot, filter;
    float scale;
    int min, mag;
  };
  const filter_case cases[] = {
      {468, BMP_FILTER_MAGENTA_MIP, 1.0f, GL_NEAREST, GL_NEAREST},
      {470, BMP_FILTER_RGB, 1.0f, GL_NEAREST, GL_NEAREST},
      {480, BMP_FILTER_RGB_MIP, 1.0f, GL_NEAREST, GL_NEAREST},
      {480, BMP_FILTER_RGB, 1.5f, GL_LINEAR, GL_LINEAR},
      {300, BMP_FILTER_MAGENTA_MIP, 1.0f, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
      {300, BMP_FILTER_ALPHA_MIP, 1.0f, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
      {7942, BMP_FILTER_GREY, 1.0f, GL_LINEAR, GL_LINEAR},
  };
  for (const filter_case& c : cases) {
    int min = 0, mag = 0;
    BMP_filters(c.slot, c.filter, c.scale, &min, &mag);
    EXPECT_EQ(min, c.min) << c.slot;
    EXPECT_EQ(mag, c.mag) << c.slot;
  }
  // Only the roads are filtered anisotropically; the runway pavement, which
  // can fill the screen, is not.
  const struct {
    int slot;
    float max_iso, want;
  } iso[] = {
      {364, 8.0f, 8.0f}, {370, 8.0f, 8.0f}, {376, 16.0f, 16.0f}, {363, 8.0f, 1.0f}, {377, 8.0f, 1.0f},
      {50, 16.0f, 1.0f}, {100, 8.0f, 1.0f},  {176, 16.0f, 1.0f},  {300, 8.0f, 1.0f},
      {370, 0.0f, 1.0f},  // no anisotropic filtering offered
  };
  for (const auto& c : iso) EXPECT_FLOAT_EQ(BMP_anisotropy(c.slot, c.max_iso), c.want) << c.slot;
}

TEST(BitmapRules, PixelFormatByLoadAndFilterType)
{
  EXPECT_EQ(BMP_pixel_format(BMP_LOAD_TEXTURE, BMP_FILTER_RGB).bytes, 3);
  EXPECT_EQ(BMP_pixel_format(BMP_LOAD_TEXTURE, BMP_FILTER_RGB_MIP).rgb_type, BMP_GL_RGB);
  EXPECT_EQ(BMP_pixel_format(BMP_LOAD_TEXTURE, BMP_FILTER_GREY_MIP).bytes, 4);
  EXPECT_EQ(BMP_pixel_format(BMP_LOAD_CANVAS, BMP_FILTER_RGB).bytes, 4);
  EXPECT_EQ(BMP_pixel_format(BMP_LOAD_INSTRUMENT, BMP_FILTER_ALPHA_MIP).rgb_type, BMP_GL_ALPHA);
}

// ---------------------------------------------------------------- on a context

class BitmapDisplay : public BitmapTest {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(open_test_window(dir_, 1024, 768));
    mnw.tex_res = 4;
  }
  void TearDown() override { close_test_window(); }

  int level_width(int slot, int level)
  {
    OGL_bind(slot, 0);
    GLint w = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    return w;
  }
  int param(int slot, GLenum name)
  {
    OGL_bind(slot, 0);
    GLint v = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &v);
    return v;
  }
  std::vector<uint8_t> texels(int slot, int level, int w, int h)
  {
    OGL_bind(slot, 0);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
  }
};

TEST_F(BitmapDisplay, MipmappedRgbaTextureCountsEveryLevel)
{
  put_png("big.png", make_image(256, 256, 4, {10, 200, 30, 255}));
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, 300, BMP_FILTER_MAGENTA_MIP, "big.png"), 1);
  EXPECT_EQ(ren.tex_vram[300], 349524);
  EXPECT_EQ(ren.tex_dx_tot[300], 256);
  EXPECT_EQ(ren.tex_dy_tot[300], 256);
  for (int level = 0; level <= 8; ++level) EXPECT_EQ(level_width(300, level), 256 >> level) << level;
  EXPECT_EQ(level_width(300, 9), 0);
  const std::vector<uint8_t> top = texels(300, 8, 1, 1);
  EXPECT_EQ(top[1], 200);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(BitmapDisplay, NarrowImageMipsDownItsLongSide)
{
  std::vector<uint8_t> a(8 * 2 * 3);
  for (int i = 0; i < 16; ++i) a[i * 3] = static_cast<uint8_t>(i * 10);
  ren.tex_dx_tot[60] = 8;
  ren.tex_dy_tot[60] = 2;
  OGL_load_tex("narrow", 60, 0, BMP_FILTER_RGB_MIP, BMP_GL_RGB, a.data());
  OGL_mini_me("narrow", 60, BMP_FILTER_RGB_MIP, BMP_GL_RGB, a.data());
  EXPECT_EQ(level_width(60, 1), 4);
  EXPECT_EQ(level_width(60, 2), 2);
  EXPECT_EQ(level_width(60, 3), 1);
  const std::vector<uint8_t> l1 = texels(60, 1, 4, 1), l2 = texels(60, 2, 2, 1);
  EXPECT_EQ(l2[0], (l1[0] + l1[4]) / 2);
  EXPECT_EQ(l2[4], (l1[8] + l1[12]) / 2);
  EXPECT_EQ(ren.tex_vram[60], (16 + 4 + 2 + 1) * 3);
}

TEST_F(BitmapDisplay, EdgeColourFillExceptOnThePanelBackground)
{
  test_image img = make_image(8, 8, 4, {0, 0, 0, 0});
  img.at(2, 5)[0] = 255, img.at(2, 5)[3] = 255;
  img.at(4, 5)[2] = 255, img.at(4, 5)[3] = 255;
  put_png("fill.png", img);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, 300, BMP_FILTER_GREY, "fill.png"), 1);
  std::vector<uint8_t> t = texels(300, 0, 8, 8);
  const uint8_t* between = &t[(2 * 8 + 3) * 4];  // row 2 from the bottom
  EXPECT_EQ(between[0], 127);
  EXPECT_EQ(between[2], 127);
  EXPECT_EQ(between[3], 0);

  ASSERT_EQ(OGL_texbmp(BMP_LOAD_KEEP, TEX_PANEL, BMP_FILTER_GREY, "fill.png"), 1);
  ren.tex_dx_tot[TEX_PANEL] = ren.tex_dy_tot[TEX_PANEL] = 8;
  OGL_load_tex("background texture", TEX_PANEL, 0, BMP_FILTER_RGB, BMP_GL_RGBA, scratch_array);
  t = texels(TEX_PANEL, 0, 8, 8);
  EXPECT_EQ(t[(2 * 8 + 3) * 4 + 0], 0);
}

TEST_F(BitmapDisplay, WrapAndFiltersAsSetOnTheTexture)
{
  put_png("tile.png", make_image(16, 16, 3, {1, 2, 3}));
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, 10, BMP_FILTER_RGB_MIP, "tile.png"), 1);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, 49, BMP_FILTER_RGB, "tile.png"), 1);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, 7942, BMP_FILTER_GREY, "tile.png"), 1);
  EXPECT_EQ(param(10, GL_TEXTURE_WRAP_S), GL_REPEAT);
  EXPECT_EQ(param(10, GL_TEXTURE_WRAP_T), GL_REPEAT);
  EXPECT_EQ(param(10, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
  ASSERT_EQ(tex_clamp_avail, 1);
  EXPECT_EQ(param(49, GL_TEXTURE_WRAP_S), static_cast<int>(ZN_GL_CLAMP_TO_EDGE));
  EXPECT_EQ(param(7942, GL_TEXTURE_WRAP_T), static_cast<int>(ZN_GL_CLAMP_TO_EDGE));
  EXPECT_EQ(param(7942, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
  EXPECT_EQ(param(7942, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
  EXPECT_EQ(level_width(7942, 1), 0);  // no mipmaps

  for (const auto& [scale, filter] : {std::pair{1.0f, GL_NEAREST}, std::pair{1.5f, GL_LINEAR}}) {
    mnw.xy_scale = scale;
    ren.tex_dx_tot[TEX_PANEL] = ren.tex_dy_tot[TEX_PANEL] = 16;
    OGL_load_tex("background texture", TEX_PANEL, 0, BMP_FILTER_RGB, BMP_GL_RGBA, scratch_array);
    EXPECT_EQ(param(TEX_PANEL, GL_TEXTURE_MAG_FILTER), filter) << scale;
  }
}

TEST_F(BitmapDisplay, UploadRefusesSizesThatAreNoPowerOfTwo)
{
  ren.tex_dx_tot[300] = 300;
  ren.tex_dy_tot[300] = 256;
  EXPECT_THROW(OGL_load_tex("odd", 300, 0, BMP_FILTER_RGB, BMP_GL_RGB, scratch_array), XException);
  ASSERT_EQ(alerts_.alerts().size(), 1u);
  EXPECT_EQ(alerts_.alerts()[0].lines[0], "OGL_load_tex: Trying to read a texture that is not a power of 2!");
  EXPECT_EQ(alerts_.alerts()[0].lines[1], "odd");
  EXPECT_THROW(OGL_load_tex("odd", 9142, 0, BMP_FILTER_RGB, BMP_GL_RGB, scratch_array), XException);
  EXPECT_EQ(alerts_.last_first_line(), "Trying to bind too low or high a texture index!");
  ren.tex_dx_tot[300] = 256;
  EXPECT_THROW(OGL_load_tex("odd", 300, 0, BMP_FILTER_RGB, 0x1909, scratch_array), XException);
  EXPECT_EQ(alerts_.last_first_line(), "Trying to bind an invalid RGB type!");
}

TEST_F(BitmapDisplay, AtlasLoadsAtFullSizeAndGivesThePaletteItsColours)
{
  std::filesystem::create_directories(dir_.path() / "Resources/bitmaps");
  std::filesystem::copy_file(std::filesystem::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                             dir_.path() / "Resources/bitmaps/interface.png");
  for (int res = 0; res <= 4; ++res) {
    mnw.tex_res = res;
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    EXPECT_EQ(ren.tex_dx_tot[TEX_ATLAS], 512) << res;
  }
  MACIBM_palette_from_atlas(scratch_array);
  EXPECT_NEAR(col_rgb[37][0], 214 / 255.0f, 1e-6);
  EXPECT_NEAR(col_rgb[37][2], 230 / 255.0f, 1e-6);
  EXPECT_EQ(param(TEX_ATLAS, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
  EXPECT_EQ(param(TEX_ATLAS, GL_TEXTURE_WRAP_T), static_cast<int>(ZN_GL_CLAMP_TO_EDGE));
}

TEST_F(BitmapDisplay, OrdinaryTexturesAnnounceEveryEighthSlot)
{
  static std::vector<std::string> shown;
  shown.clear();
  bmp_progress_hook = [](const std::string& line) { shown.push_back(line); };
  put_png("world/lites/landing_light.png", make_image(4, 4, 3, {1}));
  OGL_texbmp(BMP_LOAD_TEXTURE, 224, BMP_FILTER_RGB, "world:lites:landing_light.bmp");
  OGL_texbmp(BMP_LOAD_TEXTURE, 225, BMP_FILTER_RGB, "world:lites:landing_light.bmp");
  bmp_progress_hook = nullptr;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Loading bitmap world:lites:landing_light.bmp.");
}

// ---------------------------------------------------------------- the panel background

TEST_F(BitmapDisplay, PanelBackgroundShowsTheViewsImageOrTheWindowBackground)
{
  auto paint = [](uint8_t* img, uint8_t r) {
    for (int i = 0; i < 1024 * 1024; ++i) img[i * 4] = r, img[i * 4 + 3] = 255;
  };
  paint(cockpit_array[0], 10);
  paint(cockpit_array[2], 20);
  paint(cockpit_array[8], 80);
  paint(scratch_array, 99);
  for (int i = 0; i < 9; ++i) mnw.look_up_CTR[i] = 100.0f + i;
  struct view_case {
    int view, lite, lit_image, top_win;
    int red;
    float look_up;
  };
  const view_case cases[] = {
      {1500, 1, 0, 0, 10, 100}, // lighting on but no lit picture
      {1500, 1, 1, 0, 80, 108}, {1520, 1, 1, 0, 80, 108}, {1508, 0, 0, 0, 20, 102},
      {1508, 0, 0, 5, 99, 102},  // a window open: its background, the view's offset
  };
  for (const view_case& c : cases) {
    SCOPED_TRACE(c.view);
    ren.view_type_act = c.view;
    ren.cockpit_lite_on = c.lite;
    ren.view_bmp_avail[8] = c.lit_image;
    mnw.top_win = c.top_win;
    mnw.look_up_mode = 0;
    MACIBM_update_back_texes();
    EXPECT_EQ(ren.tex_dx_tot[TEX_PANEL], 1024);
    EXPECT_EQ(texels(TEX_PANEL, 0, 1024, 1024)[0], c.red);
    EXPECT_EQ(mnw.look_up_mode, 1);
    EXPECT_FLOAT_EQ(mnw.look_up, c.look_up);
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- screenshots

TEST(BitmapScreenshotDisplay, WindowNarrowerThanTheDesignScreenIsTakenWhole)
{
  TempDir dir;
  AlertCapture alerts;
  ASSERT_TRUE(open_test_window(dir, 800, 600));
  app_path = dir.folder();
  int box[4];
  OGL_screenshot_box(box);
  EXPECT_EQ(box[0], 0);
  EXPECT_EQ(box[2], 800);
  EXPECT_EQ(box[3], 600);

  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  OGL_screenshot();
  close_test_window();
  int found = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    if (e.path().filename().string().rfind("screenshot_", 0) != 0) continue;
    ++found;
    EXPECT_EQ(std::filesystem::file_size(e.path()), 54u + 800 * 600 * 3);
    const std::string bmp = dir.read(e.path().filename().string());
    // Every pixel is the window's own: blue, in B, G, R order.
    for (size_t i = 54; i < bmp.size(); i += 3) ASSERT_EQ(static_cast<uint8_t>(bmp[i]), 255) << i;
  }
  EXPECT_EQ(found, 1);

  mnw.x_res_now = 1280;
  mnw.y_res_now = 1024;
  OGL_screenshot_box(box);
  EXPECT_EQ(box[0], 128);  // a wider window gives its centre
  EXPECT_EQ(box[2], 1024);
}

}  // namespace
