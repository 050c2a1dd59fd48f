// The parameter screens as a user sees them, with the editor's own English
// texts: the general window, the instrument ranges and the engines window's
// three tabs against pictures looked at and kept; and the choice lists of
// every language, which must not hold the '|' the drop-down refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HL_TYPES.h"
#include "PLN_STG.h"
#include "screen_fixture.h"
#include "screen_shots.h"

namespace {

TEST(ScreenTexts, ChoiceListsHoldTheirItemsAndNoBar)
{
  const struct {
    int text, items;
  } lists[] = {{24, 3}, {25, 3}, {26, 8}, {86, 9}, {87, 2}, {99, 2}, {294, 8}};
  for (const char* lang : SCREEN_languages) {
    static std::string texts[TEXT_MAX];
    for (std::string& t : texts) t.clear();
    SCREEN_read_texts(lang, texts);
    for (const auto& l : lists) {
      const std::string& t = texts[l.text];
      EXPECT_EQ(t.find('|'), std::string::npos) << lang << " " << l.text;
      EXPECT_EQ(static_cast<int>(std::count(t.begin(), t.end(), '-')) + 1, l.items) << lang << " " << l.text;
    }
    for (int n : {0, 53, 94, 409, 467, 492, 700, 704, 820, 892}) EXPECT_FALSE(texts[n].empty()) << lang << " " << n;
  }
}

class ScreensDisplay : public ScreenPictures {};

TEST_F(ScreensDisplay, GeneralWindow)
{
  veh[0].num_thrustpoints = 2;
  veh[0].gear_retract = 1;
  open(600);
  frame();
  expect_picture("general_window");
}

TEST_F(ScreensDisplay, InstrumentRanges)
{
  for (int en : {0, 1, 14}) veh[0].cus_rnd_use[en] = 1;
  veh[0].cus_non_lin[0] = 1;
  veh[0].cus_dig_use[2] = 1;
  open(601);
  pln_stg.limsW_tab = 0;
  frame();
  expect_picture("ranges_round");
  pln_stg.limsW_tab = 1;
  frame();
  expect_picture("ranges_digital");
}

TEST_F(ScreensDisplay, EnginesWindow)
{
  veh[0].num_engines = 2;
  veh[0].num_thrustpoints = 3;
  open(604);
  for (int tab = 0; tab < 3; ++tab) {
    pln_stg.engnW_tab = tab;
    frame();
    expect_picture("engines_tab" + std::to_string(tab));
  }
}

}  // namespace
