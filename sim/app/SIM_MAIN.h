// The simulator's entry and start-up.
#pragma once

// The simulator's own start-up: its records cleared, the frame started, then
// its own steps.
void init_sim();
// The simulator's own steps of the start-up, after the frame's: the world's
// hooks, defaults and preferences, the world textures, the user's aircraft,
// the navigation data, the first flight and the traffic, the vessels, the
// radios and the first window.
void SIM_start_up();

// Its closing steps: an external radio stack's active frequencies, then the
// window open on the first frame (the instructor's map for an instructor
// station, the quick-flight window when the settings ask for it, the latter
// winning), each with the clouds matched to the weather.
void SIM_start_radios_and_window();

// Menu command codes (menu x 300 + item) the simulator answers so far.
constexpr int MENU_ABOUT = 0;
constexpr int MENU_QUIT = 308;
constexpr int MENU_SCREENSHOT = 1805;
constexpr int MENU_MOVIE = 1806;  // movie recording starts or stops
