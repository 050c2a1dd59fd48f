// The legacy synthetic views through the legacy loop, the kit's recorder and
// the 3-D drawing calls replaced by recorders: the flight-data box, the
// runway and approach-gate lines, the page buttons, the terrain passes and
// runways of a small region, the weapon TV's choice of weapon and steering,
// and the readouts under the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "2_plot_frame.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "SCN_AIRPORTS_pave.h"
#include "SCN_OBJ_hoops.h"
#include "hl_defs.h"
#include "hl_gl.h"
#include "legacy_fixture.h"
#include "ol_hits.h"
#include "p_record.h"

namespace {

constexpr float OX = 300.0f, OY = 400.0f; // slot 0's origin

// ---------------------------------------------------------------- 3-D recorder
struct Vtx {
  float p[3];
  float rgba[4];
  float s;
  unsigned mode;
  int tex;
};
struct Rec3d {
  std::vector<Vtx> v;
  std::vector<std::pair<unsigned, size_t>> begins; // mode, first vertex
  int ends = 0, states = 0, bound = -1;
  float rgba[4] = {0, 0, 0, 0}, s = 0;
  unsigned mode = 0;
  std::vector<std::pair<int, int>> runways; // apt_wrl, rwy_wrl
};
Rec3d *g3 = nullptr;

void record_3d(Rec3d *r) {
  g3 = r;
  HOOPS_gl_calls &g = HOOPS_gl();
  g.setstate = [](int, int, int, int, int, int) { ++g3->states; };
  g.colour = [](float r, float gg, float b, float a) {
    g3->rgba[0] = r, g3->rgba[1] = gg, g3->rgba[2] = b, g3->rgba[3] = a;
  };
  g.begin = [](unsigned m) {
    g3->mode = m, g3->begins.push_back({m, g3->v.size()});
  };
  g.end = [] { ++g3->ends; };
  g.normal = [](const float *) {};
  g.texcoord = [](float s, float) { g3->s = s; };
  g.vertex = [](const float *p) {
    Vtx x{{p[0], p[1], p[2]},
          {g3->rgba[0], g3->rgba[1], g3->rgba[2], g3->rgba[3]},
          g3->s,
          g3->mode,
          g3->bound};
    g3->v.push_back(x);
  };
  g.bind = [](int tex, int) { g3->bound = tex; };
  OLD_hits_runway = [](int a, int r, int, int) {
    g3->runways.push_back({a, r});
  };
}

class LegacyHits : public LegacyTest {
protected:
  void SetUp() override {
    LegacyTest::SetUp();
    use_real(OLD_H_HITS);
    OLD_hits_reset();
    saved_wpn_.assign(veh[0].wpn, veh[0].wpn + ACF_WPN_RECORDS);
    saved_env_ = env, saved_con_ = con;
    saved_apt_ = vec_apt, saved_geo_ = vec_rwy_geo,
    saved_lcl_max_ = apt_lcl_max, saved_lcl0_ = apt_lcl_to_wrl[0];
    for (wpn_struct &w : veh[0].wpn)
      w.type = 0, w.free_flyer = 0, w.action_mode = 0,
      w.rudd_rat = w.elev_rat = 0;
    stg.avionics = 1, stg.battery = 1, stg.bom_armed = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    for (char &f : flt[0].fail_stat)
      f = 0;
    con.nmtomtrs = 1852.0f, con.mtrstonm = 1.0f / 1852.0f,
    con.degtorad = static_cast<float>(M_PI) / 180.0f;
    con.metric_press = 0, con.hg_tomil = 33.8639f;
    ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    // 1 km cells: the view's 11 nm reach 20 cells.
    env.planet = 0, env.lo_x = 0.0f, env.hi_x = 450000.0f,
    env.lo_z = -400000.0f, env.hi_z = 0.0f;
    vec_apt.clear(), vec_rwy_geo.clear(), apt_lcl_max = -1;
    flt[0].i = 100, flt[0].j = 200, flt[0].dob_x = 100500.0,
    flt[0].dob_z = -199500.0;
    flt[0].psi = 0.0f, flt[0].the = 0.0f, flt[0].phi = 0.0f;
    ren.ic_plot = 100, ren.jc_plot = 200;
    ren.view_xyz[0] = 100500.0f, ren.view_xyz[1] = 300.0f,
    ren.view_xyz[2] = -199500.0f;
    record_3d(&rec);
  }
  void TearDown() override {
    HOOPS_gl_reset();
    OLD_hits_runway = plot_runway_static;
    g3 = nullptr;
    std::copy(saved_wpn_.begin(), saved_wpn_.end(), veh[0].wpn);
    env = saved_env_, con = saved_con_;
    vec_apt = saved_apt_, vec_rwy_geo = saved_geo_,
    apt_lcl_max = saved_lcl_max_, apt_lcl_to_wrl[0] = saved_lcl0_;
    for (auto &row : landuse)
      for (auto &l : row)
        l = 0;
    OLD_hits_reset();
    LegacyTest::TearDown();
  }
  // One panel pass with the given codes at slots spaced 400 pixels apart.
  void pass(const std::vector<int> &codes, float size = 1.0f) {
    for (size_t k = 0; k < codes.size(); ++k)
      veh[0].ins_x[k] = OX + 400.0f * static_cast<float>(k),
      veh[0].ins_y[k] = OY, veh[0].ins_size[k] = size;
    rec = Rec3d{};
    PANEL_rec_start(0);
    run(codes);
  }
  static int viewports(int dims) {
    int n = 0;
    for (const PANEL_draw &d : PANEL_rec.calls)
      n += d.kind == PANEL_draw_kind::viewport && d.frame == dims;
    return n;
  }
  // The runway with its first end's strip at lo and opposite end's at hi
  // (each left edge point, right edge point), heading psi.
  static void add_runway(const char *num, float psi, const float lo[2][3],
                         const float hi[2][3], int surf = 1) {
    if (vec_apt.empty()) {
      vec_apt.emplace_back();
      apt_lcl_max = 0, apt_lcl_to_wrl[0] = 0;
    }
    vec_rwy_struct r{};
    std::strncpy(r.num_str, num, sizeof r.num_str - 1);
    r.psi_true = psi, r.surf_tex = surf;
    r.geo_ind = static_cast<int>(vec_rwy_geo.size());
    vec_rwy_geo.emplace_back();
    vec_rwy_pol_struct a{}, b{};
    std::memcpy(a.xyz, lo, sizeof a.xyz), std::memcpy(b.xyz, hi, sizeof b.xyz);
    vec_rwy_geo.back().vec_rwy_pol = {a, b};
    vec_apt[0].rwy.push_back(r);
  }

  Rec3d rec;

private:
  std::vector<wpn_struct> saved_wpn_;
  env_struct saved_env_;
  con_struct saved_con_;
  std::vector<vec_apt_struct> saved_apt_;
  std::vector<vec_rwy_geo_struct> saved_geo_;
  int saved_lcl_max_ = -1, saved_lcl0_ = 0;
};

// ---------------------------------------------------------------- glyph text
constexpr int TICK_H = 74, TICK_V = 79;

// The glyphs of one text row at window height y (the kit's cell bottom),
// from x on, left to right, as characters (digits; '?' for anything else).
std::string row_text(float x, float y, int cells) {
  std::vector<std::pair<float, int>> g;
  for (const OLD_draw &d : LegacyTest::drawn(OLD_draw_kind::glyph))
    if (d.id != TICK_H && d.id != TICK_V && std::fabs(d.y - y) < 0.5f &&
        d.x >= x - 0.5f && d.x < x + 6.0f * cells - 0.5f)
      g.push_back({d.x, d.id});
  std::sort(g.begin(), g.end());
  std::string s;
  for (const auto &[gx, id] : g)
    s += id >= 1 && id <= 10 ? static_cast<char>('0' + id - 1) : '?';
  return s;
}

// The tape labels in the column at x: (value, glyph row).
std::vector<std::pair<int, float>> labels_at(float x) {
  std::map<float, std::string> rows;
  for (const OLD_draw &d : LegacyTest::drawn(OLD_draw_kind::glyph))
    if (d.id >= 1 && d.id <= 10 && d.x >= x - 0.5f && d.x < x + 17.5f)
      rows[d.y] += static_cast<char>('0' + d.id - 1);
  std::vector<std::pair<int, float>> out;
  for (const auto &[y, t] : rows)
    out.push_back({std::stoi(t), y});
  return out;
}

// Heights of the tick marks in the column whose ticks start at x.
std::vector<float> ticks_at(float x) {
  std::vector<float> out;
  for (const OLD_draw &d : LegacyTest::drawn(OLD_draw_kind::glyph))
    if (d.id == TICK_H && std::fabs(d.x - x) < 0.5f)
      out.push_back(d.y);
  std::sort(out.begin(), out.end());
  return out;
}

// ---------------------------------------------------------------- flight data
TEST_F(LegacyHits, FlightDataBoxPlacesTapesReadoutsAndMarks) {
  flt[0].v_ind_kts = 47.0f, flt[0].h_ind_ft = 12345.0f;
  OLD_rec.calls.clear();
  OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
  // Tapes clip themselves from y -10 to 138; then the marks' own clip.
  std::vector<OLD_draw> clips;
  for (const OLD_draw &d : drawn(OLD_draw_kind::scissor))
    if (d.w > 0)
      clips.push_back(d);
  ASSERT_EQ(clips.size(), 3u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(clips[k].y, -10.0f);
    EXPECT_EQ(clips[k].h, 148.0f);
  }
  EXPECT_EQ(clips[0].x, -90.0f - 100.0f);
  EXPECT_EQ(clips[1].x, 90.0f - 100.0f);
  EXPECT_EQ(clips[2].x, -86.0f);
  EXPECT_EQ(clips[2].y, -10.0f);
  EXPECT_EQ(clips[2].w, 173.0f);
  EXPECT_EQ(clips[2].h, 148.0f);

  // Readouts across the centre line: 047 and 0123.
  EXPECT_EQ(row_text(-80, 59, 3), "047");
  EXPECT_EQ(row_text(57, 59, 4), "0123");
  // The three marks, each one cell: "<" at -86, ">" at 81, "+" at -2.5.
  for (float x : {-86.0f, 81.0f, -2.5f})
    EXPECT_EQ(row_text(x, 59, 1).size(), 1u) << x;

  // Altitude: the centre (y 64) between the marks of 123 and 124, nearer
  // 123; the nearest numbers 120 below and 125 above.
  const auto alt_ticks = ticks_at(87);
  EXPECT_TRUE(std::count(alt_ticks.begin(), alt_ticks.end(), 60.0f - 2.0f));
  EXPECT_TRUE(std::count(alt_ticks.begin(), alt_ticks.end(), 70.0f - 2.0f));
  int below = -1, above = -1;
  float db = 1e9f, da = 1e9f;
  for (const auto &[v, y] : labels_at(95)) {
    const float c = y + 5.0f;
    if (c < 64 && 64 - c < db)
      db = 64 - c, below = v;
    if (c > 64 && c - 64 < da)
      da = c - 64, above = v;
  }
  EXPECT_EQ(below, 120);
  EXPECT_EQ(above, 125);
  // Airspeed: 45 and 50 either side of the centre; numbers at x -112.
  const auto spd = labels_at(-112);
  ASSERT_FALSE(spd.empty());
  below = above = -1, db = da = 1e9f;
  for (const auto &[v, y] : spd) {
    const float c = y + 5.0f;
    if (c < 64 && 64 - c < db)
      db = 64 - c, below = v;
    if (c > 64 && c - 64 < da)
      da = c - 64, above = v;
  }
  EXPECT_EQ(below, 40);
  EXPECT_EQ(above, 50);
  // Marks at x -90: 45 at y 60 (less 2), 50 at 70.
  const auto spd_ticks = ticks_at(-93);
  EXPECT_TRUE(std::count(spd_ticks.begin(), spd_ticks.end(), 58.0f));
  EXPECT_TRUE(std::count(spd_ticks.begin(), spd_ticks.end(), 68.0f));
}

TEST_F(LegacyHits, FlightDataEdgeValuesAndPowerGate) {
  // A negative airspeed shows its magnitude; no mark below 0, whose mark
  // lies above the centre line.
  flt[0].v_ind_kts = -30.0f, flt[0].h_ind_ft = 0.0f;
  OLD_rec.calls.clear();
  OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
  EXPECT_EQ(row_text(-80, 59, 3), "030");
  const auto spd = ticks_at(-93);
  ASSERT_FALSE(spd.empty());
  EXPECT_GT(spd.front() + 2.0f, 64.0f);
  // Too wide for three digits: the short form, more cells than three.
  flt[0].v_ind_kts = 999.5f;
  OLD_rec.calls.clear();
  OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
  EXPECT_NE(row_text(-80, 59, 3), "999");
  EXPECT_NE(row_text(-80, 59, 3), "000");
  // A bus at exactly 0.1 draws nothing.
  flt[0].ENGN_bat_volt[0] = 0.1f;
  OLD_rec.calls.clear();
  OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
  EXPECT_TRUE(OLD_rec.calls.empty());
}

// ---------------------------------------------------------------- gates
struct Line {
  float a[3], b[3], rgba[4];
};
std::vector<Line> lines_of(const Rec3d &r) {
  std::vector<Line> out;
  for (size_t k = 0; k + 1 < r.v.size(); k += 2) {
    Line l{};
    std::memcpy(l.a, r.v[k].p, sizeof l.a),
        std::memcpy(l.b, r.v[k + 1].p, sizeof l.b);
    std::memcpy(l.rgba, r.v[k].rgba, sizeof l.rgba);
    out.push_back(l);
  }
  return out;
}

class LegacyGates : public LegacyHits {
protected:
  void SetUp() override {
    LegacyHits::SetUp();
    OGL_assigncolor(43, 1.0f, 1.0f, 1.0f);
    OGL_assigncolor(49, 0.8f, 0.8f, 0.8f);
    // A 2 km runway heading north, its first end at (0, 0, 0); the aircraft
    // 3 km south of it heading north.
    const float lo[2][3] = {{-20, 0, 0}, {20, 0, 0}},
                hi[2][3] = {{-20, 0, -2000}, {20, 0, -2000}};
    add_runway("36", 0.0f, lo, hi);
    flt[0].dob_x = 0.0, flt[0].dob_z = 3000.0, flt[0].psi = 0.0f;
    ren.view_xyz[0] = 0.0f, ren.view_xyz[1] = 300.0f, ren.view_xyz[2] = 3000.0f;
  }
  std::vector<Line> draw() {
    rec = Rec3d{};
    OLD_plot_cool_hud(1);
    return lines_of(rec);
  }
};

TEST_F(LegacyGates, FifteenGatesPerEndClimbAndFade) {
  const auto l = draw();
  ASSERT_EQ(rec.begins.size(), 1u);
  EXPECT_EQ(rec.begins[0].first, static_cast<unsigned>(GL_LINES));
  ASSERT_EQ(l.size(), 4u + 2u * 15u * 3u);
  // The outline, white and opaque, across the far end first.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(l[k].rgba[0], 1.0f);
    EXPECT_EQ(l[k].rgba[3], 1.0f);
  }
  EXPECT_EQ(l[0].a[2], -2000.0f);
  EXPECT_EQ(l[0].b[2], -2000.0f);
  struct gate_case {
    int n;
    float d, dy, height, alpha;
  };
  const gate_case cases[] = {{1, 185.2f, 10.0f, 9.26f, 0.4833f},
                             {4, 1296.4f, 12.964f, 64.82f, 0.3833f},
                             {8, 2778.0f, 27.78f, 138.90f, 0.25f},
                             {15, 5370.8f, 53.708f, 268.54f, 0.0167f}};
  for (const gate_case &c : cases) {
    // The first end's gates, south of it (z growing) for heading 0.
    const Line &left = l[4 + 3 * (c.n - 1)];
    const Line &floor = l[4 + 3 * (c.n - 1) + 2];
    EXPECT_NEAR(left.a[2], c.d, 0.05f) << c.n;
    EXPECT_NEAR(left.a[1] - left.b[1], 2.0f * c.dy, 0.01f) << c.n;
    EXPECT_NEAR(0.5f * (left.a[1] + left.b[1]), c.height, 0.02f) << c.n;
    EXPECT_NEAR(floor.b[0] - floor.a[0], 4.0f * c.dy, 0.01f) << c.n;
    EXPECT_NEAR(left.rgba[3], c.alpha, 1e-4f) << c.n;
    EXPECT_NEAR(left.rgba[0], 0.8f, 1e-6f) << c.n;
  }
  // The opposite end's gates lie north of it.
  for (int k = 4 + 45; k < static_cast<int>(l.size()); ++k)
    EXPECT_LT(l[k].a[2], -2000.0f);
  // Nothing at 3.0 nm or beyond.
  for (const Line &x : l)
    EXPECT_LT(std::fabs(x.a[2]), 2000.0f + 5556.0f);
}

TEST_F(LegacyGates, WhichRunwaysAndEndsAreDrawn) {
  // An end exactly 6 nm away gets no gates but its outline.
  ren.view_xyz[2] = 11112.0f;
  EXPECT_EQ(draw().size(), 4u);
  ren.view_xyz[2] = 11111.0f;
  EXPECT_EQ(draw().size(), 4u + 45u);
  ren.view_xyz[2] = 3000.0f;

  // A taxiway is never drawn; a runway with only its tested opposite corner
  // in the box (widened by 2 km) is; one with neither is not.
  const float tlo[2][3] = {{-50, 0, 0}, {-40, 0, 0}},
              thi[2][3] = {{-50, 0, -500}, {-40, 0, -500}};
  add_runway("x1", 0.0f, tlo, thi);
  const float olo[2][3] = {{30000, 0, 6000}, {30020, 0, 6000}},
              ohi[2][3] = {{30000, 0, 4000}, {20000, 0, 4900}};
  add_runway("18", 0.0f, olo, ohi);
  const float flo[2][3] = {{30000, 0, 6000}, {0, 0, 0}},
              fhi[2][3] = {{0, 0, 0}, {30020, 0, 5100}};
  add_runway("27", 0.0f, flo, fhi);
  auto l = draw();
  // The first runway whole, the second's outline (its ends far away).
  EXPECT_EQ(l.size(), 4u + 90u + 4u);
  EXPECT_EQ(l[94].a[0], 30000.0f);

  // Night vision: both colours pure green.
  ren.night_vision_on = 1;
  l = draw();
  for (const Line &x : l) {
    EXPECT_EQ(x.rgba[0], 0.0f);
    EXPECT_EQ(x.rgba[1], 1.0f);
    EXPECT_EQ(x.rgba[2], 0.0f);
  }
}

TEST_F(LegacyGates, PowerGateAndEmptyList) {
  flt[0].ENGN_bat_volt[0] = 0.1f;
  EXPECT_TRUE(draw().empty());
  EXPECT_EQ(rec.states, 0);
  EXPECT_TRUE(rec.begins.empty());
  flt[0].ENGN_bat_volt[0] = 0.1001f;
  EXPECT_EQ(draw().size(), 94u);
  vec_apt.clear(), apt_lcl_max = -1;
  EXPECT_TRUE(draw().empty());
  EXPECT_EQ(rec.states, 1);
  EXPECT_EQ(rec.begins.size(), 1u);
  EXPECT_EQ(rec.ends, 1);
}

// ---------------------------------------------------------------- HITS pages
// The centres of the page marks drawn, by slot origin (state 0; the map
// page's track read-out box is the type's cell in state 1).
std::vector<std::pair<float, float>> marks() {
  std::vector<std::pair<float, float>> out;
  for (const OLD_draw &d : LegacyTest::drawn(OLD_draw_kind::cell))
    if (d.id == 191 && d.state == 0)
      out.push_back({d.x + d.w / 2, d.y + d.h / 2});
  return out;
}

TEST_F(LegacyHits, PageButtonsSwitchTheClickedDisplayOnly) {
  const std::vector<int> three = {191, 191, 191};
  pass(three);
  // Views on the first and third, the map on the second.
  using P = std::pair<float, float>;
  EXPECT_EQ(marks(), (std::vector<P>{{OX - 88, OY - 150},
                                     {OX + 400 - 54, OY - 150},
                                     {OX + 800 - 88, OY - 150}}));
  EXPECT_EQ(viewports(3), 2);
  // The lit-button cell, 30 x 20 whatever the size.
  for (const OLD_draw &d : drawn(OLD_draw_kind::cell)) {
    if (d.id != 191 || d.state != 0)
      continue;
    EXPECT_EQ(d.w, 30.0f);
    EXPECT_EQ(d.h, 20.0f);
  }

  // A click on the second display's view button shows its view at once.
  mnw.mx = OX + 400 - 88, mnw.my = OY - 150, mnw.mouse_clicked = 1;
  pass(three);
  EXPECT_EQ(marks()[1], P(OX + 400 - 88, OY - 150));
  EXPECT_EQ(viewports(3), 3);
  mouse_away();
  // The first display's map button: the third follows it.
  mnw.mx = OX - 54, mnw.my = OY - 150, mnw.mouse_clicked = 1;
  pass(three);
  EXPECT_EQ(marks(), (std::vector<P>{{OX - 54, OY - 150},
                                     {OX + 400 - 88, OY - 150},
                                     {OX + 800 - 54, OY - 150}}));
  EXPECT_EQ(viewports(3), 1);
  mouse_away();

  // Hot spots shown: both buttons framed, 20 x 20; a menu open: dead.
  const int shown = msc.show_hotspots;
  msc.show_hotspots = 1;
  mnw.menu_up = 3;
  mnw.mx = OX - 88, mnw.my = OY - 150, mnw.mouse_clicked = 1;
  pass({191});
  msc.show_hotspots = shown;
  mnw.menu_up = -1;
  mouse_away();
  const auto frames = drawn(OLD_draw_kind::frame);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].x, OX - 98);
  EXPECT_EQ(frames[1].x, OX - 64);
  for (const OLD_draw &f : frames) {
    EXPECT_EQ(f.w, 20.0f);
    EXPECT_EQ(f.h, 20.0f);
    EXPECT_EQ(f.colour, 52);
  }
  EXPECT_EQ(marks()[0], P(OX - 54, OY - 150));

  // Twice the size: the mark's place scales.
  OLD_hits_reset();
  pass({191}, 2.0f);
  EXPECT_EQ(marks(), (std::vector<P>{{OX - 176, OY - 300}}));
}

TEST_F(LegacyHits, UnpoweredOrFailedDrawsNothingAndButtonsAreDead) {
  struct blank_case {
    const char *what;
    int avionics;
    float volts;
    int fail;
  };
  const blank_case cases[] = {{"avionics off", 0, 1.0f, 0},
                              {"bus 0.1", 1, 0.1f, 0},
                              {"EFIS failed", 1, 1.0f, 6}};
  for (const blank_case &c : cases) {
    stg.avionics = c.avionics, flt[0].ENGN_bat_volt[0] = c.volts,
    flt[0].fail_stat[7] = static_cast<char>(c.fail);
    mnw.mx = OX - 54, mnw.my = OY - 150, mnw.mouse_clicked = 1;
    pass({191});
    EXPECT_TRUE(OLD_rec.calls.empty()) << c.what;
    EXPECT_EQ(viewports(3), 0) << c.what;
    EXPECT_TRUE(rec.v.empty()) << c.what;
  }
  mouse_away();
  stg.avionics = 1, flt[0].ENGN_bat_volt[0] = 1.0f, flt[0].fail_stat[7] = 0;
  pass({191});
  EXPECT_EQ(viewports(3), 1); // the dead clicks left the view page
}

// ---------------------------------------------------------------- terrain
TEST_F(LegacyHits, TerrainPassesCoverTheWindowOnceEach) {
  for (int i = 0; i < REGN_IDIM; ++i)
    for (int j = 0; j < REGN_JDIM; ++j)
      planexyz[i][j][0] = static_cast<float>(i), planexyz[i][j][1] = 0.0f,
      planexyz[i][j][2] = static_cast<float>(j);
  // Water in a band of columns and a lone point; cells touching them are wet.
  for (int j = 0; j < REGN_JDIM; ++j)
    landuse[95][j] = 14;
  landuse[105][205] = 15;
  pass({191});
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(100, 200, 100500, -199500, &i1, &j1, &i2, &j2, &x1, &z1, &x2,
                &z2, 0.0f, 11.0f * 1852.0f);
  ASSERT_LT(i1, i2);
  ASSERT_LT(j1, j2);
  // Cells per pass from the strips: each strip's columns less its last.
  std::map<std::pair<int, int>, std::vector<int>> seen;
  for (size_t b = 0; b < rec.begins.size(); ++b) {
    if (rec.begins[b].first != static_cast<unsigned>(GL_TRIANGLE_STRIP))
      continue;
    const size_t from = rec.begins[b].second,
                 to = b + 1 < rec.begins.size() ? rec.begins[b + 1].second
                                                : rec.v.size();
    ASSERT_EQ((to - from) % 2, 0u);
    for (size_t k = from; k + 2 < to; k += 2) {
      const int i = static_cast<int>(rec.v[k].p[0]),
                j = static_cast<int>(rec.v[k].p[2]);
      EXPECT_EQ(rec.v[k + 1].p[2], static_cast<float>(j + 1));
      seen[{i, j}].push_back(rec.v[k].tex);
    }
  }
  size_t wet = 0;
  for (int i = i1; i < i2; ++i)
    for (int j = j1; j < j2; ++j) {
      const auto it = seen.find({i, j});
      ASSERT_NE(it, seen.end()) << i << "," << j;
      ASSERT_EQ(it->second.size(), 1u) << i << "," << j;
      const bool w = i == 94 || i == 95 ||
                     ((i == 104 || i == 105) && (j == 204 || j == 205));
      EXPECT_EQ(it->second[0], w ? 197 : 196) << i << "," << j;
      wet += w;
    }
  EXPECT_EQ(seen.size(), static_cast<size_t>((i2 - i1) * (j2 - j1)));
  EXPECT_GT(wet, 0u);
  // The backdrop first, in the sky colour; under night vision pure green.
  ASSERT_FALSE(rec.v.empty());
  EXPECT_EQ(rec.v[0].mode, static_cast<unsigned>(GL_QUAD_STRIP));
  EXPECT_NEAR(rec.v[0].rgba[0], 0.7f, 1e-6f);
  EXPECT_NEAR(rec.v[0].rgba[1], 0.8f, 1e-6f);
  EXPECT_NEAR(rec.v[0].rgba[2], 1.0f, 1e-6f);
  ren.night_vision_on = 1;
  pass({191});
  EXPECT_EQ(rec.v[0].rgba[0], 0.0f);
  EXPECT_EQ(rec.v[0].rgba[1], 1.0f);
  EXPECT_EQ(rec.v[0].rgba[2], 0.0f);
  for (auto &col : planexyz)
    for (auto &p : col)
      p[0] = p[1] = p[2] = 0.0f;
}

TEST_F(LegacyHits, RunwaysDrawnInTheWindowButNotWaterOrTaxiways) {
  // The metre window of a north heading: x 100500 +- 20372, z -219872 to
  // -199500.
  const float x0 = 100500.0f, zs = -199500.0f;
  auto strip = [](float x, float z, float out[2][3]) {
    out[0][0] = x, out[0][1] = 0, out[0][2] = z, out[1][0] = x + 40,
    out[1][1] = 0, out[1][2] = z;
  };
  float lo[2][3], hi[2][3];
  strip(x0, zs - 5000, lo), strip(x0, zs - 7000, hi);
  add_runway("36", 0.0f, lo, hi);      // 0: in view
  add_runway("x2", 0.0f, lo, hi);      // 1: taxiway
  add_runway("18", 0.0f, lo, hi, 177); // 2: water runway
  strip(x0, zs + 1999, lo), strip(x0, zs + 1999, hi);
  add_runway("09", 0.0f, lo, hi); // 3: just inside the 2 km margin
  strip(x0, zs + 2100, lo), strip(x0, zs + 2100, hi);
  add_runway("27", 0.0f, lo, hi); // 4: outside
  pass({191});
  using P = std::pair<int, int>;
  EXPECT_EQ(rec.runways, (std::vector<P>{{0, 3}, {0, 0}})); // last record first
}

// ---------------------------------------------------------------- weapon TV
TEST_F(LegacyHits, TvChoosesItsWeaponAndSteersIt) {
  // Unarmed, or no guided weapon: nothing.
  pass({435});
  EXPECT_EQ(viewports(3), 0);
  veh[0].wpn[3].type = 14, veh[0].wpn[7].type = 21, veh[0].wpn[9].type = 5;
  stg.bom_armed = 0;
  pass({435});
  EXPECT_EQ(viewports(3), 0);
  EXPECT_TRUE(OLD_rec.calls.empty());
  EXPECT_TRUE(rec.v.empty());
  stg.bom_armed = 1;
  pass({435});
  ASSERT_EQ(viewports(3), 1);
  // The picture without the display's overlays: no gate lines, no tapes.
  for (const auto &b : rec.begins)
    EXPECT_NE(b.first, static_cast<unsigned>(GL_LINES));
  EXPECT_TRUE(drawn(OLD_draw_kind::glyph).empty());
  for (const PANEL_draw &d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::viewport && d.frame == 3) {
      EXPECT_EQ(d.w, 124.0f);
      EXPECT_EQ(d.h, 94.0f);
    }

  // Drags on the spot at (0, -62) steer station 7's weapon; the spot keeps
  // its size at twice the instrument size.
  struct drag_case {
    float dx, dy, size;
    float rudd, elev;
  };
  const drag_case cases[] = {{9, 0, 1, 1, 0},
                             {0, 4.5f, 1, 0, -0.5f},
                             {20, 0, 1, 0, -0.5f},
                             {-4.5f, -9, 2, -0.5f, 1}};
  for (const drag_case &c : cases) {
    mnw.now_dragging = 1, mnw.mx = OX + c.dx, mnw.my = OY - 62 + c.dy;
    pass({435}, c.size);
    EXPECT_FLOAT_EQ(veh[0].wpn[7].rudd_rat, c.rudd) << c.dx << "," << c.dy;
    EXPECT_FLOAT_EQ(veh[0].wpn[7].elev_rat, c.elev) << c.dx << "," << c.dy;
  }
  // A later drawing of the frame does not steer.
  WORLD_render_of_frame = 1;
  mnw.now_dragging = 1, mnw.mx = OX + 9, mnw.my = OY - 62;
  pass({435});
  EXPECT_FLOAT_EQ(veh[0].wpn[7].rudd_rat, -0.5f);
  WORLD_render_of_frame = 0;
  // Released: the values stay.
  mouse_away();
  mnw.mx = OX, mnw.my = OY - 62;
  pass({435});
  EXPECT_FLOAT_EQ(veh[0].wpn[7].rudd_rat, -0.5f);
  EXPECT_EQ(veh[0].wpn[3].rudd_rat, 0.0f);

  // Station 2's weapon flying free in action mode 1 takes the picture.
  veh[0].wpn[2].type = 14, veh[0].wpn[2].free_flyer = 1,
  veh[0].wpn[2].action_mode = 1;
  mnw.now_dragging = 1, mnw.mx = OX + 9, mnw.my = OY - 62;
  pass({435});
  EXPECT_FLOAT_EQ(veh[0].wpn[2].rudd_rat, 1.0f);
  EXPECT_FLOAT_EQ(veh[0].wpn[7].rudd_rat, -0.5f);
}

// ---------------------------------------------------------------- readouts
TEST_F(LegacyHits, BarometerAndVerticalSpeedReadouts) {
  nav.baro_setting_HG = 29.92f;
  flt[0].vvi_ind_fpm = -1500.0f;
  pass({191});
  // Barometer at (88, -22) from the origin.
  EXPECT_EQ(row_text(OX + 88, OY - 24, 4), "2992");
  // Vertical speed at (100 - 25, -76 - 3): 15 after its sign cell.
  EXPECT_EQ(row_text(OX + 75, OY - 81, 2), "15");
  EXPECT_EQ(row_text(OX + 69, OY - 81, 1), "?");
  con.metric_press = 1;
  pass({191});
  EXPECT_EQ(row_text(OX + 88, OY - 24, 4), "1013");
}

} // namespace
