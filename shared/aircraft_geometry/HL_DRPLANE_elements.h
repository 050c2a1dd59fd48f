// Where along a part its elements lie: the simulator's loading and the
// aircraft editor's derived data both measure blades and wings this way.
#pragma once

// One coordinate ('X', 'Y', else Z) of the reference point of part en of slot
// p at spanwise position el, counted in element lengths from the root. For a
// blade (parts 0..7) it is relative to the hub and sums the blade elements
// along their own sweeps (Y is 0); for other parts it is the straight line
// from the root point along the present sweep and dihedral, not clamped.
float get_el_base_loc(int p, int en, float el, const char& axis);
