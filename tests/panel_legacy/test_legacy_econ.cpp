// The lever knob dragged along its travel and the preset airspeed dials'
// non-linear scales.
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "legacy_fixture.h"
#include "p_hotspots.h"

namespace {

using LegacyEcon = LegacyTest;

void mouse_at(float x, float y, int dragging)
{
  mnw.mx = x, mnw.my = y;
  mnw.mouse_clicked = 0, mnw.now_dragging = dragging, mnw.delay_dragging = dragging;
  mnw.cursor_type = 0;
}

float knob_centre_y()
{
  const auto c = LegacyTest::drawn(OLD_draw_kind::cell);
  return c.empty() ? -9999.0f : c.back().y + c.back().h / 2;
}

TEST_F(LegacyEcon, KnobStandsAtTheValuesTravelPosition)
{
  ins_type = 49;
  struct row {
    float top, bot, val, want_y;
  };
  const row rows[] = {
      {1, 0, 1.0f, 40}, {1, 0, 0.0f, -40}, {1, 0, 0.5f, 0}, {1, 0, 3.0f, 40}, {1, 0, -2.0f, -40},
      {0, 1, 0.25f, 20}, {0.5f, 0.5f, 7.0f, 0},
  };
  for (const row& r : rows) {
    OLD_rec.calls.clear();
    float v = r.val;
    mouse_at(-1000, -1000, 0);
    EXPECT_EQ(OLD_plot_econ(r.top, r.bot, &v, 40, -40, 10, 0), 0);
    EXPECT_NEAR(knob_centre_y(), r.want_y, 1e-4) << r.top << " " << r.bot << " " << r.val;
    EXPECT_EQ(v, r.val);
  }
}

TEST_F(LegacyEcon, DragSetsTheValueFromTheMouseHeight)
{
  ins_type = 51;
  mnw.win_x = 100, mnw.win_y = 200;
  struct row {
    float top, bot, mx, my;
    int drag, graball;
    float want;
    int cursor;
  };
  const row rows[] = {
      {1, 0, 100, 240, 1, 0, 1.0f, 11},   // mixture at the top
      {0, 1, 100, 240, 1, 0, 0.0f, 11},   // heat reaches 0 there
      {1, 0, 100, 220, 1, 0, 0.75f, 11},  // a quarter down
      {1, 0, 105, 248, 1, 0, 1.0f, 11},   // the margin above the top
      {1, 0, 105, 152, 1, 0, 0.0f, 11},   // and below the bottom
      {1, 0, 100, 220, 0, 0, 0.3f, 11},   // hovering: the cursor only
      {1, 0, 100, 260, 1, 0, 0.3f, 0},    // left the box: the last value stays
      {1, 0, 300, 220, 0, 1, 0.75f, 0},   // grab-all: anywhere
  };
  for (const row& r : rows) {
    float v = 0.3f;
    mouse_at(r.mx, r.my, r.drag);
    OLD_plot_econ(r.top, r.bot, &v, 40, -40, 10, r.graball);
    EXPECT_NEAR(v, r.want, 1e-5) << r.mx << "," << r.my;
    EXPECT_EQ(mnw.cursor_type, r.cursor) << r.mx << "," << r.my;
  }
  // The hand for a lever past the lever types; equal ends give the mean.
  ins_type = 458;
  float v = 0.0f;
  mouse_at(100, 200, 1);
  OLD_plot_econ(2, 4, &v, 0, 0, 10, 0);
  EXPECT_EQ(mnw.cursor_type, 10);
  EXPECT_FLOAT_EQ(v, 3.0f);
  // A later drawing of the frame and an open menu leave the value alone.
  ins_type = 51;
  for (int pass = 0; pass < 2; ++pass) {
    PANEL_frame_step = pass == 0 ? 0 : 1;
    mnw.menu_up = pass == 0 ? -1 : 2;
    v = 0.3f;
    mouse_at(100, 220, 1);
    EXPECT_EQ(OLD_plot_econ(1, 0, &v, 40, -40, 10, 0), 0);
    EXPECT_EQ(v, 0.3f);
  }
  PANEL_frame_step = 1;
  mnw.menu_up = -1;
}

TEST_F(LegacyEcon, PresetAirspeedScales)
{
  struct row {
    int type;
    float kt, deg;
  };
  const row rows[] = {
      {74, 0, 0},     {74, 20, 13.06f}, {74, 40, 30},    {74, 80, 118},   {74, 120, 206}, {74, 200, 320},
      {74, 240, 360}, {74, -10, 0},     {75, 20, 4.67f}, {75, 40, 18.67f}, {75, 60, 42},   {75, 140, 172},
      {75, 300, 336}, {76, 60, 26},     {76, 200, 180},  {77, 400, 330},  {78, 30, 0},    {78, 60, 0},
      {78, 80, 25.68f}, {79, 250, 244}, {79, 450, 334},  {79, -5, 0},
  };
  for (const row& r : rows) {
    ins_type = r.type;
    EXPECT_NEAR(OLD_a_of_v(r.kt), r.deg, 0.01) << r.type << " at " << r.kt;
  }
  // Monotonic within each scale.
  for (int t = 74; t <= 79; ++t) {
    ins_type = t;
    float last = -1.0f;
    for (float kt = 0; kt <= 500; kt += 5) {
      const float a = OLD_a_of_v(kt);
      EXPECT_GE(a, last) << t << " " << kt;
      last = a;
    }
  }
  ins_type = 80;
  try {
    OLD_a_of_v(100);
  } catch (const XException&) {
  }
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.last_first_line(), "Bad OLD_a_of_v ins_type!");
}

}  // namespace
