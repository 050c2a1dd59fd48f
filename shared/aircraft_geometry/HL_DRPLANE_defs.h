// Moving parts of an aircraft and the stores on its racks.
#pragma once

// Brings the control-surface deflections, throttles, disc tilts and thrust
// points of aircraft p (0..9) up to date with its control inputs, at the
// surfaces' rates. Run every frame for every slot.
void update_def_angles(int p);

// Puts store w (0..23) of aircraft p on its rack: position, attitude and
// velocity of the carrying aircraft.
void attach_weapon(int p, int w);
