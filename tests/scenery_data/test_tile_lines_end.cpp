// Line chains of a tile that never end: each cell's list still ends with an
// end vertex, so no strip or car runs on into the next line.
#include "test_region_fixture.h"

namespace {

using TileLineEnds = RegionTest;

TEST_F(TileLineEnds, ChainWithoutEndFlagEndsInEveryCell)
{
  ENV_tile t;
  ENV_tile_init(&t, 0, 33, -117);
  for (ENV_vertex& v : t.grid) {
    v.ele = 200.0f;
    v.landuse = 4;
  }
  // Neither chain's last point carries the end flag.
  t.lines[0] = {{33.5f, -116.7f, 0}, {33.5f, -116.3f, 0}};
  t.lines[5] = {{33.2f, -116.7f, 0}, {33.25f, -116.4f, 0}};
  write_default(t);
  read_a_quadrant(33, 0, -117, 1, 1);
  int road_cells = 0, river_cells = 0;
  for (int i = 0; i < 450; ++i)
    for (int j = 0; j < 400; ++j) {
      const std::vector<vec_lin_struct>& roads = buc[i][j].vec_roads;
      if (!roads.empty()) {
        ++road_cells;
        EXPECT_LE(roads.back().data[8], 0.0f) << i << "," << j;
      }
      const std::vector<vec_lin_struct>& river = buc[i][j].vec_river;
      if (!river.empty()) {
        ++river_cells;
        EXPECT_EQ(river.back().data[8], -999.0f) << i << "," << j;
      }
    }
  EXPECT_GT(road_cells, 10);
  EXPECT_GT(river_cells, 5);
}

}  // namespace
