// The radio heads' selections shared by every head of a kind on the panel.
// update_NAV_COM_ADF itself is declared with the other handlers.
#pragma once

// Kept for the whole run, across aircraft changes; changed only by clicks.
struct radio_heads_struct {
  int mode = 0;            // combined head's radio: 0 NAV 1, 1 NAV 2, 2 COM 1, 3 COM 2, 4 ADF 1, 5 ADF 2
  int combined_digit = 1;  // combined head's ADF digit the inner ring steps: 1 hundreds .. 3 units
  int adf_digit = 1;       // the same for the ADF heads with standby
};
extern radio_heads_struct RADIO_heads;
