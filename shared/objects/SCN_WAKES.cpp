// Boat wakes: laying and ageing (world step) and drawing (ship drawing).
#include "SCN_WAKES.h"

#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_LANDUSE.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_services.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"

namespace {

constexpr int TEX_WAKE = 221;            // "world:overlays:wake.bmp"
constexpr float WAKE_VIEW_MARGIN = 2000.0f;  // m
constexpr int SLOT_CARRIER = 0, SLOT_FRIGATE = 1, SLOT_USER = 2;
constexpr float CARRIER_SPEED = 15.0f, FRIGATE_SPEED = 10.0f;  // m/s

// Positions in a point's 7 values.
constexpr int PX = 0, PZ = 1, VX = 2, VZ = 3, WZ = 4, WX = 5, AGE = 6;

bool slot_ok(int s) { return s >= 0 && s < WAKE_TRAILS && WAKE_size(s).seglen > 0.0f; }

// Whether any of the four land-use cells at the aircraft's grid point is water.
bool user_over_water()
{
  const int i = flt[0].i, j = flt[0].j;
  if (i < 0 || j < 0 || i + 1 >= REGN_IDIM || j + 1 >= REGN_JDIM) return false;
  for (const int code : {landuse[i][j], landuse[i][j + 1], landuse[i + 1][j + 1], landuse[i + 1][j]})
    if (code == LANDUSE_WATER_A || code == LANDUSE_WATER_B) return true;
  return false;
}

void set_point(float* p, float x, float z, float vx, float vz, float half_w, float c, float n)
{
  p[PX] = x;
  p[PZ] = z;
  p[VX] = vx;
  p[VZ] = vz;
  p[WZ] = half_w * n;
  p[WX] = half_w * c;
  p[AGE] = 0.0f;
}

}  // namespace

wake_size WAKE_size(int s)
{
  switch (s) {
    case SLOT_CARRIER: return {75.0f, 30.0f, 40.0f};
    case SLOT_FRIGATE: return {50.0f, 20.0f, 25.0f};
    case SLOT_USER: return {4.0f, 2.0f, 3.0f};
    default: return {0.0f, 0.0f, 0.0f};
  }
}

float WAKE_duration(int s, float v) { return WAKE_POINTS * WAKE_size(s).seglen / std::max(v, 1.0f); }

void WAKE_lay(int s, float x, float z, float v, float psi, bool may_lay, bool cut)
{
  if (!slot_ok(s)) return;
  const wake_size sz = WAKE_size(s);
  const float dist = std::hypot(x - scn.xlast[s], z - scn.zlast[s]);
  if (dist > 10.0f * sz.seglen)
    for (int& c : scn.connect[s]) c = 0;
  if (dist > sz.seglen && may_lay) {
    scn.xlast[s] = x;
    scn.zlast[s] = z;
    const int e = (scn.e_base[s] + 1) % WAKE_POINTS;
    scn.e_base[s] = e;
    const float delpos = 0.25f * v, offset = 0.3f * sz.seglen;
    // (c, n) points to the boat's right.
    const float c = std::cos(psi * con.degtorad), n = std::sin(psi * con.degtorad);
    set_point(scn.cp[s][e][0], x + offset * c, z + offset * n, -delpos * c, -delpos * n, sz.side_w, c, n);
    set_point(scn.cp[s][e][1], x, z, 0.0f, 0.0f, sz.cntr_w, c, n);
    set_point(scn.cp[s][e][2], x - offset * c, z - offset * n, delpos * c, delpos * n, sz.side_w, c, n);
    scn.connect[s][e] = 1;
  }
  if (cut) scn.connect[s][scn.e_base[s]] = 0;
  if (mnw.paused) return;
  const float dt = mnw.prd_FM;
  for (auto& seg : scn.cp[s]) {
    for (int w = 0; w < WAKE_SECTION; ++w) {
      if (w != 1) {
        seg[w][PX] += seg[w][VX] * dt;
        seg[w][PZ] += seg[w][VZ] * dt;
      }
      seg[w][AGE] += dt;
    }
  }
}

void WAKE_step()
{
  const flt_struct& f = flt[0];
  const bool touching = f.onground_any != 0;
  const bool on_top = env.over_carr || env.over_frig || env.over_obs;
  WAKE_lay(SLOT_USER, static_cast<float>(f.dob_x), static_cast<float>(f.dob_z), std::max(f.V_msc, 1.0f), f.h_path,
           touching && user_over_water(), !touching || on_top);
  if (!stg.drawboats) return;
  WAKE_lay(SLOT_CARRIER, env.boat_x[0], env.boat_z[0], CARRIER_SPEED, env.boat_psi[0], true, false);
  WAKE_lay(SLOT_FRIGATE, env.boat_x[1], env.boat_z[1], FRIGATE_SPEED, env.boat_psi[1], true, false);
}

float WAKE_fade(int s, int e, int w, float v)
{
  const float age = scn.cp[s][e][w][AGE];
  return std::clamp(1.0f - std::sqrt(std::max(age, 0.0f) / WAKE_duration(s, v)), 0.0f, 1.0f);
}

void WAKE_cone_bounds(float B)
{
  ren.cone_buffer_ground = B;
  ren.cone_dissqr_ground = (atm.vis_ground + B) * (atm.vis_ground + B);
  const float xs[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
  const float zs[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
  ren.xyz_lo_cone_ground[0] = std::clamp(*std::min_element(xs, xs + 4) - B, env.lo_x, env.hi_x);
  ren.xyz_hi_cone_ground[0] = std::clamp(*std::max_element(xs, xs + 4) + B, env.lo_x, env.hi_x);
  ren.xyz_lo_cone_ground[2] = std::clamp(*std::min_element(zs, zs + 4) - B, env.lo_z, env.hi_z);
  ren.xyz_hi_cone_ground[2] = std::clamp(*std::max_element(zs, zs + 4) + B, env.lo_z, env.hi_z);
}

bool WAKE_in_cone(float px, float pz, float B)
{
  if (!(ren.xyz_lo_cone_ground[0] <= px && px <= ren.xyz_hi_cone_ground[0] && ren.xyz_lo_cone_ground[2] <= pz &&
        pz <= ren.xyz_hi_cone_ground[2]))
    return false;
  const float x0 = ren.x0_cone_ground, z0 = ren.z0_cone_ground, x1 = ren.x1_cone_ground, z1 = ren.z1_cone_ground;
  const float x2 = ren.x2_cone_ground, z2 = ren.z2_cone_ground, x3 = ren.x3_cone_ground, z3 = ren.z3_cone_ground;
  if (!inside_cw_reg(x0, z0, x1, z1, px, pz, B) || !inside_cw_reg(x2, z2, x3, z3, px, pz, B)) return false;
  if (dis_fog_avail) {
    const float dz = ren.view_xyz[2] - pz, dx = ren.view_xyz[0] - px;
    return dz * dz + dx * dx <= ren.cone_dissqr_ground;
  }
  return inside_cw_reg(x1, z1, x2, z2, px, pz, B) && inside_cw_reg(x3, z3, x0, z0, px, pz, B);
}

void plot_wake(int s, float x, float y, float z, float v, float /*psi*/)
{
  if (!slot_ok(s)) return;
  OGL_setstate(0, 1, 3, 5, 9, 11);
  OGL_bind(TEX_WAKE, 0);
  WAKE_cone_bounds(WAKE_VIEW_MARGIN);
  if (!WAKE_in_cone(x, z, WAKE_VIEW_MARGIN)) return;
  // Texture columns of each strip: its outer edge (s = 1) on the side it ends on.
  const float cols[3][2] = {{1.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 1.0f}};
  glBegin(GL_QUADS);
  for (int w = 0; w < WAKE_SECTION; ++w) {
    const float s1 = cols[w][0], s2 = cols[w][1];
    for (int e = 0; e < WAKE_POINTS; ++e) {
      if (e == scn.e_base[s] || !scn.connect[s][e]) continue;
      const int n = (e + 1) % WAKE_POINTS;
      float rgba[4];
      if (OGL_palette_rgba(0, WAKE_fade(s, e, w, v), rgba) == 3) rgba[3] = 1.0f;
      glColor4fv(rgba);
      const float* P = scn.cp[s][e][w];
      const float* Q = scn.cp[s][n][w];
      glTexCoord2f(s1, 0.0f);
      glVertex3f(P[PX] - P[WX], y, P[PZ] - P[WZ]);
      glTexCoord2f(s1, 1.0f);
      glVertex3f(Q[PX] - Q[WX], y, Q[PZ] - Q[WZ]);
      glTexCoord2f(s2, 1.0f);
      glVertex3f(Q[PX] + Q[WX], y, Q[PZ] + Q[WZ]);
      glTexCoord2f(s2, 0.0f);
      glVertex3f(P[PX] + P[WX], y, P[PZ] + P[WZ]);
    }
  }
  glEnd();
}
