// One contact point on its own: the strut, tyre friction by weather, the
// wheel's spin, castering, the catapult hold, and a tyre worn through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "test_ground_fixture.h"

namespace {

constexpr float CTR_Y = 2.0f;  // reference point height over the level ground, m

struct Touch {
  int en = RIGHT_MAIN;
  float x = 0.4f, y = -2.05f, z = 0.7f;  // point, aircraft axes (5 cm into the ground)
  float vx = 0.0f, vy = 0.0f, vz = 0.0f;  // aircraft's world velocity
  float roll = 0.02f, stat = 0.6f, kine = 0.45f;
  float k = 20000.0f, d = 1500.0f;
  float steer = 0.0f;
};

int touch(Touch& t)
{
  const flt_struct& f = flt[0];
  return handle_contact_point(0, t.en, static_cast<float>(f.dob_x), t.vx, t.x, 0.0f, t.roll,
                              static_cast<float>(f.dob_y), t.vy, t.y, 0.0f, t.stat, t.k, &t.steer,
                              static_cast<float>(f.dob_z), t.vz, t.z, 0.0f, t.kine, t.d);
}

void clear_gear_totals()
{
  flt_struct& f = flt[0];
  f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = 0.0f;
  f.L = f.M = f.N = 0.0f;
}

class ContactPoint : public GroundTest {
protected:
  void SetUp() override
  {
    GroundTest::SetUp();
    place_slot(0, 0.0, CTR_Y, 0.0, 0.0f, 0.0f, 0.0f);
    flt[0].Prad = flt[0].Qrad = flt[0].Rrad = 0.0f;
    // A light single's mass and inertias: its damper fits a sub-step.
    flt[0].m_total = 1150.0f;
    flt[0].Jxx_total = 1800.0f;
    flt[0].Jzz_total = 1400.0f;
    clear_gear_totals();
    // No ripple: the ground query answers from the grid alone over a roof.
    env.over_obs = 1;
    env.obj_y_top = 0.0f;
  }
};

// A point pressed into level ground pushes straight up with spring times
// deflection, its moments those of that force at the point.
TEST_F(ContactPoint, StrutPushesAlongTheNormalWithItsMoments)
{
  Touch t;
  ASSERT_EQ(touch(t), 1);
  const float F = 0.05f * t.k;
  EXPECT_NEAR(flt[0].fnrml_gear_acf, F, 0.5f);
  EXPECT_NEAR(flt[0].fside_gear_acf, 0.0f, 1e-3f);
  EXPECT_NEAR(flt[0].faxil_gear_acf, 0.0f, 1e-3f);
  EXPECT_NEAR(flt[0].L, -t.x * F, 0.5f);   // L = y Fx - x Fy
  EXPECT_NEAR(flt[0].M, -t.z * F, 0.5f);   // M = y Fz - z Fy
  EXPECT_NEAR(flt[0].tire_vrt_frc_veh[t.en], F, 0.5f);
  EXPECT_NEAR(flt[0].tire_vrt_def_veh[t.en], 0.05f, 1e-4f);

  // Sinking at 1 m/s adds the damper; far too deep, four maximum weights.
  clear_gear_totals();
  t.vy = -1.0f;
  touch(t);
  EXPECT_NEAR(flt[0].fnrml_gear_acf, F + t.d, 0.5f);
  clear_gear_totals();
  t.vy = 0.0f;
  t.y = -12.0f;
  touch(t);
  EXPECT_FLOAT_EQ(flt[0].fnrml_gear_acf, 4.0f * con.g * veh[0].m_max);
}

// A damper stronger than one sub-step can carry pushes no harder than what
// stops the point's sinking within the sub-step: the mass the push moves
// there (the whole mass, less along the roll and pitch arms) times the
// sinking rate over the sub-step. Each case a distinct mass, inertia and
// point, so that a wrong arm or axis shows.
TEST_F(ContactPoint, DamperIsHeldToWhatOneSubStepCarries)
{
  const struct {
    float m, jxx, jzz, x, z, d;
    bool held;
  } cases[] = {
      {1150.0f, 1800.0f, 1400.0f, 0.4f, 0.7f, 1500.0f, false},    // a light single: as given
      {500.0f, 670.0f, 52.0f, 0.66f, 0.7f, 4900.0f, true},        // little roll inertia out on a main
      {500.0f, 60.0f, 900.0f, 0.1f, -2.2f, 4900.0f, true},        // little pitch inertia at a nose wheel
      {500.0f, 6.0e4f, 6.0e4f, 0.0f, 0.0f, 4.0e4f, true},         // under the centre: the whole mass
  };
  mnw.prd_FM = 0.02f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    flt[0].m_total = c.m;
    flt[0].Jxx_total = c.jxx;
    flt[0].Jzz_total = c.jzz;
    Touch t;
    t.x = c.x;
    t.z = c.z;
    t.d = c.d;
    t.vy = -1.0f;
    clear_gear_totals();
    ASSERT_EQ(touch(t), 1);
    const float mass = 1.0f / (1.0f / c.m + c.x * c.x / c.jzz + c.z * c.z / c.jxx);
    const float d = c.held ? mass / mnw.prd_FM : c.d;
    ASSERT_EQ(c.held, mass / mnw.prd_FM < c.d);
    EXPECT_NEAR(flt[0].fnrml_gear_acf, 0.05f * t.k + d, 0.5f);
  }
}

// Above the ground: no contact, no force, and only the brake turns the wheel.
TEST_F(ContactPoint, PointInTheAirAddsNothingButTheBrakeStillActs)
{
  Touch t;
  t.y = -1.5f;
  flt[0].tire_omega[t.en] = 5.0f;
  flt[0].tire_trq[t.en] = -10.0f;
  EXPECT_EQ(touch(t), 0);
  EXPECT_EQ(flt[0].fnrml_gear_acf, 0.0f);
  EXPECT_EQ(flt[0].fside_gear_acf, 0.0f);
  EXPECT_EQ(flt[0].faxil_gear_acf, 0.0f);
  EXPECT_NEAR(flt[0].tire_omega[t.en], 5.0f - 10.0f / veh[0].tire_mi[t.en] * mnw.prd_FM, 1e-5f);
  // A wheel the brake would turn backwards within the step stops instead.
  flt[0].tire_omega[t.en] = 0.2f;
  flt[0].tire_trq[t.en] = -100.0f;
  touch(t);
  EXPECT_EQ(flt[0].tire_omega[t.en], 0.0f);
}

// The nose wheel held on the catapult shuttle counts as touching, with no
// force of its own, even off the deck; a main wheel does not.
TEST_F(ContactPoint, CatapultHoldsTheNoseWheelOnly)
{
  stg.cat_waiting = 1;
  Touch nose;
  nose.en = NOSE;
  nose.y = -1.5f;
  nose.z = -1.6f;
  EXPECT_EQ(touch(nose), 1);
  EXPECT_EQ(flt[0].fnrml_gear_acf, 0.0f);
  EXPECT_EQ(flt[0].faxil_gear_acf, 0.0f);
  Touch main_gear;
  main_gear.y = -1.5f;
  EXPECT_EQ(touch(main_gear), 0);
  stg.cat_waiting = 0;
}

// A castering wheel turns towards its motion: half way at 0.05 m/s, fully at
// 0.1 m/s and above, where it feels no side friction.
TEST_F(ContactPoint, CasteringWheelFollowsTheMotion)
{
  veh[0].nw_steerdeg1 = 0.0f;
  struct Case {
    float speed, share;
  } cases[] = {{0.05f, 0.5f}, {0.1f, 1.0f}, {3.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    clear_gear_totals();
    Touch t;
    t.en = NOSE;
    // Moving forward and to the right at 30 degrees off the nose.
    t.vx = c.speed * 0.5f;
    t.vz = -c.speed * 0.8660254f;
    touch(t);
    EXPECT_NEAR(t.steer, 30.0f * c.share, 0.05f);
    if (c.share == 1.0f) {
      // No force across the wheel, which now points along the motion.
      EXPECT_NEAR(flt[0].fside_gear_acf * std::cos(0.5236f) + flt[0].faxil_gear_acf * std::sin(0.5236f), 0.0f, 1.0f);
    }
  }
}

// Sliding sideways the tyre gives the kinetic friction times the weather
// factor: by runway condition and temperature, in 2 m bands when patchy.
TEST_F(ContactPoint, SideFrictionFollowsTheRunwayAndTheTemperature)
{
  struct Case {
    int code, patchy;
    float temp_c;
    float factor;
  } cases[] = {{0, 0, 10.0f, 1.0f},  {1, 0, 10.0f, 0.75f}, {2, 0, 10.0f, 0.5f}, {0, 0, -5.0f, 0.8f},
               {1, 0, -5.0f, 0.45f}, {2, 0, -5.0f, 0.1f},  {3, 0, -5.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.temp_c);
    atm.rway_fric_code = c.code;
    atm.rway_patchy = c.patchy;
    con.lcl_T_cel = c.temp_c;
    clear_gear_totals();
    Touch t;
    t.vx = 2.0f;  // sliding right, the wheel pointing ahead
    touch(t);
    const float F = flt[0].fnrml_gear_acf;
    EXPECT_NEAR(flt[0].fside_gear_acf, -F * t.kine * c.factor, 0.01f * F);
  }
  // Patches: each 2 m band from the region origin takes the table's value.
  atm.rway_fric_code = 2;
  atm.rway_patchy = 1;
  con.lcl_T_cel = 10.0f;
  int slick = 0, dry = 0;
  for (int band = 0; band < 40; ++band) {
    clear_gear_totals();
    place_slot(0, 0.0, CTR_Y, -(2.0 * band + 1.0) - 0.7, 0.0f, 0.0f, 0.0f);
    Touch t;
    t.vx = 2.0f;
    touch(t);
    const float want = randrat[band] < 0.5f ? 1.0f : 0.5f;
    const float F = flt[0].fnrml_gear_acf;
    EXPECT_NEAR(-flt[0].fside_gear_acf / (F * t.kine), want, 0.01f) << band;
    (want == 0.5f ? slick : dry)++;
  }
  EXPECT_GT(slick, 0);
  EXPECT_GT(dry, 0);
}

// A seized wheel dragged along wears its tyre through after about 100 m
// (less the 5 % a second the wear heals); a rolling one never. Tyre 6 has a
// slot of its own: the anti-ice never fails with it.
TEST_F(ContactPoint, DraggedTyreFailsThroughItsOwnSlot)
{
  struct Case {
    int en, slot;
  } cases[] = {{67, 37}, {68, 38}, {69, 39}, {70, 40}, {71, 41}, {72, FAIL_SLOT_TIRE6}};
  constexpr int ANTI_ICE = 42;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.en);
    veh[0].tire_radius[c.en] = 0.2f;
    veh[0].tire_mi[c.en] = 1.0e9f;  // seized: friction cannot turn it
    veh[0].gear_steers[c.en] = 0;
    std::memset(flt[0].fail_stat, 0, sizeof flt[0].fail_stat);
    flt[0].tire_omega[c.en] = 0.0f;
    flt[0].tire_drag_dis[c.en] = 0.0f;
    // At 20 m/s the worn distance is 400 (1 - exp(-0.05 t)): 100 m after 5.75 s.
    Touch t;
    t.en = c.en;
    t.vz = -20.0f;
    const int steps_5s = static_cast<int>(5.0f / mnw.prd_FM);
    for (int n = 0; n < steps_5s; ++n) touch(t);
    EXPECT_EQ(flt[0].fail_stat[c.slot], 0);
    EXPECT_NEAR(flt[0].tire_drag_dis[c.en], 400.0f * (1.0f - std::exp(-0.05f * 5.0f)), 3.0f);
    for (int n = 0; n < steps_5s / 5 * 2; ++n) touch(t);
    EXPECT_EQ(flt[0].fail_stat[c.slot], FLT_FAIL_FAILED);
    EXPECT_EQ(flt[0].fail_stat[ANTI_ICE], 0);
  }
  // The same drag on a free wheel: it spins up and wears nothing.
  veh[0].tire_mi[RIGHT_MAIN] = 0.45f;
  std::memset(flt[0].fail_stat, 0, sizeof flt[0].fail_stat);
  flt[0].tire_drag_dis[RIGHT_MAIN] = 0.0f;
  Touch t;
  t.vz = -20.0f;
  for (int n = 0; n < 500; ++n) touch(t);
  EXPECT_EQ(flt[0].fail_stat[tire_fail_slot(RIGHT_MAIN)], 0);
  EXPECT_LT(flt[0].tire_drag_dis[RIGHT_MAIN], 1.0f);
}

}  // namespace
