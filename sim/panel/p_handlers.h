// The instrument handlers the panel pass calls, one per instrument family.
// Each draws its instrument at the current slot and answers the mouse there;
// which code it serves it reads from ins_type. Families not built yet draw
// nothing (p_handlers_seams.cpp) while the panel picture already shows their
// faces.
#pragma once

void update_dashbool(int manual_type, int en);
// A rotary knob centred on (x, y) in the current instrument's pixels turns
// the setting of knob kind lcl_type (a knob instrument's type code); the pass
// calls it at the instrument's origin. A kind that is no knob is fatal.
void update_rhe(float x, float y, int lcl_type);
void update_econs(int en);
void update_flaps();
void update_trims(int joy_button, int continuous_press);
void update_eng_asi(int en, int side);
void update_num_eng(int en);
void update_sqr_eng(int en);
void update_AOA();
void update_art_horiz();
void update_altitude();
void update_turn();
void update_needle();
void update_slip();
void update_compass();
void update_DG();
void update_HSI();
void update_VVI();
void update_VOR(int w);
void update_RMI_ADF();
void update_annunciator(int en);
void update_baro_pressdig();
void update_audiopanel();
void update_markers();
void update_NAV_COM_ADF(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff);
void update_XPNDR(int manual_type);
void update_otto();
void update_Gmeter();
void update_stormscope();
void update_radalt();
void update_totenergy();
void update_suction();
void update_stall();
void update_clock();
void update_HM_chrono();
void update_timer();
void update_fuel(int* en);
void update_thermo();
void update_rocket(int manual_type, int en, float time);
void update_cabin_press();
void update_water_quan();
void update_dme_dig_disp();
void update_engine_sync();
// The Mach, hour-meter and barometer-setting read-outs the pass draws itself
// on the drum counter.
void plot_solid_0_10_vert_readouts();

// The glass displays, GPS and flight-management units.
void update_EFIS_element();
void update_EFIS_map();
void update_orb_prim();
void update_orb_horz();
void update_orb_vert();
void update_HITS();
void update_EFIS_mode();
void update_ECAM_display();
void update_ECAM_mode();
void update_avidyne_PFD();
void update_avidyne_MFD();
void update_GPS(int input);
void update_FMS();

// The legacy panel of an aircraft that brings its own sheets, drawn and
// operated in place of the slot loop, and its cockpit step.
void OLD_ins_loop();
void OLD_cockpit_step();
