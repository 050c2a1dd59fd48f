// Trim wheels and trim indicators: the elevator, rudder, aileron and rotor
// trims moved by clicks on a wheel's halves, by holding them, or by the trim
// keys and joystick buttons; each wheel turns its ten pictures while it moves.
#include "p_trims.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"

namespace {

// Instrument types of the four wheels and their indicators.
constexpr int WHEEL_ELEV = 66, WHEEL_RUDD = 68, WHEEL_AILN = 70, WHEEL_ROTR = 72;
constexpr int IND_ELEV = 67, IND_RUDD = 69, IND_AILN = 71, IND_ROTR = 73;
constexpr int WHEELS = 4;
constexpr float WHEEL_FRAMES = 10.0f;
constexpr float WHEEL_WRAP = 9.99f;     // the phase runs 0 to just under 10 pictures
constexpr float HALF_BOX = 10.0f;       // half size of a wheel half's click box
constexpr float HALF_OFFSET = 15.0f;    // a wheel half's centre from the wheel's
constexpr float CLICK_STEP = 0.0005f;   // a click, on the axis's trim scale
constexpr float HELD_RATE = 0.05f;      // a second held
constexpr float ROTOR_RATE = 0.2f;      // the rotor trim a second, clicked or held
constexpr float SPIN_RATE = 20.0f;      // pictures a second while turning

struct trim_action {
  int code, wheel_type, direction;
};
constexpr trim_action actions[] = {
    {TRIM_ELEV_UP, WHEEL_ELEV, 1},  {TRIM_ELEV_DN, WHEEL_ELEV, -1}, {TRIM_RUDD_DN, WHEEL_RUDD, -1},
    {TRIM_RUDD_UP, WHEEL_RUDD, 1},  {TRIM_AILN_DN, WHEEL_AILN, -1}, {TRIM_AILN_UP, WHEEL_AILN, 1},
    {TRIM_ROTR_UP, WHEEL_ROTR, 1},  {TRIM_ROTR_DN, WHEEL_ROTR, -1},
};

// A wheel turns for a frame after each step. Kept for the whole run.
struct wheel_spin {
  float time_rot = 0.0f;   // simulated time until which it turns
  float del_rot = 0.0f;    // pictures advanced a frame while turning
  float phase_rot = 0.0f;  // the picture shown, 0 to 9.99
  // The simulated time of the frame it last turned in: a wheel turns once a
  // frame however many of its instruments, renders and key calls the frame has.
  float turned_at = std::numeric_limits<float>::lowest();
};
wheel_spin wheels[WHEELS];

// The wheel index of a wheel type (0 elevator, 1 rotor, 2 rudder, 3 aileron),
// -1 for another type.
int wheel_of(int type)
{
  switch (type) {
  case WHEEL_ELEV: return 0;
  case WHEEL_ROTR: return 1;
  case WHEEL_RUDD: return 2;
  case WHEEL_AILN: return 3;
  default: return -1;
  }
}

// One step of the axis of wheel_type, direction -1 or +1.
void trim_step(int wheel_type, int direction, int continuous_press)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float d = direction * (continuous_press ? HELD_RATE * mnw.prd_FM : CLICK_STEP);
  switch (wheel_type) {
  // The flight model keeps these inside the aircraft's trim limits.
  case WHEEL_ELEV: f.elev_trim += d * v.elev_trim_speedrat; break;
  case WHEEL_RUDD: f.rudd_trim += d * v.rudd_trim_speedrat; break;
  case WHEEL_AILN: f.ailn_trim += d * v.ailn_trim_speedrat; break;
  default: f.rotr_trim = std::clamp(f.rotr_trim + direction * ROTOR_RATE * mnw.prd_FM, 0.0f, 1.0f); break;
  }
}

// A step of direction (0: none) starts the wheel turning for a frame; then the
// wheel turns by a frame's pictures, once in the frame.
void spin_wheel(wheel_spin& w, int direction)
{
  if (direction != 0) {
    w.time_rot = mnw.totl_time + mnw.prd_FM;
    w.del_rot = -static_cast<float>(direction) * SPIN_RATE * mnw.prd_FM;  // trimming down turns it forward
  }
  if (mnw.totl_time >= w.time_rot || mnw.totl_time == w.turned_at) return;
  w.turned_at = mnw.totl_time;
  w.phase_rot += w.del_rot;
  if (w.phase_rot >= WHEEL_WRAP) w.phase_rot -= WHEEL_WRAP;
  if (w.phase_rot < 0.0f) w.phase_rot += WHEEL_WRAP;
  if (!(w.phase_rot >= 0.0f && w.phase_rot < WHEEL_WRAP)) w.phase_rot = 0.0f;  // a frame time far out of range
}

// The direction a click or hold on the wheel's halves asks for this frame:
// the upper or left half -1, the lower or right half +1.
int wheel_direction(int type, int continuous_press)
{
  const bool vertical = type == WHEEL_ELEV || type == WHEEL_ROTR;
  const float dx = vertical ? 0.0f : HALF_OFFSET, dy = vertical ? HALF_OFFSET : 0.0f;
  int direction = 0;
  if (but_bool(vertical ? 0.0f : -dx, dy, HALF_BOX, continuous_press)) direction = -1;
  if (but_bool(dx, vertical ? -dy : 0.0f, HALF_BOX, continuous_press)) direction = 1;
  return direction;
}

// An indicator's offset for trim on the side of limit lim, full scale at the
// limit; an axis without trim that way keeps its pointer at the centre.
float indicator_share(float trim, float hi, float lo)
{
  const float lim = trim > 0.0f ? hi : lo;
  if (lim == 0.0f) return 0.0f;
  const float s = trim / lim;
  return std::isfinite(s) ? s : 0.0f;
}

void draw_indicator(int type)
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  float x = 0.0f, y = 0.0f;
  switch (type) {
  case IND_ELEV: y = -indicator_share(f.elev_trim, v.max_trim_elev, v.min_trim_elev) * 25.0f; break;
  case IND_RUDD: x = indicator_share(f.rudd_trim, v.max_trim_rudd, v.min_trim_rudd) * 15.0f; break;
  case IND_AILN: x = indicator_share(f.ailn_trim, v.max_trim_ailn, v.min_trim_ailn) * 15.0f; break;
  default: y = 20.0f - f.rotr_trim * 40.0f; break;
  }
  plot_ins_overlay(x, y, 0.0f, 0, 1.0f, 0, 0, 1);
}

}  // namespace

void update_trims(int joy_button, int continuous_press)
{
  for (const trim_action& a : actions) {
    if (a.code != joy_button) continue;
    // A key or button: the axis's wheel becomes the current type and stays so.
    ins_type = a.wheel_type;
    trim_step(a.wheel_type, a.direction, continuous_press);
    spin_wheel(wheels[wheel_of(a.wheel_type)], a.direction);
    return;
  }

  // The panel's call for the instrument at hand.
  const int w = wheel_of(ins_type);
  if (w >= 0) {
    const int direction = wheel_direction(ins_type, continuous_press);
    if (direction != 0) trim_step(ins_type, direction, continuous_press);
    spin_wheel(wheels[w], direction);
    plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<int>(wheels[w].phase_rot), WHEEL_FRAMES, 0, 0, 1);
    return;
  }
  if (ins_type == IND_ELEV || ins_type == IND_RUDD || ins_type == IND_AILN || ins_type == IND_ROTR)
    draw_indicator(ins_type);
}

int TRIM_wheel_frame(int wheel)
{
  if (wheel < 0 || wheel >= WHEELS) return 0;
  return static_cast<int>(wheels[wheel].phase_rot);
}
