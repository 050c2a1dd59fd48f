// The linear engine tapes (a bar growing from the bottom of its window up to
// the value, with a digital read-out above it) and the engine page of the
// engine-warning display, whose round and linear gauges are self-lit. Values
// and scales are the engine gauges' own.
#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_gauge.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

constexpr int COL_PANEL_LIT = 0, COL_SELF_LIT = 42;
constexpr float FRAME_Y = -8.0f;    // the window's frame, below the origin
constexpr float READOUT_Y = 44.0f;  // the read-out's foot above the origin

int slot_tex(int layer)
{
  const int tex = PANEL_LAYER_BASE[layer] + ins_index;
  return tex >= 0 && tex < TEX_SLOTS ? tex : -1;
}

// The bar: the whole visible image of layer 1 stretched from the bottom of
// the window up to the value.
void draw_bar(int en)
{
  const GAUGE_record& g = GAUGE_now;
  const int tex = slot_tex(1);
  if (tex < 0) return;
  const float vis_w = ren.tex_dx_vis[tex], vis_h = ren.tex_dy_vis[tex];
  const float tot_w = ren.tex_dx_tot[tex], tot_h = ren.tex_dy_tot[tex];
  const float w = 0.5f * vis_w;
  const float s2 = tot_w > 0.0f ? vis_w / tot_w : 0.0f, t2 = tot_h > 0.0f ? vis_h / tot_h : 0.0f;
  const float ang = GAUGE_angle(en, g.value);
  const float x1 = -w * ins_size, x2 = w * ins_size;
  const float y1 = g.lo_ang_ned * ins_size, y2 = ang * ins_size;
  const int colour = g.lit_all ? COL_SELF_LIT : COL_PANEL_LIT;

  PANEL_draw d{PANEL_draw_kind::quad_2d, tex, 1, 0, 1.0f, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f,
               colour, 1.0f, g.lit_all, 0, 0};
  d.s1 = 0.0f, d.t1 = 0.0f, d.s2 = vis_w, d.t2 = vis_h;  // texels
  PANEL_rec_add(d);
  if (!PANEL_rec_draws()) return;
  OGL_2dquad(tex, colour, 1.0f, x1, y1, 0.0f, 0.0f, x1, y2, 0.0f, t2, x2, y2, s2, t2, x2, y1, s2, 0.0f, 1,
             OGL_AL_NONE);
}

// The read-out centred above the bar: thousands, hundreds, tens and ones as
// far as the gauge has digits, the point a cell of its own.
void draw_readout()
{
  const GAUGE_record& g = GAUGE_now;
  const int tex = slot_tex(3);
  if (tex < 0) return;
  const bool draws = PANEL_rec_draws();
  if (draws) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(COL_SELF_LIT, 1.0f);
  }
  // Whole units of the shown value; nothing below 0, and a value that is no
  // number reads 0.
  const double dig_val = static_cast<double>(g.value) * g.dig_scale + g.dig_offset;
  const double inum = std::isfinite(dig_val) && dig_val > 0.0 ? std::trunc(dig_val) : 0.0;
  const auto digit = [&](double weight) { return static_cast<int>(std::fmod(std::trunc(inum / weight), 10.0)); };

  const int digits = std::max(g.dig_use, 0);
  const float rows = static_cast<float>(std::max(digits, 1));
  const float dx = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
  const float width = static_cast<float>(digits + (g.dec_use != 0 ? 1 : 0)) * dx;
  float x = PANEL_whole(mnw.win_x - 0.5f * width);
  const float y = PANEL_whole(mnw.win_y + READOUT_Y * ins_size);
  const auto cell = [&](int column, int row) {
    NUM_plot_dig_INLOOP(x, y, column, row, tex, rows);
    x += dx;
  };
  const int point = static_cast<int>(NUM_period);

  if (draws) glBegin(GL_QUADS);
  if (digits >= 4) cell(digit(1000.0), 3);
  if (digits >= 3) cell(digit(100.0), 2);
  if (g.dec_use == 2) cell(point, 0);
  if (digits >= 2) cell(digit(10.0), 1);
  if (g.dec_use == 1) cell(point, 0);
  if (digits >= 1) cell(digit(1.0), 0);
  if (draws) glEnd();
}

void ecam_draw(int en, int side)
{
  const GAUGE_record& g = GAUGE_now;
  if (g.is_round) {
    ENG_draw_round(en, side);
    return;
  }
  // Without bus power a tape keeps only its scale's labels.
  if (!(tot_volt_avail() > 0.1f)) return;
  draw_bar(en);
  plot_ins_overlay(0.0f, FRAME_Y, 0.0f, 0, 1.0f, g.lit_all, 0, 2);
  draw_readout();
}

}  // namespace

bool ECAM_claims(int t)
{
  switch (t) {
  case 308: case 309: case 311: case 312: case 313: case 314: case 463: case 543: return true;
  default: return (t >= 196 && t <= 205) || (t >= 573 && t <= 582);
  }
}

const GAUGE_family ECAM_family = {ECAM_claims, ENG_fill, ENG_after_custom, ENG_bands, ecam_draw};
