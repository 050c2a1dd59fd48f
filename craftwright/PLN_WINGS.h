// The wing, surface and pylon windows: the planform, location and elements
// of one wing-type part chosen by window and tab, the control surfaces each
// element carries, and a drawing of the aircraft beside them.
#pragma once

constexpr int PLN_WIN_WINGS = 607;     // wings and stabilisers
constexpr int PLN_WIN_SURFACES = 608;  // further wing-type surfaces
constexpr int PLN_WIN_PYLONS = 609;    // the two pylon groups

// The part the window win edits on tab `tab`; -1 for another window.
int PLN_wing_part(int win, int tab);
// The x of element column el.
float PLN_element_x(int el);
// The screen of window win (607, 608 or 609) for tab `tab` below tab_dy of tab strip.
void PLN_wing_screen(int win, int tab, float tab_dy);
