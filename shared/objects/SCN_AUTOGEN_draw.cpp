// Drawing what stands on the terrain cells near the viewer: the tiles'
// placed objects and the automatic scenery of each cell's land use (objects,
// night lights, trees, forests, parked and moving cars), and the vehicles and
// people along the edges of airport areas. Every placement comes from the
// cell's indices and the entry's index through the random-ratio table, so it
// is the same on every frame and nothing is stored per cell; the scene
// query places the objects round the aircraft the same way for their roofs.
// The road cars are moved by the world step; here they are only collected.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "IO_OBJ_store.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_services.h"
#include "SCN_AUTOGEN.h"
#include "SCN_CARS.h"
#include "SCN_OBJ.h"
#include "SCN_OBJ_handon.h"
#include "SCN_VECTORS_services.h"
#include "SCN_trace.h"
#include "SIM_MAIN_records.h"
#include "hl_defs.h"
#include "hl_gl.h"

namespace {

constexpr int SLOT_LITE = 225, SLOT_TREES = 379, SLOT_FOREST0 = 380;
constexpr int BLEND_CELL = 7000, LAND_CODES = 97;
constexpr float TREE[8][3] = {{-7, 0, 0}, {-7, 14, 0}, {7, 14, 0}, {7, 0, 0},
                              {0, 0, -7}, {0, 14, -7}, {0, 14, 7}, {0, 0, 7}};
constexpr float REG_ST[4][2] = {{0, 0}, {0, 0.5f}, {0.25f, 0.5f}, {0.25f, 0}};

struct window {
  int i1, i2, j1, j2;
};

window view_window()
{
  return {std::max(ren.i1_plot, 0), std::min(ren.i2_plot, REGN_IDIM - 2), std::max(ren.j1_plot, 0),
          std::min(ren.j2_plot, REGN_JDIM - 2)};
}

window clamp_window(int reach)
{
  window w = view_window();
  w.i1 = std::clamp(w.i1, ren.ic_plot - reach, ren.ic_plot + reach);
  w.i2 = std::clamp(w.i2, ren.ic_plot - reach, ren.ic_plot + reach);
  w.j1 = std::clamp(w.j1, ren.jc_plot - reach, ren.jc_plot + reach);
  w.j2 = std::clamp(w.j2, ren.jc_plot - reach, ren.jc_plot + reach);
  return w;
}

// The land-use texture whose lists apply to cell (i, j), -1 when none do.
int ground_cell_tex(int i, int j)
{
  if (is_apt[i][j] || PLOT_planetex[i][j] >= BLEND_CELL) return -1;
  if (landuse[i][j] >= LAND_CODES) return -1;
  const int t = ren.tex_of_use[landuse[i][j]];
  return t >= 0 && t < AG_TEXES ? t : -1;
}

// The same for a cell the view shows this frame.
int cell_tex(int i, int j) { return ter_inrange[i][j] ? ground_cell_tex(i, j) : -1; }

bool use_lites()
{
  if (ren.lite_rat_on > 0.0f) return true;
  if (atm.vis_rep < 5.0f * con.nmtomtrs) return true;
  float apt_h = 0.0f;
  if (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < static_cast<int>(vec_apt.size()))
    apt_h = vec_apt[static_cast<size_t>(msc.loc_apt_wrl)].h;
  return atm.cld_type[0] == 5 && atm.base_h_MSL[0] - apt_h < 2000.0f * con.fttomtrs;
}

// Where entry k of cell (i, j) stands, and whether it is placed at all.
bool place(const ag_obj_struct& e, int i, int j, int k, float* x, float* z)
{
  if (randrat[(i * j + k) % RANDRAT_DIM] >= e.chance) return false;
  const float* p00 = planexyz[i][j];
  const float* p11 = planexyz[i + 1][j + 1];
  *x = p00[0] + (p11[0] - p00[0]) * (e.rat_x + e.ran_xz * flt_seedrand(-1, 1, i + j + k));
  *z = p00[2] + (p11[2] - p00[2]) * (e.rat_z + e.ran_xz * flt_seedrand(-1, 1, i + j + k + 1));
  return true;
}

// Every entry of class cls placed in the cells of w, at the density step:
// f(entry, i, j, k, x, z). Only the cells the view shows unless all_cells.
template <typename F>
void each_placed(int cls, const window& w, int step, F&& f, bool all_cells = false)
{
  for (int i = w.i1; i <= w.i2; ++i)
    for (int j = w.j1; j <= w.j2; ++j) {
      const int t = all_cells ? ground_cell_tex(i, j) : cell_tex(i, j);
      if (t < 0) continue;
      const std::vector<ag_obj_struct>& list = ag[t][cls].obj;
      for (int k = 0; k < static_cast<int>(list.size()); k += step) {
        float x, z;
        if (place(list[static_cast<size_t>(k)], i, j, k, &x, &z)) f(list[static_cast<size_t>(k)], i, j, k, x, z);
      }
    }
}

// The model an object entry k of cell (i, j) shows, -1 for none.
int entry_model(const ag_obj_struct& e, int i, int j, int k)
{
  const int pick = static_cast<int>((e.index2 - e.index1 + 1) * randrat[(i * j + k) % RANDRAT_DIM]);
  const int M = std::min(e.index1 + pick, e.index2);
  return M >= 0 && M < static_cast<int>(vec_mod.size()) ? M : -1;
}

float dis_sqr(float x, float z)
{
  const float dx = x - ren.view_xyz[0], dz = z - ren.view_xyz[2];
  return dx * dx + dz * dz;
}

void lights(const window& w, int step)
{
  ren.tex_lites = stg.drawtexlites;
  OGL_setstate(OGL_FOG_ON, ren.tex_lites ? 1 : 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  if (ren.tex_lites) OGL_bind(SLOT_LITE, 0);
  ren.size_prv = -999;
  ren.size_mult = 0.02f / std::max(ren.zoom_act, 0.01f);
  const float lift = 0.02f * (ren.view_xyz[1] - ren.local_y_vp);
  if (ren.tex_lites) {
    glBegin(GL_QUADS);
  } else {
    glPointSize(2.0f);
    glBegin(GL_POINTS);
  }
  each_placed(AG_LITE, w, step, [&](const ag_obj_struct& e, int i, int j, int k, float x, float z) {
    if (flt_seedrand(0, 1, i + j + k) > ren.lite_rat_on) return;
    const float y = hs_h(i, j, x, z) + e.y + 1.0f + lift;
    OGL_setcolorRGBA(e.r, e.g, e.b, flt_seedrand(0.35f, 1.0f, i + j + k), 1);
    if (!ren.tex_lites) {
      glVertex3f(x, y, z);
      return;
    }
    // A square facing the viewer, sized by the horizontal distance.
    float corner[4][3];
    CARS_lite_sprite(x, y, z, CARS_lite_half_size(2.0f, dis_sqr(x, z)), corner);
    for (int c = 0; c < 4; ++c) {
      glTexCoord2f(REG_ST[c][0], REG_ST[c][1]);
      glVertex3fv(corner[c]);
    }
  });
  glEnd();
  if (!ren.tex_lites) glPointSize(1.0f);
}

void trees(const window& w, int step)
{
  const bool has_shadows = ren.shadow_final_tex != 0;
  OGL_setstate(OGL_FOG_ON, 1 + (has_shadows ? 1 : 0), OGL_LIT_OFF, OGL_AL_TEST, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_setcolorINDEX(0, 1.0f);
  if (has_shadows) OGL_bind(ren.shadow_final_tex, 1);
  OGL_bind(SLOT_TREES, 0);
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUADS);
  each_placed(AG_TREE, w, step, [&](const ag_obj_struct& e, int i, int j, int, float x, float z) {
    const float y = hs_h(i, j, x, z);
    if (has_shadows) {
      const float foot[3] = {x, y, z};
      float st[2];
      ret_shadow_st(foot, st);
      glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + 1, st[0], st[1]);
    }
    const int n = e.tre_type % 64;
    const float u = (n % 8) * 0.125f, v = (n / 8) * 0.125f;
    const float tc[4][2] = {{u, v}, {u, v + 0.12f}, {u + 0.125f, v + 0.12f}, {u + 0.125f, v}};
    for (int c = 0; c < 8; ++c) {
      glTexCoord2f(tc[c % 4][0], tc[c % 4][1]);
      glVertex3f(x + TREE[c][0], y + TREE[c][1], z + TREE[c][2]);
    }
  });
  glEnd();
  glEnable(GL_CULL_FACE);
}

void forests(const window& w, int step)
{
  for (int p = 0; p < 6; ++p) {
    if (p <= 1) {
      OGL_setstate(OGL_FOG_ON, 1, p == 0 ? OGL_LIT_OFF : OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_ON);
      glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    OGL_bind(SLOT_FOREST0 + p, 0);
    glPushMatrix();
    if (p == 0)
      glTranslatef(ren.lgt_dx_by_dy * -15.0f, 3.0f, ren.lgt_dz_by_dy * -15.0f);
    else
      glTranslatef(0.0f, 3.0f * p + 3.0f, 0.0f);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glBegin(GL_QUADS);
    each_placed(AG_FOREST, w, step, [&](const ag_obj_struct& e, int i, int j, int, float x, float z) {
      const float u = (e.tre_type % 2) * 0.5f, v = (e.tre_type / 2) * 0.5f;
      const float cx[4] = {x - 100, x - 100, x + 100, x + 100}, cz[4] = {z + 100, z - 100, z - 100, z + 100};
      const float tc[4][2] = {{u, v}, {u, v + 0.5f}, {u + 0.5f, v + 0.5f}, {u + 0.5f, v}};
      for (int c = 0; c < 4; ++c) {
        glTexCoord2f(tc[c][0], tc[c][1]);
        glVertex3f(cx[c], hs_h(i, j, cx[c], cz[c]), cz[c]);
      }
    });
    glEnd();
    glPopMatrix();
  }
}

// The airport cells of the edge window with their open sides: f(P, side).
struct edge_side {
  int di, dj, fi, fj, ti, tj;
  float ox, oz, psi;
};
constexpr edge_side SIDES[4] = {{0, 1, 0, 1, 1, 1, 0, -5, 180},
                                {1, 0, 1, 1, 1, 0, 5, 0, 270},
                                {0, -1, 1, 0, 0, 0, 0, 5, 0},
                                {-1, 0, 0, 0, 0, 1, -5, 0, 90}};

template <typename F>
void each_airport_edge(F&& f)
{
  if (!stg.drawobjects || env.planet != 0) return;
  const window w = clamp_window(4);
  for (int i = std::max(w.i1, 1); i <= w.i2; ++i)
    for (int j = std::max(w.j1, 1); j <= w.j2; ++j) {
      if (!ter_inrange[i][j] || !is_apt[i][j]) continue;
      bool wet = false;
      for (int c = 0; c < 4; ++c) {
        const int code = landuse[i + c % 2][j + c / 2];
        wet = wet || code == 14 || code == 15;
      }
      if (wet) continue;
      for (const edge_side& s : SIDES) {
        if (is_apt[i + s.di][j + s.dj]) continue;
        const int q = j * 451 + i;
        const float r = flt_seedrand(0, 1, q);
        const float* a = planexyz[i + s.fi][j + s.fj];
        const float* b = planexyz[i + s.ti][j + s.tj];
        const float P[3] = {a[0] + r * (b[0] - a[0]), a[1] + r * (b[1] - a[1]), a[2] + r * (b[2] - a[2])};
        f(P, s, q);
      }
    }
}

void airport_people()
{
  if (!stg.drawobjects || env.planet != 0) return;
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // The model-view is the camera's: figures wholly outside the view are left
  // out. Those in view are drawn together.
  static std::vector<float> places;
  places.clear();
  OBJ_view_cull_on();
  each_airport_edge([](const float P[3], const edge_side& s, int) {
    const float x = P[0] + 0.2f * s.ox, z = P[2] + 0.2f * s.oz;
    if (OBJ_sphere_may_show(x, P[1] + OBJ_PERSON_BOUND.mid_y, z, OBJ_PERSON_BOUND.r))
      places.insert(places.end(), {x, P[1], z, s.psi});
  });
  OBJ_view_cull_off();
  OGL_people(places.data(), static_cast<int>(places.size() / 4), 0.0f);
}

}  // namespace

void AG_collect_vehicles()
{
  const int step = AG_step(ren.aglevel);
  if (step > 0) {
    const window w = clamp_window(ren.agdist);
    each_placed(AG_CAR, w, step, [&](const ag_obj_struct& e, int i, int j, int k, float x, float z) {
      const float d2 = dis_sqr(x, z);
      if (d2 <= scn.sqr_max_dis_parked) CARS_add(CARS_kind(i + j + k), x, hs_h(i, j, x, z), z, e.psi, d2, 0, 0, 0);
    });
    for (int i = w.i1; i <= w.i2; ++i)
      for (int j = w.j1; j <= w.j2; ++j) {
        const int t = cell_tex(i, j);
        if (t < 0) continue;
        const std::vector<ag_obj_struct>& roads = ag[t][AG_ROAD].obj;
        const float* p00 = planexyz[i][j];
        const float* p11 = planexyz[i + 1][j + 1];
        for (int k = 0; k < static_cast<int>(roads.size()); k += step) {
          const ag_obj_struct& c = roads[static_cast<size_t>(k)];
          const float x = p00[0] + c.act_rat_x * (p11[0] - p00[0]);
          const float z = p00[2] + c.act_rat_z * (p11[2] - p00[2]);
          const float d2 = dis_sqr(x, z);
          if (d2 <= scn.sqr_max_dis_moving)
            CARS_add(CARS_kind(i + j + k), x, hs_h(i, j, x, z), z, c.psi, d2, 1, c.act_brake, c.act_blink);
        }
      }
  }
  // The vehicles standing along the open sides of airport areas, facing in.
  each_airport_edge([](const float P[3], const edge_side& s, int q) {
    const float x = P[0] + s.ox, z = P[2] + s.oz;
    const float d2 = dis_sqr(x, z);
    if (d2 <= scn.sqr_max_dis_parked) CARS_add(CARS_kind(q), x, P[1], z, s.psi, d2, 0, 0, 1);
  });
}

void AG_each_object(int i1, int i2, int j1, int j2, AG_object_visit visit, void* ctx)
{
  const int step = AG_step(ren.aglevel);
  if (step <= 0) return;
  const window w{std::max(i1, 0), std::min(i2, REGN_IDIM - 2), std::max(j1, 0), std::min(j2, REGN_JDIM - 2)};
  each_placed(AG_OBJ, w, step, [&](const ag_obj_struct& e, int i, int j, int k, float x, float z) {
    // The same model the drawing picks for this entry.
    const int pick = static_cast<int>((e.index2 - e.index1 + 1) * randrat[(i * j + k) % RANDRAT_DIM]);
    const int M = std::min(e.index1 + pick, e.index2);
    if (M < 0 || M >= static_cast<int>(vec_mod.size())) return;
    visit(M, x, hs_h(i, j, x, z), z, e.psi, ctx);
  });
}

float hs_h(int i, int j, float x, float z)
{
  i = std::clamp(i, 0, REGN_IDIM - 2);
  j = std::clamp(j, 0, REGN_JDIM - 2);
  const float* c00 = planexyz[i][j];
  const float* c10 = planexyz[i + 1][j];
  const float* c01 = planexyz[i][j + 1];
  const float* c11 = planexyz[i + 1][j + 1];
  // The cell's two triangles meet on the diagonal from (i, j+1) to (i+1, j).
  const bool first = inside_cw_reg(c01[0], c01[2], c10[0], c10[2], x, z, 0.0f);
  const float* P0 = first ? c00 : c11;
  const float* P1 = first ? c10 : c01;
  const float* P2 = first ? c01 : c10;
  const float d1[3] = {P1[0] - P0[0], P1[1] - P0[1], P1[2] - P0[2]};
  const float d2[3] = {P2[0] - P0[0], P2[1] - P0[1], P2[2] - P0[2]};
  const float den_x = d2[0] * d1[2] - d1[0] * d2[2];
  const float den_z = d2[2] * d1[0] - d1[2] * d2[0];
  if (den_x == 0.0f || den_z == 0.0f) return P0[1];
  return P0[1] + (x - P0[0]) * (d2[1] * d1[2] - d1[1] * d2[2]) / den_x +
         (z - P0[2]) * (d2[1] * d1[0] - d1[1] * d2[0]) / den_z;
}

void AG_roof_test(double px, double py, double pz)
{
  const int step = AG_step(ren.aglevel);
  if (step <= 0) return;
  int ci = 0, cj = 0;
  OBJ_ground_y(static_cast<float>(px), static_cast<float>(pz), &ci, &cj);
  // The aircraft's cell and its neighbours: an object placed near a cell's
  // edge may reach over it. Placement as the drawing's, whether or not the
  // view shows the cell.
  const window w{std::max(ci - 1, 0), std::min(ci + 1, REGN_IDIM - 2), std::max(cj - 1, 0),
                 std::min(cj + 1, REGN_JDIM - 2)};
  each_placed(
      AG_OBJ, w, step,
      [&](const ag_obj_struct& e, int i, int j, int k, float x, float z) {
        const int M = entry_model(e, i, j, k);
        if (M >= 0) OBJ_offer_roofs(M, x, hs_h(i, j, x, z), z, 1, px, py, pz);
      },
      true);
}

void plot_cus_spec()
{
  const bool lites = use_lites();
  const int step = AG_step(ren.aglevel);
  OGL_poly_offset(1);
  if (lites) {
    glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
    glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  }
  glShadeModel(GL_FLAT);
  // The model-view stays the camera's while the models are drawn: those
  // wholly outside the view are left out before their lists are called.
  OBJ_view_cull_on();
  // Models of one plain shape are drawn together once both loops are done.
  OBJ_batch_on();
  scn_step("tile_objects");
  const window view = view_window();
  for (int i = view.i1; i <= view.i2; ++i)
    for (int j = view.j1; j <= view.j2; ++j) {
      if (!ter_inrange[i][j]) continue;
      for (const vec_ins_struct& in : buc[i][j].vec_ins)
        plot_build_obj(in.mod, 0, in.xyzpsi[0], in.xyzpsi[1], in.xyzpsi[2], in.xyzpsi[3], 0, 0, lites, 1, 1);
    }
  const window w = clamp_window(ren.agdist);
  if (step > 0) {
    scn_step("autogen_objects");
    each_placed(AG_OBJ, w, step, [&](const ag_obj_struct& e, int i, int j, int k, float x, float z) {
      const int M = entry_model(e, i, j, k);
      if (M >= 0) plot_build_obj(M, 0, x, hs_h(i, j, x, z), z, e.psi, 0, 0, lites, 1, 1);
    });
  }
  scn_step("object_batches");
  OBJ_batch_draw();
  OBJ_view_cull_off();
  if (lites) {
    glActiveTextureARB(ZN_GL_TEXTURE0_ARB + 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glActiveTextureARB(ZN_GL_TEXTURE0_ARB);
  }
  glShadeModel(GL_SMOOTH);
  if (step > 0) {
    scn_step("autogen_lights");
    if (lites) lights(w, step);
    scn_step("trees");
    trees(w, step);
    scn_step("forests");
    forests(w, step);
  }
  OGL_poly_offset(0);
  scn_step("collect_vehicles");
  AG_collect_vehicles();
  scn_step("airport_people");
  airport_people();
}
