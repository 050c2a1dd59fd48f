// The two weapon windows as a user sees them, with the editor's own English
// texts, against pictures looked at and kept; and the warhead list of every
// language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "HL_TYPES.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "PLN_WEAPONS.h"
#include "screen_fixture.h"
#include "screen_shots.h"

namespace {

TEST(WeaponTexts, EveryLanguageHasTheWindowsTexts)
{
  for (const char* lang : SCREEN_languages) {
    // Static, so the array outlives each pass; without the clearing below, a text one language
    // lacks would pass on the previous language's copy.
    static std::string texts[TEXT_MAX];
    for (std::string& t : texts) t.clear();
    SCREEN_read_texts(lang, texts);
    const std::string& warheads = texts[638];
    EXPECT_EQ(warheads.find('|'), std::string::npos) << lang;
    // Hyphens divide the list's entries, so four of them make five warheads; a translated word
    // with its own hyphen would add a false entry.
    EXPECT_EQ(std::count(warheads.begin(), warheads.end(), '-'), 4) << lang;
    for (int n : {368, 541, 556, 575, 598, 612, 613, 614, 619, 643, 644, 645, 743, 748})
      EXPECT_FALSE(texts[n].empty()) << lang << " " << n;
  }
}

class WeaponDisplay : public ScreenPictures {};

TEST_F(WeaponDisplay, AttachmentSecondTab)
{
  veh_struct& v = veh[0];
  std::snprintf(v.wpn_name[12], sizeof v.wpn_name[12], "Tank.wpn");
  v.z_wpn_att[12] = 11.5f, v.x_wpn_att[12] = -6.25f, v.y_wpn_att[12] = -1.5f;
  v.wpn_att_con[12] = 3, v.wpn_att_prt[12] = 1;
  std::snprintf(v.wpn_name[15], sizeof v.wpn_name[15], "Dart.wpn");
  // Connection 13 takes its heading and roll from gear part 67 + 13 - 12 = 68, unlike slot 12's
  // store.
  v.the_wpn_att[15] = -2.5f, v.wpn_att_con[15] = 13;
  pln_stg.wdefW_tab = 1;
  open(PLN_WIN_ATTACH);
  frame();
  expect_picture("weapon_attach_tab1");
}

TEST_F(WeaponDisplay, BuilderMissile)
{
  setup_base_wpn(PLN_WPN_EDIT);
  wpn_struct& w = veh[0].wpn[PLN_WPN_EDIT];
  w.type = 19;
  for (int f = 0; f < 4; ++f) {
    w.mis_fin_z[f] = 8.5f;
    w.mis_fin_cr[f] = 1.2f;
    w.mis_fin_ct[f] = 0.6f;
    w.mis_fin_semilen[f] = 0.9f;
    // Gives 0, 30, 60 and 90 degrees. Only the first angle is set here, as the mirror in [1]
    // follows just a click on the field.
    w.mis_fin_dihed[f][0] = 30.0f * f;
  }
  // The builder offers its save button only once the weapon has a name.
  std::snprintf(pln_stg.weapn_name, sizeof pln_stg.weapn_name, "Dart.wpn");
  pln_stg.wbldW_tab = 0;
  open(PLN_WIN_BUILDER);
  frame();
  expect_picture("weapon_builder_tab0");
}

}  // namespace
