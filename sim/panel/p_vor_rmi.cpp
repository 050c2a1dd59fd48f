// Course deviation indicators (the VOR heads) and the ADF dials and radio
// magnetic indicators: compass cards fixed, knob-set or slaved to the heading
// source, and bearing needles that swing toward their radio's relative
// bearing at a limited rate.
#include <algorithm>
#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_specs.h"
#include "p_utils_power.h"

namespace {

// Radio slots of the navigation record.
constexpr int R_NAV1 = 0, R_NAV2 = 1, R_ADF1 = 2, R_ADF2 = 3, R_GPS = 4;
constexpr int RMI_SOURCES = 5;  // the needles' sources are radio slots 0..4
constexpr int NAV_TYPE_NONE = 0, NAV_TYPE_VOR = 3, NAV_TYPE_ILS = 4;

constexpr int KNOB_OBS1 = 42, KNOB_OBS2 = 43, KNOB_CARD_ADF1 = 44, KNOB_CARD_ADF2 = 45;
constexpr int FAIL_INVERTER_1 = 50, FAIL_INVERTER_2 = 51;

// Greatest swing rate of a bearing needle, degrees a second.
constexpr float NEEDLE_RATE_MAX = 45.0f;

// ------------------------------------------------------------------ VOR heads

bool vor_is_wiper(int code) { return code == 482 || code == 483 || code == 544 || code == 545; }

// To/from and warning flags: the plain heads show them in windows at fixed
// places, the wipers behind one window (on the localizer wipers a little to
// the right).
void vor_flags(int w, bool wiper)
{
  const float x_ntf = ins_type == 544 || ins_type == 545 ? 17.0f : 0.0f;
  switch (nav.ntf[w]) {
  case 1: plot_ins_overlay(wiper ? x_ntf : 20.0f, 0.0f, 0.0f, 2, 6.0f, 0, 0, 2); break;
  case 2: plot_ins_overlay(wiper ? x_ntf : 20.0f, 0.0f, 0.0f, 3, 6.0f, 0, 0, 2); break;
  case 0:
    if (wiper) {
      plot_ins_overlay(x_ntf, 0.0f, 0.0f, 5, 6.0f, 0, 0, 2);
    } else {
      plot_ins_overlay(9.0f, 1.0f, 0.0f, 5, 6.0f, 0, 0, 2);
    }
    break;
  default: break;
  }
  if (nav.nav_type[w] != NAV_TYPE_ILS) {
    if (wiper) {
      plot_ins_overlay(20.0f, 0.0f, 0.0f, 4, 6.0f, 0, 0, 2);
    } else {
      plot_ins_overlay(-20.0f, 1.0f, 0.0f, 4, 6.0f, 0, 0, 2);
    }
  }
}

// The needles: on the plain heads they slide 12 pixels a dot, on the wipers
// they swing 15 degrees a dot about the pivots of the type's spec file.
void vor_needles(int w, bool wiper)
{
  const float h = nav.hdef_dots[w], v = nav.vdef_dots[w];
  const int c = ins_type;
  if (!wiper) {
    plot_ins_overlay(h * 12.0f, 0.0f, 0.0f, 0, 6.0f, 0, 1, 2);
    plot_ins_overlay(0.0f, -v * 12.0f, 90.0f, 1, 6.0f, 0, 1, 2);
    return;
  }
  plot_ins_overlay(cus_dat_1[c], cus_dat_2[c], -h * 15.0f, 1, 6.0f, 0, 1, 2);
  if (c == 482 || c == 483) plot_ins_overlay(cus_dat_3[c], cus_dat_4[c], v * 15.0f - 90.0f, 0, 6.0f, 0, 1, 2);
}

// ------------------------------------------------------------------ ADF and RMI

// Which radios a dial's needles show this frame.
struct rmi_sources {
  bool on[RMI_SOURCES] = {};
};

rmi_sources sources_of(int code)
{
  rmi_sources s;
  if (code == 133 || (code >= 142 && code <= 144)) {
    s.on[R_ADF1] = true;
  } else if (code == 136 || (code >= 145 && code <= 147)) {
    s.on[R_ADF2] = true;
  } else if (code == 139 || (code >= 148 && code <= 150)) {
    s.on[R_ADF1] = s.on[R_ADF2] = true;
  } else if (code >= 151 && code <= 153) {
    s.on[R_NAV1] = s.on[R_NAV2] = true;
  } else if (code >= 154 && code <= 156) {
    s.on[nav.RMI_L_adf ? R_ADF1 : R_NAV1] = true;
    s.on[nav.RMI_R_adf ? R_ADF2 : R_NAV2] = true;
  } else if (code >= 550 && code <= 552) {
    switch (nav.RMIsel) {  // a selector that names no source shows no needle
    case 0: s.on[R_NAV1] = true; break;
    case 1: s.on[R_NAV2] = true; break;
    case 2: s.on[R_GPS] = true; break;
    default: break;
    }
  }
  return s;
}

bool rmi_is_slaved(int code) { return code >= 142 && code <= 156; }

int card_index(int code)
{
  if (code == 133 || code == 139) return R_ADF1;
  if (code == 136) return R_ADF2;
  return 0;
}

// The slaved card follows the slaved heading source while the bus is up and
// an inverter is on and working; otherwise it stays where it stopped.
void slave_card()
{
  const flt_struct& f = flt[0];
  const bool inverter = (stg.inverter[0] && f.fail_stat[FAIL_INVERTER_1] != FLT_FAIL_FAILED) ||
                        (stg.inverter[1] && f.fail_stat[FAIL_INVERTER_2] != FLT_FAIL_FAILED);
  if (tot_volt_avail() > 0.1f && inverter) nav.CARD_mag[0] = f.psi_ind_mag[1];
}

// The displayed angle of each source's needle, degrees 0..360, kept between
// frames and shared by every dial of the panel.
float vis_def[RMI_SOURCES] = {};

// The needles swing once per frame, in the frame's first render, whatever
// the number of dials that show a source: a source is stepped by the first
// dial of the pass that shows it. The pass visits the slots in order, so a
// dial at a slot no later than the last one drawn begins a new pass.
int last_slot = ACF_INS_SLOTS;
bool stepped[RMI_SOURCES] = {};

void begin_pass_if_new()
{
  if (ins_index <= last_slot) std::fill(std::begin(stepped), std::end(stepped), false);
  last_slot = ins_index;
}

// The NAV receivers feed a needle only from a VOR; any radio only while on.
bool source_usable(int k)
{
  if (!nav.power[k]) return false;
  if ((k == R_NAV1 || k == R_NAV2) && nav.nav_type[k] != NAV_TYPE_VOR) return false;
  return std::isfinite(nav.rel_crs[k]);  // a bearing that is no number would spoil the needle for good
}

// One frame's swing: as many degrees a second as are left to turn, the short
// way round, at most 45. A frame so long that the step would pass the
// bearing lands on it.
void step_needle(int k)
{
  const float d = fltwrap(nav.rel_crs[k] - vis_def[k], -180.0f, 180.0f);
  const float rate = std::clamp(d, -NEEDLE_RATE_MAX, NEEDLE_RATE_MAX);
  float move = mnw.prd_FM * rate;
  if (std::fabs(move) > std::fabs(d)) move = d;
  vis_def[k] = fltwrap(vis_def[k] + move, 0.0f, 360.0f);
}

void step_needles(const rmi_sources& s)
{
  begin_pass_if_new();
  if (!PANEL_frame_step) return;
  for (int k = 0; k < RMI_SOURCES; ++k) {
    if (!s.on[k] || stepped[k] || !source_usable(k)) continue;
    step_needle(k);
    stepped[k] = true;
  }
}

void draw_needles(const rmi_sources& s)
{
  // NAV 1 and ADF 1 share the first needle's artwork, NAV 2 and ADF 2 the
  // second's; drawn whether or not their radio is heard.
  constexpr struct {
    int source, frame;
  } order[] = {{R_NAV1, 0}, {R_ADF1, 0}, {R_NAV2, 1}, {R_ADF2, 1}, {R_GPS, 0}};
  for (const auto& n : order)
    if (s.on[n.source]) plot_ins_overlay(0.0f, 0.0f, vis_def[n.source], n.frame, 2.0f, 0, 1, 2);
}

// The two source buttons below the dial: left NAV 1 or ADF 1, right NAV 2 or
// ADF 2, each drawn showing its choice.
void source_buttons()
{
  if (but_bool(-55.0f, -58.0f, 14.0f, 0)) nav.RMI_L_adf = nav.RMI_L_adf ? 0 : 1;
  plot_ins_overlay(-55.0f, -58.0f, 0.0f, nav.RMI_L_adf ? 1 : 0, 4.0f, 0, 0, 4);
  if (but_bool(55.0f, -58.0f, 14.0f, 0)) nav.RMI_R_adf = nav.RMI_R_adf ? 0 : 1;
  plot_ins_overlay(55.0f, -58.0f, 0.0f, (nav.RMI_R_adf ? 1 : 0) + 2, 4.0f, 0, 0, 4);
}

}  // namespace

void update_VOR(int w)
{
  if (w < 0 || w > 1) return;
  const bool wiper = vor_is_wiper(ins_type);
  PANEL_gather_begin();  // flags, needles, card and overlay in a few quad runs
  vor_flags(w, wiper);
  vor_needles(w, wiper);
  plot_ins_overlay(0.0f, 0.0f, -nav.OBS_mag[w], 0, 1.0f, 0, 1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
  PANEL_gather_end();
  const int c = ins_type;
  if (c == 131 || c == 482 || c == 544) update_rhe(-47.0f, -55.0f, KNOB_OBS1);
  if (c == 132 || c == 483 || c == 545) update_rhe(-47.0f, -55.0f, KNOB_OBS2);
}

void update_RMI_ADF()
{
  const int c = ins_type;
  const rmi_sources s = sources_of(c);
  if (c == 133 || c == 139) update_rhe(-46.0f, -54.0f, KNOB_CARD_ADF1);
  if (c == 136) update_rhe(-46.0f, -54.0f, KNOB_CARD_ADF2);

  step_needles(s);
  PANEL_gather_begin();  // card, needles and overlay in a few quad runs
  plot_ins_overlay(0.0f, 0.0f, -nav.CARD_mag[card_index(c)], 0, 1.0f, 0, 1, 1);
  draw_needles(s);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
  PANEL_gather_end();
  if (c >= 154 && c <= 156) source_buttons();
}

bool RMI_is_slaved(int code) { return rmi_is_slaved(code); }

void RMI_step(bool slaved)
{
  if (slaved) slave_card();
  // Other instruments and the data output read a silent NAV receiver's
  // bearing as pointing to the side.
  if (nav.nav_type[R_NAV1] == NAV_TYPE_NONE) nav.rel_crs[R_NAV1] = -90.0f;
  if (nav.nav_type[R_NAV2] == NAV_TYPE_NONE) nav.rel_crs[R_NAV2] = 90.0f;
}
