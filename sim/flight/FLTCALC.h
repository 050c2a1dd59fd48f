// The force and moment build-up of the user's aircraft (slot 0), with the
// accumulators every force goes through, its mass and inertia, and the
// reports it writes to the cycle dump "Zephon.out".
//
// Aircraft axes, origin at the centre of gravity: x to the right wing, y up, z
// aft. Force totals per source (newtons): faxil_* along z (positive aft),
// fside_* along x (positive right), fnrml_* along y (positive up), suffixes
// _aero_acf, _gear_acf, _prop_acf. Moments (newton-metres): L roll (positive
// right wing down), M pitch (positive nose up), N yaw (positive nose right);
// for a force (Fx, Fy, Fz) at (x, y, z): L = y Fx - x Fy, M = y Fz - z Fy,
// N = x Fz - z Fx.
#pragma once

// One sub-step of the build-up on slot 0: every force and moment in its fixed
// stage order, then the body rates P, Q, R and the velocity vx, vy, vz
// advanced by mnw.prd_FM (already the half period). i is the sub-step, 0 or 1.
// Keeps a few values between calls; not re-entrant.
void set_vel_flight(int i);

// Axis accumulators on flt[p]: force f along one aircraft axis, with the two
// other coordinates of its point of action as arms.
void addFagear(int p, float f, float x, float y);  // axial (aft), arms x, y
void addFsgear(int p, float f, float y, float z);  // side (right), arms y, z
void addFngear(int p, float f, float x, float z);  // normal (up), arms x, z
void addFaprop(int p, float f, float x, float y);
void addFsprop(int p, float f, float y, float z);
void addFnprop(int p, float f, float x, float z);

// Moments only, into the caller's own variables.
void addFaprop_MOMENT_ONLY(float f, float x, float y, float* m_pitch, float* m_yaw);
void addFsprop_MOMENT_ONLY(float f, float y, float z, float* m_roll, float* m_yaw);
void addFnprop_MOMENT_ONLY(float f, float x, float z, float* m_roll, float* m_pitch);

// An aerodynamic force on slot 0 in flight-path axes (fa drag, positive aft
// along the path; fs side, positive right; fn lift, positive up) at (x, y, z),
// turned into aircraft axes by the aircraft's alpha and beta. en, el name the
// wing element whose force_XYZ keeps it for drawing; a negative one records
// nothing.
void addFaero(float fa, float fs, float fn, float x, float y, float z, int en, int el);

// The same for a released weapon with its own angles: the path-axis forces go
// unturned into sum_a, sum_s, sum_n, the moments of the turned force into
// L, M, N.
void addFaero_BOMB(float sin_a, float cos_a, float sin_b, float cos_b, float fa, float x, float fs, float y,
                   float fn, float z, float* sum_a, float* L, float* sum_s, float* M, float* sum_n, float* N);

// Adds mass m (kg, negative to remove) at (x, y, z) to slot 0: total mass,
// parallel-axis inertias, and the moments of its weight and inertia under the
// previous sub-step's load factors. label names the kind for the cycle dump.
void inc_mass_mi(float x, float y, float z, float m, const char* label);

// Running force and moment totals to the cycle dump under a caption; callers
// call them only while mnw.cyc_out is set.
void aero_forcerep(const char* from_str);
void prop_forcerep(const char* from_str);
void gear_forcerep(const char* from_str);

// The flight model's own check of a loaded aircraft p: refuses, with the
// fatal alert of the aircraft check, inertias per unit mass of zero or less,
// which would leave the build-up nothing to divide its moments by, and the
// aerodynamic data FLTCALC_check_aero refuses. Returns 1 when the aircraft
// passes. The loader calls it after ACF_check and after deriving the parts'
// aspect ratios.
int FLTCALC_check_acf(int p);

// Where the contact and water stages leave their smoke, dust and spray: the
// scene's puff list sets it (world position and velocity, start size, puff
// kind, opacity). Null: no puffs.
extern void (*FLT_spawn_puff)(float x, float y, float z, float vx, float vy, float vz, float size, int colour,
                              float alpha);

// Part en of aircraft p is the disc of a tail rotor or of a lifting rotor
// with a collective: its blade elements are flown against the induced flow
// its momentum rings solve, not as a finite wing.
bool FLT_rotor_disc(int p, int en);
