// The special controls, further systems and artificial stability windows as
// a user sees them, with the editor's own English texts, against pictures
// looked at and kept; and their texts present in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "PLN_STABILITY.h"
#include "PLN_STG.h"
#include "screen_fixture.h"
#include "screen_shots.h"

namespace {

TEST(SystemsTexts, EveryLanguageHasTheWindowsTexts)
{
  // Frame titles, tab labels and sentence pieces of the three windows.
  const int numbers[] = {450, 451, 452, 453, 455, 456, 445, 446, 447, 448, 449, 493, 494, 649, 458, 459, 349, 504,
                         531, 559, 560, 561, 562, 563, 564, 565, 566, 567, 568, 569, 570, 571, 248, 267, 247, 283};
  for (const char* lang : SCREEN_languages) {
    static std::string texts[TEXT_MAX];
    for (std::string& t : texts) t.clear();
    SCREEN_read_texts(lang, texts);
    for (int n : numbers) EXPECT_FALSE(texts[n].empty()) << lang << " " << n;
  }
}

class SystemsDisplay : public ScreenPictures {};

TEST_F(SystemsDisplay, SpecialControls)
{
  veh[0].vect_EQ = 1;
  veh[0].vect_max_nace = 90;
  veh[0].cyclic_def_elev = 12;
  veh[0].cyclic_def_ailn = 8;
  open(902);
  frame();
  expect_picture("special_controls");
}

TEST_F(SystemsDisplay, FurtherSystems)
{
  veh[0].jato_thrust = 2000;
  veh[0].jato_dur = 15;
  veh[0].phase_roll_tvect_in_at_00 = veh[0].phase_roll_tvect_in_at_90 = 1;
  open(903);
  frame();
  expect_picture("further_systems");
}

TEST_F(SystemsDisplay, StabilityWithItsSentences)
{
  veh_struct& v = veh[0];
  v.ASlo_the_V = 80, v.ASlo_max_thedot = 20, v.ASlo_thedot_k = 0.256f;
  v.AShi_the_V = 250, v.AShi_max_alpha = 18, v.AShi_alpha_k = 0.4f, v.AShi_alphadot_k = 0.1f;
  v.AShi_max_G = 7.5f, v.AShi_G_k = 0.3f, v.AShi_Gdot_k = 0.05f;
  pln_stg.astbW_tab = 0;
  open(905);
  frame();
  expect_picture("stability_tab0");
  EXPECT_NE(pln_stability_shown[0].find(" 80 "), std::string::npos) << pln_stability_shown[0];
  EXPECT_NE(pln_stability_shown[0].find(" 25 "), std::string::npos) << pln_stability_shown[0];
}

TEST_F(SystemsDisplay, CustomAutopilot)
{
  ACF_standard_autopilot(veh[0]);
  veh[0].custom_autopilot = 1;
  pln_stg.astbW_tab = 1;
  open(905);
  frame();
  expect_picture("stability_tab1");
}

}  // namespace
