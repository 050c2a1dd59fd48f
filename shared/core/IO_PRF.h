// The settings-style files: the paired field operations, and the resolution,
// general preference, situation and replay files built from them.
//
// Field operations: one call reads (opr 6) or writes (opr 7) one field, in the
// binary or text form the open chose. A read stores the value only when apply
// is non-zero, so a stored field can be skipped.
#pragma once
#include <string>

constexpr int IO_READ = 6;
constexpr int IO_WRITE = 7;

void int_io(int apply, int* io, int opr);
void uin_io(int apply, unsigned* io, int opr);
void flt_io(int apply, float* io, int opr);
void dob_io(int apply, double* io, int opr);
void chr_io(int apply, char* io, int opr);
// io holds dim characters (dim at most 500). A binary field read without its
// terminator is cut at its last byte, so the text always ends inside it.
void str_io(int apply, char* io, int opr, int dim);

// Scanners for files whose damage must not end the program: each reads one
// value from the current text input, stores it and returns 1, or returns 0
// and leaves the value when none could be read.
int int_scan_ok(int* v);
int flt_scan_ok(float* v);
// One word of at most dim-1 characters (longer words keep their start), ended
// by a blank, tab or comma, which is consumed, or by a line end, which is
// left for the next reader. 0 when no character was left.
int wrd_scan_ok(char* word, int dim);
// After inf_open of a text file with version 0: reads the rest of the header
// (the version and its word). 1 when the stored version is the one given.
int inf_text_version_is(int version);

// Settings files, chosen by prf.
enum { PRF_RES = 0, PRF_GEN = 1, PRF_SIT = 2, PRF_SMO = 3 };
constexpr int PRF_VERSION = 760;
constexpr int PRF_HEAD_BYTES = 5;         // byte-order mark and version
constexpr int PRF_SEQUENCE_BYTES = 9937;  // the general value sequence
constexpr int PRF_SNAP_BYTES = 258;       // one snapshot as stored: its fields without the padding
constexpr int PRF_RESERVED_INTS = 95;     // reserved integers at the end of the sequence
constexpr int JOY_AXIS_FUNC_MAX = 26;     // highest function of a joystick axis
constexpr int JOY_BUTN_FUNC_MAX = 118;    // highest command of a joystick button

// Reads (opr 6) the file at stl_path into the records or writes (opr 7) the
// records into it: prf 0 the resolution preferences (text), 1 the general
// preferences, 2 a situation (one snapshot, pat.cntr_record's on writing,
// into pat.snap[0] on reading), 3 a replay (all 6000 snapshots). Reading a
// situation or replay applies only the flight's values, never the user's
// set-up. Returns 1 when the values were transferred; 0 when the file could
// not be opened or created, or was refused (mark, version, or a body that is
// cut short or names an aircraft slot that does not exist), and then nothing
// was applied. A refused situation or replay raises a message alert; a
// refused preference file is passed over in silence so the defaults stand.
// A value read that serves as a time, an index or a divisor (the clocks, the
// planet, the frame periods, the planet's constants and the like) and lies
// outside its range, or is not a number, keeps the value from before the
// read, with one line in "Error.out". Writing a preference file (0 or 1)
// makes its folder again when it has gone. Selector 0 always clamps the
// display request and copies it to the current display values, whether or
// not the file was read.
// In the aircraft editor, selector 1 is the editor's own preference file,
// read and written by the editor (PLN_handle_prefs, defined in its folder).
int handle_prefs(int prf, int opr, std::string stl_path);
int PLN_handle_prefs(int opr, const std::string& path);
// The same for the scenery editor's file (WRL_handle_prefs, in its folder).
int WRL_handle_prefs(int prf, int opr, const std::string& stl_path);

// An aircraft's path as the settings files keep it: from the program folder
// when the aircraft lies inside it, whole otherwise; and back to the whole
// path (a whole path comes back as it is, so both forms read). Empty stays
// empty.
std::string PRF_stored_path(const std::string& full);
std::string PRF_full_path(const std::string& stored);

// Network permissions, each off unless the user switches it on; stored in the
// general preference file's reserved integers (the first two after the
// automatic-peer address), so the file's layout and size stay as they were.
extern int prf_net_data_input;      // 1: data sets received from outside programs are applied
extern int prf_net_remote_control;  // 1: peers may type keys, run menu commands and quit the program

// Peer slots the automatic peer search filled: in use for the rest of the run,
// but written to the preferences as they stood before the search, until the
// user keeps them. PRF_peer_found is called before the search changes slot;
// PRF_peer_keep when the user keeps it (the data window, when he switches or
// edits that slot).
void PRF_peer_found(int slot);
void PRF_peer_keep(int slot);
int PRF_peer_is_found(int slot);
