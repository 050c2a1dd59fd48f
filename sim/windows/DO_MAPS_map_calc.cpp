// The map window's arithmetic: its rectangle, the placement text, the click's
// point on the ground, the speed field's limit, the profile's runway end and
// the airport's frequency lines. No drawing.
#include <cmath>
#include <cstdio>

#include "2_math_frame_atmo.h"
#include "DO_MAPS_map.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"

namespace {

constexpr float INSTRUCTOR_COLUMN_DX = 148.0f;           // the instructor's commands left of the map
constexpr float PROFILE_ROOM_DY = MAP_PROFILE_DY + 10.0f;  // the profile strip below the map
constexpr float BORDER_LEFT = 15, BORDER_RIGHT = 119, BORDER_TOP = 67, BORDER_BOTTOM = 15;
constexpr float SEA_LEVEL_RHO = 1.225f;  // kg/m^3, the density the ratio is taken against
constexpr float THIN_AIR_SIGMA = 0.01f;
constexpr float THRESHOLD_TO_AIM_FT = 900.0f;  // the profile's reference past the threshold

// Rounded half away from zero and held to 0..most; a value that is no number is 0.
long field_value(double v, long most)
{
  const double r = v < 0 ? std::trunc(v - 0.5) : std::trunc(v + 0.5);
  if (!(r >= 0)) return 0;
  return r > static_cast<double>(most) ? most : static_cast<long>(r);
}

float wrap_deg(float a)
{
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

map_rect MAP_window_rect(int win, float win_dx, float win_dy)
{
  const float sx = win == 19 ? INSTRUCTOR_COLUMN_DX : 0.0f;
  const float sy = win == 19 || win == 23 ? PROFILE_ROOM_DY : 0.0f;
  return {BORDER_LEFT + sx, BORDER_BOTTOM + sy, win_dx - BORDER_RIGHT, win_dy - BORDER_TOP};
}

std::string MAP_placement_text(float lat, float lon, float psi_deg, float alt_m, float v_msc, int slot)
{
  // Longitude and latitude are scaled in single precision: the receiver
  // reads back what a float holds.
  const float lon_f = (lon + 500.0f) * 10000.0f;
  const float lat_f = (lat + 500.0f) * 10000.0f;
  char text[MAP_PLACEMENT_DIGITS + 1];
  std::snprintf(text, sizeof text, "%07ld%07ld%03ld%06ld%05ld%02ld", field_value(lon_f, 9999999),
                field_value(lat_f, 9999999), field_value(psi_deg, 999), field_value(alt_m, 999999),
                field_value(v_msc, 99999), field_value(slot, 99));
  return text;
}

int MAP_click_to_xz(float mx, float my, double* x, double* z)
{
  const float x1 = mnw.map_x1_pix, y1 = mnw.map_y1_pix, x2 = mnw.map_x2_pix, y2 = mnw.map_y2_pix;
  if (mx < x1 || mx > x2 || my < y1 || my > y2) return 0;
  const double ppm = mnw.map_pix_per_meter;
  // The pixels of the region's edges, as the chart draws them.
  const double px_lo = (env.lo_x - mnw.map_os_x) * ppm + x1, px_hi = (env.hi_x - mnw.map_os_x) * ppm + x1;
  const double py_lo = y1 - (env.lo_z - mnw.map_os_z) * ppm, py_hi = y1 - (env.hi_z - mnw.map_os_z) * ppm;
  *x = px_hi == px_lo ? (env.lo_x + env.hi_x) * 0.5
                      : env.lo_x + (mx - px_lo) / (px_hi - px_lo) * (env.hi_x - env.lo_x);
  *z = py_hi == py_lo ? (env.lo_z + env.hi_z) * 0.5
                      : env.lo_z + (my - py_lo) / (py_hi - py_lo) * (env.hi_z - env.lo_z);
  return 1;
}

void MAP_click_latlon(double x, double z, double* lat, double* lon)
{
  // The local frame is the planet-centred one turned so that y is up at the
  // origin: a point is R from the centre where (y + R)^2 = R^2 - x^2 - z^2.
  const double R = con.planet_rad, h2 = R * R - x * x - z * z;
  const double y = h2 > 0 ? std::sqrt(h2) - R : 0.0;
  double ele;
  xdob_latlonel_with_xyz(lat, lon, &ele, x, y, z);
}

float MAP_speed_limit_kts(float alt_m)
{
  float limit = std::sqrt(con.planet_mu / (alt_m + con.planet_rad)) * con.msctokts;
  float sigma = find_standard_rho(env.planet, alt_m) / SEA_LEVEL_RHO;
  sigma = sigma < THIN_AIR_SIGMA ? THIN_AIR_SIGMA : sigma > 1.0f ? 1.0f : sigma;
  if (sigma > THIN_AIR_SIGMA) limit = std::fmin(limit, 1.5f * veh[0].Vne_kts / std::sqrt(sigma));
  return limit;
}

map_profile_ref MAP_profile_reference(int apt_wrl, float psi_deg)
{
  map_profile_ref ref{0, -1, psi_deg, 0.0, 0.0, 0.0};
  if (apt_wrl < 0 || static_cast<size_t>(apt_wrl) >= vec_apt.size()) return ref;
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(apt_wrl)];
  float best = 99999.0f;
  for (size_t i = 0; i < a.rwy.size(); ++i) {
    if (a.rwy[i].num_str[0] == 'x') continue;
    for (float end : {a.rwy[i].psi_true, a.rwy[i].psi_true + 180.0f}) {
      float d = std::fmod(end - psi_deg, 360.0f);
      if (d > 180.0f) d -= 360.0f;
      if (d < -180.0f) d += 360.0f;
      if (std::fabs(d) < best) {
        best = std::fabs(d);
        ref.found = 1;
        ref.rwy = static_cast<int>(i);
        ref.psi = wrap_deg(end);
      }
    }
  }
  if (!ref.found) return ref;
  const vec_rwy_struct& r = a.rwy[static_cast<size_t>(ref.rwy)];
  double xc, yc, zc;
  xdob_xyz_with_latlonel(&xc, &yc, &zc, r.lat, r.lon, a.h);
  const double f = ref.psi * M_PI / 180.0;
  const double d = r.len * 0.5 - THRESHOLD_TO_AIM_FT * con.fttomtrs;
  ref.x = xc - std::sin(f) * d;
  ref.y = yc;
  ref.z = zc + std::cos(f) * d;
  return ref;
}

void MAP_frequency_lines(int apt_wrl, map_freq_line lines[MAP_FREQ_LINES])
{
  for (int k = 0; k < MAP_FREQ_LINES; ++k) lines[k] = {0.0f, ""};
  if (apt_wrl < 0 || static_cast<size_t>(apt_wrl) >= vec_apt.size()) return;
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(apt_wrl)];
  const std::pair<int, const std::string*> f[MAP_FREQ_LINES] = {
      {a.int_AWOS, &a.str_AWOS},         {a.int_unicom, &a.str_unicom},     {a.int_clearance, &a.str_clearance},
      {a.int_ground, &a.str_ground},     {a.int_tower, &a.str_tower},       {a.int_approach, &a.str_approach},
      {a.int_departure, &a.str_departure}};
  for (int k = 0; k < MAP_FREQ_LINES; ++k) {
    // Frequencies are kept in units of 10 kHz.
    lines[k].mhz = f[k].first >= 1 ? static_cast<float>(f[k].first) * 0.01f : 0.0f;
    lines[k].name = *f[k].second;
  }
}
