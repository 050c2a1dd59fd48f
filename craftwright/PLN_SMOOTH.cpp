// Body smoothing of the edited aircraft's body grids.
#include "PLN_SMOOTH.h"

#include <cmath>
#include <string>

#include "HL_DRPLANE_crat.h"
#include "HL_DRPLANE_geo.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "IO_ENV_read.h"
#include "PLN_KEYS.h"
#include "PLN_LOCK.h"
#include "PLN_STG.h"

namespace {

constexpr float LIGHT = 0.2f;       // share of the target taken per pass
constexpr float LINE_PULL = 0.1f;   // share of the straight line taken along the body
constexpr float MIN_SPAN = 0.0001f; // shortest Z span between two neighbours, feet
constexpr float AVE_RAD_MIN = 0.01f, AVE_RAD_MAX = 9.9e9f;

constexpr int FUSELAGE = 44, WPN_BODY = 24;
constexpr int WIN_BODIES_45 = 612, WIN_BODIES_53 = 613, WIN_BODIES_61 = 614;

struct body_grid {
  float (&x)[ACF_BODY_SECTS][ACF_BODY_POINTS];
  float (&y)[ACF_BODY_SECTS][ACF_BODY_POINTS];
  float (&z)[ACF_BODY_SECTS][ACF_BODY_POINTS];
};

body_grid grid(int en)
{
  veh_struct& v = veh[0];
  return {v.body_X[en], v.body_Y[en], v.body_Z[en]};
}

// A point's new value, kept only when it is a number: a damaged grid never
// gains an infinite value from smoothing.
void put(float& at, float v)
{
  if (std::isfinite(v)) at = v;
}

float held(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Each inner point moves a tenth of the way onto the straight line through
// its neighbours along the body, where it lies between them in Z.
void longitudinal_pass(body_grid g, int en, int sdim, int rdim)
{
  for (int s = 1; s <= sdim - 2; s++)
    for (int r = 0; r < rdim; r++) {
      if (PLN_body_lock(en, s, r)) continue;
      const float z0 = g.z[s - 1][r], z1 = g.z[s][r], z2 = g.z[s + 1][r];
      if (!(z0 < z1 && z1 < z2)) continue;
      const float d = fallout(z2 - z0, -MIN_SPAN, MIN_SPAN);
      const float x_line = ((z1 - z0) * g.x[s + 1][r] + (z2 - z1) * g.x[s - 1][r]) / d;
      const float y_line = ((z1 - z0) * g.y[s + 1][r] + (z2 - z1) * g.y[s - 1][r]) / d;
      put(g.x[s][r], g.x[s][r] + (x_line - g.x[s][r]) * LINE_PULL);
      put(g.y[s][r], g.y[s][r] + (y_line - g.y[s][r]) * LINE_PULL);
    }
}

// Each station toward the ellipse through its quarter point's width and its
// top-to-bottom height, around its mean height.
void cross_section_pass(body_grid g, int en, int sdim, int rdim)
{
  for (int s = 0; s < sdim; s++) {
    const float y_c = smoothit_ret_y_center(en, s, rdim);
    const float a = g.x[s][(rdim - 2) / 4];
    const float b = (g.y[s][0] - g.y[s][(rdim - 2) / 2]) * 0.5f;
    for (int r = 0; r < rdim; r++) {
      if (PLN_body_lock(en, s, r)) continue;
      const int step = r < rdim / 2 ? r : r - 1;  // the bottom point and its mirror share the angle pi
      const float theta = 2.0f * con.pi * static_cast<float>(step) / static_cast<float>(rdim - 2);
      put(g.x[s][r], LIGHT * (a * std::sin(theta)) + (1.0f - LIGHT) * g.x[s][r]);
      put(g.y[s][r], LIGHT * (b * std::cos(theta) + y_c) + (1.0f - LIGHT) * g.y[s][r]);
    }
  }
}

// Every station scaled about its centre by r1 / r2, giving the body back the
// mean radius r1 it had before the cross-section pass.
void radius_pass(body_grid g, int en, int sdim, int rdim, float r1, float r2)
{
  const float k = r1 / r2;
  for (int s = 0; s < sdim; s++) {
    const float y_c = smoothit_ret_y_center(en, s, rdim);
    for (int r = 0; r < rdim; r++) {
      if (PLN_body_lock(en, s, r)) continue;
      put(g.y[s][r], (g.y[s][r] - y_c) * k + y_c);
      put(g.x[s][r], g.x[s][r] * k);
    }
  }
}

// Each ring's Z offsets toward the straight profile from the top point to
// point m and back to the top.
void ring_pass(body_grid g, int en, int sdim, int rdim)
{
  const int m = rdim / 2;
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      if (PLN_body_lock(en, s, r)) continue;
      float& z = g.z[s][r];
      const float fr = static_cast<float>(r);
      if (r <= m) put(z, LIGHT * geo_interp(0.0f, g.z[s][0], static_cast<float>(m), g.z[s][m], fr) + (1.0f - LIGHT) * z);
      if (r >= m)
        put(z, LIGHT * geo_interp(static_cast<float>(m), g.z[s][m], static_cast<float>(rdim), g.z[s][0], fr) +
                   (1.0f - LIGHT) * z);
    }
}

void limit_pass(body_grid g, int en, int sdim, int rdim)
{
  const float lim = veh[0].body_r[en];
  if (!std::isfinite(lim)) return;
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      if (PLN_body_lock(en, s, r)) continue;
      g.x[s][r] = held(g.x[s][r], -lim, lim);
      g.y[s][r] = held(g.y[s][r], -lim, lim);
    }
}

// A group's parts in order, filtered by the open window: the whole group
// with no window open, only the tab's part inside the group's own window.
void smooth_group(int first, int last, int group_win, int tab, int full)
{
  if (mnw.top_win == 0) {
    for (int en = first; en <= last; en++) smoothit_main(en, full, 0);
  } else if (mnw.top_win == group_win) {
    const int en = first + tab;
    if (en >= first && en <= last) smoothit_main(en, full, 0);
  }
}

}  // namespace

float smoothit_ret_y_center(int en, int s, int rdim)
{
  if (rdim <= 0) return 0.0f;
  float sum = 0.0f;
  for (int r = 0; r < rdim; r++) sum += veh[0].body_Y[en][s][r];
  return sum / static_cast<float>(rdim);
}

float smoothit_ret_ave_rad(int en, int sdim, int rdim)
{
  const veh_struct& v = veh[0];
  float sum = 0.0f;
  int n = 0;
  for (int s = 1; s <= sdim - 2; s++) {
    const float y_c = smoothit_ret_y_center(en, s, rdim);
    for (int r = 0; r < rdim; r++, n++) sum += pythag(v.body_X[en][s][r], v.body_Y[en][s][r] - y_c);
  }
  const float ave = n > 0 ? sum / static_cast<float>(n) : 0.0f;
  return std::isfinite(ave) ? held(ave, AVE_RAD_MIN, AVE_RAD_MAX) : AVE_RAD_MIN;
}

void smoothit_main(int en, int full, int is_wpn)
{
  if (en < 0 || en >= ACF_PARTS) return;
  const int sdim = f_body_s_DIM(0, en, is_wpn), rdim = f_body_r_DIM(en, is_wpn);
  if (sdim < 1 || sdim > ACF_BODY_SECTS || rdim < 4 || rdim > ACF_BODY_POINTS) return;
  UNDO_Command step("Smooth body.");
  const body_grid g = grid(en);
  const float r1 = smoothit_ret_ave_rad(en, sdim, rdim);
  if (full) longitudinal_pass(g, en, sdim, rdim);
  cross_section_pass(g, en, sdim, rdim);
  const float r2 = smoothit_ret_ave_rad(en, sdim, rdim);
  if (full) radius_pass(g, en, sdim, rdim, r1, r2);
  ring_pass(g, en, sdim, rdim);
  limit_pass(g, en, sdim, rdim);
  step.Commit();
}

int PLN_smooth_command(int item)
{
  const int full = item >= 1506;
  switch (item) {
  case 1500: case 1506: smoothit_main(FUSELAGE, full, 0); return 1;
  case 1501: case 1507: smooth_group(53, 60, WIN_BODIES_53, pln_stg.naceW_tab, full); return 1;
  case 1502: case 1508: smooth_group(45, 52, WIN_BODIES_45, pln_stg.bodyW_tab, full); return 1;
  case 1503: case 1509: smooth_group(61, 66, WIN_BODIES_61, pln_stg.fairW_tab, full); return 1;
  case 1504: case 1510: smoothit_main(WPN_BODY, full, 1); return 1;
  default: return 0;
  }
}
