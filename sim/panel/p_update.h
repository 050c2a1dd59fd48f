// The panel pass: once per render of the forward view with the panel, every
// used slot of the user's aircraft becomes the current instrument in turn and
// its family's handler draws and operates it.
#pragma once

// The pass (called by the world renderer in its panel layer).
void APPLICATION_update_panel();

// Advances *current to the next engine the current instrument type can show
// (propeller, piston or jet gauges bind to their own engines), up to eight
// tries, and returns it; 0 when no engine fits. The counter stays within
// the aircraft's engines, and within the eight engine entries when it has
// none.
int get_next_eng(int* current);

// Every used slot whose route takes a plain counter, with the value the pass
// hands its handler (an engine, or a gear leg for the gear lights), in slot
// order: the cockpit step binds per-engine settings to slots as the pass
// does.
void PANEL_each_counted_slot(void (*f)(int slot, int value));

// The tail number at the current slot, in its font strip.
void PANEL_draw_tailnum();
