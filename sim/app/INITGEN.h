// The simulator's factory state, set once at start-up before the preference
// file (read later) replaces what it stores.
#pragma once
#include <string>

// Display lists of the balloon and the road vehicles, the default airport and
// aircraft, the special-flight aircraft, then the defaults of the planet,
// weather, clock, sea, joysticks, settings, radios, network, display, failures
// and logbook. Main thread, OpenGL context current.
void init_gen();

// The parts of init_gen, in the order it runs them.
void INITGEN_balloon_list();
void INITGEN_vehicle_lists();
void INITGEN_aircraft_paths();
void INITGEN_defaults();

// app_path followed by rel into dest (a 500-character field). A path of 500
// characters or more does not fit: dest is left as it was and the path is
// named in "Error.out".
void INITGEN_compose_path(const std::string& rel, char* dest);

// The balloon's shape constants, metres, y up from 6.5 below the crown.
constexpr float BALLOON_RAD = 6.5f;
constexpr float BALLOON_GON_WIDTH = 1.5f;
constexpr float BALLOON_GON_Y2 = -15.7f;
constexpr float BALLOON_GON_Y1 = -17.0f;
