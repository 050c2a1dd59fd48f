// The aircraft on its wheels through the whole build-up: standing still,
// rolling out, braking to a stop, a tyre worn through by dragging.
#include <gtest/gtest.h>

#include <cmath>

#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "SURF_query.h"
#include "integ_acf.h"
#include "test_ground_fixture.h"

namespace {

using GroundWheels = GroundTest;

float horizontal_speed() { return std::hypot(flt[0].vx, flt[0].vz); }

// Standing on its gear the struts carry the weight, at the frame period of a
// slow machine as well as the usual one. The brake torque grows with the
// wheel's speed, so on sloping ground the brakes hold it to a crawl.
TEST_F(GroundWheels, AtRestTheStrutsCarryTheWeightAndNothingMoves)
{
  struct Case {
    float period_s;
    float slope_x, slope_z;
    float brake;
    double still_m;  // over 4 s
  } cases[] = {{0.04f, 0.0f, 0.0f, 0.0f, 0.005}, {0.08f, 0.0f, 0.0f, 0.0f, 0.005}, {0.04f, 0.0f, 0.0f, 1.0f, 0.005},
               {0.04f, 0.01f, -0.015f, 1.0f, 0.04}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "period " << c.period_s << " slope " << c.slope_x << "," << c.slope_z
                                    << " brake " << c.brake);
    fill_plane_grid(0.0f, c.slope_x, c.slope_z, 4);
    mnw.prd_FM = c.period_s;
    flt[0].parkbrake = c.brake;
    place_slot(0, 0.0, rest_height(), 0.0, 30.0f, 0.0f, 0.0f);
    flt[0].vx = flt[0].vy = flt[0].vz = 0.0f;
    fly_for(8.0f);
    const double x0 = flt[0].dob_x, y0 = flt[0].dob_y, z0 = flt[0].dob_z;
    const float psi0 = flt[0].psi;
    fly_for(4.0f);
    const float weight = flt[0].m_total * TEST_LCL_G;
    EXPECT_NEAR(gear_vertical_sum(), weight, 0.01f * weight);
    EXPECT_EQ(flt[0].onground_all, 1);
    EXPECT_NEAR(flt[0].dob_x, x0, c.still_m);
    EXPECT_NEAR(flt[0].dob_y, y0, c.still_m);
    EXPECT_NEAR(flt[0].dob_z, z0, c.still_m);
    EXPECT_NEAR(flt[0].psi, psi0, 0.05f);
    EXPECT_LT(horizontal_speed(), c.still_m / 4.0);
  }
}

// On a hill steeper than rolling friction but well within the tyres' grip,
// set brakes keep the stopped wheels locked (not turning slowly under a
// fading torque); the tyres only creep as their grip builds with the slip,
// a few centimetres a second. Released, it rolls away downhill.
TEST_F(GroundWheels, SetBrakesHoldItOnAHill)
{
  fill_plane_grid(0.0f, 0.0f, 0.12f, 4);  // the ground falls 12 % to the north
  mnw.prd_FM = 0.04f;
  flt[0].parkbrake = 1.0f;
  place_slot(0, 0.0, rest_height() + 0.3, 0.0, 0.0f, 0.0f, 0.0f);
  flt[0].vx = flt[0].vy = flt[0].vz = 0.0f;
  fly_for(4.0f);
  const double x0 = flt[0].dob_x, z0 = flt[0].dob_z;
  fly_for(4.0f);
  EXPECT_LT(std::hypot(flt[0].dob_x - x0, flt[0].dob_z - z0), 0.2);
  for (int en = LEFT_MAIN; en <= RIGHT_MAIN; ++en) EXPECT_EQ(flt[0].tire_omega[en], 0.0f) << en;
  flt[0].parkbrake = 0.0f;
  fly_for(4.0f);
  EXPECT_GT(horizontal_speed(), 1.0f);
}

// The surface under the aircraft as a runway's own code would leave it.
int runway_code = 160;
void over_runway(double, double, double) { env.surf_tex = runway_code; }

struct Rollout {
  double distance_m;
  float time_s;
};

// Rolls north from speed_msc until the aircraft is nearly still (or 200 s).
Rollout roll_out(float speed_msc)
{
  const double z0 = flt[0].dob_z;
  flt[0].vz = -speed_msc;
  float t = 0.0f;
  while (t < 200.0f) {
    update_with_fullsim2(0);
    mnw.totl_time += mnw.prd_FM;
    t += mnw.prd_FM;
    if (horizontal_speed() < 0.05f) break;
  }
  return {z0 - flt[0].dob_z, t};
}

// No brake can stop the aircraft in less than v^2 / 2 mu g with mu the best
// friction the surface and the weather leave. The anti-skid cycles the
// wheels between skidding and rolling and the nose wheel is not braked, so
// the stop takes longer, but not three times as long.
TEST_F(GroundWheels, FullBrakingStopsNoShorterThanTheFrictionAllows)
{
  SURF_register(over_runway);
  struct Case {
    int surface, fric_code;
    float temp_c;
    float mu;  // the braking coefficient after surface and weather
  } cases[] = {{160, 0, 15.0f, 0.5f}, {49, 0, 15.0f, 0.375f}, {160, 1, 15.0f, 0.375f}, {160, 0, -5.0f, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "surface " << c.surface << " code " << c.fric_code << " " << c.temp_c);
    runway_code = c.surface;
    atm.rway_fric_code = c.fric_code;
    con.lcl_T_cel = c.temp_c;
    place_slot(0, 0.0, rest_height(), 0.0, 0.0f, 0.0f, 0.0f);
    flt[0].vx = flt[0].vy = 0.0f;
    flt[0].parkbrake = 1.0f;
    fly_for(0.2f);
    const float v0 = 30.0f;
    const Rollout r = roll_out(v0);
    const double least = v0 * v0 / (2.0 * c.mu * TEST_LCL_G);
    EXPECT_GE(r.distance_m, least);
    EXPECT_LE(r.distance_m, 3.0 * least);
  }
}

// Main wheels that do not turn under a held brake slide below the anti-skid's
// speed: the force that slows the aircraft is then the tyres' sliding
// friction (0.7 times the braking coefficient times their load); a brake
// too weak to hold that turns its wheel, which rolls on with the brake's
// torque at its rim and its rolling drag. Either way the smaller of the
// two, plus the free nose wheel's rolling drag. Measured over the slide, with the loads the struts
// carry meanwhile (braking moves load onto the nose), mass times the
// deceleration is that force; stopped, the aircraft then stays put.
TEST_F(GroundWheels, LockedBrakedWheelsSlideAgainstTheirFrictionOrTheBrakesHold)
{
  SURF_register(over_runway);
  runway_code = 160;
  struct Case {
    float parkbrake;
    bool friction_limited;  // else the brakes' torque limits the force
  } cases[] = {{1.0f, true}, {0.5f, true}, {0.1f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "brake " << c.parkbrake);
    place_slot(0, 0.0, rest_height(), 0.0, 0.0f, 0.0f, 0.0f);
    flt[0].vx = flt[0].vy = flt[0].vz = 0.0f;
    flt[0].parkbrake = c.parkbrake;
    fly_for(2.0f);
    for (int en = NOSE; en <= RIGHT_MAIN; ++en) flt[0].tire_omega[en] = 0.0f;
    flt[0].vz = -4.0f;  // sliding north below the anti-skid's 5 m/s
    fly_for(0.3f);      // the slide settles (the tyres' sliding gain)
    const float v0 = horizontal_speed();
    double mains = 0, nose = 0, t = 0;
    while (t < 0.6) {
      update_with_fullsim2(0);
      mnw.totl_time += mnw.prd_FM;
      t += mnw.prd_FM;
      mains += (flt[0].tire_vrt_frc_veh[LEFT_MAIN] + flt[0].tire_vrt_frc_veh[RIGHT_MAIN]) * mnw.prd_FM;
      nose += flt[0].tire_vrt_frc_veh[NOSE] * mnw.prd_FM;
      // Friction the pads cannot hold turns the wheels: they roll on, braked.
      for (int en = LEFT_MAIN; en <= RIGHT_MAIN; ++en) {
        if (c.friction_limited) {
          EXPECT_EQ(flt[0].tire_omega[en], 0.0f);
        } else {
          EXPECT_GT(flt[0].tire_omega[en], 0.0f);
        }
      }
    }
    mains /= t;
    nose /= t;
    const veh_struct& v = veh[0];
    const double held = 2.0 * v.m_max * con.g / 2.0 * (c.parkbrake + 0.001);  // both mains' rims, N
    const double sliding = 0.7 * v.brake_co * mains;
    // A turning wheel adds its rolling drag; the tyre's grip bounds the sum.
    const double force = std::min(sliding, held + v.roll_co * mains) + v.roll_co * nose;
    const double decel = (v0 - horizontal_speed()) / t;
    EXPECT_EQ(sliding < held, c.friction_limited) << sliding << " N sliding, " << held << " N held";
    EXPECT_NEAR(flt[0].m_total * decel, force, 0.08 * force);
    fly_for(4.0f);
    const double x0 = flt[0].dob_x, z0 = flt[0].dob_z;
    fly_for(2.0f);
    EXPECT_LT(std::hypot(flt[0].dob_x - x0, flt[0].dob_z - z0), 0.005) << "creeps once stopped";
  }
}

// On a flooded runway (condition 2) the tyres ride on the water above the
// hydroplaning speed, 0.0116 sqrt(m g / contact area) m/s: brakes and rolling
// friction drop to 0.01 and the aircraft hardly slows.
TEST_F(GroundWheels, HydroplaningTyresLoseTheirGrip)
{
  SURF_register(over_runway);
  runway_code = 160;
  atm.rway_fric_code = 2;
  struct Case {
    float contact_m2;  // 0.02: hydroplaning from 8.1 m/s; 1e-4: from 115 m/s
    bool hydroplanes;
  } cases[] = {{0.02f, true}, {1.0e-4f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contact_m2);
    veh[0].tire_s_contact = c.contact_m2;
    place_slot(0, 0.0, rest_height(), 0.0, 0.0f, 0.0f, 0.0f);
    flt[0].vx = flt[0].vy = 0.0f;
    flt[0].parkbrake = 1.0f;
    fly_for(0.2f);
    flt[0].vz = -25.0f;
    fly_for(0.2f);
    const float v0 = horizontal_speed();
    fly_for(1.0f);
    const float decel = v0 - horizontal_speed();
    if (c.hydroplanes) {
      EXPECT_LT(decel, 0.03f * TEST_LCL_G);
    } else {
      EXPECT_GT(decel, 0.06f * TEST_LCL_G);  // the flooded runway still halves the grip
    }
  }
}

// With the throttle closed and the brakes off only the rolling friction
// slows it: about v^2 / 2 mu_roll g, with the rolling friction of the
// surface: four times the tyre's own on open ground, twice on code 164.
TEST_F(GroundWheels, ClosedThrottleRollsToAStopOnTheRunway)
{
  SURF_register(over_runway);
  struct Case {
    int surface;
    float mu_roll;
  } cases[] = {{160, 0.025f}, {49, 0.1f}, {164, 0.05f}, {167, 0.025f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "surface " << c.surface);
    runway_code = c.surface;
    place_slot(0, 0.0, rest_height(), 0.0, 0.0f, 0.0f, 0.0f);
    flt[0].vx = flt[0].vy = 0.0f;
    flt[0].parkbrake = 0.0f;
    fly_for(0.2f);
    const float v0 = 15.0f;
    const Rollout r = roll_out(v0);
    const double closed = v0 * v0 / (2.0 * c.mu_roll * TEST_LCL_G);
    EXPECT_LT(r.time_s, 200.0f);
    EXPECT_NEAR(r.distance_m, closed, 0.1 * closed);
    EXPECT_EQ(flt[0].onground_all, 1);
  }
}

}  // namespace
