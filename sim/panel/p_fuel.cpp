// Fuel gauges, outside-air thermometers and annunciator lights. The fuel
// gauges take the aircraft's tanks in panel order, then its drop tanks; the
// lights only show what the flight step put into stg.ann_code, and their
// master and test buttons feed it back.
#include <algorithm>
#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_levers.h"
#include "p_specs.h"
#include "p_sqrgauge.h"
#include "p_utils_power.h"

namespace {

constexpr int WPN_DROP_TANK = 23;
constexpr int CUS_TANK_0 = 18, CUS_DROP_TANK = 21;
constexpr int TYPE_FUEL_LINEAR = 347, TYPE_FUEL_ROUND = 348, TYPE_FUEL_TWIN = 349, TYPE_FUEL_DIGITAL = 350;
constexpr int TYPE_THERMO_DIGITAL = 351;
constexpr int TYPE_ANN_TEST = 368;

// The digital thermometer in degrees C when set, F when not; its button
// toggles it. Kept for the whole run.
int metric_units = 0;

bool powered() { return tot_volt_avail() > 0.1f; }

// Fill fraction of a tank: an empty or broken capacity reads empty rather
// than putting a needle that is no number on the dial.
float fuel_ratio(float content, float capacity)
{
  const float r = content / capacity;
  return capacity > 0.0f && std::isfinite(r) ? r : 0.0f;
}

float tank_capacity(int t) { return veh[0].m_fuel_tot * veh[0].tank_rat[t]; }

struct tank_reading {
  float content, capacity;
  int cus;  // custom round scale of the tank
};

// The tank gauge *fen shows: an internal tank, or beyond them the drop tanks
// in weapon-slot order. Without any drop tank the gauge falls back to tank 0
// and the counter restarts; a gauge beyond the last drop tank reads empty.
tank_reading choose_tank(int* fen)
{
  const veh_struct& v = veh[0];
  const int tanks = std::clamp(v.num_tanks, 0, ACF_TANKS);
  if (*fen >= tanks) {
    const int wanted = *fen - tanks;
    int seen = 0;
    tank_reading r{0.0f, 1.0f, CUS_DROP_TANK};
    for (int w = 0; w < ACF_WPN_STATIONS; ++w) {
      const wpn_struct& p = v.wpn[w];
      if (p.type != WPN_DROP_TANK) continue;
      if (seen++ != wanted) continue;
      const bool released = p.free_flyer && p.action_mode;
      r.capacity = p.fuel_warhead_mass_max;
      r.content = released ? 0.0f : p.fuel_warhead_mass_now;
    }
    if (seen > 0) return r;
    *fen = 0;
  }
  const int t = std::clamp(*fen, 0, ACF_TANKS - 1);
  return {flt[0].m_fuel[t], tank_capacity(t), CUS_TANK_0 + t};
}

// One needle of the twin gauge: linear from empty_ang to full_ang over the
// tank's capacity, in the middle of its sweep for a tank without capacity.
float twin_needle_angle(int t, float empty_ang, float full_ang)
{
  const float cap = tank_capacity(t);
  if (!(cap > 0.0f)) return 0.5f * (empty_ang + full_ang);
  return val_to_ang(-1, 0.0f, empty_ang, cap, full_ang, 0, flt[0].m_fuel[t]);
}

void fuel_round()
{
  const veh_struct& v = veh[0];
  float lo_val = 0.0f, hi_val = 1.0f, lo_ang = -135.0f, hi_ang = 135.0f;
  const int c = crt_fuel_en;
  if (c >= 0 && c < ACF_CUS_GAUGES && v.cus_rnd_use[c]) {
    lo_val = v.cus_rnd_lo_val[c], hi_val = v.cus_rnd_hi_val[c];
    lo_ang = v.cus_rnd_lo_ang[c], hi_ang = v.cus_rnd_hi_ang[c];
  }
  const float ang = val_to_ang(-1, lo_val, lo_ang, hi_val, hi_ang, 0, crt_fuel_rat);
  plot_ins_overlay(0.0f, 0.0f, ang, 0, 1.0f, 0, 1, 2);
}

// Tanks 0 and 1 on one dial, whichever tank the counter stands at; the
// needles show through the window the size of the cover (layer 3).
void fuel_twin()
{
  const int cover = PANEL_LAYER_BASE[3] + ins_index;
  const float w = ren.tex_dx_vis[cover] * ins_size, h = ren.tex_dy_vis[cover] * ins_size;
  PANEL_scissor(1, mnw.win_x - 0.5f * w, mnw.win_y - 0.5f * h, w, h);
  const float x = cus_dat_1[ins_type], y = cus_dat_2[ins_type];
  plot_ins_overlay(x, y, twin_needle_angle(0, 135.0f, 45.0f), 0, 2.0f, 0, 1, 2);
  plot_ins_overlay(-x, y, twin_needle_angle(1, -135.0f, -45.0f), 1, 2.0f, 0, 1, 2);
  PANEL_scissor(0, 0.0f, 0.0f, 0.0f, 0.0f);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
}

// The read-out is lit and needs the bus; the needles do not.
void fuel_digital(float content_kg)
{
  if (!powered()) return;
  NUM_plot_readout(-20.0f, 3.0f, content_kg * con.kgstolbs, 6, 0, nullptr, 6.0f);
}

void thermo_digital()
{
  const int held = but_mouse_region(20.0f, -10.0f, 40.0f, 10.0f, 1);
  if (but_mouse_region(20.0f, -10.0f, 40.0f, 10.0f, 0)) metric_units = metric_units ? 0 : 1;
  plot_ins_overlay(30.0f, 0.0f, 0.0f, held ? 3 : 2, 4.0f, 0, 0, 1);
  if (!powered()) return;
  const float t = metric_units ? con.lcl_T_cel : con.lcl_T_cel * 1.8f + 32.0f;
  NUM_plot_readout(-15.0f, 0.0f, t, 3, 0, nullptr, 3.0f);
  plot_ins_overlay(10.0f, 0.0f, 0.0f, metric_units ? 0 : 1, 4.0f, 1, 0, 1);
}

// The master lights are also the buttons that acknowledge them.
int* master_flag(int code)
{
  switch (code) {
  case 355: return &stg.master_caution_working;
  case 138: return &stg.master_warning_working;
  case 376: return &stg.master_accept__working;
  default: return nullptr;
  }
}

// The entry of stg.ann_code a light shows, -1 for none; per-engine lights
// read a mask (entries 10 and up).
int ann_entry(int code)
{
  switch (code) {
  case 355: return 0;
  case 138: return 1;
  case 376: return 2;
  case 356: return 3;
  case 357: return 4;
  case 358: return 5;
  case 359: return 6;
  case 367: return 7;
  case 609: return 8;
  case 610: return 9;
  case 360: return 10;
  case 361: return 11;
  case 362: return 12;
  case 363: return 13;
  case 364: return 14;
  case 365: return 15;
  case 366: return 16;
  case 386: return 17;
  default: return -1;
  }
}

// The master caution flashes 0.4 s on, 0.4 s off: on while the nearest
// whole number to 2.5 t is odd.
bool caution_phase_on()
{
  const double n = std::round(static_cast<double>(mnw.totl_time) * 2.5);
  return std::fmod(std::fabs(n), 2.0) == 1.0;
}

bool light_on(int code, int en)
{
  const int e = ann_entry(code);
  if (e < 0) return false;
  const int v = stg.ann_code[e];
  if (e >= 10) return get_ann_code_eng(v, en) != 0;
  if (code == 355) return v != 0 && caution_phase_on();
  return v != 0;
}

}  // namespace

void update_fuel(int* fen)
{
  const tank_reading r = choose_tank(fen);
  crt_fuel_en = r.cus;
  crt_fuel_rat = fuel_ratio(r.content, r.capacity);
  switch (ins_type) {
  case TYPE_FUEL_LINEAR: update_sqr_eng(0); break;
  case TYPE_FUEL_ROUND: fuel_round(); break;
  case TYPE_FUEL_TWIN:
    fuel_twin();
    ++*fen;  // the twin dial uses up tanks 0 and 1
    break;
  case TYPE_FUEL_DIGITAL: fuel_digital(r.content); break;
  default: break;
  }
  ++*fen;
}

void update_thermo()
{
  if (ins_type == TYPE_THERMO_DIGITAL)
    thermo_digital();
  else
    update_sqr_eng(0);
}

void update_annunciator(int en)
{
  // Without the bus nothing draws, not even the dark lamps, and no button
  // answers.
  if (!powered()) return;
  if (int* flag = master_flag(ins_type)) {
    if (but_bool(0.0f, 0.0f, 15.0f, 0)) *flag = 0;
  }
  if (ins_type == TYPE_ANN_TEST) {
    // Held, the test stays two frames ahead; released, it lapses by then.
    const int held = but_bool(0.0f, 0.0f, 10.0f, 1);
    if (held) stg.annunciator_test_timeout = mnw.totl_time + 2.0f * mnw.prd_FM;
    plot_ins_overlay(0.0f, 0.0f, 0.0f, held ? 1 : 0, 2.0f, 0, 0, 1);
    return;
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, light_on(ins_type, en) ? 1 : 0, 2.0f, 1, 0, 1);
}
