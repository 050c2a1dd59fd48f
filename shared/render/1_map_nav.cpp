// Navigation aids on the chart: the symbol of each kind (a beacon cell, the
// VOR's compass rose, a localizer's feather along its back course, marker
// beacons turned with their course) and the label box with the name,
// identifier and frequency.
#include <cmath>
#include <cstring>
#include <string>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "1_map_symbols.h"

namespace {

constexpr int ATLAS_SLOT = 468;
constexpr float D2R = static_cast<float>(M_PI) / 180.0f;
constexpr int PAL_LABEL_BOX = 49;

// Pixel rectangle on the 512 by 512 atlas sheet; all zeros stands for a type with no cell, which
// plot_nav tests through s2.
struct nav_cell {
  float s1, s2, t1, t2;
};

// The localizer's feather: a spike along the back course with a narrow
// arrowhead, longer in the larger window.
void feather(float x, float y, int color, const vec_nav_struct& v)
{
  const bool big = mnw.top_win == 23;
  // The added 180 degrees gives the back course: psi_true 90 with no north offset gives 270, so
  // the sine is -1 and the spike runs to the left of (x, y).
  const float a = (z_north_os(v.lat, v.lon) + v.psi_true + 180.0f) * D2R;
  // W exceeds L, so the two side tips lie beyond the middle one and the tail end is notched.
  const float L = mnw.map_zoom * (big ? 55.0f : 25.0f), W = mnw.map_zoom * (big ? 60.0f : 30.0f);
  const float p1[2] = {x + L * std::sin(a), y + L * std::cos(a)};
  const float p2[2] = {x + W * std::sin(a - 4.0f * D2R), y + W * std::cos(a - 4.0f * D2R)};
  const float p3[2] = {x + W * std::sin(a + 4.0f * D2R), y + W * std::cos(a + 4.0f * D2R)};
  OGL_line(color, 1, x, y, p1[0], p1[1]);
  OGL_line(color, 1, x, y, p2[0], p2[1]);
  OGL_line(color, 1, x, y, p3[0], p3[1]);
  OGL_line(color, 1, p1[0], p1[1], p2[0], p2[1]);
  OGL_line(color, 1, p1[0], p1[1], p3[0], p3[1]);
}

void label(float x, float y, int color, int type, const vec_nav_struct& v)
{
  const bool big = mnw.top_win == 23;
  const bool course = type == 4 || type == 5;
  const float d2 = big ? 30.0f : type == 2 ? 20.0f : 40.0f;
  // In the larger window the leader starts 8 pixels off the symbol, but for types 4 and 5 at the
  // point itself.
  const float d1 = big ? (course ? 0.0f : 8.0f) : 0.0f;
  const float ax = x + d2, ay = y - d2;
  if (big) OGL_line(color, 1, x + d1, y - d1, ax, ay);
  if (big || stg.mapW_tab == 0 || stg.mapW_tab == 1) OGL_fillrect(PAL_LABEL_BOX, 0.5f, ax - 13, ay - 10, 63, 20);
  OGL_framerect(color, 1, ax - 13, ay - 10, 63, 20);
  OGL_string(color, ax - 11, ay + 1, v.nav_name.substr(0, 10), 9999, 100);
  // strnlen stops at the array's size, so an identifier that fills nav_id without a terminator is
  // not read past its end.
  OGL_string(color, ax - 11, ay - 8, std::string(v.nav_id, strnlen(v.nav_id, sizeof v.nav_id)), 9999, 100);
  // Type 2 shows frq as a whole number, the others in hundredths: 11030 reads 110.30.
  if (type == 2)
    OGL_number(color, ax + 19, ay - 8, static_cast<float>(v.frq), 3, 0, 101);
  else
    OGL_number(color, ax + 19, ay - 8, static_cast<float>(v.frq) / 100.0f, 5, 2, 101);
}

}  // namespace

void plot_nav(float x, float y, int color, int obj_type, int I)
{
  const bool big = mnw.top_win == 23;
  nav_cell cell{0, 0, 0, 0};
  float psi = 0.0f;
  const bool known = (obj_type >= 2 && obj_type <= 9) || obj_type == 12;
  if (!known) {
    __MACIBM_alert(0, "Bad plot_nav type!", "", "", "", ALERT_FATAL, "1_terrain", 449);
    return;
  }
  // An index outside vec_nav draws nothing and raises no alert, unlike an unknown type.
  if (I < 0 || static_cast<size_t>(I) >= vec_nav.size()) return;
  const vec_nav_struct& v = vec_nav[static_cast<size_t>(I)];
  switch (obj_type) {
  case 2: cell = {378, 392, 256, 272}; break;
  case 3:
    if (big) {
      cell = {378, 392, 274, 290};
    } else {  // the compass rose, turned to magnetic north
      cell = {306, 377, 219, 290};
      psi = -env.mag_var;
    }
    break;
  // cell stays all zeros here, so the quad below is skipped and the feather is the whole symbol.
  case 4: case 5: feather(x, y, color, v); break;
  case 6: cell = {396, 410, 238, 254}; break;
  case 7: case 8: case 9:
    cell = {396, 410, 256, 272};
    psi = v.psi_true;
    break;
  default: cell = {450, 464, 274, 290}; break;  // 12
  }
  if (cell.s2 > 0)
    MAP_icon_quad(ATLAS_SLOT, color, x, y, cell.s1, cell.s2, cell.t1, cell.t2, (cell.s2 - cell.s1) / 2,
                  (cell.t2 - cell.t1) / 2, psi);
  // Types 6 to 9 get no label, and types 4 and 5 get one only in window 23.
  const bool labelled = obj_type == 2 || obj_type == 3 || obj_type == 12 || ((obj_type == 4 || obj_type == 5) && big);
  if (labelled) label(x, y, color, obj_type, v);
}
