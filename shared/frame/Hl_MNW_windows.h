// Utility-window switching. The program shows one window at a time inside its
// one OpenGL window: none (the 3-D view with the menu bar), one utility or
// settings window, or a modal window (the alert, the open and save dialogs).
// Every 2-D drawing and widget is relative to the open window's lower-left
// corner (mnw.win_x, mnw.win_y), and the mouse is measured from it.
#pragma once
#include <string>

constexpr int WIN_NONE = 0;
constexpr int WIN_STARTUP = -1;         // the start-up screen, until the first frame
constexpr int WIN_DATA = 3;             // data input and output
constexpr int WIN_RECORDER = 13;        // flight-data recorder
constexpr int WIN_JOYSTICK = 14;
constexpr int WIN_LOCAL_MAP = 16;      // the local map that places aircraft
constexpr int WIN_WORLD_MAP = 18;
constexpr int WIN_INSTRUCTOR_MAP = 19;  // the map with the instructor's buttons
constexpr int WIN_AIRPORT_MAP = 23;     // titled by the airport it shows
constexpr int WIN_FLIGHT_PLAN = 24;
constexpr int WIN_DIALOG_QUESTION = 997;
constexpr int WIN_OPEN_DIALOG = 998;
constexpr int PEER_INSTRUCTOR = 17;     // network peer slot of the instructor station

// Shows window new_top_win (0 closes the open one). from_str names the caller;
// "select airport" and "planet region" also start a flight. Runs the leave and
// enter actions of the windows involved (none when the alert opens), stops or
// restarts the sounds, sets the new window's size, title and place, drops the
// keyboard focus, any open menu and the pending click, and prepares the
// window background.
void MACIBM_startwind(int new_top_win, std::string from_str);

// Size of window id in design units: the table's for its ids, the screen's
// pixel size for any other id (0 and -1 among them).
void MACIBM_window_size(int id, float* dx, float* dy);
// The lower-left corner that centres a window of that size on the 1024 x 768
// design screen, in whole units (halves away from zero), never below 0.
void MACIBM_window_place(float dx, float dy, float* x, float* y);
// The title of window id into *title; 0 (title untouched) for ids outside the
// table, and for the airport map while its airport is not in the database.
int MACIBM_window_title(int id, std::string* title);
// 1 for a window that shows over the 3-D view and has close boxes: any open
// window but the alert and the modal dialogs.
int MACIBM_is_utility_window(int id);
// 1 while the program's window exists and its context can be drawn into; the
// window logic runs without it (tests, or after the window was closed).
int MACIBM_can_draw();
