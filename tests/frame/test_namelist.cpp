// The name list's search and row arithmetic on a fixture list of airports
// and navigation aids, without a display.
#include <gtest/gtest.h>

#include <cstring>

#include "HL_BTN_controls.h"
#include "IO_UTILS.h"
#include "HL_TYPES.h"
#include "namelist_fixture.h"
#include "test_support.h"

namespace {

class NameList : public ::testing::Test {
protected:
  void SetUp() override { fill_name_list_fixture(); }
  void TearDown() override
  {
    vec_apt.clear();
    vec_nav.clear();
  }
};

TEST_F(NameList, SearchStopsOnTheFirstNameNotBelowTheText)
{
  struct Case {
    const char* text;
    int index;
  } cases[] = {
      {"", 0},          // an empty text stops on entry 0
      {"br", 1},        // Bravo Field
      {"BR", 1},        // the text is lower-cased too
      {"bravo fieldz", 2},
      {"c", 2},         // Charlie's
      {"delta", 3},     // "Delta" sorts below "delta" in byte order, but both are lower-cased
      {"charlie's w", 2},
      {"charlie's x", 3},
  };
  const int ind2 = static_cast<int>(vec_apt.size()) - 1;
  for (const Case& c : cases) EXPECT_EQ(BTN_name_list_search(LIST_AIRPORTS, c.text, ind2), c.index) << c.text;
  // Past the last name: the last entry, which is never compared.
  EXPECT_EQ(BTN_name_list_search(LIST_AIRPORTS, "zz", ind2), ind2);
  vec_apt[ind2].apt_name = "a";
  EXPECT_EQ(BTN_name_list_search(LIST_AIRPORTS, "zz", ind2), ind2);
  EXPECT_EQ(BTN_name_list_search(LIST_NAVAIDS, "s", static_cast<int>(vec_nav.size()) - 1), 1);
}

// The airport and aid databases are kept in identifier order: the search
// finds the name in name order all the same, the last entry included.
TEST_F(NameList, SearchFindsTheNameInAListInIdentifierOrder)
{
  const char* names[] = {"Zulu Base", "Echo Intl", "Alpha Regional", "Delta Muni", "Bravo Field"};
  vec_apt.resize(std::size(names));
  for (size_t k = 0; k < std::size(names); ++k) vec_apt[k].apt_name = names[k];
  struct Case {
    const char* text;
    int index;
  } cases[] = {{"", 2}, {"b", 4}, {"bravo field", 4}, {"c", 3}, {"echo", 1}, {"f", 0}, {"zz", 4}};
  for (const Case& c : cases) EXPECT_EQ(BTN_name_list_search(LIST_AIRPORTS, c.text, 4), c.index) << c.text;
  // Equal names: the first of them.
  vec_apt[3].apt_name = "echo intl";
  EXPECT_EQ(BTN_name_list_search(LIST_AIRPORTS, "ec", 4), 1);
}

// A code typed into the name field: where no name begins with the text, an
// entry whose identifier it is (in either case) is found; a name that begins
// with the text still wins.
TEST_F(NameList, ACodeInTheNameFieldFindsItsEntryWhereNoNameBeginsWithIt)
{
  const int ind2 = static_cast<int>(vec_apt.size()) - 1;
  const struct {
    const char* text;
    int index;
  } cases[] = {{"KDLT", 3}, {"kbrv", 1}, {"KDL", 5},  // part of a code: the next name in order
               {"KDLTX", 5}, {"Z001", 6}};
  for (const auto& c : cases) EXPECT_EQ(BTN_name_list_search(LIST_AIRPORTS, c.text, ind2), c.index) << c.text;
  // An entry past ind2 is not looked at.
  EXPECT_EQ(BTN_name_list_search(LIST_AIRPORTS, "KECH", 3), 3);
  vec_apt[2].apt_name = "Kdlt Tower";
  EXPECT_EQ(BTN_name_list_search(LIST_AIRPORTS, "KDLT", ind2), 2);
  vec_nav[1].nav_name = "Yew NDB";
  EXPECT_EQ(BTN_name_list_search(LIST_NAVAIDS, "spr", static_cast<int>(vec_nav.size()) - 1), 1);
}

TEST_F(NameList, SearchOfANameTooLongForTheGuardIsFatal)
{
  AlertCapture alerts;
  vec_apt[0].apt_name.assign(500, 'a');
  EXPECT_THROW(BTN_name_list_search(LIST_AIRPORTS, "b", 4), XException);
  EXPECT_EQ(alerts.last_first_line(), "String too long!");
}

TEST_F(NameList, EntriesByListKind)
{
  EXPECT_EQ(*BTN_name_list_name(LIST_AIRPORTS, 1), "Bravo Field");
  EXPECT_STREQ(BTN_name_list_id(LIST_AIRPORTS, 1), "KBRV");
  EXPECT_EQ(*BTN_name_list_name(LIST_NAVAIDS, 0), "Alder VOR");
  EXPECT_STREQ(BTN_name_list_id(LIST_NAVAIDS, 0), "ALD");
  g_file[3] = "Cessna.acf";
  for (int kind : {LIST_FILES, LIST_OPEN, LIST_SAVE}) {
    EXPECT_EQ(*BTN_name_list_name(kind, 3), "Cessna.acf");
    EXPECT_EQ(BTN_name_list_id(kind, 3), nullptr);
  }
  EXPECT_EQ(BTN_name_list_name(996, 0), nullptr);
  // An index past the database shows an empty row rather than reading past it.
  EXPECT_EQ(*BTN_name_list_name(LIST_AIRPORTS, 99), "");
}

TEST(NameListRows, RowUnderTheMouse)
{
  struct Case {
    float my;
    int n;
  } cases[] = {{130, 3}, {125, 3}, {124, 2}, {100, 0}, {95, -1}, {95.1f, 0}, {75, -3}, {76, -2}, {0, -10}};
  for (const Case& c : cases) EXPECT_EQ(BTN_name_list_row(100, c.my), c.n) << c.my;
}

}  // namespace

// ---------------------------------------------------------------- on a window

#include "widget_display.h"

namespace {

class NameListDisplay : public WidgetDisplay {
protected:
  void SetUp() override
  {
    WidgetDisplay::SetUp();
    fill_name_list_fixture();
    g_cs_input[0] = 0;
    mnw.search_type = 1;
  }
  void TearDown() override
  {
    vec_apt.clear();
    vec_nav.clear();
    WidgetDisplay::TearDown();
  }
  // One frame of the airport list at (20, 180) with the mouse at a point.
  int frame(float mx, float my, int clicked = 0, int dragging = 0, int key_hit = 0, int kind = LIST_AIRPORTS)
  {
    mouse(mx, my, clicked, dragging, key_hit);
    begin_frame();
    const int last = kind == LIST_NAVAIDS ? FIXTURE_NAVAIDS - 1 : FIXTURE_AIRPORTS - 1;
    return BTN_big_name_list(kind, 20, 180, &ctr_, &hil_, 0, last, g_cs_input);
  }
  int ctr_ = 10, hil_ = 0;
};

TEST_F(NameListDisplay, RowsUnderTheMouseAndClicks)
{
  EXPECT_EQ(frame(100, 205), 0);  // 25 above: 2.5 goes to 3
  EXPECT_EQ(hil_, 7);
  EXPECT_EQ(ctr_, 10);
  EXPECT_EQ(frame(100, 204), 0);
  EXPECT_EQ(hil_, 8);
  EXPECT_EQ(frame(400, 204), 0);  // leaving the box keeps the highlight
  EXPECT_EQ(hil_, 8);
  EXPECT_EQ(frame(100, 210, 1), 1);  // 30 above: three entries before
  EXPECT_EQ(ctr_, 7);
  EXPECT_EQ(frame(301, 180, 1), 0);  // one unit right of the box
  EXPECT_EQ(ctr_, 7);
  shot("name_list");
}

TEST_F(NameListDisplay, ScrollBarMovesTheList)
{
  // The scroll bar stands 296 right of the list; its arrows step by one.
  EXPECT_EQ(frame(316, 300, 1), 0);
  EXPECT_EQ(ctr_, 9);
  EXPECT_EQ(frame(316, 60, 1), 0);
  EXPECT_EQ(ctr_, 10);
  // Dragging to the bottom of the bar shows the last entries.
  frame(316, 81, 0, 1);
  EXPECT_EQ(ctr_, FIXTURE_AIRPORTS - 1);
  frame(316, 279, 0, 1);
  EXPECT_EQ(ctr_, 0);
  shot("name_list_top");
}

TEST_F(NameListDisplay, NameSearchAsTheUserTypes)
{
  std::strcpy(g_cs_input, "old text");
  // A click on the name field takes the focus and empties the text.
  EXPECT_EQ(frame(30, 52, 1), 1);
  EXPECT_EQ(mnw.entry_field, FIELD_NAME_SEARCH);
  EXPECT_STREQ(g_cs_input, "");
  // The keyboard handler types; the list searches in the key's frame.
  std::strcpy(g_cs_input, "Br");
  frame(500, 500, 0, 0, 1);
  EXPECT_EQ(ctr_, 1);
  std::strcpy(g_cs_input, "zulu 1");
  frame(500, 500, 0, 0, 1);
  EXPECT_EQ(ctr_, FIXTURE_NAMED_AIRPORTS + 10);
  shot("name_search");
  // Without a key nothing is searched.
  ctr_ = 3;
  frame(500, 500);
  EXPECT_EQ(ctr_, 3);
}

TEST_F(NameListDisplay, IdentifierSearchCutsAndCapitalises)
{
  EXPECT_EQ(frame(265, 52, 1), 1);
  EXPECT_EQ(mnw.entry_field, FIELD_ID_SEARCH);
  std::strcpy(g_cs_input, "kchwx");
  frame(500, 500, 0, 0, 1);
  EXPECT_STREQ(g_cs_input, "KCHW");
  EXPECT_EQ(ctr_, 2);
  std::strcpy(g_cs_input, "QQQQ");
  frame(500, 500, 0, 0, 1);
  EXPECT_EQ(ctr_, 0);
  // Aids are searched by the aid type being looked for.
  mnw.search_type = 3;
  std::strcpy(g_cs_input, "wil");
  frame(500, 500, 0, 0, 1, LIST_NAVAIDS);
  EXPECT_EQ(ctr_, 2);
  shot("aid_search");
}

TEST_F(NameListDisplay, FolderEntriesWithIcons)
{
  const char* names[] = {"Aircraft", "Cessna.acf", "NACA.afl", "notes.txt", "plan.fms", "tile.env"};
  const int kinds[] = {1, 4, 2, 0, 9, 17};
  for (int i = 0; i < 6; ++i) {
    g_file[i] = names[i];
    g_file_type[i] = kinds[i];
  }
  int ctr = 2, hil = 0;
  mouse(100, 170);
  begin_frame();
  EXPECT_EQ(BTN_big_name_list(LIST_OPEN, 20, 180, &ctr, &hil, 0, 5, g_cs_input), 0);
  EXPECT_EQ(hil, 3);
  shot("file_list");
  // The folder icon is drawn beside its row, none beside the text file.
  unsigned char folder[3], none[3];
  pixel(30, 200, folder);
  pixel(30, 170, none);
  EXPECT_GT(folder[0] + folder[1] + folder[2], none[0] + none[1] + none[2]);
}

TEST_F(NameListDisplay, EmptyOneEntryAndUnknownLists)
{
  int ctr = 0, hil = 0;
  mouse(100, 180, 1);
  EXPECT_EQ(BTN_big_name_list(LIST_FILES, 20, 180, &ctr, &hil, 0, -1, g_cs_input), 0);
  EXPECT_EQ(BTN_big_name_list(LIST_FILES, 20, 180, &ctr, &hil, 0, 0, g_cs_input), 1);
  EXPECT_EQ(ctr, 0);
  // No scroll bar for one entry: its arrow takes no click.
  mouse(316, 300, 1);
  BTN_big_name_list(LIST_FILES, 20, 180, &ctr, &hil, 0, 0, g_cs_input);
  EXPECT_EQ(ctr, 0);

  AlertCapture alerts;
  mouse(500, 500);
  EXPECT_THROW(BTN_big_name_list(996, 20, 180, &ctr, &hil, 0, 3, g_cs_input), XException);
  EXPECT_EQ(alerts.last_first_line(), "Bad big_name_list type!");
  EXPECT_EQ(alerts.alerts()[0].line, 986);
}

}  // namespace
