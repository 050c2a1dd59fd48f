// Drawing the vessels in the ground-object pass: each one inside the view
// cone is drawn in its own frame (the ships turned by heading, pitch and roll)
// from its display list, with its lights. Motion and deck results are not
// made here: the world step moves the ships and the scene query answers for
// the decks, so a render draws and sets nothing the flight model reads.
#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_services.h"
#include "SCN_OBJ_handon.h"
#include "SCN_VECTORS.h"
#include "SCN_trace.h"
#include "SCN_WAKES.h"
#include "SHIP.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"

namespace {

constexpr float CONE_MARGIN = 500.0f;
constexpr int PAL_WHITE = 43;

constexpr int SLOT_LIGHTS = 225;
constexpr float POOL_DIS_SQR = 150000.0f;

bool night_lights_on()
{
  return ren.lite_rat_on > 0.0f && flt_seedrand(0.0f, 1.0f, 0) <= ren.lite_rat_on;
}

// A batch of one vessel's lights, given in its model frame: points, or
// sprites turned back out of the vessel's attitude and then toward the
// viewer. The vessel's position less the viewer's is the distance reference.
void begin_batch(int slot)
{
  ren.x_matrix = env.boat_x[slot] - ren.view_xyz[0];
  ren.y_matrix = env.boat_y[slot] - ren.view_xyz[1];
  ren.z_matrix = env.boat_z[slot] - ren.view_xyz[2];
  const bool ship = slot == SHIP_CARRIER || slot == SHIP_FRIGATE;
  ren.the_matrix = ship ? env.boat_the[slot] : 0.0f;
  ren.psi_matrix = ship ? env.boat_psi[slot] : 0.0f;
  ren.phi_matrix = ship ? env.boat_phi[slot] : 0.0f;
  ren.matrix_is_tilted = ren.the_matrix != 0.0f || ren.psi_matrix != 0.0f || ren.phi_matrix != 0.0f;
  ren.tex_lites = stg.drawtexlites;
  ren.size_prv = -999.0f;
  ren.size_mult = 0.02f / (ren.zoom_act > 0.0f ? ren.zoom_act : 1.0f);
  OGL_setstate(OGL_FOG_ON, ren.tex_lites ? 1 : 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  if (ren.tex_lites) OGL_bind(SLOT_LIGHTS, 0);
}

bool points_open = false;

void end_batch()
{
  if (points_open) glEnd();
  points_open = false;
  glPointSize(1.0f);
}

void sprite(float x, float y, float z, float size, bool pool)
{
  const float dx = ren.x_matrix + x, dy = ren.y_matrix + y, dz = ren.z_matrix + z;
  const float d2 = dx * dx + dy * dy + dz * dz;
  // Grows with the 0.7th power of the distance, shrinks with the zoom.
  const float h = std::pow(d2, 0.35f) * ren.size_mult * size;
  glPushMatrix();
  glTranslatef(x, y, z);
  if (pool && d2 < POOL_DIS_SQR) {
    glDisable(GL_DEPTH_TEST);
    glBegin(GL_QUADS);
    glTexCoord2f(0.25f, 0.0f), glVertex3f(-2.0f, -1.0f, 2.0f);
    glTexCoord2f(0.25f, 0.5f), glVertex3f(-2.0f, -1.0f, -2.0f);
    glTexCoord2f(0.5f, 0.5f), glVertex3f(2.0f, -1.0f, -2.0f);
    glTexCoord2f(0.5f, 0.0f), glVertex3f(2.0f, -1.0f, 2.0f);
    glEnd();
    glEnable(GL_DEPTH_TEST);
  }
  if (ren.matrix_is_tilted) {
    glRotatef(ren.phi_matrix, 0.0f, 0.0f, 1.0f);
    glRotatef(ren.the_matrix, -1.0f, 0.0f, 0.0f);
    glRotatef(ren.psi_matrix, 0.0f, 1.0f, 0.0f);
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

void light(float x, float y, float z, float r, float g, float b, float bright, float size = 1.0f,
           bool pool = false)
{
  OGL_setcolorRGBA(r, g, b, bright, 1);
  if (ren.tex_lites) {
    sprite(x, y, z, size, pool);
    return;
  }
  if (size != ren.size_prv) {
    if (points_open) glEnd();
    ren.size_prv = size;
    glPointSize(size);
    glBegin(GL_POINTS);
    points_open = true;
  }
  glVertex3f(x, y, z);
}

// A ring of n lights of radius r around (cx, cy, cz) from angle a0 in steps
// of 360/n, sines from the whole-degree tables.
void ring(float cx, float cy, float cz, float r, int n, int a0, float red, float green, float blue, float size,
          bool pool)
{
  for (int k = 0; k < n; ++k) {
    const int a = (a0 + k * 360 / n) % 360;
    light(cx + r * lookup_sin[a], cy, cz + r * lookup_cos[a], red, green, blue, flt_seedrand(0.35f, 1.0f, a), size,
          pool);
  }
}

void draw_list(int list)
{
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_setcolorINDEX(PAL_WHITE, 1.0f);
  if (list <= 0) return;
  glCallList(static_cast<GLuint>(list));
  // The list binds its own textures: the bind cache no longer knows what
  // each unit holds.
  for (int& t : o_tex) t = -1;
}

bool in_view(float x, float z)
{
  if (x < ren.xyz_lo_cone_ground[0] || x > ren.xyz_hi_cone_ground[0] || z < ren.xyz_lo_cone_ground[2] ||
      z > ren.xyz_hi_cone_ground[2])
    return false;
  const float b = ren.cone_buffer_ground;
  if (!inside_cw_reg(ren.x0_cone_ground, ren.z0_cone_ground, ren.x1_cone_ground, ren.z1_cone_ground, x, z, b) ||
      !inside_cw_reg(ren.x2_cone_ground, ren.z2_cone_ground, ren.x3_cone_ground, ren.z3_cone_ground, x, z, b))
    return false;
  if (!dis_fog_avail)
    return inside_cw_reg(ren.x1_cone_ground, ren.z1_cone_ground, ren.x2_cone_ground, ren.z2_cone_ground, x, z, b) &&
           inside_cw_reg(ren.x3_cone_ground, ren.z3_cone_ground, ren.x0_cone_ground, ren.z0_cone_ground, x, z, b);
  const float dx = x - ren.view_xyz[0], dz = z - ren.view_xyz[2];
  return dx * dx + dz * dz <= ren.cone_dissqr_ground;
}

void view_margins()
{
  ren.cone_buffer_ground = CONE_MARGIN;
  ren.cone_dissqr_ground = (atm.vis_ground + CONE_MARGIN) * (atm.vis_ground + CONE_MARGIN);
  const float xs[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
  const float zs[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
  auto lim = [](float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); };
  ren.xyz_lo_cone_ground[0] = lim(fltmin4(xs[0], xs[1], xs[2], xs[3]) - CONE_MARGIN, env.lo_x, env.hi_x);
  ren.xyz_hi_cone_ground[0] = lim(fltmax4(xs[0], xs[1], xs[2], xs[3]) + CONE_MARGIN, env.lo_x, env.hi_x);
  ren.xyz_lo_cone_ground[2] = lim(fltmin4(zs[0], zs[1], zs[2], zs[3]) - CONE_MARGIN, env.lo_z, env.hi_z);
  ren.xyz_hi_cone_ground[2] = lim(fltmax4(zs[0], zs[1], zs[2], zs[3]) + CONE_MARGIN, env.lo_z, env.hi_z);
}

void draw_slot(int s)
{
  const float x = env.boat_x[s], y = env.boat_y[s], z = env.boat_z[s];
  if (!ret_xz_inreg(x, z) || !in_view(x, z)) return;
  glPushMatrix();
  glTranslatef(x, y, z);
  if (s == SHIP_CARRIER || s == SHIP_FRIGATE) {
    glRotatef(-env.boat_psi[s], 0.0f, 1.0f, 0.0f);
    glRotatef(-env.boat_the[s], -1.0f, 0.0f, 0.0f);
    glRotatef(-env.boat_phi[s], 0.0f, 0.0f, 1.0f);
  }
  switch (s) {
    case SHIP_CARRIER: draw_a_carr(x, z); break;
    case SHIP_FRIGATE: draw_a_frig(x, z); break;
    case SHIP_PLATFORM: draw_a_opla(x, y, z); break;
    default: draw_a_orig(x, y, z); break;
  }
  glPopMatrix();
}

}  // namespace

void manage_ships()
{
  scn_step("manage_ships");
  // The wakes were laid and aged by the world step; these calls only draw.
  plot_wake(2, flt[0].dob_x, flt[0].terrain_y_cg, flt[0].dob_z, std::max(flt[0].V_msc, 1.0f), flt[0].h_path);
  if (!stg.drawboats) return;
  plot_wake(0, env.boat_x[0], env.boat_y[0], env.boat_z[0], 15.0f, env.boat_psi[0]);
  plot_wake(1, env.boat_x[1], env.boat_y[1], env.boat_z[1], 10.0f, env.boat_psi[1]);
  view_margins();
  for (int s : {SHIP_CARRIER, SHIP_FRIGATE, SHIP_PLATFORM, SHIP_RIG}) draw_slot(s);
}

void draw_a_carr(float, float)
{
  draw_list(ren.DL_carr);
  // The landing aid shows day and night.
  begin_batch(SHIP_CARRIER);
  const SHIP_ball ball = SHIP_landing_ball(atc.carr_dxyz);
  const float* home = carr_lxyz[66];
  light(home[0], home[1] + ball.offset_m, home[2], ball.rgb[0], ball.rgb[1], ball.rgb[2], 1.0f, 3.0f);
  for (int n = 63; n < 70; ++n)
    if (n != 66) light(carr_lxyz[n][0], carr_lxyz[n][1], carr_lxyz[n][2], 0.5f, 1.0f, 0.5f, 1.0f, 2.0f);
  if (night_lights_on())
    for (int n = 0; n <= 62; ++n)
      light(carr_lxyz[n][0], carr_lxyz[n][1] + 1.0f, carr_lxyz[n][2], 1, 1, 1, flt_seedrand(0.35f, 1.0f, n));
  end_batch();
}

void draw_a_frig(float, float)
{
  draw_list(ren.DL_frig);
  if (!night_lights_on()) return;
  begin_batch(SHIP_FRIGATE);
  ring(0, 8, 55, 14, 36, 0, 1, 1, 0.5f, 1.0f, true);
  ring(0, 8, 55, 16, 4, 45, 1, 1, 1, 2.0f, true);
  end_batch();
}

void draw_a_opla(float, float, float)
{
  draw_list(ren.DL_opla);
  if (!night_lights_on()) return;
  begin_batch(SHIP_PLATFORM);
  ring(0, 61, 65, 11, 18, 0, 1, 1, 0.5f, 1.0f, true);
  const float towers[3][2] = {{0, 40}, {-28, -33}, {28, -33}};
  const float offs[3][2] = {{0, 5}, {-4.33f, -2.5f}, {4.33f, -2.5f}};
  for (int k = 0; k < 3; ++k)
    for (const auto& o : offs)
      light(towers[k][0] + o[0], 105, towers[k][1] + o[1], 1, 1, 1, flt_seedrand(0.35f, 1.0f, k));
  for (const auto& o : offs) light(o[0] / 2, 166, o[1] / 2, pulse(0), 0, 0, flt_seedrand(0.35f, 1.0f, 3));
  ring(0, 61, 65, 13, 4, 45, 1, 1, 1, 2.0f, true);
  end_batch();
}

void draw_a_orig(float, float, float)
{
  draw_list(ren.DL_orig);
  if (!night_lights_on()) return;
  begin_batch(SHIP_RIG);
  ring(0, 98, 90, 12, 18, 0, 1, 1, 0.5f, 1.0f, true);
  // Deck edges: four rectangles walked from the south-west corner north,
  // east, south and west, an upper and a lower light at each position.
  const struct {
    float x0, x1, z0, z1;
    int n;
    float lo, hi;
  } edges[4] = {{-72, 72, -72, 72, 10, 67, 83}, {-60, 60, -60, 60, 10, 97, 103},
                {-52, -18, 18, 52, 5, 112, 128}, {-12, 16, 19, 47, 5, 113, 118}};
  for (const auto& e : edges) {
    const float c[5][2] = {{e.x0, e.z1}, {e.x0, e.z0}, {e.x1, e.z0}, {e.x1, e.z1}, {e.x0, e.z1}};
    for (int side = 0; side < 4; ++side)
      for (int k = 0; k < e.n; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(e.n);
        const float x = c[side][0] + (c[side + 1][0] - c[side][0]) * f;
        const float z = c[side][1] + (c[side + 1][1] - c[side][1]) * f;
        const float br = flt_seedrand(0.35f, 1.0f, side);
        light(x, e.lo, z, 1, 1, 1, br);
        light(x, e.hi, z, 1, 1, 1, br);
      }
  }
  for (int u = 0; u <= 22; ++u)
    for (int c = 0; c < 4; ++c) {
      const float* p = orig_pxyz[4 * u + c][1];
      const float br = flt_seedrand(0.35f, 1.0f, u);
      if (u % 2 == 0)
        light(p[0], p[1], p[2], 1, 1, 0.5f, br);
      else
        light(p[0], p[1], p[2], pulse(2.0f * static_cast<float>(u)), 0, 0, br);
    }
  const float tips[3][3] = {{crane1_tip_x, crane1_tip_y, crane1_tip_z},
                            {crane2_tip_x, crane2_tip_y, crane2_tip_z},
                            {crane3_tip_x, crane3_tip_y, crane3_tip_z}};
  for (const auto& t : tips) light(t[0], t[1], t[2], 1, 0, 0, flt_seedrand(0.35f, 1.0f, 0) * pulse(23));
  end_batch();
}
