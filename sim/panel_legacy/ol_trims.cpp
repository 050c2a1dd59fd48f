// The legacy panel's trim wheels and trim indicators. A wheel steps its trim
// on a click and keeps stepping while held; it turns for half a second after
// its last step. Its turning advances once a frame, however often the panel
// is drawn and however many wheels of the axis the panel carries.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_hotspots.h"

namespace {

constexpr int HAND_CURSOR = 10;
constexpr float TURN_TIME = 0.5f;  // s a wheel keeps turning after its last step
constexpr float PHASES = 3.0f;

struct wheel_spin {
  float time_rot = 0.0f;   // turns until this mnw.totl_time
  float phase_rot = 0.0f;  // 0..3
  float del_rot = 0.0f;    // phase change a frame while turning
  float advanced_at = -1.0f;  // the frame's clock when it last advanced
};
wheel_spin wheels[4];  // elevator, rotor, rudder, aileron

struct wheel_row {
  int type, wheel;
  float* field;
  float speedrat;     // 0: the rotor's fixed step
  float dec_box[4];   // x1, y1, x2, y2, unscaled
  float inc_box[4];
  float dec_rate;     // phase rate on a decrease, times the frame period
  float cell_x, cell_y;
};

bool row_of(int type, wheel_row& r)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  switch (type) {
  case 66: r = {66, 0, &f.elev_trim, v.elev_trim_speedrat, {-10, 5, 10, 25}, {-10, -25, 10, -5}, 5, -2, 0}; return true;
  case 68: r = {68, 2, &f.rudd_trim, v.rudd_trim_speedrat, {-25, -10, -5, 10}, {5, -10, 25, 10}, -5, 0, 2}; return true;
  case 70: r = {70, 3, &f.ailn_trim, v.ailn_trim_speedrat, {-25, -10, -5, 10}, {5, -10, 25, 10}, -5, 0, 2}; return true;
  case 72: r = {72, 1, &f.rotr_trim, 0.0f, {-10, 5, 10, 25}, {-10, -25, 10, -5}, 5, -2, 0}; return true;
  default: return false;
  }
}

bool fires(const float (&b)[4])
{
  if (!OLD_in_ins_box(b[0], b[1], b[2], b[3])) return false;
  mnw.cursor_type = HAND_CURSOR;
  return (mnw.mouse_clicked && !mnw.delay_dragging) || (mnw.delay_dragging && mnw.now_dragging);
}

void advance(wheel_spin& w)
{
  if (!PANEL_frame_step || w.advanced_at == mnw.totl_time) return;
  w.advanced_at = mnw.totl_time;
  if (mnw.totl_time >= w.time_rot) return;
  w.phase_rot += w.del_rot;
  if (!std::isfinite(w.phase_rot)) w.phase_rot = 0.0f;
  while (w.phase_rot < 0.0f) w.phase_rot += PHASES;
  while (w.phase_rot >= PHASES) w.phase_rot -= PHASES;
}

void wheel(const wheel_row& r, int joy_button, int continuous_press)
{
  wheel_spin& w = wheels[r.wheel];
  advance(w);
  const float del = continuous_press ? mnw.prd_FM * 0.05f : 0.0005f;
  const float step = r.type == 72 ? mnw.prd_FM * 0.2f : del * r.speedrat;
  int dir = 0;
  if (fires(r.dec_box)) dir = -1;
  else if (fires(r.inc_box)) dir = 1;
  if (dir != 0) {
    *r.field += dir * step;
    if (r.type == 72) *r.field = std::clamp(*r.field, 0.0f, 1.0f);
    w.time_rot = mnw.totl_time + TURN_TIME;
    w.del_rot = -dir * r.dec_rate * mnw.prd_FM;
  }
  if (joy_button < 0 && w.phase_rot < 2.0f)
    OLD_plot_INS_handle(r.cell_x * ins_size, r.cell_y * ins_size, static_cast<int>(w.phase_rot));
}

// The trim as a share of the limit on its side; a side without travel keeps
// the knob at its centre.
float share(float trim, float hi, float lo)
{
  const float limit = trim > 0.0f ? hi : lo;
  return limit == 0.0f ? 0.0f : trim / limit;
}

void indicator(int type)
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float s = ins_size;
  switch (type) {
  case 67: OLD_plot_INS_handle(7.0f * s, -share(f.elev_trim, v.max_trim_elev, v.min_trim_elev) * 25.0f * s, 0); return;
  case 69: OLD_plot_INS_handle(share(f.rudd_trim, v.max_trim_rudd, v.min_trim_rudd) * 15.0f * s, -6.0f * s, 0); return;
  case 71: OLD_plot_INS_handle(share(f.ailn_trim, v.max_trim_ailn, v.min_trim_ailn) * 15.0f * s, -6.0f * s, 0); return;
  case 73: OLD_plot_INS_handle(6.0f * s, 20.0f - 40.0f * s * f.rotr_trim, 0); return;
  default: return;
  }
}

}  // namespace

void OLD_update_trims(int joy_button, int continuous_press)
{
  wheel_row r;
  if (row_of(ins_type, r)) return wheel(r, joy_button, continuous_press);
  indicator(ins_type);
}
