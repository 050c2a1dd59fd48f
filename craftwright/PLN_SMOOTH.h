// Body smoothing: pulls each station of a body toward an ellipse, evens the
// longitudinal offsets around each ring and holds the points within the
// body's size limit; the full variant also straightens the points along the
// body and keeps its mean radius. Locked points never move.
#pragma once

// Smooths part en of the edited aircraft (is_wpn 1: the weapon body kept at
// that part index), light (full 0) or full, as one command "Smooth body.".
void smoothit_main(int en, int full, int is_wpn);
// The mean of Y over the rdim points of station s of part en.
float smoothit_ret_y_center(int en, int s, int rdim);
// The mean distance of the inner stations' points (1 to sdim - 2) from their
// station's centre line (0, y centre), held within 0.01 and 9.9e9.
float smoothit_ret_ave_rad(int en, int sdim, int rdim);

// The smoothing menu commands 1500 to 1510: the fuselage, the weapon body or
// a group of bodies, light or full. A group is smoothed whole with no window
// open, only its shown part inside its own window, not at all under any
// other window. Other items do nothing; returns 1 for a smoothing command.
int PLN_smooth_command(int item);
