// Navigation-data files that give nothing, or only their first part: the
// program goes on without what they hold, and each says so in one line of
// "Error.out" that names the file and the trouble.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "INITNAV_apt.h"
#include "INITNAV_fix_awy.h"
#include "INITNAV_nav.h"
#include "apt_fixture.h"
#include "navdata_fixture.h"

namespace {

using NavDataUnread = NavDataTest;

struct data_file {
  const char* name;
  int (*read)();
  std::string whole;  // a good file of one row, its end line included
  std::string other_version;
};

int read_nav() { return IO_nav(0); }
int read_fix() { return IO_fix(0); }
int read_awy() { return IO_awy(0); }

TEST_F(NavDataUnread, EachFileThatGivesNothingIsToldInOneLine)
{
  const data_file files[] = {
      {"nav.dat", read_nav, "I\n740 aids\n3 34.1 -117.2 1000 11450 130 15.0 PDZ Paradise VOR\n99\n",
       "I\n810 aids\n3 34.1 -117.2 1000 11450 130 15.0 PDZ Paradise VOR\n99\n"},
      {"fix.dat", read_fix, "I\n600 fixes\n34.1 -117.2 ALPHA\n99\n", "I\n700 fixes\n34.1 -117.2 ALPHA\n99\n"},
      {"awy.dat", read_awy, "I\n640 airways\nA 1 2 B 3 4 1 180 450 V1\n99\n",
       "I\n641 airways\nA 1 2 B 3 4 1 180 450 V1\n99\n"},
  };
  struct damage {
    const char* what;
    const char* says;
    int result;  // what the reader returns
  };
  const damage damages[] = {
      {"missing", "is missing", 0},
      {"empty", "is empty", 0},
      {"a folder", "is a folder", 0},
      {"another version", "not a file of a version", 0},
      {"cut short", "ends without its end line", 1},
  };
  for (const data_file& f : files) {
    for (const damage& d : damages) {
      SCOPED_TRACE(std::string(f.name) + ", " + d.what);
      const std::string path = put(f.name, "");
      std::filesystem::remove_all(path);
      const std::string what = d.what;
      if (what == "empty") put(f.name, "");
      if (what == "a folder") std::filesystem::create_directories(path);
      if (what == "another version") put(f.name, f.other_version);
      if (what == "cut short") put(f.name, f.whole.substr(0, f.whole.size() - 3));
      const size_t before = error_lines().size();
      EXPECT_EQ(f.read(), d.result);
      const std::vector<std::string> lines = error_lines();
      ASSERT_EQ(lines.size(), before + 1);
      EXPECT_NE(lines.back().find(path), std::string::npos) << lines.back();
      EXPECT_NE(lines.back().find(d.says), std::string::npos) << lines.back();
      std::filesystem::remove_all(path);
    }
    // A whole file is read without a word.
    put(f.name, f.whole);
    const size_t before = error_lines().size();
    EXPECT_EQ(f.read(), 1) << f.name;
    EXPECT_EQ(error_lines().size(), before) << f.name;
  }
  EXPECT_TRUE(alerts_.alerts().empty());
}

// Half an airport file: the airports of the first half load, and a line says
// the rest is missing.
TEST_F(NavDataUnread, HalfAnAirportFileIsTold)
{
  const std::string whole = apt715_three();
  const std::string half = whole.substr(0, whole.find("16     12"));
  const std::string path = put("apt.dat", half);
  ASSERT_EQ(IO_apt(0, ""), 1);
  EXPECT_EQ(vec_apt.size(), 1u);
  std::vector<std::string> lines = error_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find(path), std::string::npos);
  EXPECT_NE(lines.back().find("ends without its end line"), std::string::npos) << lines.back();

  put("apt.dat", whole);
  const size_t before = lines.size();
  ASSERT_EQ(IO_apt(0, ""), 1);
  EXPECT_EQ(vec_apt.size(), 3u);
  EXPECT_EQ(error_lines().size(), before);
}

}  // namespace
