// Prop-wash puffs. Each engine's ring is chained by slot order: slot j joins
// slot j + 1, and every spawn empties the slot after it, so the newest puff
// is never joined to the oldest.
#include "SCN_WASH.h"

#include <cmath>

#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_OBJ_handon.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

float rnd() { return static_cast<float>(crt_rand()) / 32767.0f; }

int wrap_slot(int j) { return (j % PUFF_SLOTS + PUFF_SLOTS) % PUFF_SLOTS; }

bool drives_prop(int type) { return type == 0 || type == 1 || type == 2 || type == 3 || type == 8; }

// Roll rate of engine en's puffs, rad/s: a propeller's swirl, or a fixed
// slow roll for a jet off the centre line.
float roll_rate(int en)
{
  const veh_struct& v = veh[0];
  if (drives_prop(v.engn_type[en])) {
    if (!(std::fabs(v.semilen_SEG[en]) > 0.0f)) return 0.0f;  // no blade length: no swirl to speak of
    const float rate = std::fabs(flt[0].POINT_side_wash[en]) / v.semilen_SEG[en];
    return v.prop_dir[en] < 0.0f ? -rate : rate;
  }
  if (std::fabs(v.Xarm[en]) > 0.01f) return v.Xarm[en] < 0.0f ? 1.5f : -1.5f;
  return 0.0f;
}

void corners(int e, int j)
{
  const float s = scn.cont_size[e][j], phi = -scn.cont_phirad[e][j];
  const float sp = scn.cont_sinpsi[e][j], cp = scn.cont_cospsi[e][j];
  const float st = scn.cont_sinthe[e][j], ct = scn.cont_costhe[e][j];
  const float sf = std::sin(phi), cf = std::cos(phi);
  const float uw[4][2] = {{-s, -s}, {s, -s}, {s, s}, {-s, s}};
  for (int k = 0; k < 4; ++k) {
    const float u = uw[k][0], w = uw[k][1];
    const float w1 = w * cf + u * sf;
    const float u1 = u * cf - w * sf;
    float* c = scn.cont_xyz_vertex[e][j][k];
    c[0] = scn.cont_xyz[e][j][0] + w1 * cp - u1 * st * sp;
    c[1] = scn.cont_xyz[e][j][1] + u1 * ct;
    c[2] = scn.cont_xyz[e][j][2] + w1 * sp + u1 * st * cp;
  }
}

bool outside_region(int e, int j)
{
  for (const float* c : scn.cont_xyz_vertex[e][j])
    if (c[0] < env.lo_x || c[0] > env.hi_x || c[2] < env.lo_z || c[2] > env.hi_z) return true;
  return false;
}

}  // namespace

void spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1, float sizeinc, float agemax,
                    int en)
{
  if (!(size1 >= 0.01f)) return;
  if (en < 0 || en >= PUFF_ENGINES) return;
  const float rate = roll_rate(en);
  const int i = wrap_slot(scn.cont_index[en]);
  const int prev = wrap_slot(i - 1), next = wrap_slot(i + 1);
  scn.cont_index[en] = next;

  scn.cont_inited[en][i] = 1;
  scn.cont_age[en][i] = 0.0f;
  scn.cont_agemax[en][i] = agemax;
  scn.cont_xyz[en][i][0] = x;
  scn.cont_xyz[en][i][1] = y;
  scn.cont_xyz[en][i][2] = z;
  scn.cont_vxyz[en][i][0] = vx;
  scn.cont_vxyz[en][i][1] = vy;
  scn.cont_vxyz[en][i][2] = vz;
  scn.cont_inited[en][next] = 0;

  // The square stands across the line from the previous puff to this one. A
  // puff laid exactly on its predecessor has no such line: it stands as one
  // after an empty slot does, square to z.
  float psi = 0.0f, the = 0.0f;
  if (scn.cont_inited[en][prev]) {
    const float dx = x - scn.cont_xyz[en][prev][0];
    const float dy = y - scn.cont_xyz[en][prev][1];
    const float dz = z - scn.cont_xyz[en][prev][2];
    const float h = std::sqrt(dx * dx + dz * dz);
    if (h > 0.0f || dy != 0.0f) {
      psi = std::atan2(-dx, dz);
      the = std::atan2(-dy, h);
    }
  }
  scn.cont_sizeinc[en][i] = sizeinc * (0.75f + 0.5f * rnd());
  scn.cont_size[en][i] = size1 * (0.5f + rnd());
  scn.cont_rot_rate[en][i] = rate;
  scn.cont_phirad[en][i] = -0.1f + 0.2f * rnd();
  scn.cont_sinpsi[en][i] = std::sin(psi);
  scn.cont_cospsi[en][i] = std::cos(psi);
  scn.cont_sinthe[en][i] = std::sin(the);
  scn.cont_costhe[en][i] = std::cos(the);
}

void WASH_move()
{
  if (mnw.paused || scn.vis_math_level != 5) return;
  const float dt = mnw.prd_FM;
  const float wind[3] = {atm.wind_X_msc, atm.wind_Y_msc, atm.wind_Z_msc};
  const float inertia = 1.0f - 3.0f * dt;
  // The floor is the ground under the aircraft, not under each puff: over
  // sloping ground a puff that drifted away is held at the aircraft's
  // ground height.
  const float floor_y = flt[0].terrain_y_cg;
  const int engines = veh[0].num_engines < PUFF_ENGINES ? veh[0].num_engines : PUFF_ENGINES;
  for (int e = 0; e < engines; ++e) {
    for (int j = 0; j < PUFF_SLOTS; ++j) {
      if (!scn.cont_inited[e][j]) continue;
      scn.cont_age[e][j] += dt;
      // An expired puff is freed; the rest of its step still runs.
      if (scn.cont_age[e][j] > scn.cont_agemax[e][j]) scn.cont_inited[e][j] = 0;
      for (int k = 0; k < 3; ++k) scn.cont_xyz[e][j][k] += (scn.cont_vxyz[e][j][k] + wind[k]) * dt;
      for (int k = 0; k < 3; ++k) scn.cont_vxyz[e][j][k] *= inertia;
      scn.cont_size[e][j] += scn.cont_sizeinc[e][j] * (0.75f + 0.5f * rnd()) * dt;
      float& phi = scn.cont_phirad[e][j];
      phi += scn.cont_rot_rate[e][j] * (0.75f + 0.5f * rnd()) * dt;
      if (phi > con.pim2) phi -= con.pim2;
      if (phi < 0.0f) phi += con.pim2;
      if (floor_y + scn.cont_size[e][j] > scn.cont_xyz[e][j][1]) scn.cont_xyz[e][j][1] = floor_y + scn.cont_size[e][j];
      corners(e, j);
      if (outside_region(e, j)) scn.cont_inited[e][j] = 0;
    }
  }
}

int WASH_colour(int e, int j, float rgba[4])
{
  if (!scn.cont_inited[e][j] || !scn.cont_inited[e][wrap_slot(j + 1)]) return 0;
  const float ratio = scn.cont_age[e][j] / (scn.cont_agemax[e][j] + 0.01f);
  const float fade = ratio < 0.04f ? 25.0f * ratio : 1.04f - ratio;
  rgba[0] = 1.0f;
  rgba[1] = 1.0f - ratio;
  rgba[2] = 0.0f;
  rgba[3] = 0.25f * fade * ren.current_alpha;
  if (ren.night_vision_on) {
    const float g = rgba[0] + rgba[1] + rgba[2];
    rgba[0] = rgba[2] = 0.0f;
    rgba[1] = g < 0.0f ? 0.0f : g > 1.0f ? 1.0f : g;
  }
  return 1;
}

void plot_vis_wash()
{
  OGL_setstate(1, 0, 3, 5, 8, 10);
  const int engines = veh[0].num_engines < PUFF_ENGINES ? veh[0].num_engines : PUFF_ENGINES;
  for (int e = 0; e < engines; ++e) {
    for (int j = 0; j < PUFF_SLOTS; ++j) {
      float rgba[4];
      if (!WASH_colour(e, j, rgba)) continue;
      glColor4f(rgba[0], rgba[1], rgba[2], rgba[3]);
      const auto& c = scn.cont_xyz_vertex[e][j];
      const auto& n = scn.cont_xyz_vertex[e][wrap_slot(j + 1)];
      glBegin(GL_LINE_STRIP);
      for (int k = 0; k <= 4; ++k) glVertex3fv(c[k % 4]);
      glEnd();
      glBegin(GL_LINES);
      for (int k = 0; k < 4; ++k) {
        glVertex3fv(c[k]);
        glVertex3fv(n[k]);
      }
      glEnd();
    }
  }
}
