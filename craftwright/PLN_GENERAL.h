// The general window: the aircraft's identity, limit speeds and load
// factors, eye point and lights, head-up display and view centres, landing
// light and hooks, and the display options.
#pragma once

// The general window's screen below tab_dy of tab strip (it has none).
void PLN_general_screen(float tab_dy);
