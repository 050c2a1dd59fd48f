// Sources of the default region's terrain: the elevation grid and the land
// masks, and the small-scale relief we add to them.
#pragma once
#include <string>
#include <vector>

// The elevation grid over a box of whole degrees, metres, bilinear between
// its 5-minute points.
struct wd_etopo {
  // The whole grid's first point and spacing, degrees east from 0; positions
  // are found from them, so a point comes out the same from any box.
  double org_lat = 0, org_lon = 0, step_lat = 1.0 / 12.0, step_lon = 1.0 / 12.0;
  int j0 = 0, i0 = 0;  // the box's first row and column in the whole grid
  // Where the file's features are moved to, degrees north and east: at(lat,
  // lon) reads the grid at lat - shift_lat, lon - shift_lon. 0 reads the file
  // as its coordinates say.
  double shift_lat = 0, shift_lon = 0;
  int rows = 0, cols = 0;
  std::vector<float> h;  // [row * cols + col], rows south to north
  double at(double lat, double lon) const;
};
// Reads the box lat_lo..lat_hi, lon_lo..lon_hi (longitudes -180..180) from the
// netCDF file. 0 and *err on a fault.
int WD_read_etopo(const std::string& path, int lat_lo, int lat_hi, int lon_lo, int lon_hi, wd_etopo* e, std::string* err);

// The land heights of the 5-minute grid lie west and a little north of the
// ground they describe in the default region: its summits, valleys and lake
// beds come out about 0.1 degree west of their surveyed places, and the
// heights of the region's 2,060 airports with a known elevation fit best
// (mean error 153 m against 201 m as read) with the grid moved 1.4 cells east
// and 0.4 cells south. The region's tiles read the grid moved so.
constexpr double WD_ETOPO_SHIFT_LAT = -0.4 / 12.0, WD_ETOPO_SHIFT_LON = 1.4 / 12.0;

// Shoreline classes of a tile's grid points, rows south to north: 0 ocean,
// 1 land, 2 lake, 3 island in a lake, 4 pond. From the shoreline set through
// gmt, kept in the cache folder under a key of the command and gmt's version.
int WD_land_masks(const std::vector<std::pair<int, int>>& tiles, const std::string& cache,
                  std::vector<std::vector<unsigned char>>* masks, std::string* err);

// Deterministic value noise in -1..1 with features about `scale` degrees
// across; seed picks an independent field.
double WD_noise(double lat, double lon, double scale, unsigned seed);
