// Aircraft files of the older versions (600, 626 and 700): read, put into the
// machine's byte order and converted into the current aircraft record.
#pragma once
#include <string>

// Reads the older aircraft file at path into aircraft slot p (0 to 9), which
// the caller has cleared. Returns 1 when the file was version 600, 626 or 700
// and has been converted; 0, reporting nothing, for any other file and for a
// file shorter than its version's body (the slot is then left as it was).
int OLD_IO_acf(std::string path, int p);

// Settles which landing gear of slot p steer (steer_gear, gear_steers).
void ACF_update(int p);

// Today's part index of an older part index; values outside the older
// numbering come back unchanged.
int new_en(int o_en);

// Puts the global older record `old` into the machine's byte order when its
// is_APL says it was stored the other way round; text fields keep their order.
void rev_bytes_old();

// Clears slot p and fills it from the older record `old`, repairing a few of
// old's values in place first. Slots 200-299 of the panel and the steering
// gear are left to the reader.
void ACF_old_to_new(int p);
