// The legacy panel's switches, push buttons, rotary selectors, starter keys,
// parking brake, gear handle and lamps. Every call reads the records and the
// mouse afresh; the hot spots answer only in the frame's first drawing, so a
// click or a held button acts once a frame however often the panel is drawn.
#include <algorithm>
#include <cmath>
#include <vector>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_switches.h"
#include "p_utils_power.h"

namespace {

constexpr float STD_HALF = 12.0f;  // the standard box, instrument pixels either side
constexpr int HAND_CURSOR = 10;
constexpr float MIN_POWER = 0.1f;
constexpr int WEAPON_STATIONS = 24;
constexpr int WPN_DROP_TANK = 23;
constexpr int GEAR_FIRST = 67, GEAR_LAST = 72;

// The weapon selectors' position, shared by every selector type.
int sel = 0;

bool clicked() { return OLD_but_mouse_region(-STD_HALF, -STD_HALF, STD_HALF, STD_HALF, 0) != 0; }
bool held(float x1, float y1, float x2, float y2) { return OLD_but_mouse_region(x1, y1, x2, y2, 1) != 0; }
void cell(int state, float x = 0.0f, float y = 0.0f) { OLD_plot_INS_handle(x * ins_size, y * ins_size, state); }
float two_frames_ahead() { return mnw.totl_time + 2.0f * mnw.prd_FM; }

// A per-engine entry, or null for an index past the array.
template <typename T, int N>
T* engine_entry(T (&arr)[N], int en)
{
  return en >= 0 && en < N ? &arr[en] : nullptr;
}

int* two_position_field(int type, int en)
{
  stg_struct& s = stg;
  flt_struct& f = flt[0];
  switch (type) {
  case 387: return &f.nav_lite;
  case 388: return &f.bea_lite;
  case 436: return &f.str_lite;
  case 1: return &f.lan_lite;
  case 456: return &f.tax_lite;
  case 2: return &s.HUD_on;
  case 4: return &s.ice_all;
  case 3: return &s.ice_pitot_heat;
  case 466: return &s.ice_auto_ignite;
  case 467: return &s.ice_inert_sep;
  case 468: return &s.ice_inlet_heat;
  case 469: return &s.ice_prop_heat;
  case 470: return &s.ice_surf_heat;
  case 471: return &s.ice_surf_boot;
  case 472: return &s.ice_window_heat;
  case 7: return &s.yaw_damper_on;
  case 8: return &s.prop_sync_on;
  case 9: return engine_entry(s.fadec_on, en);
  case 411: return engine_entry(s.idle_speed, en);
  case 10: return &s.arrest_gear;
  case 12: return &s.dumping_fuel;
  case 13: return &s.chute_on;
  case 15: return &s.pre_rotating;
  case 16: return &s.pre_rotate_level;
  case 29: return &s.battery;
  case 30: return &s.avionics;
  case 31: return engine_entry(s.generator, en);
  // The aircraft has two inverters while the panel binds a switch to every
  // engine: the third switch works the first again, and so on.
  case 32: return en >= 0 ? &s.inverter[en % 2] : nullptr;
  case 33: return engine_entry(s.fuel_pump, en);
  case 389: return &s.art_stab_on;
  case 447: return engine_entry(s.igniter, en);
  case 450: return &s.puffers_on;
  case 459: return &s.water_scoop;
  case 446: return &s.clutch_trq_engag;
  default: return nullptr;
  }
}

bool is_two_position(int type)
{
  switch (type) {
  case 387: case 388: case 436: case 1: case 456: case 2: case 4: case 3: case 466: case 467: case 468: case 469:
  case 470: case 471: case 472: case 7: case 8: case 9: case 411: case 10: case 12: case 13: case 15: case 16:
  case 29: case 30: case 31: case 32: case 33: case 389: case 447: case 450: case 459: case 446: return true;
  default: return false;
  }
}

void two_position(int type, int en)
{
  const bool click = clicked();
  int* field = two_position_field(type, en);
  if (!field) return;
  if (click) *field = *field == 0 ? 1 : 0;
  if (*field != 0) cell(0);
}

// The rotary step of a knob centred on (cx, cy) with the box (x1, y1)-(x2, y2):
// +1 on a click in the upper-right half, -1 in the lower-left half, 0 on the
// diagonal, elsewhere and on frames without a click.
int knob_step(float x1, float y1, float x2, float y2, float cx, float cy)
{
  if (!OLD_in_ins_box(x1, y1, x2, y2)) return 0;
  const int step = mnw.mouse_clicked ? 1 : 0;
  const float dx = mnw.mx - (mnw.win_x + cx * ins_size), dy = mnw.my - (mnw.win_y + cy * ins_size);
  if (dx + dy < 0.0f) {
    mnw.cursor_type = 4;
    return -step;
  }
  if (dx + dy > 0.0f) {
    mnw.cursor_type = 5;
    return step;
  }
  return 0;
}
int std_step() { return knob_step(-STD_HALF, -STD_HALF, STD_HALF, STD_HALF, 0.0f, 0.0f); }

int wrap(int v, int lo, int hi) { return v < lo ? hi : v > hi ? lo : v; }

// A selector's setting after a step (0: only held to its range). The
// drawing writes it on a click; the cockpit step every frame.
bool plain_selector(int type, bool stepping = false)
{
  struct row {
    int type;
    int* field;
    int lo, hi;
    bool wraps;
  };
  const row rows[] = {
      {5, &stg.auto_brake_lvl, -1, 4, false}, {6, &stg.feather_mode, 0, 2, false},
      {24, &nav.HSIsel, 0, 1, true},          {25, &nav.HSIsel, 0, 2, true},
      {26, &nav.RMIsel, 0, 1, true},          {27, &nav.RMIsel, 0, 2, true},
      {28, &nav.map_range_sel, 0, 6, false},  {37, &nav.mode_fdir, 0, 2, true},
      {403, &nav.mode_fdir, 0, 2, true},      {369, &nav.EFIS_1_sel, 0, 2, true},
      {370, &nav.EFIS_2_sel, 0, 2, true},     {398, &stg.fuel_tank_xfr, 0, 3, false},
      {415, &nav.map_mode_is_HSI, 0, 1, false}, {416, &stg.bleed_air_on, 0, 1, false},
      {438, &stg.fire_mode, 0, 3, false},
  };
  for (const row& r : rows) {
    if (r.type != type) continue;
    const bool efis = type == 369 || type == 370;
    const int step = stepping ? 0 : efis ? knob_step(-8, -13, 16, 11, 4, -1) : std_step();
    const int v = *r.field + step;
    const int now = r.wraps ? wrap(v, r.lo, r.hi) : std::clamp(v, r.lo, r.hi);
    if (stepping || step != 0) *r.field = now;
    if (stepping) return true;
    if (efis) {
      if (now > 0) cell(now - 1, 4, -1);
    } else if (type == 415) {
      cell(now == 0 ? 1 : 0);
    } else {
      cell(now);
    }
    return true;
  }
  return false;
}

void fire_rate(bool stepping = false)
{
  int& rate = stg.fire_rate;
  int pos = rate == 1 ? 0 : rate == 2 ? 1 : rate == 5 ? 2 : rate == 10 ? 3 : rate;
  const int step = stepping ? 0 : std_step();
  pos = std::clamp(pos + step, 0, 3);
  static constexpr int back[] = {1, 2, 5, 10};
  if (stepping || step != 0) rate = back[pos];
  if (!stepping) cell(pos);
}

// The kinds each position of a weapon selector arms: bit 0 gun, 1 rockets,
// 2 missiles, 3 bombs; position 0 arms nothing.
void weapon_selector(int type, bool stepping = false)
{
  constexpr int G = 1, R = 2, M = 4, B = 8;
  static const std::vector<int> positions[] = {
      {G | R | M | B}, {G, R},    {G, M},       {G, B},       {R, M},       {R, B},
      {M, B},          {G, R, M}, {G, R, B},    {G, M, B},    {R, M, B},    {G, R, M, B},
  };
  const std::vector<int>& p = positions[type - 422];
  const int step = stepping ? 0 : std_step();
  const int now = std::clamp(sel + step, 0, static_cast<int>(p.size()));
  if (!stepping) cell(now);
  if (!stepping && step == 0) return;  // drawn, it leaves the arming as it is
  sel = now;
  const int armed = sel == 0 ? 0 : p[sel - 1];
  stg.gun_armed = (armed & G) ? 1 : 0;
  stg.roc_armed = (armed & R) ? 1 : 0;
  stg.mis_armed = (armed & M) ? 1 : 0;
  stg.bom_armed = (armed & B) ? 1 : 0;
}

void fuel_selector(int type, bool stepping = false)
{
  const int step = stepping ? 0 : std_step();
  const int m = type == 393 ? 2 : type == 395 ? 3 : 4;
  int v = std::clamp(stg.fuel_tank_sel + step, 0, m);
  if (step != 0) {
    switch (type) {
    case 38: v = step < 0 ? 0 : 4; break;
    case 393: v = std::min(v, 2); break;
    case 395: v = std::min(v, 3); break;
    case 394:
      // Turns off, tank 1, all tanks, tank 2.
      if (step > 0 && v == 2) v = 4;
      else if (step > 0 && v == 4) v = 2;
      else if (step > 0 && v == 3) v = 2;
      else if (step < 0 && v == 1) v = 4;
      else if (step < 0 && v == 3) v = 1;
      break;
    default: break;
    }
  }
  if (stepping || step != 0) stg.fuel_tank_sel = v;
  if (!stepping) cell(v);
}

// The key of engine en at a position: a turbine's key has only off and
// both, so a turn from either end goes to the other.
int key_position(int key, int en)
{
  const int engine = veh[0].engn_type[en];
  if (engine == 0 || engine == 1) return key;
  return key == 1 ? 3 : key == 2 ? 0 : key;
}

// A click turns the key; held past the repeat delay with power it runs the
// starter. The cockpit step holds the key to its positions
// (OLD_ignition_step); the drawing shows the position it holds.
void starter_key(int en)
{
  if (en < 0 || en >= ACF_ENGINES) return;
  int& key = flt[0].CONT_ignition[en];
  const int step = std_step();
  if (step != 0 && !mnw.delay_dragging) key = key_position(std::clamp(key + step, 0, 3), en);
  if (held(-STD_HALF, -STD_HALF, STD_HALF, STD_HALF) && mnw.delay_dragging && tot_volt_avail() > MIN_POWER)
    stg.start_time[en] = two_frames_ahead();
  const int shown = key_position(key, en);
  cell(stg.start_time[en] > mnw.totl_time ? shown + 1 : shown);
}

void parking_brake()
{
  if (OLD_in_ins_box(-24, -8, 24, 8)) {
    mnw.cursor_type = HAND_CURSOR;
    if (mnw.mouse_clicked) flt[0].parkbrake = flt[0].parkbrake < 0.1f ? 1.0f : 0.0f;
  }
  const flt_struct& f = flt[0];
  if (f.parkbrake > 0.01f || f.l_brake_add > 0.5f || f.r_brake_add > 0.5f) cell(0);
}

void gear_handle(int type)
{
  if (!veh[0].gear_retract) return;
  const float hx = type == 20 ? 15.0f : 20.0f, hy = type == 20 ? 30.0f : 70.0f;
  if (OLD_in_ins_box(-hx, -hy, hx, hy)) {
    mnw.cursor_type = HAND_CURSOR;
    if (mnw.mouse_clicked) {
      flt[0].gear_handle = flt[0].gear_handle ? 0 : 1;
      DASH_play_sound(DASH_SND_GEAR, 1.0f, 1.0f);
    }
  }
  if (flt[0].gear_handle) cell(0);
}

void gear_lamp(int part)
{
  if (tot_volt_avail() <= MIN_POWER) return;
  if (part < GEAR_FIRST || part > GEAR_LAST) return;
  const float dep = veh[0].gear_deploy[part];
  const bool down = dep > 0.99f, up = dep < 0.01f, handle = flt[0].gear_handle != 0;
  const bool test = held(-6, -6, 6, 6);
  if (handle && down) cell(1);
  else if ((handle && !down) || (!handle && !up)) cell(0);
  else if (test) cell(1);
}

void clutch_lamp()
{
  const veh_struct& v = veh[0];
  if (!v.has_clutchswitch) return;
  for (int i = 0; i < ACF_ENGINES; ++i) {
    if (!v.prop_clutch_EQ[i] || (v.engn_type[i] != 0 && v.engn_type[i] != 1)) continue;
    const float r = stg.clutch_rat[i];
    if (r >= 0.01f && r <= 0.99f) cell(0, 1, 3);
  }
}

bool push_button(int type, int en)
{
  flt_struct& f = flt[0];
  switch (type) {
  case 14:
    if (clicked()) stg.jato_on = f.jato_left > 0.01f ? 1 : 0;
    if (veh[0].jato_dur - f.jato_left > 0.01f) cell(0);
    return true;
  case 17:
  case 18:
    if (clicked()) {
      (type == 17 ? f.rudd_trim : f.ailn_trim) = 0.0f;
      cell(0);
    }
    return true;
  case 11:
    if (clicked()) {
      if (veh[0].jett_is_water) f.is_dumping_water = f.m_jettison > 0.0f ? 1 : 0;
      else f.m_jettison = 0.0f;
    }
    if ((veh[0].jett_is_water && f.is_dumping_water) || f.m_jettison == 0.0f) cell(0);
    return true;
  case 473:
    if (held(-STD_HALF, -STD_HALF, STD_HALF, STD_HALF))
      for (int i = 0; i < WEAPON_STATIONS; ++i) {
        wpn_struct& w = veh[0].wpn[i];
        if (w.type == WPN_DROP_TANK && !(w.free_flyer && w.action_mode)) w.action_mode = 1;
      }
    return true;
  case 413:
    if (held(-STD_HALF, -STD_HALF, STD_HALF, STD_HALF))
      if (float* t = engine_entry(stg.amm_is_volt_timeout, en)) *t = mnw.totl_time + 0.1f;
    return true;
  case 414:
    if (held(-10, -10, 10, 10)) f.prop_ospeed_test_timeout = two_frames_ahead();
    return true;
  case 417:
    if (OLD_but_mouse_region(-8, -13, 16, 11, 0)) stg.press_test_timeout = mnw.totl_time + 0.2f;
    return true;
  case 455:
    if (held(-8, -13, 16, 11)) nav.auto_test_timeout = mnw.totl_time + 0.2f;
    return true;
  default: return false;
  }
}

}  // namespace

void OLD_select_step(int type)
{
  if (plain_selector(type, true)) return;
  if (type == 439) return fire_rate(true);
  if (type >= 422 && type <= 433) return weapon_selector(type, true);
  if (type == 38 || (type >= 393 && type <= 396)) return fuel_selector(type, true);
}

void OLD_ignition_step(int type, int en)
{
  if ((type != 34 && type != 35) || en < 0 || en >= ACF_ENGINES) return;
  int& key = flt[0].CONT_ignition[en];
  key = key_position(key, en);
}

void OLD_update_dashbool(int, int en)
{
  const int type = ins_type;
  if (is_two_position(type)) return two_position(type, en);
  if (push_button(type, en)) return;
  if (plain_selector(type)) return;
  if (type == 439) return fire_rate();
  if (type >= 422 && type <= 433) return weapon_selector(type);
  if (type == 38 || (type >= 393 && type <= 396)) return fuel_selector(type);
  if (type == 34 || type == 35) return starter_key(en);
  if (type == 19) return parking_brake();
  if (type == 20 || type == 21) return gear_handle(type);
  if (type == 22 || type == 23) return gear_lamp(en);
  if (type == 457) return clutch_lamp();
}
