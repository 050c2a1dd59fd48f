// Rivers, roads, trails and railways of the scenery tiles, drawn once per
// frame from the cells' polylines, then the power lines and the road cars.
// A polyline piece is one quad strip that ends at its end vertex; bridges
// are decks with side walls. The roads of the user's aircraft's own cell are
// drawn without the depth test so the ground under it cannot cover them.
#include <algorithm>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_services.h"
#include "SCN_CARS.h"
#include "SCN_OBJ_handon.h"
#include "SCN_VECTORS_lines.h"
#include "SCN_VECTORS_services.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"

namespace {

constexpr int SLOT_RIVERBANK = 371;
constexpr float RIVER_END = -999.0f;
constexpr int DRY_TEX[3] = {364, 366, 368}, BRIDGE_TEX[3] = {365, 367, 369};
constexpr float WALL = 3.0f;  // depth of a bridge's side walls, metres

struct cells {
  int i1, i2, j1, j2;
};
cells plotted()
{
  return {std::max(ren.i1_plot, 0), std::min(ren.i2_plot, REGN_IDIM - 1), std::max(ren.j1_plot, 0),
          std::min(ren.j2_plot, REGN_JDIM - 1)};
}

const std::vector<vec_lin_struct>& kind_list(const buc_struct& b, int kind)
{
  return kind == 0 ? b.vec_roads : kind == 1 ? b.vec_trail : b.vec_rails;
}

// A driver without the multitexture entry points leaves them null and one
// texture unit: the rivers and roads are then drawn with that one unit, their
// coordinates given the plain way.
bool multitexture() { return glMultiTexCoord2fARB && glActiveTextureARB && ren.num_tex_units >= 2; }

void tex_coord(int unit, float s, float t)
{
  if (glMultiTexCoord2fARB)
    glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + unit, s, t);
  else if (unit == 0)
    glTexCoord2f(s, t);
}

void shadow_st(float x, float y, float z, float st[2])
{
  st[0] = ((x - ren.shad_x1) + (ren.shad_yc - y) * ren.lgt_dx_by_dy) * ren.shad_dspm;
  st[1] = ((z - ren.shad_z1) + (ren.shad_yc - y) * ren.lgt_dz_by_dy) * ren.shad_dtpm;
}

void water_st(float x, float z, float st[2])
{
  const float dx = x - ren.wave_osx_units, dz = z - ren.wave_osz_units;
  st[0] = dx * ren.cos_wave_psi_tpu - dz * ren.sin_wave_psi_tpu;
  st[1] = dz * ren.cos_wave_psi_tpu + dx * ren.sin_wave_psi_tpu;
}

void rivers(bool has_shadow)
{
  OGL_setstate(OGL_FOG_ON, 2 + has_shadow, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  OGL_setcolorRGBA(ren.wat_rgb[0], ren.wat_rgb[1], ren.wat_rgb[2], 1.0f, 1);
  OGL_poly_offset(2);
  const bool bank = multitexture();
  if (bank) {
    glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  }
  OGL_bind(water_tex(), 0);
  if (bank) OGL_bind(SLOT_RIVERBANK, 1);
  if (has_shadow) OGL_bind(ren.shadow_final_tex, 2);
  bool open = false;
  const cells c = plotted();
  // Each cell's pieces end inside it.
  for (int i = c.i1; i <= c.i2; ++i)
    for (int j = c.j1; j <= c.j2; ++j) {
      if (!ter_inrange[i][j]) continue;
      for (const vec_lin_struct& v : buc[i][j].vec_river) {
        if (!open) glBegin(GL_QUAD_STRIP), open = true;
        for (int side = 0; side < 2; ++side) {
          const float* p = v.data + (side == 0 ? 3 : 0);
          float st[2];
          water_st(p[0], p[2], st);
          tex_coord(0, st[0], st[1]);
          if (bank) tex_coord(1, v.data[7], side == 0 ? 0.0f : 1.0f);
          if (has_shadow) {
            shadow_st(p[0], p[1], p[2], st);
            tex_coord(2, st[0], st[1]);
          }
          glVertex3f(p[0], p[1], p[2]);
        }
        // A river ends only at its own end mark (the tile reader's -999).
        if (v.data[8] == RIVER_END) glEnd(), open = false;
      }
      // A piece the tile left without its end mark stops with its cell.
      if (open) glEnd(), open = false;
    }
  if (open) glEnd();
}

// The road drawing's open primitive and the state that goes with it.
struct road_pen {
  bool has_shadow = false;
  int prim = -1;  // -1 none, else GL_QUAD_STRIP or GL_QUADS
  float reps = 0.0f;
  const vec_lin_struct* last = nullptr;

  void close()
  {
    if (prim == GL_QUAD_STRIP && last) {
      tex_coord(0, 1.0f, reps);
      glVertex3fv(last->data + 3);
      tex_coord(0, 0.0f, reps);
      glVertex3fv(last->data);
    }
    if (prim >= 0) glEnd();
    prim = -1;
  }
  void begin(int p)
  {
    if (prim == p) return;
    if (prim >= 0) glEnd();
    glBegin(static_cast<GLenum>(p));
    prim = p;
  }
  void point(const float* p, float s)
  {
    tex_coord(0, s, reps);
    if (has_shadow) {
      float st[2];
      shadow_st(p[0], p[1], p[2], st);
      tex_coord(1, st[0], st[1]);
    }
    glVertex3fv(p);
  }
};

void bridge(const vec_lin_struct& a, const vec_lin_struct& b, float t1, float t2)
{
  glNormal3fv(a.data + 9);
  const float* la = a.data;
  const float* lb = b.data;
  const float* ra = a.data + 3;
  const float* rb = b.data + 3;
  tex_coord(0, 0.25f, t1), glVertex3fv(la);
  tex_coord(0, 0.25f, t2), glVertex3fv(lb);
  tex_coord(0, 0.75f, t2), glVertex3fv(rb);
  tex_coord(0, 0.75f, t1), glVertex3fv(ra);
  const float la_lo[3] = {la[0], la[1] - WALL, la[2]}, lb_lo[3] = {lb[0], lb[1] - WALL, lb[2]};
  const float ra_lo[3] = {ra[0], ra[1] - WALL, ra[2]}, rb_lo[3] = {rb[0], rb[1] - WALL, rb[2]};
  OGL_3dquad_st(la_lo, lb_lo, lb, la, 0.0f, t1, 0.25f, t2);
  OGL_3dquad_st(ra, rb, rb_lo, ra_lo, 0.75f, t1, 1.0f, t2);
}

void roads(bool has_shadow)
{
  const int tex_units = 1 + has_shadow;
  OGL_setstate(OGL_FOG_ON, tex_units, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  bool depth_testing = true;
  const cells c = plotted();
  for (int kind = 0; kind < 3; ++kind) {
    OGL_bind(DRY_TEX[kind], 0);
    if (has_shadow) OGL_bind(ren.shadow_final_tex, 1);
    road_pen pen;
    pen.has_shadow = has_shadow;
    bool bridge_bound = false;
    for (int i = c.i1; i <= c.i2; ++i)
      for (int j = c.j1; j <= c.j2; ++j) {
        if (!ter_inrange[i][j]) continue;
        const bool is_close = i == flt[0].i && j == flt[0].j;
        const std::vector<vec_lin_struct>& list = kind_list(buc[i][j], kind);
        const int n = static_cast<int>(list.size());
        for (int r = 0; r < n; ++r) {
          const vec_lin_struct& v = list[static_cast<size_t>(r)];
          pen.last = &v;
          if (v.data[8] <= 0.0f) {
            if (pen.prim >= 0) pen.close(), pen.reps = 0.0f;
            continue;
          }
          // A vertex that starts a segment needs the segment's end; a piece
          // the tile left without its end vertex stops here.
          if (r + 1 >= n) {
            pen.close();
            break;
          }
          const bool is_bridge = v.data[8] > 1.0f;
          if (is_bridge != bridge_bound) {
            pen.close();
            OGL_bind(is_bridge ? BRIDGE_TEX[kind] : DRY_TEX[kind], 0);
            bridge_bound = is_bridge;
          }
          if (is_close == depth_testing) {
            pen.close();
            OGL_setstate(OGL_FOG_ON, tex_units, OGL_LIT_ON, OGL_AL_BLEND, is_close ? OGL_DEPTH_OFF : OGL_DEPTH_ON,
                         OGL_WRITE_OFF);
            depth_testing = !is_close;
          }
          if (is_bridge) {
            pen.begin(GL_QUADS);
            bridge(v, list[static_cast<size_t>(r + 1)], pen.reps, pen.reps + v.data[7]);
          } else {
            pen.begin(GL_QUAD_STRIP);
            glNormal3fv(v.data + 9);
            pen.point(v.data + 3, 1.0f);
            pen.point(v.data, 0.0f);
          }
          pen.reps += v.data[7];
        }
      }
    pen.close();
  }
  OGL_poly_offset(0);
}

}  // namespace

int SCN_VECTORS_on_segment(const std::vector<vec_lin_struct>& list, int r, float x, float z)
{
  if (r < 0 || r + 1 >= static_cast<int>(list.size()) || list[static_cast<size_t>(r)].data[8] <= 0.0f) return 0;
  const float* l0 = list[static_cast<size_t>(r)].data;
  const float* l1 = list[static_cast<size_t>(r + 1)].data;
  const float* r0 = l0 + 3;
  const float* r1 = l1 + 3;
  return inside_cw_reg(l0[0], l0[2], l1[0], l1[2], x, z, 0.0f) && inside_cw_reg(l1[0], l1[2], r1[0], r1[2], x, z, 0.0f) &&
         inside_cw_reg(r1[0], r1[2], r0[0], r0[2], x, z, 0.0f) && inside_cw_reg(r0[0], r0[2], l0[0], l0[2], x, z, 0.0f);
}

void SCN_VECTORS_road_surface(double x, double, double z)
{
  if (net.getting_terrain) return;
  const int i = flt[0].i, j = flt[0].j;
  if (i < 0 || i >= REGN_IDIM || j < 0 || j >= REGN_JDIM) return;
  for (int kind = 0; kind < 3; ++kind) {
    const std::vector<vec_lin_struct>& list = kind_list(buc[i][j], kind);
    for (int r = 0; r + 1 < static_cast<int>(list.size()); ++r)
      if (SCN_VECTORS_on_segment(list, r, static_cast<float>(x), static_cast<float>(z))) {
        env.surf_tex = ROAD_SURFACE;
        return;
      }
  }
}

void SCN_VECTORS_collect_cars()
{
  const cells c = plotted();
  const float vx = ren.view_xyz[0], vz = ren.view_xyz[2];
  for (int i = c.i1; i <= c.i2; ++i)
    for (int j = c.j1; j <= c.j2; ++j) {
      if (!ter_inrange[i][j]) continue;
      const buc_struct& b = buc[i][j];
      for (int k = 0; k < static_cast<int>(b.vec_hwy_car.size()); ++k) {
        float xyz[3], psi;
        if (!HWY_car_place(b.vec_roads, b.vec_hwy_car[static_cast<size_t>(k)], xyz, &psi)) continue;
        const float d2 = (xyz[2] - vz) * (xyz[2] - vz) + (xyz[0] - vx) * (xyz[0] - vx);
        if (d2 <= scn.sqr_max_dis_moving) CARS_add(CARS_kind(k), xyz[0], xyz[1], xyz[2], psi, d2, 1, 0, 1);
      }
    }
}

void plot_vectors1()
{
  // The shadow takes a texture unit of its own.
  const bool has_shadow = ren.shadow_final_tex > 0 && multitexture();
  if (stg.drawvectors && ZNPDoDrawingHook(6)) {
    rivers(has_shadow);
    roads(has_shadow);
  }
  ZNPDoDrawingHook(7);
  if (stg.drawvectors) PWR_plot();
  if (stg.drawvectors && stg.drawcars) SCN_VECTORS_collect_cars();
}
