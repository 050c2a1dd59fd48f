// Vertical speed indicators: the round needle dials with the autopilot's
// vertical-speed marker (three of them with the knob that sets it), the tape
// gauge, and the vertical speed element of the glass flight displays.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_tapes.h"

namespace {

constexpr int VVI_TAPE = 130, VVI_GLASS = 172;
constexpr int VVI_CUSTOM = 2;  // the aircraft's custom round scale for the glass element

// Full deflection of the glass element and the least degrees per ft/min it
// ends with at that deflection.
constexpr float ang_max = 63.0f;
constexpr float GLASS_FULL_FPM = 3000.0f;

// The autopilot target the knob can set, ft/min.
constexpr float HOLD_MIN_FPM = -9999.0f, HOLD_MAX_FPM = 9900.0f;

// A round dial's scale: linear to the break (vvi_max1, ang_max1), then a
// power law to full scale (vvi_max2, ang_max2), where the needle stops.
struct vvi_scale {
  int code;
  float vvi_max1, ang_max1, vvi_max2, ang_max2, pow2;
  int can_set;  // carries the vertical-speed knob
};

constexpr vvi_scale ROUND_VVIS[] = {
    {122, 0, 0, 2000, 160, 1.0f, 0},     {127, 0, 0, 2000, 160, 1.0f, 0},   {124, 0, 0, 2000, 160, 1.0f, 1},
    {125, 0, 0, 5000, 160, 1.0f, 1},     {128, 0, 0, 5000, 160, 1.0f, 0},   {123, 1000, 70, 3000, 150, 1.0f, 0},
    {126, 1000, 60, 6000, 170, 0.65f, 1}, {129, 1000, 60, 6000, 170, 0.65f, 0}, {529, 1000, 60, 6000, 170, 0.65f, 0},
};

const vvi_scale* round_scale(int code)
{
  for (const vvi_scale& s : ROUND_VVIS)
    if (s.code == code) return &s;
  return nullptr;
}

// Needle angle of v on a round dial, degrees clockwise from the zero mark.
float round_angle(const vvi_scale& s, float v)
{
  const float a = std::fabs(v);
  float ang;
  if (a < s.vvi_max1) {
    ang = a / s.vvi_max1 * s.ang_max1;
  } else {
    const float t = (a - s.vvi_max1) / (s.vvi_max2 - s.vvi_max1);
    ang = s.ang_max1 + (s.ang_max2 - s.ang_max1) * std::pow(t, s.pow2);
  }
  if (v < 0.0f) ang = -ang;
  return std::clamp(ang, -s.ang_max2, s.ang_max2);
}

// The knob below and right of the dial's centre moves the autopilot's target:
// 100 ft/min a click, 1000 ft/min a second held. The range is enforced on
// every frame by the cockpit step, so a target set out of it elsewhere comes
// back.
void hold_knob()
{
  const float step = but_scroll(0, 50.0f, -53.0f, 15.0f, 100.0f, 1000.0f, 1);
  if (step != 0.0f) nav.vvi_hold_fpm = std::clamp(nav.vvi_hold_fpm + step, HOLD_MIN_FPM, HOLD_MAX_FPM);
}

void draw_round(const vvi_scale& s)
{
  PANEL_gather_begin();  // one quad run for the three
  plot_ins_overlay(0.0f, 0.0f, round_angle(s, flt[0].vvi_ind_fpm) - 90.0f, 0, 3.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, round_angle(s, nav.vvi_hold_fpm) - 90.0f, 2, 3.0f, 0, 1, 2);
  // The fixed piece at the zero mark covers the needle and marker hubs.
  plot_ins_overlay(0.0f, 0.0f, -90.0f, 1, 3.0f, 0, 1, 2);
  PANEL_gather_end();
  if (s.can_set) hold_knob();
}

// The glass element's angle of v: the aircraft's custom scale when it has
// one, else a scale that opens out near zero (0.1 degree per ft/min) and
// closes to full deflection at 3000 ft/min.
float glass_angle(float v)
{
  const veh_struct& a = veh[0];
  const int c = VVI_CUSTOM;
  if (a.cus_rnd_use[c])
    return val_to_ang(c, a.cus_rnd_lo_val[c], a.cus_rnd_lo_ang[c], a.cus_rnd_hi_val[c], a.cus_rnd_hi_ang[c], 0, v);
  const float k_min = ang_max / GLASS_FULL_FPM;
  const float p = v == 0.0f ? 0.0f : std::pow(std::fabs(v) / GLASS_FULL_FPM, 0.25f);
  const float k = std::clamp(0.1f + (k_min - 0.1f) * p, k_min, 0.1f);
  return std::clamp(v * k, -ang_max, ang_max);
}

// Clipping to the element's layer-3 window, centred on the origin; recorded
// in screen pixels, drawn relative to the panel's window. Gathered quads are
// cut to it on their corners, keeping the pixels the scissors kept.
void clip_glass(int on, float dx3, float dy3)
{
  const float s = ins_size;
  PANEL_rec_add({PANEL_draw_kind::scissor, -1, 0, on, 1.0f, 0, mnw.win_x - 0.5f * dx3 * s, mnw.win_y - 0.5f * dy3 * s,
                 dx3 * s, dy3 * s, 0.0f, -1, 1.0f, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  if (PANEL_gathering()) {
    PANEL_overlay_clip(on, -0.5f * dx3 * s, -0.5f * dy3 * s, dx3 * s, dy3 * s);
  } else if (on) {
    OGL_scissors(-0.5f * dx3 * s, -0.5f * dy3 * s, dx3 * s, dy3 * s);
  } else {
    OGL_scissors_end();
  }
}

void draw_glass()
{
  const float ang_real = glass_angle(flt[0].vvi_ind_fpm);
  const float ang_otto = glass_angle(nav.vvi_hold_fpm);
  // Needle pivot and marker reference; apart, the marker slides on a
  // straight track where the needle's line crosses it.
  const float x_need = cus_dat_1[VVI_GLASS], y_need = cus_dat_2[VVI_GLASS];
  const float x_auto = cus_dat_3[VVI_GLASS], y_auto = cus_dat_4[VVI_GLASS];
  const bool lin_bug = std::fabs(x_need - x_auto) > 0.5f || std::fabs(y_need - y_auto) > 0.5f;
  const int tex3 = PANEL_LAYER_BASE[3] + ins_index;
  const float dx3 = ren.tex_dx_vis[tex3], dy3 = ren.tex_dy_vis[tex3];

  PANEL_gather_begin();  // the element in one quad run
  if (lin_bug) clip_glass(1, dx3, dy3);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 1);
  plot_ins_overlay(x_need, y_need, ang_real - 90.0f, 0, 2.0f, 1, 1, 2);
  if (lin_bug) {
    const float rise = std::tan(ang_otto * std::numbers::pi_v<float> / 180.0f);
    plot_ins_overlay(x_auto, y_auto + (x_need - x_auto) * rise, 0.0f, 1, 2.0f, 1, 1, 2);
  } else {
    plot_ins_overlay(x_auto, y_auto, ang_otto - 90.0f, 1, 2.0f, 1, 1, 2);
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);
  if (lin_bug) clip_glass(0, dx3, dy3);
  PANEL_gather_end();
}

}  // namespace

void update_VVI()
{
  if (const vvi_scale* s = round_scale(ins_type)) {
    draw_round(*s);
  } else if (ins_type == VVI_TAPE) {
    plot_solid_tape_vert(0.0f, 0.0f, flt[0].vvi_ind_fpm, 0, 1);
  } else if (ins_type == VVI_GLASS) {
    draw_glass();
  } else {
    __MACIBM_alert(0, "Bad VVI type!", "", "", "", ALERT_FATAL, "p_vvi", __LINE__);
  }
}

bool VVI_has_hold_knob(int code)
{
  const vvi_scale* s = round_scale(code);
  return s != nullptr && s->can_set;
}

void VVI_step() { nav.vvi_hold_fpm = std::clamp(nav.vvi_hold_fpm, HOLD_MIN_FPM, HOLD_MAX_FPM); }
