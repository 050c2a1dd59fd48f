// Propellers and rotors with their shaft dynamics. No disc model runs yet:
// discs keep their speed and make neither thrust nor torque.
#include "PROPEL.h"

void do_all_props() {}
