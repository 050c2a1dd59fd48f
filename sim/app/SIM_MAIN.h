// The simulator's entry and start-up.
#pragma once

// The simulator's own start-up: its records cleared, the frame started, then
// its own steps.
void init_sim();

// Menu command codes (menu x 300 + item) the simulator answers so far.
constexpr int MENU_ABOUT = 0;
constexpr int MENU_QUIT = 308;
constexpr int MENU_SCREENSHOT = 1805;
constexpr int MENU_MOVIE = 1806;  // movie recording starts or stops
