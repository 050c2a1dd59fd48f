// The rotor head of a steerable helicopter or autogyro rotor: the pilot's
// cyclic turned into blade angles (with pitch-flap coupling), the disc's tilt
// against the shaft integrated from the moments the blades make, the stops
// (mast bumping), the flapping-hinge offset moment, and the coning angle.
#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "PROPEL_local.h"

void PROPEL_rotor_cyclic(prop_call_struct& c)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const int en = c.en;
  if (v.vect_EQ) {
    // The cyclic fades out as the nacelle turns toward forward flight.
    const float s = std::sin(f.vert_disc_cant_vector[en] * con.degtorad);
    c.cyclic_control_rat = PROPEL_signed_sqrt(s);
  }
  const float ccr = c.cyclic_control_rat;
  const float sZ = v.Zarm[en] < 0.0f ? -1.0f : 1.0f;
  const float sX = v.Xarm[en] < 0.0f ? -1.0f : 1.0f;
  f.cyclic_ailn_command[en] = v.cyclic_def_ailn * f.FC_roll * ccr - v.diff_cycl_with_hdng_lat * f.FC_hdng * ccr * sZ;
  const float trim = f.rotr_trim * (v.rotor_trim_max_fwd + f.FC_ptch * (v.rotor_trim_max_aft - v.rotor_trim_max_fwd));
  f.cyclic_elev_command[en] =
      v.cyclic_def_elev * f.FC_ptch * ccr + v.diff_cycl_with_hdng_lon * f.FC_hdng * ccr * sX + trim;
  // Only what the disc does not already have is asked of the blades.
  const float E = f.cyclic_elev_command[en] - f.cyclic_elev_disc_tilt[en];
  const float A = f.cyclic_ailn_command[en] - f.cyclic_ailn_disc_tilt[en];
  const float sd3 = std::sin(v.delta3 * con.degtorad);
  f.cyclic_elev_blad_alph[en] = E - con.radtodeg * std::atan(sd3 * std::tan(A * con.degtorad));
  f.cyclic_ailn_blad_alph[en] = A + con.radtodeg * std::atan(sd3 * std::tan(E * con.degtorad));
}

// The disc's precession rate toward the rate its hub moment would give,
// taking the moment's acceleration at most, averaged with the old rate.
static void precess(float& rate, float moment, float term, float I)
{
  const float step = rate + moment / I * mnw.prd_FM;
  if (term >= 0.0f) rate = 0.5f * fltmin2(step, term) + 0.5f * rate;
  if (term <= 0.0f) rate = 0.5f * fltmax2(rate + moment / I * mnw.prd_FM, term) + 0.5f * rate;
}

void PROPEL_rotor_head(prop_call_struct& c)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const int en = c.en;
  const float dt = mnw.prd_FM;
  const float ccr = c.cyclic_control_rat;
  const float I = v.mi_prop_rpm[en];
  const float w = f.POINT_tac_rad[en];

  // The aircraft's own rotation seen in the disc plane.
  const float Q_from_acf = f.Qrad * std::sqrt(c.Z_aft * c.Z_aft + c.Y_aft * c.Y_aft);
  const float R_from_acf = f.Prad * std::sqrt(c.Y_aft * c.Y_aft + c.X_aft * c.X_aft) +
                           f.Rrad * std::sqrt(c.Z_aft * c.Z_aft + c.X_aft * c.X_aft);
  c.M_PRP_on_HUB -= (f.Q_rotor_rad[en] + Q_from_acf) * I * w;
  c.N_PRP_on_HUB -= (f.R_rotor_rad[en] + R_from_acf) * I * w;
  const float Rtip = PROPEL_arm(en, static_cast<float>(v.els[en]), 0);
  c.M_PRP_on_HUB -= v.prop_mass[en] * Rtip * 0.01f * f.cyclic_elev_disc_tilt[en];
  c.N_PRP_on_HUB -= v.prop_mass[en] * Rtip * 0.01f * f.cyclic_ailn_disc_tilt[en];

  if (c.apply_cyclic_def) {
    const float wd = fltmax2(std::fabs(w), 1.0f);
    precess(f.Q_rotor_rad[en], c.M_PRP_on_HUB, c.M_PRP_on_HUB / (I * wd) - Q_from_acf, I);
    precess(f.R_rotor_rad[en], c.N_PRP_on_HUB, c.N_PRP_on_HUB / (I * wd) - R_from_acf, I);
  }
  if (c.apply_disc_tilt) {
    // A rigid head reaches the commanded tilt in one step.
    f.R_rotor_rad[en] = (v.disc_tilt_ailn * f.FC_roll * ccr - f.cyclic_ailn_disc_tilt[en]) / dt * con.degtorad;
    f.Q_rotor_rad[en] = (v.disc_tilt_elev * f.FC_ptch * ccr - f.cyclic_elev_disc_tilt[en]) / dt * con.degtorad;
  }
  f.cyclic_elev_disc_tilt[en] += f.Q_rotor_rad[en] * dt * con.radtodeg;
  f.cyclic_ailn_disc_tilt[en] += f.R_rotor_rad[en] * dt * con.radtodeg;

  // At its stops the disc bumps the mast and passes its moment on.
  const float e_stop = ccr * 2.0f * v.cyclic_def_elev;
  const float a_stop = ccr * 2.0f * v.cyclic_def_ailn;
  const float te = f.cyclic_elev_disc_tilt[en];
  const float ta = f.cyclic_ailn_disc_tilt[en];
  if ((te > e_stop && c.M_PRP_on_HUB > 0.0f) || (te < -e_stop && c.M_PRP_on_HUB < 0.0f) || c.apply_disc_tilt)
    f.M += c.M_PRP_on_HUB;
  if ((ta > a_stop && c.N_PRP_on_HUB > 0.0f) || (ta < -a_stop && c.N_PRP_on_HUB < 0.0f) || c.apply_disc_tilt) {
    f.N += c.N_PRP_on_HUB * c.cosvertcant;
    f.L += c.N_PRP_on_HUB * c.sinvertcant;
  }
  if (mnw.cyc_out) {
    cyc << "M_PRP_on_HUB_prp_coord=";
    cyc_num(2, 10, c.M_PRP_on_HUB);
    cyc << "\nN_PRP_on_HUB_prp_coord=";
    cyc_num(2, 10, c.N_PRP_on_HUB);
    cyc << "\n\n";
    prop_forcerep("After mast-bumping:");
  }

  if (c.apply_cyclic_def) {
    f.cyclic_elev_disc_tilt[en] = fltlim(f.cyclic_elev_disc_tilt[en], -e_stop, e_stop);
    f.cyclic_ailn_disc_tilt[en] = fltlim(f.cyclic_ailn_disc_tilt[en], -a_stop, a_stop);
    // The blades' pull on an offset hinge tilts the hub with the disc.
    const float f_cf = w * w * Rtip * 0.7071f * v.prop_mass[en];
    const float arm = f_cf * 0.7071f * v.flap_arm;
    const float dM = std::sin(f.cyclic_elev_disc_tilt[en] * con.degtorad) * arm;
    const float sa = std::sin(f.cyclic_ailn_disc_tilt[en] * con.degtorad) * arm;
    const float dN = sa * c.cosvertcant;
    const float dL = sa * c.sinvertcant;
    f.M += dM;
    f.N += dN;
    f.L += dL;
    if (mnw.cyc_out) {
      PROPEL_three("L_f_centrifugal=", dL, "M_f_centrifugal=", dM, "N_f_centrifugal=", dN);
      prop_forcerep("After centrifugal force:");
    }
  }
  f.L += c.L_HUB_on_COG;
  f.M += c.M_HUB_on_COG;
  f.N += c.N_HUB_on_COG;
  if (mnw.cyc_out) {
    PROPEL_three("L_HUB_on_COG_acf_coord=", c.L_HUB_on_COG, "M_HUB_on_COG_acf_coord=", c.M_HUB_on_COG,
                 "N_HUB_on_COG_acf_coord=", c.N_HUB_on_COG);
    prop_forcerep("After torque applications:");
  }
}

void PROPEL_rotor_cone(int en)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM;
  const float w = f.POINT_tac_rad[en];
  // The blade mass figure is taken off the thrust as it stands: a mass, not
  // its weight, so the balance leans toward coning up.
  float force_up = f.POINT_thrust[en] - v.prop_mass[en];
  float force_out = w * w * PROPEL_arm(en, 0.5f * static_cast<float>(v.els[en]), 0) * v.prop_mass[en];
  if (force_up >= -0.01f && force_up <= 0.01f) force_up = force_up < 0.0f ? -0.01f : 0.01f;
  if (force_out >= -0.01f && force_out <= 0.01f) force_out = force_out < 0.0f ? -0.01f : 0.01f;
  const float lim = 8.0f * con.degtorad;
  const float cone = fltlim(std::atan(force_up / force_out), -lim, lim);
  f.POINT_cone_rad[en] = cone * dt + f.POINT_cone_rad[en] * (1.0f - dt);
}
