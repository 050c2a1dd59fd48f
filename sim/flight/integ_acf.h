// Moving the aircraft slots frame by frame: the frame step of each slot, the
// full-physics integration of the user's aircraft in two half-period
// sub-steps, and the dead reckoning of network-driven slots.
#pragma once

// Advances slot p (0..9) by one frame, by its update_type: 0 full physics
// (slot 0 only; its recorded path during a replay), 1 the traffic pilot, 2
// network data. Then the duties every slot has after moving: control
// deflections, stores, latitude and longitude, snapshots to peers, lights and
// disc spin; and for slot 0 the cockpit sounds. The application step calls it
// from the last slot down to slot 0, so the user's aircraft moves last.
void PLANE_math_in_flight(int p);

// Controls, autopilot and engine management of the user's aircraft before
// the force build-up. p must be 0 (fatal alert otherwise).
void update_with_fullsim1(int p);

// The full-physics frame of the user's aircraft: two sub-steps of half the
// frame period, each the force build-up, then attitude (quaternion) and
// position (double precision) with the new rates and velocity, then the
// derived air data. p must be 0 (fatal alert otherwise).
void update_with_fullsim2(int p);

// Dead reckoning of a network-driven slot with its last received velocity and
// rates; nothing while paused. Uses the interface period while a window is
// open.
void update_with_net(int p);

// Indicated airspeed in knots for a Mach number in the local air.
float kias_with_mach(float mach);

// Spin, power and indications of gyro set 0 (vacuum) or 1 (electric) of the
// user's aircraft, over mnw.prd_FM.
void manage_gyro(int gyro_sys);

// A start in the air handed over in trim: with the yoke and pedals centred,
// the steady flight at the start's speed, heading, bank, flaps, gear and
// levers. Sets slot 0's pitch and climb angle (the speed and heading
// kept), its elevator and aileron trims (within their travel; a type
// without roll trim gets the pitch alone) and its engines' settled speeds
// and propwash; the rudder trim stays centred. Returns false, the aircraft left as it was, on the ground,
// at rest, or where no trim within the travel and no angle of attack short
// of the stall balances it.
bool PLANE_trim_for_start();
