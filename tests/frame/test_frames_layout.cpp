// Widget frames without a display: the three-slice runs and quads of the
// column, bar and nine-cell frames, sub-window defaults, close boxes, and the
// widget label.
#include <gtest/gtest.h>

#include <memory>

#include "HL_BTN.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "test_support.h"

namespace {

// A quad as whole design units and texels.
struct unit_quad {
  float x1, y1, x2, y2, s1, t1, s2, t2;
  bool operator==(const unit_quad&) const = default;
  friend void PrintTo(const unit_quad& q, std::ostream* os)
  {
    *os << "x " << q.x1 << ".." << q.x2 << " y " << q.y1 << ".." << q.y2 << " s " << q.s1 << ".." << q.s2 << " t "
        << q.t1 << ".." << q.t2;
  }
};

std::vector<unit_quad> quads_of(const btn_layout& f)
{
  std::vector<unit_quad> v;
  for (int k = 0; k < BTN_layout_quads(f); ++k) {
    const ogl_quad q = BTN_layout_quad(f, k);
    v.push_back({q.x1, q.y1, q.x2, q.y2, q.s1 * 512, q.t1 * 512, q.s2 * 512, q.t2 * 512});
  }
  return v;
}

class FramesLayout : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    f_ = std::make_unique<btn_layout>();
  }
  TempDir dir_;
  std::unique_ptr<btn_layout> f_;
};

TEST_F(FramesLayout, ColumnFrameOfTheScrollBar)
{
  ASSERT_TRUE(BTN_frame0_layout(6, 100, 200, 30, f_.get()));
  const std::vector<unit_quad> want = {
      {90, 181, 110, 191, 102, 248, 122, 258},  // bottom cap
      {90, 191, 110, 209, 102, 258, 122, 276},  // one tile, cut to 18
      {90, 209, 110, 219, 102, 278, 122, 288},  // top cap
  };
  EXPECT_EQ(quads_of(*f_), want);
  // 31 rounds its half to 16: one full tile and an empty one, left out.
  ASSERT_TRUE(BTN_frame0_layout(6, 100, 200, 31, f_.get()));
  ASSERT_EQ(f_->rows.count, 3);
  EXPECT_EQ(f_->rows.slice[1].u0, 10);
  EXPECT_EQ(f_->rows.slice[1].u1, 30);
  EXPECT_FALSE(BTN_frame0_layout(7, 100, 200, 30, f_.get()));
}

TEST_F(FramesLayout, BarOfAPushButton)
{
  ASSERT_TRUE(BTN_frame1_layout(2, 100, 50, 61, f_.get()));
  const std::vector<unit_quad> want = {
      {69, 37, 79, 63, 304, 486, 314, 512},
      {79, 37, 111, 63, 314, 486, 346, 512},
      {111, 37, 121, 63, 314, 486, 324, 512},
      {121, 37, 131, 63, 346, 486, 356, 512},
  };
  EXPECT_EQ(quads_of(*f_), want);
}

TEST_F(FramesLayout, BarTypesShiftAndWidenAsTheirTableSays)
{
  ASSERT_TRUE(BTN_frame1_layout(1, 100, 50, 40, f_.get()));  // the title bar sits 3 lower
  EXPECT_EQ(quads_of(*f_)[0].y1, 50 - 3 - 13);
  EXPECT_EQ(quads_of(*f_)[0].t2, 513);  // one row past the atlas, clamped to its edge
  ASSERT_TRUE(BTN_frame1_layout(9, 100, 50, 40, f_.get()));  // entry fields reach 2 further each way
  EXPECT_EQ(quads_of(*f_).front().x1, 78);
  EXPECT_EQ(quads_of(*f_).back().x2, 122);
  for (const int type : {-1, 6, 12}) EXPECT_FALSE(BTN_frame1_layout(type, 0, 0, 10, f_.get())) << type;
}

TEST_F(FramesLayout, NineCellFrameOfAnInsetPanel)
{
  ASSERT_TRUE(BTN_frame2_layout(15, 10, 10, 100, 100, f_.get()));
  const std::vector<unit_quad> q = quads_of(*f_);
  ASSERT_EQ(q.size(), 16u);
  // Columns and rows alike: corner 0..40, tile 40..60, tile cut to 18, corner 78..118.
  const float u[5] = {0, 40, 60, 78, 118};
  const float tx0[4] = {0, 40, 40, 60}, tx1[4] = {40, 60, 58, 100};
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      const unit_quad want = {1 + u[c],      -4 + u[r],      1 + u[c + 1],   -4 + u[r + 1],
                              405 + tx0[c], 358 + tx0[r], 405 + tx1[c], 358 + tx1[r]};
      EXPECT_EQ(q[c * 4 + r], want) << "column " << c << " row " << r;
    }
  }
  // 50 high: the corners overlap between 28 and 40 and the middle row is empty.
  ASSERT_TRUE(BTN_frame2_layout(15, 10, 10, 100, 50, f_.get()));
  ASSERT_EQ(f_->rows.count, 2);
  EXPECT_EQ(f_->rows.slice[0].u1, 40 * 1.0f);
  EXPECT_EQ(f_->rows.slice[1].u0, 28);
  EXPECT_FALSE(BTN_frame2_layout(19, 0, 0, 10, 10, f_.get()));
}

TEST_F(FramesLayout, FullWindowFrameCountsItsQuads)
{
  ASSERT_TRUE(BTN_frame2_layout(11, 0, 0, 1024, 768, f_.get()));
  EXPECT_EQ(f_->cols.count, 51);
  EXPECT_EQ(f_->rows.count, 38);
}

TEST_F(FramesLayout, TitleSitsAtTheTopCentre)
{
  float x, y;
  BTN_frame2_title(11, 0, 0, 400, 220, "Mail", &x, &y);
  EXPECT_EQ(x, 200 - 21 / 2.0f);
  EXPECT_EQ(y, 207);
  BTN_frame2_title(13, 10, 10, 100, 100, "", &x, &y);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 94);
}

TEST_F(FramesLayout, SubWindowDefaultsFillTheRestOfTheWindow)
{
  mnw.win_dx = 600;
  mnw.win_dy = 400;
  float x = -1, y = -1, dx = -1, dy = -1;
  BTN_subwin_place(0, &x, &y, &dx, &dy);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(dx, 580);
  EXPECT_EQ(dy, 362);
  x = 50, y = -3, dx = -1, dy = -1;
  BTN_subwin_place(30, &x, &y, &dx, &dy);
  EXPECT_EQ(dx, 540);
  EXPECT_EQ(dy, 332);
}

TEST_F(FramesLayout, CloseBoxesAtTheTopCorners)
{
  const ogl_quad left = BTN_zap_box_quad(0, 0, 600, 400);
  EXPECT_EQ(left.x1, 7);
  EXPECT_EQ(left.x2, 25);
  EXPECT_EQ(left.y1, 381);
  EXPECT_EQ(left.y2, 399);
  EXPECT_FLOAT_EQ(left.s1 * 512, 120);
  EXPECT_FLOAT_EQ(left.t1 * 512, 178);
  const ogl_quad right = BTN_zap_box_quad(1, 1, 600, 400);
  EXPECT_EQ(right.x1, 575);
  EXPECT_FLOAT_EQ(right.t1 * 512, 197);
  EXPECT_FLOAT_EQ(right.t2 * 512, 215);
}

TEST_F(FramesLayout, BadFrameTypesEndWithTheirAlerts)
{
  AlertCapture alerts;
  EXPECT_THROW(BTN_frame1(6, 0, 0, 10, 0), XException);
  EXPECT_EQ(alerts.last_first_line(), "Bad BTN_frame1 call!");
  EXPECT_EQ(alerts.alerts().back().file, "HL_BTN");
  EXPECT_THROW(BTN_frame2(20, 0, 0, 10, 10, "Weather"), XException);
  EXPECT_EQ(alerts.last_first_line(), "Bad BTN_frame2 call!");
  EXPECT_EQ(alerts.alerts().back().lines[3], "Weather");
  EXPECT_THROW(BTN_frame0(5, 100, 200, 30), XException);
  EXPECT_EQ(alerts.last_first_line(), "Bad BTN_frame0 call!");
  EXPECT_THROW(BTN_frame0(6, 100.5f, 200, 30), XException);
  EXPECT_EQ(alerts.last_first_line(), "BTN_frame0 non-int x_center!");
  EXPECT_THROW(BTN_frame0(6, 100, 199.5f, 30), XException);
  EXPECT_EQ(alerts.last_first_line(), "BTN_frame0 non-int y_center!");
}

TEST_F(FramesLayout, RunsLongerThanTheirLimitAreRefused)
{
  AlertCapture alerts;
  btn_run run;
  EXPECT_THROW(BTN_three_slice(5000, 16, 7, &run), XException);
  EXPECT_EQ(alerts.last_first_line(), "Frame too long to draw! (max is 1024 pieces)");
}

// ---------------------------------------------------------------- labels

TEST_F(FramesLayout, LabelSplitsAtTheLastBarAndBrace)
{
  struct split_case {
    std::string label0, left, right, help;
  };
  const split_case cases[] = {
      {"|English", "", "English", ""},
      {"auto-set multiplayer IP addresses|", "auto-set multiplayer IP addresses", "", ""},
      {"G|(m/s, controlled by planet mu and radius)", "G", "(m/s, controlled by planet mu and radius)", ""},
      {"download|% { This is what percentage", "download", "% ", "This is what percentage"},
      {"left { help with a | inside", "left { help with a ", "", "help with a | inside"},
      {"plain", "plain", "", ""},
      {"x|y {", "x", "y ", ""},
      {"", "", "", ""},
  };
  for (const split_case& c : cases) {
    std::string l1 = "old", l2 = "old", h = "old";
    label0to12h(c.label0, &l1, &l2, &h);
    EXPECT_EQ(l1, c.left) << c.label0;
    EXPECT_EQ(l2, c.right) << c.label0;
    EXPECT_EQ(h, c.help) << c.label0;
  }
}

TEST_F(FramesLayout, LongLabelsBreakAtTheSeparatorNearestTheMiddle)
{
  struct line_case {
    int side;
    std::string label0, line1, line2;
    int lines;
  };
  const line_case cases[] = {
      {BTN_LABEL_RIGHT, "Aurora Borealis visible ", "Aurora Borealis", "visible ", 2},
      {BTN_LABEL_LEFT, "twelve chars", "twelve chars", "", 1},
      {BTN_LABEL_LEFT, "-a label that stays in one line", "a label that stays in one line", "", 1},
      {BTN_LABEL_VALUE, "Aurora Borealis visible ", "Aurora Borealis visible ", "", 1},
      {BTN_LABEL_LEFT, "thirteenchars", "thirteenchars", "", 1},        // nowhere to break
      {BTN_LABEL_LEFT, "ab cd-ef/ghij kl", "ab cd-ef", "ghij kl", 2},  // 8 is the middle
      {BTN_LABEL_LEFT, "abcdefghijklm ", "abcdefghijklm ", "", 1},     // only at the last character
      {BTN_LABEL_LEFT, "", "", "", 0},
  };
  for (const line_case& c : cases) {
    std::string l1, l2;
    float dy = -1;
    EXPECT_EQ(BTN_label_lines(c.side, c.label0, &l1, &l2, &dy), c.lines) << c.label0;
    EXPECT_EQ(l1, c.line1) << c.label0;
    EXPECT_EQ(l2, c.line2) << c.label0;
    EXPECT_EQ(dy, c.lines == 2 ? 5 : 0) << c.label0;
  }
}

}  // namespace
