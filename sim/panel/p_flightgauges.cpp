// The compass, G meter, lightning detector, suction gauge, stall light,
// digital barometer setting, angle-of-attack gauges and DME displays. The
// radio altimeter and the variometer are in p_radalt.cpp.
#include "p_flightgauges.h"

#include <algorithm>
#include <cmath>

#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_tapes.h"
#include "p_utils_power.h"

void (*FGAUGE_play_sound)(int snd_en, float frq_rat, float vol_rat) = SOUND_play_buffer;
void (*FGAUGE_stop_sound)(int snd_en) = SOUND_stop_buffer;
void (*FGAUGE_set_sound)(int snd_en, float frq_rat, float vol_rat) = SOUND_set_frq_vol;

bool FGAUGE_bus_power() { return tot_volt_avail() > 0.1f; }
bool FGAUGE_avionics_power() { return FGAUGE_bus_power() && stg.avionics; }

namespace {

// The lightning detector remembers the last strokes it saw for two minutes.
constexpr int STRIKE_RING = 30;
constexpr float STRIKE_LIFE_S = 120.0f;
constexpr float STRIKE_RANGE_NM = 44.0f;  // one pixel a nautical mile

float strike_X[STRIKE_RING] = {}, strike_Z[STRIKE_RING] = {}, strike_t_exp[STRIKE_RING] = {};
int next_strike = 0;
int o_inprog = 0;

}  // namespace

void update_compass()
{
  const bool mini = ins_type == 108;
  plot_solid_tape_horz(mini ? 9.0f : 0.0f, mini ? 3.0f : 0.0f, flt[0].com_ind_mag, 0, 1, FGAUGE_bus_power() ? 1 : 0);
}

void update_Gmeter()
{
  if (ins_type == 330) {
    plot_solid_tape_vert(0.0f, 0.0f, flt[0].g_nrml, 0, 1);
    return;
  }
  plot_ins_overlay(0.0f, 0.0f, flt[0].g_nrml * 17.0f - 90.0f, 0, 1.0f, 0, 1, 2);
}

void update_stormscope()
{
  if (FGAUGE_avionics_power()) {
    // The ring takes a stroke once, in the first drawing of the frame it
    // begins.
    if (PANEL_frame_step) {
      const int inprog = mnw.totl_time < atm.strike_stop_time ? 1 : 0;
      if (inprog && !o_inprog) {
        next_strike = (next_strike + 1) % STRIKE_RING;
        strike_X[next_strike] = atm.strike_xyz[0][0][0];
        strike_Z[next_strike] = atm.strike_xyz[0][0][2];
        strike_t_exp[next_strike] = mnw.totl_time + STRIKE_LIFE_S;
      }
      o_inprog = inprog;
    }
    for (int i = 0; i < STRIKE_RING; ++i) {
      if (!(mnw.totl_time < strike_t_exp[i])) continue;
      const double dx = strike_X[i] - flt[0].dob_x;
      const double dy = flt[0].dob_z - strike_Z[i];
      const float dis = static_cast<float>(std::sqrt(dx * dx + dy * dy)) * con.mtrstonm;
      if (!(dis < STRIKE_RANGE_NM)) continue;
      const float crs = static_cast<float>(std::atan2(dx, dy)) - flt[0].psi * con.degtorad;
      plot_ins_overlay(dis * std::sin(crs), dis * std::cos(crs), 0.0f, 0, 1.0f, 1, 0, 1);
    }
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
}

void update_suction() { plot_ins_overlay(0.0f, 0.0f, flt[0].vacuum * 225.0f - 180.0f, 0, 1.0f, 0, 1, 2); }

void update_stall()
{
  if (FGAUGE_bus_power() && flt[0].stall_warning) plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 1);
}

void update_baro_pressdig()
{
  if (!FGAUGE_bus_power()) return;
  const float shown = con.metric_press ? nav.baro_setting_HG * con.hg_tomil : nav.baro_setting_HG * 100.0f;
  NUM_plot_readout(-10.0f, -1.0f, shown, 4, 0, nullptr, 4.0f);
}

void update_AOA()
{
  const float alpha_use = flt[0].alpha * std::clamp(flt[0].V_msc * flt[0].V_msc, 0.0f, 1.0f);
  switch (ins_type) {
  case 89: plot_solid_tape_vert(0.0f, 0.0f, alpha_use, 0, 1); break;
  case 378:
    plot_ins_overlay(0.0f, 0.0f, 90.0f - 6.0f * std::clamp(alpha_use, -30.0f, 30.0f), 0, 1.0f, 0, 1, 2);
    break;
  case 437: {
    // The approach indexer lights only in the approach configuration.
    const float vso = veh[0].Vso_kts, v = flt[0].v_ind_kts;
    const bool approach = (v >= 0.1f * vso && v <= 2.0f * vso) || (veh[0].gear_retract && flt[0].gear_handle) ||
                          flt[0].flap_rqst > 0.0f;
    if (!approach) break;
    const float alpha_opt = 0.6f * veh[0].stall_warn_aoa;
    if (alpha_use > alpha_opt + 1.0f) plot_ins_overlay(0.0f, 19.0f, 0.0f, 2, 3.0f, 1, 0, 2);
    if (alpha_use >= alpha_opt - 2.0f && alpha_use <= alpha_opt + 2.0f)
      plot_ins_overlay(0.0f, 0.0f, 0.0f, 1, 3.0f, 1, 0, 2);
    if (alpha_use < alpha_opt - 1.0f) plot_ins_overlay(0.0f, -19.0f, 0.0f, 0, 3.0f, 1, 0, 2);
    break;
  }
  default: break;
  }
}

void update_dme_dig_disp()
{
  const int w = (ins_type == 547 || ins_type == 549) ? 1 : 0;
  const float nm = nav.dme_dist_nm[w];
  if (ins_type == 546 || ins_type == 547) {
    NUM_plot_readout(-13.0f, 0.0f, nm, 4, 1, nullptr, 4.0f);
  } else {
    plot_solid_0_10_vert(0.0f, 0.0f, nm * 10.0f, 4, 0, 1, 0);
  }
}
