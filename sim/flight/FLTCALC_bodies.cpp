// Bodies, landing-gear drag, speed brakes and the parachute of the build-up.
// No body model runs yet: they add no drag.
#include "FLTCALC_local.h"

void add_body_forces() {}

void add_gear_drag_forces() {}

void add_speedbrake_forces() {}

void add_chute_forces() {}
