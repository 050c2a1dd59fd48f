// The instrument ranges window: for 26 instrument quantities, the scale of
// the round gauges (tab 0) and the scaling and format of the digital
// read-outs (tab 1).
#pragma once

constexpr int PLN_RANGE_ROWS = 26;  // quantities the window edits, elements 0..25

// The instrument ranges window's screen for tab `tab` below tab_dy of tab strip.
void PLN_ranges_screen(int tab, float tab_dy);
