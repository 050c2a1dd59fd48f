// Airfoil coefficients of one wing or blade element: the part's tables looked
// up and blended over Reynolds number and span below Mach 1, a double-wedge
// panel model from Mach 1. The coefficients refer to the local flow direction
// at the element; the element force turns them.
#include <cmath>
#include <cstring>

#include "FLTCALC.h"
#include "FLTCALC_aero.h"
#include "FLTCALC_aero_local.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"

namespace {

// The 721-entry tables: whole degrees from -180 to -20 (entries 0..160),
// tenths from -20 to +20 (160..560), whole degrees to +180 (560..720).
constexpr float ALPHA_FINE_DEG = 20.0f;
constexpr float FINE_STEPS_PER_DEG = 10.0f;
constexpr float IDX_ALPHA_M180 = 0.0f;
constexpr float IDX_FINE_FIRST = 160.0f;
constexpr float IDX_FINE_LAST = 560.0f;
// The last entry read as a lower neighbour, so that its upper neighbour is
// still in the table: from +179 degrees on, the +179 entry is read.
constexpr float IDX_LAST_LOWER = 719.0f;

// Up to 20 degrees the finite-wing angle is used, from 90 the geometric one.
constexpr float BLEND_FROM_DEG = 20.0f;
constexpr float BLEND_SPAN_DEG = 70.0f;

constexpr float MACH_SUBSONIC_MAX = 0.85f;  // keeps the compressibility factor finite
constexpr float RE_PER_MILLION = 1.0e6f;
constexpr float Q_MULT_INDUCED_MIN = 0.5f;
constexpr float Q_MULT_INDUCED_MAX = 2.0f;
constexpr float DRAG_RISE_PER_MACH2 = 2.5f;   // drag per square of Mach past divergence
constexpr float DRAG_DIV_LOSS_PER_CL = 0.2f;  // lift brings divergence earlier
constexpr float MOMENT_REF_SHIFT = 0.25f;     // quarter chord to mid chord on a delta
constexpr float ICE_LIFT_LOSS = 0.5f;
constexpr float ICE_DRAG_GAIN = 4.0f;

constexpr float MACH_SUPERSONIC_MIN = 1.1f;  // linear theory fails nearer Mach 1
constexpr float MACH_SUPERSONIC_MAX = 3.0f;
constexpr float SKIN_FRICTION_CD = 0.0046f;
constexpr float SUPERSONIC_CM_PER_CL = -0.24f;
// The double wedge's four panels: lower front, upper front, upper rear and
// lower rear, each over half the chord, in this order.
constexpr float WEDGE_PANEL_SIGN[4] = {-1.0f, 1.0f, 1.0f, -1.0f};

struct coeffs {
  float cl, cd, cm;
};

coeffs lerp(const coeffs& a, const coeffs& b, float r)
{
  return {a.cl + (b.cl - a.cl) * r, a.cd + (b.cd - a.cd) * r, a.cm + (b.cm - a.cm) * r};
}

coeffs mean(const coeffs& a, const coeffs& b)
{
  return {(a.cl + b.cl) * 0.5f, (a.cd + b.cd) * 0.5f, (a.cm + b.cm) * 0.5f};
}

// Clamped with the lower bound tested first; an unusable number lands on the
// lower bound, so the table is never read outside its entries.
float clamp_index(float index, float lo, float hi)
{
  if (!(index >= lo)) return lo;
  if (index > hi) return hi;
  return index;
}

// The table position of angle U, degrees. The tests against -20 and +20 are
// strict so that each boundary angle falls in the segment that starts there.
float table_index(float U)
{
  if (U < -ALPHA_FINE_DEG) return clamp_index(U + 180.0f, IDX_ALPHA_M180, IDX_FINE_FIRST);
  if (U < ALPHA_FINE_DEG) {
    return clamp_index((U + ALPHA_FINE_DEG) * FINE_STEPS_PER_DEG + IDX_FINE_FIRST, IDX_FINE_FIRST, IDX_FINE_LAST);
  }
  return clamp_index(U - ALPHA_FINE_DEG + IDX_FINE_LAST, IDX_FINE_LAST, IDX_LAST_LOWER);
}

// Angle of zero lift, degrees. A table without a lift slope has none; the
// aircraft check refuses such airfoils, and here the angle scale is then
// reduced about zero rather than about an infinite angle.
float zero_lift_alpha(float clM, float clB)
{
  return clM != 0.0f ? -clB / clM : 0.0f;
}

float effective_aspect_ratio(int en);

// What the four lookups of one element share: the slat's stretch of the
// angle scale and the finite wing's reduction of the angle above zero lift.
struct element_angle_scale {
  bool slat;
  float M;   // the slat's stretch, 1 without one
  float QA;  // the spanwise centroid's share times the finite-wing reduction
};

element_angle_scale angle_scale_of(int en, int el, int bld)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const bool slat = v.slat[en][el] != 0;
  const float M = slat ? 1.0f + (v.slat_effect[en] - 1.0f) * f.slat_rat : 1.0f;
  return {slat, M, f.Q_centroid_MULT[en][bld] * v.al_D_al0[en]};
}

// Table (RT, Re) of part en at section angle alpha, degrees, whose angle of
// zero lift is al0.
coeffs table_lookup(float alpha, float al0, const element_angle_scale& s, int en, int RT, int Re)
{
  const airfoil_struct& a = veh[0].afl[en];
  // A slat stretches the angle scale, so the table's stall is met later.
  // The finite wing sees a smaller angle above zero lift than the section.
  // (Without a slat the stretch is 1, which divides exactly.)
  const float reduced = s.QA * (alpha - al0);
  const float RA = al0 + (s.slat ? reduced / s.M : reduced);
  // Past the stall region the flow no longer follows the wing, and the
  // geometric angle takes over by 90 degrees.
  const float U = fltlim(RA + (alpha - RA) * (std::fabs(alpha) - BLEND_FROM_DEG) / BLEND_SPAN_DEG, fltmin2(RA, alpha),
                         fltmax2(RA, alpha));

  const float index = table_index(U);
  const int i = static_cast<int>(index);
  const float w = static_cast<float>(i + 1) - index;
  coeffs c;
  c.cl = a.cl[RT][Re][i] * w + a.cl[RT][Re][i + 1] * (1.0f - w);
  c.cd = a.cd[RT][Re][i] * w + a.cd[RT][Re][i + 1] * (1.0f - w);
  c.cm = a.cm[RT][Re][i] * w + a.cm[RT][Re][i + 1] * (1.0f - w);
  if (c.cd < 0.0f) c.cd = 0.0f;
  if (s.slat) c.cl *= s.M;

  flt[0].stalled[en] = veh[0].alpha_max[en] * s.M < U ? 1 : 0;
  return c;
}

int same_foil(const char* a, const char* b)
{
  return std::strncmp(a, b, ACF_AFL_NAME_DIM) == 0;
}

// Which of part en's four sections name the same airfoil, in the order the
// lookups ask: tip low as root low, root high as root low, tip high as tip
// low, tip high as root high; each table's angle of zero lift; and the
// part's aspect ratio in the present sideslip, which holds for a whole
// stage as the names do.
struct foil_sharing {
  bool known = false;
  bool t0_r0, r1_r0, t1_t0, t1_r1;
  float al0[AFL_ENDS][AFL_RE];
  float eff_AR;
};

foil_sharing compare_foils(int en)
{
  const veh_struct& v = veh[0];
  foil_sharing s = {true, same_foil(v.Tafl0[en], v.Rafl0[en]) != 0, same_foil(v.Rafl1[en], v.Rafl0[en]) != 0,
                    same_foil(v.Tafl1[en], v.Tafl0[en]) != 0, same_foil(v.Tafl1[en], v.Rafl1[en]) != 0, {},
                    effective_aspect_ratio(en)};
  const airfoil_struct& a = v.afl[en];
  for (int RT = 0; RT < AFL_ENDS; ++RT)
    for (int Re = 0; Re < AFL_RE; ++Re) s.al0[RT][Re] = zero_lift_alpha(a.clM[RT][Re], a.clB[RT][Re]);
  return s;
}

// The answers of the innermost live scope on this thread, part by part.
thread_local foil_sharing scope_foils[ACF_PARTS];
thread_local const FLT_foil_names_scope* live_scope = nullptr;

foil_sharing foils_of(int en)
{
  if (!live_scope || en < 0 || en >= ACF_PARTS) return compare_foils(en);
  foil_sharing& kept = scope_foils[en];
  if (!kept.known) kept = compare_foils(en);
  return kept;
}

void forget_foils()
{
  for (foil_sharing& k : scope_foils) k.known = false;
}

// Reynolds number in millions of element (en, el) at its air speed.
float reynolds_meg(int en, int el, int bld)
{
  // Without a viscosity the number is unknown; the aircraft check refuses
  // that, and here the lower table is then used, as at rest.
  if (!(con.planet_mu_air > 0.0f)) return 0.0f;
  return con.lcl_r_met * flt[0].v_el[en][el][bld] * veh[0].mac[en][el] / con.planet_mu_air / RE_PER_MILLION;
}

// The two tables of one end at Reynolds number re_meg, held to the pair's
// range; beyond it the nearer table holds unchanged.
coeffs blend_reynolds(const coeffs& lo, const coeffs& hi, float re_meg, float re_lo, float re_hi)
{
  if (re_lo == re_hi) return mean(lo, hi);
  float re_use = re_meg;
  if (re_use < re_lo) re_use = re_lo;
  else if (re_use > re_hi) re_use = re_hi;
  return lerp(lo, hi, (re_use - re_lo) / (re_hi - re_lo));
}

// Sideslip seen along a wing's span shortens its effective span: at 90
// degrees of slip along the span the aspect ratio becomes its inverse. A part
// without an aspect ratio keeps 0, which the induced drag leaves alone.
float effective_aspect_ratio(int en)
{
  const float AR = veh[0].AR[en];
  if (en < PART_WING_FIRST) return AR;
  if (!(AR > 0.0f)) return 0.0f;
  const float slip_along_span_deg = flt[0].beta * std::cos(veh[0].dihednow[en] * con.degtorad);
  const float y = std::fabs(std::cos(slip_along_span_deg * con.degtorad));
  const float inv = 1.0f / AR;
  return fltlim(AR + (inv - AR) * (1.0f - y), fltmin2(AR, inv), fltmax2(AR, inv));
}

// Lift-induced drag of a finite wing, cl^2 / (pi e AR), less in ground effect;
// eff_AR is the part's effective aspect ratio.
float induced_cd(float cl, float eff_AR, int en, int bld)
{
  if (FLT_rotor_disc(0, en)) return 0.0f;
  const float q = fltlim(flt[0].Q_centroid_MULT[en][bld], Q_MULT_INDUCED_MIN, Q_MULT_INDUCED_MAX);
  const float denom = con.pi * veh[0].e[en] * eff_AR * q;
  if (denom == 0.0f) return 0.0f;
  return flt[0].CD_grndeffect[en] * cl * cl / denom;
}

}  // namespace

bool FLT_rotor_disc(int p, int en)
{
  if (en < 0 || en >= PART_WING_FIRST || en >= ACF_ENGINES) return false;
  // A tail rotor, or a lifting rotor with a pitch range (a collective). A
  // free rotor of fixed pitch (a gyroplane's) keeps the finite-wing form:
  // its blade pitch and its speed in autorotation were set against it.
  const veh_struct& v = veh[p];
  const int kind = v.prop_type[en];
  return kind == 5 || ((kind == 3 || kind == 7) && v.max_pitch[en] > v.min_pitch[en]);
}

FLT_foil_names_scope::FLT_foil_names_scope() : outer_(live_scope)
{
  forget_foils();
  live_scope = this;
}

// An inner scope's answers hold for the outer one too: the names are the
// same throughout.
FLT_foil_names_scope::~FLT_foil_names_scope() { live_scope = outer_; }

void subsonic_co_lookup(float alpha, float* cl, float* cd, float* cm, int en, int RT, int Re, int el, int bld)
{
  const airfoil_struct& a = veh[0].afl[en];
  const coeffs c = table_lookup(alpha, zero_lift_alpha(a.clM[RT][Re], a.clB[RT][Re]), angle_scale_of(en, el, bld), en,
                                RT, Re);
  *cl = c.cl;
  *cd = c.cd;
  *cm = c.cm;
}

void Fco_subsonic(float drag_div, float Mach, float modcl, float modcd, float modcm, float* cl, float* cd, float* cm,
                  int en, int el, int bld)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const airfoil_struct& a = v.afl[en];

  Mach = fltlim(Mach, 0.0f, MACH_SUBSONIC_MAX);

  // Equal names are the same airfoil and are looked up once; the last lookup
  // made decides the part's stall flag.
  const float alpha = f.alpha_el[en][el][bld];
  const foil_sharing same = foils_of(en);
  const element_angle_scale scale = angle_scale_of(en, el, bld);
  const auto lookup = [&](int RT, int Re) { return table_lookup(alpha, same.al0[RT][Re], scale, en, RT, Re); };
  const coeffs R0 = lookup(0, 0);
  const coeffs T0 = same.t0_r0 ? R0 : lookup(1, 0);
  const coeffs R1 = same.r1_r0 ? R0 : lookup(0, 1);
  const coeffs T1 = same.t1_t0 ? T0 : same.t1_r1 ? R1 : lookup(1, 1);

  const float re_meg = reynolds_meg(en, el, bld);
  const coeffs root = blend_reynolds(R0, R1, re_meg, a.re_num[0][0], a.re_num[0][1]);
  const coeffs tip = blend_reynolds(T0, T1, re_meg, a.re_num[1][0], a.re_num[1][1]);
  coeffs c = {span_blend(root.cl, tip.cl, el, v.els[en]), span_blend(root.cd, tip.cd, el, v.els[en]),
              span_blend(root.cm, tip.cm, el, v.els[en])};

  c.cl += modcl;
  c.cd += modcd;
  c.cm += modcm;
  if (c.cd < 0.0f) c.cd = 0.0f;

  // The ground raises positive lift only.
  if (c.cl > 0.0f) c.cl *= f.CL_grndeffect[en];

  // Prandtl-Glauert: compressibility raises lift and moment, not drag.
  const float pg = 1.0f / std::sqrt(1.0f - Mach * Mach);
  c.cl *= pg;
  c.cm *= pg;

  c.cd += induced_cd(c.cl, same.eff_AR, en, bld);

  c.cl *= v.cl_D_cl0[en] * f.Q_centroid_MULT[en][bld];
  c.cm *= v.cm_D_cm0[en] * f.Q_centroid_MULT[en][bld];

  const float Md = drag_div - DRAG_DIV_LOSS_PER_CL * std::fabs(c.cl);
  if (Mach > Md) c.cd += DRAG_RISE_PER_MACH2 * (Mach - Md) * (Mach - Md);

  // A delta wing's centre of pressure lies aft of the quarter chord.
  c.cm -= MOMENT_REF_SHIFT * v.delta_fac[en] * c.cl;

  const float ice = en < PART_WING_FIRST ? f.prop_ice : f.frame_ice;
  if (ice > 0.0f) {
    c.cl = c.cl / (1.0f + ICE_LIFT_LOSS * ice);
    c.cd = c.cd * (1.0f + ICE_DRAG_GAIN * ice);
  }

  if (mnw.cyc_out) {
    cyc << "   FINAL LOCAL-VELOCITY COEFFICIENTS: cl=";
    cyc_num(5, 10, c.cl);
    cyc << ", cd=";
    cyc_num(5, 10, c.cd);
    cyc << ", cm=";
    cyc_num(5, 10, c.cm);
    cyc << ".\n";
  }

  if (c.cd < 0.0f) c.cd = 0.0f;
  *cl = c.cl;
  *cd = c.cd;
  *cm = c.cm;
}

void Fco_supersonic(float trat, float Mach, float modcl, float modcd, float modcm, float* cl, float* cd, float* cm,
                    int en, int el, int bld)
{
  Mach = fltlim(Mach, MACH_SUPERSONIC_MIN, MACH_SUPERSONIC_MAX);
  const float beta_pg = std::sqrt(Mach * Mach - 1.0f);
  const float wedge_deg = std::atan(trat) * con.radtodeg;
  const float alpha = flt[0].alpha_el[en][el][bld];

  // Linear theory: each panel's pressure coefficient is 2 theta / beta at its
  // own angle to the flow; each spans half the chord.
  float c_l = 0.0f;
  float c_d = 0.0f;
  for (const float s : WEDGE_PANEL_SIGN) {
    const float theta = (alpha + s * wedge_deg) * con.degtorad;
    const float Cp = 2.0f * theta / beta_pg;
    c_l += 0.5f * Cp * std::cos(theta);
    c_d += 0.5f * Cp * std::sin(theta);
  }
  c_d += SKIN_FRICTION_CD;
  // Supersonic lift acts near mid chord, about a quarter chord aft of the
  // reference.
  float c_m = SUPERSONIC_CM_PER_CL * c_l;

  if (en >= PART_WING_FIRST) {
    c_l += modcl;
    c_d += modcd;
    c_m += modcm;
  }
  *cl = c_l;
  *cd = c_d;
  *cm = c_m;
}
