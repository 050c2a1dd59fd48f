// The console's flight controls written on the master: lever calibration and
// layouts, the yoke's axes, buttons and trim switch, the toe brakes; and a
// yoke button reaching its function through the joystick poll.
#include <cmath>
#include <vector>

#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW.h"
#include "integ_acf.h"
#include "console_fixture.h"

namespace {

std::vector<std::pair<int, int>> g_keys;
void record_key(int kind, int value) { g_keys.emplace_back(kind, value); }

}  // namespace

class ConsoleInput : public ConsoleTest {
protected:
  void SetUp() override
  {
    ConsoleTest::SetUp();
    saved_hooks = app_hooks;
    app_hooks.handlekey = record_key;
    g_keys.clear();
  }
  void TearDown() override
  {
    app_hooks = saved_hooks;
    ConsoleTest::TearDown();
  }
  void play(const Bytes& b)
  {
    write_master(b);
    frame(false);
  }
  app_hooks_struct saved_hooks{};
};

TEST_F(ConsoleInput, QuadrantLeversRunBackwardsWithADeadBandAtEachEnd)
{
  mnw.eq_pfc_throt = 1;
  veh[0].throt_max_FWD = 1.0f;
  mnw.PFC_thro_min[0] = 20.0f;
  mnw.PFC_thro_max[0] = 220.0f;
  open_port();
  const struct {
    uchar raw;
    float lever;
  } cases[] = {{220, 0.0f}, {20, 1.0f}, {120, 0.5f}, {215, 0.0f}, {25, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.raw));
    play({0x85, c.raw});
    EXPECT_NEAR(flt_dat[0], c.lever, 1e-5f);
    EXPECT_NEAR(flt[0].CONT_thro_ref[0], c.lever, 1e-5f);
  }
}

TEST_F(ConsoleInput, AxisMessagesStoreTheirOperandWithTheirExceptions)
{
  mnw.eq_pfc_yoke = 1;
  open_port();
  play({0x83, 0x7A});
  EXPECT_EQ(flt_dat[4], 122.0f);
  play({0x83, 0x7B});
  EXPECT_EQ(flt_dat[4], 122.0f) << "0x7B is not a lever-4 reading";
  play({0x82, 0x40});
  EXPECT_EQ(flt_dat[8], 0.0f) << "the rudder axis needs the pedals with toe brakes";
  mnw.eq_ped_wibrk = 1;
  play({0x82, 0x40});
  EXPECT_EQ(flt_dat[8], 64.0f);
}

TEST_F(ConsoleInput, ToeBrakesFromOneHundredAndTenDownToSeventy)
{
  mnw.eq_pfc_pedals = 1;
  open_port();
  play({0x86, 90, 0x8A, 200});
  EXPECT_FLOAT_EQ(flt[0].l_brake_add, 0.5f);
  EXPECT_FLOAT_EQ(flt[0].r_brake_add, 0.0f);
  play({0x8A, 60});
  EXPECT_FLOAT_EQ(flt[0].r_brake_add, 1.0f);
}

TEST_F(ConsoleInput, TrimmingDropsTheAutopilotOnceAndMovesTheTrimByTime)
{
  mnw.eq_pfc_yoke = 1;
  mnw.key[9] = 'z';
  veh[0].elev_trim_speedrat = 2.0f;
  nav.mode_fdir = 2;
  open_port();
  play({0xD0, 0x00});
  EXPECT_EQ(nav.mode_fdir, 0);
  ASSERT_EQ(g_keys.size(), 1u);
  EXPECT_EQ(g_keys[0], std::make_pair(2, static_cast<int>('z')));
  const float trim = flt[0].elev_trim;
  mnw.totl_time += 1.0f;
  play({0x00, 0x00});
  EXPECT_NEAR(flt[0].elev_trim, trim - 1.0f * 0.05f * 2.0f, 1e-5f);
  EXPECT_EQ(g_keys.size(), 1u);
  play({0xC0, 0x00});
  mnw.totl_time += 1.0f;
  const float held = flt[0].elev_trim;
  play({0x00, 0x00});
  EXPECT_FLOAT_EQ(flt[0].elev_trim, held) << "released";
}

TEST_F(ConsoleInput, LayoutElevenPutsAnEngineInReverseFromItsTwoLevers)
{
  mnw.eq_pfc_throt = 11;
  veh[0].throt_max_FWD = 1.0f;
  veh[0].throt_max_REV = 0.6f;
  for (int k = 0; k < 6; ++k) {
    mnw.PFC_thro_min[k] = 0.0f;
    mnw.PFC_thro_max[k] = 220.0f;
  }
  open_port();
  // Raw 200 is lever position 0.05, raw 110 position 0.5, raw 20 position 0.95.
  play({0x83, 20, 0x89, 200, 0x84, 110});
  EXPECT_NEAR(flt_dat[1], 0.05f, 1e-5f);
  EXPECT_NEAR(flt_dat[2], 0.5f, 1e-5f);
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], 1.0f - 0.5f * 0.6f, 1e-5f);
  EXPECT_EQ(flt[0].CONT_prop_mode[0], 3);
  EXPECT_EQ(flt[0].CONT_prop_mode[1], 1);
  EXPECT_NEAR(flt[0].CONT_thro_ref[1], 0.95f, 1e-5f);
}

TEST_F(ConsoleInput, ARollAPeerDrivesIsStoredButNotFlown)
{
  mnw.eq_pfc_yoke = 1;
  mnw.PFC_thro_min[6] = 0.0f;
  mnw.PFC_thro_max[6] = 255.0f;
  mnw.joy_null_rat[1] = 0.0f;  // no null zone: full deflection stays full
  open_port();
  net.getting_roll = 1;
  mnw.YK_roll = 0.25f;
  play({0x80, 0xFF});
  EXPECT_EQ(flt_dat[6], 255.0f);
  EXPECT_EQ(mnw.YK_roll, 0.25f);
  net.getting_roll = 0;
  play({0x80, 0xFF});
  EXPECT_FLOAT_EQ(mnw.YK_roll, 1.0f);
  play({0x80, 0x00});
  EXPECT_FLOAT_EQ(mnw.YK_roll, -1.0f);
}

// The roll the console sends is the roll the flight step flies.
TEST_F(ConsoleInput, AFullRollMessageDeflectsTheAileronsOnTheNextFlightStep)
{
  mnw.eq_pfc_yoke = 1;
  mnw.PFC_thro_min[6] = 20.0f;
  mnw.PFC_thro_max[6] = 230.0f;
  mnw.joy_null_rat[1] = 0.0f;
  veh[0].manual_reversion_rat = 1.0f;  // cables: full authority without pressure
  open_port();
  play({0x80, 230});
  update_with_fullsim1(0);
  EXPECT_FLOAT_EQ(flt[0].FC_roll, 1.0f);
  play({0x80, 20});
  update_with_fullsim1(0);
  EXPECT_FLOAT_EQ(flt[0].FC_roll, -1.0f);
}

// The poll serves the console between the mouse yoke and the button passes,
// so a yoke button works its function in the frame it came.
TEST_F(ConsoleInput, AYokeButtonReachesItsFunctionThroughTheJoystickPoll)
{
  mnw.eq_pfc_yoke = 1;
  mnw.top_win = 14;
  veh[0].num_engines = 2;
  mnw.joy_BUTN_use[2] = 19;  // carburettor heat on
  open_port();
  write_master({0x9B, 11});
  JOY_get();
  EXPECT_EQ(mnw.n_button_pressed[2], 1);
  EXPECT_EQ(flt[0].CONT_heat[0], 1.0f);
  EXPECT_EQ(flt[0].CONT_heat[1], 1.0f);
}
