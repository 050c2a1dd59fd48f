// The second half of a flight start: whether the aircraft stands on the
// ground and whether its engines run decide the brakes, gear, engines,
// switches and lights; then the autopilot, radios, cabin, local time, the
// failure, contrail, ATC and flight-plan records, the logbook and the view.
#include <cmath>
#include <cstring>

#include "2_view_frame_env.h"
#include "FLTUTIL_axes.h"
#include "FUNCT.h"
#include "HL_DATAOUT.h"
#include "HL_DRPLANE_defs.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_JOY.h"
#include "INITFLT.h"
#include "INITPLN.h"
#include "IO_ENV_read.h"
#include "PROPEL.h"
#include "SIM_MAIN_hooks.h"
#include "SIM_MAIN_records.h"
#include "autopilot.h"
#include "integ_acf.h"
#include "integ_wrl.h"

namespace {

constexpr int GEAR_FIRST = 67;
constexpr int GEAR_LAST = 72;
constexpr int VIEW_MODEL = 1516;  // view type for model aircraft
constexpr int VIEW_NORMAL = 1500;

void guarded_copy(char* to, size_t dim, const char* from)
{
  checklen(from);
  const size_t n = strnlen(from, dim - 1);
  std::memset(to, 0, dim);
  std::memcpy(to, from, n);
}

// Engine speed lo..hi with the square root of the throttle, kept between them.
float speed_for(float lo, float hi, float thro)
{
  return fltlim(lo + (hi - lo) * std::sqrt(thro), fltmin2(lo, hi), fltmax2(lo, hi));
}

// Engines as the start leaves them; a gliding start (the orbiter's re-entry)
// keeps them set up as any other in-air start but with the throttle closed:
// at three-quarters its main engines would push it at several g.
void set_engines(bool on_ground, bool running, bool glide)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float thro = (f.V_msc > 1.0f && !glide) ? 0.75f : 0.0f;
  for (int e = 0; e < 8; e++) {
    stg.igniter[e] = running ? 1 : (v.has_igniter ? 0 : 1);
    stg.idle_speed[e] = 1;
    stg.fadec_on[e] = eng_has_fadec(0, e);
    stg.generator[e] = running ? 1 : (stg.generator_EQ ? 0 : 1);
    stg.fuel_pump[e] = running ? 1 : (stg.fuelpump_EQ ? 0 : 1);
    stg.clutch_rat[e] = stg.clutch_trq_engag ? 1.0f : 0.0f;
    f.CONT_thro_ref[e] = f.CONT_thro_use[e] = thro;
    f.CONT_prop_rsc[e] = v.RSC_redline_PROP;
    f.CONT_mixt[e] = running ? 1.0f : (v.has_mixture ? 0.0f : 1.0f);
    f.CONT_ignition[e] = running ? 3 : 0;
    f.CONT_prop_mode[e] = 1;
    f.CONT_cowl[e] = 0.5f;
    f.ENGN_burning_fuel[e] = running ? 1 : 0;
    f.ENGN_burning_rat[e] = running ? 1.0f : 0.0f;
    f.ENGN_OILQ[e] = 1.0f;
    f.ENGN_OILT[e] = running ? v.max_OILT * 0.5f : 0.0f;
    f.ENGN_OILP[e] = running ? v.max_OILP * 0.5f : 0.0f;
    f.ENGN_CHT[e] = running ? v.max_CHT * 0.5f : 0.0f;
    f.ENGN_bat_volt[e] = f.ENGN_sigma[e] = f.ENGN_oil_lube_rat[e] = 1.0f;
    f.ENGN_N1_[e] = f.ENGN_N2_[e] = running ? thro * 50.0f + 50.0f : 0.0f;
    f.ENGN_tacrad[e] = running ? speed_for(v.RSC_idlespeed_ENGN, v.RSC_redline_ENGN, thro) : 0.0f;
    f.POINT_tac_rad[e] = running ? speed_for(v.RSC_idlespeed_PROP, v.RSC_redline_PROP, thro) : 0.0f;
    f.POINT_pitch_deg_ref[e] = on_ground ? v.min_pitch[e] : (v.min_pitch[e] + v.max_pitch[e]) * 0.5f;
    if (!running) continue;
    if (v.props_linked) {
      f.ENGN_tacrad[e] = v.RSC_redline_ENGN;
      if (v.prop_gear_rat[e] != 0.0f) f.POINT_tac_rad[e] = v.RSC_redline_PROP * v.prop_gear_rat[0] / v.prop_gear_rat[e];
    }
    // A free rotor stands on the ground until its pre-rotator spins it up;
    // in the air it turns at its flight speed, as the air through it keeps
    // it turning (stopped, it would not lift the aircraft).
    if (v.has_prerotate && (v.prop_type[e] == 3 || v.prop_type[e] == 7))
      f.POINT_tac_rad[e] = on_ground ? 0.0f : v.des_rpm_prp[e];
    if (v.prop_type[e] == 6) f.POINT_tac_rad[e] = 0.0f;
  }
}

void set_switches(bool on_ground, bool running)
{
  const int r = running ? 1 : 0;
  stg.ecam_warning = 0;
  stg.auto_brake_lvl = 1;
  stg.feather_mode = 1;
  stg.yaw_damper_on = stg.HUD_on = r;
  stg.art_stab_on = 1;
  stg.jato_on = stg.arrest_gear = stg.chute_on = stg.prop_sync_on = stg.pre_rotating = stg.pre_rotate_level = 0;
  stg.ice_all = stg.ice_pitot_heat = stg.ice_auto_ignite = stg.ice_inert_sep = stg.ice_inlet_heat = 0;
  stg.ice_prop_heat = stg.ice_surf_heat = stg.ice_surf_boot = stg.ice_window_heat = 0;
  stg.fuel_tank_sel = 4;
  stg.fuel_tank_xfr = 0;
  stg.puffers_on = 1;
  stg.dumping_fuel = 0;
  stg.cabin_vvi_set_fpm = 500.0f;
  stg.ah_bar = 0.0f;
  stg.HSI_is_arc = 1;
  stg.gun_armed = stg.roc_armed = stg.mis_armed = stg.bom_armed = 0;
  stg.master_warning_working = stg.master_caution_working = stg.master_accept__working = 1;
  stg.tran_mode = running ? 3 : 0;
  (void)on_ground;
}

void set_autopilot_radios()
{
  nav.mode_fdir = mnw.eq_pfc_switches ? 0 : 2;
  nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
  nav.loc_is_back = 0;
  nav.asi_hold_kts_mac = nav.vvi_hold_fpm = nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 0.0f;
  nav.hdg_roll_mode = 6;
  nav.DME_01 = 0;
  nav.DME_mode = 2;
  nav.EFIS_1_sel = nav.EFIS_2_sel = 2;
  nav.RMI_L_adf = 1;
  nav.RMI_R_adf = 0;
  for (int k = 0; k < 6; k++) nav.power[k] = 1;
  nav.auto_test_timeout = nav.auto_disc_timeout = -999.0f;
  nav.avi_lft_hil = nav.avi_rgt_hil = 0;
  nav.avi_src[0] = 1;
  nav.avi_src[1] = nav.avi_src[2] = 0;
  nav.avi_hsi_mode = 0;
  nav.avi_map_range_sel = 2;
}

void set_callsign()
{
  char* cs = atc.callsign_for_us;
  guarded_copy(cs, ATC_STR_DIM, veh[0].name);
  const size_t n = std::strlen(cs);
  cs[n >= 4 ? n - 4 : 0] = 0;  // the extension goes
  for (int k = 0; k < ATC_STR_DIM; k++)
    if (cs[k] == ' ') cs[k] = 0;
}

// A rotorcraft's cyclic has no trimmed cruise to hand over (a single rotor
// is not stable with the controls fixed), and a re-entry glides at Mach 20
// far from any trim its elevator could hold.
bool trims_at_start(int t1)
{
  const veh_struct& v = veh[0];
  if (t1 >= START_REENTRY_1 && t1 <= START_REENTRY_4) return false;
  for (int e = 0; e < v.num_thrustpoints && e < ACF_ENGINES; e++)
    if (v.prop_type[e] == 3 || v.prop_type[e] == 7) return false;
  return true;
}

// The approach's speed for the weight flown. The
// stored reference speed is 1.3 times the stall speed with the flaps down,
// given for no weight: a landing's, nearest the middle of the weights (the
// empty aircraft and half its useful load). Heavier, the stall speed and
// with it the reference speed rise with the square root of the weight (the
// airliner at its maximum, 40 % above a landing's weight, found no steady
// flight at half flaps at a landing's reference speed); lighter, the start
// keeps the stored speed, a margin a crew keeps too.
void approach_speed_for_weight()
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float fuel = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
  const float w = v.m_empty + f.m_fixed + fuel + f.m_jettison;
  const float w_landing = 0.5f * (v.m_empty + v.m_max);
  const float k = w_landing > 0.0f && w > w_landing ? std::sqrt(w / w_landing) : 1.0f;
  f.V_msc *= k;
  f.vx *= k;
  f.vy *= k;
  f.vz *= k;
}

}  // namespace

void INITFLT_state(int t1, int t2, float gnd_y)
{
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  const bool approach = t2 == START_APPR_3NM || t2 == START_APPR_10NM;

  bool on_ground = t1 == START_CARRIER_CAT || (t1 == START_AIRPORT && !approach);
  if (!poly_is_wet(f.i, f.j) && gnd_y + v.h_eqlbm + 10.0f > f.dob_y) on_ground = true;

  f.parkbrake = on_ground ? 1.0f : 0.0f;
  f.gear_handle = v.gear_retract ? (on_ground ? 1 : 0) : 1;
  const bool running = !(stg.start_running == 0 && on_ground);
  const int r = running ? 1 : 0;

  stg.inverter[0] = stg.inverter[1] = (!running && stg.inverter_EQ) ? 0 : 1;
  stg.battery = (!running && stg.battery_EQ) ? 0 : 1;
  stg.avionics = (!running && stg.avionics_EQ) ? 0 : 1;
  stg.clutch_trq_engag = (!running && v.prop_clutch_EQ[0] && v.has_clutchswitch) ? 0 : 1;

  set_engines(on_ground, running, t1 >= START_REENTRY_1 && t1 <= START_REENTRY_4);

  // Half flaps for the way in; an aircraft without flaps (a sailplane) has
  // nothing to lower and keeps them up, as the keys and the actuators leave
  // them: set here, its flap ratio would read half down for the whole flight.
  if (((t1 >= 4800 && t1 <= 4804) || approach) && v.flapEQ) f.flap_rqst = f.flap_rat = 0.5f;
  f.jett_len = 40.0f * con.fttomtrs;
  f.jato_left = v.jato_dur;
  f.disp_rat = 0.5f;

  f.nav_lite = f.str_lite = running && v.has_navlites;
  f.bea_lite = running && (v.has_fuserb1 || v.has_fuserb2);
  f.tax_lite = running && v.has_taxilite;
  f.lan_lite = running && (v.has_lanlite1 || v.has_lanlite2);
  f.gyro_spin[0] = f.gyro_spin[1] = static_cast<float>(r);
  // The compass card comes to rest on the magnetic heading of the place the
  // aircraft starts at; left at the cleared record's north it swings round
  // to the heading over the first seconds of every start.
  f.com_ind_mag =
      fltwrap(f.psi + (env.planet == 1 ? 0.0f : WRL_mag_var_at(f.dob_lat, f.dob_lon)), 0.0f, 360.0f);
  // The heading gyros start set to that heading, as a pilot sets the
  // directional gyro to the compass before the take-off and as a slaved
  // gyro aligns itself: left at the cleared record's north, a gyro that is
  // not yet spinning, or not powered, would show north on any runway.
  for (float& psi_ind : f.psi_ind_mag) psi_ind = f.com_ind_mag;
  if (v.vect_EQ) f.vect_rqst = f.vect_rat = on_ground ? 0.75f : 0.0f;

  set_switches(on_ground, running);
  set_autopilot_radios();
  // The autopilot starts with nothing engaged and nothing remembered from the
  // last flight.
  autopilot_all_modes_off();
  autopilot_reset_memory();

  ren.mouse_look = 0;
  ren.ground_is_vis = 1;
  for (int k = 0; k < 170; k++) f.fail_stat[k] = 0;
  std::memset(scn.cont_inited, 0, sizeof scn.cont_inited);

  std::memset(static_cast<void*>(&atc), 0, sizeof atc);
  std::memset(static_cast<void*>(&fpl), 0, sizeof fpl);
  fpl.ifr = 1;
  fpl.mr = 1;
  guarded_copy(fpl.dep_id_str, FPL_ID_DIM, "KMMM");
  guarded_copy(fpl.arr_id_str, FPL_ID_DIM, "KMMM");
  set_callsign();

  // The keyboard's yoke, pedals and trims start centred (the record above
  // starts cleared, the throttle closed on the ground); a joystick's axes
  // are read as they stand.
  mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0;
  JOY_read_as_they_stand();
  mnw.miss_time = 0;
  mnw.locl_time = fltwrap(static_cast<float>(mnw.zulu_time - mnw.sys_offset_hours * 3600.0f +
                                             intround(static_cast<float>(f.dob_lon / 15.0)) * 3600.0f),
                          0.0f, 86400.0f);
  mnw.first_miss_cycle = 1;

  nav.arg_mode = 8;
  nav.map_mode = 2;
  nav.map_mode_is_HSI = 0;
  // The maps start as a crew sets them for the departure: 10 nm, traffic,
  // airports and VORs shown; the weather radar, fixes and NDBs off until
  // asked for on the option strip.
  nav.map_range_sel = 0;
  nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_vor = 1;
  nav.EFIS_wxr = nav.EFIS_fix = nav.EFIS_ndb = 0;
  nav.marker_audio_working = nav.gear_audio_working = 1;
  nav.audio_sel = 10;

  stg.cabin_vvi_act_fpm = 0;
  stg.cabin_alt_set_ft = 2000;
  stg.cabin_alt_act_ft = 2000;
  stg.bleed_air_on = 1;
  // Sea-level air and surface gravity until the world step first computes
  // the air at the aircraft: the flight model's first step divides by them.
  con.lcl_sig = 1.0f;
  con.lcl_r_met = con.sl_r_met;
  con.lcl_T_cel = con.lcl_T_cel_total = con.sl_T_cel;
  con.lcl_P_pas = con.sl_P_pas;
  con.lcl_a = std::sqrt(1.4f * 287.053f * (con.sl_T_cel + 273.15f));
  con.lcl_g = con.planet_rad > 0.0f ? con.planet_mu / (con.planet_rad * con.planet_rad) : con.g;

  for (int g = GEAR_FIRST; g <= GEAR_LAST; g++) {
    const bool down = f.gear_handle != 0;
    v.gear_deploy[g] = down ? 1.0f : 0.0f;
    v.gear_latN[g] = down ? v.gear_latE[g] : v.gear_latR[g];
    v.gear_lonN[g] = down ? v.gear_lonE[g] : v.gear_lonR[g];
    v.gear_axiN[g] = down ? v.gear_axiE[g] : v.gear_axiR[g];
  }
  f.update_type = 0;
  f.last_time_rcvd = -9999.0f;
  f.pitot_ice = f.frame_ice = f.prop_ice = f.window_ice = f.inlet_ice = 0.0f;
  net.getting_loc_0 = 0;

  for (int k = 0; k < 100; k++) {
    nav.fms_type[k] = 0;
    guarded_copy(nav.fms_idstr[k], sizeof nav.fms_idstr[k], "     ");
    std::memset(nav.fms_altstr[k], 0, 6);
    nav.fms_lat[k] = nav.fms_lon[k] = 0.0f;
  }
  nav.fms_disp_index = 0;

  zero_path();
  logbook_entry();
  set_dataoutput_params();

  INITFLT_quaternion(f.the, f.psi, f.phi, f.q);
  INITFLT_trig(0);
  update_def_angles(0);
  if (!on_ground && trims_at_start(t1)) {
    // Handed over in trim for the start's speed, flaps and power, as a
    // pilot trims before letting go: the pitch and the path become the
    // steady flight's there (level and at the centred trim the light single
    // and the twin pitched up 20 to 50 degrees and lost most of their speed
    // within 30 s of an approach start). The trim is found in the air the
    // aircraft starts in.
    ENV_local_air();
    if (t1 == START_AIRPORT && approach) approach_speed_for_weight();
    PLANE_trim_for_start();
  }
  APPLICATION_handlemenu(v.m_max < 100.0f * con.lbstokgs ? VIEW_MODEL : VIEW_NORMAL);
  ZNPEventHook(ZNP_EVENT_FLIGHT_STARTED, mnw.real_time, 0.0f, 0, 0);
}
