// The failures window (window 7): the trigger mode and value of each failure
// slot of the user's aircraft, the mean time between random failures, and a
// button that repairs everything. The window only edits flt[0]'s failure
// settings; the frame step's once-a-second check (SIM_MAIN_fail) trips them.
#pragma once
#include <string>

constexpr int WIN_FAILURES = 7;
constexpr int REL_TABS = 6;      // tab 0 the random-failure rate, tabs 1 to 5 the slots
constexpr int REL_ROWS_MAX = 40;  // most slots one tab shows

// One slot as a tab lays it out: its column's x, its row (0 at the top) and
// the language text of its name, or a literal name where the text is 0.
struct rel_row {
  int slot;
  float x;
  int row;
  int text;
  const char* literal;
};

// The slots tab (1 to 5) shows for an aircraft of num_engines engines, in
// slot order; engine slots only for engines the aircraft has. Returns the
// count (0 for tab 0 or a tab outside 0 to 5).
int REL_tab_rows(int tab, int num_engines, rel_row rows[REL_ROWS_MAX]);

// One frame of the window while it is the top window: draws it and applies
// the frame's clicks.
void manage_rel();

// The trigger setting of failure slot c at (x, y): a drop-down of the modes
// and, for modes 1 to 4, the value in the mode's unit. Choosing a mode raises
// the value to at least that mode's lower limit in the same frame; in later
// frames the value may be lowered to 0.
void util_set_fail_sit(int c, float x, float y, const std::string& label1);
