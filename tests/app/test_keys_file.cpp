// The key-assignment file: line ends of every kind, a missing file, a wrong
// version, an empty line, and the default file our generator writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "artgen.h"
#include "keys_fixture.h"

namespace {

// A file of 97 key lines with each slot's own character and a name after it,
// plus one line too many, in the given line end.
std::string key_file(const std::string& eol, int version = 2)
{
  std::string f = "I" + eol + std::to_string(version) + " keys" + eol;
  for (int s = 0; s < KEY_SLOTS; ++s) f += std::string(1, static_cast<char>('!' + s % 90)) + "x name" + eol;
  return f + "extra line" + eol;
}

using KeyFile = CommandTest;

TEST_F(KeyFile, EveryLineEndGivesTheSameTable)
{
  std::array<std::array<char, KEY_SLOTS>, 3> tables{};
  const char* ends[] = {"\n", "\r\n", "\r"};
  for (int k = 0; k < 3; ++k) {
    std::memset(mnw.key, 0, sizeof mnw.key);
    EVENT_read_key_file(dir.write("keys" + std::to_string(k) + ".txt", key_file(ends[k])));
    std::copy(mnw.key, mnw.key + KEY_SLOTS, tables[k].begin());
  }
  EXPECT_EQ(tables[0], tables[1]);
  EXPECT_EQ(tables[0], tables[2]);
  EXPECT_EQ(tables[0][0], '!');   // from line 3
  EXPECT_EQ(tables[0][96], static_cast<char>('!' + 6));  // from line 99
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(KeyFile, MissingFileLeavesEverySlotUnassignedAndMatchingNothing)
{
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error.out", false);
  std::memset(mnw.key, 0, sizeof mnw.key);
  EVENT_read_key_file(dir.folder() + "no such file.txt");
  EXPECT_TRUE(std::all_of(mnw.key, mnw.key + KEY_SLOTS, [](char c) { return c == 0; }));
  EXPECT_TRUE(alerts.alerts().empty());
  // Said in one line, as is a folder standing where the file should be.
  std::filesystem::create_directories(dir.path() / "a folder.txt");
  EVENT_read_key_file(dir.folder() + "a folder.txt");
  xer.flush();
  const std::string told = dir.read("Error.out");
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
  EXPECT_NE(told.find(dir.folder() + "no such file.txt"), std::string::npos) << told;
  EXPECT_NE(told.find(dir.folder() + "a folder.txt"), std::string::npos) << told;
  xer.close();
  // A device sending character 0 fires none of the unassigned commands.
  flt[0].parkbrake = 0.0f;
  mnw.zulu_time = 1000.0f;
  APPLICATION_handlekey(KEY_KIND_DEVICE, 0);
  EXPECT_EQ(mnw.paused, 0);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);
  EXPECT_EQ(mnw.zulu_time, 1000.0f);
  EXPECT_TRUE(calls().empty());
}

TEST_F(KeyFile, VersionThreeIsTheFatalWrongVersionAlert)
{
  const std::string path = dir.write("keys.txt", key_file("\n", 3));
  EXPECT_THROW(EVENT_read_key_file(path), XException);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts().back().type, 17);
  EXPECT_EQ(alerts.last_first_line(), "The following file is the wrong version for this version of Zephon:");
  EXPECT_NE(alerts.alerts().back().lines[1].find("keys.txt"), std::string::npos);
}

TEST_F(KeyFile, AnEmptyLineLeavesItsSlotUnassignedAndTheRestInPlace)
{
  std::string f = "A\n2\n";
  for (int s = 0; s < KEY_SLOTS; ++s) f += s == 10 ? "\n" : std::string(1, static_cast<char>('0' + s % 70)) + "\n";
  EVENT_read_key_file(dir.write("keys.txt", f));
  EXPECT_EQ(mnw.key[9], '9');
  EXPECT_EQ(mnw.key[10], 0);
  EXPECT_EQ(mnw.key[11], static_cast<char>('0' + 11));
  EXPECT_EQ(mnw.key[96], static_cast<char>('0' + 96 % 70));
}

TEST_F(KeyFile, CaseIsKept)
{
  std::string f = "I\n2\nq\nQ\n";
  for (int s = 2; s < KEY_SLOTS; ++s) f += "\n";
  EVENT_read_key_file(dir.write("keys.txt", f));
  EXPECT_EQ(mnw.key[0], 'q');
  EXPECT_EQ(mnw.key[1], 'Q');
}

// A file cut short keeps the keys it holds and names the lines it lacks in
// "Error.out", with no alert; a last line with no line end is a whole line.
TEST_F(KeyFile, AFileCutShortKeepsItsKeysAndNamesTheRest)
{
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error.out", false);
  std::string whole = key_file("\n");
  whole = whole.substr(0, whole.find("extra line"));
  struct cut_case {
    size_t keep_lines;  // key lines left whole
    bool half_line;     // and the next line's key with no line end
    int read;           // slots read
  };
  const cut_case cases[] = {{48, false, 48}, {48, true, 49}, {0, false, 0}, {96, true, 97}};
  for (const cut_case& c : cases) {
    SCOPED_TRACE(c.keep_lines);
    size_t at = whole.find('\n', whole.find('\n') + 1) + 1;  // past the version line
    for (size_t k = 0; k < c.keep_lines; ++k) at = whole.find('\n', at) + 1;
    const std::string f = whole.substr(0, at) + (c.half_line ? whole.substr(at, 3) : "");
    std::memset(mnw.key, 'z', sizeof mnw.key);
    EVENT_read_key_file(dir.write("keys.txt", f));
    for (int s = 0; s < KEY_SLOTS; ++s)
      EXPECT_EQ(mnw.key[s], s < c.read ? static_cast<char>('!' + s % 90) : 0) << "slot " << s;
  }
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  xer.flush();
  const std::string log = dir.read("Error.out");
  EXPECT_NE(log.find("ends after 48 of its 97 key lines: the keys of lines 49 to 97 are unassigned."),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("ends after 49 of its 97 key lines"), std::string::npos) << log;
  EXPECT_NE(log.find("ends after 0 of its 97 key lines"), std::string::npos) << log;
  EXPECT_EQ(log.find("ends after 97"), std::string::npos) << log;
}

// The shipped file: read back by the simulator's own reader it gives the
// generator's table; every command has its own key, the common ones where
// users look for them, and the two slots without a command stay free.
TEST_F(KeyFile, GeneratedDefaultFileReadsBackDistinctKeys)
{
  EVENT_read_key_file(dir.write("Zephon.txt", ART_key_file()));
  const std::array<char, 97> table = ART_key_table();
  std::set<char> seen;
  for (int s = 0; s < KEY_SLOTS; ++s) {
    EXPECT_EQ(mnw.key[s], table[s]) << "slot " << s;
    if (mnw.key[s] == 0) continue;
    EXPECT_TRUE(seen.insert(mnw.key[s]).second) << "slot " << s << " shares its key";
    EXPECT_NE(mnw.key[s], ' ');
  }
  EXPECT_EQ(mnw.key[19], 0);
  EXPECT_EQ(mnw.key[21], 0);
  EXPECT_EQ(mnw.key[KEY_PAUSE], 'p');
  EXPECT_EQ(mnw.key[KEY_BRAKES], 'b');
  EXPECT_EQ(mnw.key[KEY_GEAR], 'g');
  EXPECT_EQ(mnw.key[KEY_FLAPS_UP], '[');
  EXPECT_EQ(mnw.key[KEY_FLAPS_DN], ']');
  EXPECT_GE(seen.size(), 94u);
}

}  // namespace
