// The artificial stability window: on its first tab the low-speed system
// (rates or attitudes), the high-speed system (load factor, angle of attack,
// sideslip, roll rate) and the speeds between which each acts, described
// above the fields in three sentences; on its second tab the aircraft's own
// autopilot constants.
#pragma once
#include <string>

// The three sentences describing the stability system of aircraft 0 as it
// stands: every number cut to its whole part, the gains in hundredths.
void PLN_stability_sentences(std::string out[3]);
// The sentences the last frame of the first tab drew.
extern std::string pln_stability_shown[3];
// The whole part of value as text, held to the int range first; NaN gives 0.
std::string PLN_whole_text(float value);
// The artificial stability window's screen of tab `tab` below tab_dy of tab strip.
void PLN_stability_screen(int tab, float tab_dy);
