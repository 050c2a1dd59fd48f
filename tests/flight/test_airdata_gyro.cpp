// Gyro instruments: spin-up and run-down, indications at full and partial
// spin, tumble attitudes, power and failures; equivalent airspeed from Mach.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HL_TYPES.h"
#include "integ_acf.h"
#include "integ_acf_local.h"
#include "plat_rand.h"
#include "test_autopilot_fixture.h"

namespace {

constexpr float HALF_STEP = TEST_PRD_FM * 0.5f;  // the gyros run in each sub-step

class Gyros : public AutopilotTest {
protected:
  void SetUp() override
  {
    AutopilotTest::SetUp();
    mnw.prd_FM = HALF_STEP;
    place_slot(0, 0.0, 1000.0, 0.0, 30.0f, 5.0f, -10.0f);
  }
  static void run(int s, float seconds)
  {
    const int n = static_cast<int>(seconds / HALF_STEP + 0.5f);
    for (int i = 0; i < n; ++i) manage_gyro(s);
  }
};

TEST_F(Gyros, KiasWithMachIsTheSpeedOfSoundScaledByRootDensity)
{
  con.lcl_a = 340.294f;  // sea level, standard atmosphere
  con.lcl_sig = 1.0f;
  EXPECT_NEAR(kias_with_mach(1.0f), 661.47f, 0.1f);
  EXPECT_NEAR(kias_with_mach(0.5f), 330.74f, 0.1f);
  con.lcl_sig = 0.25f;
  EXPECT_NEAR(kias_with_mach(1.0f), 330.74f, 0.1f);
  // A damaged density ratio gives no speed, never a NaN.
  for (float bad : {-0.5f, std::numeric_limits<float>::quiet_NaN()}) {
    con.lcl_sig = bad;
    EXPECT_EQ(kias_with_mach(0.8f), 0.0f) << bad;
  }
  con.lcl_sig = 1.0f;
}

// Rotor speed against time from the lag and the constant loss: spin-up
// toward 1 with 5 s, run-down with 60 s.
TEST_F(Gyros, SpinUpTakesFiveSecondsAndRunDownAMinute)
{
  flt_struct& f = flt[0];
  const float L = 0.0025f;
  struct Case { float force, spin0, seconds, T; };
  const Case cases[] = {{1.0f, 0.0f, 5.0f, 5.0f}, {1.0f, 0.0f, 15.0f, 5.0f}, {0.0f, 1.0f, 60.0f, 60.0f},
                        {0.0f, 1.0f, 120.0f, 60.0f}, {0.3f, 1.0f, 30.0f, 60.0f}};
  for (const Case& c : cases) {
    f.gyro_force[0] = c.force;
    f.gyro_spin[0] = c.spin0;
    run(0, c.seconds);
    // ds/dt = (force - s)/T - L, solved from spin0.
    const float s_inf = c.force - L * c.T;
    const float expect = s_inf + (c.spin0 - s_inf) * std::exp(-c.seconds / c.T);
    EXPECT_NEAR(f.gyro_spin[0], expect, 0.004f) << c.force << " from " << c.spin0 << " for " << c.seconds;
  }
  // About a minute after the vacuum is cut, the rotor is near a quarter speed.
  f.gyro_force[0] = 0.0f;
  f.gyro_spin[0] = 1.0f;
  run(0, 60.0f);
  EXPECT_NEAR(f.gyro_spin[0], 0.27f, 0.01f);
  run(0, 300.0f);
  EXPECT_EQ(f.gyro_spin[0], 0.0f) << "the loss stops it, never below zero";
}

TEST_F(Gyros, AFullySpunGyroLandsOnTheTrueAttitudeEveryStep)
{
  flt_struct& f = flt[0];
  for (const float spin : {1.0f, 0.6f}) {
    f.gyro_force[1] = f.gyro_spin[1] = spin;
    f.the_ind[1] = -20.0f;
    f.phi_ind[1] = 40.0f;
    f.psi_ind_mag[1] = 300.0f;
    f.dg_drift[1] = 2.0f;
    env.mag_var = -4.0f;
    manage_gyro(1);
    EXPECT_NEAR(f.the_ind[1], 5.0f, 1e-3f) << spin;
    EXPECT_NEAR(f.phi_ind[1], -10.0f, 1e-3f) << spin;
    EXPECT_NEAR(f.psi_ind_mag[1], 30.0f - 4.0f + 2.0f, 1e-3f) << spin;
  }
}

// At an eighth of full speed the gyro closes a quarter of the gap per step
// toward the truth offset by half its tumble error.
TEST_F(Gyros, ASlowGyroLagsAndWandersTowardItsTumbleAttitude)
{
  flt_struct& f = flt[0];
  gyk.the_fail_err[0] = 20.0f;
  gyk.phi_fail_err[0] = -16.0f;
  f.gyro_force[0] = f.gyro_spin[0] = 0.125f;
  f.the_ind[0] = 0.0f;
  f.phi_ind[0] = 0.0f;
  f.psi_ind_mag[0] = 20.0f;
  manage_gyro(0);
  EXPECT_NEAR(f.the_ind[0], 0.25f * (5.0f + 10.0f), 0.01f);
  EXPECT_NEAR(f.phi_ind[0], 0.25f * (-10.0f - 8.0f), 0.01f);
  EXPECT_NEAR(f.psi_ind_mag[0], 20.0f + 0.25f * 10.0f, 0.01f);
  run(0, 2.0f);
  EXPECT_NEAR(f.the_ind[0], 15.0f, 0.2f) << "settles on the wrong attitude";
  // A stopped gyro freezes.
  f.gyro_force[0] = f.gyro_spin[0] = 0.0f;
  const float frozen = f.the_ind[0];
  place_slot(0, 0.0, 1000.0, 0.0, 90.0f, -30.0f, 45.0f);
  run(0, 1.0f);
  EXPECT_EQ(f.the_ind[0], frozen);
}

TEST_F(Gyros, IndicatedPitchStopsAt55Degrees)
{
  flt_struct& f = flt[0];
  f.gyro_force[0] = f.gyro_spin[0] = 1.0f;
  for (const float the : {70.0f, -80.0f}) {
    place_slot(0, 0.0, 1000.0, 0.0, 30.0f, the, 0.0f);
    manage_gyro(0);
    EXPECT_EQ(f.the_ind[0], the > 0.0f ? 55.0f : -55.0f);
  }
}

TEST_F(Gyros, FailuresAndTheInvertersFreezeWhatTheyFeed)
{
  flt_struct& f = flt[0];
  struct Case { int fail_slot; bool inverter_on; bool attitude_moves, heading_moves; };
  const Case cases[] = {{-1, true, true, true},   {2, true, false, true},  {5, true, true, false},
                        {-1, false, false, true}, {50, true, false, true}};
  for (const Case& c : cases) {
    SetUp();
    if (c.fail_slot >= 0) f.fail_stat[c.fail_slot] = FLT_FAIL_FAILED;
    stg.inverter[0] = c.inverter_on;
    f.gyro_force[1] = f.gyro_spin[1] = 1.0f;  // the rotor spins either way
    f.the_ind[1] = f.phi_ind[1] = 0.0f;
    f.psi_ind_mag[1] = 0.0f;
    manage_gyro(1);
    EXPECT_EQ(f.the_ind[1] != 0.0f, c.attitude_moves) << c.fail_slot << " " << c.inverter_on;
    EXPECT_EQ(f.psi_ind_mag[1] != 0.0f, c.heading_moves) << c.fail_slot << " " << c.inverter_on;
  }
  // The vacuum gyro needs no inverter.
  SetUp();
  stg.inverter[0] = 0;
  f.gyro_force[0] = f.gyro_spin[0] = 1.0f;
  manage_gyro(0);
  EXPECT_NEAR(f.the_ind[0], 5.0f, 1e-3f);
}

// Nose-up errors come three times as often as nose-down ones; every error
// is at least 15 degrees.
TEST_F(Gyros, TumbleAttitudesAreDrawnOnTheFirstFrameOfAFlight)
{
  mnw.first_miss_cycle = 1;
  int up = 0, n = 0;
  for (int i = 0; i < 1000; ++i) {
    manage_gyro(i & 1);
    for (int k = 0; k < 2; ++k) {
      const float t = gyk.the_fail_err[k], r = gyk.phi_fail_err[k];
      ASSERT_GE(std::fabs(t), 15.0f);
      ASSERT_LE(std::fabs(t), 45.0f);
      ASSERT_GE(std::fabs(r), 15.0f);
      ASSERT_LE(std::fabs(r), 30.0f);
      up += t > 0.0f;
      ++n;
    }
  }
  EXPECT_NEAR(static_cast<float>(up) / n, 0.75f, 0.04f);
  mnw.first_miss_cycle = 0;
  const float kept = gyk.the_fail_err[0];
  manage_gyro(0);
  EXPECT_EQ(gyk.the_fail_err[0], kept) << "drawn only at a flight start";
}

}  // namespace
