// One aircraft slot placed and started flying (traffic, tow plane, refuelers,
// aircraft placed from the map or the network), and the attitude helpers the
// flight starts share.
#include <cmath>
#include <cstring>

#include "HL_DRPLANE_defs.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITFLT.h"

namespace {

constexpr int GEAR_FIRST = 67;  // the landing gear among the gear entries
constexpr int GEAR_LAST = 72;

// Region grid index of coordinate v in [lo, hi] with n + 1 grid points, 0 at
// `from`; kept on the grid so a position outside the region never indexes
// past it.
int grid_index(float v, float from, float to, int n)
{
  float f = (from == to) ? n * 0.5f : (v - from) * n / (to - from);
  if (!(f >= 0.0f)) f = 0.0f;  // also NaN
  if (f > n) f = static_cast<float>(n);
  return static_cast<int>(f);
}

}  // namespace

void INITFLT_quaternion(float the, float psi, float phi, float q[4])
{
  const float h = static_cast<float>(con.degtorad) * 0.5f;
  const float cf = std::cos(phi * h), sf = std::sin(phi * h);
  const float ct = std::cos(the * h), st = std::sin(the * h);
  const float cp = std::cos(psi * h), sp = std::sin(psi * h);
  q[0] = cf * ct * cp + sf * st * sp;
  q[1] = sf * ct * cp - cf * st * sp;
  q[2] = cf * st * cp + sf * ct * sp;
  q[3] = cf * ct * sp - sf * st * cp;
}

void INITFLT_trig(int p)
{
  // The flight model reads these before its first step recomputes them: they
  // must match the fresh attitude, with no angle of attack or sideslip yet.
  // The heading's sine and cosine wait for the flight model's first step: until then
  // traffic is placed around the user's own position.
  flt_struct& f = flt[p];
  const float k = static_cast<float>(con.degtorad);
  f.sin_the = std::sin(f.the * k);
  f.cos_the = std::cos(f.the * k);
  f.sin_phi = std::sin(f.phi * k);
  f.cos_phi = std::cos(f.phi * k);
  f.cos_alph = 1.0f;
  f.cos_beta = 1.0f;
}

void init_flt_p(int p, float the, float psi, float phi, float x, float y, float z, float v_msc, int mode)
{
  flt_struct& f = flt[p];
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.update_type = 1;
  f.last_time_rcvd = -9999.0f;
  f.the = the;
  f.psi = psi;
  f.phi = phi;
  f.dob_x = x;
  f.dob_y = y;
  f.dob_z = z;
  f.V_msc = v_msc;
  const float rad = psi * static_cast<float>(con.degtorad);
  f.vx = v_msc * static_cast<float>(std::sin(rad));
  f.vy = 0.0f;
  f.vz = -v_msc * static_cast<float>(std::cos(rad));
  f.ai_app_mode = mode;

  const int n = regn_imax[env.planet] - 1;
  const int m = regn_jmax[env.planet] - 1;
  f.i = grid_index(static_cast<float>(f.dob_x), env.lo_x, env.hi_x, n);
  f.j = grid_index(static_cast<float>(f.dob_z), env.hi_z, env.lo_z, m);

  veh_struct& v = veh[p];
  for (int g = GEAR_FIRST; g <= GEAR_LAST; g++) {
    v.gear_deploy[g] = v.gear_retract ? 0.0f : 1.0f;
    f.tire_vrt_def_veh[g] = 0.0f;
  }
  for (int e = 0; e < 8; e++) {
    f.ENGN_burning_fuel[e] = 1;
    f.CONT_thro_ref[e] = 1.0f;
    f.CONT_thro_use[e] = 1.0f;
    f.ENGN_tacrad[e] = 99.9f;
    f.POINT_tac_rad[e] = 99.9f;
    const int t = v.engn_type[e];
    const bool prop_kind = t == 0 || t == 1 || t == 2 || t == 3 || t == 8;
    f.POINT_DVinc[e] = con.lcl_a * (prop_kind ? 0.1f : 0.75f);
  }
  INITFLT_quaternion(f.the, f.psi, f.phi, f.q);
  INITFLT_trig(p);
  update_def_angles(p);
}
