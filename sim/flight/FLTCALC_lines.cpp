// Tow, winch and slung-load lines of the build-up. No line model runs yet:
// a line pulls with no force and the tug's wake does not shake the glider.
#include "FLTCALC_local.h"

void add_tow_winch_forces() {}

void add_slung_load_forces() {}

void add_towwake_bumps() {}
