// Object drawing on a real window under Mesa: a model seen from 50 m, its
// level of detail, lights by night and by day, the night texture of a lit
// building and the light sprite's cell of the sprite sheet.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "HL_GRAPH.h"
#include "SCN_OBJ.h"
#include "Hl_MNW.h"
#include "hl_gl.h"
#include "obj_window_fixture.h"
#include "plat_events.h"
#include "plat_window.h"

namespace {

constexpr int W = OBJ_WIN_W, H = OBJ_WIN_H;

class ObjDisplay : public ObjWindowTest {
protected:
  void SetUp() override
  {
    ObjWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
    ren.deg_per_mtr_x = ren.deg_per_mtr_z = 0.0f;
    ren.zoom_act = 1.0f;
    veh[0].cockpit_M = -1;
    clear();
  }
  void TearDown() override
  {
    for (int slot : made_) ren.tex_vram[slot] = 0;
    made_.clear();
    stg.drawtexlites = 0;
    ren.tex_lites = 0;
    ObjWindowTest::TearDown();
  }
  void clear()
  {
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The brightest red, green and blue in a small square at the screen centre.
  std::vector<int> centre()
  {
    glFinish();
    std::vector<uint8_t> rgb(6 * 6 * 3);
    OGL_read_rgb(W / 2 - 3, H / 2 - 3, 6, 6, rgb.data());
    std::vector<int> best(3, 0);
    for (size_t k = 0; k < rgb.size(); ++k) best[k % 3] = std::max<int>(best[k % 3], rgb[k]);
    return best;
  }
  int load(const std::string& rel, const std::vector<std::string>& lines)
  {
    return build_obs(0, 0, 0, 0, dir_.write(rel, crlf(lines)), 106, 13);
  }
  // An RGB image of w x h texels, rows bottom first, into texture slot
  // `slot`, sampled without filtering.
  static void put_image(int slot, int w, int h, const std::vector<uint8_t>& rgb)
  {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(slot));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    ren.tex_vram[slot] = w * h * 3;
    made_.push_back(slot);
    for (int& t : o_tex) t = -1;  // bound behind the cache's back
  }
  // The pixel at (x, y) of the window.
  std::vector<int> pixel(int x, int y)
  {
    glFinish();
    uint8_t rgb[3];
    OGL_read_rgb(x, y, 1, 1, rgb);
    return {rgb[0], rgb[1], rgb[2]};
  }
  static std::vector<int> made_;
};

std::vector<int> ObjDisplay::made_;

// A 10 m square facing the viewer, glowing red whatever the light.
const std::vector<std::string> red_quad = {
    "A", "700", "", "none", "ATTR_LOD 0 500", "ATTR_no_cull", "ATTR_ambient_rgb 0 0 0", "ATTR_difuse_rgb 0 0 0",
    "ATTR_emission_rgb 1 0 0", "quad", "-5 -5 0 0 0", "5 -5 0 1 0", "5 5 0 1 1", "-5 5 0 0 1", "end"};

TEST_F(ObjDisplay, RedQuadFromFiftyMetresAndBeyondItsRange)
{
  const int M = load("red.obj", red_quad);
  ASSERT_GE(M, 0);
  plot_build_obj(M, 0, 0, 0, -50, 0, 0, 0, 0, 1, 1);
  const std::vector<int> near = centre();
  EXPECT_GT(near[0], 200);
  EXPECT_LT(near[1], 30);
  EXPECT_LT(near[2], 30);
  clear();
  // At 600 m the level (0 to 500 m) no longer holds the distance.
  ren.view_xyz[2] = 550.0f;
  plot_build_obj(M, 0, 0, 0, -50, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(centre(), (std::vector<int>{0, 0, 0}));
}

// With the view cull on, a model leaves the same picture as drawn without it:
// in view, across a side of the view, off to one side or behind (none), and
// a model whose points lie far from its origin, the origin out of view and
// the points in it, turned either way.
TEST_F(ObjDisplay, ViewCullLeavesThePictureAsDrawn)
{
  const int M = load("red.obj", red_quad);
  std::vector<std::string> off = red_quad;  // the square 40 to 50 m along its own x
  off[10] = "40 -5 0 0 0", off[11] = "50 -5 0 1 0", off[12] = "50 5 0 1 1", off[13] = "40 5 0 0 1";
  const int F = load("off.obj", off);
  ASSERT_GE(M, 0);
  ASSERT_GE(F, 0);
  const auto shot = [](int model, float x, float y, float z, float psi, bool culled) {
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (culled) OBJ_view_cull_on();
    plot_build_obj(model, 0, x, y, z, psi, 0, 0, 0, 1, 1);
    OBJ_view_cull_off();
    glFinish();
    std::vector<uint8_t> rgb(W * H * 3);
    OGL_read_rgb(0, 0, W, H, rgb.data());
    return rgb;
  };
  // The view is 25 m either side and 18.75 m above and below the axis 50 m out.
  struct Case {
    const char* what;
    int model;
    float x, y, z, psi;
    bool shows;
  } cases[] = {
      {"ahead", M, 0, 0, -50, 0, true},
      {"across the left side", M, -28, 0, -50, 0, true},
      {"across the top", M, 0, 22, -50, 0, true},
      {"off to the left", M, -40, 0, -50, 0, false},
      {"behind", M, 0, 0, 50, 0, false},
      {"far from its origin", F, -60, 0, -50, 0, true},
      {"far from its origin, turned about", F, 60, 0, -50, 180, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> drawn = shot(c.model, c.x, c.y, c.z, c.psi, false);
    int red = 0;
    for (size_t k = 0; k < drawn.size(); k += 3) red += drawn[k] > 200;
    EXPECT_EQ(red > 0, c.shows);
    EXPECT_EQ(shot(c.model, c.x, c.y, c.z, c.psi, true), drawn);
  }
}

TEST_F(ObjDisplay, LightsShowOnlyAtNight)
{
  const int M = load("lit.obj", {"A", "700", "", "none", "light", "0 0 0 10 10 10", "end"});
  ASSERT_GE(M, 0);
  ren.lite_rat_on = 1.0f;
  stg.drawtexlites = 0;
  plot_build_obj(M, 0, 0, 0, -50, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(centre(), (std::vector<int>{0, 0, 0}));
  plot_build_obj(M, 0, 0, 0, -50, 0, 0, 0, 1, 1, 1);
  const std::vector<int> night = centre();
  EXPECT_GT(night[0], 50);
  EXPECT_EQ(night[0], night[1]);
}

TEST_F(ObjDisplay, StrobeFlashesOnlyInItsTenthOfASecond)
{
  const int M = load("strobe.obj", {"A", "700", "", "none", "light", "0 0 0 98 98 98", "end"});
  ASSERT_GE(M, 0);
  ren.lite_rat_on = 1.0f;
  stg.drawtexlites = 0;
  struct Case {
    float t;
    bool lit;
  } cases[] = {{0.0f, true}, {0.04f, true}, {0.5f, false}, {0.96f, true}, {1.2f, false}, {3.0f, true}};
  for (const Case& c : cases) {
    clear();
    mnw.totl_time = c.t;
    plot_build_obj(M, 0, 0, 0, -50, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(centre()[0] > 50, c.lit) << c.t;
  }
}

// A building by day and by night. Its day texture is green on the left
// half and black on the right; at night its lit texture is added on the
// second unit: red on the left, blue on the right. Each half of the wall
// shows its own colours only when the lists gave the texture coordinates to
// every unit in use, whatever number of units the driver offers.
TEST_F(ObjDisplay, LitBuildingShowsBothHalvesOfItsTexturesByDayAndNight)
{
  OBJ_set_image_loader([](int slot, int, const std::string& path) {
    if (path.size() > 7 && path.compare(path.size() - 7, 7, "LIT.bmp") == 0)
      put_image(slot, 2, 1, {255, 0, 0, 0, 0, 255});
    else
      put_image(slot, 2, 1, {0, 200, 0, 0, 0, 0});
    return 1;
  });
  ASSERT_EQ(add_env_avail, 1);
  ASSERT_GE(ren.num_tex_units, 2);
  // Lit white by its own glow, so the day texture shows as it is.
  const int M = load("lit/wall.obj", {"A", "700", "", "wall", "ATTR_LOD 0 500", "ATTR_no_cull", "ATTR_ambient_rgb 0 0 0",
                                      "ATTR_difuse_rgb 0 0 0", "ATTR_emission_rgb 1 1 1", "quad", "-5 -5 0 0 0",
                                      "5 -5 0 1 0", "5 5 0 1 1", "-5 5 0 0 1", "end"});
  ASSERT_GE(M, 0);
  ASSERT_GT(vec_mod[M].tex2, 0);
  // The wall spans 64 pixels about the centre: a quarter in from each side.
  plot_build_obj(M, 0, 0, 0, -50, 0, 0, 0, 0, 1, 1);
  std::vector<int> left = pixel(W / 2 - 16, H / 2), right = pixel(W / 2 + 16, H / 2);
  EXPECT_GT(left[1], 150);
  EXPECT_LT(left[0] + left[2], 40);
  EXPECT_LT(right[0] + right[1] + right[2], 40);
  // The callers add the night texture on unit 1.
  clear();
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  plot_build_obj(M, 0, 0, 0, -50, 0, 0, 0, 1, 1, 1);
  left = pixel(W / 2 - 16, H / 2), right = pixel(W / 2 + 16, H / 2);
  EXPECT_GT(left[0], 200);
  EXPECT_GT(left[1], 150);
  EXPECT_LT(left[2], 40);
  EXPECT_LT(right[0] + right[1], 40);
  EXPECT_GT(right[2], 200);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
}

// Drawn as a textured sprite, a white light samples only the light cell of
// the sprite sheet (s 0 to 0.25, t 0 to 0.5): the rest of the sheet here is
// red, and no red shows.
TEST_F(ObjDisplay, LightSpriteSamplesOnlyTheLightCell)
{
  std::vector<uint8_t> sheet;
  for (int t = 0; t < 2; ++t)
    for (int s = 0; s < 4; ++s) {
      const bool cell = s == 0 && t == 0;
      sheet.insert(sheet.end(), {255, static_cast<uint8_t>(cell ? 255 : 0), static_cast<uint8_t>(cell ? 255 : 0)});
    }
  put_image(225, 4, 2, sheet);
  const int M = load("sprite.obj", {"A", "700", "", "none", "light", "0 0 0 10 10 10", "end"});
  ASSERT_GE(M, 0);
  ren.lite_rat_on = 1.0f;
  ren.final_psi = ren.final_the = 0.0f;
  stg.drawtexlites = 1;
  ren.tex_lites = 1;  // as an earlier light group of the frame left it
  // 12 m from the viewer at zoom 0.5 the sprite is about 24 pixels across.
  ren.zoom_act = 0.5f;
  plot_build_obj(M, 0, 0, 0, -12, 0, 0, 0, 1, 1, 1);
  glFinish();
  std::vector<uint8_t> rgb(40 * 40 * 3);
  OGL_read_rgb(W / 2 - 20, H / 2 - 20, 40, 40, rgb.data());
  int lit = 0, red = 0;
  for (size_t k = 0; k < rgb.size(); k += 3) {
    lit += rgb[k] > 40;
    red += rgb[k] > rgb[k + 1] + 30;
  }
  EXPECT_GT(lit, 100);
  EXPECT_EQ(red, 0);
}

// Kept while batching and drawn together, plain models leave the picture
// their lists leave: places turned every way on a curved frame, by day and
// by night (the lit texture's coordinates on the second unit), with a model
// of its own materials between them, which its list draws at once.
TEST_F(ObjDisplay, BatchedPlainModelsLeaveThePictureTheirListsLeave)
{
  const int R = load("red.obj", red_quad);
  OBJ_set_image_loader([](int slot, int, const std::string& path) {
    if (path.size() > 7 && path.compare(path.size() - 7, 7, "LIT.bmp") == 0)
      put_image(slot, 2, 1, {255, 0, 0, 0, 0, 255});
    else
      put_image(slot, 2, 1, {0, 200, 0, 0, 0, 160});
    return 1;
  });
  ASSERT_GE(ren.num_tex_units, 2);
  // Three faces of a box, the back one bent (a strip of two quads), lit by
  // the scene's own light.
  const int P = load("lit/box.obj", {"A", "700", "", "box", "ATTR_LOD 0 500", "quad", "-3 -3 3 0 0", "3 -3 3 1 0",
                                     "3 3 3 1 1", "-3 3 3 0 1", "quad_hard", "3 -3 3 0 0", "3 -3 -3 1 0",
                                     "3 3 -3 1 1", "3 3 3 0 1", "quad_strip 6", "3 -3 -3 0 0", "3 3 -3 0 1",
                                     "0 -3 -4 0.5 0", "0 3 -4 0.5 1", "-3 -3 -3 1 0", "-3 3 -3 1 1", "end"});
  ASSERT_GE(P, 0);
  ASSERT_GE(R, 0);
  ren.deg_per_mtr_x = 0.004f;
  ren.deg_per_mtr_z = -0.006f;
  struct Place {
    float x, y, z, psi, the, phi;
  } places[] = {{-15, 6, -50, 30, 0, 0},      {0, 8, -60, -75, 10, 0},   {14, -5, -45, 200, 0, -20},
                {-12, -8, -55, 0, 25, 15},   {5, -10, -50, 160, 0, 0}};
  const auto shot = [&](int nite, bool batch, int* before) {
    clear();
    if (batch) OBJ_batch_on();
    for (const Place& p : places) plot_build_obj(P, 0, p.x, p.y, p.z, p.psi, p.the, p.phi, nite, 1, 1);
    plot_build_obj(R, 0, 22, 12, -50, 0, 0, 0, nite, 1, 1);
    glFinish();
    std::vector<uint8_t> rgb(W * H * 3);
    if (batch) {
      OGL_read_rgb(0, 0, W, H, rgb.data());
      *before = 0;
      for (size_t k = 0; k < rgb.size(); k += 3) *before += rgb[k + 1] > 40 || rgb[k + 2] > 40;
      OBJ_batch_draw();
      glFinish();
    }
    OGL_read_rgb(0, 0, W, H, rgb.data());
    return rgb;
  };
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  for (int nite = 0; nite <= 1; ++nite) {
    SCOPED_TRACE(nite ? "by night" : "by day");
    int kept = -1;
    const std::vector<uint8_t> lists = shot(nite, false, nullptr), batched = shot(nite, true, &kept);
    // Until the draw only the red square shows: the boxes were kept.
    EXPECT_EQ(kept, 0);
    int box = 0, red = 0, apart = 0;
    for (size_t k = 0; k < lists.size(); k += 3) {
      box += lists[k + 1] > 40 || lists[k + 2] > 40;
      red += lists[k] > 200 && lists[k + 1] < 30;
      for (size_t c = 0; c < 3; ++c) apart += std::abs(lists[k + c] - batched[k + c]) > 6;
    }
    EXPECT_GT(box, 400);
    EXPECT_GT(red, 100);
    // The points are moved here rather than by the matrix stack: the last
    // bits of a few edge pixels may differ.
    EXPECT_LE(apart, 20) << "of " << box << " box pixels";
  }
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
}

// Models of plain faces with lines between them (the navaid masts and
// aerials) are drawn together too, their lines after their faces: by day
// and by night the picture is the one their lists leave, lines and all.
TEST_F(ObjDisplay, BatchedModelsWithLinesLeaveThePictureTheirListsLeave)
{
  OBJ_set_image_loader([](int slot, int, const std::string& path) {
    if (path.size() > 7 && path.compare(path.size() - 7, 7, "LIT.bmp") == 0)
      put_image(slot, 2, 1, {255, 0, 0, 0, 0, 255});
    else
      put_image(slot, 2, 1, {0, 200, 0, 0, 0, 160});
    return 1;
  });
  ASSERT_GE(ren.num_tex_units, 2);
  // Two masts on one base: a face, a yellow mast, a hard roof, a white mast
  // leaning out, as the navaid models interleave them.
  const std::vector<std::string> masts = {
      "A", "700", "", "mast", "ATTR_LOD 0 500", "quad_strip 4", "-3 -1 2 0 0", "-3 1 2 0 1", "0 -1 3 0.5 0",
      "0 1 3 0.5 1", "line", "-2 1 2.5 10 10 0", "-2 9 2.5 10 10 0", "quad_hard", "0 1 3 0 0", "3 1 2 1 0",
      "3 1 -2 1 1", "0 1 -2 0 1", "line", "2 1 0 10 10 10", "4 10 0 10 10 10", "end"};
  std::vector<std::string> bare;
  for (size_t k = 0; k < masts.size(); ++k) {
    if (masts[k] == "line") {
      k += 2;
      continue;
    }
    bare.push_back(masts[k]);
  }
  const int M = load("lit/masts.obj", masts), B = load("lit/bare.obj", bare);
  ASSERT_GE(M, 0);
  ASSERT_GE(B, 0);
  ren.deg_per_mtr_x = 0.004f;
  ren.deg_per_mtr_z = -0.006f;
  struct Place {
    float x, y, z, psi, the, phi;
  } places[] = {{-10, -4, -40, 30, 0, 0}, {0, -6, -45, -75, 10, 0}, {10, -3, -35, 200, 0, -20}, {-4, 2, -50, 0, 25, 15}};
  int kept = -1;  // pixels drawn before the batches were
  const auto shot = [&](int model, int nite, bool batch) {
    clear();
    if (batch) OBJ_batch_on();
    for (const Place& p : places) plot_build_obj(model, 0, p.x, p.y, p.z, p.psi, p.the, p.phi, nite, 1, 1);
    std::vector<uint8_t> rgb(W * H * 3);
    if (batch) {
      glFinish();
      OGL_read_rgb(0, 0, W, H, rgb.data());
      kept = 0;
      for (uint8_t v : rgb) kept += v > 0;
      OBJ_batch_draw();
    }
    glFinish();
    OGL_read_rgb(0, 0, W, H, rgb.data());
    return rgb;
  };
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  for (int nite = 0; nite <= 1; ++nite) {
    SCOPED_TRACE(nite ? "by night" : "by day");
    const std::vector<uint8_t> lists = shot(M, nite, false), batched = shot(M, nite, true), faces = shot(B, nite, false);
    int drawn = 0, lines = 0, apart = 0;
    for (size_t k = 0; k < lists.size(); k += 3) {
      bool line = false, off = false;
      for (size_t c = 0; c < 3; ++c) {
        line = line || lists[k + c] != faces[k + c];
        off = off || std::abs(lists[k + c] - batched[k + c]) > 6;
      }
      drawn += lists[k] > 20 || lists[k + 1] > 20 || lists[k + 2] > 20;
      lines += line;
      apart += off;
    }
    EXPECT_EQ(kept, 0) << "the models were kept for the batch";
    EXPECT_GT(drawn, 300);
    // Four models of two masts some 9 m tall, 40 to 50 m off.
    EXPECT_GT(lines, 100) << "the masts show";
    EXPECT_LE(apart, 20) << "of " << drawn << " pixels drawn, " << lines << " of the masts";
  }
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
}

}  // namespace
