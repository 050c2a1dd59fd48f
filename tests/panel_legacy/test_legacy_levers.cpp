// The legacy rotary knobs, levers, flap handle and indicators, and trim
// wheels through the panel pass, with an injected mouse.
#include <gtest/gtest.h>

#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "legacy_fixture.h"

namespace {

using LegacyKnobs = LegacyTest;
using LegacyLevers = LegacyTest;
using LegacyFlaps = LegacyTest;
using LegacyTrims = LegacyTest;

void mouse_at(float x, float y, int clicked = 0, int dragging = 0, int delay = 0)
{
  mnw.mx = x, mnw.my = y;
  mnw.mouse_clicked = clicked, mnw.now_dragging = dragging, mnw.delay_dragging = delay;
  mnw.cursor_type = 0;
}

std::vector<OLD_draw> cells_of(int type)
{
  std::vector<OLD_draw> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::cell))
    if (d.id == type) out.push_back(d);
  return out;
}
float centre_y(const OLD_draw& d) { return d.y + d.h / 2; }
float centre_x(const OLD_draw& d) { return d.x + d.w / 2; }

// ------------------------------------------------------------------ knobs

TEST_F(LegacyKnobs, ClicksHoldsAndLimits)
{
  use_real(OLD_H_RHE);
  mnw.prd_FM = 0.1f;
  enum how { CLICK_UP, CLICK_DOWN, HOLD_UP, HOLD_DOWN, OUTSIDE, DIAGONAL };
  struct row {
    int type;
    float* field;
    float before;
    how h;
    float after;
  };
  const row rows[] = {
      {41, &nav.baro_setting_HG, 29.92f, CLICK_UP, 29.93f},
      {41, &nav.baro_setting_HG, 29.92f, HOLD_UP, 29.93f},  // 0.1 a second for 0.1 s
      {41, &nav.baro_setting_HG, 34.999f, HOLD_UP, 35.0f},
      {41, &nav.baro_setting_HG, 0.005f, CLICK_DOWN, 0.0f},
      {41, &nav.baro_setting_HG, 29.92f, DIAGONAL, 29.92f},
      {41, &nav.baro_setting_HG, 40.0f, OUTSIDE, 35.0f},
      {42, &nav.OBS_mag[0], 0.0f, CLICK_DOWN, 359.0f},
      {42, &nav.OBS_mag[0], 360.0f, OUTSIDE, 360.0f},
      {42, &nav.OBS_mag[0], 359.5f, CLICK_UP, 0.5f},
      {43, &nav.OBS_mag[1], 370.0f, OUTSIDE, 10.0f},
      {43, &nav.OBS_mag[1], 100.0f, HOLD_DOWN, 97.0f},
      {44, &nav.CARD_mag[2], 10.0f, CLICK_UP, 9.0f},
      {45, &nav.CARD_mag[3], 10.0f, CLICK_DOWN, 11.0f},
      {44, &nav.CARD_mag[2], 359.5f, CLICK_DOWN, 0.5f},
      {46, &nav.radalt_bug_ft, 200.0f, CLICK_UP, 210.0f},
      {46, &nav.radalt_bug_ft, 200.0f, HOLD_UP, 210.0f},
      {46, &nav.radalt_bug_ft, 500.0f, HOLD_UP, 550.0f},
      {46, &nav.radalt_bug_ft, 5.0f, CLICK_DOWN, 0.0f},
      {46, &nav.radalt_bug_ft, 2490.0f, HOLD_UP, 2500.0f},
      {39, &ren.pan_brt, 0.5f, CLICK_UP, 0.55f},
      {39, &ren.pan_brt, 0.12f, CLICK_DOWN, 0.1f},
      {39, &ren.pan_brt, 0.0f, OUTSIDE, 0.1f},
      {40, &ren.hud_brt, 0.5f, CLICK_UP, 1.0f},  // the big step snaps to an end
      {40, &ren.hud_brt, 0.5f, CLICK_DOWN, 0.1f},
  };
  for (const row& r : rows) {
    *r.field = r.before;
    switch (r.h) {
    case CLICK_UP: mouse_at(4, 4, 1); break;
    case CLICK_DOWN: mouse_at(-4, -4, 1); break;
    case HOLD_UP: mouse_at(4, 4, 0, 1, 1); break;
    case HOLD_DOWN: mouse_at(-4, -4, 0, 1, 1); break;
    case OUTSIDE: mouse_away(); break;
    case DIAGONAL: mouse_at(4, -4, 1); break;
    }
    run({r.type});
    EXPECT_NEAR(*r.field, r.after, 1e-4) << r.type << " from " << r.before << " how " << r.h;
  }
  // The HSI course knob follows the HSI's source; 2 is the GPS slot.
  for (int sel : {0, 1, 2}) {
    nav.HSIsel = sel;
    for (float& v : nav.OBS_mag) v = 100.0f;
    mouse_at(4, 4, 1);
    run({375});
    for (int k = 0; k < 6; ++k) EXPECT_EQ(nav.OBS_mag[k], k == (sel == 2 ? 4 : sel) ? 101.0f : 100.0f) << sel;
  }
}

// ------------------------------------------------------------------ levers

struct LeverSetup : LegacyTest {
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_ECONS);
    mnw.win_x = 0, mnw.win_y = 0;
    veh[0].throt_max_FWD = 1.0f;
    veh[0].throt_max_REV = 0.6f;
  }
};
using LegacyThrottle = LeverSetup;

TEST_F(LegacyThrottle, LeversBindToEnginesInSlotOrder)
{
  set_engines({0, 0, 0, 0});
  for (int i = 0; i < 3; ++i) veh[0].ins_x[i] = 100.0f * i;
  for (float& t : flt[0].CONT_thro_ref) t = 0.0f;
  for (int& m : flt[0].CONT_prop_mode) m = 1;
  // The second linear throttle dragged to the top: engine 1 at full.
  mouse_at(100, 33, 1, 1, 1);
  run({48, 48});
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 1.0f);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
  // A twin: the third lever works engine 0 again.
  set_engines({0, 0});
  flt[0].CONT_thro_ref[1] = 0.0f;
  mouse_at(200, 33, 1, 1, 1);
  run({48, 48, 48});
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 1.0f);
  EXPECT_EQ(flt[0].CONT_thro_ref[1], 0.0f);
}

TEST_F(LegacyThrottle, ReverseGateAndBetaAndReverse)
{
  set_engines({2});
  veh[0].rev_thrust_EQ = 1;
  veh[0].beta_prop_EQ = 1;
  flt[0].CONT_prop_mode[0] = 1;
  flt[0].CONT_thro_ref[0] = 0.5f;
  // Linear lever: travel -33..33. A quick click below idle stops at forward idle.
  mouse_at(0, -30, 1, 1, 0);
  run({48});
  EXPECT_EQ(flt[0].CONT_prop_mode[0], 1);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
  auto c = cells_of(48);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_NEAR(centre_y(c[0]), -33.0f + 0.3f * 66.0f, 1e-3);
  // Held past the delay at a quarter of the travel: beta.
  mouse_at(0, -33.0f + 0.25f * 66.0f, 0, 1, 1);
  run({48});
  EXPECT_EQ(flt[0].CONT_prop_mode[0], 2);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
  c = cells_of(48);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_NEAR(centre_y(c[0]), -33.0f + 0.2f * 66.0f, 1e-3);
  // To the bottom: full reverse.
  mouse_at(0, -40, 0, 1, 1);
  run({48});
  EXPECT_EQ(flt[0].CONT_prop_mode[0], 3);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.6f);
}

TEST_F(LegacyThrottle, GrabAllMovesEveryLeverAndMode)
{
  set_engines({0, 0});
  veh[0].ins_x[0] = 100.0f, veh[0].ins_x[1] = 140.0f;
  stg.thro_x_ctr = 120.0f;
  flt[0].CONT_prop_mode[0] = 1, flt[0].CONT_prop_mode[1] = 0;
  flt[0].CONT_thro_ref[0] = flt[0].CONT_thro_ref[1] = 0.0f;
  mouse_at(120, 0, 1, 1, 1);  // between the levers, in neither's own box
  run({48, 48});
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.5f);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 0.5f);
  EXPECT_EQ(flt[0].CONT_prop_mode[1], 1);
  EXPECT_EQ(mnw.cursor_type, 11);
  // Without a grab-all box (no centre) nothing moves there.
  stg.thro_x_ctr = 0.0f;
  mouse_at(120, 30, 1, 1, 1);
  run({48, 48});
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.5f);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 0.5f);
}

TEST_F(LegacyThrottle, VectoredAircraftTakesTheLastLeversRequest)
{
  set_engines({0, 0, 0});
  veh[0].vect_EQ = 1;
  for (int i = 0; i < 3; ++i) flt[0].CONT_thro_ref[i] = 0.1f * (i + 1);
  veh[0].ins_x[1] = 100.0f;
  mouse_away();
  run({48, 48});
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[i], 0.1f) << i;  // lever 0 copied first
  mouse_at(100, 33, 1, 1, 1);
  run({48, 48});
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[i], 1.0f) << i;
}

TEST_F(LegacyThrottle, SpeedBrakeDetents)
{
  struct row {
    int engines, on_td;
    float before, after;
  };
  const row rows[] = {
      {1, 1, 0.2f, 0.0f}, {1, 1, 0.3f, 0.5f}, {1, 1, -0.3f, -0.5f}, {1, 0, -0.5f, 0.0f},
      {0, 1, 0.3f, 0.3f}, {0, 0, -0.2f, 0.0f},
  };
  for (const row& r : rows) {
    veh[0].num_engines = r.engines;
    veh[0].sbrk_on_td_EQ = r.on_td;
    flt[0].sbrk_rqst = r.before;
    mouse_away();
    run({56});
    EXPECT_FLOAT_EQ(flt[0].sbrk_rqst, r.after) << r.engines << " " << r.on_td << " " << r.before;
  }
}

TEST_F(LegacyThrottle, CollectiveDrawsOneKnobPerRotor)
{
  veh[0].num_thrustpoints = 3;
  veh[0].prop_type[0] = 3, veh[0].prop_type[1] = 0, veh[0].prop_type[2] = 3;
  veh[0].min_pitch[0] = 0, veh[0].max_pitch[0] = 10;
  veh[0].min_pitch[2] = 0, veh[0].max_pitch[2] = 20;
  flt[0].POINT_pitch_deg_ref[0] = 5, flt[0].POINT_pitch_deg_ref[2] = 5;
  mouse_away();
  run({60});
  const auto c = cells_of(60);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NEAR(centre_y(c[0]), 0.0f, 1e-3);         // the middle of 0..10
  EXPECT_NEAR(centre_y(c[1]), 33.0f - 16.5f, 1e-3);  // a quarter of 0..20
}

// ------------------------------------------------------------------ flaps

TEST_F(LegacyFlaps, HandleSnapsToTheNearestDetent)
{
  use_real(OLD_H_FLAPS);
  const float dn[] = {0, 10, 20, 40};
  for (int i = 0; i < 4; ++i) veh[0].flap_dn[i] = dn[i];
  veh[0].flap_detents = 3;
  // The request from the mouse height: 1 - (dy + 28) / 56.
  struct row {
    int detents;
    float request, want;
  };
  const row rows[] = {{3, 0.4f, 0.5f}, {3, 0.375f, 0.25f}, {3, 0.9f, 1.0f}, {0, 0.9f, 0.5f}, {-1, 0.9f, 0.0f}};
  for (const row& r : rows) {
    veh[0].flap_detents = r.detents;
    mouse_at(0, 28.0f - 56.0f * r.request, 1, 1);
    run({62});
    EXPECT_FLOAT_EQ(flt[0].flap_rqst, r.want) << r.detents << " " << r.request;
    const auto c = cells_of(62);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(centre_y(c[0]), 28.0f - 56.0f * r.want, 1e-3);
  }
}

TEST_F(LegacyFlaps, Indicators)
{
  use_real(OLD_H_FLAPS);
  for (float rat : {0.0f, 1.0f}) {
    flt[0].flap_rat = rat;
    run({65});
    const auto c = cells_of(65);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(centre_y(c[0]), rat == 0.0f ? 30.0f : -26.0f, 1e-3);
  }
  struct row {
    int custom;
    float lo_val, hi_val, lo_ang, hi_ang, rat, want;
  };
  const row rows[] = {
      {0, 0, 0, 0, 0, 0.0f, 0.0f},   {0, 0, 0, 0, 0, 1.0f, 135.0f}, {0, 0, 0, 0, 0, 0.5f, 67.5f},
      {1, 0, 1, 30, 90, 0.5f, 60.0f}, {1, 0, 1, 30, 90, 2.0f, 90.0f}, {1, 0.5f, 0.5f, 30, 90, 0.2f, 60.0f},
  };
  for (const row& r : rows) {
    veh[0].cus_rnd_use[22] = r.custom;
    veh[0].cus_rnd_lo_val[22] = r.lo_val, veh[0].cus_rnd_hi_val[22] = r.hi_val;
    veh[0].cus_rnd_lo_ang[22] = r.lo_ang, veh[0].cus_rnd_hi_ang[22] = r.hi_ang;
    flt[0].flap_rat = r.rat;
    run({453});
    const auto n = drawn(OLD_draw_kind::needle);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_NEAR(n[0].angle, r.want, 1e-3) << r.custom << " " << r.rat;
    EXPECT_EQ(n[0].id, 51);
  }
}

// ------------------------------------------------------------------ trims

TEST_F(LegacyTrims, WheelsStepTurnAndStopAtTheirEnds)
{
  use_real(OLD_H_TRIMS);
  mnw.prd_FM = 0.1f;
  mnw.totl_time = 10.0f;
  veh[0].elev_trim_speedrat = 2.0f;
  flt[0].elev_trim = 0.0f;
  // The upper box lowers the elevator trim; a click and a held frame.
  mouse_at(0, 15, 1);
  run({66});
  EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.001f);
  mnw.totl_time += 0.1f;
  mouse_at(0, 15, 0, 1, 1);
  run({66});
  EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.001f - 0.01f);
  // The lower box raises it.
  mnw.totl_time += 0.1f;
  mouse_at(0, -15, 1);
  run({66});
  EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.01f);
  // A firing decrease box leaves the increase box untested, unframed.
  msc.show_hotspots = 1;
  for (int clicked = 0; clicked < 2; ++clicked) {
    mnw.totl_time += 0.1f;
    mouse_at(0, 15, clicked);
    run({66});
    EXPECT_EQ(drawn(OLD_draw_kind::frame).size(), clicked ? 1u : 2u);
  }
  msc.show_hotspots = 0;
  // Rotor trim between 0 and 1.
  flt[0].rotr_trim = 0.01f;
  mnw.totl_time += 0.1f;
  mouse_at(0, 15, 1);
  run({72});
  EXPECT_EQ(flt[0].rotr_trim, 0.0f);
  flt[0].rotr_trim = 0.99f;
  mnw.totl_time += 0.1f;
  mouse_at(0, -15, 1);
  run({72});
  EXPECT_EQ(flt[0].rotr_trim, 1.0f);
}

// A wheel's phase, read back from the cells it draws over frames of one or
// two drawings: the same either way. The rudder and aileron wheels turn
// alike and keep separate phases, both at rest at 0 until here.
TEST_F(LegacyTrims, WheelTurnsOnceAFrameForHalfASecond)
{
  use_real(OLD_H_TRIMS);
  mnw.prd_FM = 0.125f;  // exact in binary, so the half second ends on a frame
  auto phases = [&](int type, int drawings) {
    std::vector<int> out;
    mnw.totl_time = 16.0f * drawings;
    mouse_at(-15, 0, 1);
    for (int frame = 0; frame < 10; ++frame) {
      std::vector<int> seen;
      for (int d = 0; d < drawings; ++d) {
        WORLD_render_of_frame = d;
        run({type});
        const auto c = cells_of(type);
        seen.push_back(c.empty() ? -1 : c[0].state);
      }
      WORLD_render_of_frame = 0;
      for (int s : seen) EXPECT_EQ(s, seen[0]) << type;
      out.push_back(seen[0]);
      mouse_away();
      mnw.totl_time += 0.125f;
    }
    return out;
  };
  // Phase 0, then -0.625 a frame for the half second: 2.375 dark, 1.75,
  // 1.125, then at rest.
  const std::vector<int> want = {0, -1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(phases(68, 1), want);
  EXPECT_EQ(phases(70, 2), want);
}

TEST_F(LegacyTrims, IndicatorsAndAMissingLimit)
{
  use_real(OLD_H_TRIMS);
  veh[0].max_trim_elev = 0.5f, veh[0].min_trim_elev = 0.25f;
  struct row {
    float trim, want_y;
  };
  for (const row& r : {row{0.5f, -25.0f}, row{0.25f, -12.5f}, row{-0.25f, 25.0f}, row{0.0f, 0.0f}}) {
    flt[0].elev_trim = r.trim;
    run({67});
    const auto c = cells_of(67);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(centre_y(c[0]), r.want_y, 1e-3) << r.trim;
    EXPECT_NEAR(centre_x(c[0]), 7.0f, 1e-3);
  }
  // No travel on either side, trim at 0: the knob stays at the centre.
  veh[0].max_trim_rudd = veh[0].min_trim_rudd = 0.0f;
  flt[0].rudd_trim = 0.0f;
  run({69});
  const auto c = cells_of(69);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_NEAR(centre_x(c[0]), 0.0f, 1e-3);
  EXPECT_NEAR(centre_y(c[0]), -6.0f, 1e-3);
}

}  // namespace
