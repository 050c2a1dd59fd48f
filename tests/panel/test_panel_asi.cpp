// Airspeed and Mach indicators through the panel's recorder: the preset
// dials' law, adaptive dials built from the aircraft's V-speeds in knots or
// miles per hour, the V-speed bands, the Mach meter and the barber pole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_UTILS.h"
#include "p_gauge.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_fixture.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "hl_gl.h"
#include "test_window.h"

namespace {
constexpr int SLOT = 7;
constexpr float WIN_X = 300.0f, WIN_Y = 200.0f;

class Airspeed : public PanelTest {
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
    // A light single: knots, no thrust vectoring, no Mach limit.
    v.asi_is_kts = 1, v.vect_EQ = 0;
    v.Vso_kts = 45, v.Vs_kts = 50, v.Vfe_kts = 85, v.Vno_kts = 125, v.Vne_kts = 162;
    v.Vmca_kts = 0, v.Vyse_kts = 0, v.Mmo = 0;
    con.lcl_a = 340.3f, con.lcl_sig = 1.0f;
    flt[0].v_ind_kts = 100.0f, flt[0].Mach = 0.0f;
    for (int t = 74; t <= 86; ++t) cus_dat_1[t] = cus_dat_2[t] = 0, cus_dat_3[t] = 40, cus_dat_4[t] = 30;
    cus_dat_3[527] = 40, cus_dat_4[527] = 30;
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    PanelTest::TearDown();
  }
  static void draw(int type)
  {
    ins_type = type;
    PANEL_rec.calls.clear();
    update_eng_asi(0, 0);
  }
  // The needle law of the dial just drawn.
  static float law(float v) { return GAUGE_angle(0, v); }
};

TEST_F(Airspeed, PresetLawTable)
{
  const struct {
    int type;
    float v, ang;
  } cases[] = {
      {74, 40, 30},   {74, 120, 206},  {74, 200, 320}, {74, 250, 360},  // beyond V3: extrapolated, then held
      {75, 60, 42},   {75, 140, 172},  {75, 300, 336}, {76, 400, 330},  {77, 400, 330},
      {78, 0, 0},     {78, 60, 0},     {78, 450, 334}, {79, 450, 334},  {527, 450, 334},
      {74, -20, 0},   {74, NAN, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.v);
    EXPECT_NEAR(asi_to_ang(c.type, c.v), c.ang, 0.05f);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Airspeed, PresetLawNeverTurnsBack)
{
  for (int t : {74, 75, 76, 78}) {
    float last = 0.0f;
    for (float v = 0.0f; v <= 600.0f; v += 0.5f) {
      const float a = asi_to_ang(t, v);
      ASSERT_GE(a, last) << t << " at " << v;
      last = a;
    }
    EXPECT_EQ(last, 360.0f) << t;
  }
}

TEST_F(Airspeed, PresetLawRefusesACodeWithoutARow)
{
  EXPECT_THROW(asi_to_ang(80, 100.0f), XException);  // the alert's sink ends the frame
  ASSERT_EQ(alerts.alerts().size(), 1u);
  const ALERT_record& a = alerts.alerts()[0];
  EXPECT_EQ(a.lines[0], "Bad asi_to_ang ins_type!");
  EXPECT_EQ(a.lines[1], "");
  EXPECT_EQ(a.lines[2], "");
  EXPECT_EQ(a.lines[3], ins_path[80]);
  EXPECT_EQ(a.type, ALERT_FATAL);
  EXPECT_THROW(asi_to_ang(-4, 100.0f), XException);  // no path to name, no reading outside the table
  EXPECT_EQ(alerts.alerts().size(), 2u);
}

TEST_F(Airspeed, PresetDialsDrawNeedlesOnly)
{
  veh[0].Mmo = 0.3f, veh[0].Vne_kts = 600;  // pole at about 198 kt
  draw(74);
  EXPECT_TRUE(REC_of(PANEL_draw_kind::number_cell).empty());
  const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].frame, 1);  // the pole under the needle
  EXPECT_NEAR(o[0].angle, asi_to_ang(74, ASI_pole_speed()), 1e-4f);
  EXPECT_EQ(o[1].frame, 0);
  EXPECT_NEAR(o[1].angle, asi_to_ang(74, 100.0f), 1e-4f);
  for (const PANEL_draw& d : o) {
    EXPECT_EQ(d.layer, 2);
    EXPECT_EQ(d.frames, 3.0f);
    EXPECT_EQ(d.lit, 0);
  }
}

// Dial ends from Vso and Vne, before the scale moves the low end.
TEST_F(Airspeed, AdaptiveDialEnds)
{
  ren.view_bmp_avail[0] = 1;  // no drawn scale: the ends stand
  const struct {
    const char* what;
    int kts, vect;
    float Vso, Vne;
    float lo, hi;
  } cases[] = {
      {"knots", 1, 0, 45, 162, 30, 180},
      {"thrust vectoring", 1, 1, 45, 162, 0, 180},
      {"miles per hour", 0, 0, 45, 162, 30, 210},  // 51.8 and 186.4 mph
      {"no Vso", 1, 0, 0, 162, 0, 180},
      {"beyond the dial", 1, 0, 12000, 12000, 9999, 9999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    veh[0].asi_is_kts = c.kts, veh[0].vect_EQ = c.vect, veh[0].Vso_kts = c.Vso, veh[0].Vne_kts = c.Vne;
    draw(80);
    const GAUGE_record& g = GAUGE_now;
    EXPECT_EQ(g.cus_sel, 0);
    EXPECT_FLOAT_EQ(g.lo_val_ned, c.lo);
    EXPECT_FLOAT_EQ(g.hi_val_ned, c.hi);
    EXPECT_FLOAT_EQ(g.lo_ang_ned, 0.0f);
    EXPECT_FLOAT_EQ(g.hi_ang_ned, 330.0f);
  }
}

TEST_F(Airspeed, AdaptiveDialNeedleAndLabelsInTheShownUnit)
{
  const struct {
    int kts;
    float lo, hi, speed;
    std::vector<std::string> labels;
  } cases[] = {
      {1, 40, 180, 100, {"40", "60", "80", "100", "120", "140", "160", "180"}},
      {0, 40, 210, 115.078f, {"40", "60", "80", "100", "120", "140", "160", "180", "200"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kts ? "knots" : "miles per hour");
    veh[0].asi_is_kts = c.kts;
    draw(80);
    const GAUGE_record& g = GAUGE_now;
    EXPECT_FLOAT_EQ(g.lo_val_ned, c.lo);  // moved to a label
    EXPECT_FLOAT_EQ(g.hi_val_ned, c.hi);
    EXPECT_FLOAT_EQ(g.units, 1.0f);
    const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
    ASSERT_EQ(o.size(), 1u);  // no Mmo: no pole
    EXPECT_NEAR(o[0].angle, (c.speed - c.lo) / (c.hi - c.lo) * 330.0f, 0.01f);
    EXPECT_EQ(o[0].lit, 0);

    std::vector<std::string> labels;
    std::string cur;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell)) {
      if (d.frame == static_cast<int>(NUM_tick)) {
        if (!cur.empty()) labels.push_back(cur);
        cur.clear();
      } else {
        cur += static_cast<char>('0' + d.frame);
      }
    }
    if (!cur.empty()) labels.push_back(cur);
    EXPECT_EQ(labels, c.labels);
  }
}

// The bands lie at the needle law's angles of the V-speeds, in the unit the
// dial shows.
TEST_F(Airspeed, VSpeedBands)
{
  veh[0].Vmca_kts = 60, veh[0].Vyse_kts = 70;
  for (int kts : {1, 0}) {
    SCOPED_TRACE(kts ? "knots" : "miles per hour");
    veh[0].asi_is_kts = kts;
    draw(82);
    const float k = kts ? 1.0f : con.nm_to_sm;
    const auto rad = [&](float v) { return law(v * k) * con.degtorad; };
    GAUGE_arc arcs[6];
    ASSERT_EQ(ASI_arcs(arcs), 6);
    const struct {
      int colour;
      float from, to, r_in, r_out;
    } want[] = {
        {2, rad(125), rad(162), 37, 40},
        {13, rad(50), rad(125), 37, 40},
        {0, rad(45), rad(85), 40, 43},
        {1, rad(162) - 0.06f, rad(162) + 0.06f, 37, 43},
        {1, rad(60) - 0.06f, rad(60) + 0.06f, 37, 43},
        {16, rad(70) - 0.06f, rad(70) + 0.06f, 37, 43},
    };
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(arcs[i].colour, want[i].colour);
      EXPECT_NEAR(arcs[i].from_rad, want[i].from, 1e-5f);
      EXPECT_NEAR(arcs[i].to_rad, want[i].to, 1e-5f);
      EXPECT_FLOAT_EQ(arcs[i].r_in, want[i].r_in);
      EXPECT_FLOAT_EQ(arcs[i].r_out, want[i].r_out);
    }
  }
  // A speed the aircraft lacks leaves out every band that needs it.
  veh[0].Vno_kts = 0, veh[0].Vmca_kts = 0;
  draw(82);
  GAUGE_arc arcs[6];
  ASSERT_EQ(ASI_arcs(arcs), 3);
  EXPECT_EQ(arcs[0].colour, 0);
  EXPECT_EQ(arcs[1].colour, 1);
  EXPECT_EQ(arcs[2].colour, 16);
  draw(86);
  EXPECT_EQ(ASI_arcs(arcs), 0);  // the Mach meter has none
}

TEST_F(Airspeed, MachMeter)
{
  const struct {
    float Mmo, hi;
    std::vector<std::string> labels;
    size_t overlays;
  } cases[] = {
      {0.82f, 0.9f, {".0", ".20", ".40", ".60", ".80"}, 2},
      {0.0f, 0.1f, {".0", ".10"}, 1},  // no limit: no pole
  };
  flt[0].Mach = 0.45f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mmo);
    veh[0].Mmo = c.Mmo;
    draw(86);
    const GAUGE_record& g = GAUGE_now;
    EXPECT_EQ(g.cus_sel, 1);
    EXPECT_FLOAT_EQ(g.lo_val_ned, 0.0f);
    EXPECT_NEAR(g.hi_val_ned, c.hi, 1e-6f);
    EXPECT_FLOAT_EQ(g.hi_ang_ned, 330.0f);
    const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
    ASSERT_EQ(o.size(), c.overlays);
    EXPECT_NEAR(o.back().angle, std::fmin(0.45f / c.hi, 1.0f) * 330.0f, 0.01f);
    if (c.overlays == 2) {
      EXPECT_NEAR(o[0].angle, 0.82f / 0.9f * 330.0f, 0.01f);
    }

    // Labels read with the point before the last two digits.
    std::vector<PANEL_draw> cells;
    std::vector<std::string> labels;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell)) {
      if (d.frame == static_cast<int>(NUM_tick)) continue;
      cells.push_back(d);
      if (d.frame != static_cast<int>(NUM_period)) continue;
      std::sort(cells.begin(), cells.end(), [](const PANEL_draw& a, const PANEL_draw& b) { return a.x < b.x; });
      std::string s;
      for (const PANEL_draw& e : cells)
        s += e.frame == static_cast<int>(NUM_period) ? '.' : static_cast<char>('0' + e.frame);
      labels.push_back(s);
      cells.clear();
    }
    EXPECT_EQ(labels, c.labels);
  }
}

TEST_F(Airspeed, BarberPoleSpeed)
{
  const struct {
    const char* what;
    int kts;
    float Mmo, sig, Vne, pole;
  } cases[] = {
      {"sea level", 1, 0.8f, 1.0f, 600, 529.2f},
      {"held at Vne", 1, 0.8f, 1.0f, 350, 350},
      {"thin air", 1, 0.8f, 0.25f, 600, 264.6f},
      {"miles per hour", 0, 0.8f, 1.0f, 600, 609.0f},
      {"negative density ratio", 1, 0.8f, -0.5f, 600, 0},
      {"no limit", 1, 0.0f, 1.0f, 600, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    veh[0].asi_is_kts = c.kts, veh[0].Mmo = c.Mmo, veh[0].Vne_kts = c.Vne;
    con.lcl_sig = c.sig;
    EXPECT_NEAR(ASI_pole_speed(), c.pole, 0.2f);
  }
}

TEST_F(Airspeed, NegativeDensityRatioKeepsThePoleOnTheDial)
{
  veh[0].Mmo = 0.5f, veh[0].Vne_kts = 600;
  con.lcl_sig = -0.2f;
  for (int t : {80, 74}) {
    SCOPED_TRACE(t);
    draw(t);
    const std::vector<PANEL_draw> o = REC_of(PANEL_draw_kind::overlay);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_TRUE(std::isfinite(o[0].angle));
    EXPECT_FLOAT_EQ(o[0].angle, 0.0f);  // no air, no speed: the dial's low end
  }
}

// With the aircraft's own panel bitmap the face carries the scale: only the
// drum and the needles are drawn, on ends that are not moved to a label.
TEST_F(Airspeed, OwnPanelBitmapDrawsDrumAndNeedlesOnly)
{
  ren.view_bmp_avail[0] = 1;
  veh[0].Mmo = 0.3f, veh[0].Vne_kts = 600;
  draw(81);
  EXPECT_TRUE(REC_of(PANEL_draw_kind::number_cell).empty());
  std::vector<PANEL_draw> needles, masks;
  for (const PANEL_draw& d : REC_of(PANEL_draw_kind::overlay)) (d.layer == 2 ? needles : masks).push_back(d);
  ASSERT_EQ(masks.size(), 1u);  // the drum's window, drawn first
  EXPECT_EQ(masks[0].layer, 3);
  EXPECT_FLOAT_EQ(masks[0].x, WIN_X);
  EXPECT_FLOAT_EQ(masks[0].y, WIN_Y - 20.0f);
  EXPECT_EQ(PANEL_rec.calls.back().layer, 2);
  ASSERT_EQ(needles.size(), 2u);
  EXPECT_EQ(needles[0].frame, 1);
  EXPECT_EQ(needles[1].frame, 0);
  EXPECT_NEAR(needles[1].angle, (100.0f - 30.0f) / (620.0f - 30.0f) * 330.0f, 0.01f);

  // A dial without a drum draws none.
  draw(80);
  for (const PANEL_draw& d : PANEL_rec.calls) EXPECT_EQ(d.layer, 2);
}

// The tapes show the speed in the dial's unit, and Mach as it is.
TEST_F(Airspeed, TapesShowTheSpeedInTheShownUnit)
{
  for (int tape : {1, 3}) {  // the speed and the Mach tape's rows
    t_bot_tape[tape][0] = 0, t_top_tape[tape][0] = 1000;
    v_bot_tape[tape][0] = 0, v_top_tape[tape][0] = tape == 1 ? 500.0f : 5.0f;
  }
  flt[0].Mach = 0.5f;
  const struct {
    int type, kts;
    float row;  // texel row at the tape's window centre
  } cases[] = {{87, 1, 200}, {87, 0, 230.16f}, {88, 0, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << (c.kts ? " knots" : " mph"));
    veh[0].asi_is_kts = c.kts;
    draw(c.type);
    const std::vector<PANEL_draw> q = REC_of(PANEL_draw_kind::quad_2d);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(0.5f * (q[0].t1 + q[0].t2), c.row, 0.01f);
    EXPECT_TRUE(REC_of(PANEL_draw_kind::number_cell).empty());  // no drawn scale
  }
}

// The V-speed bands on the screen: an adaptive dial with the light single's
// speeds shows green from Vs to Vno and yellow on to Vne just inside the tick
// radius, white from Vso to Vfe just outside it, and the red mark at Vne,
// each at the needle law's angle.
class AirspeedDisplay : public Airspeed {
protected:
  static constexpr int W = 1024, H = 768;
  void SetUp() override
  {
    start_records_in(dir_.folder());
    Airspeed::SetUp();
    ASSERT_TRUE(TEST_open_window(W, H));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    PANEL_rec_stop();
    PANEL_rec.on = 0;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    ren.current_alpha = 1.0f;
    // No artwork: the needles and the number strip have no size, so only
    // the bands reach the screen.
    for (int layer = 1; layer <= 4; ++layer) ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + SLOT] = 0.0f;
    // The dial at the middle of the design frame.
    mnw.win_x = 0.5f * (mnw.x1_pix + mnw.x2_pix), mnw.win_y = 0.5f * (mnw.y1_pix + mnw.y2_pix);
    cus_dat_3[80] = 150, cus_dat_4[80] = 120;  // tick radius 150
  }
  void TearDown() override
  {
    PLAT_release_window();
    PLAT_clear_messages();
    Airspeed::TearDown();
  }
  TempDir dir_;
};

TEST_F(AirspeedDisplay, VSpeedBandsReachTheScreen)
{
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  draw(80);
  glFinish();
  const shot_image img = SHOT_grab(W, H);
  SHOT_write_png("airspeed_bands.png", img);

  // The colour at speed v (knots) and radius r about the dial's centre.
  const auto at = [&](float v, float r) {
    const float a = law(v) * con.degtorad;
    const float dx = mnw.win_x + r * std::sin(a), dy = mnw.win_y + r * std::cos(a);  // design units
    const int x = static_cast<int>((dx - mnw.x1_pix) / (mnw.x2_pix - mnw.x1_pix) * W);
    const int y = static_cast<int>((dy - mnw.y1_pix) / (mnw.y2_pix - mnw.y1_pix) * H);
    const uint8_t* p = img.px(x, y);
    return std::string(p[0] > 60 ? "R" : "") + (p[1] > 60 ? "G" : "") + (p[2] > 60 ? "B" : "");
  };
  const float in = 148.5f, out = 151.5f;
  EXPECT_EQ(at(60, in), "G");     // Vs 50 .. Vno 125
  EXPECT_EQ(at(120, in), "G");
  EXPECT_EQ(at(130, in), "RG");   // Vno .. Vne 162
  EXPECT_EQ(at(158, in), "RG");
  EXPECT_EQ(at(50, out), "RGB");  // Vso 45 .. Vfe 85
  EXPECT_EQ(at(80, out), "RGB");
  EXPECT_EQ(at(162, out), "R");   // the Vne mark spans both sides
  EXPECT_EQ(at(162, in), "R");
  // Nothing where no band is.
  EXPECT_EQ(at(100, out), "");
  EXPECT_EQ(at(170, in), "");
  EXPECT_EQ(at(60, 130), "");
}

// The whole dial through OpenGL, scale and needles: every batch closed,
// every turned frame put back, no error raised.
TEST_F(AirspeedDisplay, DialLeavesOpenGLAsItFoundIt)
{
  for (int layer = 1; layer <= 4; ++layer) ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + SLOT] = 160.0f;
  veh[0].Mmo = 0.3f, veh[0].Vne_kts = 600;
  while (glGetError() != GL_NO_ERROR) {
  }
  GLint depth0 = 0, depth1 = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth0);
  for (int t : {81, 86}) draw(t);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(depth1, depth0);
}

}  // namespace
