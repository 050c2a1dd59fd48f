// Scanners of mapped buffers, number and glyph parsing, and the report
// reader's token tests.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "IO_UTILS.h"
#include "hl_scan.h"

namespace {

const unsigned char* bytes(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

TEST(Scanners, WordsAndLinesOfAMappedText)
{
  const char* words = "  ABC DEF";
  int c = 0;
  std::string w;
  TXT_MAP_str_scan_space(bytes(words), &c, 9, &w);
  EXPECT_EQ(w, "ABC");
  EXPECT_EQ(c, 5);  // on the blank before DEF
  TXT_MAP_str_scan_space(bytes(words), &c, 9, &w);
  EXPECT_EQ(w, "DEF");
  EXPECT_EQ(c, 9);

  const char* lines = "  740 Version\r\nNEXT";
  const int len = static_cast<int>(std::strlen(lines));
  c = 0;
  TXT_MAP_str_scan_eoln(bytes(lines), &c, len, &w);
  EXPECT_EQ(w, "740 Version");
  EXPECT_EQ(lines[c], 'N');
  TXT_MAP_str_scan_eoln(bytes(lines), &c, len, &w);
  EXPECT_EQ(w, "NEXT");
  EXPECT_EQ(c, len);

  // At or past the end nothing is read and nothing moves.
  w = "kept";
  for (int start : {len, len + 3}) {
    c = start;
    TXT_MAP_str_scan_eoln(bytes(lines), &c, len, &w);
    TXT_MAP_str_scan_space(bytes(lines), &c, len, &w);
    EXPECT_EQ(c, start);
    EXPECT_EQ(w, "kept");
  }
  c = 0;
  TXT_MAP_str_scan_space(bytes(words), &c, 9, nullptr);
  EXPECT_EQ(c, 5);
}

// A value running past the end of the buffer used to be read from the bytes
// after it; it reads 0 now and leaves the cursor (the sanitizer build sees
// any read past the buffer).
TEST(Scanners, BinaryValuesStopAtTheEndOfTheBuffer)
{
  const int n = 10;
  auto buf = std::make_unique<unsigned char[]>(n);
  for (int i = 0; i < n; ++i) buf[i] = static_cast<unsigned char>(i + 1);
  buf[0] = 0xFE, buf[1] = 0xFF, buf[2] = 0xFF, buf[3] = 0xFF;  // -2
  int c = 0;
  EXPECT_EQ(BIN_MAP_lon_scan(buf.get(), &c, n), -2);
  EXPECT_EQ(c, 4);
  EXPECT_EQ(BIN_MAP_shr_scan(buf.get(), &c, n), 5 | 6 << 8);
  EXPECT_EQ(c, 6);
  const struct {
    int at;
    bool lon;
    int want, cursor;
  } cases[] = {{6, true, 7 | 8 << 8 | 9 << 16 | 10 << 24, 10},
               {7, true, 0, 7},
               {9, true, 0, 9},
               {10, true, 0, 10},
               {8, false, 9 | 10 << 8, 10},
               {9, false, 0, 9},
               {-1, true, 0, -1}};
  for (const auto& k : cases) {
    c = k.at;
    const int v = k.lon ? BIN_MAP_lon_scan(buf.get(), &c, n) : BIN_MAP_shr_scan(buf.get(), &c, n);
    EXPECT_EQ(v, k.want) << k.at << (k.lon ? " lon" : " shr");
    EXPECT_EQ(c, k.cursor) << k.at;
  }
}

// The text held in a heap block of exactly its length, so that the sanitizer
// build sees a scanner reading past c_max.
struct exact_text {
  explicit exact_text(const std::string& s) : n(static_cast<int>(s.size())), b(std::make_unique<unsigned char[]>(s.size()))
  {
    std::memcpy(b.get(), s.data(), s.size());
  }
  int n;
  std::unique_ptr<unsigned char[]> b;
};

TEST(Scanners, TheEndLineOfARowList)
{
  const struct {
    std::string text;
    int at, want;
  } cases[] = {{"99\n", 0, 0},      {"99\r\n", 0, 0},   {"990\n", 0, 1},   {"99", 0, 1},  // no line end after it
               {"1 2\n99\n", 4, 0}, {"1 2\n99\n", 3, 1}, {" 99\n", 0, 1},   {"99 \n", 0, 1},
               {"99\n", 3, 0},      {"99\n", 7, 0},     {"9\n", 0, 1}};
  for (const auto& k : cases) {
    const exact_text t(k.text);
    EXPECT_EQ(TXT_MAP_continue(t.b.get(), k.at, t.n), k.want) << '"' << k.text << "\" at " << k.at;
  }
}

TEST(Scanners, WholeAndDecimalNumbersOfAMappedText)
{
  const struct {
    std::string text;
    int value, cursor;
  } ints[] = {{"  -125\n", -125, 7}, {"+7", 7, 3},   {"-+7 8", 7, 4}, {"+-7", ('-' - 48) * 10 + 7, 4},
              {"42\r\n", 42, 3},     {"\n5", 0, 1}, {"", 0, 0},      {"2147483648", -2147483647 - 1, 11}};
  for (const auto& k : ints) {
    const exact_text t(k.text);
    int c = 0;
    EXPECT_EQ(TXT_MAP_int_scan(t.b.get(), &c, t.n), k.value) << '"' << k.text << '"';
    EXPECT_EQ(c, k.cursor) << '"' << k.text << '"';
  }

  const struct {
    std::string text;
    float value;
    int cursor;
  } flts[] = {{"33.9425 ", 33.9425f, 8},
              {"-118.4\n", -118.4f, 7},
              {"12-", -12.0f, 4},
              {".5", 0.5f, 3},
              {"7", 7.0f, 2},
              {"-1+2", 12.0f, 5},       // the last sign wins
              {"118.40805556", 118.408051f, 13},  // the total rounded to a float at every step
              {"   \r\n", 0.0f, 4},     // a separator at once: 0, one byte on
              {"", 0.0f, 0}};
  for (const auto& k : flts) {
    const exact_text t(k.text);
    int c = 0;
    EXPECT_EQ(TXT_MAP_flt_scan(t.b.get(), &c, t.n), k.value) << '"' << k.text << '"';
    EXPECT_EQ(c, k.cursor) << '"' << k.text << '"';
  }

  // Two numbers in a row; one that ends a CR LF line leaves the cursor on the
  // LF, which the next scan meets at once.
  const exact_text t(std::string("1 2\r\n3"));
  int c = 0;
  EXPECT_EQ(TXT_MAP_flt_scan(t.b.get(), &c, t.n), 1.0f);
  EXPECT_EQ(TXT_MAP_int_scan(t.b.get(), &c, t.n), 2);
  EXPECT_EQ(c, 4);
  EXPECT_EQ(TXT_MAP_flt_scan(t.b.get(), &c, t.n), 0.0f);
  EXPECT_EQ(c, 5);
  EXPECT_EQ(TXT_MAP_int_scan(t.b.get(), &c, t.n), 3);
  EXPECT_EQ(c, 7);
  // Past the end nothing moves.
  EXPECT_EQ(TXT_MAP_int_scan(t.b.get(), &c, t.n), 0);
  EXPECT_EQ(TXT_MAP_flt_scan(t.b.get(), &c, t.n), 0.0f);
  EXPECT_EQ(c, 7);
}

TEST(Scanners, NumbersAndGlyphCodes)
{
  const struct {
    const char* text;
    int value;
  } ints[] = {{"0042", 42}, {"123456789", 123456789}, {"1234567890", -1}, {"", -1}, {"12a", -1}, {"760", 760}};
  for (const auto& k : ints) EXPECT_EQ(str_to_int(k.text), k.value) << k.text;

  const struct {
    const char* text;
    std::string codes;
  } glyphs[] = {{"65 200", std::string{1, 66, 2, 74}},
                {"1234", std::string{1, 124, 1, 5}},
                {"  7  ", std::string{1, 8}},
                {"-sep", "-sep"},
                {"=x", "=x"},
                {"", ""}};
  for (const auto& k : glyphs) {
    std::string s = k.text;
    char_string_to_int_string(&s);
    EXPECT_EQ(s, k.codes) << k.text;
  }
}

TEST(Scanners, FileKindsBytesAndTokens)
{
  for (int f = 0; f <= 25; ++f) {
    const bool bin = f == 3 || f == 4 || f == 11 || f == 12 || f == 13 || f == 16 || f == 17 || f == 21;
    EXPECT_EQ(ftype_is_bin(f), bin ? 1 : 0) << f;
  }
  double d = 1.5, swapped = d;
  rev_byte_order8(reinterpret_cast<unsigned char*>(&swapped));
  EXPECT_NE(std::memcmp(&swapped, &d, 8), 0);
  rev_byte_order8(reinterpret_cast<unsigned char*>(&swapped));
  EXPECT_EQ(swapped, 1.5);

  const struct {
    const char* look, *in;
    int found;
  } finds[] = {{"TS", "TSRA", 1}, {"RA", "TSRA", 1}, {"RAIN", "RA", 0}, {"SR", "TSRA", 1}, {"X", "TSRA", 0}};
  for (const auto& k : finds) EXPECT_EQ(find_str(k.look, k.in), k.found) << k.look << " in " << k.in;
  EXPECT_EQ(is_space(' '), 1);
  EXPECT_EQ(is_space('\t'), 0);
}

}  // namespace
