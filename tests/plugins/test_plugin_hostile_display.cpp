// The simulator started with a broken plug-in manager of our own in its
// plugins folder, beside a widget library that is no library: the manager
// answers INT_MAX aircraft every frame while the local map is open, hands
// over a text and a number too long for any field, writes absurd values
// through data references, and at last never returns. The program flies on
// through all of it, says once in "Error.out" what it refused, and still
// ends at an end signal.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "flight_install.h"

namespace {

int count_of(const std::string& text, const std::string& part)
{
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PluginHostileDisplay, TheProgramGoesOnThroughABrokenManagerAndEndsAtASignal)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const std::filesystem::path plugins = std::filesystem::path(in.folder()) / "Resources" / "plugins";
  std::filesystem::create_directories(plugins);
  std::filesystem::copy_file(ZN_TEST_MANAGER, plugins / "ZNLM.dll");
  std::ofstream(plugins / "ZNWidgets.dll") << "not a library";
  const std::string log_path = in.folder() + "manager.log";

  // The local map opens at frame 5; the manager stops answering at its
  // 600th aircraft count (the frame asks several times a frame), a good
  // many frames of the open map later. Frame 3000 quits, should the manager
  // never stop.
  FlightRun r;
  std::atomic<bool> ended{false};
  std::thread run([&] {
    r = in.run("0 clock 50\n0 seed 1\n5 menu 1200\n3000 menu 308\n", 300,
               std::string(FLIGHT_UNDRAWN) + " ZNLM_TEST_LOG='" + log_path +
                   "' ZNLM_TEST_HOSTILE=1 ZNLM_TEST_HANG_CALL=600");
    ended = true;
  });
  // The test waits (bounded) for the manager to say it hangs, then asks the
  // program to end as a user's kill does.
  int pid = 0;
  for (int k = 0; k < 3000 && pid == 0 && !ended; ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ifstream log(log_path);
    for (std::string line; std::getline(log, line);)
      if (std::sscanf(line.c_str(), "hang %d", &pid) == 1) break;
  }
  if (pid > 0) kill(pid, SIGTERM);
  run.join();
  ASSERT_GT(pid, 0) << "the manager never hung: the program did not reach it\n" << r.std_err << r.error_log;

  // Ended by the signal inside the manager, not cut off at the bound.
  EXPECT_EQ(r.exit_status, 128 + SIGTERM) << r.std_err;
  EXPECT_NE(r.std_err.find("Ended by a signal while a plug-in had not returned."), std::string::npos) << r.std_err;
  // No fatal alert on the way ("file: <source>, line: <n>" opens one).
  EXPECT_EQ(r.error_log.find("file: "), std::string::npos) << r.error_log;
  const std::string manager_log = in.read("manager.log");
  EXPECT_NE(manager_log.find("hostile calls made"), std::string::npos);
  // Each refusal once, however often it was asked.
  for (const char* line : {"Plug-in call refused: ZNLMGetNumberPlanesToHandle with aircraft count 2147483647",
                           "Plug-in call refused: ZNDrawString with a text longer than 4096",
                           "Plug-in call refused: ZNDrawNumber with digits 1000000",
                           "Plug-in call refused: ZNSpeakString with a text longer than 4096",
                           "Plug-in call refused: ZNDebugString with a text longer than 4096",
                           "Plug-in call refused: sim/flightmodel/position/local_y with value",
                           "Plug-in call refused: sim/flightmodel/position/Q with value",
                           "Plug-in call refused: sim/flightmodel/position/P with value"})
    EXPECT_EQ(count_of(r.error_log, line), 1) << line << "\n" << r.error_log;
  // The widget library that is no library is named, once.
  EXPECT_EQ(count_of(r.error_log, "ZNWidgets.dll could not be loaded and is skipped"), 1) << r.error_log;
}

}  // namespace
