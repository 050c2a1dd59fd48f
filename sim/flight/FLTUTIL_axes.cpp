#include "FLTUTIL_axes.h"

#include "HL_TYPES.h"

void wrl_to_any(float x, float y, float z, float* ox, float* oy, float* oz, float sin_psi, float cos_psi,
                float sin_the, float cos_the, float sin_phi, float cos_phi)
{
  const float x1 = x * cos_psi + z * sin_psi;
  const float z1 = z * cos_psi - x * sin_psi;
  const float y2 = y * cos_the + z1 * sin_the;
  *oz = z1 * cos_the - y * sin_the;
  *ox = x1 * cos_phi - y2 * sin_phi;
  *oy = y2 * cos_phi + x1 * sin_phi;
}

void any_to_wrl(float x, float y, float z, float* ox, float* oy, float* oz, float sin_psi, float cos_psi,
                float sin_the, float cos_the, float sin_phi, float cos_phi)
{
  const float x1 = x * cos_phi + y * sin_phi;
  const float y1 = y * cos_phi - x * sin_phi;
  const float z2 = z * cos_the + y1 * sin_the;
  *oy = y1 * cos_the - z * sin_the;
  *ox = x1 * cos_psi - z2 * sin_psi;
  *oz = z2 * cos_psi + x1 * sin_psi;
}

void inc_v(float* vx, float* vy, float* vz, float x, float y, float z)
{
  const flt_struct& f = flt[0];
  *vx += z * f.Rrad - y * f.Prad;
  *vy += x * f.Prad + z * f.Qrad;
  *vz -= y * f.Qrad + x * f.Rrad;
}

int wpn_can_exist(int p, int w)
{
  // The record holds one weapon more than there are stations: the last is the
  // aircraft editor's working weapon and never flies.
  if (w < 0 || w >= ACF_WPN_STATIONS) return 0;
  return veh[p].wpn[w].type != 0;
}

float gen_avail(int en)
{
  const flt_struct& f = flt[0];
  float r = fltlim(f.ENGN_N1_[en] * 0.05f, 0.0f, 1.0f);
  const int type = veh[0].engn_type[en];
  if (type == 6 || type == 7) r = 1.0f;
  if (!stg.generator[en] || f.fail_stat[118 + en] == FLT_FAIL_FAILED) r = 0.0f;
  return r;
}
