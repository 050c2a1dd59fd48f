// Exhaust, contrail, wash, spray, JATO and dump puffs of one aircraft, 40
// times a second whatever the frame rate. This step only decides where, how
// big, how fast and of which kind each puff is; the puff list stores and
// moves them.
#include <cmath>

#include "FLTCALC.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "SIM_MAIN_records.h"
#include "PUFF_list.h"
#include "SCN_WASH.h"
#include "integ_acf_local.h"
#include "integ_acf_puffs.h"

namespace {

constexpr int PUFF_WATER = 3;
constexpr int PUFF_JATO = 11;
constexpr int PUFF_SPRAY = 18;
constexpr int PUFF_EXHAUST = 19;
constexpr int PUFF_SMOKE = 20;
constexpr int PUFF_CONTRAIL = 21;
constexpr int PUFF_REVERSE_SHIFT = 5;  // 18..21 become 23..26 for an engine in reverse
constexpr int PROP_MODE_REVERSE = 3;
constexpr int FAIL_ENGINE0 = 54;       // engine failures, one per engine
constexpr int FAIL_ENGSEP0 = 62;       // engine separations, one per engine
constexpr int LANDUSE_WATER_A = 14;
constexpr int LANDUSE_WATER_B = 15;
constexpr float CONTRAIL_T_K = 240.0f;   // no contrail at this temperature and warmer
constexpr float CONTRAIL_PER_K = 0.1f;   // strength gained per kelvin below it, up to 2 at 220 K
constexpr float CONTRAIL_LEAD_S = 0.2f;  // a contrail starts this long along the wash
constexpr int WATER_DUMP_PART = 44;  // the body whose point marks the dump outlet
constexpr float TROPOPAUSE_M = 11000.0f;
constexpr float LAPSE_K_PER_M = 0.0065f;

struct attitude {
  float sps, cps, sth, cth, sph, cph;
};

attitude attitude_of(const flt_struct& f) { return {f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi}; }

struct vec3 {
  float x, y, z;
};

vec3 to_wrl(const attitude& a, float x, float y, float z)
{
  vec3 o{};
  any_to_wrl(x, y, z, &o.x, &o.y, &o.z, a.sps, a.cps, a.sth, a.cth, a.sph, a.cph);
  return o;
}

// A vector in aircraft axes turned by the disc's side cant (about y), then its
// vertical cant (about x), then into world axes.
vec3 canted(const flt_struct& f, const attitude& a, int en, float x, float y, float z)
{
  const float s = f.side_disc_cant_cyclic[en] * con.degtorad;
  const float v = f.vert_disc_cant_cyclic[en] * con.degtorad;
  const float x1 = x * std::cos(s) - z * std::sin(s);
  const float z1 = z * std::cos(s) + x * std::sin(s);
  const float y2 = y * std::cos(v) - z1 * std::sin(v);
  const float z2 = z1 * std::cos(v) + y * std::sin(v);
  return to_wrl(a, x1, y2, z2);
}

vec3 wash_of(const flt_struct& f, const attitude& a, int en) { return canted(f, a, en, 0.0f, 0.0f, f.POINT_DVinc[en]); }

vec3 arm_of(const veh_struct& v, const attitude& a, int en) { return to_wrl(a, v.Xarm[en], v.Yarm[en], v.Zarm[en]); }

float clampf(float x, float lo, float hi) { return x < lo ? lo : x > hi ? hi : x; }

bool failed(const flt_struct& f, int slot) { return f.fail_stat[slot] == FLT_FAIL_FAILED; }

void spawn_at(const flt_struct& f, vec3 off, vec3 vel, float size, int kind, float alpha)
{
  if (!FLT_spawn_puff) return;
  FLT_spawn_puff(static_cast<float>(f.dob_x + off.x), static_cast<float>(f.dob_y + off.y),
                 static_cast<float>(f.dob_z + off.z), vel.x, vel.y, vel.z, size, kind, alpha);
}

struct exhaust {
  float size = -1.0f;
  int kind = -1;
  float alpha = -1.0f;
};

exhaust exhaust_by_type(const flt_struct& f, const veh_struct& v, int en, float eff_thro, float ex_prop_rat)
{
  exhaust e;
  const float sig = con.lcl_sig * v.exhaust_rat;
  switch (v.engn_type[en]) {
    case 0:
    case 1: e = {v.semilen_SEG[en] * 0.4f * ex_prop_rat, PUFF_EXHAUST, eff_thro * 0.04f * sig}; break;
    case 2:
    case 8: e = {v.semilen_SEG[en] * 0.6f * ex_prop_rat, PUFF_EXHAUST, eff_thro * 0.06f * sig}; break;
    case 4: e = {std::sqrt(v.face_jet / con.pi), PUFF_EXHAUST, eff_thro * 0.12f * sig}; break;
    case 5: e = {std::sqrt(v.face_jet / con.pi), PUFF_EXHAUST, eff_thro * 0.06f * sig}; break;
    case 6: {
      const float t = f.POINT_thrust[en];
      e = {std::copysign(std::pow(std::fabs(t), 0.25f) * 0.025f, t), PUFF_SMOKE, eff_thro * 10.0f * v.exhaust_rat};
      break;
    }
    default: break;
  }
  return e;
}

void engine_exhaust(const flt_struct& f, const veh_struct& v, const attitude& a, int en)
{
  const int type = v.engn_type[en];
  if (type == 7 || type == 3 || v.prop_type[en] == 5 || v.prop_type[en] == 6) return;
  if (failed(f, FAIL_ENGSEP0 + en)) return;
  const float eff_thro = (f.CONT_thro_use[en] * 0.5f + 0.5f) * static_cast<float>(f.ENGN_burning_fuel[en]);
  float ex_prop_rat = 1.0f;
  if (v.prop_type[en] == 3) ex_prop_rat = 0.2f;
  if (v.prop_type[en] == 7) ex_prop_rat = 0.4f;
  if (v.inc_vect[en][0] != 0) ex_prop_rat = 0.4f;
  exhaust e = exhaust_by_type(f, v, en, eff_thro, ex_prop_rat);
  if (type != 6) {
    const float c = eff_thro * puff_contrail_rat(static_cast<float>(f.dob_y));
    if (e.alpha < c) e = {e.size * (c + 1.0f), PUFF_CONTRAIL, c};
    if (f.smoking) {
      e.kind = PUFF_SMOKE;
      e.alpha = eff_thro;
    }
    if (failed(f, FAIL_ENGINE0 + en)) {
      e.kind = PUFF_EXHAUST;
      e.alpha = 0.5f;
    }
  }
  if (e.kind < 0 || !(e.size > 0.01f) || !(e.alpha >= 0.001f)) return;
  const vec3 vel = wash_of(f, a, en);
  const vec3 os = canted(f, a, en, v.exhaust_os_xyz[0], v.exhaust_os_xyz[1], v.exhaust_os_xyz[2]);
  const vec3 arm = arm_of(v, a, en);
  vec3 off{os.x + arm.x, os.y + arm.y, os.z + arm.z};
  if (e.kind == PUFF_CONTRAIL) {
    off.x += CONTRAIL_LEAD_S * vel.x;
    off.y += CONTRAIL_LEAD_S * vel.y;
    off.z += CONTRAIL_LEAD_S * vel.z;
  }
  if (f.CONT_prop_mode[en] == PROP_MODE_REVERSE) e.kind += PUFF_REVERSE_SHIFT;
  spawn_at(f, off, vel, e.size, e.kind, e.alpha);
}

bool water_under(const flt_struct& f)
{
  if (f.i < 0 || f.j < 0 || f.i + 1 >= REGN_IDIM || f.j + 1 >= REGN_JDIM) return false;
  for (const int code : {landuse[f.i][f.j], landuse[f.i][f.j + 1], landuse[f.i + 1][f.j + 1], landuse[f.i + 1][f.j]})
    if (code == LANDUSE_WATER_A || code == LANDUSE_WATER_B) return true;
  return false;
}

void wash_spray(const flt_struct& f, const veh_struct& v, const attitude& a, int p, int en)
{
  float size = -1.0f;
  switch (v.engn_type[en]) {
    case 0:
    case 1:
    case 2:
    case 8: size = v.semilen_SEG[en]; break;
    case 4:
    case 5: size = std::sqrt(v.face_jet / con.pi); break;
    case 6: size = std::copysign(std::sqrt(std::fabs(f.POINT_thrust[en])) * 0.02f, f.POINT_thrust[en]); break;
    default: break;
  }
  const float size_air = size * std::fmin(std::fabs(f.POINT_DVinc[en] * 0.05f), 1.0f);
  if (!(size_air >= 0.1f)) return;
  const vec3 off = arm_of(v, a, en);
  const vec3 vel = wash_of(f, a, en);
  if (scn.vis_math_level == 5 && p == 0 && FLT_spawn_vis_wash) {
    FLT_spawn_vis_wash(static_cast<float>(f.dob_x + off.x), static_cast<float>(f.dob_y + off.y),
                       static_cast<float>(f.dob_z + off.z), vel.x, vel.y, vel.z, size_air, size_air,
                       std::sqrt(size_air), en);
  }
  const bool on_deck = env.over_carr || env.over_frig || env.over_obs;
  if ((water_under(f) && !on_deck) || atm.rway_fric_code > 0) {
    const int kind = f.CONT_prop_mode[en] == PROP_MODE_REVERSE ? PUFF_SPRAY + PUFF_REVERSE_SHIFT : PUFF_SPRAY;
    spawn_at(f, off, vel, size_air, kind, 1.0f);
  }
}

}  // namespace

void (*FLT_spawn_vis_wash)(float x, float y, float z, float vx, float vy, float vz, float size, float sizeinc,
                           float agemax, int en) = spawn_vis_wash;

float puff_temp_cel(float h)
{
  return con.sl_T_cel - LAPSE_K_PER_M * (h < TROPOPAUSE_M ? h : TROPOPAUSE_M);
}

float puff_contrail_rat(float h)
{
  const float t_k = puff_temp_cel(h) + 273.0f;
  return clampf((t_k - CONTRAIL_T_K) * -CONTRAIL_PER_K, 0.0f, 2.0f);
}

void plane_puffs(int p)
{
  if (!mnw.puff40) return;
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const attitude a = attitude_of(f);
  for (int en = 0; en < v.num_engines && en < ACF_ENGINES; ++en) engine_exhaust(f, v, a, en);
  for (int en = 0; en < v.num_thrustpoints && en < ACF_ENGINES; ++en) wash_spray(f, v, a, p, en);
  if (p == 0 && stg.jato_on) {
    const float th = v.jato_theta * con.degtorad;
    spawn_at(f, to_wrl(a, 0.0f, v.jato_Y, v.jato_Z), to_wrl(a, 0.0f, -con.lcl_a * std::sin(th), con.lcl_a * std::cos(th)),
             std::sqrt(v.jato_thrust) * 0.005f, PUFF_JATO, 2.0f);
  }
  if (v.jett_is_water && f.is_dumping_water) {
    const vec3 off = to_wrl(a, 0.0f, v.body_Y[WATER_DUMP_PART][10][8], 0.0f);
    spawn_at(f, off, {f.vx, f.vy, f.vz}, 1.0f, PUFF_WATER, 2.0f);
  }
}
