// The further systems window: the automatic functions switched by flags, the
// speed brake and drag chute, rocket-assisted take-off, stability and
// control-mixing ratios, the speeds up to which ailerons and spoilers work,
// vectored and differential-throttle control with its phasing, flaps used for
// roll and pitch, weight shift and wing tilt.
#pragma once

// The further systems window's screen below tab_dy of tab strip (it has no tabs).
void PLN_further_screen(float tab_dy);
