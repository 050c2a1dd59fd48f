// The save-changes question the editors ask before unsaved work is replaced
// or left: a modal window of its own, answered by one of its buttons.
#pragma once
#include <string>

// Asks whether to save `name`. 1 save, 2 do not save, 3 cancel (offered only
// with can_cancel; also when the window was closed by other means). With no
// one there to answer (an unattended run) it answers "save" at once, so no
// work is lost.
int MACIBM_nuke_alert(std::string name, int can_cancel);
