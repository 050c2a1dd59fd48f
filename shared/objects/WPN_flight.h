// The weapons' part in the flight model's sub-steps.
#pragma once

// Aerodynamic forces of the stores still carried by the user's aircraft, added
// to its totals, and the forces on the released ones.
void force_weapons();

// Moves the released stores of aircraft p over mnw.prd_FM and keeps the
// carried ones on their racks.
void integ_weapons(int p);
