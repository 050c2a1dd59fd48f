// The automatic scenery's road cars: each road point carries a car that
// drives its chain at 15 m/s, slowing into each point, braking in the last
// quarter of a segment and signalling its next turn in the last 15 %.
#include <algorithm>
#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_AUTOGEN.h"

namespace {

constexpr float CAR_SPEED = 15.0f;  // m/s
constexpr float CELL_M = 500.0f;    // a cell counted as 500 m
constexpr float TURN_RATE = 45.0f;  // degrees a second

float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }

float heading(const ag_obj_struct& from, const ag_obj_struct& to)
{
  return std::atan2(to.rat_x - from.rat_x, to.rat_z - from.rat_z) * con.radtodeg;
}

}  // namespace

int AG_step(int aglevel)
{
  if (aglevel <= 0) return 0;
  return 6 - std::min(aglevel, 5);
}

void AG_move_road_cars(float dt)
{
  for (int t = 0; t < AG_TEXES; ++t) {
    std::vector<ag_obj_struct>& p = ag[t][AG_ROAD].obj;
    const int n = static_cast<int>(p.size());
    for (int k = 0; k < n; ++k) {
      ag_obj_struct& car = p[static_cast<size_t>(k)];
      const int s0 = car.act_road;
      if (s0 < 0 || s0 >= n) continue;
      const int s1 = p[static_cast<size_t>(s0)].nex_road;
      if (s1 < 0 || s1 >= n) continue;
      const ag_obj_struct& a = p[static_cast<size_t>(s0)];
      const ag_obj_struct& b = p[static_cast<size_t>(s1)];
      // The car strays from the straight line by the same amount every frame.
      const float r1 = flt_seedrand(-1.0f, 1.0f, t * 997 + 2 * k);
      const float r2 = flt_seedrand(-1.0f, 1.0f, t * 997 + 2 * k + 1);
      car.act_rat_x = a.rat_x + (b.rat_x - a.rat_x) * (car.act_ratio + car.ran_xz * r1);
      car.act_rat_z = a.rat_z + (b.rat_z - a.rat_z) * (car.act_ratio + car.ran_xz * r2);

      const float dx = b.rat_x - a.rat_x, dz = b.rat_z - a.rat_z;
      const float len01 = std::sqrt(dx * dx + dz * dz);
      const float psi01 = std::atan2(dx, dz) * con.radtodeg;
      const float turn = std::clamp(wrap180(psi01 - car.psi), -TURN_RATE * dt, TURN_RATE * dt);
      car.psi = fltwrap(car.psi + turn, 0.0f, 360.0f);
      if (car.psi == 360.0f) car.psi = 0.0f;

      car.act_blink = 1;
      if (car.act_ratio > 0.85f) {
        const int s2 = b.nex_road;
        if (s2 >= 0 && s2 < n) {
          const float next_turn = wrap180(heading(b, p[static_cast<size_t>(s2)]) - psi01);
          car.act_blink = next_turn < 0.0f ? 0 : 2;
        }
      }

      car.act_brake = 0;
      // Two points at one place: the segment is run at once, on a frame
      // that has time to run it (a still frame moves no car).
      float step = len01 > 1e-6f ? CAR_SPEED * dt / (len01 * CELL_M) : (dt > 0.0f ? 1.0f : 0.0f);
      if (car.act_ratio > 0.75f) {
        step *= 1.0f - 3.6f * (car.act_ratio - 0.75f);
        car.act_brake = 1;
      } else if (car.act_ratio < 0.25f) {
        step *= 1.0f + 3.6f * (car.act_ratio - 0.25f);
      }
      car.act_ratio += step;
      if (car.act_ratio > 1.0f) {
        car.act_ratio -= 1.0f;
        if (car.act_ratio > 1.0f) car.act_ratio = 0.0f;
        car.act_road = s1;
      }
    }
  }
}

