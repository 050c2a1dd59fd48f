// Drawing the smoke, dust and spray puffs as slowly turning billboards of the
// puff texture. Their motion runs in the world step; the drawing moves
// nothing, so two views of a frame show the same puffs.
#include <algorithm>
#include <cmath>

#include "2_plot_frame_seams.h"
#include "4_clouds.h"
#include "4_clouds_local.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

void plot_puffs()
{
  scn_step("puffs");
  if (vec_puf.empty()) return;
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  OGL_bind(TEX_CLD_PUFF, 0);
  const float* lo = ren.xyz_lo_cone_sky;
  const float* hi = ren.xyz_hi_cone_sky;
  const float sth = ren.sin_final_the, cth = ren.cos_final_the, sps = ren.sin_final_psi, cps = ren.cos_final_psi;
  glBegin(GL_QUADS);
  // Unsorted: with depth writes off, overlapping puffs blend in slot order.
  for (size_t n = vec_puf.size(); n-- > 0;) {
    const vec_puf_struct& p = vec_puf[n];
    if (!p.in_play || p.s_color == 18 || p.s_color == 23) continue;  // airborne spray shows once it lands
    if (p.s_x < lo[0] || p.s_x > hi[0] || p.s_y < lo[1] || p.s_y > hi[1] || p.s_z < lo[2] || p.s_z > hi[2]) continue;
    const float a = (ren.basic_phi + p.s_rot) * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a), r = p.s_size;
    CLD_palette_colour(p.s_color, std::clamp(p.s_alpha, 0.0f, 1.0f), p.s_color < 39);
    const float uw[4][2] = {{-r * (c + s), r * (s - c)}, {r * (s - c), r * (c + s)}, {r * (c + s), r * (c - s)},
                            {r * (c - s), -r * (c + s)}};
    const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int k = 0; k < 4; ++k) {
      const float u = uw[k][0], w = uw[k][1];
      glTexCoord2f(st[k][0], st[k][1]);
      glVertex3f(p.s_x + u * cps - w * sth * sps, p.s_y + w * cth, p.s_z + w * sth * cps + u * sps);
    }
  }
  glEnd();
}
