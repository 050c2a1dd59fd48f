// Titled frames of the parameter screens placed like BTN_subwin places them,
// with the placed rectangle handed back so a screen can line frames up with
// each other, and kept as a record of the last screen that drew them.
#pragma once
#include <string>
#include <vector>

struct pln_box {
  float x = 0, y = 0, dx = 0, dy = 0;
  float right() const { return x + dx + 10; }  // where the next frame to the right starts
  float above() const { return y + dy + 10; }  // where the next frame above starts
};

// The frames drawn by the last screen that used PLN_frame, in drawing order.
extern std::vector<pln_box> pln_frames_drawn;
// Starts a new record of frames; a screen calls it before its first frame.
void PLN_frames_begin();
// An ordinary titled frame; negative places and sizes fill in as BTN_subwin's do.
pln_box PLN_frame(float tab_dy, float x, float y, float dx, float dy, const std::string& title);
