// The simulator's settings record: the user's choices, the cockpit switch
// states of the current flight and the state of special launches. Kept for the
// whole program; zeroed at start-up, then given its defaults by the general
// initialisation. Each companion program declares its own stg_struct instead.
#pragma once
#include <type_traits>

#include "hl_defs.h"

// Arrays of ENGN_MAX are per engine, in engine order.
struct stg_struct {
  int datW_tab;  // open tabs of the utility windows
  int joyW_tab;
  int wxrW_tab;
  int wgtW_tab;
  int relW_tab;
  int mapW_tab;
  int insW_tab;
  char def_pln_path[STR_DIM];  // default aircraft, loaded when the requested one cannot be found
  char def_pln_file[STR_DIM];
  char def_apt_idst[STR_DIM];  // default start airport identifier
  char acf_path_shuttle[STR_DIM];
  char acf_path_tow[STR_DIM];           // tow plane for glider tows
  char acf_path_ref_airforce[STR_DIM];  // refuelling tankers
  char acf_path_ref_navy[STR_DIM];
  char acf_path_carry[STR_DIM];  // carrier aircraft that takes the user's aircraft aloft
  float ref_v_ktas;              // tanker: knots true airspeed
  float ref_alt_ft;
  float ref_psi_true;  // degrees true
  float car_v_ktas;    // carrier aircraft: knots true airspeed
  float car_alt_ft;
  float car_psi_true;  // degrees true
  int igniter[ENGN_MAX];
  float start_time[ENGN_MAX];  // totl_time until which the starter runs
  int idle_speed[ENGN_MAX];
  int fadec_on[ENGN_MAX];
  int generator[ENGN_MAX];
  int generator_EQ;  // the *_EQ flags: the aircraft's panel carries that switch
  int inverter[2];
  int inverter_EQ;
  int fuel_pump[ENGN_MAX];
  int fuelpump_EQ;
  int battery;
  int battery_EQ;
  int avionics;
  int avionics_EQ;
  float clutch_rat[ENGN_MAX];           // clutch engagement, 0..1
  float amm_is_volt_timeout[ENGN_MAX];  // s left during which the ammeter shows volts
  int ice_all;
  int ice_pitot_heat;
  int ice_auto_ignite;
  int ice_inert_sep;
  int ice_inlet_heat;
  int ice_prop_heat;
  int ice_surf_heat;
  int ice_surf_boot;
  int ice_window_heat;
  int HUD_on;
  int auto_brake_lvl;
  int feather_mode;
  int auto_fea_EQ;
  int yaw_damper_on;
  int art_stab_on;
  int pre_rotating;  // rotor pre-rotation running, and its level
  int pre_rotate_level;
  int clutch_trq_engag;       // rotor clutch engaged
  float chute_vector_wrl[3];  // drag chute direction, world frame
  float chute_deploy_rat;
  int chute_on;
  int jato_on;  // take-off rockets firing
  int prop_sync_on;
  int arrest_gear;  // arresting hook down
  int puffers_on;   // reaction-control jets
  int water_scoop;
  int dumping_fuel;
  int tot_ener_audio;  // total-energy variometer tone
  int HSI_is_arc;
  int ecam_warning;  // current warning of the engine and warning display
  float warning_suppress_timeout;
  float annunciator_test_timeout;
  float master_caution_timeout;
  float master_warning_timeout;
  float master_accept__timeout;
  int master_caution_working;
  int master_warning_working;
  int master_accept__working;
  int ann_code[ANN_CODES];  // 0..9 flags; 10..17 masks with bit e set for engine e
  int BB_pullup;            // spoken ground-proximity warnings due
  int BB_sinkrate;
  int BB_gear;
  int numacf;  // aircraft in the flight, the user's included
  // Drawing options, 1 to draw.
  int drawtexlites;
  int draw_g_load;
  int drawtlines;  // power lines
  int drawfires;
  int drawboats;
  int drawobjects;
  int drawvectors;  // line features: roads, rivers
  int drawcars;
  int draw_apt_acf;   // parked aircraft at airports
  int start_ramp;     // 1 ramp start, 0 runway start
  int start_running;  // start with the engines running
  // Warnings on: overspeed, over-g, flap overspeed, gear overspeed.
  int warn_oV;
  int warn_oG;
  int warn_oVfe;
  int warn_oVle;
  int reset_on_crash;
  int warn_text;   // show warnings as text
  int warn_frame;  // frame-rate warning
  int text_out;    // show spoken texts on screen
  int warn_bb;     // speak the ground-proximity warnings
  int fuel_tank_sel;
  int fuel_tank_xfr;
  int gun_armed;
  int roc_armed;
  int mis_armed;
  int bom_armed;
  int fire_mode;
  int fire_rate;
  int p_targ;            // aircraft slot of the target
  int cus_acf_to_place;  // aircraft slot placed from the map
  // Custom start position from the map.
  float cus_lat;  // degrees
  float cus_lon;  // degrees
  float cus_alt;  // metres above sea level
  float cus_psi;  // degrees true
  float cus_v;    // m/s
  float ah_bar;   // attitude-indicator bar setting
  int wired;      // caught a carrier arresting wire
  int tran_ID;    // transponder: ident state, mode, ident blink time left, light alpha
  int tran_mode;
  float tran_wink_time_left;
  float tran_alpha;
  // Panel x of each lever kind, averaged over the panel's levers of that kind.
  float thro_x_ctr;
  float prop_x_ctr;
  float mixt_x_ctr;
  float heat_x_ctr;
  float cowl_x_ctr;
  int bleed_air_on;
  float cabin_alt_set_ft;
  float cabin_vvi_set_fpm;
  float cabin_alt_act_ft;
  float cabin_vvi_act_fpm;
  float press_test_timeout;    // s left of the pressurisation test
  float max_allowable_alt_ft;  // highest cabin altitude allowed
  float trap_accel;            // deceleration of a carrier arrested landing, m/s^2
  // Launch states: catapult, glider tow, winch, carried aloft.
  int cat_waiting;
  int cat_inprog;
  int tow_waiting;
  int tow_inprog;
  int win_waiting;
  int win_inprog;
  int car_inprog;
  float winxyz[3];       // winch on the ground, world axes, metres
  float win_len;         // winch cable length
  float cat_start_time;  // totl_time at which the catapult stroke began
  int auto_coord_helos;  // automatic rudder coordination for helicopters
  // The aircraft editor's view settings (the simulator leaves them 0): its
  // small aircraft views move the control surfaces back and forth, draw a
  // wire frame, or show the lit (night) textures.
  int move_cons;
  int draw_wire;
  int lite_tex;
};
static_assert(std::is_trivially_copyable_v<stg_struct>);
static_assert(std::is_standard_layout_v<stg_struct>);
