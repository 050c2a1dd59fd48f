// The legacy synthetic views. 191, the highway-in-the-sky display, shows a
// small live picture of the terrain ahead from the cockpit with the runways'
// outlines and approach gates, its airspeed and altitude tapes, and below it
// an HSI, a vertical-speed tape, the barometer setting and the Mach number;
// two page buttons switch it to the moving map. 435, the weapon TV, shows the
// same picture from the guided weapon and steers it by a drag on its spot.
// The 3-D drawing goes through the synthetic-vision drawing calls, which
// tests replace to see what is drawn.
#include "ol_hits.h"

#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "IO_ENV_read.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_pave.h"
#include "SCN_OBJ_hoops.h"
#include "hl_defs.h"
#include "hl_gl.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_utils_power.h"

OLD_hits_runway_fn OLD_hits_runway = plot_runway_static;

namespace {

constexpr int TYPE_HITS = 191, TYPE_TV = 435;
constexpr int PAGE_VIEW = 5, PAGE_MAP = 6;
constexpr int FAIL_EFIS_1 = 7;
constexpr int SLOT_LAND = 196, SLOT_WATER = 197;
constexpr int SURF_WATER_RUNWAY = 177;
constexpr int GUIDED_A = 14, GUIDED_B = 21;
constexpr int COL_WHITE = 43, COL_GREEN = 44, COL_LIGHT_RED = 45, COL_GREY = 49,
              COL_DARK_GREY = 61;
constexpr float RWY_MARGIN =
    2000.0f; // metres round the window a runway is still drawn
constexpr float DEG = static_cast<float>(M_PI) / 180.0f;

int HITS_mode[2] = {PAGE_VIEW, PAGE_MAP};
constexpr float r_sky = 0.7f, g_sky = 0.8f, b_sky = 1.0f;
constexpr float steer_x = 0.0f, steer_y = -62.0f;

bool powered() { return tot_volt_avail() > 0.1f; }

// Distances of the view in metres and the light's direction, worked out
// once from the units in force at the first view drawn.
struct view_dims {
  float nearDIM, fogDIM, visDIM, bak1DIM, bak2DIM, clipDIM;
  float light[4];
};
const view_dims &dims() {
  static const view_dims d = [] {
    const float nm = con.nmtomtrs;
    const float sinlat = std::sin(30.0f * DEG), coslat = std::cos(30.0f * DEG);
    view_dims v{0.001f * nm, 10.0f * nm, 11.0f * nm, 20.0f * nm,
                8.0f * nm,   25.0f * nm, {}};
    v.light[0] = std::sin(30.0f * DEG) * coslat,
    v.light[1] = std::cos(30.0f * DEG) * coslat;
    v.light[2] = sinlat, v.light[3] = 0.0f;
    return v;
  }();
  return d;
}

void colour_index(int index, float a) {
  float rgba[4];
  if (OGL_palette_rgba(index, a, rgba) == 3)
    rgba[3] = 1.0f;
  HOOPS_gl().colour(rgba[0], rgba[1], rgba[2], rgba[3]);
}

bool in_box(const float *p, float x1, float z1, float x2, float z2) {
  return p[0] >= x1 - RWY_MARGIN && p[0] <= x2 + RWY_MARGIN &&
         p[2] >= z1 - RWY_MARGIN && p[2] <= z2 + RWY_MARGIN;
}

// The runway records of the loaded region's airports, through the shared
// loop cursors; fn(runway, strips) for every runway that has strips, in the
// given order within each airport.
template <typename F> void each_runway(bool downward, F fn) {
  for (apt_lcl = 0; apt_lcl <= apt_lcl_max; ++apt_lcl) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    if (apt_wrl < 0 || apt_wrl >= static_cast<int>(vec_apt.size()))
      continue;
    const auto &rwys = vec_apt[apt_wrl].rwy;
    const int n = static_cast<int>(rwys.size());
    for (int k = 0; k < n; ++k) {
      rwy_wrl = downward ? n - 1 - k : k;
      const vec_rwy_struct &r = rwys[rwy_wrl];
      if (r.num_str[0] == 'x')
        continue;
      rwy_geo = r.geo_ind;
      if (rwy_geo < 0 || rwy_geo >= static_cast<int>(vec_rwy_geo.size()))
        continue;
      const auto &pol = vec_rwy_geo[rwy_geo].vec_rwy_pol;
      if (pol.empty())
        continue;
      fn(r, pol);
    }
    if (downward)
      rwy_wrl = -1;
  }
}

void line(float ax, float ay, float az, float bx, float by, float bz) {
  const float a[3] = {ax, ay, az}, b[3] = {bx, by, bz};
  HOOPS_gl().vertex(a);
  HOOPS_gl().vertex(b);
}

// The fifteen gates out from end centre E along heading h.
void gates(const float E[3], float h) {
  const float nm = con.nmtomtrs;
  const float ex = E[0] - ren.view_xyz[0], ez = E[2] - ren.view_xyz[2];
  if (!(std::sqrt(ex * ex + ez * ez) < 6.0f * nm))
    return;
  const float s = std::sin(h * con.degtorad), c = std::cos(h * con.degtorad);
  for (float d = 0.1f * nm; d <= 3.0f * nm; d += 0.2f * nm) {
    const float dy = 0.01f * d > 10.0f ? 0.01f * d : 10.0f;
    const float dx = 2.0f * dy * c, dz = 2.0f * dy * s;
    const float x = E[0] - d * s, y = E[1] + 0.05f * d, z = E[2] + d * c;
    const float a =
        std::clamp(0.5f + (-0.16666667f) * (d * con.mtrstonm), 0.0f, 0.5f);
    colour_index(COL_GREY, a);
    line(x - dx, y + dy, z - dz, x - dx, y - dy, z - dz);
    line(x + dx, y + dy, z + dz, x + dx, y - dy, z + dz);
    line(x - dx, y - dy, z - dz, x + dx, y - dy, z + dz);
  }
}

void end_centre(const vec_rwy_pol_struct &p, float E[3]) {
  for (int k = 0; k < 3; ++k)
    E[k] = 0.5f * (p.xyz[0][k] + p.xyz[1][k]);
}

// The guided weapon the TV shows: the last carried one not yet flying in
// an action mode, replaced by the last flying free in action mode 1; -1 none.
int selected_weapon() {
  const auto guided = [](const wpn_struct &w) {
    return w.type == GUIDED_A || w.type == GUIDED_B;
  };
  int sel = -1;
  for (int k = 0; k < ACF_WPN_STATIONS; ++k) {
    const wpn_struct &w = veh[0].wpn[k];
    if (guided(w) && !(w.free_flyer != 0 && w.action_mode != 0))
      sel = k;
  }
  for (int k = 0; k < ACF_WPN_STATIONS; ++k) {
    const wpn_struct &w = veh[0].wpn[k];
    if (guided(w) && w.free_flyer != 0 && w.action_mode == 1)
      sel = k;
  }
  return sel;
}

// The page buttons of display index; false when the moving map took the
// slot.
bool page_buttons(int index) {
  const float s = ins_size;
  if (OLD_but_mouse_region(-98, -160, -78, -140, 0))
    HITS_mode[index] = PAGE_VIEW;
  if (OLD_but_mouse_region(-64, -160, -44, -140, 0))
    HITS_mode[index] = PAGE_MAP;
  if (HITS_mode[index] == PAGE_VIEW)
    OLD_plot_INS_handle(-88 * s, -150 * s, 0);
  else
    OLD_plot_INS_handle(-54 * s, -150 * s, 0);
  if (HITS_mode[index] != PAGE_MAP)
    return true;
  OLD_update_EFIS_map();
  return false;
}

// The eight-sided tube of sky round the eye, open behind, replacing
// whatever depth the outside scene left.
void backdrop(bool gl) {
  const view_dims &v = dims();
  HOOPS_gl_calls &g = HOOPS_gl();
  g.setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_ON,
             OGL_WRITE_ON);
  HOOPS_colour(r_sky, g_sky, b_sky, 1.0f);
  if (gl)
    glDepthFunc(GL_ALWAYS);
  const float B1 = v.bak1DIM, B2 = v.bak2DIM;
  const float yz[9][2] = {{-B2, B1},  {-B1, B2},   {-B1, -B2},
                          {-B2, -B1}, {0.0f, -B1}, {B2, -B1},
                          {B1, -B2},  {B1, B2},    {B2, B1}};
  g.begin(GL_QUAD_STRIP);
  for (const auto &p : yz) {
    const float r[3] = {2.0f * B1, p[0], p[1]}, l[3] = {-2.0f * B1, p[0], p[1]};
    g.vertex(r);
    g.vertex(l);
  }
  g.end();
  if (gl)
    glDepthFunc(GL_LEQUAL);
}

void column(int i, int j) {
  HOOPS_gl_calls &g = HOOPS_gl();
  g.normal(planenrml[i][j]);
  g.texcoord(static_cast<float>(i), 0.0f);
  g.vertex(planexyz[i][j]);
  g.normal(planenrml[i][j + 1]);
  g.texcoord(static_cast<float>(i), 1.0f);
  g.vertex(planexyz[i][j + 1]);
}

// The window's cells of one kind, a strip per run along each row; a cell
// with any wet corner belongs to the water pass.
void terrain_pass(int i1, int j1, int i2, int j2, int t) {
  HOOPS_gl_calls &g = HOOPS_gl();
  g.bind(t == 0 ? SLOT_LAND : SLOT_WATER, 0);
  for (int j = j1; j < j2; ++j) {
    bool instrip = false;
    for (int i = i1; i < i2; ++i) {
      const bool mine = (poly_is_wet(i, j) != 0) == (t == 1);
      if (!mine && !instrip)
        continue;
      if (!instrip)
        g.begin(GL_TRIANGLE_STRIP), instrip = true;
      column(i, j);
      if (!mine)
        g.end(), instrip = false;
    }
    if (instrip)
      column(i2, j), g.end();
  }
}

void runways(float x1, float z1, float x2, float z2, bool gl) {
  if (gl)
    OGL_poly_offset(1);
  each_runway(true, [&](const vec_rwy_struct &r,
                        const std::vector<vec_rwy_pol_struct> &pol) {
    if (r.surf_tex == SURF_WATER_RUNWAY)
      return;
    if (!in_box(pol.front().xyz[0], x1, z1, x2, z2) &&
        !in_box(pol.back().xyz[1], x1, z1, x2, z2))
      return;
    OLD_hits_runway(apt_wrl, rwy_wrl, rwy_geo, 0);
  });
  if (gl)
    OGL_poly_offset(0);
}

// A drag on the steering spot sets the weapon's rudder and elevator; the
// spot keeps its size and place at any instrument size.
void steer(wpn_struct &w) {
  if (!mnw.now_dragging || !PANEL_frame_step)
    return;
  const float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
  if (mx < steer_x - 15 || mx > steer_x + 15 || my < steer_y - 15 ||
      my > steer_y + 15)
    return;
  w.rudd_rat = std::clamp((mx - steer_x) / 9.0f, -1.0f, 1.0f);
  w.elev_rat = -std::clamp((my - steer_y) / 9.0f, -1.0f, 1.0f);
}

void flight_data() {
  const float s = ins_size;
  OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
  mnw.win_y -= 76 * s;
  OLD_update_DG_HSI();
  mnw.win_x += 100 * s;
  OLD_rec_add({OLD_draw_kind::fill, -1, COL_DARK_GREY, 0, mnw.win_x - 12 * s,
               mnw.win_y - 50 * s, 24 * s, 100 * s, 0.0f, COL_DARK_GREY, 1.0f,
               0, 0, 0, 0});
  if (PANEL_rec_draws())
    OGL_fillrect(COL_DARK_GREY, 1.0f, -12 * s, -50 * s, 24 * s, 100 * s);
  const float vvi = flt[0].vvi_ind_fpm * 0.01f;
  OLD_plot_clear_tape(COL_WHITE, COL_GREEN, -11, 10, 0, 50, -999, vvi, 1.0f, 5,
                      5.0f, 2, 0, OLD_CS_N);
  OLD_OGL_number(COL_WHITE, -25 * s, -3 * s, vvi, 2, 0, 1, OLD_CS_N);
  mnw.win_x -= 100 * s;
  mnw.win_y += 76 * s;
  const float baro =
      nav.baro_setting_HG * (con.metric_press ? con.hg_tomil : 100.0f);
  OLD_OGL_number(COL_GREY, 88 * s, -22 * s, baro, 4, 0, 0, OLD_CS_N);
  OLD_OGL_number(COL_LIGHT_RED, -98 * s, -22 * s, flt[0].Mach, 5, 3, 0,
                 OLD_CS_N);
  OLD_OGL_string(COL_LIGHT_RED, -111 * s, -22 * s, "M=", OLD_NO_WRAP, OLD_CS_N);
}

} // namespace

void OLD_plot_nrml_hud(float HUD_x1, float HUD_y1, float HUD_x2, float HUD_y2,
                       int) {
  if (!powered())
    return;
  const float cx = (HUD_x1 + HUD_x2) * 0.5f, cy = (HUD_y1 + HUD_y2) * 0.5f;
  const float h = (HUD_y2 - HUD_y1) / 2.0f - 16.0f;
  const float kts = flt[0].v_ind_kts, alt = flt[0].h_ind_ft * 0.01f;
  OLD_plot_clear_tape(COL_WHITE, -1, HUD_x1 + 1, HUD_x1 + 23, cy, h, -999, kts,
                      5, 10, 2, 1, 1, OLD_CS_M);
  OLD_plot_clear_tape(COL_WHITE, -1, HUD_x2 - 19, HUD_x2 - 24, cy, h, -999, alt,
                      1, 5, 10, 1, 2, OLD_CS_M);
  OLD_OGL_number(COL_WHITE, HUD_x1 + 33, cy - 3, kts, 3, 0, 0, OLD_CS_M);
  OLD_OGL_number(COL_WHITE, HUD_x2 - 57, cy - 3, alt, 4, 0, 0, OLD_CS_M);
  const float sx = HUD_x1 + 27, sy = HUD_y1 + 16, sdx = (HUD_x2 - HUD_x1) - 54,
              sdy = (HUD_y2 - HUD_y1) - 32;
  OLD_rec_add({OLD_draw_kind::scissor, -1, 2, 0, mnw.win_x + sx, mnw.win_y + sy,
               sdx, sdy, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws())
    OGL_scissors(sx, sy, sdx, sdy);
  OLD_OGL_string(COL_WHITE, HUD_x1 + 27, cy - 3, "<", OLD_NO_WRAP, OLD_CS_M);
  OLD_OGL_string(COL_WHITE, HUD_x2 - 33, cy - 3, ">", OLD_NO_WRAP, OLD_CS_M);
  OLD_OGL_string(COL_WHITE, cx - 3, cy - 3, "+", OLD_NO_WRAP, OLD_CS_M);
  OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, 0, 0, 0, 0, 0.0f, -1, 1.0f, 0,
               0, 0, 0});
  if (PANEL_rec_draws())
    OGL_scissors_end();
}

void OLD_plot_cool_hud(int) {
  if (!powered())
    return;
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(ren.ic_plot, ren.jc_plot, static_cast<int>(flt[0].dob_x),
                static_cast<int>(flt[0].dob_z), &i1, &j1, &i2, &j2, &x1, &z1,
                &x2, &z2, flt[0].psi, 10.0f * con.nmtomtrs);
  HOOPS_gl_calls &g = HOOPS_gl();
  g.setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF,
             OGL_WRITE_OFF);
  g.begin(GL_LINES);
  each_runway(false, [&](const vec_rwy_struct &r,
                         const std::vector<vec_rwy_pol_struct> &pol) {
    const vec_rwy_pol_struct &lo = pol.front(), &hi = pol.back();
    if (!in_box(lo.xyz[0], x1, z1, x2, z2) &&
        !in_box(hi.xyz[1], x1, z1, x2, z2))
      return;
    colour_index(COL_WHITE, 1.0f);
    g.vertex(hi.xyz[0]), g.vertex(hi.xyz[1]);
    g.vertex(hi.xyz[1]), g.vertex(lo.xyz[1]);
    g.vertex(lo.xyz[1]), g.vertex(lo.xyz[0]);
    g.vertex(lo.xyz[0]), g.vertex(hi.xyz[0]);
    float E[3];
    end_centre(lo, E);
    gates(E, r.psi_true);
    end_centre(hi, E);
    gates(E, r.psi_true + 180.0f);
  });
  g.end();
}

void OLD_update_HITS(int index) {
  if (!stg.avionics || !powered())
    return;
  if (flt[0].fail_stat[FAIL_EFIS_1] == FLT_FAIL_FAILED)
    return;
  const int type = ins_type;
  if (type != TYPE_HITS && type != TYPE_TV)
    return;
  if (type == TYPE_TV && !stg.bom_armed)
    return;
  index = std::clamp(index, 0, 1);
  if (type == TYPE_HITS && !page_buttons(index))
    return;

  int bomb = -1;
  if (type == TYPE_TV) {
    bomb = selected_weapon();
    if (bomb < 0)
      return;
  }
  const view_dims &v = dims();

  int ci, cj, xr, zr;
  float at[3], psi, the, phi;
  if (bomb >= 0) {
    const wpn_struct &w = veh[0].wpn[bomb];
    ci = w.i, cj = w.j, xr = static_cast<int>(w.x), zr = static_cast<int>(w.z);
    at[0] = w.x, at[1] = w.y, at[2] = w.z;
    psi = w.psi_wrl, the = w.the_wrl, phi = w.phi_wrl;
  } else {
    ci = flt[0].i, cj = flt[0].j, xr = static_cast<int>(flt[0].dob_x),
    zr = static_cast<int>(flt[0].dob_z);
    at[0] = ren.view_xyz[0], at[1] = ren.view_xyz[1], at[2] = ren.view_xyz[2];
    psi = flt[0].psi, the = flt[0].the, phi = flt[0].phi;
  }
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(ci, cj, xr, zr, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, psi,
                v.visDIM);

  const float s = ins_size;
  const float dx = type == TYPE_HITS ? 83.0f : 62.0f;
  const float dy1 = type == TYPE_HITS ? -10.0f : -42.0f,
              dy2 = type == TYPE_HITS ? 138.0f : 52.0f;
  const float vx1 = mnw.win_x - dx * s, vy1 = mnw.win_y + dy1 * s;
  const float vx2 = mnw.win_x + dx * s, vy2 = mnw.win_y + dy2 * s;
  PANEL_rec_add({PANEL_draw_kind::viewport, -1, 0, 3, 1.0f, 0, vx1, vy1,
                 vx2 - vx1, vy2 - vy1, 0.0f, -1, 1.0f, 0, 0, 0});
  const bool gl = PANEL_rec_draws();
  if (gl || !HOOPS_gl_is_default()) {
    if (gl) {
      OGL_viewport(3, -1, -1, 1, 1, vx1, vy1, vx2, vy2, v.nearDIM, v.clipDIM,
                   1.0f);
      glRotatef(phi, 0.0f, 0.0f, 1.0f);
      glRotatef(the, -1.0f, 0.0f, 0.0f);
    }
    backdrop(gl);
    if (gl) {
      glRotatef(psi, 0.0f, 1.0f, 0.0f);
      glTranslatef(-at[0], -at[1], -at[2]);
    }
    HOOPS_gl().setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON,
                        OGL_WRITE_ON);
    if (gl) {
      const float fog[4] = {r_sky, g_sky, b_sky, 1.0f};
      const float one[4] = {1.0f, 1.0f, 1.0f, 1.0f};
      glFogfv(GL_FOG_COLOR, fog);
      glFogf(GL_FOG_START, 0.4f * v.fogDIM);
      glFogf(GL_FOG_END, 0.8f * v.fogDIM);
      glLightfv(GL_LIGHT0, GL_AMBIENT, one);
      glLightfv(GL_LIGHT0, GL_DIFFUSE, one);
      glLightfv(GL_LIGHT0, GL_POSITION, v.light);
    }
    terrain_pass(i1, j1, i2, j2, 0);
    terrain_pass(i1, j1, i2, j2, 1);
    if (gl || OLD_hits_runway != plot_runway_static)
      runways(x1, z1, x2, z2, gl);
    if (type == TYPE_HITS)
      OLD_plot_cool_hud(1);
    if (gl)
      OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  }
  PANEL_rec_add({PANEL_draw_kind::viewport, -1, 0, 2, 1.0f, 0, 0.0f, 0.0f, 0.0f,
                 0.0f, 0.0f, -1, 1.0f, 0, 0, 0});

  if (type == TYPE_TV)
    steer(veh[0].wpn[bomb]);
  else
    flight_data();
}

void OLD_hits_reset() { HITS_mode[0] = PAGE_VIEW, HITS_mode[1] = PAGE_MAP; }
