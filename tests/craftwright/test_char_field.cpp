// The bitmap font's glyph table and advance widths, and the editors'
// character field and icon button on a real window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HL_BTN_chars.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "screen_fixture.h"

namespace {

TEST(GlyphTable, CharactersLieInAtlasOrder)
{
  // A 21-glyph row of 8 by 10 cells from the sheet's corner.
  const charset_geom_struct g = {0, 0, 0, 8, 10, 21, 0};
  const struct {
    char c;
    int col, row;
  } cells[] = {{' ', 0, 0},  {'0', 1, 0},  {'9', 10, 0}, {'A', 11, 0}, {'a', 12, 0}, {'e', 20, 0},
               {'F', 0, 1},  {'z', 20, 2}, {'!', 0, 3},  {'-', 10, 3}, {'|', 16, 3}, {'\\', 17, 3},
               {'\'', 18, 3}, {'.', 1, 4}, {',', 3, 4},  {'/', 5, 4},  {'`', 6, 4}};
  for (const auto& c : cells) {
    ogl_quad q{};
    ASSERT_EQ(OGL_char_quad(100, 200, g, c.c, CHARSET_PROPORTIONAL, &q), 1) << c.c;
    EXPECT_FLOAT_EQ(q.s1, c.col * 8 / 512.0f) << c.c;
    EXPECT_FLOAT_EQ(q.t1, c.row * 10 / 512.0f) << c.c;
    EXPECT_FLOAT_EQ(q.s2 - q.s1, 8 / 512.0f) << c.c;
    EXPECT_FLOAT_EQ(q.t2 - q.t1, 10 / 512.0f) << c.c;
  }
  // The double quote, '{' and everything past '|' have no cell: nothing is drawn.
  ogl_quad q{};
  for (char c : {'"', '{', '}', '~', '\x7f', '\x01'}) EXPECT_EQ(OGL_char_quad(0, 0, g, c, CHARSET_PROPORTIONAL, &q), 0);
}

TEST(GlyphTable, OnlyEnlargedInstrumentsEnlargeTheGlyph)
{
  const charset_geom_struct g = {0, 0, 0, 8, 10, 21, 0};
  const float saved = ins_size;
  for (const auto& [size, dx, dy] : {std::tuple{0.5f, 8.0f, 10.0f}, {1.0f, 8.0f, 10.0f}, {2.0f, 16.0f, 20.0f}}) {
    ins_size = size;
    ogl_quad q{};
    ASSERT_EQ(OGL_char_quad(10, 20, g, 'F', CHARSET_PROPORTIONAL, &q), 1);
    EXPECT_FLOAT_EQ(q.x2 - q.x1, dx) << size;
    EXPECT_FLOAT_EQ(q.y2 - q.y1, dy) << size;
    EXPECT_FLOAT_EQ(q.s2 - q.s1, 8 / 512.0f) << size;  // the same cell at any size
  }
  ins_size = saved;
}

TEST(GlyphTable, AdvanceWidths)
{
  const struct {
    int dx;
    const char* chars;
  } widths[] = {{2, ",."},
                {3, "!':;I`il"},
                {4, " ()*[]frt|"},
                {5, "$/?EFJLScjks"},
                {6, "+-0123456789=BKPRZ\\^_abdeghnopquvxyz"},
                {7, "<>ACDGHNTUVXY"},
                {8, "#%&OQmw"},
                {9, "@MW"},
                {0, "\"{}~\x7f\x01\x80"}};
  for (const auto& w : widths)
    for (const char* p = w.chars; *p; ++p) EXPECT_EQ(chr_dx(*p), w.dx) << "'" << *p << "'";
}

TEST(CharField, StepsThroughBlankDigitsLettersAndHyphen)
{
  const struct {
    char c;
    int dir;
    char to;
  } steps[] = {{' ', 1, '0'}, {' ', -1, '-'}, {'Z', 1, '-'}, {'-', 1, ' '}, {'-', -1, 'Z'}, {'9', 1, 'A'},
               {'A', -1, '9'}, {'a', 1, 'B'}, {'z', 1, '-'}, {'0', -1, ' '}, {'#', 1, '1'}};
  for (const auto& s : steps) EXPECT_EQ(BTN_chars_step(s.c, s.dir), s.to) << "'" << s.c << "' " << s.dir;
}

using WidgetScreen = EditorScreen;

TEST_F(WidgetScreen, CharFieldClicksStepTheCharacterUnderThePointer)
{
  mnw.top_win = 0;
  char code[7] = "a Z-  ";
  const float x = 100, y = 200;
  auto click = [&](float mx, float my) {
    mnw.mx = mx;
    mnw.my = my;
    mnw.mouse_clicked = 1;
    BTN_chars(x, y, code, 6, "tail|{ The tail number.");
    mnw.mouse_clicked = 0;
  };
  click(x + 5, y - 10);  // lower half of 'a'
  EXPECT_STREQ(code, "B Z-  ");
  click(x + 15, y + 2);  // lower half of the blank
  EXPECT_STREQ(code, "B0Z-  ");
  click(x + 25, y + 20);  // upper half of 'Z'
  EXPECT_STREQ(code, "B0Y-  ");
  click(x + 25, y - 17);  // lower half of 'Y'
  click(x + 25, y - 17);  // and of 'Z'
  EXPECT_STREQ(code, "B0--  ");
  click(x + 35, y);  // lower half of the fourth, '-'
  EXPECT_STREQ(code, "B0-   ");
  click(x + 55, y + 4);  // upper half of the last blank
  EXPECT_STREQ(code, "B0-  -");
  click(x + 65, y);  // past the field
  click(x + 5, y + 25);  // above the boxes
  EXPECT_STREQ(code, "B0-  -");
  // The help shows while the pointer rests on a box.
  stl.help_message.clear();
  mnw.mx = x + 12;
  mnw.my = y + 4;
  BTN_chars(x, y, code, 6, "tail|{ The tail number.");
  EXPECT_EQ(stl.help_message, "The tail number.");
}

TEST_F(WidgetScreen, IconActsOnlyWithNoMenuOpen)
{
  mnw.top_win = 0;
  mnw.mx = 305;
  mnw.my = 195;
  mnw.mouse_clicked = 1;
  stl.help_message.clear();
  mnw.menu_up = 2;
  EXPECT_EQ(BTN_icon(300, 200, 8, 8, 24, 8, 8, 8, 0, 0, "|{ Add a gauge."), 0);
  EXPECT_EQ(stl.help_message, "");
  mnw.menu_up = -1;
  EXPECT_EQ(BTN_icon(300, 200, 8, 8, 24, 8, 8, 8, 0, 1, "|{ Add a gauge."), 1);
  EXPECT_EQ(stl.help_message, "Add a gauge.");
  mnw.mx = 309;  // just outside its half-width
  EXPECT_EQ(BTN_icon(300, 200, 8, 8, 24, 8, 8, 8, 0, 1, "|{ Add a gauge."), 0);
  mnw.mouse_clicked = 0;
  mnw.mx = 300;
  EXPECT_EQ(BTN_icon(300, 200, 8, 8, 24, 8, 8, 8, 0, 1, "|{ Add a gauge."), 0);
}

}  // namespace
