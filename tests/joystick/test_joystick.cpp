// A virtual controller read frame by frame: calibration over the range seen,
// the null zone and response curve, hat and button numbering, and the button
// functions acting once per press.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "frame_fixture.h"
#include "test_support.h"
#include "plat_joy.h"
#include "virtual_joystick.h"

namespace {

constexpr int AXIS_X = 0, AXIS_Y = 1;  // the controller's raw axes
constexpr int HAT_BUTTONS = 8;         // the hat's buttons come first

class Joystick : public ::testing::Test {
 protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    ASSERT_TRUE(stick.ok()) << SDL_GetError();
    JOY_init();
    for (int i = 0; i < JOY_AXES; ++i) {
      mnw.lo_raw_dat[i] = 9.9e9f;
      mnw.hi_raw_dat[i] = -9.9e9f;
    }
    mnw.prd_FM = 0.05f;
    mnw.first_miss_cycle = 0;
    mnw.top_win = 14;  // no mouse yoke in these tests
  }
  void TearDown() override { JOY_close(); }
  // Sweeps the axis over its whole travel, as the user does to calibrate.
  void calibrate(int a)
  {
    for (float v : {-1.0f, 1.0f, 0.0f}) {
      stick.axis(a, v);
      JOY_get();
    }
  }
  TempDir dir;
  VirtualJoystick stick;
};

TEST_F(Joystick, PitchAxisThroughNullZoneAndResponseCurve)
{
  mnw.joy_AXIS_use[AXIS_Y] = AXIS_PITCH;
  calibrate(AXIS_Y);
  EXPECT_FLOAT_EQ(mnw.lo_raw_dat[AXIS_Y], -100.0f);
  EXPECT_FLOAT_EQ(mnw.hi_raw_dat[AXIS_Y], 100.0f);
  struct Case {
    float null, power, stick, want;
  } cases[] = {
      {0.0f, 1.0f, 1.0f, 1.0f},
      {0.1f, 1.0f, 1.0f, std::pow(0.9f, 1.5f)},
      {0.1f, 0.0f, 1.0f, std::pow(0.9f, 4.5f)},
      {0.1f, 1.0f, -1.0f, -std::pow(0.9f, 1.5f)},
      {0.1f, 1.0f, 0.6f, std::pow(0.5f, 1.5f)},
      {0.1f, 1.0f, 0.05f, 0.0f},  // inside the null zone
      {0.0f, 0.0f, 0.5f, std::pow(0.5f, 4.5f)},
      {0.2f, 0.5f, -0.5f, -std::pow(0.3f, 3.0f)},
  };
  for (const Case& c : cases) {
    mnw.joy_null_rat[0] = c.null;
    mnw.joy_power_rat[0] = c.power;
    stick.axis(AXIS_Y, 0.3f);  // move away first: only a change is taken
    JOY_get();
    stick.axis(AXIS_Y, c.stick);
    JOY_get();
    EXPECT_EQ(mnw.assigned[AXIS_PITCH], 1);
    EXPECT_NEAR(mnw.axis[AXIS_PITCH], c.want, 2e-4f) << "null " << c.null << " power " << c.power << " at " << c.stick;
  }
  // Held still: no new value, and the flag says so.
  JOY_get();
  EXPECT_EQ(mnw.assigned[AXIS_PITCH], 0);
  EXPECT_NEAR(mnw.axis[AXIS_PITCH], cases[7].want, 2e-4f);
}

TEST_F(Joystick, CalibrationIsTheRangeSeenAndReversalTurnsIt)
{
  mnw.joy_AXIS_use[AXIS_X] = AXIS_THROTTLE;
  mnw.joy_AXIS_use[AXIS_Y] = AXIS_ROLL;
  mnw.joy_rev_axis[AXIS_Y] = 1;
  mnw.joy_power_rat[1] = 1.0f;
  mnw.has_joy = 1;
  // A throttle that has only been seen between -0.5 and 0.5.
  for (float v : {-0.5f, 0.5f}) {
    stick.axis(AXIS_X, v);
    stick.axis(AXIS_Y, v);
    JOY_get();
  }
  stick.axis(AXIS_X, 0.0f);
  stick.axis(AXIS_Y, 0.5f - 1e-4f);
  JOY_get();
  EXPECT_NEAR(mnw.axis[AXIS_THROTTLE], 0.5f, 1e-3f);
  EXPECT_NEAR(mnw.axis[AXIS_ROLL], -1.0f, 1e-3f);  // the top of the range, turned
  stick.axis(AXIS_X, -0.5f);
  JOY_get();
  EXPECT_NEAR(mnw.axis[AXIS_THROTTLE], 0.0f, 1e-4f);
  // The first frame of a flight reads but does not act.
  mnw.first_miss_cycle = 1;
  stick.axis(AXIS_X, 0.5f);
  JOY_get();
  EXPECT_NEAR(mnw.axis[AXIS_THROTTLE], 0.0f, 1e-4f);
  EXPECT_EQ(mnw.assigned[AXIS_THROTTLE], 0);
}

// A new flight reads a calibrated stick once as it stands, past the start's
// first frame, though it has not moved since.
TEST_F(Joystick, NewFlightReadsCalibratedAxesAsTheyStand)
{
  mnw.joy_AXIS_use[AXIS_Y] = AXIS_PITCH;
  mnw.joy_null_rat[0] = 0.0f;
  mnw.joy_power_rat[0] = 1.0f;
  calibrate(AXIS_Y);
  stick.axis(AXIS_Y, 1.0f);
  JOY_get();
  JOY_get();
  ASSERT_EQ(mnw.assigned[AXIS_PITCH], 0) << "held still";
  mnw.axis[AXIS_PITCH] = 0.0f;  // as a start leaves the yoke
  JOY_read_as_they_stand();
  mnw.first_miss_cycle = 1;
  JOY_get();
  EXPECT_EQ(mnw.assigned[AXIS_PITCH], 0) << "the start's first frame reads nothing";
  mnw.first_miss_cycle = 0;
  JOY_get();
  EXPECT_EQ(mnw.assigned[AXIS_PITCH], 1);
  EXPECT_NEAR(mnw.axis[AXIS_PITCH], 1.0f, 1e-4f);
  JOY_get();
  EXPECT_EQ(mnw.assigned[AXIS_PITCH], 0) << "once only";
}

TEST_F(Joystick, HatDirectionsAndButtonsTakeTheirNumbers)
{
  struct Case {
    Uint8 hat;
    int pressed;  // the one button of the hat pressed, -1 none
  } cases[] = {{SDL_HAT_CENTERED, -1}, {SDL_HAT_UP, 0},        {SDL_HAT_RIGHTUP, 1},
               {SDL_HAT_RIGHT, 2},     {SDL_HAT_RIGHTDOWN, 3}, {SDL_HAT_DOWN, 4},
               {SDL_HAT_LEFTDOWN, 5},  {SDL_HAT_LEFT, 6},      {SDL_HAT_LEFTUP, 7}};
  for (const Case& c : cases) {
    stick.hat(c.hat);
    JOY_get();
    for (int b = 0; b < HAT_BUTTONS; ++b) EXPECT_EQ(mnw.n_button_pressed[b] != 0, b == c.pressed) << int(c.hat);
  }
  stick.hat(SDL_HAT_CENTERED);
  // Buttons 1 to 22 follow the hat; the 23rd and later are not read.
  for (int b : {0, 21, 22, 31}) {
    stick.button(b, true);
    JOY_get();
    const int n = HAT_BUTTONS + b;
    if (b < 22) {
      EXPECT_EQ(mnw.n_button_pressed[n], 128) << b;
    } else {
      for (int i = 0; i < JOY_BUTTONS; ++i) EXPECT_EQ(mnw.n_button_pressed[i], 0) << b;
    }
    stick.button(b, false);
    JOY_get();
  }
}

// The key handler stands in for the program's: the gear key moves the handle.
int* gear_presses = nullptr;
void gear_key(int kind, int value)
{
  if (kind == 2 && value == 'g') {
    flt[0].gear_handle = !flt[0].gear_handle;
    ++*gear_presses;
  }
}

TEST_F(Joystick, GearButtonTogglesOncePerPress)
{
  HookRecorder hooks;
  int presses = 0;
  gear_presses = &presses;
  app_hooks.handlekey = gear_key;
  mnw.key[5] = 'g';
  mnw.has_joy = 1;
  const int b = 3, n = HAT_BUTTONS + b;
  mnw.joy_BUTN_use[n] = 68;
  flt[0].gear_handle = 1;
  struct Step {
    bool down;
    int frames, want_presses, want_handle;
  } steps[] = {{true, 5, 1, 0}, {false, 3, 1, 0}, {true, 1, 2, 1}, {false, 1, 2, 1}, {true, 4, 3, 0}};
  for (const Step& s : steps) {
    stick.button(b, s.down);
    for (int f = 0; f < s.frames; ++f) JOY_get();
    EXPECT_EQ(presses, s.want_presses);
    EXPECT_EQ(flt[0].gear_handle, s.want_handle);
  }
  // Gear-down only: nothing while the handle is already down.
  stick.button(b, false);
  JOY_get();
  mnw.joy_BUTN_use[n] = 66;
  flt[0].gear_handle = 0;
  stick.button(b, true);
  JOY_get();
  EXPECT_EQ(presses, 3);
}

TEST_F(Joystick, HeldAndReleasedFunctions)
{
  HookRecorder hooks;
  mnw.has_joy = 1;
  veh[0].num_engines = 2;
  mnw.totl_time = 10.0f;
  const int b = 0, n = HAT_BUTTONS + b;
  // Starters run while held and stop within two frames of the release.
  mnw.joy_BUTN_use[n] = 2;
  stick.button(b, true);
  for (int f = 0; f < 3; ++f) {
    mnw.totl_time += mnw.prd_FM;
    JOY_get();
    for (int e = 0; e < 2; ++e) EXPECT_GT(stg.start_time[e], mnw.totl_time) << e;
  }
  EXPECT_EQ(stg.start_time[2], 0.0f);
  stick.button(b, false);
  for (int f = 0; f < 2; ++f) {
    mnw.totl_time += mnw.prd_FM;
    JOY_get();
  }
  EXPECT_LE(stg.start_time[0], mnw.totl_time);
  // A trim button moves its trim on every frame it is held: nose-up
  // elevator trim at 0.05 a second times the aircraft's rate, rudder trim
  // the other way for its own button.
  veh[0].elev_trim_speedrat = 2.0f;
  veh[0].rudd_trim_speedrat = 1.0f;
  flt[0].elev_trim = flt[0].rudd_trim = 0.0f;
  for (const int use : {24, 29}) {
    mnw.joy_BUTN_use[n] = use;
    stick.button(b, true);
    for (int f = 0; f < 4; ++f) JOY_get();
    stick.button(b, false);
    JOY_get();
  }
  ASSERT_GT(mnw.prd_FM, 0.0f);
  EXPECT_NEAR(flt[0].elev_trim, 4 * 0.05f * mnw.prd_FM * 2.0f, 1e-6f);
  EXPECT_NEAR(flt[0].rudd_trim, -4 * 0.05f * mnw.prd_FM, 1e-6f);
  // A look to the side while held, back ahead on release.
  mnw.joy_BUTN_use[n] = 39;
  stick.button(b, true);
  JOY_get();
  JOY_get();
  stick.button(b, false);
  JOY_get();
  EXPECT_EQ(hooks.menus, (std::vector<int>{1507, 1500}));
  // The landing light toggles once per press, the taxi light with it.
  mnw.joy_BUTN_use[n] = 85;
  for (int press = 1; press <= 2; ++press) {
    stick.button(b, true);
    JOY_get();
    JOY_get();
    stick.button(b, false);
    JOY_get();
    EXPECT_EQ(flt[0].lan_lite, press % 2);
    EXPECT_EQ(flt[0].tax_lite, press % 2);
  }
  // A function number no table lists does nothing.
  for (int use : {-1, 119, 100000}) {
    JOY_press_one(use);
    JOY_press_always(use);
    JOY_release_one(use);
    JOY_release_always(use);
  }
}

TEST_F(Joystick, CentreClickTogglesTheMouseYokeOrWithAControllerMouseLook)
{
  mnw.top_win = 0;
  ren.view_type_act = 1517;  // an outside view: the yoke's centre is the screen's
  mnw.y_res_now = 768;
  mnw.x_res_now = 1024;
  mnw.xy_scale = 1.0f;
  con.degtorad = 0.017453292f;
  struct Step {
    float mx, my;
    int clicked, has_joy;
    int want_yoke, want_look;
  } steps[] = {
      {520, 380, 1, 0, 1, 0},                          // within 100 units of (512, 384): the mouse flies
      {562, 334, 0, 0, 1, 0}, {700, 384, 1, 0, 1, 0},  // too far out to count
      {520, 380, 1, 1, 0, 1},                          // with a controller in use a centre click looks around instead
      {520, 380, 1, 1, 0, 0},
  };
  for (const Step& s : steps) {
    mnw.mx = s.mx;
    mnw.my = s.my;
    mnw.mouse_clicked = s.clicked;
    mnw.has_joy = s.has_joy;
    JOY_get();
    EXPECT_EQ(mnw.mouse_is_joy, s.want_yoke) << s.mx << "," << s.my;
    EXPECT_EQ(ren.mouse_look, s.want_look) << s.mx << "," << s.my;
  }
  // The yoke's deflection from the steps above: (562, 334) is 50 right and 50 down.
  mnw.has_joy = 0;
  mnw.mouse_clicked = 1;
  mnw.mx = 512;
  mnw.my = 384;
  JOY_get();
  ASSERT_EQ(mnw.mouse_is_joy, 1);
  mnw.mouse_clicked = 0;
  mnw.mx = 562;
  mnw.my = 334;
  JOY_get();
  EXPECT_EQ(mnw.assigned[AXIS_ROLL], 1);
  EXPECT_NEAR(mnw.axis[AXIS_ROLL], 0.5f, 1e-5f);
  EXPECT_NEAR(mnw.axis[AXIS_PITCH], 0.5f, 1e-5f);
  mnw.mx = 912;
  JOY_get();
  EXPECT_EQ(mnw.axis[AXIS_ROLL], 1.0f);
}

// Two controllers, the first pulled out in flight: the second's axes and
// buttons keep their numbers, so each still does what it was given, and
// nothing the first was given moves with them. A button of the first held
// as it went counts as let go.
TEST(TwoJoysticks, TheSecondKeepsItsAssignmentsWhenTheFirstIsUnplugged)
{
  TempDir dir;
  start_records_in(dir.folder());
  VirtualJoystick first;          // raw axes 0, 1; buttons 0-7 its hat, 8-29 its buttons
  VirtualJoystick second(3, 32, 0);  // raw axes 2-4; buttons 30-51
  ASSERT_TRUE(first.ok() && second.ok()) << SDL_GetError();
  JOY_init();
  for (int i = 0; i < JOY_AXES; ++i) {
    mnw.lo_raw_dat[i] = -100.0f;
    mnw.hi_raw_dat[i] = 100.0f;
  }
  mnw.prd_FM = 0.05f;
  mnw.first_miss_cycle = 0;
  mnw.top_win = 14;  // no mouse yoke
  mnw.has_joy = 1;
  veh[0].elev_trim_speedrat = veh[0].rudd_trim_speedrat = 1.0f;
  flt[0].elev_trim = flt[0].rudd_trim = 0.0f;
  flt[0].lan_lite = flt[0].tax_lite = 0;
  mnw.joy_AXIS_use[0] = AXIS_ROLL;       // the first's X
  mnw.joy_AXIS_use[2] = AXIS_THROTTLE;   // the second's X
  mnw.joy_BUTN_use[0] = 85;              // the first's hat up: landing light
  mnw.joy_BUTN_use[HAT_BUTTONS + 1] = 29;  // the first's second button: rudder trim while held
  mnw.joy_BUTN_use[30] = 24;             // the second's first button: nose-up trim while held

  first.axis(AXIS_X, 0.5f);
  second.axis(AXIS_X, -0.5f);
  first.button(1, true);
  JOY_get();
  JOY_get();
  EXPECT_NEAR(mnw.axis[AXIS_THROTTLE], 0.25f, 1e-3f);
  EXPECT_LT(flt[0].rudd_trim, 0.0f);
  const float roll = mnw.axis[AXIS_ROLL], rudd_trim = flt[0].rudd_trim;

  first.unplug();
  for (int f = 0; f < 3; ++f) JOY_get();
  EXPECT_EQ(flt[0].rudd_trim, rudd_trim) << "the first's held button was not let go";
  EXPECT_EQ(mnw.n_button_pressed[HAT_BUTTONS + 1], 0);

  second.axis(AXIS_X, 0.5f);
  second.button(0, true);
  for (int f = 0; f < 4; ++f) JOY_get();
  EXPECT_NEAR(mnw.axis[AXIS_THROTTLE], 0.75f, 1e-3f);
  EXPECT_EQ(mnw.axis[AXIS_ROLL], roll) << "the second's axis moved the first's roll";
  EXPECT_EQ(mnw.assigned[AXIS_ROLL], 0);
  EXPECT_NEAR(flt[0].elev_trim, 4 * 0.05f * mnw.prd_FM, 1e-6f);
  EXPECT_EQ(flt[0].lan_lite, 0) << "the second's button pressed the first's";
  EXPECT_EQ(mnw.n_button_pressed[30], 128);
  second.button(0, false);
  JOY_get();
  JOY_close();
}

// Two controllers at start, the first of which cannot be opened: the
// second stays the second device, with its own axes, and the first reads
// as no controller.
TEST(TwoJoysticks, OneThatCannotBeOpenedKeepsItsPlace)
{
  TempDir dir;
  start_records_in(dir.folder());
  VirtualJoystick first;
  VirtualJoystick second(3, 32, 0);
  ASSERT_TRUE(first.ok() && second.ok()) << SDL_GetError();
  PLAT_joy_open_fails_at = 0;
  JOY_init();
  PLAT_joy_open_fails_at = -1;
  plat_joy_state st{};
  EXPECT_EQ(PLAT_joy_read(0, &st), 0);
  ASSERT_EQ(PLAT_joy_read(1, &st), 1);
  EXPECT_EQ(st.n_axes, 3);
  EXPECT_EQ(st.n_hats, 0);
  JOY_close();
}

TEST(JoyCurve, NullZoneOnlyWithAControllerAndNotOnTheCentringPage)
{
  mnw.has_joy = mnw.eq_pfc_yoke = 0;
  mnw.top_win = 0;
  mnw.joy_null_rat[2] = 0.1f;
  mnw.joy_power_rat[2] = 1.0f;
  EXPECT_NEAR(JOY_curve(0.6f, 2), std::pow(0.6f, 1.5f), 1e-5f);  // no controller: no null zone
  mnw.has_joy = 1;
  EXPECT_NEAR(JOY_curve(0.6f, 2), std::pow(0.5f, 1.5f), 1e-5f);
  mnw.top_win = 14;
  stg.joyW_tab = 1;
  EXPECT_NEAR(JOY_curve(0.6f, 2), std::pow(0.6f, 1.5f), 1e-5f);
  EXPECT_EQ(JOY_curve(0.0f, 2), 0.0f);
}

TEST(FireKey, SingleShotOncePerPressContinuousWhileHeld)
{
  stop_fire();
  EXPECT_EQ(in_single_fire(), 0);
  start_fire();
  EXPECT_EQ(in_single_fire(), 1);
  EXPECT_EQ(in_single_fire(), 0);
  EXPECT_EQ(in_contin_fire(), 1);
  stop_fire();
  EXPECT_EQ(in_contin_fire(), 0);
  EXPECT_EQ(in_single_fire(), 0);
  start_fire();
  EXPECT_EQ(in_single_fire(), 1);
}

}  // namespace
