#include "p_switches.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "HL_ALERT.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_switches_local.h"
#include "p_utils_power.h"

void (*DASH_play_sound)(int snd_en, float frq_rat, float vol_rat) = SOUND_play_buffer;

namespace {

constexpr float SWITCH_HALF = 12.0f;  // the click box of a switch, instrument pixels either side
constexpr int HAND_CURSOR = 10;
constexpr int WEAPON_SLOTS = 24;  // the stations a drop tank can hang on
constexpr int WPN_DROP_TANK = 23;
constexpr float MIN_POWER = 0.1f;  // bus power that lights a lamp

// A held button as the frame's first drawing saw it, per panel slot: the
// mouse answers only then, and later drawings of the frame show the button
// as it was.
unsigned char held_seen[ACF_INS_SLOTS];

bool slot_ok() { return ins_index >= 0 && ins_index < ACF_INS_SLOTS; }

// A button held inside a box: acts in the frame's first drawing only, and
// shows held in every drawing of that frame. A manual call reads the mouse
// but leaves the slot's memory alone: the current slot is not its switch.
struct hold_state {
  bool acts, shows;
};

hold_state held(float x1, float y1, float x2, float y2, bool manual)
{
  const bool down = but_mouse_region(x1, y1, x2, y2, 1) != 0;  // never in a later drawing
  if (manual || !slot_ok()) return {down, down};
  if (PANEL_frame_step) held_seen[ins_index] = down ? 1 : 0;
  return {down, held_seen[ins_index] != 0};
}

bool clicked(float half) { return but_mouse_region(-half, -half, half, half, 0) != 0; }

// Now plus two frame periods: a test or starter stays active that long after
// its button's last held frame.
float two_frames_ahead() { return mnw.totl_time + 2.0f * mnw.prd_FM; }

// The field a click switch toggles. is: whether type is a click switch; the
// field is null for a per-engine switch bound outside the engine entries.
struct toggle_target {
  bool is = false;
  int* field = nullptr;
};

toggle_target click_switch(int type, int en)
{
  stg_struct& s = stg;
  flt_struct& f = flt[0];
  int* p = nullptr;
  switch (type) {
  case 1: p = &f.lan_lite; break;
  case 2: p = &s.HUD_on; break;
  case 3: p = &s.ice_pitot_heat; break;
  case 4: p = &s.ice_all; break;
  case 7: p = &s.yaw_damper_on; break;
  case 8: p = &s.prop_sync_on; break;
  case 9: p = DASH_engine_entry(s.fadec_on, en); break;
  case 10: p = &s.arrest_gear; break;
  case 12: p = &s.dumping_fuel; break;
  case 13: p = &s.chute_on; break;
  case 15: p = &s.pre_rotating; break;
  case 16: p = &s.pre_rotate_level; break;
  case 29: p = &s.battery; break;
  case 30: p = &s.avionics; break;
  case 31: p = DASH_engine_entry(s.generator, en); break;
  // The panel binds inverter switches to every engine, but the aircraft has
  // two inverters: the third switch works the first again, and so on.
  case 32: p = en >= 0 ? &s.inverter[en % 2] : nullptr; break;
  case 33: p = DASH_engine_entry(s.fuel_pump, en); break;
  case 140: p = &s.HSI_is_arc; break;
  case 387: p = &f.nav_lite; break;
  case 388: p = &f.bea_lite; break;
  case 389: p = &s.art_stab_on; break;
  case 411: p = DASH_engine_entry(s.idle_speed, en); break;
  case 436: p = &f.str_lite; break;
  case 446: p = &s.clutch_trq_engag; break;
  case 447: p = DASH_engine_entry(s.igniter, en); break;
  case 450: p = &s.puffers_on; break;
  case 456: p = &f.tax_lite; break;
  case 459: p = &s.water_scoop; break;
  case 466: p = &s.ice_auto_ignite; break;
  case 467: p = &s.ice_inert_sep; break;
  case 468: p = &s.ice_inlet_heat; break;
  case 469: p = &s.ice_prop_heat; break;
  case 470: p = &s.ice_surf_heat; break;
  case 471: p = &s.ice_surf_boot; break;
  case 472: p = &s.ice_window_heat; break;
  case 533: p = &s.tot_ener_audio; break;
  default: return {};
  }
  return {true, p};
}

void run_click_switch(int type, int* field, bool manual, dash_frame& fr)
{
  const bool click = clicked(SWITCH_HALF);
  if (!field) return;
  // Any value but 0 counts as on, so a switch set to 2 elsewhere goes off.
  if (click || manual) *field = *field == 0 ? 1 : 0;
  if (type == 12) {
    fr.val = *field ? 2 : 0, fr.val_max = 2;  // the fuel dump's middle frame is not used
  } else {
    fr.val = *field, fr.val_max = 1;
  }
}

// Held buttons: the box's half size, or 0 for a type that is none.
float held_half(int type)
{
  switch (type) {
  case 17: case 18: case 377: case 379: case 413: case 417: case 455: case 492: case 493: return 12.0f;
  case 36: case 414: return 10.0f;
  default: return 0.0f;
  }
}

// One frame of holding.
void hold_action(int type, int en)
{
  switch (type) {
  case 17: flt[0].rudd_trim = 0.0f; break;
  case 18: flt[0].ailn_trim = 0.0f; break;
  case 36:
    if (float* t = DASH_engine_entry(stg.start_time, en)) *t = two_frames_ahead();
    break;
  // Silent until the flight model finds the warning gone and sets it back.
  case 377: nav.marker_audio_working = 0; break;
  case 379: nav.gear_audio_working = 0; break;
  case 413:
    if (float* t = DASH_engine_entry(stg.amm_is_volt_timeout, en)) *t = two_frames_ahead();
    break;
  case 414: flt[0].prop_ospeed_test_timeout = two_frames_ahead(); break;
  case 417: stg.press_test_timeout = two_frames_ahead(); break;
  default: nav.auto_test_timeout = two_frames_ahead(); break;  // the three autopilot test buttons
  }
}

void run_held_button(int type, int en, float half, bool manual, dash_frame& fr)
{
  const hold_state h = held(-half, -half, half, half, manual);
  if (h.acts || manual) hold_action(type, en);
  fr.val = h.shows ? 1 : 0, fr.val_max = 1;
}

void jettison(bool manual, dash_frame& fr)
{
  flt_struct& f = flt[0];
  const bool water = veh[0].jett_is_water != 0;
  if (clicked(SWITCH_HALF) || manual) {
    if (water) {
      f.is_dumping_water = f.m_jettison > 0.0f ? 1 : 0;
    } else {
      f.m_jettison = 0.0f;
    }
  }
  fr.val_max = 2;
  fr.val = water ? f.is_dumping_water : (f.m_jettison == 0.0f ? 1 : 0);
}

void jato(bool manual, dash_frame& fr)
{
  // The rockets fire on the press and burn out: the button does not stop them.
  if (clicked(SWITCH_HALF) || manual) stg.jato_on = flt[0].jato_left > 0.01f ? 1 : 0;
  fr.val_max = 2;
  fr.val = flt[0].jato_left < veh[0].jato_dur ? 2 : 0;
}

void parking_brake(dash_frame& fr)
{
  flt_struct& f = flt[0];
  if (in_ins_box(-24.0f, -8.0f, 24.0f, 8.0f)) {
    mnw.cursor_type = HAND_CURSOR;
    if (mnw.mouse_clicked) f.parkbrake = f.parkbrake < 0.1f ? 1.0f : 0.0f;
  }
  fr.val_max = 1;
  fr.val = f.parkbrake > 0.01f || f.l_brake_add > 0.5f || f.r_brake_add > 0.5f ? 1 : 0;
}

// The highest station holding a drop tank still attached, or -1.
int attached_drop_tank()
{
  for (int i = WEAPON_SLOTS - 1; i >= 0; --i) {
    const wpn_struct& w = veh[0].wpn[i];
    if (w.type == WPN_DROP_TANK && !(w.free_flyer && w.action_mode)) return i;
  }
  return -1;
}

void drop_tank(bool manual, dash_frame& fr)
{
  const int tank = attached_drop_tank();
  if ((held(-SWITCH_HALF, -SWITCH_HALF, SWITCH_HALF, SWITCH_HALF, manual).acts || manual) && tank >= 0)
    veh[0].wpn[tank].action_mode = 1;  // released
  fr.val_max = 1;
  fr.val = tank < 0 ? 1 : 0;
}

// Knots of indicated airspeed per Mach at the aircraft: the speed of sound
// scaled by the root of the density ratio, the ratio kept to 0.01..1 so thin
// or unset air still gives a usable factor.
float kts_per_mach()
{
  const float sigma = con.lcl_sig > 0.01f ? std::min(con.lcl_sig, 1.0f) : 0.01f;
  return con.lcl_a * con.msctokts * std::sqrt(sigma);
}

void knots_mach(bool manual, dash_frame& fr)
{
  constexpr float half = 10.0f;
  fr.val = held(-half, -half, half, half, manual).shows ? 1 : 0, fr.val_max = 1;
  if (!clicked(half) && !manual) return;
  // The hold keeps its speed across the change of unit. Without a speed of
  // sound there is no Mach to change to.
  const float f = kts_per_mach();
  if (!(f > 0.0f) || !std::isfinite(f)) return;
  nav.km_is_mach = nav.km_is_mach ? 0 : 1;
  if (nav.km_is_mach) {
    nav.asi_hold_kts_mac /= f;
  } else {
    nav.asi_hold_kts_mac *= f;
  }
}

// Gear handles: the click box's half sizes and last frame.
struct gear_handle {
  int type;
  float half_x, half_y;
  int val_max;
};
constexpr gear_handle GEAR_HANDLES[] = {{20, 15.0f, 30.0f, 1}, {486, 10.0f, 20.0f, 1}, {21, 20.0f, 70.0f, 2}};

void run_gear_handle(const gear_handle& g, bool manual, dash_frame& fr)
{
  // A fixed gear has no handle: nothing is drawn and the keys do nothing.
  if (!veh[0].gear_retract) return;
  bool act = manual;
  if (in_ins_box(-g.half_x, -g.half_y, g.half_x, g.half_y)) {
    mnw.cursor_type = HAND_CURSOR;
    if (mnw.mouse_clicked) act = true;
  }
  flt_struct& f = flt[0];
  if (act) {
    f.gear_handle = f.gear_handle ? 0 : 1;
    DASH_play_sound(DASH_SND_GEAR, 1.0f, 1.0f);
  }
  fr.val = f.gear_handle ? 1 : 0, fr.val_max = g.val_max;  // the third frame of the long handle is not used
}

// Gear lights of gear part en (67 to 72 from the panel pass).
void gear_light(int type, int en, bool manual, dash_frame& fr)
{
  if (tot_volt_avail() <= MIN_POWER) return;
  if (en < 0 || en >= ACF_PARTS) return;
  const float deploy = veh[0].gear_deploy[en];
  const bool up = deploy < 0.01f, down = deploy > 0.99f, handle_down = flt[0].gear_handle != 0;
  if (type == 530) {
    fr.val = !handle_down && up ? 1 : 0, fr.val_max = 1;
    return;
  }
  if (type == 531) {
    fr.val = handle_down && down ? 1 : 0, fr.val_max = 1;
    return;
  }
  fr.val_max = 2;
  if (handle_down && down) {
    fr.val = 2;
  } else if (handle_down || !up) {
    fr.val = 1;  // the gear is on its way, or stuck, away from the handle
  } else if (held(-6.0f, -6.0f, 6.0f, 6.0f, manual).shows) {
    fr.val = 2;  // lamp test
  }
}

// The clutch's light: on while the last engine with a propeller clutch is
// between engaged and free.
void clutch_transit(dash_frame& fr)
{
  const veh_struct& v = veh[0];
  if (!v.has_clutchswitch) return;
  for (int i = 0; i < ENGN_MAX; ++i) {
    if (!v.prop_clutch_EQ[i] || (v.engn_type[i] != 0 && v.engn_type[i] != 1)) continue;
    const float r = stg.clutch_rat[i];
    fr.val = r >= 0.01f && r <= 0.99f ? 1 : 0, fr.val_max = 1;
  }
}

// The buttons, handles and lights with a branch of their own; false when
// type is none of them.
bool push_button(int type, int en, bool manual, dash_frame& fr)
{
  for (const gear_handle& g : GEAR_HANDLES)
    if (g.type == type) {
      run_gear_handle(g, manual, fr);
      return true;
    }
  switch (type) {
  case 11: jettison(manual, fr); return true;
  case 14: jato(manual, fr); return true;
  case 19: parking_brake(fr); return true;
  case 473: drop_tank(manual, fr); return true;
  case 476: knots_mach(manual, fr); return true;
  case 22: case 23: case 487: case 530: case 531: gear_light(type, en, manual, fr); return true;
  case 457: clutch_transit(fr); return true;
  default: return false;
  }
}

void bad_type()
{
  static const std::string none = "(no instrument)";
  const std::string& path = ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : none;
  __MACIBM_alert(0, "Bad update_dashbool type!", "", "", path, ALERT_FATAL, "p_update", __LINE__);
}

}  // namespace

void update_dashbool(int manual_type, int en)
{
  // A manual call works the switch of that type as one click (or one frame
  // of holding), whatever the mouse does, and draws nothing.
  const bool manual = manual_type >= 0;
  if (manual) ins_type = manual_type;
  const int type = ins_type;

  dash_frame fr;
  const toggle_target t = click_switch(type, en);
  if (t.is) {
    run_click_switch(type, t.field, manual, fr);
  } else if (const float half = held_half(type); half > 0.0f) {
    run_held_button(type, en, half, manual, fr);
  } else if (!push_button(type, en, manual, fr) && !DASH_selector(type, en, fr)) {
    bad_type();
    return;
  }
  if (!manual && fr.val >= 0 && fr.val_max >= 0)
    plot_ins_overlay(0.0f, 0.0f, 0.0f, fr.val, static_cast<float>(fr.val_max + 1), 0, 0, 1);
}
