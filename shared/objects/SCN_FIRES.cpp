// Forest fires: placement and smoke (world step) and the sprites (ground pass).
#include "SCN_FIRES.h"

#include <cmath>

#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_services.h"
#include "SCN_OBJ.h"
#include "SCN_OBJ_handon.h"
#include "SCN_WAKES.h"
#include "SIM_MAIN_records.h"
#include "WPN_services.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

constexpr int TEX_FIRE = 207;         // "world:fire:fire.bmp", 12 frames along t
constexpr float VIEW_MARGIN = 100.0f;  // m

// The line's layout about fire 0, drawn once for the whole run.
bool laid_out = false;
float d_len[FIRE_SLOTS];  // along the line, m
float d_off[FIRE_SLOTS];  // across it, m
int d_tex[FIRE_SLOTS];    // animation frame offset, 0..11
int fire_i = 0, fire_j = 0;

void lay_out()
{
  const float base[8] = {50, 150, 200, 250, 300, 350, 400, 450};
  d_len[0] = d_len[9] = 0.0f;
  d_off[0] = d_off[9] = 0.0f;
  for (int f = 1; f <= 8; ++f) d_len[f] = 80.0f * crt_rand() / 32767.0f - 40.0f + base[f - 1];
  for (int f = 1; f <= 8; ++f) d_off[f] = 80.0f * crt_rand() / 32767.0f - 40.0f;
  for (int f = 0; f < FIRE_SLOTS; ++f) d_tex[f] = static_cast<int>(12L * crt_rand() / 32768L);
  laid_out = true;
}

}  // namespace

void FIRE_step()
{
  if (!scn.fire_avail || !(con.sl_T_cel > 0.0f) || !(atm.rain_set < 0.01f) || !stg.drawfires) return;
  if (!laid_out) lay_out();
  const float psi_line = (atm.set_wind_dir_mag[0] + 90.0f) * con.degtorad;
  const float s = std::sin(psi_line), c = std::cos(psi_line);
  float(*xyz)[3] = scn.firexyz;
  for (int f = 1; f < FIRE_SLOTS; ++f) {
    xyz[f][0] = xyz[0][0] + d_len[f] * s - d_off[f] * c;
    xyz[f][2] = xyz[0][2] - d_len[f] * c + d_off[f] * s;
  }
  for (int f = 0; f < FIRE_SLOTS; ++f) {
    float vx, vy, vz;
    xyz[f][1] = FLTUTIL_ground_y(xyz[f][0], xyz[f][2], &vx, &vy, &vz, &fire_i, &fire_j, 0);
  }
  if (!mnw.puff10) return;
  // Only a burning fire smokes: once every fire is out, the smoke stops.
  const int f = static_cast<int>(10L * crt_rand() / 32768L);
  if (scn.fire_on[f]) spawn_puff(xyz[f][0], xyz[f][1] + 20.0f, xyz[f][2], 0.0f, 30.0f, 0.0f, 10.0f, 11, 2.0f);
}

long FIRE_phase(float t) { return static_cast<long>(t * 10.0f) % 12; }

int FIRE_sprites(fire_sprite out[])
{
  if (!laid_out) return 0;  // never placed
  WAKE_cone_bounds(VIEW_MARGIN);
  const long phase = FIRE_phase(mnw.totl_time);
  int n = 0;
  for (int f = 0; f < FIRE_SLOTS; ++f) {
    if (!scn.fire_on[f] || !WAKE_in_cone(scn.firexyz[f][0], scn.firexyz[f][2], VIEW_MARGIN)) continue;
    const long frame = ((phase + d_tex[f]) % 12 + 12) % 12;
    out[n++] = {f, static_cast<float>(frame) / 12.0f};
  }
  return n;
}

void plot_fires()
{
  fire_sprite sprites[FIRE_SLOTS];
  const int n = FIRE_sprites(sprites);
  OGL_setstate(0, 1, 3, 5, 8, 11);
  OGL_bind(TEX_FIRE, 0);
  const float h = FIRE_SPRITE_HALF;
  // The model-view is the camera's: flames wholly outside the view are left
  // out. A flame turned to face the viewer lies within 1.25 h of its middle.
  OBJ_view_cull_on();
  for (int k = 0; k < n; ++k) {
    const float* p = scn.firexyz[sprites[k].f];
    const float t0 = sprites[k].t0;
    if (!OBJ_sphere_may_show(p[0], p[1] + 0.75f * h, p[2], 1.25f * h)) continue;
    glPushMatrix();
    glTranslatef(p[0], p[1], p[2]);
    glRotatef(-ren.final_psi, 0.0f, 1.0f, 0.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, t0);
    glVertex3f(-h, 0.0f, 0.0f);
    glTexCoord2f(0.0f, t0 + 0.0833f);
    glVertex3f(-h, 1.5f * h, 0.0f);
    glTexCoord2f(1.0f, t0 + 0.0833f);
    glVertex3f(h, 1.5f * h, 0.0f);
    glTexCoord2f(1.0f, t0);
    glVertex3f(h, 0.0f, 0.0f);
    glEnd();
    glPopMatrix();
  }
  OBJ_view_cull_off();
}
