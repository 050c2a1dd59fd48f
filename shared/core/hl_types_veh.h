// The aircraft record: one aircraft's design as the aircraft editor defines it,
// followed by what the loader builds from that design (geometry, airfoil tables,
// weapon records). Kept per aircraft slot for the whole program; a slot is
// zeroed and refilled each time an aircraft file is read into it.
//
// Everything from is_APL up to end_of_data is the stored part: it is written and
// read raw as the aircraft file body, so its order, types and offsets are the
// file format and may not change (hl_types_veh_layout.cpp pins every offset).
// Members from end_of_data on are built after loading and never stored.
//
// Units of the stored fields are the file's: feet, pounds, pounds of force,
// square feet, knots, rpm, horsepower, degrees. The simulator's loader converts
// the fields marked [unit once loaded] in place right after reading; the
// aircraft editor keeps everything as stored. Coordinates are (x right, y up,
// z aft) in the aircraft's axes.
//
// Part index p, shared by every ACF_PARTS array: 0-7 propellers of engines 0-7;
// 8-19 wings 1-4 left and right, horizontal stabiliser left and right, vertical
// stabilisers 1 and 2; 20-27 miscellaneous wings; 28-43 engine pylons (two sets
// of eight); 44 fuselage; 45-52 miscellaneous bodies; 53-60 nacelles of engines
// 0-7; 61-66 fairings; 67-72 landing gear 1-6. Parts 0-43 carry airfoils and are
// cut into up to ACF_ELEMS spanwise elements.
#pragma once
#include <bit>
#include <cstddef>
#include <type_traits>

constexpr int ACF_PARTS = 73;
constexpr int ACF_ELEMS = 10;          // elements of one wing-type part or blade
constexpr int ACF_AFL_PARTS = 44;      // parts 0-43 carry airfoils
constexpr int ACF_ENGINES = 8;
constexpr int ACF_RINGS = 10;          // annular rings of a propeller disc
constexpr int ACF_INS_SLOTS = 300;     // instrument panel slots
constexpr int ACF_CUS_GAUGES = 50;     // custom round gauges and digital readouts
constexpr int ACF_WPN_STATIONS = 24;
constexpr int ACF_WPN_RECORDS = 25;    // one per station, plus the editor's working weapon
constexpr int ACF_BODY_SECTS = 20;     // cross-sections of a body
constexpr int ACF_BODY_POINTS = 18;    // points around one cross-section
constexpr int ACF_WPN_SECTS = 12;      // a weapon's body uses the first 12 sections
constexpr int ACF_GEAR_DOORS = 10;
constexpr int ACF_TANKS = 3;
constexpr int ACF_FLAP_SETTINGS = 8;   // flap detents, full flaps at flap_detents
constexpr int ACF_HUD_VIEWS = 9;       // cockpit views with their own HUD centre
constexpr int ACF_STR_DIM = 500;       // name, path, author, description, weapon file names
constexpr int ACF_TAILNUM_DIM = 40;
constexpr int ACF_AFL_NAME_DIM = 40;   // airfoil file names
constexpr int ACF_ICAO_DIM = 40;
constexpr int ACF_BODY_BYTES = 647096;  // the stored part: the aircraft file body

constexpr int AFL_ENDS = 2;     // index RT: 0 root, 1 tip
constexpr int AFL_RE = 2;       // index Re: 0 lower, 1 higher Reynolds number
constexpr int AFL_ALPHAS = 721;  // table entries over the whole circle of angle of attack

constexpr int WPN_FINS = 4;
constexpr int WPN_STAGES = 3;   // motor stages of a missile

// The body is written raw in the machine's order and marks itself as
// little-endian (is_APL 0); a big-endian build would write foreign files.
static_assert(std::endian::native == std::endian::little, "aircraft and weapon bodies are little-endian");

// The airfoil tables of one wing-type part: for each end (RT) and Reynolds
// number (Re) the curve parameters and the lift, drag and moment tables. Table
// entry i stands for angle of attack alpha(i): 0.1 degree steps from -20 to +20
// (entries 160 to 560), whole degrees beyond, entry 0 and 720 both +-180.
// Angles in degrees, coefficients dimensionless.
struct airfoil_struct {
  float re_num[AFL_ENDS][AFL_RE];  // Reynolds number, millions
  float t_rat[AFL_ENDS];           // thickness over chord
  float mach_div[AFL_ENDS];        // drag-divergence Mach number
  float clM[AFL_ENDS][AFL_RE];     // lift slope of the linear range, per degree
  float clB[AFL_ENDS][AFL_RE];     // lift at zero angle of attack
  float almin[AFL_ENDS][AFL_RE];   // negative stall angle
  float almax[AFL_ENDS][AFL_RE];   // stall angle
  float cl[AFL_ENDS][AFL_RE][AFL_ALPHAS];
  float cd[AFL_ENDS][AFL_RE][AFL_ALPHAS];
  float cm[AFL_ENDS][AFL_RE][AFL_ALPHAS];
  // Curve parameters of the last file read into the record; only the table
  // builder uses them, right after the file that supplied them.
  float Llinrange;  // half-width of the linear lift range
  float Lpow;       // lift-curve exponent between the linear range and the stall
  float Lstall;     // lift at the stall angle
  float Ldrop1;     // lift lost at once past a stall angle
  float Lpowstl;    // lift-curve exponent beyond the stall
  float Ldrop2;     // further lift lost out to +-20 degrees
  float Dmin;       // least drag
  float DminCL;     // lift at least drag
  float Dal10;      // drag at 10 degrees
  float Dpow;       // drag-curve exponent
  float Bloc;       // drag bucket: centre, in lift coefficient
  float Bwidth;     // drag bucket: full width, in lift coefficient
  float Bdepth;     // drag bucket: depth at the centre
  float Bpower;     // drag bucket: shape exponent
  float cmal2;      // angle of the moment curve's second break point
  float cmal3;      // angle of the third break point
  float cm1;        // moment at -20 degrees
  float cm2;        // moment at cmal2
  float cm3;        // moment at cmal3
  float cm4;        // moment at +20 degrees
};
static_assert(sizeof(airfoil_struct) == 34784);

// One weapon: its stored definition (the weapon file body, written raw, so the
// layout is fixed like the aircraft body's) and its state in flight. The body
// shape lives in the slot's body arrays at the weapon record's index. File
// units: feet, pounds, pounds of force, square feet; the simulator converts on
// reading. Directions are in the aircraft's axes.
struct wpn_struct {
  int type;         // 0 empty; 1-4 are not free flyers; 3 has no body (CG at the attachment)
  int free_flyer;   // set on reading from type
  int action_mode;  // state in use; 0 after every read or write
  float x_wpn_att, y_wpn_att, z_wpn_att;  // attachment point, feet
  float cgY, cgZ;                          // centre of gravity in the shape's frame, feet
  float las_range;                         // laser range, feet
  float conv_range;                        // gun convergence range, feet
  float bul_rounds_per_sec;
  float bul_rounds;
  float bul_muzzle_speed;  // feet per second
  float bul_area;          // square inches
  float added_mass;        // pounds added to the aircraft
  float total_weapon_mass_max;
  float fuel_warhead_mass_max;
  int warhead_type;
  float mis_drag_co;
  float mis_drag_chute_S;  // square feet
  float mis_fin_z[WPN_FINS];  // feet
  float mis_fin_cr[WPN_FINS];
  float mis_fin_ct[WPN_FINS];
  float mis_fin_semilen[WPN_FINS];
  float mis_fin_sweep[WPN_FINS];
  float mis_fin_conrat[WPN_FINS];
  float mis_fin_steer[WPN_FINS];
  float mis_fin_dihed[WPN_FINS][2];
  char mis_afl[WPN_FINS][ACF_AFL_NAME_DIM];  // fin airfoil file names; kept whole on byte swapping
  float mis_thrust[WPN_STAGES];    // pounds
  float mis_duration[WPN_STAGES];  // seconds
  float mis_cone_width;
  float mis_crat_per_deg_bore;
  float mis_crat_per_degpersec_bore;
  float mis_crat_per_degpersec;
  float gun_del_psi_deg_max, gun_del_the_deg_max;
  float psi_con, the_con, phi_con;  // attitude of the attachment
  // Flight state and values computed on reading, stored but overwritten.
  float psi_acf, the_acf, phi_acf;
  float psi_wrl, the_wrl, phi_wrl;
  float s_frn, s_sid, s_top;
  float X_body_aero, Y_body_aero, Z_body_aero;
  float Jxx_unitmass, Jyy_unitmass, Jzz_unitmass;  // squared radii of gyration
  int i, j;
  int target_index;
  float targ_lat, targ_lon, targ_h;
  float del_psi, del_the, rudd_rat, elev_rat;
  float V_msc, AV_msc;
  float dist_targ, dist_point, time_point;
  float sin_the, cos_the, sin_psi, cos_psi, sin_phi, cos_phi;
  float fx_axis, fy_axis, fz_axis;
  float vx, vy, vz;
  float x, y, z;
  float L, M, N;
  float Prad, Qrad, Rrad;  // radians per second
  float q[4];
  float next_bull_time;
  float total_weapon_mass_now, fuel_warhead_mass_now;
  float impact_time;
  float chute_vector_wrl[3];
  float xflt_overflow[966];  // spare, written and read back unchanged
  int xint_overflow[1000];
  char xchr_overflow[1000];
};
static_assert(sizeof(wpn_struct) == 9556);

struct veh_struct {
  // Identity. The text fields are zero-terminated within their width.
  // byte-order flag of the body: 0 as written by this program; nonzero marks a body in the other byte order
  int is_APL;
  // file name of the aircraft as shown to the user; replaced on reading by the caller's value
  char name[ACF_STR_DIM];
  char path[ACF_STR_DIM];  // full path of the aircraft file; replaced on reading by the caller's value
  // tail number (registration), text; used by air-traffic control and the logbook; must not be empty
  char tailnum[ACF_TAILNUM_DIM];
  char author[ACF_STR_DIM];  // author of the design, text
  char descrip[ACF_STR_DIM];  // description of the design, text

  // Speed limits, knots, as the airspeed indicator marks them; load-factor limits in g.
  float Vmca_kts;  // minimum control speed with one engine out, knots (airspeed-indicator marking)
  float Vso_kts;  // stall speed in landing configuration, knots
  float Vs_kts;  // stall speed clean, knots
  float Vyse_kts;  // best single-engine climb speed, knots
  float Vfe_kts;  // maximum speed with flaps extended, knots
  float Vle_kts;  // maximum speed with gear extended, knots
  float Vno_kts;  // maximum structural cruising speed, knots
  float Vne_kts;  // never-exceed speed, knots; must not be 0
  float Mmo;  // maximum operating Mach number
  float Gneg;  // negative load-factor limit, g
  float Gpos;  // positive load-factor limit, g

  // Lights and hooks. Positions are (x right, y up, z aft) from the reference point.
  int has_navlites;  // navigation lights present (0/1)
  float pe_xyz[3];  // pilot's eye point: lateral, vertical, longitudinal, feet [m once loaded]
  int has_lanlite1;  // landing light 1 present (0/1)
  float lanlite1_xyz[3];  // landing light 1 position (x, y, z), feet [m once loaded]
  int has_lanlite2;  // landing light 2 present (0/1)
  float lanlite2_xyz[3];  // landing light 2 position, feet [m once loaded]
  int has_taxilite;  // taxi light present (0/1)
  float lanlite3_xyz[3];  // taxi light position, feet [m once loaded]
  int has_fuserb1;  // fuselage beacon 1 present (0/1)
  float fuserb1_xyz[3];  // fuselage beacon 1 position, feet [m once loaded]
  int has_fuserb2;  // fuselage beacon 2 present (0/1)
  float fuserb2_xyz[3];  // fuselage beacon 2 position, feet [m once loaded]
  int has_taillite;  // tail light present (0/1)
  float taillite_xyz[3];  // tail light position, feet [m once loaded]
  int has_refuel;  // refuelling receptacle present (0/1)
  float refuel_xyz[3];  // refuelling receptacle position, feet [m once loaded]
  float yawstring_x;  // yaw string on the windshield: horizontal position
  float yawstring_y;  // yaw string: vertical position
  float HUD_ctr_x;  // head-up display centre, horizontal, on the screen
  float HUD_ctr_y_OLD;  // head-up display centre, vertical, older single value (superseded by HUD_ctr_y)
  float HUD_del_x;  // head-up display size, horizontal; must not be 0 with a guidance-hoop display
  float HUD_del_y;  // head-up display size, vertical
  int lan_lite_steers;  // landing light turns with the nose wheel (0/1)
  float lan_lite_power;  // landing-light brightness on the ground
  float lan_lite_width;  // landing-light beam width
  float lan_lite_the_ref;  // landing-light beam pitch, degrees
  float stall_warn_aoa;  // angle of attack for the stall warning, degrees
  float tow_hook_Y;  // tow hook, vertical position, feet [m once loaded]
  float tow_hook_Z;  // tow hook, longitudinal position, feet [m once loaded]
  float win_hook_Y;  // winch hook, vertical position, feet [m once loaded]
  float win_hook_Z;  // winch hook, longitudinal position, feet [m once loaded]

  // Cockpit and panel.
  int has_HOOPS_HUD;  // kind of head-up display with guidance hoops (0 none)
  int cockpit_type;  // panel artwork family, 0 to 7 (selects the default panel bitmaps)
  int asi_is_kts;  // airspeed instruments read knots (1) or another unit (0)
  int warn1_EQ;  // warning system 1 fitted (0/1); this or warn2_EQ lets the aural warnings sound
  int warn2_EQ;  // warning system 2 fitted (0/1)
  int is_glossy;  // paint drawn glossy (0/1)
  int draw_out_geo_frnt_views;  // draw the outside geometry in the forward cockpit views (0/1)
  int draw_out_geo_side_views;  // draw the outside geometry in the side cockpit views (0/1)

  // Instrument panel, slot s.
  int ins_type[ACF_INS_SLOTS];  // instrument type code 0 to 612, -1 for an empty slot
  float ins_size[ACF_INS_SLOTS];  // drawing scale
  float ins_x[ACF_INS_SLOTS];  // horizontal position on the panel
  float ins_y[ACF_INS_SLOTS];  // vertical position on the panel

  // Custom round gauges, gauge c.
  int cus_rnd_use[ACF_CUS_GAUGES];  // the value it shows (selector)
  float cus_rnd_lo_val[ACF_CUS_GAUGES];  // value at the low end of the scale
  float cus_rnd_hi_val[ACF_CUS_GAUGES];  // value at the high end
  float cus_rnd_lo_ang[ACF_CUS_GAUGES];  // needle angle at the low value, degrees
  float cus_rnd_hi_ang[ACF_CUS_GAUGES];  // needle angle at the high value, degrees
  int cus_rnd_mirror[ACF_CUS_GAUGES];  // mirrored needle (0/1)
  int cus_rnd_label[ACF_CUS_GAUGES];  // label selector

  // Custom digital readouts, readout c.
  int cus_dig_use[ACF_CUS_GAUGES];  // the value it shows (selector)
  float cus_dig_offset[ACF_CUS_GAUGES];  // offset added to the value
  float cus_dig_scale[ACF_CUS_GAUGES];  // scale applied to the value
  int cus_dig_dig[ACF_CUS_GAUGES];  // number of digits
  int cus_dig_dec[ACF_CUS_GAUGES];  // number of decimals

  // Engines and propellers; arrays of ACF_ENGINES are per engine e.
  int num_engines;  // number of engines, 0 to 8 (0 for a glider)
  int num_thrustpoints;  // number of propeller discs or thrust points
  float throt_max_FWD;  // largest throttle ratio in forward thrust; must not be 0 with engines
  float throt_max_REV;  // largest throttle ratio in reverse; not above throt_max_FWD
  float idle_rat[2];  // idle ratios, two values
  int props_linked;  // all propellers turn together (0/1)
  int beta_prop_EQ;  // propellers have a beta range (0/1)
  int auto_feather_EQ;  // automatic feathering (0/1)
  int rev_thrust_EQ;  // reverse thrust available (0/1)
  int drive_by_wire_EQ;  // throttle by wire (0/1)
  float feathered_pitch;  // blade pitch when feathered, degrees
  float reversed_pitch;  // blade pitch in reverse, degrees
  float rotor_mi_rat;  // rotor moment-of-inertia ratio
  float tip_weight;  // rotor tip weight, pounds [kg once loaded]
  float tip_mach_des_100;  // design tip Mach number of the rotor at 100 percent
  float tip_mach_des_50;  // design tip Mach number of the rotor at 50 percent
  float power_max;  // maximum engine power, horsepower; not 0 for piston or turbine engines [W once loaded]
  float crit_alt_prop;  // critical altitude of the piston engine, feet [m once loaded]
  float MP_max;  // maximum manifold pressure, inches of mercury; not 0 for piston engines
  float trq_max_eng;  // maximum engine torque
  float RSC_idlespeed_ENGN;  // engine idle speed, rpm [rad/s once loaded]
  float RSC_redline_ENGN;  // engine red-line speed, rpm [rad/s once loaded]
  // propeller idle speed; set by the loader from the engine speed and prop_gear_rat of engine 0
  float RSC_idlespeed_PROP;
  float RSC_redline_PROP;  // propeller red-line speed; set by the loader likewise
  float RSC_mingreen_ENGN;  // engine speed at the bottom of the green arc, rpm [rad/s once loaded]
  float RSC_maxgreen_ENGN;  // engine speed at the top of the green arc, rpm [rad/s once loaded]
  float RSC_mingreen_PROP;  // propeller speed at the bottom of the green arc; set by the loader likewise
  float RSC_maxgreen_PROP;  // propeller speed at the top of the green arc; set by the loader likewise
  int has_press_controls;  // pressurisation controls present (0/1)
  float throt_time_prop;  // throttle response time of propeller engines, seconds
  float trans_loss;  // transmission loss ratio
  float thrust_max;  // maximum jet thrust, pounds; not 0 for jets [N once loaded]
  float burner_inc;  // added thrust with afterburner, pounds [N once loaded]
  float max_mach_eff;  // jet efficiency Mach number
  float face_jet;  // jet compressor face area, square feet; not 0 for jets [m2 once loaded]
  float throt_time_jet;  // throttle response time of jets, seconds
  float lift_fan_rat;  // share of thrust sent to a lift fan
  float rock_max_sl;  // rocket thrust at sea level, pounds [N once loaded]
  float rock_max_opt;  // rocket thrust at its optimum altitude, pounds [N once loaded]
  float rock_max_vac;  // rocket thrust in vacuum, pounds [N once loaded]
  float rock_h_opt;  // rocket optimum altitude, feet [m once loaded]
  float face_rocket;  // rocket nozzle exit area, square feet [m2 once loaded]
  // engine type code; 0, 1, 2, 3 and 8 drive a propeller, 4 and 5 are jets, 6 and 7 rockets
  int engn_type[ACF_ENGINES];
  int prop_type[ACF_ENGINES];  // propeller type code
  float engn_mass[ACF_ENGINES];  // engine mass
  int prop_clutch_EQ[ACF_ENGINES];  // propeller has a clutch (0/1)
  float prop_gear_rat[ACF_ENGINES];  // gear ratio from engine to propeller
  float prop_dir[ACF_ENGINES];  // propeller turning direction
  float num_blades[ACF_ENGINES];  // number of blades
  float SFC[ACF_ENGINES];  // specific fuel consumption; the loader converts it by engine kind
  float vert_cant_init[ACF_ENGINES];  // vertical cant of the thrust line, degrees
  float side_cant_init[ACF_ENGINES];  // side cant of the thrust line, degrees
  // fine blade pitch, degrees; differs from max_pitch for a variable-pitch propeller
  float min_pitch[ACF_ENGINES];
  float max_pitch[ACF_ENGINES];  // coarse blade pitch, degrees
  float des_rpm_prp[ACF_ENGINES];  // propeller design speed, rpm [rad/s once loaded]
  float des_kts_prp[ACF_ENGINES];  // propeller design airspeed, knots
  float des_kts_acf[ACF_ENGINES];  // aircraft design airspeed for the propeller, knots
  float prop_mass[ACF_ENGINES];  // propeller mass; computed by the loader
  float mi_prop_rpm[ACF_ENGINES];  // propeller moment of inertia; computed by the loader
  float mi_engn_rpm[ACF_ENGINES];  // engine moment of inertia; computed by the loader
  float discarea[ACF_ENGINES];  // propeller disc area; computed by the loader
  float ringarea[ACF_ENGINES][ACF_RINGS];  // area of each of the 10 disc rings
  float bladesweep[ACF_ENGINES][ACF_RINGS];  // blade sweep of each ring, degrees
  float starter_rat;  // starter strength ratio
  float battery_rat;  // battery capacity ratio
  int ff_hydraulic;  // force feedback: hydraulic controls (0/1)
  int ff_stickshaker;  // force feedback: stick shaker (0/1)
  float manual_reversion_rat;  // control effectiveness under manual reversion
  float max_press_diff;  // maximum cabin pressure difference

  // Parts, part p. Airfoil names are those of the root and tip at the lower and
  // higher Reynolds number.
  // part p present (0/1); for the propellers 0 to 7 the file reader's engine rules decide instead
  int part_eq[ACF_PARTS];
  char Rafl0[ACF_PARTS][ACF_AFL_NAME_DIM];  // airfoil file name at the root, first Reynolds number
  char Rafl1[ACF_PARTS][ACF_AFL_NAME_DIM];  // airfoil file name at the root, second Reynolds number
  char Tafl0[ACF_PARTS][ACF_AFL_NAME_DIM];  // airfoil file name at the tip, first Reynolds number
  char Tafl1[ACF_PARTS][ACF_AFL_NAME_DIM];  // airfoil file name at the tip, second Reynolds number
  int els[ACF_PARTS];  // number of elements the part is cut into, up to 10
  // position of its reference point (the root of a wing-type part), lateral, feet [m once loaded]
  float Xarm[ACF_PARTS];
  float Yarm[ACF_PARTS];  // position of its reference point, vertical, feet [m once loaded]
  float Zarm[ACF_PARTS];  // position of its reference point, longitudinal, feet [m once loaded]
  float Croot[ACF_PARTS];  // root chord, feet; not 0 when the part has a span [m once loaded]
  float Ctip[ACF_PARTS];  // tip chord, feet [m once loaded]
  float semilen_SEG[ACF_PARTS];  // semi-length (span) of the part itself, feet [m once loaded]
  float semilen_JND[ACF_PARTS];  // semi-length after joining with its partner parts, feet [m once loaded]
  float element_len[ACF_PARTS];  // length of each element; computed by the loader
  float X_body_aero[ACF_PARTS];  // aerodynamic centroid, lateral; computed by the loader
  float Y_body_aero[ACF_PARTS];  // aerodynamic centroid, vertical; computed by the loader
  float Z_body_aero[ACF_PARTS];  // aerodynamic centroid, longitudinal; computed by the loader
  float dihed1[ACF_PARTS];  // dihedral, degrees (wrapped to -180..180 by the loader)
  float dihed2[ACF_PARTS];  // second dihedral for variable dihedral, degrees
  float dihednow[ACF_PARTS];  // present dihedral, degrees (state)
  int vardihed[ACF_PARTS];  // part has variable dihedral (0/1)
  int vardihedEQ;  // aircraft has variable dihedral (0/1)
  float sweep1[ACF_PARTS];  // sweep, degrees (wrapped to -180..180 by the loader)
  float sweep2[ACF_PARTS];  // second sweep for variable sweep, degrees
  float sweepnow[ACF_PARTS];  // present sweep, degrees (state)
  int varsweep[ACF_PARTS];  // part has variable sweep (0/1)
  int varsweepEQ;  // aircraft has variable sweep (0/1)
  float e[ACF_PARTS];  // Oswald efficiency; computed by the loader
  float AR[ACF_PARTS];  // aspect ratio; computed by the loader
  // ratio of the angle of attack used for coefficient lookup to the actual one (finite-wing correction)
  float al_D_al0[ACF_PARTS];
  float cl_D_cl0[ACF_PARTS];  // ratio of lift coefficient to its 2-D value
  float cm_D_cm0[ACF_PARTS];  // ratio of moment coefficient to its 2-D value
  float delta_fac[ACF_PARTS];  // delta-wing factor
  float spec_wash[ACF_PARTS];  // washout
  float alpha_max[ACF_PARTS];  // stall angle of attack, degrees
  float slat_effect[ACF_PARTS];  // spread of the coefficient data in angle of attack with full slats

  // Elements, [part p][element k].
  // area, square feet; for a body, entries 0 to 2 hold its frontal, side and top areas [m2 once loaded]
  float s[ACF_PARTS][ACF_ELEMS];
  float mac[ACF_PARTS][ACF_ELEMS];  // mean aerodynamic chord, feet [m once loaded]
  float incidence[ACF_PARTS][ACF_ELEMS];  // incidence, degrees

  // Control surfaces. For each one: which elements carry it, the range of those
  // elements (derived after reading), then its chord ratios and travel, degrees.
  int ail1[ACF_PARTS][ACF_ELEMS];  // element carries aileron 1 (0/1); not together with a flap
  float ail1_elR[ACF_PARTS];  // first element carrying aileron 1 (10 when none); derived after reading
  // one past the last element carrying aileron 1 (0 when none); derived after reading
  float ail1_elT[ACF_PARTS];
  float ail1_cratR;  // aileron 1: chord ratio at the root
  float ail1_cratT;  // aileron 1: chord ratio at the tip
  float ail1_up;  // aileron 1: largest deflection up, degrees
  float ail1_dn;  // aileron 1: largest deflection down, degrees
  int ail2[ACF_PARTS][ACF_ELEMS];  // element carries aileron 2 (0/1)
  float ail2_elR[ACF_PARTS];  // first element carrying aileron 2 (10 when none); derived after reading
  // one past the last element carrying aileron 2 (0 when none); derived after reading
  float ail2_elT[ACF_PARTS];
  float ail2_cratR;  // aileron 2: chord ratio at the root
  float ail2_cratT;  // aileron 2: chord ratio at the tip
  float ail2_up;  // aileron 2: largest deflection up, degrees
  float ail2_dn;  // aileron 2: largest deflection down, degrees
  int elev[ACF_PARTS][ACF_ELEMS];  // element carries elevator (0/1)
  float elev_elR[ACF_PARTS];  // first element carrying elevator (10 when none); derived after reading
  // one past the last element carrying elevator (0 when none); derived after reading
  float elev_elT[ACF_PARTS];
  float elev_cratR;  // elevator: chord ratio at the root
  float elev_cratT;  // elevator: chord ratio at the tip
  float elev_up;  // elevator: largest deflection up, degrees
  float elev_dn;  // elevator: largest deflection down, degrees
  int rudd[ACF_PARTS][ACF_ELEMS];  // element carries rudder (0/1)
  float rudd_elR[ACF_PARTS];  // first element carrying rudder (10 when none); derived after reading
  // one past the last element carrying rudder (0 when none); derived after reading
  float rudd_elT[ACF_PARTS];
  float rudd_cratR;  // rudder: chord ratio at the root
  float rudd_cratT;  // rudder: chord ratio at the tip
  float rudd_lr;  // rudder: largest deflection left or right, degrees
  int spo1[ACF_PARTS][ACF_ELEMS];  // element carries spoiler 1 (0/1)
  float spo1_elR[ACF_PARTS];  // first element carrying spoiler 1 (10 when none); derived after reading
  // one past the last element carrying spoiler 1 (0 when none); derived after reading
  float spo1_elT[ACF_PARTS];
  float spo1_cratR;  // spoiler 1: chord ratio at the root
  float spo1_cratT;  // spoiler 1: chord ratio at the tip
  float spo1_up;  // spoiler 1: largest deflection, degrees
  int yawb[ACF_PARTS][ACF_ELEMS];  // element carries a yaw brake (drag rudder) (0/1)
  float yawb_elR[ACF_PARTS];  // first element carrying a yaw brake (10 when none); derived after reading
  // one past the last element carrying a yaw brake (0 when none); derived after reading
  float yawb_elT[ACF_PARTS];
  float yawb_cratR;  // yaw brake: chord ratio at the root
  float yawb_cratT;  // yaw brake: chord ratio at the tip
  float yawb_ud;  // yaw brake: largest deflection, degrees
  int sbrk[ACF_PARTS][ACF_ELEMS];  // element carries a speed brake (0/1)
  float sbrk_elR[ACF_PARTS];  // first element carrying a speed brake (10 when none); derived after reading
  // one past the last element carrying a speed brake (0 when none); derived after reading
  float sbrk_elT[ACF_PARTS];
  float sbrk_cratR;  // speed brake: chord ratio at the root
  float sbrk_cratT;  // speed brake: chord ratio at the tip
  float sbrk_up;  // speed brake: largest deflection, degrees
  int sbrkEQ;  // aircraft has speed brakes (0/1)
  int flap[ACF_PARTS][ACF_ELEMS];  // element carries a flap (0/1)
  float flap_elR[ACF_PARTS];  // first element carrying a flap (10 when none); derived after reading
  // one past the last element carrying a flap (0 when none); derived after reading
  float flap_elT[ACF_PARTS];
  float flap_cratR;  // flap: chord ratio at the root
  float flap_cratT;  // flap: chord ratio at the tip
  // flap deflection at detent d, degrees; the entry at index flap_detents is full flaps and must not be 0
  float flap_dn[ACF_FLAP_SETTINGS];
  int flapEQ;  // aircraft has flaps (0/1)
  int slat[ACF_PARTS][ACF_ELEMS];  // element carries a slat (0/1)
  float slat_inc;  // slat: incidence change when deployed, degrees
  int slatEQ;  // aircraft has slats (0/1)

  // Elements whose incidence moves with a control.
  int inc_ail1[ACF_PARTS][ACF_ELEMS];  // element incidence moves with aileron 1 (0/1)
  int inc_ail2[ACF_PARTS][ACF_ELEMS];  // element incidence moves with aileron 2 (0/1)
  int inc_elev[ACF_PARTS][ACF_ELEMS];  // element incidence moves with the elevator (0/1)
  int inc_rudd[ACF_PARTS][ACF_ELEMS];  // element incidence moves with the rudder (0/1)
  int inc_vect[ACF_PARTS][ACF_ELEMS];  // element incidence moves with thrust vectoring (0/1)
  int inc_trim[ACF_PARTS][ACF_ELEMS];  // element incidence moves with pitch trim (0/1)

  // [part p][part q][element k]: element k of p lies in the downwash of part q.
  // flag that the element lies in the other part's downwash (0/1)
  int in_downwash[ACF_PARTS][ACF_PARTS][ACF_ELEMS];

  // Bodies: [part p][section i][point j]. Entries 0 to ACF_WPN_RECORDS-1 hold the
  // shapes of the weapon records instead, since no aircraft body uses those indexes.
  float body_r[ACF_PARTS];  // body radius, feet [m once loaded]
  // lateral coordinate, feet (also used by the weapon records) [m once loaded]
  float body_X[ACF_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS];
  float body_Y[ACF_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS];  // vertical coordinate, feet [m once loaded]
  float body_Z[ACF_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS];  // longitudinal coordinate, feet [m once loaded]

  // Landing gear, used at the gear's part index 67 to 72. Leg angles in degrees:
  // E extended, R retracted, N present.
  int gear_type[ACF_PARTS];  // gear type; the type none for a wheel or skid that is not used
  float gear_latE[ACF_PARTS];  // leg angle, lateral, extended, degrees
  float gear_lonE[ACF_PARTS];  // leg angle, longitudinal, extended, degrees
  float gear_axiE[ACF_PARTS];  // leg angle about its axis, extended, degrees
  float gear_latR[ACF_PARTS];  // leg angle, lateral, retracted, degrees
  float gear_lonR[ACF_PARTS];  // leg angle, longitudinal, retracted, degrees
  float gear_axiR[ACF_PARTS];  // leg angle about its axis, retracted, degrees
  float gear_latN[ACF_PARTS];  // leg angle, lateral, present (state)
  float gear_lonN[ACF_PARTS];  // leg angle, longitudinal, present (state)
  float gear_axiN[ACF_PARTS];  // leg angle about its axis, present (state)
  // wheel position with the strut undeflected, lateral (state, computed every frame)
  float gear_xnodef[ACF_PARTS];
  float gear_ynodef[ACF_PARTS];  // the same, vertical (state)
  float gear_znodef[ACF_PARTS];  // the same, longitudinal (state)
  float gear_leglen[ACF_PARTS];  // leg length, feet [m once loaded]
  float tire_radius[ACF_PARTS];  // tyre radius, feet; not 0 for a used gear [m once loaded]
  float tire_swidth[ACF_PARTS];  // tyre width, feet [m once loaded]
  float gearcon[ACF_PARTS];  // spring constant (converted by the loader)
  float geardmp[ACF_PARTS];  // damping constant (converted by the loader)
  float gear_deploy[ACF_PARTS];  // present extension ratio (state)
  float gearstatdef[ACF_PARTS];  // static deflection, feet [m once loaded]
  float dummy[ACF_PARTS];  // spare
  int gear_steers[ACF_PARTS];  // gear steers (0/1)
  float gear_cyctim[ACF_PARTS];  // extension or retraction time, seconds

  // Flaps, ground handling and water.
  float fuse_cd;  // fuselage drag coefficient
  float hstb_trim_up;  // stabiliser trim range up, degrees
  float hstb_trim_dn;  // stabiliser trim range down, degrees
  int flap_type;  // flap type code
  int con_smooth;  // control smoothing selector
  int flap_detents;  // number of flap detents; 0 when there are no flaps
  float flap_deftime;  // flap deployment time, seconds
  float flap_cl;  // lift-coefficient change with full flaps
  float flap_cd;  // drag-coefficient change with full flaps
  float flap_cm;  // moment-coefficient change with full flaps
  float blown_flap_add_speed;  // blown flaps: speed added over the flaps, knots [m/s once loaded]
  float blown_flap_throt_red;  // blown flaps: throttle reduction
  float blown_flap_min_engag;  // blown flaps: minimum flap setting that engages them
  int blow_all_controls;  // engine wash blows all controls (0/1)
  int gear_retract;  // gear retracts (0/1)
  float nw_steerdeg1;  // nose-wheel steering angle at low speed, degrees
  float nw_steerdeg2;  // nose-wheel steering angle at high speed, degrees
  float nw_cutoff_omega;  // nose-wheel steering cut-off
  float nw_side_k;  // nose-wheel side-force constant, pounds [N once loaded]
  float gear_door_size;  // gear door size
  float water_rud_longarm;  // water rudder arm, longitudinal, feet [m once loaded]
  float water_rud_area;  // water rudder area, square feet [m2 once loaded]
  float water_rud_maxdef;  // water rudder largest deflection, degrees
  float roll_co;  // rolling-friction coefficient
  float brake_co;  // braking-friction coefficient

  // Gear doors, door d; corners and hinges (x, y, z).
  int gear_door_typ[ACF_GEAR_DOORS];  // type
  float gear_door_loc[ACF_GEAR_DOORS][3];  // hinge location (x, y, z), feet [m once loaded]
  float gear_door_geo[ACF_GEAR_DOORS][4][3];  // four corners (x, y, z), feet [m once loaded]
  float gear_door_axi_rot[ACF_GEAR_DOORS];  // rotation about its axis, degrees
  float gear_door_ext_ang[ACF_GEAR_DOORS];  // angle with the gear extended, degrees
  float gear_door_ret_ang[ACF_GEAR_DOORS];  // angle with the gear retracted, degrees
  float gear_door_ang_now[ACF_GEAR_DOORS];  // present angle (state)

  // Mass and balance.
  float cgY;  // reference centre of gravity, vertical, feet [m once loaded]
  float cgZ;  // reference centre of gravity, longitudinal, feet [m once loaded]
  float cgZ_fwd;  // forward limit of the centre of gravity, feet [m once loaded]
  float cgZ_aft;  // aft limit of the centre of gravity, feet [m once loaded]
  float m_empty;  // empty mass, pounds; not 0 and not above m_max [kg once loaded]
  float m_fuel_tot;  // fuel capacity, pounds [kg once loaded]
  float m_jettison;  // jettisonable load (water or slung load), pounds [kg once loaded]
  float m_max;  // maximum take-off mass, pounds; not 0 [kg once loaded]
  float m_displaced;  // displacement: mass of water displaced when floating, pounds [kg once loaded]
  float Jxx_unitmass;  // moment of inertia per unit mass, pitch axis
  float Jyy_unitmass;  // moment of inertia per unit mass, yaw axis
  float Jzz_unitmass;  // moment of inertia per unit mass, roll axis
  int num_tanks;  // number of fuel tanks, up to 3
  float tank_rat[ACF_TANKS];  // share of the total fuel; the shares add up to 1
  float tank_X[ACF_TANKS];  // position, lateral, feet [m once loaded]
  float tank_Y[ACF_TANKS];  // position, vertical, feet [m once loaded]
  float tank_Z[ACF_TANKS];  // position, longitudinal, feet [m once loaded]
  int jett_is_slung;  // the jettisonable load is a slung load (0/1)
  int jett_is_water;  // the jettisonable load is water (0/1)
  float jett_len;  // sling length, feet [m once loaded]
  float jett_xyz[3];  // jettison point (x, y, z), feet [m once loaded]

  // Control mixing, thrust vectoring and assist rockets.
  float flap_roll;  // roll change with flaps
  float flap_ptch;  // pitch change with flaps
  float mass_shift;  // movable mass, pounds [kg once loaded]
  float mass_shift_dx;  // travel of the movable mass, lateral, feet [m once loaded]
  float mass_shift_dz;  // travel of the movable mass, longitudinal, feet [m once loaded]
  float wing_tilt_ptch;  // wing tilt with pitch control
  float wing_tilt_roll;  // wing tilt with roll control
  float tvec_ptch;  // thrust vectoring with pitch control
  float tvec_roll;  // thrust vectoring with roll control
  float tvec_hdng;  // thrust vectoring with yaw control
  float jato_Y;  // assist rocket (JATO), vertical position, feet [m once loaded]
  float jato_Z;  // assist rocket, longitudinal position, feet [m once loaded]
  float jato_theta;  // assist rocket, thrust angle, degrees
  float jato_thrust;  // assist rocket, thrust, pounds [N once loaded]
  float jato_dur;  // assist rocket, burn time, seconds
  float jato_sfc;  // assist rocket, specific fuel consumption
  float stab_roll;  // stabiliser deflection with roll control
  float stab_hdng;  // stabiliser deflection with yaw control
  float elev_with_flap_rat;  // elevator deflection with flaps, ratio
  float ail1_pitch;  // aileron 1 deflection with pitch control (elevons)
  float ail1_flaps;  // aileron 1 deflection with flaps (flaperons)
  float ail2_pitch;  // aileron 2 deflection with pitch control
  float ail2_flaps;  // aileron 2 deflection with flaps
  float ail2_vmax;  // aileron 2 cut-out speed, knots; not 0 with aileron 2 (999 keeps it always active)
  float diff_thro_hdng;  // differential throttle with yaw control
  int phase_ptch_tvect_in_at_90;  // pitch vectoring phased in at 90 degrees of vector (0/1)
  int phase_ptch_tvect_in_at_00;  // pitch vectoring phased in at 0 degrees of vector (0/1)

  // Equipment and automatic functions.
  int sbrk_on_td_EQ;  // speed brakes deploy on touchdown (0/1)
  // autobrakes on touchdown (0/1); the autopilot then sets the parking brake by the selected autobrake level
  int fbrk_on_td_EQ;
  int sweep_with_flaps_EQ;  // sweep follows the flaps (0/1)
  int flaps_with_gear_EQ;  // flaps follow the gear (0/1)
  int slat_with_stall_EQ;  // slats deploy near the stall (0/1)
  int anti_ice_EQ;  // anti-ice equipment (0/1)
  int arresting_EQ;  // arresting hook (0/1)
  int revt_on_td_EQ;  // reverse thrust on touchdown (0/1)
  int warn_gear_EQ;  // gear warning horn (0/1)
  int warn_lorot_EQ;  // low rotor-speed warning (0/1)
  int auto_trim_EQ;  // automatic trim (0/1)
  int flaps_with_vec_EQ;  // flaps follow thrust vectoring (0/1)

  // Drag brake and chute, vectoring and rotors.
  float brake_area;  // drag brake area, square feet [m2 once loaded]
  float brake_Y;  // drag brake, vertical position, feet [m once loaded]
  float brake_Z;  // drag brake, longitudinal position, feet [m once loaded]
  float chute_area;  // drag chute area, square feet [m2 once loaded]
  float chute_Y;  // drag chute, vertical position, feet [m once loaded]
  float chute_Z;  // drag chute, longitudinal position, feet [m once loaded]
  int vect_EQ;  // thrust vectoring (0/1)
  int auto_rpm_with_tvec;  // rotor speed follows the vector (0/1)
  int hide_prop_at_90_vect;  // propellers are hidden (and get no airfoils) when vectored to 90 degrees (0/1)
  float vect_rate;  // vectoring rate
  float vect_min_disc;  // smallest disc vector angle, degrees
  float vect_max_disc;  // largest disc vector angle, degrees
  float vectarmY;  // vectoring pivot, vertical, feet [m once loaded]
  float vectarmZ;  // vectoring pivot, longitudinal, feet [m once loaded]
  float cyclic_def_elev;  // rotor cyclic range in pitch, degrees
  float cyclic_def_ailn;  // rotor cyclic range in roll, degrees
  float flap_arm;  // flapping-hinge arm of the rotor blades, feet [m once loaded]
  float delta3;  // rotor delta-3 angle, degrees
  float puff_LMN[3];  // reaction-control moments (roll, pitch, yaw), foot-pounds [N m once loaded]
  float puff_xyz[3];  // reaction-control forces (x, y, z), pounds [N once loaded]
  float stab_delinc_to_Vne;  // stabiliser incidence change up to the never-exceed speed
  float tail_with_coll;  // tail-rotor pitch with collective
  float diff_coll_with_roll;  // differential collective with roll control
  float diff_coll_with_hdng;  // differential collective with yaw control
  float diff_coll_with_ptch;  // differential collective with pitch control
  float diff_cycl_with_hdng_lon;  // differential longitudinal cyclic with yaw control
  float diff_cycl_with_hdng_lat;  // differential lateral cyclic with yaw control
  float rotor_trim_max_fwd;  // rotor trim range forward
  float rotor_trim_max_aft;  // rotor trim range aft

  // Artificial stability.
  float AShiV_old_all;  // artificial stability: high-speed reference speed of the older layout
  float ASloV_old_all;  // artificial stability: low-speed reference speed of the older layout
  float ASlo_max_thedot;  // artificial stability, low speed: largest pitch rate
  float ASlo_thedot_k;  // artificial stability, low speed: pitch-rate gain
  float ASlo_max_psidot;  // artificial stability, low speed: largest yaw rate
  float ASlo_psidot_k;  // artificial stability, low speed: yaw-rate gain
  float ASlo_max_phidot;  // artificial stability, low speed: largest roll rate
  float ASlo_phidot_k;  // artificial stability, low speed: roll-rate gain
  float AShi_max_G;  // artificial stability, high speed: largest load factor
  float AShi_G_k;  // artificial stability, high speed: load-factor gain
  float AShi_Gdot_k;  // artificial stability, high speed: load-factor-rate gain
  float AShi_max_alpha;  // artificial stability, high speed: largest angle of attack
  float AShi_alpha_k;  // artificial stability, high speed: angle-of-attack gain
  float AShi_alphadot_k;  // artificial stability, high speed: angle-of-attack-rate gain
  float AShi_max_beta;  // artificial stability, high speed: largest sideslip
  float AShi_beta_k;  // artificial stability, high speed: sideslip gain
  float AShi_betadot_k;  // artificial stability, high speed: sideslip-rate gain
  float AShi_max_phidot;  // artificial stability, high speed: largest roll rate
  float AShi_phidot_k;  // artificial stability, high speed: roll-rate gain

  // Weapon stations, station w; station w is served by weapon record w.
  char wpn_name[ACF_WPN_STATIONS][ACF_STR_DIM];  // weapon file name, empty for none
  float x_wpn_att[ACF_WPN_STATIONS];  // attachment point, lateral, feet [m once loaded]
  float y_wpn_att[ACF_WPN_STATIONS];  // attachment point, vertical, feet [m once loaded]
  float z_wpn_att[ACF_WPN_STATIONS];  // attachment point, longitudinal, feet [m once loaded]

  // Size and rest attitude.
  float V_ref_ms;  // reference speed, metres per second
  float size_x;  // overall size, lateral
  float size_z;  // overall size, longitudinal
  float tire_s_contact;  // tyre contact area
  float m_displaced_y;  // vertical position of the centre of the displaced water
  float h_eqlbm;  // height of the reference point above the ground at rest, feet [m once loaded]
  float the_eqlbm;  // pitch attitude at rest on the ground, degrees
  int steer_gear;  // index of the steering gear
  int is_skid_gear;  // gear are skids (0/1)
  int cockpit_M;  // index of the cockpit object model, -1 for none; set on reading
  float size_tot;  // overall size of the aircraft

  // Equipment fitted.
  int has_igniter;  // igniter switches present (0/1)
  int dummy3[2];  // spare
  int has_radalt;  // radio altimeter present (0/1)
  int has_hsi;  // horizontal situation indicator present (0/1)
  int has_radar;  // weather radar present (0/1)
  int has_SC_fd;  // single-cue flight director (0/1)
  int has_DC_fd;  // double-cue flight director (0/1)
  int has_stallwarn;  // stall warner (0/1)
  int has_clutchswitch;  // rotor clutch switch (0/1)
  int has_prerotate;  // rotor pre-rotation (0/1)
  int has_idlespeed;  // idle-speed selector (0/1)
  int has_FADECswitch;  // engine-control computer switch (0/1)
  int has_litemap_tex_1;  // night-lighting texture for paint 1 (0/1)
  int has_tailrotor;  // tail rotor (0/1)
  int has_collective;  // collective control (0/1)
  float snd_kias;  // sound: reference indicated airspeed
  float snd_rpm_prp;  // sound: reference propeller speed
  float snd_rpm_eng;  // sound: reference engine speed
  float snd_n1;  // sound: reference jet N1

  // Fields added to the format later, each appended where it was added: related
  // fields stand apart from their groups above because the stored order is fixed.
  float inc2[ACF_PARTS];  // second incidence for variable incidence, degrees
  float incnow[ACF_PARTS];  // present incidence (state)
  int varinc[ACF_PARTS];  // part has variable incidence (0/1)
  int varincEQ;  // aircraft has variable incidence (0/1)
  float rudd_with_ailn_rat;  // rudder deflection with roll control, ratio
  float strut_comp[ACF_PARTS];  // strut compression at rest, feet [m once loaded]
  int is_left[ACF_PARTS];  // part is on the left side (0/1); derived after reading
  float lat_sign[ACF_PARTS];  // -1 for a part on the left, +1 otherwise; derived after reading
  int jett_is_acf;  // the jettisonable load is an aircraft (0/1)
  int collective_en;  // collective engaged (0/1)
  int is_flying_stab;  // all-moving stabiliser (0/1)
  float dummy4[6];  // spare
  int has_vvi_set;  // autopilot vertical-speed selector (0/1)
  float diff_thro_ptch;  // differential throttle with pitch control
  float diff_thro_roll;  // differential throttle with roll control
  int phase_roll_tvect_in_at_90;  // roll vectoring phased in at 90 degrees of vector (0/1)
  int phase_roll_tvect_in_at_00;  // roll vectoring phased in at 0 degrees of vector (0/1)
  int phase_hdng_tvect_in_at_90;  // yaw vectoring phased in at 90 degrees of vector (0/1)
  int phase_hdng_tvect_in_at_00;  // yaw vectoring phased in at 0 degrees of vector (0/1)
  int has_asi_set;  // autopilot airspeed selector (0/1)
  int has_hdg_set;  // autopilot heading selector (0/1)
  int has_alt_set;  // autopilot altitude selector (0/1)
  float ASlo_the_V;  // artificial stability, low speed: pitch reference speed
  float ASlo_psi_V;  // artificial stability, low speed: yaw reference speed
  float ASlo_phi_V;  // artificial stability, low speed: roll reference speed
  float AShi_the_V;  // artificial stability, high speed: pitch reference speed
  float AShi_psi_V;  // artificial stability, high speed: yaw reference speed
  float AShi_phi_V;  // artificial stability, high speed: roll reference speed
  float spo1_vmax;  // spoiler 1 cut-out speed, knots; not 0 with spoilers (999 keeps them always active)
  float max_boost_pas_prop;  // largest boost pressure of piston engines
  float min_trim_elev;  // pitch trim range, nose down
  float max_trim_elev;  // pitch trim range, nose up
  float min_trim_ailn;  // roll trim range, left
  float max_trim_ailn;  // roll trim range, right
  float min_trim_rudd;  // yaw trim range, left
  float max_trim_rudd;  // yaw trim range, right
  float lan_lite_psi_ref;  // landing-light beam heading, degrees
  int has_mixture;  // mixture control (0/1)
  float TR[ACF_PARTS];  // taper ratio; computed by the loader
  int has_gear;  // aircraft has landing gear (0/1)
  int cus_non_lin[ACF_CUS_GAUGES];  // non-linear scale (0/1)
  float cus_doub_val[ACF_CUS_GAUGES];  // value where the scale doubles
  int beaconEQ;  // beacon (0/1)
  int has_knots_mach;  // autopilot knots/Mach selector (0/1)
  float elev_trim_speedrat;  // pitch trim speed ratio
  float ailn_trim_speedrat;  // roll trim speed ratio
  float rudd_trim_speedrat;  // yaw trim speed ratio
  float disp_rat;  // display ratio
  float exhaust_rat;  // exhaust ratio
  int lo_speed_is_position;  // low-speed artificial stability holds attitude, not rate (0/1)
  float ASlo_max_the;  // artificial stability, low speed: largest pitch angle
  float ASlo_the_k;  // artificial stability, low speed: pitch-angle gain
  float ASlo_max_phi;  // artificial stability, low speed: largest roll angle
  float ASlo_phi_k;  // artificial stability, low speed: roll-angle gain
  int is_ducted[ACF_ENGINES];  // ducted propeller (0/1)
  float the_wpn_att[ACF_WPN_STATIONS];  // attachment pitch, degrees
  float psi_wpn_att[ACF_WPN_STATIONS];  // attachment heading, degrees
  float big_panel_pix_default;  // default panel size in pixels
  // head-up display centre, vertical, one value for each of nine views; entry 0 takes HUD_ctr_y_OLD when
  // it is 0
  float HUD_ctr_y[ACF_HUD_VIEWS];
  int spo2[ACF_PARTS][ACF_ELEMS];  // element carries spoiler 2 (0/1)
  float spo2_elR[ACF_PARTS];  // first element carrying spoiler 2 (10 when none); derived after reading
  // one past the last element carrying spoiler 2 (0 when none); derived after reading
  float spo2_elT[ACF_PARTS];
  float spo2_cratR;  // spoiler 2: chord ratio at the root
  float spo2_cratT;  // spoiler 2: chord ratio at the tip
  float spo2_up;  // spoiler 2: largest deflection, degrees
  float spo2_vmax;  // spoiler 2 cut-out speed, knots
  float ail1_vmax;  // aileron 1 cut-out speed, knots; not 0 with aileron 1 (999 keeps it always active)
  float roll_to_eng_spo1;  // roll control that engages spoiler 1
  float roll_to_eng_spo2;  // roll control that engages spoiler 2
  float dummy2[ACF_PARTS];  // spare
  float EPR_max;  // largest engine pressure ratio
  int sweep_with_vect_EQ;  // sweep follows thrust vectoring (0/1)
  int old_cus_layers;  // the aircraft uses the legacy panel (selects the legacy instrument loop)
  int has_litemap_tex_2;  // night-lighting texture for paint 2 (0/1)
  float disc_tilt_elev;  // rotor disc tilt with pitch control
  float disc_tilt_ailn;  // rotor disc tilt with roll control
  float lan_lite_psi_off;  // landing-light heading offset, degrees
  float lan_lite_the_off;  // landing-light pitch offset, degrees
  float inertia_rat_prop;  // propeller inertia ratio
  float fuel_intro_time_jet;  // fuel introduction time of jets, seconds
  float tire_mi[ACF_PARTS];  // tyre moment of inertia
  float vect_min_nace;  // smallest nacelle vector angle, degrees
  float vect_max_nace;  // largest nacelle vector angle, degrees
  int manual_rad_gyr;  // radii of gyration given by hand instead of computed (0/1)
  float max_ITT;  // largest inter-turbine temperature
  float max_EGT;  // largest exhaust-gas temperature
  float fuel_intro_time_prop;  // fuel introduction time of propeller engines, seconds
  float spool_time_jet;  // jet spool-up time, seconds
  float takeoff_trim;  // take-off trim setting
  float average_MAC_acf;  // mean aerodynamic chord of the aircraft; computed by the loader
  int custom_autopilot;  // autopilot uses the custom constants below (0/1)
  float ott_asi_ratio;  // autopilot airspeed hold: ratio
  float ott_asi_sec_into_future;  // autopilot airspeed hold: look-ahead, seconds
  float ott_asi_kts_off_for_full_def;  // autopilot airspeed hold: error for full deflection, knots
  float ott_phi_ratio;  // autopilot roll: ratio
  float ott_phi_sec_into_future;  // autopilot roll: look-ahead, seconds
  float ott_phi_deg_off_for_full_def;  // autopilot roll: error for full deflection, degrees
  float ott_phi_sec_to_tune;  // autopilot roll: tuning time, seconds
  float ott_def_sec_into_future;  // autopilot deflection: look-ahead, seconds
  float ott_def_dot_off_for_full_def;  // autopilot deflection: rate error for full deflection
  float ott_def_sec_to_tune;  // autopilot deflection: tuning time, seconds
  float ott_the_ratio;  // autopilot pitch: ratio
  float ott_the_sec_into_future;  // autopilot pitch: look-ahead, seconds
  float ott_the_deg_off_for_full_def;  // autopilot pitch: error for full deflection, degrees
  float ott_the_sec_to_tune;  // autopilot pitch: tuning time, seconds
  int feather_with_prop_EQ;  // feathering follows the propeller control (0/1)
  float ott_the_deg_per_kt;  // autopilot pitch: degrees per knot
  float cockpit_xyz[3];  // cockpit object offset (x, y, z), feet [m once loaded]
  float phi_wpn_att[ACF_WPN_STATIONS];  // attachment roll, degrees
  float crit_alt_jet;  // critical altitude of jets, feet [m once loaded]
  float max_boost_pas_jet;  // largest boost pressure of jets
  float average_MAC[ACF_PARTS];  // mean aerodynamic chord; computed by the loader
  float max_CHT;  // largest cylinder-head temperature
  float max_OILT;  // largest oil temperature
  float max_OILP;  // largest oil pressure
  float elev_tab;  // elevator trim tab
  float ailn_tab;  // aileron trim tab
  float rudd_tab;  // rudder trim tab
  float ott_vvi_sec_into_future;  // autopilot vertical speed: look-ahead, seconds
  int wpn_att_prt[ACF_WPN_STATIONS];  // part the weapon hangs on
  int wpn_att_con[ACF_WPN_STATIONS];  // what the weapon hangs on (kind)
  int auto_rpm_EQ;  // automatic rotor-speed governor (0/1)
  float auto_omega_idle;  // governor speed at idle, rpm [rad/s once loaded]
  float auto_omega_open;  // governor speed open, rpm [rad/s once loaded]
  float auto_omega_fire;  // governor speed at firing, rpm [rad/s once loaded]
  int draw_in_geo_frnt_views;  // draw the inside geometry in the forward views (0/1)
  int draw_in_geo_side_views;  // draw the inside geometry in the side views (0/1)
  float exhaust_os_xyz[3];  // exhaust offset (x, y, z), feet [m once loaded]
  int xint_overflow[38];  // spare integers

  // Single bytes and text close the stored part; ICAO's two padding bytes keep
  // part_psi on a 4-byte boundary.
  // set to 1 by the simulator's loader when the aircraft lies in the sub-folder "Heavy Metal" of the
  // aircraft folder
  char is_hm;
  // set to 1 by the simulator's loader when the aircraft lies in the sub-folder "General Aviation" of the
  // aircraft folder
  char is_ga;
  char ICAO[ACF_ICAO_DIM];  // aircraft type designator, text (40 characters and 2 padding bytes)
  char pad_ICAO[2];
  float part_psi[ACF_PARTS];  // heading of the part, degrees
  float part_the[ACF_PARTS];  // pitch of the part, degrees
  float part_phi[ACF_PARTS];  // roll of the part, degrees
  char rev_con[ACF_PARTS];  // control reversal flag, one byte per part
  char xchr_overflow[7];  // spare characters

  // Built after loading, never stored. end_of_data only marks where the stored
  // part ends.
  char end_of_data;
  float a_xyz[ACF_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS][3];  // mesh vertices
  float n_xyz[ACF_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS][3];  // their normals
  float st[ACF_PARTS][ACF_BODY_SECTS][ACF_BODY_POINTS][2];     // their texture coordinates
  float ca_xyz[ACF_AFL_PARTS][20][3];  // two sets of 20 points per airfoil part, built with the geometry
  float co_xyz[ACF_AFL_PARTS][20][3];
  float wpn_n_xyz[ACF_WPN_RECORDS][ACF_WPN_SECTS][ACF_BODY_POINTS][3];  // weapon mesh normals
  float wpn_st[ACF_WPN_RECORDS][ACF_WPN_SECTS][ACF_BODY_POINTS][2];     // weapon texture coordinates
  airfoil_struct afl[ACF_AFL_PARTS];  // filled while the aircraft file is read
  wpn_struct wpn[ACF_WPN_RECORDS];    // record w serves station w; the last is the editor's working weapon
};

static_assert(offsetof(veh_struct, end_of_data) == ACF_BODY_BYTES);
static_assert(sizeof(veh_struct) == 3386576);
// Zeroed and copied bytewise, and moved to and from files raw.
static_assert(std::is_trivially_copyable_v<veh_struct> && std::is_standard_layout_v<veh_struct>);
static_assert(std::is_trivially_copyable_v<wpn_struct> && std::is_standard_layout_v<wpn_struct>);
static_assert(std::is_trivially_copyable_v<airfoil_struct> && std::is_standard_layout_v<airfoil_struct>);
