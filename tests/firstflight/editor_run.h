// The aircraft editor run beside the simulator in a generated install folder:
// its event scripts, its preferences pointed at an aircraft as its Open
// leaves them, and the simulator's panel probed for the slots laid there.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "flight_install.h"
#include "screen_shots.h"

struct EditorRun {
  int exit_status = -1;
  std::string std_err;
};

void EDITOR_write(const FlightInstall& in, const std::string& rel, const std::string& bytes);
// The editor copied into the install beside the simulator, run there on the script.
EditorRun EDITOR_run(const FlightInstall& in, const std::string& script);
// Script lines: a key pressed and let go, a click at (x, y) from the window's
// top left, the File menu's Quit.
std::string EDITOR_key(int frame, int vk);
std::string EDITOR_click(int frame, int x, int y);
std::string EDITOR_quit_at(int frame);
// The file dialogs' name field, from the window's top left on the 1024 x 768
// screen (the dialog's corner at 342, 142 from the bottom left, the field
// at 160, 52 in it).
constexpr int kNameFieldX = 342 + 160, kNameFieldY = 768 - (142 + 52);
// A first run of the editor leaves its preferences; they are then pointed at
// the aircraft file rel (a path below the install folder). False when the run
// or the preferences were not as expected.
bool EDITOR_open_next(FlightInstall& in, const std::string& rel, std::string* why);

// A slot of the panel as laid in the editor.
struct laid_slot {
  int slot, type;
  float x, y;
};
// In a child, the simulator started with the aircraft its preferences name:
// for each slot its loaded type, place and size, and its largest textured
// drawing (lower left, width and height in screenshot pixels, under keys
// "slot<N>_x1" and so on), "scale" and "done"; the screenshot is written into
// the install folder. Empty with why set when the child failed.
std::map<std::string, double> EDITOR_sim_panel(const FlightInstall& in, const std::vector<laid_slot>& slots,
                                               std::string* why);
// Of the artwork's bright marks, the share the screenshot shows bright as
// well, the artwork's lower left at (x1, y1).
double EDITOR_share_matching(const shot_image& shot, const shot_image& art, int x1, int y1);
// The artwork file of an instrument type in the install.
std::string EDITOR_artwork_file(const FlightInstall& in, int type);
// How far the editor lifts the panel's design space on the screen: a panel
// picture of the cockpit type taller than 768 shows its extra lower part
// under the design space at zoom 1 without scroll, so panel height y stands
// at window row y + lift counted upward. -1 when the picture is missing.
int EDITOR_panel_lift(const FlightInstall& in, int cockpit_type);
// The newest screenshot a program wrote into the install folder, or "".
std::string EDITOR_newest_screenshot(const FlightInstall& in);
