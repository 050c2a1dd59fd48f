// Engines, jets, rockets, propellers and rotors of the user's aircraft (slot
// 0), as the force build-up calls them in its engine and propeller stages, and
// the engine controls every part of the program moves through.
//
// Engine kinds (veh.engn_type): 0 carburetted piston, 1 injected piston, 2
// free turbine, 3 electric, 4 low-bypass jet, 5 high-bypass jet, 6 rocket, 7
// tip rockets on a rotor, 8 fixed (single-shaft) turbine. Prop kinds
// (veh.prop_type): 0, 1, 2, 4 propellers, 3 autogyro rotor, 5 tail rotor, 6
// lift fan, 7 helicopter rotor. Engine en drives thrust point en.
#pragma once

// Engine en's state for this sub-step: spool speeds, power, fuel flow. With
// burn_fuel set (the first sub-step of a frame) it also draws its tanks down.
void init_engine_specs(int en, int burn_fuel);

// Jet engine en's thrust, added to the propulsion totals at its thrust point.
void do_a_jet(int en);

// Rocket engine en's thrust, newtons: by local density between its sea-level,
// optimum-height and vacuum figures, times throttle, 0 unless it burns.
float get_rocket_thrust(int en);

// Forces and torques of every propeller and rotor, and their shaft speeds.
void do_all_props();

// One disc's blade-element forces (thrust point en, present).
void do_a_prop(int en);

// The induced velocity (m/s) of a disc or ring after one step: a one-second
// lag toward the momentum value thrust / (area rho |flow|), the flow held at
// 1 m/s or more. The flow is the axial one through the disc (vgeo plus the
// wash) together with the air crossing the disc edgewise (vedge, m/s): a
// rotor moving edgewise acts on all the air it sweeps, not only on what
// passes along its axis, so its wash falls as it gathers speed.
float get_dv_total(float dv_total_now, float t, float s, float vgeo, float vedge = 0.0f);

// Engine en's speed advanced one step against its clutch; returns the torque
// the clutch passes to the prop (engine-side N.m, less transmission loss).
// rsc_prop_side is the prop's speed geared to the engine, rad/s.
float get_clutch_trq(int en, float rsc_prop_side);

// FADEC tests of engine e of aircraft p.
int eng_has_fadec(int p, int e);
int fadec_is_running(int p, int e);

// Engine controls of slot 0, kept within their legal ranges.
void set_thro(int en, float x);
void set_prop(int en, float x);
void set_mixt(int en, float x);
void set_ptch(int en, float val);
// The single power lever 0..1 (reverse, beta, forward); moves the controls
// only while dragging; returns the lever position the controls now give.
float set_thro_prop(float flt_dat, int en, int dragging);

// Fuel flow, kg/s, of engine en at shaft power (W, propeller kinds) or
// thrust (N, jets and rockets) x.
float fuelburn_kgpersec(float x, int en);

// Refuses aircraft p, with the fatal alert naming the field, when a figure
// the engine and propeller model divides by is zero or less. Returns 1 when
// the aircraft passes.
int PROPEL_check_acf(int p);
