// The legacy angle-of-attack gauges, rocket buttons, cabin selectors, water
// lights, knots/Mach button and the nominal entry profile, through the
// legacy loop.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "ol_handlers.h"
#include "ol_misc.h"

namespace {

class LegacyMisc : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    for (OLD_handler h : {OLD_H_AOA, OLD_H_ROCKET, OLD_H_CABIN_PRESS, OLD_H_WATER_QUAN, OLD_H_KNOTS_MACH})
      use_real(h);
    stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    for (char& f : flt[0].fail_stat) f = 0;
    mnw.prd_FM = 0.1f;
  }
  void one(int code, float size = 1.0f)
  {
    veh[0].ins_x[0] = 100.0f, veh[0].ins_y[0] = 200.0f, veh[0].ins_size[0] = size;
    run({code});
  }
  static std::vector<int> lamp_states()
  {
    std::vector<int> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell)) out.push_back(d.state);
    return out;
  }
};

TEST_F(LegacyMisc, AngleOfAttackFadesBelowOneMetrePerSecondAndPinsTheDial)
{
  flt[0].alpha = 10.0f, flt[0].V_msc = 0.5f;
  one(378);
  auto n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_FLOAT_EQ(n[0].angle, 90.0f - 6.0f * 2.5f);
  EXPECT_EQ(n[0].id, 35);
  flt[0].V_msc = 50.0f;
  for (float a : {30.0f, 40.0f}) {
    flt[0].alpha = a;
    one(378);
    EXPECT_FLOAT_EQ(drawn(OLD_draw_kind::needle)[0].angle, -90.0f) << a;
  }
}

TEST_F(LegacyMisc, ApproachCueLampsAroundTheOptimum)
{
  veh[0].stall_warn_aoa = 15.0f;
  veh[0].Vso_kts = 60.0f;
  flt[0].V_msc = 40.0f, flt[0].v_ind_kts = 80.0f;
  struct cue_case {
    float alpha;
    std::vector<int> lamps;  // 0 slow, 1 on speed, 2 fast
  };
  const cue_case cases[] = {{10.5f, {0, 1}}, {7.5f, {1, 2}}, {12.0f, {0}}, {9.0f, {1}}, {5.0f, {2}}};
  for (const cue_case& c : cases) {
    flt[0].alpha = c.alpha;
    one(437);
    EXPECT_EQ(lamp_states(), c.lamps) << c.alpha;
  }
  flt[0].alpha = 9.0f;
  flt[0].v_ind_kts = 11.0f;  // below 0.2 x Vso
  one(437);
  EXPECT_TRUE(lamp_states().empty());
}

TEST_F(LegacyMisc, RocketButtonHeldKeepsFiring)
{
  mnw.totl_time = 50.0f;
  mnw.mx = 105.0f, mnw.my = 195.0f, mnw.now_dragging = 1;
  flt[0].rocket_mode = 0;
  one(383);
  EXPECT_EQ(flt[0].rocket_mode, 383);
  EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 50.2f);
  mnw.now_dragging = 0, mnw.totl_time = 51.0f;
  one(383);
  EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 50.2f);
}

TEST_F(LegacyMisc, CabinSelectorsStepRelaxAndStop)
{
  // The altitude knob, centre (0, -19): 10 ft a click, within 0..12500.
  struct knob_case {
    float start, dx, after;
  };
  for (knob_case c : {knob_case{1000, -4, 990}, {1000, 4, 1010}, {5, -4, 0}, {12495, 4, 12500}}) {
    stg.cabin_alt_set_ft = c.start;
    mnw.mx = 100.0f + c.dx, mnw.my = 200.0f - 19.0f + c.dx * 0.75f, mnw.mouse_clicked = 1;
    one(418);
    EXPECT_FLOAT_EQ(stg.cabin_alt_set_ft, c.after) << c.start << " " << c.dx;
  }
  mnw.mouse_clicked = 0;
  mouse_away();
  // With no pressure difference the maximum altitude settles on the setting.
  veh[0].max_press_diff = 0.0f;
  stg.cabin_alt_set_ft = 8000.0f, stg.max_allowable_alt_ft = 0.0f;
  env.planet = 0;
  con.sl_r_met = 1.225f, con.fttomtrs = 0.3048f, con.endtomed = 515.379f;
  for (int k = 0; k < 20000 && std::fabs(stg.max_allowable_alt_ft - 8000.0f) > 5.0f; ++k) one(418);
  EXPECT_NEAR(stg.max_allowable_alt_ft, 8000.0f, 5.0f);

  // The rate knob raises a value below 250 on its first frame.
  stg.cabin_vvi_set_fpm = 100.0f;
  one(419);
  EXPECT_FLOAT_EQ(stg.cabin_vvi_set_fpm, 250.0f);
  auto n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_FLOAT_EQ(n[0].angle, -135.0f);
  stg.cabin_vvi_set_fpm = 1500.0f;
  one(419);
  EXPECT_FLOAT_EQ(drawn(OLD_draw_kind::needle)[0].angle, 1250.0f * 0.12f - 135.0f);
}

TEST_F(LegacyMisc, WaterLightsCountTheLoad)
{
  veh[0].m_jettison = 900.0f;
  struct water_case {
    float aboard;
    int lights;
  };
  for (water_case c : {water_case{900.0f, 9}, {450.0f, 5}, {0.0f, 0}}) {
    flt[0].m_jettison = c.aboard;
    one(449, 2.0f);
    const auto cells = drawn(OLD_draw_kind::cell);
    ASSERT_EQ(static_cast<int>(cells.size()), c.lights) << c.aboard;
    if (c.lights == 9) {
      EXPECT_FLOAT_EQ(cells.front().y + cells.front().h / 2, 200.0f - 60.0f);
      EXPECT_FLOAT_EQ(cells.back().y + cells.back().h / 2, 200.0f + 60.0f);
    }
  }
  // No jettisonable mass on the aircraft: nothing lit, no division.
  veh[0].m_jettison = 0.0f, flt[0].m_jettison = 10.0f;
  one(449);
  EXPECT_TRUE(drawn(OLD_draw_kind::cell).empty());
  // No bus power: nothing.
  veh[0].m_jettison = 900.0f, flt[0].m_jettison = 900.0f;
  flt[0].ENGN_bat_volt[0] = 0.05f;
  one(449);
  EXPECT_TRUE(drawn(OLD_draw_kind::cell).empty());
}

TEST_F(LegacyMisc, KnotsMachButtonConvertsBothWays)
{
  con.lcl_sig = 1.0f, con.lcl_a = 340.294f, con.msctokts = 1.943844f;
  nav.km_is_mach = 0, nav.asi_hold_kts_mac = 200.0f;
  mnw.mx = 100.0f, mnw.my = 200.0f, mnw.mouse_clicked = 1;
  one(476);
  EXPECT_EQ(nav.km_is_mach, 1);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 0.30f, 0.005f);
  one(476);
  EXPECT_EQ(nav.km_is_mach, 0);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 200.0f, 1e-2f);
}

TEST(LegacyProfile, EnergyAltitudeTable)
{
  const float expect[8] = {10703217.0f, 5819876.5f, 3218803.5f, 1868487.6f,
                           684985.75f, 180306.55f, 37650.64f, 9239.2f};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(OLD_nomin_enr[i], expect[i], expect[i] * 1e-6f) << i;
    EXPECT_FLOAT_EQ(OLD_nomin_enr[i], OLD_nomin_alt[i] + OLD_nomin_vel[i] * OLD_nomin_vel[i] / 64.23f) << i;
  }
  EXPECT_FLOAT_EQ(OLD_nomin_dis[0], 5053.0f);
}

}  // namespace
