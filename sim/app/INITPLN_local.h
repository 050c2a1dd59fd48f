// The stages of aircraft loading, in the order load_plane runs them, and the
// report helpers they share. Each stage reads and writes only veh[p], flt[p]
// and the records its comment names; slot 0 writes its report section to cyc.
#pragma once
#include <iomanip>
#include <string>

#include "hl_helpers.h"  // partname

constexpr int PART_WING_FIRST = 8;    // wings, stabilisers, fins and misc wings: 8..27
constexpr int PART_WING_LAST = 27;
constexpr int PART_FOIL_LAST = 43;    // parts 0..43 carry airfoils (28..43 pylons)
constexpr int PART_BODY_FIRST = 44;
constexpr int PART_BODY_LAST = 66;
constexpr int PART_GEAR_FIRST = 67;
constexpr int PART_GEAR_LAST = 72;

// A number in the report: right-aligned in width w with d decimals.
void INITPLN_num(double value, int w, int d);
// 1 when part en of slot p takes part (a propeller disc for 0..7, the part's
// present flag for the others).
int INITPLN_part_here(int p, int en);

// Exceedance flags, SI units, engine and handling figures, locations from the
// centre of gravity, tyre contact, and per foil part its element length,
// stall angle and present sweep and dihedral.
void INITPLN_units(int p);
// Per foil part: report, root and tip, joining, planform, Oswald efficiency
// and finite-wing factors.
void INITPLN_wings(int p);
// Boost pressures that hold sea-level air up to the critical altitudes.
void INITPLN_boost(int p);
// Propwash rings, disc area, blade mass and inertia, tip weights.
void INITPLN_props(int p);
// Engine masses, body areas, shell and radii of gyration.
void INITPLN_masses(int p);
// Slat stretch factors.
void INITPLN_slats(int p);
// Which elements fly in whose downwash; for slot 0 its strength and picture.
void INITPLN_downwash(int p);
// Average chords, centroid of the foils and static margin.
void INITPLN_centroid(int p);
// Weapons, fuel, jettison load, payload, engine hours (slot 0), geometry.
void INITPLN_loads(int p);
// The figures the flight model divides by or steps with, after derivation:
// refuses the aircraft (naming the field) when one is not finite or out of
// its range. Returns 1 when refused.
int INITPLN_check_derived(int p);
