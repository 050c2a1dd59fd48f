// Jet and rocket thrust of the user's aircraft: a jet's thrust from its fan
// speed, the air it breathes, its inlet's ram drag and the afterburner, less
// what it gives away to lift fans, blown flaps and rotor pre-rotation; a
// rocket's from the air's density between its sea-level and vacuum figures.
#include <cmath>

#include "2_math_frame_atmo.h"
#include "FLTCALC.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "PROPEL.h"
#include "PROPEL_local.h"

constexpr float RHO_MIN = 0.001f;

float get_rocket_thrust(int en)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const float rho_opt = find_standard_rho(0, v.rock_h_opt);
  // Sea level from the same atmosphere (its table gives 1.22502 kg/m^3 there,
  // not 1.225): an optimum at sea level then takes the mean below instead of
  // a line through two densities a hair apart.
  const float rho_sl = find_standard_rho(0, 0.0f);
  const float rho = con.lcl_r_met;
  float thrust = 0.0f;
  if (rho <= rho_opt) {
    // From vacuum up to the optimum height's density.
    thrust = rho_opt != 0.0f ? v.rock_max_vac + (v.rock_max_opt - v.rock_max_vac) * rho / rho_opt
                             : 0.5f * (v.rock_max_vac + v.rock_max_opt);
  } else {
    // From the optimum down to sea level, the line carried on beyond it.
    thrust = rho_opt != rho_sl
                 ? v.rock_max_opt + (v.rock_max_sl - v.rock_max_opt) * (rho - rho_opt) / (rho_sl - rho_opt)
                 : 0.5f * (v.rock_max_sl + v.rock_max_opt);
  }
  return thrust * f.CONT_thro_use[en] * static_cast<float>(f.ENGN_burning_fuel[en] ? 1 : 0);
}

void do_a_jet(int en)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float n = fltlim(f.ENGN_N1_[en], 0.0f, 100.0f * v.throt_max_FWD);
  const float full_thrust = v.thrust_max * f.ENGN_sigma[en];
  const float idle_thrust = -0.3f * v.face_jet * f.Qstatic;  // the inlet's ram drag
  const float burn_thrust = f.ENGN_burner_on[en] ? v.burner_inc * f.ENGN_sigma[en] : 0.0f;
  const float n_rat = n / 100.0f;
  const float total_thrust = idle_thrust + (full_thrust - idle_thrust) * n_rat * n_rat * n_rat;

  // Shares of the dry thrust diverted to lift fans, blown flaps and rotor
  // pre-rotation.
  float lf = 0.0f;
  const float s_vec = std::sin(f.vert_disc_cant_vector[en] * con.degtorad);
  for (int i = 0; i < v.num_thrustpoints && i < ACF_ENGINES; ++i)
    if (v.prop_type[i] == 6) lf += v.lift_fan_rat * s_vec * s_vec;
  const float bf = f.blown_flap_engage_rat > 0.0f && v.blown_flap_add_speed > 0.0f
                       ? v.blown_flap_throt_red * f.blown_flap_engage_rat
                       : 0.0f;
  const float pr = stg.pre_rotating ? 0.75f : 0.0f;
  f.POINT_thrust[en] = (1.0f - pr) * (1.0f - bf) * (1.0f - lf) * total_thrust + burn_thrust;

  const float rho = fltmax2(con.lcl_r_met, RHO_MIN);
  const float w = PROPEL_signed_sqrt(total_thrust / (v.face_jet * rho));
  f.lift_fan_total_power += 0.75f * total_thrust * lf * w;
  f.pre_rot_total_power += 0.75f * total_thrust * pr * w;

  f.ENGN_power[en] = f.POINT_thrust[en] * f.POINT_DVinc[en];
  f.ENGN_EPR[en] = f.POINT_thrust[en] / v.face_jet / con.lcl_P_pas + 1.0f;
  if (f.CONT_prop_mode[en] == 3) f.POINT_thrust[en] *= -0.5f;  // reverser: half, turned forward

  float vel = f.V_msc + f.POINT_DVinc[en];
  if (vel >= -1.0f && vel <= 1.0f) vel = vel < 0.0f ? -1.0f : 1.0f;
  const float dt = mnw.prd_FM;
  f.POINT_DVinc[en] = (1.0f - dt) * f.POINT_DVinc[en] + dt * f.POINT_thrust[en] / (v.face_jet * rho * std::fabs(vel));

  // Exhaust straight aft pushes toward -z; the vector angles turn it.
  const float T = f.POINT_thrust[en];
  const float a = f.side_disc_cant_cyclic[en] * con.degtorad;
  const float b = f.vert_disc_cant_cyclic[en] * con.degtorad;
  const float X = T * std::sin(a);
  const float Y = T * std::cos(a) * std::sin(b);
  const float Z = -T * std::cos(a) * std::cos(b);
  f.force_XYZ[en][0][0] = X;
  f.force_XYZ[en][0][1] = Y;
  f.force_XYZ[en][0][2] = Z;
  const float* p = f.POINT_XYZ[en];
  addFsprop(0, X, p[1], p[2]);
  addFnprop(0, Y, p[0], p[2]);
  addFaprop(0, Z, p[0], p[1]);
  if (mnw.cyc_out) PROPEL_jet_dump(en, full_thrust, idle_thrust, burn_thrust, total_thrust);
}
