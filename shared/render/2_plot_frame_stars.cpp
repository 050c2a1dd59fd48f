// The objects of the night and day sky around the eye: the stars turned with
// the time and date, the sun and moon as discs facing the viewer with the
// sun's haze and glare. They hang on a sky frame corrected for the curvature
// of the planet between the region's centre and the aircraft.
#include <cmath>

#include "2_math_frame.h"
#include "2_math_frame_axis.h"
#include "2_plot_frame_seams.h"
#include "HL_GRAPH.h"
#include "OGL_STATE.h"
#include "SCN_VECTORS_quat.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

constexpr float D2R = 0.017453292f;
constexpr int TEX_SUN = 225, TEX_SUN_GLOW = 226;
constexpr float STAR_OFFSET[REN_STAR_BANDS] = {1.0f, 1.0f, 0.7f, 0.4f, 0.1f, -0.2f};

float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

// Half-size of the sun (0) and moon (1) quads, metres at dis_to_sun.
const float sm_dx[2] = {0.04f * dis_to_sun, 0.02f * dis_to_sun};
const float sm_dy[2] = {0.04f * dis_to_sun, 0.02f * dis_to_sun};

void visibility_factors()
{
  const float amb = clamp01(ren.lgt_amb[0] + ren.lgt_amb[1] + ren.lgt_amb[2]);
  const float vis_nm = atm.vis_sky / con.nmtomtrs;
  const float v = clamp01(vis_nm / 7.0f);
  rnd.brat_star = (1.0f - 2.0f * amb) * v;
  rnd.brat_ab = (1.0f - 6.0f * amb) * v;
  rnd.brat_sm[0] = clamp01(vis_nm / 5.0f);
  rnd.brat_sm[1] = env.planet == 1 ? 0.0f : rnd.brat_sm[0] * (1.0f - 0.4f * amb);
  if (ren.night_vision_on) rnd.brat_star = rnd.brat_sm[1] = 1.0f;
}

bool any_below(const float c[3], float limit)
{
  return c[0] < limit || c[1] < limit || c[2] < limit;
}

// Pushes the sky frame: the view's attitude taken off, the camera's attitude
// in the aircraft's own local frame put on, then the aircraft's latitude.
void push_sky_frame()
{
  const float hp = ren.basic_phi * D2R * 0.5f, ht = ren.basic_the * D2R * 0.5f, hs = ren.basic_psi * D2R * 0.5f;
  const float sp = std::sin(hp), cp = std::cos(hp), st = std::sin(ht), ct = std::cos(ht);
  const float ss = std::sin(hs), cs = std::cos(hs);
  const float q_view[4] = {cp * ct * cs + sp * st * ss, sp * ct * cs - cp * st * ss, cp * st * cs + sp * ct * ss,
                           cp * ct * ss - sp * st * cs};
  const float lat_c = env.lat_sou + lat_secs_os[env.planet];
  const float lon_c = env.lon_wes + lon_secs_os[env.planet];
  float s[4];
  axis_shift_to_quat(lat_c - static_cast<float>(flt[0].dob_lat), lon_c - static_cast<float>(flt[0].dob_lon), s);
  s[1] = -s[1];
  s[2] = -s[2];
  s[3] = -s[3];
  float q[4];
  mul_quat(s, q_view, q);
  float psi = 0, the = 0, phi = 0;
  quat_to_euler(q, &psi, &the, &phi);
  glPushMatrix();
  glRotatef(-ren.basic_psi, 0, 1, 0);
  glRotatef(-ren.basic_the, -1, 0, 0);
  glRotatef(-ren.basic_phi, 0, 0, 1);
  glRotatef(phi, 0, 0, 1);
  glRotatef(the, -1, 0, 0);
  glRotatef(psi, 0, 1, 0);
  glRotatef(static_cast<float>(flt[0].dob_lat), 1, 0, 0);
}

void plot_body(int k)
{
  push_sky_frame();
  const float hour = rnd.lgt_azi_sun_mon_any[k], dec = rnd.lgt_dec_sun_mon_any[k];
  glRotatef(hour, 0, 0, 1);
  glRotatef(dec, 1, 0, 0);
  glTranslatef(0, dis_to_sun, 0);
  glRotatef(-dec, 1, 0, 0);
  glRotatef(-hour, 0, 0, 1);
  glRotatef(-static_cast<float>(flt[0].dob_lat), 1, 0, 0);
  glRotatef(-ren.final_psi, 0, 1, 0);
  glRotatef(ren.final_the, 1, 0, 0);
  const float* rgb = k == 0 ? ren.sun_rgb : ren.mon_rgb;
  OGL_assigncolor(92, rgb[0], rgb[1], rgb[2]);
  // Near the horizon a body looks up to half as large again.
  const float m = scn_interp(rnd.lgt_the_sun_mon_any[k], 5.0f, 1.0f, 0.0f, 1.5f);
  const float dx = sm_dx[k] * m, dy = sm_dy[k] * m;
  if (k == 0)
    OGL_2dquad(TEX_SUN, 92, rnd.brat_sm[0], -dx, -dy, 0, 0.5f, -dx, dy, 0, 1, dx, dy, 0.25f, 1, dx, -dy, 0.25f, 0.5f, 1,
               OGL_AL_BLEND);
  else
    OGL_2dquad(rnd.moon_tex, 92, rnd.brat_sm[1], -dx, -dy, 0, 0, -dx, dy, 0, 1, dx, dy, 1, 1, dx, -dy, 1, 0, 1,
               OGL_AL_BLEND);
  if (k == 0) {
    const float vis_nm = atm.vis_sky / con.nmtomtrs;
    const float disc = vis_nm < 5.0f ? clamp01(vis_nm / 5.0f)
                                     : scn_interp(vis_nm, max_vis_ter_nm[env.planet], 0.0f, 5.0f, 1.0f);
    const float fadeout = scn_interp(rnd.lgt_the_sun_mon_any[0], 4.0f, 1.0f, 2.0f, 0.0f);
    const float haze = fadeout * disc;
    if (haze > 0.0f) {
      const float hx = 7.0f * sm_dx[0], hy = 7.0f * sm_dy[0];
      OGL_2dquad(TEX_SUN_GLOW, 43, haze, -hx, -hy, 0, 0, -hx, hy, 0, 1, hx, hy, 1, 1, hx, -hy, 1, 0, 1, OGL_AL_BLEND);
    }
    if (ren.glare_rat > 0.01f) {
      const float gx = 5.0f * sm_dx[0], gy = 5.0f * sm_dy[0];
      OGL_2dquad(TEX_SUN, 43, ren.glare_rat, -gx, -gy, 0.5f, 0, -gx, gy, 0.5f, 1, gx, gy, 1, 1, gx, -gy, 1, 0, 1,
                 OGL_AL_BLEND);
    }
  }
  glPopMatrix();
}

// The current meteor: start and step in window pixels, and its age. A new
// run starts with one burning from the window's origin.
float met_sx = 0.0f, met_sy = 0.0f, met_dx = 0.0f, met_dy = 0.0f, burn_time = 0.0f;

float uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(crt_rand()) / 32767.0f; }

void meteor_step()
{
  float interval = 300.0f;
  switch (atm.meteorite_code) {
  case 1: interval = 600.0f; break;
  case 2: interval = 300.0f; break;
  case 3: interval = 150.0f; break;
  case 4: interval = 30.0f; break;
  default: break;
  }
  // The pulse comes every 10 s: a draw below 10 out of the interval starts
  // one meteor per interval on average.
  if (mnw.puff01 && uniform(0.0f, interval) < 10.0f) {
    met_sx = uniform(mnw.x1_pix, mnw.x2_pix);
    met_sy = uniform(mnw.y1_pix, mnw.y2_pix);
    met_dx = uniform(-16.0f, 16.0f);
    met_dy = uniform(-16.0f, -4.0f);
    burn_time = 0.0f;
  }
  if (burn_time >= 2.0f) return;
  met_sx += met_dx;
  met_sy += met_dy;
  burn_time += mnw.prd_FM;
}

void plot_meteor()
{
  if (burn_time >= 2.0f) return;
  OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, static_cast<int>(std::fabs(burn_time - 1.0f)));
  glBegin(GL_LINES);
  glVertex2f(met_sx, met_sy);
  glVertex2f(met_sx + met_dx, met_sy + met_dy);
  glEnd();
}

// Four aurora sheets, each a pair of quads split at a point that drifts,
// with springs pulling size, split and alpha back to their rest values.
struct aurora_sheet {
  float dx, dy, cx, al;
  float vdx, vdy, vcx, val;
  float adx, ady, acx, aal;
};
aurora_sheet sheets[4];
bool sheets_ready = false;

void step_sheet(aurora_sheet& a, float D)
{
  const float p = mnw.prd_FM;
  if (uniform(0.0f, 1.0f) < p) a.adx = uniform(-0.008f * D, 0.008f * D);
  if (uniform(0.0f, 1.0f) < p) a.ady = uniform(-0.004f * D, 0.004f * D);
  if (uniform(0.0f, 1.0f) < p) a.acx = uniform(-0.015f, 0.015f);
  if (uniform(0.0f, 1.0f) < p) a.aal = uniform(-0.015f, 0.015f);
  a.vdx -= (a.dx - D) * 0.01f;
  a.vdy -= (a.dy - 0.5f * D) * 0.01f;
  a.vcx -= (a.cx - 0.5f) * 0.01f;
  a.val -= (a.al - 0.5f) * 0.01f;
  a.vdx += p * a.adx;
  a.vdy += p * a.ady;
  a.vcx += p * a.acx;
  a.val += p * a.aal;
  a.dx += p * a.vdx;
  a.dy += p * a.vdy;
  a.cx = clamp01(a.cx + p * a.vcx);
  a.al = clamp01(a.al + p * a.val);
}

bool aurora_shows() { return atm.plot_aurora && any_below(ren.lgt_amb, rnd.brat_ab); }

void ready_sheets(float D)
{
  if (sheets_ready) return;
  const float al0[4] = {1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) sheets[i] = {D, 0.5f * D, 0.5f, al0[i], 0, 0, 0, 0, 0, 0, 0, 0};
  sheets_ready = true;
}

}  // namespace

void WORLD_sky_step()
{
  // Whether they show is the last render's answer: the stars' visibility and
  // brightness are worked out as each render draws them.
  if (!ren.stars_are_vis) return;
  if (any_below(ren.lgt_amb, rnd.brat_star)) meteor_step();
  if (!aurora_shows()) return;
  ready_sheets(dis_to_sun);
  for (aurora_sheet& a : sheets) step_sheet(a, dis_to_sun);
}

void WORLD_plot_aurora()
{
  scn_step("aurora");
  if (!aurora_shows()) return;
  const float D = dis_to_sun;
  ready_sheets(D);
  glPushMatrix();
  glTranslatef(0.0f, 0.4f * D, -0.7f * D);
  for (int i = 0; i < 4; ++i) {
    const aurora_sheet& a = sheets[i];
    const float fade = scn_interp(a.cx, 0.8f, 1.0f, 1.0f, 0.0f) * scn_interp(a.cx, 0.2f, 1.0f, 0.0f, 0.0f) *
                       scn_interp(a.dy / (0.5f * D), 1.5f, 1.0f, 2.0f, 0.0f) *
                       scn_interp(a.dx != 0.0f ? a.dy / a.dx : 0.0f, 1.5f, 1.0f, 3.0f, 0.0f) *
                       scn_interp(a.dy != 0.0f ? a.dx / a.dy : 0.0f, 2.5f, 1.0f, 5.0f, 0.0f);
    const float alpha = fade * a.al * rnd.brat_ab * 0.4f;
    const float split = -a.dx + 2.0f * a.dx * a.cx;
    const float y0 = -0.5f * D, y1 = a.dy;
    OGL_2dquad(212 + i, 43, alpha, -a.dx, y0, 0, 0, -a.dx, y1, 0, 1, split, y1, 0.5f, 1, split, y0, 0.5f, 0, 1,
               OGL_AL_BLEND);
    OGL_2dquad(212 + i, 43, alpha, split, y0, 0.5f, 0, split, y1, 0.5f, 1, a.dx, y1, 1, 1, a.dx, y0, 1, 0, 1,
               OGL_AL_BLEND);
  }
  glPopMatrix();
}

void WORLD_plot_stars()
{
  scn_step("stars");
  visibility_factors();
  if (!any_below(ren.lgt_amb, rnd.brat_star)) return;
  const float boost = 0.6f * std::sqrt(std::fmax(0.0f, 1.0f - rnd.view_sig_earth_rat));
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  push_sky_frame();
  // The sky turns once a day against the sun, and once a year with the
  // seasons.
  const float h = std::fmod(mnw.zulu_time / 3600.0f + static_cast<float>(flt[0].dob_lon) / 360.0f * 24.0f + 48.0f,
                            24.0f);
  glRotatef((h + rnd.days_since_spring * 24.0f / 365.0f) * 360.0f / 24.0f, 0, 0, 1);
  for (int k = 0; k < REN_STAR_BANDS; ++k) {
    const float b = clamp01(boost + STAR_OFFSET[k]);
    const float alpha = rnd.brat_star * b;
    if (alpha <= 0.0f || ren.DL_stars[k] <= 0) continue;
    glPointSize(k == 0 ? 2.0f : 1.0f);
    if (ren.night_vision_on) glColor4f(0, 1, 0, alpha * ren.current_alpha);
    else glColor4f(1, 1, 1, alpha * ren.current_alpha);
    glBegin(GL_POINTS);  // the lists hold only vertices
    glCallList(static_cast<GLuint>(ren.DL_stars[k]));
    glEnd();
  }
  glPointSize(1.0f);
  glPopMatrix();
  plot_meteor();
}

void WORLD_plot_sun_moon()
{
  scn_step("sun_moon");
  if (rnd.brat_sm[0] > 0.01f) plot_body(0);
  if (rnd.brat_sm[1] > 0.01f) plot_body(1);
}
