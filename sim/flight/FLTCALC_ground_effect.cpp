// Ground effect of the lifting parts. No ground-effect model runs yet: no part
// counts as near the ground, so lift and drag keep their free-air factors.
#include "FLTCALC_local.h"

float ret_ge_hgt_mtrs(int) { return 0.0f; }

void set_ground_effect(int, float) {}
