// The tile writer and the tile reader's terrain grid, land use, runway
// levelling, custom packages and refusal of damaged tiles.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstring>

#include "test_region_fixture.h"

namespace {

using TileGrid = RegionTest;

constexpr int kLat = 33, kLon = -117;  // row 0, column 1 of the region at 33, -118

// A tile whose elevation rises by a distinct step east and north.
ENV_tile ramp_tile()
{
  ENV_tile t;
  ENV_tile_init(&t, 0, kLat, kLon);
  const int cols = ENV_grid_cols(0);
  for (size_t k = 0; k < t.grid.size(); ++k) {
    const int i = static_cast<int>(k) % cols, j = static_cast<int>(k) / cols;
    t.grid[k].ele = 100.0f + 3.0f * i + 7.0f * j;
    t.grid[k].landuse = 4;
  }
  return t;
}

ENV_vertex& vert(ENV_tile& t, int i, int j) { return t.grid[static_cast<size_t>(j) * ENV_grid_cols(0) + i]; }

void read_tile() { read_a_quadrant(kLat, 0, kLon, 1, 1); }

TEST_F(TileGrid, EmptyTileHasTheDocumentedSize)
{
  ENV_tile t;
  ENV_tile_init(&t, 0, kLat, kLon);
  t.tex_names.assign(500, "Untitled");
  t.tex_names[499] = "last";
  // Header, grid, object end, five int lists, the taxi end, 500 names.
  EXPECT_EQ(bytes_of(t).size(), 5u + 303510u + 4u + 5u * 4u + 9u + 500u * 150u);
}

TEST_F(TileGrid, WriterEncodesCodesAndElevations)
{
  EXPECT_EQ(lat_lon_to_code(33.0f, -116.0f, 33.0f, -117.0f), 9999);   // east edge
  EXPECT_EQ(lat_lon_to_code(32.9f, -117.5f, 33.0f, -117.0f), 0);      // clamped
  EXPECT_EQ(lat_lon_to_code(34.0f, -116.5f, 33.0f, -117.0f), 99995000);
  struct Case {
    float ele;
    int word;
  } cases[] = {{-0.5f, 9999}, {12.7f, 10012}, {-20000.0f, 0}, {60000.0f, 65025}};
  for (const Case& c : cases) {
    ENV_tile t;
    ENV_tile_init(&t, 0, kLat, kLon);
    t.grid[0].ele = c.ele;
    const std::string b = bytes_of(t);
    EXPECT_EQ(static_cast<unsigned char>(b[9]) * 256 + static_cast<unsigned char>(b[10]), c.word) << c.ele;
  }
}

TEST_F(TileGrid, RampReadsBackExactlyInBothByteOrders)
{
  ENV_tile t = ramp_tile();
  // One vertex off the regular lattice: each point carries its own position.
  vert(t, 40, 50).lat += 0.0011f;
  write_default(t);
  read_tile();
  ASSERT_EQ(stl.custom_scene_path, "");
  for (int j = 0; j <= 200; j += 7) {
    for (int i = 0; i <= 150; i += 5) {
      const ENV_vertex& v = vert(t, i, j);
      const int code = lat_lon_to_code(v.lat, v.lon, kLat, kLon);
      const float lat = kLat + static_cast<float>((code / 10000) / 9999.0);
      const float lon = kLon + static_cast<float>((code % 10000) / 9999.0);
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, std::trunc(v.ele));
      const float* P = planexyz[tile_i(1, i)][tile_j(0, j)];
      ASSERT_EQ(P[0], static_cast<float>(x)) << i << "," << j;
      ASSERT_EQ(P[1], static_cast<float>(y)) << i << "," << j;
      ASSERT_EQ(P[2], static_cast<float>(z)) << i << "," << j;
      ASSERT_EQ(landuse[tile_i(1, i)][tile_j(0, j)], 4);
    }
  }
  static float xyz[REGN_IDIM][REGN_JDIM][3];
  static float st[REGN_IDIM][REGN_JDIM][4][2];
  static uint16_t use[REGN_IDIM][REGN_JDIM];
  std::memcpy(xyz, planexyz, sizeof xyz);
  std::memcpy(st, planest, sizeof st);
  std::memcpy(use, landuse, sizeof use);

  place_region(33, -118);
  write_default(t, 650, 'a');
  read_tile();
  EXPECT_EQ(std::memcmp(xyz, planexyz, sizeof xyz), 0);
  EXPECT_EQ(std::memcmp(st, planest, sizeof st), 0);
  EXPECT_EQ(std::memcmp(use, landuse, sizeof use), 0);
}

TEST_F(TileGrid, TextureCodesDecodeToCornersLandUseAndBody)
{
  struct Case {
    int code;
    float s[4], t[4];  // -1: the reset's corners stay
    int use, body;
  } cases[] = {
      {212400015, {2, 2, 3, 3}, {1, 2, 2, 1}, 15, 212},
      {300000000, {-1}, {-1}, 0, 44},
      {1003, {-1}, {-1}, 1003, 0},
      {100000 + 7, {0, 1, 1, 0}, {1, 1, 0, 0}, 7, 0},  // three quarters turned
  };
  for (const Case& c : cases) {
    place_region(33, -118);
    ENV_tile t = ramp_tile();
    write_default(t);
    // Patch the texture code of vertex (3, 4) in the written bytes.
    std::string b = bytes_of(t);
    const size_t at = 5 + static_cast<size_t>(4 * 151 + 3) * 10 + 6;
    std::memcpy(&b[at], &c.code, 4);
    write_bytes(tile_file(ear_path, kLat, kLon), b);
    read_tile();
    const int i = tile_i(1, 3), j = tile_j(0, 4);
    EXPECT_EQ(landuse[i][j], c.use) << c.code;
    EXPECT_EQ(static_cast<unsigned char>(ter_body_id[i][j]), c.body) << c.code;
    const float f = c.code == 212400015 ? 1.0f / 3.0f : 1.0f;
    const float reset_s[4] = {0, 0, 1, 1}, reset_t[4] = {0, 1, 1, 0};
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(planest[i][j][k][0], c.s[0] < 0 ? reset_s[k] : c.s[k] * f) << c.code << " corner " << k;
      EXPECT_FLOAT_EQ(planest[i][j][k][1], c.t[0] < 0 ? reset_t[k] : c.t[k] * f) << c.code << " corner " << k;
    }
  }
}

TEST_F(TileGrid, ShortTileIsRefusedAndStaysWater)
{
  static float sea[REGN_IDIM][REGN_JDIM][3];
  std::memcpy(sea, planexyz, sizeof sea);
  ENV_tile t = ramp_tile();
  t.lines[0] = {{33.1f, -116.9f, 0}, {33.2f, -116.8f, 1}};
  const std::string whole = bytes_of(t);
  // Cut inside the grid, inside the object list end, and inside the lines.
  for (size_t cut : {size_t{1000}, whole.size() - 30, whole.size() - 10}) {
    place_region(33, -118);
    const std::string f = tile_file(ear_path, kLat, kLon);
    write_bytes(f, whole.substr(0, cut));
    read_tile();
    EXPECT_EQ(std::memcmp(sea, planexyz, sizeof sea), 0) << cut;
    EXPECT_EQ(landuse[tile_i(1, 10)][tile_j(0, 10)], 15) << cut;
    EXPECT_NE(error_text().find(f), std::string::npos) << cut;
    EXPECT_TRUE(alerts_.alerts().empty());
  }
}

// A tile that is there and cannot be read is told once, naming it; its area
// stays sea, as where no tile is (which is the open sea and says nothing).
TEST_F(TileGrid, ATileThatCannotBeReadIsTold)
{
  static float sea[REGN_IDIM][REGN_JDIM][3];
  std::memcpy(sea, planexyz, sizeof sea);
  const std::string f = tile_file(ear_path, kLat, kLon);
  struct Case {
    const char* what;
    const char* says;  // "" for no line
  } cases[] = {
      {"missing", ""},
      {"a folder", "cannot be read"},
      {"empty", "cannot be read"},
      {"another version", "not a tile of version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(f);
    const std::string what = c.what;
    if (what == "a folder") std::filesystem::create_directories(f);
    if (what == "empty") write_bytes(f, "");
    if (what == "another version") write_bytes(f, bytes_of(ramp_tile(), 650).replace(1, 4, "\x01\x02\x03\x04"));
    place_region(33, -118);
    const std::string before = error_text();
    read_tile();
    EXPECT_EQ(std::memcmp(sea, planexyz, sizeof sea), 0);
    const std::string told = error_text().substr(before.size());
    if (!*c.says) {
      EXPECT_EQ(told, "");
      continue;
    }
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find(f), std::string::npos) << told;
    EXPECT_NE(told.find(c.says), std::string::npos) << told;
  }
  std::filesystem::remove_all(f);
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(TileGrid, GroundNotDrawnReadsNothingUnlessForced)
{
  write_default(ramp_tile());
  stl.custom_scene_path = "left over";
  ren.ground_is_vis = 0;
  read_a_quadrant(kLat, 0, kLon, 1, 0);
  EXPECT_EQ(stl.custom_scene_path, "");
  EXPECT_EQ(landuse[tile_i(1, 10)][tile_j(0, 10)], 15);
  read_a_quadrant(kLat, 0, kLon, 1, 1);
  EXPECT_EQ(landuse[tile_i(1, 10)][tile_j(0, 10)], 4);
}

TEST_F(TileGrid, CustomPackageWinsAndMapsItsTextures)
{
  ENV_tile def = ramp_tile();
  write_default(def);
  ENV_tile cus = ramp_tile();
  for (ENV_vertex& v : cus.grid) v.ele = 777.0f;
  vert(cus, 5, 6).landuse = 1001;
  vert(cus, 7, 8).landuse = 1002;
  vert(cus, 9, 9).landuse = 1001;
  cus.tex_names = {"Untitled", "rock", "sand"};
  // Two packages with the tile: the first in name order wins; a 631 tile in a
  // package is passed over.
  const std::string a = cus_path + "A pack:", b = cus_path + "B pack:", old = cus_path + "0 old:";
  write_bytes(tile_file(a + "Earth nav data:", kLat, kLon), bytes_of(cus));
  for (ENV_vertex& v : cus.grid) v.ele = 555.0f;
  write_bytes(tile_file(b + "Earth nav data:", kLat, kLon), bytes_of(cus));
  write_bytes(tile_file(old + "Earth nav data:", kLat, kLon), bytes_of(def, 631));
  cus_tex_path[0] = "taken";
  read_tile();
  EXPECT_EQ(stl.custom_scene_path, a);
  double lat, lon, ele;
  const float* P = planexyz[tile_i(1, 20)][tile_j(0, 20)];
  xdob_latlonel_with_xyz(&lat, &lon, &ele, P[0], P[1], P[2]);
  EXPECT_NEAR(ele, 777.0, 0.01);
  const std::string rock = a + "custom terrain textures:rock.bmp", sand = a + "custom terrain textures:sand.bmp";
  EXPECT_EQ(cus_tex_path[1], rock);
  EXPECT_EQ(cus_tex_path[2], sand);
  EXPECT_EQ(landuse[tile_i(1, 5)][tile_j(0, 6)], 1001);
  EXPECT_EQ(landuse[tile_i(1, 7)][tile_j(0, 8)], 1002);
  EXPECT_EQ(landuse[tile_i(1, 9)][tile_j(0, 9)], 1001);
  // Read again with the slots taken in another order: codes follow the table.
  std::memset(tex_use_is_other_quadrant, 0, sizeof tex_use_is_other_quadrant);
  cus_tex_path[1] = "other";
  cus_tex_path[2] = "";
  cus_tex_path[7] = rock;
  read_tile();
  EXPECT_EQ(landuse[tile_i(1, 5)][tile_j(0, 6)], 1007);
  EXPECT_EQ(landuse[tile_i(1, 7)][tile_j(0, 8)], 1002);
  EXPECT_EQ(cus_tex_path[2], sand);
}

TEST_F(TileGrid, LandUseVariantsOnEarthOnly)
{
  ENV_tile t = ramp_tile();
  for (ENV_vertex& v : t.grid) v.landuse = 1;
  write_default(t);
  read_tile();
  // Region indices: (160, 20) has i % 10 < 4 and j % 10 < 4; (168, 16) also i % 8 < 2.
  EXPECT_EQ(landuse[160][20], 82);
  EXPECT_EQ(landuse[168][16], 83);
  EXPECT_EQ(landuse[165][25], 81);
  // The tile's west edge looks two points into water: plain 80.
  EXPECT_EQ(landuse[151][25], 80);

  set_planet_specs(1);
  place_region(33, -118);
  ENV_tile m;
  ENV_tile_init(&m, 1, kLat, kLon);
  for (ENV_vertex& v : m.grid) v.landuse = 1;
  write_bytes(tile_file(mar_path, kLat, kLon), bytes_of(m));
  read_a_quadrant(kLat, 0, kLon, 1, 1);
  EXPECT_EQ(landuse[64 + 10][10], 1);
}

// An airport of the region list with one runway at the tile's middle.
void add_airport(int type, float h, float lat, float lon)
{
  vec_apt_struct a{};
  a.apt_type = type;
  std::strcpy(a.apt_id, "KTST");
  a.apt_name = "Test field";
  a.h = h;
  vec_rwy_struct r{};
  r.lat = lat;
  r.lon = lon;
  std::strcpy(r.num_str, "09");
  r.psi_true = 90.0f;
  r.len = 2000.0f;
  r.width = 45.0f;
  a.rwy.push_back(r);
  vec_apt.push_back(a);
  apt_lcl_to_wrl[++apt_lcl_max] = static_cast<int>(vec_apt.size()) - 1;
}

TEST_F(TileGrid, RunwayCellsAreLevelledAndMarked)
{
  ENV_tile t = ramp_tile();
  for (ENV_vertex& v : t.grid) v.landuse = 1;
  write_default(t);
  add_airport(1, 640.0f, 33.5f, -116.5f);
  read_tile();
  // The runway's middle: cell 75 of the tile's 150 columns, 100 of 200 rows.
  int cells = 0;
  for (int i = 150 + 60; i <= 150 + 90; ++i) {
    for (int j = 90; j <= 110; ++j) {
      if (!is_apt[i][j]) continue;
      ++cells;
      double lat, lon, ele;
      const float* P = planexyz[i][j];
      xdob_latlonel_with_xyz(&lat, &lon, &ele, P[0], P[1], P[2]);
      EXPECT_NEAR(ele, 640.0, 0.05) << i << "," << j;
      EXPECT_EQ(landuse[i][j], 84);
    }
  }
  // The levelling reaches len / 400 = 5 cells either side of the middle.
  EXPECT_GE(cells, 8);
  EXPECT_FALSE(is_apt[150 + 75][150]);  // far north of the runway
  EXPECT_TRUE(obs_lis.empty());
}

// The levelling reaches over the blast pads: a 1000 ft pad takes the
// pavement 305 m past the runway's end, into the next column of cells
// (618 m wide here) that the runway alone leaves as it was.
TEST_F(TileGrid, BlastPadsAreLevelledWithTheirRunway)
{
  struct Case {
    float blast;  // first (west) end's pad in the whole feet, the last end's in the fraction
    bool west, east;
  } cases[] = {{0.0f, false, false}, {1000.0f, true, false}, {0.1f, false, true}, {1000.1f, true, true}};
  const int west_cell = 150 + 72, east_cell = 150 + 77;
  for (const Case& c : cases) {
    place_region(33, -118);
    vec_apt.clear();
    apt_lcl_max = -1;
    std::memset(is_apt, 0, sizeof is_apt);
    write_default(ramp_tile());
    add_airport(1, 640.0f, 33.5f, -116.5f);
    vec_apt[0].rwy[0].blast = c.blast;
    read_tile();
    EXPECT_EQ(is_apt[west_cell][100] != 0, c.west) << c.blast;
    EXPECT_EQ(is_apt[east_cell][100] != 0, c.east) << c.blast;
    // The next cells out are beyond the pads.
    EXPECT_FALSE(is_apt[west_cell - 1][100]) << c.blast;
    EXPECT_FALSE(is_apt[east_cell + 1][100]) << c.blast;
    if (c.west) {
      double lat, lon, ele;
      const float* P = planexyz[west_cell][100];
      xdob_latlonel_with_xyz(&lat, &lon, &ele, P[0], P[1], P[2]);
      EXPECT_NEAR(ele, 640.0, 0.05);
    }
  }
}

TEST_F(TileGrid, RaisedHeliportQueuesABuildingInstead)
{
  ENV_tile t = ramp_tile();
  write_default(t);
  // Terrain at the middle vertex (75, 100): 100 + 225 + 700 = 1025 m.
  add_airport(17, 1055.0f, 33.5f, -116.5f);
  read_tile();
  EXPECT_EQ(vec_apt[0].apt_type, 20);
  ASSERT_EQ(obs_lis.size(), 1u);
  EXPECT_EQ(obs_lis[0].basic_path, "HELIPAD SO GIVE EXACT HEIGHT!");
  EXPECT_EQ(obs_lis[0].typ, 105);
  EXPECT_NEAR(obs_lis[0].dh, 30.0f, 0.5f);
  for (int i = 150 + 70; i <= 150 + 80; ++i)
    for (int j = 95; j <= 105; ++j) ASSERT_FALSE(is_apt[i][j]);
}

}  // namespace
