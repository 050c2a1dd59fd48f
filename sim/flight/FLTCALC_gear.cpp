// One contact point of the user's aircraft on the ground or a deck: a strut
// (or scrape) spring and damper along the surface normal, tyre friction along
// and across the wheel, brake torque and wheel spin, castering, tyre wear and
// blow-out, smoke and dust, and the bump sounds.
//
// World axes x east, y up, z south; aircraft axes x right, y up, z aft.
#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_ground.h"
#include "HL_DRPLANE_rest.h"
#include "HL_MATH_FUN.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"

gear_kept_struct gck;
void (*FLT_spawn_puff)(float x, float y, float z, float vx, float vy, float vz, float size, int colour,
                       float alpha) = nullptr;

namespace {

constexpr float NON_GEAR_GAIN = 2.0f;        // sliding gain of tips and bodies, s/m
constexpr float GAIN_MIN = 0.2f, GAIN_MAX = 20.0f;
constexpr float KINETIC_FROM = 0.999f;       // friction ratio above which the tyre slides
constexpr float MIN_RADIUS_M = 0.01f;        // radii and inertias used as divisors
constexpr float MIN_INERTIA = 0.01f;
constexpr float DRAG_TO_BLOW_M = 100.0f;     // a nearly locked tyre dragged this far blows
constexpr float DRAG_DECAY_PER_S = 0.05f;
constexpr float HELD_WHEEL_MPS = 0.5f;       // a braked wheel this slow at its rim is held by the pads
// Above this road speed the anti-skid frees a locked wheel; below it (about
// 10 kt, where anti-skid systems switch off) a held brake keeps it locked.
constexpr float ANTI_SKID_OFF_MPS = 5.0f;
constexpr int PUFF_TYRE_SMOKE = 7, PUFF_SPRAY = 22;
constexpr int SND_BOOM1 = 41;                // bumps 41..44, harder rebounds higher

bool is_gear(int en) { return en >= PART_GEAR_FIRST && en < PART_GEAR_FIRST + GEAR_SLOTS; }

// The mass a push along the aircraft's vertical at (x_veh, z_veh) moves:
// the whole mass as it sinks, less as the point lies out along the roll and
// pitch arms.
float point_mass(const flt_struct& f, float x_veh, float z_veh)
{
  const float inv = 1.0f / fltmax2(f.m_total, MIN_INERTIA) + x_veh * x_veh / fltmax2(f.Jzz_total, MIN_INERTIA) +
                    z_veh * z_veh / fltmax2(f.Jxx_total, MIN_INERTIA);
  return 1.0f / inv;
}

// The damper as one sub-step can carry it: at most what stops the point's
// motion along the normal within the sub-step. A stronger one, taken over
// the whole sub-step, throws the point back faster than it came in, and a
// light aircraft with little roll inertia on stiff struts hops from wheel to
// wheel.
float step_damper(const flt_struct& f, float damper, float x_veh, float z_veh)
{
  if (!(mnw.prd_FM > 0.0f)) return damper;
  return fltmin2(damper, point_mass(f, x_veh, z_veh) / mnw.prd_FM);
}

// Friction factor of the runway's condition and the temperature; patches of
// the slick condition repeat with the distance from the region origin.
float weather_friction(float x_glo, float z_glo)
{
  int slick = 1;
  if (atm.rway_patchy) {
    const int k = static_cast<int>(0.5f * std::sqrt(x_glo * x_glo + z_glo * z_glo)) % RANDRAT_DIM;
    if (randrat[k < 0 ? 0 : k] < 0.5f) slick = 0;
  }
  const int code = atm.rway_fric_code;
  if (con.lcl_T_cel > 0.0f) {
    if (code == 0) return 1.0f;
    if (code == 1 && slick) return 0.75f;
    if (code == 2 && slick) return 0.5f;
    return 1.0f;
  }
  if (code == 0) return 0.8f;
  if (code == 1 && slick) return 0.45f;
  if (code == 2 && slick) return 0.1f;
  return 1.0f;
}

// Adapts a gear's sliding gain: 10 % up while the sliding keeps its
// direction, 10 % down when it reverses (a flutter).
float sliding_gain(int en, float slide_x, float slide_z)
{
  if (!is_gear(en)) return NON_GEAR_GAIN;
  const int k = en - PART_GEAR_FIRST;
  const bool flutter = (slide_x < 0.0f) != (gck.o_slide_x_vel_tir[k] < 0.0f) ||
                       (slide_z < 0.0f) != (gck.o_slide_z_vel_tir[k] < 0.0f);
  gck.o_slide_x_vel_tir[k] = slide_x;
  gck.o_slide_z_vel_tir[k] = slide_z;
  gck.gain[k] = fltlim(gck.gain[k] * (flutter ? 0.9f : 1.1f), GAIN_MIN, GAIN_MAX);
  return gck.gain[k];
}

// What one contact leaves for the wheel's bookkeeping and the dump.
struct contact_result {
  float F = 0.0f;             // strut force along the normal, N
  float tot_def = 0.0f;       // deflection into the surface, m
  float tot_def_dot = 0.0f;   // its rate, positive into the surface, m/s
  float ny_veh = 1.0f;        // normal's aircraft-y part
  float roll_speed = 0.0f;    // along the wheel, m/s
  float frc_max = 0.0f;       // friction limit, N
  float fz_fric = 0.0f;       // longitudinal friction, aircraft axes, N
  float total_fric_rat = 0.0f;
  float total_skid_vel = 0.0f;
  float x_glo = 0.0f, y_glo = 0.0f, z_glo = 0.0f;
  float vx_glo = 0.0f, vy_glo = 0.0f, vz_glo = 0.0f;
  bool locked = false;        // a held brake keeps the wheel from turning
};

void dump_contact(int en, const contact_result& c, float v_road, float beta, float fco_max, float fx_tir,
                  float fz_tir, float fx_fric, float fx_spring, float fy_spring, float fz_spring)
{
  cyc_banner_open("GROUND-CONTACT ON ");
  cyc << stl.text[820 + en] << ":";
  cyc_banner_fill("GROUND-CONTACT ON ", 12);  // 67 rule bytes after the title
  const auto line = [](const char* label, int w, int p, float v, const char* unit) {
    cyc << label;
    cyc_num(p, w, v);
    cyc << unit;
  };
  line("vertical location=", 7, 2, c.y_glo, " m.\n");
  line("     v_road      =", 7, 2, v_road, " m/s.\n");
  line("  beta_road      =", 7, 2, beta, " deg.\n");
  line("  fco_max        =", 10, 5, fco_max, ".\n");
  line("  frc_max        =", 10, 5, c.frc_max, ".\n");
  line("  fx_friction_tir=", 10, 2, fx_tir, " N.\n");
  line("  fz_friction_tir=", 10, 2, fz_tir, " N.\n");
  line("  fx_friction_veh=", 10, 2, fx_fric, " N.\n");
  line("  fz_friction_veh=", 10, 2, c.fz_fric, " N.\n");
  line("  fx_spring_veh  =", 10, 2, fx_spring, " N.\n");
  line("  fy_spring_veh  =", 10, 2, fy_spring, " N.\n");
  line("  fz_spring_veh  =", 10, 2, fz_spring, " N.\n\n");
  gear_forcerep("After landing gear:");
}

// Spin, wear and the on-wheel figures of a gear, after a contact or a miss
// (then every contact value is 0 and only the brake turns the wheel).
void wheel_bookkeeping(int en, const contact_result& c, bool in_contact)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float dt = mnw.prd_FM;
  const float skid = fltlim((c.total_fric_rat - 0.8f) * 5.0f, 0.0f, 1.0f) *
                     fltlim(sqr(0.5f * c.total_skid_vel), 0.0f, 1.0f);
  f.tire_skid_rat[en] = skid < 0.1f ? 0.0f : skid;
  f.tire_vrt_frc_veh[en] = c.F * c.ny_veh;
  f.tire_vrt_def_veh[en] = c.tot_def * c.ny_veh;
  f.tire_net_thrust[en] = -c.fz_fric;
  f.tire_net_power[en] = c.roll_speed * c.fz_fric;

  const float r = fltmax2(v.tire_radius[en], MIN_RADIUS_M);
  if (v.gear_type[en] == 1) {
    f.term_omega[en] = f.tire_omega[en] = 0.0f;
  } else {
    f.term_omega[en] = c.roll_speed / r;
    const float old = f.tire_omega[en];
    const float term = f.term_omega[en];
    // The ground's torque that would bring the wheel to free rolling in this
    // step, as far as the grip allows.
    const float grip = c.frc_max * r;
    const float ground = fltlim(f.tire_trq[en] + (old - term) * v.tire_mi[en] / dt, -grip, grip);
    float now = old + (f.tire_trq[en] - ground) / fltmax2(v.tire_mi[en], MIN_INERTIA) * dt;
    if ((old < term - 0.01f && now > term + 0.01f) || (old > term + 0.01f && now < term - 0.01f)) now = term;
    if ((old < -0.01f && now > 0.01f) || (old > 0.01f && now < -0.01f)) now = 0.0f;
    if (c.locked) now = 0.0f;
    f.tire_omega[en] = now;
  }
  f.tire_rotation[en] = fltwrap(f.tire_rotation[en] + f.tire_omega[en] * con.radtodeg * dt, 0.0f, 360.0f);

  if (in_contact) {
    const float a = f.term_omega[en] * v.tire_radius[en];
    const float b = f.tire_omega[en] * v.tire_radius[en];
    if (std::fabs(b) < 0.5f && std::fabs(a - b) > 0.5f) {
      f.tire_drag_dis[en] += std::fabs(a - b) * dt;
      const int slot = tire_fail_slot(en);
      if (f.tire_drag_dis[en] > DRAG_TO_BLOW_M && slot >= 0) f.fail_stat[slot] = FLT_FAIL_FAILED;
    }
  }
  f.tire_drag_dis[en] *= 1.0f - DRAG_DECAY_PER_S * dt;
}

// Smoke of a skidding tyre, spray on a wet runway, dust on open ground, 20
// times a second; the puff leaves with the tread's speed, so a freely rolling
// tyre sheds it nearly at rest.
void contact_puff(int en, const contact_result& c, float steer_deg)
{
  if (!mnw.puff20 || !FLT_spawn_puff) return;
  const auto ssqrt = [](float v) { return v >= 0.0f ? std::sqrt(v) : -std::sqrt(-v); };
  float rate = 0.3f * ssqrt(c.total_skid_vel - 0.8f);
  int colour = PUFF_TYRE_SMOKE;
  if (atm.rway_fric_code > 0) {
    rate = 0.3f * ssqrt(c.roll_speed);
    colour = PUFF_SPRAY;
  }
  if (env.surf_tex < 50) rate = 0.3f * ssqrt(c.roll_speed);
  if (!(rate > 0.01f)) return;
  const flt_struct& f = flt[0];
  const bool tire = is_gear(en);
  const float r = tire ? veh[0].tire_radius[en] : 0.25f;
  const float tread = tire ? f.tire_omega[en] * veh[0].tire_radius[en] : 0.0f;
  const float s = steer_deg * con.degtorad;
  float tx, ty, tz;
  any_to_wrl(-tread * std::sin(s), 0.0f, tread * std::cos(s), &tx, &ty, &tz, f.sin_psi, f.cos_psi, f.sin_the,
             f.cos_the, f.sin_phi, f.cos_phi);
  FLT_spawn_puff(c.x_glo, c.y_glo, c.z_glo, c.vx_glo + tx, c.vy_glo + ty, c.vz_glo + tz, rate * r, colour, rate);
}

// The rebound out of the surface after a compression sounds a bump.
void bump_sound(float tot_def_dot)
{
  int slot = 0;
  if (tot_def_dot < -4.0f) slot = SND_BOOM1 + 3;
  else if (tot_def_dot < -3.0f) slot = SND_BOOM1 + 2;
  else if (tot_def_dot < -2.0f) slot = SND_BOOM1 + 1;
  else if (tot_def_dot < -1.0f) slot = SND_BOOM1;
  if (slot) SOUND_play_buffer(slot, 1.0f, 1.0f);
}

}  // namespace

int tire_fail_slot(int en)
{
  if (en >= PART_GEAR_FIRST && en < PART_GEAR_FIRST + 5) return en - 30;  // tyres 1..5: slots 37..41
  if (en == PART_GEAR_FIRST + 5) return FAIL_SLOT_TIRE6;
  return -1;
}

int handle_contact_point(int w, int en, float x_glo_ctr, float vx_glo_ctr, float x_veh, float vx_veh,
                         float fco_roll, float y_glo_ctr, float vy_glo_ctr, float y_veh, float vy_veh,
                         float fco_stat, float spr_con, float* tire_steer, float z_glo_ctr, float vz_glo_ctr,
                         float z_veh, float vz_veh, float fco_kine, float spr_dmp)
{
  flt_struct& f = flt[w];
  const veh_struct& v = veh[w];
  const bool tire = is_gear(en);
  const bool cat = (stg.cat_waiting || stg.cat_inprog) && tire;
  const bool hold = cat && z_veh < 0.0f;  // the nose gear on the catapult shuttle
  const bool castors = v.gear_steers[en] != 0 && v.nw_steerdeg1 < 0.01f;
  float hold_trq = 0.0f;
  if (tire) {
    hold_trq = gck.brake_hold_trq[en - PART_GEAR_FIRST];
    gck.brake_hold_trq[en - PART_GEAR_FIRST] = 0.0f;
  }

  // The point's velocity from the body rates, then both into world axes.
  const float P = f.Prad, Q = f.Qrad, R = f.Rrad;
  float rvx, rvy, rvz, ox, oy, oz;
  any_to_wrl(y_veh * P - z_veh * R + vx_veh, -x_veh * P - z_veh * Q + vy_veh, x_veh * R + y_veh * Q + vz_veh, &rvx,
             &rvy, &rvz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  any_to_wrl(x_veh, y_veh, z_veh, &ox, &oy, &oz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  contact_result c;
  c.x_glo = ox + x_glo_ctr;
  c.y_glo = oy + y_glo_ctr;
  c.z_glo = oz + z_glo_ctr;

  float vx_srf, vy_srf, vz_srf;
  const float y_grnd = find_contact_y(c.x_glo, c.y_glo, c.z_glo, &vx_srf, &vy_srf, &vz_srf, &f.i, &f.j);
  const float n[3] = {env.terrain_nrm[0], env.terrain_nrm[1], env.terrain_nrm[2]};
  c.vx_glo = rvx + vx_glo_ctr - vx_srf;
  c.vy_glo = rvy + vy_glo_ctr - vy_srf;
  c.vz_glo = rvz + vz_glo_ctr - vz_srf;

  c.tot_def = fltmax2(y_grnd - c.y_glo, 0.0f);
  c.tot_def_dot = c.tot_def > 0.0f ? -(c.vx_glo * n[0] + c.vy_glo * n[1] + c.vz_glo * n[2]) : 0.0f;
  c.F = gear_strut_force(c.tot_def, c.tot_def_dot, spr_con, step_damper(f, spr_dmp, x_veh, z_veh), con.g * v.m_max);

  const bool contact = c.F > 0.0f || hold;
  if (contact) {
    float nvx, nvy, nvz;
    wrl_to_any(n[0], n[1], n[2], &nvx, &nvy, &nvz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi,
               f.cos_phi);
    c.ny_veh = nvy;
    const float fx_spring = c.F * nvx, fy_spring = c.F * nvy, fz_spring = c.F * nvz;

    float u, vv, ww;
    wrl_to_any(c.vx_glo, c.vy_glo, c.vz_glo, &u, &vv, &ww, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi,
               f.cos_phi);
    const float v_road = std::sqrt(u * u + vv * vv + ww * ww);
    const float beta_road = (u == 0.0f && ww == 0.0f) ? 0.0f : std::atan2(-u, -ww) * con.radtodeg;
    float beta = beta_road + *tire_steer;
    if (castors) {
      const float k = fltlim(10.0f * std::sqrt(u * u + ww * ww), 0.0f, 1.0f);
      *tire_steer = -beta_road * k;
      beta = 0.0f;
    }

    const float m_wx = weather_friction(c.x_glo, c.z_glo);
    const float cb = std::cos(beta * con.degtorad), sb = std::sin(beta * con.degtorad);
    c.roll_speed = v_road * cb;
    const float slide_z = v_road * cb - f.tire_omega[en] * v.tire_radius[en];
    const float slide_x = v_road * sb;
    const float gain = sliding_gain(en, slide_x, slide_z);

    const float total_z_rat = fltlim(c.roll_speed * gain, -1.0f, 1.0f);
    const float slide_z_rat = fltlim(slide_z * gain, -1.0f, 1.0f);
    const float slide_x_rat = fltlim(slide_x * gain, -1.0f, 1.0f);
    c.total_skid_vel = std::sqrt(slide_x * slide_x + slide_z * slide_z);
    c.total_fric_rat = fltlim(std::sqrt(slide_x_rat * slide_x_rat + slide_z_rat * slide_z_rat), 0.0f, 1.0f);

    const float fco = c.total_fric_rat > KINETIC_FROM ? fco_kine : fco_stat;
    const float fco_max = fco * m_wx;
    c.frc_max = c.F * fco_max;
    const float fx_tir = fltlim(c.F * fco_max * slide_x_rat, -c.frc_max, c.frc_max);
    // Rolling resistance and the brake share one limit with the side force.
    const float r_eff = fltmax2(v.tire_radius[en], MIN_RADIUS_M);
    float brake_tir = -f.tire_trq[en] / r_eff;
    if (tire && hold_trq > 0.0f && std::fabs(f.tire_omega[en] * v.tire_radius[en]) < HELD_WHEEL_MPS &&
        std::fabs(c.roll_speed) < ANTI_SKID_OFF_MPS) {
      // A stopped or nearly stopped wheel under a held brake: the tyre grips
      // or slides on the surface like any block, and the pads keep the wheel
      // still as long as that friction stays within the brake's torque.
      const float slip = c.F * fco_max * slide_z_rat;
      const float hold_f = hold_trq / r_eff;
      c.locked = std::fabs(slip) <= hold_f;
      brake_tir = fltlim(slip, -hold_f, hold_f);
    }
    const float fz_tir = fltlim(c.F * fco_roll * total_z_rat + brake_tir, -c.frc_max, c.frc_max);
    const float s = *tire_steer * con.degtorad;
    float fx_fric = fx_tir * std::cos(s) - fz_tir * std::sin(s);
    c.fz_fric = fz_tir * std::cos(s) + fx_tir * std::sin(s);
    if (v.gear_steers[en] != 0 && v.nw_side_k > 0.01f) {
      const float lim = v.nw_side_k * std::fabs(beta);
      fx_fric = fltlim(fx_fric, -lim, lim);
    }

    // Friction acts at the deflected point, the tyre's footprint.
    addFsgear(w, fx_spring + fx_fric, y_veh + c.tot_def, z_veh);
    addFngear(w, fy_spring, x_veh, z_veh);
    addFagear(w, fz_spring + c.fz_fric, x_veh, y_veh + c.tot_def);
    if (mnw.cyc_out)
      dump_contact(en, c, v_road, beta, fco_max, fx_tir, fz_tir, fx_fric, fx_spring, fy_spring, fz_spring);
  }

  if (tire) wheel_bookkeeping(en, c, contact);
  if (contact) {
    contact_puff(en, c, *tire_steer);
    if (w == 0) bump_sound(c.tot_def_dot);
  }
  return contact ? 1 : 0;
}
