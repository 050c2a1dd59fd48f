// The generated install folder: the same bytes on every run, and tables and
// language files that the programs' own file layer reads as they expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "artgen.h"
#include "hl_string.h"
#include "suite_folder.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::string file_bytes(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> tree(const fs::path& root)
{
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(e.path(), root).string();
    files[rel] = e.is_directory() ? std::string("<folder>") : file_bytes(e.path());
  }
  return files;
}

class Install : public SuiteFolderTest<Install> {
public:
  static int fill(const TempDir& dir, std::string* err)
  {
    return ART_write_install(dir.folder(), ART_default_fonts(), err);
  }

protected:
  void SetUp() override
  {
    ASSERT_TRUE(ok_) << err_;
    start_records_in(dir_->folder());
  }
  void TearDown() override { inf[inf_use].close(); }
};

TEST_F(Install, TwoRunsWriteTheSameFiles)
{
  TempDir again;
  std::string err;
  ASSERT_TRUE(ART_write_install(again.folder(), ART_default_fonts(), &err)) << err;
  const auto a = tree(dir_->path()), b = tree(again.path());
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    const auto it = b.find(name);
    ASSERT_NE(it, b.end()) << name;
    EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
  }
}

TEST_F(Install, ReportsAMissingFontByName)
{
  TempDir out;
  art_fonts_struct fonts = ART_default_fonts();
  fonts.mono = "/nonexistent/NoSuchMono.ttf";
  std::string err;
  EXPECT_EQ(ART_write_install(out.folder(), fonts, &err), 0);
  EXPECT_NE(err.find("/nonexistent/NoSuchMono.ttf"), std::string::npos) << err;
}

// The land-use table read the way the frame's start-up reads it: header of
// version 3, five comment lines, then 80 records of word, code and texture.
TEST_F(Install, LandUseTableReadsThroughTheFileLayer)
{
  const std::string path = bmp_path + "terrain:land_use.txt";
  AlertCapture alerts;
  ASSERT_EQ(inf_open(path, FT_TEXT, 3, 1), 1);
  for (int i = 0; i < 5; ++i) lin_scan(path);
  std::vector<std::string> textures;
  std::vector<int> water;
  std::set<int> codes;
  char word[STR_DIM], name[STR_DIM];
  for (int r = 0; r < 80; ++r) {
    SCOPED_TRACE(r);
    wrd_scan(word, STR_DIM, 0);
    const int code = int_scan(path);
    str_scan(name, STR_DIM, 0);
    EXPECT_GE(code, 0);
    EXPECT_LE(code, 96);
    EXPECT_TRUE(codes.insert(code).second) << "code " << code << " named twice";
    EXPECT_NE(std::string(word), "");
    const std::string tex = name;
    EXPECT_NE(tex.find("-90+90 -180+180:"), std::string::npos) << tex;
    if (std::find(textures.begin(), textures.end(), tex) == textures.end()) {
      textures.push_back(tex);
      water.push_back(code == 14 || code == 15);
    }
  }
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  // Nothing follows the 80th record.
  char rest[STR_DIM] = {};
  str_scan(rest, STR_DIM, 0);
  EXPECT_STREQ(rest, "");
  EXPECT_TRUE(inf[inf_use].eof());
  EXPECT_LE(textures.size(), 49u);
  EXPECT_TRUE(codes.count(14) && codes.count(15));
  // Water textures before every land texture.
  EXPECT_TRUE(std::is_partitioned(water.begin(), water.end(), [](int w) { return w != 0; }));
  // The pre-flight check opens the four border images of each land texture.
  for (size_t t = 0; t < textures.size(); ++t) {
    if (water[t]) continue;
    for (int k = 1; k <= 4; ++k) {
      const std::string border = bmp_path + "terrain:" + textures[t] + "0_000_C" + std::to_string(k) + ".bmp";
      const std::string bytes = file_bytes(native_path(border));
      ASSERT_GE(bytes.size(), 54u) << border;
      EXPECT_EQ(bytes.substr(0, 2), "BM") << border;
      EXPECT_EQ(bytes[28], 24) << border;  // 24-bit colour
    }
  }
}

// The numbered texts of every program in every language, read as the frame
// reads them; the frame's own texts and each program's window titles exist.
struct TextCase {
  const char* program;
  std::vector<int> indexes;
};
const TextCase kTextCases[] = {
    {"Zephon", {351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 368, 369, 371, 527,
                528, 529, 599, 600, 601, 602, 723, 724, 725, 726, 727, 728, 729, 730, 731,
                // a data set, the paused line, a part's name, a joystick function
                14, 571, 892, 1116}},
    {"Craftwright", {350, 351, 352, 353, 355, 362, 364, 365, 374, 375, 376, 378, 379, 380, 381, 382, 383, 386, 462,
                     500, 588, 600, 601, 602, 820, 892}},
    {"Terrawright", {70, 71, 100, 101, 102, 103, 104, 339, 340, 600, 601, 602}},
    {"Radedez", {0, 1, 2, 600, 601, 602}},
};

TEST_F(Install, TextFilesHoldTheTextsTheProgramsShow)
{
  for (const TextCase& c : kTextCases)
    for (const char* lang : art_languages) {
      SCOPED_TRACE(std::string(c.program) + " " + lang);
      const std::string path = txt_path + lang + ":" + c.program + ".txt";
      ASSERT_EQ(inf_open(path, FT_TEXT, 1, 1), 1);
      std::map<int, std::string> texts;
      char buf[STR_DIM];
      for (int index = int_scan(path); index >= 0; index = int_scan(path)) {
        ASSERT_LT(index, 1200);
        str_scan(buf, STR_DIM, 0);
        texts[index] = buf;
      }
      for (int i : c.indexes) EXPECT_FALSE(texts[i].empty()) << "text " << i;
    }
}

// A menu file split by the reader's rules: header line, item lines, an empty
// line after each menu and one more at the end.
struct MenuRead {
  int anchor;
  std::string title;
  std::vector<std::pair<int, std::string>> items;
};

std::vector<MenuRead> read_menus(const std::string& text, std::string* problem)
{
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(in, line);
  std::vector<MenuRead> menus;
  while (std::getline(in, line) && !line.empty()) {
    MenuRead m;
    const size_t sp = line.find(' ');
    m.anchor = std::stoi(line.substr(0, sp));
    m.title = sp == std::string::npos ? "" : line.substr(sp + 1);
    while (std::getline(in, line) && !line.empty()) {
      const size_t isp = line.find(' ');
      if (isp == std::string::npos) *problem = "an item line without text: " + line;
      m.items.emplace_back(std::stoi(line.substr(0, isp)), line.substr(isp + 1));
    }
    menus.push_back(m);
  }
  return menus;
}

TEST_F(Install, MenuFilesFollowTheReadersGrammar)
{
  for (const char* prog : art_programs)
    for (const char* lang : art_languages) {
      SCOPED_TRACE(std::string(prog) + " " + lang);
      const std::string path = men_path + lang + ":" + prog + ".txt";
      ASSERT_EQ(inf_open(path, FT_TEXT, 1, 1), 1);
      inf[inf_use].close();
      std::string problem;
      const auto menus = read_menus(file_bytes(native_path(path)), &problem);
      EXPECT_EQ(problem, "");
      ASSERT_FALSE(menus.empty());
      bool submenus_started = false;
      for (size_t m = 0; m < menus.size(); ++m) {
        if (menus[m].anchor > 0) {
          submenus_started = true;
          const int parent = menus[m].anchor / 300, item = menus[m].anchor % 300;
          ASSERT_LT(parent, static_cast<int>(m)) << menus[m].title;
          EXPECT_LT(item, static_cast<int>(menus[parent].items.size())) << menus[m].title;
        } else {
          EXPECT_FALSE(submenus_started) << "top-level menu after a submenu: " << menus[m].title;
        }
        for (const auto& [code, text] : menus[m].items) {
          // The reader stops the program on item texts of 40 bytes or more;
          // a Korean glyph number becomes two bytes.
          size_t bytes = text.size();
          if (std::string(lang) == "korean" && text[0] != '-') {
            std::istringstream glyphs(text);
            int g, n = 0;
            while (glyphs >> g) {
              ++n;
              EXPECT_NE(g % KOREAN_COLS, KOREAN_DEAD_COLUMN) << text;
              EXPECT_LT(g, KOREAN_CODES);
            }
            bytes = 2 * n;
          }
          EXPECT_LT(bytes, 40u) << text;
          EXPECT_LT(code, 1000000000) << text;
        }
      }
      if (std::string(prog) == "Zephon") {
        // Menus 7 to 13 are the region's airport and radio-aid menus.
        ASSERT_GE(menus.size(), 14u);
        for (int m = 7; m <= 13; ++m) EXPECT_LE(menus[m].anchor, 0) << menus[m].title;
      }
    }
}

}  // namespace

// The simulator finds its key assignments in the keys folder; the file opens
// through the file layer as a version-2 text file and holds a line per command.
TEST_F(Install, KeyAssignmentFileIsInTheKeysFolder)
{
  const std::string bytes = dir_->read("Instructions/keys/Zephon.txt");
  EXPECT_EQ(bytes, ART_key_file());
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2 + 97);
  EXPECT_EQ(inf_open(dir_->folder() + "Instructions:keys:Zephon.txt", FT_TEXT, 2, 0), 1);
}
