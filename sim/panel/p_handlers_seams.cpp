// Instrument families whose handlers come later: each is called by the
// panel pass in its place and draws nothing yet.
#include "p_handlers.h"

void update_econs(int) {}
void update_flaps() {}
void update_art_horiz() {}
void update_altitude() {}
void update_turn() {}
void update_needle() {}
void update_slip() {}
void update_DG() {}
void update_clock() {}
void update_HM_chrono() {}
void update_timer() {}
void update_EFIS_element() {}
void update_EFIS_map() {}
void update_orb_prim() {}
void update_orb_horz() {}
void update_orb_vert() {}
void update_HITS() {}
void update_EFIS_mode() {}
void update_ECAM_display() {}
void update_ECAM_mode() {}
void update_avidyne_PFD() {}
void update_avidyne_MFD() {}
void update_GPS(int) {}
void update_FMS() {}
void OLD_ins_loop() {}
