// The cockpit step: what the user's instruments own besides their picture
// (the flight plan's leg, the GPS destination, the orbiter's approach fixes
// and the heading they set, the autopilot holds on their grids, the slaved
// RMI card and the silent receivers' bearings, the holdable cabin altitude,
// the gyroplane monitor's warnings, the head-up display's deploy, the
// call-outs, tones and the traffic alert) advances here once a frame, in the
// world step, whether the panel is drawn once, several times or not at all.
// The panel's handlers draw what it left and act on clicks.
#pragma once

#include "HL_TYPES.h"

// The current instrument put at slot i while one family's step runs, and
// put back after it: both panels' steps run their families so.
class PANEL_at_slot {
public:
  explicit PANEL_at_slot(int i) : index_(ins_index), type_(ins_type), size_(ins_size)
  {
    ins_index = i, ins_type = veh[0].ins_type[i], ins_size = veh[0].ins_size[i];
  }
  ~PANEL_at_slot() { ins_index = index_, ins_type = type_, ins_size = size_; }
  PANEL_at_slot(const PANEL_at_slot&) = delete;
  PANEL_at_slot& operator=(const PANEL_at_slot&) = delete;

private:
  int index_, type_;
  float size_;
};

// The step (called by the frame after the flight step). A legacy panel steps
// its own families. It runs the display step too.
void PANEL_cockpit_step();
// What the instruments show that moves on while the flight stands (paused,
// or a replay playing): the head-up display's deploy, the radio altimeter
// light's blink, the primary display's highlight time-outs. It changes
// nothing the flight reads.
void PANEL_cockpit_display_step();

// The families' shares, each defined in its family's file and run at the
// first slot of its kind (ins_type, ins_size set to it).
void KNOB_step(int code);      // the setting of knob code in its range, as a turn leaves it
// The knob codes an instrument of code carries on its face (up to two), the
// count returned.
int KNOB_carried(int code, int knobs[2]);
bool ATT_carries_knob(int code);   // the horizon's adjust knob
int HSI_course_knob(int code);     // a classic face's course knob now (it has a heading knob too), else -1
// A selector's share: its setting held to its positions, the armament
// selector's arming flags set from its position, the fire rate on one of
// its four (a code of another kind does nothing).
void DASH_select_step(int type);
// An ignition key's share (types 34 and 35): engine en's key held to its
// positions, a turbine's to off and both (a type of another kind does
// nothing). en is the engine the panel pass binds the key's slot to.
void DASH_ignition_step(int type, int en);
void FMS_index_step();  // the shown entry's database index held to its database
void CABIN_set_step();  // the cabin's set altitude and rate held to their knobs' ranges
void OTTO_step();            // the knobs' holds in range, on their grids while no button is held
bool VVI_has_hold_knob(int code);
void VVI_step();             // the vertical-speed hold in the knob's range
bool ALT_has_setting_knob(int code);
void ALT_step();             // the altimeter setting in the knobs' range
bool RMI_is_slaved(int code);
void RMI_step(bool slaved);  // the slaved card; silent NAV bearings parked at -90 and 90
void CABIN_step();           // one step toward the holdable altitude
void RADALT_step();          // the minimums call-out, the 2500 ft light set blinking
void RADALT_blink_step();    // the blinking light's phase
void VARIO_step();           // the total-energy rate and its tones
void XPNDR_step();           // the reply light held on while TEST is selected
void IPFD_step();            // the primary display's highlighted fields timed out
// The speed-brake lever's stops: the request on the nearest of retracted,
// half and full (or armed, where the aircraft may arm them), within their
// range; a glider without engines keeps any value in range.
void ECON_speed_brake_step();
// A throttle lever of engine en on a vectored aircraft: every engine's
// throttle set to en's (nothing without thrust vectoring).
void ECON_throttle_tie_step(int en);
bool HUD_is_slot_code(int code);
void HUD_step();             // the plate eased toward the switch
