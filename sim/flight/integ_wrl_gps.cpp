// The GPS receiver: the chosen target as a station with a blended flat and
// great-circle distance, a course set direct when the target changes, and the
// cross-track deviation from the great circle of the leg.
#include <cmath>

#include "CompGeomDefs3.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_interp.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "hl_defs.h"
#include "integ_wrl_local.h"

namespace {

constexpr int GPS_SLOT = 4;
constexpr int GPS_NAV_TYPE = 22;

Point3 gps_src, gps_dst;
int o_type = -1, o_indx = -1, o_lat = -1, o_lon = -1;
// Where the leg was set to: the flight plan's positions share one kind and
// index, so passing one of them for the next is told by the place.
float o_glat = 0.0f, o_glon = 0.0f;

template <class V>
bool in_db(const V& v, int i)
{
  return i >= 0 && i <= static_cast<int>(v.size()) - 1;
}

void target(float* lat, float* lon)
{
  *lat = *lon = 0;
  const int i = nav.gps_use_index;
  switch (nav.gps_type) {
    case 2:
    case 3:
      if (in_db(vec_nav, i)) *lat = vec_nav[i].lat, *lon = vec_nav[i].lon;
      break;
    case 11:
      if (in_db(vec_fix, i)) *lat = vec_fix[i].lat, *lon = vec_fix[i].lon;
      break;
    case 1:
      if (in_db(vec_apt, i) && !vec_apt[i].rwy.empty()) *lat = vec_apt[i].rwy[0].lat, *lon = vec_apt[i].rwy[0].lon;
      break;
    case 13: {
      const int k = nav.fms_disp_index;
      if (k >= 0 && k < FMS_ENTRIES) *lat = nav.fms_lat[k], *lon = nav.fms_lon[k];
      break;
    }
    default:
      break;
  }
}

// The target in the local frame in double precision, on the sphere of the
// aircraft's own elevation.
Point3 local_double(double lat_deg, double lon_deg, double ele)
{
  const int pl = env.planet == 1 ? 1 : 0;
  const double R = con.planet_rad, r = R + ele;
  const double d2r = con.degtorad;
  const double phi0 = (env.lat_sou + lat_secs_os[pl]) * d2r;
  const double lam0 = (env.lon_wes + lon_secs_os[pl]) * d2r;
  const double phi = lat_deg * d2r;
  // A target's longitude comes from a flight plan the user typed or loaded.
  const double dl = dobwrap(lon_deg * d2r - lam0, -con.pi, con.pi);
  const double A = r * std::cos(phi) * std::cos(dl) - R * std::cos(phi0);
  const double B = R * std::sin(phi0) - r * std::sin(phi);
  return {r * std::cos(phi) * std::sin(dl), A * std::cos(phi0) - B * std::sin(phi0), A * std::sin(phi0) + B * std::cos(phi0)};
}

// The target is another place than the one the leg was set to, by more
// than about 100 m; a longitude whole turns off is the same place.
bool moved(float lat, float lon)
{
  constexpr double SAME_DEG = 1e-3;
  const double wlon = dobwrap(lon, -180.0, 180.0);
  return std::fabs(lat - o_glat) > SAME_DEG || std::fabs(wlon - o_glon) > SAME_DEG;
}

}  // namespace

void WRL_gps()
{
  if (net.getting_nav_GPS || flt[0].fail_stat[WFAIL_GPS] == WRL_FAILED) return;
  const auto& f = flt[0];
  float glat, glon;
  target(&glat, &glon);
  double tx, ty, tz;
  xdob_xyz_with_latlonel(&tx, &ty, &tz, glat, glon, f.dob_ele);
  nav.X_nav[GPS_SLOT] = static_cast<float>(tx);
  nav.Y_nav[GPS_SLOT] = static_cast<float>(ty);
  nav.Z_nav[GPS_SLOT] = static_cast<float>(tz);
  gps_dst = local_double(glat, glon, f.dob_ele);

  const float dx = static_cast<float>(nav.X_nav[GPS_SLOT] - f.dob_x);
  const float dz = static_cast<float>(f.dob_z - nav.Z_nav[GPS_SLOT]);
  const float flat = std::hypot(dx, dz) * con.mtrstonm;
  const double pa = f.dob_lat * con.degtorad, la = f.dob_lon * con.degtorad;
  const double pt = glat * con.degtorad, lt = glon * con.degtorad;
  const float q = fltlim(static_cast<float>(std::sin(pa) * std::sin(pt) + std::cos(pa) * std::cos(pt) * std::cos(la - lt)), -1.0f, 1.0f);
  const float gc = (con.pi / 2.0f - std::asin(q)) * 180.0f * 60.0f / con.pi;
  nav.dme_dist_nm[GPS_SLOT] = interp(10.0f, flat, 20.0f, gc, (flat + gc) / 2.0f, 0);

  nav.act_crs_mag[GPS_SLOT] = fltwrap(std::atan2(dx, dz) * con.radtodeg, 0.0f, 360.0f) + env.mag_var;

  const Point3 plane(f.dob_x, f.dob_y, f.dob_z);
  if (nav.gps_type != o_type || nav.gps_use_index != o_indx || static_cast<int>(env.lat_sou) != o_lat ||
      static_cast<int>(env.lon_wes) != o_lon || moved(glat, glon) || mnw.first_miss_cycle) {
    nav.OBS_mag[GPS_SLOT] = nav.act_crs_mag[GPS_SLOT];
    o_type = nav.gps_type;
    o_indx = nav.gps_use_index;
    o_glat = glat;
    o_glon = static_cast<float>(dobwrap(glon, -180.0, 180.0));
    o_lat = static_cast<int>(env.lat_sou);
    o_lon = static_cast<int>(env.lon_wes);
    gps_src = plane;
  }
  nav.nav_type[GPS_SLOT] = GPS_NAV_TYPE;
  nav.ntf[GPS_SLOT] = 1;
  nav.sel_crs_mag[GPS_SLOT] = nav.OBS_mag[GPS_SLOT];

  const Point3 centre(0, -con.planet_rad, 0);
  const Vector3 a(gps_src, centre), b(gps_src, gps_dst);
  const Plane3 travel_plane(gps_src, a.cross(b).normalized());
  const Line3 line_to_travel_plane(plane, travel_plane.n);
  Point3 where_i_should_be;
  if (intersect(line_to_travel_plane, travel_plane, &where_i_should_be)) {
    double dist = distance(plane, where_i_should_be);
    if (travel_plane.n.dot(Vector3(plane)) > travel_plane.ndotp) dist = -dist;
    nav.hdef_dots[GPS_SLOT] = fltlim(con.mtrstonm * static_cast<float>(dist) * 4.0f, -2.5f, 2.5f);
  }
  nav.has_dme[GPS_SLOT] = 1;
}

void WRL_restart_gps()
{
  gps_src = gps_dst = Point3();
  o_type = o_indx = o_lat = o_lon = -1;
  o_glat = o_glon = 0.0f;
}
