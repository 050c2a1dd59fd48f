// The synthetic views through the panel's recorder and the 3-D line
// recorder: the picture's viewport and the return to the panel, the bomb's
// steering pad (growing with the instrument), which bomb the picture comes
// from, the camera's noise and bezel, and the terrain strips and runways of a
// small window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "SCN_OBJ_hoops.h"
#include "hl_defs.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "panel_fixture.h"
#include "plat_rand.h"
#include "plat_events.h"
#include "plat_window.h"
#include "p_inline.h"
#include "screen_shots.h"
#include "test_support.h"
#include "test_window.h"
#include "HL_GRAPH.h"
#include "DO_MAPS.h"

namespace {

constexpr float WX = 300.0f, WY = 250.0f;  // the instrument's origin on the panel
constexpr int SLOT = 2;

struct Strip {
  unsigned mode;
  int tex;  // the texture bound when it began
  std::vector<std::pair<float, float>> st;  // texture coordinates of each vertex
};
struct Quad {
  float a[3], b[3], c[3], d[3];
  float t2;
};
struct Rec3d {
  std::vector<Strip> strips;
  std::vector<int> binds;
  int bound = -1;
  std::vector<Quad> quads;
  float s = 0, t = 0;
};
Rec3d* g_3d = nullptr;

class PanelHits : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    saved_wpn = new wpn_struct[ACF_WPN_RECORDS];
    std::memcpy(static_cast<void*>(saved_wpn), static_cast<const void*>(veh[0].wpn), sizeof(wpn_struct) * ACF_WPN_RECORDS);
    saved_env = env, saved_ren = ren, saved_vis = atm.vis_sky;
    saved_light[0] = r_manual_lighting, saved_light[1] = g_manual_lighting, saved_light[2] = b_manual_lighting;
    saved_apt = vec_apt, saved_geo = vec_rwy_geo, saved_lcl_max = apt_lcl_max, saved_lcl0 = apt_lcl_to_wrl[0];
    for (wpn_struct& w : veh[0].wpn) w.type = 0, w.free_flyer = 0, w.action_mode = 0, w.rudd_rat = w.elev_rat = 0;
    stg.avionics = 1;
    battery_power(true);
    stg.bom_armed = 1;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    ren.ins_brt = 1.0f, ren.night_vision_on = 0, ren.current_alpha = 1.0f;
    con.nmtomtrs = 1852.0f;
    env.planet = 0, env.lo_x = 0.0f, env.hi_x = 45000.0f, env.lo_z = -40000.0f, env.hi_z = 0.0f;
    vec_apt.clear(), vec_rwy_geo.clear(), apt_lcl_max = -1;
    mouse_away();
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    HOOPS_gl_reset();
    g_3d = nullptr;
    std::memcpy(static_cast<void*>(veh[0].wpn), static_cast<const void*>(saved_wpn), sizeof(wpn_struct) * ACF_WPN_RECORDS);
    delete[] saved_wpn;
    env = saved_env, ren = saved_ren, atm.vis_sky = saved_vis;
    r_manual_lighting = saved_light[0], g_manual_lighting = saved_light[1], b_manual_lighting = saved_light[2];
    vec_apt = saved_apt, vec_rwy_geo = saved_geo, apt_lcl_max = saved_lcl_max, apt_lcl_to_wrl[0] = saved_lcl0;
    for (auto& row : landuse)
      for (auto& l : row) l = 0;
    PanelTest::TearDown();
  }

  // One drawing of the view of type code at the fixture's slot, recorded
  // without OpenGL.
  void draw(int code, float size = 1.0f)
  {
    ins_index = SLOT, ins_type = code, ins_size = size;
    mnw.win_x = WX, mnw.win_y = WY;
    PANEL_rec_start(0);
    update_HITS();
    PANEL_rec_stop();
  }
  // A drag at (dx, dy) panel pixels from the origin.
  static void drag(float dx, float dy)
  {
    mnw.now_dragging = 1;
    mnw.mx = WX + dx, mnw.my = WY + dy;
  }
  // The 3-D drawing recorded from here on.
  void record_3d()
  {
    g_3d = &rec3d;
    HOOPS_gl_calls& g = HOOPS_gl();
    g.setstate = [](int, int, int, int, int, int) {};
    g.colour = [](float, float, float, float) {};
    g.begin = [](unsigned m) { g_3d->strips.push_back({m, g_3d->bound, {}}); };
    g.end = [] {};
    g.normal = [](const float*) {};
    g.texcoord = [](float s, float t) { g_3d->s = s, g_3d->t = t; };
    g.vertex = [](const float*) { g_3d->strips.back().st.push_back({g_3d->s, g_3d->t}); };
    g.bind = [](int tex, int) { g_3d->binds.push_back(tex), g_3d->bound = tex; };
    g.quad_st = [](const float* a, const float* b, const float* c, const float* d, float, float, float, float t2) {
      Quad q{};
      std::memcpy(q.a, a, sizeof q.a), std::memcpy(q.b, b, sizeof q.b);
      std::memcpy(q.c, c, sizeof q.c), std::memcpy(q.d, d, sizeof q.d);
      q.t2 = t2;
      g_3d->quads.push_back(q);
    };
  }

  Rec3d rec3d;

private:
  wpn_struct* saved_wpn = nullptr;
  env_struct saved_env;
  ren_struct saved_ren;
  float saved_vis = 0, saved_light[3] = {};
  std::vector<vec_apt_struct> saved_apt;
  std::vector<vec_rwy_geo_struct> saved_geo;
  int saved_lcl_max = -1, saved_lcl0 = 0;
};

TEST_F(PanelHits, PictureInItsOwnViewportThenThePanelsProjection)
{
  const struct {
    int code;
    float hw, hh, yc;
    bool overlay;
  } views[] = {{191, 83, 83, 0, false}, {589, 74, 64, 7, true}};
  for (const auto& v : views) {
    draw(v.code, 2.0f);
    const auto vp = REC_of(PANEL_draw_kind::viewport);
    ASSERT_EQ(vp.size(), 2u) << v.code;
    EXPECT_EQ(vp[0].frame, 3);
    EXPECT_FLOAT_EQ(vp[0].x, WX - 2 * v.hw) << v.code;
    EXPECT_FLOAT_EQ(vp[0].y, WY + 2 * (v.yc - v.hh)) << v.code;
    EXPECT_FLOAT_EQ(vp[0].w, 4 * v.hw) << v.code;
    EXPECT_FLOAT_EQ(vp[0].h, 4 * v.hh) << v.code;
    EXPECT_EQ(vp[1].frame, 2) << "back to the panel";
    EXPECT_EQ(REC_overlays(1).size(), v.overlay ? 1u : 0u) << v.code;
  }
  // No power: not even the camera's frame.
  battery_power(false);
  for (int code : {191, 435, 589}) {
    draw(code);
    EXPECT_TRUE(PANEL_rec.calls.empty()) << code;
  }
}

TEST_F(PanelHits, CameraNoiseOverThePictureGreenInTheDarkBezelOnTop)
{
  crt_srand(7);
  draw(589);
  auto q = REC_of(PANEL_draw_kind::quad_2d);
  ASSERT_EQ(q.size(), 1u);
  const PANEL_draw first = q[0];
  EXPECT_EQ(first.tex, 223);
  EXPECT_FLOAT_EQ(first.x, WX - 74);
  EXPECT_FLOAT_EQ(first.y, WY + 7 - 64);
  EXPECT_FLOAT_EQ(first.w, 148);
  EXPECT_FLOAT_EQ(first.h, 128);
  EXPECT_FLOAT_EQ(first.alpha, 0.2f);
  EXPECT_EQ(first.colour, 43) << "lit cockpit: white";
  EXPECT_GE(first.s1, 0.0f);
  EXPECT_LE(first.s1, 1.0f);
  EXPECT_GE(first.s2 - first.s1, 1.0f);
  EXPECT_LE(first.s2 - first.s1, 2.0f);
  EXPECT_GE(first.t2 - first.t1, 1.0f);
  const auto bezel = REC_overlays(1, 0);
  ASSERT_EQ(bezel.size(), 1u);
  EXPECT_EQ(PANEL_rec.calls.back().kind, PANEL_draw_kind::overlay) << "the bezel last";

  // The next frame other noise; the same seed the same noise.
  draw(589);
  q = REC_of(PANEL_draw_kind::quad_2d);
  EXPECT_NE(q[0].s1, first.s1);
  crt_srand(7);
  draw(589);
  q = REC_of(PANEL_draw_kind::quad_2d);
  EXPECT_EQ(q[0].s1, first.s1);
  EXPECT_EQ(q[0].t2, first.t2);

  // Cockpit light at 0.3: night vision, the noise in green.
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.3f;
  draw(589);
  q = REC_of(PANEL_draw_kind::quad_2d);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].colour, 44);
}

TEST_F(PanelHits, BombPictureFromTheBombInFlightSteeredOnItsPad)
{
  wpn_struct* w = veh[0].wpn;
  w[3].type = 14;                                           // on its rack
  w[6].type = 14, w[6].free_flyer = 1, w[6].action_mode = 1;  // released, in flight
  w[9].type = 5;                                            // not a guided bomb
  w[3].i = 100, w[3].j = 100, w[6].i = 300, w[6].j = 200;
  w[3].psi_wrl = w[6].psi_wrl = 0.0f;

  // The picture is the bomb's in flight: the terrain round its own cell
  // (55 cells each way at 5000 m visibility).
  atm.vis_sky = 5000.0f;
  record_3d();
  draw(435);
  ASSERT_FALSE(rec3d.strips.empty());
  float lo = 1e9f, hi = -1e9f;
  for (const Strip& st : rec3d.strips) {
    if (st.mode != GL_TRIANGLE_STRIP) continue;
    for (const auto& c : st.st) lo = std::min(lo, c.first), hi = std::max(hi, c.first);
  }
  EXPECT_LT(lo, 300.0f);
  EXPECT_GT(hi, 300.0f);
  EXPECT_GT(lo, 200.0f) << "not the bomb on its rack at column 100";
  HOOPS_gl_reset();

  // Drags about the pad's centre (0, -62): full deflection 9 units out.
  const struct {
    float dx, dy, size;
    float rudd, elev;
    bool acts;
  } drags[] = {
      {9, 0, 1, 1.0f, 0.0f, true},     {4.5f, 0, 1, 0.5f, 0.0f, true},  {-15, 0, 1, -1.0f, 0.0f, true},
      {0, 9, 1, 0.0f, -1.0f, true},    {0, -4.5f, 1, 0.0f, 0.5f, true}, {15.5f, 0, 1, 0, 0, false},
      {0, -77.5f + 62, 1, 0, 0, false}, {18, 0, 2, 1.0f, 0.0f, true},   {9, 0, 2, 0.5f, 0.0f, true},
      {29, -29, 2, 1.0f, 1.0f, true},  {31, 0, 2, 0, 0, false},
  };
  for (const auto& d : drags) {
    w[6].rudd_rat = w[6].elev_rat = 0.25f;
    w[3].rudd_rat = w[3].elev_rat = 0.0f;
    drag(d.dx, -62.0f * d.size + d.dy);
    draw(435, d.size);
    const char* what = d.acts ? "inside the pad" : "outside: the last values stay";
    EXPECT_FLOAT_EQ(w[6].rudd_rat, d.acts ? d.rudd : 0.25f) << d.dx << "," << d.dy << " size " << d.size << " " << what;
    EXPECT_FLOAT_EQ(w[6].elev_rat, d.acts ? d.elev : 0.25f) << d.dx << "," << d.dy << " size " << d.size << " " << what;
    EXPECT_EQ(w[3].rudd_rat, 0.0f) << "the bomb on the rack is not steered";
  }

  // The drag stops: the values stay. A later drawing of the frame steers nothing.
  drag(9, -62);
  draw(435);
  mouse_away();
  draw(435);
  EXPECT_EQ(w[6].rudd_rat, 1.0f);
  drag(-9, -62);
  PANEL_frame_step = 0;
  draw(435);
  EXPECT_EQ(w[6].rudd_rat, 1.0f);
  PANEL_frame_step = 1;

  // The released bomb gone: the one on its rack takes the picture, a
  // bomb of the other guided type as well.
  w[6].type = 0, w[3].type = 21;
  drag(-9, -62);
  draw(435);
  EXPECT_EQ(w[3].rudd_rat, -1.0f);
  EXPECT_FALSE(PANEL_rec.calls.empty());

  // Disarmed, or no guided bomb: nothing at all, not even the frame.
  stg.bom_armed = 0;
  draw(435);
  EXPECT_TRUE(PANEL_rec.calls.empty());
  stg.bom_armed = 1, w[3].type = 0;
  draw(435);
  EXPECT_TRUE(PANEL_rec.calls.empty());
}

TEST_F(PanelHits, TerrainInStripsPerRowAndKindRunwaysCulledByCentre)
{
  // A region sized so that the 191's 7 nm window facing north is 4 cells
  // wide and 3 deep: 2 cells each side, 2 behind and 1 ahead.
  const float dis = 1.1f * 7.0f * 1852.0f;
  env.hi_x = env.lo_x + dis * 450.0f / 2.5f;
  env.lo_z = env.hi_z - dis * 400.0f / 1.5f;
  const int ir = 100, jr = 50;
  flt[0].i = ir, flt[0].j = jr, flt[0].psi = 0.0f, flt[0].the = flt[0].phi = 0.0f;
  flt[0].dob_x = 1000.0, flt[0].dob_z = -2000.0;
  // One wet grid point wets the four cells round it: the window's middle and
  // top rows get two wet cells each, in columns 99 and 100.
  landuse[100][50] = 14;
  record_3d();
  draw(191);

  std::vector<std::vector<float>> dry, wet;
  for (const Strip& s : rec3d.strips) {
    if (s.mode != GL_TRIANGLE_STRIP) continue;  // the backdrop and the runways
    ASSERT_TRUE(s.tex == 196 || s.tex == 197);
    std::vector<float> cols;
    for (size_t k = 0; k < s.st.size(); k += 2) {
      cols.push_back(s.st[k].first);
      EXPECT_EQ(s.st[k].second, 0.0f);
      EXPECT_EQ(s.st[k + 1].first, s.st[k].first);
      EXPECT_EQ(s.st[k + 1].second, 1.0f);
    }
    (s.tex == 197 ? wet : dry).push_back(cols);
  }
  using V = std::vector<std::vector<float>>;
  EXPECT_EQ(dry, (V{{98, 99, 100, 101, 102}, {98, 99}, {101, 102}, {98, 99}, {101, 102}}))
      << "rows 48 to 50: the dry strip ends at the wet run's left column, a new one starts at its right";
  EXPECT_EQ(wet, (V{{99, 100, 101}, {99, 100, 101}}));
  EXPECT_EQ(rec3d.binds, (std::vector<int>{196, 197, 163}));

  // Runways against the metre window x from 1000 - dis, 0.55 of the length
  // round it.
  const float x1 = 1000.0f - dis;
  vec_apt.push_back(vec_apt_struct{});
  apt_lcl_to_wrl[0] = 0, apt_lcl_max = 0;
  const struct {
    const char* name;
    float cx;
    const char* num;
    int surf, sections;
    float len, width;
    bool drawn;
  } runways[] = {
      {"inside", x1 - 0.55f * 1000.0f + 1.0f, "36", 1, 2, 1000.0f, 30.0f, true},
      {"outside", x1 - 0.55f * 1000.0f - 1.0f, "36", 1, 2, 1000.0f, 30.0f, false},
      {"taxiway", 1000.0f, "x1", 1, 2, 1000.0f, 30.0f, false},
      {"surface 177", 1000.0f, "36", 177, 2, 1000.0f, 30.0f, false},
      {"no cross-section", 1000.0f, "36", 1, 0, 1000.0f, 30.0f, false},
      {"short and wide", 1000.0f, "36", 1, 2, 40.0f, 60.0f, true},
  };
  for (const auto& r : runways) {
    vec_apt[0].rwy.clear(), vec_rwy_geo.clear();
    vec_rwy_struct v{};
    std::strncpy(v.num_str, r.num, sizeof v.num_str - 1);
    v.surf_tex = r.surf, v.len = r.len, v.width = r.width, v.geo_ind = 0;
    vec_rwy_geo_struct g;
    for (int k = 0; k < r.sections; ++k) {
      vec_rwy_pol_struct p{};
      const float z = -3000.0f - r.len * static_cast<float>(k);
      p.xyz[0][0] = r.cx - 10.0f, p.xyz[0][2] = z;
      p.xyz[1][0] = r.cx + 10.0f, p.xyz[1][2] = z;
      g.vec_rwy_pol.push_back(p);
    }
    vec_rwy_geo.push_back(g);
    vec_apt[0].rwy.push_back(v);
    rec3d = Rec3d{};
    draw(191);
    ASSERT_EQ(rec3d.quads.size(), r.drawn ? 1u : 0u) << r.name;
    if (!r.drawn) continue;
    const Quad& q = rec3d.quads[0];
    const auto& pol = vec_rwy_geo[0].vec_rwy_pol;
    EXPECT_EQ(q.a[2], pol.front().xyz[0][2]) << "first left, last left, last right, first right";
    EXPECT_EQ(q.b[2], pol.back().xyz[0][2]);
    EXPECT_EQ(q.c[0], pol.back().xyz[1][0]);
    EXPECT_EQ(q.d[0], pol.front().xyz[1][0]);
    EXPECT_EQ(q.t2, r.len < r.width ? 1.0f : std::trunc(r.len / r.width)) << r.name;
  }
}

}  // namespace

namespace {

// The views on screen over a flat region of 100 m cells, level at 500 m
// facing north: sky on top, textured terrain below, the camera's night
// green, and fog closing in at the weather's visibility.
class PanelHitsDisplay : public ::testing::Test {
protected:
  static constexpr int W = 1024, H = 768, SLOT = 5;
  static constexpr float CX = 512.0f, CY = 384.0f;

  void SetUp() override
  {
    start_records_in(dir.folder());
    ASSERT_TRUE(TEST_open_window(W, H));
    saved_env = env, saved_ren = ren, saved_flt = flt[0], saved_stg = stg, saved_vis = atm.vis_sky;
    saved_apt_max = apt_lcl_max;
    con.nmtomtrs = 1852.0f;
    env.planet = 0, env.lo_x = 0.0f, env.hi_x = 45000.0f, env.lo_z = -40000.0f, env.hi_z = 0.0f;
    for (int i = 0; i < REGN_IDIM; ++i) {
      for (int j = 0; j < REGN_JDIM; ++j) {
        planexyz[i][j][0] = 100.0f * static_cast<float>(i), planexyz[i][j][1] = 0.0f;
        planexyz[i][j][2] = -100.0f * static_cast<float>(j);
        planenrml[i][j][0] = 0.0f, planenrml[i][j][1] = 1.0f, planenrml[i][j][2] = 0.0f;
        landuse[i][j] = 0;
      }
    }
    apt_lcl_max = -1;
    flt_struct& f = flt[0];
    f.i = 200, f.j = 100, f.psi = f.the = f.phi = 0.0f;
    f.dob_x = 20000.0, f.dob_z = -10000.0;
    ren.view_xyz[0] = 20000.0f, ren.view_xyz[1] = 500.0f, ren.view_xyz[2] = -10000.0f;
    stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
    ren.ins_brt = 1.0f, ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    atm.vis_sky = 50000.0f;
    PANEL_frame_step = 1;
    std::vector<uint8_t> dry(16 * 16 * 4), grain(16 * 16 * 4);
    for (int k = 0; k < 16 * 16; ++k) {
      dry[k * 4] = 140, dry[k * 4 + 1] = 90, dry[k * 4 + 2] = 40, dry[k * 4 + 3] = 255;
      const uint8_t v = static_cast<uint8_t>((k * 97) % 256);
      grain[k * 4] = grain[k * 4 + 1] = grain[k * 4 + 2] = v, grain[k * 4 + 3] = 255;
    }
    upload(196, 16, dry), upload(197, 16, dry), upload(223, 16, grain);
    ren.tex_dx_vis[PANEL_LAYER_BASE[1] + SLOT] = 0.0f;  // no bezel: the picture alone
  }
  void TearDown() override
  {
    env = saved_env, ren = saved_ren, flt[0] = saved_flt, stg = saved_stg, atm.vis_sky = saved_vis;
    apt_lcl_max = saved_apt_max;
    ins_size = 1.0f;
    PLAT_release_window();
    PLAT_clear_messages();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
  }
  static void upload(int tex, int n, const std::vector<uint8_t>& rgba)
  {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int& t : o_tex) t = -1;
    ren.tex_dx_tot[tex] = ren.tex_dy_tot[tex] = ren.tex_dx_vis[tex] = ren.tex_dy_vis[tex] = static_cast<float>(n);
  }
  static shot_image draw(int code)
  {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ins_index = SLOT, ins_type = code, ins_size = 1.0f;
    mnw.win_x = CX, mnw.win_y = CY;
    update_HITS();
    glFinish();
    return SHOT_grab(W, H);
  }
  static const uint8_t* at(const shot_image& img, float dx, float dy)
  {
    return img.px(static_cast<int>(CX + dx), static_cast<int>(CY + dy));
  }

  TempDir dir;
  env_struct saved_env;
  ren_struct saved_ren;
  flt_struct saved_flt;
  stg_struct saved_stg;
  float saved_vis = 0;
  int saved_apt_max = -1;
};

TEST_F(PanelHitsDisplay, SyntheticViewSkyAboveTerrainBelowRollingWithTheBank)
{
  const shot_image img = draw(191);
  SHOT_write_png("hits_synthetic_level.png", img);
  const float sky[3] = {0.7f * 255, 0.8f * 255, 1.0f * 255};
  for (float dx : {-80.0f, 0.0f, 80.0f}) {
    const uint8_t* top = at(img, dx, 82);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(top[k], sky[k], 2.0f) << "top row, " << dx << " channel " << k;
    const uint8_t* bottom = at(img, dx, -82);
    EXPECT_GT(bottom[0], bottom[2] + 30) << "the dry texture, lit, on the bottom row at " << dx;
  }
  // Nothing outside the window.
  EXPECT_EQ(at(img, 0, 86)[2], 0);
  EXPECT_EQ(at(img, 86, 0)[2], 0);

  // Banked 90 degrees right: the horizon stands upright, the sky on the left.
  flt[0].phi = 90.0f;
  const shot_image banked = draw(191);
  SHOT_write_png("hits_synthetic_bank_90.png", banked);
  EXPECT_NEAR(at(banked, -70, 0)[2], sky[2], 2.0f);
  EXPECT_GT(at(banked, 70, 0)[0], at(banked, 70, 0)[2] + 30);
}

TEST_F(PanelHitsDisplay, CameraGreenInTheDarkAndFoggedAtTheWeathersVisibility)
{
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.3f;
  crt_srand(3);
  const shot_image dark = draw(589);
  SHOT_write_png("hits_camera_night.png", dark);
  int green = 0;
  for (int y = -57 + 1; y < 71 - 1; y += 3) {
    for (int x = -73; x < 73; x += 3) {
      const uint8_t* p = at(dark, static_cast<float>(x), static_cast<float>(y));
      EXPECT_LE(p[0], 6) << x << "," << y;
      EXPECT_LE(p[2], 6) << x << "," << y;
      green += p[1] > 40;
    }
  }
  EXPECT_GT(green, 100);
  for (const auto& o : {std::pair{0, 73}, std::pair{0, -59}, std::pair{76, 7}, std::pair{-77, 7}}) {
    const uint8_t* p = at(dark, static_cast<float>(o.first), static_cast<float>(o.second));
    EXPECT_EQ(p[0] + p[1] + p[2], 0) << "outside the picture " << o.first << "," << o.second;
  }

  // Daylight, 2000 m visibility: ground 2170 m out (13 degrees down) is
  // in the sky's colour, ground 1000 m out (30 degrees down) is not.
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  atm.vis_sky = 2000.0f;
  upload(223, 16, std::vector<uint8_t>(16 * 16 * 4, 128));  // even grain: pixels compare alike
  const shot_image fog = draw(589);
  SHOT_write_png("hits_camera_fog.png", fog);
  const uint8_t* top = at(fog, 0, 69);
  const float half = 74.0f;  // design units for a tangent of 1, across as up
  const uint8_t* far = at(fog, 0, 7.0f - half * std::tan(13.0f * 3.14159265f / 180.0f));
  const uint8_t* near = at(fog, 0, 7.0f - half * std::tan(30.0f * 3.14159265f / 180.0f));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(far[k], top[k], 4) << "channel " << k;
  EXPECT_GT(std::abs(near[2] - top[2]), 60);
}

}  // namespace
