// The airspeed trend vector and the glass heading displays, shared by the
// panel's glass elements and the head-up display.
#include "p_glass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "hl_gl.h"
#include "p_hsi.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_tapes.h"

GLASS_trend_state GLASS_trend{};

namespace {

constexpr int COL_SELF_LIT = 42;
constexpr int R_GPS = 4;
constexpr int NTF_TO = 1, NTF_FROM = 2;

// Trend artwork, layer 1: the speed-mark plate, the bar row, the heads.
constexpr int T_PLATE = 0, T_HEAD_DOWN = 2, T_HEAD_UP = 3;
constexpr float T_FRAMES = 4.0f;
// Tape markers, layer 2.
constexpr int TP_TRACK = 0, TP_BUG = 1, TP_COURSE = 2;
// Rose symbols, layer 2.
constexpr int RS_ARROW_NAV = 0, RS_BAR_NAV = 1, RS_DOTS = 2, RS_TO = 3, RS_FROM = 4, RS_ARROW_GPS = 5,
              RS_BAR_GPS = 6, RS_TRACK = 7, RS_BUG = 8;
constexpr float RS_FRAMES = 9.0f;

float vis_w(int layer) { return ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + ins_index]; }
float vis_h(int layer) { return ren.tex_dy_vis[PANEL_LAYER_BASE[layer] + ins_index]; }

float wrap_180(float a) { return fltwrap(a, -180.0f, 180.0f); }

// The radio slot of the HSI's source: NAV1, NAV2 or the GPS (anything else
// reads NAV1).
int source_slot() { return nav.HSIsel == 2 ? R_GPS : nav.HSIsel == 1 ? 1 : 0; }

// The trend bar: one quad of layer 1's bar row from the origin to length L,
// stretched from its thin middle row. Either winding, so no culling.
void trend_bar(float L)
{
  const int tex = PANEL_LAYER_BASE[1] + ins_index;
  const float h = ins_size * vis_w(1) / 8.0f;
  const float sx = ren.tex_dx_tot[tex] > 0.0f ? vis_w(1) / ren.tex_dx_tot[tex] : 0.0f;
  const float sy = ren.tex_dy_tot[tex] > 0.0f ? vis_h(1) / ren.tex_dy_tot[tex] : 0.0f;
  const float X = mnw.win_x, Y = mnw.win_y;
  if (PANEL_rec_draws()) glDisable(GL_CULL_FACE);
  PANEL_2dquad(tex, COL_SELF_LIT, 1.0f, X - h, Y, X + h, Y + L, 0.25f * sx, 0.49f * sy, 0.5f * sx, 0.51f * sy);
  if (PANEL_rec_draws()) glEnable(GL_CULL_FACE);
}

void glass_tape(float H, float t, float b, float c)
{
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);
  plot_solid_tape_horz(0.0f, 0.0f, H, -1, -1, 1);
  const float p = vis_w(1) / 430.0f, w = vis_w(3) * 0.5f;
  const float angles[3] = {t, b, c};
  const int frames[3] = {TP_TRACK, TP_BUG, TP_COURSE};
  for (int i = 0; i < 3; ++i) {
    const float x = p * wrap_180(angles[i]);
    // Off the window a marker is not drawn at all.
    if (-w <= x && x <= w) plot_ins_overlay(x, 0.0f, 0.0f, frames[i], 3.0f, 1, 0, 2);
  }
}

void glass_rose(float H, float t, float b, float c)
{
  const int s = source_slot();
  const int type = ins_type >= 0 && ins_type < INS_TYPES ? ins_type : 0;
  const bool semi = ins_type == 168 || ins_type == 557;
  const float d = nav.hdef_dots[s] * cus_dat_7[type];
  const float z = ins_size;

  if (semi) {
    const float w3 = vis_w(3) * z, h3 = vis_h(3) * z;
    PANEL_scissor(1, mnw.win_x - 0.5f * w3, mnw.win_y - 0.5f * h3, w3, h3);
    mnw.win_x += cus_dat_1[type] * z;
    mnw.win_y += cus_dat_2[type] * z;
    plot_ins_overlay(0.0f, -cus_dat_2[type], 0.0f, 0, 1.0f, 1, 0, 3);
  }
  plot_ins_overlay(0.0f, 0.0f, -H, 0, 1.0f, 1, 1, 1);

  plot_ins_overlay(0.0f, 0.0f, c + 90.0f, RS_DOTS, RS_FRAMES, 1, 1, 2);
  if (nav.ntf[s] == NTF_TO) plot_ins_overlay(0.0f, 0.0f, c, RS_TO, RS_FRAMES, 1, 1, 2);
  if (nav.ntf[s] == NTF_FROM) plot_ins_overlay(0.0f, 0.0f, c, RS_FROM, RS_FRAMES, 1, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, t, RS_TRACK, RS_FRAMES, 1, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, b, RS_BUG, RS_FRAMES, 1, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, c, s == R_GPS ? RS_ARROW_GPS : RS_ARROW_NAV, RS_FRAMES, 1, 1, 2);

  // The bar needs a station to deviate from; the GPS always has its leg.
  if (s == R_GPS || nav.nav_type[s] != 0) {
    const float r = -c * std::numbers::pi_v<float> / 180.0f;
    plot_ins_overlay(d * std::cos(r), d * std::sin(r), c, s == R_GPS ? RS_BAR_GPS : RS_BAR_NAV, RS_FRAMES, 1, 1, 2);
  }

  if (semi) PANEL_scissor(0, 0.0f, 0.0f, 0.0f, 0.0f);
  else plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);

  // The heading, three cells centred over the rose just above layer 3.
  static constexpr int rows[3] = {2, 1, 0};
  const float g = vis_w(4) / NUM_DIM;
  NUM_plot_readout(-1.5f * g, vis_h(3) * 0.5f - cus_dat_2[type] + 3.0f, H, 3, 0, rows, 3.0f, 0, 0);
}

}  // namespace

void update_glass_ASI_trend()
{
  GLASS_trend_state& s = GLASS_trend;
  // One filter step a frame: a later trend display of the same frame (the
  // head-up display beside the panel's, or a second drawing of the scene)
  // finds no time gone by and only draws.
  const float dt = mnw.totl_time - s.t_o;
  if (dt != 0.0f && std::isfinite(dt)) {
    if (std::fabs(dt) > 0.001f) s.del = (flt[0].v_ind_kts - s.v_o) / dt;
    s.v_o = flt[0].v_ind_kts;
    s.t_o = mnw.totl_time;
    // A 0.1 s time constant; at most a whole step to the measured rate, so
    // long frames cannot make the filter swing ever wider.
    const float k = std::clamp(10.0f * mnw.prd_FM, 0.0f, 1.0f);
    const float r = std::clamp(flt[0].V_msc, 0.0f, 1.0f);
    s.accel = k * s.del * r + (1.0f - k) * s.accel;
    if (!std::isfinite(s.accel)) s.accel = 0.0f;
  }

  const float L = std::clamp(5.0f * s.accel, -60.0f, 60.0f) * ins_size;
  if (!(std::fabs(L) > 5.0f)) return;
  plot_ins_overlay(0.0f, 0.0f, 0.0f, T_PLATE, T_FRAMES, 1, 0, 1);
  plot_ins_overlay(0.0f, L / ins_size, 0.0f, L > 0.0f ? T_HEAD_UP : T_HEAD_DOWN, T_FRAMES, 1, 0, 1);
  trend_bar(L);
}

void update_glass_HSI()
{
  const float H = flt[0].psi_ind_mag[1];
  const int s = source_slot();
  const float D = HSI_track_mag(H, flt[0].h_path + env.mag_var, flt[0].V_msc);
  const float t = D - H, b = nav.hdg_hold_mag - H, c = nav.OBS_mag[s] - H;
  if (ins_type == 167 || ins_type == 558) glass_tape(H, t, b, c);
  else glass_rose(H, t, b, c);
}
