// The aircraft editor's keys and the commands they run.
#pragma once
#include <string>
#include <vector>

#include "Hl_MNW_windows.h"  // WIN_OPEN_DIALOG

constexpr int WIN_PANEL_EDITOR = 602;

// What the entries still to come were asked to do, in order ("smooth 45..52
// 0 0"): the record a test reads. Emptied by tests.
extern std::vector<std::string> pln_pending_calls;

