// The editor's navigation databases: the planet's navaids and airports, the
// custom scenery folders' airports merged in.
#pragma once
#include <string>
#include <vector>

// The custom scenery folders as listed (name order), program paths ending
// with ':'. The dialog's working folder is the same afterwards.
std::vector<std::string> WRL_custom_folders();

// The navaid file on a worker job while the airport file is read here; then
// the custom folders' "apt.dat" from the last folder to the first, each
// airport of an identifier already known taking that one's place. Main
// thread only.
void WRL_read_planet_nav();

