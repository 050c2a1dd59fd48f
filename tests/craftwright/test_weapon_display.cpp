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

const char* const kLanguages[] = {"english", "french", "german", "italian", "korean", "portugese", "spanish"};

void read_texts(const std::string& lang, std::string* texts)
{
  std::ifstream in(std::string(ZN_TEST_INSTALL_DIR) + "/Resources/text/" + lang + "/Craftwright.txt");
  std::string line;
  std::getline(in, line);  // the byte-order mark
  std::getline(in, line);  // the version
  while (std::getline(in, line)) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const int n = std::stoi(line.substr(0, blank));
    if (n >= 0 && n < TEXT_MAX) texts[n] = line.substr(blank + 1);
  }
}

TEST(WeaponTexts, EveryLanguageHasTheWindowsTexts)
{
  for (const char* lang : kLanguages) {
    static std::string texts[TEXT_MAX];
    for (std::string& t : texts) t.clear();
    read_texts(lang, texts);
    const std::string& warheads = texts[638];
    EXPECT_EQ(warheads.find('|'), std::string::npos) << lang;
    EXPECT_EQ(std::count(warheads.begin(), warheads.end(), '-'), 4) << lang;
    for (int n : {368, 541, 556, 575, 598, 612, 613, 614, 619, 643, 644, 645, 743, 748})
      EXPECT_FALSE(texts[n].empty()) << lang << " " << n;
  }
}

class WeaponDisplay : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    read_texts("english", stl.text);
  }
  void expect_picture(const std::string& name)
  {
    const shot_image got = SHOT_grab(1024, 768);
    SHOT_write_png(dir.folder() + name + ".png", got);
    SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + name + ".png", got, 20000);
  }
};

TEST_F(WeaponDisplay, AttachmentSecondTab)
{
  veh_struct& v = veh[0];
  std::snprintf(v.wpn_name[12], sizeof v.wpn_name[12], "Tank.wpn");
  v.z_wpn_att[12] = 11.5f, v.x_wpn_att[12] = -6.25f, v.y_wpn_att[12] = -1.5f;
  v.wpn_att_con[12] = 3, v.wpn_att_prt[12] = 1;
  std::snprintf(v.wpn_name[15], sizeof v.wpn_name[15], "Dart.wpn");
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
    w.mis_fin_dihed[f][0] = 30.0f * f;
  }
  std::snprintf(pln_stg.weapn_name, sizeof pln_stg.weapn_name, "Dart.wpn");
  pln_stg.wbldW_tab = 0;
  open(PLN_WIN_BUILDER);
  frame();
  expect_picture("weapon_builder_tab0");
}

}  // namespace
