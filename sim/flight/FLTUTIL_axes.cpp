#include "FLTUTIL_axes.h"

#include "HL_TYPES.h"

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
