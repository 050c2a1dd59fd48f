// The simulator's settings windows drawn in a real window under the test
// display, with the generated install's English texts and widget atlas; the
// mouse is set by hand, one frame at a time, as the frame sets it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

class SettingsWindowDisplay : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Opens window id as the menu command does (its size and title).
  void open(int id);
  // One frame of the window's manager with the mouse at the window-relative
  // point, pressed in this frame when clicked.
  void frame(void (*manage)(), float mx = -100, float my = -100, int clicked = 0);
  // A click: the press frame, then a frame with the button let go.
  void click(void (*manage)(), float mx, float my);
  // Saves the window as shots/<name>.png in the test's working folder.
  void shot(const std::string& name);

  TempDir dir_;
};
