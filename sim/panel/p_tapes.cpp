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
#include "integ_acf.h"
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
  OGL_texcoord(S1, T1), glVertex2f(x1, y1);  // clockwise, as every panel quad
  OGL_texcoord(S1, T2), glVertex2f(x1, y2);
  OGL_texcoord(S2, T2), glVertex2f(x2, y2);
  OGL_texcoord(S2, T1), glVertex2f(x2, y1);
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
  if (!on) {
    OGL_scissors_end();
    return;
  }
  // Held to what a scissor box takes: no negative size, no value past the
  // pixel range (a value that is no number becomes the least).
  const auto held = [](float v, float lo) { return v >= lo ? std::min(v, 32767.0f) : lo; };
  OGL_scissors(held(x - mnw.win_x, -32768.0f), held(y - mnw.win_y, -32768.0f), held(dx, 0.0f), held(dy, 0.0f));
}

// A filled rectangle at an absolute screen place.
void fill(int colour, float alpha, float x, float y, float dx, float dy)
{
  PANEL_rec_add({PANEL_draw_kind::rect, -1, 0, 1, 1.0f, 0, x, y, dx, dy, 0.0f, colour, alpha, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_fillrect(colour, alpha, x - mnw.win_x, y - mnw.win_y, dx, dy);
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

void plot_clear_tape(float x_num, float x_tic, float y_ctr, float y_siz, float input, int dig, float sma_tic_mod,
                     int big_tic_mod, int num_mod, float pix_per_unit, int dir, int num_digits)
{
  const float z = ins_size;
  const bool horizontal = dir == 0;
  // Screen places: "across" is x for a vertical tape, y for a horizontal one.
  const float across0 = horizontal ? mnw.win_y : mnw.win_x, along0 = horizontal ? mnw.win_x : mnw.win_y;
  {
    const float a1 = (x_tic - 100.0f) * z + across0, al1 = (y_ctr - y_siz + 1.0f) * z + along0;
    const float da = 200.0f * z, dal = (2.0f * y_siz - 2.0f) * z;
    if (horizontal) clip(1, al1, a1, dal, da);
    else clip(1, a1, al1, da, dal);
  }
  const float xn = x_num * z, xt = x_tic * z, yc = y_ctr * z, ys = y_siz * z, ppu = pix_per_unit * z;
  const double p = std::max(static_cast<double>(ppu), 0.01);
  const double h = (static_cast<double>(ys) + 12.0 * z) / p;
  const double step = sma_tic_mod;

  const int tex = layer_tex(4);
  const float rows = num_digits > 0 ? static_cast<float>(num_digits) : 1.0f;
  const float w = vis_w(tex) * inv_num_NUM * z;  // one glyph, scaled
  // A spacing not above 0 would never end the run: no ticks. Nor may a tiny
  // one run more ticks than the window has pixels for, one a pixel.
  long long first = 0, count = 0;
  if (step > 0.0 && std::isfinite(step) && std::isfinite(input) && std::isfinite(h)) {
    const double lo = std::round((input - h) / step), hi = std::round((input + h) / step);
    const double lo_i = dir == 1 && lo < 0.0 ? 0.0 : lo;
    const double n = hi - lo_i + 1.0;
    const double fit = std::min(2.0 * (std::fabs(static_cast<double>(ys)) + 12.0 * z) + 3.0, 65536.0);
    if (std::isfinite(n) && n > 0.0 && std::fabs(lo_i) < 9e15) {
      const double take = std::min(n, std::floor(fit));
      first = static_cast<long long>(lo_i + std::floor((n - take) * 0.5));
      count = static_cast<long long>(take);
    }
  }

  const bool draws = PANEL_rec_draws();
  if (draws) {
    batch_state(tex, COL_SELF_LIT, 1.0f);
    glBegin(GL_QUADS);
  }
  const float across_tic = xt + across0, across_num = xn + across0;
  for (long long k = 0; k < count; ++k) {
    const double v = static_cast<double>(first + k) * step;
    const float a = static_cast<float>((v - input) * ppu) + yc + along0;
    const double n = std::round(std::fabs(v));
    const int tick_row = big_tic_mod > 0 && std::fmod(n, big_tic_mod) == 0.0 ? 0 : 1;
    if (horizontal) NUM_plot_dig_INLOOP(a, across_tic, static_cast<int>(NUM_tick), tick_row, tex, rows);
    else NUM_plot_dig_INLOOP(across_tic, a, static_cast<int>(NUM_tick), tick_row, tex, rows);
    if (!(num_mod > 0 && std::fmod(n, num_mod) == 0.0 && std::fabs(n - std::fabs(v)) < 0.01)) continue;

    // The shown value: its size on a vertical tape; a heading on a horizontal
    // one, brought into 0..360 (360 stays 360).
    double shown = n;
    if (horizontal) {
      double hd = v;
      if (hd < 0.0) {
        hd = std::fmod(hd, 360.0) + 360.0;
        if (hd >= 360.0) hd -= 360.0;
      } else if (hd > 360.0) {
        hd = std::fmod(hd, 360.0);
        if (hd == 0.0) hd = 360.0;
      }
      shown = std::round(hd);
    }
    // Right-aligned in a field of dig glyphs from one glyph before the
    // place; leading places blank.
    float pen = (horizontal ? a : across_num) - w;
    const float base = horizontal ? across_num : a;
    double weight = 100000.0;
    for (int place = 5; place >= 0; --place, weight /= 10.0) {
      if (place == 0 || shown >= weight) {
        const int digit = static_cast<int>(std::fmod(std::floor(shown / weight), 10.0));
        NUM_plot_dig_INLOOP(pen, base, digit, place, tex, rows);
      }
      if (place >= 1 && dig > place) pen += w;
    }
  }
  if (draws) glEnd();

  // Where a value stands along the tape, in instrument units.
  const auto at = [&](float value) { return (value - input) * pix_per_unit + y_ctr; };
  const int layer2 = layer_tex(2);
  if (ins_type == 170 || ins_type == 555) {
    const veh_struct& vh = veh[0];
    const float marker = nav.km_is_mach ? kias_with_mach(nav.asi_hold_kts_mac) : nav.asi_hold_kts_mac;
    const int engine = vh.engn_type[0];
    const bool propeller = engine == 0 || engine == 1 || engine == 2 || engine == 3 || engine == 8;
    if (ins_type == 170 && propeller) {
      const struct {
        int colour;
        float lo, hi, width;
      } bands[] = {{51, 20.0f, vh.Vso_kts, 6.0f},
                   {50, vh.Vs_kts, vh.Vno_kts, 6.0f},
                   {52, vh.Vno_kts, vh.Vne_kts, 6.0f},
                   {43, vh.Vso_kts, vh.Vfe_kts, 3.0f},
                   {51, vh.Vne_kts, 999.0f, 6.0f}};
      for (const auto& b : bands) {
        const float y1 = at(b.lo) * z + mnw.win_y, y2 = at(b.hi) * z + mnw.win_y;
        fill(b.colour, ren.ins_brt, 9.0f * z + mnw.win_x, y1, b.width * z, y2 - y1);
      }
    } else {
      const float half = vis_h(layer2) * 0.5f;
      plot_ins_overlay(0.0f, at(vh.Vso_kts) - half, 0.0f, 4, 5.0f, 1, 1, 2);
      plot_ins_overlay(0.0f, at(vh.Vne_kts) + half, 0.0f, 3, 5.0f, 1, 1, 2);
    }
    plot_ins_overlay(0.0f, at(marker), 0.0f, 2, 5.0f, 1, 1, 2);
  }
  if (ins_type == 171 || ins_type == 556) {
    plot_ins_overlay(0.0f, y_ctr - flt[0].y_agl_mtr * con.mtrstoft * pix_per_unit, 0.0f, 3, 6.0f, 1, 1, 2);
    plot_ins_overlay(0.0f, at(nav.alt_hold_ft_dial), 0.0f, 2, 6.0f, 1, 1, 2);
  }
  clip(0, 0.0f, 0.0f, 0.0f, 0.0f);
}

void plot_solid_tape_horz(float x, float y, float val, int mask_num, int num_masks, int lit)
{
  const int tex = layer_tex(1);
  const float H = vis_h(tex), W = vis_w(tex);
  // The strip's texel column of the value: the glass heading strips run
  // from -35 to 395, the cards from 412 down to -52.
  float c = ins_type == 167 || ins_type == 558 ? W + (val - 395.0f) * W / 430.0f : W - (val + 52.0f) * W / 464.0f;
  c = std::isnan(c) ? 0.0f : std::clamp(c, 0.0f, W);
  const float sdx = std::trunc(vis_w(layer_tex(3)) * 0.5f), sdy = std::trunc(H * 0.5f);
  const float z = ins_size, X = x * z + mnw.win_x, Y = y * z + mnw.win_y;
  single_quad(tex, 1, lit ? COL_SELF_LIT : COL_PANEL_LIT, X - sdx * z, Y - sdy * z, X + sdx * z, Y + (H - sdy) * z,
              c - sdx, 0.0f, c + sdx, H);
  if (mask_num >= 0) plot_ins_overlay(x, y, 0.0f, mask_num, static_cast<float>(num_masks), 0, 0, 3);
}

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
  float s1[DRUMS] = {}, s2[DRUMS] = {}, t1[DRUMS] = {}, t2[DRUMS] = {};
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
