// The scenery editor's preference file: its settings record and the current
// tile, 125 bytes after the common header; and its start-up.
#pragma once
#include <string>

constexpr int WRL_PRF_BYTES = 125;

// prf 0: the resolution file shared with the other programs; prf 1: the
// editor's own file. opr 6 reads, 7 writes. 1 when the file was opened and
// (for a read) accepted; a missing file, or one of another mark, version or
// size, returns 0 and every value keeps its default.
int WRL_handle_prefs(int prf, int opr, const std::string& stl_path);

// The settings and the start tile before the preference file is read.
void WRL_set_defaults();
// The fields that never survive a restart, set after the preference file.
void WRL_after_prefs();
// The editor's start-up after the frame's: defaults, the preference file,
// the navigation databases, then the tile the file names.
void WRL_start();
