// The default instrument panels: a layout chosen by cockpit type and the
// type of engine 0, laid into the aircraft's slots as one undo step.
#pragma once
#include <span>

struct pnl_default_slot {
  int type;            // instrument type code
  float x, y;          // centre in panel units
  float size = 1.0f;   // drawing scale
};

// The layout set_default_instruments lays for the aircraft in veh[0]:
// its letter ('A' to 'F') and its slots in slot order.
char PANEL_default_layout_letter();
std::span<const pnl_default_slot> PANEL_default_layout(char letter);

// Empties every slot (size 1, positions kept) and fills slots 0, 1, ... with
// the chosen layout; the selection stays. Undo step "Reset default instruments.".
void set_default_instruments();
