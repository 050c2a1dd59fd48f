// The general window through the program's frame: the speeds shown only
// where the aircraft has them, the warnings that exclude each other, the
// cockpit type that reloads the panel, the load-factor range and the tail
// number's character field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "PLN_FILE.h"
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

// The view centres of a default aircraft as the install holds it: opened in
// the editor, the general window shows the forward view's (its line of
// sight over the panel, above the board) and the side and aft views' (the
// screen's middle); a click on the units digit moves the forward one, and
// the file the editor saves holds the new value, read back.
TEST_F(GeneralScreen, DefaultAircraftViewCentresShowAndSave)
{
  namespace fs = std::filesystem;
  const fs::path install = ZN_TEST_INSTALL_DIR;
  const std::string rel = "Aircraft/General Aviation/Cessna 172 Skyhawk";
  ASSERT_TRUE(fs::exists(install / rel)) << "no light single in the install";
  fs::create_directories(fs::path(dir.folder()) / rel);
  fs::copy(install / rel, fs::path(dir.folder()) / rel, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy(install / "Airfoils", fs::path(dir.folder()) / "Airfoils", fs::copy_options::recursive);
  const std::string path = app_path + "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "Cessna 172SP.acf");
  ASSERT_EQ(read_acf(0, 0), 1);
  const float forward = veh[0].HUD_ctr_y[0];
  EXPECT_GT(forward, 450.0f) << "the line of sight is behind the panel's board";
  EXPECT_LT(forward, 768.0f);
  frame();
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(shown("HUD_ctr_y[" + std::to_string(k) + "]"), 1) << k;
    if (k > 0) {
      EXPECT_EQ(veh[0].HUD_ctr_y[k], 384.0f) << k;
    }
  }
  frame(520 + 10 * 2 + 5, 345 + 10, 1);  // the upper half of the forward centre's units digit
  EXPECT_EQ(veh[0].HUD_ctr_y[0], forward + 1.0f);
  ASSERT_EQ(write_acf(0), 1);
  veh[0].HUD_ctr_y[0] = 0.0f;
  ASSERT_EQ(read_acf(0, 0), 1);
  EXPECT_EQ(veh[0].HUD_ctr_y[0], forward + 1.0f);
  EXPECT_EQ(veh[0].HUD_ctr_y[4], 384.0f);
}
