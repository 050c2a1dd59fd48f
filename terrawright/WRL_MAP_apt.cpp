// The airports on the editor's map and the drags that move an airport's
// tower, ramp starts and runway ends.
#include "WRL_MAP_apt.h"

#include <algorithm>
#include <cmath>

#include "1_map_symbols.h"
#include "DO_MAPS.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_services.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"
#include "atlas_cells.h"
#include "hl_gl.h"

int dragging_twr = 0, dragging_sta = 0, dragging_rwy = 0;
int drag_sta = 0, drag_rwy = 0, drag_end = 0;
float os_lat_grab = 0, os_lon_grab = 0;

namespace {

constexpr int COL_AIRPORT = 46, COL_SELECTED = 1, COL_OTHER = 9, COL_TOWER = 1;
constexpr float ZOOM_RUNWAYS = 15.0f, ZOOM_NAME = 4.0f;
constexpr float DEG = 0.017453292f;
constexpr float FT_TO_M = 0.3048f;

// The airport plot_build_apt is drawing, which a grab makes current.
int apt_drawn = -1;

// An 8 by 8 atlas cell drawn 8 by 8 pixels round (x, y), turned by psi.
void atlas_mark(int id, int color, float x, float y, float psi)
{
  const atlas_rect& r = atlas_cell[id].r;
  MAP_icon_quad(TEX_ATLAS, color, x, y, static_cast<float>(r.s0), static_cast<float>(r.s1), static_cast<float>(r.t0),
                static_cast<float>(r.t1), 4, 4, psi);
}

bool has_airport(int apt_wrl) { return apt_wrl >= 0 && static_cast<size_t>(apt_wrl) < vec_apt.size(); }

bool mouse_in_map()
{
  return mnw.mx >= mnw.map_x1_pix && mnw.mx <= mnw.map_x2_pix && mnw.my >= mnw.map_y1_pix && mnw.my <= mnw.map_y2_pix;
}

// Metres along a degree of latitude.
float deg_mtrs() { return con.planet_deg_mtrs > 0 ? con.planet_deg_mtrs : 111120.0f; }

// A point moved from (lat, lon) by east and north metres, on a flat patch.
void offset(float lat, float lon, float east, float north, float* to_lat, float* to_lon)
{
  *to_lat = lat + north / deg_mtrs();
  *to_lon = lon + east / (deg_mtrs() * std::cos(lat * DEG));
}

// The grab square of side 2 x sqrt(zoom) around (x, y), clockwise on the screen.
int grab(float x, float y, float lat, float lon)
{
  const float h = std::sqrt(mnw.map_zoom);
  return drag_something(x - h, y - h, x - h, y + h, x + h, y + h, x + h, y - h, lat, lon);
}

void grab_frame(int color, float x, float y)
{
  const float h = std::sqrt(mnw.map_zoom);
  OGL_framerect(color, 1.0f, x - h, y - h, 2 * h, 2 * h);
}

bool has_tower(const vec_apt_struct& a) { return std::fabs(a.twr_lat) > 0.01f || std::fabs(a.twr_lon) > 0.01f; }

// The things of airport apt_wrl a click grabs: the tower first, then the ramp
// starts, then the runway ends.
void grab_things(int apt_wrl)
{
  vec_apt_struct& a = vec_apt[static_cast<size_t>(apt_wrl)];
  if (has_tower(a) && grab(ret_x_pix(a.twr_lon, a.twr_lat), ret_y_pix(a.twr_lat), a.twr_lat, a.twr_lon))
    dragging_twr = 1;
  for (size_t s = 0; s < a.sta.size(); ++s) {
    const vec_sta_struct& t = a.sta[s];
    if (!grab(ret_x_pix(t.lon, t.lat), ret_y_pix(t.lat), t.lat, t.lon)) continue;
    dragging_sta = 1;
    drag_sta = wrl_stg.sta_index = static_cast<int>(s);
  }
  for (size_t r = 0; r < a.rwy.size(); ++r)
    for (int end = 0; end < 2; ++end) {
      float lat, lon;
      WRL_runway_end(apt_wrl, static_cast<int>(r), end, &lat, &lon);
      if (!grab(ret_x_pix(lon, lat), ret_y_pix(lat), lat, lon)) continue;
      dragging_rwy = 1;
      drag_rwy = wrl_stg.rwy_index = static_cast<int>(r);
      drag_end = end;
    }
}

// The grabbed thing follows the mouse, less the offset of the grab.
void drag_things(int apt_wrl)
{
  vec_apt_struct& a = vec_apt[static_cast<size_t>(apt_wrl)];
  const float lat = ret_lat(mnw.my) - os_lat_grab, lon = ret_lon(mnw.mx, mnw.my) - os_lon_grab;
  if (dragging_twr) {
    a.twr_lat = lat, a.twr_lon = lon;
  } else if (dragging_sta && static_cast<size_t>(drag_sta) < a.sta.size()) {
    a.sta[static_cast<size_t>(drag_sta)].lat = lat, a.sta[static_cast<size_t>(drag_sta)].lon = lon;
  } else if (dragging_rwy && static_cast<size_t>(drag_rwy) < a.rwy.size()) {
    WRL_move_runway_end(apt_wrl, drag_rwy, drag_end, lat, lon);
  } else {
    return;
  }
  wrl_stg.apt_dirty = 1;
}

// The four pavement corners of a runway with its blast pads, as the files
// give them in feet: [0] near left, [1] near right, [2] far left, [3] far right.
void runway_corners(const vec_rwy_struct& r, float lat[4], float lon[4])
{
  const float blas = std::trunc(r.blast), blasR = (r.blast - blas) * 10000.0f;
  const float w = r.width / 2 * FT_TO_M;
  const float l1 = (r.len / 2 + blas) * FT_TO_M, l2 = (r.len / 2 + blasR) * FT_TO_M;
  const float A[4] = {-w, w, -w, w}, B[4] = {l1, l1, -l2, -l2};
  const float c = std::cos(r.psi_true * DEG), s = std::sin(r.psi_true * DEG);
  for (int k = 0; k < 4; ++k) offset(r.lat, r.lon, A[k] * c - B[k] * s, -A[k] * s - B[k] * c, &lat[k], &lon[k]);
}

}  // namespace

int drag_something(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, float lat,
                   float lon)
{
  if (!mnw.mouse_clicked || wrl_stg.mainW_tab != 3 || !mouse_in_map()) return 0;
  if (dragging_twr || dragging_sta || dragging_rwy) return 0;
  const float x = mnw.mx, z = -mnw.my;
  if (!inside_cw_reg(x0, -y0, x1, -y1, x, z, 0) || !inside_cw_reg(x1, -y1, x2, -y2, x, z, 0) ||
      !inside_cw_reg(x2, -y2, x3, -y3, x, z, 0) || !inside_cw_reg(x3, -y3, x0, -y0, x, z, 0))
    return 0;
  os_lat_grab = ret_lat(mnw.my) - lat;
  os_lon_grab = ret_lon(mnw.mx, mnw.my) - lon;
  wrl_stg.apt_index = apt_drawn;
  return 1;
}

int dragging_this_apt(int apt_wrl)
{
  return mnw.now_dragging && wrl_stg.apt_index == apt_wrl && mouse_in_map() ? 1 : 0;
}

void WRL_runway_end(int apt_wrl, int rwy_wrl, int end, float* lat, float* lon)
{
  const vec_rwy_struct& r = vec_apt[static_cast<size_t>(apt_wrl)].rwy[static_cast<size_t>(rwy_wrl)];
  const float half = r.len / 2 * FT_TO_M * (end == 0 ? -1.0f : 1.0f);
  offset(r.lat, r.lon, half * std::sin(r.psi_true * DEG), half * std::cos(r.psi_true * DEG), lat, lon);
}

void WRL_move_runway_end(int apt_wrl, int rwy_wrl, int end, float lat, float lon)
{
  float olat, olon;
  WRL_runway_end(apt_wrl, rwy_wrl, 1 - end, &olat, &olon);
  vec_rwy_struct& r = vec_apt[static_cast<size_t>(apt_wrl)].rwy[static_cast<size_t>(rwy_wrl)];
  const float nlat = end == 0 ? lat : olat, nlon = end == 0 ? lon : olon;
  const float flat = end == 0 ? olat : lat, flon = end == 0 ? olon : lon;
  r.lat = (nlat + flat) / 2;
  r.lon = (nlon + flon) / 2;
  const float north = (flat - nlat) * deg_mtrs(), east = (flon - nlon) * deg_mtrs() * std::cos(r.lat * DEG);
  r.len = std::hypot(east, north) / FT_TO_M;
  if (r.len > 0) {
    const float psi = std::atan2(east, north) / DEG;
    r.psi_true = psi < 0 ? psi + 360.0f : psi;
  }
}

void plot_build_apt(float x, float y, int color, int apt_wrl, int with_runways, int with_label)
{
  if (!has_airport(apt_wrl)) return;
  apt_drawn = apt_wrl;
  vec_apt_struct& a = vec_apt[static_cast<size_t>(apt_wrl)];
  float ymin = y - 12, xsum = x;
  int vrts = 1;
  if (with_runways && mnw.map_zoom < ZOOM_RUNWAYS) {
    plot_icon(x, y, color, 98, 0);
  } else {
    grab_things(apt_wrl);
    if (dragging_this_apt(apt_wrl)) drag_things(apt_wrl);
    if (with_runways) {
      OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
      OGL_setcolorINDEX(color, 1.0f);
      glBegin(GL_QUADS);
    }
    for (const vec_rwy_struct& r : a.rwy) {
      float la[4], lo[4], px[4], py[4];
      runway_corners(r, la, lo);
      for (int k = 0; k < 4; ++k) {
        px[k] = ret_x_pix(lo[k], la[k]), py[k] = ret_y_pix(la[k]);
        ymin = std::min(ymin, py[k]);
        xsum += px[k];
      }
      vrts += 4;
      if (with_runways)
        for (int k : {2, 3, 1, 0}) glVertex2f(mnw.win_x + px[k], mnw.win_y + py[k]);
    }
    if (with_runways) glEnd();
    for (size_t r = 0; r < a.rwy.size(); ++r)
      for (int end = 0; end < 2; ++end) {
        float lat, lon;
        WRL_runway_end(apt_wrl, static_cast<int>(r), end, &lat, &lon);
        grab_frame(color, ret_x_pix(lon, lat), ret_y_pix(lat));
      }
    for (size_t s = 0; s < a.sta.size(); ++s) {
      const vec_sta_struct& t = a.sta[s];
      const bool selected = apt_wrl == wrl_stg.apt_index && static_cast<int>(s) == wrl_stg.sta_index;
      const float sx = ret_x_pix(t.lon, t.lat), sy = ret_y_pix(t.lat);
      atlas_mark(AT_MAP_RAMP_START, selected ? COL_SELECTED : COL_OTHER, sx, sy, t.psi);
      grab_frame(selected ? COL_SELECTED : COL_OTHER, sx, sy);
    }
    if (has_tower(a)) {
      const float tx = ret_x_pix(a.twr_lon, a.twr_lat), ty = ret_y_pix(a.twr_lat);
      atlas_mark(AT_MAP_TOWER, COL_TOWER, tx, ty, 0);
      grab_frame(COL_TOWER, tx, ty);
    }
  }
  if (with_label && mnw.map_zoom > ZOOM_NAME) {
    const float n = static_cast<float>(a.apt_name.size());
    OGL_string(color, xsum / static_cast<float>(vrts) - 1.5f * n, ymin - 10, a.apt_name, 3 * n, 100);
  }
}

void WRL_map_airports()
{
  if (!mnw.now_dragging) dragging_twr = dragging_sta = dragging_rwy = 0;
  for (int lcl = 0; lcl <= apt_lcl_max && lcl < LCL_APT_MAX; ++lcl) {
    const int a = apt_lcl_to_wrl[lcl];
    if (!has_airport(a) || vec_apt[static_cast<size_t>(a)].rwy.empty()) continue;
    const vec_rwy_struct& r = vec_apt[static_cast<size_t>(a)].rwy[0];
    plot_build_apt(ret_x_pix(r.lon, r.lat), ret_y_pix(r.lat), COL_AIRPORT, a, 1, 1);
  }
}
