// No surface or rack model runs yet: deflections, disc tilts and stores keep
// the values the flight start gave them.
#include "HL_DRPLANE_defs.h"

void update_def_angles(int) {}

void attach_weapon(int, int) {}
