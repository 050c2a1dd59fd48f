// The airspeed trend vector and the glass heading displays through the
// panel's recorder: the trend filter stepped once a frame, the tape's markers
// inside its window, the roses' symbols by source and the heading read-out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HL_TYPES.h"
#include "p_glass.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_fixture.h"

namespace {

constexpr int SLOT = 3;
constexpr float WX = 400.0f, WY = 300.0f;
constexpr int TAPE = 167, SEMI = 168, FULL = 169, HUD_TAPE = 558, HUD_ROUND = 557;
constexpr int BLANK = 14;
// Layer widths: the heading tape 430 wide (one unit a degree), the tape's
// window 70 wide; layer 3 of the roses 120 high; glyphs 10 wide.
constexpr float L1_W = 430.0f, L3_W = 70.0f, L3_H = 120.0f, L4_W = 160.0f;
constexpr float SEMI_X = 4.0f, SEMI_Y = -30.0f, DOT_PX = 6.0f;

struct cell {
  int col, row;
  bool operator==(const cell&) const = default;
};

class PanelGlass : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    saved_flt = flt[0], saved_nav = nav, saved_env = env, saved_trend = GLASS_trend;
    saved_time = mnw.totl_time, saved_prd = mnw.prd_FM;
    const float w[5] = {0, L1_W, 90.0f, L3_W, L4_W}, h[5] = {0, 40.0f, 30.0f, L3_H, 30.0f};
    for (int layer = 1; layer <= 4; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + SLOT;
      ren.tex_dx_vis[tex] = w[layer], ren.tex_dy_vis[tex] = h[layer];
      ren.tex_dx_tot[tex] = 512.0f, ren.tex_dy_tot[tex] = 128.0f;
    }
    for (int c : {SEMI, FULL, HUD_ROUND}) cus_dat_1[c] = SEMI_X, cus_dat_2[c] = SEMI_Y, cus_dat_7[c] = DOT_PX;
    flt[0].psi_ind_mag[1] = 0.0f, flt[0].h_path = 0.0f, flt[0].V_msc = 0.0f, flt[0].v_ind_kts = 0.0f;
    env.mag_var = 0.0f;
    nav.HSIsel = 0, nav.hdg_hold_mag = 0.0f;
    for (int r = 0; r < NAV_RADIOS; ++r) nav.OBS_mag[r] = 0, nav.hdef_dots[r] = 0, nav.ntf[r] = 0, nav.nav_type[r] = 3;
    GLASS_trend = {};
    mnw.totl_time = 0.0f, mnw.prd_FM = 0.02f;
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    flt[0] = saved_flt, nav = saved_nav, env = saved_env, GLASS_trend = saved_trend;
    mnw.totl_time = saved_time, mnw.prd_FM = saved_prd;
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  static void at_slot(int type, float size = 1.0f)
  {
    ins_index = SLOT, ins_type = type, ins_size = size;
    mnw.win_x = WX, mnw.win_y = WY;
  }
  static void hsi(int type)
  {
    at_slot(type);
    PANEL_rec_start(0);
    update_glass_HSI();
    PANEL_rec_stop();
  }
  // One frame of the trend: time and speed move on, then `displays` trend
  // displays draw (the panel's and the head-up display's).
  static void trend_frame(float kt_per_s, int displays = 1, float size = 1.0f)
  {
    mnw.totl_time += mnw.prd_FM;
    flt[0].v_ind_kts += kt_per_s * mnw.prd_FM;
    PANEL_rec_start(0);
    for (int i = 0; i < displays; ++i) {
      at_slot(i == 0 ? 445 : 561, size);
      update_glass_ASI_trend();
    }
    PANEL_rec_stop();
  }
  static std::vector<PANEL_draw> layer(int l, int frame = -1)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.layer == l && (frame < 0 || d.frame == frame)) out.push_back(d);
    return out;
  }
  static std::vector<PANEL_draw> of_kind(PANEL_draw_kind k)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == k) out.push_back(d);
    return out;
  }
  static std::vector<cell> cells()
  {
    std::vector<cell> out;
    for (const PANEL_draw& d : of_kind(PANEL_draw_kind::number_cell)) out.push_back({d.frame, d.row});
    return out;
  }

  flt_struct saved_flt{};
  nav_struct saved_nav{};
  env_struct saved_env{};
  GLASS_trend_state saved_trend{};
  float saved_time = 0, saved_prd = 0;
};

// --- airspeed trend ---------------------------------------------------------

TEST_F(PanelGlass, TrendSettlesToFiveSecondsOfSpeedChange)
{
  flt[0].V_msc = 50.0f;
  for (int i = 0; i < 300; ++i) trend_frame(2.0f);
  EXPECT_NEAR(GLASS_trend.accel, 2.0f, 0.01f);
  // Plate at the origin, the up head 10 units up, the bar between them.
  ASSERT_EQ(layer(1).size(), 2u);
  EXPECT_EQ(layer(1)[0].frame, 0);
  EXPECT_FLOAT_EQ(layer(1)[0].y, WY);
  EXPECT_EQ(layer(1)[1].frame, 3);
  EXPECT_NEAR(layer(1)[1].y, WY + 10.0f, 1.0f);
  const auto bar = of_kind(PANEL_draw_kind::quad_2d);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_FLOAT_EQ(bar[0].y, WY);
  EXPECT_NEAR(bar[0].h, 10.0f, 0.1f);
  EXPECT_FLOAT_EQ(bar[0].w, 2.0f * L1_W / 8.0f);
  EXPECT_EQ(bar[0].colour, 42);

  // Slowing down: the head turns over and the bar grows downward.
  for (int i = 0; i < 300; ++i) trend_frame(-3.0f);
  ASSERT_EQ(layer(1).size(), 2u);
  EXPECT_EQ(layer(1)[1].frame, 2);
  EXPECT_NEAR(of_kind(PANEL_draw_kind::quad_2d)[0].h, -15.0f, 0.1f);
}

TEST_F(PanelGlass, TrendLimitsAndFadesOut)
{
  struct Case {
    const char* what;
    float v_msc, rate, size;
    float bar;  // length drawn, 0 for nothing
  } cases[] = {
      {"full vector at 13 kt/s, scaled", 50.0f, 13.0f, 2.0f, 120.0f},
      {"full vector downward", 50.0f, -40.0f, 1.0f, -60.0f},
      {"1 kt/s is too short to show", 50.0f, 1.0f, 1.0f, 0.0f},
      {"parked with the indicator moving", 0.0f, 8.0f, 1.0f, 0.0f},
      {"half the rate at half a metre a second", 0.5f, 8.0f, 1.0f, 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GLASS_trend = {};
    mnw.totl_time = 0.0f, flt[0].v_ind_kts = 100.0f, flt[0].V_msc = c.v_msc;
    for (int i = 0; i < 300; ++i) trend_frame(c.rate, 1, c.size);
    const auto bar = of_kind(PANEL_draw_kind::quad_2d);
    if (c.bar == 0.0f) {
      EXPECT_TRUE(PANEL_rec.calls.empty());
      continue;
    }
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(bar[0].h, c.bar, 0.1f);
  }
}

// The panel's and the head-up display's trend in one frame step the filter
// once, as one display alone does.
TEST_F(PanelGlass, TwoTrendDisplaysStepTheFilterOnce)
{
  flt[0].V_msc = 50.0f;
  std::vector<float> alone, both;
  for (int i = 0; i < 8; ++i) {
    trend_frame(6.0f, 1);
    alone.push_back(of_kind(PANEL_draw_kind::quad_2d).empty() ? 0.0f : of_kind(PANEL_draw_kind::quad_2d)[0].h);
  }
  GLASS_trend = {};
  mnw.totl_time = 0.0f, flt[0].v_ind_kts = 0.0f;
  for (int i = 0; i < 8; ++i) {
    trend_frame(6.0f, 2);
    const auto bars = of_kind(PANEL_draw_kind::quad_2d);
    const float h = bars.empty() ? 0.0f : bars[0].h;
    if (!bars.empty()) {
      ASSERT_EQ(bars.size(), 2u);
      EXPECT_FLOAT_EQ(bars[1].h, h) << "both displays show the same vector";
    }
    both.push_back(h);
  }
  EXPECT_EQ(alone, both);
  EXPECT_GT(alone.back(), 20.0f);
}

// Frames longer than the filter's time constant take the measured rate
// rather than overshooting it more each frame.
TEST_F(PanelGlass, TrendStaysSteadyWithLongFrames)
{
  flt[0].V_msc = 50.0f, mnw.prd_FM = 0.5f;
  for (int i = 0; i < 40; ++i) trend_frame(2.0f);
  EXPECT_NEAR(GLASS_trend.accel, 2.0f, 0.01f);
  EXPECT_NEAR(of_kind(PANEL_draw_kind::quad_2d).at(0).h, 10.0f, 0.1f);
}

// --- heading tape -----------------------------------------------------------

TEST_F(PanelGlass, TapeMarkersInsideTheWindowOnly)
{
  struct Case {
    const char* what;
    float hdg, bug, obs, track, v_msc;
    float bug_x, crs_x, trk_x;  // offsets from the centre; NAN: not drawn
  } cases[] = {
      {"bug 30 off", 0, 30, 0, 0, 0, 30, 0, 0},
      {"bug 40 off is outside the window", 0, 40, 0, 0, 0, NAN, 0, 0},
      {"course 359 at heading 001", 1, 1, 359, 1, 0, 0, -2, 0},
      {"track on the lubber line at rest", 10, 10, 10, 40, 0, 0, 0, 0},
      {"track half-way at 0.5 m/s", 10, 10, 10, 40, 0.5f, 0, 0, 15},
      {"track on the other side of north", 359, 359, 359, 1, 0.5f, 0, 0, 1},
      {"bug behind", 90, 270, 90, 90, 0, NAN, 0, 0},
  };
  for (int type : {TAPE, HUD_TAPE})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      flt[0].psi_ind_mag[1] = c.hdg, nav.hdg_hold_mag = c.bug, nav.OBS_mag[0] = c.obs;
      flt[0].h_path = c.track, flt[0].V_msc = c.v_msc;
      hsi(type);
      ASSERT_EQ(layer(3).size(), 1u);
      ASSERT_EQ(of_kind(PANEL_draw_kind::quad_2d).size(), 1u) << "the moving tape";
      const float want[3] = {c.trk_x, c.bug_x, c.crs_x};
      for (int f = 0; f < 3; ++f) {
        const auto m = layer(2, f);
        if (std::isnan(want[f])) {
          EXPECT_TRUE(m.empty()) << "frame " << f;
          continue;
        }
        ASSERT_EQ(m.size(), 1u) << "frame " << f;
        EXPECT_FLOAT_EQ(m[0].x, WX + want[f]) << "frame " << f;
        EXPECT_FLOAT_EQ(m[0].y, WY);
      }
    }
}

// --- compass roses ----------------------------------------------------------

TEST_F(PanelGlass, RoseSymbolsFollowTheSource)
{
  flt[0].psi_ind_mag[1] = 10.0f;
  nav.OBS_mag[0] = 100.0f, nav.OBS_mag[4] = 40.0f;
  nav.hdef_dots[0] = -1.0f, nav.hdef_dots[4] = 2.0f;
  nav.nav_type[4] = 0;  // the GPS's leg needs no station

  nav.HSIsel = 2;
  hsi(FULL);
  ASSERT_EQ(layer(2, 5).size(), 1u);
  EXPECT_FLOAT_EQ(layer(2, 5)[0].angle, 30.0f);
  ASSERT_EQ(layer(2, 6).size(), 1u);
  const PANEL_draw bar = layer(2, 6)[0];
  EXPECT_FLOAT_EQ(bar.angle, 30.0f);
  // 12 units right of a course line pointing 30 degrees right of up.
  EXPECT_NEAR(bar.x, WX + 12.0f * std::cos(30.0f * M_PI / 180.0), 1e-3);
  EXPECT_NEAR(bar.y, WY - 12.0f * std::sin(30.0f * M_PI / 180.0), 1e-3);
  EXPECT_TRUE(layer(2, 0).empty() && layer(2, 1).empty());

  nav.HSIsel = 0;
  hsi(FULL);
  ASSERT_EQ(layer(2, 0).size(), 1u);
  EXPECT_FLOAT_EQ(layer(2, 0)[0].angle, 90.0f);
  ASSERT_EQ(layer(2, 1).size(), 1u);
  EXPECT_NEAR(layer(2, 1)[0].y, WY + 6.0f, 1e-3) << "left of a course pointing right is up";

  nav.nav_type[0] = 0;  // no station: the bar goes, the arrow stays
  hsi(FULL);
  EXPECT_EQ(layer(2, 0).size(), 1u);
  EXPECT_TRUE(layer(2, 1).empty());
  EXPECT_TRUE(layer(2, 5).empty() && layer(2, 6).empty());
}

TEST_F(PanelGlass, RoseToFromFlag)
{
  const struct {
    int ntf;
    bool to, from;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ntf);
    nav.ntf[0] = c.ntf;
    hsi(FULL);
    EXPECT_EQ(layer(2, 3).size(), c.to ? 1u : 0u);
    EXPECT_EQ(layer(2, 4).size(), c.from ? 1u : 0u);
  }
}

// The rose's own pieces: card turned against the heading, track and bug,
// layer 3 as the semicircle's clipped background or the full rose's bezel
// on top, and the heading read-out above it.
TEST_F(PanelGlass, RoseLayoutAndHeadingReadout)
{
  flt[0].psi_ind_mag[1] = 5.0f, nav.hdg_hold_mag = 65.0f;
  hsi(FULL);
  ASSERT_EQ(layer(1).size(), 1u);
  EXPECT_FLOAT_EQ(layer(1)[0].angle, -5.0f);
  EXPECT_FLOAT_EQ(layer(1)[0].x, WX);
  EXPECT_FLOAT_EQ(layer(2, 8).at(0).angle, 60.0f);
  EXPECT_FLOAT_EQ(layer(2, 7).at(0).angle, 0.0f) << "at rest the track is the heading";
  const PANEL_draw last = PANEL_rec.calls[PANEL_rec.calls.size() - 4];
  EXPECT_EQ(last.layer, 3) << "the bezel is drawn over the symbols";
  EXPECT_TRUE(of_kind(PANEL_draw_kind::scissor).empty());
  EXPECT_EQ(cells(), (std::vector<cell>{{BLANK, 2}, {BLANK, 1}, {5, 0}}));
  const auto c = of_kind(PANEL_draw_kind::number_cell);
  // Three 10-unit cells centred over the slot, 3 units above layer 3 (whose
  // height is still taken from the rose centre's offset).
  EXPECT_FLOAT_EQ(c[0].x, WX - 15.0f);
  EXPECT_FLOAT_EQ(c[0].y, WY + L3_H / 2 - SEMI_Y + 3.0f - 6.0f);

  for (const auto& [hdg, want] : std::vector<std::pair<float, std::vector<cell>>>{
           {359.9f, {{3, 2}, {5, 1}, {9, 0}}}, {0.0f, {{BLANK, 2}, {BLANK, 1}, {BLANK, 0}}}, {47.0f, {{BLANK, 2}, {4, 1}, {7, 0}}}}) {
    flt[0].psi_ind_mag[1] = hdg;
    hsi(FULL);
    EXPECT_EQ(cells(), want) << hdg;
  }

  for (int type : {SEMI, HUD_ROUND}) {
    SCOPED_TRACE(type);
    flt[0].psi_ind_mag[1] = 5.0f;
    hsi(type);
    const auto sc = of_kind(PANEL_draw_kind::scissor);
    ASSERT_EQ(sc.size(), 2u);
    EXPECT_EQ(sc[0].frame, 1);
    EXPECT_FLOAT_EQ(sc[0].x, WX - L3_W / 2);
    EXPECT_FLOAT_EQ(sc[0].y, WY - L3_H / 2);
    EXPECT_FLOAT_EQ(sc[0].w, L3_W);
    EXPECT_EQ(sc[1].frame, 0);
    // Background first, at the slot centre's height; card at the rose centre.
    EXPECT_EQ(PANEL_rec.calls[1].layer, 3);
    EXPECT_FLOAT_EQ(PANEL_rec.calls[1].y, WY);
    EXPECT_FLOAT_EQ(layer(1).at(0).x, WX + SEMI_X);
    EXPECT_FLOAT_EQ(layer(1).at(0).y, WY + SEMI_Y);
    EXPECT_EQ(layer(3).size(), 1u);
    const auto c2 = of_kind(PANEL_draw_kind::number_cell);
    ASSERT_EQ(c2.size(), 3u);
    EXPECT_FLOAT_EQ(c2[0].x, WX + SEMI_X - 15.0f);
    EXPECT_FLOAT_EQ(c2[0].y, WY + L3_H / 2 + 3.0f - 6.0f) << "just above the background";
  }
}

}  // namespace
