// The legacy GPS through the panel pass: choosing a destination by kind and
// index or by typed identifier, and what its readout lines show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "legacy_radio_fixture.h"
#include "2_plot_frame.h"
#include "p_hotspots.h"

namespace {

// Button centres of the GPS_GA face (232); its text origin is (-7, -4).
constexpr float APT_X = 64, APT_Y = 11, VOR_Y = -4, NDB_Y = -19, INT_Y = -34;
constexpr float BACK_X = 63, BACK_Y = 40, FWD_Y = 20, POS_BACK_X = 53, POS_FWD_X = 73, POS_Y = 30;
constexpr float OSX = -7, OSY = -4;

vec_apt_struct airport(const char* id, const std::string& name)
{
  vec_apt_struct a{};
  std::strncpy(a.apt_id, id, DB_ID_DIM - 1);
  a.apt_name = name;
  return a;
}
vec_nav_struct navaid(int type, const char* id, const char* name, float lat)
{
  vec_nav_struct n{};
  n.type = type, n.lat = lat, n.lon = 0.0f;
  std::strncpy(n.nav_id, id, DB_ID_DIM - 1);
  n.nav_name = name;
  return n;
}
vec_fix_struct fix(const char* name)
{
  vec_fix_struct f{};
  std::strncpy(f.fix_name, name, DB_FIX_DIM - 1);
  return f;
}

class LegacyGps : public LegacyRadios {
protected:
  void SetUp() override
  {
    LegacyRadios::SetUp();
    apt_ = vec_apt, nav_ = vec_nav, fix_ = vec_fix;
    vec_apt = {airport("KAAA", "Alpha Field"), airport("KBBB", "Bravo"), airport("KCCC", std::string(600, 'N'))};
    vec_nav = {navaid(2, "NDB", "Beacon", 10), navaid(3, "VOR1", "First", 10), navaid(3, "VOR1", "Second", 50),
               navaid(3, "ZZZ", "Third", 0)};
    vec_fix = {fix("FIXA"), fix("FIXB")};
    nav.gps_type = 1, nav.gps_use_index = 0;
    nav.gps_apt_index = 0, nav.gps_vor_index = 3, nav.gps_ndb_index = 0, nav.gps_fix_index = 1;
    nav.sel_crs_mag[4] = 90.0f, nav.dme_dist_nm[4] = 0.0f, nav.hdef_dots[4] = 0.0f;
    std::memset(nav.nav_id[4], 0, STR_DIM);
    flt[0].V_msc = 0.0f;
    con.msctokts = 1.0f / 0.5144444f;
    mnw.puff1 = 0;
  }
  void TearDown() override
  {
    vec_apt = apt_, vec_nav = nav_, vec_fix = fix_;
    LegacyRadios::TearDown();
  }
  void press(float x, float y) { click({232}, x, y); }
  std::string id() const { return nav.nav_id[4]; }
  // The glyphs drawn on the row at text y (instrument pixels) between x0 and
  // x1, left to right.
  static std::string row(float y, float x0, float x1)
  {
    std::vector<OLD_draw> g;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
      if (d.y == OY + y - 2 && d.x >= OX + x0 && d.x < OX + x1) g.push_back(d);
    std::stable_sort(g.begin(), g.end(), [](const OLD_draw& a, const OLD_draw& b) { return a.x < b.x; });
    std::string s;
    for (const OLD_draw& d : g) s += general_char(d.id);
    return s;
  }

private:
  std::vector<vec_apt_struct> apt_;
  std::vector<vec_nav_struct> nav_;
  std::vector<vec_fix_struct> fix_;
};

TEST_F(LegacyGps, KindsAndListSteps)
{
  // Avionics off: nothing, even on battery.
  stg.avionics = 0;
  press(APT_X, APT_Y);
  EXPECT_TRUE(OLD_rec.calls.empty());
  EXPECT_EQ(id(), "");
  stg.avionics = 1;

  press(APT_X, APT_Y);
  EXPECT_EQ(id(), "KAAA");
  press(BACK_X, BACK_Y);  // back from 0: the last airport
  EXPECT_EQ(nav.gps_use_index, 2);
  EXPECT_EQ(nav.gps_apt_index, 2);
  press(BACK_X, FWD_Y);  // forward from the last: 0
  EXPECT_EQ(nav.gps_use_index, 0);
  press(BACK_X, FWD_Y);
  // VOR restores its own index and shows its identifier at once.
  press(APT_X, VOR_Y);
  EXPECT_EQ(nav.gps_type, 3);
  EXPECT_EQ(nav.gps_use_index, 3);
  EXPECT_EQ(id(), "ZZZ");
  EXPECT_EQ(row(OSY + 10, OSX - 66, OSX - 40), "ZZZ");
  // Kept: any list step on a VOR lands on the first VOR.
  for (float y : {BACK_Y, FWD_Y}) {
    nav.gps_use_index = 3;
    press(BACK_X, y);
    EXPECT_EQ(nav.gps_use_index, 1);
    EXPECT_EQ(id(), "VOR1");
  }
  press(APT_X, APT_Y);
  EXPECT_EQ(nav.gps_use_index, 1);  // the airport index remembered
  EXPECT_EQ(id(), "KBBB");
  // The lamp of the chosen kind on its button.
  const auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].state, 0);

  // At half size the buttons and lamps scale; the lines keep their places.
  size = 0.5f;
  press(APT_X, INT_Y);
  EXPECT_EQ(nav.gps_type, 11);
  EXPECT_EQ(row(OSY + 10, OSX - 66, OSX - 45), "FIXB");
  const auto lamp = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(lamp.size(), 1u);
  EXPECT_FLOAT_EQ(lamp[0].x + lamp[0].w / 2, OX + APT_X * 0.5f);
}

TEST_F(LegacyGps, EditPositionsAndCharacters)
{
  // Intersections edit positions 1..5.
  press(APT_X, INT_Y);
  EXPECT_EQ(id(), "FIXB");
  press(POS_BACK_X, POS_Y);
  EXPECT_EQ(OLD_gps_scroll_mode, 4);
  OLD_gps_scroll_mode = 0;
  press(POS_FWD_X, POS_Y);
  EXPECT_EQ(OLD_gps_scroll_mode, 1);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) press(POS_FWD_X, POS_Y), seen.push_back(OLD_gps_scroll_mode);
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1}));
  for (int i = 0; i < 4; ++i) press(POS_FWD_X, POS_Y);
  press(APT_X, APT_Y);
  EXPECT_EQ(OLD_gps_scroll_mode, 5);  // kept until a position button

  // Character steps: Z forward a blank, blank back Z, 9 forward A; a step on
  // the terminating zero lengthens the identifier by '1'.
  struct edit_case {
    const char* before;
    int position;
    float y;
    const char* after;
  };
  const edit_case cases[] = {
      {"Z", 1, FWD_Y, " "}, {" ", 1, BACK_Y, "Z"}, {"9", 1, FWD_Y, "A"}, {"ABC", 4, FWD_Y, "ABC1"}};
  for (const edit_case& c : cases) {
    OLD_gps_scroll_mode = c.position;
    std::memset(nav.nav_id[4], 0, STR_DIM);
    std::strcpy(nav.nav_id[4], c.before);
    std::strcpy(nav.nav_id[4] + 6, "JUNK");  // what a longer identifier might have left
    press(BACK_X, c.y);
    EXPECT_EQ(id(), c.after) << c.before;
  }

  // Where step-back and position-forward overlap, the position moves first,
  // then the character there steps back.
  OLD_gps_scroll_mode = 0;
  std::strcpy(nav.nav_id[4], "BCD");
  nav.gps_type = 11, nav.gps_use_index = 99;  // outside: no identifier copied
  press(68, 35);
  EXPECT_EQ(OLD_gps_scroll_mode, 1);
  EXPECT_EQ(id(), "ACD");
}

TEST_F(LegacyGps, HeldStepAndIdentifierSearch)
{
  vec_apt.resize(400, airport("XXXX", "x"));
  struct held_case {
    float period;
    int step;
  };
  for (held_case c : {held_case{0.005f, 1}, {0.0149f, 2}, {0.05f, 10}, {2.0f, 200}}) {
    nav.gps_type = 1, nav.gps_use_index = 0;
    mnw.prd_FM = c.period;
    mnw.mx = OX + BACK_X, mnw.my = OY + FWD_Y, mnw.delay_dragging = mnw.now_dragging = 1;
    frame({232});
    mouse_away();
    EXPECT_EQ(nav.gps_use_index, c.step) << c.period;
  }

  // A typed identifier shared by two VORs finds the nearer on the next 1 Hz
  // frame only.
  nav.gps_type = 3, nav.gps_use_index = 3;
  OLD_gps_scroll_mode = 1;
  std::strcpy(nav.nav_id[4], "VOR1");
  flt[0].dob_lat = 48.0, flt[0].dob_lon = 0.0;
  frame({232, 233});
  EXPECT_EQ(nav.gps_use_index, 3);
  mnw.puff1 = 1;
  frame({232, 233});
  EXPECT_EQ(nav.gps_use_index, 2);
  EXPECT_EQ(nav.gps_vor_index, 2);
  // A later render of the frame does not search.
  std::strcpy(nav.nav_id[4], "NDB");
  nav.gps_type = 2;
  WORLD_render_of_frame = 1;
  frame({232});
  WORLD_render_of_frame = 0;
  EXPECT_EQ(nav.gps_use_index, 2);
}

TEST_F(LegacyGps, ReadoutLines)
{
  // Name line cut to 19 characters; a 600-character name never trips the
  // text guard.
  nav.gps_type = 1, nav.gps_use_index = 2;
  frame({232});
  EXPECT_EQ(row(OSY + 20, -200, 200), std::string(19, 'N'));
  EXPECT_TRUE(alerts.alerts().empty());

  struct line_case {
    float crs, dist, kts, dots;
    const char *course, *distance, *speed, *to_go;
    float o_at;
  };
  const line_case cases[] = {
      {360.0f, 20.0f, 0.0f, 2.5f, "360", "00200", "0000", "999", 25},
      {-90.0f, 5.0f, 0.0f, -3.0f, "270", "00050", "0000", "300", -25},
      {45.0f, 12.5f, 150.0f, 1.0f, "045", "00125", "0150", "005", 10},
  };
  for (const line_case& c : cases) {
    nav.sel_crs_mag[4] = c.crs, nav.dme_dist_nm[4] = c.dist, nav.hdef_dots[4] = c.dots;
    flt[0].V_msc = c.kts / con.msctokts;
    frame({232});
    EXPECT_EQ(row(OSY + 10, OSX - 36, OSX - 18), c.course) << c.crs;
    EXPECT_EQ(row(OSY + 10, OSX + 6, OSX + 36).substr(0, 5), c.distance) << c.dist;
    EXPECT_EQ(row(OSY, OSX - 66, OSX - 42), c.speed) << c.kts;
    EXPECT_EQ(row(OSY, OSX + 6, OSX + 24), c.to_go) << c.dist;
    bool found = false;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
      if (d.y == OY + OSY - 10 - 2 && general_char(d.id) == 'o') {
        found = true;
        EXPECT_FLOAT_EQ(d.x, OX + OSX + c.o_at);
      }
    EXPECT_TRUE(found) << c.dots;
  }

  // A user-defined fix: its name, no lamp, the identifier of the navaid at
  // the index in list mode.
  nav.gps_type = 13, nav.gps_use_index = 0;
  frame({232});
  EXPECT_EQ(row(OSY + 20, -200, 200), "User-Defined Fix");
  EXPECT_TRUE(drawn(OLD_draw_kind::cell).empty());
  EXPECT_EQ(id(), "NDB");
}

}  // namespace
