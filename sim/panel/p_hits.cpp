// The synthetic views: a small live picture of the terrain and runways ahead
// drawn in perspective inside the instrument. 191 is the synthetic terrain
// view from the aircraft, always seeing 7 nm; 435 the guided bomb's TV
// picture, steered by dragging on the pad at its foot; 589 a camera on the
// aircraft that sees only as far as the weather lets it, dims with the
// cockpit light, turns green when that is low and carries video noise.
#include <algorithm>
#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "IO_ENV_read.h"
#include "OGL_STATE.h"
#include "SCN_OBJ_hoops.h"
#include "hl_defs.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_utils_power.h"
#include "plat_rand.h"

namespace {

constexpr int TYPE_SYNTHETIC = 191, TYPE_BOMB_TV = 435, TYPE_CAMERA = 589;
constexpr int SLOT_DRY = 196, SLOT_WET = 197, SLOT_RUNWAY = 163, SLOT_NOISE = 223;
constexpr int COL_WHITE = 43, COL_GREEN = 44;
constexpr int SURF_NOT_DRAWN = 177;
constexpr int GUIDED_BOMB_A = 14, GUIDED_BOMB_B = 21;
constexpr int STATIONS_EXAMINED = 24;
constexpr float STEER_X = 0.0f, STEER_Y = -62.0f, STEER_HALF = 15.0f, STEER_FULL = 9.0f;
constexpr float NOISE_ALPHA = 0.2f;
constexpr int NOISE_BLEND = 5;
constexpr float D2R = static_cast<float>(M_PI) / 180.0f;

struct view_window {
  float hw, hh, yc;  // half sizes and centre height in design units before ins_size
};
view_window window_of(int type)
{
  return type == TYPE_SYNTHETIC ? view_window{83.0f, 83.0f, 0.0f} : view_window{74.0f, 64.0f, 7.0f};
}

// The light from a fixed direction 30 degrees up and 30 degrees round, in
// world axes.
const float* light_direction()
{
  static float dir[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  static bool done = false;
  if (!done) {
    const float sinlat = std::sin(30.0f * D2R), coslat = std::cos(30.0f * D2R);
    dir[0] = std::sin(30.0f * D2R) * coslat, dir[1] = std::cos(30.0f * D2R) * coslat, dir[2] = sinlat;
    done = true;
  }
  return dir;
}

bool guided_bomb(const wpn_struct& w) { return w.type == GUIDED_BOMB_A || w.type == GUIDED_BOMB_B; }

// The bomb the picture comes from: one released and in flight before the
// last still on its rack; -1 with none.
int selected_bomb()
{
  int sel = -1;
  for (int k = 0; k < STATIONS_EXAMINED; ++k) {
    const wpn_struct& w = veh[0].wpn[k];
    if (guided_bomb(w) && !(w.free_flyer && w.action_mode != 0)) sel = k;
  }
  for (int k = 0; k < STATIONS_EXAMINED; ++k) {
    const wpn_struct& w = veh[0].wpn[k];
    if (guided_bomb(w) && w.free_flyer && w.action_mode == 1) sel = k;
  }
  return sel;
}

// Dragging on the steering pad sets the bomb's rudder and elevator; the pad
// and its deflection scale grow with the instrument. The values stay when
// the drag stops or leaves the pad. The pad answers on the frame's first
// drawing only.
void steer(wpn_struct& w)
{
  if (!mnw.now_dragging) return;
  if (!in_ins_box(STEER_X - STEER_HALF, STEER_Y - STEER_HALF, STEER_X + STEER_HALF, STEER_Y + STEER_HALF)) return;
  const float s = ins_size > 0.0f ? ins_size : 1.0f;
  const float mx = (mnw.mx - mnw.win_x) / s, my = (mnw.my - mnw.win_y) / s;
  w.rudd_rat = std::clamp((mx - STEER_X) / STEER_FULL, -1.0f, 1.0f);
  w.elev_rat = -std::clamp((my - STEER_Y) / STEER_FULL, -1.0f, 1.0f);
}

// The band round the camera at distance about B (half height b), below,
// ahead, above and behind, drawn whatever depth is already there.
void backdrop(const float sky[3], float B, bool gl)
{
  HOOPS_gl_calls& g = HOOPS_gl();
  g.setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  HOOPS_colour(sky[0], sky[1], sky[2], 1.0f);
  if (gl) glDepthFunc(GL_ALWAYS);
  const float b = 0.4f * B;
  const float yz[9][2] = {{-b, B}, {-B, b}, {-B, -b}, {-b, -B}, {0.0f, -B}, {b, -B}, {B, -b}, {B, b}, {b, B}};
  g.begin(GL_QUAD_STRIP);
  for (const auto& p : yz) {
    // Right before left: the band faces the camera with the scene's
    // clockwise front faces.
    const float l[3] = {-2.0f * B, p[0], p[1]}, r[3] = {2.0f * B, p[0], p[1]};
    g.vertex(r);
    g.vertex(l);
  }
  g.end();
  if (gl) glDepthFunc(GL_LEQUAL);
}

void column(int i, int j)
{
  HOOPS_gl_calls& g = HOOPS_gl();
  const float s = static_cast<float>(i);
  g.normal(planenrml[i][j]);
  g.texcoord(s, 0.0f);
  g.vertex(planexyz[i][j]);
  g.normal(planenrml[i][j + 1]);
  g.texcoord(s, 1.0f);
  g.vertex(planexyz[i][j + 1]);
}

// One pass over the window's cells of one kind, in strips along each row.
void terrain_pass(int i1, int j1, int i2, int j2, bool wet)
{
  HOOPS_gl_calls& g = HOOPS_gl();
  g.bind(wet ? SLOT_WET : SLOT_DRY, 0);
  for (int j = j1; j < j2; ++j) {
    bool open = false;
    for (int i = i1; i <= i2; ++i) {
      if (i < i2 && (poly_is_wet(i, j) != 0) == wet) {
        if (!open) g.begin(GL_TRIANGLE_STRIP), open = true;
        column(i, j);
      } else if (open) {
        column(i, j);
        g.end(), open = false;
      }
    }
  }
}

void runways(float x1, float z1, float x2, float z2)
{
  HOOPS_gl_calls& g = HOOPS_gl();
  g.setstate(OGL_FOG_OFF, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  g.bind(SLOT_RUNWAY, 0);
  g.begin(GL_QUADS);
  for (apt_lcl = 0; apt_lcl <= apt_lcl_max; ++apt_lcl) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    if (apt_wrl < 0 || apt_wrl >= static_cast<int>(vec_apt.size())) continue;
    const vec_apt_struct& apt = vec_apt[apt_wrl];
    for (rwy_wrl = static_cast<int>(apt.rwy.size()) - 1; rwy_wrl >= 0; --rwy_wrl) {
      const vec_rwy_struct& r = apt.rwy[rwy_wrl];
      if (r.num_str[0] == 'x' || r.surf_tex == SURF_NOT_DRAWN) continue;
      if (r.geo_ind < 0 || r.geo_ind >= static_cast<int>(vec_rwy_geo.size())) continue;
      const auto& pol = vec_rwy_geo[r.geo_ind].vec_rwy_pol;
      if (pol.empty()) continue;
      const vec_rwy_pol_struct& a = pol.front();
      const vec_rwy_pol_struct& b = pol.back();
      const float cx = 0.5f * (a.xyz[0][0] + b.xyz[1][0]), cz = 0.5f * (a.xyz[0][2] + b.xyz[1][2]);
      const float m = 0.55f * r.len;
      if (cx < x1 - m || cx > x2 + m || cz < z1 - m || cz > z2 + m) continue;
      const float t = r.width > 0.0f ? std::max(1.0f, std::trunc(r.len / r.width)) : 1.0f;
      g.quad_st(a.xyz[0], b.xyz[0], b.xyz[1], a.xyz[1], 0.0f, 0.0f, 1.0f, t);
    }
  }
  g.end();
}

// The camera's video noise over the picture window, then its bezel.
void camera_overlay(const view_window& v, bool night)
{
  const float s = ins_size;
  const float x1 = -v.hw * s, x2 = v.hw * s, y1 = (v.yc - v.hh) * s, y2 = (v.yc + v.hh) * s;
  const float r1 = static_cast<float>(crt_rand()) / CRT_RAND_MAX, r2 = static_cast<float>(crt_rand()) / CRT_RAND_MAX;
  const float r3 = static_cast<float>(crt_rand()) / CRT_RAND_MAX, r4 = static_cast<float>(crt_rand()) / CRT_RAND_MAX;
  const float s1 = r1, s2 = r1 + 1.0f + r2, t1 = r3, t2 = r3 + 1.0f + r4;
  const int col = night ? COL_GREEN : COL_WHITE;
  PANEL_draw d{PANEL_draw_kind::quad_2d, SLOT_NOISE, 0, 0, 1.0f, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1,
               y2 - y1, 0.0f, col, NOISE_ALPHA, 0, 0, 0};
  d.s1 = s1, d.t1 = t1, d.s2 = s2, d.t2 = t2;
  PANEL_rec_add(d);
  if (PANEL_rec_draws())
    OGL_2dquad(SLOT_NOISE, col, NOISE_ALPHA, x1, y1, s1, t1, x1, y2, s1, t2, x2, y2, s2, t2, x2, y1, s2, t1, 1,
               NOISE_BLEND);
  plot_ins_overlay(0.0f, v.yc, 0.0f, 0, 1.0f, 0, 0, 1);
}

}  // namespace

void update_HITS()
{
  if (!stg.avionics || !(tot_volt_avail() > 0.1f)) return;
  const int type = ins_type;
  if (type != TYPE_SYNTHETIC && type != TYPE_BOMB_TV && type != TYPE_CAMERA) return;
  const view_window v = window_of(type);
  const bool camera = type != TYPE_SYNTHETIC;
  const float light = 0.33f * (r_manual_lighting + g_manual_lighting + b_manual_lighting);
  const bool night = camera && light < 0.5f;

  int bomb = -1;
  if (type == TYPE_BOMB_TV) {
    if (!stg.bom_armed) return;
    bomb = selected_bomb();
    if (bomb < 0) return;
    steer(veh[0].wpn[bomb]);
  }

  const float seven_nm = 7.0f * con.nmtomtrs;
  const float vis = camera ? std::clamp(atm.vis_sky, 0.0f, seven_nm) : seven_nm;
  const float B = 1.5f * vis;

  const float brt = camera ? ren.ins_brt * light : ren.ins_brt;
  float sky[3] = {0.7f * brt, 0.8f * brt, 1.0f * brt};
  float lamp[4] = {brt, brt, brt, 1.0f};
  if (night) {
    sky[0] = 0.0f, sky[1] = ren.ins_brt, sky[2] = 0.0f;
    lamp[0] = 0.0f, lamp[1] = ren.ins_brt, lamp[2] = 0.0f;
  }

  int ci, cj;
  float at[3], psi, the, phi, px, pz;
  if (bomb >= 0) {
    const wpn_struct& w = veh[0].wpn[bomb];
    ci = w.i, cj = w.j;
    at[0] = w.x, at[1] = w.y, at[2] = w.z;
    psi = w.psi_wrl, the = w.the_wrl, phi = w.phi_wrl;
    px = w.x, pz = w.z;
  } else {
    ci = flt[0].i, cj = flt[0].j;
    at[0] = ren.view_xyz[0], at[1] = ren.view_xyz[1], at[2] = ren.view_xyz[2];
    psi = flt[0].psi, the = flt[0].the, phi = flt[0].phi;
    px = static_cast<float>(flt[0].dob_x), pz = static_cast<float>(flt[0].dob_z);
  }
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(ci, cj, static_cast<int>(px), static_cast<int>(pz), &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, psi,
                1.1f * vis);

  const float s = ins_size;
  const float vx1 = mnw.win_x - v.hw * s, vy1 = mnw.win_y + (v.yc - v.hh) * s;
  const float vx2 = mnw.win_x + v.hw * s, vy2 = mnw.win_y + (v.yc + v.hh) * s;
  PANEL_rec_add({PANEL_draw_kind::viewport, -1, 0, 3, 1.0f, 0, vx1, vy1, vx2 - vx1, vy2 - vy1, 0.0f, -1, 1.0f, 0, 0,
                 0});
  const bool gl = PANEL_rec_draws();
  if (gl || !HOOPS_gl_is_default()) {
    if (gl) {
      OGL_viewport(3, -1.0f, -1.0f, 1.0f, 1.0f, vx1, vy1, vx2, vy2, 1.0f, 2.0f * vis, 1.0f);
      glRotatef(phi, 0.0f, 0.0f, 1.0f);
      glRotatef(the, -1.0f, 0.0f, 0.0f);
    }
    backdrop(sky, B, gl);
    if (gl) {
      glRotatef(psi, 0.0f, 1.0f, 0.0f);
      glTranslatef(-at[0], -at[1], -at[2]);
    }
    HOOPS_gl().setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
    if (gl) {
      const float fog[4] = {sky[0], sky[1], sky[2], 1.0f};
      glFogfv(GL_FOG_COLOR, fog);
      glFogf(GL_FOG_START, 0.5f * vis);
      glFogf(GL_FOG_END, vis);
      glLightfv(GL_LIGHT0, GL_AMBIENT, lamp);
      glLightfv(GL_LIGHT0, GL_DIFFUSE, lamp);
      glLightfv(GL_LIGHT0, GL_POSITION, light_direction());
    }
    terrain_pass(i1, j1, i2, j2, false);
    terrain_pass(i1, j1, i2, j2, true);
    runways(x1, z1, x2, z2);
    if (gl) OGL_viewport(2, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
  }
  PANEL_rec_add({PANEL_draw_kind::viewport, -1, 0, 2, 1.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1, 1.0f, 0, 0, 0});

  if (camera) camera_overlay(v, night);
}
