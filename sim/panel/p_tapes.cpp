// Tapes and drum counters: artwork that moves to show a value. Every quad is
// recorded with its screen rectangle (absolute, the instrument origin added)
// and its texel rectangle, then drawn.
#include "p_tapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"

namespace {

constexpr int COL_PANEL_LIT = 0, COL_SELF_LIT = 42;
constexpr int DRUMS = 6;           // drums a counter can have: units up to the 100,000s
constexpr float DRUM_CELLS = 14.0f;  // cells of a drum run: blank, 0..9, the upper zero, blank

int layer_tex(int layer) { return PANEL_LAYER_BASE[layer] + ins_index; }
float vis_w(int tex) { return ren.tex_dx_vis[tex]; }
float vis_h(int tex) { return ren.tex_dy_vis[tex]; }
float tex_s(int tex, float texels) { return ren.tex_dx_tot[tex] > 0.0f ? texels / ren.tex_dx_tot[tex] : 0.0f; }
float tex_t(int tex, float texels) { return ren.tex_dy_tot[tex] > 0.0f ? texels / ren.tex_dy_tot[tex] : 0.0f; }

const std::string& current_path()
{
  static const std::string none = "(no instrument)";
  return ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : none;
}

// The drawing state of the tapes' and drums' quad batches.
void batch_state(int tex, int colour, float alpha)
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(tex, 0);
  OGL_setcolorINDEX(colour, alpha);
}

PANEL_draw quad_record(int tex, int layer, int colour, float x1, float y1, float x2, float y2, float s1, float t1,
                       float s2, float t2)
{
  PANEL_draw d{PANEL_draw_kind::quad_2d, tex, layer, 0, 1.0f, 0, x1, y1, x2 - x1, y2 - y1, 0.0f, colour, 1.0f,
               colour == COL_SELF_LIT, 0, 0};
  d.s1 = s1, d.t1 = t1, d.s2 = s2, d.t2 = t2;
  return d;
}

// One quad inside an open batch: screen (x1, y1)-(x2, y2), absolute; texels
// (s1, t1)-(s2, t2) of tex.
void batch_quad(int tex, int layer, int colour, float x1, float y1, float x2, float y2, float s1, float t1, float s2,
                float t2)
{
  PANEL_rec_add(quad_record(tex, layer, colour, x1, y1, x2, y2, s1, t1, s2, t2));
  if (!PANEL_rec_draws()) return;
  const float S1 = tex_s(tex, s1), S2 = tex_s(tex, s2), T1 = tex_t(tex, t1), T2 = tex_t(tex, t2);
  glTexCoord2f(S1, T1), glVertex2f(x1, y1);  // clockwise, as every panel quad
  glTexCoord2f(S1, T2), glVertex2f(x1, y2);
  glTexCoord2f(S2, T2), glVertex2f(x2, y2);
  glTexCoord2f(S2, T1), glVertex2f(x2, y1);
}

// One quad on its own, alpha 1, blending on, no alpha test; screen
// coordinates absolute.
void single_quad(int tex, int layer, int colour, float x1, float y1, float x2, float y2, float s1, float t1, float s2,
                 float t2)
{
  PANEL_rec_add(quad_record(tex, layer, colour, x1, y1, x2, y2, s1, t1, s2, t2));
  if (!PANEL_rec_draws()) return;
  const float wx = mnw.win_x, wy = mnw.win_y;
  const float S1 = tex_s(tex, s1), S2 = tex_s(tex, s2), T1 = tex_t(tex, t1), T2 = tex_t(tex, t2);
  OGL_2dquad(tex, colour, 1.0f, x1 - wx, y1 - wy, S1, T1, x1 - wx, y2 - wy, S1, T2, x2 - wx, y2 - wy, S2, T2, x2 - wx,
             y1 - wy, S2, T1, 1, OGL_AL_BLEND);
}

// Clipping to an absolute screen rectangle, or its end (on 0).
void clip(int on, float x, float y, float dx, float dy)
{
  PANEL_rec_add({PANEL_draw_kind::scissor, -1, 0, on, 1.0f, 0, x, y, dx, dy, 0.0f, -1, 1.0f, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  if (on) OGL_scissors(x - mnw.win_x, y - mnw.win_y, dx, dy);
  else OGL_scissors_end();
}

// The tape of plot_solid_tape_vert's types, -1 for another type.
int vert_tape_of(int type)
{
  switch (type) {
  case 89: return 0;
  case 87: return 1;
  case 330: return 2;
  case 88: return 3;
  case 335: return 4;
  case 130: return 5;
  case 94: return 6;
  default: return -1;
  }
}

// The scroll file of a drum counter's type, -1 for none.
int scroll_of(int type)
{
  constexpr int types[SPEC_SCROLLS] = {100, 97, 98, 99, 526, 137, 286, 287, 289, 288, 171, 170, 556, 555, 418};
  for (int s = 0; s < SPEC_SCROLLS; ++s)
    if (types[s] == type) return s;
  return -1;
}

}  // namespace

void plot_clear_tape(float, float, float, float, float, int, float, int, int, float, int, int) {}
void plot_solid_tape_horz(float, float, float, int, int, int) {}

void plot_solid_tape_vert(float x, float y, float val, int mask_num, int num_masks)
{
  const int tape = vert_tape_of(ins_type);
  if (tape < 0) {
    __MACIBM_alert(0, "Bad plot_solid_tape_vert type!", current_path(), "", "", ALERT_FATAL, "p_tapes", __LINE__);
    return;
  }
  const int tex = layer_tex(1);
  const float W = vis_w(tex);
  // Type 94 keeps two strips side by side, the mask frame picking one; the
  // tape table has a line for each.
  const int line = std::clamp(mask_num, 0, SPEC_TAPE_LINES - 1);
  float s1 = 0.0f, s2 = W;
  if (ins_type == 94) s1 = line * W * 0.5f, s2 = (line + 1) * W * 0.5f;
  const float ds = s2 - s1;

  const float tb = t_bot_tape[tape][line], tt = t_top_tape[tape][line];
  const float vb = v_bot_tape[tape][line], vt = v_top_tape[tape][line];
  float tc;
  if (vb == vt) {
    tc = 0.5f * (tb + tt);
  } else {
    tc = tb + (val - vb) * (tt - tb) / (vt - vb);
    // A value that is no number stands at the bottom row.
    tc = std::isnan(tc) ? tb : std::clamp(tc, std::min(tb, tt), std::max(tb, tt));
  }

  const float sdy = std::trunc(vis_h(layer_tex(3)) * 0.5f), sdx = std::trunc(ds * 0.5f);
  const float X = x * ins_size + mnw.win_x, Y = y * ins_size + mnw.win_y;
  single_quad(tex, 1, COL_PANEL_LIT, X - sdx * ins_size, Y - sdy * ins_size, X + (ds - sdx) * ins_size,
              Y + sdy * ins_size, s1, tc - sdy, s2, tc + sdy);

  if (ins_type == 335) {  // the decision-height marker, inside the tape's window
    clip(1, X - sdx * ins_size, Y - sdy * ins_size, 2.0f * sdx * ins_size, 2.0f * sdy * ins_size);
    const float q = (t_top_tape[tape][0] - t_bot_tape[tape][0]) /
                    std::max(v_top_tape[tape][0] - v_bot_tape[tape][0], 0.01f);
    plot_ins_overlay(-16.0f, PANEL_whole((nav.radalt_bug_ft - val) * q), 0.0f, 1, 2.0f, 0, 0, 2);
    clip(0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  plot_ins_overlay(x, y, 0.0f, mask_num, static_cast<float>(num_masks), 0, 0, 3);
}

void plot_solid_0_10_vert(float x, float y, float val, int num_dig, int mask_num, int num_masks, int lit)
{
  // The drums: d[0] the 100,000s up to d[5] the units with their fraction. A
  // counter rolls over at a million, as a wheel of six drums does; a value
  // that is no number shows 0.
  double v = std::fabs(static_cast<double>(val));
  v = std::isfinite(v) ? std::fmod(v, 1e6) : 0.0;
  const double i = std::trunc(v);
  double d[DRUMS];
  double whole = 0.0;
  for (int k = 0; k < DRUMS - 1; ++k) {
    const double weight = std::pow(10.0, DRUMS - 1 - k);
    d[k] = std::fmod(std::trunc(i / weight), 10.0);
    whole += d[k] * weight;
  }
  d[DRUMS - 1] = v - whole;
  // Carry: a drum turns with the last tenth of the drum below it.
  for (int k = DRUMS - 1; k > 0; --k)
    if (d[k] > 9.0) d[k - 1] += d[k] - 9.0;
  // A zero below a drum that is not zero is the strip's upper zero.
  for (int k = 1; k < DRUMS; ++k)
    if (d[k] == 0.0 && d[k - 1] > 0.0) d[k] = 10.0;

  const int layer = ins_type == 335 ? 4 : 1;
  const int tex = layer_tex(layer);
  const int win_tex = layer_tex(ins_type == 170 || ins_type == 171 ? 2 : 3);
  const int scroll = scroll_of(ins_type);
  const int n = std::clamp(num_dig, 0, DRUMS);
  if (n == 0) return;

  // Each drum's run of the strip: a row of the scroll file, else an equal
  // share of the texture. The three row groups of files 0 to 5 serve the
  // counters at the top, lower left and lower right of an instrument.
  // Of the groups that hold, the last listed wins; a position that selects
  // none reads the top group.
  int base = 0;
  if (scroll >= 0 && scroll <= 5) {
    if (y > 5.0f || ins_type == 100) base = 0;
    if (y < -5.0f && x < -5.0f) base = 4;
    if (y < -5.0f && x > 5.0f) base = 8;
  }
  float s1[DRUMS], s2[DRUMS], t1[DRUMS], t2[DRUMS];
  int drums = 0;  // runs that exist; a row past the file's last draws nothing
  for (int j = 0; j < n; ++j) {
    if (scroll < 0) {
      const float W = vis_w(tex);
      s1[j] = j * W / n, s2[j] = (j + 1) * W / n, t1[j] = 0.0f, t2[j] = vis_h(tex);
    } else {
      const int row = base + j;
      if (row >= SPEC_SCROLL_ROWS) break;
      s1[j] = s_lft_scroll[scroll][row], s2[j] = s_rgt_scroll[scroll][row];
      t1[j] = t_bot_scroll[scroll][row], t2[j] = t_top_scroll[scroll][row];
    }
    drums = j + 1;
  }

  if (drums > 0) {
    const float R = s2[drums - 1] - s1[0];
    const float X = PANEL_whole((x - s1[0] - R * 0.5f) * ins_size + mnw.win_x);
    const float Y = PANEL_whole(y * ins_size + mnw.win_y);
    const float e = PANEL_whole(vis_h(win_tex) * 0.5f) - 1.0f;
    const int colour = lit ? COL_SELF_LIT : COL_PANEL_LIT;
    const bool draws = PANEL_rec_draws();
    if (draws) {
      batch_state(tex, colour, 1.0f);
      glBegin(GL_QUADS);
    }
    for (int j = 0; j < drums; ++j) {
      const float f = static_cast<float>(d[DRUMS - n + j]);
      const float tc = t1[j] + (t2[j] - t1[j]) * (f + 1.5f) / DRUM_CELLS;
      batch_quad(tex, layer, colour, X + s1[j] * ins_size, Y - e * ins_size, X + s2[j] * ins_size, Y + e * ins_size,
                 s1[j], tc - e, s2[j], tc + e);
    }
    if (draws) glEnd();
  }
  if (mask_num >= 0) plot_ins_overlay(x, y, 0.0f, mask_num, static_cast<float>(num_masks), lit, 0, 3);
}
