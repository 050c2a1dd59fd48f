// The aircraft's airframe: the wing and tail surfaces sized by tail-volume
// coefficients, the fuselage and nacelle bodies, the landing gear placed
// round the centre of gravity, and the flight controls' travel.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "cg_aircraft_local.h"

namespace {

// The tip's own sections, for a wing whose section thins toward the tip.
void set_tip_foils(veh_struct& v, int el, const std::string& lo, const std::string& hi)
{
  set_text(v.Tafl0[el], ACF_AFL_NAME_DIM, lo);
  set_text(v.Tafl1[el], ACF_AFL_NAME_DIM, hi);
}

// A wing-type part from its root leading edge (x, y, z), semi-length along
// its swept line (the file's measure: its area is semi-length x cos sweep x
// chord), chords, sweep and dihedral.
void surface(veh_struct& v, int el, float x, float y, float z, float semi, float cr, float ct, float sweep,
             float dihed, int els, const std::string& lo, const std::string& hi)
{
  v.part_eq[el] = 1;
  v.els[el] = els;
  v.Xarm[el] = x;
  v.Yarm[el] = y;
  v.Zarm[el] = z;
  v.Croot[el] = cr;
  v.Ctip[el] = ct;
  v.semilen_SEG[el] = semi;
  v.semilen_JND[el] = semi;
  v.sweep1[el] = v.sweep2[el] = sweep;
  v.dihed1[el] = v.dihed2[el] = dihed;
  set_foils(v, el, lo, hi);
}

// share: the part of the maximum weight the leg carries at rest; its spring
// gives the static deflection there, its damper about half the critical
// damping of that share of the mass.
void gear(veh_struct& v, int el, float x, float y, float z, float ground_y, float tire, bool steers, bool retract,
          float share)
{
  v.part_eq[el] = 1;
  v.gear_type[el] = 2;
  v.Xarm[el] = x;
  v.Yarm[el] = y;
  v.Zarm[el] = z;
  v.tire_radius[el] = tire;
  v.tire_swidth[el] = tire * 0.6f;
  v.gear_leglen[el] = std::max(0.2f, y - ground_y - tire);
  v.gear_steers[el] = steers;
  v.gearstatdef[el] = std::clamp(tire * 0.3f, 0.1f, 0.8f);
  const float load_lb = share * v.m_max;
  v.gearcon[el] = load_lb / v.gearstatdef[el];                                  // lb/ft
  v.geardmp[el] = 2.0f * 0.5f * std::sqrt(v.gearcon[el] * load_lb / 32.174f);  // lb per ft/s
  v.gear_deploy[el] = 1.0f;  // down at the start
  v.gear_lonR[el] = retract ? 90.0f : 0.0f;
  v.gear_cyctim[el] = retract ? 7.0f : 0.0f;
}

}  // namespace

cg_acf_layout CG_acf_airframe(const cg_aircraft_struct& a, veh_struct& v)
{
  const bool jet = a.kind == CG_JET || a.kind == CG_ORBITER;
  const bool heli = a.kind == CG_HELICOPTER;
  const bool gyro = a.kind == CG_GYROPLANE;
  const bool rotary = heli || gyro;  // no wing: the rotor lifts
  cg_acf_layout l{};
  const float L = a.length;
  l.rf = jet ? std::clamp(0.046f * L, 2.0f, 11.0f) : a.kind == CG_GLIDER ? 0.055f * L : 0.075f * L;
  if (a.kind == CG_ORBITER) l.rf = 0.072f * L;

  // Wing (none on the helicopter): root chord from area and taper, its
  // quarter mean chord at the centre of gravity.
  float wing_le = 0.0f, cr = 0.0f;
  const float semi = a.span / 2;
  if (!rotary) {
    const float lam = a.taper;
    cr = 2 * a.wing_area / (a.span * (1 + lam));
    l.mac = 2.0f / 3.0f * cr * (1 + lam + lam * lam) / (1 + lam);
    const float y_mac = a.span / 6 * (1 + 2 * lam) / (1 + lam);
    const float x_mac = y_mac * std::tan(a.sweep_le * static_cast<float>(kPi) / 180);
    const bool high = std::strstr(a.rel_path, "172") || a.kind == CG_TURBOPROP || std::strstr(a.rel_path, "B-52");
    l.wing_y = high ? 0.85f * l.rf : a.kind == CG_GLIDER ? 0.2f * l.rf : -0.6f * l.rf;
    const float frac = a.kind == CG_ORBITER ? 0.42f : jet ? 0.36f : a.kind == CG_GLIDER ? 0.3f : 0.3f;
    wing_le = frac * L;
    // The balance along the mean chord: a jet's a fifth of it back, a light
    // aircraft's near the middle of its usual range (about 15 to 35 per
    // cent at its maximum weight); a type with a place of its own keeps it.
    const float balance = a.balance_mac > 0.0f ? a.balance_mac : jet ? 0.22f : 0.30f;
    l.cgZ = wing_le + x_mac + balance * l.mac;
    if (a.kind == CG_ORBITER) {
      // The orbiter at its own stations (inches from a point 238 in ahead of
      // its nose, over its 1466 in overall length): the reference wing's
      // mean chord (474.8 in) starts at 1136.8, so its root leading edge is
      // at 955; the landing centre of gravity is near 1090, ahead of that
      // mean chord (the wing's glove ahead of the reference wing, not built
      // here, carries lift that far forward). At a balance a fifth of the
      // mean chord behind its leading edge, like an airliner's, the orbiter
      // is unstable in pitch and its elevons cannot trim it.
      wing_le = (955.0f - 238.0f) / 1466.0f * L;
      l.cgZ = (1090.0f - 238.0f) / 1466.0f * L;
    }
    const int els = 8;
    // The aircraft file places a wing by the quarter-chord point of its root
    // and sweeps it along its quarter-chord line (its lift acts there, and
    // the drawing puts the leading edge a quarter chord ahead): the root's
    // leading edge goes a quarter chord ahead of the arm, and the sweep is
    // the quarter-chord line's, from the leading edge's and the taper. Given
    // the leading edge as the arm, every wing sat a quarter of its root chord
    // too far forward and the centre of gravity near half the mean chord
    // behind the wing's lift: a jet's lift alone pitched it up on the
    // runway, and a light aircraft's tailplane had to be rigged to carry the
    // nose up. The orbiter keeps its own stations above, which put its
    // balance ahead of the reference wing as the vehicle's is.
    float z_arm = wing_le, sweep = a.sweep_le;
    if (a.kind != CG_ORBITER) {
      const float aspect = a.span * a.span / a.wing_area;
      z_arm = wing_le + 0.25f * cr;
      sweep = std::atan(std::tan(a.sweep_le * static_cast<float>(kPi) / 180) - (1 - lam) / (aspect * (1 + lam))) *
              180 / static_cast<float>(kPi);
    }
    // The published span is seen from above; the wing's own length runs
    // along its sweep, so its area and span come out as published.
    const float along = semi / std::cos(sweep * static_cast<float>(kPi) / 180);
    surface(v, 8, 0.0f, l.wing_y, z_arm, along, cr, cr * lam, sweep, a.dihedral, els, a.wing_root_foil,
            a.wing_root_foil_hi);
    surface(v, 9, 0.0f, l.wing_y, z_arm, along, cr, cr * lam, sweep, a.dihedral, els, a.wing_root_foil,
            a.wing_root_foil_hi);
    if (a.wing_tip_foil)
      for (int el : {8, 9}) set_tip_foils(v, el, a.wing_tip_foil, a.wing_tip_foil_hi);
    // Incidence with washout, root to tip: the tip meets the air at a smaller
    // angle so the stall starts inboard and the ailerons keep working. The
    // turboprop's wing has 2 degrees: with 3 its stall spread from the root
    // so gently that at full back stick the nose dropped only 4.2 degrees
    // (5.4 with 2); its aileron tab is set for this wing.
    const float inc_root = a.kind == CG_ORBITER ? 0.5f : jet ? 2.5f : 1.5f;
    const float inc_tip = a.kind == CG_ORBITER ? 0.5f : (a.kind == CG_GLIDER || a.kind == CG_TURBOPROP) ? -0.5f : -1.5f;
    for (int el = 8; el <= 9; ++el)
      for (int i = 0; i < els; ++i) v.incidence[el][i] = inc_root + (inc_tip - inc_root) * i / (els - 1);
    for (int i = 0; i < els; ++i) {
      const bool outer = i >= 5;
      for (int el = 8; el <= 9; ++el) {
        if (outer) v.ail1[el][i] = 1;
        else if (a.kind != CG_ORBITER && i >= 1) v.flap[el][i] = 1;
      }
    }
    if (a.kind == CG_ORBITER)  // elevons: the ailerons run the whole span and also take pitch
      for (int i = 0; i < els; ++i) v.ail1[8][i] = v.ail1[9][i] = 1;
  } else {
    // The balance under the rotor's mast: a third of the length back on the
    // helicopter, a little further on the gyroplane, whose engine and
    // propeller sit behind the cabin.
    l.cgZ = (gyro ? 0.4f : 0.33f) * L;
    l.mac = gyro ? kGyroBladeChord : 1.08f;
    l.wing_y = 0.0f;
  }

  // Tail surfaces from the tail-volume coefficients of their class. A
  // fighter's are about 0.4 and 0.07 (a jet transport's about 1.0 and 0.09,
  // the figures of the design textbooks' tables of built aircraft): given
  // the transports' 0.9, the fighter's low, short wing carried a tailplane
  // two thirds of its own area, so stiff in pitch that its trim could not
  // hold it hands-off below some 440 KIAS.
  const bool fighter = CG_is_fighter(a);
  const float vh = fighter ? 0.4f : jet ? 0.9f : a.kind == CG_GLIDER ? 0.5f : 0.7f;
  const float vv = fighter ? 0.07f : jet ? 0.08f : a.kind == CG_GLIDER ? 0.025f : 0.05f;
  const std::string tail_lo = "NACA 0012 Re1.afl", tail_hi = "NACA 0012 Re9.afl";
  if (a.kind != CG_ORBITER) {
    float sh = rotary ? 10.0f : 0.25f * a.wing_area, ch = 0, bh = 0, zh = 0;
    for (int pass = 0; pass < 3; ++pass) {
      bh = std::sqrt(4.5f * sh);
      ch = 2 * sh / (bh * 1.5f);
      zh = L - 1.15f * ch;
      if (!rotary) sh = vh * a.wing_area * l.mac / std::max(1.0f, zh + 0.25f * ch - l.cgZ);
    }
    const float sweep_h = jet ? 35.0f : 5.0f;
    const float yh = a.kind == CG_GLIDER ? 1.6f * l.rf + 0.7f * std::sqrt(sh) : 0.2f * l.rf;
    surface(v, 16, 0.0f, yh, zh, bh / 2, ch, ch * 0.5f, sweep_h, jet ? 7.0f : 0.0f, 4, tail_lo, tail_hi);
    surface(v, 17, 0.0f, yh, zh, bh / 2, ch, ch * 0.5f, sweep_h, jet ? 7.0f : 0.0f, 4, tail_lo, tail_hi);
    for (int i = 0; i < 4; ++i) {
      v.elev[16][i] = v.elev[17][i] = 1;
      v.incidence[16][i] = v.incidence[17][i] = a.tail_incidence;  // rigged for the hands-off speed
      v.inc_trim[16][i] = v.inc_trim[17][i] = jet;  // the whole stabiliser moves with the trim
    }
  }
  {
    float sv = rotary ? 10.0f : 0.12f * a.wing_area, cv = 0, hv = 0, zv = 0;
    for (int pass = 0; pass < 3; ++pass) {
      hv = std::sqrt(1.5f * sv);
      cv = 2 * sv / (hv * 1.5f);
      zv = L - 1.1f * cv;
      if (!rotary) sv = vv * a.wing_area * a.span / std::max(1.0f, zv + 0.25f * cv - l.cgZ);
    }
    surface(v, 18, 0.0f, 0.7f * l.rf, zv, hv, cv, cv * 0.5f, jet ? 45.0f : 30.0f, 90.0f, 4, tail_lo, tail_hi);
    for (int i = 0; i < 4; ++i) v.rudd[18][i] = 1;
  }

  // Fuselage and, for jets, nacelles.
  body(v, 44, 0.0f, 0.0f, 0.0f, L, l.rf, jet ? 0.12f : 0.18f, rotary ? 0.55f : 0.4f, rotary ? 0.12f : 0.18f,
       rotary ? 0.4f : 0.5f);
  return l;
}

void CG_acf_landing_gear(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l)
{
  const bool jet = a.kind == CG_JET || a.kind == CG_ORBITER;
  const float tire = CG_is_fighter(a) ? 1.25f
                     : jet                     ? (a.m_max > 400000 ? 2.2f : 1.9f)
                     : a.kind == CG_TURBOPROP  ? 0.9f
                                               : 0.7f;
  const float clearance = 0.6f * l.rf + (jet ? 2.5f : 1.2f);
  v.h_eqlbm = l.rf + clearance;  // the fuselage axis above the ground at rest
  const float ground = -v.h_eqlbm;
  const bool retract = a.retract != 0;
  v.m_max = a.m_max;  // the springs carry the maximum weight
  v.gear_retract = retract;
  if (a.kind == CG_HELICOPTER) {
    // Two skids, a front and a rear contact on each.
    v.is_skid_gear = 1;
    for (int k = 0; k < 4; ++k)
      gear(v, 67 + k, k % 2 ? 3.9f : -3.9f, -0.8f * l.rf, l.cgZ + (k < 2 ? -4.0f : 3.5f), ground, 0.15f, false,
           false, k < 2 ? 3.5f / 7.5f / 2 : 4.0f / 7.5f / 2);
    return;
  }
  if (a.kind == CG_GLIDER) {
    // Nose wheel, main wheel just behind the centre of gravity, tail wheel.
    gear(v, 67, 0.0f, -0.8f * l.rf, 0.2f * a.length, ground + 0.15f, 0.45f, false, false, 0.3f);
    gear(v, 68, 0.0f, -0.8f * l.rf, l.cgZ + 0.6f, ground, 0.6f, false, false, 1.0f);
    gear(v, 69, 0.0f, -0.3f * l.rf, 0.93f * a.length, ground + 1.2f, 0.3f, false, false, 0.1f);
    v.the_eqlbm = 1.0f;
    return;
  }
  const bool gyro = a.kind == CG_GYROPLANE;
  // The gyroplane's span is its rotor: its wheels stand on a track of its own.
  const float track = a.main_track_ft > 0.0f ? a.main_track_ft : gyro ? 5.5f : jet ? 0.085f * a.span : 0.12f * a.span;
  // Main wheels a third of the mean chord or so behind the centre of gravity:
  // far enough not to tip back, near enough to lift the nose at rotation
  // (the gyroplane's a foot behind it, under the mast).
  const float main_mac = a.main_wheels_mac > 0.0f ? a.main_wheels_mac : jet ? 0.3f : 0.45f;
  const float main_z = gyro ? l.cgZ + 1.0f : l.cgZ + main_mac * l.mac;
  const float nose_z = (jet ? 0.1f : 0.13f) * a.length;
  // The weight parts by the moments about the centre of gravity.
  const float nose_share = (main_z - l.cgZ) / (main_z - nose_z);
  gear(v, 67, 0.0f, -0.6f * l.rf, nose_z, ground, tire * 0.8f, true, retract, nose_share);
  gear(v, 68, -track / 2, l.wing_y, main_z, ground, tire, false, retract, (1 - nose_share) / 2);
  gear(v, 69, track / 2, l.wing_y, main_z, ground, tire, false, retract, (1 - nose_share) / 2);
  v.nw_steerdeg1 = jet ? 70.0f : 30.0f;
  v.nw_steerdeg2 = jet ? 7.0f : 10.0f;
  v.steer_gear = 67;
}

void CG_acf_controls(const cg_aircraft_struct& a, veh_struct& v)
{
  const bool jet = a.kind == CG_JET;
  v.takeoff_trim = a.takeoff_trim;
  v.ailn_tab = a.aileron_tab;
  v.ail1_cratR = v.ail1_cratT = 0.25f;
  v.ail1_up = 20.0f;
  v.ail1_dn = 15.0f;
  v.ail1_vmax = 999.0f;
  v.elev_cratR = v.elev_cratT = 0.35f;
  v.elev_up = a.elev_up > 0.0f ? a.elev_up : 25.0f;
  v.elev_dn = a.elev_dn > 0.0f ? a.elev_dn : 20.0f;
  v.rudd_cratR = v.rudd_cratT = 0.35f;
  v.rudd_lr = 25.0f;
  if (a.kind == CG_ORBITER) {
    v.ail1_pitch = 25.0f;  // elevons: degrees of elevon for a full pitch input
    v.ail1_up = v.ail1_dn = 30.0f;
    v.brake_area = 120.0f;  // the split rudder opened as a speed brake
    v.brake_Y = 10.0f;
    v.brake_Z = a.length - 5.0f;
    v.chute_area = 1250.0f;
    v.chute_Z = a.length;
    return;
  }
  if (a.kind == CG_HELICOPTER || a.kind == CG_GLIDER || a.kind == CG_GYROPLANE) {
    if (a.kind == CG_GLIDER) {
      v.brake_area = 8.0f;  // airbrakes
      v.brake_Y = 0.5f;
      v.brake_Z = v.Zarm[8] + 2.0f;
    }
    return;
  }
  if (jet) {
    // The trimmable stabiliser: the pitch trim input runs -1..1 over its
    // travel about the rigging, more of it leading edge down (nose up); the
    // take-off setting is the file's.
    v.min_trim_elev = v.max_trim_elev = 1.0f;
    v.hstb_trim_up = 6.0f;
    v.hstb_trim_dn = 3.0f;
  }
  if (CG_is_fighter(a)) {
    v.chute_area = 200.0f;  // the drag chute, 16 ft across, in the tail cone
    v.chute_Z = a.length;
  }
  v.flapEQ = 1;
  v.flap_cratR = v.flap_cratT = 0.3f;
  v.flap_deftime = jet ? 20.0f : 10.0f;
  v.flap_detents = jet ? 5 : 3;
  const float jet_flaps[] = {0, 1, 5, 10, 25, 30};
  const float ga_flaps[] = {0, 10, 20, 30};
  for (int i = 0; i <= v.flap_detents; ++i) v.flap_dn[i] = jet ? jet_flaps[i] : ga_flaps[i];
  v.flap_cl = jet ? 1.6f : 0.9f;
  v.flap_cd = jet ? 0.08f : 0.06f;
  v.flap_cm = -0.15f;
  v.warn1_EQ = jet;
}
