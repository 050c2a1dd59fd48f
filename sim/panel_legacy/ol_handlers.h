// The legacy instrument families the loop hands its slots to. Each draws its
// instrument at the current slot (ins_index, ins_type, ins_size, the origin
// mnw.win_x, mnw.win_y) and answers the mouse there.
#pragma once

void OLD_update_dashbool(int manual_type, int en);
void OLD_update_rhe();
void OLD_update_econs(int en, float travel);
void OLD_update_flaps();
void OLD_update_trims(int joy_button, int continuous_press);
void OLD_update_airspeed();
void OLD_update_AOA();
void OLD_update_arthoriz();
void OLD_update_altitude();
void OLD_update_DG_HSI();
void OLD_update_VVI();
void OLD_update_VOR_GS(int w);
void OLD_update_RMI_ADF();
void OLD_update_EFIS_element();
void OLD_update_EFIS_map();
void OLD_update_orb_prim();
void OLD_update_orb_horz();
void OLD_update_orb_vert();
void OLD_update_HITS(int w);
void OLD_update_EFIS_mode();
void OLD_update_ECAM_display();
void OLD_update_ECAM_mode();
void OLD_update_rad_audiopanel();
void OLD_update_navcomadf(int w, int is_nav, int is_com, int is_adf, int is_ff);
void OLD_update_GPS(int input);
void OLD_update_DME();
void OLD_update_xpndr(int manual_type);
void OLD_update_otto();
void OLD_update_eng_asi(int type, float x, float y, int en, int side);
void OLD_update_mini_eng(int en);
void OLD_update_stormscope();
void OLD_update_radalt();
void OLD_update_totenergy();
void OLD_update_timer();
void OLD_update_fuel(int* en);
void OLD_update_thermo();
void OLD_update_annunciator(int en);
void OLD_update_FMS();
void OLD_update_rocket(int manual_type, int en, float time);
void OLD_update_cabin_press();
void OLD_update_water_quan();
void OLD_update_but_knots_mach(int manual_type);
void OLD_update_planet();
void OLD_update_heading_bug();
// The preset airspeed dials' needle angle, 0..360 degrees, at vel knots on
// the scale of the current ins_type.
float OLD_a_of_v(float vel);

// The families' shares of the cockpit step, each at the first slot of its
// kind (ins_type, ins_size), once a frame whether the panel is drawn or not:
// the plan's leg passed, the GPS identifier and its record, the orbiter's
// approach points and the heading select, the holds on their grids, the
// slaved card, the holdable cabin altitude, the minimums call-out and the
// variometer's rate and tones.
void OLD_fms_step();
void OLD_gps_step();
void OLD_orb_horz_step();
void OLD_otto_step();
void OLD_rmi_step();
void OLD_cabin_step();
void OLD_radalt_step();
void OLD_vario_step();
// Each knob's setting in its range, as a turn of the knob leaves it: the
// rheostats and course knobs (type, a knob code), the altimeters' baro
// setting, the classic horizon's adjustment, the autopilot's target knobs
// (type, a knob code) and the round radio altimeter's set height.
void OLD_rhe_in_range(int type);
void OLD_baro_in_range();
void OLD_ah_adjust_in_range();
void OLD_otto_knob_in_range(int type);
void OLD_radalt_bug_in_range();
// The cabin's set altitude (type 418) or rate (419) held to its selector's
// range; other types: nothing.
void OLD_cabin_set_in_range(int type);
// A selector's setting held to its positions (the weapon selectors' arming
// from their position, the fire rate on one of its four); others: nothing.
void OLD_select_step(int type);
// A starter key's share (types 34 and 35): engine en's key, a turbine's,
// held to off and both; en is the engine the loop binds the key's slot to.
void OLD_ignition_step(int type, int en);
// The transponder at the current slot: its mode switch in range, its code as
// its head can set it.
void OLD_xpndr_step();
// The speed-brake lever's stops: the request on the nearest multiple of 0.5
// (a glider without engines keeps any value), within armed or retracted to
// full.
void OLD_speed_brake_step();
// A throttle lever of engine en on a vectored aircraft: every engine's
// throttle set to en's (nothing without thrust vectoring).
void OLD_throttle_tie_step(int en);

// The small instruments the loop draws itself (ol_instruments.cpp).
void OLD_draw_tailnum();
void OLD_draw_starter(int en);
void OLD_draw_turn_needle();
void OLD_draw_heading_needle();
void OLD_draw_slip_ball();
void OLD_draw_compass();
void OLD_draw_markers();
void OLD_draw_gmeter();
void OLD_draw_gmeter_linear();
void OLD_draw_suction();
void OLD_draw_stall_light();
void OLD_draw_clock();
void OLD_draw_hour_meter();
void OLD_draw_mute(int gear);
void OLD_draw_trend_arrow();
