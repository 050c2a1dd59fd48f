// What the engines add to an aircraft's picture: exhaust flames (afterburners,
// rockets, rockets on rotor-blade tips, the take-off rockets) and the
// translucent disc that stands in for a fast-turning propeller or rotor.
#include <cmath>

#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

constexpr float DISC_MIN_RAD_S = 15.0f;  // slower than this the blades show
constexpr int ENGN_JET_LO = 4, ENGN_JET_HI = 5, ENGN_ROCKET = 6, ENGN_TIP_ROCKET = 7;
constexpr int MAX_TIP_FLAMES = 64;  // no rotor carries more blades than this

float rand_ratio() { return static_cast<float>(crt_rand()) / static_cast<float>(CRT_RAND_MAX); }

bool is_rocket(int type) { return type == ENGN_ROCKET || type == ENGN_TIP_ROCKET; }

void disc(int p, int en)
{
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  // Not a number fails the test and draws no disc, as it draws no blades.
  if (!geo_part_here(p, en) || !(f.POINT_tac_rad[en] > DISC_MIN_RAD_S)) return;
  gl.push();
  gl.cull(0);
  // The hub transform of the blades, so disc and blades stand in one place.
  gl.translate(v.Xarm[en], v.Yarm[en], v.Zarm[en]);
  gl.rotate(f.vert_nace_cant_vector[en], 1, 0, 0);
  gl.rotate(-v.side_cant_init[en], 0, 1, 0);
  gl.translate(0.0f, v.vectarmY, v.vectarmZ);
  gl.rotate(v.side_cant_init[en], 0, 1, 0);
  gl.rotate(-f.vert_nace_cant_vector[en], 1, 0, 0);
  gl.rotate(f.vert_disc_cant_cyclic[en], 1, 0, 0);
  gl.rotate(-f.side_disc_cant_cyclic[en], 0, 1, 0);
  gl.rotate(f.tire_rotation[en], 0, 0, 1);
  gl.setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  // From the cockpit the user sees through the disc more.
  gl.color_index(0, p == 0 && !ren.view_is_external ? 0.5f : 1.0f);
  gl.bind(218, 0);
  const float X = geo_base_loc(p, en, static_cast<float>(v.els[en]), 'X');
  const float Z = geo_base_loc(p, en, static_cast<float>(v.els[en]), 'Z');
  const float xyz_rad = std::sqrt(Z * Z + X * X);
  const float xy_rad = xyz_rad * std::cos(f.POINT_cone_rad[en]);
  const float z_rad = -xyz_rad * std::sin(f.POINT_cone_rad[en]);
  // A shallow cone: as the blades cone, the rim is drawn back along the axis.
  gl.begin(GL_TRIANGLE_FAN);
  gl.texcoord(0.5f, 0.5f);
  gl.vertex(0.0f, 0.0f, 0.0f);
  for (int i = 0; i <= 36; i++) {
    const float sn = lookup_sin[i * 10], cs = lookup_cos[i * 10];
    gl.texcoord(0.5f + 0.5f * sn, 0.5f + 0.5f * cs);
    gl.vertex(xy_rad * sn, xy_rad * cs, z_rad);
  }
  gl.end();
  gl.cull(1);
  gl.pop();
}

void thrust_point_flame(int p, int en)
{
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  const int type = en < v.num_engines ? v.engn_type[en] : 0;
  const bool rocket = is_rocket(type);
  if (!geo_thrust_here(p, en) || !f.ENGN_burning_fuel[en]) return;
  if (!(f.ENGN_burner_rat[en] > 0.0f) && !rocket) return;
  const float face = rocket ? v.face_rocket : v.face_jet;
  const float thro = f.CONT_thro_use[en];
  // A negative area, throttle or burner ratio would give sizes that are not
  // numbers: such a flame is not drawn.
  if (!(face >= 0.0f) || (rocket && !(thro >= 0.0f))) return;
  // The root is taken before the division, as the flame has always been sized.
  const float rad = std::sqrt(face) / con.pi;
  const float lighting = r_manual_lighting + g_manual_lighting + b_manual_lighting;
  const float len = rocket ? thro * rad * 30.0f : (0.5f + 0.5f * f.ENGN_burner_rat[en]) * rad * 15.0f;
  const float brt = rocket ? std::sqrt(thro) : f.ENGN_burner_rat[en] * (0.8f - 0.2f * lighting);
  if (!std::isfinite(len) || !std::isfinite(brt)) return;
  const int tex = acf_flame_texture(p, en);
  const float* xyz = f.POINT_XYZ[en];
  if (type != ENGN_TIP_ROCKET) {
    draw_flame(tex, p, en, xyz[0], xyz[1], xyz[2], f.vert_disc_cant_cyclic[en], f.side_disc_cant_cyclic[en], 0.0f,
               len, rad, brt);
    return;
  }
  // One flame per blade tip. A count of 0, below 0 or not a number gives one
  // flame: the step would never bring the angle round to 360.
  const float n = v.num_blades[en];
  const float step = n > 0.0f && std::isfinite(n) ? 360.0f / n : 360.0f;
  const bool fast = f.POINT_tac_rad[en] > DISC_MIN_RAD_S;
  int drawn = 0;
  for (float rot = 0.0f; rot < 360.0f && drawn < MAX_TIP_FLAMES; rot += step, drawn++) {
    const float j = fast ? 360.0f * rand_ratio() : 0.0f;
    draw_flame(tex, p, en, xyz[0], xyz[1], xyz[2], f.vert_disc_cant_cyclic[en], f.side_disc_cant_cyclic[en],
               rot + f.tire_rotation[en] + j, len, rad, brt);
  }
}

}  // namespace

int acf_flame_texture(int p, int en)
{
  const veh_struct& v = veh[p];
  const int type = en >= 0 && en < v.num_engines && en < ACF_ENGINES ? v.engn_type[en] : 0;
  int tex = 0;
  if (is_rocket(type)) tex = 210;
  const bool jet = type == ENGN_JET_LO || type == ENGN_JET_HI;
  // A jet at exactly Mach 2 passes both tests and ends with the fast flame.
  if (jet && v.max_mach_eff <= 2.0f) tex = 209;
  if (jet && v.max_mach_eff >= 2.0f) tex = 208;
  return tex;
}

void draw_flame(int tex, int p, int en, float x, float y, float z, float vert, float side, float proprot, float len,
                float rad, float brt)
{
  const acf_gl_calls& gl = acf_gl();
  gl.bind(tex, 0);
  gl.setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  const float flicker = 0.8f + 0.4f * rand_ratio();
  const float a = std::fmin(std::fmax(brt * flicker, 0.0f), 1.0f);
  gl.color_rgba(1.0f, 1.0f, 1.0f, std::isfinite(a) ? a : 0.0f, 1);
  gl.cull(0);
  gl.push();
  gl.translate(x, y, z);
  gl.rotate(vert, 1, 0, 0);
  gl.rotate(-side, 0, 1, 0);
  if (en >= 0 && en < ACF_ENGINES && veh[p].engn_type[en] == ENGN_TIP_ROCKET) {
    const veh_struct& v = veh[p];
    const flt_struct& f = flt[p];
    gl.rotate(proprot, 0, 0, 1);
    gl.rotate(f.POINT_cone_rad[en] * con.radtodeg, 0, 1, 0);
    gl.rotate((f.POINT_pitch_deg_use[en] - 90.0f) * v.prop_dir[en], 1, 0, 0);
    // The blade's span along its swept elements (none: 0).
    float span = 0.0f;
    const int els = v.els[en] < 0 ? 0 : (v.els[en] > ACF_RINGS ? ACF_RINGS : v.els[en]);
    for (int i = 0; i < els; i++) span += v.element_len[en] * std::cos(v.bladesweep[en][i] * con.degtorad);
    gl.translate(span, 0.0f, 0.0f);
  }
  // The image runs from the top down one side and back up the other.
  const auto t_of = [](int r) { return r <= 180 ? r / 180.0f : 2.0f - r / 180.0f; };
  gl.begin(GL_QUAD_STRIP);
  for (int r = 0; r <= 360; r += 30) {
    const float sn = lookup_sin[r], cs = lookup_cos[r], t = t_of(r);
    gl.texcoord(0.1f, t);
    gl.vertex(rad * sn, rad * cs, 0.0f);
    gl.texcoord(0.0f, t);
    gl.vertex(0.0f, 0.0f, 0.0f);
  }
  gl.end();
  gl.begin(GL_QUAD_STRIP);
  for (int r = 0; r <= 360; r += 30) {
    const float sn = lookup_sin[r], cs = lookup_cos[r], t = t_of(r);
    // A ragged end: every far vertex a little longer or shorter.
    const float g = 0.98f + 0.04f * rand_ratio();
    gl.texcoord(0.1f, t);
    gl.vertex(rad * sn, rad * cs, 0.1f);
    gl.texcoord(1.0f, t);
    gl.vertex(0.4f * rad * sn, 0.4f * rad * cs, len * g);
  }
  gl.end();
  gl.pop();
  gl.cull(1);
}

void acf_engine_effects(int p, int ren_type)
{
  if (ren_type != ACF_REN_WORLD && ren_type != ACF_REN_BODY) return;
  if (acf_editor_build()) return;
  const veh_struct& v = veh[p];
  if (p == 0 && stg.jato_on) {
    const float T = v.jato_thrust;
    // A negative thrust has no root to size the flame by.
    if (T >= 0.0f) {
      draw_flame(211, p, -1, 0.0f, v.jato_Y, v.jato_Z, v.jato_theta, 0.0f, 0.0f, 0.01f * std::sqrt(T),
                 0.001f * std::sqrt(T), 1.0f);
    }
  }
  const int n = v.num_thrustpoints < 0 ? 0 : (v.num_thrustpoints > ACF_ENGINES ? ACF_ENGINES : v.num_thrustpoints);
  for (int en = 0; en < n; en++) {
    disc(p, en);
    thrust_point_flame(p, en);
  }
}
