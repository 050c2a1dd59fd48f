// The weight-and-balance window: centre of gravity and its limits, masses,
// fuel tanks, what can be jettisoned and where, buoyancy and the radii of
// gyration given by hand.
#pragma once

// The weight-and-balance window's screen below tab_dy of tab strip.
void PLN_weight_screen(float tab_dy);
