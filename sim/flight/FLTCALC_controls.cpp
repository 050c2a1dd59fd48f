// What a deflected control surface adds to one wing element: an angle of
// attack increment (a flap or aileron bends the camber line, like turning the
// whole section), lift, drag and moment coefficient increments; and the flap's
// lift ratio over deflection.
#include <cmath>
#include <iterator>

#include "FLTCALC_aero.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_interp.h"
#include "HL_DRPLANE_crat.h"
#include "HL_TYPES.h"

namespace {

// Control effect by the aircraft's control-smoothing setting 0..3.
constexpr float CON_MULT_BY_SMOOTH[] = {0.7f, 0.85f, 1.0f, 1.5f};
constexpr float CON_MULT_OTHER = 1.0f;

constexpr float CRAT_POWER = 0.9f;            // angle gained per degree grows less than the chord ratio
constexpr float LIFT_PER_ANGLE_SHARE = 0.9f;  // share of the section's slope a hinged surface reaches
constexpr float HINGE_DRAG_PER_DEG2 = 0.000015f;
constexpr float MOMENT_PER_LIFT = -0.5f;      // trailing-edge lift acts well aft of the reference
constexpr float SPOILER_SHARE = 0.5f;         // a spoiler turns the flow half as well
constexpr float PLATE_CD = 1.23f;             // a flat plate broadside to the flow
constexpr float DRAG_RUDDER_PLATES = 2.0f;    // both halves of a split surface stand in the flow

constexpr int PART_FIN_1 = 18;  // the two vertical fins
constexpr int PART_FIN_2 = 19;

constexpr int FAIL_FLAP_LEFT = 28;  // failure slot: left flap off
constexpr int FAIL_FLAP_RIGHT = 29;
constexpr float FAILED_FLAP_CL_PER_DEG = -0.2f;  // the gap a lost flap leaves spoils lift with angle
constexpr float FAILED_FLAP_ARM_BASE = 0.75f;
constexpr float FAILED_FLAP_ARM_PER_CRAT = 0.5f;

// Flap lift ratio: 0.7 of full-flap lift at 20 degrees, 0.8 at 45, all of it
// from 90; the slopes of flap_cl_rat are the same lines.
constexpr float FLAP_DEF_KNEE1 = 20.0f;
constexpr float FLAP_DEF_KNEE2 = 45.0f;
constexpr float FLAP_DEF_FULL_LIFT = 90.0f;
constexpr float FLAP_RAT_KNEE1 = 0.7f;
constexpr float FLAP_RAT_KNEE2 = 0.8f;
constexpr float FLAP_RAT_FULL = 1.0f;
constexpr float FLAP_RAT_SLOPE1 = 0.035f;
constexpr float FLAP_RAT_SLOPE2 = 0.004f;
constexpr float FLAP_RAT_SLOPE3 = 0.0044444f;

struct increments {
  float al, cl, cd, cm;
};

float con_mult(int con_smooth)
{
  if (con_smooth >= 0 && con_smooth < static_cast<int>(std::size(CON_MULT_BY_SMOOTH))) {
    return CON_MULT_BY_SMOOTH[con_smooth];
  }
  return CON_MULT_OTHER;
}

// The section's mean lift slope over its four tables, per degree.
float mean_lift_slope(int en)
{
  const airfoil_struct& a = veh[0].afl[en];
  return (a.clM[0][0] + a.clM[0][1] + a.clM[1][0] + a.clM[1][1]) * 0.25f;
}

// A power that keeps the sign, as everywhere in the flight model, so that a
// chord ratio extrapolated below zero yields a number.
float signed_pow(float x, float p)
{
  return x < 0.0f ? -std::pow(-x, p) : std::pow(x, p);
}

float sin_abs_deg(float def)
{
  return std::sin(std::fabs(def) * con.degtorad);
}

// A surface standing across the flow, split both ways: drag only.
increments drag_plate(float crat, float def)
{
  return {0.0f, 0.0f, DRAG_RUDDER_PLATES * PLATE_CD * crat * sin_abs_deg(def), 0.0f};
}

// A hinged trailing-edge surface changes the section's camber: its deflection
// acts like an angle of attack change of the opposite sign, less than the
// deflection as the surface takes less of the chord.
increments hinged_surface(float crat, float def, float lift_slope, float al_fac, float mult)
{
  increments i;
  i.al = -def * signed_pow(crat, CRAT_POWER) * mult;
  i.cl = LIFT_PER_ANGLE_SHARE * lift_slope * i.al * al_fac;
  i.cd = HINGE_DRAG_PER_DEG2 * crat * def * def;
  i.cm = MOMENT_PER_LIFT * i.cl;
  return i;
}

// A spoiler turns the flow half as well as a hinged surface but stands in
// it like a plate; its moment is that of the unhalved lift.
increments spoiler(float crat, float def, float lift_slope, float al_fac, float mult)
{
  const increments h = hinged_surface(crat, def, lift_slope, al_fac, mult);
  return {SPOILER_SHARE * h.al, SPOILER_SHARE * h.cl, PLATE_CD * crat * sin_abs_deg(def), MOMENT_PER_LIFT * h.cl};
}

// The flap ratio curve of the lift increment, through interp.
float flap_ratio(float def)
{
  if (def < FLAP_DEF_KNEE1) return interp(0.0f, 0.0f, FLAP_DEF_KNEE1, FLAP_RAT_KNEE1, def, 1);
  if (def < FLAP_DEF_KNEE2) return interp(FLAP_DEF_KNEE1, FLAP_RAT_KNEE1, FLAP_DEF_KNEE2, FLAP_RAT_KNEE2, def, 0);
  return interp(FLAP_DEF_KNEE2, FLAP_RAT_KNEE2, FLAP_DEF_FULL_LIFT, FLAP_RAT_FULL, def, 0);
}

// The flap's lift, drag and moment are the aircraft's full-flap values scaled
// by deflection; the lift of its camber angle is taken back out, since the
// full-flap lift already holds it.
increments flap(int en, int el, float crat, float def, float lift_slope, float al_fac)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  // The aircraft check refuses a detent count past the table or a zero full
  // deflection; the index is held to the table all the same.
  int detent = v.flap_detents;
  if (detent < 0) detent = 0;
  if (detent >= ACF_FLAP_SETTINGS) detent = ACF_FLAP_SETTINGS - 1;
  const float full = v.flap_dn[detent];

  const char failed_slot = v.is_left[en] ? f.fail_stat[FAIL_FLAP_LEFT] : f.fail_stat[FAIL_FLAP_RIGHT];
  if (failed_slot == FLT_FAIL_FAILED) {
    increments i;
    i.al = 0.0f;
    i.cl = FAILED_FLAP_CL_PER_DEG * crat * f.alpha_el[en][el][0];
    i.cd = v.afl[en].t_rat[0];
    i.cm = -i.cl * (FAILED_FLAP_ARM_BASE - FAILED_FLAP_ARM_PER_CRAT * crat);
    return i;
  }

  increments i;
  i.al = def * crat * std::fabs(crat);
  i.cl = flap_ratio(def) / flap_ratio(full) * v.flap_cl * al_fac - i.al * lift_slope;
  i.cd = v.flap_cd * sin_abs_deg(def) / sin_abs_deg(full);
  i.cm = v.flap_cm * (flap_cl_rat(def) / flap_cl_rat(full)) * al_fac;
  return i;
}

}  // namespace

void set_con_eff(int en, int el, int con_type, float def, float* al_inc_tot, float* cl_inc_tot, float* cd_inc_tot,
                 float* cm_inc_tot, int is_end)
{
  if (!(std::fabs(def) > 0.0f)) return;

  const veh_struct& v = veh[0];
  const float crat = control_crat(0, en, static_cast<float>(el), con_type);
  const float mult = con_mult(v.con_smooth);
  // Near the tip (ailerons, yaw brakes) the finite wing robs the surface of
  // effect once more.
  const float al_fac = is_end ? v.al_D_al0[en] * v.al_D_al0[en] : v.al_D_al0[en];
  const float lift_slope = mean_lift_slope(en) * al_fac;
  const int on_fin = en == PART_FIN_1 || en == PART_FIN_2;

  increments i = {0.0f, 0.0f, 0.0f, 0.0f};
  if ((con_type == CON_SBRK && on_fin) || con_type == CON_YAWB) {
    i = drag_plate(crat, def);
  } else if (con_type == CON_AIL1 || con_type == CON_AIL2 || con_type == CON_ELEV || con_type == CON_RUDD) {
    i = hinged_surface(crat, def, lift_slope, al_fac, mult);
  } else if (con_type == CON_SPO1 || con_type == CON_SPO2 || con_type == CON_SBRK) {
    i = spoiler(crat, def, lift_slope, al_fac, mult);
  } else if (con_type == CON_FLAP) {
    i = flap(en, el, crat, def, lift_slope, al_fac);
  }

  *al_inc_tot += i.al;
  *cl_inc_tot += i.cl;
  *cd_inc_tot += i.cd;
  *cm_inc_tot += i.cm;
}

float flap_cl_rat(float def_deg)
{
  if (def_deg < FLAP_DEF_KNEE1) return FLAP_RAT_SLOPE1 * def_deg;
  if (def_deg < FLAP_DEF_KNEE2) {
    return fltlim(FLAP_RAT_KNEE1 + FLAP_RAT_SLOPE2 * (def_deg - FLAP_DEF_KNEE1), FLAP_RAT_KNEE1, FLAP_RAT_KNEE2);
  }
  return fltlim(FLAP_RAT_KNEE2 + FLAP_RAT_SLOPE3 * (def_deg - FLAP_DEF_KNEE2), FLAP_RAT_KNEE2, FLAP_RAT_FULL);
}
