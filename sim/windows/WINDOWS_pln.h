// The flight-plan window (window 24): the plan the user files with air-traffic
// control, and the filing request as flight service would hear it. The window
// edits a plan of its own; only its File button puts it on file (or amends
// the plan in force), so closing the window leaves the filed plan as it was.
#pragma once
#include <string>

#include "SIM_MAIN_records.h"

// The plan the window edits, with the arrival airport and runway chosen on it.
struct pln_edit_struct {
  fpl_struct plan;
  int apt_wrl;  // index into vec_apt, -1 when the destination is not known
  int rwy_wrl;
  int rwy_dir;
};

// Opens the window on the plan on file, or on a new plan: the departure and,
// while its destination is not an airport the database knows, the
// destination are the user's airport; a cruise altitude of 0 becomes a sound
// one for the aircraft and field.
void PLN_open();
// One frame of the window while it is the top window.
void manage_pln();
// The File button: a destination the database knows puts the edited plan on
// file, or amends the plan in force, and closes the window; any other is
// answered by the controller and the window stays open. 1 when filed.
int PLN_file();
// The plan as the window edits it.
pln_edit_struct* PLN_edited();
// The cruise altitude a new plan starts with, feet: a jet's flight level, or
// a piston altitude, at least 3,000 ft above the departure field.
int PLN_sound_cruise_ft();
// The filing request for plan p as it stands.
std::string PLN_request_text(const fpl_struct& p);
