// An event script on a real window: the script is the run's only mouse. The
// pointer of a shared screen crosses the window whenever other programs'
// windows open, close or restack over it; such a move must not land between
// a scripted move and its click.
#include <gtest/gtest.h>

#include <SDL.h>

#include "frame_fixture.h"
#include "plat_events.h"

namespace {

class EventScriptDisplay : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(open_test_window(dir_, 1024, 768)); }
  void TearDown() override
  {
    PLAT_clear_messages();
    close_test_window();
  }
  static void system_moves_pointer_to(int x, int y)
  {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  static void system_clicks()
  {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void pump() { MACIBM_pump_messages(); }
  TempDir dir_;
};

TEST_F(EventScriptDisplay, ThePointerOfTheScreenDoesNotMoveAScriptedMouse)
{
  const std::string path = dir_.write("s.txt", "1 move 300 468\n3 ldown\n4 lup\n");
  std::string err;
  ASSERT_EQ(PLAT_load_event_script(path, &err), 1) << err;
  for (int f = 0; f < 3; ++f) {
    system_moves_pointer_to(7, 9);
    pump();
  }
  EXPECT_FLOAT_EQ(mnw.mx, 300.0f);
  EXPECT_FLOAT_EQ(mnw.my, 300.0f);
  system_clicks();
  pump();
  EXPECT_FLOAT_EQ(mnw.mx, 300.0f) << "the scripted click lands where the script moved";
  EXPECT_EQ(mnw.mouse_clicked, 1);
}

TEST_F(EventScriptDisplay, WithoutAScriptThePointerIsTheMouse)
{
  system_moves_pointer_to(7, 9);
  pump();
  pump();
  EXPECT_FLOAT_EQ(mnw.mx, 7.0f);
  EXPECT_FLOAT_EQ(mnw.my, 768.0f - 9.0f);
}

}  // namespace
