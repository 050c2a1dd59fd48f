// The control surfaces window: chord ratios and deflections of the control
// surfaces, the trim system, the flaps with their default coefficients, and
// the speed blown flaps add.
#pragma once

// The flap lift, drag and moment coefficients of flap type `type` for the
// chord ratios at root and tip; 0 when the type is unknown (they stay).
int PLN_default_flap_coefficients(int type, float crat_root, float crat_tip, float* cl, float* cd, float* cm);
// The speed in knots blown flaps add on aircraft 0; 0 when nothing counts as flapped.
float PLN_blown_flap_speed();
// The control surfaces window's screen below tab_dy of tab strip.
void PLN_controls_screen(float tab_dy);
