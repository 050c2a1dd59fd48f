// Engine-kind tests and the closed integer range test of the flight model,
// used throughout the program.
// Declared in the core, whose aircraft checks use these; defined by the flight model (sim/flight).
#pragma once

// 1 when lo <= a <= hi. Inline: the part test asks it for every part.
inline int intrange(int a, int lo, int hi) { return lo <= a && a <= hi; }

// Engine kinds by veh[p].engn_type[e]: propeller or rotor drives 0, 1, 2, 3
// and 8; jets 4 and 5; rockets 6 and 7 (7 is tip rockets on a rotor).
int en_is_prop(int p, int e);
int en_is_jet(int p, int e);
int en_is_roc(int p, int e);
