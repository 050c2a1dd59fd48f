// Fuel gauges bound to tanks and drop tanks through the panel pass, the
// digital read-outs and their power, the thermometer's unit button, and the
// annunciator lights with their master, test and engine bits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_sqrgauge.h"
#include "panel_fixture.h"

namespace {
constexpr float WIN_X = 200.0f, WIN_Y = 100.0f;
constexpr float FRAME_S = 0.125f;
constexpr int SLOT = 3;

class FuelPanel : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    PANEL_handlers = real_handlers;
    PANEL_rec_start(0);
    for (int s = 0; s < 8; ++s)
      set_layer_sizes(s, 160.0f, 64.0f, 256.0f, 64.0f);
    veh_struct& v = veh[0];
    for (int c = 0; c < ACF_CUS_GAUGES; ++c) v.cus_rnd_use[c] = v.cus_non_lin[c] = v.cus_rnd_mirror[c] = 0;
    for (wpn_struct& w : v.wpn) w.type = w.free_flyer = w.action_mode = 0;
    // Tanks of 40, 40 and 20 kg holding a quarter, a half, three quarters.
    v.num_tanks = 3;
    v.m_fuel_tot = 100.0f;
    v.tank_rat[0] = 0.4f, v.tank_rat[1] = 0.4f, v.tank_rat[2] = 0.2f;
    flt[0].m_fuel[0] = 10.0f, flt[0].m_fuel[1] = 20.0f, flt[0].m_fuel[2] = 15.0f;
    flt[0].fail_stat[44] = 0;
    set_engines({0});
    battery_power(true);
    ins_index = SLOT, ins_size = 1.0f;
    mnw.win_x = WIN_X, mnw.win_y = WIN_Y;
    mouse_away();
    mnw.prd_FM = FRAME_S;
    mnw.totl_time = 10.0f;
    msc.show_hotspots = 0;
    PANEL_frame_step = 1;
  }

  static void drop_tank(int station, float max_kg, float now_kg)
  {
    wpn_struct& w = veh[0].wpn[station];
    w.type = 23, w.fuel_warhead_mass_max = max_kg, w.fuel_warhead_mass_now = now_kg;
  }
  static std::vector<PANEL_draw> overlays(int layer, int slot = -1)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.layer == layer && (slot < 0 || d.ins == slot)) out.push_back(d);
    return out;
  }
  // The digits of the number cells drawn, blanks left out, '-' for the dash.
  static std::string digits()
  {
    std::string s;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind != PANEL_draw_kind::number_cell) continue;
      if (d.frame >= 0 && d.frame <= 9) s += static_cast<char>('0' + d.frame);
      if (d.frame == static_cast<int>(NUM_dash)) s += '-';
    }
    return s;
  }
  // The panel pass over these gauges at slots 0, 1, 2, ...: the angle of
  // each slot's first needle.
  std::vector<float> needles(const std::vector<int>& codes)
  {
    PANEL_rec.calls.clear();
    run(codes);
    std::vector<float> out;
    for (int s = 0; s < static_cast<int>(codes.size()); ++s) {
      const std::vector<PANEL_draw> n = overlays(2, s);
      out.push_back(n.empty() ? NAN : n[0].angle);
    }
    return out;
  }
};

// Round needle: -135 degrees empty, 135 full.
constexpr float QUARTER = -67.5f, HALF = 0.0f, THREE_QUARTERS = 67.5f, TENTH = -108.0f, EMPTY = -135.0f;

TEST_F(FuelPanel, GaugesTakeTanksInPanelOrderThenDropTanks)
{
  const struct {
    const char* what;
    int tanks;
    int drop_tanks;  // 10 % full, at stations 4, 9, ...
    bool released;
    std::vector<int> codes;
    std::vector<float> want;  // needle of each slot (the twin's left needle)
  } cases[] = {
      {"two tanks, third gauge without a drop tank shows tank 0", 2, 0, false, {348, 348, 348},
       {QUARTER, HALF, QUARTER}},
      {"two tanks and a drop tank", 2, 1, false, {348, 348, 348}, {QUARTER, HALF, TENTH}},
      {"released drop tank reads empty", 2, 1, true, {348, 348, 348}, {QUARTER, HALF, EMPTY}},
      {"a gauge beyond the only drop tank is empty", 2, 1, false, {348, 348, 348, 348},
       {QUARTER, HALF, TENTH, EMPTY}},
      {"two drop tanks in station order", 2, 2, false, {348, 348, 348, 348}, {QUARTER, HALF, TENTH, TENTH}},
      {"twin gauge uses tanks 0 and 1, the round one tank 2", 3, 0, false, {349, 348},
       {135.0f - 90.0f * 0.25f, THREE_QUARTERS}},
      {"the counter starts again each pass", 3, 0, false, {348}, {QUARTER}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    veh[0].num_tanks = c.tanks;
    for (wpn_struct& w : veh[0].wpn) w.type = 0;
    for (int k = 0; k < c.drop_tanks; ++k) drop_tank(4 + 5 * k, 50.0f, 5.0f);
    veh[0].wpn[4].free_flyer = veh[0].wpn[4].action_mode = c.released ? 1 : 0;
    needles(c.codes);  // a pass before: nothing may carry over
    const std::vector<float> got = needles(c.codes);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-3f) << "slot " << i;
  }
}

TEST_F(FuelPanel, EachGaugeHandsItsTanksScaleToTheLinearGauge)
{
  veh[0].num_tanks = 2;
  drop_tank(7, 50.0f, 25.0f);
  int fen = 0;
  ins_type = 347;
  const int want_scale[] = {18, 19, 21};
  const float want_rat[] = {0.25f, 0.5f, 0.5f};
  for (int g = 0; g < 3; ++g) {
    update_fuel(&fen);
    EXPECT_EQ(crt_fuel_en, want_scale[g]) << g;
    EXPECT_FLOAT_EQ(crt_fuel_rat, want_rat[g]) << g;
  }
  EXPECT_EQ(fen, 3);
  // The round gauge follows its tank's custom scale when the aircraft has one.
  veh_struct& v = veh[0];
  v.cus_rnd_use[19] = 1;
  v.cus_rnd_lo_val[19] = 0.0f, v.cus_rnd_hi_val[19] = 1.0f, v.cus_rnd_lo_ang[19] = 0.0f, v.cus_rnd_hi_ang[19] = 100.0f;
  const std::vector<float> got = needles({348, 348});
  EXPECT_NEAR(got[0], QUARTER, 1e-3f);
  EXPECT_NEAR(got[1], 50.0f, 1e-3f);
}

// A tank of no capacity reads empty instead of putting a needle that is no
// number on the dial; the twin gauge stands in the middle of its sweeps.
TEST_F(FuelPanel, TankWithoutCapacityReadsEmpty)
{
  veh_struct& v = veh[0];
  v.num_tanks = 2;
  v.tank_rat[0] = v.tank_rat[1] = 0.0f;
  const std::vector<float> round = needles({348, 348});
  EXPECT_FLOAT_EQ(round[0], EMPTY);
  EXPECT_FLOAT_EQ(round[1], EMPTY);

  needles({349});
  const std::vector<PANEL_draw> twin = overlays(2, 0);
  ASSERT_EQ(twin.size(), 2u);
  EXPECT_FLOAT_EQ(twin[0].angle, 90.0f);
  EXPECT_FLOAT_EQ(twin[1].angle, -90.0f);

  // The linear gauge: the low end of its 60-degree sweep.
  needles({347});
  const std::vector<PANEL_draw> lin = overlays(2, 0);
  ASSERT_EQ(lin.size(), 1u);
  EXPECT_FLOAT_EQ(lin[0].angle, -30.0f);
  EXPECT_FLOAT_EQ(crt_fuel_rat, 0.0f);

  // A drop tank of no capacity as well.
  drop_tank(0, 0.0f, 5.0f);
  const std::vector<float> drop = needles({348, 348, 348});
  EXPECT_FLOAT_EQ(drop[2], EMPTY);
}

TEST_F(FuelPanel, TwinNeedlesStandOnTheirSidesOfTheDial)
{
  cus_dat_1[349] = 12.0f, cus_dat_2[349] = -5.0f;
  flt[0].m_fuel[0] = 40.0f, flt[0].m_fuel[1] = 0.0f;  // full and empty
  needles({349});
  const std::vector<PANEL_draw> n = overlays(2, 0);
  const std::vector<PANEL_draw> cover = overlays(3, 0);
  ASSERT_EQ(n.size(), 2u);
  ASSERT_EQ(cover.size(), 1u);
  EXPECT_FLOAT_EQ(n[0].angle, 45.0f);
  EXPECT_FLOAT_EQ(n[0].x - cover[0].x, 12.0f);
  EXPECT_FLOAT_EQ(n[1].angle, -135.0f);
  EXPECT_FLOAT_EQ(n[1].x - cover[0].x, -12.0f);
  EXPECT_FLOAT_EQ(n[1].y - cover[0].y, -5.0f);
}

TEST_F(FuelPanel, DigitalReadoutNeedsTheBusTheNeedlesDoNot)
{
  veh[0].num_tanks = 2;
  veh[0].m_fuel_tot = 1000.0f;
  flt[0].m_fuel[0] = 100.0f, flt[0].m_fuel[1] = 200.0f;  // 220.46 and 440.92 lb
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "bus up" : "dead bus");
    battery_power(on);
    needles({350, 348, 349});
    EXPECT_EQ(digits(), on ? "220" : "");
    EXPECT_EQ(overlays(2, 1).size(), 1u);
    EXPECT_EQ(overlays(2, 2).size(), 2u);
  }
  // Six places from 20 pixels left of the origin: three blanks, then 220.
  battery_power(true);
  ins_type = 350;
  int fen = 1;
  PANEL_rec.calls.clear();
  update_fuel(&fen);
  std::vector<PANEL_draw> cells;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::number_cell) cells.push_back(d);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_FLOAT_EQ(cells[0].x, WIN_X - 20.0f);
  EXPECT_EQ(cells[2].frame, static_cast<int>(NUM_lead_zero));
  EXPECT_EQ(digits(), "440");
}

// The thermometer's unit is only seen on its face: the letter frame drawn.
class Thermometer : public FuelPanel {
protected:
  void SetUp() override
  {
    FuelPanel::SetUp();
    ins_type = 351;
  }
  // One frame; with click, the button pressed in it.
  static void frame(bool click)
  {
    mnw.mx = WIN_X + 30.0f, mnw.my = WIN_Y;
    mnw.mouse_clicked = click ? 1 : 0;
    mnw.now_dragging = click ? 1 : 0;
    PANEL_rec.calls.clear();
    update_thermo();
    mnw.mouse_clicked = mnw.now_dragging = 0;
  }
  static bool celsius()
  {
    PANEL_rec.calls.clear();
    update_thermo();
    for (const PANEL_draw& d : overlays(1))
      if (d.frame == 0 || d.frame == 1) return d.frame == 0;
    ADD_FAILURE() << "no unit letter";
    return false;
  }
};

TEST_F(Thermometer, EachClickSwitchesTheUnit)
{
  con.lcl_T_cel = -5.0f;
  const bool start = celsius();
  for (int k = 1; k <= 3; ++k) {
    frame(true);
    // Held, the button shows pressed.
    bool pressed = false;
    for (const PANEL_draw& d : overlays(1)) pressed |= d.frame == 3;
    EXPECT_TRUE(pressed);
    EXPECT_EQ(celsius(), k % 2 ? !start : start) << "click " << k;
    // A frame without a click leaves it.
    frame(false);
    EXPECT_EQ(celsius(), k % 2 ? !start : start) << "click " << k;
  }
  // A later drawing of the same frame does not click again.
  PANEL_frame_step = 0;
  const bool before = celsius();
  frame(true);
  EXPECT_EQ(celsius(), before);
}

TEST_F(Thermometer, ReadsInTheChosenUnitOnlyWithPower)
{
  const struct {
    float cel;
    bool metric, powered;
    const char* want;
  } cases[] = {
      {-5.0f, true, true, "-5"}, {-5.0f, false, true, "23"}, {20.0f, false, true, "68"},
      {-40.0f, false, true, "-40"}, {-5.0f, true, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cel) + (c.metric ? " C" : " F") + (c.powered ? "" : ", dead bus"));
    if (celsius() != c.metric) frame(true);
    battery_power(c.powered);
    con.lcl_T_cel = c.cel;
    frame(false);
    EXPECT_EQ(digits(), c.want);
    battery_power(true);
  }
}

// The annunciator lights draw only what stg.ann_code holds.
class Annunciators : public FuelPanel {
protected:
  void SetUp() override
  {
    FuelPanel::SetUp();
    for (int& a : stg.ann_code) a = 0;
  }
  // The lamp frame a light draws (-1 none drawn).
  static int lamp(int code, int en = 0)
  {
    ins_type = code;
    PANEL_rec.calls.clear();
    update_annunciator(en);
    const std::vector<PANEL_draw> l = overlays(1);
    return l.empty() ? -1 : l.back().frame;
  }
};

TEST_F(Annunciators, MasterCautionFlashesTheOthersBurnSteadily)
{
  stg.ann_code[0] = stg.ann_code[1] = stg.ann_code[2] = 1;
  // Sweep 4 s in steps of 0.01 s: the caution's on and off spells last 0.4 s.
  std::vector<int> spells;
  int last = -1, run = 0;
  for (int k = 0; k <= 400; ++k) {
    mnw.totl_time = 100.0f + 0.01f * k;
    const int on = lamp(355);
    EXPECT_EQ(lamp(138), 1);
    EXPECT_EQ(lamp(376), 1);
    if (on != last && last >= 0) spells.push_back(run), run = 0;
    last = on, ++run;
  }
  ASSERT_GE(spells.size(), 8u);
  for (size_t i = 1; i < spells.size(); ++i) EXPECT_NEAR(spells[i], 40, 1) << "spell " << i;
  // Off with its code off, whatever the phase.
  stg.ann_code[0] = 0;
  for (float t : {100.2f, 100.6f, 101.0f}) {
    mnw.totl_time = t;
    EXPECT_EQ(lamp(355), 0);
  }
}

TEST_F(Annunciators, MasterClickClearsOnlyItsOwnFlag)
{
  const struct {
    int code;
    int* flag;
  } cases[] = {{355, &stg.master_caution_working},
               {138, &stg.master_warning_working},
               {376, &stg.master_accept__working}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    for (const auto& k : cases) *k.flag = 1;
    // A click just outside, then on the corner of the button.
    mnw.mouse_clicked = 1;
    mnw.mx = WIN_X + 16.0f, mnw.my = WIN_Y;
    lamp(c.code);
    EXPECT_EQ(*c.flag, 1);
    mnw.mx = WIN_X + 15.0f, mnw.my = WIN_Y - 15.0f;
    lamp(c.code);
    for (const auto& k : cases) EXPECT_EQ(*k.flag, k.flag == c.flag ? 0 : 1);
    mnw.mouse_clicked = 0;
  }
}

TEST_F(Annunciators, HeldTestKeepsEveryLampOnReleaseEndsItWithinTwoFrames)
{
  const int lights[] = {355, 138, 376, 356, 357, 358, 359, 367, 609, 610, 360, 361, 362, 363, 364, 365, 366, 386};
  stg.annunciator_test_timeout = 0.0f;
  mnw.mx = WIN_X + 10.0f, mnw.my = WIN_Y + 10.0f;
  mnw.now_dragging = 1;
  for (int k = 0; k < 6; ++k) {
    mnw.totl_time = 50.0f + FRAME_S * k;
    EXPECT_EQ(lamp(368), 1);  // pressed
    EXPECT_FLOAT_EQ(stg.annunciator_test_timeout, mnw.totl_time + 2.0f * FRAME_S);
    // While the test runs the flight step turns every code on (all engine
    // bits and the test bit); every lamp of every engine then lights, the
    // master caution in its on phase.
    for (int& a : stg.ann_code) a = mnw.totl_time < stg.annunciator_test_timeout ? 511 : 0;
    for (int code : lights) {
      if (code == 355) continue;
      for (int en = 0; en < 8; ++en) EXPECT_EQ(lamp(code, en), 1) << code << " engine " << en;
    }
  }
  mnw.now_dragging = 0;
  const float released = mnw.totl_time + FRAME_S;
  mnw.totl_time = released;
  EXPECT_EQ(lamp(368), 0);
  EXPECT_LE(stg.annunciator_test_timeout, released + FRAME_S);  // over by the second frame after
}

TEST_F(Annunciators, DeadBusDrawsNothingAndNoButtonAnswers)
{
  for (int& a : stg.ann_code) a = 511;
  battery_power(false);
  stg.master_caution_working = 1;
  stg.annunciator_test_timeout = 0.0f;
  mnw.mx = WIN_X, mnw.my = WIN_Y;
  mnw.mouse_clicked = mnw.now_dragging = 1;
  for (int code : {355, 138, 376, 356, 360, 386, 368, 609}) {
    ins_type = code;
    PANEL_rec.calls.clear();
    update_annunciator(0);
    EXPECT_TRUE(PANEL_rec.calls.empty()) << code;
  }
  EXPECT_EQ(stg.master_caution_working, 1);
  EXPECT_EQ(stg.annunciator_test_timeout, 0.0f);
}

TEST_F(Annunciators, EngineLightReadsOnlyItsEnginesBit)
{
  const struct {
    int mask;
    int en;
    int want;
  } cases[] = {{2, 1, 1}, {3, 1, 1}, {1, 1, 0}, {4, 1, 0}, {256, 1, 0}, {2, 0, 0}, {128, 7, 1}, {255, 8, 0}};
  for (int code : {360, 366, 386}) {
    const int entry = code == 386 ? 17 : code - 350;
    for (const auto& c : cases) {
      stg.ann_code[entry] = c.mask;
      EXPECT_EQ(lamp(code, c.en), c.want) << code << " mask " << c.mask << " engine " << c.en;
    }
    stg.ann_code[entry] = 0;
  }
}

}  // namespace
