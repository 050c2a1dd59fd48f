// Event scripts and the message queue they feed, without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "frame_fixture.h"
#include "plat_clock.h"
#include "plat_events.h"
#include "plat_rand.h"

namespace {

class EventScript : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_start_records(dir_);
    MACIBM_res_in_force();
    MACIBM_design_frame();
  }
  // One frame's pump: every waiting message to the window procedure.
  void pump() { MACIBM_pump_messages(); }
  TempDir dir_;
  HookRecorder hooks_;
};

TEST_F(EventScript, LinesArriveInTheirFrames)
{
  const std::string path = dir_.write("s.txt",
                                      "# comment line\n"
                                      "2 menu 308   # trailing comment\n"
                                      "0 keydown 0x41\n"
                                      "0 keyup 65\n"
                                      "1 move 100 668\n"
                                      "1 ldown\n"
                                      "1 wheel -2\n");
  std::string err;
  ASSERT_EQ(PLAT_load_event_script(path, &err), 1) << err;
  pump();
  ASSERT_EQ(hooks_.keys.size(), 1u);
  EXPECT_EQ(hooks_.keys[0], std::make_pair(0, int{'a'}));
  EXPECT_EQ(mnw.mouse_clicked, 0);
  pump();
  EXPECT_EQ(mnw.mouse_clicked, 1);
  EXPECT_FLOAT_EQ(mnw.mx, 100.0f);
  EXPECT_FLOAT_EQ(mnw.my, 100.0f);
  EXPECT_EQ(mnw.mouse_wheel, -2);
  EXPECT_TRUE(hooks_.menus.empty());
  pump();
  ASSERT_EQ(hooks_.menus.size(), 1u);
  EXPECT_EQ(hooks_.menus[0], 308);
}

TEST_F(EventScript, MalformedLinesNameTheirLine)
{
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"5 keydown\n", "line 1: message \"keydown\" needs 1 number(s)"},
      {"1 close\nx close\n", "line 2: a line must start with a frame number"},
      {"1 keydown 300\n", "line 1: a key code must lie in 1..255"},
      {"1 menu -4\n", "line 1: a menu command code cannot be negative"},
      {"-1 close\n", "line 1: a line must start"},
      {"3 fly\n", "line 1: unknown message \"fly\""},
      {"0 clock 0\n", "line 1: a clock step must lie in 1..1000 milliseconds"},
      {"0 clock 1001\n", "line 1: a clock step"},
      {"0 clock 0.5\n", "line 1: a clock step"},
      {"0 clock\n", "line 1: message \"clock\" needs 1 number(s)"},
      {"0 seed -1\n", "line 1: a seed must lie in 0..4294967295"},
      {"0 seed\n", "line 1: message \"seed\" needs 1 number(s)"},
      {"0 wheel 274\n", "line 1: a wheel turn must lie in -273..273 notches"},
      {"0 wheel -234444444444444444\n", "line 1: a wheel turn must lie in"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(PLAT_load_event_script(dir_.write("bad.txt", c.text), &err), 0) << c.text;
    EXPECT_NE(err.find(c.why), std::string::npos) << err;
  }
  std::string err;
  EXPECT_EQ(PLAT_load_event_script(dir_.write("edge.txt", "0 wheel -273\n1 wheel 273\n"), &err), 1) << err;
  EXPECT_EQ(PLAT_load_event_script(dir_.folder() + "missing.txt", &err), 0);
  EXPECT_NE(err.find("cannot read the event script"), std::string::npos);
}

// From its frame on, a script's clock moves by its step once a frame, stands
// still within one, and the wall clock comes back when the script is cleared.
TEST_F(EventScript, ClockLineStepsTheClockOncePerFrame)
{
  std::string err;
  ASSERT_EQ(PLAT_load_event_script(dir_.write("c.txt", "2 clock 40\n5 clock 12.5\n"), &err), 1) << err;
  pump();
  pump();
  pump();  // the third empty queue starts the clock
  const double t0 = PLAT_seconds();
  EXPECT_EQ(PLAT_seconds(), t0);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(PLAT_seconds(), t0) << "time stands still within a frame";
  pump();
  EXPECT_NEAR(PLAT_seconds() - t0, 0.040, 1e-9);
  pump();
  EXPECT_NEAR(PLAT_seconds() - t0, 0.080, 1e-9);
  pump();  // the second clock line, a fraction of a millisecond, takes over from where the first left off
  pump();
  EXPECT_NEAR(PLAT_seconds() - t0, 0.105, 1e-9);
  PLAT_clear_messages();
  const double wall = PLAT_seconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(PLAT_seconds(), wall);
}

TEST_F(EventScript, FullQueueDropsWhatIsPosted)
{
  for (size_t i = 0; i < PLAT_MSG_QUEUE_MAX; ++i) ASSERT_EQ(PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, 0), 1);
  EXPECT_EQ(PLAT_post_message(PLAT_WM_COMMAND, 1, 0), 0);
  pump();
  EXPECT_TRUE(hooks_.menus.empty());
  EXPECT_EQ(PLAT_post_message(PLAT_WM_COMMAND, 1, 0), 1);
  pump();
  EXPECT_EQ(hooks_.menus.size(), 1u);
}

// A seed line at frame 0 starts the generator as the script is read, before
// anything the start-up draws; a later one when its frame comes. Either way
// the numbers that follow are those of a generator seeded so.
TEST_F(EventScript, SeedLineStartsTheRandomNumbers)
{
  crt_srand(77);
  const int want0 = crt_rand(), want1 = crt_rand();
  crt_srand(5);
  const int later0 = crt_rand();
  crt_srand(12345);  // whatever the program drew before
  std::string err;
  ASSERT_EQ(PLAT_load_event_script(dir_.write("s.txt", "0 seed 77\n2 seed 5\n"), &err), 1) << err;
  EXPECT_EQ(crt_rand(), want0);
  EXPECT_EQ(crt_rand(), want1);
  pump();
  pump();
  crt_srand(999);
  pump();  // the third empty queue seeds again
  EXPECT_EQ(crt_rand(), later0);
}

}  // namespace
