// Automatic aircraft systems on touchdown and on the ground (speed brakes,
// reversers and autopilot release at touchdown, auto-brake and rejected
// take-off braking, differential braking for steering), and the coupling of
// flaps, sweep and slats to other controls.
#include <cmath>

#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "autopilot.h"
#include "autopilot_local.h"

constexpr int FAIL_SLATS = 30;
constexpr int FAIL_PART_BASE = 126;  // failure slot 126 + part: the part has separated
constexpr int KEY_SLOT_REVERSERS = 1;
constexpr int PART_WING_FIRST_AP = 8, PART_WING_LAST_AP = 27;
constexpr int PART_GEAR_FIRST_AP = 67;
constexpr float TOUCHDOWN_MIN_SPEED = 1.0f;  // m/s
constexpr float IDLE_THRO = 0.1f;
constexpr int AUTOBRAKE_RTO = 0, AUTOBRAKE_LOW = 2, AUTOBRAKE_MAX = 5;

static void touchdown(int p)
{
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const int on_ground = f.onground_any != 0;
  if (on_ground && !apk.was_on_ground && f.V_msc > TOUCHDOWN_MIN_SPEED) {
    if (v.sbrk_on_td_EQ && f.sbrk_rqst < 0.0f) f.sbrk_rqst = 1.0f;  // armed spoilers deploy
    // The reverser key of the key table toggles the reversers.
    if (v.revt_on_td_EQ) APPLICATION_handlekey(KEY_KIND_CHAR, static_cast<unsigned char>(mnw.key[KEY_SLOT_REVERSERS]));
    if (otto_running()) autopilot_all_modes_off();
    if (v.fbrk_on_td_EQ && stg.auto_brake_lvl >= AUTOBRAKE_LOW && stg.auto_brake_lvl <= AUTOBRAKE_MAX)
      f.parkbrake = 1.0f;
  }
  apk.was_on_ground = on_ground;

  // Rejected take-off: the throttles coming back to idle set the brakes.
  float lowest = 1.0f;
  for (int e = 0; e < v.num_engines && e < ACF_ENGINES; ++e) lowest = std::fmin(lowest, f.CONT_thro_ref[e]);
  const int at_idle = lowest < IDLE_THRO;
  if (at_idle && !apk.was_at_idle && stg.auto_brake_lvl == AUTOBRAKE_RTO) f.parkbrake = 1.0f;
  apk.was_at_idle = at_idle;
}

static void differential_braking(int p)
{
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  // steer_gear is the part number of the steering gear, as the loader sets it.
  const int gear = v.steer_gear >= 0 && v.steer_gear < ACF_PARTS ? v.steer_gear : PART_GEAR_FIRST_AP;
  if (v.nw_steerdeg1 < 0.01f && !mnw.eq_ped_wibrk && f.tire_omega[gear] < v.nw_cutoff_omega) {
    const float input = mnw.eq_ped_nobrk ? mnw.YK_hdng : mnw.YK_roll;
    f.l_brake_add = fltlim(-input, 0.0f, 1.0f);
    f.r_brake_add = fltlim(input, 0.0f, 1.0f);
  } else if (f.l_brake_add > 0.9f || f.r_brake_add > 0.9f) {
    f.parkbrake = 0.0f;  // standing on the toe brakes releases the parking brake
  }
}

static void coupled_controls(int p)
{
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  if (v.flaps_with_gear_EQ) f.flap_rqst = static_cast<float>(f.gear_handle);
  if (v.flaps_with_vec_EQ) f.flap_rqst = f.vect_rat * f.vect_rat;
  if (v.sweep_with_vect_EQ) f.swdi_rqst = 1.0f - f.vect_rat;
  if (v.sweep_with_flaps_EQ) f.swdi_rqst = 1.0f - std::sqrt(std::fmax(f.flap_rat, 0.0f));
  f.slat_rqst = f.flap_rqst > 0.01f ? 1.0f : 0.0f;
  if (!(v.slatEQ && f.fail_stat[FAIL_SLATS] != FAIL_STATE && v.slat_with_stall_EQ &&
        f.v_ind_kts > 0.25f * v.Vs_kts))
    return;
  // Slats come out when a roughly level wing's root nears its stall.
  for (int part = PART_WING_FIRST_AP; part <= PART_WING_LAST_AP; ++part) {
    if (std::fabs(v.dihednow[part]) >= 45.0f) continue;
    if (f.fail_stat[FAIL_PART_BASE + part] == FAIL_STATE || !v.part_eq[part]) continue;
    if (f.alpha_el[part][0][0] > v.alpha_max[part] - 5.0f) f.slat_rqst = 1.0f;
  }
}

void ap_aircraft_systems(int p)
{
  touchdown(p);
  differential_braking(p);
  coupled_controls(p);
}
