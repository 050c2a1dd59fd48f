// A carrier start by script: the liner starts on the catapult of a carrier
// steaming at sea, waits hooked up on the moving deck with its parking brake
// set, and when the brake comes off the shuttle throws it along the deck and
// off the bow. Frames as the frame step runs them, without a window: the
// ships in the world step, then the world and the aircraft.
#include <gtest/gtest.h>

#include <cmath>

#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "SHIP.h"
#include "integ_acf.h"
#include "integ_wrl.h"
#include "start_fixture.h"

namespace {

class CarrierScript : public StartTest {
protected:
  void SetUp() override
  {
    StartTest::SetUp();
    fill_grid(0.0f, 14);
    for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = -9.9e9f;
    env.boat_x[0] = 3000.0f, env.boat_y[0] = 0.0f, env.boat_z[0] = -6000.0f, env.boat_psi[0] = 40.0f;
    atm.wave_height = 0.0f;
    SHIP_reset();
    SHIP_fill_tables();
  }
  static void frame()
  {
    SHIP_motion_step();
    WORLD_math_in_flight();
    PLANE_math_in_flight(0);  // the world step keeps the clock
    // The main loop ends a start's first frame so: from then on the start's
    // floor no longer holds the aircraft up and its wheels take its weight.
    mnw.first_miss_cycle = 0;
  }
  // The aircraft in the carrier's model frame (x starboard, z aft).
  static void model_xz(float* mx, float* mz)
  {
    const float p = env.boat_psi[0] * con.degtorad, c = std::cos(p), s = std::sin(p);
    const float dx = static_cast<float>(flt[0].dob_x) - env.boat_x[0];
    const float dz = static_cast<float>(flt[0].dob_z) - env.boat_z[0];
    *mx = dx * c + dz * s;
    *mz = dz * c - dx * s;
  }
};

TEST_F(CarrierScript, WaitsOnTheMovingDeckThenTheShuttleThrowsItForward)
{
  init_flt_0(START_CARRIER_CAT, 0);
  ASSERT_EQ(stg.cat_waiting, 1);
  ASSERT_EQ(stg.drawboats, 1);
  mnw.prd_FM = 1.0f / 30.0f;
  // Waiting, the shuttle's spring holds the nose wheel near the track's
  // start: the aircraft stays on the deck by the catapult, on its gear, and
  // the ship carries it along.
  float mx = 0.0f, mz = 0.0f, zmin = 1e9f, zmax = -1e9f;
  int off_deck = 0, off_wheels = 0;
  for (int n = 0; n < 300; ++n) {
    frame();
    model_xz(&mx, &mz);
    off_deck += env.over_carr == 0;
    off_wheels += flt[0].onground_any == 0;
    EXPECT_NEAR(mx, -12.5f, 1.5f) << n;
    zmin = std::min(zmin, mz), zmax = std::max(zmax, mz);
  }
  EXPECT_EQ(off_deck, 0);
  EXPECT_EQ(off_wheels, 0) << "standing on the deck, yet not on its wheels";
  // The start puts the centre of gravity at the track's start and the spring
  // pulls the nose wheel there: the aircraft swings about the place where
  // its nose wheel stands on the track's start.
  EXPECT_NEAR(0.5f * (zmin + zmax), -60.0f - veh[0].gear_znodef[67], 3.0f);
  EXPECT_EQ(stg.cat_waiting, 1);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);
  EXPECT_GT(zmin, -62.0f);
  EXPECT_LT(zmax, -15.0f);
  EXPECT_NEAR(flt[0].dob_y - env.boat_y[0] - 21.0, veh[0].h_eqlbm, 1.5);

  // Released: the stroke runs its time and throws the aircraft forward along
  // the deck well past the ship's own speed.
  flt[0].parkbrake = 0.0f;
  int frames = 0;
  for (; frames < 600 && (stg.cat_waiting || stg.cat_inprog); ++frames) frame();
  EXPECT_EQ(stg.cat_inprog, 0);
  EXPECT_NEAR(frames * mnw.prd_FM, catapult_stroke_s(), 2.0f * mnw.prd_FM);
  model_xz(&mx, &mz);
  EXPECT_LT(mz, -90.0f) << "the shuttle did not pull the aircraft forward";
  const float p = env.boat_psi[0] * con.degtorad;
  const float ahead = (flt[0].vx - 15.0f * std::sin(p)) * std::sin(p) - (flt[0].vz + 15.0f * std::cos(p)) * std::cos(p);
  EXPECT_GT(ahead, 1.5f * veh[0].Vso_kts * con.ktstomsc * 0.8f) << "slow over the deck at the stroke's end";
}

}  // namespace
