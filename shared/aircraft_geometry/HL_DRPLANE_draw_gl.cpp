// The default entries of the aircraft drawing's call table.
#include "HL_DRPLANE_draw.h"
#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_OBJ.h"
#include "hl_gl.h"

namespace {

// A lit map is laid out exactly like its paint sheet: every unit in use gets
// the same coordinate.
void multi_texcoord(float s, float t)
{
  if (num_texes == 1) {
    glTexCoord2f(s, t);
  } else if (num_texes >= 2 && num_texes <= 4 && glMultiTexCoord2fARB) {
    for (int u = 0; u < num_texes; ++u) glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + u, s, t);
  }
}

void unit1_env(int mode)
{
  if (!glActiveTextureARB) return;
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
}

acf_gl_calls defaults()
{
  return {[](unsigned m) { glBegin(m); },
          [] { glEnd(); },
          [](float x, float y, float z) { glVertex3f(x, y, z); },
          [](float x, float y, float z) { glNormal3f(x, y, z); },
          multi_texcoord,
          [] { glPushMatrix(); },
          [] { glPopMatrix(); },
          [](float x, float y, float z) { glTranslatef(x, y, z); },
          [](float a, float x, float y, float z) { glRotatef(a, x, y, z); },
          [](unsigned m) { glFrontFace(m); },
          [](unsigned f, unsigned m) { glPolygonMode(f, m); },
          OGL_setstate,
          OGL_bind,
          OGL_setcolorINDEX,
          unit1_env,
          OGL_setspec,
          OGL_disc,
          OGL_setcolorRGBA,
          [](int on) { on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE); },
          [](int on) { on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST); },
          [](float size) { glPointSize(size); },
          OGL_poly_offset,
          [](int M, float x, float y, float z, int nite, int check_elev) {
            plot_build_obj(M, 0, x, y, z, 0.0f, 0.0f, 0.0f, nite, 1, check_elev);
          },
          plot_chute};
}

acf_gl_calls g_calls = defaults();

}  // namespace

acf_gl_calls& acf_gl() { return g_calls; }

void acf_gl_reset() { g_calls = defaults(); }
