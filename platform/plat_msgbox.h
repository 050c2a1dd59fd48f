// The system's own message box, for alerts raised before the OpenGL window
// exists. Unattended runs (ZN_UNATTENDED set, or no display) print to stderr
// instead, so nothing ever waits for a click that cannot come.
#pragma once
#include <string>

void PLAT_message_box(const std::string& title, const std::string& text);
int  PLAT_unattended();
// Unattended, no one is there to answer an alert: it is answered at once with
// its one button (the default), unless the event script answers alerts itself
// (ZN_SCRIPT_ANSWERS_ALERTS set), as the tests of the alert window do.
int  PLAT_answer_alerts_at_once();
