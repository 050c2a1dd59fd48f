// What the program's life does with an exception that no part of it
// answered: it names the exception in "Error.out", stops every thread it had
// started and returns a failure, so the process ends instead of waiting for
// one of them at its exit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ios>
#include <string>
#include <thread>

#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "plat_speech.h"
#include "test_support.h"

namespace {

int threads_of_the_process()
{
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
    (void)e;
    ++n;
  }
  return n;
}

// The threads' names, for a failure's message.
std::string thread_names()
{
  std::string names;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(e.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names += name + " ";
  }
  return names;
}

// A start-up that gets as far as the worker pool and the voice, then meets
// what the file layer throws for a folder read as a file.
void start_then_throw()
{
  THREAD_ForceCPUCount(3);
  THREAD_Init();
  PLAT_speech_start();
  throw std::ios_base::failure("basic_filebuf::underflow error reading the file: Is a directory");
}

void start_then_throw_anything() { throw 42; }

TEST(RunCatchAll, AnUnansweredExceptionIsNamedAndEveryThreadStops)
{
  struct Case {
    void (*start)();
    const char* named;
  } cases[] = {
      {start_then_throw, "std::ios_base::failure"},
      {start_then_throw_anything, "catch anything else: int"},
  };
  // The voice's engine keeps a thread of its own for the whole process once
  // it has started; the program's threads are counted on top of it.
  PLAT_speech_start();
  PLAT_speech_stop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    TempDir dir;
    start_records_in(dir.folder());
    xer.clear();
    xer.open(dir.folder() + "Error.out", false);
    const int before = threads_of_the_process();
    EXPECT_EQ(MACIBM_run(c.start), EXIT_FAILURE);
    // Joined threads leave the process's list as they end.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (threads_of_the_process() > before && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(threads_of_the_process(), before) << thread_names();
    EXPECT_FALSE(THREAD_IsInited());
    const std::string log = dir.read("Error.out");
    EXPECT_NE(log.find(c.named), std::string::npos) << log;
    EXPECT_NE(log.find("catch anything else: "), std::string::npos) << log;
  }
  THREAD_ForceCPUCount(0);
}

}  // namespace
