// The joystick and equipment window through the frame step's window
// dispatch: the centring page's null zones, damping sliders and console
// bars, and the equipment page opening and closing the console's port on the
// 1-Hz pulse; a screenshot of each tab.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "HL_GRAPH_text.h"
#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_frame.h"
#include "WINDOWS_joy.h"
#include "settings_window_fixture.h"
#include "text_boxes.h"

namespace {

void dispatch() { SIM_default_steps().manage_window(WIN_JOYSTICK); }

class JoyWindowDisplay : public SettingsWindowDisplay {
protected:
  void SetUp() override
  {
    SettingsWindowDisplay::SetUp();
    if (IsSkipped()) return;
    HW_reset_state();
    open(WIN_JOYSTICK);
    mnw.prd_UI = 0.05f;
    mnw.puff1 = 0;
  }
  void TearDown() override
  {
    HW_reset_state();
    unsetenv("ZN_COM1");
    SettingsWindowDisplay::TearDown();
  }
};

}  // namespace

TEST_F(JoyWindowDisplay, NullZonesFollowTheStickUpToAFifthAndFallBackWhenItRests)
{
  stg.joyW_tab = JOYW_TAB_CENTRING;
  mnw.joy_null_rat[0] = 0.0f;
  mnw.axis[1] = 0.05f;
  for (int f = 0; f < 40; ++f) frame(dispatch);
  EXPECT_NEAR(mnw.joy_null_rat[0], 0.05f, 1e-6f);
  mnw.axis[1] = -1.0f;
  frame(dispatch);
  EXPECT_FLOAT_EQ(mnw.joy_null_rat[0], 0.2f);
  mnw.axis[1] = 0.0f;
  frame(dispatch);
  EXPECT_FLOAT_EQ(mnw.joy_null_rat[0], 0.2f * 0.95f);
  for (int f = 0; f < 9; ++f) frame(dispatch);
  EXPECT_NEAR(mnw.joy_null_rat[0], 0.2f * std::pow(0.95f, 10.0f), 1e-6f);
}

TEST_F(JoyWindowDisplay, DampingSlidersShowTheStabilityLeftAndConsoleBarsShowTheQuadrant)
{
  stg.joyW_tab = JOYW_TAB_CENTRING;
  // The roll damping slider (x 330, 160 wide, y 580) dragged to 0.3.
  frame(dispatch, 330 + 0.3f * 160, 580, 1);
  frame(dispatch);
  EXPECT_NEAR(mnw.damp_rat[1], 0.7f, 1e-5f);

  mnw.eq_pfc_throt = 2;
  veh[0].throt_max_FWD = 0.8f;
  veh[0].RSC_mingreen_PROP = veh[0].RSC_redline_PROP = 250.0f;
  flt[0].CONT_thro_ref[0] = 0.4f;
  flt[0].CONT_mixt[0] = 0.7f;
  frame(dispatch);
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(mnw.axis[19 + k], 0.5f) << k;
  EXPECT_FLOAT_EQ(mnw.axis[15], 0.5f);
  EXPECT_FLOAT_EQ(mnw.axis[23], 0.7f);
  shot("joy_centring");
}

TEST_F(JoyWindowDisplay, TickingTheConsoleOpensItsPortWithinASecondAndUntickingClosesIt)
{
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  setenv("ZN_COM1", ptsname(master), 1);
  stg.joyW_tab = JOYW_TAB_EQUIPMENT;
  for (int n = 0; n < 6; ++n) nav.power[n] = 1;

  // The yoke and the switch panel ticked; the next 1-Hz pulse opens the port.
  click(dispatch, 160, 472 + 4);
  click(dispatch, 160, 358 + 4);
  EXPECT_EQ(mnw.eq_pfc_yoke, 1);
  EXPECT_EQ(mnw.eq_pfc_switches, 1);
  EXPECT_EQ(serial_open, 0);
  mnw.puff1 = 1;
  frame(dispatch);
  mnw.puff1 = 0;
  EXPECT_EQ(serial_open, 1);
  mnw.puff20 = 1;
  update_hardware_out();
  pollfd p{master, POLLIN, 0};
  ASSERT_GT(poll(&p, 1, 2000), 0);
  unsigned char first[2] = {};
  ASSERT_EQ(read(master, first, 2), 2);
  EXPECT_EQ(first[0], 0x78);
  EXPECT_EQ(first[1], 0xFA);
  shot("joy_equipment");

  click(dispatch, 160, 472 + 4);
  click(dispatch, 160, 358 + 4);
  mnw.puff1 = 1;
  frame(dispatch);
  EXPECT_EQ(serial_open, 0);
  close(master);
}

// A device that does not exist, with the window open for ten seconds: the
// port is retried every second and named once.
TEST_F(JoyWindowDisplay, AMissingPortIsNamedOnceWhileTheWindowRetriesIt)
{
  setenv("ZN_COM1", "/no/such/serial/device", 1);
  stg.joyW_tab = JOYW_TAB_EQUIPMENT;
  mnw.eq_pfc_yoke = mnw.eq_pfc_pedals = mnw.eq_pfc_switches = mnw.eq_pfc_centercon = 1;
  mnw.eq_pfc_throt = 11;
  for (int f = 0; f < 10 * 20; ++f) {
    mnw.puff1 = f % 20 == 0;
    frame(dispatch);
  }
  EXPECT_EQ(serial_open, 0);
  xer.flush();
  const std::string log = dir_.read("Error.out");
  EXPECT_EQ(log.find("/no/such/serial/device"), log.rfind("/no/such/serial/device")) << log;
  EXPECT_NE(log.find("/no/such/serial/device"), std::string::npos) << log;
}

TEST_F(JoyWindowDisplay, TheAssignmentTabShowsItsLabels)
{
  stg.joyW_tab = JOYW_TAB_ASSIGN;
  frame(dispatch);
  shot("joy_assign");
  EXPECT_EQ(stl.text[374], "Assignments");
}

// Each tab as the window opens on it, in each language with its own texts:
// no two lines of text share any room; on the assignment tab no text but a
// button's own reaches into a "Joy" button of the grid.
TEST_F(JoyWindowDisplay, NoTwoTextsOverlapOnAnyTabInAnyLanguage)
{
  for (int lang = 0; lang < LANG_COUNT; ++lang) {
    if (lang == LANG_KOREAN) continue;  // its window texts are the English ones
    SCOPED_TRACE(MACIBM_lang_folder(lang));
    mnw.lang = lang;
    MACIBM_setupforlang(0);
    for (const int tab : {JOYW_TAB_ASSIGN, JOYW_TAB_CENTRING, JOYW_TAB_EQUIPMENT}) {
      SCOPED_TRACE(tab);
      stg.joyW_tab = tab;
      frame(dispatch);
      TEXT_rec_start();
      frame(dispatch);
      TEXT_rec_stop();
      EXPECT_GT(TEXT_rec.lines.size(), 20u);
      EXPECT_EQ(TEXT_join(TEXT_overlapping_pairs(TEXT_rec.lines)), "");
      if (tab != JOYW_TAB_ASSIGN) continue;

      std::vector<TEXT_drawn> others;
      for (const TEXT_drawn& d : TEXT_rec.lines)
        if (d.text != "Joy") others.push_back(d);
      const float joy_dx = str_dx("Joy") + 21.0f;
      for (int b = 0; b < JOY_BUTTONS; ++b) {
        const float x = 350.0f + 40.0f * (b / 40), y = mnw.win_dy - 80.0f - 17.0f * (b % 40);
        btn_box box = BTN_action_box(x, y, joy_dx);
        box.x1 += mnw.win_x;
        box.x2 += mnw.win_x;
        box.y1 += mnw.win_y;
        box.y2 += mnw.win_y;
        EXPECT_EQ(TEXT_join(TEXT_lines_in_box(others, box)), "") << "button " << b;
      }
    }
  }
}
