// The legacy flight-management computer through the panel pass: the
// once-a-second leg pass on a scripted track (passing, measures, time en
// route, the altitude hand-over, once a pulse however many computers and
// drawings), the page it draws, and its keys and keypad clicked at their
// places on both faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

#include "FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_UTILS.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_window.h"
#include "INITNAV_coords.h"
#include "2_plot_frame.h"
#include "legacy_radio_fixture.h"
#include "ol_fms.h"
#include "p_hotspots.h"

namespace {

constexpr double NM_M = 1852.0;

// A sign key and keypad legends by their column and row.
struct pad {
  int i, j;
};
constexpr pad SIGN{-1, -1}, BACK{0, 3}, ERASE{2, 3};

class LegacyFms : public LegacyRadios {
protected:
  void SetUp() override
  {
    LegacyRadios::SetUp();
    use_real(OLD_H_FMS);
    kept_env_ = env;
    kept_con_ = con;
    kept_apt_ = vec_apt, kept_nav_ = vec_nav, kept_fix_ = vec_fix;
    MACIBM_set_units();
    con.planet_rad = 6378145.0f;
    env.planet = 0, env.lat_sou = 47.0f, env.lon_wes = -122.0f, env.mag_var = 0.0f;
    nav = nav_struct{};
    OLD_fms_reset();
    PANEL_frame_step = 1;
    mnw.puff1 = 0;
    type_ = 374;
    place(0, 0);
    flt[0].psi = 0.0f;
    flt[0].V_msc = 100.0f;
    vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
  }
  void TearDown() override
  {
    OLD_fms_reset();
    env = kept_env_;
    con = kept_con_;
    vec_apt = kept_apt_, vec_nav = kept_nav_, vec_fix = kept_fix_;
    LegacyRadios::TearDown();
  }

  // The point north_nm north and east_nm east of the region's reference
  // point, in the region's own frame.
  static void at(double north_nm, double east_nm, float* lat, float* lon)
  {
    double la = 0, lo = 0, el = 0;
    xdob_latlonel_with_xyz(&la, &lo, &el, east_nm * NM_M, 0.0, -north_nm * NM_M);
    *lat = static_cast<float>(la), *lon = static_cast<float>(lo);
  }
  static void place(double north_nm, double east_nm)
  {
    float la = 0, lo = 0;
    at(north_nm, east_nm, &la, &lo);
    flt[0].dob_lat = la, flt[0].dob_lon = lo;
  }
  static void entry(int e, double north_nm, double east_nm, const char* id = "WPT", int kind = 13)
  {
    nav.fms_type[e] = kind;
    std::snprintf(nav.fms_idstr[e], FMS_ID_DIM, "%s", id);
    nav.fms_index[e] = 40 + e;
    at(north_nm, east_nm, &nav.fms_lat[e], &nav.fms_lon[e]);
  }

  // One frame with the computers in the given slots; pulse: the 1 Hz frame.
  void frame(bool pulse, std::initializer_list<int> codes = {})
  {
    mnw.puff1 = pulse ? 1 : 0;
    if (codes.size()) LegacyRadios::frame(codes);
    else LegacyRadios::frame({type_});
    mnw.puff1 = 0;
  }
  void press(float x, float y) { click({type_}, x, y); }
  // Keypad key (i, j) or the sign key, at the current face's key places.
  void press(pad k)
  {
    const bool small = type_ == 390;
    const float pitch = small ? 10 : 15, xo = small ? -4 : -5, yo = small ? 1 : 0;
    if (k.i < 0) return press(7 * 17 - 55 + xo, pitch - 22 + yo);
    press(17.0f * k.i - 55 + xo, -26 - pitch * k.j + yo);
  }
  void type(const std::string& keys)
  {
    static const char* legends[5] = {"123ABCDE", "456FGHIJ", "789KLMNO", "<0>PQRST", "__UVWXYZ"};
    for (char c : keys) {
      if (c == '~') {
        press(SIGN);
        continue;
      }
      bool found = false;
      for (int j = 0; j < 5 && !found; ++j)
        if (const char* at = std::strchr(legends[j], c)) press(pad{static_cast<int>(at - legends[j]), j}), found = true;
      ASSERT_TRUE(found) << c;
    }
  }
  float sel() const { return type_ == 390 ? -15.0f : -2.0f; }
  void side_key(int k)
  {
    const float x = k % 2 == 1 ? -76.0f : 76.0f;
    const float y = sel() + 61.0f - 10.0f * static_cast<float>((k - 1) / 2);
    press(x, y);
  }
  void function_key(int column, bool top)
  {
    const float y = type_ == 390 ? (top ? 2.0f : -10.0f) : (top ? 12.0f : -6.0f);
    press(-56.0f + 23.0f * static_cast<float>(column), y);
  }
  // The text line at y (as handed to the kit) cell by cell from its first
  // glyph, an undrawn cell a blank; a character drawn over an earlier text's
  // blank shows in its place, and decimal points (off the cells) are left out.
  static std::string line(float y)
  {
    std::vector<OLD_draw> g;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
      if (std::fabs(d.y - (OY + y - 2)) < 0.5f) g.push_back(d);
    if (g.empty()) return "";
    float x0 = g[0].x;
    for (const OLD_draw& d : g) x0 = std::min(x0, d.x);
    std::string s;
    for (const OLD_draw& d : g) {
      const float cell = (d.x - x0) / 6.0f;
      if (std::fabs(cell - std::round(cell)) > 0.01f) continue;
      const size_t k = static_cast<size_t>(std::lround(cell));
      if (s.size() <= k) s.resize(k + 1, ' ');
      const char c = general_char(d.id);
      if (c != ' ') s[k] = c;
    }
    return s;
  }

  int type_;

private:
  env_struct kept_env_{};
  con_struct kept_con_{};
  std::vector<vec_apt_struct> kept_apt_;
  std::vector<vec_nav_struct> kept_nav_;
  std::vector<vec_fix_struct> kept_fix_;
};

TEST_F(LegacyFms, PassingTheActiveWaypointHandsTheNextToTheGps)
{
  // Entry 0 due south of the aircraft (course 180), entry 1 ahead.
  struct pass_case {
    double south_nm;
    float psi;
    bool passed;
  };
  const pass_case cases[] = {{9.9, 89.0f, true}, {10.001, 89.0f, false}, {9.9, 90.0f, false}, {9.9, 271.0f, true}};
  for (const pass_case& c : cases) {
    nav = nav_struct{};
    OLD_fms_reset();
    entry(0, -c.south_nm, 0, "BEHIND");
    entry(1, 30, 0, "AHEAD", 3);
    flt[0].psi = c.psi;
    frame(false);
    EXPECT_EQ(nav.fms_next_index, 0) << "only the 1 Hz frame passes";
    frame(true);
    EXPECT_EQ(nav.fms_next_index, c.passed ? 1 : 0) << c.south_nm << " " << c.psi;
    if (!c.passed) continue;
    EXPECT_STREQ(nav.nav_id[4], "AHEAD");
    EXPECT_EQ(nav.gps_type, 3);
    EXPECT_EQ(nav.gps_use_index, 41);
    EXPECT_EQ(nav.fms_disp_index, 1) << "the page follows";
  }

  // Dark: nothing drawn, no waypoint passed even right over it.
  for (int dark = 0; dark < 2; ++dark) {
    nav = nav_struct{};
    OLD_fms_reset();
    entry(0, -0.5, 0);
    entry(1, 30, 0);
    stg.avionics = dark == 0 ? 0 : 1;
    flt[0].fail_stat[44] = dark == 1 ? 6 : 0;
    flt[0].psi = 0.0f;
    frame(true);
    EXPECT_TRUE(OLD_rec.calls.empty());
    EXPECT_EQ(nav.fms_next_index, 0);
    function_key(1, false);  // no key acts either
    EXPECT_EQ(nav.fms_type[0], 13);
  }

  // Powered again, the first pulse shows the active entry's page.
  stg.avionics = 1;
  flt[0].fail_stat[44] = 0;
  nav = nav_struct{};
  OLD_fms_reset();
  entry(0, 20, 0);
  entry(1, 30, 0);
  nav.fms_next_index = 1;
  frame(false);
  EXPECT_EQ(nav.fms_disp_index, 0);
  frame(true);
  EXPECT_EQ(nav.fms_disp_index, 1);
}

TEST_F(LegacyFms, OnePassAPulseHoweverManyComputersAndDrawings)
{
  // From entry 0 the leg to entry 1 runs ahead, but from the aircraft entry
  // 1 lies behind: a second pass in the same pulse would pass it too.
  auto plan = [] {
    nav = nav_struct{};
    OLD_fms_reset();
    entry(0, -3, 0);
    entry(1, -1, 0);
    entry(2, 40, 0);
  };
  plan();
  frame(true, {374, 390});
  EXPECT_EQ(nav.fms_next_index, 1);
  frame(true, {374, 390});
  EXPECT_EQ(nav.fms_next_index, 2) << "the next pulse goes on";

  plan();
  frame(true);
  WORLD_render_of_frame = 1;  // the same frame drawn again, the click still set
  mnw.mx = OX - 43, mnw.my = OY - 26;  // keypad key 2
  mnw.mouse_clicked = 1;
  frame(true);
  mouse_away();
  WORLD_render_of_frame = 0;
  EXPECT_EQ(nav.fms_next_index, 1);
  EXPECT_EQ(nav.fms_idstr[1][0], 'W') << "keys act in the frame's first drawing only";

  // A plan that doubles back: both in one pulse, and the page shows the third.
  nav = nav_struct{};
  OLD_fms_reset();
  entry(0, -3, 0);
  entry(1, -6, 0);
  entry(2, 40, 0);
  frame(true);
  EXPECT_EQ(nav.fms_next_index, 2);
  frame(false);
  EXPECT_EQ(line(68), "Plan Segment: 03");
}

TEST_F(LegacyFms, LegMeasuresTimeAndPage)
{
  // Far from the region's reference point the flat and great-circle
  // measures differ, and the blend shows.
  auto measures = [](double east_nm, double* flat, double* round) {
    double x1, y1, z1, x2, y2, z2;
    float lat = 0, lon = 0;
    env.lat_sou = 47.0f, env.lon_wes = -122.0f;
    place(0, 0);
    at(0, east_nm, &lat, &lon);
    env.lat_sou = 30.0f, env.lon_wes = -140.0f;
    xdob_xyz_with_latlonel(&x1, &y1, &z1, static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon), 0);
    xdob_xyz_with_latlonel(&x2, &y2, &z2, lat, lon, 0);
    *flat = std::hypot(x2 - x1, z2 - z1) / NM_M;
    const double r = M_PI / 180.0, a1 = flt[0].dob_lat * r, a2 = lat * r;
    const double c = std::sin(a1) * std::sin(a2) + std::cos(a1) * std::cos(a2) * std::cos(flt[0].dob_lon * r - lon * r);
    *round = std::acos(std::min(1.0, c)) / r * 60.0;
    nav = nav_struct{};
    OLD_fms_reset();
    nav.fms_type[0] = 13;
    nav.fms_lat[0] = lat, nav.fms_lon[0] = lon;
  };
  struct blend_case {
    double east_nm, flat_share;
  };
  for (blend_case c : {blend_case{6, 1.0}, blend_case{40, 0.0}}) {
    double f = 0, g = 0;
    measures(c.east_nm, &f, &g);
    ASSERT_GT(std::fabs(f - g), 0.005) << c.east_nm;
    frame(true);
    EXPECT_NEAR(OLD_fms_dis_to_go_nm, c.flat_share * f + (1 - c.flat_share) * g, 2e-3 * c.east_nm)
        << c.east_nm << " " << f << " " << g;
  }
  double east = 15.0, f = 0, g = 0;
  for (int k = 0; k < 20; ++k) {  // the offset whose mean measure is 15 nm
    measures(east, &f, &g);
    east *= 15.0 / (0.5 * (f + g));
  }
  measures(east, &f, &g);
  frame(true);
  // The great circle is worked in single precision, good to some 0.05 nm
  // at this length; the two measures lie 0.5 nm apart.
  ASSERT_GT(std::fabs(f - g), 0.4);
  EXPECT_NEAR(OLD_fms_dis_to_go_nm, 0.5 * (f + g), 0.05) << f << " " << g;

  // Back home: the distance and time to the page's entry, drawn after "DIS"
  // and around the colon.
  env.lat_sou = 47.0f, env.lon_wes = -122.0f;
  place(0, 0);
  nav = nav_struct{};
  OLD_fms_reset();
  for (int e = 0; e < 4; ++e) entry(e, 10.0 * (e + 1), 0);
  flt[0].V_msc = 100.0f * 1852.0f / 3600.0f;  // 100 kt
  frame(true);
  EXPECT_EQ(nav.fms_disp_index, 0) << "the first pass shows the active entry";
  nav.fms_disp_index = 2;
  frame(true);
  EXPECT_NEAR(OLD_fms_dis_to_go_nm, 30.0, 0.05);
  EXPECT_NEAR(OLD_fms_ete_hrs * 60 + OLD_fms_ete_min, 18, 1);
  EXPECT_EQ(line(68), "Plan Segment: 03");
  EXPECT_EQ(line(58), "L/L WPT");

  flt[0].V_msc = 0.0f;  // standing still
  frame(true);
  EXPECT_EQ(line(28), "DIS 000300 ETE 99:59");

  // A page before the active entry, and the active entry 99.
  flt[0].V_msc = 50.0f;
  nav.fms_next_index = 3;
  frame(true);
  nav.fms_disp_index = 1;
  frame(true);
  EXPECT_EQ(line(28), "DIS 000000 ETE 00:00");
  entry(99, 5, 0);
  nav.fms_next_index = 99;
  frame(true);
  EXPECT_EQ(OLD_fms_dis_to_go_nm, 0.0f);
  EXPECT_EQ(nav.fms_next_index, 99);

  // An index set out of range by another writer is read held to the plan.
  nav.fms_disp_index = 150;
  frame(false);
  EXPECT_EQ(line(58), "L/L WPT");
  nav.fms_next_index = -7;
  nav.fms_disp_index = 150;
  frame(true);
  EXPECT_EQ(nav.fms_disp_index, -7) << "the page follows what it saw";
  frame(false);
  EXPECT_EQ(line(68), "Plan Segment: 01");
}

TEST_F(LegacyFms, ActiveAltitudeGoesToTheAutopilotOnceASecond)
{
  entry(0, 30, 0);
  nav.HSIsel = 2;
  struct alt_case {
    const char* text;
    int mode_hnav;
    float expect;  // 1234 stands for "left as it was"
  };
  const alt_case cases[] = {{"8500", 19, 8500}, {"8500", 18, 1234}, {"+5", 19, 15},
                            {"85X0", 19, 1234}, {"", 19, 1234}};
  for (const alt_case& c : cases) {
    std::snprintf(nav.fms_altstr[0], FMS_ALT_DIM, "%s", c.text);
    nav.mode_hnav = c.mode_hnav;
    nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 1234;
    frame(false);
    EXPECT_EQ(nav.alt_hold_ft_use, 1234) << c.text;
    frame(true);
    EXPECT_EQ(nav.alt_hold_ft_dial, c.expect) << c.text;
    EXPECT_EQ(nav.alt_hold_ft_use, c.expect) << c.text;
  }
  // An active index set out of range reads the plan's last entry.
  std::strcpy(nav.fms_altstr[99], "4000");
  nav.mode_hnav = 19;
  nav.fms_next_index = 250;
  frame(true);
  EXPECT_EQ(nav.alt_hold_ft_use, 4000);
}

TEST_F(LegacyFms, IdentifierEntryAndLookUp)
{
  vec_apt_struct ksfo{}, koak{};
  std::strcpy(ksfo.apt_id, "KSFO"), std::strcpy(koak.apt_id, "OAKO");
  ksfo.apt_name = "San Fran Intl Airport Long Name";
  koak.apt_name = "Oak";
  ksfo.rwy.resize(1), koak.rwy.resize(1);
  ksfo.rwy[0].lat = 37.6f, ksfo.rwy[0].lon = -122.4f;
  koak.rwy[0].lat = 37.7f, koak.rwy[0].lon = -122.2f;
  vec_apt = {koak, ksfo};

  for (int face : {374, 390}) {
    type_ = face;
    nav = nav_struct{};
    OLD_fms_reset();
    function_key(0, false);  // kind: airport
    EXPECT_EQ(nav.fms_type[0], 1);
    side_key(1);
    type("KSFO");
    EXPECT_STREQ(nav.fms_idstr[0], "KSFO");
    EXPECT_EQ(OLD_fms_entry_char, 0);
    EXPECT_EQ(nav.fms_index[0], 1);
    EXPECT_FLOAT_EQ(nav.fms_lat[0], 37.6f);
    EXPECT_STREQ(nav.nav_id[4], "KSFO") << "entry 0 is the GPS destination";
    EXPECT_EQ(nav.gps_type, 1);
    EXPECT_EQ(nav.gps_use_index, 1);
    EXPECT_EQ(line(face == 390 ? 29.0f : 48.0f), "San Fran Intl Airpo");
    type("OAK");
    EXPECT_STREQ(nav.fms_idstr[0], "OAKO");
    EXPECT_EQ(nav.fms_index[0], 0);
    EXPECT_EQ(OLD_fms_entry_char, 3);
    type(">");
    EXPECT_STREQ(nav.fms_idstr[0], "OAK");
    EXPECT_EQ(OLD_fms_entry_char, 0);
    // The back key stops at 0.
    type("<");
    EXPECT_EQ(OLD_fms_entry_char, 0);
  }
  // A fifth letter on a four-letter field overwrites position 0.
  type_ = 374;
  std::strcpy(nav.fms_idstr[0], "KSFO");
  type("X");
  EXPECT_STREQ(nav.fms_idstr[0], "XSFO");
  // Not found: index and position stay.
  EXPECT_EQ(nav.fms_index[0], 0);
  EXPECT_FLOAT_EQ(nav.fms_lat[0], 37.7f);
}

TEST_F(LegacyFms, PositionAndAltitudeEntry)
{
  function_key(4, false);  // kind: latitude/longitude
  side_key(1);
  type("~3750~12230");
  EXPECT_STREQ(nav.fms_idstr[0], "-37.50 -122.30");
  EXPECT_FLOAT_EQ(nav.fms_lat[0], -37.5f);
  EXPECT_FLOAT_EQ(nav.fms_lon[0], -122.3f);
  EXPECT_EQ(OLD_fms_entry_char, 0);
  EXPECT_EQ(line(48), "    ---lat ----lon");
  type("5");  // a digit at the sign's place
  EXPECT_STREQ(nav.fms_idstr[0], "+37.50 -122.30");

  side_key(5);
  type("8500");
  EXPECT_STREQ(nav.fms_altstr[0], "8500");
  EXPECT_EQ(OLD_fms_entry_char, 4);
  frame(false);  // the page text is drawn before the keys act
  EXPECT_EQ(line(38), "Fly at 8500  ft");
  int marks = 0;
  for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
    if (std::fabs(d.y - (OY + 34)) < 0.5f && general_char(d.id) == '_') {
      EXPECT_NEAR(d.x, OX + 6 * 4 - 18, 0.01);
      ++marks;
    }
  EXPECT_EQ(marks, 1) << "the cursor under position 4";
  type("7");
  EXPECT_STREQ(nav.fms_altstr[0], "85007");
  EXPECT_EQ(OLD_fms_entry_char, 0);
  type("AB>");
  EXPECT_STREQ(nav.fms_altstr[0], "85007");
  EXPECT_EQ(OLD_fms_entry_char, 3) << "letters and erase move the cursor only";
  EXPECT_FLOAT_EQ(nav.fms_lat[0], 37.5f) << "an altitude edit keeps a typed position";
  type("~");  // in altitude entry the sign key changes the identifier
  EXPECT_STREQ(nav.fms_altstr[0], "85007");
  EXPECT_EQ(nav.fms_idstr[0][3], '-');

  // On the edge shared by side keys 3 and 5 both act, 5 last.
  OLD_fms_entry_alt = 0;
  press(-76, sel() + 46);
  EXPECT_EQ(OLD_fms_entry_alt, 1);

  // Type 390: the keypad's rows touch, so y -30 in column 0 types 1 then 4.
  type_ = 390;
  OLD_fms_entry_char = 0;
  std::memset(nav.fms_altstr[0], 0, FMS_ALT_DIM);
  press(-59, -30);
  EXPECT_STREQ(nav.fms_altstr[0], "14");

  // At double size side key 1 of type 374 spans x -162 to -142.
  type_ = 374;
  size = 2.0f;
  for (float x : {-162.0f, -142.0f, -162.5f}) {
    OLD_fms_entry_alt = 1;
    mnw.mx = OX + x, mnw.my = OY + 2 * (sel() + 61);
    mnw.mouse_clicked = 1;
    frame(false);
    mouse_away();
    EXPECT_EQ(OLD_fms_entry_alt, x >= -162.0f ? 0 : 1) << x;
  }
}

TEST_F(LegacyFms, FaultsStayInsideThePlan)
{
  // The sign key carries the cursor past the altitude's last digit; digits
  // there write nothing, on the last two entries too.
  for (int e : {98, 99}) {
    nav = nav_struct{};
    OLD_fms_reset();
    std::strcpy(nav.fms_altstr[e], "1234");
    nav.fms_disp_index = e;
    side_key(5);
    for (int k = 0; k < 7; ++k) type("~");
    EXPECT_EQ(OLD_fms_entry_char, 9);
    const nav_struct before = nav;
    type("9");
    EXPECT_EQ(std::memcmp(nav.fms_altstr, before.fms_altstr, sizeof nav.fms_altstr), 0) << e;
    EXPECT_EQ(std::memcmp(nav.fms_idstr, before.fms_idstr, sizeof nav.fms_idstr), 0) << e;
    EXPECT_EQ(OLD_fms_entry_char, 0) << "back within the field";
  }

  // A stale index gives an empty name line; a long name shows 19 characters.
  vec_apt_struct a{};
  std::strcpy(a.apt_id, "KLNG");
  a.apt_name = std::string(600, 'N');
  vec_apt = {a};
  vec_nav_struct v{};
  v.type = 3;
  v.nav_name = "Vortac";
  vec_nav = {v};
  nav = nav_struct{};
  OLD_fms_reset();
  struct name_case {
    int kind, index;
    std::string shown;
  };
  const name_case cases[] = {{1, 0, std::string(19, 'N')}, {1, 5, ""}, {1, -3, ""}, {3, 0, "Vortac"}, {3, 1, ""}};
  for (const name_case& c : cases) {
    nav.fms_type[0] = c.kind;
    nav.fms_index[0] = c.index;
    frame(false);
    EXPECT_EQ(line(48), c.shown) << c.kind << " " << c.index;
  }
}

TEST_F(LegacyFms, FunctionKeysPageClearEmptyAndActivate)
{
  entry(0, 5, 0, "AAA", 3);
  entry(1, 10, 0, "BBB", 3);
  entry(2, 15, 0, "CCC", 2);
  std::strcpy(nav.fms_altstr[1], "900");
  std::strcpy(nav.nav_id[4], "OLD");

  function_key(1, true);  // back at entry 0 stays there
  EXPECT_EQ(nav.fms_disp_index, 0);
  EXPECT_STREQ(nav.nav_id[4], "AAA") << "leaving entry 0 resolves it";
  function_key(2, true);
  function_key(2, true);
  EXPECT_EQ(nav.fms_disp_index, 2);
  OLD_fms_entry_alt = 1, OLD_fms_entry_char = 3;
  function_key(1, true);
  EXPECT_EQ(nav.fms_disp_index, 1);
  EXPECT_EQ(OLD_fms_entry_alt, 0);
  EXPECT_EQ(OLD_fms_entry_char, 0);

  // Activate: the active entry and the GPS kind and index, its text kept.
  function_key(4, true);
  EXPECT_EQ(nav.fms_next_index, 1);
  EXPECT_EQ(nav.gps_type, 3);
  EXPECT_EQ(nav.gps_use_index, 41);
  EXPECT_STREQ(nav.nav_id[4], "AAA");

  // Empty: kind, text and altitude go, the position stays and is still
  // passed like any waypoint; the page shows no distance.
  const float lat = nav.fms_lat[1];
  function_key(3, true);
  EXPECT_EQ(nav.fms_type[1], 0);
  EXPECT_STREQ(nav.fms_idstr[1], "     ");
  EXPECT_STREQ(nav.fms_altstr[1], "");
  EXPECT_EQ(nav.fms_lat[1], lat);
  frame(false);
  EXPECT_EQ(line(58), "???      ") << "the label and five blanks";
  EXPECT_EQ(line(28), "DIS        ETE   :");
  place(10.5, 0);
  frame(true);
  EXPECT_EQ(nav.fms_next_index, 2);

  // A menu open: no key acts, the outlines are still drawn when shown.
  msc.show_hotspots = 1;
  mnw.menu_up = 3;
  function_key(0, true);
  EXPECT_EQ(nav.fms_type[2], 2);
  const size_t outlines = drawn(OLD_draw_kind::frame).size();
  EXPECT_EQ(outlines, 6u + 10u + 1u + 40u);
  mnw.menu_up = -1;
  msc.show_hotspots = 0;

  // Clear: every entry empty, entry 0 active and the GPS destination with
  // the index entry 0 had.
  function_key(0, true);
  for (int e = 0; e < FMS_ENTRIES; ++e) {
    EXPECT_EQ(nav.fms_type[e], 0);
    EXPECT_STREQ(nav.fms_idstr[e], "");
    EXPECT_EQ(nav.fms_lat[e], 0.0f);
  }
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_STREQ(nav.nav_id[4], "");
  EXPECT_EQ(nav.gps_type, 0);
  EXPECT_EQ(nav.gps_use_index, 40);
  frame(true);
  EXPECT_EQ(nav.fms_disp_index, 0) << "the page follows at the next pulse";
}

// The load and save keys through the program's own open and save dialog,
// answered by an event script on a real window.
class LegacyFmsFile : public LegacyFms {
protected:
  void SetUp() override
  {
    LegacyFms::SetUp();
    const stg_struct s = stg;
    const flt_struct f = flt[0];
    const veh_struct v = veh[0];
    const con_struct c = con;
    const env_struct e = env;
    start_records_in(dir_.folder());
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    g_OGL_inited = 1;
    have_done_first_update = 1;
    stl.text[606] = "Cancel";
    std::filesystem::create_directories(plans());
    // The records and the window start the settings and the frame's mouse
    // and menu state afresh.
    stg = s, flt[0] = f, veh[0] = v, con = c, env = e;
    mnw.win_x = mnw.win_y = 0.0f;
    mnw.look_up = 0.0f;
    mnw.menu_up = -1;
  }
  void TearDown() override
  {
    g_OGL_inited = 0;
    PLAT_release_window();
    PLAT_clear_messages();
    LegacyFms::TearDown();
  }
  // Script lines at points of the dialog window, whose corner stands at
  // (342, 142) on the 1024 x 768 screen.
  void dialog_click(int frame, float x, float y)
  {
    script_ << frame << " move " << static_cast<int>(x + 342) << ' ' << static_cast<int>(768 - (y + 142)) << '\n';
    script_ << frame << " ldown\n" << frame + 1 << " lup\n";
  }
  void dialog_key(int frame, int vk)
  {
    script_ << frame << " keydown " << vk << '\n' << frame << " keyup " << vk << '\n';
  }
  // Every script ends by closing the window, so a dialog that missed its
  // input cannot run on.
  void answer()
  {
    script_ << "300 close\n";
    std::string err;
    PLAT_clear_messages();
    ASSERT_EQ(PLAT_load_event_script(dir_.write("script.txt", script_.str()), &err), 1) << err;
    script_.str("");
    mnw.top_win = 0;
  }
  std::string plans() const { return dir_.folder() + "Output/FMS plans/"; }

  TempDir dir_;
  std::ostringstream script_;
};

struct plan_copy {
  int type[FMS_ENTRIES];
  char id[FMS_ENTRIES][FMS_ID_DIM];
  char alt[FMS_ENTRIES][FMS_ALT_DIM];
  float lat[FMS_ENTRIES], lon[FMS_ENTRIES];
};
plan_copy copy_plan()
{
  plan_copy c{};
  std::memcpy(c.type, nav.fms_type, sizeof c.type);
  std::memcpy(c.id, nav.fms_idstr, sizeof c.id);
  std::memcpy(c.alt, nav.fms_altstr, sizeof c.alt);
  std::memcpy(c.lat, nav.fms_lat, sizeof c.lat);
  std::memcpy(c.lon, nav.fms_lon, sizeof c.lon);
  return c;
}
void expect_plan(const plan_copy& c)
{
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    EXPECT_EQ(nav.fms_type[i], c.type[i]) << i;
    EXPECT_STREQ(nav.fms_idstr[i], c.id[i]) << i;
    EXPECT_STREQ(nav.fms_altstr[i], c.alt[i]) << i;
    EXPECT_FLOAT_EQ(nav.fms_lat[i], c.lat[i]) << i;
    EXPECT_FLOAT_EQ(nav.fms_lon[i], c.lon[i]) << i;
  }
}

TEST_F(LegacyFmsFile, SavedPlanLoadsBackAndADamagedFileChangesNothing)
{
  const pad LOAD{0, 4}, SAVE{1, 4};
  entry(0, 5, 1, "KSFO", 1);
  std::strcpy(nav.fms_altstr[0], "8500");
  entry(1, 9, -2, "+37.50 -122.30", 13);
  entry(2, 12, 3, "", 3);  // no identifier, no altitude
  std::strcpy(nav.fms_altstr[1], "120");
  nav.fms_disp_index = nav.fms_next_index = 2;

  // Save: the proposed name erased and another typed.
  for (int i = 0; i < 11; ++i) dialog_key(3 + i, PLAT_VK_BACK);
  int f = 20;
  for (char c : std::string("trip.fms")) dialog_key(f++, c == '.' ? PLAT_VK_OEM_PERIOD : std::toupper(c));
  dialog_key(40, PLAT_VK_RETURN);
  answer();
  press(SAVE);
  ASSERT_TRUE(std::filesystem::exists(plans() + "trip.fms"));
  // The saved plan as the save left it in memory: blanks made '_', an empty
  // identifier "----" and an empty altitude "0".
  EXPECT_STREQ(nav.fms_idstr[1], "+37.50_-122.30");
  EXPECT_STREQ(nav.fms_idstr[2], "----");
  EXPECT_STREQ(nav.fms_altstr[2], "0");
  const plan_copy saved = copy_plan();

  function_key(0, true);  // clear the plan
  EXPECT_EQ(nav.fms_type[0], 0);
  EXPECT_EQ(nav.fms_next_index, 0);

  // Load: trip.fms alone in the folder, on the list's centre row.
  dialog_click(3, 100, 180);
  answer();
  nav.fms_disp_index = 4;
  press(LOAD);
  expect_plan(saved);
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_EQ(nav.fms_disp_index, 0);
  EXPECT_STREQ(nav.nav_id[4], "KSFO");
  EXPECT_EQ(nav.gps_type, 1);
  EXPECT_TRUE(alerts.last_first_line().empty()) << alerts.last_first_line();

  // A file whose header does not fit: the message, and the plan as it was.
  dir_.write("Output/FMS plans/bad.fms", "not a flight plan\n1 2 3\n");
  nav.fms_next_index = 1;
  dialog_click(3, 100, 190);  // bad.fms, one row above trip.fms
  answer();
  press(LOAD);
  EXPECT_EQ(alerts.last_first_line(), "I could not deal with this flight plan file!");
  expect_plan(saved);
  EXPECT_EQ(nav.fms_next_index, 1);

  // Kept: a cancelled load still makes entry 0 the GPS destination.
  std::strcpy(nav.nav_id[4], "ELSE");
  nav.gps_type = 3;
  dialog_click(3, 45, 28);  // Cancel
  answer();
  press(LOAD);
  expect_plan(saved);
  EXPECT_STREQ(nav.nav_id[4], "KSFO");
  EXPECT_EQ(nav.gps_type, 1);
}

}  // namespace
