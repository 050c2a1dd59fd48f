// The weapons' part in the flight model's sub-steps: which stores the trigger
// releases, the air forces on carried and released stores, the bullets and
// rockets the guns and pods fire, and the flight of all of them.
#pragma once

struct wpn_struct;

// A store still on its rack: a weapon is loaded and it is not a free flyer
// that has been released.
bool WPN_carried(const wpn_struct& w);
// A released free flyer in the air.
bool WPN_flying(const wpn_struct& w);

// The weapons step of every flight-model sub-step of the user's aircraft,
// after its own forces: trigger and arming switches, the forces of every
// carried store (added to the aircraft) and released store (kept on it), then
// the guns and pods of every handled aircraft fire and every bullet and
// rocket moves over mnw.prd_FM.
void force_weapons();

// Moves the released stores of aircraft p over mnw.prd_FM from the forces the
// weapons step left on them and keeps the carried ones on their racks. For the
// user's aircraft it also lets each crater smoke once a second (mnw.puff1):
// the integration runs once a frame, the drawing may not.
void integ_weapons(int p);
