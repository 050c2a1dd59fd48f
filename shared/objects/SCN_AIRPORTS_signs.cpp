// Runway designation and distance signs beside the runways of the nearest
// airport: a three-panel box at each threshold and three distance boxes at
// 1000 ft steps beyond it, on both edges, for both ends.
#include <cmath>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_pass.h"
#include "SCN_AIRPORTS_services.h"
#include "SCN_OBJ.h"
#include "hl_gl.h"

namespace {

// Sign boxes in their own frame: x across, y up, z through the sign. The four
// bottom corners (-x,+z), (-x,-z), (+x,-z), (+x,+z), the same at the top; the
// designation sign adds the panel splits of its front face.
const float xyz_rwy[12][3] = {{-1.5f, 0, 0.1f}, {-1.5f, 0, -0.1f}, {1.5f, 0, -0.1f}, {1.5f, 0, 0.1f},
                              {-1.5f, 1, 0.1f}, {-1.5f, 1, -0.1f}, {1.5f, 1, -0.1f}, {1.5f, 1, 0.1f},
                              {0.5f, 0, 0.1f},  {-0.5f, 0, 0.1f},  {0.5f, 1, 0.1f},  {-0.5f, 1, 0.1f}};
const float xyz_dis[8][3] = {{-0.7f, 0, 0.1f},    {-0.7f, 0, -0.1f},    {0.7f, 0, -0.1f},    {0.7f, 0, 0.1f},
                             {-0.7f, 1.4f, 0.1f}, {-0.7f, 1.4f, -0.1f}, {0.7f, 1.4f, -0.1f}, {0.7f, 1.4f, 0.1f}};

// Either box lies within this sphere: centre this high over its foot, this
// radius (metres).
constexpr float SIGN_MID_Y = 0.5f, SIGN_REACH = 2.0f;

void quad(const float (*p)[3], int a, int b, int c, int d, float s1, float t1, float s2, float t2)
{
  glBegin(GL_QUADS);
  OGL_3dquad_st(p[a], p[b], p[c], p[d], s1, t1, s2, t2);
  glEnd();
}

// The sides, back and top of a box: one plain stretch of the sign texture.
void box_sides(const float (*p)[3])
{
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_OFF);
  quad(p, 1, 5, 4, 0, 0.75f, 0.0f, 1.0f, 0.25f);
  quad(p, 2, 6, 5, 1, 0.75f, 0.0f, 1.0f, 0.25f);
  quad(p, 3, 7, 6, 2, 0.75f, 0.0f, 1.0f, 0.25f);
  quad(p, 4, 5, 6, 7, 0.75f, 0.0f, 1.0f, 0.25f);
}

bool inside_quad(const std::vector<vec_rwy_pol_struct>& pol, float x, float z)
{
  const float* fl = pol.back().xyz[0];
  const float* fr = pol.back().xyz[1];
  const float* nr = pol.front().xyz[1];
  const float* nl = pol.front().xyz[0];
  return inside_cw_reg(fl[0], fl[2], fr[0], fr[2], x, z, 0.0f) && inside_cw_reg(fr[0], fr[2], nr[0], nr[2], x, z, 0.0f) &&
         inside_cw_reg(nr[0], nr[2], nl[0], nl[2], x, z, 0.0f) && inside_cw_reg(nl[0], nl[2], fl[0], fl[2], x, z, 0.0f);
}

}  // namespace

void plot_runway_signs(int apt_wrl, int rwy_wrl)
{
  const vec_apt_struct& apt = vec_apt[apt_wrl];
  const vec_rwy_struct& r = apt.rwy[rwy_wrl];
  if (r.geo_ind < 0 || r.geo_ind >= static_cast<int>(vec_rwy_geo.size())) return;
  const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[r.geo_ind].vec_rwy_pol;
  if (pol.empty()) return;

  // Standing on another numbered runway of the airport hides this one's signs.
  const float ax = static_cast<float>(flt[0].dob_x), az = static_cast<float>(flt[0].dob_z);
  for (int o = 0; o < static_cast<int>(apt.rwy.size()); ++o) {
    const vec_rwy_struct& other = apt.rwy[o];
    if (o == rwy_wrl || other.num_str[0] == 'x') continue;
    if (other.geo_ind < 0 || other.geo_ind >= static_cast<int>(vec_rwy_geo.size())) continue;
    const std::vector<vec_rwy_pol_struct>& op = vec_rwy_geo[other.geo_ind].vec_rwy_pol;
    if (!op.empty() && inside_quad(op, ax, az)) return;
  }

  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_OFF);
  OGL_bind(193, 0);
  const float psi = r.psi_true * con.degtorad;
  const float w = r.shoulder ? 0.25f * r.width + 3.0f : 3.0f;
  const float ox = w * std::cos(psi), oz = w * std::sin(psi);
  // Moved corners: [end][side], end 0 the first step, 1 the last step.
  float c[2][2][2];
  for (int e = 0; e < 2; ++e) {
    const vec_rwy_pol_struct& p = e == 0 ? pol.front() : pol.back();
    c[e][0][0] = p.xyz[0][0] - ox;
    c[e][0][1] = p.xyz[0][2] - oz;
    c[e][1][0] = p.xyz[1][0] + ox;
    c[e][1][1] = p.xyz[1][2] + oz;
  }
  const float whole = std::trunc(r.blast);
  const float pad_first = whole * con.fttomtrs, pad_last = (r.blast - whole) * 10000.0f * con.fttomtrs;
  const float L = pad_first + r.len + pad_last;
  const float y0 = pol.front().xyz[0][1];

  // The model-view is the camera's: signs wholly outside the view are left out.
  OBJ_view_cull_on();
  for (int i = 0; i < 2; ++i) {
    // End 0 is measured from the last step's end, end 1 from the first step's.
    const int from = i == 0 ? 1 : 0, to = 1 - from;
    const float pad = i == 0 ? pad_last : pad_first;
    for (int j = 0; j < 2; ++j) {
      for (int k = 0; k < 4; ++k) {
        const float f = (k * 304.8f + pad) / L;
        const float x = c[from][j][0] + (c[to][j][0] - c[from][j][0]) * f;
        const float z = c[from][j][1] + (c[to][j][1] - c[from][j][1]) * f;
        double lat, lon, ele, X, Y, Z;
        xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y0, z);
        xdob_xyz_with_latlonel(&X, &Y, &Z, lat, lon, apt.h);
        if (!OBJ_sphere_may_show(static_cast<float>(X), static_cast<float>(Y) + SIGN_MID_Y, static_cast<float>(Z),
                                 SIGN_REACH))
          continue;
        glPushMatrix();
        glTranslatef(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z));
        if (k == 0) {
          int g[3];
          SCN_AIRPORTS_sign_glyphs(r.num_str, i, g);
          glRotatef(j * 180.0f - r.psi_true - 90.0f, 0.0f, 1.0f, 0.0f);
          OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_OFF);
          OGL_setcolorINDEX(43, 1.0f);
          const int panels[3][4] = {{0, 4, 11, 9}, {9, 11, 10, 8}, {8, 10, 7, 3}};
          for (int q = 0; q < 3; ++q) {
            const float s1 = (g[q] % 4) * 0.0625f + 0.5f, t1 = (g[q] / 4) * 0.125f;
            quad(xyz_rwy, panels[q][0], panels[q][1], panels[q][2], panels[q][3], s1, t1, s1 + 0.0625f, t1 + 0.125f);
          }
          box_sides(xyz_rwy);
        } else {
          glRotatef(i * 180.0f - r.psi_true, 0.0f, 1.0f, 0.0f);
          OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_OFF);
          OGL_setcolorINDEX(43, 1.0f);
          quad(xyz_dis, 0, 4, 7, 3, 0.5f + (k - 1) * 0.0625f, 0.375f, 0.5f + k * 0.0625f, 0.5f);
          box_sides(xyz_dis);
        }
        glPopMatrix();
      }
    }
  }
  OBJ_view_cull_off();
}
