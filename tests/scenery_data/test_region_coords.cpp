// Latitude, longitude and elevation against the region's local frame.
#include <cmath>

#include "test_region_fixture.h"

namespace {

using RegionCoords = RegionTest;

TEST_F(RegionCoords, KnownPointsOnEarth)
{
  struct Case {
    float lat_sou, lon_wes;
    double lat, lon, ele;
    double x, y, z;
  } cases[] = {
      {-1, -2, 0.0, -0.5, 0.0, 0.0, 0.0, 0.0},             // the origin
      {-1, -2, 0.0, -0.5, 1000.0, 0.0, 1000.0, 0.0},       // straight up
      {-1, -2, 0.0, 0.5, 0.0, 111313.98, -971.42, 0.0},    // a degree east
      {-1, -2, 1.0, -0.5, 0.0, 0.0, -971.42, -111313.98},  // a degree north
      {10, 179, 11.0, -179.5, 0.0, 0.0, 0.0, 0.0},         // origin at 180.5 is -179.5
  };
  for (const Case& c : cases) {
    env.lat_sou = c.lat_sou;
    env.lon_wes = c.lon_wes;
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, c.lat, c.lon, c.ele);
    EXPECT_NEAR(x, c.x, 0.01) << c.lat << " " << c.lon;
    EXPECT_NEAR(y, c.y, 0.01) << c.lat << " " << c.lon;
    EXPECT_NEAR(z, c.z, 0.01) << c.lat << " " << c.lon;
  }
  env.lat_sou = 10;
  env.lon_wes = 179;
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, 0, 0, 0);
  EXPECT_NEAR(lat, 11.0, 1e-9);
  EXPECT_NEAR(lon, -179.5, 1e-9);
  EXPECT_NEAR(ele, 0.0, 1e-6);
}

TEST_F(RegionCoords, RoundTripBothPlanetsAndAcrossTheAntimeridian)
{
  struct Region {
    int planet;
    float lat_sou, lon_wes;
  } regions[] = {{0, 33, -118}, {0, 10, 179}, {0, -60, -182}, {1, -5, 40}, {1, 20, 177}};
  for (const Region& r : regions) {
    set_planet_specs(r.planet);
    env.lat_sou = r.lat_sou;
    env.lon_wes = r.lon_wes;
    const int p = r.planet;
    for (double fy : {-0.3, 0.0, 0.41, 1.0, 1.3}) {
      for (double fx : {-0.2, 0.0, 0.37, 1.0, 1.2}) {
        const double lat = r.lat_sou + fy * lat_secs[p];
        double lon = r.lon_wes + fx * lon_secs[p];
        const double ele = 1234.5 * fx - 321.0 * fy;
        double x, y, z, lat2, lon2, ele2;
        xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
        xdob_latlonel_with_xyz(&lat2, &lon2, &ele2, x, y, z);
        while (lon > 180.0) lon -= 360.0;
        while (lon < -180.0) lon += 360.0;
        EXPECT_NEAR(lat2, lat, 1e-9) << p << " " << lat << " " << lon;
        EXPECT_NEAR(lon2, lon, 1e-9) << p << " " << lat << " " << lon;
        EXPECT_NEAR(ele2, ele, 1e-5) << p << " " << lat << " " << lon;
        // The single-precision twins agree to their precision.
        float fx_, fy_, fz_;
        xyz_with_latlonel(&fx_, &fy_, &fz_, lat, lon, ele);
        EXPECT_NEAR(fx_, x, std::fabs(x) * 1e-6 + 1e-3);
        EXPECT_NEAR(fz_, z, std::fabs(z) * 1e-6 + 1e-3);
      }
    }
  }
}

// Other aircraft may be anywhere on the planet, far beyond the region.
TEST_F(RegionCoords, RoundTripOfPointsAcrossThePlanet)
{
  env.lat_sou = 3;
  env.lon_wes = -2;
  const struct {
    double lat, lon;
  } points[] = {{34.6294, -118.0846}, {-45.25, 150.5}, {60.125, 91.75}, {-12.5, -95.0}, {0.0, 177.25}, {71.0, 4.0}};
  for (const auto& pt : points) {
    double x, y, z, lat, lon, ele;
    xdob_xyz_with_latlonel(&x, &y, &z, pt.lat, pt.lon, 720.0);
    xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
    EXPECT_NEAR(lat, pt.lat, 1e-9) << pt.lon;
    EXPECT_NEAR(lon, pt.lon, 1e-9) << pt.lat;
    EXPECT_NEAR(ele, 720.0, 1e-5) << pt.lat << " " << pt.lon;
  }
}

TEST_F(RegionCoords, OriginMovedByOneTileChangesTheLocalPosition)
{
  env.lat_sou = 33;
  env.lon_wes = -118;
  double x1, y1, z1, x2, y2, z2, lat, lon, ele;
  xdob_xyz_with_latlonel(&x1, &y1, &z1, 34.2, -116.3, 500);
  env.lon_wes = -117;
  xdob_xyz_with_latlonel(&x2, &y2, &z2, 34.2, -116.3, 500);
  EXPECT_GT(std::fabs(x2 - x1), 90000.0);
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x2, y2, z2);
  EXPECT_NEAR(lat, 34.2, 1e-9);
  EXPECT_NEAR(lon, -116.3, 1e-9);
  EXPECT_NEAR(ele, 500.0, 1e-5);
}

}  // namespace
