// The transponder heads: the mode switch, the ident button, the reply code
// entered with four digit boxes, a knob with a digit cursor or a keypad, and
// the reply light. The code and the switch live in nav and stg, so every head
// on the panel shows and changes the same transponder; the flight step turns
// the ident and test requests into the reply light's blinking.
#include <algorithm>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_steppers.h"
#include "p_utils_power.h"

namespace {

constexpr int XPNDR_GA = 239, XPNDR_BC = 240, XPNDR_HM = 241, XPNDR_HMS = 475;
constexpr int MODE_OFF = 0, MODE_TEST = 4;
constexpr float IDENT_WINK_S = 5.0f, TEST_WINK_S = 1.0f;
constexpr int COL_SELF_LIT = 42;
constexpr float STRIP_ROWS = 4.0f;  // the number strip of layer 4
constexpr float BUTTON_HALF = 8.0f, SWITCH_HALF = 10.0f, LIGHT_HALF = 4.0f;

// Layer-1 frames of the knob head: the transponder 1/2 selector at 0 and 1,
// a push button released and held.
constexpr float BC_FRAMES = 8.0f;
constexpr int FRAME_SELECTOR = 4, FRAME_BUTTON_UP = 6, FRAME_BUTTON_DOWN = 7;
constexpr float BC_TEST_X = 0.0f, BC_TEST_Y = -29.0f, BC_SELECTOR_X = 28.0f, BC_SELECTOR_Y = 22.0f;
constexpr float BC_KNOB_X = 16.0f, BC_KNOB_Y = -21.0f, BC_INNER_HALF = 5.0f, BC_OUTER_HALF = 15.0f;

struct xpndr_head {
  int code;
  float ident_x, ident_y;  // ident button
  float light_x, light_y;  // reply light
  float mode_x, mode_y;    // mode switch
  float mode_frames;       // frames of layer 1
  int mode_frame[5];       // the switch frame for each mode, off to TEST
};

// A switch without an ALT position shows ALT as its second on position and
// TEST one frame lower; one without TEST shows TEST as its top frame.
constexpr xpndr_head heads[] = {
    {XPNDR_GA, -68, 8, -66, -6, 62, -2, 4, {0, 1, 2, 2, 3}},
    {XPNDR_BC, 0, -13, -34, -31, -19, -20, BC_FRAMES, {0, 1, 2, 3, 3}},
    {XPNDR_HM, 17, -15, -16, 21, 50, -17, 5, {0, 1, 2, 3, 4}},
    {XPNDR_HMS, 4, -9, 4, 8, 27, -5, 4, {0, 1, 2, 2, 3}},
};

// The digit boxes of the four-box head, thousands first: the box's centre
// (for the diagonal split) and where its digit is drawn.
struct digit_box {
  float cx, cy, dig_x, dig_y;
};
constexpr float DIGIT_BOX_HALF = 10.0f;
constexpr digit_box digit_boxes[4] = {{-37, -11, -38, 10}, {-14, -11, -15, 10}, {9, -11, 8, 10}, {32, -11, 31, 10}};

// The knob head's digits; its cursor stands 2 below the digit it steps.
constexpr float BC_DIGIT_X[4] = {-25, -15, -5, 5};
constexpr float BC_DIGIT_Y = 17.0f, BC_CURSOR_Y = 15.0f;

// The keypads: nine keys in three rows, the last of row 3 sending the cursor
// back to the first digit.
struct keypad_head {
  int code;
  float key_half;
  float col_x[3], row_y[3];
  float dig_x[4], dig_y;
};
constexpr int KEY_CURSOR_HOME = -1;
constexpr int keypad_keys[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 0, KEY_CURSOR_HOME}};
constexpr keypad_head keypads[] = {
    {XPNDR_HM, 7, {-30, -16, -2}, {11, -4, -19}, {27, 35, 43, 51}, 12},
    {XPNDR_HMS, 5, {-41, -27, -13}, {10, 0, -10}, {12, 20, 28, 36}, 8},
};

// Statics shared by all heads of a kind for the whole run: the knob head's
// 1/2 selector (drawn, selecting nothing else) and digit cursor, and the
// keypads' cursor. Each changes only on a click, so once a frame.
int which_tran = 0;
int knob_digit_to_change = 0;
int keypad_digit_to_change = 0;

// Whether the knob head's ident and test buttons were held when the frame's
// first render answered the mouse, per slot: later renders draw them the same.
int buttons_shown_held[ACF_INS_SLOTS][2];

const xpndr_head* head_of(int code)
{
  for (const xpndr_head& h : heads)
    if (h.code == code) return &h;
  return nullptr;
}

const keypad_head* keypad_of(int code)
{
  for (const keypad_head& k : keypads)
    if (k.code == code) return &k;
  return nullptr;
}

void ident_request()
{
  stg.tran_wink_time_left = IDENT_WINK_S;
  stg.tran_ID = 1;
}

// A click on a switch or box split on its diagonal: -1 in the lower-left
// half, +1 in the upper-right half, 0 without a click (the turning cursor
// still shows).
int click_step(float x, float y, float half)
{
  const float step = but_scroll(0, x, y, half, 1.0f, 0.0f, 0);
  return step < 0.0f ? -1 : (step > 0.0f ? 1 : 0);
}

// A push button of the knob head: held while the mouse button is down on it;
// drawn held or released from layer 1.
int push_button(float x, float y, int which)
{
  const int held = but_bool(x, y, BUTTON_HALF, 1);
  int shown = held;
  if (ins_index >= 0 && ins_index < ACF_INS_SLOTS) {
    if (PANEL_frame_step) buttons_shown_held[ins_index][which] = held;
    shown = buttons_shown_held[ins_index][which];
  }
  plot_ins_overlay(x, y, 0.0f, shown ? FRAME_BUTTON_DOWN : FRAME_BUTTON_UP, BC_FRAMES, 0, 0, 1);
  return held;
}

// The thousands..units digits of a code, each its quotient's last decimal
// digit.
void code_digits(int code, int xpn[4])
{
  xpn[0] = code / 1000 % 10, xpn[1] = code / 100 % 10, xpn[2] = code / 10 % 10, xpn[3] = code % 10;
}

// The strip column of a digit: 0 as the blank cell, as the artwork's digits
// have no leading zero of their own; a digit that cannot be (a negative code
// set elsewhere) also blank.
int digit_column(int d) { return d >= 1 && d <= 9 ? d : static_cast<int>(NUM_lead_zero); }

struct strip_cell {
  float x, y;  // instrument units
  int column;
};

// Cells of the number strip (layer 4, row 0 of its 4 rows) in one batch,
// self-lit, each on whole pixels; gathered, the cells go into the run.
void draw_cells(const strip_cell* cells, int n)
{
  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  const bool draws = PANEL_rec_draws() && !PANEL_gathering();
  if (draws) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(COL_SELF_LIT, 1.0f);
    glBegin(GL_QUADS);
  }
  for (int k = 0; k < n; ++k) {
    const strip_cell& c = cells[k];
    NUM_plot_dig_INLOOP(PANEL_whole(c.x * ins_size + mnw.win_x), PANEL_whole(c.y * ins_size + mnw.win_y),
                        c.column, 0, tex, STRIP_ROWS);
  }
  if (draws) glEnd();
}

// The reply light: the left half of layer 2 at the light's brightness.
void draw_reply_light(const xpndr_head& h)
{
  const float alpha = stg.tran_alpha;
  if (!(alpha > 0.01f)) return;
  const int tex = PANEL_LAYER_BASE[2] + ins_index;
  const float half = LIGHT_HALF * ins_size;
  // About the instrument's origin, as the quad adds it.
  const float x1 = h.light_x * ins_size - half, y1 = h.light_y * ins_size - half;
  const float x2 = x1 + 2.0f * half, y2 = y1 + 2.0f * half;
  PANEL_rec_add({PANEL_draw_kind::quad_2d, tex, 2, 0, 1.0f, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f,
                 COL_SELF_LIT, alpha, 1, 0, 0});
  // Clockwise from the lower left, blended as the panel's quads are.
  PANEL_textured_quad(tex, COL_SELF_LIT, mnw.win_x + x1, mnw.win_y + y1, mnw.win_x + x2, mnw.win_y + y2, 0.0f, 0.0f,
                      0.5f, 1.0f, alpha);
}

// Four boxes, each stepping its digit on a click; the cockpit step brings
// each digit into 0..7 and the code to four digits every frame. The digits
// drawn are those before the click, so a step shows from the next frame.
void digit_boxes_entry(const int xpn[4])
{
  strip_cell cells[4];
  for (int k = 0; k < 4; ++k) {
    const digit_box& b = digit_boxes[k];
    if (const int step = click_step(b.cx, b.cy, DIGIT_BOX_HALF); step != 0) XPNinc(&nav.transponder, step, k + 1);
    cells[k] = {b.dig_x, b.dig_y, digit_column(xpn[k])};
  }
  draw_cells(cells, 4);
}

// The concentric knob: the outer ring moves the digit cursor, the inner ring
// steps the digit under it.
void knob_entry(const int xpn[4])
{
  // Tell the inner square's own cursor from one left by an earlier box.
  const int cursor_before = mnw.cursor_type;
  mnw.cursor_type = -1;
  const float inner = but_scroll(0, BC_KNOB_X, BC_KNOB_Y, BC_INNER_HALF, 2.0f, 0.0f, 0);
  const int inner_cursor = mnw.cursor_type;
  if (inner_cursor == -1) mnw.cursor_type = cursor_before;
  if (inner != 0.0f) {
    XPNinc(&nav.transponder, inner < 0.0f ? -1 : 1, knob_digit_to_change + 1);
  } else {
    const float outer = but_scroll(0, BC_KNOB_X, BC_KNOB_Y, BC_OUTER_HALF, 1.0f, 0.0f, 0);
    if (outer != 0.0f) {
      knob_digit_to_change = (knob_digit_to_change + (outer < 0.0f ? 3 : 1)) % 4;
    } else if (inner_cursor == 2 || inner_cursor == 3) {
      mnw.cursor_type = inner_cursor;  // over the inner square, not the ring
    }
  }
  strip_cell cells[5];
  for (int k = 0; k < 4; ++k) cells[k] = {BC_DIGIT_X[k], BC_DIGIT_Y, digit_column(xpn[k])};
  cells[4] = {BC_DIGIT_X[knob_digit_to_change], BC_CURSOR_Y, static_cast<int>(NUM_underscore)};
  draw_cells(cells, 5);
}

// The keypad: a digit key writes its digit under the cursor and moves the
// cursor one digit right, round to the first; the code is what the four
// digits read (the cockpit step reads it so every frame).
void keypad_entry(const keypad_head& p, int xpn[4])
{
  bool keyed = false;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (!but_bool(p.col_x[c], p.row_y[r], p.key_half, 0)) continue;
      const int key = keypad_keys[r][c];
      if (key == KEY_CURSOR_HOME) {
        keypad_digit_to_change = 0;
      } else {
        xpn[keypad_digit_to_change] = key;
        keypad_digit_to_change = (keypad_digit_to_change + 1) % 4;
        keyed = true;
      }
    }
  }
  strip_cell cells[4];
  for (int k = 0; k < 4; ++k) cells[k] = {p.dig_x[k], p.dig_y, digit_column(xpn[k])};
  draw_cells(cells, 4);
  if (keyed) nav.transponder = xpn[0] * 1000 + xpn[1] * 100 + xpn[2] * 10 + xpn[3];
}

}  // namespace

void update_XPNDR(int manual_type)
{
  // A press of ident from the keys or the console: it runs outside the panel
  // pass, so it touches no head and draws nothing.
  if (manual_type) {
    ident_request();
    return;
  }
  const xpndr_head* h = head_of(ins_type);
  if (!h) return;

  // The buttons and switches work with or without power.
  int ident = 0, test = 0;
  if (h->code == XPNDR_BC) {
    ident = push_button(h->ident_x, h->ident_y, 0);
    test = push_button(BC_TEST_X, BC_TEST_Y, 1);
    which_tran = std::clamp(which_tran + click_step(BC_SELECTOR_X, BC_SELECTOR_Y, SWITCH_HALF), 0, 1);
    plot_ins_overlay(BC_SELECTOR_X, BC_SELECTOR_Y, 0.0f, FRAME_SELECTOR + which_tran, h->mode_frames, 0, 0, 1);
  } else {
    ident = but_bool(h->ident_x, h->ident_y, BUTTON_HALF, 1);
  }
  if (const int step = click_step(h->mode_x, h->mode_y, SWITCH_HALF); step != 0)
    stg.tran_mode = std::clamp(stg.tran_mode + step, MODE_OFF, MODE_TEST);
  const int mode = std::clamp(stg.tran_mode, MODE_OFF, MODE_TEST);
  plot_ins_overlay(h->mode_x, h->mode_y, 0.0f, h->mode_frame[mode], h->mode_frames, 0, 0, 1);

  // Requests; TEST holds the reply light on while it is selected.
  if (ident) ident_request();
  if (test) stg.tran_wink_time_left = IDENT_WINK_S;

  // No power switch of its own: mode 0 is off.
  if (!stg.avionics || !(tot_volt_avail() > 0.1f) || mode == MODE_OFF) return;
  draw_reply_light(*h);

  int xpn[4];
  code_digits(nav.transponder, xpn);
  if (h->code == XPNDR_GA) {
    digit_boxes_entry(xpn);
  } else if (h->code == XPNDR_BC) {
    knob_entry(xpn);
  } else if (const keypad_head* p = keypad_of(h->code)) {
    keypad_entry(*p, xpn);
  }
}

void XPNDR_step()
{
  const xpndr_head* h = head_of(ins_type);
  if (!h) return;
  stg.tran_mode = std::clamp(stg.tran_mode, MODE_OFF, MODE_TEST);
  // TEST holds the reply light on while it is selected.
  if (stg.tran_mode == MODE_TEST) stg.tran_wink_time_left = TEST_WINK_S;
  // The entry heads hold the code to what they can set: the digit boxes each
  // digit to 0..7, the keypads four digits.
  if (!stg.avionics || !(tot_volt_avail() > 0.1f) || stg.tran_mode == MODE_OFF) return;
  if (h->code == XPNDR_GA) {
    for (int k = 1; k <= 4; ++k) XPNinc(&nav.transponder, 0, k);
  } else if (keypad_of(h->code)) {
    int xpn[4];
    code_digits(nav.transponder, xpn);
    nav.transponder = xpn[0] * 1000 + xpn[1] * 100 + xpn[2] * 10 + xpn[3];
  }
}
