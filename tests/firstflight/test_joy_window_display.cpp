// The joystick and equipment window in the running program: menu command 916
// opens it; its tabs are clicked; the centring page's pitch null zone follows
// the stick; ticking the console's yoke and switch panel on the equipment
// page opens the port (a pseudo-terminal the test plays the console on)
// within a second, the console reads the first frame, and unticking closes it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"
#include "text_boxes.h"

namespace {

constexpr unsigned kJoystickWindow = 916;
constexpr int kFramesASecond = 20;  // the child's clock moves 50 ms a frame

class JoyWindowHere : public PanelHere {
protected:
  JoyWindowHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

void click_tab(int t)
{
  const btn_box b = BTN_tab_box(t, 0, mnw.win_dy);
  HERE_click_in_window((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}

std::filesystem::path shots_dir;

void keep_shot(const std::string& name)
{
  SHOT_write_png((shots_dir / (name + ".png")).string(), SHOT_grab(mnw.x_res_now, mnw.y_res_now));
}

// The first two bytes the console is sent, waited for at most two seconds.
int first_two_bytes(int master)
{
  unsigned char b[2] = {};
  int got = 0;
  pollfd p{master, POLLIN, 0};
  while (got < 2 && poll(&p, 1, 2000) > 0) {
    const ssize_t n = read(master, b + got, static_cast<size_t>(2 - got));
    if (n <= 0) break;
    got += static_cast<int>(n);
  }
  return got == 2 ? b[0] * 256 + b[1] : -1;
}

void work_the_window(std::ostringstream& o)
{
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
  setenv("ZN_COM1", ptsname(master), 1);
  for (int n = 0; n < 6; ++n) nav.power[n] = 1;

  PLAT_post_message(PLAT_WM_COMMAND, kJoystickWindow, 0);
  SIM_frames(3);
  HERE_put(o, "window_open", mnw.top_win);
  click_tab(0);
  keep_shot("program_joy_assign");
  // One frame of the assignment tab through the program's own drawing.
  TEXT_rec_start();
  SIM_frames(1);
  TEXT_rec_stop();
  HERE_put(o, "assign_texts", static_cast<double>(TEXT_rec.lines.size()));
  const std::vector<std::string> overlaps = TEXT_overlapping_pairs(TEXT_rec.lines);
  HERE_put(o, "assign_text_overlaps", static_cast<double>(overlaps.size()));
  if (!overlaps.empty()) std::cerr << "overlapping texts:\n" << TEXT_join(overlaps);

  click_tab(1);
  HERE_put(o, "tab_centring", stg.joyW_tab);
  mnw.joy_null_rat[0] = 0.0f;
  mnw.axis[1] = 0.05f;
  SIM_frames(kFramesASecond);
  HERE_put(o, "null_held", mnw.joy_null_rat[0]);
  mnw.axis[1] = 1.0f;
  SIM_frames(1);
  HERE_put(o, "null_full", mnw.joy_null_rat[0]);
  keep_shot("program_joy_centring");
  mnw.axis[1] = 0.0f;
  SIM_frames(1);
  HERE_put(o, "null_released", mnw.joy_null_rat[0]);
  HERE_put(o, "prd_UI", mnw.prd_UI);

  click_tab(2);
  HERE_put(o, "tab_equipment", stg.joyW_tab);
  HERE_click_in_window(160, 472 + 4);
  HERE_click_in_window(160, 358 + 4);
  HERE_put(o, "yoke", mnw.eq_pfc_yoke);
  HERE_put(o, "switches", mnw.eq_pfc_switches);
  SIM_frames(kFramesASecond + 2);
  HERE_put(o, "open_after_a_second", serial_open);
  HERE_put(o, "first_bytes", first_two_bytes(master));
  keep_shot("program_joy_equipment");
  HERE_click_in_window(160, 472 + 4);
  HERE_click_in_window(160, 358 + 4);
  SIM_frames(kFramesASecond + 2);
  HERE_put(o, "open_after_unticking", serial_open);
  close(master);
}

}  // namespace

TEST_F(JoyWindowHere, MenuOpensItTabsWorkAndTheConsolePortFollowsItsBoxes)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(work_the_window);
  ASSERT_EQ(v.count("open_after_unticking"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("window_open"), 14);
  EXPECT_GT(v.at("assign_texts"), 300);  // 24 axis rows, 120 buttons, 119 functions
  EXPECT_EQ(v.at("assign_text_overlaps"), 0) << "listed on the standard error";
  EXPECT_EQ(v.at("tab_centring"), 1);
  EXPECT_NEAR(v.at("null_held"), 0.05, 1e-4);
  EXPECT_NEAR(v.at("null_full"), 0.2, 1e-6);
  EXPECT_NEAR(v.at("null_released"), 0.2 * (1.0 - v.at("prd_UI")), 1e-5);
  EXPECT_EQ(v.at("tab_equipment"), 2);
  EXPECT_EQ(v.at("yoke"), 1);
  EXPECT_EQ(v.at("switches"), 1);
  EXPECT_EQ(v.at("open_after_a_second"), 1);
  EXPECT_EQ(v.at("first_bytes"), 0x78FA);
  EXPECT_EQ(v.at("open_after_unticking"), 0);
}
