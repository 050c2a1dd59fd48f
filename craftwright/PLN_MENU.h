// The editor's menu commands, which its keys reach too.
#pragma once
#include <string>
#include <vector>

// Every command run, "menu <code>", in order: the record a test reads.
extern std::vector<std::string> pln_commands;
// Rebuilds run so far.
extern int pln_rebuilds;

// The derived aircraft data and then the geometry, rebuilt from the values
// typed so far: after every command.
void PLN_rebuild();
// The frame's rebuild, whatever window is open: the wings unswept, the
// control deflections, the geometry, then the derived data.
void PLN_rebuild_frame();
