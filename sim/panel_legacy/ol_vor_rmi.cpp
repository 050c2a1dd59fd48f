// The legacy VOR and ILS course indicators, and the ADF and RMI indicators
// with their swinging needles, source toggles and distance windows.
//
// Each source's bearing needle moves once per frame at its rate, whatever
// the number of RMI and ADF instruments or drawings a frame.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_hsi.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_utils_power.h"

namespace {

constexpr int FAIL_INVERTER_1 = 50;
constexpr int SOURCES = 5;  // NAV 1, NAV 2, ADF 1, ADF 2, GPS
constexpr int SOURCE_SLOT[SOURCES] = {0, 1, 2, 3, 4};

float vis_def[SOURCES] = {};
int last_slot[SOURCES] = {1 << 30, 1 << 30, 1 << 30, 1 << 30, 1 << 30};

bool inverter_working()
{
  for (int k = 0; k < 2; ++k)
    if (stg.inverter[k] && flt[0].fail_stat[FAIL_INVERTER_1 + k] != FLT_FAIL_FAILED) return true;
  return false;
}

// Moves a source's needle toward its station, on the first drawing of the
// frame and by the first instrument showing it.
void step_bearing(int src)
{
  const bool first = ins_index <= last_slot[src];
  last_slot[src] = ins_index;
  if (!first || !PANEL_frame_step) return;
  const int slot = SOURCE_SLOT[src];
  if (src <= 1 && nav.nav_type[slot] != 3) return;  // a NAV needle waits for a VOR
  const float d = OLD_wrap180(nav.rel_crs[slot] - vis_def[src]);
  // At most 45 degrees a second; a small difference closes with a one-second
  // time constant.
  vis_def[src] = OLD_wrap360(vis_def[src] + mnw.prd_FM * std::clamp(d, -45.0f, 45.0f));
}

}  // namespace

float OLD_rmi_bearing(int source) { return source >= 0 && source < SOURCES ? vis_def[source] : 0.0f; }
void OLD_rmi_reset()
{
  std::fill(std::begin(vis_def), std::end(vis_def), 0.0f);
  std::fill(std::begin(last_slot), std::end(last_slot), 1 << 30);
}

void OLD_update_VOR_GS(int w)
{
  w = std::clamp(w, 0, 1);
  const int t = ins_type;
  const float s = ins_size;
  OLD_plot_DG(nav.OBS_mag[w], 1, 0);
  if (nav.ntf[w] == 2) OLD_plot_INS_handle(22 * s, -10 * s, 0);
  if (nav.ntf[w] == 1) OLD_plot_INS_handle(22 * s, 10 * s, 1);
  if (nav.ntf[w] == 0) OLD_plot_INS_handle(9 * s, 21 * s, w == 0 ? 2 : 3);
  if (nav.nav_type[w] != 4) OLD_plot_INS_handle(-18 * s, 8 * s, 4);
  const float hd = nav.hdef_dots[w], vd = nav.vdef_dots[w];
  if (t == 482 || t == 483) {
    OLD_plot_INS_needle(0, 34, 180.0f - hd * 18.0f, 48);
    OLD_plot_INS_needle(-34, 0, 90.0f + vd * 18.0f, 48);
  } else {
    OLD_plot_INS_needle(hd * 10.2f, -34, 0, 48);
    OLD_plot_INS_needle(-34, -vd * 10.2f, 90, 48);
  }
  if (t == 131 || t == 482 || t == 132 || t == 483) {
    // The course knob is the radio's own; the loop restores type and origin.
    ins_type = (t == 131 || t == 482) ? 42 : 43;
    mnw.win_x -= 47.0f * s;
    mnw.win_y -= 55.0f * s;
    OLD_update_rhe();
  }
}

void OLD_update_RMI_ADF()
{
  const int t = ins_type;
  const float s = ins_size;
  bool src[SOURCES] = {};
  int card_slot = 0;
  if (t == 133) src[2] = true, card_slot = 2;
  else if (t == 136) src[3] = true, card_slot = 3;
  else if (t == 139) src[2] = src[3] = true, card_slot = 2;
  else if (t >= 142 && t <= 144) src[2] = true;
  else if (t >= 145 && t <= 147) src[3] = true;
  else if (t >= 148 && t <= 150) src[2] = src[3] = true;
  else if (t >= 151 && t <= 153) src[nav.RMIsel == 2 ? 4 : std::clamp(nav.RMIsel, 0, 1)] = true;
  else if (t >= 154 && t <= 156) src[nav.RMI_L_adf == 1 ? 2 : 0] = true, src[nav.RMI_R_adf == 1 ? 3 : 1] = true;

  OLD_plot_DG(nav.CARD_mag[card_slot], 1, 0);

  for (int k = 0; k < SOURCES; ++k) {
    if (!src[k]) continue;
    step_bearing(k);
    const int kind = (t >= 151 && t <= 153) ? 16 : k == 4 ? 18 : (k == 0 || k == 2) ? 16 : 17;
    OLD_plot_INS_needle(0, 0, vis_def[k], kind);
  }

  if (t < 154 || t > 156) return;
  if (OLD_but_mouse_region(-69, -72, -41, -44, 0)) nav.RMI_L_adf = nav.RMI_L_adf == 0 ? 1 : 0;
  if (OLD_but_mouse_region(41, -72, 69, -44, 0)) nav.RMI_R_adf = nav.RMI_R_adf == 0 ? 1 : 0;
  static constexpr float ind[3][4] = {{-41, -44, 42, -44}, {-48, -50, 54, -50}, {-54, -52, 58, -52}};
  const float* p = ind[t - 154];
  const int st = 2 * (t - 154);
  if (nav.RMI_L_adf == 1) OLD_plot_INS_handle(p[0] * s, p[1] * s, st);
  if (nav.RMI_R_adf == 1) OLD_plot_INS_handle(p[2] * s, p[3] * s, st + 1);
  if (t != 156) return;
  const int slots[2] = {nav.RMI_L_adf ? 2 : 0, nav.RMI_R_adf ? 3 : 1};
  const float xs[2] = {-56, 44};
  for (int k = 0; k < 2; ++k) {
    const int w = slots[k];
    if (nav.has_dme[w]) {
      const float d = nav.dme_dist_nm[w];
      OLD_OGL_number(43, xs[k] * s, 62 * s, std::isfinite(d) ? std::clamp(d, 0.0f, 99.0f) : 0.0f, 3, 1, 0,
                     OLD_CS_R);
    } else {
      OLD_OGL_string(44, xs[k] * s, 62 * s, "---", OLD_NO_WRAP, OLD_CS_N);
    }
  }
}

void OLD_rmi_step()
{
  // The slaved card follows the slaved heading source while the bus is up and
  // an inverter works; otherwise it stays where it stopped.
  if (tot_volt_avail() > 0.1f && inverter_working()) nav.CARD_mag[0] = flt[0].psi_ind_mag[1];
}
