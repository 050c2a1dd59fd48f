// Shared by the aircraft builder's own files only: the builder's steps, by
// what they fill of the aircraft record (cg_aircraft_airframe.cpp: the
// surfaces, bodies, gear and controls; cg_aircraft_engines.cpp: the engines,
// propellers and rotors; cg_aircraft_weights.cpp: the masses and limits;
// cg_aircraft_panels.cpp: the panel equipment and the autopilot), the
// figures they share, and the few part helpers several steps use (each file
// its own inline copy).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "cg_aircraft_table.h"

constexpr double kPi = 3.141592653589793;
constexpr float kKtToFtS = 1.6878f;  // feet a second in a knot
// A fixed blade a little coarser than its design helix: at full throttle in
// level flight the engine then turns near its red line, not past it.
constexpr float kFixedBladeDeg = 2.5f;  // built in slot 1: slot 0 also sets the user's panel equipment
// The gyroplane's free rotor: blade chord (ft), its speed in steady flight
// (rpm), the fixed blade pitch set at the hub and the angle the blades are
// built at beyond it (degrees), at which it autorotates there, and the tilt
// of its disc back from the vertical (degrees) that lets the air through it
// from below in forward flight.
// The pitch: an autorotating rotor settles where its blades' torque
// vanishes, where the inflow ratio up through the disc is sigma cd0 / 8 CT
// (times 1 + 4.65 mu^2 in forward flight), and its thrust coefficient over
// the solidity is a/2 (theta/3 (1 + 1.5 mu^2) + lambda/2). Carrying 500 kg
// at 60 kt (solidity 0.030, cd0 0.008) at 350 rpm asks CT/sigma 0.097. With
// a section's lift slope (5.7 per radian) that is a pitch of 4.5 degrees;
// but the flight model's blade element meets the air with its lift slope
// reduced as a finite wing's is (its dynamic-pressure centroid and aspect
// ratio), to some 2.3 per radian: at 2 degrees the rotor ran at 590 rpm in
// a 60 kt climb, as the closed form with that slope gives. The blades are
// therefore built at a further 7 degrees along their whole span: at 9
// degrees in all the rotor runs at 375 to 390 rpm there and the aircraft
// climbs at the type's 1000 ft/min (at 10 the rotor reaches its 350 but the
// climb falls to half, and the low-setting pre-rotator no longer reaches
// 200 rpm). The pitch set at the hub, which the rotor monitor shows and
// warns of above 6 degrees on a slow rotor, stays the type's 2 degrees.
constexpr float kGyroBladeChord = 0.66f;
constexpr float kGyroRotorRpm = 350.0f;
constexpr float kGyroBladePitch = 2.0f;
constexpr float kGyroBladeBuiltIn = 7.0f;
constexpr float kGyroDiscTilt = 8.0f;
// The pre-rotator's gearing, engine turns per rotor turn. Its drive passes at
// most half the engine's rated torque (the pre-rotator's low setting), times
// this ratio at the rotor, and the airframe takes the same torque back: at 5
// that is some 300 N m, which spins the rotor to 200 rpm in about 20 s. A
// higher ratio spun the parked aircraft round in full circles.
constexpr float kGyroPrerotatorGear = 5.0f;

// Where the airframe put what the later steps place things by.
struct cg_acf_layout {
  float rf;       // fuselage radius
  float cgZ;      // centre of gravity
  float mac;      // wing mean aerodynamic chord
  float wing_y;   // wing root height
};

// The surfaces, fuselage and nacelle bodies, the tanks and the layout the
// other steps read.
cg_acf_layout CG_acf_airframe(const cg_aircraft_struct& a, veh_struct& v);
// The engines, their places and figures, the propellers and rotors.
void CG_acf_engines(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l);
// The landing gear round the centre of gravity.
void CG_acf_landing_gear(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l);
// The masses, inertias, fuel and the limits.
void CG_acf_masses_and_limits(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l);
// The flight controls' travel and the trims.
void CG_acf_controls(const cg_aircraft_struct& a, veh_struct& v);
// The panel and its equipment.
void CG_acf_equipment(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l);
// The autopilot's tuning.
void CG_acf_autopilot(const cg_aircraft_struct& a, veh_struct& v);

namespace {

inline void set_text(char* field, size_t dim, const std::string& s)
{
  std::memset(field, 0, dim);
  std::memcpy(field, s.data(), std::min(s.size(), dim - 1));
}

inline void set_foils(veh_struct& v, int el, const std::string& lo, const std::string& hi)
{
  set_text(v.Rafl0[el], ACF_AFL_NAME_DIM, lo);
  set_text(v.Rafl1[el], ACF_AFL_NAME_DIM, hi);
  set_text(v.Tafl0[el], ACF_AFL_NAME_DIM, lo);
  set_text(v.Tafl1[el], ACF_AFL_NAME_DIM, hi);
}

// A body of revolution along z from z0 to z0 + len: radius rising over the
// first `nose` fraction, falling over the last `tail` fraction to `end_r`
// of the full radius, its axis climbing by `upsweep` over the tail. The
// body's points are relative to its arm (x, y, z0), as the loader measures
// areas and centroids about it.
//
// The file's ring: points 0 to 8 run down the right side from the top to the
// bottom, points 9 to 17 up the left side, each the mirror of point 17 - r,
// so 8 and 9 meet at the bottom and 17 closes the ring on point 0. The
// fuselage has all 20 sections; the other bodies are drawn and measured on
// their first 12, which therefore span the whole length (the rest repeat the
// last).
inline void body(veh_struct& v, int el, float x, float y, float z0, float len, float r, float nose, float tail,
          float end_r, float upsweep)
{
  v.part_eq[el] = 1;
  v.body_r[el] = r;
  v.Xarm[el] = x;
  v.Yarm[el] = y;
  v.Zarm[el] = z0;
  const int sects = el == 44 ? ACF_BODY_SECTS : 12;
  const int half = ACF_BODY_POINTS / 2;
  for (int s = 0; s < ACF_BODY_SECTS; ++s) {
    const float f = static_cast<float>(std::min(s, sects - 1)) / static_cast<float>(sects - 1);
    float rad = r, yc = 0.0f;
    if (f < nose) rad = r * std::sqrt(std::sin(static_cast<float>(kPi) / 2 * f / nose));
    if (f > 1 - tail) {
      const float g = (f - (1 - tail)) / tail;
      rad = r * (1 - g * (1 - end_r));
      yc = upsweep * r * g;
    }
    if (s == 0) rad = 0.0f;
    for (int k = 0; k < ACF_BODY_POINTS; ++k) {
      const float a = k < half ? static_cast<float>(kPi) * k / (half - 1)
                               : 2 * static_cast<float>(kPi) - static_cast<float>(kPi) * (ACF_BODY_POINTS - 1 - k) / (half - 1);
      v.body_X[el][s][k] = rad * std::sin(a);
      v.body_Y[el][s][k] = yc + rad * std::cos(a);
      v.body_Z[el][s][k] = len * f;
    }
  }
}

}  // namespace
