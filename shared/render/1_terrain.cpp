// The terrain grid: per-frame visibility of the grid points, then the base
// pass of land-use strips (one texture bound at a time, water first), the
// custom-scenery cells and the border overlays blended over their base.
#include "1_terrain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "2_plot_frame_seams.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

// Defined with the region loader: whether (x, z) lies on the inner (right,
// seen from above) side of the edge (x1, z1) -> (x2, z2), within tol.
char inside_cw_reg(float x1, float z1, float x2, float z2, float x, float z, float tol);
void OGL_poly_offset(int amount);

// Optional observer of the drawing, called through trace: kind 0 for a strip pair, 1 for a custom
// cell, 2 for an overlay on a cell; null turns it off.
void (*ter_trace)(int kind, int slot, int alpha, int i, int j) = nullptr;

namespace {

constexpr int SLOT_LITE_POOL = 224;
constexpr int SLOT_SUN_GLARE = 227;
constexpr int SLOT_WATER0 = 251;
// Ranges of PLOT_planetex: below CUSTOM_LO the value is a land texture, from CUSTOM_LO to
// CUSTOM_HI the slot of a custom texture, and from BORDER_LO a border cell whose textures stand in
// BORD_planetex, base first. A value of NO_OVERLAY or more marks an empty layer 2 or 3.
constexpr int CUSTOM_LO = 1000, CUSTOM_HI = 6999, BORDER_LO = 7000, NO_OVERLAY = 9999;

int map_dimensions = 3;
// The water colour in use: ren.wat_rgb, or the lit colour between turn_lite_on and turn_lite_off.
float wat_rgb_use[3];
// The water's motion, moved once per frame by TER_water_step: the animation
// phase 0..1 and the drift of the wave pattern in the scene (kept apart from
// the ren offsets, which the map's drawing sets to its own).
float water_phase = 0.0f;
float water_drift_x = 0.0f, water_drift_z = 0.0f;

// The drawing codes of one call, by dimension.
struct ter_codes {
  int fog, deR, deW;
};

const float* grid_point(const float* xyz, int i, int j) { return xyz + (static_cast<size_t>(i) * REGN_JDIM + j) * 3; }

void trace(int kind, int slot, int alpha, int i, int j)
{
  if (ter_trace) ter_trace(kind, slot, alpha, i, j);
}

float clampf(float x, float lo, float hi) { return x < lo ? lo : x > hi ? hi : x; }

// The second unit's coordinates of a point: of the three effects the last
// one computed wins (only one is on at a time in practice).
void unit1_st(const float* p, float st[2])
{
  st[0] = st[1] = 0.0f;
  if (ren.shadow_final_tex) ret_shadow_st(p, st);
  if (ren.plot_lan_litemap) ret_lite_st(p, st);
  if (ren.plot_sun_reflect) ret_reflect_st(p, st);
}

void unit1_st_no_glare(const float* p, float st[2])
{
  st[0] = st[1] = 0.0f;
  if (ren.shadow_final_tex) ret_shadow_st(p, st);
  if (ren.plot_lan_litemap) ret_lite_st(p, st);
}

// OpenGL latches the current normal and texture coordinates at glVertex, so callers set the
// coordinates first. The normal comes from planenrml even when xyz holds the map's positions.
void vertex(const float* xyz, int i, int j)
{
  const float* n = planenrml[i][j];
  glNormal3f(n[0], n[1], n[2]);
  const float* p = grid_point(xyz, i, j);
  glVertex3f(p[0], p[1], p[2]);
}

// Visibility of the plot range's grid points for this frame.
void flag_visible(int draw_all)
{
  if (draw_all) {
    for (int i = ren.i1_plot; i <= ren.i2_plot; ++i)
      for (int j = ren.j1_plot; j <= ren.j2_plot; ++j) ter_inrange[i][j] = 1;
    return;
  }
  const int pl = env.planet ? 1 : 0;
  const float poly_dx = (env.hi_x - env.lo_x) / static_cast<float>(file_imax[pl]);
  const float poly_dz = (env.hi_z - env.lo_z) / static_cast<float>(file_jmax[pl]);
  // One cell's diagonal widens each test, so a cell whose tested point lies just outside the view
  // is still drawn: cells of 300 by 400 give 500.
  const float buf = std::sqrt(poly_dx * poly_dx + poly_dz * poly_dz);
  ren.cone_buffer_ground = buf;
  ren.cone_dissqr_ground = (atm.vis_ground + buf) * (atm.vis_ground + buf);
  const float xs[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
  const float zs[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
  const float xlo = std::min(env.lo_x, env.hi_x), xhi = std::max(env.lo_x, env.hi_x);
  const float zlo = std::min(env.lo_z, env.hi_z), zhi = std::max(env.lo_z, env.hi_z);
  ren.xyz_lo_cone_ground[0] = clampf(*std::min_element(xs, xs + 4) - buf, xlo, xhi);
  ren.xyz_hi_cone_ground[0] = clampf(*std::max_element(xs, xs + 4) + buf, xlo, xhi);
  ren.xyz_lo_cone_ground[2] = clampf(*std::min_element(zs, zs + 4) - buf, zlo, zhi);
  ren.xyz_hi_cone_ground[2] = clampf(*std::max_element(zs, zs + 4) + buf, zlo, zhi);
  for (int i = ren.i1_plot; i <= ren.i2_plot; ++i)
    for (int j = ren.j1_plot; j <= ren.j2_plot; ++j) {
      // The point tested is (i, j + 1), so row j2_plot + 1 must exist; the clamps in
      // terrain_grid_2d_3d see to it.
      const float x = planexyz[i][j + 1][0], z = planexyz[i][j + 1][2];
      bool vis = x >= ren.xyz_lo_cone_ground[0] && x <= ren.xyz_hi_cone_ground[0] &&
                 z >= ren.xyz_lo_cone_ground[2] && z <= ren.xyz_hi_cone_ground[2] &&
                 inside_cw_reg(xs[0], zs[0], xs[1], zs[1], x, z, buf) &&
                 inside_cw_reg(xs[2], zs[2], xs[3], zs[3], x, z, buf);
      if (vis) {
        // With distance fog a circle around the eye replaces the two remaining edges of the cone.
        if (dis_fog_avail) {
          const float dx = ren.view_xyz[0] - x, dz = ren.view_xyz[2] - z;
          vis = dx * dx + dz * dz <= ren.cone_dissqr_ground;
        } else {
          vis = inside_cw_reg(xs[1], zs[1], xs[2], zs[2], x, z, buf) &&
                inside_cw_reg(xs[3], zs[3], xs[0], zs[0], x, z, buf);
        }
      }
      ter_inrange[i][j] = vis ? 1 : 0;
    }
}

// Sets the offsets and the scaled sine and cosine that ret_water_st reads, so it runs before
// base_pass.
void water_drift(int dimensions)
{
  float units_per_tex = 100.0f;
  const double w = atm.wave_dir * M_PI / 180.0;
  if (dimensions == 3) {
    ren.wave_osx_units = water_drift_x;
    ren.wave_osz_units = water_drift_z;
  } else {
    // One wave texture covers 100 scene units; the map scales that to pixels, so at 0.5 pixels per
    // metre it repeats every 50.
    units_per_tex *= mnw.map_pix_per_meter;
    ren.wave_osx_units = -mnw.map_os_x * mnw.map_pix_per_meter;
    ren.wave_osz_units = mnw.map_os_z * mnw.map_pix_per_meter;
  }
  ren.sin_wave_psi_tpu = static_cast<float>(std::sin(w)) / units_per_tex;
  ren.cos_wave_psi_tpu = static_cast<float>(std::cos(w)) / units_per_tex;
}

void tex_coord(int unit, const float st[2])
{
  if (ren.sha_or_lit_or_sun)
    glMultiTexCoord2fvARB(ZN_GL_TEXTURE0_ARB + unit, st);
  else
    glTexCoord2fv(st);
}

// One vertex pair of a strip: grid points (i, j) and (i, j + 1).
void terrain_strip_2d_3d(const float* xyz, int dimensions, int i, int j, bool wet, int i_offset, float s_rep_rat)
{
  for (int dj = 0; dj <= 1; ++dj) {
    const float* p = grid_point(xyz, i, j + dj);
    float st[2];
    if (!wet) {
      // s counts columns along the row: with tex_tiles 4 each cell takes a quarter of the texture,
      // while t spans it once across the row.
      st[0] = static_cast<float>(i + i_offset) * s_rep_rat;
      st[1] = static_cast<float>(dj);
    } else if (dimensions == 3) {
      ret_water_st(p, st);
    } else {
      const float flat[3] = {p[0], 0.0f, p[1]};  // the map's screen y stands for z
      ret_water_st(flat, st);
    }
    tex_coord(0, st);
    if (ren.sha_or_lit_or_sun) {
      float st1[2];
      // The effects are projected from scene positions, so this takes planexyz, not the xyz being
      // drawn.
      unit1_st(planexyz[i][j + dj], st1);
      tex_coord(1, st1);
    }
    vertex(xyz, i, j + dj);
  }
}

// The two triangles of cell (i, j) by corner: 0 (i, j), 1 (i, j+1),
// 2 (i+1, j+1), 3 (i+1, j).
constexpr int CELL_CORNERS[6] = {1, 3, 0, 1, 2, 3};
// Both triangles share the edge from corner 1 to corner 3, the same diagonal the base strip makes,
// so custom cells and overlays lie in the planes of the ground beneath them.
constexpr int CORNER_DI[4] = {0, 0, 1, 1}, CORNER_DJ[4] = {0, 1, 1, 0};

void terrain_poly_2d_3d(const float* xyz, int i, int j)
{
  const int slot = PLOT_planetex[i][j];
  trace(1, slot, 0, i, j);
  OGL_bind(slot, 0);
  glBegin(GL_TRIANGLES);
  for (int c : CELL_CORNERS) {
    const int pi = i + CORNER_DI[c], pj = j + CORNER_DJ[c];
    tex_coord(0, planest[i][j][c]);
    if (ren.sha_or_lit_or_sun) {
      float st1[2];
      unit1_st_no_glare(planexyz[pi][pj], st1);
      tex_coord(1, st1);
    }
    vertex(xyz, pi, pj);
  }
  glEnd();
}

// The two triangles of overlay k over cell (i, j), inside a glBegin of
// triangles with its textures bound.
void terrain_multi_poly_2d_3d(const float* xyz, int i, int j, int k, int units)
{
  const int tex = BORD_planetex[i][j][k];
  const int alpha = BORD_alphatex[i][j][k];
  trace(2, tex, alpha, i, j);
  // A texture spanning 4 tiles puts s from 0 to 0.25 on the cell. The table is read only for land
  // textures; others and unset entries cover the cell once.
  const float r = tex < REN_LAND_TEXES && ren.tex_tiles[tex] > 0.0f ? 1.0f / ren.tex_tiles[tex] : 1.0f;
  const float st0[4][2] = {{0, 0}, {0, 1}, {r, 1}, {r, 0}};
  const float st1[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int c : CELL_CORNERS) {
    const int pi = i + CORNER_DI[c], pj = j + CORNER_DJ[c];
    glMultiTexCoord2fvARB(ZN_GL_TEXTURE0_ARB, st0[c]);
    glMultiTexCoord2fvARB(ZN_GL_TEXTURE0_ARB + 1, st1[c]);
    if (units == 3) {
      float st2[2];
      unit1_st_no_glare(planexyz[pi][pj], st2);
      glMultiTexCoord2fvARB(ZN_GL_TEXTURE0_ARB + 2, st2);
    }
    vertex(xyz, pi, pj);
  }
}

void unit_modulate(int unit)
{
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB + unit);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
}

bool cell_visible(int i, int j) { return ter_inrange[i][j] != 0; }

// For each texture, every row is scanned along i, and a run of matching visible cells becomes one
// strip. A run over cells 5 and 6 emits pairs at 5, 6 and 7, the last closing cell 6.
void base_pass(const float* xyz, int dimensions, const ter_codes& c)
{
  const int j_per_file = file_jmax[env.planet ? 1 : 0];
  for (int t = 0; t < ren.num_land_texes && t < REN_LAND_TEXES; ++t) {
    const bool wet = ren.tex_is_water[t] != 0;
    if (ren.tex_vram[t] <= 0 && !wet) continue;
    if (ren.tex_tiles[t] <= 0.0f) continue;  // an unset table entry: nothing sensible to repeat
    // A value between 0 and 1 truncates to 0, which would have intnear divide by zero.
    const int num_tiles = std::max(1, static_cast<int>(ren.tex_tiles[t]));
    const float s_rep_rat = 1.0f / ren.tex_tiles[t];
    const int slot = wet ? water_tex() : t;
    if (!wet && ren.plot_sun_reflect) {
      // The glare falls on water only, and the water textures come first.
      ren.plot_sun_reflect = 0;
      ren.sha_or_lit_or_sun = ren.shadow_final_tex || ren.plot_lan_litemap;
    }
    set_water_land_color_state(wet, 0, ren.sha_or_lit_or_sun ? 2 : 1, c.fog, c.deR, c.deW);
    OGL_bind(slot, 0);
    for (int j = ren.j1_plot; j <= ren.j2_plot; ++j) {
      // The row number seeds the shift, so a row keeps its shift in every frame while its
      // neighbours can differ. Subtracting the multiple of num_tiles nearest ic_plot keeps s
      // small: ic_plot 1003 with 4 tiles subtracts 1004, a whole number of repeats.
      const int i_offset =
          int_seedrand(0, num_tiles, j % j_per_file) - intnear(ren.ic_plot, num_tiles);
      bool in_strip = false;
      // Runs one column past i2_plot, so that a strip reaching the edge gets its closing pair.
      for (int i = ren.i1_plot; i <= ren.i2_plot + 1; ++i) {
        // Column i still counts if cell i - 1 is visible, because an open strip ends there.
        if (!(cell_visible(i, j) || (i > 0 && cell_visible(i - 1, j)))) continue;
        const int pt = PLOT_planetex[i][j];
        // Custom cells take texture 0 as their base; custom_pass blends their own texture over it.
        const bool match = pt == t || (pt >= BORDER_LO && BORD_planetex[i][j][0] == t) ||
                           (t == 0 && pt >= CUSTOM_LO && pt <= CUSTOM_HI);
        if (match && cell_visible(i, j) && i <= ren.i2_plot) {
          if (!in_strip) glBegin(GL_TRIANGLE_STRIP);
          in_strip = true;
          trace(0, slot, 0, i, j);
          terrain_strip_2d_3d(xyz, dimensions, i, j, wet, i_offset, s_rep_rat);
        } else if (in_strip) {
          trace(0, slot, 0, i, j);
          terrain_strip_2d_3d(xyz, dimensions, i, j, wet, i_offset, s_rep_rat);
          glEnd();
          in_strip = false;
        }
      }
      if (in_strip) glEnd();
    }
  }
}

void custom_pass(const float* xyz, const ter_codes& c)
{
  set_water_land_color_state(0, 1, ren.sha_or_lit_or_sun ? 2 : 1, c.fog, c.deR, c.deW);
  // These cells reuse the vertices of the base pass and so lie at its depth, hence the offset;
  // depth writes stay off because the base already left the depth.
  OGL_poly_offset(1);
  glDepthMask(GL_FALSE);
  for (int j = ren.j1_plot; j <= ren.j2_plot; ++j)
    for (int i = ren.i1_plot; i <= ren.i2_plot; ++i)
      if (cell_visible(i, j) && PLOT_planetex[i][j] >= CUSTOM_LO && PLOT_planetex[i][j] <= CUSTOM_HI)
        terrain_poly_2d_3d(xyz, i, j);
  glDepthMask(GL_TRUE);
  OGL_poly_offset(0);
}

void border_pass(const float* xyz, const ter_codes& c)
{
  // Texture and mask take two units; a third carries the shadow or light pool when an effect is on
  // and more than two units exist.
  const int units = ren.sha_or_lit_or_sun && ren.num_tex_units > 2 ? 3 : 2;
  set_water_land_color_state(0, 1, units, c.fog, c.deR, c.deW);
  unit_modulate(1);
  if (units == 3) {
    unit_modulate(2);
    if (ren.shadow_final_tex) OGL_bind(ren.shadow_final_tex, 2);
    if (ren.plot_lan_litemap) OGL_bind(SLOT_LITE_POOL, 2);
  }
  OGL_poly_offset(1);
  glDepthMask(GL_FALSE);
  // The overlays go out grouped by their pair of textures, one draw a pair,
  // layer by layer: a cell's layers stay in their order, and the depth the
  // base pass left gives each pixel to one cell whatever the order, so the
  // picture is the one cell-by-cell drawing gives without two binds and a
  // draw for every cell.
  struct overlay {
    int tex, alpha, i, j;
  };
  static std::vector<overlay> layer;
  for (int k = 1; k <= 3; ++k) {
    layer.clear();
    for (int j = ren.j1_plot; j <= ren.j2_plot; ++j)
      for (int i = ren.i1_plot; i <= ren.i2_plot; ++i) {
        if (!cell_visible(i, j) || PLOT_planetex[i][j] < BORDER_LO) continue;
        if (k == 1 || BORD_planetex[i][j][k] < NO_OVERLAY)
          layer.push_back({BORD_planetex[i][j][k], BORD_alphatex[i][j][k], i, j});
      }
    std::stable_sort(layer.begin(), layer.end(), [](const overlay& a, const overlay& b) {
      return a.tex != b.tex ? a.tex < b.tex : a.alpha < b.alpha;
    });
    for (size_t n = 0; n < layer.size();) {
      OGL_bind(layer[n].tex, 0);
      OGL_bind(layer[n].alpha, 1);
      glBegin(GL_TRIANGLES);
      const size_t first = n;
      for (; n < layer.size() && layer[n].tex == layer[first].tex && layer[n].alpha == layer[first].alpha; ++n)
        terrain_multi_poly_2d_3d(xyz, layer[n].i, layer[n].j, k, units);
      glEnd();
    }
  }
  glDepthMask(GL_TRUE);
  OGL_poly_offset(0);
}

}  // namespace


// The multiple of step nearest i: 9 with step 4 gives 4 * 2 = 8. step must not be 0.
int intnear(int i, int step) { return step * intround(static_cast<float>(i) / static_cast<float>(step)); }

int int_seedrand(int lo, int hi, int seed)
{
  // The addition and second remainder fold a negative seed into the table: -1 becomes RANDRAT_DIM
  // - 1.
  const int k = ((seed % RANDRAT_DIM) + RANDRAT_DIM) % RANDRAT_DIM;
  // hi is included: 0 to 4 with a table value of 0.5 gives 5 * 0.5, cut to 2.
  return lo + static_cast<int>(static_cast<float>(hi - lo + 1) * randrat[k]);
}

void turn_lite_on()
{
  // The lower limit keeps the division below finite; the attenuation runs from 1 at power 0.01
  // down to 0.001 at 10.
  const float p = clampf(veh[0].lan_lite_power, 0.01f, 10.0f);
  const float one[4] = {1, 1, 1, 1};
  // A w of 1 makes this a positional light, which OpenGL transforms by the modelview matrix
  // current at the call, so the view has to be set up first.
  const float pos[4] = {ren.light_xyz[0], ren.light_xyz[1], ren.light_xyz[2], 1.0f};
  glLightfv(GL_LIGHT1, GL_AMBIENT, one);
  glLightfv(GL_LIGHT1, GL_DIFFUSE, one);
  glLightfv(GL_LIGHT1, GL_POSITION, pos);
  glLightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, 0.01f / p);
  glEnable(GL_LIGHT1);
  // Water is drawn with lighting off, so GL_LIGHT1 cannot reach it; its colour is swapped instead.
  for (int k = 0; k < 3; ++k) wat_rgb_use[k] = ren.raw_wat_rgb[0][256][k];
}

void turn_lite_off()
{
  glDisable(GL_LIGHT1);
  for (int k = 0; k < 3; ++k) wat_rgb_use[k] = ren.wat_rgb[k];
}

void set_water_land_color_state(int is_water, int is_clear, int tex, int fog, int deR, int deW)
{
  if (is_water) {
    OGL_setstate(fog, tex, OGL_LIT_OFF, OGL_AL_NONE, deR, deW);
    if (map_dimensions == 2)
      OGL_setcolorRGBA(45.0f / 255.0f, 65.0f / 255.0f, 75.0f / 255.0f, 1.0f, 1);
    else
      OGL_setcolorRGBA(wat_rgb_use[0], wat_rgb_use[1], wat_rgb_use[2], 1.0f, 1);
    return;
  }
  // Land is drawn in white with lighting on, so texture and light alone give its colour; is_clear
  // adds blending for cells laid over the base.
  OGL_setstate(fog, tex, OGL_LIT_ON, is_clear ? OGL_AL_BLEND : OGL_AL_NONE, deR, deW);
  OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 1);
}

void TER_water_step()
{
  // Half a cycle per second: the phase takes two seconds from 0 to 1.
  water_phase = fltwrap(water_phase + mnw.prd_FM * 0.5f, 0.0f, 1.0f);
  const double w = atm.wave_dir * M_PI / 180.0;
  water_drift_x += static_cast<float>(atm.wave_speed * std::sin(w) * mnw.prd_FM);
  water_drift_z -= static_cast<float>(atm.wave_speed * std::cos(w) * mnw.prd_FM);
  for (float* u : {&water_drift_x, &water_drift_z}) *u = fltwrap(*u, -1000.0f, 1000.0f);
}

// Wind 5 and wave height 0.5 give v 1.25, so set 4; phase 0.2 gives step 3, and the slot is 251 +
// 64 + 3 = 318. The clamps hold the result within 251 to 362.
int water_tex()
{
  const float v = 0.1f * atm.set_wind_spd_kts[0] + 1.5f * atm.wave_height;
  const int texset = intround(clampf(3.0f * v, 0.0f, 6.0f));
  const int tphase = intround(clampf(15.0f * water_phase, 0.0f, 15.0f));
  return SLOT_WATER0 + 16 * texset + tphase;
}

void ret_reflect_st(const float xyz[3], float st[2])
{
  const float dx = xyz[0] - ren.view_xyz[0], dz = xyz[2] - ren.view_xyz[2];
  st[0] = dz * ren.reflect_ds_dz + dx * ren.reflect_ds_dx + 0.5f;
  st[1] = dx * ren.reflect_dt_dx + dz * ren.reflect_dt_dz + 0.5f;
}

void ret_lite_st(const float xyz[3], float st[2])
{
  const float dx = xyz[0] - ren.light_x_cen, dz = xyz[2] - ren.light_z_cen;
  st[0] = dz * ren.light_ds_dz + dx * ren.light_ds_dx + 0.5f;
  st[1] = dx * ren.light_dt_dx + dz * ren.light_dt_dz + 0.5f;
}

void ret_shadow_st(const float xyz[3], float st[2])
{
  // The point is slid along the light to the height shad_yc before scaling: 10 below it, with
  // lgt_dx_by_dy 0.5, moves x by 5.
  const float dy = ren.shad_yc - xyz[1];
  st[0] = (dy * ren.lgt_dx_by_dy + (xyz[0] - ren.shad_x1)) * ren.shad_dspm;
  st[1] = (dy * ren.lgt_dz_by_dy + (xyz[2] - ren.shad_z1)) * ren.shad_dtpm;
}

void ret_water_st(const float xyz[3], float st[2])
{
  const float dx = xyz[0] - ren.wave_osx_units, dz = xyz[2] - ren.wave_osz_units;
  // Turns the offset by the wave direction and scales it at once: at direction 0 in the scene, 250
  // units of x give s 2.5.
  st[0] = dx * ren.cos_wave_psi_tpu - dz * ren.sin_wave_psi_tpu;
  st[1] = dx * ren.sin_wave_psi_tpu + dz * ren.cos_wave_psi_tpu;
}

// The base pass comes first because the later two blend over its colour and rely on its depth;
// water_drift and flag_visible come before all three, as the passes read what these leave.
void terrain_grid_2d_3d(const float* xyz, int dimensions, int draw_all, int do_borders)
{
  map_dimensions = dimensions;
  for (int k = 0; k < 3; ++k) wat_rgb_use[k] = ren.wat_rgb[k];
  const ter_codes c = dimensions == 3 ? ter_codes{OGL_FOG_ON, OGL_DEPTH_ON, OGL_WRITE_ON}
                                      : ter_codes{OGL_FOG_OFF, OGL_DEPTH_OFF, OGL_WRITE_OFF};
  // The plot range comes from the view step; keep it inside the grid so that
  // column i2 + 1 and row j + 1 exist whatever that step left.
  ren.i1_plot = std::clamp(ren.i1_plot, 0, REGN_IDIM - 2);
  // i1_plot is clamped first because std::clamp needs its lower limit at or below the upper one.
  ren.i2_plot = std::clamp(ren.i2_plot, ren.i1_plot, REGN_IDIM - 2);
  ren.j1_plot = std::clamp(ren.j1_plot, 0, REGN_JDIM - 2);
  ren.j2_plot = std::clamp(ren.j2_plot, ren.j1_plot, REGN_JDIM - 2);
  const bool light = dimensions == 3 && ren.plot_lan_litemap;
  if (light) turn_lite_on();
  water_drift(dimensions);
  flag_visible(draw_all);
  if (ren.sha_or_lit_or_sun) {
    set_water_land_color_state(0, 0, 2, c.fog, c.deR, c.deW);
    unit_modulate(1);
    if (ren.shadow_final_tex)
      OGL_bind(ren.shadow_final_tex, 1);
    else if (ren.plot_sun_reflect)
      OGL_bind(SLOT_SUN_GLARE, 1);
    else if (ren.plot_lan_litemap)
      OGL_bind(SLOT_LITE_POOL, 1);
  }
  base_pass(xyz, dimensions, c);
  custom_pass(xyz, c);
  if (do_borders) border_pass(xyz, c);
  if (light) turn_lite_off();
  // Leaves depth writing on and the offset off for whatever is drawn next.
  glDepthMask(GL_TRUE);
  OGL_poly_offset(0);
}

void terrain_grid_2d_3d(int dimensions, int draw_all, int do_borders)
{
  scn_step("terrain");
  terrain_grid_2d_3d(&planexyz[0][0][0], dimensions, draw_all, do_borders);
}
