// The vertical speed, VOR and RMI indicators through the panel's recorder:
// the round dials' needle and autopilot marker on their broken scales, the
// marker's knob, the tape gauge and the glass element; the VOR heads' flags,
// needles, card and knob; the ADF and RMI needle sources, their swing toward
// the bearing once a frame per source, the slaved card and the source buttons.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "2_plot_frame.h"
#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_step.h"
#include "p_update.h"
#include "panel_fixture.h"

namespace {

constexpr int SLOT = 3;
constexpr float WX = 100.0f, WY = 200.0f;  // the instrument's origin on the panel
constexpr float NOWHERE = -1000.0f;        // a mouse over no instrument

enum family { VVI, VOR1, VOR2, RMI };

class PanelVorRmi : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    const veh_struct& v = veh[0];
    saved_cus = {v.cus_rnd_use[2], v.cus_non_lin[2]};
    saved_scale = {v.cus_rnd_lo_val[2], v.cus_rnd_hi_val[2], v.cus_rnd_lo_ang[2], v.cus_rnd_hi_ang[2]};
    for (int layer = 1; layer <= 4; ++layer) {
      for (int slot : {0, 1, 2, SLOT}) {
        const int tex = PANEL_LAYER_BASE[layer] + slot;
        ren.tex_dx_vis[tex] = 100.0f, ren.tex_dy_vis[tex] = 80.0f;
        ren.tex_dx_tot[tex] = 128.0f, ren.tex_dy_tot[tex] = 128.0f;
      }
    }
    veh_struct& w = veh[0];
    w.cus_rnd_use[2] = 0, w.cus_non_lin[2] = 0;
    for (int c : {172, 482, 483, 544}) cus_dat_1[c] = cus_dat_2[c] = cus_dat_3[c] = cus_dat_4[c] = 0.0f;

    flt_struct& f = flt[0];
    f.vvi_ind_fpm = 0.0f;
    f.psi_ind_mag[0] = f.psi_ind_mag[1] = 0.0f;
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) f.fail_stat[k] = 0;
    // Bus power from a charged battery; the inverters off.
    stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
    for (int& on : stg.generator) on = 0;
    stg.inverter[0] = stg.inverter[1] = 0;
    nav.vvi_hold_fpm = 0.0f;
    for (int r = 0; r < NAV_RADIOS; ++r) {
      nav.power[r] = 1, nav.nav_type[r] = 0, nav.ntf[r] = 0;
      nav.hdef_dots[r] = nav.vdef_dots[r] = 0.0f;
      nav.OBS_mag[r] = nav.CARD_mag[r] = nav.rel_crs[r] = 0.0f;
    }
    nav.nav_type[0] = nav.nav_type[1] = 3;  // VORs on both NAV receivers
    nav.RMIsel = 0, nav.RMI_L_adf = nav.RMI_R_adf = 0;
    mnw.prd_FM = 0.1f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    mnw.mx = mnw.my = NOWHERE;
    msc.show_hotspots = 0;
    PANEL_frame_step = 1;
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    veh_struct& v = veh[0];
    v.cus_rnd_use[2] = saved_cus.first, v.cus_non_lin[2] = saved_cus.second;
    v.cus_rnd_lo_val[2] = saved_scale[0], v.cus_rnd_hi_val[2] = saved_scale[1];
    v.cus_rnd_lo_ang[2] = saved_scale[2], v.cus_rnd_hi_ang[2] = saved_scale[3];
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  static family family_of(int code)
  {
    if ((code >= 122 && code <= 130) || code == 529 || code == 172) return VVI;
    if (code == 131 || code == 480 || code == 482 || code == 544) return VOR1;
    if (code == 132 || code == 481 || code == 483 || code == 545) return VOR2;
    return RMI;
  }
  // One frame of the instrument of type code alone at the fixture's slot:
  // the cockpit step, then the drawing, recorded.
  void draw(int code, float size = 1.0f)
  {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == SLOT ? code : -1;
    PANEL_cockpit_step();
    ins_index = SLOT, ins_type = code, ins_size = size;
    mnw.win_x = WX, mnw.win_y = WY;
    PANEL_rec_start(0);
    switch (family_of(code)) {
    case VVI: update_VVI(); break;
    case VOR1: update_VOR(0); break;
    case VOR2: update_VOR(1); break;
    case RMI: update_RMI_ADF(); break;
    }
  }
  // Frames of a second each: every shown needle lands on its bearing.
  void settle(int code)
  {
    const float prd = mnw.prd_FM;
    mnw.prd_FM = 1.0f;
    for (int k = 0; k < 6; ++k) draw(code);
    mnw.prd_FM = prd;
  }
  // The mouse at (dx, dy) instrument pixels from the point (x, y) of the
  // instrument drawn at size size.
  static void mouse_at(float x, float y, float dx, float dy, float size = 1.0f)
  {
    mnw.mx = WX + (x + dx) * size, mnw.my = WY + (y + dy) * size;
  }
  static PANEL_draw overlay(int layer, int frame)
  {
    const auto o = REC_overlays(layer, frame);
    EXPECT_EQ(o.size(), 1u) << "layer " << layer << " frame " << frame;
    return o.empty() ? PANEL_draw{} : o.front();
  }

  std::pair<int, int> saved_cus;
  std::array<float, 4> saved_scale{};
};

// ------------------------------------------------------------------ vertical speed

TEST_F(PanelVorRmi, RoundDialNeedleAndMarkerFollowTheirScales)
{
  const float bc_3500 = 60.0f + 110.0f * std::pow(0.5f, 0.65f);  // about 130.1
  const struct {
    int code;
    float fpm, angle;
  } cases[] = {
      {123, 500, 35},   {123, 1000, 70},      {123, 2000, 110},      {123, 3000, 150},  {123, 4000, 150},
      {123, -500, -35}, {126, 3500, bc_3500}, {126, 0, 0},           {126, -9000, -170}, {529, 3500, bc_3500},
      {129, 1000, 60},  {122, 1000, 80},      {127, -2500, -160},    {125, 2500, 80},   {128, 5000, 160},
      {124, 500, 40},
  };
  for (const auto& c : cases) {
    // The needle shows the indicated rate, the marker the autopilot's target.
    flt[0].vvi_ind_fpm = c.fpm, nav.vvi_hold_fpm = -c.fpm;
    draw(c.code);
    const auto l2 = REC_overlays(2);
    ASSERT_EQ(PANEL_rec.calls.size(), 3u) << c.code;
    ASSERT_EQ(l2.size(), 3u) << c.code;
    EXPECT_EQ(l2[0].frame, 0);
    EXPECT_NEAR(l2[0].angle, c.angle - 90.0f, 1e-3f) << c.code << " at " << c.fpm;
    EXPECT_EQ(l2[1].frame, 2);
    EXPECT_NEAR(l2[1].angle, -c.angle - 90.0f, 1e-3f) << c.code << " marker at " << -c.fpm;
    EXPECT_EQ(l2[2].frame, 1);
    EXPECT_FLOAT_EQ(l2[2].angle, -90.0f);
    for (const PANEL_draw& d : l2) {
      EXPECT_EQ(d.x, WX);
      EXPECT_EQ(d.y, WY);
      EXPECT_EQ(d.frames, 3.0f);
      EXPECT_EQ(d.lit, 0);
    }
  }
  EXPECT_NEAR(bc_3500, 130.1f, 0.05f);
}

TEST_F(PanelVorRmi, VerticalSpeedKnobSetsTheTargetWithinItsRange)
{
  // The knob is centred 50 right of and 53 below the dial's centre; the
  // diagonal through it parts the lowering and raising halves.
  const struct {
    int code;
    float size, dx, dy;
    int clicked, held;
    float prd, start, target;
    int cursor;
  } cases[] = {
      {124, 1, 5, 5, 1, 0, 0.1f, 500, 600, 5},        // a click on the raising half
      {125, 1, -5, -5, 1, 0, 0.1f, 500, 400, 4},      // on the lowering half
      {126, 2, 10, -3, 1, 0, 0.1f, 500, 600, 5},      // a dial drawn twice the size
      {124, 1, 5, 5, 1, 1, 0.5f, 500, 1000, 5},       // held: 1000 a second, over the click
      {124, 1, -3, -8, 0, 1, 0.25f, 500, 250, 4},
      {124, 1, 5, -5, 1, 0, 0.1f, 500, 500, 0},       // on the diagonal
      {124, 1, 16, 0, 1, 0, 0.1f, 500, 500, 0},       // outside the box
      {124, 1, 5, 5, 1, 0, 0.1f, 9850, 9900, 5},      // the top is 9900
      {124, 1, -5, -5, 1, 0, 0.1f, -9950, -9999, 4},  // the bottom -9999
      {123, 1, 5, 5, 1, 1, 0.5f, 500, 500, 0},        // a dial without the knob
  };
  for (const auto& c : cases) {
    mouse_at(50, -53, c.dx, c.dy, c.size);
    mnw.mouse_clicked = c.clicked, mnw.now_dragging = mnw.delay_dragging = c.held;
    mnw.prd_FM = c.prd, mnw.cursor_type = 0;
    nav.vvi_hold_fpm = c.start;
    draw(c.code, c.size);
    EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, c.target) << c.code << " at " << c.dx << ", " << c.dy;
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.code << " at " << c.dx << ", " << c.dy;
  }
  // A later render of the frame draws only.
  mouse_at(50, -53, 5, 5);
  mnw.mouse_clicked = 1, mnw.delay_dragging = 0;
  nav.vvi_hold_fpm = 0.0f;
  PANEL_frame_step = 0;
  draw(124);
  EXPECT_EQ(nav.vvi_hold_fpm, 0.0f);
}

TEST_F(PanelVorRmi, TargetOffTheKnobsRangeComesBackOnTheNextFrame)
{
  const struct {
    int code;
    float start, after;
  } cases[] = {
      {124, 20000, 9900}, {125, 9950, 9900}, {126, -20000, -9999},
      {123, 20000, 20000}, {129, -20000, -20000}, {172, 20000, 20000},  // no knob: left alone
  };
  for (const auto& c : cases) {
    nav.vvi_hold_fpm = c.start;
    draw(c.code);
    EXPECT_EQ(nav.vvi_hold_fpm, c.after) << c.code;
  }
}

TEST_F(PanelVorRmi, TapeGaugeSlidesItsStripToTheRate)
{
  // 400 texel rows for -2000..2000 ft/min.
  t_bot_tape[5][0] = 10.0f, t_top_tape[5][0] = 410.0f;
  v_bot_tape[5][0] = -2000.0f, v_top_tape[5][0] = 2000.0f;
  for (const auto& [fpm, row] : {std::pair{1000.0f, 310.0f}, {-2000.0f, 10.0f}, {0.0f, 210.0f}, {5000.0f, 410.0f}}) {
    flt[0].vvi_ind_fpm = fpm;
    nav.vvi_hold_fpm = 700.0f;
    draw(130);
    int quads = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind != PANEL_draw_kind::quad_2d) continue;
      ++quads;
      EXPECT_EQ(d.layer, 1);
      EXPECT_NEAR(0.5f * (d.t1 + d.t2), row, 1e-3f) << fpm;
    }
    EXPECT_EQ(quads, 1) << fpm;
    EXPECT_TRUE(REC_overlays(2).empty()) << "no marker on the tape";
  }
}

TEST_F(PanelVorRmi, GlassElementScaleOpensOutNearZero)
{
  const struct {
    float fpm, angle;
  } cases[] = {{300, 16.67f}, {1000, 39.97f}, {3000, 63}, {5000, 63}, {-300, -16.67f}, {-8000, -63}, {0, 0}};
  for (const auto& c : cases) {
    flt[0].vvi_ind_fpm = c.fpm, nav.vvi_hold_fpm = -c.fpm;
    draw(172);
    ASSERT_EQ(PANEL_rec.calls.size(), 4u) << "no clipping with the marker on the needle's pivot";
    const PANEL_draw& face = PANEL_rec.calls[0];
    const PANEL_draw& needle = PANEL_rec.calls[1];
    const PANEL_draw& marker = PANEL_rec.calls[2];
    const PANEL_draw& glass = PANEL_rec.calls[3];
    EXPECT_EQ(face.layer, 1);
    EXPECT_EQ(glass.layer, 3);
    EXPECT_EQ(needle.layer, 2);
    EXPECT_EQ(needle.frame, 0);
    EXPECT_NEAR(needle.angle, c.angle - 90.0f, 0.01f) << c.fpm;
    EXPECT_EQ(marker.layer, 2);
    EXPECT_EQ(marker.frame, 1);
    EXPECT_NEAR(marker.angle, -c.angle - 90.0f, 0.01f) << c.fpm;
    for (const PANEL_draw& d : PANEL_rec.calls) EXPECT_EQ(d.lit, 1) << "the glass element is self-lit";
  }
}

TEST_F(PanelVorRmi, GlassElementTakesTheAircraftsCustomScaleUnlimited)
{
  veh_struct& v = veh[0];
  v.cus_rnd_use[2] = 1, v.cus_non_lin[2] = 0;
  v.cus_rnd_lo_val[2] = -1000.0f, v.cus_rnd_hi_val[2] = 1000.0f;
  v.cus_rnd_lo_ang[2] = -100.0f, v.cus_rnd_hi_ang[2] = 100.0f;
  for (const auto& [fpm, angle] : {std::pair{500.0f, 50.0f}, {5000.0f, 100.0f}, {-800.0f, -80.0f}}) {
    flt[0].vvi_ind_fpm = fpm, nav.vvi_hold_fpm = fpm;
    draw(172);
    EXPECT_NEAR(overlay(2, 0).angle, angle - 90.0f, 1e-3f) << fpm;
    EXPECT_NEAR(overlay(2, 1).angle, angle - 90.0f, 1e-3f) << fpm;
  }
}

TEST_F(PanelVorRmi, GlassElementMarkerSlidesOnAStraightTrackInsideItsWindow)
{
  // Needle pivot 40 right of the marker's track.
  cus_dat_1[172] = 10.0f, cus_dat_2[172] = 5.0f, cus_dat_3[172] = -30.0f, cus_dat_4[172] = 5.0f;
  for (const float size : {1.0f, 2.0f}) {
    for (const float hold : {1000.0f, -300.0f, 0.0f}) {
      nav.vvi_hold_fpm = hold;
      flt[0].vvi_ind_fpm = 300.0f;
      draw(172, size);
      const auto& calls = PANEL_rec.calls;
      ASSERT_EQ(calls.size(), 6u);
      // The window of the 100 x 80 layer 3 about the origin, opened first and
      // closed last.
      EXPECT_EQ(calls.front().kind, PANEL_draw_kind::scissor);
      EXPECT_EQ(calls.front().frame, 1);
      EXPECT_FLOAT_EQ(calls.front().x, WX - 50.0f * size);
      EXPECT_FLOAT_EQ(calls.front().y, WY - 40.0f * size);
      EXPECT_FLOAT_EQ(calls.front().w, 100.0f * size);
      EXPECT_FLOAT_EQ(calls.front().h, 80.0f * size);
      EXPECT_EQ(calls.back().kind, PANEL_draw_kind::scissor);
      EXPECT_EQ(calls.back().frame, 0);

      const PANEL_draw needle = overlay(2, 0), marker = overlay(2, 1);
      EXPECT_FLOAT_EQ(needle.x, WX + 10.0f * size);
      EXPECT_FLOAT_EQ(needle.y, WY + 5.0f * size);
      const float ang = hold == 0.0f ? 0.0f : hold > 0.0f ? 39.973f : -16.6725f;
      const float y = 5.0f + 40.0f * std::tan(ang * std::numbers::pi_v<float> / 180.0f);
      EXPECT_FLOAT_EQ(marker.x, WX - 30.0f * size);
      EXPECT_NEAR(marker.y, WY + y * size, 0.02f * size) << hold;
      EXPECT_EQ(marker.angle, 0.0f);
    }
  }
}

TEST_F(PanelVorRmi, UnservedTypeIsAFatalAlert)
{
  for (int code : {131, 121, 0}) {
    alerts.clear();
    ins_index = SLOT, ins_type = code;
    EXPECT_THROW(update_VVI(), XException) << code;
    ASSERT_FALSE(alerts.alerts().empty());
    const ALERT_record& a = alerts.alerts().back();
    EXPECT_EQ(a.lines[0], "Bad VVI type!");
    EXPECT_EQ(a.lines[1], "");
    EXPECT_EQ(a.lines[2], "");
    EXPECT_EQ(a.lines[3], "");
    EXPECT_EQ(a.type, ALERT_FATAL);
  }
}

// ------------------------------------------------------------------ VOR heads

TEST_F(PanelVorRmi, VorFlagsShowSignalToFromAndGlideSlope)
{
  struct flag {
    int frame;
    float x, y;
  };
  const struct {
    int code, ntf, nav_type;
    std::vector<flag> flags;
  } cases[] = {
      {131, 1, 3, {{2, 20, 0}, {4, -20, 1}}},
      {131, 2, 4, {{3, 20, 0}}},
      {131, 0, 4, {{5, 9, 1}}},  // OFF and no to/from
      {480, 0, 0, {{5, 9, 1}, {4, -20, 1}}},
      {481, 2, 3, {{3, 20, 0}, {4, -20, 1}}},
      {482, 1, 3, {{2, 0, 0}, {4, 20, 0}}},
      {483, 0, 4, {{5, 0, 0}}},
      {544, 0, 4, {{5, 17, 0}}},
      {545, 2, 3, {{3, 17, 0}, {4, 20, 0}}},
  };
  for (const auto& c : cases) {
    const int w = family_of(c.code) == VOR1 ? 0 : 1;
    nav.ntf[w] = c.ntf, nav.nav_type[w] = c.nav_type;
    nav.ntf[1 - w] = 1, nav.nav_type[1 - w] = 4;  // the other receiver is not read
    draw(c.code);
    std::vector<PANEL_draw> seen;
    for (const PANEL_draw& d : REC_overlays(2))
      if (d.frame >= 2) seen.push_back(d);
    ASSERT_EQ(seen.size(), c.flags.size()) << c.code << " ntf " << c.ntf;
    for (size_t k = 0; k < seen.size(); ++k) {
      EXPECT_EQ(seen[k].frame, c.flags[k].frame) << c.code;
      EXPECT_EQ(seen[k].x, WX + c.flags[k].x) << c.code << " frame " << seen[k].frame;
      EXPECT_EQ(seen[k].y, WY + c.flags[k].y) << c.code << " frame " << seen[k].frame;
      EXPECT_EQ(seen[k].frames, 6.0f);
    }
  }
}

TEST_F(PanelVorRmi, VorNeedlesShowDeviationAndTheCardTheCourse)
{
  cus_dat_1[482] = 3, cus_dat_2[482] = 4, cus_dat_3[482] = 5, cus_dat_4[482] = 6;
  cus_dat_1[544] = -3, cus_dat_2[544] = -4, cus_dat_3[544] = 7, cus_dat_4[544] = 8;
  nav.hdef_dots[0] = 1.5f, nav.vdef_dots[0] = -0.5f, nav.OBS_mag[0] = 30.0f;
  nav.hdef_dots[1] = -2.0f, nav.vdef_dots[1] = 1.0f, nav.OBS_mag[1] = 275.0f;
  nav.ntf[0] = nav.ntf[1] = 1;
  struct needle {
    int frame;
    float x, y, angle;
  };
  const struct {
    int code;
    std::vector<needle> needles;  // course, then glide slope
    float card;
  } cases[] = {
      {131, {{0, 18, 0, 0}, {1, 0, 6, 90}}, -30},
      {481, {{0, -24, 0, 0}, {1, 0, -12, 90}}, -275},
      {482, {{1, 3, 4, -22.5f}, {0, 5, 6, -97.5f}}, -30},
      {544, {{1, -3, -4, -22.5f}}, -30},  // the localizer wipers have no glide slope
  };
  for (const auto& c : cases) {
    draw(c.code);
    std::vector<PANEL_draw> seen;
    for (const PANEL_draw& d : REC_overlays(2))
      if (d.frame <= 1) seen.push_back(d);
    ASSERT_EQ(seen.size(), c.needles.size()) << c.code;
    for (size_t k = 0; k < seen.size(); ++k) {
      EXPECT_EQ(seen[k].frame, c.needles[k].frame) << c.code;
      EXPECT_FLOAT_EQ(seen[k].x, WX + c.needles[k].x) << c.code << " needle " << k;
      EXPECT_FLOAT_EQ(seen[k].y, WY + c.needles[k].y) << c.code << " needle " << k;
      EXPECT_FLOAT_EQ(seen[k].angle, c.needles[k].angle) << c.code << " needle " << k;
    }
    // The card over the needles, the bezel over the card.
    const auto& calls = PANEL_rec.calls;
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].layer, 1);
    EXPECT_FLOAT_EQ(calls[calls.size() - 2].angle, c.card) << c.code;
    EXPECT_EQ(calls.back().layer, 3);
  }
}

TEST_F(PanelVorRmi, ObsKnobTurnsItsReceiversCourse)
{
  const struct {
    int code;
    float obs0, obs1;
  } cases[] = {{131, 11, 20}, {482, 11, 20}, {544, 11, 20}, {132, 10, 21}, {483, 10, 21}, {545, 10, 21},
               {480, 10, 20}, {481, 10, 20}};
  for (const auto& c : cases) {
    nav.OBS_mag[0] = 10.0f, nav.OBS_mag[1] = 20.0f;
    mouse_at(-47, -55, 3, 3);  // the raising half of the knob
    mnw.mouse_clicked = 1;
    draw(c.code);
    EXPECT_FLOAT_EQ(nav.OBS_mag[0], c.obs0) << c.code;
    EXPECT_FLOAT_EQ(nav.OBS_mag[1], c.obs1) << c.code;
  }
}

// ------------------------------------------------------------------ ADF and RMI

// Bearings of the five sources, told apart: NAV 1 10, NAV 2 20, ADF 1 30,
// ADF 2 40, GPS 50.
void set_bearings()
{
  for (int k = 0; k < 5; ++k) nav.rel_crs[k] = 10.0f * (k + 1);
}

TEST_F(PanelVorRmi, RmiNeedlesShowTheTypesSources)
{
  struct needle {
    int frame;
    float angle;
  };
  const struct {
    int code, left_adf, right_adf, sel;
    std::vector<needle> needles;
  } cases[] = {
      {133, 0, 0, 0, {{0, 30}}},
      {136, 0, 0, 0, {{1, 40}}},
      {139, 0, 0, 0, {{0, 30}, {1, 40}}},
      {143, 0, 0, 0, {{0, 30}}},
      {146, 0, 0, 0, {{1, 40}}},
      {150, 0, 0, 0, {{0, 30}, {1, 40}}},
      {152, 0, 0, 0, {{0, 10}, {1, 20}}},
      {154, 0, 1, 0, {{0, 10}, {1, 40}}},
      {155, 1, 0, 0, {{0, 30}, {1, 20}}},
      {156, 1, 1, 0, {{0, 30}, {1, 40}}},
      {550, 0, 0, 0, {{0, 10}}},
      {551, 0, 0, 1, {{1, 20}}},
      {552, 0, 0, 2, {{0, 50}}},
      {550, 0, 0, 3, {}},  // a selector that names no source
  };
  for (const auto& c : cases) {
    set_bearings();
    nav.RMI_L_adf = c.left_adf, nav.RMI_R_adf = c.right_adf, nav.RMIsel = c.sel;
    settle(c.code);
    const auto l2 = REC_overlays(2);
    ASSERT_EQ(l2.size(), c.needles.size()) << c.code;
    for (size_t k = 0; k < l2.size(); ++k) {
      EXPECT_EQ(l2[k].frame, c.needles[k].frame) << c.code;
      EXPECT_FLOAT_EQ(l2[k].angle, c.needles[k].angle) << c.code << " needle " << k;
      EXPECT_EQ(l2[k].x, WX);
      EXPECT_EQ(l2[k].y, WY);
    }
    // Card first, the glass over the needles last of the dial.
    EXPECT_EQ(PANEL_rec.calls.front().layer, 1);
    EXPECT_EQ(REC_overlays(3).size(), 1u);
  }
}

TEST_F(PanelVorRmi, RmiNeedleSwingsTheShortWayAtMostFortyFiveDegreesASecond)
{
  const struct {
    float from, to, prd;
    int frames;
    float expect;
  } cases[] = {
      {350, 10, 0.25f, 1, 355},                 // +20 the short way, not -340
      {10, 350, 0.25f, 1, 5},                   // and back through north
      {0, 90, 0.1f, 10, 45},                    // 90 apart: 45 a second
      {0, -90, 0.1f, 10, 315},
      {0, 10, 0.1f, 1, 1},                      // 10 apart: 10 a second...
      {0, 10, 0.1f, 2, 1.9f},                   // ...falling off
      {0, 10, 0.1f, 20, 10 - 10 * 0.12157665f},  // 10 (1 - 0.9^20)
      {180, 0, 0.1f, 1, 175.5f},
      {0, 10, 3.0f, 1, 10},                     // a frame long enough to pass lands on it
  };
  for (const auto& c : cases) {
    nav.rel_crs[2] = c.from;
    settle(133);
    nav.rel_crs[2] = c.to;
    mnw.prd_FM = c.prd;
    for (int k = 0; k < c.frames; ++k) draw(133);
    EXPECT_NEAR(overlay(2, 0).angle, c.expect, 1e-3f) << c.from << " to " << c.to << " in " << c.frames;
  }
}

TEST_F(PanelVorRmi, RmiNeedleWaitsForAUsableRadio)
{
  // 152 shows NAV 1 and NAV 2, 150 ADF 1 and ADF 2, 552 the GPS.
  const struct {
    int code, radio, frame;
    int power, nav_type;
    float bearing;
    bool moves;
  } cases[] = {
      {152, 0, 0, 1, 4, 100, false},  // NAV 1 on a localizer
      {152, 0, 0, 0, 3, 100, false},  // NAV 1 off
      {152, 1, 1, 1, 0, 100, false},  // NAV 2 tuned to nothing
      {152, 1, 1, 1, 3, 100, true},
      {150, 2, 0, 0, 5, 100, false},  // ADF 1 off
      {150, 3, 1, 1, 5, 100, true},   // an ADF needs no particular station kind
      {552, 4, 0, 0, 22, 100, false},
      {552, 4, 0, 1, 22, 100, true},
      {150, 2, 0, 1, 5, std::numeric_limits<float>::quiet_NaN(), false},  // a bearing that is no number
  };
  for (const auto& c : cases) {
    set_bearings();
    nav.RMIsel = 2;
    settle(c.code);
    const float before = overlay(2, c.frame).angle;
    nav.power[c.radio] = c.power, nav.nav_type[c.radio] = c.nav_type, nav.rel_crs[c.radio] = c.bearing;
    for (int k = 0; k < 5; ++k) draw(c.code);
    const PANEL_draw after = overlay(2, c.frame);
    if (c.moves) {
      EXPECT_NE(after.angle, before) << c.code << " radio " << c.radio;
    } else {
      EXPECT_EQ(after.angle, before) << c.code << " radio " << c.radio;
    }
    EXPECT_TRUE(std::isfinite(after.angle));
    nav.power[c.radio] = 1;
    nav.nav_type[0] = nav.nav_type[1] = 3;
  }
  // With a dial on the panel the cockpit step parks a silent NAV receiver's
  // bearing to the side; the drawing alone does not.
  nav.nav_type[0] = nav.nav_type[1] = 0;
  nav.rel_crs[0] = nav.rel_crs[1] = 33.0f;
  ins_index = SLOT, ins_type = 133;
  update_RMI_ADF();
  EXPECT_EQ(nav.rel_crs[0], 33.0f);
  draw(133);
  EXPECT_EQ(nav.rel_crs[0], -90.0f);
  EXPECT_EQ(nav.rel_crs[1], 90.0f);
}

TEST_F(PanelVorRmi, SlavedCardFollowsTheHeadingWithPowerAndAWorkingInverter)
{
  const struct {
    int code, battery, inv0, fail0, inv1, fail1;
    bool follows;
  } cases[] = {
      {142, 1, 1, 0, 0, 0, true},   {142, 0, 1, 0, 0, 0, false},  // no bus
      {142, 1, 0, 0, 0, 0, false},  // no inverter on
      {147, 1, 1, 6, 0, 0, false},  // the one on has failed
      {150, 1, 1, 6, 1, 0, true},   {153, 1, 0, 0, 1, 6, false}, {156, 1, 0, 0, 1, 0, true},
      {133, 1, 1, 0, 1, 0, false},  // a fixed card
      {550, 1, 1, 0, 1, 0, false},  // these RMIs show the slaved card but do not slave it
  };
  for (const auto& c : cases) {
    nav.CARD_mag[0] = 5.0f, nav.CARD_mag[2] = 7.0f;
    flt[0].psi_ind_mag[0] = 77.0f, flt[0].psi_ind_mag[1] = 123.0f;
    stg.battery = c.battery;
    stg.inverter[0] = c.inv0, stg.inverter[1] = c.inv1;
    flt[0].fail_stat[50] = static_cast<char>(c.fail0), flt[0].fail_stat[51] = static_cast<char>(c.fail1);
    draw(c.code);
    EXPECT_EQ(nav.CARD_mag[0], c.follows ? 123.0f : 5.0f) << c.code;
    EXPECT_FLOAT_EQ(overlay(1, 0).angle, c.code == 133 ? -7.0f : -nav.CARD_mag[0]) << c.code;
  }
}

TEST_F(PanelVorRmi, AdfCardKnobsTurnTheirOwnCards)
{
  const struct {
    int code;
    int card;      // the card the dial shows
    bool has_knob;  // a knob that turns that card
  } cases[] = {{133, 2, true}, {139, 2, true}, {136, 3, true}, {142, 0, false}, {550, 0, false}};
  for (const auto& c : cases) {
    for (int k = 0; k < 4; ++k) nav.CARD_mag[k] = 10.0f * (k + 1);
    mouse_at(-46, -54, 3, 3);
    mnw.mouse_clicked = 1;
    draw(c.code);
    // The card knob turns the card the other way, one degree a click.
    for (int k = 0; k < 4; ++k) {
      const bool turned = k == c.card && c.has_knob;
      EXPECT_FLOAT_EQ(nav.CARD_mag[k], 10.0f * (k + 1) - (turned ? 1.0f : 0.0f)) << c.code << " card " << k;
    }
    EXPECT_FLOAT_EQ(overlay(1, 0).angle, -nav.CARD_mag[c.card]) << c.code;
  }
}

TEST_F(PanelVorRmi, RmiSourceButtonsToggleAndShowTheirChoice)
{
  const struct {
    float x;        // the button clicked, -55 left or 55 right (0: none)
    int l_after, r_after;
  } steps[] = {{-55, 1, 0}, {55, 1, 1}, {-55, 0, 1}, {0, 0, 1}, {55, 0, 0}};
  for (const auto& s : steps) {
    mnw.cursor_type = 0;
    mnw.mouse_clicked = s.x != 0.0f;
    if (s.x != 0.0f) {
      mouse_at(s.x, -58, 13, -13);
    } else {
      mnw.mx = mnw.my = NOWHERE;
    }
    draw(154);
    EXPECT_EQ(nav.RMI_L_adf, s.l_after) << s.x;
    EXPECT_EQ(nav.RMI_R_adf, s.r_after) << s.x;
    EXPECT_EQ(mnw.cursor_type, s.x != 0.0f ? 10 : 0);
    const auto l4 = REC_overlays(4);
    ASSERT_EQ(l4.size(), 2u);
    EXPECT_EQ(l4[0].frame, s.l_after);
    EXPECT_EQ(l4[0].x, WX - 55.0f);
    EXPECT_EQ(l4[0].y, WY - 58.0f);
    EXPECT_EQ(l4[1].frame, s.r_after + 2);
    EXPECT_EQ(l4[1].x, WX + 55.0f);
  }
  // Just outside a button, and on an RMI without buttons.
  mouse_at(-55, -58, 15, 0);
  mnw.mouse_clicked = 1;
  draw(154);
  mouse_at(-55, -58, 0, 0);
  draw(152);
  EXPECT_EQ(nav.RMI_L_adf, 0);
  EXPECT_TRUE(REC_overlays(4).empty());
}

// The needles swing once per frame, in its first render, however many dials
// show a source and however often the panel is drawn.
TEST_F(PanelVorRmi, RmiNeedlesSwingOnceAFrameWhateverTheDialsAndRenders)
{
  PANEL_handlers = real_handlers;
  auto frames = [&](std::vector<int> panel, int renders, int count) {
    for (int k = 0; k < count; ++k) {
      for (int r = 0; r < renders; ++r) {
        WORLD_render_of_frame = r;
        PANEL_rec_start(0);
        run(panel);
      }
    }
    WORLD_render_of_frame = 0;
    std::vector<float> seen;  // the NAV 1 and ADF 1 needles of each dial drawn last
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.layer == 2) seen.push_back(d.angle);
    return seen;
  };
  auto start = [&] {  // NAV 1 and ADF 1 on the nose, then 90 off it
    nav.rel_crs[0] = nav.rel_crs[2] = 0.0f;
    mnw.prd_FM = 1.0f;
    frames({152, 133}, 1, 6);
    nav.rel_crs[0] = nav.rel_crs[2] = 90.0f;
    mnw.prd_FM = 0.1f;
  };
  start();
  const std::vector<float> one = frames({152, 133}, 1, 5);
  ASSERT_EQ(one.size(), 3u);
  EXPECT_NEAR(one[0], 22.5f, 1e-3f) << "45 a second for half a second";
  EXPECT_NEAR(one[2], 22.5f, 1e-3f);
  // Two of each, each drawn twice a frame.
  start();
  const std::vector<float> many = frames({152, 133, 152, 133}, 2, 5);
  ASSERT_EQ(many.size(), 6u);
  for (float a : {many[0], many[2], many[3], many[5]}) EXPECT_NEAR(a, 22.5f, 1e-3f);
}

}  // namespace
