// Number fields: a click on a digit column adds or subtracts its place value,
// and the field keeps its value within its limits.
#include <gtest/gtest.h>

#include "HL_BTN_controls.h"

namespace {

// The field of the examples: x 100, y 50, 4 columns with 1 decimal.
TEST(NumberClick, ColumnsAddAndSubtractTheirPlaceValue)
{
  struct Case {
    float mx, my;
    float start, result;
    int hit;
  } cases[] = {
      {125, 60, 12.5f, 13.5f, 1},    // column 2, upper half
      {135, 50, 13.5f, 13.4f, 1},    // column 3, lower half (below 53)
      {105, 60, 12.5f, 112.5f, 1},   // column 0
      {115, 53, 12.5f, 22.5f, 1},    // the middle line belongs to the upper half
      {115, 52.9f, 12.5f, 2.5f, 1},
      {110, 60, 12.5f, 122.5f, 1},   // the border of columns 0 and 1 acts in both
      {105, 74, 12.5f, 112.5f, 1},   // the band's top
      {105, 75, 12.5f, 12.5f, 0},    // above the band
      {105, 32, 12.5f, -87.5f, 1},   // the band's bottom
      {105, 31, 12.5f, 12.5f, 0},    // below it
      {140, 60, 12.5f, 12.6f, 1},    // the right edge of the last column
      {145, 60, 12.5f, 12.5f, 0},    // right of the last column
      {99, 60, 12.5f, 12.5f, 0},     // left of the first
  };
  for (const Case& c : cases) {
    float v = c.start;
    EXPECT_EQ(BTN_flt_click(100, 50, &v, 4, 1, c.mx, c.my), c.hit) << c.mx << "," << c.my;
    EXPECT_FLOAT_EQ(v, c.result) << c.mx << "," << c.my;
  }
}

TEST(NumberClick, SignedValuesAndSinglePrecision)
{
  // On a negative value the upper half still adds: -5 becomes -4.
  float v = -5.0f;
  BTN_flt_click(0, 0, &v, 2, 0, 15, 5);
  EXPECT_FLOAT_EQ(v, -4.0f);
  // Ten tenths accumulate in single precision, near 1 but not snapped to it.
  float acc = 0.0f, expect = 0.0f;
  for (int i = 0; i < 10; ++i) {
    BTN_flt_click(0, 0, &acc, 2, 1, 15, 5);
    expect += 0.1f;
  }
  EXPECT_EQ(acc, expect);
  EXPECT_NEAR(acc, 1.0f, 1e-6f);
  // Only the first ten columns take clicks.
  float w = 0.0f;
  EXPECT_EQ(BTN_flt_click(0, 0, &w, 11, 0, 105, 5), 0);
  EXPECT_EQ(BTN_flt_click(0, 0, &w, 11, 0, 95, 5), 1);
  EXPECT_FLOAT_EQ(w, 10.0f);  // column 9 of 11: 10^(11-1-9)
  // A field of no columns takes no clicks.
  EXPECT_EQ(BTN_flt_click(0, 0, &w, 0, 0, 0, 5), 0);
}

TEST(NumberLimits, TheLargestValueAFieldShows)
{
  struct Case {
    int dig, dec;
    float hi;
  } cases[] = {
      {1, 0, 9.0f}, {3, 0, 999.0f}, {4, 1, 999.9f}, {3, 2, 9.99f}, {2, 1, 9.9f}, {10, 0, 9999999999.0f},
      {0, 0, 0.0f}, {11, 0, 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(BTN_flt_limit(c.dig, c.dec), c.hi) << c.dig << "," << c.dec;
}

}  // namespace

// ---------------------------------------------------------------- on a window

#include "widget_display.h"

namespace {

class NumbersDisplay : public WidgetDisplay {
protected:
  // One frame of the example field with a click at (mx, my).
  int click(float mx, float my, float* v, float lo = 0, float hi = 500)
  {
    mouse(mx, my, 1);
    begin_frame();
    return BTN_flt_range(100, 50, v, 4, 1, lo, hi, "speed|kt { the help");
  }
};

TEST_F(NumbersDisplay, ClicksStepWithinTheLimits)
{
  float v = 12.5f;
  EXPECT_EQ(click(125, 60, &v), 1);
  EXPECT_FLOAT_EQ(v, 13.5f);
  EXPECT_EQ(click(135, 50, &v), 1);
  EXPECT_FLOAT_EQ(v, 13.4f);
  EXPECT_EQ(click(105, 60, &v), 1);
  EXPECT_FLOAT_EQ(v, 113.4f);
  for (int i = 0; i < 4; ++i) click(105, 60, &v);
  EXPECT_FLOAT_EQ(v, 500.0f);
  EXPECT_EQ(click(105, 75, &v), 0);
  shot("number_field");

  // Over the digits the help text shows; no click, no change.
  mouse(105, 55);
  EXPECT_EQ(BTN_flt_range(100, 50, &v, 4, 1, 0, 500, "speed|kt { the help"), 0);
  EXPECT_EQ(stl.help_message, "the help");
}

TEST_F(NumbersDisplay, AnOpenMenuTakesNoClickButTheLimitsHold)
{
  float v = 12.5f;
  mnw.menu_up = 4;
  EXPECT_EQ(click(125, 60, &v), 0);
  EXPECT_FLOAT_EQ(v, 12.5f);
  v = 900.0f;
  EXPECT_EQ(click(0, 0, &v), 0);
  EXPECT_FLOAT_EQ(v, 500.0f);
  mnw.menu_up = -1;
}

TEST_F(NumbersDisplay, IntAndAutomaticLimits)
{
  struct Case {
    float my;
    int result;
  } cases[] = {{60, 10}, {45, 0}};  // 17 clamped to 10; -3 clamped to 0
  for (const Case& c : cases) {
    int n = 7;
    mouse(105, c.my, 1);
    begin_frame();
    EXPECT_EQ(BTN_int_range(100, 50, &n, 2, 0, 10, "|count"), 1);
    EXPECT_EQ(n, c.result);
  }
  float f = 5000.0f;
  mouse(0, 0);
  BTN_flt(100, 150, &f, 3, 0, 1, "");
  EXPECT_FLOAT_EQ(f, 999.0f);
  f = -5000.0f;
  BTN_flt(100, 150, &f, 3, 0, 1, "");
  EXPECT_FLOAT_EQ(f, -999.0f);
  BTN_flt(100, 150, &f, 3, 0, 0, "");
  EXPECT_FLOAT_EQ(f, 0.0f);
  // A value of -5 drawn with its sign; a read-only field without arrows.
  float neg = -5.0f;
  BTN_flt_range(300, 150, &neg, 2, 0, -99, 99, "signed|");
  BTN_display_number(300, 80, 42.5f, 4, 1, "shown|");
  shot("number_fields");
}

}  // namespace
