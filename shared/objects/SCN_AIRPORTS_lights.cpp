// Airport light drawing: each light point's kind, direction, colour and
// brightness, and the batch that puts them on the screen.
#include "SCN_AIRPORTS_lights.h"

#include <cmath>

#include "HL_MATH_FUN.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

// Threshold angles of the glide-slope kinds 75..84, degrees.
constexpr float GLS_ANGLE[10] = {2.5f, 3.5f, 2.6f, 2.9f, 3.1f, 3.4f, 17.0f, 19.0f, 21.0f, 23.0f};

// A repeatable brightness per light: the same value in every frame.
float seed_rand(float lo, float hi, int seed)
{
  if (seed < 0) seed = -seed;
  return lo + (hi - lo) * randrat[seed % RANDRAT_DIM];
}

void set_rgb(apt_light_look* out, float r, float g, float b)
{
  out->rgb[0] = r;
  out->rgb[1] = g;
  out->rgb[2] = b;
}

}  // namespace

int SCN_AIRPORTS_end_we_see(float view_psi_deg, float psi_true_deg)
{
  const float d = fltwrap(view_psi_deg - psi_true_deg, -180.0f, 180.0f);
  return std::fabs(d) >= 90.0f ? 1 : 0;
}

bool SCN_AIRPORTS_light_look(const vec_apt_lit_struct& lit, int i, int end_we_see, float hdg_we_see, bool lights_on,
                             const float view[3], float totl_time, bool flash, apt_light_look* out)
{
  int c = lit.color, dir = 2;
  if (c >= 2000) {
    c -= 2000;
    dir = 1;
  } else if (c >= 1000) {
    c -= 1000;
    dir = 0;
  }
  if (dir != 2 && dir != end_we_see) return false;
  for (int k = 0; k < 3; ++k) out->xyz[k] = lit.xyz[k];
  const float seed = seed_rand(0.35f, 1.0f, i);

  if (c >= 75 && c <= 84) {
    // Glide slope: red below the unit's angle, white at or above; shown by day too.
    const float dx = view[0] - lit.xyz[0], dz = view[2] - lit.xyz[2];
    const float elev = std::atan2(view[1] - lit.xyz[1], std::sqrt(dx * dx + dz * dz)) * 57.29578f;
    const bool white = elev >= GLS_ANGLE[c - 75];
    set_rgb(out, 1.0f, white ? 1.0f : 0.0f, white ? 1.0f : 0.0f);
    out->bright = seed;
    out->size = 2.0f;
    out->pool = true;
    return true;
  }
  if (!lights_on) return false;
  if (c == 85) {
    // Ten jumps of 50 m a second toward the runway along the seen heading.
    const int n = static_cast<int>(std::lround(10.0 * totl_time)) % 10;
    out->xyz[0] += 50.0f * n * std::sin(hdg_we_see);
    out->xyz[2] -= 50.0f * n * std::cos(hdg_we_see);
    set_rgb(out, 1.0f, 1.0f, 1.0f);
    out->bright = seed;
    out->size = 3.0f;
    out->pool = true;
    return true;
  }
  if (c == 86) {
    if (!flash) return false;
    set_rgb(out, 1.0f, 1.0f, 1.0f);
    out->bright = seed;
    out->size = 6.0f;
    out->pool = true;
    return true;
  }
  // Ordinary lights take their palette colour; the layout makes no code past
  // the palette, and one that came would read outside it: skipped.
  if (c < 0 || c >= PALETTE_DIM) return false;
  set_rgb(out, col_rgb[c][0], col_rgb[c][1], col_rgb[c][2]);
  out->bright = seed * ren.apt_lite_rat;
  out->size = 1.0f;
  out->pool = c != 87 && c != 88;
  return true;
}

bool SCN_AIRPORTS_lights_on()
{
  if (ren.lite_rat_on > 0.0f) return true;
  if (atm.vis_rep < 5.0f * con.nmtomtrs) return true;
  const int lcl = msc.loc_apt_wrl;
  const float apt_h = lcl >= 0 && lcl < static_cast<int>(vec_apt.size()) ? vec_apt[lcl].h : 0.0f;
  return atm.cld_type[0] == 5 && atm.base_h_MSL[0] < apt_h + 2000.0f * con.fttomtrs;
}

namespace {

constexpr int SLOT_LIGHTS = 225;
bool g_points_open = false;  // the batch's points primitive is open

// One sprite facing the viewer, with its glow pool on the ground when near.
void sprite(const apt_light_look& look)
{
  const float dx = look.xyz[0] - ren.view_xyz[0], dy = look.xyz[1] - ren.view_xyz[1],
              dz = look.xyz[2] - ren.view_xyz[2];
  const float d2 = dx * dx + dy * dy + dz * dz;
  // Grows with the 0.7th power of the distance, shrinks with the zoom.
  const float h = std::pow(d2, 0.35f) * ren.size_mult * look.size;
  glPushMatrix();
  glTranslatef(look.xyz[0], look.xyz[1], look.xyz[2]);
  if (look.pool && d2 < 150000.0f) {
    glDisable(GL_DEPTH_TEST);
    glBegin(GL_QUADS);
    glTexCoord2f(0.25f, 0.0f), glVertex3f(-2.0f, -1.0f, 2.0f);
    glTexCoord2f(0.25f, 0.5f), glVertex3f(-2.0f, -1.0f, -2.0f);
    glTexCoord2f(0.5f, 0.5f), glVertex3f(2.0f, -1.0f, -2.0f);
    glTexCoord2f(0.5f, 0.0f), glVertex3f(2.0f, -1.0f, 2.0f);
    glEnd();
    glEnable(GL_DEPTH_TEST);
  }
  glRotatef(-ren.final_psi, 0.0f, 1.0f, 0.0f);
  glRotatef(-ren.final_the, -1.0f, 0.0f, 0.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f), glVertex3f(-h, -h, 0.0f);
  glTexCoord2f(0.0f, 0.5f), glVertex3f(-h, h, 0.0f);
  glTexCoord2f(0.25f, 0.5f), glVertex3f(h, h, 0.0f);
  glTexCoord2f(0.25f, 0.0f), glVertex3f(h, -h, 0.0f);
  glEnd();
  glPopMatrix();
}

}  // namespace

void SCN_AIRPORTS_batch_begin()
{
  ren.tex_lites = stg.drawtexlites;
  ren.size_prv = -999.0f;
  ren.size_mult = 0.02f / (ren.zoom_act > 0.0f ? ren.zoom_act : 1.0f);
  OGL_setstate(OGL_FOG_ON, ren.tex_lites ? 1 : 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  if (ren.tex_lites) OGL_bind(SLOT_LIGHTS, 0);
  g_points_open = false;
}

void SCN_AIRPORTS_batch_light(const apt_light_look& look)
{
  OGL_setcolorRGBA(look.rgb[0], look.rgb[1], look.rgb[2], look.bright, 1);
  if (ren.tex_lites) {
    sprite(look);
    return;
  }
  if (look.size != ren.size_prv) {
    if (g_points_open) glEnd();
    ren.size_prv = look.size;
    glPointSize(look.size);
    glBegin(GL_POINTS);
    g_points_open = true;
  }
  glVertex3f(look.xyz[0], look.xyz[1], look.xyz[2]);
}

void SCN_AIRPORTS_batch_end()
{
  if (g_points_open) glEnd();
  g_points_open = false;
  glPointSize(1.0f);
}

void plot_airport_lights(int apt_wrl)
{
  if (apt_wrl < 0 || apt_wrl >= static_cast<int>(vec_apt.size())) return;
  const vec_apt_struct& apt = vec_apt[apt_wrl];
  const bool on = SCN_AIRPORTS_lights_on();
  const float f = (ren.view_xyz[1] - ren.local_y_vp) * 0.01f;

  glPushMatrix();
  // Every light pulled toward the viewer by 1% of its height above ground,
  // so the lights stay in front of the pavement they stand on.
  glTranslatef(-f * ren.sin_final_psi * ren.cos_final_the, -f * ren.sin_final_the,
               f * ren.cos_final_psi * ren.cos_final_the);
  SCN_AIRPORTS_batch_begin();
  for (const vec_rwy_struct& r : apt.rwy) {
    if (r.geo_ind < 0 || r.geo_ind >= static_cast<int>(vec_rwy_geo.size())) continue;
    const int end_we_see = SCN_AIRPORTS_end_we_see(ren.final_psi, r.psi_true);
    const float hdg = (r.psi_true + 180.0f * end_we_see) * con.degtorad;
    const std::vector<vec_apt_lit_struct>& lits = vec_rwy_geo[r.geo_ind].vec_apt_lit;
    for (int i = 0; i < static_cast<int>(lits.size()); ++i) {
      apt_light_look look;
      if (SCN_AIRPORTS_light_look(lits[i], i, end_we_see, hdg, on, ren.view_xyz, mnw.totl_time, mnw.puff2 != 0,
                                  &look))
        SCN_AIRPORTS_batch_light(look);
    }
  }
  SCN_AIRPORTS_batch_end();
  glPopMatrix();
}
