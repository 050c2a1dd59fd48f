// Line ends of the row scanner wherever they fall within a line, short or
// long, and at the very end of the bytes, as the readers of the navigation
// data see them through TXT_rows.
#include <gtest/gtest.h>

#include <string>

#include "INITNAV_rows.h"

namespace {

TEST(RowEnds, EachLineEndAtEachPlace)
{
  const std::string ends[] = {"\n", "\r", "\r\n", std::string(1, '\0')};
  for (const std::string& eol : ends) {
    for (int len = 1; len <= 40; ++len) {
      // A line of len characters, its end, a second line, then (or not) the
      // end of the bytes straight after the second line's text.
      std::string first(static_cast<size_t>(len), 'a');
      first[static_cast<size_t>(len - 1)] = 'z';
      for (bool last_has_eol : {true, false}) {
        const std::string text = first + eol + "7 x" + (last_has_eol ? eol : "");
        TXT_rows rows(reinterpret_cast<const unsigned char*>(text.data()), 0, static_cast<int>(text.size()));
        TXT_row r{};
        ASSERT_TRUE(rows.next(&r)) << len;
        EXPECT_EQ(r.c, 0);
        EXPECT_EQ(r.end, len) << "line end " << int(eol[0]) << " after " << len;
        EXPECT_EQ(r.line, 1);
        ASSERT_TRUE(rows.next(&r)) << len;
        EXPECT_EQ(r.line, 2);
        int v = 0;
        std::string_view w;
        EXPECT_TRUE(TXT_row_int(&r, &v));
        EXPECT_EQ(v, 7);
        EXPECT_TRUE(TXT_row_word(&r, &w));
        EXPECT_EQ(w, "x") << "line end " << int(eol[0]) << " after " << len;
        EXPECT_FALSE(rows.next(&r));
        EXPECT_FALSE(rows.met_end_marker());
      }
    }
  }
}

// A number field that ends at the line's end, the bytes' end or a blank reads
// the same; a malformed one leaves the next reader where the field began.
TEST(RowEnds, NumberFieldsStopAtTheirLineAndGiveBackMalformedOnes)
{
  const std::string text = "12.5\n-3 4x 9\n1";
  TXT_rows rows(reinterpret_cast<const unsigned char*>(text.data()), 0, static_cast<int>(text.size()));
  TXT_row r{};
  float f = 0.0f;
  int v = 0;
  ASSERT_TRUE(rows.next(&r));
  EXPECT_TRUE(TXT_row_flt(&r, &f));
  EXPECT_FLOAT_EQ(f, 12.5f);
  EXPECT_FALSE(TXT_row_int(&r, &v));  // nothing left: the next line is not read
  ASSERT_TRUE(rows.next(&r));
  EXPECT_TRUE(TXT_row_int(&r, &v));
  EXPECT_EQ(v, -3);
  EXPECT_FALSE(TXT_row_int(&r, &v));
  EXPECT_FALSE(TXT_row_flt(&r, &f));
  std::string_view w;
  EXPECT_TRUE(TXT_row_word(&r, &w));
  EXPECT_EQ(w, "4x");
  EXPECT_EQ(TXT_row_rest(&r), "9");
  ASSERT_TRUE(rows.next(&r));
  EXPECT_TRUE(TXT_row_int(&r, &v));
  EXPECT_EQ(v, 1);
}

}  // namespace
