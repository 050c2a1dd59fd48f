// The failures window as the user works it: choosing a trigger mode raises
// the slot's value to the mode's lower limit once, the value can then be
// clicked lower, and the frame step's once-a-second check trips the slot on
// the value the window left; timers keep running with the window open; the
// engine groups show one row per engine; repair-all puts everything back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "SIM_MAIN_fail.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_rel.h"
#include "settings_window_fixture.h"

namespace {

// Window 7 is 756 high: row r of a tab lies at 756 - 90 - 40 r; the value
// field starts 85 right of its column, one digit column every 10 units.
constexpr float WIN_DY = 756;
float row_y(int row) { return WIN_DY - 90 - 40.0f * static_cast<float>(row); }

// What the drop-down at (x, y) does when the user picks item `mode` in its
// pop-up: the menu bar hands the choice back to the list of that place.
void pick(float x, float y, int mode)
{
  select_popup_code = static_cast<int>(y * 1024.0f + x);
  popup_menu_select = mode;
}

// One once-a-second evaluation of the frame step's failure check.
void evaluate()
{
  mnw.puff1 = 1;
  trigger_failures();
  mnw.puff1 = 0;
}

class FailuresWindowDisplay : public SettingsWindowDisplay {
protected:
  void SetUp() override
  {
    SettingsWindowDisplay::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    open(WIN_FAILURES);
    ASSERT_EQ(mnw.win_dy, WIN_DY);
    flt[0] = flt_struct{};
    veh[0].num_engines = 2;
    rel.real_MTBF_hours = 1.0e9f;  // no random failure during a test
    stg.relW_tab = 1;
  }
};

}  // namespace

// Slot 1 (tab 1, column 160, row 1) given each mode in turn from a value of
// 0 (or a value already above the limit), at 120 kt and 3000 ft.
TEST_F(FailuresWindowDisplay, ChoosingAModeRaisesTheValueToItsLimitOnce)
{
  struct Case {
    int mode;
    float before, after;
  } cases[] = {
      {FAIL_MODE_OWN, 0, 1},     {FAIL_MODE_TIMER, 0, 1},   {FAIL_MODE_SPEED, 0, 130}, {FAIL_MODE_SPEED, 500, 500},
      {FAIL_MODE_ALT, 0, 3100},  {FAIL_MODE_KEY, 7, 7},     {FAIL_MODE_MTBF, 7, 7},
  };
  const float y = row_y(1);
  for (const Case& c : cases) {
    flt[0].v_ind_kts = 120;
    flt[0].dob_ele = 3000.0 * con.fttomtrs;
    flt[0].fail_stat[1] = FLT_FAIL_FAILED;
    flt[0].fail_tm_v[1] = c.before;
    pick(160, y, c.mode);
    frame(manage_rel);
    EXPECT_EQ(flt[0].fail_stat[1], c.mode) << "mode " << c.mode;
    EXPECT_NEAR(flt[0].fail_tm_v[1], c.after, 0.01f) << "mode " << c.mode << " from " << c.before;
    // The limit holds in the frame of the choice only.
    flt[0].fail_tm_v[1] = 0;
    frame(manage_rel);
    if (c.mode >= FAIL_MODE_OWN && c.mode <= FAIL_MODE_ALT) {
      EXPECT_EQ(flt[0].fail_tm_v[1], 0) << "mode " << c.mode;
    }
    EXPECT_EQ(flt[0].fail_stat[1], c.mode);
  }
}

// Mode 3 chosen at 120 kt, then clicked down to 50 on the tens column: the
// slot fails at the first evaluation above 50 kt. Mode 4 left at 2000 ft by
// the window fails at the first evaluation above 2000 ft.
TEST_F(FailuresWindowDisplay, ClickedDownValuesTripAtTheNextEvaluation)
{
  const float y = row_y(1);
  flt[0].v_ind_kts = 120;
  pick(160, y, FAIL_MODE_SPEED);
  frame(manage_rel);
  ASSERT_NEAR(flt[0].fail_tm_v[1], 130, 0.01f);
  for (int k = 0; k < 8; ++k) click(manage_rel, 245 + 35, y - 5);
  EXPECT_NEAR(flt[0].fail_tm_v[1], 50, 0.01f);

  mnw.top_win = WIN_FAILURES;
  flt[0].v_ind_kts = 50;
  evaluate();
  EXPECT_EQ(flt[0].fail_stat[1], FAIL_MODE_SPEED) << "not above 50 kt yet";
  flt[0].v_ind_kts = 51;
  evaluate();
  EXPECT_EQ(flt[0].fail_stat[1], FLT_FAIL_FAILED);

  // Slot 2, row 2: altitude mode at 2000 ft, the aircraft climbing through it.
  flt[0].dob_ele = 1000.0 * con.fttomtrs;
  pick(160, row_y(2), FAIL_MODE_ALT);
  frame(manage_rel);
  ASSERT_NEAR(flt[0].fail_tm_v[2], 1100, 0.5f);
  for (int k = 0; k < 9; ++k) click(manage_rel, 245 + 25, row_y(2) + 10);
  ASSERT_NEAR(flt[0].fail_tm_v[2], 2000, 0.5f);
  flt[0].dob_ele = 1990.0 * con.fttomtrs;
  evaluate();
  EXPECT_EQ(flt[0].fail_stat[2], FAIL_MODE_ALT);
  flt[0].dob_ele = 2010.0 * con.fttomtrs;
  evaluate();
  EXPECT_EQ(flt[0].fail_stat[2], FLT_FAIL_FAILED);
}

// Mode 2 with one minute, the window open and drawn every frame of 1/4 s:
// the slot fails at the evaluation about a minute later.
TEST_F(FailuresWindowDisplay, TimerRunsDownWithTheWindowOpen)
{
  mnw.top_win = WIN_FAILURES;
  mnw.prd_FM = 0.25f;
  pick(160, row_y(3), FAIL_MODE_TIMER);
  frame(manage_rel);
  ASSERT_NEAR(flt[0].fail_tm_v[3], 1, 1e-6f);
  int failed_at = -1;
  for (int f = 1; f <= 300 && failed_at < 0; ++f) {
    mnw.puff1 = f % 4 == 0;
    trigger_failures();
    frame(manage_rel);
    if (flt[0].fail_stat[3] == FLT_FAIL_FAILED) failed_at = f;
  }
  mnw.puff1 = 0;
  ASSERT_GT(failed_at, 0) << "the timed slot never failed";
  EXPECT_NEAR(failed_at / 4.0, 60.0, 1.5);
}

// The repair button (918, 35 below the top) on any tab: every slot back to
// mode 0 and the over-speed flags cleared. The gear parts' tyre drag is held
// at 0 while the window is open, and other parts' left alone.
TEST_F(FailuresWindowDisplay, RepairAllAndTyreDrag)
{
  for (int tab : {0, 3, 5}) {
    stg.relW_tab = tab;
    for (int i = 0; i < FLT_FAIL_SLOTS; ++i) flt[0].fail_stat[i] = static_cast<char>(1 + i % 6);
    flt[0].over_vne = flt[0].over_vle = flt[0].over_vfe = 1;
    frame(manage_rel, 918, WIN_DY - 36);
    ASSERT_EQ(flt[0].fail_stat[0], 1) << "no click, no repair";
    click(manage_rel, 918, WIN_DY - 36);
    int left = 0;
    for (int i = 0; i < FLT_FAIL_SLOTS; ++i) left += flt[0].fail_stat[i] != 0;
    EXPECT_EQ(left, 0) << "tab " << tab;
    EXPECT_EQ(flt[0].over_vne + flt[0].over_vle + flt[0].over_vfe, 0) << "tab " << tab;
  }
  for (int p = 60; p < ACF_PARTS; ++p) flt[0].tire_drag_dis[p] = 3.0f;
  frame(manage_rel);
  for (int p = 60; p < ACF_PARTS; ++p) EXPECT_EQ(flt[0].tire_drag_dis[p], p >= 67 && p <= 72 ? 0.0f : 3.0f) << p;
}

// A mode list of the language file that lacks items must not move a slot to
// a mode the list can show: only the user's choice is stored.
TEST_F(FailuresWindowDisplay, ShortModeListLeavesTheModes)
{
  stl.text[93] = "random-own";
  flt[0].fail_stat[1] = FAIL_MODE_KEY;
  flt[0].fail_stat[2] = FLT_FAIL_FAILED;
  frame(manage_rel);
  EXPECT_EQ(flt[0].fail_stat[1], FAIL_MODE_KEY);
  EXPECT_EQ(flt[0].fail_stat[2], FLT_FAIL_FAILED);
}

TEST_F(FailuresWindowDisplay, TabsLookedAt)
{
  veh[0].num_engines = 4;
  for (int tab = 0; tab < REL_TABS; ++tab) {
    stg.relW_tab = tab;
    frame(manage_rel);
    shot("failures_tab_" + std::to_string(tab));
  }
}

// The engine groups of tabs 3 and 4 show a row per engine the aircraft has,
// engine e of a group one row below engine e - 1, the next group below them.
TEST(FailuresWindowRows, EngineGroupsFollowTheEngineCount)
{
  struct Case {
    int tab, engines;
    std::vector<int> slots;
  } cases[] = {
      {3, 2, {54, 55, 62, 63, 70, 71, 78, 79}},
      {4, 2, {102, 103, 110, 111, 118, 119, 126, 127}},
      {3, 1, {54, 62, 70, 78}},
      {4, 4, {102, 103, 104, 105, 110, 111, 112, 113, 118, 119, 120, 121, 126, 127, 128, 129}},
      {3, 8, {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69,
              70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85}},
      {3, 0, {}},
  };
  rel_row rows[REL_ROWS_MAX];
  for (const Case& c : cases) {
    const int n = REL_tab_rows(c.tab, c.engines, rows);
    std::vector<int> got;
    for (int k = 0; k < n; ++k) got.push_back(rows[k].slot);
    EXPECT_EQ(got, c.slots) << "tab " << c.tab << ", " << c.engines << " engines";
  }
  // Twin, tab 3: separation of engine 2 (slot 63) sits below the failure
  // rows, in the left column, on row 9; the shaft group in the right column.
  const int n = REL_tab_rows(3, 2, rows);
  ASSERT_EQ(n, 8);
  EXPECT_EQ(rows[3].slot, 63);
  EXPECT_EQ(rows[3].row, 9);
  EXPECT_EQ(rows[3].x, 160);
  EXPECT_EQ(rows[5].slot, 71);
  EXPECT_EQ(rows[5].row, 1);
  EXPECT_EQ(rows[5].x, 480);
}

// Every slot but 86 to 101 has exactly one row on exactly one tab with all
// eight engines, each with a name, and no two rows of a tab share a place.
TEST(FailuresWindowRows, EverySlotOnceWithAName)
{
  int seen[FLT_FAIL_SLOTS] = {};
  rel_row rows[REL_ROWS_MAX];
  for (int tab = 0; tab < REL_TABS; ++tab) {
    const int n = REL_tab_rows(tab, 8, rows);
    for (int k = 0; k < n; ++k) {
      ++seen[rows[k].slot];
      EXPECT_TRUE(rows[k].text > 0 || rows[k].literal) << rows[k].slot;
      for (int j = 0; j < k; ++j)
        EXPECT_FALSE(rows[j].x == rows[k].x && rows[j].row == rows[k].row) << rows[j].slot << " " << rows[k].slot;
    }
  }
  for (int s = 0; s < FLT_FAIL_SLOTS; ++s) EXPECT_EQ(seen[s], s >= 86 && s <= 101 ? 0 : 1) << "slot " << s;
  REL_tab_rows(5, 8, rows);
  EXPECT_EQ(rows[0].text, 828);   // slot 134, the first structural part
  REL_tab_rows(1, 8, rows);
  EXPECT_EQ(rows[9].text, 980);   // slot 9, the first radio
}
