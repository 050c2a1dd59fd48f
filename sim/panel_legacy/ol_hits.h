// The legacy synthetic views (ol_hits.cpp): the terrain picture of the
// highway-in-the-sky display and of the weapon TV, with the runway and
// approach-gate overlay and the flight-data overlay the display adds.
#pragma once

// The airspeed and altitude tapes, their readouts, the pointer marks and the
// centre cross over the box (x1, y1)-(x2, y2), unscaled pixels from the
// drawing origin. Draws nothing without power.
void OLD_plot_nrml_hud(float HUD_x1, float HUD_y1, float HUD_x2, float HUD_y2,
                       int is_HITS);
// The outlines of the runways near the aircraft and fifteen fading gates
// down to every runway end within 6 nm, as lines in the 3-D frame in force.
void OLD_plot_cool_hud(int is_HITS);

// How the synthetic view draws one runway's pavement; tests put a recorder
// in its place.
using OLD_hits_runway_fn = void (*)(int apt_wrl, int rwy_wrl, int rwy_geo,
                                    int real);
extern OLD_hits_runway_fn OLD_hits_runway;

// The display pages back to their start: the first display on the view, the
// second on the moving map.
void OLD_hits_reset();
