// Decimal fields with more digits than a float holds: the digits are gathered
// in a float rounded at every step, so every reader of the navigation data
// gets the same value from the same text. Gathering them exactly and rounding
// once at the end gives a different float.
#include <gtest/gtest.h>

#include <string>

#include "INITNAV_nav.h"
#include "INITNAV_rows.h"
#include "navdata_fixture.h"

namespace {

// 11840805556 gathered in a float is 11840804864 after its last step; over
// 10^8 that is 118.408051 (rounded once from the exact digits: 118.408058).
constexpr float kStepped = 118.408051f;
constexpr float kRoundedOnce = 118.408058f;

TEST(RowDecimals, TheTotalIsAFloatAtEveryStep)
{
  ASSERT_NE(kStepped, kRoundedOnce);
  const struct {
    const char* text;
    float value;
  } cases[] = {{"118.40805556\n", kStepped},
               {"-118.40805556\n", -kStepped},
               {"33.9425\n", 33.9425f},  // short fields read as before
               {"123456789\n", 123456792.0f}};
  for (const auto& k : cases) {
    const std::string text = k.text;
    TXT_rows rows(reinterpret_cast<const unsigned char*>(text.data()), 0, static_cast<int>(text.size()));
    TXT_row r{};
    ASSERT_TRUE(rows.next(&r)) << k.text;
    float v = 0.0f;
    ASSERT_TRUE(TXT_row_flt(&r, &v)) << k.text;
    EXPECT_EQ(v, k.value) << k.text;
  }
}

using RowDecimalsInNavaids = NavDataTest;

TEST_F(RowDecimalsInNavaids, TheNavaidReaderKeepsTheSteppedValue)
{
  put("nav.dat",
      "I\n"
      "740 Test aids\n"
      "3  34.000000 -118.40805556   1000.0    11370    40    -10.00 ABC ALPHA VOR\n"
      "99\n");
  ASSERT_EQ(IO_nav(0), 1);
  ASSERT_FALSE(vec_nav.empty());
  const vec_nav_struct& n = vec_nav.back();
  EXPECT_EQ(n.lon, -kStepped);
  EXPECT_NE(n.lon, -kRoundedOnce);
}

}  // namespace
