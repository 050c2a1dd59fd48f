// The legacy panel's fuel gauges and outside-air thermometers. Each single
// fuel gauge shows the tank the loop's fuel counter names: the aircraft's
// tanks in slot order, then the drop tanks it carries. The chosen tank's
// fill fraction and custom scale are published for the linear gauge, which
// the small engine gauges draw.
#include <algorithm>
#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_record.h"
#include "p_sqrgauge.h"
#include "p_utils_power.h"

namespace {

constexpr int WPN_DROP_TANK = 23, CUS_TANK_0 = 18, CUS_DROP_TANK = 21;
constexpr int NEEDLE_ROUND = 51, NEEDLE_TWIN = 36;

// The digital thermometers show degrees C when set, F when not; one setting
// for the whole panel, kept for the run.
int metric_units = 0;

float capacity_of(int t) { return veh[0].m_fuel_tot * veh[0].tank_rat[t]; }

// Fill fraction; a tank of no capacity reads empty.
float fraction(float now, float max) { return max > 0.0f ? now / max : 0.0f; }

// Picks the tank of the counter *fen and publishes it; returns its fuel now.
float choose_tank(int* fen)
{
  const veh_struct& v = veh[0];
  const int tanks = std::clamp(v.num_tanks, 0, ACF_TANKS);
  float fuel_max = 1.0f, fuel_now = 0.0f;
  int dt_found = -1;
  int n = *fen;
  if (n >= tanks) {
    const int dt_des = n - tanks;
    for (int w = 0; w < ACF_WPN_STATIONS; ++w) {
      const wpn_struct& p = v.wpn[w];
      if (p.type == 0 || p.type != WPN_DROP_TANK) continue;
      if (++dt_found != dt_des) continue;
      fuel_max = p.fuel_warhead_mass_max;
      fuel_now = p.free_flyer && p.action_mode ? 0.0f : p.fuel_warhead_mass_now;
    }
    if (dt_found == -1) *fen = n = 0;
  }
  if (dt_found == -1) {
    const int t = std::clamp(n, 0, ACF_TANKS - 1);
    fuel_max = capacity_of(t), fuel_now = flt[0].m_fuel[t];
  }
  if (n >= 0 && n <= 2) crt_fuel_en = CUS_TANK_0 + n;
  if (dt_found >= 0) crt_fuel_en = CUS_DROP_TANK;
  crt_fuel_rat = fraction(fuel_now, fuel_max);
  return fuel_now;
}

void round_gauge()
{
  const veh_struct& v = veh[0];
  float lo_val = 0.0f, hi_val = 1.0f, lo_ang = -135.0f, hi_ang = 135.0f;
  const int c = crt_fuel_en;
  if (c >= 0 && c < ACF_CUS_GAUGES && v.cus_rnd_use[c] != 0)
    lo_val = v.cus_rnd_lo_val[c], hi_val = v.cus_rnd_hi_val[c], lo_ang = v.cus_rnd_lo_ang[c],
    hi_ang = v.cus_rnd_hi_ang[c];
  float ang = (lo_ang + hi_ang) * 0.5f;
  if (lo_val != hi_val)
    ang = std::clamp(lo_ang + (crt_fuel_rat - lo_val) * (hi_ang - lo_ang) / (hi_val - lo_val), std::min(lo_ang, hi_ang),
                     std::max(lo_ang, hi_ang));
  OLD_plot_INS_needle(0.0f, 0.0f, ang, NEEDLE_ROUND);
}

// Tanks 0 and 1 on the two halves of the twin dial, clipped to its middle.
void twin_gauge()
{
  const float s = ins_size;
  const float x = -20.0f * s, y = -40.0f * s, w = 42.0f * s, h = 80.0f * s;
  OLD_rec_add({OLD_draw_kind::scissor, -1, 1, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_scissors(x, y, w, h);
  const float c0 = capacity_of(0), c1 = capacity_of(1);
  const float left = c0 == 0.0f ? 90.0f : std::clamp(135.0f - 90.0f * flt[0].m_fuel[0] / c0, 45.0f, 135.0f);
  const float right = c1 == 0.0f ? -90.0f : std::clamp(-135.0f + 90.0f * flt[0].m_fuel[1] / c1, -135.0f, -45.0f);
  OLD_plot_INS_needle(-34.0f, 0.0f, left, NEEDLE_TWIN);
  OLD_plot_INS_needle(34.0f, 0.0f, right, NEEDLE_TWIN);
  OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, 0, 0, 0, 0, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_scissors_end();
}

}  // namespace

void OLD_update_fuel(int* fen)
{
  if (fen == nullptr) return;
  const float fuel_now = choose_tank(fen);
  switch (ins_type) {
    case 347: OLD_update_mini_eng(0); break;
    case 350:
      if (tot_volt_avail() > 0.1f) OLD_OGL_number(43, -19.0f, 0.0f, fuel_now * con.kgstolbs, 6, 0, 0, OLD_CS_P);
      break;
    case 348: round_gauge(); break;
    case 349:
      twin_gauge();
      ++*fen;
      break;
    default: break;
  }
  ++*fen;
}

void OLD_update_thermo()
{
  if (ins_type == 352 || ins_type == 353) return OLD_update_mini_eng(0);
  if (ins_type != 351 || !(tot_volt_avail() > 0.1f)) return;
  if (OLD_but_mouse_region(17.0f, -8.0f, 33.0f, 8.0f, 0)) metric_units = 1 - metric_units;
  const float deg = metric_units == 1 ? con.lcl_T_cel : con.lcl_T_cel * 1.8f + 32.0f;
  OLD_OGL_number(0, -10.0f, -3.0f, deg, 3, 0, 1, OLD_CS_S);
  OLD_OGL_string(0, 10.0f, -3.0f, metric_units == 1 ? "C" : "F", OLD_NO_WRAP, OLD_CS_S);
}
