// The placement text from a peer in use: seven digits of longitude and of
// latitude (degrees + 500, ten-thousandths), three of heading, six of
// altitude (metres), five of speed (m/s) and two of the aircraft, each field
// read from its own columns and the aircraft put there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "IO_PRF.h"
#include "link_fixture.h"

namespace {

class PlacementText : public LinkTest {
protected:
  void SetUp() override
  {
    LinkTest::SetUp();
    use_slot(9, peer.port());
    prf_net_remote_control = 1;
    stg.numacf = 10;
    con.planet_rad = 6378145.0f;
    env.lat_sou = 33.5;
    env.lon_wes = -117.5;
  }
  void TearDown() override
  {
    prf_net_remote_control = 0;
    LinkTest::TearDown();
  }
  Capture peer;
};

TEST_F(PlacementText, EachFieldFromItsOwnColumns)
{
  struct Case {
    double lat, lon;
    int psi, alt, spd, p;
  } cases[] = {
      {34.0954, -117.2349, 275, 4321, 120, 3},
      {33.9001, -116.8765, 8, 152, 61, 7},
      {34.5, -117.0, 180, 99999, 250, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "altitude " << c.alt << " aircraft " << c.p);
    char text[64];
    const int lon = static_cast<int>(std::lround((c.lon + 500.0) * 10000.0));
    const int lat = static_cast<int>(std::lround((c.lat + 500.0) * 10000.0));
    std::snprintf(text, sizeof text, "%07d%07d%03d%06d%05d%02d", lon, lat, c.psi, c.alt, c.spd, c.p);
    ASSERT_EQ(std::string(text).size(), 30u);
    flt[c.p].dob_y = -1.0;
    receive(wire("PMAP", 9, text, 31));
    EXPECT_NEAR(stg.cus_lat, c.lat, 1e-4);
    EXPECT_NEAR(stg.cus_lon, c.lon, 1e-4);
    EXPECT_EQ(stg.cus_psi, static_cast<float>(c.psi));
    EXPECT_EQ(stg.cus_alt, static_cast<float>(c.alt));
    EXPECT_EQ(stg.cus_v, static_cast<float>(c.spd));
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, stg.cus_lat, stg.cus_lon, static_cast<float>(c.alt));
    EXPECT_NEAR(flt[c.p].dob_x, x, 0.01);
    EXPECT_NEAR(flt[c.p].dob_y, y, 0.01);
    EXPECT_NEAR(flt[c.p].dob_z, z, 0.01);
    EXPECT_EQ(flt[c.p].psi, static_cast<float>(c.psi));
    const float r = static_cast<float>(c.psi) * 0.017453292f;
    EXPECT_NEAR(flt[c.p].vx, c.spd * std::sin(r), 1e-3f);
    EXPECT_NEAR(flt[c.p].vz, -c.spd * std::cos(r), 1e-3f);
  }
}

}  // namespace
