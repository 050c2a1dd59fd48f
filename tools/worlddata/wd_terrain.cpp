// The default region's tiles: heights from the elevation grid with our own
// relief on land, water from the shoreline masks, land use by our rules, and
// the airports levelled at their elevation with their approaches clear.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "IO_ENV_tile.h"
#include "wd_approach.h"
#include "wd_roads.h"
#include "wd_grid.h"
#include "wd_internal.h"
#include "wd_landuse.h"

namespace fs = std::filesystem;

namespace {

// An airport's land within the region: its runways' rectangles.
struct apt_area {
  const wd_airport* a;
  double h_m;
};

// Distance of a point outside a runway's paved rectangle, metres (0 inside).
double runway_gap(const wd_runway& r, double lat, double lon)
{
  const double m_lat = 111195.0, m_lon = 111195.0 * std::cos(r.lat * 3.14159265358979 / 180.0);
  const double dn = (lat - r.lat) * m_lat, de = (lon - r.lon) * m_lon;
  const double p = r.psi * 3.14159265358979 / 180.0;
  const double along = dn * std::cos(p) + de * std::sin(p), across = -dn * std::sin(p) + de * std::cos(p);
  const double ga = std::max(0.0, std::fabs(along) - r.len_ft * WD_FT / 2);
  const double gc = std::max(0.0, std::fabs(across) - r.wid_ft * WD_FT / 2);
  return std::sqrt(ga * ga + gc * gc);
}

bool levelled(const wd_airport& a) { return a.kind == WD_SMALL || a.kind == WD_MEDIUM || a.kind == WD_LARGE; }

}  // namespace

int WD_write_earth_tiles(const std::vector<wd_airport>& apts, const std::string& nav_folder, const wd_terrain_opts& o,
                         std::vector<int>* codes_used, std::string* err)
{
  wd_etopo et;
  if (!WD_read_etopo(o.etopo, o.lat_lo - 1, o.lat_hi + 1, o.lon_lo - 1, o.lon_hi + 1, &et, err)) return 0;
  et.shift_lat = WD_ETOPO_SHIFT_LAT;
  et.shift_lon = WD_ETOPO_SHIFT_LON;
  std::vector<std::pair<int, int>> tiles;
  for (int lat = o.lat_lo; lat < o.lat_hi; ++lat)
    for (int lon = o.lon_lo; lon < o.lon_hi; ++lon) tiles.push_back({lat, lon});
  std::vector<std::vector<unsigned char>> masks;
  if (!WD_land_masks(tiles, o.cache, &masks, err)) return 0;

  // Airports of the region and a little beyond (towns reach over tile edges).
  // A town's size depends on its neighbours, so they are counted from a wider
  // ring: a tile comes out the same whichever region it is made with.
  const auto inside = [&o](const wd_airport& a, double m) {
    return a.lat > o.lat_lo - m && a.lat < o.lat_hi + m && a.lon > o.lon_lo - m && a.lon < o.lon_hi + m;
  };
  // Heliports count for the towns (a crowd of them marks a city centre) but
  // have no ground of their own to level.
  std::vector<const wd_airport*> near, town_fields, ring;
  for (const wd_airport& a : apts) {
    if (inside(a, 0.3)) town_fields.push_back(&a);
    if (inside(a, 0.3) && levelled(a)) near.push_back(&a);
    if (inside(a, 0.6)) ring.push_back(&a);
  }
  const wd_towns towns = WD_towns(town_fields, ring);
  const std::vector<wd_funnel> funnels = WD_approach_funnels(near);

  const int cols = ENV_grid_cols(0), rows = ENV_grid_rows(0);
  const int pw = (o.lon_hi - o.lon_lo) * (cols - 1), ph = (o.lat_hi - o.lat_lo) * (rows - 1);
  wd_picture pic(pw, ph);
  std::map<int, int> used;
  for (size_t k = 0; k < tiles.size(); ++k) {
    const auto [lat, lon] = tiles[k];
    ENV_tile t;
    ENV_tile_init(&t, 0, lat, lon);
    const std::vector<unsigned char>& mask = masks[k];
    // Airports whose levelled ground reaches into this tile.
    std::vector<const wd_airport*> here;
    for (const wd_airport* a : near)
      if (a->lat > lat - 0.1 && a->lat < lat + 1.1 && a->lon > lon - 0.12 && a->lon < lon + 1.12) here.push_back(a);
    // Approach surfaces reaching into this tile.
    std::vector<const wd_funnel*> appr;
    for (const wd_funnel& f : funnels)
      if (f.lat_hi > lat && f.lat_lo < lat + 1 && f.lon_hi > lon && f.lon_lo < lon + 1) appr.push_back(&f);
    // Towns that reach into the tile.
    wd_towns local;
    for (const wd_town& tw : towns.t)
      if (tw.lat > lat - 0.25 && tw.lat < lat + 1.25 && tw.lon > lon - 0.3 && tw.lon < lon + 1.3) local.t.push_back(tw);
    std::vector<const wd_funnel*> appr_row;
    for (int j = 0; j < rows; ++j) {
      // Those that reach this row: each point then tries only a few.
      const double row_lat = lat + static_cast<double>(j) / (rows - 1);
      appr_row.clear();
      for (const wd_funnel* f : appr)
        if (f->lat_lo <= row_lat && f->lat_hi >= row_lat) appr_row.push_back(f);
      for (int i = 0; i < cols; ++i) {
        ENV_vertex& v = t.grid[static_cast<size_t>(j) * cols + i];
        const double la = lat + static_cast<double>(j) / (rows - 1), lo = lon + static_cast<double>(i) / (cols - 1);
        const int cls = mask[static_cast<size_t>(j) * cols + i];
        const bool water = cls == 0 || cls == 2 || cls == 4;
        double h = et.at(la, lo);
        // The slope of the source grid, metres per metre, over about 1 km.
        const double d = 0.01;
        const double gx = (et.at(la, lo + d) - et.at(la, lo - d)) / (2 * d * 111195.0 * std::cos(la * 0.0174532925));
        const double gy = (et.at(la + d, lo) - et.at(la - d, lo)) / (2 * d * 111195.0);
        const double slope = std::sqrt(gx * gx + gy * gy);
        int use;
        if (water) {
          // The sea floor stays below the surface; lakes keep the grid's level.
          if (cls == 0) h = std::min(h, -2.0);
          use = cls == 0 ? WD_LAND_USE_SEA : WD_LAND_USE_LAKE;
        } else {
          // Our relief: a few tens of metres, more on steep ground, never
          // taking the coast below the sea.
          const double rough = 12.0 + 60.0 * std::min(1.0, slope * 4.0);
          h += rough * (0.65 * WD_noise(la, lo, 0.045, 11) + 0.35 * WD_noise(la, lo, 0.013, 12));
          if (h < 1.0) h = 1.0 + 2.0 * std::fabs(WD_noise(la, lo, 0.01, 13));
          // Before the land use, which goes by height: a cut approach is
          // valley land, not the mountainside it was.
          h = WD_approach_clear(appr_row, la, lo, h);
          use = WD_land_use(local, la, lo, h, slope);
        }
        // Levelling: flat at the airport's elevation on and beside the
        // runways, blending into the land over 500 m.
        double best_w = 0;
        for (const wd_airport* a : here) {
          if (std::fabs(la - a->lat) > 0.1 || std::fabs(lo - a->lon) > 0.12) continue;
          double gap = 1e9;
          for (const wd_runway& r : a->rwy) gap = std::min(gap, runway_gap(r, la, lo));
          // The core reaches the grid points around the pavement (the grid is about
          // 600 by 550 m), the blend takes the land back over 800 m.
          const double core = 450.0, blend = 800.0;
          if (gap > core + blend) continue;
          const double w = gap <= core ? 1.0 : 1.0 - (gap - core) / blend;
          if (w > best_w) {
            best_w = w;
            const double ha = a->elev_ft * WD_FT;
            h = ha + (h - ha) * (1.0 - w);
            if (gap <= core) use = 84;
          }
        }
        v.ele = static_cast<float>(h);
        v.landuse = static_cast<uint16_t>(use);
        used[use]++;
        if (i < cols - 1 && j < rows - 1)
          pic.set((lon - o.lon_lo) * (cols - 1) + i, (o.lat_hi - 1 - lat) * (rows - 1) + (rows - 2 - j), h, use);
      }
    }
    WD_lay_lines(towns, &t);
    const std::string rel = ENV_tile_rel_path(lat, lon);
    std::string path = nav_folder + "/" + rel;
    std::replace(path.begin(), path.end(), ':', '/');
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (!ENV_write_tile(path, t)) {
      *err = "cannot write the tile " + path;
      return 0;
    }
  }
  codes_used->clear();
  for (const auto& [code, n] : used) codes_used->push_back(code);
  if (!o.picture.empty() && !pic.write(o.picture, err)) return 0;
  return 1;
}
