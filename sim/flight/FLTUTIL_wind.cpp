// No weather model yet: the air is still everywhere, so the air a point of the
// aircraft meets is its own motion reversed.
#include "FLTUTIL_wind.h"

#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"

void ret_wind_spds_wrl(float, float, float, float* rx, float* ry, float* rz, int)
{
  *rx = *ry = *rz = 0.0f;
}

void ret_wind_spds_acf(float x_acf, float y_acf, float z_acf, float* wind_x_acf, float* wind_y_acf,
                       float* wind_z_acf, int)
{
  const flt_struct& f = flt[0];
  float wx = -f.vx_acf_axis;
  float wy = -f.vy_acf_axis;
  float wz = -f.vz_acf_axis;
  inc_v(&wx, &wy, &wz, x_acf, y_acf, z_acf);
  *wind_x_acf = wx;
  *wind_y_acf = wy;
  *wind_z_acf = wz;
}
