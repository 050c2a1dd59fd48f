// The full-physics frame of the user's aircraft: two sub-steps of half the
// frame period. In each, the build-up advances the rates and the velocity
// first; the attitude and position then move with the new values (a
// semi-implicit Euler step), and everything the next build-up reads about the
// motion is derived afresh.
#include "integ_acf.h"

#include <cmath>

#include "2_math_frame_axis.h"
#include "FLTCALC.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_ground.h"
#include "FLTUTIL_wind.h"
#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_shift.h"
#include "SCN_VECTORS_quat.h"
#include "SURF_query.h"
#include "WPN_flight.h"
#include "integ_acf_local.h"

// The body rates over the half step as a small heading, pitch and roll turn,
// applied on the right: in the aircraft's own axes.
static void integrate_attitude(flt_struct& f, float dt)
{
  float dq[4];
  init_quaternion(f.Rrad * dt * con.radtodeg, f.Qrad * dt * con.radtodeg, f.Prad * dt * con.radtodeg, dq);
  mul_quat(f.q, dq, f.q);
  quat_to_euler(f.q, &f.psi, &f.the, &f.phi);
}

// A requested stability test offsets the attitude once by one degree; the
// build-up reports the response while the flag is 1.
static void stability_test_offsets(flt_struct& f)
{
  if (msc.stab_ptch_test == 2) {
    msc.stab_ptch_test = 1;
    f.the += 1.0f;
    init_quaternion(f.psi, f.the, f.phi, f.q);
  }
  if (msc.stab_hdng_test == 2) {
    msc.stab_hdng_test = 1;
    f.psi -= 1.0f;
    init_quaternion(f.psi, f.the, f.phi, f.q);
  }
}

// Carried under aircraft 1 before an air drop: the two jettison points
// coincide.
static void pin_to_mother(flt_struct& f, int p)
{
  const flt_struct& m = flt[1];
  const float* own = veh[p].jett_xyz;
  const float* mother = veh[1].jett_xyz;
  float dx, dy, dz;
  any_to_wrl(mother[0] - own[0], mother[1] - own[1], mother[2] - own[2], &dx, &dy, &dz, m.sin_psi, m.cos_psi,
             m.sin_the, m.cos_the, m.sin_phi, m.cos_phi);
  f.dob_x = m.dob_x + dx;
  f.dob_y = m.dob_y + dy;
  f.dob_z = m.dob_z + dz;
}

static void integrate_position(flt_struct& f, int p, float dt)
{
  if (stg.car_inprog) {
    pin_to_mother(f, p);
  } else {
    f.dob_x += f.vx * dt;
    f.dob_y += f.vy * dt;
    f.dob_z += f.vz * dt;
  }
  // A start never leaves the aircraft below its gear. The compare and the
  // stored height are in single precision.
  if (mnw.first_miss_cycle) {
    float svx, svy, svz;
    const float ground = find_local_y(static_cast<float>(f.dob_x), static_cast<float>(f.dob_z), &svx, &svy, &svz,
                                      &f.i, &f.j, 1);
    f.dob_y = fltmax2(static_cast<float>(f.dob_y), ground + veh[0].h_eqlbm);
  }
}

// The vertical speed along the local vertical at the aircraft, which leans
// from the region's y axis away from the region's reference point.
static float local_vertical_speed(const flt_struct& f)
{
  const float lat0 = env.lat_sou + lat_secs_os[env.planet];
  const float lon0 = env.lon_wes + lon_secs_os[env.planet];
  const float dlat = fltwrap(static_cast<float>(f.dob_lat) - lat0, -90.0f, 90.0f);
  const float dlon = fltwrap(static_cast<float>(f.dob_lon) - lon0, -180.0f, 180.0f);
  float q_shift[4];
  axis_shift_to_quat(dlat, dlon, q_shift);
  float ve, vu, vs;
  rot_quat(q_shift, f.vx, f.vy, f.vz, &ve, &vu, &vs);
  return vu;
}

static void flight_path(flt_struct& f)
{
  const float h = fltlim(std::sqrt(f.vx * f.vx + f.vz * f.vz), 0.01f, 9.9e9f);
  f.v_path = std::atan(f.vy / h) * con.radtodeg;
  // Track: atan2 of east over north; north is -z.
  f.h_path = fltwrap(std::atan2(f.vx, -f.vz) * con.radtodeg, 0.0f, 360.0f);
}

static void attitude_trig(flt_struct& f)
{
  f.sin_the = std::sin(f.the * con.degtorad);
  f.cos_the = std::cos(f.the * con.degtorad);
  f.sin_psi = std::sin(f.psi * con.degtorad);
  f.cos_psi = std::cos(f.psi * con.degtorad);
  f.sin_phi = std::sin(f.phi * con.degtorad);
  f.cos_phi = std::cos(f.phi * con.degtorad);
}

// Angle of attack from the air coming up from below onto an aircraft moving
// forward (air flowing aft, +z); sideslip from the air coming from the right.
static void flow_angles(flt_struct& f)
{
  f.alpha = std::atan2(f.vy_air_on_acf, f.vz_air_on_acf) * con.radtodeg;
  f.beta = std::atan2(f.vx_air_on_acf, std::fabs(f.vz_air_on_acf)) * con.radtodeg;
  f.sin_alph = std::sin(f.alpha * con.degtorad);
  f.cos_alph = std::cos(f.alpha * con.degtorad);
  f.sin_beta = std::sin(f.beta * con.degtorad);
  f.cos_beta = std::cos(f.beta * con.degtorad);
  f.AV_msc = std::sqrt(f.vx_air_on_acf * f.vx_air_on_acf + f.vy_air_on_acf * f.vy_air_on_acf +
                       f.vz_air_on_acf * f.vz_air_on_acf);
}

static void sub_step(flt_struct& f, int p, int i)
{
  const float dt = mnw.prd_FM;
  set_vel_flight(i);
  if (stg.car_inprog) init_quaternion(flt[1].psi, flt[1].the, flt[1].phi, f.q);
  if (!net.getting_loc_0) integrate_attitude(f, dt);
  stability_test_offsets(f);
  if (!net.getting_loc_0) integrate_position(f, p, dt);
  air_data_substep(local_vertical_speed(f));
  flight_path(f);
  attitude_trig(f);
  wrl_to_any(f.vx, f.vy, f.vz, &f.vx_acf_axis, &f.vy_acf_axis, &f.vz_acf_axis, f.sin_psi, f.cos_psi, f.sin_the,
             f.cos_the, f.sin_phi, f.cos_phi);
  ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 1);
  flow_angles(f);
  // Only the first sub-step of the frame is dumped.
  mnw.cyc_out = 0;
}

void update_with_fullsim2(int p)
{
  if (p != 0) {
    __MACIBM_alert(0, "I cannot do a update_with_fullsim2 with p!=0!", "", "", "", ALERT_FATAL, "integ_acf", 688);
    return;
  }
  flt_struct& f = flt[0];
  // What lies under the aircraft this frame: decks, roofs and runways set the
  // surface the contact stages and the ground query read.
  SURF_scene_query(f.dob_x, f.dob_y, f.dob_z);
  // Every callee of the sub-steps sees the half period.
  mnw.prd_FM *= 0.5f;
  sub_step(f, p, 0);
  sub_step(f, p, 1);
  mnw.prd_FM *= 2.0f;

  mnw.dis_travelled += mnw.prd_FM * f.V_msc;
  integ_weapons(p);
  air_data_after_step();
}
