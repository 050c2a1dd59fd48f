// Engine motion: nacelles and discs tilted by the thrust vector with the
// control phasing of vectored discs, the throttle's lag and differential
// mixing, the afterburner ramp, variable sweep, dihedral and incidence, rotor
// collective and tail-rotor pitch, and the trig of every element's geometry.
#include <cmath>

#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

namespace {

constexpr int PROP_TYPE_MAIN_ROTOR = 3;
constexpr int PROP_TYPE_TAIL_ROTOR = 5;
constexpr int PROP_TYPE_NO_PHASING = 6;
constexpr float BURNER_PER_SEC = 0.5f;    // two seconds from off to full
constexpr float ARM_OFF_CENTRE = 0.01f;   // m: nearer the axis, no differential throttle

int count_of(int n) { return n < 0 ? 0 : (n < ACF_ENGINES ? n : ACF_ENGINES); }

// An engine's presence for the vectoring step, judged without the hide of a
// disc at 90 degrees: a hidden disc keeps following the vector ratio, so it
// comes back once the vector leaves 90 degrees. A jet or a rocket has no
// disc but pushes at its own place all the same: left out, its thrust point
// stayed at the centre of gravity, so its thrust line had no moment (no
// pitch with power, no yaw with an engine out) and its vector never turned.
bool engine_present_unhidden(int p, int en)
{
  float& ang = flt[p].vert_disc_cant_vector[en];
  const float kept = ang;
  ang = 0.0f;
  const int t = veh[p].engn_type[en];
  const bool reaction = en < veh[p].num_engines && (t == 4 || t == 5 || t == 6);
  const bool present = geo_part_here(p, en) != 0 || (reaction && geo_thrust_here(p, en) != 0);
  ang = kept;
  return present;
}

void phase_controls(int p, int en)
{
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  float vert = 0.0f, side = 0.0f;
  if (v.prop_type[en] != PROP_TYPE_NO_PHASING) {
    const float a = f.vert_disc_cant_vector[en] * con.degtorad;
    const float c = std::cos(a), d = std::sin(a);
    const float X = f.POINT_XYZ[en][0], Y = f.POINT_XYZ[en][1], Z = f.POINT_XYZ[en][2];
    if (v.phase_ptch_tvect_in_at_00) vert -= v.tvec_ptch * f.FC_ptch * def_sgn(Z) * c;
    if (v.phase_roll_tvect_in_at_00) vert -= v.tvec_roll * f.FC_roll * def_sgn(X) * c;
    if (v.phase_hdng_tvect_in_at_00) side -= v.tvec_hdng * f.FC_hdng * def_sgn(Z) * c;
    if (v.phase_ptch_tvect_in_at_90) vert += v.tvec_ptch * f.FC_ptch * def_sgn(Y) * d;
    if (v.phase_roll_tvect_in_at_90) side += v.tvec_roll * f.FC_roll * def_sgn(Y) * d;
    if (v.phase_hdng_tvect_in_at_90) vert += v.tvec_hdng * f.FC_hdng * def_sgn(X) * d;
  }
  f.vert_disc_cant_cyclic[en] = vert + f.vert_disc_cant_vector[en] + f.cyclic_elev_disc_tilt[en];
  f.side_disc_cant_cyclic[en] = side + v.side_cant_init[en] + f.cyclic_ailn_disc_tilt[en];
}

}  // namespace

float def_thrust_vector(int p)
{
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  const float nace_inc = def_interp(0.0f, v.vect_min_nace, 1.0f, v.vect_max_nace, f.vect_rat);
  const float disc_inc = def_interp(0.0f, v.vect_min_disc, 1.0f, v.vect_max_disc, f.vect_rat);
  for (int en = 0; en < ACF_ENGINES; ++en) {
    if (!engine_present_unhidden(p, en)) continue;
    const bool vectors = v.inc_vect[en][0] != 0;
    f.vert_nace_cant_vector[en] = v.vert_cant_init[en] + (vectors ? nace_inc : 0.0f);
    f.vert_disc_cant_vector[en] = v.vert_cant_init[en] + (vectors ? disc_inc : 0.0f);
    const float n = f.vert_nace_cant_vector[en] * con.degtorad;
    f.POINT_XYZ[en][0] = v.Xarm[en];
    f.POINT_XYZ[en][1] = v.Yarm[en] - v.vectarmZ * std::sin(n) + v.vectarmY * std::cos(n);
    f.POINT_XYZ[en][2] = v.Zarm[en] + v.vectarmZ * std::cos(n) + v.vectarmY * std::sin(n);
    phase_controls(p, en);
  }
  return nace_inc;
}

// A throttle time of zero or less (refused by the aircraft check for the
// engines an aircraft has) means no lag: the throttle follows at once.
void def_throttle_lag(int p)
{
  if (net.getting_thro) return;
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  for (int en = 0; en < count_of(v.num_engines); ++en) {
    const float a_deg = f.vert_disc_cant_vector[en] * con.degtorad;
    const float c = std::cos(a_deg), d = std::sin(a_deg);
    float a = 0.0f;
    if (std::fabs(v.Zarm[en]) > ARM_OFF_CENTRE) a -= v.diff_thro_ptch * f.FC_ptch * def_sgn(v.Zarm[en]) * d;
    if (std::fabs(v.Xarm[en]) > ARM_OFF_CENTRE) {
      a -= v.diff_thro_roll * f.FC_roll * def_sgn(v.Xarm[en]) * d;
      a -= v.diff_thro_hdng * f.FC_hdng * def_sgn(v.Xarm[en]) * c;
    }
    const float target = def_clamp(f.CONT_thro_ref[en] + a, 0.0f, v.throt_max_FWD);
    const bool jet = v.engn_type[en] == 4 || v.engn_type[en] == 5;
    const float t = jet ? v.throt_time_jet : v.throt_time_prop;
    const float rise = t > 0.0f ? mnw.prd_FM / t : target - f.CONT_thro_use[en];
    const float raised = f.CONT_thro_use[en] + rise;
    f.CONT_thro_use[en] = target < raised ? target : raised;
  }
}

void def_afterburners(int p)
{
  flt_struct& f = flt[p];
  for (int en = 0; en < count_of(veh[p].num_engines); ++en) {
    const float step = BURNER_PER_SEC * mnw.prd_FM;
    f.ENGN_burner_rat[en] = def_clamp(f.ENGN_burner_rat[en] + (f.ENGN_burner_on[en] ? step : -step), 0.0f, 1.0f);
  }
}

void def_variable_geometry(int p)
{
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  for (int en = DEF_PART_WING_FIRST; en <= DEF_PART_LIFT_LAST; ++en) {
    if (!geo_part_here(p, en)) continue;
    v.sweepnow[en] = v.sweep1[en];
    v.dihednow[en] = v.dihed1[en];
    v.incnow[en] = 0.0f;
    // The shorter way round: 350 to 10 degrees turns through 0.
    if (v.varsweep[en]) v.sweepnow[en] += f.swdi_rat * fltwrap(v.sweep2[en] - v.sweep1[en], -180.0f, 180.0f);
    if (v.vardihed[en]) v.dihednow[en] += f.swdi_rat * fltwrap(v.dihed2[en] - v.dihed1[en], -180.0f, 180.0f);
    if (v.varinc[en]) v.incnow[en] = v.inc2[en] * f.swdi_rat;
    if (en <= DEF_PART_WING_LAST) v.dihednow[en] -= v.wing_tilt_roll * f.FC_roll * v.lat_sign[en];
    f.foil_swe_inc[en] = v.sweepnow[en] - v.sweep1[en];
    f.foil_dih_inc[en] = v.dihednow[en] - v.dihed1[en];
  }
}

// The tail rotor's pedal line is oriented by the turning sense of thrust
// point 0, the main rotor whose torque it opposes: one sign for the aircraft,
// always within the eight thrust points. A pitch range of a single value
// gives that value.
void def_rotor_pitch(int p)
{
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  const int n = count_of(v.num_thrustpoints);
  float coll_rat = 0.0f;
  for (int en = 0; en < n; ++en) {
    if (v.prop_type[en] != PROP_TYPE_MAIN_ROTOR) continue;
    const float range = v.max_pitch[en] - v.min_pitch[en];
    coll_rat = range != 0.0f ? def_clamp((f.POINT_pitch_deg_ref[en] - v.min_pitch[en]) / range, 0.0f, 1.0f) : 0.5f;
  }
  for (int en = 0; en < n; ++en) {
    if (v.prop_type[en] == PROP_TYPE_TAIL_ROTOR) {
      const float lo = v.min_pitch[en], hi = v.max_pitch[en];
      const bool positive = v.prop_dir[0] >= 0.0f;
      const float from = positive ? hi : lo, to = positive ? lo : hi;
      const float pedal = def_interp(-1.0f, from, 1.0f, to, f.FC_hdng);
      f.POINT_pitch_deg_ref[en] = coll_rat * v.tail_with_coll + pedal;
      f.POINT_pitch_deg_use[en] = f.POINT_pitch_deg_ref[en];
    } else {
      const float a = f.vert_disc_cant_vector[en] * con.degtorad;
      const float c = std::cos(a), d = std::sin(a);
      f.POINT_pitch_deg_use[en] = f.POINT_pitch_deg_ref[en] -
                                  v.diff_coll_with_roll * f.FC_roll * d * def_sgn(v.Xarm[en]) -
                                  v.diff_coll_with_hdng * f.FC_hdng * c * def_sgn(v.Xarm[en]) -
                                  v.diff_coll_with_ptch * f.FC_ptch * d * def_sgn(v.Zarm[en]);
    }
  }
}

void def_sweep_dihedral_trig(int p)
{
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  for (int en = DEF_PART_WING_FIRST; en <= DEF_PART_LIFT_LAST; ++en) {
    if (!geo_part_here(p, en)) continue;
    f.sin_act_dihed[en] = std::sin(v.dihednow[en] * con.degtorad);
    f.cos_act_dihed[en] = std::cos(v.dihednow[en] * con.degtorad);
    f.sin_act_sweep[en] = std::sin(v.sweepnow[en] * con.degtorad);
    f.cos_act_sweep[en] = std::cos(v.sweepnow[en] * con.degtorad);
  }
}
