// The wing-element loop of the build-up: the air each element of every lifting
// part meets (wind and turbulence, rotation, propeller wash and swirl, blown
// flaps, the lagged downwash of the wings ahead), its angle of attack with the
// control surfaces, its force and moment; then the downwash the wings will
// feel in the next call and the spanwise centroid of dynamic pressure.
#include <bit>
#include <cmath>
#include <cstdint>

#include "FLTCALC.h"
#include "FLTCALC_aero.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_interp.h"
#include "FLTUTIL_wind.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"

namespace {

constexpr int PROP_TYPE_TAIL_ROTOR = 5;  // these two kinds blow on no wing
constexpr int PROP_TYPE_NO_WASH = 6;
constexpr float WASH_MIN_MSC = 0.01f;    // slower wash than this is none
constexpr int PROP_MODE_REVERSE = 3;
constexpr float STALL_FLICKER_RAD_S = 10.0f;

int part_els(int en) { return veh[0].els[en] < ACF_ELEMS ? veh[0].els[en] : ACF_ELEMS; }

float sgn_of(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// The thrust points whose wash reaches the wings in this call, in their own
// order, each with its wash worked out once for every element it blows on.
struct wing_washers {
  int n = 0;
  int k[ACF_ENGINES];
  disc_wash wash[ACF_ENGINES];
};

wing_washers washers_of(const part_table& parts)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  wing_washers ws;
  const int n_tp = v.num_thrustpoints < ACF_ENGINES ? v.num_thrustpoints : ACF_ENGINES;
  for (int k = 0; k < n_tp; ++k) {
    if (!parts.here[k]) continue;
    if (v.prop_type[k] == PROP_TYPE_TAIL_ROTOR || v.prop_type[k] == PROP_TYPE_NO_WASH) continue;
    if (!(std::fabs(f.POINT_DVinc[k]) > WASH_MIN_MSC)) continue;
    ws.k[ws.n] = k;
    ws.wash[ws.n] = wash_of_disc(k);
    ++ws.n;
  }
  return ws;
}

// The wash of thrust point k on the element at (x, y, z): full speed inside
// three quarters of the disc radius, none from the tip outward, swirl growing
// toward the tip with the sense of the rotation.
void prop_wash(int en, int k, const disc_wash& wash, float x, float y, float z, float* axilv, float* normv)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const float* w = wash.w;
  const float geo[3] = {x - f.POINT_XYZ[k][0], y - f.POINT_XYZ[k][1], z - f.POINT_XYZ[k][2]};
  const float was[3] = {f.vx_air_on_acf + w[0], f.vy_air_on_acf + w[1], f.vz_air_on_acf + w[2]};
  const float geo_len = std::sqrt(geo[0] * geo[0] + geo[1] * geo[1] + geo[2] * geo[2]);
  const float was_len = std::sqrt(was[0] * was[0] + was[1] * was[1] + was[2] * was[2]);
  // A hub on the element's centre, or no air through the disc at all, gives
  // no direction to the wash: the element then feels none of it.
  if (geo_len <= 0.0f || was_len <= 0.0f) return;
  const float cx = was[1] * geo[2] - was[2] * geo[1];
  const float cy = was[2] * geo[0] - was[0] * geo[2];
  const float cz = was[0] * geo[1] - was[1] * geo[0];
  const float side_dis_mtr = std::sqrt(cx * cx + cy * cy + cz * cz) / was_len;
  const float wash_rad_mtr = v.semilen_SEG[k];

  const bool is_horz = std::fabs(geo[2]) > std::fabs(geo[1]);
  const bool behind_prop = is_horz ? sgn_of(was[2]) == sgn_of(geo[2]) : sgn_of(was[1]) == sgn_of(geo[1]);
  if (!behind_prop || !(side_dis_mtr < wash_rad_mtr)) return;

  const float rat = side_dis_mtr / wash_rad_mtr;
  const float prop_wash_rat = fltlim(interp(0.75f, 1.0f, 1.25f, 0.0f, rat, 0), 0.0f, 1.0f);
  float spir_wash_rat = rat;
  const float was_off_rad = std::asin(fltlim(side_dis_mtr / geo_len, -1.0f, 1.0f));
  const float rat_was_vec = geo_len * std::cos(was_off_rad) / was_len;
  const float rel[3] = {geo[0] - was[0] * rat_was_vec, geo[1] - was[1] * rat_was_vec, geo[2] - was[2] * rat_was_vec};
  if (v.prop_dir[k] < 0.0f) spir_wash_rat = -spir_wash_rat;
  const float d = std::fabs(v.dihednow[en]);
  const bool flip = (d < 45.0f && rel[0] * f.cos_act_dihed[en] > 0.0f) ||
                    (d >= 45.0f && d <= 135.0f && rel[1] * f.sin_act_dihed[en] > 0.0f) ||
                    (d > 135.0f && rel[0] * f.cos_act_dihed[en] > 0.0f);
  if (flip) spir_wash_rat = -spir_wash_rat;
  *axilv += prop_wash_rat * w[2];
  *normv += spir_wash_rat * f.POINT_side_wash[k];
}

bool element_is_blown(int en, int el)
{
  const veh_struct& v = veh[0];
  if (v.flap[en][el]) return true;
  return v.blow_all_controls && (v.ail1[en][el] || v.ail2[en][el] || v.elev[en][el] || v.rudd[en][el]);
}

// The control surfaces on the element, in the order their effects add up.
void control_effects(int en, int el, float* al, float* cl, float* cd, float* cm)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  if (v.spo1[en][el]) set_con_eff(en, el, 2, f.spo1_def[en], al, cl, cd, cm, 0);
  if (v.spo2[en][el]) set_con_eff(en, el, 3, f.spo2_def[en], al, cl, cd, cm, 0);
  if (v.sbrk[en][el]) set_con_eff(en, el, 8, f.sbrk_rat * v.sbrk_up, al, cl, cd, cm, 0);
  if (v.yawb[en][el]) set_con_eff(en, el, 4, f.yawb_def[en], al, cl, cd, cm, 1);
  if (v.ail1[en][el]) set_con_eff(en, el, 0, f.ail1_def[en], al, cl, cd, cm, 1);
  if (v.ail2[en][el]) set_con_eff(en, el, 1, f.ail2_def[en], al, cl, cd, cm, 1);
  if (v.elev[en][el]) set_con_eff(en, el, 5, f.elev_def[en], al, cl, cd, cm, 0);
  if (v.rudd[en][el]) set_con_eff(en, el, 6, f.rudd_def[en], al, cl, cd, cm, 0);
  if (v.flap[en][el]) set_con_eff(en, el, 7, f.flap_def[en], al, cl, cd, cm, 0);
}

// The angles of the air an element meets, kept for the next element: in calm
// air every element of a sub-step meets the same air, and its two arctangents
// and the swept flow's cosine are then taken once. The air and the sweep are
// compared bit for bit, so a signed zero or a NaN is never taken for another.
struct flow_memo {
  bool known = false;
  std::uint32_t wx = 0, wy = 0, wz = 0;
  float A_use = 0.0f, B_use = 0.0f;
  bool sweep_known = false;
  std::uint32_t effsweep = 0;
  float cos_sweep = 0.0f;
};

std::uint32_t bits_of(float v) { return std::bit_cast<std::uint32_t>(v); }

// One element: returns its lift coefficient for the downwash it sheds.
float wing_element(int en, int el, const wing_washers& washers, flow_memo& memo)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float t = (static_cast<float>(el) + 0.5f) * v.element_len[en];
  const float x = t * f.cos_act_sweep[en] * f.cos_act_dihed[en] * v.lat_sign[en] + v.Xarm[en];
  const float y = t * f.cos_act_sweep[en] * f.sin_act_dihed[en] + v.Yarm[en];
  const float z = t * f.sin_act_sweep[en] + v.Zarm[en];
  if (mnw.cyc_out) dump_element_head(en, el, x, y, z);

  float wx, wy, wz;
  ret_wind_spds_acf(x, y, z, &wx, &wy, &wz, 0);
  if (!memo.known || bits_of(wx) != memo.wx || bits_of(wy) != memo.wy || bits_of(wz) != memo.wz) {
    memo.known = true;
    memo.wx = bits_of(wx), memo.wy = bits_of(wy), memo.wz = bits_of(wz);
    memo.A_use = std::atan2(wy, wz) * con.radtodeg;
    memo.B_use = std::atan2(wx, std::fabs(wz)) * con.radtodeg;
  }
  const float A_use = memo.A_use;
  const float B_use = memo.B_use;

  // Only the flow normal to the swept leading edge counts, unless delta_fac
  // undoes the reduction.
  const float sgn = v.is_left[en] ? -1.0f : 1.0f;
  const float effsweep = B_use * sgn * f.cos_act_dihed[en] + v.sweepnow[en];
  if (!memo.sweep_known || bits_of(effsweep) != memo.effsweep) {
    memo.sweep_known = true;
    memo.effsweep = bits_of(effsweep);
    memo.cos_sweep = std::cos(effsweep * con.degtorad);
  }
  const float c = memo.cos_sweep;
  const float Vinplane = std::sqrt(wx * wx + wy * wy + wz * wz) *
                         fltlim(interp(0.0f, c, 1.0f, 1.0f, v.delta_fac[en], 0), c, 1.0f);

  const float alpha = v.incidence[en][el] + v.incnow[en] + A_use * f.cos_act_dihed[en] -
                      B_use * f.sin_act_dihed[en] * v.lat_sign[en];
  f.del_dir[en][el][0] = -alpha;

  float vx_inc = 0.0f, vy_inc = 0.0f, vz_inc = 0.0f;
  inc_v(&vx_inc, &vy_inc, &vz_inc, x, y, z);
  const float a_rad = alpha * con.degtorad;
  float axilv = Vinplane * std::cos(a_rad) + vz_inc;
  float normv =
      Vinplane * std::sin(a_rad) + vy_inc * f.cos_act_dihed[en] - vx_inc * f.sin_act_dihed[en] * v.lat_sign[en];

  for (int n = 0; n < washers.n; ++n) prop_wash(en, washers.k[n], washers.wash[n], x, y, z, &axilv, &normv);
  if (v.blown_flap_add_speed > 0.0f && f.blown_flap_engage_rat > 0.0f && element_is_blown(en, el) &&
      f.CONT_prop_mode[0] != PROP_MODE_REVERSE)
    axilv += v.blown_flap_add_speed * f.blown_flap_engage_rat * f.CONT_thro_use[0];

  f.v_el[en][el][0] = std::sqrt(axilv * axilv + normv * normv);
  f.alpha_el[en][el][0] = std::atan2(normv, axilv) * con.radtodeg;
  // The downwash is the previous call's: it lags one call behind the lift.
  f.alpha_el[en][el][0] += f.downwash_deg[en][el];
  f.del_dir[en][el][0] += f.alpha_el[en][el][0];
  f.alpha_el[en][el][0] += f.elem_inc_inc[en][el];
  if (mnw.cyc_out) dump_element_incidence(en, el);

  float mod_al = 0.0f, mod_cl = 0.0f, mod_cd = 0.0f, mod_cm = 0.0f;
  control_effects(en, el, &mod_al, &mod_cl, &mod_cd, &mod_cm);
  f.alpha_el[en][el][0] += mod_al;

  float lift, drag, momt;
  const float subcl = F_el_force(mod_cl, mod_cd, mod_cm, &lift, &drag, &momt, en, el, 0);
  f.nrml_force_path[en] += lift;
  f.axil_force_path[en] += drag;
  const float fside_path = -lift * f.sin_act_dihed[en] * v.lat_sign[en];
  const float fnrml_path = lift * f.cos_act_dihed[en];
  addFaero(drag, fside_path, fnrml_path, x, y, z, en, el);
  if (mnw.cyc_out) dump_element_path_force(en, drag, lift, drag, fside_path, fnrml_path);
  f.M += momt * f.cos_act_dihed[en];
  f.N -= momt * f.sin_act_dihed[en] * v.lat_sign[en];
  if (mnw.cyc_out) aero_forcerep("After element:");
  return subcl;
}

// Downwash angles for the next call, from what each wing shed in this one.
void next_downwash(const float* downwash_from)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  // Each element adds its washers in the same order as ever; the angle
  // between two wings is taken once for the pair, not once per element. A
  // wing that shed nothing (absent, or a tail with no wash of its own) adds
  // nothing to any element and is passed over.
  int shedding[PART_MISC_WING_LAST + 1];
  int n_shedding = 0;
  for (int src = PART_WING_FIRST; src <= PART_MISC_WING_LAST; ++src)
    if (downwash_from[src] != 0.0f) shedding[n_shedding++] = src;
  for (int en = PART_WING_FIRST; en <= PART_MISC_WING_LAST; ++en) {
    const int els = part_els(en);
    for (int el = 0; el < els; ++el) f.downwash_deg[en][el] = 0.0f;
    if (!(f.Mach < 1.0f)) continue;
    for (int k = 0; k < n_shedding; ++k) {
      const int src = shedding[k];
      const int* washed = v.in_downwash[en][src];
      float turn = 0.0f;
      bool turn_known = false;
      for (int el = 0; el < els; ++el) {
        if (!washed[el]) continue;
        if (!turn_known) {
          turn = std::cos((v.dihednow[src] - v.dihednow[en]) * con.degtorad);
          turn_known = true;
        }
        f.downwash_deg[en][el] -= downwash_from[src] * turn;
      }
    }
  }
}

}  // namespace

static void set_Q_centroids(const part_table& parts)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  for (int en = 0; en < ACF_PARTS; ++en) {
    if (!parts.here[en]) continue;
    const int blades = en < PART_WING_FIRST ? 4 : 1;
    for (int b = 0; b < blades; ++b) {
      float num = 0.0f, den = 0.0f;
      for (int el = 0; el < part_els(en); ++el) {
        const float q_e = (f.v_el[en][el][b] + 0.001f) * (f.v_el[en][el][b] + 0.001f);
        num += (static_cast<float>(el) + 0.5f) * v.s[en][el] * q_e;
        den += v.s[en][el] * q_e;
      }
      const float d = static_cast<float>(part_els(en)) * den;
      const float loc = d > 0.0f ? fltlim(num / d, 0.0f, 1.0f) : 0.0f;
      f.Q_centroid_loc[en][b] = loc;
      f.Q_centroid_MULT[en][b] = std::sqrt(fltlim(interp(0.5f, 1.0f, 1.0f, 0.0f, loc, 0), 0.0f, 1.0f));
    }
  }
}

void add_wing_element_forces()
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  float downwash_from[ACF_PARTS] = {};
  const part_table parts = present_parts();
  const FLT_foil_names_scope foils;
  const wing_washers washers = washers_of(parts);
  flow_memo memo;
  for (int en = PART_WING_FIRST; en <= PART_LIFT_LAST; ++en) {
    if (!parts.here[en]) continue;
    for (int el = 0; el < part_els(en); ++el) {
      const float subcl = wing_element(en, el, washers, memo);
      const float flicker = f.stalled[en] ? std::fabs(std::sin(mnw.totl_time * STALL_FLICKER_RAD_S)) : 1.0f;
      downwash_from[en] += subcl * v.spec_wash[en] / static_cast<float>(v.els[en]) * flicker;
    }
  }
  next_downwash(downwash_from);
  set_Q_centroids(parts);
}
