// Point-light batches, and the aircraft's own lights: landing, taxi, beacons,
// tail light, and the navigation lights, strobes and fin beacons at the tips
// of whichever wing and fin parts are there.
#include "HL_DRPLANE_lites.h"

#include <cmath>

#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

constexpr int LITE_ATLAS = 225;
constexpr float GLOW_MAX_DIS_SQR = 150000.0f;  // about 387 m: farther, no ground glow
constexpr float SUPPLY_MIN = 0.1f;
constexpr float EDITOR_SIZE_MULT = 0.01f;

// The atlas cells (reg_st, str_st, sha_st) and the glow square (sha_geo) are
// the program's shared tables.

float sqr(float v) { return v * v; }

bool here(int p, int en) { return geo_part_here(p, en) != 0; }
float tip(int p, int en, char axis) { return geo_base_loc(p, en, static_cast<float>(veh[p].els[en]), axis); }

}  // namespace

void util_point_lite_init(int force_textured)
{
  const acf_gl_calls& gl = acf_gl();
  // The editor has no setting for it: its lights are always sprites.
  ren.tex_lites = force_textured || acf_editor_build() ? 1 : stg.drawtexlites;
  if (ren.tex_lites) {
    gl.setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
    gl.bind(LITE_ATLAS, 0);
  } else {
    gl.setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
    gl.begin(GL_POINTS);
  }
  ren.size_prv = -999.0f;
  // The simulator's sprites follow its zoom; the editor's keep one scale.
  ren.size_mult = acf_editor_build() ? EDITOR_SIZE_MULT : 0.02f / ren.zoom_act;
}

void util_point_lite_setref(float x, float y, float z, float the, float psi, float phi)
{
  if (!ren.tex_lites) return;
  ren.x_matrix = x - ren.view_xyz[0];
  ren.y_matrix = y - ren.view_xyz[1];
  ren.z_matrix = z - ren.view_xyz[2];
  ren.the_matrix = the;
  ren.psi_matrix = psi;
  ren.phi_matrix = phi;
  ren.matrix_is_tilted = std::fabs(the) > 0.0f || std::fabs(psi) > 0.0f || std::fabs(phi) > 0.0f;
}

void util_point_lite_draw(float x, float y, float z, float r, float g, float b, float a, float size, int i1, int i2,
                          int lit_type)
{
  (void)i2;
  const acf_gl_calls& gl = acf_gl();
  // The editor shows every light at its full alpha.
  const float f = acf_editor_build() ? 1.0f : flt_seedrand(0.35f, 1.0f, i1);
  gl.color_rgba(r, g, b, a * f, 1);
  if (!ren.tex_lites) {
    if (size != ren.size_prv) {
      ren.size_prv = size;
      gl.end();
      gl.point_size(size);
      gl.begin(GL_POINTS);
    }
    gl.vertex(x, y, z);
    return;
  }
  // The offset is added unturned: close enough for sizing, and cheap.
  const float dis_sqr = sqr(ren.x_matrix + x) + sqr(ren.y_matrix + y) + sqr(ren.z_matrix + z);
  const float h = dis_sqr > 0.0f ? size * ren.size_mult * std::pow(dis_sqr, 0.35f) : 0.0f;
  gl.push();
  gl.translate(x, y, z);
  if (ren.matrix_is_tilted) {
    gl.rotate(ren.phi_matrix, 0, 0, 1);
    gl.rotate(ren.the_matrix, -1, 0, 0);
    gl.rotate(ren.psi_matrix, 0, 1, 0);
  }
  if (lit_type == LITE_GLOW && dis_sqr < GLOW_MAX_DIS_SQR) {
    gl.depth_test(0);
    gl.begin(GL_QUADS);
    for (int i = 0; i < 4; i++) {
      gl.texcoord(sha_st[i][0], sha_st[i][1]);
      gl.vertex(sha_geo[i][0], sha_geo[i][1], sha_geo[i][2]);
    }
    gl.end();
    gl.depth_test(1);
  }
  gl.rotate(-ren.final_psi, 0, 1, 0);
  gl.rotate(-ren.final_the, -1, 0, 0);
  const float(*st)[2] = lit_type == LITE_STROBE ? str_st : reg_st;
  const float corner[4][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
  gl.begin(GL_QUADS);
  for (int i = 0; i < 4; i++) {
    gl.texcoord(st[i][0], st[i][1]);
    gl.vertex(corner[i][0], corner[i][1], 0.0f);
  }
  gl.end();
  gl.pop();
}

void util_point_lite_close()
{
  if (ren.tex_lites) return;
  const acf_gl_calls& gl = acf_gl();
  gl.end();
  gl.point_size(1.0f);
}

acf_tip_parts acf_tip_choice(int p)
{
  acf_tip_parts t = {8, 9, 18, 18};
  // Only the right-hand tips are compared, neighbour with neighbour; a tie
  // keeps the inner pair.
  for (int right = 11; right <= 15; right += 2) {
    if (here(p, right) && here(p, right - 2) && tip(p, right, 'X') > tip(p, right - 2, 'X')) {
      t.rednav = right - 1;
      t.grnnav = right;
    }
  }
  if (here(p, 19) && here(p, 18)) {
    const float y19 = tip(p, 19, 'Y'), y18 = tip(p, 18, 'Y');
    if (y19 > y18) t.rotbc1 = t.rotbc2 = 19;
    if (std::fabs(y19 - y18) < 0.01f) t.rotbc1 = 18, t.rotbc2 = 19;
  }
  return t;
}

void acf_lights_phase(int p, int ren_type)
{
  if (ren_type != ACF_REN_LIGHTS_ONLY && ren_type != ACF_REN_WORLD && ren_type != ACF_REN_BODY) return;
  // Each aircraft is lit by its own supply.
  if (!(acf_lights_supply(p) > SUPPLY_MIN)) return;
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  util_point_lite_init(1);
  util_point_lite_setref(static_cast<float>(f.dob_x), static_cast<float>(f.dob_y), static_cast<float>(f.dob_z), f.the,
                         f.psi, f.phi);
  const float beacon = pulse(1.5f * static_cast<float>(p));
  const auto fixed = [](bool on, const float* xyz, float r, float g, float b, float a, float size, int type) {
    if (on) util_point_lite_draw(xyz[0], xyz[1], xyz[2], r, g, b, a, size, 0, 0, type);
  };
  fixed(f.lan_lite && v.has_lanlite1, v.lanlite1_xyz, 1, 1, 1, 1, 4.0f, LITE_STROBE);
  fixed(f.lan_lite && v.has_lanlite2, v.lanlite2_xyz, 1, 1, 1, 1, 4.0f, LITE_STROBE);
  fixed(f.tax_lite && v.has_taxilite, v.lanlite3_xyz, 1, 1, 1, 1, 4.0f, LITE_STROBE);
  fixed(f.bea_lite && v.has_fuserb1, v.fuserb1_xyz, 1, 0, 0, beacon, 2.0f, LITE_REGULAR);
  fixed(f.bea_lite && v.has_fuserb2, v.fuserb2_xyz, 1, 0, 0, beacon, 2.0f, LITE_REGULAR);
  fixed(f.nav_lite && v.has_taillite, v.taillite_xyz, 1, 1, 1, 1, 1.5f, LITE_REGULAR);

  if (v.has_navlites) {
    const acf_tip_parts t = acf_tip_choice(p);
    for (int en = 8; en <= 19; en++) {
      if (!here(p, en)) continue;
      int col = 15;
      if (en == t.rednav && f.nav_lite && !f.str_inflash) col = 1;
      if (en == t.grnnav && f.nav_lite && !f.str_inflash) col = 13;
      if ((en == t.rednav || en == t.grnnav) && f.nav_lite && f.str_inflash) col = 0;
      if ((en == t.rotbc1 || en == t.rotbc2) && f.bea_lite) col = 70;
      if (col == 15) continue;
      // Just beyond the tip, so the light is not buried in the wing's cap.
      const float e = 1.01f * static_cast<float>(v.els[en]);
      const float x = geo_base_loc(p, en, e, 'X'), y = geo_base_loc(p, en, e, 'Y'), z = geo_base_loc(p, en, e, 'Z');
      switch (col) {
        case 1: util_point_lite_draw(x, y, z, 1, 0, 0, 1, 1.5f, 0, 0, LITE_REGULAR); break;
        case 13: util_point_lite_draw(x, y, z, 0, 1, 0, 1, 1.5f, 0, 0, LITE_REGULAR); break;
        case 0: util_point_lite_draw(x, y, z, 1, 1, 1, 1, 4.0f, 0, 0, LITE_STROBE); break;
        default: util_point_lite_draw(x, y, z, 1, 0, 0, f.bea_alpha, 2.5f, 0, 0, LITE_REGULAR); break;
      }
    }
  }
  util_point_lite_close();
}
