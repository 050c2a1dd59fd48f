// The legacy audio selector panel and radio heads: NAV, COM, NAV/COM and ADF
// heads, single-frequency or with standby and flip-flop, and the combined
// head that shows one chosen radio at a time. The heads tune the ints of
// nav through the panel core's steppers; the receivers read them on the next
// flight step.
#include <cstdlib>
#include <utility>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_radios.h"
#include "p_steppers.h"
#include "p_utils_power.h"

OLD_radio_state OLD_radios;

namespace {

constexpr int DIGIT_COLOUR = 43;
constexpr float STANDBY_BELOW = 10.0f;
constexpr float MIN_POWER = 0.1f;

using stepper = void (*)(int*, int, int);

bool bus_powered() { return tot_volt_avail() > MIN_POWER; }
bool heads_powered() { return stg.avionics != 0 && bus_powered(); }

// ---- audio panel ------------------------------------------------------------

struct audio_button {
  int sel;  // the nav.audio_sel code; -1 for the marker tones
  float ga_x, ga_y, bc_x, bc_y;
};
constexpr audio_button AUDIO_BUTTONS[8] = {
    {10, -17, 6, -78, 2}, {11, -17, -6, -56, 2}, {0, 10, 6, -34, 2}, {1, 10, -6, -12, 2},
    {2, 37, 6, 10, 2},    {3, 37, -6, 32, 2},    {5, 64, 6, 54, 2},  {-1, 64, -6, 76, 2},
};

// ---- tuning -----------------------------------------------------------------

// The two-ring knob about (cx, cy): the inner knob answers a click with +-2,
// else the outer ring with +-1, by the side of the diagonal; 0 when nothing
// was clicked. Over the inner knob its own arrows stay, though the ring's
// square holds it too.
int two_ring(float cx, float cy)
{
  int delta = static_cast<int>(OLD_but_scroll(0, cx, cy, 5.0f, 2.0f, 2.0f, 0));
  if (delta != 0) return delta;
  const int kept = mnw.cursor_type;
  delta = static_cast<int>(OLD_but_scroll(0, cx, cy, 15.0f, 1.0f, 1.0f, 0));
  if (delta == 0 && (kept == 2 || kept == 3)) mnw.cursor_type = kept;
  return delta;
}

void tune(float cx, float cy, int* freq, stepper step)
{
  const int delta = two_ring(cx, cy);
  if (delta != 0) step(freq, delta, std::abs(delta));
}

int wrap_digit(int d) { return d < 1 ? 3 : d > 3 ? 1 : d; }

// The ring moves the digit cursor, the inner knob steps the chosen digit.
void tune_adf(float cx, float cy, int* freq, int* digit)
{
  const int delta = two_ring(cx, cy);
  if (delta == 1 || delta == -1) *digit = wrap_digit(*digit + delta);
  else if (delta != 0) ADFinc(freq, delta > 0 ? 1 : -1, *digit);
}

void freq_digits(float x, float y, int freq, int font)
{
  OLD_OGL_number(DIGIT_COLOUR, x * ins_size, y * ins_size, static_cast<float>(freq) / 100.0f, 5, 2, 0, font);
}
void adf_digits(float x, float y, int freq, int font)
{
  OLD_OGL_number(DIGIT_COLOUR, x * ins_size, y * ins_size, static_cast<float>(freq), 3, 0, 0, font);
}
void digit_cursor(float x, float y, int font)
{
  OLD_OGL_string(DIGIT_COLOUR, x * ins_size, y * ins_size, "_", 9999.9f, font);
}

// A flip-flop of half size h about (x, y): a click swaps the two.
void flip_flop(float x1, float y1, float x2, float y2, int* active, int* standby)
{
  if (OLD_but_mouse_region(x1, y1, x2, y2, 0)) std::swap(*active, *standby);
}

// ---- heads ------------------------------------------------------------------

void nav_com_head(int w, int is_nav, int is_com, int is_ff, int font)
{
  const bool ff = is_ff != 0, both = is_nav && is_com;
  const float nav_kx = 10 + (ff ? 5 : 0) + (both ? 41 : 0);
  const float com_kx = 10 + (ff ? 5 : 0) - (both ? (ff ? 39 : 41) : 0);
  const float ky = ff ? -22 : -15;
  const float nav_dx = -16 - (ff ? 15 : 0) + (both ? 41 : 0);
  const float com_dx = -16 - (ff ? 15 : 0) - (both ? (ff ? 39 : 41) : 0);
  const float dy = ff ? 23 : 8;

  if (is_nav) tune(nav_kx, ky, ff ? &nav.NfreqSTDBY[w] : &nav.Nfreq[w], NAVinc);
  if (is_com) tune(com_kx, ky, ff ? &nav.CfreqSTDBY[w] : &nav.Cfreq[w], COMinc);
  if (is_nav) freq_digits(nav_dx, dy, nav.Nfreq[w], font);
  if (is_com) freq_digits(com_dx, dy, nav.Cfreq[w], font);
  if (is_nav && ff) freq_digits(nav_dx, dy - STANDBY_BELOW, nav.NfreqSTDBY[w], font);
  if (is_com && ff) freq_digits(com_dx, dy - STANDBY_BELOW, nav.CfreqSTDBY[w], font);
  if (!ff) return;
  // The flip-flop sits 9 right of and 42 above its radio's knob.
  const auto ff_box = [](float kx, float ky_, int* a, int* s) {
    flip_flop(kx + 9 - 6, ky_ + 42 - 6, kx + 9 + 6, ky_ + 42 + 6, a, s);
  };
  if (is_com) ff_box(com_kx, ky, &nav.Cfreq[w], &nav.CfreqSTDBY[w]);
  if (is_nav) ff_box(nav_kx, ky, &nav.Nfreq[w], &nav.NfreqSTDBY[w]);
}

void adf_standby_head(int w, int font)
{
  tune_adf(16, -21, &nav.NfreqSTDBY[w], &OLD_radios.adf_digit);
  adf_digits(-15, 23, nav.Nfreq[w], font);
  adf_digits(-15, 13, nav.NfreqSTDBY[w], font);
  digit_cursor(6.0f * static_cast<float>(OLD_radios.adf_digit) - 21.0f, 10, font);
  flip_flop(20, 13, 30, 23, &nav.Nfreq[w], &nav.NfreqSTDBY[w]);
}

// One box per digit; ADFinc runs every frame, so the active frequency keeps
// to three digits while the head is powered.
void adf_single_head(int w, int font)
{
  static constexpr float centre_x[3] = {-18, 0, 18};
  for (int part = 1; part <= 3; ++part) {
    const float cx = centre_x[part - 1], cy = -10;
    int inc = 0;
    if (OLD_in_ins_box(cx - 8, cy - 8, cx + 8, cy + 8)) {
      const int step = mnw.mouse_clicked ? 1 : 0;
      const float d = (mnw.mx - mnw.win_x - cx * ins_size) + (mnw.my - mnw.win_y - cy * ins_size);
      if (d < 0) mnw.cursor_type = 2, inc = -step;
      else if (d > 0) mnw.cursor_type = 3, inc = step;
    }
    ADFinc(&nav.Nfreq[w], inc, part);
  }
  adf_digits(-10, 2, nav.Nfreq[w], font);
}

struct combined_layout {
  float s, sx[3], sy[2], fx1, fx2, fy, kx, ky, ff[4];
};
constexpr combined_layout BIG = {10, {-45, -18, 9}, {-7, -27}, -64, 20, 15, 54, -18, {-8, 10, 8, 26}};
constexpr combined_layout SMALL = {7, {-37, -14, 9}, {0, -10}, -40, 15, 8, 37, 0, {-6, 8, 6, 20}};

void combined_head(int font)
{
  const bool big = ins_type == 231;
  const combined_layout& L = big ? BIG : SMALL;
  int& mode = OLD_radios.mode;
  for (int k = 0; k < 6; ++k) {
    const float x = L.sx[k / 2], y = L.sy[k % 2];
    if (OLD_but_mouse_region(x - L.s, y - L.s, x + L.s, y + L.s, 0)) mode = k;
    if (mode == k) {
      OLD_plot_INS_handle(x * ins_size, y * ins_size, k);
      if (big) OLD_plot_INS_handle(x * ins_size, (y + 9) * ins_size, 10 + k);
    }
  }
  if (mode <= 1) {
    tune(L.kx, L.ky, &nav.NfreqSTDBY[mode], NAVinc);
    freq_digits(L.fx1, L.fy, nav.Nfreq[mode], font);
    freq_digits(L.fx2, L.fy, nav.NfreqSTDBY[mode], font);
  } else if (mode <= 3) {
    tune(L.kx, L.ky, &nav.CfreqSTDBY[mode - 2], COMinc);
    freq_digits(L.fx1, L.fy, nav.Cfreq[mode - 2], font);
    freq_digits(L.fx2, L.fy, nav.CfreqSTDBY[mode - 2], font);
  } else {
    int& digit = OLD_radios.combined_digit;
    tune_adf(L.kx, L.ky, &nav.NfreqSTDBY[mode - 2], &digit);
    adf_digits(L.fx1, L.fy, nav.Nfreq[mode - 2], font);
    adf_digits(L.fx2, L.fy, nav.NfreqSTDBY[mode - 2], font);
    digit_cursor(L.fx2 + 6.0f * static_cast<float>(digit - 1), L.fy - 2, font);
  }
  int* active = mode <= 1 ? &nav.Nfreq[mode] : mode <= 3 ? &nav.Cfreq[mode - 2] : &nav.Nfreq[mode - 2];
  int* standby = mode <= 1 ? &nav.NfreqSTDBY[mode] : mode <= 3 ? &nav.CfreqSTDBY[mode - 2] : &nav.NfreqSTDBY[mode - 2];
  flip_flop(L.ff[0], L.ff[1], L.ff[2], L.ff[3], active, standby);
}

}  // namespace

void OLD_update_rad_audiopanel()
{
  if (ins_type != 211 && ins_type != 212) return;
  if (!bus_powered()) return;
  const bool ga = ins_type == 211;
  for (int k = 0; k < 8; ++k) {
    const audio_button& b = AUDIO_BUTTONS[k];
    const float x = ga ? b.ga_x : b.bc_x, y = ga ? b.ga_y : b.bc_y;
    if (OLD_but_mouse_region(x - 8, y - 8, x + 8, y + 8, 0)) {
      if (b.sel >= 0) nav.audio_sel = b.sel;
      else nav.marker_aud = nav.marker_aud == 0 ? 1 : 0;
    }
    const bool lit = b.sel >= 0 ? nav.audio_sel == b.sel : nav.marker_aud != 0;
    if (lit) OLD_plot_INS_handle(x * ins_size, y * ins_size, k);
  }
}

void OLD_update_navcomadf(int w, int is_nav, int is_com, int is_adf, int is_ff)
{
  if (!heads_powered()) return;
  const bool combined = is_nav && is_com && is_adf;
  const int font = combined ? OLD_CS_R : is_ff ? OLD_CS_Q : OLD_CS_P;
  if (combined) combined_head(font);
  else if (is_adf) is_ff ? adf_standby_head(w, font) : adf_single_head(w, font);
  else nav_com_head(w, is_nav, is_com, is_ff, font);
}
