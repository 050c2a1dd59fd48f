// The button functions through a virtual controller: each function, pressed,
// held and released, changes the control or setting it names, or works the
// panel switch it names; the collective's engine-speed buttons; the failure
// key reaching the failure check.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "SIM_MAIN_fail.h"
#include "SIM_MAIN_records.h"
#include "frame_fixture.h"
#include "test_support.h"
#include "virtual_joystick.h"

namespace {

constexpr int HAT_BUTTONS = 8;      // the hat's eight buttons come first
constexpr int STICK_BUTTON = 4;     // the controller's button the tests press
constexpr int RAW_BUTTON = HAT_BUTTONS + STICK_BUTTON;
constexpr float FRAME_S = 0.05f;

using Values = std::vector<float>;

// Panel-switch clicks the functions hand to the switch handler.
std::vector<std::pair<int, int>> g_switches;
void record_switch(int type, int unit)
{
  g_switches.emplace_back(type, unit);
  // The pre-rotation switch as the panel works it: on when off, off when on.
  if (type == 15) stg.pre_rotating = !stg.pre_rotating;
}

class ButtonFunctions : public ::testing::Test {
 protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    ASSERT_TRUE(stick.ok()) << SDL_GetError();
    JOY_init();
    mnw.prd_FM = FRAME_S;
    mnw.totl_time = 100.0f;
    mnw.first_miss_cycle = 0;
    mnw.top_win = 14;  // no mouse yoke
    mnw.has_joy = 1;
    veh[0].num_engines = 2;
    veh[0].throt_max_FWD = 0.9f;
    veh[0].RSC_mingreen_PROP = 150.0f;
    veh[0].RSC_redline_PROP = 250.0f;
    saved_services = evt_svc;
    evt_svc.update_dashbool = record_switch;
    g_switches.clear();
  }
  void TearDown() override
  {
    evt_svc = saved_services;
    JOY_close();
  }
  // The button down for `frames` frames (a press, then held).
  void hold(int use, int frames)
  {
    mnw.joy_BUTN_use[RAW_BUTTON] = use;
    stick.button(STICK_BUTTON, true);
    for (int f = 0; f < frames; ++f) frame();
  }
  void release()
  {
    stick.button(STICK_BUTTON, false);
    frame();
  }
  void frame()
  {
    mnw.totl_time += FRAME_S;
    JOY_get();
  }
  TempDir dir;
  VirtualJoystick stick;
  HookRecorder hooks;
  event_services saved_services{};
};

Values both(const float* a) { return {a[0], a[1]}; }
Values both(const int* a) { return {static_cast<float>(a[0]), static_cast<float>(a[1])}; }
Values one(float v) { return {v}; }

// One function: the state before, how long the button is held, the field it
// names after the hold and after the release.
struct FieldRow {
  int use;
  const char* field;
  std::function<void()> before;
  int frames;
  std::function<Values()> read;
  Values held, released;  // released empty: as held
};

TEST_F(ButtonFunctions, EachFunctionChangesTheFieldItNames)
{
  flt_struct& f = flt[0];
  const float s = FRAME_S;
  const FieldRow rows[] = {
      {1, "CONT_ignition", [&] { f.CONT_ignition[0] = 0, f.CONT_ignition[1] = 2; }, 3,
       [&] { return both(f.CONT_ignition); }, {1, 3}, {}},
      {12, "CONT_thro_ref", [&] { f.CONT_thro_ref[0] = 0.1f, f.CONT_thro_ref[1] = 0.2f; }, 1,
       [&] { return both(f.CONT_thro_ref); }, {0.9f, 0.9f}, {}},
      // Engine 1's lever a quarter of its travel a second, the other following.
      {13, "CONT_thro_ref", [&] { f.CONT_thro_ref[0] = 0.5f, f.CONT_thro_ref[1] = 0.1f; }, 4,
       [&] { return both(f.CONT_thro_ref); }, {0.5f + s, 0.5f + s}, {}},
      {14, "CONT_thro_ref", [&] { f.CONT_thro_ref[0] = 0.5f, f.CONT_thro_ref[1] = 0.8f; }, 4,
       [&] { return both(f.CONT_thro_ref); }, {0.5f - s, 0.5f - s}, {}},
      {15, "CONT_prop_rsc", [&] { f.CONT_prop_rsc[0] = 200.0f, f.CONT_prop_rsc[1] = 160.0f; }, 4,
       [&] { return both(f.CONT_prop_rsc); }, {200.0f + 100.0f * s, 200.0f + 100.0f * s}, {}},
      {16, "CONT_prop_rsc", [&] { f.CONT_prop_rsc[0] = 200.0f, f.CONT_prop_rsc[1] = 240.0f; }, 4,
       [&] { return both(f.CONT_prop_rsc); }, {200.0f - 100.0f * s, 200.0f - 100.0f * s}, {}},
      {17, "CONT_mixt", [&] { f.CONT_mixt[0] = 0.5f, f.CONT_mixt[1] = 0.9f; }, 4, [&] { return both(f.CONT_mixt); },
       {0.5f + s, 0.5f + s}, {}},
      {18, "CONT_mixt", [&] { f.CONT_mixt[0] = 0.5f, f.CONT_mixt[1] = 0.1f; }, 4, [&] { return both(f.CONT_mixt); },
       {0.5f - s, 0.5f - s}, {}},
      {19, "CONT_heat", [&] { f.CONT_heat[0] = 0.0f, f.CONT_heat[1] = 0.3f; }, 1, [&] { return both(f.CONT_heat); },
       {1, 1}, {}},
      {20, "CONT_heat", [&] { f.CONT_heat[0] = 1.0f, f.CONT_heat[1] = 0.3f; }, 1, [&] { return both(f.CONT_heat); },
       {0, 0}, {}},
      {21, "CONT_heat", [&] { f.CONT_heat[0] = 0.5f, f.CONT_heat[1] = 0.6f; }, 3, [&] { return both(f.CONT_heat); },
       {1, 0}, {}},
      {23, "CONT_mixt", [&] { f.CONT_mixt[0] = 0.7f, f.CONT_mixt[1] = 0.8f; }, 1, [&] { return both(f.CONT_mixt); },
       {0, 0}, {}},
      // Take-off trim 0 is the middle of the range from -0.5 to 1.
      {25, "elev_trim",
       [&] { f.elev_trim = 0.9f, veh[0].min_trim_elev = 0.5f, veh[0].max_trim_elev = 1.0f, veh[0].takeoff_trim = 0; },
       1, [&] { return one(f.elev_trim); }, {0.25f}, {}},
      {30, "rudd_trim", [&] { f.rudd_trim = 0.3f; }, 1, [&] { return one(f.rudd_trim); }, {0}, {}},
      {33, "ailn_trim", [&] { f.ailn_trim = -0.3f; }, 1, [&] { return one(f.ailn_trim); }, {0}, {}},
      {35, "YK_hdng", [&] { mnw.YK_hdng = 0.0f; }, 4, [&] { return one(mnw.YK_hdng); }, {-1.2f * s}, {}},
      {36, "YK_hdng", [&] { mnw.YK_hdng = 0.5f; }, 1, [&] { return one(mnw.YK_hdng); }, {0}, {}},
      {37, "YK_hdng", [&] { mnw.YK_hdng = 0.99f; }, 4, [&] { return one(mnw.YK_hdng); }, {1}, {}},
      {59, "sbrk_rqst", [&] { f.sbrk_rqst = 0.7f; }, 1, [&] { return one(f.sbrk_rqst); }, {0}, {}},
      {60, "sbrk_rqst", [&] { f.sbrk_rqst = 0.0f; }, 1, [&] { return one(f.sbrk_rqst); }, {1}, {}},
      {61, "sbrk_rqst", [&] { f.sbrk_rqst = 0.0f; }, 3, [&] { return one(f.sbrk_rqst); }, {1}, {}},
      // Vectoring at its own rate, the sweep at half its travel a second.
      {62, "vect_rqst, swdi_rqst",
       [&] {
         veh[0].vect_EQ = veh[0].varsweepEQ = 1, veh[0].vect_rate = 2.0f;
         f.vect_rqst = f.swdi_rqst = 0.5f;
       },
       4, [&] { return Values{f.vect_rqst, f.swdi_rqst}; }, {0.5f - 8.0f * s, 0.5f - 2.0f * s}, {}},
      {63, "vect_rqst, swdi_rqst",
       [&] {
         veh[0].vect_EQ = veh[0].varsweepEQ = 1, veh[0].vect_rate = 2.0f;
         f.vect_rqst = f.swdi_rqst = 0.5f;
       },
       4, [&] { return Values{f.vect_rqst, f.swdi_rqst}; }, {0.5f + 8.0f * s, 0.5f + 2.0f * s}, {}},
      {64, "disp_rat", [&] { veh[0].disp_rat = 1.0f, f.disp_rat = 0.5f; }, 4, [&] { return one(f.disp_rat); },
       {0.5f + 0.2f * s}, {}},
      {65, "disp_rat", [&] { veh[0].disp_rat = 1.0f, f.disp_rat = 0.5f; }, 4, [&] { return one(f.disp_rat); },
       {0.5f - 0.2f * s}, {}},
      {69, "parkbrake", [&] { f.parkbrake = 0.0f; }, 2, [&] { return one(f.parkbrake); }, {0.5f}, {0}},
      {70, "parkbrake", [&] { f.parkbrake = 0.0f; }, 2, [&] { return one(f.parkbrake); }, {1}, {0}},
      {72, "l_brake_add", [&] { f.l_brake_add = 0.0f; }, 2, [&] { return one(f.l_brake_add); }, {0.5f}, {0}},
      {73, "r_brake_add", [&] { f.r_brake_add = 0.0f; }, 2, [&] { return one(f.r_brake_add); }, {0.5f}, {0}},
      {84, "mode_alt_", [&] { nav.mode_alt_ = 0; }, 2, [&] { return one(static_cast<float>(nav.mode_alt_)); }, {9},
       {17}},
      {86, "lan_lite_psi_off", [&] { veh[0].lan_lite_psi_off = 0.0f; }, 4,
       [&] { return one(veh[0].lan_lite_psi_off); }, {-40.0f * s}, {}},
      {87, "lan_lite_psi_off", [&] { veh[0].lan_lite_psi_off = 89.9f; }, 4,
       [&] { return one(veh[0].lan_lite_psi_off); }, {90}, {}},
      {88, "lan_lite_the_off", [&] { veh[0].lan_lite_the_off = 0.0f; }, 4,
       [&] { return one(veh[0].lan_lite_the_off); }, {40.0f * s}, {}},
      {89, "lan_lite_the_off", [&] { veh[0].lan_lite_the_off = 0.0f; }, 4,
       [&] { return one(veh[0].lan_lite_the_off); }, {-40.0f * s}, {}},
      {100, "fire_key_is_down", [&] { mnw.fire_key_is_down = 0; }, 2,
       [&] { return one(static_cast<float>(mnw.fire_key_is_down)); }, {1}, {0}},
      {102, "timer_running", [&] { mnw.timer_running = 0; }, 3,
       [&] { return one(static_cast<float>(mnw.timer_running)); }, {1}, {}},
      {103, "timr_time", [&] { mnw.timr_time = 12.0f; }, 1, [&] { return one(mnw.timr_time); }, {0}, {}},
      // The warning display's page steps round 0..4.
      {104, "mode_ecam", [&] { nav.mode_ecam = 4, stg.ecam_warning = 0; }, 2,
       [&] { return one(static_cast<float>(nav.mode_ecam)); }, {0}, {}},
      {105, "mode_ecam", [&] { nav.mode_ecam = 0, stg.ecam_warning = 0; }, 2,
       [&] { return one(static_cast<float>(nav.mode_ecam)); }, {4}, {}},
      // With a warning showing the button silences it for 30 s instead.
      {104, "warning_suppress_timeout", [&] { nav.mode_ecam = 2, stg.ecam_warning = 1; }, 1,
       [&] { return Values{stg.warning_suppress_timeout - mnw.totl_time, static_cast<float>(nav.mode_ecam)}; },
       {30, 2}, {30 - s, 2}},
      {113, "pre_rotate_level, parkbrake",
       [&] { stg.pre_rotate_level = stg.pre_rotating = 1, f.parkbrake = 0.5f; }, 1,
       [&] { return Values{static_cast<float>(stg.pre_rotate_level), static_cast<float>(stg.pre_rotating),
                            f.parkbrake}; },
       {0, 0, 0}, {0, 0, 1}},
      {116, "fail_key_hit", [&] { rel.fail_key_hit = 0; }, 2,
       [&] { return one(static_cast<float>(rel.fail_key_hit)); }, {1}, {}},
  };
  for (const FieldRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "function " << r.use << ", " << r.field);
    r.before();
    hold(r.use, r.frames);
    const Values held = r.read();
    ASSERT_EQ(held.size(), r.held.size());
    for (size_t i = 0; i < held.size(); ++i) EXPECT_NEAR(held[i], r.held[i], 1e-4f) << "held, value " << i;
    release();
    const Values released = r.read();
    const Values& want = r.released.empty() ? r.held : r.released;
    for (size_t i = 0; i < released.size(); ++i)
      EXPECT_NEAR(released[i], want[i], 1e-4f) << "released, value " << i;
    mnw.joy_BUTN_use[RAW_BUTTON] = 0;
    frame();
  }
}

// Levers stay within the limits of the engine controls however long the
// button is held.
TEST_F(ButtonFunctions, HeldLeversStopAtTheirLimits)
{
  flt[0].CONT_thro_ref[0] = 0.8f;
  hold(13, 20);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.9f);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 0.9f);
  release();
  flt[0].CONT_prop_rsc[0] = 160.0f;
  hold(16, 20);
  EXPECT_FLOAT_EQ(flt[0].CONT_prop_rsc[0], 150.0f);
  EXPECT_FLOAT_EQ(flt[0].CONT_prop_rsc[1], 150.0f);
  release();
  flt[0].CONT_mixt[0] = 0.1f;
  hold(18, 20);
  EXPECT_FLOAT_EQ(flt[0].CONT_mixt[0], 0.0f);
  EXPECT_FLOAT_EQ(flt[0].CONT_mixt[1], 0.0f);
  release();
  // A third engine the aircraft does not have is left alone.
  flt[0].CONT_mixt[2] = 0.6f;
  hold(23, 1);
  release();
  EXPECT_FLOAT_EQ(flt[0].CONT_mixt[2], 0.6f);
}

// The switch functions click their panel switch once per press, every engine's
// where the switch is per engine.
TEST_F(ButtonFunctions, SwitchFunctionsClickTheirSwitchOncePerPress)
{
  using Clicks = std::vector<std::pair<int, int>>;
  const struct {
    int use;
    Clicks clicks;
  } rows[] = {
      {11, {{411, 0}, {411, 1}}}, {96, {{459, 0}}}, {97, {{11, 0}}},          {98, {{12, 0}}},
      {99, {{473, 0}}},           {101, {{14, 0}}}, {106, {{9, 0}, {9, 1}}}, {107, {{7, 0}}},
      {108, {{389, 0}}},          {110, {{10, 0}}}, {111, {{13, 0}}},         {112, {{15, 0}}},
  };
  for (const auto& r : rows) {
    g_switches.clear();
    hold(r.use, 3);
    release();
    EXPECT_EQ(g_switches, r.clicks) << "function " << r.use;
  }
  // Pre-rotation: the level follows the switch, on and off again.
  stg.pre_rotating = stg.pre_rotate_level = 0;
  hold(112, 1);
  EXPECT_EQ(stg.pre_rotate_level, 1);
  release();
  hold(112, 1);
  EXPECT_EQ(stg.pre_rotate_level, 0);
}

// Views and key commands: each function sends its menu command or its key.
TEST_F(ButtonFunctions, ViewAndKeyFunctionsSendTheirCommands)
{
  for (int i = 0; i < KEY_SLOTS; ++i) mnw.key[i] = static_cast<char>(33 + i % 90);  // the slots used: their own keys
  ren.view_type_act = 1500;
  const struct {
    int use;
    std::vector<int> menus;
    std::vector<std::pair<int, int>> keys;
  } rows[] = {
      {38, {1500}, {}},
      {40, {1508, 1500}, {}},
      {41, {}, {{2, 33 + 76}}},
      {44, {1503}, {{1, 0x7D00}}},
      {45, {1525}, {}},
      {50, {1519}, {}},
      {56, {1528}, {}},
      {22, {}, {{2, 33 + 1}}},
      {57, {}, {{2, 33 + 62}}},
      {58, {}, {{2, 33 + 63}}},
      {71, {}, {{2, 33 + 4}}},
      {74, {}, {{2, 33 + 9}}},
      {79, {}, {{2, 33 + 16}}},
      {80, {}, {{2, 33 + 11}}},
      {83, {}, {{2, 33 + 20}}},
      {109, {1531}, {}},
      {115, {}, {{2, 33 + 0}}},
      {117, {}, {{2, 13}}},
      {118, {}, {{3, 96}}},
  };
  for (const auto& r : rows) {
    hooks.menus.clear();
    hooks.keys.clear();
    hold(r.use, 3);
    release();
    EXPECT_EQ(hooks.menus, r.menus) << "function " << r.use;
    EXPECT_EQ(hooks.keys, r.keys) << "function " << r.use;
  }
  // In the orbiting view the arrows repeat every frame while held.
  ren.view_type_act = 1519;
  hooks.keys.clear();
  hold(42, 3);
  release();
  EXPECT_EQ(hooks.keys, (std::vector<std::pair<int, int>>(3, {1, 0x7C00})));
}

// The failure key from a button: a failure set to fire on the key fires at
// the next once-a-second check, and only that one.
TEST_F(ButtonFunctions, FailureKeyButtonFiresTheKeyFailures)
{
  for (char& st : flt[0].fail_stat) st = FAIL_MODE_SPEED;
  for (float& v : flt[0].fail_tm_v) v = 1e9f;
  constexpr int SLOT = 44;
  flt[0].fail_stat[SLOT] = FAIL_MODE_KEY;
  rel.fail_key_hit = 0;
  hold(116, 1);
  release();
  mnw.puff1 = 1;
  trigger_failures();
  mnw.puff1 = 0;
  EXPECT_EQ(flt[0].fail_stat[SLOT], FLT_FAIL_FAILED);
  EXPECT_EQ(flt[0].fail_stat[SLOT - 1], FAIL_MODE_SPEED);
  EXPECT_EQ(rel.fail_key_hit, 0);  // the check takes the key
}

// A stick and a collective head: the head's buttons are raw buttons 30 and
// 31 after the stick's hat and 22 buttons; the stick's last button is 29.
class CollectiveButtons : public ::testing::Test {
 protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    ASSERT_TRUE(stick.ok() && head.ok()) << SDL_GetError();
    JOY_init();
    mnw.prd_FM = FRAME_S;
    mnw.first_miss_cycle = 0;
    mnw.top_win = 14;
    mnw.has_joy = 1;
    veh[0].num_engines = 1;
    veh[0].throt_max_FWD = 0.9f;
    veh[0].has_collective = 1;
    mnw.eq_FLcollec = 1;
  }
  void TearDown() override { JOY_close(); }
  // Raw button 29, 30 or 31 down or up.
  void set(int raw, bool down)
  {
    if (raw == 29) stick.button(21, down);
    if (raw == 30) head.button(0, down);
    if (raw == 31) head.button(1, down);
  }
  void frames(int n)
  {
    for (int i = 0; i < n; ++i) JOY_get();
  }
  TempDir dir;
  VirtualJoystick stick;
  VirtualJoystick head{0, 4, 0};
};

TEST_F(CollectiveButtons, EngineSpeedStepsEveryFrameHeldWithinTheThrottleRange)
{
  float& thro = flt[0].CONT_thro_ref[0];
  thro = 0.3f;
  set(29, true);
  frames(3);
  EXPECT_NEAR(thro, 0.6f, 1e-5f);
  frames(5);
  EXPECT_FLOAT_EQ(thro, 0.9f);
  set(29, false);
  frames(1);
  set(30, true);
  frames(2);
  EXPECT_NEAR(thro, 0.7f, 1e-5f);
  // With 31: the stop, then full speed.
  set(31, true);
  frames(1);
  EXPECT_EQ(thro, 0.0f);
  set(30, false);
  set(29, true);
  frames(1);
  EXPECT_FLOAT_EQ(thro, 0.9f);
  set(29, false);
  set(31, false);
  frames(1);
  // A function on button 29 sees a new press every frame it is held.
  mnw.joy_BUTN_use[29] = 85;
  flt[0].lan_lite = 0;
  set(29, true);
  frames(3);
  EXPECT_EQ(flt[0].lan_lite, 1);
  frames(1);
  EXPECT_EQ(flt[0].lan_lite, 0);
  set(29, false);
  frames(1);
  // Without the collective fitted the buttons leave the throttle alone.
  mnw.eq_FLcollec = 0;
  thro = 0.3f;
  set(30, true);
  frames(3);
  EXPECT_FLOAT_EQ(thro, 0.3f);
}

}  // namespace
