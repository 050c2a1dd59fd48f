// The flight gauges through the drawing recorder: the radio altimeters with
// their decision-height knob, light and minimums call-out, the lightning
// detector's stroke ring, the variometer's needle and tones, the
// angle-of-attack gauges and indexer, the digit read-outs of the DME and
// barometer displays, and the simple needles and lights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "p_flightgauges.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_step.h"
#include "panel_fixture.h"

namespace {
constexpr float WIN_X = 200.0f, WIN_Y = 100.0f;
constexpr float FRAME_S = 0.125f;  // adds up exactly
constexpr int SLOT = 3;

struct sound_call {
  char kind;  // 'p' play, 's' stop, 'f' frequency and volume
  int slot;
  float frq, vol;
};
std::vector<sound_call> g_sounds;
void rec_play(int slot, float frq, float vol) { g_sounds.push_back({'p', slot, frq, vol}); }
void rec_stop(int slot) { g_sounds.push_back({'s', slot, 0.0f, 0.0f}); }
void rec_set(int slot, float frq, float vol) { g_sounds.push_back({'f', slot, frq, vol}); }

// The module's state lives for the whole run: each test starts its clock
// well past anything an earlier test left in the stroke ring.
float g_clock = 0.0f;

class FlightGauges : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    PANEL_rec_start(0);
    fill_drum_runs();
    set_layer_sizes(SLOT, 160.0f, 64.0f, 256.0f, 64.0f);
    flt[0].fail_stat[44] = 0;
    set_engines({0});
    power(true);
    ins_index = SLOT, ins_size = 1.0f;
    mnw.win_x = WIN_X, mnw.win_y = WIN_Y;
    mouse_away();
    mnw.prd_FM = FRAME_S;
    mnw.puff2 = 0;
    mnw.first_miss_cycle = 0;
    g_clock += 1000.0f;
    mnw.totl_time = g_clock;
    msc.show_hotspots = 0;
    PANEL_frame_step = 1;
    saved_play_ = FGAUGE_play_sound, saved_set_ = FGAUGE_set_sound, saved_stop_ = FGAUGE_stop_sound;
    FGAUGE_play_sound = rec_play, FGAUGE_set_sound = rec_set, FGAUGE_stop_sound = rec_stop;
    g_sounds.clear();
  }
  void TearDown() override
  {
    g_clock = std::max(g_clock, mnw.totl_time);
    FGAUGE_play_sound = saved_play_, FGAUGE_set_sound = saved_set_, FGAUGE_stop_sound = saved_stop_;
    PANEL_frame_step = 1;
    PANEL_rec_stop();
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  static void power(bool on)
  {
    stg.battery = on ? 1 : 0;
    flt[0].ENGN_bat_volt[0] = on ? 1.0f : 0.0f;
    stg.avionics = on ? 1 : 0;
  }
  static void mouse(float x, float y) { mnw.mx = WIN_X + x, mnw.my = WIN_Y + y; }
  // One drawing of the instrument alone on the panel; step 0 for a later
  // drawing of the frame, else the frame's cockpit step runs before it.
  static void draw(int type, void (*handler)(), int step = 1)
  {
    if (step) {
      for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == ins_index ? type : -1;
      PANEL_cockpit_step();
    }
    ins_type = type;
    PANEL_frame_step = step;
    PANEL_rec.calls.clear();
    handler();
    PANEL_frame_step = 1;
  }
  // Columns of the read-out cells starting left (left 1) or right of 20
  // pixels right of the origin, blank cells left out.
  static std::vector<int> cells(bool left)
  {
    std::vector<int> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::number_cell && (d.x < WIN_X + 20.0f) == left && d.frame != int(NUM_lead_zero))
        out.push_back(d.frame);
    return out;
  }
  static std::vector<int> all_cells()
  {
    std::vector<int> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::number_cell && d.frame != int(NUM_lead_zero)) out.push_back(d.frame);
    return out;
  }
  static int plays(int slot)
  {
    int n = 0;
    for (const sound_call& s : g_sounds) n += s.kind == 'p' && s.slot == slot;
    return n;
  }

  void (*saved_play_)(int, float, float) = nullptr;
  void (*saved_set_)(int, float, float) = nullptr;
  void (*saved_stop_)(int) = nullptr;
};

// ---- Radio altimeter ----

class RadioAltimeter : public FlightGauges {
protected:
  void SetUp() override
  {
    FlightGauges::SetUp();
    nav.radalt_bug_ft = 200.0f;
    // Level well above the light's band with the blinking acknowledged, so
    // each test starts from a known light.
    at(3000.0f);
    frame(334);
    mouse(-41.0f, 42.0f);
    mnw.mouse_clicked = 1;
    frame(334);
    mouse_away();
    g_sounds.clear();
  }
  static void at(float ft) { flt[0].y_agl_mtr = ft / con.mtrstoft; }
  // A frame of the test clock; puff set every fourth (twice a second).
  void frame(int type, int drawings = 1)
  {
    ++frames_;
    mnw.totl_time += FRAME_S;
    mnw.puff2 = frames_ % 4 == 0;
    for (int k = 0; k < drawings; ++k) draw(type, update_radalt, k == 0);
  }
  static bool light_on(int type)
  {
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.lit && d.layer == (type == 334 ? 1 : 2)) return true;
    return false;
  }
  int frames_ = 0;
};

TEST_F(RadioAltimeter, RoundNeedleFollowsItsTwoPartScaleAndHoldsAtTheTop)
{
  const struct {
    float ft, angle;
  } cases[] = {{0, 0}, {-30, 0}, {250, 82.5f}, {500, 165}, {2000, 239}, {2500, 165 + 2000 * 74 / 1500.0f},
               {4000, 165 + 2000 * 74 / 1500.0f}};
  nav.radalt_bug_ft = 1100.0f;  // the marker by the same scale
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ft);
    at(c.ft);
    frame(334);
    const std::vector<PANEL_draw> o = REC_overlays(2);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].frame, 0);
    EXPECT_NEAR(o[0].angle, c.angle, 1e-3);
    EXPECT_EQ(o[1].frame, 1);
    EXPECT_NEAR(o[1].angle, 165.0f + 600.0f * 74.0f / 1500.0f, 1e-3);
  }
  // Without avionics power the needle reads 0.
  stg.avionics = 0;
  at(1000.0f);
  frame(334);
  EXPECT_FLOAT_EQ(REC_overlays(2)[0].angle, 0.0f);
}

TEST_F(RadioAltimeter, LinearTapeHoldsAtTwentySixHundredFeet)
{
  // A tape whose row is the height in feet.
  t_bot_tape[4][0] = 0.0f, t_top_tape[4][0] = 4000.0f, v_bot_tape[4][0] = 0.0f, v_top_tape[4][0] = 4000.0f;
  const struct {
    float ft, row;
  } cases[] = {{800, 800}, {2550, 2550}, {2600, 2600}, {3500, 2600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ft);
    at(c.ft);
    frame(335);
    ASSERT_FALSE(PANEL_rec.calls.empty());
    const PANEL_draw& tape = PANEL_rec.calls[0];
    ASSERT_EQ(tape.kind, PANEL_draw_kind::quad_2d);
    EXPECT_NEAR(0.5f * (tape.t1 + tape.t2), c.row, 0.01f);
  }
}

TEST_F(RadioAltimeter, DigitalReadingGoesBlankFromTheTopWhileTheSetHeightStays)
{
  nav.radalt_bug_ft = 250.0f;
  const struct {
    float ft;
    std::vector<int> reading;
  } cases[] = {{1234.5f, {1, 2, 3, 4}}, {2499.5f, {2, 4, 9, 9}}, {2500.01f, {}}, {4000, {}}, {0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ft);
    at(c.ft);
    frame(336);
    EXPECT_EQ(cells(true), c.reading);
    EXPECT_EQ(cells(false), (std::vector<int>{2, 5, 0}));
  }
  power(false);
  frame(336);
  EXPECT_TRUE(PANEL_rec.calls.empty());
}

TEST_F(RadioAltimeter, MinimumsCalledOnEachDescentThroughTheSetHeight)
{
  const float path[] = {600, 300, 210, 190, 150, 120, 150, 250, 400, 180, 100};
  int calls_before_climb = -1;
  for (float ft : path) {
    SCOPED_TRACE(ft);
    at(ft);
    frame(334, 2);  // drawn twice a frame: one call-out all the same
    if (ft < 200.0f) {
      // Steady below the set height, whatever the blink phase.
      for (int k = 0; k < 5; ++k) {
        frame(334);
        EXPECT_TRUE(light_on(334));
      }
    }
    if (ft == 250.0f) calls_before_climb = plays(FGAUGE_SND_MINIMUMS);
  }
  EXPECT_EQ(calls_before_climb, 1);
  EXPECT_EQ(plays(FGAUGE_SND_MINIMUMS), 2);
  for (const sound_call& s : g_sounds) {
    EXPECT_FLOAT_EQ(s.frq, 1.0f);
    EXPECT_FLOAT_EQ(s.vol, 1.0f);
  }
  // Above the set height with the blinking acknowledged the light is dark.
  at(400.0f);
  frame(334);
  mouse(-41.0f, 42.0f);
  mnw.mouse_clicked = 1;
  frame(334);
  mouse_away();
  for (int k = 0; k < 8; ++k) {
    frame(334);
    EXPECT_FALSE(light_on(334));
  }
}

TEST_F(RadioAltimeter, DescentThroughTheTopBlinksHalfSecondsUntilClicked)
{
  const struct {
    int type;
    float lx, ly;
  } types[] = {{334, -41, 42}, {335, -2, 51}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.type);
    at(3000.0f);
    frame(t.type);
    for (int k = 0; k < 8; ++k) {
      frame(t.type);
      EXPECT_FALSE(light_on(t.type));
    }
    at(2400.0f);
    // Drawn twice a frame, every drawing of a frame shows the same phase
    // and the phase turns every half second.
    std::vector<int> lit;
    for (int k = 0; k < 16; ++k) {
      frame(t.type, 1);
      const bool first = light_on(t.type);
      draw(t.type, update_radalt, 0);
      EXPECT_EQ(light_on(t.type), first);
      lit.push_back(first);
    }
    // Four frames on, four off.
    for (size_t k = 4; k < lit.size(); ++k) EXPECT_EQ(lit[k], lit[k - 4] ? 0 : 1) << k;
    // A click on the light acknowledges it.
    mouse(t.lx, t.ly);
    mnw.mouse_clicked = 1;
    frame(t.type);
    mouse_away();
    for (int k = 0; k < 8; ++k) {
      frame(t.type);
      EXPECT_FALSE(light_on(t.type));
    }
  }
  // Without power the light stays dark.
  at(3000.0f);
  frame(334);
  at(2400.0f);
  stg.avionics = 0;
  for (int k = 0; k < 8; ++k) {
    frame(334);
    EXPECT_FALSE(light_on(334));
  }
}

// Two radio altimeters on one panel share the light: both show the same
// phase, and it still turns once a frame.
TEST_F(RadioAltimeter, TwoInstrumentsBlinkTogether)
{
  at(3000.0f);
  frame(334);
  at(2400.0f);
  std::vector<int> lit;
  for (int k = 0; k < 16; ++k) {
    ins_index = SLOT;
    frame(334);
    const bool first = light_on(334);
    ins_index = SLOT + 2;
    ins_type = 334;
    PANEL_rec.calls.clear();
    update_radalt();  // the second instrument, drawn in the same frame's first drawing
    EXPECT_EQ(light_on(334), first) << k;
    lit.push_back(first);
  }
  ins_index = SLOT;
  for (size_t k = 4; k < lit.size(); ++k) EXPECT_EQ(lit[k], lit[k - 4] ? 0 : 1) << k;
}

TEST_F(RadioAltimeter, DecisionHeightKnobStepsAndRunsWithinRange)
{
  const struct {
    int type;
    float from, dx, dy;
    int clicks, held_frames;
    float to;
  } cases[] = {
      {334, 200, 5, 5, 1, 0, 210},    {334, 200, -5, -5, 3, 0, 170},  {334, 5, -5, -5, 1, 0, 0},
      {334, 2495, 5, 5, 1, 0, 2500},  {334, 200, 5, -5, 1, 0, 200},   {334, 200, 5, 5, 0, 8, 300},
      {334, 1000, 5, 5, 0, 8, 1500},  {334, 2300, 5, 5, 0, 8, 2500},  {334, 1000, -5, -5, 0, 4, 750},
      {334, 50, -5, -5, 0, 8, 0},     {335, 200, 5, 5, 1, 0, 210},    {335, 1000, -5, -5, 0, 8, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " from " + std::to_string(c.from) + " at " + std::to_string(c.dx) + "," +
                 std::to_string(c.dy));
    const float kx = c.type == 334 ? 43.0f : 12.0f, ky = c.type == 334 ? -47.0f : -46.0f;
    nav.radalt_bug_ft = c.from;
    for (int k = 0; k < c.clicks; ++k) {
      mouse(kx + c.dx, ky + c.dy);
      mnw.mouse_clicked = 1;
      frame(c.type, 2);
      mouse_away();
      frame(c.type);
    }
    for (int k = 0; k < c.held_frames; ++k) {
      mouse(kx + c.dx, ky + c.dy);
      mnw.delay_dragging = 1;
      frame(c.type, 2);  // a second drawing turns nothing
    }
    mouse_away();
    EXPECT_FLOAT_EQ(nav.radalt_bug_ft, c.to);
  }
  // The set height is kept in range even untouched.
  nav.radalt_bug_ft = 9000.0f;
  frame(334);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500.0f);
}

// ---- Lightning detector ----

class Stormscope : public FlightGauges {
protected:
  void SetUp() override
  {
    FlightGauges::SetUp();
    flt[0].dob_x = flt[0].dob_z = 0.0;
    flt[0].psi = 0.0f;
    atm.strike_stop_time = 0.0f;
    draw(332, update_stormscope);  // no stroke in progress
  }
  // A stroke whose first point is at (x, z) in nautical miles, seen for one
  // frame.
  static void stroke(float x_nm, float z_nm)
  {
    atm.strike_xyz[0][0][0] = x_nm / con.mtrstonm;
    atm.strike_xyz[0][0][2] = z_nm / con.mtrstonm;
    atm.strike_stop_time = mnw.totl_time + 0.2f;
    draw(332, update_stormscope);
    draw(332, update_stormscope, 0);
    mnw.totl_time += 0.25f;
    draw(332, update_stormscope);
  }
  static std::vector<PANEL_draw> marks()
  {
    draw(332, update_stormscope);
    return REC_overlays(1);
  }
};

TEST_F(Stormscope, StrokesStandByRangeAndBearingHeadingUp)
{
  const struct {
    float psi, x, z;  // north is toward -z
    bool shown;
    float px, py;
  } cases[] = {{0, 0, -30, true, 0, 30}, {90, 30, 0, true, 0, 30},  {0, 20, 0, true, 20, 0},
               {0, 0, 10, true, 0, -10}, {0, 0, -50, false, 0, 0}, {0, 32, -32, false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.psi) + ": " + std::to_string(c.x) + "," + std::to_string(c.z));
    mnw.totl_time += 1000.0f;  // every earlier stroke gone
    flt[0].psi = c.psi;
    stroke(c.x, c.z);
    const std::vector<PANEL_draw> m = marks();
    ASSERT_EQ(m.size(), c.shown ? 1u : 0u);
    EXPECT_EQ(REC_overlays(3).size(), 1u);
    if (!c.shown) continue;
    EXPECT_NEAR(m[0].x, WIN_X + c.px, 0.51f);
    EXPECT_NEAR(m[0].y, WIN_Y + c.py, 0.51f);
    EXPECT_EQ(m[0].lit, 1);
  }
}

TEST_F(Stormscope, StrokesExpireAfterTwoMinutesAndTheRingKeepsThirty)
{
  stroke(0.0f, -30.0f);
  mnw.totl_time += 119.0f;
  EXPECT_EQ(marks().size(), 1u);
  mnw.totl_time += 1.0f;
  EXPECT_EQ(marks().size(), 0u);

  // 31 strokes 1 nm apart: the first is replaced by the last.
  for (int k = 0; k < 31; ++k) stroke(static_cast<float>(k) - 15.0f, -30.0f);
  const std::vector<PANEL_draw> m = marks();
  ASSERT_EQ(m.size(), 30u);
  for (const PANEL_draw& d : m) EXPECT_GT(d.x, WIN_X - 15.0f + 0.5f);

  // Without power: nothing recorded, nothing shown, the screen still drawn.
  stg.avionics = 0;
  mnw.totl_time += 1000.0f;
  stroke(0.0f, -10.0f);
  EXPECT_EQ(marks().size(), 0u);
  EXPECT_EQ(REC_overlays(3).size(), 1u);
  stg.avionics = 1;
  EXPECT_EQ(marks().size(), 0u);
}

// ---- Variometer ----

class Variometer : public FlightGauges {
protected:
  void SetUp() override
  {
    FlightGauges::SetUp();
    stg.tot_ener_audio = 1;
    veh[0].cus_rnd_use[23] = 0;
    flt[0].V_msc = 30.0f;
    flt[0].dob_y = 100.0;
    // A new flight's first frame sets the reference.
    mnw.first_miss_cycle = 1;
    draw(337, update_totenergy);
    mnw.first_miss_cycle = 0;
  }
  // A frame climbing at fpm, drawn twice.
  static void climb(int type, float fpm)
  {
    mnw.totl_time += FRAME_S;
    flt[0].dob_y += fpm * con.fpmtomsc * FRAME_S;
    draw(type, update_totenergy);
    draw(type, update_totenergy, 0);
  }
  static float needle() { return REC_overlays(2).at(0).angle; }
};

TEST_F(Variometer, FirstFrameOfAFlightShowsNoChange)
{
  // Far from the last reading: the first frame only takes it.
  g_sounds.clear();
  flt[0].dob_y = 5000.0;
  mnw.totl_time += 3000.0f;
  mnw.first_miss_cycle = 1;
  draw(337, update_totenergy);
  mnw.first_miss_cycle = 0;
  EXPECT_NEAR(needle(), -90.0f, 1e-3);
  EXPECT_TRUE(g_sounds.empty());
  climb(337, 400.0f);
  EXPECT_NEAR(needle(), -90.0f + 400.0f * 256.0f / 1600.0f, 0.1f);
}

TEST_F(Variometer, NeedleFollowsTheScaleOrTheCustomOne)
{
  const struct {
    int custom;
    float fpm, angle;
  } cases[] = {{0, 0, -90}, {0, 400, -26}, {0, -800, -218}, {0, 2000, 38}, {0, -3000, -218},
               {1, 500, 45},  {1, -2000, 0}, {1, 3000, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.custom) + " at " + std::to_string(c.fpm));
    veh[0].cus_rnd_use[23] = c.custom;
    veh[0].cus_rnd_lo_val[23] = 0.0f, veh[0].cus_rnd_hi_val[23] = 1000.0f;
    veh[0].cus_rnd_lo_ang[23] = 0.0f, veh[0].cus_rnd_hi_ang[23] = 90.0f;
    climb(337, c.fpm);
    EXPECT_NEAR(needle(), c.angle, 0.1f);
  }
  // Equal ends: the needle stands between the two angles.
  veh[0].cus_rnd_use[23] = 1;
  veh[0].cus_rnd_hi_val[23] = 0.0f;
  climb(337, 300.0f);
  EXPECT_NEAR(needle(), 45.0f, 1e-3);
}

TEST_F(Variometer, TonesFollowTheRateWhenSwitchedOn)
{
  const struct {
    int type;
    float fpm;
    int audio, slot;  // -1 silence
    float ratio;
  } cases[] = {
      {337, 300, 1, FGAUGE_SND_CLIMB, 310.0f / 600}, {337, -300, 1, FGAUGE_SND_SINK, 310.0f / 600},
      {397, -300, 1, FGAUGE_SND_SINK, 0.5f},          {397, 300, 1, FGAUGE_SND_CLIMB, 310.0f / 600},
      {337, 2000, 1, FGAUGE_SND_CLIMB, 2.0f},         {397, -900, 1, FGAUGE_SND_SINK, 0.01f},
      {337, 9, 1, -1, 0},                             {337, -9, 1, -1, 0},
      {337, 300, 0, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.fpm));
    stg.tot_ener_audio = c.audio;
    g_sounds.clear();
    for (int k = 0; k < 4; ++k) climb(c.type, c.fpm);
    if (c.slot < 0) {
      EXPECT_TRUE(g_sounds.empty());
    } else {
      int starts = 0;
      for (const sound_call& s : g_sounds) {
        EXPECT_EQ(s.slot, c.slot);
        if (s.kind == 'p') {
          ++starts;
          EXPECT_FLOAT_EQ(s.frq, 1.0f);
          EXPECT_FLOAT_EQ(s.vol, 0.01f);
        }
        if (s.kind == 'f') {
          EXPECT_NEAR(s.frq, c.ratio, 0.002f);
          EXPECT_FLOAT_EQ(s.vol, s.frq);
        }
      }
      EXPECT_EQ(starts, 1);
    }
    // Level again: the tone stops once.
    g_sounds.clear();
    for (int k = 0; k < 3; ++k) climb(c.type, 0.0f);
    if (c.slot < 0) {
      EXPECT_TRUE(g_sounds.empty());
    } else {
      ASSERT_EQ(g_sounds.size(), 1u);
      EXPECT_EQ(g_sounds[0].kind, 's');
      EXPECT_EQ(g_sounds[0].slot, c.slot);
    }
  }
}

// ---- Angle of attack ----

TEST_F(FlightGauges, AngleOfAttackIndexerLightsAroundTheOptimum)
{
  veh[0].stall_warn_aoa = 15.0f;  // optimum 9 degrees
  veh[0].Vso_kts = 60.0f;
  veh[0].gear_retract = 0;
  flt[0].flap_rqst = 0.0f;
  const struct {
    float alpha, v_msc, v_ind;
    std::vector<int> frames;
  } cases[] = {
      {9, 40, 80, {1}},         {10.5f, 40, 80, {2, 1}}, {12, 40, 80, {2}},   {7.5f, 40, 80, {1, 0}},
      {6, 40, 80, {0}},         {11, 40, 80, {2, 1}},    {7, 40, 80, {1, 0}}, {12, 40, 121, {}},
      {12, 40, 5, {}},          {12, 40, 6, {2}},        {12, 40, 120, {2}},  {42, 0.5f, 80, {2, 1}},
      {40, 0, 80, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.alpha) + " at " + std::to_string(c.v_ind) + " kt");
    flt[0].alpha = c.alpha, flt[0].V_msc = c.v_msc, flt[0].v_ind_kts = c.v_ind;
    draw(437, update_AOA);
    std::vector<int> frames;
    for (const PANEL_draw& d : REC_overlays(2)) {
      frames.push_back(d.frame);
      EXPECT_EQ(d.lit, 1);
      EXPECT_FLOAT_EQ(d.y, WIN_Y + (d.frame - 1) * 19.0f);
    }
    EXPECT_EQ(frames, c.frames);
  }
  // Fast and clean, the lights come on with the gear down or flaps out.
  flt[0].alpha = 9.0f, flt[0].V_msc = 100.0f, flt[0].v_ind_kts = 200.0f;
  const struct {
    int retract, handle;
    float flap;
    size_t lights;
  } configs[] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 1}, {0, 0, 0.2f, 1}};
  for (const auto& c : configs) {
    veh[0].gear_retract = c.retract, flt[0].gear_handle = c.handle, flt[0].flap_rqst = c.flap;
    draw(437, update_AOA);
    EXPECT_EQ(REC_overlays(2).size(), c.lights) << c.retract << c.handle << c.flap;
  }
}

TEST_F(FlightGauges, RoundAngleOfAttackAndOtherNeedles)
{
  const struct {
    int type;
    void (*handler)();
    float* field;
    float value, angle;
  } cases[] = {
      {378, update_AOA, &flt[0].alpha, 5, 60},      {378, update_AOA, &flt[0].alpha, 45, -90},
      {378, update_AOA, &flt[0].alpha, -45, 270},   {329, update_Gmeter, &flt[0].g_nrml, 1, -73},
      {329, update_Gmeter, &flt[0].g_nrml, -2, -124}, {338, update_suction, &flt[0].vacuum, 0, -180},
      {338, update_suction, &flt[0].vacuum, 1, 45},
  };
  flt[0].V_msc = 50.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.value));
    *c.field = c.value;
    draw(c.type, c.handler);
    const std::vector<PANEL_draw> o = REC_overlays(2);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_NEAR(o[0].angle, c.angle, 1e-3);
  }
}

TEST_F(FlightGauges, StallLightNeedsPowerAndTheWarning)
{
  const struct {
    bool power;
    int warning;
    size_t lights;
  } cases[] = {{true, 1, 1}, {true, 0, 0}, {false, 1, 0}};
  for (const auto& c : cases) {
    power(c.power);
    flt[0].stall_warning = c.warning;
    draw(339, update_stall);
    EXPECT_EQ(PANEL_rec.calls.size(), c.lights) << c.power << c.warning;
    if (c.lights) {
      EXPECT_EQ(REC_overlays(1).at(0).lit, 1);
    }
  }
}

// ---- Read-outs ----

TEST_F(FlightGauges, DmeReadOutsCutToTheTenth)
{
  const struct {
    int type;
    float nav1, nav2;
    std::vector<int> shown;
  } cases[] = {
      {546, 5.3f, 99, {5, int(NUM_period), 3}},        {546, 0.3f, 99, {int(NUM_period), 3}},
      {546, 12.96f, 99, {1, 2, int(NUM_period), 9}},   {547, 99, 12.96f, {1, 2, int(NUM_period), 9}},
      {546, 123.4f, 99, {1, 2, 3, int(NUM_period), 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.nav1) + " " + std::to_string(c.nav2));
    nav.dme_dist_nm[0] = c.nav1, nav.dme_dist_nm[1] = c.nav2;
    draw(c.type, update_dme_dig_disp);
    EXPECT_EQ(all_cells(), c.shown);
  }
}

TEST_F(FlightGauges, BarometerSettingInHundredthsOrMillibars)
{
  const struct {
    int metric;
    float hg;
    std::vector<int> shown;
  } cases[] = {{0, 29.92f, {2, 9, 9, 2}}, {1, 29.92f, {1, 0, 1, 3}}, {0, 30.5f, {3, 0, 5, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hg);
    con.metric_press = c.metric;
    nav.baro_setting_HG = c.hg;
    draw(141, update_baro_pressdig);
    EXPECT_EQ(all_cells(), c.shown);
  }
  power(false);
  draw(141, update_baro_pressdig);
  EXPECT_TRUE(PANEL_rec.calls.empty());
}

// The compass card lights with bus power; the small card stands off-centre.
TEST_F(FlightGauges, CompassCardLitByBusPower)
{
  const struct {
    int type;
    bool power;
    float x, y;
    int lit;
  } cases[] = {{106, true, 0, 0, 1}, {107, false, 0, 0, 0}, {108, true, 9, 3, 1}, {108, false, 9, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.power ? " on" : " off"));
    power(c.power);
    stg.avionics = 0;  // bus power alone lights it
    draw(c.type, update_compass);
    ASSERT_FALSE(PANEL_rec.calls.empty());
    EXPECT_EQ(PANEL_rec.calls[0].kind, PANEL_draw_kind::quad_2d);
    EXPECT_EQ(PANEL_rec.calls[0].lit, c.lit);
    const std::vector<PANEL_draw> mask = REC_overlays(3);
    ASSERT_EQ(mask.size(), 1u);
    EXPECT_FLOAT_EQ(mask[0].x, WIN_X + c.x);
    EXPECT_FLOAT_EQ(mask[0].y, WIN_Y + c.y);
  }
}

// The drum displays read their own radio's distance in tenths.
TEST_F(FlightGauges, DmeDrumsReadTheirOwnRadio)
{
  auto rows = [](int type, float nav1, float nav2) {
    nav.dme_dist_nm[0] = nav1, nav.dme_dist_nm[1] = nav2;
    draw(type, update_dme_dig_disp);
    std::vector<float> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::quad_2d) out.push_back(0.5f * (d.t1 + d.t2));
    return out;
  };
  const std::vector<float> shown = rows(548, 12.9f, 0.0f);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(rows(549, 0.0f, 12.9f), shown);
  EXPECT_NE(rows(549, 12.9f, 0.0f), shown);
  EXPECT_NE(rows(548, 1.29f, 0.0f), shown);  // tenths, not hundredths
}

}  // namespace
