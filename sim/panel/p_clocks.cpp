// The analogue clock, the hours-and-minutes chronometer and the digital
// clock-timers. The elapsed-time counter they show and work is the single
// one in mnw (timr_time, timer_running), advanced by the flight-model step,
// so every timer on the panel shows the same count. Buttons act through the
// hot spots, which answer only in the first render of a frame.
#include <string_view>

#include "DO_MAPS.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

constexpr int TYPE_CHRONO_GA = 345, TYPE_CHRONO_BC = 346;
constexpr float STRIP_ROWS = 2.0f;    // rows of the clocks' number strip
constexpr float DATE_SHOW_S = 3.0f;   // the chronometer's date stays up this long after release
constexpr int MODE_ZULU = 0, MODE_LOCAL = 1, MODE_DATE = 2, MODE_ELAPSED = 3;

int time_is_GMT = 0;       // chronometer's upper line: universal (1) or local (0) time
float date_timeout = 0.0f; // until this totl_time the chronometer shows the date
int mode = MODE_LOCAL;     // what every clock-timer shows

bool powered() { return tot_volt_avail() > 0.1f; }

// Whether the button of half size s about (x, y) is held down: drawn pressed
// in every render of the frame, the later ones included.
bool held(float x, float y, float s)
{
  if (!mnw.now_dragging || mnw.menu_up != -1) return false;
  const float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
  return (x - s) * ins_size <= mx && mx <= (x + s) * ins_size && (y - s) * ins_size <= my && my <= (y + s) * ins_size;
}

struct two_values {
  int a, b;
};

// Hours and minutes of a time of day, each cut to an integer.
two_values hours_minutes(float t)
{
  const int h = static_cast<int>(t / 3600.0f);
  return {h, static_cast<int>(t / 60.0f - 60.0f * h)};
}
// Month and day of a day of the year, on months of 30 days throughout (the
// last five days of the year make a thirteenth month).
two_values month_day(int day) { return {day / 30 + 1, day % 30 + 1}; }
// Minutes and seconds of the elapsed-time counter, cut to whole seconds.
two_values minutes_seconds(float t)
{
  const int s = static_cast<int>(t);
  return {s / 60, s % 60};
}

// The number-strip column of a character of a separator text; -1 for one
// the strip does not hold (nothing drawn, the place still taken).
int strip_column(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  switch (c) {
  case ' ': return static_cast<int>(NUM_lead_zero);
  case '-': return static_cast<int>(NUM_dash);
  case '.': return static_cast<int>(NUM_period);
  case ':': return static_cast<int>(NUM_colon);
  case '_': return static_cast<int>(NUM_underscore);
  case '|': return static_cast<int>(NUM_tick);
  default: return -1;
  }
}

// Text from row 0 of the number strip, self-lit, its first cell at (x, y)
// in instrument pixels placed as the read-out places its first cell.
void strip_text(float x, float y, std::string_view text)
{
  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  const float X = PANEL_whole(x * ins_size + mnw.win_x);
  const float Y = PANEL_whole(y * ins_size + mnw.win_y);
  const float w = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
  if (PANEL_rec_draws()) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(42, 1.0f);
    glBegin(GL_QUADS);
  }
  float cx = X;
  for (char c : text) {
    const int col = strip_column(c);
    if (col >= 0) NUM_plot_dig_INLOOP(cx, Y, col, 0, tex, STRIP_ROWS);
    cx += w;
  }
  if (PANEL_rec_draws()) glEnd();
}

// Two two-place read-outs with a colon between them, on one line.
void two_readouts(two_values v, float x1, float x_colon, float x2, float y)
{
  NUM_plot_readout(x1, y, v.a, 2, 0, nullptr, STRIP_ROWS);
  strip_text(x_colon, y, ":");
  NUM_plot_readout(x2, y, v.b, 2, 0, nullptr, STRIP_ROWS);
}

}  // namespace

void update_clock()
{
  const float t = mnw.locl_time;
  const float hours = t / 3600.0f;
  const int H = static_cast<int>(hours);
  const float minutes = t / 60.0f - 60.0f * H;
  const int M = static_cast<int>(minutes);
  const float seconds = t - 3600.0f * H - 60.0f * M;
  plot_ins_overlay(0.0f, 0.0f, hours * 360.0f / 12.0f, 2, 3.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, minutes * 360.0f / 60.0f, 1, 3.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, seconds * 360.0f / 60.0f, 0, 3.0f, 0, 1, 2);
}

void update_HM_chrono()
{
  if (but_bool(-37.0f, 34.0f, 12.0f, 1)) mnw.timr_time = 0.0f;
  plot_ins_overlay(-37.0f, 34.0f, 0.0f, held(-37.0f, 34.0f, 12.0f) ? 5 : 4, 8.0f, 0, 0, 1);

  if (but_bool(37.0f, 34.0f, 12.0f, 1)) date_timeout = mnw.totl_time + DATE_SHOW_S;
  plot_ins_overlay(37.0f, 34.0f, 0.0f, held(37.0f, 34.0f, 12.0f) ? 7 : 6, 8.0f, 0, 0, 1);

  if (but_bool(-34.0f, -40.0f, 12.0f, 0)) mnw.timer_running = !mnw.timer_running;
  plot_ins_overlay(-34.0f, -40.0f, 0.0f, mnw.timer_running ? 1 : 0, 8.0f, 0, 0, 1);

  if (but_bool(34.0f, -40.0f, 12.0f, 0)) time_is_GMT = !time_is_GMT;
  plot_ins_overlay(34.0f, -40.0f, 0.0f, 2 + time_is_GMT, 8.0f, 0, 0, 1);

  if (powered()) {
    const two_values upper = mnw.totl_time < date_timeout
                                 ? month_day(mnw.locl_date_jan1)
                                 : hours_minutes(time_is_GMT ? mnw.zulu_time : mnw.locl_time);
    two_readouts(upper, -11.0f, -1.0f, 3.0f, 15.0f);
    two_readouts(minutes_seconds(mnw.timr_time), -11.0f, -1.0f, 3.0f, -18.0f);
  }

  plot_ins_overlay(0.0f, 0.0f, mnw.timr_time / 60.0f * 360.0f, 0, 3.0f, 0, 1, 2);
}

void update_timer()
{
  struct layout {
    float y_buttons, dx_buttons, y_text;
  };
  static constexpr layout LAYOUTS[] = {{-15.0f, 16.0f, 6.0f}, {-11.0f, 13.0f, 6.0f}, {-22.0f, 15.0f, 9.0f},
                                       {-22.0f, 12.0f, 5.0f}};
  if (ins_type < 343 || ins_type > TYPE_CHRONO_BC) return;
  const layout& L = LAYOUTS[ins_type - 343];
  const float xl = -L.dx_buttons, xr = L.dx_buttons, yb = L.y_buttons;

  const int lft_pressed = but_bool(xl, yb, 8.0f, 0);
  const int rgt_pressed = but_bool(xr, yb, 8.0f, 0);
  plot_ins_overlay(xl, yb, 0.0f, held(xl, yb, 8.0f) ? 1 : 0, 4.0f, 0, 0, 1);
  plot_ins_overlay(xr, yb, 0.0f, held(xr, yb, 8.0f) ? 3 : 2, 4.0f, 0, 0, 1);

  if (lft_pressed) {
    mode = (mode + 1) % 4;
    if (mode == MODE_ZULU && ins_type != TYPE_CHRONO_BC) mode = MODE_LOCAL;
  }
  if (rgt_pressed) {
    mode = MODE_ELAPSED;
    if (mnw.timer_running) mnw.timer_running = 0;
    else if (mnw.timr_time == 0.0f) mnw.timer_running = 1;
    else mnw.timr_time = 0.0f;
  }

  if (!powered()) return;
  two_values v{};
  switch (mode) {
  case MODE_ZULU: v = hours_minutes(mnw.zulu_time); break;
  case MODE_LOCAL: v = hours_minutes(mnw.locl_time); break;
  case MODE_DATE: v = month_day(mnw.locl_date_jan1); break;
  default: v = minutes_seconds(mnw.timr_time); break;
  }
  if (ins_type == TYPE_CHRONO_GA) plot_ins_overlay(0.0f, 2.0f, 0.0f, mode - 1, 3.0f, 0, 0, 3);
  if (ins_type == TYPE_CHRONO_BC) plot_ins_overlay(0.0f, -5.0f, 0.0f, mode, 4.0f, 0, 0, 3);
  two_readouts(v, -14.0f, -2.0f, 3.0f, L.y_text);
}
