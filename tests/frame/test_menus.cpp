// The menu bar's model without a display: title and item layout, the click
// handler, the title hover, check marks, and the refusal of slots and items
// outside the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"
#include "atlas_cells.h"
#include "frame_fixture.h"

namespace {

class Menus : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_start_records(dir_);
    MACIBM_clear_menus();
    mnw.y_off = 0.0f;
    mnw.lang = LANG_ENGLISH;
  }

  // A top-level menu with the given items, codes menu x 300 + item.
  void menu(int m, const std::string& title, const std::vector<std::string>& items)
  {
    MACIBM_create_menu(m, 0, title);
    for (size_t i = 0; i < items.size(); ++i)
      MACIBM_append_menu(m, static_cast<int>(i), m * MENU_CODE_STRIDE + static_cast<int>(i), items[i], 0);
  }
  void click_at(float x, float y)
  {
    mnw.mx = x;
    mnw.my = y;
    mnw.mouse_clicked = 1;
    MACIBM_handleclick(0);
  }
  void click_item(int m, int i)
  {
    click_at((mnw.itemx1[m][i] + mnw.itemx2[m][i]) / 2, (mnw.itemy1[m][i] + mnw.itemy2[m][i]) / 2);
  }
  void click_title(int m) { click_at((mnw.menux1[m] + mnw.menux2[m]) / 2, mnw.menuy1[m] + 9); }

  TempDir dir_;
  HookRecorder hooks_;
  AlertCapture alerts_;
};

TEST_F(Menus, TitlesFollowEachOtherAlongTheBar)
{
  const std::vector<std::string> titles = {"File", "Location", "Aircraft", "Environment"};
  for (size_t m = 0; m < titles.size(); ++m) MACIBM_create_menu(static_cast<int>(m), 0, titles[m]);
  float x = 10.0f;
  for (size_t m = 0; m < titles.size(); ++m) {
    SCOPED_TRACE(titles[m]);
    EXPECT_EQ(mnw.menu_prnt[m], -1);
    EXPECT_FLOAT_EQ(mnw.menux1[m], x);
    EXPECT_FLOAT_EQ(mnw.menux2[m], x + str_dx(titles[m]) + 20.0f);
    EXPECT_FLOAT_EQ(mnw.menuy1[m], 750.0f);
    EXPECT_FLOAT_EQ(mnw.menuy2[m], 768.0f);
    x = mnw.menux2[m];
  }
  // Slot 0 starts the bar again; the bar rises with the design frame's extra height.
  mnw.y_off = 256.0f;
  MACIBM_create_menu(0, -1, "File");
  EXPECT_FLOAT_EQ(mnw.menux1[0], 10.0f);
  EXPECT_FLOAT_EQ(mnw.menuy1[0], 1006.0f);
}

TEST_F(Menus, KoreanTitlesAndLongTitles)
{
  mnw.lang = LANG_KOREAN;
  MACIBM_create_menu(0, 0, std::string(6, '\x02'));  // three glyphs
  EXPECT_FLOAT_EQ(mnw.menux2[0] - mnw.menux1[0], 3 * 16.0f + 20.0f);
  // Latin letters of the sheet take their own widths and 1: "VFR" 7, 5 and 6.
  std::string vfr;
  for (char c : std::string("VFR"))
    for (int code = 0; code < KOREAN_CODES; ++code)
      if (korean_cell_latin(code) == c) vfr += {char(code / 127 + 1), char(code % 127 + 1)};
  MACIBM_create_menu(2, 0, vfr);
  EXPECT_FLOAT_EQ(mnw.menux2[2] - mnw.menux1[2], 8.0f + 6.0f + 7.0f + 20.0f);
  mnw.lang = LANG_ENGLISH;
  MACIBM_create_menu(1, 0, std::string(45, 'T'));
  EXPECT_EQ(stl.menu_name[1], std::string(40, 'T'));
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(Menus, ItemsHangBelowTheTitleWithSeparatorsAndNoHeightEntries)
{
  menu(0, "File", {"Open", "-", "Save[S]", "=extra", "Quit"});
  struct row {
    int i;
    float y1, y2;
  } rows[] = {{0, 738, 750}, {1, 736, 738}, {2, 724, 736}, {3, 724, 724}, {4, 712, 724}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.i);
    EXPECT_FLOAT_EQ(mnw.itemy1[0][r.i], r.y1);
    EXPECT_FLOAT_EQ(mnw.itemy2[0][r.i], r.y2);
    EXPECT_FLOAT_EQ(mnw.itemx1[0][r.i], 10.0f);
    EXPECT_FLOAT_EQ(mnw.itemx2[0][r.i], 10.0f + 7 * 7 + 25);  // "Save[S]", 7 bytes, is the widest
  }
  float x1, y1, x2, y2;
  MACIBM_menu_bounds(0, &x1, &y1, &x2, &y2);
  EXPECT_FLOAT_EQ(y1, 712.0f);
  EXPECT_FLOAT_EQ(y2, 750.0f);
  MACIBM_menu_bounds(5, &x1, &y1, &x2, &y2);  // a menu without items
  EXPECT_FLOAT_EQ(x1 + y1 + x2 + y2, 0.0f);
}

TEST_F(Menus, SixtyItemsAColumnAndTheScreenEdges)
{
  std::vector<std::string> items;
  for (int i = 0; i < 61; ++i) items.push_back("Item " + std::to_string(i));
  menu(0, "Long", items);
  const float dx = 7 * 7 + 25;  // "Item 10" and up: seven bytes
  EXPECT_FLOAT_EQ(mnw.itemy1[0][60], mnw.itemy1[0][0]);
  EXPECT_FLOAT_EQ(mnw.itemy2[0][60], mnw.itemy2[0][0]);
  EXPECT_FLOAT_EQ(mnw.itemx1[0][60], mnw.itemx1[0][0] + dx);
  EXPECT_FLOAT_EQ(mnw.itemy1[0][59], 750.0f - 60 * 12);

  // A menu whose title stands near the right edge moves left as a whole.
  int edge = 0;
  while (mnw.menux1[edge] < 900.0f) {
    ++edge;
    ASSERT_LT(edge, 20);
    MACIBM_create_menu(edge, 0, std::string(39, 'W'));
  }
  MACIBM_append_menu(edge, 0, 600, "Wide item", 0);
  MACIBM_append_menu(edge, 1, 601, "A much wider item text", 0);
  EXPECT_FLOAT_EQ(mnw.itemx2[edge][1], 1019.0f);
  EXPECT_FLOAT_EQ(mnw.itemx2[edge][0], 1019.0f);
  EXPECT_FLOAT_EQ(mnw.itemx2[edge][0] - mnw.itemx1[edge][0], 22 * 7 + 25);
  EXPECT_GT(mnw.menux2[edge], 1019.0f);  // the title itself stays where it is

  // A submenu anchored low in a long menu moves up until its lowest item is at 5.
  const int sub = edge + 1;
  MACIBM_create_menu(sub, 58, "Sub");
  for (int i = 0; i < 10; ++i) MACIBM_append_menu(sub, i, sub * 300 + i, "S" + std::to_string(i), 0);
  EXPECT_EQ(mnw.menu_prnt[sub], 0);
  EXPECT_FLOAT_EQ(mnw.itemy1[sub][9], 5.0f);
  EXPECT_FLOAT_EQ(mnw.itemy2[sub][0] - mnw.itemy1[sub][9], 10 * 12.0f);
}

TEST_F(Menus, ClicksOpenSwitchCloseAndChoose)
{
  menu(0, "File", {"Open", "-", "Quit", "=note"});
  menu(1, "View", {"Forward", "Cockpit Views"});
  MACIBM_create_menu(2, 1 * 300 + 1, "Cockpit Views");
  MACIBM_append_menu(2, 0, 1507, "Left", 0);

  click_title(0);
  EXPECT_EQ(mnw.menu_up, 0);
  EXPECT_EQ(mnw.mouse_clicked, 0);  // the controls beneath do not see it
  click_title(0);
  EXPECT_EQ(mnw.menu_up, -1);
  click_title(0);
  click_title(1);
  EXPECT_EQ(mnw.menu_up, 1);

  // Moving along the bar with a menu open switches without a click.
  mnw.mx = (mnw.menux1[0] + mnw.menux2[0]) / 2;
  MACIBM_menu_hover();
  EXPECT_EQ(mnw.menu_up, 0);

  click_item(0, 2);
  EXPECT_EQ(hooks_.menus, std::vector<int>{2});
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_EQ(mnw.mouse_clicked, 0);

  // A separator closes the menu without a command; neither it nor an "="
  // entry (which has no height) can be chosen.
  click_title(0);
  click_item(0, 1);
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_EQ(hooks_.menus.size(), 1u);
  EXPECT_EQ(MACIBM_menu_item_choosable(0, 1), 0);
  EXPECT_EQ(MACIBM_menu_item_choosable(0, 3), 0);
  EXPECT_EQ(MACIBM_menu_item_choosable(0, 4), 0);
  EXPECT_FLOAT_EQ(mnw.itemy1[0][3], mnw.itemy2[0][3]);

  // An anchor item opens its submenu instead of sending its code.
  click_title(1);
  click_item(1, 1);
  EXPECT_EQ(mnw.menu_up, 2);
  click_item(2, 0);
  EXPECT_EQ(hooks_.menus, (std::vector<int>{2, 1507}));

  // Anywhere else closes the menu and leaves the click to the controls.
  click_title(0);
  click_at(600, 300);
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_EQ(mnw.mouse_clicked, 1);
}

TEST_F(Menus, TheMenusOfTheGeneratedMenuFileDispatchTheirCodes)
{
  // Codes come from the language's menu file: menu x 300 + item.
  mnw.lang = LANG_ENGLISH;
  men_path = std::string(ZN_TEST_INSTALL_DIR) + "/Resources:menus:";
  MACIBM_read_menus("Zephon.txt");
  ASSERT_EQ(stl.menu_name[0], "File");
  const int quit = 15;
  ASSERT_EQ(stl.item_name[0][quit], "Quit");
  click_title(0);
  click_item(0, quit);
  EXPECT_EQ(hooks_.menus, std::vector<int>{308});
}

TEST_F(Menus, WindowsCloseByCloseBoxOrReturn)
{
  MACIBM_startwind(10, "test");
  mnw.mx = 300;
  mnw.my = 200;
  MACIBM_handleclick(0);
  EXPECT_EQ(mnw.top_win, 10);
  MACIBM_handleclick(1);  // Return
  EXPECT_EQ(mnw.top_win, 0);

  struct box {
    float x, y;
  } boxes[] = {{0, 286}, {25, 306}, {595, 290}, {620, 306}};
  for (const box& b : boxes) {
    MACIBM_startwind(10, "test");
    click_at(b.x, b.y);
    EXPECT_EQ(mnw.top_win, 0) << b.x << "," << b.y;
  }
  MACIBM_startwind(10, "test");
  click_at(26, 306);
  EXPECT_EQ(mnw.top_win, 10);

  // An instructor station keeps its map open.
  net.use_ip[PEER_INSTRUCTOR] = 1;
  MACIBM_handleclick(1);
  EXPECT_EQ(mnw.top_win, WIN_INSTRUCTOR_MAP);
  MACIBM_handleclick(1);
  EXPECT_EQ(mnw.top_win, 0);

  // The alert and the dialogs have no close boxes.
  for (int modal : {996, 997, 998, 999}) {
    mnw.top_win = modal;
    MACIBM_handleclick(1);
    EXPECT_EQ(mnw.top_win, modal);
  }
}

TEST_F(Menus, PopupChoiceGoesBackToTheDropDown)
{
  MACIBM_startwind(10, "test");
  for (int i = 0; i < 3; ++i) {
    stl.item_name[MENU_POPUP][i] = "choice";
    mnw.itemx1[MENU_POPUP][i] = 100;
    mnw.itemx2[MENU_POPUP][i] = 160;
    mnw.itemy1[MENU_POPUP][i] = 100 - 10.0f * i;
    mnw.itemy2[MENU_POPUP][i] = 110 - 10.0f * i;
  }
  mnw.menu_up = MENU_POPUP;
  active_popup_code = 4242;
  select_popup_code = 0;
  click_item(MENU_POPUP, 2);
  EXPECT_EQ(popup_menu_select, 2);
  EXPECT_EQ(select_popup_code, 4242);
  EXPECT_EQ(active_popup_code, 0);
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_TRUE(hooks_.menus.empty());
  EXPECT_EQ(mnw.top_win, 10);
}

TEST_F(Menus, BuiltInCheckMarks)
{
  menu(0, "View", {"x"});
  struct mark {
    int code;
    void (*set)();
    int off, on;
  };
  const mark marks[] = {
      {616, [] { env.planet = 1; }, 1, 0},
      {617, [] { env.planet = 1; }, 0, 1},
      {1500, [] { ren.view_type_act = 1500; }, 0, 1},
      {1525, [] { ren.view_type_act = 1525; }, 0, 1},
      {1539, [] { ren.view_type_act = 1539; }, 0, 1},
      {1530, [] { ren.trans_panel = 1; }, 0, 1},
      {1531, [] { flt[0].smoking = 1; }, 0, 1},
      {1534, [] { mnw.replay_mode = 5; }, 0, 1},
      {1535, [] { ren.show_path = 2; }, 0, 1},
      {1807, [] { msc.show_hotspots = 1; }, 0, 1},
      {1810, [] { stl.show_text_disp = 1; }, 0, 1},
      {1816, [] { msc.ai_views = 1; }, 0, 1},
  };
  for (const mark& k : marks) {
    SCOPED_TRACE(k.code);
    frame_start_records(dir_);
    mnw.item_code[0][0] = k.code;
    EXPECT_EQ(MACIBM_menu_check_state(0, 0), k.off);
    k.set();
    EXPECT_EQ(MACIBM_menu_check_state(0, 0), k.on);
  }
  mnw.item_code[0][0] = 905;
  EXPECT_EQ(MACIBM_menu_check_state(0, 0), -1);
}

TEST_F(Menus, ShortcutTextsSplitAtTheirLastBracket)
{
  struct split {
    const char* text;
    int korean;
    const char* left;
    const char* right;
  } cases[] = {{"Save[S]", 0, "Save", "[S]"},
               {"[S]", 0, "[S]", ""},
               {"A[b]c[D]", 0, "A[b]c", "[D]"},
               {"Plain", 0, "Plain", ""},
               {"\x01\x35\x01\x5b\x01\x58", 1, "\x01\x35\x01\x5b\x01\x58", ""}};  // glyph 90 is 1, '['
  for (const split& c : cases) {
    stl.item_name[0][0] = c.text;
    mnw.is_korean[0][0] = c.korean;
    std::string l, r;
    MACIBM_menu_item_parts(0, 0, &l, &r);
    EXPECT_EQ(l, c.left) << c.text;
    EXPECT_EQ(r, c.right) << c.text;
  }
}

// A clear empties every menu written since the last one, however high its
// slot, and every slot after the records were zeroed.
TEST_F(Menus, AClearEmptiesEveryMenuWritten)
{
  menu(1200, "High", {"far item"});
  menu(3, "Low", {"near item"});
  MACIBM_clear_menus();
  for (int m : {3, 1200}) {
    EXPECT_EQ(stl.menu_name[m], "") << m;
    EXPECT_EQ(stl.item_name[m][0], "") << m;
    EXPECT_EQ(mnw.item_code[m][0], 0) << m;
    EXPECT_EQ(mnw.menu_prnt[m], -1) << m;
  }
  menu(4, "Again", {"item"});
  MACIBM_zero_records();  // every slot zeroed: no parent -1 anywhere
  MACIBM_clear_menus();
  for (int m : {4, 700, MENU_POPUP - 1}) {
    EXPECT_EQ(mnw.menu_prnt[m], -1) << m;
    EXPECT_FLOAT_EQ(mnw.menux1[m], -9999.0f) << m;
    EXPECT_FLOAT_EQ(mnw.itemx2[m][5], -9999.0f) << m;
  }
}

TEST_F(Menus, SlotsAndItemsOutsideTheTablesAreRefused)
{
  menu(0, "File", {"Open"});
  struct refusal {
    const char* first_line;
    void (*call)();
  } cases[] = {
      {"Menu index out of range in create_menu!", [] { MACIBM_create_menu(-1, 0, "X"); }},
      {"Menu index out of range in create_menu!", [] { MACIBM_create_menu(MENU_MAX, 0, "X"); }},
      {"Menu anchor out of range in create_menu!", [] { MACIBM_create_menu(1, MENU_MAX * 300, "X"); }},
      {"Menu index out of range in append_menu!", [] { MACIBM_append_menu(-1, 0, 1, "X", 0); }},
      {"Menu index out of range in append_menu!", [] { MACIBM_append_menu(MENU_MAX, 0, 1, "X", 0); }},
      {"Item index out of range in append_menu!", [] { MACIBM_append_menu(0, -1, 1, "X", 0); }},
      {"Item index out of range in append_menu!", [] { MACIBM_append_menu(0, ITEM_MAX, 1, "X", 0); }},
      {"Menu name too long in append_menu!", [] { MACIBM_append_menu(0, 1, 1, std::string(40, 'x'), 0); }},
  };
  for (const refusal& r : cases) {
    alerts_.clear();
    EXPECT_THROW(r.call(), XException) << r.first_line;
    ASSERT_EQ(alerts_.alerts().size(), 1u);
    EXPECT_EQ(alerts_.alerts()[0].lines[0], r.first_line);
    EXPECT_EQ(alerts_.alerts()[0].type, 17);
  }
  // Nothing was written anywhere.
  EXPECT_EQ(stl.item_name[0][0], "Open");
  EXPECT_TRUE(stl.item_name[0][1].empty());
  EXPECT_EQ(mnw.menu_prnt[1], -1);
  // 39 bytes fit.
  MACIBM_append_menu(0, 1, 1, std::string(39, 'x'), 0);
  EXPECT_EQ(stl.item_name[0][1].size(), 39u);
}

}  // namespace
