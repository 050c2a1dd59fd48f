// The general window through the program's frame: the speeds shown only
// where the aircraft has them, the warnings that exclude each other, the
// cockpit type that reloads the panel, the load-factor range and the tail
// number's character field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "HL_TYPES.h"
#include "PLN_STG.h"
#include "screen_fixture.h"

namespace {

class GeneralScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    stl.text[26] = "General Aviation-Airliner-Fighter-Glider-Helo-Autogyro-Prop Jet-Bizjet";
    open(600);
  }
};

TEST_F(GeneralScreen, SpeedsShowOnlyWhereTheAircraftHasThem)
{
  const struct {
    int points, retract;
    bool multi, gear;
  } cases[] = {{0, 0, false, false}, {1, 1, false, true}, {2, 0, true, false}, {8, 1, true, true}};
  for (const auto& c : cases) {
    veh[0].num_thrustpoints = c.points;
    veh[0].gear_retract = c.retract;
    veh[0].Vmca_kts = 71;
    veh[0].Vyse_kts = 82;
    veh[0].Vle_kts = 143;
    frame();
    EXPECT_EQ(shown("Vmca_kts"), c.multi) << c.points;
    EXPECT_EQ(shown("Vyse_kts"), c.multi) << c.points;
    EXPECT_EQ(shown("Vle_kts"), c.gear) << c.retract;
    EXPECT_EQ(veh[0].Vmca_kts, 71);
    EXPECT_EQ(veh[0].Vyse_kts, 82);
    EXPECT_EQ(veh[0].Vle_kts, 143);
  }
}

TEST_F(GeneralScreen, WarningsExcludeEachOther)
{
  veh_struct& v = veh[0];
  v.warn1_EQ = 1;
  v.warn2_EQ = 0;
  frame(700, 204, 1);  // check warn2
  EXPECT_EQ(v.warn1_EQ, 0);
  EXPECT_EQ(v.warn2_EQ, 1);
  frame(700, 234, 1);  // check warn1
  EXPECT_EQ(v.warn1_EQ, 1);
  EXPECT_EQ(v.warn2_EQ, 0);
  v.warn2_EQ = 1;  // both set by an old file
  frame(700, 234, 1);  // uncheck warn1
  EXPECT_EQ(v.warn1_EQ, 0);
  EXPECT_EQ(v.warn2_EQ, 0);
}

TEST_F(GeneralScreen, CockpitTypeReloadsThePanelInTheSameFrame)
{
  dir.write("Resources/bitmaps/cockpit/-panels-/Panel_Fighter.png", "x");
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  editor_loadable = {"cockpit:-panels-:Panel_Fighter.png"};
  for (int round = 0; round < 2; ++round) {  // the second picks the type already chosen
    editor_loads.clear();
    pick(620, 115, 2);
    EXPECT_EQ(veh[0].cockpit_type, 2);
    EXPECT_EQ(std::count(editor_loads.begin(), editor_loads.end(), "499 cockpit:-panels-:Panel_Fighter.png"), 1)
        << round;
  }
  editor_loads.clear();
  frame();
  EXPECT_TRUE(editor_loads.empty());
}

TEST_F(GeneralScreen, LoadFactorsAndTailNumber)
{
  veh[0].Gneg = -3;
  frame();
  EXPECT_EQ(veh[0].Gneg, 0.0f);
  veh[0].Gneg = 150;
  frame();
  EXPECT_FLOAT_EQ(veh[0].Gneg, 99.9f);
  std::strcpy(veh[0].tailnum, "N12 4Z");
  frame(35 + 10 * 3 + 5, 660, 1);  // lower half of the blank
  frame(35 + 10 * 5 + 5, 660, 1);  // and of the 'Z'
  EXPECT_STREQ(veh[0].tailnum, "N1204-");
  EXPECT_TRUE(shown("tailnum"));
  EXPECT_EQ(pln_stg.acf_mod, 1);
}

}  // namespace
