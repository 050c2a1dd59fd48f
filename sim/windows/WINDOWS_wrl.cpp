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
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_windows.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_rand.h"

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

void draw_dots()
{
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  wrl_svc.colour(COL_AIRPORT, 0.25f);
  const std::vector<float>& apts = airport_points();
  if (!apts.empty()) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, apts.data());
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(apts.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
  }
  // The path in one batch of points, the colour changing between vertices.
  glBegin(GL_POINTS);
  for (int i = 0; i < SNAP_MAX; ++i) {
    const snap_struct& s = pat.snap[i];
    if (s.chr_dat[0] == 0) continue;
    wrl_svc.colour(i % 2 ? COL_PATH_ODD : COL_PATH_EVEN, 0.5f);
    globe_point(s.lat_lon_ele[0], s.lat_lon_ele[1], (con.planet_rad + s.lat_lon_ele[2]) / con.planet_rad);
  }
  glEnd();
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

wrl_services WRL_default_services() { return {MACIBM_startwind, OGL_setcolorINDEX}; }
wrl_services wrl_svc = WRL_default_services();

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

  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  wrl_svc.colour(COL_GLOBE, 1.0f);
  if (ren.DL_planet_map != 0) glCallList(static_cast<GLuint>(ren.DL_planet_map));
  draw_dots();
  draw_marker();
  draw_cross(lat, lon);

  OGL_scissors_end();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  for (int k = 0; k < 5; ++k)
    OGL_string(COL_CAPTION, 20, 60.0f - 10.0f * k, stl.text[250 + k], CAPTION_DX, CHARSET_TEXT);
  OGL_number(COL_CAPTION, 200, 30, lat, 2, 0, CHARSET_DIGITS);
  OGL_number(COL_CAPTION, 200, 20, lon, 3, 0, CHARSET_DIGITS);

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
