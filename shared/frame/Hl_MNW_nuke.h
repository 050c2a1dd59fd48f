// The companion programs' question before unsaved changes are dropped.
#pragma once
#include <string>

constexpr int NUKE_SAVE = 1;
constexpr int NUKE_DISCARD = 2;
constexpr int NUKE_CANCEL = 3;

// Asks in window 997 whether the changes to name are to be saved: 1 save,
// 2 do not save, 3 cancel (only offered with can_cancel). Runs frames until
// a button is pressed; the window closed by other means, or the program
// ending meanwhile, answers 3; so does a program with no window to ask in.
int MACIBM_nuke_alert(const std::string& name, int can_cancel);
