// The airport file as the simulator reads it: every column, the units, the
// version table, the identifier index and the rows of damaged files.
#include <gtest/gtest.h>

#include <cstring>

#include "INITNAV_apt.h"
#include "apt_fixture.h"
#include "navdata_fixture.h"

namespace {

using AirportFile = NavDataTest;

std::string apt_file(const std::string& version, const std::string& rows)
{
  return "I\n" + version + " notice\n" + rows;
}

TEST_F(AirportFile, ThreeAirportsLoadWithEveryColumn)
{
  put("apt.dat", apt715_three());
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(vec_apt.size(), 3u);
  EXPECT_EQ(copyright_apt, "Test data of the project, not for navigation.");

  const vec_apt_struct& a = vec_apt[0];
  EXPECT_EQ(a.apt_type, 1);
  EXPECT_STREQ(a.apt_id, "KABC");
  EXPECT_EQ(a.apt_name, "Alpha Field");
  EXPECT_FLOAT_EQ(a.h, 304.8f);  // 1000 ft
  EXPECT_EQ(a.atc_twr, 1);
  EXPECT_EQ(a.def_bld, 0);
  EXPECT_EQ(a.inreg, 0);
  ASSERT_EQ(a.rwy.size(), 2u);
  const vec_rwy_struct& r = a.rwy[0];
  EXPECT_FLOAT_EQ(r.lat, 34.1f);
  EXPECT_FLOAT_EQ(r.lon, -117.2f);
  EXPECT_STREQ(r.num_str, "09L");
  EXPECT_FLOAT_EQ(r.psi_true, 90.12f);
  EXPECT_FLOAT_EQ(r.len, 5000 * 0.3048f);
  EXPECT_FLOAT_EQ(r.disp, 0.01f);
  EXPECT_FLOAT_EQ(r.blast, 0.02f);
  EXPECT_FLOAT_EQ(r.width, 75 * 0.3048f);
  EXPECT_EQ(r.code, 111222);
  EXPECT_EQ(r.surf_tex, 162);
  EXPECT_EQ(r.shoulder, 1);
  EXPECT_EQ(r.markings, 2);
  EXPECT_FLOAT_EQ(r.roughness, 0.35f);
  EXPECT_EQ(r.dis_left, 1);
  EXPECT_EQ(r.geo_ind, 0);
  const vec_rwy_struct& x = a.rwy[1];
  EXPECT_STREQ(x.num_str, "xxx");
  EXPECT_FLOAT_EQ(x.disp, 100.0f);
  EXPECT_FLOAT_EQ(x.blast, 50.0f);
  EXPECT_EQ(x.surf_tex, 163);
  EXPECT_EQ(x.shoulder, 0);
  EXPECT_EQ(x.markings, 3);
  EXPECT_EQ(x.dis_left, 0);

  ASSERT_EQ(a.sta.size(), 1u);
  EXPECT_FLOAT_EQ(a.sta[0].psi, 270.0f);
  EXPECT_EQ(a.sta[0].sta_name, "Gate A 1");
  ASSERT_EQ(a.soc.size(), 1u);
  EXPECT_FLOAT_EQ(a.soc[0].lat, 34.103f);
  EXPECT_EQ(a.soc[0].lit, 1);
  EXPECT_FLOAT_EQ(a.twr_lat, 34.105f);
  EXPECT_FLOAT_EQ(a.twr_lon, -117.205f);
  EXPECT_FLOAT_EQ(a.twr_hgt, 80 * 0.3048f);
  EXPECT_EQ(a.twr_vis, 1);
  EXPECT_FLOAT_EQ(a.bcn_lat, 34.106f);
  EXPECT_FLOAT_EQ(a.bcn_lon, -117.207f);
  EXPECT_EQ(a.bcn_typ, 3);
  const int ints[7] = {a.int_AWOS, a.int_unicom, a.int_clearance, a.int_ground,
                       a.int_tower, a.int_approach, a.int_departure};
  const std::string strs[7] = {a.str_AWOS, a.str_unicom, a.str_clearance, a.str_ground,
                               a.str_tower, a.str_approach, a.str_departure};
  const int want_int[7] = {12345, 12200, 12150, 12190, 11850, 12400, 12500};
  const char* want_str[7] = {"ATIS text", "UNICOM", "CLNC DEL", "GND", "TWR", "APP", "DEP"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(ints[k], want_int[k]) << 50 + k;
    EXPECT_EQ(strs[k], want_str[k]) << 50 + k;
  }

  // The simulator turns a leading '-' of a name into a blank; a seaplane
  // base without ramp starts gets "Default" at its first runway.
  const vec_apt_struct& b = vec_apt[1];
  EXPECT_EQ(b.apt_type, 16);
  EXPECT_EQ(b.apt_name, " Sea Base Two");
  EXPECT_EQ(b.rwy[0].surf_tex, 177);
  ASSERT_EQ(b.sta.size(), 1u);
  EXPECT_EQ(b.sta[0].sta_name, "Default");
  EXPECT_FLOAT_EQ(b.sta[0].lat, 47.5f);
  EXPECT_FLOAT_EQ(b.sta[0].lon, -122.3f);
  EXPECT_FLOAT_EQ(b.sta[0].psi, 0.0f);
  EXPECT_FLOAT_EQ(b.twr_lat, 0.0f);
  EXPECT_EQ(b.int_tower, 0);

  // A seven-character identifier keeps five characters and its terminator.
  const vec_apt_struct& c = vec_apt[2];
  EXPECT_EQ(c.apt_type, 17);
  EXPECT_STREQ(c.apt_id, "H1234");
  EXPECT_EQ(c.rwy[0].surf_tex, 168);
  ASSERT_EQ(c.sta.size(), 1u);
  EXPECT_FLOAT_EQ(c.sta[0].psi, 5.0f);  // 725

  EXPECT_EQ(apt_wrl, 2);
  EXPECT_EQ(apt_hash.size(), 3u);
  EXPECT_EQ(apt_hash.at(apt_hash_key("SEA1")), 1);
  EXPECT_TRUE(error_lines().empty());
}

TEST_F(AirportFile, VersionTable)
{
  // Version 600: the millions digit of the lighting code is the surface.
  struct Case {
    std::string version, row;
    int surf_tex, code, markings, dis_left, shoulder;
    float roughness;
  } cases[] = {
      {"600", "10 1.0 2.0 04 40.0 3000 0.0 0.0 100 2000003", 163, 3, 3, 1, 0, 0.5f},
      {"600", "10 1.0 2.0 x04 40.0 3000 0.0 0.0 100 2000003", 163, 3, 3, 0, 0, 0.5f},
      {"600", "10 1.0 2.0 04 40.0 3000 0.0 0.0 100 14000003", 0, 14000003, 3, 1, 0, 0.5f},
      {"600", "10 1.0 2.0 04 40.0 3000 0.0 0.0 100 3000001", 164, 1, 0, 1, 0, 0.5f},
      {"701", "10 1.0 2.0 04 40.0 3000 0.0 0.0 100 5000002 7", 166, 2, 0, 1, 2, 0.5f},
      {"702", "10 1.0 2.0 04 40.0 3000 0.0 0.0 100 3 0 5 -1 1.5 4", 162, 3, 0, 1, 2, 1.0f},
      {"703", "10 1.0 2.0 04 40.0 3000 0.0 0.0 100 3 14 -1 9 -0.2 -3", 162, 3, 3, 0, 0, 0.0f},
      {"7150", "10 1.0 2.0 04 40.0 3000 0.0 0.0 100 3 11 1 1 0.25 1", 155, 3, 1, 1, 1, 0.25f},
  };
  for (const Case& c : cases) {
    put("apt.dat", apt_file(c.version, " 1 0 0 0 TEST Test\n" + c.row + "\n99\n"));
    ASSERT_EQ(IO_apt(0, ""), 1) << c.row;
    ASSERT_EQ(vec_apt.size(), 1u) << c.row;
    ASSERT_EQ(vec_apt[0].rwy.size(), 1u) << c.row;
    const vec_rwy_struct& r = vec_apt[0].rwy[0];
    EXPECT_EQ(r.surf_tex, c.surf_tex) << c.row;
    EXPECT_EQ(r.code, c.code) << c.row;
    EXPECT_EQ(r.markings, c.markings) << c.row;
    EXPECT_EQ(r.dis_left, c.dis_left) << c.row;
    EXPECT_EQ(r.shoulder, c.shoulder) << c.row;
    EXPECT_FLOAT_EQ(r.roughness, c.roughness) << c.row;
  }
}

TEST_F(AirportFile, UnknownVersionIsFatalInMode0AndChangesNothingInMode2)
{
  put("apt.dat", apt715_three());
  ASSERT_EQ(IO_apt(0, ""), 1);
  const std::string bad = dir_.write("custom/apt.dat", apt_file("704", " 1 0 0 0 NEW New\n10 1 2 04 4 3000 0 0 100 3 1 0 0 0.25 1\n"));
  EXPECT_EQ(IO_apt(2, bad), 0);
  EXPECT_EQ(IO_apt(2, dir_.folder() + "custom/none.dat"), 0);
  EXPECT_EQ(vec_apt.size(), 3u);
  EXPECT_EQ(apt_hash.size(), 3u);
  EXPECT_TRUE(alerts_.alerts().empty());

  put("apt.dat", apt_file("704", " 1 0 0 0 NEW New\n"));
  EXPECT_THROW(IO_apt(0, ""), XException);
  ASSERT_EQ(alerts_.alerts().size(), 1u);
  EXPECT_EQ(alerts_.alerts()[0].lines[0], "I am unable to access the airport data file!");
  EXPECT_EQ(alerts_.alerts()[0].lines[2], dir_.folder() + "Resources/Earth nav data/apt.dat");
  EXPECT_EQ(alerts_.alerts()[0].type, ALERT_FATAL);
}

TEST_F(AirportFile, Mode2AppendsAndTheFirstAirportKeepsItsKey)
{
  put("apt.dat", apt715_three());
  ASSERT_EQ(IO_apt(0, ""), 1);
  const std::string custom = dir_.write("Custom Scenery/X/Earth nav data/apt.dat",
                                        apt_file("715", " 1 0 0 0 KABC Repeat\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n"
                                                        " 1 0 0 0 KABCD Five\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n"
                                                        " 1 0 0 0 KABCE Five too\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n"));
  ASSERT_EQ(IO_apt(2, custom), 1);
  ASSERT_EQ(vec_apt.size(), 6u);
  EXPECT_EQ(apt_hash.at(apt_hash_key("KABC")), 0);
  // Five-character identifiers that share their first four no longer collide.
  EXPECT_EQ(apt_hash.at(apt_hash_key("KABCD")), 4);
  EXPECT_EQ(apt_hash.at(apt_hash_key("KABCE")), 5);
  EXPECT_EQ(apt_wrl, 5);
  EXPECT_EQ(vec_apt[2].sta.size(), 1u);  // the last airport of the first read is left as it was
}

TEST_F(AirportFile, HashKeys)
{
  struct Case {
    const char* id;
    int64_t key;
  } cases[] = {
      {"", 0},
      {"KS", 'K' + 'S' * 256},
      {"KSB", 'K' + 'S' * 256 + 'B' * 65536},
      {"KSBD", 'K' + 'S' * 256 + 'B' * 65536 + int64_t('D') * 16777216},
      {"KSBDX", 'K' + 'S' * 256 + 'B' * 65536 + int64_t('D') * 16777216 + (int64_t('X') << 32)},
      {"\xC4\xD6", 0xC4 + 0xD6 * 256},  // bytes above 127 count as unsigned
  };
  for (const Case& c : cases) EXPECT_EQ(apt_hash_key(c.id), c.key) << c.id;
}

TEST_F(AirportFile, SurfaceCodes)
{
  const int slots[14] = {162, 162, 163, 164, 165, 166, 168, 169, 170, 171, 154, 155, 167, 177};
  for (int code = 0; code <= 13; ++code) EXPECT_EQ(APT_surf_tex(code), slots[code]) << code;
  EXPECT_EQ(APT_surf_tex(14), 162);
  for (int code = 1; code <= 13; ++code) EXPECT_EQ(APT_surface_code(slots[code]), code) << code;
  EXPECT_EQ(APT_surface_code(0), 0);
  EXPECT_EQ(APT_surface_code(500), 0);
}

// Each damaged row is skipped with one line that names the file and the
// row, whatever the line ends; the rows around it are read as they stand.
TEST_F(AirportFile, DamagedRowsAreSkippedWithinTheirOwnLine)
{
  const std::string rows =
      "10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n"          // row 3: before any airport
      " 1 0 0 0 KAAA First\n"                               // 4
      "10 1.0 2.0 04L 40 3000 0 0 100 0 1 0 0 0.25 1\n"     // 5
      "10 1.0 2.0 04LX 40 3000 0 0 100 0 1 0 0 0.25 1\n"    // 6: identifier too long
      "10 1.0 2.0 22 40 3000 0 0 100\n"                     // 7: columns missing
      " 1 0 0 0 KBBB Second\n"                              // 8: must not be eaten by row 7
      "10 1.0 2.O 22 40 3000 0 0 100 0 1 0 0 0.25 1\n"      // 9: a letter in a number
      "10 1.0 2.0 22 40 3000 0 0 100 0 1 0 0 0.25 1\n"      // 10
      "15 1.0 2.0\n"                                        // 11: no heading
      "1x 0 0 0 KCCC Third\n"                               // 12: no row code
      "54 x TWR\n"                                          // 13
      "   \n"                                               // 14: blanks alone, no row
      "99 \n"                                               // 15: not the end marker
      "10 1.0 2.0 36 40 3000 0 0 100 0 1 0 0 0.25 1";       // 16: last line without a line end
  const int want_rows[] = {3, 6, 7, 9, 11, 12, 13};
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(eol)));
    put("apt.dat", with_eol(apt_file("715", rows), eol));
    std::remove((dir_.folder() + "Error.out").c_str());
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    ASSERT_EQ(IO_apt(0, ""), 1);
    ASSERT_EQ(vec_apt.size(), 2u);
    EXPECT_STREQ(vec_apt[0].apt_id, "KAAA");
    ASSERT_EQ(vec_apt[0].rwy.size(), 1u);
    EXPECT_STREQ(vec_apt[0].rwy[0].num_str, "04L");
    EXPECT_STREQ(vec_apt[1].apt_id, "KBBB");
    ASSERT_EQ(vec_apt[1].rwy.size(), 2u);
    EXPECT_STREQ(vec_apt[1].rwy[1].num_str, "36");
    EXPECT_EQ(vec_apt[1].int_tower, 0);
    const std::vector<std::string> log = error_lines();
    // The bad rows, then the file's end without its end line.
    ASSERT_EQ(log.size(), std::size(want_rows) + 1);
    EXPECT_NE(log.back().find("ends without its end line"), std::string::npos) << log.back();
    for (size_t k = 0; k < std::size(want_rows); ++k) {
      EXPECT_EQ(log[k].rfind(dir_.folder() + "Resources/Earth nav data/apt.dat row " + std::to_string(want_rows[k]) + ": ", 0), 0u)
          << log[k];
    }
    EXPECT_NE(log[1].find("\"04LX\""), std::string::npos) << log[1];
  }
}

// Lights, markings and pavement are laid along a runway's length and across
// its width: a row past any real runway is refused with its line, and the
// rows after it are read.
TEST_F(AirportFile, RunwaysLongerOrWiderThanAnyAreRefused)
{
  struct Case {
    const char* len;
    const char* width;
    bool kept;
  } cases[] = {{"12000", "150", true},  {"50000", "20000", true}, {"1000000000", "150", false},
               {"60000", "150", false}, {"12000", "1000000", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.len << " by " << c.width);
    const std::string rows = std::string(" 1 0 0 0 KAAA First\n") + "10 1.0 2.0 04 40 " + c.len + " 0 0 " + c.width +
                             " 0 1 0 0 0.25 1\n" + "10 1.0 2.0 22 40 3000 0 0 100 0 1 0 0 0.25 1\n99\n";
    put("apt.dat", apt_file("715", rows));
    std::remove((dir_.folder() + "Error.out").c_str());
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    ASSERT_EQ(IO_apt(0, ""), 1);
    ASSERT_EQ(vec_apt.size(), 1u);
    ASSERT_EQ(vec_apt[0].rwy.size(), c.kept ? 2u : 1u);
    EXPECT_STREQ(vec_apt[0].rwy.back().num_str, "22");
    EXPECT_EQ(error_lines().size(), c.kept ? 0u : 1u);
  }
}

TEST_F(AirportFile, RowsAtTheHeadOfACustomFileDoNotJoinThePreviousAirport)
{
  put("apt.dat", apt715_three());
  ASSERT_EQ(IO_apt(0, ""), 1);
  const std::string custom =
      dir_.write("custom/apt.dat", apt_file("715", "10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n54 12000 TWR\n99\n"));
  ASSERT_EQ(IO_apt(2, custom), 1);
  EXPECT_EQ(vec_apt.size(), 3u);
  EXPECT_EQ(vec_apt[2].rwy.size(), 1u);
  EXPECT_EQ(vec_apt[2].int_tower, 0);
  EXPECT_EQ(error_lines().size(), 2u);
}

TEST_F(AirportFile, AirportsWithoutRunwaysAreLeftOutTheLastIncluded)
{
  put("apt.dat", apt_file("715",
                          " 1 0 0 0 NONE1 Nothing\n54 12000 TWR\n"
                          " 1 0 0 0 KOK Fine\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n"
                          " 1 0 0 0 NONE2 Nothing either\n15 1 2 3 Gate\n99\n"));
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_STREQ(vec_apt[0].apt_id, "KOK");
  EXPECT_EQ(apt_hash.size(), 1u);
  EXPECT_EQ(apt_hash.at(apt_hash_key("KOK")), 0);
  EXPECT_EQ(apt_wrl, 0);
  const std::vector<std::string> log = error_lines();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("NONE1"), std::string::npos);
  EXPECT_NE(log[1].find("NONE2"), std::string::npos);
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(AirportFile, EndMarkerAndFileEnd)
{
  struct Case {
    std::string rows;
    size_t airports;
  } cases[] = {
      {" 1 0 0 0 KA A\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n99\n 1 0 0 0 KB B\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n", 1},
      {" 1 0 0 0 KA A\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n99", 1},  // a final "99" without a line end
      {" 1 0 0 0 KA A\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n 99\n 1 0 0 0 KB B\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1", 2},
      {"", 0},
  };
  for (const Case& c : cases) {
    put("apt.dat", apt_file("715", c.rows));
    ASSERT_EQ(IO_apt(0, ""), 1) << c.rows;
    EXPECT_EQ(vec_apt.size(), c.airports) << c.rows;
  }
}

TEST_F(AirportFile, FatalRunwayAlerts)
{
  struct Case {
    std::string rows;
    const char* first_line;
  } cases[] = {
      {"10 1 2 04 4 3000 0 0 0.5 0 1 0 0 0.25 1\n", "The apt data file has a runway width  of less than 1 foot!"},
      {"10 1 2 04 4 0.5 0 0 100 0 1 0 0 0.25 1\n", "The apt data file has a runway length of less than 1 foot!"},
      {"10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n10 1 2 04 4 3000 0 0 100 0 1 0 0 0.25 1\n", "Oops!"},
      {"10 1 2 04R 4 3000 0 0 100 0 1 0 0 0.25 1\n10 1 2 04R 4 3000 0 0 100 0 1 0 0 0.25 1\n", "Oops!"},
      {"10 1 2 04 4 3000 0 0 1.0 0 1 0 0 0.25 1\n10 1 2 04R 4 3000 0 0 100 0 1 0 0 0.25 1\n"
       "10 1 2 xx 4 3000 0 0 100 0 1 0 0 0.25 1\n10 1 2 xx 4 3000 0 0 100 0 1 0 0 0.25 1\n", ""},
  };
  for (const Case& c : cases) {
    alerts_.clear();
    put("apt.dat", apt_file("715", " 1 0 0 0 KA Name A\n" + c.rows));
    if (c.first_line[0]) {
      EXPECT_THROW(IO_apt(0, ""), XException) << c.rows;
      EXPECT_EQ(alerts_.last_first_line(), c.first_line);
      EXPECT_EQ(alerts_.alerts().back().lines[c.first_line[0] == 'O' ? 2 : 3], "Name A");
    } else {
      EXPECT_EQ(IO_apt(0, ""), 1);
      EXPECT_EQ(vec_apt[0].rwy.size(), 4u);
    }
  }
  // Versions before 702 carry no duplicate test.
  put("apt.dat", apt_file("701", " 1 0 0 0 KA A\n10 1 2 04 4 3000 0 0 100 0 1\n10 1 2 04 4 3000 0 0 100 0 1\n"));
  EXPECT_EQ(IO_apt(0, ""), 1);
}

TEST_F(AirportFile, FinishAptAddsOneDefaultStartOnlyWhenThereIsNone)
{
  vec_apt.assign(1, zero_apt);
  vec_apt[0].rwy.resize(3, zero_rwy);
  vec_apt[0].rwy[0].lat = 12.5f;
  vec_apt[0].rwy[0].lon = -3.25f;
  vec_apt[0].rwy[1].lat = 99.0f;
  finish_apt();
  ASSERT_EQ(vec_apt[0].sta.size(), 1u);
  EXPECT_EQ(vec_apt[0].sta[0].sta_name, "Default");
  EXPECT_FLOAT_EQ(vec_apt[0].sta[0].lat, 12.5f);
  EXPECT_FLOAT_EQ(vec_apt[0].sta[0].lon, -3.25f);
  finish_apt();
  EXPECT_EQ(vec_apt[0].sta.size(), 1u);
  vec_apt.clear();
  finish_apt();  // nothing to finish
  EXPECT_TRUE(vec_apt.empty());
}

// A second read reuses what the first one left in vec_apt; it must hold what a
// first read of the same file holds, with nothing left from the larger file
// before it: no frequencies, tower, beacon, starts or windsocks of the airport
// that had the slot, and no airport past the last one read.
TEST_F(AirportFile, ReadingAgainHoldsWhatAFirstReadHolds)
{
  const std::string smaller = apt_file("715",
                                       " 1     20 0 0 KXYZ X\n"
                                       "10  10.0 20.0 04 40.0 3000 0 0 100 0 1 0 0 0.25 1\n"
                                       " 1      0 0 0 NORW No runways here\n"
                                       "50 12345 ATIS of an airport left out\n"
                                       "17      5 0 0 H2 Pad\n"
                                       "10  11.0 21.0 H1 0.0 60 0 0 60 0 6 0 0 0.5 0\n"
                                       "99\n");
  put("apt.dat", apt715_three());
  ASSERT_EQ(IO_apt(0, ""), 1);
  put("apt.dat", smaller);
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(IO_apt(1, dir_.folder() + "again.dat"), 1);
  ASSERT_EQ(vec_apt.size(), 2u);
  EXPECT_EQ(apt_hash.size(), 2u);
  EXPECT_EQ(apt_hash.at(apt_hash_key("H2")), 1);
  EXPECT_EQ(apt_hash.count(apt_hash_key("KABC")), 0u);
  EXPECT_EQ(apt_wrl, 1);
  const vec_apt_struct& a = vec_apt[0];
  EXPECT_EQ(a.apt_name, "X");
  EXPECT_EQ(a.int_AWOS, 0);
  EXPECT_EQ(a.str_AWOS, "");
  EXPECT_EQ(a.str_departure, "");
  EXPECT_EQ(a.twr_lat, 0.0f);
  EXPECT_EQ(a.bcn_typ, 0);
  ASSERT_EQ(a.rwy.size(), 1u);
  EXPECT_STREQ(a.rwy[0].num_str, "04");
  ASSERT_EQ(a.sta.size(), 1u);
  EXPECT_EQ(a.sta[0].sta_name, "Default");
  EXPECT_TRUE(a.soc.empty());
  EXPECT_EQ(vec_apt[1].int_AWOS, 0);  // the frequency of the airport left out goes with it

  vec_apt.clear();
  apt_hash.clear();
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(IO_apt(1, dir_.folder() + "first.dat"), 1);
  EXPECT_EQ(dir_.read("again.dat"), dir_.read("first.dat"));
}

}  // namespace
