// Drawing the weapons: beams of the carried beam weapons, bullets and rockets
// in flight as camera-facing sprites, and the craters of the user's stores
// that hit the ground. Nothing here moves anything (the flight model does).
#include <cmath>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_OBJ_handon.h"
#include "WPN_flight.h"
#include "WPN_services.h"
#include "hl_gl.h"

namespace {

constexpr float SPRITE_HALF = 1.5f;   // m, half the side of a projectile sprite
constexpr int TEX_CRATER = 222;       // "world:overlays:win_damage.bmp"
constexpr int TEX_LIGHTS = 225;       // "world:lites:lights.bmp"
constexpr int PAL_BEAM = 51;          // red

}  // namespace

void plot_weapons()
{
  const int n = ZNPGetNumberPlanesToHandle(stg.numacf, 0);
  for (int p = 0; p < n && p < ACF_SLOTS; ++p) {
    const flt_struct& f = flt[p];
    for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
      const wpn_struct& w = veh[p].wpn[en];
      if (!WPN_carried(w) || (w.type != 1 && w.type != 2)) continue;
      OGL_setstate(0, 0, 3, 5, 8, 11);
      OGL_setcolorINDEX(PAL_BEAM, 0.5f);
      const float r = w.las_range;
      OGL_3dline(w.x, w.y, w.z, w.x + r * f.sin_psi * f.cos_the, w.y + r * f.sin_the, w.z - r * f.cos_psi * f.cos_the);
    }
  }

  bool bound = false;
  for (const vec_bro_struct& b : vec_bro) {
    if (b.type == 0) continue;
    if (!bound) {
      OGL_setstate(0, 1, 3, 5, 8, 11);
      OGL_bind(TEX_LIGHTS, 0);
      bound = true;
    }
    glPushMatrix();
    glTranslatef(b.x, b.y, b.z);
    glRotatef(-ren.final_psi, 0.0f, 1.0f, 0.0f);
    glRotatef(-ren.final_the, -1.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-SPRITE_HALF, -SPRITE_HALF, 0.0f);
    glTexCoord2f(0.0f, 0.5f);
    glVertex3f(-SPRITE_HALF, SPRITE_HALF, 0.0f);
    glTexCoord2f(0.25f, 0.5f);
    glVertex3f(SPRITE_HALF, SPRITE_HALF, 0.0f);
    glTexCoord2f(0.25f, 0.0f);
    glVertex3f(SPRITE_HALF, -SPRITE_HALF, 0.0f);
    glEnd();
    glPopMatrix();
  }
}

void plot_explosions()
{
  OGL_setstate(0, 1, 2, 5, 9, 11);
  OGL_poly_offset(3);
  OGL_bind(TEX_CRATER, 0);
  OGL_setcolorRGBA(0.0f, 0.0f, 0.0f, 1.0f, 0);
  glNormal3f(0.0f, 1.0f, 0.0f);
  // Only the user's own stores leave craters.
  for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
    const wpn_struct& w = veh[0].wpn[en];
    if (w.type == 0 || w.action_mode != 2) continue;
    const float s = std::pow(w.fuel_warhead_mass_max, 0.33f);
    if (!std::isfinite(s)) continue;
    glPushMatrix();
    glTranslatef(w.x, w.y, w.z);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-s, 0.0f, s);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-s, 0.0f, -s);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(s, 0.0f, -s);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(s, 0.0f, s);
    glEnd();
    glPopMatrix();
  }
  OGL_poly_offset(0);
}
