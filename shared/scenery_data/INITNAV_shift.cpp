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

float fltwrap(float x, float lo, float hi)
{
  const double w = static_cast<double>(hi) - lo;
  if (w == 0.0 || !(w > 0.0) || !std::isfinite(x)) return x;
  // Whole widths at once: the fewest additions that reach lo, then the fewest
  // subtractions that come back to hi, as a one-width-at-a-time loop would,
  // without looping over a far-off value.
  double v = x;
  if (v < lo) v += std::ceil((lo - v) / w) * w;
  if (v > hi) v -= std::ceil((v - hi) / w) * w;
  return static_cast<float>(v);
}
