// The navaids mode through its frame: the kind buttons, the glide slope's
// packed heading and angle, adding and deleting aids with the database kept
// grouped by kind, picking an aid on the map, and the navaid file saved from
// the menu and read back.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "INITNAV_nav.h"
#include "WRL_MODES.h"
#include "WRL_SAVE.h"
#include "WRL_SHELL.h"
#include "tile_editor_fixture.h"

namespace {

constexpr float KIND_X = 26;
constexpr float ADD_X = 70, DELETE_X = 240, BUTTON_Y = 664;

vec_nav_struct aid(int type, float lat, float lon, float psi, const char* name, const char* id = "ABC")
{
  vec_nav_struct n{};
  n.type = type;
  n.lat = lat;
  n.lon = lon;
  n.h = 300;
  n.frq = type == 2 ? 380 : 11170;
  n.sqr_range_deg = 40;
  n.psi_true = psi;
  std::strncpy(n.nav_id, id, sizeof n.nav_id - 1);
  n.nav_name = name;
  return n;
}

float kind_y(int kind)
{
  const int kinds[] = {2, 3, 4, 5, 6, 7, 8, 9, 12};
  for (int k = 0; k < 9; ++k)
    if (kinds[k] == kind) return 340.0f - 20.0f * k;
  return -100;
}

std::vector<int> types()
{
  std::vector<int> t;
  for (const vec_nav_struct& n : vec_nav) t.push_back(n.type);
  return t;
}

class NavaidEdit : public TileEditorTest {
protected:
  void SetUp() override
  {
    TileEditorTest::SetUp();
    con.degtorad = 0.017453292f;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    mnw.menu_up = -1;
    mnw.search_type = 0;
    mnw.entry_field = -1;
    g_cs_input[0] = 0;
    WRL_forget_request();
    setup_for_mode(4);
  }
  void TearDown() override
  {
    mnw.mouse_clicked = mnw.now_dragging = 0;
    mnw.entry_field = -1;
    TileEditorTest::TearDown();
  }
  // The whole tile in view, a little beyond its west edge.
  static void whole_tile_view()
  {
    mnw.map_zoom = 1.0f;
    WRL_map_scale();
    mnw.map_os_x = -119.1f;
    mnw.map_os_z = 33.0f;
  }
  static void frame(float x, float y, int clicked)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = clicked;
    // The frame takes the focus from the text fields on a click.
    if (clicked) mnw.entry_field = -1;
    handle_nav();
  }
  static void idle() { frame(5, 5, 0); }
  static void click(float x, float y) { frame(x, y, 1), frame(x, y, 0); }
  static void show_kind(int kind) { click(KIND_X, kind_y(kind) + 4); }
  static void add() { click(ADD_X, BUTTON_Y); }
  static void remove() { click(DELETE_X, BUTTON_Y); }
  static vec_nav_struct& current() { return vec_nav[static_cast<size_t>(wrl_stg.nav_index)]; }
};

TEST_F(NavaidEdit, GlideSlopeShowsHeadingAndAngleAndPacksThemBack)
{
  // Clicks on a number field's columns: up on the upper half, down on the lower.
  struct col_click {
    float x, y;
    int times;
  };
  constexpr float HEADING_UNITS = 264 + 25, ANGLE_TENTHS = 274 + 25, ANGLE_HUNDREDTHS = 274 + 35;
  struct pack_case {
    int type;
    float psi_in;
    std::vector<col_click> clicks;
    float psi_out;
  };
  const pack_case cases[] = {
      {6, 300270, {}, 300270},
      {6, 300270.4f, {}, 300270},  // the heading keeps its whole degrees
      {6, 300270, {{HEADING_UNITS, 145, 1}}, 300271},
      {6, 300270, {{ANGLE_TENTHS, 80, 3}, {ANGLE_HUNDREDTHS, 95, 5}}, 275270},
      {6, 250090, {{ANGLE_TENTHS, 95, 5}}, 300090},
      {4, 123.45f, {{HEADING_UNITS, 145, 2}}, 125.45f},
      {2, 12.5f, {{HEADING_UNITS, 145, 2}}, 12.5f},  // no heading field
  };
  for (const pack_case& c : cases) {
    vec_nav = {aid(c.type, 33.5f, -118.5f, c.psi_in, "ONE")};
    wrl_stg.nav_index = 0;
    for (const col_click& k : c.clicks)
      for (int t = 0; t < k.times; ++t) click(k.x, k.y);
    idle();
    EXPECT_NEAR(vec_nav[0].psi_true, c.psi_out, 0.01f) << c.type << " " << c.psi_in;
  }
}

TEST_F(NavaidEdit, KindButtonsShowTheirKindAndNoKindShowsTheCurrentAidsValuesOnly)
{
  vec_nav = {aid(2, 33.5f, -118.5f, 0, "BEACON"), aid(3, 33.6f, -118.4f, 12, "OMNI")};
  idle();
  EXPECT_EQ(mnw.search_type, 2);  // 0 left by another mode becomes the first kind
  show_kind(3);
  EXPECT_EQ(mnw.search_type, 3);
  EXPECT_EQ(wrl_stg.nav_dirty, 1);

  // No glide slope: the name field does not take the focus, the latitude
  // field still edits the current aid (tens column up).
  show_kind(6);
  ASSERT_EQ(mnw.search_type, 6);
  const int cur = wrl_stg.nav_index;
  const float lat = current().lat;
  click(30, 385);
  EXPECT_EQ(mnw.entry_field, -1);
  click(244 + 5, 295);
  EXPECT_EQ(wrl_stg.nav_index, cur);
  EXPECT_NEAR(current().lat, lat + 10, 1e-4f);

  // With aids of the kind the name field opens on a click and takes the typing.
  show_kind(3);
  click(30, 385);
  ASSERT_EQ(mnw.entry_field, 2);
  std::strcpy(g_cs_input, "Omni Renamed");
  idle();
  EXPECT_EQ(vec_nav[1].nav_name, "Omni Renamed");
  // Typing reaches the focused field alone.
  EXPECT_STREQ(vec_nav[1].nav_id, "ABC");
  click(270, 385);
  ASSERT_EQ(mnw.entry_field, 3);
  std::strcpy(g_cs_input, "OMN");
  idle();
  EXPECT_STREQ(vec_nav[1].nav_id, "OMN");
  EXPECT_EQ(vec_nav[1].nav_name, "Omni Renamed");
  EXPECT_EQ(vec_nav[0].nav_name, "BEACON");
}

TEST_F(NavaidEdit, AddingPutsTheAidAfterTheLastOfItsKindWithTheKindsRange)
{
  for (int i = 0; i < 40; ++i) vec_nav.push_back(aid(2, 33.5f, -118.5f, 0, "NDB"));
  for (int i = 0; i < 20; ++i) vec_nav.push_back(aid(3, 33.5f, -118.5f, 0, "VOR"));
  for (int i = 0; i < 10; ++i) vec_nav.push_back(aid(4, 33.5f, -118.5f, 0, "LOC"));
  vec_nav[60].nav_name = "first localizer";
  idle();
  show_kind(3);
  frame(ADD_X, BUTTON_Y, 1);
  ASSERT_EQ(vec_nav.size(), 71u);
  const vec_nav_struct& n = vec_nav[60];
  EXPECT_EQ(n.type, 3);
  EXPECT_EQ(n.nav_name, "Untitled");
  EXPECT_STREQ(n.nav_id, "----");
  EXPECT_EQ(n.lat, 0.0f);
  EXPECT_EQ(n.lon, 0.0f);
  EXPECT_EQ(n.frq, 0);
  EXPECT_EQ(n.sqr_range_deg, 130.0f);
  EXPECT_EQ(vec_nav[61].nav_name, "first localizer");
  EXPECT_EQ(vec_nav[59].type, 3);
  EXPECT_EQ(wrl_stg.nav_index, 60);
  // Its name field is open: what is typed names it.
  EXPECT_EQ(mnw.entry_field, 2);
  std::strcat(g_cs_input, " Hill");
  frame(ADD_X, BUTTON_Y, 0);
  idle();  // the shorter identifier field leaves the typing whole
  EXPECT_EQ(vec_nav[60].nav_name, "Untitled Hill");
  EXPECT_STREQ(vec_nav[60].nav_id, "----");
  EXPECT_TRUE(std::is_sorted(vec_nav.begin(), vec_nav.end(),
                             [](const vec_nav_struct& a, const vec_nav_struct& b) { return a.type < b.type; }));
}

TEST_F(NavaidEdit, AnAidOfAKindWithNoneKeepsTheDatabaseGroupedAndGetsARange)
{
  struct kind_case {
    int kind;
    std::vector<int> after;  // the kinds of the database after the add
    int at;
    float range;
  };
  // The database holds kinds 3, 3, 7 and 12.
  const kind_case cases[] = {
      {2, {2, 3, 3, 7, 12}, 0, 50},  {4, {3, 3, 4, 7, 12}, 2, 18},   {5, {3, 3, 5, 7, 12}, 2, 18},
      {6, {3, 3, 6, 7, 12}, 2, 10},  {8, {3, 3, 7, 8, 12}, 3, 1},    {9, {3, 3, 7, 9, 12}, 3, 1},
      {12, {3, 3, 7, 12, 12}, 4, 130}, {3, {3, 3, 3, 7, 12}, 2, 130}, {7, {3, 3, 7, 7, 12}, 3, 1},
  };
  for (const kind_case& c : cases) {
    vec_nav = {aid(3, 33.5f, -118.5f, 0, "A"), aid(3, 33.5f, -118.5f, 0, "B"), aid(7, 33.5f, -118.5f, 0, "C"),
               aid(12, 33.5f, -118.5f, 0, "D")};
    for (vec_nav_struct& n : vec_nav) n.sqr_range_deg = 0;  // no stale range can pass for the kind's
    wrl_stg.nav_index = 0;
    idle();
    show_kind(c.kind);
    add();
    EXPECT_EQ(types(), c.after) << c.kind;
    EXPECT_EQ(wrl_stg.nav_index, c.at) << c.kind;
    EXPECT_EQ(current().type, c.kind);
    EXPECT_EQ(current().sqr_range_deg, c.range) << c.kind;
  }
}

TEST_F(NavaidEdit, DeletingShiftsTheLaterAidsDown)
{
  vec_nav = {aid(2, 33.5f, -118.5f, 0, "A"), aid(2, 33.5f, -118.5f, 0, "B"), aid(2, 33.5f, -118.5f, 0, "C")};
  wrl_stg.nav_index = 1;
  idle();
  remove();
  ASSERT_EQ(vec_nav.size(), 2u);
  EXPECT_EQ(vec_nav[0].nav_name, "A");
  EXPECT_EQ(vec_nav[1].nav_name, "C");
  // The last aid of the list: the current one becomes the new last.
  remove();
  ASSERT_EQ(vec_nav.size(), 1u);
  EXPECT_EQ(wrl_stg.nav_index, 0);
  remove();
  EXPECT_TRUE(vec_nav.empty());
  idle();  // an empty database draws nothing
  add();
  EXPECT_TRUE(vec_nav.empty());
}

TEST_F(NavaidEdit, MapClickPicksTheNearestAidOfTheTileAndShowsItsKind)
{
  vec_nav = {aid(2, 33.5f, -118.5f, 0, "BEACON"), aid(6, 33.3f, -118.3f, 300270, "SLOPE"),
             aid(3, 33.3f, -119.05f, 0, "WEST OF THE TILE"), aid(12, 33.7f, -118.6f, 0, "DME")};
  wrl_stg.nav_index = 0;
  idle();
  whole_tile_view();
  struct pick_case {
    float lat, lon;
    int index, kind;
  };
  const pick_case cases[] = {
      {33.31f, -118.31f, 1, 6},
      {33.69f, -118.58f, 3, 12},
      {33.3f, -119.05f, 0, 2},  // right on an aid outside the tile: the nearest inside
      {33.31f, -118.29f, 1, 6},
  };
  for (const pick_case& c : cases) {
    const float x = ret_x_pix(c.lon, c.lat), y = ret_y_pix(c.lat);
    ASSERT_GE(x, mnw.map_x1_pix);
    frame(x, y, 1);
    EXPECT_EQ(wrl_stg.nav_index, c.index) << c.lat << " " << c.lon;
    EXPECT_EQ(mnw.search_type, c.kind);
    frame(x, y, 0);
    whole_tile_view();
  }
}

TEST_F(NavaidEdit, AidsSavedFromTheMenuReadBackTheSame)
{
  dir_.write("Resources/Earth nav data/nav.dat", "I\n740 Aids\n99\n");
  vec_nav = {aid(2, 33.5f, -118.5f, 0, "BEACON", "BC"), aid(6, 33.3f, -118.3f, 300270, "SLOPE", "ISL")};
  wrl_stg.nav_index = 0;
  idle();
  show_kind(6);
  add();
  // Named and placed as a user would, its identifier and angle left as added.
  std::strcpy(g_cs_input, "New Slope");
  idle();
  current().lat = 33.25f, current().lon = -118.25f;
  click(264 + 15, 145);  // heading tens up
  idle();
  EXPECT_EQ(current().psi_true, 10.0f);
  ASSERT_EQ(wrl_stg.nav_dirty, 1);

  WRL_handle_menu(MENU_SAVE_NAVAIDS);
  EXPECT_EQ(wrl_stg.nav_dirty, 0);
  EXPECT_EQ(alert_text(), "");
  const std::vector<vec_nav_struct> saved = vec_nav;
  vec_nav.clear();
  ASSERT_EQ(IO_nav(0), 1);
  EXPECT_EQ(error_text(), "");  // no row refused
  ASSERT_EQ(vec_nav.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(vec_nav[i].type, saved[i].type);
    EXPECT_NEAR(vec_nav[i].lat, saved[i].lat, 1e-5f);
    EXPECT_NEAR(vec_nav[i].lon, saved[i].lon, 1e-5f);
    EXPECT_EQ(vec_nav[i].frq, saved[i].frq);
    EXPECT_NEAR(vec_nav[i].psi_true, saved[i].psi_true, 0.01f);
    EXPECT_STREQ(vec_nav[i].nav_id, saved[i].nav_id);
    EXPECT_EQ(vec_nav[i].nav_name, saved[i].nav_name);
    EXPECT_GT(vec_nav[i].sqr_range_deg, 0.0f) << vec_nav[i].nav_name;
  }
  // The writer orders each kind by name.
  EXPECT_EQ(vec_nav[1].nav_name, "New Slope");
  EXPECT_EQ(vec_nav[1].sqr_range_deg, 10.0f);
}

}  // namespace
