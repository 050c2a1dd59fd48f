// Language files without a display: the code tokens and Korean glyph numbers
// of the menu files, the menu file into the menu model, the numbered-text file
// with its log line and its alerts, and the generated files of every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_menus.h"
#include "IO_UTILS.h"
#include "frame_fixture.h"

namespace {

class Lang : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_start_records(dir_);
    MACIBM_clear_menus();
    mnw.lang = LANG_ENGLISH;
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
  }
  void TearDown() override { xer.close(); }

  void menu_file(const std::string& body) { dir_.write("Resources/menus/english/Zephon.txt", "I\n1 version\n" + body); }
  void text_file(const std::string& body) { dir_.write("Resources/text/english/Zephon.txt", "I\n1 version\n" + body); }
  std::string text_path() const { return txt_path + "english:Zephon.txt"; }
  std::string log()
  {
    xer.flush();
    return dir_.read("Error.out");
  }

  TempDir dir_;
  AlertCapture alerts_;
};

TEST(LangCodes, CodeTokensAndKoreanGlyphNumbers)
{
  struct code {
    const char* token;
    int value;
  } codes[] = {{"0", 0},           {"35", 35},       {"-1", -9},         {"+1", 11},    {"-", -1},
               {"123456789", 123456789}, {"1234567890", -1}, {"12a", -1}, {"3.5", -1}};
  for (const code& c : codes) EXPECT_EQ(MACIBM_menu_code(c.token), c.value) << c.token;

  EXPECT_EQ(MACIBM_korean_text("0 126 127 999"), std::string("\x01\x01\x01\x7f\x02\x01\x08\x6f"));
  // A fourth digit in a row starts a new number.
  EXPECT_EQ(MACIBM_korean_text("1234"), MACIBM_korean_text("123 4"));
  EXPECT_EQ(MACIBM_korean_text(""), "");

  // A language number no language has (a damaged resolution file) reads English.
  EXPECT_STREQ(MACIBM_lang_folder(6), "portugese:");
  EXPECT_STREQ(MACIBM_lang_folder(7), "english:");
  EXPECT_STREQ(MACIBM_lang_folder(-1), "english:");
}

TEST_F(Lang, MenuFileMakesTopLevelMenusAndSubmenus)
{
  std::string items;
  for (int i = 0; i < 40; ++i) items += std::to_string(i) + " Item " + std::to_string(i) + "\n";
  menu_file("Zephon menus\n"
            "0 File\n" + items + "\n"
            "35 Recent\n"
            "600 First recent\n"
            "\n"
            "-1   Tools\n"
            "\t1800  Instructions[I]\n"
            "1801\n"
            "\n"
            "\n"
            "0 Never read\n");
  MACIBM_read_menus("Zephon.txt");
  EXPECT_TRUE(alerts_.alerts().empty());
  EXPECT_EQ(stl.menu_name[0], "File");
  EXPECT_EQ(mnw.menu_prnt[0], -1);
  EXPECT_EQ(stl.item_name[0][39], "Item 39");
  EXPECT_EQ(mnw.item_code[0][39], 39);
  // Menu 1 opens on item 35 of menu 0, in its place.
  EXPECT_EQ(stl.menu_name[1], "Recent");
  EXPECT_EQ(mnw.menu_prnt[1], 0);
  EXPECT_FLOAT_EQ(mnw.menuy1[1], mnw.itemy1[0][35]);
  EXPECT_FLOAT_EQ(mnw.menux2[1], mnw.itemx2[0][35]);
  EXPECT_FLOAT_EQ(mnw.itemy1[1][0], mnw.itemy1[0][35]);
  // "-1" reads as -9: a top-level menu after File.
  EXPECT_EQ(mnw.menu_prnt[2], -1);
  EXPECT_FLOAT_EQ(mnw.menux1[2], mnw.menux2[0]);
  EXPECT_EQ(stl.item_name[2][0], "Instructions[I]");
  EXPECT_EQ(mnw.item_code[2][0], 1800);
  // A line with only a code has no text, so no item.
  EXPECT_EQ(mnw.item_code[2][1], 1801);
  EXPECT_TRUE(stl.item_name[2][1].empty());
  // The empty line where a header is due ends the file.
  EXPECT_TRUE(stl.menu_name[3].empty());
}

TEST_F(Lang, AShorterMenuFileLeavesNoItemsOfTheLongerOne)
{
  menu_file("x\n0 File\n1 One\n2 Two\n3 Three\n\n0 Edit\n4 Undo\n\n");
  MACIBM_read_menus("Zephon.txt");
  ASSERT_EQ(stl.item_name[0][2], "Three");
  menu_file("x\n0 File\n1 One\n\n");
  MACIBM_read_menus("Zephon.txt");
  EXPECT_EQ(stl.item_name[0][0], "One");
  EXPECT_TRUE(stl.item_name[0][2].empty());
  EXPECT_TRUE(stl.menu_name[1].empty());
  float x1, y1, x2, y2;
  MACIBM_menu_bounds(0, &x1, &y1, &x2, &y2);
  EXPECT_FLOAT_EQ(y1, 738.0f);  // one item below the title
}

TEST_F(Lang, KoreanMenusAreReadAsGlyphNumbers)
{
  mnw.lang = LANG_KOREAN;
  dir_.write("Resources/menus/korean/Zephon.txt", "I\n1 version\nx\n0 1 2\n300 0 126 127 999\n9990 -\n\n");
  MACIBM_read_menus("Zephon.txt");
  EXPECT_EQ(stl.menu_name[0], std::string("\x01\x02\x01\x03"));
  EXPECT_EQ(stl.item_name[0][0], std::string("\x01\x01\x01\x7f\x02\x01\x08\x6f"));
  EXPECT_EQ(mnw.is_korean[0][0], 1);
  EXPECT_EQ(stl.item_name[0][1], "-");  // separators stay as they are
  EXPECT_FLOAT_EQ(mnw.itemy2[0][0] - mnw.itemy1[0][0], 14.0f);
}

TEST_F(Lang, TextFileRecordsAndTheLowestFreeIndex)
{
  text_file("12 Hello world\n  5\tfive\n7\n12 Hello again\n-1\n");
  menu_file("x\n0 File\n\n");
  MACIBM_setupforlang(0);
  EXPECT_EQ(stl.text[12], "Hello again");  // a later record replaces an earlier one
  EXPECT_EQ(stl.text[5], "five");
  EXPECT_EQ(stl.text[7], "");
  EXPECT_NE(log().find(text_path() + " lowest free text index=0\r\n\r\n"), std::string::npos) << log();

  std::string all;
  for (int i = 0; i < TEXT_MAX; ++i) all += std::to_string(i) + " t\n";
  text_file(all + "-5\n");
  MACIBM_setupforlang(0);
  EXPECT_NE(log().find(" lowest free text index=9999\r\n\r\n"), std::string::npos);
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(Lang, BrokenLanguageFilesEndTheProgram)
{
  struct broken {
    const char* menus;  // nullptr: no menu file
    const char* texts;  // nullptr: no text file
    const char* first_line;
  } cases[] = {
      {nullptr, "-1\n", "Cannot open file!"},
      {"x\n0 File\n\n", nullptr, "Could not open text file!"},
      {"x\n0 File\n\n", "1 one\n1200 too far\n-1\n", "Too many text strings!"},
      {"x\n0 File\n\n", "1 one\n2 two\n", "File-scanning error!"},
  };
  for (const broken& b : cases) {
    SCOPED_TRACE(b.first_line);
    std::filesystem::remove_all(dir_.path() / "Resources");
    if (b.menus) menu_file(b.menus);
    if (b.texts) text_file(b.texts);
    alerts_.clear();
    EXPECT_THROW(MACIBM_setupforlang(0), XException);
    ASSERT_FALSE(alerts_.alerts().empty());
    const ALERT_record& a = alerts_.alerts().back();
    EXPECT_EQ(a.lines[0], b.first_line);
    EXPECT_EQ(a.type, 17);
  }
  // The scanning error names the text file as it lies on the disk.
  EXPECT_EQ(alerts_.alerts().back().lines[3], dir_.folder() + "Resources/text/english/Zephon.txt");
  // The one with the index of 1200: two empty lines, then the path.
  std::filesystem::remove_all(dir_.path() / "Resources");
  menu_file("x\n0 File\n\n");
  text_file("1200 too far\n-1\n");
  alerts_.clear();
  EXPECT_THROW(MACIBM_setupforlang(0), XException);
  ASSERT_EQ(alerts_.alerts().size(), 1u);
  EXPECT_EQ(alerts_.alerts()[0].lines[1], "");
  EXPECT_EQ(alerts_.alerts()[0].lines[2], "");
  EXPECT_EQ(alerts_.alerts()[0].lines[3], text_path());
  // A wrong version is the file layer's own alert.
  dir_.write("Resources/text/english/Zephon.txt", "I\n2 version\n-1\n");
  alerts_.clear();
  EXPECT_THROW(MACIBM_setupforlang(0), XException);
  EXPECT_EQ(alerts_.last_first_line(), "The following file is the wrong version for this version of Zephon:");
}

// Every language folder of the generated install has a menu file the reader
// takes and a text file with the texts the frame itself shows.
TEST_F(Lang, GeneratedFilesOfEveryLanguageRead)
{
  const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
  men_path = install + "Resources:menus:";
  txt_path = install + "Resources:text:";
  for (int lang = 0; lang < LANG_COUNT; ++lang) {
    SCOPED_TRACE(MACIBM_lang_folder(lang));
    mnw.lang = lang;
    for (std::string& t : stl.text) t.clear();
    // The Korean glyph sheet needs a display; its menus and texts do not.
    if (lang == LANG_KOREAN) {
      MACIBM_read_menus("Zephon.txt");
      mnw.lang = LANG_ENGLISH;
      MACIBM_setupforlang(0);
      mnw.lang = LANG_KOREAN;
      MACIBM_read_menus("Zephon.txt");
    } else {
      MACIBM_setupforlang(0);
    }
    EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
    EXPECT_FALSE(stl.menu_name[0].empty());
    EXPECT_EQ(mnw.menu_prnt[14], 1);  // "Special Starts" opens on Location's third item
    EXPECT_FLOAT_EQ(mnw.menuy1[14], mnw.itemy1[1][2]);
    EXPECT_EQ(mnw.is_korean[0][0], lang == LANG_KOREAN);
    // 606 labels the open/save dialog's one button.
    for (int t : {351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 368, 369, 371, 600,
                  601, 602, 606})
      EXPECT_FALSE(stl.text[t].empty()) << t;
  }
}

}  // namespace

// Texts that carry numbers are filled by our own code: only numeric
// conversions take values, everything else is shown as the translator wrote it.
TEST(LangNumbers, OnlyNumericConversionsTakeValues)
{
  struct row {
    const char* text;
    std::vector<double> values;
    const char* shown;
  };
  const std::string wide = "%99999999999999999999d|";
  const row rows[] = {
      {"Aircraft %1.0f", {2}, "Aircraft 2"},
      {"plane %d", {3.5}, "plane 4"},
      {"%i/%u", {-2.5, 7}, "-3/7"},
      {"memory %5.1f MB, %3d%%", {12.34, 40}, "memory  12.3 MB,  40%%"},
      {"%s %n", {2}, "%s %n"},
      {"%s then %d", {5}, "%s then 5"},
      {"%n%d", {9}, "%n9"},
      {"%p %x %c %ld", {1, 2}, "%p %x %c 1"},
      {"%d and %d", {1}, "1 and %d"},
      {"no numbers", {1, 2}, "no numbers"},
      {"%", {1}, "%"},
      {"trailing %5.", {1}, "trailing %5."},
      {"%-4d|%+d|%04.1f|%e", {7, 7, 2.25, 1000}, "7   |+7|02.2|1.000000e+03"},
  };
  for (const row& r : rows)
    EXPECT_EQ(MACIBM_text_with_numbers(r.text, r.values.data(), static_cast<int>(r.values.size())), r.shown)
        << r.text;
  // A width no field needs is held at 40 columns.
  const double one = 1;
  EXPECT_EQ(MACIBM_text_with_numbers(wide, &one, 1), std::string(39, ' ') + "1|");
  EXPECT_EQ(MACIBM_text_with_numbers("%.99999f", &one, 1), "1." + std::string(40, '0'));
  EXPECT_EQ(MACIBM_text_with_numbers("%d", nullptr, 0), "%d");
}
