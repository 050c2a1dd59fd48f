// The ships' motion in the world step: steering clear of the region's edge
// and of land, rocking with the sea, and the landing aids on the moving decks.
#include <cmath>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_coords.h"
#include "SHIP.h"
#include "SIM_MAIN_records.h"
#include "ship_fixture.h"

namespace {

class ShipMotion : public ShipTest {
protected:
  // One frame of the world step's ship part after a zero-length frame that
  // lets the ships find their grid cells.
  static void settle_then_step(float dt)
  {
    mnw.prd_FM = 0.0f;
    SHIP_motion_step();
    mnw.prd_FM = dt;
    SHIP_motion_step();
  }
};

// Each blocked side turns the ship to starboard at 0.2 v while it heads
// toward that side, bounds inclusive; an open sea leaves it straight.
TEST_F(ShipMotion, TurnsAwayFromBlockedSidesOnly)
{
  struct Case {
    int i, j;
    float psi, v, rate;
    const char* why;
  } cases[] = {
      {445, 200, 90.0f, 15.0f, 3.0f, "east edge, heading east"},
      {444, 200, 0.0f, 15.0f, 3.0f, "east edge counts from 6 cells in"},
      {443, 200, 90.0f, 15.0f, 0.0f, "7 cells in: open"},
      {445, 200, 181.0f, 15.0f, 0.0f, "east edge, heading away"},
      {4, 200, 180.0f, 10.0f, 2.0f, "west edge at exactly 180"},
      {4, 200, 179.9f, 10.0f, 0.0f, "west edge just short of 180"},
      {200, 396, 300.0f, 15.0f, 3.0f, "north edge heading north-west"},
      {200, 3, 100.0f, 15.0f, 3.0f, "south edge heading south-east"},
      {200, 200, 45.0f, 15.0f, 0.0f, "open sea"},
      {9999, 200, 45.0f, 15.0f, 3.0f, "off the grid: taken at its edge"},
      {200, -7, 200.0f, 10.0f, 2.0f, "below the grid: the south edge"},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SHIP_turn_rate(c.i, c.j, c.psi, c.v), c.rate) << c.why;

  // Land two cells east of the ship blocks the east; west is still open.
  landuse[202][200] = landuse[203][200] = landuse[202][201] = landuse[203][201] = 1;
  landuse[203][200] = landuse[204][200] = landuse[203][201] = landuse[204][201] = 1;
  EXPECT_FLOAT_EQ(SHIP_turn_rate(200, 200, 90.0f, 15.0f), 3.0f);
  EXPECT_FLOAT_EQ(SHIP_turn_rate(200, 200, 270.0f, 15.0f), 0.0f);
}

// A carrier heading east within 6 cells of the east edge turns at +3 deg/s
// while it steams on at 15 m/s; the frigate out in the open keeps straight.
TEST_F(ShipMotion, CarrierNearTheEastEdgeTurnsToStarboard)
{
  env.boat_x[0] = grid_x(446) + 50.0f, env.boat_z[0] = grid_z(200) - 50.0f, env.boat_psi[0] = 90.0f;
  env.boat_x[1] = grid_x(200) + 50.0f, env.boat_z[1] = grid_z(100) - 50.0f, env.boat_psi[1] = 20.0f;
  const float x0 = env.boat_x[0], z0 = env.boat_z[0], fx0 = env.boat_x[1], fz0 = env.boat_z[1];
  settle_then_step(0.5f);
  EXPECT_FLOAT_EQ(env.boat_vpsi[0], 3.0f);
  EXPECT_FLOAT_EQ(env.boat_psi[0], 91.5f);
  EXPECT_NEAR(env.boat_x[0] - x0, 7.5f, 1e-3f);
  EXPECT_NEAR(env.boat_z[0] - z0, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(env.boat_vpsi[1], 0.0f);
  EXPECT_FLOAT_EQ(env.boat_psi[1], 20.0f);
  const float s = std::sin(20.0f * con.degtorad), c = std::cos(20.0f * con.degtorad);
  EXPECT_NEAR(env.boat_x[1] - fx0, 5.0f * s, 1e-3f);
  EXPECT_NEAR(env.boat_z[1] - fz0, -5.0f * c, 1e-3f);

  // It keeps turning until the east test no longer applies.
  mnw.prd_FM = 1.0f;
  for (int k = 0; k < 40; ++k) SHIP_motion_step();
  EXPECT_GT(env.boat_psi[0], 180.0f);
  EXPECT_LT(env.boat_psi[0], 184.0f);
}

// Nothing moves with the ships switched off, in a replay (they still rock),
// or while paused.
TEST_F(ShipMotion, StillWhenOffReplayingOrPaused)
{
  env.boat_x[0] = 1000.0f, env.boat_z[0] = 2000.0f, env.boat_psi[0] = 33.0f;
  atm.wave_height = 2.0f;
  mnw.totl_time = 1.0f;
  stg.drawboats = 0;
  settle_then_step(1.0f);
  EXPECT_EQ(env.boat_x[0], 1000.0f);
  EXPECT_EQ(env.boat_the[0], 0.0f);
  stg.drawboats = 1;
  mnw.replay_mode = 1;
  settle_then_step(1.0f);
  EXPECT_EQ(env.boat_x[0], 1000.0f);
  EXPECT_NE(env.boat_the[0], 0.0f) << "a replay still rocks the ships";
  mnw.replay_mode = 0;
  mnw.paused = 1;
  settle_then_step(1.0f);
  EXPECT_EQ(env.boat_x[0], 1000.0f);
  EXPECT_EQ(env.boat_psi[0], 33.0f);
}

// Pitch and roll swing in phase with the wave height as amplitude scale; a
// calm sea keeps both ships level with no rates.
TEST_F(ShipMotion, RocksWithTheWavesAndLevelInACalm)
{
  env.boat_x[0] = 1000.0f, env.boat_z[0] = 2000.0f;
  env.boat_x[1] = -3000.0f, env.boat_z[1] = 500.0f;
  mnw.totl_time = 1.3f;
  atm.wave_height = 0.0f;
  settle_then_step(0.1f);
  for (int s : {0, 1}) {
    EXPECT_EQ(env.boat_the[s], 0.0f);
    EXPECT_EQ(env.boat_phi[s], 0.0f);
    EXPECT_EQ(env.boat_vthe[s], 0.0f);
    EXPECT_EQ(env.boat_vphi[s], 0.0f);
    EXPECT_EQ(env.boat_y[s], 0.0f) << "on the water under it";
  }
  atm.wave_height = 2.0f;
  SHIP_motion_step();
  const struct {
    float f, A, B;
  } sea[2] = {{0.7f, 1.0f, 3.0f}, {1.5f, 3.0f, 6.0f}};
  for (int s : {0, 1}) {
    const float t = 1.3f, f = sea[s].f;
    EXPECT_NEAR(env.boat_the[s], sea[s].A * std::sin(f * t), 1e-5f) << s;
    EXPECT_NEAR(env.boat_phi[s], sea[s].B * std::sin(f * t), 1e-5f) << s;
    EXPECT_NEAR(env.boat_vthe[s], f * sea[s].A * std::cos(f * t), 1e-5f) << s;
    EXPECT_NEAR(env.boat_vphi[s], f * sea[s].B * std::cos(f * t), 1e-5f) << s;
  }
}

// The carrier's aids sit on deck light 30 turned by the heading, its
// localizer 8 degrees left of the ship's heading; the frigate's 55 m astern
// and 7 m up. The viewer's offset from 17 m above the carrier is kept.
TEST_F(ShipMotion, LandingAidsFollowTheDecks)
{
  struct Case {
    float psi, loc;
  } cases[] = {{5.0f, 357.0f}, {90.0f, 82.0f}, {200.0f, 192.0f}};
  for (const Case& c : cases) {
    env.boat_x[0] = 1200.0f, env.boat_z[0] = -800.0f, env.boat_psi[0] = c.psi;
    env.boat_x[1] = -2500.0f, env.boat_z[1] = 3000.0f, env.boat_psi[1] = c.psi;
    ren.view_xyz[0] = 1300.0f, ren.view_xyz[1] = 140.0f, ren.view_xyz[2] = 100.0f;
    mnw.prd_FM = 0.0f;
    SHIP_motion_step();
    EXPECT_FLOAT_EQ(vec_nav[0].psi_true, c.loc) << c.psi;
    EXPECT_FLOAT_EQ(vec_nav[1].psi_true, c.loc + 400000.0f);
    EXPECT_FLOAT_EQ(vec_nav[2].psi_true, 0.0f);
    EXPECT_FLOAT_EQ(vec_nav[3].psi_true, c.psi);
    const float p = c.psi * con.degtorad;
    const float lx = -12.057f, lz = 54.295f;
    const float ref[3] = {1200.0f + lx * std::cos(p) - lz * std::sin(p), 21.0f,
                          -800.0f + lz * std::cos(p) + lx * std::sin(p)};
    const float fr[3] = {-2500.0f - 55.0f * std::sin(p), 7.0f, 3000.0f + 55.0f * std::cos(p)};
    for (int k = 0; k < 6; ++k) {
      const float* q = k < 3 ? ref : fr;
      double lat, lon, ele;
      xdob_latlonel_with_xyz(&lat, &lon, &ele, q[0], q[1], q[2]);
      EXPECT_NEAR(vec_nav[k].lat, lat, 1e-5) << k;  // about a metre, in single precision
      EXPECT_NEAR(vec_nav[k].lon, lon, 1e-5) << k;
      EXPECT_NEAR(vec_nav[k].h, ele, 0.05) << k;
      EXPECT_EQ(vec_nav[k].inreg, 1);
    }
    EXPECT_FLOAT_EQ(atc.carr_dxyz[0], 100.0f);
    EXPECT_FLOAT_EQ(atc.carr_dxyz[1], 140.0f - 17.0f);
    EXPECT_FLOAT_EQ(atc.carr_dxyz[2], 900.0f);
  }
}

// On Mars, or with a navaid list shorter than the six ship aids, nothing is
// written past the list.
TEST_F(ShipMotion, ShortNavaidListIsLeftAlone)
{
  env.boat_x[0] = 1200.0f, env.boat_z[0] = -800.0f, env.boat_psi[0] = 50.0f;
  vec_nav.resize(4);
  vec_nav.shrink_to_fit();
  SHIP_motion_step();
  EXPECT_EQ(vec_nav.size(), 4u);
  EXPECT_EQ(vec_nav[0].psi_true, 0.0f);
  vec_nav.clear();
  env.planet = 1;
  SHIP_motion_step();
  EXPECT_TRUE(vec_nav.empty());
  env.planet = 0;
}

// The model tables: the deck's extent, the landing reference and the
// landing aid's row, the frigate's helicopter deck, a crane's tip.
TEST_F(ShipMotion, ModelTablesHoldTheDeckAndItsLights)
{
  float xmin = 1e9f, xmax = -1e9f, zmin = 1e9f, zmax = -1e9f;
  for (int n = 12; n <= 23; ++n) {
    EXPECT_EQ(carr_pxyz[n][1][1], 21.0f) << n;
    xmin = std::min(xmin, carr_pxyz[n][1][0]), xmax = std::max(xmax, carr_pxyz[n][1][0]);
    zmin = std::min(zmin, carr_pxyz[n][1][2]), zmax = std::max(zmax, carr_pxyz[n][1][2]);
  }
  EXPECT_EQ(xmin, -35.0f);
  EXPECT_EQ(xmax, 36.0f);
  EXPECT_EQ(zmin, -154.0f);
  EXPECT_EQ(zmax, 160.0f);
  EXPECT_NEAR(carr_lxyz[30][0], -12.057f, 1e-3f);
  EXPECT_NEAR(carr_lxyz[30][2], 54.295f, 1e-3f);
  EXPECT_NEAR(carr_lxyz[19][0], -35.0f, 1e-4f);
  EXPECT_NEAR(carr_lxyz[62][2], -71.0f, 1e-3f);
  EXPECT_EQ(carr_lxyz[66][0], -35.0f);
  EXPECT_EQ(carr_lxyz[66][1], 23.0f);
  EXPECT_EQ(carr_lxyz[63][0], -39.5f);
  EXPECT_EQ(carr_lxyz[69][0], -30.5f);
  // The mast: 0.8 m square, from the island roof at 36 m to 51 m.
  EXPECT_NEAR(carr_pxyz[46][0][0] - carr_pxyz[44][0][0], 0.8f, 1e-5f);
  EXPECT_EQ(carr_pxyz[48][0][1] - carr_pxyz[44][0][1], 15.0f);
  EXPECT_EQ(frig_pxyz[10][1][0] - frig_pxyz[2][1][0], 30.0f);
  EXPECT_EQ(frig_pxyz[2][1][2] - frig_pxyz[3][1][2], 30.0f);
  EXPECT_NEAR(std::hypot(crane1_tip_x - 35.0f, crane1_tip_y - 117.0f), 106.0f, 1e-3f);
  EXPECT_NEAR(crane3_tip_x, -109.95f, 0.01f);
  EXPECT_EQ(orig_pxyz[20][1][1], 97.0f) << "the rig's helideck top";
}

}  // namespace
