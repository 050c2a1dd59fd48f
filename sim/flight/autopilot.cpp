// The automatic flight step's driver and its memory. The steps live in the
// autopilot_* files by topic; their order here is the order of the frame.
#include "autopilot.h"

#include "HL_TYPES.h"
#include "autopilot_local.h"
#include "p_utils_power.h"

ap_kept_struct apk = {AP_OFF, AP_OFF, AP_OFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0.0f};
ap_frame_struct apf;

void autopilot_reset_memory()
{
  apk = ap_kept_struct{};
  apk.prev_thro = apk.prev_hdng = apk.prev_alt = AP_OFF;
  apk.was_on_ground = 1;
  apk.was_at_idle = 1;
  apf = ap_frame_struct{};
}

bool avionics_powered(int p)
{
  const flt_struct& f = flt[p];
  const bool inv1 = stg.inverter[0] && f.fail_stat[FAIL_INVERTER_1] != FAIL_STATE;
  const bool inv2 = stg.inverter[1] && f.fail_stat[FAIL_INVERTER_2] != FAIL_STATE;
  return tot_volt_avail() > BUS_POWERED && (inv1 || inv2);
}

int otto_running()
{
  const bool any = nav.mode_thro != AP_OFF || nav.mode_hdng != AP_OFF || nav.mode_alt_ != AP_OFF ||
                   nav.mode_hnav != AP_OFF || nav.mode_vnav != AP_OFF;
  return any && nav.mode_fdir == AP_FDIR_SERVOS;
}

void autopilot_all_modes_off()
{
  nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = AP_OFF;
  nav.loc_is_back = 0;
}

void update_autopilot(int p)
{
  ap_modes(p);             // entries, grabs, arming and capture: the laws see this frame's modes
  ap_laws(p);              // director, autopilot commands and autothrottle
  ap_augment(p);           // augmentation and mixing need the autopilot's commands
  ap_aircraft_systems(p);  // touchdown, brakes, coupled flaps, sweep and slats
  ap_governors(p);         // last: they correct the throttle and pitch requests left above
}
