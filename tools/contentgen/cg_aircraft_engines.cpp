// The aircraft's engines: their places by count and kind, the jets' and the
// orbiter's figures, the propellers' and main rotors' blades twisted along
// their design helix, the helicopter's tail rotor and the gyroplane's free
// rotor.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "cg_aircraft_local.h"

namespace {

void propellers(const cg_aircraft_struct& a, veh_struct& v)
{
  // Propellers and rotors: parts 0 up, blade geometry from the diameter.
  v.power_max = a.power_hp;
  const bool piston = a.kind == CG_PISTON || a.kind == CG_GYROPLANE;
  v.throt_time_prop = piston ? 1.0f : 3.0f;
  if (a.kind == CG_GYROPLANE) {
    // The geared engine of the gyroplane idles and runs faster than the
    // direct-drive engines of the aeroplanes.
    v.MP_max = 29.92f;
    v.RSC_idlespeed_ENGN = 0.25f * a.engine_rpm;
    v.RSC_mingreen_ENGN = 0.7f * a.engine_rpm;
  } else if (a.kind == CG_PISTON) {
    v.MP_max = 29.92f;
    v.RSC_idlespeed_ENGN = 650.0f;
    v.RSC_mingreen_ENGN = 2100.0f;
  } else {
    v.RSC_idlespeed_ENGN = 0.55f * a.engine_rpm;
    v.RSC_mingreen_ENGN = 0.8f * a.engine_rpm;
  }
  v.RSC_redline_ENGN = a.engine_rpm;
  v.RSC_maxgreen_ENGN = a.engine_rpm;
  // Blades of solid aluminium and an engine of the usual inertia: the loader
  // derives the propeller's and the engine's moments of inertia from these,
  // and the engine model divides by both.
  // The gyroplane's rotor blades are hollow composite, half as heavy.
  v.rotor_mi_rat = a.kind == CG_GYROPLANE ? 0.5f : 1.0f;
  v.inertia_rat_prop = 1.0f;
  const bool heli = a.kind == CG_HELICOPTER;
  for (int en = 0; en < a.engines; ++en) {
    v.part_eq[en] = 1;
    // The helicopter's main rotor is the collective-pitch kind: the loader
    // gives such a rotor the collective lever (the throttle axis) and the
    // FADEC that holds the engine at its red line; a kind-7 rotor would have
    // its pitch governed to a speed instead and no collective at all.
    v.prop_type[en] = heli ? 3 : a.variable_pitch ? 1 : 0;
    v.num_blades[en] = static_cast<float>(a.blades);
    v.prop_gear_rat[en] = a.engine_rpm / a.prop_rpm;
    v.des_rpm_prp[en] = a.prop_rpm;
    // A gyroplane's fixed pusher is pitched for its top speed: the rotor's
    // drag holds it slower than an aeroplane of its power, and a blade
    // pitched for its cruise would let the engine overspeed standing.
    const float design_kt = a.kind == CG_GYROPLANE ? a.Vne : 0.9f * a.Vno;
    // The editor twists the blades along the helix of the design speed at
    // the design rotation. A fixed blade is pitched a little coarser than
    // the helix of the aircraft's own design speed, so it is given the speed
    // whose helix is that much coarser at three quarters of the radius. The
    // blade's design element speed lies above its tip's at that point: no
    // element is swept back to slow it.
    const float omega = a.prop_rpm * 2.0f * static_cast<float>(kPi) / 60.0f;
    const float r34 = 0.75f * a.prop_dia / 2;
    float design_ft = design_kt * kKtToFtS;
    if (!a.variable_pitch)
      design_ft = std::tan(std::atan(design_ft / (omega * r34)) + kFixedBladeDeg * static_cast<float>(kPi) / 180.0f) *
                  omega * r34;
    v.des_kts_acf[en] = heli ? 0.0f : design_ft / kKtToFtS;
    v.des_kts_prp[en] = heli ? 0.0f : 1.05f * std::hypot(omega * a.prop_dia / 2, design_ft) / kKtToFtS;
    v.semilen_SEG[en] = v.semilen_JND[en] = a.prop_dia / 2;
    v.Croot[en] = heli ? 1.08f : (a.prop_chord_root > 0.0f ? a.prop_chord_root : 0.085f) * a.prop_dia;
    v.Ctip[en] = heli ? 1.08f : (a.prop_chord_tip > 0.0f ? a.prop_chord_tip : 0.05f) * a.prop_dia;
    v.els[en] = 6;
    v.SFC[en] = piston ? 0.45f : 0.6f;
    if (heli) {
      v.vert_cant_init[en] = 90.0f;  // the rotor lifts
      v.min_pitch[en] = 0.0f;
      v.max_pitch[en] = 14.0f;
      set_foils(v, en, "NACA 0012 Re1.afl", "NACA 0012 Re9.afl");
    } else {
      // The blades twist along the helix of their design point (design speed
      // at the design rotation), as the aircraft editor derives them: each
      // element meets the air at the same angle there. A fixed blade keeps
      // the whole helix angle and no pitch; a governed one its twist
      // relative to the tip, the pitch adding to it, fine to coarse.
      const float v_a = design_kt * kKtToFtS;
      float helix[ACF_RINGS] = {};
      for (int e = 0; e < v.els[en]; ++e) {
        const float r = (static_cast<float>(e) + 0.5f) / static_cast<float>(v.els[en]) * a.prop_dia / 2;
        helix[e] = std::atan(v_a / (omega * r)) * 180.0f / static_cast<float>(kPi);
      }
      // A fixed blade of published pitch P turns on the helix of that pitch,
      // atan(P / (2 pi r)) at every radius. Makers measure the pitch on the
      // blade's face, the line under its lower surface from the trailing
      // edge; the 4412's chord, from which its tables count the angle, lies
      // 1.96 degrees coarser than that line.
      const float pitch_ft = a.prop_pitch_in / 12.0f;
      constexpr float kFaceToChordDeg = 1.96f;
      for (int e = 0; e < v.els[en]; ++e) {
        const float r = (static_cast<float>(e) + 0.5f) / static_cast<float>(v.els[en]) * a.prop_dia / 2;
        const float geometric =
            std::atan(pitch_ft / (2.0f * static_cast<float>(kPi) * r)) * 180.0f / static_cast<float>(kPi);
        if (a.variable_pitch) v.incidence[en][e] = helix[e] - helix[v.els[en] - 1];
        else v.incidence[en][e] = pitch_ft > 0.0f ? geometric + kFaceToChordDeg : helix[e] + kFixedBladeDeg;
      }
      v.min_pitch[en] = a.variable_pitch ? 12.0f : 0.0f;
      v.max_pitch[en] = a.variable_pitch ? 40.0f : 0.0f;
      // A fixed blade is solved ring by ring, its sections read at their own
      // angle through their stall, and so takes the sections of a worn
      // propeller blade; a governed one keeps the smooth tables its disc's
      // law was set up with.
      if (a.variable_pitch) set_foils(v, en, "NACA 4412 Re05.afl", "NACA 4412 Re2.afl");
      else set_foils(v, en, "NACA 4412 Re05 propeller.afl", "NACA 4412 Re2 propeller.afl");
    }
  }
}

// The helicopter's tail rotor and the gyroplane's free rotor.
void rotors(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l)
{
  const bool heli = a.kind == CG_HELICOPTER;
  if (heli) {
    // The tail rotor: a second disc driven by the same engine, thrusting sideways.
    const int tr = 1;
    v.num_thrustpoints = 2;
    v.part_eq[tr] = 1;
    v.prop_type[tr] = 5;
    v.prop_dir[tr] = 1.0f;
    v.props_linked = 1;  // one shaft drives both rotors
    v.num_blades[tr] = 2.0f;
    v.prop_gear_rat[tr] = a.engine_rpm / 2550.0f;
    v.des_rpm_prp[tr] = 2550.0f;
    v.Xarm[tr] = 0.8f;
    v.Yarm[tr] = 1.0f * l.rf;
    v.Zarm[tr] = a.length - 1.5f;
    v.side_cant_init[tr] = 90.0f;
    v.semilen_SEG[tr] = v.semilen_JND[tr] = 2.7f;
    v.Croot[tr] = v.Ctip[tr] = 0.44f;
    v.els[tr] = 4;
    v.min_pitch[tr] = -8.0f;
    v.max_pitch[tr] = 20.0f;
    set_foils(v, tr, "NACA 0012 Re1.afl", "NACA 0012 Re9.afl");
    v.has_tailrotor = 1;
    v.cyclic_def_elev = 12.0f;
    v.cyclic_def_ailn = 8.0f;
    v.rotor_trim_max_fwd = 5.0f;
    v.rotor_trim_max_aft = 5.0f;
    v.tip_weight = 30.0f;
  }
  if (a.kind == CG_GYROPLANE) {
    // The free rotor, item 1: no engine drives it (it lies past the engine
    // count, so no clutch reaches it); the air through its disc, tilted back
    // from the vertical, turns it. The pre-rotator spins it up on the ground
    // from the engine's shaft; the pilot lets it go at about 200 rpm and
    // the roll's air does the rest. Fixed blade pitch: no collective.
    const int r = 1;
    v.part_eq[r] = 1;
    v.prop_type[r] = 3;
    v.prop_dir[r] = -1.0f;  // counter-clockwise seen from above
    v.props_linked = 1;     // the pre-rotator's drive comes off the engine's shaft
    v.num_blades[r] = 2.0f;
    v.prop_gear_rat[r] = kGyroPrerotatorGear;
    v.des_rpm_prp[r] = kGyroRotorRpm;
    v.Xarm[r] = 0.0f;
    const float axis_up = 1.6f * l.rf + 1.2f;  // the fuselage axis over the ground, as the gear sets it
    v.Yarm[r] = a.height - axis_up - 0.3f;
    v.Zarm[r] = l.cgZ - 0.3f;
    v.vert_cant_init[r] = 90.0f + kGyroDiscTilt;
    v.semilen_SEG[r] = v.semilen_JND[r] = a.span / 2;
    v.Croot[r] = v.Ctip[r] = kGyroBladeChord;
    v.els[r] = 6;
    v.min_pitch[r] = v.max_pitch[r] = kGyroBladePitch;
    for (int e = 0; e < v.els[r]; ++e) v.incidence[r][e] = kGyroBladeBuiltIn;
    set_foils(v, r, "NACA 0012 Re1 rough.afl", "NACA 0012 Re9 rough.afl");
    // The stick tilts the head under a teetering rotor: the disc follows
    // as the blades flap to it and hands the airframe no moment of its own
    // short of its stops (a rigid head would pass the heavy rotor's
    // gyroscopic moment straight to the light airframe and roll it over).
    v.cyclic_def_elev = 10.0f;
    v.cyclic_def_ailn = 8.0f;
    v.tip_weight = 0.0f;
  }
}

}  // namespace

void CG_acf_engines(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l)
{
  v.num_engines = a.engines;
  v.num_thrustpoints = a.kind == CG_GYROPLANE ? 2 : a.engines;
  if (a.engines == 0) return;
  v.throt_max_FWD = 1.0f;
  v.idle_rat[0] = v.idle_rat[1] = 1.0f;
  const float semi = a.span / 2;
  // Lateral places by count; jets hang under the wing ahead of it.
  const float x4[] = {-0.7f, -0.4f, 0.4f, 0.7f};
  const float x8[] = {-0.72f, -0.66f, -0.4f, -0.34f, 0.34f, 0.4f, 0.66f, 0.72f};
  const float x3[] = {-0.35f, 0.0f, 0.35f};
  const float x2[] = {-0.35f, 0.35f};
  const float x1[] = {0.0f};
  const float* xs = a.engines == 8 ? x8 : a.engines == 4 ? x4 : a.engines == 3 ? x3 : a.engines == 2 ? x2 : x1;
  for (int en = 0; en < a.engines; ++en) {
    v.engn_type[en] = a.engn_type;
    v.prop_dir[en] = 1.0f;
    v.engn_mass[en] = a.kind == CG_JET ? a.thrust_lbf / 5.5f : a.power_hp * 1.6f;
    // Wing-mounted propellers stand a few feet ahead of the leading edge
    // (a quarter of the root chord ahead of the wing's arm).
    float x = xs[en] * semi, y = l.wing_y - 0.3f * l.rf,
          z = v.Zarm[8] - 0.25f * v.Croot[8] + std::fabs(x) * std::tan(a.sweep_le * static_cast<float>(kPi) / 180) -
              4.0f;
    if (a.kind == CG_JET) {
      const float r = std::sqrt(a.thrust_lbf / (a.engn_type == 5 ? 1180.0f : 1900.0f) / static_cast<float>(kPi)) * 1.1f;
      // A tail engine in the middle of a three-engine cg_acf_layout sits on the fin.
      if (CG_is_fighter(a)) {
        // The fighter's two engines side by side in its rear fuselage, the
        // thrust at their nozzles under the tail, inside the fuselage's
        // skin: no nacelles of their own.
        v.Xarm[en] = (en == 0 ? -0.3f : 0.3f) * l.rf;
        v.Yarm[en] = -0.2f * l.rf;
        v.Zarm[en] = 0.88f * a.length;
        continue;
      }
      if (a.engines == 3 && en == 1) {
        x = 0.0f;
        y = 1.4f * l.rf;
        z = a.length * 0.8f;
      } else {
        // Hung on a pylon under the wing at the engine's station (raised by
        // the dihedral there), its axis 1.8 nacelle radii below the wing,
        // the inlet 8 ft ahead of the wing's leading edge. The thrust line
        // then runs below the centre of gravity as the type's does, and the
        // nacelles clear the runway (at a fuselage radius below the wing
        // root, the airliner's hung below its wheels).
        y = l.wing_y + std::fabs(x) * std::tan(a.dihedral * static_cast<float>(kPi) / 180) - 1.8f * r;
        z = v.Zarm[8] - 0.25f * v.Croot[8] + std::fabs(x) * std::tan(a.sweep_le * static_cast<float>(kPi) / 180) - 8.0f;
      }
      body(v, 53 + en, x, y, z, a.thrust_lbf > 30000 ? 5.5f * r : 8.0f * r, r, 0.1f, 0.3f, 0.7f, 0.0f);
    } else if (a.kind == CG_ORBITER) {
      x = en == 1 ? 0.0f : (en == 0 ? -4.5f : 4.5f);
      y = en == 1 ? 0.4f * l.rf : -0.2f * l.rf;
      z = a.length;
    } else if (a.kind == CG_HELICOPTER) {
      x = 0.0f;
      y = 1.3f * l.rf;
      z = l.cgZ;
    } else if (a.kind == CG_GYROPLANE) {
      // The pusher behind the cabin, its disc clear of the tail boom.
      x = 0.0f;
      y = 0.5f * l.rf;
      z = l.cgZ + 1.5f;
    } else if (a.engines == 1) {
      x = 0.0f;
      y = 0.0f;
      z = -0.3f;
    } else {
      // A wing engine's nacelle sits on the wing, its thrust line at the
      // wing's height there (raised by the dihedral): hung a third of the
      // fuselage radius below it, the twin's propeller tips would reach
      // below its wheels and strike the runway at rest.
      y = l.wing_y + std::fabs(x) * std::tan(a.dihedral * static_cast<float>(kPi) / 180);
      body(v, 53 + en, x, y, z + 0.5f, 0.55f * a.length / 2, 0.09f * a.prop_dia * 2, 0.2f, 0.4f, 0.3f, 0.0f);
    }
    v.Xarm[en] = x;
    v.Yarm[en] = y;
    v.Zarm[en] = z;
  }
  if (a.kind == CG_JET) {
    v.thrust_max = a.thrust_lbf;
    v.face_jet = a.thrust_lbf / (a.engn_type == 5 ? 1180.0f : 1900.0f);
    v.max_mach_eff = a.engn_type == 5 ? 0.85f : 0.9f;
    v.throt_time_jet = 5.0f;
    v.rev_thrust_EQ = a.engines != 8 && !CG_is_fighter(a);  // the fighter has a brake chute instead
    v.throt_max_REV = v.rev_thrust_EQ ? 0.8f : 0.0f;
    for (int en = 0; en < a.engines; ++en) v.SFC[en] = a.engn_type == 5 ? 0.36f : 0.8f;
    return;
  }
  if (a.kind == CG_ORBITER) {
    // Main engines: sea level, vacuum and the figure at their best altitude.
    v.rock_max_sl = a.thrust_lbf;
    v.rock_max_vac = 470000.0f;
    v.rock_max_opt = 418000.0f;
    v.rock_h_opt = 40000.0f;
    v.face_rocket = 44.0f;
    return;
  }
  propellers(a, v);
  rotors(a, v, l);
}
