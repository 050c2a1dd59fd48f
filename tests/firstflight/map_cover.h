// How much of a moving map's window its symbols cover, read from the
// drawing recorders of the last recorded frame: the union of the symbol and
// label quads and of the weather radar's painted cells, over the window's
// area. The compass rose, the pointers, the aircraft's own symbol and the
// face are the display, not what lies on it, and are left out.
#pragma once

// The share 0..1 of the window of the glass map of instrument type `type`
// (its first slot on the panel); -1 when it drew no window. *symbols, when
// given, takes the share without the radar's paint.
double MAPC_glass_cover(int type, double* symbols = nullptr);
// The same for the older panel's map, whose window the recorder gives by its
// size: `w` by `h` at the slot's scale `size`.
double MAPC_legacy_cover(float w, float h, float size, double* symbols = nullptr);
