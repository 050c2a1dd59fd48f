// Bodies, landing-gear drag, speed brakes and the parachute of the build-up:
// everything aerodynamic that is not a wing element. All forces are given in
// flight-path axes (drag, side, lift) and turned by addFaero.
#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_aero.h"
#include "FLTCALC_local.h"
#include "FLTUTIL.h"
#include "FLTUTIL_axes.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"

namespace {

// Adds the aerodynamic loads of the parts that are not wings to the aircraft's running totals
// through addFaero. For a body, the local air including propeller wash is found first, then its
// angles, then either get_body_coeffs or supersonic_body turns them into drag, side force and
// lift. Gear, speed brakes and parachute give drag alone, scaled by how far they are out. The
// parachute also carries state from call to call in stg: its deployed ratio and the smoothed
// direction in which it is drawn.
constexpr int PART_NACELLE_FIRST = 53;
constexpr int PART_NACELLE_LAST = 60;
constexpr int PART_GEAR_LAST = 72;
constexpr float SKIN_FRICTION_CD = 0.0023f;  // added to the supersonic panel estimate
constexpr float PLATE_CD_BRAKE = 1.23f;
constexpr float PLATE_CD_CHUTE = 1.2f;
constexpr float GEAR_DEPLOYED_FROM = 0.01f;

// Stations along and points around a body part's cross-sections.
void body_grid(int en, int* S, int* R)
{
  // The sizes must match how the body_X, body_Y and body_Z tables are filled, as supersonic_body
  // walks them by these counts. The first body's 20 by 18 points make 19 * 17 = 323 panels.
  if (en == PART_BODY_FIRST) {
    *S = 20;
    *R = 18;
  } else if (en <= PART_NACELLE_LAST) {
    *S = 12;
    *R = 18;
  } else {
    *S = 8;
    *R = 10;
  }
}

// Zero-lift drag of a body: a piston engine's nacelle has the cooling drag of
// two; a jet's nacelle, and one hidden inside its propeller's disc, none.
float body_cd_zero(int en)
{
  const veh_struct& v = veh[0];
  float cd = v.fuse_cd;
  if (en >= PART_NACELLE_FIRST && en <= PART_NACELLE_LAST) {
    // Part 53 belongs to engine 0 and part 60 to engine 7.
    const int k = en - PART_NACELLE_FIRST;
    const int type = v.engn_type[k];
    if (type == 0 || type == 1) cd = 2.0f * v.fuse_cd;
    if (type == 4 || type == 5) cd = 0.0f;
    const bool drives_prop = type == 0 || type == 1 || type == 2 || type == 8 || type == 3;
    // Tested last so that it overrides the doubling above: a nacelle wider than its disc's radius
    // ends at 0 even for type 0 or 1.
    if (drives_prop && v.body_r[en] > v.semilen_SEG[k]) cd = 0.0f;
  }
  return cd;
}

// The air on a body, with the full wash of every propeller it sits behind.
void body_air(int en, const part_table& parts, float* bvx, float* bvy, float* bvz)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  *bvx = f.vx_air_on_acf;
  *bvy = f.vy_air_on_acf;
  *bvz = f.vz_air_on_acf;
  // Bounds k to the engine arrays when the aircraft lists more thrust points than they hold.
  const int n_tp = v.num_thrustpoints < ACF_ENGINES ? v.num_thrustpoints : ACF_ENGINES;
  for (int k = 0; k < n_tp; ++k) {
    if (!parts.here[k]) continue;
    const int pt = v.prop_type[k];
    if (pt == 3 || pt == 5 || pt == 6 || pt == 7) continue;
    const float dx = v.X_body_aero[en] - v.Xarm[k];
    const float dy = v.Y_body_aero[en] - v.Yarm[k];
    // The body must lie aft of the disc and within its radius, measured across the axis. At 0.3 m
    // right, 0.4 m up and 2 m aft the distance is 0.5 m, inside a 1 m disc. The wash does not fade
    // with distance, and several discs add up.
    if (!(v.Z_body_aero[en] - v.Zarm[k] > 0.0f) || !(std::sqrt(dx * dx + dy * dy) < v.semilen_SEG[k])) continue;
    const disc_wash wash = wash_of_disc(k);
    *bvx += wash.w[0];
    *bvy += wash.w[1];
    *bvz += wash.w[2];
  }
}

// Linear supersonic theory panel by panel over the body's surface. A body
// without panels has no wetted area to average over: it keeps the skin
// friction alone and no lift or side force.
void supersonic_body(int en, float v_msc, float alph, float beta, float* lift, float* side, float* drag)
{
  const veh_struct& v = veh[0];
  // The lower limit keeps the root below away from zero at Mach 1. The factor runs from about 4.36
  // at Mach 1.1 down to 0.71 at Mach 3 and stays constant outside that range.
  const float machno_use = fltlim(v_msc / con.lcl_a, 1.1f, 3.0f);
  const float machfac = 2.0f / std::sqrt(machno_use * machno_use - 1.0f);
  int S, R;
  body_grid(en, &S, &R);
  const auto& X = v.body_X[en];
  const auto& Y = v.body_Y[en];
  const auto& Z = v.body_Z[en];
  float s_wet = 0.0f, cl_vert = 0.0f, cl_side = 0.0f, cd = 0.0f;
  for (int s = 0; s < S - 1; ++s) {
    for (int r = 0; r < R - 1; ++r) {
      const float width = std::sqrt(sqr(X[s][r + 1] - X[s][r]) + sqr(Y[s][r + 1] - Y[s][r]));
      const float dx = ((X[s + 1][r] - X[s][r]) + (X[s + 1][r + 1] - X[s][r + 1])) * 0.5f;
      const float dy = ((Y[s + 1][r] - Y[s][r]) + (Y[s + 1][r + 1] - Y[s][r + 1])) * 0.5f;
      // Held to at least 1 mm, so a flat face, or stations that do not advance aft, still gives a
      // finite slope and a positive area.
      const float dz = fltlim(((Z[s + 1][r] - Z[s][r]) + (Z[s + 1][r + 1] - Z[s][r + 1])) * 0.5f, 0.001f, 9.9e9f);
      // Panel slope is set against half the flow angle. At zero alph, panels sloping by +t and -t
      // give opposite a, so their lift cancels, while angoff is unsigned and their drag adds.
      const float a = alph * 0.5f - std::atan(dy / dz);
      const float b = beta * 0.5f - std::atan(dx / dz);
      const float angoff = std::sqrt(a * a + b * b);
      const float area = width * dz;
      s_wet += area;
      cl_vert += a * machfac * std::cos(a) * area * 0.25f;
      cl_side += b * machfac * std::cos(b) * area * 0.25f;
      cd += angoff * machfac * std::sin(angoff) * area;
    }
  }
  // Turns area-weighted sums into mean coefficients, which the reference areas in v.s then scale
  // to forces.
  if (s_wet > 0.0f) {
    cl_vert /= s_wet;
    cl_side /= s_wet;
    cd /= s_wet;
  } else {
    cl_vert = cl_side = cd = 0.0f;
  }
  cd += SKIN_FRICTION_CD;
  if (mnw.cyc_out) dump_body_supersonic(cd, cl_side, cl_vert);
  const float q = v_msc * v_msc * con.lcl_r_met * 0.5f;
  *drag = cd * v.s[en][0] * q;
  *side = cl_side * v.s[en][1] * q;
  *lift = cl_vert * v.s[en][2] * q;
}

}  // namespace

void add_body_forces()
{
  const veh_struct& v = veh[0];
  const part_table parts = present_parts();
  for (int en = PART_BODY_FIRST; en <= PART_BODY_LAST; ++en) {
    if (!parts.here[en]) continue;
    float bvx, bvy, bvz;
    body_air(en, parts, &bvx, &bvy, &bvz);
    const float body_v_msc = std::sqrt(bvx * bvx + bvy * bvy + bvz * bvz);
    // atan2 gives 0 in still air instead of failing. With bvy = 5 and bvz = 100 the flow angle is
    // 2.86 degrees; a part_the of 2 makes it 4.86, held in radians.
    const float alph = std::atan2(bvy, bvz) + v.part_the[en] * con.degtorad;
    const float beta = std::atan2(bvx, bvz) + v.part_psi[en] * con.degtorad;
    // The angle off the axis ignores the sign of bvz and the mounting angles, so it stays between
    // 0 and 90 degrees.
    const float angl = std::atan2(std::sqrt(bvx * bvx + bvy * bvy), std::fabs(bvz));
    if (mnw.cyc_out) {
      const float body_v[3] = {bvx, bvy, bvz};
      dump_body(en, body_v, body_v_msc, alph, beta, angl);
    }
    float lift = 0.0f, side = 0.0f, drag = 0.0f;
    // Exactly the speed of sound goes to the supersonic branch, where the Mach number is raised to
    // 1.1.
    if (body_v_msc < con.lcl_a)
      get_body_coeffs(v.s[en][0], v.s[en][1], v.s[en][2], body_cd_zero(en), body_v_msc, alph, &lift, beta, &side,
                      angl, &drag);
    else
      supersonic_body(en, body_v_msc, alph, beta, &lift, &side, &drag);
    addFaero(drag, side, lift, v.X_body_aero[en], v.Y_body_aero[en], v.Z_body_aero[en], en, -1);
    if (mnw.cyc_out) {
      dump_body_forces(drag, side, lift);
      aero_forcerep("After body forces:");
    }
  }
}

void add_gear_drag_forces()
{
  const veh_struct& v = veh[0];
  const float Q = flt[0].Qstatic;
  const part_table parts = present_parts();
  for (int en = PART_GEAR_FIRST; en <= PART_GEAR_LAST; ++en) {
    if (!parts.here[en] || !(v.gear_deploy[en] > GEAR_DEPLOYED_FROM)) continue;
    const bool retracts = v.gear_retract != 0;
    float s_strut = v.gear_leglen[en] * v.tire_radius[en] * 0.5f;
    float s_tires = 2.0f * v.tire_radius[en] * v.tire_radius[en] * 0.7f;
    const float cd_strut = retracts ? 0.3f : 0.05f;
    const float cd_tires = 0.25f;
    const float cd_doors = retracts ? 0.5f : 0.0f;
    // Taken from the bare strut, before the 1.5 below. A 2 m leg with a 0.3 m tyre has a 0.3
    // square metre strut, so the doors get 0.075 and the strut then becomes 0.45.
    const float s_doors = retracts ? s_strut * 0.25f : 0.0f;
    if (retracts) s_strut *= 1.5f;  // the actuating struts
    else s_tires *= 0.1f;           // the fairing hides most of the tyre
    switch (v.gear_type[en]) {
      case 3: s_tires *= 2.0f; break;
      case 4: s_tires *= 1.2f; break;
      case 5: s_tires *= 2.4f; break;
      case 6: s_tires *= 2.8f; break;
      case 7: s_tires *= 4.0f; break;
      default: break;
    }
    // Drag grows in proportion to deployment: a leg half out has half the drag.
    const float k = Q * v.gear_deploy[en];
    const float x = v.gear_xnodef[en], y = v.gear_ynodef[en], z = v.gear_znodef[en];
    const float area[3] = {s_strut, s_tires, s_doors};
    const float cd[3] = {cd_strut, cd_tires, cd_doors};
    const float drag[3] = {cd_strut * s_strut * k, cd_tires * s_tires * k, cd_doors * s_doors * k};
    for (const float d : drag) addFaero(d, 0.0f, 0.0f, x, y, z, en, -1);
    if (mnw.cyc_out) dump_gear(en, area, cd, drag);
  }
  if (mnw.cyc_out) aero_forcerep("After gear forces:");
}

void add_speedbrake_forces()
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  float vx = f.vx_air_on_acf, vy = f.vy_air_on_acf, vz = f.vz_air_on_acf;
  // inc_v adjusts the air velocity for the brake's position, so it has to run before the speed is
  // squared.
  inc_v(&vx, &vy, &vz, 0.0f, v.brake_Y, v.brake_Z);
  const float drag = v.brake_area * PLATE_CD_BRAKE * f.sbrk_rat * (vx * vx + vy * vy + vz * vz) * con.lcl_r_met * 0.5f;
  addFaero(drag, 0.0f, 0.0f, 0.0f, v.brake_Y, v.brake_Z, -1, -1);
  if (mnw.cyc_out) dump_plate_drag("   Fuselage-mounted speedbrakes adding ", drag);
  if (mnw.cyc_out) aero_forcerep("After speedbrake forces:");
}

void add_chute_forces()
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  float vx = f.vx_air_on_acf, vy = f.vy_air_on_acf, vz = f.vz_air_on_acf;
  inc_v(&vx, &vy, &vz, 0.0f, v.chute_Y, v.chute_Z);
  // This Q lacks the usual half, which the drag line applies; the smoothing rate further down uses
  // the doubled value.
  const float Q = con.lcl_r_met * (vx * vx + vy * vy + vz * vz);
  // Uses the ratio reached by the previous call, since it grows at the end of this one. The first
  // call after chute_stowed therefore gives no drag.
  const float drag = v.chute_area * PLATE_CD_CHUTE * stg.chute_deploy_rat * Q * 0.5f;
  addFaero(drag, 0.0f, 0.0f, 0.0f, v.chute_Y, v.chute_Z, -1, -1);
  if (mnw.cyc_out) dump_plate_drag("  chute adding ", drag);
  if (mnw.cyc_out) aero_forcerep("After chute forces:");

  // The canopy trails along the airflow with a lag, for drawing.
  float wx, wy, wz;
  any_to_wrl(vx, vy, vz, &wx, &wy, &wz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  float len = std::sqrt(wx * wx + wy * wy + wz * wz);
  // Avoids dividing by zero in still air; below 1 m/s the direction shrinks instead of being
  // normalised.
  if (len <= 1.0f) len = 1.0f;
  // Weight of the new direction. At Q = 12250 and a 0.02 s step it limits to 1 and the canopy
  // follows at once; at rest it is 0.001 per step.
  const float rat_new = fltlim((Q + 1.0f) * mnw.prd_FM * 0.05f, 0.0f, 1.0f);
  float* cv = stg.chute_vector_wrl;
  cv[0] = (1.0f - rat_new) * cv[0] + wx / len * rat_new;
  // The extra 1 m/s downwards lets the canopy sink when there is no wind, yet tilts it by just
  // 0.01 at 100 m/s.
  cv[1] = (1.0f - rat_new) * cv[1] + (wy - 1.0f) / len * rat_new;
  cv[2] = (1.0f - rat_new) * cv[2] + wz / len * rat_new;
  // Opens at half per second, so it is full after 2 s.
  stg.chute_deploy_rat = fltlim(stg.chute_deploy_rat + mnw.prd_FM * 0.5f, 0.0f, 1.0f);
}

// Resets the ratio so that the next deployment opens from zero; the drawn direction is left as it
// was.
void chute_stowed() { stg.chute_deploy_rat = 0.0f; }
