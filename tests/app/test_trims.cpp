// The trim wheels' entry for keys and joystick buttons: each action code
// moves its own trim its own way, by a click's step or a frame of holding,
// at the aircraft's rate for that axis; and the simulator's trim keys reach
// it (they once went to a stand-in that did nothing).
#include <gtest/gtest.h>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "keys_fixture.h"
#include "p_trims.h"

namespace {

using Trims = CommandTest;

void trim_aircraft()
{
  flt[0].elev_trim = flt[0].rudd_trim = flt[0].ailn_trim = 0.0f;
  flt[0].rotr_trim = 0.5f;
  veh[0].elev_trim_speedrat = 2.0f;
  veh[0].rudd_trim_speedrat = 3.0f;
  veh[0].ailn_trim_speedrat = 5.0f;
  mnw.prd_FM = 0.1f;
  mnw.totl_time = 12.0f;
}

TEST_F(Trims, EachCodeMovesItsOwnTrimItsOwnWay)
{
  struct trim_case {
    int code, held;
    float elev, rudd, ailn, rotr;  // the four trims after one call
    int wheel_type;
  } cases[] = {
      // A click: 0.0005 times the axis's rate; held: 0.05 a second of it.
      {TRIM_ELEV_UP, 0, 0.001f, 0, 0, 0.5f, 66},   {TRIM_ELEV_DN, 1, -0.01f, 0, 0, 0.5f, 66},
      {TRIM_RUDD_DN, 0, 0, -0.0015f, 0, 0.5f, 68}, {TRIM_RUDD_UP, 1, 0, 0.015f, 0, 0.5f, 68},
      {TRIM_AILN_DN, 1, 0, 0, -0.025f, 0.5f, 70},  {TRIM_AILN_UP, 0, 0, 0, 0.0025f, 0.5f, 70},
      // The rotor's trim moves 0.2 a second either way, held or not.
      {TRIM_ROTR_UP, 0, 0, 0, 0, 0.52f, 72},       {TRIM_ROTR_DN, 1, 0, 0, 0, 0.48f, 72},
  };
  for (const trim_case& c : cases) {
    trim_aircraft();
    ins_type = 0;
    update_trims(c.code, c.held);
    EXPECT_FLOAT_EQ(flt[0].elev_trim, c.elev) << c.code;
    EXPECT_FLOAT_EQ(flt[0].rudd_trim, c.rudd) << c.code;
    EXPECT_FLOAT_EQ(flt[0].ailn_trim, c.ailn) << c.code;
    EXPECT_FLOAT_EQ(flt[0].rotr_trim, c.rotr) << c.code;
    EXPECT_EQ(ins_type, c.wheel_type) << c.code;
  }
  // The panel's own call (no action code) changes no trim.
  trim_aircraft();
  ins_type = 7;
  update_trims(-1, 1);
  EXPECT_EQ(flt[0].elev_trim, 0.0f);
  EXPECT_EQ(flt[0].rotr_trim, 0.5f);
  EXPECT_EQ(ins_type, 7);
}

TEST_F(Trims, RotorTrimStaysWithinItsTravelAndTheWheelTurns)
{
  trim_aircraft();
  const int frame0 = TRIM_wheel_frame(0);
  for (int k = 0; k < 40; ++k) update_trims(TRIM_ROTR_UP, 0);
  EXPECT_EQ(flt[0].rotr_trim, 1.0f);
  for (int k = 0; k < 80; ++k) update_trims(TRIM_ROTR_DN, 0);
  EXPECT_EQ(flt[0].rotr_trim, 0.0f);
  // Nose-down steps turn the elevator's wheel forward through its ten
  // pictures, two a step (a frame each) at this frame rate; a turn is 9.99
  // pictures, so a step across the wrap may show three frames on.
  mnw.totl_time += mnw.prd_FM;
  update_trims(TRIM_ELEV_DN, 0);
  const int moved = (TRIM_wheel_frame(0) - frame0 + 10) % 10;
  EXPECT_TRUE(moved == 2 || moved == 3) << frame0 << " to " << TRIM_wheel_frame(0);
  // A second call in the same frame trims again but turns the wheel no further.
  const int turned = TRIM_wheel_frame(0);
  update_trims(TRIM_ELEV_DN, 0);
  EXPECT_EQ(TRIM_wheel_frame(0), turned);
  for (int k = 0; k < 30; ++k) {
    mnw.totl_time += mnw.prd_FM;
    update_trims(TRIM_ELEV_DN, 0);
    EXPECT_GE(TRIM_wheel_frame(0), 0);
    EXPECT_LE(TRIM_wheel_frame(0), 9);
  }
}

TEST_F(Trims, TheSimulatorsTrimKeysMoveTheTrims)
{
  trim_aircraft();
  assign_all_slots();
  evt_svc = EVENT_default_services();
  mnw.any_key_is_down = 1;
  for (int k = 0; k < 10; ++k)
    APPLICATION_handlekey(KEY_KIND_CHAR, static_cast<unsigned char>(key_of(73)));  // elevator trim up
  APPLICATION_handlekey(KEY_KIND_CHAR, static_cast<unsigned char>(key_of(70)));    // rudder trim left
  EXPECT_FLOAT_EQ(flt[0].elev_trim, 10 * 0.05f * 0.1f * 2.0f);
  EXPECT_FLOAT_EQ(flt[0].rudd_trim, -0.05f * 0.1f * 3.0f);
}

}  // namespace
