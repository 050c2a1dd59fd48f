// The part drawer: propeller and rotor blades, wings with their moving
// control surfaces, and pylons. The stored mesh is never changed; every
// motion is a turn of the modelview about a pivot taken from the mesh.
#include <cmath>
#include <initializer_list>

#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_TYPES.h"
#include "hl_gl.h"

namespace {

// Faster than this a propeller shows as a disc, drawn with the engine effects.
constexpr float BLADES_MAX_RAD_S = 15.0f;
constexpr int FAIL_FLAPS_LEFT = 28, FAIL_FLAPS_RIGHT = 29;

// A list of ring points, without allocating: the drawing runs every frame.
struct ring_list {
  int r[ACF_BODY_POINTS + 2];
  int n = 0;
  ring_list() = default;
  ring_list(std::initializer_list<int> l)
  {
    for (int v : l) push_back(v);
  }
  void push_back(int v) { r[n++] = v; }
  const int* begin() const { return r; }
  const int* end() const { return r + n; }
};

void vert(int p, int en, int s, int r)
{
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  gl.texcoord(v.st[en][s][r][0], v.st[en][s][r][1]);
  gl.vertex(v.a_xyz[en][s][r][0], v.a_xyz[en][s][r][1], v.a_xyz[en][s][r][2]);
}

// One strip between section s + 1 and s over the listed ring points, with
// the normal of section s serving both vertices.
void strip(int p, int en, int s, const ring_list& ring)
{
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  gl.begin(GL_TRIANGLE_STRIP);
  for (int r : ring) {
    gl.normal(v.n_xyz[en][s][r][0], v.n_xyz[en][s][r][1], v.n_xyz[en][s][r][2]);
    vert(p, en, s + 1, r);
    vert(p, en, s, r);
  }
  gl.end();
}

ring_list ring_without(int rdim, int a, int b)
{
  ring_list out;
  for (int r = 0; r < rdim; r++) {
    if (r != a && r != b) out.push_back(r);
  }
  return out;
}

void cap(int p, int en, int s, const ring_list& ring, const float* n)
{
  const acf_gl_calls& gl = acf_gl();
  if (n) gl.normal(n[0], n[1], n[2]);
  gl.begin(GL_TRIANGLE_FAN);
  for (int r : ring) vert(p, en, s, r);
  gl.end();
}

void draw_propeller(int p, int en, int sdim, int rdim)
{
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  gl.translate(v.Xarm[en], v.Yarm[en], v.Zarm[en]);
  gl.rotate(f.vert_nace_cant_vector[en], 1, 0, 0);
  gl.rotate(-v.side_cant_init[en], 0, 1, 0);
  gl.translate(0.0f, v.vectarmY, v.vectarmZ);
  gl.rotate(v.side_cant_init[en], 0, 1, 0);
  gl.rotate(-f.vert_nace_cant_vector[en], 1, 0, 0);
  gl.rotate(f.vert_disc_cant_cyclic[en], 1, 0, 0);
  gl.rotate(-f.side_disc_cant_cyclic[en], 0, 1, 0);
  gl.rotate(f.tire_rotation[en], 0, 0, 1);
  // Not a number fails this test too, and draws no blades.
  if (!(f.POINT_tac_rad[en] <= BLADES_MAX_RAD_S)) return;
  // A blade without elements has no sections to join or cap.
  if (sdim < 2) return;
  gl.front_face(GL_CCW);
  ring_list all;
  for (int r = 0; r < rdim; r++) all.push_back(r);
  ring_list tip;
  for (int r = 0; r < rdim - 1; r++) {
    if (r != 5 && r != 8) tip.push_back(r);
  }
  for (int i = 0; static_cast<float>(i) < v.num_blades[en]; i++) {
    gl.push();
    gl.rotate(static_cast<float>(i) * 360.0f / v.num_blades[en], 0, 0, 1);
    gl.rotate(f.POINT_cone_rad[en] * con.radtodeg, 0, 1, 0);
    gl.rotate((f.POINT_pitch_deg_use[en] - 90.0f) * v.prop_dir[en], 1, 0, 0);
    for (int s = 0; s + 1 < sdim; s++) {
      gl.begin(GL_TRIANGLE_STRIP);
      for (int r : all) {
        gl.normal(v.n_xyz[en][s + 1][r][0], v.n_xyz[en][s + 1][r][1], v.n_xyz[en][s + 1][r][2]);
        vert(p, en, s + 1, r);
        gl.normal(v.n_xyz[en][s][r][0], v.n_xyz[en][s][r][1], v.n_xyz[en][s][r][2]);
        vert(p, en, s, r);
      }
      gl.end();
    }
    cap(p, en, sdim - 1, tip, nullptr);
    gl.pop();
  }
  gl.front_face(GL_CW);
}

float surface_deflection(const veh_struct& v, const flt_struct& f, int en, int e)
{
  float d = 0.0f;
  if (v.ail1[en][e]) d = f.ail1_def[en];
  if (v.ail2[en][e]) d = f.ail2_def[en];
  if (v.elev[en][e]) d = f.elev_def[en];
  if (v.rudd[en][e]) d = f.rudd_def[en];
  if (v.flap[en][e]) d = -f.flap_def[en];
  return d;
}

void draw_wing(int p, int en, int sdim, int rdim)
{
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  const int gone_slot = v.is_left[en] ? FAIL_FLAPS_LEFT : FAIL_FLAPS_RIGHT;
  const bool flap_gone = f.fail_stat[gone_slot] == FLT_FAIL_FAILED;
  const float sindi = v.lat_sign[en] * std::sin(v.dihed1[en] * con.degtorad);
  const float cosdi = std::cos(v.dihed1[en] * con.degtorad);
  const float n_root[3] = {-sindi, cosdi, 0.0f}, n_tip[3] = {sindi, cosdi, 0.0f};

  gl.translate(v.Xarm[en], v.Yarm[en], v.Zarm[en]);
  if (std::fabs(f.foil_swe_inc[en]) > 0.01f) gl.rotate(-f.foil_swe_inc[en] * v.lat_sign[en], -sindi, cosdi, 0.0f);
  if (std::fabs(f.foil_dih_inc[en]) > 0.01f) gl.rotate(f.foil_dih_inc[en] * v.lat_sign[en], 0, 0, 1);
  gl.translate(-v.Xarm[en], -v.Yarm[en], -v.Zarm[en]);
  if (v.lat_sign[en] > 0.0f) gl.front_face(GL_CCW);

  for (int s = 0; s < sdim; s += 2) {
    const int e = s / 2;
    gl.push();
    if (std::fabs(f.elem_inc_inc[en][e]) > 0.01f) {
      gl.translate(v.Xarm[en], v.Yarm[en], v.Zarm[en] + 0.25f * v.Croot[en]);
      gl.rotate(f.elem_inc_inc[en][e], cosdi, sindi, 0.0f);
      gl.translate(-v.Xarm[en], -v.Yarm[en], -(v.Zarm[en] + 0.25f * v.Croot[en]));
    }
    const float con_def = surface_deflection(v, f, en, e);
    const bool has_flap = v.flap[en][e] != 0;
    bool have_def_con = std::fabs(con_def) > 0.0f || (has_flap && flap_gone);
    const bool cap_lo = have_def_con && s == 0;
    const bool cap_hi = have_def_con && s == sdim - 2;
    // A turned surface leaves a cut-out closed from hinge point to hinge point.
    strip(p, en, s, have_def_con ? ring_without(rdim, 6, 7) : ring_without(rdim, 5, 8));
    if (has_flap && flap_gone) have_def_con = false;

    const ring_list surface = {5, 6, 7, 8, 5};
    gl.push();
    if (have_def_con) {
      const float* co = v.co_xyz[en][s];
      const float* ca = v.ca_xyz[en][s];
      gl.translate(co[0], co[1], co[2]);
      gl.rotate(-con_def * v.lat_sign[en], ca[0], ca[1], ca[2]);
      gl.translate(-co[0], -co[1], -co[2]);
      strip(p, en, s, surface);
    }
    if (cap_lo) {
      gl.normal(n_root[0], n_root[1], n_root[2]);
      gl.begin(GL_TRIANGLES);
      for (int r : {8, 7, 5}) vert(p, en, s, r);
      gl.end();
    }
    if (cap_hi) {
      gl.normal(n_tip[0], n_tip[1], n_tip[2]);
      gl.begin(GL_TRIANGLES);
      for (int r : {5, 7, 8}) vert(p, en, s + 1, r);
      gl.end();
    }
    gl.pop();
    // A type-5 flap shows in its stowed place as well as deflected.
    if (have_def_con && has_flap && v.flap_type == 5) strip(p, en, s, surface);
    acf_hinged_plates(p, en, s);

    if (s == 0) {
      ring_list ring;
      for (int r = rdim - 2; r >= 0; r--) {
        if (!(cap_lo && (r == 6 || r == 7))) ring.push_back(r);
      }
      cap(p, en, 0, ring, n_root);
    }
    if (s == sdim - 2) {
      ring_list ring;
      for (int r = 0; r <= rdim - 2; r++) {
        if (!(cap_hi && (r == 6 || r == 7))) ring.push_back(r);
      }
      cap(p, en, s + 1, ring, n_tip);
    }
    gl.pop();
  }
  if (v.lat_sign[en] > 0.0f) gl.front_face(GL_CW);
}

void draw_pylon(int p, int en, int sdim, int rdim)
{
  const acf_gl_calls& gl = acf_gl();
  // Without elements there is no section to cap.
  if (sdim < 2) return;
  const bool right = veh[p].lat_sign[en] > 0.0f;
  if (right) gl.front_face(GL_CCW);
  ring_list all;
  for (int r = 0; r < rdim; r++) all.push_back(r);
  for (int s = 0; s < sdim; s += 2) strip(p, en, s, all);
  ring_list root, tip;
  for (int r = rdim - 2; r >= 0; r--) {
    if (r != 5 && r != 8) root.push_back(r);
  }
  for (int r = 0; r <= rdim - 2; r++) {
    if (r != 5 && r != 8) tip.push_back(r);
  }
  cap(p, en, 0, root, nullptr);
  cap(p, en, sdim - 1, tip, nullptr);
  if (right) gl.front_face(GL_CW);
}

}  // namespace

void plot_plane_part(int p, int en)
{
  if (en < 0 || en >= ACF_PARTS) return;
  const acf_gl_calls& gl = acf_gl();
  const int sdim = f_body_s_DIM(p, en, 0), rdim = f_body_r_DIM(en, 0);
  gl.push();
  if (en < ACF_ENGINES) draw_propeller(p, en, sdim, rdim);
  else if (en <= DEF_PART_MISC_WING_LAST) draw_wing(p, en, sdim, rdim);
  else if (en <= DEF_PART_LIFT_LAST) draw_pylon(p, en, sdim, rdim);
  else draw_body_or_gear(p, en, sdim, rdim);
  gl.pop();
}
