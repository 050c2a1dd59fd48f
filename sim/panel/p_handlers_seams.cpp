// Instrument families whose handlers come later: each is called by the
// panel pass in its place and draws nothing yet.
#include "p_handlers.h"

void update_orb_prim() {}
void update_orb_horz() {}
void update_orb_vert() {}
