// Joystick input: controllers into raw axes and buttons, the running
// calibration, the null zone and response curve, the mouse yoke and mouse
// look, and the four button passes.
#include "Hl_JOY.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_HARDWARE.h"
#include "HL_TYPES.h"
#include "PROPEL.h"
#include "plat_joy.h"

namespace {

constexpr int JOY_DEVICE_BUTTONS = 22;  // buttons read of each controller
constexpr int HAT_BUTTONS = 8;          // a hat switch gives eight buttons, clockwise from up
constexpr int WIN_JOYSTICK = 14;
constexpr int PEER_MASTER_FIRST = 14, PEER_MASTER_LAST = 17;  // master-machine peer slots
// The collective's engine-speed buttons: 29 faster, 30 slower, 31 with
// either the stop or full speed.
constexpr int COLL_UP = 29, COLL_DOWN = 30, COLL_SHIFT = 31;
constexpr float COLL_STEP = 0.1f;

int g_JOY_inited = 0;
// How many raw axes and buttons each controller takes, as last read: a
// controller that stops answering keeps its numbers, so the ones after it
// keep theirs and their assignments.
int g_dev_axes[PLAT_JOY_DEVICES] = {};
int g_dev_buttons[PLAT_JOY_DEVICES] = {};

void note_layout(int d, const plat_joy_state& st)
{
  g_dev_axes[d] = st.n_axes;
  g_dev_buttons[d] = st.n_hats * HAT_BUTTONS + JOY_DEVICE_BUTTONS;
}
int o_fire_key_down = 0;
// A new flight reads every calibrated axis once as it stands: a stick left
// deflected through a reset would otherwise count for nothing until it moved,
// while the keyboard's controls start centred.
bool g_read_all_axes = false;
float o_cntr_y_now = 0.0f;
int o_cntr_known = 0;

float lim(float v, float lo, float hi) { return std::clamp(v, lo, hi); }

// Engine 0's throttle from the collective's head. The three buttons are
// cleared afterwards, so a held one counts as a new press next frame: the
// throttle steps on every frame it is held.
void collective_buttons()
{
  int* now = mnw.n_button_pressed;
  const int* before = mnw.o_button_pressed;
  const float& ref = flt[0].CONT_thro_ref[0];
  if (now[COLL_DOWN] && !before[COLL_DOWN]) set_thro(0, ref - COLL_STEP);
  if (now[COLL_UP] && !before[COLL_UP]) set_thro(0, ref + COLL_STEP);
  if (now[COLL_SHIFT] && now[COLL_DOWN]) set_thro(0, 0.0f);
  if (now[COLL_SHIFT] && now[COLL_UP]) set_thro(0, veh[0].throt_max_FWD);
  now[COLL_UP] = now[COLL_DOWN] = now[COLL_SHIFT] = 0;
}

// Screen-yoke centre in design units: the head-up display's centre of the
// panel view shown, else the middle of the screen.
void yoke_centre(float* x, float* y)
{
  const int v = ren.view_type_act;
  if ((v >= 1500 && v <= 1513) || v == 1520) {
    int k = 0;
    if ((v == 1500 || v == 1520) && ren.cockpit_lite_on && ren.view_bmp_avail[8]) k = 8;
    if (v == 1506 || v == 1513) k = 1;
    if (v == 1508) k = 2;
    if (v == 1510) k = 3;
    if (v == 1511) k = 4;
    if (v == 1509) k = 5;
    if (v == 1507) k = 6;
    if (v == 1505 || v == 1512) k = 7;
    *x = veh[0].HUD_ctr_x;
    *y = veh[0].HUD_ctr_y[k] - mnw.look_up;
    return;
  }
  *x = 512.0f;
  *y = mnw.y_res_now * 0.5f / (mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f);
}

void mouse_yoke_and_look()
{
  float x = 0.0f, y = 0.0f;
  yoke_centre(&x, &y);
  const bool centre_click = mnw.mouse_clicked && std::fabs(mnw.mx - x) < 100.0f && std::fabs(mnw.my - y) < 100.0f;
  bool source = mnw.has_joy || mnw.eq_pfc_yoke || net.getting_rawjoy || net.getting_astab || net.getting_flightcons;
  for (int s = PEER_MASTER_FIRST; s <= PEER_MASTER_LAST; ++s) source = source || net.use_ip[s];
  if (source) mnw.mouse_is_joy = 0;
  if (centre_click) {
    if (source)
      ren.mouse_look = !ren.mouse_look;
    else
      mnw.mouse_is_joy = !mnw.mouse_is_joy;
  }
  // A new view moves the centre: neither mode carries over.
  if (o_cntr_known && std::fabs(y - o_cntr_y_now) > 1.0f) ren.mouse_look = mnw.mouse_is_joy = 0;
  if (mnw.mouse_is_joy) {
    mnw.assigned[AXIS_ROLL] = 1;
    mnw.axis[AXIS_ROLL] = lim((mnw.mx - x) * 0.01f, -1.0f, 1.0f);
    mnw.assigned[AXIS_PITCH] = 1;
    mnw.axis[AXIS_PITCH] = -lim((mnw.my - y) * 0.01f, -1.0f, 1.0f);
  }
  o_cntr_y_now = y;
  o_cntr_known = 1;
  if (!ren.mouse_look) return;
  const float xr = mnw.x_res_now > 0 ? static_cast<float>(mnw.x_res_now) : 1.0f;
  const float yr = mnw.y_res_now > 0 ? static_cast<float>(mnw.y_res_now) : 1.0f;
  const float psi = lim((mnw.mx - x) * 360.0f / xr, -180.0f, 180.0f);
  const float the = lim((mnw.my - y) * 360.0f / yr, -90.0f, 90.0f);
  if (ren.view_type_act == 1519 || ren.view_type_act == 1520) {
    ren.circ_psi_rad = -psi * con.degtorad;
    ren.circ_the_rad = the * con.degtorad;
  } else {
    ren.mouse_look_os_psi = psi;
    ren.mouse_look_os_the = the;
  }
}

}  // namespace

void JOY_init()
{
  g_JOY_inited = 1;
  std::memset(mnw.n_button_pressed, 0, sizeof(mnw.n_button_pressed));
  std::memset(mnw.o_button_pressed, 0, sizeof(mnw.o_button_pressed));
  PLAT_joy_open();
  for (int d = 0; d < PLAT_JOY_DEVICES; ++d) {
    g_dev_axes[d] = g_dev_buttons[d] = 0;
    plat_joy_state st;
    if (PLAT_joy_read(d, &st)) note_layout(d, st);
  }
}

void JOY_read_as_they_stand() { g_read_all_axes = true; }

void JOY_close()
{
  if (!g_JOY_inited) return;
  PLAT_joy_close();
  g_JOY_inited = 0;
}

void JOY_get()
{
  std::memcpy(mnw.o_button_pressed, mnw.n_button_pressed, sizeof(mnw.n_button_pressed));
  std::memset(mnw.n_button_pressed, 0, sizeof(mnw.n_button_pressed));
  float prev_raw[JOY_AXES];
  std::memcpy(prev_raw, mnw.joy_raw_dat, sizeof(prev_raw));
  std::memset(mnw.assigned, 0, sizeof(mnw.assigned));
  std::memset(mnw.joy_raw_dat, 0, sizeof(mnw.joy_raw_dat));
  int ax = 0, bt = 0;
  // Past the end the last axis and the last button take every further input.
  auto next_axis = [&ax](float v) { mnw.joy_raw_dat[std::min(ax++, JOY_AXES - 1)] = v; };
  auto next_button = [&bt](int v) { mnw.n_button_pressed[std::min(bt++, JOY_BUTTONS - 1)] = v; };

  if (g_JOY_inited) PLAT_joy_update();
  for (int d = 0; g_JOY_inited && d < PLAT_JOY_DEVICES; ++d) {
    plat_joy_state st;
    if (!PLAT_joy_read(d, &st)) {
      // Unplugged or no longer answering: its axes hold their last values
      // (no new value for their functions) and its buttons count as let go.
      for (int a = 0; a < g_dev_axes[d]; ++a) next_axis(prev_raw[std::min(ax, JOY_AXES - 1)]);
      bt += g_dev_buttons[d];
      continue;
    }
    note_layout(d, st);
    for (int a = 0; a < st.n_axes; ++a) next_axis(st.axis[a]);
    for (int h = 0; h < st.n_hats; ++h)
      for (int k = 0; k < HAT_BUTTONS; ++k) next_button(st.hat[h] == 4500 * k ? 1 : 0);
    for (int b = 0; b < JOY_DEVICE_BUTTONS; ++b) next_button(st.button[b] & 128);
  }

  if (!mnw.first_miss_cycle) {
    for (int i = 0; i < JOY_AXES; ++i) {
      const float raw = mnw.joy_raw_dat[i];
      mnw.lo_raw_dat[i] = std::min(mnw.lo_raw_dat[i], raw);
      mnw.hi_raw_dat[i] = std::max(mnw.hi_raw_dat[i], raw);
      const int f = mnw.joy_AXIS_use[i];
      if (f <= 0 || f >= JOY_FUNCS) continue;
      // The flag tells the flight model whether this frame brought a value.
      const bool stands = g_read_all_axes && i < ax && mnw.hi_raw_dat[i] > mnw.lo_raw_dat[i];
      const bool moved = raw != prev_raw[i] || stands;
      mnw.assigned[f] = moved ? 1 : 0;
      if (!moved) continue;
      mnw.has_joy = 1;
      const float lo = mnw.lo_raw_dat[i], hi = mnw.hi_raw_dat[i];
      float r = 0.5f;
      if (hi != lo) r = (raw - lo) / (hi - lo);
      if (hi != lo && mnw.joy_rev_axis[i]) r = 1.0f - r;
      r = lim(r, 0.0f, 1.0f);
      mnw.axis[f] = f <= AXIS_YAW ? JOY_curve(2.0f * r - 1.0f, f - 1) : r;
    }
    g_read_all_axes = false;
  }

  if (mnw.top_win == 0) mouse_yoke_and_look();
  // The console's yoke buttons land in n_button_pressed before the passes.
  update_hardware_out();

  if (mnw.has_joy || mnw.eq_pfc_yoke) {
    const int* now = mnw.n_button_pressed;
    const int* before = mnw.o_button_pressed;
    for (int b = 0; b < JOY_BUTTONS; ++b)
      if (now[b] && !before[b]) JOY_press_one(mnw.joy_BUTN_use[b]);
    for (int b = 0; b < JOY_BUTTONS; ++b)
      if (!now[b] && before[b]) JOY_release_one(mnw.joy_BUTN_use[b]);
    for (int b = 0; b < JOY_BUTTONS; ++b)
      if (now[b]) JOY_press_always(mnw.joy_BUTN_use[b]);
    for (int b = 0; b < JOY_BUTTONS; ++b)
      if (!now[b]) JOY_release_always(mnw.joy_BUTN_use[b]);
  }

  if (veh[0].has_collective && mnw.eq_FLcollec) collective_buttons();
}

float JOY_curve(float x, int axis)
{
  axis = std::clamp(axis, 0, 2);
  const bool centring_page = mnw.top_win == WIN_JOYSTICK && stg.joyW_tab == 1;
  if (!centring_page && (mnw.has_joy || mnw.eq_pfc_yoke)) {
    // The dead band is cut out of the middle; the rest is not stretched back.
    const float nul = mnw.joy_null_rat[axis];
    if (x < 0.0f) x = std::min(x + nul, 0.0f);
    if (x > 0.0f) x = std::max(x - nul, 0.0f);
  }
  const float p = lim(1.5f + 3.0f * (1.0f - mnw.joy_power_rat[axis]), 1.5f, 4.5f);
  if (x == 0.0f) return 0.0f;
  return std::copysign(std::pow(std::fabs(x), p), x);
}

void start_fire() { mnw.fire_key_is_down = 1; }
void stop_fire() { mnw.fire_key_is_down = 0; }

int in_single_fire()
{
  const int single = mnw.fire_key_is_down && !o_fire_key_down;
  o_fire_key_down = mnw.fire_key_is_down;
  return single;
}

int in_contin_fire() { return mnw.fire_key_is_down; }
