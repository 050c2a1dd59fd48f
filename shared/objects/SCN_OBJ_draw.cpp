// Compiling object models into display lists and drawing placed models.
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "IO_OBJ_store.h"
#include "OGL_STATE.h"
#include "SCN_OBJ.h"
#include "hl_gl.h"

namespace {

constexpr int TEX_LIGHT_SPRITE = 225;
constexpr int TEX_MOVIE = 363;
constexpr int PAL_WHITE = 43;

int use_tex1 = 0, use_tex2 = 0, current_state = 0;
int movie_corner = -1;

// The four sides of the view as planes a x + b y + c z + d >= 0 inside, unit
// normals, taken from projection x model-view.
struct view_cull {
  bool on = false;
  float plane[4][4] = {};
};
view_cull cull;

// A level whose list is one kind of plain triangles or quads, and lines
// perhaps: its points (x, y, z, normal, s, t) in the model's frame, the
// switches its list sets compiled alone, and the texture units its points
// were given coordinates on; its lines' points (x, y, z, the normal current
// there, the colour the list gives them) and the switches its list sets
// before them, compiled alone.
struct batch_shape {
  GLuint switches = 0, line_switches = 0;
  GLenum mode = 0;
  int units = 0;
  bool multi = false, coords = false;
  std::vector<std::array<float, 8>> points;
  std::vector<std::array<float, 10>> line_points;
};
// By the name of the level's list.
std::unordered_map<GLuint, batch_shape> shapes;

// The places kept for one list while batching, in the order first kept.
struct batch_run {
  GLuint list = 0;
  int M = 0, nite = 0;
  std::vector<std::array<float, 16>> places;
};
bool batching = false;
std::vector<batch_run> runs;
std::unordered_map<GLuint, size_t> run_of;

void material_defaults()
{
  const GLfloat amb[4] = {0.2f, 0.2f, 0.2f, 1.0f}, dif[4] = {0.8f, 0.8f, 0.8f, 1.0f};
  const GLfloat zero[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, amb);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, dif);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, zero);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, zero);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
}

void material(GLenum which, const float* d)
{
  const GLfloat c[4] = {d[0], d[1], d[2], 1.0f};
  glMaterialfv(GL_FRONT_AND_BACK, which, c);
}

void texture_use(const vec_mod_struct& m, int nite)
{
  auto loaded = [](int slot) { return slot >= 0 && slot < TEX_SLOTS && ren.tex_vram[slot] > 0; };
  use_tex1 = loaded(m.tex1);
  use_tex2 = loaded(m.tex2) && nite != 0 && add_env_avail != 0;
}

// What a model's list starts from: its textures for day or night, the objects'
// plain state, and each texture unit in use bound with its own state.
void model_start(const vec_mod_struct& m, int nite)
{
  texture_use(m, nite);
  OBJ_setstate(0);
  if (use_tex1) {
    OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_setcolorINDEX(PAL_WHITE, 1.0f);
    OGL_bind(m.tex1, 0);
  }
  if (use_tex2) {
    OGL_setstate(OGL_FOG_ON, 2, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_setcolorINDEX(PAL_WHITE, 1.0f);
    OGL_bind(m.tex2, 1);
  }
}

GLenum begin_mode(int cmd)
{
  switch (cmd) {
  case cmd_line: return GL_LINES;
  case cmd_tri: return GL_TRIANGLES;
  case cmd_polygon: return GL_POLYGON;
  case cmd_quad_strip: return GL_QUAD_STRIP;
  case cmd_tri_strip: return GL_TRIANGLE_STRIP;
  case cmd_tri_fan: return GL_TRIANGLE_FAN;
  default: return GL_QUADS;
  }
}

void record(const vec_act_struct& a)
{
  const float* d = a.dat;
  switch (a.act) {
  case cmd_line: case cmd_tri: case cmd_quad: case cmd_quad_hard: case cmd_polygon: case cmd_quad_strip:
  case cmd_tri_strip: case cmd_tri_fan:
    OBJ_setstate(a.act);
    glBegin(begin_mode(a.act));
    break;
  case cmd_normal: glNormal3fv(d); break;
  case cmd_line_vrt: {
    // Lines are lit by the scene: the manual-lighting tint, night vision and
    // the scene's alpha, as the colour is when the list is compiled.
    OGL_setcolorRGBA(d[3], d[4], d[5], 0.5f, 0);
    glVertex3fv(d);
    break;
  }
  case cmd_tex_vrt: {
    // The units the night state switched on get the same coordinate: the
    // lit texture is laid out like the day one. num_texes counts the units in
    // use (at most what the driver offers), never the driver's own count,
    // which runs to 8 and more on some drivers.
    const int units = num_texes;
    if (use_tex2 && units >= 2 && units <= 4 && glMultiTexCoord2fARB) {
      for (int u = 0; u < units; ++u) glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + u, d[3], d[4]);
    } else if (!use_tex2 || units == 1) {
      glTexCoord2f(d[3], d[4]);
    }
    glVertex3fv(d);
    break;
  }
  case cmd_line_end: case cmd_poly_end: glEnd(); break;
  case cmd_shade_flat: glShadeModel(GL_FLAT); break;
  case cmd_shade_smooth: glShadeModel(GL_SMOOTH); break;
  case cmd_ambient_rgb: material(GL_AMBIENT, d); break;
  case cmd_diffuse_rgb: material(GL_DIFFUSE, d); break;
  case cmd_specular_rgb: material(GL_SPECULAR, d); break;
  case cmd_emission_rgb: material(GL_EMISSION, d); break;
  case cmd_shiny_rat: glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, d[0]); break;
  case cmd_no_depth: glDisable(GL_DEPTH_TEST); glDepthMask(GL_FALSE); break;
  case cmd_depth: glEnable(GL_DEPTH_TEST); glDepthMask(GL_TRUE); break;
  case cmd_no_cull: glDisable(GL_CULL_FACE); break;
  case cmd_cull: glEnable(GL_CULL_FACE); break;
  case cmd_poly_os:
    OGL_poly_offset(static_cast<int>(d[0]));
    glDepthMask(d[0] <= 0.0f ? GL_TRUE : GL_FALSE);
    break;
  case cmd_reset:
    material_defaults();
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    break;
  default: break;
  }
}

// The shape of a level whose list record() makes, when it is plain: every
// primitive triangles, or quads and quad strips (a strip's quads joined to
// the others as quads of their own, each begun where its last point, the
// one flat shading takes the colour from, stays last), each point with a
// normal given before it, and nothing else the list would set but lines
// after the first primitive (lit by the normal last given, coloured as
// record() colours them). Called as the list is compiled, with num_texes as
// record() sees it. The lines are drawn after all the rest: a model's lines
// are a pixel wide, and the order changes only where one crosses a later
// face of the same model in front of it.
bool plain_shape(const vec_lod_struct& l, batch_shape* out)
{
  batch_shape b;
  int inside = 0;
  bool have_normal = false;
  float normal[3] = {};
  std::vector<std::array<float, 8>> strip;
  for (const vec_act_struct& a : l.vec_act) {
    const float* d = a.dat;
    switch (a.act) {
    case cmd_tri: case cmd_quad: case cmd_quad_hard: case cmd_quad_strip: {
      const GLenum mode = a.act == cmd_tri ? GL_TRIANGLES : GL_QUADS;
      if (inside != 0 || (b.mode != 0 && b.mode != mode)) return false;
      b.mode = mode;
      inside = a.act;
      strip.clear();
      break;
    }
    case cmd_line:
      // Lines come after a primitive that set the model's own state.
      if (inside != 0 || b.mode == 0 || !have_normal) return false;
      inside = cmd_line;
      break;
    case cmd_line_vrt: {
      if (inside != cmd_line) return false;
      float c[4];
      OGL_colorRGBA(d[3], d[4], d[5], 0.5f, 0, c);
      b.line_points.push_back({d[0], d[1], d[2], normal[0], normal[1], normal[2], c[0], c[1], c[2], c[3]});
      break;
    }
    case cmd_line_end:
      if (inside != cmd_line) return false;
      inside = 0;
      break;
    case cmd_poly_end:
      if (inside == 0 || inside == cmd_line) return false;
      if (inside == cmd_quad_strip) {
        // Quad k of the strip is 2k, 2k+1, 2k+3, 2k+2 round its edge.
        if (strip.size() < 4 || strip.size() % 2 != 0) return false;
        for (size_t k = 0; k + 3 < strip.size(); k += 2)
          for (size_t c : {k + 2, k, k + 1, k + 3}) b.points.push_back(strip[c]);
      }
      inside = 0;
      break;
    case cmd_normal:
      normal[0] = d[0], normal[1] = d[1], normal[2] = d[2];
      have_normal = true;
      break;
    case cmd_tex_vrt:
      if (inside == 0 || inside == cmd_line || !have_normal) return false;
      (inside == cmd_quad_strip ? strip : b.points)
          .push_back({d[0], d[1], d[2], normal[0], normal[1], normal[2], d[3], d[4]});
      break;
    case cmd_lod: case cmd_attr_other: case cmd_end: break;
    default: return false;
    }
  }
  if (inside != 0 || b.points.empty() || b.line_points.size() % 2 != 0) return false;
  // The units as the first primitive's switches leave them (record() gives
  // every point the coordinates this way).
  b.units = num_texes;
  b.multi = use_tex2 && b.units >= 2 && b.units <= 4 && glMultiTexCoord2fARB;
  b.coords = b.multi || !use_tex2 || b.units == 1;
  *out = std::move(b);
  return true;
}

// Column-major 4 x 4 products as the matrix stack makes them.
using mat4 = std::array<float, 16>;

mat4 mat_mul(const mat4& a, const mat4& b)
{
  mat4 m{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float v = 0.0f;
      for (int k = 0; k < 4; ++k) v += a[r + 4 * k] * b[k + 4 * c];
      m[r + 4 * c] = v;
    }
  return m;
}

// glRotatef's matrix: deg degrees about the axis (x, y, z).
mat4 mat_rotate(float deg, float x, float y, float z)
{
  const float n = std::sqrt(x * x + y * y + z * z);
  mat4 m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  if (!(n > 0.0f) || deg == 0.0f) return m;
  x /= n, y /= n, z /= n;
  const float r = deg * static_cast<float>(M_PI / 180.0);
  const float c = std::cos(r), s = std::sin(r), t = 1.0f - c;
  m[0] = t * x * x + c, m[4] = t * x * y - s * z, m[8] = t * x * z + s * y;
  m[1] = t * x * y + s * z, m[5] = t * y * y + c, m[9] = t * y * z - s * x;
  m[2] = t * x * z - s * y, m[6] = t * y * z + s * x, m[10] = t * z * z + c;
  return m;
}

// The model's frame in the world, as the drawing's translation and turns.
mat4 place_matrix(float x, float y, float z, float psi, float the, float phi)
{
  mat4 m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
  m = mat_mul(m, mat_rotate(x * ren.deg_per_mtr_x, 0, 0, -1));
  m = mat_mul(m, mat_rotate(z * ren.deg_per_mtr_z, 1, 0, 0));
  m = mat_mul(m, mat_rotate(psi, 0, -1, 0));
  m = mat_mul(m, mat_rotate(the, 1, 0, 0));
  return mat_mul(m, mat_rotate(phi, 0, 0, -1));
}

void primitive_states()
{
  OBJ_setstate(0);
  if (use_tex1) {
    OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_setcolorINDEX(PAL_WHITE, 1.0f);
  }
  if (use_tex2) {
    OGL_setstate(OGL_FOG_ON, 2, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_setcolorINDEX(PAL_WHITE, 1.0f);
  }
}

void draw_light(int M, int C, const float* d, float mx, float mz)
{
  float rgb[3];
  if (!OBJ_light_colour(d, mx, mz, mnw.totl_time, rgb)) return;
  // The seeded share is fixed per model and per light: a model's lights
  // switch on together, each keeps its brightness.
  if (M >= 0 && flt_seedrand(0.0f, 1.0f, M) > ren.lite_rat_on) return;
  const float a = flt_seedrand(0.35f, 1.0f, M + C);
  OGL_setcolorRGBA(rgb[0], rgb[1], rgb[2], a, 1);
  if (ren.tex_lites == 0) {
    if (ren.size_prv != 2.0f) {
      ren.size_prv = 2.0f;
      glEnd();
      glPointSize(2.0f);
      glBegin(GL_POINTS);
    }
    glVertex3f(d[0], d[1], d[2]);
    return;
  }
  const float dis = (ren.y_matrix + d[1]) * (ren.y_matrix + d[1]) + (ren.x_matrix + d[0]) * (ren.x_matrix + d[0]) +
                    (ren.z_matrix + d[2]) * (ren.z_matrix + d[2]);
  const float h = std::pow(dis, 0.35f) * ren.size_mult * 2.0f;
  glPushMatrix();
  glTranslatef(d[0], d[1], d[2]);
  if (ren.matrix_is_tilted) {
    glRotatef(ren.phi_matrix, 0, 0, 1);
    glRotatef(ren.the_matrix, -1, 0, 0);
    glRotatef(ren.psi_matrix, 0, 1, 0);
  }
  glRotatef(-ren.final_psi, 0, 1, 0);
  glRotatef(-ren.final_the, -1, 0, 0);
  // The light cell of the sprite sheet, as every other light uses it.
  const float corner[4][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; ++k) {
    glTexCoord2f(reg_st[k][0], reg_st[k][1]);
    glVertex3f(corner[k][0], corner[k][1], 0);
  }
  glEnd();
  glPopMatrix();
}

void movie_vertex(const float* d, int nite)
{
  if (nite == 0 || !glMultiTexCoord2fARB) {
    glTexCoord2f(d[3], d[4]);
  } else {
    float st[4];
    OBJ_movie_frame(mnw.totl_time, st);
    movie_corner = (movie_corner + 1) % 4;
    static const int pick[4][2] = {{2, 3}, {2, 1}, {0, 1}, {0, 3}};
    glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB, d[3], d[4]);
    glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + 1, st[pick[movie_corner][0]], st[pick[movie_corner][1]]);
  }
  glVertex3fv(d);
}

}  // namespace

void OBJ_view_cull_on()
{
  GLfloat mv[16], pr[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  glGetFloatv(GL_PROJECTION_MATRIX, pr);
  // Column-major: clip = pr * mv * world; row r of the product is m[r + 4 k].
  float m[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float v = 0.0f;
      for (int k = 0; k < 4; ++k) v += pr[r + 4 * k] * mv[k + 4 * c];
      m[r + 4 * c] = v;
    }
  // Left, right, bottom, top: w + x, w - x, w + y, w - y. The near and far
  // planes are left alone: the fog and the levels of detail end far sooner.
  const int row[4] = {0, 0, 1, 1};
  const float sign[4] = {1, -1, 1, -1};
  for (int p = 0; p < 4; ++p) {
    float* q = cull.plane[p];
    for (int c = 0; c < 4; ++c) q[c] = m[3 + 4 * c] + sign[p] * m[row[p] + 4 * c];
    const float n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
    if (!(n > 0.0f)) return;  // a degenerate view: cull nothing
    for (float& v : cull.plane[p]) v /= n;
  }
  cull.on = true;
}

void OBJ_view_cull_off() { cull.on = false; }

void OBJ_batch_on()
{
  batching = true;
  runs.clear();
  run_of.clear();
}

void OBJ_batch_draw()
{
  batching = false;
  for (const batch_run& r : runs) {
    const batch_shape& b = shapes.at(r.list);
    const vec_mod_struct& m = vec_mod[r.M];
    // What plot_build_obj sets before a list, then the list's own switches.
    model_start(m, r.nite);
    glCallList(b.switches);
    glBegin(b.mode);
    for (const mat4& t : r.places)
      for (const std::array<float, 8>& p : b.points) {
        float n[3], v[3];
        for (int k = 0; k < 3; ++k) {
          n[k] = t[k] * p[3] + t[k + 4] * p[4] + t[k + 8] * p[5];
          v[k] = t[k] * p[0] + t[k + 4] * p[1] + t[k + 8] * p[2] + t[k + 12];
        }
        glNormal3fv(n);
        if (b.multi) {
          for (int u = 0; u < b.units; ++u) glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + u, p[6], p[7]);
        } else if (b.coords) {
          glTexCoord2f(p[6], p[7]);
        }
        glVertex3fv(v);
      }
    glEnd();
    if (!b.line_points.empty()) {
      glCallList(b.line_switches);
      glBegin(GL_LINES);
      for (const mat4& t : r.places)
        for (const std::array<float, 10>& p : b.line_points) {
          float n[3], v[3];
          for (int k = 0; k < 3; ++k) {
            n[k] = t[k] * p[3] + t[k + 4] * p[4] + t[k + 8] * p[5];
            v[k] = t[k] * p[0] + t[k + 4] * p[1] + t[k + 8] * p[2] + t[k + 12];
          }
          glNormal3fv(n);
          glColor4f(p[6], p[7], p[8], p[9]);
          glVertex3fv(v);
        }
      glEnd();
    }
    current_state = -1;
    if (use_tex1 || use_tex2) glDisable(GL_ALPHA_TEST);
    material_defaults();
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
  }
  runs.clear();
  run_of.clear();
}

bool OBJ_sphere_may_show(float x, float y, float z, float r)
{
  if (!cull.on) return true;
  for (const auto& q : cull.plane)
    if (q[0] * x + q[1] * y + q[2] * z + q[3] < -r) return false;
  return true;
}

void OBJ_setstate(int new_state)
{
  if (new_state == current_state) return;
  if (new_state == 0) OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BOTH, OGL_DEPTH_ON, OGL_WRITE_ON);
  else if (new_state == cmd_line || !use_tex1)
    OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_ON, OGL_AL_BOTH, OGL_DEPTH_ON, OGL_WRITE_ON);
  else OGL_setstate(OGL_FOG_ON, use_tex2 ? 2 : 1, OGL_LIT_ON, OGL_AL_BOTH, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_setcolorINDEX(PAL_WHITE, 1.0f);
  current_state = new_state;
}

int cmd_is_DIS(int M, int L, int C)
{
  const int a = vec_mod[M].vec_lod[L].vec_act[C].act;
  switch (a) {
  case 2: case 3: case 4: case 5: case 9: case 10: case 11: case 12: case 13: case 15: case 17: case 19:
  case 21: case 35:
    return 1;
  default:
    return a >= 22 && a <= 33;
  }
}

int OBJ_pick_lod(int M, float dis_sqr)
{
  int pick = -1;
  const std::vector<vec_lod_struct>& lods = vec_mod[M].vec_lod;
  for (int L = 0; L < static_cast<int>(lods.size()); ++L)
    if (lods[L].dis_near_sqr <= dis_sqr && dis_sqr <= lods[L].dis_far_sqr) pick = L;
  return pick;
}

void OBJ_state_all_off()
{
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glDisable(GL_LIGHTING);
  glDisable(GL_LIGHT0);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  const int units = std::min(ren.num_tex_units, 4);
  for (int u = units - 1; u >= 0; --u) {
    if (glActiveTextureARB) glActiveTextureARB(ZN_GL_TEXTURE0_ARB + u);
    glDisable(GL_TEXTURE_2D);
  }
  if (ren.night_vision_on) glColor4f(0.0f, 1.0f, 0.0f, ren.current_alpha);
  else glColor4f(1.0f, 1.0f, 1.0f, ren.current_alpha);
  current_state = -1;  // the switches changed behind the cache's back
}

void plot_build_obj(int M, int L, float x, float y, float z, float psi, float the, float phi, int nite,
                    int DL_type, int check_elev)
{
  // The hard roofs of a model drawn with check_elev are tested by the scene
  // query before the flight model (OBJ_offer_roofs), not here: drawing sets
  // nothing the flight model reads.
  (void)check_elev;
  vec_mod_struct& m = vec_mod[M];
  if (DL_type == 0) {
    texture_use(m, nite);
    primitive_states();
    const GLuint name = glGenLists(1);
    (nite ? m.vec_lod[L].dl_nit : m.vec_lod[L].dl_day) = static_cast<int>(name);
    // The switches recorded into the list are computed against the state
    // outside it (compiling changes none of it) and the unit count.
    const int units_before = num_texes;
    glNewList(name, GL_COMPILE);
    // Start the list from the neutral state so they all apply.
    current_state = -1;
    OBJ_setstate(0);
    int first_act = 0;
    for (int C = 0; C < static_cast<int>(m.vec_lod[L].vec_act.size()); ++C)
      if (cmd_is_DIS(M, L, C)) {
        const vec_act_struct& a = m.vec_lod[L].vec_act[C];
        if (first_act == 0 && a.act != cmd_normal && a.act != cmd_tex_vrt) first_act = a.act;
        record(a);
      }
    glEndList();
    batch_shape shape;
    shapes.erase(name);
    if (plain_shape(m.vec_lod[L], &shape)) {
      // The same switches alone, from the same start.
      num_texes = units_before;
      shape.switches = glGenLists(1);
      glNewList(shape.switches, GL_COMPILE);
      current_state = -1;
      OBJ_setstate(0);
      OBJ_setstate(first_act);
      glEndList();
      if (!shape.line_points.empty()) {
        // From there, the lines' switches as the list sets them.
        shape.line_switches = glGenLists(1);
        glNewList(shape.line_switches, GL_COMPILE);
        OBJ_setstate(cmd_line);
        glEndList();
      }
      shapes[name] = std::move(shape);
    }
    current_state = -1;
    if (use_tex1 || use_tex2) glDisable(GL_ALPHA_TEST);
    return;
  }

  const float dx = x - ren.view_xyz[0], dy = y - ren.view_xyz[1], dz = z - ren.view_xyz[2];
  const float dis_sqr = M == veh[0].cockpit_M ? 0.0f : dx * dx + dy * dy + dz * dz;
  const int lod = OBJ_pick_lod(M, dis_sqr);
  if (lod < 0) return;
  // Light points and sprites reach a little past the model's own points: a
  // metre and a hundredth of the distance (a point of two pixels far off).
  const vec_lod_struct& l = m.vec_lod[lod];
  if (cull.on && l.radius >= 0.0f && !OBJ_sphere_may_show(x, y, z, l.radius + 1.0f + 0.01f * std::sqrt(dis_sqr)))
    return;

  const GLuint list = static_cast<GLuint>(nite ? l.dl_nit : l.dl_day);
  if (batching && shapes.count(list) != 0) {
    auto [it, fresh] = run_of.try_emplace(list, runs.size());
    if (fresh) runs.push_back({list, M, nite, {}});
    runs[it->second].places.push_back(place_matrix(x, y, z, psi, the, phi));
    return;
  }

  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(x * ren.deg_per_mtr_x, 0, 0, -1);
  glRotatef(z * ren.deg_per_mtr_z, 1, 0, 0);
  glRotatef(psi, 0, -1, 0);
  glRotatef(the, 1, 0, 0);
  glRotatef(phi, 0, 0, -1);
  model_start(m, nite);
  glCallList(list);
  // The list set switches the cache does not know of.
  current_state = -1;
  if (use_tex1 || use_tex2) glDisable(GL_ALPHA_TEST);
  if (nite && ren.tex_lites) {
    ren.x_matrix = dx;
    ren.y_matrix = dy;
    ren.z_matrix = dz;
    ren.the_matrix = 0.0f;
    ren.matrix_is_tilted = std::fabs(psi) > 0.0f;
    ren.psi_matrix = psi;
    ren.phi_matrix = 0.0f;
  }
  for (int C = 0; C < static_cast<int>(l.vec_act.size()); ++C) {
    const float* d = l.vec_act[C].dat;
    switch (l.vec_act[C].act) {
    case cmd_light:
      if (!nite) break;
      ren.tex_lites = stg.drawtexlites;
      if (ren.tex_lites == 0) {
        OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
        glBegin(GL_POINTS);
      } else {
        OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
        OGL_bind(TEX_LIGHT_SPRITE, 0);
      }
      ren.size_prv = -999.0f;
      ren.size_mult = 0.02f / (ren.zoom_act != 0.0f ? ren.zoom_act : 1.0f);
      break;
    case cmd_quad_movie:
      if (!nite) {
        OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_TEST, OGL_DEPTH_ON, OGL_WRITE_ON);
        OGL_setcolorINDEX(PAL_WHITE, 1.0f);
      } else {
        OGL_setstate(OGL_FOG_ON, 2, OGL_LIT_ON, OGL_AL_TEST, OGL_DEPTH_ON, OGL_WRITE_ON);
        OGL_setcolorINDEX(PAL_WHITE, 1.0f);
        OGL_bind(TEX_MOVIE, 1);
      }
      glBegin(GL_QUADS);
      break;
    case cmd_light_vrt:
      if (nite) draw_light(M, C, d, x, z);
      break;
    case cmd_movie_vrt: movie_vertex(d, nite); break;
    case cmd_light_end:
      if (nite && ren.tex_lites == 0) {
        glEnd();
        glPointSize(1.0f);
      }
      break;
    case cmd_movie_end: glEnd(); break;
    default: break;
    }
  }
  glPopMatrix();
  material_defaults();
  glShadeModel(GL_SMOOTH);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}
