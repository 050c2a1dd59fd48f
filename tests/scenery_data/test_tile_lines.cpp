// The tile reader's objects, line features and their faults.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "test_region_fixture.h"

namespace {

using TileLines = RegionTest;

constexpr int kLat = 33, kLon = -117;  // row 0, column 1 of the region at 33, -118

ENV_tile land_tile(int lat = kLat, int lon = kLon)
{
  ENV_tile t;
  ENV_tile_init(&t, 0, lat, lon);
  for (ENV_vertex& v : t.grid) {
    v.ele = 200.0f;
    v.landuse = 4;
  }
  return t;
}

ENV_vertex& vert(ENV_tile& t, int i, int j) { return t.grid[static_cast<size_t>(j) * ENV_grid_cols(0) + i]; }

// Every record of one kind in the region, with its cell.
struct placed {
  int i, j, r;
  vec_lin_struct rec;
};
std::vector<placed> all_records(std::vector<vec_lin_struct> buc_struct::*list)
{
  std::vector<placed> out;
  for (int i = 0; i < 450; ++i)
    for (int j = 0; j < 400; ++j)
      for (int r = 0; r < static_cast<int>((buc[i][j].*list).size()); ++r) out.push_back({i, j, r, (buc[i][j].*list)[r]});
  return out;
}

TEST_F(TileLines, RoadOverWaterIsRaisedAndCarriesOneCarPerSegment)
{
  ENV_tile t = land_tile();
  for (int i = 60; i <= 80; ++i)
    for (int j = 0; j <= 200; ++j) vert(t, i, j).landuse = 15;
  t.lines[0] = {{33.5f, -117.0f + 0.3f, 0}, {33.5f, -117.0f + 0.7f, 1}};
  write_default(t);
  read_a_quadrant(kLat, 0, kLon, 1, 1);

  const auto roads = all_records(&buc_struct::vec_roads);
  ASSERT_GT(roads.size(), 20u);
  int wet = 0, dry = 0;
  for (const placed& p : roads) {
    const float f = p.rec.data[8];
    const float cx = (p.rec.data[0] + p.rec.data[3]) * 0.5f, cz = (p.rec.data[2] + p.rec.data[5]) * 0.5f;
    int gi = 0, gj = 0;
    const float ground = ENV_ground_y(cx, cz, &gi, &gj);
    if (f == 2.0f) {
      ++wet;
      EXPECT_TRUE(poly_is_wet(p.i, p.j));
      EXPECT_NEAR(p.rec.data[1] - ground, 15.0f, 0.5f);
    } else if (f == 1.0f || f == 3.0f) {
      EXPECT_FALSE(poly_is_wet(p.i, p.j)) << p.i;
      EXPECT_NEAR(p.rec.data[1], ground, 0.5f);
    }
    if (f == 1.0f) ++dry;
    // The ribbon is 36 m wide and heads east.
    const float w = std::hypot(p.rec.data[3] - p.rec.data[0], p.rec.data[5] - p.rec.data[2]);
    if (f != -999.0f) {
      EXPECT_NEAR(w, 36.0f, 1.0f);
      EXPECT_NEAR(p.rec.data[6], 90.0f, 1.0f);
    }
  }
  EXPECT_GT(wet, 0);
  EXPECT_GT(dry, 0);
  // Cars: one per segment of each cell's list.
  for (int i = 0; i < 450; ++i) {
    for (int j = 0; j < 400; ++j) {
      const size_t n = buc[i][j].vec_roads.size();
      ASSERT_EQ(buc[i][j].vec_hwy_car.size(), n > 0 ? n - 1 : 0) << i << "," << j;
      for (const vec_hwy_car_struct& car : buc[i][j].vec_hwy_car) {
        EXPECT_TRUE(car.s >= 0.01f && car.s <= 0.99f);
        EXPECT_TRUE(std::fabs(std::fabs(car.dir) - 1.0f) < 0.11f);
      }
    }
  }
}

// The cars a tile's roads carry, by the cell's place in the tile.
struct seated {
  int i, j, r;
  float s, dir;
  bool operator==(const seated&) const = default;
};
std::vector<seated> cars_of_tile(int lon_os)
{
  std::vector<seated> out;
  for (int i = tile_i(lon_os, 0); i < tile_i(lon_os + 1, 0); ++i)
    for (int j = 0; j < 400; ++j)
      for (const vec_hwy_car_struct& c : buc[i][j].vec_hwy_car)
        out.push_back({i - tile_i(lon_os, 0), j, c.r, c.s, c.dir});
  return out;
}

// The cars are seated from a sequence of each segment's own: reading a tile
// leaves the generator where it stood whatever roads the tile holds (other
// draws, the weather's among them, do not move when a road is cut), the same
// tile seats the same cars in whichever region reads it, and the cars take
// every lane and spread along their segments.
TEST_F(TileLines, CarsLeaveTheGeneratorAloneAndSitAlikeInEveryRegion)
{
  struct road_case {
    const char* name;
    std::vector<ENV_line_point> roads;
  } cases[] = {
      {"no road", {}},
      {"a short road", {{33.503f, -116.697f, 0}, {33.503f, -116.603f, 1}}},
      {"a long street grid",
       {{33.203f, -116.797f, 0}, {33.203f, -116.203f, 1}, {33.403f, -116.797f, 0}, {33.403f, -116.203f, 1},
        {33.103f, -116.497f, 0}, {33.697f, -116.497f, 1}}},
  };
  for (const road_case& c : cases) {
    SCOPED_TRACE(c.name);
    ENV_tile t = land_tile();
    t.lines[0] = c.roads;
    write_default(t);
    place_region(33.0f, -118.0f);
    crt_srand(4242);
    read_a_quadrant(kLat, 0, kLon, 1, 1);
    const int next = crt_rand();
    crt_srand(4242);
    EXPECT_EQ(next, crt_rand());
    const std::vector<seated> west = cars_of_tile(1);
    if (c.roads.empty()) {
      EXPECT_TRUE(west.empty());
      continue;
    }
    ASSERT_FALSE(west.empty());

    // The same tile as the first column of a region one degree east (the
    // roads keep off the grid's lines, where the region's own coordinates
    // could put a point in the cell on either side).
    place_region(33.0f, -117.0f);
    crt_srand(99);
    read_a_quadrant(kLat, 0, kLon, 0, 1);
    EXPECT_EQ(cars_of_tile(0), west);
  }
  // The grid's cars in all four lanes, spread along their segments.
  std::set<float> lanes;
  float lo = 1.0f, hi = 0.0f;
  for (const seated& c : cars_of_tile(0)) {
    lanes.insert(c.dir);
    lo = std::min(lo, c.s);
    hi = std::max(hi, c.s);
  }
  EXPECT_EQ(lanes.size(), 4u);
  EXPECT_LT(lo, 0.2f);
  EXPECT_GT(hi, 0.8f);
}

TEST_F(TileLines, PowerLineOf1200MetresHasThreeLinkedTowers)
{
  ENV_tile t = land_tile();
  const float m_per_deg_lon = 60.0f * 1852.0f * std::cos(33.5f * 0.01745329f);
  t.lines[3] = {{33.5f, -116.5f, 0}, {33.5f, -116.5f + 1200.0f / m_per_deg_lon, 1}};
  write_default(t);
  read_a_quadrant(kLat, 0, kLon, 1, 1);
  const auto towers = all_records(&buc_struct::vec_power);
  ASSERT_EQ(towers.size(), 3u);
  // In order of x: each links to the next, heading east; the last ends.
  std::vector<placed> by_x = towers;
  std::sort(by_x.begin(), by_x.end(), [](const placed& a, const placed& b) { return a.rec.data[0] < b.rec.data[0]; });
  EXPECT_NEAR(by_x[1].rec.data[0] - by_x[0].rec.data[0], 600.0f, 10.0f);
  EXPECT_NEAR(by_x[2].rec.data[0] - by_x[1].rec.data[0], 600.0f, 10.0f);
  for (int k = 0; k < 2; ++k) {
    const float* d = by_x[k].rec.data;
    EXPECT_EQ(d[9], by_x[k + 1].i);
    EXPECT_EQ(d[10], by_x[k + 1].j);
    EXPECT_EQ(d[11], by_x[k + 1].r);
    EXPECT_NEAR(d[6], 90.0f, 1.0f);
    EXPECT_EQ(d[8], 1.0f);
  }
  EXPECT_EQ(by_x[2].rec.data[8], -999.0f);
  for (const placed& p : towers) EXPECT_TRUE(std::isfinite(p.rec.data[7]));

}

TEST_F(TileLines, TowerOnAnAirportCellIsLeftOutAndLinkedPast)
{
  ENV_tile t = land_tile();
  const float m_per_deg_lon = 60.0f * 1852.0f * std::cos(33.5f * 0.01745329f);
  t.lines[3] = {{33.5f, -116.5f, 0}, {33.5f, -116.5f + 2400.0f / m_per_deg_lon, 1}};
  write_default(t);
  read_a_quadrant(kLat, 0, kLon, 1, 1);
  auto by_x = [](std::vector<placed> v) {
    std::sort(v.begin(), v.end(), [](const placed& a, const placed& b) { return a.rec.data[0] < b.rec.data[0]; });
    return v;
  };
  const auto all = by_x(all_records(&buc_struct::vec_power));
  ASSERT_EQ(all.size(), 6u);
  // A cell that holds one inner tower alone becomes an airport cell.
  size_t gone = 0;
  for (size_t k = 1; k + 1 < all.size() && !gone; ++k)
    if (buc[all[k].i][all[k].j].vec_power.size() == 1) gone = k;
  ASSERT_GT(gone, 0u);
  place_region(33, -118);
  is_apt[all[gone].i][all[gone].j] = 1;
  read_a_quadrant(kLat, 0, kLon, 1, 1);
  const auto left = by_x(all_records(&buc_struct::vec_power));
  ASSERT_EQ(left.size(), 5u);
  const placed& before = left[gone - 1];
  const placed& after = left[gone];
  EXPECT_EQ(before.rec.data[9], after.i);
  EXPECT_EQ(before.rec.data[10], after.j);
  EXPECT_EQ(before.rec.data[11], after.r);
}

TEST_F(TileLines, TowerLinksDoNotReachIntoTheNextTile)
{
  ENV_tile a = land_tile();
  a.lines[3] = {{33.5f, -116.3f, 0}, {33.5f, -116.29f, 0}, {33.5f, -116.28f, 1}};
  write_default(a);
  ENV_tile b = land_tile(33, -116);
  b.lines[3] = {{33.5f, -115.7f, 0}, {33.5f, -115.69f, 1}};
  write_default(b);
  read_a_quadrant(33, 0, -117, 1, 1);
  read_a_quadrant(33, 0, -116, 2, 1);
  for (const placed& p : all_records(&buc_struct::vec_power)) {
    if (p.i >= 300) continue;  // the second tile
    if (p.rec.data[8] == -999.0f) {
      EXPECT_EQ(p.rec.data[9], 0.0f);
      EXPECT_EQ(p.rec.data[11], 0.0f);
    } else {
      EXPECT_LT(p.rec.data[9], 300.0f);  // links stay in the first tile
    }
  }
}

TEST_F(TileLines, ObjectsAreQueuedAndBadRecordsSkippedWithOneLine)
{
  ENV_tile t = land_tile();
  t.objects = {
      {2, 33.2f, -116.8f, 100.0f, ""},              // a block
      {3, 34.5f, -116.8f, 200.0f, ""},              // outside the tile
      {8, 33.3f, -116.7f, 45.0f, "sheds/big"},      // a path, not a name
      {8, 33.3f, -116.7f, 45.0f, "barn"},           // a custom object
      {7, 33.4f, -116.6f, 10.0f, ""},               // a type the reader does not know
      {4, 33.4f, -116.6f, 10.0f, ""},               // read and ignored
      {2, 33.6f, -116.6f, 400.0f, ""},              // a tall block
      // A built object's height sets how many parts it is built of: one past
      // any real structure is a bad record, not a billion-foot build.
      {3, 33.5f, -116.5f, 1e9f, ""},                // a radio tower a billion feet tall
      {5, 33.5f, -116.5f, -20.0f, ""},              // a cooling tower below the ground
      {3, 33.7f, -116.5f, 2000.0f, ""},             // a tall mast
  };
  // The writer refuses the path, so it goes into the bytes by hand.
  t.objects[2].name = "barn";
  std::string b = bytes_of(t);
  const size_t grid_end = 5 + 151u * 201u * 10u;
  const size_t third = grid_end + 16 + 16;  // after two plain records
  std::memcpy(&b[third + 16], "../../etc/x", 12);
  const std::string f = tile_file(ear_path, kLat, kLon);
  write_bytes(f, b);
  read_a_quadrant(kLat, 0, kLon, 1, 1);

  ASSERT_EQ(obs_lis.size(), 4u);
  EXPECT_EQ(obs_lis[0].basic_path, "block");
  EXPECT_EQ(obs_lis[0].typ, 2);
  EXPECT_NEAR(obs_lis[0].dh, 30.48f, 0.01f);
  EXPECT_EQ(obs_lis[1].basic_path, cus_path + "barn.obj");
  EXPECT_EQ(obs_lis[1].typ, 8);
  EXPECT_EQ(obs_lis[1].psi, 45.0f);
  EXPECT_EQ(obs_lis[1].dh, 0.0f);
  EXPECT_GE(obs_lis[2].typ, 90);
  EXPECT_LE(obs_lis[2].typ, 93);
  EXPECT_EQ(obs_lis[3].basic_path, "radio tower");
  EXPECT_NEAR(obs_lis[3].dh, 609.6f, 0.01f);
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, 33.2f, -116.8f, 0.0);
  EXPECT_FLOAT_EQ(obs_lis[0].x_cent, static_cast<float>(x));
  EXPECT_FLOAT_EQ(obs_lis[0].z_cent, static_cast<float>(z));
  const std::string err = error_text();
  EXPECT_NE(err.find(f + ": 5 bad record"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(TileLines, OldVersionsCarryFewerLists)
{
  ENV_tile t = land_tile();
  t.lines[3] = {{33.5f, -116.5f, 0}, {33.5f, -116.49f, 1}};
  t.lines[4] = {{33.5f, -116.4f, 0}, {33.5f, -116.39f, 1}};
  t.lines[5] = {{33.6f, -116.4f, 0}, {33.6f, -116.39f, 1}};
  vert(t, 10, 10).landuse = 1000;
  t.tex_names = {"grass"};
  struct Case {
    int version;
    bool taxis, rivers;
  } cases[] = {{61, false, false}, {631, true, false}, {650, true, true}};
  for (const Case& c : cases) {
    place_region(33, -118);
    for (std::string& s : cus_tex_path) s.clear();
    std::memset(tex_use_is_other_quadrant, 0, sizeof tex_use_is_other_quadrant);
    write_default(t, c.version);
    read_a_quadrant(kLat, 0, kLon, 1, 1);
    EXPECT_FALSE(all_records(&buc_struct::vec_power).empty()) << c.version;
    EXPECT_EQ(!all_records(&buc_struct::vec_taxis).empty(), c.taxis) << c.version;
    EXPECT_EQ(!all_records(&buc_struct::vec_river).empty(), c.rivers) << c.version;
    // The texture table follows the last list of the version.
    EXPECT_EQ(cus_tex_path[0], cus_path + "grass.bmp") << c.version;
    EXPECT_EQ(landuse[150 + 10][10], 1000) << c.version;
  }
}

TEST_F(TileLines, TileBeyondTheAntimeridianIsReadWrapped)
{
  place_region(10, 179);
  ENV_tile t = land_tile(10, -179);
  t.lines[0] = {{10.5f, -178.8f, 0}, {10.5f, -178.7f, 1}};
  write_default(t);
  read_a_quadrant(10, 0, 181, 2, 1);
  EXPECT_EQ(landuse[300 + 20][20], 4);
  // The road sits in the third tile's cells, east of the meridian.
  const auto roads = all_records(&buc_struct::vec_roads);
  ASSERT_FALSE(roads.empty());
  for (const placed& p : roads) EXPECT_GE(p.i, 300);
  EXPECT_TRUE(alerts_.alerts().empty());
}

}  // namespace
