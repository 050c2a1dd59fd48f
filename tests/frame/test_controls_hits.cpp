// Active areas of the controls at their exact edges, the drop-down's item
// list and the placement of its open pop-up, without a display.
#include <gtest/gtest.h>

#include <string>

#include "HL_BTN_controls.h"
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
