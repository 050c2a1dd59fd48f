// A drag chute or parachute: the risers pay out over the first half of the
// deployment, the canopy opens over the second half. Also drawn for the
// stores' drag chutes.
#include <cmath>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_OBJ.h"
#include "SCN_trace.h"
#include "hl_gl.h"

namespace {

constexpr int SLOT_CHUTE = 198;
constexpr int PAL_GREY = 4;
constexpr int DMAX = 4;  // canopy bands
constexpr int DR = 20;   // degrees of azimuth per facet

float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

// Band d's two polar angles, whole degrees: 15, 30, ... 90.
int band_angle(int k) { return static_cast<int>(std::lround(k * 90.0 / (DMAX + 2))); }

void ring_vertex(int a, int z, float rad, float len, float s)
{
  const float sa = lookup_sin[a], ca = lookup_cos[a], sz = lookup_sin[z], cz = lookup_cos[z];
  glTexCoord2f(s, static_cast<float>(z) / 90.0f);
  glNormal3f(sa * sz, sa * cz, ca);
  glVertex3f(rad * sa * sz, rad * sa * cz, len / 2.0f + rad * ca);
}

}  // namespace

void OBJ_chute_shape(float S, float rat, float* len, float* rad)
{
  const float rad0 = S > 0.0f ? std::sqrt(S / static_cast<float>(M_PI)) : 0.0f;
  *len = 4.0f * rad0 * clamp01(2.0f * rat);
  *rad = rad0 * clamp01(2.0f * rat - 1.0f);
}

void plot_chute(const float chute_xyz[3], const float chute_vec[3], float S, float rat)
{
  scn_step("chute");
  float len, rad;
  OBJ_chute_shape(S, rat, &len, &rad);
  const float* v = chute_vec;
  // A direction or point not yet set (NaN) draws nothing rather than a
  // chute turned by NaN angles.
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(v[i]) || !std::isfinite(chute_xyz[i])) return;
  if (!std::isfinite(len) || !std::isfinite(rad)) return;
  const float tip[3] = {chute_xyz[0] + len * v[0], chute_xyz[1] + len * v[1], chute_xyz[2] + len * v[2]};
  const float R2D = 180.0f / static_cast<float>(M_PI);
  const float psi = std::atan2(-v[0], v[2]) * R2D;
  const float the = std::atan2(-v[1], std::sqrt(v[0] * v[0] + v[2] * v[2])) * R2D;

  glPushMatrix();
  glTranslatef(tip[0], tip[1], tip[2]);
  glRotatef(-psi, 0, 1, 0);
  glRotatef(-the, -1, 0, 0);  // local +z now points along the chute's direction

  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_bind(SLOT_CHUTE, 0);
  glDisable(GL_CULL_FACE);
  for (int d = 0; d <= DMAX; ++d) {
    const int a1 = band_angle(d + 1), a2 = band_angle(d + 2);
    glBegin(GL_QUAD_STRIP);
    for (int z = 0; z <= 360; z += DR) {
      ring_vertex(a1, z, rad, len, 0.0f);
      ring_vertex(a2, z, rad, len, 1.0f);
    }
    glEnd();
    if (d == 0) {  // the crown
      glBegin(GL_TRIANGLE_FAN);
      glTexCoord2f(0.5f, 0.5f);
      glNormal3f(0, 0, 1);
      glVertex3f(0, 0, len / 2.0f + rad * lookup_cos[a1]);
      for (int z = 0; z <= 360; z += DR) {
        const float sa = lookup_sin[a1], ca = lookup_cos[a1], sz = lookup_sin[z], cz = lookup_cos[z];
        glTexCoord2f(0.5f + 0.5f * sz, 0.5f + 0.5f * cz);
        glNormal3f(sa * sz, sa * cz, ca);
        glVertex3f(rad * sa * sz, rad * sa * cz, len / 2.0f + rad * ca);
      }
      glEnd();
    }
  }
  glEnable(GL_CULL_FACE);

  // Shroud lines from the riser's end to the canopy's skirt.
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_setcolorINDEX(PAL_GREY, 0.6f);
  glBegin(GL_LINES);
  for (int z = 0; z <= 360; z += DR) {
    glVertex3f(0, 0, 0);
    glVertex3f(rad * lookup_cos[z], rad * lookup_sin[z], len / 2.0f);
  }
  glEnd();
  glPopMatrix();
  // The riser, in the world frame.
  glBegin(GL_LINES);
  glVertex3fv(chute_xyz);
  glVertex3fv(tip);
  glEnd();
}
