// The legacy transponder's selections: one copy for the whole program,
// changed only by clicks and never reset.
#pragma once

struct OLD_xpndr_state {
  int knob_digit = 0;  // the double-knob face's selected digit, 0 thousands .. 3 units
  int entry = 0;       // the keypad faces' entry position, 0 .. 3
};
extern OLD_xpndr_state OLD_xpndr;
