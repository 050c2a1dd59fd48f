// The aircraft: each type's public figures (cg_aircraft_table.cpp) turned into
// a whole definition, with tail surfaces sized by tail-volume coefficients,
// gear placed round the centre of gravity, tanks, inertias from typical radii
// of gyration, plain paint; written with the aircraft writer and read back
// through the loader, which fills the derived settings and runs the check.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "HL_ALERT.h"
#include "HL_DRPLANE.h"
#include "HL_DRPLANE_defs.h"
#include "artgen.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "PLN_SPECS.h"
#include "cg_panel.h"
#include "cg.h"
#include "cg_aircraft_table.h"
#include "cg_instruments.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kSlot = 1;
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

void set_text(char* field, size_t dim, const std::string& s)
{
  std::memset(field, 0, dim);
  std::memcpy(field, s.data(), std::min(s.size(), dim - 1));
}

void set_foils(veh_struct& v, int el, const std::string& lo, const std::string& hi)
{
  set_text(v.Rafl0[el], ACF_AFL_NAME_DIM, lo);
  set_text(v.Rafl1[el], ACF_AFL_NAME_DIM, hi);
  set_text(v.Tafl0[el], ACF_AFL_NAME_DIM, lo);
  set_text(v.Tafl1[el], ACF_AFL_NAME_DIM, hi);
}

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
void body(veh_struct& v, int el, float x, float y, float z0, float len, float r, float nose, float tail,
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

struct layout {
  float rf;       // fuselage radius
  float cgZ;      // centre of gravity
  float mac;      // wing mean aerodynamic chord
  float wing_y;   // wing root height
};

layout build(const cg_aircraft_struct& a, veh_struct& v)
{
  const bool jet = a.kind == CG_JET || a.kind == CG_ORBITER;
  const bool heli = a.kind == CG_HELICOPTER;
  const bool gyro = a.kind == CG_GYROPLANE;
  const bool rotary = heli || gyro;  // no wing: the rotor lifts
  layout l{};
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

  // Tail surfaces from the tail-volume coefficients of their class.
  const float vh = jet ? 0.9f : a.kind == CG_GLIDER ? 0.5f : 0.7f;
  const float vv = jet ? 0.08f : a.kind == CG_GLIDER ? 0.025f : 0.05f;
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

void engines(const cg_aircraft_struct& a, veh_struct& v, const layout& l)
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
      // A tail engine in the middle of a three-engine layout sits on the fin.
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
    v.Croot[en] = heli ? 1.08f : 0.085f * a.prop_dia;
    v.Ctip[en] = heli ? 1.08f : 0.05f * a.prop_dia;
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
      for (int e = 0; e < v.els[en]; ++e)
        v.incidence[en][e] = a.variable_pitch ? helix[e] - helix[v.els[en] - 1] : helix[e] + kFixedBladeDeg;
      v.min_pitch[en] = a.variable_pitch ? 12.0f : 0.0f;
      v.max_pitch[en] = a.variable_pitch ? 40.0f : 0.0f;
      set_foils(v, en, "NACA 4412 Re05.afl", "NACA 4412 Re2.afl");
    }
  }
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

void landing_gear(const cg_aircraft_struct& a, veh_struct& v, const layout& l)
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
  const float track = gyro ? 5.5f : jet ? 0.085f * a.span : 0.12f * a.span;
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

void masses_and_limits(const cg_aircraft_struct& a, veh_struct& v, const layout& l)
{
  const bool jet = a.kind == CG_JET || a.kind == CG_ORBITER;
  v.m_empty = a.m_empty;
  v.m_max = a.m_max;
  v.m_fuel_tot = a.kind == CG_ORBITER ? 24000.0f : a.m_fuel;  // the orbiter: its manoeuvring propellant
  v.cgY = 0.0f;
  v.cgZ = l.cgZ;
  v.cgZ_fwd = l.cgZ - 0.12f * l.mac;
  v.cgZ_aft = l.cgZ + 0.12f * l.mac;
  if (v.m_fuel_tot > 0) {
    v.num_tanks = jet ? 3 : a.kind == CG_GYROPLANE ? 1 : 2;
    const float semi = a.span / 2;
    if (v.num_tanks == 3) {
      v.tank_rat[0] = 0.3f;
      v.tank_rat[1] = 0.4f;
      v.tank_rat[2] = 0.3f;
      v.tank_X[0] = -0.3f * semi;
      v.tank_X[2] = 0.3f * semi;
    } else if (v.num_tanks == 1) {
      v.tank_rat[0] = 1.0f;  // under the seats
    } else {
      v.tank_rat[0] = v.tank_rat[1] = 0.5f;
      v.tank_X[0] = -0.3f * semi;
      v.tank_X[1] = 0.3f * semi;
    }
    for (int t = 0; t < v.num_tanks; ++t) {
      v.tank_Y[t] = l.wing_y;
      v.tank_Z[t] = l.cgZ;
    }
  }
  // Radii of gyration over span, length and their mean (typical of each
  // class): squared, they are the moments of inertia per unit mass.
  const float b = a.kind == CG_HELICOPTER || a.kind == CG_GYROPLANE ? 0.5f * a.span : a.span;
  const float rx = (jet ? 0.31f : 0.25f) * b / 2, ry = 0.36f * a.length / 2,
              rz = 0.44f * (b + a.length) / 4;
  v.Jzz_unitmass = rx * rx;  // roll
  v.Jxx_unitmass = ry * ry;  // pitch
  v.Jyy_unitmass = rz * rz;  // yaw
  if (a.own_gyration) {  // the file then keeps the radii themselves, in feet
    v.manual_rad_gyr = 1;
    v.Jzz_unitmass = rx;
    v.Jxx_unitmass = ry;
    v.Jyy_unitmass = rz;
  }
  v.Vso_kts = a.Vso;
  v.Vs_kts = a.Vs;
  v.Vfe_kts = a.Vfe;
  v.Vle_kts = a.Vle;
  v.Vno_kts = a.Vno;
  v.Vne_kts = a.Vne;
  v.Mmo = a.Mmo;
  v.Gpos = jet ? 2.5f : a.kind == CG_GLIDER ? 5.3f : 3.8f;
  v.Gneg = jet ? -1.0f : a.kind == CG_GLIDER ? -2.65f : -1.52f;
  if (a.engines == 2 && a.kind == CG_PISTON) {
    v.Vmca_kts = 84.0f;
    v.Vyse_kts = 101.0f;
  }
  v.stall_warn_aoa = 13.0f;
  // Battery and starter at the sizes the electrical model is scaled for (the
  // aircraft editor's defaults): at zero the battery counts as a hundredth of
  // its size and is flat some 20 s after a start, taking the avionics and
  // the autopilot with it.
  v.battery_rat = 1.0f;
  v.starter_rat = 1.0f;
  // Zero-lift drag of the fuselage on its frontal area (a piston nacelle
  // takes twice it, the loader's rule): without it the bodies meet the air
  // with no drag at all. Typical figures of each class: the single's nose
  // engine with its cooling air, the wing struts and fixed gear legs lumped
  // in; the clean cabin of a twin or a jet; the utility turboprop's cargo
  // pod and struts; the orbiter's blunt base; a sailplane's pod; a light
  // helicopter's cabin, skids and rotor hub.
  const bool nose_engine = a.kind == CG_PISTON && a.engines == 1;
  v.fuse_cd = nose_engine ? 0.16f
              : a.kind == CG_PISTON ? 0.1f
              : a.kind == CG_TURBOPROP ? 0.1f
              : a.kind == CG_JET ? 0.08f
              : a.kind == CG_ORBITER ? 0.15f
              : a.kind == CG_GLIDER ? 0.06f
              : a.kind == CG_GYROPLANE ? 0.3f  // the open cabin pod, mast and wheels
                                    : 0.35f;
}

void controls(const cg_aircraft_struct& a, veh_struct& v)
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

void equipment(const cg_aircraft_struct& a, veh_struct& v, const layout& l)
{
  v.asi_is_kts = 1;
  v.cockpit_type = a.cockpit_type;
  v.pe_xyz[0] = a.kind == CG_GLIDER || a.kind == CG_HELICOPTER || a.kind == CG_GYROPLANE ? 0.0f : -0.35f * l.rf;
  v.pe_xyz[1] = 0.45f * l.rf;
  v.pe_xyz[2] = CG_is_fighter(a) ? 0.2f * a.length : a.kind == CG_JET ? 0.06f * a.length : 0.27f * a.length;
  // The fighter's pilot sits on the centre line, behind the long nose.
  if (CG_is_fighter(a)) v.pe_xyz[0] = 0.0f, v.pe_xyz[1] = 0.7f * l.rf;
  v.has_navlites = 1;
  v.has_fuserb1 = a.kind != CG_GLIDER;
  v.fuserb1_xyz[1] = l.rf;
  v.fuserb1_xyz[2] = 0.5f * a.length;
  v.has_lanlite1 = a.kind != CG_GLIDER;
  v.lanlite1_xyz[1] = -0.5f * l.rf;
  v.lanlite1_xyz[2] = 0.1f * a.length;
  v.lan_lite_power = 1.0f;
  v.lan_lite_width = 0.3f;
  v.has_taillite = 1;
  v.taillite_xyz[2] = a.length;
  // Tow hooks: the glider's at the nose, the tow plane's at the tail.
  v.tow_hook_Y = a.kind == CG_GLIDER ? -0.5f * l.rf : 0.0f;
  v.tow_hook_Z = a.kind == CG_GLIDER ? 0.5f : a.length;
  v.win_hook_Y = -0.8f * l.rf;
  v.win_hook_Z = l.cgZ - 1.0f;
  v.roll_co = 0.025f;
  v.brake_co = 0.5f;
  v.has_refuel = a.kind == CG_JET;
  v.refuel_xyz[1] = l.rf;
  v.refuel_xyz[2] = 0.1f * a.length;
  CG_panel_layout(a, v);
  v.cockpit_M = -1;
  // The weapons' test twin: a guided bomb hung under each wing outboard of
  // the engines, under the centre of gravity.
  if (CG_is_weapon_carrier(a)) {
    for (int k = 0; k < 2; ++k) {
      std::snprintf(v.wpn_name[k], sizeof v.wpn_name[k], "%s", "Guided Bomb.wpn");
      v.x_wpn_att[k] = (k == 0 ? -0.3f : 0.3f) * a.span;
      v.y_wpn_att[k] = l.wing_y + 0.3f * a.span * std::tan(a.dihedral * static_cast<float>(kPi) / 180.0f) - 0.3f;
      v.z_wpn_att[k] = l.cgZ;
    }
  }
  // The fighter: a guided bomb under each wing inboard (stations 0 and 1)
  // and a missile on each side of the fuselage (2 and 3), all under the
  // centre of gravity.
  if (CG_is_fighter(a)) {
    for (int k = 0; k < 4; ++k) {
      const bool bomb = k < 2;
      std::snprintf(v.wpn_name[k], sizeof v.wpn_name[k], "%s", bomb ? "Guided Bomb.wpn" : "IR Missile.wpn");
      const float side = k % 2 == 0 ? -1.0f : 1.0f;
      v.x_wpn_att[k] = side * (bomb ? 0.22f * a.span : 0.9f * l.rf);
      v.y_wpn_att[k] = bomb ? l.wing_y - 0.6f : -0.9f * l.rf;
      v.z_wpn_att[k] = l.cgZ;
    }
  }
  // Where the eye looks straight ahead in each view: over the forward
  // panel the pilot's line of sight (CG_view_centre_y), so that the horizon
  // stands a little above the glare shield; the side and aft views have no
  // panel picture and look out at the screen's middle.
  for (int k = 0; k < ACF_HUD_VIEWS; ++k) v.HUD_ctr_y[k] = k == 0 || k == 8 ? CG_view_centre_y(a) : 384.0f;
  // The orbiter's head-up display carries the guidance hoops for its
  // unpowered approach: the box over the window, above the panel's board,
  // centred on the line of sight.
  if (a.kind == CG_ORBITER) {
    v.has_HOOPS_HUD = 1;
    v.HUD_ctr_x = CG_ORBITER_HUD_X;
    v.HUD_ctr_y_OLD = CG_ORBITER_HUD_Y;
    v.HUD_del_x = CG_ORBITER_HUD_DX;
    v.HUD_del_y = CG_ORBITER_HUD_DY;
  }
  // The fighter's head-up display stands on the line of sight over the
  // middle of its panel.
  if (CG_is_legacy_fighter(a)) {
    v.HUD_ctr_x = 512.0f;
    v.HUD_ctr_y_OLD = CG_view_centre_y(a);
    v.HUD_del_x = CG_ORBITER_HUD_DX;
    v.HUD_del_y = CG_ORBITER_HUD_DY;
  }
}

// The loader's standard autopilot tuning with the type's own figures in place
// of the standard ones, under the custom flag that makes the loader keep it.
void autopilot(const cg_aircraft_struct& a, veh_struct& v)
{
  const cg_autopilot_tuning& t = a.ap;
  const std::pair<float, float veh_struct::*> own[] = {
      {t.asi_sec_into_future, &veh_struct::ott_asi_sec_into_future},
      {t.asi_kts_off_for_full_def, &veh_struct::ott_asi_kts_off_for_full_def},
      {t.phi_sec_into_future, &veh_struct::ott_phi_sec_into_future},
      {t.phi_deg_off_for_full_def, &veh_struct::ott_phi_deg_off_for_full_def},
      {t.phi_sec_to_tune, &veh_struct::ott_phi_sec_to_tune},
      {t.the_sec_into_future, &veh_struct::ott_the_sec_into_future},
      {t.the_deg_off_for_full_def, &veh_struct::ott_the_deg_off_for_full_def},
      {t.the_sec_to_tune, &veh_struct::ott_the_sec_to_tune},
      {t.the_deg_per_kt, &veh_struct::ott_the_deg_per_kt},
  };
  bool any = false;
  for (const auto& [value, field] : own) any = any || value != 0.0f;
  if (!any) return;
  ACF_standard_autopilot(v);
  v.custom_autopilot = 1;
  for (const auto& [value, field] : own)
    if (value != 0.0f) v.*field = value;
}

// The paint sheets: the main colour over the upper two thirds, a belly grey,
// and a stripe of the second colour along the middle, with faint panel lines.
art_image_struct paint_sheet(const cg_aircraft_struct& a, int w, int h)
{
  art_image_struct img = ART_image(w, h, 3);
  for (int t = 0; t < h; ++t)
    for (int s = 0; s < w; ++s) {
      const double y = (t + 0.5) / h;
      const bool stripe = std::fmod(y * 4.0, 1.0) > 0.56 && std::fmod(y * 4.0, 1.0) < 0.66;
      const bool belly = std::fmod(y * 4.0, 1.0) < 0.3;
      const bool line = s % 64 == 0 || t % 128 == 0;
      uint8_t* p = ART_px(img, s, t);
      for (int c = 0; c < 3; ++c) {
        int v = stripe ? a.paint[1][c] : belly ? 150 + a.paint[0][c] / 5 : a.paint[0][c];
        if (line) v -= 25;
        p[c] = static_cast<uint8_t>(std::clamp(v, 0, 255));
      }
    }
  return img;
}

// A propeller disc: grey blur darker toward the hub, yellow tips.
art_image_struct prop_disc()
{
  art_image_struct img = ART_image(128, 128, 3);
  for (int t = 0; t < 128; ++t)
    for (int s = 0; s < 128; ++s) {
      const double r = std::hypot((s + 0.5) / 64 - 1, (t + 0.5) / 64 - 1);
      uint8_t* p = ART_px(img, s, t);
      if (r > 1) continue;
      const bool tip = r > 0.9;
      p[0] = static_cast<uint8_t>(tip ? 200 : 60 + 40 * r);
      p[1] = static_cast<uint8_t>(tip ? 180 : 60 + 40 * r);
      p[2] = static_cast<uint8_t>(tip ? 30 : 62 + 40 * r);
    }
  return img;
}

// The stored path field is replaced by the reader with the path it was asked
// to read, so what the writer put there (this machine's install folder) is
// blanked: the files are the same wherever they were generated.
int forget_stored_path(const std::string& file, std::string* err)
{
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  const std::string zeros(ACF_STR_DIM, '\0');
  f.seekp(static_cast<std::streamoff>(ACF_FILE_BYTES - ACF_BODY_BYTES + offsetof(veh_struct, path)));
  f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  f.close();
  if (!f) {
    *err = "cannot blank the stored path of " + file;
    return 0;
  }
  return 1;
}

// The stored part of the aircraft record with the fields that keep moving by
// design blanked: each blade's sweep steps about its design point every
// frame, and the blade incidence follows it.
void still_part(const veh_struct& v, std::vector<unsigned char>* b)
{
  b->resize(ACF_BODY_BYTES);
  std::memcpy(b->data(), &v, ACF_BODY_BYTES);
  std::fill_n(b->data() + offsetof(veh_struct, bladesweep), sizeof v.bladesweep, 0);
  std::fill_n(b->data() + offsetof(veh_struct, incidence), sizeof v.incidence, 0);
}

}  // namespace

// The editor's rebuild of a frame (the defining angles, the geometry, then
// the derived data of every part, gear constants and resting height and
// pitch) is run on the aircraft, as the editor's batch conversion does,
// until a frame changes nothing but the blade sweeps; at the editor's frame
// period, whatever the caller's. The aircraft first carries what the editor
// adds as it opens it, its weapons' bodies. Opening and saving it in the
// editor then moves only what moves by design.
int CG_settle_aircraft(int p, std::string* err)
{
  constexpr int kMaxFrames = 5000;  // the resting height moves 0.05 ft a frame
  constexpr float kEditorFrame = 0.02f;
  // The editor loads the weapons the stations name as it opens the file,
  // each into the body of its station's number: the same weapons built here.
  for (int st = 0; st < ACF_WPN_STATIONS; ++st) {
    const std::string name(veh[p].wpn_name[st], strnlen(veh[p].wpn_name[st], sizeof veh[p].wpn_name[st]));
    if (name.empty()) continue;
    int k = 0;
    while (k < cg_weapon_count && name != cg_weapons[k].file) ++k;
    if (!CG_build_weapon(k, p, st)) {
      *err = "carries the weapon " + name + ", which is not generated";
      return 0;
    }
  }
  // The editor's rebuild works on slot 0: another slot's aircraft is
  // brought there and back, slot 0's own kept aside.
  std::unique_ptr<veh_struct> held;
  if (p != 0) {
    held = std::make_unique<veh_struct>(veh[0]);
    veh[0] = veh[p];
  }
  const flt_struct held_flt = flt[0];
  const float held_prd = mnw.prd_FM;
  mnw.prd_FM = kEditorFrame;
  const auto restore = [&] {
    if (p != 0) {
      veh[p] = veh[0];
      veh[0] = *held;
    }
    flt[0] = held_flt;
    mnw.prd_FM = held_prd;
  };
  std::vector<unsigned char> last, now;
  still_part(veh[0], &last);
  for (int frames = 1;; ++frames) {
    if (frames == kMaxFrames) {
      const size_t at = static_cast<size_t>(std::mismatch(now.begin(), now.end(), last.begin()).first - now.begin());
      restore();
      *err = "does not come to rest in the editor's rebuild (record byte " + std::to_string(at) + " moves)";
      return 0;
    }
    flt[0].swdi_rat = 0.0f;
    update_def_angles(0);
    load_plane_geo(0, 0, 0, 0);
    update_plane_specs();
    still_part(veh[0], &now);
    if (now == last) break;
    std::swap(now, last);
  }
  restore();
  return 1;
}

namespace {

std::string native(const std::string& program_path)
{
  std::string s = program_path;
  std::replace(s.begin(), s.end(), ':', '/');
  return s;
}

}  // namespace

int CG_build_aircraft(const cg_aircraft_struct& a, int p)
{
  veh_struct& v = veh[p];
  zero_record(v);
  const std::string rel = a.rel_path;
  set_text(v.name, sizeof(v.name), rel.substr(rel.rfind(':') + 1));
  set_text(v.path, sizeof(v.path), acf_path + rel);
  set_text(v.tailnum, sizeof(v.tailnum), a.tailnum);
  set_text(v.author, sizeof(v.author), "Built by zn_contentgen from public figures");
  set_text(v.descrip, sizeof(v.descrip), a.descrip);
  const layout l = build(a, v);
  engines(a, v, l);
  landing_gear(a, v, l);
  masses_and_limits(a, v, l);
  controls(a, v);
  equipment(a, v, l);
  autopilot(a, v);
  return 1;
}

int CG_write_aircraft(const std::string& install, const std::string& preview, std::string* err)
{
  MACIBM_init_records(install + "/Zephon");
  const std::vector<cg_aircraft_struct> variants = CG_variant_aircraft();
  const int all = cg_aircraft_count + static_cast<int>(variants.size());
  for (int k = 0; k < all; ++k) {
    const cg_aircraft_struct& a = k < cg_aircraft_count ? cg_aircraft[k] : variants[k - cg_aircraft_count];
    CG_build_aircraft(a, kSlot);
    const std::string path = veh[kSlot].path;
    const std::string file = native(path);
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    std::string alert;
    int ok = 0;
    try {
      // Written, then read back: the loader fills the derived values and
      // checks them, a failed check raising a fatal alert.
      ok = IO_acf(1, kSlot, 1) && IO_acf(0, kSlot, 1);
      // Brought to rest as the editor holds it after opening the file, then
      // written again and read back once more.
      if (ok) {
        std::string why;
        if (!CG_settle_aircraft(kSlot, &why)) {
          *err = "aircraft " + std::string(a.rel_path) + " " + why;
          return 0;
        }
        ok = IO_acf(1, kSlot, 1) && IO_acf(0, kSlot, 1);
      }
    } catch (const XException& e) {
      alert = ": " + e.c1_ + " " + e.c2_;
    }
    if (!ok || !alert.empty()) {
      *err = "aircraft " + std::string(a.rel_path) + " failed" + alert;
      return 0;
    }
    if (!forget_stored_path(file, err)) return 0;
    const std::string stem = file.substr(0, file.size() - 4);
    const art_image_struct paint = paint_sheet(a, 1024, 1024), paint2 = paint_sheet(a, 1024, 256);
    if (!ART_write_bmp(stem + "_paint.bmp", paint, err) || !ART_write_bmp(stem + "_paint2.bmp", paint2, err))
      return 0;
    if (a.kind == CG_PISTON || a.kind == CG_TURBOPROP || a.kind == CG_GYROPLANE)
      if (!ART_write_bmp(stem + "_prop.bmp", prop_disc(), err)) return 0;
    // The older panel's aircraft carries its own seven sheets, its bezels in
    // its paint's main colour; it has no panel picture of its own.
    if (std::strstr(a.rel_path, "Legacy")) {
      static art_image_struct atlas;
      if (atlas.px.empty() && !ART_make_atlas(ART_default_fonts(), &atlas, err)) return 0;
      if (!ART_write_legacy_sheets(stem, atlas, a.paint[0], err)) return 0;
      // Its moving maps' faces, whose screens are the older maps' whole
      // windows.
      const std::string folder = std::filesystem::path(file).parent_path().string();
      if (!CG_write_legacy_map_faces(folder, err)) return 0;
      // And the synthetic terrain view's face with the older display's page
      // buttons, for a layout of this panel that gives it one.
      if (!CG_write_legacy_hits_face(folder, err)) return 0;
      // Its airspeed dials' faces without the legend its sheet draws.
      if (!CG_write_legacy_airspeed_faces(folder, err)) return 0;
      // The text display's font, where the common artwork holds the newer
      // engine gauge's number strip.
      if (!CG_write_legacy_text_display_font(folder, err)) return 0;
      // Its radio stack's faces, for the stack at full size.
      if (!CG_write_legacy_radio_faces(folder, err)) return 0;
    }
    if (!preview.empty()) {
      // The two sheets one above the other at half size.
      art_image_struct pic = ART_image(512, 640, 3);
      for (int t = 0; t < 512; ++t)
        for (int s = 0; s < 512; ++s) std::copy_n(ART_px(paint, 2 * s, 2 * t), 3, ART_px(pic, s, 128 + t));
      for (int t = 0; t < 128; ++t)
        for (int s = 0; s < 512; ++s) std::copy_n(ART_px(paint2, 2 * s, 2 * t), 3, ART_px(pic, s, t));
      const std::string rel = a.rel_path;
      std::string name = rel.substr(rel.rfind(':') + 1);
      name = name.substr(0, name.size() - 4);
      if (!ART_write_png(preview + "/paint_" + name + ".png", pic, err)) return 0;
      if (!ART_write_png(preview + "/panel_" + name + ".png", CG_panel_preview(veh[kSlot], a.cockpit_type), err))
        return 0;
    }
  }
  return 1;
}
