// Round engine gauges through the panel's recorder: each kind's value and
// scale from the engine the panel binds, the fuel-flow read-out in
// thousands or hundreds, the combined gauges' two halves, the speed gauges'
// green band and red mark, and the rotor tachometers' extra needles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "p_gauge.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_fixture.h"

namespace {
constexpr int SLOT = 4;
constexpr int FAIL_ENGINE_0 = 62;  // failure slot of engine 0 (and its propeller)
constexpr float WIN_X = 220.0f, WIN_Y = 140.0f;

class EngineGauges : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    PANEL_rec_start(0);
    ins_index = SLOT, ins_size = 1.0f;
    mnw.win_x = WIN_X, mnw.win_y = WIN_Y;
    for (int slot = 0; slot < ACF_INS_SLOTS; ++slot) {
      set_layer_sizes(slot, 160.0f, 64.0f, 256.0f, 64.0f);
    }
    ren.view_bmp_avail[0] = 0;
    veh_struct& v = veh[0];
    for (int c = 0; c < ACF_CUS_GAUGES; ++c) {
      v.cus_rnd_use[c] = v.cus_non_lin[c] = v.cus_rnd_mirror[c] = v.cus_dig_use[c] = 0;
    }
    for (int e = 0; e < ACF_ENGINES; ++e) {
      v.prop_type[e] = 0, v.prop_gear_rat[e] = 1.0f, v.SFC[e] = 0.0f;
      flt[0].fail_stat[FAIL_ENGINE_0 + e] = 0;
    }
    v.hide_prop_at_90_vect = 0;
    v.RSC_redline_PROP = 280.0f, v.RSC_mingreen_PROP = 200.0f, v.RSC_maxgreen_PROP = 260.0f;
    v.RSC_redline_ENGN = 250.0f, v.RSC_mingreen_ENGN = 120.0f, v.RSC_maxgreen_ENGN = 230.0f;
    v.MP_max = 29.6f, v.EPR_max = 1.62f, v.trq_max_eng = 2000.0f;
    v.burner_inc = 0.0f, v.thrust_max = 0.0f, v.power_max = 0.0f, v.rock_max_opt = 0.0f;
    v.max_ITT = 900, v.max_EGT = 800, v.max_CHT = 250, v.max_OILP = 100, v.max_OILT = 120;
    nav.mode_ecam = 0;
    flt[0].fail_stat[44] = 0;
    stg.battery = 1, stg.avionics = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    set_engines({0, 0});
    v.num_thrustpoints = 2;
    for (int t : {294, 295, 296, 297, 298, 299, 301, 306, 322, 323, 461, 607, 608, 196, 197}) {
      cus_dat_1[t] = 0, cus_dat_2[t] = 0, cus_dat_3[t] = 40, cus_dat_4[t] = 30;
    }
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    PanelTest::TearDown();
  }
  static void draw(int type, int en = 0, int side = 0)
  {
    ins_type = type;
    PANEL_rec.calls.clear();
    update_eng_asi(en, side);
  }
  // The needles drawn: layer 2 overlays.
  static std::vector<PANEL_draw> needles()
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.layer == 2) out.push_back(d);
    return out;
  }
  static float rpm(float rsc) { return rsc * con.rsctorpm; }
  static float lbs_per_hour_to_kgs(float lbh) { return lbh / (con.kgstolbs * 3600.0f); }
};

// The panel pass hands each N1 gauge of a twin the next engine.
TEST_F(EngineGauges, TwinN1GaugesShowEachEngine)
{
  PANEL_handlers[H_ENG_ASI] = real_handlers[H_ENG_ASI];
  set_engines({4, 4});
  flt[0].ENGN_N1_[0] = 40.0f, flt[0].ENGN_N1_[1] = 80.0f;
  run({295, 295});
  std::vector<float> angles;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::overlay && d.layer == 2) angles.push_back(d.angle);
  ASSERT_EQ(angles.size(), 2u);
  EXPECT_NEAR(angles[0], -135.0f + 270.0f * 0.4f, 1e-3f);
  EXPECT_NEAR(angles[1], -135.0f + 270.0f * 0.8f, 1e-3f);
}

// Each kind's scale ends and value, read before the drawn scale moves the
// low end (the aircraft's own panel bitmap carries the face).
TEST_F(EngineGauges, ScaleEndsAndValues)
{
  ren.view_bmp_avail[0] = 1;
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float flow_lbh = con.kgstolbs * 3600.0f;  // a flow of 1 kg/s
  const struct {
    const char* what;
    int type, en;
    std::function<void()> set;
    float lo, hi, value;
  } cases[] = {
      {"propeller speed", 294, 1, [&] { f.POINT_tac_rad[1] = 100.0f; }, 0, 1.2f * rpm(280), rpm(100)},
      {"geared propeller of type 5 on engine 1", 294, 1,
       [&] { v.prop_type[1] = 5, v.prop_gear_rat[0] = 0.5f, v.prop_gear_rat[1] = 0.25f; }, 0, 2.4f * rpm(280), 0},
      {"type 5 on engine 0 keeps its end", 294, 0,
       [&] { v.prop_type[0] = 5, v.prop_gear_rat[0] = 0.5f, v.prop_gear_rat[1] = 0.25f; }, 0, 1.2f * rpm(280), 0},
      {"type 5 without a gear ratio keeps its end", 294, 1, [&] { v.prop_type[1] = 5, v.prop_gear_rat[1] = 0.0f; }, 0,
       1.2f * rpm(280), 0},
      {"engine speed", 461, 1, [&] { f.ENGN_tacrad[1] = 150.0f; }, 0, 1.2f * rpm(250), rpm(150)},
      {"manifold pressure 29.6", 296, 0, [&] { f.ENGN_MPR[0] = 24.0f; }, 0, 31, 24},
      {"manifold pressure 28.5, halves away from zero", 296, 0, [&] { v.MP_max = 28.5f; }, 0, 30, 0},
      {"EPR 1.62", 297, 0, [&] { f.ENGN_EPR[0] = 1.3f; }, 1, 1.7f, 1.3f},
      {"torque in percent", 298, 1, [&] { f.ENGN_TRQ_nm[1] = 500.0f; }, 0, 100, 25},
      {"torque without a maximum", 298, 0, [&] { v.trq_max_eng = 0.0f, f.ENGN_TRQ_nm[0] = 0.5f; }, 0, 100, 50},
      {"torque maximum below 1", 298, 0, [&] { v.trq_max_eng = 0.5f, f.ENGN_TRQ_nm[0] = 0.5f; }, 0, 100, 50},
      {"fuel flow, jet with afterburner", 299, 0,
       [&] { set_engines({4}), v.thrust_max = 50000.0f, v.SFC[0] = 2e-5f, v.burner_inc = 1.5f; }, 0,
       3.0f * 50000.0f * 2e-5f * flow_lbh, 0},
      {"fuel flow, dry jet", 299, 0, [&] { set_engines({4}), v.thrust_max = 50000.0f, v.SFC[0] = 2e-5f; }, 0,
       50000.0f * 2e-5f * flow_lbh, 0},
      {"fuel flow, rocket", 299, 0, [&] { set_engines({6}), v.rock_max_opt = 1000.0f, v.SFC[0] = 1e-3f; }, 0,
       1000.0f * 1e-3f * flow_lbh, 0},
      {"fuel flow, propeller engine", 299, 1,
       [&] { v.power_max = 150000.0f, v.SFC[1] = 1e-7f, f.ENGN_FF_kgs[1] = 0.01f; }, 0, 150000.0f * 1e-7f * flow_lbh,
       0.01f * flow_lbh},
      {"fuel flow, an engine of no known kind", 299, 0, [&] { set_engines({9}); }, 0, 0.001f * flow_lbh, 0},
      {"ITT", 300, 0, [&] { f.ENGN_ITT[0] = 450.0f; }, 0, 900, 450},
      {"CHT", 310, 0, [&] { f.ENGN_CHT[0] = 200.0f; }, 0, 250, 200},
      {"oil pressure", 598, 1, [&] { f.ENGN_OILP[1] = 60.0f; }, 0, 100, 60},
      {"helicopter rotor", 322, 0, [&] { f.POINT_tac_rad[0] = 30.0f; }, 0, 1.2f * rpm(250), rpm(30)},
      {"gyroplane rotor", 323, 0, [&] { f.ENGN_tacrad[0] = 30.0f; }, 0, 1.2f * rpm(250), rpm(30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int e = 0; e < ACF_ENGINES; ++e) {
      v.prop_type[e] = 0, v.prop_gear_rat[e] = 1.0f, v.SFC[e] = 0.0f;
      f.POINT_tac_rad[e] = f.ENGN_tacrad[e] = f.ENGN_MPR[e] = f.ENGN_TRQ_nm[e] = f.ENGN_FF_kgs[e] = 0.0f;
      f.ENGN_EPR[e] = 0.0f, f.ENGN_ITT[e] = f.ENGN_CHT[e] = f.ENGN_OILP[e] = 0.0f;
    }
    set_engines({0, 0});
    v.MP_max = 29.6f, v.trq_max_eng = 2000.0f, v.burner_inc = 0.0f;
    c.set();
    draw(c.type, c.en);
    const GAUGE_record& g = GAUGE_now;
    EXPECT_FLOAT_EQ(g.lo_val_ned, c.lo);
    EXPECT_NEAR(g.hi_val_ned, c.hi, std::fabs(c.hi) * 1e-5f);
    EXPECT_NEAR(g.value, c.value, std::fabs(c.value) * 1e-5f);
    EXPECT_FLOAT_EQ(g.lo_ang_ned, -135.0f);
    EXPECT_FLOAT_EQ(g.hi_ang_ned, 135.0f);
    const std::vector<PANEL_draw> n = needles();
    ASSERT_FALSE(n.empty());
    EXPECT_TRUE(std::isfinite(n[0].angle));
    EXPECT_NEAR(n[0].angle, val_to_ang(g.cus_sel, g.lo_val_ned, -135, g.hi_val_ned, 135, c.en, c.value), 1e-3f);
  }
}

// Labels of the kinds read as values are the values themselves; a speed
// dial labels in hundreds.
TEST_F(EngineGauges, LabelUnits)
{
  const struct {
    int type;
    float units;
  } cases[] = {{295, 1}, {296, 1}, {297, 1}, {298, 1}, {539, 1}, {294, 100}, {300, 100}};
  cus_dat_3[539] = 40, cus_dat_4[539] = 30, cus_dat_3[300] = 40, cus_dat_4[300] = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    draw(c.type);
    EXPECT_FLOAT_EQ(GAUGE_now.units, c.units);
  }
}

// Big fuel flows read in thousands or hundreds of pounds per hour, by the
// scale's end after the aircraft's own scale; the aircraft's own read-out
// keeps its factor.
TEST_F(EngineGauges, FuelFlowReadoutScale)
{
  veh_struct& v = veh[0];
  const struct {
    const char* what;
    float end, flow;
    int own_readout;
    float shown;
  } cases[] = {
      {"thousands", 120000, 120000, 0, 120},
      {"hundreds", 15000, 15000, 0, 150},
      {"as it is", 9000, 9000, 0, 9000},
      {"just above 99,999", 100000, 50000, 0, 50},
      {"the aircraft's read-out", 120000, 120000, 1, 120000 * 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v.cus_rnd_use[10] = 1;
    v.cus_rnd_lo_val[10] = 0, v.cus_rnd_hi_val[10] = c.end, v.cus_rnd_lo_ang[10] = -135, v.cus_rnd_hi_ang[10] = 135;
    v.cus_dig_use[10] = c.own_readout;
    v.cus_dig_offset[10] = 0, v.cus_dig_scale[10] = 0.5f, v.cus_dig_dig[10] = 4, v.cus_dig_dec[10] = 0;
    flt[0].ENGN_FF_kgs[0] = lbs_per_hour_to_kgs(c.flow);
    draw(306);
    const GAUGE_record& g = GAUGE_now;
    EXPECT_NEAR(g.value * g.dig_scale + g.dig_offset, c.shown, c.shown * 1e-5f);
  }
  // Other kinds keep 10 to the power of their decimals.
  v.cus_rnd_use[7] = 1, v.cus_rnd_lo_val[7] = 0, v.cus_rnd_hi_val[7] = 200000;
  draw(303);
  EXPECT_FLOAT_EQ(GAUGE_now.dig_scale, 10.0f);
}

// Each half of a combined gauge has its own quantity, engine and arc, and no
// custom gauge applies to it.
TEST_F(EngineGauges, CombinedGaugeHalves)
{
  flt_struct& f = flt[0];
  f.ENGN_OILT[0] = 60, f.ENGN_OILT[1] = 90;
  f.ENGN_OILP[0] = 50, f.ENGN_OILP[1] = 25;
  f.ENGN_CHT[0] = 125, f.ENGN_CHT[1] = 200;
  f.ENGN_EGT[0] = 200, f.ENGN_EGT[1] = 600;
  veh_struct& v = veh[0];
  for (int c : {12, 13, 14, 15}) {
    v.cus_rnd_use[c] = 1;
    v.cus_rnd_lo_val[c] = 0, v.cus_rnd_hi_val[c] = 1, v.cus_rnd_lo_ang[c] = 0, v.cus_rnd_hi_ang[c] = 90;
  }
  const struct {
    int type, side, en;
    float hi, value, lo_ang, hi_ang, needle;
  } cases[] = {
      {607, 0, 0, 120, 60, 200, 320, 260},   // oil temperature rising clockwise
      {607, 1, 1, 100, 25, 160, 40, 130},    // oil pressure rising anticlockwise
      {607, 1, 0, 100, 50, 160, 40, 100},
      {608, 0, 1, 250, 200, 200, 320, 296},  // CHT
      {608, 1, 0, 800, 200, 160, 40, 130},   // EGT
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " side " << c.side << " engine " << c.en);
    draw(c.type, c.en, c.side);
    const GAUGE_record& g = GAUGE_now;
    EXPECT_EQ(g.cus_sel, -1);
    EXPECT_FLOAT_EQ(g.hi_val_ned, c.hi);
    EXPECT_FLOAT_EQ(g.value, c.value);
    EXPECT_FLOAT_EQ(g.lo_ang_ned, c.lo_ang);
    EXPECT_FLOAT_EQ(g.hi_ang_ned, c.hi_ang);
    const std::vector<PANEL_draw> n = needles();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_NEAR(n[0].angle, c.needle, 1e-3f);
    EXPECT_GT(g.ticks, 0);  // each half draws its own scale
  }
}

// In the panel pass each half takes the next engine of its own quantity: an
// oil temperature gauge before it moves the left half on to engine 1 while
// the right half still shows engine 0.
TEST_F(EngineGauges, CombinedGaugeHalvesInThePanelPass)
{
  PANEL_handlers[H_ENG_ASI] = real_handlers[H_ENG_ASI];
  flt_struct& f = flt[0];
  f.ENGN_OILT[0] = 60, f.ENGN_OILT[1] = 90;  // of 120
  f.ENGN_OILP[0] = 50, f.ENGN_OILP[1] = 25;  // of 100
  run({599, 607});
  std::vector<float> angles;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::overlay && d.layer == 2) angles.push_back(d.angle);
  ASSERT_EQ(angles.size(), 3u);
  EXPECT_NEAR(angles[0], 0.0f, 1e-3f);    // 599, engine 0: half its scale
  EXPECT_NEAR(angles[1], 290.0f, 1e-3f);  // left half, engine 1: 90 of 120
  EXPECT_NEAR(angles[2], 100.0f, 1e-3f);  // right half, engine 0: 50 of 100
}

// The green band and red mark of the speed gauges, at the propeller's or the
// engine's limits by the gauge's own needle law; none on other kinds.
TEST_F(EngineGauges, SpeedMarks)
{
  struct limits {
    float lo, hi, red;
  };
  const limits prop{200, 260, 280}, engine{120, 230, 250}, none{0, 0, 0};
  const struct {
    int type, en, mirror;
    limits at;
    int arcs;
  } cases[] = {
      {294, 0, 0, prop, 2},   {301, 0, 0, prop, 2},  {196, 0, 0, prop, 2},  {461, 0, 0, engine, 2},
      {462, 0, 0, engine, 2}, {197, 0, 0, engine, 2}, {322, 0, 0, engine, 2}, {323, 0, 0, engine, 2},
      {197, 1, 1, engine, 2},  // a mirrored dial mirrors its marks
      {295, 0, 0, none, 0},   {308, 0, 0, none, 0},  {574, 0, 0, none, 0},
  };
  for (int t : {301, 462, 308, 574}) cus_dat_3[t] = 40, cus_dat_4[t] = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " engine " << c.en);
    veh[0].cus_rnd_use[4] = veh[0].cus_rnd_mirror[4] = c.mirror;
    veh[0].cus_rnd_lo_val[4] = 0, veh[0].cus_rnd_hi_val[4] = 3000;
    veh[0].cus_rnd_lo_ang[4] = -135, veh[0].cus_rnd_hi_ang[4] = 135;
    draw(c.type, c.en);
    GAUGE_arc arcs[2];
    ASSERT_EQ(ENG_arcs(c.en, arcs), c.arcs);
    if (c.arcs == 0) continue;
    const auto rad = [&](float rsc) { return GAUGE_angle(c.en, rpm(rsc)) * con.degtorad; };
    if (c.mirror) {
      EXPECT_NEAR(rad(c.at.red), (360.0f - (-135.0f + 270.0f * rpm(c.at.red) / 3000.0f)) * con.degtorad, 1e-4f);
    }
    EXPECT_EQ(arcs[0].colour, 13);
    EXPECT_NEAR(arcs[0].from_rad, rad(c.at.lo), 1e-5f);
    EXPECT_NEAR(arcs[0].to_rad, rad(c.at.hi), 1e-5f);
    EXPECT_FLOAT_EQ(arcs[0].r_in, 38.0f);
    EXPECT_FLOAT_EQ(arcs[0].r_out, 40.0f);
    EXPECT_EQ(arcs[1].colour, 1);
    EXPECT_NEAR(arcs[1].from_rad, rad(c.at.red) - 0.1f, 1e-5f);
    EXPECT_NEAR(arcs[1].to_rad, rad(c.at.red) + 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(arcs[1].r_in, 32.0f);
    EXPECT_FLOAT_EQ(arcs[1].r_out, 40.0f);
  }
}

// Drum read-outs on the gauges that have one, below the centre; the needle
// without power, its scale then unlit.
TEST_F(EngineGauges, DrumAndPower)
{
  flt[0].ENGN_N1_[0] = 50.0f;
  const struct {
    int type, avionics;
    bool drum;
    int scale_colour;
  } cases[] = {{302, 1, true, 42}, {295, 1, false, 42}, {302, 0, true, 0}, {295, 0, false, 0}};
  cus_dat_3[302] = 40, cus_dat_4[302] = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " avionics " << c.avionics);
    stg.avionics = c.avionics;
    draw(c.type);
    int drums = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind != PANEL_draw_kind::overlay || d.layer != 3) continue;
      ++drums;
      EXPECT_FLOAT_EQ(d.x, WIN_X);
      EXPECT_FLOAT_EQ(d.y, WIN_Y - 23.0f);
    }
    EXPECT_EQ(drums, c.drum ? 1 : 0);
    const std::vector<PANEL_draw> n = needles();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_FLOAT_EQ(n[0].angle, 0.0f);
    EXPECT_EQ(n[0].lit, 0);
    EXPECT_EQ(GAUGE_now.scale_colour, c.scale_colour);
  }
}

// The rotor tachometers: the rotor needle once more at the origin, then one
// needle per engine (helicopter) or per working rotor (gyroplane).
TEST_F(EngineGauges, RotorTachometers)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  cus_dat_1[322] = cus_dat_1[323] = 5.0f, cus_dat_2[322] = cus_dat_2[323] = -5.0f;
  const auto law = [](float r) { return GAUGE_angle(0, r); };

  // Helicopter: two engines geared 10 to 1 to the rotor.
  v.prop_gear_rat[0] = 10.0f;
  f.POINT_tac_rad[0] = 30.0f, f.ENGN_tacrad[0] = 300.0f, f.ENGN_tacrad[1] = 200.0f;
  draw(322);
  std::vector<PANEL_draw> n = needles();
  ASSERT_EQ(n.size(), 4u);
  EXPECT_FLOAT_EQ(n[0].x, WIN_X + 5.0f);
  EXPECT_FLOAT_EQ(n[1].x, WIN_X);
  EXPECT_FLOAT_EQ(n[1].y, WIN_Y);
  EXPECT_NEAR(n[1].angle, law(rpm(30)), 1e-3f);
  EXPECT_NEAR(n[2].angle, law(rpm(30)), 1e-3f);
  EXPECT_NEAR(n[3].angle, law(rpm(20)), 1e-3f);

  // Gyroplane: engine 0 turns the propeller, thrust point 1 is the rotor.
  set_engines({0});
  v.num_thrustpoints = 2, v.prop_type[0] = 0, v.prop_type[1] = 7;
  f.ENGN_tacrad[0] = 250.0f, f.POINT_tac_rad[0] = 200.0f, f.POINT_tac_rad[1] = 3.0f;
  const struct {
    const char* what;
    int type0, type1, failed1;
    int extra;
  } cases[] = {
      {"rotor of type 7", 0, 7, 0, 1},
      {"rotor of type 3", 0, 3, 0, 1},
      {"a propeller of another type", 0, 1, 0, 0},
      {"failed", 0, 7, 1, 0},
      {"two rotors read the second point", 3, 7, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v.prop_type[0] = c.type0, v.prop_type[1] = c.type1;
    f.fail_stat[FAIL_ENGINE_0 + 1] = c.failed1 ? FLT_FAIL_FAILED : 0;
    draw(323);
    n = needles();
    ASSERT_EQ(n.size(), 2u + c.extra);
    EXPECT_NEAR(n[0].angle, law(rpm(250)), 1e-3f);
    EXPECT_NEAR(n[1].angle, law(rpm(250)), 1e-3f);
    for (int k = 0; k < c.extra; ++k) EXPECT_NEAR(n[2 + k].angle, law(rpm(3) * 10.0f), 1e-3f);
    for (const PANEL_draw& d : n) {
      EXPECT_EQ(d.frames, 1.0f);
      EXPECT_EQ(d.frame, 0);
    }
  }
}

}  // namespace
