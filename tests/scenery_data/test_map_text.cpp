// Line ends of mapped text and the float range test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "IO_ENV.h"

namespace {

const unsigned char* bytes_of(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

TEST(MapText, LineEndBytes)
{
  const std::string s("a \r\n\0\t", 6);
  const int want[] = {0, 0, 1, 1, 1, 0};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(TXT_MAP_eoln(bytes_of(s), c), want[c]) << c;
}

TEST(MapText, FinishLine)
{
  struct Case {
    std::string text;
    int from, c_max, want;
  } cases[] = {
      {"ab\r\ncd", 2, 6, 4},                   // CR LF in one call
      {"ab\n\rcd", 2, 6, 4},                   // and LF CR
      {"ab\r\n\r\n\n  cd", 2, 11, 7},          // empty lines vanish; a blank line is not empty
      {std::string("ab\0cd", 5), 2, 5, 3},     // NUL steps over like a CR
      {"ab\r\n", 2, 4, 4},                     // last line end: stops at c_max
      {"ab\r\n", 4, 4, 4},                     // at c_max: unchanged
      {"ab\r\n", 9, 4, 9},                     // past it: unchanged
      {"ab\r\n\r\n", 2, 3, 3},                 // never beyond c_max
      {"abcd", 1, 4, 1},                       // not at a line end: stays
  };
  for (const Case& c : cases) {
    int cur = c.from;
    TXT_MAP_finish_line(bytes_of(c.text), &cur, c.c_max);
    EXPECT_EQ(cur, c.want) << testing::PrintToString(c.text) << " from " << c.from;
  }
}

TEST(MapText, FloatRange)
{
  struct Case {
    float x, lo, hi;
    int want;
  } cases[] = {{0.995f, 0.995f, 1.005f, 1}, {1.005f, 0.995f, 1.005f, 1}, {1.0051f, 0.995f, 1.005f, 0},
               {-1.0f, 0.0f, 1.0f, 0},      {NAN, 0.0f, 1.0f, 0},        {0.5f, 1.0f, 0.0f, 0}};
  for (const Case& c : cases) EXPECT_EQ(fltrange(c.x, c.lo, c.hi), c.want) << c.x;
}

}  // namespace
