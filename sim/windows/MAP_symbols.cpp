// The map window's airports as filled runway shapes with their name; the
// icons come from the symbols both programs share.
#include <algorithm>
#include <cmath>

#include "1_map_symbols.h"
#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "MAP_plot.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

// Label placement of the airport being drawn.
float ymin = 0, xsum = 0;
int vrts = 0;

constexpr double DEG = M_PI / 180.0;

}  // namespace

void plot_build_rwy(int apt_wrl, int rwy_wrl, float corner_lat[4], float corner_lon[4], float corner_ele[4],
                    int plot_runways)
{
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(apt_wrl)];
  const vec_rwy_struct& r = a.rwy[static_cast<size_t>(rwy_wrl)];
  double X, Y, Z;
  xdob_xyz_with_latlonel(&X, &Y, &Z, r.lat, r.lon, a.h);
  const double psi = (r.psi_true + z_north_os(r.lat, r.lon)) * DEG;
  const float blas = std::trunc(r.blast);
  const float blasR = (r.blast - blas) * 10000.0f;
  const float w = r.width / 2;
  const float s_len1 = r.len / 2 + blas * con.fttomtrs, s_len2 = r.len / 2 + blasR * con.fttomtrs;
  const float A[4] = {-w, w, -w, w}, B[4] = {s_len1, s_len1, -s_len2, -s_len2};
  float px[4], py[4];
  for (int k = 0; k < 4; ++k) {
    const double x = X + A[k] * std::cos(psi) - B[k] * std::sin(psi);
    const double z = Z + A[k] * std::sin(psi) + B[k] * std::cos(psi);
    double lat, lon, ele;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, x, Y, z);
    corner_lat[k] = static_cast<float>(lat), corner_lon[k] = static_cast<float>(lon),
    corner_ele[k] = static_cast<float>(ele);
    MAP_xz_to_pix(x, z, &px[k], &py[k]);
    ymin = std::min(ymin, py[k]);
    xsum += px[k];
  }
  vrts += 4;
  if (plot_runways)
    for (int k : {2, 3, 1, 0}) glVertex2f(mnw.win_x + px[k], mnw.win_y + py[k]);
}

void plot_build_apt(float x, float y, int color, int apt_wrl, int plot_runways, int plot_name)
{
  if (apt_wrl < 0 || static_cast<size_t>(apt_wrl) >= vec_apt.size()) return;
  ymin = y - 12, xsum = x, vrts = 1;
  if (!plot_runways || mnw.map_zoom >= 15.0f) {
    if (plot_runways) {
      OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
      OGL_setcolorINDEX(color, 1.0f);
      glBegin(GL_QUADS);
    }
    float la[4], lo[4], el[4];
    for (size_t r = 0; r < vec_apt[static_cast<size_t>(apt_wrl)].rwy.size(); ++r)
      plot_build_rwy(apt_wrl, static_cast<int>(r), la, lo, el, plot_runways);
    if (plot_runways) glEnd();
  } else {
    plot_icon(x, y, color, 98, 0);
  }
  if (plot_name && mnw.map_zoom > 4.0f) {
    const float n = static_cast<float>(vec_apt[static_cast<size_t>(apt_wrl)].apt_name.size());
    OGL_string(color, xsum / static_cast<float>(vrts) - 1.5f * n, ymin - 10, vec_apt[static_cast<size_t>(apt_wrl)].apt_name,
               3 * n, 100);
  }
}
