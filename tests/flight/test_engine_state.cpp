// Engine state per frame: starting and stopping, the turbine's combustion
// latch, fuel taken from the tanks, oil, jet and rocket thrust.
#include <gtest/gtest.h>

#include <cmath>

#include "2_math_frame_atmo.h"
#include "FLTCALC.h"
#include "HL_TYPES.h"
#include "PROPEL.h"
#include "test_prop_fixture.h"

namespace {

class EngineStateTest : public PropTest {
protected:
  void SetUp() override
  {
    PropTest::SetUp();
    veh_struct& v = veh[0];
    v.num_engines = 1;
    v.throt_max_FWD = 1;
    v.fuel_intro_time_prop = 1.5f;
    v.fuel_intro_time_jet = 3;
    v.spool_time_jet = 2;
    v.max_OILP = 80;
    v.SFC[0] = 1e-7f;
    flt[0].CONT_mixt[0] = 1;
    stg.fuel_tank_sel = 1;
    flt[0].m_fuel[0] = 100;
  }
  // One sub-step of the engine and propeller stages.
  void step(int burn)
  {
    flt[0].L = flt[0].M = flt[0].N = 0;
    init_engine_specs(0, burn);
    do_all_props();
    mnw.totl_time += mnw.prd_FM;
  }
  void run(float seconds)
  {
    for (int k = 0; k < std::lround(seconds / mnw.prd_FM); ++k) step(0);
  }
  void piston_single()
  {
    veh_struct& v = veh[0];
    v.engn_type[0] = 1;
    v.trq_max_eng = 420;
    v.RSC_idlespeed_ENGN = 75;
    v.RSC_redline_ENGN = 285;
    v.idle_rat[0] = 1.1f;
    v.idle_rat[1] = 1.4f;
    v.trans_loss = 0.02f;
    v.starter_rat = 1;
    v.battery_rat = 1;
    v.mi_engn_rpm[0] = 0.6f;
    v.inertia_rat_prop = 1;
    v.MP_max = 29;
    v.power_max = 120000;
    disc_shape d;
    d.radius = 0.95f;
    d.z = -2.2f;
    make_disc(0, d);
    flt[0].POINT_pitch_deg_use[0] = 14;
    stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1;
    fly_forward(0);
  }
};

TEST_F(EngineStateTest, PistonStartsToIdleAndStopsOnMixtureCutOff)
{
  piston_single();
  flt_struct& f = flt[0];
  stg.start_time[0] = 4;  // the starter runs for the first 4 s
  run(25);
  EXPECT_EQ(f.CONT_ignition[0], 3);  // the starter switched both magnetos on
  EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
  EXPECT_FLOAT_EQ(f.ENGN_burning_rat[0], 1);
  const float idle = f.ENGN_tacrad[0];
  EXPECT_GT(idle, 0.6f * 75);
  EXPECT_LT(idle, 2.0f * 75);
  EXPECT_NEAR(f.ENGN_omegadot[0], 0, 2);
  EXPECT_NEAR(f.POINT_tac_rad[0], idle, 0.02f * idle);
  // At idle the throttle is shut: manifold pressure well below the ambient 29.92.
  EXPECT_LT(f.ENGN_MPR[0], con.lcl_P_pas * con.pasto_hg);
  EXPECT_GT(f.ENGN_FF_kgs[0], 0);

  // Opening the throttle speeds it up; cutting the mixture stops it.
  f.CONT_thro_use[0] = 1;
  run(10);
  EXPECT_GT(f.ENGN_tacrad[0], 1.5f * idle);
  f.CONT_mixt[0] = 0;
  step(0);
  EXPECT_EQ(f.ENGN_burning_fuel[0], 0);
  EXPECT_EQ(f.ENGN_burning_rat[0], 0);
  run(30);
  EXPECT_LT(f.ENGN_tacrad[0], 0.1f * 75);
  EXPECT_LT(f.ENGN_FF_kgs[0], 1e-6f);
}

TEST_F(EngineStateTest, TurbineCombustionLatchesUntilFuelOrSpoolSpeedRunsOut)
{
  struct Case {
    int kind;
    float n1, n2;
    int igniter, fuel, was, want;
  } cases[] = {
      {2, 20, 0, 1, 1, 0, 1},    // lit by the igniter
      {2, 20, 0, 0, 1, 1, 1},    // holds without it
      {2, 20, 0, 0, 1, 0, 0},    // a shut-down turbine stays shut down
      {2, 0.5f, 80, 1, 1, 1, 0}, // gas generator below 1 %: out, igniter or not
      {2, 20, 0, 1, 0, 1, 0},    // no fuel
      {8, 0.9f, 50, 0, 1, 1, 0},
      {8, 30, 0, 0, 1, 1, 1},
      {4, 50, 0.5f, 1, 1, 1, 0}, // jets watch the core, N2
      {5, 0.5f, 30, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    veh[0].engn_type[0] = c.kind;
    flt_struct& f = flt[0];
    f.ENGN_N1_[0] = c.n1;
    f.ENGN_N2_[0] = c.n2;
    stg.igniter[0] = c.igniter;
    stg.fuel_tank_sel = c.fuel ? 1 : 0;
    f.ENGN_burning_fuel[0] = c.was;
    init_engine_specs(0, 0);
    EXPECT_EQ(f.ENGN_burning_fuel[0], c.want) << c.kind << " " << c.n1 << " " << c.n2;
  }
  // An engine failure puts any engine out.
  stg.fuel_tank_sel = 1;
  flt[0].ENGN_N1_[0] = 60;
  flt[0].ENGN_N2_[0] = 60;
  flt[0].fail_stat[54] = FLT_FAIL_FAILED;
  init_engine_specs(0, 0);
  EXPECT_EQ(flt[0].ENGN_burning_fuel[0], 0);
}

TEST_F(EngineStateTest, FuelIsTakenOnlyOnTheOnceASecondFramesOfTheFirstSubStep)
{
  veh[0].engn_type[0] = 6;
  struct Case {
    int burn, tick;
    float drop;
  } cases[] = {{1, 1, 0.5f}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    flt[0].m_fuel[0] = 100;
    flt[0].ENGN_FF_kgs[0] = 0.5f;
    mnw.puff1 = c.tick;
    init_engine_specs(0, c.burn);
    EXPECT_FLOAT_EQ(100 - flt[0].m_fuel[0], c.drop) << c.burn << c.tick;
  }
}

TEST_F(EngineStateTest, TankSelection)
{
  veh[0].engn_type[0] = 6;
  mnw.puff1 = 1;
  struct Case {
    int sel;
    float m0, m1, m2;
    int want;  // tank drawn from, -1 none
  } cases[] = {
      {1, 10, 20, 30, 0}, {2, 10, 20, 30, 1}, {3, 10, 20, 30, 2}, {0, 10, 20, 30, -1}, {2, 10, 0, 30, -1},
      {4, 20, 20, 10, 0},  // a tie goes to the lower tank
      {4, 10, 20, 5, 1},  {4, 10, 20, 25, 2}, {4, 10, 20, 20, 1}, {4, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    flt_struct& f = flt[0];
    stg.fuel_tank_sel = c.sel;
    const float m[3] = {c.m0, c.m1, c.m2};
    for (int t = 0; t < 3; ++t) f.m_fuel[t] = m[t];
    f.ENGN_FF_kgs[0] = 0.25f;
    f.ENGN_burning_fuel[0] = 0;
    init_engine_specs(0, 1);
    EXPECT_EQ(f.ENGN_burning_fuel[0], c.want >= 0 ? 1 : 0) << c.sel << " " << c.m0 << c.m1 << c.m2;
    for (int t = 0; t < 3; ++t)
      EXPECT_FLOAT_EQ(f.m_fuel[t], m[t] - (t == c.want ? 0.25f : 0)) << c.sel << " tank " << t;
  }
}

TEST_F(EngineStateTest, TheFullestAttachedExternalTankFeedsFirst)
{
  veh[0].engn_type[0] = 6;
  mnw.puff1 = 1;
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  for (int w : {3, 5, 9}) {
    v.wpn[w].type = 23;
    v.wpn[w].total_weapon_mass_max = 90;
    v.wpn[w].fuel_warhead_mass_max = 70;
  }
  v.wpn[3].fuel_warhead_mass_now = 40;
  v.wpn[5].fuel_warhead_mass_now = 60;
  v.wpn[9].fuel_warhead_mass_now = 60;  // equal to 5: the first wins
  f.ENGN_FF_kgs[0] = 0.5f;
  init_engine_specs(0, 1);
  EXPECT_FLOAT_EQ(v.wpn[5].fuel_warhead_mass_now, 59.5f);
  EXPECT_FLOAT_EQ(v.wpn[5].total_weapon_mass_now, 90 - 70 + 59.5f);
  EXPECT_FLOAT_EQ(v.wpn[9].fuel_warhead_mass_now, 60);
  EXPECT_FLOAT_EQ(f.m_fuel[0], 100);
  // Released tanks feed no more.
  v.wpn[5].free_flyer = v.wpn[5].action_mode = 1;
  v.wpn[9].free_flyer = v.wpn[9].action_mode = 1;
  f.ENGN_FF_kgs[0] = 0.5f;
  init_engine_specs(0, 1);
  EXPECT_FLOAT_EQ(v.wpn[3].fuel_warhead_mass_now, 39.5f);
}

TEST_F(EngineStateTest, LosingOilDrainsTheLubricationIn240Seconds)
{
  piston_single();
  flt_struct& f = flt[0];
  f.ENGN_tacrad[0] = 200;
  for (int k = 0; k < 50; ++k) init_engine_specs(0, 0);
  EXPECT_FLOAT_EQ(f.ENGN_oil_lube_rat[0], 1);
  const float oilp = f.ENGN_OILP[0];
  EXPECT_GT(oilp, 10);
  f.fail_stat[102] = FLT_FAIL_FAILED;
  const int per_minute = static_cast<int>(std::lround(60 / mnw.prd_FM));
  for (int k = 0; k < per_minute; ++k) init_engine_specs(0, 0);
  EXPECT_NEAR(f.ENGN_oil_lube_rat[0], 0.75f, 1e-3f);
  EXPECT_LT(f.ENGN_OILP[0], 0.01f * oilp);
  for (int k = 0; k < 3 * per_minute - 5; ++k) init_engine_specs(0, 0);
  EXPECT_GT(f.ENGN_oil_lube_rat[0], 0);
  for (int k = 0; k < 10; ++k) init_engine_specs(0, 0);
  EXPECT_EQ(f.ENGN_oil_lube_rat[0], 0);
  // Dry, the engine's own friction eats into its torque.
  const float dry = f.ENGN_TRQ_nm[0];
  f.fail_stat[102] = 0;
  init_engine_specs(0, 0);  // oil back: lubricated from the next step on
  init_engine_specs(0, 0);
  EXPECT_NEAR(f.ENGN_TRQ_nm[0] - dry, 10 * 420, 1);
}

class JetTest : public EngineStateTest {
protected:
  void SetUp() override
  {
    EngineStateTest::SetUp();
    veh_struct& v = veh[0];
    v.engn_type[0] = 4;
    v.thrust_max = 48000;
    v.burner_inc = 26000;
    v.face_jet = 0.65f;
    v.max_mach_eff = 2;
    v.idle_rat[0] = 1;
    flt[0].POINT_XYZ[0][0] = 1.3f;
    flt[0].POINT_XYZ[0][1] = -0.4f;
    flt[0].POINT_XYZ[0][2] = 3.1f;
  }
};

TEST_F(JetTest, StaticThrustAtFullSpeedAndSeaLevelIsTheRatedThrust)
{
  flt_struct& f = flt[0];
  init_engine_specs(0, 0);  // the density the engine breathes
  EXPECT_FLOAT_EQ(f.ENGN_sigma[0], 1);
  f.ENGN_N1_[0] = 100;
  do_a_jet(0);
  EXPECT_FLOAT_EQ(f.POINT_thrust[0], 48000);
  EXPECT_FLOAT_EQ(f.faxil_prop_acf, -48000);
  // Thrust below and behind the centre of gravity pitches the nose up... and
  // to the right of it yaws left.
  EXPECT_NEAR(f.M, -0.4f * -48000, 1);
  EXPECT_NEAR(f.N, 1.3f * -48000, 1);

  // Lit and spooled at full throttle, the core settles just below 100 %.
  f.faxil_prop_acf = f.L = f.M = f.N = 0;
  f.ENGN_N1_[0] = f.ENGN_N2_[0] = 25;
  f.ENGN_burning_fuel[0] = 1;
  f.CONT_thro_use[0] = 1;
  for (int k = 0; k < std::lround(60 / mnw.prd_FM); ++k) init_engine_specs(0, 0);
  EXPECT_NEAR(f.ENGN_N2_[0], 100, 0.2f);
  EXPECT_NEAR(f.ENGN_N1_[0], 100 * std::pow(f.ENGN_N2_[0] / 100, 3.0f), 1e-3f);
  do_a_jet(0);
  EXPECT_NEAR(f.POINT_thrust[0], 48000, 0.005f * 48000);
}

TEST_F(JetTest, ThrustFromFanSpeedRamDragAfterburnerAndReverser)
{
  flt_struct& f = flt[0];
  struct Case {
    float n1, sigma, q;
    int burner, mode;
    float want;
  } cases[] = {
      {0, 1, 0, 0, 1, 0},                                   // at rest and stopped: nothing
      {0, 1, 5000, 0, 1, -0.3f * 0.65f * 5000},            // flamed out: the inlet's ram drag
      {50, 0.8f, 0, 0, 1, 48000 * 0.8f * 0.125f},         // cube law
      {130, 1, 0, 0, 1, 48000},                           // cut at 100 x throt_max_FWD
      {100, 0.9f, 0, 1, 1, 48000 * 0.9f + 26000 * 0.9f},  // afterburner
      {100, 1, 0, 1, 3, -0.5f * (48000 + 26000)},         // reversed and halved, burner too
  };
  for (const Case& c : cases) {
    f.ENGN_N1_[0] = c.n1;
    f.ENGN_sigma[0] = c.sigma;
    f.Qstatic = c.q;
    f.ENGN_burner_on[0] = c.burner;
    f.CONT_prop_mode[0] = c.mode;
    do_a_jet(0);
    EXPECT_NEAR(f.POINT_thrust[0], c.want, 0.01f) << c.n1 << " " << c.q;
  }
  // Vectored: the thrust turns by its two angles.
  f.ENGN_N1_[0] = 100;
  f.ENGN_sigma[0] = 1;
  f.Qstatic = 0;
  f.ENGN_burner_on[0] = 0;
  f.CONT_prop_mode[0] = 1;
  f.vert_disc_cant_cyclic[0] = 60;
  f.side_disc_cant_cyclic[0] = 10;
  do_a_jet(0);
  const float s = 10 * con.degtorad, b = 60 * con.degtorad;
  EXPECT_NEAR(f.force_XYZ[0][0][0], 48000 * std::sin(s), 0.5f);
  EXPECT_NEAR(f.force_XYZ[0][0][1], 48000 * std::cos(s) * std::sin(b), 0.5f);
  EXPECT_NEAR(f.force_XYZ[0][0][2], -48000 * std::cos(s) * std::cos(b), 0.5f);
  EXPECT_NEAR(f.ENGN_EPR[0], 48000 / 0.65f / con.lcl_P_pas + 1, 1e-4f);
}

TEST_F(JetTest, RocketThrustRunsWithDensityBetweenItsThreeFigures)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.engn_type[0] = 6;
  v.rock_max_sl = 200000;
  v.rock_max_opt = 240000;
  v.rock_max_vac = 260000;
  // The densities come from the program's one standard atmosphere, sea
  // level's too.
  const float rho_sl = find_standard_rho(0, 0.0f);
  v.rock_h_opt = 0;  // the optimum at sea level first
  f.CONT_thro_use[0] = 0.5f;
  f.ENGN_burning_fuel[0] = 1;
  con.lcl_r_met = rho_sl;
  EXPECT_NEAR(get_rocket_thrust(0), 0.5f * 240000, 1);
  con.lcl_r_met = 1.3f;
  EXPECT_NEAR(get_rocket_thrust(0), 0.5f * 0.5f * (200000 + 240000), 1);  // optimum at sea level: the mean
  con.lcl_r_met = 0.5f * rho_sl;
  EXPECT_NEAR(get_rocket_thrust(0), 0.5f * 250000, 1);
  // At the optimum's density exactly the optimum's thrust, whatever the height.
  for (float h : {11000.0f, 3000.0f, 6500.0f, 9000.0f}) {
    v.rock_h_opt = h;
    const float rho_opt = find_standard_rho(0, h);
    struct Case {
      float rho, want;
    } cases[] = {{0, 260000},
                 {rho_opt, 240000},
                 {rho_sl, 200000},
                 {0.5f * (rho_opt + rho_sl), 220000},
                 {0.5f * rho_opt, 250000},
                 {1.5f, 240000 - 40000 * (1.5f - rho_opt) / (rho_sl - rho_opt)}};
    for (const Case& c : cases) {
      con.lcl_r_met = c.rho;
      EXPECT_NEAR(get_rocket_thrust(0), 0.5f * c.want, 1.0f) << h << " m, " << c.rho << " kg/m3";
    }
  }
  f.ENGN_burning_fuel[0] = 0;
  EXPECT_EQ(get_rocket_thrust(0), 0);
}

// A rocket with no thrust burns nothing and shows no flow, frame after frame.
TEST_F(JetTest, IdleRocketDrainsNoFuel)
{
  veh[0].engn_type[0] = 6;
  veh[0].rock_max_sl = veh[0].rock_max_opt = veh[0].rock_max_vac = 90000;
  flt_struct& f = flt[0];
  f.CONT_thro_use[0] = 0;
  for (int k = 0; k < 10; ++k) {
    mnw.puff1 = 1;
    set_vel_flight(0);
    set_vel_flight(1);
  }
  EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
  EXPECT_EQ(f.ENGN_FF_kgs[0], 0);
  EXPECT_EQ(f.m_fuel[0], 100);
  // Opened up it burns, on the once-a-second frames.
  f.CONT_thro_use[0] = 1;
  for (int k = 0; k < 10; ++k) {
    set_vel_flight(0);
    set_vel_flight(1);
  }
  EXPECT_GT(f.ENGN_FF_kgs[0], 0);
  EXPECT_LT(f.m_fuel[0], 100);
}

}  // namespace
