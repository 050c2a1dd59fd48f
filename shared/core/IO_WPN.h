// The weapon file: the common binary header (version 1), one weapon record
// raw and the weapon's body shape from the slot's body arrays at the record's
// index. Units of the file: feet, pounds, pounds of force, square feet; the
// simulator converts to metres, kilograms and newtons on reading and makes
// the shape relative to the weapon's centre of gravity.
#pragma once
#include <string>

constexpr int WPN_VERSION = 1;
constexpr int WPN_FILE_BYTES = 13885;  // header, record, radius and three shape arrays

// The weapon file called name: the "weapons" folder beside slot p's aircraft
// file when it holds it, else the shared weapons folder (not tested). A name
// that is not a plain file name gives an empty path.
void get_wpn_path(int p, std::string name, std::string* path);

// IO_type 1 writes weapon record en (0 to 24) of slot p with its shape; 0
// reads it. With use_path 0 the file is found from name (get_wpn_path) and
// path is not used; with 1 path is used as given. A file that is missing or
// not a weapon file leaves an empty record (type 0) without a message; a
// damaged one does the same with a message. After a write, the stations of
// slot 0 that carry this weapon are read again and the geometry rebuilt.
// Returns 1 when a write wrote the whole file, else 0 (always 0 for a read).
int IO_wpn(int IO_type, int p, int en, std::string name, std::string path, int use_path);
