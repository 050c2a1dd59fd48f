/*
 * Settles each frame's rectangle with BTN_subwin_place before drawing it, so the box drawn, the
 * box recorded and the box returned are the same.
 */
#include "PLN_FRAMES.h"

#include "HL_BTN.h"

namespace {
constexpr int FRAME_KIND = 13;
}

std::vector<pln_box> pln_frames_drawn;

void PLN_frames_begin() { pln_frames_drawn.clear(); }

pln_box PLN_frame(float tab_dy, float x, float y, float dx, float dy, const std::string& title)
{
  pln_box b{x, y, dx, dy};
  BTN_subwin_place(tab_dy, &b.x, &b.y, &b.dx, &b.dy);
  float x2 = 0, y2 = 0;
  BTN_subwin(tab_dy, FRAME_KIND, b.x, b.y, b.dx, b.dy, title, &x2, &y2);
  pln_frames_drawn.push_back(b);
  return b;
}
