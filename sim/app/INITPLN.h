// Aircraft loading: the one way an aircraft enters one of the ten slots. The
// file is read, refused or replaced by the default aircraft, and turned into
// the flight model's working data: SI units, locations from the centre of
// gravity, the finite-wing build-up of every element, propwash rings, blade
// and engine masses, radii of gyration, slats, downwash, the centroid of the
// foils, weapons and initial loads. Loading slot 0 writes the engineering
// report to "Zephon.out". Main thread only.
#pragma once
#include "HL_DRPLANE_elements.h"
#include "hl_helpers.h"  // checklen, is_a_dir_char

// Loads slot p (0..9) from veh[p].path (the name is taken from the path).
// Returns 1 when that aircraft was loaded, 0 when the default aircraft was
// loaded in its place: a missing or unreadable file, or one the aircraft
// checks refuse, brings a message naming it (an empty path, none). When the
// default aircraft cannot be loaded either, the fatal alert ends the program.
int load_plane(int p);
// What a load of the user's aircraft reads from the install beside the
// aircraft's own file once the aircraft flies: the instrument spec files and
// the sounds. Through this record, so that a tool loading aircraft after
// aircraft to look at their flight model can leave them out.
struct initpln_install_steps {
  void (*spec_files)();
  void (*sounds)(int p);
};
extern initpln_install_steps INITPLN_install_steps;

// 1 once load_plane has put an aircraft (requested or default) into slot p;
// a record that only holds a name (from the preferences) is not an aircraft.
int plane_is_loaded(int p);
// Forgets the aircraft slot p holds, as though none had been loaded: the
// next load that fails has nothing to keep flying (tests, a fresh start).
void plane_forget(int p);

float flt_abs(float f);


// Oswald span efficiency from aspect ratio, washout (degrees), quarter-chord
// sweep (degrees) and taper ratio: a table over those four, interpolated
// linearly and held at its edges.
float ret_e(float aspec, float washo, float sweep, float taper);
