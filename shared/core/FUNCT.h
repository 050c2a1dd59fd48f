// The pilot logbook and the flight-management plan file, both plain text.
// Main thread only: they use the file layer's shared streams.
#pragma once
#include <string>

constexpr int LOG_VERSION = 1;
constexpr float LOG_REUSE_HOURS = 0.05f;  // an entry flown no longer than this is reused by the next flight
constexpr int FMS_VERSION = 3;
constexpr int FMS_LOAD = 998;
constexpr int FMS_SAVE = 999;

// Opens the logbook entry of the flight being set up, from today's date, the
// user's aircraft and the start airport; reuses the current entry while it
// holds no real flight. With the logbook full, entry 4999 is overwritten.
void logbook_entry();
// Empties every entry (the logbook's file name stays) and opens a fresh one.
void logbook_clear();
// Writes entries 0..msc.log_index to the logbook file in the logbook folder
// (not at all after a read that could neither read the file whole nor set it
// aside: that file is never written over).
void logbook_write();
// Replaces the logbook by the logbook file. A missing or empty file gives an
// empty logbook. A file that does not read whole up to its end line (another
// version, a damaged entry, an unknown line, no end line) is kept: renamed
// aside to "<name>.damaged" with a line in "Error.out", so the next save
// starts a new file instead of replacing it with what was read. Another
// version leaves the logbook in memory as it was, with a message; a damaged
// entry ends the reading there, with a message, keeping the entries before it.
void logbook_read();
// The logbook's date: YYMMDD with the years counted from 2000.
int logbook_date(int year, int month, int day);

// Loads (FMS_LOAD) the flight-management plan from the file at stl_path, or
// saves (FMS_SAVE) it there; the caller has chosen the file. A file that
// cannot be opened or created, is of another version or is damaged gives the
// message "I could not deal with this flight plan file!" and leaves the plan
// as it was. A loaded plan starts at its first entry, each waypoint linked
// again to its database entry.
void save_load_fms_file(int load_save, const std::string& stl_path);
// The same through the program's own dialog: FMS_LOAD shows the open
// dialog, FMS_SAVE the save dialog, for flight plans in their folder. A
// cancelled dialog changes nothing. Defined by the frame (FUNCT_fms_dialog.cpp),
// which owns the dialog.
void save_load_fms_plan(int open_save);

// Random numbers from the program's 15-bit generator (crt_rand, 0 to 32767),
// which the programs never seed: every run repeats the same sequence.
// min + (r * (max - min + 1)) / 32768 in integers: every value from min to max.
int int_rand(int min, int max);
// min + r * (max - min) / 32767 in single precision: from min to max, both included.
float flt_rand(float min, float max);
