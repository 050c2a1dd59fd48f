// The frame loop's clock on an injected time source: rate flags, frame
// periods, the mouse's click, double click and drag, the pulse and the early
// frame-rate check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "plat_events.h"

namespace {

class FrameTiming : public ::testing::Test {
protected:
  void SetUp() override { frame_start_records(dir_); }

  // The display-free steps of one full frame at clock time t, in the loop's order.
  void frame(double t, bool press = false, bool release = false)
  {
    MACIBM_rate_flags();
    mnw.mouse_clicked = press;
    mnw.mouse_lifted = release;
    clock_.set(t);
    MACIBM_read_clock();
    MACIBM_frame_periods();
    MACIBM_mouse_state();
    MACIBM_pulse_colours();
    MACIBM_early_rate_check();
  }

  int flags() const
  {
    const int f[9] = {mnw.puff01, mnw.puff02, mnw.puff05, mnw.puff1, mnw.puff2,
                      mnw.puff5,  mnw.puff10, mnw.puff20, mnw.puff40};
    int bits = 0;
    for (int i = 0; i < 9; ++i) bits |= f[i] << i;
    return bits;
  }

  TempDir dir_;
  FakeClock clock_;
};

TEST_F(FrameTiming, RateFlagsAtFiveFramesASecond)
{
  // Four seconds: long enough to see every fast flag, short enough that the
  // single-precision real time still holds 0.2 s steps exactly.
  int raised1 = 0;
  std::vector<int> raised1_at;
  for (int k = 0; k < 22; ++k) {
    frame(0.2 * k);
    if (k < 2) {
      EXPECT_EQ(flags(), 0) << k;  // nothing has passed yet
      continue;
    }
    // Every flag of 5 Hz and faster fires in every frame.
    EXPECT_EQ(mnw.puff40, 1) << k;
    EXPECT_EQ(mnw.puff20, 1) << k;
    EXPECT_EQ(mnw.puff10, 1) << k;
    EXPECT_EQ(mnw.puff5, 1) << k;
    if (mnw.puff1) raised1_at.push_back(k);
    raised1 += mnw.puff1;
  }
  // Once a second: every fifth frame, from the frame that saw 1.0 s.
  EXPECT_EQ(raised1_at, (std::vector<int>{6, 11, 16, 21}));
  // The flight period climbs to its ceiling and stays there.
  for (int k = 22; k < 200; ++k) frame(0.2 * k);
  EXPECT_FLOAT_EQ(mnw.prd_FM, 0.08f);
}

// Each flag's raises, counted over a minute of frames of one length: the
// flag keeps its own period, never the frame's multiple above it.
TEST_F(FrameTiming, RateFlagsKeepTheirPeriodAtTwentyAndSixtyFramesASecond)
{
  struct Case {
    int fps;
    int* flag;
    double period;
    std::vector<int> gaps;  // frames between two raises
  } cases[] = {
      {20, &mnw.puff10, 0.1, {2}},  {20, &mnw.puff20, 0.05, {1}},   {20, &mnw.puff1, 1.0, {20}},
      {20, &mnw.puff40, 0.025, {1}}, {60, &mnw.puff10, 0.1, {6}},   {60, &mnw.puff40, 0.025, {1, 2}},
      {60, &mnw.puff20, 0.05, {3}},  {60, &mnw.puff1, 1.0, {60}},   {60, &mnw.puff02, 5.0, {300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fps) + " frames a second, period " + std::to_string(c.period));
    MACIBM_loop_reset();
    mnw.real_time = 0.0f;  // a new start: the clock does not run back
    std::vector<int> raised;
    const int frames = 60 * c.fps;
    for (int k = 0; k < frames; ++k) {
      frame(static_cast<double>(k) / c.fps);
      if (*c.flag) raised.push_back(k);
    }
    ASSERT_GE(raised.size(), 2u);
    for (size_t i = 1; i < raised.size(); ++i) {
      const int gap = raised[i] - raised[i - 1];
      EXPECT_NE(std::find(c.gaps.begin(), c.gaps.end(), gap), c.gaps.end()) << "gap " << gap << " at frame " << raised[i];
    }
    // A flag faster than the frames fires in every frame; the others as
    // often as their period says over the minute, within the raises the
    // first frames (which raise nothing) leave out.
    const double want = std::min(60.0 / c.period, static_cast<double>(frames));
    EXPECT_NEAR(static_cast<double>(raised.size()), want, 2.0);
  }
}

TEST_F(FrameTiming, ASlowFrameRaisesEachFlagOnceAndTheRateGoesOnFromThere)
{
  double t = 0.0;
  for (int k = 0; k < 40; ++k) frame(t += 0.05);
  frame(t += 3.0);  // the disk held the frame up for 3 s
  int raised = 0;
  std::vector<int> at;
  for (int k = 0; k < 40; ++k) {
    frame(t += 0.05);
    if (mnw.puff10) at.push_back(k);
    raised += mnw.puff1;
  }
  // No burst to catch up: the 10 Hz flag fires once after the stall, then
  // every second frame.
  ASSERT_GE(at.size(), 3u);
  EXPECT_EQ(at[0], 0);
  for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 2) << i;
  EXPECT_EQ(raised, 2);  // two seconds after the stall: once right after it, once a second later
}

TEST_F(FrameTiming, FlightPeriodStaysWithinItsLimits)
{
  // First full frame: measured from 0 at real time 0, the ratio clamps to 0.5.
  frame(5.0);
  EXPECT_FLOAT_EQ(mnw.rt_rat_FM, 0.5f);
  EXPECT_NEAR(mnw.prd_FM, 0.02f * std::pow(0.5f, 0.25f), 1e-7f);

  double t = 5.0;
  for (int k = 0; k < 400; ++k) frame(t += 0.0002);  // 5,000 frames a second
  EXPECT_FLOAT_EQ(mnw.prd_FM, 0.001f);
  for (int k = 0; k < 600; ++k) frame(t += 0.5);  // 2 frames a second
  EXPECT_FLOAT_EQ(mnw.prd_FM, 0.08f);
}

TEST_F(FrameTiming, PeriodsSmoothedOnceEveryTenFrames)
{
  double t = 0.0;
  frame(t);
  mnw.top_win = 5;  // a utility window: the window period is measured, the flight one held
  const float prd_FM = mnw.prd_FM;
  float prd_UI = mnw.prd_UI, last_UI = mnw.real_time;
  for (int k = 0; k < 30; ++k) {
    const float before = mnw.prd_UI;
    frame(t += 0.05);
    if (k % 10 == 0) {
      const float r = std::fmin(std::fmax((mnw.real_time - last_UI) * 0.1f / prd_UI, 0.5f), 1.5f);
      prd_UI *= std::pow(r, 0.25f);
      last_UI = mnw.real_time;
      EXPECT_NEAR(mnw.prd_UI, prd_UI, 1e-7f) << k;
    } else {
      EXPECT_EQ(mnw.prd_UI, before) << k;
    }
  }
  EXPECT_EQ(mnw.prd_FM, prd_FM);
  // Each step moves at most by 1.5 to the power 0.25.
  EXPECT_NEAR(mnw.rt_rat_UI, 1.5f, 1e-6f);
}

TEST_F(FrameTiming, ClicksDoubleClicksAndDrags)
{
  frame(0.0);  // the first full frame starts the clock
  frame(1.0, true);
  EXPECT_EQ(mnw.now_dragging, 1);
  EXPECT_EQ(mnw.mouse_double_clicked, 0);
  EXPECT_EQ(mnw.entry_field, -1);
  frame(1.0625, false, true);
  frame(1.125, true);  // 0.125 s after the last press
  EXPECT_EQ(mnw.mouse_double_clicked, 1);
  frame(1.25, false, true);
  frame(1.375, true);  // 0.25 s: a single click
  EXPECT_EQ(mnw.mouse_double_clicked, 0);

  // Held exactly 0.25 s is not yet a delayed drag; the next frame is.
  frame(1.625);
  EXPECT_EQ(mnw.delay_dragging, 0);
  frame(1.75);
  EXPECT_EQ(mnw.delay_dragging, 1);
  // A press and a release in one frame leave the button up.
  frame(3.0, true, true);
  EXPECT_EQ(mnw.now_dragging, 0);
  EXPECT_EQ(mnw.delay_dragging, 0);
}

TEST_F(FrameTiming, MovementAndRest)
{
  frame(1.0);
  mnw.mx = 100.5f;  // moved from the start position (999, 999)
  frame(2.0);
  EXPECT_FLOAT_EQ(mnw.m_move_time, 1.0f);
  mnw.mx = 101.0f;  // 0.5 units: resting
  frame(3.0);
  EXPECT_FLOAT_EQ(mnw.m_move_time, 1.0f);
  mnw.mx = 101.6f;
  frame(4.0);
  EXPECT_FLOAT_EQ(mnw.m_move_time, 3.0f);
}

TEST_F(FrameTiming, PulseAndEarlyFrameRateCheck)
{
  for (int k = 0; k < 8; ++k) frame(0.05 * k);
  EXPECT_EQ(mnw.framerateOK, 1);
  const float p = 0.7f + 0.3f * std::sin(15.0f * mnw.real_time);
  EXPECT_FLOAT_EQ(mnw.pulse_alpha, p);
  EXPECT_FLOAT_EQ(col_rgb[70][0], p);
  EXPECT_FLOAT_EQ(col_rgb[70][1], 0.2f * p);
  EXPECT_FLOAT_EQ(col_rgb[72][1], p);

  MACIBM_loop_reset();
  mnw.framerateOK = 0;
  for (int k = 0; k < 8; ++k) frame(0.5 * k);  // the fifth and sixth frames 0.5 s apart
  EXPECT_EQ(mnw.framerateOK, 0);
}

TEST_F(FrameTiming, FramesBeforeTheFirstPaintOnlyPump)
{
  HookRecorder hooks;
  clock_.set(7.0);
  mnw.top_win = -1;
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  MACIBM_event_proc();
  EXPECT_EQ(mnw.mouse_clicked, 1);  // recorded, but nothing timed
  EXPECT_EQ(mnw.real_time, 0.0f);
  EXPECT_EQ(mnw.prd_FM, 0.02f);
  EXPECT_EQ(flags(), 0);
  EXPECT_EQ(hooks.updates, 0);
  EXPECT_EQ(mnw.top_win, 0);  // the start-up screen closes in the first frame
}

}  // namespace

// Where the help tip goes: its height follows the text's length, and it
// opens above and to the left of the pointer without leaving the screen.
TEST(HelpTip, HeightAndPlaceKeepToTheScreen)
{
  TempDir dir;
  frame_start_records(dir);
  struct Case {
    const char* what;
    float win_x, win_y, mx, my;
    int chars;
    float x, y, dy;
  } cases[] = {
      {"short text, middle of the screen", 0, 0, 600, 300, 10, 200, 300, 60},
      {"249 characters", 0, 0, 600, 300, 249, 200, 300, 60},
      {"250 characters", 0, 0, 600, 300, 250, 200, 300, 70},
      {"899 characters", 0, 0, 600, 300, 899, 200, 300, 190},
      {"900 characters and more", 0, 0, 600, 300, 2000, 200, 300, 200},
      {"lower-left corner", 0, 0, 0, 0, 10, 10, 10, 60},
      {"upper-right corner", 0, 0, 1024, 768, 10, 614, 688, 60},
      {"inside a window", 212, 134, 50, 20, 10, 10 - 212, 20, 60},
      {"window near the top", 212, 134, 900, 600, 500, 1014 - 212 - 400, 748 - 134 - 120, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mnw.win_x = c.win_x;
    mnw.win_y = c.win_y;
    mnw.mx = c.mx;
    mnw.my = c.my;
    const MACIBM_tip_box b = MACIBM_tip_place(c.chars);
    EXPECT_FLOAT_EQ(b.x, c.x);
    EXPECT_FLOAT_EQ(b.y, c.y);
    EXPECT_FLOAT_EQ(b.dy, c.dy);
  }
}
