// One frame of the program: rate flags, input, clock and frame periods, the
// program's update, the cursor and the buffer swap.
#include <algorithm>
#include <climits>
#include <cmath>

#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_MOVIE.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_hooks.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_windows.h"
#include "plat_clock.h"
#include "plat_sound.h"
#include "plat_events.h"
#include "plat_window.h"

int MACIBM_clear_each_frame = 1;
void (*MACIBM_pressed_hook)() = nullptr;
void (*MACIBM_shown_hook)() = nullptr;

namespace {

constexpr int RATE_FLAGS = 9;
constexpr double rate_period[RATE_FLAGS] = {10.0, 5.0, 2.0, 1.0, 0.5, 0.2, 0.1, 0.05, 0.025};

constexpr float PRD_FM_MIN = 0.001f, PRD_FM_MAX = 0.08f;
constexpr float PRD_UI_MIN = 0.0001f, PRD_UI_MAX = 9999.9f;
constexpr float RT_RAT_MIN = 0.5f, RT_RAT_MAX = 1.5f;
constexpr int PERIOD_FRAMES = 10;        // frames between two period measurements
constexpr float CLICK_DOUBLE_S = 0.25f;  // double click and delayed drag
constexpr float MOVE_MIN_UNITS = 0.5f;   // smaller moves count as resting
constexpr float CURSOR_HIDE_S = 10.0f;
constexpr int ATLAS_SLOT = 468;
constexpr int CURSOR_COLOUR = 43;

// The loop's own state, kept from frame to frame for the whole program.
struct loop_struct {
  double ot[RATE_FLAGS] = {};   // real_time each rate flag was last due (double: it adds up periods)
  float prev_real_time = 0.0f;  // real_time as the previous frame's rate flags saw it
  double start_time = 0.0;    // the clock at the first full frame
  int have_start_time = 0;
  float last_time_FM = 0.0f, last_time_UI = 0.0f;
  int cntr_FM = 0, cntr_UI = 0;
  float time1 = 0.0f, time2 = 0.0f;  // the early frame-rate check
  float prev_mx = 999.0f, prev_my = 999.0f;
  int OS_mouse_showing = 1;
  void* window = nullptr;  // the program's window as the last frame saw it
};
loop_struct loop;

int* rate_flag(int i)
{
  int* const flags[RATE_FLAGS] = {&mnw.puff01, &mnw.puff02, &mnw.puff05, &mnw.puff1, &mnw.puff2,
                                  &mnw.puff5,  &mnw.puff10, &mnw.puff20, &mnw.puff40};
  return flags[i];
}

float clampf(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

// A counter that never overflows: past INT_MAX it goes on from a multiple of
// ten, beyond the early check's 5 and 6.
int next_count(int c) { return c == INT_MAX ? PERIOD_FRAMES : c + 1; }

// Moves an estimate a fourth of the way, in logarithmic terms, towards what
// the last ten frames took.
void measure_period(int* cntr, float* last_time, float* prd, float* rt_rat, float lo, float hi)
{
  const int c = *cntr;
  *cntr = next_count(c);
  if (c % PERIOD_FRAMES != 0) return;
  const float r = (mnw.real_time - *last_time) * 0.1f / *prd;
  *rt_rat = clampf(r, RT_RAT_MIN, RT_RAT_MAX);
  *prd = clampf(*prd * std::pow(*rt_rat, 0.25f), lo, hi);
  *last_time = mnw.real_time;
}

// Atlas cell (column, row) of cursor types 2..11, and of 10 and 11 while held.
struct cursor_cell {
  int c, r;
};
constexpr cursor_cell cursor_cells[12] = {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0},
                                          {2, 1}, {3, 1}, {2, 0}, {3, 0}, {4, 1}, {4, 0}};

void draw_cursor()
{
  if (mnw.real_time - mnw.m_move_time > CURSOR_HIDE_S) mnw.cursor_type = 1;
  if (mnw.cursor_type != 0 && loop.OS_mouse_showing) {
    PLAT_show_cursor(0);
    loop.OS_mouse_showing = 0;
  } else if (mnw.cursor_type == 0 && !loop.OS_mouse_showing) {
    PLAT_show_cursor(1);
    loop.OS_mouse_showing = 1;
  }
  if (mnw.cursor_type < 2 || mnw.cursor_type > 11) return;
  cursor_cell cell = cursor_cells[mnw.cursor_type];
  if (mnw.cursor_type >= 10 && mnw.now_dragging) cell.c = 5;  // the hand closes while held
  const float s0 = (200.0f + 32.0f * cell.c) / 512.0f, t0 = (293.0f + 32.0f * cell.r) / 512.0f;
  const float d = 30.0f / 512.0f;
  const float x = mnw.mx, y = mnw.my;
  OGL_2dquad(ATLAS_SLOT, CURSOR_COLOUR, 1.0f, x - 15, y - 15, s0, t0, x - 15, y + 15, s0, t0 + d, x + 15, y + 15,
             s0 + d, t0 + d, x + 15, y - 15, s0 + d, t0, 1, 5);
}

// The help tip of the widget under a resting mouse: opens above and to the
// left of the pointer and stays inside the design screen.
constexpr float TIP_REST_S = 1.0f;
constexpr float TIP_DX = 400.0f;
constexpr int TIP_FRAME = 14;
constexpr int TIP_TEXT_COLOUR = 40;

void draw_help_tip()
{
  if (stl.help_message.empty() || mnw.real_time - mnw.m_move_time <= TIP_REST_S) return;
  const MACIBM_tip_box b = MACIBM_tip_place(static_cast<int>(stl.help_message.size()));
  BTN_frame2(TIP_FRAME, b.x - 10, b.y - 10, TIP_DX + 20, b.dy + 20, "");
  OGL_string(TIP_TEXT_COLOUR, b.x + 3, b.y + b.dy - 10, stl.help_message, TIP_DX - 6, CHARSET_PROPORTIONAL);
}

// What the window procedure's messages mean for the menu bar and the window
// switch: the window's end closes whatever window was open (which also ends a
// modal window's own loop), a press goes to the menu bar's click handler, and
// Return closes an open utility window.
void hand_on_window_input()
{
  void* const window = PLAT_window();
  if (loop.window && !window && mnw.top_win != 0) MACIBM_startwind(0, "from update event");
  loop.window = window;
  if (mnw.mouse_clicked) MACIBM_handleclick(0);
  if (return_hit) MACIBM_handleclick(1);
}

}  // namespace

void MACIBM_loop_reset() { loop = loop_struct{}; }

MACIBM_tip_box MACIBM_tip_place(int chars)
{
  MACIBM_tip_box b;
  b.dy = clampf(static_cast<float>((chars / 50) * 10 + 20), 60.0f, 200.0f);
  // The upper clamps are applied last: on a window too close to the edge the
  // tip keeps to the screen's right and top edges.
  b.x = mnw.mx - TIP_DX;
  if (b.x < 10.0f - mnw.win_x) b.x = 10.0f - mnw.win_x;
  if (b.x > 1014.0f - mnw.win_x - TIP_DX) b.x = 1014.0f - mnw.win_x - TIP_DX;
  b.y = mnw.my;
  if (b.y < 10.0f - mnw.win_y) b.y = 10.0f - mnw.win_y;
  if (b.y > 748.0f - mnw.win_y - b.dy) b.y = 748.0f - mnw.win_y - b.dy;
  return b;
}

// Each flag's next raise is due one period after its last due time, not
// after the frame that raised it, so a flag keeps its rate on average at any
// frame rate (a 10 Hz flag at 20 frames a second is raised every second
// frame, not every third). Half the last frame's length, at most half the
// period, is the margin that keeps a due time falling on a frame from
// slipping to the next one. A flag that fell a period behind (a slow frame,
// frames slower than its period) starts again from the frame that raised it:
// it never fires in bursts to catch up.
void MACIBM_rate_flags()
{
  const double now = mnw.real_time;
  const double half_frame = 0.5 * std::max(now - loop.prev_real_time, 0.0);
  for (int i = 0; i < RATE_FLAGS; ++i) {
    int* flag = rate_flag(i);
    *flag = 0;
    const double period = rate_period[i];
    const double due = loop.ot[i] + period;
    if (now + std::min(half_frame, 0.5 * period) > due) {
      *flag = 1;
      loop.ot[i] = now - due < period ? due : now;
    }
  }
  loop.prev_real_time = mnw.real_time;
}

// The clock is read in double, so frame times keep their precision in long runs.
void MACIBM_read_clock()
{
  if (!loop.have_start_time) {
    loop.start_time = PLAT_seconds();
    loop.have_start_time = 1;
  }
  mnw.real_time = static_cast<float>(PLAT_seconds() - loop.start_time);
}

void MACIBM_frame_periods()
{
  if (mnw.top_win == 0) {
    measure_period(&loop.cntr_FM, &loop.last_time_FM, &mnw.prd_FM, &mnw.rt_rat_FM, PRD_FM_MIN, PRD_FM_MAX);
    loop.last_time_UI = mnw.real_time;
  } else {
    loop.last_time_FM = mnw.real_time;
    measure_period(&loop.cntr_UI, &loop.last_time_UI, &mnw.prd_UI, &mnw.rt_rat_UI, PRD_UI_MIN, PRD_UI_MAX);
  }
}

void MACIBM_mouse_state()
{
  mnw.delay_dragging = mnw.now_dragging && mnw.real_time > mnw.m_down_time + CLICK_DOUBLE_S;
  mnw.mouse_double_clicked = mnw.mouse_clicked && mnw.real_time < mnw.m_down_time + CLICK_DOUBLE_S;
  if (mnw.mouse_clicked) {
    mnw.now_dragging = 1;
    mnw.m_move_time = mnw.m_down_time = mnw.real_time;
    mnw.entry_field = -1;  // the field pressed takes the focus back during the update
  }
  if (mnw.mouse_lifted) {
    mnw.now_dragging = 0;
    mnw.delay_dragging = 0;
  }
  if (std::fabs(mnw.mx - loop.prev_mx) > MOVE_MIN_UNITS || std::fabs(mnw.my - loop.prev_my) > MOVE_MIN_UNITS) {
    mnw.m_move_time = mnw.real_time;
  }
  loop.prev_mx = mnw.mx;
  loop.prev_my = mnw.my;
}

void MACIBM_pulse_colours()
{
  const float p = 0.7f + 0.3f * std::sin(15.0f * mnw.real_time);
  OGL_assigncolor(69, p, p, p);
  OGL_assigncolor(70, p, 0.2f * p, 0.2f * p);
  OGL_assigncolor(71, p, p, 0.2f * p);
  OGL_assigncolor(72, 0.2f * p, p, 0.2f * p);
  mnw.pulse_alpha = p;
}

void MACIBM_early_rate_check()
{
  if (loop.cntr_FM == 5) loop.time1 = mnw.real_time;
  if (loop.cntr_FM == 6) {
    loop.time2 = mnw.real_time;
    if (loop.time2 - loop.time1 < 0.4f) mnw.framerateOK = 1;
  }
}

void MACIBM_pump_messages()
{
  PLAT_msg m;
  while (PLAT_peek_message(&m)) PLAT_dispatch_message(m);
}

// A mark of the processor profile, when it is asked for.
static void profile_mark(const char* label, int is_last = 0)
{
  if (mnw.track_cpu) profile_chart(label, is_last);
}

void MACIBM_event_proc()
{
  MACIBM_rate_flags();
  profile_mark("init");

  // This frame's input starts empty; the start-up screen closes.
  return_hit = 0;
  mnw.mouse_clicked = 0;
  mnw.mouse_lifted = 0;
  mnw.key_hit = 0;
  stl.help_message.clear();
  if (mnw.top_win == -1) mnw.top_win = 0;

  MACIBM_pump_messages();
  hand_on_window_input();
  if (mnw.mouse_clicked && MACIBM_pressed_hook) MACIBM_pressed_hook();
  // Nothing is timed or drawn before the window's first paint.
  if (!have_done_first_update) return;
  profile_mark("event");

  MACIBM_read_clock();
  MACIBM_frame_periods();
  MACIBM_mouse_state();
  MACIBM_pulse_colours();
  MACIBM_early_rate_check();
  mnw.cursor_type = 0;
  // Moving along the bar with a menu open switches to the menu under the mouse.
  MACIBM_menu_hover();
  profile_mark("menu");

  // A modal window's own loop draws it and calls this frame.
  if (mnw.top_win < WIN_MODAL_FIRST || mnw.top_win > WIN_MODAL_LAST) {
    // Closed windows, menus and alerts, and the movie's scaled copies, would
    // otherwise stay in the parts of the frame the program does not draw.
    if (MACIBM_clear_each_frame) OGL_clear_frame();
    app_hooks.update();
    mnw.first_miss_cycle = 0;
  }
  profile_mark("fill");
  MACIBM_draw_menubar();
  MACIBM_draw_open_menu();
  draw_help_tip();
  profile_mark("help");

  draw_cursor();
  MOV_before_swap();
  OGL_sbuf();
  // A run whose sound is captured renders this frame's share of it.
  PLAT_sound_capture_frame(mnw.real_time);
  // The picture just shown goes into the movie while a take runs.
  if (mnw.movie_in_prog) MOV_addframe();
  if (MACIBM_shown_hook) MACIBM_shown_hook();
  profile_mark("end", 1);
}
