// The line-features mode through its frame: adding segments, selecting the
// nearest point, inserting by the side rule, deleting and dragging inside the
// tile.
#include <string>
#include <vector>

#include "Hl_MNW.h"
#include "WRL_MODES.h"
#include "WRL_SHELL.h"
#include "tile_editor_fixture.h"

namespace {

class LineEdit : public TileEditorTest {
protected:
  void SetUp() override
  {
    TileEditorTest::SetUp();
    con.degtorad = 0.017453292f;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    mnw.menu_up = -1;
    setup_for_mode(2);
    wrl_tile = empty_tile();
    // The map shows a little beyond the tile's west and north edges.
    mnw.map_zoom = 1.0f;
    WRL_map_scale();
    mnw.map_os_x = -119.1f;
    mnw.map_os_z = 33.05f;
  }
  void TearDown() override
  {
    mnw.mouse_clicked = mnw.now_dragging = 0;
    TileEditorTest::TearDown();
  }
  static void frame(float x, float y, int clicked, int dragging)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = dragging;
    handle_vec();
  }
  static void click_at(float lat, float lon)
  {
    const float x = ret_x_pix(lon, lat), y = ret_y_pix(lat);
    frame(x, y, 1, 1);
    frame(x, y, 0, 0);
  }
  static std::vector<ENV_line_point>& list(int kind) { return wrl_tile.lines[kind]; }
};

TEST_F(LineEdit, AddClicksPutASegmentThroughTheClickInsideTheTile)
{
  struct add_case {
    int tool;
    float lat, lon;
    float north, south, lon_want;
  };
  const add_case cases[] = {
      {10, 33.5f, -118.5f, 33.505f, 33.495f, -118.5f},
      {15, 33.998f, -118.3f, 34.0f, 33.993f, -118.3f},   // near the north edge
      {12, 33.5f, -119.05f, 33.505f, 33.495f, -119.0f},  // west of the tile
  };
  for (const add_case& c : cases) {
    const int kind = c.tool - 10;
    wrl_stg.vec_mode = c.tool;
    wrl_stg.vec_typ_sel = 3, wrl_stg.vec_ind_sel = 7;
    wrl_stg.env_dirty = 0;
    click_at(c.lat, c.lon);
    ASSERT_EQ(list(kind).size(), 2u) << c.tool;
    EXPECT_NEAR(list(kind)[0].lat, c.north, 2e-4f);
    EXPECT_NEAR(list(kind)[1].lat, c.south, 2e-4f);
    EXPECT_LE(list(kind)[0].lat, 34.0f);
    EXPECT_GE(list(kind)[0].lon, -119.0f);
    for (const ENV_line_point& p : list(kind)) EXPECT_NEAR(p.lon, c.lon_want, 2e-4f);
    EXPECT_EQ(list(kind)[0].ends_chain, 0);
    EXPECT_EQ(list(kind)[1].ends_chain, 1);
    EXPECT_EQ(wrl_stg.vec_typ_sel, 3);
    EXPECT_EQ(wrl_stg.vec_ind_sel, 7);
    EXPECT_EQ(wrl_stg.env_dirty, 1);
  }
  // Such a tile can be written.
  std::string error;
  EXPECT_FALSE(ENV_tile_bytes(wrl_tile, &error).empty()) << error;
}

TEST_F(LineEdit, SelectInsertAndDeleteByTheNearestPoint)
{
  // Equally near points: the first kind's wins; any other tool's click
  // re-selects, also when it then changes nothing.
  list(0) = {{33.5f, -118.5f, 0}, {33.5f, -118.4f, 1}};
  list(2) = {{33.5f, -118.5f, 0}, {33.6f, -118.5f, 1}};
  wrl_stg.vec_mode = 7;
  wrl_stg.vec_typ_sel = 2, wrl_stg.vec_ind_sel = 1;
  click_at(33.51f, -118.5f);
  EXPECT_EQ(wrl_stg.vec_typ_sel, 0);
  EXPECT_EQ(wrl_stg.vec_ind_sel, 0);
  click_at(33.59f, -118.5f);
  EXPECT_EQ(wrl_stg.vec_typ_sel, 2);
  EXPECT_EQ(wrl_stg.vec_ind_sel, 1);
  list(2).clear();

  // Insert next to the chain's first point: a click west of it, away from its
  // only neighbour, does nothing; one straight north of it counts as east.
  wrl_stg.vec_mode = 8;
  click_at(33.5f, -118.52f);
  EXPECT_EQ(list(0).size(), 2u);
  const float y = ret_y_pix(33.52f), x = ret_x_pix(-118.5f, 33.52f);
  ASSERT_GE(ret_lon(x, y), -118.5f) << "the click must not lie west of the point";
  frame(x, y, 1, 1);
  frame(x, y, 0, 0);
  ASSERT_EQ(list(0).size(), 3u);
  EXPECT_NEAR(list(0)[1].lon, -118.45f, 1e-5f);
  EXPECT_EQ(list(0)[1].ends_chain, 0);
  EXPECT_EQ(wrl_stg.vec_ind_sel, 0);
  // Insert before the chain's last point from its west: the new point takes
  // the index and the selection names it.
  click_at(33.5f, -118.41f);
  ASSERT_EQ(list(0).size(), 4u);
  EXPECT_EQ(wrl_stg.vec_ind_sel, 2);
  EXPECT_NEAR(list(0)[2].lon, -118.425f, 1e-5f);

  // Delete a chain's end point: the point before keeps its continue mark.
  list(0) = {{33.5f, -118.5f, 0}, {33.5f, -118.4f, 1}, {33.3f, -118.5f, 0}, {33.3f, -118.4f, 1}};
  wrl_stg.vec_mode = 9;
  click_at(33.5f, -118.4f);
  ASSERT_EQ(list(0).size(), 3u);
  EXPECT_EQ(list(0)[0].ends_chain, 0);
  EXPECT_EQ(list(0)[1].lat, 33.3f);
  // The list's last point: the selection is left one past the end, and a
  // drag then moves nothing until the next click selects again.
  click_at(33.3f, -118.4f);
  ASSERT_EQ(list(0).size(), 2u);
  EXPECT_EQ(wrl_stg.vec_ind_sel, 2);
  wrl_stg.vec_mode = 7;
  frame(ret_x_pix(-118.2f, 33.2f), ret_y_pix(33.2f), 0, 1);
  EXPECT_EQ(list(0)[0].lon, -118.5f);
  EXPECT_EQ(list(0)[1].lon, -118.5f);
  EXPECT_EQ(wrl_stg.vec_ind_sel, 2);
}

TEST_F(LineEdit, ADragKeepsThePointInsideTheTile)
{
  list(5) = {{33.9f, -118.9f, 0}, {33.8f, -118.9f, 1}};
  wrl_stg.vec_mode = 7;
  frame(ret_x_pix(-118.9f, 33.9f), ret_y_pix(33.9f), 1, 1);
  EXPECT_EQ(wrl_stg.vec_typ_sel, 5);
  // Out over the north-west corner, still inside the map.
  const float x = ret_x_pix(-119.05f, 34.03f), y = ret_y_pix(34.03f);
  ASSERT_GE(x, mnw.map_x1_pix);
  ASSERT_LE(y, mnw.map_y2_pix);
  frame(x, y, 0, 1);
  EXPECT_EQ(list(5)[0].lat, 34.0f);
  EXPECT_EQ(list(5)[0].lon, -119.0f);
  EXPECT_EQ(list(5)[1].lat, 33.8f);
  // Outside the map rectangle the point stays.
  frame(mnw.map_x1_pix - 20, y, 0, 1);
  EXPECT_EQ(list(5)[0].lon, -119.0f);
}

}  // namespace
