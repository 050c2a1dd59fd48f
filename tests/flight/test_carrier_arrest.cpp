// An arrested landing by script: the small fixture aircraft touches down on
// the moving carrier's angled deck with its hook down, the wire catches it
// through the scene query, and it stops relative to the ship within the
// wire's run of 100 m, still on the deck.
#include <gtest/gtest.h>

#include <cmath>

#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "SHIP.h"
#include "SIM_MAIN_records.h"
#include "SURF_query.h"
#include "integ_wrl_local.h"
#include "test_ground_fixture.h"

namespace {

class CarrierArrest : public GroundTest {
protected:
  void SetUp() override
  {
    GroundTest::SetUp();
    fill_plane_grid(0.0f, 0.0f, 0.0f, 14);
    for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = -9.9e9f;
    env.boat_x[0] = 0.0f, env.boat_z[0] = 0.0f, env.boat_psi[0] = PSI;
    stg.drawboats = 1;
    atm.wave_height = 0.0f;
    stg.wired = stg.cat_waiting = stg.cat_inprog = 0;
    SHIP_reset();
    SHIP_fill_tables();
    // The zero-length first call finds the ship's grid cell and height.
    const float dt = mnw.prd_FM;
    mnw.prd_FM = 0.0f;
    SHIP_motion_step();
    mnw.prd_FM = dt;
  }
  void TearDown() override
  {
    stg.drawboats = 0;
    stg.wired = 0;
    GroundTest::TearDown();
  }
  // The aircraft's position in the carrier's model frame (x starboard, z aft).
  static void model_xz(float* mx, float* mz)
  {
    const float p = env.boat_psi[0] * con.degtorad, c = std::cos(p), s = std::sin(p);
    const float dx = static_cast<float>(flt[0].dob_x) - env.boat_x[0];
    const float dz = static_cast<float>(flt[0].dob_z) - env.boat_z[0];
    *mx = dx * c + dz * s;
    *mz = dz * c - dx * s;
  }
  static constexpr float PSI = 25.0f;
};

TEST_F(CarrierArrest, HookedLandingStopsWithinTheWireRun)
{
  // On the angled deck's centre line near the stern, 45 m/s along it.
  const float p = PSI * con.degtorad, lx = -3.0f, lz = 115.0f;
  const float x = lx * std::cos(p) - lz * std::sin(p), z = lz * std::cos(p) + lx * std::sin(p);
  const float hdg = PSI - 8.0f;
  place_slot(0, x, env.boat_y[0] + 21.0f + rest_height(), z, hdg, 0.0f, 0.0f);
  flt_struct& f = flt[0];
  f.V_msc = 45.0f;
  f.vx = 45.0f * std::sin(hdg * con.degtorad);
  f.vz = -45.0f * std::cos(hdg * con.degtorad);
  stg.arrest_gear = 1;

  float caught_mz = 0.0f, accel = 0.0f;
  float mx = 0.0f, mz = 0.0f;
  for (int n = 0; n < static_cast<int>(10.0f / mnw.prd_FM); ++n) {
    SHIP_motion_step();
    fly_frame();
    if (stg.wired && accel == 0.0f) {
      model_xz(&mx, &caught_mz);
      accel = stg.trap_accel;
    }
  }
  ASSERT_GT(accel, 0.0f) << "never caught";
  // Caught at close to 30 m/s over the deck: about 4.5 m/s2.
  EXPECT_NEAR(accel, 4.5f, 0.8f);
  model_xz(&mx, &mz);
  const float run = caught_mz - mz;
  EXPECT_GT(run, 50.0f);
  EXPECT_LT(run, 110.0f) << "beyond the wire's run";
  EXPECT_EQ(env.over_carr, 1) << "off the deck at model x " << mx << " z " << mz;
  // At the ship's speed and heading, standing on the deck 21 m up.
  const float vsx = 15.0f * std::sin(env.boat_psi[0] * con.degtorad);
  const float vsz = -15.0f * std::cos(env.boat_psi[0] * con.degtorad);
  EXPECT_LT(std::hypot(f.vx - vsx, f.vz - vsz), 1.5f);
  EXPECT_NEAR(f.dob_y - env.boat_y[0] - 21.0, rest_height(), 0.5);
}

}  // namespace

namespace {

// A catapult launch by script: rolled at the ship's speed onto the catapult
// box on all wheels, the scene query sets the parking brake and arms the
// launch; released, the shuttle, running the track at a steady pace, carries
// the aircraft to its own speed over the deck (the track over the stroke
// time) before the bow.
TEST_F(CarrierArrest, CatapultLaunchFromTheBox)
{
  veh[0].Vso_kts = 50.0f;
  const float p = PSI * con.degtorad, lx = -12.5f, lz = -58.4f;
  const float x = lx * std::cos(p) - lz * std::sin(p), z = lz * std::cos(p) + lx * std::sin(p);
  place_slot(0, x, env.boat_y[0] + 21.0f + rest_height(), z, PSI, 0.0f, 0.0f);
  flt_struct& f = flt[0];
  f.V_msc = 15.0f;
  f.vx = 15.0f * std::sin(p);
  f.vz = -15.0f * std::cos(p);
  for (int n = 0; n < 25; ++n) {
    SHIP_motion_step();
    fly_frame();
    WRL_launches();
  }
  ASSERT_EQ(stg.cat_waiting, 1);
  EXPECT_EQ(f.parkbrake, 1.0f);
  f.parkbrake = 0.0f;
  WRL_launches();
  ASSERT_EQ(stg.cat_inprog, 1);
  float rel = 0.0f, mx = 0.0f, mz = 0.0f;
  for (int n = 0; n < 200 && stg.cat_inprog; ++n) {
    SHIP_motion_step();
    fly_frame();
    WRL_launches();
    rel = std::hypot(f.vx - 15.0f * std::sin(p), f.vz + 15.0f * std::cos(p));
    model_xz(&mx, &mz);
  }
  EXPECT_EQ(stg.cat_inprog, 0);
  const float shuttle = catapult_length_m() / catapult_stroke_s();
  EXPECT_NEAR(rel, shuttle, 0.15f * shuttle);
  EXPECT_LT(mz, -130.0f) << "the stroke ended short of the bow";
  EXPECT_NEAR(mx, -9.1f, 3.0f);
}

}  // namespace

namespace {

// An aircraft without a landing stall speed gets a stroke time of 0 rather
// than a division by zero, and a frame of no time damps with no rate: the
// shuttle stands at the middle of its track and its forces stay finite.
TEST_F(CarrierArrest, CatapultWithoutStallSpeedOrTimeStaysFinite)
{
  veh[0].Vso_kts = 0.0f;
  EXPECT_EQ(catapult_stroke_s(), 0.0f);
  flt[0].m_total = 1000.0f;
  stg.cat_waiting = 1;
  const float dt = mnw.prd_FM;
  mnw.prd_FM = 0.0f;
  gck.t_acf_old = mnw.totl_time;
  add_catapult_forces();
  EXPECT_TRUE(std::isfinite(flt[0].faxil_gear_acf));
  EXPECT_TRUE(std::isfinite(flt[0].fside_gear_acf));
  EXPECT_TRUE(std::isfinite(flt[0].fnrml_gear_acf));
  mnw.prd_FM = dt;
  stg.cat_waiting = 0;
  stg.cat_inprog = 1;
  mnw.totl_time += 100.0f;
  add_catapult_forces();
  EXPECT_EQ(stg.cat_inprog, 1) << "no stroke time: the stroke does not end by time";
  stg.cat_inprog = 0;
}

}  // namespace
