// Active areas of the controls at their exact edges, the drop-down's item
// list and the placement of its open pop-up, without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "IO_UTILS.h"
#include "test_support.h"

namespace {

struct Hit {
  float mx, my;
  int inside;
};

void expect_hits(const btn_box& b, std::initializer_list<Hit> hits, const char* what)
{
  for (const Hit& h : hits) EXPECT_EQ(BTN_box_holds(b, h.mx, h.my), h.inside) << what << " " << h.mx << "," << h.my;
}

TEST(ControlBoxes, EdgesBelongToTheControl)
{
  // Tab 2 of row 1 in a window 500 high stands at (238, 432); its area
  // reaches 50 units left of the centre but only 40 right.
  expect_hits(BTN_tab_box(2, 1, 500), {{278, 432, 1}, {279, 432, 0}, {188, 432, 1}, {187, 432, 0},
                                       {238, 445, 1}, {238, 446, 0}, {238, 419, 1}, {238, 418, 0}},
              "tab");
  // Check box or radio button at (100, 50): 16 by 16 from (92, 46).
  expect_hits(BTN_bool_box(100, 50), {{108, 62, 1}, {109, 50, 0}, {92, 46, 1}, {91, 50, 0},
                                      {100, 45, 0}, {100, 63, 0}},
              "check box");
  // A push button 61 wide (a label 40 wide) centred on (300, 200).
  expect_hits(BTN_action_box(300, 200, 61), {{330.5f, 210, 1}, {331.5f, 200, 0}, {269.5f, 190, 1},
                                            {268.5f, 200, 0}, {300, 211, 0}, {300, 189, 0}},
              "push button");
  // A text field of 10 cells is 60 units of typing, 8 high.
  expect_hits(BTN_enterstring_box(50, 20, 10), {{50, 20, 1}, {110, 28, 1}, {111, 20, 0}, {60, 29, 0}},
              "text field");
  expect_hits(BTN_select_file_box(100, 20), {{72, 12, 1}, {94, 32, 1}, {95, 20, 0}, {71, 20, 0}}, "file button");
}

// A row of tabs: while every label fits a tab of the sprite's width, each
// tab where BTN_tab puts it; a longer label widens its own tab, the tabs
// after it moving right by as much, each overlapping the one before by 10
// units as BTN_tab's do, the label 14 inside its tab's left edge with as
// much to spare on its right.
TEST(ControlBoxes, TabRowsWidenForTheirLabels)
{
  const std::string fit[3] = {"Weather", "Waves", "Sky"};
  for (int t = 0; t < 3; ++t) {
    const btn_box part = BTN_tab_box(t, 1, 500), row = BTN_tab_row_box(t, 1, fit, 3, 500);
    EXPECT_EQ(row.x1, part.x1) << t;
    EXPECT_EQ(row.x2, part.x2) << t;
    EXPECT_EQ(row.y1, part.y1) << t;
    EXPECT_EQ(row.y2, part.y2) << t;
    const btn_box sprite = BTN_tab_row_sprite(t, 1, fit, 3, 500);
    EXPECT_EQ(sprite.x2 - sprite.x1, 98) << t;
    EXPECT_EQ((sprite.x1 + sprite.x2) / 2, 62 + 88 * t) << t;
  }
  const std::string wide[3] = {"Sets", "Conjuntos de datos y algo mas", "Red"};
  const float label = str_dx(wide[1]);
  ASSERT_GT(label, 98 - 28);
  const btn_box a = BTN_tab_row_sprite(0, 0, wide, 3, 500), b = BTN_tab_row_sprite(1, 0, wide, 3, 500),
                c = BTN_tab_row_sprite(2, 0, wide, 3, 500);
  EXPECT_EQ(a.x1, 13);
  EXPECT_EQ(a.x2, 111);
  EXPECT_EQ(b.x1, a.x2 - 10);
  EXPECT_EQ(b.x2 - b.x1, std::ceil(label + 28));
  EXPECT_EQ(c.x1, b.x2 - 10);
  EXPECT_EQ(c.x2 - c.x1, 98);
  // The click area as BTN_tab's: a unit left of the sprite, 9 short of its right.
  expect_hits(BTN_tab_row_box(1, 0, wide, 3, 500),
              {{b.x1 - 1, 462, 1}, {b.x1 - 1.5f, 462, 0}, {b.x2 - 9, 449, 1}, {b.x2 - 8.5f, 462, 0}, {b.x1 + 5, 475, 1},
               {b.x1 + 5, 475.5f, 0}},
              "wide tab");
}

TEST(DropDownItems, HyphensSeparateItems)
{
  std::string items[POPUP_ITEMS_MAX];
  int max_index = -1;
  BTN_textlist_items("north-east-south", "", items, &max_index);
  EXPECT_EQ(max_index, 2);
  EXPECT_EQ(items[0], "north");
  EXPECT_EQ(items[2], "south");
  BTN_textlist_items("-first", "", items, &max_index);
  EXPECT_EQ(max_index, 1);
  EXPECT_EQ(items[0], "");
  EXPECT_EQ(items[1], "first");
  BTN_textlist_items("", "", items, &max_index);
  EXPECT_EQ(max_index, 0);
  EXPECT_EQ(items[0], "");
}

TEST(DropDownItems, BarAndOverflowAreFatal)
{
  AlertCapture alerts;
  std::string items[POPUP_ITEMS_MAX];
  int max_index = -1;
  EXPECT_THROW(BTN_textlist_items("on|off", "Gear|", items, &max_index), XException);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  const ALERT_record& a = alerts.alerts()[0];
  EXPECT_EQ(a.lines[0], "Found | char in text string!");
  EXPECT_EQ(a.lines[1], "on|off");
  EXPECT_EQ(a.lines[3], "Gear|");
  EXPECT_EQ(a.file, "HL_BTN");
  EXPECT_EQ(a.line, 573);

  std::string many;
  for (int i = 0; i < POPUP_ITEMS_MAX; ++i) many += "x-";
  EXPECT_THROW(BTN_textlist_items(many, "", items, &max_index), XException);
  EXPECT_EQ(alerts.last_first_line(), "BTN_text_list overflow!");
  // One item fewer fits exactly.
  alerts.clear();
  many.resize(many.size() - 1);
  BTN_textlist_items(many, "", items, &max_index);
  EXPECT_EQ(max_index, POPUP_ITEMS_MAX - 1);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST(DropDownPopup, RowsMoveOntoTheScreenWithoutTouchingTheChoice)
{
  // Six items on line 20 with item 0 chosen: the lowest row would start at
  // -40; four rows up it starts at 8.
  EXPECT_EQ(BTN_textlist_shift_rows(20, 0, 5, 0, 768), 4);
  // Near the top with the last item chosen: rows move down.
  EXPECT_EQ(BTN_textlist_shift_rows(760, 5, 5, 0, 768), -6);  // 64 over: six rows
  EXPECT_EQ(BTN_textlist_shift_rows(400, 2, 5, 0, 768), 0);
  // Taller than the screen: neither move helps and it stays put.
  EXPECT_EQ(BTN_textlist_shift_rows(20, 0, 99, 0, 768), 0);
  // The top edge counts in design units: a screen with 256 units of extra
  // height takes a list that would pass 768.
  EXPECT_EQ(BTN_textlist_shift_rows(760, 5, 5, 0, 1024), 0);
}

}  // namespace
