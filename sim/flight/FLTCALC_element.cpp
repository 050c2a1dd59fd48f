// The force of one wing element or propeller blade ring: coefficients from the
// subsonic or supersonic model by the element's own Mach number, turned from
// the local flow into the caller's lift and drag directions, times dynamic
// pressure and area.
#include <cmath>

#include "FLTCALC_aero.h"
#include "FLTCALC_aero_local.h"
#include "FLTCALC_local.h"
#include "HL_TYPES.h"

constexpr float MACH_SUPERSONIC_FROM = 1.0f;

static void dump_element_force(float new_cl, float new_cd, float cm, float lift, float drag, float momt, int en,
                               int el, int bld)
{
  const float S = veh[0].s[en][el];
  const float V = flt[0].v_el[en][el][bld];
  const float rho = con.lcl_r_met;
  const auto terms = [&](const char* name, float coeff) {
    cyc << "   " << name << "=";
    cyc_num(5, 10, coeff);
    cyc << "* ";
    cyc_num(3, 8, S);
    cyc << "* sqr(";
    cyc_num(2, 7, V);
    cyc << ") * ";
    cyc_num(4, 7, rho);
  };
  cyc << "   force=coeff*S*V*V*rho/2\n";
  terms("lift", new_cl);
  cyc << " / 2          =";
  cyc_num(2, 10, lift);
  cyc << " N.\n";
  terms("drag", new_cd);
  cyc << " / 2          =";
  cyc_num(2, 10, drag);
  cyc << " N.\n";
  terms("momt", cm);
  cyc << " / 2 * ";
  cyc_num(2, 7, veh[0].mac[en][el]);
  cyc << "=";
  cyc_num(2, 10, momt);
  cyc << " N-m.\n\n";
}

float F_el_force(float modcl, float modcd, float modcm, float* lift, float* drag, float* momt, int en, int el,
                 int bld)
{
  const veh_struct& v = veh[0];
  const airfoil_struct& a = v.afl[en];
  const float V = flt[0].v_el[en][el][bld];

  const float mach_el = mach_of(V, con.lcl_a);
  const float trat = span_blend(a.t_rat[0], a.t_rat[1], el, v.els[en]);
  const float drag_div = span_blend(a.mach_div[0], a.mach_div[1], el, v.els[en]);

  float cl = 0.0f;
  float cd = 0.0f;
  float cm = 0.0f;
  if (mach_el < MACH_SUPERSONIC_FROM) Fco_subsonic(drag_div, mach_el, modcl, modcd, modcm, &cl, &cd, &cm, en, el, bld);
  else Fco_supersonic(trat, mach_el, modcl, modcd, modcm, &cl, &cd, &cm, en, el, bld);

  // The coefficients hold along and across the local flow; the caller wants
  // them along and across its own reference direction, del_dir away.
  const float d = flt[0].del_dir[en][el][bld] * con.degtorad;
  const float sin_d = std::sin(d);
  const float cos_d = std::cos(d);
  const float new_cl = cl * cos_d + cd * sin_d;
  const float new_cd = cd * cos_d - cl * sin_d;

  const float q_S = v.s[en][el] * V * V * con.lcl_r_met * 0.5f;  // dynamic pressure times area, N
  *lift = new_cl * q_S;
  *drag = new_cd * q_S;
  *momt = cm * q_S * v.mac[en][el];

  if (mnw.cyc_out) dump_element_force(new_cl, new_cd, cm, *lift, *drag, *momt, en, el, bld);
  return cl;
}
