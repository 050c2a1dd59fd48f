// Engines, jets, rockets, propellers and rotors of the user's aircraft (slot
// 0), as the force build-up calls them in its engine and propeller stages.
#pragma once

// Engine en's state for this sub-step: spool speeds, power, fuel flow. With
// burn_fuel set (the first sub-step of a frame) it also draws its tanks down.
void init_engine_specs(int en, int burn_fuel);

// Jet engine en's thrust, added to the propulsion totals at its thrust point.
void do_a_jet(int en);

// Rocket engine en's thrust, newtons.
float get_rocket_thrust(int en);

// Forces and torques of every propeller and rotor, and their shaft speeds.
void do_all_props();
