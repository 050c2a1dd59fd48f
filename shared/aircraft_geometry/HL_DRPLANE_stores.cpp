// Stores on their racks: a store still attached has no flight of its own, so
// its attitude, place and motion are derived each frame from the rack, the
// surface or gear leg that carries the rack, an armed gun's aim and the
// carrying aircraft.
#include <cmath>

#include "HL_DRPLANE_crat.h"
#include "HL_DRPLANE_defs.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

namespace {

constexpr int GUN_TYPE = 3;          // the one store type that aims
constexpr int RACK_PARTS = 12;       // wpn_att_prt 0..11: wing 1 left .. fin 2
constexpr int RACK_PART_FIRST = 8;
constexpr int CON_GEAR_FIRST = 12;   // wpn_att_con 12..17: gear 1..6
constexpr int CON_GEAR_LAST = 17;
constexpr int GEAR_PART_BEFORE_FIRST = 55;  // gear N (1..6) is part 66 + N; code c is gear c - 11
constexpr float SLAT_PITCH_DEG = 120.0f;

// Turned by roll about z, then pitch about x, then heading about y.
void turn(float* x, float* y, float* z, float sin_psi, float cos_psi, float sin_the, float cos_the, float sin_phi,
          float cos_phi)
{
  const float a = *x * cos_phi + *y * sin_phi;
  const float b = *y * cos_phi - *x * sin_phi;
  const float yy = b * cos_the - *z * sin_the;
  const float d = *z * cos_the + b * sin_the;
  *x = a * cos_psi - d * sin_psi;
  *y = yy;
  *z = a * sin_psi + d * cos_psi;
}

void turn_deg(float* x, float* y, float* z, float psi, float the, float phi)
{
  const float r = con.degtorad;
  turn(x, y, z, std::sin(psi * r), std::cos(psi * r), std::sin(the * r), std::cos(the * r), std::sin(phi * r),
       std::cos(phi * r));
}

// The part index a rack's wpn_att_prt names; -1 outside 0..11 (the aircraft
// check refuses those, and a rack of a record that missed it turns with
// nothing).
int rack_part(int p, int en)
{
  const int prt = veh[p].wpn_att_prt[en];
  return prt >= 0 && prt < RACK_PARTS ? RACK_PART_FIRST + prt : -1;
}

bool station_ok(int p, int en) { return p >= 0 && p < ACF_SLOTS && en >= 0 && en < ACF_WPN_STATIONS; }

}  // namespace

float wpn_att_the(int p, int en)
{
  if (!station_ok(p, en)) return 0.0f;
  const flt_struct& f = flt[p];
  const int code = veh[p].wpn_att_con[en];
  if (code >= CON_GEAR_FIRST && code <= CON_GEAR_LAST) return f.gear_the[GEAR_PART_BEFORE_FIRST + code];
  if (code == 2) return -SLAT_PITCH_DEG * f.slat_rat;
  if (code == 10) return -f.sbrk_rat * veh[p].sbrk_up;
  if (code == 11) return f.stab_def;
  const int part = rack_part(p, en);
  if (part < 0) return 0.0f;
  switch (code) {
    case 1: return f.flap_def[part];
    case 3: return -f.ail1_def[part];
    case 4: return -f.ail2_def[part];
    case 5: return -f.elev_def[part];
    case 7: return -f.spo1_def[part];
    case 8: return -f.spo2_def[part];
    case 9: return -f.yawb_def[part];
    default: return 0.0f;
  }
}

float wpn_att_psi(int p, int en)
{
  if (!station_ok(p, en)) return 0.0f;
  const flt_struct& f = flt[p];
  const int code = veh[p].wpn_att_con[en];
  if (code >= CON_GEAR_FIRST && code <= CON_GEAR_LAST) return f.gear_psi[GEAR_PART_BEFORE_FIRST + code];
  const int part = rack_part(p, en);
  if (code == 6 && part >= 0) return f.rudd_def[part];
  return 0.0f;
}

float wpn_att_phi(int p, int en)
{
  if (!station_ok(p, en)) return 0.0f;
  const int code = veh[p].wpn_att_con[en];
  if (code >= CON_GEAR_FIRST && code <= CON_GEAR_LAST) return flt[p].gear_phi[GEAR_PART_BEFORE_FIRST + code];
  return 0.0f;
}

void get_euler_from_eulers(float psi1, float psi2, float psi3, float* psi, float the1, float the2, float the3,
                           float* the, float phi1, float phi2, float phi3, float* phi)
{
  float fx = 0.0f, fy = 0.0f, fz = -1.0f;
  float ux = 0.0f, uy = 1.0f, uz = 0.0f;
  const float psis[3] = {psi1, psi2, psi3}, thes[3] = {the1, the2, the3}, phis[3] = {phi1, phi2, phi3};
  for (int k = 0; k < 3; ++k) {
    turn_deg(&fx, &fy, &fz, psis[k], thes[k], phis[k]);
    turn_deg(&ux, &uy, &uz, psis[k], thes[k], phis[k]);
  }
  const float h = std::atan2(fx, -fz);
  const float t = std::atan2(fy, pythag(fx, fz));
  // The up vector turned back by the heading, then by the pitch, leaves the roll.
  const float x1 = std::cos(h) * ux + std::sin(h) * uz;
  const float z1 = std::cos(h) * uz - std::sin(h) * ux;
  const float y1 = std::cos(t) * uy + std::sin(t) * z1;
  *psi = fltwrap(h * con.radtodeg, 0.0f, 360.0f);
  *the = t * con.radtodeg;
  *phi = std::atan2(x1, y1) * con.radtodeg;
}

void att_to_veh(float x_att, float y_att, float z_att, float* x_veh, float* y_veh, float* z_veh, int p, int en)
{
  const wpn_struct& w = veh[p].wpn[en];
  float x = x_att, y = y_att, z = z_att;
  turn_deg(&x, &y, &z, w.psi_acf, w.the_acf, w.phi_acf);
  *x_veh = x;
  *y_veh = y;
  *z_veh = z;
}

void veh_to_wrl(float x_lcl, float y_lcl, float z_lcl, float* x_psi, float* y_psi, float* z_psi, int w)
{
  const flt_struct& f = flt[w];
  float x = x_lcl, y = y_lcl, z = z_lcl;
  turn(&x, &y, &z, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  *x_psi = x;
  *y_psi = y;
  *z_psi = z;
}

// A gun is aimed by its own aircraft's pilot: the user's aircraft by the
// user's yoke while the guns are armed; any other aircraft by its own pitch
// and roll controls.
void attach_weapon(int p, int en)
{
  if (!station_ok(p, en)) return;
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  wpn_struct& w = veh[p].wpn[en];
  w.psi_con = v.psi_wpn_att[en];
  w.the_con = v.the_wpn_att[en];
  w.phi_con = v.phi_wpn_att[en];
  if (w.type == GUN_TYPE) {
    const bool aimed = p == 0 ? stg.gun_armed != 0 : true;
    const float aim_roll = p == 0 ? mnw.YK_roll : f.FC_roll;
    const float aim_ptch = p == 0 ? mnw.YK_ptch : f.FC_ptch;
    if (aimed) {
      w.psi_con += aim_roll * w.gun_del_psi_deg_max;
      w.the_con += aim_ptch * w.gun_del_the_deg_max;
    }
  }
  get_euler_from_eulers(w.psi_con, wpn_att_psi(p, en), 0.0f, &w.psi_acf, w.the_con, wpn_att_the(p, en), 0.0f,
                        &w.the_acf, w.phi_con, wpn_att_phi(p, en), 0.0f, &w.phi_acf);

  float x, y, z;
  att_to_veh(-w.x_wpn_att, -w.y_wpn_att, -w.z_wpn_att, &x, &y, &z, p, en);
  x += v.x_wpn_att[en];
  y += v.y_wpn_att[en];
  z += v.z_wpn_att[en];
  float wx, wy, wz;
  veh_to_wrl(x, y, z, &wx, &wy, &wz, p);
  w.x = static_cast<float>(wx + f.dob_x);
  w.y = static_cast<float>(wy + f.dob_y);
  w.z = static_cast<float>(wz + f.dob_z);

  get_euler_from_eulers(w.psi_acf, f.psi, 0.0f, &w.psi_wrl, w.the_acf, f.the, 0.0f, &w.the_wrl, w.phi_acf, f.phi, 0.0f,
                        &w.phi_wrl);
  w.vx = f.vx;
  w.vy = f.vy;
  w.vz = f.vz;
  w.Prad = f.Prad;
  w.Qrad = f.Qrad;
  w.Rrad = f.Rrad;

  const float h = 0.5f * con.degtorad;
  const float cph = std::cos(w.phi_wrl * h), sph = std::sin(w.phi_wrl * h);
  const float cth = std::cos(w.the_wrl * h), sth = std::sin(w.the_wrl * h);
  const float cps = std::cos(w.psi_wrl * h), sps = std::sin(w.psi_wrl * h);
  w.q[0] = cph * cth * cps + sph * sth * sps;
  w.q[1] = sph * cth * cps - cph * sth * sps;
  w.q[2] = cph * sth * cps + sph * cth * sps;
  w.q[3] = cph * cth * sps - sph * sth * cps;
  w.i = f.i;
  w.j = f.j;
}
