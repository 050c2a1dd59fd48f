// The panel editor (window 602): the panel view and the instrument slots, the
// snapping of dragged instruments with its guides, the window's frame with
// its mouse gestures, its keys, and the undo hooks of the editor.
#pragma once
#include <map>
#include <set>
#include <utility>
#include <vector>

constexpr int PNL_SLOTS = 300;          // instrument slots of an aircraft
constexpr int PNL_PANEL_TEX = 499;      // texture slot of the panel picture
constexpr int PNL_INS_TEX = 7942;       // texture slot of instrument type 0's artwork
constexpr int PNL_INS_TYPES = 613;      // instrument type codes 0..612
constexpr float PNL_PANEL_DX = 1024.0f; // panel width in panel units
constexpr float PNL_ZOOM_MIN = 1.0f, PNL_ZOOM_MAX = 8.0f;

// View state: kept for the whole run, across windows and aircraft.
extern float panel_scroll_zoom;                     // screen pixels per panel unit, 1..8
extern float panel_scroll_dx, panel_scroll_dy;      // scroll, screen pixels
extern float screen_l, screen_b, screen_r, screen_t;  // the screen rectangle showing the panel
// The selected slots, ascending.
extern std::set<int> glo_ins_sel;
// The instrument type a new instrument gets (the tool box's choice).
extern int ins_type_glo;

float SCREEN_WIDTH();
float SCREEN_HEIGHT();
float HSCREEN_WIDTH();
float HSCREEN_HEIGHT();
float PANEL_TO_SCREEN_X(float x);
float PANEL_TO_SCREEN_Y(float y);
float SCREEN_TO_PANEL_X(float x);
float SCREEN_TO_PANEL_Y(float y);
// Height of the stored base line above the panel picture's bottom edge.
float BIG_PANEL_CHANGE();
// Zoom by inFactor within inMin..inMax keeping the panel point under the mouse.
void do_panel_zoom(float inMin, float inFactor, float inMax, float mouse_x, float mouse_y);
// Keeps the panel covering the screen rectangle as far as it can.
void do_panel_constrain();
// The lowest empty slot given slot_type (only the type is written), or -1.
int allocate_instrument(int slot_type);
int count_free_slots();
int is_showing(int slot, int kind);
// Screen rectangle of a slot, corners whole toward zero; 0 for an empty slot.
int calc_instrument_position(int en, int* x1, int* y1, int* x2, int* y2);
// Moves the selection by (dx, dy) panel units, one undo step.
void nudge_insts(float dx, float dy);
// Moves the single selected instrument along the slot order, one undo step.
void move_inst_order(int spaces_to_move);
// Alt, Shift and Caps Lock (on while toggled or held) at the moment of the call.
int has_optionkey();
int has_shiftkey();
int has_capslock();

// Snapping. Line kinds: 1 low edge, 2 centre, 3 high edge.
struct pnl_lockresult {
  pnl_lockresult(float iMin, float iMax, float iVal, float iPos, int iType)
      : min(iMin), max(iMax), val(iVal), pos(iPos), type(iType) {}
  float min, max;  // the matched instrument's extent across the line
  float val;       // the dragged instrument's centre across the line
  float pos;       // the line's coordinate
  int type;        // the matched line's kind
};
using pnl_line = std::pair<std::pair<float, float>, int>;  // ((lo, hi), kind)
extern std::map<float, pnl_line> gLockH;  // vertical lines by screen x
extern std::map<float, pnl_line> gLockV;  // horizontal lines by screen y

void LOCK_clear();
void LOCK_add(float l, float b, float r, float t);
int LOCK_match(int t1, int t2);
void LOCK_align(float l, float b, float r, float t, float* dx, float* dy, std::vector<pnl_lockresult>* xResult,
                std::vector<pnl_lockresult>* yResult, float* bestH, float* bestV);

// One frame of window 602.
void PANEL_update();
// One key while window 602 is open.
void PANEL_handlekey(int use_code, int int_key);
// The number shown on a slot while Alt is held: its place among the slots
// of its type in use, counted in slot order from 1; 0 for an empty slot.
int PANEL_instance_number(int slot);
// The guides the latest frame drew (vertical, horizontal).
const std::vector<pnl_lockresult>& PANEL_x_aligns();
const std::vector<pnl_lockresult>& PANEL_y_aligns();

// The body the open window edits: its part index with stations and points,
// or -1 (sdim, rdim untouched).
int get_edit_body(int* sdim, int* rdim);

