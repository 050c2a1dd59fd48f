// The panel editor's view (zoom and scroll between panel units and screen
// pixels), its instrument slots, and the modifier keys its gestures ask for.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "PLN_PANEL.h"
#include "plat_events.h"

float panel_scroll_zoom = 1.0f;
float panel_scroll_dx = 0.0f, panel_scroll_dy = 0.0f;
float screen_l = 0.0f, screen_b = 0.0f, screen_r = 1024.0f, screen_t = 768.0f;
std::set<int> glo_ins_sel;
int ins_type_glo = 0;

float SCREEN_WIDTH() { return screen_r - screen_l; }
float SCREEN_HEIGHT() { return screen_t - screen_b; }
float HSCREEN_WIDTH() { return SCREEN_WIDTH() / 2.0f; }
float HSCREEN_HEIGHT() { return SCREEN_HEIGHT() / 2.0f; }

// The zoom scales about the middle of the screen rectangle.
float PANEL_TO_SCREEN_X(float x)
{
  const float hw = HSCREEN_WIDTH();
  return (x - hw) * panel_scroll_zoom - panel_scroll_dx + screen_l + hw;
}

float PANEL_TO_SCREEN_Y(float y)
{
  const float hh = HSCREEN_HEIGHT();
  return (y - hh) * panel_scroll_zoom - panel_scroll_dy + screen_b + hh;
}

float SCREEN_TO_PANEL_X(float x)
{
  const float hw = HSCREEN_WIDTH();
  return (x - hw + panel_scroll_dx - screen_l) / panel_scroll_zoom + hw;
}

float SCREEN_TO_PANEL_Y(float y)
{
  const float hh = HSCREEN_HEIGHT();
  return (y - hh + panel_scroll_dy - screen_b) / panel_scroll_zoom + hh;
}

// A panel picture taller than 768 keeps its top 768 units at stored heights
// 0 to 768; instruments on the extra lower part have negative heights.
float BIG_PANEL_CHANGE() { return std::max(ren.tex_dy_vis[PNL_PANEL_TEX] - 768.0f, 0.0f); }

void do_panel_zoom(float inMin, float inFactor, float inMax, float mouse_x, float mouse_y)
{
  const float px = SCREEN_TO_PANEL_X(mouse_x), py = SCREEN_TO_PANEL_Y(mouse_y);
  panel_scroll_zoom *= inFactor;
  if (panel_scroll_zoom < inMin) panel_scroll_zoom = inMin;
  if (panel_scroll_zoom > inMax) panel_scroll_zoom = inMax;
  panel_scroll_dx += PANEL_TO_SCREEN_X(px) - mouse_x;
  panel_scroll_dy += PANEL_TO_SCREEN_Y(py) - mouse_y;
  do_panel_constrain();
}

// The left and bottom edges come last, so a panel smaller than the screen
// sits at the left and bottom with the gap at the right and top.
void do_panel_constrain()
{
  const float r = PANEL_TO_SCREEN_X(PNL_PANEL_DX);
  if (r < screen_r) panel_scroll_dx -= screen_r - r;
  const float l = PANEL_TO_SCREEN_X(0);
  if (l > screen_l) panel_scroll_dx += l - screen_l;
  const float t = PANEL_TO_SCREEN_Y(std::max(768.0f, ren.tex_dy_tot[PNL_PANEL_TEX]));
  if (t < screen_t) panel_scroll_dy -= screen_t - t;
  const float b = PANEL_TO_SCREEN_Y(0);
  if (b > screen_b) panel_scroll_dy += b - screen_b;
}

int allocate_instrument(int slot_type)
{
  for (int n = 0; n < PNL_SLOTS; ++n)
    if (veh[0].ins_type[n] == -1) {
      veh[0].ins_type[n] = slot_type;
      return n;
    }
  return -1;
}

int count_free_slots()
{
  return static_cast<int>(std::count(veh[0].ins_type, veh[0].ins_type + PNL_SLOTS, -1));
}

int is_showing(int, int) { return 1; }

int calc_instrument_position(int en, int* x1, int* y1, int* x2, int* y2)
{
  if (en < 0 || en >= PNL_SLOTS) return 0;
  const int type = veh[0].ins_type[en];
  if (type < 0 || !is_showing(en, 1)) return 0;
  const float w = ren.tex_dx_vis[PNL_INS_TEX + type], h = ren.tex_dy_vis[PNL_INS_TEX + type];
  const float s = veh[0].ins_size[en];
  const float cx = veh[0].ins_x[en], cy = veh[0].ins_y[en] + BIG_PANEL_CHANGE();
  const float px1 = std::trunc(cx - w * s / 2), py1 = std::trunc(cy - h * s / 2);
  const float px2 = std::trunc(px1 + w * s), py2 = std::trunc(py1 + h * s);
  *x1 = static_cast<int>(PANEL_TO_SCREEN_X(px1));
  *x2 = static_cast<int>(PANEL_TO_SCREEN_X(px2));
  *y1 = static_cast<int>(PANEL_TO_SCREEN_Y(py1));
  *y2 = static_cast<int>(PANEL_TO_SCREEN_Y(py2));
  return 1;
}

void nudge_insts(float dx, float dy)
{
  UNDO_Command cmd("Nudge instruments.");
  for (int i : glo_ins_sel) {
    veh[0].ins_x[i] += dx;
    veh[0].ins_y[i] += dy;
  }
  cmd.Commit();
}

void move_inst_order(int spaces_to_move)
{
  if (glo_ins_sel.size() != 1) return;
  const int p1 = *glo_ins_sel.begin(), p2 = p1 + spaces_to_move;
  if (p1 < 0 || p1 >= PNL_SLOTS || p2 < 0 || p2 >= PNL_SLOTS) return;
  UNDO_Command cmd("Change instrument order.");
  veh_struct& v = veh[0];
  std::swap(v.ins_type[p1], v.ins_type[p2]);
  std::swap(v.ins_size[p1], v.ins_size[p2]);
  std::swap(v.ins_x[p1], v.ins_x[p2]);
  std::swap(v.ins_y[p1], v.ins_y[p2]);
  glo_ins_sel = {p2};
  cmd.Commit();
}

// The frame's key state (which the event script's key messages set too) or
// the system's own modifier state.
int has_optionkey() { return PLAT_key_down(PLAT_VK_MENU) || (SDL_GetModState() & KMOD_ALT) ? 1 : 0; }
int has_shiftkey() { return PLAT_key_down(PLAT_VK_SHIFT) || (SDL_GetModState() & KMOD_SHIFT) ? 1 : 0; }
int has_capslock() { return PLAT_key_down(PLAT_VK_CAPITAL) || (SDL_GetModState() & KMOD_CAPS) ? 1 : 0; }
