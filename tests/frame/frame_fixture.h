// Pieces the frame tests share: hooks that record what the frame hands the
// program, a clock the test moves by hand, and a real window for the tests
// that need a display.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "test_support.h"

// While alive, the frame's hooks record into this object.
class HookRecorder {
public:
  HookRecorder();
  ~HookRecorder();
  HookRecorder(const HookRecorder&) = delete;
  HookRecorder& operator=(const HookRecorder&) = delete;

  std::vector<std::pair<int, int>> keys;  // (kind, value)
  std::vector<int> menus;
  int updates = 0;

private:
  app_hooks_struct saved_;
};

// A clock the test sets; installed while alive.
class FakeClock {
public:
  FakeClock();
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;
  void set(double seconds);
  void advance(double seconds);
};

// Records started in a temporary install folder and the loop and message
// queue back at their start.
void frame_start_records(const TempDir& dir);

// A shown window of the given size with its context current, the design
// frame for it, the OpenGL capabilities found and the 2-D projection set.
// Returns false when no window could be made.
bool open_test_window(const TempDir& dir, int w, int h);
void close_test_window();
