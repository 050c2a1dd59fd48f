// What follows from the values the user typed: parts present, mirrored wings,
// copied pylons, nacelles and fairings in place, gear constants, the resting
// height and pitch, blade sweep and twist, consistent engine limits. Also the
// labels of the parameter screens' location fields.
#pragma once
#include <string>

// Derives all of the above for aircraft slot 0. The resting state and the
// blade sweeps relax a small step a call, so they settle over frames.
void update_plane_specs();
// Copies wing-type part e1 onto e2 (both 0..43); opp_side mirrors it across.
void copy_foil(int e1, int e2, int opp_side);
// The label (left|right{help) with the location help for axis 'x', 'y' or
// 'z' in front of its help; held in C_s until its next use.
const char* xyz_name(const std::string& label, char dir);
// The label with its left (l1 0) and/or right (l2 0) text removed.
void label_part(const std::string& label, std::string* result, int l1, int l2);
