// The weapons step of the flight model: release, store forces, firing and the
// flight of bullets and rockets. Stations 0..23 of each aircraft carry one
// store each; the record after them is the aircraft editor's working weapon
// and never flies.
//
// Axes as the flight model's: world x east, y up, z south; a store's body has
// x to its right, y up and z aft, so its motor pushes along -z.
#include "WPN_flight.h"

#include <cmath>
#include <iomanip>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "SCN_AIRPORTS_services.h"
#include "SCN_VECTORS_quat.h"
#include "WPN_services.h"

namespace {

// Time of the next release of a bomb stream (fire mode 2), s of mnw.totl_time.
float next_fire_time = 0.0f;

constexpr int GUN_BEAM_A = 1, GUN_BEAM_B = 2, GUN_BULLETS = 3, ROCKET_POD = 4;

float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }

float clampf(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

// Speed that divides: 1 m/s or less counts as 1.
float divisor_speed(float v) { return v > 1.0f ? v : 1.0f; }

bool is_gun(int type) { return type >= GUN_BEAM_A && type <= ROCKET_POD; }
bool is_missile(int type) { return type == 8 || type == 9 || type == 10; }
bool is_bomb(int type) { return type == 14 || type == 15 || type == 19 || type == 20 || type == 21 || type == 22; }
bool is_guided(int type) { return is_missile(type) || type == 15 || type == 19 || type == 20; }

float stream_interval(int rate)
{
  switch (rate) {
    case 0: return 1.0f;
    case 1: return 0.5f;
    case 2: return 0.2f;
    case 3: return 0.1f;
    default: return 0.0f;
  }
}

// Step 2: which carried stores of the user's aircraft the trigger lets go.
void release_stores(int single, int held, float now)
{
  veh_struct& v = veh[0];
  bool AA_fired = false, AG_MISTV_fired = false, AG_BOMTV_fired = false, AG_fired = false;
  int en_twin = 0;
  const float interval = stream_interval(stg.fire_rate);
  for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
    wpn_struct& w = v.wpn[en];
    if (!WPN_carried(w)) continue;
    auto release = [&w] { w.action_mode = 1; };
    const int t = w.type;
    if (stg.gun_armed && (t == GUN_BEAM_A || t == GUN_BEAM_B || (t == GUN_BULLETS && w.bul_rounds > 0.0f)) && held)
      release();
    if (stg.roc_armed && t == ROCKET_POD && w.bul_rounds > 0.0f && held) release();
    if (stg.mis_armed && is_missile(t) && single && !AA_fired) {
      release();
      AA_fired = true;
    }
    if (stg.bom_armed && t == 14 && single && !AG_MISTV_fired) {
      release();
      AG_MISTV_fired = true;
    }
    if (stg.bom_armed && t == 21 && single && !AG_BOMTV_fired) {
      release();
      AG_BOMTV_fired = true;
    }
    if (!(stg.bom_armed && is_bomb(t))) continue;
    if (stg.fire_mode == 2 && held && !AG_fired) {
      if (single) {
        release();
        AG_fired = true;
        next_fire_time = now + interval;
      }
      if (held && next_fire_time < now) {
        release();
        AG_fired = true;
        next_fire_time = now + interval;
      }
    }
    if (stg.fire_mode == 0 && single && !AG_fired) {
      release();
      AG_fired = true;
    }
    if (stg.fire_mode == 3 && single) {
      release();
      AG_fired = true;
    }
    if (stg.fire_mode == 1 && single && !AG_fired) {
      release();
      AG_fired = true;
      en_twin = en + 1;
    }
    if (stg.fire_mode == 1 && single && AG_fired && en_twin >= 1 && en_twin < ACF_WPN_STATIONS) {
      wpn_struct& twin = v.wpn[en_twin];
      const bool mirror = std::fabs(v.x_wpn_att[en] + v.x_wpn_att[en_twin]) < 0.01f &&
                          std::fabs(v.y_wpn_att[en] - v.y_wpn_att[en_twin]) < 0.01f &&
                          std::fabs(v.z_wpn_att[en] - v.z_wpn_att[en_twin]) < 0.01f;
      if (WPN_carried(twin) && twin.type == t && mirror) twin.action_mode = 1;
    }
  }
}

// Step 3.3: the aim point ahead of the target and its bearing and elevation
// off the store's nose. The fins hold neutral: the steering ratios stay 0.
void guide(wpn_struct& w)
{
  const int t = stg.p_targ;
  if (t < 0 || t >= ACF_SLOTS) return;  // no valid target slot: nothing to aim at
  const flt_struct& ft = flt[t];
  const float ax = static_cast<float>(ft.dob_x) + ft.vx * w.time_point;
  const float ay = static_cast<float>(ft.dob_y) + ft.vy * w.time_point;
  const float az = static_cast<float>(ft.dob_z) + ft.vz * w.time_point;
  const float dx = ax - w.x, dy = ay - w.y, dz = az - w.z;
  w.dist_point = std::sqrt(dx * dx + dy * dy + dz * dz);
  w.time_point = clampf(w.dist_point / divisor_speed(w.V_msc), 0.0f, 10.0f);
  const float psi_star = std::atan2(dx, -dz) * con.radtodeg;
  const float the_star = std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * con.radtodeg;
  w.del_psi = wrap180(psi_star - w.psi_wrl);
  w.del_the = wrap180(the_star - w.the_wrl);
  w.elev_rat = 0.0f;
  w.rudd_rat = 0.0f;
  const float tx = static_cast<float>(ft.dob_x) - w.x, ty = static_cast<float>(ft.dob_y) - w.y,
              tz = static_cast<float>(ft.dob_z) - w.z;
  w.dist_targ = std::sqrt(tx * tx + ty * ty + tz * tz);
}

// Step 3.4: a released store that left the loaded region or reached the
// ground stops there. Returns true when it did.
bool impacted(wpn_struct& w, float now)
{
  if (w.x < env.lo_x || w.x > env.hi_x || w.z < env.lo_z || w.z > env.hi_z) {
    w.action_mode = 2;
    return true;
  }
  float vx, vy, vz;
  const float ground = FLTUTIL_ground_y(w.x, w.z, &vx, &vy, &vz, &w.i, &w.j, 0);
  if (w.y < ground) {
    w.action_mode = 2;
    w.y = ground;
    w.impact_time = now;
    return true;
  }
  return false;
}

// Path-axis totals of one store in this sub-step.
struct path_totals {
  float faxil = 0.0f, fside = 0.0f, fnrml = 0.0f;
};

// Steps 3.5 to 3.11 for station en of the user's aircraft.
void store_forces(int en, bool carried)
{
  veh_struct& v = veh[0];
  wpn_struct& w = v.wpn[en];

  w.sin_the = std::sin(w.the_wrl * con.degtorad);
  w.cos_the = std::cos(w.the_wrl * con.degtorad);
  w.sin_psi = std::sin(w.psi_wrl * con.degtorad);
  w.cos_psi = std::cos(w.psi_wrl * con.degtorad);
  w.sin_phi = std::sin(w.phi_wrl * con.degtorad);
  w.cos_phi = std::cos(w.phi_wrl * con.degtorad);
  w.L = w.M = w.N = 0.0f;
  path_totals tot;

  // Air-relative velocity into the store's body axes.
  const float u = w.vx - atm.wind_X_msc, vv = w.vy - atm.wind_Y_msc, ww = w.vz - atm.wind_Z_msc;
  const float a = -u * w.cos_psi - ww * w.sin_psi;
  const float b = -ww * w.cos_psi + u * w.sin_psi;
  const float c = -vv * w.cos_the + b * w.sin_the;
  const float vs = a * w.cos_phi - c * w.sin_phi;
  const float vn = c * w.cos_phi + a * w.sin_phi;
  const float va = b * w.cos_the + vv * w.sin_the;
  const float alph_rad = std::atan2(vn, va);
  const float beta_rad = std::atan2(vs, va);
  const float angl_rad = std::atan2(std::sqrt(vs * vs + vn * vn), std::fabs(va));
  w.V_msc = std::sqrt(w.vx * w.vx + w.vy * w.vy + w.vz * w.vz);
  w.AV_msc = std::sqrt(u * u + vv * vv + ww * ww);
  const float sa = std::sin(alph_rad), ca = std::cos(alph_rad);
  const float sb = std::sin(beta_rad), cb = std::cos(beta_rad);

  double lat, lon, el;
  xdob_latlonel_with_xyz(&lat, &lon, &el, w.x, w.y, w.z);
  const float rho = find_current_rho_rat() * find_standard_rho(env.planet, static_cast<float>(el));

  // The body, and a drag chute once the store is off its rack.
  float lift = 0.0f, side = 0.0f, drag = 0.0f;
  get_body_coeffs(w.s_frn, w.s_sid, w.s_top, w.mis_drag_co, w.AV_msc, alph_rad, &lift, beta_rad, &side, angl_rad,
                  &drag);
  if (!carried) {
    const float av = divisor_speed(w.AV_msc);
    w.chute_vector_wrl[0] = -u / av;
    w.chute_vector_wrl[1] = -vv / av;
    w.chute_vector_wrl[2] = -ww / av;
    drag += w.mis_drag_chute_S * w.AV_msc * w.AV_msc * con.lcl_r_met * 0.5f;
  }
  addFaero_BOMB(sa, ca, sb, cb, drag, w.X_body_aero, side, w.Y_body_aero, lift, w.Z_body_aero, &tot.faxil, &w.L,
                &tot.fside, &w.M, &tot.fnrml, &w.N);

  // Fins: two panels each, mirror images, so a panel's sideways parts take
  // the sign +1 on panel 0 and -1 on panel 1. Sideslip then gives both panels
  // of a fin the same side force and angle of attack gives both the same
  // lift, as a symmetric tail does.
  // The steering ratios turn each panel by up to its fin's steering travel:
  // the elevator ratio the flat part of a panel, the rudder ratio the upright
  // part. A positive elevator ratio raises the nose and a positive rudder
  // ratio turns it right. Guided stores hold them at 0; the bomb TV sets them.
  const float elev = std::isfinite(w.elev_rat) ? clampf(w.elev_rat, -1.0f, 1.0f) : 0.0f;
  const float rudd = std::isfinite(w.rudd_rat) ? clampf(w.rudd_rat, -1.0f, 1.0f) : 0.0f;
  for (int f = 0; f < WPN_FINS; ++f) {
    if (!(w.mis_fin_semilen[f] > 0.01f) || (w.mis_fin_cr[f] <= 0.01f && w.mis_fin_ct[f] <= 0.01f)) continue;
    const float cos_sweep = std::cos(w.mis_fin_sweep[f] * con.degtorad);
    const float q_fin = 0.5f * rho * (va * cos_sweep) * (va * cos_sweep);
    const float S = 0.5f * (w.mis_fin_cr[f] + w.mis_fin_ct[f]) * w.mis_fin_semilen[f] * cos_sweep;
    const float arm_z = 0.5f * w.mis_fin_semilen[f] * cos_sweep + w.mis_fin_z[f];
    const float va_div = std::fabs(va) > 1.0f ? va : (va < 0.0f ? -1.0f : 1.0f);
    const float alph_damp = std::atan(arm_z * w.Qrad / va_div);
    const float beta_damp = std::atan(arm_z * w.Rrad / va_div);
    for (int s = 0; s < 2; ++s) {
      const float sigma = s == 0 ? 1.0f : -1.0f;
      const float sin_dih = std::sin(w.mis_fin_dihed[f][s] * con.degtorad);
      const float cos_dih = std::cos(w.mis_fin_dihed[f][s] * con.degtorad);
      const float steer_deg = -w.mis_fin_steer[f] * (elev * cos_dih + rudd * sin_dih * sigma);
      const float alph_deg =
          ((alph_rad + alph_damp) * cos_dih + (beta_rad + beta_damp) * sin_dih * sigma) * con.radtodeg + steer_deg;
      const float F = alph_deg * 0.05f * S * q_fin;
      const float panel_drag = alph_deg * alph_deg * 0.001f * S * q_fin;
      addFaero_BOMB(sa, ca, sb, cb, panel_drag, 0.0f, F * sin_dih * sigma, 0.0f, F * cos_dih, arm_z, &tot.faxil,
                    &w.L, &tot.fside, &w.M, &tot.fnrml, &w.N);
    }
  }

  if (carried) {
    addFaero(tot.faxil, tot.fside, tot.fnrml, v.x_wpn_att[en] - w.x_wpn_att, v.y_wpn_att[en] - w.y_wpn_att,
             v.z_wpn_att[en] - w.z_wpn_att, -1, -1);
    if (mnw.cyc_out) {
      cyc << std::fixed << std::setprecision(2);
      cyc << "   carried-weapon aero drag force=" << std::setw(10) << tot.faxil << " N.\n";
      cyc << "   carried-weapon aero side force=" << std::setw(10) << tot.fside << " N.\n";
      cyc << "   carried-weapon aero lift force=" << std::setw(10) << tot.fnrml << " N.\n\n";
      aero_forcerep("After weapon:");
    }
    return;
  }

  // Body-axis force of the released store, and its motor.
  const float k = tot.faxil * ca - tot.fnrml * sa;
  w.fx_axis = tot.fside * cb + k * sb;
  w.fy_axis = tot.fnrml * ca + tot.faxil * sa;
  w.fz_axis = k * cb - tot.fside * sb;
  for (int ph = 0; ph < WPN_STAGES; ++ph) {
    if (!(w.mis_duration[ph] > 0.0f)) continue;
    w.mis_duration[ph] -= mnw.prd_FM;
    w.fz_axis -= w.mis_thrust[ph];
    spawn_puff(w.x, w.y, w.z, w.vx, w.vy, w.vz, std::sqrt(w.total_weapon_mass_max) * 0.04f, 0, 2.0f);
    break;
  }
}

// Step 3 for the user's aircraft's stations.
void user_stores(float now)
{
  const veh_struct& v = veh[0];
  for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
    wpn_struct& w = veh[0].wpn[en];
    const bool carried = WPN_carried(w), flying = WPN_flying(w);
    if (!carried && !flying) continue;
    // A store in a closed bay feels no air.
    if (carried && v.wpn_att_con[en] >= 12 && v.wpn_att_con[en] <= 17 && v.gear_deploy[en] < 0.01f) continue;
    if (flying && is_guided(w.type)) guide(w);
    // A store that hit the ground is done; the stations after it, the guns
    // and the projectiles still have their step.
    if (flying && impacted(w, now)) continue;
    store_forces(en, carried);
  }
}

// The launch direction of a gun aimed psi_a, the_a degrees off the nose of
// aircraft p, in world axes.
void launch_direction(const flt_struct& f, float psi_a, float the_a, float* rx, float* ry, float* rz)
{
  const float x = std::sin(psi_a * con.degtorad) * std::cos(the_a * con.degtorad);
  const float y = std::sin(the_a * con.degtorad);
  const float z = -std::cos(psi_a * con.degtorad) * std::cos(the_a * con.degtorad);
  const float a1 = x * f.cos_phi + y * f.sin_phi;
  const float b1 = y * f.cos_phi - x * f.sin_phi;
  const float c1 = z * f.cos_the + b1 * f.sin_the;
  *rx = a1 * f.cos_psi - c1 * f.sin_psi;
  *ry = b1 * f.cos_the - z * f.sin_the;
  *rz = c1 * f.cos_psi + a1 * f.sin_psi;
}

vec_bro_struct& free_projectile_slot()
{
  for (vec_bro_struct& b : vec_bro)
    if (b.type == 0) return b;
  vec_bro.push_back(zero_bro);
  return vec_bro.back();
}

// Step 4: guns and pods of every handled aircraft that are firing.
void fire_guns(float now)
{
  const int n = ZNPGetNumberPlanesToHandle(stg.numacf, 0);
  for (int p = 0; p < n && p < ACF_SLOTS; ++p) {
    const flt_struct& f = flt[p];
    for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
      wpn_struct& w = veh[p].wpn[en];
      if (!WPN_carried(w) && !WPN_flying(w)) continue;
      if ((w.type != GUN_BULLETS && w.type != ROCKET_POD) || w.action_mode != 1) continue;
      // A gun with no rate of fire never comes round to its next round.
      if (now < w.next_bull_time || !(w.bul_rounds_per_sec > 0.0f)) continue;
      w.next_bull_time = now + 1.0f / w.bul_rounds_per_sec;
      w.bul_rounds -= 1.0f;
      vec_bro_struct& b = free_projectile_slot();
      launch_direction(f, w.psi_acf, w.the_acf, &b.ratx, &b.raty, &b.ratz);
      b.type = w.type;
      b.i = f.i;
      b.j = f.j;
      b.S = w.bul_area;
      b.mass = w.total_weapon_mass_max;
      for (int ph = 0; ph < BRO_BURN_STAGES; ++ph) {
        b.burn_duration[ph] = w.mis_duration[ph];
        b.burn_thrust[ph] = w.mis_thrust[ph];
      }
      b.vx = w.bul_muzzle_speed * b.ratx + w.vx;
      b.vy = w.bul_muzzle_speed * b.raty + w.vy;
      b.vz = w.bul_muzzle_speed * b.ratz + w.vz;
      b.x = w.x;
      b.y = w.y;
      b.z = w.z;
      if (w.type == GUN_BULLETS)
        spawn_puff(b.x, b.y, b.z, 0.1f * b.vx, 0.1f * b.vy, 0.1f * b.vz, std::sqrt(w.total_weapon_mass_max) * 4.0f,
                   0, 2.0f);
    }
  }
}

// Step 5: every bullet and rocket in flight, over one sub-step.
void fly_projectiles()
{
  const float dt = mnw.prd_FM;
  for (vec_bro_struct& b : vec_bro) {
    if (b.type == 0) continue;
    const float V = divisor_speed(std::sqrt(b.vx * b.vx + b.vy * b.vy + b.vz * b.vz));
    const float D = b.S * 0.1f * V * V * con.lcl_sig * 0.5f;
    float T = 0.0f;
    for (int ph = 0; ph < BRO_BURN_STAGES; ++ph) {
      if (!(b.burn_duration[ph] > 0.0f)) continue;
      b.burn_duration[ph] -= dt;
      T = b.burn_thrust[ph];
      break;
    }
    // A round of no mass has nothing for thrust and drag to act on: it only
    // falls.
    const float inv_m = b.mass > 0.0f ? 1.0f / b.mass : 0.0f;
    const float ax = (T * b.ratx - D * b.vx / V) * inv_m;
    const float ay = (T * b.raty - D * b.vy / V) * inv_m - con.g;
    const float az = (T * b.ratz - D * b.vz / V) * inv_m;
    b.vx += ax * dt;
    b.x += b.vx * dt;
    b.vy += ay * dt;
    b.y += b.vy * dt;
    b.vz += az * dt;
    b.z += b.vz * dt;
    float gvx, gvy, gvz;
    if (b.y < FLTUTIL_ground_y(b.x, b.z, &gvx, &gvy, &gvz, &b.i, &b.j, 0)) {
      b.type = 0;
      continue;
    }
    if (T != 0.0f) spawn_puff(b.x, b.y, b.z, b.vx, b.vy, b.vz, std::sqrt(b.mass) * 0.1f, 8, 2.0f);
  }
}

}  // namespace

bool WPN_carried(const wpn_struct& w) { return w.type != 0 && (w.free_flyer == 0 || w.action_mode == 0); }

bool WPN_flying(const wpn_struct& w) { return w.type != 0 && w.free_flyer != 0 && w.action_mode == 1; }

void force_weapons()
{
  const float now = mnw.totl_time;
  const int single = in_single_fire();
  const int held = in_contin_fire();
  // Guns stop unless the trigger keeps them firing in this step.
  for (int en = 0; en < ACF_WPN_STATIONS; ++en)
    if (is_gun(veh[0].wpn[en].type)) veh[0].wpn[en].action_mode = 0;
  if (single || held) release_stores(single, held, now);
  user_stores(now);
  fire_guns(now);
  fly_projectiles();
}

void integ_weapons(int p)
{
  if (p < 0 || p >= ACF_SLOTS) return;
  const float dt = mnw.prd_FM;
  for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
    wpn_struct& w = veh[p].wpn[en];
    if (WPN_carried(w)) {
      attach_weapon(p, en);
      continue;
    }
    if (!WPN_flying(w)) continue;
    // A store of no mass feels no force, only gravity; one with no moment of
    // inertia about an axis does not spin up about it.
    const float m = w.total_weapon_mass_now;
    const float inv_m = m > 0.0f ? 1.0f / m : 0.0f;
    auto per_inertia = [m](float j_unit) {
      const float J = j_unit * m;
      return J > 0.0f ? 1.0f / J : 0.0f;
    };
    const float a = w.fx_axis * w.cos_phi + w.fy_axis * w.sin_phi;
    const float b = w.fy_axis * w.cos_phi - w.fx_axis * w.sin_phi;
    const float c = w.fz_axis * w.cos_the + b * w.sin_the;
    const float ax = (a * w.cos_psi - c * w.sin_psi) * inv_m;
    const float ay = (b * w.cos_the - w.fz_axis * w.sin_the) * inv_m - con.g;
    const float az = (c * w.cos_psi + a * w.sin_psi) * inv_m;
    w.vx += ax * dt;
    w.x += w.vx * dt;
    w.Prad += w.L * per_inertia(w.Jzz_unitmass) * dt;
    w.vy += ay * dt;
    w.y += w.vy * dt;
    w.Qrad += w.M * per_inertia(w.Jxx_unitmass) * dt;
    w.vz += az * dt;
    w.z += w.vz * dt;
    w.Rrad += w.N * per_inertia(w.Jyy_unitmass) * dt;
    // The store's roll is held toward level.
    w.Prad = -0.01f * clampf(w.phi_wrl, -30.0f, 30.0f);
    // A store never attached has no quaternion yet: it starts from its angles.
    const float len2 = w.q[0] * w.q[0] + w.q[1] * w.q[1] + w.q[2] * w.q[2] + w.q[3] * w.q[3];
    if (!(len2 > 0.0f) || !std::isfinite(len2)) init_quaternion(w.psi_wrl, w.the_wrl, w.phi_wrl, w.q);
    float dq[4];
    init_quaternion(w.Rrad * dt * con.radtodeg, w.Qrad * dt * con.radtodeg, w.Prad * dt * con.radtodeg, dq);
    mul_quat(w.q, dq, w.q);
    quat_to_euler(w.q, &w.psi_wrl, &w.the_wrl, &w.phi_wrl);
  }
  if (p != 0 || !mnw.puff1) return;
  // Craters smoke once a second.
  for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
    const wpn_struct& w = veh[0].wpn[en];
    if (w.type == 0 || w.action_mode != 2) continue;
    const float s = std::pow(w.fuel_warhead_mass_max, 0.33f);
    spawn_puff(w.x, w.y, w.z, 0.0f, 30.0f, 0.0f, 0.4f * s, 14, 1.5f);
  }
}
