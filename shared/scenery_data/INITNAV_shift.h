// Turning region-frame vectors by an attitude quaternion.
#pragma once

// (x, y, z) in region axes (x east, y up, z south) turned by q: taken to
// north, east and down axes, rotated as q v q* and brought back. A q of other
// than unit length scales the result by its squared length. The outputs are
// written after every input is read, so they may be x, y and z themselves.
void rot_quat(const float q[4], float x, float y, float z, float* ox, float* oy, float* oz);

// x brought into lo..hi by adding or subtracting whole widths hi - lo; both
// ends are kept as they are, and a width of 0 returns x unchanged. A value
// that is not finite, or crossed bounds, also come back unchanged instead of
// hanging the caller.
float fltwrap(float x, float lo, float hi);
