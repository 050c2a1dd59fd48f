// The audio selector panels and the marker lamps through the recorder: the
// buttons act with or without power while their lamps need the bus, one
// source at a time with the marker tone apart, and the marker lamps follow
// the receiver alone.
#include <gtest/gtest.h>

#include <vector>

#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_fixture.h"

namespace {

constexpr int SLOT = 6;
constexpr float WX = 300.0f, WY = 150.0f, SIZE = 1.5f;
constexpr int MARKER = -1, VOL = -2, ALL = -3, LAMP = -4;

struct button {
  float x, y;
  int does;  // the source it selects, or MARKER, VOL, ALL, LAMP
  int off_frame;
};

const std::vector<button> ga = {
    {-61, -4, VOL, 16}, {-51, -6, LAMP, 18}, {-37, 0, ALL, 20}, {-17, -6, 10, 0}, {-17, 6, 11, 2}, {10, 6, 0, 4},
    {10, -6, 1, 6},     {37, 6, 2, 8},       {37, -6, 3, 10},   {64, 6, 5, 12},   {64, -6, MARKER, 14},
};
const std::vector<button> bc = {
    {-78, 2, 10, 0}, {-56, 2, 11, 2}, {-34, 2, 0, 4}, {-12, 2, 1, 6},
    {10, 2, 2, 8},   {32, 2, 3, 10},  {54, 2, 5, 12}, {76, 2, MARKER, 14},
};

class PanelAudio : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    set_engines({0});
    ins_index = SLOT, ins_size = SIZE;
    mnw.win_x = WX, mnw.win_y = WY;
    for (int layer = 1; layer <= 2; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + SLOT;
      ren.tex_dx_vis[tex] = 440.0f, ren.tex_dy_vis[tex] = 20.0f;
    }
    flt[0].fail_stat[44] = 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    stg.battery = 1, stg.avionics = 1;
    nav.audio_sel = 0, nav.marker_aud = 0;
    away();
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    away();
    ins_index = 0, ins_size = 1.0f;
    PanelTest::TearDown();
  }
  static void away()
  {
    mnw.mx = mnw.my = -5000.0f;
    mnw.mouse_clicked = mnw.now_dragging = 0;
  }
  static void frame(int code)
  {
    PANEL_rec_start(0);
    mnw.cursor_type = 0;
    ins_type = code;
    update_audiopanel();
  }
  static void click(int code, const button& b)
  {
    mnw.mx = WX + (b.x + 3) * SIZE, mnw.my = WY + (b.y - 3) * SIZE;
    mnw.mouse_clicked = mnw.now_dragging = 1;
    frame(code);
    away();
  }
  // The layer-1 overlay drawn at the button's centre.
  static PANEL_draw drawn(const button& b)
  {
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.x == PANEL_whole(WX + b.x * SIZE) &&
          d.y == PANEL_whole(WY + b.y * SIZE))
        return d;
    ADD_FAILURE() << "nothing drawn at " << b.x << ", " << b.y;
    return {};
  }
  static bool is_on(const button& b) { return drawn(b).frame == b.off_frame + 1; }
  // The sources shown on, by their source numbers.
  static std::vector<int> sources_on(const std::vector<button>& buttons)
  {
    std::vector<int> out;
    for (const button& b : buttons)
      if (b.does >= 0 && is_on(b)) out.push_back(b.does);
    return out;
  }
};

TEST_F(PanelAudio, UnpoweredButtonsOffAndUnlitYetClicksAct)
{
  for (const auto* buttons : {&ga, &bc}) {
    const int code = buttons == &ga ? 211 : 212;
    stg.avionics = 0;
    nav.audio_sel = 0, nav.marker_aud = 1;
    frame(code);
    ASSERT_EQ(PANEL_rec.calls.size(), buttons->size()) << code;
    for (const button& b : *buttons) {
      if (b.does == VOL || b.does == ALL) continue;  // mechanical: their own state
      const PANEL_draw d = drawn(b);
      EXPECT_EQ(d.frame, b.off_frame) << code << " at " << b.x;
      EXPECT_EQ(d.lit, 0) << code << " at " << b.x;
      EXPECT_EQ(d.frames, code == 211 ? 22.0f : 16.0f);
      EXPECT_EQ(d.layer, 1);
      EXPECT_EQ(d.angle, 0.0f);
    }
    // Every source and the marker button still act.
    for (const button& b : *buttons) {
      if (b.does < 0 && b.does != MARKER) continue;
      const int marker_before = nav.marker_aud;
      click(code, b);
      if (b.does == MARKER) {
        EXPECT_EQ(nav.marker_aud, !marker_before) << code;
      } else {
        EXPECT_EQ(nav.audio_sel, b.does) << code;
      }
      EXPECT_FALSE(is_on(b)) << code << " at " << b.x;
      EXPECT_EQ(mnw.cursor_type, 10);
    }
    // The choice shows, lit, once power returns.
    nav.audio_sel = 2, nav.marker_aud = 1;
    stg.avionics = 1;
    frame(code);
    EXPECT_EQ(sources_on(*buttons), std::vector<int>{2}) << code;
    for (const button& b : *buttons) {
      if (b.does == 2 || b.does == MARKER) {
        EXPECT_TRUE(is_on(b)) << code << " at " << b.x;
      }
      if (b.does != VOL && b.does != ALL) {
        EXPECT_EQ(drawn(b).lit, 1) << code << " at " << b.x;
      }
    }
  }
}

TEST_F(PanelAudio, OneSourceAtATimeTheMarkerApart)
{
  for (const auto* buttons : {&ga, &bc}) {
    const int code = buttons == &ga ? 211 : 212;
    nav.marker_aud = 0;
    const button& marker = buttons->back();
    ASSERT_EQ(marker.does, MARKER);
    for (const button& b : *buttons) {
      if (b.does < 0) continue;
      click(code, b);
      EXPECT_TRUE(is_on(b)) << code << " at " << b.x << ": shown in the click's own frame";
      frame(code);
      EXPECT_EQ(sources_on(*buttons), std::vector<int>{b.does}) << code;
      EXPECT_FALSE(is_on(marker)) << code;
    }
    click(code, marker);
    EXPECT_EQ(nav.marker_aud, 1);
    EXPECT_TRUE(is_on(marker)) << code;
    EXPECT_EQ(sources_on(*buttons), std::vector<int>{5}) << code << ": the marker leaves the source";
    click(code, marker);
    EXPECT_EQ(nav.marker_aud, 0);
    EXPECT_EQ(nav.audio_sel, 5);
    // A source set elsewhere that has no button: none shows on.
    nav.audio_sel = 4;
    frame(code);
    EXPECT_TRUE(sources_on(*buttons).empty()) << code;
  }
}

TEST_F(PanelAudio, PushButtonsAndThePowerLamp)
{
  const button& vol = ga[0];
  const button& lamp = ga[1];
  const button& all = ga[2];
  frame(211);
  const bool vol_was = is_on(vol), all_was = is_on(all);
  click(211, vol);
  EXPECT_NE(is_on(vol), vol_was);
  EXPECT_EQ(is_on(all), all_was);
  EXPECT_EQ(drawn(vol).lit, 0) << "never lit";
  click(211, all);
  EXPECT_NE(is_on(all), all_was);
  EXPECT_EQ(drawn(all).lit, 0);
  EXPECT_EQ(nav.audio_sel, 0);
  EXPECT_EQ(nav.marker_aud, 0);
  EXPECT_TRUE(is_on(lamp));
  EXPECT_EQ(drawn(lamp).lit, 1);
  // The lamp has no click box: a click on it changes nothing, no hand shown.
  click(211, lamp);
  EXPECT_EQ(mnw.cursor_type, 0);
  stg.battery = 0;
  frame(211);
  EXPECT_FALSE(is_on(lamp));
  EXPECT_EQ(drawn(lamp).lit, 0);
  EXPECT_NE(is_on(vol), vol_was) << "kept without power";
  // Back as they were for the other tests.
  click(211, vol);
  click(211, all);
}

TEST_F(PanelAudio, MarkerLampsFollowTheReceiverWithoutPower)
{
  stg.avionics = 0, stg.battery = 0;
  const struct {
    int om, mm, im;
    std::vector<int> frames;
  } cases[] = {{0, 0, 0, {}}, {1, 0, 0, {0}}, {0, 1, 0, {1}}, {0, 0, 1, {2}}, {1, 1, 1, {0, 1, 2}}};
  for (int code : {213, 214}) {
    for (const auto& c : cases) {
      nav.OM_lit = c.om, nav.MM_lit = c.mm, nav.IM_lit = c.im;
      PANEL_rec_start(0);
      ins_type = code;
      update_markers();
      std::vector<int> frames;
      for (const PANEL_draw& d : PANEL_rec.calls) {
        frames.push_back(d.frame);
        EXPECT_EQ(d.layer, 2);
        EXPECT_EQ(d.frames, 3.0f);
        EXPECT_EQ(d.lit, 1);
        EXPECT_EQ(d.x, PANEL_whole(WX + (-11.0f + 11.0f * d.frame) * SIZE)) << "frame " << d.frame;
        EXPECT_EQ(d.y, WY);
      }
      EXPECT_EQ(frames, c.frames) << code << " " << c.om << c.mm << c.im;
    }
  }
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 0;
}

}  // namespace
