// The part of the loaded region that can be on screen: a four-corner ground
// cone about the eye, and the window of grid cells the terrain pass draws.
#include <algorithm>
#include <cmath>

#include "2_math_frame.h"
#include "2_math_frame_above.h"
#include "HL_TYPES.h"

namespace {

constexpr float D2R = 0.017453292f;

float clampf(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }
int clampi(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The point kept 0.1 degree inside the region, back in the local frame at
// its own elevation, and held to the region's extent.
void inside_region(double lat, double lon, double ele, float* x, float* z)
{
  lat = std::fmin(std::fmax(lat, env.lat_sou + 0.1), env.lat_sou + lat_secs[env.planet] - 0.1);
  lon = std::fmin(std::fmax(lon, env.lon_wes + 0.1), env.lon_wes + lon_secs[env.planet] - 0.1);
  double px, py, pz;
  xdob_xyz_with_latlonel(&px, &py, &pz, lat, lon, ele);
  *x = clampf(static_cast<float>(px), env.lo_x, env.hi_x);
  *z = clampf(static_cast<float>(pz), env.lo_z, env.hi_z);
}

}  // namespace

void WORLD_ground_cone()
{
  const float x_res = static_cast<float>(mnw.x_res_now > 0 ? mnw.x_res_now : 1);
  const float y_res = static_cast<float>(mnw.y_res_now);
  const float screen_factor = std::sqrt(x_res * x_res + y_res * y_res) / x_res;
  const float fov = clampf(ren.FOV * screen_factor, 0.0f, 180.0f);
  const float half = fov * 0.5f * D2R;
  const float vis_horz = atm.vis_ground;
  float vis_vert = std::fmin(atm.vis_ground, rnd.dis_from_ground + 100.0f);
  if (atm.vis_ground < 0.0f) vis_vert = 0.0f;

  const float psi_l = (ren.final_psi - fov * 0.5f) * D2R, psi_r = (ren.final_psi + fov * 0.5f) * D2R;
  const float side = vis_horz / std::cos(half);
  const float lat_len = std::tan(half) * vis_vert * screen_factor;
  const float lon_len = std::tan(half) * vis_vert * y_res / x_res * screen_factor;
  const float rat_tri = std::sqrt(std::cos(clampf(ren.final_the, -89.9f, 0.0f) * D2R));
  const float sq = std::sin(clampf(-ren.final_the, 0.0f, 89.9f) * D2R);
  const float rat_quad = sq * sq;

  const float tri[4][2] = {{std::sin(psi_l), -std::cos(psi_l)},
                           {side * std::sin(psi_l), -side * std::cos(psi_l)},
                           {side * std::sin(psi_r), -side * std::cos(psi_r)},
                           {std::sin(psi_r), -std::cos(psi_r)}};
  const float s = ren.sin_final_psi, c = ren.cos_final_psi, L = lat_len, N = lon_len;
  const float quad[4][2] = {{-N * s - L * c, -L * s + N * c},
                            {N * s - L * c, -L * s - N * c},
                            {N * s + L * c, L * s - N * c},
                            {-N * s + L * c, L * s + N * c}};
  // Looking level the triangle of the view's width holds the ground seen;
  // looking down, the rectangle under the eye. Each coordinate takes the
  // larger.
  const float buff = dis_fog_avail ? atm.vis_ground + 1000.0f : atm.vis_ground / std::cos(half) + 1000.0f;
  const float spread[4] = {-135.0f, -45.0f, 45.0f, 135.0f};
  float cx[4], cz[4];
  for (int k = 0; k < 4; ++k) {
    const float tx = tri[k][0] * rat_tri, tz = tri[k][1] * rat_tri;
    const float qx = quad[k][0] * rat_quad, qz = quad[k][1] * rat_quad;
    float x = std::fabs(tx) > std::fabs(qx) ? tx : qx;
    float z = std::fabs(tz) > std::fabs(qz) ? tz : qz;
    const float a = (ren.final_psi + spread[k]) * D2R;
    x = clampf(x + 1000.0f * std::sin(a), -buff, buff);
    z = clampf(z - 1000.0f * std::cos(a), -buff, buff);
    cx[k] = x + ren.view_xyz[0];
    cz[k] = z + ren.view_xyz[2];
  }
  ren.x0_cone_ground = cx[0];
  ren.z0_cone_ground = cz[0];
  ren.x1_cone_ground = cx[1];
  ren.z1_cone_ground = cz[1];
  ren.x2_cone_ground = cx[2];
  ren.z2_cone_ground = cz[2];
  ren.x3_cone_ground = cx[3];
  ren.z3_cone_ground = cz[3];
}

void WORLD_terrain_window()
{
  const float xs[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
  const float zs[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
  float x_lo = xs[0], x_hi = xs[0], z_lo = zs[0], z_hi = zs[0];
  for (int k = 1; k < 4; ++k) {
    x_lo = std::fmin(x_lo, xs[k]);
    x_hi = std::fmax(x_hi, xs[k]);
    z_lo = std::fmin(z_lo, zs[k]);
    z_hi = std::fmax(z_hi, zs[k]);
  }
  double lat, lon, ele;
  float ex, ez, ax, az, bx, bz;
  inside_region(ren.view_lat, ren.view_lon, ren.view_ele, &ex, &ez);
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x_lo, ren.view_xyz[1], z_hi);
  inside_region(lat, lon, ele, &ax, &az);
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x_hi, ren.view_xyz[1], z_lo);
  inside_region(lat, lon, ele, &bx, &bz);

  float vx, vy, vz;
  ren.local_y_vp = FLTUTIL_ground_y(ex, ez, &vx, &vy, &vz, &ren.ic_plot, &ren.jc_plot, 1);
  FLTUTIL_ground_y(ax, az, &vx, &vy, &vz, &ren.i1_plot, &ren.j1_plot, 0);
  FLTUTIL_ground_y(bx, bz, &vx, &vy, &vz, &ren.i2_plot, &ren.j2_plot, 0);
  const bool orbiting = ren.view_type_act == 1519 || ren.view_type_act == 1520 || ren.view_type_act == 1539;
  if (orbiting && ren.circ_dist > con.planet_rad) ren.local_y_vp = -ren.circ_dist;

  const int imax = regn_imax[env.planet] - 1, jmax = regn_jmax[env.planet] - 1;
  const int i1 = std::min(ren.i1_plot, ren.ic_plot), i2 = std::max(ren.i2_plot, ren.ic_plot);
  const int j1 = std::min(ren.j1_plot, ren.jc_plot), j2 = std::max(ren.j2_plot, ren.jc_plot);
  ren.i1_plot = clampi(i1, 0, imax);
  ren.i2_plot = clampi(i2, 0, imax);
  ren.j1_plot = clampi(j1, 0, jmax);
  ren.j2_plot = clampi(j2, 0, jmax);
}
