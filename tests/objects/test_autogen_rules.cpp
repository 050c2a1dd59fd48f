// The automatic-scenery rule files: keywords, fields, road chains,
// object groups, the range messages, and the records refused because the
// drawing would read outside its tables.
#include <gtest/gtest.h>

#include "SCN_AUTOGEN.h"
#include "obj_fixture.h"

namespace {

const std::string kObject = crlf({"A", "700", "", "t", "tri", "0 0 0 0 0", "1 0 0 0 0", "0 1 0 0 0", "end"});

class AutogenSpec : public ObjTest {
protected:
  void SetUp() override
  {
    ObjTest::SetUp();
    aut_path = dir_.folder() + "AutoGen:";
    for (const char* name : {"house", "barn", "shed", "sub/tower"})
      dir_.write(std::string("AutoGen/custom objects/") + name + ".obj", kObject);
    init_tex_specs();
  }
  void TearDown() override
  {
    init_tex_specs();
    ObjTest::TearDown();
  }
  // Writes the rule file (header added) and reads it into texture t.
  std::string read(const std::string& body, int t = 3)
  {
    const std::string path = dir_.write("rules.txt", "I\n1 version\n" + body);
    grab_tex_specs(path, t);
    return path;
  }
  const std::vector<ag_obj_struct>& list(int cls, int t = 3) const { return ag[t][cls].obj; }
};

TEST_F(AutogenSpec, EveryKeywordFillsItsListWithItsFields)
{
  read("OBJ 0.5 0.5 0 1 90 house\n"
       "objects are words, not records\n"
       "Tre 0.1 0.2 0.05 0.9 17 text behind the fields\n"
       "for 0.3 0.4 0 1 3\n"
       "lit 0.25 0.75 0.1 0.8 3 10 10 5\n"
       "car 0.2 0.3 0 0.5 270\n"
       "com tre 0 0 0 0 1 is a comment\n"
       "end\n"
       "tre 0.5 0.5 0 1 1\n");
  ASSERT_EQ(list(AG_OBJ).size(), 1u);
  EXPECT_FLOAT_EQ(list(AG_OBJ)[0].psi, 90.0f);
  EXPECT_EQ(list(AG_OBJ)[0].index1, list(AG_OBJ)[0].index2);
  const std::string& model = vec_mod[static_cast<size_t>(list(AG_OBJ)[0].index1)].path;
  EXPECT_EQ(model, dir_.folder() + "AutoGen/custom objects/house.obj");

  ASSERT_EQ(list(AG_TREE).size(), 1u);  // the one after "end" is not read
  EXPECT_FLOAT_EQ(list(AG_TREE)[0].rat_x, 0.1f);
  EXPECT_FLOAT_EQ(list(AG_TREE)[0].rat_z, 0.2f);
  EXPECT_FLOAT_EQ(list(AG_TREE)[0].ran_xz, 0.05f);
  EXPECT_FLOAT_EQ(list(AG_TREE)[0].chance, 0.9f);
  EXPECT_EQ(list(AG_TREE)[0].tre_type, 17);
  ASSERT_EQ(list(AG_FOREST).size(), 1u);
  EXPECT_EQ(list(AG_FOREST)[0].tre_type, 3);

  // The eight fields of a light: place, spread, chance, height, colour / 10.
  ASSERT_EQ(list(AG_LITE).size(), 1u);
  const ag_obj_struct& l = list(AG_LITE)[0];
  const float want[8] = {0.25f, 0.75f, 0.1f, 0.8f, 3.0f, 1.0f, 1.0f, 0.5f};
  const float got[8] = {l.rat_x, l.rat_z, l.ran_xz, l.chance, l.y, l.r, l.g, l.b};
  for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(got[k], want[k]) << k;

  ASSERT_EQ(list(AG_CAR).size(), 1u);
  EXPECT_FLOAT_EQ(list(AG_CAR)[0].psi, 270.0f);
  EXPECT_TRUE(list(AG_ROAD).empty());
  EXPECT_EQ(error_text(), "");
}

TEST_F(AutogenSpec, RoadRecordsCloseTheirChains)
{
  read("roa 0.1 0.1 0 1\nroa 0.9 0.1 0 1\nret 0.5 0.9 0 1\n"
       "roa 0.2 0.2 0 1\nroa 0.8 0.8 0 1\nret 0.2 0.8 0 1\n"
       "ret 0.5 0.5 0 1\n");
  const std::vector<ag_obj_struct>& r = list(AG_ROAD);
  ASSERT_EQ(r.size(), 7u);
  const int next[7] = {1, 2, 0, 4, 5, 3, 6};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(r[k].nex_road, next[k]) << k;
    EXPECT_EQ(r[k].act_road, k);
    // Each car starts between 10 % and 90 % of its first segment, the same on every run.
    EXPECT_FLOAT_EQ(r[k].act_ratio, 0.1f + 0.8f * randrat[k]);
  }
}

// A "ret" whose numbers cannot be read stops the reading without closing a
// chain: the points before it are left out like any chain never closed, and
// no point leads past the end of the list.
TEST_F(AutogenSpec, AChainIsClosedOnlyByARoadPointThatWasKept)
{
  read("roa 0.1 0.1 0 1\nret 0.9 0.9 0 1\nroa 0.8 0.8 0 1\nret 0.2 0.\x01" "8 0 1\n");
  const std::vector<ag_obj_struct>& r = list(AG_ROAD);
  ASSERT_EQ(r.size(), 2u);  // the first chain; the second was never closed
  EXPECT_EQ(r[0].nex_road, 1);
  EXPECT_EQ(r[1].nex_road, 0);
  EXPECT_NE(error_text().find("never closed"), std::string::npos) << error_text();
}

TEST_F(AutogenSpec, AnObjectGroupPicksAmongConsecutiveModels)
{
  read("obj 0.5 0.5 0 1 0 house\nran barn\nran sub:tower\ncar 0.5 0.5 0 1 0\n"
       "obj 0.5 0.5 0 1 0 shed\nran barn\n");
  const std::vector<ag_obj_struct>& o = list(AG_OBJ);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].index1, 0);
  EXPECT_EQ(o[0].index2, 2);
  // "barn" was loaded by the first group: taking it would widen the second
  // group's range over "sub:tower", an object it never named.
  EXPECT_EQ(o[1].index1, 3);
  EXPECT_EQ(o[1].index2, 3);
  EXPECT_NE(error_text().find("rules.txt"), std::string::npos);
  EXPECT_NE(error_text().find("barn"), std::string::npos);
}

TEST_F(AutogenSpec, RecordsWithoutAValidTargetAreRefusedWithALine)
{
  struct Case {
    const char* name;
    const char* body;
    int cls;
    size_t kept;
    const char* why;
  } cases[] = {
      {"ran first", "ran barn\nobj 0.5 0.5 0 1 0 house\n", AG_OBJ, 1, "without an \"obj\""},
      {"ran after a tree", "obj 0.5 0.5 0 1 0 house\ntre 0.5 0.5 0 1 1\nran barn\n", AG_OBJ, 1, "without an \"obj\""},
      {"ret first", "ret 0.5 0.5 0 1\nroa 0.1 0.1 0 1\nret 0.2 0.2 0 1\n", AG_ROAD, 2, "first road point"},
      {"chain never closed", "roa 0.1 0.1 0 1\nret 0.2 0.2 0 1\nroa 0.3 0.3 0 1\nroa 0.4 0.4 0 1\n", AG_ROAD, 2,
       "never closed"},
      {"path above the folder", "obj 0.5 0.5 0 1 0 ::..:..:house\n", AG_OBJ, 0, "no plain name"},
      {"slash in a name", "obj 0.5 0.5 0 1 0 ../../house\n", AG_OBJ, 0, "no plain name"},
      // Numbers that are no plain decimals, or no picture of the atlas: the
      // record is left out, the lines after it are read.
      {"nan ratio", "tre nan 0.5 0 1 1\ntre 0.5 0.5 0 1 2\n", AG_TREE, 1, "not a plain decimal"},
      {"infinite chance", "tre 0.5 0.5 0 inf 1\ntre 0.5 0.5 0 1 2\n", AG_TREE, 1, "not a plain decimal"},
      {"hexadecimal ratio", "tre 0x1p-1 0.5 0 1 1\ntre 0.5 0.5 0 1 2\n", AG_TREE, 1, "not a plain decimal"},
      {"ratio past a float", "tre 1e39 0.5 0 1 1\ntre 0.5 0.5 0 1 2\n", AG_TREE, 1, "not a plain decimal"},
      {"huge tree type", "tre 0.5 0.5 0 1 1e30\ntre 0.5 0.5 0 1 2\n", AG_TREE, 1, "tree picture"},
      {"tree past the atlas", "tre 0.5 0.5 0 1 64\ntre 0.5 0.5 0 1 63\n", AG_TREE, 1, "tree picture"},
      {"half a tree", "tre 0.5 0.5 0 1 2.5\ntre 0.5 0.5 0 1 2\n", AG_TREE, 1, "tree picture"},
      {"forest below the layers", "for 0.5 0.5 0 1 -1\nfor 0.5 0.5 0 1 3\n", AG_FOREST, 1, "tree picture"},
      {"forest past the layers", "for 0.5 0.5 0 1 4\nfor 0.5 0.5 0 1 3\n", AG_FOREST, 1, "tree picture"},
      {"infinite object heading", "obj 0.5 0.5 0 1 inf house\nobj 0.5 0.5 0 1 90 barn\n", AG_OBJ, 1,
       "not a plain decimal"},
      {"nan light colour", "lit 0.5 0.5 0 1 2 nan 1 1\nlit 0.5 0.5 0 1 2 1 1 1\n", AG_LITE, 1,
       "not a plain decimal"},
      {"nan inside a road chain", "roa 0.1 0.1 0 1\nret nan 0.2 0 1\nroa 0.3 0.3 0 1\nret 0.2 0.2 0 1\n", AG_ROAD,
       3, "not a plain decimal"},
      // Reading stops at a number it cannot read; the "ret" it stopped in
      // closes nothing, so the chain it would have closed is cut.
      {"unreadable number in a closing ret", "roa 0.1 0.1 0 1\nret 0.5 0.9 0 1\nroa 0.2 0.2 0 1\nret 0.2 0.e\n",
       AG_ROAD, 2, "never closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OBJ_store_reset();
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    const std::string path = read(c.body);
    EXPECT_EQ(list(c.cls).size(), c.kept);
    const std::string e = error_text();
    EXPECT_NE(e.find(path), std::string::npos) << e;
    EXPECT_NE(e.find(c.why), std::string::npos) << e;
    for (const ag_obj_struct& r : list(AG_ROAD)) {
      EXPECT_GE(r.nex_road, 0);
      EXPECT_LT(r.nex_road, static_cast<int>(list(AG_ROAD).size()));
    }
  }
}

TEST_F(AutogenSpec, RangeChecksAreMessagesAndTheEntryStays)
{
  read("tre 0.5 0.5 0.5 1 1\n");
  EXPECT_TRUE(alerts_.alerts().empty());  // 0.5 + 0.5 = 1 and 0.5 - 0.5 = 0 are inside

  const std::string path = read("tre 0.5 0.5 0.6 1 1\nfor 0.5 0.5 0 1 2\n");
  ASSERT_EQ(alerts_.alerts().size(), 4u);  // x and z, sum and difference
  for (const ALERT_record& a : alerts_.alerts()) {
    EXPECT_EQ(a.type, ALERT_MESSAGE);
    EXPECT_EQ(a.lines[0], "After the random offset is added, out of range x/z ratio in custom texture spec file!");
    EXPECT_EQ(a.lines[1], "Ratio must be 0 to 1!");
    EXPECT_EQ(a.lines[3], path);
  }
  ASSERT_EQ(list(AG_TREE).size(), 1u);
  EXPECT_FLOAT_EQ(list(AG_TREE)[0].ran_xz, 0.6f);
  EXPECT_EQ(list(AG_FOREST).size(), 1u);  // reading went on

  alerts_.clear();
  read("car 1.5 0.5 0 2 0\n");
  ASSERT_GE(alerts_.alerts().size(), 2u);
  EXPECT_EQ(alerts_.alerts()[0].lines[0], "Out of range x/z ratio in custom texture spec file!");
  EXPECT_EQ(alerts_.alerts()[1].lines[0], "Out of range ran chanc in custom texture spec file!");
}

TEST_F(AutogenSpec, MissingEmptyAndDamagedFiles)
{
  read("tre 0.5 0.5 0 1 1\n");
  grab_tex_specs(dir_.folder() + "no such file.txt", 3);
  for (int c = 0; c < AG_CLASSES; ++c) EXPECT_TRUE(list(c).empty());
  read("end\n");
  for (int c = 0; c < AG_CLASSES; ++c) EXPECT_TRUE(list(c).empty());
  EXPECT_TRUE(alerts_.alerts().empty());

  // A missing object, a number that cannot be read, another version, a
  // texture index past the table: each told, none ends the program.
  read("obj 0.5 0.5 0 1 0 nowhere\ntre 0.5 0.5 0 1 1\n");
  EXPECT_EQ(alerts_.last_first_line(), "Auto-Gen object not found!");
  EXPECT_TRUE(list(AG_OBJ).empty());
  EXPECT_EQ(list(AG_TREE).size(), 1u);
  read("tre 0.5 0.5 0 1 1\ntre 0.5 x 0 1 1\n");
  EXPECT_EQ(alerts_.last_first_line(), "File-scanning error!");
  EXPECT_EQ(list(AG_TREE).size(), 1u);
  grab_tex_specs(dir_.write("v2.txt", "I\n2 version\ntre 0.5 0.5 0 1 1\n"), 3);
  EXPECT_EQ(alerts_.last_first_line(), "Wrong version of automatic-scenery file!");
  EXPECT_TRUE(list(AG_TREE).empty());
  grab_tex_specs(dir_.folder() + "rules.txt", AG_TEXES);
  EXPECT_EQ(alerts_.last_first_line(), "Too large a tex_index!");
  for (const ALERT_record& a : alerts_.alerts()) EXPECT_NE(a.type, ALERT_FATAL);
}

TEST_F(AutogenSpec, SpecFileLiesBesideItsTexture)
{
  EXPECT_EQ(AG_spec_path("/inst/bitmaps:", "terrain:-90+90 -180+180:urban_residential0_000.bmp"),
            "/inst/bitmaps:terrain:-90+90 -180+180:urban_residential0_000.txt");
}

TEST(AutogenLevel, DensityGivesTheEntryStepAndStaysFinite)
{
  const int cases[][2] = {{-3, 0}, {0, 0}, {1, 5}, {2, 4}, {5, 1}, {6, 1}, {99, 1}};
  for (const auto& c : cases) EXPECT_EQ(AG_step(c[0]), c[1]) << c[0];
}

}  // namespace
