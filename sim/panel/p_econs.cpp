// Engine control levers: throttles, propeller, mixture, carburettor-heat and
// cowl-flap levers (one per engine), and the single levers of the speed
// brakes, wing sweep, thrust vector, wing incidence, rotor collective and
// buoyancy. Each lever is dragged along its vertical travel, whose ends the
// type's spec file gives, and writes one control field of the user's aircraft.
#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "FLTUTIL_interp.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "PROPEL.h"
#include "autopilot.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_levers.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_step.h"

namespace {

constexpr int THRO_VERNIER = 47, THRO_LINEAR = 48, PROP_VERNIER = 49, PROP_LINEAR = 50;
constexpr int MIXT_VERNIER = 51, MIXT_LINEAR = 52, HEAT_VERNIER = 53, HEAT_LINEAR = 54, COWL = 55;
constexpr int SBRAKE_1 = 56, SBRAKE_2 = 57, SWEEP = 58, VECTOR = 59, COLLECTIVE = 60, DISPLACEMENT = 61;
constexpr int INCIDENCE = 458;
constexpr float LEVER_HALF_WIDTH = 15.0f;  // a lever's hot spot either side of its line
constexpr float GRAB_REACH = 10.0f;        // the grab-all box beyond each travel end
constexpr int LEVER_CURSOR = 11;
constexpr int LIMIT_COLOUR = 4;            // the vector limits' figures
constexpr float LIMIT_X = -22.0f;
constexpr int ROTOR_PROP = 3;              // a thrust point that is a rotor
constexpr float NO_BAND = -1.0f;           // a slider half width no mouse is inside

int engine_count() { return std::clamp(veh[0].num_engines, 0, ACF_ENGINES); }

// A vector limit: three places, blank leading zeros (0 shows nothing), a dash
// one cell left when negative, its lower edge at height y.
void vector_limit(float val, float y)
{
  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  const float X = PANEL_whole(LIMIT_X * ins_size + mnw.win_x), Y = PANEL_whole(y * ins_size + mnw.win_y);
  const float w = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
  const bool finite = std::isfinite(val);
  const double n = finite ? std::trunc(std::fabs(static_cast<double>(val))) : 0.0;
  constexpr int PLACES = 3;

  const bool draws = PANEL_rec_draws();
  if (draws) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(LIMIT_COLOUR, 1.0f);
    glBegin(GL_QUADS);
  }
  if (finite && val < 0.0f) NUM_plot_dig_INLOOP(X - w, Y, static_cast<int>(NUM_dash), 0, tex, PLACES);
  double weight = 100.0;
  float x = X;
  for (int k = PLACES - 1; k >= 0; --k, weight /= 10.0, x += w) {
    const int digit = static_cast<int>(std::fmod(std::trunc(n / weight), 10.0));
    const bool leading = digit == 0 && n < weight * 10.0;
    NUM_plot_dig_INLOOP(x, Y, leading ? static_cast<int>(NUM_lead_zero) : digit, k, tex, PLACES);
  }
  if (draws) glEnd();
}

// The centre of the panel's levers of type's kind, 0 for none.
float kind_centre(int type)
{
  switch (type) {
  case THRO_VERNIER: case THRO_LINEAR: return stg.thro_x_ctr;
  case PROP_VERNIER: case PROP_LINEAR: return stg.prop_x_ctr;
  case MIXT_VERNIER: case MIXT_LINEAR: return stg.mixt_x_ctr;
  case HEAT_VERNIER: case HEAT_LINEAR: return stg.heat_x_ctr;
  case COWL: return stg.cowl_x_ctr;
  default: return 0.0f;
  }
}

// The grab-all box of a per-engine lever kind: 15 either side of the mean x
// of the panel's levers of that kind, over the travel. A drag inside it moves
// every lever of the kind at once. The mean x is in panel pixels, so it is
// brought into this instrument's units before the box is scaled with it.
int grab_all_box(int type, float c1, float c2)
{
  const float centre = std::trunc(kind_centre(type));
  if (!(centre >= 1.0f)) return 0;
  const float cx = (centre - mnw.win_x) / ins_size;
  if (!in_ins_box(cx - LEVER_HALF_WIDTH, std::min(c1, c2) - GRAB_REACH, cx + LEVER_HALF_WIDTH,
                  std::max(c1, c2) + GRAB_REACH))
    return 0;
  mnw.cursor_type = LEVER_CURSOR;
  return mnw.now_dragging ? 1 : 0;
}

// The handle position of a single power lever from the propeller speed it
// asks for: idle at 0, the throttle just open at h, the top speed at 1.
float auto_lever_position(float rsc)
{
  const veh_struct& v = veh[0];
  const float idle = v.auto_omega_idle, open = v.auto_omega_open, fire = v.auto_omega_fire;
  const float d = fire - idle > 1.0f ? fire - idle : 1.0f;
  const float h = (open - idle) / d;
  if (rsc <= open) return interp(idle, 0.0f, open, h, rsc, 0);
  return interp(open, h, fire, 1.0f, rsc, 0);
}

// The handle frame of a throttle: the six-frame linear set has a left, a
// middle and a right handle; a single engine takes the middle one.
int throttle_frame(int type, int en)
{
  if (type == THRO_VERNIER) return 0;
  const int n = veh[0].num_engines;
  if (n <= 1) return 1;
  if (en == 0) return 0;
  return en == n - 1 ? 2 : 1;
}

void throttle(int type, int en, int grab, float c1, float c2)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const bool inside = in_ins_box(-LEVER_HALF_WIDTH, std::min(c1, c2), LEVER_HALF_WIDTH, std::max(c1, c2));
  if (inside) mnw.cursor_type = LEVER_CURSOR;
  const int dragged = (inside && mnw.now_dragging) || grab ? 1 : 0;

  // The mouse's height in instrument units, as the hot spot and the handle
  // are scaled: so the handle stays under the mouse at any instrument size.
  float ratio = 0.5f;
  if (c1 != c2) ratio = std::clamp(((mnw.my - mnw.win_y) / ins_size - c1) / (c2 - c1), 0.0f, 1.0f);
  if (!std::isfinite(ratio)) ratio = 0.5f;

  float pos;
  if (v.auto_rpm_EQ && v.prop_type[en] == 1) {
    if (dragged) {
      float thro_rat = 0.0f, prop_rat = 0.0f;
      auto_set_thro_prop(ratio, &thro_rat, &prop_rat);
      f.CONT_thro_ref[en] = v.throt_max_FWD * thro_rat;
      f.CONT_prop_rsc[en] = v.RSC_mingreen_PROP + prop_rat * (v.RSC_redline_PROP - v.RSC_mingreen_PROP);
    }
    pos = auto_lever_position(f.CONT_prop_rsc[en]);
  } else {
    const int mode_was = f.CONT_prop_mode[en];
    pos = set_thro_prop(ratio, en, dragged);
    // Beta and reverse only by a drag held past the hold delay: a click
    // below the boundary leaves the engine in forward thrust at idle.
    if (mode_was == 1 && f.CONT_prop_mode[en] != 1 && !mnw.delay_dragging) {
      f.CONT_prop_mode[en] = 1;
      f.CONT_thro_ref[en] = 0.0f;
      pos = set_thro_prop(0.0f, en, 0);
    }
  }

  const int n = engine_count();
  // A drag ties the engines at once; the cockpit step keeps them tied
  // whatever else sets one of them.
  if (v.vect_EQ && dragged) ECON_throttle_tie_step(en);
  if (grab)
    for (int e = 0; e < n; ++e) {
      f.CONT_prop_mode[e] = f.CONT_prop_mode[en];
      if (v.auto_rpm_EQ) f.CONT_prop_rsc[e] = f.CONT_prop_rsc[en];
    }

  // The slider only draws the handle where the controls put it: a band of no
  // width would still take the mouse exactly on the lever's line and show a
  // refused beta position, so the band is given a negative width, which no
  // mouse is ever inside.
  const float frames = type == THRO_VERNIER ? 1.0f : 6.0f;
  plot_eng_slider(0.0f, 1.0f, 0.0f, c2, c1, NO_BAND, 0, &pos, throttle_frame(type, en), frames);
}

// Every lever but the throttles, on the engine-lever slider.
void other_lever(int type, int en, int grab, float c1, float c2)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  auto slider = [&](float x, float top, float bot, int with_grab, float* val, float frames) {
    plot_eng_slider(x, top, bot, c2, c1, LEVER_HALF_WIDTH, with_grab, val, 0, frames);
  };
  switch (type) {
  case PROP_VERNIER: case PROP_LINEAR:
    slider(0.0f, v.RSC_redline_PROP, v.RSC_mingreen_PROP, grab, &f.CONT_prop_rsc[en], type == PROP_VERNIER ? 1 : 2);
    break;
  case MIXT_VERNIER: case MIXT_LINEAR:
    slider(0.0f, 1.0f, 0.0f, grab, &f.CONT_mixt[en], type == MIXT_VERNIER ? 1 : 2);
    break;
  case HEAT_VERNIER: case HEAT_LINEAR:
    slider(0.0f, 0.0f, 1.0f, grab, &f.CONT_heat[en], type == HEAT_VERNIER ? 1 : 2);
    break;
  case COWL: slider(0.0f, 0.0f, 1.0f, grab, &f.CONT_cowl[en], 2); break;
  case SBRAKE_1: case SBRAKE_2: {
    // A drag lands on the stops at once; the cockpit step holds them there
    // for every other input.
    const float was = f.sbrk_rqst;
    slider(0.0f, -0.5f, 1.0f, 0, &f.sbrk_rqst, 2);
    if (f.sbrk_rqst != was) ECON_speed_brake_step();
    break;
  }
  case SWEEP: slider(-1.0f, 0.0f, 1.0f, 0, &f.swdi_rqst, 3); break;
  case VECTOR: slider(-1.0f, 0.0f, 1.0f, 0, &f.vect_rqst, 3); break;
  case INCIDENCE: slider(-10.0f, 0.0f, 1.0f, 0, &f.swdi_rqst, 3); break;
  case COLLECTIVE: {
    // One lever per rotor, all in one place, each over its own pitch range.
    const int n = std::clamp(v.num_thrustpoints, 0, ACF_ENGINES);
    for (int i = 0; i < n; ++i)
      if (v.prop_type[i] == ROTOR_PROP) slider(0.0f, v.min_pitch[i], v.max_pitch[i], 0, &f.POINT_pitch_deg_ref[i], 2);
    break;
  }
  case DISPLACEMENT: slider(0.0f, 1.0f, 0.0f, 0, &f.disp_rat, 2); break;
  default: break;
  }
}

}  // namespace

void ECON_throttle_tie_step(int en)
{
  if (!veh[0].vect_EQ || en < 0 || en >= ACF_ENGINES) return;
  float* thro = flt[0].CONT_thro_ref;
  const int n = engine_count();
  for (int e = 0; e < n; ++e) thro[e] = thro[en];
}

// Snapped to the nearest multiple of 0.5, halves away from zero.
void ECON_speed_brake_step()
{
  float& s = flt[0].sbrk_rqst;
  if (veh[0].num_engines > 0) {
    const float q = s / 0.5f;
    s = std::trunc(q >= 0.0f ? q + 0.5f : q - 0.5f) * 0.5f;
  }
  s = std::clamp(s, veh[0].sbrk_on_td_EQ ? -0.5f : 0.0f, 1.0f);
}

void update_econs(int en)
{
  const int t = ins_type;
  if (t < 0 || t >= INS_TYPES) return;
  // The per-engine levers take the instance counter; it indexes the
  // engine arrays, so one out of their range draws nothing.
  if (en < 0 || en >= ACF_ENGINES) return;
  const float c1 = cus_dat_1[t], c2 = cus_dat_2[t], c3 = cus_dat_3[t], c4 = cus_dat_4[t];

  if (t == VECTOR) {
    vector_limit(veh[0].vect_min_disc, c4);
    vector_limit(veh[0].vect_max_disc, c3);
  }
  // The pointer of the actual sweep, vector or incidence beside its lever.
  if (t == VECTOR || t == SWEEP || t == INCIDENCE) {
    const float rat = t == VECTOR ? flt[0].vect_rat : flt[0].swdi_rat;
    plot_ins_overlay(t == INCIDENCE ? 11.0f : 19.0f, c4 + (c3 - c4) * rat, 0.0f, 2, 3.0f, 0, 0, 1);
  }
  const int grab = grab_all_box(t, c1, c2);
  if (t == THRO_VERNIER || t == THRO_LINEAR)
    throttle(t, en, grab, c1, c2);
  else
    other_lever(t, en, grab, c1, c2);
}
