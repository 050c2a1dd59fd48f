// No world step runs yet: clocks and the aircraft's systems hold still in
// flight.
#include "integ_wrl.h"

void WORLD_math_in_flight() {}
