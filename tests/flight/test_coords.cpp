// Latitude, longitude and elevation against the region's local frame.
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "flight_fixture.h"
#include "plat_rand.h"

namespace {

using CoordTest = FlightTest;

TEST_F(CoordTest, KnownPointsOnEarth)
{
  env.lat_sou = -1;
  env.lon_wes = -2;  // reference point at latitude 0, longitude -0.5
  struct Case {
    double lat, lon, ele;
    double x, y, z;
  } cases[] = {
      {0, -0.5, 0, 0, 0, 0},
      {0, -0.5, 1000, 0, 1000, 0},
      {0, 0.5, 0, 111313.98, -971.42, 0},
      {1, -0.5, 0, 0, -971.42, -111313.98},
  };
  for (const Case& c : cases) {
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, c.lat, c.lon, c.ele);
    EXPECT_NEAR(x, c.x, 0.01) << c.lat << " " << c.lon;
    EXPECT_NEAR(y, c.y, 0.01) << c.lat << " " << c.lon;
    EXPECT_NEAR(z, c.z, 0.01) << c.lat << " " << c.lon;
  }
}

TEST_F(CoordTest, RegionAstrideTheDateLine)
{
  env.lat_sou = 10;
  env.lon_wes = 179;  // reference point at latitude 11, longitude 180.5
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, 11, -179.5, 0);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
  EXPECT_NEAR(z, 0, 1e-6);
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, 0, 0, 0);
  EXPECT_NEAR(lat, 11, 1e-9);
  EXPECT_NEAR(lon, -179.5, 1e-9);
  EXPECT_NEAR(ele, 0, 1e-6);
}

TEST_F(CoordTest, RoundTripOnBothPlanets)
{
  for (int planet = 0; planet < 2; ++planet) {
    env.planet = planet;
    con.planet_rad = planet == 0 ? 6378145.0f : 3396200.0f;
    env.lat_sou = 40;
    env.lon_wes = -123;
    for (int n = 0; n < 500; ++n) {
      const double lat = 38 + 8.0 * crt_rand() / CRT_RAND_MAX;
      const double lon = -125 + 10.0 * crt_rand() / CRT_RAND_MAX;
      const double ele = -400 + 20000.0 * crt_rand() / CRT_RAND_MAX;
      double x, y, z, lat2, lon2, ele2;
      xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
      xdob_latlonel_with_xyz(&lat2, &lon2, &ele2, x, y, z);
      ASSERT_NEAR(lat2, lat, 1e-9);
      ASSERT_NEAR(lon2, lon, 1e-9);
      ASSERT_NEAR(ele2, ele, 1e-5);
    }
  }
}

TEST_F(CoordTest, SamePointConvertsAnewAfterTheRegionMoves)
{
  double x1, y1, z1, x2, y2, z2;
  xdob_xyz_with_latlonel(&x1, &y1, &z1, 0.3, 0.2, 100);
  env.lat_sou += 1;
  xdob_xyz_with_latlonel(&x2, &y2, &z2, 0.3, 0.2, 100);
  EXPECT_GT(z2 - z1, 100000.0);  // the point now lies south of the new reference
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x2, y2, z2);
  EXPECT_NEAR(lat, 0.3, 1e-9);
  EXPECT_NEAR(lon, 0.2, 1e-9);
}

}  // namespace
