#include "2_math_frame_axis.h"

#include <cmath>

#include "HL_TYPES.h"

void axis_shift_to_quat(float a, float b, float q[4])
{
  // Half angles: A of the longitude difference, B and C about the latitudes
  // of the point and the region centre.
  const float lat_c = env.lat_sou + lat_secs_os[env.planet];
  const float A = b * con.degtorad * 0.5f;
  const float B = (lat_c - a) * con.degtorad * 0.5f;
  const float C = lat_c * con.degtorad * 0.5f;
  const float sA = std::sin(A), cA = std::cos(A);
  const float sB = std::sin(B), cB = std::cos(B);
  const float sC = std::sin(C), cC = std::cos(C);
  q[0] = cC * cA * cB + sC * cA * sB;
  q[1] = sC * sA * sB - cC * sA * cB;
  q[2] = sC * cA * cB - cC * cA * sB;
  q[3] = sC * sA * cB + cC * sA * sB;
}
