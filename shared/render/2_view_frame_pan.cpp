#include <cmath>

#include "2_view_frame.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

namespace {

constexpr float PI = 3.14159265f;

void pan_map(int z)
{
  const float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
  const float px_w = mnw.map_x2_pix - mnw.map_x1_pix, px_h = mnw.map_y2_pix - mnw.map_y1_pix;
  const float old_scale = mnw.map_pix_per_meter;
  const float cx = old_scale > 0.0f ? mnw.map_os_x + px_w * 0.5f / old_scale : mnw.map_os_x;
  const float cz = old_scale > 0.0f ? mnw.map_os_z - px_h * 0.5f / old_scale : mnw.map_os_z;
  const float rat = 0.1f * D, srat = 0.01f * D;
  const float zoom0 = mnw.map_zoom;
  if (z == PZ_ZOOM_IN && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.1f;
  if (z == PZ_FINE_IN && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.01f;
  if (z == PZ_ZOOM_OUT && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f;
  if (z == PZ_FINE_OUT && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.01f;
  if (mnw.map_zoom != zoom0 && W > 0.0f && D > 0.0f) {
    mnw.map_pix_per_meter = mnw.map_zoom * std::fmin(px_w / W, px_h / D);
    if (mnw.map_pix_per_meter > 0.0f) {
      mnw.map_os_x = cx - px_w * 0.5f / mnw.map_pix_per_meter;
      mnw.map_os_z = cz + px_h * 0.5f / mnw.map_pix_per_meter;
    }
  }
  const float zm = mnw.map_zoom > 0.0f ? mnw.map_zoom : 1.0f;
  if (z == PZ_LEFT) mnw.map_os_x -= rat / zm;
  if (z == PZ_FINE_LEFT) mnw.map_os_x -= srat / zm;
  if (z == PZ_RIGHT) mnw.map_os_x += rat / zm;
  if (z == PZ_FINE_RIGHT) mnw.map_os_x += srat / zm;
  if (z == PZ_UP) mnw.map_os_z -= rat / zm;
  if (z == PZ_FINE_UP) mnw.map_os_z -= srat / zm;
  if (z == PZ_DOWN) mnw.map_os_z += rat / zm;
  if (z == PZ_FINE_DOWN) mnw.map_os_z += srat / zm;
  if (mnw.map_zoom < 1.0f) {
    mnw.map_zoom = 1.0f;
    mnw.map_os_x = env.lo_x;
    mnw.map_os_z = env.hi_z;
  }
  mnw.map_os_x = std::fmin(std::fmax(mnw.map_os_x, env.lo_x - W), env.hi_x + W);
  mnw.map_os_z = std::fmin(std::fmax(mnw.map_os_z, env.lo_z - D), env.hi_z + D);
}

void orbit(int z, bool plan)
{
  const float del = WORLD_pan_rate(ren.circ_dist);
  const float sdel = 10.0f * del;
  const float dt = mnw.prd_FM;
  const float lim = 0.45f * PI;
  float dthe = 0.0f, dpsi = 0.0f;
  if (z == PZ_UP) dthe = del;
  if (z == PZ_FINE_UP) dthe = sdel;
  if (z == PZ_DOWN) dthe = -del;
  if (z == PZ_FINE_DOWN) dthe = -sdel;
  if (z == PZ_LEFT) dpsi = del;
  if (z == PZ_FINE_LEFT) dpsi = sdel;
  if (z == PZ_RIGHT) dpsi = -del;
  if (z == PZ_FINE_RIGHT) dpsi = -sdel;
  if (dthe != 0.0f) ren.circ_the_rad = std::fmin(std::fmax(ren.circ_the_rad + dthe * dt, -lim), lim);
  if (dpsi != 0.0f) {
    ren.circ_psi_rad = fltwrap(ren.circ_psi_rad + dpsi * dt, 0.0f, 2.0f * PI);
    if (ren.circ_psi_rad == 2.0f * PI) ren.circ_psi_rad = 0.0f;
  }
  if (plan) {
    if (z == PZ_ZOOM_IN) ren.plan_zoom *= 1.05f;
    if (z == PZ_ZOOM_OUT) ren.plan_zoom /= 1.05f;
    ren.plan_zoom = std::fmin(std::fmax(ren.plan_zoom, 7.0f), 70.0f);
  } else {
    if (z == PZ_ZOOM_IN) ren.circ_dist *= 1.0f - 4.0f * dt;
    if (z == PZ_ZOOM_OUT) ren.circ_dist *= 1.0f + 4.0f * dt;
  }
}

}  // namespace

// The rate falls with the orbit distance but reaches its floor of 0.4 rad/s
// beyond 2 mm already, so every orbit in practice turns at 0.4 rad/s; users
// know the views at that pace.
float WORLD_pan_rate(float circ_dist)
{
  const float del = 4.0f - 3.6f * std::sqrt(500.0f * std::fmax(circ_dist, 0.0f));
  return std::fmin(std::fmax(del, 0.4f), 4.0f);
}

void handle_pan_zoom(int z)
{
  const int w = mnw.top_win;
  if (w == 16 || w == 19 || w == 23) return pan_map(z);
  if (w == 17 || w == 18) return orbit(z, true);
  if (w != 0) return;
  const int v = ren.view_type_act;
  if (v == 1518 || v == 1519 || v == 1520 || v == 1539) return orbit(z, false);
  const float dt = mnw.prd_FM;
  const float s = ren.sin_final_psi, c = ren.cos_final_psi;
  if (v == 1521) {
    const float m = 50.0f * dt * ren.cos_final_the;
    if (z == PZ_LEFT) {
      ren.spot_x -= m * c;
      ren.spot_z -= m * s;
    }
    if (z == PZ_RIGHT) {
      ren.spot_x += m * c;
      ren.spot_z += m * s;
    }
    if (z == PZ_UP) ren.spot_y += m;
    if (z == PZ_DOWN) ren.spot_y -= m;
  } else if (v == 1516) {
    const bool fine = z >= PZ_FINE_UP && z <= PZ_FINE_RIGHT;
    const float ax = (fine ? 10.0f : 4.0f) * dt, az = (fine ? 8.0f : 2.0f) * dt;
    if (z == PZ_LEFT || z == PZ_FINE_LEFT) {
      ren.spot_x -= ax * c;
      ren.spot_z -= az * s;
    }
    if (z == PZ_RIGHT || z == PZ_FINE_RIGHT) {
      ren.spot_x += ax * c;
      ren.spot_z += az * s;
    }
    if (z == PZ_UP || z == PZ_FINE_UP) {
      ren.spot_x += ax * s;
      ren.spot_z -= az * c;
    }
    if (z == PZ_DOWN || z == PZ_FINE_DOWN) {
      ren.spot_x -= ax * s;
      ren.spot_z += az * c;
    }
  }
  if (z == PZ_ZOOM_IN) ren.zoom_req *= 1.5f;
  if (z == PZ_ZOOM_OUT) ren.zoom_req *= 0.75f;
  if (v == 1500 || (v >= 1505 && v <= 1511) || v == 1520) {
    if (z == PZ_UP && mnw.look_up_mode > 0) --mnw.look_up_mode;
    if (z == PZ_DOWN && mnw.look_up_mode < 2) ++mnw.look_up_mode;
  }
}
