// The gear doors tab through the program's frame: a press in a door's
// drawing picks the nearest corner, a drag moves it, a release lets go, and
// the corners, the door size and the drawing scale keep their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "PLN_GEAR.h"
#include "PLN_STG.h"
#include "screen_fixture.h"

namespace {

constexpr float SIZE = 2.0f;  // 55 pixels per unit

class GearDoors : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    stl.text[188] = "none-hinged-sliding";
    open(618);
    pln_stg.gearW_tab = 1;
    pln_door_b_sel = pln_door_c_sel = -9;
    veh_struct& v = veh[0];
    v.gear_door_size = SIZE;
    // Every door a square one unit in from each side, corners counted
    // clockwise from the upper left.
    const float corners[4][2] = {{-1, 0}, {1, 0}, {1, -1.5f}, {-1, -1.5f}};
    for (int b = 0; b < 10; ++b) {
      v.gear_door_typ[b] = 1;
      for (int c = 0; c < 4; ++c) {
        v.gear_door_geo[b][c][2] = corners[c][0];
        v.gear_door_geo[b][c][1] = corners[c][1];
      }
    }
  }
  // Window point of a place in door b's drawing: `side` and `down` in units
  // from the middle of the hinge line.
  static float px(int b, float side, float size = SIZE) { return 10 + 202 * (b % 5) + 16 + 80 + side * 110 / size; }
  static float py(int b, float down, float size = SIZE) { return 10 + 350 * (b / 5) + 16 + 110 + down * 110 / size; }
  void press(float x, float y) { frame(x, y, 1); }
  void drag(float x, float y)
  {
    mnw.now_dragging = 1;
    frame(x, y);
    mnw.now_dragging = 0;
  }
  void release()
  {
    mnw.mouse_lifted = 1;
    frame();
    mnw.mouse_lifted = 0;
  }
  static float side(int b, int c) { return veh[0].gear_door_geo[b][c][2]; }
  static float down(int b, int c) { return veh[0].gear_door_geo[b][c][1]; }
};

TEST_F(GearDoors, PressPicksTheNearestCornerOfTheDoorUnderThePointer)
{
  const struct {
    int b;
    float side, down;  // where the press lands in door b's drawing
    int c_sel;
  } cases[] = {
      {0, -0.9f, -0.1f, 0},  // next to a corner
      {3, 0.2f, -0.1f, 1},   // far from every corner, yet nearer the upper right
      {7, 0.8f, -1.4f, 2},   // upper row of doors
      {9, -1.3f, -1.9f, 3},  // outside the outline, inside the box
  };
  for (const auto& c : cases) {
    press(px(c.b, c.side), py(c.b, c.down));
    EXPECT_EQ(pln_door_b_sel, c.b);
    EXPECT_EQ(pln_door_c_sel, c.c_sel) << "door " << c.b;
    // The corner follows the pointer while the button is held.
    drag(px(c.b, 0.5f), py(c.b, -0.5f));
    EXPECT_NEAR(side(c.b, c.c_sel), 0.5f, 1e-4);
    EXPECT_NEAR(down(c.b, c.c_sel), -0.5f, 1e-4);
    release();
    EXPECT_EQ(pln_door_b_sel, -9);
    EXPECT_EQ(pln_door_c_sel, -9);
    // After the release a drag moves nothing.
    drag(px(c.b, -0.3f), py(c.b, -0.3f));
    EXPECT_NEAR(side(c.b, c.c_sel), 0.5f, 1e-4);
  }
}

TEST_F(GearDoors, PressOutsideEveryDrawingPicksNothing)
{
  veh_struct before = veh[0];
  // Between two drawings, on a door's fields, and on a door without a kind.
  veh[0].gear_door_typ[2] = 0;
  before.gear_door_typ[2] = 0;
  for (auto [x, y] : {std::pair{px(0, 1.8f) + 1, py(0, -0.5f)}, {px(1, 0), py(1, 0) + 60}, {px(2, 0), py(2, -0.5f)}}) {
    press(x, y);
    EXPECT_EQ(pln_door_b_sel, -9);
    drag(x + 20, y - 20);
  }
  for (int b = 0; b < 10; ++b)
    EXPECT_EQ(std::memcmp(before.gear_door_geo[b], veh[0].gear_door_geo[b], sizeof before.gear_door_geo[b]), 0);
}

TEST_F(GearDoors, DraggedCornerIsPulledBackToItsLimitsBeforeTheNextDrawing)
{
  const struct {
    float side, down, want_side, want_down;
  } cases[] = {
      {0.2f, 0.5f, 0.2f, 0.0f},         // above the hinge line
      {1.8f, -0.5f, 1.5f, -0.5f},       // beyond 0.75 x size to the right
      {-1.8f, -1.0f, -1.5f, -1.0f},     // and to the left
      {0.0f, -2.5f, 0.0f, -2.0f},       // below the drawing
  };
  for (const auto& c : cases) {
    veh[0].gear_door_geo[5][1][2] = 1;
    veh[0].gear_door_geo[5][1][1] = 0;
    press(px(5, 1), py(5, 0));
    ASSERT_EQ(pln_door_c_sel, 1);
    drag(px(5, c.side), py(5, c.down));
    release();
    EXPECT_NEAR(side(5, 1), c.want_side, 1e-4);
    EXPECT_NEAR(down(5, 1), c.want_down, 1e-4);
  }
}

TEST_F(GearDoors, DoorWithoutKindShowsOnlyItsListAndKeepsItsValues)
{
  veh_struct& v = veh[0];
  v.gear_door_typ[4] = 0;
  v.gear_door_loc[4][2] = 3.5f;
  v.gear_door_geo[4][0][2] = 9.0f;  // out of its limits, but not drawn
  frame();
  EXPECT_TRUE(shown("gear_door_typ[4]"));
  EXPECT_FALSE(shown("gear_door_loc_z[4]"));
  EXPECT_TRUE(shown("gear_door_loc_z[3]"));
  EXPECT_FLOAT_EQ(v.gear_door_geo[4][0][2], 9.0f);
  EXPECT_FLOAT_EQ(v.gear_door_loc[4][2], 3.5f);
  v.gear_door_typ[4] = 2;
  frame();
  EXPECT_TRUE(shown("gear_door_loc_z[4]"));
  EXPECT_FLOAT_EQ(v.gear_door_loc[4][2], 3.5f);
}

TEST_F(GearDoors, DoorSizeSetsTheScaleOfEveryDrawing)
{
  veh[0].gear_door_size = 4.0f;
  for (int b : {0, 6}) {
    // At 27.5 pixels per unit the upper right corner is where 0.5 was before.
    press(px(b, 1, 4.0f), py(b, 0, 4.0f));
    EXPECT_EQ(pln_door_c_sel, 1);
    drag(px(b, 2.5f, 4.0f), py(b, -3.0f, 4.0f));
    release();
    EXPECT_NEAR(side(b, 1), 2.5f, 1e-4);
    EXPECT_NEAR(down(b, 1), -3.0f, 1e-4);
  }
  veh[0].gear_door_size = 0.2f;
  frame();
  EXPECT_FLOAT_EQ(veh[0].gear_door_size, 1.0f);
  // The smaller size brings the corners into its own limits.
  EXPECT_FLOAT_EQ(side(0, 1), 0.75f);
  EXPECT_FLOAT_EQ(down(0, 1), -1.0f);
  veh[0].gear_door_size = std::nanf("");
  frame();
  EXPECT_FLOAT_EQ(veh[0].gear_door_size, 1.0f);
  EXPECT_FLOAT_EQ(side(0, 1), 0.75f);
}

}  // namespace
