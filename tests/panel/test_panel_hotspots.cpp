// The instruments' hot spots: the box test at the instrument's scale and
// place, clicks and holds, knob steps with the repeat delay, the outlines of
// the hot-spot display, the once-a-frame rule; and the bus power instruments
// dim by.
#include <gtest/gtest.h>

#include <vector>

#include "HL_TYPES.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_update.h"
#include "p_utils_power.h"
#include "2_plot_frame.h"
#include "panel_fixture.h"

namespace {

// Keeps one instrument at scale 2 with its origin at panel (100, 50), so the tests can give boxes
// in instrument units and the mouse in panel pixels. A box from (0, 0), 10 by 10, covers x 100 to
// 120 and y 50 to 70.
class PanelHotspots : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    ins_type = 94, ins_size = 2.0f;
    mnw.win_x = 100.0f, mnw.win_y = 50.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    msc.show_hotspots = 0;
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    // Some tests start the recorder and return without stopping it, so it is stopped here. The
    // scale goes back to 1 because ins_size is a global shared with other drawing code.
    PANEL_rec_stop();
    msc.show_hotspots = 0;
    ins_size = 1.0f;
    PanelTest::TearDown();
  }
  void mouse(float x, float y) { mnw.mx = x, mnw.my = y; }
};

TEST_F(PanelHotspots, BoxAtTheInstrumentsScaleAndPlace)
{
  const struct {
    float mx, my;
    // All four edges belong to the box: (120, 70) and (100, 50) hit, while half a pixel beyond an
    // edge misses.
    int in;
  } cases[] = {{120, 70, 1}, {121, 70, 0}, {100, 50, 1}, {99.5f, 60, 0}, {110, 70.5f, 0}, {110, 49, 0}};
  for (const auto& c : cases) {
    mouse(c.mx, c.my);
    EXPECT_EQ(in_ins_box(0, 0, 10, 10), c.in) << c.mx << ", " << c.my;
    // The plain box test needs no click but the two button tests do, so the click is set after the
    // first and cleared before the next case. but_bool takes a centre and a half side: (5, 5) with
    // 5 is the same box.
    mnw.mouse_clicked = 1;
    EXPECT_EQ(but_mouse_region(0, 0, 10, 10, 0), c.in) << c.mx << ", " << c.my;
    EXPECT_EQ(but_bool(5, 5, 5, 0), c.in) << c.mx << ", " << c.my;
    mnw.mouse_clicked = 0;
  }
  // The last three cases miss, so this also shows that a miss leaves the cursor an earlier hit has
  // set.
  EXPECT_EQ(mnw.cursor_type, 10);
}

TEST_F(PanelHotspots, ClicksAndHolds)
{
  mouse(110, 60);
  const struct {
    int type, clicked, dragging, constant_drag;
    // With constant_drag 0 the press alone answers 1; with 1 the answer follows now_dragging. The
    // cursor changes in either case, even when the answer is 0, because the mouse is over the box.
    int answer, cursor;
  } cases[] = {
      {94, 1, 1, 0, 1, 10},  // the press
      {94, 0, 1, 0, 0, 10},  // held: a switch acts once
      {94, 1, 1, 1, 1, 10},  // a lever follows from the press on
      {94, 0, 1, 1, 1, 10},  {94, 0, 0, 1, 0, 10},
      {47, 0, 1, 1, 1, 11},  // levers and flap handles take the lever hand
      {64, 1, 1, 0, 1, 11},  {65, 1, 1, 0, 1, 10},
  };
  for (const auto& c : cases) {
    ins_type = c.type;
    mnw.cursor_type = 0;
    mnw.mouse_clicked = c.clicked, mnw.now_dragging = c.dragging;
    EXPECT_EQ(but_mouse_region(0, 0, 10, 10, c.constant_drag), c.answer) << c.type << " " << c.clicked;
    EXPECT_EQ(mnw.cursor_type, c.cursor);
  }
  mnw.cursor_type = 0;
  EXPECT_EQ(in_ins_box(0, 0, 10, 10), 1);
  EXPECT_EQ(mnw.cursor_type, 0) << "the plain box test leaves the cursor";
}

TEST_F(PanelHotspots, MenuOpenAnswersNothingButOutlinesStillDraw)
{
  msc.show_hotspots = 1;
  mnw.menu_up = 2;
  mouse(110, 60);
  // Every mouse flag is set and the mouse is at the box's centre, so the open menu is what holds
  // the answers at 0.
  mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 1;
  PANEL_rec_start(0);
  EXPECT_EQ(in_ins_box(0, 0, 10, 10), 0);
  EXPECT_EQ(but_mouse_region(0, 0, 10, 10, 1), 0);
  EXPECT_EQ(but_bool(5, 5, 5, 0), 0);
  EXPECT_EQ(but_scroll(1, 5, 5, 5, 1, 10, 1), 0.0f);
  EXPECT_EQ(mnw.cursor_type, 0);
  // One outline for each of the four calls. The corner form and the centre form describe the same
  // box, so all four share one rectangle.
  ASSERT_EQ(PANEL_rec.calls.size(), 4u);
  for (const PANEL_draw& d : PANEL_rec.calls) {
    EXPECT_EQ(d.kind, PANEL_draw_kind::rect);
    EXPECT_EQ(d.colour, 52);
    EXPECT_EQ(d.alpha, 0.5f);
    EXPECT_EQ(d.x, 100.0f);
    EXPECT_EQ(d.y, 50.0f);
    EXPECT_EQ(d.w, 20.0f);
    EXPECT_EQ(d.h, 20.0f);
  }
  msc.show_hotspots = 0;
  PANEL_rec_start(0);
  in_ins_box(0, 0, 10, 10);
  EXPECT_TRUE(PANEL_rec.calls.empty());
}

TEST_F(PanelHotspots, KnobStepsWithTheRepeatDelay)
{
  // A held knob steps by its rate times the frame time: 10 a second times 0.05 s gives the 0.5
  // expected below. The press itself gives the fixed step 1.
  mnw.prd_FM = 0.05f;
  // Upper right of the knob's centre (110, 60): increase.
  mouse(114, 63);
  std::vector<float> steps;
  for (int frame = 0; frame < 10; ++frame) {
    mnw.mouse_clicked = frame == 0;
    mnw.now_dragging = 1;
    mnw.delay_dragging = frame > 5;  // more than 0.25 s since the press
    steps.push_back(but_scroll(0, 5, 5, 5, 1, 10, 1));
  }
  EXPECT_EQ(steps, (std::vector<float>{1, 0, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(mnw.cursor_type, 3);

  // The loop above ends with mouse_clicked 0 and delay_dragging 1, so each case here is a repeat
  // step of 0.5. Type 0 goes by the sum of the two offsets from the centre: (107, 63) is -3 and
  // +3, sum 0, no step. Type 1 goes by the height alone, type 2 by the sideways offset alone.
  const struct {
    int typ;
    float mx, my, s;
    float step;
    int cursor;
  } cases[] = {
      {0, 106, 57, 5, -0.5f, 2},   // lower left of a small knob
      {0, 114, 63, 11, 0.5f, 5},   // a large knob
      {0, 106, 57, 11, -0.5f, 4},  //
      {0, 107, 63, 5, 0.0f, 0},    // on the diagonal
      {1, 104, 60, 5, 0.0f, 0},    // level with a wheel's centre
      {1, 104, 61, 5, 0.5f, 7},    {1, 104, 59, 5, -0.5f, 6},
      {2, 111, 51, 5, 0.5f, 9},    {2, 109, 51, 5, -0.5f, 8},
      {2, 110, 51, 5, 0.0f, 0},    {3, 114, 63, 5, 0.0f, 0},  // no such knob
      {0, 125, 60, 5, 0.0f, 0},    // outside
  };
  for (const auto& c : cases) {
    mnw.cursor_type = 0;
    mouse(c.mx, c.my);
    EXPECT_EQ(but_scroll(c.typ, 5, 5, c.s, 1, 10, 1), c.step)
        << c.typ << " at " << c.mx << ", " << c.my;
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.typ << " at " << c.mx << ", " << c.my;
  }
  mouse(114, 63);
  EXPECT_EQ(but_scroll(0, 5, 5, 5, 1, 10, 0), 0.0f) << "no repeat without keep_going";
}

// A handler that clicks a switch at its slot, as every switch does.
std::vector<int> g_answers;
// The handler table holds functions that return nothing, so the answer is kept in a vector the
// test can read after the pass.
void switch_handler(const PANEL_args&) { g_answers.push_back(but_bool(0, 0, 10, 0)); }

TEST_F(PanelHotspots, ClickAnsweredInTheFirstRenderOfTheFrameOnly)
{
  PANEL_handlers[H_DASHBOOL] = switch_handler;
  veh[0].ins_x[0] = 300.0f, veh[0].ins_y[0] = 200.0f;
  // Clears the origin left by SetUp. The mouse at (302, 198) then hits only if the pass itself
  // places the instrument at its slot's (300, 200).
  mnw.win_x = mnw.win_y = 0.0f;
  mouse(302, 198);
  mnw.mouse_clicked = 1;
  g_answers.clear();
  for (int render = 0; render < 2; ++render) {
    // The click stays set for both renders, so the second answer can be 0 only through
    // PANEL_frame_step, which the pass sets to 0 for a later render.
    WORLD_render_of_frame = render;
    run({29});
    EXPECT_EQ(PANEL_frame_step, render == 0 ? 1 : 0);
  }
  EXPECT_EQ(g_answers, (std::vector<int>{1, 0}));
}

TEST(PanelBusPower, BatteryGeneratorsAndFailure)
{
  const struct {
    const char* what;
    int battery, fail, engines;
    int types[4];
    int gens[4];
    float bat[4], n1[4];
    // With the battery on, the engines' battery charges are summed: 0.1 + 0.2 = 0.3. With it off,
    // each running turbine generator adds N1 / 15: 7.5 gives 0.5, and four at 6 give 1.6, cut to
    // 1. A failure gives 0 from either source.
    float volts;
  } cases[] = {
      {"battery on, charged above full", 1, 0, 1, {0}, {0}, {1.2f}, {0}, 1.0f},
      {"battery on, half charged", 1, 0, 1, {0}, {1}, {0.5f}, {90}, 0.5f},
      {"battery on: generators not counted", 1, 0, 2, {2, 2}, {1, 1}, {0.1f, 0.2f}, {90, 90}, 0.3f},
      {"battery off, one turbine at 7.5% N1", 0, 0, 1, {2}, {1}, {0}, {7.5f}, 0.5f},
      {"battery off, generator switch off", 0, 0, 1, {2}, {0}, {0}, {50}, 0.0f},
      {"battery off, piston generator", 0, 0, 1, {0}, {1}, {0}, {50}, 0.0f},
      {"four engines summed before the clamp", 0, 0, 4, {4, 5, 8, 2}, {1, 1, 1, 1}, {0}, {1.5f, 1.5f, 1.5f, 1.5f},
       0.4f},
      {"four engines above full", 0, 0, 4, {4, 4, 4, 4}, {1, 1, 1, 1}, {0}, {6, 6, 6, 6}, 1.0f},
      {"electrical failure", 1, 1, 1, {0}, {0}, {1.0f}, {0}, 0.0f},
      {"electrical failure with the generators", 0, 1, 2, {4, 4}, {1, 1}, {0}, {90, 90}, 0.0f},
  };
  for (const auto& c : cases) {
    stg.battery = c.battery;
    flt[0].fail_stat[44] = c.fail ? FLT_FAIL_FAILED : 0;
    veh[0].num_engines = c.engines;
    // All four engine entries are written whatever num_engines is, so nothing from the previous
    // case remains.
    for (int e = 0; e < 4; ++e) {
      veh[0].engn_type[e] = c.types[e];
      stg.generator[e] = c.gens[e];
      flt[0].ENGN_bat_volt[e] = c.bat[e];
      flt[0].ENGN_N1_[e] = c.n1[e];
    }
    EXPECT_NEAR(tot_volt_avail(), c.volts, 1e-6f) << c.what;
  }
  // The last case leaves the failure set and this test has no fixture to restore it.
  flt[0].fail_stat[44] = 0;
}

}  // namespace
