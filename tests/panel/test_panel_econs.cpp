// Engine control levers: throttles dragged alone and together through the
// grab-all box, forward, beta and reverse, the throttles tied by thrust
// vectoring, the handle frames, the speed brake's stops (at a drag and in
// the cockpit step), the vector limits' figures and the collective over
// several rotors, read back through the panel's recorder with a scripted
// mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_step.h"
#include "panel_fixture.h"

namespace {
// A lever instrument whose travel runs from -40 (cus_dat_1) to 40 (cus_dat_2),
// at (100, 50); a single engine without beta or reverse; nothing pressed.
class PanelEcons : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_rec_start(0);
    ins_index = 4, ins_size = 1.0f;
    mnw.win_x = 100.0f, mnw.win_y = 50.0f;
    mnw.mx = mnw.my = 0.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    msc.show_hotspots = 0;
    for (int t : {47, 48, 49, 56, 57, 59, 60}) cus_dat_1[t] = -40.0f, cus_dat_2[t] = 40.0f;
    cus_dat_3[59] = 30.0f, cus_dat_4[59] = -30.0f;
    ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] = 6.0f * NUM_DIM;  // number cells 6 wide
    set_engines({0});
    veh_struct& v = veh[0];
    v.throt_max_FWD = 1.0f, v.throt_max_REV = 0.5f;
    v.rev_thrust_EQ = v.beta_prop_EQ = v.vect_EQ = v.auto_rpm_EQ = v.sbrk_on_td_EQ = 0;
    for (int e = 0; e < ACF_ENGINES; ++e) {
      v.prop_type[e] = 0;
      flt[0].CONT_thro_ref[e] = 0.0f;
      flt[0].CONT_prop_mode[e] = 1;
    }
    stg.thro_x_ctr = stg.prop_x_ctr = stg.mixt_x_ctr = stg.heat_x_ctr = stg.cowl_x_ctr = 0.0f;
  }
  // One call of the lever type for engine en, the drawings it made.
  std::vector<PANEL_draw> lever(int type, int en, PANEL_draw_kind kind = PANEL_draw_kind::overlay)
  {
    ins_type = type;
    PANEL_rec.calls.clear();
    update_econs(en);
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == kind) out.push_back(d);
    return out;
  }
  // The mouse dragging at instrument point (x, y) of the instrument at hand.
  void drag_at(float x, float y)
  {
    mnw.mx = mnw.win_x + x * ins_size, mnw.my = mnw.win_y + y * ins_size;
    mnw.now_dragging = 1;
  }
};

TEST_F(PanelEcons, ThrottleHandleStaysUnderTheMouse)
{
  const struct {
    float y, thro;
  } cases[] = {{20, 0.75f}, {-40, 0.0f}, {40, 1.0f}, {0, 0.5f}, {-10, 0.375f}};
  for (float size : {1.0f, 2.0f, 0.5f}) {
    ins_size = size;
    for (const auto& c : cases) {
      drag_at(3.0f, c.y);
      const auto drawn = lever(47, 0);
      EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], c.thro) << c.y << " at size " << size;
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_NEAR(drawn[0].y, mnw.my, 0.5f) << c.y << " at size " << size;
      EXPECT_EQ(mnw.cursor_type, 11);
    }
  }
  // Beside the lever, or not held: the throttle stays.
  ins_size = 1.0f;
  drag_at(16.0f, -40.0f);
  lever(47, 0);
  mnw.mx = 100.0f, mnw.now_dragging = 0;
  lever(47, 0);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.375f);
}

TEST_F(PanelEcons, GrabAllBoxMovesEveryThrottle)
{
  // A twin's throttles at x 100 and 200: the box stands on their mean, 150,
  // 15 instrument units either side, whatever the instruments' size.
  set_engines({0, 0});
  stg.thro_x_ctr = 150.4f;
  const struct {
    float size, mx, y;  // mouse at screen x mx, instrument height y
    bool inside;
  } cases[] = {
      {1, 150, 20, true}, {1, 164, -45, true}, {1, 166, 20, false}, {1, 150, 51, false},
      {2, 150, 20, true}, {2, 135, 0, true},   {2, 150, 51, false},
  };
  for (const auto& c : cases) {
    ins_size = c.size;
    flt[0].CONT_thro_ref[0] = flt[0].CONT_thro_ref[1] = 0.2f;
    for (int en : {0, 1}) {
      mnw.win_x = en == 0 ? 100.0f : 200.0f;
      mnw.mx = c.mx, mnw.my = mnw.win_y + c.y * c.size, mnw.now_dragging = 1;
      lever(48, en);
    }
    const float want = c.inside ? std::clamp((c.y + 40.0f) / 80.0f, 0.0f, 1.0f) : 0.2f;
    EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], want) << c.mx << " at size " << c.size;
    EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], want) << c.mx << " at size " << c.size;
  }
  // No throttle levers on the panel: no box.
  stg.thro_x_ctr = 0.0f;
  ins_size = 1.0f;
  mnw.win_x = 100.0f, mnw.mx = 150.0f, mnw.my = 60.0f;
  lever(48, 0);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.2f);

  // Equal travel ends: every height gives the middle.
  stg.thro_x_ctr = 150.0f;
  cus_dat_1[48] = cus_dat_2[48] = 10.0f;
  for (float y : {0.0f, 5.0f, 20.0f}) {
    flt[0].CONT_thro_ref[0] = 0.0f;
    mnw.my = mnw.win_y + y;
    lever(48, 0);
    EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.5f) << y;
  }
}

TEST_F(PanelEcons, BetaAndReverseOnlyByAHeldDrag)
{
  // Reverse below 0.2 of the lever, beta from 0.2 to 0.3, forward above.
  veh_struct& v = veh[0];
  v.rev_thrust_EQ = v.beta_prop_EQ = 1;
  const float y_beta = -40.0f + 80.0f * 0.25f, y_rev = -40.0f + 80.0f * 0.1f;
  // A click into beta: forward idle, the handle at the forward stop.
  drag_at(0.0f, y_beta);
  auto drawn = lever(47, 0);
  EXPECT_EQ(flt[0].CONT_prop_mode[0], 1);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
  EXPECT_NEAR(drawn[0].y, 50.0f - 40.0f + 80.0f * 0.3f, 0.5f);
  // Held past the delay: beta, then reverse.
  mnw.delay_dragging = 1;
  lever(47, 0);
  EXPECT_EQ(flt[0].CONT_prop_mode[0], 2);
  drag_at(0.0f, y_rev);
  lever(47, 0);
  EXPECT_EQ(flt[0].CONT_prop_mode[0], 3);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.5f * 0.5f);
}

// Thrust vectoring ties the throttles to one lever: a drag ties them at
// once, and the cockpit step ties them every frame, whatever set them
// apart, lever by lever in slot order (so the first lever's engine sets
// them all); drawing a lever leaves them as they are.
TEST_F(PanelEcons, VectoringTiesEveryThrottle)
{
  set_engines({0, 0, 0, 0});
  for (int slot = 0; slot < 3; ++slot) veh[0].ins_type[slot] = 47;  // the levers of engines 0, 1 and 2
  for (int vect : {0, 1}) {
    SCOPED_TRACE(vect);
    veh[0].vect_EQ = vect;
    for (int e = 0; e < 4; ++e) flt[0].CONT_thro_ref[e] = 0.1f * (e + 1);
    lever(47, 2);  // not dragged
    for (int e = 0; e < 4; ++e) EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[e], 0.1f * (e + 1)) << "drawn, engine " << e;
    PANEL_cockpit_step();
    for (int e = 0; e < 4; ++e) EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[e], vect ? 0.1f : 0.1f * (e + 1)) << e;
  }
  drag_at(0.0f, 20.0f);
  lever(47, 1);
  for (int e = 0; e < 4; ++e) EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[e], 0.75f) << "dragged, engine " << e;
}

TEST_F(PanelEcons, ThrottleHandleFrames)
{
  const struct {
    int type, engines;
    std::vector<int> frames;  // drawn for engines 0, 1, ...
    float of;
  } cases[] = {
      {48, 4, {0, 1, 1, 2}, 6}, {48, 2, {0, 2}, 6}, {48, 1, {1}, 6}, {47, 3, {0, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    veh[0].num_engines = c.engines;
    std::vector<int> got;
    for (int en = 0; en < c.engines; ++en) {
      const auto drawn = lever(c.type, en);
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_FLOAT_EQ(drawn[0].frames, c.of);
      got.push_back(drawn[0].frame);
    }
    EXPECT_EQ(got, c.frames) << c.type << " on " << c.engines;
  }
}

TEST_F(PanelEcons, EachLeverDrivesItsOwnField)
{
  flt_struct& f = flt[0];
  veh[0].RSC_mingreen_PROP = 150.0f, veh[0].RSC_redline_PROP = 250.0f;
  f.vect_rat = 0.5f, f.swdi_rat = 0.25f;
  const struct {
    int type, en;
    float* field;
    float at_top, at_bottom;  // the value at the cus_dat_2 end and at the cus_dat_1 end
    float x;                  // the lever's line
    float pointer_x;          // the actual-value pointer's x, 0 for none
    float pointer_rat;
  } cases[] = {
      {49, 1, &f.CONT_prop_rsc[1], 250, 150, 0, 0, 0}, {52, 1, &f.CONT_mixt[1], 1, 0, 0, 0, 0},
      {53, 2, &f.CONT_heat[2], 0, 1, 0, 0, 0},         {55, 0, &f.CONT_cowl[0], 0, 1, 0, 0, 0},
      {58, 0, &f.swdi_rqst, 0, 1, -1, 19, 0.25f},      {59, 0, &f.vect_rqst, 0, 1, -1, 19, 0.5f},
      {458, 0, &f.swdi_rqst, 0, 1, -10, 11, 0.25f},    {61, 0, &f.disp_rat, 1, 0, 0, 0, 0},
  };
  set_engines({0, 0, 0});
  for (const auto& c : cases) {
    cus_dat_1[c.type] = -40.0f, cus_dat_2[c.type] = 40.0f;
    cus_dat_3[c.type] = 30.0f, cus_dat_4[c.type] = -30.0f;
    for (float y : {40.0f, -40.0f}) {
      *c.field = 0.5f * (c.at_top + c.at_bottom) + 0.1f;
      drag_at(c.x, y);
      const auto drawn = lever(c.type, c.en);
      EXPECT_FLOAT_EQ(*c.field, y > 0.0f ? c.at_top : c.at_bottom) << c.type << " at " << y;
      if (c.pointer_x == 0.0f) continue;
      // Frame 2 of 3 beside the lever, from cus_dat_4 (0) to cus_dat_3 (1).
      ASSERT_GE(drawn.size(), 2u);
      EXPECT_FLOAT_EQ(drawn[0].x, 100.0f + c.pointer_x) << c.type;
      EXPECT_FLOAT_EQ(drawn[0].y, PANEL_whole(50.0f - 30.0f + 60.0f * c.pointer_rat)) << c.type;
      EXPECT_EQ(drawn[0].frame, 2);
    }
  }
}

TEST_F(PanelEcons, SpeedBrakeSettlesOnItsStops)
{
  const struct {
    int engines, armable;
    float dragged_to, settles;
  } cases[] = {
      {1, 0, 0.7f, 0.5f}, {1, 0, 0.8f, 1.0f}, {1, 0, 0.2f, 0.0f},  {1, 1, -0.3f, -0.5f},
      {1, 0, -0.3f, 0.0f}, {0, 0, 0.7f, 0.7f},  // a glider's brakes stay where put
  };
  for (const auto& c : cases) {
    veh[0].num_engines = c.engines;
    veh[0].sbrk_on_td_EQ = c.armable;
    flt[0].sbrk_rqst = 0.0f;
    // -0.5 at the top of the travel (40), 1 at the bottom (-40).
    drag_at(0.0f, 40.0f - (c.dragged_to + 0.5f) * 80.0f / 1.5f);
    lever(56, 0);
    EXPECT_NEAR(flt[0].sbrk_rqst, c.settles, 1e-5f) << c.dragged_to;
  }
}

// A request set elsewhere (a joystick's axis, the console) off the stops:
// drawn, the lever leaves it; the cockpit step puts it on its stop once a
// frame, drawn or not, where the panel carries a speed-brake lever.
TEST_F(PanelEcons, CockpitStepHoldsAnyRequestOnTheStops)
{
  veh[0].num_engines = 1;
  for (bool has_lever : {false, true}) {
    SCOPED_TRACE(has_lever);
    veh[0].ins_type[3] = has_lever ? 57 : -1;
    flt[0].sbrk_rqst = 0.3f;
    mnw.now_dragging = 0;
    lever(57, 0);
    EXPECT_FLOAT_EQ(flt[0].sbrk_rqst, 0.3f);
    PANEL_cockpit_step();
    EXPECT_FLOAT_EQ(flt[0].sbrk_rqst, has_lever ? 0.5f : 0.3f);
  }
}

TEST_F(PanelEcons, VectorLimitFigures)
{
  constexpr int D = static_cast<int>(NUM_dash), B = static_cast<int>(NUM_lead_zero);
  const struct {
    float lo, hi;
    std::vector<int> cells;  // the low limit's cells, then the high limit's
  } cases[] = {
      {-5, 120, {D, B, B, 5, 1, 2, 0}},
      {0, 7, {B, B, B, B, B, 7}},
      {-15, 1234, {D, B, 1, 5, 2, 3, 4}},  // the thousands are not shown
  };
  for (const auto& c : cases) {
    veh[0].vect_min_disc = c.lo, veh[0].vect_max_disc = c.hi;
    const auto cells = lever(59, 0, PANEL_draw_kind::number_cell);
    std::vector<int> got;
    for (const PANEL_draw& d : cells) got.push_back(d.frame);
    EXPECT_EQ(got, c.cells) << c.lo << " " << c.hi;
    // From x -22, the low limit's lower edge 6 below its height -30, the
    // places' rows their weight exponents.
    const size_t first = c.lo < 0 ? 1 : 0;
    ASSERT_GE(cells.size(), first + 3);
    EXPECT_FLOAT_EQ(cells[first].x, 78.0f);
    EXPECT_FLOAT_EQ(cells[first].y, 50.0f - 30.0f - 6.0f);
    EXPECT_EQ(cells[first].row, 2);
    EXPECT_EQ(cells[first + 2].row, 0);
  }
}

TEST_F(PanelEcons, CollectiveDrivesEachRotorOverItsOwnRange)
{
  veh_struct& v = veh[0];
  v.num_thrustpoints = 3;
  v.prop_type[0] = 3, v.prop_type[1] = 1, v.prop_type[2] = 3;
  v.min_pitch[0] = 0.0f, v.max_pitch[0] = 10.0f;
  v.min_pitch[2] = 5.0f, v.max_pitch[2] = 25.0f;
  flt[0].POINT_pitch_deg_ref[1] = 7.0f;
  const struct {
    float y, p0, p2;
  } cases[] = {{0, 5, 15}, {40, 0, 5}, {-40, 10, 25}, {-20, 7.5f, 20}};
  for (const auto& c : cases) {
    drag_at(0.0f, c.y);
    EXPECT_EQ(lever(60, 0).size(), 2u);  // one handle per rotor
    EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[0], c.p0) << c.y;
    EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[2], c.p2) << c.y;
    EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[1], 7.0f);
  }
}

}  // namespace
