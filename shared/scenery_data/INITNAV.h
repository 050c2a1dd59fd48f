// The planet and its standard constants, and the loading of its navigation data.
#pragma once

// Selects planet 0 (Earth) or 1 (Mars) and stores that planet's gravity,
// radius, standard sea-level atmosphere, water and air properties, metres per
// degree of arc and standard altimeter setting. Other values leave the
// constants as they are.
void set_planet_specs(int planet);
