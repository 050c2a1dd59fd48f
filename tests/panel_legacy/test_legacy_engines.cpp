// The legacy one-value dials through the panel pass (engine gauges) or their
// family's entry (speed dials): the automatic scale's ticks and labels, the
// arcs, needles, bars, drums and numbers as the kit recorded them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "artgen.h"
#include "IO_UTILS.h"
#include "legacy_fixture.h"
#include "ol_engines.h"
#include "ol_handlers.h"

namespace {

struct tick {
  float angle;
  bool major;
  std::string label;  // digits of the label, '.' where the point is drawn
};

bool is_tick(const OLD_draw& d) { return d.kind == OLD_draw_kind::fill && (d.s1 == 330.0f || d.s1 == 338.0f); }
bool is_arc(const OLD_draw& d) { return d.kind == OLD_draw_kind::fill && d.tex == -1; }

// The ticks in drawing order, each with the glyphs drawn after it.
std::vector<tick> ticks()
{
  std::vector<tick> out;
  for (const OLD_draw& d : OLD_rec.calls) {
    if (is_tick(d)) out.push_back({d.angle, d.state == 1, ""});
    else if (d.kind == OLD_draw_kind::glyph && !out.empty())
      out.back().label += d.id == 10 ? '.' : static_cast<char>('0' + d.id);
  }
  return out;
}
std::vector<std::string> labels()
{
  std::vector<std::string> out;
  for (const tick& t : ticks())
    if (t.major) out.push_back(t.label);
  return out;
}
std::vector<OLD_draw> needles(int kind)
{
  std::vector<OLD_draw> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::needle))
    if (d.id == kind) out.push_back(d);
  return out;
}
std::vector<OLD_draw> arcs()
{
  std::vector<OLD_draw> out;
  for (const OLD_draw& d : OLD_rec.calls)
    if (is_arc(d)) out.push_back(d);
  return out;
}

class LegacyEngines : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_ENG_ASI);
    kept_con_ = con;
    MACIBM_set_units();
    con.sl_P_pas = 101325.0f;
    veh_struct& v = veh[0];
    for (int s = 0; s < ACF_CUS_GAUGES; ++s) v.cus_rnd_use[s] = v.cus_rnd_mirror[s] = v.cus_non_lin[s] = 0;
    v.RSC_redline_PROP = 2700.0f / con.rsctorpm;
    v.RSC_mingreen_PROP = 2100.0f / con.rsctorpm, v.RSC_maxgreen_PROP = 2500.0f / con.rsctorpm;
    v.RSC_redline_ENGN = 2700.0f / con.rsctorpm;
    v.MP_max = 30.0f, v.trq_max_eng = 1000.0f, v.max_ITT = 900.0f;
    v.face_jet = 1.0f, v.thrust_max = 1.6f * con.sl_P_pas;
    ren.view_bmp_avail[0] = 0;
    set_engines({0, 0});
    flt[0].fail_stat[44] = 0;
  }
  void TearDown() override
  {
    con = kept_con_;
    LegacyTest::TearDown();
  }
  // The speed dials come from their own families: drawn here directly.
  void speed_dial(int code)
  {
    OLD_rec.calls.clear();
    ins_type = code, ins_size = 1.0f;
    OLD_update_eng_asi(code, 0.0f, 0.0f, 0, 0);
  }

private:
  decltype(con) kept_con_{};
};

TEST_F(LegacyEngines, AutomaticScaleCases)
{
  struct row {
    const char* name;
    int code;
    float mp_max;
    float lo, hi, range;
    int ticks;
    float last_angle;
    std::vector<std::string> labels;
  };
  const std::vector<row> rows = {
      {"propeller rpm", 294, 30, 0, 3240, 3240 * 270.0f / 330, 34, 135,
       {"0", "5", "10", "15", "20", "25", "30"}},
      {"N1", 295, 30, 0, 100, 100 * 270.0f / 330, 21, 135, {"0", "20", "40", "60", "80", "100"}},
      {"EPR", 297, 30, 1, 2.6f, 270.0f / 330, 21, -135 + 270 / 1.6f, {"1.00", "1.20", "1.40", "1.60", "1.80", "2.00"}},
      {"manifold pressure of 0", 296, 0, 0, 1, 270.0f / 330, 21, 135, {"0.", "2.0", "4.0", "6.0", "8.0", "1.00"}},
  };
  for (const row& r : rows) {
    veh[0].MP_max = r.mp_max;
    run({r.code});
    const OLD_dial& d = OLD_dial_now;
    EXPECT_NEAR(d.lo_val_ned, r.lo, 0.01f) << r.name;
    EXPECT_NEAR(d.hi_val_ned, r.hi, 0.05f) << r.name;
    EXPECT_NEAR(d.range, r.range, 0.01f) << r.name;
    const auto t = ticks();
    ASSERT_EQ(static_cast<int>(t.size()), r.ticks) << r.name;
    EXPECT_NEAR(t.front().angle, -135.0f, 0.01f) << r.name;
    EXPECT_NEAR(t.back().angle, r.last_angle, 0.01f) << r.name;  // the last pinned at the end
    // With a top label below 10 the point sits after the first digit: the
    // labels read the value times 100.
    std::vector<std::string> got = labels();
    for (std::string& s : got)
      if (s.size() > 1 && s[0] == '.') s = s.substr(1, 1) + "." + s.substr(2);  // the point after the first digit
    EXPECT_EQ(got, r.labels) << r.name;
  }
  // The rpm dial's ticks every 100 rpm, the arcs at their rpm.
  veh[0].MP_max = 30.0f;
  run({294});
  EXPECT_EQ(OLD_dial_now.step, 100.0f);
  const auto a = arcs();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].id, 13);
  EXPECT_NEAR(a[0].s1, OLD_dial_angle(2100.0f, 0), 0.01f);
  EXPECT_NEAR(a[0].s2, OLD_dial_angle(2500.0f, 0), 0.01f);
  EXPECT_EQ(a[1].id, 1);
  EXPECT_NEAR(0.5f * (a[1].s1 + a[1].s2), -135.0f + 2700.0f / 3240.0f * 270.0f, 0.05f);
}

TEST_F(LegacyEngines, EprPointAndNoTicksAboveTruncatedTop)
{
  run({297});
  for (const tick& t : ticks()) EXPECT_LE(t.angle, OLD_dial_angle(2.0f, 0) + 0.01f);
  // The point glyph 2 px right of and below the label's first digit.
  const auto g = drawn(OLD_draw_kind::glyph);
  ASSERT_GE(g.size(), 4u);
  ASSERT_EQ(g[0].id, 10);
  EXPECT_FLOAT_EQ(g[0].x - g[1].x, 2.0f);
  EXPECT_FLOAT_EQ(g[1].y - g[0].y, 2.0f);
}

TEST_F(LegacyEngines, CompressedCustomMapping)
{
  veh_struct& v = veh[0];
  v.cus_rnd_use[4] = 1, v.cus_non_lin[4] = 1;
  v.cus_rnd_lo_val[4] = 0, v.cus_doub_val[4] = 100, v.cus_rnd_hi_val[4] = 300;
  v.cus_rnd_lo_ang[4] = 0, v.cus_rnd_hi_ang[4] = 300;
  const struct {
    float rpm, angle;
  } cases[] = {{100, 150}, {200, 225}, {300, 300}, {450, 300}, {-20, 0}};
  for (const auto& c : cases) {
    flt[0].POINT_tac_rad[0] = c.rpm / con.rsctorpm;
    run({294});
    const auto n = needles(53);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_NEAR(n[0].angle, c.angle, 0.05f) << c.rpm;
  }
  // A compressed span of 0 maps as the plain linear one.
  v.cus_doub_val[4] = 300, v.cus_rnd_hi_val[4] = 300, v.cus_rnd_lo_val[4] = 300;
  flt[0].POINT_tac_rad[0] = 300.5f / con.rsctorpm;
  run({294});
  EXPECT_TRUE(std::isfinite(needles(53).at(0).angle));
}

TEST_F(LegacyEngines, MirroredOddEngine)
{
  veh[0].cus_rnd_mirror[4] = 1;
  flt[0].POINT_tac_rad[0] = flt[0].POINT_tac_rad[1] = 2430.0f / con.rsctorpm;  // 67.5 deg
  run({294, 294});
  const auto n = needles(53);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_NEAR(n[0].angle, 67.5f, 0.05f);
  EXPECT_NEAR(n[1].angle, 360.0f - 67.5f, 0.05f);
  // The second dial's ticks and red line at 360 minus theirs.
  const auto t = ticks();
  ASSERT_EQ(t.size(), 68u);
  for (size_t k = 0; k < 34; ++k) EXPECT_NEAR(t[34 + k].angle, 360.0f - t[k].angle, 0.01f);
  const auto a = arcs();
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NEAR(a[3].s1 + a[3].s2, 2.0f * (360.0f - 0.5f * (a[1].s1 + a[1].s2)), 0.05f);
  EXPECT_LT(a[2].s1, a[2].s2);  // the green arc swept the short way
}

TEST_F(LegacyEngines, OwnPanelPictureKeepsNeedlesBarsDrums)
{
  ren.view_bmp_avail[0] = 1;
  run({294, 301, 308});
  EXPECT_TRUE(ticks().empty());
  EXPECT_TRUE(arcs().empty());
  EXPECT_TRUE(drawn(OLD_draw_kind::glyph).empty());
  EXPECT_EQ(needles(53).size(), 1u);
  EXPECT_EQ(needles(54).size(), 1u);
  EXPECT_EQ(drawn(OLD_draw_kind::tape).size(), 8u);  // two four-drum counters
  bool bar = false;
  for (const OLD_draw& d : drawn(OLD_draw_kind::fill)) bar = bar || (d.s1 == 85.0f && d.t1 == 103.0f);
  EXPECT_TRUE(bar);
}

TEST_F(LegacyEngines, HugeCustomEndsEndTheTickLoop)
{
  veh_struct& v = veh[0];
  v.cus_rnd_use[4] = 1;
  v.cus_rnd_lo_val[4] = 1.0e7f, v.cus_rnd_hi_val[4] = 1.0e7f + 1.0f;
  v.cus_rnd_lo_ang[4] = -135, v.cus_rnd_hi_ang[4] = 135;
  run({294});
  EXPECT_LE(OLD_dial_now.ticks, 360);
  // A span far larger than the face: no more ticks than a turn holds.
  v.cus_rnd_lo_val[4] = 0, v.cus_rnd_hi_val[4] = 1.0e9f;
  run({294});
  EXPECT_LE(OLD_dial_now.ticks, 360);
}

TEST_F(LegacyEngines, TapeBarAndDrums)
{
  flt[0].ENGN_MPR[0] = 0.0f;
  flt[0].ENGN_N1_[0] = 50.0f;
  veh[0].ins_x[0] = 100, veh[0].ins_y[0] = 200;
  run({309});
  EXPECT_TRUE(ticks().empty());  // tapes draw no scale on the panel
  std::vector<OLD_draw> bars;
  for (const OLD_draw& d : drawn(OLD_draw_kind::fill))
    if (d.s1 == 85.0f && d.t1 == 103.0f) bars.push_back(d);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_FLOAT_EQ(bars[0].w, 4.0f);
  EXPECT_FLOAT_EQ(bars[0].x, 100.0f - 2.0f);
  EXPECT_FLOAT_EQ(bars[0].y, 200.0f - 48.0f);           // the tape's foot
  EXPECT_NEAR(bars[0].h, 0.5f * 81.0f, 0.01f);           // half way up -48..33
  EXPECT_EQ(drawn(OLD_draw_kind::tape).size(), 3u);      // three drums above the tape
  // Manifold pressure runs in tenths on the drums.
  flt[0].ENGN_MPR[0] = 24.5f;
  run({303});
  std::vector<float> shown;  // each drum's digit, from its texel rows
  for (const OLD_draw& d : drawn(OLD_draw_kind::tape)) shown.push_back((d.t1 + 5.0f - 271.0f) / 9.0f);
  ASSERT_EQ(shown.size(), 3u);
  std::sort(shown.begin(), shown.end());
  EXPECT_NEAR(shown[0], 2.0f, 0.01f);
  EXPECT_NEAR(shown[1], 4.0f, 0.01f);
  EXPECT_NEAR(shown[2], 5.0f, 0.01f);
  EXPECT_EQ(needles(54).size(), 1u);
}

// The name of the generated sheet's rectangle holding what a record samples.
std::string sheet_part(const OLD_draw& d)
{
  const int sheet = d.tex == OLD_TEX_NEAR ? ART_LEG_NEAREST : d.tex == OLD_TEX_LIN ? ART_LEG_LINEAR : -1;
  for (const art_legacy_rect& r : ART_legacy_rects())
    if (r.sheet == sheet && d.s1 >= r.s0 && d.s2 <= r.s1 && d.t1 >= r.t0 && d.t2 <= r.t1) return r.what;
  return "nothing";
}

TEST_F(LegacyEngines, TicksFacePieceAndBarSampleTheGeneratedSheets)
{
  veh_struct& v = veh[0];
  v.Vso_kts = 55, v.Vs_kts = 60, v.Vfe_kts = 100, v.Vno_kts = 140, v.Vne_kts = 180;
  speed_dial(81);
  int major = 0, minor = 0;
  for (const OLD_draw& d : OLD_rec.calls) {
    if (!is_tick(d)) continue;
    EXPECT_EQ(sheet_part(d), d.state == 1 ? "major tick" : "minor tick");
    (d.state == 1 ? major : minor)++;
  }
  EXPECT_EQ(major, 9);
  EXPECT_EQ(minor, 24);
  const auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(sheet_part(cells[0]), "airspeed face piece");
  flt[0].ENGN_N1_[0] = 50.0f;
  run({309});
  int bars = 0;
  for (const OLD_draw& d : drawn(OLD_draw_kind::fill)) {
    if (d.tex == OLD_TEX_NEAR) {
      EXPECT_EQ(sheet_part(d), "tape bar texel");
      ++bars;
    }
  }
  EXPECT_EQ(bars, 1);
}

TEST_F(LegacyEngines, NumberGaugePowerAndTorqueOfZeroMaximum)
{
  stg.battery = 0;
  set_engines({2, 2});
  stg.generator[0] = 1, stg.generator[1] = 0;
  struct {
    float n1_0, n1_1;
    int failed;
    bool shows;
  } cases[] = {{2.0f, 0, 0, true}, {1.0f, 50, 0, false}, {2.0f, 0, 6, false}};
  for (const auto& c : cases) {
    flt[0].ENGN_N1_[0] = c.n1_0, flt[0].ENGN_N1_[1] = c.n1_1;
    flt[0].fail_stat[44] = static_cast<char>(c.failed);
    run({316});
    EXPECT_EQ(!drawn(OLD_draw_kind::glyph).empty(), c.shows) << c.n1_0 << " " << c.failed;
  }
  // A torque maximum of 0 counts as 1: 0.5 N m reads 50.
  flt[0].ENGN_N1_[0] = 50.0f, flt[0].fail_stat[44] = 0;
  veh[0].trq_max_eng = 0.0f;
  flt[0].ENGN_TRQ_nm[0] = 0.5f;
  run({319});
  const auto g = drawn(OLD_draw_kind::glyph);
  ASSERT_GE(g.size(), 2u);
  EXPECT_EQ(g[g.size() - 2].id, 5);
  EXPECT_EQ(g.back().id, 0);
}

TEST_F(LegacyEngines, RotorDialsAndGearedPropeller)
{
  set_engines({0, 0});
  veh[0].num_thrustpoints = 3;
  veh[0].prop_type[0] = 3, veh[0].prop_type[1] = 1, veh[0].prop_type[2] = 7;
  veh[0].prop_gear_rat[0] = veh[0].prop_gear_rat[1] = 1.0f;
  run({322});
  EXPECT_EQ(needles(53).size(), 3u);
  run({323});
  EXPECT_EQ(needles(54).size(), 1u);
  EXPECT_EQ(needles(53).size(), 2u);  // thrust points 0 and 2
  // A propeller of type 5 on engine 1 geared 2 against engine 0's 1.
  veh[0].prop_type[1] = 5, veh[0].prop_gear_rat[1] = 2.0f;
  run({294, 294});
  EXPECT_NEAR(OLD_dial_now.hi_val_ned, 3240.0f * 0.5f, 0.5f);
  // An afterburning jet rates three times the dry flow.
  set_engines({4});
  veh[0].SFC[0] = 0.001f, veh[0].thrust_max = 1000.0f, veh[0].burner_inc = 1.5f;
  run({299});
  EXPECT_NEAR(OLD_dial_now.hi_val_ned, con.kgstolbs * 3600.0f * 3.0f, 0.5f);
}

TEST_F(LegacyEngines, EngineWarningTapesAndLabels)
{
  ins_type = 309, ins_size = 1.0f;
  OLD_rec.calls.clear();
  OLD_update_eng_asi(309, -40.0f, -10.0f, 0, 2);
  EXPECT_TRUE(ticks().empty());
  EXPECT_TRUE(drawn(OLD_draw_kind::tape).empty());  // no drums on the display
  OLD_update_eng_asi(309, -34.0f, -10.0f, 1, 1);
  EXPECT_FALSE(ticks().empty());
  EXPECT_EQ(drawn(OLD_draw_kind::tape).size(), 0u);
  // "N1" in charset n at (dx - 6, dy - 49).
  std::vector<OLD_draw> n;
  for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
    if (d.state == OLD_CS_N) n.push_back(d);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_FLOAT_EQ(n[0].y, -10.0f - 49.0f - 2.0f);
  // A code of no family is the fatal alert (thrown under the test guard).
  OLD_rec.calls.clear();
  try {
    OLD_update_eng_asi(310, 0, 0, 0, 0);
  } catch (const XException&) {
  }
  EXPECT_TRUE(OLD_rec.calls.empty());
  EXPECT_EQ(alerts.last_first_line(), "Bad OLD_update_eng_asi argument!");
}

TEST_F(LegacyEngines, AdaptiveAirspeedDial)
{
  veh_struct& v = veh[0];
  v.Vso_kts = 55, v.Vs_kts = 60, v.Vfe_kts = 100, v.Vno_kts = 140, v.Vne_kts = 180, v.Vmca_kts = 70, v.Vyse_kts = 90;
  v.vect_EQ = 0, v.Mmo = 0.0f;
  speed_dial(81);
  EXPECT_FLOAT_EQ(OLD_dial_now.lo_val_ned, 40.0f);
  EXPECT_FLOAT_EQ(OLD_dial_now.hi_val_ned, 200.0f);
  EXPECT_EQ(OLD_dial_now.step, 5.0f);
  EXPECT_EQ(ticks().size(), 33u);
  EXPECT_EQ(labels(), (std::vector<std::string>{"40", "60", "80", "100", "120", "140", "160", "180", "200"}));
  const auto a = arcs();
  const int colours[] = {2, 13, 0, 1, 1, 16};
  const float r_in[] = {49, 49, 51, 49, 49, 49}, r_out[] = {52, 52, 54, 54, 54, 54};
  ASSERT_EQ(a.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(a[k].id, colours[k]) << k;
    EXPECT_EQ(a[k].t1, r_in[k]) << k;
    EXPECT_EQ(a[k].t2, r_out[k]) << k;
  }
  EXPECT_NEAR(a[0].s1, (140.0f - 40.0f) / 160.0f * 330.0f, 0.01f);
  // Face piece, drums at (-10, -21), no limit needle without Mmo.
  const auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].s1, 26.0f);
  EXPECT_EQ(cells[0].t2, 122.0f);
  EXPECT_EQ(drawn(OLD_draw_kind::tape).size(), 3u);
  EXPECT_TRUE(needles(2).empty());
  EXPECT_EQ(needles(0).size(), 1u);
  // Zero speeds draw no arcs; thrust vectoring starts the dial at 0.
  v.Vs_kts = v.Vfe_kts = v.Vno_kts = v.Vmca_kts = v.Vyse_kts = v.Vne_kts = v.Vso_kts = 0;
  v.vect_EQ = 1;
  speed_dial(80);
  EXPECT_TRUE(arcs().empty());
  EXPECT_FLOAT_EQ(OLD_dial_now.lo_val_ned, 0.0f);
}

TEST_F(LegacyEngines, MachLimitAndVerticalSpeedDials)
{
  veh_struct& v = veh[0];
  const struct {
    float mmo, top;
  } mach[] = {{0.82f, 1.0f}, {0.85f, 1.0f}, {1.5f, 1.6f}};
  for (const auto& m : mach) {
    v.Mmo = m.mmo;
    speed_dial(86);
    EXPECT_NEAR(OLD_dial_now.hi_val_ned, m.top, 1e-4f) << m.mmo;
    EXPECT_EQ(needles(2).size(), 1u);
  }
  // Low down the Mach limit lies past Vne: the limit needle stands at Vne.
  v.Vso_kts = 55, v.Vne_kts = 180, v.Mmo = 0.8f, v.vect_EQ = 0;
  con.lcl_a = 340.0f, con.lcl_sig = 1.0f;
  speed_dial(80);
  ASSERT_EQ(needles(2).size(), 1u);
  EXPECT_NEAR(needles(2)[0].angle, OLD_dial_angle(180.0f, 0), 0.01f);
  // Preset dials draw no scale and turn through the preset law.
  speed_dial(74);
  EXPECT_TRUE(ticks().empty());
  EXPECT_NEAR(needles(0).at(0).angle, OLD_a_of_v(flt[0].v_ind_kts), 1e-4f);
  // Vertical speed: ticks every 100 ft/min, labels 10 5 0 5 10, zero at 275.
  flt[0].vvi_ind_fpm = 0.0f;
  speed_dial(440);
  EXPECT_EQ(ticks().size(), 21u);
  EXPECT_EQ(labels(), (std::vector<std::string>{"10", "5", "0", "5", "10"}));
  EXPECT_NEAR(needles(11).at(0).angle, 275.0f, 0.01f);
}

}  // namespace
