// The wing, surface and pylon windows through the program's frame: the part
// each window and tab edits, the element columns and their check boxes, the
// element count, the pylon presence boxes, pylon locations relative to part
// 0 that showing the screen never moves, and the mirrored wing that follows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "PLN_SCREEN.h"
#include "PLN_STG.h"
#include "PLN_WINGS.h"
#include "screen_fixture.h"

namespace {

class WingScreens : public EditorScreen {
protected:
  void show(int win, int tab)
  {
    int labels[PLN_TABS_MAX];
    *PLN_tab_store(win, labels) = tab;
    open(win);
    frame();
  }
  // A click on check box (x, y) in this frame.
  void check(float x, float y) { frame(x, y + 4, 1); }
  // A click on digit column j of a number field at (x, y), up or down.
  void digit(float x, float y, int j, bool up) { frame(x + 10.0f * j + 5, up ? y + 10 : y - 8, 1); }
  // A part with a span, so that the derived data keeps it present.
  static void present(int en)
  {
    veh[0].semilen_SEG[en] = 10;
    veh[0].Croot[en] = 5;
    veh[0].Ctip[en] = 3;
  }
  static std::string at(const char* name, int en, int el)
  {
    return std::string(name) + "[" + std::to_string(en) + "][" + std::to_string(el) + "]";
  }
};

TEST_F(WingScreens, WindowAndTabChooseThePart)
{
  const struct {
    int win, tab, en;
  } cases[] = {{607, 0, 9},  {607, 1, 11}, {607, 2, 13}, {607, 3, 15}, {607, 4, 17}, {607, 5, 18},
               {607, 6, 19}, {608, 0, 20}, {608, 3, 23}, {608, 7, 27}, {609, 0, 28}, {609, 1, 36}};
  for (const auto& c : cases) {
    show(c.win, c.tab);
    const std::string en = "[" + std::to_string(c.en) + "]";
    for (const char* f : {"semilen_SEG", "Croot", "Ctip", "sweep1", "dihed1", "Xarm", "Yarm", "Zarm"})
      EXPECT_TRUE(shown(f + en)) << c.win << " " << c.tab << " " << f;
    EXPECT_EQ(shown("is_left" + en), c.win == 608) << c.win;
    // The root chord field edits exactly that part.
    const float before = veh[0].Croot[c.en];
    digit(100, 565, 2, true);
    EXPECT_FLOAT_EQ(veh[0].Croot[c.en], before + 1) << c.win << " " << c.tab;
  }
}

TEST_F(WingScreens, ElementColumnsStandInStepsAndLabelOnlyTheFirst)
{
  veh_struct& v = veh[0];
  present(11);
  v.els[11] = 4;
  std::memset(v.slat[11], 0, sizeof v.slat[11]);
  stl.text[112] = "slat|(on) { A slat.";
  show(607, 1);
  for (int el = 0; el < 4; ++el) {
    std::string label;
    ASSERT_TRUE(shown(at("slat", 11, el), &label)) << el;
    EXPECT_EQ(label, el == 0 ? "slat| { A slat." : "| { A slat.") << el;
  }
  EXPECT_FALSE(shown(at("slat", 11, 4)));
  for (int el = 0; el < 4; ++el) {
    check(PLN_element_x(el) + 16, 170);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(v.slat[11][k], k <= el) << el << " " << k;
  }
}

TEST_F(WingScreens, FlapAndAileronsExcludeEachOther)
{
  veh_struct& v = veh[0];
  present(9);
  v.els[9] = 3;
  const float x = PLN_element_x(1) + 16;
  v.ail1[9][1] = v.ail2[9][1] = 1;
  v.flap[9][1] = 0;
  show(607, 0);
  check(x, 190);  // flap on
  EXPECT_EQ(v.flap[9][1], 1);
  EXPECT_EQ(v.ail1[9][1], 0);
  EXPECT_EQ(v.ail2[9][1], 0);
  check(x, 310);  // aileron 2 on
  EXPECT_EQ(v.ail2[9][1], 1);
  EXPECT_EQ(v.flap[9][1], 0);
  check(x, 190);
  check(x, 330);  // aileron 1 on
  EXPECT_EQ(v.ail1[9][1], 1);
  EXPECT_EQ(v.flap[9][1], 0);
  // The neighbours are left alone.
  EXPECT_EQ(v.flap[9][0] + v.ail1[9][0] + v.flap[9][2] + v.ail1[9][2], 0);
}

TEST_F(WingScreens, ElementCountHeldInRangeAndHiddenElementsKeepTheirFlags)
{
  veh_struct& v = veh[0];
  present(13);
  v.els[13] = 10;
  v.elev[13][9] = 1;
  v.elev[13][5] = 1;
  show(607, 2);
  digit(40, 365, 1, true);
  EXPECT_EQ(v.els[13], 10);
  v.els[13] = 5;
  frame();
  EXPECT_FALSE(shown(at("elev", 13, 5)));
  EXPECT_EQ(v.elev[13][5], 1);
  EXPECT_EQ(v.elev[13][9], 1);
  v.els[13] = 2;
  frame();
  digit(40, 365, 1, false);
  EXPECT_EQ(v.els[13], 2);
  EXPECT_TRUE(shown(at("elev", 13, 1)));
  EXPECT_FALSE(shown(at("elev", 13, 2)));
}

TEST_F(WingScreens, AbsentPartShowsPlanformButNoColumns)
{
  veh_struct& v = veh[0];
  for (int en : {18, 19}) v.part_eq[en] = 0, v.semilen_SEG[en] = 0, v.els[en] = 4;
  show(607, 5);
  EXPECT_TRUE(shown("semilen_SEG[18]"));
  EXPECT_TRUE(shown("Zarm[18]"));
  EXPECT_FALSE(shown("els[18]"));
  EXPECT_FALSE(shown(at("flap", 18, 0)));
}

TEST_F(WingScreens, PylonWindowShowsOneBoxPerThrustPoint)
{
  veh_struct& v = veh[0];
  const struct {
    int points;
  } cases[] = {{0}, {1}, {4}, {8}};
  for (const auto& c : cases) {
    v.num_thrustpoints = c.points;
    show(609, 1);
    for (int el = 0; el < 8; ++el) {
      std::string label;
      EXPECT_EQ(shown("part_eq[" + std::to_string(36 + el) + "]", &label), el < c.points) << c.points << " " << el;
      if (el > 0 && el < c.points) {
        EXPECT_EQ(label, "");
      }
      if (el == 0 && c.points > 0) {
        EXPECT_EQ(label, stl.text[385]);
      }
    }
    EXPECT_FALSE(shown("els[36]"));
  }
  v.num_thrustpoints = 2;
  for (int en = 36; en < 44; ++en) present(en);
  v.part_eq[37] = 0;
  show(609, 1);
  check(190, 50);
  EXPECT_EQ(v.part_eq[37], 1);
}

TEST_F(WingScreens, PylonLocationIsRelativeToPartZero)
{
  veh_struct& v = veh[0];
  v.Xarm[0] = 3.5f, v.Yarm[0] = -2.25f, v.Zarm[0] = 12.0f;
  v.Xarm[28] = 3.5f, v.Yarm[28] = -2.25f, v.Zarm[28] = 12.0f;
  show(609, 0);
  digit(480, 565, 2, true);  // relative lateral arm 0 -> 1
  EXPECT_FLOAT_EQ(v.Xarm[28], 4.5f);
  EXPECT_FLOAT_EQ(v.Yarm[28], -2.25f);
  EXPECT_FLOAT_EQ(v.Zarm[28], 12.0f);
  EXPECT_FLOAT_EQ(v.Xarm[0], 3.5f);
}

TEST_F(WingScreens, ShowingThePylonWindowNeverMovesThePylon)
{
  veh_struct& v = veh[0];
  // Values whose difference and sum do not give the stored value back.
  v.Xarm[0] = 0.1f, v.Yarm[0] = 1e-3f, v.Zarm[0] = 123.456f;
  v.Xarm[28] = 7.3f, v.Yarm[28] = -0.7f, v.Zarm[28] = 1.1f;
  ASSERT_NE((v.Zarm[28] - v.Zarm[0]) + v.Zarm[0], v.Zarm[28]);
  const float x = v.Xarm[28], y = v.Yarm[28], z = v.Zarm[28];
  show(609, 0);
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(std::memcmp(&v.Xarm[28], &x, sizeof x), 0);
  EXPECT_EQ(std::memcmp(&v.Yarm[28], &y, sizeof y), 0);
  EXPECT_EQ(std::memcmp(&v.Zarm[28], &z, sizeof z), 0);
}

TEST_F(WingScreens, MirroredWingFollowsAfterAFrame)
{
  veh_struct& v = veh[0];
  present(9);
  v.Xarm[9] = 2.0f;
  show(607, 0);
  digit(480, 565, 2, true);
  frame();
  EXPECT_FLOAT_EQ(v.Xarm[9], 3.0f);
  EXPECT_FLOAT_EQ(v.Xarm[8], -3.0f);
}

}  // namespace
