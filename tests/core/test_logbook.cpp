// The pilot logbook: its text layout, how entries are opened and reused, and
// what a damaged or foreign logbook file does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "test_support.h"

namespace {

const char* const kHeader = "I\r\n1 version\r\n";

// Three entries: a full one, one with no tail number and no departure, one
// whose date came before 2000 and whose aircraft has no name.
const char* const kGolden =
    "I\r\n1 version\r\n"
    "2  30310    KSEA    KPDX   2   1.5   0.3   0.8   1.2  N172SP  Cessna 172SP\r\n"
    "2 211231    ----    EGLL  12  10.4   0.0   0.0  10.4    ----  Boeing 747-400\r\n"
    "2      0    LOWW    LOWI   1   0.1   0.1   0.1   0.1  OE-KAP  \r\n"
    "99\r\n";

struct Entry {
  int date;
  const char* depa;
  const char* dest;
  int land;
  float flit, nigt, inst, xcnt;
  const char* tail;
  const char* acft;
};

const Entry kGoldenEntries[] = {
    {30310, "KSEA", "KPDX", 2, 1.5f, 0.3f, 0.8f, 1.2f, "N172SP", "Cessna 172SP"},
    {211231, "", "EGLL", 12, 10.4f, 0.0f, 0.0f, 10.4f, "", "Boeing 747-400"},
    {-5, "LOWW", "LOWI", 1, 0.1f, 0.1f, 0.1f, 0.1f, "OE-KAP", ""},
};

void set_entry(int i, const Entry& e)
{
  msc.log_date[i] = e.date;
  std::strcpy(msc.log_depa[i], e.depa);
  std::strcpy(msc.log_dest[i], e.dest);
  msc.log_numb_land[i] = e.land;
  msc.log_flit_time[i] = e.flit;
  msc.log_nigt_time[i] = e.nigt;
  msc.log_inst_time[i] = e.inst;
  msc.log_xcnt_time[i] = e.xcnt;
  std::strcpy(msc.log_tail[i], e.tail);
  std::strcpy(msc.log_acft[i], e.acft);
}

std::string log_line(const char* tail, const char* acft)
{
  return std::string("2  30310    KSEA    KPDX   1   0.5   0.0   0.0   0.0  ") + tail + "  " + acft + "\r\n";
}

std::string without_line_end(const std::string& line) { return line.substr(0, line.size() - 2); }

class Logbook : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    inf_use = 0;
    std::filesystem::create_directories(dir.path() / "Output" / "logbooks");
    std::strcpy(msc.log_pilot, "Zephon Pilot.txt");
    msc.log_index = -1;
    vec_apt.assign(1, zero_apt);
    std::strcpy(vec_apt[0].apt_id, "KBFI");
    msc.loc_apt_wrl = 0;
    std::strcpy(veh[0].name, "Cessna 172SP.acf");
    std::strcpy(veh[0].tailnum, "N172SP");
    xer.close();
    xer.clear();
    xer.open(dir.folder() + "Error.out", false);
  }
  void TearDown() override
  {
    vec_apt.clear();
    xer.close();
  }
  std::string errors()
  {
    xer.flush();
    return dir.read("Error.out");
  }
  std::string file() const { return dir.read("Output/logbooks/Zephon Pilot.txt"); }
  void put(const std::string& text) const { dir.write("Output/logbooks/Zephon Pilot.txt", text); }

  TempDir dir;
  AlertCapture alerts;
};

TEST_F(Logbook, EmptyLogbook)
{
  logbook_write();
  EXPECT_EQ(file(), std::string(kHeader) + "99\r\n");
  msc.log_index = 3;
  logbook_read();
  EXPECT_EQ(msc.log_index, -1);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Logbook, WrittenAsTheGoldenFile)
{
  for (int i = 0; i < 3; ++i) set_entry(i, kGoldenEntries[i]);
  msc.log_index = 2;
  logbook_write();
  EXPECT_EQ(file(), kGolden);
}

TEST_F(Logbook, GoldenFileRoundTrip)
{
  put(kGolden);
  logbook_read();
  ASSERT_EQ(msc.log_index, 2);
  // Empty fields come back empty and shift nothing after them.
  EXPECT_STREQ(msc.log_tail[1], "");
  EXPECT_STREQ(msc.log_depa[1], "");
  EXPECT_STREQ(msc.log_dest[1], "EGLL");
  EXPECT_EQ(msc.log_numb_land[1], 12);
  EXPECT_FLOAT_EQ(msc.log_xcnt_time[1], 10.4f);
  EXPECT_STREQ(msc.log_acft[1], "Boeing 747-400");
  EXPECT_EQ(msc.log_date[2], 0);
  EXPECT_STREQ(msc.log_acft[2], "");
  std::filesystem::remove(dir.path() / "Output" / "logbooks" / "Zephon Pilot.txt");
  logbook_write();
  EXPECT_EQ(file(), kGolden);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Logbook, ReadingEdgeCases)
{
  struct Case {
    const char* what;
    std::string body;
    int want_index;
    const char* want_tail;
    const char* want_acft;
  } cases[] = {
      {"name of 38 kept", log_line("N1", "12345678901234567890123456789012345678") + "99\r\n", 0, "N1",
       "12345678901234567890123456789012345678"},
      {"name of 39 cut to 38", log_line("N1", "123456789012345678901234567890123456789") + "99\r\n", 0, "N1",
       "12345678901234567890123456789012345678"},
      {"long name cut to 38", log_line("N1", std::string(80, 'x').c_str()) + "99\r\n", 0, "N1",
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {"long tail keeps 6", log_line("ABCDEFGHIJ", "Baron") + "99\r\n", 0, "ABCDEF", "Baron"},
      {"code other than 2 ends", log_line("N1", "Baron") + "3 stop\r\n" + log_line("N2", "Cub") + "99\r\n", 0,
       "N1", "Baron"},
      {"end of file without 99", log_line("N1", "Baron"), 0, "N1", "Baron"},
      {"last line without its end", without_line_end(log_line("N1", "Baron")), 0, "N1", "Baron"},
      {"line ends in a lone CR", "2  30310 KSEA KPDX 1 0.5 0 0 0 N1  Baron\r2 1 A B 1 1 1 1 1 N2  Cub\r99\r", 1,
       "N2", "Cub"},
      {"tail at the end of its line", "2  30310 KSEA KPDX 1 0.5 0 0 0 N1\r\n" + log_line("N2", "Cub"), 1, "N2",
       "Cub"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put(kHeader + c.body);
    logbook_read();
    ASSERT_EQ(msc.log_index, c.want_index);
    EXPECT_STREQ(msc.log_tail[c.want_index], c.want_tail);
    EXPECT_STREQ(msc.log_acft[c.want_index], c.want_acft);
  }
  EXPECT_STREQ(msc.log_acft[0], "");  // the tail-only line has an empty name
  EXPECT_TRUE(alerts.alerts().empty());
}

// Another version is somebody else's logbook: say so and keep the one held.
TEST_F(Logbook, WrongVersionKeepsTheLogbook)
{
  for (int i = 0; i < 3; ++i) set_entry(i, kGoldenEntries[i]);
  msc.log_index = 2;
  for (const char* text : {"I\r\n2 version\r\n99\r\n", "I\r\nnine version\r\n99\r\n"}) {
    SCOPED_TRACE(text);
    alerts.clear();
    put(text);
    logbook_read();
    EXPECT_EQ(msc.log_index, 2);
    EXPECT_STREQ(msc.log_acft[1], "Boeing 747-400");
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
  }
}

// A damaged entry ends the reading with a message; the entries before it stay.
TEST_F(Logbook, DamagedEntryKeepsTheEntriesBefore)
{
  const std::string good = log_line("N1", "Baron") + log_line("N2", "Cub");
  const std::string damaged[] = {
      "2  30310    KSEA",                                    // cut short
      "2  30310    KSEA    KPDX   one   0.5   0.0   0.0   0.0  N3  Cub\r\n",  // not a number
      "2  30310    KSEA    KPDX   1   0.5   0.0   0.0",       // no times left
  };
  for (const std::string& bad : damaged) {
    SCOPED_TRACE(bad);
    alerts.clear();
    put(kHeader + good + bad);
    logbook_read();
    EXPECT_EQ(msc.log_index, 1);
    EXPECT_STREQ(msc.log_tail[1], "N2");
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
    EXPECT_NE(alerts.last_first_line().find("entry 3"), std::string::npos);
  }
}

TEST_F(Logbook, MissingFileGivesAnEmptyLogbook)
{
  msc.log_index = 4;
  logbook_read();
  EXPECT_EQ(msc.log_index, -1);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Logbook, MoreThan5000EntriesOverwriteTheLast)
{
  std::string text = kHeader;
  for (int i = 0; i < LOG_ENTRIES + 2; ++i) text += log_line(("N" + std::to_string(i)).c_str(), "Baron");
  put(text + "99\r\n");
  logbook_read();
  EXPECT_EQ(msc.log_index, LOG_ENTRIES - 1);
  EXPECT_STREQ(msc.log_tail[LOG_ENTRIES - 1], "N5001");
  EXPECT_EQ(alerts.last_first_line(), "Too many logbook entries! (Zephon allows 5000).");
}

TEST_F(Logbook, EntryFromTheFlightBeingSetUp)
{
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int today = logbook_date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);

  logbook_entry();
  ASSERT_EQ(msc.log_index, 0);
  EXPECT_EQ(msc.log_date[0], today);
  EXPECT_STREQ(msc.log_acft[0], "Cessna 172SP");
  EXPECT_STREQ(msc.log_tail[0], "N172SP");
  EXPECT_STREQ(msc.log_depa[0], "KBFI");
  EXPECT_STREQ(msc.log_dest[0], "KBFI");
  EXPECT_EQ(logbook_date(2003, 3, 10), 30310);
  EXPECT_EQ(logbook_date(1999, 12, 31), -8769);
}

TEST_F(Logbook, ShortFlightsAreReused)
{
  struct Case {
    float flown;
    int want_index;
  } cases[] = {{0.0f, 0}, {0.05f, 0}, {0.06f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flown);
    msc.log_index = -1;
    logbook_entry();
    msc.log_flit_time[0] = c.flown;
    logbook_entry();
    EXPECT_EQ(msc.log_index, c.want_index);
    EXPECT_EQ(msc.log_flit_time[msc.log_index], 0.0f);
  }
}

// Fields longer than their places are cut, never written into the next entry.
TEST_F(Logbook, LongValuesAreCut)
{
  std::memset(veh[0].tailnum, 'T', ACF_TAILNUM_DIM);  // not even terminated
  std::memset(veh[0].name, 'n', 120);
  veh[0].name[120] = 0;
  std::strcpy(vec_apt[0].apt_id, "ABCD");
  std::memset(msc.log_tail[1], '#', LOG_TAIL_DIM);
  std::memset(msc.log_acft[1], '#', LOG_ACFT_DIM);
  logbook_entry();
  EXPECT_EQ(std::string(msc.log_tail[0]), std::string(6, 'T'));
  EXPECT_EQ(std::string(msc.log_acft[0]), std::string(39, 'n'));
  EXPECT_EQ(std::string(msc.log_tail[1], LOG_TAIL_DIM), std::string(LOG_TAIL_DIM, '#'));
  EXPECT_EQ(std::string(msc.log_acft[1], LOG_ACFT_DIM), std::string(LOG_ACFT_DIM, '#'));

  // A name no longer than its extension, and no start airport known.
  std::strcpy(veh[0].name, "ab");
  msc.loc_apt_wrl = 5;
  msc.log_index = -1;
  logbook_entry();
  EXPECT_STREQ(msc.log_acft[0], "");
  EXPECT_STREQ(msc.log_depa[0], "");
}

TEST_F(Logbook, FullLogbookOverwritesTheLastEntry)
{
  msc.log_index = LOG_ENTRIES - 2;
  msc.log_flit_time[LOG_ENTRIES - 2] = 1.0f;
  logbook_entry();
  EXPECT_EQ(msc.log_index, LOG_ENTRIES - 1);
  EXPECT_EQ(alerts.last_first_line(), "Too many logbook entries! (Zephon allows 5000.)");
  msc.log_flit_time[LOG_ENTRIES - 1] = 1.0f;
  logbook_entry();
  EXPECT_EQ(msc.log_index, LOG_ENTRIES - 1);
  EXPECT_EQ(msc.log_flit_time[LOG_ENTRIES - 1], 0.0f);
}

TEST_F(Logbook, ClearOpensOneFreshEntry)
{
  for (int i = 0; i < 3; ++i) set_entry(i, kGoldenEntries[i]);
  msc.log_index = 2;
  logbook_clear();
  EXPECT_EQ(msc.log_index, 0);
  EXPECT_STREQ(msc.log_pilot, "Zephon Pilot.txt");
  EXPECT_STREQ(msc.log_tail[0], "N172SP");
  EXPECT_EQ(msc.log_flit_time[0], 0.0f);
  EXPECT_STREQ(msc.log_acft[1], "");
  EXPECT_EQ(msc.log_numb_land[1], 0);
}

}  // namespace

// A logbook that does not read whole is never written over by what was read
// of it: it is kept under its name with ".damaged", told in one line of
// "Error.out", and the save at the end of the run starts a new file in its
// place with the entries that were read.
TEST_F(Logbook, ALogbookThatDoesNotReadWholeIsKeptAsItIs)
{
  std::vector<std::string> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back(log_line(("N" + std::to_string(i)).c_str(), "Baron"));
  // Entry k (from 1) with the character at column `at` replaced.
  const auto spoiled = [&](int k, size_t at, char c) {
    std::string text = kHeader;
    for (int i = 1; i <= 10; ++i) {
      std::string l = lines[static_cast<size_t>(i - 1)];
      if (i == k) l[at] = c;
      text += l;
    }
    return text + "99\r\n";
  };
  std::string five = kHeader;
  for (int i = 0; i < 5; ++i) five += lines[static_cast<size_t>(i)];
  const std::string whole = spoiled(0, 0, ' ');  // no entry spoiled
  struct Case {
    const char* what;
    std::string text;
    int entries_read;  // -2: the logbook in memory stays as it was
  };
  const Case cases[] = {
      {"a letter for entry 3's landings", spoiled(3, 27, 'x'), 2},
      {"a letter inside entry 3's date", spoiled(3, 4, 'x'), 2},
      {"entry 7 starts with no code", spoiled(7, 0, '#'), 6},
      {"a comma in entry 10's flight time", spoiled(10, 32, ','), 9},
      {"the end line missing", five, 5},
      {"a version line that is no number", "I\r\nx version\r\n" + lines[0] + "99\r\n", -2},
      {"another version", "I\r\n2 version\r\n" + lines[0] + "99\r\n", -2},
  };
  const std::filesystem::path folder = dir.path() / "Output" / "logbooks";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder / "Zephon Pilot.txt.damaged");
    put(c.text);
    msc.log_index = 0;
    set_entry(0, kGoldenEntries[0]);
    const std::string log_before = errors();
    logbook_read();
    if (c.entries_read == -2) {
      EXPECT_EQ(msc.log_index, 0);
      EXPECT_STREQ(msc.log_tail[0], "N172SP");
    } else {
      EXPECT_EQ(msc.log_index, c.entries_read - 1);
      if (c.entries_read > 0) {
        EXPECT_EQ(msc.log_tail[c.entries_read - 1], "N" + std::to_string(c.entries_read));
      }
    }
    logbook_write();  // as the end of the run saves it
    EXPECT_EQ(dir.read("Output/logbooks/Zephon Pilot.txt.damaged"), c.text);
    EXPECT_NE(file(), c.text);
    const std::string told = errors().substr(log_before.size());
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("Zephon Pilot.txt.damaged"), std::string::npos) << told;
  }

  // A file read whole is saved over with all it held, and nothing is set aside.
  std::filesystem::remove(folder / "Zephon Pilot.txt.damaged");
  put(whole);
  logbook_read();
  EXPECT_EQ(msc.log_index, 9);
  logbook_write();
  msc.log_index = -1;
  logbook_read();
  EXPECT_EQ(msc.log_index, 9);
  EXPECT_STREQ(msc.log_tail[9], "N10");
  EXPECT_FALSE(std::filesystem::exists(folder / "Zephon Pilot.txt.damaged"));

  // A second damaged file does not take the first one's place.
  put(five);
  logbook_read();
  put(spoiled(3, 27, 'x'));
  logbook_read();
  EXPECT_EQ(dir.read("Output/logbooks/Zephon Pilot.txt.damaged"), five);
  EXPECT_EQ(dir.read("Output/logbooks/Zephon Pilot.txt.damaged-2"), spoiled(3, 27, 'x'));
}
