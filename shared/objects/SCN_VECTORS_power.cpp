// Power lines: lattice towers of five square beams that fade out towards
// 8 nm, and four wires per span that sag between the cross-arms, drawn
// within 2 nm.
#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_services.h"
#include "SCN_VECTORS_lines.h"
#include "hl_gl.h"

namespace {

constexpr float W1 = 18.0f, W2 = 8.0f, W3 = 22.0f, D = -10.0f, H = 60.0f;  // tower, metres
constexpr int SLOT_SURFACES = 193;

// One beam: its two end centres (x, y) and whether it is the cross-arm.
struct beam {
  float x0, y0, x1, y1;
  bool arm;
};
constexpr beam BEAMS[5] = {{-W1, D, -W2, H, false},
                           {W1, D, W2, H, false},
                           {-W3, H, W3, H, true},
                           {-W1, D, W2, H, false},
                           {W1, D, -W2, H, false}};

void corners(const beam& b, int end, float t, float out[4][3])
{
  const float x = end ? b.x1 : b.x0, y = end ? b.y1 : b.y0;
  if (b.arm) {
    const float c[4][3] = {{x, H + t, t}, {x, H + t, -t}, {x, H - t, -t}, {x, H - t, t}};
    std::copy(&c[0][0], &c[0][0] + 12, &out[0][0]);
  } else {
    const float c[4][3] = {{x - t, y, t}, {x - t, y, -t}, {x + t, y, -t}, {x + t, y, t}};
    std::copy(&c[0][0], &c[0][0] + 12, &out[0][0]);
  }
}

void tower(const vec_lin_struct& tw, float t)
{
  static constexpr float NORMALS[2][4][3] = {{{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}},
                                             {{0, 0, 1}, {0, 1, 0}, {0, 0, -1}, {0, -1, 0}}};
  glPushMatrix();
  glTranslatef(tw.data[0], tw.data[1], tw.data[2]);
  glRotatef(tw.data[6], 0.0f, -1.0f, 0.0f);
  glBegin(GL_QUADS);
  for (const beam& b : BEAMS) {
    float e0[4][3], e1[4][3];
    corners(b, 0, t, e0);
    corners(b, 1, t, e1);
    for (int k = 0; k < 4; ++k) {
      const int km = (k + 3) % 4;
      glNormal3fv(NORMALS[b.arm ? 1 : 0][k]);
      glTexCoord2f(0.0f, 0.5f);
      glVertex3fv(e0[k]);
      glTexCoord2f(0.0f, 1.0f);
      glVertex3fv(e1[k]);
      glTexCoord2f(0.25f, 1.0f);
      glVertex3fv(e1[km]);
      glTexCoord2f(0.25f, 0.5f);
      glVertex3fv(e0[km]);
    }
  }
  glEnd();
  glPopMatrix();
}

}  // namespace

const vec_lin_struct* PWR_next_tower(const vec_lin_struct& tw);

namespace {

void wires(const vec_lin_struct& tw, float dis, float max_dis_line)
{
  const vec_lin_struct* link = PWR_next_tower(tw);
  if (!link) return;
  const vec_lin_struct& next = *link;
  const float psi1 = tw.data[6] * con.degtorad;
  float psi2 = next.data[6] * con.degtorad;
  if (std::fabs(psi2 - psi1) > con.pi * 0.5f) psi2 += con.pi;
  const float xo1 = W3 * std::cos(psi1), zo1 = W3 * std::sin(psi1);
  const float xo2 = W3 * std::cos(psi2), zo2 = W3 * std::sin(psi2);
  const float r = PWR_fade(dis, max_dis_line);
  OGL_setcolorINDEX(15, r * r * 0.3f);
  for (float f : {-1.0f, -0.7f, 0.7f, 1.0f}) {
    const float xa = tw.data[0] + f * xo1, za = tw.data[2] + f * zo1;
    const float xb = next.data[0] + f * xo2, zb = next.data[2] + f * zo2;
    glBegin(GL_LINE_STRIP);
    for (int n = 0; n <= 20; ++n) {
      const float rat = n * 0.05f;
      glVertex3f(xa + (xb - xa) * rat, PWR_wire_y(tw.data[1], next.data[1], rat), za + (zb - za) * rat);
    }
    glEnd();
  }
}

}  // namespace

const vec_lin_struct* PWR_next_tower(const vec_lin_struct& tw)
{
  // The link comes from the tile: its cell and index are checked here.
  const float fi = tw.data[9], fj = tw.data[10], fr = tw.data[11];
  if (!(fi >= 0.0f && fi < REGN_IDIM && fj >= 0.0f && fj < REGN_JDIM && fr >= 0.0f)) return nullptr;
  const std::vector<vec_lin_struct>& there = buc[static_cast<int>(fi)][static_cast<int>(fj)].vec_power;
  if (!(fr < static_cast<float>(there.size()))) return nullptr;
  return &there[static_cast<size_t>(fr)];
}

float PWR_fade(float dis, float max_dis)
{
  if (max_dis == 0.0f) return 0.5f;
  return std::clamp(1.0f - dis / max_dis, 0.0f, 1.0f);
}

float PWR_wire_y(float y0, float y1, float rat)
{
  const float u = 2.0f * rat - 1.0f;
  return y0 + (y1 - y0) * rat + H * (0.6f + 0.4f * u * u);
}

void PWR_plot()
{
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_bind(SLOT_SURFACES, 0);
  const float max_twr = 8.0f * con.nmtomtrs, max_line = 2.0f * con.nmtomtrs;
  const float vx = ren.view_xyz[0], vz = ren.view_xyz[2];
  float dvx, dvy, dvz;
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
  FLTUTIL_ground_y(vx - max_twr, vz + max_twr, &dvx, &dvy, &dvz, &i1, &j1, 0);
  FLTUTIL_ground_y(vx + max_twr, vz - max_twr, &dvx, &dvy, &dvz, &i2, &j2, 0);
  i1 = std::max({i1, ren.i1_plot, 0});
  j1 = std::max({j1, ren.j1_plot, 0});
  i2 = std::min({i2, ren.i2_plot, REGN_IDIM - 1});
  j2 = std::min({j2, ren.j2_plot, REGN_JDIM - 1});
  for (int i = i1; i <= i2; ++i)
    for (int j = j1; j <= j2; ++j) {
      if (!ter_inrange[i][j]) continue;
      for (const vec_lin_struct& tw : buc[i][j].vec_power) {
        const float x = tw.data[0], z = tw.data[2];
        const float dis = std::sqrt((x - vx) * (x - vx) + (z - vz) * (z - vz));
        const float r = PWR_fade(dis, max_twr);
        const float alpha = r * r;
        OGL_setcolorINDEX(0, alpha);
        tower(tw, (1.0f - alpha) * 2.5f + 0.5f);
        if (tw.data[8] > 0.0f && x > vx - max_line && x < vx + max_line && z > vz - max_line && z < vz + max_line)
          wires(tw, dis, max_line);
      }
    }
}
