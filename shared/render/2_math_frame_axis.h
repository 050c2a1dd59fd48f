// The turn between the region frame and the local axes at a point elsewhere
// on the planet's sphere.
#pragma once

// q (w first) of the curvature correction for a point a degrees of latitude
// and b degrees of longitude from the region's reference point, in the sense
// the caller passes them; reads env.lat_sou and env.planet.
void axis_shift_to_quat(float a, float b, float q[4]);
