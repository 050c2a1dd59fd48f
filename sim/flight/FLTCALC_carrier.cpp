// The carrier's arresting wire and catapult. No deck model runs yet: neither
// pulls on the aircraft.
#include "FLTCALC_local.h"

void add_wire_forces() {}

void add_catapult_forces() {}
