// Drum counters and see-through tapes: which digit each drum shows, where
// ticks and labels go, and that a value with no end never holds the frame.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "legacy_fixture.h"

namespace {

using LegacyTapes = LegacyTest;

std::vector<OLD_draw> of(OLD_draw_kind k) { return LegacyTest::drawn(k); }

// The digit value each drum shows, from its texel centre row.
std::vector<float> drums(float v, int dig)
{
  OLD_rec.calls.clear();
  OLD_plot_solid_tape_group(0, 0, v, dig);
  std::vector<float> out;
  for (const OLD_draw& d : of(OLD_draw_kind::tape)) out.push_back(((d.t1 + d.t2) / 2 - 271.0f) / 9.0f);
  return out;
}

TEST_F(LegacyTapes, DrumsRollOnlyPastNine)
{
  struct drum_case {
    float v;
    int dig;
    std::vector<float> want;
  };
  const drum_case cases[] = {
      {1999.5f, 4, {1.5f, 9.5f, 9.5f, 9.5f}}, {1990.0f, 4, {1, 9, 9, 0}},   {1239.5f, 4, {1, 2, 3.5f, 9.5f}},
      {12345.0f, 4, {2, 3, 4, 5}},           {-0.4f, 1, {0.4f}},
  };
  for (const drum_case& c : cases) {
    const auto got = drums(c.v, c.dig);
    ASSERT_EQ(got.size(), c.want.size()) << c.v;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.want[k], 1e-3f) << c.v << " drum " << k;
  }
  const auto minus = of(OLD_draw_kind::minus);
  ASSERT_EQ(minus.size(), 1u);
  EXPECT_EQ(minus[0].x, -4.0f);
  EXPECT_EQ(minus[0].w, 3.0f);
  EXPECT_EQ(minus[0].s1, 81.0f);
  EXPECT_EQ(minus[0].t2, 129.0f);
  EXPECT_TRUE(drums(std::numeric_limits<float>::infinity(), 4).size() == 4u);
}

// The labels of a clear tape as text, in drawing order.
std::vector<std::string> labels()
{
  // Each tick goes out before its label: a tick ends the label before it.
  std::vector<std::string> out;
  std::string cur;
  for (const OLD_draw& d : of(OLD_draw_kind::glyph)) {
    static const char* table = " 0123456789AaBbCcDdEeFfGgHhIiJjKk";
    if (d.id == 74 || d.id == 79) {  // ticks: '_' and '|'
      if (!cur.empty()) out.push_back(cur), cur.clear();
      continue;
    }
    cur += d.id == 85 ? '.' : d.id < 33 ? table[d.id] : '?';
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool has(const std::vector<std::string>& v, const std::string& s)
{
  for (const auto& x : v)
    if (x == s) return true;
  return false;
}

TEST_F(LegacyTapes, ClearTapesTicksAndLabels)
{
  // Vertical tape without negatives: no tick below 0.
  OLD_plot_clear_tape(0, 1, -13, 9, 0, 57, -999, 0.0f, 1, 5, 10, 1, 0, OLD_CS_N);
  for (const OLD_draw& d : of(OLD_draw_kind::glyph)) {
    if (d.id == 74) {
      EXPECT_GE(d.y, -2.0f);
    }
  }
  // With negatives: the tick at -10 is labelled 010.
  OLD_rec.calls.clear();
  OLD_plot_clear_tape(0, 1, -13, 9, 0, 57, -999, 0.0f, 1, 10, 5, 2, 0, OLD_CS_N);
  EXPECT_TRUE(has(labels(), "010"));
  // The heading tape around north, and a label of exactly 360.
  OLD_rec.calls.clear();
  OLD_plot_clear_tape(0, -1, 0, 0, 0, 60, -999, 0.0f, 5, 10, 5, 0, 0, OLD_CS_N);
  const auto north = labels();
  EXPECT_TRUE(has(north, "350"));
  EXPECT_TRUE(has(north, "000"));
  EXPECT_TRUE(has(north, "010"));
  OLD_rec.calls.clear();
  OLD_plot_clear_tape(0, -1, 0, 0, 0, 20, -999, 360.0f, 5, 10, 2, 0, 0, OLD_CS_N);
  EXPECT_TRUE(has(labels(), "360"));
  // Mach: whole values only.
  OLD_rec.calls.clear();
  OLD_plot_clear_tape(0, 1, -13, 10, 0, 60, -999, 0.5f, 0.1f, 1, 50, 1, 0, OLD_CS_N);
  EXPECT_EQ(labels(), (std::vector<std::string>{"000", "001"}));
  // Thousands.
  OLD_rec.calls.clear();
  OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, 1000.0f, 100, 100, 0.5f, 1, 0, OLD_CS_N);
  const auto radalt = labels();
  EXPECT_TRUE(has(radalt, "900"));
  EXPECT_TRUE(has(radalt, "1.0k"));
  // Its point stands one pixel below the digits, as a read-out's point does:
  // on their row it runs into the foot of a "1" and "1.6k" reads "16k".
  const auto glyphs = of(OLD_draw_kind::glyph);
  int points = 0;
  for (size_t k = 1; k + 1 < glyphs.size(); ++k) {
    if (glyphs[k].id != 85) continue;
    ++points;
    EXPECT_EQ(glyphs[k].x, glyphs[k - 1].x + 3.0f);
    EXPECT_EQ(glyphs[k].y, glyphs[k - 1].y - 1.0f);
    EXPECT_EQ(glyphs[k + 1].y, glyphs[k - 1].y) << "the second digit on the first one's row";
  }
  EXPECT_GT(points, 0);
  // No pointer for a negative colour; an exclusion band keeps labels away.
  OLD_rec.calls.clear();
  OLD_plot_clear_tape(43, -1, -12, 11, 0, 62, 10, 100.0f, 5, 10, 2, 1, 0, OLD_CS_N);
  EXPECT_TRUE(of(OLD_draw_kind::line).empty());
  int ticks_near = 0;
  for (const OLD_draw& d : of(OLD_draw_kind::glyph)) {
    if (d.id == 74) ticks_near += d.y + 2 >= -13 && d.y + 2 <= 13;
    else {
      EXPECT_TRUE(d.y + 5 > 13 || d.y + 5 < -13) << d.y;
    }
  }
  EXPECT_GT(ticks_near, 0);
}

TEST_F(LegacyTapes, GroundBandAndEndlessInput)
{
  flt[0].y_agl_mtr = 0.0f;
  OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, 0.0f, 1, 5, 10, 1, 2, OLD_CS_N);
  const auto fills = of(OLD_draw_kind::fill);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].colour, 54);
  EXPECT_EQ(fills[0].h, 58.0f);
  EXPECT_EQ(fills[1].colour, 64);
  EXPECT_EQ(fills[1].y, 0.0f);
  for (float v : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN(), 1.0e30f}) {
    OLD_rec.calls.clear();
    OLD_plot_clear_tape(0, 1, -13, 9, 0, 57, -999, v, 0.5f, 1, 20, 2, 0, OLD_CS_N);
    EXPECT_LE(of(OLD_draw_kind::glyph).size(), 40u * 4u) << v;
  }
}

}  // namespace
