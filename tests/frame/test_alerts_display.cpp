// The alert window on a real window: it runs its own frames until Return or
// its button dismisses it, opens the window its caller names, and hands the
// language chooser's choice back. Pictures of both are saved as PNG. In an
// unattended run it is answered as soon as it is up.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "frame_fixture.h"
#include "plat_events.h"
#include "plat_msgbox.h"
#include "screen_shots.h"

namespace {

// The picture of the alert being drawn, taken when the key 'S' comes in
// (during the frame the alert's loop runs after drawing itself).
const char* g_shot_name = nullptr;
void shoot_on_s(int kind, int value)
{
  if (kind == KEY_KIND_CHAR && value == 's' && g_shot_name) {
    EXPECT_TRUE(SHOT_write_png(g_shot_name, SHOT_grab(1024, 768)));
  }
}

class AlertsDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(open_test_window(dir_, 1024, 768));
    bmp_path = std::string(ZN_TEST_INSTALL_DIR) + "/Resources:bitmaps:";
    OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png");
    MACIBM_palette_from_atlas(scratch_array);
    stl.text[600] = "Message";
    stl.text[602] = "OK";
    stl.text[352] = "Sound";
    ALERT_use_frame();
    ALERT_set_sink(nullptr);  // these tests drive the alert window itself
    setenv("ZN_SCRIPT_ANSWERS_ALERTS", "1", 1);
    g_OGL_inited = 1;
    app_hooks.handlekey = shoot_on_s;
  }
  void TearDown() override
  {
    unsetenv("ZN_SCRIPT_ANSWERS_ALERTS");
    g_OGL_inited = 0;
    g_shot_name = nullptr;
    close_test_window();
  }
  // Script lines for the frames the alert runs, from its first.
  void script(const std::string& lines)
  {
    const std::string path = dir_.write("script.txt", lines);
    std::string err;
    ASSERT_EQ(PLAT_load_event_script(path, &err), 1) << err;
  }
  // The window pixel of a point of the alert window.
  static std::string at(float x, float y)
  {
    return std::to_string(static_cast<int>(312 + x)) + " " + std::to_string(static_cast<int>(768 - (274 + y)));
  }

  TempDir dir_;
  HookRecorder hooks_;  // restores the frame's hooks afterwards
};

TEST_F(AlertsDisplay, AMessageClosesToTheWindowItsCallerNames)
{
  MACIBM_startwind(10, "test");
  mnw.mx = 123;
  mnw.my = 45;
  g_shot_name = "alert_message.png";
  script("2 keydown 0x53\n4 keydown 0x0D\n");
  __MACIBM_alert(0, "I could not deal with this flight plan file!", "A second line that is long enough to wrap "
                 "inside the alert window, which is 380 units wide for its text.", "", "The fourth line.",
                 ALERT_MESSAGE, "FUNCT", 1);
  EXPECT_EQ(mnw.top_win, 0);  // close_to 0 closes the window that was open
  EXPECT_EQ(return_hit, 0);   // the window beneath does not see the Return
  EXPECT_FLOAT_EQ(mnw.mx, 123);
  EXPECT_FLOAT_EQ(mnw.my, 45);
  EXPECT_TRUE(hooks_.menus.empty());

  MACIBM_startwind(10, "test");
  script("2 keydown 0x0D\n");
  __MACIBM_alert(10, "Stay", "", "", "", ALERT_MESSAGE, "FUNCT", 2);
  EXPECT_EQ(mnw.top_win, 10);
  EXPECT_EQ(stl.win_name, "Sound");
}

TEST_F(AlertsDisplay, TheButtonDismissesLikeReturn)
{
  const btn_box ok = BTN_action_box(200, 18, 60);
  const std::string press = at((ok.x1 + ok.x2) / 2, (ok.y1 + ok.y2) / 2);
  script("2 move " + press + "\n3 ldown\n4 lup\n");
  __MACIBM_alert(0, "Click me", "", "", "", ALERT_MESSAGE, "FUNCT", 3);
  EXPECT_EQ(mnw.top_win, 0);
}

// What the shared screen sends a window between a scripted move and its
// click: other windows opening and closing over it repaint it and move the
// system's pointer across it. Put in the frame of the scripted press (the key
// 'E' comes first in that frame), neither takes the press from the alert:
// its button closes it there, long before the Return that ends the script.
void screen_traffic_on_e(int kind, int value)
{
  if (kind != KEY_KIND_CHAR || value != 'e') return;
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 5;
  e.motion.y = 5;
  EXPECT_EQ(SDL_PushEvent(&e), 1);
  // Two: the first may be taken for the report of the window's own showing.
  for (int k = 0; k < 2; ++k) {
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_EQ(SDL_PushEvent(&e), 1);
  }
}

TEST_F(AlertsDisplay, TheButtonTakesTheScriptedPressWhatTheScreenSendsBetween)
{
  app_hooks.handlekey = screen_traffic_on_e;
  const btn_box ok = BTN_action_box(200, 18, 60);
  const std::string press = at((ok.x1 + ok.x2) / 2, (ok.y1 + ok.y2) / 2);
  for (const char* frames : {"2 move P\n3 keydown 0x45\n3 ldown\n4 lup\n", "2 move P\n2 keydown 0x45\n3 ldown\n4 lup\n"}) {
    SCOPED_TRACE(frames);
    std::string lines = frames;
    lines.replace(lines.find('P'), 1, press);
    script(lines + "60 keydown 0x0D\n");
    __MACIBM_alert(0, "Click me", "", "", "", ALERT_MESSAGE, "FUNCT", 5);
    EXPECT_EQ(mnw.top_win, 0);
    int return_to_come = 0;
    PLAT_msg m{};
    for (int peek = 0; peek < 80 && !return_to_come; ++peek)
      return_to_come = PLAT_peek_message(&m) && m.msg == PLAT_WM_KEYDOWN && m.wparam == PLAT_VK_RETURN;
    EXPECT_TRUE(return_to_come) << "the alert waited for the script's Return: the press did not reach its button";
    PLAT_clear_messages();
  }
}

TEST_F(AlertsDisplay, TheLanguageChooserSetsTheLanguage)
{
  mnw.lang = LANG_ENGLISH;
  const btn_box french = BTN_bool_box(175, 160);
  g_shot_name = "alert_language.png";
  script("2 move " + at((french.x1 + french.x2) / 2, (french.y1 + french.y2) / 2) +
         "\n3 ldown\n4 lup\n6 keydown 0x53\n8 keydown 0x0D\n");
  __MACIBM_alert(WIN_STARTUP, "", "", "", "", ALERT_LANGUAGE, "Hl_MNW", 4);
  EXPECT_EQ(mnw.lang, 1);
  EXPECT_EQ(mnw.top_win, WIN_STARTUP);  // back to the start-up screen
}

// Unattended (the test runs have ZN_UNATTENDED set), nothing waits for a
// user: every kind of alert is answered by its button as soon as it is up,
// its window closes to the one its caller names, and its text is one line in
// "Error.out". The script's Return, due long after, is still to come: the
// alert took no input.
TEST_F(AlertsDisplay, UnattendedAnAlertIsAnsweredAtOnceAndLeavesItsLine)
{
  unsetenv("ZN_SCRIPT_ANSWERS_ALERTS");
  ASSERT_EQ(PLAT_answer_alerts_at_once(), 1) << "the test runs set ZN_UNATTENDED";
  const std::string log_path = dir_.folder() + "Error.out";
  xer.clear();
  xer.open(log_path, false);
  ASSERT_TRUE(xer.is_open());
  const struct {
    int open, close_to, type;
    const char* line1;
    const char* line4;
    int top_after;
    const char* logged;
  } cases[] = {
      {10, 0, ALERT_MESSAGE, "Too many frames were slow!", "The fourth line.", 0,
       "Alert answered unattended (FUNCT, line 7): Too many frames were slow! / The fourth line.\r\n"},
      {10, 10, ALERT_MESSAGE, "Stay", "", 10, "Alert answered unattended (FUNCT, line 7): Stay\r\n"},
      {0, WIN_STARTUP, ALERT_LANGUAGE, "", "", WIN_STARTUP, "Language chooser answered unattended (FUNCT, line 7):\r\n"},
      {10, 10, ALERT_ABOUT, "", "", 10, "About alert answered unattended (FUNCT, line 7): Zephon, the flight"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line1);
    MACIBM_startwind(c.open, "test");
    mnw.lang = 3;  // Italian
    script("40 keydown 0x0D\n");
    __MACIBM_alert(c.close_to, c.line1, "", "", c.line4, c.type, "FUNCT", 7);
    EXPECT_EQ(mnw.top_win, c.top_after);
    EXPECT_EQ(mnw.lang, 3);  // the chooser keeps the language it shows
    int return_to_come = 0;
    PLAT_msg m{};
    for (int peek = 0; peek < 60 && !return_to_come; ++peek)
      return_to_come = PLAT_peek_message(&m) && m.msg == PLAT_WM_KEYDOWN && m.wparam == PLAT_VK_RETURN;
    EXPECT_TRUE(return_to_come) << "the alert waited for the script's Return";
    xer.flush();
    const std::string log = dir_.read("Error.out");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    xer.close();
    xer.clear();
    xer.open(log_path, false);
  }
  xer.close();
  xer.clear();
}

}  // namespace
