// The moving maps through the panel's recorder: the symbol sheet's symbols,
// labels and font; ranges, modes, orientation and layers; traffic with its
// alert sound; the GPS destination and the route; the small stand-alone
// map's readouts; the options strip. On a window, the symbol sheet's quads
// reach the screen where they are recorded.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITNAV_region.h"
#include "IO_UTILS.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_map.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_step.h"
#include "hl_gl.h"
#include "panel_fixture.h"
#include "plat_window.h"
#include "test_window.h"

namespace {
constexpr int SLOT = 3;
constexpr float WX = 400.0f, WY = 300.0f;
constexpr int TALL = 185;
constexpr float TALL_Y = WY + 47;  // the tall style's map stands 47 units above its slot
constexpr float NM = 1852.0f, DEG = 60.0f * NM;  // metres a nautical mile, a degree

struct sound_call {
  int slot;
  float frq, vol;
};
std::vector<sound_call> g_sounds;
void rec_play(int slot, float frq, float vol) { g_sounds.push_back({slot, frq, vol}); }

int g_planes = 1;
int planes(int, int) { return g_planes; }

struct line {
  int colour;
  float x1, y1, x2, y2;
};
std::vector<line> g_lines;
void rec_lines(int colour, float, const float* xy, int n)
{
  for (int i = 0; i < n; ++i, xy += 4) g_lines.push_back({colour, xy[0], xy[1], xy[2], xy[3]});
}

// A quad of the symbol sheet as the recorder keeps it.
struct quad {
  int code;  // symbol code, glyph or digit
  int row;   // -1 for a symbol
  float cx, cy, x, y, w, h;
  float s1, t1;
};

vec_apt_struct airport(const char* id, int type, float lat, float lon)
{
  vec_apt_struct a{};
  std::snprintf(a.apt_id, sizeof a.apt_id, "%s", id);
  a.apt_type = type;
  vec_rwy_struct r{};
  r.lat = lat, r.lon = lon;
  a.rwy.push_back(r);
  return a;
}

class PanelMap : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    saved_env = env, saved_con = con, saved_ren_cld_x = ren.cld_buc00_origin_x;
    for (int p = 1; p < ACF_SLOTS; ++p) saved_flt[p - 1] = flt[p];
    saved_apt = vec_apt, saved_nav = vec_nav, saved_fix = vec_fix;
    saved_lcl = {apt_lcl_max, ndb_lcl_max, vor_lcl_max, fix_lcl_max};
    vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
    apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;

    // Layer 1 three frames of 200 x 200: the window is +-100 about the slot.
    set_layer_sizes(SLOT, 600.0f, 200.0f, 1024.0f, 256.0f);
    ren.tex_dx_vis[PANEL_LAYER_BASE[3] + SLOT] = 512, ren.tex_dy_vis[PANEL_LAYER_BASE[3] + SLOT] = 512;
    ren.tex_dx_tot[PANEL_LAYER_BASE[3] + SLOT] = 512, ren.tex_dy_tot[PANEL_LAYER_BASE[3] + SLOT] = 512;
    for (int t : {185, 186, 187, 371, 372, 373, 331, 333, 612})
      cus_dat_1[t] = 0, cus_dat_2[t] = 0, cus_dat_3[t] = 0, cus_dat_4[t] = -20;

    env.planet = 0, env.lat_sou = -lat_secs_os[0], env.lon_wes = -lon_secs_os[0], env.mag_var = 0;
    for (int b = 0; b < BOAT_SLOTS; ++b) env.boat_x[b] = env.boat_z[b] = 1.0e7f;
    con.planet_deg_mtrs = DEG, con.nmtomtrs = NM, con.mtrstonm = 1.0f / NM, con.mtrstoft = 1.0f;  // heights below are set in feet
    con.msctokts = 2.0f;
    flt_struct& f = flt[0];
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) f.fail_stat[k] = 0;
    f.dob_x = f.dob_y = f.dob_z = 0, f.dob_lat = f.dob_lon = 0, f.dob_ele = 0;
    f.psi = 0, f.h_path = 0, f.V_msc = 0, f.onground_any = 0;
    stg.avionics = 1, stg.numacf = 1;
    battery_power(true);
    nav.map_range_sel = 2, nav.map_mode = 1, nav.map_mode_is_HSI = 0, nav.arg_mode = 7;
    nav.EFIS_wxr = nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
    nav.gps_type = 0, nav.gps_use_index = -1, nav.gps_apt_index = -1;
    nav.gps_vor_index = nav.gps_ndb_index = nav.gps_fix_index = -1;
    nav.fms_next_index = 0;
    for (int i = 0; i < FMS_ENTRIES; ++i) nav.fms_lat[i] = nav.fms_lon[i] = 0;
    for (int r = 0; r < NAV_RADIOS; ++r) nav.nav_type[r] = 0, nav.ntf[r] = 0;
    MAP_play_sound = rec_play, MAP_planes_to_handle = planes, MAP_lines = rec_lines;
    MAP_tcas_alert = 0, g_planes = 1;
    g_sounds.clear(), g_lines.clear();
    mouse_away();
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    env = saved_env, con = saved_con, ren.cld_buc00_origin_x = saved_ren_cld_x;
    for (int p = 1; p < ACF_SLOTS; ++p) flt[p] = saved_flt[p - 1];
    vec_apt = saved_apt, vec_nav = saved_nav, vec_fix = saved_fix;
    apt_lcl_max = saved_lcl[0], ndb_lcl_max = saved_lcl[1], vor_lcl_max = saved_lcl[2], fix_lcl_max = saved_lcl[3];
    PanelTest::TearDown();
  }

  static void draw(int type) { draw_at(type, WX, WY); }
  // The map alone on the panel drawn; in the frame's first drawing after
  // the frame's cockpit step.
  static void draw_at(int type, float x, float y)
  {
    if (PANEL_frame_step) {
      for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == SLOT ? type : -1;
      PANEL_cockpit_step();
    }
    ins_index = SLOT, ins_type = type, ins_size = 1.0f;
    mnw.win_x = x, mnw.win_y = y;
    PANEL_rec_start(0);
    update_EFIS_map();
  }
  // The sheet's symbols (16 or 24 units high) and glyphs of the last frame.
  static std::vector<quad> symbols()
  {
    std::vector<quad> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::quad_2d && d.layer == 3 && d.row == -1)
        out.push_back({d.frame, d.row, d.x + d.w / 2, d.y + d.h / 2, d.x, d.y, d.w, d.h, d.s1, d.t1});
    return out;
  }
  static std::vector<quad> glyphs()
  {
    std::vector<quad> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::quad_2d && d.layer == 3 && d.row >= 0 && d.w == 4.0f)
        out.push_back({d.frame, d.row, 0, 0, d.x, d.y, d.w, d.h, d.s1, d.t1});
    return out;
  }
  static std::vector<int> codes()
  {
    std::vector<int> out;
    for (const quad& q : symbols()) out.push_back(q.code);
    return out;
  }
  static std::vector<int> labels_glyphs()
  {
    std::vector<int> out;
    for (const quad& q : glyphs()) out.push_back(q.code);
    return out;
  }
  // An airport `nm` north of the aircraft, in the region list.
  static int add_airport(const char* id, float nm_north, float nm_east = 0, int type = 1, bool local = true)
  {
    vec_apt.push_back(airport(id, type, nm_north / 60.0f, nm_east / 60.0f));
    const int w = static_cast<int>(vec_apt.size()) - 1;
    if (local) apt_lcl_to_wrl[++apt_lcl_max] = w;
    return w;
  }
  static int add_navaid(const char* id, float nm_north, int* lcl_max, int* lcl)
  {
    vec_nav_struct n{};
    n.lat = nm_north / 60.0f;
    std::snprintf(n.nav_id, sizeof n.nav_id, "%s", id);
    vec_nav.push_back(n);
    const int w = static_cast<int>(vec_nav.size()) - 1;
    if (lcl) lcl[++*lcl_max] = w;
    return w;
  }
  static int add_fix(const char* id, float nm_north)
  {
    vec_fix_struct x{};
    x.lat = nm_north / 60.0f;
    std::snprintf(x.fix_name, sizeof x.fix_name, "%s", id);
    vec_fix.push_back(x);
    fix_lcl_to_wrl[++fix_lcl_max] = static_cast<int>(vec_fix.size()) - 1;
    return fix_lcl_to_wrl[fix_lcl_max];
  }
  // Another aircraft `nm` north and `ft` above.
  static void other(int p, float nm_north, float ft)
  {
    flt[p].dob_x = 0, flt[p].dob_z = -nm_north * NM, flt[p].dob_y = ft;
  }
  static float rose_angle()
  {
    for (const PANEL_draw& d : REC_overlays(2)) return d.angle;
    return NAN;
  }

  env_struct saved_env{};
  con_struct saved_con{};
  float saved_ren_cld_x = 0;
  flt_struct saved_flt[ACF_SLOTS - 1]{};
  std::vector<vec_apt_struct> saved_apt;
  std::vector<vec_nav_struct> saved_nav;
  std::vector<vec_fix_struct> saved_fix;
  std::array<int, 4> saved_lcl{};
};

// ------------------------------------------------------------------ symbols and labels

TEST_F(PanelMap, RangeSelectorSetsTheScaleToTheWindowTop)
{
  add_airport("FAR", 40);
  add_airport("NEAR", 5);
  struct {
    int sel;
    size_t shown;
    float first_y;  // above the rose centre; the window top is 100 up
  } cases[] = {{3, 2, 50}, {9, 1, 50}, {-1, 1, 50}, {0, 1, 50}, {6, 1, 100.0f * 40 / 640}};
  // At 640 nm the two stand 5.5 units apart: the first in the list stays.
  for (auto c : cases) {
    nav.map_range_sel = c.sel;
    draw(TALL);
    const auto s = symbols();
    ASSERT_EQ(s.size(), c.shown) << c.sel;
    EXPECT_NEAR(s[0].cy - TALL_Y, c.first_y, 1.0f) << c.sel;
    EXPECT_NEAR(s[0].cx, WX, 0.5f);
  }
}

// Each style's window stands off its slot by its own rise, at the slot's
// size: the background frame (layer 1) is centred there.
TEST_F(PanelMap, WindowStandsOffTheSlotAtTheSlotsSize)
{
  const struct {
    int type;
    float rise;
  } styles[] = {{185, 47}, {186, -27}, {187, -7}, {371, 12}, {372, 7}, {373, -5}};
  for (const auto& c : styles)
    for (float size : {1.0f, 0.5f}) {
      for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == SLOT ? c.type : -1;
      PANEL_cockpit_step();
      ins_index = SLOT, ins_type = c.type, ins_size = size;
      mnw.win_x = WX, mnw.win_y = WY;
      PANEL_rec_start(0);
      update_EFIS_map();
      int backs = 0;
      for (const PANEL_draw& d : PANEL_rec.calls)
        if (d.kind == PANEL_draw_kind::overlay && d.layer == 1) {
          ++backs;
          EXPECT_NEAR(d.y, WY + c.rise * size, 0.5f) << c.type << " at " << size;
          EXPECT_NEAR(d.h, 200.0f * size, 0.5f) << c.type << " at " << size;
        }
      EXPECT_EQ(backs, 1) << c.type << " at " << size;
    }
}

TEST_F(PanelMap, PointOnTheWindowEdgeIsDrawn)
{
  ins_index = SLOT, ins_type = TALL;
  mnw.win_x = WX, mnw.win_y = WY;
  PANEL_rec_start(0);
  // One unit a metre: (100 east, 100 north) is the window's upper right corner.
  HS_plot_ico(MAP_ICO_VESSEL, 0, 100, -100, -100, -100, 100, 100, 10, 1, 0);
  HS_plot_ico(MAP_ICO_VESSEL, 0, -100, 100, -100, -100, 100, 100, 10, 1, 0);
  HS_plot_ico(MAP_ICO_VESSEL, 0, 100.5f, 0, -100, -100, 100, 100, 10, 1, 0);
  HS_plot_ico(MAP_ICO_VESSEL, 0, 0, 100.5f, -100, -100, 100, 100, 10, 1, 0);
  const auto s = symbols();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].cx, WX + 100);
  EXPECT_EQ(s[0].cy, WY + 100);
  EXPECT_EQ(s[1].cy, WY - 100);
}

TEST_F(PanelMap, AirportCellAndLabelPlacement)
{
  nav.map_range_sel = 3;
  add_airport("KABCD", 40);
  draw(TALL);
  const auto s = symbols();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].s1, 408.0f);
  EXPECT_EQ(s[0].t1, 272.0f);
  EXPECT_EQ(s[0].w, 16.0f);
  const auto g = glyphs();
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0].x, s[0].cx - 10.0f);
  EXPECT_EQ(g[0].y, s[0].cy - 11.0f);
  EXPECT_EQ(g[1].x - g[0].x, 4.0f);
  EXPECT_EQ(labels_glyphs(), (std::vector<int>{21, 11, 12, 13, 14}));
  // The font is stored turned a quarter: glyph g of row 0 at t = 4 g.
  EXPECT_EQ(g[1].t1, 44.0f);
  EXPECT_EQ(g[1].s1, 456.0f);
}

// The map keeps the region's fixes' places between frames: a fix moved by a
// new database (the region's lists made again) or a list naming other fixes
// is drawn where it now lies.
TEST_F(PanelMap, FixesAreDrawnWhereTheListAndTheDatabaseNowPutThem)
{
  const int fa = add_fix("FA", 5);
  draw(TALL);
  ASSERT_EQ(symbols().size(), 1u);
  const quad at_5 = symbols()[0];
  add_navaid("VB", 10, &vor_lcl_max, vor_lcl_to_wrl);
  draw(TALL);
  ASSERT_EQ(symbols().size(), 2u);
  auto fix_symbol = [&] {
    for (const quad& q : symbols())
      if (q.code == at_5.code) return q;
    return quad{};
  };
  auto vor_symbol = [&] {
    for (const quad& q : symbols())
      if (q.code != at_5.code) return q;
    return quad{};
  };
  const quad vor_at_10 = vor_symbol();
  EXPECT_NE(fix_symbol().cy, vor_at_10.cy);

  // A new database moves the fix 5 nm north: it now lies with the VOR.
  vec_fix[fa].lat = 10.0f / 60.0f;
  MP_lists_made.fetch_add(1);
  draw(TALL);
  EXPECT_EQ(fix_symbol().cx, vor_at_10.cx);
  EXPECT_EQ(fix_symbol().cy, vor_at_10.cy);

  // The list names another fix, 5 nm north.
  const int fb = add_fix("FB", 5);
  fix_lcl_max = 0;
  fix_lcl_to_wrl[0] = fb;
  draw(TALL);
  ASSERT_EQ(symbols().size(), 2u);
  EXPECT_EQ(fix_symbol().cy, at_5.cy);
  // And back to the first: its new place stands.
  fix_lcl_to_wrl[0] = fa;
  draw(TALL);
  EXPECT_EQ(fix_symbol().cy, vor_at_10.cy);
}

// Symbols of a kind keep two symbol widths (32 units) between their centres:
// the first of a crowd stays, other kinds and the GPS destination are not
// held off, and the map's turn does not change which stay. At 40 nm the
// window's 100 units up are 2.5 units a nautical mile.
TEST_F(PanelMap, SymbolsOfAKindKeepTheirDistance)
{
  struct {
    const char* what;
    float second_nm;  // a second airport north of one 5 nm north
    size_t shown;
  } cases[] = {{"on top", 5, 1}, {"10 units apart", 9, 1}, {"31 units apart", 17.4f, 1}, {"33 units apart", 18.2f, 2}};
  for (auto c : cases) {
    vec_apt.clear(), apt_lcl_max = -1;
    add_airport("AAA", 5);
    add_airport("BBB", c.second_nm);
    draw(TALL);
    const auto s = symbols();
    ASSERT_EQ(s.size(), c.shown) << c.what;
    EXPECT_NEAR(s[0].cy - TALL_Y, 5 * 2.5f, 1.0f) << c.what << ": the first in the list stays";
  }
  // Other kinds at the same place are drawn, each kind spaced on its own.
  vec_apt.clear(), apt_lcl_max = -1;
  add_airport("AAA", 5);
  add_navaid("VA", 5, &vor_lcl_max, vor_lcl_to_wrl);
  add_navaid("VB", 6, &vor_lcl_max, vor_lcl_to_wrl);
  add_fix("FX", 5);
  draw(TALL);
  EXPECT_EQ(codes(), (std::vector<int>{MAP_ICO_APT, MAP_ICO_VOR, MAP_ICO_FIX}));
  // The GPS destination, VB, is drawn first of its kind whatever stands
  // near it: VA, a unit away, gives way to it.
  nav.gps_type = 3, nav.gps_vor_index = 1, nav.gps_use_index = 1;
  draw(TALL);
  EXPECT_EQ(codes(), (std::vector<int>{MAP_ICO_APT, MAP_ICO_VOR, MAP_ICO_FIX}));
  EXPECT_NEAR(symbols()[1].cy - TALL_Y, 6 * 2.5f, 1.0f);
  // Turned, the same ones stay: of a pair 24 units apart on a diagonal one,
  // of a pair 40 units apart both.
  nav.gps_type = 0, nav.map_mode = 1;
  for (float apart : {24.0f, 40.0f}) {
    vec_apt.clear(), vec_nav.clear(), vec_fix.clear(), apt_lcl_max = vor_lcl_max = fix_lcl_max = -1;
    const float d = apart / 2.5f / std::sqrt(2.0f);
    add_airport("AAA", 10);
    add_airport("BBB", 10 + d, d);
    for (float psi : {0.0f, 45.0f, 90.0f, 200.0f}) {
      flt[0].psi = psi;
      draw(TALL);
      EXPECT_EQ(symbols().size(), apart < 32 ? 1u : 2u) << apart << " apart, turned " << psi;
    }
  }
}

TEST_F(PanelMap, LabelsShownByRangeAndKind)
{
  add_airport("AP", 5);
  add_navaid("VR", 5, &vor_lcl_max, vor_lcl_to_wrl);
  add_navaid("NB", 5, &ndb_lcl_max, ndb_lcl_to_wrl);
  add_fix("FX", 5);
  struct {
    int sel;
    size_t labels;  // two glyphs each
  } cases[] = {{0, 4}, {1, 4}, {2, 3}, {3, 1}, {6, 1}};
  for (auto c : cases) {
    nav.map_range_sel = c.sel;
    draw(TALL);
    EXPECT_EQ(symbols().size(), 4u) << c.sel;
    EXPECT_EQ(glyphs().size(), 2 * c.labels) << c.sel;
  }
}

TEST_F(PanelMap, FontTableBlanksWhatItLacks)
{
  EXPECT_EQ(HS_glyph('/'), 50);
  EXPECT_EQ(HS_glyph('a'), 0);
  EXPECT_EQ(HS_glyph('#'), 0);
  EXPECT_EQ(HS_glyph('-'), 40);
  EXPECT_EQ(HS_glyph('*'), 52);
  EXPECT_EQ(HS_glyph('`'), 51);
  EXPECT_EQ(HS_glyph('9'), 10);
  ins_index = SLOT, ins_type = TALL;
  PANEL_rec_start(0);
  HS_plot_str(10, 20, "a#/Z", 0);
  EXPECT_EQ(labels_glyphs(), (std::vector<int>{0, 0, 50, 36}));
}

TEST_F(PanelMap, IntToStr)
{
  struct {
    int v, min_len;
    const char* text;
  } cases[] = {{0, 1, "0"}, {-2, 1, "-2"}, {7, 3, "007"}, {-45, 4, "-0045"}, {123456, 2, "123456"},
               {2147483647, 1, "2147483647"}, {-2147483647 - 1, 1, "-2147483648"}, {5, 20, "0000000005"}};
  for (auto c : cases) {
    std::string s = "junk";
    int_to_str(c.v, &s, c.min_len);
    EXPECT_EQ(s, c.text) << c.v;
  }
}

TEST_F(PanelMap, UnknownCodeIsFatal)
{
  ins_index = SLOT, ins_type = TALL;
  PANEL_rec_start(0);
  EXPECT_THROW(HS_plot_ico(7, 0, 0, 0, -100, -100, 100, 100, 10, 0.01f, 0), XException);
  ASSERT_FALSE(alerts.alerts().empty());
  const ALERT_record& a = alerts.alerts().back();
  EXPECT_EQ(a.type, ALERT_FATAL);
  EXPECT_EQ(a.lines[0], "Bad nav type for map!");
  EXPECT_EQ(a.lines[1], "");
  EXPECT_EQ(a.lines[2], "");
  EXPECT_EQ(a.lines[3], ins_path[TALL]);
  EXPECT_TRUE(symbols().empty());
  alerts.clear();
  ins_type = 331;  // the strip holds no traffic marks
  EXPECT_THROW(HS_plot_ico(22, 0, 0, 0, -100, -100, 100, 100, 10, 0.01f, 0), XException);
  EXPECT_EQ(alerts.last_first_line(), "Bad nav type for map!");
  // A symbol off the window is dropped before its code is looked at.
  alerts.clear();
  HS_plot_ico(7, 0, 1000, 0, -100, -100, 100, 100, 10, 1, 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

// ------------------------------------------------------------------ traffic

TEST_F(PanelMap, TrafficSymbolsLabelsAndVessels)
{
  nav.map_range_sel = 1;  // 20 nm
  g_planes = 4;
  other(1, 3, 300);   // close, above
  other(2, 2, -250);  // close, below
  other(3, 10, 99);   // far, above
  env.boat_x[0] = 0, env.boat_z[0] = -NM;
  env.boat_x[1] = 0, env.boat_z[1] = -2 * NM;
  draw(TALL);
  EXPECT_EQ(codes(), (std::vector<int>{22, 24, 21, 25, 25}));
  // Labels: "3", "-2", "0".
  EXPECT_EQ(labels_glyphs(), (std::vector<int>{4, 40, 3, 1}));
  EXPECT_TRUE(g_sounds.empty());
}

TEST_F(PanelMap, TrafficAlertSoundsOnceAtOnset)
{
  g_planes = 2;
  other(1, 0.5f, -50);
  for (int frame = 0; frame < 20; ++frame) {
    draw(TALL);
    // a later drawing of the same frame does not judge the alert again
    PANEL_frame_step = 0;
    draw(TALL);
    PANEL_frame_step = 1;
  }
  EXPECT_EQ(codes(), (std::vector<int>{24}));
  EXPECT_EQ(labels_glyphs(), (std::vector<int>{1}));
  ASSERT_EQ(g_sounds.size(), 1u);
  EXPECT_EQ(g_sounds[0].slot, 70);
  EXPECT_EQ(g_sounds[0].frq, 1.0f);
  EXPECT_EQ(g_sounds[0].vol, 1.0f);
  // Clear, then again: a new onset.
  other(1, 5, -50);
  draw(TALL);
  other(1, 0.5f, -50);
  draw(TALL);
  EXPECT_EQ(g_sounds.size(), 2u);
  // On the ground no alert.
  g_sounds.clear(), MAP_tcas_alert = 0;
  flt[0].onground_any = 1;
  draw(TALL);
  EXPECT_TRUE(g_sounds.empty());
}

// The alert wants the traffic within 100 ft of the aircraft's height, above
// or below it, and within a mile.
TEST_F(PanelMap, TrafficAlertOnlyWithin100FeetAboveOrBelow)
{
  g_planes = 2;
  const struct {
    float nm, ft;
    int alert;
  } cases[] = {
      {0.5f, 0, 1},    {0.5f, 99, 1},   {0.5f, -99, 1},  {0.5f, 100, 0},  {0.5f, -100, 0},
      {0.5f, 150, 0},  {0.5f, -150, 0}, {0.5f, -5000, 0}, {1.1f, 0, 0},   {1.1f, -50, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nm) + " nm, " + std::to_string(c.ft) + " ft");
    MAP_tcas_alert = 1 - c.alert;
    other(1, c.nm, c.ft);
    draw(TALL);
    EXPECT_EQ(MAP_tcas_alert, c.alert);
  }
}

// Only a map that shows the traffic judges the alert: turned into the HSI,
// switched off or without power, no map does, and the alert stays as the
// last judging frame left it, on or off.
TEST_F(PanelMap, WithNoMapShowingTrafficTheAlertStays)
{
  g_planes = 2;
  other(1, 0.5f, -50);
  draw(TALL);
  ASSERT_EQ(MAP_tcas_alert, 1);
  const struct {
    const char* what;
    void (*hide)();
  } cases[] = {
      {"turned into the HSI", [] { nav.map_mode_is_HSI = 1, nav.map_mode = 0; }},
      {"traffic switched off", [] { nav.EFIS_tcas = 0; }},
      {"no power", [] { stg.avionics = 0; }},
  };
  for (int alert : {1, 0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", alert " + std::to_string(alert));
      const int kept_hsi = nav.map_mode_is_HSI, kept_mode = nav.map_mode, kept_tcas = nav.EFIS_tcas;
      MAP_tcas_alert = alert;
      other(1, alert ? 5.0f : 0.5f, -50);  // the traffic now the other way
      c.hide();
      draw(TALL);
      EXPECT_EQ(MAP_tcas_alert, alert);
      nav.map_mode_is_HSI = kept_hsi, nav.map_mode = kept_mode, nav.EFIS_tcas = kept_tcas, stg.avionics = 1;
    }
  }
}

TEST_F(PanelMap, PluginAnswerBeyondTheSlotsIsBounded)
{
  g_planes = 50;  // AddressSanitizer would see a read past the last slot
  for (int p = 1; p < ACF_SLOTS; ++p) other(p, 1 + p, 1000);
  nav.map_range_sel = 1;
  draw(TALL);
  EXPECT_EQ(codes().size(), static_cast<size_t>(ACF_SLOTS - 1 + 0));
  g_planes = -3;
  draw(TALL);
  EXPECT_TRUE(codes().empty());
}

// ------------------------------------------------------------------ modes and layers

TEST_F(PanelMap, HsiFormDropsTheMapLayers)
{
  add_airport("AP", 5);
  add_navaid("VR", 6, &vor_lcl_max, vor_lcl_to_wrl);
  g_planes = 2;
  other(1, 2, 0);
  nav.fms_lat[0] = 0.05f, nav.fms_lon[0] = 0.05f;
  nav.map_mode_is_HSI = 1;
  for (int mode : {0, 1, 3}) {
    nav.map_mode = mode;
    g_lines.clear();
    draw(TALL);
    EXPECT_TRUE(symbols().empty()) << mode;
    EXPECT_EQ(g_lines.size(), mode == 0 ? 1u : 0u) << mode;
    EXPECT_EQ(REC_overlays(1, 1).size(), 1u) << mode;  // HSI background
  }
  nav.map_mode = 2;  // no HSI form in mode 2
  draw(TALL);
  EXPECT_EQ(symbols().size(), 3u);
}

TEST_F(PanelMap, NorthUpHasNoRosePointersOrReadout)
{
  nav.map_mode = 4;
  flt[0].psi = 90;
  add_airport("AP", 5);
  draw(TALL);
  EXPECT_EQ(REC_overlays(1, 2).size(), 1u);
  EXPECT_TRUE(REC_overlays(2).empty());
  EXPECT_TRUE(REC_overlays(3).empty());
  EXPECT_TRUE(REC_overlays(4).empty());
  const auto s = symbols();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].cx, WX, 0.5f);  // north stays up whatever the heading
  EXPECT_NEAR(s[0].cy, TALL_Y - 20.0f + 5 * 120.0f / 40.0f, 1.0f);  // rose centre 20 below
}

TEST_F(PanelMap, TrackUpBlendsHeadingAndTrack)
{
  nav.map_mode = 2;
  struct {
    float psi, track, v, rose;
  } cases[] = {{10, 30, 0.5f, -10}, {10, 30, 1.5f, -20}, {10, 30, 3, -30}, {359, 1, 1.5f, 0}, {1, 359, 1.5f, 0}};
  for (auto c : cases) {
    flt[0].psi = c.psi, flt[0].h_path = c.track, flt[0].V_msc = c.v;
    draw(TALL);
    const float a = rose_angle();
    EXPECT_NEAR(std::remainder(a - c.rose, 360.0f), 0.0f, 1e-3f) << c.psi << " " << c.track << " " << c.v;
  }
}

TEST_F(PanelMap, HeadingUpTrackMarkerWrapsAtNorth)
{
  nav.map_mode = 1;
  flt[0].psi = 359, flt[0].h_path = 1, flt[0].V_msc = 0.5f + 1.0f;  // half-way: the track marker at heading 0
  draw(TALL);
  const auto marks = REC_overlays(3, 12);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_NEAR(marks[0].angle, 1.0f, 1e-3f);
}

TEST_F(PanelMap, MultiFunctionAndRadarTypes)
{
  add_airport("AP", 30);
  add_navaid("VR", 6, &vor_lcl_max, vor_lcl_to_wrl);
  nav.map_range_sel = 0, nav.map_mode = 4;
  flt[0].psi = 10, flt[0].h_path = 50, flt[0].V_msc = 10;
  set_layer_sizes(SLOT, 200.0f, 200.0f, 256.0f, 256.0f);
  draw(612);
  const auto s = symbols();
  ASSERT_EQ(s.size(), 1u);  // airports only: no VORs on this page
  // 40 nm track-up: 30 nm ahead-left at 75 % of the window's half height.
  EXPECT_NEAR(std::hypot(s[0].cx - WX, s[0].cy - WY), 75.0f, 1.0f);
  EXPECT_NEAR(rose_angle(), -50.0f, 1e-3f);
  // Its weather radar paints as the option strip sets it, the radar-only
  // display's always.
  const auto radar_paint = [] {
    int n = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) n += d.kind == PANEL_draw_kind::quad_2d && d.tex == -1 && d.layer == 0;
    return n;
  };
  for (int wxr : {0, 1}) {
    nav.EFIS_wxr = wxr;
    draw(612);
    EXPECT_EQ(radar_paint(), wxr) << "radar option " << wxr;
  }
  nav.EFIS_wxr = 0;
  draw(333);
  EXPECT_EQ(radar_paint(), 1);
  EXPECT_TRUE(symbols().empty());
  EXPECT_EQ(REC_overlays(2).size(), 1u);
  EXPECT_TRUE(REC_overlays(1).empty());
}

TEST_F(PanelMap, OptionsStripTogglesEveryMap)
{
  add_airport("AP", 5);
  ins_index = SLOT + 1, ins_type = 192, ins_size = 1.0f;
  mnw.win_x = 100, mnw.win_y = 100;
  mnw.mx = 100 - 10, mnw.my = 100 - 1, mnw.mouse_clicked = 1;  // the airports button
  PANEL_rec_start(0);
  update_EFIS_mode();
  EXPECT_EQ(nav.EFIS_apt, 0);
  EXPECT_EQ(nav.EFIS_fix, 1);
  EXPECT_EQ(REC_overlays(1).size(), 6u);
  mouse_away();
  for (int t : {185, 372}) {
    draw(t);
    EXPECT_TRUE(symbols().empty()) << t;
  }
  mnw.mx = 90, mnw.my = 99, mnw.mouse_clicked = 1;
  ins_index = SLOT + 1, ins_type = 192, mnw.win_x = 100, mnw.win_y = 100;
  update_EFIS_mode();
  EXPECT_EQ(nav.EFIS_apt, 1);
}

TEST_F(PanelMap, RouteSkipsEmptyEntries)
{
  nav.fms_lat[0] = 0.1f, nav.fms_lon[0] = 0;
  nav.fms_lat[1] = 0.005f, nav.fms_lon[1] = -0.005f;  // empty
  nav.fms_lat[2] = 0.2f, nav.fms_lon[2] = 0.1f;
  draw(TALL);
  ASSERT_EQ(g_lines.size(), 2u);
  EXPECT_EQ(g_lines[0].colour, 51);
  // The legs stand about the rose centre, wherever the map is: the line
  // service adds the origin once.
  const auto first = g_lines;
  g_lines.clear();
  draw_at(TALL, WX + 100.0f, WY - 50.0f);
  ASSERT_EQ(g_lines.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(g_lines[i].x1, first[i].x1) << i;
    EXPECT_FLOAT_EQ(g_lines[i].y2, first[i].y2) << i;
  }
  g_lines.clear();
  nav.fms_next_index = 2;
  draw(TALL);
  EXPECT_EQ(g_lines.size(), 1u);
}

TEST_F(PanelMap, GpsDestinationDrawnOnceAfterTheOthersAndOnlyInItsDatabase)
{
  add_airport("AAA", 5);
  const int dest = add_airport("DEST", 6, 0, 17, false);  // a heliport outside the region
  add_airport("BBB", 25);
  nav.gps_type = 1, nav.gps_apt_index = dest, nav.gps_use_index = dest;
  draw(TALL);
  const auto s = symbols();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(s[2].cy - TALL_Y, 6 * 100.0f / 40.0f, 1.0f);

  struct {
    int type, apt, vor, use;
  } faults[] = {{1, 99, -1, 0}, {3, -1, 57, 0}, {3, -1, -4, 0}, {3, -1, 0, 40}};
  add_navaid("VR", 8, &vor_lcl_max, nullptr);  // not in the region list
  for (auto c : faults) {
    nav.gps_type = c.type, nav.gps_apt_index = c.apt, nav.gps_vor_index = c.vor, nav.gps_use_index = c.use;
    draw(TALL);
    EXPECT_EQ(symbols().size(), 2u) << c.type << " " << c.apt << " " << c.vor;
  }
  nav.gps_type = 3, nav.gps_vor_index = 0, nav.gps_use_index = 0;
  draw(TALL);
  EXPECT_EQ(symbols().size(), 3u);
}

TEST_F(PanelMap, ArgusReadouts)
{
  ren.tex_dx_vis[PANEL_LAYER_BASE[4] + SLOT] = 160;  // a 10-unit number cell
  // The cells of a field from its left cell at x: five cells 10 apart.
  auto readout = [](float x) {
    std::vector<int> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      for (int k = 0; k < 5; ++k)
        if (d.kind == PANEL_draw_kind::number_cell && d.x == WX + x + 10.0f * k) out.push_back(d.frame);
    return out;
  };
  nav.arg_mode = 8;  // rose centre (-13, -30)
  nav.dme_dist_nm[4] = 12.34f;
  draw(331);
  const float x0 = -13 - 35;  // the distance field, from the slot origin
  EXPECT_EQ(readout(x0), (std::vector<int>{14, 1, 2, 10, 3}));
  nav.dme_dist_nm[4] = 0;
  draw(331);
  EXPECT_EQ(readout(x0), (std::vector<int>{14, 14, 14, 10, 14}));
  // The aircraft itself is the first symbol of this map.
  ASSERT_FALSE(symbols().empty());
  EXPECT_EQ(symbols()[0].code, 21);
  EXPECT_EQ(symbols()[0].h, 24.0f);
}

TEST_F(PanelMap, ArgusButtonsSetItsMode)
{
  ins_index = SLOT, ins_type = 331, ins_size = 1;
  mnw.mx = WX + 42, mnw.my = WY - 10, mnw.mouse_clicked = 1;
  draw(331);
  EXPECT_EQ(nav.arg_mode, 9);
  const auto lamps = REC_overlays(1);
  ASSERT_EQ(lamps.size(), 3u);
  EXPECT_EQ(lamps[2].frame, 1);
  EXPECT_EQ(lamps[0].frame, 0);
}

TEST_F(PanelMap, NoPowerNoMapAndNoAlertChange)
{
  g_planes = 2;
  other(1, 0.5f, 0);
  stg.avionics = 0;
  draw(TALL);
  EXPECT_TRUE(PANEL_rec.calls.empty());
  stg.avionics = 1;
  flt[0].fail_stat[8] = 6;
  draw(TALL);
  EXPECT_TRUE(PANEL_rec.calls.empty());
  EXPECT_EQ(MAP_tcas_alert, 0);
  EXPECT_TRUE(g_sounds.empty());
}

TEST_F(PanelMap, HeadingUpTurnsTheSymbolsRoundTheRoseCentre)
{
  nav.map_range_sel = 3;
  add_airport("AP", 40);
  flt[0].psi = 90;
  draw(TALL);
  const auto s = symbols();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].cx - WX, -50.0f, 1.0f);  // north lies to the left
  EXPECT_NEAR(s[0].cy - TALL_Y, 0.0f, 1.0f);
}

}  // namespace

// ------------------------------------------------------------------ on a window

namespace {

// The map drawn on a window: the sheet of layer 3 is green and opaque, the
// other layers clear, so what shows green is the sheet's run of quads.
class PanelMapDisplay : public PanelMap {
protected:
  void SetUp() override
  {
    PanelMap::SetUp();
    if (!TEST_open_window(1024, 768)) GTEST_SKIP() << "no window";
    opened_ = true;
    g_OGL_inited = 1;
    OGL_assigncolor(42, 1.0f, 1.0f, 1.0f);
    ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    for (int layer = 1; layer <= 4; ++layer) {
      const bool sheet = layer == 3;
      std::vector<uint8_t> px(4 * 4 * 4, 0);
      for (size_t i = 0; sheet && i < px.size(); i += 4) px[i + 1] = 255, px[i + 3] = 255;
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(PANEL_LAYER_BASE[layer] + SLOT));
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    for (int& t : o_tex) t = -1;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  }
  void TearDown() override
  {
    if (opened_) {
      PANEL_scissor(0, 0, 0, 0, 0);
      g_OGL_inited = 0;
      PLAT_release_window();
      for (int& t : o_tex) t = -1;
    }
    PANEL_rec_stop();
    PanelMap::TearDown();
  }
  // Green and red at screen point (x, y).
  static std::array<int, 2> at(float x, float y)
  {
    glFinish();
    uint8_t px[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((x + mnw.x_off) * mnw.xy_scale), static_cast<int>((y + mnw.y_off) * mnw.xy_scale), 1,
                 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return {px[1], px[0]};
  }
  bool opened_ = false;
};

TEST_F(PanelMapDisplay, SymbolsAndLabelsReachTheScreenWhereRecorded)
{
  nav.map_range_sel = 3;
  add_airport("KABCD", 40);
  add_fix("FIXA", -30);
  ins_index = SLOT, ins_type = TALL, ins_size = 1.0f;
  mnw.win_x = WX, mnw.win_y = WY;
  PANEL_rec_start(1);
  update_EFIS_map();
  const auto s = symbols();
  const auto g = glyphs();
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(g.size(), 5u);  // the airport's name; a fix has no label at this range
  for (const quad& q : s) {
    const auto c = at(q.cx, q.cy);
    EXPECT_GT(c[0], 200) << "no symbol at " << q.cx << ", " << q.cy;
    EXPECT_LT(c[1], 50);
  }
  for (const quad& q : g) EXPECT_GT(at(q.x + 2.0f, q.y + 3.0f)[0], 200) << "no glyph at " << q.x << ", " << q.y;
  EXPECT_EQ(at(s[0].cx + 30.0f, s[0].cy)[0], 0) << "green beside the symbol";
}

}  // namespace
