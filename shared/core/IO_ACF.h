// The aircraft file: the common binary header (version 740) and the stored
// part of the aircraft record as one raw block; with the derived settings that
// follow every read and the check of a definition against its design limits.
// Main thread only: the file functions use the shared streams inf and ouf.
#pragma once
#include <string>

#include "hl_types_veh.h"

constexpr int ACF_VERSION = 740;
constexpr int ACF_FILE_BYTES = 5 + ACF_BODY_BYTES;  // header and body

// IO_type 1 writes slot p (0 to 9) to the slot's path and returns 1, or 0
// when the file could not be written whole (with a message). IO_type 0 reads
// the file at the slot's path into slot p and returns 1 when it was read as
// version 740 or by the older-file reader; the slot's name and path survive
// the read, its airfoils and cockpit object are loaded, its derived settings
// set and the definition checked (is_batch selects the check's alert kind in
// the companion programs). A path outside the program's folder returns 0 at
// once; a missing file returns 0 quietly; a short or damaged file returns 0
// with a message. Whenever a read returns 0 the slot keeps what it held.
// Any other IO_type returns 0.
int IO_acf(int IO_type, int p, int is_batch);

// Puts the stored part of slot p into the machine's byte order when its
// is_APL is nonzero; text fields keep their stored order.
void rev_bytes_new(int p);

// Checks slot p against its design limits in a fixed order and raises one
// alert naming the first problem (fatal in the simulator). When everything
// passes and p is 0, picks the gyro sets the autopilot follows. Never changes
// the aircraft.
void ACF_check(int p, int is_batch);

// The values of slot p, as read from the file, that loading divides by or
// indexes with: the first one out of its sound range (zero, negative, NaN or
// outside its array) is refused with an alert that names the field. Returns
// 1 when refused. The simulator's loader runs it after IO_acf.
int ACF_check_divisors(int p, int is_batch);

// The simulator's aircraft loading turns this on while it reads and derives
// an aircraft: a refusal by the aircraft checks is then a message instead of
// the fatal alert, and is remembered for the slot, so that the loader can put
// the default aircraft in its place and the program goes on.
void ACF_refuse_softly(int on);
// The alert kind for refusing slot p (remembered as refused): a message
// while refusing softly in the simulator, else the checks' usual kind.
int ACF_refusal_kind(int p, int usual_kind);
// 1 when a check refused slot p since the last ACF_refusals_clear(p).
int ACF_refused(int p);
void ACF_refusals_clear(int p);

// Fills in the values of slot p that follow from its other values: equipment
// flags, element geometry, sides, defaults for values left at zero, the
// standard autopilot tuning and, for slot 0, what the panel implies. Calling
// it twice gives the same record as calling it once. Raises nothing.
void ACF_autoset(int p);
// The autopilot tuning a file without its own (custom flag clear) flies with.
void ACF_standard_autopilot(veh_struct& v);

// 1 when a name read from a data file is a plain file name: no folder
// separator (':', '/' or '\') and not "." or "..", so it cannot lead out of
// the folder it is looked up in.
int name_is_plain(const std::string& name);
