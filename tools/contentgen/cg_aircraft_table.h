// The aircraft we build and the public figures of their types. Units as the
// aircraft file keeps them: feet, square feet, pounds, pounds of force,
// horsepower, knots, rpm.
#pragma once

enum cg_kind { CG_PISTON, CG_TURBOPROP, CG_JET, CG_ORBITER, CG_HELICOPTER, CG_GLIDER };

struct cg_aircraft_struct {
  const char* rel_path;  // under the Aircraft folder, ':' between folders
  const char* tailnum;   // at most 6 characters, as the loader keeps them
  const char* descrip;
  const char* source;    // where the figures come from
  cg_kind kind;
  // Wing (for the helicopter: main rotor diameter as span, blade chord as root and tip chord).
  float span, length, wing_area, taper, sweep_le, dihedral, height;
  const char* wing_root_foil;  // lower and higher Reynolds number files
  const char* wing_root_foil_hi;
  // Masses.
  float m_empty, m_max, m_fuel;
  // Engines.
  int engines;
  int engn_type;      // 0 piston, 2 turboprop, 5 high-bypass jet, 4 low-bypass jet, 6 rocket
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
  // A jet's tailplane is a trimmable stabiliser; the crew sets it before
  // take-off to the fraction of its travel (-1 full nose-down, 1 full
  // nose-up) that this field holds, the aircraft file's take-off trim.
  float takeoff_trim = 0.0f;
  // The autopilot's own tuning, where the type needs one (0: the loader's
  // standard tuning, made for transports, whose speed and heading change
  // slowly). The aircraft file then holds the whole tuning with the custom
  // flag set, as the aircraft editor saves it.
  // Seconds of the speed trend the pitch-for-speed law adds to the speed
  // error. The standard 20 s suits a jet; a light single's indicated speed
  // swings a few knots a second in bumpy air, and twenty seconds of that
  // make every gust a full pitch command: the held speed runs away.
  float ap_speed_lead_s = 0.0f;
  // Bank error, degrees, that gives full aileron. The standard 60 lets a
  // light single's heading hold swing some 8 degrees either side of its
  // target against the propeller's yaw and the gusts; 30 halves the swing.
  float ap_bank_full_deg = 0.0f;
};

extern const cg_aircraft_struct cg_aircraft[];
extern const int cg_aircraft_count;
