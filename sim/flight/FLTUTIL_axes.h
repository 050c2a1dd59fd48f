// Turning vectors between aircraft and world axes, the air a rotating point
// sees, and the small scalar helpers of the flight model.
//
// Aircraft axes: x to the right wing, y up, z aft, origin at the centre of
// gravity. World (region) axes: x east, y up, z south. An attitude is passed
// as the sines and cosines of heading psi (0 north, 90 east), pitch the
// (positive nose up) and roll phi (positive right wing down).
#pragma once

// World vector (x, y, z) into the axes of a body with that attitude: turned
// by heading, then pitch, then roll. Inline, as are the helpers below: every
// contact point and element of every sub-step turns a few vectors.
inline void wrl_to_any(float x, float y, float z, float* ox, float* oy, float* oz, float sin_psi, float cos_psi,
                       float sin_the, float cos_the, float sin_phi, float cos_phi)
{
  const float x1 = x * cos_psi + z * sin_psi;
  const float z1 = z * cos_psi - x * sin_psi;
  const float y2 = y * cos_the + z1 * sin_the;
  *oz = z1 * cos_the - y * sin_the;
  *ox = x1 * cos_phi - y2 * sin_phi;
  *oy = y2 * cos_phi + x1 * sin_phi;
}

// Body-axes vector into world axes: the exact inverse of wrl_to_any.
inline void any_to_wrl(float x, float y, float z, float* ox, float* oy, float* oz, float sin_psi, float cos_psi,
                       float sin_the, float cos_the, float sin_phi, float cos_phi)
{
  const float x1 = x * cos_phi + y * sin_phi;
  const float y1 = y * cos_phi - x * sin_phi;
  const float z2 = z * cos_the + y1 * sin_the;
  *oy = y1 * cos_the - z * sin_the;
  *ox = x1 * cos_psi - z2 * sin_psi;
  *oz = z2 * cos_psi + x1 * sin_psi;
}

// Adds to an air velocity (aircraft axes, m/s) the part that slot 0's rotation
// gives at the point (x, y, z): minus the point's own velocity from the body
// rates Prad, Qrad, Rrad.
void inc_v(float* vx, float* vy, float* vz, float x, float y, float z);

// v kept within lo..hi; the lower bound is tested first, so crossed bounds
// give lo. Inline: the force build-up calls these for every element.
inline float fltlim(float v, float lo, float hi)
{
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
inline float fltmax2(float a, float b) { return a > b ? a : b; }
inline float fltmin2(float a, float b) { return a < b ? a : b; }
inline float sqr(float x) { return x * x; }

// 1 when station w (0..23) of aircraft p holds a weapon.
int wpn_can_exist(int p, int w);

// Generator output ratio 0..1 of engine en of slot 0: full from 20 % N1 (a
// rocket always), none with its switch off or the generator failed.
float gen_avail(int en);
