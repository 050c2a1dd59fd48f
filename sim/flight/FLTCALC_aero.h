// Aerodynamics of the user's aircraft (slot 0), element by element: the airfoil
// coefficients of one wing or blade element, its force, the increments its
// control surfaces add, the forces on a body, and the check that keeps an
// aircraft whose aerodynamic data would divide by zero from being flown.
//
// Indices: en part 0..43 (0..7 propellers and rotors, 8..43 lifting parts),
// el spanwise element 0..9, bld blade clock position 0..3 (0 for wings), RT 0
// root or 1 tip airfoil, Re 0 lower or 1 higher Reynolds-number table.
// Angles in the records are degrees; forces newtons, moments newton-metres.
#pragma once

// One airfoil table of part en at angle alpha (degrees), after the slat's
// stretch and the finite-wing reduction of the angle. Writes cl, cd, cm and
// flt[0].stalled[en].
void subsonic_co_lookup(float alpha, float* cl, float* cd, float* cm, int en, int RT, int Re, int el, int bld);

// Coefficients of element (en, el, bld) below Mach 1, at flt[0].alpha_el, with
// the control increments modcl, modcd, modcm added: tables blended over
// Reynolds number and span, then ground effect, compressibility, induced drag,
// drag rise, moment-reference shift and ice. Mach is held to 0..0.85.
void Fco_subsonic(float drag_div, float Mach, float modcl, float modcd, float modcm, float* cl, float* cd, float* cm,
                  int en, int el, int bld);

// While one of these lives on a thread, the subsonic coefficients compare the
// four airfoil names of each part once, at its first element, and keep the
// answer for the part's other elements and blades, with each table's angle of
// zero lift and the part's aspect ratio in the sideslip. A stage that looks
// up many elements holds one for its length; the names, tables, sideslip and
// dihedral do not change within a stage. Without one, each element works
// them out itself.
class FLT_foil_names_scope {
public:
  FLT_foil_names_scope();
  ~FLT_foil_names_scope();
  FLT_foil_names_scope(const FLT_foil_names_scope&) = delete;
  FLT_foil_names_scope& operator=(const FLT_foil_names_scope&) = delete;

private:
  const FLT_foil_names_scope* outer_;
};

// Coefficients from Mach 1 by linear supersonic theory on a double wedge of
// thickness ratio trat, plus skin friction. Mach is held to 1.1..3.0. Only
// lifting parts (en 8 and up) take the control increments.
void Fco_supersonic(float trat, float Mach, float modcl, float modcd, float modcm, float* cl, float* cd, float* cm,
                    int en, int el, int bld);

// Lift and drag (newtons, in the caller's directions, turned from the local
// flow by flt[0].del_dir) and pitching moment (newton-metres) of one element
// at its speed flt[0].v_el. Returns the element's lift coefficient before the
// turn.
float F_el_force(float modcl, float modcd, float modcm, float* lift, float* drag, float* momt, int en, int el,
                 int bld);

// Adds to the element's four running totals (angle degrees, cl, cd, cm) what
// control surface con_type (0 aileron 1, 1 aileron 2, 2 spoiler 1, 3 spoiler
// 2, 4 yaw brake, 5 elevator, 6 rudder, 7 flaps, 8 speed brake) deflected by
// def degrees adds on element el of part en. is_end is 1 for ailerons and yaw
// brakes, whose effect the finite-wing factor reduces twice.
void set_con_eff(int en, int el, int con_type, float def, float* al_inc_tot, float* cl_inc_tot, float* cd_inc_tot,
                 float* cm_inc_tot, int is_end);

// Share of full-flap lift at a flap deflection of def_deg degrees: 0.7 at 20,
// 0.8 at 45, 1 from 90; linear below 20 and not held there.
float flap_cl_rat(float def_deg);

// Lift, side and drag forces (newtons) of a body below the speed of sound,
// from its frontal, side and top areas (m^2), zero-lift drag coefficient on
// the frontal area, airspeed (m/s) and its angles to the flow (radians): the
// cross flow is that of a cylinder. Lift takes the sign of sin(alph_rad),
// side force that of sin(beta_rad); drag is positive. Uses the air at the
// user's aircraft (con.lcl_a, con.lcl_r_met).
void get_body_coeffs(float s_frn, float s_sid, float s_top, float cd_0, float v_msc, float alph_rad, float* sublift,
                     float beta_rad, float* subside, float angl_rad, float* subdrag);

// Refuses aircraft p, with a fatal alert naming the part, when a present
// part's airfoil has a lift slope of zero or its aspect ratio is not above
// zero, and any aircraft while the air's viscosity is not above zero: the
// zero-lift angle, the induced drag and the Reynolds number divide by these.
// Returns 1 when the aircraft passes. Needs the loader's derived aspect
// ratios, so it runs after them (FLTCALC_check_acf calls it).
int FLTCALC_check_aero(int p);
