// The frame every parameter screen shares, through the program's frame
// entry: the flag a click raises, the tab strip's hits and the undo purge,
// and the tab kept in the preference file.
#include <gtest/gtest.h>

#include <algorithm>

#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "IO_PRF.h"
#include "PLN_KEYS.h"
#include "PLN_SCREEN.h"
#include "PLN_STG.h"
#include "screen_fixture.h"

namespace {

class ScreenFrame : public EditorScreen {
protected:
  // One undo step made before each click; a purge leaves none.
  static void one_step()
  {
    UNDO_PurgeUndo();
    UNDO_BeginCommand("Before the click.");
    UNDO_CompleteCommand();
  }
  static int purges() { return UNDO_undo_stack().empty() ? 1 : 0; }
};

TEST_F(ScreenFrame, AClickMarksWhatTheWindowEdits)
{
  const struct {
    int win;
    float mx, my;
    int acf, wpn;
  } cases[] = {
      {908, 500, 300, 0, 1},  // anywhere in the weapon builder
      {908, 62, -1, 0, 1},    // in it, on no widget
      {604, 900, 10, 1, 0},   // an empty spot
      {604, 62, 0, 1, 0},     // its tab strip (y set below)
      {600, 300, 300, 1, 0},  // a window without tabs
      {0, 300, 300, 0, 0},    // no window: nothing is edited
  };
  for (const auto& c : cases) {
    pln_stg.acf_mod = pln_stg.wpn_mod = 0;
    if (c.win) open(c.win);
    else mnw.top_win = 0;
    frame();  // no click: no flag
    EXPECT_EQ(pln_stg.acf_mod + pln_stg.wpn_mod, 0) << c.win;
    frame(c.mx, c.my == 0 ? mnw.win_dy - 38 : c.my, 1);
    EXPECT_EQ(pln_stg.acf_mod, c.acf) << c.win << " at " << c.mx << "," << c.my;
    EXPECT_EQ(pln_stg.wpn_mod, c.wpn) << c.win << " at " << c.mx << "," << c.my;
  }
}

TEST_F(ScreenFrame, TabsAreHitWithinTheirBoxAndPurgeTheUndoHistory)
{
  open(604);
  const float y = mnw.win_dy - 38;
  // Neighbouring boxes overlap by two units, so the outer edges are tried
  // on the first and the last tab.
  const float c0 = 62, c2 = 62 + 88 * 2;
  const struct {
    float mx, my;
    int tab;  // -1: none
  } hits[] = {{c0 - 50, y, 0},      {c0 - 51, y, -1},     {c2 + 40, y, 2},      {c2 + 41, y, -1},
              {c0, y + 13, 0},      {c0, y + 14, -1},     {c2, y - 13, 2},      {c2, y - 14, -1},
              {62 + 88, y + 13, 1}, {62 + 88, y - 13, 1}, {62 + 88, y - 14, -1}, {62 + 88 - 10, y, 1}};
  for (const auto& h : hits) {
    pln_stg.engnW_tab = h.tab == 2 ? 0 : 2;
    const int before = pln_stg.engnW_tab;
    one_step();
    frame(h.mx, h.my, 1);
    EXPECT_EQ(pln_stg.engnW_tab, h.tab < 0 ? before : h.tab) << h.mx << "," << h.my;
    EXPECT_EQ(purges(), h.tab < 0 ? 0 : 1) << h.mx << "," << h.my;
  }
  // The tab already shown purges all the same.
  pln_stg.engnW_tab = 1;
  one_step();
  frame(62 + 88, y, 1);
  EXPECT_EQ(pln_stg.engnW_tab, 1);
  EXPECT_EQ(purges(), 1);
  // A third tab does not exist in a window of two.
  open(601);
  pln_stg.limsW_tab = 0;
  one_step();
  frame(62 + 88 * 2, y, 1);
  EXPECT_EQ(pln_stg.limsW_tab, 0);
  EXPECT_EQ(purges(), 0);
}

TEST_F(ScreenFrame, TheChosenTabOutlivesTheRunAndReopens)
{
  open(604);
  frame(62 + 88, mnw.win_dy - 38, 1);
  ASSERT_EQ(pln_stg.engnW_tab, 1);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  pln_stg.engnW_tab = 0;
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
  EXPECT_EQ(pln_stg.engnW_tab, 1);
  mnw.top_win = 0;
  veh[0].num_thrustpoints = 1;
  open(604);
  frame();
  EXPECT_TRUE(shown("Zarm[0]"));  // the thrust points' tab
  // A tab store naming a tab the window lacks shows its first tab.
  pln_stg.engnW_tab = 7;
  frame();
  EXPECT_EQ(pln_stg.engnW_tab, 0);
  EXPECT_TRUE(shown("auto_omega_idle") || !veh[0].auto_rpm_EQ);
}

TEST_F(ScreenFrame, TabStoresAndStripHeight)
{
  int labels[PLN_TABS_MAX];
  EXPECT_EQ(PLN_tab_store(604, labels), &pln_stg.engnW_tab);
  EXPECT_EQ(labels[0], 702);
  EXPECT_EQ(labels[2], 704);
  EXPECT_EQ(labels[3], -1);
  EXPECT_EQ(PLN_tab_store(908, labels), &pln_stg.wbldW_tab);
  EXPECT_EQ(labels[3], 748);
  EXPECT_EQ(PLN_tab_store(608, labels), &pln_stg.addiW_tab);
  EXPECT_EQ(labels[7], 719);
  EXPECT_EQ(PLN_tab_store(614, labels), &pln_stg.fairW_tab);
  EXPECT_EQ(labels[0], 423);
  EXPECT_EQ(labels[5], 502);
  for (int win : {0, 600, 602, 605, 620, 902})
    EXPECT_EQ(PLN_tab_store(win, labels), nullptr) << win;
  EXPECT_EQ(labels[0], -1);
}

}  // namespace
