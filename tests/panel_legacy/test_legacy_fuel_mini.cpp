// The legacy small engine gauges, fuel gauges and thermometers through the
// panel pass: which engine or tank each gauge shows, where its needle rests
// without power, and what the readouts print.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "legacy_fixture.h"
#include "ol_handlers.h"
#include "p_sqrgauge.h"

namespace {

struct glyph_key {
  int cell, charset, colour;
  float x, y;
  bool operator==(const glyph_key&) const = default;
};
std::vector<glyph_key> glyphs()
{
  std::vector<glyph_key> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::glyph)) out.push_back({d.id, d.state, d.colour, d.x, d.y});
  return out;
}
std::vector<float> needle_angles(int kind)
{
  std::vector<float> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::needle))
    if (d.id == kind) out.push_back(d.angle);
  return out;
}

class LegacySmallGauges : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_MINI_ENG), use_real(OLD_H_FUEL), use_real(OLD_H_THERMO);
    kept_con_ = con;
    MACIBM_set_units();
    veh_struct& v = veh[0];
    for (int s = 0; s < ACF_CUS_GAUGES; ++s) v.cus_rnd_use[s] = v.cus_rnd_mirror[s] = 0;
    for (auto& w : v.wpn) w.type = 0, w.free_flyer = w.action_mode = 0;
    v.max_EGT = 1000.0f, v.max_OILP = 100.0f, v.max_OILT = 200.0f, v.trq_max_eng = 1000.0f;
    set_engines({0, 0});
    power(1.0f);
    mnw.totl_time = 100.0f;
    for (float& t : stg.amm_is_volt_timeout) t = 0.0f;
  }
  void TearDown() override
  {
    con = kept_con_;
    LegacyTest::TearDown();
  }
  // Bus power from the battery of engine 0 alone.
  static void power(float p)
  {
    stg.battery = 1;
    flt[0].fail_stat[44] = 0;
    for (float& b : flt[0].ENGN_bat_volt) b = 0.0f;
    flt[0].ENGN_bat_volt[0] = p;
  }
  void tanks(int n, std::vector<float> fill, float total = 300.0f)
  {
    veh[0].num_tanks = n, veh[0].m_fuel_tot = total;
    for (int t = 0; t < ACF_TANKS; ++t) {
      veh[0].tank_rat[t] = t < n ? 1.0f / static_cast<float>(n) : 0.0f;
      flt[0].m_fuel[t] = t < static_cast<int>(fill.size()) ? fill[t] : 0.0f;
    }
  }

private:
  decltype(con) kept_con_{};
};

TEST_F(LegacySmallGauges, DigitalReadoutsWithPowerOff)
{
  power(0.0f);
  flt_struct& f = flt[0];
  f.POINT_tac_rad[0] = 2400.0f / con.rsctorpm, f.ENGN_tacrad[0] = 2600.0f / con.rsctorpm;
  f.ENGN_N1_[0] = 87.0f, f.ENGN_MPR[0] = 24.5f, f.ENGN_EPR[0] = 1.42f, f.ENGN_TRQ_nm[0] = 600.0f;
  f.ENGN_FF_kgs[0] = 0.01f, f.ENGN_ITT[0] = 650.0f;
  const struct {
    int code;
    const char* label;
    float value;
    int dig, dec;
  } rows[] = {
      {404, "RPM:", 2400, 4, 0}, {465, "RPM:", 2600, 4, 0}, {405, " N1:", 87, 3, 0},
      {406, "MPR:", 24.5f, 4, 2}, {407, "EPR:", 1.42f, 3, 2}, {408, "TRQ:", 60, 3, 0},
      {409, " FF:", 0.01f * con.kgstolbs * 3600.0f, 4, 0}, {410, "ITT:", 650, 4, 0},
  };
  for (const auto& r : rows) {
    run({r.code});
    const auto got = glyphs();
    OLD_rec.calls.clear();
    OLD_OGL_string(44, -24.0f, -4.0f, r.label, OLD_NO_WRAP, OLD_CS_N);
    OLD_OGL_number(44, 0.0f, -4.0f, r.value, r.dig, r.dec, 0, OLD_CS_N);
    EXPECT_EQ(got, glyphs()) << r.code;
    EXPECT_FALSE(got.empty()) << r.code;
  }
  // A torque maximum of 0 counts as 1: 0.3 N m reads 30, not an endless number.
  veh[0].trq_max_eng = 0.0f, f.ENGN_TRQ_nm[0] = 0.3f;
  run({408});
  const auto got = glyphs();
  OLD_rec.calls.clear();
  OLD_OGL_string(44, -24.0f, -4.0f, "TRQ:", OLD_NO_WRAP, OLD_CS_N);
  OLD_OGL_number(44, 0.0f, -4.0f, 30.0f, 3, 0, 0, OLD_CS_N);
  EXPECT_EQ(got, glyphs());
}

TEST_F(LegacySmallGauges, SquareGaugesPowerScalesAndEngines)
{
  flt_struct& f = flt[0];
  f.ENGN_EGT[0] = 500.0f, f.ENGN_EGT[1] = 750.0f;
  f.ENGN_bat_amp[0] = 0.5f, f.ENGN_bat_volt[0] = 1.0f;
  // A twin with three EGT gauges shows engines 0, 1, 0.
  run({324, 324, 324});
  EXPECT_EQ(needle_angles(55), (std::vector<float>{0.0f, 15.0f, 0.0f}));
  // The window and the pivot 40 px below the origin, scaled.
  veh[0].ins_size[0] = 2.0f, veh[0].ins_x[0] = 100.0f, veh[0].ins_y[0] = 50.0f;
  run({324});
  const auto sc = drawn(OLD_draw_kind::scissor);
  ASSERT_EQ(sc.size(), 2u);
  EXPECT_FLOAT_EQ(sc[0].x, 100.0f - 66.0f);
  EXPECT_FLOAT_EQ(sc[0].y, 50.0f - 30.0f);
  EXPECT_FLOAT_EQ(sc[0].w, 132.0f);
  EXPECT_FLOAT_EQ(sc[0].h, 60.0f);
  EXPECT_FLOAT_EQ(drawn(OLD_draw_kind::needle).at(0).y, 50.0f - 80.0f);
  veh[0].ins_size[0] = 1.0f, veh[0].ins_x[0] = 0.0f, veh[0].ins_y[0] = 0.0f;
  // The ammeter shows volts while the timeout lies ahead.
  run({328});
  EXPECT_FLOAT_EQ(needle_angles(55).at(0), 15.0f);
  stg.amm_is_volt_timeout[0] = mnw.totl_time + 1.0f;
  run({328});
  EXPECT_FLOAT_EQ(needle_angles(55).at(0), 30.0f);
  // A bus power of exactly 0.1 is off: needles at their low ends, the ammeter at -1.
  stg.amm_is_volt_timeout[0] = 0.0f;
  power(0.1f);
  crt_fuel_rat = 0.7f;
  tanks(1, {150});
  run({324, 328, 347});
  EXPECT_EQ(needle_angles(55), (std::vector<float>{-30.0f, -30.0f, -30.0f}));
}

TEST_F(LegacySmallGauges, CustomScalesAndThermometers)
{
  veh_struct& v = veh[0];
  flt[0].ENGN_OILP[0] = flt[0].ENGN_OILP[1] = 50.0f;
  flt[0].ENGN_OILQ[0] = 0.5f;
  // Equal values hold the needle midway; the needle turns about the origin unclipped.
  v.cus_rnd_use[14] = 1, v.cus_rnd_lo_val[14] = v.cus_rnd_hi_val[14] = 20.0f;
  v.cus_rnd_lo_ang[14] = -100.0f, v.cus_rnd_hi_ang[14] = 60.0f;
  run({326});
  EXPECT_FLOAT_EQ(needle_angles(55).at(0), -20.0f);
  EXPECT_TRUE(drawn(OLD_draw_kind::scissor).empty());
  EXPECT_FLOAT_EQ(drawn(OLD_draw_kind::needle).at(0).y, 0.0f);
  // Mirrored on the odd engine.
  v.cus_rnd_hi_val[14] = 100.0f, v.cus_rnd_lo_val[14] = 0.0f, v.cus_rnd_mirror[14] = 1;
  run({326, 326});
  EXPECT_EQ(needle_angles(55), (std::vector<float>{-20.0f, 380.0f}));
  // The oil-quantity gauge ignores every custom scale.
  for (int s = 0; s < ACF_CUS_GAUGES; ++s) v.cus_rnd_use[s] = 1;
  run({325});
  EXPECT_FLOAT_EQ(needle_angles(55).at(0), 0.0f);
  EXPECT_EQ(drawn(OLD_draw_kind::scissor).size(), 2u);
  // Thermometers: -40..+80 over -30..+30, pinned, with the power off too.
  power(0.0f);
  const struct {
    int code;
    float celsius, angle;
  } rows[] = {{352, 20, 0}, {352, -60, -30}, {352, 100, 30}, {353, 15, -30 + (59 + 40) * 0.5f}, {353, 60, 30}};
  for (const auto& r : rows) {
    con.lcl_T_cel = r.celsius;
    run({r.code});
    ASSERT_EQ(needle_angles(55).size(), 1u) << r.code;
    EXPECT_NEAR(needle_angles(55)[0], r.angle, 1e-4f) << r.code << " " << r.celsius;
  }
}

TEST_F(LegacySmallGauges, FuelGaugesTakeTanksInSlotOrder)
{
  veh_struct& v = veh[0];
  // Three tanks on a round, a digital and a linear gauge: tanks 0, 1, 2 on scales 18, 19, 20.
  tanks(3, {50, 80, 25});
  v.cus_rnd_use[20] = 1, v.cus_rnd_lo_val[20] = 0, v.cus_rnd_hi_val[20] = 1;
  v.cus_rnd_lo_ang[20] = 0, v.cus_rnd_hi_ang[20] = 100;
  run({348, 350, 347});
  EXPECT_NEAR(needle_angles(51).at(0), -135.0f + 0.5f * 270.0f, 1e-3f);
  EXPECT_NEAR(needle_angles(55).at(0), 25.0f, 1e-3f);  // tank 2 at a quarter on its own scale
  EXPECT_EQ(crt_fuel_en, 20);
  const auto digits = glyphs();
  OLD_rec.calls.clear();
  OLD_OGL_number(43, -19.0f, 0.0f, 80.0f * con.kgstolbs, 6, 0, 0, OLD_CS_P);
  EXPECT_EQ(digits, glyphs());
  // The digital readout is dark at a power of 0.1.
  power(0.1f);
  run({350});
  EXPECT_TRUE(glyphs().empty());
  power(1.0f);
  v.cus_rnd_use[20] = 0;

  // A twin then a single on three tanks: the single shows tank 2.
  run({349, 348});
  EXPECT_NEAR(needle_angles(51).at(0), -135.0f + 0.25f * 270.0f, 1e-3f);
  const auto twin = needle_angles(36);
  ASSERT_EQ(twin.size(), 2u);
  EXPECT_NEAR(twin[0], 135.0f - 90.0f * 0.5f, 1e-3f);
  EXPECT_NEAR(twin[1], -135.0f + 90.0f * 0.8f, 1e-3f);

  // Two tanks, no drop tanks, three singles: 0, 1, 0.
  tanks(2, {30, 120});
  run({348, 348, 348});
  EXPECT_EQ(needle_angles(51).size(), 3u);
  EXPECT_NEAR(needle_angles(51)[0], -135.0f + 0.2f * 270.0f, 1e-3f);
  EXPECT_NEAR(needle_angles(51)[1], -135.0f + 0.8f * 270.0f, 1e-3f);
  EXPECT_NEAR(needle_angles(51)[2], needle_angles(51)[0], 1e-3f);
}

TEST_F(LegacySmallGauges, DropTanksAndEmptyCapacity)
{
  veh_struct& v = veh[0];
  tanks(1, {300});
  v.wpn[4].type = 23, v.wpn[4].fuel_warhead_mass_max = 200, v.wpn[4].fuel_warhead_mass_now = 50;
  v.wpn[9].type = 23, v.wpn[9].fuel_warhead_mass_max = 200, v.wpn[9].fuel_warhead_mass_now = 150;
  run({348, 348, 348, 348});
  const auto a = needle_angles(51);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NEAR(a[0], 135.0f, 1e-3f);
  EXPECT_NEAR(a[1], -135.0f + 0.25f * 270.0f, 1e-3f);
  EXPECT_NEAR(a[2], -135.0f + 0.75f * 270.0f, 1e-3f);
  EXPECT_NEAR(a[3], -135.0f, 1e-3f);  // past the last drop tank: empty on the drop-tank scale
  EXPECT_EQ(crt_fuel_en, 21);
  // A released drop tank reads empty.
  v.wpn[9].free_flyer = 1, v.wpn[9].action_mode = 1;
  run({348, 348, 348});
  EXPECT_NEAR(needle_angles(51)[2], -135.0f, 1e-3f);

  // Tanks without capacity: the twin's needles at mid-scale, the singles at empty.
  tanks(2, {10, 10}, 0.0f);
  for (auto& w : v.wpn) w.type = 0;
  run({349, 348, 347});
  EXPECT_EQ(needle_angles(36), (std::vector<float>{90.0f, -90.0f}));
  EXPECT_FLOAT_EQ(needle_angles(51).at(0), -135.0f);
  EXPECT_FLOAT_EQ(needle_angles(55).at(0), -30.0f);
  EXPECT_EQ(crt_fuel_rat, 0.0f);
}

TEST_F(LegacySmallGauges, DigitalThermometerUnitsAndClick)
{
  auto shown = [](float value, const char* unit) {
    OLD_rec.calls.clear();
    OLD_OGL_number(0, -10.0f, -3.0f, value, 3, 0, 1, OLD_CS_S);
    OLD_OGL_string(0, 10.0f, -3.0f, unit, OLD_NO_WRAP, OLD_CS_S);
    return glyphs();
  };
  veh[0].ins_x[0] = 100.0f, veh[0].ins_y[0] = 200.0f;
  mnw.win_x = mnw.win_y = 0.0f;
  const struct {
    float celsius, fahrenheit;
  } rows[] = {{-40, -40}, {15, 59}};
  for (const auto& r : rows) {
    con.lcl_T_cel = r.celsius;
    run({351});
    const auto got = glyphs();
    mnw.win_x = 100.0f, mnw.win_y = 200.0f;
    EXPECT_EQ(got, shown(r.fahrenheit, "F")) << r.celsius;
    mnw.win_x = mnw.win_y = 0.0f;
  }
  // A click on the unit button switches to C in the same frame, and back.
  mnw.mx = 125.0f, mnw.my = 200.0f, mnw.mouse_clicked = 1;
  run({351});
  auto got = glyphs();
  mnw.win_x = 100.0f, mnw.win_y = 200.0f;
  EXPECT_EQ(got, shown(15.0f, "C"));
  mnw.win_x = mnw.win_y = 0.0f;
  run({351});
  got = glyphs();
  mnw.win_x = 100.0f, mnw.win_y = 200.0f;
  EXPECT_EQ(got, shown(59.0f, "F"));
  mnw.win_x = mnw.win_y = 0.0f;
  mouse_away();
  // Dark and inert at a power of 0.1.
  power(0.1f);
  mnw.mx = 125.0f, mnw.my = 200.0f, mnw.mouse_clicked = 1;
  run({351});
  EXPECT_TRUE(glyphs().empty());
  mouse_away();
  power(1.0f);
  run({351});
  mnw.win_x = 100.0f, mnw.win_y = 200.0f;
  got = glyphs();
  EXPECT_EQ(got, shown(59.0f, "F"));
  mnw.win_x = mnw.win_y = 0.0f;
}

}  // namespace
