// The weather window (window 4): the weather tab with the shared weather pane,
// the wind layers, thermals, the downloaded reports, the runway condition, the
// weather-radar picture and random weather; the waves tab; the tab with the
// aurora and meteorites.
#pragma once
#include "HL_TYPES.h"

// One frame of the window while it is the top window.
void manage_wxr();

// The window's memory of the previous frame's rain is taken again from the
// weather on the next frame.
void WXR_reset();

// The wind layers' heights in feet, lowest first, kept apart: the lowest at
// least 1000 ft up, each next at least 1000 ft above the one below it.
void WXR_space_wind_layers_ft(float ft[WIND_LAYERS]);

// The runway condition code after the rain setting went from old_rain to
// rain: wet (1) once the rain reaches 0.4, flooded (2) at 0.8, and back down
// the same steps as the rain falls.
int WXR_runway_after_rain(int code, float old_rain, float rain);

// The language text of the runway condition's names: wet names above 0 C at
// the aircraft, icy ones at 0 C and below.
int WXR_runway_names_text(float lcl_T_cel);

// Draws new weather, every number through the program's generator: the
// badness of the weather, rain and storms, winds, the two cloud layers, the
// visibility and the sea-level air; then rain and storms are held to what the
// clouds carry.
void WXR_random_weather();

// What the planet allows: Mars has no clouds, rain, storms or reports.
void WXR_planet_rules();
