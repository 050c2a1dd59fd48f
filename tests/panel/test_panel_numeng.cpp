// The engines' digital read-outs and the small square gauges through the
// panel's recorder: the cells each kind of read-out draws, the aircraft's
// re-scaled read-outs, the square needles' angles on default, custom and
// mirrored scales, what each shows without power, and the battery ammeter's
// volts button on the frame clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_sqrgauge.h"
#include "panel_fixture.h"

namespace {

constexpr int B = 14, P = 10, M = 12;  // the blank cell, the point, the dash
constexpr int SLOT = 5;

class PanelNumEng : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_rec_start(0);
    set_engines({0, 0});
    ins_index = SLOT, ins_size = 1.0f;
    mnw.win_x = 200.0f, mnw.win_y = 100.0f;
    mnw.totl_time = 100.0f, mnw.prd_FM = 0.05f;
    veh_struct& v = veh[0];
    for (int slot = 0; slot < ACF_INS_SLOTS; ++slot) {
      const int strip = PANEL_LAYER_BASE[4] + slot;  // 16 cells of 10 pixels, 12 high
      ren.tex_dx_vis[strip] = 160.0f, ren.tex_dy_vis[strip] = 12.0f;
      const int needle = PANEL_LAYER_BASE[2] + slot, frame = PANEL_LAYER_BASE[3] + slot;
      ren.tex_dx_vis[needle] = 4.0f, ren.tex_dy_vis[needle] = 30.0f;
      ren.tex_dx_vis[frame] = 40.0f, ren.tex_dy_vis[frame] = 50.0f;
    }
    for (int c = 0; c < ACF_CUS_GAUGES; ++c) v.cus_dig_use[c] = v.cus_rnd_use[c] = v.cus_rnd_mirror[c] = 0;
    for (int c = 0; c < ACF_CUS_GAUGES; ++c) v.cus_non_lin[c] = 0;
    v.trq_max_eng = 1000.0f;
    v.max_EGT = 800.0f, v.max_CHT = 250.0f, v.max_OILP = 100.0f, v.max_OILT = 120.0f;
    con.rsctorpm = 60.0f / (2.0f * 3.14159265f), con.kgstolbs = 2.2046226f;
    flt_struct& f = flt[0];
    f.fail_stat[44] = 0;
    for (int e = 0; e < ACF_ENGINES; ++e) {
      f.ENGN_bat_volt[e] = 1.0f, f.ENGN_bat_amp[e] = 0.0f;
      stg.amm_is_volt_timeout[e] = 0.0f;
    }
    stg.battery = 1, stg.avionics = 1;
    cus_dat_1[324] = 3.0f, cus_dat_2[324] = -8.0f;
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    cus_dat_1[324] = cus_dat_2[324] = 0.0f;
    crt_fuel_en = 18, crt_fuel_rat = 0.0f;
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  static std::vector<int> columns(int slot = -1)
  {
    std::vector<int> out;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell))
      if (slot < 0 || d.ins == slot) out.push_back(d.frame);
    return out;
  }
  std::vector<int> read_out(int code, int en)
  {
    PANEL_rec_start(0);
    ins_type = code;
    update_num_eng(en);
    return columns();
  }
  // The needle's angle, or NaN when no needle was drawn.
  static float needle(int slot = -1)
  {
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::overlay))
      if (d.layer == 2 && (slot < 0 || d.ins == slot)) return d.angle;
    return NAN;
  }
  float square(int code, int en)
  {
    PANEL_rec_start(0);
    ins_type = code;
    update_sqr_eng(en);
    return needle();
  }
  static void dead_bus()
  {
    stg.battery = 0;
    for (int e = 0; e < ACF_ENGINES; ++e) stg.generator[e] = 0;
  }
};

// Each kind's value in its unit, its default places and decimals, and the
// aircraft's re-scaling.
TEST_F(PanelNumEng, ReadOutCells)
{
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  const auto custom = [&v](int entry, int dig, int dec, float scale, float offset) {
    v.cus_dig_use[entry] = 1, v.cus_dig_dig[entry] = dig, v.cus_dig_dec[entry] = dec;
    v.cus_dig_scale[entry] = scale, v.cus_dig_offset[entry] = offset;
  };
  const struct {
    const char* what;
    int code, en;
    std::function<void()> set;
    std::vector<int> cells;
  } cases[] = {
      {"manifold pressure 29.92", 317, 1, [&] { f.ENGN_MPR[1] = 29.92f; }, {2, 9, P, 9, 2}},
      {"manifold pressure 5.5", 406, 0, [&] { f.ENGN_MPR[0] = 5.5f; }, {B, 5, P, 5, 0}},
      {"N1 0", 316, 0, [&] { f.ENGN_N1_[0] = 0.0f; }, {B, B, B}},
      {"N1 100.7, fraction dropped", 405, 1, [&] { f.ENGN_N1_[1] = 100.7f; }, {1, 0, 0}},
      {"N2 87", 535, 0, [&] { f.ENGN_N2_[0] = 87.0f; }, {B, 8, 7}},
      {"fuel flow 123456 lb/h, last four places", 320, 0,
       [&] { f.ENGN_FF_kgs[0] = 123456.25f / (con.kgstolbs * 3600.0f); }, {3, 4, 5, 6}},
      {"propeller 2400 rpm", 404, 1, [&] { f.POINT_tac_rad[1] = 2400.3f / con.rsctorpm; }, {2, 4, 0, 0}},
      {"engine 980 rpm", 465, 0, [&] { f.ENGN_tacrad[0] = 980.3f / con.rsctorpm; }, {B, 9, 8, 0}},
      {"EPR 1.45", 407, 0, [&] { f.ENGN_EPR[0] = 1.45f; }, {1, P, 4, 5}},
      {"torque 625 of 1000 N m", 319, 0, [&] { f.ENGN_TRQ_nm[0] = 625.0f; }, {B, 6, 2}},
      {"EGT 712", 534, 1, [&] { f.ENGN_EGT[1] = 712.0f; }, {B, 7, 1, 2}},
      {"CHT 204", 600, 0, [&] { f.ENGN_CHT[0] = 204.0f; }, {B, 2, 0, 4}},
      {"ITT 850, re-scaled to 2 places, 1 decimal", 321, 0,
       [&] { f.ENGN_ITT[0] = 850.0f, custom(11, 2, 1, 0.01f, 0.0f); }, {8, P, 5}},
      {"a negative re-scaled value: the dash", 410, 0,
       [&] { f.ENGN_ITT[0] = 850.0f, custom(11, 2, 1, 0.01f, -10.0f); }, {M, 1, P, 5}},
      {"re-scaled to more places than a read-out draws", 316, 0,
       [&] { f.ENGN_N1_[0] = 42.0f, custom(5, 9, 0, 1.0f, 0.0f); }, {B, B, B, B, 4, 2}},
      {"another entry's re-scaling does not apply", 316, 0,
       [&] { f.ENGN_N1_[0] = 42.0f, custom(6, 2, 1, 0.01f, 0.0f); }, {B, 4, 2}},
  };
  for (const auto& c : cases) {
    for (int e = 0; e < ACF_CUS_GAUGES; ++e) v.cus_dig_use[e] = 0;
    c.set();
    EXPECT_EQ(read_out(c.code, c.en), c.cells) << c.what;
  }
}

// Centred on the origin by the digit count, one strip row per place, the
// row of each place its weight; the point and the dash hang off that.
TEST_F(PanelNumEng, ReadOutPlaceAndRows)
{
  flt[0].ENGN_MPR[0] = 29.92f;
  read_out(317, 0);
  auto cells = REC_of(PANEL_draw_kind::number_cell);
  ASSERT_EQ(cells.size(), 5u);
  const float xs[] = {180, 190, 200, 210, 220};
  const int rows[] = {3, 2, 0, 1, 0};
  for (size_t k = 0; k < cells.size(); ++k) {
    EXPECT_EQ(cells[k].x, xs[k]) << k;
    EXPECT_EQ(cells[k].row, rows[k]) << k;
    EXPECT_EQ(cells[k].frames, 4.0f) << "a strip of four rows";
    EXPECT_EQ(cells[k].y, 94.0f);
    EXPECT_EQ(cells[k].tex, PANEL_LAYER_BASE[4] + SLOT);
  }

  // Twice the size: twice the cells and the offset; a re-scaled negative
  // value starts one cell further left with its dash.
  ins_size = 2.0f;
  veh_struct& v = veh[0];
  v.cus_dig_use[11] = 1, v.cus_dig_dig[11] = 3, v.cus_dig_dec[11] = 1;
  v.cus_dig_scale[11] = 1.0f, v.cus_dig_offset[11] = -3.5f;
  flt[0].ENGN_ITT[0] = 0.0f;
  ASSERT_EQ(read_out(321, 0), (std::vector<int>{M, B, 3, P, 5}));
  cells = REC_of(PANEL_draw_kind::number_cell);
  EXPECT_EQ(cells[0].x, 200.0f - 30.0f - 20.0f);
  EXPECT_EQ(cells[1].x, 200.0f - 30.0f);
  EXPECT_EQ(cells[1].w, 20.0f);
  EXPECT_EQ(cells[1].frames, 3.0f);

  // Nine places asked for: six drawn, placed and rowed as the nine.
  ins_size = 1.0f;
  v.cus_dig_use[5] = 1, v.cus_dig_dig[5] = 9, v.cus_dig_dec[5] = 0;
  v.cus_dig_scale[5] = 1.0f, v.cus_dig_offset[5] = 0.0f;
  flt[0].ENGN_N1_[0] = 42.0f;
  ASSERT_EQ(read_out(316, 0), (std::vector<int>{B, B, B, B, 4, 2}));
  cells = REC_of(PANEL_draw_kind::number_cell);
  EXPECT_EQ(cells[0].x, 200.0f - 45.0f);
  EXPECT_EQ(cells[0].row, 5);
  EXPECT_EQ(cells[0].frames, 9.0f);
}

// With no maximum torque given the read-out counts it as 1 N m, as the round
// gauge does, instead of dividing by zero.
TEST_F(PanelNumEng, TorqueWithoutMaximum)
{
  const float maxima[] = {0.0f, -50.0f, 1.0f, 0.5f, NAN};
  for (float max_nm : maxima) {
    veh[0].trq_max_eng = max_nm;
    flt[0].ENGN_TRQ_nm[0] = 0.425f;
    EXPECT_EQ(read_out(319, 0), (std::vector<int>{B, 4, 2})) << max_nm;
    flt[0].ENGN_TRQ_nm[0] = 0.0f;
    EXPECT_EQ(read_out(319, 0), (std::vector<int>{B, B, B})) << max_nm;
  }
}

// Read-outs need the avionics switch and bus power; square gauges only bus
// power, and rest at their scale's low end without it.
TEST_F(PanelNumEng, Power)
{
  flt[0].ENGN_N1_[0] = 55.0f;
  flt[0].ENGN_EGT[0] = 400.0f;
  stg.avionics = 0;
  EXPECT_TRUE(read_out(316, 0).empty());
  EXPECT_FLOAT_EQ(square(324, 0), 0.0f) << "the avionics switch does not matter to a square gauge";
  stg.avionics = 1;
  EXPECT_EQ(read_out(316, 0), (std::vector<int>{B, 5, 5}));

  dead_bus();
  EXPECT_TRUE(read_out(316, 0).empty());
  flt[0].ENGN_bat_amp[0] = 0.7f, flt[0].ENGN_bat_volt[0] = 0.0f;
  con.lcl_T_cel = 20.0f;
  const struct {
    int code;
    float low_end;
  } rests[] = {{324, -30.0f}, {328, -30.0f}, {352, -30.0f}, {353, -30.0f}, {412, -30.0f}};
  for (const auto& r : rests) {
    EXPECT_FLOAT_EQ(square(r.code, 0), r.low_end) << r.code;
    EXPECT_EQ(REC_of(PANEL_draw_kind::overlay).size(), 2u) << "needle and frame drawn";
  }
  // A custom scale whose low value lies below the default one: still its low end.
  veh_struct& v = veh[0];
  v.cus_rnd_use[12] = 1, v.cus_rnd_lo_val[12] = -200.0f, v.cus_rnd_hi_val[12] = 1000.0f;
  v.cus_rnd_lo_ang[12] = -40.0f, v.cus_rnd_hi_ang[12] = 40.0f;
  EXPECT_FLOAT_EQ(square(324, 0), -40.0f);
}

TEST_F(PanelNumEng, SquareNeedles)
{
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  const auto custom = [&v](int entry, float lo_val, float hi_val, float lo_ang, float hi_ang, int mirror) {
    v.cus_rnd_use[entry] = 1, v.cus_rnd_lo_val[entry] = lo_val, v.cus_rnd_hi_val[entry] = hi_val;
    v.cus_rnd_lo_ang[entry] = lo_ang, v.cus_rnd_hi_ang[entry] = hi_ang, v.cus_rnd_mirror[entry] = mirror;
  };
  const struct {
    const char* what;
    int code, en;
    std::function<void()> set;
    float ang;
  } cases[] = {
      {"EGT half way", 324, 0, [&] { f.ENGN_EGT[0] = 400.0f; }, 0.0f},
      {"EGT past its maximum, held", 324, 0, [&] { f.ENGN_EGT[0] = 1200.0f; }, 30.0f},
      {"EGT of the second engine", 324, 1, [&] { f.ENGN_EGT[1] = 200.0f, f.ENGN_EGT[0] = 700.0f; }, -15.0f},
      {"CHT", 606, 0, [&] { f.ENGN_CHT[0] = 250.0f; }, 30.0f},
      {"oil quantity", 325, 0, [&] { f.ENGN_OILQ[0] = 0.25f; }, -15.0f},
      {"oil pressure", 326, 0, [&] { f.ENGN_OILP[0] = 75.0f; }, 15.0f},
      {"oil temperature", 327, 0, [&] { f.ENGN_OILT[0] = 0.0f; }, -30.0f},
      {"generator", 585, 0, [&] { f.ENGN_gen_amp[0] = 0.5f; }, 0.0f},
      {"battery discharging", 328, 0, [&] { f.ENGN_bat_amp[0] = -0.5f; }, -15.0f},
      {"battery volts", 412, 0, [&] { f.ENGN_bat_volt[0] = 0.9f; }, 24.0f},
      {"thermometer, C", 352, 0, [&] { con.lcl_T_cel = 20.0f; }, 0.0f},
      {"thermometer, F", 353, 0, [&] { con.lcl_T_cel = 20.0f; }, 24.0f},
      {"fuel on its tank's scale", 347, 0, [&] { crt_fuel_rat = 0.5f, crt_fuel_en = 19, custom(19, 0, 1, -40, 20, 0); },
       -10.0f},
      {"fuel, another tank's scale unused", 347, 0,
       [&] { crt_fuel_rat = 0.5f, crt_fuel_en = 18, custom(19, 0, 1, -40, 20, 0); }, 0.0f},
      {"fuel, a scale entry past the table", 347, 0, [&] { crt_fuel_rat = 0.25f, crt_fuel_en = 4000; }, -15.0f},
      {"equal custom ends: the mean angle", 326, 0, [&] { custom(14, 5, 5, -10, 30, 0); }, 10.0f},
      {"a custom scale without its use switch", 327, 0,
       [&] { f.ENGN_OILT[0] = 60.0f, custom(15, 0, 60, -30, 30, 0), v.cus_rnd_use[15] = 0; }, 0.0f},
      // A twin's mirrored EGT scale: the right engine turns the other way.
      {"mirrored, engine 0 low", 324, 0, [&] { f.ENGN_EGT[0] = 0.0f, custom(12, 0, 800, -30, 30, 1); }, -30.0f},
      {"mirrored, engine 0 high", 324, 0, [&] { f.ENGN_EGT[0] = 800.0f, custom(12, 0, 800, -30, 30, 1); }, 30.0f},
      {"mirrored, engine 1 low", 324, 1, [&] { f.ENGN_EGT[1] = 0.0f, custom(12, 0, 800, -30, 30, 1); }, 390.0f},
      {"mirrored, engine 1 high", 324, 1, [&] { f.ENGN_EGT[1] = 800.0f, custom(12, 0, 800, -30, 30, 1); }, 330.0f},
      {"mirrored, engine 1 past the end", 324, 1, [&] { f.ENGN_EGT[1] = 900.0f, custom(12, 0, 800, -30, 30, 1); },
       330.0f},
      {"mirror switch without use", 324, 1, [&] { f.ENGN_EGT[1] = 800.0f, v.cus_rnd_mirror[12] = 1; }, 30.0f},
  };
  for (const auto& c : cases) {
    for (int e = 0; e < ACF_CUS_GAUGES; ++e) v.cus_rnd_use[e] = v.cus_rnd_mirror[e] = 0;
    c.set();
    EXPECT_NEAR(square(c.code, c.en), c.ang, 1e-4f) << c.what;
  }
}

// The needle at the type's pivot behind the frame's window, the frame on top.
TEST_F(PanelNumEng, SquareDrawing)
{
  ins_size = 2.0f;
  flt[0].ENGN_EGT[0] = 400.0f;
  square(324, 0);
  const auto& c = PANEL_rec.calls;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].kind, PANEL_draw_kind::scissor);
  EXPECT_EQ(c[0].frame, 1);
  EXPECT_EQ(c[0].x, 200.0f - 40.0f);
  EXPECT_EQ(c[0].y, 100.0f - 50.0f);
  EXPECT_EQ(c[0].w, 80.0f);
  EXPECT_EQ(c[0].h, 100.0f);
  EXPECT_EQ(c[1].kind, PANEL_draw_kind::overlay);
  EXPECT_EQ(c[1].layer, 2);
  EXPECT_EQ(c[1].x, 206.0f);
  EXPECT_EQ(c[1].y, 84.0f);
  EXPECT_EQ(c[1].lit, 0);
  EXPECT_EQ(c[2].kind, PANEL_draw_kind::scissor);
  EXPECT_EQ(c[2].frame, 0);
  EXPECT_EQ(c[3].kind, PANEL_draw_kind::overlay);
  EXPECT_EQ(c[3].layer, 3);
  EXPECT_EQ(c[3].x, 200.0f);
  EXPECT_EQ(c[3].angle, 0.0f);
}

// The volts button sets a time on the simulation clock: the ammeter shows
// volts in every render of each frame before it, and amperes after, however
// often the panel is drawn.
TEST_F(PanelNumEng, AmmeterShowsVoltsUntilItsTime)
{
  PANEL_handlers[H_SQR_ENG] = real_handlers[H_SQR_ENG];
  flt[0].ENGN_bat_volt[1] = 0.5f, flt[0].ENGN_bat_amp[1] = -1.0f;
  flt[0].ENGN_bat_volt[0] = 1.0f, flt[0].ENGN_bat_amp[0] = 1.0f;
  stg.amm_is_volt_timeout[1] = mnw.totl_time + 2.0f * mnw.prd_FM - 0.001f;
  const float volts = 15.0f, amps = -30.0f;  // on the ammeter's scale of -1 to 1
  const float frames[] = {volts, volts, amps, amps};
  for (size_t k = 0; k < std::size(frames); ++k) {
    for (int render = 0; render < 3; ++render) {
      WORLD_render_of_frame = render;
      PANEL_rec_start(0);
      run({328, 328});  // engines 0 and 1
      EXPECT_FLOAT_EQ(needle(0), 30.0f) << "engine 0 shows its amperes";
      EXPECT_FLOAT_EQ(needle(1), frames[k]) << "frame " << k << ", render " << render;
    }
    mnw.totl_time += mnw.prd_FM;
  }
}

// A twin's read-outs and square gauges bind to its two engines in panel order.
TEST_F(PanelNumEng, TwinPanelBindsEachEngine)
{
  PANEL_handlers[H_NUM_ENG] = real_handlers[H_NUM_ENG];
  PANEL_handlers[H_SQR_ENG] = real_handlers[H_SQR_ENG];
  flt[0].ENGN_MPR[0] = 29.92f, flt[0].ENGN_MPR[1] = 5.5f;
  flt[0].ENGN_EGT[0] = 800.0f, flt[0].ENGN_EGT[1] = 800.0f;
  veh_struct& v = veh[0];
  v.cus_rnd_use[12] = v.cus_rnd_mirror[12] = 1;
  v.cus_rnd_lo_val[12] = 0.0f, v.cus_rnd_hi_val[12] = 800.0f;
  v.cus_rnd_lo_ang[12] = -30.0f, v.cus_rnd_hi_ang[12] = 30.0f;
  run({317, 324, 317, 324});
  EXPECT_EQ(columns(0), (std::vector<int>{2, 9, P, 9, 2}));
  EXPECT_EQ(columns(2), (std::vector<int>{B, 5, P, 5, 0}));
  EXPECT_FLOAT_EQ(needle(1), 30.0f);
  EXPECT_FLOAT_EQ(needle(3), 330.0f);
}

// A code neither handler knows stops the program with that handler's alert;
// an engine index outside the eight draws nothing.
TEST_F(PanelNumEng, BadTypeAndEngine)
{
  ins_type = 94;
  EXPECT_THROW(update_num_eng(0), XException);
  EXPECT_EQ(alerts.last_first_line(), "Bad update_num_eng type!");
  EXPECT_EQ(alerts.alerts().back().lines[3], ins_path[94]);
  EXPECT_THROW(update_sqr_eng(0), XException);
  EXPECT_EQ(alerts.last_first_line(), "Bad update_sqr_eng type!");
  EXPECT_EQ(alerts.alerts().back().lines[3], ins_path[94]);
  EXPECT_TRUE(PANEL_rec.calls.empty());

  for (int en : {-1, 8, 1000}) {
    EXPECT_TRUE(read_out(316, en).empty()) << en;
    EXPECT_TRUE(std::isnan(square(324, en))) << en;
    EXPECT_TRUE(PANEL_rec.calls.empty()) << en;
  }
}

}  // namespace
