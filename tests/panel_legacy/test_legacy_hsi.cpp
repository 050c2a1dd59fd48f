// The legacy heading and course instruments through the legacy loop (the
// glass elements called as the glass displays call them): DG and HSI cards,
// bugs, knobs and readouts, the course and glideslope symbols, the VOR
// indicators and the RMI and ADF needles and toggles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "ol_handlers.h"
#include "ol_hsi.h"

namespace {

constexpr float DEG = 3.14159265f / 180.0f;

class LegacyHeading : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    for (OLD_handler h : {OLD_H_DG_HSI, OLD_H_VOR_GS, OLD_H_RMI_ADF, OLD_H_HEADING_BUG}) use_real(h);
    OLD_rmi_reset();
    stg.avionics = 1;
    stg.battery = 1;
    stg.inverter[0] = 1, stg.inverter[1] = 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    for (char& f : flt[0].fail_stat) f = 0;
    for (int w = 0; w < NAV_RADIOS; ++w) {
      nav.OBS_mag[w] = nav.CARD_mag[w] = nav.rel_crs[w] = nav.hdef_dots[w] = nav.vdef_dots[w] = 0.0f;
      nav.ntf[w] = 0, nav.nav_type[w] = 3, nav.has_dme[w] = 0, nav.dme_dist_nm[w] = 0.0f;
    }
    nav.HSIsel = 0, nav.RMIsel = 0, nav.RMI_L_adf = nav.RMI_R_adf = 0;
    nav.hdg_hold_mag = 0.0f;
    flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = 0.0f;
    flt[0].dg_drift[0] = 0.0f;
    mnw.prd_FM = 0.1f;
  }
  void TearDown() override
  {
    OLD_rmi_reset();
    LegacyTest::TearDown();
  }
  void one(int code, float size = 1.0f)
  {
    veh[0].ins_x[0] = 100.0f, veh[0].ins_y[0] = 200.0f, veh[0].ins_size[0] = size;
    run({code});
  }
  static void direct(int code, float size = 1.0f)
  {
    OLD_rec.calls.clear();
    ins_index = 0, ins_type = code, ins_size = size;
    mnw.win_x = 100.0f, mnw.win_y = 200.0f;
    OLD_update_DG_HSI();
    mnw.win_x = mnw.win_y = 0.0f;
    ins_size = 1.0f;
  }
  static std::vector<OLD_draw> needles(int kind)
  {
    std::vector<OLD_draw> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::needle))
      if (d.id == kind) out.push_back(d);
    return out;
  }
  // The glyphs of a colour left to right, blanks left out: the digit
  // charsets number their cells 0..9 then '.', the general ones ' ', 0..9.
  static std::string digits(int colour)
  {
    std::vector<OLD_draw> g;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph))
      if (d.colour == colour) g.push_back(d);
    std::stable_sort(g.begin(), g.end(), [](const OLD_draw& a, const OLD_draw& b) { return a.x < b.x; });
    std::string out;
    for (const OLD_draw& d : g) {
      if (d.state == OLD_CS_Q || d.state == OLD_CS_P) {
        if (d.id <= 9) out += static_cast<char>('0' + d.id);
        else if (d.id == 10) out += '.';
      } else if (d.id >= 1 && d.id <= 10) {
        out += static_cast<char>('0' + d.id - 1);
      } else if (d.id != 0) {
        out += '.';
      }
    }
    return out;
  }
  static void click(float x, float y)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = 1;
  }
};

TEST_F(LegacyHeading, SelectorSourceReadsGpsSlotForKnobAndReadouts)
{
  nav.HSIsel = 2;
  nav.OBS_mag[4] = 30.0f;
  nav.has_dme[4] = 1, nav.dme_dist_nm[4] = 12.5f;
  // The course knob on the left of 116 at (-55, -59).
  click(100.0f - 55.0f + 4.0f, 200.0f - 59.0f + 3.0f);
  one(116);
  EXPECT_FLOAT_EQ(nav.OBS_mag[4], 31.0f);
  EXPECT_FLOAT_EQ(nav.OBS_mag[0], 0.0f);
  mnw.mouse_clicked = 0;

  struct readout_case {
    int dme;
    float nm;
    const char* text;  // the distance (blank without DME) then the course
  };
  for (readout_case c : {readout_case{1, 12.5f, "12.5031"}, {1, 150.0f, "99.0031"}, {0, 12.5f, "031"}}) {
    nav.has_dme[4] = c.dme, nav.dme_dist_nm[4] = c.nm;
    one(117);
    EXPECT_EQ(digits(43), c.text) << c.dme << " " << c.nm;
  }
}

TEST_F(LegacyHeading, ClassicHsiWithoutPowerCentresItsSymbolsGlassGoesBlank)
{
  nav.hdef_dots[0] = 2.0f, nav.vdef_dots[0] = 1.0f;
  nav.ntf[0] = 1, nav.nav_type[0] = 4;
  stg.avionics = 0;
  one(110);
  EXPECT_EQ(drawn(OLD_draw_kind::card).size(), 1u);
  ASSERT_EQ(needles(29).size(), 1u);
  const auto bar = needles(31);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_FLOAT_EQ(bar[0].x, 100.0f);
  EXPECT_TRUE(needles(23).empty());  // no TO flag
  const auto gs = needles(25);
  ASSERT_EQ(gs.size(), 1u);
  EXPECT_FLOAT_EQ(gs[0].y, 200.0f);
  EXPECT_TRUE(needles(33).empty());

  // With power the bar moves 8 pixels a dot and the pointers 17 a dot.
  stg.avionics = 1;
  one(110);
  EXPECT_NEAR(needles(31)[0].x, 116.0f, 1e-3f);
  EXPECT_NEAR(needles(25)[0].y, 183.0f, 1e-3f);
  EXPECT_EQ(needles(23).size(), 1u);

  flt[0].fail_stat[7] = FLT_FAIL_FAILED;
  one(119);
  EXPECT_TRUE(OLD_rec.calls.empty());
}

TEST_F(LegacyHeading, HeadingBugOnTheCardAndOnTheTape)
{
  flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = 350.0f;
  nav.hdg_hold_mag = 10.0f;
  one(109);
  auto bug = needles(21);
  ASSERT_EQ(bug.size(), 1u);
  EXPECT_NEAR(std::fmod(bug[0].angle + 720.0f, 360.0f), 20.0f, 1e-3f);
  const float r = drawn(OLD_draw_kind::card)[0].w / 2;
  EXPECT_NEAR(bug[0].x - 100.0f, (r - 3.0f) * std::sin(20.0f * DEG), 1e-2f);
  EXPECT_NEAR(bug[0].y - 200.0f, (r - 3.0f) * std::cos(20.0f * DEG), 1e-2f);
  // 109 has no course symbols.
  EXPECT_TRUE(needles(29).empty());

  direct(167);
  bug = needles(22);
  ASSERT_EQ(bug.size(), 1u);
  EXPECT_NEAR(bug[0].x, 124.0f, 1e-3f);
  struct tape_case {
    float off;
    bool shown;
  };
  for (tape_case c : {tape_case{40.8f, true}, {41.0f, false}, {-40.8f, true}, {-41.0f, false}}) {
    nav.hdg_hold_mag = OLD_wrap360(350.0f + c.off);
    direct(167);
    EXPECT_EQ(needles(22).size(), c.shown ? 1u : 0u) << c.off;
  }
}

TEST_F(LegacyHeading, KnobsWrapAndEachDialHasItsOwn)
{
  // 109: drift on the left (48 left, 56 down), bug on the right.
  const float kx = 48.0f, ky = -56.0f;
  struct knob_case {
    int code;
    float x, dx, start, after;
  };
  const knob_case bug_cases[] = {{109, kx, -4, 0.0f, 359.0f}, {109, kx, 4, 360.0f, 1.0f},
                                 {110, 55, 4, 359.5f, 0.5f}, {479, 49, 4, 100.0f, 100.0f}};
  for (const knob_case& c : bug_cases) {
    nav.hdg_hold_mag = c.start;
    click(100.0f + c.x + c.dx, 200.0f + (c.code == 110 ? -59.0f : ky) + c.dx * 0.75f);
    one(c.code);
    EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.after) << c.code << " " << c.start;
  }
  // The drift knob turns the other way: upper-right subtracts.
  for (int code : {109, 479}) {
    flt[0].dg_drift[0] = 0.0f;
    click(100.0f - (code == 109 ? 48.0f : 49.0f) + 4.0f, 200.0f + ky + 3.0f);
    one(code);
    EXPECT_FLOAT_EQ(flt[0].dg_drift[0], 359.0f) << code;
  }
  // The stand-alone bug knob, held: 30 degrees a second.
  nav.hdg_hold_mag = 0.0f;
  mnw.mouse_clicked = 0, mnw.delay_dragging = 1;
  mnw.mx = 104.0f, mnw.my = 203.0f;
  for (int k = 0; k < 10; ++k) one(478);
  EXPECT_NEAR(nav.hdg_hold_mag, 30.0f, 1e-3f);
}

TEST_F(LegacyHeading, ToFromFlagTurnsWithTheCourse)
{
  nav.ntf[0] = 1;
  struct flag_case {
    float heading, course, x, y, angle;
  };
  for (flag_case c : {flag_case{0, 0, 15, 15, 0}, {0, 90, 15, -15, 90}}) {
    flt[0].psi_ind_mag[1] = c.heading, nav.OBS_mag[0] = c.course;
    one(110);
    const auto to = needles(23);
    ASSERT_EQ(to.size(), 1u);
    EXPECT_NEAR(to[0].x - 100.0f, c.x, 1e-3f);
    EXPECT_NEAR(to[0].y - 200.0f, c.y, 1e-3f);
    EXPECT_NEAR(to[0].angle, c.angle, 1e-3f);
  }
  // FROM: the same kind at the frame point (15, -15), turned round.
  nav.ntf[0] = 2;
  flt[0].psi_ind_mag[1] = 0.0f, nav.OBS_mag[0] = 0.0f;
  one(110);
  const auto from = needles(23);
  ASSERT_EQ(from.size(), 1u);
  EXPECT_NEAR(from[0].y - 200.0f, -15.0f, 1e-3f);
  EXPECT_NEAR(from[0].angle, 180.0f, 1e-3f);
}

TEST_F(LegacyHeading, IlsWithoutSignalShowsGlideslopeFlags)
{
  nav.ntf[0] = 0, nav.nav_type[0] = 4;
  one(110);
  auto flags = needles(33);
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_FLOAT_EQ(flags[0].x, 40.0f);
  EXPECT_FLOAT_EQ(flags[1].x, 160.0f);
  direct(185);
  flags = needles(34);
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_FLOAT_EQ(flags[0].x, 20.0f);
  EXPECT_FLOAT_EQ(flags[1].x, 180.0f);
  nav.nav_type[0] = 3;
  one(110);
  EXPECT_TRUE(needles(33).empty());
  EXPECT_TRUE(needles(25).empty());
}

TEST_F(LegacyHeading, VorIndicatorFlagsBarsAndKnobHandOver)
{
  struct flag_case {
    int w, ntf, type;
    std::vector<int> states;
  };
  const flag_case cases[] = {{0, 2, 3, {0, 4}}, {0, 1, 4, {1}}, {0, 0, 4, {2}}, {1, 0, 4, {3}}};
  for (const flag_case& c : cases) {
    nav.ntf[c.w] = c.ntf, nav.nav_type[c.w] = c.type;
    one(c.w == 0 ? 480 : 481);
    std::vector<int> states;
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell)) states.push_back(d.state);
    EXPECT_EQ(states, c.states) << c.w << " " << c.ntf;
  }
  nav.hdef_dots[1] = 2.0f, nav.vdef_dots[1] = 1.0f;
  one(481, 2.0f);
  auto n = needles(48);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_NEAR(n[0].x, 100.0f + 40.8f, 1e-3f);
  EXPECT_NEAR(n[1].y, 200.0f - 20.4f, 1e-3f);
  EXPECT_FLOAT_EQ(n[1].angle, 90.0f);
  one(483);
  n = needles(48);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_FLOAT_EQ(n[0].angle, 144.0f);
  EXPECT_FLOAT_EQ(n[1].angle, 108.0f);

  // The course knob goes to the radio's own knob with its type and origin.
  ins_index = 0, ins_type = 132, ins_size = 2.0f, mnw.win_x = 100.0f, mnw.win_y = 200.0f;
  OLD_update_VOR_GS(1);
  EXPECT_EQ(ins_type, 43);
  EXPECT_FLOAT_EQ(mnw.win_x, 6.0f);
  EXPECT_FLOAT_EQ(mnw.win_y, 90.0f);
  mnw.win_x = mnw.win_y = 0.0f, ins_size = 1.0f;
}

TEST_F(LegacyHeading, RmiNeedlesSwingAtTheirRateOncePerFrame)
{
  // 180 degrees off: 45 degrees a second.
  nav.rel_crs[2] = 180.0f;
  nav.RMI_L_adf = 1;
  for (int k = 0; k < 10; ++k) one(154);
  EXPECT_NEAR(OLD_rmi_bearing(2), 45.0f, 1e-3f);
  // A small difference closes with a one-second time constant.
  OLD_rmi_reset();
  nav.rel_crs[2] = 10.0f;
  mnw.prd_FM = 0.01f;
  for (int k = 0; k < 100; ++k) one(154);
  EXPECT_NEAR(OLD_rmi_bearing(2), 10.0f * (1.0f - std::exp(-1.0f)), 0.05f);

  // Two RMIs drawn twice a frame still turn at 45 degrees a second.
  OLD_rmi_reset();
  mnw.prd_FM = 0.1f;
  nav.rel_crs[2] = 180.0f;
  for (int i = 0; i < 2; ++i) veh[0].ins_x[i] = 100.0f + 200.0f * i, veh[0].ins_y[i] = 200.0f, veh[0].ins_size[i] = 1;
  for (int k = 0; k < 10; ++k)
    for (int drawing = 0; drawing < 2; ++drawing) {
      WORLD_render_of_frame = drawing;
      run({154, 148});
    }
  WORLD_render_of_frame = 0;
  EXPECT_NEAR(OLD_rmi_bearing(2), 45.0f, 1e-3f);

  // A NAV needle waits while its station is no VOR.
  nav.RMI_L_adf = 0;
  nav.rel_crs[0] = 90.0f, nav.nav_type[0] = 2;
  one(154);
  EXPECT_FLOAT_EQ(OLD_rmi_bearing(0), 0.0f);
  nav.nav_type[0] = 3;
  one(154);
  EXPECT_NEAR(OLD_rmi_bearing(0), 4.5f, 1e-3f);
  const auto n = needles(16);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_NEAR(n[0].angle, 4.5f, 1e-3f);
}

TEST_F(LegacyHeading, RmiTogglesCardsAndDistanceWindows)
{
  // The left box (-69, -72)-(-41, -44): NAV 1 to ADF 1 and back, with its indicator.
  click(100.0f - 55.0f, 200.0f - 58.0f);
  one(154);
  EXPECT_EQ(nav.RMI_L_adf, 1);
  auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].state, 0);
  one(154);
  EXPECT_EQ(nav.RMI_L_adf, 0);
  EXPECT_TRUE(drawn(OLD_draw_kind::cell).empty());
  mnw.mouse_clicked = 0;

  // The no-source types show the slaved card alone, not updated.
  flt[0].psi_ind_mag[1] = 77.0f;
  nav.CARD_mag[0] = 12.0f;
  for (int code : {134, 135, 137, 138, 140, 141}) {
    one(code);
    EXPECT_TRUE(drawn(OLD_draw_kind::needle).empty()) << code;
    ASSERT_EQ(drawn(OLD_draw_kind::card).size(), 1u);
    EXPECT_FLOAT_EQ(drawn(OLD_draw_kind::card)[0].angle, -12.0f) << code;
  }
  // A slaved card follows the electric gyro with power and an inverter.
  one(142);
  EXPECT_FLOAT_EQ(nav.CARD_mag[0], 77.0f);
  flt[0].psi_ind_mag[1] = 90.0f;
  flt[0].fail_stat[50] = FLT_FAIL_FAILED;
  one(142);
  EXPECT_FLOAT_EQ(nav.CARD_mag[0], 77.0f);

  // 156's distance windows: "---" in green without DME.
  nav.has_dme[0] = 0, nav.has_dme[1] = 1, nav.dme_dist_nm[1] = 123.0f;
  one(156);
  int dashes = 0;
  for (const OLD_draw& g : drawn(OLD_draw_kind::glyph)) dashes += g.colour == 44;
  EXPECT_EQ(dashes, 3);
  EXPECT_EQ(digits(43), "99.0");
}

}  // namespace
