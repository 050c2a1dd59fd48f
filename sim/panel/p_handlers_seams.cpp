// Instrument families whose handlers come later: each is called by the
// panel pass in its place and draws nothing yet.
#include "p_handlers.h"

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
void OLD_ins_loop() {}
