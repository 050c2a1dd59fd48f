// The instruments' hot spots: whether the mouse is over a box of the current
// instrument, whether the box was clicked or is held, how far a knob turns
// this frame; with the hot-spot display on, every box is outlined.
#pragma once

// 1 while the panel draws the first render of its frame: only then do hot
// spots answer the mouse and do instruments step their filters, blinkers and
// timers by the frame time; later renders of the same frame only draw. The
// panel pass sets it; 1 outside the pass.
extern int PANEL_frame_step;

// Boxes are in instrument pixels, scaled by ins_size about the origin
// (mnw.win_x, mnw.win_y), every bound inclusive. No box answers while a menu
// is open or in a later render of the frame.

// 1 when the mouse is over the box (x1, y1)-(x2, y2). Leaves the cursor.
int in_ins_box(float x1, float y1, float x2, float y2);
// The box test with the hand cursor shown over it (the lever hand for
// levers and flap handles); 1 in the frame of the press, or with
// constant_drag in every frame the button is held.
int but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag);
// but_mouse_region on the square of half size s about (x, y).
int but_bool(float x, float y, float s, int constant_drag);
// The step a knob (but_typ 0, split on the diagonal), vertical wheel (1) or
// horizontal wheel (2) of half size s about (x, y) turns this frame: rate1
// at the press, rate2 a second while held past the repeat delay when
// keep_going, negative on the lower or left side; the turning cursor shown.
float but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going);
