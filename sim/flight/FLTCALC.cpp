// The force build-up of the user's aircraft: the driver that runs the stages
// in their fixed order, and the small stages before the wing elements.
#include "FLTCALC.h"

#include <cmath>

#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_interp.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "PROPEL.h"
#include "WPN_flight.h"

fltcalc_kept_struct fck;
fltcalc_call_struct fcc;

// The flow angles and rates three quarters of a step ahead, by the change
// since the previous call. Only the cycle dump shows them.
static void predict_flow()
{
  const flt_struct& f = flt[0];
  fcc.alpha_use = f.alpha + 0.75f * (f.alpha - fck.o_A);
  fcc.beta_use = f.beta + 0.75f * (f.beta - fck.o_B);
  fcc.P_use = f.Prad + 0.75f * (f.Prad - fck.o_P);
  fcc.Q_use = f.Qrad + 0.75f * (f.Qrad - fck.o_Q);
  fcc.R_use = f.Rrad + 0.75f * (f.Rrad - fck.o_R);
  fck.o_A = f.alpha;
  fck.o_B = f.beta;
  fck.o_P = f.Prad;
  fck.o_Q = f.Qrad;
  fck.o_R = f.Rrad;
}

static part_table test_every_part()
{
  // Past the engines' discs a part the aircraft does not carry is absent
  // whatever its failures say: only the carried ones are put to the test.
  const veh_struct& v = veh[0];
  part_table t;
  for (int en = 0; en < ACF_PARTS; ++en)
    t.here[en] = (en < ENGN_MAX || v.part_eq[en] != 0) && have_this_part(0, en, PART_KIND_DISC) != 0;
  return t;
}

static thread_local const FLT_parts_scope* live_parts = nullptr;

FLT_parts_scope::FLT_parts_scope() : table_(test_every_part()), outer_(live_parts) { live_parts = this; }

FLT_parts_scope::~FLT_parts_scope() { live_parts = outer_; }

part_table present_parts() { return live_parts ? live_parts->table_ : test_every_part(); }

disc_wash wash_of_disc(int k)
{
  const flt_struct& f = flt[0];
  const float D = f.POINT_DVinc[k];
  const float S = f.side_disc_cant_cyclic[k] * con.degtorad;
  const float V = f.vert_disc_cant_cyclic[k] * con.degtorad;
  return {{-D * std::sin(S), -D * std::cos(S) * std::sin(V), D * std::cos(S) * std::cos(V)}};
}

// The per-part sums the wing and gear stages add into.
static void clear_part_sums()
{
  flt_struct& f = flt[0];
  for (int en = 0; en < ACF_PARTS; ++en) {
    f.nrml_force_path[en] = 0.0f;
    f.axil_force_path[en] = 0.0f;
    f.tire_trq[en] = 0.0f;
  }
}

// No ground effect unless a lifting part is above the ground.
static void ground_effect_stage()
{
  flt_struct& f = flt[0];
  for (int en = 0; en < ACF_PARTS; ++en) {
    f.CL_grndeffect[en] = 1.0f;
    f.CD_grndeffect[en] = 1.0f;
  }
  const part_table parts = present_parts();
  for (int en = 0; en <= PART_MISC_WING_LAST; ++en) {
    if (!parts.here[en]) continue;
    const float h_mtrs = ret_ge_hgt_mtrs(en);
    if (h_mtrs > 0.0f) set_ground_effect(en, h_mtrs);
  }
}

// Every source adds to these from zero in each call.
static void clear_totals()
{
  flt_struct& f = flt[0];
  f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
  f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = 0.0f;
  f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0.0f;
  f.L = f.M = f.N = 0.0f;
}

// No blowing below the minimum flap ratio, full blowing at full flap.
static void blown_flaps()
{
  flt_struct& f = flt[0];
  f.blown_flap_engage_rat = fltlim(interp(veh[0].blown_flap_min_engag, 0.0f, 1.0f, 1.0f, f.flap_rat, 0), 0.0f, 1.0f);
  // The jet and propeller stages sum these again.
  f.lift_fan_total_power = 0.0f;
  f.pre_rot_total_power = 0.0f;
}

// A rocket's thrust along minus z, turned by the disc cant, at its thrust point.
static void add_rocket_force(int en)
{
  flt_struct& f = flt[0];
  const float T = f.POINT_thrust[en];
  const float S = f.side_disc_cant_cyclic[en] * con.degtorad;
  const float V = f.vert_disc_cant_cyclic[en] * con.degtorad;
  const float side = T * std::sin(S);
  const float normal = T * std::cos(S) * std::sin(V);
  const float axial = -T * std::cos(S) * std::cos(V);
  f.force_XYZ[en][0][0] = side;
  f.force_XYZ[en][0][1] = normal;
  f.force_XYZ[en][0][2] = axial;
  const float* xyz = f.POINT_XYZ[en];
  addFsprop(0, side, xyz[1], xyz[2]);
  addFnprop(0, normal, xyz[0], xyz[2]);
  addFaprop(0, axial, xyz[0], xyz[1]);
}

static void rocket_engine(int en)
{
  flt_struct& f = flt[0];
  f.POINT_thrust[en] = get_rocket_thrust(en);
  // A fuel flow held away from zero keeps the exhaust speed finite; the
  // held value only divides, so an idle rocket still burns and shows 0.
  float ff = f.ENGN_FF_kgs[en];
  if (ff >= -0.01f && ff <= 0.01f) ff = ff < 0.0f ? -0.01f : 0.01f;
  f.POINT_DVinc[en] = f.POINT_thrust[en] / ff;
  f.ENGN_power[en] = f.POINT_thrust[en] * f.POINT_DVinc[en];
  add_rocket_force(en);
  if (mnw.cyc_out) dump_rocket(en);
}

// Engine state for every engine; jets and rockets push here, the
// propeller engines and tip rockets through their rotors.
static void engine_stage(int i)
{
  const int n = veh[0].num_engines < ACF_ENGINES ? veh[0].num_engines : ACF_ENGINES;
  for (int en = 0; en < n; ++en) {
    init_engine_specs(en, i == 0);  // fuel is burnt once per frame, in the first sub-step
    const int type = veh[0].engn_type[en];
    if (type == 4 || type == 5) do_a_jet(en);
    if (type == 6) rocket_engine(en);
  }
}

// Manoeuvring rockets push at the centre of gravity along one axis each.
static void manoeuvring_rockets()
{
  const flt_struct& f = flt[0];
  const float* puff = veh[0].puff_xyz;
  switch (f.rocket_mode) {
    case 380: addFaprop(0, puff[2], 0.0f, 0.0f); break;
    case 381: addFaprop(0, -puff[2], 0.0f, 0.0f); break;
    case 382: addFsprop(0, puff[0], 0.0f, 0.0f); break;
    case 383: addFsprop(0, -puff[0], 0.0f, 0.0f); break;
    case 384: addFnprop(0, puff[1], 0.0f, 0.0f); break;
    case 385: addFnprop(0, -puff[1], 0.0f, 0.0f); break;
    default: break;
  }
  if (mnw.cyc_out) prop_forcerep("After manuevering rockets:");
}

// The take-off rocket bottle, thrust tilted down by jato_theta from the aft
// axis, burning down its time.
static void jato_bottle()
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float theta = v.jato_theta * con.degtorad;
  addFaprop(0, -v.jato_thrust * std::cos(theta), 0.0f, v.jato_Y);
  addFnprop(0, v.jato_thrust * std::sin(theta), 0.0f, v.jato_Z);
  f.jato_left -= mnw.prd_FM;
  if (f.jato_left < 0.0f) stg.jato_on = 0;
  if (mnw.cyc_out) prop_forcerep("After JATO:");
}

// Reaction puffers: pure moments, scaled by the pilot's controls.
static void reaction_puffers()
{
  flt_struct& f = flt[0];
  const float* lmn = veh[0].puff_LMN;
  f.L += lmn[0] * f.FC_roll;
  f.M += lmn[1] * f.FC_ptch;
  f.N += lmn[2] * f.FC_hdng;
  if (mnw.cyc_out) prop_forcerep("After puffers:");
}

// Small thrusters, each while it fires.
static void thruster_stage()
{
  const float* lmn = veh[0].puff_LMN;
  if (mnw.totl_time < flt[0].rocket_timeout) manoeuvring_rockets();
  if (stg.jato_on) jato_bottle();
  if (stg.puffers_on && (lmn[0] > 0.0f || lmn[1] > 0.0f || lmn[2] > 0.0f)) reaction_puffers();
}

// The generators share what the batteries ask for; a battery charges over
// three minutes.
static void generators_and_batteries()
{
  flt_struct& f = flt[0];
  const int n = veh[0].num_engines < ACF_ENGINES ? veh[0].num_engines : ACF_ENGINES;
  if (n <= 0) {
    f.ENGN_bat_volt[0] = 1.0f;
    return;
  }
  float tot_gen_needed = 0.0f;
  float tot_gen_avail = 0.0f;
  for (int en = 0; en < n; ++en) {
    tot_gen_needed += -f.ENGN_bat_amp[en] + (1.0f - f.ENGN_bat_volt[en]) * 4.0f;
    tot_gen_avail += gen_avail(en);
  }
  const float gen_load_rat = fltlim(tot_gen_needed / fltmax2(tot_gen_avail, 0.01f), 0.0f, 1.0f);
  for (int en = 0; en < n; ++en) {
    f.ENGN_gen_amp[en] = gen_avail(en) * gen_load_rat;
    f.ENGN_bat_amp[en] += tot_gen_avail * gen_load_rat / n;
    f.ENGN_bat_volt[en] = fltlim(f.ENGN_bat_volt[en] + f.ENGN_bat_amp[en] * mnw.prd_FM / 180.0f, 0.0f, 1.0f);
  }
}

// The stages in their fixed order. Two orders matter beyond the summing: the
// mass stage reads the load factors of the previous sub-step, which the totals
// then recompute; and the rates and velocity move only after every force.
void set_vel_flight(int i)
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];

  const FLT_parts_scope parts;
  predict_flow();
  clear_part_sums();
  if (mnw.cyc_out) dump_header();
  ground_effect_stage();
  clear_totals();
  blown_flaps();
  engine_stage(i);
  do_all_props();
  thruster_stage();
  generators_and_batteries();
  if (stg.tow_waiting || stg.tow_inprog || stg.win_waiting || stg.win_inprog) add_tow_winch_forces();
  if (v.jett_is_slung && f.m_jettison > 0.01f) add_slung_load_forces();
  add_wing_element_forces();  // then downwash and the dynamic-pressure centroids
  add_body_forces();
  add_gear_drag_forces();
  if (v.brake_area > 0.0f && f.sbrk_rat > 0.0f) add_speedbrake_forces();
  if (v.chute_area > 0.0f && stg.chute_on) add_chute_forces();
  else chute_stowed();
  steer_nosewheels();
  add_contact_forces();  // ground, water or deck, chosen by the surface under the aircraft
  if (v.jett_is_water) water_load();
  if (stg.wired) add_wire_forces();
  if (stg.cat_waiting || stg.cat_inprog) add_catapult_forces();
  force_weapons();
  mass_and_inertia();
  totals_to_accelerations();
  if (stg.car_inprog) ride_on_mother();
  if (stg.tow_inprog && !f.onground_all) add_towwake_bumps();  // in the tug's wake
  ground_yaw_hold();
  euler_step();
  if (mnw.cyc_out) dump_grand_totals();
  overall_coefficients();
}
