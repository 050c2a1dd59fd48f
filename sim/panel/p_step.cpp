#include "p_step.h"

#include "HL_TYPES.h"
#include "p_dispatch.h"
#include "p_ecam_pages.h"
#include "p_gps.h"
#include "p_handlers.h"
#include "p_map.h"
#include "p_orbiter.h"
#include "p_update.h"
#include "p_utils_power.h"

namespace {

constexpr int GYRO_MONITOR = 195;
constexpr int CABIN_SET_ALT = 418;
constexpr int SPEED_BRAKE_1 = 56, SPEED_BRAKE_2 = 57;

bool is_code(int code) { return code >= 0 && code < INS_TYPES; }

// The first slot of the user's panel whose code pred accepts, -1 if none.
template <class P>
int first_slot(P pred)
{
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int code = veh[0].ins_type[i];
    if (is_code(code) && pred(code)) return i;
  }
  return -1;
}

int family_slot(PANEL_handler h)
{
  return first_slot([h](int code) { return PANEL_route_of(code).handler == h; });
}

// The last slot of the family, -1 if none.
int last_family_slot(PANEL_handler h)
{
  for (int i = ACF_INS_SLOTS - 1; i >= 0; --i) {
    const int code = veh[0].ins_type[i];
    if (is_code(code) && PANEL_route_of(code).handler == h) return i;
  }
  return -1;
}


template <class F>
void step_at(int slot, F step)
{
  if (slot < 0) return;
  const PANEL_at_slot here(slot);
  step();
}

// The step at every slot of one family, in slot order.
template <class F>
void each_of_family(PANEL_handler h, F step)
{
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int code = veh[0].ins_type[i];
    if (is_code(code) && PANEL_route_of(code).handler == h) step_at(i, step);
  }
}

bool map_shows_traffic(int code)
{
  const PANEL_handler h = PANEL_route_of(code).handler;
  if (h == H_AVIDYNE_MFD && !stg.avionics) return false;
  return (h == H_EFIS_MAP || h == H_AVIDYNE_MFD) && MAP_shows_traffic(code);
}

// Every knob on the panel, stand-alone or on an instrument's face, keeps its
// setting in the knob's range, however the setting was made.
void knobs_in_range()
{
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int code = veh[0].ins_type[i];
    if (!is_code(code)) continue;
    if (PANEL_route_of(code).handler == H_RHE) {
      KNOB_step(code);
      continue;
    }
    int carried[2];
    const int n = KNOB_carried(code, carried);
    for (int k = 0; k < n; ++k) KNOB_step(carried[k]);
  }
}

// The selectors in slot order, so the last of two sharing a setting has its
// range, as their drawings in turn once left it.
void selectors()
{
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int code = veh[0].ins_type[i];
    if (is_code(code) && PANEL_route_of(code).handler == H_DASHBOOL) DASH_select_step(code);
  }
}

// Each ignition key at the engine the pass binds its slot to.
void ignition_keys()
{
  PANEL_each_counted_slot([](int slot, int en) {
    if (PANEL_route_of(veh[0].ins_type[slot]).ctr != C_IGNITION) return;
    step_at(slot, [en] { DASH_ignition_step(ins_type, en); });
  });
}

// The engine levers' shares: each throttle lever ties the engines to its own
// in slot order, as their drawings in turn once did (so the first lever's
// setting reaches them all); a speed-brake lever holds the request on its
// stops.
void engine_levers()
{
  PANEL_each_counted_slot([](int slot, int en) {
    const PANEL_route& r = PANEL_route_of(veh[0].ins_type[slot]);
    if (r.handler == H_ECONS && r.ctr == C_THRO) ECON_throttle_tie_step(en);
  });
  if (first_slot([](int code) { return code == SPEED_BRAKE_1 || code == SPEED_BRAKE_2; }) >= 0)
    ECON_speed_brake_step();
}

}  // namespace

void PANEL_cockpit_step()
{
  if (veh[0].old_cus_layers) {
    OLD_cockpit_step();
  } else {
    knobs_in_range();
    selectors();
    ignition_keys();
    engine_levers();
    // The plan hands a passed leg's next entry to the GPS, which then shows it.
    step_at(family_slot(H_FMS), [] {
      if (stg.avionics && tot_volt_avail() > 0.1f && mnw.puff1) FMS_route_step();
      FMS_index_step();
    });
    step_at(family_slot(H_GPS), GPS_step);
    step_at(family_slot(H_ORB_HORZ), ORB_horz_step);
    step_at(family_slot(H_OTTO), OTTO_step);
    step_at(first_slot(VVI_has_hold_knob), VVI_step);
    step_at(first_slot(ALT_has_setting_knob), ALT_step);
    step_at(family_slot(H_RMI_ADF), [] { RMI_step(first_slot(RMI_is_slaved) >= 0); });
    step_at(first_slot([](int code) { return code == CABIN_SET_ALT; }), CABIN_step);
    each_of_family(H_CABIN_PRESS, CABIN_set_step);
    step_at(first_slot([](int code) { return code == GYRO_MONITOR; }), [] {
      if (tot_volt_avail() > 0.1f) ECAM_gyro_step();
    });
    step_at(family_slot(H_RADALT), RADALT_step);
    // Every variometer drawn sounded the tones at its own pitch law, so the
    // last one on the panel sets the pitch.
    step_at(last_family_slot(H_TOTENERGY), VARIO_step);
    each_of_family(H_XPNDR, XPNDR_step);
    MAP_traffic_step(first_slot(map_shows_traffic) >= 0);
  }
  PANEL_cockpit_display_step();
}

void PANEL_cockpit_display_step()
{
  if (!veh[0].old_cus_layers) {
    step_at(family_slot(H_RADALT), RADALT_blink_step);
    step_at(family_slot(H_AVIDYNE_PFD), IPFD_step);
  }
  // The head-up display is drawn by the scene for either kind of panel.
  step_at(first_slot(HUD_is_slot_code), HUD_step);
}
