// The airports mode through its frame: the airport and runway fields with
// their designator and light rules, the runway list and its order, adding and
// deleting through the buttons, the map following the airport, and an edited
// database saved with the menu item and read again.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "HL_MATH_FUN.h"
#include "Hl_MNW.h"
#include "INITNAV_apt.h"
#include "WRL_AIRPORTS.h"
#include "WRL_MODES.h"
#include "WRL_RENDER.h"
#include "WRL_SAVE.h"
#include "WRL_SHELL.h"
#include "apt_fixture.h"
#include "tile_editor_fixture.h"

namespace {

int discard(const std::string&, int) { return ANSWER_DISCARD; }
int no_texbmp(int, int, int, const std::string&) { return 1; }
void no_mask(int, int, int, int, int, int, const std::string&) {}

vec_rwy_struct runway(const char* num, float len, float width, float lat = 33.5f, float lon = -118.5f)
{
  vec_rwy_struct r = zero_rwy;
  std::strncpy(r.num_str, num, 3);
  r.len = len, r.width = width, r.lat = lat, r.lon = lon;
  r.code = 111111;
  r.surf_tex = 162;
  return r;
}

vec_apt_struct airport(const char* id, std::vector<vec_rwy_struct> rwy)
{
  vec_apt_struct a = zero_apt;
  std::strncpy(a.apt_id, id, 5);
  a.apt_name = std::string("Field ") + id;
  a.apt_type = 1;
  a.twr_lat = 50, a.twr_lon = 50;  // placed, so the tower default leaves it
  a.rwy = std::move(rwy);
  return a;
}

class AirportEdit : public TileEditorTest {
protected:
  void SetUp() override
  {
    TileEditorTest::SetUp();
    saved_save_ = wrl_save_calls;
    saved_render_ = WRL_render_calls;
    wrl_save_calls.ask = discard;
    WRL_render_calls = {no_texbmp, no_mask};
    con.degtorad = 0.017453292f;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    mnw.menu_up = -1;
    mnw.entry_field = -1;
    setup_for_mode(3);
    WRL_forget_request();
    // The lists with as many items as the program's texts give them.
    stl.text[33] = "s1-s2-s3-s4-s5-s6-s7-s8-s9-s10-s11-s12-s13";
    stl.text[67] = "land-sea-heli";
    stl.text[82] = "g0-g1-g2-g3";
    stl.text[83] = "r0-r1-r2-r3-r4-r5";
    stl.text[84] = "a0-a1-a2-a3-a4-a5-a6-a7";
    stl.text[88] = "m0-m1-m2-m3";
    os_index = apt_index_old = 0;
  }
  void TearDown() override
  {
    wrl_save_calls = saved_save_;
    WRL_render_calls = saved_render_;
    mnw.mouse_clicked = mnw.now_dragging = 0;
    TileEditorTest::TearDown();
  }
  static void frame(float x = 1000, float y = 5, int clicked = 0)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = clicked;
    handle_apt();
    mnw.mouse_clicked = mnw.now_dragging = 0;
  }
  static void click(float x, float y) { frame(x, y, 1), frame(x, y, 0); }
  // A number field with its left edge at x: a click on the upper half of
  // column j adds its place value.
  static void step_up(float x, float y, int column, int times = 1)
  {
    for (int k = 0; k < times; ++k) click(x + 10.0f * column + 5.0f, y + 10.0f);
  }
  static vec_apt_struct& a(int i = 0) { return vec_apt[static_cast<size_t>(i)]; }
  static vec_rwy_struct& rwy(int r) { return a(wrl_stg.apt_index).rwy[static_cast<size_t>(r)]; }
  static vec_rwy_struct& cur() { return rwy(wrl_stg.rwy_index); }

  wrl_save_calls_struct saved_save_{};
  wrl_render_calls saved_render_{};
};

TEST_F(AirportEdit, SurfaceAndLightCodes)
{
  EXPECT_EQ(code_with_tex(163), 2);
  EXPECT_EQ(tex_with_code(2), 163);
  EXPECT_EQ(code_with_tex(100), 0);
  EXPECT_EQ(tex_with_code(0), 162);
  for (int code = 1; code <= 13; ++code) EXPECT_EQ(code_with_tex(tex_with_code(code)), code) << code;

  struct light_case {
    int gls[2], rwy[2], app[2];
    int code;
  };
  const light_case cases[] = {
      {{2, 0}, {3, 0}, {4, 0}, 345111},
      {{1, 1}, {1, 1}, {1, 1}, 222222},
      {{3, -1}, {5, 6}, {7, 8}, 468000},  // kinds outside their range add nothing
  };
  for (light_case c : cases) {
    EXPECT_EQ(lgts_to_code(c.gls, c.rwy, c.app), c.code) << c.code;
    if (c.code == 468000) continue;
    int g[2], r[2], p[2];
    code_to_lgts(g, r, p, c.code);
    EXPECT_EQ(lgts_to_code(g, r, p), c.code);
  }
}

TEST_F(AirportEdit, DesignatorsAreMendedAndTaxiwaysLoseTheirSlopeAndApproachLights)
{
  vec_apt = {airport("KAAA", {runway("09L", 3000, 100)})};
  struct designator_case {
    const char *in, *out;
  };
  const designator_case cases[] = {
      {"09a", "09C"}, {"27K", "27C"}, {" 9 ", "090"}, {"B0D", "90L"}, {"27Q", "27L"}, {"18M", "18R"},
      {"18w", "18R"}, {"18S", "18x"}, {"18y", "18x"}, {"18x", "18x"}, {"18X", "18X"}, {"H1", "H1"},
  };
  for (const designator_case& c : cases) {
    std::memset(cur().num_str, 0, sizeof cur().num_str);
    std::strncpy(cur().num_str, c.in, 3);
    frame();
    EXPECT_STREQ(cur().num_str, c.out) << c.in;
  }

  // A runway keeps its lights through the lists; a taxiway drops its slope
  // and approach lights and copies its first end's edge lights.
  cur().code = 345111;
  frame();
  EXPECT_EQ(cur().code, 345111);
  std::memcpy(cur().num_str, "xxx", 4);
  cur().code = 345234;
  frame();
  EXPECT_EQ(cur().code, 141141);
}

TEST_F(AirportEdit, AirportAndRunwayFieldsThroughThePanel)
{
  vec_apt = {airport("KAAA", {runway("09 ", 3000, 100, 34.1f, -117.2f)})};
  // Thresholds typed into the two ends' fields at (510, 145) and (510, 95)
  // are packed into one value, which later frames leave alone.
  step_up(510, 145, 1, 3);
  step_up(510, 95, 0, 1);
  step_up(510, 95, 1, 2);
  EXPECT_FLOAT_EQ(cur().disp, 300.12f);
  step_up(660, 95, 3, 5);  // the second end's blast pad
  EXPECT_FLOAT_EQ(cur().blast, 0.0005f);
  for (int k = 0; k < 5; ++k) frame();
  EXPECT_FLOAT_EQ(cur().disp, 300.12f);

  // The shoulder boxes at (180, 285) and (180, 265) exclude each other.
  cur().shoulder = 1;
  struct box_click {
    float y;
    int shoulder;
  };
  const box_click clicks[] = {{270, 2}, {290, 1}, {290, 0}, {290, 1}};
  for (const box_click& b : clicks) {
    click(180, b.y);
    EXPECT_EQ(cur().shoulder, b.shoulder) << b.y;
  }
  // One-byte flags through their boxes.
  click(180, 330);
  EXPECT_EQ(a().atc_twr, 1);
  click(180, 230);  // shown only now that the airport has a tower
  EXPECT_EQ(a().twr_vis, 1);

  // Types: one the list does not know is written back as a land airport.
  const int types[][2] = {{5, 1}, {16, 16}, {17, 17}, {1, 1}};
  for (const auto& t : types) {
    a().apt_type = t[0];
    frame();
    EXPECT_EQ(a().apt_type, t[1]) << t[0];
  }
  // Surfaces outside the table become the first one.
  cur().surf_tex = 400;
  frame();
  EXPECT_EQ(cur().surf_tex, 162);
  cur().surf_tex = 177;
  frame();
  EXPECT_EQ(cur().surf_tex, 177);

  // A tower left at 0, 0 stands 0.001 degree north of the first runway.
  a().twr_lat = a().twr_lon = 0;
  frame();
  EXPECT_FLOAT_EQ(a().twr_lat, 34.101f);
  EXPECT_FLOAT_EQ(a().twr_lon, -117.2f);
  // Typing goes to the field clicked last and only to it; while it is edited
  // the airport list holds the current airport alone.
  vec_apt.push_back(airport("KBBB", {runway("01 ", 1000, 50, 34.1f, -117.2f)}));
  click(40, 383);
  EXPECT_EQ(mnw.entry_field, 2);
  std::strcpy(g_cs_input, "Mesa Field");
  frame();
  EXPECT_EQ(a().apt_name, "Mesa Field");
  EXPECT_STREQ(a().apt_id, "KAAA");
  EXPECT_EQ(a(1).apt_name, "Field KBBB");
  click(270, 383);
  EXPECT_EQ(mnw.entry_field, 3);
  std::strcpy(g_cs_input, "KXYZW9");
  frame();
  EXPECT_STREQ(a().apt_id, "KXYZW");
  EXPECT_EQ(a().apt_name, "Mesa Field");
  mnw.entry_field = -1;
  a().apt_id[4] = 0;

  // Every click with no menu open marks the airports modified.
  wrl_stg.apt_dirty = 0;
  frame();
  EXPECT_EQ(wrl_stg.apt_dirty, 0);
  click(1000, 5);
  EXPECT_EQ(wrl_stg.apt_dirty, 1);
}

TEST_F(AirportEdit, TheRunwayListKeepsItsOrderAndFollowsTheSelection)
{
  vec_apt = {airport("KAAA", {runway("xxx", 9000, 100), runway("09L", 3000, 150), runway("18R", 2500, 200)}),
             airport("KBBB", {runway("01C", 1000, 50)})};
  for (int k = 0; k < 30; ++k) vec_apt[0].rwy.push_back(runway("xxx", 100, 10));
  frame();
  EXPECT_STREQ(rwy(0).num_str, "09L");  // 3150 before 2700
  EXPECT_STREQ(rwy(1).num_str, "18R");
  EXPECT_STREQ(rwy(2).num_str, "xxx");
  EXPECT_EQ(rwy(2).len, 9000);

  // A click on the second row selects it; a longer runway added after it
  // moves to the top and the selection stays on its record.
  click(40, 180);
  ASSERT_EQ(wrl_stg.rwy_index, 1);
  vec_apt[0].rwy.push_back(runway("27C", 4000, 150));
  frame();
  EXPECT_STREQ(rwy(0).num_str, "27C");
  EXPECT_EQ(wrl_stg.rwy_index, 2);
  EXPECT_STREQ(cur().num_str, "18R");

  // The list scrolls; another airport starts it at its first row again.
  os_index = 12;
  frame();
  EXPECT_EQ(os_index, 12);
  click(40, 188);  // the first row shown is runway 12
  EXPECT_EQ(wrl_stg.rwy_index, 12);
  wrl_stg.apt_index = 1;
  frame();
  EXPECT_EQ(os_index, 0);
  EXPECT_EQ(wrl_stg.rwy_index, 0);
}

TEST_F(AirportEdit, AddingAndDeletingWithTheButtons)
{
  // With no airports the mode draws nothing and takes no click.
  click(60, 689);
  EXPECT_TRUE(vec_apt.empty());
  EXPECT_EQ(wrl_stg.apt_dirty, 0);

  // The new airport's record as added: its runway is a taxiway with every
  // light kind 1, which its first frame turns into taxiway lights.
  adddel_apt(1);
  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_EQ(wrl_stg.apt_dirty, 1);
  vec_apt = {airport("KAAA", {runway("09 ", 3000, 150, 33.5f, -118.5f)}), vec_apt[0]};
  wrl_stg.apt_index = 1;
  EXPECT_STREQ(a(1).apt_id, "0000");
  EXPECT_EQ(a(1).apt_name, "Untitled");
  EXPECT_EQ(a(1).apt_type, 1);
  ASSERT_EQ(a(1).rwy.size(), 1u);
  const vec_rwy_struct& r = a(1).rwy[0];
  EXPECT_STREQ(r.num_str, "xxx");
  EXPECT_EQ(r.len, 2000);
  EXPECT_EQ(r.width, 100);
  EXPECT_EQ(r.lat, 0);
  EXPECT_EQ(r.lon, 0);
  EXPECT_EQ(r.code, 222222);
  EXPECT_EQ(code_with_tex(r.surf_tex), 1);
  EXPECT_EQ(r.roughness, 0.25f);
  frame();
  EXPECT_EQ(a(1).rwy[0].code, 121121);
  click(60, 689);  // the button adds one more
  ASSERT_EQ(vec_apt.size(), 3u);
  EXPECT_EQ(wrl_stg.apt_index, 2);
  EXPECT_EQ(a(2).apt_name, "Untitled");

  // Runways and ramp starts of the first airport.
  wrl_stg.apt_index = 0;
  frame();
  click(150, 689);
  ASSERT_EQ(a().rwy.size(), 2u);
  EXPECT_EQ(a().rwy[1].lat, 33.5f);
  EXPECT_EQ(a().rwy[1].lon, -118.5f);
  click(250, 689);
  click(250, 689);
  ASSERT_EQ(a().sta.size(), 2u);
  EXPECT_EQ(a().sta[1].lat, 33.5f);
  EXPECT_EQ(a().sta[1].lon, -118.5f);
  a().sta[0].sta_name = "first";
  a().sta[1].sta_name = "second";
  wrl_stg.sta_index = 0;
  click(250, 664);
  ASSERT_EQ(a().sta.size(), 1u);
  EXPECT_EQ(a().sta[0].sta_name, "second");

  // The last runway stays, with a message naming what to do instead.
  wrl_stg.rwy_index = 0;
  click(150, 664);
  ASSERT_EQ(a().rwy.size(), 1u);
  EXPECT_STREQ(a().rwy[0].num_str, "xxx");
  EXPECT_EQ(alert_text(), "");
  click(150, 664);
  ASSERT_EQ(a().rwy.size(), 1u);
  EXPECT_NE(alert_text().find("delete the airport"), std::string::npos) << alert_text();

  // Deleting airports shifts the later ones down; the last one leaves an
  // empty database that draws nothing.
  a(1).apt_name = "second";
  click(60, 664);
  ASSERT_EQ(vec_apt.size(), 2u);
  EXPECT_EQ(a(0).apt_name, "second");
  EXPECT_EQ(a(1).apt_name, "Untitled");
  click(60, 664);
  click(60, 664);
  EXPECT_TRUE(vec_apt.empty());
  frame();
}

TEST_F(AirportEdit, TheMapFollowsTheAirport)
{
  vec_apt = {airport("KAAA", {runway("09 ", 3000, 150, 33.5f, -118.5f)}),
             airport("KFAR", {runway("09 ", 3000, 150, 36.2f, -118.4f)}),
             airport("KNEAR", {runway("09 ", 3000, 150, 36.21f, -118.39f)})};
  frame();
  EXPECT_EQ(env.lat_sou, 33.0f);
  wrl_stg.apt_index = 1;
  frame();
  EXPECT_EQ(env.lat_sou, 36.0f);
  EXPECT_EQ(env.lon_wes, -119.0f);
  EXPECT_EQ(mnw.map_zoom, 20.0f);
  const float cy = (mnw.map_y1_pix + mnw.map_y2_pix) / 2;
  EXPECT_NEAR(ret_lat(cy), 36.2f, 1e-3f);
  EXPECT_NEAR(ret_lon((mnw.map_x1_pix + mnw.map_x2_pix) / 2, cy), -118.4f, 1e-3f);
  // A neighbour within 0.02 degree does not reload the tile, and neither does
  // any airport while a drag is in progress.
  wrl_stg.tex_list_os = 12;
  wrl_stg.apt_index = 2;
  frame();
  EXPECT_EQ(wrl_stg.tex_list_os, 12);
  wrl_stg.apt_index = 0;
  mnw.mx = mnw.my = 0;
  mnw.now_dragging = 1;
  handle_apt();
  mnw.now_dragging = 0;
  EXPECT_EQ(env.lat_sou, 36.0f);
  frame();
  EXPECT_EQ(env.lat_sou, 33.0f);
}

TEST_F(AirportEdit, EditedAirportsSavedWithTheMenuItemReadBackTheSame)
{
  const std::string folder = dir_.folder() + "Resources/Earth nav data/";
  // The heliport's pad shortened to half a foot, which the editor keeps.
  std::string file = apt715_three();
  const std::string pad = "    60    0.0000    0.0000   60";
  ASSERT_NE(file.find(pad), std::string::npos);
  file.replace(file.find(pad), pad.size(), "   0.5    0.0000    0.0000   60");
  write_native(folder + "apt.dat", file);
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(vec_apt.size(), 3u);
  EXPECT_EQ(vec_apt[2].rwy[0].len, 0.5f);
  // Shown, its length field holds it at one foot.
  wrl_stg.apt_index = 2;
  frame();
  EXPECT_EQ(vec_apt[2].rwy[0].len, 1.0f);
  wrl_stg.apt_index = 0;
  wrl_save_calls = saved_save_;
  wrl_save_calls.ask = discard;

  // Edit the first airport through the panel and add one.
  frame();
  step_up(80, 305, 1, 2);  // elevation + 2000
  step_up(510, 145, 3, 7); // first end's displaced threshold + 7
  click(150, 689);         // a runway
  click(60, 689);          // an airport with its own runway
  const std::vector<vec_apt_struct> edited = vec_apt;
  EXPECT_EQ(edited[0].h, 3000);
  EXPECT_EQ(edited[0].rwy.size(), 3u);
  EXPECT_EQ(wrl_stg.apt_dirty, 1);

  WRL_handle_menu(MENU_SAVE_AIRPORTS);
  EXPECT_EQ(wrl_stg.apt_dirty, 0);
  vec_apt.clear();
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(vec_apt.size(), edited.size());
  for (size_t i = 0; i < edited.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(vec_apt[i].apt_id, edited[i].apt_id);
    EXPECT_EQ(vec_apt[i].apt_name, edited[i].apt_name);
    EXPECT_EQ(vec_apt[i].apt_type, edited[i].apt_type);
    EXPECT_EQ(vec_apt[i].h, edited[i].h);
    // A tower within 0.01 degree of 0 is no tower and is not written.
    if (std::fabs(edited[i].twr_lat) >= 0.01f) {
      EXPECT_NEAR(vec_apt[i].twr_lat, edited[i].twr_lat, 1e-5f);
    }
    ASSERT_EQ(vec_apt[i].rwy.size(), edited[i].rwy.size());
    for (size_t k = 0; k < edited[i].rwy.size(); ++k) {
      const vec_rwy_struct &r = vec_apt[i].rwy[k], &e = edited[i].rwy[k];
      EXPECT_STREQ(r.num_str, e.num_str) << k;
      EXPECT_NEAR(r.lat, e.lat, 1e-5f) << k;
      EXPECT_NEAR(r.lon, e.lon, 1e-5f) << k;
      EXPECT_EQ(r.len, e.len) << k;
      EXPECT_EQ(r.width, e.width) << k;
      EXPECT_NEAR(r.disp, e.disp, 1e-3f) << k;
      EXPECT_EQ(r.code, e.code) << k;
      EXPECT_EQ(r.surf_tex, e.surf_tex) << k;
      EXPECT_EQ(r.shoulder, e.shoulder) << k;
      EXPECT_EQ(r.roughness, e.roughness) << k;
    }
    ASSERT_EQ(vec_apt[i].sta.size(), edited[i].sta.size());
  }
}

}  // namespace
