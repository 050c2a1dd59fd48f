// Axis rotations, quaternions and the small scalar helpers of the flight model.
#include <gtest/gtest.h>

#include <cmath>

#include "2_math_frame_axis.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_interp.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_shift.h"
#include "SCN_VECTORS_quat.h"
#include "flight_fixture.h"
#include "plat_rand.h"

namespace {

using AxesTest = FlightTest;

float rand_range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(crt_rand()) / CRT_RAND_MAX; }

struct Trig {
  float sp, cp, st, ct, sf, cf;
};

Trig trig_of(float psi, float the, float phi)
{
  const float d = con.degtorad;
  return {std::sin(psi * d), std::cos(psi * d), std::sin(the * d), std::cos(the * d), std::sin(phi * d),
          std::cos(phi * d)};
}

TEST_F(AxesTest, BodyAndWorldTurnsAreInverseOverManyAttitudes)
{
  for (int n = 0; n < 2000; ++n) {
    const Trig t = trig_of(rand_range(0, 360), rand_range(-90, 90), rand_range(-180, 180));
    const float x = rand_range(-100, 100), y = rand_range(-100, 100), z = rand_range(-100, 100);
    float bx, by, bz, wx, wy, wz;
    wrl_to_any(x, y, z, &bx, &by, &bz, t.sp, t.cp, t.st, t.ct, t.sf, t.cf);
    any_to_wrl(bx, by, bz, &wx, &wy, &wz, t.sp, t.cp, t.st, t.ct, t.sf, t.cf);
    ASSERT_NEAR(wx, x, 1e-3f);
    ASSERT_NEAR(wy, y, 1e-3f);
    ASSERT_NEAR(wz, z, 1e-3f);
    // A turn keeps lengths.
    ASSERT_NEAR(std::sqrt(bx * bx + by * by + bz * bz), std::sqrt(x * x + y * y + z * z), 1e-3f);
  }
}

TEST_F(AxesTest, NoseRightWingAndTopPointWhereTheAttitudeSays)
{
  struct Case {
    float psi, the, phi;
    float bx, by, bz;  // body vector
    float wx, wy, wz;  // expected world vector
  } cases[] = {
      {90, 0, 0, 0, 0, -1, 1, 0, 0},       // nose east
      {0, 0, 0, 0, 0, -1, 0, 0, -1},       // nose north (-z)
      {180, 0, 0, 0, 0, -1, 0, 0, 1},      // nose south
      {0, 30, 0, 0, 0, -1, 0, 0.5f, -0.8660254f},  // nose up 30 degrees
      {0, 0, 30, 1, 0, 0, 0.8660254f, -0.5f, 0},   // right wing down 30 degrees
      {0, 0, 90, 0, 1, 0, 1, 0, 0},        // rolled right 90: the top points east
  };
  for (const Case& c : cases) {
    const Trig t = trig_of(c.psi, c.the, c.phi);
    float wx, wy, wz;
    any_to_wrl(c.bx, c.by, c.bz, &wx, &wy, &wz, t.sp, t.cp, t.st, t.ct, t.sf, t.cf);
    EXPECT_NEAR(wx, c.wx, 1e-5f) << c.psi << " " << c.the << " " << c.phi;
    EXPECT_NEAR(wy, c.wy, 1e-5f) << c.psi << " " << c.the << " " << c.phi;
    EXPECT_NEAR(wz, c.wz, 1e-5f) << c.psi << " " << c.the << " " << c.phi;
  }
}

TEST_F(AxesTest, QuaternionAnglesRoundTrip)
{
  for (int n = 0; n < 2000; ++n) {
    const float psi = rand_range(0, 359.9f), the = rand_range(-89, 89), phi = rand_range(-179.9f, 179.9f);
    float q[4], p2, t2, f2;
    init_quaternion(psi, the, phi, q);
    quat_to_euler(q, &p2, &t2, &f2);
    auto ang_diff = [](float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); };
    ASSERT_LT(ang_diff(p2, psi), 0.01f) << psi << " " << the << " " << phi;
    ASSERT_NEAR(t2, the, 0.01f);
    ASSERT_LT(ang_diff(f2, phi), 0.01f);
    ASSERT_GE(p2, 0.0f);
    ASSERT_LE(p2, 360.0f);
  }
}

TEST_F(AxesTest, QuaternionEdgeCases)
{
  float q[4], psi, the, phi;
  init_quaternion(0, 0, 0, q);
  EXPECT_FLOAT_EQ(q[0], 1.0f);
  EXPECT_FLOAT_EQ(q[1] + q[2] + q[3], 0.0f);

  init_quaternion(270, 0, 0, q);
  quat_to_euler(q, &psi, &the, &phi);
  EXPECT_NEAR(psi, 270.0f, 1e-3f);

  float two[4] = {2, 0, 0, 0};
  quat_to_euler(two, &psi, &the, &phi);
  EXPECT_FLOAT_EQ(two[0], 1.0f);
  EXPECT_EQ(psi + the + phi, 0.0f);

  // A multiplication in place turns by the body-axis step.
  init_quaternion(10, 0, 0, q);
  float dq[4];
  init_quaternion(5, 0, 0, dq);
  mul_quat(q, dq, q);
  quat_to_euler(q, &psi, &the, &phi);
  EXPECT_NEAR(psi, 15.0f, 1e-4f);
}

TEST_F(AxesTest, ZeroQuaternionBecomesLevelInsteadOfNaN)
{
  float zero[4] = {0, 0, 0, 0};
  float psi = 5, the = 5, phi = 5;
  quat_to_euler(zero, &psi, &the, &phi);
  EXPECT_FLOAT_EQ(zero[0], 1.0f);
  EXPECT_EQ(psi, 0.0f);
  EXPECT_EQ(the, 0.0f);
  EXPECT_EQ(phi, 0.0f);
  float nan_q[4] = {NAN, 0, 0, 0};
  quat_to_euler(nan_q, &psi, &the, &phi);
  EXPECT_FLOAT_EQ(nan_q[0], 1.0f);
}

TEST_F(AxesTest, RotQuatTurnsRegionVectors)
{
  float x, y, z;
  const float ident[4] = {1, 0, 0, 0};
  rot_quat(ident, 1, 2, 3, &x, &y, &z);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 2);
  EXPECT_FLOAT_EQ(z, 3);
  // 90 degrees about the down axis: north becomes east.
  const float turn[4] = {std::cos(0.785398163f), 0, 0, std::sin(0.785398163f)};
  x = 0, y = 0, z = -1;
  rot_quat(turn, x, y, z, &x, &y, &z);
  EXPECT_NEAR(x, 1, 1e-6f);
  EXPECT_NEAR(y, 0, 1e-6f);
  EXPECT_NEAR(z, 0, 1e-6f);
  // At the region's reference point the local axes are the region's.
  float q[4];
  axis_shift_to_quat(0, 0, q);
  EXPECT_NEAR(q[0], 1, 1e-6f);
  EXPECT_NEAR(std::fabs(q[1]) + std::fabs(q[2]) + std::fabs(q[3]), 0, 1e-6f);
}

TEST_F(AxesTest, ScalarHelpers)
{
  EXPECT_EQ(fltlim(5, 10, 0), 10);  // crossed bounds: the lower wins
  EXPECT_EQ(fltlim(-1, 0, 1), 0);
  EXPECT_EQ(fltlim(2, 0, 1), 1);
  EXPECT_EQ(fltmax2(1, 2), 2);
  EXPECT_EQ(fltmin2(1, 2), 1);
  EXPECT_EQ(sqr(-3), 9);

  struct Interp {
    float x1, y1, x2, y2, x;
    int ex;
    float want;
  } ic[] = {{0, 1, 10, 3, 5, 0, 2}, {0, 1, 10, 3, 20, 0, 3}, {0, 1, 10, 3, 20, 1, 5},
            {10, 3, 0, 1, -5, 0, 1}, {4, 2, 4, 6, 100, 0, 4}};
  for (const Interp& c : ic) EXPECT_FLOAT_EQ(interp(c.x1, c.y1, c.x2, c.y2, c.x, c.ex), c.want);

  struct Wrap {
    float x, lo, hi, want;
  } wc[] = {{370, 0, 360, 10}, {725, 0, 360, 5}, {360, 0, 360, 360}, {-180, -180, 180, -180},
            {-10, 0, 360, 350}, {7, 5, 5, 7}};
  for (const Wrap& c : wc) EXPECT_FLOAT_EQ(fltwrap(c.x, c.lo, c.hi), c.want) << c.x;
  // Values no loop of one width at a time could bring in come back at once,
  // inside the range: a far-off finite value lands where a loop would have
  // put it (fmod keeps the remainder exact), a NaN or an infinity on lo.
  struct Far {
    float x, lo, hi, want;
  } fc[] = {{1e30f, 0, 360, 120},  // the float nearest 1e30 leaves 120 over whole turns
            {-1e30f, 0, 360, 240},
            {8.64e10f, 0, 86400, 86400},  // a million days exactly: the upper end, as a loop leaves it
            {3e38f, -180, 180, 152},
            {-3e38f, -180, 180, -152},
            {INFINITY, 0, 360, 0},
            {-INFINITY, -180, 180, -180},
            {NAN, 0, 86400, 0}};
  for (const Far& c : fc) {
    const float got = fltwrap(c.x, c.lo, c.hi);
    EXPECT_GE(got, c.lo) << c.x;
    EXPECT_LE(got, c.hi) << c.x;
    EXPECT_FLOAT_EQ(got, c.want) << c.x;
  }
  // Crossed bounds leave x alone.
  EXPECT_EQ(fltwrap(400, 360, 0), 400);
}

TEST_F(AxesTest, WeaponStationsAndGenerators)
{
  veh[0].wpn[24].type = 3;
  veh[0].wpn[5].type = 1;
  EXPECT_EQ(wpn_can_exist(0, 24), 0);
  EXPECT_EQ(wpn_can_exist(0, 5), 1);
  EXPECT_EQ(wpn_can_exist(0, 6), 0);
  EXPECT_EQ(wpn_can_exist(0, -1), 0);

  veh[0].engn_type[0] = 2;
  veh[0].engn_type[1] = 6;
  stg.generator[0] = stg.generator[1] = 1;
  flt[0].ENGN_N1_[0] = 10.0f;
  EXPECT_FLOAT_EQ(gen_avail(0), 0.5f);
  flt[0].ENGN_N1_[0] = 80.0f;
  EXPECT_FLOAT_EQ(gen_avail(0), 1.0f);
  EXPECT_FLOAT_EQ(gen_avail(1), 1.0f);  // a rocket's generator needs no spool
  flt[0].fail_stat[118] = FLT_FAIL_FAILED;
  EXPECT_FLOAT_EQ(gen_avail(0), 0.0f);
  stg.generator[1] = 0;
  EXPECT_FLOAT_EQ(gen_avail(1), 0.0f);
}

TEST_F(AxesTest, RotationAddsTheAirAPointMeets)
{
  // Rolling right, a point on the right wing moves down, so the air there
  // comes up at it: the negative of the point's velocity omega x r.
  flt[0].Prad = 1.0f;
  float vx = 0, vy = 0, vz = 0;
  inc_v(&vx, &vy, &vz, 2, 0, 0);
  EXPECT_FLOAT_EQ(vy, 2.0f);
  // Yawing right, the nose (z = -3) moves right, so the air comes from the right.
  flt[0].Prad = 0;
  flt[0].Rrad = 1.0f;
  vx = vy = vz = 0;
  inc_v(&vx, &vy, &vz, 0, 0, -3);
  EXPECT_FLOAT_EQ(vx, -3.0f);
}

}  // namespace
