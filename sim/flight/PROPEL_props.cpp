// One propeller, rotor or lift fan by blade elements: for each ring of the
// blade and four blade positions around the disc the local flow, pitch, lift
// and drag, turned into thrust, in-plane force and drag torque; the induced
// velocity of every ring by momentum; the moments on the airframe; a blade tip
// striking the ground.
//
// Disc axes are the aircraft's turned by the disc cant: side angle s about
// y, then vertical angle v about the new x. Disc coordinates are (right, up,
// aft); the shaft points aft.
#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_aero.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_wind.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "PROPEL.h"
#include "PROPEL_local.h"

namespace {

constexpr int LANDUSE_WATER = 14;  // land-use codes 14 and 15 are water
constexpr int LANDUSE_WATER2 = 15;
constexpr float DIRTY_SLOPE = 0.00714285718f;  // per knot above 20 kt: 1/140

struct disc_rot {
  float cs, ss, cv, sv;
  // Disc coordinates into aircraft axes.
  void apply(float x, float y, float z, float* ox, float* oy, float* oz) const
  {
    const float x1 = x * cs - z * ss;
    const float z1 = z * cs + x * ss;
    *ox = x1;
    *oy = y * cv - z1 * sv;
    *oz = z1 * cv + y * sv;
  }
};

bool is_water_cell(int i, int j)
{
  if (i < 0 || j < 0 || i >= REGN_IDIM || j >= REGN_JDIM) return false;
  return landuse[i][j] == LANDUSE_WATER || landuse[i][j] == LANDUSE_WATER2;
}

// The blade tip under the ground stops the disc and fails it.
void tip_strike(int en, float x, float y, float z)
{
  flt_struct& f = flt[0];
  float wx = 0.0f;
  float wy = 0.0f;
  float wz = 0.0f;
  any_to_wrl(x, y, z, &wx, &wy, &wz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  const double tip_y = wy + f.dob_y;
  const bool wet = is_water_cell(f.i, f.j) || is_water_cell(f.i, f.j + 1) || is_water_cell(f.i + 1, f.j + 1) ||
                   is_water_cell(f.i + 1, f.j);
  const bool deck = env.over_carr || env.over_frig || env.over_obs;
  if ((!wet || deck) && tip_y < f.terrain_y_cg) {
    f.ENGN_tacrad[en] = 0.0f;
    f.POINT_tac_rad[en] = 0.0f;
    f.fail_stat[veh[0].prop_type[en] == 5 ? FAIL_TAIL_ROTOR : FAIL_ENGN + en] = FLT_FAIL_FAILED;
  }
}

// The disc working in its own wake at low speed: more induced flow near and
// far from the ground, less once the disc flies out of it.
float dirty_air(float clear_v_kts, float side_v_kts, float hgt_fac)
{
  float dirty = 1.0f;
  if (clear_v_kts <= 20.0f) {
    const float a = 0.75f * hgt_fac + 0.75f;
    dirty = fltlim(a + (1.25f - a) / 5.0f * (clear_v_kts - 15.0f), fltmin2(a, 1.25f), fltmax2(a, 1.25f));
  }
  if (clear_v_kts >= 20.0f) dirty = fltlim(1.25f - (clear_v_kts - 20.0f) * DIRTY_SLOPE, 1.0f, 1.25f);
  return dirty * fltlim(1.0f - 0.02f * (side_v_kts - 20.0f), 0.3f, 1.0f);
}

// Settling with power: descending into its own downwash the rotor's flow
// turns into a vortex ring. 0 outside, 1 in the thick of it.
float settle_ratio(float descent, float dv_below)
{
  float r = 0.0f;
  if (descent >= 0.9f * dv_below && descent <= 1.1f * dv_below)
    r = fltlim((descent - 0.9f * dv_below) / (0.2f * dv_below), 0.0f, 1.0f);
  if (descent >= 1.1f * dv_below && descent <= 1.9f * dv_below) r = 1.0f;
  if (descent >= 1.9f * dv_below && descent <= 2.1f * dv_below)
    r = fltlim((2.1f * dv_below - descent) / (0.2f * dv_below), 0.0f, 1.0f);
  return r;
}

// The swirl each propeller ring induced last frame, the start of this
// frame's solution (its axial flow is kept in the ring's wash speed).
thread_local float ring_swirl[ACF_ENGINES][ACF_RINGS];

// Lift and drag of one blade element of a blade-element momentum propeller,
// N, as F_el_force gives them: along and across the disc's reference
// direction, del_dir from the local flow.
void bem_el_force(int en, int el, int bld, float* lift, float* drag)
{
  const flt_struct& f = flt[0];
  const float V = f.v_el[en][el][bld];
  const PROPEL_section c = PROPEL_section_at(en, el, f.alpha_el[en][el][bld], V);
  const float d = f.del_dir[en][el][bld] * con.degtorad;
  const float sd = std::sin(d);
  const float cd = std::cos(d);
  const float q_S = veh[0].s[en][el] * V * V * con.lcl_r_met * 0.5f;
  *lift = (c.cl * cd + c.cd * sd) * q_S;
  *drag = (c.cd * cd - c.cl * sd) * q_S;
}

// Clock positions 12, 3, 6, 9 as (right, up) unit offsets.
constexpr float CLOCK_X[4] = {0.0f, 1.0f, 0.0f, -1.0f};
constexpr float CLOCK_Y[4] = {1.0f, 0.0f, -1.0f, 0.0f};

}  // namespace

float PROPEL_arm(int en, float e, int along_z)
{
  const veh_struct& v = veh[0];
  int n = static_cast<int>(std::trunc(e));
  const int last = v.els[en] - 1;
  if (n > last) n = last;
  if (n < 0) n = 0;
  float sum = 0.0f;
  for (int i = 0; i <= n && i < ACF_RINGS; ++i) {
    const float sw = v.bladesweep[en][i] * con.degtorad;
    sum += fltlim(e - static_cast<float>(i), 0.0f, 1.0f) * v.element_len[en] * (along_z ? std::sin(sw) : std::cos(sw));
  }
  return sum;
}

float get_dv_total(float dv_total_now, float t, float s, float vgeo, float vedge)
{
  float v_thru = vgeo + dv_total_now;
  if (v_thru >= -1.0f && v_thru <= 1.0f) v_thru = v_thru < 0.0f ? -1.0f : 1.0f;
  const float rho = con.lcl_r_met > 0.001f ? con.lcl_r_met : 0.001f;
  // Taken alone, the axial flow of an edgewise disc in the air from below
  // (an autorotating rotor) nearly vanishes under its own wash, and the
  // wash grew until it cancelled the air that turns the rotor.
  const float term = t / (s * rho * std::sqrt(v_thru * v_thru + vedge * vedge));
  const float dt = mnw.prd_FM;
  return term * dt + dv_total_now * (1.0f - dt);
}

void do_a_prop(int en)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const int kind = v.prop_type[en];

  prop_call_struct c{};
  c.en = en;
  const bool rotor = kind == 3 || kind == 7;
  c.apply_cyclic_def = rotor && (v.cyclic_def_elev > 0.0f || v.cyclic_def_ailn > 0.0f);
  c.apply_disc_tilt = rotor && (v.disc_tilt_elev > 0.0f || v.disc_tilt_ailn > 0.0f);
  c.steer_disc = c.apply_cyclic_def || c.apply_disc_tilt;
  f.force_XYZ[en][0][0] = f.force_XYZ[en][0][1] = f.force_XYZ[en][0][2] = 0.0f;

  const float s_ang = f.side_disc_cant_cyclic[en] * con.degtorad;
  const float v_ang = f.vert_disc_cant_cyclic[en] * con.degtorad;
  const disc_rot R{std::cos(s_ang), std::sin(s_ang), std::cos(v_ang), std::sin(v_ang)};
  c.cossidecant = R.cs;
  c.sinsidecant = R.ss;
  c.cosvertcant = R.cv;
  c.sinvertcant = R.sv;
  c.X_aft = -R.ss;
  c.Y_aft = -R.cs * R.sv;
  c.Z_aft = R.cs * R.cv;

  // The air at the hub, with the aircraft's rotation, in disc axes.
  const float* hub = f.POINT_XYZ[en];
  float vx_inc = 0.0f;
  float vy_inc = 0.0f;
  float vz_inc = 0.0f;
  inc_v(&vx_inc, &vy_inc, &vz_inc, hub[0], hub[1], hub[2]);
  const float vx = f.vx_air_on_acf + vx_inc;
  const float vy = f.vy_air_on_acf + vy_inc;
  const float vz = f.vz_air_on_acf + vz_inc;
  // The flow the aircraft's rotation makes at the hub, along the shaft: for
  // a disc that is not canted the aft component, for a tail rotor the
  // sideways one, so that its thrust damps a yaw as it does a sideslip.
  const float v_inc_axial = vx_inc * c.X_aft + vy_inc * c.Y_aft + vz_inc * c.Z_aft;
  float v_rgt = vx * R.cs + vy * (-R.ss * R.sv) + vz * (R.ss * R.cv);
  float v_up = vy * R.cv + vz * R.sv;
  float v_aft = vx * c.X_aft + vy * c.Y_aft + vz * c.Z_aft;
  if (kind == 6) {
    v_rgt = v_up = 0.0f;  // a lift fan sits in its duct
    if (f.vect_rat < 0.01f) v_aft = 0.0f;
  }
  const float v_aft_aero = 0.5f * f.POINT_DVinc[en] + v_aft;
  const float clear_v_kts = con.msctokts * std::sqrt(v_aft_aero * v_aft_aero + v_rgt * v_rgt + v_up * v_up);
  const float v_edge = std::sqrt(v_rgt * v_rgt + v_up * v_up);  // the air crossing the disc
  const float side_v_kts = con.msctokts * v_edge;

  float hgt_fac = 1.0f;
  if (v.semilen_JND[en] > 0.0f) {
    const float hgt_rat = ret_ge_hgt_mtrs(en) / (2.0f * v.semilen_JND[en]);  // in disc diameters
    if (hgt_rat > 0.0f) hgt_fac = fltlim(hgt_rat, 0.0f, 1.0f);
  }
  // A lifting rotor's rings take the air crossing the disc into their own
  // momentum (Glauert's edgewise inflow), so that air thins its wash once
  // already: the cross-flow loss is not taken again.
  const bool glauert = rotor && FLT_rotor_disc(0, en);
  float dirty_fac = dirty_air(clear_v_kts, glauert ? 0.0f : side_v_kts, hgt_fac);
  float air_rand = 0.0f;
  const float dv_below = 0.6f * f.POINT_DVinc[en];
  const float descent = -v_aft;
  if (c.steer_disc && side_v_kts < 10.0f && descent > 0.0f && dv_below > 0.0f && descent >= 0.9f * dv_below &&
      descent <= 2.1f * dv_below) {
    const float settle = settle_ratio(descent, dv_below);
    dirty_fac *= 2.0f * settle + 1.0f;
    air_rand = 2.0f * settle;
  }

  f.POINT_drag_TRQ[en] = 0.0f;
  f.POINT_thrust[en] = 0.0f;
  const bool cw = v.prop_dir[en] > 0.0f;
  const float sense = v.prop_dir[en];
  if (mnw.cyc_out) {
    const float v_hub[3] = {vx, vy, vz};
    const float v_disc[4] = {v_aft, v_aft_aero, v_rgt, v_up};
    PROPEL_disc_header(en, dirty_fac, air_rand, clear_v_kts, side_v_kts, v_hub, v_disc);
  }
  c.cyclic_control_rat = 1.0f;
  if (c.steer_disc) PROPEL_rotor_cyclic(c);

  const float nb4 = v.num_blades[en] * 0.25f;  // blades at each of the four positions
  const float w = f.POINT_tac_rad[en];
  // A new random pick every half second; a clock that a fast-backward replay
  // ran below zero still picks inside the table.
  const long half_seconds = std::lround(2.0f * mnw.totl_time);
  const int t2 = static_cast<int>((half_seconds % RANDRAT_DIM + RANDRAT_DIM) % RANDRAT_DIM);
  const int els = v.els[en] < ACF_RINGS ? v.els[en] : ACF_RINGS;
  const bool bem = PROPEL_uses_bem(en);
  // The cyclic blade angles are the disc's, the same for every ring.
  const float sin_cyc_elev = std::sin(f.cyclic_elev_blad_alph[en] * con.degtorad);
  const float sin_cyc_ailn = std::sin(f.cyclic_ailn_blad_alph[en] * con.degtorad);
  for (int el = 0; el < els; ++el) {
    float ringthrust = 0.0f;
    float dv_disc = 0.5f * f.RING_DVinc[en][el] * dirty_fac;
    float swirl = 0.0f;
    if (mnw.cyc_out) PROPEL_element_header(en, el);
    const float X_arm = PROPEL_arm(en, static_cast<float>(el) + 0.5f, 0);
    const float Z_arm = PROPEL_arm(en, static_cast<float>(el) + 0.5f, 1);
    const float sw = v.bladesweep[en][el] * con.degtorad;
    const float r = std::sqrt(sqr(X_arm * std::cos(sw)) + sqr(Z_arm * std::sin(sw)));
    const float rotationspeed = w * r;
    if (bem) {
      const PROPEL_ring_flow guess{0.5f * f.RING_DVinc[en][el], ring_swirl[en][el], 0.0f, 0.0f};
      const PROPEL_ring_flow ring =
          PROPEL_bem_ring(en, el, r, v_aft, w, f.POINT_pitch_deg_use[en] + v.incidence[en][el], guess);
      dv_disc = ring.u_axial;
      swirl = ring.u_swirl;
      ring_swirl[en][el] = swirl;
      f.RING_DVinc[en][el] = 2.0f * ring.u_axial;  // the far wake's, twice the disc's
    }
    // A quarter turn's flapping: the cyclic angle swept in 90 degrees of rotation.
    const float quarter_rate = w * con.radtodeg / 90.0f;
    const float flap_ptch = X_arm * sin_cyc_elev * quarter_rate;
    const float flap_roll = X_arm * sin_cyc_ailn * quarter_rate;
    for (int bld = 0; bld < FLT_CLOCKS; ++bld) {
      // A steered disc's blades act a quarter turn on in their rotation.
      int pos = bld;
      if (c.steer_disc) pos = cw ? (bld + 1) % 4 : (bld + 3) % 4;
      const float X_cent_prp = CLOCK_X[pos] * X_arm;
      const float Y_cent_prp = CLOCK_Y[pos] * X_arm;
      const float Z_cent_prp = 0.0f;
      float X_cent_acf = 0.0f;
      float Y_cent_acf = 0.0f;
      float Z_cent_acf = 0.0f;
      R.apply(X_cent_prp, Y_cent_prp, Z_cent_prp, &X_cent_acf, &Y_cent_acf, &Z_cent_acf);
      X_cent_acf += hub[0];
      Y_cent_acf += hub[1];
      Z_cent_acf += hub[2];
      float wind_x = 0.0f;
      float wind_y = 0.0f;
      float wind_z = 0.0f;
      ret_wind_spds_acf(X_cent_acf, Y_cent_acf, Z_cent_acf, &wind_x, &wind_y, &wind_z, 0);
      const float wind_z_dis = (wind_z * R.cv - wind_y * R.sv) * R.cs - wind_x * R.ss;
      float DVnormal = wind_z_dis + v_inc_axial + dv_disc + dv_disc * air_rand * randrat[(bld + t2) % RANDRAT_DIM];

      float vin = rotationspeed - swirl;
      float cyclic = 0.0f;
      const float cyc_ail = c.apply_cyclic_def ? f.cyclic_ailn_blad_alph[en] * sense : 0.0f;
      const float cyc_elv = c.apply_cyclic_def ? f.cyclic_elev_blad_alph[en] * sense : 0.0f;
      const float fl_roll = c.apply_cyclic_def ? flap_roll * sense : 0.0f;
      const float fl_ptch = c.apply_cyclic_def ? flap_ptch * sense : 0.0f;
      switch (bld) {  // the flow always at the nominal positions 12, 3, 6, 9
        case 0:
          vin += cw ? -v_rgt : v_rgt;
          cyclic -= cyc_ail;
          DVnormal += fl_roll;
          break;
        case 1:
          vin += cw ? v_up : -v_up;
          cyclic += cyc_elv;
          DVnormal -= fl_ptch;
          break;
        case 2:
          vin += cw ? v_rgt : -v_rgt;
          cyclic += cyc_ail;
          DVnormal -= fl_roll;
          break;
        default:
          vin += cw ? -v_up : v_up;
          cyclic -= cyc_elv;
          DVnormal += fl_ptch;
          break;
      }
      const float pitch = f.POINT_pitch_deg_use[en] + v.incidence[en][el] + cyclic;
      f.del_dir[en][el][bld] = con.radtodeg * std::atan2(-DVnormal, vin);
      f.v_el[en][el][bld] = std::sqrt(vin * vin + DVnormal * DVnormal);
      f.alpha_el[en][el][bld] = pitch + f.del_dir[en][el][bld];

      float lift = 0.0f;
      float drag = 0.0f;
      float momt = 0.0f;
      if (bem) bem_el_force(en, el, bld, &lift, &drag);
      else F_el_force(0.0f, 0.0f, 0.0f, &lift, &drag, &momt, en, el, bld);
      float disc_anti_rot = drag * nb4;
      float faxil_disc = -lift * nb4;  // negative is forward
      float fnrml_disc = 0.0f;
      float fside_disc = 0.0f;
      if ((bld == 1 && cw) || (bld == 3 && !cw)) fnrml_disc = disc_anti_rot;
      if ((bld == 3 && cw) || (bld == 1 && !cw)) fnrml_disc = -disc_anti_rot;
      if ((bld == 0 && cw) || (bld == 2 && !cw)) fside_disc = -disc_anti_rot;
      if ((bld == 2 && cw) || (bld == 0 && !cw)) fside_disc = disc_anti_rot;
      if (v.engn_type[en] == 7 && el == v.els[en] - 1) {
        // Tip rockets push along the blade's chord: thrust and torque only.
        const float T = get_rocket_thrust(en) * nb4;
        const float p = f.POINT_pitch_deg_use[en] * con.degtorad;
        faxil_disc -= T * std::sin(p);
        disc_anti_rot -= T * std::cos(p);
      }
      ringthrust -= faxil_disc;
      f.POINT_thrust[en] -= faxil_disc;
      f.POINT_drag_TRQ[en] += disc_anti_rot * std::sqrt(Z_arm * Z_arm + X_arm * X_arm);

      float fside_acft = 0.0f;
      float fnrml_acft = 0.0f;
      float faxil_acft = 0.0f;
      R.apply(fside_disc, fnrml_disc, faxil_disc, &fside_acft, &fnrml_acft, &faxil_acft);
      float fside_shaf = 0.0f;
      float fnrml_shaf = 0.0f;
      float faxil_shaf = 0.0f;
      R.apply(0.0f, 0.0f, faxil_disc, &fside_shaf, &fnrml_shaf, &faxil_shaf);
      f.faxil_prop_acf += faxil_acft;
      f.fside_prop_acf += fside_acft;
      f.fnrml_prop_acf += fnrml_acft;
      f.force_XYZ[en][0][2] += faxil_acft;
      f.force_XYZ[en][0][0] += fside_acft;
      f.force_XYZ[en][0][1] += fnrml_acft;

      addFaprop_MOMENT_ONLY(faxil_disc, X_cent_prp, Y_cent_prp, &c.M_PRP_on_HUB, &c.N_PRP_on_HUB);
      addFsprop_MOMENT_ONLY(fside_disc, Y_cent_prp, Z_cent_prp, &c.L_PRP_on_HUB, &c.N_PRP_on_HUB);
      addFnprop_MOMENT_ONLY(fnrml_disc, X_cent_prp, Z_cent_prp, &c.L_PRP_on_HUB, &c.M_PRP_on_HUB);
      addFaprop_MOMENT_ONLY(faxil_acft, hub[0], hub[1], &c.M_HUB_on_COG, &c.N_HUB_on_COG);
      addFsprop_MOMENT_ONLY(fside_acft, hub[1], hub[2], &c.L_HUB_on_COG, &c.N_HUB_on_COG);
      addFnprop_MOMENT_ONLY(fnrml_acft, hub[0], hub[2], &c.L_HUB_on_COG, &c.M_HUB_on_COG);
      addFaprop_MOMENT_ONLY(faxil_shaf, X_cent_acf, Y_cent_acf, &c.M_PRP_on_COG, &c.N_PRP_on_COG);
      addFsprop_MOMENT_ONLY(fside_shaf, Y_cent_acf, Z_cent_acf, &c.L_PRP_on_COG, &c.N_PRP_on_COG);
      addFnprop_MOMENT_ONLY(fnrml_shaf, X_cent_acf, Z_cent_acf, &c.L_PRP_on_COG, &c.M_PRP_on_COG);

      if (el == v.els[en] - 1) tip_strike(en, X_cent_acf, Y_cent_acf, Z_cent_acf);
    }
    if (!bem) f.RING_DVinc[en][el] = get_dv_total(f.RING_DVinc[en][el], ringthrust, v.ringarea[en][el], v_aft, v_edge);
  }
  f.POINT_DVinc[en] = get_dv_total(f.POINT_DVinc[en], f.POINT_thrust[en], v.discarea[en], v_aft, v_edge);
  if (mnw.cyc_out) prop_forcerep("Before torque applications:");

  if (c.steer_disc) {
    PROPEL_rotor_head(c);
  } else {
    // Gyroscopic moments of the spinning disc as the aircraft turns.
    const float wa = std::fabs(w);
    const float I = v.mi_prop_rpm[en];
    const float L_gyro = -f.Prad * I * wa * std::sqrt(c.Y_aft * c.Y_aft + c.X_aft * c.X_aft);
    const float M_gyro = -f.Qrad * I * wa * std::sqrt(c.Z_aft * c.Z_aft + c.Y_aft * c.Y_aft);
    const float N_gyro = -f.Rrad * I * wa * std::sqrt(c.Z_aft * c.Z_aft + c.X_aft * c.X_aft);
    f.L += c.L_PRP_on_COG + L_gyro - N_gyro * sense * c.sinsidecant + M_gyro * sense * c.sinvertcant;
    f.M += c.M_PRP_on_COG + M_gyro - N_gyro * sense * c.cossidecant;
    f.N += c.N_PRP_on_COG + N_gyro + M_gyro * sense * c.cosvertcant;
    if (mnw.cyc_out) {
      PROPEL_gyro_report(c, L_gyro, M_gyro, N_gyro);
      prop_forcerep("After torque applications:");
    }
  }
  if (rotor) PROPEL_rotor_cone(en);
  else f.POINT_cone_rad[en] = 0.0f;

  float P = f.ENGN_power[en];
  if (P >= -0.1f && P <= 0.1f) P = P < 0.0f ? -0.1f : 0.1f;
  f.POINT_prop_eff[en] = f.POINT_thrust[en] * f.AV_msc / P;
  const float X = fltlim(f.POINT_prop_eff[en], 0.5f, 1.0f);
  float wash = (1.0f - X) * f.POINT_DVinc[en] * 0.25f;
  if (wash < 0.0f) wash = 0.0f;
  else if (wash > 0.5f * f.POINT_DVinc[en]) wash = 0.5f * f.POINT_DVinc[en];
  f.POINT_side_wash[en] = wash;
}
