#include <cmath>

#include "2_math_frame.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

scn_render_struct rnd;

float scn_interp(float x, float x1, float y1, float x2, float y2)
{
  if (x1 == x2) return (y1 + y2) * 0.5f;
  const float y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  const float lo = y1 < y2 ? y1 : y2;
  const float hi = y1 < y2 ? y2 : y1;
  return y < lo ? lo : y > hi ? hi : y;
}

namespace {

constexpr double PI = 3.14159265358979;
constexpr double D2R = PI / 180.0;

// v in lo..hi with hi itself taken as lo.
double wrap(double v, double lo, double hi)
{
  const double r = dobwrap(v, lo, hi);
  return r == hi ? lo : r;
}

// A day count as a whole day of a 360-day year, 0..359: the part after the
// point dropped toward zero first, as an integer conversion drops it.
int wrap_day(double d)
{
  const double day = dobwrap(std::trunc(d), 0.0, 360.0);
  return day >= 360.0 ? 0 : static_cast<int>(day);
}

// Direction toward a body from its declination, hour angle and the observer's
// latitude, on local axes (x east, y up, -z north).
void place_body(int k, float dec, float hour, float lat)
{
  const double d = dec * D2R, e = hour * D2R, f = lat * D2R;
  double x = 0.0, y = 1.0, z = 0.0;
  double y1 = y * std::cos(d) - z * std::sin(d);
  double z1 = y * std::sin(d) + z * std::cos(d);
  y = y1;
  z = z1;
  const double x2 = x * std::cos(e) - y * std::sin(e);
  const double y2 = y * std::cos(e) + x * std::sin(e);
  x = x2;
  y = y2;
  y1 = y * std::cos(f) - z * std::sin(f);
  z1 = z * std::cos(f) + y * std::sin(f);
  y = y1;
  z = z1;
  rnd.lgt_lat_sun_mon_any[k] = lat;
  rnd.lgt_azi_sun_mon_any[k] = hour;
  rnd.lgt_dec_sun_mon_any[k] = dec;
  rnd.lgt_psi_sun_mon_any[k] = static_cast<float>(wrap(std::atan2(x, -z) / D2R, 0.0, 360.0));
  rnd.lgt_the_sun_mon_any[k] = static_cast<float>(std::atan2(y, std::sqrt(x * x + z * z)) / D2R);
}

}  // namespace

void WORLD_place_sun_moon()
{
  const double h = wrap(mnw.zulu_time / 3600.0 + flt[0].dob_lon / 360.0 * 24.0, 0.0, 24.0);
  const int d = wrap_day(mnw.locl_date_jan1 - day_center_fall);
  const float dec = static_cast<float>(23.5 * std::sin(2.0 * PI * d / 360.0));
  rnd.days_since_spring = wrap_day(mnw.locl_date_jan1 - day_center_spring);

  const double x = mnw.locl_date_jan1 / 29.5306;
  const double phase = x - static_cast<int>(x + 0.5);
  const int tex = static_cast<int>(250.0 - 22.0 * phase);
  rnd.moon_tex = tex < 228 ? 228 : tex > 250 ? 250 : tex;
  rnd.moon_brt = static_cast<float>(1.0 - std::fabs(phase - 0.5));
  const double hours_from_full = (phase - 0.5) * 24.0;

  const float lat = static_cast<float>(flt[0].dob_lat);
  const float sun_hour = static_cast<float>(wrap((h - 12.0) / 24.0 * 360.0, -180.0, 180.0));
  const float moon_hour = static_cast<float>(wrap((h + hours_from_full) / 24.0 * 360.0, -180.0, 180.0));
  place_body(0, dec, sun_hour, lat);
  place_body(1, dec, moon_hour, lat);

  // In thin air the sun always lights the scene.
  float sun = scn_interp(rnd.lgt_the_sun_mon_any[0], -15.0f, 0.0f, -10.0f, 1.0f);
  sun = scn_interp(rnd.view_sig_earth_rat, 1.0f, sun, 0.0f, 1.0f);
  rnd.sun_use_rat = sun;
  rnd.moon_use_rat = 1.0f - sun;
  float* arrs[5] = {rnd.lgt_lat_sun_mon_any, rnd.lgt_azi_sun_mon_any, rnd.lgt_dec_sun_mon_any,
                    rnd.lgt_psi_sun_mon_any, rnd.lgt_the_sun_mon_any};
  for (float* a : arrs) a[2] = a[0] * rnd.sun_use_rat + a[1] * rnd.moon_use_rat;
  ren.sin_azi_any = std::sin(rnd.lgt_azi_sun_mon_any[2] * static_cast<float>(D2R));
  ren.cos_azi_any = std::cos(rnd.lgt_azi_sun_mon_any[2] * static_cast<float>(D2R));
  ren.sin_dec_any = std::sin(rnd.lgt_dec_sun_mon_any[2] * static_cast<float>(D2R));
  ren.cos_dec_any = std::cos(rnd.lgt_dec_sun_mon_any[2] * static_cast<float>(D2R));
  const double se = rnd.lgt_the_sun_mon_any[0] * D2R, sa = rnd.lgt_psi_sun_mon_any[0] * D2R;
  ren.lgt_dx_by_dy = static_cast<float>(std::cos(se) * std::sin(sa));
  ren.lgt_dz_by_dy = static_cast<float>(-std::cos(se) * std::cos(sa));
}
