// Attitude quaternions: float[4], scalar first, on north-east-down axes. Angles
// at the interface are degrees: heading about the down axis, pitch about the
// east axis, roll about the north axis, applied heading first. They keep no
// state and may be called from any thread.
#pragma once

// q from heading, pitch and roll in degrees.
void init_quaternion(float psi_deg, float the_deg, float phi_deg, float q[4]);

// out = a (x) b, the Hamilton product; out may be a or b.
void mul_quat(const float a[4], const float b[4], float out[4]);

// Heading (0..360), pitch (-90..90) and roll (-180..180) in degrees from q,
// which is scaled to unit length in place. The angles come from q as it was
// handed in, so a long q bends the pitch until its arcsine is clamped. A q of
// zero length (or not a number) holds no attitude: it becomes (1, 0, 0, 0)
// and the angles 0, instead of filling the state with NaN.
void quat_to_euler(float q[4], float* psi, float* the, float* phi);
