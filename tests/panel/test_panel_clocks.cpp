// The analogue clock's hands, the chronometer's read-outs, buttons and sweep
// hand, and the clock-timers' modes and start/stop/reset button. Read-outs are
// read back from the recorder as text: a blank cell ' ', the colon ':'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_fixture.h"

namespace {
constexpr float WIN_X = 300.0f, WIN_Y = 200.0f;
constexpr float FRAME_S = 0.125f;  // adds up exactly
constexpr int SLOT = 2;

class ClockPanel : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_handlers = real_handlers;
    PANEL_rec_start(0);
    set_layer_sizes(SLOT, 160.0f, 64.0f, 256.0f, 64.0f);
    set_engines({0});
    battery_power(true);
    ins_index = SLOT, ins_size = 1.0f;
    mnw.win_x = WIN_X, mnw.win_y = WIN_Y;
    mnw.menu_up = -1;
    msc.show_hotspots = 0;
    mouse_away();
    PANEL_frame_step = 1;
    mnw.prd_FM = FRAME_S;
    mnw.totl_time = 20.0f;
    mnw.locl_time = 15 * 3600 + 7 * 60 + 30;  // 15:07:30
    mnw.zulu_time = 23 * 3600 + 7 * 60 + 30;  // 23:07:30
    mnw.locl_date_jan1 = 45;
    mnw.timr_time = 0.0f, mnw.timer_running = 0;
  }

  // A click (press) or a hold on the instrument at (x, y) from its origin.
  static void click(float x, float y) { mnw.mx = WIN_X + x, mnw.my = WIN_Y + y, mnw.mouse_clicked = 1; }
  static void hold(float x, float y)
  {
    mnw.mx = WIN_X + x, mnw.my = WIN_Y + y;
    mnw.mouse_clicked = 0, mnw.now_dragging = 1;
  }
  static void draw(int type)
  {
    ins_type = type;
    PANEL_rec.calls.clear();
    if (type == 340 || type == 341) update_clock();
    else if (type == 342) update_HM_chrono();
    else update_timer();
  }
  // One frame: the world step advances the counter, then the panel draws
  // the instrument renders times (only the first one steps).
  static void frame(int type, int renders = 1)
  {
    if (mnw.timer_running) mnw.timr_time += FRAME_S;
    mnw.totl_time += FRAME_S;
    for (int r = 0; r < renders; ++r) {
      PANEL_frame_step = r == 0;
      draw(type);
    }
    PANEL_frame_step = 1;
  }
  // A click on (x, y) in one frame, the mouse away in the next.
  static void press(int type, float x, float y)
  {
    click(x, y);
    frame(type);
    mouse_away();
    frame(type);
  }

  // The number cells of the last drawing as text, one line after another.
  static std::string readout()
  {
    std::string s;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind != PANEL_draw_kind::number_cell) continue;
      if (d.frame >= 0 && d.frame <= 9) s += static_cast<char>('0' + d.frame);
      else if (d.frame == static_cast<int>(NUM_lead_zero)) s += ' ';
      else if (d.frame == static_cast<int>(NUM_colon)) s += ':';
      else s += '?';
    }
    return s;
  }
  // The button frame drawn at (x, y) on layer 1.
  static int button_frame(float x, float y)
  {
    for (const PANEL_draw& d : REC_overlays(1))
      if (d.x == WIN_X + x && d.y == WIN_Y + y) return d.frame;
    return -1;
  }
  // Puts every timer into mode 3 (elapsed time) and the counter back at 0,
  // stopped: the mode is shared by all timers and kept between tests.
  void timers_to_elapsed()
  {
    press(343, 16.0f, -15.0f);
    mnw.timer_running = 0, mnw.timr_time = 0.0f;
  }
};

TEST_F(ClockPanel, ClockHandsTurnContinuouslyWithLocalTimeWithoutPower)
{
  const struct {
    float t;
    float hour, minute, second;
  } cases[] = {
      {15 * 3600 + 30 * 60 + 30, 465.25f, 183.0f, 180.0f},
      {0, 0, 0, 0},
      {6 * 3600 + 15 * 60 + 45, 187.875f, 94.5f, 270.0f},
      {12 * 3600 + 59 * 60 + 59.5f, 389.99583f, 359.95f, 357.0f},
  };
  battery_power(false);
  for (int type : {340, 341})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(c.t));
      mnw.locl_time = c.t;
      draw(type);
      const auto hands = REC_overlays(2);
      ASSERT_EQ(hands.size(), 3u);
      const float expect[3] = {c.hour, c.minute, c.second};
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(hands[k].frame, 2 - k);
        EXPECT_EQ(hands[k].frames, 3.0f);
        EXPECT_NEAR(hands[k].angle, expect[k], 0.01f);
        EXPECT_EQ(hands[k].x, WIN_X);
        EXPECT_EQ(hands[k].y, WIN_Y);
      }
    }
}

TEST_F(ClockPanel, ChronometerReadsTimeOfDayAndElapsedMinutesSeconds)
{
  const struct {
    float locl, timr;
    const char* text;
  } cases[] = {
      {15 * 3600 + 7 * 60 + 30, 545.0f, "15: 7 9: 5"},
      {0, 0.0f, "  :    :  "},
      {9 * 3600 + 40 * 60, 3599.9f, " 9:4059:59"},
      {23 * 3600 + 59 * 60 + 59, 600.0f, "23:5910:  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    mnw.locl_time = c.locl, mnw.timr_time = c.timr;
    draw(342);
    EXPECT_EQ(readout(), c.text);
  }
  // Placement: the first value's tens at -11, its units a cell (10 pixels)
  // on, the colon at -1, the second value's tens at 3; lower edges 6 pixels
  // under the line; tens from row 1 of the strip, units and colon from row 0.
  std::vector<PANEL_draw> cells;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::number_cell) cells.push_back(d);
  ASSERT_EQ(cells.size(), 10u);
  const float xs[5] = {-11, -1, -1, 3, 13};
  const int rows[5] = {1, 0, 0, 1, 0};
  for (int line = 0; line < 2; ++line)
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(std::to_string(line) + "/" + std::to_string(k));
      const PANEL_draw& d = cells[line * 5 + k];
      EXPECT_EQ(d.x, WIN_X + xs[k]);
      EXPECT_EQ(d.y, WIN_Y + (line == 0 ? 15.0f : -18.0f) - 6.0f);
      EXPECT_EQ(d.row, rows[k]);
      EXPECT_EQ(d.frames, 2.0f);
    }
}

TEST_F(ClockPanel, ChronometerButtonsWorkTheSharedCounterAndTimeBase)
{
  // Start and stop on a click, the button's frame following the counter;
  // the hand cursor over the button.
  mnw.cursor_type = 0;
  press(342, -34.0f, -40.0f);
  EXPECT_EQ(mnw.timer_running, 1);
  EXPECT_EQ(mnw.cursor_type, 10);
  EXPECT_EQ(button_frame(-34.0f, -40.0f), 1);
  for (int k = 0; k < 8 * 15; ++k) frame(342);  // 15 s after the frame that followed the click
  EXPECT_FLOAT_EQ(mnw.timr_time, 15.125f);
  const auto sweep = REC_overlays(2);
  ASSERT_EQ(sweep.size(), 1u);
  EXPECT_FLOAT_EQ(sweep[0].angle, 15.125f * 6.0f);  // one turn a minute
  press(342, -34.0f, -40.0f);
  EXPECT_EQ(mnw.timer_running, 0);
  EXPECT_EQ(button_frame(-34.0f, -40.0f), 0);

  // Reset held keeps the counter at 0 even while it runs.
  mnw.timer_running = 1, mnw.timr_time = 50.0f;
  hold(-37.0f, 34.0f);
  for (int k = 0; k < 5; ++k) {
    frame(342);
    EXPECT_EQ(mnw.timr_time, 0.0f);
    EXPECT_EQ(button_frame(-37.0f, 34.0f), 5);
  }
  mouse_away();
  frame(342);
  EXPECT_EQ(mnw.timr_time, FRAME_S);
  EXPECT_EQ(button_frame(-37.0f, 34.0f), 4);

  // The time base switches the upper line between local and universal time.
  mnw.timer_running = 0, mnw.timr_time = 0.0f;
  draw(342);
  EXPECT_EQ(readout().substr(0, 5), "15: 7");
  EXPECT_EQ(button_frame(34.0f, -40.0f), 2);
  press(342, 34.0f, -40.0f);
  EXPECT_EQ(readout().substr(0, 5), "23: 7");
  EXPECT_EQ(button_frame(34.0f, -40.0f), 3);
  press(342, 34.0f, -40.0f);
  EXPECT_EQ(readout().substr(0, 5), "15: 7");
}

TEST_F(ClockPanel, ChronometerDateStaysUpThreeSecondsAfterRelease)
{
  const struct {
    int day;
    const char* date;
  } cases[] = {{0, " 1: 1"}, {45, " 2:16"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    mnw.locl_date_jan1 = c.day;
    hold(37.0f, 34.0f);
    frame(342);
    frame(342);
    EXPECT_EQ(button_frame(37.0f, 34.0f), 7);
    EXPECT_EQ(readout().substr(0, 5), c.date);
    const float released = mnw.totl_time;
    mouse_away();
    while (mnw.totl_time + FRAME_S < released + 3.0f) {
      frame(342);
      ASSERT_EQ(readout().substr(0, 5), c.date) << mnw.totl_time - released << " s after release";
    }
    EXPECT_EQ(button_frame(37.0f, 34.0f), 6);
    frame(342);
    EXPECT_EQ(readout().substr(0, 5), "15: 7");
  }
}

TEST_F(ClockPanel, DateDisplaysCountMonthsOfThirtyDays)
{
  // Kept as the clocks have always counted: the year's last five days show
  // a thirteenth month.
  const struct {
    int day;
    const char* text;
  } cases[] = {{0, " 1: 1"}, {29, " 1:30"}, {30, " 2: 1"}, {45, " 2:16"},
               {359, "12:30"}, {360, "13: 1"}, {364, "13: 5"}};
  timers_to_elapsed();
  press(343, -16.0f, -15.0f);  // 3 -> 1
  press(343, -16.0f, -15.0f);  // 1 -> 2: the date
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    mnw.locl_date_jan1 = c.day;
    draw(344);  // the mode is the same on every timer
    EXPECT_EQ(readout(), c.text);
    hold(37.0f, 34.0f);
    frame(342);
    mouse_away();
    EXPECT_EQ(readout().substr(0, 5), c.text);
  }
}

TEST_F(ClockPanel, TimerButtonStartsStopsAndResets)
{
  for (int type : {343, 344, 345, 346}) {
    SCOPED_TRACE(type);
    const float dx[] = {16, 13, 15, 12}, yb[] = {-15, -11, -22, -22};
    const float x = dx[type - 343], y = yb[type - 343];
    timers_to_elapsed();
    press(type, x, y);
    EXPECT_EQ(mnw.timer_running, 1);
    for (int k = 0; k < 8 * 65; ++k) frame(type);  // 65 s
    EXPECT_EQ(readout(), " 1: 5");
    press(type, x, y);
    EXPECT_EQ(mnw.timer_running, 0);
    EXPECT_GT(mnw.timr_time, 65.0f);
    press(type, x, y);
    EXPECT_EQ(mnw.timer_running, 0);
    EXPECT_EQ(mnw.timr_time, 0.0f);
    EXPECT_EQ(readout(), "  :  ");
    // The buttons' frames: 0 and 2, 1 and 3 while held.
    EXPECT_EQ(button_frame(-x, y), 0);
    EXPECT_EQ(button_frame(x, y), 2);
    hold(x, y);
    draw(type);
    EXPECT_EQ(button_frame(x, y), 3);
    hold(-x, y);
    draw(type);
    EXPECT_EQ(button_frame(-x, y), 1);
    mouse_away();
  }
}

TEST_F(ClockPanel, ModeButtonCyclesWhatTheTimersShow)
{
  // Local time 15:07, universal 23:07, day 45, counter 9 min 5 s.
  const struct {
    int type;
    std::vector<std::string> after_each_press;
    std::vector<int> annunciator;  // layer 3 frame after each press, none when empty
  } cases[] = {
      {343, {"15: 7", " 2:16", " 9: 5", "15: 7"}, {}},
      {344, {"15: 7", " 2:16", " 9: 5", "15: 7"}, {}},
      {345, {"15: 7", " 2:16", " 9: 5", "15: 7"}, {0, 1, 2, 0}},
      {346, {"23: 7", "15: 7", " 2:16", " 9: 5"}, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const float dx[] = {16, 13, 15, 12}, yb[] = {-15, -11, -22, -22};
    timers_to_elapsed();
    mnw.timr_time = 545.0f;
    for (size_t k = 0; k < c.after_each_press.size(); ++k) {
      press(c.type, -dx[c.type - 343], yb[c.type - 343]);
      EXPECT_EQ(readout(), c.after_each_press[k]) << "press " << k + 1;
      const auto ann = REC_overlays(3);
      if (c.annunciator.empty()) {
        EXPECT_TRUE(ann.empty());
      } else {
        ASSERT_EQ(ann.size(), 1u);
        EXPECT_EQ(ann[0].frame, c.annunciator[k]);
        EXPECT_EQ(ann[0].frames, c.type == 345 ? 3.0f : 4.0f);
        EXPECT_EQ(ann[0].y, WIN_Y + (c.type == 345 ? 2.0f : -5.0f));
      }
    }
  }
}

TEST_F(ClockPanel, DrawnTwiceAFrameActsOnce)
{
  // A click seen by both renders of a frame starts the counter once, on the
  // chronometer and on a timer; the held button is drawn pressed in both.
  click(-34.0f, -40.0f);
  frame(342, 2);
  EXPECT_EQ(mnw.timer_running, 1);
  mouse_away();
  for (int k = 0; k < 8 * 10; ++k) frame(342, 2);
  EXPECT_FLOAT_EQ(mnw.timr_time, 10.0f);
  EXPECT_EQ(readout(), "15: 7  :10");  // no minutes: two blanks

  timers_to_elapsed();
  click(16.0f, -15.0f);
  frame(343, 2);
  EXPECT_EQ(mnw.timer_running, 1);
  click(-16.0f, -15.0f);
  frame(343, 2);
  EXPECT_EQ(readout(), "15: 7");  // 3 -> 1 once, not on to 2
  mnw.mouse_clicked = 0, mnw.now_dragging = 1;
  frame(343, 2);
  EXPECT_EQ(button_frame(-16.0f, -15.0f), 1);

  mnw.timer_running = 0;
  hold(-37.0f, 34.0f);
  frame(342, 2);
  EXPECT_EQ(button_frame(-37.0f, 34.0f), 5);
  mouse_away();
}

TEST_F(ClockPanel, WithoutPowerOnlyButtonsAndSweepHandDrawAndWork)
{
  battery_power(false);
  press(342, -34.0f, -40.0f);
  EXPECT_EQ(mnw.timer_running, 1);
  EXPECT_EQ(readout(), "");
  EXPECT_EQ(REC_overlays(1).size(), 4u);
  EXPECT_EQ(REC_overlays(2).size(), 1u);

  press(346, 12.0f, -22.0f);
  EXPECT_EQ(mnw.timer_running, 0);
  EXPECT_EQ(readout(), "");
  EXPECT_TRUE(REC_overlays(3).empty());
  EXPECT_EQ(REC_overlays(1).size(), 2u);
}

}  // namespace
