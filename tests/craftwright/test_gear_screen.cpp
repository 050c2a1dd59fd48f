// The landing-gear window's legs tab through the program's frame: which rows
// each column shows and where their left texts and units stand, the gear-wide
// layout with and without gear, the fairing boxes, the ranges held while the
// tab is shown, and the skid set-up button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HL_BTN.h"
#include "HL_TYPES.h"
#include "PLN_GEAR.h"
#include "PLN_SCREEN.h"
#include "PLN_STG.h"
#include "screen_fixture.h"

namespace {

class GearScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    stl.text[166] = "none-skid-fixed-retracting";
    stl.text[167] = "type|(kind)";
    stl.text[169] = "long arm|(ft)";
    stl.text[176] = "leg length|(ft)";
    open(618);
    pln_stg.gearW_tab = 0;
    veh[0].has_gear = 1;
  }
  // Gear types of legs 67 to 72; part_eq follows unless `present` says otherwise.
  static void legs(const std::vector<int>& types)
  {
    for (int g = 0; g < PLN_GEAR_LEGS; ++g) {
      veh[0].gear_type[67 + g] = types[g];
      veh[0].part_eq[67 + g] = types[g] != 0;
    }
  }
  // The left and right texts of the label field was drawn with.
  std::pair<std::string, std::string> sides(const std::string& field) const
  {
    std::string label, left, right, help;
    if (!shown(field, &label)) return {"<hidden>", "<hidden>"};
    label0to12h(label, &left, &right, &help);
    while (!right.empty() && right.back() == ' ') right.pop_back();
    return {left, right};
  }
};

TEST_F(GearScreen, RowsAndTheirTextsFollowTheTypesAndTheLastExistingLeg)
{
  const struct {
    std::vector<int> types;
    std::vector<int> present;  // part_eq of 67..72 as the part test sees it this frame
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> expect;
  } cases[] = {
      // Legs 67 to 69: left texts in column 0, units in column 2.
      {{1, 2, 2, 0, 0, 0},
       {1, 1, 1, 0, 0, 0},
       {{"Zarm[67]", {"long arm", ""}},
        {"Zarm[68]", {"", ""}},
        {"Zarm[69]", {"", "(ft)"}},
        {"gear_leglen[69]", {"", "(ft)"}},
        {"Zarm[70]", {"<hidden>", "<hidden>"}},
        {"gear_type[67]", {"type", ""}},
        {"gear_type[70]", {"", ""}},
        {"gear_type[72]", {"", "(kind)"}}}},
      // No leg exists: the units stand in column 0 with the left texts; a
      // typed column after it shows all its rows without a unit.
      {{1, 1, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       {{"Zarm[67]", {"long arm", "(ft)"}}, {"Zarm[68]", {"", ""}}, {"gear_cyctim[68]", {"", ""}}}},
      // A typed column past the last existing leg.
      {{0, 2, 0, 2, 0, 0},
       {0, 1, 0, 0, 0, 0},
       {{"Zarm[67]", {"<hidden>", "<hidden>"}},
        {"Zarm[68]", {"", "(ft)"}},
        {"Zarm[70]", {"", ""}},
        {"gear_steers[70]", {"", ""}},
        {"part_eq[70]", {"", ""}}}},
      // Every slot empty: only the six type lists.
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {{"gear_type[67]", {"type", ""}}, {"gear_type[72]", {"", "(kind)"}}}},
  };
  for (const auto& c : cases) {
    legs(c.types);
    for (int g = 0; g < PLN_GEAR_LEGS; ++g) veh[0].part_eq[67 + g] = c.present[g];
    frame();
    for (const auto& [field, texts] : c.expect) EXPECT_EQ(sides(field), texts) << field;
    int rows = 0;
    for (const pln_field_shown& f : pln_fields_shown)
      if (f.field.rfind("Zarm[", 0) == 0) ++rows;
    int typed = 0;
    for (int t : c.types) typed += t != 0;
    EXPECT_EQ(rows, typed);
    for (int g = 0; g < PLN_GEAR_LEGS; ++g)
      EXPECT_TRUE(shown("gear_type[" + std::to_string(67 + g) + "]"));
  }
}

TEST_F(GearScreen, ColumnBoxSetsTheFairingOfItsLeg)
{
  legs({1, 1, 1, 0, 0, 0});
  veh[0].part_eq[63] = 0;
  frame();
  // Column 2 (leg 69): box at x 90 + 2 * 94 + 45, y 30.
  frame(323, 34, 1);
  EXPECT_EQ(veh[0].part_eq[63], 1);
  EXPECT_EQ(veh[0].part_eq[69], 1);
  EXPECT_EQ(veh[0].gear_steers[69], 0);
  frame(323, 19, 1);
  EXPECT_EQ(veh[0].gear_steers[69], 1);
  frame(323, 34, 1);
  EXPECT_EQ(veh[0].part_eq[63], 0);
  EXPECT_EQ(veh[0].part_eq[69], 1);
}

TEST_F(GearScreen, WithoutGearOnlyGroundAttitudeWaterRudderAndSkidButtonShow)
{
  const char* gear_only[] = {"gear_retract", "gear_door_size", "nw_steerdeg1", "nw_cutoff_omega",
                             "nw_steerdeg2", "nw_side_k",      "roll_co",      "brake_co"};
  const char* always[] = {"water_rud_longarm", "water_rud_area", "water_rud_maxdef"};
  veh[0].has_gear = 0;
  frame();
  EXPECT_TRUE(shown("the_eqlbm"));
  std::string label;
  shown("the_eqlbm", &label);
  EXPECT_EQ(label, "-ground attitude|(deg)");
  for (const char* f : gear_only) EXPECT_FALSE(shown(f)) << f;
  for (const char* f : always) EXPECT_TRUE(shown(f)) << f;
  veh[0].has_gear = 1;
  frame();
  EXPECT_FALSE(shown("the_eqlbm"));
  for (const char* f : gear_only) EXPECT_TRUE(shown(f)) << f;
  for (const char* f : always) EXPECT_TRUE(shown(f)) << f;
}

TEST_F(GearScreen, ShowingTheTabHoldsOnlyTheShownFieldsInRange)
{
  veh_struct& v = veh[0];
  legs({1, 1, 0, 0, 0, 0});
  for (int en = 67; en <= 72; ++en) {
    v.tire_radius[en] = 0.0f;
    v.tire_swidth[en] = 500.0f;
    v.gear_cyctim[en] = 0.0f;
  }
  v.gear_cyctim[68] = 1000.0f;
  v.gear_door_size = 0.0f;
  frame();
  for (int en : {67, 68}) {
    EXPECT_FLOAT_EQ(v.tire_radius[en], 0.01f);
    EXPECT_FLOAT_EQ(v.tire_swidth[en], 99.99f);
  }
  EXPECT_FLOAT_EQ(v.gear_cyctim[67], 0.1f);
  EXPECT_FLOAT_EQ(v.gear_cyctim[68], 99.9f);
  EXPECT_FLOAT_EQ(v.gear_door_size, 1.0f);
  // The columns without a leg are not shown and keep their values.
  EXPECT_FLOAT_EQ(v.tire_radius[69], 0.0f);
  EXPECT_FLOAT_EQ(v.tire_swidth[72], 500.0f);
  v.gear_door_size = 300.0f;
  frame();
  EXPECT_FLOAT_EQ(v.gear_door_size, 99.9f);
}

class SkidButton : public GearScreen {
protected:
  static constexpr float Z67 = 2.0f, Z69 = 12.0f;
  void SetUp() override
  {
    GearScreen::SetUp();
    veh_struct& v = veh[0];
    legs({0, 2, 2, 2, 2, 2});
    for (int en = 67; en <= 72; ++en) {
      v.gear_lonN[en] = 0.0f;
      v.gear_leglen[en] = 3.0f + en;
      v.Xarm[en] = 0.5f * en;
    }
    v.Zarm[67] = Z67;
    v.Zarm[69] = Z69;
    v.tire_radius[67] = 0.0f;  // column 67 is hidden, so the field does not raise it
    v.tire_radius[68] = 0.4f;
    for (int p = 61; p <= 66; ++p) v.part_eq[p] = p >= 63;
    for (int s = 0; s < 20; ++s)
      for (int r = 0; r < 18; ++r) v.body_X[61][s][r] = v.body_X[62][s][r] = 77.0f;
  }
  void press() { frame(870, 25, 1); }
};

TEST_F(SkidButton, SetsSkidLegsAndFairings)
{
  press();
  const veh_struct& v = veh[0];
  const int types[] = {1, 1, 1, 1, 0, 0};
  for (int g = 0; g < 6; ++g) EXPECT_EQ(v.gear_type[67 + g], types[g]) << g;
  for (int p = 61; p <= 66; ++p) EXPECT_EQ(v.part_eq[p], p <= 62 ? 1 : 0) << p;
  // The legs' own fields are left as they were.
  for (int en = 67; en <= 72; ++en) {
    EXPECT_FLOAT_EQ(v.gear_leglen[en], 3.0f + en);
    EXPECT_FLOAT_EQ(v.Xarm[en], 0.5f * en);
  }
  EXPECT_FLOAT_EQ(v.Zarm[67], Z67);
  EXPECT_FLOAT_EQ(v.tire_radius[68], 0.4f);
  // Without a click nothing happens.
  veh[0].gear_type[72] = 2;
  frame(870, 25, 0);
  EXPECT_EQ(v.gear_type[72], 2);
}

TEST_F(SkidButton, ShapesTwoClosedTubesAlongTheSkidLength)
{
  press();
  const veh_struct& v = veh[0];
  const float len = Z69 - Z67;
  // Fairing 62 is the tube of leg 68, radius 0.4; station 3 of it.
  for (int r = 0; r < 10; ++r) {
    const float a = r / 9.0f * 2.0f * 3.14159265f;
    EXPECT_FLOAT_EQ(v.body_Z[62][3][r], -0.52f * len);
    EXPECT_NEAR(v.body_X[62][3][r], 0.4f * std::sin(a), 1e-5);
    EXPECT_NEAR(v.body_Y[62][3][r], 0.4f * std::cos(a) + 0.005f * len, 1e-5);
  }
  for (int b : {61, 62})
    for (int s = 0; s < 8; ++s) {
      // Points 0 and 9 close the ring.
      EXPECT_NEAR(v.body_X[b][s][0], v.body_X[b][s][9], 1e-5);
      EXPECT_NEAR(v.body_Y[b][s][0], v.body_Y[b][s][9], 1e-5);
      // The end stations are points.
      if (s == 0 || s == 7) {
        for (int r = 0; r < 10; ++r) EXPECT_FLOAT_EQ(v.body_X[b][s][r], 0.0f);
      }
    }
  EXPECT_FLOAT_EQ(v.body_Z[62][0][4], -0.6f * len);
  EXPECT_FLOAT_EQ(v.body_Y[62][0][4], 0.048f * len);
  EXPECT_FLOAT_EQ(v.body_Z[62][7][4], 1.2f * len);
  // Leg 67's tyre radius was 0: its tube has no radius at all.
  for (int s = 0; s < 8; ++s)
    for (int r = 0; r < 10; ++r) EXPECT_FLOAT_EQ(v.body_X[61][s][r], 0.0f) << s << " " << r;
  // Stations and points past the tube are left alone.
  EXPECT_FLOAT_EQ(v.body_X[61][8][0], 77.0f);
  EXPECT_FLOAT_EQ(v.body_X[62][3][10], 77.0f);
}

}  // namespace
