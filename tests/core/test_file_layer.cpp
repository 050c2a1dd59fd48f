// The file layer: headers, byte order, field readers and writers, paths.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>

#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "hl_string.h"
#include "plat_files.h"
#include "test_support.h"

namespace {

class FileLayer : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    inf_use = 0;
  }
  void TearDown() override
  {
    inf[0].close();
    inf[0].clear();
    ouf.close();
    ouf.clear();
  }
  // A program path (':' separators) inside the temporary install folder.
  std::string prog(const std::string& rel) const { return app_path + rel; }

  TempDir dir;
  AlertCapture alerts;
};

std::string bytes(std::initializer_list<int> b)
{
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

TEST_F(FileLayer, BinaryHeaderWrittenLittleEndian)
{
  std::filesystem::create_directories(dir.path() / "Aircraft");
  ASSERT_EQ(ouf_open(prog("Aircraft:Test.ACF"), FT_ACF, 740), 1);
  ouf.close();
  // Written with a lower-case extension.
  EXPECT_EQ(dir.read("Aircraft/Test.acf"), bytes({0x69, 0xE4, 0x02, 0x00, 0x00}));
}

TEST_F(FileLayer, BinaryHeaderByteOrderFromMark)
{
  struct Case {
    std::string file;
    int want_open;
    int want_rev;
  } cases[] = {
      {bytes({'a', 0x00, 0x00, 0x02, 0xE4}), 1, 1},
      {bytes({'i', 0xE4, 0x02, 0x00, 0x00}), 1, 0},
      {bytes({'i', 0x00, 0x00, 0x02, 0xE4}), 0, 0},  // the other order reads as another version
      {bytes({'x', 0xE4, 0x02, 0x00, 0x00}), 0, 0},
      {bytes({'i', 0xE4, 0x02}), 0, 0},  // ends inside the header: fails quietly
      {bytes({'a'}), 0, 1},
      {std::string(), 0, 0},
  };
  for (const Case& c : cases) {
    dir.write("f.wpn", c.file);
    rev_inf_bin = 0;
    EXPECT_EQ(inf_open(prog("f.wpn"), FT_WPN, 740, 0), c.want_open) << testing::PrintToString(c.file);
    if (c.want_open) {
      EXPECT_EQ(rev_inf_bin, c.want_rev);
    }
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(FileLayer, BigEndianFieldsAreReversed)
{
  std::string body = bytes({'a', 0, 0, 0x02, 0xE4});
  body += bytes({0x3F, 0xF8, 0, 0, 0, 0, 0, 0});  // 1.5 as a big-endian double
  body += bytes({0x3F, 0xC0, 0, 0});              // 1.5 as a big-endian float
  dir.write("b.acf", body);
  ASSERT_EQ(inf_open(prog("b.acf"), FT_ACF, 740, 1), 1);
  EXPECT_EQ(dob_scan("b"), 1.5);
  EXPECT_EQ(flt_scan("b"), 1.5f);
}

TEST_F(FileLayer, WrongVersionQuietOrFatal)
{
  dir.write("old.wpn", bytes({'i', 1, 0, 0, 0}));
  EXPECT_EQ(inf_open(prog("old.wpn"), FT_WPN, 2, 0), 0);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_THROW(inf_open(prog("old.wpn"), FT_WPN, 2, 1), XException);
  EXPECT_EQ(alerts.last_first_line(), "The following file is the wrong version for this version of Zephon:");
}

TEST_F(FileLayer, TextHeaderExactBytes)
{
  ASSERT_EQ(ouf_open(prog("Output:FMS plans:Plan.FMS"), FT_FMS, 3), 0);  // folder missing
  EXPECT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].type, 16);

  std::filesystem::create_directories(dir.path() / "Output" / "FMS plans");
  ASSERT_EQ(ouf_open(prog("Output:FMS plans:Plan.FMS"), FT_FMS, 3), 1);
  ouf.close();
  EXPECT_EQ(dir.read("Output/FMS plans/Plan.fms"), "I\r\n3 version\r\n");

  copyright_apt.clear();
  ASSERT_EQ(ouf_open(prog("apt.dat"), FT_APT, 715), 1);
  ouf.close();
  EXPECT_EQ(dir.read("apt.dat"), "I\r\n715 \r\n");
}

TEST_F(FileLayer, TextHeaderVersionLine)
{
  dir.write("t.txt", "I\n3 version\nrest\n");
  ASSERT_EQ(inf_open(prog("t.txt"), FT_TEXT, 3, 0), 1);
  EXPECT_EQ(stl_s, "version");
  ASSERT_EQ(inf_open(prog("t.txt"), FT_TEXT, 0, 0), 1);
  EXPECT_EQ(int_scan("t"), 3);

  for (const char* bad : {" I\n3 version\n", "i\n3 version\n", ""}) {
    dir.write("bad.txt", bad);
    EXPECT_EQ(inf_open(prog("bad.txt"), FT_TEXT, 3, 0), 0) << bad;
  }
  // A version line that is no number cannot be scanned.
  dir.write("nan.txt", "I\nxx version\n");
  EXPECT_THROW(inf_open(prog("nan.txt"), FT_TEXT, 3, 0), XException);
  EXPECT_EQ(alerts.last_first_line(), "File-scanning error!");
  EXPECT_NE(alerts.alerts().back().lines[3].find("nan.txt"), std::string::npos);
}

TEST_F(FileLayer, PairedTextWritersWidths)
{
  ASSERT_EQ(ouf_open(prog("w.txt"), FT_TEXT, 1), 1);
  int i1 = 760, i2 = -5, i3 = 1234567;
  float f = 1.5f;
  double d = -2.25;
  char c = 'Q';
  char s[10] = "ab";
  int_io(1, &i1, IO_WRITE);
  int_io(1, &i2, IO_WRITE);
  int_io(1, &i3, IO_WRITE);
  flt_io(1, &f, IO_WRITE);
  dob_io(1, &d, IO_WRITE);
  chr_io(1, &c, IO_WRITE);
  str_io(1, s, IO_WRITE, 10);
  ouf.close();
  EXPECT_EQ(dir.read("w.txt"), "I\r\n1 version\r\n   760    -51234567    1.500000   -2.250000Qab");
}

TEST_F(FileLayer, PairedReadsRoundTripAndSkip)
{
  ASSERT_EQ(ouf_open(prog("r.prf"), FT_PRF, 760), 1);
  int a = 42, b = 7;
  float f = 0.25f;
  char name[20] = "Cessna";
  int_io(1, &a, IO_WRITE);
  int_io(1, &b, IO_WRITE);
  flt_io(1, &f, IO_WRITE);
  str_io(1, name, IO_WRITE, 20);
  ouf.close();

  ASSERT_EQ(inf_open(prog("r.prf"), FT_PRF, 760, 1), 1);
  int ra = 0, rb = -1;
  float rf = 0;
  char rname[20] = {};
  int_io(1, &ra, IO_READ);
  int_io(0, &rb, IO_READ);  // consumed, not applied
  flt_io(1, &rf, IO_READ);
  str_io(1, rname, IO_READ, 20);
  EXPECT_EQ(ra, 42);
  EXPECT_EQ(rb, -1);
  EXPECT_EQ(rf, 0.25f);
  EXPECT_STREQ(rname, "Cessna");
}

TEST_F(FileLayer, LineAndWordScanners)
{
  dir.write("s.txt", "I\n1 version\n"
                     "12345678901234567890\n"
                     "abc,def\n"
                     "  lead and trail  \n"
                     ",, Cessna172 more\n"
                     "CO MM\n"
                     "12,5\n"
                     "last");
  ASSERT_EQ(inf_open(prog("s.txt"), FT_TEXT, 1, 0), 1);
  char buf[64];
  EXPECT_EQ(str_scan(buf, 10, 0), 0);
  EXPECT_STREQ(buf, "12345678");  // dim-2 characters; the rest of the line is dropped
  EXPECT_EQ(str_scan(buf, 64, 1), 1);
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(str_scan(buf, 64, 1), 0);
  EXPECT_STREQ(buf, "def");
  str_scan(buf, 64, 0);
  EXPECT_STREQ(buf, "lead and trail  ");
  EXPECT_EQ(wrd_scan(buf, 5, 0), 1);
  EXPECT_STREQ(buf, "Cess");
  EXPECT_EQ(wrd_scan(buf, 64, 0), 1);
  EXPECT_STREQ(buf, "more");
  EXPECT_EQ(wrd_scan(buf, 4, 1), 1);
  EXPECT_STREQ(buf, "COMM");
  lin_scan("s");
  EXPECT_EQ(int_scan("s"), 12);
  EXPECT_THROW(int_scan("s"), XException);  // the comma is no number
  inf[0].clear();
  lin_scan("s");
  str_scan(buf, 64, 0);
  EXPECT_STREQ(buf, "last");  // a last line without a line end comes back whole
  EXPECT_THROW(lin_scan("s.txt"), XException);
  EXPECT_EQ(alerts.last_first_line(), "File-scanning error!");
  EXPECT_EQ(alerts.alerts().back().lines[3], "s.txt");
}

TEST_F(FileLayer, LineEndsCRLFLFAndCRReadAlike)
{
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    std::string e = eol;
    dir.write("e.txt", "I" + e + "1 version" + e + "first line" + e + "2.5 7" + e + "word" + e);
    ASSERT_EQ(inf_open(prog("e.txt"), FT_TEXT, 1, 0), 1) << testing::PrintToString(e);
    char buf[64];
    str_scan(buf, 64, 0);
    EXPECT_STREQ(buf, "first line");
    EXPECT_EQ(flt_scan("e"), 2.5f);
    EXPECT_EQ(int_scan("e"), 7);
    lin_scan("e");
    EXPECT_EQ(wrd_scan(buf, 64, 0), 1);
    EXPECT_STREQ(buf, "word");
  }
}

TEST_F(FileLayer, FileFoundWithoutRegardToCase)
{
  dir.write("aircraft/cessna.acf", bytes({'i', 0xE4, 0x02, 0, 0}));
  EXPECT_EQ(inf_open(prog("Aircraft:Cessna.ACF"), FT_ACF, 740, 1), 1);
  // Saving under another case writes over the existing file, never beside it.
  ASSERT_EQ(ouf_open(prog("Aircraft:CESSNA.ACF"), FT_ACF, 740), 1);
  ouf.close();
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path() / "aircraft")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

// Each name of a path is matched without regard to case where it is not
// there as spelled, at any depth; a name that is in no case there leaves the
// path as it was.
TEST_F(FileLayer, NamesMatchedWithoutRegardToCaseAtAnyDepth)
{
  dir.write("Aircraft/General Aviation/Trainer/trainer.acf", "x");
  dir.write("Aircraft/General Aviation/Trainer/cockpit/fuel/fuel_linear_GA.txt", "x");
  std::filesystem::create_directories(dir.path() / "Aircraft/Empty");
  const std::string root = dir.folder();
  struct Case {
    const char* asked;
    int found;
    const char* native;  // the path afterwards
  } cases[] = {
      {"Aircraft/General Aviation/Trainer/trainer.acf", 1, "Aircraft/General Aviation/Trainer/trainer.acf"},
      {"Aircraft/General Aviation/Trainer/TRAINER.ACF", 1, "Aircraft/General Aviation/Trainer/trainer.acf"},
      {"aircraft/general aviation/trainer/Trainer.acf", 1, "Aircraft/General Aviation/Trainer/trainer.acf"},
      {"Aircraft/GENERAL AVIATION/Trainer/Cockpit/FUEL/fuel_linear_ga.txt", 1,
       "Aircraft/General Aviation/Trainer/cockpit/fuel/fuel_linear_GA.txt"},
      {"Aircraft/General Aviation/trainer", 1, "Aircraft/General Aviation/Trainer"},
      {"Aircraft/General Aviation/Trainer/cockpit/fuel/missing.txt", 0,
       "Aircraft/General Aviation/Trainer/cockpit/fuel/missing.txt"},
      {"aircraft/general aviation/Trainer/COCKPIT/no folder/fuel_linear_GA.txt", 0,
       "aircraft/general aviation/Trainer/COCKPIT/no folder/fuel_linear_GA.txt"},
      {"Aircraft/Empty/trainer.acf", 0, "Aircraft/Empty/trainer.acf"},
      {"AIRCRAFT/empty/../General Aviation/TRAINER/trainer.acf", 1, "Aircraft/Empty/../General Aviation/Trainer/trainer.acf"},
  };
  for (const Case& c : cases) {
    std::string path = root + c.asked;
    EXPECT_EQ(PLAT_resolve_nocase(path), c.found) << c.asked;
    EXPECT_EQ(path, root + c.native) << c.asked;
  }
  std::string none;
  EXPECT_EQ(PLAT_resolve_nocase(none), 0);
}

TEST_F(FileLayer, PathConversionAndExtensions)
{
  std::string p = app_path + "Aircraft:Sub\\Cessna.acf";
  set_dir_chars(&p);
  EXPECT_EQ(p, dir.folder() + "Aircraft/Sub/Cessna.acf");

  struct Ext {
    const char* in;
    int code;
    const char* out;
  } exts[] = {{"Cessna.ACF", FT_WPN, "Cessna.WPN"}, {"abc", FT_ACF, "abc.ACF"}, {"Plan.FMS", FT_TEXT, "Plan"}};
  for (const Ext& e : exts) {
    std::string s = e.in;
    set_ext(s, e.code);
    EXPECT_EQ(s, e.out);
  }
}

TEST_F(FileLayer, TextGuardAtFiveHundred)
{
  char dest[STR_DIM];
  std::string ok(499, 'x');
  C_to_C(ok.c_str(), dest);
  EXPECT_EQ(std::string(dest), ok);
  std::string too_long(500, 'y');
  EXPECT_THROW(C_to_C(too_long.c_str(), dest), XException);
  EXPECT_EQ(alerts.last_first_line(), "String too long!");
  EXPECT_EQ(std::string(dest), ok);  // nothing copied

}

// A path is not a text field: a file 600 characters deep opens and saves,
// and only a path past what the system opens is refused, with a line in
// "Error.out" and no alert.
TEST_F(FileLayer, PathsAsLongAsTheSystemAllows)
{
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error.out", false);
  const std::string deep = std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(200, 'c');
  std::filesystem::create_directories(dir.path() / deep);
  const std::string prog_path = app_path + deep.substr(0, 200) + ":" + std::string(200, 'b') + ":" +
                                std::string(200, 'c') + ":f.txt";
  ASSERT_GT(prog_path.size(), 600u);
  ASSERT_EQ(ouf_open(prog_path, FT_TEXT, 0), 1);
  ouf << "x";
  ASSERT_EQ(ouf_commit(), 1);
  EXPECT_EQ(inf_open(prog_path, FT_TEXT, 0, 0), 1);
  inf[inf_use].close();
  EXPECT_EQ(native_path(prog_path), dir.folder() + deep + "/f.txt");

  const std::string too_long = app_path + std::string(PATH_MAX, 'p');
  EXPECT_EQ(inf_open(too_long, FT_TEXT, 0, 0), 0);
  EXPECT_EQ(ouf_open(too_long, FT_TEXT, 0), 0);
  EXPECT_EQ(native_path(too_long), "");
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  xer.flush();
  EXPECT_NE(dir.read("Error.out").find("is longer than the system allows"), std::string::npos);
}

TEST(FileLayerUtilities, IntegerHelpers)
{
  EXPECT_EQ(intlim(5, 10, 0), 10);  // the lower bound is tested first
  EXPECT_EQ(intlim(-3, 0, 9), 0);
  EXPECT_EQ(intlim(12, 0, 9), 9);
  EXPECT_EQ(intmax2(-1, -2), -1);
  EXPECT_EQ(chr_is_int('7'), 1);
  EXPECT_EQ(chr_is_int('a'), 0);
}

}  // namespace
