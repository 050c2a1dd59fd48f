// Text layout without a display: advances and widths, glyph cells, word
// wrap, and numbers in their fixed fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "atlas_cells.h"
#include "test_support.h"

namespace {

class TextLayout : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    out_ = std::make_unique<text_layout>();
  }

  // Glyphs as (character, x, y) of their lower-left corners.
  struct placed {
    char c;
    float x, y;
    bool operator==(const placed&) const = default;
    friend void PrintTo(const placed& p, std::ostream* os) { *os << p.c << "@" << p.x << "," << p.y; }
  };
  std::vector<placed> placed_glyphs() const
  {
    std::vector<placed> v;
    for (int k = 0; k < out_->count; ++k)
      v.push_back({static_cast<char>(out_->glyph[k].n), out_->glyph[k].q.x1, out_->glyph[k].q.y1});
    return v;
  }
  std::string text() const
  {
    std::string s;
    for (int k = 0; k < out_->count; ++k) s += static_cast<char>(out_->glyph[k].n);
    return s;
  }
  float x_of(char c, int nth = 0) const
  {
    for (int k = 0; k < out_->count; ++k)
      if (out_->glyph[k].n == c && nth-- == 0) return out_->glyph[k].q.x1;
    return NAN;
  }

  TempDir dir_;
  std::unique_ptr<text_layout> out_;
};

// ---------------------------------------------------------------- measuring

TEST_F(TextLayout, AdvancesFollowTheWidthTable)
{
  const std::pair<const char*, float> widths[] = {
      {",.", 2}, {"!':;`Iil", 3}, {" ()*[]|frt", 4}, {"$/?EFJLScjks", 5}, {"+-=\\^_0123456789BKPRZabdeghnopquvxyz", 6},
      {"<>ACDGHNTUVXY", 7}, {"#%&OQmw", 8}, {"@MW", 9}, {"\"{}~\x7f\x80\xff\x01\t", 0},
  };
  for (const auto& [chars, w] : widths)
    for (const char* c = chars; *c; ++c) EXPECT_EQ(chr_dx(*c), w) << "byte " << static_cast<int>(*c);
  EXPECT_EQ(str_dx(""), 0.0f);
  EXPECT_EQ(str_dx("Mail"), 9 + 6 + 3 + 3);
}

TEST_F(TextLayout, GlyphsComeFromTheirCells)
{
  charset_geom_struct g;
  ASSERT_TRUE(OGL_charset_geom(CHARSET_MONOSPACED, &g));
  ogl_quad q;
  ASSERT_TRUE(OGL_char_quad(10, 20, g, 'a', CHARSET_MONOSPACED, &q));
  const atlas_rect r = atlas_glyph_rect(ATLAS_MONO_S, atlas_cell_of_char('a'));
  EXPECT_FLOAT_EQ(q.s1 * 512, r.s0);
  EXPECT_FLOAT_EQ(q.t1 * 512, r.t0);
  EXPECT_FLOAT_EQ(q.s2 * 512, r.s1);
  EXPECT_FLOAT_EQ(q.t2 * 512, r.t1);
  EXPECT_EQ(q.x2 - q.x1, 8);  // the whole cell, wider than the advance
  EXPECT_EQ(q.y2 - q.y1, 11);
  // '`' is the last cell: row 4, column 6.
  ASSERT_TRUE(OGL_char_quad(0, 0, g, '`', CHARSET_MONOSPACED, &q));
  EXPECT_FLOAT_EQ(q.s1 * 512, 168 + 8 * 6);
  EXPECT_FLOAT_EQ(q.t1 * 512, 44);
  EXPECT_FALSE(OGL_char_quad(0, 0, g, '"', CHARSET_MONOSPACED, &q));
  ASSERT_TRUE(OGL_charset_geom(CHARSET_KOREAN, &g));
  ASSERT_TRUE(OGL_char_quad(0, 0, g, 81, CHARSET_KOREAN, &q));
  EXPECT_FLOAT_EQ(q.s1 * 512, 13);
  EXPECT_FLOAT_EQ(q.t1 * 512, 26);
  EXPECT_FALSE(OGL_char_quad(0, 0, g, 40 * 40, CHARSET_KOREAN, &q));  // past the sheet
  EXPECT_FALSE(OGL_charset_geom(104, &g));
}

TEST_F(TextLayout, EnlargedInstrumentsEnlargeGlyphsNotSpacing)
{
  ins_size = 2.0f;
  OGL_string_layout(0, 2, "ab", TEXT_NO_WRAP, CHARSET_MONOSPACED, out_.get());
  ASSERT_EQ(out_->count, 2);
  EXPECT_EQ(out_->glyph[0].q.x2 - out_->glyph[0].q.x1, 16);
  EXPECT_EQ(out_->glyph[0].q.y2 - out_->glyph[0].q.y1, 22);
  EXPECT_EQ(out_->glyph[1].q.x1, 6);
  ins_size = 0.5f;
  OGL_string_layout(0, 2, "ab", TEXT_NO_WRAP, CHARSET_MONOSPACED, out_.get());
  EXPECT_EQ(out_->glyph[0].q.x2 - out_->glyph[0].q.x1, 8);
}

// ---------------------------------------------------------------- strings

TEST_F(TextLayout, PositionIsTheLeftEdgeAndBaselineInTheOpenWindow)
{
  mnw.win_x = 100;
  mnw.win_y = 50;
  OGL_string_layout(10.5f, 20.4f, "A", TEXT_NO_WRAP, CHARSET_PROPORTIONAL, out_.get());
  ASSERT_EQ(out_->count, 1);
  EXPECT_EQ(out_->glyph[0].q.x1, 111);  // halves away from zero
  EXPECT_EQ(out_->glyph[0].q.y1, 68);   // 2 below the baseline
}

TEST_F(TextLayout, WordsWrapAfterTheirEnd)
{
  OGL_string_layout(0, 2, "abc def", 20, CHARSET_PROPORTIONAL, out_.get());
  const std::vector<placed> wrapped = {{'a', 0, 0},  {'b', 6, 0},  {'c', 12, 0}, {' ', 17, 0},
                                       {'d', 0, -10}, {'e', 6, -10}, {'f', 12, -10}};
  EXPECT_EQ(placed_glyphs(), wrapped);
  OGL_string_layout(0, 2, "abc def", TEXT_NO_WRAP, CHARSET_PROPORTIONAL, out_.get());
  EXPECT_EQ(x_of('d'), 21);
  EXPECT_EQ(out_->glyph[4].q.y1, 0);
}

TEST_F(TextLayout, BreaksComeOnlyAfterBlankHyphenSlashOrColon)
{
  OGL_string_layout(0, 2, "ab-cd/ef:gh", 1, CHARSET_MONOSPACED, out_.get());
  EXPECT_EQ(text(), "ab-cd/ef:gh");
  const float ys[] = {0, 0, 0, -10, -10, -10, -20, -20, -20, -30, -30};
  for (int k = 0; k < out_->count; ++k) EXPECT_EQ(out_->glyph[k].q.y1, ys[k]) << k;
  // A word longer than the width is never split.
  OGL_string_layout(0, 2, "abcdefghij", 10, CHARSET_MONOSPACED, out_.get());
  EXPECT_EQ(out_->glyph[9].q.y1, 0);
}

TEST_F(TextLayout, LineFeedsBreakOnlyWhenWrapping)
{
  OGL_string_layout(0, 2, "a\nb", 500, CHARSET_PROPORTIONAL, out_.get());
  EXPECT_EQ(placed_glyphs(), (std::vector<placed>{{'a', 0, 0}, {'b', 0, -10}}));
  OGL_string_layout(0, 2, "a\nb", TEXT_NO_WRAP, CHARSET_PROPORTIONAL, out_.get());
  EXPECT_EQ(placed_glyphs(), (std::vector<placed>{{'a', 0, 0}, {'b', 6, 0}}));
  OGL_string_layout(0, 2, "a\r\tb", 500, CHARSET_PROPORTIONAL, out_.get());
  EXPECT_EQ(placed_glyphs(), (std::vector<placed>{{'a', 0, 0}, {'b', 6, 0}}));
}

TEST_F(TextLayout, AdvanceByCharset)
{
  const std::pair<int, float> cases[] = {
      {CHARSET_MONOSPACED, 6}, {CHARSET_MONOSPACED_WIDE, 10}, {CHARSET_PROPORTIONAL, 9}};
  for (const auto& [charset, second_x] : cases) {
    OGL_string_layout(0, 2, "M M", TEXT_NO_WRAP, charset, out_.get());
    ASSERT_EQ(out_->count, 3);
    EXPECT_EQ(out_->glyph[1].q.x1, second_x) << charset;  // the blank is drawn too
  }
  // Korean: two bytes a glyph, codes from the byte pairs; syllables 15 units
  // apart.
  const std::string korean = {char(2), char(2), char(2), char(1)};
  OGL_string_layout(0, 2, korean, TEXT_NO_WRAP, CHARSET_KOREAN, out_.get());
  ASSERT_EQ(out_->count, 2);
  EXPECT_EQ(out_->glyph[0].n, 128);
  EXPECT_EQ(out_->glyph[1].n, 127);
  EXPECT_EQ(out_->glyph[1].q.x1, 15);
  EXPECT_EQ(out_->glyph[1].q.y2 - out_->glyph[1].q.y1, 13);
}

// The Korean sheet's Latin letters and blank advance by their widths in the
// proportional charset, the syllables by 15: "VFR" is as wide in a Korean
// menu as in an English one, a blank between two words as a blank.
TEST_F(TextLayout, KoreanLatinLettersAdvanceByTheirOwnWidths)
{
  auto code_of = [](char c) {
    for (int code = 0; code < KOREAN_CODES; ++code)
      if (korean_cell_latin(code) == c) return code;
    return -1;
  };
  auto glyph = [](int code) { return std::string{char(code / 127 + 1), char(code % 127 + 1)}; };
  const int syllable = 200;
  ASSERT_EQ(korean_cell_latin(syllable), 0);
  struct kcase {
    std::vector<int> codes;
    std::vector<float> x;
  } cases[] = {
      {{code_of('V'), code_of('F'), code_of('R')}, {0, 7, 12}},
      {{syllable, code_of(' '), syllable}, {0, 15, 19}},
      {{code_of('3'), code_of('D'), code_of(' '), syllable, syllable}, {0, 6, 13, 17, 32}},
      {{syllable, code_of('A'), code_of('I')}, {0, 15, 22}},
  };
  for (const kcase& c : cases) {
    std::string s;
    for (int code : c.codes) {
      ASSERT_GE(code, 0);
      s += glyph(code);
    }
    OGL_string_layout(0, 2, s, TEXT_NO_WRAP, CHARSET_KOREAN, out_.get());
    ASSERT_EQ(out_->count, static_cast<int>(c.x.size()));
    for (int k = 0; k < out_->count; ++k) {
      EXPECT_EQ(out_->glyph[k].n, c.codes[k]) << k;
      EXPECT_EQ(out_->glyph[k].q.x1, c.x[k]) << k;
    }
  }
  // Every printable character the atlas draws has its cell on the sheet.
  for (int ch = 32; ch < 127; ++ch) {
    const int code = code_of(static_cast<char>(ch));
    ASSERT_GE(code, 0) << ch;
    const int atlas = atlas_chr_dx(static_cast<unsigned char>(ch));
    EXPECT_EQ(korean_chr_dx(code), atlas > 0 ? atlas : KOREAN_PITCH) << static_cast<char>(ch);
  }
}

TEST_F(TextLayout, BytesWithoutCellsTakeTheirRoomAndShowNothing)
{
  OGL_string_layout(0, 2, "a\"b", TEXT_NO_WRAP, CHARSET_MONOSPACED, out_.get());
  EXPECT_EQ(text(), "ab");
  EXPECT_EQ(x_of('b'), 12);
  OGL_string_layout(0, 2, "", TEXT_NO_WRAP, CHARSET_MONOSPACED, out_.get());
  EXPECT_EQ(out_->count, 0);
}

// ---------------------------------------------------------------- numbers

struct number_case {
  float value;
  int dig, dec;
  const char* glyphs;                 // in layout order
  std::vector<std::pair<char, float>> at;  // x of chosen glyphs, from X; '.' y 1 lower in the short form
};

TEST_F(TextLayout, NumbersFillTheirFields)
{
  const number_case cases[] = {
      {1234.5f, 6, 1, ".,012345", {{'0', 0}, {'1', 6}, {',', 9}, {'2', 12}, {'4', 24}, {'.', 27}, {'5', 30}}},
      {-2.5f, 2, 0, "-03", {{'-', -5}, {'0', 0}, {'3', 6}}},
      {-0.04f, 2, 1, "-.00", {{'-', -5}, {'.', 3}}},
      {-0.01f, 2, 1, ".00", {{'.', 3}}},
      {0.5f, 1, 1, ".5", {{'.', -3}, {'5', 0}}},
      {12, 4, 0, ",0012", {{',', 3}, {'1', 12}}},
      {0, 3, 0, "000", {{'0', 0}}},
      {1234567, 7, 0, ",,1234567", {{',', 3}, {',', 21}, {'7', 36}}},
      {123456, 3, 0, ".123x5", {{'.', 5}, {'1', 0}, {'x', 18}, {'5', 24}}},
      {9.2f, 1, 0, ".009x2", {{'0', 0}, {'9', 12}, {'2', 24}}},
      {999.7f, 3, 0, ".100x3", {{'1', 0}, {'3', 24}}},
      {5, 0, 0, ".005x2", {{'5', 12}}},
      {1.5e12f, 4, 0, ".150x0", {{'x', 18}}},  // exponents past 9 show 0
      {-123456, 3, 0, "-.123x5", {{'-', -5}}},
  };
  for (const number_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.dig << "." << c.dec);
    OGL_number_layout(100, 52, c.value, c.dig, c.dec, CHARSET_MONOSPACED, out_.get());
    EXPECT_EQ(text(), c.glyphs);
    std::map<char, int> seen;  // a repeated glyph names its next occurrence
    for (const auto& [ch, dx] : c.at) EXPECT_EQ(x_of(ch, seen[ch]++), 100 + dx) << ch;
  }
}

TEST_F(TextLayout, ShortFormDecimalPointSitsOneUnitLower)
{
  OGL_number_layout(0, 2, 123456, 3, 0, CHARSET_MONOSPACED_WIDE, out_.get());
  ASSERT_EQ(text(), ".123x5");
  EXPECT_EQ(out_->glyph[0].q.x1, 0.5f * 10 + 2);
  EXPECT_EQ(out_->glyph[0].q.y1, -1);
  EXPECT_EQ(out_->glyph[1].q.y1, 0);
  EXPECT_EQ(out_->glyph[5].q.x1, 40);
}

TEST_F(TextLayout, ValuesBeyondEveryFieldStillLayOut)
{
  // Infinity takes the short form of the largest value instead of never
  // getting down to three digits; not-a-number shows zeros.
  OGL_number_layout(0, 2, std::numeric_limits<float>::infinity(), 3, 0, CHARSET_MONOSPACED, out_.get());
  EXPECT_EQ(text(), ".340x0");
  OGL_number_layout(0, 2, std::numeric_limits<float>::quiet_NaN(), 3, 1, CHARSET_MONOSPACED, out_.get());
  EXPECT_EQ(text(), ".000");
  // Quotients past 32 bits show 0: the field stays zero-padded however wide.
  OGL_number_layout(0, 2, 3e9f, 12, 0, CHARSET_MONOSPACED, out_.get());
  EXPECT_EQ(text(), ",,,003000000000");
}

// A text cut to what fits a box of some lines and glyphs: the cut text lays
// out within both, and one byte more would pass one of them.
TEST_F(TextLayout, FitCutsTextToTheLinesAndGlyphsOfABox)
{
  auto lines_of = [this](const std::string& s, float dx) {
    OGL_string_layout(0, 2, s, dx, CHARSET_MONOSPACED, out_.get());
    float top = 0, bottom = 0;
    for (int k = 0; k < out_->count; ++k) {
      top = k == 0 ? out_->glyph[k].q.y1 : std::max(top, out_->glyph[k].q.y1);
      bottom = k == 0 ? out_->glyph[k].q.y1 : std::min(bottom, out_->glyph[k].q.y1);
    }
    return out_->count == 0 ? 0 : static_cast<int>(std::lround((top - bottom) / TEXT_LINE_DY)) + 1;
  };
  std::string words, short_lines, crlf;
  for (int k = 0; words.size() < 9000; ++k) words += "word" + std::to_string(k % 97) + (k % 13 == 12 ? "\n" : " ");
  for (int k = 0; k < 100; ++k) short_lines += "line" + std::to_string(k) + "\n";
  for (int k = 0; k < 3000; ++k) crlf += "ab\r\n";
  struct Case {
    const char* what;
    const std::string* text;
    float dx;
    int lines, glyphs;
  } cases[] = {
      {"9 KB of words", &words, 994, 30, TEXT_GLYPHS_MAX},
      {"short lines", &short_lines, 994, 30, TEXT_GLYPHS_MAX},
      {"few glyphs", &words, 994, 30, 100},
      {"narrow box", &words, 60, 12, TEXT_GLYPHS_MAX},
      {"one long line", &words, TEXT_NO_WRAP, 5, TEXT_GLYPHS_MAX},
      {"line ends of two bytes", &crlf, 994, 30, TEXT_GLYPHS_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t n = OGL_string_fit(*c.text, c.dx, CHARSET_MONOSPACED, c.lines, c.glyphs);
    ASSERT_LT(n, c.text->size());
    ASSERT_GT(n, 0u);
    const std::string cut = c.text->substr(0, n);
    EXPECT_LE(lines_of(cut, c.dx), c.lines);
    const int glyphs = out_->count;
    EXPECT_LE(glyphs, c.glyphs);
    if (glyphs == c.glyphs) continue;  // full by its glyphs
    // Full by its lines: the first glyph after the cut, laid out with the
    // word it begins (a line breaks on the length of the next word), falls
    // on the line past the box.
    OGL_string_layout(0, 2, c.text->substr(0, n + 40), c.dx, CHARSET_MONOSPACED, out_.get());
    ASSERT_GT(out_->count, glyphs);
    const float first_line = out_->glyph[0].q.y1, next = out_->glyph[glyphs].q.y1;
    EXPECT_EQ(std::lround((first_line - next) / TEXT_LINE_DY) + 1, c.lines + 1) << "n = " << n;
  }
  EXPECT_EQ(OGL_string_fit("fits whole", 994, CHARSET_MONOSPACED, 1, TEXT_GLYPHS_MAX), 10u);
  EXPECT_EQ(OGL_string_fit("", 994, CHARSET_MONOSPACED, 1, TEXT_GLYPHS_MAX), 0u);
  EXPECT_EQ(OGL_string_fit("no room", 994, CHARSET_MONOSPACED, 0, TEXT_GLYPHS_MAX), 0u);
  // Far more than the layout's limit fits nowhere past the limit.
  EXPECT_EQ(OGL_string_fit(std::string(20000, 'a'), TEXT_NO_WRAP, CHARSET_MONOSPACED, 1, 1 << 20),
            static_cast<size_t>(TEXT_GLYPHS_MAX));
}

TEST_F(TextLayout, TextBeyondTheGlyphLimitIsRefused)
{
  AlertCapture alerts;
  EXPECT_THROW(OGL_string_layout(0, 2, std::string(TEXT_GLYPHS_MAX + 1, 'a'), TEXT_NO_WRAP, CHARSET_MONOSPACED,
                                 out_.get()),
               XException);
  EXPECT_EQ(alerts.last_first_line(), "Text too long to draw! (max is 4096 glyphs)");
}

}  // namespace

namespace {

// The recorder's boxes: a line from its first glyph's pen to the advance past
// its last, blanks at the ends left out, 2 below the baseline up one line
// pitch; a wrapped string one box a line; a number's sign counted in.
TEST_F(TextLayout, RecordedBoxesSpanTheLinesGlyphs)
{
  std::vector<TEXT_drawn> lines;
  const float a = chr_dx('a'), b = chr_dx('b'), blank = chr_dx(' ');
  OGL_string_layout(10, 20, "ab cd", 9, CHARSET_PROPORTIONAL, out_.get());
  TEXT_rec_lines(*out_, "ab cd", CHARSET_PROPORTIONAL, 37, &lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x1, 10);
  EXPECT_EQ(lines[0].x2, 10 + a + b);
  EXPECT_EQ(lines[0].y1, 18);
  EXPECT_EQ(lines[0].y2, 28);
  EXPECT_EQ(lines[1].line, 1);
  EXPECT_EQ(lines[1].x1, 10);
  EXPECT_EQ(lines[1].y2, 18);
  EXPECT_FALSE(TEXT_boxes_overlap(lines[0], lines[1])) << "lines of a text meet at an edge";
  lines.clear();
  OGL_string_layout(10, 20, " ab ", TEXT_NO_WRAP, CHARSET_PROPORTIONAL, out_.get());
  TEXT_rec_lines(*out_, " ab ", CHARSET_PROPORTIONAL, 37, &lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, 10 + blank);
  EXPECT_EQ(lines[0].x2, 10 + blank + a + b);

  lines.clear();
  OGL_number_layout(100, 50, -12.5f, 3, 1, CHARSET_MONOSPACED, out_.get());
  TEXT_rec_lines(*out_, "-12.5", CHARSET_MONOSPACED, 37, &lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, 100 - 6 + 1);  // the sign before the field
  EXPECT_EQ(lines[0].x2, 100 + 3 * 6);
  TEXT_drawn beside = lines[0];
  beside.x1 = lines[0].x2;
  beside.x2 = beside.x1 + 5;
  EXPECT_FALSE(TEXT_boxes_overlap(lines[0], beside));
  beside.x1 -= 1;
  EXPECT_TRUE(TEXT_boxes_overlap(lines[0], beside));
}

}  // namespace

namespace {

// A text cut to a width: whole while it fits; else its start with "..." no
// wider than the width, a blank or comma at the cut left out.
TEST_F(TextLayout, ClippedTextKeepsWithinItsWidth)
{
  const std::string name = "ground effect lift, tails";
  const float whole = str_dx(name);
  EXPECT_EQ(str_clipped(name, whole), name);
  EXPECT_EQ(str_clipped(name, 9999), name);
  for (float dx : {whole - 1, whole * 0.6f, str_dx("ground effect lift, ...") + 0.5f, str_dx("..."), 0.0f}) {
    SCOPED_TRACE(dx);
    const std::string cut = str_clipped(name, dx);
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    const std::string start = cut.substr(0, cut.size() - 3);
    EXPECT_EQ(name.compare(0, start.size(), start), 0);
    EXPECT_TRUE(start.empty() || (start.back() != ' ' && start.back() != ','));
    if (dx >= str_dx("...")) {
      EXPECT_LE(str_dx(cut), dx);
    }
  }
  EXPECT_EQ(str_clipped(name, str_dx("ground effect lift, ...") + 0.5f), "ground effect lift...");
}

}  // namespace
