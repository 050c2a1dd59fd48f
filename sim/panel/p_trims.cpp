#include "p_trims.h"

#include <algorithm>

#include "HL_TYPES.h"

namespace {

// Instrument types of the four wheels.
constexpr int WHEEL_ELEV = 66, WHEEL_RUDD = 68, WHEEL_AILN = 70, WHEEL_ROTR = 72;
constexpr int WHEELS = 4;

struct trim_action {
  int code, wheel_type, wheel, direction;
};
constexpr trim_action actions[] = {
    {TRIM_ELEV_UP, WHEEL_ELEV, 0, 1},  {TRIM_ELEV_DN, WHEEL_ELEV, 0, -1}, {TRIM_RUDD_DN, WHEEL_RUDD, 2, -1},
    {TRIM_RUDD_UP, WHEEL_RUDD, 2, 1},  {TRIM_AILN_DN, WHEEL_AILN, 3, -1}, {TRIM_AILN_UP, WHEEL_AILN, 3, 1},
    {TRIM_ROTR_UP, WHEEL_ROTR, 1, 1},  {TRIM_ROTR_DN, WHEEL_ROTR, 1, -1},
};

// A wheel turns for a frame after each step, ten pictures a turn.
struct wheel_spin {
  float time_rot = 0.0f;   // simulated time until which it turns
  float del_rot = 0.0f;    // pictures advanced a call while turning
  float phase_rot = 0.0f;  // the picture shown, 0 to 9.99
};
wheel_spin wheels[WHEELS];

void turn_wheel(wheel_spin& w, int direction)
{
  w.time_rot = mnw.totl_time + mnw.prd_FM;
  w.del_rot = -static_cast<float>(direction) * 20.0f * mnw.prd_FM;
  if (mnw.totl_time < w.time_rot) {
    w.phase_rot += w.del_rot;
    if (w.phase_rot >= 9.99f) w.phase_rot -= 9.99f;
    if (w.phase_rot < 0.0f) w.phase_rot += 9.99f;
  }
}

}  // namespace

void update_trims(int joy_button, int continuous_press)
{
  const trim_action* a = nullptr;
  for (const trim_action& t : actions)
    if (t.code == joy_button) a = &t;
  if (a == nullptr) return;  // the panel's own call: its wheels are drawn by the panel pass

  ins_type = a->wheel_type;
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  // A click moves a trim a twentieth of a percent; holding moves it 5% of
  // its scale a second. The flight model keeps it inside the aircraft's
  // trim limits.
  const float d = a->direction * (continuous_press ? 0.05f * mnw.prd_FM : 0.0005f);
  switch (a->wheel_type) {
  case WHEEL_ELEV: f.elev_trim += d * v.elev_trim_speedrat; break;
  case WHEEL_RUDD: f.rudd_trim += d * v.rudd_trim_speedrat; break;
  case WHEEL_AILN: f.ailn_trim += d * v.ailn_trim_speedrat; break;
  default: f.rotr_trim = std::clamp(f.rotr_trim + a->direction * 0.2f * mnw.prd_FM, 0.0f, 1.0f); break;
  }
  turn_wheel(wheels[a->wheel], a->direction);
}

int TRIM_wheel_frame(int wheel)
{
  if (wheel < 0 || wheel >= WHEELS) return 0;
  return static_cast<int>(wheels[wheel].phase_rot);
}
