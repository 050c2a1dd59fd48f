// A shown window with the widget atlas loaded and a utility window open, for
// the display tests of the widgets; the mouse is set by hand, frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "frame_fixture.h"

class WidgetDisplay : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // The window the widgets sit in (a utility window of the window table).
  void open_window(int id);
  // A new frame's input: the mouse at the window-relative point, pressed in
  // this frame (clicked) and held (dragging); no key unless key_hit.
  void mouse(float mx, float my, int clicked = 0, int dragging = 0, int key_hit = 0);
  // Clears the screen and draws the open window's frame.
  void begin_frame();
  // Saves the window's pixels as shots/<name>.png under the test's folder.
  void shot(const std::string& name);
  // The colour of a window-relative design point as drawn, RGB.
  void pixel(float x, float y, unsigned char rgb[3]);

  TempDir dir_;
};
