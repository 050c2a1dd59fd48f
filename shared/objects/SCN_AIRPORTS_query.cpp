// What the runways mean to the flight model, run by the scene query once per
// frame before the flight model: the surface under the user's aircraft and the
// nearest airport, from the same pavement the drawing uses.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "SCN_AIRPORTS.h"
#include "SCN_AIRPORTS_services.h"

namespace {

bool strictly_inside(const std::vector<vec_rwy_pol_struct>& pol, float x, float z)
{
  const float* fl = pol.back().xyz[0];
  const float* fr = pol.back().xyz[1];
  const float* nr = pol.front().xyz[1];
  const float* nl = pol.front().xyz[0];
  return inside_cw_reg(fl[0], fl[2], fr[0], fr[2], x, z, 0.0f) && inside_cw_reg(fr[0], fr[2], nr[0], nr[2], x, z, 0.0f) &&
         inside_cw_reg(nr[0], nr[2], nl[0], nl[2], x, z, 0.0f) && inside_cw_reg(nl[0], nl[2], fl[0], fl[2], x, z, 0.0f);
}

// Sweep state, carried from frame to frame.
int apt1 = 0;
double min_dis_sqr = 9.9e9;
int apt_wrl_closest = -1, apt_lcl_closest = -1;
bool sweep_started = false;

}  // namespace

void SCN_AIRPORTS_surface(double x, double y, double z)
{
  const float fx = static_cast<float>(x), fz = static_cast<float>(z);
  for (int lcl = 0; lcl <= apt_lcl_max; ++lcl) {
    const int a = apt_lcl_to_wrl[lcl];
    if (a < 0 || a >= static_cast<int>(vec_apt.size())) continue;
    const vec_apt_struct& apt = vec_apt[a];
    if (apt.apt_type == 20) continue;  // never drawn, so nothing to stand on
    // In the drawing's order, last runway to first: the first one drawn over
    // a crossing decides.
    for (int rw = static_cast<int>(apt.rwy.size()) - 1; rw >= 0; --rw) {
      const vec_rwy_struct& r = apt.rwy[rw];
      if (r.geo_ind < 0 || r.geo_ind >= static_cast<int>(vec_rwy_geo.size())) continue;
      const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[r.geo_ind].vec_rwy_pol;
      if (pol.empty() || !strictly_inside(pol, fx, fz)) continue;
      // The pavement height under the aircraft follows the planet's curve.
      double lat, lon, ele, X, Y, Z;
      xdob_latlonel_with_xyz(&lat, &lon, &ele, fx, static_cast<float>(y), fz);
      xdob_xyz_with_latlonel(&X, &Y, &Z, lat, lon, apt.h);
      env.over_obs = 1;
      env.obj_y_top = static_cast<float>(Y);
      if (!net.getting_terrain) env.surf_tex = r.surf_tex;
      env.roughness = r.roughness;
      env.rwy_wrl_over = rw;
      if (r.num_str[0] != 'x' && env.planet == 1 && stg.arrest_gear && flt[0].onground_any && !stg.wired &&
          std::fabs(flt[0].beta) < 90.0f && flt[0].V_msc > 10.0f) {
        stg.wired = 1;
        stg.trap_accel = 5.0f;
      }
    }
  }
}

void SCN_AIRPORTS_reset_sweep()
{
  apt1 = 0;
  min_dis_sqr = 9.9e9;
  sweep_started = false;
}

void SCN_AIRPORTS_nearest_sweep(double, double, double)
{
  if (!sweep_started) {
    apt_wrl_closest = msc.loc_apt_wrl;
    apt_lcl_closest = msc.loc_apt_lcl;
    sweep_started = true;
  }
  if (apt_lcl_max < 0) return;
  // Eleven airports a frame (the last one is examined again next frame), so a
  // region of 300 airports costs a frame what a small one does.
  int lo = apt1, hi = std::min(apt1 + 10, apt_lcl_max);
  if (mnw.first_miss_cycle) {
    lo = 0;
    hi = apt_lcl_max;
    min_dis_sqr = 9.9e9;
  }
  apt1 += 10;
  if (apt1 >= apt_lcl_max) apt1 = 0;
  lo = std::clamp(lo, 0, apt_lcl_max);

  for (int lcl = lo; lcl <= hi; ++lcl) {
    const int a = apt_lcl_to_wrl[lcl];
    if (a < 0 || a >= static_cast<int>(vec_apt.size())) continue;
    const vec_apt_struct& apt = vec_apt[a];
    if (apt.apt_type == 16 || apt.apt_type == 17 || apt.apt_type == 20 || apt.rwy.empty()) continue;
    const double dlat = apt.rwy[0].lat - flt[0].dob_lat;
    const double dlon = apt.rwy[0].lon - flt[0].dob_lon;
    const double d2 = dlat * dlat + dlon * dlon;
    if (d2 < min_dis_sqr) {
      min_dis_sqr = d2;
      apt_wrl_closest = a;
      apt_lcl_closest = lcl;
    }
  }
  if (hi != apt_lcl_max) return;

  // A sweep is complete: publish the nearest airport and the direction its
  // first runway is used in with the surface wind.
  min_dis_sqr = 9.9e9;
  if (apt_wrl_closest < 0 || apt_wrl_closest >= static_cast<int>(vec_apt.size())) return;
  const vec_apt_struct& apt = vec_apt[apt_wrl_closest];
  msc.loc_apt_wrl = apt_wrl_closest;
  msc.loc_apt_lcl = apt_lcl_closest;
  std::memset(msc.apt_id_str, 0, sizeof msc.apt_id_str);
  std::memcpy(msc.apt_id_str, apt.apt_id, strnlen(apt.apt_id, std::min<size_t>(4, sizeof msc.apt_id_str - 1)));
  msc.ai_rwy_wrl_use = 0;
  msc.ai_apt_wrl_use = apt_wrl_closest;
  if (!apt.rwy.empty()) {
    const float d = fltwrap(atm.set_wind_dir_mag[0] - apt.rwy[0].psi_true, -180.0f, 180.0f);
    msc.ai_directn_use = std::fabs(d) < 90.0f ? 1 : -1;
  }
}
