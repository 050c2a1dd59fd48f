// Wing, fin, pylon and blade surfaces: each element a short stretch of a
// 14-point profile, scaled by the local chord and thickness, twisted by the
// local incidence (and, for blades, the local sweep), with the two hinge points
// moved onto the hinge line of the element's control surface.
#include <algorithm>
#include <cmath>

#include "HL_DRPLANE_crat.h"
#include "HL_DRPLANE_elements.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_TYPES.h"

namespace {

constexpr int PROFILE_POINTS = 14;
constexpr int UPPER_HINGE = 5;
constexpr int LOWER_HINGE = 8;
constexpr int FAIL_SEPARATED_ENGINE_0 = 62;  // failure slot of engine e's separation: 62 + e
constexpr int FAIL_SEPARATED_WING_BASE = 126;  // failure slot of wing part en: 126 + en

// Chord position (fraction of the local chord aft of the quarter-chord line)
// and thickness position (fraction of the local thickness, up) of each point.
constexpr float PROFILE_C[PROFILE_POINTS] = {-0.25f, -0.22f, -0.15f, 0.0f, 0.2f, 0.5f, 0.75f,
                                             0.75f,  0.5f,   0.2f,   0.0f, -0.15f, -0.22f, -0.25f};
constexpr float PROFILE_T[PROFILE_POINTS] = {0.0f, 0.2f, 0.4f, 0.5f, 0.5f, 0.0f, 0.0f,
                                             0.0f, 0.0f, -0.5f, -0.5f, -0.4f, -0.2f, 0.0f};

// The surfaces in the order later ones override earlier ones: a flap element
// that also carries an aileron shows the flap's hinge line.
int carries(const veh_struct& v, int en, int e, int kind)
{
  switch (kind) {
    case CON_AIL1: return v.ail1[en][e];
    case CON_AIL2: return v.ail2[en][e];
    case CON_ELEV: return v.elev[en][e];
    case CON_RUDD: return v.rudd[en][e];
    case CON_FLAP: return v.flap[en][e];
    default: return 0;
  }
}
constexpr int HINGE_ORDER[] = {CON_AIL1, CON_AIL2, CON_ELEV, CON_RUDD, CON_FLAP};

// Thickness position of a hinge point at chord position c on the straight
// taper line from the end of the full thickness (0.2, +-0.5) to the trailing edge.
float on_taper(float c, int r)
{
  const float half = r == UPPER_HINGE ? 0.5f : -0.5f;
  return geo_interp(0.2f, half, 0.75f, 0.0f, c);
}

struct edge_angles {
  float ang1, ang2;  // inboard and outboard edge values
};

// Edge values of a per-element quantity: an inner edge carries the mean of
// its two elements, the root and the tip extrapolate the neighbour's step.
edge_angles edges(const float* val, int e, int els)
{
  const int eL = std::clamp(e - 1, 0, els - 1), eH = std::clamp(e + 1, 0, els - 1);
  float dLo = val[eL] - val[e], dHi = val[eH] - val[e];
  if (e == 0) dLo = -dHi;
  if (e == els - 1) dHi = -dLo;
  return {val[e] + 0.5f * dLo, val[e] + 0.5f * dHi};
}

void build_part(int p, int en)
{
  veh_struct& v = veh[p];
  const int els = std::clamp(v.els[en], 0, ACF_ELEMS);
  const bool blade = en < ACF_ENGINES;
  const float fels = static_cast<float>(els);
  const float dih = v.dihed1[en] * v.lat_sign[en] * con.degtorad;
  const float sin_dih = std::sin(dih), cos_dih = std::cos(dih);
  static const float no_sweep[ACF_ELEMS] = {};
  const float* sweep = blade ? v.bladesweep[en] : no_sweep;
  const float t_root = v.afl[en].t_rat[0], t_tip = v.afl[en].t_rat[1];

  for (int e = 0; e < els; e++) {
    const int s1 = 2 * e, s2 = 2 * e + 1;
    edge_angles inc = edges(v.incidence[en], e, els);
    const edge_angles sw = edges(sweep, e, els);
    if (blade) {
      inc.ang1 *= v.prop_dir[en];
      inc.ang2 *= v.prop_dir[en];
    }
    const float a1 = inc.ang1 * con.degtorad, a2 = inc.ang2 * con.degtorad;
    const float w1 = sw.ang1 * con.degtorad, w2 = sw.ang2 * con.degtorad;
    const float fe = static_cast<float>(e), fe1 = static_cast<float>(e + 1);
    const float X1 = geo_base_loc(p, en, fe, 'X'), Y1 = geo_base_loc(p, en, fe, 'Y'),
                Z1 = geo_base_loc(p, en, fe, 'Z');
    const float X2 = geo_base_loc(p, en, fe1, 'X'), Y2 = geo_base_loc(p, en, fe1, 'Y'),
                Z2 = geo_base_loc(p, en, fe1, 'Z');

    for (int r = 0; r < PROFILE_POINTS; r++) {
      float c1 = PROFILE_C[r], c2 = PROFILE_C[r], th1 = PROFILE_T[r], th2 = PROFILE_T[r];
      if (r == UPPER_HINGE || r == LOWER_HINGE) {
        for (int kind : HINGE_ORDER) {
          if (!carries(v, en, e, kind)) continue;
          c1 = 0.75f - control_crat(p, en, fe, kind);
          c2 = 0.75f - control_crat(p, en, fe1, kind);
        }
        th1 = on_taper(c1, r);
        th2 = on_taper(c2, r);
      }
      const float chrd1 = geo_interp(0.0f, c1 * v.Croot[en], fels, c1 * v.Ctip[en], fe);
      const float chrd2 = geo_interp(0.0f, c2 * v.Croot[en], fels, c2 * v.Ctip[en], fe1);
      const float vert1 = geo_interp(0.0f, th1 * v.Croot[en] * t_root, fels, th1 * v.Ctip[en] * t_tip, fe);
      const float vert2 = geo_interp(0.0f, th2 * v.Croot[en] * t_root, fels, th2 * v.Ctip[en] * t_tip, fe1);
      const float z1 = chrd1 * std::cos(a1) + vert1 * std::sin(a1);
      const float y1 = vert1 * std::cos(a1) - chrd1 * std::sin(a1);
      const float z2 = chrd2 * std::cos(a2) + vert2 * std::sin(a2);
      const float y2 = vert2 * std::cos(a2) - chrd2 * std::sin(a2);
      float* p1 = v.a_xyz[en][s1][r];
      float* p2 = v.a_xyz[en][s2][r];
      p1[0] = X1 - z1 * std::sin(w1) - y1 * sin_dih;
      p1[1] = Y1 + y1 * cos_dih;
      p1[2] = Z1 + z1 * std::cos(w1);
      p2[0] = X2 - z2 * std::sin(w2) - y2 * sin_dih;
      p2[1] = Y2 + y2 * cos_dih;
      p2[2] = Z2 + z2 * std::cos(w2);
    }

    // The hinge line: midway between the hinge points; a slotted or Fowler
    // flap turns about a line below the lower surface.
    const bool low_hinge = v.flap[en][e] && v.flap_type != 0 && v.flap_type != 5;
    for (int s : {s1, s2}) {
      const float* up = v.a_xyz[en][s][UPPER_HINGE];
      const float* dn = v.a_xyz[en][s][LOWER_HINGE];
      for (int k = 0; k < 3; k++) {
        v.co_xyz[en][s][k] = 0.5f * (up[k] + dn[k]);
        if (low_hinge) v.co_xyz[en][s][k] -= 2.0f * (up[k] - dn[k]);
      }
    }
    // Along the hinge, scaled by the element count over the semi-length: near
    // unit length when the elements span the part evenly.
    const float scale = v.semilen_SEG[en] != 0.0f ? fels / v.semilen_SEG[en] : 0.0f;
    for (int k = 0; k < 3; k++) v.ca_xyz[en][s1][k] = (v.co_xyz[en][s2][k] - v.co_xyz[en][s1][k]) * scale;
  }
}

}  // namespace

float geo_interp(float x1, float y1, float x2, float y2, float x)
{
  if (x1 == x2) return 0.5f * (y1 + y2);
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

// The part test of the data output for drawn parts, kept here because the
// aircraft editor carries this module without the simulator's data output.
int geo_part_here(int p, int en)
{
  if (en < 0 || en >= ACF_PARTS) return 0;
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  // An engine that came off takes its blades and its nacelle with it.
  const int engine = en < ACF_ENGINES ? en : (en >= 53 && en <= 60 ? en - 53 : -1);
  if (engine >= 0 && f.fail_stat[FAIL_SEPARATED_ENGINE_0 + engine] == FLT_FAIL_FAILED) return 0;
  if (en >= ACF_ENGINES) {
    if (en <= DEF_PART_LIFT_LAST && f.fail_stat[FAIL_SEPARATED_WING_BASE + en] == FLT_FAIL_FAILED) return 0;
    return v.part_eq[en] != 0;
  }
  if (v.hide_prop_at_90_vect && f.vert_disc_cant_vector[en] >= 90.0f) return 0;
  if (en >= v.num_engines) return en < v.num_thrustpoints;
  // Propellers and rotors, and the rotor of tip rockets (type 7).
  const int t = v.engn_type[en];
  return t == 0 || t == 1 || t == 2 || t == 3 || t == 8 || t == 7;
}

int geo_thrust_here(int p, int en)
{
  if (en < 0 || en >= ACF_ENGINES) return geo_part_here(p, en);
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  if (f.fail_stat[FAIL_SEPARATED_ENGINE_0 + en] == FLT_FAIL_FAILED) return 0;
  if (v.hide_prop_at_90_vect && f.vert_disc_cant_vector[en] >= 90.0f) return 0;
  return en < v.num_thrustpoints;
}

int geo_store_here(int p, int w) { return w >= 0 && w < ACF_WPN_STATIONS && veh[p].wpn[w].type != 0; }

float geo_base_loc(int p, int en, float el, char axis) { return get_el_base_loc(p, en, el, axis); }

void geo_wing_surfaces(int p)
{
  for (int en = 0; en <= DEF_PART_LIFT_LAST; en++) {
    if (geo_part_here(p, en)) build_part(p, en);
  }
}
