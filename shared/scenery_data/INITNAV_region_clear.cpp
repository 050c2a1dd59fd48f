// Carrying the world over to a new region origin, and the reset of the grids.
#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_bucket.h"
#include "HL_TYPES_region.h"
#include "INITNAV_coords.h"
#include "INITNAV_region.h"
#include "INITNAV_shift.h"
#include "SCN_VECTORS_quat.h"

void REGION_q_shift(int typeshift, float q[4])
{
  q[0] = 1.0f, q[1] = q[2] = q[3] = 0.0f;
  if (typeshift < 2 || typeshift > 5) return;
  const float dlat = typeshift == 5 ? -1.0f : typeshift == 4 ? 1.0f : 0.0f;
  const float dlon = typeshift == 2 ? -1.0f : typeshift == 3 ? 1.0f : 0.0f;
  const float lat_n = env.lat_sou + lat_secs_os[env.planet == 1];
  const float lat_o = lat_n - dlat;
  const float h = con.degtorad * 0.5f;
  const float cN = std::cos(lat_n * h), sN = std::sin(lat_n * h);
  const float cO = std::cos(lat_o * h), sO = std::sin(lat_o * h);
  const float cD = std::cos(dlon * h), sD = std::sin(dlon * h);
  // Down the old meridian to the equator, along the polar axis by the
  // longitude step, and up the new meridian.
  q[0] = cN * cD * cO + sN * cD * sO;
  q[1] = -cN * sD * cO + sN * sD * sO;
  q[2] = -cN * cD * sO + sN * cD * cO;
  q[3] = cN * sD * sO + sN * sD * cO;
}

void (*REGION_move_hook)(const float q[4]) = nullptr;
void (*REGION_fire_hook)(int typeshift) = nullptr;
void (*REGION_loaded_hook)() = nullptr;

void REGION_move_point(const float q[4], float* x, float* y, float* z)
{
  float py = *y + con.planet_rad;
  rot_quat(q, *x, py, *z, x, &py, z);
  *y = py - con.planet_rad;
}

void REGION_move_surface(const float q[4], float* x, float h, float* z)
{
  float y = h + con.planet_rad;
  rot_quat(q, *x, y, *z, x, &y, z);
}

namespace {

void move_point(const float q[4], float* x, float* y, float* z) { REGION_move_point(q, x, y, z); }

void move_point(const float q[4], double* x, double* y, double* z)
{
  float fx = static_cast<float>(*x), fy = static_cast<float>(*y), fz = static_cast<float>(*z);
  move_point(q, &fx, &fy, &fz);
  *x = fx, *y = fy, *z = fz;
}

void move_vector(const float q[4], float* x, float* y, float* z) { rot_quat(q, *x, *y, *z, x, y, z); }

void move_surface(const float q[4], float* x, float h, float* z) { REGION_move_surface(q, x, h, z); }

void move_attitude(const float q_shift[4], flt_struct& f)
{
  float q[4];
  mul_quat(q_shift, f.q, q);
  const float psi = con.radtodeg * std::atan2(2.0f * (q[0] * q[3] + q[1] * q[2]),
                                              q[0] * q[0] + q[1] * q[1] - q[2] * q[2] - q[3] * q[3]);
  float v = 2.0f * (q[1] * q[3] - q[0] * q[2]);
  v = v < -1.0f ? -1.0f : v > 1.0f ? 1.0f : v;
  const float the = -con.radtodeg * std::atan2(v, std::sqrt(1.0f - v * v));
  const float phi = con.radtodeg * std::atan2(2.0f * (q[0] * q[1] + q[2] * q[3]),
                                              q[0] * q[0] - q[1] * q[1] - q[2] * q[2] + q[3] * q[3]);
  f.psi = fltwrap(psi, 0.0f, 360.0f);
  f.the = fltwrap(the, -180.0f, 180.0f);
  f.phi = fltwrap(phi, -180.0f, 180.0f);
  const float n2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  const float s = n2 > 0.0f ? std::sqrt(1.0f / n2) : 1.0f;
  for (int k = 0; k < 4; ++k) f.q[k] = q[k] * s;
}

int handled_aircraft()
{
  const int n = stg.numacf;
  return n < 1 ? 1 : n > ACF_SLOTS ? ACF_SLOTS : n;
}

void move_world(const float q[4])
{
  for (int p = 0; p < handled_aircraft(); ++p) {
    flt_struct& f = flt[p];
    move_point(q, &f.dob_x, &f.dob_y, &f.dob_z);
    move_vector(q, &f.vx, &f.vy, &f.vz);
    move_attitude(q, f);
  }
  move_point(q, &ren.view_xyz[0], &ren.view_xyz[1], &ren.view_xyz[2]);
  move_point(q, &ren.spot_x, &ren.spot_y, &ren.spot_z);
  for (int b = 0; b < BOAT_SLOTS; ++b) move_point(q, &env.boat_x[b], &env.boat_y[b], &env.boat_z[b]);
  // Contrails, fires and the wakes at the ships' new heights.
  if (REGION_move_hook) REGION_move_hook(q);
  for (vec_puf_struct& puf : vec_puf) {
    if (!puf.in_play) continue;
    const float y_pre = puf.s_y;
    move_point(q, &puf.s_x, &puf.s_y, &puf.s_z);
    puf.s_miny += puf.s_y - y_pre;
  }
  for (vec_bro_struct& b : vec_bro) {
    if (b.type == 0) continue;
    move_vector(q, &b.vx, &b.vy, &b.vz);
    move_point(q, &b.x, &b.y, &b.z);
  }
  for (int p = 0; p < handled_aircraft(); ++p) {
    for (int w = 0; w < ACF_WPN_RECORDS - 1; ++w) {
      wpn_struct& wp = veh[p].wpn[w];
      if (wp.type == 0 || wp.free_flyer == 0 || wp.action_mode != 1) continue;
      move_vector(q, &wp.vx, &wp.vy, &wp.vz);
      move_point(q, &wp.x, &wp.y, &wp.z);
    }
  }
  if (ren.cld_buc_dx > 0.0f && ren.cld_buc_dz > 0.0f)
    move_surface(q, &ren.cld_buc00_origin_x, 0.0f, &ren.cld_buc00_origin_z);
}

}  // namespace

int MP_shift_and_clear(int typeshift)
{
  if (typeshift == 1) {
    // A new place: the ships are placed again by the region objects.
    for (int b : {0, 1, 3, 4}) env.boat_x[b] = env.boat_z[b] = -9.9e9f;
    env.boat_psi[0] = env.boat_psi[1] = 0.0f;
  } else {
    float q[4];
    REGION_q_shift(typeshift, q);
    move_world(q);
  }

  std::memset(is_apt, 0, sizeof is_apt);
  for (auto& column : buc)
    for (buc_struct& b : column) empty_bucket(b);
  const int p = env.planet == 1;
  const int imax = regn_imax[p] < REGN_IDIM ? regn_imax[p] : REGN_IDIM - 1;
  const int jmax = regn_jmax[p] < REGN_JDIM ? regn_jmax[p] : REGN_JDIM - 1;
  static const float st0[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i <= imax; ++i) {
    const double lon = static_cast<double>(i) / file_imax[p] + env.lon_wes;
    for (int j = 0; j <= jmax; ++j) {
      const double lat = static_cast<double>(j) / file_jmax[p] + env.lat_sou;
      landuse[i][j] = 15;
      std::memcpy(planest[i][j], st0, sizeof st0);
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 0.0);
      planexyz[i][j][0] = static_cast<float>(x);
      planexyz[i][j][1] = static_cast<float>(y);
      planexyz[i][j][2] = static_cast<float>(z);
    }
  }
  return 1;
}
