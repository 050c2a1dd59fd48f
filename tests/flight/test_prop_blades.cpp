// Blade elements of a propeller: momentum balance of the wash, the shaft's
// torque balance, gyroscopic moments.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_TYPES.h"
#include "PROPEL.h"
#include "test_prop_fixture.h"

namespace {

// Each call moves the wash a tenth of a second's share (the frame period
// over a 1 s lag) of the way toward the momentum value T / (rho A |V|), V the
// flow through the disc counting the wash, held at 1 m/s or more either way.
// The values are worked by hand.
TEST_F(PropTest, InducedVelocityLagsTowardTheMomentumValueWithTheFlowHeldAwayFromZero)
{
  con.lcl_r_met = 1.0f;
  mnw.prd_FM = 0.1f;
  struct Case {
    float now, t, s, vgeo, next;
  } cases[] = {
      {2.0f, 400.0f, 4.0f, 10.0f, 2.633333f},  // 0.1 x 400 / (4 x 12) + 0.9 x 2
      {0.3f, 100.0f, 2.0f, 0.2f, 5.27f},       // 0.5 m/s through the disc counts as 1: 0.1 x 50 + 0.27
      {0.3f, 100.0f, 2.0f, -0.5f, 5.27f},      // -0.2 m/s counts as -1, and the size of it is taken
      {-3.0f, -60.0f, 3.0f, -5.0f, -2.95f},    // reverse flow and thrust: 0.1 x -60 / (3 x 8) - 2.7
  };
  for (const Case& c : cases) EXPECT_NEAR(get_dv_total(c.now, c.t, c.s, c.vgeo), c.next, 1e-5f) << c.vgeo;
  // The air crossing the disc edgewise counts with the axial flow.
  struct Edge {
    float now, t, s, vgeo, vedge, next;
  } edges[] = {
      {2.0f, 400.0f, 4.0f, 2.0f, 3.0f, 3.8f},     // flow 4 m/s along, 3 across: 5 m/s: 0.1 x 400 / 20 + 1.8
      {2.0f, 400.0f, 4.0f, -2.0f, 12.0f, 2.6304f},  // axial flow 0, held at 1: hypot(1, 12) = 12.04 m/s
      {0.0f, 300.0f, 5.0f, -10.0f, 0.0f, 0.6f},   // nothing across: 0.1 x 300 / (5 x 10)
  };
  for (const Edge& c : edges)
    EXPECT_NEAR(get_dv_total(c.now, c.t, c.s, c.vgeo, c.vedge), c.next, 2e-3f) << c.vgeo << " " << c.vedge;

  // Held, the wash settles where the momentum balance holds:
  // T = rho A (V + dv) dv, dv = (sqrt(V^2 + 4 T / (rho A)) - V) / 2.
  for (float vgeo : {0.0f, 10.0f, 40.0f}) {
    float dv = 0.0f;
    for (int k = 0; k < 400; ++k) dv = get_dv_total(dv, 400.0f, 4.0f, vgeo);
    EXPECT_NEAR(dv, 0.5f * (std::sqrt(vgeo * vgeo + 400.0f) - vgeo), 1e-3f) << vgeo;
  }
  // An edgewise disc (no axial flow of its own) settles where
  // T = rho A dv |(dv, V)|: at speed the wash falls as 1 / V, to a small
  // part of its hover value of 10 m/s here.
  for (float vedge : {10.0f, 30.0f, 60.0f}) {
    float dv = 0.0f;
    for (int k = 0; k < 400; ++k) dv = get_dv_total(dv, 400.0f, 4.0f, 0.0f, vedge);
    EXPECT_NEAR(dv * std::hypot(dv, vedge), 100.0f, 0.1f) << vedge;
    EXPECT_LT(dv, 100.0f / vedge) << vedge;
  }
}

// A disc carried edgewise through the air, as a rotor is in forward flight,
// acts on all the air it sweeps: at 30 m/s its steady thrust is the momentum
// of that stream turned by the wash, T = rho A dv |(dv, V)|, and its wash is
// well under the root of T / rho A that a disc standing still needs for the
// same thrust (there T = rho A dv^2).
TEST_F(PropTest, AnEdgewiseDiscsWashFallsAsItGathersSpeed)
{
  disc_shape d;
  d.radius = 2.5f;
  d.chord = 0.2f;
  d.y = 1.5f;
  make_disc(0, d);
  flt_struct& f = flt[0];
  f.vert_disc_cant_cyclic[0] = 90.0f;  // the disc flat, its thrust up
  const float A = veh[0].discarea[0];
  float T[2] = {}, dv[2] = {};
  const float speeds[2] = {0.0f, 30.0f};
  for (int k = 0; k < 2; ++k) {
    fly_forward(speeds[k]);
    f.POINT_DVinc[0] = 0;
    for (float& r : f.RING_DVinc[0]) r = 0;
    f.POINT_tac_rad[0] = 60.0f;
    f.POINT_pitch_deg_use[0] = 8.0f;
    spin(0, 30);
    T[k] = f.POINT_thrust[0];
    dv[k] = f.POINT_DVinc[0];
    ASSERT_GT(T[k], 100) << speeds[k];
    EXPECT_NEAR(T[k], con.lcl_r_met * A * dv[k] * std::hypot(dv[k], speeds[k]), 0.02f * T[k]) << speeds[k];
    EXPECT_NEAR(f.fnrml_prop_acf, T[k], 0.05f * T[k]) << "the thrust points up";
  }
  EXPECT_NEAR(dv[0], std::sqrt(T[0] / (con.lcl_r_met * A)), 0.02f * dv[0]);
  EXPECT_LT(dv[1], 0.5f * std::sqrt(T[1] / (con.lcl_r_met * A))) << T[1] << " N";
}

// At steady state the disc's thrust is the momentum it gives the air passing
// through it: T = rho A |V + dv| dv.
TEST_F(PropTest, SteadyThrustEqualsTheWashMomentum)
{
  struct Case {
    float v, omega, pitch, dir;
  } cases[] = {{0, 220, 12, 1}, {25, 230, 20, -1}, {45, 260, 26, 1}};
  for (const Case& c : cases) {
    disc_shape d;
    d.radius = 0.95f;
    d.dir = c.dir;
    d.x = 0.2f;
    d.y = -0.1f;
    d.z = -2.0f;
    make_disc(0, d);
    fly_forward(c.v);
    flt_struct& f = flt[0];
    f.POINT_DVinc[0] = 0;
    for (float& r : f.RING_DVinc[0]) r = 0;
    f.POINT_tac_rad[0] = c.omega;
    f.POINT_pitch_deg_use[0] = c.pitch;
    spin(0, 30);
    const float T = f.POINT_thrust[0];
    const float dv = f.POINT_DVinc[0];
    const float A = veh[0].discarea[0];
    EXPECT_GT(T, 100) << c.v;
    EXPECT_GT(dv, 0) << c.v;
    EXPECT_NEAR(T, con.lcl_r_met * A * std::fabs(c.v + dv) * dv, 0.01f * T) << c.v;
    // The thrust pushes forward, along -z, and the drag torque resists the turning.
    EXPECT_NEAR(f.faxil_prop_acf, -T, 0.01f * T) << c.v;
    EXPECT_GT(f.POINT_drag_TRQ[0], 0) << c.v;
    // Efficiency thrust x airspeed / power is stored as it comes.
    f.ENGN_power[0] = 1000;
    spin(0, mnw.prd_FM);
    EXPECT_FLOAT_EQ(f.POINT_prop_eff[0], f.POINT_thrust[0] * c.v / 1000) << c.v;
  }
}

// A fixed-pitch propeller on an electric motor (torque independent of speed)
// speeds up until its drag torque takes all the motor gives less the
// transmission loss; a coarser pitch settles slower.
TEST_F(PropTest, FixedPitchPropellerSettlesWhereTorquesBalance)
{
  veh_struct& v = veh[0];
  v.num_engines = 1;
  v.engn_type[0] = 3;
  v.trq_max_eng = 150;
  v.trans_loss = 0.04f;
  v.RSC_redline_ENGN = 260;
  v.mi_engn_rpm[0] = 0.3f;
  v.inertia_rat_prop = 1;
  v.fuel_intro_time_prop = 2;
  float last_speed = 1e9f;
  for (float pitch : {14.0f, 18.0f, 24.0f}) {
    disc_shape d;
    d.radius = 0.9f;
    d.z = -2.5f;
    make_disc(0, d);
    fly_forward(30);
    flt_struct& f = flt[0];
    f.POINT_tac_rad[0] = f.ENGN_tacrad[0] = 50;
    f.POINT_pitch_deg_use[0] = pitch;
    f.CONT_thro_use[0] = 1;
    for (int k = 0; k < 1500; ++k) {  // 60 s
      f.L = f.M = f.N = 0;
      init_engine_specs(0, 0);
      do_all_props();
      mnw.totl_time += mnw.prd_FM;
    }
    const float motor = f.ENGN_TRQ_nm[0];
    EXPECT_NEAR(motor, 150 * 1.0f, 1.5f) << pitch;
    EXPECT_NEAR(f.POINT_drag_TRQ[0], motor - 0.04f * 150, 0.01f * motor) << pitch;
    EXPECT_NEAR(f.ENGN_tacrad[0], f.POINT_tac_rad[0], 0.01f * f.POINT_tac_rad[0]) << pitch;
    EXPECT_NEAR(f.POINT_omega_dot[0], 0, 0.5f) << pitch;
    // The airframe takes the reaction of the driving torque: clockwise seen
    // from behind rolls it left.
    EXPECT_NEAR(f.L, -(motor - 0.04f * 150), 0.02f * motor) << pitch;
    EXPECT_LT(f.POINT_tac_rad[0], last_speed) << pitch;
    last_speed = f.POINT_tac_rad[0];
  }
}

// A spinning disc pitched over precesses: the moment turns with its sense.
TEST_F(PropTest, GyroscopicMomentChangesSignWithTheTurningSense)
{
  struct Case {
    float cant, Q, dir;
  } cases[] = {{0, 0.4f, 1}, {0, 0.4f, -1}, {0, -0.25f, 1}, {90, 0.4f, 1}, {90, 0.4f, -1}};
  for (const Case& c : cases) {
    disc_shape d;
    d.dir = c.dir;
    d.mi = 3.5f;
    make_disc(0, d);
    fly_forward(0);
    flt_struct& f = flt[0];
    f.vert_disc_cant_cyclic[0] = c.cant;
    f.POINT_tac_rad[0] = 180;
    f.POINT_pitch_deg_use[0] = 0;
    f.Qrad = c.Q;
    spin(0, mnw.prd_FM);
    const float gyro = -c.Q * 3.5f * 180 * c.dir;
    // Straight ahead it yaws; turned to lift, it rolls.
    const float got = c.cant == 0 ? f.N : f.L;
    EXPECT_NEAR(got, gyro, 0.01f * std::fabs(gyro)) << c.cant << " " << c.Q << " " << c.dir;
  }
}

}  // namespace

namespace {

// A disc feels the aircraft's rotation as the air it makes at the hub: a
// tail rotor aft of the centre of gravity, its shaft across the aircraft,
// gives at a yaw rate the thrust it gives in the sideslip that moves the
// same air through it; and yawing so that its hub moves along its thrust
// takes thrust away (its yaw damping), the other way adds it. Rotors of
// both senses, canted either side.
TEST_F(PropTest, ATailRotorFeelsAYawAsTheSideslipOfItsHub)
{
  struct Case {
    float side_cant, dir, yaw_rad_s;
  } cases[] = {{90, 1, 0.3f}, {90, -1, -0.2f}, {-90, 1, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side_cant + c.dir + c.yaw_rad_s);
    disc_shape d;
    d.kind = 5;
    d.radius = 0.8f;
    d.chord = 0.13f;
    d.dir = c.dir;
    d.x = 0.3f;
    d.y = 0.9f;
    d.z = 9.0f;
    make_disc(0, d);
    flt_struct& f = flt[0];
    f.side_disc_cant_cyclic[0] = c.side_cant;
    f.vert_disc_cant_cyclic[0] = 0;
    const auto thrust = [&](float yaw_rad_s, float vx_air) {
      fly_forward(0);
      f.Rrad = yaw_rad_s;
      // Level, heading north: the aircraft's axes are the world's, and the
      // air on the aircraft is its own velocity reversed.
      f.sin_psi = f.sin_the = f.sin_phi = 0;
      f.cos_psi = f.cos_the = f.cos_phi = 1;
      f.vx_air_on_acf = vx_air;
      f.vx = -vx_air;
      f.vy = f.vz = 0;
      f.POINT_DVinc[0] = 0;
      for (float& r : f.RING_DVinc[0]) r = 0;
      f.POINT_tac_rad[0] = 250;
      f.POINT_pitch_deg_use[0] = 8;
      spin(0, 20);
      return f.POINT_thrust[0];
    };
    const float still = thrust(0, 0);
    const float yawing = thrust(c.yaw_rad_s, 0);
    // The air the rotation makes at the hub, along x: z R less y P.
    const float slipping = thrust(0, d.z * c.yaw_rad_s);
    ASSERT_GT(still, 50);
    EXPECT_NEAR(yawing, slipping, 1e-3f * still);
    // The thrust's side (x): the shaft's forward end; the hub moves at
    // -z R in x (the air meets it at +z R).
    const float thrust_x = std::sin(c.side_cant * con.degtorad);  // forward along the shaft: -aft
    const float hub_vx = -d.z * c.yaw_rad_s;
    if (hub_vx * thrust_x > 0) EXPECT_LT(yawing, still - 0.01f * still);
    else EXPECT_GT(yawing, still + 0.01f * still);
  }
}

}  // namespace
