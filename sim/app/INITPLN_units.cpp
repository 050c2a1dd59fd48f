// From the aircraft editor's units (feet, pounds, horsepower, rpm, knots, psi)
// to the flight model's SI units, once per read of the file, with locations
// moved to the centre of gravity.
#include <cmath>

#include "FLTUTIL.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITPLN_local.h"

namespace {

void scale3(float* xyz, float k)
{
  for (int i = 0; i < 3; i++) xyz[i] *= k;
}

// A quotient whose divisor the file left at zero: the quantity it stands for
// is absent (no vectoring travel, no steering tyre, no turning engine), so 0.
float ratio_or_zero(float num, float den) { return den != 0.0f ? num / den : 0.0f; }

void convert_engines(veh_struct& v)
{
  v.power_max *= con.hptowatt;
  v.crit_alt_prop *= con.fttomtrs;
  v.crit_alt_jet *= con.fttomtrs;
  float* engn[4] = {&v.RSC_idlespeed_ENGN, &v.RSC_redline_ENGN, &v.RSC_mingreen_ENGN, &v.RSC_maxgreen_ENGN};
  float* prop[4] = {&v.RSC_idlespeed_PROP, &v.RSC_redline_PROP, &v.RSC_mingreen_PROP, &v.RSC_maxgreen_PROP};
  // Engine 0's gear ratio serves every engine.
  for (int i = 0; i < 4; i++) {
    *engn[i] *= con.rpmtorsc;
    *prop[i] = ratio_or_zero(*engn[i], v.prop_gear_rat[0]);
  }
  v.auto_omega_idle *= con.rpmtorsc;
  v.auto_omega_open *= con.rpmtorsc;
  v.auto_omega_fire *= con.rpmtorsc;
  v.thrust_max *= con.lbstontn;
  v.rock_max_sl *= con.lbstontn;
  v.rock_max_opt *= con.lbstontn;
  v.rock_max_vac *= con.lbstontn;
  v.burner_inc *= con.lbstontn;
  v.face_jet *= con.sftosmtr;
  v.face_rocket *= con.sftosmtr;
  v.rock_h_opt *= con.fttomtrs;
  // Torque at redline, newton-metres.
  v.trq_max_eng = ratio_or_zero(v.power_max, v.RSC_redline_ENGN);
}

void convert_points(veh_struct& v)
{
  float* pts[] = {v.pe_xyz,       v.lanlite1_xyz, v.lanlite2_xyz, v.lanlite3_xyz,
                  v.fuserb1_xyz,  v.fuserb2_xyz,  v.taillite_xyz, v.refuel_xyz};
  for (float* xyz : pts) scale3(xyz, con.fttomtrs);
  scale3(v.puff_xyz, con.lbstontn);
  scale3(v.puff_LMN, con.ftlbtonm);
  scale3(v.tank_X, con.fttomtrs);
  scale3(v.tank_Y, con.fttomtrs);
  scale3(v.tank_Z, con.fttomtrs);
  scale3(v.jett_xyz, con.fttomtrs);
  v.jett_len *= con.fttomtrs;
  scale3(v.cockpit_xyz, con.fttomtrs);
  scale3(v.exhaust_os_xyz, con.fttomtrs);
}

void convert_parts(veh_struct& v)
{
  const float gear_k = con.lbstokgs * con.g / con.fttomtrs;  // lb/ft to N/m
  for (int en = 0; en < ACF_PARTS; en++) {
    float* lens[] = {&v.body_r[en], &v.Xarm[en],  &v.Yarm[en],        &v.Zarm[en],
                     &v.Croot[en],  &v.Ctip[en],  &v.semilen_SEG[en], &v.semilen_JND[en]};
    for (float* f : lens) *f *= con.fttomtrs;
    v.sweep1[en] = fltwrap(v.sweep1[en], -180.0f, 180.0f);
    v.sweep2[en] = fltwrap(v.sweep2[en], -180.0f, 180.0f);
    v.dihed1[en] = fltwrap(v.dihed1[en], -180.0f, 180.0f);
    v.dihed2[en] = fltwrap(v.dihed2[en], -180.0f, 180.0f);
    for (int s = 0; s < ACF_BODY_SECTS; s++) {
      for (int r = 0; r < ACF_BODY_POINTS; r++) {
        v.body_X[en][s][r] *= con.fttomtrs;
        v.body_Y[en][s][r] *= con.fttomtrs;
        v.body_Z[en][s][r] *= con.fttomtrs;
      }
    }
    v.gear_leglen[en] *= con.fttomtrs;
    // The wheels' free nodes the editor stores with a file: drawn as they
    // stand until the first frame places the legs again.
    v.gear_xnodef[en] *= con.fttomtrs;
    v.gear_ynodef[en] *= con.fttomtrs;
    v.gear_znodef[en] *= con.fttomtrs;
    v.strut_comp[en] *= con.fttomtrs;
    v.tire_radius[en] *= con.fttomtrs;
    v.tire_swidth[en] *= con.fttomtrs;
    v.gearcon[en] *= gear_k;
    v.geardmp[en] *= gear_k;
    v.gearstatdef[en] *= con.fttomtrs;
    const float r = v.tire_radius[en];
    v.tire_mi[en] = v.tire_swidth[en] * r * r * 2.0f * r * r * 2500.0f;
    const int els = v.els[en] < ACF_ELEMS ? v.els[en] : ACF_ELEMS;
    for (int el = 0; el < els; el++) {
      v.s[en][el] *= con.sftosmtr;
      v.mac[en][el] *= con.fttomtrs;
    }
  }
  for (int d = 0; d < ACF_GEAR_DOORS; d++) {
    for (int c = 0; c < 4; c++) scale3(v.gear_door_geo[d][c], con.fttomtrs);
    scale3(v.gear_door_loc[d], con.fttomtrs);
  }
}

void convert_singles(veh_struct& v)
{
  float* lens[] = {&v.cgZ_fwd,     &v.cgZ_aft,    &v.cgY,           &v.cgZ,           &v.jato_Y,
                   &v.jato_Z,      &v.brake_Y,    &v.brake_Z,       &v.chute_Y,       &v.chute_Z,
                   &v.tow_hook_Y,  &v.tow_hook_Z, &v.win_hook_Y,    &v.win_hook_Z,    &v.mass_shift_dx,
                   &v.mass_shift_dz, &v.flap_arm, &v.water_rud_longarm, &v.h_eqlbm,   &v.vectarmY,
                   &v.vectarmZ};
  for (float* f : lens) *f *= con.fttomtrs;
  float* masses[] = {&v.m_empty, &v.m_displaced, &v.m_max, &v.m_fuel_tot, &v.m_jettison, &v.mass_shift,
                     &v.tip_weight};
  for (float* f : masses) *f *= con.lbstokgs;
  v.water_rud_area *= con.sftosmtr;
  v.brake_area *= con.sftosmtr;
  v.chute_area *= con.sftosmtr;
  v.jato_thrust *= con.lbstontn;
  v.nw_side_k *= con.lbstontn;
  v.blown_flap_add_speed *= con.ktstomsc;
  v.max_press_diff *= con.enptomep * 144.0f;
  // Nose-wheel cut-off speed in knots to the steering tyre's angular speed.
  const float r = v.steer_gear >= 0 && v.steer_gear < ACF_PARTS ? v.tire_radius[v.steer_gear] : 0.0f;
  v.nw_cutoff_omega *= ratio_or_zero(con.ktstomsc, r);
  for (int w = 0; w < ACF_WPN_STATIONS; w++) {
    v.x_wpn_att[w] *= con.fttomtrs;
    v.y_wpn_att[w] *= con.fttomtrs;
    v.z_wpn_att[w] *= con.fttomtrs;
  }
}

void convert_fuel_and_handling(int p, veh_struct& v)
{
  // Per hour of thrust (jets, rockets) or of power (propeller engines), then per second.
  for (int e = 0; e < ACF_ENGINES; e++) {
    if (en_is_roc(p, e) || en_is_jet(p, e)) v.SFC[e] /= con.g;
    else if (en_is_prop(p, e)) v.SFC[e] *= con.lbstokgs * con.watttohp;
    v.SFC[e] /= 3600.0f;
  }
  float vref = v.Vso_kts * 1.3f;
  vref = vref < 50.0f ? 50.0f : (vref > 250.0f ? 250.0f : vref);
  v.V_ref_ms = con.ktstomsc * vref;
  // Degrees per second to the share of the whole vectoring travel per second;
  // without travel there is nothing to move.
  v.vect_rate = ratio_or_zero(v.vect_rate, v.vect_max_disc - v.vect_min_disc);
  const float face = con.sl_P_pas * v.face_jet;
  v.EPR_max = 1.0f + v.thrust_max / (face > 1.0f ? face : 1.0f);
  v.idle_rat[0] *= 0.75f;
}

void shift_to_cg(veh_struct& v)
{
  const float cy = v.cgY, cz = v.cgZ;
  v.m_displaced_y -= cy;
  // The wheels' stored free nodes are points of the body like the arms.
  for (int en = 0; en < ACF_PARTS; en++) {
    v.Yarm[en] -= cy;
    v.Zarm[en] -= cz;
    v.gear_ynodef[en] -= cy;
    v.gear_znodef[en] -= cz;
  }
  for (int d = 0; d < ACF_GEAR_DOORS; d++) {
    v.gear_door_loc[d][1] -= cy;
    v.gear_door_loc[d][2] -= cz;
  }
  for (int e = 0; e < ACF_ENGINES; e++) v.des_rpm_prp[e] *= con.rpmtorsc;
  for (int w = 0; w < ACF_WPN_STATIONS; w++) {
    v.y_wpn_att[w] -= cy;
    v.z_wpn_att[w] -= cz;
  }
  float* pts[] = {v.pe_xyz,      v.lanlite1_xyz, v.lanlite2_xyz, v.lanlite3_xyz, v.fuserb1_xyz,
                  v.fuserb2_xyz, v.taillite_xyz, v.refuel_xyz,   v.jett_xyz,     v.cockpit_xyz};
  for (float* xyz : pts) {
    xyz[1] -= cy;
    xyz[2] -= cz;
  }
  float* ys[] = {&v.tow_hook_Y, &v.win_hook_Y, &v.chute_Y, &v.brake_Y, &v.jato_Y};
  float* zs[] = {&v.tow_hook_Z, &v.win_hook_Z, &v.chute_Z, &v.brake_Z, &v.jato_Z};
  for (int i = 0; i < 5; i++) {
    *ys[i] -= cy;
    *zs[i] -= cz;
  }
  for (int t = 0; t < ACF_TANKS; t++) {
    v.tank_Y[t] -= cy;
    v.tank_Z[t] -= cz;
  }
  v.cgZ_fwd -= cz;
  v.cgZ_aft -= cz;
  v.cgY -= cy;
  v.cgZ -= cz;
  // The limits lie at least a centimetre either side of the reference.
  if (!(v.cgZ_fwd < v.cgZ - 0.01f)) v.cgZ_fwd = v.cgZ - 0.01f;
  if (!(v.cgZ_aft > v.cgZ + 0.01f)) v.cgZ_aft = v.cgZ + 0.01f;
}

}  // namespace

void INITPLN_units(int p)
{
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  f.over_g = f.over_vne = f.over_vfe = f.over_vle = 0;
  convert_engines(v);
  convert_points(v);
  convert_parts(v);
  convert_singles(v);
  convert_fuel_and_handling(p, v);
  shift_to_cg(v);

  v.tire_s_contact = 0.0f;
  for (int en = PART_GEAR_FIRST; en <= PART_GEAR_LAST; en++) {
    if (!INITPLN_part_here(p, en)) continue;
    v.tire_s_contact += std::sin(4.0f * con.degtorad) * v.tire_radius[en] * v.tire_swidth[en];
  }
  for (int en = 0; en <= PART_FOIL_LAST; en++) {
    if (!INITPLN_part_here(p, en)) continue;
    // A part without elements is refused by the check; it gets no length here.
    v.element_len[en] = v.els[en] > 0 ? v.semilen_SEG[en] / static_cast<float>(v.els[en]) : 0.0f;
    const airfoil_struct& a = v.afl[en];
    v.alpha_max[en] = 0.25f * (a.almax[0][0] + a.almax[0][1] + a.almax[1][0] + a.almax[1][1]);
    v.sweepnow[en] = v.sweep1[en];
    v.dihednow[en] = v.dihed1[en];
    f.sin_act_dihed[en] = std::sin(con.degtorad * v.dihednow[en]);
    f.cos_act_dihed[en] = std::cos(con.degtorad * v.dihednow[en]);
    f.sin_act_sweep[en] = std::sin(con.degtorad * v.sweepnow[en]);
    f.cos_act_sweep[en] = std::cos(con.degtorad * v.sweepnow[en]);
  }
}
