// The aircraft editor's keys and the commands they run, and the screens' key
// and undo entries that are still to come.
#pragma once
#include <string>
#include <vector>

#include "Hl_MNW_windows.h"  // WIN_OPEN_DIALOG

constexpr int WIN_PANEL_EDITOR = 602;

// What the entries still to come were asked to do, in order ("menu 1500",
// "panel 0 97", "undo", "redo"): the record a test reads. Emptied by tests.
extern std::vector<std::string> pln_pending_calls;

// The panel editor's keys (window 602 open): every key goes there.
void PANEL_handlekey(int use_code, int int_key);
// Undo and redo of the open window's edits.
void UNDO_Undo();
void UNDO_Redo();
// Forgets the open window's undo and redo history (a tab was clicked).
void UNDO_PurgeUndo();
