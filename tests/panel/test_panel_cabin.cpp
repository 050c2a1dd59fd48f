// The cabin pressurisation selectors and gauges, the rocket buttons from the
// panel and the joystick, the water gauge's lamps and the synchroscope.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "2_math_frame_atmo.h"
#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW_init.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_step.h"
#include "panel_fixture.h"

namespace {
constexpr float WIN_X = 200.0f, WIN_Y = 100.0f;
constexpr float FRAME_S = 0.125f;  // adds up exactly
constexpr int SLOT = 3;

class CabinPanel : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    PANEL_handlers = real_handlers;
    PANEL_rec_start(0);
    fill_drum_runs();
    set_layer_sizes(SLOT, 160.0f, 64.0f, 256.0f, 64.0f);
    env.planet = 0;
    flt[0].fail_stat[44] = 0;
    set_engines({0});
    battery_power(true);
    ins_index = SLOT, ins_size = 1.0f;
    mnw.win_x = WIN_X, mnw.win_y = WIN_Y;
    mouse_away();
    mnw.prd_FM = FRAME_S;
    mnw.totl_time = 20.0f;
    msc.show_hotspots = 0;
    PANEL_frame_step = 1;
  }

  // The mouse on the instrument at (x, y) from its origin.
  static void mouse(float x, float y)
  {
    mnw.mx = WIN_X + x, mnw.my = WIN_Y + y;
  }
  static void draw(int type)
  {
    ins_type = type;
    PANEL_rec.calls.clear();
    update_cabin_press();
  }
};

TEST_F(CabinPanel, CabinAltitudeSelectorStepsFiftyFeetWithinItsRange)
{
  // The knob's centre is 19 pixels below the origin; the diagonal through it
  // splits it into up (upper right) and down.
  const struct {
    float from;
    float dx, dy;
    int clicks;
    float to;
    int cursor;
  } cases[] = {
      {12480, 5, 5, 1, 12500, 5}, {12480, 5, 5, 3, 12500, 5}, {8000, 5, 5, 2, 8100, 5},
      {8000, -5, -5, 1, 7950, 4}, {20, -14, 3, 1, 0, 4},    {8000, 5, -5, 1, 8000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " clicked " + std::to_string(c.clicks) + "x at " + std::to_string(c.dx) +
                 "," + std::to_string(c.dy));
    stg.cabin_alt_set_ft = c.from;
    mnw.cursor_type = 0;
    for (int k = 0; k < c.clicks; ++k) {
      mouse(c.dx, -19.0f + c.dy);
      mnw.mouse_clicked = 1;
      draw(418);
      mouse_away();
      draw(418);  // a frame without a click
    }
    EXPECT_FLOAT_EQ(stg.cabin_alt_set_ft, c.to);
    EXPECT_EQ(mnw.cursor_type, c.cursor);
  }
  // A click outside the knob changes nothing.
  stg.cabin_alt_set_ft = 5000.0f;
  mouse(0.0f, 0.0f);
  mnw.mouse_clicked = 1;
  draw(418);
  EXPECT_FLOAT_EQ(stg.cabin_alt_set_ft, 5000.0f);
}

TEST_F(CabinPanel, RateSelectorMovesOnlyWhileHeld)
{
  const struct {
    float from;
    float dx;  // right of the centre turns up
    int held_frames;
    float to;
  } cases[] = {
      {1000, 5, 0, 1000},  // a click alone
      {1000, 5, 8, 2000},   // one second held
      {1000, -5, 4, 500},   // half a second down
      {2400, 5, 8, 2500},   // stops at the top
      {300, -5, 8, 250},    // and at the bottom
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " held " + std::to_string(c.held_frames));
    stg.cabin_vvi_set_fpm = c.from;
    mouse(c.dx, c.dx);
    mnw.mouse_clicked = 1;
    draw(419);
    mnw.mouse_clicked = 0;
    mnw.delay_dragging = 1;
    for (int k = 0; k < c.held_frames; ++k) {
      draw(419);
      PANEL_frame_step = 0;  // drawn a second time in the frame: only draws
      draw(419);
      PANEL_frame_step = 1;
    }
    mouse_away();
    EXPECT_FLOAT_EQ(stg.cabin_vvi_set_fpm, c.to);
    draw(419);
    const std::vector<PANEL_draw> p = REC_overlays(2);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].angle, (c.to - 250.0f) * 0.12f - 135.0f, 1e-3f);
  }
}

TEST_F(CabinPanel, HoldableAltitudeSettlesWhereTheHullsPressureDifferenceAllows)
{
  // Frames of the cockpit step with the selector on the panel, each drawn.
  const auto settle = [](int frames) {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == ins_index ? 418 : -1;
    for (int k = 0; k < frames; ++k) {
      PANEL_cockpit_step();
      draw(418);
    }
  };
  con.sl_r_met = find_standard_rho(0, 0.0f);
  veh[0].max_press_diff = 0.0f;
  for (float cabin : {0.0f, 8000.0f, 12500.0f}) {
    stg.cabin_alt_set_ft = cabin;
    stg.max_allowable_alt_ft = 30000.0f;
    settle(400);
    EXPECT_NEAR(stg.max_allowable_alt_ft, cabin, 5.0f) << cabin;
  }
  // A hull that holds a difference lets the aircraft climb above the cabin.
  veh[0].max_press_diff = 40000.0f;
  stg.cabin_alt_set_ft = 8000.0f;
  stg.max_allowable_alt_ft = 0.0f;
  settle(400);
  const float high = stg.max_allowable_alt_ft;
  EXPECT_GT(high, 20000.0f);
  EXPECT_LT(high, 40000.0f);
  // The drawing alone does not refine it.
  stg.max_allowable_alt_ft = 10000.0f;
  for (int k = 0; k < 5; ++k) draw(418);
  EXPECT_FLOAT_EQ(stg.max_allowable_alt_ft, 10000.0f);
  // Before the day's sea-level density is known the figure is left alone.
  con.sl_r_met = 0.0f;
  settle(1);
  EXPECT_FLOAT_EQ(stg.max_allowable_alt_ft, 10000.0f);
}

TEST_F(CabinPanel, GaugeNeedlesFollowTheirLaws)
{
  // The climb indicator is stopped at 155 degrees either way, drawn 90
  // degrees back: 4,000 ft/min already reaches the stop.
  const struct {
    const char* what;
    int type;
    float* field;
    float value;
    std::vector<float> want;  // angles of the layer-2 needles
  } cases[] = {
      {"climb 2,000 ft/min", 421, &stg.cabin_vvi_act_fpm, 2000, {22.16f}},
      {"climb 4,000 ft/min", 421, &stg.cabin_vvi_act_fpm, 4000, {65}},
      {"climb 8,000 ft/min", 421, &stg.cabin_vvi_act_fpm, 8000, {65}},
      {"descent 4,000 ft/min", 421, &stg.cabin_vvi_act_fpm, -4000, {-245}},
      {"level", 421, &stg.cabin_vvi_act_fpm, 0, {-90}},
      {"cabin altimeter 2,500 ft", 420, &stg.cabin_alt_act_ft, 2500, {90, 900}},
      {"combined gauge 10,000 ft", 499, &stg.cabin_alt_act_ft, 10000, {114.82f, 330}},
      {"combined gauge 0 ft", 499, &stg.cabin_alt_act_ft, 0, {0, 330}},
      {"combined gauge -500 ft turns back", 499, &stg.cabin_alt_act_ft, -500, {-4.672f, 330}},
      {"combined gauge -10,000 ft", 499, &stg.cabin_alt_act_ft, -10000, {-114.82f, 330}},
  };
  stg.cabin_alt_set_ft = 12000.0f;  // the selected needle stops at 330
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    *c.field = c.value;
    draw(c.type);
    const std::vector<PANEL_draw> n = REC_overlays(2);
    ASSERT_EQ(n.size(), c.want.size());
    for (size_t i = 0; i < n.size(); ++i) {
      EXPECT_TRUE(std::isfinite(n[i].angle));
      EXPECT_NEAR(n[i].angle, c.want[i], 0.01f) << "needle " << i;
    }
  }
  stg.cabin_alt_set_ft = 5000.0f;
  draw(499);
  ASSERT_EQ(REC_overlays(2).size(), 2u);
  EXPECT_NEAR(REC_overlays(2)[1].angle, 165.0f, 1e-3f);
}

// A held rocket button fires as long as it is held and stops within two
// frames of its release; the flight step fires while the time is below the
// time-out.
TEST_F(CabinPanel, HeldRocketButtonKeepsItsRocketBurning)
{
  flt[0].rocket_mode = 0, flt[0].rocket_timeout = 0.0f;
  ins_type = 383;
  mouse(12.0f, -12.0f);
  mnw.now_dragging = 1;
  float t = 30.0f;
  for (int k = 0; k < 5; ++k, t += FRAME_S) {
    mnw.totl_time = t;
    PANEL_rec.calls.clear();
    update_rocket(0, -1, 2.0f * mnw.prd_FM);
    EXPECT_EQ(flt[0].rocket_mode, 383);
    EXPECT_FLOAT_EQ(flt[0].rocket_timeout, t + 2.0f * FRAME_S);
    ASSERT_EQ(REC_overlays(1).size(), 1u);
    EXPECT_EQ(REC_overlays(1)[0].frame, 1);
  }
  mnw.now_dragging = 0;
  const float last = flt[0].rocket_timeout;
  for (int k = 0; k < 2; ++k, t += FRAME_S) {
    mnw.totl_time = t;
    PANEL_rec.calls.clear();
    update_rocket(0, -1, 2.0f * mnw.prd_FM);
    EXPECT_EQ(REC_overlays(1)[0].frame, 0);
  }
  EXPECT_FLOAT_EQ(flt[0].rocket_timeout, last);
  EXPECT_GE(t - FRAME_S, flt[0].rocket_timeout);  // out by the second frame after
  // Held just outside the button: nothing fires.
  flt[0].rocket_timeout = 0.0f;
  mouse(13.0f, 0.0f);
  mnw.now_dragging = 1;
  update_rocket(0, -1, 2.0f * mnw.prd_FM);
  EXPECT_EQ(flt[0].rocket_timeout, 0.0f);
}

TEST_F(CabinPanel, JoystickRocketFunctionsPressTheButtonsAndDrawNothing)
{
  const struct {
    int use, code;
  } cases[] = {{90, 384}, {91, 385}, {92, 383}, {93, 382}, {94, 380}, {95, 381}};
  // With the hot spots shown and the mouse over the last slot drawn.
  msc.show_hotspots = 1;
  mouse(0.0f, 0.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.use);
    ins_type = 0;
    mnw.totl_time += 1.0f;
    PANEL_rec.calls.clear();
    JOY_press_always(c.use);
    EXPECT_EQ(ins_type, c.code);
    EXPECT_EQ(flt[0].rocket_mode, c.code);
    EXPECT_FLOAT_EQ(flt[0].rocket_timeout, mnw.totl_time + 2.0f * FRAME_S);
    EXPECT_TRUE(PANEL_rec.calls.empty());
  }
}

TEST_F(CabinPanel, WaterGaugeLightsItsShareOfTenLamps)
{
  const struct {
    float water, capacity;
    bool powered;
    int lit;
  } cases[] = {
      {55, 100, true, 6}, {55, 100, false, 0}, {5, 100, true, 1},   {4, 100, true, 0},
      {100, 100, true, 10}, {150, 100, true, 10}, {5, 0, true, 0}, {-5, 100, true, 0},
  };
  ins_type = 449;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.water) + " of " + std::to_string(c.capacity) + (c.powered ? "" : ", dead bus"));
    flt[0].m_jettison = c.water, veh[0].m_jettison = c.capacity;
    battery_power(c.powered);
    PANEL_rec.calls.clear();
    update_water_quan();
    int dark = 0, lit = 0;
    float lowest_lit = 1e9f;
    for (const PANEL_draw& d : REC_overlays(1)) {
      if (d.frame == 0) ++dark;
      if (d.frame == 1) ++lit, lowest_lit = std::min(lowest_lit, d.y);
    }
    EXPECT_EQ(dark, 10);
    EXPECT_EQ(lit, c.lit);
    if (lit) {
      EXPECT_FLOAT_EQ(lowest_lit, WIN_Y - 26.0f);  // filled from the bottom
    }
    EXPECT_EQ(REC_overlays(3).size(), 1u);
  }
}

TEST_F(CabinPanel, SynchroscopeTurnsBySpeedDifferenceOncePerFrame)
{
  const auto disc = [this]() {
    const std::vector<PANEL_draw> n = REC_overlays(2);
    EXPECT_EQ(n.size(), 1u);
    return n.empty() ? NAN : n[0].angle;
  };
  // Through the panel pass, each frame drawn twice.
  const auto frame = [&]() {
    PANEL_rec.calls.clear();
    WORLD_render_of_frame = 0;
    run({605});
    const float first = disc();
    PANEL_rec.calls.clear();
    WORLD_render_of_frame = 1;
    run({605});
    EXPECT_FLOAT_EQ(disc(), first);
    WORLD_render_of_frame = 0;
    return first;
  };
  flt[0].POINT_tac_rad[0] = 100.0f, flt[0].POINT_tac_rad[1] = 100.0f;
  const float start = frame();
  EXPECT_FLOAT_EQ(frame(), start);
  flt[0].POINT_tac_rad[1] = 102.0f;
  float a = start;
  for (int k = 0; k < 5; ++k) {
    const float next = frame();
    EXPECT_NEAR(std::fmod(next - a + 360.0f, 360.0f), 2.0f, 1e-3f);
    a = next;
  }
  // Kept within 0..360 however long it turns.
  flt[0].POINT_tac_rad[1] = 100.0f - 70.0f;
  for (int k = 0; k < 20; ++k) {
    a = frame();
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
  // Two synchroscopes on one panel show one disc turning once a frame.
  flt[0].POINT_tac_rad[1] = 102.0f;
  for (int k = 0; k < 3; ++k) {
    PANEL_rec.calls.clear();
    run({605, 605});
    const std::vector<PANEL_draw> n = REC_overlays(2);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_FLOAT_EQ(n[0].angle, n[1].angle);
    EXPECT_NEAR(std::fmod(n[0].angle - a + 360.0f, 360.0f), 2.0f, 1e-3f);
    a = n[0].angle;
  }
  // A speed that is no number leaves the disc where it was.
  flt[0].POINT_tac_rad[1] = NAN;
  const float before = frame();
  EXPECT_FLOAT_EQ(frame(), before);
}

}  // namespace
