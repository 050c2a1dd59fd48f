// Bodies, nacelles, gear legs with their fairings and tyres. A body whose
// end section is open is closed there by a cap.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "HL_DRPLANE_crat.h"
#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "hl_gl.h"

namespace {

constexpr int PART_MAIN_BODY = 44;
constexpr int PART_NACELLE_FIRST = 53, PART_NACELLE_LAST = 60;
constexpr int VIEW_FRONT_A = 1500, VIEW_FRONT_B = 1520;

void body_vertex(int p, int q, int s, int r) {
  const acf_gl_calls &gl = acf_gl();
  const veh_struct &v = veh[p];
  gl.normal(v.n_xyz[q][s][r][0], v.n_xyz[q][s][r][1], v.n_xyz[q][s][r][2]);
  gl.texcoord(v.st[q][s][r][0], v.st[q][s][r][1]);
  gl.vertex(v.a_xyz[q][s][r][0], v.a_xyz[q][s][r][1], v.a_xyz[q][s][r][2]);
}

// One strip per pair of sections; taken downward the triangles turn over
// and the skin's inner face shows with back faces culled.
void surface_strips(int p, int q, int sdim, int rdim, bool inside) {
  const acf_gl_calls &gl = acf_gl();
  for (int s = 0; s + 1 < sdim; s++) {
    gl.begin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < rdim; i++) {
      const int r = inside ? rdim - 1 - i : i;
      body_vertex(p, q, s + 1, r);
      body_vertex(p, q, s, r);
    }
    gl.end();
  }
}

// Where a body ends in an open section (a nacelle's exhaust, a tail cut off
// short) the skin alone is a tube: seen from behind, its inner face is culled
// and the body shows as a thin open ring. A fan over the end section closes
// it, as the tip and root caps close a wing. Winding: the strips face out
// with the ring taken in order from section s to s + 1, whichever way the
// ring runs, so the last section's fan faces out in ring order and the first
// section's in reverse.
constexpr float OPEN_END_M = 0.001f;  // a section this small is a point

void end_cap(int p, int q, int s_end, int s_in, int rdim) {
  const acf_gl_calls &gl = acf_gl();
  const veh_struct &v = veh[p];
  float c_end[3] = {0, 0, 0}, c_in[3] = {0, 0, 0};
  for (int r = 0; r < rdim; r++)
    for (int k = 0; k < 3; k++) {
      c_end[k] += v.a_xyz[q][s_end][r][k] / static_cast<float>(rdim);
      c_in[k] += v.a_xyz[q][s_in][r][k] / static_cast<float>(rdim);
    }
  float reach = 0.0f;
  for (int r = 0; r < rdim; r++) {
    const float *a = v.a_xyz[q][s_end][r];
    reach = std::max(reach, pythag(a[0] - c_end[0], a[1] - c_end[1], a[2] - c_end[2]));
  }
  if (!(reach > OPEN_END_M))
    return;
  // Lit as a face looking along the body, away from its inside.
  float n[3] = {c_end[0] - c_in[0], c_end[1] - c_in[1], c_end[2] - c_in[2]};
  const float len = pythag(n[0], n[1], n[2]);
  if (len > 0.0f) {
    for (float &k : n) k /= len;
  } else {
    n[0] = n[1] = 0.0f;
    n[2] = s_end > s_in ? 1.0f : -1.0f;
  }
  const bool in_order = s_end > s_in;
  gl.normal(n[0], n[1], n[2]);
  gl.begin(GL_TRIANGLE_FAN);
  for (int i = 0; i < rdim; i++) {
    const int r = in_order ? i : rdim - 1 - i;
    // One paint texel for the whole cap (the ring's first point's): the
    // ring's coordinates would draw the skin's stripes across the end.
    gl.texcoord(v.st[q][s_end][0][0], v.st[q][s_end][0][1]);
    gl.vertex(v.a_xyz[q][s_end][r][0], v.a_xyz[q][s_end][r][1], v.a_xyz[q][s_end][r][2]);
  }
  gl.end();
}

void turn_part(int p, int q) {
  const acf_gl_calls &gl = acf_gl();
  const veh_struct &v = veh[p];
  gl.rotate(v.part_psi[q], 0, -1, 0);
  gl.rotate(v.part_the[q], 1, 0, 0);
  gl.rotate(v.part_phi[q], 0, 0, -1);
}

void draw_body(int p, int en, int sdim, int rdim) {
  const acf_gl_calls &gl = acf_gl();
  const veh_struct &v = veh[p];
  gl.translate(v.Xarm[en], v.Yarm[en], v.Zarm[en]);
  if (en >= PART_NACELLE_FIRST) {
    const int e = en - PART_NACELLE_FIRST;
    gl.rotate(flt[p].vert_nace_cant_vector[e], 1, 0, 0);
    gl.rotate(v.side_cant_init[e], 0, -1, 0);
  }
  turn_part(p, en);
  if (en == PART_MAIN_BODY && acf_inside_view_wanted(p))
    surface_strips(p, en, sdim, rdim, true);
  surface_strips(p, en, sdim, rdim, false);
  if (sdim >= 2) {
    end_cap(p, en, 0, 1, rdim);
    end_cap(p, en, sdim - 1, sdim - 2, rdim);
  }
}

void draw_strut(int p, int en, float dx, float dy, float dz) {
  const acf_gl_calls &gl = acf_gl();
  const veh_struct &v = veh[p];
  const float psi = std::atan2(-dx, -dz) * con.radtodeg;
  const float the =
      std::atan2(-dy, std::sqrt(dx * dx + dz * dz)) * con.radtodeg;
  const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
  float rad = v.tire_radius[en];
  if (v.gear_type[en] != 1)
    rad = std::min(0.2f * v.tire_radius[en], v.tire_swidth[en]);
  gl.rotate(psi, 0, 1, 0);
  gl.rotate(the, -1, 0, 0);
  gl.begin(GL_QUAD_STRIP);
  for (int a = 0; a <= 360; a += 45) {
    const float c = lookup_cos[a], s = lookup_sin[a];
    const float ts = static_cast<float>(a) / 360.0f * 16.0f / 1024.0f;
    gl.normal(-c, s, 0.0f);
    gl.texcoord(ts, 131.0f / 1024.0f);
    gl.vertex(-rad * c, rad * s, len);
    gl.texcoord(ts, 259.0f / 1024.0f);
    gl.vertex(-rad * c, rad * s, 0.0f);
  }
  gl.end();
  gl.rotate(-the, -1, 0, 0);
  gl.rotate(-psi, 0, 1, 0);
}

void draw_gear(int p, int en) {
  const acf_gl_calls &gl = acf_gl();
  const veh_struct &v = veh[p];
  const flt_struct &f = flt[p];
  const float dx = v.gear_xnodef[en] - v.Xarm[en];
  const float dy = v.gear_ynodef[en] - v.Yarm[en] + f.tire_vrt_def_veh[en];
  const float dz = v.gear_znodef[en] - v.Zarm[en];
  gl.translate(v.Xarm[en] + dx, v.Yarm[en] + dy, v.Zarm[en] + dz);
  draw_strut(p, en, dx, dy, dz);
  if (v.is_skid_gear && (en == 67 || en == 68)) {
    const int m = en + 2;
    const float theta = acf_skid_slope(
        v.gear_ynodef[en] + f.tire_vrt_def_veh[en], v.gear_znodef[en],
        v.gear_ynodef[m] + f.tire_vrt_def_veh[m], v.gear_znodef[m]);
    gl.rotate(-theta * con.radtodeg, -1, 0, 0);
  }
  gl.rotate(v.gear_lonE[en] - v.gear_lonN[en], -1, 0, 0);
  gl.rotate(v.gear_latN[en] - v.gear_latE[en], 0, 0, 1);
  gl.rotate(v.gear_axiN[en], 0, 1, 0);
  gl.rotate(f.tire_steer[en], 0, -1, 0);
  const int k = en - 6;
  if (geo_part_here(p, k)) {
    gl.push();
    turn_part(p, k);
    surface_strips(p, k, f_body_s_DIM(p, k, 0), f_body_r_DIM(k, 0), false);
    gl.pop();
  }
  const float xh = v.tire_swidth[en], rh = 0.8f * v.tire_radius[en];
  for (const acf_tyre &t : acf_tyres(v.gear_type[en], xh, rh)) {
    acf_gl().tyre(t.x, 0.0f, t.z, xh, 0.7f * xh, rh, v.tire_radius[en], 0.0f,
                  f.tire_rotation[en]);
  }
}

} // namespace

bool acf_inside_view_wanted(int p) {
  if (plg.disable_twosided_fuselage)
    return false;
  const veh_struct &v = veh[p];
  const bool front =
      ren.view_type_act == VIEW_FRONT_A || ren.view_type_act == VIEW_FRONT_B;
  return ren.view_is_external || (v.draw_in_geo_frnt_views && front) ||
         (v.draw_in_geo_side_views && !front);
}

acf_tyre_set acf_tyres(int gear_type, float xh, float rh) {
  const auto set = [](std::initializer_list<acf_tyre> l) {
    acf_tyre_set s;
    for (const acf_tyre &t : l)
      s.t[s.n++] = t;
    return s;
  };
  switch (gear_type) {
  case 2:
    return set({{0, 0}});
  case 3:
    return set({{-1.5f * xh, 0}, {1.5f * xh, 0}});
  case 4:
    return set({{0, -1.5f * rh}, {0, 1.5f * rh}});
  case 5:
    return set({{-1.5f * xh, -1.5f * rh},
                {1.5f * xh, -1.5f * rh},
                {-1.5f * xh, 1.5f * rh},
                {1.5f * xh, 1.5f * rh}});
  case 6:
    return set({{-1.5f * xh, -2.5f * rh},
                {1.5f * xh, -2.5f * rh},
                {-1.5f * xh, 0},
                {1.5f * xh, 0},
                {-1.5f * xh, 2.5f * rh},
                {1.5f * xh, 2.5f * rh}});
  case 7:
    return set(
        {{-1.5f * xh, 0}, {1.5f * xh, 0}, {-4.5f * xh, 0}, {4.5f * xh, 0}});
  // The front pair of this bogie sits off centre (-1.5 and +2 half widths):
  // kept as the stored aircraft's paint and gear doors expect it.
  case 8:
    return set({{-1.5f * xh, -2.0f * rh},
                {2.0f * xh, -2.0f * rh},
                {-2.0f * xh, 2.0f * rh},
                {2.0f * xh, 2.0f * rh},
                {-4.5f * xh, 2.0f * rh},
                {4.5f * xh, 2.0f * rh}});
  default:
    return acf_tyre_set{};
  }
}

float acf_skid_slope(float h, float z, float h_partner, float z_partner) {
  const float dz = z_partner - z;
  if (dz == 0.0f)
    return 0.0f;
  return std::atan((h - h_partner) / dz);
}

void draw_body_or_gear(int p, int en, int sdim, int rdim) {
  if (en >= PART_MAIN_BODY && en <= PART_NACELLE_LAST)
    draw_body(p, en, sdim, rdim);
  else if (en >= DEF_PART_GEAR_FIRST && en <= DEF_PART_GEAR_LAST)
    draw_gear(p, en);
}
