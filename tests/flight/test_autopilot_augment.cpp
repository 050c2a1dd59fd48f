// Stability augmentation, trims and the mixing into the flight-control
// requests, and the automatic systems at touchdown and on the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "autopilot.h"
#include "test_autopilot_fixture.h"

namespace {

class Augmentation : public AutopilotTest {
protected:
  void SetUp() override
  {
    AutopilotTest::SetUp();
    veh_struct& v = veh[0];
    v.manual_reversion_rat = 0.3f;
    rel.hyd_rat = 0.9f;  // full pressure
    v.max_trim_elev = 0.5f;
    v.min_trim_elev = 0.25f;
    v.max_trim_ailn = v.min_trim_ailn = 0.2f;
    v.max_trim_rudd = v.min_trim_rudd = 0.2f;
    stg.art_stab_on = 1;
    stg.yaw_damper_on = 1;
  }
};

// Only the pitch rate law, with distinct rate, gain and speeds.
TEST_F(Augmentation, PitchLawsShareBySpeedAndTheHighSpeedLawFadesInBelow5Knots)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.ASlo_max_thedot = 20.0f;
  v.ASlo_thedot_k = 0.01f;
  v.AShi_max_G = 3.0f;
  v.AShi_G_k = 0.1f;
  f.Q = 4.0f;
  f.g_nrml = 1.0f;
  mnw.YK_ptch = 0.5f;
  const float lo_law = (0.5f * 20.0f - 4.0f) * 0.01f;  // 0.06
  const float hi_law = (0.5f * 3.0f - 1.0f) * 0.1f;    // 0.05
  struct Case { float lo_v, hi_v, kts; float expect; };
  const Case cases[] = {
      {50.0f, 150.0f, 50.0f, lo_law},
      {50.0f, 150.0f, 100.0f, 0.5f * lo_law + 0.5f * hi_law},
      {50.0f, 150.0f, 200.0f, hi_law},
      {80.0f, 80.0f, 120.0f, 0.5f * lo_law + 0.5f * hi_law},  // equal speeds: half each
      {80.0f, 80.0f, 0.0f, 0.5f * lo_law},                    // nothing of the high law at rest
      {80.0f, 80.0f, 2.0f, 0.5f * lo_law + 0.5f * hi_law * 0.4f},
  };
  for (const Case& c : cases) {
    v.ASlo_the_V = c.lo_v;
    v.AShi_the_V = c.hi_v;
    f.v_ind_kts = c.kts;
    update_autopilot(0);
    update_autopilot(0);  // the load-factor rate settles to 0
    EXPECT_NEAR(mnw.AS_ptch, c.expect, 1e-6f) << c.lo_v << " " << c.hi_v << " " << c.kts;
  }
  f.fail_stat[46] = FLT_FAIL_FAILED;
  update_autopilot(0);
  EXPECT_EQ(mnw.AS_ptch, 0.0f);
}

TEST_F(Augmentation, YawDamperOffOrAllWheelsDownRemoveTheYawTerms)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.ASlo_max_psidot = 10.0f;
  v.ASlo_psidot_k = 0.02f;
  v.ASlo_psi_V = v.AShi_psi_V = 1000.0f;
  v.ASlo_max_phidot = 30.0f;
  v.ASlo_phidot_k = 0.01f;
  v.ASlo_phi_V = v.AShi_phi_V = 1000.0f;
  f.v_ind_kts = 60.0f;
  f.R = 5.0f;
  f.P = -6.0f;
  update_autopilot(0);
  EXPECT_NEAR(mnw.AS_hdng, 0.5f * (-5.0f * 0.02f), 1e-6f);
  EXPECT_NEAR(mnw.AS_roll, 0.5f * (6.0f * 0.01f), 1e-6f);
  stg.yaw_damper_on = 0;
  update_autopilot(0);
  EXPECT_EQ(mnw.AS_hdng, 0.0f);
  EXPECT_NEAR(mnw.AS_roll, 0.03f, 1e-6f);
  stg.yaw_damper_on = 1;
  f.onground_all = 1;
  update_autopilot(0);
  EXPECT_EQ(mnw.AS_hdng, 0.0f);
  stg.art_stab_on = 0;
  update_autopilot(0);
  EXPECT_EQ(mnw.AS_roll, 0.0f);
}

TEST_F(Augmentation, TrimsStopAtTheirLimitsAndCentreWhenFailed)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.auto_trim_EQ = 1;
  mnw.YK_ptch = 1.0f;
  update_autopilot(0);
  EXPECT_NEAR(f.elev_trim, 0.1f * TEST_PRD_FM, 1e-7f) << "0.1 per second at full yoke";
  for (int i = 0; i < 200; ++i) update_autopilot(0);
  EXPECT_FLOAT_EQ(f.elev_trim, 0.5f);
  mnw.YK_ptch = -1.0f;
  for (int i = 0; i < 400; ++i) update_autopilot(0);
  EXPECT_FLOAT_EQ(f.elev_trim, -0.25f) << "the nose-down limit is stored positive";
  struct Case { int slot; float* trim; };
  for (const Case c : {Case{23, &f.ailn_trim}, Case{24, &f.elev_trim}, Case{25, &f.rudd_trim}}) {
    *c.trim = 0.15f;
    f.fail_stat[c.slot] = FLT_FAIL_FAILED;
    update_autopilot(0);
    EXPECT_EQ(*c.trim, 0.0f) << c.slot;
  }
}

TEST_F(Augmentation, HydraulicLossLeavesManualReversionWithTabsAndTrimsInFull)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.elev_tab = 0.05f;
  v.ailn_tab = -0.02f;
  f.elev_trim = 0.1f;
  mnw.YK_ptch = 1.0f;
  mnw.YK_roll = 0.5f;
  struct Case { float hyd; float authority; };
  for (const Case c : {Case{0.9f, 1.0f}, Case{0.4f, 0.6f}, Case{0.0f, 0.3f}}) {
    rel.hyd_rat = c.hyd;
    update_autopilot(0);
    EXPECT_NEAR(f.FC_ptch, std::fmin(1.0f, c.authority + 0.05f + 0.1f), 1e-6f) << c.hyd;
    EXPECT_NEAR(f.FC_roll, 0.5f * c.authority - 0.02f, 1e-6f) << c.hyd;
  }
  // A flying stabiliser is trimmed elsewhere: its trim stays out of the elevator.
  v.is_flying_stab = 1;
  update_autopilot(0);
  EXPECT_NEAR(f.FC_ptch, 0.3f + 0.05f, 1e-6f);
}

TEST_F(Augmentation, FailedChannelsLetTheSurfaceMoveOneWayOnly)
{
  flt_struct& f = flt[0];
  struct Case { int slot; float* fc; float* yoke; float pos, neg; };
  const Case cases[] = {
      {17, &f.FC_roll, &mnw.YK_roll, 0.7f, 0.0f},  {18, &f.FC_roll, &mnw.YK_roll, 0.0f, -0.7f},
      {19, &f.FC_ptch, &mnw.YK_ptch, 0.0f, -0.7f}, {20, &f.FC_ptch, &mnw.YK_ptch, 0.7f, 0.0f},
      {21, &f.FC_hdng, &mnw.YK_hdng, 0.7f, 0.0f},  {22, &f.FC_hdng, &mnw.YK_hdng, 0.0f, -0.7f},
  };
  for (const Case& c : cases) {
    SetUp();
    f.fail_stat[c.slot] = FLT_FAIL_FAILED;
    *c.yoke = 0.7f;
    update_autopilot(0);
    EXPECT_NEAR(*c.fc, c.pos, 1e-6f) << c.slot;
    *c.yoke = -0.7f;
    update_autopilot(0);
    EXPECT_NEAR(*c.fc, c.neg, 1e-6f) << c.slot;
  }
}

TEST_F(Augmentation, AileronRudderInterconnectAndFlapPitchCoupling)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.rudd_with_ailn_rat = 0.4f;
  v.elev_with_flap_rat = -0.2f;
  f.flap_rat = 0.5f;
  mnw.YK_roll = 0.5f;
  update_autopilot(0);
  EXPECT_NEAR(f.FC_hdng, 0.2f, 1e-6f);
  EXPECT_NEAR(f.FC_ptch, -0.1f, 1e-6f);
}

class GroundSystems : public AutopilotTest {
protected:
  void SetUp() override
  {
    AutopilotTest::SetUp();
    veh[0].num_engines = 2;
    veh[0].throt_max_FWD = 1.0f;
    flt[0].onground_any = 0;
    flt[0].V_msc = 60.0f;
    flt[0].CONT_thro_ref[0] = flt[0].CONT_thro_ref[1] = 0.5f;
    update_autopilot(0);  // airborne and not at idle
  }
};

TEST_F(GroundSystems, TouchdownDeploysArmedSpoilersSetsAutobrakeAndDropsTheAutopilot)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.sbrk_on_td_EQ = 1;
  v.fbrk_on_td_EQ = 1;
  stg.auto_brake_lvl = 3;
  f.sbrk_rqst = -0.5f;  // armed
  nav.mode_fdir = AP_FDIR_SERVOS;
  nav.mode_hdng = AP_HDNG_LEVEL;
  nav.loc_is_back = 1;
  update_autopilot(0);
  f.onground_any = 1;
  update_autopilot(0);
  EXPECT_EQ(f.sbrk_rqst, 1.0f);
  EXPECT_EQ(f.parkbrake, 1.0f);
  EXPECT_EQ(nav.mode_hdng, AP_OFF);
  EXPECT_EQ(nav.loc_is_back, 0);
  // Once per touchdown.
  f.sbrk_rqst = -0.5f;
  f.parkbrake = 0.0f;
  update_autopilot(0);
  EXPECT_EQ(f.sbrk_rqst, -0.5f);
  EXPECT_EQ(f.parkbrake, 0.0f);
}

TEST_F(GroundSystems, TouchingDownAtWalkingPaceTriggersNothing)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.sbrk_on_td_EQ = v.fbrk_on_td_EQ = 1;
  stg.auto_brake_lvl = 5;
  f.sbrk_rqst = -0.5f;
  f.V_msc = 0.5f;
  f.onground_any = 1;
  update_autopilot(0);
  EXPECT_EQ(f.sbrk_rqst, -0.5f);
  EXPECT_EQ(f.parkbrake, 0.0f);
}

TEST_F(GroundSystems, RejectedTakeOffBrakesOnTheFrameTheThrottlesReachIdle)
{
  flt_struct& f = flt[0];
  stg.auto_brake_lvl = 0;
  f.CONT_thro_ref[0] = f.CONT_thro_ref[1] = 0.12f;
  update_autopilot(0);
  EXPECT_EQ(f.parkbrake, 0.0f) << "still above idle";
  f.CONT_thro_ref[1] = 0.05f;  // the lowest lever counts
  update_autopilot(0);
  EXPECT_EQ(f.parkbrake, 1.0f);
  f.parkbrake = 0.0f;
  update_autopilot(0);
  EXPECT_EQ(f.parkbrake, 0.0f) << "once per retard";
  // With the auto-brake off the retard does nothing.
  SetUp();
  stg.auto_brake_lvl = 1;
  f.CONT_thro_ref[0] = 0.0f;
  update_autopilot(0);
  EXPECT_EQ(f.parkbrake, 0.0f);
  // Without engines the idle test never fires.
  SetUp();
  stg.auto_brake_lvl = 0;
  veh[0].num_engines = 0;
  for (int i = 0; i < 3; ++i) update_autopilot(0);
  EXPECT_EQ(f.parkbrake, 0.0f);
}

TEST_F(GroundSystems, DifferentialBrakingSteersAnAircraftWithoutNoseWheelSteering)
{
  flt_struct& f = flt[0];
  veh[0].nw_cutoff_omega = 10.0f;
  mnw.YK_roll = 0.6f;
  update_autopilot(0);
  EXPECT_FLOAT_EQ(f.r_brake_add, 0.6f);
  EXPECT_FLOAT_EQ(f.l_brake_add, 0.0f);
  mnw.eq_ped_nobrk = 1;  // the pedals steer
  mnw.YK_hdng = -0.3f;
  update_autopilot(0);
  EXPECT_FLOAT_EQ(f.l_brake_add, 0.3f);
  // With nose-wheel steering, standing on a brake releases the parking brake.
  veh[0].nw_steerdeg1 = 40.0f;
  f.parkbrake = 1.0f;
  f.l_brake_add = 0.95f;
  update_autopilot(0);
  EXPECT_EQ(f.parkbrake, 0.0f);
}

// The braking steers while the steering leg's own wheel turns slower than
// the cut-off: steer_gear names that leg by its part number, as the loader
// and the ground step read it, whichever part it is.
TEST_F(GroundSystems, DifferentialBrakingWatchesTheSteeringLegsWheel)
{
  flt_struct& f = flt[0];
  veh[0].nw_cutoff_omega = 10.0f;
  mnw.YK_roll = 0.6f;
  struct Case {
    int steer_gear;
    bool leg_slow;  // the steering leg's wheel below the cut-off, every other one above
    bool brakes;
  } cases[] = {{68, true, true}, {68, false, false}, {71, true, true}, {2, true, true}, {2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "steer_gear " << c.steer_gear << (c.leg_slow ? " slow" : " fast"));
    veh[0].steer_gear = c.steer_gear;
    for (int part = 0; part < ACF_PARTS; ++part) f.tire_omega[part] = (part == c.steer_gear) == c.leg_slow ? 2 : 50;
    f.r_brake_add = f.l_brake_add = 0;
    update_autopilot(0);
    EXPECT_FLOAT_EQ(f.r_brake_add, c.brakes ? 0.6f : 0.0f);
  }
}

TEST_F(GroundSystems, SlatsFollowTheFlapsAndComeOutNearTheStall)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  f.flap_rqst = 0.3f;
  update_autopilot(0);
  EXPECT_EQ(f.slat_rqst, 1.0f);
  f.flap_rqst = 0.0f;
  update_autopilot(0);
  EXPECT_EQ(f.slat_rqst, 0.0f);
  v.slatEQ = v.slat_with_stall_EQ = 1;
  v.Vs_kts = 60.0f;
  f.v_ind_kts = 100.0f;
  v.part_eq[9] = 1;
  v.alpha_max[9] = 15.0f;
  v.part_eq[18] = 1;       // a fin: not horizontal
  v.dihednow[18] = 90.0f;
  v.alpha_max[18] = 15.0f;
  f.alpha_el[18][0][0] = 20.0f;
  update_autopilot(0);
  EXPECT_EQ(f.slat_rqst, 0.0f);
  f.alpha_el[9][0][0] = 10.5f;
  update_autopilot(0);
  EXPECT_EQ(f.slat_rqst, 1.0f);
  f.fail_stat[30] = FLT_FAIL_FAILED;
  update_autopilot(0);
  EXPECT_EQ(f.slat_rqst, 0.0f);
}

}  // namespace
