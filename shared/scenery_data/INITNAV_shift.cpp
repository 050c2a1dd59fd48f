#include "INITNAV_shift.h"

#include <cmath>

#include "SCN_VECTORS_quat.h"

void rot_quat(const float q[4], float x, float y, float z, float* ox, float* oy, float* oz)
{
  const float v[4] = {0.0f, -z, x, -y};  // north, east, down
  const float q_conj[4] = {q[0], -q[1], -q[2], -q[3]};
  float w[4];
  mul_quat(q, v, w);
  mul_quat(w, q_conj, w);
  *ox = w[2];
  *oy = -w[3];
  *oz = -w[1];
}
