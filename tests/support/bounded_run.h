// A program run by a test as a process, under the bound of test_support.h.
#pragma once
#include <sys/wait.h>

#include <string>

#include "test_support.h"

// The shell words that run a program under its bound. A program still
// running at the bound is sent TERM, and KILL 20 s later should it not end
// at the TERM (a loop that waits for a user), so no run outlives its bound.
inline std::string TEST_bounded(int quiet_s)
{
  return "timeout -k 20 " + std::to_string(TEST_run_bound_s(quiet_s)) + " ";
}

// The exit status of a run started by std::system with TEST_bounded: 124
// when it was cut off at its bound, by the TERM or by the KILL after it
// (which timeout reports as 137); -1 when the shell itself was killed.
inline int TEST_bounded_status(int system_status)
{
  if (!WIFEXITED(system_status)) return -1;
  const int s = WEXITSTATUS(system_status);
  return s == 128 + 9 ? 124 : s;
}
