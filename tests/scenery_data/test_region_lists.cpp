// The region's airport, navaid and fix lists, the airport menus and the
// objects the region places by itself.
#include <cstring>

#include "INITNAV_planet.h"
#include "test_region_fixture.h"

namespace {

using RegionLists = RegionTest;

vec_rwy_struct runway(float lat, float lon, const char* num, float len, float psi = 90.0f, float width = 45.0f)
{
  vec_rwy_struct r{};
  r.lat = lat;
  r.lon = lon;
  std::memcpy(r.num_str, num, std::min<size_t>(std::strlen(num), DB_RWY_NUM_DIM));
  r.psi_true = psi;
  r.len = len;
  r.width = width;
  return r;
}

vec_apt_struct& add_airport(const char* id, const std::string& name, float lat, float lon)
{
  vec_apt_struct a{};
  a.apt_type = 1;
  std::strncpy(a.apt_id, id, DB_ID_DIM - 1);
  a.apt_name = name;
  a.h = 300.0f;
  a.rwy.push_back(runway(lat, lon, "09L", 2500.0f));
  vec_apt.push_back(a);
  return vec_apt.back();
}

vec_nav_struct& add_navaid(int type, float lat, float lon, const std::string& name)
{
  vec_nav_struct n{};
  n.type = type;
  n.lat = lat;
  n.lon = lon;
  n.nav_name = name;
  n.psi_true = 123.0f;
  vec_nav.push_back(n);
  return vec_nav.back();
}

TEST_F(RegionLists, OneAirportFillsItsMenusAndTheRadioFactor)
{
  msc.radio_busy_fac = 0.7f;
  add_airport("KAAA", "Far away field", 50.0f, 10.0f);
  vec_apt_struct& a = add_airport("KTST", "A very long airport name indeed", 34.0f, -117.0f);
  a.rwy.push_back(runway(34.01f, -117.0f, "x01", 900.0f));
  a.rwy.push_back(runway(34.02f, -117.0f, "18", 1500.0f));
  a.sta.push_back({34.0f, -117.0f, 90.0f, "Ramp 1"});
  a.sta.push_back({34.0f, -117.0f, 90.0f, "Ramp 2"});
  MP_make_airports_and_menus(1);

  ASSERT_EQ(apt_lcl_max, 0);
  EXPECT_EQ(apt_lcl_to_wrl[0], 1);
  EXPECT_EQ(vec_apt[0].inreg, 0);
  EXPECT_EQ(vec_apt[1].inreg, 1);
  EXPECT_FLOAT_EQ(msc.radio_busy_fac, (1.0f + 2500.0f + 1500.0f) / 200000.0f);
  ASSERT_EQ(vec_rwy_geo.size(), 3u);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(vec_apt[1].rwy[r].geo_ind, r);
  for (int m : {7, 8, 9, 10, 11}) {
    EXPECT_EQ(stl.item_name[m][0], "A very long airport name ") << m;  // 25 characters
    EXPECT_EQ(mnw.item_code[m][0], m * 300) << m;
  }
  EXPECT_EQ(stl.item_name[20][0], "Ramp 1");
  EXPECT_EQ(stl.item_name[20][1], "Ramp 2");
  EXPECT_EQ(mnw.item_code[20][1], 6001);
  for (int m : {320, 620, 920}) {
    EXPECT_EQ(stl.item_name[m][0], "RWY 0 9 L") << m;
    EXPECT_EQ(stl.item_name[m][1], "RWY 2 7 R") << m;
    EXPECT_EQ(stl.item_name[m][2], "") << m;  // the taxiway keeps its place empty
    EXPECT_EQ(stl.item_name[m][4], "RWY 1 8 ") << m;
    EXPECT_EQ(mnw.item_code[m][5], m * 300 + 5) << m;
  }
  EXPECT_EQ(mnw.menu_prnt[20], 8);
  EXPECT_EQ(mnw.menu_prnt[920], 11);

  // A region without anything empties the lists and the menus again.
  place_region(-40, 100);
  MP_make_airports_and_menus(1);
  EXPECT_EQ(apt_lcl_max, -1);
  EXPECT_TRUE(vec_rwy_geo.empty());
  EXPECT_EQ(stl.item_name[7][0], "");
  EXPECT_EQ(stl.item_name[320][0], "");
  EXPECT_EQ(msc.radio_busy_fac, 0.0f);
}

TEST_F(RegionLists, RegionPastTheMeridianFindsPlacesAtMinus179)
{
  place_region(10, 179);
  add_airport("KWRP", "Wrap field", 11.0f, -179.5f);
  add_navaid(3, 11.2f, -179.6f, "WRAP VOR");
  add_navaid(2, 11.3f, 179.5f, "EAST NDB");
  add_navaid(3, 11.2f, -177.5f, "BEYOND");  // 182.5: outside the box
  vec_fix.push_back({11.4f, -179.9f, "WRAPX", 0});
  vec_awy.push_back({{11.4f, 30.0f}, {-179.9f, 30.0f}, "V1", 0, 0});
  MP_make_airports_and_menus(1);
  EXPECT_EQ(apt_lcl_max, 0);
  EXPECT_EQ(vor_lcl_max, 0);
  EXPECT_EQ(stl.item_name[12][0], "WRAP VOR");
  EXPECT_EQ(ndb_lcl_max, 0);
  EXPECT_EQ(fix_lcl_max, 0);
  EXPECT_EQ(vec_awy[0].inreg, 1);
  EXPECT_EQ(vec_nav[2].inreg, 0);
}

// More airports than the lists hold: those nearest the aircraft are kept;
// before the aircraft is placed in the region (the first load), those nearest
// the region's middle.
TEST_F(RegionLists, CrowdedRegionKeepsTheAirportsNearestTheAircraftOrItsMiddle)
{
  // The default region spans 33..35 N, 118..116 W: 300 fields about its
  // middle, five in its south-east corner (nearer 0 N 0 E than the rest).
  for (int i = 0; i < LCL_APT_MAX; ++i)
    add_airport(("M" + std::to_string(i)).c_str(), "Middle", 34.0f + 0.001f * i, -117.0f - 0.001f * i);
  for (int i = 0; i < 5; ++i)
    add_airport(("C" + std::to_string(i)).c_str(), "Corner", 33.02f + 0.001f * i, -116.02f);
  const std::string last_middle = "M" + std::to_string(LCL_APT_MAX - 1);
  auto kept = [](const std::string& id) {
    for (int n = 0; n <= apt_lcl_max; ++n)
      if (id == vec_apt[apt_lcl_to_wrl[n]].apt_id) return true;
    return false;
  };
  struct Case {
    double lat, lon;
    bool corner_kept;
  } cases[] = {
      {0.0, 0.0, false},         // not placed yet
      {34.1, -117.1, false},     // among the middle fields
      {33.0, -116.0, true},      // at the corner
  };
  for (const Case& c : cases) {
    flt[0].dob_lat = c.lat;
    flt[0].dob_lon = c.lon;
    MP_make_airports_and_menus(1);
    EXPECT_EQ(apt_lcl_max, LCL_APT_MAX - 1);
    EXPECT_EQ(kept("C0"), c.corner_kept) << c.lat << " " << c.lon;
    EXPECT_EQ(kept(last_middle), !c.corner_kept) << c.lat << " " << c.lon;
  }
}

TEST_F(RegionLists, MenuOverflowIsLeftOutWithALine)
{
  vec_apt_struct& a = add_airport("KBIG", "Big field", 34.0f, -117.0f);
  for (int r = 1; r < 152; ++r) a.rwy.push_back(runway(34.0f, -117.0f, "09", 100.0f));
  for (int s = 0; s < 302; ++s) a.sta.push_back({34.0f, -117.0f, 0.0f, "Stand " + std::to_string(s)});
  a.sta[5].sta_name = std::string(45, 'N');
  MP_make_airports_and_menus(1);
  EXPECT_TRUE(alerts_.alerts().empty());
  EXPECT_EQ(stl.item_name[320][299], "RWY 2 7 ");  // runway 149's far end
  EXPECT_EQ(stl.item_name[20][5], "");
  EXPECT_EQ(stl.item_name[20][299], "Stand 299");
  const std::string err = error_text();
  EXPECT_NE(err.find("KBIG runway 151"), std::string::npos) << err;
  EXPECT_NE(err.find("KBIG start location 301"), std::string::npos) << err;
  EXPECT_NE(err.find("name too long"), std::string::npos) << err;
}

TEST_F(RegionLists, RunwayLabelText)
{
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"27x", "RWY 27 "}, {"H1", "PAD H1"}, {"09L", "RWY 09L"}, {"x27", "RWY x27"}};
  for (const Case& c : cases) {
    std::string out;
    rway_to_cs(c.in, &out);
    EXPECT_EQ(out, c.out);
  }
  std::string kept = "A: ";
  rway_to_cs("18", &kept);
  EXPECT_EQ(kept, "A: RWY 18");
}

TEST_F(RegionLists, NavaidObjectsStartAfterTheBuiltInRecords)
{
  // Six ship-borne records first on Earth, then the file's own.
  for (int k = 0; k < 6; ++k) add_navaid(k < 3 ? 4 : 6, 34.0f, -117.0f, "SHIP");
  struct Row {
    int type;
    const char* name;
    int typ;
    float psi;
  } rows[] = {{2, "NAVAID: NDB", 9, 0},  {3, "NAVAID: VOR", 10, 0}, {4, "NAVAID: ILS", 11, 123},
              {5, "NAVAID: LOC", 11, 123}, {6, "NAVAID: SLO", 12, 0}, {7, "NAVAID: MAR", 13, 0},
              {9, "NAVAID: MAR", 13, 0},  {12, "NAVAID: NDB", 9, 0}, {13, nullptr, 0, 0}};
  for (const Row& r : rows) add_navaid(r.type, 34.1f, -116.9f, "X");
  add_navaid(3, 33.0f, -116.9f, "ON EDGE");  // on the south edge: no object
  MP_make_airports_and_menus(1);
  MP_finish_planet(1);
  ASSERT_EQ(obs_lis.size(), 8u);
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(obs_lis[k].basic_path, rows[k].name) << k;
    EXPECT_EQ(obs_lis[k].typ, rows[k].typ) << k;
    EXPECT_EQ(obs_lis[k].psi, rows[k].psi) << k;
  }

  // On Mars there are no built-in records: the very first navaid counts.
  set_planet_specs(1);
  place_region(-5, 40);
  vec_nav.clear();
  add_navaid(3, -4.0f, 41.0f, "MARS VOR");
  MP_make_airports_and_menus(1);
  MP_finish_planet(1);
  ASSERT_EQ(obs_lis.size(), 1u);
  EXPECT_EQ(obs_lis[0].basic_path, "NAVAID: VOR");
}

TEST_F(RegionLists, HangarsBesideTheRunwayAndTheTower)
{
  struct Case {
    float width;
    float side;  // metres to the right of the runway
  } cases[] = {{10.0f, 80.0f}, {30.0f, 126.0f}};
  for (const Case& c : cases) {
    place_region(33, -118);
    vec_apt.clear();
    vec_apt_struct& a = add_airport("KHGR", "Hangar field", 34.0f, -117.0f);
    a.rwy[0] = runway(34.0f, -117.0f, "36", 2000.0f, 0.0f, c.width);  // due north
    a.def_bld = 1;
    a.twr_vis = 1;
    a.twr_lat = 34.005f;
    a.twr_lon = -116.99f;
    a.twr_hgt = 25.0f;
    MP_make_airports_and_menus(1);
    MP_finish_planet(1);
    ASSERT_EQ(obs_lis.size(), 5u) << c.width;
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, 34.0, -117.0, 300.0);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(obs_lis[k].basic_path, "hangar");
      EXPECT_EQ(obs_lis[k].typ, 94);
      EXPECT_NEAR(obs_lis[k].x_cent - x, c.side, 0.5f) << c.width;
      // 0.35 of the length behind the middle, then 45 m steps forward.
      EXPECT_NEAR(obs_lis[k].z_cent - z, 700.0f - 45.0f * (k + 1), 0.5f) << k;
    }
    EXPECT_EQ(obs_lis[4].basic_path, "Hangar field");
    EXPECT_EQ(obs_lis[4].typ, 1);
    EXPECT_EQ(obs_lis[4].dh, 25.0f);
  }
}

// A hangar place on the pavement of a runway of the airport, blast pads and
// a 5 m margin included, is dropped; a taxiway does not count.
TEST_F(RegionLists, HangarPlacesOnARunwaysPavementAreDropped)
{
  struct Case {
    const char* what;
    const char* crossing;  // nullptr: none
    int hangars;
  } cases[] = {
      {"no other pavement", nullptr, 4},
      {"the blast pad of a crossing runway", "09", 3},
      {"a taxiway", "x09", 4},
  };
  for (const Case& c : cases) {
    place_region(33, -118);
    vec_apt.clear();
    vec_rwy_geo.clear();
    ren.ground_is_vis = 1;  // the pavement is built
    vec_apt_struct& a = add_airport("KHGR", "Hangar field", 34.0f, -117.0f);
    a.rwy[0] = runway(34.0f, -117.0f, "36", 2000.0f, 0.0f, 10.0f);  // hangars 80 m east, 655 to 520 m south
    a.def_bld = 1;
    if (c.crossing) {
      // East-west, its west end 100 m east of the hangars' line, its 500 ft
      // pad reaching back over it at the second hangar (610 m south).
      double x, y, z, lat, lon, ele;
      xdob_xyz_with_latlonel(&x, &y, &z, 34.0, -117.0, 300.0);
      xdob_latlonel_with_xyz(&lat, &lon, &ele, x + 80.0 + 100.0 + 500.0, y, z + 610.0);
      vec_rwy_struct r = runway(static_cast<float>(lat), static_cast<float>(lon), c.crossing, 1000.0f, 90.0f, 30.0f);
      r.blast = 500.0f;
      a.rwy.push_back(r);
    }
    MP_make_airports_and_menus(1);
    MP_finish_planet(1);
    int hangars = 0;
    for (const auto& o : obs_lis) hangars += o.basic_path == "hangar";
    EXPECT_EQ(hangars, c.hangars) << c.what;
  }
}

TEST_F(RegionLists, ForestFireOnTheSteepestDryCellThatWinsItsDraw)
{
  struct Case {
    int typeshift;
    bool land;
    bool fire_inside;
    bool want_fire;
    bool moved;
  } cases[] = {
      {1, true, false, true, true},   // a new region: searched
      {1, true, true, true, true},    // even with a fire inside it
      {3, true, true, true, false},   // a shift keeps a fire that is inside
      {3, true, false, true, true},
      {1, false, false, false, false},  // all water: none, slots kept
  };
  for (const Case& c : cases) {
    place_region(33, -118);
    for (int i = 0; i <= 450; ++i) {
      for (int j = 0; j <= 400; ++j) {
        landuse[i][j] = c.land ? 4 : 15;
        planenrml[i][j][0] = 0.001f * ((i * 7 + j * 3) % 100);
        planenrml[i][j][1] = 1.0f;
        planenrml[i][j][2] = 0.0f;
      }
    }
    int avail = 0, on[10] = {};
    float xyz[10][3];
    for (auto& p : xyz) p[0] = c.fire_inside ? planexyz[200][200][0] : -9e6f, p[1] = 7.0f, p[2] = c.fire_inside ? planexyz[200][200][2] : 0.0f;
    const float x0 = xyz[0][0];
    crt_srand(5);
    REGION_place_fire(c.typeshift, &avail, on, xyz);
    EXPECT_EQ(avail, c.want_fire ? 1 : 0) << c.typeshift << c.land << c.fire_inside;
    EXPECT_EQ(xyz[0][0] != x0, c.moved) << c.typeshift << c.land << c.fire_inside;
    if (c.moved) {
      for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(on[k], 1);
        EXPECT_EQ(xyz[k][0], xyz[0][0]);
        EXPECT_EQ(xyz[k][1], 7.0f);  // heights come from the ground each frame
      }
    }
  }
}

}  // namespace

namespace {

// A seed whose first draw of the standard generator wins a fire's draw
// (below a tenth), so one steep cell is sure to take the fire.
unsigned winning_seed()
{
  for (unsigned s = 1; s < 100000; ++s) {
    crt_srand(s);
    if (static_cast<float>(crt_rand()) / 32767.0f < 0.1f) return s;
  }
  return 0;
}

}  // namespace

// The search runs to 20 points short of the grid's last column and row, both
// included; a burning fire exactly on the inner box's far corner is inside.
TEST_F(RegionLists, ForestFireSearchReachesTheLastColumnAndRow)
{
  const unsigned seed = winning_seed();
  ASSERT_NE(seed, 0u);
  struct Case {
    int i, j;
    bool fire;
  } cases[] = {{430, 200, true}, {200, 380, true}, {430, 380, true}, {440, 200, false}, {200, 390, false}};
  for (const Case& c : cases) {
    place_region(33, -118);
    for (int i = 0; i <= 450; ++i)
      for (int j = 0; j <= 400; ++j) {
        landuse[i][j] = 4;
        planenrml[i][j][0] = planenrml[i][j][2] = 0.0f;
        planenrml[i][j][1] = 1.0f;
      }
    planenrml[c.i][c.j][0] = 0.5f;  // the one steep cell
    int avail = 0, on[10] = {};
    float xyz[10][3] = {};
    for (auto& p : xyz) p[0] = -9e6f;
    crt_srand(seed);
    REGION_place_fire(1, &avail, on, xyz);
    EXPECT_EQ(avail, c.fire ? 1 : 0) << c.i << " " << c.j;
    if (c.fire) {
      EXPECT_EQ(xyz[0][0], planexyz[c.i][c.j][0]) << c.i << " " << c.j;
      EXPECT_EQ(xyz[9][2], planexyz[c.i][c.j][2]) << c.i << " " << c.j;
    }
  }
  // A shift keeps a fire burning on the far corner of the inner box.
  int avail = 0, on[10] = {};
  float xyz[10][3];
  for (auto& p : xyz) p[0] = planexyz[430][380][0], p[1] = 0.0f, p[2] = planexyz[430][380][2];
  crt_srand(seed);
  REGION_place_fire(3, &avail, on, xyz);
  EXPECT_EQ(avail, 1);
  EXPECT_EQ(xyz[0][0], planexyz[430][380][0]);
  EXPECT_EQ(xyz[0][2], planexyz[430][380][2]);
}
