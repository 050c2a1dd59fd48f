// The gear doors tab: ten small frames, each with the door's kind, hinge and
// angles and a drawing of its outline. A click in a drawing picks the corner
// nearest to it; a drag then moves that corner until the button comes up.
#include <algorithm>
#include <cmath>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "PLN_GEAR.h"
#include "PLN_SCREEN.h"
#include "PLN_SPECS.h"

int pln_door_b_sel = -9, pln_door_c_sel = -9;

namespace {

constexpr int FRAME_KIND = 13, PANEL_KIND = 15;
constexpr int GRID_COLOUR = 55, OUTLINE_COLOUR = 40;
constexpr int NO_SEL = -9, CORNERS = 4;
constexpr float BOX_DX = 160, BOX_DY = 110, SIDE_REACH = 0.75f;

const std::string& txt(int n) { return stl.text[n]; }

// The door's outline: drawn from the middle of the box's top edge (the
// hinge line), k pixels per unit; a click in the box picks a corner.
void door_outline(int b, float x1, float y1)
{
  veh_struct& v = veh[0];
  const float x2 = x1 + BOX_DX, y2 = y1 + BOX_DY;
  const float xm = (x1 + x2) * 0.5f;
  const float k = BOX_DY / v.gear_door_size;
  if (mnw.mouse_lifted) pln_door_b_sel = pln_door_c_sel = NO_SEL;
  float nearest = 9.9e9f;
  for (int i = 0; i <= 10; ++i) {
    OGL_line(GRID_COLOUR, 0.5f, x1 + i * 16.0f, y1, x1 + i * 16.0f, y2);
    OGL_line(GRID_COLOUR, 0.5f, x1, y1 + i * 11.0f, x2, y1 + i * 11.0f);
  }
  const btn_box box{x1, y1, x2, y2};
  float(*geo)[3] = v.gear_door_geo[b];
  for (int c = 0; c < CORNERS; ++c) {
    const int n = (c + 1) % CORNERS;
    const float px = xm + k * geo[c][2], py = y2 + k * geo[c][1];
    OGL_line(OUTLINE_COLOUR, 1.0f, px, py, xm + k * geo[n][2], y2 + k * geo[n][1]);
    OGL_framerect(OUTLINE_COLOUR, 1.0f, px - 2, py - 2, 5, 5);
    if (mnw.mouse_clicked && BTN_box_holds(box, mnw.mx, mnw.my)) {
      const float dist = std::hypot(mnw.mx - px, mnw.my - py);
      if (dist < nearest) {
        nearest = dist;
        pln_door_c_sel = c;
        pln_door_b_sel = b;
      }
    }
    // Sideways within reach of the middle, never above the hinge line.
    const float reach = SIDE_REACH * v.gear_door_size;
    geo[c][2] = std::clamp(geo[c][2], -reach, reach);
    geo[c][1] = std::clamp(geo[c][1], -v.gear_door_size, 0.0f);
  }
  // The new place is held in the limits in the next frame, before it is drawn.
  if (mnw.now_dragging && b == pln_door_b_sel && pln_door_c_sel >= 0) {
    geo[pln_door_c_sel][2] = (mnw.mx - xm) / k;
    geo[pln_door_c_sel][1] = (mnw.my - y2) / k;
  }
}

void door(int b, float tab_dy)
{
  veh_struct& v = veh[0];
  // Also a size a damaged file left undefined: the drawings divide by it.
  if (!(v.gear_door_size >= 1.0f)) v.gear_door_size = 1.0f;
  const float x0 = 10.0f + 202.0f * (b % 5), y0 = 10.0f + 350.0f * (b / 5);
  float x2 = 0, y2 = 0;
  BTN_subwin(tab_dy, FRAME_KIND, x0, y0, 192, 340, "", &x2, &y2);
  if (v.gear_door_typ[b] != 0) {
    const float x1 = x0 + 16, y1 = y0 + 16;
    BTN_frame2(PANEL_KIND, x1 - 6, y1 - 6, 172, 122, "");
    auto lbl = [&](const char* field, const std::string& label) { return PLN_shown(field, b, label); };
    BTN_flt(x0 + 100, y0 + 252, &v.gear_door_axi_rot[b], 3, 1, 1, lbl("gear_door_axi_rot", txt(189)));
    BTN_flt(x0 + 45, y0 + 202, &v.gear_door_loc[b][2], 4, 1, 1, lbl("gear_door_loc_z", xyz_name(txt(190), 'z')));
    BTN_flt(x0 + 100, y0 + 202, &v.gear_door_loc[b][0], 3, 1, 1, lbl("gear_door_loc_x", xyz_name(txt(538), 'x')));
    BTN_flt(x0 + 145, y0 + 202, &v.gear_door_loc[b][1], 3, 1, 1, lbl("gear_door_loc_y", xyz_name(txt(538), 'y')));
    BTN_flt(x0 + 80, y0 + 152, &v.gear_door_ext_ang[b], 4, 1, 1, lbl("gear_door_ext_ang", txt(191)));
    BTN_flt(x0 + 135, y0 + 152, &v.gear_door_ret_ang[b], 4, 1, 1, lbl("gear_door_ret_ang", txt(539)));
    door_outline(b, x1, y1);
  }
  BTN_textlist(x0 + 92, y0 + 302, &v.gear_door_typ[b], txt(188), PLN_shown("gear_door_typ", b, txt(540)));
}

}  // namespace

void PLN_gear_doors(float tab_dy)
{
  for (int b = 0; b < ACF_GEAR_DOORS; ++b) door(b, tab_dy);
}
