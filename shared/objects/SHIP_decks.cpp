// What the vessels mean to the flight model, asked once per frame by the
// scene query before the flight model: which deck the user's aircraft is
// over, the carrier's arresting wire and catapult hook-up, and the end of a
// catapult stroke that has left the deck. The drawing sets none of these.
#include <algorithm>
#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "SCN_AIRPORTS_services.h"
#include "SHIP.h"

namespace {

constexpr int SURF_PAVEMENT = 156;  // decks are paved runway to the flight model
constexpr float CARRIER_SPEED = 15.0f;
constexpr float PLATFORM_TOP = 60.0f, RIG_TOP = 97.0f;

struct pt {
  float x, z;
};

// Inside a clockwise outline given in the model frame, turned by the heading;
// the tests stop at the first edge that fails.
template <int N>
bool inside_rotated(const pt (&c)[N], float dx, float dz, float s, float co)
{
  for (int k = 0; k < N; ++k) {
    const pt& a = c[k];
    const pt& b = c[(k + 1) % N];
    if (!inside_cw_reg_rotated(a.x, a.z, b.x, b.z, dx, dz, s, co)) return false;
  }
  return true;
}

template <int N>
bool inside_upright(const pt (&c)[N], float dx, float dz)
{
  for (int k = 0; k < N; ++k) {
    const pt& a = c[k];
    const pt& b = c[(k + 1) % N];
    if (!inside_cw_reg(a.x, a.z, b.x, b.z, dx, dz, 0.0f)) return false;
  }
  return true;
}

// The carrier's deck outlines (upper points of its stations), the wire area
// and the catapult box, all clockwise seen from above.
constexpr pt kMainDeck[6] = {{-19, 160}, {-19, -56}, {-15, -154}, {15, -154}, {20, -62}, {20, 154}};
constexpr pt kAngledSponson[4] = {{-19, 112}, {-35, 80}, {-35, -51}, {-19, -56}};
constexpr pt kIslandSponson[4] = {{20, -62}, {36, -39}, {36, 98}, {19, 98}};
constexpr pt kWireArea[4] = {{-16, 136}, {-23, 80}, {5, 76}, {13, 131}};
constexpr pt kCatapultBox[4] = {{-16.5f, -51}, {-16.5f, -59}, {-8.5f, -59}, {-8.5f, -51}};
constexpr pt kFrigatePad[4] = {{-15, 70}, {-15, 40}, {15, 40}, {15, 70}};
constexpr pt kPlatformPad[4] = {{-12, 77}, {-12, 53}, {12, 53}, {12, 77}};
constexpr pt kRigPad[4] = {{-14, 104}, {-14, 76}, {14, 76}, {14, 104}};

void set_surface()
{
  // An outside terrain plane brings its own surface code.
  if (!net.getting_terrain) env.surf_tex = SURF_PAVEMENT;
}

void carrier(float dx, float dz)
{
  const float psi = env.boat_psi[0] * con.degtorad, s = std::sin(psi), c = std::cos(psi);
  if (inside_rotated(kMainDeck, dx, dz, s, c) || inside_rotated(kAngledSponson, dx, dz, s, c) ||
      inside_rotated(kIslandSponson, dx, dz, s, c)) {
    env.over_carr = 1;
    set_surface();
  }
  flt_struct& f = flt[0];
  const float u = f.V_msc - CARRIER_SPEED;  // the aircraft's speed over the deck
  if (stg.arrest_gear && f.onground_any && !stg.wired && std::fabs(f.beta) < 90.0f && u > 10.0f &&
      inside_rotated(kWireArea, dx, dz, s, c)) {
    stg.wired = 1;
    // Stops the aircraft relative to the ship in 100 m.
    stg.trap_accel = 2.0f * (u / 2.0f) * (u / 2.0f) / 100.0f;
  }
  if (stg.wired && u < -2.0f) stg.wired = 0;
  if (f.onground_all && !stg.wired && !stg.cat_inprog && !stg.cat_waiting && u < 20.0f &&
      inside_rotated(kCatapultBox, dx, dz, s, c)) {
    f.parkbrake = 1.0f;
    stg.cat_waiting = 1;
  }
}

}  // namespace

int inside_cw_reg_rotated(float x1, float z1, float x2, float z2, float x, float z, float sin_psi, float cos_psi)
{
  if (x1 == x2 && z1 == z2) return 0;
  const float ax = x1 * cos_psi - z1 * sin_psi, az = z1 * cos_psi + x1 * sin_psi;
  const float bx = x2 * cos_psi - z2 * sin_psi, bz = z2 * cos_psi + x2 * sin_psi;
  return inside_cw_reg(ax, az, bx, bz, x, z, 0.0f) ? 1 : 0;
}

void SHIP_deck_test(double x, double, double z)
{
  if (!stg.drawboats) return;
  // A ship outside the loaded region has no deck to stand on.
  if (ret_xz_inreg(env.boat_x[0], env.boat_z[0])) {
    carrier(static_cast<float>(x - env.boat_x[0]), static_cast<float>(z - env.boat_z[0]));
    // A catapult stroke ends as soon as the aircraft leaves the deck.
    if (!env.over_carr && stg.cat_inprog) stg.cat_inprog = 0;
  }
  if (ret_xz_inreg(env.boat_x[1], env.boat_z[1])) {
    const float psi = env.boat_psi[1] * con.degtorad;
    if (inside_rotated(kFrigatePad, static_cast<float>(x - env.boat_x[1]), static_cast<float>(z - env.boat_z[1]),
                       std::sin(psi), std::cos(psi))) {
      env.over_frig = 1;
      set_surface();
    }
  }
  const struct {
    int slot;
    const pt (&pad)[4];
    float top;
  } fixed[2] = {{SHIP_PLATFORM, kPlatformPad, PLATFORM_TOP}, {SHIP_RIG, kRigPad, RIG_TOP}};
  for (const auto& v : fixed) {
    if (!ret_xz_inreg(env.boat_x[v.slot], env.boat_z[v.slot])) continue;
    if (!inside_upright(v.pad, static_cast<float>(x - env.boat_x[v.slot]), static_cast<float>(z - env.boat_z[v.slot])))
      continue;
    env.over_obs = 1;
    env.obj_y_top = env.boat_y[v.slot] + v.top;
    set_surface();
  }
}

SHIP_ball SHIP_landing_ball(const float d[3])
{
  const float horiz = std::sqrt(d[0] * d[0] + d[2] * d[2]);
  // atan2 keeps a viewer straight above the point defined.
  const float e = std::atan2(d[1], horiz) * 57.2957795f;  // degrees
  SHIP_ball b{};
  b.offset_m = std::clamp(2.0f * (e - 4.0f), -4.0f, 4.0f);
  // Red when more than 1 degree below the 4-degree path.
  const bool low = b.offset_m < -2.0f;
  b.rgb[0] = 1.0f;
  b.rgb[1] = low ? 0.0f : 1.0f;
  b.rgb[2] = 0.0f;
  return b;
}
