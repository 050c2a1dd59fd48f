#include "SCN_VECTORS_quat.h"

#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

void init_quaternion(float psi_deg, float the_deg, float phi_deg, float q[4])
{
  // Half angles, each sine and cosine kept in single precision.
  const float half_psi = psi_deg * con.degtorad * 0.5f;
  const float half_the = the_deg * con.degtorad * 0.5f;
  const float half_phi = phi_deg * con.degtorad * 0.5f;
  const float sin_semi_psi = std::sin(half_psi), cos_semi_psi = std::cos(half_psi);
  const float sin_semi_the = std::sin(half_the), cos_semi_the = std::cos(half_the);
  const float sin_semi_phi = std::sin(half_phi), cos_semi_phi = std::cos(half_phi);

  q[0] = cos_semi_phi * cos_semi_the * cos_semi_psi + sin_semi_phi * sin_semi_the * sin_semi_psi;
  q[1] = sin_semi_phi * cos_semi_the * cos_semi_psi - cos_semi_phi * sin_semi_the * sin_semi_psi;
  q[2] = cos_semi_phi * sin_semi_the * cos_semi_psi + sin_semi_phi * cos_semi_the * sin_semi_psi;
  q[3] = cos_semi_phi * cos_semi_the * sin_semi_psi - sin_semi_phi * sin_semi_the * cos_semi_psi;
}

void mul_quat(const float a[4], const float b[4], float out[4])
{
  // All four formed before any is stored: out may alias a or b.
  const float w = a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3];
  const float x = a[0] * b[1] + a[1] * b[0] + a[2] * b[3] - a[3] * b[2];
  const float y = a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1];
  const float z = a[0] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[0];
  out[0] = w;
  out[1] = x;
  out[2] = y;
  out[3] = z;
}

void quat_to_euler(float q[4], float* psi, float* the, float* phi)
{
  const float len2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  if (!(len2 > 0.0f) || !std::isfinite(len2)) {
    q[0] = 1.0f;
    q[1] = q[2] = q[3] = 0.0f;
    *psi = *the = *phi = 0.0f;
    return;
  }

  const float h_psi = q[0] * q[0] + q[1] * q[1] - q[2] * q[2] - q[3] * q[3];
  const float y_psi = 2.0f * (q[0] * q[3] + q[1] * q[2]);
  float s = 2.0f * (q[1] * q[3] - q[0] * q[2]);
  const float y_phi = 2.0f * (q[0] * q[1] + q[2] * q[3]);
  const float h_phi = q[0] * q[0] - q[1] * q[1] - q[2] * q[2] + q[3] * q[3];

  const float scale = std::sqrt(1.0f / len2);
  for (int k = 0; k < 4; ++k) q[k] *= scale;

  if (s < -1.0f) s = -1.0f;
  if (s > 1.0f) s = 1.0f;
  *psi = fltwrap(std::atan2(y_psi, h_psi) * con.radtodeg, 0.0f, 360.0f);
  *the = fltwrap(-std::asin(s) * con.radtodeg, -180.0f, 180.0f);
  *phi = fltwrap(std::atan2(y_phi, h_phi) * con.radtodeg, -180.0f, 180.0f);
}
