// The radio altimeters with their decision-height setting, light and
// minimums call-out, and the total-energy variometer with its tones.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "p_flightgauges.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_tapes.h"

namespace {

constexpr int TYPE_RADALT_ROUND = 334, TYPE_RADALT_LINEAR = 335, TYPE_RADALT_DIG = 336;
constexpr float RADALT_TOP_FT = 2500.0f;  // the set height's range too
constexpr float DH_CLICK_FT = 10.0f, DH_SLOW_FTS = 100.0f, DH_FAST_FTS = 500.0f;

// Shared by every radio altimeter on the panel. The light blinks after a
// descent through 2500 ft until it is clicked.
int below_dh = 1, below_2500 = 1, flash_2500 = 1;
int tog = 0;  // blink phase

// Needle angle of the round dial: 165 degrees at 500 ft, the upper 2000 ft
// squeezed into the next 74.
float radalt_angle(float ft) { return ft < 500.0f ? ft * 165.0f / 500.0f : 165.0f + (ft - 500.0f) * 74.0f / 1500.0f; }

// The decision-height knob centred on (x, y): a click turns it 10 ft, a held
// press 100 ft/s below 500 ft and 500 ft/s from there.
void radalt_knob(float x, float y)
{
  const float rate = nav.radalt_bug_ft < 500.0f ? DH_SLOW_FTS : DH_FAST_FTS;
  const float step = but_scroll(0, x, y, 10.0f, DH_CLICK_FT, rate, 1);
  if (step != 0.0f) nav.radalt_bug_ft = std::clamp(nav.radalt_bug_ft + step, 0.0f, RADALT_TOP_FT);
}

// Variometer state, shared by every variometer on the panel.
float e_o = 0.0f, t_o = 0.0f, del = 0.0f;
int vario_primed = 0;  // e_o and t_o hold a real frame
int o_warn_up = 0, o_warn_dn = 0;

float vario_angle(float vario)
{
  float lo_val = -800.0f, hi_val = 800.0f, lo_ang = -218.0f, hi_ang = 38.0f;
  constexpr int CUS = 23;
  if (veh[0].cus_rnd_use[CUS]) {
    lo_val = veh[0].cus_rnd_lo_val[CUS], hi_val = veh[0].cus_rnd_hi_val[CUS];
    lo_ang = veh[0].cus_rnd_lo_ang[CUS], hi_ang = veh[0].cus_rnd_hi_ang[CUS];
  }
  if (lo_val == hi_val) return 0.5f * (lo_ang + hi_ang);
  const float a = lo_ang + (vario - lo_val) * (hi_ang - lo_ang) / (hi_val - lo_val);
  return std::clamp(a, std::min(lo_ang, hi_ang), std::max(lo_ang, hi_ang));
}

void vario_tones(float vario)
{
  const int warn_up = vario > 10.0f && stg.tot_ener_audio ? 1 : 0;
  const int warn_dn = vario < -10.0f && stg.tot_ener_audio ? 1 : 0;
  if (o_warn_up && !warn_up) FGAUGE_stop_sound(FGAUGE_SND_CLIMB);
  if (o_warn_dn && !warn_dn) FGAUGE_stop_sound(FGAUGE_SND_SINK);
  if (warn_up && !o_warn_up) FGAUGE_play_sound(FGAUGE_SND_CLIMB, 1.0f, 0.01f);
  if (warn_dn && !o_warn_dn) FGAUGE_play_sound(FGAUGE_SND_SINK, 1.0f, 0.01f);
  if (warn_up) {
    const float f = std::clamp((vario + 10.0f) / 600.0f, 0.01f, 2.0f);
    FGAUGE_set_sound(FGAUGE_SND_CLIMB, f, f);
  }
  if (warn_dn) {
    // The decreasing-tone model drops its pitch toward -600 ft/min.
    const float r = ins_type == 397 ? (vario + 600.0f) / 600.0f : (10.0f - vario) / 600.0f;
    const float f = std::clamp(r, 0.01f, 2.0f);
    FGAUGE_set_sound(FGAUGE_SND_SINK, f, f);
  }
  o_warn_up = warn_up, o_warn_dn = warn_dn;
}

}  // namespace

void update_radalt()
{
  const float max_y_agl_ft = ins_type == TYPE_RADALT_LINEAR ? 2600.0f : RADALT_TOP_FT;
  const bool powered = FGAUGE_avionics_power();
  const float y_agl_ft = powered ? std::clamp(flt[0].y_agl_mtr * con.mtrstoft, 0.0f, max_y_agl_ft) : 0.0f;

  int dh_lit = 0;
  if (powered) {
    if (flash_2500) dh_lit = tog;
    if (below_dh) dh_lit = 1;
  }

  switch (ins_type) {
  case TYPE_RADALT_ROUND:
    plot_ins_overlay(0.0f, 0.0f, radalt_angle(y_agl_ft), 0, 2.0f, 0, 1, 2);
    plot_ins_overlay(0.0f, 0.0f, radalt_angle(nav.radalt_bug_ft), 1, 2.0f, 0, 1, 2);
    if (dh_lit) plot_ins_overlay(-41.0f, 42.0f, 0.0f, 0, 1.0f, 1, 0, 1);
    if (but_mouse_region(-51.0f, 32.0f, -31.0f, 52.0f, 0)) flash_2500 = 0;
    radalt_knob(43.0f, -47.0f);
    break;
  case TYPE_RADALT_LINEAR: {
    plot_solid_tape_vert(-2.0f, 6.0f, y_agl_ft, 0, 2);
    PANEL_scissor(1, mnw.win_x - 19.0f * ins_size, mnw.win_y - 49.0f * ins_size, 20.0f * ins_size, 13.0f * ins_size);
    plot_solid_0_10_vert(-8.0f, -42.0f, nav.radalt_bug_ft, 3, 1, 2, 0);
    PANEL_scissor(0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (dh_lit) plot_ins_overlay(-2.0f, 51.0f, 0.0f, 0, 2.0f, 1, 0, 2);
    if (but_mouse_region(-12.0f, 41.0f, 8.0f, 61.0f, 0)) flash_2500 = 0;
    radalt_knob(12.0f, -46.0f);
    break;
  }
  case TYPE_RADALT_DIG:
    if (!powered) break;
    if (y_agl_ft < RADALT_TOP_FT) NUM_plot_readout(-26.0f, 0.0f, y_agl_ft, 4, 0, nullptr, 4.0f);
    NUM_plot_readout(24.0f, 0.0f, nav.radalt_bug_ft, 4, 0, nullptr, 4.0f);
    break;
  default: break;
  }
}

void update_totenergy()
{
  const float vario = del / con.g * con.msctofpm;
  plot_ins_overlay(0.0f, 0.0f, vario_angle(vario), 0, 1.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
}

void RADALT_step()
{
  // While a knob is on the panel the set height stays in its range, however
  // it was set.
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] == TYPE_RADALT_ROUND || veh[0].ins_type[i] == TYPE_RADALT_LINEAR) {
      nav.radalt_bug_ft = std::clamp(nav.radalt_bug_ft, 0.0f, RADALT_TOP_FT);
      break;
    }
  const float max_y_agl_ft = ins_type == TYPE_RADALT_LINEAR ? 2600.0f : RADALT_TOP_FT;
  const bool powered = FGAUGE_avionics_power();
  const float y_agl_ft = powered ? std::clamp(flt[0].y_agl_mtr * con.mtrstoft, 0.0f, max_y_agl_ft) : 0.0f;
  if (powered) {
    if (y_agl_ft < nav.radalt_bug_ft && !below_dh) FGAUGE_play_sound(FGAUGE_SND_MINIMUMS, 1.0f, 1.0f);
    if (y_agl_ft < RADALT_TOP_FT && !below_2500) flash_2500 = 1;
  }
  below_dh = y_agl_ft < nav.radalt_bug_ft ? 1 : 0;
  below_2500 = y_agl_ft < RADALT_TOP_FT ? 1 : 0;
}

void RADALT_blink_step()
{
  // The light blinks on the program's clock, paused or not.
  if (FGAUGE_avionics_power() && mnw.puff2) tog = !tog;
}

void VARIO_step()
{
  const float e = con.g * static_cast<float>(flt[0].dob_y) + 0.5f * flt[0].V_msc * flt[0].V_msc;
  // The first frame, of the run or of a new flight, has nothing to
  // differentiate against: it only takes the energy and the time, and the
  // needle shows no change.
  if (!vario_primed || mnw.first_miss_cycle) {
    del = 0.0f;
    vario_primed = 1;
  } else if (std::fabs(mnw.totl_time - t_o) > 0.001f) {
    del = (e - e_o) / (mnw.totl_time - t_o);
  }
  t_o = mnw.totl_time;
  e_o = e;
  vario_tones(del / con.g * con.msctofpm);
}
