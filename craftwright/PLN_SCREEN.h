// The frame every parameter screen of the editor shares: which flag a click
// raises, the tab strip of the tabbed windows and the tab each one shows,
// the window frame, and the screen of the open window.
#pragma once
#include <string>
#include <vector>

constexpr int PLN_TABS_MAX = 8;           // tabs a window can have
constexpr float PLN_TAB_STRIP_DY = 34.0f; // height the tab strip takes from the frames
constexpr int PLN_WIN_WEAPON = 908;       // the window that edits the weapon, not the aircraft

// The tab labels (text numbers, -1 past the last tab) of window win and its
// tab store; null and every label -1 for a window without tabs.
int* PLN_tab_store(int win, int labels[PLN_TABS_MAX]);
// The editor's frame: flags, background, window frame and tabs, the open
// window's screen, then the rebuild and the main view.
void PLN_screen_frame();

// The fields the last frame's screen drew, "Croot[0]" or "auto_rpm_EQ", with
// the label each was given: the record a test reads. Emptied every frame.
struct pln_field_shown {
  std::string field;
  std::string label;
};
extern std::vector<pln_field_shown> pln_fields_shown;
// Notes field (index -1: none) as drawn with label; returns the label.
const std::string& PLN_shown(const char* field, int index, const std::string& label);
