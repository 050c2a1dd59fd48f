// The legacy planet globe: the planet seen from space straight above the
// aircraft, in a small perspective viewport of its own, with the aircraft's
// silhouette at its centre turned to the true heading.
#include <cmath>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITNAV_load.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "ol_handlers.h"
#include "p_record.h"

namespace {

constexpr float NEAR_DIM = 1.0f, CLIP_DIM = 10.0f;  // clip distances; the globe's centre lies at the far one
constexpr float HALF_VIEW = 95.0f;                   // half the viewport at scale 1
constexpr float ZOOM = 6.0f;
constexpr int TEX_SILHOUETTE = 180;  // the user's aircraft seen from above
constexpr int COL_MARK = 10;
constexpr float MARK = 10.0f;  // half the mark, window pixels at any scale

}  // namespace

void OLD_update_planet()
{
  if (!PANEL_rec_draws()) return;
  const float pix_dxy = ins_size * HALF_VIEW;
  const float x = mnw.win_x, y = mnw.win_y;
  OGL_viewport(3, -1, -1, 1, 1, x - pix_dxy, y - pix_dxy, x + pix_dxy, y + pix_dxy, NEAR_DIM, CLIP_DIM, ZOOM);
  glTranslatef(0.0f, 0.0f, -CLIP_DIM);
  glRotatef(static_cast<float>(flt[0].dob_lat), 1.0f, 0.0f, 0.0f);
  glRotatef(-static_cast<float>(flt[0].dob_lon) - 90.0f, 0.0f, 1.0f, 0.0f);
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  // The unit sphere at the far clip distance shows a disc of this radius; a
  // small disc takes the globe's coarser grid, which draws the same picture.
  const float disc = pix_dxy * ZOOM / std::sqrt(CLIP_DIM * CLIP_DIM - 1.0f);
  if (const int list = NAV_planet_globe_list(disc)) glCallList(static_cast<GLuint>(list));

  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  // The planet's list binds its map halves behind the bind cache: whatever
  // the cache names for unit 0 is stale, so the silhouette's bind must reach
  // the driver.
  o_tex[0] = -1;
  OGL_bind(TEX_SILHOUETTE, 0);
  OGL_setcolorINDEX(COL_MARK, 1.0f);
  glPushMatrix();
  glTranslatef(x, y, 0.0f);
  glRotatef(-flt[0].psi, 0.0f, 0.0f, 1.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2f(-MARK, -MARK);
  glTexCoord2f(0, 1), glVertex2f(-MARK, MARK);
  glTexCoord2f(1, 1), glVertex2f(MARK, MARK);
  glTexCoord2f(1, 0), glVertex2f(MARK, -MARK);
  glEnd();
  glPopMatrix();
}
