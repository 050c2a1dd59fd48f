// The failures, warnings and special-aircraft windows in the running
// program: each opens from its menu command, and a click posted as the window
// would post it changes what the window edits (a failure slot's mode through
// the repair button, a warning box, the refuelling heading).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_menus.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr unsigned kFailures = 906, kSpecialAircraft = 908, kWarnings = 917;

class SettingsWindowsHere : public PanelHere {
protected:
  SettingsWindowsHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

void open_from_menu(unsigned command)
{
  PLAT_post_message(PLAT_WM_COMMAND, command, 0);
  SIM_frames(3);
}

// The test's working folder: the child works inside the install folder.
std::filesystem::path shots_dir;

void keep_shot(const std::string& name)
{
  SHOT_write_png((shots_dir / (name + ".png")).string(), SHOT_grab(mnw.x_res_now, mnw.y_res_now));
}

void work_the_windows(std::ostringstream& o)
{
  // Failures: slot 1 set to fail above a speed and slot 60 already failed;
  // the repair button (918, 35 below the window's top) puts both back.
  open_from_menu(kFailures);
  HERE_put(o, "failures_open", mnw.top_win);
  flt[0].fail_stat[1] = 3;
  flt[0].fail_stat[60] = 6;
  stg.relW_tab = 1;
  SIM_frames(2);
  keep_shot("program_failures");
  HERE_click_in_window(918, mnw.win_dy - 36);
  HERE_put(o, "slot_1_mode", flt[0].fail_stat[1]);
  HERE_put(o, "slot_60_mode", flt[0].fail_stat[60]);
  // Slot 2's list (column 160, row 2) opened and its fourth item, "above
  // speed", picked in the pop-up: the value starts 10 kt above the speed.
  HERE_click_in_window(170, mnw.win_dy - 170 + 3);
  HERE_put(o, "popup_open", mnw.menu_up == MENU_POPUP ? 1 : 0);
  const float item_x = (mnw.itemx1[MENU_POPUP][3] + mnw.itemx2[MENU_POPUP][3]) / 2;
  const float item_y = (mnw.itemy1[MENU_POPUP][3] + mnw.itemy2[MENU_POPUP][3]) / 2;
  const float kias = flt[0].v_ind_kts;
  HERE_click_in_window(item_x, item_y);
  HERE_put(o, "slot_2_mode", flt[0].fail_stat[2]);
  HERE_put(o, "slot_2_above_speed", flt[0].fail_tm_v[2] - kias);
  keep_shot("program_failures_chosen");

  // Warnings: the over-speed box, the third of the column (y 343 in a window
  // 452 high).
  open_from_menu(kWarnings);
  HERE_put(o, "warnings_open", mnw.top_win);
  HERE_put(o, "warn_oV_before", stg.warn_oV);
  HERE_put(o, "warn_oG_before", stg.warn_oG);
  HERE_click_in_window(26, mnw.win_dy - 109 + 4);
  HERE_put(o, "warn_oV_after", stg.warn_oV);
  HERE_put(o, "warn_oG_after", stg.warn_oG);
  keep_shot("program_warnings");

  // Special aircraft: the hundreds column of the refuelling heading (225, 65).
  open_from_menu(kSpecialAircraft);
  HERE_put(o, "special_open", mnw.top_win);
  HERE_put(o, "heading_before", stg.ref_psi_true);
  HERE_click_in_window(230, 75);
  HERE_put(o, "heading_after", stg.ref_psi_true);
  keep_shot("program_special_aircraft");
}

}  // namespace

TEST_F(SettingsWindowsHere, MenuOpensEachWindowAndAClickChangesItsSetting)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(work_the_windows);
  ASSERT_EQ(v.count("heading_after"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("failures_open"), 7);
  EXPECT_EQ(v.at("slot_1_mode"), 0);
  EXPECT_EQ(v.at("slot_60_mode"), 0);
  EXPECT_EQ(v.at("popup_open"), 1);
  EXPECT_EQ(v.at("slot_2_mode"), 3);
  EXPECT_NEAR(v.at("slot_2_above_speed"), 10, 1);
  EXPECT_EQ(v.at("warnings_open"), 15);
  EXPECT_EQ(v.at("warn_oV_after"), 1 - v.at("warn_oV_before"));
  EXPECT_EQ(v.at("warn_oG_after"), v.at("warn_oG_before"));
  EXPECT_EQ(v.at("special_open"), 8);
  EXPECT_EQ(v.at("heading_after"), v.at("heading_before") + 100);
}
