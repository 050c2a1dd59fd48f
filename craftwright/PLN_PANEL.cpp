// Window 602, the panel editor: one frame with its mouse gestures (create,
// select, drag with snapping, duplicate, marquee, delete by dropping off the
// panel), its keys, and the editor's undo hooks, which take and put back
// what the open window edits.
#include <cmath>
#include <cstdio>
#include <string>

#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "PLN_KEYS.h"
#include "PLN_LOCK.h"
#include "PLN_PANEL.h"
#include "PLN_PANEL_BOX.h"
#include "PLN_STG.h"

namespace {

constexpr int HUD_HORIZON_TYPE = 554;
constexpr int COLOUR_PLAIN = 0, COLOUR_SELECTED = 69, COLOUR_MARQUEE = 61;
constexpr int COLOUR_LABEL = 13, COLOUR_LABEL_BOX = 15;
constexpr int GUIDE_COLOUR[4] = {0, 13, 16, 1};  // by line kind
constexpr float GUIDE_ALPHA = 0.7f, MARQUEE_ALPHA = 0.5f, LABEL_BOX_ALPHA = 0.5f;
constexpr int BLEND_PANEL = 6, BLEND_ART = 5;
constexpr float PANEL_EDGE_LO = 1.0f, PANEL_EDGE_HI = 1023.0f;  // a dropped centre outside is deleted
constexpr float NO_WRAP = 9999.0f;

// Gesture state: lives while the program runs, also while the window is closed.
std::set<int> orig_sel;
int sel_osx[PNL_SLOTS], sel_osy[PNL_SLOTS];
float sel_x, sel_y, mar_x, mar_y;
int mar_shift;
int int_osx, int_osy;
int sel_dragging, mar_dragging, int_dragging;
std::vector<pnl_lockresult> x_aligns, y_aligns;

struct rect {
  float l, b, r, t;
  bool holds(float x, float y) const { return x >= l && x <= r && y >= b && y <= t; }
};

float preview_dx() { return ren.tex_dx_vis[PNL_INS_TEX + ins_type_glo]; }
float preview_dy() { return ren.tex_dy_vis[PNL_INS_TEX + ins_type_glo]; }

// The tool box's areas that shield the panel from the mouse.
rect box_area()
{
  const float ix = pln_stg.interface_x, iy = pln_stg.interface_y;
  return {ix - preview_dx(), iy, ix + 332, iy + 266};
}
rect title_strip()
{
  const float ix = pln_stg.interface_x, iy = pln_stg.interface_y;
  return {ix + 9, iy + 256, ix + 341, iy + 312};
}
bool in_tool_box(float x, float y)
{
  return (pln_stg.show_editor == 1 && box_area().holds(x, y)) || title_strip().holds(x, y);
}
// The preview of the chosen type's artwork, where a press creates an instrument.
rect preview_area()
{
  const float w = preview_dx(), h = preview_dy();
  const float l = pln_stg.interface_x + 10 - w, b = pln_stg.interface_y + 133 - h / 2;
  return {l, b, l + w, b + h};
}

void too_many_alert()
{
  __MACIBM_alert(WIN_PANEL_EDITOR, "You have too many instruments on this panel to create a new one.",
                 "Delete an instrument before creating new ones.", "", "", ALERT_MESSAGE, "pln_panel", __LINE__);
}

void take_offsets()
{
  for (int i : glo_ins_sel) {
    sel_osx[i] = static_cast<int>(SCREEN_TO_PANEL_X(mnw.mx) - veh[0].ins_x[i]);
    sel_osy[i] = static_cast<int>(SCREEN_TO_PANEL_Y(mnw.my) - veh[0].ins_y[i]);
  }
}

// The command begins before the slot is taken, so that undoing it removes
// the new instrument.
void create_from_preview()
{
  UNDO_BeginCommand("Create instrument.");
  const int n = allocate_instrument(ins_type_glo);
  if (n == -1) {
    UNDO_AbortCommand();
    too_many_alert();
    return;
  }
  const float b = BIG_PANEL_CHANGE();
  sel_osx[n] = 0;
  sel_osy[n] = static_cast<int>(b);
  veh[0].ins_size[n] = 1;
  veh[0].ins_x[n] = SCREEN_TO_PANEL_X(mnw.mx);
  veh[0].ins_y[n] = SCREEN_TO_PANEL_Y(mnw.my) - b;
  glo_ins_sel = {n};
  sel_x = mnw.mx;
  sel_y = mnw.my;
  sel_dragging = 1;
}

// Positions are re-derived from the mouse every frame, so the snap offset
// never accumulates. The offsets are found in pixels and applied in panel
// units, hence the division by the zoom.
void drag_instruments()
{
  const bool snap = has_capslock() == 0;
  if (snap) {
    LOCK_clear();
    for (int i = 0; i < PNL_SLOTS; ++i) {
      int x1, y1, x2, y2;
      if (!glo_ins_sel.count(i) && calc_instrument_position(i, &x1, &y1, &x2, &y2)) LOCK_add(x1, y1, x2, y2);
    }
  }
  float mx = mnw.mx, my = mnw.my;
  if (has_shiftkey()) {
    if (std::fabs(mx - sel_x) > std::fabs(my - sel_y)) my = sel_y;
    else mx = sel_x;
  }
  const float px = SCREEN_TO_PANEL_X(mx), py = SCREEN_TO_PANEL_Y(my);
  float dx = 0, dy = 0, best_h = 9999, best_v = 9999;
  for (int i : glo_ins_sel) {
    veh[0].ins_x[i] = px - sel_osx[i];
    veh[0].ins_y[i] = py - sel_osy[i];
    int x1, y1, x2, y2;
    if (snap && calc_instrument_position(i, &x1, &y1, &x2, &y2))
      LOCK_align(x1, y1, x2, y2, &dx, &dy, &x_aligns, &y_aligns, &best_h, &best_v);
  }
  for (int i : glo_ins_sel) {
    veh[0].ins_x[i] += dx / panel_scroll_zoom;
    veh[0].ins_y[i] += dy / panel_scroll_zoom;
  }
}

void marquee()
{
  const float l = std::min(mar_x, mnw.mx), r = std::max(mar_x, mnw.mx);
  const float b = std::min(mar_y, mnw.my), t = std::max(mar_y, mnw.my);
  std::set<int> covered;
  bool any_used = false;
  for (int i = 0; i < PNL_SLOTS; ++i) {
    int x1, y1, x2, y2;
    if (!calc_instrument_position(i, &x1, &y1, &x2, &y2)) continue;
    any_used = true;
    if (x1 <= r && x2 >= l && y1 <= t && y2 >= b) covered.insert(i);
  }
  if (!any_used) return;
  if (!mar_shift) {
    glo_ins_sel = covered;
    return;
  }
  glo_ins_sel = orig_sel;
  for (int i : covered)
    if (!glo_ins_sel.erase(i)) glo_ins_sel.insert(i);
}

void clamp_tool_box()
{
  float& ix = pln_stg.interface_x;
  float& iy = pln_stg.interface_y;
  const float w = preview_dx();
  if (ix < w) ix = w;
  else if (ix > mnw.x_res_now - 332) ix = mnw.x_res_now - 332;
  if (iy < 0) iy = 0;
  else if (iy > mnw.y_res_now - 312) iy = mnw.y_res_now - 312;
}

// Only the dragged instruments dropped off the panel square are deleted;
// others lying outside (typed there, imported) were never touched and stay.
void release()
{
  if (sel_dragging) {
    const float b = BIG_PANEL_CHANGE();
    for (auto it = glo_ins_sel.begin(); it != glo_ins_sel.end();) {
      const float x = veh[0].ins_x[*it], y = veh[0].ins_y[*it] + b;
      if (x < PANEL_EDGE_LO || x > PANEL_EDGE_HI || y < PANEL_EDGE_LO || y > PANEL_EDGE_HI) {
        veh[0].ins_type[*it] = -1;
        it = glo_ins_sel.erase(it);
      } else {
        ++it;
      }
    }
    UNDO_CompleteCommand();
  }
  if (mar_dragging) UNDO_CompleteCommand();
  int_dragging = sel_dragging = mar_dragging = 0;
}

void draw_panel_picture()
{
  const float hv = ren.tex_dy_vis[PNL_PANEL_TEX], tot = ren.tex_dy_tot[PNL_PANEL_TEX];
  const float x1 = PANEL_TO_SCREEN_X(0), x2 = PANEL_TO_SCREEN_X(PNL_PANEL_DX);
  const float y1 = PANEL_TO_SCREEN_Y(0), y2 = PANEL_TO_SCREEN_Y(hv);
  const float t = tot > 0 ? hv / tot : 0;
  OGL_2dquad(PNL_PANEL_TEX, COLOUR_PLAIN, 1, x1, y1, 0, 0, x1, y2, 0, t, x2, y2, 1, t, x2, y1, 1, 0, 1, BLEND_PANEL);
}

// Returns the picked slot, or -1.
int click_on_panel()
{
  int picked = -1;
  const bool shielded = in_tool_box(mnw.mx, mnw.my);
  for (int i = 0; i < PNL_SLOTS && !shielded; ++i) {
    int x1, y1, x2, y2;
    if (calc_instrument_position(i, &x1, &y1, &x2, &y2) && mnw.mx >= x1 && mnw.mx <= x2 && mnw.my >= y1 &&
        mnw.my <= y2)
      picked = i;
  }
  if (picked == -1) {
    if (shielded) return -1;
    UNDO_BeginCommand("Marquee Select");
    mar_x = mnw.mx;
    mar_y = mnw.my;
    orig_sel = glo_ins_sel;
    mar_shift = has_shiftkey();
    mar_dragging = 1;
    if (!mar_shift) {
      sel_dragging = 0;
      glo_ins_sel.clear();
    }
    return -1;
  }
  const bool shift = has_shiftkey() != 0, selected = glo_ins_sel.count(picked) != 0;
  if (!shift || !selected) {
    if (!sel_dragging) UNDO_BeginCommand(shift ? "Toggle Select" : "Select");
    if (!shift && !selected) glo_ins_sel = {picked};
    if (shift) glo_ins_sel.insert(picked);
    sel_dragging = 1;
    sel_x = mnw.mx;
    sel_y = mnw.my;
    ins_type_glo = veh[0].ins_type[picked];
  } else {
    UNDO_Command cmd("Deselect");
    glo_ins_sel.erase(picked);
    cmd.Commit();
  }
  take_offsets();
  if (sel_dragging && has_optionkey()) {
    if (count_free_slots() < static_cast<int>(glo_ins_sel.size())) {
      too_many_alert();
    } else {
      std::set<int> copies;
      for (int i : glo_ins_sel) copies.insert(allocate_instrument(veh[0].ins_type[i]));
      auto to = copies.begin();
      for (int from : glo_ins_sel) {
        veh[0].ins_x[*to] = veh[0].ins_x[from];
        veh[0].ins_y[*to] = veh[0].ins_y[from];
        veh[0].ins_size[*to] = veh[0].ins_size[from];
        ++to;
      }
      glo_ins_sel = copies;
      take_offsets();
    }
  }
  return picked;
}

void draw_instruments()
{
  for (int i = 0; i < PNL_SLOTS; ++i) {
    int x1, y1, x2, y2;
    if (!calc_instrument_position(i, &x1, &y1, &x2, &y2)) continue;
    veh_struct& v = veh[0];
    const int tex = PNL_INS_TEX + v.ins_type[i];
    // The head-up display's horizon belongs at the display's centre.
    if (v.ins_type[i] == HUD_HORIZON_TYPE && v.ins_x[i] >= 0 && v.ins_x[i] <= mnw.x_res_now && v.ins_y[i] >= 0 &&
        v.ins_y[i] <= mnw.y_res_now) {
      v.ins_x[i] = v.HUD_ctr_x;
      v.ins_y[i] = v.HUD_ctr_y[0];
    }
    const float sv = ren.tex_dx_tot[tex] > 0 ? ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex] : 0;
    const float tv = ren.tex_dy_tot[tex] > 0 ? ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 0;
    const int col = glo_ins_sel.count(i) ? COLOUR_SELECTED : COLOUR_PLAIN;
    OGL_2dquad(tex, col, 1, x1, y1, 0, 0, x1, y2, 0, tv, x2, y2, sv, tv, x2, y1, sv, 0, 1, BLEND_ART);
  }
}

void draw_instance_numbers()
{
  const float b = BIG_PANEL_CHANGE();
  for (int i = 0; i < PNL_SLOTS; ++i) {
    const int n = PANEL_instance_number(i);
    if (n == 0) continue;
    char label[32];
    std::snprintf(label, sizeof label, "%1.0f", static_cast<float>(n));
    const float x = PANEL_TO_SCREEN_X(veh[0].ins_x[i]), y = PANEL_TO_SCREEN_Y(veh[0].ins_y[i] + b);
    OGL_grayrect(x - 2, y - 3, x + str_dx(label) + 2, y + 11, LABEL_BOX_ALPHA);
    OGL_string(COLOUR_LABEL, x, y, label, NO_WRAP, CHARSET_PROPORTIONAL);
  }
}

// A guide runs from the dragged instrument's centre line to the matched
// instrument's far side.
void draw_guides()
{
  for (const pnl_lockresult& g : x_aligns)
    OGL_line(GUIDE_COLOUR[g.type], GUIDE_ALPHA, g.pos, g.val, g.pos, g.val < g.min ? g.max : g.min);
  for (const pnl_lockresult& g : y_aligns)
    OGL_line(GUIDE_COLOUR[g.type], GUIDE_ALPHA, g.val, g.pos, g.val < g.min ? g.max : g.min, g.pos);
}

void draw_marquee()
{
  const float l = mar_x, r = mnw.mx, b = mar_y, t = mnw.my;
  OGL_2dquad(0, COLOUR_MARQUEE, MARQUEE_ALPHA, l, b, 0, 0, l, t, 0, 0, r, t, 0, 0, r, b, 0, 0, 0, BLEND_ART);
}

void set_mouse_flags(int on)
{
  mnw.delay_dragging = on;
  mnw.now_dragging = on;
  mnw.mouse_clicked = on;
}

}  // namespace

int PANEL_instance_number(int slot)
{
  const int type = veh[0].ins_type[slot];
  if (type < 0 || !is_showing(slot, 1)) return 0;
  int n = 0;
  for (int i = 0; i <= slot; ++i)
    if (veh[0].ins_type[i] == type && is_showing(i, 1)) ++n;
  return n;
}

const std::vector<pnl_lockresult>& PANEL_x_aligns() { return x_aligns; }
const std::vector<pnl_lockresult>& PANEL_y_aligns() { return y_aligns; }

void PANEL_update()
{
  int picked = -1;
  x_aligns.clear();
  y_aligns.clear();
  screen_l = 0;
  screen_b = 0;
  screen_r = static_cast<float>(mnw.x_res_now);
  screen_t = static_cast<float>(mnw.y_res_now);
  OGL_scissors(screen_l, screen_b, SCREEN_WIDTH(), SCREEN_HEIGHT());
  for (; mnw.mouse_wheel > 0; --mnw.mouse_wheel) do_panel_zoom(1, 2, 8, mnw.mx, mnw.my);
  for (; mnw.mouse_wheel < 0; ++mnw.mouse_wheel) do_panel_zoom(1, 0.5f, 8, mnw.mx, mnw.my);
  PANEL_box_start();
  if (mnw.mouse_clicked && !sel_dragging && !int_dragging && pln_stg.show_editor == 1 &&
      preview_area().holds(mnw.mx, mnw.my))
    create_from_preview();
  if (int_dragging && mnw.now_dragging) {
    pln_stg.interface_x = mnw.mx - int_osx;
    pln_stg.interface_y = mnw.my - int_osy;
  }
  if (sel_dragging && mnw.now_dragging) drag_instruments();
  if (mar_dragging && mnw.now_dragging) marquee();
  clamp_tool_box();
  if (mnw.mouse_lifted) release();
  if (pln_stg.show_panel == 1) draw_panel_picture();
  if (mnw.mouse_clicked && mnw.mx >= screen_l && mnw.mx <= screen_r && mnw.my >= screen_b && mnw.my <= screen_t)
    picked = click_on_panel();
  draw_instruments();
  if (has_optionkey()) draw_instance_numbers();
  if (picked >= 0) PANEL_browse_to_type();
  draw_guides();
  if (mar_dragging) draw_marquee();
  OGL_scissors_end();
  const bool busy = sel_dragging || mar_dragging;
  if (busy) set_mouse_flags(0);
  if (PANEL_tool_box()) {
    int_osx = static_cast<int>(mnw.mx - pln_stg.interface_x);
    int_osy = static_cast<int>(mnw.my - pln_stg.interface_y);
    int_dragging = 1;
    mar_dragging = 0;
  }
  if (busy) set_mouse_flags(1);
  BTN_zap_boxes(1);
}

void PANEL_handlekey(int use_code, int int_key)
{
  if (use_code == 1) {
    const float step = int_key >= 50000 && int_key <= 50003 ? 10.0f : 1.0f;
    switch (int_key) {
    case 32256: case 50000: nudge_insts(0, step); break;
    case 31488: case 50001: nudge_insts(-step, 0); break;
    case 32000: case 50002: nudge_insts(0, -step); break;
    case 31744: case 50003: nudge_insts(step, 0); break;
    default: break;
    }
    return;
  }
  if (use_code != 0) return;
  const int k = int_key & 0xFF;
  if (k == 8 || k == 46) {
    UNDO_Command cmd("Delete Instruments");
    for (int i : glo_ins_sel) veh[0].ins_type[i] = -1;
    glo_ins_sel.clear();
    cmd.Commit();
  }
  if (k == 'd' || k == 'D') glo_ins_sel.clear();
  if (k == 'a' || k == 'A') {
    UNDO_Command cmd("Total Selection");
    glo_ins_sel.clear();
    for (int i = 0; i < PNL_SLOTS; ++i)
      if (veh[0].ins_type[i] != -1 && is_showing(i, 1)) glo_ins_sel.insert(i);
    cmd.Commit();
  }
  const float z = panel_scroll_zoom;
  if (k == 'w') panel_scroll_dy += 10 * z;
  if (k == 'W') panel_scroll_dy += 20 * z;
  if (k == 's') panel_scroll_dy -= 10 * z;
  if (k == 'S') panel_scroll_dy -= 20 * z;
  if (k == 'e') panel_scroll_dx += 10 * z;
  if (k == 'E') panel_scroll_dx += 20 * z;
  if (k == 'q') panel_scroll_dx -= 10 * z;
  if (k == 'Q') panel_scroll_dx -= 20 * z;
  if (k == '-') do_panel_zoom(1, 0.5f, 8, mnw.mx, mnw.my);
  if (k == '=') do_panel_zoom(1, 2, 8, mnw.mx, mnw.my);
  do_panel_constrain();
  if (k == 'z' || k == 'Z') UNDO_Undo();
  if (k == 'y' || k == 'Y') UNDO_Redo();
  if (k == '[') move_inst_order(-1);
  if (k == ']') move_inst_order(1);
}

// ---------------------------------------------------------------- undo hooks

int get_edit_body(int* sdim, int* rdim)
{
  int part = -1, s = 0, r = 0;
  switch (mnw.top_win) {
  case 611: part = 44, s = 20, r = 18; break;
  case 612: part = 45 + pln_stg.bodyW_tab, s = 12, r = 18; break;
  case 613: part = 53 + pln_stg.naceW_tab, s = 12, r = 18; break;
  case 614: part = 61 + pln_stg.fairW_tab, s = 8, r = 10; break;
  case 908:
    if (pln_stg.wbldW_tab == 3) part = 24, s = 12, r = 18;
    break;
  default: break;
  }
  if (part == -1) return -1;
  *sdim = s;
  *rdim = r;
  return part;
}

void APPLICATION_saveundo(xundo_t* u)
{
  u->ins_type.clear();
  u->ins_size.clear();
  u->ins_x.clear();
  u->ins_y.clear();
  u->body_X.clear();
  u->body_Y.clear();
  u->body_Z.clear();
  u->body_l.clear();
  const veh_struct& v = veh[0];
  if (mnw.top_win == WIN_PANEL_EDITOR) {
    u->ins_type.assign(v.ins_type, v.ins_type + PNL_SLOTS);
    u->ins_size.assign(v.ins_size, v.ins_size + PNL_SLOTS);
    u->ins_x.assign(v.ins_x, v.ins_x + PNL_SLOTS);
    u->ins_y.assign(v.ins_y, v.ins_y + PNL_SLOTS);
    u->selection = glo_ins_sel;
  }
  int sdim = 0, rdim = 0;
  const int p = get_edit_body(&sdim, &rdim);
  if (p == -1) return;
  for (int s = 0; s < sdim; ++s)
    for (int r = 0; r < rdim; ++r) {
      u->body_X.push_back(v.body_X[p][s][r]);
      u->body_Y.push_back(v.body_Y[p][s][r]);
      u->body_Z.push_back(v.body_Z[p][s][r]);
      u->body_l.push_back(PLN_body_lock(p, s, r));
    }
}

void APPLICATION_restoreundo(const xundo_t* u)
{
  veh_struct& v = veh[0];
  if (mnw.top_win == WIN_PANEL_EDITOR) {
    const std::pair<size_t, const char*> sizes[] = {{u->ins_type.size(), "ins_type"},
                                                    {u->ins_size.size(), "ins_size"},
                                                    {u->ins_x.size(), "ins_x   "},
                                                    {u->ins_y.size(), "ins_y   "}};
    for (const auto& [n, name] : sizes)
      if (n != PNL_SLOTS) {
        __MACIBM_alert(0, "Internal undo problem in CW", "Expected last cmd to be a panel command, but it is not.", name,
                       "", ALERT_FATAL, "pln_panel", __LINE__);
        return;  // reached only once the window is gone
      }
    std::copy(u->ins_type.begin(), u->ins_type.end(), v.ins_type);
    std::copy(u->ins_size.begin(), u->ins_size.end(), v.ins_size);
    std::copy(u->ins_x.begin(), u->ins_x.end(), v.ins_x);
    std::copy(u->ins_y.begin(), u->ins_y.end(), v.ins_y);
    glo_ins_sel = u->selection;
  }
  int sdim = 0, rdim = 0;
  const int p = get_edit_body(&sdim, &rdim);
  if (p == -1) return;
  const size_t n = static_cast<size_t>(sdim * rdim);
  const std::pair<size_t, const char*> sizes[] = {
      {u->body_X.size(), "body_X"}, {u->body_Y.size(), "body_Y"}, {u->body_Z.size(), "body_Z"}, {u->body_l.size(), "body_l"}};
  for (const auto& [m, name] : sizes)
    if (m != n) {
      __MACIBM_alert(0, "Internal undo problem in CW", "Expected last cmd to be a body cmd, but it was not.", name, "",
                     ALERT_FATAL, "pln_panel", __LINE__);
      return;  // reached only once the window is gone
    }
  for (int s = 0; s < sdim; ++s)
    for (int r = 0; r < rdim; ++r) {
      const size_t e = static_cast<size_t>(s * rdim + r);
      v.body_X[p][s][r] = u->body_X[e];
      v.body_Y[p][s][r] = u->body_Y[e];
      v.body_Z[p][s][r] = u->body_Z[e];
      PLN_body_lock(p, s, r) = u->body_l[e];
    }
}
