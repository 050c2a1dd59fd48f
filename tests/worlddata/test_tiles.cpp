// The default region's tiles read back through the region's tile reader:
// the default airport level, the mountains high, sea and lakes water; and
// the converters giving the same bytes again.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "INITNAV_apt.h"
#include "HL_TYPES_region.h"
#include "IO_ENV_tile.h"
#include "tiles_fixture.h"
#include "wd_landuse.h"
#include "wd_roads.h"
#include "wd_world.h"

namespace {

TEST_F(GeneratedTiles, DefaultAirportLiesLevelAtItsElevation)
{
  load_row(34, -118);
  EXPECT_EQ(error_text(), "");
  // Along the runway's centre line, end to end, 1159 ft.
  const double h = 1159.0 * 0.3048;
  for (int k = 0; k <= 10; ++k) {
    const double lat = 34.0908 + (34.1000 - 34.0908) * k / 10.0, lon = -117.2500 + (-117.2190 + 117.2500) * k / 10.0;
    EXPECT_NEAR(height(lat, lon), h, 1.0) << k;
    EXPECT_EQ(use(lat, lon), 84) << k;
  }
}

TEST_F(GeneratedTiles, MountainsRiseNorthEastOfTheDefaultAirport)
{
  load_row(34, -118);
  // The San Bernardino Mountains, 20 to 50 km north-east of the field.
  double top = -1000;
  for (double lat = 34.15; lat <= 34.35; lat += 0.01)
    for (double lon = -117.1; lon <= -116.7; lon += 0.01) top = std::max(top, height(lat, lon));
  EXPECT_GT(top, 2000.0);
  // The field's valley lies far below them.
  EXPECT_LT(height(34.06, -117.30), 600.0);
}

TEST_F(GeneratedTiles, SeaAndLakesAreWater)
{
  struct Case {
    const char* what;
    int lat, lon_wes;
    double plat, plon;
    int use;
  } cases[] = {
      {"Pacific south-west of Los Angeles", 33, -119, 33.60, -118.60, 15},
      {"Santa Monica Bay", 33, -119, 33.90, -118.55, 15},
      // Lake Elsinore is too small for the shoreline set; its larger neighbours are there.
      {"Salton Sea", 33, -116, 33.30, -115.85, 14},
      {"Salton Sea's north end", 33, -116, 33.45, -115.97, 14},
      {"Lake Mead", 36, -115, 36.105, -114.485, 14},
      {"Mojave Desert land", 34, -118, 34.90, -116.50, -1},
  };
  for (const Case& c : cases) {
    load_row(c.lat, c.lon_wes);
    if (c.use < 0) {
      EXPECT_NE(use(c.plat, c.plon), 14) << c.what;
      EXPECT_NE(use(c.plat, c.plon), 15) << c.what;
      EXPECT_GT(height(c.plat, c.plon), 400.0) << c.what;
    } else {
      EXPECT_EQ(use(c.plat, c.plon), c.use) << c.what;
    }
  }
  EXPECT_EQ(error_text(), "");
}

TEST_F(GeneratedTiles, MarsStartFieldLiesLevelOnOurTerrain)
{
  set_planet_specs(1);
  ASSERT_EQ(IO_apt(0, mars_nav() + "apt.dat"), 1);
  const vec_apt_struct a = vec_apt[apt_hash.at(apt_hash_key("MAR1"))];
  const vec_rwy_struct r = a.rwy[0];
  const int lat = static_cast<int>(std::floor(r.lat)), lon = static_cast<int>(std::floor(r.lon));
  load_row(lat, lon);
  EXPECT_EQ(error_text(), "");
  double lo_h = 1e9, hi_h = -1e9;
  for (int k = -4; k <= 4; ++k) {
    const double la = r.lat + 0.002 * k, ln = r.lon;
    const double h = height(la, ln);
    EXPECT_NEAR(h, a.h, 1.5) << k;
    EXPECT_EQ(use(la, ln), 0);
  }
  // Away from the fields the ground rolls and holds craters.
  for (double la = lat + 0.05; la < lat + 1; la += 0.1)
    for (double ln = lon + 1.05; ln < lon + 2; ln += 0.1) {
      lo_h = std::min(lo_h, height(la, ln));
      hi_h = std::max(hi_h, height(la, ln));
    }
  EXPECT_GT(hi_h - lo_h, 200.0);
}

std::string bytes(const std::filesystem::path& p) { return file_text(p.string()); }

// A large town one kilometre from the shore of a sea or a lake: its street
// grid (4.2 km each way from the centre) stops at the water, and the streets
// running towards it go on to within a grid step or two of the shore.
TEST(WorldLines, ACoastTownsStreetsStopAtTheWater)
{
  const double town_lat = 33.5, town_lon = -117.5;
  const double shore_lon = town_lon - 1000.0 / (111195.0 * std::cos(town_lat * 0.0174532925));
  for (const int water : {WD_LAND_USE_SEA, WD_LAND_USE_LAKE}) {
    SCOPED_TRACE(water);
    ENV_tile t;
    ENV_tile_init(&t, 0, 33, -118);
    const int cols = ENV_grid_cols(0), rows = ENV_grid_rows(0);
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < cols; ++i)
        t.grid[static_cast<size_t>(j) * cols + i].landuse =
            static_cast<uint16_t>(-118.0 + static_cast<double>(i) / (cols - 1) < shore_lon ? water : 4);
    wd_towns towns;
    towns.t.push_back({town_lat, town_lon, 6000.0, 2000.0});
    WD_lay_lines(towns, &t);

    ASSERT_GT(t.lines[0].size(), 20u);
    double west = 1e9;  // degrees east of the shore, of the westmost point
    int wet = 0;
    for (const ENV_line_point& p : t.lines[0]) {
      const int i = static_cast<int>(std::lround((p.lon + 118.0) * (cols - 1)));
      const int j = static_cast<int>(std::lround((p.lat - 33.0) * (rows - 1)));
      wet += t.grid[static_cast<size_t>(j) * cols + i].landuse == water;
      west = std::min(west, p.lon - shore_lon);
    }
    EXPECT_EQ(wet, 0);
    EXPECT_GT(west, 0.0);
    EXPECT_LT(west, 2.0 / (cols - 1));
  }
}

// The roads, the towns' streets and the power lines end at the shore, as the
// simulator loads them: over the coast round Los Angeles, Long Beach, San
// Diego and the Salton Sea no cell with a corner in the water holds a road
// point or a tower, and the coastal towns still have their streets, some of
// them reaching a cell that touches the water's cells.
TEST_F(GeneratedTiles, RoadsAndStreetsStayOnLand)
{
  struct row_case {
    int lat, lon_wes;
  };
  const int n = 3 * file_imax[0], m = file_jmax[0];
  for (const row_case c : {row_case{33, -119}, row_case{32, -118}, row_case{33, -116}}) {
    SCOPED_TRACE(testing::Message() << c.lat << " " << c.lon_wes);
    load_row(c.lat, c.lon_wes);
    EXPECT_EQ(error_text(), "");
    int roads = 0, wet_roads = 0, wet_towers = 0, at_shore = 0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < m; ++j) {
        const int here = static_cast<int>(buc[i][j].vec_roads.size());
        roads += here;
        if (poly_is_wet(i, j)) {
          wet_roads += here;
          wet_towers += static_cast<int>(buc[i][j].vec_power.size());
        } else if (here > 0) {
          bool beside = false;
          for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj) beside = beside || poly_is_wet(i + di, j + dj);
          at_shore += beside;
        }
      }
    EXPECT_EQ(wet_roads, 0);
    EXPECT_EQ(wet_towers, 0);
    EXPECT_GT(roads, 300);
    EXPECT_GT(at_shore, 0);
  }
}

TEST(WorldRepeat, ConvertersGiveTheSameBytesAgain)
{
  TempDir a, b;
  for (const TempDir* d : {&a, &b}) {
    std::vector<wd_airport> apts;
    wd_counts counts;
    std::string err;
    ASSERT_TRUE(WD_write_earth_nav(ZN_TEST_WORLD_SOURCES, d->folder() + "nav", &apts, &counts, &err)) << err;
    // One tile of the default region, its land mask from the build's cache.
    wd_terrain_opts o;
    o.lat_lo = 34;
    o.lat_hi = 35;
    o.lon_lo = -118;
    o.lon_hi = -117;
    o.etopo = ZN_TEST_ETOPO;
    o.cache = std::string(ZN_TEST_BUILD_DIR) + "/worlddata_cache";
    std::vector<int> codes;
    ASSERT_TRUE(WD_write_earth_tiles(apts, d->folder() + "nav", o, &codes, &err)) << err;
  }
  const std::string tile = "+30-120/+34-118.env";
  for (const std::string f : {"apt.dat", "nav.dat", "fix.dat", "awy.dat", tile.c_str()}) {
    const std::string x = bytes(a.path() / "nav" / f);
    ASSERT_FALSE(x.empty()) << f;
    EXPECT_TRUE(x == bytes(b.path() / "nav" / f)) << f << " differs between two runs";
    // The build's own run, through the other program's writers, agrees too.
    EXPECT_TRUE(x == bytes(std::filesystem::path(earth_nav()) / f)) << f << " differs from the install folder's";
  }
}

}  // namespace

namespace {

// Every land-use code the tiles use names a texture of the installed table,
// and that texture's picture and its four border images are installed.
TEST(WorldTextures, EveryCodeUsedHasItsTextureInstalled)
{
  std::istringstream counts(file_text(std::string(ZN_TEST_BUILD_DIR) + "/world_counts.txt"));
  std::vector<int> codes;
  for (std::string line; std::getline(counts, line);)
    if (line.rfind("land-use codes", 0) == 0) {
      std::istringstream in(line.substr(14));
      for (int c; in >> c;) codes.push_back(c);
    }
  ASSERT_GE(codes.size(), 6u);
  const std::string terrain = install_dir() + "/Resources/bitmaps/terrain/";
  std::istringstream table(file_text(terrain + "land_use.txt"));
  std::map<int, std::string> tex;
  for (std::string line; std::getline(table, line);) {
    std::istringstream in(line);
    std::string label, texture;
    int code;
    if (in >> label >> code && std::getline(in >> std::ws, texture)) tex[code] = texture;
  }
  for (int c : codes) {
    ASSERT_TRUE(tex.count(c)) << "land-use code " << c << " is not in the table";
    std::string stem = tex[c] + "0_000";
    for (char& ch : stem)
      if (ch == ':') ch = '/';
    EXPECT_TRUE(std::filesystem::exists(terrain + stem + ".bmp")) << stem;
    if (c == 14 || c == 15) continue;
    for (int k = 1; k <= 4; ++k)
      EXPECT_TRUE(std::filesystem::exists(terrain + stem + "_C" + std::to_string(k) + ".bmp")) << stem << " " << k;
  }
}

}  // namespace
