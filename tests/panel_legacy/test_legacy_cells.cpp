// The sheet cells: one sweep over the cell table's rows through the kit's
// recorder (sheet, texel rectangle, colour, drawn size), and how scale,
// see-through panel and cockpit lighting change a cell.
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "legacy_fixture.h"

namespace {

using LegacyCells = LegacyTest;

// Calls the cell drawing routine directly, without a panel pass, and compares what the recorder
// caught with expected values. The type goes in through the global ins_type and the state as an
// argument, so ins_type must be set before each call. One test walks a table of type and state
// pairs, some of which must draw nothing; the other changes the slot scale, panel transparency,
// cockpit lights and texture resolution, and looks at size, alpha and sheet.
struct cell_case {
  int type, state;
  int tex;              // 0: nothing drawn
  float s1, t1, s2, t2; // texel rectangle
  int colour;
};

TEST_F(LegacyCells, TableRows)
{
  const cell_case cases[] = {
      {1, 0, 470, 0, 44, 30, 74, 0},          {466, 1, 470, 64, 44, 94, 74, 0},
      {29, 0, 470, 0, 0, 30, 30, 0},          {459, 0, 470, 480, 0, 510, 30, 0},
      {38, 2, 470, 189, 307, 211, 329, 0},    {38, 4, 470, 252, 307, 274, 329, 0},
      {28, 0, 470, 168, 307, 190, 329, 0},    {415, 1, 470, 252, 307, 274, 329, 0},
      {58, 2, 0, 0, 0, 0, 0, 0},              {59, 2, 0, 0, 0, 0, 0, 0},
      {458, 2, 0, 0, 0, 0, 0, 0},             {458, 1, 472, 424, 147, 436, 159, 0},
      {47, 0, 472, 187, 202, 219, 234, 0},    {54, 0, 472, 283, 169, 315, 195, 0},
      {66, 2, 470, 502, 511, 512, 571, 0},    {22, 1, 470, 160, 353, 168, 361, 43},
      {231, 12, 470, 194, 271, 224, 277, 43}, {231, 1, 470, 162, 257, 192, 273, 0},
      {236, 0, 0, 0, 0, 0, 0, 0},             {235, 2, 470, 1, 230, 17, 238, 43},
      {437, 3, 0, 0, 0, 0, 0, 0},             {154, 5, 470, 472, 450, 502, 480, 0},
      {355, 0, 470, 449, 341, 489, 351, 43},  {366, 0, 470, 449, 231, 489, 241, 43},
      {245, 0, 470, 161, 171, 191, 189, 0},   {246, 1, 470, 161, 153, 191, 169, 45},
      {247, 2, 470, 161, 123, 191, 141, 44},  {247, 3, 0, 0, 0, 0, 0, 0},
      {280, 7, 470, 193, 197, 223, 205, 43},  {103, 0, 472, 8, 74, 22, 88, 0},
      {600, 0, 0, 0, 0, 0, 0, 0},             {157, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const cell_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " state " << c.state);
    // Without this the cells of earlier rows would still be counted, and both the empty and the
    // single-cell checks would fail.
    OLD_rec.calls.clear();
    ins_type = c.type;
    OLD_plot_INS_handle(0, 0, c.state);
    const auto d = drawn(OLD_draw_kind::cell);
    if (c.tex == 0) {
      EXPECT_TRUE(d.empty());
      continue;
    }
    // Stops the test before d[0] is read from an empty list; the rows after a failing one are then
    // not run.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].tex, c.tex);
    EXPECT_EQ(d[0].s1, c.s1);
    EXPECT_EQ(d[0].t1, c.t1);
    EXPECT_EQ(d[0].s2, c.s2);
    EXPECT_EQ(d[0].t2, c.t2);
    EXPECT_EQ(d[0].colour, c.colour);
  }
}

TEST_F(LegacyCells, ScaleTransparencyAndLighting)
{
  // Lever knobs keep their size; a switch grows with the slot.
  ins_size = 2.0f;
  // Type 47 has a 32 by 32 texel cell and stays 32 wide at scale 2, while type 1 goes from 30 to
  // 60.
  ins_type = 47;
  OLD_plot_INS_handle(0, 0, 0);
  ins_type = 1;
  OLD_plot_INS_handle(0, 0, 0);
  auto d = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].w, 32.0f);
  EXPECT_EQ(d[0].h, 32.0f);
  EXPECT_EQ(d[1].w, 60.0f);
  EXPECT_EQ(d[1].h, 60.0f);
  ins_size = 1.0f;
  // The see-through panel; the lit sheets only with the texture resolution.
  struct light_case {
    int trans, lights, res;
    float alpha;
    int near, lin;
  };
  // Lights at resolution 2 move both sheets up by one, 470 to 471 and 472 to 473; at resolution 1
  // the same lights leave them unchanged.
  for (light_case c : {light_case{1, 0, 2, 0.4f, 470, 472}, {0, 1, 2, 1.0f, 471, 473}, {0, 1, 1, 1.0f, 470, 472}}) {
    // All three settings are written for each case, so none carries over from the case before.
    ren.trans_panel = c.trans, ren.cockpit_lite_on = c.lights, mnw.tex_res = c.res;
    OLD_rec.calls.clear();
    ins_type = 1;
    OLD_plot_INS_handle(0, 0, 0);
    ins_type = 47;
    OLD_plot_INS_handle(0, 0, 0);
    d = drawn(OLD_draw_kind::cell);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[0].alpha, c.alpha);
    EXPECT_EQ(d[0].tex, c.near);
    EXPECT_EQ(d[1].tex, c.lin);
  }
}

}  // namespace
