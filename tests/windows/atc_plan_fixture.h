// The controller's region with a window to draw the radio menu in, the plan's
// timers forgotten, and the menu worked as the user works it: the mouse
// pointing at a line or cell and Return pressed.
#pragma once
#include "2_plot_frame_seams.h"
#include "EVENT.h"
#include "HL_GRAPH.h"
#include "Hl_MNW.h"
#include "plat_window.h"
#include "atc_respond_fixture.h"
#include "test_window.h"

class AtcPlanRegion : public AtcRegion {
protected:
  void SetUp() override
  {
    AtcRegion::SetUp();
    ASSERT_TRUE(TEST_open_window(1024, 768));
    evt_svc = EVENT_default_services();
    mnw.y_off = 0.0f;
    mnw.top_win = 0;
    ATC_plan_restart();
    atc.plan_apt_wrl = 1;
    msc.loc_apt_wrl = 0;
  }
  void TearDown() override
  {
    atc.menu_up = 0;
    mnw.top_win = 0;
    PLAT_release_window();
    AtcRegion::TearDown();
  }
  // The pointer over column col, row row of the menu (its top line at y 737).
  static void point_at(int col, int row)
  {
    mnw.mx = 15.0f + 170.0f * static_cast<float>(col);
    mnw.my = 737.0f - 10.0f * static_cast<float>(row) + 2.0f;
  }
  // One frame of the menu drawn over the outside view.
  static void draw_menu() { plot_atc_options(0); }
  // Opens the menu with Return if it is closed, points at the cell, draws a
  // frame and presses Return to choose it.
  static void choose(int col, int row)
  {
    if (!atc.menu_up) APPLICATION_handlekey(KEY_KIND_CHAR, 13);
    // The highlight follows the pointer only when it moves.
    mnw.mx = mnw.my = -100.0f;
    draw_menu();
    point_at(col, row);
    draw_menu();
    APPLICATION_handlekey(KEY_KIND_CHAR, 13);
  }
  static void choose_line(int line) { choose(0, line); }
  static int pick(int r, int a, int b) { return a + r * (b - a + 1) / 32768; }
  // The spoken frequency of draws r (hundredths) and r2 (megahertz).
  static std::string freq(int r, int r2)
  {
    std::string s;
    app_freq(&s, pick(r2, 118, 134), 5 * pick(r, 0, 19));
    return s;
  }
  static std::string squawk(const std::vector<int>& r, size_t at)
  {
    std::string s;
    for (size_t i = 0; i < 4; ++i) {
      if (i) s += ' ';
      s += static_cast<char>('0' + pick(r[at + i], 0, 7));
    }
    return s;
  }
};
