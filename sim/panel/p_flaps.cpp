// Flap handles, flap indicators and flap lights: the handle sets the requested
// flap position and stops at the aircraft's detents; the indicators and lights
// show the actual position the flight model has reached.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_levers.h"
#include "p_specs.h"

namespace {

constexpr int LIGHT_TRANSIT = 601, LIGHT_UP = 602, LIGHT_APPROACH = 603, LIGHT_DOWN = 604;
constexpr int IND_LINEAR = 65, IND_ROUND = 453;
constexpr int HANDLE_FIRST = 62, HANDLE_LAST = 64;
constexpr int FLAP_CUSTOM = 22;          // the aircraft's custom round scale for the dial
constexpr float LIGHT_TOL = 0.001f;      // a light's match on the flap ratio
constexpr float HANDLE_HALF_WIDTH = 15.0f;

int last_detent() { return std::clamp(veh[0].flap_detents, 0, ACF_FLAP_SETTINGS - 1); }

// Detent i as a flap ratio: its deflection's share of the travel from the up
// position to full flaps, which is how the flight model turns the ratio into
// a deflection. A travel of no length puts every detent at the middle.
float detent_ratio(int i)
{
  const veh_struct& v = veh[0];
  const float lo = v.flap_dn[0], hi = v.flap_dn[last_detent()];
  if (lo == hi) return 0.5f;
  return (v.flap_dn[i] - lo) / (hi - lo);
}

// The request moved onto the nearest detent, the lower one on a tie.
void snap_to_detent()
{
  float& rqst = flt[0].flap_rqst;
  float best = 9.9f, to = rqst;
  for (int i = 0; i <= last_detent(); ++i) {
    const float d = std::fabs(detent_ratio(i) - rqst);
    if (d < best) best = d, to = detent_ratio(i);
  }
  rqst = to;
}

// A light: lit when the flaps stand where it watches.
bool light_on(int type)
{
  const float rat = flt[0].flap_rat;
  switch (type) {
  case LIGHT_TRANSIT: return std::fabs(rat - flt[0].flap_rqst) > LIGHT_TOL;
  case LIGHT_UP: return std::fabs(rat) < LIGHT_TOL;
  // Detent 1 measured as the handle measures it: from the up position.
  case LIGHT_APPROACH: return std::fabs(rat - detent_ratio(std::min(1, last_detent()))) < LIGHT_TOL;
  default: return std::fabs(rat - 1.0f) < LIGHT_TOL;
  }
}

// The dial's needle angle: flaps up at the first angle, full at the second,
// or the aircraft's own scale for the dial when it sets one.
float round_angle()
{
  const veh_struct& v = veh[0];
  float lo_val = 0.0f, hi_val = 1.0f, lo_ang = cus_dat_1[IND_ROUND], hi_ang = cus_dat_2[IND_ROUND];
  if (v.cus_rnd_use[FLAP_CUSTOM]) {
    lo_val = v.cus_rnd_lo_val[FLAP_CUSTOM], hi_val = v.cus_rnd_hi_val[FLAP_CUSTOM];
    lo_ang = v.cus_rnd_lo_ang[FLAP_CUSTOM], hi_ang = v.cus_rnd_hi_ang[FLAP_CUSTOM];
  }
  if (lo_val == hi_val) return 0.5f * (lo_ang + hi_ang);
  const float a = lo_ang + (flt[0].flap_rat - lo_val) * (hi_ang - lo_ang) / (hi_val - lo_val);
  return std::clamp(a, std::min(lo_ang, hi_ang), std::max(lo_ang, hi_ang));
}

}  // namespace

void update_flaps()
{
  const int t = ins_type;
  if (t >= LIGHT_TRANSIT && t <= LIGHT_DOWN) {
    plot_ins_overlay(-29.0f, 0.0f, 0.0f, light_on(t) ? 1 : 0, 2.0f, 0, 0, 1);
  } else if (t == IND_LINEAR) {
    const float c1 = cus_dat_1[t], c2 = cus_dat_2[t];
    plot_ins_overlay(0.0f, c2 + flt[0].flap_rat * (c1 - c2), 0.0f, 0, 1.0f, 0, 0, 1);
  } else if (t == IND_ROUND) {
    plot_ins_overlay(0.0f, 0.0f, round_angle(), 0, 1.0f, 0, 1, 1);
  } else if (t >= HANDLE_FIRST && t <= HANDLE_LAST) {
    // Up at the top of the travel, full flaps at the bottom. A request the
    // drag moved is snapped, so a dragged handle jumps from detent to detent;
    // drawing the handle alone leaves the request as it stands, so the
    // flaps fly alike whether the panel is shown or not.
    const float was = flt[0].flap_rqst;
    plot_eng_slider(0.0f, 0.0f, 1.0f, cus_dat_2[t], cus_dat_1[t], HANDLE_HALF_WIDTH, 0, &flt[0].flap_rqst, 0, 2.0f);
    if (flt[0].flap_rqst != was) snap_to_detent();
  }
}
