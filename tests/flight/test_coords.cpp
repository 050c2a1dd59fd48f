// Latitude, longitude and elevation against the region's local frame.
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "flight_fixture.h"
#include "plat_rand.h"

namespace {

using CoordTest = FlightTest;

// Known points, the origin astride the date line included, are one table
// with the region's own coordinates in the scenery data tests.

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
