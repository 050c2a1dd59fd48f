// The panel editor's state made plain for a test: no instruments, the view at
// rest, no selection, empty undo stacks, window 602 open, a panel picture
// 1024 by 768 and every instrument's artwork 40 by 40 pixels.
#pragma once
#include "editor_fixture.h"

class PanelTest : public EditorTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // Puts an instrument of the type into the slot, centred at (x, y) panel units.
  static void place(int slot, int type, float x, float y, float size = 1.0f);
  // Artwork sizes of one type and of the panel picture.
  static void art(int type, float dx, float dy);
  static void panel_picture(float dy_vis, float dy_tot);
};
