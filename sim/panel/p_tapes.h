// Values shown by moving artwork instead of a turning needle: a see-through
// tape drawn tick by tick from the number strip, strips of artwork sliding
// sideways or up and down behind a mask, and counters of rolling digit drums
// with mechanical carry. All work on the current instrument (ins_type,
// ins_index, ins_size, origin mnw.win_x, mnw.win_y), positions in instrument
// pixels from that origin.
#pragma once

// A see-through scale: ticks every sma_tic_mod (a spacing not above 0 draws
// no ticks, and a run never has more ticks than its window has pixels), a big
// tick every big_tic_mod units, a number every num_mod units in a field of dig
// glyphs; dir 0 horizontal (numbers as headings 0..360), 1 vertical stopping
// at 0, else vertical through 0. The glass speed and altitude tapes (types
// 170, 555, 171, 556) add their bands and markers.
void plot_clear_tape(float x_num, float x_tic, float y_ctr, float y_siz, float input, int dig, float sma_tic_mod,
                     int big_tic_mod, int num_mod, float pix_per_unit, int dir, int num_digits);
// Layer 1 sliding sideways to show val, behind mask frame mask_num of layer 3
// (-1: no mask).
void plot_solid_tape_horz(float x, float y, float val, int mask_num, int num_masks, int lit);
// Layer 1 sliding up and down to show val, for the few types that have a
// vertical tape; another type is a fatal alert.
void plot_solid_tape_vert(float x, float y, float val, int mask_num, int num_masks);
// A counter of num_dig (1..6) drums showing |val|, the rightmost drums of six
// (rolling over at a million), each drum turning with the last tenth of the
// one below it.
void plot_solid_0_10_vert(float x, float y, float val, int num_dig, int mask_num, int num_masks, int lit);
