// The aircraft's extent in plan and its silhouette from straight above, the
// last stage of building the drawable model; and the shadow phase of the 3-D
// pass, which lays that silhouette on the ground under the aircraft.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_DRPLANE_shadow.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

constexpr int SHADOW_SLOT = 180;
constexpr int PART_MAIN_BODY = 44, PART_NACELLE_FIRST = 53, PART_NACELLE_LAST = 60, PART_FAIRING_FIRST = 61,
              PART_FAIRING_LAST = 66;

struct pass_state {
  int dim;
  bool drawing;
  float size_x, size_z, fudge;
  uint8_t* bmp;
  float col(float x) const { return (0.5f + 0.5f * x / size_x) * static_cast<float>(dim); }
  float row(float z) const { return (0.5f - 0.5f * z / size_z) * static_cast<float>(dim); }
  // A texel outside the bitmap is never written: only points that are not
  // numbers could put one there, and they are left out before.
  void cover(int i, int j) const
  {
    if (i < 0 || j < 0 || i >= dim || j >= dim) return;
    bmp[4 * (j * dim + i) + 3] = 255;
  }
};

bool finite(std::initializer_list<float> l)
{
  for (float v : l) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

void grow(float* size, float v)
{
  if (std::isfinite(v)) *size = std::max(*size, std::fabs(v));
}

// Whether texel (x, z) lies on the accepted (right-hand, rows growing
// downward) side of the edge from (x1, z1) to (x2, z2), moved out by dis.
bool inside_cw(float x1, float z1, float x2, float z2, float x, float z, float dis)
{
  const float dx = x2 - x1, dz = z2 - z1;
  if (dz > std::fabs(dx)) return x - dis < x1 + (z - z1) * dx / dz;
  if (-dz > std::fabs(dx)) return x + dis > x1 + (z - z1) * dx / dz;
  if (dx > 0.0f) return z + dis > z1 + (x - x1) * dz / dx;
  if (dx < 0.0f) return z - dis < z1 + (x - x1) * dz / dx;
  return false;
}

void wing_part(int p, int en, pass_state& s)
{
  const veh_struct& v = veh[p];
  const float tip_el = static_cast<float>(v.els[en]);
  const float xr = geo_base_loc(p, en, 0.0f, 'X'), xt = geo_base_loc(p, en, tip_el, 'X');
  const float zr = geo_base_loc(p, en, 0.0f, 'Z'), zt = geo_base_loc(p, en, tip_el, 'Z');
  const float zrLE = zr - 0.25f * v.Croot[en], zrTE = zr + 0.75f * v.Croot[en];
  const float ztLE = zt - 0.25f * v.Ctip[en], ztTE = zt + 0.75f * v.Ctip[en];
  if (!s.drawing) {
    grow(&s.size_x, xt), grow(&s.size_x, xr);
    grow(&s.size_z, ztLE), grow(&s.size_z, zrLE);
    grow(&s.size_z, ztTE), grow(&s.size_z, zrTE);
    return;
  }
  if (!finite({xr, xt, zrLE, zrTE, ztLE, ztTE})) return;
  const int xr_t = static_cast<int>(s.col(xr)), xt_t = static_cast<int>(s.col(xt));
  const int zrLE_t = static_cast<int>(s.row(zrLE)), zrTE_t = static_cast<int>(s.row(zrTE));
  const int ztLE_t = static_cast<int>(s.row(ztLE)), ztTE_t = static_cast<int>(s.row(ztTE));
  const int lo = std::max(std::min(xr_t, xt_t), 0), hi = std::min(std::max(xr_t, xt_t), s.dim);
  for (int i = lo; i < hi; i++) {
    const float fi = static_cast<float>(i);
    const int z_LE = static_cast<int>(def_interp(float(xr_t), float(zrLE_t), float(xt_t), float(ztLE_t), fi));
    const int z_TE = static_cast<int>(def_interp(float(xr_t), float(zrTE_t), float(xt_t), float(ztTE_t), fi));
    // The trailing edge has the smaller row.
    for (int j = std::max(z_TE, 0); j < std::min(z_LE, s.dim); j++) s.cover(i, j);
  }
}

void body_part(int p, int en, pass_state& s)
{
  const veh_struct& v = veh[p];
  const int sdim = en == PART_MAIN_BODY ? 20 : (en < PART_FAIRING_FIRST ? 12 : 8);
  const int rdim = en < PART_FAIRING_FIRST ? 18 : 10;
  const bool nacelle = en >= PART_NACELLE_FIRST && en <= PART_NACELLE_LAST;
  const float a = nacelle ? v.side_cant_init[en - PART_NACELLE_FIRST] * con.degtorad : 0.0f;
  const float sn = std::sin(a), cs = std::cos(a);
  const auto plan = [&](int sec, int r, float* x, float* z) {
    *x = v.Xarm[en] + cs * v.body_X[en][sec][r] - sn * v.body_Z[en][sec][r];
    *z = v.Zarm[en] + cs * v.body_Z[en][sec][r] + sn * v.body_X[en][sec][r];
  };
  for (int sec = 0; sec + 1 < sdim; sec++) {
    for (int r = 0; r < rdim; r++) {
      const int s2 = sec + 1, r2 = r + 1 > rdim - 1 ? 0 : r + 1;
      float x[4], z[4];
      plan(sec, r, &x[0], &z[0]);
      plan(s2, r, &x[1], &z[1]);
      plan(s2, r2, &x[2], &z[2]);
      plan(sec, r2, &x[3], &z[3]);
      if (!s.drawing) {
        for (int k = 0; k < 4; k++) grow(&s.size_x, x[k]), grow(&s.size_z, z[k]);
        continue;
      }
      if (!finite({x[0], x[1], x[2], x[3], z[0], z[1], z[2], z[3]})) continue;
      float c[4], w[4];
      for (int k = 0; k < 4; k++) c[k] = s.col(x[k]), w[k] = s.row(z[k]);
      const auto coloc = [&](int m, int n) { return std::fabs(c[m] - c[n]) < 0.0001f && std::fabs(w[m] - w[n]) < 0.0001f; };
      const bool coloc41 = coloc(3, 0), coloc34 = coloc(2, 3), coloc23 = coloc(1, 2), coloc12 = coloc(0, 1);
      const int num_verts = 4 - coloc41 - coloc34 - coloc23 - coloc12;
      if (num_verts != 3 && num_verts != 4) continue;
      const int i0 = std::max(static_cast<int>(*std::min_element(c, c + 4)), 0);
      const int i1 = std::min(static_cast<int>(*std::max_element(c, c + 4)), s.dim - 1);
      const int j0 = std::max(static_cast<int>(*std::min_element(w, w + 4)), 0);
      const int j1 = std::min(static_cast<int>(*std::max_element(w, w + 4)), s.dim - 1);
      for (int i = i0; i <= i1; i++) {
        for (int j = j0; j <= j1; j++) {
          const float fi = static_cast<float>(i), fj = static_cast<float>(j);
          // P1 -> P4 -> P3 -> P2: clockwise in the bitmap fills.
          if ((coloc41 || inside_cw(c[0], w[0], c[3], w[3], fi, fj, s.fudge)) &&
              (coloc34 || inside_cw(c[3], w[3], c[2], w[2], fi, fj, s.fudge)) &&
              (coloc23 || inside_cw(c[2], w[2], c[1], w[1], fi, fj, s.fudge)) &&
              (coloc12 || inside_cw(c[1], w[1], c[0], w[0], fi, fj, s.fudge)))
            s.cover(i, j);
        }
      }
    }
  }
}

}  // namespace

int geo_shadow_dim(int tex_res)
{
  switch (tex_res) {
    case 3: return 256;
    case 2: return 128;
    case 1: return 64;
    case 0: return 32;
    default: return 512;
  }
}

void geo_shadow_blur(uint8_t* rgba, int dim)
{
  // In place: the column before and the texel above already hold blurred
  // values, so the softening runs on into the texels after them.
  const auto alpha = [&](int i, int j) -> uint8_t& { return rgba[4 * (j * dim + i) + 3]; };
  for (int i = 1; i < dim - 1; i++) {
    for (int j = 1; j < dim - 1; j++) {
      int sum = 0;
      for (int di = -1; di <= 1; di++) {
        for (int dj = -1; dj <= 1; dj++) sum += alpha(i + di, j + dj);
      }
      alpha(i, j) = static_cast<uint8_t>(sum / 9);
    }
  }
}

int geo_extent_and_shadow(int p, int load_tex)
{
  veh_struct& v = veh[p];
  const bool make_shadow = load_tex != 0;
  pass_state s{geo_shadow_dim(mnw.tex_res), false, 0.01f, 0.01f, 0.0f, scratch_array};
  if (make_shadow) {
    for (int k = 0; k < s.dim * s.dim; k++) {
      s.bmp[4 * k] = s.bmp[4 * k + 1] = s.bmp[4 * k + 2] = 255;
      s.bmp[4 * k + 3] = 0;
    }
  }
  for (int t = 0; t < (make_shadow ? 2 : 1); t++) {
    s.drawing = t == 1;
    if (s.drawing) {
      // A border of two texels on every side.
      const float border = static_cast<float>(s.dim + 4) / static_cast<float>(s.dim);
      s.size_x *= border;
      s.size_z *= border;
    }
    s.fudge = std::max(s.size_x, s.size_z) / static_cast<float>(s.dim);
    for (int en = 0; en < ACF_PARTS; en++) {
      if (en < DEF_PART_WING_FIRST || en > PART_FAIRING_LAST) continue;
      if (!geo_part_here(p, en)) continue;
      if (en <= DEF_PART_LIFT_LAST) wing_part(p, en, s);
      else body_part(p, en, s);
    }
  }
  v.size_x = s.size_x;
  v.size_z = s.size_z;
  if (make_shadow) {
    geo_shadow_blur(s.bmp, s.dim);
    ren.tex_dx_tot[SHADOW_SLOT + p] = static_cast<float>(s.dim);
    ren.tex_dy_tot[SHADOW_SLOT + p] = static_cast<float>(s.dim);
    if (geo_can_upload()) OGL_load_tex("shadow", SHADOW_SLOT + p, 0, BMP_FILTER_GREY, BMP_GL_RGBA, s.bmp);
  }
  v.size_tot = std::sqrt(v.size_x * v.size_x + v.size_z * v.size_z);
  return make_shadow ? s.dim : 0;
}

void acf_shadow_phase(int p, int ren_type)
{
  if (ren_type != ACF_REN_WORLD && ren_type != ACF_REN_BODY) return;
  if (acf_editor_build()) return;
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  const float y_shadow = acf_shadow_ground_y(p);
  gl.setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  gl.bind(SHADOW_SLOT + p, 0);
  const float a = std::clamp(0.2f * (r_manual_lighting + g_manual_lighting + b_manual_lighting), 0.0f, 0.75f);
  gl.color_index(15, a);
  gl.poly_offset(3);
  gl.push();
  const float x = static_cast<float>(f.dob_x), y = static_cast<float>(f.dob_y), z = static_cast<float>(f.dob_z);
  if (ren_type == ACF_REN_BODY) {
    // Back from the body frame to the world frame.
    gl.rotate(f.phi, 0, 0, 1);
    gl.rotate(f.the, -1, 0, 0);
    gl.rotate(f.psi, 0, 1, 0);
    gl.translate(-x, -y, -z);
  }
  // Flat on the ground, turned with the heading only: bank narrows it, pitch shortens it.
  gl.translate(x, y_shadow, z);
  gl.rotate(-f.psi, 0, 1, 0);
  const float X = v.size_x * std::fabs(f.cos_phi), Z = v.size_z * std::fabs(f.cos_the);
  gl.begin(GL_QUADS);
  gl.texcoord(0, 0), gl.vertex(-X, 0, Z);
  gl.texcoord(0, 1), gl.vertex(-X, 0, -Z);
  gl.texcoord(1, 1), gl.vertex(X, 0, -Z);
  gl.texcoord(1, 0), gl.vertex(X, 0, Z);
  gl.end();
  gl.pop();
  gl.poly_offset(0);
}
