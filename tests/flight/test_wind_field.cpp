// The air at a point: steady wind, the drifting turbulence field, thermals
// and ridge lift, and the relative wind in the aircraft's axes.
#include <gtest/gtest.h>

#include <cmath>

#include "FLTUTIL_wind.h"
#include "HL_TYPES.h"
#include "flight_fixture.h"

namespace {

class WindTest : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    wfs = {};
    atm.wind_X_msc = 6.0f;
    atm.wind_Y_msc = -0.5f;
    atm.wind_Z_msc = -3.0f;
    atm.now_turb_inc = 0.0f;
    atm.level_rat_amb = 0.0f;
    atm.therm_prt = 0.0f;
    env.terrain_nrm[0] = 0.0f;
    env.terrain_nrm[1] = 1.0f;
    env.terrain_nrm[2] = 0.0f;
    flt[0].y_agl_mtr = 300.0f;
    flt[0].dob_ele = 300.0;
  }
  static void advance() { float x, y, z; ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 1); }
};

TEST_F(WindTest, StillFieldGivesTheWeathersWindEverywhere)
{
  mnw.puff1 = 1;  // new random targets: they must not show without turbulence
  for (int i = 0; i < 30; ++i) advance();
  const float points[][3] = {{0, 0, 0}, {123.4f, 2000, -77}, {-5000, 10, 9000}};
  for (const auto& pt : points) {
    float x, y, z;
    ret_wind_spds_wrl(pt[0], pt[1], pt[2], &x, &y, &z, 0);
    EXPECT_EQ(x, 6.0f);
    EXPECT_EQ(y, -0.5f);
    EXPECT_EQ(z, -3.0f);
  }
}

TEST_F(WindTest, DriftWrapsWithinAThousandMetres)
{
  struct Case {
    float start, wind, want;
  } cases[] = {{1000.0f - 6.0f * TEST_PRD_FM + 0.5f, 6.0f, -999.5f},
               {1000.0f - 6.0f * TEST_PRD_FM, 6.0f, 1000.0f},
               {-999.0f, -50.0f, -999.0f - 50.0f * TEST_PRD_FM + 2000.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    wfs = {};
    wfs.wind_os_x = c.start;
    wfs.wind_os_z = c.start;
    atm.wind_X_msc = c.wind;
    atm.wind_Z_msc = c.wind;
    advance();
    EXPECT_NEAR(wfs.wind_os_x, c.want, 1e-3f);
    EXPECT_NEAR(wfs.wind_os_z, c.want, 1e-3f);
    EXPECT_NEAR(wfs.totl_os_x, c.want, 1e-3f);
  }
  EXPECT_FLOAT_EQ(wfs.totl_os_t, TEST_PRD_FM);
  // A damaged drift or wind, far beyond any whole number of turns a step
  // could take: the drift comes back inside at once.
  struct Far {
    float start, wind;
  } far[] = {{3e38f, 0}, {-1e30f, 5}, {0, INFINITY}, {0, -3e38f / TEST_PRD_FM}, {NAN, 0}};
  for (const Far& c : far) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.wind);
    wfs = {};
    wfs.wind_os_x = c.start;
    atm.wind_X_msc = c.wind;
    atm.wind_Z_msc = 0;
    advance();
    EXPECT_GE(wfs.wind_os_x, -1000.0f);
    EXPECT_LE(wfs.wind_os_x, 1000.0f);
  }
}

// The wind blowing at a slope rises: all of it on the ground, half of it
// 500 m up, none from 1000 m.
TEST_F(WindTest, RidgeLift)
{
  atm.wind_X_msc = 10.0f;
  atm.wind_Y_msc = 0.0f;
  atm.wind_Z_msc = 0.0f;
  env.terrain_nrm[0] = -0.5f;
  struct Case {
    float agl, lift;
  } cases[] = {{0.0f, 5.0f}, {500.0f, 2.5f}, {1000.0f, 0.0f}, {1500.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agl);
    flt[0].y_agl_mtr = c.agl;
    advance();
    float x, y, z;
    ret_wind_spds_wrl(10, 20, 30, &x, &y, &z, 0);
    EXPECT_FLOAT_EQ(wfs.slope_vy, c.lift);
    EXPECT_FLOAT_EQ(y, c.lift);
    EXPECT_FLOAT_EQ(x, 10.0f);
  }
  // Along the slope's face there is no lift.
  atm.wind_X_msc = 0.0f;
  atm.wind_Z_msc = 10.0f;
  flt[0].y_agl_mtr = 0.0f;
  advance();
  EXPECT_EQ(wfs.slope_vy, 0.0f);
}

// A thermal over a cell the coverage picks: none on the ground, growing to
// full at 100 m, full up to 500 m below the tops, gone 500 m above them.
TEST_F(WindTest, ThermalsOverFixedCells)
{
  flt[0].i = 7;
  flt[0].j = 11;
  randrat[77] = 0.3f;   // i x j: the cell's draw against the coverage
  randrat[18] = 0.25f;  // i + j: the strength, 0.75 of the rate
  atm.therm_prt = 0.5f;
  atm.therm_vvi_fpm = 600.0f;
  atm.therm_alt_ft = 2000.0f / con.fttomtrs;  // tops at 2000 m
  const float full = 0.75f * 600.0f * con.fpmtomsc;
  struct Case {
    float agl, share;
  } cases[] = {{0.0f, 0.0f}, {50.0f, 0.5f}, {100.0f, 1.0f}, {1500.0f, 1.0f}, {2000.0f, 0.5f}, {2500.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agl);
    flt[0].y_agl_mtr = c.agl;
    advance();
    EXPECT_NEAR(wfs.therm_vy, full * c.share, 1e-4f);
  }
  atm.therm_prt = 0.3f;  // the cell's draw is not below the coverage
  flt[0].y_agl_mtr = 300.0f;
  advance();
  EXPECT_EQ(wfs.therm_vy, 0.0f);
}

TEST_F(WindTest, TurbulenceStrengthByHeight)
{
  atm.now_turb_inc = 4.0f;
  atm.level_rat_amb = 0.2f;
  atm.set_wind_alt_mtrs[2] = 9000.0f;
  const float base = 4.0f * 0.05f + 0.2f * 0.5f;
  struct Case {
    float agl;
    double ele;
    float rat;
  } cases[] = {{5.0f, 100.0, 0.5f}, {15.0f, 100.0, 0.75f}, {300.0f, 10500.0, 0.5f}, {3000.0f, 10950.0, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agl);
    flt[0].y_agl_mtr = c.agl;
    flt[0].dob_ele = c.ele;
    advance();
    EXPECT_NEAR(wfs.trb_rat, base * c.rat, 1e-6f);
  }
  // The field then varies from point to point, about the steady wind.
  float x1, y1, z1, x2, y2, z2;
  ret_wind_spds_wrl(0, 0, 0, &x1, &y1, &z1, 0);
  ret_wind_spds_wrl(17, 5, -9, &x2, &y2, &z2, 0);
  EXPECT_NE(x1, x2);
  EXPECT_LE(std::fabs(x1 - 6.0f), 3.0f * 10.0f * wfs.trb_rat + 1e-5f);
}

// The relative wind in the aircraft's axes: the wind less the aircraft's
// velocity, turned by its attitude, in closed form for a pitched, banked,
// turned aircraft.
TEST_F(WindTest, RelativeWindInAircraftAxes)
{
  place_slot(0, 0.0, 1000.0, 0.0, 90.0f, 10.0f, 20.0f);
  flt_struct& f = flt[0];
  f.vx = 50.0f;  // east
  f.vy = 2.0f;
  f.vz = -4.0f;
  float wx, wy, wz;
  ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &wx, &wy, &wz, 0);
  // The air's velocity relative to the aircraft, in the world.
  const float rx = 6.0f - 50.0f, ry = -0.5f - 2.0f, rz = -3.0f + 4.0f;
  EXPECT_NEAR(std::sqrt(wx * wx + wy * wy + wz * wz), std::sqrt(rx * rx + ry * ry + rz * rz), 1e-3f);
  // Forward along the aircraft's nose (east, pitched 10 up): the headwind
  // arrives from ahead, flowing aft (+z).
  const float r = con.degtorad;
  const float fwd = -(rx * std::cos(10.0f * r) + ry * std::sin(10.0f * r));
  EXPECT_NEAR(wz, fwd, 1e-3f);
  // A point out on the right wing meets the same air: no rotation terms.
  float px, py, pz;
  f.Prad = 0.3f;
  f.Rrad = -0.2f;
  ret_wind_spds_acf(8.0f, 0.0f, 0.0f, &px, &py, &pz, 0);
  EXPECT_NEAR(px, wx, 1e-4f);
  EXPECT_NEAR(pz, wz, 1e-4f);
}

}  // namespace
