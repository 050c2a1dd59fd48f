// The data window's set list places and limits, its graph (the recorded
// history drawn through the time and value maps), its peer slots, and the
// element report's lines for the flight model's values of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "WINDOWS_dat.h"

namespace {

// ---------------------------------------------------------------- set list

TEST(DataWindowSetList, ColumnsAndBlankRows)
{
  struct Case {
    int set;
    float x, y;
  } cases[] = {
      {0, 60, 680},   {1, 60, 662},  {2, 60, 626},    // a blank row before 2
      {29, 60, 32},                                   // 29 sets and 7 blanks below the top
      {30, 300, 680}, {37, 300, 536},                 // the second column starts again
      {62, 300, 14},  {63, 540, 680}, {94, 540, 50},  //
      {95, 780, 680}, {99, 780, 590}, {100, 780, 572}, {112, 780, 302},
  };
  for (const Case& c : cases) {
    float x = -1, y = -1;
    DAT_set_place(c.set, &x, &y);
    EXPECT_EQ(x, c.x) << "set " << c.set;
    EXPECT_EQ(y, c.y) << "set " << c.set;
  }
  // Set 100's number has a third digit, six units further left than 99's.
  EXPECT_EQ(DAT_set_number_digits(99), 2);
  EXPECT_EQ(DAT_set_number_digits(100), 3);
  EXPECT_EQ(DAT_set_number_x(99, 780), 756);
  EXPECT_EQ(DAT_set_number_x(100, 780), 750);
}

// The columns from the widest name of each: the fixed places while every
// name fits them; moved apart by the names when one does not, the room to
// spare shared alike; and when the window cannot hold them all, the widest
// cut to a common width, the others keeping theirs. Each column's names end before the next column's numbers
// (two digits left of the second and third columns, three of the fourth) and
// the last one's 12 short of the window's right edge.
TEST(DataWindowSetList, ColumnsMakeRoomForTheWidestNames)
{
  struct Case {
    const char* what;
    std::array<float, 4> widest, x, room;
  } cases[] = {
      {"fit", {142, 140, 136, 164}, {60, 300, 540, 780}, {142, 142, 136, 164}},
      {"none", {0, 0, 0, 0}, {60, 300, 540, 780}, {142, 142, 136, 164}},
      // 74 units to spare, a quarter to each column.
      {"one too wide", {170, 100, 120, 120}, {60, 346, 562, 804}, {188, 118, 138, 138}},
      {"too wide for the window", {180, 157, 170, 169}, {60, 304, 548, 798}, {146, 146, 146, 146}},
      {"one narrow", {180, 100, 170, 169}, {60, 319, 517, 782}, {161, 100, 161, 161}},
  };
  constexpr float kRight = 1024 - 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const dat_set_columns got = DAT_lay_out_set_columns(c.widest);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(got.x[k], c.x[k]);
      EXPECT_EQ(got.room[k], c.room[k]);
      // The name's end, the next numbers' start.
      const float end = got.x[k] + 68 + got.room[k];
      if (k < 3) EXPECT_LE(end + 6, got.x[k + 1] - (k + 1 == 3 ? 30 : 24));
      else EXPECT_LE(end, kRight);
    }
  }
}

// One entry a call: the lowest-numbered set goes, never one over the limit
// nor one at it.
TEST(DataWindowSetList, LimitClearsTheLowestSet)
{
  int sel[DATA_SETS] = {};
  for (int i : {7, 3, 40, 90, 112}) sel[i] = 1;
  DAT_limit_selection(sel, DATA_SETS, DAT_MOST_GRAPHED);
  EXPECT_EQ(std::count(sel, sel + DATA_SETS, 1), 5);
  sel[150] = 1;
  DAT_limit_selection(sel, DATA_SETS, DAT_MOST_GRAPHED);
  EXPECT_EQ(sel[3], 0);
  EXPECT_EQ(sel[150], 1);
  EXPECT_EQ(std::count(sel, sel + DATA_SETS, 1), 5);

  int shown[DATA_SETS] = {};
  for (int i = 10; i < 27; ++i) shown[i] = 1;
  DAT_limit_selection(shown, DATA_SETS, DAT_MOST_SHOWN);
  EXPECT_EQ(shown[10], 0);
  EXPECT_EQ(std::count(shown, shown + DATA_SETS, 1), 16);
}

// ---------------------------------------------------------------- graph

class DataGraph : public testing::Test {
protected:
  void SetUp() override
  {
    for (auto& slot : grf_data)
      for (auto& pos : slot)
        for (float& s : pos) s = no_apply;
    std::fill(std::begin(grf_time), std::end(grf_time), 0.0f);
    g = dat_graph();
    g.x_lo = 10;
    g.x_hi = 1014;
    g.y_lo = 152;
    g.y_hi = 700;
    g.y_c = (g.y_hi + g.y_lo) * 0.5f;
  }
  // Samples 0 .. n-1 at 20 a second from t0, slot s position k = f(time).
  void record(int s, int k, int n, float t0, float (*f)(float))
  {
    for (int t = 0; t < n; ++t) {
      grf_time[t] = t0 + 0.05f * static_cast<float>(t);
      grf_data[s][k][t] = f(grf_time[t]);
    }
  }
  dat_graph g;
};

float ramp(float t) { return 2 * t; }
float wave(float t) { return -40 + 10 * t; }

// Each piece starts at its sample's value on the time map: inverting the
// maps on the piece's ends gives back the recorded time and value.
TEST_F(DataGraph, CurvesRunThroughTheRecordedValues)
{
  record(0, 0, 400, 100, ramp);
  record(1, 3, 400, 100, wave);
  DAT_graph_scan(&g);
  EXPECT_FLOAT_EQ(g.mintime, 100);
  EXPECT_NEAR(g.maxtime, 119.95f, 1e-3);
  EXPECT_NEAR(g.maxdata[0], 2 * 119.95f, 1e-2);
  EXPECT_NEAR(g.maxdata[1], wave(119.95f), 1e-2);
  g.left_time = 105;
  DAT_graph_mouse(&g, 512, 400, 0.02f);
  std::vector<dat_segment> pieces;
  int cursor = -1;
  DAT_graph_curves(g, &pieces, &cursor);
  // 5 s of 20 samples a second, two curves.
  EXPECT_GE(pieces.size(), 198u);
  EXPECT_LE(pieces.size(), 202u);
  for (const dat_segment& p : pieces) {
    const float t = g.left_time + (p.x1 - g.x_lo) * g.d_t / (g.x_hi - g.x_lo);
    const float v = ((p.y1 - g.y_lo - 2) / ((g.y_hi - g.y_lo - 4) * 0.5f) - 1) * g.maxdata[p.slot];
    EXPECT_NEAR(v, p.slot == 0 ? ramp(t) : wave(t), 0.05f) << "slot " << p.slot << " at " << t;
    EXPECT_EQ(p.pos, p.slot == 0 ? 0 : 3);
    EXPECT_LT(p.x1, p.x2);
  }
  // The cursor sample lies under the mouse: the middle of the graph.
  ASSERT_GE(cursor, 0);
  EXPECT_NEAR(grf_time[cursor], 107.5f, 0.06f);
  EXPECT_EQ(DAT_curve_colour(0), 53);
  EXPECT_EQ(DAT_curve_colour(3), 43);
}

TEST_F(DataGraph, ZoomDoublesHeightsAndHiddenCurvesGo)
{
  record(2, 5, 200, 0, wave);
  DAT_graph_scan(&g);
  DAT_graph_mouse(&g, 512, 400, 0.02f);
  std::vector<dat_segment> one, two;
  int cursor = -1;
  DAT_graph_curves(g, &one, &cursor);
  g.zoom = 2;
  DAT_graph_curves(g, &two, &cursor);
  ASSERT_EQ(one.size(), two.size());
  ASSERT_FALSE(one.empty());
  const float mid = g.y_lo + 2 + (g.y_hi - g.y_lo - 4) * 0.5f;
  for (size_t i = 0; i < one.size(); ++i) EXPECT_NEAR(two[i].y1 - mid, 2 * (one[i].y1 - mid), 1e-3);
  g.show[2][5] = 0;
  DAT_graph_curves(g, &two, &cursor);
  EXPECT_TRUE(two.empty());
}

TEST_F(DataGraph, MouseScrollsAndClampsTheHistory)
{
  record(0, 0, 1000, 0, ramp);  // 0 to 49.95 s
  DAT_graph_scan(&g);
  g.left_time = 30;
  // Left of the graph: ten seconds of history back per second.
  for (int f = 0; f < 10; ++f) DAT_graph_mouse(&g, 2, 400, 0.1f);
  EXPECT_NEAR(g.left_time, 20, 1e-3);
  EXPECT_FLOAT_EQ(g.rel_time, 0);
  for (int f = 0; f < 100; ++f) DAT_graph_mouse(&g, 1020, 400, 0.1f);
  EXPECT_NEAR(g.left_time, 49.95f - 5, 1e-3);
  EXPECT_FLOAT_EQ(g.rel_time, 5);
  EXPECT_NEAR(g.look_time, 49.95f, 1e-3);
  // Above the graph the mouse moves nothing.
  DAT_graph_mouse(&g, 2, 800, 0.1f);
  EXPECT_NEAR(g.left_time, 49.95f - 5, 1e-3);
}

TEST_F(DataGraph, NoSamplesNoCurves)
{
  DAT_graph_scan(&g);
  DAT_graph_mouse(&g, 512, 400, 0.02f);
  // The axis starts at 0, not at the search's starting value.
  EXPECT_EQ(g.mintime, 0);
  EXPECT_EQ(g.maxtime, 0);
  EXPECT_EQ(g.left_time, 0);
  std::vector<dat_segment> pieces;
  int cursor = 5;
  DAT_graph_curves(g, &pieces, &cursor);
  EXPECT_TRUE(pieces.empty());
  EXPECT_EQ(cursor, -1);
  for (float m : g.maxdata) EXPECT_EQ(m, 1.0f);
}

// The strips the window draws, unthinned, are the pieces joined end to end
// and grouped by position: a history with gaps, a value that jumps, a hidden
// curve, the ring's newest samples written over its oldest, two slots. The
// cursor is the pieces' cursor, and the scan's figures stay those of a
// sample-by-sample search.
TEST_F(DataGraph, StripsAreThePiecesJoinedAndGroupedByPosition)
{
  record(0, 0, 400, 100, ramp);
  record(1, 3, 400, 100, wave);
  record(1, 0, 400, 100, [](float t) { return t < 110 ? 5.0f : -5.0f; });
  record(0, 6, 400, 100, wave);
  for (int t = 150; t < 170; ++t) grf_data[0][0][t] = no_apply;  // a gap
  grf_data[1][3][180] = no_apply;                                 // one missing sample
  // The ring has wrapped: samples 0 to 39 are newer than the rest.
  for (int t = 0; t < 40; ++t) grf_time[t] = 120 + 0.05f * static_cast<float>(t);
  for (int t = 400; t < GRF_SAMPLES; ++t) grf_time[t] = 0;
  g.show[0][6] = 0;
  DAT_graph_scan(&g);
  float lo = 9.9e9f, hi = 0, most[GRF_SLOTS] = {1, 1, 1, 1, 1};
  for (int s = 0; s < GRF_SLOTS; ++s)
    for (int k = 0; k < 8; ++k)
      for (int t = 0; t < GRF_SAMPLES; ++t)
        if (DAT_holds_value(grf_data[s][k][t])) {
          lo = std::min(lo, grf_time[t]), hi = std::max(hi, grf_time[t]);
          most[s] = std::max(most[s], std::fabs(grf_data[s][k][t]));
        }
  EXPECT_EQ(g.mintime, lo);
  EXPECT_EQ(g.maxtime, hi);
  for (int s = 0; s < GRF_SLOTS; ++s) EXPECT_EQ(g.maxdata[s], most[s]) << "slot " << s;

  for (float left : {100.0f, 105.0f, 116.0f}) {
    SCOPED_TRACE(left);
    g.left_time = left;
    DAT_graph_mouse(&g, 300, 400, 0.02f);
    std::vector<dat_segment> pieces;
    int piece_cursor = -1;
    DAT_graph_curves(g, &pieces, &piece_cursor);
    dat_strips st;
    DAT_graph_strips(g, 0, 0, 0, &st);
    EXPECT_EQ(DAT_graph_cursor(g), piece_cursor);
    // The pieces joined, position by position.
    std::vector<std::vector<float>> want[8];
    for (int k = 0; k < 8; ++k)
      for (size_t i = 0; i < pieces.size(); ++i) {
        const dat_segment& p = pieces[i];
        if (p.pos != k) continue;
        if (i > 0 && DAT_pieces_join(pieces[i - 1], p)) want[k].back().insert(want[k].back().end(), {p.x2, p.y2});
        else want[k].push_back({p.x1, p.y1, p.x2, p.y2});
      }
    size_t strips = 0;
    for (int k = 0; k < 8; ++k) {
      ASSERT_EQ(st.by_pos[k + 1] - st.by_pos[k], static_cast<int>(want[k].size())) << "position " << k;
      for (size_t j = 0; j < want[k].size(); ++j, ++strips) {
        const int i = st.by_pos[k] + static_cast<int>(j);
        const std::vector<float> got(st.xy.begin() + 2 * st.first[i], st.xy.begin() + 2 * (st.first[i] + st.count[i]));
        EXPECT_EQ(got, want[k][j]) << "position " << k << " strip " << j;
      }
    }
    // From 105 s the gap and the missing sample split their curves in two.
    if (left == 105.0f) {
      EXPECT_EQ(strips, 5u);
    }
  }
}

// The window builds its strips again only when their key changes: any one
// recorded value or time changed, two values swapped, the view scrolled or
// zoomed, a curve hidden, another pixel scale; the same history and view
// give the same key.
TEST_F(DataGraph, StripsKeyChangesWithTheHistoryAndTheView)
{
  record(0, 0, 400, 100, ramp);
  record(1, 3, 400, 100, wave);
  g.left_time = 105;
  auto key = [&](float scale = 1) {
    DAT_graph_scan(&g);
    return DAT_graph_strips_key(g, scale, 0.5f, 0.25f);
  };
  const uint64_t first = key();
  EXPECT_EQ(key(), first);
  struct Change {
    const char* name;
    void (*apply)(dat_graph*);
    void (*undo)(dat_graph*);
  } changes[] = {
      {"one value", [](dat_graph*) { grf_data[1][3][250] += 1e-3f; }, [](dat_graph*) { grf_data[1][3][250] -= 1e-3f; }},
      {"one time", [](dat_graph*) { grf_time[399] += 0.01f; }, [](dat_graph*) { grf_time[399] -= 0.01f; }},
      {"a sample recorded", [](dat_graph*) { grf_data[4][7][0] = 0; }, [](dat_graph*) { grf_data[4][7][0] = no_apply; }},
      {"two values swapped", [](dat_graph*) { std::swap(grf_data[0][0][10], grf_data[0][0][11]); },
       [](dat_graph*) { std::swap(grf_data[0][0][10], grf_data[0][0][11]); }},
      {"scrolled", [](dat_graph* d) { d->left_time += 0.05f; }, [](dat_graph* d) { d->left_time -= 0.05f; }},
      {"zoomed", [](dat_graph* d) { d->zoom = 2; }, [](dat_graph* d) { d->zoom = 1; }},
      {"a curve hidden", [](dat_graph* d) { d->show[1][3] = 0; }, [](dat_graph* d) { d->show[1][3] = 1; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    const float v = grf_data[1][3][250], t = grf_time[399];
    c.apply(&g);
    EXPECT_NE(key(), first);
    c.undo(&g);
    grf_data[1][3][250] = v;
    grf_time[399] = t;
    EXPECT_EQ(key(), first);
  }
  EXPECT_NE(key(2), first);
}

// Runs of points in one pixel column cut to the run's first, lowest, highest
// (in their order) and last points; shorter runs and other columns kept.
TEST(DataGraphStrip, RunsInOnePixelColumnFoldToTheirEndsAndExtremes)
{
  struct Case {
    const char* name;
    std::vector<float> xy;
    float scale, x0;
    std::vector<float> kept;
  } cases[] = {
      {"a run of six rising then falling", {10.0f, 5, 10.2f, 9, 10.4f, 1, 10.5f, 7, 10.7f, 2, 10.9f, 4, 11.1f, 6},
       1, 0, {10.0f, 5, 10.2f, 9, 10.4f, 1, 10.9f, 4, 11.1f, 6}},
      {"lowest before highest", {3.0f, 5, 3.1f, 0, 3.2f, 2, 3.3f, 8, 3.4f, 6, 4.5f, 1},
       1, 0, {3.0f, 5, 3.1f, 0, 3.3f, 8, 3.4f, 6, 4.5f, 1}},
      {"the ends are the extremes", {3.0f, 0, 3.1f, 2, 3.2f, 1, 3.3f, 2, 3.4f, 9, 5, 5},
       1, 0, {3.0f, 0, 3.4f, 9, 5, 5}},
      {"four to a column stay", {3.0f, 0, 3.1f, 2, 3.2f, 1, 3.3f, 2, 4.0f, 9, 5, 5},
       1, 0, {3.0f, 0, 3.1f, 2, 3.2f, 1, 3.3f, 2, 4.0f, 9, 5, 5}},
      {"columns of half a unit", {3.0f, 4, 3.1f, 0, 3.2f, 2, 3.3f, 9, 3.4f, 6, 3.6f, 5},
       2, 0, {3.0f, 4, 3.1f, 0, 3.3f, 9, 3.4f, 6, 3.6f, 5}},
      {"the same in columns of a unit", {3.0f, 4, 3.1f, 0, 3.2f, 2, 3.3f, 9, 3.4f, 6, 3.6f, 5},
       1, 0, {3.0f, 4, 3.1f, 0, 3.3f, 9, 3.6f, 5}},
      {"the column's offset splits the run", {2.3f, 0, 2.4f, 3, 2.5f, 1, 2.6f, 2, 2.7f, 9, 2.8f, 5},
       1, 0.5f, {2.3f, 0, 2.4f, 3, 2.5f, 1, 2.6f, 2, 2.7f, 9, 2.8f, 5}},
      {"no scale", {3.0f, 0, 3.1f, 2, 3.2f, 1, 3.3f, 2, 3.4f, 9}, 0, 0, {3.0f, 0, 3.1f, 2, 3.2f, 1, 3.3f, 2, 3.4f, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> xy = c.xy;
    xy.resize(2 * DAT_strip_fold(xy.data(), xy.size() / 2, c.scale, c.x0));
    EXPECT_EQ(xy, c.kept);
  }
}

// A curve's strip thinned: what is kept is a subsequence of the samples with
// the first and the last, and the kept line passes through the square of
// half side `tol` around every sample dropped.
struct thin_case {
  const char* name;
  std::vector<float> xy;
  float tol;
  size_t most_kept;  // points
};

std::vector<float> sampled(int n, float dx, float (*f)(int))
{
  std::vector<float> xy;
  for (int t = 0; t < n; ++t) xy.insert(xy.end(), {10 + dx * static_cast<float>(t), f(t)});
  return xy;
}

TEST(DataGraphStrip, ThinnedStripKeepsEverySampleWithinTheTolerance)
{
  const thin_case cases[] = {
      {"straight", sampled(1800, 0.557f, [](int t) { return 300 + 0.3f * static_cast<float>(t); }), 0.5f, 2},
      {"flat then a step", sampled(400, 0.5f, [](int t) { return t < 200 ? 300.0f : 500.0f; }), 0.5f, 4},
      {"dense sine", sampled(1800, 0.557f, [](int t) { return 400 + 200 * std::sin(0.05f * static_cast<float>(t)); }),
       0.5f, 900},
      {"spikes", sampled(300, 2.0f, [](int t) { return t % 7 == 0 ? 600.0f : 300.0f; }), 0.5f, 300},
      // A steep drop then a short climb, 0.15 apart: the line to the climb's
      // end passes the drop's square only beyond that end.
      {"steep drop crowded in a pixel", {10, 429.05f, 10.15f, 397.78f, 10.3f, 402.34f}, 0.25f, 3},
      {"x going back", {10, 300, 11, 301, 10.5f, 302, 12, 303, 13, 304}, 0.5f, 5},
      {"two points", {10, 300, 11, 500}, 0.5f, 2},
      {"no tolerance", sampled(50, 1.0f, [](int t) { return 300 + 0.1f * static_cast<float>(t * t); }), 0.0f, 50},
  };
  for (const thin_case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> kept = c.xy;
    DAT_strip_thin(&kept, c.tol);
    const size_t n = c.xy.size() / 2, m = kept.size() / 2;
    ASSERT_GE(m, 2u);
    EXPECT_LE(m, c.most_kept);
    EXPECT_EQ(kept[0], c.xy[0]);
    EXPECT_EQ(kept[1], c.xy[1]);
    EXPECT_EQ(kept[2 * m - 2], c.xy[2 * n - 2]);
    EXPECT_EQ(kept[2 * m - 1], c.xy[2 * n - 1]);
    // Walk the samples along the kept points.
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
      const float x = c.xy[2 * i], y = c.xy[2 * i + 1];
      if (k + 1 < m && kept[2 * k + 2] == x && kept[2 * k + 3] == y && i > 0) {
        ++k;
        continue;
      }
      if (kept[2 * k] == x && kept[2 * k + 1] == y) continue;
      ASSERT_LT(k + 1, m) << "sample " << i << " lies past the last point kept";
      const float x0 = kept[2 * k], y0 = kept[2 * k + 1], x1 = kept[2 * k + 2], y1 = kept[2 * k + 3];
      ASSERT_GT(x1, x0) << "sample " << i;
      // The kept line's heights over the sample's square, against the square.
      const float t = c.tol + 1e-3f;
      const float xa = std::max(x0, x - t), xb = std::min(x1, x + t);
      ASSERT_LE(xa, xb) << "sample " << i << " lies beside its kept line";
      const float ya = y0 + (y1 - y0) * (xa - x0) / (x1 - x0), yb = y0 + (y1 - y0) * (xb - x0) / (x1 - x0);
      EXPECT_LE(std::min(ya, yb), y + t) << "sample " << i << " at x " << x;
      EXPECT_GE(std::max(ya, yb), y - t) << "sample " << i << " at x " << x;
    }
    EXPECT_EQ(k, m - 1) << "the kept points are not samples in their order";
  }
}

// ---------------------------------------------------------------- peers

TEST(DataWindowPeers, AddressesKeepDigitsAndDots)
{
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"192,168,1,20", "192.168.1.20"},
      {"10.0.0.x", "10.0.0.."},
      {"host", "...."},
      {"127.0.0.1", "127.0.0.1"},
      {"", ""},
  };
  for (const Case& c : cases) {
    char s[IP_STR_DIM] = {};
    std::strcpy(s, c.typed);
    DAT_clean_address(s);
    EXPECT_STREQ(s, c.kept) << c.typed;
  }
  // A field filled to its last character gets its end there.
  char full[IP_STR_DIM];
  std::memset(full, '7', sizeof full);
  DAT_clean_address(full);
  EXPECT_EQ(std::strlen(full), static_cast<size_t>(IP_STR_DIM - 1));
}

TEST(DataWindowPeers, MasterSlotsExcludeMonitorsAndEachOther)
{
  struct Case {
    int clicked;
    std::vector<int> stay_on;
  } cases[] = {
      {14, {0, 8, 14, 19, 20, 21}},
      {17, {0, 8, 17, 19, 20, 21}},
      {9, {0, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21}},
      {18, {0, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21}},
      {19, {0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < PEER_SLOTS; ++s) net.use_ip[s] = s <= 21 ? 1 : 0;
    DAT_peer_box_clicked(c.clicked);
    for (int s = 0; s <= 21; ++s) {
      const bool on = std::find(c.stay_on.begin(), c.stay_on.end(), s) != c.stay_on.end() || s < 8;
      EXPECT_EQ(net.use_ip[s], on ? 1 : 0) << "clicked " << c.clicked << ", slot " << s;
    }
  }
  std::fill(std::begin(net.use_ip), std::end(net.use_ip), 0);
}

TEST(DataWindowPeers, RecentSendersWithinThirtySeconds)
{
  int ip = 0;
  ip_str_to_int(&ip, "127.0.0.5");
  EXPECT_EQ(DAT_recent_line(14, 100, 29.9f, ip),
            "Got a transmission from someone talking to a master machine, is external view from IP address "
            "127.0.0.5  29.9 seconds ago.");
  EXPECT_EQ(DAT_recent_line(3, 100, 1.25f, ip).find("a multiplayer in your multiplayer airplane 4 from IP"),
            std::string("Got a transmission from ").size());
  EXPECT_EQ(DAT_recent_line(14, 100, 30.0f, ip), "");
  EXPECT_EQ(DAT_recent_line(14, 0, 0.5f, ip), "");  // never heard
}

TEST(DataWindowPeers, CaptionsOfTheSlots)
{
  struct Case {
    int slot, first, second;
  } cases[] = {{0, 266, 0}, {8, 266, 700}, {9, 267, 0}, {12, 270, 0}, {13, 271, 701},
               {14, 272, 702}, {18, 276, 706}, {20, 278, 708}, {21, 15, 797}};
  for (const Case& c : cases) {
    int a = -1, b = -1;
    DAT_slot_texts(c.slot, &a, &b);
    EXPECT_EQ(a, c.first) << c.slot;
    EXPECT_EQ(b, c.second) << c.slot;
  }
}

TEST(DataWindowPeers, NoMasterReturnsTheAircraftToFullPhysics)
{
  std::fill(std::begin(net.use_ip), std::end(net.use_ip), 0);
  net.use_ip[15] = 1;
  flt[0].update_type = 2;
  DAT_release_network_flight();
  EXPECT_EQ(flt[0].update_type, 2);
  net.use_ip[15] = 0;
  DAT_release_network_flight();
  EXPECT_EQ(flt[0].update_type, 0);
  flt[0].update_type = 1;  // the artificial pilot is left alone
  DAT_release_network_flight();
  EXPECT_EQ(flt[0].update_type, 1);
}

// ---------------------------------------------------------------- element report

class ElementReport : public testing::Test {
protected:
  void SetUp() override
  {
    static const veh_struct no_aircraft{};
    static const flt_struct no_flight{};
    veh[0] = no_aircraft;
    flt[0] = no_flight;
    con.msctokts = 1.9438445f;
    con.lcl_a = 340;
    part_rep_reset();
    for (int n = 0; n < ACF_PARTS; ++n)
      for (int i = 0; i < ACF_ELEMS; ++i)
        for (int j = 0; j < FLT_CLOCKS; ++j) {
          flt[0].v_el[n][i][j] = 50 + n + i + 0.25f * static_cast<float>(j);
          flt[0].alpha_el[n][i][j] = 0.1f * static_cast<float>(n + i);
          flt[0].del_dir[n][i][j] = -0.2f * static_cast<float>(i);
          flt[0].downwash_deg[n][i] = 0.3f * static_cast<float>(i);
        }
  }
  // The items of one group on the line at y, by x.
  static std::vector<part_rep_item> line(const std::vector<part_rep_item>& all, float y)
  {
    std::vector<part_rep_item> out;
    for (const part_rep_item& it : all)
      if (it.y == y) out.push_back(it);
    return out;
  }
};

TEST_F(ElementReport, WingPartShowsItsElements)
{
  veh[0].part_eq[8] = 1;
  veh[0].els[8] = 3;
  float y = 735;
  std::vector<part_rep_item> items;
  float back[4];
  part_rep_items(1, &y, &items, back);
  EXPECT_EQ(back[1], 733);  // the first group reaches down to where it starts
  EXPECT_EQ(back[3], 744);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].y, 735);
  EXPECT_EQ(items[0].text, stl.text[828]);
  struct Row {
    float y;
    const char* label;
    float (*value)(int i);
  } rows[] = {
      {725, "Element:", [](int i) { return static_cast<float>(i); }},
      {715, "V (KTAS)", [](int i) { return flt[0].v_el[8][i][0] * con.msctokts; }},
      {705, "Alpha (deg)", [](int i) { return flt[0].alpha_el[8][i][0]; }},
      {695, "Flow Dir (deg)", [](int i) { return flt[0].del_dir[8][i][0]; }},
      {685, "Downwash (deg)", [](int i) { return flt[0].downwash_deg[8][i]; }},
  };
  for (const Row& r : rows) {
    const std::vector<part_rep_item> l = line(items, r.y);
    ASSERT_EQ(l.size(), 4u) << r.label;  // the label and three columns
    EXPECT_EQ(l[0].text, r.label);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(l[1 + i].value, r.value(i)) << r.label << " element " << i;
      EXPECT_EQ(l[1 + i].x, (r.y == 725 ? 406 : 388) + 36 * i);
    }
  }
  const std::vector<part_rep_item> q = line(items, 675);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].text, "Q center (span)");
  EXPECT_EQ(y, 655);  // 20 below the last line for the next part
  // The next group's backing reaches up from the last line of this one.
  part_rep_items(2, &y, &items, back);
  EXPECT_EQ(back[1], 673);
  EXPECT_TRUE(items.empty());
}

// A failed engine's propeller and one hidden at 90 degrees of vectoring take
// no lines; the other shows the tip Mach number at four clock positions.
TEST_F(ElementReport, PropellersLeftOutWhenFailedOrHidden)
{
  veh[0].num_engines = 3;
  veh[0].num_thrustpoints = 3;
  for (int e = 0; e < 3; ++e) {
    veh[0].engn_type[e] = 0;
    veh[0].els[e] = 4;
  }
  flt[0].fail_stat[62 + 0] = FLT_FAIL_FAILED;
  veh[0].hide_prop_at_90_vect = 1;
  flt[0].vert_disc_cant_vector[1] = 90;
  float y = 735;
  std::vector<part_rep_item> items;
  float back[4];
  part_rep_items(0, &y, &items, back);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].text, stl.text[822]);  // the third propeller's name comes first
  EXPECT_EQ(items[0].y, 735);
  const std::vector<part_rep_item> tip = line(items, 735 - 60);
  ASSERT_EQ(tip.size(), 6u);
  EXPECT_EQ(tip[0].text, "Tip Speed (Mach)");
  for (int j = 0; j < 4; ++j) {
    EXPECT_FLOAT_EQ(tip[1 + j].value, flt[0].v_el[2][3][j] / 340) << "clock " << j;
    EXPECT_EQ(tip[1 + j].decimals, 3);
  }
  EXPECT_EQ(tip[5].text, "(data at 4 clock positions)");
  EXPECT_EQ(y, 735 - 70 - 20);
}

// Element counts come from the aircraft file: one beyond the arrays is held
// to them, and a blade of no elements has no tip to read.
TEST_F(ElementReport, ElementCountsFromTheFileAreHeld)
{
  veh[0].num_engines = 1;
  veh[0].num_thrustpoints = 1;
  veh[0].els[0] = 0;
  float y = 735;
  std::vector<part_rep_item> items;
  float back[4];
  part_rep_items(0, &y, &items, back);
  EXPECT_EQ(line(items, 735 - 60).size(), 2u);  // the label and the clock note
  veh[0].part_eq[9] = 1;
  veh[0].els[9] = 1000;
  y = 735;
  part_rep_items(1, &y, &items, back);
  EXPECT_EQ(line(items, 725).size(), 1u + ACF_ELEMS);
}

}  // namespace
