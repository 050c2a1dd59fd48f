// The generated airport file read back by the simulator's reader: the default
// airport's runway to the metre, the test airports present, the counts the
// tool reported, the surface table.
#include <cstring>

#include "HL_MATH_FUN.h"
#include "INITNAV_apt.h"
#include "world_fixture.h"
#include "wd_internal.h"
#include "wd_world.h"

namespace {

using GeneratedAirports = WorldFiles;

const vec_apt_struct* find_apt(const char* id)
{
  const auto it = apt_hash.find(apt_hash_key(id));
  if (it == apt_hash.end()) return nullptr;
  return &vec_apt[it->second];
}

const vec_rwy_struct* find_rwy(const vec_apt_struct& a, const char* num)
{
  for (const vec_rwy_struct& r : a.rwy)
    if (std::strcmp(r.num_str, num) == 0) return &r;
  return nullptr;
}

TEST_F(GeneratedAirports, ReadsBackWholeWithTheReportedCounts)
{
  ASSERT_EQ(IO_apt(0, earth_nav() + "apt.dat"), 1);
  EXPECT_EQ(error_text(), "");
  size_t runways = 0;
  for (const vec_apt_struct& a : vec_apt) runways += a.rwy.size();
  const auto counts = world_counts();
  ASSERT_TRUE(counts.count("airports")) << "world_counts.txt missing or incomplete";
  EXPECT_EQ(static_cast<long>(vec_apt.size()), counts.at("airports"));
  EXPECT_EQ(static_cast<long>(runways), counts.at("runways"));
  // Tens of thousands of airports; most runways lack end positions in the source.
  EXPECT_GT(counts.at("airports"), 30000);
  EXPECT_GT(counts.at("runways placed by default"), 0);
  EXPECT_LT(counts.at("runways placed by default"), counts.at("runways"));
  EXPECT_NE(copyright_apt.find("enerated"), std::string::npos);
}

TEST_F(GeneratedAirports, DefaultAirportRunwayMatchesTheSurveyedEnds)
{
  ASSERT_EQ(IO_apt(0, earth_nav() + "apt.dat"), 1);
  const vec_apt_struct* a = find_apt("KSBD");
  ASSERT_NE(a, nullptr);
  EXPECT_NEAR(a->h / con.fttomtrs, 1159.0, 0.5);
  EXPECT_EQ(a->apt_type, 1);
  const vec_rwy_struct* r = find_rwy(*a, "06");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->len / con.fttomtrs, 10000.0, 0.5);
  EXPECT_NEAR(r->width / con.fttomtrs, 200.0, 0.5);
  EXPECT_NEAR(r->psi_true, 70.4, 0.001);
  double lat, lon;
  runway_end(*r, r->len, 0, &lat, &lon);
  EXPECT_LT(metres_between(lat, lon, 34.0908, -117.2500), 10.0);
  runway_end(*r, r->len, 1, &lat, &lon);
  EXPECT_LT(metres_between(lat, lon, 34.1000, -117.2190), 10.0);
  EXPECT_GT(a->int_tower, 0);
  EXPECT_EQ(a->atc_twr, 1);
  EXPECT_FALSE(a->sta.empty());
}

TEST_F(GeneratedAirports, TestAirportsCarryTheirRunways)
{
  ASSERT_EQ(IO_apt(0, earth_nav() + "apt.dat"), 1);
  struct Case {
    const char* apt;
    const char* rwy;
    double len_ft;
  } cases[] = {{"KLAX", "06L", 8926}, {"KLAX", "06R", 10859}, {"KLAX", "07L", 12894}, {"KLAX", "07R", 11095},
               {"KEDW", "05R", 16798}, {"KEDW", "07", 8000}};
  for (const Case& c : cases) {
    const vec_apt_struct* a = find_apt(c.apt);
    ASSERT_NE(a, nullptr) << c.apt;
    const vec_rwy_struct* r = find_rwy(*a, c.rwy);
    ASSERT_NE(r, nullptr) << c.apt << " " << c.rwy;
    EXPECT_NEAR(r->len / con.fttomtrs, c.len_ft, 0.5) << c.apt << " " << c.rwy;
  }
}

// Edwards: the listed paved runways first and unchanged, then the lake-bed
// runways of Rogers Dry Lake; entry 6, the one the re-entry starts and the
// orbiter's approach plan take, is the long lake-bed runway landed on
// south-westward ("22"), every identifier once.
TEST_F(GeneratedAirports, EdwardsCarriesTheLakeBedRunwaysWithTheReentryRunwayAtEntrySix)
{
  ASSERT_EQ(IO_apt(0, earth_nav() + "apt.dat"), 1);
  const vec_apt_struct* a = find_apt("KEDW");
  ASSERT_NE(a, nullptr);
  ASSERT_GE(a->rwy.size(), 7u);
  const char* paved[] = {"05L", "05R", "07"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_STREQ(a->rwy[static_cast<size_t>(k)].num_str, paved[k]);
    EXPECT_NE(APT_surface_code(a->rwy[static_cast<size_t>(k)].surf_tex), 12) << paved[k];
  }
  const vec_rwy_struct& r = a->rwy[6];
  EXPECT_STREQ(r.num_str, "22");
  EXPECT_EQ(APT_surface_code(r.surf_tex), 12) << "a lake-bed runway";
  EXPECT_NEAR(r.len / con.fttomtrs, 22175.0, 0.5);
  EXPECT_NEAR(r.width / con.fttomtrs, 300.0, 0.5);
  EXPECT_NEAR(r.psi_true, 238.0, 0.001);
  // Landed on from its north-eastern end.
  double lat0, lon0, lat1, lon1;
  runway_end(r, r.len, 0, &lat0, &lon0);
  runway_end(r, r.len, 1, &lat1, &lon1);
  EXPECT_GT(lat0, lat1);
  EXPECT_GT(lon0, lon1);
  // Every lake-bed runway lies on the lake (its centre 34.922 N 117.828 W,
  // 19 by 11 km), east of the paved runways' western ends; no number twice.
  int lake = 0;
  for (size_t i = 0; i < a->rwy.size(); ++i) {
    const vec_rwy_struct& w = a->rwy[i];
    for (size_t j = 0; j < i; ++j) EXPECT_STRNE(w.num_str, a->rwy[j].num_str);
    if (APT_surface_code(w.surf_tex) != 12) continue;
    ++lake;
    for (int e = 0; e < 2; ++e) {
      double la, lo;
      runway_end(w, w.len, e, &la, &lo);
      EXPECT_LT(metres_between(la, lo, 34.922, -117.828), 9500.0) << w.num_str;
      EXPECT_GT(lo, -117.86) << w.num_str;
    }
  }
  EXPECT_GE(lake, 5);
}

// The converter's step alone: only Edwards gains runways; a listed number is
// never added twice; with fewer than six listed the long runway comes last.
TEST(WorldLakeBedRunways, OnlyEdwardsGainsThemAndTheLongOneTakesEntrySix)
{
  const auto runway = [](const char* num) {
    wd_runway w;
    w.num = num;
    return w;
  };
  wd_airport other;
  other.id = "KLAX";
  other.rwy = {runway("06L"), runway("06R")};
  WD_add_lake_bed_runways(&other);
  EXPECT_EQ(other.rwy.size(), 2u);

  wd_airport edw;
  edw.id = "KEDW";
  edw.rwy = {runway("05L"), runway("05R"), runway("07")};
  WD_add_lake_bed_runways(&edw);
  ASSERT_EQ(edw.rwy.size(), 8u);
  EXPECT_EQ(edw.rwy[0].num, "05L");
  EXPECT_EQ(edw.rwy[6].num, "22");
  EXPECT_EQ(edw.rwy[6].end_id[1], "04");
  EXPECT_EQ(edw.rwy[6].surface, 12);

  wd_airport few;
  few.id = "KEDW";
  few.rwy = {runway("17")};
  WD_add_lake_bed_runways(&few);
  ASSERT_EQ(few.rwy.size(), 5u) << "the listed 17 is kept, not doubled";
  EXPECT_EQ(few.rwy[0].wid_ft, 0.0);
  EXPECT_EQ(few.rwy.back().num, "22");
}

TEST(WorldSurfaceTable, SourceSurfacesMapToTheFileCodes)
{
  struct Case {
    const char* src;
    bool heli;
    int code;
  } cases[] = {{"ASP", false, 1},      {"ASPH-G", false, 1}, {"Asphalt", false, 1},  {"BIT", false, 1},
               {"CON", false, 2},      {"CONC", false, 2},   {"Concrete", false, 2}, {"PEM", false, 1},
               {"TURF", false, 3},     {"GRASS", false, 3},  {"GRS", false, 3},      {"TURF-GRVL", false, 3},
               {"DIRT", false, 4},     {"EARTH", false, 4},  {"SAND", false, 4},     {"GRVL", false, 5},
               {"GRAVEL", false, 5},   {"GVL", false, 5},    {"LAKEBED", false, 12}, {"WATER", false, 13},
               {"", false, 1},         {"UNK", false, 1},    {"ASPH", true, 6},      {"CONC", true, 7},
               {"TURF", true, 8},      {"DIRT", true, 9},    {"GRAVEL", true, 9}};
  for (const Case& c : cases) EXPECT_EQ(WD_surface_code(c.src, c.heli), c.code) << c.src << (c.heli ? " helipad" : "");
}

TEST(WorldLightCodes, EachEndDecodesToItsLightSystems)
{
  struct Case {
    bool lit, ils;
    int gls, rwy, app;
  } cases[] = {{false, false, 0, 0, 0}, {true, false, 0, 1, 0}, {true, true, 1, 3, 3}};
  for (const Case& c : cases) {
    int gls[2], rwy[2], app[2];
    code_to_lgts(gls, rwy, app, WD_light_code(c.lit, c.ils));
    for (int e = 0; e < 2; ++e) {
      EXPECT_EQ(gls[e], c.gls);
      EXPECT_EQ(rwy[e], c.rwy);
      EXPECT_EQ(app[e], c.app);
    }
  }
}

TEST_F(GeneratedAirports, MarsStartAirportHasALongRunway)
{
  set_planet_specs(1);
  ASSERT_EQ(IO_apt(0, mars_nav() + "apt.dat"), 1);
  EXPECT_EQ(error_text(), "");
  const vec_apt_struct* a = find_apt("MAR1");
  ASSERT_NE(a, nullptr);
  ASSERT_FALSE(a->rwy.empty());
  EXPECT_GE(a->rwy[0].len / con.fttomtrs, 20000.0);
}

}  // namespace
