// The traffic pilot. Axes: x east, y up, z south; a heading psi moves the
// aircraft along (sin psi, -cos psi) in (x, z). Everything but the mode is
// worked out afresh each frame from the aircraft's state.
#include "autopilot_traffic.h"

#include <cmath>

#include "FLTUTIL_ground.h"
#include "FLTUTIL_snap.h"
#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "SIM_MAIN_frame.h"

namespace {

constexpr float OUTSIDE_GROUND_M = 1000.0f;  // ground height taken outside the loaded region
constexpr float CRUISE_CLEARANCE_M = 500.0f;
constexpr float GATE_NM = 6.0f;
constexpr float SEPARATION_M = 500.0f;
constexpr float TOW_LIFTOFF_MS = 25.0f;
constexpr float TOW_SPEED_MS = 35.0f;
constexpr float SHORT_RUNWAY_M = 2000.0f;

float clampf(float x, float lo, float hi) { return x < lo ? lo : x > hi ? hi : x; }
float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }
float deg(float rad) { return rad * con.radtodeg; }
float rad(float d) { return d * con.degtorad; }

// |x| kept at least m, the sign kept (0 counts as positive).
float at_least(float x, float m)
{
  if (x > -m && x < m) return x < 0.0f ? -m : m;
  return x;
}

bool is_jet(int type) { return type == 4 || type == 5; }

void tow_plane(flt_struct& f, float ymin, float h_eqlbm, float dt)
{
  float V = f.V_msc;
  const float k = clampf(V - TOW_LIFTOFF_MS, 0.0f, 1.0f);
  if (stg.tow_inprog) V += dt * clampf(0.4f * (TOW_SPEED_MS - V), 0.0f, 2.0f);
  f.V_msc = V;
  f.vx = V * f.sin_psi + k * atm.wind_X_msc;
  f.vz = -V * f.cos_psi + k * atm.wind_Z_msc;
  if (V < TOW_LIFTOFF_MS) {
    f.dob_y = ymin + h_eqlbm;
    f.vy = 0.0f;
  } else {
    f.vy = 0.5f * (V - TOW_LIFTOFF_MS);
  }
  if (V > 34.9f) {
    float target = std::fmod(std::trunc(mnw.totl_time / 60.0f), 3.0f) < 2.0f ? 15.0f : 0.0f;
    if (!stg.tow_inprog) target = -45.0f;
    f.phi = (1.0f - 0.2f * dt) * f.phi + 0.2f * dt * target;
    f.psi = fltwrap(f.psi + dt * con.g * std::sin(rad(f.phi)) * 360.0f / (2.0f * con.pi * V), 0.0f, 360.0f);
  }
}

struct runway_target {
  double apt_x, apt_y, apt_z;
  float h, rwy_psi, len;
  bool ok;
};

runway_target traffic_runway()
{
  runway_target r{};
  const int a = msc.ai_apt_wrl_use, w = msc.ai_rwy_wrl_use;
  if (a < 0 || a >= static_cast<int>(vec_apt.size())) return r;
  const vec_apt_struct& apt = vec_apt[static_cast<size_t>(a)];
  if (w < 0 || w >= static_cast<int>(apt.rwy.size())) return r;
  const vec_rwy_struct& rw = apt.rwy[static_cast<size_t>(w)];
  xdob_xyz_with_latlonel(&r.apt_x, &r.apt_y, &r.apt_z, rw.lat, rw.lon, apt.h);
  r.h = apt.h;
  r.rwy_psi = msc.ai_directn_use < 0 ? rw.psi_true + 180.0f : rw.psi_true;
  r.len = rw.len;
  r.ok = true;
  return r;
}

// Modes 1 and 2: the gate or the threshold, the path down to it, the speed
// and the mode changes. Returns the heading rate.
float approach(int p, flt_struct& f, float ymin, float acf_v, float* psi_des, float* the_des, float* phi_des)
{
  const veh_struct& v = veh[p];
  const runway_target r = traffic_runway();
  const bool do_low_app = msc.ai_rwy_wrl_use == env.rwy_wrl_over && f.onground_any;
  const int mode = f.ai_app_mode;
  const bool in_takeoff = mode == AI_APPROACH && f.dob_ele - r.h < 200.0;
  const float sp = std::sin(rad(r.rwy_psi)), cp = std::cos(rad(r.rwy_psi));
  const float dis = 0.45f * r.len + (mode == AI_APPROACH ? GATE_NM * con.nmtomtrs : 0.0f);
  double tx = r.apt_x - dis * sp, tz = r.apt_z + dis * cp;
  if (do_low_app) {
    tx += 100.0f * cp;
    tz += 100.0f * sp;
  }
  const float dx = static_cast<float>(tx - f.dob_x), dz = static_cast<float>(f.dob_z - tz);
  const float dis_to_targ = std::sqrt(dx * dx + dz * dz);
  const float psi_to_targ = wrap180(deg(std::atan2(dx, dz)));

  float target_h = clampf(0.052f * dis_to_targ, 0.0f, 3000.0f);
  if (mode == AI_APPROACH && target_h < 400.0f) target_h = 400.0f;
  if (do_low_app && target_h < 50.0f) target_h = 100.0f;
  target_h += r.h;
  if (dis_to_targ > 3.5f * con.nmtomtrs && target_h < ymin + 300.0f) target_h = ymin + 300.0f;
  if (dis_to_targ > 1.0f * con.nmtomtrs && target_h < ymin) target_h = ymin;

  if (mode == AI_APPROACH) *psi_des = psi_to_targ;
  if (mode == AI_FINAL) {
    const float err = wrap180(psi_to_targ - r.rwy_psi);
    *psi_des = wrap180(r.rwy_psi + clampf(2.0f * err, -90.0f, 90.0f));
  }

  float v_des = mode == AI_APPROACH ? 1.5f * v.V_ref_ms : v.V_ref_ms;
  if (mode == AI_FINAL && dis_to_targ < 0.1f * GATE_NM * con.nmtomtrs) v_des = 0.7f * v.V_ref_ms;
  const float dt = mnw.prd_FM;
  const float acc = std::fmin(0.1f * std::fabs(f.V_msc - v_des), 0.5f);
  f.V_msc += f.V_msc < v_des ? std::fmin(acc * dt, v_des - f.V_msc) : -std::fmin(acc * dt, f.V_msc - v_des);

  const float ref = 0.7f * v.V_ref_ms / acf_v;
  f.alpha = 18.0f * ref * ref - 2.5f;

  const float phi = at_least(f.phi, 0.01f);
  const float turn_rad = at_least(acf_v * acf_v / (con.g * std::tan(rad(phi))), AI_MIN_TURN_RAD);
  const float ref_v = 1.5f * v.V_ref_ms;
  const float ave_turn_rad = at_least(ref_v * ref_v / (con.g * std::tan(rad(30.0f))), 1500.0f);
  const float psi_dot = 360.0f * acf_v / (2.0f * con.pi * turn_rad);

  *the_des = f.alpha + clampf(100.0f * (target_h - static_cast<float>(f.dob_ele)) / acf_v, -7.0f, 7.0f);
  *phi_des = in_takeoff ? 0.0f : clampf(2.0f * wrap180(*psi_des - f.psi), -30.0f, 30.0f);

  f.gear_handle = mode == AI_FINAL || in_takeoff || v.gear_retract == 0 ? 1 : 0;
  f.flap_rqst = mode == AI_FINAL ? 1.0f : 0.0f;

  if (std::fabs(wrap180(psi_to_targ - f.psi)) > 90.0f && dis_to_targ < 2.0f * ave_turn_rad)
    f.ai_app_mode = f.ai_app_mode == AI_APPROACH ? AI_FINAL : AI_APPROACH;
  if (f.ai_app_mode == AI_FINAL && std::fabs(wrap180(f.psi - r.rwy_psi)) > 135.0f) f.ai_app_mode = AI_APPROACH;
  if (f.ai_app_mode == AI_FINAL && v.num_engines > 1 && is_jet(v.engn_type[0]) && r.len < SHORT_RUNWAY_M)
    f.ai_app_mode = AI_APPROACH;
  return psi_dot;
}

void separation(int p)
{
  flt_struct& f = flt[p];
  const int n = sim_steps.planes_to_handle ? sim_steps.planes_to_handle(stg.numacf, 0) : stg.numacf;
  for (int i = 0; i < n && i < ACF_SLOTS; ++i) {
    if (i == p) continue;
    const flt_struct& o = flt[i];
    const double dx = o.dob_x - f.dob_x, dy = o.dob_y - f.dob_y, dz = o.dob_z - f.dob_z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) >= SEPARATION_M) continue;
    if (i == 0) {
      const float bearing = deg(static_cast<float>(std::atan2(o.dob_x - f.dob_x, f.dob_z - o.dob_z)));
      if (std::fabs(wrap180(bearing - f.psi)) > 45.0f || o.onground_all) continue;
      f.ai_app_mode = AI_APPROACH;
    } else {
      flt[i < p ? i : p].ai_app_mode = AI_APPROACH;
    }
  }
}

void attitude_to_quat(flt_struct& f)
{
  const float hp = rad(f.psi) * 0.5f, ht = rad(f.the) * 0.5f, hf = rad(f.phi) * 0.5f;
  const float cf = std::cos(hf), sf = std::sin(hf), ct = std::cos(ht), st = std::sin(ht), cp = std::cos(hp),
              sp = std::sin(hp);
  f.q[0] = cf * ct * cp + sf * st * sp;
  f.q[1] = sf * ct * cp - cf * st * sp;
  f.q[2] = cf * st * cp + sf * ct * sp;
  f.q[3] = cf * ct * sp - sf * st * cp;
}

void lights(int p, flt_struct& f)
{
  const veh_struct& v = veh[p];
  const int on = ren.lite_rat_on > 0.25f || (is_jet(v.engn_type[0]) && f.dob_y < 3000.0) ? 1 : 0;
  f.nav_lite = f.bea_lite = f.str_lite = f.lan_lite = f.tax_lite = on;
}

}  // namespace

void update_with_AI(int p)
{
  if (p == 0) {
    __MACIBM_alert(0, "I cannot do aupdate_with_AI with p==0!", "", "", "", ALERT_FATAL, "integ_acf", 189);
    return;
  }
  if (p < 0 || p >= ACF_SLOTS) return;
  flt_struct& f = flt[p];
  const float dt = mnw.prd_FM;
  if (f.ai_app_mode != AI_TOW) {
    const bool far = std::fabs(f.dob_x - flt[0].dob_x) > AI_REPLACE_DIS ||
                     std::fabs(f.dob_z - flt[0].dob_z) > AI_REPLACE_DIS;
    if ((far || f.V_msc < 0.01f) && sim_steps.init_flt_p_other_ai) sim_steps.init_flt_p_other_ai(p);
  }
  float ymin = OUTSIDE_GROUND_M;
  const float x = static_cast<float>(f.dob_x), z = static_cast<float>(f.dob_z);
  if (ret_xz_inreg(x, z)) {
    float gvx = 0, gvy = 0, gvz = 0;
    ymin = FLTUTIL_ground_y(x, z, &gvx, &gvy, &gvz, &f.i, &f.j, 0);
  }
  const veh_struct& v = veh[p];
  if (f.ai_app_mode == AI_TOW) {
    tow_plane(f, ymin, v.h_eqlbm, dt);
  } else {
    float psi_des = f.psi, the_des = 0.0f, phi_des = 0.0f, psi_dot = 0.0f;
    const float acf_v = clampf(f.V_msc, 1.0f, 9999.9f);
    if (f.dob_y < ymin + v.h_eqlbm) {
      f.dob_y = ymin + v.h_eqlbm;
      f.vy = 0.0f;
    }
    if (f.ai_app_mode == AI_CRUISE) {
      const float dy = ymin + CRUISE_CLEARANCE_M - static_cast<float>(f.dob_y);
      if (dy > 0.0f) the_des = clampf(50.0f * dy / acf_v, -7.0f, 7.0f);
    } else {
      psi_dot = approach(p, f, ymin, acf_v, &psi_des, &the_des, &phi_des);
      separation(p);
    }
    const float P_des = clampf(1.5f * (phi_des - f.phi), -15.0f, 15.0f);
    const float Q_des = clampf(1.5f * (the_des - f.the), -15.0f, 15.0f);
    f.P = (1.0f - 0.5f * dt) * f.P + 0.5f * dt * P_des;
    f.Q = (1.0f - 5.0f * dt) * f.Q + 5.0f * dt * Q_des;
    f.phi += dt * f.P;
    f.the += dt * f.Q;
    f.psi = fltwrap(f.psi + dt * psi_dot, 0.0f, 360.0f);
    const float V = f.V_msc;
    const float gam = rad(f.the - f.alpha);
    f.vx = V * std::sin(rad(f.psi)) * std::cos(gam);
    f.vy = V * std::sin(gam);
    f.vz = -V * std::cos(rad(f.psi)) * std::cos(gam);
  }
  f.dob_x += dt * f.vx;
  f.dob_y += dt * f.vy;
  f.dob_z += dt * f.vz;
  attitude_to_quat(f);
  lights(p, f);
}
