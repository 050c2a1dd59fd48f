// The legacy panel's engine and configuration levers and its flap handle and
// indicators. A lever follows the mouse while dragged in its box, or in the
// grab-all box its whole kind shares; the mouse answers only in the frame's
// first drawing.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "PROPEL.h"
#include "ol_handlers.h"
#include "ol_kit.h"

namespace {

constexpr float MARGIN = 10.0f;  // boxes reach this far past a travel's ends, scaled
constexpr int LEVER_CURSOR = 11;
constexpr int FLAP_SCALE = 22;   // the custom scale of the flap dial
constexpr float FLAP_DIAL_DEG = 135.0f;
constexpr int FLAP_NEEDLE = 51;

// A box given in scaled pixels about the origin, through the kit's box test
// (which scales, frames, and answers only in the first drawing).
bool in_box(float x1, float y1, float x2, float y2)
{
  const float s = ins_size != 0.0f ? ins_size : 1.0f;
  return OLD_in_ins_box(x1 / s, y1 / s, x2 / s, y2 / s) != 0;
}

struct lever_geometry {
  float sdim, w, yos, top, bot;
};

lever_geometry geometry(int type, float height)
{
  const float s = ins_size;
  lever_geometry g{height * s * 0.5f - 5.0f, 10.0f, 0.0f, 0, 0};
  if (type == 47 || type == 49 || type == 51 || type == 53) {  // verniers use the lower half
    g.sdim = (height * s * 0.5f - 5.0f) * 0.5f - 2.5f;
    g.yos = -(height * 0.5f) * s * 0.5f;
    g.w = 16.0f;
  }
  g.top = g.sdim + g.yos;
  g.bot = -g.sdim + g.yos;
  return g;
}

float kind_centre(int type)
{
  if (type <= 48) return stg.thro_x_ctr;
  if (type <= 50) return stg.prop_x_ctr;
  if (type <= 52) return stg.mixt_x_ctr;
  if (type <= 54) return stg.heat_x_ctr;
  return stg.cowl_x_ctr;
}

// The box every lever of a kind shares, at the kind's mean x: true while the
// button is down in it.
int grab_all(int type, const lever_geometry& g)
{
  if (type < 47 || type > 55) return 0;
  const int c = static_cast<int>(kind_centre(type));
  if (c <= 0) return 0;
  const float s = ins_size, x = static_cast<float>(c) - mnw.win_x;
  if (!in_box(x - g.w * s, g.bot - MARGIN * s, x + g.w * s, g.top + MARGIN * s)) return 0;
  mnw.cursor_type = LEVER_CURSOR;
  return mnw.now_dragging ? 1 : 0;
}

void throttle(int en, const lever_geometry& g, int graball)
{
  flt_struct& f = flt[0];
  const int old_mode = f.CONT_prop_mode[en];
  const float s = ins_size;
  const bool inside = in_box(-g.w * s, g.bot - MARGIN * s, g.w * s, g.top + MARGIN * s);
  if (inside) mnw.cursor_type = LEVER_CURSOR;
  const int dragging = (inside && mnw.now_dragging) || graball ? 1 : 0;
  const float dy = mnw.my - mnw.win_y;
  const float mouse_ratio = g.top == g.bot ? 0.5f : std::clamp((dy - g.bot) / (g.top - g.bot), 0.0f, 1.0f);
  float handle = set_thro_prop(mouse_ratio, en, dragging);
  // A quick click or short drag stops at forward idle; only a held drag
  // enters beta or reverse.
  if (old_mode == 1 && f.CONT_prop_mode[en] != 1 && !mnw.delay_dragging) {
    f.CONT_prop_mode[en] = 1;
    f.CONT_thro_ref[en] = 0.0f;
    handle = set_thro_prop(0.0f, en, 0);
  }
  OLD_plot_INS_handle(0.0f, std::clamp(g.bot + handle * (g.top - g.bot), g.bot, g.top), 0);
  // A drag ties the engines at once; the cockpit step keeps them tied
  // whatever else sets one of them.
  if (dragging) OLD_throttle_tie_step(en);
  if (graball)
    for (int e = 0; e < ACF_ENGINES; ++e) f.CONT_prop_mode[e] = f.CONT_prop_mode[en];
}

void indicator(float x, float ratio, const lever_geometry& g)
{
  const float y = (g.sdim - 2.0f) + ratio * ((12.0f - g.sdim) - (g.sdim - 2.0f));
  OLD_plot_INS_handle(x * ins_size, y, 1);
}

// The request snapped to the nearest detent: the first on a tie.
float nearest_detent(float rqst)
{
  const veh_struct& v = veh[0];
  const int last = std::min(v.flap_detents, ACF_FLAP_SETTINGS - 1);
  float best = 9.9f, result = 0.0f;
  for (int e = 0; e <= last; ++e) {
    const float span = v.flap_dn[last] - v.flap_dn[0];
    const float r = span == 0.0f ? 0.5f : (v.flap_dn[e] - v.flap_dn[0]) / span;
    const float d = std::fabs(r - rqst);
    if (d < best) best = d, result = r;
  }
  return result;
}

float flap_dial_angle()
{
  const veh_struct& v = veh[0];
  float lo_val = 0, hi_val = 1, lo_ang = 0, hi_ang = FLAP_DIAL_DEG;
  if (v.cus_rnd_use[FLAP_SCALE]) {
    lo_val = v.cus_rnd_lo_val[FLAP_SCALE], hi_val = v.cus_rnd_hi_val[FLAP_SCALE];
    lo_ang = v.cus_rnd_lo_ang[FLAP_SCALE], hi_ang = v.cus_rnd_hi_ang[FLAP_SCALE];
  }
  if (lo_val == hi_val) return (lo_ang + hi_ang) * 0.5f;
  const float a = lo_ang + (hi_ang - lo_ang) * (flt[0].flap_rat - lo_val) / (hi_val - lo_val);
  return std::clamp(a, std::min(lo_ang, hi_ang), std::max(lo_ang, hi_ang));
}

}  // namespace

void OLD_speed_brake_step()
{
  const veh_struct& v = veh[0];
  float& s = flt[0].sbrk_rqst;
  if (v.num_engines >= 1) s = std::round(s * 2.0f) * 0.5f;
  s = std::clamp(s, v.sbrk_on_td_EQ ? -0.5f : 0.0f, 1.0f);
}

void OLD_throttle_tie_step(int en)
{
  if (!veh[0].vect_EQ || en < 0 || en >= ACF_ENGINES) return;
  float* thro = flt[0].CONT_thro_ref;
  const int n = std::clamp(veh[0].num_engines, 0, ACF_ENGINES);
  for (int e = 0; e < n; ++e) thro[e] = thro[en];
}

void OLD_update_econs(int en, float ins_dely)
{
  const int type = ins_type;
  en = ((en % ACF_ENGINES) + ACF_ENGINES) % ACF_ENGINES;  // an engineless panel's ninth lever serves engine 0
  const lever_geometry g = geometry(type, ins_dely);
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (type == 58) indicator(19, f.swdi_rat, g);
  if (type == 59) indicator(19, f.vect_rat, g);
  if (type == 458) indicator(11, f.swdi_rat, g);
  const int graball = grab_all(type, g);
  switch (type) {
  case 47: case 48: return throttle(en, g, graball);
  case 49: case 50:
    OLD_plot_econ(v.RSC_redline_PROP, v.RSC_mingreen_PROP, &f.CONT_prop_rsc[en], g.top, g.bot, g.w, graball);
    return;
  case 51: case 52: OLD_plot_econ(1, 0, &f.CONT_mixt[en], g.top, g.bot, g.w, graball); return;
  case 53: case 54: OLD_plot_econ(0, 1, &f.CONT_heat[en], g.top, g.bot, g.w, graball); return;
  case 55: OLD_plot_econ(0, 1, &f.CONT_cowl[en], g.top, g.bot, g.w, graball); return;
  case 56: case 57: {
    // A drag lands on the stops at once; the cockpit step holds them there
    // for every other input.
    const float was = f.sbrk_rqst;
    OLD_plot_econ(-0.5f, 1, &f.sbrk_rqst, g.sdim - 8.0f, 28.0f - g.sdim, g.w, 0);
    if (f.sbrk_rqst != was) OLD_speed_brake_step();
    return;
  }
  case 58: case 458: OLD_plot_econ(0, 1, &f.swdi_rqst, g.sdim - 2.0f, 12.0f - g.sdim, g.w, 0); return;
  case 59: OLD_plot_econ(0, 1, &f.vect_rqst, g.sdim - 2.0f, 12.0f - g.sdim, g.w, 0); return;
  case 60:
    for (int i = 0; i < std::min(v.num_thrustpoints, ACF_ENGINES); ++i)
      if (v.prop_type[i] == 3)
        OLD_plot_econ(v.min_pitch[i], v.max_pitch[i], &f.POINT_pitch_deg_ref[i], g.sdim, -g.sdim, g.w, 0);
    return;
  case 61: OLD_plot_econ(1, 0, &f.disp_rat, g.sdim, -g.sdim, g.w, 0); return;
  default: return;
  }
}

void OLD_update_flaps()
{
  const float s = ins_size;
  flt_struct& f = flt[0];
  switch (ins_type) {
  case 65: OLD_plot_INS_handle(0.0f, 30.0f * s + f.flap_rat * (-26.0f * s - 30.0f * s), 0); return;
  case 453: OLD_plot_INS_needle(0.0f, 0.0f, flap_dial_angle(), FLAP_NEEDLE); return;
  case 62: case 63: case 64: {
    const float sdim = 28.0f * s;
    if (in_box(-12.0f * s, -sdim, 12.0f * s, sdim)) {
      mnw.cursor_type = LEVER_CURSOR;
      // Only a drag moves the request, onto the nearest detent: drawing the
      // handle leaves a start's request between detents as it stands.
      if (mnw.now_dragging && sdim != 0.0f)
        f.flap_rqst = nearest_detent(std::clamp(1.0f - ((mnw.my - mnw.win_y) + sdim) / (2.0f * sdim), 0.0f, 1.0f));
    }
    OLD_plot_INS_handle(0.0f, std::clamp(sdim - 2.0f * sdim * f.flap_rqst, -sdim, sdim), 0);
    return;
  }
  default: return;
  }
}
