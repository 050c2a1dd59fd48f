// Helpers for the panel in the running program: the simulator started in a
// child of the test with one of the default aircraft as the last aircraft;
// keys and the mouse posted as the window would post them; the panel's
// drawing recorder read for what each instrument drew.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "flight_install.h"
#include "screen_shots.h"
#include "sim_here.h"

// The install's default aircraft, by their paths under "Aircraft:".
extern const char* const PANEL_HERE_LIGHT_SINGLE;

// In the preferences' edit: the aircraft at `path` (below the program's
// folder) becomes the last aircraft flown.
void HERE_choose_aircraft(const std::string& path);

// In the child: what the last recorded frame drew for the instrument code.
float HERE_needle_angle(int code);  // layer 2 overlay's angle, -1000 if none
double HERE_cells_read(int code);   // number cells read left to right, -1 if none
int HERE_slot_of(int code);         // the first slot of the code, -1 if none

// In the child: one frame recorded from its start; a key pressed and let go;
// a click at (x, y) of slot i's own frame (from its centre, at its scale);
// the menu's screenshot command (screenshot_N.bmp in the install folder).
void HERE_recorded_frame();
void HERE_key(int vk);
void HERE_click_in_slot(int i, float x, float y);
// The pointer moved to slot i's point (x, y) or the open window's design
// point (x, y), a frame given to it.
void HERE_move_in_slot(int i, float x, float y);
void HERE_move_in_window(float x, float y);
// A press and release at the open window's design point (x, y), or the
// screen's when no window is open, each step a frame or two apart.
void HERE_click_in_window(float x, float y);
void HERE_screenshot();
// The user's aircraft turned on the spot by `deg` degrees, right positive.
void HERE_turn_aircraft(float deg);

// The bar menu's title holding the item that sends `code` clicked, then the
// item in its drop-down; false when no top-level menu holds it.
bool HERE_open_from_menu(int code);

// A file picked with the open dialog, as a user picks it: the file field's
// button at the open window's design point (x, y) clicked, in the dialog
// the row of `folder` clicked (a folder of the one the dialog starts in, or
// else of the program folder, reached through the folder menu's first
// entry), the pointer taken off the list, and Return taking the row the dialog
// highlights on entering a folder (its middle row), which must be `file`.
// The dialog runs frames of its own, so its input waits as an event script.
// False, with the reason in *why, when the listing does not allow the pick.
bool HERE_pick_with_open_dialog(float x, float y, int file_type, const std::string& folder, const std::string& file,
                                std::string* why);

// A click at slot i's point (x, y) on a key that opens the open or save
// dialog, and Return in the dialog, which takes the name it offers (save)
// or the row it highlights (open). The dialog runs frames of its own, so
// the input waits as an event script. False, with the reason, when the
// script could not be loaded.
bool HERE_click_in_slot_then_return(int i, float x, float y, std::string* why);

// Values the child hands back by name.
void HERE_put(std::ostringstream& o, const char* name, double v);
std::map<std::string, double> HERE_values_of(const std::string& text);

// A rectangle of the screenshot, in pixels from its lower-left corner.
struct pixel_rect {
  int x, y, w, h;
};
// A panel rectangle (x, y its lower left) in screen pixels, inside the picture;
// `v` holds the panel's "xy_scale", "x_off" and "y_off" as the child put them.
pixel_rect HERE_on_screen(const std::map<std::string, double>& v, const shot_image& img, double x, double y, double w,
                          double h);
// The brightest channel of any pixel in the rectangle.
int HERE_brightest(const shot_image& img, const pixel_rect& r);

// A first start made in a fresh install, then the preferences' last aircraft
// set to the one the derived fixture names; run() starts the simulator in a
// child, flies body's script and hands back its values.
class PanelHere : public testing::Test {
protected:
  explicit PanelHere(std::string aircraft) : aircraft_(std::move(aircraft)) {}
  void SetUp() override;
  std::map<std::string, double> run(void (*body)(std::ostringstream&), int limit_s = 600);
  FlightInstall in_;

private:
  std::string aircraft_;
};
