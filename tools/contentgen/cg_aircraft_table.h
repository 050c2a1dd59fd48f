// The aircraft we build and the public figures of their types. Units as the
// aircraft file keeps them: feet, square feet, pounds, pounds of force,
// horsepower, knots, rpm.
#pragma once
#include <vector>

// A gyroplane flies on a free rotor: item 0 is its engine with the pusher
// propeller, item 1 the rotor, which no engine drives (the air turns it);
// its span and chord figures are the rotor's diameter and blade chord.
enum cg_kind { CG_PISTON, CG_TURBOPROP, CG_JET, CG_ORBITER, CG_HELICOPTER, CG_GLIDER, CG_GYROPLANE };

// The autopilot's own tuning of a type, where it needs one: each figure goes
// into the aircraft file's field of the same name (`ott_...`), and a zero
// keeps the loader's standard figure (made for transports, whose speed and
// heading change slowly). A type with any figure of its own carries the
// whole tuning in its file with the custom flag set, as the aircraft editor
// saves it.
struct cg_autopilot_tuning {
  float asi_sec_into_future = 0.0f;       // s of the speed trend added to the speed error
  float asi_kts_off_for_full_def = 0.0f;  // kt of speed error for full throttle travel
  float phi_sec_into_future = 0.0f;       // s of roll rate added to the bank error
  float phi_deg_off_for_full_def = 0.0f;  // degrees of bank error for full aileron
  float phi_sec_to_tune = 0.0f;           // s over which the bank integrator acts
  float the_sec_into_future = 0.0f;       // s of pitch rate added to the pitch error
  float the_deg_off_for_full_def = 0.0f;  // degrees of pitch error for full elevator
  float the_sec_to_tune = 0.0f;           // s over which the pitch integrators act
  float the_deg_per_kt = 0.0f;            // pitch asked for per knot of speed error
  const char* why = nullptr;
};

// Published performance of a type, flaps up unless said, at sea level in
// standard air; a zero is a figure the type has none of (a sailplane's
// climb) or that no public document gives.
struct cg_published {
  float weight_lb = 0.0f;       // the weight the figures are given for
  float vs_kt = 0.0f;           // stall speed, 1 g, power idle, KIAS
  float takeoff_flaps = 0.0f;   // flap handle ratio of the published take-off
  float vr_kt = 0.0f;           // rotation speed of that take-off, KIAS
  float ground_roll_ft = 0.0f;  // its ground roll
  float vy_kt = 0.0f;           // best-rate climb speed, KIAS
  float climb_fpm = 0.0f;       // rate of climb there, full power
  float vmax_kt = 0.0f;         // maximum level speed, KTAS
  float vmax_alt_ft = 0.0f;     // the height it is given at
  float vglide_kt = 0.0f;       // best-glide speed, KIAS, power idle
  float glide_ratio = 0.0f;     // distance over height lost there
  const char* source = nullptr;
  float vmax_weight_lb = 0.0f;  // the maximum speed's own weight, where it differs
  // The take-off of a jet, at weight_lb with takeoff_flaps, rotated at vr_kt:
  float vlof_kt = 0.0f;  // lift-off speed, KIAS: the last wheel leaves the runway
  float v2_kt = 0.0f;    // take-off safety speed, KIAS, reached by 35 ft above the runway
  // The final approach, gear down, at its own weight and flaps.
  float landing_weight_lb = 0.0f;
  float landing_flaps = 0.0f;  // flap handle ratio
  float vapp_kt = 0.0f;        // approach speed, KIAS: the reference speed (1.23 VSR) plus 5 kt
  // A helicopter's hover ceilings (ft, standard day, take-off power) at
  // weight_lb, in and out of its rotor's ground effect.
  float hover_ige_ft = 0.0f;
  float hover_oge_ft = 0.0f;
};

struct cg_aircraft_struct {
  const char* rel_path;  // under the Aircraft folder, ':' between folders
  const char* tailnum;   // at most 6 characters, as the loader keeps them
  const char* descrip;
  const char* source;    // where the figures come from
  cg_kind kind;
  // Wing (for the helicopter and the gyroplane: rotor diameter as span, blade chord as root and tip chord).
  float span, length, wing_area, taper, sweep_le, dihedral, height;
  const char* wing_root_foil;  // lower and higher Reynolds number files
  const char* wing_root_foil_hi;
  // Masses.
  float m_empty, m_max, m_fuel;
  // Engines.
  int engines;
  // 0 carburetted piston, 1 fuel-injected piston, 2 turboprop, 5 high-bypass
  // jet, 4 low-bypass jet, 6 rocket. An "IO-" engine is injected: given as
  // carburetted, it iced up at idle in cool air and stopped in the glide.
  int engn_type;
  float power_hp;     // per engine
  float thrust_lbf;   // per engine (jets; rockets at sea level)
  float prop_dia;     // feet
  int blades;
  float prop_rpm;     // propeller design speed
  float engine_rpm;   // engine red line
  int variable_pitch;
  // Speeds.
  float Vso, Vs, Vfe, Vle, Vno, Vne, Mmo;
  int retract;
  int cockpit_type;
  unsigned char paint[2][3];  // main colour and stripe colour
  // A thinner section at the tip, where the type has one; none: the root's.
  const char* wing_tip_foil = nullptr;
  const char* wing_tip_foil_hi = nullptr;
  // Tailplane rigging (degrees against the fuselage datum): set so that at
  // its maximum weight, flaps up, elevator and trim neutral, the aircraft
  // flies hands-off at a climb speed of its class: about one and a half
  // times its clean stall speed, a jet about 1.3 times (its climb-out speeds
  // are lower multiples of its high clean stall speed). A steady pull or push
  // of the pilot moves that speed; a rigging that trims near the stall
  // pitches the aircraft up on its own at lift-off.
  float tail_incidence = 0.0f;
  // The pitch trim the crew sets before take-off, as a fraction of the
  // trim's travel (-1 full nose-down, 1 full nose-up): the aircraft file's
  // take-off trim. A jet's trim moves its whole stabiliser; a light
  // aircraft's moves its elevator's tab.
  float takeoff_trim = 0.0f;
  // A fixed aileron tab, a fraction of the aileron's travel (positive rolls
  // to the right), bent on the ground so that in cruise the wings stay level
  // hands-off against the reaction of the propellers' torque (they all turn
  // clockwise seen from behind, and roll the aircraft to the left).
  float aileron_tab = 0.0f;
  // The speed the type cruises at low down (KIAS): where its rigging and
  // trim are set, and where it is flown hands-off and on the autopilot.
  float cruise_kt = 0.0f;
  cg_autopilot_tuning ap = {};
  cg_published perf = {};
  // The elevator's travel from neutral (degrees), where the type's documents
  // give it; zero keeps the class's 25 up and 20 down. The up travel sets how
  // far past its stall the yoke's stop takes the wing, and so how plainly the
  // nose drops there.
  float elev_up = 0.0f, elev_dn = 0.0f;
  // The main wheels' place behind the centre of gravity, as a fraction of
  // the wing's mean chord; zero keeps the class's (0.45 of a propeller
  // aircraft, 0.3 of a jet). The farther back they stand, the more the
  // tail must push down to lift the nose wheel, and the faster it lifts.
  float main_wheels_mac = 0.0f;
  // The radii of gyration written into the file as the author's own (the
  // class's figures over span and length) instead of left to the loader,
  // which spreads the whole mass over the skin: the crew and the ballast
  // with it, and a sailplane's long tail boom and tail surfaces as heavy for
  // their area as its wing (the glider's pitch radius came out 2.17 m, its
  // inertia twice the class's).
  bool own_gyration = false;
  // The balance at maximum weight as a fraction of the wing's mean chord
  // behind its leading edge, where the type's class sets it by its neutral
  // point; zero keeps the class's (a fifth of the chord on a jet, 0.3 on the
  // others).
  float balance_mac = 0.0f;
  // A fixed-pitch propeller's geometric pitch, inches, as its maker gives
  // it at three quarters of the radius; the blade keeps that pitch at every
  // radius. Zero pitches a fixed blade from the type's design speed.
  float prop_pitch_in = 0.0f;
  // The propeller blade's chord at its root and at its tip, fractions of
  // the diameter; zero keeps the class's.
  float prop_chord_root = 0.0f, prop_chord_tip = 0.0f;
  // The main wheels' track (ft), where the type's wheels stand under its
  // wing; zero keeps the class's (a twelfth of the span on a jet, an eighth
  // on the others).
  float main_track_ft = 0.0f;
};

extern const cg_aircraft_struct cg_aircraft[];
extern const int cg_aircraft_count;

// The test aircraft of the guided weapons: the twin under its own name, a
// guided bomb under each wing, an armament selector, the bomb's TV and a
// camera on its panel. Written with the default aircraft, outside the table.
cg_aircraft_struct CG_weapon_carrier();
bool CG_is_weapon_carrier(const cg_aircraft_struct& a);
// The orbiter with the older panel: its own legacy sheets and a layout of
// the older panel's orbiter displays and planet globe.
cg_aircraft_struct CG_legacy_orbiter();
// The fighter with the older panel: its own legacy sheets, a layout of the
// older panel's moving maps, synthetic terrain view and weapon TV, a head-up
// display, two guided bombs and two missiles. It stands on the cockpit type
// of the orbiters' high board.
constexpr int CG_LEGACY_FIGHTER_COCKPIT = 2;
cg_aircraft_struct CG_legacy_fighter();
bool CG_is_legacy_fighter(const cg_aircraft_struct& a);
// The fighter's airframe, under either panel: the legacy fighter and its
// style variant with the newer panel.
bool CG_is_fighter(const cg_aircraft_struct& a);
// The style variants: types of the table, and the legacy fighter with the
// newer panel, whose panels carry the instrument styles no other default
// panel shows, four with the newer panel and seven with the older one.
std::vector<cg_aircraft_struct> CG_style_aircraft();
bool CG_is_style_aircraft(const cg_aircraft_struct& a);
// The aircraft written besides the table's: the weapons' test twin, the
// legacy orbiter, the legacy fighter and the style variants.
std::vector<cg_aircraft_struct> CG_variant_aircraft();
