// The surface under a point: the region's terrain triangles found from a cell
// hint, or, under the user's aircraft, an outside terrain plane, an obstacle
// top or a ship's deck; and the sea's travelling wave.
//
// Grid point [i][j] of planexyz: i from the west (x grows with i), j from the
// south (z shrinks as j grows). Cell (i, j) is cut along its NW-SE diagonal
// into triangle A (south-west half) and triangle B (north-east half).
#include "FLTUTIL_ground.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "FLTUTIL_interp.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"

namespace {

constexpr float EDGE_TOL_M = 1.0f;       // a point this far beyond an edge still counts as inside
constexpr float MIN_TWICE_AREA_M2 = 1.0f;  // below: an unfilled grid, no plane
constexpr int WALK_PASSES_MAX = 2000;    // far more than any grid needs; ends a walk on NaN data

struct ship_deck {
  float height_m;  // above the ship's reference point
  float speed_msc;  // forward speed along its heading
};
constexpr ship_deck DECKS[2] = {{21.0f, 15.0f}, {7.0f, 10.0f}};  // carrier, frigate

// Highest cell index of each axis for the current planet, never past the
// arrays (the scenery editor's grid is one tile).
[[gnu::always_inline]] inline int i_max_bucket() { return std::min(regn_imax[env.planet == 1], REGN_IDIM - 1) - 1; }
[[gnu::always_inline]] inline int j_max_bucket() { return std::min(regn_jmax[env.planet == 1], REGN_JDIM - 1) - 1; }

float px(int i, int j) { return planexyz[i][j][0]; }
float pz(int i, int j) { return planexyz[i][j][2]; }

// 1 when (x, z) lies on the inner side of the edge A->B (the side where
// dx (z - az) - dz (x - ax) is positive), within the tolerance. The line is
// followed along its major axis; ties go to x.
[[gnu::always_inline]] inline bool inner_side(float ax, float az, float bx, float bz, float x, float z)
{
  const float dx = bx - ax;
  const float dz = bz - az;
  if (dx > 0.0f) {
    if (dz > dx) return ax + dx / dz * (z - az) > x - EDGE_TOL_M;
    if (dz < -dx) return ax + dx / dz * (z - az) < x + EDGE_TOL_M;
    return az + dz / dx * (x - ax) < z + EDGE_TOL_M;
  }
  if (dx < 0.0f) {
    if (dz > -dx) return ax + dx / dz * (z - az) > x - EDGE_TOL_M;
    if (dz < dx) return ax + dx / dz * (z - az) < x + EDGE_TOL_M;
    return az + dz / dx * (x - ax) > z - EDGE_TOL_M;
  }
  if (dz > 0.0f) return ax > x - EDGE_TOL_M;
  if (dz < 0.0f) return ax < x + EDGE_TOL_M;
  return false;
}

[[gnu::always_inline]] inline bool edge(int i1, int j1, int i2, int j2, float x, float z)
{
  return inner_side(px(i1, j1), pz(i1, j1), px(i2, j2), pz(i2, j2), x, z);
}

// Triangle A: (i, j)->(i, j+1), (i, j+1)->(i+1, j), (i+1, j)->(i, j). An edge
// on the region's west or south border passes when border is set.
[[gnu::always_inline]] inline bool in_tri_a(int i, int j, float x, float z, bool border)
{
  return ((border && i == 0) || edge(i, j, i, j + 1, x, z)) && edge(i, j + 1, i + 1, j, x, z) &&
         ((border && j == 0) || edge(i + 1, j, i, j, x, z));
}

// Triangle B: (i, j+1)->(i+1, j+1), (i+1, j+1)->(i+1, j), (i+1, j)->(i, j+1);
// the north and east borders pass when border is set.
[[gnu::always_inline]] inline bool in_tri_b(int i, int j, float x, float z, bool border)
{
  return ((border && j == j_max_bucket()) || edge(i, j + 1, i + 1, j + 1, x, z)) &&
         ((border && i == i_max_bucket()) || edge(i + 1, j + 1, i + 1, j, x, z)) && edge(i + 1, j, i, j + 1, x, z);
}

}  // namespace

// One pass goes east while the grid point lies at or west of the point, then
// west while it lies at or east of it, then north (j up) and south the same
// way along z. A pass is a function of the cell it starts from, so a pass
// that ends where it began has settled: the pass that would only repeat it
// is left out.
void FLTUTIL_walk_cell(int* i, int* j, float x, float z)
{
  const int imb = i_max_bucket();
  const int jmb = j_max_bucket();
  int prev_i = -999, prev_j = -999;  // start of the previous pass
  for (int pass = 0; pass < WALK_PASSES_MAX; ++pass) {
    const int start_i = *i, start_j = *j;
    while (px(*i, *j) <= x && *i < imb) ++*i;
    while (px(*i, *j) >= x && *i > 0) --*i;
    while (pz(*i, *j) >= z && *j < jmb) ++*j;
    while (pz(*i, *j) <= z && *j > 0) --*j;
    if (*i == start_i && *j == start_j) return;  // settled
    if (*i == prev_i && *j == prev_j) return;    // swinging between two cells
    prev_i = start_i;
    prev_j = start_j;
  }
}

namespace {

// The 3-by-3 cells around the walked cell; the first triangle holding the
// point wins. Falls back to triangle A of the walked cell.
bool search_around(int* i, int* j, float x, float z)
{
  const int i0 = std::max(*i - 1, 0), i1 = std::min(*i + 1, i_max_bucket());
  const int j0 = std::max(*j - 1, 0), j1 = std::min(*j + 1, j_max_bucket());
  for (int ii = i0; ii <= i1; ++ii) {
    for (int jj = j0; jj <= j1; ++jj) {
      if (in_tri_a(ii, jj, x, z, true)) {
        *i = ii, *j = jj;
        return true;
      }
      if (in_tri_b(ii, jj, x, z, true)) {
        *i = ii, *j = jj;
        return false;
      }
    }
  }
  return true;
}

// A surface plane: a point on it and its upward normal (unit length but for
// the terrain's small-slope form).
struct ground_plane {
  float ctr[3], nrm[3];
};

// Plane of a grid triangle; false for a triangle of less than half a square
// metre (an unfilled grid), whose first corner's height is all there is.
bool terrain_plane(const float* p1, const float* p2, const float* p3, ground_plane* pl)
{
  const float dx12 = p2[0] - p1[0], dz12 = p2[2] - p1[2];
  const float dx13 = p3[0] - p1[0], dz13 = p3[2] - p1[2];
  const float d1 = dx13 * dz12 - dx12 * dz13;
  const float d2 = dz13 * dx12 - dz12 * dx13;
  if (std::fabs(d1) < MIN_TWICE_AREA_M2 || std::fabs(d2) < MIN_TWICE_AREA_M2) return false;
  const float a = ((p3[1] - p1[1]) * dz12 - (p2[1] - p1[1]) * dz13) / d1;  // dy/dx
  const float b = ((p3[1] - p1[1]) * dx12 - (p2[1] - p1[1]) * dx13) / d2;  // dy/dz
  const float n2 = 1.0f - a * a - b * b;
  for (int k = 0; k < 3; ++k) pl->ctr[k] = p1[k];
  pl->nrm[0] = -a;
  pl->nrm[1] = n2 >= 0.0f ? std::sqrt(n2) : -std::sqrt(-n2);
  pl->nrm[2] = -b;
  return true;
}

// The contact points of one aircraft, wheels, tips and body stations, nearly
// always stand over one triangle, sub-step after sub-step: the plane of the
// last triangle is kept with its corners and used again while they are the
// same numbers (compared as stored, so an edited grid is never missed).
struct kept_plane {
  float corners[9];
  bool valid = false, ok = false;
  ground_plane pl;
};
thread_local kept_plane kept;

bool cached_terrain_plane(const float* p1, const float* p2, const float* p3, ground_plane* pl)
{
  float c[9];
  std::memcpy(c, p1, 3 * sizeof(float));
  std::memcpy(c + 3, p2, 3 * sizeof(float));
  std::memcpy(c + 6, p3, 3 * sizeof(float));
  if (!kept.valid || std::memcmp(c, kept.corners, sizeof c) != 0) {
    std::memcpy(kept.corners, c, sizeof c);
    kept.ok = terrain_plane(p1, p2, p3, &kept.pl);
    kept.valid = true;
  }
  if (kept.ok) *pl = kept.pl;
  return kept.ok;
}

// The deck of ship k: its tilted plane, and the velocity of the deck at
// (x, z) from the ship's way and its yaw, pitch and roll rates.
void deck_plane(int k, float x, float z, float* vx, float* vy, float* vz, ground_plane* pl)
{
  const float h = DECKS[k].height_m;
  const float V = DECKS[k].speed_msc;
  const float the = env.boat_the[k] * con.degtorad;
  const float psi = env.boat_psi[k] * con.degtorad;
  const float phi = env.boat_phi[k] * con.degtorad;
  const float sin_psi = std::sin(psi), cos_psi = std::cos(psi);
  const float sin_the = std::sin(the), sin_phi = std::sin(phi);
  const float nx = sin_phi * cos_psi - sin_the * sin_psi;
  const float ny = std::cos(phi) * std::cos(the);
  const float nz = sin_phi * sin_psi + sin_the * cos_psi;
  pl->nrm[0] = nx;
  pl->nrm[1] = ny;
  pl->nrm[2] = nz;
  pl->ctr[0] = env.boat_x[k] + h * nx;
  pl->ctr[1] = env.boat_y[k] + h * ny;
  pl->ctr[2] = env.boat_z[k] + h * nz;

  // The point from the deck centre, east and south, and turned into the
  // ship's frame: its distance times the bearing's sine and cosine are dX
  // and -dZ, so no angle need be taken.
  const float dX = x - pl->ctr[0];
  const float dZ = z - pl->ctr[2];
  const float dx_lcl = dX * cos_psi + dZ * sin_psi;  // right of the centre line
  const float dz_lcl = dZ * cos_psi - dX * sin_psi;  // aft of the centre
  const float q = env.boat_vthe[k] * con.degtorad;
  const float r = env.boat_vpsi[k] * con.degtorad;
  const float p = env.boat_vphi[k] * con.degtorad;
  *vx = V * sin_psi - r * dZ + h * (p * cos_psi - q * sin_psi);
  *vz = -V * cos_psi + r * dX + h * (q * cos_psi + p * sin_psi);
  *vy = -dx_lcl * p - dz_lcl * q;
}

float signed_sq(float v) { return v * std::fabs(v); }

// Small, repeatable bumps of open ground (x and z in metres taken as
// radians), scaled by the runway's roughness, then by the surface kind.
float ripple(float x, float z)
{
  // Every contact point of every sub-step comes here: each wave is taken
  // once, as the library does not fold repeated calls.
  const float sin_x = std::sin(x), cos_z = std::cos(z);
  const float base = 0.025f * signed_sq(std::cos(0.2f * z)) + 0.025f * signed_sq(std::sin(0.2f * x)) +
                     0.01f * signed_sq(sin_x) + 0.01f * signed_sq(cos_z) +
                     0.005f * signed_sq(std::sin(5.0f * x)) + 0.005f * signed_sq(std::cos(5.0f * z));
  float dy = env.roughness * base;
  const int t = env.surf_tex;
  const bool four = t <= 49 || t == 164 || t == 170 || t == 165 || t == 171 || t == 166 || t == 167;
  const float sin_4x = four ? std::sin(4.0f * x) : 0.0f;
  const float cos_4z = four ? std::cos(4.0f * z) : 0.0f;
  if (t <= 49) dy += 0.025f * (cos_z + sin_x + sin_4x + cos_4z);
  if (t == 164 || t == 170) dy += 0.01f * (cos_z + sin_x + sin_4x + cos_4z);
  if (t == 165 || t == 171) dy += 0.02f * (std::cos(2.0f * z) + std::sin(2.0f * x) + sin_4x + cos_4z);
  if (t == 166) dy += 0.02f * (cos_4z + sin_4x);
  if (t == 167) dy += 0.005f * (cos_4z + sin_4x);
  return dy;
}

// The most the ripple can raise the ground: every wave of the base at its
// crest times the roughness, and the surface kind's four waves at theirs.
float ripple_reach() { return 0.08f * std::fabs(env.roughness) + 0.1f; }

// Clearance beyond the ripple's reach before a point is taken to be clear of
// it: far more than the rounding of a height.
constexpr float CLEAR_OF_RIPPLE_M = 1.0f;

}  // namespace

namespace {

[[gnu::always_inline]] inline void limit_cell(int* i, int* j)
{
  *i = std::clamp(*i, 0, i_max_bucket());
  *j = std::clamp(*j, 0, j_max_bucket());
}

}  // namespace

void FLTUTIL_limit_cell(int* i, int* j) { limit_cell(i, j); }

namespace {

// The query itself: the plane used goes into *pl, which starts as the plane
// env holds (an outside terrain plane is used as it stands, and a degenerate
// grid triangle leaves the plane alone).
float ground_query(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck,
                   ground_plane* pl, float point_y)
{
  if (*i == 0 && *j == 0) {
    // Through a float: a NaN or huge bound is limited before the conversion.
    const float fi = interp(env.lo_x, 0.0f, env.hi_x, static_cast<float>(regn_imax[env.planet == 1]), x, 0);
    const float fj = interp(env.hi_z, 0.0f, env.lo_z, static_cast<float>(regn_jmax[env.planet == 1]), z, 0);
    *i = fi >= 0.0f && fi < 1.0e6f ? static_cast<int>(fi) : 0;
    *j = fj >= 0.0f && fj < 1.0e6f ? static_cast<int>(fj) : 0;
  }
  limit_cell(i, j);

  // The edge and triangle tests are inlined: they run for every contact
  // point of every sub-step.
  bool tri_a = true;
  if (in_tri_a(*i, *j, x, z, false)) {
    tri_a = true;
  } else if (in_tri_b(*i, *j, x, z, false)) {
    tri_a = false;
  } else {
    FLTUTIL_walk_cell(i, j, x, z);
    tri_a = search_around(i, j, x, z);
  }

  *vx = *vy = *vz = 0.0f;
  const bool decks = fullcheck && (env.over_frig || env.over_carr);
  if (fullcheck && net.getting_terrain) {
    // The outside plane stays as data input left it.
  } else if (fullcheck && env.over_obs) {
    pl->ctr[0] = x;
    pl->ctr[1] = env.obj_y_top;
    pl->ctr[2] = z;
    pl->nrm[0] = 0.0f;
    pl->nrm[1] = 1.0f;
    pl->nrm[2] = 0.0f;
  } else if (decks) {
    deck_plane(env.over_carr ? 0 : 1, x, z, vx, vy, vz, pl);
  } else {
    const int a = *i, b = *j;
    const float* p1 = tri_a ? planexyz[a][b] : planexyz[a + 1][b + 1];
    const float* p2 = tri_a ? planexyz[a + 1][b] : planexyz[a][b + 1];
    const float* p3 = tri_a ? planexyz[a][b + 1] : planexyz[a + 1][b];
    if (!cached_terrain_plane(p1, p2, p3, pl)) return p1[1];
  }

  // Along the plane from its stored point; no division by the normal's y.
  float y = pl->ctr[1] - (x - pl->ctr[0]) * pl->nrm[0] - (z - pl->ctr[2]) * pl->nrm[2];
  if (fullcheck && !env.over_obs && !env.over_frig && !env.over_carr) {
    // A point well above the highest bump touches nothing with or without
    // it; a NaN height fails the test and takes the ripple.
    if (!(point_y > y + ripple_reach() + CLEAR_OF_RIPPLE_M)) y += ripple(x, z);
  }
  return y;
}

ground_plane env_plane()
{
  ground_plane pl;
  std::copy(env.terrain_ctr, env.terrain_ctr + 3, pl.ctr);
  std::copy(env.terrain_nrm, env.terrain_nrm + 3, pl.nrm);
  return pl;
}

}  // namespace

namespace {

float user_ground_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck, float point_y)
{
  ground_plane pl = env_plane();
  const float y = ground_query(x, z, vx, vy, vz, i, j, fullcheck, &pl, point_y);
  std::copy(pl.ctr, pl.ctr + 3, env.terrain_ctr);
  std::copy(pl.nrm, pl.nrm + 3, env.terrain_nrm);
  return y;
}

}  // namespace

float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck)
{
  return user_ground_y(x, z, vx, vy, vz, i, j, fullcheck, std::nanf(""));
}

float find_contact_y(float x, float point_y, float z, float* vx, float* vy, float* vz, int* i, int* j)
{
  return user_ground_y(x, z, vx, vy, vz, i, j, 1, point_y);
}

float FLTUTIL_ground_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck)
{
  ground_plane pl = env_plane();
  return ground_query(x, z, vx, vy, vz, i, j, fullcheck, &pl, std::nanf(""));
}

int FLTUTIL_wave_dir(int deg) { return std::clamp(deg, 0, 360); }

float wave_h(float x, float y, float z)
{
  // A wave of no length has no phase: the sea is taken as flat.
  if (atm.wave_height * con.mtrstoft <= 0.1f || !(atm.wave_length > 0.0f)) return y;
  const int d = FLTUTIL_wave_dir(atm.wave_dir);
  const float s = lookup_sin[d];
  const float c = lookup_cos[d];
  const float D = atm.wave_speed * mnw.totl_time;
  const float wave_x = -D * s;
  const float wave_z = D * c;
  const float phase = ((z - wave_z) * c - (x - wave_x) * s) / atm.wave_length;
  return y + 0.5f * atm.wave_height * std::sin(2.0f * con.pi * phase);
}
