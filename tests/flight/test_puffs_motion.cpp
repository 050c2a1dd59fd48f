// Smoke and dust puffs of the scene's list: the random spread of a spawn,
// slots reused, and the motion of the world step (wind and the calm-air
// drift, drag, growth, the ground, behaviour codes, water on fires).
#include <cmath>
#include <vector>

#include "FLTUTIL_ground.h"
#include "HL_TYPES.h"
#include "PUFF_list.h"
#include "SIM_MAIN_records.h"
#include "flight_fixture.h"
#include "plat_rand.h"

namespace {

constexpr float DT = TEST_PRD_FM;

class PuffMotion : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    PUFF_clear();
    atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
    atm.set_wind_dir_mag[0] = 0.0f;
    env.mag_var = 0.0f;
    for (int f = 0; f < FIRE_SLOTS; ++f) scn.fire_on[f] = 0;
  }
  void TearDown() override
  {
    PUFF_clear();
    FlightTest::TearDown();
  }
  static float ground(float x, float z)
  {
    float vx, vy, vz;
    int i = 0, j = 0;
    return find_local_y(x, z, &vx, &vy, &vz, &i, &j, 1);
  }
};

}  // namespace

// A spawn spreads speed (10 %, dumped water 1 %), size, growth and opacity
// around what was asked; the same seed gives the same puffs.
TEST_F(PuffMotion, SpawnSpreadAndSeed)
{
  struct Case {
    int code;
    float delv;
  } cases[] = {{19, 0.1f}, {3, 0.01f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PUFF_clear();
    crt_srand(11);
    for (int k = 0; k < 300; ++k) spawn_puff(0, 500, 0, 10.0f, -20.0f, 30.0f, 4.0f, c.code, 0.5f);
    const float vlo = (1 - c.delv) * (1 - c.delv), vhi = (1 + c.delv) * (1 + c.delv);
    float min_size = 1e9f, max_size = 0;
    for (const vec_puf_struct& p : vec_puf) {
      EXPECT_GE(p.s_vx, 10.0f * vlo - 1e-4f);
      EXPECT_LE(p.s_vx, 10.0f * vhi + 1e-4f);
      EXPECT_LE(p.s_vy, -20.0f * vlo + 1e-4f);
      EXPECT_GE(p.s_vy, -20.0f * vhi - 1e-4f);
      EXPECT_GE(p.s_size, 2.0f);
      EXPECT_LE(p.s_size, 6.0f);
      EXPECT_GE(p.s_dsize, 0.16f - 1e-6f);
      EXPECT_LE(p.s_dsize, 0.32f + 1e-6f);
      EXPECT_GE(p.s_alpha, 0.25f);
      EXPECT_LE(p.s_alpha, 1.0f);
      EXPECT_GE(p.s_rot, 0.0f);
      EXPECT_LE(p.s_rot, 360.0f);
      min_size = std::fmin(min_size, p.s_size);
      max_size = std::fmax(max_size, p.s_size);
    }
    EXPECT_LT(min_size, 2.5f) << "the spread is used";
    EXPECT_GT(max_size, 5.5f);
    const std::vector<vec_puf_struct> first = vec_puf;
    PUFF_clear();
    crt_srand(11);
    for (int k = 0; k < 300; ++k) spawn_puff(0, 500, 0, 10.0f, -20.0f, 30.0f, 4.0f, c.code, 0.5f);
    ASSERT_EQ(vec_puf.size(), first.size());
    for (size_t k = 0; k < first.size(); ++k) {
      EXPECT_EQ(vec_puf[k].s_size, first[k].s_size);
      EXPECT_EQ(vec_puf[k].s_vz, first[k].s_vz);
    }
  }
}

// A spawn with every slot live appends one; a later spawn after one faded
// takes the lowest free slot.
TEST_F(PuffMotion, FadedSlotIsReused)
{
  for (int k = 0; k < 3; ++k) spawn_puff(static_cast<float>(k), 500, 0, 0, 0, 0, 1.0f, 19, 1.0f);
  ASSERT_EQ(vec_puf.size(), 3u);
  vec_puf[1].s_alpha = 0.001f;  // fades out on the next step
  vec_puf[2].s_alpha = 0.001f;
  PUFF_move(DT);
  EXPECT_EQ(PUFF_count(), 1);
  spawn_puff(42.0f, 500, 0, 0, 0, 0, 1.0f, 19, 1.0f);
  EXPECT_EQ(vec_puf.size(), 3u);
  EXPECT_EQ(vec_puf[1].s_x, 42.0f);
  EXPECT_FALSE(vec_puf[2].in_play);
}

// Under 2 m/s of wind every puff drifts 2 m/s downwind of the first wind
// layer (true direction: magnetic less the variation); stronger wind carries
// it as it blows.
TEST_F(PuffMotion, CalmAirDriftAndWind)
{
  struct Case {
    const char* name;
    float wx, wz, dir_mag, mag_var;
    float want_vx, want_vz;
  } cases[] = {
      {"calm, wind from the north", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f},
      {"light air from the east", 1.0f, -1.0f, 90.0f, 0.0f, -2.0f, 0.0f},
      {"calm, from 100 magnetic with 10 east", 0.0f, 0.0f, 100.0f, 10.0f, -2.0f, 0.0f},
      {"5 m/s", 3.0f, 4.0f, 0.0f, 0.0f, 3.0f, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PUFF_clear();
    atm.wind_X_msc = c.wx;
    atm.wind_Z_msc = c.wz;
    atm.set_wind_dir_mag[0] = c.dir_mag;
    env.mag_var = c.mag_var;
    spawn_puff(100.0f, 3000.0f, -50.0f, 0, 0, 0, 2.0f, 19, 1.0f);
    const vec_puf_struct p0 = vec_puf[0];
    for (int k = 0; k < 25; ++k) PUFF_move(DT);
    ASSERT_TRUE(vec_puf[0].in_play);
    EXPECT_NEAR((vec_puf[0].s_x - p0.s_x) / (25 * DT), c.want_vx, 1e-3f);
    EXPECT_NEAR((vec_puf[0].s_z - p0.s_z) / (25 * DT), c.want_vz, 1e-3f);
    EXPECT_NEAR(vec_puf[0].s_size, p0.s_size, 1e-6f) << "it travelled nothing through the air";
  }
}

// Own speed: moved, then slowed by 2 per second (4 for codes 24 to 26); the
// distance travelled grows the puff at constant opacity times size.
TEST_F(PuffMotion, DragAndGrowth)
{
  atm.wind_X_msc = 3.0f, atm.wind_Z_msc = 4.0f;
  struct Case {
    int code;
    float drag;
  } cases[] = {{19, 2.0f}, {25, 4.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PUFF_clear();
    spawn_puff(0, 3000.0f, 0, 20.0f, 0, -10.0f, 2.0f, c.code, 1.0f);
    const vec_puf_struct p = vec_puf[0];
    PUFF_move(DT);
    const vec_puf_struct& q = vec_puf[0];
    EXPECT_NEAR(q.s_x, p.s_x + (3.0f + p.s_vx) * DT, 1e-4f);
    EXPECT_NEAR(q.s_z, p.s_z + (4.0f + p.s_vz) * DT, 1e-4f);
    EXPECT_NEAR(q.s_vx, p.s_vx * (1 - c.drag * DT), 1e-4f);
    const float travelled = DT * std::sqrt(p.s_vx * p.s_vx + p.s_vz * p.s_vz);
    EXPECT_NEAR(q.s_size, p.s_size + travelled * p.s_dsize, 1e-5f);
    const float faded = p.s_alpha - DT * 0.1f / std::sqrt(p.s_size);
    EXPECT_NEAR(q.s_alpha * q.s_size, faded * p.s_size, 1e-5f);
  }
}

// A puff spawned below the ground is lifted onto it (its floor plus its size)
// on its first step, its fall turned into a spread along the ground.
TEST_F(PuffMotion, UndergroundPuffIsLifted)
{
  const float g = ground(200.0f, -300.0f);
  crt_srand(5);
  spawn_puff(200.0f, g - 50.0f, -300.0f, 0, -10.0f, 0, 3.0f, 18, 1.0f);
  const vec_puf_struct p = vec_puf[0];
  EXPECT_FLOAT_EQ(p.s_miny, g);
  PUFF_move(DT);
  const vec_puf_struct& q = vec_puf[0];
  EXPECT_NEAR(q.s_y, g + q.s_size, 1e-3f);
  const float spread = std::sqrt(q.s_vx * q.s_vx + q.s_vz * q.s_vz);
  EXPECT_NEAR(spread, std::fabs(p.s_vy * (1 - 2 * DT)), 1e-3f) << "the fall went sideways";
  EXPECT_NEAR(q.s_vy, DT * q.s_dsize * 2.0f, 1e-6f);
  EXPECT_EQ(q.s_color, 22) << "spray becomes ground spray on landing";
}

// Codes with their own behaviour, one step each against a plain puff.
TEST_F(PuffMotion, BehaviourCodes)
{
  struct Case {
    int code;
    float dy, dalpha;  // beyond the plain puff's
  } cases[] = {{11, DT, 0}, {14, DT, 0}, {22, 0, -0.5f * DT}, {27, 0, -0.5f * DT}, {3, -5.0f * DT, 0}, {7, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PUFF_clear();
    crt_srand(3);
    spawn_puff(0, 3000.0f, 0, 0, 0, 0, 2.0f, c.code, 1.0f);
    const vec_puf_struct p = vec_puf[0];
    PUFF_move(DT);
    EXPECT_NEAR(vec_puf[0].s_y - p.s_y, c.dy, 1e-4f);
    const float plain = p.s_alpha - DT * 0.1f / std::sqrt(p.s_size);
    EXPECT_NEAR(vec_puf[0].s_alpha - plain, c.dalpha, 1e-5f);
  }
}

// Dumped water (code 3) puts out every burning fire within 100 m of it, on
// the step it comes near, drawn or not; farther fires burn on.
TEST_F(PuffMotion, WaterPutsFiresOut)
{
  const float fire_xyz[4][3] = {{0, 400, 0}, {60, 400, 70}, {0, 400, 150}, {98.5f, 400, 0}};
  for (int f = 0; f < 4; ++f) {
    scn.fire_on[f] = 1;
    for (int k = 0; k < 3; ++k) scn.firexyz[f][k] = fire_xyz[f][k];
  }
  spawn_puff(0, 400.0f, 0, 0, 0, 0, 5.0f, 3, 1.0f);
  spawn_puff(0, 400.0f, 0, 0, 0, 0, 5.0f, 19, 1.0f);  // smoke does nothing to fires
  vec_puf[0].s_x = vec_puf[1].s_x = -1.0f;  // the calm drift (2 m/s from the north) moves it 8 cm south
  PUFF_move(DT);
  EXPECT_EQ(scn.fire_on[0], 0);
  EXPECT_EQ(scn.fire_on[1], 0) << "92 m away";
  EXPECT_EQ(scn.fire_on[2], 1) << "150 m away";
  EXPECT_EQ(scn.fire_on[3], 0) << "99.5 m away";
  scn.fire_on[2] = 1;
  vec_puf.resize(1);
  vec_puf[0].s_y = 2000.0f;  // far above: nothing more goes out
  scn.fire_on[0] = 1;
  PUFF_move(DT);
  EXPECT_EQ(scn.fire_on[0], 1);
}
