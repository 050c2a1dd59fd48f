// Helicopter rotors: the pilot's clutch, coning, a blade tip striking the
// ground, and a hover held for half a minute on a fixed trim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "PROPEL.h"
#include "test_prop_fixture.h"

namespace {

constexpr float HUB_Y[2] = {1.6f, 1.9f};

class RotorTest : public PropTest {
protected:
  // A piston helicopter with two coaxial rotors on one linked shaft, turning
  // opposite ways so that their torques cancel, clutch in, engine running.
  void build_heli()
  {
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    v.num_engines = 1;
    v.engn_type[0] = 1;
    v.props_linked = 1;
    v.prop_clutch_EQ[0] = 1;
    v.has_clutchswitch = 1;
    v.trq_max_eng = 700;
    v.RSC_redline_ENGN = 290;
    v.RSC_idlespeed_ENGN = 90;
    v.idle_rat[0] = v.idle_rat[1] = 1;
    v.trans_loss = 0.03f;
    v.mi_engn_rpm[0] = 0.8f;
    v.inertia_rat_prop = 1;
    v.MP_max = 29;
    v.power_max = 160000;
    v.SFC[0] = 8e-8f;
    v.fuel_intro_time_prop = 1;
    for (int en = 0; en < 2; ++en) {
      disc_shape d;
      d.kind = 7;
      d.radius = 4.2f;
      d.chord = 0.22f;
      d.blades = 2;
      d.dir = en == 0 ? 1.0f : -1.0f;
      d.mi = 260;
      d.mass = 40;
      d.y = HUB_Y[en];
      make_disc(en, d);
      v.prop_gear_rat[en] = 9;
      f.vert_disc_cant_cyclic[en] = 90;  // shaft up: the disc lifts
      f.POINT_tac_rad[en] = 30;
    }
    f.ENGN_tacrad[0] = 270;
    f.ENGN_burning_fuel[0] = 1;
    f.ENGN_burning_rat[0] = 1;
    f.CONT_ignition[0] = 3;
    f.CONT_mixt[0] = 1;
    f.CONT_thro_use[0] = 0.55f;
    f.m_fuel[0] = 60;
    stg.fuel_tank_sel = 1;
    stg.battery = 1;
    f.ENGN_bat_volt[0] = 1;
    stg.clutch_trq_engag = 1;
    stg.clutch_rat[0] = 1;
  }
  void set_collective(float deg)
  {
    flt[0].POINT_pitch_deg_use[0] = flt[0].POINT_pitch_deg_use[1] = deg;
  }
  // Back to level at 1000 m, at rest.
  void hold()
  {
    flt_struct& f = flt[0];
    place_slot(0, 0.0, 1000.0, 0.0, 0, 0, 0);
    f.vx = f.vy = f.vz = 0;
    f.vx_acf_axis = f.vy_acf_axis = f.vz_acf_axis = 0;
    f.vx_air_on_acf = f.vy_air_on_acf = f.vz_air_on_acf = 0;
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0;
    f.AV_msc = 0;
  }
  // Mean vertical acceleration over the last second of `seconds` held in place.
  float held_accel(float seconds)
  {
    const int n = static_cast<int>(std::lround(seconds / mnw.prd_FM));
    const int last = static_cast<int>(std::lround(1 / mnw.prd_FM));
    float sum = 0;
    for (int k = 0; k < n; ++k) {
      hold();
      fly_frame();
      if (k >= n - last) sum += flt[0].ay;
    }
    return sum / static_cast<float>(last);
  }
};

TEST_F(RotorTest, PilotsClutchReachesFullTorqueAfter50Seconds)
{
  build_heli();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  stg.clutch_rat[0] = 0;
  v.props_linked = 0;  // free to pass torque both ways
  const float full = 1.5f * 700;
  const float loss = 0.03f * 700;
  const int per_second = static_cast<int>(std::lround(1 / mnw.prd_FM));
  struct Case {
    float t, rat;
  } cases[] = {{10, 0.2f}, {25, 0.5f}, {49, 0.98f}, {50, 1.0f}, {60, 1.0f}};
  float t = 0;
  for (const Case& c : cases) {
    while (t < c.t - 1e-3f) {
      // The engine far ahead of its rotor: the clutch slips at its limit.
      f.ENGN_tacrad[0] = 280;
      f.ENGN_TRQ_nm[0] = 500;
      f.POINT_tac_rad[0] = 5;
      for (int k = 0; k < per_second; ++k) get_clutch_trq(0, 45);
      t += 1;
    }
    EXPECT_NEAR(stg.clutch_rat[0], c.rat, 0.004f) << c.t;  // each check below is a step too
    f.ENGN_tacrad[0] = 280;
    EXPECT_NEAR(get_clutch_trq(0, 45) + loss, full * stg.clutch_rat[0], 2) << c.t;
  }
  // Released, it slips out at the same rate.
  stg.clutch_trq_engag = 0;
  for (int k = 0; k < 10 * per_second; ++k) get_clutch_trq(0, 45);
  EXPECT_NEAR(stg.clutch_rat[0], 0.8f, 1e-3f);
}

TEST_F(RotorTest, AutomaticClutchBitesAboveTwiceIdleSpeed)
{
  build_heli();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.has_clutchswitch = 0;
  v.props_linked = 0;
  stg.clutch_trq_engag = 0;
  stg.clutch_rat[0] = 0;
  struct Case {
    float engine, trq, want;
  } cases[] = {
      {1.9f * 90, 500, 0},            // idling: nothing passes
      {2.01f * 90, 500, 1.5f * 700},  // above twice idle: up to 1.5 x the engine's torque
      {2.01f * 90, 100, 100 + (2.01f * 90 - 45) / 290 * 10 * 700},
  };
  for (const Case& c : cases) {
    f.ENGN_tacrad[0] = c.engine;
    f.ENGN_TRQ_nm[0] = c.trq;
    f.POINT_tac_rad[0] = 5;
    const float got = get_clutch_trq(0, 45) + 0.03f * 700;
    EXPECT_NEAR(got, std::min(c.want, 1.5f * 700), 0.5f) << c.engine << " " << c.trq;
  }
  // With a pre-rotator the clutch always passes torque.
  v.has_prerotate = 1;
  f.ENGN_tacrad[0] = 1.9f * 90;
  f.ENGN_TRQ_nm[0] = 500;
  EXPECT_NEAR(get_clutch_trq(0, 45) + 0.03f * 700, 1.5f * 700, 0.5f);
}

// The cone angle settles where thrust less the blade mass figure balances
// the blades' pull at mid-blade, and never beyond 8 degrees.
TEST_F(RotorTest, ConingSettlesOnTheBalanceOfThrustAndPullWithin8Degrees)
{
  build_heli();
  flt_struct& f = flt[0];
  struct Case {
    float omega, pitch;
  } cases[] = {{32, 8}, {26, 12}, {6, 14}, {30, -6}, {3, -10}};
  const float lim = 8 * con.degtorad;
  for (const Case& c : cases) {
    f.POINT_tac_rad[0] = c.omega;
    f.POINT_pitch_deg_use[0] = c.pitch;
    f.POINT_cone_rad[0] = 0;
    spin(0, 25);
    const float force_up = f.POINT_thrust[0] - 40;
    const float force_out = c.omega * c.omega * 2.1f * 40;
    const float want = std::clamp(std::atan(force_up / force_out), -lim, lim);
    EXPECT_NEAR(f.POINT_cone_rad[0], want, 0.002f) << c.omega << " " << c.pitch;
    EXPECT_LE(std::fabs(f.POINT_cone_rad[0]), lim + 1e-6f);
  }
  // Propellers do not cone.
  veh[0].prop_type[0] = 0;
  f.POINT_cone_rad[0] = 0.1f;
  spin(0, mnw.prd_FM);
  EXPECT_EQ(f.POINT_cone_rad[0], 0);
}

TEST_F(RotorTest, TipStrikeStopsTheDiscAndFailsItsEngineOrTheTailRotor)
{
  struct Case {
    int kind, en;
    float ground;  // terrain height under the CG; the hubs sit 1.6 and 1.9 m above it at 1000
    int water, deck, strikes;
  } cases[] = {
      {7, 0, 1001.7f, 0, 0, 1}, {7, 0, 1001.5f, 0, 0, 0}, {5, 1, 1002.0f, 0, 0, 1},
      {7, 0, 1001.7f, 1, 0, 0},  // over water the blade only splashes
      {7, 0, 1001.7f, 1, 1, 1},  // unless over a deck
  };
  for (const Case& c : cases) {
    build_heli();
    flt_struct& f = flt[0];
    veh[0].prop_type[c.en] = c.kind;
    for (char& s : f.fail_stat) s = 0;
    f.i = f.j = 10;
    landuse[10][11] = c.water ? 15 : 0;
    env.over_carr = c.deck;
    f.terrain_y_cg = c.ground;
    f.POINT_pitch_deg_use[c.en] = 6;
    spin(c.en, mnw.prd_FM);
    const int other = c.en == 0 ? 1 : 0;
    EXPECT_EQ(f.POINT_tac_rad[c.en] == 0, c.strikes == 1) << c.kind << " " << c.ground;
    EXPECT_EQ(f.ENGN_tacrad[c.en] == 0, c.strikes == 1) << c.kind << " " << c.ground;
    const int slot = c.kind == 5 ? 48 : 54 + c.en;
    EXPECT_EQ(f.fail_stat[slot] == FLT_FAIL_FAILED, c.strikes == 1) << c.kind << " " << c.ground;
    EXPECT_EQ(f.fail_stat[c.kind == 5 ? 54 + c.en : 48], 0);
    EXPECT_EQ(f.POINT_tac_rad[other], 30);
  }
  landuse[10][11] = 0;
  env.over_carr = 0;
}

// The collective that holds the helicopter level is found by bisection on
// the vertical acceleration with the aircraft held in place; then released
// on that fixed trim it stays within 2 m for 30 s.
TEST_F(RotorTest, HoversOnAFixedTrimFoundBySearch)
{
  build_heli();
  float lo = 0;
  float hi = 16;
  set_collective(lo);
  EXPECT_LT(held_accel(15), -0.5f);  // flat blades: it falls
  set_collective(hi);
  EXPECT_GT(held_accel(15), 0.5f);  // full collective: it climbs
  for (int it = 0; it < 14; ++it) {
    const float mid = 0.5f * (lo + hi);
    set_collective(mid);
    (held_accel(12) > 0 ? hi : lo) = mid;
  }
  const float trim = 0.5f * (lo + hi);
  set_collective(trim);
  EXPECT_NEAR(held_accel(10), 0, 0.05f);

  flt_struct& f = flt[0];
  const float rotor_speed = f.POINT_tac_rad[0];
  double lowest = f.dob_y;
  double highest = f.dob_y;
  for (int k = 0; k < static_cast<int>(std::lround(30 / mnw.prd_FM)); ++k) {
    fly_frame();
    lowest = std::min(lowest, f.dob_y);
    highest = std::max(highest, f.dob_y);
  }
  EXPECT_GT(lowest, 998.0);
  EXPECT_LT(highest, 1002.0);
  // The rotors held their speed and cancelled each other's torque.
  EXPECT_NEAR(f.POINT_tac_rad[0], rotor_speed, 0.02f * rotor_speed);
  EXPECT_NEAR(f.POINT_tac_rad[1], f.POINT_tac_rad[0], 1e-3f * rotor_speed);
  // The heading near 0 either side: just left of north reads just under 360.
  EXPECT_LT(std::fabs(std::remainder(f.psi, 360.0f)) + std::fabs(f.phi) + std::fabs(f.the), 1.0f);
  EXPECT_GT(f.POINT_cone_rad[0], 0);
  EXPECT_LT(f.POINT_cone_rad[0], 8 * con.degtorad);
  EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
}

}  // namespace
