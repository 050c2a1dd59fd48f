// The assignment screen on a real window: an axis given its function with
// the drop-down list on its row, a button found by pressing it and given its
// function from the list.
#include <gtest/gtest.h>

#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW_menus.h"
#include "virtual_joystick.h"
#include "widget_display.h"

namespace {

class AssignScreenDisplay : public WidgetDisplay {
 protected:
  void SetUp() override
  {
    WidgetDisplay::SetUp();
    ASSERT_TRUE(stick.ok()) << SDL_GetError();
    JOY_init();
    open_window(14);
    active_popup_code = select_popup_code = popup_menu_select = 0;
    stl.text[3] = "none|pitch|roll|yaw|throttle|collective|left brake|right brake";
    for (int f = 0; f <= 118; ++f) stl.text[1000 + f] = "function " + std::to_string(f);
    mnw.first_miss_cycle = 0;
  }
  void TearDown() override
  {
    JOY_close();
    WidgetDisplay::TearDown();
  }
  // One frame of the joystick window: the menu bar takes a press first, as
  // the window procedure hands it over, then the controller and the screen.
  void frame(float mx, float my, int clicked)
  {
    mouse(mx, my, clicked);
    if (clicked) MACIBM_handleclick(0);
    begin_frame();
    JOY_get();
    JOY_assign_axis();
    if (mnw.menu_up != -1) MACIBM_draw_open_menu();
  }
  VirtualJoystick stick;
};

TEST_F(AssignScreenDisplay, AxisTakesItsFunctionFromTheListOnItsRow)
{
  ASSERT_EQ(mnw.win_dy, 768.0f);
  const int row = 1;
  const float y = mnw.win_dy - 110.0f - 28.0f * row;
  mnw.lo_raw_dat[row] = -50.0f;
  mnw.hi_raw_dat[row] = 50.0f;
  frame(60, y + 3, 1);
  ASSERT_EQ(mnw.menu_up, MENU_POPUP);
  EXPECT_EQ(stl.item_name[MENU_POPUP][1], "pitch");
  shot("assign_axis_list");
  const float ix = (mnw.itemx1[MENU_POPUP][1] + mnw.itemx2[MENU_POPUP][1]) * 0.5f;
  const float iy = (mnw.itemy1[MENU_POPUP][1] + mnw.itemy2[MENU_POPUP][1]) * 0.5f;
  frame(ix, iy, 1);
  EXPECT_EQ(mnw.joy_AXIS_use[row], AXIS_PITCH);
  for (int other = 0; other < JOY_AXES; ++other)
    if (other != row) {
      EXPECT_EQ(mnw.joy_AXIS_use[other], 0) << other;
    }
  // A new function starts a new calibration, defined by the next values seen.
  EXPECT_GT(mnw.lo_raw_dat[row], mnw.hi_raw_dat[row]);
  stick.axis(row, 0.25f);
  frame(0, 0, 0);
  EXPECT_FLOAT_EQ(mnw.lo_raw_dat[row], mnw.hi_raw_dat[row]);
  // A yaw axis marks pedals without toe brakes, a brake axis pedals with them.
  mnw.joy_AXIS_use[0] = AXIS_YAW;
  frame(0, 0, 0);
  EXPECT_EQ(mnw.eq_ped_nobrk, 1);
  EXPECT_EQ(mnw.eq_ped_wibrk, 0);
  mnw.joy_AXIS_use[2] = AXIS_LEFT_BRAKE;
  frame(0, 0, 0);
  EXPECT_EQ(mnw.eq_ped_nobrk, 0);
  EXPECT_EQ(mnw.eq_ped_wibrk, 1);
}

TEST_F(AssignScreenDisplay, PressedButtonIsFoundAndTakesTheChosenFunction)
{
  const int hat_buttons = 8, pressed = 5, n = hat_buttons + pressed;
  stick.button(pressed, true);
  frame(0, 0, 0);
  stick.button(pressed, false);
  frame(0, 0, 0);
  // The gear toggle, function 68: the 74th place of the list (five groups
  // begin before it), third column, sixth row.
  float x = 0, y = 0;
  JOY_function_place(68, &x, &y);
  EXPECT_EQ(x, 550.0f + 2 * 150.0f);
  EXPECT_EQ(y, mnw.win_dy - 72.0f - 20.0f * 5);
  frame(x, y + 4, 1);
  frame(0, 0, 0);
  shot("assign_button");
  EXPECT_EQ(mnw.joy_BUTN_use[n], 68);
  for (int b = 0; b < JOY_BUTTONS; ++b)
    if (b != n) {
      EXPECT_EQ(mnw.joy_BUTN_use[b], 0) << b;
    }
  // Clicking a button in the grid selects it as well: the third column's first.
  frame(350.0f + 80.0f, mnw.win_dy - 80.0f, 1);
  frame(x, y + 4, 1);
  EXPECT_EQ(mnw.joy_BUTN_use[80], 68);
}

}  // namespace
