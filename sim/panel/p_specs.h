// Instrument spec files: the small text files beside the instrument artwork
// that say which texel rows of a sliding strip stand for which values (tapes),
// where each drum run of a counter lies (scroll files, with the tick settings
// of the glass and head-up tapes), and up to eight numbers per instrument type
// whose meaning belongs to that type's handler (pivots, travel ends, radii).
// Read once per load of the user's aircraft, after its panel artwork; the
// tables keep their values until the next such load.
#pragma once
#include <string>

#include "hl_defs.h"

constexpr int SPEC_TAPES = 21, SPEC_TAPE_LINES = 2;
constexpr int SPEC_SCROLLS = 15, SPEC_SCROLL_ROWS = 13;
constexpr int SPEC_FILES = 146;  // 21 tape, 15 scroll, 110 custom files
constexpr int SPEC_VERSION = 750;

// Tape table [tape][line]: texel rows of the two reference points and the
// values painted there; misc1_tape only for tape 6 (the x of that line's
// pressure window). Line 1 is used by tape 6 alone.
extern float t_bot_tape[SPEC_TAPES][SPEC_TAPE_LINES], t_top_tape[SPEC_TAPES][SPEC_TAPE_LINES];
extern float v_bot_tape[SPEC_TAPES][SPEC_TAPE_LINES], v_top_tape[SPEC_TAPES][SPEC_TAPE_LINES];
extern float misc1_tape[SPEC_TAPES][SPEC_TAPE_LINES];

// Scroll table [file][row]: the texel rectangle of each drum run.
extern float s_lft_scroll[SPEC_SCROLLS][SPEC_SCROLL_ROWS], s_rgt_scroll[SPEC_SCROLLS][SPEC_SCROLL_ROWS];
extern float t_bot_scroll[SPEC_SCROLLS][SPEC_SCROLL_ROWS], t_top_scroll[SPEC_SCROLLS][SPEC_SCROLL_ROWS];
// Tick settings of scroll files 10 to 13 (the glass and head-up altitude and
// speed tapes): value units between small ticks, every how many units a tick
// is long and a number is written, pixels per unit. A small-tick spacing that
// is not a finite number above 0 is refused when read and left at 0: a tape
// whose spacing is 0 draws no ticks.
extern float sma_tic_scroll[SPEC_SCROLLS];
extern int big_tic_scroll[SPEC_SCROLLS], num_mod_scroll[SPEC_SCROLLS];
extern float scale_scroll[SPEC_SCROLLS];

// Custom numbers per instrument type code: data line k of the type's file
// gives the pair (2k-1, 2k). Zero for a type without a file.
extern float cus_dat_1[INS_TYPES], cus_dat_2[INS_TYPES], cus_dat_3[INS_TYPES], cus_dat_4[INS_TYPES];
extern float cus_dat_5[INS_TYPES], cus_dat_6[INS_TYPES], cus_dat_7[INS_TYPES], cus_dat_8[INS_TYPES];

enum spec_kind { SPEC_TAPE, SPEC_SCROLL, SPEC_CUSTOM };
struct spec_file_struct {
  spec_kind kind;
  int index;         // tape 0..20 or scroll file 0..14; -1 for a custom file
  int code;          // the instrument type code that reads it
  const char* path;  // sub path under the aircraft's folder or the install's artwork, ':' between folders
  int lines;         // data lines: tape 1 (2 for tape 6), scroll rows, custom 1..4
};
// Every spec file, in reading order: the tapes, the scroll files, the custom files.
extern const spec_file_struct spec_files[SPEC_FILES];

// Opens C_sub_path on the current input stream past its title line: the
// aircraft's folder's file first, else the install's artwork's, each only
// with the byte-order letter and version 750. 1 when open (*from_aircraft,
// when given, says which), 0 with the stream closed when neither opens. An
// aircraft's file whose version is no number is refused with a line in
// "Error.out" and the install's file tried.
int open_ins_file(const std::string& C_sub_path, int* from_aircraft = nullptr);

// Reads the custom file C_sub_path of type code en, lines 1..4 of two numbers,
// into cus_dat_1.. of en. Without a file in either place en keeps its values.
void init_cus_specs(int en, const std::string& C_sub_path, int lines);

// Reads the one spec file f into its table, as init_tapes_specs reads it.
void init_spec_file(const spec_file_struct& f);

// Clears the custom numbers and reads every spec file. An aircraft's file
// with a number missing or unreadable is refused with one line in "Error.out"
// naming it, and the install's file of the same sub path read instead. A
// tape or scroll file the install lacks, or an install's file with a number
// missing, is the fatal file-scanning alert naming the sub path.
void init_tapes_specs();
