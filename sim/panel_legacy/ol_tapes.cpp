/*
 * Draws the moving scales and rolling digits of panel instruments by sliding a picture behind a
 * fixed window or by placing tick and digit glyphs. The drum group splits a number into decimal
 * places and passes each to the single-tape routine, which picks the strip of the linear sheet to
 * show. The tick scale instead works inside a cut box and an open text batch, both closed before
 * its pointer is drawn. Shapes go to the recorder in window coordinates with mnw.win_x and win_y
 * added, while the drawing helpers take them relative to the origin.
 */
#include <algorithm>
#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "ol_kit.h"
#include "p_record.h"

namespace {

constexpr float TEXEL = 1.0f / 512.0f;

// A textured quad of the linear sheet over the window rectangle (x1, y1) to
// (x2, y2) relative to the origin, texels (s1, t1) to (s2, t2).
void lin_quad(float x1, float y1, float x2, float y2, float s1, float t1, float s2, float t2)
{
  if (!PANEL_rec_draws()) return;
  OLD_run_2dquad(lin_tex(), 0, 1.0f, x1, y1, s1 * TEXEL, t1 * TEXEL, x1, y2, s1 * TEXEL, t2 * TEXEL, x2, y2, s2 * TEXEL,
             t2 * TEXEL, x2, y1, s2 * TEXEL, t1 * TEXEL);
}

// Halves go away from zero on both sides: -2.5 gives -3, where a bare floor(v + 0.5) would give
// -2.
float round_away(float v) { return v >= 0.0f ? std::floor(v + 0.5f) : -std::floor(-v + 0.5f); }

}  // namespace

void OLD_plot_solid_tape(int kind, float x, float y, float val)
{
  float x1, x2, y1, y2, s1, s2, t1, t2;
  if (kind == 0) {
    // The window stays put and the texels slide: a drum digit is 9 texels tall, so 9.5 centres on
    // t = 356.5, halfway between two digits.
    const float c = 271.0f + 9.0f * val;
    x1 = x, x2 = x + 6, y1 = y - 5, y2 = y + 5, s1 = 246, s2 = 252, t1 = c - 5, t2 = c + 5;
  } else if (kind == 1) {
    const float c = 164.0f - 0.4f * val;
    x1 = x - 20, x2 = x + 20, y1 = y - 5, y2 = y + 5, s1 = c - 20, s2 = c + 20, t1 = 231, t2 = 241;
  } else if (kind == 2) {
    const float c = 41.0f + 1.2f * val;
    x1 = x - 40, x2 = x + 40, y1 = y - 11, y2 = y + 3, s1 = c - 40, s2 = c + 40, t1 = 242, t2 = 256;
  } else {
    return;
  }
  // Only window sizes scale with ins_size; the texel span stays the same, so the picture
  // stretches.
  x1 = x1 * ins_size + 0.5f, x2 = x2 * ins_size + 0.5f, y1 = y1 * ins_size + 0.5f, y2 = y2 * ins_size + 0.5f;
  OLD_rec_add({OLD_draw_kind::tape, lin_tex(), kind, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f, 0,
               1.0f, s1, t1, s2, t2});
  lin_quad(x1, y1, x2, y2, s1, t1, s2, t2);
}

void OLD_plot_solid_tape_group(float x, float y, float fnum, int dig)
{
  const bool neg = fnum < 0.0f;
  fnum = std::fabs(fnum);
  if (!std::isfinite(fnum)) fnum = 0.0f;
  // Places by truncating arithmetic; the units keep the fraction. Counts
  // past six places only turn the top drum further.
  const double v = std::min(static_cast<double>(fnum), 9.0e15);
  const double whole = std::trunc(v);
  double f[6];
  double rest = whole;
  const double weights[5] = {100000, 10000, 1000, 100, 10};
  for (int k = 0; k < 5; ++k) {
    f[k] = std::trunc(rest / weights[k]);
    rest -= f[k] * weights[k];
  }
  // For 199.5 the places are 1, 9 and 9.5. The carry below runs from the right, so the tens become
  // 9.5 before the hundreds are tested and become 1.5.
  f[5] = v - (whole - rest);
  // A drum turns only while every drum to its right is past 9.
  for (int k = 5; k > 0; --k)
    if (f[k] > 9.0) f[k - 1] += f[k] - 9.0;
  for (int k = 6; k >= 1; --k) {
    // Places above dig are dropped: with dig 4 the thousands drum stands at x and the units at x +
    // 21.
    if (dig < k) continue;
    // Just the top drum can pass 10, as it holds all the higher places: 1234567 leaves 12 there,
    // shown as 2.
    const double place = f[6 - k];
    OLD_plot_solid_tape(0, x + static_cast<float>(dig - k) * 7.0f, y,
                        static_cast<float>(k == 6 ? std::fmod(place, 10.0) : place));
  }
  if (!neg) return;
  const float x1 = (x - 4) * ins_size, x2 = (x - 1) * ins_size, y1 = (y - 3) * ins_size, y2 = (y + 2) * ins_size;
  OLD_rec_add({OLD_draw_kind::minus, lin_tex(), 0, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f, 0, 1.0f,
               81, 124, 84, 129});
  lin_quad(x1, y1, x2, y2, 81, 124, 84, 129);
}

void OLD_plot_clear_tape(int disp_color, int pointer_color, float x_num, float x_tic, float yctr, float dely,
                         float delyexc, float input, float step, int modnum, float pix_per_unit, int dir,
                         int colorcode, int font)
{
  if (colorcode == 2) {
    // The clamp keeps the boundary inside the window, so the two fills always add up to 2 * dely.
    const float agl = std::clamp(-flt[0].y_agl_mtr * con.mtrstoft * 0.01f * pix_per_unit, -dely, dely);
    if (-dely < agl) {
      OLD_rec_add({OLD_draw_kind::fill, -1, 54, 0, mnw.win_x + x_num - 1, mnw.win_y + yctr - dely, 19, agl + dely,
                   0.0f, 54, 1.0f, 0, 0, 0, 0});
      OLD_run_fill(54, 1.0f, x_num - 1, yctr - dely, 19, agl + dely);
    }
    OLD_rec_add({OLD_draw_kind::fill, -1, 64, 0, mnw.win_x + x_num - 1, mnw.win_y + yctr + agl, 19, dely - agl, 0.0f,
                 64, 1.0f, 0, 0, 0, 0});
    OLD_run_fill(64, 1.0f, x_num - 1, yctr + agl, 19, dely - agl);
  }
  // The extra 15 pixels bring in ticks whose glyphs reach over the edge. With dely 45, 6 pixels a
  // unit, step 5 and input 103, reach is 10 and the ticks run from 95 to 115.
  const float reach = (dely + 15.0f) / pix_per_unit;
  float lo = step * round_away((input - reach) / step);
  const float hi = step * round_away((input + reach) / step);
  if (dir == 1 && lo < 0.0f) lo = 0.0f;

  // When dir is 0 the scale runs sideways: yctr and dely then measure along x, and x_tic and x_num
  // are heights.
  const bool vertical = dir != 0;
  const float sx = vertical ? x_tic - 100 : yctr - dely, sy = vertical ? yctr - dely : x_tic - 100;
  const float sdx = vertical ? 200 : 2 * dely, sdy = vertical ? 2 * dely : 200;
  OLD_rec_add({OLD_draw_kind::scissor, -1, 1, 0, mnw.win_x + sx, mnw.win_y + sy, sdx, sdy, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  // Quads are cut as they are submitted, so the box must be set before the first glyph and may end
  // before the run is drawn.
  OLD_run_cut(sx, sy, sdx, sdy);
  OLD_text_begin(disp_color, font);

  // Never more ticks than the window holds: an input that is not finite
  // (or so large the step no longer moves it) must not hold the frame.
  const float fit = 2.0f * (dely + 15.0f) / (step * pix_per_unit) + 2.0f;
  const int max_ticks = std::isfinite(fit) && fit > 0.0f ? static_cast<int>(std::min(fit, 100000.0f)) : 0;
  // OLD_OGL_char takes window coordinates and adds no origin itself.
  const float ox = mnw.win_x, oy = mnw.win_y;
  float indication = lo;
  for (int n = 0; std::isfinite(input) && n < max_ticks && indication <= hi; ++n, indication += step) {
    const float pixloc = std::trunc((indication - input) * pix_per_unit + yctr + 0.5f);
    if (dir == 0) OLD_OGL_char(ox + pixloc - 3, oy + x_tic - 4, '|', font);
    else OLD_OGL_char(ox + x_tic - 3, oy + pixloc - 2, '_', font);
    // The tick is already drawn; only its number is left out around the centre.
    if (pixloc >= std::trunc(yctr - delyexc - 3) && pixloc <= std::trunc(yctr + delyexc + 3)) continue;
    const double mag = std::fabs(static_cast<double>(indication));
    if (mag > 1.0e9) continue;
    const long long idat = static_cast<long long>(std::floor(mag + 0.5));
    // Repeated adding of step drifts, so values within 0.01 of a whole number count as whole.
    // modnum must not be 0.
    if (std::fabs(static_cast<double>(idat) - mag) >= 0.01 || idat % modnum != 0) continue;
    float x = vertical ? x_num : pixloc - 9, y = vertical ? pixloc - 5 : x_num;
    double shown = mag;
    if (dir == 0) {
      // Sideways scales wrap as headings do: -10 reads 350 and 370 reads 10, while 360 stays 360.
      // Upright scales show the magnitude without a sign.
      shown = indication;
      while (shown < 0.0) shown += 360.0;
      while (shown > 360.0) shown -= 360.0;
    }
    long long inum = static_cast<long long>(shown + 0.5);
    x += ox, y += oy;
    if (inum > 999) {
      // In thousands with one decimal; the point a pixel below the digits,
      // as the read-outs put theirs, or it joins the foot of a "1".
      inum /= 100;
      // The division truncates, so 2750 becomes 27 and reads "2.7k".
      OLD_OGL_char(x, y, '0' + static_cast<int>(inum / 10 % 10), font);
      OLD_OGL_char(x + 3, y - 1, '.', font);
      OLD_OGL_char(x + 6, y, '0' + static_cast<int>(inum % 10), font);
      OLD_OGL_char(x + 12, y, 'k', font);
    } else {
      OLD_OGL_char(x, y, '0' + static_cast<int>(inum / 100 % 10), font);
      OLD_OGL_char(x + 6, y, '0' + static_cast<int>(inum / 10 % 10), font);
      OLD_OGL_char(x + 12, y, '0' + static_cast<int>(inum % 10), font);
    }
  }
  OLD_text_end();
  OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, 0, 0, 0, 0, 0.0f, -1, 1.0f, 0, 0, 0, 0});
  OLD_run_cut_end();
  if (pointer_color >= 0) {
    OLD_rec_add({OLD_draw_kind::line, -1, pointer_color, 0, ox - 12, oy, 24, 0, 0.0f, pointer_color, 1.0f, 0, 0, 0, 0});
    // OGL_line draws at once, so quads still held by an outer open batch must go out first or they
    // would cover the pointer.
    OLD_run_flush();
    if (PANEL_rec_draws()) OGL_line(pointer_color, 1.0f, -12, 0, 12, 0);
  }
}
