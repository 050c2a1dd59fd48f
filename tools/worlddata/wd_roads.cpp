// Roads and power lines of the default region, laid by our own rules: each
// town joined to its nearest neighbours by a gently winding road, a grid of
// streets across the larger towns, and a power line beside the roads
// between the large ones. Points lie about every kilometre (streets every
// 500 m); each tile keeps the runs of points inside it.
#include "wd_roads.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "wd_grid.h"

namespace {

constexpr double M_PER_DEG = 111195.0;

struct ll {
  double lat, lon;
};
using polyline = std::vector<ll>;

double m_lon(double lat) { return M_PER_DEG * std::cos(lat * 0.0174532925); }

// Points from a to b about every step_m, pushed sideways by up to wiggle_m
// of smooth noise (none at the ends) and by shift_m to the right.
polyline between(ll a, ll b, double step_m, double wiggle_m, double shift_m, unsigned seed)
{
  const double dn = (b.lat - a.lat) * M_PER_DEG, de = (b.lon - a.lon) * m_lon(a.lat);
  const double len = std::sqrt(dn * dn + de * de);
  const int n = std::max(1, static_cast<int>(len / step_m + 0.5));
  // Unit to the right of the direction of travel (east, north in metres).
  const double re = len > 0 ? dn / len : 0.0, rn = len > 0 ? -de / len : 0.0;
  polyline out;
  for (int k = 0; k <= n; ++k) {
    const double f = static_cast<double>(k) / n;
    const double taper = std::sin(f * 3.14159265);
    const double lat = a.lat + (b.lat - a.lat) * f, lon = a.lon + (b.lon - a.lon) * f;
    const double side = shift_m + wiggle_m * taper * WD_noise(lat, lon, 0.05, seed);
    out.push_back({lat + side * rn / M_PER_DEG, lon + side * re / m_lon(lat)});
  }
  return out;
}

// Whether the four grid points round (lat, lon) are all land, and those of
// the next cell too where the point lies within a hundredth of a grid step
// of a cell's edge: roads and streets end at the shore rather than running
// on over the sea and the lakes (the towns' street grids reach past their
// coasts). The simulator lays each point in the cell round it, after the
// file's single precision and its own coordinates have rounded the point,
// so a point on a grid line may land in the cell on either side.
bool on_land(const ENV_tile& t, double lat, double lon)
{
  const int cols = ENV_grid_cols(t.planet), rows = ENV_grid_rows(t.planet);
  if (t.grid.size() != static_cast<size_t>(cols) * static_cast<size_t>(rows)) return true;
  constexpr double SLACK = 0.01;
  const double x = (lon - t.lon_wes) * (cols - 1), y = (lat - t.lat_sou) * (rows - 1);
  const int i0 = std::clamp(static_cast<int>(std::floor(x - SLACK)), 0, cols - 2);
  const int i1 = std::clamp(static_cast<int>(std::floor(x + SLACK)), 0, cols - 2) + 1;
  const int j0 = std::clamp(static_cast<int>(std::floor(y - SLACK)), 0, rows - 2);
  const int j1 = std::clamp(static_cast<int>(std::floor(y + SLACK)), 0, rows - 2) + 1;
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const int use = t.grid[static_cast<size_t>(j) * cols + i].landuse;
      if (use == WD_LAND_USE_LAKE || use == WD_LAND_USE_SEA) return false;
    }
  return true;
}

// Whether the straight line from a to b keeps over land: a road between two
// points ashore can still cross a corner of a bay or a spit of a lake, and
// the simulator lays it through every cell the line crosses. Sampled every
// sixteenth of a grid step, finer than the corner of a cell it can clip.
bool land_between(const ENV_tile& t, const ll& a, const ll& b)
{
  const int cols = ENV_grid_cols(t.planet), rows = ENV_grid_rows(t.planet);
  const double steps = std::max(std::fabs(b.lon - a.lon) * (cols - 1), std::fabs(b.lat - a.lat) * (rows - 1));
  const int n = std::max(1, static_cast<int>(std::ceil(steps * 16.0)));
  for (int k = 1; k < n; ++k) {
    const double f = static_cast<double>(k) / n;
    if (!on_land(t, a.lat + (b.lat - a.lat) * f, a.lon + (b.lon - a.lon) * f)) return false;
  }
  return true;
}

// The runs of a polyline that lie inside the tile and on its land, as chains:
// a run ends at the last point before the water and starts again at the
// first point after it.
void keep_inside(const polyline& p, const ENV_tile& t, std::vector<ENV_line_point>* out)
{
  const int lat = t.lat_sou, lon = t.lon_wes;
  constexpr double MARGIN = 1e-4;
  std::vector<ENV_line_point> run;
  const auto flush = [&] {
    if (run.size() >= 2) {
      run.back().ends_chain = 1;
      out->insert(out->end(), run.begin(), run.end());
    }
    run.clear();
  };
  for (const ll& q : p) {
    const bool in = q.lat > lat + MARGIN && q.lat < lat + 1 - MARGIN && q.lon > lon + MARGIN &&
                    q.lon < lon + 1 - MARGIN && on_land(t, q.lat, q.lon);
    if (!in) {
      flush();
      continue;
    }
    if (!run.empty() && !land_between(t, {run.back().lat, run.back().lon}, q)) flush();
    run.push_back({static_cast<float>(q.lat), static_cast<float>(q.lon), 0});
  }
  flush();
}

}  // namespace

void WD_lay_lines(const wd_towns& all, ENV_tile* t)
{
  // Only the towns within 0.3 degrees of the tile take part: every region
  // that holds the tile knows them all, so the tile comes out the same
  // whichever region it is made with.
  wd_towns towns;
  for (const wd_town& tw : all.t)
    if (tw.lat > t->lat_sou - 0.3 && tw.lat < t->lat_sou + 1.3 && tw.lon > t->lon_wes - 0.3 && tw.lon < t->lon_wes + 1.3)
      towns.t.push_back(tw);
  const int n = static_cast<int>(towns.t.size());
  std::set<std::pair<int, int>> joined;
  std::vector<polyline> roads, power;
  for (int a = 0; a < n; ++a) {
    const wd_town& A = towns.t[static_cast<size_t>(a)];
    // The two nearest towns within 40 km.
    std::vector<std::pair<double, int>> near;
    for (int b = 0; b < n; ++b) {
      if (b == a) continue;
      const wd_town& B = towns.t[static_cast<size_t>(b)];
      const double d = WD_dist_m(A.lat, A.lon, B.lat, B.lon);
      if (d > 1500.0 && d < 40000.0) near.push_back({d, b});
    }
    std::sort(near.begin(), near.end());
    // Towns join their two nearest neighbours; a village only its nearest,
    // within 12 km.
    const bool village = A.r_m < 4000.0;
    for (size_t k = 0; k < near.size() && k < (village ? 1u : 2u); ++k) {
      const int b = near[k].second;
      if (village && near[k].first > 12000.0) break;
      if (!joined.insert({std::min(a, b), std::max(a, b)}).second) continue;
      const wd_town& B = towns.t[static_cast<size_t>(b)];
      // The same road whichever tile lays it: its ends in a fixed order and
      // a seed from their places.
      ll p{A.lat, A.lon}, q{B.lat, B.lon};
      if (q.lat < p.lat || (q.lat == p.lat && q.lon < p.lon)) std::swap(p, q);
      const unsigned seed = 500u + static_cast<unsigned>(std::lround(std::fabs(p.lat * 977.0 + p.lon * 613.0 +
                                                                             q.lat * 331.0 + q.lon * 149.0))) % 9973u;
      roads.push_back(between(p, q, 1000.0, 400.0, 0.0, seed));
      if (A.r_m >= 4000.0 && B.r_m >= 4000.0) power.push_back(between(p, q, 2000.0, 400.0, 900.0, seed));
    }
    // Streets across the larger towns: three each way through the centre.
    if (A.r_m >= 4000.0) {
      const double half = A.r_m * 0.7;
      for (int s = -1; s <= 1; ++s) {
        const double off = s * A.r_m * 0.35;
        const double dlat = off / M_PER_DEG, dlon = off / m_lon(A.lat);
        roads.push_back(between({A.lat + dlat, A.lon - half / m_lon(A.lat)}, {A.lat + dlat, A.lon + half / m_lon(A.lat)},
                                500.0, 0.0, 0.0, 0));
        roads.push_back(between({A.lat - half / M_PER_DEG, A.lon + dlon}, {A.lat + half / M_PER_DEG, A.lon + dlon},
                                500.0, 0.0, 0.0, 0));
      }
    }
  }
  for (const polyline& p : roads) keep_inside(p, *t, &t->lines[0]);
  for (const polyline& p : power) keep_inside(p, *t, &t->lines[3]);
}
