// The radio-tuning heads: NAV, COM, ADF and DME receivers, the combined
// NAV/COM/ADF box with its radio selector, and the DME boxes. Each call reads
// the mouse, tunes the frequencies and switches in nav, and draws its
// switches and read-outs over the artwork; the receivers tune on the next
// flight step.
#include <cstdlib>
#include <utility>

#include "DO_MAPS.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_radios.h"
#include "p_record.h"
#include "p_steppers.h"
#include "p_utils_power.h"

radio_heads_struct RADIO_heads;

namespace {

constexpr int COL_SELF_LIT = 42;
constexpr float FREQ_ROWS = 5.0f, ADF_ROWS = 3.0f;  // number-strip rows of the heads
constexpr float LEGEND_FRAMES = 6.0f;               // the DME legends, layer 2
constexpr float STANDBY_BELOW = 10.0f;              // standby read-out under the active one
constexpr float DIGIT_PITCH = 6.0f;                 // ADF digit cursor step

using stepper = void (*)(int*, int, int);

int wrap_digit(int d)
{
  if (d < 1) return 3;
  if (d > 3) return 1;
  return d;
}

// The concentric knob at (x, y): the inner ring answers a click with 2 or -2,
// else the outer ring with 1 or -1, by the side of the diagonal; 0 when
// nothing was clicked. The outer square holds the inner one, so hovering the
// inner ring would show the outer ring's cursor: the small-knob cursor is put
// back. The cursor is marked before the inner test so that one left by an
// earlier instrument is not taken for this knob's.
int concentric_knob(float x, float y)
{
  const int before = mnw.cursor_type;
  mnw.cursor_type = -1;
  const int inner = intround(but_scroll(0, x, y, 5.0f, 2.0f, 0.0f, 0));
  const int inner_cursor = mnw.cursor_type;
  if (inner_cursor == -1) mnw.cursor_type = before;
  if (inner != 0) return inner;
  const int outer = intround(but_scroll(0, x, y, 15.0f, 1.0f, 0.0f, 0));
  if (outer == 0 && (inner_cursor == 2 || inner_cursor == 3)) mnw.cursor_type = inner_cursor;
  return outer;
}

// The outer ring steps the MHz, the inner ring the hundredths.
void tune_freq(float x, float y, int* freq, stepper step)
{
  const int d = concentric_knob(x, y);
  if (d != 0) step(freq, d, std::abs(d));
}

// The outer ring moves the digit cursor, the inner ring steps that digit.
void tune_adf(float x, float y, int* freq, int* digit)
{
  const int d = concentric_knob(x, y);
  if (d == 1 || d == -1) *digit = wrap_digit(*digit + d);
  else if (d != 0) ADFinc(freq, d > 0 ? 1 : -1, *digit);
}

// The read-out cuts its value toward zero after scaling, and n / 100 is not
// exact in binary: half a unit of the last place keeps the stored integer
// from showing one lower.
void freq_readout(float x, float y, int n, float rows)
{
  const double v = (n + (n < 0 ? -0.5 : 0.5)) / 100.0;
  NUM_plot_readout(x, y, v, 5, 2, nullptr, rows);
}

void adf_readout(float x, float y, int n, float rows) { NUM_plot_readout(x, y, n, 3, 0, nullptr, rows); }

// The ADF digit cursor: the underscore cell of the number strip, self-lit.
void digit_cursor(float x, float y, float rows)
{
  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  const float X = PANEL_whole(x * ins_size + mnw.win_x), Y = PANEL_whole(y * ins_size + mnw.win_y);
  const bool gl = PANEL_rec_draws() && !PANEL_gathering();  // gathered, the cell goes into the run
  if (gl) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(COL_SELF_LIT, 1.0f);
    glBegin(GL_QUADS);
  }
  NUM_plot_dig_INLOOP(X, Y, static_cast<int>(NUM_underscore), 0, tex, rows);
  if (gl) glEnd();
}

// A click steps *field by one toward the side of the diagonal, held to lo..hi.
void click_step(float x, float y, float s, int* field, int lo, int hi)
{
  const int d = intround(but_scroll(0, x, y, s, 1.0f, 0.0f, 0));
  if (d == 0) return;
  const int v = *field + d;
  *field = v < lo ? lo : v > hi ? hi : v;
}

// A button of half size s drawn held while the mouse is held on it, else
// released; 1 in the frame it is clicked.
int frame_button(float x, float y, float s, int held_frame, int released_frame, float frames)
{
  const int held = but_bool(x, y, s, 1);
  plot_ins_overlay(x, y, 0.0f, held ? held_frame : released_frame, frames, 0, 0, 1);
  return but_bool(x, y, s, 0);
}

// ---- the combined NAV/COM/ADF head ----------------------------------------

struct combined_layout {
  float button_half, col_x[3], row_y[2], line_y, active_x, standby_x, ff_x, ff_y, ff_half, knob_x, knob_y;
  int draws_buttons;
};
constexpr combined_layout LARGE = {10, {-45, -18, 9}, {-6, -26}, 19, -54, 24, 0, 18, 8, 54, -18, 1};
constexpr combined_layout SMALL = {7, {-35, -13, 9}, {1, -11}, 13, -46, 10, 0, 14, 6, 37, 0, 0};

void combined_head(int powered)
{
  const combined_layout& L = ins_type == 474 ? SMALL : LARGE;
  int& mode = RADIO_heads.mode;
  // All selector clicks first, so that one frame never shows two radios
  // selected.
  for (int i = 0; i < 6; ++i)
    if (but_bool(L.col_x[i / 2], L.row_y[i % 2], L.button_half, 0)) mode = i;
  for (int i = 0; i < 6; ++i) {
    const float x = L.col_x[i / 2], y = L.row_y[i % 2];
    if (L.draws_buttons) plot_ins_overlay(x, y, 0.0f, mode == i ? 2 * i + 1 : 2 * i, 14.0f, 0, 0, 1);
    if (powered && mode == i) plot_ins_overlay(x, y, 0.0f, 0, 1.0f, 1, 0, 2);
  }
  if (L.draws_buttons)
    plot_ins_overlay(L.ff_x, L.ff_y, 0.0f, but_bool(L.ff_x, L.ff_y, L.ff_half, 1) ? 13 : 12, 14.0f, 0, 0, 1);
  if (!powered) return;

  if (mode == 0 || mode == 1) {
    tune_freq(L.knob_x, L.knob_y, &nav.NfreqSTDBY[mode], NAVinc);
    freq_readout(L.active_x, L.line_y, nav.Nfreq[mode], FREQ_ROWS);
    freq_readout(L.standby_x, L.line_y, nav.NfreqSTDBY[mode], FREQ_ROWS);
  } else if (mode == 2 || mode == 3) {
    tune_freq(L.knob_x, L.knob_y, &nav.CfreqSTDBY[mode - 2], COMinc);
    freq_readout(L.active_x, L.line_y, nav.Cfreq[mode - 2], FREQ_ROWS);
    freq_readout(L.standby_x, L.line_y, nav.CfreqSTDBY[mode - 2], FREQ_ROWS);
  } else {
    int& digit = RADIO_heads.combined_digit;
    tune_adf(L.knob_x, L.knob_y, &nav.NfreqSTDBY[mode - 2], &digit);
    adf_readout(L.active_x, L.line_y, nav.Nfreq[mode - 2], FREQ_ROWS);
    adf_readout(L.standby_x, L.line_y, nav.NfreqSTDBY[mode - 2], FREQ_ROWS);
    digit_cursor(L.standby_x + DIGIT_PITCH * (digit - 1), L.line_y - 2.0f, FREQ_ROWS);
  }

  if (but_bool(L.ff_x, L.ff_y, L.ff_half, 0)) {
    if (mode <= 1) std::swap(nav.Nfreq[mode], nav.NfreqSTDBY[mode]);
    else if (mode <= 3) std::swap(nav.Cfreq[mode - 2], nav.CfreqSTDBY[mode - 2]);
    else std::swap(nav.Nfreq[mode - 2], nav.NfreqSTDBY[mode - 2]);
  }
}

// ---- the plain heads -------------------------------------------------------

enum { KIND_NAV, KIND_COM, KIND_ADF, KIND_DME, KINDS };

// Where a kind's read-out and knob sit on a plain head.
struct kind_place {
  int present;
  float disp_x, disp_y, sel_x, sel_y;
};

void plain_places(kind_place k[KINDS], int is_nav, int is_com, int is_adf, int is_dme, int is_ff)
{
  const float nav_com_shift_nav = is_nav && is_com ? 40.0f : 0.0f;
  const float nav_com_shift_com = is_nav && is_com ? -39.0f : 0.0f;
  if (is_ff) {
    k[KIND_NAV] = {is_nav, -23 + nav_com_shift_nav, 26, 15 + nav_com_shift_nav, -22};
    k[KIND_COM] = {is_com, -23 + nav_com_shift_com, 26, 15 + nav_com_shift_com, -22};
    k[KIND_ADF] = {is_adf, -10, 25, 15, -22};
  } else {
    k[KIND_NAV] = {is_nav, -13 + nav_com_shift_nav, 14, 9 + nav_com_shift_nav, -14};
    k[KIND_COM] = {is_com, -13 + nav_com_shift_com, 14, 9 + nav_com_shift_com, -14};
    k[KIND_ADF] = {is_adf, -6, 8, 0, -10};
  }
  k[KIND_DME] = {is_dme, 0, 0, 15, -22};
}

// The ADF without standby: a box over each digit; a click steps it, and every
// frame the setting is kept to three digits.
void adf_digit_boxes(int* freq)
{
  static constexpr float box_x[3] = {-18.0f, 0.0f, 18.0f};
  for (int digit = 1; digit <= 3; ++digit) {
    const int d = intround(but_scroll(0, box_x[digit - 1], -10.0f, 8.0f, 1.0f, 0.0f, 0));
    ADFinc(freq, d, digit);
  }
}

void plain_tuning(const kind_place k[KINDS], int w, int is_ff)
{
  if (k[KIND_NAV].present)
    tune_freq(k[KIND_NAV].sel_x, k[KIND_NAV].sel_y, is_ff ? &nav.NfreqSTDBY[w] : &nav.Nfreq[w], NAVinc);
  if (k[KIND_COM].present)
    tune_freq(k[KIND_COM].sel_x, k[KIND_COM].sel_y, is_ff ? &nav.CfreqSTDBY[w] : &nav.Cfreq[w], COMinc);
  if (k[KIND_DME].present) tune_freq(k[KIND_DME].sel_x, k[KIND_DME].sel_y, &nav.Nfreq[w], NAVinc);
  if (k[KIND_ADF].present) {
    if (is_ff) tune_adf(k[KIND_ADF].sel_x, k[KIND_ADF].sel_y, &nav.NfreqSTDBY[w], &RADIO_heads.adf_digit);
    else adf_digit_boxes(&nav.Nfreq[w]);
  }
}

// Mode knobs, the two push buttons and the flip-flops of a head with
// standby. The ADF artwork has one more knob position, which shifts its
// button frames by one.
void plain_switches(const kind_place k[KINDS], int w)
{
  for (int kind = 0; kind < KINDS; ++kind) {
    if (!k[kind].present) continue;
    const bool adf = kind == KIND_ADF;
    const float x = k[kind].sel_x - 35.0f, y = k[kind].sel_y;
    plot_ins_overlay(x, y, 0.0f, nav.power[w], adf ? 8.0f : 7.0f, 0, 0, 1);
    click_step(x, y, 10.0f, &nav.power[w], 0, adf ? 3 : 2);
  }
  for (float dy : {9.0f, -7.0f}) {  // the upper buttons, then the lower: they switch nothing
    for (int kind = 0; kind < KINDS; ++kind) {
      if (!k[kind].present) continue;
      const bool adf = kind == KIND_ADF;
      frame_button(k[kind].sel_x - 16.0f, k[kind].sel_y + dy, 6.0f, adf ? 7 : 6, adf ? 6 : 5, adf ? 8.0f : 7.0f);
    }
  }
  for (int kind = KIND_NAV; kind <= KIND_ADF; ++kind) {
    if (!k[kind].present) continue;
    const bool adf = kind == KIND_ADF;
    if (frame_button(k[kind].sel_x + 11.0f, k[kind].sel_y + 41.0f, 6.0f, adf ? 4 : 3, adf ? 5 : 4, adf ? 8.0f : 7.0f)) {
      if (kind == KIND_COM) std::swap(nav.Cfreq[w], nav.CfreqSTDBY[w]);
      else std::swap(nav.Nfreq[w], nav.NfreqSTDBY[w]);
    }
  }
  if (k[KIND_DME].present) {
    const float x = 26.0f, y = 19.0f;
    if (ins_type == 238) {
      plot_ins_overlay(x, y, 0.0f, nav.DME_01 == 0 ? 4 : 3, 7.0f, 0, 0, 1);
      if (but_bool(x, y, 6.0f, 0)) nav.DME_01 = nav.DME_01 == 0 ? 1 : 0;
    } else {
      plot_ins_overlay(x, y, 0.0f, nav.DME_mode == 2 ? 3 : 4, 7.0f, 0, 0, 1);
      if (but_bool(x, y, 6.0f, 0)) nav.DME_mode = nav.DME_mode == 1 ? 2 : 1;
    }
  }
}

void plain_readouts(const kind_place k[KINDS], int w, int is_ff)
{
  const kind_place &n = k[KIND_NAV], &c = k[KIND_COM], &a = k[KIND_ADF];
  if (n.present) freq_readout(n.disp_x, n.disp_y, nav.Nfreq[w], FREQ_ROWS);
  if (c.present) freq_readout(c.disp_x, c.disp_y, nav.Cfreq[w], FREQ_ROWS);
  if (a.present) adf_readout(a.disp_x, a.disp_y, nav.Nfreq[w], ADF_ROWS);
  if (!is_ff) return;
  if (n.present) freq_readout(n.disp_x, n.disp_y - STANDBY_BELOW, nav.NfreqSTDBY[w], FREQ_ROWS);
  if (c.present) freq_readout(c.disp_x, c.disp_y - STANDBY_BELOW, nav.CfreqSTDBY[w], FREQ_ROWS);
  if (a.present) {
    adf_readout(a.disp_x, a.disp_y - STANDBY_BELOW, nav.NfreqSTDBY[w], ADF_ROWS);
    digit_cursor(a.disp_x + DIGIT_PITCH * (RADIO_heads.adf_digit - 1), a.disp_y - 12.0f, ADF_ROWS);
  }
}

void plain_head(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff, int powered)
{
  kind_place k[KINDS];
  plain_places(k, is_nav, is_com, is_adf, is_dme, is_ff);
  plain_tuning(k, w, is_ff);
  if (is_ff) plain_switches(k, w);
  if (powered) plain_readouts(k, w, is_ff);
}

// ---- the DME boxes ----------------------------------------------------------

struct click_rect {
  float x1, y1, x2, y2;
  int value;
};

// Click rectangles that set *field, then the switch's frame.
template <int N>
void switch_rects(const click_rect (&r)[N], int* field, float x, float y, int frame_offset, float frames)
{
  for (const click_rect& c : r)
    if (but_mouse_region(c.x1, c.y1, c.x2, c.y2, 0)) *field = c.value;
  plot_ins_overlay(x, y, 0.0f, *field + frame_offset, frames, 0, 0, 1);
}

void dme_box(int powered)
{
  if (powered && ins_type == 235) tune_freq(64.0f, -7.0f, &nav.Nfreq[5], NAVinc);
  if (powered && ins_type == 454) tune_freq(64.0f, -5.0f, &nav.Nfreq[5], NAVinc);
  if (ins_type == 237) {
    static constexpr click_rect pair[] = {{46, -8, 62, 8, 0}, {62, -8, 78, 8, 1}};
    switch_rects(pair, &nav.DME_01, 62.0f, 0.0f, 0, 2.0f);
  } else if (ins_type == 235) {
    static constexpr click_rect mode[] = {{26, -7, 38, 5, 1}, {38, -7, 50, 5, 2}};
    switch_rects(mode, &nav.DME_mode, 38.0f, 1.0f, -1, 2.0f);
  } else {
    static constexpr click_rect mode[] = {{12, -2, 24, 10, 0}, {24, -2, 36, 10, 1}, {36, -2, 48, 10, 2}};
    static constexpr click_rect pair[] = {{18, -12, 30, 0, 0}, {30, -12, 42, 0, 1}};
    switch_rects(mode, &nav.DME_mode, 30.0f, 8.0f, 0, 5.0f);
    switch_rects(pair, &nav.DME_01, 30.0f, -3.0f, 3, 5.0f);
  }
}

// Where a DME head draws its four fields; a field without a place is not drawn.
struct dme_fields {
  bool freq, dist, speed, time;
  float fx, fy, dx, dy, sx, sy, tx, ty;
};

dme_fields dme_places()
{
  const int m = nav.DME_mode;
  switch (ins_type) {
  case 235:
    if (m == 1) return {true, true, false, false, -76, 4, -22, 4, 0, 0, 0, 0};
    if (m == 2) return {false, false, true, true, 0, 0, 0, 0, -76, 4, -22, 4};
    return {};
  case 236:
    if (m == 1) return {true, true, false, false, -32, 24, -32, 12, 0, 0, 0, 0};
    if (m == 2) return {false, false, true, true, 0, 0, 0, 0, -32, 24, -32, 12};
    return {};
  case 237: return {false, true, true, true, 0, 0, -76, 4, -28, 4, 2, 4};
  case 238: return {false, true, false, true, 0, 0, -32, 24, 0, 0, -32, 12};
  case 454:
    if (m == 1) return {true, true, false, true, -76, 10, -76, -4, 0, 0, -22, 10};
    return {false, true, true, true, 0, 0, -76, -4, -76, 10, -22, 10};
  default: return {};
  }
}

void legend(float x, float y, int frame) { plot_ins_overlay(x, y, 0.0f, frame, LEGEND_FRAMES, 1, 0, 2); }

// Each field draws its digits, then its legend; the legends show even when
// no station is received.
void dme_readouts(int w)
{
  const dme_fields f = dme_places();
  const bool has = nav.has_dme[w] != 0;
  if (f.freq) {
    freq_readout(f.fx, f.fy, nav.Nfreq[w], FREQ_ROWS);
    legend(f.fx + 42.0f, f.fy - 1.0f, 5);
  }
  if (f.dist) {
    if (has) NUM_plot_readout(f.dx, f.dy, nav.dme_dist_nm[w], 5, 1, nullptr, FREQ_ROWS);
    legend(f.dx + 40.0f, f.dy - 1.0f, 3);
  }
  if (f.speed) {
    if (has) NUM_plot_readout(f.sx, f.sy, nav.dme_speed[w], 3, 0, nullptr, FREQ_ROWS);
    legend(f.sx + 22.0f, f.sy - 1.0f, 2);
  }
  if (f.time) {
    if (has) NUM_plot_readout(f.tx, f.ty, nav.dme_time[w], 3, 0, nullptr, FREQ_ROWS);
    legend(f.tx + 24.0f, f.ty - 1.0f, 4);
  }
}

}  // namespace

void update_NAV_COM_ADF(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff)
{
  // The receiver slot comes from nav.DME_01 on the slaved DME heads: one
  // outside the radio arrays is no radio, and the head draws nothing.
  if (w < 0 || w >= NAV_RADIOS) return;
  const bool combined = is_nav && is_com && is_adf;
  // Each head's own radio must be switched on; the DME heads all answer to
  // the DME receiver's switch.
  int powered = stg.avionics && tot_volt_avail() > 0.1f;
  if (!combined) powered = powered && nav.power[is_dme ? 5 : w] != 0;

  if (combined) combined_head(powered);
  else if (ins_type == 235 || ins_type == 237 || ins_type == 454) dme_box(powered);
  else plain_head(w, is_nav, is_com, is_adf, is_dme, is_ff, powered);
  if (is_dme && powered) dme_readouts(w);
}
