// The legacy kit's text and numbers: where each glyph lands, which cell of
// which sheet it takes, how strings wrap and numbers choose their form, and
// that values with no digits to show leave the frame whole.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "legacy_fixture.h"
#include "ol_kit.h"

namespace {

using LegacyText = LegacyTest;

std::vector<OLD_draw> glyphs() { return LegacyTest::drawn(OLD_draw_kind::glyph); }

// The glyphs as the text they show in a general charset: cell -> character.
char general_char(int cell)
{
  static const char* table =
      " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%^&*()-_+=[]|\\':;<.>,?/`";
  return cell >= 0 && cell < 91 ? table[cell] : '?';
}

std::string shown(const std::vector<OLD_draw>& g)
{
  std::string s;
  for (const OLD_draw& d : g) s += general_char(d.id);
  return s;
}

TEST_F(LegacyText, StringsWrapSnapAndAdvanceByCharset)
{
  // Wrapping: "AB\nC" breaks at 99 and stays on one line at 9999.
  OLD_OGL_string(43, 0, 0, "AB\nC", 99, OLD_CS_N);
  ASSERT_EQ(glyphs().size(), 3u);
  EXPECT_EQ(glyphs()[2].y, glyphs()[0].y - 10.0f);
  EXPECT_EQ(glyphs()[2].x, glyphs()[0].x);
  OLD_rec.calls.clear();
  OLD_OGL_string(43, 0, 0, "AB\nC", OLD_NO_WRAP, OLD_CS_N);
  ASSERT_EQ(glyphs().size(), 3u);
  EXPECT_EQ(glyphs()[2].y, glyphs()[0].y);
  EXPECT_EQ(glyphs()[2].x, glyphs()[0].x + 12.0f);

  // A newline first does not break; two in a row break twice.
  OLD_rec.calls.clear();
  OLD_OGL_string(43, 0, 0, "\nA\n\nB", 99, OLD_CS_N);
  ASSERT_EQ(glyphs().size(), 2u);
  EXPECT_EQ(glyphs()[0].y, -2.0f);
  EXPECT_EQ(glyphs()[1].y, -22.0f);

  // Starts snap half away from zero; glyphs stand 2 below the snapped y.
  struct snap_case {
    float at, want;
  };
  for (snap_case c : {snap_case{-2.5f, -3.0f}, {2.5f, 3.0f}, {2.4f, 2.0f}}) {
    OLD_rec.calls.clear();
    OLD_OGL_string(43, c.at, c.at, "A", OLD_NO_WRAP, OLD_CS_N);
    ASSERT_EQ(glyphs().size(), 1u);
    EXPECT_EQ(glyphs()[0].x, c.want) << c.at;
    EXPECT_EQ(glyphs()[0].y, c.want - 2.0f) << c.at;
  }

  // Charset e at ins_size 2: glyphs twice as large, still 6 apart.
  OLD_rec.calls.clear();
  ins_size = 2.0f;
  OLD_OGL_string(43, 0, 0, "AB", OLD_NO_WRAP, OLD_CS_E);
  ASSERT_EQ(glyphs().size(), 2u);
  EXPECT_EQ(glyphs()[0].w, 16.0f);
  EXPECT_EQ(glyphs()[0].h, 22.0f);
  EXPECT_EQ(glyphs()[1].x - glyphs()[0].x, 6.0f);
  EXPECT_EQ(glyphs()[0].tex, OLD_TEX_FONT);
  // Charset n at ins_size 2 advances twice as far; at 0.5 glyphs keep size.
  OLD_rec.calls.clear();
  OLD_OGL_string(43, 0, 0, "AB", OLD_NO_WRAP, OLD_CS_N);
  EXPECT_EQ(glyphs()[1].x - glyphs()[0].x, 12.0f);
  OLD_rec.calls.clear();
  ins_size = 0.5f;
  OLD_OGL_string(43, 0, 0, "AB", OLD_NO_WRAP, OLD_CS_N);
  EXPECT_EQ(glyphs()[0].w, 6.0f);
  EXPECT_EQ(glyphs()[1].x - glyphs()[0].x, 6.0f);
  ins_size = 1.0f;
}

TEST_F(LegacyText, DigitCharsetsCellsAndShifts)
{
  struct cell_case {
    int charset;
    char c;
    int cell;
    float s, t;
  };
  const cell_case cases[] = {
      {OLD_CS_P, ' ', 13, 1 + 13 * 6, 178}, {OLD_CS_P, '7', 7, 1 + 7 * 6, 178}, {OLD_CS_S, ' ', 0, 1, 138},
      {OLD_CS_S, 'F', 12, 1 + 12 * 6, 138}, {OLD_CS_T, ' ', 0, 25.5f, 148},     {OLD_CS_U, ' ', 0, 25.5f, 130},
      {OLD_CS_M, 'z', 62, 1 + 20 * 6, 450 + 2 * 11},                            {OLD_CS_R, '~', 0, 1, 261},
      {OLD_CS_V, 'A', 11, 11 * 12, 0},
  };
  for (const cell_case& c : cases) {
    OLD_rec.calls.clear();
    const char text[2] = {c.c, 0};
    OLD_OGL_string(43, 0, 0, text, OLD_NO_WRAP, c.charset);
    ASSERT_EQ(glyphs().size(), 1u);
    EXPECT_EQ(glyphs()[0].id, c.cell) << c.charset << " '" << c.c << "'";
    EXPECT_EQ(glyphs()[0].s1, c.s) << c.charset << " '" << c.c << "'";
    EXPECT_EQ(glyphs()[0].t1, c.t) << c.charset << " '" << c.c << "'";
  }
  // t one pixel left and u one right of the pen; the next glyph unmoved.
  for (int cs : {OLD_CS_T, OLD_CS_U}) {
    OLD_rec.calls.clear();
    OLD_OGL_string(43, 10, 0, "12", OLD_NO_WRAP, cs);
    const float shift = cs == OLD_CS_T ? -1.0f : 1.0f;
    EXPECT_EQ(glyphs()[0].x, 10.0f + shift);
    EXPECT_EQ(glyphs()[1].x, 16.0f + shift);
  }
  // Lit sheets only with the lights on and the texture resolution for them.
  struct lit_case {
    int lights, res, near, lin;
  };
  for (lit_case c : {lit_case{1, 2, 471, 473}, {1, 1, 470, 472}, {0, 2, 470, 472}}) {
    ren.cockpit_lite_on = c.lights, mnw.tex_res = c.res;
    EXPECT_EQ(near_tex(), c.near);
    EXPECT_EQ(lin_tex(), c.lin);
  }
}

TEST_F(LegacyText, ProportionalAndTwoByteCharsets)
{
  // d: the atlas pictures, its own advances (M 8, m 9, full stop 3).
  OLD_OGL_string(43, 0, 0, "Mm.A", OLD_NO_WRAP, OLD_CS_D);
  ASSERT_EQ(glyphs().size(), 4u);
  EXPECT_EQ(glyphs()[1].x - glyphs()[0].x, 8.0f);
  EXPECT_EQ(glyphs()[2].x - glyphs()[1].x, 9.0f);
  EXPECT_EQ(glyphs()[3].x - glyphs()[2].x, 3.0f);
  EXPECT_EQ(shown(glyphs()), "Mm.A");
  EXPECT_EQ(glyphs()[3].s1, 8.0f * 11);  // cell 11 of the block from s 0
  // g: byte pairs; an odd last byte draws nothing and nothing past the zero
  // is read (the sanitizer build would stop on it).
  OLD_rec.calls.clear();
  std::vector<char> odd = {2, 3, 5};
  odd.push_back(0);
  OLD_OGL_string(43, 0, 0, odd.data(), OLD_NO_WRAP, OLD_CS_G);
  ASSERT_EQ(glyphs().size(), 1u);
  EXPECT_EQ(glyphs()[0].id, 1 * 127 + 2);
  EXPECT_EQ(glyphs()[0].tex, OLD_TEX_LANG);
}

// The alert is fatal: under the test guard it is thrown at the first glyph.
TEST_F(LegacyText, UnknownCharsetAlertsAndDrawsNothing)
{
  for (int pass = 0; pass < 2; ++pass) {
    alerts.clear();
    try {
      if (pass == 0) OLD_OGL_string(43, 0, 0, "abc", OLD_NO_WRAP, 120);
      else OLD_OGL_number(43, 0, 0, 12.0f, 3, 0, 1, 120);
    } catch (const XException&) {
    }
    ASSERT_EQ(alerts.alerts().size(), 1u) << pass;
    EXPECT_EQ(alerts.last_first_line(), "Asked for a font that does not set it's specs!");
    EXPECT_TRUE(glyphs().empty());
  }
}

// A number's glyphs: (character, x - X0, y - Y) with X0, Y the snapped start.
struct placed {
  char c;
  float dx, dy;
};

std::vector<placed> number(float v, int dig, int dec, int sign, int charset = OLD_CS_N)
{
  OLD_rec.calls.clear();
  OLD_OGL_number(43, 0, 0, v, dig, dec, sign, charset);
  std::vector<placed> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::glyph)) out.push_back({general_char(d.id), d.x, d.y + 2});
  return out;
}

std::string text_of(const std::vector<placed>& p)
{
  std::string s;
  for (const placed& g : p) s += g.c;
  return s;
}

TEST_F(LegacyText, NumbersFixedAndScientific)
{
  auto a = number(12.345f, 3, 1, 0);
  ASSERT_EQ(text_of(a), "1.23");  // the point goes out before the units digit
  EXPECT_EQ(a[0].dx, 0.0f);
  EXPECT_EQ(a[1].dx, 9.0f);
  EXPECT_EQ(a[1].dy, -1.0f);
  EXPECT_EQ(a[2].dx, 6.0f);
  EXPECT_EQ(a[3].dx, 12.0f);

  a = number(-7.0f, 3, 0, 1);
  ASSERT_EQ(text_of(a), "-007");
  EXPECT_EQ(a[0].dx, -5.0f);

  a = number(110.5f, 5, 2, 0);
  ASSERT_EQ(text_of(a), "11.050");
  EXPECT_EQ(a[2].dx, 15.0f);
  EXPECT_EQ(a[5].dx, 24.0f);

  a = number(1234.0f, 3, 0, 0);
  ASSERT_EQ(text_of(a), ".123x3");
  EXPECT_EQ(a[0].dx, 5.0f);
  EXPECT_EQ(a[5].dx, 24.0f);

  struct sci_case {
    float v;
    int dig;
    const char* want;
  };
  for (sci_case c : {sci_case{9.4f, 1, ".009x2"}, {99.6f, 2, ".100x2"}, {999.4f, 3, ".100x3"}, {998.6f, 2, ".999x2"}})
    EXPECT_EQ(text_of(number(c.v, c.dig, 0, 0)), c.want) << c.v;

  EXPECT_EQ(text_of(number(-0.3f, 2, 0, 1)), "-00");
  EXPECT_EQ(text_of(number(-0.05f, 2, 0, 1)), " 00");
}

TEST_F(LegacyText, NumbersWithoutDigitsToShowOrBeyondThirtyTwoBits)
{
  EXPECT_EQ(text_of(number(3.0e9f, 10, 0, 0)), "3000000000");
  for (float v : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    const auto a = number(v, 4, 1, 1);
    ASSERT_FALSE(a.empty());
    for (const placed& g : a) EXPECT_EQ(g.c, ' ') << v;
  }
  EXPECT_EQ(text_of(number(1.0e30f, 9, 0, 0)), ".100x0");  // scientific; an exponent past 9 shows 0
  EXPECT_EQ(text_of(number(1.0e30f, 11, 0, 0)).size(), 11u);
}

}  // namespace
