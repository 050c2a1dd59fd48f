// The systems window through the program's frame: its six fields, the limits
// of its ratios and pressure difference, and a click on each check box.
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "screen_fixture.h"

namespace {

class SystemsScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    open(605);
  }
};

TEST_F(SystemsScreen, ValuesAreHeldWithinWhatTheirFieldsShow)
{
  veh_struct& v = veh[0];
  const struct {
    float* field;
    float limit;
  } cases[] = {{&v.starter_rat, 9.99f},
               {&v.battery_rat, 9.99f},
               {&v.manual_reversion_rat, 9.99f},
               {&v.max_press_diff, 99.99f}};
  for (const auto& c : cases) *c.field = 1e6f;
  frame();
  for (const auto& c : cases) EXPECT_FLOAT_EQ(*c.field, c.limit);
  for (const auto& c : cases) *c.field = -3.0f;
  frame();
  for (const auto& c : cases) EXPECT_FLOAT_EQ(*c.field, 0.0f);
  for (const char* f : {"starter_rat", "battery_rat", "manual_reversion_rat", "max_press_diff"})
    EXPECT_TRUE(shown(f)) << f;
}

TEST_F(SystemsScreen, ClicksReachTheirOwnFields)
{
  veh_struct& v = veh[0];
  v.ff_hydraulic = v.ff_stickshaker = 0;
  frame(48, 229, 1);
  EXPECT_EQ(v.ff_hydraulic, 1);
  EXPECT_EQ(v.ff_stickshaker, 0);
  frame(48, 199, 1);
  EXPECT_EQ(v.ff_stickshaker, 1);
  v.max_press_diff = 5.0f;
  frame(165 + 10 * 1 + 5, 65 + 10, 1);  // the units digit of 4.2
  EXPECT_FLOAT_EQ(v.max_press_diff, 6.0f);
}

}  // namespace
