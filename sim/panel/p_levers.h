// Small services of the engine levers, flap handles and engine displays: the
// per-engine bit of an annunciator mask, the flight plan's entry made the GPS
// target, the draggable lever every slider is built on, and one labelled
// number line of the engine-warning display. The drawing ones work on the
// current instrument (ins_index, ins_type, ins_size, origin mnw.win_x,
// mnw.win_y), positions in instrument pixels from that origin, y up.
#pragma once
#include <string>

// 1 when the annunciator mask code_to_mod holds the bit of engine en (value
// 2^en, engines 0..7), else 0. Masks use the nine lowest bits; bit 256 is the
// test bit and belongs to no engine, so en outside 0..7 gives 0.
int get_ann_code_eng(int code_to_mod, int en);

// Makes flight-plan entry index (0..99) the GPS target: its identifier into
// the GPS slot's identifier, its kind and database index into gps_type and
// gps_use_index. An index outside the plan changes nothing.
void get_targ_for_index(int index);

// A lever on the vertical line x: the setting *val runs from top_sett at the
// travel's top end top_trav to bot_sett at its bottom end bot_trav. The mouse
// inside the grab band (semi_width either side of the line, from 10 below the
// lower travel end to 10 above the upper) shows the lever cursor and, while
// the button is held or always with grab_all, sets *val from its height,
// clamped to the settings' range. Then draws the shaft (a handle artwork of
// more than one frame carries its shaft in frame han + 1, han + 3 in a
// six-frame set) and handle frame han of the num_hans frames of layer 1.
void plot_eng_slider(float x, float top_sett, float bot_sett, float top_trav, float bot_trav, float semi_width,
                     int grab_all, float* val, int han, float num_hans);

// label at (x, y) in the font strip, then val with dig places (1..6, the
// decimals included) and dec decimals (0..3), cut toward zero, zero-padded,
// right-aligned on a four-place field one cell after the label; a minus sign
// only when a non-zero figure is shown, standing one glyph left of the field.
void plot_CC_ecam(float x, float y, const std::string& label, float val, int dig, int dec);
