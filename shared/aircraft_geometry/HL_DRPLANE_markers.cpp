// The aircraft editor's reference points on its wire-frame aircraft: store
// stations, the pilot's eye, the centre of gravity, the engines, the
// refuelling and jettison points, the fuel tanks and the two hooks, each a
// small solid marker sized by the eye's distance so it stays a few pixels.
#include <cmath>

#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"

namespace {
constexpr float MARKER_PER_METRE = 0.005f;  // marker radius per metre from the eye
constexpr int MARKED_TANKS = 3;
}  // namespace

void acf_reference_markers(int p)
{
  if (p < 0 || p >= ACF_SLOTS) return;
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  gl.setstate(OGL_FOG_OFF, 0, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  const double dx = ren.view_xyz[0] - f.dob_x, dy = ren.view_xyz[1] - f.dob_y, dz = ren.view_xyz[2] - f.dob_z;
  const float rad = MARKER_PER_METRE * static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  const auto mark = [&](float x, float y, float z) { gl.tyre(x, y, z, rad, 0.38f * rad, 0.38f * rad, rad, 0.0f, 0.0f); };
  for (int k = 0; k < ACF_WPN_STATIONS; k++) {
    if (v.wpn_name[k][0] != '\0') mark(v.wpn[k].x_wpn_att, v.wpn[k].y_wpn_att, v.wpn[k].z_wpn_att);
  }
  mark(v.pe_xyz[0], v.pe_xyz[1], v.pe_xyz[2]);
  mark(0.0f, v.cgY, v.cgZ);
  const int engines = v.num_engines < 0 ? 0 : (v.num_engines > ACF_ENGINES ? ACF_ENGINES : v.num_engines);
  for (int e = 0; e < engines; e++) mark(v.Xarm[e], v.Yarm[e], v.Zarm[e]);
  if (v.has_refuel) mark(v.refuel_xyz[0], v.refuel_xyz[1], v.refuel_xyz[2]);
  if (v.jett_is_slung || v.jett_is_acf) mark(v.jett_xyz[0], v.jett_xyz[1], v.jett_xyz[2]);
  const int tanks = v.num_tanks < 0 ? 0 : (v.num_tanks > MARKED_TANKS ? MARKED_TANKS : v.num_tanks);
  for (int t = 0; t < tanks; t++) mark(v.tank_X[t], v.tank_Y[t], v.tank_Z[t]);
  mark(0.0f, v.tow_hook_Y, v.tow_hook_Z);
  mark(0.0f, v.win_hook_Y, v.win_hook_Z);
}
