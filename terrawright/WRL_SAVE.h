// The one tile the editor holds and the save question asked before the tile,
// the airports or the navaids are replaced or left.
#pragma once
#include <string>

// Kinds of the save question.
constexpr int SAVE_TILE = 0;
constexpr int SAVE_AIRPORTS = 3;
constexpr int SAVE_NAVAIDS = 4;

// Answers of the save question.
constexpr int ANSWER_SAVE = 1;
constexpr int ANSWER_DISCARD = 2;
constexpr int ANSWER_CANCEL = 3;

// What the question and the writers are; the frame's alert and the file
// writers by default, tests script them.
struct wrl_save_calls_struct {
  int (*ask)(const std::string& label, int can_cancel);
  int (*write_tile)();
  int (*write_airports)();
  int (*write_navaids)();
};
extern wrl_save_calls_struct wrl_save_calls;

// mod: the kind's unsaved-change flag. 1 when the caller may go on (nothing to
// save, saved, or the changes discarded); 0 when the user cancelled or the
// save failed, the flag then still set.
int handle_save(int mode, int mod, int can_cancel);

// Makes the tile that holds (lat, lon) the tile in memory when the request
// differs from the previous one by more than 0.02 degree or comes from another
// planet; asks first about a modified tile. Sets the map view on a load.
void move_to_right_file(float lat, float lon);

// Forgets the previous request, as at program start.
void WRL_forget_request();

// Menu items 303 to 305: writes the tile, the airports or the navaids; the
// flag is cleared only when the write succeeded.
void WRL_save_now(int mode);
