// The vessels in the scene query: the decks under the user's aircraft, the
// carrier's arresting wire and catapult hook-up, and the landing aid's ball.
#include <cmath>

#include "HL_TYPES.h"
#include "SHIP.h"
#include "SURF_query.h"
#include "ship_fixture.h"

namespace {

class ShipDecks : public ShipTest {
protected:
  void SetUp() override
  {
    ShipTest::SetUp();
    env.boat_x[0] = 2000.0f, env.boat_y[0] = 0.0f, env.boat_z[0] = -3000.0f, env.boat_psi[0] = 0.0f;
    stg.wired = stg.cat_waiting = stg.cat_inprog = 0;
    stg.arrest_gear = 0;
    flt_struct& f = flt[0];
    f.V_msc = 0.0f;
    f.beta = 0.0f;
    f.onground_any = f.onground_all = 0;
    f.parkbrake = 0.0f;
  }
  // The aircraft at model-frame point (mx, mz) of the carrier at its heading.
  static void at_carrier(float mx, float mz)
  {
    const float p = env.boat_psi[0] * con.degtorad;
    query(env.boat_x[0] + mx * std::cos(p) - mz * std::sin(p), env.boat_z[0] + mz * std::cos(p) + mx * std::sin(p));
  }
  static void query(double x, double z)
  {
    flt[0].dob_x = x;
    flt[0].dob_z = z;
    SURF_scene_query(x, 30.0, z);
  }
};

// Heading north: 30 m east of the reference point is over the island's
// sponson, 40 m west is beyond the angled deck's sponson.
TEST_F(ShipDecks, CarrierDeckHeadingNorth)
{
  query(2030.0, -3000.0);
  EXPECT_EQ(env.over_carr, 1);
  EXPECT_EQ(env.surf_tex, 156);
  query(1960.0, -3000.0);
  EXPECT_EQ(env.over_carr, 0);
  EXPECT_EQ(env.surf_tex, 49);
  query(1970.0, -3000.0);
  EXPECT_EQ(env.over_carr, 1) << "30 m west: the angled deck's sponson";
}

// Turned by the heading: the bow, the angled deck and the water beside them.
TEST_F(ShipDecks, CarrierDeckTurnsWithTheShip)
{
  struct Case {
    float psi, mx, mz;
    int over;
  } cases[] = {{0, 0, 0, 1},        {90, 0, -150, 1},   {90, 0, -160, 0},  {90, -30, 0, 1},
               {90, 25, -140, 0},   {235, -34, 70, 1},  {235, -34, 100, 0}, {235, 15, 150, 1},
               {235, 21, 156, 0},   {330, 35, 90, 1}};
  for (const Case& c : cases) {
    env.boat_psi[0] = c.psi;
    at_carrier(c.mx, c.mz);
    EXPECT_EQ(env.over_carr, c.over) << c.psi << " " << c.mx << " " << c.mz;
  }
  // Off with the ships switched off, or the carrier outside the region.
  env.boat_psi[0] = 0.0f;
  stg.drawboats = 0;
  at_carrier(0, 0);
  EXPECT_EQ(env.over_carr, 0);
  stg.drawboats = 1;
  env.boat_x[0] = 9.9e6f;
  query(9.9e6, -3000.0);
  EXPECT_EQ(env.over_carr, 0);
}

// Hook down, wheels touching, 45 m/s inside the wire area: caught with the
// deceleration that stops it relative to the ship in 100 m, 4.5 m/s2.
TEST_F(ShipDecks, WireCatchesAHookedLanding)
{
  env.boat_psi[0] = 30.0f;
  flt_struct& f = flt[0];
  struct Case {
    int hook, ground;
    float v, beta, mx, mz;
    int wired;
    float accel;
  } cases[] = {{1, 1, 45.0f, 0.0f, -5.0f, 100.0f, 1, 4.5f},  {1, 1, 55.0f, 3.0f, -10.0f, 120.0f, 1, 8.0f},
               {0, 1, 45.0f, 0.0f, -5.0f, 100.0f, 0, 0.0f},  {1, 0, 45.0f, 0.0f, -5.0f, 100.0f, 0, 0.0f},
               {1, 1, 24.0f, 0.0f, -5.0f, 100.0f, 0, 0.0f},  {1, 1, 45.0f, 95.0f, -5.0f, 100.0f, 0, 0.0f},
               {1, 1, 45.0f, 0.0f, -5.0f, 60.0f, 0, 0.0f},   {1, 1, 45.0f, 0.0f, 10.0f, 100.0f, 0, 0.0f}};
  for (const Case& c : cases) {
    stg.wired = 0;
    stg.trap_accel = 0.0f;
    stg.arrest_gear = c.hook;
    f.onground_any = c.ground;
    f.V_msc = c.v;
    f.beta = c.beta;
    at_carrier(c.mx, c.mz);
    EXPECT_EQ(stg.wired, c.wired) << c.v << " " << c.mx << " " << c.mz;
    EXPECT_FLOAT_EQ(stg.trap_accel, c.accel);
  }
  // Held until the aircraft is 2 m/s slower than the ship.
  stg.wired = 1;
  f.V_msc = 13.5f;
  at_carrier(-5.0f, 60.0f);
  EXPECT_EQ(stg.wired, 1);
  f.V_msc = 12.9f;
  at_carrier(-5.0f, 60.0f);
  EXPECT_EQ(stg.wired, 0);
}

// Rolling slowly into the catapult box on all wheels sets the parking brake
// and arms the launch; too fast, a wheel up, or off the box does not.
TEST_F(ShipDecks, CatapultBoxSetsTheParkingBrake)
{
  env.boat_psi[0] = 120.0f;
  flt_struct& f = flt[0];
  struct Case {
    int all;
    float v, mx, mz;
    int waiting;
  } cases[] = {{1, 30.0f, -12.5f, -55.0f, 1}, {1, 0.0f, -16.0f, -58.5f, 1}, {1, 36.0f, -12.5f, -55.0f, 0},
               {0, 30.0f, -12.5f, -55.0f, 0}, {1, 30.0f, -7.5f, -55.0f, 0},  {1, 30.0f, -12.5f, -60.0f, 0}};
  for (const Case& c : cases) {
    stg.cat_waiting = 0;
    f.parkbrake = 0.0f;
    f.onground_all = c.all;
    f.V_msc = c.v;
    at_carrier(c.mx, c.mz);
    EXPECT_EQ(stg.cat_waiting, c.waiting) << c.v << " " << c.mx << " " << c.mz;
    EXPECT_EQ(f.parkbrake, c.waiting ? 1.0f : 0.0f);
  }
  // A running stroke ends when the aircraft is off the deck.
  stg.cat_waiting = 0;
  stg.cat_inprog = 1;
  at_carrier(-12.0f, -150.0f);
  EXPECT_EQ(stg.cat_inprog, 1);
  at_carrier(-12.0f, -170.0f);
  EXPECT_EQ(stg.cat_inprog, 0);
}

// The frigate's helicopter deck turns with it; the platform's and the rig's
// helidecks are obstruction tops at their heights.
TEST_F(ShipDecks, FrigateAndPlatformDecks)
{
  env.boat_x[1] = -1000.0f, env.boat_z[1] = 500.0f, env.boat_psi[1] = 90.0f;
  // Heading east the helicopter deck (model z 40..70, aft) lies west.
  query(-1055.0, 500.0);
  EXPECT_EQ(env.over_frig, 1);
  EXPECT_EQ(env.surf_tex, 156);
  query(-1000.0, 445.0);
  EXPECT_EQ(env.over_frig, 0);

  env.boat_x[4] = 3000.0f, env.boat_y[4] = 1.5f, env.boat_z[4] = 3000.0f;
  env.boat_x[3] = -3000.0f, env.boat_y[3] = -0.5f, env.boat_z[3] = 3000.0f;
  query(3000.0, 3065.0);
  EXPECT_EQ(env.over_obs, 1);
  EXPECT_EQ(env.obj_y_top, 61.5f);
  query(3000.0, 3000.0);
  EXPECT_EQ(env.over_obs, 0);
  query(-3010.0, 3090.0);
  EXPECT_EQ(env.over_obs, 1);
  EXPECT_EQ(env.obj_y_top, 96.5f);
}

// An edge whose ends coincide never holds the point.
TEST(ShipEdge, DegenerateEdgeIsNeverInside)
{
  EXPECT_EQ(inside_cw_reg_rotated(3, 4, 3, 4, 3, 4, 0, 1), 0);
  EXPECT_EQ(inside_cw_reg_rotated(0, 10, 0, -10, 5, 0, 0, 1), 1);
  EXPECT_EQ(inside_cw_reg_rotated(0, 10, 0, -10, -5, 0, 0, 1), 0);
  // Turned by 180 degrees the same edge runs the other way.
  EXPECT_EQ(inside_cw_reg_rotated(0, 10, 0, -10, -5, 0, 0, -1), 1);
}

// The ball: level and yellow on the 4-degree path, 2 m per degree off it,
// red more than a degree low, held at 4 m high; a viewer straight above.
TEST(ShipBall, OffsetAndColourFromTheViewerElevation)
{
  struct Case {
    float e_deg, offset;
    bool red;
  } cases[] = {{4.0f, 0.0f, false}, {3.05f, -1.9f, false}, {2.9f, -2.2f, true},
               {6.0f, 4.0f, false}, {9.0f, 4.0f, false},  {-5.0f, -4.0f, true}};
  for (const Case& c : cases) {
    const float d = 1500.0f, h = d * std::tan(c.e_deg * 3.14159265f / 180.0f);
    const float v[3] = {d * 0.6f, h, -d * 0.8f};
    const SHIP_ball b = SHIP_landing_ball(v);
    EXPECT_NEAR(b.offset_m, c.offset, 1e-3f) << c.e_deg;
    EXPECT_EQ(b.rgb[0], 1.0f);
    EXPECT_EQ(b.rgb[1], c.red ? 0.0f : 1.0f) << c.e_deg;
    EXPECT_EQ(b.rgb[2], 0.0f);
  }
  const float above[3] = {0.0f, 300.0f, 0.0f};
  EXPECT_EQ(SHIP_landing_ball(above).offset_m, 4.0f);
}

}  // namespace
