// The default instrument panels: which layout an aircraft gets, what the
// layouts hold, and the reset as one undo step through the editor's keys.
#include <gtest/gtest.h>

#include <set>

#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "PLN_PANEL.h"
#include "PLN_PANEL_DEFAULT.h"
#include "panel_fixture.h"

void APPLICATION_handlekey(int use_code, int int_key);

namespace {

using PanelDefaults = PanelTest;

TEST_F(PanelDefaults, LayoutFollowsCockpitAndFirstEngine)
{
  const struct {
    int cockpit, engine;
    char layout;
    size_t slots;
  } cases[] = {
      {3, 0, 'F', 39},  // glider, reciprocating
      {5, 2, 'E', 66},  // autogyro, turbine with propeller
      {6, 8, 'E', 66},  // the other turbine-propeller type
      {0, 4, 'F', 39},  // general cockpit with a jet
      {2, 7, 'A', 63},  // fighter with the other rocket type
      {2, 0, 'A', 63},
      {2, 6, 'B', 68},  // fighter with a rocket
      {4, 2, 'C', 23},  // helicopter, whatever the engine
      {1, 4, 'D', 82},  // airliner
      {1, 6, 'D', 82},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cockpit " << c.cockpit << " engine " << c.engine);
    veh[0].cockpit_type = c.cockpit;
    veh[0].engn_type[0] = c.engine;
    veh[0].engn_type[1] = 2;  // only engine 0 counts
    EXPECT_EQ(PANEL_default_layout_letter(), c.layout);
    EXPECT_EQ(PANEL_default_layout(c.layout).size(), c.slots);
  }
}

TEST_F(PanelDefaults, LayoutsHoldValidTypesWithinThePanel)
{
  for (char l = 'A'; l <= 'F'; ++l) {
    SCOPED_TRACE(l);
    int half = 0;
    for (const auto& s : PANEL_default_layout(l)) {
      EXPECT_GE(s.type, 0);
      EXPECT_LT(s.type, PNL_INS_TYPES);
      EXPECT_GE(s.x, 0.0f);
      EXPECT_LE(s.x, PNL_PANEL_DX);
      EXPECT_GE(s.y, 0.0f);
      if (s.size != 1.0f) ++half;
    }
    EXPECT_EQ(half, l == 'D' ? 2 : 0) << "only the airliner's mixture levers are drawn at half size";
  }
}

TEST_F(PanelDefaults, ResetLaysTheLayoutKeepsTheSelectionAndUndoesInOneStep)
{
  // A full panel of odd sizes and a selection made before.
  for (int i = 0; i < PNL_SLOTS; ++i) place(i, 7, 3.0f * i, 2.0f * i, 2.5f);
  glo_ins_sel = {5, 120};
  veh[0].cockpit_type = 1;
  veh[0].engn_type[0] = 4;

  set_default_instruments();

  const struct {
    int slot, type;
    float x, y, size;
  } spots[] = {
      {0, 165, 186, 155, 1},  {75, 52, 904, 24, 0.5f}, {76, 52, 939, 24, 0.5f},
      {77, 36, 978, 24, 1},   {81, 108, 938, 653, 1},
  };
  for (const auto& s : spots) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(veh[0].ins_type[s.slot], s.type);
    EXPECT_EQ(veh[0].ins_x[s.slot], s.x);
    EXPECT_EQ(veh[0].ins_y[s.slot], s.y);
    EXPECT_EQ(veh[0].ins_size[s.slot], s.size);
  }
  for (int i = 82; i < PNL_SLOTS; ++i) {
    ASSERT_EQ(veh[0].ins_type[i], -1) << i;
    ASSERT_EQ(veh[0].ins_size[i], 1.0f) << i;
    ASSERT_EQ(veh[0].ins_x[i], 3.0f * i) << "an emptied slot keeps its old position";
    ASSERT_EQ(veh[0].ins_y[i], 2.0f * i);
  }
  EXPECT_EQ(glo_ins_sel, (std::set<int>{5, 120})) << "the selection stays, even on an empty slot";
  ASSERT_EQ(UNDO_undo_stack().size(), 1u);
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Reset default instruments.");

  // One "z" in the panel editor brings the old panel back.
  APPLICATION_handlekey(0, 'z');
  for (int i = 0; i < PNL_SLOTS; ++i) {
    ASSERT_EQ(veh[0].ins_type[i], 7) << i;
    ASSERT_EQ(veh[0].ins_size[i], 2.5f) << i;
    ASSERT_EQ(veh[0].ins_x[i], 3.0f * i) << i;
  }
  EXPECT_TRUE(UNDO_undo_stack().empty());
}

TEST_F(PanelDefaults, SpotChecksOfTheOtherLayouts)
{
  const struct {
    int cockpit, engine, slot, type;
    float x, y;
  } spots[] = {
      {2, 0, 0, 0, 512, 440},    {2, 0, 62, 39, 60, 115},  {2, 6, 67, 209, 234, 315},
      {4, 0, 22, 25, 298, 27},   {5, 2, 65, 39, 21, 245},  {0, 0, 38, 39, 531, 27},
      {0, 0, 0, 0, 290, 364},
  };
  for (const auto& s : spots) {
    SCOPED_TRACE(testing::Message() << "cockpit " << s.cockpit << " slot " << s.slot);
    veh[0].cockpit_type = s.cockpit;
    veh[0].engn_type[0] = s.engine;
    set_default_instruments();
    EXPECT_EQ(veh[0].ins_type[s.slot], s.type);
    EXPECT_EQ(veh[0].ins_x[s.slot], s.x);
    EXPECT_EQ(veh[0].ins_y[s.slot], s.y);
    if (s.slot + 1 == static_cast<int>(PANEL_default_layout(PANEL_default_layout_letter()).size())) {
      EXPECT_EQ(veh[0].ins_type[s.slot + 1], -1) << "the layout ends here";
    }
  }
}

}  // namespace
