// Drawing the clouds of a view: the flat layers as sheets following the
// planet's curvature, the puffs as billboards walked far to near bucket by
// bucket, and lightning bolts as glowing lines.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "2_math_frame_above.h"
#include "4_clouds.h"
#include "4_clouds_local.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_trace.h"
#include "hl_gl.h"

namespace {

constexpr float D2R = 0.017453292519943295f;
// More buckets than this along one axis only come from a broken sky box.
constexpr int MAX_BUCKETS_WALKED = 64;
constexpr float BUCKET_POSITION_MAX = 1.0e6f;
constexpr float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// The local height of elevation ele over the point (x, z) of the flat frame.
float local_height(float x, float z, float ele)
{
  double lat = 0, lon = 0, e = 0, cx = 0, cy = 0, cz = 0;
  xdob_latlonel_with_xyz(&lat, &lon, &e, x, 0.0, z);
  xdob_xyz_with_latlonel(&cx, &cy, &cz, lat, lon, ele);
  return static_cast<float>(cy);
}

struct walk {
  int i1, i2, j1, j2;
  bool j_outer, i_down, j_up;
};

walk walking_order()
{
  const float ox = ren.cld_buc00_origin_x, oz = ren.cld_buc00_origin_z;
  const float dx = ren.cld_buc_dx, dz = ren.cld_buc_dz;
  const float fi1 = (ren.xyz_lo_cone_sky[0] - ox) / dx, fi2 = (ren.xyz_hi_cone_sky[0] - ox) / dx;
  const float fj1 = -(ren.xyz_lo_cone_sky[2] - oz) / dz, fj2 = -(ren.xyz_hi_cone_sky[2] - oz) / dz;
  // A sky box however far from the origin (or not a number) gives bucket
  // positions an int holds.
  const auto at = [](float f) {
    return std::isfinite(f) ? static_cast<int>(std::round(std::clamp(f, -BUCKET_POSITION_MAX, BUCKET_POSITION_MAX)))
                            : 0;
  };
  walk w{};
  w.i1 = at(fi1 - 1.0f);
  w.i2 = at(fi2 + 1.0f);
  w.j1 = at(fj1 + 1.0f);
  w.j2 = at(fj2 - 1.0f);
  const int o = ren.view_oct;
  w.j_outer = o == 8 || o == 1 || o == 4 || o == 5;
  w.i_down = o >= 1 && o <= 4;
  w.j_up = o >= 3 && o <= 6;
  return w;
}

struct frame_consts {
  float R, Lr, vis2, strike_a;
  float corner[4][3];
};

void draw_sheet(int L, float x0, float z0, float yc, const float E[3], float vis2)
{
  const int type = atm.cld_type[L];
  const bool flat = type == 1 || type == 2;
  if (!(flat || (type == 5 && ren.view_ele > atm.tops_h_MSL[L]))) return;
  const float h = flat ? (atm.base_h_MSL[L] + atm.tops_h_MSL[L]) * 0.5f : atm.tops_h_MSL[L];
  const int tex = type == 1 ? TEX_CLD_CIRRUS : type == 2 ? TEX_CLD_STRATUS : TEX_CLD_OVERCAST;
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_bind(tex, 0);
  const float dx = ren.cld_buc_dx, dz = ren.cld_buc_dz;
  const float cx[4] = {0, 0, dx, dx}, cz[4] = {0, -dz, -dz, 0};
  glBegin(GL_QUADS);
  for (int c = 0; c < 4; ++c) {
    const float y = local_height(x0 + cx[c], z0 + cz[c], h) - yc;
    const float ex = cx[c] - E[0], ey = y - E[1], ez = cz[c] - E[2];
    const float d2 = ex * ex + ey * ey + ez * ez;
    const float a = vis2 > 0 ? std::clamp(1.0f - d2 / vis2, 0.0f, 1.0f) : 0.0f;
    CLD_rgba(1, 1, 1, a, true);
    glTexCoord2f(st[c][0], st[c][1]);
    glVertex3f(cx[c], y, cz[c]);
  }
  glEnd();
}

void draw_puffs(int bi, int bj, const float E[3], const frame_consts& k, float x0, float z0)
{
  puff_buck_struct& b = puff_buck[bi][bj];
  if (b.puff_number == 0) return;
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  OGL_bind(TEX_CLD_PUFF, 0);
  // The strike point relative to this bucket's corner.
  const float sx = atm.strike_xyz[0][0][0] - x0, sz = atm.strike_xyz[0][0][2] - z0;
  glBegin(GL_QUADS);
  for (int n = 0; n < b.puff_number; ++n) {
    puff_struct& p = b.puff[b.view_index[static_cast<size_t>(n)]];
    const float ex = E[0] - p.xyzr[0], ey = E[1] - p.xyzr[1], ez = E[2] - p.xyzr[2];
    const float d2 = ex * ex + ey * ey + ez * ez;
    p.dis_sqr_view = d2;
    if (!(d2 < k.vis2)) continue;
    p.rgba[3] = 1.0f - d2 / k.vis2;
    float r = p.rgba[0], g = p.rgba[1], bl = p.rgba[2];
    if (k.strike_a > 0.01f) {
      const float hx = sx - p.xyzr[0], hz = sz - p.xyzr[2];
      const float h2 = hx * hx + hz * hz;
      if (h2 < k.Lr) {
        const float f = k.strike_a * (1.0f - h2 / k.Lr);
        r = std::clamp(r + f, 0.0f, 1.0f);
        g = std::clamp(g + f, 0.0f, 1.0f);
        bl = std::clamp(bl + f, 0.0f, 1.0f);
      }
    }
    glColor4f(r, g, bl, p.rgba[3]);
    const float rad = p.xyzr[3];
    for (int c = 0; c < 4; ++c) {
      glTexCoord2f(st[c][0], st[c][1]);
      glVertex3f(p.xyzr[0] + k.corner[c][0] * rad, p.xyzr[1] + k.corner[c][1] * rad,
                 p.xyzr[2] + k.corner[c][2] * rad);
    }
  }
  glEnd();
  cloud_sort_puff(1, bi, bj);
}

void draw_lightning(float a)
{
  const float* s = atm.strike_xyz[0][0];
  const float* lo = ren.xyz_lo_cone_sky;
  const float* hi = ren.xyz_hi_cone_sky;
  for (int ax = 0; ax < 3; ++ax)
    if (s[ax] + 1000.0f < lo[ax] || s[ax] - 1000.0f > hi[ax]) return;
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  // The wide faint halo first, the thin bright core last.
  const float factor[4] = {0.05f, 0.15f, 0.3f, 0.6f};
  const float width[4] = {12, 6, 3, 1};
  for (int pass = 0; pass < 4; ++pass) {
    glLineWidth(width[pass]);
    CLD_palette_colour(91, factor[pass] * a, false);
    glBegin(GL_LINES);
    for (int bolt = 0; bolt < STRIKE_BOLTS; ++bolt)
      for (int n = 0; n + 1 < STRIKE_POINTS; ++n) {
        glVertex3fv(atm.strike_xyz[bolt][n]);
        glVertex3fv(atm.strike_xyz[bolt][n + 1]);
      }
    glEnd();
  }
  glLineWidth(1);
}

}  // namespace

int cloud_bucket_cell(int i)
{
  const int r = i % CLD_BUCKS;
  return r < 0 ? r + CLD_BUCKS : r;
}

void cloud_walk_order(std::vector<std::pair<int, int>>* order)
{
  order->clear();
  if (!(ren.cld_buc_dx > 0.0f) || !(ren.cld_buc_dz > 0.0f)) return;
  const walk w = walking_order();
  // Each loop steps towards its end and includes both ends.
  const int ia = w.i_down ? w.i2 : w.i1, ib = w.i_down ? w.i1 : w.i2;
  const int ja = w.j_up ? w.j2 : w.j1, jb = w.j_up ? w.j1 : w.j2;
  const int ni = std::min(std::abs(ib - ia), MAX_BUCKETS_WALKED);
  const int nj = std::min(std::abs(jb - ja), MAX_BUCKETS_WALKED);
  const int is = ib >= ia ? 1 : -1, js = jb >= ja ? 1 : -1;
  if (w.j_outer) {
    for (int a = 0; a <= nj; ++a)
      for (int b = 0; b <= ni; ++b) order->emplace_back(ia + b * is, ja + a * js);
  } else {
    for (int a = 0; a <= ni; ++a)
      for (int b = 0; b <= nj; ++b) order->emplace_back(ia + a * is, ja + b * js);
  }
}

void CLD_rgba_values(float r, float g, float b, float alpha, bool tint, float rgba[4])
{
  if (tint) {
    r *= r_manual_lighting;
    g *= g_manual_lighting;
    b *= b_manual_lighting;
  }
  if (ren.night_vision_on) {
    g = std::clamp(r + g + b, 0.0f, 1.0f);
    r = b = 0.0f;
  }
  float a = alpha * ren.current_alpha;
  if (a > 0.99f) a = 1.0f;
  rgba[0] = r;
  rgba[1] = g;
  rgba[2] = b;
  rgba[3] = a;
}

void CLD_rgba(float r, float g, float b, float alpha, bool tint)
{
  float c[4];
  CLD_rgba_values(r, g, b, alpha, tint, c);
  glColor4f(c[0], c[1], c[2], c[3]);
}

void CLD_palette_values(int col, float alpha, bool tint, float rgba[4])
{
  const int c = std::clamp(col, 0, PALETTE_DIM - 1);
  CLD_rgba_values(col_rgb[c][0], col_rgb[c][1], col_rgb[c][2], alpha, tint, rgba);
}

void CLD_palette_colour(int col, float alpha, bool tint)
{
  const int c = std::clamp(col, 0, PALETTE_DIM - 1);
  CLD_rgba(col_rgb[c][0], col_rgb[c][1], col_rgb[c][2], alpha, tint);
}

void cloud_plot()
{
  scn_step("clouds");
  if (!(ren.cld_buc_dx > 0.0f) || !(ren.cld_buc_dz > 0.0f)) return;  // no field yet
  const float dx = ren.cld_buc_dx, dz = ren.cld_buc_dz, dh = ren.cld_buc_dh;
  frame_consts k{};
  const float th = ren.final_the * D2R, ps = ren.final_psi * D2R;
  const float ct = std::cos(th), s_t = std::sin(th), cp = std::cos(ps), sp = std::sin(ps);
  const float unit[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (int c = 0; c < 4; ++c) {
    const float x = unit[c][0], y = unit[c][1];
    k.corner[c][0] = cp * x - sp * s_t * y;
    k.corner[c][1] = ct * y;
    k.corner[c][2] = sp * x + cp * s_t * y;
  }
  k.R = 0.5f * std::sqrt(dx * dx + dh * dh + dz * dz);
  k.strike_a = atm.strike_alpha;
  const float lr = 8000.0f * std::sqrt(std::max(0.0f, k.strike_a));
  k.Lr = lr * lr;
  k.vis2 = atm.vis_sky * atm.vis_sky;
  const float d0 = ren.view_ele - (atm.base_h_MSL[0] + atm.tops_h_MSL[0]) * 0.5f;
  const float d1 = ren.view_ele - (atm.base_h_MSL[1] + atm.tops_h_MSL[1]) * 0.5f;
  const int near_cld = std::fabs(d0) < std::fabs(d1) ? 0 : 1;
  const int dist_cld = 1 - near_cld;
  static std::vector<std::pair<int, int>> order;
  cloud_walk_order(&order);
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_MODELVIEW);
  const float* lo = ren.xyz_lo_cone_sky;
  const float* hi = ren.xyz_hi_cone_sky;
  for (int pass = 0; pass < 3; ++pass) {
    const auto bucket = [&](int i, int j) {
      const float x0 = static_cast<float>(i) * dx + ren.cld_buc00_origin_x;
      const float z0 = ren.cld_buc00_origin_z - static_cast<float>(j) * dz;
      const float cx = x0 + dx * 0.5f, cz = z0 - dz * 0.5f;
      const float yc = local_height(cx, cz, 0.0f);
      const float cy = yc + dh * 0.5f;
      if (cx + k.R < lo[0] || cx - k.R > hi[0] || cy + k.R < lo[1] || cy - k.R > hi[1] || cz + k.R < lo[2] ||
          cz - k.R > hi[2])
        return;
      const int bi = cloud_bucket_cell(i), bj = cloud_bucket_cell(j);
      const float E[3] = {ren.view_xyz[0] - x0, ren.view_xyz[1] - yc, ren.view_xyz[2] - z0};
      glPushMatrix();
      glTranslatef(x0, yc, z0);
      if (pass < 2)
        draw_sheet(pass == 0 ? dist_cld : near_cld, x0, z0, yc, E, k.vis2);
      else
        draw_puffs(bi, bj, E, k, x0, z0);
      glPopMatrix();
    };
    for (const auto& ij : order) bucket(ij.first, ij.second);
  }
  glEnable(GL_CULL_FACE);
  if (k.strike_a > 0.0f) draw_lightning(k.strike_a);
}
