// The scene's object passes, called by the scene frame at fixed points of its
// drawing order: the ground pass right after the terrain, and the user's own
// aircraft seen from inside near the end. The airborne pass is in
// SCN_OBJ_sky.cpp. Each pass reports its steps to the scene trace as it runs,
// so the order of a frame can be read back without pixels.
#include <cmath>
#include <cstdlib>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_OBJ.h"
#include "SCN_AIRPORTS_pass.h"
#include "SCN_OBJ_handon.h"
#include "SCN_OBJ_passes_services.h"
#include "SCN_VECTORS_taxi.h"
#include "SCN_AIRPORTS_pass.h"
#include "SCN_trace.h"
#include "SIM_MAIN_records.h"
#include "hl_defs.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

constexpr float NM_SQR = 1852.0f * 1852.0f;  // one nautical mile, squared
constexpr int SLOT_BALLOON_1 = 199;          // balloons 1 to 4 in slots 199 to 202
constexpr float BALLOON_HEIGHT = 100.0f;     // above the ground under it, m
constexpr float BALLOON_RANGE_NM = 3.0f;     // placed this far from the aircraft
constexpr float BALLOON_SLACK = 1.1f;        // re-placed beyond this share of that distance

bool lines_on() { return stg.drawvectors || stg.drawtlines; }

// The four people in a balloon's basket: position, heading and wave phase.
struct basket_person {
  float x, y, z, psi, wave;
};
constexpr basket_person BASKET[4] = {
    {0.0f, -17.0f, -0.6f, 0.0f, 1.0f},
    {0.6f, -17.0f, 0.0f, 90.0f, 2.0f},
    {0.0f, -17.0f, 0.6f, 180.0f, 3.0f},
    {-0.6f, -17.0f, 0.0f, 270.0f, 4.0f},
};

void plot_balloons()
{
  scn_step("balloons");
  // The model-view is the camera's: balloons wholly outside the view are left out.
  OBJ_view_cull_on();
  for (int i = 0; i < BALLOONS; ++i) {
    // Not placed by the world step yet (the weather turned fair this frame).
    if (scn.balloon_x[i] == 0.0f && scn.balloon_z[i] == 0.0f) continue;
    if (!OBJ_sphere_may_show(scn.balloon_x[i], scn.balloon_y[i] + OBJ_BALLOON_BOUND.mid_y, scn.balloon_z[i],
                             OBJ_BALLOON_BOUND.r))
      continue;
    OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 0);
    OGL_bind(SLOT_BALLOON_1 + i, 0);
    glPushMatrix();
    glTranslatef(scn.balloon_x[i], scn.balloon_y[i], scn.balloon_z[i]);
    if (ren.DL_balloon > 0) glCallList(static_cast<GLuint>(ren.DL_balloon));
    for (const basket_person& p : BASKET) OGL_person(p.x, p.y, p.z, p.psi, p.wave);
    glPopMatrix();
  }
  OBJ_view_cull_off();
}

// The store drawing rule: a station holds a store that is drawn with its
// aircraft (not flying free on its own).
bool store_drawn_here(const wpn_struct& w)
{
  return w.type != 0 && (w.free_flyer == 0 || w.action_mode == 0 || w.action_mode == 1);
}

bool fill_screen_wanted()
{
  const int v = ren.view_type_act;
  const veh_struct& u = veh[0];
  if (v == 1500 && u.draw_out_geo_frnt_views) return true;
  if (v >= 1505 && v <= 1513 && u.draw_out_geo_side_views) return true;
  const bool head_turned = std::fabs(ren.off_lat_deg) > 0.01f || std::fabs(ren.off_lat_rat) > 0.01f;
  return ren.view_is_external == 0 && head_turned && u.draw_out_geo_side_views;
}

}  // namespace

bool OBJ_balloons_wanted()
{
  return stg.drawobjects && con.sl_T_cel >= 15.0f && con.sl_T_cel <= 25.0f && ren.lite_rat_on < 0.01f &&
         atm.vis_rep * con.mtrstonm > 5.0f;
}

void OBJ_balloons_step()
{
  if (!OBJ_balloons_wanted()) return;
  const float r = BALLOON_RANGE_NM * con.nmtomtrs;
  const double ax = flt[0].dob_x, az = flt[0].dob_z;
  for (int i = 0; i < BALLOONS; ++i) {
    const double d = std::hypot(scn.balloon_x[i] - ax, scn.balloon_z[i] - az);
    // Placed on the circle, a balloon may drift a tenth of it further out
    // before it is placed anew: at exactly the circle, every balloon the wind
    // carries outward would jump to a new place every frame.
    if ((scn.balloon_x[i] == 0.0f && scn.balloon_z[i] == 0.0f) || d > BALLOON_SLACK * r) {
      const float b = static_cast<float>(crt_rand() % 32768) * 360.0f / 32767.0f * static_cast<float>(M_PI) / 180.0f;
      scn.balloon_x[i] = static_cast<float>(ax + r * std::sin(b));
      scn.balloon_z[i] = static_cast<float>(az - r * std::cos(b));
      scn.balloon_i[i] = scn.balloon_j[i] = 0;
    }
    scn.balloon_x[i] += atm.wind_X_msc * mnw.prd_FM;
    scn.balloon_z[i] += atm.wind_Z_msc * mnw.prd_FM;
    float vx, vy, vz;
    scn.balloon_y[i] = FLTUTIL_ground_y(scn.balloon_x[i], scn.balloon_z[i], &vx, &vy, &vz, &scn.balloon_i[i],
                                        &scn.balloon_j[i], 0) +
                       BALLOON_HEIGHT;
  }
}

bool OBJ_store_drawn_here(int p, int w)
{
  return p >= 0 && p < ACF_SLOTS && w >= 0 && w < ACF_WPN_STATIONS && store_drawn_here(veh[p].wpn[w]);
}

void APPLICATION_cover_terrain()
{
  scn_step("cover_terrain");
  if (ren.ground_is_vis == 0) return;
  ren.car_size = 0;
  // Moving vehicles show their lights from afar at night.
  scn.sqr_max_dis_moving = ren.lite_rat_on > 0.3f ? sqr_max_dis_lite : NM_SQR;
  scn.sqr_max_dis_parked = NM_SQR;
  if (lines_on()) {
    scn_step("vectors1");
    plot_vectors1();
  }
  scn_step("airports");
  plot_airports();
  if (lines_on()) {
    scn_step("vectors2");
    plot_vectors2();
  }
  if (ZNPDoDrawingHook(8)) {
    // The automatic scenery draws the region's own scenery objects too.
    scn_step("cus_spec");
    plot_cus_spec();
    scn_step("explosions");
    plot_explosions();
    if (scn.fire_avail && con.sl_T_cel > 0.0f && atm.rain_set < 0.01f && stg.drawfires) {
      scn_step("fires");
      plot_fires();
    }
    scn_step("ships");
    manage_ships();
    scn_step("cars");
    plot_cars();
    if (OBJ_balloons_wanted()) plot_balloons();
  }
  ZNPDoDrawingHook(9);
}

void APPLICATION_fill_screen()
{
  scn_step("fill_screen");
  if (!fill_screen_wanted()) return;
  scn_step("own_aircraft_inside");
  // Drawn over the finished scene: only the depth buffer starts again.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  OGL_viewport(3, mnw.x1_rat, mnw.y1_rat, mnw.x2_rat, mnw.y2_rat, mnw.x1_pix, mnw.y1_pix, mnw.x2_pix, mnw.y2_pix,
               0.1f, 200.0f, ren.zoom_act);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(ren.cock_the, -1, 0, 0);
  glRotatef(ren.cock_psi, 0, 1, 0);
  glTranslatef(-veh[0].pe_xyz[0], -veh[0].pe_xyz[1], -veh[0].pe_xyz[2]);
  glPushMatrix();
  plot_plane_3D(0, 2);
  glPopMatrix();
  // The stores are placed in the world frame.
  glRotatef(flt[0].phi, 0, 0, 1);
  glRotatef(flt[0].the, -1, 0, 0);
  glRotatef(flt[0].psi, 0, 1, 0);
  glTranslatef(static_cast<float>(-flt[0].dob_x), static_cast<float>(-flt[0].dob_y),
               static_cast<float>(-flt[0].dob_z));
  for (int w = 0; w < ACF_WPN_STATIONS; ++w) {
    if (!OBJ_store_drawn_here(0, w)) continue;
    OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
    plot_weapon(0, w);
  }
}
