// The flight-data recorder window (window 13) and the recorder file it reads:
// a text file ending in ".FDR" that holds a recorded flight (a real recorder's
// data or another simulation's), read into the replay path of the user's
// aircraft and shown as a grid of its records. Leaving the window plays the
// flight back (the window switch starts the replay). Main thread only.
//
// The file: the common text header with version 1, then entry lines, each a
// four-letter keyword (any case; blanks, tabs and commas before or inside it
// are passed over), one separator character and comma-separated fields:
//   COMM any comment              ACFT aircraft path from the program folder
//   TAIL tail number              TIME HH:MM:SS local start time
//   DATE MM/DD/YY                 PRES sea-level pressure, inches of mercury
//   TEMP sea-level deg F          WIND direction deg, speed kt
//   WARN time s, WAV path         TEXT time s, text to speak
//   MARK time s, marker text      EVNT time s, duration s
//   DATA the 95 numbers of one record (fdr_column below), read as a stream
//        of words that may run over line ends
// Nothing a file holds ends the program: a wrong version is refused with a
// message, a path that does not fit is refused with a line in "Error.out".
#pragma once
#include <string>

constexpr int FDR_VERSION = 1;
constexpr int FDR_COLUMNS = 95;
constexpr int FDR_GRID_RECORDS = 36;  // record rows the grid shows below its header row
constexpr int FDR_TAIL_MAX = 39;      // characters of the tail number the aircraft record keeps

// State of the window, kept for the whole process. The texts are those of the
// last file read; an entry a later file lacks keeps the earlier file's text.
struct fdr_struct {
  std::string acf_name, tail_num, time_str, date_str, pres_str, temp_str, wind_str;
  std::string fdr_file, fdr_path;  // the file chosen in the window's file field
  int version = FDR_VERSION;
  int f_max = -1;    // last stored snapshot, -1 none
  int f_cen = 0;     // first record the grid shows
  float x_os = 0.0f;  // horizontal scroll of the grid, window units 0..3000
};
extern fdr_struct fdr;

// Runs the window for one frame: draws it, and reads the file in the frame
// the user picks it.
void manage_fdr();

// Reads the recorder file at path (a program path) into the replay path and
// the user's aircraft, then loads the aircraft the file names. Returns 1 when
// the file was read; 0 when it could not be opened or its header is not a
// recorder file's (nothing changed), or its version is not FDR_VERSION (a
// message names it, nothing changed).
int fdr_read_file(const std::string& path);

// The next number of the file being read: the next word, converted as the
// standard conversion does; text that is not a finite number, and the end of
// the file, give 0. Only valid while fdr_read_file runs.
float fdr_flt_scan_to_com();

// One grid cell at (x, y): with fdisp -1 the column's label in two lines,
// else the number. Returns x + 40, where the next column starts.
float fdr_display_dat(int fdisp, float x, float y, const char* label, float input);

// Times of the recorder file. The start time by character position
// (HH:MM:SS, missing positions count 0) in seconds; the day of the year
// from MM/DD/YY with 30-day months, 0..364; an event time or duration
// ("12.25", "-2"), non-digits passed over, 0 for text that gives no number.
float fdr_time_of_day(const std::string& hhmmss);
int fdr_day_of_year(const std::string& mmddyy);
float fdr_event_time(const std::string& text);

// One column of a DATA record: its two-line label ("first5 rest", the sixth
// character not drawn), the field of the user's aircraft state it sets and
// the unit factors between the file and the state (null: none).
struct fdr_column {
  const char* label;
  float* f;
  int* i;
  double* d;
  const float* to_state;
  const float* to_file;
};
// The 95 columns in file order.
const fdr_column* fdr_columns();
// Column c (0..94) of the value v from the file into the state, with the
// conversions and the flags that go with it; and the state's value back in
// the file's unit.
void fdr_set_column(int c, float v);
float fdr_get_column(int c);

// What reading does outside the replay path, replaceable by tests: loading the
// user's aircraft and filling a warning's sound slot.
extern int (*FDR_load_plane)(int p);
extern void (*FDR_fill_sound)(int snd_en, std::string dir, std::string file);
