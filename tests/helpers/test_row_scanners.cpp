// The number fields of the airport and navigation-aid rows on the cases the
// scanners have always been held to: what a well-formed file reads, and the
// malformed fields that refuse their row rather than fold stray bytes in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "INITNAV_rows.h"

namespace {

// The first row of text, as the readers see it; text must outlive the row.
TXT_row first_row(const std::string& text)
{
  TXT_rows rows(reinterpret_cast<const unsigned char*>(text.data()), 0, static_cast<int>(text.size()));
  TXT_row r{};
  EXPECT_TRUE(rows.next(&r)) << text;
  return r;
}

TEST(RowScanners, WholeNumbers)
{
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"  -125\n", true, -125}, {"+7\n", true, 7}, {"-+7\n", true, 7}, {"0042\n", true, 42},
               {"12-\n", false, 0},      {"1a\n", false, 0}, {"-\n", false, 0},  {"99999999999\n", false, 0}};
  for (const auto& k : cases) {
    const std::string text = k.text;
    TXT_row r = first_row(text);
    int v = -999;
    EXPECT_EQ(TXT_row_int(&r, &v), k.ok) << k.text;
    if (k.ok) EXPECT_EQ(v, k.value) << k.text;
    else EXPECT_EQ(v, -999) << k.text;
  }
  // Two fields in a row, then none.
  const std::string pair = "1 2\r\n";
  TXT_row r = first_row(pair);
  int a = 0, b = 0, c = 0;
  EXPECT_TRUE(TXT_row_int(&r, &a));
  EXPECT_TRUE(TXT_row_int(&r, &b));
  EXPECT_FALSE(TXT_row_int(&r, &c));
  EXPECT_EQ(a * 10 + b, 12);
}

TEST(RowScanners, DecimalNumbers)
{
  const struct {
    const char* text;
    bool ok;
    float value;
  } cases[] = {{"33.9425\n", true, 33.9425f}, {"-118.4\n", true, -118.4f}, {".5\n", true, 0.5f},
               {"7\n", true, 7.0f},           {"+2.25\n", true, 2.25f},    {"12-\n", true, -12.0f},
               {"-1+2\n", true, 12.0f},        {"1.2.3\n", false, 0.0f},   {".\n", false, 0.0f},
               {"3,5\n", false, 0.0f},         {"-\n", false, 0.0f}};
  for (const auto& k : cases) {
    const std::string text = k.text;
    TXT_row r = first_row(text);
    float v = -999.0f;
    EXPECT_EQ(TXT_row_flt(&r, &v), k.ok) << k.text;
    EXPECT_EQ(v, k.ok ? k.value : -999.0f) << k.text;
  }
  // Digits beyond a float's precision keep about seven significant ones.
  const std::string long_one = "118.40805556\n";
  TXT_row r = first_row(long_one);
  float v = 0.0f;
  ASSERT_TRUE(TXT_row_flt(&r, &v));
  EXPECT_NEAR(v, 118.40805556, 1e-5);
}

}  // namespace
