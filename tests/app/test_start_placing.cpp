// One aircraft slot placed flying, and the rounding and wrapping it shares.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "start_fixture.h"

namespace {

class PlaceSlot : public StartTest {};

TEST_F(PlaceSlot, FreshFlyingSlotAtTheGivenState)
{
  flt[1].fail_stat[3] = 6;
  flt[1].flap_rat = 1.0f;
  veh[1] = veh[0];
  veh[1].gear_retract = 1;
  veh[1].engn_type[0] = 1;
  veh[1].engn_type[1] = 4;
  con.lcl_a = 340.0f;
  init_flt_p(1, 2.0f, 90.0f, 0.0f, 100.0f, 2000.0f, -300.0f, 50.0f, 1);
  const flt_struct& f = flt[1];
  EXPECT_EQ(f.fail_stat[3], 0);
  EXPECT_EQ(f.flap_rat, 0.0f);
  EXPECT_EQ(f.update_type, 1);
  EXPECT_EQ(f.last_time_rcvd, -9999.0f);
  EXPECT_EQ(f.ai_app_mode, 1);
  EXPECT_NEAR(f.vx, 50.0f, 1e-4);
  EXPECT_NEAR(f.vz, 0.0f, 1e-4);
  EXPECT_EQ(veh[1].gear_deploy[70], 0.0f);
  for (int e = 0; e < 8; e++) {
    EXPECT_EQ(f.ENGN_burning_fuel[e], 1);
    EXPECT_EQ(f.CONT_thro_use[e], 1.0f);
    EXPECT_FLOAT_EQ(f.ENGN_tacrad[e], 99.9f);
  }
  EXPECT_FLOAT_EQ(f.POINT_DVinc[0], 34.0f);
  EXPECT_FLOAT_EQ(f.POINT_DVinc[1], 255.0f);

  veh[1].gear_retract = 0;
  init_flt_p(1, 0, 0, 0, 0, 0, 0, 50.0f, 0);
  EXPECT_NEAR(flt[1].vz, -50.0f, 1e-4);
  EXPECT_EQ(veh[1].gear_deploy[67], 1.0f);
  EXPECT_EQ(flt[1].q[0], 1.0f);
  EXPECT_EQ(flt[1].q[1], 0.0f);
  EXPECT_EQ(flt[1].q[3], 0.0f);
}

// The quaternion turns a nose vector (body -z) to the heading and pitch.
TEST_F(PlaceSlot, QuaternionIsHeadingThenPitchThenRoll)
{
  float q[4];
  INITFLT_quaternion(0.0f, 90.0f, 0.0f, q);
  EXPECT_NEAR(q[0], std::sqrt(0.5f), 1e-6);
  EXPECT_NEAR(q[3], std::sqrt(0.5f), 1e-6);
  INITFLT_quaternion(20.0f, 30.0f, 40.0f, q);
  EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1.0f, 1e-6);
  const float t = 10 * con.degtorad, h = 15 * con.degtorad, r = 20 * con.degtorad;
  EXPECT_NEAR(q[1], std::sin(r) * std::cos(t) * std::cos(h) - std::cos(r) * std::sin(t) * std::sin(h), 1e-6);
}

// The grid cell, kept on the grid for positions beyond the region.
TEST_F(PlaceSlot, GridCellIsKeptOnTheGrid)
{
  struct Case {
    float x, z;
    int i, j;
  } cases[] = {
      {env.lo_x, env.hi_z, 0, 0},    {env.hi_x, env.lo_z, 449, 399}, {0.0f, 0.0f, 224, 199},
      {-9.9e9f, 9.9e9f, 0, 0},       {9.9e9f, -9.9e9f, 449, 399},    {NAN, NAN, 0, 0},
  };
  for (const Case& c : cases) {
    init_flt_p(2, 0, 0, 0, c.x, 0, c.z, 0, 0);
    EXPECT_EQ(flt[2].i, c.i) << c.x;
    EXPECT_EQ(flt[2].j, c.j) << c.z;
  }
  env.lo_x = env.hi_x = 0.0f;
  init_flt_p(2, 0, 0, 0, 123.0f, 0, 0, 0, 0);
  EXPECT_EQ(flt[2].i, 224);
}

TEST(StartRounding, IntroundAndDobwrap)
{
  struct R {
    float x;
    int r;
  } rounds[] = {{2.5f, 3}, {-2.5f, -3}, {2.4999f, 2}, {-0.5f, -1}, {0.0f, 0}, {0.49999997f, 0}};
  for (const R& c : rounds) EXPECT_EQ(intround(c.x), c.r) << c.x;
  struct W {
    double x, lo, hi, r;
  } wraps[] = {{370, 0, 360, 10},      {-10, 0, 360, 350}, {360, 0, 360, 360}, {540, -180, 180, 180},
               {7, 5, 5, 7},           {-226.5, -180, 180, 133.5}, {1e12, 0, 360, std::fmod(1e12, 360.0)}};
  for (const W& c : wraps) EXPECT_NEAR(dobwrap(c.x, c.lo, c.hi), c.r, 1e-6) << c.x;
}

}  // namespace
