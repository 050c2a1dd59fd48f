// The surface under a point of the loaded region.
#pragma once

// Height (local y, metres) of the ground, water, deck or obstacle under the
// local point (x, z). *vx, *vy, *vz: the surface's velocity (a ship's deck),
// always written. *i, *j: the region cell, a hint on entry and the cell used
// on return. fullcheck 1 lets decks, obstacles and ripple under the user's
// aircraft take part, 0 asks for the bare terrain.
float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);
