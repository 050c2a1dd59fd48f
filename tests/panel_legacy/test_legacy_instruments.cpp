// The small instruments the legacy loop draws itself, run through the panel
// pass with their real drawing: where their needles, cells, drums and text
// land, and how their buttons answer the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "p_hotspots.h"

namespace {

class LegacyInstruments : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    for (int h = OLD_H_TAILNUM; h < OLD_H_COUNT; ++h) use_real(static_cast<OLD_handler>(h));
  }
  // One slot of code at (x, y) and scale size.
  void one(int code, float size = 1.0f, float x = 100.0f, float y = 200.0f)
  {
    veh[0].ins_x[0] = x, veh[0].ins_y[0] = y, veh[0].ins_size[0] = size;
    run({code});
  }
};

std::vector<OLD_draw> of(OLD_draw_kind k) { return LegacyTest::drawn(k); }

TEST_F(LegacyInstruments, ClockHandsAndChronometer)
{
  mnw.locl_time = 13 * 3600 + 45 * 60 + 30;
  one(340);
  const auto n = of(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_NEAR(n[0].angle, 412.75f, 1e-3f);
  EXPECT_NEAR(n[1].angle, 273.0f, 1e-3f);
  EXPECT_NEAR(n[2].angle, 180.0f, 1e-3f);
  EXPECT_EQ(n[0].id, 35);
  EXPECT_EQ(n[2].id, 37);

  // Chronometer: a 30-day month above left, its day beside it.
  struct day_case {
    int day;
    const char* month;
  };
  for (day_case c : {day_case{0, "01"}, {29, "01"}, {360, "13"}, {364, "13"}}) {
    mnw.locl_date_jan1 = c.day;
    one(342);
    const auto g = of(OLD_draw_kind::glyph);
    ASSERT_GE(g.size(), 4u);
    std::string month;
    for (int k = 0; k < 2; ++k) month += static_cast<char>('0' + g[k].id - 1);
    EXPECT_EQ(month, c.month) << c.day;
  }
  // Day 364 is day 5 of the 13th month: passed as 4.5, drawn as 05.
  const auto g = of(OLD_draw_kind::glyph);
  EXPECT_EQ(g[2].id, 1);
  EXPECT_EQ(g[3].id, 6);
}

TEST_F(LegacyInstruments, NeedlesOfTheFlightGauges)
{
  struct needle_case {
    int code;
    float value;
    int kind;
    float angle;
  };
  const needle_case cases[] = {{101, 0.0f, 9, 90.0f}, {102, 12.0f, 10, 12.0f}, {329, 1.0f, 59, -73.0f},
                               {338, 0.8f, 52, 0.0f}};
  for (const needle_case& c : cases) {
    flt[0].TR_roll_ind_deg = 0.0f, flt[0].TR_hdng_ind_deg = c.code == 102 ? c.value : 0.0f;
    flt[0].g_nrml = c.code == 329 ? c.value : 0.0f, flt[0].vacuum = c.code == 338 ? c.value : 0.0f;
    one(c.code);
    const auto n = of(OLD_draw_kind::needle);
    ASSERT_EQ(n.size(), 1u) << c.code;
    EXPECT_EQ(n[0].id, c.kind) << c.code;
    EXPECT_NEAR(n[0].angle, c.angle, 1e-4f) << c.code;
    EXPECT_EQ(n[0].x, 100.0f);
    EXPECT_EQ(n[0].y, 200.0f);
  }
  // Twice the scale: twice as long and wide, texels unchanged, pivot from
  // the origin doubled by the primitive itself.
  one(101, 2.0f);
  const auto big = of(OLD_draw_kind::needle);
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(big[0].w, 54.0f);
  EXPECT_EQ(big[0].h, 176.0f);
  EXPECT_EQ(big[0].s1, 193.0f);
  EXPECT_EQ(big[0].t2, 88.0f);
  // The see-through panel draws needles at 0.4.
  ren.trans_panel = 1;
  one(338);
  EXPECT_FLOAT_EQ(of(OLD_draw_kind::needle)[0].alpha, 0.4f);
  // Cards stay opaque and are as wide as their cell in the loaded image.
  ren.tex_dx_tot[OLD_TEX_LIN] = 1024.0f;
  ins_size = 1.0f;
  OLD_rec.calls.clear();
  EXPECT_FLOAT_EQ(OLD_plot_DG(90.0f, 2, 0) * 2.0f, 236.0f);
  ren.tex_dx_tot[OLD_TEX_LIN] = 512.0f;
  EXPECT_FLOAT_EQ(OLD_plot_DG(0.0f, 5, 0) * 2.0f, 118.0f);
  const auto cards = of(OLD_draw_kind::card);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].alpha, 1.0f);
  EXPECT_EQ(cards[1].s1, 1.0f);  // the course card
}

TEST_F(LegacyInstruments, BallLampsAndStallLight)
{
  flt[0].slip_ind_deg = 3.0f;
  for (float size : {1.0f, 2.0f}) {
    one(103, size);
    const auto c = of(OLD_draw_kind::cell);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].x + c[0].w / 2, 100.0f - 3.0f * size);
    EXPECT_EQ(c[0].tex, OLD_TEX_LIN);
    EXPECT_EQ(c[0].s1, 8.0f);
  }
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
  one(213, 2.0f);
  const auto lamps = of(OLD_draw_kind::cell);
  ASSERT_EQ(lamps.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(lamps[k].state, k);
    EXPECT_EQ(lamps[k].x + lamps[k].w / 2, 100.0f + 22.0f * static_cast<float>(k - 1));
    EXPECT_EQ(lamps[k].s1, 399.0f + 18.0f * k - 9.0f);
  }
  // Battery off and no generator: the warning lights nothing.
  flt[0].stall_warning = 1;
  stg.battery = 0;
  for (int e = 0; e < ACF_ENGINES; ++e) flt[0].ENGN_bat_volt[e] = 0.0f;
  one(339);
  EXPECT_TRUE(of(OLD_draw_kind::cell).empty());
}

TEST_F(LegacyInstruments, CompassTailNumberAndHourMeter)
{
  struct compass_case {
    int code;
    float x, y;
  };
  for (compass_case c : {compass_case{106, -3, 2}, {107, -1, 7}, {108, 8, 4}}) {
    flt[0].com_ind_mag = 0.0f;
    one(c.code, 1.0f, 0.0f, 0.0f);
    const auto t = of(OLD_draw_kind::tape);
    const auto f = of(OLD_draw_kind::frame);
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(t[0].x, c.x - 20 + 0.5f) << c.code;
    EXPECT_EQ((t[0].s1 + t[0].s2) / 2, 164.0f);
    EXPECT_EQ(f[0].tex, OLD_TEX_BLEND);
    EXPECT_EQ(f[0].colour, 15);
    EXPECT_EQ(f[0].x, c.x - 21);
  }
  // A turn scrolls the strip: heading 90 is centred 36 texels further left.
  flt[0].com_ind_mag = 90.0f;
  one(106);
  EXPECT_FLOAT_EQ((of(OLD_draw_kind::tape)[0].s1 + of(OLD_draw_kind::tape)[0].s2) / 2, 128.0f);

  // The tail number, read to its forty characters without an end mark.
  std::memset(veh[0].tailnum, 'N', ACF_TAILNUM_DIM);
  one(0, 1.0f, 0.0f, 0.0f);
  const auto g = of(OLD_draw_kind::glyph);
  ASSERT_EQ(g.size(), static_cast<size_t>(ACF_TAILNUM_DIM));
  EXPECT_EQ(g[0].colour, 6);
  EXPECT_EQ(g[0].state, OLD_CS_D);
  EXPECT_EQ(g[0].x, -16.0f);
  EXPECT_EQ(g[0].y, -6.0f);

  // The hour meter starts every flight of one aircraft from the same hours.
  std::strcpy(veh[0].path, "Aircraft/Twin/twin.acf");
  mnw.totl_time = 0.0f;
  one(354);
  const auto first = of(OLD_draw_kind::tape);
  one(354);
  const auto again = of(OLD_draw_kind::tape);
  ASSERT_EQ(first.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(first[k].s1, again[k].s1);
}

TEST_F(LegacyInstruments, ButtonsAndTrendArrow)
{
  // A mute click with a menu open does nothing; without one it mutes.
  nav.gear_audio_working = 1;
  mnw.mx = 100.0f, mnw.my = 200.0f, mnw.mouse_clicked = 1;
  mnw.menu_up = 2;
  one(379);
  EXPECT_EQ(nav.gear_audio_working, 1);
  mnw.menu_up = -1;
  one(379);
  EXPECT_EQ(nav.gear_audio_working, 0);
  // A held starter runs two frame periods past the time.
  veh[0].num_engines = 2;
  mnw.mouse_clicked = 0, mnw.now_dragging = 1;
  mnw.totl_time = 10.0f, mnw.prd_FM = 0.05f;
  one(36);
  EXPECT_FLOAT_EQ(stg.start_time[0], 10.1f);
  mouse_away();

  // The trend arrow: nothing on its first frame, then at its limit, also
  // when the frame is drawn a second time.
  flt[0].v_ind_kts = 100.0f;
  one(445, 2.0f);
  const auto first = of(OLD_draw_kind::line);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].h, 0.0f);
  flt[0].v_ind_kts = 105.0f;
  one(445, 2.0f);
  EXPECT_EQ(of(OLD_draw_kind::line)[0].h, 124.0f);
  WORLD_render_of_frame = 1;
  one(445, 2.0f);
  EXPECT_EQ(of(OLD_draw_kind::line)[0].h, 124.0f);
  WORLD_render_of_frame = 0;
}

}  // namespace
