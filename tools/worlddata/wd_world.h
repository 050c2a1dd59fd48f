// The world-data tool: converts the public airport, runway, frequency,
// navaid and fix lists into the planet's navigation-data files, and makes the
// scenery tiles of the default region from the elevation grid, the shoreline
// set and our own land-use rules. Every step gives the same bytes on every run.
#pragma once
#include <string>
#include <vector>

// The kinds of airport the source lists; land airports only for the levelling
// and the towns around them.
enum wd_kind { WD_SMALL = 0, WD_MEDIUM = 1, WD_LARGE = 2, WD_SEAPLANE = 3, WD_HELIPORT = 4 };

struct wd_runway {
  std::string num;           // identifier of its first end as written ("06", "18L", "H1", "x1")
  double lat = 0, lon = 0;   // centre, degrees
  double psi = 0;            // true heading of the first end's direction, degrees
  double len_ft = 0, wid_ft = 0;
  int surface = 1;           // surface code of the airport file
  bool lighted = false;
  bool placed = true;        // false: centred on the airport with its number's heading
  double end_lat[2] = {0, 0}, end_lon[2] = {0, 0};  // thresholds of both ends
  std::string end_id[2];     // identifiers of both ends, for the landing aids' names
};

struct wd_airport {
  std::string id, name;
  int kind = WD_SMALL;
  double lat = 0, lon = 0, elev_ft = 0;
  std::vector<wd_runway> rwy;
};

struct wd_counts {
  int airports = 0, runways = 0, runways_default = 0, runways_dropped = 0;
  int navaids = 0, ils_aids = 0, fixes = 0, airway_segments = 0;
};

// Reads the sources folder (airfields.csv.gz, ourairports-*.csv.gz,
// faa-fixes.csv.gz) and writes apt.dat, nav.dat, fix.dat and awy.dat into
// nav_folder (native path, made when missing). The airports come back in
// *apts for the terrain. 0 and *err on a fault.
int WD_write_earth_nav(const std::string& sources, const std::string& nav_folder, std::vector<wd_airport>* apts,
                       wd_counts* counts, std::string* err);

// Surface code of the airport file for a source surface text (upper or lower
// case, "ASPH", "Concrete", "TURF-G" ...), helipads taking the helipad codes.
int WD_surface_code(const std::string& source, bool helipad);

// Runway lighting code: digits glide slope + 1, runway lights + 1, approach
// lights + 1 for each end.
int WD_light_code(bool lighted, bool instrument);

// Great-circle helpers on a sphere of the Earth's mean radius.
constexpr double WD_EARTH_R = 6371008.8;
constexpr double WD_FT = 0.3048;
void WD_move(double lat, double lon, double psi_deg, double dist_m, double* lat2, double* lon2);
double WD_dist_m(double lat1, double lon1, double lat2, double lon2);
double WD_bearing(double lat1, double lon1, double lat2, double lon2);

// Terrain of the default region: one tile per whole degree with its south-west
// corner in lat_lo..lat_hi-1, lon_lo..lon_hi-1, written below nav_folder.
// cache: a folder for the land masks (kept between runs; empty for none).
// picture: a PNG of heights and land use of the whole region ("" for none).
struct wd_terrain_opts {
  int lat_lo = 31, lat_hi = 37, lon_lo = -121, lon_hi = -113;
  std::string etopo;   // the elevation grid (netCDF)
  std::string cache;   // land-mask cache folder
  std::string picture;
};
int WD_write_earth_tiles(const std::vector<wd_airport>& apts, const std::string& nav_folder,
                         const wd_terrain_opts& opts, std::vector<int>* codes_used, std::string* err);

// The Mars navigation-data folder: its airports and runways, and tiles of our
// own terrain model around them.
int WD_write_mars(const std::string& nav_folder, std::string* err);

// The world map's Earth: earth1.bmp (west of Greenwich) and earth2.bmp (east)
// in the bitmaps folder, each WD_PLANET_SIDE pixels square, s east and t
// north, land and sea from the elevation grid at etopo.
constexpr int WD_PLANET_SIDE = 512;
int WD_write_earth_pictures(const std::string& etopo, const std::string& bitmaps, std::string* err);
