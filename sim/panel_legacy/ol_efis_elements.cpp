// The legacy flight-instrument elements: small glass read-outs a panel builds
// its displays from. The horizon, heading, speed, altitude, vertical-speed and
// deviation elements hand their slot to the classic instrument's handler,
// which knows the element types; the rest (speeds and wind, distances,
// arrival time, Mach, decision height, flaps, gear, courses) are drawn here.
// Texts and faces keep their offsets at every ins_size; the kit sizes them.
#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_hsi.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

constexpr int FAIL_EFIS_1 = 7, FAIL_EFIS_2 = 8;
constexpr int CS = 110;
constexpr int WHITE = 43, GREEN = 44, LIGHT_GREY = 49, BLUE = 53;
constexpr int NEEDLE_WIND = 46;
constexpr int GEAR_1 = 67;
constexpr float DAY_S = 86400.0f;

bool failed(int slot) { return flt[0].fail_stat[slot] == FLT_FAIL_FAILED; }
float lim(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Into [lo, hi] by whole widths; hi itself stays.
float wrap(float v, float lo, float hi)
{
  if (!std::isfinite(v)) return lo;
  const float w = hi - lo;
  while (v > hi) v -= w;
  while (v < lo) v += w;
  return v;
}
void number(float x, float y, float v, int dig, int dec = 0) { OLD_OGL_number(WHITE, x, y, v, dig, dec, 0, CS); }
void delegate(OLD_handler h) { OLD_handlers[h](OLD_args{}); }

void speeds_and_wind()
{
  const float r = lim(100.0f * atm.wind_spd_msc, 0.0f, 1.0f);
  const float dir_true = atm.wind_dir_true * r;
  number(-19, 9, flt[0].V_msc * con.msctokts, 3);
  number(13, 9, flt[0].AV_msc * con.msctokts, 3);
  number(-28, 0, wrap(dir_true + env.mag_var, 0, 360), 3);
  number(0, 0, atm.wind_spd_msc * con.msctokts, 2);
  OLD_plot_INS_needle(-19, -12, wrap(dir_true - flt[0].psi + 180.0f, 0, 360), NEEDLE_WIND);
}

void station_distance(int second)
{
  const int sel = second ? nav.EFIS_2_sel : nav.EFIS_1_sel;
  if (sel != 0 && sel != 2) return;
  const bool vor = sel == 2;
  OLD_plot_INS_handle(0, 6, vor ? 1 : 0);
  const int w = (vor ? 0 : 2) + second;
  const int colour = vor ? GREEN : BLUE;
  if (nav.has_dme[w] == 0) return OLD_OGL_string(colour, -12, -5, "---", OLD_NO_WRAP, CS);
  OLD_OGL_string(colour, -12, -5, nav.nav_id[w], OLD_NO_WRAP, CS);
  OLD_OGL_number(colour, -12, -15, nav.dme_dist_nm[w], 4, 1, 0, CS);
}

void waypoint()
{
  const float dist = nav.dme_dist_nm[4], gs = flt[0].V_msc * con.msctokts;
  // Nothing to go, at any speed, is arrival now (0/0 would poison the clock).
  const float ete = dist == 0.0f ? 0.0f : lim(dist / gs, 0.0f, 999.0f);
  const float eta = wrap(mnw.zulu_time + 3600.0f * ete, 0, DAY_S);
  const int hours = static_cast<int>(eta / 3600.0f);
  const int minutes = static_cast<int>(eta - 3600.0f * static_cast<float>(hours));
  OLD_OGL_string(WHITE, 0, 6, nav.nav_id[4], OLD_NO_WRAP, CS);
  OLD_OGL_string(WHITE, 0, -3, "  :  z", OLD_NO_WRAP, CS);
  OLD_OGL_string(WHITE, 0, -12, "     nm", OLD_NO_WRAP, CS);
  number(0, -3, static_cast<float>(hours), 2);
  number(18, -3, static_cast<float>(minutes / 60), 2);
  number(0, -12, dist, 5, 1);
}

void flap_bar()
{
  const float h = 35.0f * flt[0].flap_rat;
  OLD_rec_add({OLD_draw_kind::fill, -1, LIGHT_GREY, 0, mnw.win_x - 5.0f, mnw.win_y + 14.0f - h, 9.0f, h, 0.0f,
               LIGHT_GREY, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_fillrect(LIGHT_GREY, 1.0f, -5.0f, 14.0f - h, 9.0f, h);
}

void gear()
{
  const float* g = &veh[0].gear_deploy[GEAR_1];
  if (g[0] < 0.01f && g[1] < 0.01f && g[2] < 0.01f) OLD_plot_INS_handle(0, 0, 0);
  else if (g[0] > 0.99f && g[1] > 0.99f && g[2] > 0.99f) OLD_plot_INS_handle(0, 0, 1);
}

}  // namespace

void OLD_update_EFIS_element()
{
  if (stg.avionics == 0 || !(tot_volt_avail() > 0.1f) || failed(FAIL_EFIS_1)) return;
  switch (ins_type) {
  case 166: case 484: return delegate(OLD_H_ARTHORIZ);
  case 167: case 168: case 169: return delegate(OLD_H_DG_HSI);
  case 170: return delegate(OLD_H_AIRSPEED);
  case 171: return delegate(OLD_H_ALTITUDE);
  case 172: case 181: return delegate(OLD_H_VVI);
  case 173: case 174: return OLD_update_loc_gls(flt[0].psi_ind_mag[1]);
  case 175: return speeds_and_wind();
  case 176: return station_distance(0);
  case 177: return station_distance(1);
  case 178: return waypoint();
  case 179:
    if (!failed(FAIL_EFIS_2)) number(-9, -4, std::sqrt(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz) * con.msctokts, 3);
    return;
  case 180: return number(-6, -4, flt[0].Mach, 5, 3);
  case 182: return number(-4, -4, nav.radalt_bug_ft, 4);
  case 183:
    if (!failed(FAIL_EFIS_2)) flap_bar();
    return;
  case 184: return gear();
  case 451: return number(4, -4, wrap(nav.OBS_mag[0], 0, 360), 4);
  case 452: return number(4, -4, wrap(nav.OBS_mag[1], 0, 360), 4);
  default: return;
  }
}
