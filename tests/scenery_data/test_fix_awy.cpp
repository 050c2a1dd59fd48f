// The fix and airway files.
#include <gtest/gtest.h>

#include <cstring>

#include "INITNAV_fix_awy.h"
#include "navdata_fixture.h"

namespace {

using FixAirwayFiles = NavDataTest;

TEST_F(FixAirwayFiles, FixesWithAnyLineEnds)
{
  const std::string text =
      "I\n600 Fixes\n\n"
      " 34.100000 -117.200000 ALPHA\n"
      "-34.5 +117.25 SEVENCH\n"
      "12- 117.5- TRAIL\n"  // a sign after the digits counts too
      "\n\n"
      "1.0 2.0 ABC  \n"
      "1.0 2.0\n"
      "1.0 2.x BAD\n"
      "99 \n"
      "3.0 4.0 LAST\n"
      "99\n"
      "5.0 6.0 AFTER\n";
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(eol)));
    put("fix.dat", with_eol(text, eol));
    ASSERT_EQ(IO_fix(0), 1);
    struct Want {
      float lat, lon;
      const char* name;
    } want[] = {{34.1f, -117.2f, "ALPHA"}, {-34.5f, 117.25f, "SEVEN"}, {-12.0f, -117.5f, "TRAIL"},
                {1.0f, 2.0f, "ABC  "},
                {1.0f, 2.0f, ""},          {3.0f, 4.0f, "LAST"}};
    ASSERT_EQ(vec_fix.size(), std::size(want));
    for (size_t k = 0; k < std::size(want); ++k) {
      EXPECT_FLOAT_EQ(vec_fix[k].lat, want[k].lat) << k;
      EXPECT_FLOAT_EQ(vec_fix[k].lon, want[k].lon) << k;
      EXPECT_STREQ(vec_fix[k].fix_name, want[k].name) << k;
      EXPECT_EQ(vec_fix[k].inreg, 0) << k;
    }
  }
  EXPECT_EQ(error_lines().size(), 6u);  // two bad rows in each of the three files
}

TEST_F(FixAirwayFiles, WrongVersionOrMissingFileLeavesTheListsEmpty)
{
  put("fix.dat", "I\n600\n1 2 A\n");
  put("awy.dat", "I\n640\nA 1 2 B 3 4 1 180 450 V1\n");
  ASSERT_EQ(IO_fix(0), 1);
  ASSERT_EQ(IO_awy(0), 1);
  // Another value reads nothing and keeps the lists.
  EXPECT_EQ(IO_fix(1), 1);
  EXPECT_EQ(IO_awy(1), 1);
  EXPECT_EQ(vec_fix.size(), 1u);
  EXPECT_EQ(vec_awy.size(), 1u);

  put("fix.dat", "I\n640\n1 2 A\n");
  put("awy.dat", "I\n600\nA 1 2 B 3 4 1 180 450 V1\n");
  EXPECT_EQ(IO_fix(0), 0);
  EXPECT_EQ(IO_awy(0), 0);
  EXPECT_TRUE(vec_fix.empty());
  EXPECT_TRUE(vec_awy.empty());

  env.planet = 1;  // no Mars files
  EXPECT_EQ(IO_fix(0), 0);
  EXPECT_EQ(IO_awy(0), 0);
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(FixAirwayFiles, AirwaysWithAnyLineEnds)
{
  const std::string text =
      "I\n640 Airways\n"
      "ABCDE  34.000000 -117.000000 FGHIJ  35.000000 -118.000000 1 180 450 V12-V34\n"
      "ABCDE  34.0 -117.0 FGHIJ  35.0 -118.0 2 180 450 J1 J2  \n"
      "ABCDE  34.0 -117.0 FGHIJ  35.0 -118.0 -1 180 450 LONGER-AIRWAY-NAME-THAN-ANY\n"
      "ABCDE  34.0 -117.0 FGHIJ  35.0 -118.0 1 180\n"
      "ABCDE  34.0 -117.0 FGHIJ  35.0 -118.0 1 180 450\n"
      "99";
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(eol)));
    put("awy.dat", with_eol(text, eol));
    ASSERT_EQ(IO_awy(0), 1);
    ASSERT_EQ(vec_awy.size(), 4u);
    EXPECT_FLOAT_EQ(vec_awy[0].lat[0], 34.0f);
    EXPECT_FLOAT_EQ(vec_awy[0].lon[0], -117.0f);
    EXPECT_FLOAT_EQ(vec_awy[0].lat[1], 35.0f);
    EXPECT_FLOAT_EQ(vec_awy[0].lon[1], -118.0f);
    EXPECT_EQ(vec_awy[0].lohi, 1);
    EXPECT_EQ(vec_awy[0].awy_name, "V12-V34");
    EXPECT_EQ(vec_awy[1].lohi, 2);
    EXPECT_EQ(vec_awy[1].awy_name, "J1 J2  ");
    EXPECT_EQ(vec_awy[2].lohi, -1);
    EXPECT_EQ(vec_awy[2].awy_name, "LONGER-AIRWAY-NAME-THAN-ANY");
    EXPECT_EQ(vec_awy[3].awy_name, "");
  }
}

}  // namespace
