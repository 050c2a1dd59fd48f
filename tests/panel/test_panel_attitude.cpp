// The artificial horizons through the panel's recorder: the card moved by
// pitch along the aircraft's vertical and turned by bank, the pitch scale of
// the tape table, the director bars and their smoothing, the gyro flag, the
// electric horizons' power and failures, the glass horizon's course bars, the
// attitude ball and the globe, and the once-a-frame rule for the filters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "OGL_STATE.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_update.h"
#include "panel_fixture.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

namespace {

constexpr int SLOT = 3;
constexpr float WX = 100.0f, WY = 200.0f;  // the instrument's origin on the panel
constexpr float HX = 49.0f, HY = 39.0f;    // clip half sizes from a 100 x 80 bezel

class PanelAttitude : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    saved_flt = flt[0], saved_nav = nav, saved_stg = stg;
    saved_fd = net.getting_FD;
    saved_sc = veh[0].has_SC_fd, saved_dc = veh[0].has_DC_fd;
    for (int layer = 1; layer <= 4; ++layer) {
      for (int slot : {0, 1, SLOT}) {
        const int tex = PANEL_LAYER_BASE[layer] + slot;
        ren.tex_dx_vis[tex] = 100.0f, ren.tex_dy_vis[tex] = 80.0f;
        ren.tex_dx_tot[tex] = 128.0f, ren.tex_dy_tot[tex] = 128.0f;
      }
    }
    // Every horizon's tape: 40 rows for 20 degrees, 2 pixels a degree.
    for (int t = 0; t < SPEC_TAPES; ++t) {
      saved_tape[t][0] = t_bot_tape[t][0], saved_tape[t][1] = t_top_tape[t][0];
      saved_tape[t][2] = v_bot_tape[t][0], saved_tape[t][3] = v_top_tape[t][0];
      t_bot_tape[t][0] = 10.0f, t_top_tape[t][0] = 50.0f;
      v_bot_tape[t][0] = -10.0f, v_top_tape[t][0] = 10.0f;
    }
    flt_struct& f = flt[0];
    for (int g = 0; g < FLT_GYRO_SETS; ++g) {
      f.phi_ind[g] = f.the_ind[g] = f.psi_ind_mag[g] = 0.0f;
      f.gyro_force[g] = 1.0f;
    }
    f.phi = f.the = 0.0f, f.slip_ind_deg = 0.0f;
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) f.fail_stat[k] = 0;
    // Bus power from a charged battery, avionics on.
    stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
    for (int& on : stg.generator) on = 0;
    nav.mode_fdir = 0, nav.mode_hdng = nav.mode_hnav = nav.mode_alt_ = nav.mode_vnav = 0;
    nav.fd_roll = nav.fd_ptch = 0.0f, nav.ah_adjust = 0.0f, nav.HSIsel = 0;
    net.getting_FD = 0;
    veh[0].has_SC_fd = veh[0].has_DC_fd = 0;
    mnw.prd_FM = 0.1f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.mx = mnw.my = -1000.0f;
    PANEL_frame_step = 1;
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    for (int t = 0; t < SPEC_TAPES; ++t) {
      t_bot_tape[t][0] = saved_tape[t][0], t_top_tape[t][0] = saved_tape[t][1];
      v_bot_tape[t][0] = saved_tape[t][2], v_top_tape[t][0] = saved_tape[t][3];
    }
    flt[0] = saved_flt, nav = saved_nav, stg = saved_stg;
    net.getting_FD = saved_fd;
    veh[0].has_SC_fd = saved_sc, veh[0].has_DC_fd = saved_dc;
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  // One frame of the horizon of type code at the fixture's slot, recorded.
  void draw(int code, float size = 1.0f)
  {
    ins_index = SLOT, ins_type = code, ins_size = size;
    mnw.win_x = WX, mnw.win_y = WY;
    PANEL_rec_start(0);
    update_art_horiz();
  }
  // Frames enough for any of the filters to settle.
  void settle(int code)
  {
    for (int k = 0; k < 400; ++k) draw(code);
  }
  static PANEL_draw overlay(int layer, int frame)
  {
    const auto o = REC_overlays(layer, frame);
    EXPECT_EQ(o.size(), 1u) << "layer " << layer << " frame " << frame;
    return o.empty() ? PANEL_draw{} : o.front();
  }

  flt_struct saved_flt;
  nav_struct saved_nav;
  stg_struct saved_stg;
  int saved_fd = 0, saved_sc = 0, saved_dc = 0;
  float saved_tape[SPEC_TAPES][4];
};

TEST_F(PanelAttitude, CardMovesAlongTheAircraftsVerticalAndTurnsWithTheBank)
{
  const struct {
    int code;  // 520 reads the vacuum gyro, the rest the electric one
    float pitch, bank, size;
    float x, y;  // card centre from the origin, instrument pixels
  } cases[] = {
      {520, 10, 0, 1, 0, -20},   {520, 10, 90, 1, 20, 0},   {520, -5, 0, 1, 0, 10},
      {520, 10, -90, 1, -20, 0}, {520, 10, 30, 1, 10, -17.3205f}, {523, 10, 0, 2, 0, -20},
      {91, 0, 45, 1, 0, 0},      {448, 10, 180, 1, 0, 20},
  };
  for (const auto& c : cases) {
    const int g = c.code == 520 ? 0 : 1;
    flt[0].the_ind[g] = c.pitch, flt[0].phi_ind[g] = c.bank;
    flt[0].the_ind[1 - g] = 33.0f, flt[0].phi_ind[1 - g] = -12.0f;  // the other gyro is not read
    draw(c.code, c.size);
    const PANEL_draw card = overlay(1, 0), scale = overlay(3, 0);
    EXPECT_NEAR(card.x, WX + c.x * c.size, 1e-3f) << c.code << " pitch " << c.pitch << " bank " << c.bank;
    EXPECT_NEAR(card.y, WY + c.y * c.size, 1e-3f) << c.code << " pitch " << c.pitch << " bank " << c.bank;
    EXPECT_FLOAT_EQ(card.angle, -c.bank);
    EXPECT_FLOAT_EQ(scale.angle, -c.bank);
    EXPECT_EQ(scale.x, WX);
    EXPECT_EQ(scale.y, WY);
  }
}

TEST_F(PanelAttitude, PitchScaleFromTheTypesTapeEntry)
{
  flt[0].the_ind[0] = 10.0f;
  // 520 reads tape 7: 30 rows for 10 degrees.
  t_bot_tape[7][0] = 0.0f, t_top_tape[7][0] = 30.0f, v_bot_tape[7][0] = 0.0f, v_top_tape[7][0] = 10.0f;
  draw(520);
  EXPECT_FLOAT_EQ(overlay(1, 0).y, WY - 30.0f);
  // Ends of one value: the card keeps to the centre, no division by zero.
  v_top_tape[7][0] = 0.0f;
  draw(520);
  EXPECT_FLOAT_EQ(overlay(1, 0).y, WY);
  EXPECT_TRUE(std::isfinite(overlay(1, 0).x));
}

TEST_F(PanelAttitude, ClippedToTheBezelsWindowBezelDrawnLast)
{
  flt[0].phi_ind[0] = 20.0f;
  draw(520, 2.0f);
  const auto& calls = PANEL_rec.calls;
  ASSERT_GE(calls.size(), 4u);
  const PANEL_draw& on = calls.front();
  EXPECT_EQ(on.kind, PANEL_draw_kind::scissor);
  EXPECT_EQ(on.frame, 1);
  EXPECT_FLOAT_EQ(on.x, WX - 2 * HX);
  EXPECT_FLOAT_EQ(on.y, WY - 2 * HY);
  EXPECT_FLOAT_EQ(on.w, 4 * HX);
  EXPECT_FLOAT_EQ(on.h, 4 * HY);
  const PANEL_draw& off = calls[calls.size() - 2];
  EXPECT_EQ(off.kind, PANEL_draw_kind::scissor);
  EXPECT_EQ(off.frame, 0);
  const PANEL_draw& bezel = calls.back();
  EXPECT_EQ(bezel.layer, 4);
  EXPECT_EQ(bezel.angle, 0.0f);
  EXPECT_EQ(bezel.x, WX);
  EXPECT_EQ(bezel.y, WY);
  EXPECT_EQ(bezel.lit, 0);
  // The miniature aircraft at the adjust height, unturned, frame 0 without a
  // single-cue director.
  nav.ah_adjust = 3.0f;
  draw(520);
  const PANEL_draw plane = overlay(2, 0);
  EXPECT_EQ(plane.y, WY + 3.0f);
  EXPECT_EQ(plane.angle, 0.0f);
  EXPECT_EQ(plane.frames, 6.0f);
  veh[0].has_SC_fd = 1;
  draw(520);
  EXPECT_EQ(overlay(2, 1).y, WY + 3.0f);
  // A bezel without artwork clips to an empty box, never a negative one.
  ren.tex_dx_vis[PANEL_LAYER_BASE[4] + SLOT] = ren.tex_dy_vis[PANEL_LAYER_BASE[4] + SLOT] = 0.0f;
  draw(520);
  EXPECT_EQ(PANEL_rec.calls.front().kind, PANEL_draw_kind::scissor);
  EXPECT_EQ(PANEL_rec.calls.front().w, 0.0f);
  EXPECT_EQ(PANEL_rec.calls.front().h, 0.0f);
}

TEST_F(PanelAttitude, DirectorTargetsClampedAndSmoothed)
{
  flt[0].phi_ind[1] = 10.0f, flt[0].the_ind[1] = 5.0f;
  nav.fd_roll = 70.0f, nav.fd_ptch = -3.0f;  // errors of 60 and -8 degrees
  const struct {
    const char* what;
    int fdir, hdng, hnav, alt, vnav, getting, dc;
    float roll, pitch;  // where the bars settle, degrees
  } cases[] = {
      {"director on: a 60 degree roll error commanded as 45", 1, 0, 0, 0, 0, 0, 1, 45, -8},
      {"heading mode 9 holds the roll bar level", 1, 9, 0, 0, 0, 0, 1, 0, -8},
      {"... unless navigation mode 19", 1, 9, 19, 0, 0, 0, 1, 45, -8},
      {"altitude mode 9 holds the pitch bar level", 1, 0, 0, 9, 0, 0, 1, 45, 0},
      {"... unless vertical navigation 21", 2, 0, 0, 9, 21, 0, 1, 45, -8},
      {"commands from the network", -1, 9, 0, 9, 0, 1, 1, 45, -8},
      {"director off, double cue: bars at rest", 0, 0, 0, 0, 0, 0, 1, -30, -30},
      {"director off, single cue", 0, 0, 0, 0, 0, 0, 0, 0, -30},
  };
  for (const auto& c : cases) {
    nav.mode_fdir = c.fdir, nav.mode_hdng = c.hdng, nav.mode_hnav = c.hnav;
    nav.mode_alt_ = c.alt, nav.mode_vnav = c.vnav, net.getting_FD = c.getting;
    veh[0].has_DC_fd = c.dc, veh[0].has_SC_fd = !c.dc;
    settle(92);
    if (c.dc) {
      EXPECT_NEAR(overlay(2, 3).x, WX + 2 * c.roll, 1e-3f) << c.what;
      EXPECT_NEAR(overlay(2, 4).y, WY + 2 * c.pitch, 1e-3f) << c.what;
      EXPECT_EQ(overlay(2, 3).angle, 0.0f);
      EXPECT_TRUE(REC_overlays(2, 2).empty()) << c.what;
    } else {
      const PANEL_draw bars = overlay(2, 2);
      EXPECT_NEAR(bars.angle, c.roll, 1e-3f) << c.what;
      EXPECT_NEAR(bars.y, WY + 2 * c.pitch, 1e-3f) << c.what;
      EXPECT_TRUE(REC_overlays(2, 3).empty()) << c.what;
    }
    // Self-lit on the electric horizon.
    EXPECT_EQ(PANEL_rec.calls.back().lit, 1);
  }
  EXPECT_EQ(net.getting_FD, 0);
}

TEST_F(PanelAttitude, DirectorOffGlidesTheBarsToRestAtHalfPerSecond)
{
  veh[0].has_DC_fd = 1;
  nav.mode_fdir = 1, nav.fd_roll = 45.0f, nav.fd_ptch = 10.0f;
  settle(520);
  nav.mode_fdir = 0;
  mnw.prd_FM = 0.2f;  // k = 0.1 a frame
  float roll = 45.0f, pitch = 10.0f;
  for (int frame = 0; frame < 10; ++frame) {
    roll = 0.9f * roll + 0.1f * -30.0f, pitch = 0.9f * pitch + 0.1f * -30.0f;
    draw(520);
    EXPECT_NEAR(overlay(2, 3).x, WX + 2 * roll, 1e-3f) << frame;
    EXPECT_NEAR(overlay(2, 4).y, WY + 2 * pitch, 1e-3f) << frame;
  }
  settle(520);
  EXPECT_NEAR(overlay(2, 3).x, WX - 60.0f, 1e-3f);
  EXPECT_NEAR(overlay(2, 4).y, WY - 60.0f, 1e-3f);
  // A frame so long it would overshoot lands on the rest place.
  nav.mode_fdir = 1;
  settle(520);
  nav.mode_fdir = 0, mnw.prd_FM = 5.0f;
  draw(520);
  EXPECT_NEAR(overlay(2, 3).x, WX - 60.0f, 1e-3f);
}

TEST_F(PanelAttitude, GyroFlagSwingsInWithAOneSecondTimeConstant)
{
  settle(90);  // spun up: the flag out of sight
  const PANEL_draw out = overlay(2, 5);
  EXPECT_NEAR(out.angle, -45.0f, 1e-3f);
  EXPECT_EQ(out.x, WX);
  EXPECT_EQ(out.y, WY - HY * 0.5f);
  flt[0].gyro_force[0] = 0.2f;
  flt[0].gyro_force[1] = 1.0f;  // the electric gyro is not this horizon's
  float a = -45.0f;
  for (int frame = 0; frame < 10; ++frame) {  // one second
    a = 0.9f * a + 0.1f * 45.0f;
    draw(90);
    EXPECT_NEAR(overlay(2, 5).angle, a, 1e-3f) << frame;
  }
  // Within a few per cent of 1 - 1/e of the swing after a second.
  EXPECT_NEAR((a + 45.0f) / 90.0f, 1.0f - std::exp(-1.0f), 0.03f);
  // The electric horizon's flag follows its own gyro, spun up.
  draw(522);
  EXPECT_NEAR(overlay(2, 5).angle, -45.0f, 1e-3f);
  // 520 and the electric horizons without a flag show none.
  for (int code : {520, 448, 91}) {
    draw(code);
    EXPECT_TRUE(REC_overlays(2, 5).empty()) << code;
  }
}

TEST_F(PanelAttitude, ElectricHorizonsNeedPowerAndShowTheirFailures)
{
  const struct {
    const char* what;
    int avionics, battery, fail_ah, fail_efis;
    int draws;  // 0 nothing, 1 only the failure frame, 2 the whole horizon
  } cases[] = {
      {"powered", 1, 1, 0, 0, 2},
      {"avionics off", 0, 1, 0, 0, 0},
      {"no bus power", 1, 0, 0, 0, 0},
      {"display failed", 1, 1, 0, 1, 0},
      {"display and horizon failed", 1, 1, 1, 1, 0},
      {"horizon failed", 1, 1, 1, 0, 1},
  };
  for (int code : {91, 92, 93, 166, 484}) {
    for (const auto& c : cases) {
      stg.avionics = c.avionics, stg.battery = c.battery;
      flt[0].fail_stat[2] = c.fail_ah ? FLT_FAIL_FAILED : 0;
      flt[0].fail_stat[7] = c.fail_efis ? FLT_FAIL_FAILED : 0;
      draw(code);
      const auto& calls = PANEL_rec.calls;
      if (c.draws == 0) {
        EXPECT_TRUE(calls.empty()) << code << ": " << c.what;
      }
      if (c.draws == 1) {
        ASSERT_EQ(calls.size(), 1u) << code << ": " << c.what;
        EXPECT_EQ(calls[0].layer, 2);
        EXPECT_EQ(calls[0].frame, 5);
        EXPECT_EQ(calls[0].frames, code == 166 || code == 484 ? 7.0f : 6.0f);
        EXPECT_EQ(calls[0].lit, 1);
      }
      if (c.draws == 2) {
        EXPECT_EQ(REC_overlays(4, 0).size(), 1u) << code << ": " << c.what;
        for (const PANEL_draw& d : calls)
          if (d.kind == PANEL_draw_kind::overlay) {
            EXPECT_EQ(d.lit, 1) << code << " layer " << d.layer;
          }
      }
    }
  }
  // The round vacuum horizon has neither power nor failure rule.
  stg.avionics = 0;
  flt[0].fail_stat[2] = flt[0].fail_stat[7] = FLT_FAIL_FAILED;
  draw(520);
  EXPECT_EQ(REC_overlays(4, 0).size(), 1u);
  EXPECT_EQ(overlay(4, 0).lit, 0);
}

TEST_F(PanelAttitude, GlassHorizonsSlipMark)
{
  flt[0].slip_ind_deg = 5.0f;
  draw(166);
  const PANEL_draw slip = overlay(2, 6);
  EXPECT_NEAR(slip.x, WX - 10.0f, 1e-3f);
  EXPECT_NEAR(slip.y, WY, 1e-3f);
  EXPECT_EQ(slip.frames, 7.0f);
  flt[0].phi_ind[1] = 90.0f;
  draw(166);
  EXPECT_NEAR(overlay(2, 6).x, WX, 1e-3f);
  EXPECT_NEAR(overlay(2, 6).y, WY - 10.0f, 1e-3f);
  EXPECT_FLOAT_EQ(overlay(2, 6).angle, -90.0f);
  draw(91);  // six frames: no slip mark
  EXPECT_TRUE(REC_overlays(2, 6).empty());
}

TEST_F(PanelAttitude, CourseBarsOfTheSelectedReceiverInsteadOfTheDirector)
{
  veh[0].has_DC_fd = 1, nav.mode_fdir = 1;  // a director that must not draw here
  for (int r = 0; r < NAV_RADIOS; ++r) nav.nav_type[r] = 0, nav.hdef_dots[r] = 9.0f, nav.vdef_dots[r] = 9.0f;
  const struct {
    const char* what;
    int sel, rx, type;
    float hdef, vdef;
    bool loc, gs;
  } cases[] = {
      {"GPS: localizer from slot 4, no glide slope", 2, 4, 22, 2.5f, 1.0f, true, false},
      {"GPS with no waypoint kind still shows the bar", 2, 4, 0, -1.0f, 1.0f, true, false},
      {"NAV 1 on an ILS", 0, 0, 4, 1.0f, -2.5f, true, true},
      {"NAV 2 on a VOR", 1, 1, 3, -2.5f, 1.0f, true, false},
      {"NAV 1 tuned to nothing", 0, 0, 0, 1.0f, 1.0f, false, false},
      {"a selector naming no source reads NAV 1", 7, 0, 4, 1.0f, 1.0f, true, true},
  };
  for (const auto& c : cases) {
    nav.HSIsel = c.sel;
    nav.nav_type[c.rx] = c.type, nav.hdef_dots[c.rx] = c.hdef, nav.vdef_dots[c.rx] = c.vdef;
    draw(484);
    const auto loc = REC_overlays(2, 3), gs = REC_overlays(2, 4);
    ASSERT_EQ(loc.size(), c.loc ? 1u : 0u) << c.what;
    ASSERT_EQ(gs.size(), c.gs ? 1u : 0u) << c.what;
    if (c.loc) {
      EXPECT_EQ(loc[0].x, std::round(WX + HX * 0.5f * c.hdef / 2.5f)) << c.what;
      EXPECT_EQ(loc[0].y, WY);
      EXPECT_EQ(loc[0].lit, 1);
    }
    if (c.gs) {
      EXPECT_EQ(gs[0].y, std::round(WY - c.vdef * HY * 0.5f / 2.5f)) << c.what;
    }
    nav.nav_type[c.rx] = 0, nav.hdef_dots[c.rx] = 9.0f, nav.vdef_dots[c.rx] = 9.0f;
  }
}

TEST_F(PanelAttitude, AttitudeBallAndGlobeSeenInPerspective)
{
  flt[0].phi = 30.0f, flt[0].phi_ind[1] = 25.0f, flt[0].psi_ind_mag[1] = 40.0f;
  draw(532, 2.0f);
  const auto& calls = PANEL_rec.calls;
  std::vector<int> views;
  size_t ball = 0;
  for (size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].kind != PANEL_draw_kind::viewport) continue;
    views.push_back(calls[k].frame);
    if (calls[k].frame == 3) ball = k;
  }
  ASSERT_EQ(views, (std::vector<int>{3, 2})) << "a perspective view, then the panel's own";
  EXPECT_FLOAT_EQ(calls[ball].x, WX - 2 * HX);
  EXPECT_FLOAT_EQ(calls[ball].y, WY - 2 * HY);
  EXPECT_FLOAT_EQ(calls[ball].w, 4 * HX);
  EXPECT_FLOAT_EQ(calls[ball].h, 4 * HY);
  EXPECT_EQ(calls[ball + 1].kind, PANEL_draw_kind::quad_2d);
  EXPECT_EQ(calls[ball + 1].layer, 1);
  EXPECT_FLOAT_EQ(calls[ball + 1].angle, 30.0f) << "the ball rolls by the true bank";
  EXPECT_EQ(overlay(3, 0).angle, -25.0f) << "the bank scale by the indicated bank";
  EXPECT_TRUE(REC_overlays(1, 0).empty()) << "no card";
  EXPECT_EQ(REC_overlays(2, 0).size(), 1u) << "the miniature aircraft";
  EXPECT_EQ(calls.back().layer, 4);

  // The globe: no director, no miniature aircraft; the map's aircraft symbol
  // only once the map has filled its slot.
  veh[0].has_DC_fd = 1;
  const int saved_vram = ren.tex_vram[180];
  ren.tex_vram[180] = 0;
  draw(477, 2.0f);
  for (const PANEL_draw& d : PANEL_rec.calls) {
    EXPECT_FALSE(d.kind == PANEL_draw_kind::overlay && d.layer == 2) << "frame " << d.frame;
    EXPECT_NE(d.tex, 180);
  }
  EXPECT_FLOAT_EQ(overlay(3, 0).angle, -25.0f);
  ren.tex_vram[180] = 4096;
  draw(477, 2.0f);
  int symbols = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.tex != 180) continue;
    ++symbols;
    EXPECT_EQ(d.w, 20.0f) << "not scaled with the instrument";
    EXPECT_EQ(d.x, WX - 10.0f);
    EXPECT_EQ(d.y, WY - 10.0f);
    EXPECT_FLOAT_EQ(d.angle, -40.0f);
    EXPECT_EQ(d.colour, 10);
  }
  EXPECT_EQ(symbols, 1);
  ren.tex_vram[180] = saved_vram;
}

TEST_F(PanelAttitude, AdjustKnobRaisesTheMiniatureAircraft)
{
  const struct {
    int code;
    float x, y;  // the knob's centre: 0.8 of the half sizes, the small horizon's at its corner
    float change;
  } cases[] = {
      {90, 39.2f, -31.2f, 1},  {460, 39.2f, -31.2f, 1}, {448, 39.2f, -31.2f, 1},
      {524, 49, -40.95f, 1},   {520, 39.2f, -31.2f, 0}, {91, 39.2f, -31.2f, 0},
  };
  for (const auto& c : cases) {
    nav.ah_adjust = 0.0f;
    mnw.mx = WX + c.x + 2.0f, mnw.my = WY + c.y + 2.0f;
    mnw.mouse_clicked = 1;
    draw(c.code);
    mnw.mouse_clicked = 0;
    EXPECT_EQ(nav.ah_adjust, c.change) << c.code;
    // Just off the knob's box nothing turns.
    mnw.mx = WX + c.x + 10.5f;
    mnw.mouse_clicked = 1;
    draw(c.code);
    mnw.mouse_clicked = 0;
    EXPECT_EQ(nav.ah_adjust, c.change) << c.code;
  }
}

TEST_F(PanelAttitude, UnknownTypeIsAFatalAlert)
{
  for (int code : {94, 0, 612}) {
    alerts.clear();
    EXPECT_THROW(draw(code), XException) << code;
    ASSERT_FALSE(alerts.alerts().empty());
    const ALERT_record& a = alerts.alerts().back();
    EXPECT_EQ(a.lines[0], "Bad AH type!");
    EXPECT_EQ(a.lines[1], "");
    EXPECT_EQ(a.lines[2], "");
    EXPECT_EQ(a.lines[3], ins_path[code]);
    EXPECT_EQ(a.type, ALERT_FATAL);
  }
}

// The smoothing steps once a frame, in its first render, whatever the number
// of horizons on the panel and of renders of the frame.
TEST_F(PanelAttitude, FiltersStepOnceAFrameWhateverTheHorizonsAndRenders)
{
  PANEL_handlers = real_handlers;
  veh[0].has_DC_fd = 1;
  flt[0].gyro_force[0] = 0.1f;
  auto frames = [&](std::vector<int> panel, int renders, int count) {
    for (int k = 0; k < count; ++k) {
      for (int r = 0; r < renders; ++r) {
        WORLD_render_of_frame = r;
        PANEL_rec_start(0);
        run(panel);
      }
    }
    WORLD_render_of_frame = 0;
    std::vector<float> seen;  // the roll bar's x and the flag's angle at each horizon
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind == PANEL_draw_kind::overlay && d.layer == 2 && d.frame == 3) seen.push_back(d.x);
      if (d.kind == PANEL_draw_kind::overlay && d.layer == 2 && d.frame == 5) seen.push_back(d.angle);
    }
    return seen;
  };
  auto start = [&] {  // the same state before each run: bars up, flag out
    nav.mode_fdir = 1, nav.fd_roll = 45.0f;
    flt[0].gyro_force[0] = 1.0f;
    frames({90}, 1, 400);
    nav.mode_fdir = 0;
    flt[0].gyro_force[0] = 0.1f;
  };
  start();
  const std::vector<float> one = frames({90}, 1, 5);
  ASSERT_EQ(one.size(), 2u);
  start();
  const std::vector<float> two = frames({90, 90}, 2, 5);
  ASSERT_EQ(two.size(), 4u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(two[2 * k], one[0], 1e-3f) << "roll bar of horizon " << k;
    EXPECT_NEAR(two[2 * k + 1], one[1], 1e-3f) << "flag of horizon " << k;
  }
  // A horizon at a lower slot than one of another kind still steps once.
  start();
  const std::vector<float> mixed = frames({520, 521}, 3, 5);
  ASSERT_EQ(mixed.size(), 3u);
  EXPECT_NEAR(mixed[0], one[0], 1e-3f);
  EXPECT_NEAR(mixed[2], one[1], 1e-3f);
}

// The attitude ball drawn into a real window: a sheet whose lower half is
// ground and upper half sky, seen through the instrument's clip box.
class PanelAttitudeDisplay : public ::testing::Test {
protected:
  static constexpr int W = 1024, H = 768, BALL_SLOT = 7;
  static constexpr float CX = 512.0f, CY = 384.0f;

  void SetUp() override
  {
    start_records_in(dir.folder());
    ASSERT_TRUE(TEST_open_window(W, H));
    // Layer 1: ground below the sheet's middle row, sky above. Layer 4: a
    // clear bezel 200 x 160, so the clip box is 99 x 79 about the centre.
    std::vector<uint8_t> sheet(64 * 64 * 4), clear(256 * 256 * 4, 0);
    for (int t = 0; t < 64; ++t) {
      for (int s = 0; s < 64; ++s) {
        uint8_t* p = &sheet[(t * 64 + s) * 4];
        const uint8_t* c = t < 32 ? GROUND : SKY;
        p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
      }
    }
    upload(PANEL_LAYER_BASE[1] + BALL_SLOT, 64, 64, 64, 64, sheet);
    upload(PANEL_LAYER_BASE[4] + BALL_SLOT, 256, 256, 200, 160, clear);
    for (int layer : {2, 3}) ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + BALL_SLOT] = 0.0f;
    col_rgb[42][0] = col_rgb[42][1] = col_rgb[42][2] = 1.0f;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    ren.current_alpha = 1.0f;
    stg.avionics = 1;
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    PLAT_release_window();
    PLAT_clear_messages();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
  }
  void upload(int tex, int w, int h, float vis_w, float vis_h, const std::vector<uint8_t>& rgba)
  {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int& t : o_tex) t = -1;
    ren.tex_dx_tot[tex] = static_cast<float>(w), ren.tex_dy_tot[tex] = static_cast<float>(h);
    ren.tex_dx_vis[tex] = vis_w, ren.tex_dy_vis[tex] = vis_h;
  }
  // The horizon at the window's centre, pitched and banked (the ball by the
  // true attitude, the card by the indicated); the window's pixels.
  shot_image draw(float pitch, float bank, int code = 532)
  {
    flt[0].the = flt[0].the_ind[0] = pitch, flt[0].phi = flt[0].phi_ind[0] = bank;
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ins_index = BALL_SLOT, ins_type = code, ins_size = 1.0f;
    mnw.win_x = CX, mnw.win_y = CY;
    update_art_horiz();
    glFinish();
    return SHOT_grab(W, H);
  }
  // Which of the two the pixel at (dx, dy) from the centre shows: 'g', 's',
  // or '-' for neither.
  static char at(const shot_image& img, int dx, int dy)
  {
    const uint8_t* p = img.px(static_cast<int>(CX) + dx, static_cast<int>(CY) + dy);
    const auto near = [&](const uint8_t* c) {
      return std::abs(p[0] - c[0]) < 12 && std::abs(p[1] - c[1]) < 12 && std::abs(p[2] - c[2]) < 12;
    };
    return near(GROUND) ? 'g' : near(SKY) ? 's' : '-';
  }

  static constexpr uint8_t GROUND[3] = {140, 90, 40}, SKY[3] = {60, 130, 220};
  TempDir dir;
};

TEST_F(PanelAttitudeDisplay, BallShowsSkyAboveAndGroundBelowTurningWithTheBank)
{
  const shot_image level = draw(0.0f, 0.0f);
  EXPECT_EQ(at(level, 0, 30), 's');
  EXPECT_EQ(at(level, 0, 70), 's');
  EXPECT_EQ(at(level, 0, -30), 'g');
  EXPECT_EQ(at(level, -90, -70), 'g');
  EXPECT_EQ(at(level, 90, 70), 's');
  // Nothing outside the clip box.
  EXPECT_EQ(at(level, 0, 85), '-');
  EXPECT_EQ(at(level, 105, 0), '-');
  SHOT_write_png("attitude_ball_level.png", level);

  // Banked 90 degrees right: the boundary stands upright, the sky on the left.
  const shot_image banked = draw(0.0f, 90.0f);
  for (int dy : {-60, -20, 20, 60}) {
    EXPECT_EQ(at(banked, -30, dy), 's') << dy;
    EXPECT_EQ(at(banked, 30, dy), 'g') << dy;
  }
  SHOT_write_png("attitude_ball_bank_90.png", banked);

  // Nose up: the horizon sinks below the centre.
  const shot_image up = draw(10.0f, 0.0f);
  EXPECT_EQ(at(up, 0, 0), 's');
  EXPECT_EQ(at(up, 0, -10), 's');
  EXPECT_EQ(at(up, 0, -70), 'g');
}

TEST_F(PanelAttitudeDisplay, CardsHorizonLineSinksByPitchTimesTheScale)
{
  // A 128-texel card, ground below its middle row and sky above, on tape 7's
  // scale of 2 pixels a degree.
  std::vector<uint8_t> card(128 * 128 * 4);
  for (int t = 0; t < 128; ++t) {
    for (int k = 0; k < 128; ++k) {
      uint8_t* p = &card[(t * 128 + k) * 4];
      const uint8_t* c = t < 64 ? GROUND : SKY;
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
  }
  upload(PANEL_LAYER_BASE[1] + BALL_SLOT, 128, 128, 128, 128, card);
  const float kept[4] = {t_bot_tape[7][0], t_top_tape[7][0], v_bot_tape[7][0], v_top_tape[7][0]};
  t_bot_tape[7][0] = 10.0f, t_top_tape[7][0] = 50.0f, v_bot_tape[7][0] = -10.0f, v_top_tape[7][0] = 10.0f;
  const shot_image level = draw(0.0f, 0.0f, 520);
  EXPECT_EQ(at(level, 0, 2), 's');
  EXPECT_EQ(at(level, 0, -3), 'g');
  const shot_image up = draw(10.0f, 0.0f, 520);
  EXPECT_EQ(at(up, 0, -17), 's');
  EXPECT_EQ(at(up, 0, -23), 'g');
  EXPECT_EQ(at(up, 30, -17), 's');
  EXPECT_EQ(at(up, -30, -23), 'g');
  // The card, lowered past the clip box's edge (79 below the centre), is cut
  // there.
  EXPECT_EQ(at(up, 0, -78), 'g');
  EXPECT_EQ(at(up, 0, -81), '-');
  SHOT_write_png("attitude_card_pitch_10.png", up);
  t_bot_tape[7][0] = kept[0], t_top_tape[7][0] = kept[1], v_bot_tape[7][0] = kept[2], v_top_tape[7][0] = kept[3];
}

// The ball and the globe are drawn in the panel's own projection, cut to the
// clip box on the CPU, where they once set up a perspective viewport over the
// box with the scissors on: the pixels must come out as that view drew them,
// for a sheet whose every texel differs from its neighbours, at several
// attitudes, headings, places on the globe and instrument sizes.
TEST_F(PanelAttitudeDisplay, BallAndGlobeDrawnAsTheirPerspectiveViewDrewThem)
{
  std::vector<uint8_t> sheet(128 * 128 * 4);
  for (int t = 0; t < 128; ++t) {
    for (int k = 0; k < 128; ++k) {
      uint8_t* p = &sheet[(t * 128 + k) * 4];
      p[0] = static_cast<uint8_t>(2 * k), p[1] = static_cast<uint8_t>(2 * t), p[2] = static_cast<uint8_t>((k * 7) ^ (t * 13));
      p[3] = 255;
    }
  }
  upload(PANEL_LAYER_BASE[1] + BALL_SLOT, 128, 128, 120, 110, sheet);
  const struct {
    const char* name;
    int code;
    float pitch, bank, heading, size;
    double lat, lon;
  } cases[] = {
      {"ball level, heading north", 532, 0.0f, 0.0f, 0.0f, 1.0f, 0.0, 0.0},
      {"ball pitched, banked, heading 75", 532, 12.0f, -35.0f, 75.0f, 1.0f, 0.0, 0.0},
      {"ball steep, inverted, half size", 532, -60.0f, 170.0f, 300.0f, 0.5f, 0.0, 0.0},
      {"ball at an odd size", 532, 33.0f, 20.0f, 181.0f, 1.37f, 0.0, 0.0},
      {"globe over the north-west", 477, 0.0f, 0.0f, 0.0f, 1.0f, 47.5, -122.3},
      {"globe over the south, small", 477, 0.0f, 0.0f, 0.0f, 0.6f, -33.9, 151.2},
  };
  const int tex = PANEL_LAYER_BASE[1] + BALL_SLOT;
  // The perspective view as it was: the box's viewport, the eye turned, the
  // sphere in strips, the scissors on the box.
  const auto as_before = [&](const auto& c, float hx, float hy) {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float s = c.size;
    OGL_scissors(-hx * s, -hy * s, 2.0f * hx * s, 2.0f * hy * s);
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(42, 1.0f);
    OGL_viewport(3, -1.0f, -1.0f, 1.0f, 1.0f, CX - hx * s, CY - hy * s, CX + hx * s, CY + hy * s, 1.0f, 7.0f, 10.0f);
    glTranslatef(0.0f, 0.0f, -7.0f);
    if (c.code == 477) {
      glRotatef(static_cast<float>(c.lat), 1.0f, 0.0f, 0.0f);
      glRotatef(180.0f - static_cast<float>(c.lon), 0.0f, 1.0f, 0.0f);
    } else {
      glRotatef(c.bank, 0.0f, 0.0f, 1.0f);
      glRotatef(c.pitch, 1.0f, 0.0f, 0.0f);
      glRotatef(180.0f - c.heading, 0.0f, 1.0f, 0.0f);
    }
    const float sm = 120.0f / 128.0f, tm = 110.0f / 128.0f, rad = static_cast<float>(M_PI / 180.0);
    for (int i = 0; i < 180; i += 20) {
      glBegin(GL_QUAD_STRIP);
      for (int j = 0; j <= 360; j += 20) {
        for (int ii : {i, i + 20}) {
          OGL_texcoord(j / 360.0f * sm, ii / 180.0f * tm);
          glVertex3f(std::sin(j * rad) * std::sin(ii * rad), -std::cos(ii * rad), std::cos(j * rad) * std::sin(ii * rad));
        }
      }
      glEnd();
    }
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    OGL_scissors_end();
    glFinish();
    return SHOT_grab(W, H);
  };
  for (const auto& c : cases) {
    flt[0].the = c.pitch, flt[0].phi = c.bank, flt[0].psi_ind_mag[1] = c.heading;
    flt[0].dob_lat = c.lat, flt[0].dob_lon = c.lon;
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ins_index = BALL_SLOT, ins_type = c.code, ins_size = c.size;
    mnw.win_x = CX, mnw.win_y = CY;
    update_art_horiz();
    glFinish();
    const shot_image got = SHOT_grab(W, H);
    const shot_image want = as_before(c, 99.0f, 79.0f);
    ASSERT_EQ(got.rgb.size(), want.rgb.size());
    const auto same = [](const uint8_t* a, const uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; };
    long lit = 0, differ = 0, stray = 0, outline = 0;
    for (int y = 1; y + 1 < H; ++y) {
      for (int x = 1; x + 1 < W; ++x) {
        const uint8_t* g = got.px(x, y);
        const uint8_t* w = want.px(x, y);
        lit += w[0] + w[1] + w[2] > 0;
        if (same(g, w)) continue;
        ++differ;
        if (((g[0] | g[1] | g[2]) != 0) != ((w[0] | w[1] | w[2]) != 0)) {
          ++outline;
          continue;
        }
        // Corners worked out on the CPU round differently: a pixel centre on
        // a texel seam may show the neighbouring texel, which a pixel beside
        // it shows too.
        bool beside = false;
        for (int dy = -1; dy <= 1 && !beside; ++dy)
          for (int dx = -1; dx <= 1 && !beside; ++dx) beside = same(g, want.px(x + dx, y + dy));
        stray += !beside;
      }
    }
    // The ball fills the box: a box a pixel off would light or darken a row.
    EXPECT_GT(lit, static_cast<long>(0.9 * 4 * 99 * 79 * c.size * c.size)) << c.name;
    EXPECT_LE(outline, 3) << c.name;
    EXPECT_LE(stray, 2) << c.name << ": " << differ << " pixels differ";
    // Seen: at most one pixel of 8,000 to 60,000.
    EXPECT_LE(differ, lit / 1000) << c.name;
  }
}

// The overlays are cut to a clip box on their corners rather than by the
// scissor test (the test's state changes ended the driver's batch twice a
// horizon): the pixels must come out as the scissors left them, for turned
// overlays, sizes off the pixel grid, boxes of fractional size, an overlay
// wholly inside its box and one wholly outside.
TEST_F(PanelAttitudeDisplay, OverlaysCutToTheClipBoxAsTheScissorsCut)
{
  // A card whose every texel differs from its neighbours.
  std::vector<uint8_t> card(128 * 128 * 4);
  for (int t = 0; t < 128; ++t) {
    for (int k = 0; k < 128; ++k) {
      uint8_t* p = &card[(t * 128 + k) * 4];
      p[0] = static_cast<uint8_t>(2 * k), p[1] = static_cast<uint8_t>(2 * t), p[2] = static_cast<uint8_t>((k * 7) ^ (t * 13));
      p[3] = 255;
    }
  }
  upload(PANEL_LAYER_BASE[1] + BALL_SLOT, 128, 128, 120, 110, card);
  const struct {
    const char* name;
    float ang, x, y, size, bx, by, bdx, bdy;
    bool blank;
  } cases[] = {
      {"level, box inside the card", 0.0f, 0.0f, 0.0f, 1.0f, -40.0f, -30.0f, 80.0f, 60.0f, false},
      {"turned 30, three-quarter size, fractional box", 30.0f, 5.0f, -12.0f, 0.75f, -37.5f, -29.25f, 75.0f, 58.5f, false},
      {"turned -135, size 1.5, box off centre", -135.0f, 20.0f, 10.0f, 1.5f, -70.0f, -20.0f, 90.0f, 110.0f, false},
      {"turned 7, the card inside a larger box", 7.0f, 3.0f, 4.0f, 0.5f, -100.0f, -90.0f, 200.0f, 180.0f, false},
      {"the card wholly outside its box", 0.0f, 300.0f, 0.0f, 1.0f, -40.0f, -30.0f, 80.0f, 60.0f, true},
  };
  const auto shot = [&](bool cut, const auto& c) {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ins_index = BALL_SLOT, ins_type = 520, ins_size = c.size;
    mnw.win_x = CX, mnw.win_y = CY;
    if (cut) {
      PANEL_overlay_clip(1, c.bx, c.by, c.bdx, c.bdy);
    } else {
      OGL_scissors(c.bx, c.by, c.bdx, c.bdy);
    }
    plot_ins_overlay(c.x, c.y, c.ang, 0, 1.0f, 1, 1, 1);
    if (cut) {
      PANEL_overlay_clip(0, 0.0f, 0.0f, 0.0f, 0.0f);
    } else {
      OGL_scissors_end();
    }
    glFinish();
    return SHOT_grab(W, H);
  };
  for (const auto& c : cases) {
    const shot_image want = shot(false, c), got = shot(true, c);
    ASSERT_EQ(got.rgb.size(), want.rgb.size());
    const auto same = [](const uint8_t* a, const uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; };
    long lit = 0, differ = 0, stray = 0, outline = 0;
    for (int y = 1; y + 1 < H; ++y) {
      for (int x = 1; x + 1 < W; ++x) {
        const uint8_t* g = got.px(x, y);
        const uint8_t* w = want.px(x, y);
        lit += w[0] + w[1] + w[2] > 0;
        if (same(g, w)) continue;
        ++differ;
        // The cut corners are worked out in floating point: where a texel
        // seam crosses a pixel's centre the pixel may show the neighbouring
        // texel, which a neighbouring pixel shows too; and a pixel centre
        // all but on a turned card's outline may fall either side of it.
        if (((g[0] | g[1] | g[2]) != 0) != ((w[0] | w[1] | w[2]) != 0)) {
          ++outline;
          continue;
        }
        bool beside = false;
        for (int dy = -1; dy <= 1 && !beside; ++dy)
          for (int dx = -1; dx <= 1 && !beside; ++dx) beside = same(g, want.px(x + dx, y + dy));
        stray += !beside;
      }
    }
    // A box a pixel off lights or darkens a whole row or column of it.
    EXPECT_LE(outline, 3) << c.name;
    if (c.blank) {
      EXPECT_EQ(lit, 0) << c.name;
    } else {
      EXPECT_GT(lit, 1000) << c.name;
    }
    // Turned and magnified, a texel may reach a single pixel centre: its
    // neighbour then shows in no pixel beside it.
    EXPECT_LE(stray, 2) << c.name << ": " << differ << " pixels differ";
    EXPECT_LE(differ, lit / 100) << c.name;
  }
  // After the end of the cut an overlay is drawn whole again.
  const auto& c = cases[0];
  const shot_image cut_off = shot(true, c);
  mnw.win_x = CX, mnw.win_y = CY, ins_size = 1.0f;
  glClear(GL_COLOR_BUFFER_BIT);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 1, 1);
  glFinish();
  const shot_image whole = SHOT_grab(W, H);
  EXPECT_EQ(cut_off.px(static_cast<int>(CX) + 50, static_cast<int>(CY))[0], 0) << "beyond the box";
  EXPECT_GT(whole.px(static_cast<int>(CX) + 50, static_cast<int>(CY))[0], 0) << "the cut ended";
}

}  // namespace
