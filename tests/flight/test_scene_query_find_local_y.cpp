// The ground query on synthetic grids: terrain planes found from any hint,
// beyond the region's edges, obstacle tops, ship decks and the ripple.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "FLTUTIL_ground.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "test_ground_fixture.h"
#include "test_support.h"

namespace {

constexpr float A_X = 0.031f, B_Z = -0.017f, Y0 = 112.5f;  // y = Y0 + A_X x + B_Z z
constexpr float LO_X = -45000.0f, HI_X = 45000.0f, LO_Z = -40000.0f, HI_Z = 40000.0f;
constexpr int IMB = 449, JMB = 399;  // last cell of each axis on Earth

float plane(float x, float z) { return Y0 + A_X * x + B_Z * z; }

class FindLocalY : public testing::Test {
protected:
  void SetUp() override
  {
    zero_record(env);
    zero_record(net);
    env.lo_x = LO_X, env.hi_x = HI_X, env.lo_z = LO_Z, env.hi_z = HI_Z;
    con.degtorad = 3.14159265f / 180.0f;
    fill(true);
  }
  void TearDown() override { clear_region_grids(); }
  // The grid points off the regular lattice by a few metres each, so that
  // no answer relies on even spacing; heights on the plane.
  static void fill(bool sloped)
  {
    for (int i = 0; i <= IMB + 1; ++i) {
      for (int j = 0; j <= JMB + 1; ++j) {
        const float x = LO_X + 200.0f * i + 7.0f * std::sin(1.3f * i + 0.7f * j);
        const float z = HI_Z - 200.0f * j + 5.0f * std::cos(0.9f * i - 1.1f * j);
        planexyz[i][j][0] = x;
        planexyz[i][j][1] = sloped ? plane(x, z) : 0.0f;
        planexyz[i][j][2] = z;
      }
    }
  }
  static float query(float x, float z, int* i, int* j, int full = 0)
  {
    float vx, vy, vz;
    return find_local_y(x, z, &vx, &vy, &vz, i, j, full);
  }
  // 1 when cell (i, j) spans x and z, within the edge tolerance.
  static bool cell_spans(int i, int j, float x, float z)
  {
    return planexyz[i][j][0] - 8.0f <= x && x <= planexyz[i + 1][j][0] + 8.0f && planexyz[i][j + 1][2] - 8.0f <= z &&
           z <= planexyz[i][j][2] + 8.0f;
  }
};

// Any point, from any hint, gives the plane exactly, the normal of its
// slopes, and a cell that holds it; a kept hint gives the same answer.
TEST_F(FindLocalY, SlopedPlaneIsExactFromAnyHint)
{
  struct Case {
    float x, z;
    int hint_i, hint_j;
  } cases[] = {
      {1234.5f, -987.25f, 0, 0},           // no hint
      {1234.5f, -987.25f, 300, 17},        // a stale hint far away
      {-30010.0f, 25020.0f, 9999, -40},    // a hint off the grid
      {planexyz[200][150][0], planexyz[200][150][2], 0, 0},  // on a grid point
      {0.5f * (planexyz[10][11][0] + planexyz[11][10][0]), 0.5f * (planexyz[10][11][2] + planexyz[11][10][2]), 10,
       10},  // on the diagonal of the hinted cell
      {44000.0f, -39000.0f, 2, 398},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.z);
    int i = c.hint_i, j = c.hint_j;
    EXPECT_NEAR(query(c.x, c.z, &i, &j), plane(c.x, c.z), 0.01f);
    ASSERT_GE(i, 0);
    ASSERT_LE(i, IMB);
    ASSERT_GE(j, 0);
    ASSERT_LE(j, JMB);
    EXPECT_TRUE(cell_spans(i, j, c.x, c.z)) << i << "," << j;
    EXPECT_NEAR(env.terrain_nrm[0], -A_X, 1e-4f);
    EXPECT_NEAR(env.terrain_nrm[2], -B_Z, 1e-4f);
    EXPECT_NEAR(env.terrain_nrm[1], std::sqrt(1.0f - A_X * A_X - B_Z * B_Z), 1e-5f);
    // The hint now names the cell: asked again, the same answer.
    const int ki = i, kj = j;
    EXPECT_NEAR(query(c.x, c.z, &i, &j), plane(c.x, c.z), 0.01f);
    EXPECT_EQ(i, ki);
    EXPECT_EQ(j, kj);
  }
}

// A path across many cells with the hint kept along it agrees with fresh
// queries at every point.
TEST_F(FindLocalY, KeptHintFollowsAMovingPoint)
{
  int i = 0, j = 0;
  for (int k = 0; k < 400; ++k) {
    const float x = -2000.0f + 37.3f * k, z = 1500.0f - 23.9f * k;
    int fi = 0, fj = 0;
    const float fresh = query(x, z, &fi, &fj);
    ASSERT_NEAR(query(x, z, &i, &j), fresh, 1e-3f) << k;
    ASSERT_NEAR(fresh, plane(x, z), 0.01f) << k;
  }
}

// 5 m beyond each edge of the region the border triangle's plane is carried
// on: west from column 0, east from the last column.
TEST_F(FindLocalY, OutsideTheRegionTheBorderPlaneExtends)
{
  struct Case {
    float x, z;
    int want_i, want_j;  // -1: any
  } cases[] = {{LO_X - 5.0f - 7.0f, 1000.0f, 0, -1},
               {HI_X + 5.0f + 8.0f + 200.0f, -1000.0f, IMB, -1},
               {3000.0f, HI_Z + 5.0f + 5.0f, -1, 0},
               {-3000.0f, planexyz[100][JMB + 1][2] - 5.0f - 5.0f, -1, JMB},
               {LO_X - 5.0f - 7.0f, HI_Z + 5.0f + 5.0f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.z);
    int i = 0, j = 0;
    EXPECT_NEAR(query(c.x, c.z, &i, &j), plane(c.x, c.z), 0.01f);
    if (c.want_i >= 0) {
      EXPECT_EQ(i, c.want_i);
    }
    if (c.want_j >= 0) {
      EXPECT_EQ(j, c.want_j);
    }
  }
}

// An obstacle top under the aircraft is level at its own height; only the
// full check sees it, and it wins over a deck.
TEST_F(FindLocalY, ObstacleTopUnderAFullCheck)
{
  env.over_obs = 1;
  env.over_carr = 1;
  env.obj_y_top = 37.25f;
  int i = 0, j = 0;
  EXPECT_EQ(query(500.0f, 600.0f, &i, &j, 1), 37.25f);
  EXPECT_EQ(env.terrain_nrm[0], 0.0f);
  EXPECT_EQ(env.terrain_nrm[1], 1.0f);
  EXPECT_EQ(env.terrain_nrm[2], 0.0f);
  EXPECT_NEAR(query(500.0f, 600.0f, &i, &j, 0), plane(500.0f, 600.0f), 0.01f);
}

struct Ship {
  float x, y, z, the, psi, phi, vthe, vpsi, vphi;
};

void put_ship(int k, const Ship& s)
{
  env.boat_x[k] = s.x, env.boat_y[k] = s.y, env.boat_z[k] = s.z;
  env.boat_the[k] = s.the, env.boat_psi[k] = s.psi, env.boat_phi[k] = s.phi;
  env.boat_vthe[k] = s.vthe, env.boat_vpsi[k] = s.vpsi, env.boat_vphi[k] = s.vphi;
}

// A level carrier steaming east moves its whole deck at 15 m/s along x, 21 m
// above its reference point; the frigate's deck is 7 m up and does 10 m/s.
TEST_F(FindLocalY, DeckMovesWithTheShip)
{
  put_ship(0, {1000.0f, -3.0f, 2000.0f, 0, 90.0f, 0, 0, 0, 0});
  put_ship(1, {-500.0f, 1.0f, 700.0f, 0, 0.0f, 0, 0, 0, 0});
  env.over_carr = 1;
  env.over_frig = 1;  // both: the carrier
  const float pts[][2] = {{1000.0f, 2000.0f}, {1080.0f, 1985.0f}, {930.0f, 2011.0f}};
  for (const auto& p : pts) {
    int i = 0, j = 0;
    float vx, vy, vz;
    EXPECT_NEAR(find_local_y(p[0], p[1], &vx, &vy, &vz, &i, &j, 1), 18.0f, 1e-4f);
    EXPECT_NEAR(vx, 15.0f, 1e-4f);
    EXPECT_NEAR(vz, 0.0f, 1e-4f);
    EXPECT_NEAR(vy, 0.0f, 1e-4f);
  }
  env.over_carr = 0;
  int i = 0, j = 0;
  float vx, vy, vz;
  EXPECT_NEAR(find_local_y(-480.0f, 650.0f, &vx, &vy, &vz, &i, &j, 1), 8.0f, 1e-4f);
  EXPECT_NEAR(vx, 0.0f, 1e-4f);
  EXPECT_NEAR(vz, -10.0f, 1e-4f);  // north
  // Without the full check the deck is not there.
  find_local_y(-480.0f, 650.0f, &vx, &vy, &vz, &i, &j, 0);
  EXPECT_EQ(vx, 0.0f);
  EXPECT_EQ(vz, 0.0f);
}

// A ship yawing, pitching and rolling: the deck tilts with it and each point
// gets the velocity of the turn about the deck centre and of the centre's
// swing about the reference point.
TEST_F(FindLocalY, TurningShipTiltsAndSweepsItsDeck)
{
  const float d = 3.14159265f / 180.0f;
  put_ship(0, {0.0f, 0.0f, 0.0f, 2.0f, 0.0f, -3.0f, 1.5f, 4.0f, -2.5f});
  env.over_carr = 1;
  const float nx = std::sin(-3.0f * d), ny = std::cos(-3.0f * d) * std::cos(2.0f * d), nz = std::sin(2.0f * d);
  const float cx = 21.0f * nx, cy = 21.0f * ny, cz = 21.0f * nz;
  struct Case {
    float dx, dz;  // from the deck centre: east, south
  } cases[] = {{30.0f, 0.0f}, {0.0f, 50.0f}, {-20.0f, -40.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dz);
    int i = 0, j = 0;
    float vx, vy, vz;
    const float y = find_local_y(cx + c.dx, cz + c.dz, &vx, &vy, &vz, &i, &j, 1);
    EXPECT_NEAR(y, cy - c.dx * nx - c.dz * nz, 1e-3f);
    // Heading 0: the ship's right is east, aft is south.
    const float q = 1.5f * d, r = 4.0f * d, p = -2.5f * d;
    EXPECT_NEAR(vx, -r * c.dz + 21.0f * p, 1e-3f);
    EXPECT_NEAR(vz, -15.0f + r * c.dx + 21.0f * q, 1e-3f);
    EXPECT_NEAR(vy, -c.dx * p - c.dz * q, 1e-3f);
  }
}

// A ship on a heading, under way and turning: the deck's velocity at a point
// is the way along the heading, the yaw about the deck centre taken from
// the point's bearing and distance, and the swing of the centre; the rise
// comes from the point's place right of and aft of the centre line.
TEST_F(FindLocalY, ShipOnAHeadingSweepsItsDeckInItsOwnFrame)
{
  const float d = 3.14159265f / 180.0f;
  struct Case {
    float psi, the, phi, dx, dz;
  } cases[] = {{35.0f, 1.5f, -2.0f, 30.0f, -12.0f}, {200.0f, -1.0f, 2.5f, -25.0f, 40.0f},
               {290.0f, 0.5f, 1.0f, 10.0f, 60.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "heading " << c.psi);
    put_ship(1, {300.0f, 2.0f, -400.0f, c.the, c.psi, c.phi, 1.2f, -3.0f, 2.2f});
    env.over_frig = 1;
    const float psi = c.psi * d, the = c.the * d, phi = c.phi * d;
    const float nx = std::sin(phi) * std::cos(psi) - std::sin(the) * std::sin(psi);
    const float nz = std::sin(phi) * std::sin(psi) + std::sin(the) * std::cos(psi);
    const float cx = 300.0f + 7.0f * nx, cz = -400.0f + 7.0f * nz;
    int i = 0, j = 0;
    float vx, vy, vz;
    find_local_y(cx + c.dx, cz + c.dz, &vx, &vy, &vz, &i, &j, 1);
    // From the bearing: east of north, the distance along it.
    const float dst = std::hypot(c.dx, c.dz), ang = std::atan2(c.dx, -c.dz);
    const float right = dst * std::sin(ang - psi), aft = -dst * std::cos(ang - psi);
    const float q = 1.2f * d, r = -3.0f * d, p = 2.2f * d;
    EXPECT_NEAR(vx, 10.0f * std::sin(psi) + r * dst * std::cos(ang) + 7.0f * (p * std::cos(psi) - q * std::sin(psi)),
                1e-3f);
    EXPECT_NEAR(vz, -10.0f * std::cos(psi) + r * dst * std::sin(ang) + 7.0f * (q * std::cos(psi) + p * std::sin(psi)),
                1e-3f);
    EXPECT_NEAR(vy, -right * p - aft * q, 1e-3f);
  }
  env.over_frig = 0;
}

// On open level ground under a full check the height wanders by at most
// 0.1 m, the same for the same point; a runway's own code smooths it, and
// the bare query never has it.
TEST_F(FindLocalY, RippleIsSmallAndRepeatable)
{
  fill(false);
  env.surf_tex = 49;
  float lo = 0.0f, hi = 0.0f;
  for (int k = 0; k < 3000; ++k) {
    const float x = -800.0f + 0.731f * k, z = 300.0f - 0.457f * k;
    int i = 0, j = 0;
    const float y = query(x, z, &i, &j, 1);
    ASSERT_EQ(query(x, z, &i, &j, 1), y);
    ASSERT_EQ(query(x, z, &i, &j, 0), 0.0f);
    lo = std::fmin(lo, y), hi = std::fmax(hi, y);
  }
  EXPECT_GE(lo, -0.1f);
  EXPECT_LE(hi, 0.1f);
  EXPECT_GT(hi - lo, 0.1f);  // it is there
  env.surf_tex = 167;  // the smoothest runway
  for (int k = 0; k < 500; ++k) {
    int i = 0, j = 0;
    ASSERT_LE(std::fabs(query(3.1f * k, -1.7f * k, &i, &j, 1)), 0.01f);
  }
}

// The contact stages' query meets the ground exactly where the full query
// does: for points below, on and just above the ripple's crests, on rough
// open ground and on runways, the same height; for every point the same
// penetration (none above the ground), plane, cell and surface velocity.
// Roughness 100 raises bumps of metres, so a reach that forgot the
// roughness would leave out bumps that touch.
TEST_F(FindLocalY, ContactQueryTouchesWhereTheFullQueryDoes)
{
  struct Surface {
    int tex;
    float roughness;
  } surfaces[] = {{49, 0.0f}, {49, 1.0f}, {49, 100.0f}, {165, 0.5f}, {167, 1.0f}, {200, 3.0f}};
  const float above[] = {-0.5f, 0.0f, 0.05f, 0.2f, 0.6f, 1.0f, 1.25f, 1.6f, 2.5f, 40.0f, 900.0f};
  for (const Surface& s : surfaces) {
    SCOPED_TRACE(s.tex);
    SCOPED_TRACE(s.roughness);
    env.surf_tex = s.tex;
    env.roughness = s.roughness;
    int same_height = 0, touching = 0;
    for (int k = 0; k < 40; ++k) {
      const float x = -30000.0f + 1499.3f * k, z = 25000.0f - 1203.7f * k;
      float v[3], cv[3];
      int i = 0, j = 0, ci = 0, cj = 0;
      const float full = find_local_y(x, z, &v[0], &v[1], &v[2], &i, &j, 1);
      const float ctr[3] = {env.terrain_ctr[0], env.terrain_ctr[1], env.terrain_ctr[2]};
      const float nrm[3] = {env.terrain_nrm[0], env.terrain_nrm[1], env.terrain_nrm[2]};
      for (const float h : above) {
        const float point_y = plane(x, z) + h;
        std::memset(env.terrain_ctr, 0, sizeof env.terrain_ctr);
        std::memset(env.terrain_nrm, 0, sizeof env.terrain_nrm);
        ci = cj = 0;
        const float contact = find_contact_y(x, point_y, z, &cv[0], &cv[1], &cv[2], &ci, &cj);
        ASSERT_EQ(std::fmax(contact - point_y, 0.0f), std::fmax(full - point_y, 0.0f)) << x << " " << h;
        if (h < 1.0f) {
          ASSERT_EQ(contact, full) << x << " " << h;
          ++same_height;
        }
        touching += full > point_y;
        EXPECT_EQ(std::memcmp(env.terrain_ctr, ctr, sizeof ctr), 0);
        EXPECT_EQ(std::memcmp(env.terrain_nrm, nrm, sizeof nrm), 0);
        EXPECT_EQ(std::memcmp(cv, v, sizeof v), 0);
        EXPECT_EQ(ci, i);
        EXPECT_EQ(cj, j);
      }
    }
    EXPECT_GT(same_height, 0);
    EXPECT_GT(touching, 0);  // some points sit inside the bumps
  }
}

// Points over one triangle share its plane, and the grid changing under them
// (a region shifted in, an editor's terrain edit) shows at the very next
// query: raised, tilted, and put back.
TEST_F(FindLocalY, GridChangedUnderAPointShowsAtOnce)
{
  const float x = 1234.5f, z = -987.25f;
  int i = 0, j = 0;
  const float y0 = query(x, z, &i, &j);
  ASSERT_NEAR(y0, plane(x, z), 0.01f);
  const int ci = i, cj = j;
  // The points of one aircraft, a few metres apart, on the same plane.
  for (int k = 1; k < 8; ++k) {
    const float xk = x + 0.7f * k, zk = z - 0.4f * k;
    EXPECT_NEAR(query(xk, zk, &i, &j), plane(xk, zk), 0.01f);
  }
  for (int di = 0; di <= 1; ++di)
    for (int dj = 0; dj <= 1; ++dj) planexyz[ci + di][cj + dj][1] += 10.0f;
  EXPECT_NEAR(query(x, z, &i, &j), y0 + 10.0f, 0.01f);
  for (int di = 0; di <= 1; ++di)
    for (int dj = 0; dj <= 1; ++dj) planexyz[ci + di][cj + dj][1] += 5.0f * dj;  // tilted north-south only
  const float tilted = query(x, z, &i, &j);
  EXPECT_GT(tilted, y0 + 10.0f);
  EXPECT_LT(tilted, y0 + 15.0f);
  fill(true);
  EXPECT_EQ(query(x, z, &i, &j), y0);
}

// An unfilled grid (all zeros) has no triangles: the first corner's height,
// and the plane of the previous query left alone.
TEST_F(FindLocalY, UnfilledGridLeavesThePlaneAlone)
{
  std::memset(planexyz, 0, sizeof planexyz);
  env.terrain_ctr[1] = 5.5f;
  env.terrain_nrm[1] = 0.25f;
  int i = 0, j = 0;
  EXPECT_EQ(query(120.0f, -80.0f, &i, &j, 1), 0.0f);
  EXPECT_EQ(env.terrain_ctr[1], 5.5f);
  EXPECT_EQ(env.terrain_nrm[1], 0.25f);
}

// The query that writes nothing shared gives what the user's query gives,
// height, surface velocity and cell, on every kind of surface, and leaves
// the user's contact plane in env as it was: the drawing, the other
// aircraft, the objects and the puffs ask it.
TEST_F(FindLocalY, QuietQueryAnswersAlikeAndLeavesTheUsersPlane)
{
  put_ship(0, {1000.0f, -3.0f, 2000.0f, 1.0f, 70.0f, -2.0f, 0.5f, 3.0f, 1.0f});
  struct Case {
    const char* name;
    int full, over_obs, over_carr, outside_plane;
    float x, z;
  } cases[] = {
      {"bare terrain", 0, 0, 0, 0, 1234.5f, -987.25f},
      {"terrain with the ripple", 1, 0, 0, 0, -3000.5f, 2500.75f},
      {"a roof", 1, 1, 0, 0, 500.0f, 600.0f},
      {"the carrier's deck", 1, 0, 1, 0, 1030.0f, 1990.0f},
      {"an outside terrain plane", 1, 0, 0, 1, 40.0f, -60.0f},
  };
  const float user_ctr[3] = {11.0f, 22.0f, 33.0f}, user_nrm[3] = {0.1f, 0.98f, -0.2f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.surf_tex = 49;
    env.over_obs = c.over_obs, env.over_carr = c.over_carr, env.obj_y_top = 37.25f;
    net.getting_terrain = c.outside_plane;
    std::memcpy(env.terrain_ctr, user_ctr, sizeof user_ctr);
    std::memcpy(env.terrain_nrm, user_nrm, sizeof user_nrm);
    float qv[3], v[3];
    int qi = 0, qj = 0, i = 0, j = 0;
    const float quiet = FLTUTIL_ground_y(c.x, c.z, &qv[0], &qv[1], &qv[2], &qi, &qj, c.full);
    EXPECT_EQ(std::memcmp(env.terrain_ctr, user_ctr, sizeof user_ctr), 0) << "the user's plane point moved";
    EXPECT_EQ(std::memcmp(env.terrain_nrm, user_nrm, sizeof user_nrm), 0) << "the user's plane normal moved";
    const float full = find_local_y(c.x, c.z, &v[0], &v[1], &v[2], &i, &j, c.full);
    EXPECT_EQ(quiet, full);
    EXPECT_EQ(std::memcmp(qv, v, sizeof v), 0);
    EXPECT_EQ(qi, i);
    EXPECT_EQ(qj, j);
  }
  // And the user's query does move it, so the check above has teeth.
  net.getting_terrain = 0;
  env.over_obs = env.over_carr = 0;
  std::memcpy(env.terrain_ctr, user_ctr, sizeof user_ctr);
  int i = 0, j = 0;
  query(1234.5f, -987.25f, &i, &j);
  EXPECT_NE(std::memcmp(env.terrain_ctr, user_ctr, sizeof user_ctr), 0);
}

}  // namespace

namespace {

// The walk as plainly written: one grid point at a time, pass after pass
// until a pass ends where the previous one began.
void plain_walk(int* i, int* j, float x, float z)
{
  int prev_i = -999, prev_j = -999;
  for (int pass = 0; pass < 2000; ++pass) {
    const int si = *i, sj = *j;
    while (planexyz[*i][*j][0] <= x && *i < IMB) ++*i;
    while (planexyz[*i][*j][0] >= x && *i > 0) --*i;
    while (planexyz[*i][*j][2] >= z && *j < JMB) ++*j;
    while (planexyz[*i][*j][2] <= z && *j > 0) --*j;
    if (*i == prev_i && *j == prev_j) return;
    prev_i = si, prev_j = sj;
  }
}

}  // namespace

// The walk ends in the cell the plain walk ends in, from hints all over the
// grid, on grids where whole rows, part rows and single points share the
// point's own x or z: the unfilled grid of zeros, points on x = 0 and z = 0
// (an aircraft's centre line over it), runs of equal coordinates ending
// inside the grid, and the filled region. Then the query's hint, height and
// plane on the unfilled grid, a light single's wheels and wingtips either
// side of x = 0 in turn.
TEST_F(FindLocalY, WalkEndsWhereThePlainWalkEnds)
{
  struct Grid {
    const char* name;
    void (*make)();
  } grids[] = {
      {"unfilled", [] { std::memset(planexyz, 0, sizeof planexyz); }},
      {"filled", [] { fill(true); }},
      {"runs of equal coordinates",
       [] {
         std::memset(planexyz, 0, sizeof planexyz);
         for (int i = 0; i <= IMB + 1; ++i)
           for (int j = 0; j <= JMB + 1; ++j) {
             planexyz[i][j][0] = i % 97 < 40 ? 0.0f : (i % 5 == 0 ? 3.0f : -2.0f);
             planexyz[i][j][2] = j % 61 < 30 ? 0.0f : (j % 7 == 0 ? -4.0f : 1.5f);
           }
       }},
  };
  const float xs[] = {0.0f, -5.5f, 5.5f, 3.0f, -2.0f, 1.0f, -1.0e5f, 1.0e5f, 200.0f * 17 + LO_X};
  const float zs[] = {0.0f, -20.0f, 20.0f, -4.0f, 1.5f, 1.0e5f, HI_Z - 200.0f * 33};
  const int hints[][2] = {{0, 0}, {IMB, JMB}, {IMB, 0}, {0, JMB}, {38, 29}, {40, 30}, {225, 200}, {97, 61}};
  for (const Grid& g : grids) {
    SCOPED_TRACE(g.name);
    g.make();
    for (float x : xs)
      for (float z : zs)
        for (const auto& h : hints) {
          int i = h[0], j = h[1], pi = h[0], pj = h[1];
          FLTUTIL_walk_cell(&i, &j, x, z);
          plain_walk(&pi, &pj, x, z);
          ASSERT_EQ(i, pi) << "x " << x << " z " << z << " from " << h[0] << "," << h[1];
          ASSERT_EQ(j, pj) << "x " << x << " z " << z << " from " << h[0] << "," << h[1];
        }
  }

  // The contact points of one aircraft on the unfilled grid share its hint:
  // each ends at a grid edge, height 0, the plane left as it was.
  std::memset(planexyz, 0, sizeof planexyz);
  env.terrain_ctr[1] = 5.5f;
  env.terrain_nrm[1] = 0.25f;
  const float pts[][2] = {{0.0f, -3.0f}, {-1.3f, -0.2f}, {1.3f, -0.2f}, {-5.5f, 0.4f}, {5.5f, 0.4f}, {0.0f, 4.0f}};
  const int want_i[] = {0, 0, IMB, 0, IMB, 0}, want_j[] = {JMB, JMB, JMB, 0, 0, 0};
  int i = 0, j = 0;
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(query(pts[k][0], pts[k][1], &i, &j, 1), 0.0f);
    EXPECT_EQ(i, want_i[k]);
    EXPECT_EQ(j, want_j[k]);
  }
  EXPECT_EQ(env.terrain_ctr[1], 5.5f);
  EXPECT_EQ(env.terrain_nrm[1], 0.25f);
}
