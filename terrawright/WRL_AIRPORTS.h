// The airports mode: the airport database's airports, runways and ramp
// starts edited through the panel, and the runway surface and light codes the
// airport file stores.
#pragma once
#include <string>

// Adds a record (add non-zero) or deletes the current one (add 0). A new
// airport is "0000" "Untitled", type 1, with one runway. The last runway of an
// airport is never deleted: the file cannot hold an airport without runways,
// so the user is told to delete the airport instead.
void adddel_apt(int add);
void adddel_rwy(int add);
void adddel_sta(int add);

// The runway surface table: the texture slot of a file's surface code (162
// for a code not in the table) and the code of a slot (0 for another value).
// The airport file's reader and writer use the same table.
int tex_with_code(int code);
int code_with_tex(int tex);

// The six-digit light code of a runway's two ends from the glide-slope,
// runway and approach light kinds of each (index 0 the first end); a kind
// outside its range adds nothing to its digit.
int lgts_to_code(int* gls, int* rwy, int* app);

// A check box on a one-byte flag; 1 when a click changed it.
int BTN_xchr(float x, float y, char* var, std::string label);

// A designator character as the runway list takes it: blank becomes '0', 'A'
// and 'K' 'C', 'B' '9', 'D' and 'Q' 'L', 'M' and 'W' 'R', 'S' and 'Y' 'x'
// (tested upper-cased); any other character stays as it is.
char WRL_designator_char(char c);

// The runway list's first row and the airport shown in the previous frame.
extern int os_index;
extern int apt_index_old;
