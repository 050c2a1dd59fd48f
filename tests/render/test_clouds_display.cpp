// Clouds on a real window under Mesa: the cloud-shadow picture (drawn off
// screen, so a small window makes no difference), puffs overhead in the
// view, and the default start under broken cumulus in the morning and
// under an overcast with rain in the afternoon, kept as golden images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "2_plot_frame.h"
#include "3_init.h"
#include "4_clouds.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_LANDUSE.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_region.h"
#include "hl_gl.h"
#include "plat_rand.h"
#include "scene_fixture.h"
#include "screen_shots.h"

namespace {

namespace fs = std::filesystem;

// A soft white disc, opaque in the middle, as the puff picture.
void upload_soft_puff()
{
  std::vector<unsigned char> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
      const float a = std::fmax(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
      unsigned char* p = &px[(y * 64 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<unsigned char>(std::fmin(255.0f, a * 400.0f));
    }
  glBindTexture(GL_TEXTURE_2D, TEX_CLD_PUFF);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  for (int& t : o_tex) t = -1;  // the state cache's binds are stale now
}

std::vector<unsigned char> texture_rgb(int slot)
{
  std::vector<unsigned char> px(512 * 512 * 3);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(slot));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  for (int& t : o_tex) t = -1;
  return px;
}

class CloudsDisplay : public ::testing::Test {
protected:
  void SetUp() override { scene_records(dir_); }
  void TearDown() override
  {
    CLOUD_forget();
    INIT_forget_loads();  // the next test's records start at another texture resolution
    g_OGL_inited = 0;
    scene_close_window();
  }
  bool open(int w, int h)
  {
    if (!scene_open_window(dir_, w, h)) return false;
    g_OGL_inited = 1;  // as the program's start-up leaves it
    mnw.x_res_now = w;
    mnw.y_res_now = h;
    CLOUD_forget();
    for (int c = 0; c < 3; ++c) col_rgb[43][c] = 1.0f, col_rgb[66][c] = 0.0f, col_rgb[15][c] = 0.0f;
    return true;
  }
  // A broken puff layer over the tile and the sun high in the south-east.
  static void puff_layer(int type, float base)
  {
    ren.sel_cld_num_rat = 0.5f;
    ren.sel_cld_rad_rat = 1.0f;
    atm.cld_type[0] = type;
    atm.base_h_MSL[0] = base;
    atm.tops_h_MSL[0] = base + 1500.0f;
    atm.prim_layer = 0;
    atm.weather_seed = 3;
    ren.sin_azi_any = 0.6f, ren.cos_azi_any = 0.8f, ren.sin_dec_any = 0.64f, ren.cos_dec_any = 0.77f;
    for (int c = 0; c < 3; ++c) ren.cld_drk[c] = 0.35f, ren.cld_lgt[c] = 0.95f;
  }
  TempDir dir_;
};

}  // namespace

// With shadow alpha 0 the finished shadow picture is white; with 1 the
// clouds leave dark shadows on white. The picture is drawn off screen, so a
// window smaller than it gives the same picture.
TEST_F(CloudsDisplay, ShadowPictureOffScreen)
{
  struct Case {
    int w, h;
    float alpha;
  } cases[] = {{1024, 768, 0.0f}, {320, 240, 0.0f}, {1024, 768, 1.0f}, {320, 240, 1.0f}};
  std::vector<unsigned char> big_full;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " wide, shadow alpha " + std::to_string(c.alpha));
    ASSERT_TRUE(open(c.w, c.h));
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    puff_layer(4, 1500.0f);
    crt_srand(1);
    ren.shadow_build_tex = TEX_CLD_SHADOW_WORK;
    ren.shadow_final_tex = TEX_CLD_SHADOW_FINAL;
    ren.shadow_alpha = c.alpha;
    cloud_field_step();   // the field
    cloud_update_vars();  // shadow textures, pictures (none in this folder)
    upload_soft_puff();
    ren.cld_lgt[0] = 0.5f;  // new colours: a full rebuild with the puff picture
    cloud_update_vars();
    const std::vector<unsigned char> px = texture_rgb(TEX_CLD_SHADOW_FINAL);
    int white = 0, dark = 0;
    for (size_t k = 0; k < px.size(); k += 3) {
      white += px[k] == 255 && px[k + 1] == 255 && px[k + 2] == 255;
      dark += px[k] < 100;
    }
    const int n = 512 * 512;
    if (c.alpha == 0.0f) {
      EXPECT_EQ(white, n);
    } else {
      EXPECT_GT(dark, n / 50) << "cloud shadows";
      EXPECT_GT(white, n / 20) << "clear air between them and at the tile's edges";
      if (big_full.empty())
        big_full = px;
      else
        EXPECT_EQ(px, big_full) << "the small window gives the same picture";
    }
    // The window itself shows nothing of it.
    const shot_image img = SHOT_grab(c.w, c.h);
    EXPECT_NEAR(img.px(c.w / 2, c.h / 2)[2], 153, 2);
    CLOUD_forget();
    g_OGL_inited = 0;
    scene_close_window();
  }
}

// A flat (cirrus) layer's shadow: its sheet laid in black through its own
// alpha, then lightened by the shadow alpha. Steady frames keep the picture
// made; each input that changes (the shadow alpha, the sheet picture loaded
// again, the palette's white) gives the picture a fresh one would.
TEST_F(CloudsDisplay, FlatLayerShadowFollowsEachOfItsInputs)
{
  ASSERT_TRUE(open(1024, 768));
  puff_layer(1, 3000.0f);  // cirrus: no puffs
  ren.shadow_build_tex = TEX_CLD_CIRRUS;
  ren.shadow_final_tex = TEX_CLD_SHADOW_FLAT;
  ren.shadow_alpha = 1.0f;
  cloud_field_step();
  cloud_update_vars();  // the shadow textures
  // The sheet: opaque in its left half when `half`, else clear everywhere.
  const auto load_sheet = [](bool half) {
    std::vector<uint8_t> px(64 * 64 * 4, 255);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) px[static_cast<size_t>((y * 64 + x) * 4 + 3)] = half && x < 32 ? 255 : 0;
    ren.tex_dx_tot[TEX_CLD_CIRRUS] = ren.tex_dy_tot[TEX_CLD_CIRRUS] = 64.0f;
    OGL_load_tex("sheet", TEX_CLD_CIRRUS, 0, BMP_FILTER_RGB, GL_RGBA, px.data());
  };
  const auto dark_share = [] {
    const std::vector<unsigned char> px = texture_rgb(TEX_CLD_SHADOW_FLAT);
    int dark = 0;
    for (size_t k = 0; k < px.size(); k += 3) dark += px[k] < 100;
    return static_cast<float>(dark) / (512.0f * 512.0f);
  };
  const auto frames = [](int n) {
    for (int i = 0; i < n; ++i) cloud_shading_step();
  };
  load_sheet(true);
  frames(3);
  const std::vector<unsigned char> half = texture_rgb(TEX_CLD_SHADOW_FLAT);
  EXPECT_NEAR(dark_share(), 0.5f, 0.02f) << "the sheet's opaque half in shadow";
  frames(5);
  EXPECT_EQ(texture_rgb(TEX_CLD_SHADOW_FLAT), half) << "steady frames keep the picture";

  ren.shadow_alpha = 0.0f;
  frames(1);
  EXPECT_EQ(dark_share(), 0.0f) << "no shadow alpha: no shadow";
  ren.shadow_alpha = 1.0f;
  frames(1);
  EXPECT_EQ(texture_rgb(TEX_CLD_SHADOW_FLAT), half) << "the alpha back: the same picture";

  load_sheet(false);
  frames(1);
  EXPECT_EQ(dark_share(), 0.0f) << "a clear sheet loaded again: no shadow";
  load_sheet(true);
  frames(1);
  EXPECT_EQ(texture_rgb(TEX_CLD_SHADOW_FLAT), half);

  // The canvas is filled with the palette's white: black fills it with
  // shadow before the sheet is laid on.
  for (int c = 0; c < 3; ++c) col_rgb[43][c] = 0.0f;
  frames(1);
  EXPECT_GT(dark_share(), 0.98f) << "a black fill";
  // The next test loads its own pictures into the slot.
  for (int c = 0; c < 3; ++c) col_rgb[43][c] = 1.0f;
  ren.tex_vram[TEX_CLD_CIRRUS] = 0;
  ren.tex_dx_tot[TEX_CLD_CIRRUS] = ren.tex_dy_tot[TEX_CLD_CIRRUS] = 0.0f;
  ren.shadow_build_tex = ren.shadow_final_tex = 0;
}

// One layer of puffs overhead: the upper half of an upward view has cloud
// where the same view without clouds shows only sky.
TEST_F(CloudsDisplay, PuffsOverheadInTheView)
{
  ASSERT_TRUE(open(1024, 768));
  scene_flat_tables(10, 60, 200);
  flt[0].the = 50.0f;
  glClearColor(0, 0, 0, 1);
  const auto frame = [] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    return SHOT_grab(1024, 768);
  };
  const shot_image clear = frame();
  puff_layer(5, static_cast<float>(KSBD_ELE) + 700.0f);
  atm.rain_set = 1.0f;  // dense everywhere
  cloud_field_step();
  cloud_update_vars();
  upload_soft_puff();
  const shot_image cloudy = frame();
  int changed = 0, total = 0;
  for (int y = 384; y < 768; y += 2)
    for (int x = 0; x < 1024; x += 2) {
      const uint8_t* a = clear.px(x, y);
      const uint8_t* b = cloudy.px(x, y);
      changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40;
      ++total;
    }
  EXPECT_GT(changed, total / 5) << "cloud over a fifth of the upper half";
  SHOT_write_png((fs::current_path() / "clouds_overhead_actual.png").string(), cloudy);
}

// The default start at KSBD with the region and the generated textures:
// broken cumulus at 08:00, an overcast with rain at 15:00.
TEST_F(CloudsDisplay, KsbdBrokenCumulusAndOvercastRain)
{
  const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
  if (!fs::exists(install + "Resources")) GTEST_SKIP() << "no generated install folder";
  MACIBM_set_paths(install + "Zephon");
  xer.close();
  xer.clear();
  xer.open(dir_.folder() + "Error.out", false);
  ASSERT_TRUE(open(1024, 768));
  mnw.tex_res = 4;
  LANDUSE_read_table();
  INIT_forget_loads();
  init_world_rendering(2);
  scene_place_aircraft(KSBD_LAT, KSBD_LON, 2500.0, 235.0f);
  check_for_shift(KSBD_LAT, KSBD_LON);
  init_world_rendering(4);
  scene_painted_tables();
  scene_sky_objects();
  struct Case {
    const char* name;
    float hour;
    int type;
    float base_agl, rain, psi, the;
  } cases[] = {{"clouds_ksbd_0800", 8.0f, 4, 900.0f, 0.0f, 80.0f, 22.0f},
               {"clouds_ksbd_1500", 15.0f, 5, 600.0f, 0.6f, 240.0f, 8.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLOUD_forget();
    crt_srand(1);
    scene_place_aircraft(KSBD_LAT, KSBD_LON, KSBD_ELE + 2.0, c.psi);
    flt[0].the = c.the;
    scene_set_local_time(c.hour);
    ren.sel_cld_num_rat = 1.0f;
    ren.sel_cld_rad_rat = 1.0f;
    atm.cld_type[0] = c.type;
    atm.cld_type[1] = 0;
    atm.base_h_MSL[0] = static_cast<float>(KSBD_ELE) + c.base_agl;
    atm.tops_h_MSL[0] = atm.base_h_MSL[0] + 1500.0f;
    atm.rain_set = c.rain;
    atm.rain_rat_amb = c.rain;
    atm.snow_rat_amb = 0.0f;
    atm.weather_seed = 5;
    atm.vis_rep = c.type == 5 ? 12000.0f : 40000.0f;
    cloud_field_step();  // the world step builds the field before the first render
    for (int k = 0; k < 3; ++k) {  // two frames: the shading settles on the sky's colours
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      WORLD_scene_all_cases();
    }
    const shot_image got = SHOT_grab(1024, 768);
    SHOT_write_png((fs::current_path() / (std::string(c.name) + "_actual.png")).string(), got);
    if (c.rain > 0.0f) {
      // The same frame without the drops: they streak the view.
      atm.rain_rat_amb = 0.0f;
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      WORLD_scene_all_cases();
      const shot_image dry = SHOT_grab(1024, 768);
      int drops = 0;
      for (size_t i = 0; i < got.rgb.size(); i += 3) drops += std::abs(got.rgb[i] - dry.rgb[i]) > 8;
      EXPECT_GT(drops, 200);
    }
    SHOT_expect_golden((fs::path(ZN_TEST_SOURCE_DIR) / "golden" / (std::string(c.name) + ".png")).string(), got, 100);
  }
  atm.rain_rat_amb = 0.0f;
}

// Smoke puffs are drawn where they are in their palette colour, airborne
// spray (code 18) not until it lands; drawing two views moves none of them.
TEST_F(CloudsDisplay, SmokePuffsDrawnNotMoved)
{
  ASSERT_TRUE(open(1024, 768));
  scene_flat_tables(10, 60, 200);
  flt[0].psi = 0.0f, flt[0].the = 0.0f;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();  // the camera of this view
  upload_soft_puff();
  for (int c = 0; c < 3; ++c) col_rgb[7][c] = c == 0 ? 1.0f : 0.0f;
  struct Case {
    int code;
    bool seen;
  } cases[] = {{7, true}, {18, false}, {23, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    vec_puf.assign(1, zero_puf);
    vec_puf_struct& p = vec_puf[0];
    p.in_play = 1;
    p.s_x = ren.view_xyz[0], p.s_y = ren.view_xyz[1], p.s_z = ren.view_xyz[2] - 60.0f;  // 60 m north
    p.s_size = 15.0f;
    p.s_color = c.code;
    p.s_alpha = 1.0f;
    const vec_puf_struct before = p;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ren.elum_renders = 2;  // two views in the frame
    WORLD_scene_all_cases();
    ren.elum_renders = 0;
    const shot_image img = SHOT_grab(1024, 768);
    const uint8_t* px = img.px(512, 384);
    EXPECT_EQ(px[0] > px[2], c.seen) << int(px[0]) << " " << int(px[1]) << " " << int(px[2]);
    EXPECT_EQ(vec_puf[0].s_x, before.s_x);
    EXPECT_EQ(vec_puf[0].s_z, before.s_z);
    EXPECT_EQ(vec_puf[0].s_alpha, before.s_alpha);
  }
  vec_puf.clear();
}

// The radar picture over a map: its (0, 0) at the turning centre plus the
// given corner, clamped edges transparent, turned with the map, clipped to
// a rectangle of the screen wherever the turning centre is.
TEST_F(CloudsDisplay, RadarPictureOnTheMap)
{
  ASSERT_TRUE(open(1024, 768));
  g_OGL_inited = 0;
  atm.cld_type[0] = atm.cld_type[1] = 0;
  cloud_update_vars();  // the field's geometry, an empty grid
  g_OGL_inited = 1;
  const int h = static_cast<int>((atm.base_h_MSL[atm.prim_layer] + ren.act_puf_rad) * 63.0f / ren.all_bucs_dh);
  for (int x = 1; x < 128; ++x)
    for (int z = 1; z < 255; ++z) parcel_rho[x][h][z] = 0.9f;  // the western half, red
  radar_tex_update();
  ren.current_alpha = 1.0f;
  struct Case {
    float win_x, win_y, psi, clip_x2;
    int red_x, red_y, clear_x, clear_y;
  } cases[] = {{100, 100, 0, 1024, 200, 300, 500, 300},
               {100, 700, 90, 1024, 300, 600, 300, 300},
               {100, 100, 0, 250, 200, 300, 300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.psi);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    mnw.win_x = c.win_x, mnw.win_y = c.win_y;
    radar_tex_plot(0, 0, c.clip_x2, 768, 0, 0, 512, 512, 43, 1.0f, c.psi);
    mnw.win_x = mnw.win_y = 0;
    const shot_image img = SHOT_grab(1024, 768);
    EXPECT_GT(img.px(c.red_x, c.red_y)[0], 200);
    EXPECT_LT(img.px(c.clear_x, c.clear_y)[0], 10);
    EXPECT_LT(img.px(50, 50)[0] + img.px(1000, 20)[0], 10) << "the clamped edges show nothing";
  }
}
