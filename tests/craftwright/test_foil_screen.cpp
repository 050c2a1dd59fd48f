// The airfoil window through the program's frame: the rows of each tab, the
// pickers only for existing parts, and the one second value that the last
// variable-geometry box switched on chooses for every row.
#include <gtest/gtest.h>

#include <string>

#include "HL_TYPES.h"
#include "PLN_FOILS.h"
#include "PLN_STG.h"
#include "screen_fixture.h"

namespace {

class FoilScreen : public EditorScreen {
protected:
  void show(int tab)
  {
    pln_stg.foilW_tab = tab;
    open(900);
    frame();
  }
  static float row_y(int b) { return mnw.win_dy - 116 - 75.0f * b; }
  static void wing(int en)
  {
    veh[0].semilen_SEG[en] = 10;
    veh[0].Croot[en] = 5;
    veh[0].Ctip[en] = 3;
  }
  static std::string f(const char* name, int en) { return std::string(name) + "[" + std::to_string(en) + "]"; }
};

TEST_F(FoilScreen, EachTabShowsItsRows)
{
  const struct {
    int tab, rows;
  } cases[] = {{0, 8}, {1, 7}, {2, 8}};
  for (const auto& c : cases) {
    show(c.tab);
    for (int b = 0; b < 8; ++b) EXPECT_EQ(shown("row[" + std::to_string(b) + "]"), b < c.rows) << c.tab << " " << b;
  }
}

TEST_F(FoilScreen, MissingPartShowsItsFrameOnly)
{
  veh[0].semilen_SEG[22] = 0;
  wing(23);
  pln_stg.foilW_tab = 2;
  open(900);
  frame();
  frame();
  EXPECT_TRUE(shown("row[2]"));
  for (const char* n : {"Rafl0", "Rafl1", "Tafl0", "Tafl1", "varsweep"}) {
    EXPECT_FALSE(shown(f(n, 22))) << n;
    EXPECT_TRUE(shown(f(n, 23))) << n;
  }
}

TEST_F(FoilScreen, LastBoxSwitchedOnChoosesTheSecondValueOfEveryRow)
{
  veh_struct& v = veh[0];
  wing(9);
  wing(11);
  v.varsweep[9] = v.varsweep[11] = 1;
  v.vardihed[9] = v.vardihed[11] = 0;
  v.varinc[9] = v.varinc[11] = 0;
  pln_foil_dis = -1;
  show(1);
  frame();
  EXPECT_FALSE(shown("sweep2[9]"));
  // Variable dihedral on wing 11 (row 1) shows no sweeps any more.
  frame(835, row_y(1) + 16 + 4, 1);
  EXPECT_EQ(v.vardihed[11], 1);
  EXPECT_EQ(pln_foil_dis, 1);
  frame();
  EXPECT_TRUE(shown("dihed2[11]"));
  EXPECT_FALSE(shown("sweep2[9]"));
  EXPECT_FALSE(shown("sweep2[11]"));
  // Switching it off leaves the choice; sweep off and on brings sweeps back.
  frame(835, row_y(1) + 16 + 4, 1);
  EXPECT_EQ(pln_foil_dis, 1);
  frame(835, row_y(0) + 34 + 4, 1);
  frame(835, row_y(0) + 34 + 4, 1);
  EXPECT_EQ(v.varsweep[9], 1);
  frame();
  EXPECT_TRUE(shown("sweep2[9]"));
  EXPECT_TRUE(shown("sweep2[11]"));
}

}  // namespace
