// The cockpit's sounds. No aural model runs yet: the cockpit is silent.
#include "integ_acf_local.h"

void cockpit_aural_step() {}
