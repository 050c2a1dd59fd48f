// Button functions: what a joystick button does when it goes down, comes up,
// is held or is left up. Engine levers move through the engine controls'
// setters, trims through the trim handler and panel switches through the
// panel's switch handler, so a button acts as the lever, wheel or switch
// would; the manoeuvring-rocket functions (90 to 95) press the rocket
// buttons' handler.
#include <algorithm>
#include <cmath>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW.h"
#include "PROPEL.h"
#include "SIM_MAIN_records.h"
#include "p_handlers.h"
#include "p_trims.h"

namespace {

constexpr int KEY_USE_LIST = 2;  // a command of the key-assignment list, as if its key were pressed
constexpr int ROTOR_2 = 1;       // the second rotor is thrust point 1

// The views in which the arrow functions repeat every frame: the orbiting,
// free and tower cameras.
bool special_view() { return ren.view_type_act == 1519 || ren.view_type_act == 1520 || ren.view_type_act == 1539; }

void key_slot(int n) { app_hooks.handlekey(KEY_USE_LIST, static_cast<unsigned char>(mnw.key[n])); }
void menu(int code) { app_hooks.handlemenu(code); }
float dt() { return mnw.prd_FM; }
float lim(float v, float lo, float hi) { return std::clamp(v, lo, hi); }

// The rocket functions 90 to 95 in order: up, down, left, right, forward,
// back, as the rocket buttons' type codes; held, each keeps its rocket
// burning two frames ahead.
constexpr int ROCKET_FIRST_USE = 90;
constexpr int ROCKET_BUTTONS[6] = {384, 385, 383, 382, 380, 381};

void run_starter(int e) { stg.start_time[e] = mnw.totl_time + 2.0f * dt(); }

int engines() { return std::clamp(veh[0].num_engines, 0, ENGN_MAX); }

// Panel switches a button works as a click would (instrument types).
constexpr int SW_YAW_DAMPER = 7, SW_FADEC = 9, SW_HOOK = 10, SW_JETTISON = 11, SW_FUEL_DUMP = 12, SW_CHUTE = 13,
              SW_JATO = 14, SW_PRE_ROTATE = 15, SW_ART_STAB = 389, SW_IDLE = 411, SW_WATER_SCOOP = 459,
              SW_DROP_TANK = 473;

void switch_all_engines(int type)
{
  for (int e = 0; e < engines(); ++e) evt_svc.update_dashbool(type, e);
}

// Engine 1's lever moves at a quarter of its travel a second; the others
// follow it, so a multi-engine aircraft's levers come together.
void step_levers(int use)
{
  const float sign = use % 2 ? 1.0f : -1.0f;  // 13, 15, 17 forward; 14, 16, 18 back
  const float step = sign * 0.25f * dt();
  flt_struct& f = flt[0];
  if (use == 13 || use == 14) {
    set_thro(0, f.CONT_thro_ref[0] + step);
    for (int e = 1; e < engines(); ++e) set_thro(e, f.CONT_thro_ref[0]);
  }
  if (use == 15 || use == 16) {
    set_prop(0, f.CONT_prop_rsc[0] + step * (veh[0].RSC_redline_PROP - veh[0].RSC_mingreen_PROP));
    for (int e = 1; e < engines(); ++e) set_prop(e, f.CONT_prop_rsc[0]);
  }
  if (use == 17 || use == 18) {
    set_mixt(0, f.CONT_mixt[0] + step);
    for (int e = 1; e < engines(); ++e) set_mixt(e, f.CONT_mixt[0]);
  }
}

float flap_old = 0.0f;
int flap_old_set = 0;

// Holds the second rotor's speed for the airspeed: fast at low speed, slower
// as the speed builds, by moving the rotor trim.
void rotor_speed_hold()
{
  const float v = flt[0].v_ind_kts;
  const float target =
      v < 200.0f ? lim(244.0f - 1.2f * (v - 80.0f), 100.0f, 244.0f) : lim(100.0f + 0.5f * (v - 200.0f), 100.0f, 150.0f);
  const float predicted = (flt[0].POINT_omega_dot[ROTOR_2] * 5.0f + flt[0].POINT_tac_rad[ROTOR_2]) * con.rsctorpm;
  const float wanted = flt[0].rotr_trim + (target - predicted) / 10.0f;
  const float step = 0.1f * dt();
  flt[0].rotr_trim = lim(lim(wanted, flt[0].rotr_trim - step, flt[0].rotr_trim + step), 0.0f, 1.0f);
}

// Governs the second rotor's blade pitch: by rotor speed when slow, by the
// cyclic's tilt when fast.
void rotor_blade_pitch()
{
  const float v = flt[0].v_ind_kts;
  float wanted = 0.0f;
  if (v < 50.0f) {
    const float r = flt[0].POINT_tac_rad[ROTOR_2] * con.rsctorpm;
    wanted = lim(7.0f + 0.05f * (r - 260.0f), 3.5f, 7.0f);
  } else {
    const float d = lim(4.5f - 0.01f * v, 3.0f, 4.5f);
    const float a = flt[0].cyclic_ailn_blad_alph[ROTOR_2], e = flt[0].cyclic_elev_blad_alph[ROTOR_2];
    const float c = std::sqrt(a * a + e * e);
    if (!flap_old_set) flap_old = c;
    flap_old_set = 1;
    const float rate = dt() > 0.0f ? (c - flap_old) / dt() : 0.0f;
    flap_old = c;
    const float err = lim((d - c) - rate, -1.0f, 1.0f);
    wanted = flt[0].POINT_pitch_deg_ref[ROTOR_2] + err * dt();
  }
  float& ref = flt[0].POINT_pitch_deg_ref[ROTOR_2];
  ref = lim(wanted, ref - 6.0f * dt(), ref + 6.0f * dt());
  ref = lim(ref, veh[0].min_pitch[ROTOR_2], veh[0].max_pitch[ROTOR_2]);
}

}  // namespace

void JOY_press_one(int use)
{
  const int n = engines();
  if (use == 1)
    for (int e = 0; e < n; ++e) flt[0].CONT_ignition[e] = std::min(flt[0].CONT_ignition[e] + 1, 3);
  if (use == 11) switch_all_engines(SW_IDLE);
  if (use == 12)
    for (int e = 0; e < n; ++e) set_thro(e, veh[0].throt_max_FWD);
  if (use == 19 || use == 20)
    for (int e = 0; e < n; ++e) flt[0].CONT_heat[e] = use == 19 ? 1.0f : 0.0f;
  if (use == 21)
    for (int e = 0; e < n; ++e) flt[0].CONT_heat[e] = flt[0].CONT_heat[e] <= 0.5f ? 1.0f : 0.0f;
  if (use == 22) key_slot(1);
  if (use == 23)
    for (int e = 0; e < n; ++e) set_mixt(e, 0.0f);
  if (use == 25) {
    const float lo = -veh[0].min_trim_elev, hi = veh[0].max_trim_elev;
    flt[0].elev_trim =
        std::clamp(lo + (veh[0].takeoff_trim + 1.0f) * (hi - lo) * 0.5f, std::min(lo, hi), std::max(lo, hi));
  }
  if (use == 30) flt[0].rudd_trim = 0.0f;
  if (use == 33) flt[0].ailn_trim = 0.0f;
  if (use == 36) mnw.YK_hdng = 0.0f;
  if (use == 38) menu(1500);
  if (use == 39) menu(1507);
  if (use == 40) menu(1508);
  if ((use == 41 || use == 42) && !special_view()) key_slot(use == 41 ? 76 : 77);
  if (use == 43 || use == 44) {
    menu(use == 43 ? 1502 : 1503);
    if (!special_view()) app_hooks.handlekey(KEY_KIND_SPECIAL, use == 43 ? 0x7E00 : 0x7D00);
  }
  static const int kViews[] = {1525, 1524, 1515, 1516, 1518, 1519, 1520, 1521, 1533, 1530, 1527, 1528};
  if (use >= 45 && use <= 56) menu(kViews[use - 45]);
  if (use == 57 || use == 58) key_slot(use == 57 ? 62 : 63);
  if (use == 59 || use == 60) flt[0].sbrk_rqst = use == 59 ? 0.0f : 1.0f;
  if (use == 61) flt[0].sbrk_rqst = flt[0].sbrk_rqst <= 0.0f ? 1.0f : 0.0f;
  if (use == 66 && flt[0].gear_handle) key_slot(5);
  if (use == 67 && !flt[0].gear_handle) key_slot(5);
  if (use == 68) key_slot(5);
  if (use == 69 || use == 70) flt[0].parkbrake = use == 69 ? 0.5f : 1.0f;
  if (use == 71) key_slot(4);
  if (use == 72) flt[0].l_brake_add = 0.5f;
  if (use == 73) flt[0].r_brake_add = 0.5f;
  static const int kKeys[] = {9, 10, 13, 14, 15, 16, 11, 12, 18, 20};
  if (use >= 74 && use <= 83) key_slot(kKeys[use - 74]);
  if (use == 84) nav.mode_alt_ = 9;
  if (use == 85) {
    flt[0].lan_lite = !flt[0].lan_lite;
    flt[0].tax_lite = flt[0].lan_lite;
  }
  static const int kStores[] = {SW_WATER_SCOOP, SW_JETTISON, SW_FUEL_DUMP, SW_DROP_TANK};
  if (use >= 96 && use <= 99) evt_svc.update_dashbool(kStores[use - 96], 0);
  if (use == 100) mnw.fire_key_is_down = 1;
  if (use == 101) evt_svc.update_dashbool(SW_JATO, 0);
  if (use == 102) mnw.timer_running = !mnw.timer_running;
  if (use == 103) mnw.timr_time = 0.0f;
  if (use == 104 || use == 105) {
    if (stg.ecam_warning)
      stg.warning_suppress_timeout = mnw.totl_time + 30.0f;
    else
      nav.mode_ecam = ((nav.mode_ecam + (use == 104 ? 1 : -1)) % 5 + 5) % 5;
  }
  if (use == 106) switch_all_engines(SW_FADEC);
  if (use == 107) evt_svc.update_dashbool(SW_YAW_DAMPER, 0);
  if (use == 108) evt_svc.update_dashbool(SW_ART_STAB, 0);
  if (use == 109) menu(1531);
  if (use == 110) evt_svc.update_dashbool(SW_HOOK, 0);
  if (use == 111) evt_svc.update_dashbool(SW_CHUTE, 0);
  if (use == 112) {
    // The switch starts or stops the pre-rotation; the level follows it.
    evt_svc.update_dashbool(SW_PRE_ROTATE, 0);
    stg.pre_rotate_level = stg.pre_rotating;
  }
  if (use == 113) {
    stg.pre_rotate_level = stg.pre_rotating = 0;
    flt[0].parkbrake = 0.0f;
  }
  if (use == 115) key_slot(0);
  if (use == 116) rel.fail_key_hit = 1;  // the failures set to fire on the key fire at the next check
  if (use == 117) app_hooks.handlekey(KEY_USE_LIST, 13);
  if (use == 118) app_hooks.handlekey(KEY_KIND_CONTROL, 96);
}

void JOY_release_one(int use)
{
  if (use == 39 || use == 40) menu(1500);
  if (use == 69 || use == 70) flt[0].parkbrake = 0.0f;
  if (use == 72) flt[0].l_brake_add = 0.0f;
  if (use == 73) flt[0].r_brake_add = 0.0f;
  if (use == 84) nav.mode_alt_ = 17;
  if (use == 100) mnw.fire_key_is_down = 0;
}

void JOY_press_always(int use)
{
  if (use == 2)
    for (int e = 0; e < engines(); ++e) run_starter(e);
  if (use >= 3 && use <= 10) run_starter(use - 3);
  if (use >= 13 && use <= 18) step_levers(use);
  for (int code : {TRIM_ELEV_UP, TRIM_ELEV_DN, TRIM_ROTR_UP, TRIM_ROTR_DN, TRIM_RUDD_DN, TRIM_RUDD_UP, TRIM_AILN_DN,
                   TRIM_AILN_UP})
    if (use == code) update_trims(code, 1);
  if (use == 35) mnw.YK_hdng = lim(mnw.YK_hdng - 0.3f * dt(), -1.0f, 1.0f);
  if (use == 37) mnw.YK_hdng = lim(mnw.YK_hdng + 0.3f * dt(), -1.0f, 1.0f);
  if ((use == 41 || use == 42) && special_view()) app_hooks.handlekey(KEY_KIND_SPECIAL, use == 41 ? 0x7B00 : 0x7C00);
  if ((use == 43 || use == 44) && special_view()) app_hooks.handlekey(KEY_KIND_SPECIAL, use == 43 ? 0x7E00 : 0x7D00);
  if (use == 62 || use == 63) {
    const float sign = use == 62 ? -1.0f : 1.0f;
    if (veh[0].vect_EQ) flt[0].vect_rqst = lim(flt[0].vect_rqst + sign * veh[0].vect_rate * dt(), 0.0f, 1.0f);
    if (veh[0].varsweepEQ) flt[0].swdi_rqst = lim(flt[0].swdi_rqst + sign * 0.5f * dt(), 0.0f, 1.0f);
  }
  if ((use == 64 || use == 65) && veh[0].disp_rat > 0.0f)
    flt[0].disp_rat = lim(flt[0].disp_rat + (use == 64 ? 0.05f : -0.05f) * dt(), 0.0f, 1.0f);
  if (use == 86 || use == 87)
    veh[0].lan_lite_psi_off = lim(veh[0].lan_lite_psi_off + (use == 86 ? -10.0f : 10.0f) * dt(), -90.0f, 90.0f);
  if (use == 88 || use == 89)
    veh[0].lan_lite_the_off = lim(veh[0].lan_lite_the_off + (use == 88 ? 10.0f : -10.0f) * dt(), -90.0f, 90.0f);
  if (use >= ROCKET_FIRST_USE && use < ROCKET_FIRST_USE + 6)
    update_rocket(0, ROCKET_BUTTONS[use - ROCKET_FIRST_USE], 2.0f * dt());
  if (use == 113) rotor_speed_hold();
}

void JOY_release_always(int use)
{
  if (use == 113) flt[0].parkbrake = 1.0f;
  if (use == 114 && !mnw.paused) rotor_blade_pitch();
}
