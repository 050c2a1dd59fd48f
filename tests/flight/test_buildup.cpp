// Stages of the force build-up that live in the driver: thrusters, rockets,
// generators, the ground yaw hold and the overall coefficients.
#include <gtest/gtest.h>

#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "flight_fixture.h"

namespace {

class BuildupTest : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    mnw.prd_FM = TEST_PRD_FM * 0.5f;  // as the integration hands it over
  }
};

// A call of the build-up takes the table of present parts once: a failure
// from outside the call (a failed engine, a wing torn off) reaches the next
// call's table, and without a call's scope it reaches the table at once.
TEST_F(BuildupTest, PresentPartsAreTakenOncePerCallAndFailuresReachTheNext)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.num_engines = v.num_thrustpoints = 2;
  v.engn_type[0] = v.engn_type[1] = 1;
  v.part_eq[PART_WING_FIRST] = v.part_eq[PART_WING_FIRST + 1] = 1;
  constexpr int FAIL_ENGINE_1 = 63, FAIL_WING_2 = 126 + PART_WING_FIRST + 1;
  const part_table before = present_parts();
  ASSERT_TRUE(before.here[1]);
  ASSERT_TRUE(before.here[PART_WING_FIRST + 1]);
  EXPECT_FALSE(before.here[PART_WING_FIRST + 2]);
  {
    const FLT_parts_scope call;
    f.fail_stat[FAIL_ENGINE_1] = FLT_FAIL_FAILED;
    f.fail_stat[FAIL_WING_2] = FLT_FAIL_FAILED;
    const part_table within = present_parts();
    EXPECT_TRUE(within.here[1]);
    EXPECT_TRUE(within.here[PART_WING_FIRST + 1]);
  }
  const part_table after = present_parts();
  EXPECT_FALSE(after.here[1]);
  EXPECT_FALSE(after.here[PART_WING_FIRST + 1]);
  EXPECT_TRUE(after.here[0]);
  EXPECT_TRUE(after.here[PART_WING_FIRST]);
  const FLT_parts_scope next;
  EXPECT_FALSE(present_parts().here[1]);
  EXPECT_FALSE(present_parts().here[PART_WING_FIRST + 1]);
}

TEST_F(BuildupTest, ManoeuvringRocketsPushAtTheCentreOfGravity)
{
  veh[0].puff_xyz[0] = 10;
  veh[0].puff_xyz[1] = 20;
  veh[0].puff_xyz[2] = 30;
  flt[0].rocket_timeout = 5;
  struct Case {
    int mode;
    float fa, fs, fn;
  } cases[] = {{380, 30, 0, 0}, {381, -30, 0, 0}, {382, 0, 10, 0},
               {383, 0, -10, 0}, {384, 0, 0, 20}, {385, 0, 0, -20}, {386, 0, 0, 0}};
  for (const Case& c : cases) {
    flt[0].rocket_mode = c.mode;
    set_vel_flight(0);
    const flt_struct& f = flt[0];
    EXPECT_FLOAT_EQ(f.faxil_prop_acf, c.fa) << c.mode;
    EXPECT_FLOAT_EQ(f.fside_prop_acf, c.fs) << c.mode;
    EXPECT_FLOAT_EQ(f.fnrml_prop_acf, c.fn) << c.mode;
    EXPECT_EQ(f.L, 0.0f);
    EXPECT_EQ(f.M, 0.0f);
    EXPECT_EQ(f.N, 0.0f);
  }
  mnw.totl_time = 5;  // the burn is over
  flt[0].rocket_mode = 380;
  set_vel_flight(0);
  EXPECT_EQ(flt[0].faxil_prop_acf, 0.0f);
}

TEST_F(BuildupTest, JatoPushesUntilItsBottleIsEmpty)
{
  veh[0].jato_thrust = 2000;
  veh[0].jato_theta = 30;
  veh[0].jato_Y = -0.5f;
  veh[0].jato_Z = 1.0f;
  stg.jato_on = 1;
  flt[0].jato_left = 0.03f;
  set_vel_flight(0);
  const flt_struct& f = flt[0];
  EXPECT_NEAR(f.faxil_prop_acf, -2000 * std::cos(30 * con.degtorad), 1e-2f);
  EXPECT_NEAR(f.fnrml_prop_acf, 1000, 1e-2f);
  // Forward thrust below the CG pitches up; the upward part aft of it pitches down.
  EXPECT_NEAR(f.M, -2000 * std::cos(30 * con.degtorad) * -0.5f - 1000 * 1.0f, 1e-1f);
  EXPECT_EQ(stg.jato_on, 1);
  set_vel_flight(1);
  EXPECT_EQ(stg.jato_on, 0);
}

TEST_F(BuildupTest, PuffersTurnWithTheControls)
{
  veh[0].puff_LMN[0] = 100;
  veh[0].puff_LMN[1] = 200;
  veh[0].puff_LMN[2] = 300;
  stg.puffers_on = 1;
  flt[0].FC_roll = 0.5f;
  flt[0].FC_ptch = -1;
  flt[0].FC_hdng = 0.25f;
  set_vel_flight(0);
  EXPECT_FLOAT_EQ(flt[0].L, 50);
  EXPECT_FLOAT_EQ(flt[0].M, -200);
  EXPECT_FLOAT_EQ(flt[0].N, 75);
  EXPECT_EQ(flt[0].faxil_prop_acf + flt[0].fside_prop_acf + flt[0].fnrml_prop_acf, 0.0f);
}

TEST_F(BuildupTest, RocketExhaustSpeedHoldsTheFuelFlowAwayFromZeroWithoutStoringIt)
{
  veh[0].num_engines = 1;
  veh[0].engn_type[0] = 6;
  veh[0].rock_max_sl = veh[0].rock_max_opt = veh[0].rock_max_vac = 1000;
  flt[0].CONT_thro_use[0] = 0.5f;
  flt[0].CONT_mixt[0] = 1;
  flt[0].m_fuel[0] = 100;
  stg.fuel_tank_sel = 1;
  // With no fuel consumption figure the flow target is 0, so the stored flow
  // only decays;
  // the exhaust speed divides by it held at +-0.01 kg/s.
  struct Case {
    float ff, held;
  } cases[] = {{0, 0.01f}, {0.005f, 0.01f}, {-0.005f, -0.01f}, {0.2f, 0.2f}};
  for (const Case& c : cases) {
    flt[0].ENGN_FF_kgs[0] = c.ff;
    set_vel_flight(1);
    const float stored = c.ff * (1 - 5 * mnw.prd_FM);
    EXPECT_FLOAT_EQ(flt[0].ENGN_FF_kgs[0], stored) << c.ff;
    const float ff = stored >= -0.01f && stored <= 0.01f ? (stored < 0 ? -0.01f : 0.01f) : stored;
    EXPECT_FLOAT_EQ(flt[0].POINT_DVinc[0], flt[0].POINT_thrust[0] / ff) << c.ff;
    EXPECT_FLOAT_EQ(flt[0].POINT_thrust[0], 500);
  }
}

TEST_F(BuildupTest, GeneratorsAndBatteries)
{
  // Without engines the battery simply reads full and nothing else moves.
  flt[0].ENGN_gen_amp[1] = 3;
  set_vel_flight(0);
  EXPECT_FLOAT_EQ(flt[0].ENGN_bat_volt[0], 1);
  EXPECT_FLOAT_EQ(flt[0].ENGN_gen_amp[1], 3);

  // Two turbines, half-charged batteries: the generators share the charging load.
  veh[0].num_engines = 2;
  veh[0].engn_type[0] = veh[0].engn_type[1] = 2;
  stg.generator[0] = stg.generator[1] = 1;
  flt[0].ENGN_N1_[0] = flt[0].ENGN_N1_[1] = 90;
  flt[0].ENGN_bat_volt[0] = flt[0].ENGN_bat_volt[1] = 0.5f;
  veh[0].spool_time_jet = 1;
  veh[0].battery_rat = 1;
  set_vel_flight(0);
  EXPECT_FLOAT_EQ(flt[0].ENGN_gen_amp[0], 1);  // needed 4, available 2: full load
  // The charge less the base load of 0.001 its own battery feeds.
  EXPECT_FLOAT_EQ(flt[0].ENGN_bat_amp[0], 1 - 0.001f);
  EXPECT_GT(flt[0].ENGN_bat_volt[0], 0.5f);
}

TEST_F(BuildupTest, GroundYawHoldFadesSmallYawingOut)
{
  flt_struct& f = flt[0];
  f.m_total = 1000;
  f.V_msc = 1;
  f.fnrml_gear_acf = 1000 * con.g * 0.6f;
  struct Case {
    float R, running_Rdot, mult;
  } cases[] = {{2, 0, 0}, {1, 2, 0}, {3, 0, 0.5f}, {4, 0, 1}, {-5, 0, 1}, {1, 3, 0.5f}};
  for (const Case& c : cases) {
    fck.running_Rdot = c.running_Rdot / (1 - mnw.prd_FM);  // so the filter lands on it
    f.R = c.R;
    f.Rrad = c.R * con.degtorad;
    f.Rdot = 0;
    ground_yaw_hold();
    EXPECT_NEAR(f.R, c.R * c.mult, 1e-5f) << c.R << " " << c.running_Rdot;
    EXPECT_NEAR(f.Rrad, c.R * c.mult * con.degtorad, 1e-6f);
  }
  // Rolling fast, or with the weight off the gear, it does nothing.
  f.R = 1;
  fck.running_Rdot = 0;
  f.V_msc = 6;
  ground_yaw_hold();
  EXPECT_EQ(f.R, 1.0f);
  f.V_msc = 1;
  f.fnrml_gear_acf = 1000 * con.g * 0.4f;
  ground_yaw_hold();
  EXPECT_EQ(f.R, 1.0f);
}

TEST_F(BuildupTest, CoefficientsWithoutReferenceOrAirspeedAreZero)
{
  // No wing and standing still: every divisor of the overall coefficients is 0.
  flt[0].Qstatic = 0;
  flt[0].fnrml_aero_acf = 10;
  set_vel_flight(0);
  const flt_struct& f = flt[0];
  for (float c : {f.C_m, f.C_n, f.cl_overall, f.cd_overall, f.l_o_d}) {
    EXPECT_TRUE(std::isfinite(c));
    EXPECT_EQ(c, 0.0f);
  }
}

TEST_F(BuildupTest, CoefficientsOfAReferenceWing)
{
  // One straight wing part of 2 m chord and 5 m span, 0.5 m out from the centre line.
  veh_struct& v = veh[0];
  v.part_eq[8] = 1;
  v.Croot[8] = v.Ctip[8] = 2;
  v.semilen_SEG[8] = 5;
  v.Xarm[8] = 0.5f;
  flt[0].cos_act_sweep[8] = flt[0].cos_act_dihed[8] = 1;
  v.part_eq[18] = 1;  // a fin: not part of the reference
  v.dihednow[18] = 90;
  v.Croot[18] = 7;
  flt[0].Qstatic = 1000;
  set_vel_flight(0);
  EXPECT_FLOAT_EQ(fcc.S_ref, 10);
  EXPECT_FLOAT_EQ(fcc.B_ref, 11);
  EXPECT_EQ(fcc.n_ref, 1);
  EXPECT_FLOAT_EQ(fcc.C_ref, 2);
}

}  // namespace
