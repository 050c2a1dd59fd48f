// The surface under a point of the loaded region: terrain, decks, obstacle
// tops and the sea with its waves.
#pragma once

// Height (local y, metres) of the ground, water, deck or obstacle under the
// local point (x, z). *vx, *vy, *vz: the surface's velocity (a ship's deck),
// always written. *i, *j: the region cell, a hint on entry ((0, 0): none) and
// the cell used on return. fullcheck 1 lets the outside terrain plane, the
// obstacle top, the decks and the ripple under the user's aircraft take part,
// 0 asks for the bare terrain. Leaves the plane used in env.terrain_ctr and
// env.terrain_nrm (untouched for a degenerate grid triangle).
float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);

// find_local_y with fullcheck 1 for a contact point at local height point_y:
// the same height wherever the point reaches down to the ripple's highest
// bump; well above it the ripple is left out, as the point is clear of the
// ground either way. The contact stages' query for each wheel, tip and hull.
float find_contact_y(float x, float point_y, float z, float* vx, float* vy, float* vz, int* i, int* j);

// The same height by the same rules, for everything that is not the user's
// aircraft's own contact (drawing, shadows, other aircraft, objects, puffs):
// writes only *vx, *vy, *vz, *i and *j. env.terrain_ctr and env.terrain_nrm
// stay the plane of the user's aircraft, which its contact stages and the
// terrain data set read.
float FLTUTIL_ground_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);

// The walk a query takes from the cell hint (i, j) when the point is not in
// that cell: pass after pass, along x then z, until it settles or swings
// between two cells. The search of the cells around it follows.
void FLTUTIL_walk_cell(int* i, int* j, float x, float z);

// Limits a cell hint to the cells of the current planet's grid, so that the
// cell and its +1 neighbours index the grids safely.
void FLTUTIL_limit_cell(int* i, int* j);

// Height of the sea at world (x, z) whose still-water height is y: one
// travelling sine wave from the weather's wave settings, flat below a tenth
// of a foot. Reads atm.wave_dir through FLTUTIL_wave_dir.
float wave_h(float x, float y, float z);

// A wave direction, whole degrees, held to the 0..360 the sine and cosine
// tables cover: whoever sets atm.wave_dir passes it through here.
int FLTUTIL_wave_dir(int deg);
