// Engine state, jet and rocket thrust. No engine model runs yet: an engine
// holds the state its levers and the flight start gave it and makes no thrust.
#include "PROPEL.h"

void init_engine_specs(int, int) {}

void do_a_jet(int) {}

float get_rocket_thrust(int) { return 0.0f; }
