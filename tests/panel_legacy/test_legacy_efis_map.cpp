// The legacy moving map through the panel pass: the turn and window test it
// stands on, its frame (range, scale, aircraft point, modes), the supplementary
// display's keys, power and failure, the fixed layers, the symbol families
// with their labels and destination, ships and traffic with the alert.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "SIM_MAIN_records.h"
#include "INITNAV_coords.h"
#include "2_plot_frame.h"
#include "HL_SOUND.h"
#include "hl_defs.h"
#include "legacy_fixture.h"
#include "ol_efis_map.h"
#include "ol_handlers.h"
#include "p_hotspots.h"

namespace {

constexpr int FAILED = 6;

std::vector<int> g_sounds;
int g_planes = 1;
void capture_sound(int snd, float, float) { g_sounds.push_back(snd); }
int planes_answer(int, int) { return g_planes; }

TEST(LegacyMapGeometry, TurnsAndWindowTest)
{
  MACIBM_set_units();
  struct turn {
    float x, z, hdng, rx, rz;
  };
  const turn turns[] = {
      {3.5f, -2.25f, 0, 3.5f, -2.25f}, {1, 0, 90, 0, 1},           {0, 1, 90, -1, 0},
      {1, 0, -90, 0, -1},             {0.3f, 0.7f, 360, 0.3f, 0.7f},
  };
  for (const turn& t : turns) {
    SCOPED_TRACE(t.hdng);
    if (t.hdng == 0) {
      EXPECT_EQ(rx3d(t.x, t.z, 0), t.x);
      EXPECT_EQ(rz3d(t.x, t.z, 0), t.z);
    }
    EXPECT_NEAR(rx3d(t.x, t.z, t.hdng), t.rx, 1e-6);
    EXPECT_NEAR(rz3d(t.x, t.z, t.hdng), t.rz, 1e-6);
  }

  // The 190 by 230 window of the tall map, lower edge at -115.
  const float x1 = -95, y1 = -115, x2 = 95, y2 = 115;
  struct point {
    float x, y;
    int argus, other;
  };
  const point points[] = {
      {0, y1, 1, 0},              // apex: the middle of the lower edge
      {20, y1 + 20, 1, 0},        // on the right line
      {-20, y1 + 20, 1, 0},       // on the left line
      {x1 + 0.5f, y1 + 0.5f, 1, 0},  // just inside a lower corner
      {x2, y2, 1, 1},  {x1, y2, 1, 1},  // upper corners
      {x1, 0, 1, 1},   {x2, 0, 1, 1},  {0, y2, 1, 1},  // edges above both lines
      {x1, y1 + 95, 1, 0},  // the left line reaches the side 95 above the lower edge
      {x1, y1 + 95.5f, 1, 1},
      {50, y1, 1, 0},  // lower edge
      {x2 + 0.01f, 0, 0, 0}, {0, y2 + 0.01f, 0, 0}, {0, y1 - 0.01f, 0, 0},
  };
  for (const point& p : points) {
    SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
    ins_type = 331;
    EXPECT_EQ(OLD_in_efis(x1, y1, x2, y2, p.x, p.y), p.argus);
    for (int t : {185, 191, 372}) {
      ins_type = t;
      EXPECT_EQ(OLD_in_efis(x1, y1, x2, y2, p.x, p.y), p.other);
    }
  }
}

class LegacyEfisMap : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    kept_con_ = con, kept_env_ = env;
    MACIBM_set_units();
    con.planet_rad = 6378145.0f;
    con.planet_deg_mtrs = con.nmtomtrs * 60.0f;
    use_real(OLD_H_EFIS_MAP);
    stg.battery = 1;
    for (float& v : flt[0].ENGN_bat_volt) v = 1.0f;
    stg.avionics = 1;
    stg.numacf = 1;
    stg.drawboats = 0;
    flt[0].fail_stat[8] = 0;
    nav.map_mode_is_HSI = 0;
    nav.map_range_sel = 2;
    nav.arg_mode = 8;
    nav.EFIS_wxr = nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 0;
    for (int r = 0; r < 4; ++r) nav.nav_type[r] = 0;
    for (int i = 0; i < 100; ++i) nav.fms_lat[i] = nav.fms_lon[i] = 0.0f;
    nav.fms_next_index = 0;
    nav.gps_type = 0;
    env.planet = 0, env.lat_sou = 40, env.lon_wes = -80, env.mag_var = 0;
    flt[0].dob_x = flt[0].dob_z = flt[0].dob_y = 0;
    flt[0].psi = 0, flt[0].h_path = 0, flt[0].V_msc = 0;
    flt[0].onground_any = 0;
    kept_nav_ = vec_nav, kept_fix_ = vec_fix, kept_apt_ = vec_apt;
    vec_nav.clear(), vec_fix.clear(), vec_apt.clear();
    ndb_lcl_max = vor_lcl_max = fix_lcl_max = apt_lcl_max = -1;
    o_tcas_alert = 0;
    g_sounds.clear();
    g_planes = 1;
    OLD_map_play_sound = capture_sound;
    OLD_map_planes_to_handle = planes_answer;
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    vec_nav = kept_nav_, vec_fix = kept_fix_, vec_apt = kept_apt_;
    ndb_lcl_max = vor_lcl_max = fix_lcl_max = apt_lcl_max = -1;
    for (int p = 1; p < 4; ++p) flt[p] = flt_struct{};
    con = kept_con_, env = kept_env_;
    OLD_map_play_sound = SOUND_play_buffer;
    LegacyTest::TearDown();
  }
  // The region's reference, as the map takes it.
  static float lat0() { return 40.0f + lat_secs_os[0]; }
  static float lon0() { return -80.0f + lon_secs_os[0]; }
  // A latitude dist_nm north of the reference, on its meridian.
  static float north(float dist_nm) { return lat0() + dist_nm * con.nmtomtrs / con.planet_deg_mtrs; }
  static void add_vor(float lat, float lon, const char* id)
  {
    vec_nav_struct n{};
    n.lat = lat, n.lon = lon;
    std::snprintf(n.nav_id, sizeof n.nav_id, "%s", id);
    vec_nav.push_back(n);
    vor_lcl_to_wrl[++vor_lcl_max] = static_cast<int>(vec_nav.size()) - 1;
  }
  // The aircraft at the region's reference point.
  static void aircraft_at_reference()
  {
    flt[0].dob_x = 0, flt[0].dob_z = 0;
  }
  // Symbol quads: 1 the near sheet's map symbols, 0 the ships' cell.
  static std::vector<OLD_draw> cells(int near_symbols)
  {
    std::vector<OLD_draw> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell))
      if (d.id == (near_symbols == 1 ? 0 : 1)) out.push_back(d);
    return out;
  }
  static std::vector<OLD_draw> needles(int kind)
  {
    std::vector<OLD_draw> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::needle))
      if (d.id == kind) out.push_back(d);
    return out;
  }
  static std::vector<OLD_draw> lines(int colour)
  {
    std::vector<OLD_draw> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::line))
      if (d.colour == colour) out.push_back(d);
    return out;
  }
  // Glyphs drawn on the row y.
  static int glyphs_at(float y)
  {
    int n = 0;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
      if (d.y <= y + 0.01f && d.y >= y - 2.01f) ++n;
    return n;
  }
  static std::vector<int> glyph_cells()
  {
    std::vector<int> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph)) out.push_back(d.id);
    return out;
  }

private:
  con_struct kept_con_{};
  env_struct kept_env_{};
  std::vector<vec_nav_struct> kept_nav_;
  std::vector<vec_fix_struct> kept_fix_;
  std::vector<vec_apt_struct> kept_apt_;
};

TEST_F(LegacyEfisMap, RangeScaleAndAircraftPoint)
{
  nav.EFIS_vor = 1;
  struct row {
    int sel;
    float dist_nm;
  };
  // Each VOR lies at half the selected range: 97.75 of the 195.5 pixels.
  for (const row& r : {row{2, 20}, row{9, 5}, row{0, 5}, row{6, 320}, row{-1, 5}}) {
    SCOPED_TRACE(r.sel);
    nav.map_range_sel = r.sel;
    vec_nav.clear(), vor_lcl_max = -1;
    add_vor(north(r.dist_nm), lon0(), "ABC");
    run({185});
    const auto plane = needles(45);
    ASSERT_EQ(plane.size(), 1u);
    EXPECT_FLOAT_EQ(plane[0].x, 0.0f);
    EXPECT_FLOAT_EQ(plane[0].y, -115.0f + 34.5f);
    const auto vor = cells(1);
    ASSERT_EQ(vor.size(), 1u);
    EXPECT_EQ(vor[0].x + 7, 0.0f);
    EXPECT_EQ(vor[0].y + 7, std::round(-80.5f + 97.75f));
    EXPECT_EQ(vor[0].w, 14.0f);
    EXPECT_FLOAT_EQ(vor[0].s1, 41);
    EXPECT_FLOAT_EQ(vor[0].t1, 215);
  }
}

TEST_F(LegacyEfisMap, DoubleSizeDoublesTheFrameNotTheSymbols)
{
  nav.EFIS_vor = 1;
  add_vor(north(10), lon0(), "ABC");
  veh[0].ins_size[0] = 2.0f;
  run({185});
  const auto plane = needles(45);
  ASSERT_EQ(plane.size(), 1u);
  EXPECT_FLOAT_EQ(plane[0].y, -161.0f);
  const auto vor = cells(1);
  ASSERT_EQ(vor.size(), 1u);
  EXPECT_EQ(vor[0].y + 7, std::round(-161.0f + 97.75f));
  EXPECT_EQ(vor[0].w, 14.0f);
  const auto clip = drawn(OLD_draw_kind::scissor);
  ASSERT_FALSE(clip.empty());
  EXPECT_FLOAT_EQ(clip[0].x, -190);
  EXPECT_FLOAT_EQ(clip[0].y, -230);
  EXPECT_FLOAT_EQ(clip[0].w, 380);
  EXPECT_FLOAT_EQ(clip[0].h, 460);
  // The read-out box keeps its sheet size, 6 pixels above the window.
  int boxes = 0;
  for (const OLD_draw& d : drawn(OLD_draw_kind::cell))
    if (d.id == 185) {
      ++boxes;
      EXPECT_FLOAT_EQ(d.w, 58.0f);
      EXPECT_FLOAT_EQ(d.y + d.h / 2, 236.0f);
    }
  EXPECT_EQ(boxes, 1);
}

TEST_F(LegacyEfisMap, LabelLimitsByFamily)
{
  struct row {
    int* flag;
    int sel;
    bool label;
  };
  const row rows[] = {
      {&nav.EFIS_fix, 1, true}, {&nav.EFIS_fix, 2, false}, {&nav.EFIS_vor, 2, true}, {&nav.EFIS_vor, 3, false},
      {&nav.EFIS_ndb, 3, false}, {&nav.EFIS_ndb, 2, true}, {&nav.EFIS_apt, 6, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.sel << " " << (r.flag == &nav.EFIS_fix));
    vec_nav.clear(), vec_fix.clear(), vec_apt.clear();
    ndb_lcl_max = vor_lcl_max = fix_lcl_max = apt_lcl_max = -1;
    nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = nav.EFIS_apt = 0;
    *r.flag = 1;
    nav.map_range_sel = r.sel;
    const float lat = north(1.0f);
    vec_nav_struct n{};
    n.lat = lat, n.lon = lon0();
    std::snprintf(n.nav_id, sizeof n.nav_id, "NAV");
    vec_nav.push_back(n);
    vor_lcl_to_wrl[0] = ndb_lcl_to_wrl[0] = 0, vor_lcl_max = ndb_lcl_max = 0;
    vec_fix_struct f{};
    f.lat = lat, f.lon = lon0();
    std::snprintf(f.fix_name, sizeof f.fix_name, "FIXXY");
    vec_fix.push_back(f);
    fix_lcl_to_wrl[0] = 0, fix_lcl_max = 0;
    vec_apt_struct a{};
    std::snprintf(a.apt_id, sizeof a.apt_id, "KAPT");
    vec_rwy_struct w{};
    w.lat = lat, w.lon = lon0();
    a.rwy.push_back(w);
    vec_apt.push_back(a);
    apt_lcl_to_wrl[0] = 0, apt_lcl_max = 0;
    run({185});
    const auto sym = cells(1);
    ASSERT_EQ(sym.size(), 1u);
    EXPECT_EQ(glyphs_at(sym[0].y + 7 - 15) > 0, r.label);
  }
}

// Symbols of a family keep two cells apart: of three VORs, the one a
// twentieth of a mile from the first is left out, the one two miles on is
// drawn; an airport on the first VOR is of another family and drawn, and
// stays when the VORs go off.
TEST_F(LegacyEfisMap, SymbolsOfAFamilyDoNotPileOnOneAnother)
{
  vec_nav.clear(), vec_fix.clear(), vec_apt.clear();
  ndb_lcl_max = vor_lcl_max = fix_lcl_max = apt_lcl_max = -1;
  nav.EFIS_fix = nav.EFIS_ndb = 0;
  nav.EFIS_vor = nav.EFIS_apt = 1;
  nav.map_range_sel = 0;  // 10 nm: some 20 pixels a mile
  add_vor(north(1.0f), lon0(), "ONE");
  add_vor(north(1.05f), lon0(), "TWO");
  add_vor(north(3.0f), lon0(), "SIX");
  vec_apt_struct a{};
  std::snprintf(a.apt_id, sizeof a.apt_id, "KAPT");
  vec_rwy_struct w{};
  w.lat = north(1.0f), w.lon = lon0();
  a.rwy.push_back(w);
  vec_apt.push_back(a);
  apt_lcl_to_wrl[0] = 0, apt_lcl_max = 0;
  run({185});
  const auto sym = cells(1);
  ASSERT_EQ(sym.size(), 3u) << "two VORs and the airport";
  std::vector<float> ys;
  for (const OLD_draw& d : sym) ys.push_back(d.y);
  std::sort(ys.begin(), ys.end());
  EXPECT_GT(ys[2] - ys[0], 28.0f) << "the VOR two miles on";
  // Each frame lays the map out again: the same three.
  run({185});
  EXPECT_EQ(cells(1).size(), 3u);
  nav.EFIS_vor = 0;
  run({185});
  EXPECT_EQ(cells(1).size(), 1u) << "the airport alone";
}

TEST_F(LegacyEfisMap, GpsDestinationDrawnWithItsFamilyOffAndStaleIndicesDrawNothing)
{
  add_vor(north(10), lon0(), "VVV");
  vor_lcl_max = -1;  // not in the shown list
  nav.gps_type = 3, nav.gps_use_index = 0, nav.gps_vor_index = 0;
  run({185});
  ASSERT_EQ(cells(1).size(), 1u);
  EXPECT_GT(glyphs_at(cells(1)[0].y + 7 - 15), 0);

  // A valid index in use but a destination index past the database.
  nav.gps_vor_index = 5;
  run({185});
  EXPECT_TRUE(cells(1).empty());
  nav.gps_type = 2, nav.gps_ndb_index = -3;
  run({185});
  EXPECT_TRUE(cells(1).empty());
  nav.gps_type = 11, nav.gps_fix_index = 0;  // vec_fix is empty
  run({185});
  EXPECT_TRUE(cells(1).empty());

  // The destination airport past vec_apt: no runway, line or identifier.
  nav.EFIS_apt = 1;
  nav.gps_type = 1, nav.gps_apt_index = 7;
  run({185});
  EXPECT_TRUE(needles(47).empty());
}

TEST_F(LegacyEfisMap, DestinationRunwayOnlyWithAirportsOnAndTurnedByThePlannedEnd)
{
  vec_apt_struct a{};
  std::snprintf(a.apt_id, sizeof a.apt_id, "KDST");
  vec_rwy_struct w{};
  w.lat = lat0(), w.lon = lon0(), w.psi_true = 90;
  a.rwy.push_back(w);
  vec_apt.push_back(a);
  apt_lcl_to_wrl[0] = 0, apt_lcl_max = 0;
  double x = 0, y = 0, z = 0;
  xdob_xyz_with_latlonel(&x, &y, &z, lat0(), lon0(), 0);
  flt[0].dob_x = x, flt[0].dob_z = z + 1000.0;  // 1 km south of it
  nav.gps_type = 1, nav.gps_apt_index = 0;
  nav.EFIS_apt = 0;
  run({185});
  EXPECT_TRUE(needles(47).empty());
  nav.EFIS_apt = 1;
  for (int dir : {0, 1}) {
    atc.plan_rwy_dir = dir;
    run({185});
    const auto rwy = needles(47);
    ASSERT_EQ(rwy.size(), 1u);
    EXPECT_FLOAT_EQ(rwy[0].angle, 90.0f + 180.0f * dir);
    // Drawn as its runway, not as an airport symbol.
    EXPECT_TRUE(cells(1).empty());
    const auto approach = lines(43);
    ASSERT_FALSE(approach.empty());
    // The approach line runs 20 km back along the runway: west for 090,
    // east for its opposite end.
    const OLD_draw& l = approach.back();
    EXPECT_NEAR(l.x, rwy[0].x, 0.01);
    if (dir == 0) {
      EXPECT_LT(l.w, -50.0f);
    } else {
      EXPECT_GT(l.w, 50.0f);
    }
  }
  atc.plan_rwy_dir = 0;
}

TEST_F(LegacyEfisMap, PowerFailureAndHsiMode)
{
  struct row {
    int type, avionics, failed, hsi;
    bool anything, plane;
  };
  // In HSI mode the six map types hand the slot to the HSI (drawn, but no
  // map aircraft), skipping their own failure blank.
  const row rows[] = {
      {185, 0, 0, 0, false, false}, {185, 1, 1, 0, false, false}, {371, 1, 1, 0, false, false},
      {333, 1, 1, 0, true, true},   {331, 1, 1, 0, true, true},   {185, 1, 0, 1, true, false},
      {373, 1, 0, 1, true, false},  {331, 1, 0, 1, true, true},   {187, 1, 0, 0, true, true},
      {331, 0, 0, 0, false, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.type << " av " << r.avionics << " fail " << r.failed << " hsi " << r.hsi);
    stg.avionics = r.avionics;
    flt[0].fail_stat[8] = r.failed ? FAILED : 0;
    nav.map_mode_is_HSI = r.hsi;
    run({r.type});
    EXPECT_EQ(!OLD_rec.calls.empty(), r.anything);
    EXPECT_EQ(needles(45).size() + needles(44).size(), r.plane ? 1u : 0u);
  }
  // The synthetic view's page keeps its map in HSI mode and under failure 8.
  stg.avionics = 1;
  flt[0].fail_stat[8] = FAILED;
  nav.map_mode_is_HSI = 1;
  ins_type = 191, ins_size = 1.0f;
  OLD_rec.calls.clear();
  OLD_update_EFIS_map();
  EXPECT_EQ(needles(45).size(), 1u);
}

TEST_F(LegacyEfisMap, SupplementaryDisplayKeysAndPages)
{
  struct row {
    float x, y;
    int mode, sel_before, sel_after;
  };
  const row rows[] = {
      {38, 30, 7, 2, 2},   {38, 14, 8, 2, 2}, {38, 0, 9, 2, 2},  {38, -25, 8, 2, 2},  // in both range keys
      {38, -15, 8, 2, 1}, {38, -30, 8, 2, 3}, {38, -15, 8, 0, 0}, {38, -30, 8, 6, 6},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.x << ", " << r.y);
    nav.arg_mode = 8, nav.map_range_sel = r.sel_before;
    mnw.mx = r.x, mnw.my = r.y, mnw.mouse_clicked = 1;
    run({331});
    mouse_away();
    EXPECT_EQ(nav.arg_mode, r.mode);
    EXPECT_EQ(nav.map_range_sel, r.sel_after);
    // The lit lamp in the click's frame.
    int lit = 0;
    for (const OLD_draw& d : drawn(OLD_draw_kind::fill))
      if (d.colour == 56) {
        ++lit;
        EXPECT_FLOAT_EQ(d.y, (r.mode == 7 ? 23.0f : r.mode == 8 ? 8.0f : -7.0f));
      }
    EXPECT_EQ(lit, 1);
    int green = 0;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph)) green += d.colour == 44;
    EXPECT_EQ(green, 2);
  }
  // Page 9 keeps north up and turns the aircraft symbol; 7 and 8 do not.
  flt[0].psi = 30;
  for (int mode : {7, 8, 9}) {
    nav.arg_mode = mode;
    run({331});
    const auto plane = needles(44);
    ASSERT_EQ(plane.size(), 1u);
    EXPECT_FLOAT_EQ(plane[0].angle, mode == 9 ? 30.0f : 0.0f);
    EXPECT_FLOAT_EQ(plane[0].x, -8.5f);
    EXPECT_FLOAT_EQ(plane[0].y, mode == 8 ? -20.0f : 0.0f);
  }
}

TEST_F(LegacyEfisMap, FixedLayersCardPointersAndLegs)
{
  // The card only from texture resolution 3.
  for (int res : {2, 3}) {
    mnw.tex_res = res;
    run({185});
    EXPECT_EQ(drawn(OLD_draw_kind::card).size(), res >= 3 ? 1u : 0u);
  }
  struct sel {
    int s1, s2;
    std::vector<int> kinds;
  };
  for (int r = 0; r < 4; ++r) nav.nav_type[r] = 3, nav.X_nav[r] = 0, nav.Z_nav[r] = -1000;
  for (const sel& s : {sel{2, 2, {61, 62, 63, 64}}, sel{0, 0, {65, 66, 67, 68}}, sel{2, 0, {61, 62, 67, 68}},
                       sel{1, 1, {}}}) {
    nav.EFIS_1_sel = s.s1, nav.EFIS_2_sel = s.s2;
    run({185});
    std::vector<int> kinds;
    for (const OLD_draw& d : drawn(OLD_draw_kind::needle))
      if (d.id >= 61 && d.id <= 68) kinds.push_back(d.id);
    EXPECT_EQ(kinds, s.kinds);
  }
  // A station straight ahead: the head at the upper edge above the aircraft.
  nav.EFIS_1_sel = 2, nav.EFIS_2_sel = 1;
  run({185});
  ASSERT_EQ(needles(61).size(), 1u);
  EXPECT_NEAR(needles(61)[0].x, 0.0f, 1e-3);
  EXPECT_NEAR(needles(61)[0].y, 115.0f, 1e-3);
  EXPECT_NEAR(needles(62)[0].y, -80.5f - 195.5f, 1e-3);

  // Legs: the aircraft's own position is consistent with its local point.
  flt[0].dob_lat = lat0(), flt[0].dob_lon = lon0(), flt[0].dob_ele = 0;
  double x = 0, y = 0, z = 0;
  xdob_xyz_with_latlonel(&x, &y, &z, flt[0].dob_lat, flt[0].dob_lon, 0);
  flt[0].dob_x = x, flt[0].dob_z = z;
  for (int i = 0; i < 5; ++i) nav.fms_lat[i] = north(2.0f * (i + 1)), nav.fms_lon[i] = lon0();
  struct legs {
    int next;
    size_t count;
    bool from_aircraft;
  };
  for (const legs& l : {legs{-1, 5, true}, legs{0, 5, true}, legs{3, 2, false}}) {
    SCOPED_TRACE(l.next);
    nav.fms_next_index = l.next;
    run({185});
    const auto leg = lines(51);
    ASSERT_EQ(leg.size(), l.count);
    EXPECT_EQ(std::fabs(leg[0].y - -80.5f) < 0.05f, l.from_aircraft);
    if (l.next == 3) {
      EXPECT_NEAR(leg[0].h, 2.0f * 195.5f / 40.0f, 0.1f);  // entry 2 to entry 3
    }
  }
  nav.fms_next_index = 250;
  nav.fms_lat[99] = north(1), nav.fms_lon[99] = lon0();
  run({185});
  EXPECT_EQ(lines(51).size(), 1u);
}

TEST_F(LegacyEfisMap, TrackReadoutBlendAndVariation)
{
  auto readout = [](float psi, float path, float v, float var) {
    flt[0].psi = psi, flt[0].h_path = path, flt[0].V_msc = v, env.mag_var = var;
    OLD_rec.calls.clear();
    ins_type = 185, ins_size = 1.0f;
    OLD_update_EFIS_map();
    std::vector<int> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
      if (d.y > 110.0f) out.push_back(d.id);
    return out;
  };
  EXPECT_FALSE(readout(105, 0, 0, 0).empty());
  EXPECT_EQ(readout(100, 200, 0, 5), readout(105, 0, 0, 0));
  // Not wrapped at north: 350 and 10 at half of 10 m/s blend to 180.
  EXPECT_EQ(readout(350, 10, 5, 0), readout(180, 180, 0, 0));
  EXPECT_EQ(readout(350, 10, 5, -190), readout(350, 350, 0, 0));
  EXPECT_EQ(readout(20, 30, 50, 0), readout(30, 30, 0, 0));  // limited to the path
}

TEST_F(LegacyEfisMap, RadarOnlyDisplayAndRadarPictureAtTheAircraft)
{
  ren.cld_buc00_origin_x = 0, ren.cld_buc00_origin_z = 0, ren.all_bucs_dx = 1000, ren.all_bucs_dz = 1000;
  nav.EFIS_wxr = 0;
  o_tcas_alert = 1;
  run({333});
  ASSERT_EQ(drawn(OLD_draw_kind::frame).size(), 1u);
  EXPECT_TRUE(drawn(OLD_draw_kind::scissor).empty());
  EXPECT_EQ(needles(45).size(), 1u);
  EXPECT_EQ(o_tcas_alert, 1);

  // On the tall map the picture's reference, the aircraft's own point here,
  // stands on the aircraft symbol, so what is ahead shows above it.
  run({185});
  EXPECT_TRUE(drawn(OLD_draw_kind::frame).empty());
  nav.EFIS_wxr = 1;
  flt[0].psi = 70;
  run({185});
  const auto wx = drawn(OLD_draw_kind::frame);
  ASSERT_EQ(wx.size(), 1u);
  EXPECT_FLOAT_EQ(wx[0].x, 0.0f);
  EXPECT_FLOAT_EQ(wx[0].y, -80.5f);
  EXPECT_FLOAT_EQ(wx[0].angle, -70.0f);
  EXPECT_FLOAT_EQ(wx[0].t2, 115.0f);  // clipped to the window
}

TEST_F(LegacyEfisMap, TrafficColoursAlertAndHostCount)
{
  nav.EFIS_tcas = 1;
  stg.numacf = 4;
  g_planes = 4;
  const float ft = con.fttomtrs, nm = con.nmtomtrs;
  // 1000 ft above at 7 nm; 400 ft at 3 nm; 50 ft at 0.5 nm, all ahead.
  flt[1].dob_y = 1000 * ft, flt[1].dob_z = -7 * nm;
  flt[2].dob_y = 400 * ft, flt[2].dob_z = -3 * nm;
  flt[3].dob_y = 50 * ft, flt[3].dob_z = -0.5f * nm;
  nav.map_range_sel = 1;
  run({185});
  std::vector<int> colours;
  for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
    if (d.y < 100.0f && (colours.empty() || colours.back() != d.colour)) colours.push_back(d.colour);
  EXPECT_EQ(colours, (std::vector<int>{43, 51}));
  EXPECT_EQ(g_sounds, std::vector<int>{70});
  // Once while the condition lasts.
  run({185});
  EXPECT_EQ(g_sounds.size(), 1u);
  // A later drawing of the frame judges nothing.
  flt[3].dob_y = 5000 * ft;
  WORLD_render_of_frame = 1;
  run({185});
  EXPECT_EQ(o_tcas_alert, 1);
  WORLD_render_of_frame = 0;
  run({185});
  EXPECT_EQ(o_tcas_alert, 0);
  // On the ground no alert.
  flt[3].dob_y = 50 * ft;
  flt[0].onground_any = 1;
  run({185});
  EXPECT_EQ(g_sounds.size(), 1u);
  flt[0].onground_any = 0;
  // The supplementary display shows no traffic and clears the alert state.
  run({185, 331});
  EXPECT_EQ(g_sounds.size(), 2u);
  EXPECT_EQ(o_tcas_alert, 0);

  // A host answering far more than the slots reads none past them (the
  // sanitizer build holds it), nor more than the aircraft asked for.
  g_planes = 999;
  stg.numacf = 2;
  run({185});
  int os = 0;
  for (const OLD_draw& d : drawn(OLD_draw_kind::glyph)) os += d.colour == 43 || d.colour == 52 || d.colour == 51;
  EXPECT_GT(os, 0);
  stg.numacf = 999;
  run({185});
  SUCCEED();
}

TEST_F(LegacyEfisMap, ShipsOnlyWhenDrawnAndInsideTheArea)
{
  env.boat_x[0] = 0, env.boat_z[0] = -5 * con.nmtomtrs;
  env.boat_x[1] = 0, env.boat_z[1] = 30 * con.nmtomtrs;  // behind, outside
  run({185});
  EXPECT_TRUE(cells(0).empty());
  stg.drawboats = 1;
  run({185});
  const auto ship = cells(0);
  ASSERT_EQ(ship.size(), 1u);
  EXPECT_FLOAT_EQ(ship[0].s1, 7);
  EXPECT_FLOAT_EQ(ship[0].t1, 91);
  EXPECT_EQ(glyphs_at(ship[0].y + 7 - 13), 7);  // "CARRIER" only
}

}  // namespace
