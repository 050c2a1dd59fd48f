// No terrain model yet: the surface everywhere is a still, level plane through
// the region's reference point.
#include "FLTUTIL_ground.h"

#include "HL_TYPES.h"

float find_local_y(float x, float z, float* vx, float* vy, float* vz, int*, int*, int)
{
  *vx = *vy = *vz = 0.0f;
  env.terrain_ctr[0] = x;
  env.terrain_ctr[1] = 0.0f;
  env.terrain_ctr[2] = z;
  env.terrain_nrm[0] = 0.0f;
  env.terrain_nrm[1] = 1.0f;
  env.terrain_nrm[2] = 0.0f;
  return 0.0f;
}
