#include "2_plot_frame.h"

#include <cmath>

#include "2_math_frame.h"
#include "2_plot_frame_seams.h"
#include "2_view_frame.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "OGL_STATE.h"
#include "SCN_CARS.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

constexpr GLenum ZN_GL_FOG_DISTANCE_MODE_NV = 0x855A;
constexpr GLenum ZN_GL_EYE_RADIAL_NV = 0x855B;

bool in_set(int v, std::initializer_list<int> set)
{
  for (int s : set)
    if (s == v) return true;
  return false;
}

void raise_to(float& v, float floor_value)
{
  if (std::isnan(v) || v < floor_value) v = floor_value;
}

void camera_rotation()
{
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(ren.elum_ref_the, -1, 0, 0);
  glRotatef(ren.elum_ref_psi, 0, 1, 0);
  glRotatef(ren.elum_ref_phi, 0, 0, 1);
  glRotatef(ren.cock_the, -1, 0, 0);
  glRotatef(ren.cock_psi, 0, 1, 0);
  glRotatef(ren.cock_phi, 0, 0, 1);
  if (ren.vert1) glRotatef(-90, 0, 0, 1);
  if (ren.vert2) glRotatef(90, 0, 0, 1);
  glRotatef(ren.basic_phi, 0, 0, 1);
  glRotatef(ren.basic_the, -1, 0, 0);
  glRotatef(ren.basic_psi, 0, 1, 0);
}

void scene_light()
{
  glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
  glPushMatrix();
  glRotatef(rnd.lgt_lat_sun_mon_any[2], 1, 0, 0);
  glRotatef(rnd.lgt_azi_sun_mon_any[2], 0, 0, 1);
  glRotatef(rnd.lgt_dec_sun_mon_any[2], 1, 0, 0);
  const GLfloat amb[4] = {ren.lgt_amb[0], ren.lgt_amb[1], ren.lgt_amb[2], 1};
  const GLfloat dif[4] = {ren.lgt_dir[0], ren.lgt_dir[1], ren.lgt_dir[2], 1};
  const GLfloat pos[4] = {0, 1, 0, 0};
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  glLightfv(GL_LIGHT0, GL_POSITION, pos);
  glPopMatrix();
}

void scene_fog()
{
  glFogfv(GL_FOG_COLOR, ren.fog_rgb);
  glFogf(GL_FOG_START, rnd.ogl_fog_dis * 0.1f);
  glFogf(GL_FOG_END, rnd.ogl_fog_dis);
  if (dis_fog_avail) glFogi(ZN_GL_FOG_DISTANCE_MODE_NV, ZN_GL_EYE_RADIAL_NV);
}

bool draws_back_buff(int v) { return in_set(v, {1500, 1505, 1506, 1507, 1508, 1509, 1510, 1511, 1520}); }

// The window row below which this render's panel background will hide the
// scene: the renderer then skips the scene there. None when the panel is
// see-through or absent, or a plug-in may draw the background itself.
int scene_clip_foot()
{
  if (ren.wpn_to_track >= 0 || ren.trans_panel || !draws_back_buff(ren.view_type_act)) return 0;
  if (ZNPDrawingHooked()) return 0;
  return OGL_panel_hides_below();
}

// Clips the 3-D drawing to the viewport's rows from foot up.
void clip_scene(int foot)
{
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  const int y1 = foot > vp[1] ? foot : vp[1];
  const int y2 = vp[1] + vp[3];
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp[0], y1, vp[2], y2 > y1 ? y2 - y1 : 0);
}

void panel_layers()
{
  const int v = ren.view_type_act;
  const bool draw_back_buff = draws_back_buff(v);
  const bool draw_instruments = in_set(v, {1500, 1520});
  if (ren.cockpit_lite_on) {
    if (ren.view_bmp_avail[8]) {
      raise_to(r_manual_lighting, ren.pan_brt);
      raise_to(g_manual_lighting, ren.pan_brt);
      raise_to(b_manual_lighting, ren.pan_brt);
    } else {  // no lit-panel picture: a red panel light
      raise_to(r_manual_lighting, ren.pan_brt * 0.8f);
      raise_to(g_manual_lighting, ren.pan_brt * 0.2f);
      raise_to(b_manual_lighting, ren.pan_brt * 0.2f);
    }
  }
  ren.current_alpha = ren.trans_panel ? 0.4f : 1.0f;
  if (draw_back_buff) {
    if (ZNPDoDrawingHook(13)) {
      scn_step("panel_background");
      OGL_plot_background();
    }
    ZNPDoDrawingHook(14);
  }
  if (draw_instruments) {
    if (ZNPDoDrawingHook(15)) APPLICATION_update_panel();
    ZNPDoDrawingHook(16);
  }
  ren.current_alpha = 1.0f;
}

// What the drawing draws at random (rain streaks, engine flicker, meteors,
// the aurora, the noise of night vision, the cloud pictures) comes from the
// scene's own sequence of the program's generator: the simulation's draws are
// the same however often, and whether, the scene is drawn.
constexpr unsigned SCENE_RAND_START = 1;
unsigned scene_rand_state = SCENE_RAND_START;

class scene_rand_scope {
public:
  scene_rand_scope() : sim_state_(crt_rand_swap(scene_rand_state)) {}
  ~scene_rand_scope() { scene_rand_state = crt_rand_swap(sim_state_); }
  scene_rand_scope(const scene_rand_scope&) = delete;
  scene_rand_scope& operator=(const scene_rand_scope&) = delete;

private:
  unsigned sim_state_;
};

// What moves in the picture alone moves once a frame by the frame period,
// however many renders the frame draws.
void scene_per_frame()
{
  WORLD_sky_step();
  CARS_flash_step();
  WORLD_overlay_step();
}

// With the processor profile on, the time since the last mark goes to the
// profile under this pass's name.
void mark(const char* pass)
{
  if (mnw.track_cpu) profile_chart(pass, 0);
}

}  // namespace

void WORLD_scene_all_cases()
{
  const scene_rand_scope scene_draws;
  plot_init_lights = 0;
  scene_per_frame();
  for (int n = 0; n < (ren.elum_renders >= 1 ? ren.elum_renders : 1); ++n) {
    WORLD_render_of_frame = n;
    WORLD_scene_per_dome();
  }
  WORLD_render_of_frame = 0;
  // Menus, alerts and the cursor drawn after the scene are never darker.
  raise_to(r_manual_lighting, 0.75f);
  raise_to(g_manual_lighting, 0.75f);
  raise_to(b_manual_lighting, 0.75f);
  if (mnw.track_cpu) profile_chart("scene_frame", 0);
}

void WORLD_scene_rand_forget() { scene_rand_state = SCENE_RAND_START; }

int WORLD_render_of_frame = 0;
int WORLD_scene_clip_foot = 0;

void WORLD_scene_per_dome()
{
  // Computation: nothing is drawn.
  WORLD_view_per_frame();
  const float lat_c = (env.lat_sou + lat_secs_os[env.planet]) * con.degtorad;
  ren.deg_per_mtr_x = 1.0f / (con.planet_deg_mtrs * std::cos(lat_c));
  ren.deg_per_mtr_z = 1.0f / con.planet_deg_mtrs;
  scn_step("visibility");
  WORLD_visibility_per_render();
  scn_step("sun_moon_place");
  WORLD_place_sun_moon();
  WORLD_lightning_per_render();
  scn_step("sky_colors");
  WORLD_sky_colors();
  WORLD_cockpit_light_per_render();
  cloud_update_vars();
  WORLD_light_pool_per_render();
  WORLD_glare_per_render();
  mark("scene_math");

  // Drawing.
  ZNPDoDrawingHook(1);
  rnd.dome_rad = std::fmax(1.7320508f * rnd.far_dis, 1852.0f);
  OGL_viewport(3, mnw.x1_rat, mnw.y1_rat, mnw.x2_rat, mnw.y2_rat, mnw.x1_pix, mnw.y1_pix, mnw.x2_pix, mnw.y2_pix,
               rnd.near_dis, rnd.dome_rad * 1.05f, ren.zoom_act);
  camera_rotation();
  WORLD_scene_clip_foot = scene_clip_foot();
  if (WORLD_scene_clip_foot > 0) clip_scene(WORLD_scene_clip_foot);
  WORLD_plot_sky_dome();
  if (ren.stars_are_vis) {
    WORLD_plot_stars();
    WORLD_plot_sun_moon();
    WORLD_plot_aurora();
  }
  WORLD_plot_horizon_skirt();
  mark("sky");
  glDepthFunc(GL_LEQUAL);
  scene_light();
  scene_fog();
  if (rnd.planet_geo_is_vis) {
    scn_step("planet");
    OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
    if (ren.DL_planet_real > 0) glCallList(static_cast<GLuint>(ren.DL_planet_real));
  }
  if (ZNPDoDrawingHook(2) && ren.ground_is_vis) terrain_grid_2d_3d(3, 0, 1);
  ZNPDoDrawingHook(3);
  mark("terrain");
  APPLICATION_cover_terrain();
  mark("objects");
  cloud_plot();
  mark("clouds");
  plot_OBJ7();
  APPLICATION_fill_sky();
  plot_puffs();
  if (atm.rain_rat_amb > 0.0f || atm.snow_rat_amb > 0.0f) OGL_rain();
  APPLICATION_fill_screen();
  ZNPDoDrawingHook(12);
  mark("aircraft");
  if (WORLD_scene_clip_foot > 0) OGL_scissors_end();

  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  const int v = ren.view_type_act;
  OGL_windshield_effects(v == 1500 || v == 1524 || v == 1525 ? 1 : 0, atm.hail_rat_amb, flt[0].window_ice);
  // The weapon camera shows no panel and leaves the panel's alpha alone.
  if (ren.wpn_to_track < 0) panel_layers();
  // The panel's own mark: its background and instruments with what the
  // panel layers draw over them (the windshield's rain and ice before them).
  mark("panel");
  WORLD_scene_2d_overlay();
}
