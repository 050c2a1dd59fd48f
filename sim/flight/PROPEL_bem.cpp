// Blade-element momentum theory for a propeller ring: the axial and swirl
// velocities the ring induces at the disc are those that make the thrust and
// in-plane force of its blade elements equal the momentum the ring gives the
// air through it, Prandtl's tip and root loss factor on the momentum side.
// The sections are read at their own angle (blade pitch less inflow angle)
// from their whole-circle tables, through and past the stall: a propeller
// blade works in the flow its own wake induces, which the induced velocities
// already hold, so a wing's finite-span reduction of the angle does not
// apply to it.
#include <cmath>

#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "PROPEL_local.h"

namespace {

// The airfoil tables: whole degrees from -180 to -20 (entries 0..160),
// tenths from -20 to +20 (160..560), whole degrees to +180 (560..720).
float table_index(float a)
{
  float i = 0.0f;
  if (a < -20.0f) i = a + 180.0f;
  else if (a < 20.0f) i = (a + 20.0f) * 10.0f + 160.0f;
  else i = a - 20.0f + 560.0f;
  if (!(i >= 0.0f)) return 0.0f;
  return i > 719.0f ? 719.0f : i;
}

constexpr float MACH_MAX = 0.85f;            // keeps the compressibility factor finite
constexpr float DRAG_RISE_PER_MACH2 = 2.5f;  // drag per square of Mach past divergence
constexpr float DRAG_DIV_LOSS_PER_CL = 0.2f;
constexpr float ICE_LIFT_LOSS = 0.5f;
constexpr float ICE_DRAG_GAIN = 4.0f;

// Past a braking state of a = 0.4 the momentum law's thrust falls again,
// where measured rotors' keeps rising into the turbulent-wake state; Buhl's
// fit (NREL/TP-500-36834, 2005) joins it there with the measured curve, so
// that a windmilling ring has an answer.
constexpr float BUHL_FROM = 0.4f;

// Prandtl's loss factor of B blades at radius r of a disc of radius R with
// its hub at Rh, the wake leaving at inflow angle phi.
float prandtl_loss(float B, float r, float R, float Rh, float sin_phi)
{
  const float s = std::fmax(std::fabs(sin_phi), 0.02f);
  const float f_tip = B * (R - r) / (2.0f * r * s);
  const float f_hub = B * (r - Rh) / (2.0f * Rh * s);
  const float Ft = f_tip > 0.0f ? 0.63661977f * std::acos(std::exp(-f_tip)) : 0.0f;
  const float Fh = f_hub > 0.0f ? 0.63661977f * std::acos(std::exp(-f_hub)) : 1.0f;
  return std::fmax(Ft * Fh, 0.05f);
}

// The braking induction a_t (induced velocity against the flow over the
// flow) of a ring whose thrust coefficient against the flow is ct, loss F.
float braking_induction(float ct, float F)
{
  if (ct <= 4.0f * F * BUHL_FROM * (1.0f - BUHL_FROM)) return 0.5f * (1.0f - std::sqrt(std::fmax(1.0f - ct / F, 0.0f)));
  const float disc = ct * (50.0f - 36.0f * F) + 12.0f * F * (3.0f * F - 4.0f);
  const float a = (18.0f * F - 20.0f - 3.0f * std::sqrt(std::fmax(disc, 0.0f))) / (36.0f * F - 50.0f);
  return a > 1.0f ? 1.0f : a;
}

}  // namespace

bool PROPEL_bem_props = true;
bool PROPEL_post_stall_form = false;

bool PROPEL_uses_bem(int en)
{
  if (!PROPEL_bem_props) return false;
  const veh_struct& v = veh[0];
  const int kind = v.prop_type[en];
  // Propellers, fixed-pitch, governed or set by hand: the blade angle the
  // governor or the lever sets is the pitch each ring reads. Rotors, tail
  // rotors and ducted fans keep the disc's momentum law with its lag and
  // own-wake factor.
  if (kind != 0 && kind != 1 && kind != 2) return false;
  if (v.is_ducted[en]) return false;
  return v.els[en] > 0 && v.semilen_SEG[en] > 0.0f && v.num_blades[en] > 0.0f;
}

namespace {

// The raw tables' lift and drag at alpha (degrees), blended by Reynolds
// number between each end's two tables and by span between the root's and
// the tip's, with the stall angle blended the same way.
struct raw_section {
  float cl, cd, alpha_stall;
};

raw_section read_tables(const airfoil_struct& a, float alpha_deg, float re, float span)
{
  const float idx = table_index(alpha_deg);
  const int i = static_cast<int>(idx);
  const float w = idx - static_cast<float>(i);
  raw_section out = {0.0f, 0.0f, 0.0f};
  for (int rt = 0; rt < AFL_ENDS; ++rt) {
    const float lo = a.re_num[rt][0];
    const float hi = a.re_num[rt][1];
    float t = 0.5f;
    if (hi != lo) t = fltlim((re - lo) / (hi - lo), 0.0f, 1.0f);
    float cl_rt = 0.0f;
    float cd_rt = 0.0f;
    float stall_rt = 0.0f;
    for (int r = 0; r < AFL_RE; ++r) {
      const float wr = r == 0 ? 1.0f - t : t;
      cl_rt += wr * (a.cl[rt][r][i] + w * (a.cl[rt][r][i + 1] - a.cl[rt][r][i]));
      cd_rt += wr * (a.cd[rt][r][i] + w * (a.cd[rt][r][i + 1] - a.cd[rt][r][i]));
      stall_rt += wr * a.almax[rt][r];
    }
    const float ws = rt == 0 ? 1.0f - span : span;
    out.cl += ws * cl_rt;
    out.cd += ws * cd_rt;
    out.alpha_stall += ws * stall_rt;
  }
  return out;
}

// Past its stall a section's flow separates from the upper surface and its
// forces go over to a flat plate's, whose normal force is CD_90 sin(alpha):
// Viterna and Corrigan's post-stall form (L. A. Viterna and R. D. Corrigan,
// "Fixed pitch rotor performance of large horizontal axis wind turbines",
// NASA CP-2230, 1982), fitted through the section's own lift and drag at its
// stall angle alpha_s:
//   cl = CD_90 / 2 sin 2a + A2 cos^2 a / sin a,
//   cd = CD_90 sin^2 a + B2 cos a,
// A2 and B2 making both continuous at alpha_s. It holds from the stall to
// 90 degrees, where it meets the plate broadside on. CD_90 is the 2-D
// plate's, as the whole-circle tables' own (1.98): a blade's tip losses are
// the ring solution's, not the section's.
constexpr float CD_90 = 1.98f;

void post_stall(float alpha_deg, float alpha_s_deg, float cl_s, float cd_s, float* cl, float* cd)
{
  const float as = alpha_s_deg * 0.017453293f;
  const float ss = std::sin(as);
  const float cs = std::cos(as);
  const float A2 = (cl_s - CD_90 * ss * cs) * ss / (cs * cs);
  const float B2 = (cd_s - CD_90 * ss * ss) / cs;
  const float a = alpha_deg * 0.017453293f;
  const float sa = std::sin(a);
  const float ca = std::cos(a);
  *cl = CD_90 * sa * ca + A2 * ca * ca / sa;
  *cd = CD_90 * sa * sa + B2 * ca;
}

}  // namespace

PROPEL_section PROPEL_section_at(int en, int el, float alpha_deg, float v_msc)
{
  const veh_struct& v = veh[0];
  const airfoil_struct& a = v.afl[en];
  const float re = con.planet_mu_air > 0.0f ? con.lcl_r_met * v_msc * v.mac[en][el] / con.planet_mu_air / 1.0e6f : 0.0f;
  const int els = v.els[en];
  const float span = els > 0 ? (static_cast<float>(el) + 0.5f) / static_cast<float>(els) : 0.5f;
  const raw_section t = read_tables(a, alpha_deg, re, span);
  float cl = t.cl;
  float cd = t.cd;
  const bool stalled = alpha_deg > t.alpha_stall && alpha_deg < 90.0f;
  if (PROPEL_post_stall_form && stalled && t.alpha_stall > 1.0f && t.alpha_stall < 45.0f) {
    const raw_section s = read_tables(a, t.alpha_stall, re, span);
    post_stall(alpha_deg, t.alpha_stall, s.cl, s.cd, &cl, &cd);
  }
  const float mach = con.lcl_a > 0.0f ? fltlim(v_msc / con.lcl_a, 0.0f, MACH_MAX) : 0.0f;
  cl /= std::sqrt(1.0f - mach * mach);
  const float md = a.mach_div[0] + (a.mach_div[1] - a.mach_div[0]) * span - DRAG_DIV_LOSS_PER_CL * std::fabs(cl);
  if (mach > md) cd += DRAG_RISE_PER_MACH2 * (mach - md) * (mach - md);
  if (flt[0].prop_ice > 0.0f) {
    cl /= 1.0f + ICE_LIFT_LOSS * flt[0].prop_ice;
    cd *= 1.0f + ICE_DRAG_GAIN * flt[0].prop_ice;
  }
  return {cl, cd < 0.0f ? 0.0f : cd};
}

PROPEL_ring_flow PROPEL_bem_ring(int en, int el, float r, float v_axial, float omega, float pitch_deg,
                                 PROPEL_ring_flow guess)
{
  const veh_struct& v = veh[0];
  const float rho = con.lcl_r_met > 0.001f ? con.lcl_r_met : 0.001f;
  const float B = v.num_blades[en];
  const float R = v.semilen_SEG[en];
  const float dr = v.element_len[en];
  // The hub's root vortex leaves at half the innermost ring.
  const float Rh = 0.5f * dr;
  const float area = 2.0f * con.pi * r * dr;  // the ring's annulus
  const float s_el = v.s[en][el];             // one blade's element area
  const float wr = std::fabs(omega) * r;
  PROPEL_ring_flow out = guess;
  if (!(wr > 0.1f) || !(r > Rh) || !(area > 0.0f)) {
    out = {0.0f, 0.0f, 0.0f, 0.0f};
    return out;
  }
  const float V = v_axial;
  const float u_max = 2.0f * wr + std::fabs(V);
  float u = fltlim(guess.u_axial, -std::fabs(V), u_max);
  float ut = fltlim(guess.u_swirl, -0.3f * wr, 0.3f * wr);
  float relax = 0.6f;
  float last_step = 0.0f;
  float T = 0.0f;
  float Ft = 0.0f;
  constexpr int ITER_MAX = 80;
  for (int it = 0; it < ITER_MAX; ++it) {
    const float Va = V + u;
    const float Vt = wr - ut;
    const float W2 = Va * Va + Vt * Vt;
    const float W = std::sqrt(W2);
    const float phi = std::atan2(Va, Vt);
    const float sp = std::sin(phi);
    const float cp = std::cos(phi);
    const PROPEL_section c = PROPEL_section_at(en, el, pitch_deg - phi * con.radtodeg, W);
    const float q = 0.5f * rho * W2 * s_el * B;
    T = q * (c.cl * cp - c.cd * sp);
    Ft = q * (c.cl * sp + c.cd * cp);
    const float F = prandtl_loss(B, r, R, Rh, sp);
    const float K = 2.0f * rho * area * F;  // momentum thrust over (V + u) u
    float u_new = 0.0f;
    if (V >= 0.0f) {
      const float X = T / K;
      if (X >= 0.0f) {
        u_new = -0.5f * V + std::sqrt(0.25f * V * V + X);
      } else if (V > 0.01f) {
        const float ct = -2.0f * T / (rho * V * V * area);
        u_new = -braking_induction(ct, F) * V;
      }
    } else {
      // Air from behind the disc: the wake's momentum on the larger of the
      // two speeds through it.
      const float X = T / K;
      u_new = X >= 0.0f ? -0.5f * V + std::sqrt(0.25f * V * V + X) : 0.0f;
    }
    u_new = fltlim(u_new, -std::fabs(V), u_max);
    const float Va_new = V + u_new;
    float ut_new = Va_new > 0.05f * wr ? Ft / (K * Va_new) : ut;
    ut_new = fltlim(ut_new, -0.3f * wr, 0.3f * wr);
    const float step = u_new - u;
    const float swirl_step = ut_new - ut;
    if (step * last_step < 0.0f) relax = std::fmax(0.5f * relax, 0.1f);
    last_step = step;
    const float tol = 2.0e-5f * (wr + std::fabs(V));
    if (std::fabs(step) < tol && std::fabs(swirl_step) < tol) break;
    u += relax * step;
    ut += 0.5f * swirl_step;
  }
  out.u_axial = u;
  out.u_swirl = ut;
  out.thrust = T;
  out.inplane = Ft;
  return out;
}
