// The controls called as a window's manager calls them, on a real window,
// with the mouse set frame by frame: hit areas at their edges, the
// drop-down's pop-up through the menu bar's reserved slot, text fields.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "Hl_MNW_menus.h"
#include "screen_shots.h"
#include "widget_display.h"

namespace {

class ControlsDisplay : public WidgetDisplay {
protected:
  void SetUp() override
  {
    WidgetDisplay::SetUp();
    active_popup_code = select_popup_code = popup_menu_select = 0;
  }
};

struct Click {
  float mx, my;
  int acts;
};

TEST_F(ControlsDisplay, TabsActAtTheEdgesOfTheirArea)
{
  // Window 10 is 306 high: tab 2 of row 1 stands at (238, 238).
  ASSERT_EQ(mnw.win_dy, 306.0f);
  const Click clicks[] = {{278, 238, 1}, {279, 238, 0}, {188, 238, 1}, {187, 238, 0},
                          {238, 251, 1}, {238, 252, 0}, {238, 225, 1}, {238, 224, 0}};
  for (const Click& c : clicks) {
    int tab = 0;
    mouse(c.mx, c.my, 1);
    begin_frame();
    EXPECT_EQ(BTN_tab(2, 1, &tab, "Third"), c.acts) << c.mx << "," << c.my;
    EXPECT_EQ(tab, c.acts ? 2 : 0);
  }
  // Hovering is no click.
  int tab = 0;
  mouse(238, 238);
  EXPECT_EQ(BTN_tab(2, 1, &tab, "Third"), 0);
  EXPECT_EQ(tab, 0);
}

TEST_F(ControlsDisplay, CheckBoxesAndRadioButtonsAtTheirEdges)
{
  const Click clicks[] = {{108, 62, 1}, {109, 50, 0}, {92, 46, 1}, {91, 46, 0}, {100, 45, 0}, {100, 63, 0}};
  for (const Click& c : clicks) {
    for (int is_radio = 0; is_radio < 2; ++is_radio) {
      int var = 0;
      mouse(c.mx, c.my, 1);
      begin_frame();
      EXPECT_EQ(BTN_bool(100, 50, &var, "Left|right { the help", is_radio), c.acts) << c.mx << "," << c.my;
      EXPECT_EQ(var, c.acts);
      if (c.acts) {
        EXPECT_EQ(stl.help_message, "the help");
      }
    }
  }
  // A second click turns it off again; an open menu keeps the click away.
  int var = 5;
  mouse(100, 50, 1);
  EXPECT_EQ(BTN_bool(100, 50, &var, "", 0), 1);
  EXPECT_EQ(var, 0);
  mnw.menu_up = 3;
  EXPECT_EQ(BTN_bool(100, 50, &var, "", 0), 0);
  EXPECT_EQ(var, 0);
  mnw.menu_up = -1;
}

TEST_F(ControlsDisplay, RadioGroupOnOneVariable)
{
  int var = 0;
  mouse(300, 100, 1);
  begin_frame();
  int r[3];
  for (int t = 0; t < 3; ++t) r[t] = BTN_is_int(100 + 100.0f * t, 100, &var, t, "|choice");
  EXPECT_EQ(r[2], 1);
  EXPECT_EQ(r[0] + r[1], 0);
  EXPECT_EQ(var, 2);
  // The button already on: still a click, and the variable stays.
  EXPECT_EQ(BTN_is_int(300, 100, &var, 2, "|choice"), 1);
  EXPECT_EQ(var, 2);
}

TEST_F(ControlsDisplay, PushButtonsAtTheirEdges)
{
  // The button is as wide as the whole label argument plus 21.
  const std::string label = "Go";
  const float half = (str_dx(label) + 21.0f) * 0.5f;
  const Click clicks[] = {{300 + half, 210, 1}, {301 + half, 200, 0}, {300 - half, 190, 1},
                          {299 - half, 200, 0}, {300, 211, 0},       {300, 189, 0}};
  for (const Click& c : clicks) {
    for (int pressed = 0; pressed < 2; ++pressed) {
      mouse(c.mx, c.my, 1);
      begin_frame();
      EXPECT_EQ(BTN_action(300, 200, pressed, 0, label), c.acts) << c.mx << "," << c.my;
    }
  }
  // The pressed look shown at once still reports the click.
  mouse(300, 200, 1);
  begin_frame();
  EXPECT_EQ(BTN_action(300, 200, 0, 1, label), 1);
  mnw.menu_up = 2;
  EXPECT_EQ(BTN_action(300, 200, 0, 0, label), 0);
  mnw.menu_up = -1;
}

class DropDownDisplay : public ControlsDisplay {
protected:
  // One frame of the drop-down: the menu bar takes a press first (as the
  // window procedure hands it over), then the window's manager runs it.
  int frame(float mx, float my, int clicked, int* sel, float x = 200, float y = 100)
  {
    mouse(mx, my, clicked);
    if (clicked) MACIBM_handleclick(0);
    begin_frame();
    const int r = BTN_textlist(x, y, sel, "North-East-South-West", "Heading|");
    if (mnw.menu_up != -1) MACIBM_draw_open_menu();
    return r;
  }
};

TEST_F(DropDownDisplay, AChoiceArrivesInTheFrameItWasMade)
{
  int sel = 1;
  // A click on the box opens the pop-up as the reserved menu.
  EXPECT_EQ(frame(210, 103, 1, &sel), 0);
  EXPECT_EQ(mnw.menu_up, MENU_POPUP);
  EXPECT_EQ(active_popup_code, 100 * 1024 + 200);
  EXPECT_EQ(stl.item_name[MENU_POPUP][2], "South");
  EXPECT_EQ(stl.item_name[MENU_POPUP][4], "");
  // The chosen item sits on the control's own line, the others above and below.
  EXPECT_EQ(mnw.itemy1[MENU_POPUP][1], 100.0f);
  EXPECT_EQ(mnw.itemy1[MENU_POPUP][3], 76.0f);
  shot("dropdown_open");

  // Open, nothing chosen: the bound value stays.
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(frame(150, 30, 0, &sel), 0);
    EXPECT_EQ(sel, 1);
    EXPECT_EQ(mnw.menu_up, MENU_POPUP);
  }
  // The press on "West" goes to the menu bar, which hands the choice over.
  EXPECT_EQ(frame(200, 80, 1, &sel), 1);
  EXPECT_EQ(sel, 3);
  EXPECT_EQ(mnw.menu_up, -1);
  shot("dropdown_chosen");
  // And in no later frame.
  sel = 0;
  EXPECT_EQ(frame(200, 80, 0, &sel), 0);
  EXPECT_EQ(sel, 0);
}

TEST_F(DropDownDisplay, AClickBesideTheItemsKeepsItOpen)
{
  int sel = 2;
  frame(210, 103, 1, &sel);
  EXPECT_EQ(frame(500, 250, 1, &sel), 0);
  EXPECT_EQ(mnw.menu_up, MENU_POPUP);
  EXPECT_EQ(sel, 2);
}

TEST_F(DropDownDisplay, APopUpNearAnEdgeMovesWithoutChangingTheValue)
{
  // Four items on line 20 with item 0 chosen: the lowest row would start at
  // -16, below the window; the rows move up two rows and stay there.
  int sel = 0;
  frame(210, 23, 1, &sel, 200, 20);
  for (int f = 0; f < 5; ++f) {
    frame(150, 150, 0, &sel, 200, 20);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(mnw.itemy1[MENU_POPUP][3], 8.0f);
    EXPECT_EQ(mnw.itemy1[MENU_POPUP][0], 44.0f);
  }
  shot("dropdown_bottom");

  // Near the top of the screen, measured in design units: window 10 ends
  // 537 units above its corner.
  active_popup_code = 0;
  mnw.menu_up = -1;
  sel = 3;
  const float top = mnw.y2_pix - mnw.win_y;
  ASSERT_EQ(top, 537.0f);
  frame(210, 503, 1, &sel, 200, 500);
  EXPECT_EQ(sel, 3);
  EXPECT_LE(mnw.menuy2[MENU_POPUP], top);
  EXPECT_LE(mnw.itemy2[MENU_POPUP][0], top);
}

TEST_F(DropDownDisplay, ValuesOutsideTheListShowItsEnds)
{
  int sel = -1;
  frame(0, 0, 0, &sel);
  EXPECT_EQ(sel, 0);
  sel = 9;
  frame(0, 0, 0, &sel);
  EXPECT_EQ(sel, 3);
  shot("dropdown_closed");
}

TEST_F(ControlsDisplay, TextFieldTakesTheFocusAndTheTypedText)
{
  std::string text = "abc";
  std::strcpy(g_cs_input, "stale");
  // The box is 60 units wide: one unit beyond it takes no click.
  mouse(111, 20, 1);
  begin_frame();
  EXPECT_EQ(BTN_enterstring(50, 20, &text, 10, 7, "|name"), 0);
  EXPECT_EQ(mnw.entry_field, -1);
  mouse(110, 28, 1);
  EXPECT_EQ(BTN_enterstring(50, 20, &text, 10, 7, "|name"), 1);
  EXPECT_EQ(mnw.entry_field, 7);
  EXPECT_STREQ(g_cs_input, "abc");
  // Typing goes into the typed-text buffer; the field keeps 9 characters.
  std::strcpy(g_cs_input, "abcdefghijkl");
  mouse(300, 200, 0, 0, 1);
  begin_frame();
  EXPECT_EQ(BTN_enterstring(50, 20, &text, 10, 7, "|name"), 0);
  EXPECT_EQ(text, "abcdefghi");
  shot("text_field");
  // Another field's focus leaves this one alone.
  mnw.entry_field = 8;
  std::strcpy(g_cs_input, "zzz");
  EXPECT_EQ(BTN_enterstring(50, 20, &text, 10, 7, "|name"), 0);
  EXPECT_EQ(text, "abcdefghi");
  // The char-array form keeps to its 500 characters.
  char chr[STR_DIM] = "xy";
  mnw.entry_field = 9;
  std::strcpy(g_cs_input, "typed");
  EXPECT_EQ(BTN_enterstring(50, 60, chr, 20, 9, ""), 0);
  EXPECT_STREQ(chr, "typed");
}

// A text field's label stands after it as text, without the '|' that parts
// the label's left and right texts or the help after '{'.
TEST_F(ControlsDisplay, TextFieldLabelsShowNoBar)
{
  struct label_case {
    const char* label0;
    const char* shown;
  } cases[] = {
      {"departure|", "departure"},
      {"|name", "name"},
      {"jettison point|(ft)", "jettison point (ft)"},
      {"ICAO code|{ The type's four-letter code.", "ICAO code"},
      {"reference field", "reference field"},
  };
  mouse(-100, -100);
  for (const label_case& c : cases) {
    SCOPED_TRACE(c.label0);
    std::string text = "KSBD";
    begin_frame();
    TEXT_rec_start();
    BTN_enterstring(50, 100, &text, 5, 4, c.label0);
    TEXT_rec_stop();
    // The label's lines (a long one takes two), then the field's text.
    std::string label;
    int texts = 0;
    for (const TEXT_drawn& d : TEXT_rec.lines) {
      if (d.text == "KSBD") {
        ++texts;
        continue;
      }
      label += (label.empty() ? "" : " ") + d.text;
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(label, c.shown);
  }
}

// With no window open a plain field stands over the 3-D view and takes the
// typed text, with its cursor, every frame; a field of a screen of several
// (the scenery editor's panels) does so only while it has the focus.
TEST_F(ControlsDisplay, AFocusedFieldShowsItsCursorOnlyWithTheFocus)
{
  struct field_case {
    const char* name;
    bool focused_form;
    int entry_field;
    bool typed_and_cursor;
  } cases[] = {
      {"over the view", false, -1, true},
      {"panel field without the focus", true, -1, false},
      {"panel field, another has the focus", true, 8, false},
      {"panel field with the focus", true, 7, true},
  };
  mnw.pulse_alpha = 1.0f;
  for (const field_case& c : cases) {
    SCOPED_TRACE(c.name);
    mouse(-100, -100);
    begin_frame();
    const int window = mnw.top_win;
    mnw.top_win = 0;
    mnw.entry_field = c.entry_field;
    std::strcpy(g_cs_input, "typed");
    std::string text = "KSBD";
    const float cursor_x = 50.0f + 1.0f + str_dx(text);
    if (c.focused_form) BTN_enterstring_focused(50, 100, &text, 10, 7, "");
    else BTN_enterstring(50, 100, &text, 10, 7, "");
    mnw.top_win = window;
    EXPECT_EQ(text, c.typed_and_cursor ? "typed" : "KSBD");
    EXPECT_STREQ(g_cs_input, "typed");
    // The cursor's column against the grey field two units past it.
    unsigned char at[3], past[3];
    pixel(cursor_x, 102, at);
    pixel(cursor_x + 2.0f, 102, past);
    const int diff = std::abs(at[0] - past[0]) + std::abs(at[1] - past[1]) + std::abs(at[2] - past[2]);
    if (c.typed_and_cursor) EXPECT_GT(diff, 60);
    else EXPECT_LT(diff, 8);
  }
  // The char-array form likewise.
  char chr[STR_DIM] = "xy";
  const int window = mnw.top_win;
  mnw.top_win = 0;
  mnw.entry_field = -1;
  EXPECT_EQ(BTN_enterstring_focused(50, 60, chr, 20, 9, ""), 0);
  EXPECT_STREQ(chr, "xy");
  mnw.entry_field = 9;
  EXPECT_EQ(BTN_enterstring_focused(50, 60, chr, 20, 9, ""), 0);
  EXPECT_STREQ(chr, "typed");
  mnw.entry_field = -1;
  mnw.top_win = window;
}

TEST_F(ControlsDisplay, AllControlsDrawn)
{
  int tab = 1, check = 1, radio = 2, sel = 1;
  std::string text = "Cessna", file = "Untitled.FMS", path;
  mouse(-100, -100);
  stl.win_name = "Controls";  // the title is the picture's own, whatever texts other tests left
  begin_frame();
  BTN_tab(0, 0, &tab, "General");
  BTN_tab(1, 0, &tab, "Engines");
  BTN_action(80, 40, 0, 0, "Cancel");
  BTN_action(180, 40, 1, 0, "Pressed");
  BTN_bool(60, 200, &check, "|show the path", 0);
  BTN_is_int(60, 170, &radio, 1, "|radio one");
  BTN_is_int(60, 150, &radio, 2, "|radio two");
  BTN_textlist(380, 200, &sel, "North-East-South-West", "Heading|");
  BTN_enterstring(300, 150, &text, 20, 3, "|tail");
  BTN_select_file(300, 100, &file, &path, 9, 998, "plan|");
  shot("controls");
  // The ticked check box is on the screen.
  unsigned char rgb[3];
  pixel(60, 204, rgb);
  EXPECT_GT(rgb[0] + rgb[1] + rgb[2], 0);
  // Every control as it was looked at and kept: one left blank, or drawn out
  // of its place, changes far more than the few bytes allowed.
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/controls.png", SHOT_grab(1024, 768), 20000);
}

}  // namespace
