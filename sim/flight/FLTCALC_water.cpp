// One panel of a hull or float of the user's aircraft in the water:
// buoyancy of the displaced volume, damping of vertical motion, planing lift
// of a panel meeting the water sloping down, hull drag along the track, keel
// side force and spray.
//
// World axes x east, y up, z south; aircraft axes x right, y up, z aft.
#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_ground.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

namespace {

constexpr float MIN_PANEL_LEN_M = 0.01f;  // a panel's length along the body, as a divisor
constexpr float MAX_PLANING_SLOPE = 2.0f;
constexpr int PUFF_SPRAY = 22;

}  // namespace

int body_stations(int en)
{
  if (en == PART_BODY_FIRST) return 20;
  if (en > PART_BODY_FIRST && en <= 60) return 12;
  if (en > 60 && en <= PART_BODY_LAST) return 8;
  return 0;
}

int body_points(int en)
{
  if (en >= PART_BODY_FIRST && en <= 60) return 18;
  if (en > 60 && en <= PART_BODY_LAST) return 10;
  return 0;
}

int handle_float_point(int en, int s, int r, float x_acf, float y_acf, float z_acf)
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (en < 0 || en >= ACF_PARTS || s < 0 || s + 1 >= ACF_BODY_SECTS || r < 1 || r + 1 >= ACF_BODY_POINTS) return 0;

  const float P = f.Prad, Q = f.Qrad, R = f.Rrad;
  float wx, wy, wz, vx, vy, vz;
  any_to_wrl(x_acf, y_acf, z_acf, &wx, &wy, &wz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  any_to_wrl(y_acf * P - z_acf * R, -x_acf * P - z_acf * Q, x_acf * R + y_acf * Q, &vx, &vy, &vz, f.sin_psi,
             f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  const float x = wx + static_cast<float>(f.dob_x);
  const float y = wy + static_cast<float>(f.dob_y);
  const float z = wz + static_cast<float>(f.dob_z);
  vx += f.vx;
  vy += f.vy;
  vz += f.vz;

  // The still water is the surface found under the centre of gravity.
  const float depth = wave_h(x, f.terrain_y_cg, z) - y;
  if (depth < 0.0f) return 0;

  const float hpath = fltwrap(std::atan2(vx, -vz) * con.radtodeg, 0.0f, 360.0f);
  const float beta = fltwrap(f.psi - hpath, -180.0f, 180.0f) * con.degtorad;  // nose right of the track: +
  const float V2 = vx * vx + vy * vy + vz * vz;

  const auto& X = v.body_X[en];
  const auto& Y = v.body_Y[en];
  const auto& Z = v.body_Z[en];
  const float dXf = 0.5f * (X[s][r - 1] - X[s][r + 1]);  // width across the body
  const float dY = Y[s + 1][r] - Y[s][r];
  const float dZ = Z[s + 1][r] - Z[s][r];
  const float dYf = dY * f.cos_the - dZ * f.sin_the;  // turned by the pitch
  const float dZf = dZ * f.cos_the + dY * f.sin_the;
  float dZ_div = dZf;
  if (dZ_div > -MIN_PANEL_LEN_M && dZ_div < MIN_PANEL_LEN_M) {
    dZ_div = dZ_div < 0.0f ? -MIN_PANEL_LEN_M : MIN_PANEL_LEN_M;
  }
  const float slope = fltlim(dYf / dZ_div, -MAX_PLANING_SLOPE, 0.0f);
  const float wet_area = std::fabs(dZ * dXf);
  const float cap_area = fltmax2(-dXf * dYf, 0.0f);  // facing forward and down
  const float sid_area = std::fabs(dZf * dYf);

  const float rho = con.planet_rho_water;
  const float q = 0.5f * rho * V2;
  const float buoy = depth * wet_area * rho * con.g;
  const float damp = -vy * std::fabs(vy) * wet_area * rho;  // the panel's own sinking rate
  const float planing = -V2 * slope * cap_area * rho;
  const float f_nrml = buoy + damp + planing;
  const float sin_b = std::sin(beta), cos_b = std::cos(beta);
  const float f_axil = (0.0016f * wet_area + 0.025f * cap_area + 0.25f * sid_area * std::fabs(sin_b)) * q;
  const float f_side = 0.1f * sid_area * sin_b * cos_b * q;

  const float h = hpath * con.degtorad;
  const float lim = f.m_total * con.g;
  const float fwx = fltlim(f_side * std::cos(h) - f_axil * std::sin(h), -lim, lim);
  const float fwz = fltlim(f_axil * std::cos(h) + f_side * std::sin(h), -lim, lim);
  const float fwy = fltlim(f_nrml, -lim, lim);
  float fx, fy, fz;
  wrl_to_any(fwx, fwy, fwz, &fx, &fy, &fz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  addFsgear(0, fx, y_acf, z_acf);
  addFngear(0, fy, x_acf, z_acf);
  addFagear(0, fz, x_acf, y_acf);

  if (mnw.puff10 && FLT_spawn_puff) {
    const float size = 0.5f * std::sqrt(dZf * dZf + dXf * dXf + dYf * dYf) * std::sqrt(0.006f * std::sqrt(V2));
    if (size > 0.01f * v.size_tot) FLT_spawn_puff(x, y, z, vx, vy, vz, size, PUFF_SPRAY, 1.0f);
  }
  return 1;
}
