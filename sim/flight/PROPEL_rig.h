// A propeller or rotor of the user's aircraft (slot 0) on a test rig: the
// aircraft held still at a level attitude, far above any ground, in calm air
// of a chosen density, with a steady airstream meeting it, and the flight
// model's own disc step (do_a_prop) run at the model's sub-step until its
// induced flow settles. A propeller meets the air along its shaft; a rotor
// (helicopter, gyroplane and tail rotors) meets it along the aircraft's nose,
// edgewise to a level disc, tilted by a flow angle.
//
// Coefficients: a propeller's in revolutions per second n and diameter D,
// CT = T / (rho n^2 D^4), CP = P / (rho n^3 D^5), J = V / (n D) and the
// efficiency J CT / CP; a rotor's in tip speed Omega R and disc area A,
// CT = T / (rho A (Omega R)^2), CP = P / (rho A (Omega R)^3), the advance
// ratio mu (the air in the disc's plane over the tip speed) and the inflow
// ratio lambda (the air along the shaft, through the disc, over the tip
// speed). Thrust is positive ahead of the disc (up for a lifting rotor); the
// power is the shaft's, torque times shaft rate, positive when the shaft
// drives the blades.
//
// Each call leaves slot 0 and the local air in the rig's state (the model's
// sub-step and the cycle dump's switch are put back): load the aircraft
// again before flying it.
#pragma once
#include <vector>

struct PROPEL_rig_air {
  float rho = 1.225f;     // kg/m^3, at 15 C
  float V = 0.0f;         // m/s, the airstream
  float flow_deg = 0.0f;  // rotors: the air rising through the disc, degrees from its plane
  float dt = 0.01f;       // s, the model's sub-step (half the program's 0.02 s frame)
};

struct PROPEL_rig_point {
  float V = 0.0f;         // m/s
  float rpm = 0.0f;       // of the disc
  float pitch = 0.0f;     // degrees, the blade's pitch setting (without the elements' incidence)
  float T = 0.0f;         // N
  float Q = 0.0f;         // N m, the blades' drag torque
  float P = 0.0f;         // W
  float J = 0.0f;         // propeller advance ratio
  float mu = 0.0f;        // rotor advance ratio
  float lambda = 0.0f;    // rotor inflow ratio, the induced flow included
  float CT = 0.0f, CP = 0.0f;
  float eta = 0.0f;       // J CT / CP, 0 where CP is not above zero
  float alpha75 = 0.0f;   // degrees, the section's angle at 0.75 R, blade at 12 o'clock
  float induced = 0.0f;   // m/s, the disc's mean induced flow
  int settled = 0;        // 1 when thrust and torque stopped moving
};

// 1 for a rotor (prop kinds 3, 5, 7), 0 for a propeller.
int PROPEL_rig_is_rotor(int en);
// Tip radius of disc en, m, along the disc's plane.
float PROPEL_rig_radius(int en);
// The blade's angle at 0.75 R, degrees: the pitch setting plus the
// elements' incidence there.
float PROPEL_rig_blade_angle75(int en, float pitch_deg);

// Coefficients of a measured thrust and torque at rpm, airspeed V and
// density rho, in the disc's own terms.
PROPEL_rig_point PROPEL_rig_coefficients(int en, float V, float rpm, float T, float Q, float rho);

// Disc en turned at a fixed rpm, its blades at pitch_deg, in the air of
// air, until its thrust and torque settle (at most max_s simulated seconds).
PROPEL_rig_point PROPEL_rig_at_rpm(int en, float rpm, float pitch_deg, const PROPEL_rig_air& air,
                                   float max_s = 60.0f);

// Every engine of the aircraft running at throttle (0..1), mixture rich,
// its blades at pitch_deg, the shafts free: the model's own engine and shaft
// steps run until the disc's speed settles, where the engine's torque meets
// the propeller's. Returns the point of disc en at that speed.
PROPEL_rig_point PROPEL_rig_free_run(int en, float throttle, float pitch_deg, const PROPEL_rig_air& air,
                                     float max_s = 120.0f);

// The disc's design speed, rpm (its red line where the file gives none).
float PROPEL_rig_rpm(int en);
// The blade pitch the rig turns disc en at unless told: a fixed blade's own,
// a governed propeller's fine stop, the middle of a rotor's collective range.
float PROPEL_rig_pitch(int en);

// The curve of disc en at rpm and pitch_deg from standing on: a propeller in
// steps of step in J until CT has stayed below zero for two steps or J
// passes last; a rotor in steps of step in mu up to last. air.V is ignored.
std::vector<PROPEL_rig_point> PROPEL_rig_sweep(int en, float rpm, float pitch_deg, const PROPEL_rig_air& air,
                                               float step, float last);
// Of a propeller's curve: the J where CT first falls through zero (linear
// between the points), -1 when it never does; the highest efficiency before
// that and its J.
float PROPEL_rig_zero_thrust_j(const std::vector<PROPEL_rig_point>& c);
PROPEL_rig_point PROPEL_rig_peak_efficiency(const std::vector<PROPEL_rig_point>& c);
