// The world's step in flight, once per frame before the aircraft slots move.
#pragma once

// Clocks, logbook times, magnetic variation, icing, fuel, hydraulics,
// pressurisation, annunciators, radio reception and crash analysis. Not run
// during a replay.
void WORLD_math_in_flight();
