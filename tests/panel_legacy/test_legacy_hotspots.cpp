// The legacy hot spots with an injected mouse: edges inside, boxes that
// cannot hit, menus that silence them, clicks against held buttons, knob
// halves and their cursors, the repeat after the delay, the scale, and the
// frame's later drawings that only draw.
#include <gtest/gtest.h>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "p_hotspots.h"

namespace {

using LegacyHotspots = LegacyTest;

void mouse_at(float x, float y, int clicked = 0, int dragging = 0, int delay = 0)
{
  mnw.mx = x, mnw.my = y;
  mnw.mouse_clicked = clicked, mnw.now_dragging = dragging, mnw.delay_dragging = delay;
  mnw.cursor_type = 0;
}

TEST_F(LegacyHotspots, BoxesAndRegions)
{
  mnw.win_x = 100.0f, mnw.win_y = 100.0f;
  ins_type = 1;
  struct box_case {
    float mx, my;
    int clicked, dragging, drag;
    float x1, x2;
    int want;
  };
  const box_case cases[] = {
      {110, 110, 1, 0, 0, -10, 10, 1},  // the edge is inside
      {111, 110, 1, 0, 0, -10, 10, 0},
      {100, 100, 1, 0, 0, 10, -10, 0},  // x1 > x2 never hits
      {100, 100, 0, 1, 0, -10, 10, 0},  // drag 0: only the click's frame
      {100, 100, 0, 1, 1, -10, 10, 1},  // drag 1: while held inside
      {115, 100, 0, 1, 1, -10, 10, 0},  // and 0 once the mouse leaves
  };
  for (const box_case& c : cases) {
    mouse_at(c.mx, c.my, c.clicked, c.dragging);
    EXPECT_EQ(OLD_but_mouse_region(c.x1, -10, c.x2, 10, c.drag), c.want) << c.mx << " " << c.x1 << " " << c.drag;
  }
  // The hand, or the lever hand for levers and flap handles.
  for (int type : {1, 47, 64, 65}) {
    ins_type = type;
    mouse_at(100, 100);
    OLD_but_mouse_region(-10, -10, 10, 10, 0);
    EXPECT_EQ(mnw.cursor_type, type >= 47 && type <= 64 ? 11 : 10) << type;
  }
  // Twice the scale: twice the area.
  ins_size = 2.0f;
  mouse_at(119, 100, 1);
  EXPECT_EQ(OLD_in_ins_box(-10, -10, 10, 10), 1);
  ins_size = 1.0f;
  EXPECT_EQ(OLD_in_ins_box(-10, -10, 10, 10), 0);
}

TEST_F(LegacyHotspots, MenusAndLaterDrawingsOnlyFrame)
{
  msc.show_hotspots = 1;
  mnw.win_x = 100.0f, mnw.win_y = 100.0f;
  for (int pass = 0; pass < 2; ++pass) {
    OLD_rec.calls.clear();
    mouse_at(100, 100, 1, 1, 1);
    mnw.menu_up = pass == 0 ? 3 : -1;
    PANEL_frame_step = pass == 0 ? 1 : 0;  // a menu open, then a later drawing
    EXPECT_EQ(OLD_in_ins_box(-10, -10, 10, 10), 0);
    EXPECT_EQ(OLD_but_mouse_region(-10, -10, 10, 10, 0), 0);
    EXPECT_EQ(OLD_but_scroll(1, 0, 0, 10, 1, 10, 1), 0.0f);
    EXPECT_EQ(mnw.cursor_type, 0);
    const auto frames = drawn(OLD_draw_kind::frame);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].colour, 52);
    EXPECT_FLOAT_EQ(frames[0].alpha, 0.5f);
  }
  PANEL_frame_step = 1;
  msc.show_hotspots = 0;
}

TEST_F(LegacyHotspots, KnobsStepAndShowTheirCursors)
{
  mnw.prd_FM = 0.05f;
  struct knob_case {
    int typ;
    float s, mx, my;
    int clicked, delay;
    float want;
    int cursor;
  };
  const knob_case cases[] = {
      {1, 10, 0, 5, 1, 0, 1.0f, 7},    {1, 10, 0, -5, 1, 0, -1.0f, 6},  {1, 10, 0, 5, 0, 0, 0.0f, 7},
      {1, 10, 0, 5, 0, 1, 0.5f, 7},    {2, 10, -5, 0, 1, 0, -1.0f, 8},  {2, 10, 5, 0, 1, 0, 1.0f, 9},
      {0, 10, -5, -2, 1, 0, -1.0f, 2}, {0, 10, 5, 2, 1, 0, 1.0f, 3},    {0, 11, -5, -2, 1, 0, -1.0f, 4},
      {0, 11, 5, 2, 1, 0, 1.0f, 5},    {0, 10, 5, -5, 1, 0, 0.0f, 0},   // on the diagonal
  };
  for (const knob_case& c : cases) {
    mouse_at(c.mx, c.my, c.clicked, c.delay, c.delay);
    EXPECT_FLOAT_EQ(OLD_but_scroll(c.typ, 0, 0, c.s, 1, 10, 1), c.want) << c.typ << " " << c.mx << "," << c.my;
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.typ << " " << c.mx << "," << c.my;
  }
}

// Through the pass: a frame drawn twice acts on the click in its first
// drawing only.
TEST_F(LegacyHotspots, MuteClickActsInTheFirstDrawingOnly)
{
  use_real(OLD_H_MUTE_MARKER);
  veh[0].ins_x[0] = 50.0f, veh[0].ins_y[0] = 60.0f;
  nav.marker_audio_working = 1;
  mouse_at(50, 60, 1);
  WORLD_render_of_frame = 1;
  run({377});
  EXPECT_EQ(nav.marker_audio_working, 1);
  WORLD_render_of_frame = 0;
  run({377});
  EXPECT_EQ(nav.marker_audio_working, 0);
}

}  // namespace
