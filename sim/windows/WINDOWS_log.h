// The logbook window (window 20): the pilot's flights with the totals of
// landings and hours, and the buttons that open another logbook or start a
// new one.
#pragma once
#include <string>

constexpr int WIN_LOGBOOK = 20;

// One frame of the window while it is the top window.
void manage_log();
// The logbook file name chosen in the open dialog: the current logbook is
// saved, then the chosen one read. A name too long for the logbook's name
// field is refused with a message and changes nothing. 1 when taken.
int LOG_open_chosen(const std::string& name);
// The name chosen in the save dialog for a new logbook: the current logbook
// is saved first, then an empty one started under the new name. Refused as
// above. 1 when taken.
int LOG_new_chosen(const std::string& name);
// The first entry the list shows (the slider's value).
int& LOG_center_index();
