// The legacy airspeed, altitude and vertical-speed instruments run through
// the legacy loop: speed and ground marks, readouts, altimeter hands, drums
// and baro knobs, and the vertical-speed scale laws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "ol_airdata.h"
#include "ol_handlers.h"

namespace {

class LegacyAirData : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    for (OLD_handler h : {OLD_H_AIRSPEED, OLD_H_ALTITUDE, OLD_H_VVI}) use_real(h);
    stg.avionics = 1;
    stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    for (char& f : flt[0].fail_stat) f = 0;
    for (int k = 0; k < ACF_CUS_GAUGES; ++k) veh[0].cus_rnd_use[k] = 0;
    mnw.prd_FM = 0.1f;
    con.metric_press = 0;
  }
  void one(int code, float size = 1.0f)
  {
    veh[0].ins_x[0] = 100.0f, veh[0].ins_y[0] = 200.0f, veh[0].ins_size[0] = size;
    run({code});
  }
  // The glass display element's way in: the handler called with the type set.
  static void direct(void (*handler)(), int code, float size = 1.0f)
  {
    OLD_rec.calls.clear();
    ins_index = 0, ins_type = code, ins_size = size;
    mnw.win_x = 100.0f, mnw.win_y = 200.0f;
    handler();
    mnw.win_x = mnw.win_y = 0.0f;
    ins_size = 1.0f;
  }
  // The digits the kit drew, as text (charset n glyph cells 1..10 are 0..9).
  static std::string digits(int colour)
  {
    std::string out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
      if (d.colour == colour && d.id >= 1 && d.id <= 10) out += static_cast<char>('0' + d.id - 1);
    return out;
  }
};

TEST_F(LegacyAirData, GlassAirspeedMarksAndReadout)
{
  veh[0].Vso_kts = 0.0f, veh[0].Vs_kts = 0.0f, veh[0].Vno_kts = 0.0f;
  flt[0].v_ind_kts = 150.0f;
  for (float vne : {180.0f, 181.0f}) {
    veh[0].Vne_kts = vne;
    direct(OLD_update_airspeed, 170);
    std::vector<OLD_draw> red;
    for (const OLD_draw& f : drawn(OLD_draw_kind::fill))
      if (f.colour == 51) red.push_back(f);
    if (vne == 180.0f) {
      ASSERT_EQ(red.size(), 1u);
      EXPECT_FLOAT_EQ(red[0].y, 200.0f + 63.0f);
      EXPECT_FLOAT_EQ(red[0].x, 109.0f);
    } else {
      EXPECT_TRUE(red.empty());
    }
  }
  // The marks sit on the tape's ticks, 2 pixels a knot; the order is
  // Vso, Vs, Vno, Vne.
  veh[0].Vso_kts = 140.0f, veh[0].Vs_kts = 145.0f, veh[0].Vno_kts = 170.0f, veh[0].Vne_kts = 160.0f;
  direct(OLD_update_airspeed, 170);
  std::vector<int> colours;
  for (const OLD_draw& f : drawn(OLD_draw_kind::fill)) colours.push_back(f.colour);
  EXPECT_EQ(colours, (std::vector<int>{43, 44, 52, 51}));
  EXPECT_FLOAT_EQ(drawn(OLD_draw_kind::fill)[0].y, 200.0f - 20.0f + 3.0f);

  struct readout_case {
    float v;
    const char* shown;
  };
  for (readout_case c : {readout_case{-5.0f, "000"}, {1500.0f, "999"}, {123.0f, "123"}}) {
    flt[0].v_ind_kts = c.v;
    direct(OLD_update_airspeed, 170);
    EXPECT_EQ(digits(44), c.shown) << c.v;
  }
  // Without avionics power the glass tape is blank; the classic tapes are not.
  stg.avionics = 0;
  direct(OLD_update_airspeed, 170);
  EXPECT_TRUE(OLD_rec.calls.empty());
  one(87);
  EXPECT_FALSE(OLD_rec.calls.empty());
}

TEST_F(LegacyAirData, GlassAltitudeReadoutRoundsHalfTensAwayFromZero)
{
  nav.baro_setting_HG = 29.92f;
  struct alt_case {
    float ft;
    const char* shown;
  };
  for (alt_case c : {alt_case{-15.0f, "00020"}, {15.0f, "00020"}, {12344.0f, "12340"}}) {
    flt[0].h_ind_ft = c.ft;
    direct(OLD_update_altitude, 171);
    EXPECT_EQ(digits(44), c.shown) << c.ft;
  }
  // The baro setting follows in blue.
  EXPECT_EQ(digits(53), "2992");
}

TEST_F(LegacyAirData, AltimeterHandsDrumsAndCustomScale)
{
  flt[0].h_ind_ft = 12345.0f;
  one(95);
  auto n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].id, 5);
  EXPECT_NEAR(n[0].angle, 44.442f, 1e-3f);
  EXPECT_EQ(n[1].id, 4);
  EXPECT_NEAR(n[1].angle, 444.42f, 1e-2f);
  EXPECT_EQ(n[2].id, 3);
  EXPECT_NEAR(n[2].angle, 4444.2f, 0.1f);
  // 94 has no 100,000-ft pointer.
  one(94);
  EXPECT_EQ(drawn(OLD_draw_kind::needle).size(), 2u);

  // The analogue baro window: hundredths of an inch, millibars only when metric.
  nav.baro_setting_HG = 29.92f;
  con.hg_tomil = 33.8639f;
  struct window_case {
    int metric;
    float top, units;  // the first drum and the units drum
  };
  for (window_case c : {window_case{0, 2.0f, 2.0f}, {1, 1.0f, 3.2f}}) {
    con.metric_press = c.metric;
    one(94);
    const auto tapes = drawn(OLD_draw_kind::tape);
    ASSERT_EQ(tapes.size(), 4u);
    // A drum's row centre is 271 + 9 x its value.
    EXPECT_NEAR((tapes[0].t1 + 5.0f - 271.0f) / 9.0f, c.top, 1e-3f) << c.metric;
    EXPECT_NEAR((tapes[3].t1 + 5.0f - 271.0f) / 9.0f, c.units, 0.01f) << c.metric;
  }
  // The cabin altimeter: one hand, no drums, no knobs; cabin altitude shown
  // and the indicated altitude put back.
  use_real(OLD_H_CABIN_PRESS);
  stg.cabin_alt_act_ft = 8000.0f;
  mnw.mx = 100.0f - 47.0f + 4.0f, mnw.my = 200.0f - 55.0f + 3.0f, mnw.mouse_clicked = 1;
  one(420);
  n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].id, 4);
  EXPECT_NEAR(n[0].angle, 288.0f, 1e-3f);
  EXPECT_TRUE(drawn(OLD_draw_kind::tape).empty());
  EXPECT_FLOAT_EQ(flt[0].h_ind_ft, 12345.0f);
  EXPECT_FLOAT_EQ(nav.baro_setting_HG, 29.92f);
  mnw.mouse_clicked = 0;
  // The cabin vertical-speed gauge on the 2,000-ft/min scale.
  stg.cabin_vvi_act_fpm = 1000.0f;
  flt[0].vvi_ind_fpm = -300.0f;
  one(421);
  n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_NEAR(n[0].angle, 80.0f - 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(flt[0].vvi_ind_fpm, -300.0f);

  // A custom scale with equal end values leaves all hands at its low angle.
  veh[0].cus_rnd_use[3] = 1;
  veh[0].cus_rnd_lo_val[3] = veh[0].cus_rnd_hi_val[3] = 1000.0f;
  veh[0].cus_rnd_lo_ang[3] = 30.0f, veh[0].cus_rnd_hi_ang[3] = 300.0f;
  one(95);
  n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 3u);
  for (const OLD_draw& d : n) EXPECT_FLOAT_EQ(d.angle, 30.0f);
  // A sound custom scale does not subtract its low value.
  veh[0].cus_rnd_lo_val[3] = 0.0f, veh[0].cus_rnd_hi_val[3] = 1000.0f;
  float ang[3];
  OLD_altimeter_angles(500.0f, ang);
  EXPECT_FLOAT_EQ(ang[0], 30.0f + 500.0f * 0.27f);
  EXPECT_FLOAT_EQ(ang[1], 30.0f + 50.0f * 0.27f);
}

TEST_F(LegacyAirData, BaroKnobsStepHoldAndStop)
{
  // The left knob of 94 at (-47, -55), the right one of 98 at (50, -55).
  struct knob_case {
    int code;
    float kx, ky, dx, dy, start, after;
  };
  const knob_case cases[] = {{94, -47, -55, 4, 3, 29.92f, 29.93f}, {94, -47, -55, -4, -3, 29.92f, 29.91f},
                             {98, 50, -55, 4, 3, 29.92f, 29.93f},  {94, -47, -55, 4, 3, 35.0f, 35.0f},
                             {99, -47, -55, -4, -3, 0.0f, 0.0f},  {420, -47, -55, 4, 3, 29.92f, 29.92f}};
  for (const knob_case& c : cases) {
    nav.baro_setting_HG = c.start;
    mnw.mx = 100.0f + c.kx + c.dx, mnw.my = 200.0f + c.ky + c.dy;
    mnw.mouse_clicked = 1;
    one(c.code);
    EXPECT_NEAR(nav.baro_setting_HG, c.after, 1e-4f) << c.code << " " << c.start;
  }
  // Held: 0.1 inch a second.
  nav.baro_setting_HG = 29.0f;
  mnw.mouse_clicked = 0, mnw.delay_dragging = 1;
  mnw.mx = 100.0f - 47.0f + 4.0f, mnw.my = 200.0f - 55.0f + 3.0f;
  for (int k = 0; k < 10; ++k) one(96);
  EXPECT_NEAR(nav.baro_setting_HG, 29.1f, 1e-4f);
}

TEST_F(LegacyAirData, VerticalSpeedScaleLaws)
{
  // The cabin gauge is the cabin pressurisation's (checked with it above).
  struct vvi_case {
    int code;
    float fpm, angle;
  };
  const float law126 = 60.0f + 110.0f * std::pow(0.5f, 0.65f);
  const vvi_case cases[] = {{123, 500, 35},   {123, 1000, 70},   {123, 2000, 110}, {123, 3000, 150},
                            {123, 9000, 150}, {123, -500, -35},  {126, 3500, law126}, {122, 1000, 80},
                            {124, -4000, -160}, {172, 500, 15},  {127, 0, 0}};
  for (const vvi_case& c : cases) {
    flt[0].vvi_ind_fpm = c.fpm;
    if (c.code == 172) direct(OLD_update_VVI, 172);
    else one(c.code);
    const auto n = drawn(OLD_draw_kind::needle);
    ASSERT_EQ(n.size(), 1u) << c.code;
    EXPECT_NEAR(n[0].angle, c.angle - 90.0f, 1e-3f) << c.code << " " << c.fpm;
  }
  EXPECT_NEAR(law126, 130.1f, 0.05f);
  // The glass needle sits 17 pixels right; the glass types need power.
  flt[0].vvi_ind_fpm = 0.0f;
  direct(OLD_update_VVI, 172, 2.0f);
  auto n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_FLOAT_EQ(n[0].x, 134.0f);
  EXPECT_EQ(n[0].id, 15);
  flt[0].fail_stat[7] = FLT_FAIL_FAILED;
  direct(OLD_update_VVI, 172);
  EXPECT_TRUE(OLD_rec.calls.empty());
  direct(OLD_update_VVI, 181);
  EXPECT_TRUE(OLD_rec.calls.empty());
}

}  // namespace
