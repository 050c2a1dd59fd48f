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

TEST_F(KeyFile, ALastKeyLineWithoutLineEndIsTheScanningAlert)
{
  std::string f = key_file("\n");
  f = f.substr(0, f.find("extra line"));
  f.pop_back();  // the 97th key line loses its line end
  EXPECT_THROW(EVENT_read_key_file(dir.write("keys.txt", f)), XException);
  EXPECT_EQ(alerts.last_first_line(), "File-scanning error!");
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
