// Shared by the files of the force build-up only: its kept values, the stages
// that live in other files, and the cycle-dump helpers.
#pragma once
#include "HL_TYPES.h"

// Kept from one call of the build-up to the next; zero at program start and
// never reset by the build-up itself.
struct fltcalc_kept_struct {
  float o_A, o_B;          // alpha and beta of the previous call, degrees
  float o_P, o_Q, o_R;     // Prad, Qrad, Rrad of the previous call, rad/s
  float running_Rdot;      // filtered yaw acceleration of the ground yaw hold, deg/s^2
};
extern fltcalc_kept_struct fck;

// Scratch of one call.
struct fltcalc_call_struct {
  // Flow angles (degrees) and rates (rad/s) predicted three quarters of a
  // step ahead; written to the cycle dump only.
  float alpha_use, beta_use, P_use, Q_use, R_use;
  // Reference wing of the overall coefficients: area m^2, summed chord m, span m.
  float S_ref, C_ref, B_ref;
  int n_ref;
};
extern fltcalc_call_struct fcc;

// Parts of an aircraft, indexes into every per-part array.
constexpr int PART_WING_FIRST = 8;      // wings, stabilisers and fins 8..19
constexpr int PART_MISC_WING_LAST = 27; // miscellaneous wings 20..27
constexpr int PART_LIFT_LAST = 43;      // pylons 28..43 are the last lifting parts
constexpr int PART_BODY_FIRST = 44;     // bodies, nacelles and fairings 44..66
constexpr int PART_GEAR_FIRST = 67;     // landing gear 67..72
constexpr int GEAR_SLOTS = 6;
constexpr int PART_BODY_LAST = 66;

// The failure table names tyres 1 to 5 only (slots 37..41, part - 30); part -
// 30 of the sixth gear would be the anti-ice. The sixth tyre fails through
// slot 86, the first one the table leaves unnamed.
constexpr int FAIL_SLOT_TIRE6 = 86;
// Failure slot of the tyre of part en, or -1 for a part without a tyre.
int tire_fail_slot(int en);

// Kept by the contact stages for the whole run, never reset by them.
struct gear_kept_struct {
  float gain[GEAR_SLOTS] = {2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f};  // sliding gain, s/m
  float o_slide_x_vel_tir[GEAR_SLOTS] = {};  // side slide of the previous call, m/s
  float o_slide_z_vel_tir[GEAR_SLOTS] = {};  // slide along the wheel of the previous call, m/s
  int down[ACF_PARTS] = {};                  // contact of each gear in the last call
  float braking_red = 0.0f;                  // autobrake's filtered deceleration error, g
  float wheel_rotation[GEAR_SLOTS] = {};     // of a blown tyre, degrees
  float time_last_play = 0.0f;               // of the splash sound, s of totl_time
  float anchor_x = 0.0f, anchor_z = 0.0f;    // where a seaplane's anchor holds
  float dx_acf_old = 0.0f, dy_acf_old = 0.0f, dz_acf_old = 0.0f;  // catapult error, aircraft axes, m
  float t_acf_old = 0.0f;                    // its time
  // Torque the applied brake can hold a stopped wheel against, N m; set by the
  // ground stage before each wheel's contact, used once by that contact.
  float brake_hold_trq[GEAR_SLOTS] = {};
};
extern gear_kept_struct gck;

// Ground reaction on one point of aircraft w (parts 67..72 wheels, others
// tips and bodies) for one sub-step: the point (x_veh, y_veh, z_veh) and an
// extra velocity in aircraft axes, the aircraft's world position and
// velocity, rolling, static and kinetic friction, spring N/m and damping
// N s/m, the wheel's steering angle (degrees; written for a castering wheel).
// Adds to the gear totals; 1 when the point touches (or the nose wheel is
// held on the catapult).
int handle_contact_point(int w, int en, float x_glo_ctr, float vx_glo_ctr, float x_veh, float vx_veh,
                         float fco_roll, float y_glo_ctr, float vy_glo_ctr, float y_veh, float vy_veh,
                         float fco_stat, float spr_con, float* tire_steer, float z_glo_ctr, float vz_glo_ctr,
                         float z_veh, float vz_veh, float fco_kine, float spr_dmp);

// Water reaction on the panel of body part en between stations s and s+1
// about radial point r, at (x, y, z) in aircraft axes: buoyancy, damping,
// planing lift, hull drag and keel force, and spray. 1 when it is wet.
int handle_float_point(int en, int s, int r, float x_acf, float y_acf, float z_acf);

// The catapult track's length, m, and the stroke time of the loaded
// aircraft, s (from its landing stall speed).
float catapult_length_m();
float catapult_stroke_s();

// Stations and points around a station of body part en (44..66).
int body_stations(int en);
int body_points(int en);

// Which parts of aircraft 0 are there to fly (have_this_part's disc test).
// Failures and disc vectoring move between calls of the build-up, never
// within one (a blown tyre is no part of the test): while a parts scope is
// live, the table taken when it opened is the answer, so the build-up tests
// each part once per call; without one it is taken afresh.
struct part_table {
  bool here[ACF_PARTS];
};
part_table present_parts();

class FLT_parts_scope {
public:
  FLT_parts_scope();
  ~FLT_parts_scope();
  FLT_parts_scope(const FLT_parts_scope&) = delete;
  FLT_parts_scope& operator=(const FLT_parts_scope&) = delete;

private:
  part_table table_;
  const FLT_parts_scope* outer_;
  friend part_table present_parts();
};

// The full wash behind thrust point k of aircraft 0, aircraft axes, m/s: the
// disc's induced speed along its axis as the disc is canted by side and
// vertical vectoring and cyclic. One per disc, whatever it blows on.
struct disc_wash {
  float w[3];
};
disc_wash wash_of_disc(int k);

// Stages kept in their own files, in build-up order. Each adds its forces
// through the accumulators; the driver tests the conditions that gate a whole
// stage before calling it.
void set_ground_effect(int en, float h_mtrs);  // part en is h_mtrs above the ground
float ret_ge_hgt_mtrs(int en);
void add_tow_winch_forces();
void add_slung_load_forces();
void add_wing_element_forces();
void add_body_forces();
void add_gear_drag_forces();
void add_speedbrake_forces();
void add_chute_forces();
void chute_stowed();  // no parachute, or not deployed: it closes at once
void steer_nosewheels();
void add_contact_forces();
void water_load();          // water scooped up and dumped
void add_wire_forces();
void add_catapult_forces();
void mass_and_inertia();
void totals_to_accelerations();
void ride_on_mother();      // carried under aircraft 1 before an air drop
void add_towwake_bumps();
void ground_yaw_hold();
void euler_step();
void overall_coefficients();

// 1 when the land-use cells around flt[0].i, j hold water and no deck or roof
// is under the aircraft.
int acf_over_water();

// Cycle-dump blocks of the build-up, each written only while mnw.cyc_out is
// set (the stability report also without it).
void dump_header();
void dump_rocket(int en);
void dump_grand_totals();
void dump_stability_report();
// The wing elements, bodies and gear of the aerodynamic stages.
void dump_element_head(int en, int el, float x, float y, float z);
void dump_element_incidence(int en, int el);
void dump_element_path_force(int en, float drag, float lift, float fa, float fs, float fn);
void dump_body(int en, const float body_v[3], float v_msc, float alph, float beta, float angl);
void dump_body_supersonic(float cd, float cl_side, float cl_vert);
void dump_body_forces(float drag, float side, float lift);
void dump_gear(int en, const float area[3], const float cd[3], const float drag[3]);
void dump_plate_drag(const char* label, float drag);  // label, then the drag and " N of drag."

// Cycle-dump primitives: a rule of 100 bytes 0xA5 and a line end; a banner
// of three such bytes, the title and bytes up to 100 characters (extra_width
// is a number the caller writes after the title); a number with its precision
// and field width set just before it.
void cyc_rule();
void cyc_banner_open(const char* title);
void cyc_banner(const char* title);
void cyc_banner_fill(const char* title, int extra_width);
void cyc_num(int precision, int width, double value);
