// Drawing stores (body, fin pairs) wherever their record places them, and the
// force display of the user's aircraft: thrust-point forces, wing-element
// forces and blade-element air velocities.
#include <cmath>

#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_OBJ_handon.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"

namespace {

// Texture number of station 0 on aircraft slot 0; plot_weapon adds ACF_WPN_STATIONS for each slot
// and one for each station.
constexpr int STORE_SKIN_FIRST = 7701;
constexpr int COL_GREEN = 44, COL_GREY = 49, COL_RED = 51, COL_YELLOW = 58;
constexpr int LAST_SHOWN_WING = 27;  // pylons show no forces

// Opens and closes its own primitive, so it must not be called between a begin and an end. The
// colour is whatever the caller set last.
void line(float x1, float y1, float z1, float x2, float y2, float z2)
{
  const acf_gl_calls& gl = acf_gl();
  gl.begin(GL_LINES);
  gl.vertex(x1, y1, z1);
  gl.vertex(x2, y2, z2);
  gl.end();
}

// One fin corner: texture place and position in the fin's own plane. There is no y because fins
// are built flat and then rotated to their dihedral.
struct fin_vertex {
  float s, t, x, z;
};

// Emits one face with a single flat normal. The caller must already have opened GL_QUADS.
void fin_quad(float ny, const fin_vertex (&q)[4])
{
  const acf_gl_calls& gl = acf_gl();
  gl.normal(0.0f, ny, 0.0f);
  for (const fin_vertex& c : q) {
    gl.texcoord(c.s, c.t);
    gl.vertex(c.x, 0.0f, c.z);
  }
}

// Each record entry is a pair: one fin towards -X, one towards +X. Every fin is drawn as two faces
// with opposite normals and reversed corner order, so it is lit and visible from both sides.
void fins(const wpn_struct& w)
{
  const acf_gl_calls& gl = acf_gl();
  for (int i = 0; i < WPN_FINS; i++) {
    const float b = w.mis_fin_semilen[i], cr = w.mis_fin_cr[i], ct = w.mis_fin_ct[i], z = w.mis_fin_z[i];
    // Written as negated tests so that a NaN length is skipped too. One chord may be zero: the fin
    // then tapers to a point.
    if (!(b > 0.01f) || !(cr > 0.01f || ct > 0.01f)) continue;
    const float sn = std::sin(w.mis_fin_sweep[i] * con.degtorad), cs = std::cos(w.mis_fin_sweep[i] * con.degtorad);
    // z marks the quarter chord at the root: with z = 1.0 and cr = 0.4 the root runs from 0.9 to
    // 1.3. Sweep turns the semi-length itself, so 1.0 at 30 degrees puts the tip 0.5 further along
    // +Z and only 0.866 out.
    const float zle_r = z - 0.25f * cr, zte_r = z + 0.75f * cr;
    const float zle_t = z - 0.25f * ct + sn * b, zte_t = z + 0.75f * ct + sn * b;
    const float xt = cs * b;
    // The four pairs sit side by side on the skin, 42 texels of 512 apart.
    const float s_os = static_cast<float>(i) * 42.0f / 512.0f;
    const float s_le = s_os + 0.5137f, s_te = s_os + 0.5898f;
    const float d0 = w.mis_fin_dihed[i][0], d1 = w.mis_fin_dihed[i][1];
    // A positive dihedral raises the tip on either side, hence the opposite signs. Each turn is
    // undone by its inverse, so the next pair starts from the store's own axes.
    gl.rotate(-d0, 0, 0, 1);
    gl.begin(GL_QUADS);
    fin_quad(1.0f, {{s_te, 0.0f, -xt, zte_t}, {s_le, 0.0f, -xt, zle_t}, {s_le, 0.5f, 0.0f, zle_r}, {s_te, 0.5f, 0.0f, zte_r}});
    fin_quad(-1.0f, {{s_le, 1.0f, -xt, zle_t}, {s_te, 1.0f, -xt, zte_t}, {s_te, 0.5f, 0.0f, zte_r}, {s_le, 0.5f, 0.0f, zle_r}});
    gl.end();
    gl.rotate(d0, 0, 0, 1);
    gl.rotate(d1, 0, 0, 1);
    gl.begin(GL_QUADS);
    fin_quad(1.0f, {{s_te, 0.5f, 0.0f, zte_r}, {s_le, 0.5f, 0.0f, zle_r}, {s_le, 1.0f, xt, zle_t}, {s_te, 1.0f, xt, zte_t}});
    fin_quad(-1.0f, {{s_le, 0.5f, 0.0f, zle_r}, {s_te, 0.5f, 0.0f, zte_r}, {s_te, 0.0f, xt, zte_t}, {s_le, 0.0f, xt, zle_t}});
    gl.end();
    gl.rotate(-d1, 0, 0, 1);
  }
}

// Draws four blades' element velocities relative to the thrust point, so the caller must have
// translated there first. en must be below ACF_ENGINES for draw_force to treat the values as
// velocities.
void blade_velocities(int en)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const float s = f.side_disc_cant_cyclic[en] * con.degtorad, c = f.vert_disc_cant_cyclic[en] * con.degtorad;
  const float ss = std::sin(s), cs = std::cos(s), sc = std::sin(c), cc = std::cos(c);
  // The disc's turn without its spin: by c about +X, then by -s about +Y.
  const auto turn = [&](float x, float y, float z, float* out) {
    // Applied to a vector, the Y turn comes first and the X turn works on its result.
    const float x1 = x * cs - z * ss, z1 = x * ss + z * cs;
    out[0] = x1;
    out[1] = y * cc - z1 * sc;
    out[2] = y * sc + z1 * cc;
  };
  const int els = v.els[en] < 0 ? 0 : (v.els[en] > ACF_ELEMS ? ACF_ELEMS : v.els[en]);
  for (int bld = 0; bld < 4; bld++) {
    for (int el = 0; el < els; el++) {
      const float vel = f.v_el[en][el][bld];
      // del_dir splits the speed between the disc plane and its Z axis: 100 at 30 degrees gives
      // 86.6 in the plane and 50 along +Z.
      const float sv = std::sin(f.del_dir[en][el][bld] * con.degtorad);
      const float cv = std::cos(f.del_dir[en][el][bld] * con.degtorad);
      const float r = geo_base_loc(0, en, static_cast<float>(el) + 0.5f, 'X');
      // Blade 0 points along +Y of the disc, 1 along +X, 2 along -Y, 3 along -X.
      float pos[3] = {0, 0, 0}, vp[3] = {0, 0, sv * vel};
      // The in-plane part is square to the blade and runs the same way round for all four,
      // clockwise seen from +Z.
      switch (bld) {
        case 0: pos[1] = r, vp[0] = cv * vel; break;
        case 1: pos[0] = r, vp[1] = -cv * vel; break;
        case 2: pos[1] = -r, vp[0] = -cv * vel; break;
        default: pos[0] = -r, vp[1] = cv * vel; break;
      }
      float pa[3], va[3];
      turn(pos[0], pos[1], pos[2], pa);
      turn(vp[0], vp[1], vp[2], va);
      draw_force(pa[0], pa[1], pa[2], 3.0f * va[0], 3.0f * va[1], 3.0f * va[2], en, el, 1);
    }
  }
}

}  // namespace

// Uses the world position and angles held in the record, so for a carried store attach_weapon must
// have run first.
void plot_weapon(int p, int w)
{
  if (p < 0 || p >= ACF_SLOTS || w < 0 || w >= ACF_WPN_STATIONS) return;
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  const wpn_struct& s = v.wpn[w];
  gl.bind(STORE_SKIN_FIRST + ACF_WPN_STATIONS * p + w, 0);
  gl.push();
  gl.translate(s.x, s.y, s.z);
  // Heading, pitch, roll in this order make the vertices roll first, matching turn() in the stores
  // code. Reordering them would tilt the store away from its computed attitude.
  gl.rotate(-s.psi_wrl, 0, 1, 0);
  gl.rotate(-s.the_wrl, -1, 0, 0);
  gl.rotate(-s.phi_wrl, 0, 0, 1);
  for (int sec = 0; sec + 1 < ACF_WPN_SECTS; sec++) {
    gl.begin(GL_TRIANGLE_STRIP);
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      for (int k : {sec + 1, sec}) {
        const float* n = v.wpn_n_xyz[w][k][r];
        gl.normal(n[0], n[1], n[2]);
        gl.texcoord(v.wpn_st[w][k][r][0], v.wpn_st[w][k][r][1]);
        gl.vertex(v.body_X[w][k][r], v.body_Y[w][k][r], v.body_Z[w][k][r]);
      }
    }
    gl.end();
  }
  fins(s);
  // The fins need the store's matrix; the chute below takes the store's position itself, so the
  // matrix must be restored before it.
  gl.pop();
  // A store still on its rack keeps its chute packed; once released (a free
  // flyer in action) it trails fully open behind the store. The editor only
  // ever shows stores on their racks.
  const bool carried = s.type != 0 && !(s.free_flyer && s.action_mode);
  if (!carried && s.mis_drag_chute_S > 0.0f && !acf_editor_build()) {
    const float at[3] = {s.x, s.y, s.z};
    gl.chute(at, s.chute_vector_wrl, s.mis_drag_chute_S, 1.0f);
  }
}

// en selects the meaning: below ACF_ENGINES a thrust point, drawn as one arrow, otherwise a wing
// part. Wing forces are scaled by element count over 4, so 8 elements double each line, offsetting
// the smaller share each one carries.
void draw_force(float x, float y, float z, float fx, float fy, float fz, int en, int el, char is_velocity)
{
  const acf_gl_calls& gl = acf_gl();
  if (en < ACF_ENGINES) {
    if (is_velocity) {
      gl.color_index(COL_GREY, 1.0f);
      gl.point_size(3.0f);
      gl.begin(GL_POINTS);
      gl.vertex(x, y, z);
      gl.end();
      gl.point_size(1.0f);
    }
    const float vs = scn.vis_scale;
    gl.color_index(is_velocity ? COL_GREY : COL_GREEN, 1.0f);
    line(x, y, z, x + fx * vs, y + fy * vs, z + fz * vs);
    return;
  }
  if (en >= ACF_PARTS || el < 0 || el >= ACF_ELEMS) return;
  // A wing element's force is held as (side, normal, axial) in its flight-path
  // axes: green normal, red axial, yellow side, turned by its angle of attack.
  const float scale = static_cast<float>(veh[0].els[en]) * scn.vis_scale / 4.0f;
  gl.push();
  gl.translate(x, y, z);
  gl.rotate(flt[0].alpha_el[en][el][0], -1, 0, 0);
  gl.color_index(COL_GREEN, 1.0f);
  line(0, 0, 0, 0, fy * scale, 0);
  gl.color_index(COL_RED, 1.0f);
  // Red and yellow both start at the tip of the green line, not at the element.
  line(0, fy * scale, 0, 0, fy * scale, fz * scale);
  gl.color_index(COL_YELLOW, 1.0f);
  line(0, fy * scale, 0, fx * scale, fy * scale, 0);
  gl.pop();
}

float fltmax3(float x1, float x2, float x3)
{
  const float m = x1 > x2 ? x1 : x2;
  return x3 > m ? x3 : m;
}

// Only slot 0 is shown, since draw_force reads that slot's data. Level 1 adds thrust points, 2
// wing elements and 4 blade velocities. Everything is drawn in the matrix current at the call.
void acf_force_display(int p)
{
  if (p != 0) return;
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  gl.setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  const int level = scn.vis_math_level;
  if (level > 0) {
    // The clamp keeps a bad count in the record from indexing past the thrust-point arrays.
    const int n = v.num_thrustpoints < 0 ? 0 : (v.num_thrustpoints > ACF_ENGINES ? ACF_ENGINES : v.num_thrustpoints);
    for (int en = 0; en < n; en++) {
      gl.push();
      gl.translate(f.POINT_XYZ[en][0], f.POINT_XYZ[en][1], f.POINT_XYZ[en][2]);
      // Every thrust point's force shows, present or not.
      draw_force(0, 0, 0, f.force_XYZ[en][0][0], f.force_XYZ[en][0][1], f.force_XYZ[en][0][2], en, 0, 0);
      if (level > 3 && geo_part_here(0, en)) blade_velocities(en);
      gl.pop();
    }
  }
  if (level > 1) {
    for (int en = DEF_PART_WING_FIRST; en <= LAST_SHOWN_WING; en++) {
      if (!geo_part_here(0, en)) continue;
      const int els = v.els[en] < 0 ? 0 : (v.els[en] > ACF_ELEMS ? ACF_ELEMS : v.els[en]);
      for (int el = 0; el < els; el++) {
        // Half a step in, so the force starts at the element's middle: element 0 at 0.5, element 1
        // at 1.5.
        const float e = static_cast<float>(el) + 0.5f;
        draw_force(geo_base_loc(0, en, e, 'X'), geo_base_loc(0, en, e, 'Y'), geo_base_loc(0, en, e, 'Z'),
                   f.force_XYZ[en][el][0], f.force_XYZ[en][el][1], f.force_XYZ[en][el][2], en, el, 0);
      }
    }
  }
}
