// Electrical bus power of the user's aircraft.
#pragma once

// Bus power 0..1: 0 with the electrical system failed; otherwise the battery
// charge of each engine's battery with the battery switch on, or with it off
// the generators of turbine and jet engines (full from 15 % N1), summed over
// the engines (at least one) and clamped. Above 0.1 counts as powered, for
// every aircraft. Reads flt[0], veh[0] and stg only.
float tot_volt_avail();
