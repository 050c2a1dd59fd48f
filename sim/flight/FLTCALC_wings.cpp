// The wing-element loop of the build-up. No element model runs yet: wings,
// stabilisers, fins and pylons carry no aerodynamic force.
#include "FLTCALC_local.h"

void add_wing_element_forces() {}
