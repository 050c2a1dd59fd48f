// Legacy instrument families whose drawing comes later: each is called by
// the loop in its place and draws nothing yet.
#include "ol_handlers.h"

void OLD_update_dashbool(int, int) {}
void OLD_update_rhe() {}
void OLD_update_econs(int, float) {}
void OLD_update_flaps() {}
void OLD_update_trims(int, int) {}
void OLD_update_airspeed() {}
void OLD_update_AOA() {}
void OLD_update_arthoriz() {}
void OLD_update_altitude() {}
void OLD_update_DG_HSI() {}
void OLD_update_VVI() {}
void OLD_update_VOR_GS(int) {}
void OLD_update_RMI_ADF() {}
void OLD_update_EFIS_element() {}
void OLD_update_EFIS_map() {}
void OLD_update_orb_prim() {}
void OLD_update_orb_horz() {}
void OLD_update_orb_vert() {}
void OLD_update_HITS(int) {}
void OLD_update_EFIS_mode() {}
void OLD_update_ECAM_display() {}
void OLD_update_ECAM_mode() {}
void OLD_update_otto() {}
void OLD_update_eng_asi(int, float, float, int, int) {}
void OLD_update_mini_eng(int) {}
void OLD_update_stormscope() {}
void OLD_update_radalt() {}
void OLD_update_totenergy() {}
void OLD_update_fuel(int*) {}
void OLD_update_thermo() {}
void OLD_update_annunciator(int) {}
void OLD_update_FMS() {}
void OLD_update_rocket(int, int, float) {}
void OLD_update_cabin_press() {}
void OLD_update_water_quan() {}
void OLD_update_but_knots_mach(int) {}
void OLD_update_planet() {}
void OLD_update_heading_bug() {}
