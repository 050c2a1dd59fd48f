// The state cache and colour helpers: texture binds recorded where they land,
// the repeatable random values, the multitexture entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_OBJ_handon.h"
#include "hl_gl.h"
#include "scene_fixture.h"

namespace {

TEST(OglState, SeededRandomValues)
{
  for (int i = 0; i < RANDRAT_DIM; ++i) randrat[i] = static_cast<float>(i) / RANDRAT_DIM;
  struct Case {
    float lo, hi;
    int seed;
    float want;
  } cases[] = {
      {10, 20, 7, 10 + 10 * 7.0f / RANDRAT_DIM},
      {10, 20, 10007, 10 + 10 * 7.0f / RANDRAT_DIM},  // the table repeats
      {10, 20, -3, 10 + 10 * 9997.0f / RANDRAT_DIM},   // a negative seed wraps into the table
      {10, 20, -10000, 10},
      {0, 1, INT_MIN, 6352.0f / RANDRAT_DIM},          // -2147483648 is 6352 past a whole number of tables
      {5, 5, 1234, 5},
  };
  for (const Case& c : cases) EXPECT_NEAR(flt_seedrand(c.lo, c.hi, c.seed), c.want, 1e-4f) << c.seed;
}

void* no_active_texture(const char* name)
{
  static int dummy;
  return std::strcmp(name, "glActiveTextureARB") == 0 ? nullptr : &dummy;
}

void* all_found(const char*)
{
  static int dummy;
  return &dummy;
}

TEST(OglState, MissingMultitextureEntryPointIsReported)
{
  TempDir dir;
  start_records_in(dir.folder());
  ren.num_tex_units = 4;
  AlertCapture alerts;
  EXPECT_EQ(OGL_fetch_multitexture(no_active_texture), 0);
  EXPECT_EQ(glActiveTextureARB, nullptr);
  EXPECT_EQ(glMultiTexCoord2fARB, nullptr);
  EXPECT_EQ(ren.num_tex_units, 1);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_NE(alerts.alerts()[0].lines[0].find("glActiveTextureARB"), std::string::npos);
  // With everything found nothing is said and the units stay.
  ren.num_tex_units = 4;
  alerts.clear();
  EXPECT_EQ(OGL_fetch_multitexture(all_found), 1);
  EXPECT_EQ(ren.num_tex_units, 4);
  EXPECT_TRUE(alerts.alerts().empty());
  glActiveTextureARB = nullptr;
  glMultiTexCoord2fARB = nullptr;
  glMultiTexCoord2fvARB = nullptr;
}

class OglStateDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    ASSERT_TRUE(scene_open_window(dir_, 640, 480));
  }
  void TearDown() override { scene_close_window(); }
  TempDir dir_;
};

TEST_F(OglStateDisplay, BindWithOneUnitIsRecordedOnUnitZero)
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  ASSERT_EQ(num_texes, 1);
  OGL_bind(40, 0);
  OGL_bind(41, 2);  // lands on unit 0, the only unit in use
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 41);
  EXPECT_EQ(o_tex[0], 41);
  EXPECT_EQ(o_tex[2], -1);
  // Unit 0's texture is bound again: the cache knows it is not there.
  OGL_bind(40, 0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 40);
}

TEST_F(OglStateDisplay, ColourUnderLightingAlphaAndNightVision)
{
  struct Case {
    float r, g, b, a;
    int is_light, night;
    float light, alpha;
    float want[4];
  } cases[] = {
      {1, 1, 1, 1, 0, 0, 0.5f, 0.8f, {0.5f, 0.5f, 0.5f, 0.8f}},
      {1, 1, 1, 1, 1, 0, 0.5f, 0.8f, {1, 1, 1, 0.8f}},
      {0.8f, 0.6f, 0.4f, 1, 1, 1, 0.5f, 1.0f, {0, 1, 0, 1}},
      {0.2f, 0.2f, 0.2f, 0.5f, 0, 1, 0.5f, 1.0f, {0, 0.3f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    r_manual_lighting = g_manual_lighting = b_manual_lighting = c.light;
    ren.current_alpha = c.alpha;
    ren.night_vision_on = c.night;
    OGL_setcolorRGBA(c.r, c.g, c.b, c.a, c.is_light);
    GLfloat got[4];
    glGetFloatv(GL_CURRENT_COLOR, got);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.want[k], 1e-5f) << c.r << " " << c.is_light << " " << k;
  }
  ren.night_vision_on = 0;
}

// Units given a texture coordinate through the multitexture entry point,
// when the test puts its own function there.
std::vector<unsigned> g_units;
void count_unit(unsigned unit, float, float) { g_units.push_back(unit - ZN_GL_TEXTURE0_ARB); }
void no_unit_change(unsigned) {}

// A driver without the multitexture entry points (the driver check then
// leaves them null and one unit): the rivers and roads are drawn with one
// unit and call none of them. With them, the river takes its bank on unit 1
// and the shadow on unit 2.
TEST_F(OglStateDisplay, RiversAndRoadsDrawWithOneUnitWhenMultitextureIsMissing)
{
  const int i = 10, j = 10;
  ren.i1_plot = ren.i2_plot = i;
  ren.j1_plot = ren.j2_plot = j;
  ter_inrange[i][j] = 1;
  auto piece = [](float z, float flag) {
    vec_lin_struct v{};
    const float d[12] = {0, 0, z, 10, 0, z, 0, 1, flag, 0, 1, 0};
    std::memcpy(v.data, d, sizeof d);
    return v;
  };
  buc[i][j].vec_river = {piece(0, 1), piece(50, -999.0f)};
  buc[i][j].vec_roads = {piece(0, 1), piece(50, 0)};
  stg.drawvectors = 1;
  stg.drawcars = 0;
  ren.shadow_final_tex = 423;

  struct Case {
    const char* what;
    bool entry_points;
    int units;
    bool bank;
  } cases[] = {{"no multitexture", false, 1, false}, {"four units", true, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    glMultiTexCoord2fARB = c.entry_points ? count_unit : nullptr;
    glActiveTextureARB = c.entry_points ? no_unit_change : nullptr;
    glMultiTexCoord2fvARB = nullptr;
    ren.num_tex_units = c.units;
    g_units.clear();
    plot_vectors1();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const auto on = [](unsigned u) { return std::count(g_units.begin(), g_units.end(), u); };
    EXPECT_EQ(on(1) > 0, c.bank);
    EXPECT_EQ(on(2) > 0, c.bank) << "the river's shadow";
    if (c.entry_points) {
      EXPECT_GT(on(0), 0);
    } else {
      EXPECT_TRUE(g_units.empty());
    }
  }
  glMultiTexCoord2fARB = nullptr;
  glActiveTextureARB = nullptr;
  buc[i][j].vec_river.clear();
  buc[i][j].vec_roads.clear();
  ter_inrange[i][j] = 0;
  ren.shadow_final_tex = 0;
}


// ---------------------------------------------------------------- texture sheets

// A picture whose every texel differs from its neighbours and from every
// other slot's, so a texel read from the wrong place shows.
std::vector<uint8_t> sheet_pattern(int slot, int w, int h)
{
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 37 + slot * 11);
      p[1] = static_cast<uint8_t>(y * 53 + slot * 29);
      p[2] = static_cast<uint8_t>(slot % 2 ? 255 - (x + y) * 9 : (x + y) * 9);
      p[3] = 255;
    }
  return px;
}

// Slot tex given a w x h texture, as the loader gives the panel's layers
// unless told otherwise.
void sheet_upload(int tex, int w, int h, GLenum format = GL_RGBA, GLint wrap = ZN_GL_CLAMP_TO_EDGE,
                  GLint min_filter = GL_LINEAR)
{
  const std::vector<uint8_t> px = sheet_pattern(tex, w, h);
  std::vector<uint8_t> rgb;
  for (size_t i = 0; i < px.size(); i += 4) rgb.insert(rgb.end(), {px[i], px[i + 1], px[i + 2]});
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const void* data = format == GL_RGB ? static_cast<const void*>(rgb.data())
                     : format == GL_ALPHA ? static_cast<const void*>(rgb.data())
                                          : static_cast<const void*>(px.data());
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, format, GL_UNSIGNED_BYTE, data);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  o_tex[0] = -1;
}

std::vector<uint8_t> sheet_pixels(const OGL_sheet_cell& c)
{
  std::vector<uint8_t> px(static_cast<size_t>(c.sheet_w) * c.sheet_h * 4);
  glBindTexture(GL_TEXTURE_2D, c.sheet);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  o_tex[0] = -1;
  return px;
}

class OglSheetDisplay : public OglStateDisplay {
protected:
  void TearDown() override
  {
    OGL_sheet_drop_all();
    OglStateDisplay::TearDown();
  }
};

// Every slot's texels stand in its cell, and the ring of texels around the
// cell repeats the cell's edge, corners included; cells that would overflow
// a sheet go on the next. Slots drawn with wrapping, mipmaps or one channel,
// or too large for a sheet, stay on their own textures.
TEST_F(OglSheetDisplay, SlotsLieInTheirOwnCellsRingedByTheirEdges)
{
  const struct {
    int tex, w, h;
  } fits[] = {{7942, 16, 8}, {7943, 32, 32}, {7944, 8, 32}, {8242, 4, 4}, {8243, 48, 16}, {8542, 2, 1}, {8842, 32, 8}};
  for (const auto& f : fits) sheet_upload(f.tex, f.w, f.h);
  sheet_upload(8843, 8, 8, GL_RGBA, GL_REPEAT);                 // wraps
  sheet_upload(8844, 8, 8, GL_RGBA, ZN_GL_CLAMP_TO_EDGE, GL_NEAREST);  // another filter
  sheet_upload(8845, 8, 8, GL_ALPHA);                           // one channel
  sheet_upload(8846, 64, 8);                                    // wider than a sheet with its gutter
  sheet_upload(8847, 8, 4, GL_RGB);                             // no alpha: taken as opaque
  const int slots[] = {7942, 7943, 7944, 8242, 8243, 8542, 8842, 8843, 8844, 8845, 8846, 8847};
  ASSERT_EQ(OGL_sheet_make(slots, 12, 64), 8);
  for (int tex : {8843, 8844, 8845, 8846}) EXPECT_FALSE(OGL_sheet_place(tex, nullptr)) << tex;

  constexpr int G = OGL_SHEET_GUTTER;
  std::vector<unsigned> sheets;
  std::vector<std::pair<unsigned, std::vector<int>>> used;  // texels claimed per sheet
  auto check = [&](int tex, int w, int h) {
    OGL_sheet_cell c{};
    ASSERT_TRUE(OGL_sheet_place(tex, &c)) << tex;
    ASSERT_EQ(c.w, w);
    ASSERT_EQ(c.h, h);
    ASSERT_LE(c.sheet_w, 64);
    ASSERT_LE(c.sheet_h, 64);
    ASSERT_GE(c.x, G);
    ASSERT_GE(c.y, G);
    ASSERT_LE(c.x + w + G, c.sheet_w);
    ASSERT_LE(c.y + h + G, c.sheet_h);
    if (std::find(sheets.begin(), sheets.end(), c.sheet) == sheets.end()) sheets.push_back(c.sheet);
    const std::vector<uint8_t> want = sheet_pattern(tex, w, h);
    const std::vector<uint8_t> got = sheet_pixels(c);
    auto it = std::find_if(used.begin(), used.end(), [&](const auto& u) { return u.first == c.sheet; });
    if (it == used.end()) {
      used.push_back({c.sheet, std::vector<int>(static_cast<size_t>(c.sheet_w) * c.sheet_h, 0)});
      it = used.end() - 1;
    }
    int wrong = 0;
    for (int y = -G; y < h + G; ++y)
      for (int x = -G; x < w + G; ++x) {
        const int sx = std::clamp(x, 0, w - 1), sy = std::clamp(y, 0, h - 1);
        const size_t at = static_cast<size_t>(c.y + y) * c.sheet_w + c.x + x;
        EXPECT_EQ(it->second[at]++, 0) << "cells overlap at " << tex;
        const uint8_t* g = &got[at * 4];
        const uint8_t* e = &want[(static_cast<size_t>(sy) * w + sx) * 4];
        if (!std::equal(g, g + 4, e)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "slot " << tex << " in cell at " << c.x << ", " << c.y;
  };
  for (const auto& f : fits) check(f.tex, f.w, f.h);
  check(8847, 8, 4);
  EXPECT_GE(sheets.size(), 2u);  // 64-texel sheets hold them only on two or more
}

// Draws from a sheet put on the screen what draws from the slots' own
// textures put there, at their edges too (filtered across them, a texel past
// the edge), with one bind for slots the own textures bind one by one; a slot
// uploaded again leaves its sheet and shows its new picture.
TEST_F(OglSheetDisplay, DrawsFromASheetShowWhatTheOwnTexturesShow)
{
  const struct {
    int tex, w, h;
  } fits[] = {{7950, 16, 8}, {7951, 8, 8}, {8250, 4, 16}, {8550, 2, 2}, {8850, 32, 4}};
  for (const auto& f : fits) sheet_upload(f.tex, f.w, f.h);
  auto draw = [&] {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const long b0 = OGL_binds_made;
    float x = 4.0f;
    for (const auto& f : fits) {
      OGL_bind(f.tex, 0);
      // Magnified nine times, a texel past each edge (the cell's gutter).
      const float ps = 1.0f / f.w, pt = 1.0f / f.h, X = x, Y = 4.0f, W = 9.0f * (f.w + 2), H = 9.0f * (f.h + 2);
      glBegin(GL_QUADS);
      OGL_texcoord(-ps, -pt), glVertex2f(X, Y);
      OGL_texcoord(-ps, 1 + pt), glVertex2f(X, Y + H);
      OGL_texcoord(1 + ps, 1 + pt), glVertex2f(X + W, Y + H);
      OGL_texcoord(1 + ps, -pt), glVertex2f(X + W, Y);
      glEnd();
      x += W + 3.0f;
    }
    std::vector<uint8_t> px(640 * 480 * 4);
    glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return std::pair{px, OGL_binds_made - b0};
  };
  const auto [own, own_binds] = draw();
  const int slots[] = {7950, 7951, 8250, 8550, 8850};
  ASSERT_EQ(OGL_sheet_make(slots, 5), 5);
  const auto [on_sheet, sheet_binds] = draw();
  EXPECT_EQ(own_binds, 5);
  EXPECT_EQ(sheet_binds, 1);
  int off = 0, lit = 0;
  for (size_t i = 0; i < own.size(); ++i) {
    if (std::abs(own[i] - on_sheet[i]) > 1) ++off;
    if (own[i] != 0) ++lit;
  }
  EXPECT_GT(lit, 10000);
  EXPECT_EQ(off, 0);

  // A new picture for one slot: off its sheet, drawn from its own texture.
  std::vector<uint8_t> white(4 * 4 * 4, 255);
  ren.tex_dx_tot[7951] = ren.tex_dy_tot[7951] = 4.0f;
  OGL_load_tex("new.png", 7951, 0, BMP_FILTER_GREY, BMP_GL_RGBA, white.data());
  EXPECT_FALSE(OGL_sheet_place(7951, nullptr));
  EXPECT_TRUE(OGL_sheet_place(7950, nullptr));
  const auto [after, after_binds] = draw();
  EXPECT_EQ(after_binds, 3);  // the sheet, the slot's own, the sheet again
  // Most of the slot's quad shows white where it showed its pattern.
  auto white_pixels = [](const std::vector<uint8_t>& px) {
    int n = 0;
    for (size_t i = 0; i < px.size(); i += 4) n += px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255;
    return n;
  };
  EXPECT_LT(white_pixels(own), 100);
  EXPECT_GT(white_pixels(after), 4000);
}

// The size of the texture named sheet, as the driver holds it.
std::pair<int, int> texture_size(unsigned name)
{
  glBindTexture(GL_TEXTURE_2D, name);
  GLint w = 0, h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  o_tex[0] = -1;
  return {w, h};
}

// A sheet is as large as its cells need, each side a power of two, in the
// shape of fewest texels and then the squarest; the driver holds it at that
// size, not at the largest side allowed.
TEST_F(OglSheetDisplay, EachSheetIsSizedToTheCellsItHolds)
{
  const struct {
    const char* what;
    int first, count, w, h, side, sheet_w, sheet_h;
  } cases[] = {
      {"three 16x8 in a row of 60x12", 7942, 3, 16, 8, 0, 64, 16},
      {"one 32x32, its cell 36x36", 7942, 1, 32, 32, 0, 64, 64},
      {"forty 32x32: five rows of 7 cells of 36 and one of 5", 7942, 40, 32, 32, 0, 256, 256},
      {"two 4x4 on a side of 16", 7942, 2, 4, 4, 16, 16, 8},
  };
  for (const auto& c : cases) {
    std::vector<int> slots;
    for (int k = 0; k < c.count; ++k) {
      sheet_upload(c.first + k, c.w, c.h);
      slots.push_back(c.first + k);
    }
    ASSERT_EQ(OGL_sheet_make(slots.data(), c.count, c.side), c.count) << c.what;
    OGL_sheet_cell cell{};
    ASSERT_TRUE(OGL_sheet_place(c.first, &cell)) << c.what;
    EXPECT_EQ(cell.sheet_w, c.sheet_w) << c.what;
    EXPECT_EQ(cell.sheet_h, c.sheet_h) << c.what;
    EXPECT_EQ(texture_size(cell.sheet), std::make_pair(c.sheet_w, c.sheet_h)) << c.what;
    for (int tex : slots) {
      OGL_sheet_cell other{};
      ASSERT_TRUE(OGL_sheet_place(tex, &other)) << c.what;
      EXPECT_EQ(other.sheet, cell.sheet) << c.what << ": one sheet holds them all";
    }
    for (int tex : slots) {
      const GLuint name = static_cast<GLuint>(tex);
      glDeleteTextures(1, &name);
    }
    OGL_sheet_drop_all();
  }
  // Over several sheets each is sized alone: on 64-texel sheets 27 cells of
  // 12 fill one sheet with 25 and leave two for a 32 x 16 one.
  std::vector<int> many;
  for (int k = 0; k < 27; ++k) {
    sheet_upload(7942 + k, 8, 8);
    many.push_back(7942 + k);
  }
  ASSERT_EQ(OGL_sheet_make(many.data(), 27, 64), 27);
  OGL_sheet_cell first{}, last{};
  ASSERT_TRUE(OGL_sheet_place(7942, &first));
  ASSERT_TRUE(OGL_sheet_place(7942 + 26, &last));
  EXPECT_NE(first.sheet, last.sheet);
  EXPECT_EQ(texture_size(first.sheet), std::make_pair(64, 64));
  EXPECT_EQ(texture_size(last.sheet), std::make_pair(32, 16));
}

// Layers uploaded through the loader while the sheets are gathered fill
// their cells with what their own textures hold (RGB read as opaque), as
// the texels read back from the driver did; a slot given another picture
// behind the loader's back after that is read back, never taken stale.
TEST_F(OglSheetDisplay, PicturesKeptAtUploadFillTheCellsAsTheTexturesHold)
{
  tex_clamp_avail = 1;
  OGL_sheet_gather();
  const struct {
    int tex, w, h, type;
  } loads[] = {{7960, 16, 8, BMP_GL_RGBA}, {7961, 8, 8, BMP_GL_RGB}, {8260, 4, 16, BMP_GL_RGBA}, {8560, 32, 4, BMP_GL_RGB}};
  for (const auto& l : loads) {
    std::vector<uint8_t> px = sheet_pattern(l.tex, l.w, l.h);
    if (l.type == BMP_GL_RGB) {
      std::vector<uint8_t> rgb;
      for (size_t i = 0; i < px.size(); i += 4) rgb.insert(rgb.end(), {px[i], px[i + 1], px[i + 2]});
      px = rgb;
    } else {
      for (size_t i = 3; i < px.size(); i += 8) px[i] = 0;  // every other texel clear
    }
    ren.tex_dx_tot[l.tex] = static_cast<float>(l.w);
    ren.tex_dy_tot[l.tex] = static_cast<float>(l.h);
    OGL_load_tex("layer.png", l.tex, 0, BMP_FILTER_GREY, l.type, px.data());
  }
  // Replaced after its upload, at another size, without the loader.
  sheet_upload(8260, 8, 4);
  const int slots[] = {7960, 7961, 8260, 8560};
  ASSERT_EQ(OGL_sheet_make(slots, 4), 4);
  for (int tex : slots) {
    OGL_sheet_cell c{};
    ASSERT_TRUE(OGL_sheet_place(tex, &c)) << tex;
    std::vector<uint8_t> own(static_cast<size_t>(c.w) * c.h * 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, own.data());
    const std::vector<uint8_t> got = sheet_pixels(c);
    int wrong = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const uint8_t* g = &got[(static_cast<size_t>(c.y + y) * c.sheet_w + c.x + x) * 4];
        if (!std::equal(g, g + 4, &own[(static_cast<size_t>(y) * c.w + x) * 4])) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "slot " << tex;
  }
  OGL_sheet_cell replaced{};
  ASSERT_TRUE(OGL_sheet_place(8260, &replaced));
  EXPECT_EQ(replaced.w, 8);
  EXPECT_EQ(replaced.h, 4);
}

// A slot whose texture is deleted leaves its sheet: bound, it names its own
// (now empty) texture rather than the sheet, and a picture it is given later
// behind the loader's back is the one drawn, not its old cell. The others
// stay on the sheet, and the slot counts no texture memory.
TEST_F(OglSheetDisplay, ADeletedSlotLeavesItsSheet)
{
  for (int tex : {7970, 7971, 7972}) sheet_upload(tex, 8, 8);
  const int slots[] = {7970, 7971, 7972};
  ASSERT_EQ(OGL_sheet_make(slots, 3), 3);
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(7971, 0);
  OGL_sheet_cell c{};
  ASSERT_TRUE(OGL_sheet_place(7971, &c));
  EXPECT_EQ(o_tex[0], static_cast<int>(c.sheet));
  ren.tex_vram[7971] = 256;

  OGL_tex_delete(7971);
  EXPECT_FALSE(OGL_sheet_place(7971, nullptr));
  EXPECT_FALSE(glIsTexture(7971));
  EXPECT_EQ(ren.tex_vram[7971], 0);
  EXPECT_TRUE(OGL_sheet_place(7970, nullptr));
  EXPECT_TRUE(OGL_sheet_place(7972, nullptr));
  OGL_bind(7971, 0);
  EXPECT_EQ(o_tex[0], 7971);

  // A white picture given straight to the slot shows white.
  std::vector<uint8_t> white(8 * 8 * 4, 255);
  glBindTexture(GL_TEXTURE_2D, 7971);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  o_tex[0] = -1;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  OGL_bind(7971, 0);
  glBegin(GL_QUADS);
  OGL_texcoord(0, 0), glVertex2f(300, 100);  // the panel's space: x 192..832 on screen
  OGL_texcoord(0, 1), glVertex2f(300, 164);
  OGL_texcoord(1, 1), glVertex2f(364, 164);
  OGL_texcoord(1, 0), glVertex2f(364, 100);
  glEnd();
  std::vector<uint8_t> px(640 * 480 * 4);
  glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  int white_px = 0;
  for (size_t i = 0; i < px.size(); i += 4) white_px += px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255;
  EXPECT_GE(white_px, 62 * 62);  // the whole quad: none of the slot's old pattern
  EXPECT_LE(white_px, 66 * 66);
}

}  // namespace
