// The GPS receiver: a new target sets the course direct, four dots a nautical
// mile off the leg, the flat and great-circle distance blend.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "integ_wrl_local.h"
#include "test_world_fixture.h"

namespace {

class GpsTest : public WorldTest {
protected:
  void SetUp() override
  {
    WorldTest::SetUp();
    nav.gps_type = 13;
    nav.fms_disp_index = 3;
    target(0.5f, 0.0f);
    at(0.0, 0.0);
  }
  void target(float lat, float lon)
  {
    nav.fms_lat[3] = lat;
    nav.fms_lon[3] = lon;
  }
  void at(double lat, double lon)
  {
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 1000.0);
    flt[0].dob_lat = lat;
    flt[0].dob_lon = lon;
    flt[0].dob_ele = 1000.0;
    flt[0].dob_x = x;
    flt[0].dob_y = y;
    flt[0].dob_z = z;
  }
};

TEST_F(GpsTest, NewTargetSetsTheCourseDirect)
{
  WRL_gps();
  EXPECT_EQ(nav.nav_type[4], 22);
  EXPECT_NEAR(nav.OBS_mag[4], 0.0f, 0.05f);  // due north
  EXPECT_NEAR(nav.hdef_dots[4], 0.0f, 1e-3f);
  // A target to the east, chosen from another database entry: course 090.
  nav.fms_disp_index = 4;
  nav.gps_type = 11;
  nav.gps_use_index = -5;  // out of range: latitude 0, longitude 0
  at(0.0, -0.5);
  WRL_gps();
  EXPECT_NEAR(nav.OBS_mag[4], 90.0f, 0.1f);
  EXPECT_FLOAT_EQ(nav.sel_crs_mag[4], nav.OBS_mag[4]);
  EXPECT_NEAR(nav.hdef_dots[4], 0.0f, 1e-3f);
}

// The flight plan's positions share one kind and index: the next one, a
// place of its own, starts a new leg from where the aircraft is.
TEST_F(GpsTest, NextPlanPositionStartsANewLeg)
{
  WRL_gps();  // north, from here
  at(0.25, 0.0);
  WRL_gps();
  EXPECT_NEAR(nav.OBS_mag[4], 0.0f, 0.05f);
  nav.fms_lat[4] = 0.25f, nav.fms_lon[4] = 0.5f;  // the next entry, due east
  nav.fms_disp_index = 4;
  WRL_gps();
  EXPECT_NEAR(nav.OBS_mag[4], 90.0f, 0.1f);
  EXPECT_NEAR(nav.hdef_dots[4], 0.0f, 1e-3f) << "measured off the last leg";
}

TEST_F(GpsTest, FourDotsANauticalMileOffTheLeg)
{
  WRL_gps();  // leg from here to the north
  struct {
    double east_nm;
    float want_abs;
  } cases[] = {{0.25, 1.0f}, {-0.25, 1.0f}, {0.5, 2.0f}, {1.0, 2.5f}};
  float sign_east = 0;
  for (const auto& c : cases) {
    flt[0].dob_x = c.east_nm * con.nmtomtrs;
    WRL_gps();
    EXPECT_NEAR(std::fabs(nav.hdef_dots[4]), c.want_abs, 0.01f) << c.east_nm;
    if (c.east_nm == 0.25) sign_east = nav.hdef_dots[4];
    if (c.east_nm == -0.25) {
      EXPECT_EQ(nav.hdef_dots[4] > 0, sign_east < 0);
    }
  }
}

TEST_F(GpsTest, DistanceBlendsFlatAndGreatCircle)
{
  struct {
    float lat;
  } cases[] = {{0.1f}, {0.25f}, {0.5f}};
  for (const auto& c : cases) {
    target(c.lat, 0.0f);
    WRL_gps();
    // Along a meridian both measures are close to 60 nm a degree.
    EXPECT_NEAR(nav.dme_dist_nm[4], c.lat * 60.0f, c.lat * 60.0f * 0.01f) << c.lat;
  }
  // Failed: nothing is written.
  flt[0].fail_stat[WFAIL_GPS] = WRL_FAILED;
  nav.dme_dist_nm[4] = -1;
  WRL_gps();
  EXPECT_EQ(nav.dme_dist_nm[4], -1.0f);
}

// A flight plan's longitude whole turns off is the same place; one far off
// (a damaged plan) still gives a course and a needle, however far.
TEST_F(GpsTest, TargetLongitudeWholeTurnsOffIsTheSamePlace)
{
  target(0.5f, 0.3f);
  WRL_gps();  // the leg from here
  flt[0].dob_x = 0.2 * con.nmtomtrs;
  WRL_gps();
  const float dots = nav.hdef_dots[4];
  ASSERT_GT(std::fabs(dots), 0.1f);
  for (const float lon : {360.3f, -719.7f, 1080.3f}) {
    target(0.5f, lon);
    WRL_gps();
    EXPECT_NEAR(nav.hdef_dots[4], dots, 0.02f) << lon;
  }
  for (const float lon : {1.0e30f, -3.0e38f}) {
    target(0.5f, lon);
    WRL_gps();
    EXPECT_TRUE(std::isfinite(nav.hdef_dots[4])) << lon;
  }
}

}  // namespace
