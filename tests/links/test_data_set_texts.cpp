// The data sets' names and column labels as the install's English text file
// gives them: every set is named, every value it has is labelled and no
// empty position is, and the head row of "Data.out" names a column for
// every value a row writes.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_lang.h"
#include "IO_UTILS.h"
#include "link_fixture.h"

namespace {

constexpr int LABEL_CHARS = 95;  // eight columns of 12, the last without its blank

class DataSetTexts : public LinkTest {
 protected:
  void SetUp() override
  {
    LinkTest::SetUp();
    const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
    men_path = install + "Resources:menus:";
    txt_path = install + "Resources:text:";
    mnw.lang = LANG_ENGLISH;
    MACIBM_setupforlang(0);
  }
  // Every set to "Data.out", a restart (the head row) and one row.
  std::vector<std::string> head_and_row()
  {
    dat.close();
    dat.open((dir.path() / "Data.out").string(), false);
    dat.clear();
    for (int i = 0; i < DAT_SETS; ++i) mnw.Bdisk[i] = 1;
    set_dataoutput_params();
    mnw.puff10 = 1;
    DATAOUT_frame();
    std::vector<std::string> lines;
    std::istringstream in(data_out());
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    return lines;
  }
};

bool has_alnum(const std::string& s)
{
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return false;
}

// Cells of a "Data.out" line: each ends in " | ".
std::vector<std::string> cells(const std::string& line)
{
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at = line.find(" | "); at != std::string::npos; at = line.find(" | ", from)) {
    out.push_back(line.substr(from, at - from));
    from = at + 3;
  }
  return out;
}

TEST_F(DataSetTexts, EverySetHasItsNameAndAColumnLabelForEachValue)
{
  std::set<std::string> names;
  for (int i = 0; i < DAT_SETS; ++i) {
    dat_def d{};
    ASSERT_TRUE(dat_build(i, &d));
    const std::string& t = stl.text[d.text_n];
    SCOPED_TRACE(testing::Message() << "set " << i << ", text " << d.text_n << ": \"" << t << "\"");
    const size_t bar = t.rfind('|');
    ASSERT_NE(bar, std::string::npos);
    const std::string name = t.substr(0, bar);
    EXPECT_TRUE(has_alnum(name));
    EXPECT_TRUE(names.insert(name).second) << "a second set named " << name;
    std::string labels = t.substr(bar + 1);
    ASSERT_LE(labels.size(), static_cast<size_t>(LABEL_CHARS));
    labels.resize(LABEL_CHARS, ' ');
    for (int k = 0; k < 8; ++k) {
      const std::string top = labels.substr(static_cast<size_t>(12 * k), 5);
      const std::string bottom = labels.substr(static_cast<size_t>(12 * k + 6), 5);
      // The blanks between labels keep the columns in their places.
      EXPECT_EQ(labels[static_cast<size_t>(12 * k + 5)], ' ') << "column " << k;
      if (k < 7) {
        EXPECT_EQ(labels[static_cast<size_t>(12 * k + 11)], ' ') << "column " << k;
      }
      const bool has_value = d.iv[k].kind != dat_src::EMPTY;
      // A column counts as labelled when its top label's fifth character is not a blank.
      EXPECT_EQ(top[4] != ' ', has_value) << "column " << k << " \"" << top << "\"";
      if (has_value) {
        EXPECT_TRUE(has_alnum(top)) << "column " << k;
        EXPECT_TRUE(has_alnum(bottom)) << "column " << k;
        EXPECT_EQ(top.find(' '), std::string::npos) << "column " << k;
        EXPECT_EQ(bottom.find(' '), std::string::npos) << "column " << k;
      } else {
        EXPECT_EQ(top + bottom, std::string(10, ' ')) << "column " << k;
      }
    }
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(DAT_SETS));
}

// For an eight-engine aircraft with every part, of piston and of jet
// engines, and for a twin: the head row has a named cell for each value cell
// of the row, and as many as the sets have values for that aircraft.
TEST_F(DataSetTexts, DataFileHeadRowNamesEveryValueWritten)
{
  struct Case {
    int engines, engine_type;
  } cases[] = {{8, 0}, {8, 4}, {2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.engines << " engines of type " << c.engine_type);
    veh[0].num_engines = c.engines;
    veh[0].num_thrustpoints = c.engines;
    for (int e = 0; e < 8; ++e) veh[0].engn_type[e] = c.engine_type;
    for (int p = 0; p < ACF_PARTS; ++p) veh[0].part_eq[p] = 1;
    size_t values = 0;
    for (int i = 0; i < DAT_SETS; ++i) {
      dat_def d{};
      ASSERT_TRUE(dat_build(i, &d));
      float v[8];
      int use[8];
      dat_evaluate(d, v, use);
      for (float x : v) values += x != no_apply;
    }
    const std::vector<std::string> lines = head_and_row();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    const std::vector<std::string> head = cells(lines[1]), row = cells(lines[2]);
    EXPECT_EQ(head.size(), values);
    EXPECT_EQ(row.size(), values);
    EXPECT_EQ(lines[1].size(), lines[2].size()) << "the columns do not line up";
    for (const std::string& h : head) {
      // "  top__,bottm": both labels say something.
      ASSERT_EQ(h.size(), 13u) << h;
      EXPECT_TRUE(has_alnum(h.substr(2, 5))) << h;
      EXPECT_TRUE(has_alnum(h.substr(8, 5))) << h;
    }
  }
}

}  // namespace
