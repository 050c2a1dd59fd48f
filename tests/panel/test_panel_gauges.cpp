// The gauge frame through the panel's recorder: which codes are lit, powered
// and given a drawn scale, the custom gauges of the aircraft, the adaptive
// scale's intervals and labels for dials of every size and direction, and
// the adaptive vertical speed indicators.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cmath>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "p_gauge.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocation hooks (its runtime provides them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#define GAUGE_TEST_COUNTS_ALLOCATIONS 1
#endif

namespace {
constexpr int SLOT = 3;
constexpr float WIN_X = 200.0f, WIN_Y = 100.0f;
constexpr float GLYPH = 10.0f;  // number strip 160 pixels wide: 16 cells of 10

class Gauges : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    PANEL_rec_start(0);
    ins_index = SLOT, ins_size = 1.0f;
    mnw.win_x = WIN_X, mnw.win_y = WIN_Y;
    set_layer_sizes(SLOT, 160.0f, 64.0f, 256.0f, 64.0f);
    ren.view_bmp_avail[0] = 0;
    veh_struct& v = veh[0];
    for (int c = 0; c < ACF_CUS_GAUGES; ++c) {
      v.cus_rnd_use[c] = v.cus_non_lin[c] = v.cus_rnd_mirror[c] = v.cus_dig_use[c] = 0;
    }
    nav.mode_ecam = 0;
    flt[0].fail_stat[44] = 0;
    set_engines({0});
    power(1);
  }

  static void power(int avionics)
  {
    stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    stg.avionics = avionics;
  }
  static void radii(int type, float xc, float yc, float tic, float num)
  {
    cus_dat_1[type] = xc, cus_dat_2[type] = yc, cus_dat_3[type] = tic, cus_dat_4[type] = num;
  }
  static void draw(int type, int en = 0, int side = 0)
  {
    ins_type = type;
    PANEL_rec.calls.clear();
    update_eng_asi(en, side);
  }
  static std::vector<PANEL_draw> ticks()
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell))
      if (d.frame == static_cast<int>(NUM_tick)) out.push_back(d);
    return out;
  }
  // The scale's labels as read on the dial, left to right: digits follow
  // each other one glyph apart on a line, the point closes a label.
  static std::vector<std::string> labels()
  {
    std::vector<std::string> out;
    std::vector<PANEL_draw> cur;
    const auto close = [&] {
      if (cur.empty()) return;
      std::sort(cur.begin(), cur.end(), [](const PANEL_draw& a, const PANEL_draw& b) { return a.x < b.x; });
      std::string s;
      for (const PANEL_draw& d : cur)
        s += d.frame == static_cast<int>(NUM_period) ? '.' : static_cast<char>('0' + d.frame);
      out.push_back(s);
      cur.clear();
    };
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell)) {
      if (d.frame == static_cast<int>(NUM_tick)) {
        close();
        continue;
      }
      if (d.frame == static_cast<int>(NUM_period)) {
        cur.push_back(d);
        close();
        continue;
      }
      if (!cur.empty() && (cur.back().y != d.y || cur.back().x + GLYPH != d.x)) close();
      cur.push_back(d);
    }
    close();
    return out;
  }
};

// The scale of a record set by hand, as a family would leave it.
struct ScaleCase {
  const char* what;
  int round, vvi, values;
  float lo_val, hi_val, lo_ang, hi_ang, num_rad;
  float range, step, modnum, units;
  std::vector<std::string> labels;
  int ticks;  // -1: not checked
};

class GaugeScale : public Gauges {
protected:
  void scale(const ScaleCase& c)
  {
    constexpr int TYPE = 294;
    ins_type = TYPE;
    radii(TYPE, 0, 0, c.num_rad - 8.0f, c.num_rad);
    GAUGE_defaults();
    GAUGE_record& g = GAUGE_now;
    g.is_round = c.round, g.is_vvi = c.vvi, g.labels_are_values = c.values;
    g.lo_val_ned = c.lo_val, g.hi_val_ned = c.hi_val, g.lo_ang_ned = c.lo_ang, g.hi_ang_ned = c.hi_ang;
    PANEL_rec.calls.clear();
    GAUGE_draw_scale(0, nullptr);
  }
};

TEST_F(GaugeScale, IntervalsAndLabelsFollowTheDialsSize)
{
  std::vector<std::string> rpm, by20, rev;
  for (int k = 0; k <= 30; k += 5) rpm.push_back(std::to_string(k));
  for (int k = 0; k <= 100; k += 20) by20.push_back(std::to_string(k));
  for (int k = 0; k <= 35; k += 5) rev.push_back(std::to_string(k));
  const ScaleCase cases[] = {
      {"270-degree RPM dial", 1, 0, 0, 0, 3240, -135, 135, 30, 3582, 100, 500, 100, rpm, 34},
      {"N1, labels are the values", 1, 0, 1, 0, 100, -135, 135, 30, 110.6f, 5, 20, 1, by20, 21},
      {"EPR", 1, 0, 1, 1.0f, 1.7f, -135, 135, 30, 0.774f, 0.02f, 0.1f, 1,
       {"1.00", "1.10", "1.20", "1.30", "1.40", "1.50", "1.60", "1.70"}, 36},
      {"Mach", 1, 0, 1, 0, 0.9f, 0, 330, 30, 0.9f, 0.05f, 0.2f, 1, {".0", ".20", ".40", ".60", ".80"}, -1},
      {"vertical speed, 320 degrees", 1, 1, 0, -2000, 2000, 110, 430, 30, 4062, 200, 1000, 100,
       {"20", "10", "0", "10", "20"}, 21},
      {"one turn labelled of 500 degrees", 1, 0, 0, 0, 500, 0, 500, 30, 344.7f, 10, 50, 10, rev, 37},
      {"anticlockwise half dial: a is 240", 1, 0, 0, 0, 160, 160, 40, 30, 187.6f, 5, 20, 10,
       {"0", "2", "4", "6", "8", "10", "12", "14", "16"}, 33},
      {"small label radius: coarser", 1, 0, 0, 0, 3240, -135, 135, 15, 5066, 200, 1000, 100,
       {"0", "10", "20", "30"}, 18},
      {"linear: not normalised, no ticks", 0, 0, 0, 0, 100, -50, 34, 30, 100, 5, 20, 10,
       {"0", "2", "4", "6", "8", "10"}, 21},
      {"reversed ends: nothing", 1, 0, 0, 100, 0, 0, 330, 30, -100, 0.02f, 0.1f, 0.1f, {}, 0},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    scale(c);
    const GAUGE_record& g = GAUGE_now;
    EXPECT_NEAR(g.range, c.range, std::fabs(c.range) * 0.001f);
    EXPECT_FLOAT_EQ(g.step, c.step);
    EXPECT_FLOAT_EQ(g.modnum, c.modnum);
    EXPECT_FLOAT_EQ(g.units, c.units);
    EXPECT_EQ(labels(), c.labels);
    if (c.ticks >= 0) {
      EXPECT_EQ(g.ticks, c.ticks);
    }
    if (!c.round) {
      EXPECT_TRUE(ticks().empty());
    }
  }
}

TEST_F(GaugeScale, LowEndMovesToALabelExceptOnVerticalSpeedDials)
{
  ScaleCase c{"", 1, 0, 0, 30, 180, 0, 330, 30, 0, 0, 0, 0, {}, -1};
  scale(c);  // labels every 20
  EXPECT_FLOAT_EQ(GAUGE_now.lo_val_ned, 40.0f);
  EXPECT_FLOAT_EQ(GAUGE_now.lo_val_lab, 40.0f);
  c.lo_val = -2500, c.hi_val = 2500, c.vvi = 1;
  scale(c);  // labels every 1000
  EXPECT_FLOAT_EQ(GAUGE_now.lo_val_ned, -2500.0f);
  c.vvi = 0;
  scale(c);
  EXPECT_FLOAT_EQ(GAUGE_now.lo_val_ned, -3000.0f);  // halves away from zero
}

// Scales whose values the tick loop cannot walk: it ends, and never draws
// more than a turn's worth.
TEST_F(GaugeScale, TickLoopEndsOnEveryScale)
{
  const struct {
    const char* what;
    float lo, hi;
    int most;
  } cases[] = {
      {"ends near ten million, range near 1", 1.0e7f, 1.0e7f + 1.0f, 2},
      {"far larger than the face", 0.0f, 1.0e12f, GAUGE_TICKS_MAX},
      {"ends beyond any float", -INFINITY, INFINITY, GAUGE_TICKS_MAX},
      {"ends no number", NAN, NAN, GAUGE_TICKS_MAX},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    scale({k.what, 1, 0, 0, k.lo, k.hi, 0, 330, 30, 0, 0, 0, 0, {}, -1});
    EXPECT_LE(GAUGE_now.ticks, k.most);
    EXPECT_LE(static_cast<int>(ticks().size()), k.most);
  }
  scale({"", 1, 0, 0, 0.0f, 1.0e12f, 0, 330, 30, 0, 0, 0, 0, {}, -1});
  EXPECT_EQ(GAUGE_now.ticks, GAUGE_TICKS_MAX);
}

// Ticks sit on the tick radius and labels on the label radius, both at the
// needle law's angle, scaled with the instrument.
TEST_F(GaugeScale, TicksAndLabelsLieWhereTheNeedlePoints)
{
  constexpr int TYPE = 294;
  ins_size = 2.0f;
  ins_type = TYPE;
  radii(TYPE, 4, -3, 25, 15);  // label radius 30 at size 2
  GAUGE_defaults();
  GAUGE_record& g = GAUGE_now;
  g.is_round = 1, g.xc = 4, g.yc = -3;
  g.lo_val_ned = 0, g.hi_val_ned = 3240, g.lo_ang_ned = -135, g.hi_ang_ned = 135;
  PANEL_rec.calls.clear();
  GAUGE_draw_scale(0, nullptr);
  const float cx = WIN_X + 8.0f, cy = WIN_Y - 6.0f, dx = 2.0f * GLYPH;
  ASSERT_FLOAT_EQ(g.step, 100.0f);

  const std::vector<PANEL_draw> t = ticks();
  ASSERT_EQ(t.size(), 34u);
  for (int k : {0, 5, 15, 32}) {
    SCOPED_TRACE(k);
    const float a = val_to_ang(-1, 0, -135, 3240, 135, 0, 100.0f * k) * con.degtorad;
    EXPECT_FLOAT_EQ(t[k].x, PANEL_whole(cx + 50.0f * std::sin(a)));
    EXPECT_FLOAT_EQ(t[k].y, PANEL_whole(cy + 50.0f * std::cos(a)) - 12.0f);  // the cell's foot, 6 pixels scaled
    EXPECT_EQ(t[k].row, k % 5 == 0 ? 0 : 1);  // labelled ticks in row 0
  }

  // "15" at 1500: two digits, half a glyph left of the anchor; tens in row 1.
  std::vector<PANEL_draw> digits;
  for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell))
    if (d.frame != static_cast<int>(NUM_tick)) digits.push_back(d);
  const float a = val_to_ang(-1, 0, -135, 3240, 135, 0, 1500.0f) * con.degtorad;
  const float ax = PANEL_whole(cx + 30.0f * std::sin(a)), ay = PANEL_whole(cy + 30.0f * std::cos(a));
  ASSERT_GE(digits.size(), 6u);
  // Labels 0, 5, 10, 15: cells 0 | 1 | 2, 3 | 4, 5.
  EXPECT_EQ(digits[4].frame, 1);
  EXPECT_EQ(digits[5].frame, 5);
  EXPECT_FLOAT_EQ(digits[4].x, ax - dx / 2.0f);
  EXPECT_FLOAT_EQ(digits[5].x, ax + dx / 2.0f);
  EXPECT_FLOAT_EQ(digits[4].y, ay - 12.0f);
  EXPECT_EQ(digits[4].row, 1);
  EXPECT_EQ(digits[5].row, 0);
}

// A linear gauge's "angles" are pixels up from its centre: labels start at
// the label offset right of it, whatever their width, and no ticks are drawn.
TEST_F(GaugeScale, LinearLabelsStandRightOfTheMark)
{
  scale({"", 0, 0, 0, 0, 100, -50, 34, 30, 0, 0, 0, 0, {}, -1});
  const std::vector<PANEL_draw> cells = REC_of(PANEL_draw_kind::number_cell);
  ASSERT_EQ(cells.size(), 7u);  // 0, 2, 4, 6, 8 and the two digits of 10
  EXPECT_FLOAT_EQ(cells[0].x, WIN_X + 6.0f);
  EXPECT_FLOAT_EQ(cells[0].y, WIN_Y - 50.0f - 6.0f);
  EXPECT_FLOAT_EQ(cells[5].x, WIN_X + 6.0f);
  EXPECT_FLOAT_EQ(cells[5].y, WIN_Y + 34.0f - 6.0f);
  EXPECT_FLOAT_EQ(cells[6].x, WIN_X + 6.0f + GLYPH);
}

TEST_F(GaugeScale, ThreeDigitsAndPointsPlaceLikeTheFace)
{
  // EPR: "1.50" is three digits one glyph left of the anchor, the point 2.5
  // glyphs left of the pen's end and 2 pixels lower.
  scale({"", 1, 0, 1, 1.0f, 1.7f, -135, 135, 30, 0, 0, 0, 0, {}, -1});
  std::vector<PANEL_draw> cells;
  for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell))
    if (d.frame != static_cast<int>(NUM_tick)) cells.push_back(d);
  ASSERT_EQ(cells.size(), 8u * 4u);
  const PANEL_draw* l = &cells[5 * 4];  // 1.50
  const float a = GAUGE_angle(0, 1.5f) * con.degtorad;
  const float ax = PANEL_whole(WIN_X + 30.0f * std::sin(a)), ay = PANEL_whole(WIN_Y + 30.0f * std::cos(a));
  EXPECT_EQ(l[0].frame, 1);
  EXPECT_EQ(l[1].frame, 5);
  EXPECT_EQ(l[2].frame, 0);
  EXPECT_EQ(l[0].row, 2);
  EXPECT_FLOAT_EQ(l[0].x, ax - GLYPH);
  EXPECT_EQ(l[3].frame, static_cast<int>(NUM_period));
  EXPECT_FLOAT_EQ(l[3].x, ax + 2.0f * GLYPH - 2.5f * GLYPH);
  EXPECT_FLOAT_EQ(l[3].y, ay - 2.0f - 6.0f);
}

// Bands are strips in 0.1-radian steps that stop at their end; a mark is
// one quad; no band takes more than a turn.
TEST(GaugeArcs, StripSteps)
{
  const struct {
    const char* what;
    float from, to;
    int pairs;
  } cases[] = {
      {"a mark, 0.06 before to 0.06 after", 1.94f, 2.06f, 2},
      {"one radian", 0.0f, 1.0f, 11},
      {"just short of a step", 0.0f, 0.29f, 3},
      {"reversed", 2.0f, 1.0f, 0},
      {"a point", 1.0f, 1.0f, 1},
      {"angles of a hundred turns", -300.0f, 300.0f, 65},
      {"ends no number", NAN, 1.0f, 0},
      {"far from zero", 1.0e9f, 1.0e9f + 1.0f, 65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GAUGE_arc_steps({1, c.from, c.to, 10, 20}), c.pairs);
  }
}

TEST_F(Gauges, ClassificationPowerAndLighting)
{
  const struct {
    int type, avionics, bitmap, radius;
    int ecam, asi, mach, vvi, round, lit_all, lit_scale, draw_scale;
  } cases[] = {
      {74, 1, 0, 30, 0, 1, 0, 0, 1, 0, 0, 0},   // preset: scale painted on the face
      {80, 1, 0, 30, 0, 1, 0, 0, 1, 0, 0, 1},   // adaptive: never self-lit
      {86, 1, 0, 30, 0, 1, 1, 0, 1, 0, 0, 1},
      {527, 1, 0, 30, 0, 1, 0, 0, 1, 0, 0, 0},
      {80, 1, 1, 30, 0, 1, 0, 0, 1, 0, 0, 0},   // own panel bitmap
      {80, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0},    // no radii
      {440, 1, 0, 30, 0, 0, 0, 1, 1, 0, 0, 1},
      {584, 0, 0, 30, 0, 0, 0, 1, 1, 1, 1, 1},
      {294, 1, 0, 30, 0, 0, 0, 0, 1, 0, 1, 1},  // lit scale with avionics
      {294, 0, 0, 30, 0, 0, 0, 0, 1, 0, 0, 1},
      {294, 1, 1, 30, 0, 0, 0, 0, 1, 0, 1, 0},
      {196, 1, 1, 30, 1, 0, 0, 0, 1, 1, 1, 1},  // engine page keeps its scale
      {308, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},   // linear: no radii needed
      {575, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1},
      {205, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " avionics " << c.avionics << " bitmap " << c.bitmap);
    power(c.avionics);
    ren.view_bmp_avail[0] = c.bitmap;
    radii(c.type, 0, 0, c.radius, c.radius);
    GAUGE_classify(c.type);
    const GAUGE_record& g = GAUGE_now;
    EXPECT_EQ(g.is_ecam, c.ecam);
    EXPECT_EQ(g.is_asi, c.asi);
    EXPECT_EQ(g.is_mach, c.mach);
    EXPECT_EQ(g.is_vvi, c.vvi);
    EXPECT_EQ(g.is_round, c.round);
    EXPECT_EQ(g.lit_all, c.lit_all);
    EXPECT_EQ(g.lit_scale, c.lit_scale);
    EXPECT_EQ(g.draw_scale, c.draw_scale);
    EXPECT_EQ(g.scale_colour, c.lit_scale ? 42 : 0);
  }
}

TEST_F(Gauges, EnginePageAndSelfLitGaugesNeedTheirPageAndPower)
{
  radii(196, 0, 0, 30, 30);
  draw(196);
  EXPECT_FALSE(ticks().empty());
  EXPECT_FALSE(REC_of(PANEL_draw_kind::overlay).empty());  // drum and needle
  nav.mode_ecam = 1;
  draw(196);
  EXPECT_TRUE(PANEL_rec.calls.empty());  // not even the scale
  nav.mode_ecam = 0;
  power(0);
  draw(196);
  EXPECT_TRUE(PANEL_rec.calls.empty());
  flt[0].ENGN_bat_volt[0] = 0.05f;  // avionics on, bus at 5 %
  stg.avionics = 1;
  draw(196);
  EXPECT_TRUE(PANEL_rec.calls.empty());
}

TEST_F(Gauges, AdaptiveVerticalSpeedNeedles)
{
  radii(440, 0, 0, 30, 30);
  radii(584, 0, 0, 30, 30);
  const struct {
    int type;
    float fpm, ang;
  } cases[] = {
      {440, 0, 270}, {440, 1000, 350}, {440, -3000, 110}, {440, 2000, 430}, {584, 500, 285}, {584, -9000, 210},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.fpm);
    flt[0].vvi_ind_fpm = c.fpm;
    nav.vvi_hold_fpm = -1000.0f;
    draw(c.type);
    std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
    if (c.type == 584) {
      ASSERT_EQ(o.size(), 4u);
      EXPECT_EQ(o[0].layer, 3);  // the self-lit face first
      EXPECT_EQ(o[0].lit, 1);
      o.erase(o.begin());
    }
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[0].frame, 0);
    EXPECT_FLOAT_EQ(o[0].angle, c.ang);
    EXPECT_EQ(o[1].frame, 2);  // the autopilot marker
    EXPECT_FLOAT_EQ(o[1].angle, c.type == 440 ? 190.0f : 240.0f);
    EXPECT_EQ(o[2].frame, 1);  // the fixed piece, last
    EXPECT_FLOAT_EQ(o[2].angle, -90.0f);
    for (const PANEL_draw& d : o) EXPECT_EQ(d.lit, c.type == 584 ? 1 : 0);
  }
}

TEST_F(Gauges, AdaptiveVerticalSpeedWithoutAvionics)
{
  radii(440, 0, 0, 30, 30);
  radii(584, 0, 0, 30, 30);
  power(0);
  draw(584);
  EXPECT_TRUE(PANEL_rec.calls.empty());
  draw(440);
  const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[0].frame, 0);
  EXPECT_EQ(o[1].frame, 2);
  EXPECT_EQ(o[2].frame, 1);
  EXPECT_EQ(labels(), (std::vector<std::string>{"20", "10", "0", "10", "20"}));
  EXPECT_EQ(GAUGE_now.scale_colour, 0);
}

TEST_F(Gauges, CustomGaugeReplacesEndsAndReadoutFromTheNextFrame)
{
  radii(440, 0, 0, 30, 30);
  flt[0].vvi_ind_fpm = 500.0f;
  draw(440);
  EXPECT_FLOAT_EQ(REC_of(PANEL_draw_kind::overlay)[0].angle, 310.0f);
  EXPECT_FLOAT_EQ(GAUGE_now.dig_scale, 1.0f);  // 10 to the power of no decimals

  veh_struct& v = veh[0];
  v.cus_rnd_use[2] = 1;
  v.cus_rnd_lo_val[2] = -1000, v.cus_rnd_hi_val[2] = 1000;
  v.cus_rnd_lo_ang[2] = 0, v.cus_rnd_hi_ang[2] = 300;
  v.cus_dig_use[2] = 1;
  v.cus_dig_offset[2] = 3, v.cus_dig_scale[2] = 0.01f, v.cus_dig_dig[2] = 2, v.cus_dig_dec[2] = 1;
  draw(440);
  EXPECT_FLOAT_EQ(REC_of(PANEL_draw_kind::overlay)[0].angle, 225.0f);
  const GAUGE_record& g = GAUGE_now;
  EXPECT_FLOAT_EQ(g.dig_offset, 3.0f);
  EXPECT_FLOAT_EQ(g.dig_scale, 0.01f);
  EXPECT_EQ(g.dig_use, 2);
  EXPECT_EQ(g.dec_use, 1);
  EXPECT_EQ(labels(), (std::vector<std::string>{"10", "5", "0", "5", "10"}));

  // Another entry's custom gauge leaves these dials alone.
  v.cus_rnd_use[2] = v.cus_dig_use[2] = 0;
  v.cus_rnd_use[4] = 1;
  draw(440);
  EXPECT_FLOAT_EQ(REC_of(PANEL_draw_kind::overlay)[0].angle, 310.0f);
}

TEST_F(Gauges, CodesNoFamilyClaimsKeepTheDefaults)
{
  constexpr int UNCLAIMED = 1;
  radii(UNCLAIMED, 0, 0, 30, 30);
  draw(UNCLAIMED);
  const GAUGE_record& g = GAUGE_now;
  EXPECT_EQ(g.cus_sel, -1);
  EXPECT_EQ(g.lo_val_ned, 0.0f);
  EXPECT_EQ(g.hi_ang_ned, 0.0f);
  EXPECT_FLOAT_EQ(g.dig_scale, 1.0f);
  EXPECT_TRUE(REC_of(PANEL_draw_kind::overlay).empty());
  EXPECT_LE(ticks().size(), 2u);
}

#if defined(GAUGE_TEST_COUNTS_ALLOCATIONS)
std::atomic<int> g_allocs{0};
std::atomic<bool> g_counting{false};
void count_malloc(const volatile void*, size_t)
{
  if (g_counting) ++g_allocs;
}
void ignore_free(const volatile void*) {}
#endif

// A full panel rebuilds every scale every frame: drawing one allocates
// nothing (the recorder's room is made beforehand).
TEST_F(Gauges, ScaleAndNeedlesAllocateNothing)
{
#if defined(GAUGE_TEST_COUNTS_ALLOCATIONS)
  static const int installed = __sanitizer_install_malloc_and_free_hooks(count_malloc, ignore_free);
  ASSERT_NE(installed, 0);
  radii(81, 0, 0, 40, 30);
  radii(440, 0, 0, 30, 30);
  veh[0].Vso_kts = 45, veh[0].Vs_kts = 50, veh[0].Vfe_kts = 85, veh[0].Vno_kts = 125, veh[0].Vne_kts = 162;
  veh[0].Mmo = 0.3f;
  PANEL_rec.calls.clear();
  PANEL_rec.calls.reserve(4096);
  g_allocs = 0;
  g_counting = true;
  for (int t : {81, 440, 196}) {
    ins_type = t;
    update_eng_asi(0, 0);
  }
  g_counting = false;
  EXPECT_FALSE(PANEL_rec.calls.empty());
  EXPECT_EQ(g_allocs.load(), 0);
#else
  GTEST_SKIP() << "allocation hooks come with the address sanitizer";
#endif
}

}  // namespace
