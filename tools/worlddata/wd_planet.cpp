// The Earth's pictures for the world map's globe, from the elevation grid:
// land where the grid stands above sea level, so the airports the globe
// marks as dots lie on the land they belong to. Each pixel averages a few
// points of the grid, its colour taken from its share of land, the land's
// height and the latitude (ice toward the poles), the sea's from its depth.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "wd_grid.h"
#include "wd_internal.h"
#include "wd_world.h"

namespace {

constexpr int SUB = 4;  // grid samples a pixel each way: a pixel spans about four 5-minute cells

struct rgb {
  double r, g, b;
};

rgb mix(rgb a, rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Land by height (metres) and latitude: green lowlands, tan uplands, grey
// mountains; white where the ice sheets and the high Arctic lie.
rgb land_colour(double h, double lat)
{
  const double a = std::fabs(lat);
  if (a > 66.0 && h > 200.0) return {235, 240, 245};
  if (a > 72.0) return {225, 230, 235};
  const double dry = std::clamp(1.0 - std::fabs(a - 25.0) / 12.0, 0.0, 1.0);  // the desert belts near 25 degrees
  const rgb low = mix({70, 115, 55}, {190, 170, 115}, dry);
  if (h < 1000.0) return mix(low, {150, 140, 95}, std::clamp(h / 1000.0, 0.0, 1.0) * 0.5);
  return mix({150, 135, 100}, {165, 160, 155}, std::clamp((h - 1000.0) / 3000.0, 0.0, 1.0));
}

rgb sea_colour(double depth_m)
{
  return mix({45, 95, 170}, {15, 40, 110}, std::clamp(depth_m / 5000.0, 0.0, 1.0));
}

// The picture of one half (1 west of Greenwich, 2 east), 512 by 512, s east
// and t north as the globe's texture coordinates run: longitude
// -180 + 180 (half - 1) + 180 (s + 0.5) / 512, latitude -90 + 180 (t + 0.5) / 512.
std::string half_bmp(const wd_etopo& e, int half)
{
  constexpr int N = WD_PLANET_SIDE;
  const int row = N * 3;
  std::string bytes(54 + static_cast<size_t>(row) * N, '\0');
  const auto put32 = [&](int at, unsigned v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B', bytes[1] = 'M';
  put32(2, static_cast<unsigned>(bytes.size()));
  put32(10, 54), put32(14, 40), put32(18, N), put32(22, N);
  bytes[26] = 1, bytes[28] = 24;
  const double deg = 180.0 / N;
  for (int t = 0; t < N; ++t)
    for (int s = 0; s < N; ++s) {
      double land = 0, land_h = 0, sea_d = 0;
      for (int v = 0; v < SUB; ++v)
        for (int u = 0; u < SUB; ++u) {
          const double lat = -90.0 + (t + (v + 0.5) / SUB) * deg;
          double lon = -180.0 + 180.0 * (half - 1) + (s + (u + 0.5) / SUB) * deg;
          const double h = e.at(std::clamp(lat, -89.99, 89.99), lon);
          if (h > 0) land += 1, land_h += h;
          else sea_d += -h;
        }
      const double lat = -90.0 + (t + 0.5) * deg;
      const double share = land / (SUB * SUB);
      const rgb l = land_colour(land > 0 ? land_h / land : 0, lat);
      const rgb w = sea_colour(land < SUB * SUB ? sea_d / (SUB * SUB - land) : 0);
      // Sea ice round Antarctica and the Arctic's pack.
      const rgb sea = std::fabs(lat) > 78.0 ? rgb{220, 228, 236} : w;
      const rgb c = mix(sea, l, share);
      char* out = &bytes[54 + static_cast<size_t>(t) * row + static_cast<size_t>(s) * 3];
      out[0] = static_cast<char>(std::lround(c.b));
      out[1] = static_cast<char>(std::lround(c.g));
      out[2] = static_cast<char>(std::lround(c.r));
    }
  return bytes;
}

}  // namespace

int WD_write_earth_pictures(const std::string& etopo, const std::string& bitmaps, std::string* err)
{
  wd_etopo e;
  // The whole grid: every latitude, longitudes 0 to 360 east.
  if (!WD_read_etopo(etopo, -90, 90, 0, 360, &e, err)) return 0;
  std::error_code ec;
  std::filesystem::create_directories(bitmaps, ec);
  for (int half = 1; half <= 2; ++half)
    if (!WD_write_text(bitmaps + "/earth" + std::to_string(half) + ".bmp", half_bmp(e, half), err)) return 0;
  return 1;
}
