// The artificial stability window through the program's frame: the speed
// order, the three sentences and their whole numbers, the low-speed rows by
// mode, and the custom autopilot constants behind their check box.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "PLN_SCREEN.h"
#include "PLN_STABILITY.h"
#include "PLN_STG.h"
#include "screen_fixture.h"

namespace {

class StabilityScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    const char* pieces[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"};
    const int numbers[] = {531, 559, 560, 561, 562, 563, 564, 565, 566, 567, 568, 569, 570, 571};
    for (int i = 0; i < 14; ++i) stl.text[numbers[i]] = pieces[i];
  }
  void show_tab(int tab)
  {
    pln_stg.astbW_tab = tab;
    open(905);
    frame();
  }
};

TEST_F(StabilityScreen, HighSpeedSystemStartsAboveTheLowSpeedOne)
{
  veh_struct& v = veh[0];
  v.ASlo_the_V = 120, v.AShi_the_V = 100;
  v.ASlo_psi_V = 80, v.AShi_psi_V = 80.5f;
  v.ASlo_phi_V = 60, v.AShi_phi_V = 200;
  show_tab(1);  // the constants' tab leaves the speeds be
  EXPECT_FLOAT_EQ(v.AShi_the_V, 100);
  show_tab(0);
  EXPECT_FLOAT_EQ(v.AShi_the_V, 121);
  EXPECT_FLOAT_EQ(v.AShi_psi_V, 81);
  EXPECT_FLOAT_EQ(v.AShi_phi_V, 200);
}

TEST_F(StabilityScreen, SentencesWriteWholeNumbers)
{
  veh_struct& v = veh[0];
  v.ASlo_the_V = 120.7f;
  v.ASlo_max_thedot = 30;
  v.ASlo_thedot_k = 0.256f;
  v.AShi_the_V = 400.2f;
  v.AShi_max_alpha = 18.9f;
  v.AShi_alpha_k = 0.5f;
  v.AShi_alphadot_k = 0.0199f;
  v.AShi_max_G = 7.5f;
  v.AShi_G_k = 1.25f;
  v.AShi_Gdot_k = 0;
  show_tab(0);
  EXPECT_EQ(pln_stability_shown[0], "a120 b30 c25 d");
  EXPECT_EQ(pln_stability_shown[1], "e400 f18 g50 h1 i");
  EXPECT_EQ(pln_stability_shown[2], "j400 k7 l125 m0 n");
  // The sentences follow an edit in the same frame as the fields.
  v.ASlo_max_thedot = 45;
  frame();
  EXPECT_EQ(pln_stability_shown[0], "a120 b45 c25 d");
}

TEST_F(StabilityScreen, OutlandishFileValuesGiveBoundedNumbers)
{
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    const char* text;
  } cases[] = {{1e20f, "2147483647"},  {-1e20f, "-2147483648"}, {inf, "2147483647"},
               {-3.9f, "-3"},          {0.99f, "0"},            {std::nanf(""), "0"}};
  for (const auto& c : cases) EXPECT_EQ(PLN_whole_text(c.value), c.text) << c.value;
  // A gain of 1e20 becomes 1e22 before it is cut; the fields hold it after.
  veh_struct& v = veh[0];
  v.ASlo_thedot_k = 1e20f;
  v.ASlo_the_V = 1e20f;
  v.AShi_the_V = 0;
  show_tab(0);
  EXPECT_EQ(pln_stability_shown[0], "a2147483647 b" + PLN_whole_text(v.ASlo_max_thedot) + " c2147483647 d");
  EXPECT_FLOAT_EQ(v.ASlo_thedot_k, 9.9999f);
  EXPECT_FLOAT_EQ(v.ASlo_the_V, 9999);
  // The order comes after the fields: a knot above the held low speed.
  EXPECT_FLOAT_EQ(v.AShi_the_V, 10000);
}

TEST_F(StabilityScreen, LowSpeedRowsFollowTheMode)
{
  veh_struct& v = veh[0];
  const std::vector<std::string> attitude_only = {"ASlo_max_the", "ASlo_the_k", "ASlo_max_phi", "ASlo_phi_k"};
  const std::vector<std::string> rate_only = {"ASlo_max_thedot", "ASlo_max_phidot"};
  const std::vector<std::string> both = {"ASlo_thedot_k", "ASlo_psidot_k", "ASlo_phidot_k", "ASlo_max_psidot",
                                         "ASlo_the_V",    "ASlo_psi_V",    "ASlo_phi_V",    "AShi_max_G",
                                         "AShi_phidot_k", "AShi_phi_V"};
  v.lo_speed_is_position = 0;
  show_tab(0);
  for (const auto& f : rate_only) EXPECT_TRUE(shown(f)) << f;
  for (const auto& f : attitude_only) EXPECT_FALSE(shown(f)) << f;
  for (const auto& f : both) EXPECT_TRUE(shown(f)) << f;
  frame(80, 619, 1);  // the mode's check box
  EXPECT_EQ(v.lo_speed_is_position, 1);
  frame();
  for (const auto& f : attitude_only) EXPECT_TRUE(shown(f)) << f;
  for (const auto& f : rate_only) EXPECT_FALSE(shown(f)) << f;
  for (const auto& f : both) EXPECT_TRUE(shown(f)) << f;
}

TEST_F(StabilityScreen, AutopilotConstantsShowOnlyWithTheirFlag)
{
  veh_struct& v = veh[0];
  float veh_struct::*const constants[] = {
      &veh_struct::ott_asi_ratio,
      &veh_struct::ott_asi_sec_into_future,
      &veh_struct::ott_asi_kts_off_for_full_def,
      &veh_struct::ott_phi_ratio,
      &veh_struct::ott_phi_sec_into_future,
      &veh_struct::ott_phi_sec_to_tune,
      &veh_struct::ott_phi_deg_off_for_full_def,
      &veh_struct::ott_def_sec_into_future,
      &veh_struct::ott_def_sec_to_tune,
      &veh_struct::ott_def_dot_off_for_full_def,
      &veh_struct::ott_the_ratio,
      &veh_struct::ott_the_sec_into_future,
      &veh_struct::ott_the_sec_to_tune,
      &veh_struct::ott_the_deg_off_for_full_def,
      &veh_struct::ott_the_deg_per_kt,
      &veh_struct::ott_vvi_sec_into_future,
  };
  v.custom_autopilot = 1;
  for (auto c : constants) v.*c = 2.5f;
  show_tab(1);
  EXPECT_EQ(pln_fields_shown.size(), 17u);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(v.*constants[i], 2.5f) << i;
  frame(40, 669, 1);  // uncheck
  EXPECT_EQ(v.custom_autopilot, 0);
  frame();
  EXPECT_EQ(pln_fields_shown.size(), 1u);
  // Hidden, the typed constants outlive the rebuild after every frame and
  // come back when the box is ticked again.
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(v.*constants[i], 2.5f) << i;
  frame(40, 669, 1);
  frame();
  EXPECT_EQ(pln_fields_shown.size(), 17u);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(v.*constants[i], 2.5f) << i;
  frame(40, 669, 1);
  ASSERT_EQ(v.custom_autopilot, 0);

  // An aircraft whose constants hold nothing yet gets the standard tuning.
  for (auto c : constants) v.*c = 0;
  frame();
  auto standard = std::make_unique<veh_struct>(v);
  ACF_standard_autopilot(*standard);
  for (int i = 0; i < 16; ++i) {
    EXPECT_NE(v.*constants[i], 0.0f) << i;
    EXPECT_FLOAT_EQ(v.*constants[i], (*standard).*constants[i]) << i;
  }

  v.ott_vvi_sec_into_future = 50;
  frame(40, 669, 1);  // check again: all shown, the damping held within 0.01..9.99
  frame();
  EXPECT_EQ(pln_fields_shown.size(), 17u);
  EXPECT_FLOAT_EQ(v.ott_vvi_sec_into_future, 9.99f);
  v.ott_vvi_sec_into_future = 0;
  frame();
  EXPECT_FLOAT_EQ(v.ott_vvi_sec_into_future, 0.01f);
  // No decimals: its last column is the units, a click there adds one.
  v.ott_vvi_sec_into_future = 2.5f;
  frame(450 + 25, 65 + 10, 1);
  EXPECT_FLOAT_EQ(v.ott_vvi_sec_into_future, 3.5f);
}

}  // namespace
