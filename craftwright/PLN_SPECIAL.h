// The special controls window: thrust vectoring and nacelle tilt, rotor
// cyclic and disc tilt, flapping hinge and delta-3, reaction-control puffers,
// the stabiliser's incidence change with speed, collective and cyclic mixing
// and the rotor trim range.
#pragma once

// The special controls window's screen below tab_dy of tab strip (it has no tabs).
void PLN_special_screen(float tab_dy);
