// The ships' motion, once per frame in the world step: the carrier (15 m/s)
// and the frigate (10 m/s) steam ahead, turn to starboard away from land and
// from the region's edge, and pitch and roll with the sea; their landing aids
// follow their decks. The oil rig and the platform stand still.
#include <algorithm>
#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "SCN_AIRPORTS_services.h"
#include "SHIP.h"
#include "SHIP_services.h"
#include "SIM_MAIN_records.h"

namespace {

constexpr float SHIP_SPEED[2] = {15.0f, 10.0f};
constexpr float ROCK_FREQ[2] = {0.7f, 1.5f};   // rad/s
constexpr float PITCH_AMP[2] = {0.5f, 1.5f};   // degrees per metre of wave height
constexpr float ROLL_AMP[2] = {1.5f, 3.0f};
constexpr int EDGE_CELLS = 6;
constexpr float VIEW_ABOVE_DECK = 17.0f;
constexpr float FRIGATE_REF_AFT = 55.0f, FRIGATE_REF_UP = 7.0f;

int s_i[BOAT_SLOTS], s_j[BOAT_SLOTS];  // grid cell under each ship, the next look-up's guess
bool tables_filled = false;

bool is_water(int i, int j) { return landuse[i][j] == 14 || landuse[i][j] == 15; }
// A cell is wet when any of its four corners is water.
bool wet(int a, int b) { return is_water(a, b) || is_water(a, b + 1) || is_water(a + 1, b) || is_water(a + 1, b + 1); }

void steam(int s, float dt)
{
  const float v = SHIP_SPEED[s];
  const float psi = env.boat_psi[s] * con.degtorad;
  env.boat_x[s] += v * std::sin(psi) * dt;
  env.boat_z[s] -= v * std::cos(psi) * dt;
  env.boat_vpsi[s] = SHIP_turn_rate(s_i[s], s_j[s], env.boat_psi[s], v);
  env.boat_psi[s] = fltwrap(env.boat_psi[s] + env.boat_vpsi[s] * dt, 0.0f, 360.0f);
}

void rock(int s)
{
  float vx, vy, vz;
  env.boat_y[s] = FLTUTIL_ground_y(env.boat_x[s], env.boat_z[s], &vx, &vy, &vz, &s_i[s], &s_j[s], 0);
  const float t = mnw.totl_time, w = atm.wave_height, f = ROCK_FREQ[s];
  const float A = PITCH_AMP[s] * w, B = ROLL_AMP[s] * w;
  // Pitch and roll swing in phase.
  env.boat_the[s] = A * std::sin(f * t);
  env.boat_phi[s] = B * std::sin(f * t);
  env.boat_vthe[s] = f * A * std::cos(f * t);
  env.boat_vphi[s] = f * B * std::cos(f * t);
}

void move_aids(int ship, float x, float y, float z)
{
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
  NAV_move_ship_aids(ship, static_cast<float>(lat), static_cast<float>(lon), static_cast<float>(ele),
                     env.boat_psi[ship]);
}

}  // namespace

float SHIP_turn_rate(int i, int j, float psi, float v)
{
  const int planet = env.planet == 1;
  // The grid's last point as this program holds it; a cell off the grid is
  // taken at its edge, so a cell's far corners are always on the grid.
  const int imax = std::min(regn_imax[planet], REGN_IDIM - 1), jmax = std::min(regn_jmax[planet], REGN_JDIM - 1);
  i = std::clamp(i, 0, imax - 1);
  j = std::clamp(j, 0, jmax - 1);
  // The edge tests come first, so no cell beyond the grid is read.
  const bool east = i >= imax - EDGE_CELLS || !wet(i, j) || !wet(i + 1, j) || !wet(i + 2, j);
  const bool west = i <= EDGE_CELLS || !wet(i, j) || !wet(i - 1, j) || !wet(i - 2, j);
  const bool north = j >= jmax - EDGE_CELLS || !wet(i, j) || !wet(i, j + 1) || !wet(i, j + 2);
  const bool south = j <= EDGE_CELLS || !wet(i, j) || !wet(i, j - 1) || !wet(i, j - 2);
  const bool turn = (west && psi >= 180.0f && psi <= 360.0f) ||
                    (north && ((psi >= 270.0f && psi <= 360.0f) || (psi >= 0.0f && psi <= 90.0f))) ||
                    (east && psi >= 0.0f && psi <= 180.0f) || (south && psi >= 90.0f && psi <= 270.0f);
  // Always to starboard.
  return turn ? 0.2f * v : 0.0f;
}

void SHIP_carrier_landing_ref(float xyz[3])
{
  if (!tables_filled) {
    SHIP_fill_tables();
    tables_filled = true;
  }
  const float psi = env.boat_psi[0] * con.degtorad, c = std::cos(psi), s = std::sin(psi);
  const float* l = carr_lxyz[30];
  xyz[0] = env.boat_x[0] + l[0] * c - l[2] * s;
  xyz[1] = env.boat_y[0] + l[1];
  xyz[2] = env.boat_z[0] + l[2] * c + l[0] * s;
}

void SHIP_reset()
{
  for (int s = 0; s < BOAT_SLOTS; ++s) s_i[s] = s_j[s] = 0;
}

void SHIP_motion_step()
{
  // The decks answer the scene query before the flight model (a second
  // registration keeps the one entry).
  SURF_register(SHIP_deck_test);
  if (!stg.drawboats) return;

  for (int s = 0; s < 2; ++s) {
    // A ship outside the loaded region keeps its last height and attitude.
    if (!ret_xz_inreg(env.boat_x[s], env.boat_z[s])) continue;
    if (mnw.replay_mode == 0 && !mnw.paused && mnw.prd_FM > 0.0f) steam(s, mnw.prd_FM);
    rock(s);
  }

  atc.carr_dxyz[0] = ren.view_xyz[0] - env.boat_x[0];
  atc.carr_dxyz[1] = ren.view_xyz[1] - env.boat_y[0] - VIEW_ABOVE_DECK;
  atc.carr_dxyz[2] = ren.view_xyz[2] - env.boat_z[0];

  float ref[3];
  SHIP_carrier_landing_ref(ref);
  move_aids(0, ref[0], ref[1], ref[2]);
  const float psi = env.boat_psi[1] * con.degtorad;
  move_aids(1, env.boat_x[1] - FRIGATE_REF_AFT * std::sin(psi), env.boat_y[1] + FRIGATE_REF_UP,
            env.boat_z[1] + FRIGATE_REF_AFT * std::cos(psi));
}
