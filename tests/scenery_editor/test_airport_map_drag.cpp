// Dragging an airport's tower, ramp starts and runway ends on the editor's
// map: frames of the editor's own update with the mouse pressed on a grab
// square, moved and released, under the test display.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "WRL_MAP_apt.h"
#include "WRL_RENDER.h"
#include "WRL_SAVE.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"
#include "hl_gl.h"
#include "plat_window.h"
#include "test_window.h"
#include "tile_editor_fixture.h"

namespace {

int asked = 0;
int count_question(const std::string&, int) { return ++asked, ANSWER_CANCEL; }
int written() { return 1; }
int no_texbmp(int, int, int, const std::string&) { return 1; }
void no_mask(int, int, int, int, int, int, const std::string&) {}

class AirportMapDrag : public TileEditorTest {
protected:
  void SetUp() override
  {
    TileEditorTest::SetUp();
    saved_save_ = wrl_save_calls;
    saved_render_ = WRL_render_calls;
    wrl_save_calls = {count_question, written, written, written};
    WRL_render_calls = {no_texbmp, no_mask};
    asked = 0;
    con.degtorad = 0.017453292f;
    con.planet_deg_mtrs = 111120.0f;
    mnw.x_res_now = 1024, mnw.y_res_now = 768;
    mnw.menu_up = -1, mnw.top_win = 0, mnw.entry_field = -1;
    mnw.now_dragging = mnw.mouse_clicked = mnw.mouse_lifted = 0;
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    g_OGL_inited = 1;

    vec_apt_struct a{};
    a.apt_type = 1;
    a.apt_name = "Drag Field";
    a.twr_lat = 33.503f, a.twr_lon = -118.497f;
    vec_rwy_struct r{};
    r.lat = 33.5f, r.lon = -118.5f, r.psi_true = 90.0f, r.len = 3000.0f, r.width = 100.0f;
    a.rwy.push_back(r);
    a.sta.push_back(vec_sta_struct{33.498f, -118.503f, 0.0f, "Ramp"});
    vec_apt.push_back(a);
    wrl_stg.show_tex = 0;
    wrl_stg.apt_index = 0;
    setup_for_mode(3);
    WRL_forget_request();
    frame(0, 0);  // the first frame loads the airport's tile and centres the map on it
    wrl_stg.apt_dirty = 0;
  }
  void TearDown() override
  {
    g_OGL_inited = 0;
    PLAT_release_window();
    mnw.now_dragging = mnw.mouse_clicked = mnw.mouse_lifted = 0;
    wrl_save_calls = saved_save_;
    WRL_render_calls = saved_render_;
    TileEditorTest::TearDown();
  }

  // One frame of the editor with the mouse at (x, y): pressed this frame,
  // held, or let go, as the frame loop reports it.
  enum button { HELD, PRESS, RELEASE, UP };
  static void frame(float x, float y, button b = UP)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = b == PRESS;
    mnw.mouse_lifted = b == RELEASE;
    MACIBM_mouse_state();
    glClear(GL_COLOR_BUFFER_BIT);
    APPLICATION_update();
    mnw.mouse_clicked = mnw.mouse_lifted = 0;
  }
  // Press at (x, y), drag by (dx, dy) in two steps, let go there.
  static void drag(float x, float y, float dx, float dy)
  {
    frame(x, y, PRESS);
    frame(x + dx / 2, y + dy / 2, HELD);
    frame(x + dx, y + dy, HELD);
    frame(x + dx, y + dy, RELEASE);
    frame(x + dx, y + dy, UP);
  }

  wrl_save_calls_struct saved_save_{};
  wrl_render_calls saved_render_{};
};

// The map moves a thing by the mouse's motion turned back into degrees.
TEST_F(AirportMapDrag, TowerAndRampStartFollowTheMouseByTheMapsInverse)
{
  ASSERT_GE(mnw.map_zoom, 15.0f);  // grab squares only on the runway view
  vec_apt_struct& a = vec_apt[0];
  struct thing {
    const char* name;
    float* lat;
    float* lon;
  } things[] = {{"tower", &a.twr_lat, &a.twr_lon}, {"ramp start", &a.sta[0].lat, &a.sta[0].lon}};
  for (const thing& t : things) {
    const float lat0 = *t.lat, lon0 = *t.lon;
    // Off the centre of the square, which the grab offset keeps.
    const float x = ret_x_pix(lon0, lat0) + 1.5f, y = ret_y_pix(lat0) - 1.5f;
    wrl_stg.apt_dirty = 0;
    drag(x, y, 40, 25);
    EXPECT_NEAR(*t.lat - lat0, ret_lat(y + 25) - ret_lat(y), 1e-5f) << t.name;
    EXPECT_NEAR(*t.lon - lon0, ret_lon(x + 40, y + 25) - ret_lon(x, y), 1e-5f) << t.name;
    EXPECT_EQ(wrl_stg.apt_dirty, 1) << t.name;
    EXPECT_EQ(dragging_twr + dragging_sta + dragging_rwy, 0) << t.name << ": let go";
  }
  EXPECT_EQ(wrl_stg.sta_index, 0);
}

TEST_F(AirportMapDrag, APressAwayFromEveryGrabSquareMovesNothing)
{
  const vec_apt_struct before = vec_apt[0];
  const float x = ret_x_pix(-118.49f, 33.49f), y = ret_y_pix(33.49f);
  drag(x, y, 40, 25);
  const vec_apt_struct& a = vec_apt[0];
  EXPECT_EQ(a.twr_lat, before.twr_lat);
  EXPECT_EQ(a.twr_lon, before.twr_lon);
  EXPECT_EQ(a.sta[0].lat, before.sta[0].lat);
  EXPECT_EQ(a.rwy[0].lat, before.rwy[0].lat);
  EXPECT_EQ(a.rwy[0].lon, before.rwy[0].lon);
  EXPECT_EQ(a.rwy[0].len, before.rwy[0].len);
}

// The far end follows the mouse while the near end stays: the runway turns
// and stretches, and the map and tile hold still until the button is up.
TEST_F(AirportMapDrag, ARunwayEndDraggedTurnsTheRunwayAndTheTileWaitsForTheRelease)
{
  // Zoomed out to the runway view's edge, so that a long drag moves the
  // runway's centre further than a new request needs.
  mnw.map_zoom = 15.0f;
  WRL_map_scale();
  float near_lat, near_lon, far_lat, far_lon;
  WRL_runway_end(0, 0, 0, &near_lat, &near_lon);
  WRL_runway_end(0, 0, 1, &far_lat, &far_lon);
  const float x = ret_x_pix(far_lon, far_lat), y = ret_y_pix(far_lat);
  const float dx = mnw.map_x2_pix - 2 - x, dy = 10;
  const float os_x = mnw.map_os_x, os_z = mnw.map_os_z, south = env.lat_sou;
  const float lon0 = vec_apt[0].rwy[0].lon;
  wrl_stg.env_dirty = 1;  // a new request would ask about the tile

  frame(x, y, PRESS);
  EXPECT_EQ(dragging_rwy, 1);
  EXPECT_EQ(drag_end, 1);
  frame(x + dx, y + dy, HELD);  // in one step: the hysteresis of the requests cannot hide it
  float lat, lon;
  WRL_runway_end(0, 0, 1, &lat, &lon);
  EXPECT_NEAR(lat, ret_lat(y + dy) - (ret_lat(y) - far_lat), 2e-5f);
  EXPECT_NEAR(lon, ret_lon(x + dx, y + dy) - (ret_lon(x, y) - far_lon), 2e-5f);
  WRL_runway_end(0, 0, 0, &lat, &lon);
  EXPECT_NEAR(lat, near_lat, 2e-5f);
  EXPECT_NEAR(lon, near_lon, 2e-5f);
  ASSERT_GT(vec_apt[0].rwy[0].lon - lon0, 0.021f) << "the drag must be long enough to tell";
  const vec_rwy_struct& r = vec_apt[0].rwy[0];
  EXPECT_GT(r.len, 3000.0f);
  EXPECT_LT(r.psi_true, 90.0f);  // the far end went north-east
  EXPECT_EQ(mnw.map_os_x, os_x) << "no new view mid-drag";
  EXPECT_EQ(mnw.map_os_z, os_z);
  EXPECT_EQ(env.lat_sou, south);
  EXPECT_EQ(asked, 0);

  frame(x + dx, y + dy, RELEASE);
  frame(x + dx, y + dy, UP);
  EXPECT_EQ(dragging_rwy, 0);
  EXPECT_EQ(asked, 1) << "the request of the moved runway comes once the button is up";
}

// The grab itself: a click inside the square in the airports mode, with
// nothing else held; a held runway end keeps the airport from being grabbed.
TEST_F(AirportMapDrag, AClickGrabsOnlyInsideTheSquareInTheAirportsModeWithNothingHeld)
{
  const float cx = (mnw.map_x1_pix + mnw.map_x2_pix) / 2, cy = (mnw.map_y1_pix + mnw.map_y2_pix) / 2;
  struct row {
    const char* what;
    float mx, my;
    int mode, clicked, held_rwy, grabs;
  } rows[] = {
      {"inside", cx + 3, cy - 3, 3, 1, 0, 1},
      {"outside", cx + 6, cy, 3, 1, 0, 0},
      {"no click", cx, cy, 3, 0, 0, 0},
      {"objects mode", cx, cy, 1, 1, 0, 0},
      {"runway end held", cx, cy, 3, 1, 1, 0},
  };
  for (const row& r : rows) {
    wrl_stg.mainW_tab = r.mode;
    mnw.mx = r.mx, mnw.my = r.my;
    mnw.mouse_clicked = r.clicked;
    dragging_twr = dragging_sta = 0;
    dragging_rwy = r.held_rwy;
    wrl_stg.apt_index = -5;
    const int got = drag_something(cx - 5, cy - 5, cx - 5, cy + 5, cx + 5, cy + 5, cx + 5, cy - 5, ret_lat(cy),
                                   ret_lon(cx, cy));
    EXPECT_EQ(got, r.grabs) << r.what;
    EXPECT_EQ(wrl_stg.apt_index != -5, r.grabs == 1) << r.what;
    if (got) {
      EXPECT_NEAR(os_lat_grab, ret_lat(r.my) - ret_lat(cy), 1e-6f) << r.what;
    }
  }
  mnw.mouse_clicked = 0;
  dragging_rwy = 0;
}

}  // namespace
