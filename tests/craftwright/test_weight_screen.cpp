// The weight-and-balance window through the program's frame: the centre of
// gravity limits kept on either side of the reference, the rocket fuel shown
// but not stored, the jettison kinds excluding each other, the tanks and
// radii that follow their count and check box, and the masses' floor.
#include <gtest/gtest.h>

#include <vector>

#include "HL_TYPES.h"
#include "PLN_SCREEN.h"
#include "screen_fixture.h"

namespace {

class WeightScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    open(620);
  }
  // A click on the upper half of digit column `col` of a field at (x, y).
  void digit_up(float x, float y, int col) { frame(x + 10.0f * col + 5, y + 10, 1); }
};

TEST_F(WeightScreen, LimitsAreKeptOnEitherSideOfTheReference)
{
  veh_struct& v = veh[0];
  const struct {
    float fwd, ref, aft, want_fwd, want_aft;
  } cases[] = {
      {10, 12, 14, 10, 12 + 2},  // in order: unchanged
      {13, 12, 14, 12, 14},      // forward limit behind the reference
      {10, 12, 11, 10, 12},      // aft limit ahead of it
      {15, 12, 9, 12, 12},       // both
  };
  for (const auto& c : cases) {
    v.cgZ_fwd = c.fwd;
    v.cgZ = c.ref;
    v.cgZ_aft = c.aft;
    frame();
    EXPECT_FLOAT_EQ(v.cgZ_fwd, c.want_fwd);
    EXPECT_FLOAT_EQ(v.cgZ, c.ref);
    EXPECT_FLOAT_EQ(v.cgZ_aft, c.want_aft);
  }
  // Moving the reference forward past the limit drags the limit along.
  v.cgZ_fwd = 10;
  v.cgZ = 10;
  v.cgZ_aft = 14;
  frame(160 + 10 * 2 + 5, 565, 1);  // lower half of the units digit of cgZ (5.2)
  frame();
  EXPECT_FLOAT_EQ(v.cgZ, 9);
  EXPECT_FLOAT_EQ(v.cgZ_fwd, 9);
}

TEST_F(WeightScreen, RocketFuelEditIsNotStored)
{
  veh_struct& v = veh[0];
  v.jato_thrust = 1000;
  v.jato_dur = 36;
  v.jato_sfc = 2;
  v.m_fuel_tot = 300;
  v.m_jettison = 50;
  frame();
  EXPECT_TRUE(shown("m_jato"));
  digit_up(100, 315, 6);
  frame();
  EXPECT_FLOAT_EQ(v.jato_thrust, 1000);
  EXPECT_FLOAT_EQ(v.jato_dur, 36);
  EXPECT_FLOAT_EQ(v.jato_sfc, 2);
  EXPECT_FLOAT_EQ(v.m_fuel_tot, 300);
  EXPECT_FLOAT_EQ(v.m_jettison, 50);
  // The field next to it does take its clicks.
  digit_up(100, 365, 6);
  EXPECT_FLOAT_EQ(v.m_fuel_tot, 310);
}

TEST_F(WeightScreen, JettisonKindsExcludeEachOther)
{
  veh_struct& v = veh[0];
  enum { SLUNG, WATER, ACF };
  const float click_y[] = {289, 269, 249};
  const struct {
    int slung, water, acf;
    int click;
    int want_slung, want_water, want_acf;
    bool location, length;
  } cases[] = {
      {0, 1, 0, SLUNG, 1, 0, 0, true, true},   // slung after water
      {1, 0, 0, ACF, 0, 0, 1, true, false},    // aircraft after slung
      {0, 0, 1, ACF, 0, 0, 0, false, false},   // unchecking the one set
      {1, 1, 1, WATER, 0, 0, 0, false, false}, // a file with all three: water was set, the click clears all
      {0, 0, 0, WATER, 0, 1, 0, false, false},
  };
  for (const auto& c : cases) {
    v.jett_is_slung = c.slung;
    v.jett_is_water = c.water;
    v.jett_is_acf = c.acf;
    v.jett_len = 33;
    v.jett_xyz[2] = 4;
    frame(260, click_y[c.click], 1);
    frame();
    EXPECT_EQ(v.jett_is_slung, c.want_slung);
    EXPECT_EQ(v.jett_is_water, c.want_water);
    EXPECT_EQ(v.jett_is_acf, c.want_acf);
    EXPECT_EQ(shown("jett_xyz[2]"), c.location);
    EXPECT_EQ(shown("jett_xyz[1]"), c.location);
    EXPECT_EQ(shown("jett_len"), c.length);
    EXPECT_FLOAT_EQ(v.jett_len, 33);
    EXPECT_FLOAT_EQ(v.jett_xyz[2], 4);
  }
}

TEST_F(WeightScreen, TankFieldsFollowTheCountAndKeepTheirValues)
{
  veh_struct& v = veh[0];
  v.num_tanks = 0;
  frame();
  EXPECT_TRUE(shown("num_tanks"));
  for (const pln_field_shown& f : pln_fields_shown) EXPECT_NE(f.field.rfind("tank_", 0), 0u) << f.field;
  v.num_tanks = 3;
  for (int t = 0; t < 3; ++t) {
    v.tank_rat[t] = 0.2f + 0.1f * t;
    v.tank_Z[t] = 5.0f + t;
  }
  frame();
  for (const char* f : {"tank_rat[2]", "tank_Z[2]", "tank_X[2]", "tank_Y[2]", "tank_Y[0]"}) EXPECT_TRUE(shown(f)) << f;
  // Lowering the count by a click on its digit hides the higher tanks.
  frame(480 + 5, 565, 1);
  frame(480 + 5, 565, 1);
  EXPECT_EQ(v.num_tanks, 1);
  EXPECT_TRUE(shown("tank_Z[0]"));
  EXPECT_FALSE(shown("tank_rat[1]"));
  EXPECT_FALSE(shown("tank_Z[2]"));
  EXPECT_FLOAT_EQ(v.tank_rat[2], 0.4f);
  EXPECT_FLOAT_EQ(v.tank_Z[1], 6.0f);
  // Counts and shares from a file are held in their ranges.
  v.num_tanks = 7;
  v.tank_rat[0] = 1.5f;
  v.tank_rat[1] = -0.5f;
  frame();
  EXPECT_EQ(v.num_tanks, 3);
  EXPECT_FLOAT_EQ(v.tank_rat[0], 1.0f);
  EXPECT_FLOAT_EQ(v.tank_rat[1], 0.0f);
}

TEST_F(WeightScreen, OwnRadiiShowWhileCheckedAndKeepTheirValues)
{
  veh_struct& v = veh[0];
  v.manual_rad_gyr = 1;
  v.Jxx_unitmass = 4.5f;
  frame();
  EXPECT_TRUE(shown("Jzz_unitmass"));
  frame(785, 219, 1);
  EXPECT_EQ(v.manual_rad_gyr, 0);
  frame();
  for (const char* f : {"Jxx_unitmass", "Jyy_unitmass", "Jzz_unitmass"}) EXPECT_FALSE(shown(f)) << f;
  EXPECT_FLOAT_EQ(v.Jxx_unitmass, 4.5f);
}

TEST_F(WeightScreen, MassesStayAboveTheirFloor)
{
  veh_struct& v = veh[0];
  v.m_empty = 0;
  v.m_max = -5;
  frame();
  EXPECT_FLOAT_EQ(v.m_empty, 0.1f);
  EXPECT_FLOAT_EQ(v.m_max, 0.1f);
}

}  // namespace
