// Every force reaches the totals through the accumulators: their moments must
// be arm x force in the aircraft's axes with the documented signs.
#include <gtest/gtest.h>

#include <cmath>

#include "FLTCALC.h"
#include "HL_TYPES.h"
#include "flight_fixture.h"
#include "plat_rand.h"

namespace {

using AccumTest = FlightTest;

float rand_range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(crt_rand()) / CRT_RAND_MAX; }

// Moment of (Fx, Fy, Fz) at (x, y, z): L = y Fx - x Fy, M = y Fz - z Fy, N = x Fz - z Fx.
struct Moments {
  float L, M, N;
};
Moments arm_cross_force(float x, float y, float z, float Fx, float Fy, float Fz)
{
  return {y * Fx - x * Fy, y * Fz - z * Fy, x * Fz - z * Fx};
}

void clear(flt_struct& f)
{
  f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = 0;
  f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0;
  f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0;
  f.L = f.M = f.N = 0;
}

TEST_F(AccumTest, AxisAccumulatorsGiveArmCrossForce)
{
  enum Axis { SIDE, NORMAL, AXIAL };
  struct Acc {
    void (*fn)(int, float, float, float);
    Axis axis;
    float flt_struct::*total;
  } accs[] = {
      {addFagear, AXIAL, &flt_struct::faxil_gear_acf},  {addFsgear, SIDE, &flt_struct::fside_gear_acf},
      {addFngear, NORMAL, &flt_struct::fnrml_gear_acf}, {addFaprop, AXIAL, &flt_struct::faxil_prop_acf},
      {addFsprop, SIDE, &flt_struct::fside_prop_acf},   {addFnprop, NORMAL, &flt_struct::fnrml_prop_acf},
  };
  for (const Acc& a : accs) {
    for (int n = 0; n < 200; ++n) {
      flt_struct& f = flt[3];
      clear(f);
      const float force = rand_range(-1000, 1000);
      const float x = rand_range(-10, 10), y = rand_range(-10, 10), z = rand_range(-10, 10);
      float Fx = 0, Fy = 0, Fz = 0;
      if (a.axis == SIDE) {
        Fx = force;
        a.fn(3, force, y, z);
      } else if (a.axis == NORMAL) {
        Fy = force;
        a.fn(3, force, x, z);
      } else {
        Fz = force;
        a.fn(3, force, x, y);
      }
      const Moments m = arm_cross_force(x, y, z, Fx, Fy, Fz);
      ASSERT_FLOAT_EQ(f.*a.total, force);
      ASSERT_NEAR(f.L, m.L, 1e-2f);
      ASSERT_NEAR(f.M, m.M, 1e-2f);
      ASSERT_NEAR(f.N, m.N, 1e-2f);
    }
  }
}

TEST_F(AccumTest, DocumentedSigns)
{
  flt_struct& f = flt[0];
  // An aft force above the centre of gravity pitches the nose up.
  addFagear(0, 100, 0, 1);
  EXPECT_FLOAT_EQ(f.faxil_gear_acf, 100);
  EXPECT_FLOAT_EQ(f.M, 100);
  EXPECT_FLOAT_EQ(f.L + f.N, 0);
  clear(f);
  // An up force on the right wing rolls left (L positive is right wing down).
  addFnprop(0, 100, 2, 0);
  EXPECT_FLOAT_EQ(f.L, -200);
  clear(f);
  // A right force at the tail yaws the nose left.
  addFsprop(0, 100, 0, 5);
  EXPECT_FLOAT_EQ(f.N, -500);
  clear(f);
  // Zero force changes nothing; a force at the centre of gravity only its total.
  addFaprop(0, 0, 3, 3);
  addFngear(0, 50, 0, 0);
  EXPECT_FLOAT_EQ(f.fnrml_gear_acf, 50);
  EXPECT_FLOAT_EQ(f.faxil_prop_acf, 0);
  EXPECT_EQ(f.L, 0);
  EXPECT_EQ(f.M, 0);
  EXPECT_EQ(f.N, 0);
}

TEST_F(AccumTest, MomentOnlyFormsMatchTheAccumulators)
{
  float m1 = 0, m2 = 0;
  addFaprop_MOMENT_ONLY(10, 2, 3, &m1, &m2);
  EXPECT_FLOAT_EQ(m1, 30);  // pitch
  EXPECT_FLOAT_EQ(m2, 20);  // yaw
  m1 = m2 = 0;
  addFsprop_MOMENT_ONLY(10, 2, 3, &m1, &m2);
  EXPECT_FLOAT_EQ(m1, 20);   // roll
  EXPECT_FLOAT_EQ(m2, -30);  // yaw
  m1 = m2 = 0;
  addFnprop_MOMENT_ONLY(10, 2, 3, &m1, &m2);
  EXPECT_FLOAT_EQ(m1, -20);  // roll
  EXPECT_FLOAT_EQ(m2, -30);  // pitch
}

TEST_F(AccumTest, AeroForceTurnsFromPathToAircraftAxes)
{
  flt_struct& f = flt[0];
  f.sin_alph = 0, f.cos_alph = 1, f.sin_beta = 0, f.cos_beta = 1;
  f.force_XYZ[9][2][0] = 7;
  addFaero(10, 20, 30, 0, 0, 0, -1, 2);
  EXPECT_FLOAT_EQ(f.faxil_aero_acf, 10);
  EXPECT_FLOAT_EQ(f.fside_aero_acf, 20);
  EXPECT_FLOAT_EQ(f.fnrml_aero_acf, 30);
  EXPECT_FLOAT_EQ(f.force_XYZ[9][2][0], 7);  // no element named: nothing recorded
  addFaero(1, 2, 3, 0, 0, 0, 9, 2);
  EXPECT_FLOAT_EQ(f.force_XYZ[9][2][0], 2);
  EXPECT_FLOAT_EQ(f.force_XYZ[9][2][1], 3);
  EXPECT_FLOAT_EQ(f.force_XYZ[9][2][2], 1);

  // At 90 degrees angle of attack the relative wind comes from below: drag
  // pushes up the aircraft's y axis and lift pushes forward (-z).
  clear(f);
  f.sin_alph = 1, f.cos_alph = 0;
  addFaero(100, 0, 50, 0, 0, -2, -1, -1);
  EXPECT_NEAR(f.fnrml_aero_acf, 100, 1e-4f);
  EXPECT_NEAR(f.faxil_aero_acf, -50, 1e-4f);
  // The moment is still arm x force: the up force ahead of the CG pitches up.
  const Moments m = arm_cross_force(0, 0, -2, f.fside_aero_acf, f.fnrml_aero_acf, f.faxil_aero_acf);
  EXPECT_NEAR(f.M, m.M, 1e-3f);
  EXPECT_GT(f.M, 0);
}

TEST_F(AccumTest, WeaponFormSumsPathForcesAndTurnedMoments)
{
  float sa = 0, ss = 0, sn = 0, L = 0, M = 0, N = 0;
  addFaero_BOMB(1, 0, 0, 1, 100, 0, 0, 0, 50, -2, &sa, &L, &ss, &M, &sn, &N);
  EXPECT_FLOAT_EQ(sa, 100);
  EXPECT_FLOAT_EQ(sn, 50);
  EXPECT_FLOAT_EQ(ss, 0);
  EXPECT_NEAR(M, 200, 1e-3f);  // the turned 100 N up force 2 m ahead
}

}  // namespace
