// Flap handles, flap indicators and lights, trim wheels and trim indicators:
// the handle dragged and snapped onto the aircraft's detents, the lights and
// needles read from the flap ratio, the wheels' halves clicked and held, the
// wheel pictures turning once a frame, and the indicators' offsets, all read
// back through the panel's recorder.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_trims.h"
#include "panel_fixture.h"

namespace {
// One instrument at (100, 50), the mouse away from it, nothing pressed.
class PanelFlapsTrims : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_rec_start(0);
    ins_index = 5, ins_size = 1.0f;
    mnw.win_x = 100.0f, mnw.win_y = 50.0f;
    mnw.mx = mnw.my = 0.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    msc.show_hotspots = 0;
    mnw.prd_FM = 0.1f;
    mnw.totl_time = 500.0f;
    veh_struct& v = veh[0];
    v.flap_detents = 3;
    set_detents({0, 8, 16, 32});
    v.cus_rnd_use[22] = 0;
    flt[0].flap_rqst = flt[0].flap_rat = 0.0f;
    // The handle's travel: up at 60, full flaps at -60.
    for (int t = 62; t <= 64; ++t) cus_dat_1[t] = -60.0f, cus_dat_2[t] = 60.0f;
  }
  static void set_detents(std::initializer_list<float> dn)
  {
    int i = 0;
    for (float d : dn) veh[0].flap_dn[i++] = d;
  }
  // The overlays drawn by one call of draw.
  template <typename F>
  std::vector<PANEL_draw> overlays(F draw)
  {
    PANEL_rec.calls.clear();
    draw();
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay) out.push_back(d);
    return out;
  }
  // The mouse at instrument point (x, y).
  void mouse_at(float x, float y)
  {
    mnw.mx = mnw.win_x + x * ins_size, mnw.my = mnw.win_y + y * ins_size;
  }
  // One panel frame of the current trim instrument.
  void trim_frame()
  {
    mnw.totl_time += mnw.prd_FM;
    update_trims(-1, mnw.delay_dragging);
  }
};

TEST_F(PanelFlapsTrims, FlapHandleStopsAtTheNearestDetent)
{
  const struct {
    std::vector<float> dn;  // deflections of detents 0..3
    float dragged_to, snapped;
  } cases[] = {
      {{0, 8, 16, 32}, 0.4f, 0.5f},
      {{0, 8, 16, 32}, 0.375f, 0.25f},  // half way between: the lower detent
      {{0, 8, 16, 32}, 0.1f, 0.0f},
      {{0, 8, 16, 32}, 0.8f, 1.0f},
      {{10, 14, 18, 30}, 0.33f, 0.4f},  // measured from the up position: 0, 0.2, 0.4, 1
      {{5, 8, 16, 5}, 0.05f, 0.5f},     // first and last alike: every detent at the middle
      {{5, 8, 16, 5}, 0.95f, 0.5f},
  };
  ins_type = 63;
  for (float size : {1.0f, 2.0f}) {
    ins_size = size;
    for (const auto& c : cases) {
      int i = 0;
      for (float d : c.dn) veh[0].flap_dn[i++] = d;
      flt[0].flap_rqst = 0.0f;
      mouse_at(0.0f, 60.0f - 120.0f * c.dragged_to);
      mnw.now_dragging = 1;
      const auto drawn = overlays([] { update_flaps(); });
      EXPECT_FLOAT_EQ(flt[0].flap_rqst, c.snapped) << c.dragged_to << " at size " << size;
      ASSERT_EQ(drawn.size(), 1u);  // the handle, two frames with its shaft
      EXPECT_FLOAT_EQ(drawn[0].frames, 2.0f);
    }
  }
  // Not dragged, the handle stands where the request puts it.
  ins_size = 1.0f;
  set_detents({0, 8, 16, 32});
  flt[0].flap_rqst = 0.5f;
  mnw.now_dragging = 0;
  const auto drawn = overlays([] { update_flaps(); });
  EXPECT_FLOAT_EQ(flt[0].flap_rqst, 0.5f);
  EXPECT_FLOAT_EQ(drawn[0].y, 50.0f);
  // A detent count past the table's end reads only the table.
  veh[0].flap_detents = 99;
  update_flaps();
  EXPECT_TRUE(std::isfinite(flt[0].flap_rqst));
}

TEST_F(PanelFlapsTrims, FlapLightsWatchTheFlapRatio)
{
  const struct {
    int type;
    std::vector<float> dn;
    float rat, rqst;
    int lit;
  } cases[] = {
      {601, {0, 8, 16, 32}, 0.5f, 0.5009f, 0},  // in transit until within 0.001
      {601, {0, 8, 16, 32}, 0.5f, 0.502f, 1},
      {601, {0, 8, 16, 32}, 0.5f, 0.498f, 1},
      {602, {0, 8, 16, 32}, 0.0009f, 0, 1},
      {602, {0, 8, 16, 32}, 0.0011f, 0, 0},
      {603, {0, 8, 16, 32}, 0.25f, 0, 1},
      {603, {0, 8, 16, 32}, 0.5f, 0, 0},
      // Detent 1 measured from the up position, as the handle and the flight
      // model measure it: 8 of 4..32 is 1/7, not 8/32.
      {603, {4, 8, 16, 32}, 1.0f / 7.0f, 0, 1},
      {603, {4, 8, 16, 32}, 0.25f, 0, 0},
      {604, {0, 8, 16, 32}, 0.9995f, 0, 1},
      {604, {0, 8, 16, 32}, 0.995f, 0, 0},
  };
  for (const auto& c : cases) {
    int i = 0;
    for (float d : c.dn) veh[0].flap_dn[i++] = d;
    flt[0].flap_rat = c.rat, flt[0].flap_rqst = c.rqst;
    ins_type = c.type;
    const auto drawn = overlays([] { update_flaps(); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].frame, c.lit) << c.type << " at " << c.rat;
    EXPECT_FLOAT_EQ(drawn[0].frames, 2.0f);
    EXPECT_FLOAT_EQ(drawn[0].x, 100.0f - 29.0f);
    EXPECT_EQ(drawn[0].lit, 0);
  }
}

TEST_F(PanelFlapsTrims, FlapIndicatorsFollowTheFlapRatio)
{
  cus_dat_1[65] = 40.0f, cus_dat_2[65] = -40.0f;    // the strip: up at -40, full at 40
  cus_dat_1[453] = -30.0f, cus_dat_2[453] = 120.0f;  // the dial's angles for up and full
  const struct {
    int type;
    float rat;
    int custom;  // the aircraft's dial scale: values 0.2..custom_hi, angles 10..50
    float custom_hi;
    float x, y, angle;
  } cases[] = {
      {65, 0.0f, 0, 0, 100, 10, 0},
      {65, 0.25f, 0, 0, 100, 30, 0},
      {453, 0.5f, 0, 0, 100, 50, 45},
      {453, 2.0f, 0, 0, 100, 50, 120},     // held at the scale's end
      {453, -1.0f, 0, 0, 100, 50, -30},
      {453, 0.4f, 1, 0.6f, 100, 50, 30},   // the aircraft's own scale
      {453, 0.9f, 1, 0.2f, 100, 50, 30},   // equal values: the mean angle
  };
  for (const auto& c : cases) {
    ins_type = c.type;
    flt[0].flap_rat = c.rat;
    veh_struct& v = veh[0];
    v.cus_rnd_use[22] = c.custom;
    v.cus_rnd_lo_val[22] = 0.2f, v.cus_rnd_hi_val[22] = c.custom_hi;
    v.cus_rnd_lo_ang[22] = 10.0f, v.cus_rnd_hi_ang[22] = 50.0f;
    const auto drawn = overlays([] { update_flaps(); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].x, c.x) << c.type << " at " << c.rat;
    EXPECT_FLOAT_EQ(drawn[0].y, c.y) << c.type << " at " << c.rat;
    EXPECT_FLOAT_EQ(drawn[0].angle, c.angle) << c.type << " at " << c.rat;
  }
}

TEST_F(PanelFlapsTrims, WheelHalvesClickedAndHeld)
{
  veh_struct& v = veh[0];
  v.elev_trim_speedrat = 2.0f, v.rudd_trim_speedrat = 3.0f, v.ailn_trim_speedrat = 5.0f;
  const struct {
    int type;
    float mx, my;
    float* trim;
    float click;  // the change of one click
  } cases[] = {
      {66, 0, -15, &flt[0].elev_trim, 0.0005f * 2.0f},  {66, 0, 15, &flt[0].elev_trim, -0.0005f * 2.0f},
      {68, 15, 0, &flt[0].rudd_trim, 0.0005f * 3.0f},   {68, -15, 0, &flt[0].rudd_trim, -0.0005f * 3.0f},
      {70, 24, 9, &flt[0].ailn_trim, 0.0005f * 5.0f},   {70, -6, -9, &flt[0].ailn_trim, -0.0005f * 5.0f},
      {66, 0, 0, &flt[0].elev_trim, 0.0f},              {66, 11, -15, &flt[0].elev_trim, 0.0f},  // off both halves
  };
  for (const auto& c : cases) {
    ins_type = c.type;
    *c.trim = 0.0f;
    mouse_at(c.mx, c.my);
    // The frame of the click, then the button held but not yet past the delay.
    mnw.mouse_clicked = 1, mnw.now_dragging = 1, mnw.delay_dragging = 0;
    trim_frame();
    mnw.mouse_clicked = 0;
    for (int k = 0; k < 3; ++k) trim_frame();
    EXPECT_FLOAT_EQ(*c.trim, c.click) << c.type << " at " << c.mx << ", " << c.my;
    // Held past the delay: 0.05 of the rate a second, here ten frames of 0.1 s.
    mnw.delay_dragging = 1;
    for (int k = 0; k < 10; ++k) trim_frame();
    EXPECT_NEAR(*c.trim, c.click + 0.05f * c.click / 0.0005f, 1e-6f) << c.type;
    // A later render of the frame and an open menu do not trim.
    const float before = *c.trim;
    PANEL_frame_step = 0;
    update_trims(-1, 1);
    PANEL_frame_step = 1;
    mnw.menu_up = 2;
    trim_frame();
    mnw.menu_up = -1;
    EXPECT_EQ(*c.trim, before);
    mnw.now_dragging = mnw.delay_dragging = 0;
  }
}

TEST_F(PanelFlapsTrims, RotorTrimStopsAtItsEnds)
{
  ins_type = 72;
  flt[0].rotr_trim = 0.5f;
  mnw.now_dragging = mnw.delay_dragging = 1;
  mouse_at(0, -15);
  for (int k = 0; k < 40; ++k) trim_frame();
  EXPECT_EQ(flt[0].rotr_trim, 1.0f);
  mouse_at(0, 15);
  for (int k = 0; k < 80; ++k) trim_frame();
  EXPECT_EQ(flt[0].rotr_trim, 0.0f);
  // The indicator: 20 up at 0, -20 down at 1.
  ins_type = 73;
  EXPECT_FLOAT_EQ(overlays([] { update_trims(-1, 0); })[0].y, 50.0f + 20.0f);
}

TEST_F(PanelFlapsTrims, WheelPicturesTurnOnceAFrameAndWrap)
{
  ins_type = 68;  // the rudder's wheel, turned from its right half: backwards
  mnw.prd_FM = 0.02f;  // 0.4 of a picture a frame
  mnw.now_dragging = mnw.delay_dragging = 1;
  for (int direction : {1, -1}) {
    mouse_at(15.0f * direction, 0);
    int prev = TRIM_wheel_frame(2);
    bool wrapped = false;
    for (int k = 0; k < 60; ++k) {
      const auto drawn = overlays([this] { trim_frame(); });
      ASSERT_EQ(drawn.size(), 1u);
      const int f = drawn[0].frame;
      EXPECT_EQ(f, TRIM_wheel_frame(2));
      EXPECT_FLOAT_EQ(drawn[0].frames, 10.0f);
      // Trimming right turns the pictures back one at a time, left forward.
      const int step = (f - prev + 10) % 10;
      EXPECT_TRUE(step == 0 || step == (direction > 0 ? 9 : 1)) << prev << " to " << f;
      if (direction > 0 && prev == 0 && f == 9) wrapped = true;
      if (direction < 0 && prev == 9 && f == 0) wrapped = true;
      // Another rudder wheel, or a later render, in the same frame: no turn.
      update_trims(-1, 0);
      EXPECT_EQ(TRIM_wheel_frame(2), f);
      prev = f;
    }
    EXPECT_TRUE(wrapped) << direction;
  }
  // Let go: the wheel keeps its picture.
  mnw.now_dragging = mnw.delay_dragging = 0;
  trim_frame();
  const int rest = TRIM_wheel_frame(2);
  for (int k = 0; k < 5; ++k) trim_frame();
  EXPECT_EQ(TRIM_wheel_frame(2), rest);
}

TEST_F(PanelFlapsTrims, TrimIndicatorsStandForTheTrim)
{
  veh_struct& v = veh[0];
  const struct {
    int type;
    float trim, hi, lo;  // the trim and the axis's limits up and down
    float x, y;          // offset drawn from the origin
  } cases[] = {
      {67, 0.4f, 1.0f, 2.0f, 0, -10},   {67, -0.4f, 1.0f, 2.0f, 0, 5},
      {69, 0.3f, 0.6f, 1.0f, 7.5f, 0},  {71, -0.2f, 1.0f, 0.4f, -7.5f, 0},
      // No trim that way: the pointer at its centre, not lost.
      {67, 0.0f, 1.0f, 0.0f, 0, 0},     {69, -0.2f, 1.0f, 0.0f, 0, 0},  {71, 0.3f, 0.0f, 1.0f, 0, 0},
  };
  for (const auto& c : cases) {
    flt[0].elev_trim = flt[0].rudd_trim = flt[0].ailn_trim = c.trim;
    v.max_trim_elev = v.max_trim_rudd = v.max_trim_ailn = c.hi;
    v.min_trim_elev = v.min_trim_rudd = v.min_trim_ailn = c.lo;
    ins_type = c.type;
    const auto drawn = overlays([] { update_trims(-1, 0); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].x, PANEL_whole(100.0f + c.x)) << c.type << " " << c.trim;
    EXPECT_FLOAT_EQ(drawn[0].y, 50.0f + c.y) << c.type << " " << c.trim;
  }
}

}  // namespace
