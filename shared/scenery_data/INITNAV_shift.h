// Turning region-frame vectors by an attitude quaternion.
#pragma once

// (x, y, z) in region axes (x east, y up, z south) turned by q: taken to
// north, east and down axes, rotated as q v q* and brought back. A q of other
// than unit length scales the result by its squared length. The outputs are
// written after every input is read, so they may be x, y and z themselves.
void rot_quat(const float q[4], float x, float y, float z, float* ox, float* oy, float* oz);

