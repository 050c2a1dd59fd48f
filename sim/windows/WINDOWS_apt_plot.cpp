// The airport diagram of the utility windows: any airport of the database,
// its runways filling a rectangle. Local coordinates are taken around the
// airport itself, so the region's corner moves for the drawing and comes
// back before anything else can see it.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "MAP_plot.h"
#include "WINDOWS_atm.h"

namespace {

constexpr float FILL = 0.9f;        // the runways fill this much of the tighter direction
constexpr float PLOT_ZOOM = 100.0f;  // zoomed in far enough that runways draw as shapes
constexpr int COL_RUNWAYS = 40;

// The region's corner and the map's settings, put back when the drawing ends
// whichever way it ends.
class kept_frame {
public:
  kept_frame()
      : lat_(env.lat_sou), lon_(env.lon_wes), zoom_(mnw.map_zoom), ppm_(mnw.map_pix_per_meter),
        os_x_(mnw.map_os_x), os_z_(mnw.map_os_z), x1_(mnw.map_x1_pix), y1_(mnw.map_y1_pix)
  {
  }
  ~kept_frame()
  {
    env.lat_sou = lat_, env.lon_wes = lon_;
    mnw.map_zoom = zoom_, mnw.map_pix_per_meter = ppm_;
    mnw.map_os_x = os_x_, mnw.map_os_z = os_z_;
    mnw.map_x1_pix = x1_, mnw.map_y1_pix = y1_;
  }
  kept_frame(const kept_frame&) = delete;
  kept_frame& operator=(const kept_frame&) = delete;

private:
  decltype(env.lat_sou) lat_;
  decltype(env.lon_wes) lon_;
  float zoom_, ppm_, os_x_, os_z_, x1_, y1_;
};

bool has_runways(int apt_wrl)
{
  return apt_wrl >= 0 && static_cast<size_t>(apt_wrl) < vec_apt.size() && !vec_apt[static_cast<size_t>(apt_wrl)].rwy.empty();
}

// Moves the local frame to the airport: its first runway end, to whole degrees.
void frame_on_airport(int apt_wrl)
{
  const vec_rwy_struct& r = vec_apt[static_cast<size_t>(apt_wrl)].rwy[0];
  env.lat_sou = static_cast<decltype(env.lat_sou)>(std::round(r.lat));
  env.lon_wes = static_cast<decltype(env.lon_wes)>(std::round(r.lon));
}

// The fitting in the frame already moved.
apt_plot_fit fit_in_frame(int apt_wrl, float aptx1, float apty1, float aptx2, float apty2)
{
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(apt_wrl)];
  double xmin = 9.9e9, xmax = -9.9e9, zmin = 9.9e9, zmax = -9.9e9;
  for (size_t k = 0; k < a.rwy.size(); ++k) {
    float la[4], lo[4], el[4];
    plot_build_rwy(apt_wrl, static_cast<int>(k), la, lo, el, 0);
    for (int c = 0; c < 4; ++c) {
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, la[c], lo[c], a.h);
      xmin = std::min(xmin, x), xmax = std::max(xmax, x);
      zmin = std::min(zmin, z), zmax = std::max(zmax, z);
    }
  }
  apt_plot_fit f{};
  f.x1_pix = (aptx1 + aptx2) / 2;
  f.y1_pix = (apty1 + apty2) / 2;
  f.os_x = static_cast<float>((xmin + xmax) / 2);
  f.os_z = static_cast<float>((zmin + zmax) / 2);
  // A direction without extent (a runway of no width) leaves the other to decide.
  double scale = 9.9e9;
  if (xmax > xmin) scale = std::min(scale, (aptx2 - aptx1) / (xmax - xmin));
  if (zmax > zmin) scale = std::min(scale, (apty2 - apty1) / (zmax - zmin));
  if (!(scale < 9.9e9) || !(scale > 0)) return f;
  f.pix_per_meter = static_cast<float>(FILL * scale);
  f.ok = 1;
  return f;
}

}  // namespace

apt_plot_fit apt_plot_fitting(int apt_wrl, float aptx1, float apty1, float aptx2, float apty2)
{
  if (!has_runways(apt_wrl)) return {};
  const kept_frame kept;
  frame_on_airport(apt_wrl);
  return fit_in_frame(apt_wrl, aptx1, apty1, aptx2, apty2);
}

void util_any_apt_plot(int apt_wrl, float aptx1, float apty1, float aptx2, float apty2)
{
  if (!has_runways(apt_wrl)) return;
  const kept_frame kept;
  frame_on_airport(apt_wrl);
  const apt_plot_fit f = fit_in_frame(apt_wrl, aptx1, apty1, aptx2, apty2);
  if (!f.ok) return;
  mnw.map_zoom = PLOT_ZOOM;
  mnw.map_x1_pix = f.x1_pix, mnw.map_y1_pix = f.y1_pix;
  mnw.map_os_x = f.os_x, mnw.map_os_z = f.os_z;
  mnw.map_pix_per_meter = f.pix_per_meter;
  plot_build_apt(0, 0, COL_RUNWAYS, apt_wrl, 1, 0);
}
