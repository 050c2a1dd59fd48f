// The chart's layers over the base and the airports: navigation aids,
// objects, line features, airways, fixes, ships and the forest fire, and the
// weather radar picture of the radar chart.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "MAP_plot.h"
#include "OGL_STATE.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"

namespace {

constexpr int PAL_WHITE = 43, PAL_AIRWAY = 64;
constexpr int ICON_OBJECT = 3, ICON_FIX = 97, ICON_FIRE = 104;
constexpr int LAST_OF_CHAIN = -999;

bool in_rect(float sx, float sy)
{
  return sx >= mnw.map_x1_pix && sx <= mnw.map_x2_pix && sy >= mnw.map_y1_pix && sy <= mnw.map_y2_pix;
}

// Whether a mark drawn about (sx, sy), reaching at most margin pixels from
// it, can show inside the map rectangle; the rest would only be cut away by
// the map's scissor box, so it is not drawn at all.
bool near_rect(float sx, float sy, float margin)
{
  if (!MAP_cull_outside) return true;
  return sx >= mnw.map_x1_pix - margin && sx <= mnw.map_x2_pix + margin && sy >= mnw.map_y1_pix - margin &&
         sy <= mnw.map_y2_pix + margin;
}

// A fix's icon and its name below it; a navaid's symbol and label box (a
// localizer's feather grows with the zoom).
constexpr float FIX_REACH = 64;
float navaid_reach(int type)
{
  return type == 4 || type == 5 ? 64.0f * std::max(mnw.map_zoom, 1.0f) + 16.0f : 128.0f;
}

// Cells i1 <= i < i2, j1 <= j < j2 of the grid.
template <typename F>
void each_cell(const map_cells& cells, F f)
{
  for (int i = std::max(cells.i1, 0); i < cells.i2 && i < REGN_IDIM; ++i)
    for (int j = std::max(cells.j1, 0); j < cells.j2 && j < REGN_JDIM; ++j) f(buc[i][j]);
}

}  // namespace

bool MAP_nav_shown(int type, int top_win)
{
  if (top_win == 23) return (type >= 2 && type <= 9) || type == 12;
  return type == 2 || type == 3 || type == 12;
}

void MAP_plot_navaids(int colour)
{
  for (size_t n = 0; n < vec_nav.size(); ++n) {
    const vec_nav_struct& v = vec_nav[n];
    if (!v.inreg || !MAP_nav_shown(v.type, mnw.top_win)) continue;
    float sx, sy;
    MAP_latlon_to_pix(v.lat, v.lon, v.h, &sx, &sy);
    if (near_rect(sx, sy, navaid_reach(v.type))) plot_nav(sx, sy, colour, v.type, static_cast<int>(n));
  }
}

void MAP_plot_objects(const map_cells& cells, int colour)
{
  each_cell(cells, [&](const buc_struct& b) {
    for (const vec_ins_struct& in : b.vec_ins) {
      if (in.mod < 0 || static_cast<size_t>(in.mod) >= vec_mod.size()) continue;
      const int t = vec_mod[static_cast<size_t>(in.mod)].mod_type;
      if (t != 2 && t != 3) continue;
      float sx, sy;
      MAP_xz_to_pix(in.xyzpsi[0], in.xyzpsi[2], &sx, &sy);
      if (in_rect(sx, sy)) plot_icon(sx, sy, colour, ICON_OBJECT, 0);
    }
  });
}

void MAP_plot_lines(const map_cells& cells)
{
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  const float a = std::clamp((mnw.map_zoom - 1.0f) * 0.16667f + 0.5f, 0.5f, 1.0f);
  using list = std::vector<vec_lin_struct> buc_struct::*;
  static const std::pair<list, int> kinds[] = {{&buc_struct::vec_roads, 43}, {&buc_struct::vec_trail, 54},
                                               {&buc_struct::vec_rails, 66}, {&buc_struct::vec_power, 52},
                                               {&buc_struct::vec_taxis, 58}, {&buc_struct::vec_river, 53}};
  for (const auto& [member, colour] : kinds) {
    OGL_setcolorINDEX(colour, a);
    each_cell(cells, [&](const buc_struct& b) {
      const std::vector<vec_lin_struct>& segs = b.*member;
      if (segs.empty()) return;
      glBegin(GL_LINE_STRIP);
      for (const vec_lin_struct& s : segs) {
        float sx, sy;
        MAP_xz_to_pix((s.data[0] + s.data[3]) / 2, (s.data[2] + s.data[5]) / 2, &sx, &sy);
        glVertex2f(mnw.win_x + sx, mnw.win_y + sy);
        if (s.data[8] == LAST_OF_CHAIN) {
          glEnd();
          glBegin(GL_LINE_STRIP);
        }
      }
      glEnd();
    });
  }
}

void MAP_plot_airways(int mode)
{
  const int lohi = mode == 0 ? 1 : 2;
  for (const vec_awy_struct& w : vec_awy) {
    if (!w.inreg || w.lohi != lohi) continue;
    float x[2], y[2];
    for (int k = 0; k < 2; ++k) {
      MAP_latlon_to_pix(w.lat[k], w.lon[k], 0.0, &x[k], &y[k]);
      x[k] = std::trunc(x[k]), y[k] = std::trunc(y[k]);
    }
    // The line and the name's box at its middle, both within the ends'
    // box widened by the name.
    const float reach = 3.0f * static_cast<float>(w.awy_name.size()) + 16.0f;
    if (MAP_cull_outside && (std::max(x[0], x[1]) < mnw.map_x1_pix - reach ||
                             std::min(x[0], x[1]) > mnw.map_x2_pix + reach ||
                             std::max(y[0], y[1]) < mnw.map_y1_pix - reach ||
                             std::min(y[0], y[1]) > mnw.map_y2_pix + reach))
      continue;
    OGL_line(PAL_AIRWAY, 0.2f, x[0], y[0], x[1], y[1]);
    if (mnw.map_zoom > 2.0f) {
      const float mx = (x[0] + x[1]) / 2, my = (y[0] + y[1]) / 2;
      const float half = 3.0f * static_cast<float>(w.awy_name.size());
      OGL_fillrect(PAL_AIRWAY, 0.3f, mx - half - 1, my - 4, 2 * half + 2, 9);
      OGL_string(PAL_WHITE, mx - half, my - 3, w.awy_name, 9999, 100);
    }
  }
}

void MAP_plot_fixes(int colour)
{
  for (const vec_fix_struct& f : vec_fix) {
    if (!f.inreg) continue;
    float fx, fy;
    MAP_latlon_to_pix(f.lat, f.lon, 0.0, &fx, &fy);
    fx = std::trunc(fx), fy = std::trunc(fy);
    if (!near_rect(fx, fy, FIX_REACH)) continue;
    plot_icon(fx, fy, colour, ICON_FIX, 0);
    OGL_string(colour, fx - 14, fy - 13, std::string(f.fix_name, strnlen(f.fix_name, sizeof f.fix_name)), 9999, 100);
  }
}

void MAP_plot_ships_and_fire()
{
  // Carrier, frigate, oil rig and oil platform; slots 2 and 5 are not charted.
  static const int slot_icon[][2] = {{0, 101}, {1, 100}, {3, 102}, {4, 103}};
  for (const auto& [slot, icon] : slot_icon) {
    if (!ret_xz_inreg(env.boat_x[slot], env.boat_z[slot])) continue;
    float sx, sy;
    MAP_xz_to_pix(env.boat_x[slot], env.boat_z[slot], &sx, &sy);
    plot_icon(sx, sy, PAL_WHITE, icon, 0);
  }
  if (scn.fire_avail && con.sl_T_cel > 0.0f && atm.rain_set == 0.0f) {
    float sx, sy;
    MAP_xz_to_pix(scn.firexyz[0][0], scn.firexyz[0][2], &sx, &sy);
    plot_icon(sx, sy, PAL_WHITE, ICON_FIRE, 0);
  }
}

void MAP_plot_radar()
{
  float ox1, oy1, ox2, oy2;
  MAP_xz_to_pix(ren.cld_buc00_origin_x, ren.cld_buc00_origin_z, &ox1, &oy1);
  MAP_xz_to_pix(ren.cld_buc00_origin_x + ren.all_bucs_dx, ren.cld_buc00_origin_z - ren.all_bucs_dz, &ox2, &oy2);
  radar_tex_plot(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix, ox1, oy1, ox2, oy2, PAL_WHITE, 0.5f,
                 0.0f);
}
