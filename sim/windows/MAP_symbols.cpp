// The symbols of the map: icons from the widget atlas or an aircraft's top
// view, and airports as filled runway shapes with their name.
#include <algorithm>
#include <cmath>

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

constexpr int ATLAS_SLOT = 468;
constexpr int ACF_TOP_SLOT0 = 180;

struct icon_cell {
  int type;
  float s1, s2, t1, t2;
};
constexpr icon_cell ICONS[] = {
    {2, 432, 446, 256, 272},   {3, 396, 410, 220, 236},   {5, 414, 428, 238, 254},   {6, 432, 446, 220, 236},
    {8, 432, 446, 238, 254},   {97, 378, 392, 220, 236},  {98, 378, 392, 238, 254},  {100, 485, 500, 238, 289},
    {101, 467, 482, 238, 289}, {102, 450, 464, 256, 272}, {103, 450, 464, 238, 254}, {104, 450, 464, 220, 236},
};

// Label placement of the airport being drawn.
float ymin = 0, xsum = 0;
int vrts = 0;

constexpr double DEG = M_PI / 180.0;

}  // namespace

void plot_icon(float x, float y, int color, int obj_type, int I)
{
  float s1 = 0, s2 = 512, t1 = 0, t2 = 512, psi = 0, dx = 0, dy = 0;
  int slot = ATLAS_SLOT;
  if (obj_type == 99) {
    if (I < 0 || I >= ACF_SLOTS) return;
    slot = ACF_TOP_SLOT0 + I;
    psi = flt[I].psi;
    const float sx = veh[I].size_x > 0 ? veh[I].size_x : 1.0f, sz = veh[I].size_z > 0 ? veh[I].size_z : 1.0f;
    dx = std::sqrt(sx / sz) * 15.0f;
    dy = std::sqrt(sz / sx) * 15.0f;
  } else {
    const icon_cell* c = std::find_if(std::begin(ICONS), std::end(ICONS), [&](const icon_cell& k) { return k.type == obj_type; });
    if (c == std::end(ICONS)) {
      __MACIBM_alert(0, "Bad plot_icon type!", "", "", "", ALERT_FATAL, "1_terrain", 551);
      return;
    }
    s1 = c->s1, s2 = c->s2, t1 = c->t1, t2 = c->t2;
    dx = (s2 - s1) / 2, dy = (t2 - t1) / 2;
  }
  MAP_icon_quad(slot, color, x, y, s1, s2, t1, t2, dx, dy, psi);
  if (obj_type == 99 && I == 0 && mnw.top_win == 19) MAP_range_rings(x, y);
}

void MAP_icon_quad(int slot, int color, float x, float y, float s1, float s2, float t1, float t2, float dx, float dy,
                   float psi)
{
  if (s2 <= 0 || t2 <= 0) return;
  const float scale = 1.0f / 512.0f;
  const float c = std::cos(psi * static_cast<float>(DEG)), s = std::sin(psi * static_cast<float>(DEG));
  OGL_2dquad(slot, color, 1, x - dx * c - dy * s, y - dy * c + dx * s, s1 * scale, t1 * scale, x - dx * c + dy * s,
             y + dy * c + dx * s, s1 * scale, t2 * scale, x + dx * c + dy * s, y + dy * c - dx * s, s2 * scale,
             t2 * scale, x + dx * c - dy * s, y - dy * c - dx * s, s2 * scale, t1 * scale, 1, OGL_AL_BLEND);
}

void MAP_range_rings(float x, float y)
{
  constexpr int PAL_RINGS = 61;
  const float r = 20.0f * con.nmtomtrs * mnw.map_pix_per_meter;
  OGL_framecircle(PAL_RINGS, x, y, r);
  OGL_string(PAL_RINGS, x + 2, y + r + 2, "20 nm", 9999, 100);
  OGL_framecircle(PAL_RINGS, x, y, r / 2);
  OGL_string(PAL_RINGS, x + 2, y + r / 2 + 2, "10 nm", 9999, 100);
  for (int a = 0; a < 360; a += 30) OGL_line(PAL_RINGS, 1, x, y, x + r * lookup_sin[a], y - r * lookup_cos[a]);
}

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
