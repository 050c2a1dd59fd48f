// The carrier's arresting wire and catapult. The wire's deceleration comes
// from the deck code that caught the hook; the catapult is a shuttle moving
// along a fixed track on the first carrier's deck in a fixed time, the nose
// wheel tied to it by a stiff spring with damping.
#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"

namespace {

// Track ends in the carrier's own axes (x right, y up, z aft), metres.
constexpr float CAT_START[3] = {-12.5f, 21.0f, -60.0f};
constexpr float CAT_END[3] = {-9.1f, 21.0f, -152.0f};
constexpr float WIRE_MOMENT_ARM = 3.0f;  // the hook's pull acts this far from the centre of gravity
constexpr float NEW_LAUNCH_GAP_S = 1.0f;
constexpr float DAMPING_S = 0.1f;
constexpr float DOWN_STIFFNESS = 5.0f;  // relative to the horizontal spring

void carrier_to_world(const float* p, float* out)
{
  const float d = con.degtorad;
  const float psi = env.boat_psi[0] * d, the = env.boat_the[0] * d, phi = env.boat_phi[0] * d;
  any_to_wrl(p[0], p[1], p[2], &out[0], &out[1], &out[2], std::sin(psi), std::cos(psi), std::sin(the),
             std::cos(the), std::sin(phi), std::cos(phi));
  out[0] += env.boat_x[0];
  out[1] += env.boat_y[0];
  out[2] += env.boat_z[0];
}

}  // namespace

float catapult_length_m()
{
  const float dx = CAT_END[0] - CAT_START[0], dy = CAT_END[1] - CAT_START[1], dz = CAT_END[2] - CAT_START[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float catapult_stroke_s()
{
  // The track at a mean speed of half of 1.5 times the landing stall speed;
  // an aircraft without a stall speed gets a stroke time of 0 (the shuttle
  // then stands still) rather than a division by zero.
  const float v = 1.5f * veh[0].Vso_kts * con.ktstomsc;
  return v > 0.0f ? 2.0f * catapult_length_m() / v : 0.0f;
}

void add_wire_forces()
{
  flt_struct& f = flt[0];
  const float pull = f.m_total * stg.trap_accel;
  f.faxil_aero_acf = pull;  // replaces this call's aerodynamic axial total
  f.M -= pull * WIRE_MOMENT_ARM * f.sin_alph;
  f.N -= pull * WIRE_MOMENT_ARM * f.sin_beta;
}

void add_catapult_forces()
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int ng = PART_GEAR_FIRST;
  if (stg.cat_waiting) stg.cat_start_time = mnw.totl_time;

  float p0[3], p1[3], pg[3];
  carrier_to_world(CAT_START, p0);
  carrier_to_world(CAT_END, p1);
  any_to_wrl(v.gear_xnodef[ng], v.gear_ynodef[ng] - v.tire_radius[ng], v.gear_znodef[ng], &pg[0], &pg[1], &pg[2],
             f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  pg[0] += static_cast<float>(f.dob_x);
  pg[1] += static_cast<float>(f.dob_y);
  pg[2] += static_cast<float>(f.dob_z);

  const float T = catapult_stroke_s();
  // Without a stroke time the shuttle stands at the middle of its track.
  float cat_rat = T > 0.0f ? (mnw.totl_time - stg.cat_start_time) / T : 0.5f;
  if (cat_rat > 1.0f) {
    stg.cat_inprog = 0;
    return;
  }
  cat_rat = fltlim(cat_rat, 0.0f, 1.0f);
  float err[3];
  for (int k = 0; k < 3; ++k) {
    const float lo = fltmin2(p0[k], p1[k]), hi = fltmax2(p0[k], p1[k]);
    err[k] = fltlim(p0[k] + (p1[k] - p0[k]) * cat_rat, lo, hi) - pg[k];
  }
  float dx, dy, dz;
  wrl_to_any(err[0], err[1], err[2], &dx, &dy, &dz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi,
             f.cos_phi);

  // A new launch has no previous error to difference against, and a step of
  // no time has no rate.
  const bool rate = mnw.prd_FM > 0.0f && mnw.totl_time - gck.t_acf_old <= NEW_LAUNCH_GAP_S;
  const float vdx = rate ? (dx - gck.dx_acf_old) / mnw.prd_FM : 0.0f;
  const float vdy = rate ? (dy - gck.dy_acf_old) / mnw.prd_FM : 0.0f;
  const float vdz = rate ? (dz - gck.dz_acf_old) / mnw.prd_FM : 0.0f;
  gck.dx_acf_old = dx;
  gck.dy_acf_old = dy;
  gck.dz_acf_old = dz;
  gck.t_acf_old = mnw.totl_time;

  const float m = f.m_total;
  const float fx = (vdx * DAMPING_S + dx) * m;
  const float fy = fltmin2((vdy * DAMPING_S + dy) * m * DOWN_STIFFNESS, 0.0f);  // holds the wheel down, never lifts
  const float fz = (vdz * DAMPING_S + dz) * m;
  addFsgear(0, fx, v.gear_ynodef[ng], v.gear_znodef[ng]);
  addFngear(0, fy, v.gear_xnodef[ng], v.gear_znodef[ng]);
  addFagear(0, fz, v.gear_xnodef[ng], v.gear_ynodef[ng]);
}
