// Guidance hoops: a green wire grid over the terrain ahead, the outlines of
// the runways nearby and a row of hoops down the final approach to every
// runway end within 6 nm, drawn into the world at the end of the sky pass,
// through terrain, in one line batch. Also the terrain window shared with the
// panel's synthetic views.
#include "SCN_OBJ_hoops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_OBJ_handon.h"
#include "hl_defs.h"
#include "hl_gl.h"

namespace {

constexpr float D2R = static_cast<float>(M_PI) / 180.0f;
constexpr int VIEW_FORWARD = 1500;
constexpr float NEAR_MARGIN = 2000.0f;  // metres round the window a runway's outline is still drawn
constexpr int NEAR_BAND = 20;           // cells round the viewer's own drawn brighter (19 each way)
constexpr int HOOPS_PER_END = 15;       // at 0.1, 0.3, ... 2.9 nm
constexpr float HOOPS_REACH_NM = 6.0f;  // runway ends farther away get none

void gl_vertex(const float* v) { glVertex3fv(v); }
void gl_normal(const float* n) { glNormal3fv(n); }
void gl_colour(float r, float g, float b, float a) { glColor4f(r, g, b, a); }

const HOOPS_gl_calls GL_DEFAULT = {
    OGL_setstate, [](unsigned m) { glBegin(m); }, [] { glEnd(); }, gl_colour,        gl_vertex,
    gl_normal,    [](float s, float t) { glTexCoord2f(s, t); },     OGL_bind, OGL_3dquad_st, OGL_scissors,
    OGL_scissors_end};

HOOPS_gl_calls g_gl = GL_DEFAULT;

// The hoops' one line batch. Drawing to OpenGL, the lines and their colours
// are gathered into arrays and drawn by one call at the end; going to other
// calls (a test's), each colour and vertex goes to them as it comes.
struct line_batch {
  bool gather = false;
  float rgba[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  std::vector<float> xyz, colours;
};
line_batch g_batch;

void batch_begin()
{
  g_batch.gather = HOOPS_gl_is_default();
  g_batch.xyz.clear(), g_batch.colours.clear();
  if (!g_batch.gather) g_gl.begin(GL_LINES);
}

// A HUD colour as it is drawn: all green under night vision, and faded with
// the scene.
void hud_rgba(float r, float g, float b, float a, float out[4])
{
  if (ren.night_vision_on) {
    const float s = std::clamp(r + g + b, 0.0f, 1.0f);
    r = 0.0f, g = s, b = 0.0f;
  }
  out[0] = r, out[1] = g, out[2] = b, out[3] = a * ren.current_alpha;
}

// The colour as HOOPS_colour passes it on.
void batch_colour(float r, float g, float b, float a)
{
  if (!g_batch.gather) {
    HOOPS_colour(r, g, b, a);
    return;
  }
  hud_rgba(r, g, b, a, g_batch.rgba);
}

void line(const float* a, const float* b)
{
  if (!g_batch.gather) {
    g_gl.vertex(a);
    g_gl.vertex(b);
    return;
  }
  g_batch.xyz.insert(g_batch.xyz.end(), a, a + 3);
  g_batch.xyz.insert(g_batch.xyz.end(), b, b + 3);
  g_batch.colours.insert(g_batch.colours.end(), g_batch.rgba, g_batch.rgba + 4);
  g_batch.colours.insert(g_batch.colours.end(), g_batch.rgba, g_batch.rgba + 4);
}

// Ends the batch; OpenGL is left with the last colour current, as drawing
// line by line leaves it.
void batch_end()
{
  if (!g_batch.gather) {
    g_gl.end();
    return;
  }
  const GLsizei n = static_cast<GLsizei>(g_batch.xyz.size() / 3);
  if (n > 0) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, g_batch.xyz.data());
    glColorPointer(4, GL_FLOAT, 0, g_batch.colours.data());
    glDrawArrays(GL_LINES, 0, n);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
  }
  glColor4fv(g_batch.rgba);
}

// The HUD's centre in the forward view, as the HUD symbols place it.
void hud_centre(float* cx, float* cy)
{
  const int k = ren.cockpit_lite_on && ren.view_bmp_avail[8] ? 8 : 0;
  *cx = veh[0].HUD_ctr_x;
  *cy = veh[0].HUD_ctr_y[k] - mnw.look_up;
}

void grid(int i1, int j1, int i2, int j2)
{
  const float a = 0.5f;
  for (int i = i1; i < i2; ++i) {
    for (int j = j1; j < j2; ++j) {
      const bool near = std::abs(i - ren.ic_plot) < NEAR_BAND && std::abs(j - ren.jc_plot) < NEAR_BAND;
      batch_colour(0.0f, (near ? 0.5f : 0.25f) * ren.hud_brt, 0.0f, a);
      line(planexyz[i][j], planexyz[i][j + 1]);
      line(planexyz[i][j], planexyz[i + 1][j]);
    }
  }
}

bool in_box(const float* p, float x1, float z1, float x2, float z2)
{
  return p[0] >= x1 - NEAR_MARGIN && p[0] <= x2 + NEAR_MARGIN && p[2] >= z1 - NEAR_MARGIN &&
         p[2] <= z2 + NEAR_MARGIN;
}

// Fifteen U-shaped hoops on a 1 in 20 slope out from the threshold t along
// the approach side of course psi, fading with distance.
void hoops(const float* t, float psi)
{
  const float s = std::sin(psi * D2R), c = std::cos(psi * D2R);
  for (int k = 0; k < HOOPS_PER_END; ++k) {
    const float nm = 0.1f + 0.2f * static_cast<float>(k);
    const float d = nm * con.nmtomtrs;
    const float h = std::max(10.0f, 0.01f * d);
    const float P[3] = {t[0] - d * s, t[1] + 0.05f * d, t[2] + d * c};
    const float W[3] = {2.0f * h * c, 0.0f, 2.0f * h * s};
    batch_colour(0.0f, 0.75f * ren.hud_brt, 0.0f, std::clamp(0.5f - nm / 6.0f, 0.0f, 0.5f));
    const float lt[3] = {P[0] - W[0], P[1] + h, P[2] - W[2]}, lb[3] = {P[0] - W[0], P[1] - h, P[2] - W[2]};
    const float rt[3] = {P[0] + W[0], P[1] + h, P[2] + W[2]}, rb[3] = {P[0] + W[0], P[1] - h, P[2] + W[2]};
    line(lt, lb);
    line(rt, rb);
    line(lb, rb);
  }
}

void runways(float x1, float z1, float x2, float z2)
{
  const float reach = HOOPS_REACH_NM * con.nmtomtrs;
  for (apt_lcl = 0; apt_lcl <= apt_lcl_max; ++apt_lcl) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    if (apt_wrl < 0 || apt_wrl >= static_cast<int>(vec_apt.size())) continue;
    const vec_apt_struct& apt = vec_apt[apt_wrl];
    for (rwy_wrl = 0; rwy_wrl < static_cast<int>(apt.rwy.size()); ++rwy_wrl) {
      const vec_rwy_struct& r = apt.rwy[rwy_wrl];
      if (r.num_str[0] == 'x') continue;
      rwy_geo = r.geo_ind;
      if (rwy_geo < 0 || rwy_geo >= static_cast<int>(vec_rwy_geo.size())) continue;
      const auto& pol = vec_rwy_geo[rwy_geo].vec_rwy_pol;
      if (pol.empty()) continue;
      const vec_rwy_pol_struct& lo = pol.front();
      const vec_rwy_pol_struct& hi = pol.back();
      if (!in_box(lo.xyz[0], x1, z1, x2, z2) && !in_box(hi.xyz[1], x1, z1, x2, z2)) continue;

      batch_colour(0.0f, ren.hud_brt, 0.0f, 1.0f);
      line(hi.xyz[0], hi.xyz[1]);
      line(hi.xyz[1], lo.xyz[1]);
      line(lo.xyz[1], lo.xyz[0]);
      line(lo.xyz[0], hi.xyz[0]);

      for (int e = 0; e < 2; ++e) {
        const vec_rwy_pol_struct& x = e == 0 ? lo : hi;
        const float t[3] = {0.5f * (x.xyz[0][0] + x.xyz[1][0]), 0.5f * (x.xyz[0][1] + x.xyz[1][1]),
                            0.5f * (x.xyz[0][2] + x.xyz[1][2])};
        if (std::hypot(t[0] - ren.view_xyz[0], t[2] - ren.view_xyz[2]) >= reach) continue;
        hoops(t, e == 0 ? r.psi_true : r.psi_true + 180.0f);
      }
    }
  }
}

}  // namespace

HOOPS_gl_calls& HOOPS_gl() { return g_gl; }
void HOOPS_gl_reset() { g_gl = GL_DEFAULT; }
bool HOOPS_gl_is_default() { return g_gl.begin == GL_DEFAULT.begin && g_gl.vertex == GL_DEFAULT.vertex; }

void HOOPS_colour(float r, float g, float b, float a)
{
  float c[4];
  hud_rgba(r, g, b, a, c);
  g_gl.colour(c[0], c[1], c[2], c[3]);
}

void HUD_view_dims(int ir, int jr, int xr, int zr, int* i1, int* j1, int* i2, int* j2, float* x1, float* z1,
                   float* x2, float* z2, float psi, float dis)
{
  const int p = env.planet == 1 ? 1 : 0;
  const float wx = env.hi_x - env.lo_x, wz = env.hi_z - env.lo_z;
  // A region of no extent has no cells to reach.
  const int di = wx > 0.0f ? static_cast<int>(dis * static_cast<float>(regn_imax[p]) / wx) : 0;
  const int dj = wz > 0.0f ? static_cast<int>(dis * static_cast<float>(regn_jmax[p]) / wz) : 0;
  const int q = psi < 45.0f ? 0 : psi < 135.0f ? 1 : psi < 225.0f ? 2 : psi < 315.0f ? 3 : 0;
  const float x = static_cast<float>(xr), z = static_cast<float>(zr);
  switch (q) {
  case 0:
    *i1 = ir - di, *i2 = ir + di, *j1 = jr - 2, *j2 = jr + dj;
    *x1 = x - dis, *x2 = x + dis, *z1 = z - dis, *z2 = z;
    break;
  case 1:
    *i1 = ir - 2, *i2 = ir + di, *j1 = jr - dj, *j2 = jr + dj;
    *x1 = x, *x2 = x + dis, *z1 = z - dis, *z2 = z + dis;
    break;
  case 2:
    *i1 = ir - di, *i2 = ir + di, *j1 = jr - dj, *j2 = jr + 2;
    *x1 = x - dis, *x2 = x + dis, *z1 = z, *z2 = z + dis;
    break;
  default:
    *i1 = ir - di, *i2 = ir + 2, *j1 = jr - dj, *j2 = jr + dj;
    *x1 = x - dis, *x2 = x, *z1 = z - dis, *z2 = z + dis;
    break;
  }
  *i1 = std::clamp(*i1, 0, regn_imax[p]), *i2 = std::clamp(*i2, 0, regn_imax[p]);
  *j1 = std::clamp(*j1, 0, regn_jmax[p]), *j2 = std::clamp(*j2, 0, regn_jmax[p]);
}

void HUD_HOOPS_plot()
{
  const bool clip = ren.view_type_act == VIEW_FORWARD;
  if (clip) {
    float cx = 0.0f, cy = 0.0f;
    hud_centre(&cx, &cy);
    const float s = ins_size, dx = veh[0].HUD_del_x, dy = veh[0].HUD_del_y;
    g_gl.scissors((cx - dx) * s, (cy - dy) * s, 2.0f * dx * s, 2.0f * dy * s);
  }
  g_gl.setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);

  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(ren.ic_plot, ren.jc_plot, static_cast<int>(flt[0].dob_x), static_cast<int>(flt[0].dob_z), &i1, &j1,
                &i2, &j2, &x1, &z1, &x2, &z2, flt[0].psi, 10.0f * con.nmtomtrs);
  batch_begin();
  grid(i1, j1, i2, j2);
  runways(x1, z1, x2, z2);
  batch_end();
  if (clip) g_gl.scissors_end();
}
