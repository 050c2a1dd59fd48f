// Our land-use rules for the default region, and the picture of a region's
// heights and land use.
#pragma once
#include <string>
#include <vector>

#include "wd_world.h"

// The land-use classes of inland water and of the sea.
constexpr int WD_LAND_USE_LAKE = 14, WD_LAND_USE_SEA = 15;

// Towns: a circle around each airport by its kind, larger where many
// airports lie close together (a city's cluster of fields), counted among
// neighbours (which must hold every airport within 15 km of each of apts).
struct wd_town {
  double lat, lon, r_m;   // centre and radius of its built-up land
  double core_m;          // inner radius of commercial land
};
struct wd_towns {
  std::vector<wd_town> t;
};
wd_towns WD_towns(const std::vector<const wd_airport*>& apts, const std::vector<const wd_airport*>& neighbours);

// The land-use code of a land point: towns first, then by height (metres),
// slope (metres per metre) and the dryness of the place.
int WD_land_use(const wd_towns& towns, double lat, double lon, double h, double slope);

// How dry a place of the region is, 0 (the coast's fog and winter rain) to 1
// (the deserts in the mountains' rain shadow).
double WD_dryness(double lat, double lon, double h);

// Colour of a land-use code in the picture.
void WD_land_use_colour(int code, unsigned char rgb[3]);

// Two panels side by side: heights (shaded by elevation, water blue) and
// land use (a colour per code), one pixel per grid point.
class wd_picture {
public:
  wd_picture(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * 2 * h * 3, 0) {}
  void set(int x, int y, double height, int use);
  int write(const std::string& path, std::string* err) const;

private:
  int w_, h_;
  std::vector<unsigned char> px_;
};
