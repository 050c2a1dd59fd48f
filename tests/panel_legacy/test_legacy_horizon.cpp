// The legacy horizons and their flight director, run through the legacy
// loop (or called as the glass displays call them): power and failure
// gating, which gyro each reads, how far pitch moves the ball, the adjust
// knob, the director's settling and the power flag, eased once per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "ol_handlers.h"
#include "ol_horizon.h"
#include "2_plot_frame.h"
#include "p_hotspots.h"

namespace {

// Fixture that resets shared simulator state before each test, since the instruments read globals
// (flt, stg, nav, veh, mnw) and ease state that outlives a single drawing. Tests draw through
// one() or direct(), then inspect the recorded draw calls.
class LegacyHorizon : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_ARTHORIZ);
    // The director and flag angles carry over from one drawing to the next, so they are reset here
    // and again in TearDown; otherwise a test would start from wherever the last one left them.
    OLD_horizon_reset();
    stg.avionics = 1;
    stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    for (char& f : flt[0].fail_stat) f = 0;
    mnw.prd_FM = 0.05f;
    veh[0].has_SC_fd = veh[0].has_DC_fd = 0;
    nav.mode_fdir = 0;
    nav.ah_adjust = 0.0f;
    net.getting_FD = 0;
    // The commas make this a single loop body: both gyros start level and at full force, so a test
    // sees a power flag or a tilted ball only when it asks for one.
    for (int g = 0; g < 2; ++g) flt[0].the_ind[g] = flt[0].phi_ind[g] = 0.0f, flt[0].gyro_force[g] = 1.0f;
  }
  void TearDown() override
  {
    OLD_horizon_reset();
    LegacyTest::TearDown();
  }
  // One slot of code at (100, 200) and scale size.
  void one(int code, float size = 1.0f)
  {
    // Only slot 0 is placed, so a test that runs two instruments must fill slot 1 itself.
    veh[0].ins_x[0] = 100.0f, veh[0].ins_y[0] = 200.0f, veh[0].ins_size[0] = size;
    run({code});
  }
  // The glass displays' way in: the handler called with the type set.
  static void direct(int code, float size = 1.0f)
  {
    // This path bypasses run(), so the record has to be emptied here or the draws of an earlier
    // call would be counted too.
    OLD_rec.calls.clear();
    ins_index = 0, ins_type = code, ins_size = size;
    mnw.win_x = 100.0f, mnw.win_y = 200.0f;
    OLD_update_arthoriz();
    // The origin and scale are globals that later drawings share, so both go back to neutral after
    // the call.
    mnw.win_x = mnw.win_y = 0.0f;
    ins_size = 1.0f;
  }
  static std::vector<OLD_draw> quads(int which)
  {
    std::vector<OLD_draw> out;
    // Frames without a texture (tex below 0) are left out, so the counts cover textured quads
    // alone.
    for (const OLD_draw& d : drawn(OLD_draw_kind::frame))
      if (d.state == which && d.tex >= 0) out.push_back(d);
    return out;
  }
};

TEST_F(LegacyHorizon, GlassDrawsOnlyWithAvionicsPowerAndDisplayWorking)
{
  struct power_case {
    bool fail7;
    int avionics;
    float volts;
    bool draws;
  };
  // Each of the first three rows breaks one condition and leaves the other two good, so a failure
  // names the gate at fault. The two voltage rows bracket the threshold: 0.05 is too low, 0.2 is
  // enough.
  const power_case cases[] = {{true, 1, 1.0f, false}, {false, 0, 1.0f, false}, {false, 1, 0.05f, false},
                              {false, 1, 0.2f, true}};
  for (int code : {91, 92, 93}) {
    for (const power_case& c : cases) {
      flt[0].fail_stat[7] = c.fail7 ? FLT_FAIL_FAILED : 0;
      stg.avionics = c.avionics;
      flt[0].ENGN_bat_volt[0] = c.volts;
      one(code);
      EXPECT_EQ(!OLD_rec.calls.empty(), c.draws) << code << " fail " << c.fail7 << " av " << c.avionics << " v "
                                                 << c.volts;
    }
  }
  for (int code : {166, 484}) {
    stg.avionics = 0;
    direct(code);
    EXPECT_TRUE(OLD_rec.calls.empty()) << code;
    stg.avionics = 1;
    direct(code);
    EXPECT_EQ(quads(OLD_HZ_BALL).size(), 1u) << code;
  }
  // The classic horizons have no power test.
  stg.avionics = 0;
  // Avionics are off and the display has failed, which blanks the glass types above, yet the ball
  // must still be drawn.
  flt[0].fail_stat[7] = FLT_FAIL_FAILED;
  one(90);
  EXPECT_EQ(quads(OLD_HZ_BALL).size(), 1u);
}

TEST_F(LegacyHorizon, EachTypeReadsItsGyroAndPitchMovesTheBall)
{
  flt[0].phi_ind[0] = 11.0f, flt[0].phi_ind[1] = 22.0f;
  struct gyro_case {
    int code;
    float bank;
    float texels_per_10;
  };
  // Ten degrees of pitch slides the ball's texture window by 9 texels on the classic types (0.9 a
  // degree) and 16 on the glass ones (1.6 a degree). Type 90 alone reads gyro 0.
  const gyro_case cases[] = {{90, 11.0f, 9.0f}, {448, 22.0f, 9.0f}, {460, 22.0f, 9.0f}, {91, 22.0f, 16.0f},
                             {166, 22.0f, 16.0f}, {484, 22.0f, 16.0f}};
  for (const gyro_case& c : cases) {
    const int g = c.code == 90 ? 0 : 1;
    flt[0].the_ind[0] = flt[0].the_ind[1] = 0.0f;
    if (c.code == 166 || c.code == 484) direct(c.code);
    else one(c.code);
    auto level = quads(OLD_HZ_BALL);
    ASSERT_EQ(level.size(), 1u) << c.code;
    EXPECT_FLOAT_EQ(level[0].angle, c.bank) << c.code;
    flt[0].the_ind[g] = 10.0f;
    flt[0].the_ind[1 - g] = -30.0f;  // the other gyro must not matter
    if (c.code == 166 || c.code == 484) direct(c.code);
    else one(c.code);
    auto up = quads(OLD_HZ_BALL);
    ASSERT_EQ(up.size(), 1u);
    // Comparing against the level drawing keeps the test free of the sheet's layout, and checking
    // t1 and t2 alike shows the window slides without stretching.
    EXPECT_NEAR(up[0].t1 - level[0].t1, c.texels_per_10, 1e-3f) << c.code;
    EXPECT_NEAR(up[0].t2 - level[0].t2, c.texels_per_10, 1e-3f) << c.code;
  }
}

TEST_F(LegacyHorizon, ClassicSitsTwoPixelsUpLeftAndGlassSlipBallFollowsTheSlip)
{
  one(90, 2.0f);
  const auto ball = quads(OLD_HZ_BALL);
  ASSERT_EQ(ball.size(), 1u);
  // The two-pixel offset does not grow with the scale: at size 2 the centre is still (98, 202).
  // The 128 is half the ball's width at that size.
  EXPECT_FLOAT_EQ(ball[0].x, 98.0f - 128.0f);
  EXPECT_FLOAT_EQ(ball[0].y, 202.0f - 128.0f);
  const auto shadow = quads(OLD_HZ_SHADOW);
  ASSERT_EQ(shadow.size(), 1u);
  EXPECT_EQ(shadow[0].tex, OLD_TEX_BLEND);
  EXPECT_FLOAT_EQ(shadow[0].h, 118.0f * 2.0f);

  flt[0].slip_ind_deg = 3.0f;
  one(92, 2.0f);
  const auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(cells.size(), 1u);
  // The cell is 14 pixels square at size 1; its centre sits at (-slip, -75) x size.
  EXPECT_FLOAT_EQ(cells[0].x + cells[0].w / 2, 100.0f - 6.0f);
  EXPECT_FLOAT_EQ(cells[0].y + cells[0].h / 2, 200.0f - 150.0f);
}

TEST_F(LegacyHorizon, DeviationCrossReadsTheSelectedSlotUnscaled)
{
  nav.HSIsel = 2;
  for (int r = 0; r < NAV_RADIOS; ++r) nav.hdef_dots[r] = nav.vdef_dots[r] = 0.0f;
  nav.hdef_dots[2] = 1.0f, nav.vdef_dots[2] = 0.5f;
  nav.hdef_dots[4] = -2.0f;  // the GPS slot is not read
  // Drawn at size 2 to prove that the cross ignores the scale: one dot is 10.2 pixels sideways,
  // half a dot 5.1 pixels down, and both lines stay 70 long.
  direct(484, 2.0f);
  const auto lines = drawn(OLD_draw_kind::line);
  ASSERT_EQ(lines.size(), 2u);
  for (const OLD_draw& l : lines) EXPECT_EQ(l.colour, 60);
  EXPECT_NEAR(lines[0].x, 100.0f + 10.2f, 1e-4f);
  EXPECT_FLOAT_EQ(lines[0].y, 200.0f - 35.0f);
  EXPECT_FLOAT_EQ(lines[0].h, 70.0f);
  EXPECT_NEAR(lines[1].y, 200.0f - 5.1f, 1e-4f);
  EXPECT_FLOAT_EQ(lines[1].w, 70.0f);
  // 484 draws no director symbol; 166 does.
  EXPECT_TRUE(quads(OLD_HZ_SYMBOL).empty());
  direct(166);
  EXPECT_EQ(quads(OLD_HZ_SYMBOL).size(), 1u);
  EXPECT_TRUE(drawn(OLD_draw_kind::line).empty());
}

TEST_F(LegacyHorizon, AdjustKnobStepsClampsAndRunsWhenHeld)
{
  // Knob centre: the slot's (100, 200), two pixels up-left, then (50, -50).
  const float cx = 148.0f, cy = 152.0f;
  mnw.mx = cx + 4.0f, mnw.my = cy + 3.0f;  // upper-right half
  mnw.mouse_clicked = 1;
  // The click flag stays set, so each drawing counts as a new click: eight steps of +1 from 0
  // would give 8, and the clamp stops them at 5.
  for (int k = 0; k < 8; ++k) one(90);
  EXPECT_FLOAT_EQ(nav.ah_adjust, 5.0f);
  EXPECT_EQ(mnw.cursor_type, 3);
  mnw.mx = cx - 4.0f, mnw.my = cy - 3.0f;  // lower-left half
  one(90);
  EXPECT_FLOAT_EQ(nav.ah_adjust, 4.0f);
  EXPECT_EQ(mnw.cursor_type, 2);
  // Here the x and y offsets from the knob's centre cancel (+3 and -3), so the point belongs to
  // neither half and the value must stay at 4.
  mnw.mx = cx + 3.0f, mnw.my = cy - 3.0f;  // on the diagonal
  one(90);
  EXPECT_FLOAT_EQ(nav.ah_adjust, 4.0f);

  // Held past the delay: 10 pixels a second, -5 to 5 in one second.
  nav.ah_adjust = -5.0f;
  // At 0.1 s a frame the held knob moves 1 pixel per drawing, so five drawings go from -5 to 0 and
  // five more reach 5.
  mnw.mouse_clicked = 0, mnw.delay_dragging = 1, mnw.prd_FM = 0.1f;
  mnw.mx = cx + 4.0f, mnw.my = cy + 3.0f;
  for (int k = 0; k < 5; ++k) one(448);
  EXPECT_NEAR(nav.ah_adjust, 0.0f, 1e-4f);
  for (int k = 0; k < 5; ++k) one(448);
  EXPECT_NEAR(nav.ah_adjust, 5.0f, 1e-4f);
  // A later drawing of the frame does not turn it.
  mnw.mx = cx - 4.0f, mnw.my = cy - 3.0f;
  WORLD_render_of_frame = 1;
  one(448);
  WORLD_render_of_frame = 0;
  EXPECT_NEAR(nav.ah_adjust, 5.0f, 1e-4f);
  // The miniature aircraft rides on the adjustment.
  const auto sym = quads(OLD_HZ_SYMBOL);
  ASSERT_EQ(sym.size(), 1u);
  EXPECT_FLOAT_EQ(sym[0].y, 202.0f - (222.0f - 193.0f) + 5.0f);
}

// Lift of the single-cue bar above its neutral place, from the record.
float bar_lift(float win_y, float size, bool glass)
{
  const auto bars = [] {
    std::vector<OLD_draw> out;
    for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::frame))
      if (d.state == OLD_HZ_FD_BAR) out.push_back(d);
    return out;
  }();
  // With no bar, or more than one, NAN makes the caller's EXPECT_NEAR fail, where a number might
  // pass by chance.
  if (bars.size() != 1u) return NAN;
  const float below = (glass ? 190.0f - 181.0f : 222.0f - 212.0f) * size;
  return bars[0].y - (win_y - below);
}

TEST_F(LegacyHorizon, SingleCueBarStowsAboveWhenTheDirectorIsOff)
{
  veh[0].has_SC_fd = 1;
  // 400 frames of 0.05 s are 20 seconds, long enough for the easing to settle within the
  // tolerance.
  for (int k = 0; k < 400; ++k) one(90, 1.5f);
  EXPECT_NEAR(bar_lift(202.0f, 1.5f, false), 39.6f * 1.5f, 0.05f);
  // Without this the glass bar would start from the classic one's settled position, not from a
  // fresh state.
  OLD_horizon_reset();
  for (int k = 0; k < 400; ++k) one(91, 1.5f);
  EXPECT_NEAR(bar_lift(200.0f, 1.5f, true), 44.0f * 1.6f * 1.5f, 0.05f);

  // On, with a heading and altitude mode: the commands are followed, clamped.
  nav.mode_fdir = 1, nav.mode_hdng = 1, nav.mode_alt_ = 1;
  nav.fd_roll = 80.0f, nav.fd_ptch = 5.0f;
  // The roll command of 80 is held to 45 while the pitch command of 5 passes unchanged; the bar's
  // quad then turns by the negative of the roll.
  for (int k = 0; k < 400; ++k) one(91);
  EXPECT_NEAR(OLD_horizon_fd_phi(), 45.0f, 0.01f);
  EXPECT_NEAR(OLD_horizon_fd_the(), 5.0f, 0.01f);
  const auto bars = quads(OLD_HZ_FD_BAR);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_NEAR(bars[0].angle, -45.0f, 0.01f);
}

TEST_F(LegacyHorizon, DoubleCueBarsFollowOnlyAnActiveDirector)
{
  veh[0].has_DC_fd = 1;
  // The commands are non-zero on purpose: with the director off, the bars must stay centred at
  // (98, 202) in spite of them.
  nav.mode_fdir = 0, nav.fd_roll = 10.0f, nav.fd_ptch = 4.0f;
  for (int k = 0; k < 400; ++k) one(448, 2.0f);
  auto n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].id, 48);
  EXPECT_NEAR(n[0].x, 98.0f, 1e-3f);
  EXPECT_NEAR(n[1].y, 202.0f, 1e-3f);
  EXPECT_FLOAT_EQ(n[1].angle, 90.0f);

  // mode_fdir is still 0, so getting_FD alone is enough to activate the bars. At size 2, a roll of
  // 10 moves the first bar 20 pixels right and a pitch of 4 raises the second by 8.
  net.getting_FD = 1;
  for (int k = 0; k < 400; ++k) one(448, 2.0f);
  n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_NEAR(n[0].x, 98.0f + 10.0f * 2.0f, 0.01f);
  EXPECT_NEAR(n[0].y, 202.0f - 68.0f, 0.01f);
  EXPECT_NEAR(n[1].y, 202.0f + 4.0f * 2.0f, 0.01f);
}

TEST_F(LegacyHorizon, PowerFlagEasesInWhenTheGyroSpinsDownAndOut)
{
  mnw.prd_FM = 0.1f;
  stg.inverter[0] = 1, stg.inverter[1] = 0;
  flt[0].gyro_force[1] = 0.2f;
  one(460);
  // One 0.1 s frame brings the flag to just 2 of its final 20 degrees, which shows that it eases
  // and does not jump.
  EXPECT_NEAR(OLD_horizon_flag_angle(), 2.0f, 1e-4f);
  auto flag = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(flag.size(), 1u);
  EXPECT_EQ(flag[0].id, 60);
  EXPECT_NEAR(flag[0].angle, 2.0f, 1e-4f);
  for (int k = 0; k < 200; ++k) one(460);
  EXPECT_NEAR(OLD_horizon_flag_angle(), 20.0f, 1e-3f);
  flt[0].gyro_force[1] = 1.0f;
  for (int k = 0; k < 200; ++k) one(460);
  EXPECT_NEAR(OLD_horizon_flag_angle(), -45.0f, 1e-3f);
  // The electric gyro without a working inverter shows the flag too.
  flt[0].fail_stat[50] = FLT_FAIL_FAILED;
  for (int k = 0; k < 200; ++k) one(460);
  EXPECT_NEAR(OLD_horizon_flag_angle(), 20.0f, 1e-3f);
  // 448 has no flag.
  one(448);
  EXPECT_TRUE(drawn(OLD_draw_kind::needle).empty());
}

TEST_F(LegacyHorizon, TwoHorizonsDrawnTwiceAFrameEaseAsOneDrawnOnce)
{
  veh[0].has_SC_fd = 1;
  flt[0].gyro_force[1] = 0.1f;
  mnw.prd_FM = 0.1f;
  // Three single drawings give the reference values for both the flag and the director's pitch.
  for (int k = 0; k < 3; ++k) one(460);
  const float flag_once = OLD_horizon_flag_angle(), the_once = OLD_horizon_fd_the();
  // Guards the comparison below: if the flag had never moved, two equal values would prove
  // nothing.
  ASSERT_GT(flag_once, 0.0f);

  OLD_horizon_reset();
  for (int i = 0; i < 2; ++i) veh[0].ins_x[i] = 100.0f + 200.0f * i, veh[0].ins_y[i] = 200.0f, veh[0].ins_size[i] = 1;
  for (int k = 0; k < 3; ++k) {
    for (int drawing = 0; drawing < 2; ++drawing) {
      WORLD_render_of_frame = drawing;
      // Two instruments in two drawings over three frames make twelve handler calls. Easing on
      // each call would take twelve steps against the reference's three, yet every drawing must
      // still show both flags.
      run({460, 460});
      EXPECT_EQ(drawn(OLD_draw_kind::needle).size(), 2u);
    }
  }
  // This global decides whether a drawing advances the instruments, so leaving it at 1 would
  // freeze the easing in later tests.
  WORLD_render_of_frame = 0;
  EXPECT_NEAR(OLD_horizon_flag_angle(), flag_once, 1e-5f);
  EXPECT_NEAR(OLD_horizon_fd_the(), the_once, 1e-5f);
}

}  // namespace
