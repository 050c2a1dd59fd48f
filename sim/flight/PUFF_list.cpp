// The puff list lives in vec_puf, at most PUFF_MAX entries: a faded entry is
// reused (the lowest first), and when every entry is in play the oldest spawn
// is overwritten, so a long flight in cold air cannot grow the list without
// bound. Puffs move once a frame in the world step, whether drawn or not.
#include "PUFF_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "FLTCALC.h"
#include "FLTUTIL_ground.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "plat_rand.h"

namespace {

constexpr int PUFF_WATER = 3;          // dumped water: sinks, puts fires out
constexpr float FIRE_QUENCH_M = 100.0f;
constexpr float CALM_DRIFT_MSC = 2.0f;  // puffs drift at least this fast downwind

// Spawn order of each vec_puf entry, kept beside the list (others clear and
// resize vec_puf, so it is matched to its size before use).
std::vector<uint64_t> born;
uint64_t spawned = 0;

// a + (b - a) x the next draw of the program's generator over its range.
float U(float a, float b) { return a + (b - a) * static_cast<float>(crt_rand()) / 32767.0f; }

size_t slot_for_spawn()
{
  born.resize(vec_puf.size(), 0);
  for (size_t k = 0; k < vec_puf.size(); ++k)
    if (!vec_puf[k].in_play) return k;
  if (vec_puf.size() < static_cast<size_t>(PUFF_MAX)) {
    vec_puf.push_back(zero_puf);
    born.push_back(0);
    return vec_puf.size() - 1;
  }
  return static_cast<size_t>(std::min_element(born.begin(), born.end()) - born.begin());
}

void quench_fires(const vec_puf_struct& p)
{
  for (int f = 0; f < FIRE_SLOTS; ++f) {
    if (!scn.fire_on[f]) continue;
    const float dx = p.s_x - scn.firexyz[f][0], dy = p.s_y - scn.firexyz[f][1], dz = p.s_z - scn.firexyz[f][2];
    if (dx * dx + dy * dy + dz * dz < FIRE_QUENCH_M * FIRE_QUENCH_M) scn.fire_on[f] = 0;
  }
}

}  // namespace

void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size, int colour, float alpha)
{
  for (float v : {x, y, z, vx, vy, vz, size, alpha})
    if (!std::isfinite(v)) return;
  const size_t k = slot_for_spawn();
  const float delv = colour == PUFF_WATER ? 0.01f : 0.1f;
  const float vrat = U(1.0f - delv, 1.0f + delv);
  float gvx = 0, gvy = 0, gvz = 0;
  int gi = 0, gj = 0;
  // A puff left by the contact stage must not change the plane the next
  // contact reads in env.
  const float miny = FLTUTIL_ground_y(x, z, &gvx, &gvy, &gvz, &gi, &gj, 1);
  vec_puf_struct p = zero_puf;
  p.in_play = 1;
  p.s_x = x;
  p.s_y = y;
  p.s_z = z;
  p.s_vx = vx * vrat * U(1.0f - delv, 1.0f + delv);
  p.s_vy = vy * vrat * U(1.0f - delv, 1.0f + delv);
  p.s_vz = vz * vrat * U(1.0f - delv, 1.0f + delv);
  p.s_miny = miny;
  p.s_size = size * U(0.5f, 1.5f);
  p.s_dsize = size * U(0.04f, 0.08f);
  p.s_color = colour;
  p.s_alpha = alpha * U(0.5f, 2.0f);  // above 1 draws opaque and lasts longer as it fades
  p.s_rot = U(0.0f, 360.0f);
  vec_puf[k] = p;
  born[k] = ++spawned;
}

void PUFF_move(float dt)
{
  if (!(dt > 0.0f)) return;
  float wx = atm.wind_X_msc, wy = atm.wind_Y_msc, wz = atm.wind_Z_msc;
  if (std::sqrt(wx * wx + wz * wz) < CALM_DRIFT_MSC) {
    // Calm air: a slow drift downwind of the first wind layer.
    const float d = (atm.set_wind_dir_mag[0] - env.mag_var) * 0.017453292f;
    wx = -CALM_DRIFT_MSC * std::sin(d);
    wz = CALM_DRIFT_MSC * std::cos(d);
  }
  for (size_t n = vec_puf.size(); n-- > 0;) {
    vec_puf_struct& p = vec_puf[n];
    if (!p.in_play) continue;
    p.s_alpha -= dt * 0.1f / std::sqrt(std::max(p.s_size, 1e-3f));
    if (p.s_alpha < 0.004f) {
      p.in_play = 0;
      continue;
    }
    const float v_frame = dt * std::sqrt(p.s_vx * p.s_vx + p.s_vy * p.s_vy + p.s_vz * p.s_vz);
    p.s_x += (wx + p.s_vx) * dt;
    p.s_y += (wy + p.s_vy) * dt;
    p.s_z += (wz + p.s_vz) * dt;
    const float drag = 1.0f - (p.s_color >= 24 && p.s_color <= 26 ? 4.0f : 2.0f) * dt;
    p.s_vx *= drag;
    p.s_vy *= drag;
    p.s_vz *= drag;
    // Growth keeps opacity times size.
    p.s_alpha *= p.s_size;
    p.s_size += v_frame * p.s_dsize;
    if (p.s_size > 1e-3f) p.s_alpha /= p.s_size;
    if (p.s_y < p.s_miny + p.s_size) {
      // On the ground the downward speed spreads along it in a random direction.
      p.s_y = p.s_miny + p.s_size;
      const float a = static_cast<float>(crt_rand() * 360 / 32768) * 0.017453292f;
      p.s_vx += std::sin(a) * p.s_vy;
      p.s_vz += std::cos(a) * p.s_vy;
      p.s_vy = dt * p.s_dsize * 2.0f;
      if (p.s_color == 18) p.s_color = 22;
      if (p.s_color == 23) p.s_color = 27;
    }
    p.s_rot += v_frame * 0.25f;  // a quarter degree per metre travelled
    switch (p.s_color) {
      case 18:
      case 23: break;  // airborne spray: nothing more until it lands
      case PUFF_WATER:
        p.s_y -= 5.0f * dt;
        quench_fires(p);
        break;
      case 22:
      case 27: p.s_alpha -= 0.5f * dt; break;
      case 11:
      case 14: p.s_y += dt; break;
      default: break;
    }
  }
}

void PUFF_clear()
{
  vec_puf.clear();
  born.clear();
}

int PUFF_count()
{
  int n = 0;
  for (const vec_puf_struct& p : vec_puf) n += p.in_play ? 1 : 0;
  return n;
}

// The ground contact and water stages leave their smoke and spray here.
static const bool hooked = [] {
  FLT_spawn_puff = spawn_puff;
  return true;
}();
