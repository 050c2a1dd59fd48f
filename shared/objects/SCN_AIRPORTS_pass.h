// The airport pass of the ground-object drawing: which airports are in view,
// their pavement, then their lights, beacons and windsocks. It draws and sets
// nothing the flight model reads (the runway surface and the nearest airport
// come from the scene query).
#pragma once

#include "HL_TYPES.h"

// The ground view cone as the airport pass uses it, with a runway's margin.
// Kept by the pass itself so the terrain pass's values stay as they were.
struct apt_cone {
  float buffer;       // margin, metres
  float dissqr;       // (ground visibility + margin) squared
  float lo[3], hi[3]; // the cone's box
};

// 1 when a numbered runway with pavement has its centre in the ground view
// cone, widened by 0.55 of the runway's length.
bool SCN_AIRPORTS_rwy_in_cone(const vec_rwy_struct& r, const vec_rwy_geo_struct& g, apt_cone* cone);

// The three glyphs of the designation sign at end i of a runway (0: the far
// end, 1: the near end): tens, units, side letter (11 / 10 for L / R, as the
// sign faces; 15 without one).
void SCN_AIRPORTS_sign_glyphs(const char* num_str, int end_i, int glyph[3]);

// The windsock's droop below the horizontal, degrees (90 calm, 0 from 10 m/s).
float SCN_AIRPORTS_sock_droop(float wind_msc);

// The rotating beacon of airport apt_wrl with its lattice tower; with
// lights_on its lamp, a light of the airport's light batch (a point, or a
// sprite with textured lights). Nothing for a beacon at 0, 0.
void SCN_AIRPORTS_beacon(int apt_wrl, bool lights_on);

// The beacon's colour and intensity at phase t (seconds plus the airport's index).
void SCN_AIRPORTS_beacon_light(int bcn_typ, double t, bool flash, float rgb[3], float* intensity);

// The designation and distance signs of a runway (the pass draws them for
// the nearest airport's runways that have them).
void plot_runway_signs(int apt_wrl, int rwy_wrl);

// The fence sides of region cell (i, j) that get a fence: bit k for side k
// (0 toward j + 1, 1 toward i + 1, 2 toward j - 1, 3 toward i - 1); 0 for a
// cell out of view, not an airport, touching water or outside the grid.
int SCN_AIRPORTS_fence_sides(int i, int j);

// The airport boundary fence in the cells around the viewer (drawn with the
// sky pass, after the terrain's visible cell range is known).
void plot_fence();

// One vertex of the snow overlay: snow texture on unit 0, the landing-light
// pool on unit 1 when has_litemap, then the vertex.
void snow_vert(const float* run_xyz, int has_litemap);

// The snow on the pavement drifts with the wind once per frame in the world
// step (drawing as often as the sky dome is rendered must not move it faster),
// wrapped into [-9999, 9999] m; the drift so far.
void SCN_AIRPORTS_snow_step();
void SCN_AIRPORTS_snow_drift(float* dx, float* dz);

// In view, by local airport index (the drawing's visibility sweep).
extern char apt_inrange[LCL_APT_MAX];

// The pass: visibility of the next airports, pavement of the airports in view
// and of the nearest one, then lights, beacons and windsocks.
void plot_airports();
