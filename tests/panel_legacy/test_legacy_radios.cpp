// The legacy radio stack run through the panel pass with the real handlers:
// the audio selector, the NAV, COM, ADF and combined heads, the transponder
// faces and the timers, clicked with a scripted mouse and read back from the
// kit's recording.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "IO_UTILS.h"
#include "HL_TYPES.h"
#include "hl_helpers.h"
#include "legacy_radio_fixture.h"
#include "ol_radios.h"
#include "ol_timer.h"
#include "ol_xpndr.h"

namespace {

// ---- audio panel --------------------------------------------------------

TEST_F(LegacyRadios, AudioPanelButtonsAndLamps)
{
  nav.audio_sel = 99, nav.marker_aud = 0;
  frame({211});
  EXPECT_TRUE(lamps().empty());
  click({211}, -17, 6);
  EXPECT_EQ(nav.audio_sel, 10);
  EXPECT_EQ(lamps(), std::vector<int>{0});

  // Every selector button of both layouts sets its code and lights its lamp.
  struct button_case {
    int type;
    float x, y;
    int sel, lamp;
  };
  const button_case cases[] = {{211, 10, -6, 1, 3}, {211, 37, 6, 2, 4}, {211, 64, 6, 5, 6},
                               {212, -56, 2, 11, 1}, {212, 32, 2, 3, 5}, {212, 54, 2, 5, 6}};
  for (const button_case& c : cases) {
    click({c.type}, c.x, c.y);
    EXPECT_EQ(nav.audio_sel, c.sel) << c.type << " " << c.x;
    frame({c.type});
    EXPECT_EQ(lamps(), std::vector<int>{c.lamp}) << c.type << " " << c.x;
  }

  // The marker button: any non-zero value turns off, 0 turns on; the lamp
  // follows in the same frame.
  nav.audio_sel = 99;
  for (int before : {1, 7, 0}) {
    nav.marker_aud = before;
    click({212}, 76, 2);
    EXPECT_EQ(nav.marker_aud, before == 0 ? 1 : 0) << before;
    EXPECT_EQ(lamps(), before == 0 ? std::vector<int>{7} : std::vector<int>{}) << before;
  }
}

TEST_F(LegacyRadios, PowerGatesAudioPanelAndHeads)
{
  nav.audio_sel = 10, nav.Nfreq[0] = 11030;
  // Electrical failure: neither draws nor reacts.
  flt[0].fail_stat[44] = 6;
  click({211, 215}, -17, -6);
  EXPECT_TRUE(OLD_rec.calls.empty());
  EXPECT_EQ(nav.audio_sel, 10);
  // Avionics off: the heads are dark, the audio panel works.
  flt[0].fail_stat[44] = 0, stg.avionics = 0;
  click({211, 215}, -17, -6);
  EXPECT_EQ(nav.audio_sel, 11);
  EXPECT_EQ(lamps(), (std::vector<int>{0, 1}));  // COM 1's lamp was drawn before the click
  EXPECT_TRUE(drawn(OLD_draw_kind::glyph).empty());
  stg.avionics = 1;
  frame({215});
  EXPECT_EQ(text(), "11030");
}

// ---- NAV and COM heads ---------------------------------------------------

TEST_F(LegacyRadios, TwoRingKnobStepsStandbyMegahertzAndHundredths)
{
  // Outer ring on the standby NAV head (knob at (15, -22)): up past 117 to
  // 108 and down past 108 to 117; the active frequency stays.
  nav.Nfreq[0] = 11030, nav.NfreqSTDBY[0] = 11750;
  click({216}, 27, -22);
  EXPECT_EQ(nav.NfreqSTDBY[0], 10850);
  click({216}, 3, -22);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11750);
  EXPECT_EQ(nav.Nfreq[0], 11030);
  // COM: 136 up gives 118.
  nav.CfreqSTDBY[1] = 13625;
  click({222}, 27, -22);
  EXPECT_EQ(nav.CfreqSTDBY[1], 11825);

  // The inner knob steps the hundredths on the 25 kHz grid within the MHz.
  nav.NfreqSTDBY[0] = 11000;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) click({216}, 17, -21), seen.push_back(nav.NfreqSTDBY[0]);
  EXPECT_EQ(seen, (std::vector<int>{11002, 11005, 11007, 11010}));
  nav.NfreqSTDBY[0] = 11097;
  click({216}, 17, -21);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11000);
  click({216}, 13, -23);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11097);

  // Holding the button steps nothing.
  mnw.mx = OX + 17, mnw.my = OY - 21, mnw.now_dragging = mnw.delay_dragging = 1;
  frame({216});
  mouse_away();
  EXPECT_EQ(nav.NfreqSTDBY[0], 11097);
}

TEST_F(LegacyRadios, SingleHeadTunesActiveStandbyWaitsForFlipFlop)
{
  nav.Nfreq[1] = 11000;
  click({217}, 22, -15);  // single NAV 2: the ring steps the active MHz
  EXPECT_EQ(nav.Nfreq[1], 11100);

  // NAV/COM 1 with standby: the COM knob at (-24, -22) tunes the standby;
  // its flip-flop at (-15, 20) swaps, and the swap shows from the next frame.
  nav.Cfreq[0] = 12000, nav.CfreqSTDBY[0] = 12100, nav.Nfreq[0] = 11000, nav.NfreqSTDBY[0] = 11500;
  click({224}, -12, -22);
  EXPECT_EQ(nav.CfreqSTDBY[0], 12200);
  EXPECT_EQ(nav.Cfreq[0], 12000);
  click({224}, -15, 20);
  EXPECT_EQ(nav.Cfreq[0], 12200);
  EXPECT_EQ(nav.CfreqSTDBY[0], 12000);
  EXPECT_EQ(nav.Nfreq[0], 11000);  // the NAV flip-flop was not hit
  EXPECT_EQ(text(), "1100012000" "1150012200");  // drawn before the swap
  frame({224});
  EXPECT_EQ(text(), "1100012200" "1150012000");
  // The NAV flip-flop at (65, 20).
  click({224}, 65, 20);
  EXPECT_EQ(nav.Nfreq[0], 11500);

  // Where the digits land: active at (-31, 23) and standby 10 below.
  frame({216});
  const auto g = drawn(OLD_draw_kind::glyph);
  ASSERT_EQ(g.size(), 12u);
  EXPECT_FLOAT_EQ(g[0].x, OX - 31);
  EXPECT_FLOAT_EQ(g[0].y, OY + 23 - 2);
  EXPECT_FLOAT_EQ(g[6].y, OY + 13 - 2);
  EXPECT_EQ(g[0].state, OLD_CS_Q);
}

// ---- ADF heads ------------------------------------------------------------

TEST_F(LegacyRadios, StandbyAdfCursorIsSharedAndStepsItsDigit)
{
  nav.NfreqSTDBY[2] = 359, nav.Nfreq[2] = 200;
  click({228}, 4, -21);  // ring's decrease half: hundreds back to units
  EXPECT_EQ(OLD_radios.adf_digit, 3);
  const auto underscore = [] {
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
      if (d.id == 11) return d.x - OX;
    return -999.0f;
  };
  EXPECT_FLOAT_EQ(underscore(), -3.0f);
  click({228}, 18, -20);  // inner knob's increase half: units 9 to 0, no carry
  EXPECT_EQ(nav.NfreqSTDBY[2], 350);
  // ADF 2's head shares the cursor.
  nav.NfreqSTDBY[3] = 111;
  click({230}, 18, -20);
  EXPECT_EQ(nav.NfreqSTDBY[3], 112);
  EXPECT_FLOAT_EQ(underscore(), -3.0f);
  click({228}, 20, 18);  // flip-flop
  EXPECT_EQ(nav.Nfreq[2], 350);
  EXPECT_EQ(nav.NfreqSTDBY[2], 200);
}

TEST_F(LegacyRadios, SingleAdfHeadKeepsThreeDigits)
{
  // Kept as the panel has always done: the head rebuilds the active
  // frequency from its last three digits every powered frame.
  nav.Nfreq[2] = 1020;
  frame({227});
  EXPECT_EQ(nav.Nfreq[2], 20);
  EXPECT_EQ(text(), "020");
  // The digit boxes: the tens box's lower-left half steps it down.
  nav.Nfreq[2] = 350;
  click({227}, -3, -13);
  EXPECT_EQ(nav.Nfreq[2], 340);
  EXPECT_EQ(mnw.cursor_type, 2);
}

// ---- combined heads -------------------------------------------------------

TEST_F(LegacyRadios, CombinedHeadsShareTheirRadio)
{
  nav.Nfreq[3] = 250, nav.NfreqSTDBY[3] = 300;
  click({231, 231}, 9, -27);  // ADF 2
  EXPECT_EQ(OLD_radios.mode, 5);
  frame({231, 231});
  EXPECT_EQ(lamps(), (std::vector<int>{5, 15, 5, 15}));
  EXPECT_EQ(text().substr(0, 6), "250300");

  // On the small head the NAV rows overlap: the later button wins.
  click({474}, -37, -5);
  EXPECT_EQ(OLD_radios.mode, 1);
  // It tunes only the standby; the flip-flop swaps.
  nav.Nfreq[1] = 11000, nav.NfreqSTDBY[1] = 11200;
  click({474}, 49, 0);
  EXPECT_EQ(nav.NfreqSTDBY[1], 11300);
  EXPECT_EQ(nav.Nfreq[1], 11000);
  click({474}, 0, 14);
  EXPECT_EQ(nav.Nfreq[1], 11300);
}

// ---- transponder ------------------------------------------------------------

class LegacyTransponder : public LegacyRadios {
protected:
  void SetUp() override
  {
    LegacyRadios::SetUp();
    stg.tran_mode = 3, stg.tran_alpha = 0.0f, stg.tran_ID = 0, stg.tran_wink_time_left = 0.0f;
  }
  // Key k (0..8: 1, 2, 3, 4, 5, 6, 7, 0, CLR) of the large keypad.
  void key(int k)
  {
    click({241}, -30.0f + 14.0f * static_cast<float>(k % 3), 11.0f - 15.0f * static_cast<float>(k / 3));
  }
};

TEST_F(LegacyTransponder, KeypadEntersCodes)
{
  nav.transponder = 1200;
  for (int k : {6, 6, 7, 7}) key(k);
  EXPECT_EQ(nav.transponder, 7700);
  EXPECT_EQ(OLD_xpndr.entry, 0);
  EXPECT_EQ(text(), "7700");  // a key shows at once
  key(0);
  EXPECT_EQ(nav.transponder, 1700);
  // CLR, then 1 2 0 0, from any entry position.
  key(1);
  ASSERT_EQ(OLD_xpndr.entry, 2);
  for (int k : {8, 0, 1, 7, 7}) key(k);
  EXPECT_EQ(nav.transponder, 1200);
  // The small keypad shares the entry position.
  key(0);
  click({475}, -27, 10);  // its key 2
  EXPECT_EQ(nav.transponder, 1200);
  EXPECT_EQ(OLD_xpndr.entry, 2);
  // A click on the shared edge of two key columns enters both keys.
  key(8);
  click({241}, -23, 11);
  EXPECT_EQ(nav.transponder / 100, 12);
  EXPECT_EQ(OLD_xpndr.entry, 2);
}

TEST_F(LegacyTransponder, KnobFacesWrapDigitsAndSelection)
{
  // Four knobs: the thousands knob at (-37, -11).
  nav.transponder = 7123;
  click({239}, -33, -9);
  EXPECT_EQ(nav.transponder, 123);
  click({239}, -41, -13);
  EXPECT_EQ(nav.transponder, 7123);
  // Double knob: the ring steps the selection round, the inner knob the digit.
  click({240}, 4, -21);
  EXPECT_EQ(OLD_xpndr.knob_digit, 3);
  click({240}, 28, -21);
  EXPECT_EQ(OLD_xpndr.knob_digit, 0);
  click({240}, 18, -20);
  EXPECT_EQ(nav.transponder, 123);
  // Two double-knob faces share it.
  click({240, 240}, 28, -21);
  EXPECT_EQ(OLD_xpndr.knob_digit, 2);

  // Kept: codes that do not fit four octal digits are rewritten each frame.
  struct fold_case {
    int type, before, after;
  };
  for (fold_case c : {fold_case{239, 1289, 1201}, {241, 12345, 2345}, {475, 12345, 2345}}) {
    nav.transponder = c.before;
    frame({c.type});
    EXPECT_EQ(nav.transponder, c.after) << c.type;
  }
}

TEST_F(LegacyTransponder, ModeKnobIdentAndReplyLight)
{
  // The mode knob (62, -2) on the four-knob face stops at 4 and at 0.
  stg.tran_mode = 4;
  click({239}, 66, 0);
  EXPECT_EQ(stg.tran_mode, 4);
  stg.tran_mode = 0;
  click({239}, 58, -4);
  EXPECT_EQ(stg.tran_mode, 0);

  // Off, avionics off or no bus power: only the mode knob is drawn; ident
  // still works.
  struct dark_case {
    int mode, avionics, failed;
  };
  for (dark_case c : {dark_case{0, 1, 0}, {2, 0, 0}, {2, 1, 6}}) {
    stg.tran_mode = c.mode, stg.avionics = c.avionics, flt[0].fail_stat[44] = c.failed;
    stg.tran_alpha = 1.0f, stg.tran_ID = 0, stg.tran_wink_time_left = 0.0f;
    click({241}, 17, -15);
    EXPECT_EQ(stg.tran_ID, 1);
    EXPECT_FLOAT_EQ(stg.tran_wink_time_left, 5.0f);
    EXPECT_EQ(lamps(), std::vector<int>{c.mode});
    EXPECT_TRUE(drawn(OLD_draw_kind::glyph).empty());
  }
  stg.tran_mode = 2, stg.avionics = 1, flt[0].fail_stat[44] = 0;

  // The reply light: not drawn at 0.01; 8 x 8 window pixels at any scale.
  stg.tran_alpha = 0.01f;
  frame({239});
  EXPECT_EQ(lamps().size(), 1u);
  stg.tran_alpha = 0.5f;
  for (float s : {1.0f, 2.0f}) {
    size = s;
    frame({239});
    const auto cells = drawn(OLD_draw_kind::cell);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FLOAT_EQ(cells[1].w, 8.0f);
    EXPECT_FLOAT_EQ(cells[1].h, 8.0f);
    EXPECT_FLOAT_EQ(cells[1].x, OX - 66 * s - 4);
    EXPECT_FLOAT_EQ(cells[1].s1, 160.0f / 512.0f);
    EXPECT_FLOAT_EQ(cells[1].alpha, 0.5f);
  }
  // Holding a key steps nothing.
  size = 1.0f;
  nav.transponder = 1200;
  mnw.mx = OX - 30, mnw.my = OY + 11, mnw.now_dragging = mnw.delay_dragging = 1;
  frame({241});
  mouse_away();
  EXPECT_EQ(nav.transponder, 1200);
}

// ---- timers -----------------------------------------------------------------

TEST_F(LegacyRadios, TimerReadsStopwatchAndClock)
{
  // Exactly 0.1 of bus power is dark.
  flt[0].ENGN_bat_volt[0] = 0.1f;
  frame({343});
  EXPECT_TRUE(OLD_rec.calls.empty());
  flt[0].ENGN_bat_volt[0] = 1.0f;

  struct read_case {
    float t;
    const char* shows;
  };
  for (read_case c : {read_case{59.9f, "00:59"}, {3599.99f, "59:59"}, {0.0f, "00:00"}, {754.0f, "12:34"}}) {
    mnw.timr_time = c.t;
    frame({343});
    EXPECT_EQ(text(), c.shows) << c.t;
  }
  // Clock mode (left button at (-15, -25) on the chronometer): seconds are
  // dropped, never carried.
  mnw.locl_time = 47265.0f;
  click({345}, -15, -25);
  EXPECT_EQ(OLD_timer_mode, 1);
  EXPECT_EQ(text(), "13:07");
  // Two timers show the same mode.
  frame({343, 346});
  EXPECT_EQ(text(), "13:0713:07");

  // At scale 2 the readout's x stays at -15, its height scales.
  size = 2.0f;
  frame({346});
  const auto g = drawn(OLD_draw_kind::glyph);
  ASSERT_FALSE(g.empty());
  EXPECT_FLOAT_EQ(g[0].x, OX - 15);
  EXPECT_FLOAT_EQ(g[0].y, OY + 8 - 2);
  click({346}, -15, -25);  // the scaled left button
  EXPECT_EQ(OLD_timer_mode, 0);
}

TEST_F(LegacyRadios, TimerRightButtonStartsStopsResets)
{
  struct press_case {
    int mode, running;
    float t;
    int running_after;
    float t_after;
  };
  const press_case cases[] = {
      {0, 0, 0.0f, 1, 0.0f},    // stopped at zero: start
      {0, 1, 12.0f, 0, 12.0f},  // running: stop
      {0, 0, 12.0f, 0, 0.0f},   // stopped elsewhere: reset, no start
      {0, 0, 0.4f, 0, 0.0f},    // even under a second
      {1, 1, 12.0f, 1, 12.0f},  // clock mode: nothing
      {1, 0, 12.0f, 0, 12.0f},
  };
  for (const press_case& c : cases) {
    OLD_timer_mode = c.mode, mnw.timer_running = c.running, mnw.timr_time = c.t;
    click({343}, 15, -10);
    EXPECT_EQ(mnw.timer_running, c.running_after) << c.mode << " " << c.t;
    EXPECT_FLOAT_EQ(mnw.timr_time, c.t_after) << c.mode << " " << c.t;
  }
  // A click exactly on the box edge counts.
  OLD_timer_mode = 0, mnw.timer_running = 0, mnw.timr_time = 0.0f;
  click({343}, 23, -2);
  EXPECT_EQ(mnw.timer_running, 1);
}

// ---- text guard -------------------------------------------------------------

TEST(LegacyTextGuard, AppendNeverWritesPastItsField)
{
  AlertCapture alerts;
  // An exact 500-byte field on the heap: the sanitizer catches any write past it.
  auto field = std::make_unique<char[]>(500);
  std::memset(field.get(), 'a', 495);
  field[495] = 0;
  EXPECT_THROW(app_C(field.get(), "0123456789"), XException);
  EXPECT_EQ(std::strlen(field.get()), 495u);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts()[0].lines[0], "String too long!");
  // The readouts stay far below the guard.
  char text[500];
  OLD_timer_text(-12, 345, text);
  EXPECT_STREQ(text, "-12:345");
}

}  // namespace
