// The legacy autopilot panel through the panel pass: engage buttons handed to
// the key handler through the key table our generator ships, their lights
// and the lamp test, the annunciators, the target knobs with their steps,
// stops and wrap, the grid the targets settle on, the power test, and the
// readouts read back through the recorder.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "artgen.h"
#include "legacy_fixture.h"

namespace {

constexpr int FAIL_ELECTRICAL = 44;

class LegacyOtto : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_OTTO);
    mnw.top_win = 0, mnw.typing_message = 0;
    mnw.prd_FM = 0.125f;
    stg.battery = 1;
    flt[0].fail_stat[FAIL_ELECTRICAL] = 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    const std::array<char, 97> keys = ART_key_table();
    for (int s = 0; s < 97; ++s) mnw.key[s] = keys[s];
    nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
    nav.loc_is_back = 0;
    mnw.totl_time = 100.0f, nav.auto_test_timeout = 0.0f;
    nav.km_is_mach = 0;
    nav.asi_hold_kts_mac = 120.0f, nav.hdg_hold_mag = 90.0f, nav.alt_hold_ft_dial = 3000.0f;
    nav.vvi_hold_fpm = 500.0f;
  }
  static void mouse_at(float x, float y, int clicked = 0, int dragging = 0, int delay = 0)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = clicked, mnw.now_dragging = dragging, mnw.delay_dragging = delay;
    mnw.cursor_type = 0;
  }
  // Cell states drawn, in order, per type.
  static std::vector<int> states(int type)
  {
    std::vector<int> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell))
      if (d.id == type) out.push_back(d.state);
    return out;
  }
};

TEST_F(LegacyOtto, HeadingButtonTakesOverFromTheWingLeveller)
{
  nav.mode_hdng = 12;
  // HDG button at slot 0, winglev button and annunciator, HDG annunciator
  // elsewhere on the panel.
  veh[0].ins_x[1] = 100, veh[0].ins_x[2] = 200, veh[0].ins_x[3] = 300;
  mouse_at(0, 0, 1);
  run({245, 399, 402, 273});
  EXPECT_EQ(nav.mode_hdng, 11);
  EXPECT_EQ(states(245), (std::vector<int>{0, 2}));
  EXPECT_TRUE(states(399).empty());
  EXPECT_TRUE(states(402).empty());
  EXPECT_EQ(states(273), std::vector<int>{1});
}

TEST_F(LegacyOtto, ModeButtonsGoThroughTheKeyHandler)
{
  veh[0].ins_x[1] = 100;
  struct row {
    int button;
    int* field;
    int before, after;
    std::vector<int> button_states;
    int annunciator;
    bool ann_lit;
  };
  const row rows[] = {
      {251, &nav.mode_hnav, 9, 18, {0, 1}, 275, true},   // armed: the armed colour
      {251, &nav.mode_hnav, 18, 9, {}, 275, false},
      {252, &nav.mode_hnav, 19, 9, {}, 275, false},
      {243, &nav.mode_thro, 9, 10, {0, 2}, 272, true},
      {244, &nav.mode_thro, 10, 9, {}, 272, false},
      {254, &nav.mode_alt_, 14, 15, {0, 2}, 276, true},
      {257, &nav.mode_alt_, 15, 14, {0, 2}, 277, true},
      {260, &nav.mode_vnav, 9, 20, {0, 1}, 278, true},
  };
  for (const row& r : rows) {
    *r.field = r.before;
    mouse_at(0, 0, 1);
    run({r.button, r.annunciator});
    EXPECT_EQ(*r.field, r.after) << r.button << " from " << r.before;
    EXPECT_EQ(states(r.button), r.button_states) << r.button << " from " << r.before;
    EXPECT_EQ(states(r.annunciator).size(), r.ann_lit ? 1u : 0u) << r.button;
  }
  // The back course toggles its own flag.
  mouse_at(0, 0, 1);
  run({263});
  EXPECT_EQ(nav.loc_is_back, 1);
  run({263});
  EXPECT_EQ(nav.loc_is_back, 0);
  // While a message is typed to a peer, or a window is open, the click does
  // nothing.
  const event_services keep = evt_svc;
  evt_svc.has_multiplayer = [] { return 1; };
  mnw.typing_message = 1;
  run({245});
  EXPECT_EQ(nav.mode_hdng, 9);
  evt_svc = keep;
  mnw.typing_message = 0;
  mnw.top_win = 3;
  run({245});
  EXPECT_EQ(nav.mode_hdng, 9);
}

TEST_F(LegacyOtto, LampTestLightsButtonsNotAnnunciators)
{
  nav.auto_test_timeout = 100.1f;
  nav.mode_hnav = 18;
  for (int i = 0; i < 4; ++i) veh[0].ins_x[i] = 100.0f * i;
  mouse_away();
  run({242, 251, 272, 275});
  EXPECT_EQ(states(242), (std::vector<int>{0, 2}));
  EXPECT_EQ(states(251), (std::vector<int>{0, 1}));
  EXPECT_TRUE(states(272).empty());
  EXPECT_EQ(states(275), std::vector<int>{1});
  // The test over: only the armed HN.
  mnw.totl_time = 100.2f;
  run({242, 251});
  EXPECT_TRUE(states(242).empty());
  EXPECT_EQ(states(251), (std::vector<int>{0, 1}));
}

TEST_F(LegacyOtto, KnobsStepWrapAndStop)
{
  enum how { UP, DOWN, HOLD_UP, HOLD_DOWN, DIAG };
  struct row {
    int type, mach;
    float* field;
    float before;
    how h;
    float after;
  };
  const row rows[] = {
      {283, 0, &nav.hdg_hold_mag, 359, UP, 360},   {283, 0, &nav.hdg_hold_mag, 360, UP, 1},
      {283, 0, &nav.hdg_hold_mag, 0, DOWN, 359},   {291, 0, &nav.hdg_hold_mag, 10, UP, 11},
      {284, 0, &nav.alt_hold_ft_dial, 3000, UP, 3100}, {284, 0, &nav.alt_hold_ft_dial, 3000, HOLD_UP, 3250},
      {284, 0, &nav.alt_hold_ft_dial, 99900, UP, 99900}, {284, 0, &nav.alt_hold_ft_dial, 50, DOWN, 0},
      {282, 1, &nav.asi_hold_kts_mac, 9.99f, UP, 9.99f}, {282, 1, &nav.asi_hold_kts_mac, 0.5f, UP, 0.51f},
      {282, 0, &nav.asi_hold_kts_mac, 0, DOWN, 0},  {290, 0, &nav.asi_hold_kts_mac, 250, UP, 251},
      {285, 0, &nav.vvi_hold_fpm, 9900, UP, 9900},  {285, 0, &nav.vvi_hold_fpm, 500, DIAG, 500},
  };
  for (const row& r : rows) {
    nav.km_is_mach = r.mach;
    *r.field = r.before;
    const float cx = r.type <= 285 ? -2.0f : 26.0f;
    switch (r.h) {
    case UP: mouse_at(cx + 4, 2, 1); break;
    case DOWN: mouse_at(cx - 4, -6, 1); break;
    case HOLD_UP: mouse_at(cx + 4, 2, 0, 1, 1); break;
    case HOLD_DOWN: mouse_at(cx - 4, -6, 0, 1, 1); break;
    case DIAG: mouse_at(cx + 4, -6, 1); break;
    }
    run({r.type});
    EXPECT_NEAR(*r.field, r.after, 1e-4) << r.type << " from " << r.before << " how " << r.h;
  }
  // The vertical-speed target held to the bottom: the stop while held, the
  // grid once released.
  nav.vvi_hold_fpm = -9900;
  mouse_at(-6, -6, 0, 1, 1);
  run({285});
  EXPECT_EQ(nav.vvi_hold_fpm, -9999.0f);
  mouse_away();
  run({285});
  EXPECT_EQ(nav.vvi_hold_fpm, -10000.0f);
}

TEST_F(LegacyOtto, TargetsSnapOnEveryPoweredFrameAndNotWithoutPower)
{
  nav.asi_hold_kts_mac = 120.4f, nav.hdg_hold_mag = 90.5f, nav.alt_hold_ft_dial = 3050.0f, nav.vvi_hold_fpm = -450.0f;
  // Without power: dark and nothing snapped, nor a click taken.
  stg.battery = 0;
  mouse_at(0, 0, 1);
  run({248, 245});
  EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 90.5f);
  EXPECT_EQ(nav.mode_hdng, 9);
  EXPECT_TRUE(drawn(OLD_draw_kind::cell).empty());
  // A lone rheostat code snaps all four once powered.
  stg.battery = 1;
  flt[0].ENGN_bat_volt[0] = 0.1f;
  mouse_away();
  run({248});
  EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 90.5f);  // 0.1 is not enough
  flt[0].ENGN_bat_volt[0] = 1.0f;
  run({248});
  EXPECT_FLOAT_EQ(nav.asi_hold_kts_mac, 120.0f);
  EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 91.0f);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 3100.0f);
  EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, -500.0f);
  EXPECT_TRUE(drawn(OLD_draw_kind::cell).empty());
}

TEST_F(LegacyOtto, Readouts)
{
  mouse_away();
  nav.asi_hold_kts_mac = 250.0f;
  run({286});
  EXPECT_EQ(drawn(OLD_draw_kind::tape).size(), 4u);
  nav.km_is_mach = 1, nav.asi_hold_kts_mac = 0.82f;
  run({286});
  EXPECT_EQ(drawn(OLD_draw_kind::tape).size(), 3u);
  // The digit readouts draw what the kit draws for the number at its place.
  auto same_glyphs = [&](int type, float x, float y, float v, int dig, int dec, int sign) {
    run({type});
    const auto got = drawn(OLD_draw_kind::glyph);
    OLD_rec.calls.clear();
    OLD_OGL_number(43, x, y, v, dig, dec, sign, OLD_CS_P);
    const auto want = drawn(OLD_draw_kind::glyph);
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(got.size(), want.size()) << type;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].id, want[i].id) << type << " " << i;
      EXPECT_EQ(got[i].x, want[i].x) << type << " " << i;
      EXPECT_EQ(got[i].y, want[i].y) << type << " " << i;
      EXPECT_EQ(got[i].colour, want[i].colour) << type << " " << i;
    }
  };
  same_glyphs(290, -10, -3, 0.82f, 3, 2, 0);
  nav.vvi_hold_fpm = -500.0f;
  same_glyphs(293, -14, -3, -500.0f, 4, 0, 1);
  nav.km_is_mach = 0, nav.asi_hold_kts_mac = 140.0f;
  same_glyphs(290, -14, -3, 140.0f, 4, 0, 0);
  nav.km_is_mach = 1;
  nav.hdg_hold_mag = 359.6f;
  mnw.now_dragging = 1;  // no snapping: the drum still shows whole degrees
  run({287});
  const auto t = drawn(OLD_draw_kind::tape);
  ASSERT_EQ(t.size(), 3u);
}

}  // namespace
