#include "wd_approach.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double k_pi = 3.14159265358979;
constexpr double k_m_per_deg = 111195.0;

// 0 at a, 1 at b, smooth in between (no kink where the fade starts or ends).
double ramp(double x, double a, double b)
{
  const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

}  // namespace

std::vector<wd_funnel> WD_approach_funnels(const std::vector<const wd_airport*>& apts)
{
  std::vector<wd_funnel> out;
  for (const wd_airport* a : apts)
    for (const wd_runway& r : a->rwy) {
      const double m_lon = k_m_per_deg * std::cos(r.lat * k_pi / 180.0);
      const double p = r.psi * k_pi / 180.0;
      const double half_len = r.len_ft * WD_FT / 2;
      // The first end is landed on heading psi, so its approach lies behind
      // it (outward = -psi); the second end's lies beyond it (outward = psi).
      for (int end = 0; end < 2; ++end) {
        const double sgn = end == 0 ? -1.0 : 1.0;
        wd_funnel f;
        f.ux = sgn * std::sin(p);
        f.uy = sgn * std::cos(p);
        f.m_lat = k_m_per_deg;
        f.m_lon = m_lon;
        f.lat = r.lat + f.uy * half_len / k_m_per_deg;
        f.lon = r.lon + f.ux * half_len / m_lon;
        f.half0 = r.wid_ft * WD_FT / 2 + WD_APPR_CORE;
        f.h_end = a->elev_ft * WD_FT;
        // The fade behind the end reaches back WD_APPR_EDGE; the far corners
        // lie within this radius of the end.
        const double reach = WD_APPR_LEN + WD_APPR_FADE;
        const double rad = std::hypot(reach, f.half0 + WD_APPR_SPLAY * reach + WD_APPR_EDGE) + 10.0;
        f.lat_lo = f.lat - rad / k_m_per_deg;
        f.lat_hi = f.lat + rad / k_m_per_deg;
        f.lon_lo = f.lon - rad / m_lon;
        f.lon_hi = f.lon + rad / m_lon;
        out.push_back(f);
      }
    }
  return out;
}

double WD_approach_clear(const std::vector<const wd_funnel*>& funnels, double lat, double lon, double h)
{
  double lowest = h;
  for (const wd_funnel* f : funnels) {
    if (lat < f->lat_lo || lat > f->lat_hi || lon < f->lon_lo || lon > f->lon_hi) continue;
    const double de = (lon - f->lon) * f->m_lon, dn = (lat - f->lat) * f->m_lat;
    const double out = de * f->ux + dn * f->uy;
    const double across = std::fabs(-de * f->uy + dn * f->ux);
    // Behind the end (beside the runway) the surface stays at the end's
    // height and fades in over WD_APPR_EDGE, so the levelled core meets it
    // without a step.
    const double d = std::max(out, 0.0);
    const double half = f->half0 + WD_APPR_SPLAY * d;
    const double w = ramp(out, -WD_APPR_EDGE, 0.0) * (1.0 - ramp(out, WD_APPR_LEN, WD_APPR_LEN + WD_APPR_FADE)) *
                     (1.0 - ramp(across, half, half + WD_APPR_EDGE));
    if (w <= 0.0) continue;
    const double surface = f->h_end + WD_APPR_SLOPE * d;
    if (h > surface) lowest = std::min(lowest, h - w * (h - surface));
  }
  return lowest;
}
