#include "INITNAV_coords.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

// The angle constants the scenery files were built with: pi to 15 digits, not
// the full double value, so positions agree with the single-precision twins.
static constexpr double k_pi = 3.14159265358979;
static constexpr double k_two_pi = 6.28318530717958;
static constexpr double k_degtorad = 0.017453292519943278;
static constexpr double k_radtodeg = 57.29577951308238;

// The cosine and sine of the angle last asked for, kept per thread: a tile's
// grid asks for the same latitude along each row, and every position for the
// region's origin. Angles are told apart by their bits, so a negative zero or
// a NaN gets its own. Each starts as the angle 0, whose cosine and sine are
// exactly 1 and 0.
struct cos_sin_memo {
  uint64_t bits = 0;
  double c = 1.0, s = 0.0;
  void of(double a, double* cos_a, double* sin_a)
  {
    const uint64_t b = std::bit_cast<uint64_t>(a);
    if (b != bits) {
      c = std::cos(a), s = std::sin(a);
      bits = b;
    }
    *cos_a = c, *sin_a = s;
  }
};
static thread_local cos_sin_memo g_origin_lat_memo, g_lat_memo;

// The cosines and sines of the longitudes last asked for, one place for each
// few bits of an angle: a tile's rows ask for the same longitudes in turn.
struct cos_sin_table {
  static constexpr int PLACES = 512;
  cos_sin_memo place[PLACES];
  void of(double a, double* cos_a, double* sin_a)
  {
    const uint64_t b = std::bit_cast<uint64_t>(a);
    place[(b ^ (b >> 29) ^ (b >> 41)) % PLACES].of(a, cos_a, sin_a);
  }
};
static thread_local cos_sin_table g_lon_table;

static double origin_lat_deg() { return env.lat_sou + lat_secs_os[env.planet]; }
static double origin_lon_deg() { return env.lon_wes + lon_secs_os[env.planet]; }

void xdob_xyz_with_latlonel(double* x, double* y, double* z, double lat, double lon, double ele)
{
  const double R = con.planet_rad;
  const double A = R + ele;
  const double lat0 = origin_lat_deg() * k_degtorad;
  const double lat_r = lat * k_degtorad;

  // One correction each way keeps a region astride the 180-degree meridian
  // continuous.
  double dlon = lon * k_degtorad - origin_lon_deg() * k_degtorad;
  if (dlon < -k_pi) dlon += k_two_pi;
  if (dlon > k_pi) dlon -= k_two_pi;

  // Planet-centred axes: 1 toward latitude 0 on the origin's meridian, 2 toward
  // 90 degrees east of it, 3 toward the north pole.
  // Each sine and cosine once: a tile's grid places thirty thousand points.
  double cos_lat0, sin_lat0, cos_lat, sin_lat;
  g_origin_lat_memo.of(lat0, &cos_lat0, &sin_lat0);
  g_lat_memo.of(lat_r, &cos_lat, &sin_lat);
  double cos_dlon, sin_dlon;
  g_lon_table.of(dlon, &cos_dlon, &sin_dlon);
  const double D1 = A * cos_lat * cos_dlon - R * cos_lat0;
  const double D2 = A * cos_lat * sin_dlon;
  const double D3 = A * sin_lat - R * sin_lat0;

  *x = D2;
  *y = D1 * cos_lat0 + D3 * sin_lat0;
  *z = D1 * sin_lat0 - D3 * cos_lat0;
}

// The arcsine as the scenery files were built with it: atan(s / sqrt(1 - s^2)).
static double asin_by_atan(double s) { return std::atan(s / std::sqrt(1.0 - s * s)); }

void xdob_latlonel_with_xyz(double* lat, double* lon, double* ele, double x, double y, double z)
{
  const double R = con.planet_rad;
  const double lat0 = origin_lat_deg() * k_degtorad;

  const double P1 = y * std::cos(lat0) + z * std::sin(lat0) + R * std::cos(lat0);
  const double P2 = x;
  const double P3 = y * std::sin(lat0) - z * std::cos(lat0) + R * std::sin(lat0);

  const double r = std::sqrt(P1 * P1 + P2 * P2 + P3 * P3);
  *ele = r - R;
  *lat = asin_by_atan(P3 / r) * k_radtodeg;

  // The arcsine only reaches a quarter of the way round: a point beyond 90
  // degrees of the origin's meridian (another aircraft across the world) takes
  // its longitude from both axes instead.
  const double dlon =
      P1 >= 0.0 ? asin_by_atan(P2 / (r * std::cos(*lat * k_degtorad))) : std::atan2(P2, P1);
  *lon = dobwrap(origin_lon_deg() + dlon * k_radtodeg, -180.0, 180.0);
}

void xyz_with_latlonel(float* x, float* y, float* z, double lat, double lon, double ele)
{
  double dx, dy, dz;
  xdob_xyz_with_latlonel(&dx, &dy, &dz, lat, lon, ele);
  *x = static_cast<float>(dx);
  *y = static_cast<float>(dy);
  *z = static_cast<float>(dz);
}

void latlonel_with_xyz(float* lat, float* lon, float* ele, double x, double y, double z)
{
  double dlat, dlon, dele;
  xdob_latlonel_with_xyz(&dlat, &dlon, &dele, x, y, z);
  *lat = static_cast<float>(dlat);
  *lon = static_cast<float>(dlon);
  *ele = static_cast<float>(dele);
}
