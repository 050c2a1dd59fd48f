// The legacy map option strip through the panel pass: which button a click
// flips, its edges and gaps, power, menus, scale, and the lit faces.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "HL_TYPES.h"
#include "legacy_fixture.h"

namespace {

constexpr int STRIP = 192, FAILURE_ELECTRICAL = 44, FAILED = 6;

// Each test sets the six flags, places the mouse, runs the panel pass and then reads the same
// globals back, along with the recorded drawing.
class LegacyMapOptions : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_EFIS_MODE);
    // The strip starts with battery, bus voltage and avionics all on, so a test that wants it dead
    // takes away just one of them.
    stg.battery = 1;
    for (float& v : flt[0].ENGN_bat_volt) v = 1.0f;
    stg.avionics = 1;
    set_flags({0, 0, 0, 0, 0, 0});
  }
  static std::array<int*, 6> flags()
  {
    // The order is that of the buttons from left to right, so an index here is also the button
    // number in the tests.
    return {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
  }
  static void set_flags(std::array<int, 6> v)
  {
    for (int i = 0; i < 6; ++i) *flags()[i] = v[i];
  }
  static std::array<int, 6> flag_values()
  {
    std::array<int, 6> out{};
    for (int i = 0; i < 6; ++i) out[i] = *flags()[i];
    return out;
  }
  static void click(float x, float y)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = 1;
    // Cleared so that a 10 found after the pass was set by that pass.
    mnw.cursor_type = 0;
  }
  // Centres of the lit faces drawn, in window pixels.
  static std::vector<std::array<float, 2>> faces()
  {
    std::vector<std::array<float, 2>> out;
    // An unlit button draws no cell, so the number of centres is also the number of lit buttons.
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell)) out.push_back({d.x + d.w / 2.0f, d.y + d.h / 2.0f});
    return out;
  }
};

TEST_F(LegacyMapOptions, ClicksFlipTheirButtonOnlyEdgesIncluded)
{
  struct row {
    float x, y;
    int button;  // -1: none
  };
  // Buttons are 14 wide and 14 high, with centres 20 apart from x -51 at y -2. Button 0 thus takes
  // x -58 to -44 and y -9 to 5, and x -42 falls in the gap before button 1 at -38.
  const row rows[] = {
      {-51, -2, 0}, {-44, 0, 0},  {-58, -9, 0}, {-50, 5, 0}, {-42, 0, -1}, {-31, -2, 1}, {-11, -2, 2},
      {9, -2, 3},   {29, -2, 4},  {56, 5, 5},   {57, 0, -1}, {0, 0, -1},   {-50, 5.5f, -1}, {-50, -9.5f, -1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    // A click toggles, so a flag left on by the row before would go off instead of on.
    set_flags({0, 0, 0, 0, 0, 0});
    click(r.x, r.y);
    run({STRIP});
    std::array<int, 6> want{};
    if (r.button >= 0) want[r.button] = 1;
    EXPECT_EQ(flag_values(), want);
    EXPECT_EQ(mnw.cursor_type, r.button >= 0 ? 10 : 0);
    // The face shows the new state in the click's frame.
    EXPECT_EQ(faces().size(), r.button >= 0 ? 1u : 0u);
  }
  // Any non-zero value is on: lit, and off on the next click.
  set_flags({0, 0, 0, 0, 5, 0});
  mouse_away();
  run({STRIP});
  ASSERT_EQ(faces().size(), 1u);
  EXPECT_FLOAT_EQ(faces()[0][0], 29.0f);
  EXPECT_FLOAT_EQ(faces()[0][1], -2.0f);
  click(29, -2);
  run({STRIP});
  EXPECT_EQ(nav.EFIS_vor, 0);
  EXPECT_TRUE(faces().empty());
}

TEST_F(LegacyMapOptions, DeadWithoutAvionicsOrBusEvenTheOutlines)
{
  msc.show_hotspots = 1;
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    stg.avionics = way == 0 ? 0 : 1;
    // Each round has a single cause: first avionics off with a healthy bus, then avionics on with
    // the bus failed.
    flt[0].fail_stat[FAILURE_ELECTRICAL] = way == 0 ? 0 : FAILED;
    // With every flag on, a live strip would draw six faces and the click would clear the first
    // flag.
    set_flags({1, 1, 1, 1, 1, 1});
    click(-51, -2);
    run({STRIP});
    EXPECT_EQ(flag_values(), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(OLD_rec.calls.empty());
  }
  // Powered again, the six outlines show.
  stg.avionics = 1;
  flt[0].fail_stat[FAILURE_ELECTRICAL] = 0;
  mouse_away();
  run({STRIP});
  EXPECT_EQ(drawn(OLD_draw_kind::frame).size(), 6u);
  msc.show_hotspots = 0;
}

TEST_F(LegacyMapOptions, MenuBlocksClicksButFacesStillDraw)
{
  set_flags({1, 0, 1, 0, 0, 0});
  mnw.menu_up = 3;
  click(-51, -2);
  run({STRIP});
  EXPECT_EQ(flag_values(), (std::array<int, 6>{1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(mnw.cursor_type, 0);
  // Had the click passed, button 0 would have gone dark and left one face.
  EXPECT_EQ(faces().size(), 2u);
}

TEST_F(LegacyMapOptions, DoubleSizeScalesRegionsAndFaces)
{
  veh[0].ins_size[0] = 2.0f;
  struct row {
    float x;
    bool flips;
  };
  // Button 0 doubles from -58..-44 to -116..-88, and one pixel beyond either end misses.
  for (const row& r : {row{-116, true}, row{-88, true}, row{-117, false}, row{-87, false}}) {
    SCOPED_TRACE(r.x);
    set_flags({0, 0, 0, 0, 0, 0});
    click(r.x, 0);
    run({STRIP});
    EXPECT_EQ(nav.EFIS_wxr, r.flips ? 1 : 0);
  }
  set_flags({0, 0, 0, 0, 0, 1});
  mouse_away();
  run({STRIP});
  ASSERT_EQ(faces().size(), 1u);
  // Button 5 is centred at (49, -2), which doubles to (98, -4).
  EXPECT_FLOAT_EQ(faces()[0][0], 98.0f);
  EXPECT_FLOAT_EQ(faces()[0][1], -4.0f);
}

TEST_F(LegacyMapOptions, TwoStripsShareTheFlags)
{
  // Apart, a click on either flips the one shared flag; at one place the two
  // flips cancel.
  veh[0].ins_x[1] = 200.0f;
  // This is button 1 of the second strip, far to the right of the first strip's last button.
  click(200 - 31, -2);
  run({STRIP, STRIP});
  EXPECT_EQ(nav.EFIS_tcas, 1);
  EXPECT_EQ(faces().size(), 1u) << "the first strip drew before the second took the click";
  mouse_away();
  run({STRIP, STRIP});
  EXPECT_EQ(faces().size(), 2u) << "both strips show the shared flag";
  veh[0].ins_x[1] = 0.0f;
  click(-31, -2);
  run({STRIP, STRIP});
  // The flag was already 1: the first strip turns it to 0 and the second back to 1, where a single
  // flip would leave 0.
  EXPECT_EQ(nav.EFIS_tcas, 1);
}

}  // namespace
