// The legacy radio heads' selections: one copy for the whole program, shared
// by every head of a kind on the panel, changed only by clicks and never
// reset (not by power loss, not by a change of aircraft).
#pragma once

struct OLD_radio_state {
  int mode = 0;            // combined heads' radio: 0 NAV1, 1 NAV2, 2 COM1, 3 COM2, 4 ADF1, 5 ADF2
  int adf_digit = 1;       // standby ADF heads' digit the inner knob steps: 1 hundreds .. 3 units
  int combined_digit = 1;  // the same for the combined heads' ADF radios
};
extern OLD_radio_state OLD_radios;
