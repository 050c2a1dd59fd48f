// Forces on a body (fuselage, nacelle, pod, or a weapon in flight) below the
// speed of sound: its cross flow is that of a cylinder, its axial flow meets
// its frontal area with its own zero-lift drag.
#include <cmath>

#include "FLTCALC_aero.h"
#include "FLTCALC_aero_local.h"
#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"

constexpr float BODY_MACH_PG_MAX = 0.8f;     // compressibility factor held finite from here
constexpr float BODY_DRAG_RISE_PER_MACH2 = 2.5f;
constexpr float CYLINDER_CROSSFLOW_CD = 0.27f;

void get_body_coeffs(float s_frn, float s_sid, float s_top, float cd_0, float v_msc, float alph_rad, float* sublift,
                     float beta_rad, float* subside, float angl_rad, float* subdrag)
{
  const float mach = mach_of(v_msc, con.lcl_a);
  const float m = fltlim(mach, 0.0f, BODY_MACH_PG_MAX);
  float machfac = 1.0f / std::sqrt(1.0f - m * m);
  if (mach > BODY_MACH_PG_MAX) {
    machfac += BODY_DRAG_RISE_PER_MACH2 * (mach - BODY_MACH_PG_MAX) * (mach - BODY_MACH_PG_MAX);
  }

  // Compressibility acts on the cross flow only; the axial drag is cd_0's.
  const float cd_cylinder = CYLINDER_CROSSFLOW_CD * machfac;
  const float cl_vert = cd_cylinder * std::sin(alph_rad);
  const float cl_side = cd_cylinder * std::sin(beta_rad);
  const float sin_angl = std::fabs(std::sin(angl_rad));
  const float cd = cd_cylinder * sin_angl + cd_0;

  // Flow along the axis meets the frontal area, flow across it the mean of
  // the side and top areas.
  const float s_cross = (s_sid + s_top) * 0.5f;
  const float s_frn_use =
      fltlim(s_frn + (s_cross - s_frn) * sin_angl, fltmin2(s_frn, s_cross), fltmax2(s_frn, s_cross));

  const float q = v_msc * v_msc * con.lcl_r_met * 0.5f;
  *sublift = cl_vert * s_top * q;
  *subside = cl_side * s_sid * q;
  *subdrag = cd * s_frn_use * q;
}
