// A user's aircraft that flies with the legacy panel: an empty panel, the
// kit's recorder on without OpenGL, and the families' handlers replaced by
// recorders of what each slot's handler received, in call order.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "ol_kit.h"
#include "ol_loop.h"
#include "test_support.h"

struct LegacyCall {
  OLD_handler handler;
  OLD_args args;
  int slot, type;
  float win_x, win_y, size;
};

class LegacyTest : public ::testing::Test {
public:
  // What the kit recorded: the calls of one kind.
  static std::vector<OLD_draw> drawn(OLD_draw_kind kind);

protected:
  void SetUp() override;
  void TearDown() override;

  // Puts codes into slots 0, 1, 2, ... (the rest empty) and runs one panel
  // pass through the panel's own entry, after the frame's cockpit step when
  // it is the frame's first drawing (WORLD_render_of_frame 0).
  void run(const std::vector<int>& codes);
  void run(std::initializer_list<int> codes) { run(std::vector<int>(codes)); }
  // One pass with the real handler of h in place (the others recording).
  void use_real(OLD_handler h) { OLD_handlers[h] = real_[h]; }
  void set_engines(std::initializer_list<int> types);
  static void mouse_away();

  AlertCapture alerts;
  std::vector<LegacyCall> calls;

private:
  std::array<OLD_handler_fn, OLD_H_COUNT> real_{};
  struct kept;
  kept* kept_ = nullptr;
};

extern std::vector<LegacyCall>* g_legacy_calls;
