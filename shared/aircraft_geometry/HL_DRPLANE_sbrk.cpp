// Hinged plates cut out of a wing part's skin: speed brakes, spoilers, the
// halves of a split yaw brake, slats. Each is one strip of the part turned
// about its hinge line; the strip is drawn in both windings so that both
// faces show whatever the culling.
#include <algorithm>
#include <cmath>

#include "HL_DRPLANE_crat.h"
#include "HL_DRPLANE_draw.h"
#include "HL_DRPLANE_draw_local.h"
#include "HL_TYPES.h"
#include "hl_gl.h"

namespace {

constexpr float RING_CHORD = 0.3f;  // chord between ring points 4 and 5 of a plain section
constexpr float MIN_OPEN = 0.01f;
constexpr int CRAT_SBRK = 8, CRAT_SPO1 = 2, CRAT_SPO2 = 3;
constexpr int FIN_1 = 18, FIN_2 = 19;

// Where on the ring, back from point 5, a plate of this chord ratio hinges.
float hinge_from_5(int p, int en, int e, int control)
{
  return 5.0f - std::clamp(control_crat(p, en, static_cast<float>(e), control) / RING_CHORD, 0.01f, 0.99f);
}

}  // namespace

void draw_sbrk(int p, int en, int s, float fr_1, int dir, float ang)
{
  if (p < 0 || p >= ACF_SLOTS || en < 0 || en >= ACF_PARTS || dir == 0) return;
  const int r_1_in = static_cast<int>(fr_1);
  // The ring and the sections bound the plate; other positions are no plate.
  if (s < 0 || s + 1 >= ACF_BODY_SECTS || r_1_in < 0 || r_1_in + 1 >= ACF_BODY_POINTS) return;
  if (r_1_in + 2 * dir < 0 || r_1_in + 2 * dir >= ACF_BODY_POINTS) return;
  const acf_gl_calls& gl = acf_gl();
  const veh_struct& v = veh[p];
  const float rat_2 = fr_1 - static_cast<float>(r_1_in), rat_1 = 1.0f - rat_2;
  // A plate from point 11 hinges on the leading edge, points 0 and 1.
  const int h = r_1_in == 11 ? 0 : r_1_in;
  const auto mix = [&](int sec, int k) {
    return rat_1 * v.a_xyz[en][sec][h][k] + rat_2 * v.a_xyz[en][sec][h + 1][k];
  };
  const float hinge[3] = {mix(s, 0), mix(s, 1), mix(s, 2)};
  const float axis[3] = {mix(s + 1, 0) - hinge[0], mix(s + 1, 1) - hinge[1], mix(s + 1, 2) - hinge[2]};
  gl.push();
  gl.translate(hinge[0], hinge[1], hinge[2]);
  // The axis points outboard: the side's sign turns both sides' plates alike.
  gl.rotate(ang * v.lat_sign[en], axis[0], axis[1], axis[2]);
  gl.translate(-hinge[0], -hinge[1], -hinge[2]);
  const int r_1 = r_1_in == 0 ? 11 : r_1_in;
  if (r_1 + 2 * dir < 0 || r_1 + 2 * dir >= ACF_BODY_POINTS) {
    gl.pop();
    return;
  }
  gl.begin(GL_TRIANGLE_STRIP);
  const int rs[3] = {r_1, r_1 + dir, r_1 + 2 * dir};
  for (int k = 0; k < 3; k++) {
    const int r = rs[k];
    const int r_use = k == 2 ? r_1 : r;
    gl.normal(v.n_xyz[en][s][r][0], v.n_xyz[en][s][r][1], v.n_xyz[en][s][r][2]);
    for (int sec : {s + 1, s}) {
      float xyz[3], st[2];
      for (int c = 0; c < 3; c++) xyz[c] = v.a_xyz[en][sec][r_use][c];
      for (int c = 0; c < 2; c++) st[c] = v.st[en][sec][r_use][c];
      if (r_use == r_1) {
        // The hinge edge lies between two ring points.
        for (int c = 0; c < 3; c++) xyz[c] = rat_1 * xyz[c] + rat_2 * v.a_xyz[en][sec][r_use + dir][c];
        for (int c = 0; c < 2; c++) st[c] = rat_1 * st[c] + rat_2 * v.st[en][sec][r_use + dir][c];
      }
      gl.texcoord(st[0], st[1]);
      gl.vertex(xyz[0], xyz[1], xyz[2]);
    }
  }
  gl.end();
  gl.pop();
}

void acf_hinged_plates(int p, int en, int s)
{
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  const int e = s / 2;
  if (v.yawb[en][e] && f.yawb_def[en] > MIN_OPEN) {
    draw_sbrk(p, en, s, 5.0f, 1, -f.yawb_def[en]);
    draw_sbrk(p, en, s, 8.0f, -1, f.yawb_def[en]);
  }
  if (v.sbrk[en][e] && f.sbrk_rat > MIN_OPEN) {
    const float a = f.sbrk_rat * v.sbrk_up;
    if (en == FIN_1 || en == FIN_2) {
      draw_sbrk(p, en, s, 5.0f, 1, -a);
      draw_sbrk(p, en, s, 8.0f, -1, a);
    } else {
      draw_sbrk(p, en, s, hinge_from_5(p, en, e, CRAT_SBRK), 1, -a);
    }
  }
  if (v.slat[en][e] && f.slat_rat > MIN_OPEN) draw_sbrk(p, en, s, 11.0f, 1, f.slat_rat * 120.0f);
  if (v.spo1[en][e]) draw_sbrk(p, en, s, hinge_from_5(p, en, e, CRAT_SPO1), 1, -f.spo1_def[en]);
  if (v.spo2[en][e]) draw_sbrk(p, en, s, hinge_from_5(p, en, e, CRAT_SPO2), 1, -f.spo2_def[en]);
}
