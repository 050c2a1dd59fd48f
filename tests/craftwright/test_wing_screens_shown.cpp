// The lifting-surface screens as a user meets them: an airfoil picked through
// the open dialog of window 900 lands in its own table; every language has
// the screens' texts and lists; the systems, wing, control-surface and
// airfoil windows against pictures looked at and kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <cstdio>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_AFL.h"
#include "PLN_FOILS.h"
#include "PLN_STG.h"
#include "plat_events.h"
#include "screen_fixture.h"

namespace fs = std::filesystem;

namespace {

// Two sections whose tables differ; the dialog lists them in name order.
const char* const FOIL_A = "NACA 0010 Re20.afl";
const char* const FOIL_B = "NACA 23010 Re3 rough.afl";

class FoilPick : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    fs::create_directories(dir.path() / "Airfoils");
    for (const char* f : {FOIL_A, FOIL_B})
      fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Airfoils" / f, dir.path() / "Airfoils" / f);
    veh_struct& v = veh[0];
    v.semilen_SEG[9] = 10;
    v.Croot[9] = 5;
    v.Ctip[9] = 3;
    for (auto* names : {v.Rafl0, v.Rafl1, v.Tafl0, v.Tafl1}) std::snprintf(names[9], ACF_AFL_NAME_DIM, "%s", FOIL_A);
    for (int rt = 0; rt < 2; ++rt)
      for (int re = 0; re < 2; ++re) load_foil_for_part(FOIL_A, 0, 9, rt, re);
    pln_stg.foilW_tab = 1;
    open(900);
    frame();
  }
  void TearDown() override
  {
    PLAT_clear_messages();
    EditorScreen::TearDown();
  }
  // Clicks the picker at (x, y) and, in the dialog that opens on the part's
  // own section (the first of the two), clicks the second, one row below,
  // all through the event script.
  // until_picked: stop after the frame in which the pick reached *until_picked.
  void pick_through_dialog(float x, float y, const char* until_picked = nullptr)
  {
    wrk_path = afl_path;
    const int mx = static_cast<int>(x - 17), my = static_cast<int>(768 - (y + 3));
    const std::string script = "0 move " + std::to_string(mx) + " " + std::to_string(my) +
                               "\n1 ldown\n2 lup\n8 move 442 456\n9 ldown\n10 lup\n";
    std::string err;
    // Each pick's frames count from its own start.
    PLAT_clear_messages();
    ASSERT_EQ(PLAT_load_event_script(dir.write("pick.txt", script), &err), 1) << err;
    for (int f = 0; f < 14; ++f) {
      mnw.mouse_clicked = 0;
      mnw.mouse_lifted = 0;
      MACIBM_pump_messages();
      MACIBM_mouse_state();
      APPLICATION_update();
      if (until_picked && std::strcmp(until_picked, FOIL_B) == 0) return;
    }
  }
  static float row_y(int b) { return mnw.win_dy - 116 - 75.0f * b; }
  // The lift table [rt][re] of part 9 as it stands.
  static std::vector<float> table(int rt, int re)
  {
    const airfoil_struct& a = veh[0].afl[9];
    return std::vector<float>(std::begin(a.cl[rt][re]), std::end(a.cl[rt][re]));
  }
  // The lift table of a file read alone into a spare part.
  static std::vector<float> table_of(const char* file, int rt, int re)
  {
    load_foil_for_part(file, 0, 40, rt, re);
    const airfoil_struct& a = veh[0].afl[40];
    return std::vector<float>(std::begin(a.cl[rt][re]), std::end(a.cl[rt][re]));
  }
};

TEST_F(FoilPick, EachPickLoadsItsOwnTable)
{
  ASSERT_NE(table_of(FOIL_A, 0, 0), table_of(FOIL_B, 0, 0)) << "the fixture's sections must differ";
  const struct {
    float x, dy;
    char (veh_struct::*names)[ACF_PARTS][ACF_AFL_NAME_DIM];
    int rt, re;
  } cases[] = {
      {66, 0, &veh_struct::Rafl1, 0, 1},
      {66, 25, &veh_struct::Rafl0, 0, 0},
      {405, 0, &veh_struct::Tafl1, 1, 1},
      {405, 25, &veh_struct::Tafl0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rt) + " " + std::to_string(c.re));
    const std::vector<float> others[2] = {table(c.rt, 1 - c.re), table(1 - c.rt, c.re)};
    pick_through_dialog(c.x, row_y(0) + c.dy);
    EXPECT_STREQ((veh[0].*c.names)[9], FOIL_B);
    EXPECT_EQ(table(c.rt, c.re), table_of(FOIL_B, c.rt, c.re)) << "the picked file is in its own table";
    EXPECT_EQ(table(c.rt, 1 - c.re), others[0]) << "the pair's other table is left";
    EXPECT_EQ(table(1 - c.rt, c.re), others[1]);
  }
  EXPECT_EQ(mnw.top_win, 900) << "the dialog gives the window back";
}

TEST_F(FoilPick, FirstOfAPairUsedLeavesTheSecondUndrawnInThatFrame)
{
  veh_struct& v = veh[0];
  pick_through_dialog(66, row_y(0) + 25, v.Rafl0[9]);
  ASSERT_STREQ(v.Rafl0[9], FOIL_B);
  EXPECT_FALSE(shown("Rafl1[9]"));
  EXPECT_TRUE(shown("Tafl0[9]")) << "the tip pair is drawn as ever";
  EXPECT_TRUE(shown("Tafl1[9]"));
  mnw.mouse_clicked = 0;
  APPLICATION_update();
  EXPECT_TRUE(shown("Rafl1[9]")) << "the next frame draws it again";
}

TEST(WingScreenTexts, EveryLanguageHasTheScreensTextsAndLists)
{
  for (const char* lang : SCREEN_languages) {
    static std::string texts[TEXT_MAX];
    for (std::string& t : texts) t.clear();
    SCREEN_read_texts(lang, texts);
    const struct {
      int text, items;
    } lists[] = {{144, 4}, {145, 6}};
    for (const auto& l : lists) {
      const std::string& t = texts[l.text];
      EXPECT_EQ(t.find('|'), std::string::npos) << lang << " " << l.text;
      EXPECT_EQ(static_cast<int>(std::count(t.begin(), t.end(), '-')) + 1, l.items) << lang << " " << l.text;
    }
    for (int n : {37, 38, 100, 101, 109, 119, 122, 137, 150, 155, 165, 212, 215, 324, 358, 373, 385, 392, 397, 399,
                  403, 410, 411, 418, 422, 432, 433, 438, 444, 461, 529, 537, 583, 705, 721, 740, 742})
      EXPECT_FALSE(texts[n].empty()) << lang << " " << n;
  }
}

class WingScreensDisplay : public ScreenPictures {};

TEST_F(WingScreensDisplay, SystemsWingsControlsAndAirfoils)
{
  veh_struct& v = veh[0];
  v.semilen_SEG[9] = 20;
  v.Croot[9] = 6;
  v.Ctip[9] = 4;
  v.dihed1[9] = 5;
  v.els[9] = 4;
  v.flap[9][0] = v.flap[9][1] = 1;
  v.ail1[9][3] = 1;
  v.flap_type = 2;
  open(605);
  frame();
  expect_picture("systems_window");
  pln_stg.wingW_tab = 0;
  open(607);
  frame();
  frame();
  expect_picture("wings_tab0");
  open(616);
  frame();
  frame();
  expect_picture("controls_window");
  pln_stg.foilW_tab = 1;
  open(900);
  frame();
  expect_picture("airfoils_tab1");
}

}  // namespace
