// Two small settings windows, each a column of widgets bound straight to the
// settings they edit (kept in the preference file):
// - the warnings window (window 15): start options, limit warnings, the reset
//   after a crash, the warning texts, the frame-rate warning and the traces;
// - the special-aircraft window (window 8): the files of the five companion
//   aircraft of the special starts and where the refuelling and the carried
//   starts begin.
#pragma once
#include <string>

constexpr int WIN_WARNINGS = 15;
constexpr int WIN_SPECIAL_ACF = 8;

// One frame of each window while it is the top window.
void manage_wrn();
void manage_acf();

// The warnings window's check boxes, top to bottom: the field each toggles,
// its label's text and its line (0 the first; an empty line separates the
// groups). WRN_BOXES of them.
constexpr int WRN_BOXES = 11;
struct wrn_box {
  int* field;
  int text;
  int line;
};
void WRN_boxes(wrn_box boxes[WRN_BOXES]);
// Where check box `line` stands in a window win_dy high.
float WRN_box_y(int line, float win_dy);

// The name a companion aircraft's field shows for its stored path: the text
// after the last '\\', ':' or '/' from the second character on; the whole
// path when there is none.
std::string ACF_shown_name(const char* path);
// Stores a path chosen in the dialog into a companion aircraft's field
// (char[STR_DIM]). A path the field cannot hold is refused with one line in
// "Error.out" and the field keeps its aircraft; returns 1 when stored.
int ACF_take_path(const std::string& chosen, char* field);
