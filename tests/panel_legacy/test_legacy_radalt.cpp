// The legacy radar altimeters, lightning-strike display and total-energy
// variometer through the legacy loop, with the sounds captured.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "ol_handlers.h"
#include "ol_radalt.h"
#include "p_flightgauges.h"

namespace {

struct sound_call {
  char what;  // 'p' play, 's' stop, 'f' pitch and volume
  int slot;
  float pitch, volume;
};
std::vector<sound_call> sounds;

void cap_play(int slot, float f, float v) { sounds.push_back({'p', slot, f, v}); }
void cap_stop(int slot) { sounds.push_back({'s', slot, 0, 0}); }
void cap_set(int slot, float f, float v) { sounds.push_back({'f', slot, f, v}); }

class LegacyRadalt : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    for (OLD_handler h : {OLD_H_RADALT, OLD_H_STORMSCOPE, OLD_H_TOTENERGY}) use_real(h);
    OLD_radalt_reset();
    keep_play_ = FGAUGE_play_sound, keep_stop_ = FGAUGE_stop_sound, keep_set_ = FGAUGE_set_sound;
    FGAUGE_play_sound = cap_play, FGAUGE_stop_sound = cap_stop, FGAUGE_set_sound = cap_set;
    sounds.clear();
    stg.avionics = 1;
    stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    for (char& f : flt[0].fail_stat) f = 0;
    con.mtrstoft = 3.2808399f;
    con.g = 9.8f, con.msctofpm = 196.850394f;
    con.mtrstonm = 1.0f / 1852.0f, con.degtorad = 3.14159265f / 180.0f;
    mnw.prd_FM = 0.1f;
    mnw.totl_time = 100.0f;
    nav.radalt_bug_ft = 200.0f;
    for (int k = 0; k < ACF_CUS_GAUGES; ++k) veh[0].cus_rnd_use[k] = 0;
  }
  void TearDown() override
  {
    FGAUGE_play_sound = keep_play_, FGAUGE_stop_sound = keep_stop_, FGAUGE_set_sound = keep_set_;
    OLD_radalt_reset();
    LegacyTest::TearDown();
  }
  void one(int code, float size = 1.0f)
  {
    veh[0].ins_x[0] = 100.0f, veh[0].ins_y[0] = 200.0f, veh[0].ins_size[0] = size;
    run({code});
  }
  // A steady climb of fpm for frames frames, the panel drawn twice a frame.
  void steady(float fpm, int frames, const std::vector<int>& codes)
  {
    for (size_t i = 0; i < codes.size(); ++i)
      veh[0].ins_x[i] = 100.0f + 150.0f * static_cast<float>(i), veh[0].ins_y[i] = 200.0f, veh[0].ins_size[i] = 1;
    for (int k = 0; k < frames; ++k) {
      flt[0].dob_y += fpm / con.msctofpm * mnw.prd_FM;
      for (int drawing = 0; drawing < 2; ++drawing) {
        WORLD_render_of_frame = drawing;
        run(codes);
      }
    }
    WORLD_render_of_frame = 0;
  }
  static int plays(int slot)
  {
    int n = 0;
    for (const sound_call& c : sounds) n += c.what == 'p' && c.slot == slot;
    return n;
  }

private:
  void (*keep_play_)(int, float, float) = nullptr;
  void (*keep_stop_)(int) = nullptr;
  void (*keep_set_)(int, float, float) = nullptr;
};

void set_agl_ft(float ft) { flt[0].y_agl_mtr = ft / 3.2808399f; }

TEST_F(LegacyRadalt, RoundPointerLawAndPowerOff)
{
  struct law_case {
    float ft, angle;
  };
  for (law_case c : {law_case{0, 0}, {500, 165}, {2000, 239}, {2500, 263.6667f}, {4000, 263.6667f}}) {
    set_agl_ft(c.ft);
    one(334);
    const auto n = drawn(OLD_draw_kind::needle);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[1].id, 56);
    EXPECT_NEAR(n[1].angle, c.angle, 0.01f) << c.ft;
  }
  // Avionics off: reads 0, no call-out on the way down through the bug.
  stg.avionics = 0;
  set_agl_ft(300.0f);
  one(334);
  set_agl_ft(100.0f);
  one(334);
  EXPECT_NEAR(drawn(OLD_draw_kind::needle)[1].angle, 0.0f, 1e-4f);
  EXPECT_EQ(plays(FGAUGE_SND_MINIMUMS), 0);
}

TEST_F(LegacyRadalt, DigitalHeightBlanksAt2500WhileTheBugStays)
{
  nav.radalt_bug_ft = 200.0f;
  set_agl_ft(2400.0f);
  one(336);
  const size_t both = drawn(OLD_draw_kind::glyph).size();
  set_agl_ft(2600.0f);
  one(336);
  const size_t bug_only = drawn(OLD_draw_kind::glyph).size();
  EXPECT_GT(bug_only, 0u);
  EXPECT_EQ(both, 2 * bug_only);
}

TEST_F(LegacyRadalt, TapeBugBarKeepsTheTapeSpacing)
{
  struct bar_case {
    float bug, size;
    bool shown;
    float y;  // lower edge above the origin
  };
  const bar_case cases[] = {{200, 1, true, 25 - 3}, {200, 2, true, 50 - 3}, {400, 1, false, 0}, {316, 1, true, 54 - 3},
                            {320, 1, false, 0}};
  set_agl_ft(100.0f);
  for (const bar_case& c : cases) {
    nav.radalt_bug_ft = c.bug;
    one(335, c.size);
    std::vector<OLD_draw> bars;
    for (const OLD_draw& f : drawn(OLD_draw_kind::fill))
      if (f.colour == 1) bars.push_back(f);
    ASSERT_EQ(bars.size(), c.shown ? 1u : 0u) << c.bug << " " << c.size;
    if (c.shown) {
      EXPECT_NEAR(bars[0].y, 200.0f + c.y, 1e-3f) << c.bug << " " << c.size;
    }
  }
}

TEST_F(LegacyRadalt, BugKnobClicksAndHeldRates)
{
  // Knob centre (44, -47).
  nav.radalt_bug_ft = 0.0f;
  mnw.mx = 148.0f, mnw.my = 156.0f, mnw.mouse_clicked = 1;
  one(334);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 10.0f);
  EXPECT_EQ(mnw.cursor_type, 3);
  mnw.mx = 140.0f, mnw.my = 150.0f;
  for (int k = 0; k < 3; ++k) one(334);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 0.0f);
  EXPECT_EQ(mnw.cursor_type, 2);
  // Held: 100 ft/s below 500, 500 ft/s from there, stopping at 2500.
  mnw.mouse_clicked = 0, mnw.delay_dragging = 1;
  mnw.mx = 148.0f, mnw.my = 156.0f;
  nav.radalt_bug_ft = 400.0f;
  one(334);
  EXPECT_NEAR(nav.radalt_bug_ft, 410.0f, 1e-3f);
  nav.radalt_bug_ft = 500.0f;
  one(334);
  EXPECT_NEAR(nav.radalt_bug_ft, 550.0f, 1e-3f);
  for (int k = 0; k < 100; ++k) one(334);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500.0f);
  // A later drawing of the frame leaves it.
  WORLD_render_of_frame = 1;
  mnw.mx = 140.0f, mnw.my = 150.0f;
  one(334);
  WORLD_render_of_frame = 0;
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500.0f);
}

TEST_F(LegacyRadalt, MinimumsCallOutOncePerDescentThroughTheBug)
{
  // At start the alert waits for the height to have been at or above the bug.
  set_agl_ft(100.0f);
  one(334);
  EXPECT_EQ(plays(FGAUGE_SND_MINIMUMS), 0);
  const float path[] = {300, 250, 199, 150, 100, 150, 199, 200, 190, 50};
  for (float ft : path) {
    set_agl_ft(ft);
    one(335);
  }
  EXPECT_EQ(plays(FGAUGE_SND_MINIMUMS), 2);
  for (const sound_call& c : sounds)
    if (c.slot == FGAUGE_SND_MINIMUMS) {
      EXPECT_FLOAT_EQ(c.pitch, 1.0f);
      EXPECT_FLOAT_EQ(c.volume, 1.0f);
    }
}

TEST_F(LegacyRadalt, StrikesRingRangeAndBearing)
{
  flt[0].dob_x = 0.0, flt[0].dob_z = 0.0, flt[0].psi = 0.0f;
  auto strike = [](float x, float z) {
    atm.strike_xyz[0][0][0] = x, atm.strike_xyz[0][0][2] = z;
    atm.strike_stop_time = mnw.totl_time + 1.0f;
  };
  // Straight ahead (north is -z) 50 nm: drawn straight above the centre.
  strike(0.0f, -50.0f * 1852.0f);
  one(332);
  EXPECT_EQ(OLD_stormscope_newest(), 1);
  auto g = drawn(OLD_draw_kind::glyph);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].colour, 44);
  EXPECT_NEAR(g[0].x, 100.0f - 2.0f, 1.01f);
  EXPECT_GT(g[0].y, 200.0f + 5.0f);
  // Still the same strike next frame: not recorded again.
  one(332);
  EXPECT_EQ(OLD_stormscope_newest(), 1);

  // Range limit: 176 nm is not drawn at size 1, 88 nm not at size 2.
  struct range_case {
    float nm, size;
    bool shown;
  };
  for (range_case c : {range_case{175.0f, 1, true}, {176.0f, 1, false}, {87.0f, 2, true}, {88.0f, 2, false}}) {
    OLD_radalt_reset();
    atm.strike_stop_time = 0.0f;
    one(332);
    strike(c.nm * 1852.0f, 0.0f);
    one(332, c.size);
    EXPECT_EQ(drawn(OLD_draw_kind::glyph).size(), c.shown ? 1u : 0u) << c.nm << " " << c.size;
  }

  // Thirty strikes fill the ring; without power nothing is recorded or
  // drawn; the 31st replaces the first.
  OLD_radalt_reset();
  auto next = [&] {
    atm.strike_stop_time = 0.0f;
    one(332);
    strike(1000.0f, 0.0f);
    one(332);
  };
  for (int k = 0; k < 30; ++k) next();
  EXPECT_EQ(OLD_stormscope_newest(), 0);
  EXPECT_EQ(drawn(OLD_draw_kind::glyph).size(), 30u);
  flt[0].ENGN_bat_volt[0] = 0.05f;
  next();
  EXPECT_EQ(OLD_stormscope_newest(), 0);
  EXPECT_TRUE(drawn(OLD_draw_kind::glyph).empty());
  flt[0].ENGN_bat_volt[0] = 1.0f;
  next();
  EXPECT_EQ(OLD_stormscope_newest(), 1);
}

TEST_F(LegacyRadalt, VariometerTonesFollowTheEnergyRate)
{
  flt[0].V_msc = 0.0f, flt[0].dob_y = 1000.0;
  // First frame: nothing to differentiate against, so 0 and silence.
  one(337);
  EXPECT_FLOAT_EQ(OLD_vario_fpm(), 0.0f);
  EXPECT_TRUE(sounds.empty());

  steady(300.0f, 5, {337});
  EXPECT_NEAR(OLD_vario_fpm(), 300.0f, 3.0f);
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds[0].what, 'p');
  EXPECT_EQ(sounds[0].slot, FGAUGE_SND_CLIMB);
  EXPECT_FLOAT_EQ(sounds[0].volume, 0.01f);
  EXPECT_NEAR(sounds.back().pitch, 310.0f / 600.0f, 0.005f);
  EXPECT_NEAR(sounds.back().volume, 310.0f / 600.0f, 0.005f);
  EXPECT_EQ(plays(FGAUGE_SND_CLIMB), 1);

  // Two variometers drawn twice a frame: one continuous tone.
  sounds.clear();
  steady(300.0f, 5, {337, 397});
  for (const sound_call& c : sounds) EXPECT_EQ(c.what, 'f');
  steady(1190.0f, 2, {337});
  EXPECT_NEAR(sounds.back().pitch, 2.0f, 0.02f);

  // Sinking: 337's descent tone rises with the sink rate, 397's falls.
  for (int code : {337, 397}) {
    sounds.clear();
    steady(-300.0f, 3, {code});
    EXPECT_EQ(plays(FGAUGE_SND_SINK), code == 337 ? 1 : 0) << code;  // 397 takes over the running tone
    EXPECT_NEAR(sounds.back().pitch, code == 337 ? 310.0f / 600.0f : 0.5f, 0.005f) << code;
  }
  // Level: both silent.
  sounds.clear();
  steady(5.0f, 3, {337});
  int stops = 0;
  for (const sound_call& c : sounds) stops += c.what == 's';
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(plays(FGAUGE_SND_CLIMB) + plays(FGAUGE_SND_SINK), 0);

  // Switching audio off stops a running tone in the same frame: the frame's
  // cockpit step still sets its pitch, the click then stops it.
  steady(300.0f, 3, {337});
  sounds.clear();
  mnw.mx = 144.0f, mnw.my = 155.0f, mnw.mouse_clicked = 1;
  flt[0].dob_y += 300.0f / con.msctofpm * mnw.prd_FM;
  one(337);
  mnw.mouse_clicked = 0;
  EXPECT_EQ(OLD_vario_audio(), 0);
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back().what, 's');
  EXPECT_EQ(sounds.back().slot, FGAUGE_SND_CLIMB);
  EXPECT_TRUE(drawn(OLD_draw_kind::cell).empty());
}

}  // namespace
