// The land-use table: records into textures, water first, the limits with
// their alerts, and the pre-flight check of the border images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HL_LANDUSE.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "frame_fixture.h"

namespace {

struct record {
  std::string word;
  int code;
  std::string texture;
};

class LandUse : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_start_records(dir_);
    for (std::string& t : stl.tex_path) t.clear();
  }

  // The table with these records, the last one repeated up to the 80 the
  // reader takes (a repeat names no new texture).
  void table(std::vector<record> records, int count = LANDUSE_RECORDS, const char* head = "I\n3 version\n")
  {
    std::string f = std::string(head) + "c1\nc2\nc3\nc4\nc5\n";
    while (static_cast<int>(records.size()) < count) records.push_back(records.back());
    for (int r = 0; r < count; ++r)
      f += records[r].word + "\t" + std::to_string(records[r].code) + "\t" + records[r].texture + "\n";
    dir_.write("Resources/bitmaps/terrain/land_use.txt", f);
  }
  // The four border images of a texture.
  void borders(const std::string& texture, const std::vector<int>& which = {1, 2, 3, 4})
  {
    for (int k : which)
      dir_.write("Resources/bitmaps/terrain/" + texture + "0_000_C" + std::to_string(k) + ".bmp", "BM..");
  }
  // Reads the table into freshly zeroed records and checks its textures; the
  // first line of the alert that stopped it, or "" when none did.
  std::string read_and_check()
  {
    const std::string bitmaps = bmp_path;
    frame_start_records(dir_);
    bmp_path = bitmaps;
    alerts_.clear();
    try {
      LANDUSE_read_table();
      LANDUSE_check_textures();
    } catch (const XException&) {
    }
    return alerts_.last_first_line();
  }
  std::string table_path() const { return bmp_path + "terrain:land_use.txt"; }

  TempDir dir_;
  AlertCapture alerts_;
};

TEST_F(LandUse, TexturesNumberedInOrderWaterFirst)
{
  table({{"ocean", 14, "water"}, {"lake", 15, "water"}, {"city", 1, "urban"}, {"town", 2, "urban"}});
  borders("urban");
  EXPECT_EQ(read_and_check(), "");
  EXPECT_EQ(ren.num_land_texes, 2);
  EXPECT_EQ(ren.tex_of_use[14], 0);
  EXPECT_EQ(ren.tex_of_use[15], 0);
  EXPECT_EQ(ren.tex_of_use[1], 1);
  EXPECT_EQ(ren.tex_of_use[2], 1);
  EXPECT_EQ(ren.tex_of_use[50], 0);  // named by no record: texture 0
  EXPECT_EQ(stl.tex_path[0], "terrain:water0_000");
  EXPECT_EQ(stl.tex_path[1], "terrain:urban0_000");
  EXPECT_EQ(ren.tex_is_water[0], 1);
  EXPECT_EQ(ren.tex_is_water[1], 0);
}

TEST_F(LandUse, NamesAreComparedExactly)
{
  table({{"sea", 15, "water"}, {"a", 0, "grass"}, {"b", 96, "grass "}, {"c", 3, "grass"}});
  borders("grass");
  borders("grass ");
  EXPECT_EQ(read_and_check(), "");
  EXPECT_EQ(ren.num_land_texes, 3);  // a trailing blank makes another texture
  EXPECT_EQ(ren.tex_of_use[0], 1);
  EXPECT_EQ(ren.tex_of_use[96], 2);
  EXPECT_EQ(ren.tex_of_use[3], 1);  // a repeated name under another code
}

TEST_F(LandUse, ProblemsEndTheProgramWithTheirAlerts)
{
  struct bad {
    std::vector<record> records;
    int count;
    const char* first_line;
  } cases[] = {
      {{{"city", 1, "urban"}, {"ocean", 14, "water"}}, 80,
       "I found a water land-use type declared AFTER a NON water land-use type in the land-use file!"},
      {{{"sea", 15, "water"}, {"x", 97, "urban"}}, 80, "Invalid land-use!"},
      {{{"sea", 15, "water"}, {"x", -1, "urban"}}, 80, "Invalid land-use!"},
      {{{"sea", 15, "water"}, {"town", 2, "urban"}}, 79, "File-scanning error!"},
  };
  for (const bad& b : cases) {
    SCOPED_TRACE(b.first_line);
    table(b.records, b.count);
    borders("urban");
    EXPECT_EQ(read_and_check(), b.first_line);
    EXPECT_EQ(alerts_.alerts().back().type, 17);
  }
  // The scanning error names the table as it lies on the disk.
  EXPECT_EQ(alerts_.alerts().back().lines[3], dir_.folder() + "Resources/bitmaps/terrain/land_use.txt");

  table({{"sea", 15, "water"}}, 80, "X\n3 version\n");
  EXPECT_EQ(read_and_check(), "Could not open the land_use file!");
  const ALERT_record& a = alerts_.alerts().back();
  EXPECT_EQ(a.lines[1], "You should re-install Zephon!");
  EXPECT_EQ(a.lines[2], "Exact path is:");
  EXPECT_EQ(a.lines[3], table_path());
  std::filesystem::remove(dir_.path() / "Resources/bitmaps/terrain/land_use.txt");
  EXPECT_EQ(read_and_check(), "Could not open the land_use file!");
}

TEST_F(LandUse, AtMostFortyNineTextures)
{
  std::vector<record> records = {{"sea", 15, "water"}};
  for (int t = 1; t < 49; ++t) {
    records.push_back({"land", t < 14 ? t : t + 2, "t" + std::to_string(t)});  // 14 and 15 are water
    borders("t" + std::to_string(t));
  }
  table(records);
  EXPECT_EQ(read_and_check(), "");
  EXPECT_EQ(ren.num_land_texes, 49);

  records.push_back({"land", 60, "t49"});
  table(records);
  EXPECT_EQ(read_and_check(), "Too many land-use textures!");
  const ALERT_record& a = alerts_.alerts().back();
  EXPECT_EQ(a.lines[1], "Maximum allowable is 49!");
  EXPECT_EQ(a.lines[2], table_path());
  EXPECT_EQ(a.lines[3], "");
  EXPECT_EQ(ren.num_land_texes, 49);
  EXPECT_NE(ren.tex_of_use[60], 49);
}

TEST_F(LandUse, AMissingBorderImageOfALandTexture)
{
  table({{"sea", 15, "water"}, {"city", 1, "urban"}});
  borders("urban", {1, 2, 4});
  EXPECT_EQ(read_and_check(), "Pre-flight texture-check: Could not open land-use texture!");
  const ALERT_record& a = alerts_.alerts().back();
  EXPECT_EQ(a.lines[1], dir_.folder() + "Resources/bitmaps/terrain/urban0_000_C3.bmp");
  EXPECT_EQ(a.lines[2], "");
  EXPECT_EQ(a.lines[3], "");
  // Water textures are not looked for.
  borders("urban", {3});
  EXPECT_EQ(read_and_check(), "");
}

TEST_F(LandUse, TheGeneratedTablePassesItsCheck)
{
  bmp_path = std::string(ZN_TEST_INSTALL_DIR) + "/Resources:bitmaps:";
  EXPECT_EQ(read_and_check(), "");
  EXPECT_GT(ren.num_land_texes, 2);
  EXPECT_EQ(ren.tex_is_water[0], 1);
  EXPECT_EQ(ren.tex_of_use[14], 0);
}

}  // namespace
