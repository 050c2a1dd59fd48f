// The world map and the 3-D flight-path window, both drawn with OpenGL inside
// the window frame. Positions are design units from the window's lower-left
// corner.
#include "WINDOWS_wrl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "1_terrain.h"
#include "2_plot_path3d.h"
#include "DO_MAPS.h"
#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_load.h"
#include "Hl_MNW_windows.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_rand.h"
#include "plat_window.h"

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_INSET = 15;
constexpr float EDGE = 10, TOP_EDGE = 30;
// The globe's viewing distances, in planet radii.
constexpr float nearDIM = 1, fog1DIM = 9, fog2DIM = 10, clipDIM = 10;
constexpr int COL_GLOBE = 43, COL_AIRPORT = 43, COL_PATH_ODD = 73, COL_PATH_EVEN = 74;
constexpr int COL_MARKER = 71, COL_CROSS = 52, COL_CAPTION = 40;
constexpr int CHARSET_TEXT = 100, CHARSET_DIGITS = 101;
constexpr float CAPTION_DX = 900;  // one line each
constexpr int TEX_OWN_SILHOUETTE = 180;  // the user's aircraft seen from above
constexpr float MARK = 0.02f;            // half-size of the marker and the cross
constexpr float START_ALT_FT = 30000;
constexpr float SEA_LEVEL_RHO = 1.225f;

bool turned = false;
wrl_turn turn{0, 0};

float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }

struct rect {
  float x1, y1, x2, y2;
};
rect view_rect() { return {EDGE, EDGE, mnw.win_dx - EDGE, mnw.win_dy - TOP_EDGE}; }

void globe_point(double lat, double lon, double r)
{
  const double la = lat * con.degtorad, lo = lon * con.degtorad;
  glVertex3d(r * std::cos(lo) * std::cos(la), r * std::sin(la), -r * std::sin(lo) * std::cos(la));
}

// The sky sample the windows fill and fog with; under night vision a green of
// the same brightness.
void sky_colour(float rgb[3])
{
  const unsigned char* c = ren.raw_sky_256[0][8][32][8];
  for (int k = 0; k < 3; ++k) rgb[k] = static_cast<float>(c[k]) / 255.0f;
  if (ren.night_vision_on) {
    const float g = std::clamp(rgb[0] + rgb[1] + rgb[2], 0.0f, 1.0f);
    rgb[0] = 0, rgb[1] = g, rgb[2] = 0;
  }
}

void sky_fog(float start, float end)
{
  float rgb[3];
  sky_colour(rgb);
  const GLfloat fog[4] = {rgb[0], rgb[1], rgb[2], 1.0f};
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, start);
  glFogf(GL_FOG_END, end);
}

void light0(const GLfloat ambient[4], const GLfloat diffuse[4], const GLfloat dir[4])
{
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_POSITION, dir);
}

// Turned back so that a flat mark at the current point faces the viewer.
void face_viewer()
{
  glRotatef(-turn.lon, 0, 1, 0);
  glRotatef(-turn.lat, 1, 0, 0);
}

// The airports' places on the unit sphere, made again when the database
// changes (another size or another first runway end).
std::vector<float> apt_xyz;
const void* apt_key = nullptr;
size_t apt_key_n = 0;
float apt_key_lat = 0, apt_key_lon = 0;

void globe_xyz(double lat, double lon, double r, float* xyz)
{
  const double la = lat * con.degtorad, lo = lon * con.degtorad;
  xyz[0] = static_cast<float>(r * std::cos(lo) * std::cos(la));
  xyz[1] = static_cast<float>(r * std::sin(la));
  xyz[2] = static_cast<float>(-r * std::sin(lo) * std::cos(la));
}

const std::vector<float>& airport_points()
{
  const float lat0 = vec_apt.empty() || vec_apt[0].rwy.empty() ? 0.0f : vec_apt[0].rwy[0].lat;
  const float lon0 = vec_apt.empty() || vec_apt[0].rwy.empty() ? 0.0f : vec_apt[0].rwy[0].lon;
  if (apt_key == vec_apt.data() && apt_key_n == vec_apt.size() && apt_key_lat == lat0 && apt_key_lon == lon0)
    return apt_xyz;
  apt_key = vec_apt.data(), apt_key_n = vec_apt.size(), apt_key_lat = lat0, apt_key_lon = lon0;
  apt_xyz.clear();
  for (const vec_apt_struct& a : vec_apt) {
    if (a.rwy.empty()) continue;
    float p[3];
    globe_xyz(a.rwy[0].lat, a.rwy[0].lon, 1.0, p);
    apt_xyz.insert(apt_xyz.end(), p, p + 3);
  }
  return apt_xyz;
}

// The airports in their palette colour, or in rgba when given.
void draw_dots(const GLfloat* rgba = nullptr)
{
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  if (rgba) glColor4fv(rgba);
  else wrl_svc.colour(COL_AIRPORT, 0.25f);
  const std::vector<float>& apts = airport_points();
  if (apts.empty()) return;
  if (!wrl_svc.cull_far_dots) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, apts.data());
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(apts.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
    return;
  }
  // The far plane passes through the globe's centre: the airports of the
  // far half would be clipped, so they are left out here, in their order.
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  constexpr float FAR_SLACK = 1e-3f;
  // Copied together in their order, so that the GL library takes runs of
  // points as they stand instead of scanning an index list for the span it
  // covers. A dot within the slack of the far plane may be clipped, and a
  // run holding a clipped point goes the renderer's slow way for every
  // point: those dots make runs of their own. The order stays, as fogged
  // dots that meet blend differently the other way round.
  static std::vector<float> near_half;
  static std::vector<GLint> run_first;  // where each run starts; one more at the end
  near_half.clear(), run_first.clear();
  bool at_far = false;
  for (size_t i = 0; i + 2 < apts.size(); i += 3) {
    const float z = m[2] * apts[i] + m[6] * apts[i + 1] + m[10] * apts[i + 2] + m[14];
    if (-z > clipDIM + FAR_SLACK) continue;
    const bool far = -z > clipDIM - FAR_SLACK;
    if (run_first.empty() || far != at_far) run_first.push_back(static_cast<GLint>(near_half.size() / 3));
    at_far = far;
    near_half.insert(near_half.end(), &apts[i], &apts[i] + 3);
  }
  if (near_half.empty()) return;
  run_first.push_back(static_cast<GLint>(near_half.size() / 3));
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, near_half.data());
  for (size_t r = 0; r + 1 < run_first.size(); ++r)
    glDrawArrays(GL_POINTS, run_first[r], run_first[r + 1] - run_first[r]);
  glDisableClientState(GL_VERTEX_ARRAY);
}

// The recorded path in one batch of points, the colour changing between
// vertices.
void draw_path()
{
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  glBegin(GL_POINTS);
  for (int i = 0; i < SNAP_MAX; ++i) {
    const snap_struct& s = pat.snap[i];
    if (s.chr_dat[0] == 0) continue;
    wrl_svc.colour(i % 2 ? COL_PATH_ODD : COL_PATH_EVEN, 0.5f);
    globe_point(s.lat_lon_ele[0], s.lat_lon_ele[1], (con.planet_rad + s.lat_lon_ele[2]) / con.planet_rad);
  }
  glEnd();
}

// ---- the globe's coarser grids, compiled at first use for the globe list
// they were made beside; made again when the globe is built anew.
constexpr int GLOBE_STEPS[] = {6, 4, 3, 2};  // coarsest first
struct globe_grids {
  int base = 0;         // ren.DL_planet_map they belong to
  int list[7] = {};     // by step in degrees
};
globe_grids grids;

int globe_list(int step)
{
  if (ren.DL_planet_map == 0) return 0;
  if (step <= 1) return ren.DL_planet_map;
  if (grids.base != ren.DL_planet_map) {
    for (int& l : grids.list) {
      if (l != 0 && glIsList(static_cast<GLuint>(l))) glDeleteLists(static_cast<GLuint>(l), 1);
      l = 0;
    }
    grids.base = ren.DL_planet_map;
  }
  int& l = grids.list[step];
  if (l == 0 || !glIsList(static_cast<GLuint>(l))) l = NAV_make_planet_sphere(step);
  return l != 0 ? l : ren.DL_planet_map;
}

// The globe on the grid its size on screen allows, into a viewport vp_w
// pixels wide.
void call_globe(GLint vp_w)
{
  const float px = WRL_globe_px_per_radius(static_cast<float>(vp_w), ren.plan_zoom);
  if (const int l = globe_list(WRL_globe_step(px, wrl_svc.globe_error_px))) glCallList(static_cast<GLuint>(l));
}

// ---- the globe's picture, kept while nothing it shows changes
// The globe's 130,000 lit vertices and every airport cost the software
// renderer far more than a frame allows, yet they change only when the view
// turns or zooms, the window moves, the sky's colour, the palette or the
// textures change, or the airports do. They are drawn into a texture of the
// drawing buffer's size and laid over the window from there until then. The
// picture is kept premultiplied: the globe opaque, an airport dot beyond the
// globe's edge as much of its colour as it blends in, so that laid over the
// window it gives the pixels drawing it there would.
constexpr GLuint GLOBE_PICTURE_TEX = TEX_SLOTS + 42;  // above every slot number
using blend_sep_t = void (*)(GLenum, GLenum, GLenum, GLenum);

struct picture_key {
  float lon = 0, lat = 0, zoom = 0, globe_error = 0;
  float fog[3] = {0, 0, 0}, globe_rgba[4] = {0, 0, 0, 0}, dot_rgba[4] = {0, 0, 0, 0};
  GLint viewport[4] = {0, 0, 0, 0}, scissor[4] = {0, 0, 0, 0};
  GLboolean scissored = GL_FALSE;
  int globe_list = 0, planet = 0;
  unsigned tex_loads = 0;
  const void* apts = nullptr;
  size_t apts_n = 0;
  float apt_lat0 = 0, apt_lon0 = 0;
  bool operator==(const picture_key&) const = default;
};

struct globe_picture {
  bool tried = false;
  GLuint fb = 0;
  GLint w = 0, h = 0;  // the texture's size
  bool valid = false;
  picture_key key;
  blend_sep_t blend_sep = nullptr;
};
globe_picture pic;

// The framebuffer object and its texture at w x h, made at first use and
// again when the drawing buffer grows or the context was made anew; false
// (the globe is then drawn each frame) when the driver offers none.
bool picture_ready(GLint w, GLint h)
{
  if (!pic.tried) {
    pic.tried = true;
    pic.blend_sep = reinterpret_cast<blend_sep_t>(PLAT_gl_proc_address("glBlendFuncSeparate"));
  }
  if (!OGL_canvas_available() || !pic.blend_sep) return false;
  if (OGL_canvas_alive(pic.fb) && glIsTexture(GLOBE_PICTURE_TEX) && pic.w >= w && pic.h >= h) return true;
  pic.valid = false;
  pic.w = std::max(w, pic.w), pic.h = std::max(h, pic.h);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, GLOBE_PICTURE_TEX);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pic.w, pic.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return OGL_canvas_make(GLOBE_PICTURE_TEX, &pic.fb);
}

// What the globe and the dots look like, read as the frame stands; the
// palette colours are read after the colour service set them.
picture_key current_key()
{
  picture_key k;
  k.lon = turn.lon, k.lat = turn.lat, k.zoom = ren.plan_zoom, k.globe_error = wrl_svc.globe_error_px;
  sky_colour(k.fog);
  glGetIntegerv(GL_VIEWPORT, k.viewport);
  glGetIntegerv(GL_SCISSOR_BOX, k.scissor);
  k.scissored = glIsEnabled(GL_SCISSOR_TEST);
  k.globe_list = ren.DL_planet_map, k.tex_loads = OGL_tex_loads, k.planet = env.planet;
  k.apts = vec_apt.data(), k.apts_n = vec_apt.size();
  if (!vec_apt.empty() && !vec_apt[0].rwy.empty()) k.apt_lat0 = vec_apt[0].rwy[0].lat, k.apt_lon0 = vec_apt[0].rwy[0].lon;
  return k;
}

// The picture laid over the viewport's pixels: premultiplied, so a pixel
// the picture leaves empty keeps the window's.
void lay_picture(const GLint vp[4])
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(static_cast<int>(GLOBE_PICTURE_TEX), 0);
  GLint env_mode = GL_MODULATE, src = GL_SRC_ALPHA, dst = GL_ONE_MINUS_SRC_ALPHA;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env_mode);
  glGetIntegerv(GL_BLEND_SRC, &src);
  glGetIntegerv(GL_BLEND_DST, &dst);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(vp[0], vp[0] + vp[2], vp[1], vp[1] + vp[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  const float s0 = static_cast<float>(vp[0]) / pic.w, t0 = static_cast<float>(vp[1]) / pic.h;
  const float s1 = static_cast<float>(vp[0] + vp[2]) / pic.w, t1 = static_cast<float>(vp[1] + vp[3]) / pic.h;
  const float x0 = static_cast<float>(vp[0]), y0 = static_cast<float>(vp[1]);
  const float x1 = static_cast<float>(vp[0] + vp[2]), y1 = static_cast<float>(vp[1] + vp[3]);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  // Clockwise, the front faces' turn.
  glTexCoord2f(s0, t0), glVertex2f(x0, y0);
  glTexCoord2f(s0, t1), glVertex2f(x0, y1);
  glTexCoord2f(s1, t1), glVertex2f(x1, y1);
  glTexCoord2f(s1, t0), glVertex2f(x1, y0);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glBlendFunc(static_cast<GLenum>(src), static_cast<GLenum>(dst));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, env_mode);
}

// The globe and the airports: drawn straight into the window when no
// picture can be kept, else from the kept picture, drawn anew when its key
// changed.
void draw_globe_and_dots()
{
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  wrl_svc.colour(COL_GLOBE, 1.0f);
  if (!wrl_svc.keep_globe) {
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    call_globe(vp[2]);
    draw_dots();
    return;
  }
  picture_key key = current_key();
  glGetFloatv(GL_CURRENT_COLOR, key.globe_rgba);
  const GLint w = key.viewport[0] + key.viewport[2], h = key.viewport[1] + key.viewport[3];
  if (!picture_ready(w, h)) {
    call_globe(key.viewport[2]);
    draw_dots();
    return;
  }
  // The dots' colour is part of the key: set and read it first.
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  wrl_svc.colour(COL_AIRPORT, 0.25f);
  glGetFloatv(GL_CURRENT_COLOR, key.dot_rgba);
  if (!pic.valid || !(pic.key == key)) {
    OGL_canvas_use(pic.fb);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    glColor4fv(key.globe_rgba);
    call_globe(key.viewport[2]);
    GLint src = GL_SRC_ALPHA, dst = GL_ONE_MINUS_SRC_ALPHA;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    // Colour blended as on the window; coverage added up, so an empty pixel
    // holds the dot's colour times its share.
    pic.blend_sep(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    draw_dots(key.dot_rgba);
    glBlendFunc(static_cast<GLenum>(src), static_cast<GLenum>(dst));
    OGL_canvas_use(0);
    pic.key = key;
    pic.valid = true;
  }
  lay_picture(key.viewport);
}

void draw_marker()
{
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(TEX_OWN_SILHOUETTE, 0);
  wrl_svc.colour(COL_MARKER, 1.0f);
  const double la = flt[0].dob_lat * con.degtorad, lo = flt[0].dob_lon * con.degtorad;
  const double r = (con.planet_rad + flt[0].dob_ele) / con.planet_rad;
  glPushMatrix();
  glTranslated(r * std::cos(lo) * std::cos(la), r * std::sin(la), -r * std::sin(lo) * std::cos(la));
  face_viewer();
  glRotatef(-flt[0].psi, 0, 0, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex3f(-MARK, -MARK, 0);
  glTexCoord2f(1, 0), glVertex3f(MARK, -MARK, 0);
  glTexCoord2f(1, 1), glVertex3f(MARK, MARK, 0);
  glTexCoord2f(0, 1), glVertex3f(-MARK, MARK, 0);
  glEnd();
  glPopMatrix();
}

void draw_cross(float lat, float lon)
{
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  wrl_svc.colour(COL_CROSS, 0.25f);
  const double la = lat * con.degtorad, lo = lon * con.degtorad;
  glPushMatrix();
  glTranslated(std::cos(lo) * std::cos(la), std::sin(la), -std::sin(lo) * std::cos(la));
  face_viewer();
  glBegin(GL_LINES);
  glVertex3f(-MARK, 0, 0), glVertex3f(MARK, 0, 0);
  glVertex3f(0, -MARK, 0), glVertex3f(0, MARK, 0);
  glEnd();
  glPopMatrix();
}

}  // namespace

wrl_services WRL_default_services() { return {MACIBM_startwind, OGL_setcolorINDEX, true, WRL_GLOBE_ERROR_PX}; }
wrl_services wrl_svc = WRL_default_services();

float WRL_globe_px_per_radius(float viewport_w, float zoom)
{
  // The frustum spans +-1/zoom at the near plane, 1 radius away; the
  // nearest point of the globe stands clipDIM - 1 radii from the eye.
  return zoom * 0.5f * viewport_w / (clipDIM - nearDIM);
}

int WRL_globe_step(float px_per_radius, float error_px)
{
  for (const int step : GLOBE_STEPS) {
    const float h = static_cast<float>(step) * 3.14159265f / 180.0f;
    if (px_per_radius * h * h / 8.0f <= error_px) return step;
  }
  return 1;
}

wrl_turn WRL_turn() { return turn; }

void WRL_reset() { turned = false; }

wrl_turn WRL_turn_toward(wrl_turn t, float view_lon, float view_lat, float prd)
{
  const float dlon = wrap180(view_lon - t.lon);
  const float dlat = std::clamp(view_lat - t.lat, -90.0f, 90.0f);
  return {wrap180(t.lon + dlon * prd * 10.0f), std::clamp(t.lat + dlat * prd * 10.0f, -90.0f, 90.0f)};
}

void WRL_pointer(float mx, float my, float x1, float y1, float x2, float y2, wrl_turn t, float* lat, float* lon)
{
  const auto offset = [](float m, float a, float b) {
    return a == b ? 0.0f : std::clamp(-90.0f + 180.0f * (m - a) / (b - a), -90.0f, 90.0f);
  };
  *lon = wrap180(offset(mx, x1, x2) - t.lon - 90.0f);
  *lat = std::clamp(t.lat + offset(my, y1, y2), -90.0f, 90.0f);
}

int WRL_nearest_airport(float lat, float lon, float* dist_deg)
{
  int best = -1;
  float best_d = 0;
  for (int k = 0; k < static_cast<int>(vec_apt.size()); ++k) {
    if (vec_apt[k].rwy.empty()) continue;
    const float dlat = vec_apt[k].rwy[0].lat - lat, dlon = vec_apt[k].rwy[0].lon - lon;
    const float d = std::sqrt(dlat * dlat + dlon * dlon);
    if (best < 0 || d < best_d) best = k, best_d = d;
  }
  *dist_deg = best_d;
  return best;
}

void WRL_click(float lat, float lon)
{
  const int p = env.planet == 1 ? 1 : 0;
  const float reach = 0.5f * std::sqrt(static_cast<float>(lon_secs[p] * lon_secs[p] + lat_secs[p] * lat_secs[p]));
  float d = 0;
  const int a = WRL_nearest_airport(lat, lon, &d);
  if (a >= 0 && d < reach) {
    msc.loc_apt_wrl = a;
    wrl_svc.startwind(WIN_NONE, "select airport");
    return;
  }
  stg.cus_lat = lat;
  stg.cus_lon = lon;
  stg.cus_alt = START_ALT_FT * con.fttomtrs;
  stg.cus_psi = 0;
  stg.cus_v = 2.0f * veh[0].V_ref_ms * std::sqrt(SEA_LEVEL_RHO / con.sl_r_met);
  wrl_svc.startwind(WIN_NONE, "planet region");
}

void manage_wrl()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_INSET);
  const rect r = view_rect();
  if (!turned) {
    turn.lon = static_cast<float>(crt_rand()) * 360.0f / CRT_RAND_MAX - 180.0f;
    turn.lat = static_cast<float>(crt_rand()) * 180.0f / CRT_RAND_MAX - 90.0f;
    turned = true;
  }
  OGL_viewport(3, -1, -1, 1, 1, mnw.win_x + r.x1, mnw.win_y + r.y1, mnw.win_x + r.x2, mnw.win_y + r.y2, nearDIM,
               clipDIM, ren.plan_zoom);
  sky_fog(fog1DIM, fog2DIM);
  const GLfloat ambient[4] = {0.25f, 0.25f, 0.25f, 1}, diffuse[4] = {0.75f, 0.75f, 0.75f, 1};
  const GLfloat dir[4] = {0.707f, 0, 0.707f, 0};
  light0(ambient, diffuse, dir);

  turn = WRL_turn_toward(turn, ren.circ_psi_rad * con.radtodeg, ren.circ_the_rad * con.radtodeg, mnw.prd_UI);
  glTranslatef(0, 0, -clipDIM);
  glRotatef(turn.lat, 1, 0, 0);
  glRotatef(turn.lon, 0, 1, 0);

  float lat = 0, lon = 0;
  WRL_pointer(mnw.mx, mnw.my, r.x1, r.y1, r.x2, r.y2, turn, &lat, &lon);

  draw_globe_and_dots();
  draw_path();
  draw_marker();
  draw_cross(lat, lon);

  OGL_scissors_end();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  {
    OGL_text_batch batch;
    for (int k = 0; k < 5; ++k)
      OGL_string(COL_CAPTION, 20, 60.0f - 10.0f * k, stl.text[250 + k], CAPTION_DX, CHARSET_TEXT);
    OGL_number(COL_CAPTION, 200, 30, lat, 2, 0, CHARSET_DIGITS);
    OGL_number(COL_CAPTION, 200, 20, lon, 3, 0, CHARSET_DIGITS);
  }

  if (mnw.mouse_clicked && mnw.mx > r.x1 && mnw.mx <= r.x2 && mnw.my > r.y1 && mnw.my <= r.y2) WRL_click(lat, lon);
}

void manage_thr()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_INSET);
  const rect r = view_rect();
  const float dx = env.hi_x - env.lo_x, dz = env.hi_z - env.lo_z;
  const float d = std::sqrt(dx * dx + dz * dz);
  const float far_clip = 1.5f * d, near_clip = 0.0001f * far_clip;

  float rgb[3];
  sky_colour(rgb);
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  glColor4f(rgb[0], rgb[1], rgb[2], ren.current_alpha);
  glBegin(GL_QUADS);
  glVertex2f(r.x1, r.y1), glVertex2f(r.x2, r.y1), glVertex2f(r.x2, r.y2), glVertex2f(r.x1, r.y2);
  glEnd();

  OGL_viewport(3, -1, -1, 1, 1, mnw.win_x + r.x1, mnw.win_y + r.y1, mnw.win_x + r.x2, mnw.win_y + r.y2, near_clip,
               far_clip, 1.0f);
  glTranslatef(0, 0, -0.25f * d);
  glRotatef(ren.circ_the_rad * con.radtodeg, 1, 0, 0);
  glRotatef(ren.circ_psi_rad * con.radtodeg, 0, 1, 0);
  glTranslatef(-0.5f * (env.lo_x + env.hi_x), 0, -0.5f * (env.lo_z + env.hi_z));

  sky_fog(0.2f * far_clip, far_clip);
  const GLfloat half[4] = {0.5f, 0.5f, 0.5f, 1}, dir[4] = {-0.55f, 0.55f, -0.55f, 0};
  light0(half, half, dir);
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  glClear(GL_DEPTH_BUFFER_BIT);

  // The whole region, whatever part the scene last drew; that part is put back.
  const int p = env.planet == 1 ? 1 : 0;
  const int i1 = ren.i1_plot, i2 = ren.i2_plot, j1 = ren.j1_plot, j2 = ren.j2_plot;
  ren.i1_plot = 0, ren.i2_plot = regn_imax[p] - 1, ren.j1_plot = 0, ren.j2_plot = regn_jmax[p] - 1;
  terrain_grid_2d_3d(3, 1, 0);
  ren.i1_plot = i1, ren.i2_plot = i2, ren.j1_plot = j1, ren.j2_plot = j2;

  plot_flight_path_3d();

  OGL_scissors_end();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  OGL_string(COL_CAPTION, 20, 20, stl.text[288], CAPTION_DX, CHARSET_TEXT);
}
