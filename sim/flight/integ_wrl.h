// The world's step in flight, once per frame before the aircraft slots move.
#pragma once

// Clocks, logbook times, magnetic variation, icing, fuel, hydraulics,
// pressurisation, annunciators, radio reception and crash analysis. Not run
// during a replay.
void WORLD_math_in_flight();

// Magnetic variation at a place, degrees, as the world step sets env.mag_var
// from the aircraft's position (added to a true heading it gives the
// magnetic one).
float WRL_mag_var_at(double lat, double lon);
