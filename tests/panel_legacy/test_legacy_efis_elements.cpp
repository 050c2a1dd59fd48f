// The legacy flight-instrument elements through the panel pass: power and
// display failures, hand-over to the classic handlers, and the read-outs
// drawn here (wind arrow, distance sources, flap bar, gear, arrival time,
// directions wrapped at north).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "legacy_fixture.h"
#include "legacy_radio_fixture.h"

namespace {

constexpr int FAILED = 6;

class LegacyEfisElements : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_EFIS_ELEMENT);
    stg.battery = 1;
    for (float& v : flt[0].ENGN_bat_volt) v = 1.0f;
    stg.avionics = 1;
    flt[0].fail_stat[7] = flt[0].fail_stat[8] = 0;
  }
  std::vector<OLD_handler> handed() const
  {
    std::vector<OLD_handler> out;
    for (const LegacyCall& c : calls) if (c.handler != OLD_H_EFIS_ELEMENT) out.push_back(c.handler);
    return out;
  }
};

TEST_F(LegacyEfisElements, HandsOverUnlessDarkOrFailed)
{
  struct row {
    int type;
    OLD_handler to;
  };
  const row rows[] = {{166, OLD_H_ARTHORIZ}, {484, OLD_H_ARTHORIZ}, {168, OLD_H_DG_HSI}, {170, OLD_H_AIRSPEED},
                      {171, OLD_H_ALTITUDE}, {181, OLD_H_VVI}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.type);
    run({r.type});
    EXPECT_EQ(handed(), std::vector<OLD_handler>{r.to});
  }
  flt[0].fail_stat[7] = FAILED;
  run({171, 175, 180});
  EXPECT_TRUE(handed().empty());
  EXPECT_TRUE(OLD_rec.calls.empty());
  flt[0].fail_stat[7] = 0;
  stg.avionics = 0;
  run({171, 180});
  EXPECT_TRUE(handed().empty());
  EXPECT_TRUE(OLD_rec.calls.empty());
}

TEST_F(LegacyEfisElements, SecondDisplayFailureBlanksGroundSpeedAndFlapsOnly)
{
  flt[0].flap_rat = 1.0f;
  flt[0].fail_stat[8] = FAILED;
  run({179});
  EXPECT_TRUE(OLD_rec.calls.empty());
  run({183});
  EXPECT_TRUE(OLD_rec.calls.empty());
  run({180});
  EXPECT_FALSE(OLD_rec.calls.empty());
  flt[0].fail_stat[8] = 0;
  run({179});
  EXPECT_FALSE(OLD_rec.calls.empty());
}

TEST_F(LegacyEfisElements, FlapBarKeepsItsSheetSize)
{
  for (float size : {1.0f, 2.0f}) {
    SCOPED_TRACE(size);
    veh[0].ins_size[0] = size;
    flt[0].flap_rat = 1.0f;
    run({183});
    auto f = drawn(OLD_draw_kind::fill);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_FLOAT_EQ(f[0].x, -5.0f);
    EXPECT_FLOAT_EQ(f[0].y, -21.0f);
    EXPECT_FLOAT_EQ(f[0].y + f[0].h, 14.0f);
    EXPECT_FLOAT_EQ(f[0].w, 9.0f);
    flt[0].flap_rat = 0.0f;
    run({183});
    f = drawn(OLD_draw_kind::fill);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_FLOAT_EQ(f[0].h, 0.0f);
  }
}

TEST_F(LegacyEfisElements, GearShowsOnlyWhenAllAgree)
{
  struct row {
    float g0, g1, g2;
    std::vector<int> states;
  };
  const row rows[] = {{0, 0, 0, {0}}, {1, 1, 1, {1}}, {1, 0.5f, 1, {}}, {0, 0, 1, {}}};
  for (const row& r : rows) {
    veh[0].gear_deploy[67] = r.g0, veh[0].gear_deploy[68] = r.g1, veh[0].gear_deploy[69] = r.g2;
    run({184});
    std::vector<int> states;
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell)) states.push_back(d.state);
    EXPECT_EQ(states, r.states);
  }
}

TEST_F(LegacyEfisElements, DistanceSourcesAndColours)
{
  nav.EFIS_1_sel = 1;
  run({176});
  EXPECT_TRUE(OLD_rec.calls.empty());
  nav.EFIS_2_sel = 0;
  nav.has_dme[3] = 0;
  run({177});
  auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].state, 0);
  auto glyphs = drawn(OLD_draw_kind::glyph);
  ASSERT_FALSE(glyphs.empty());
  for (const OLD_draw& g : glyphs) EXPECT_EQ(g.colour, 53);
}

TEST_F(LegacyEfisElements, WindArrowTurnsAboutItsScaledPivot)
{
  atm.wind_spd_msc = 0.0f;
  atm.wind_dir_true = 90.0f;
  flt[0].psi = 30.0f;
  veh[0].ins_size[0] = 2.0f;
  run({175});
  auto n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_FLOAT_EQ(n[0].angle, 150.0f);
  EXPECT_FLOAT_EQ(n[0].x, -38.0f);
  EXPECT_FLOAT_EQ(n[0].y, -24.0f);
  // Half the fade: half the direction.
  atm.wind_spd_msc = 0.005f;
  run({175});
  n = drawn(OLD_draw_kind::needle);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_NEAR(n[0].angle, 45.0f - 30.0f + 180.0f, 1e-3);
}

TEST_F(LegacyEfisElements, WaypointAtAStandstillDrawsCleanly)
{
  // Zero distance at zero speed is arrival now, not 0/0 reaching the clock.
  nav.dme_dist_nm[4] = 0.0f;
  flt[0].V_msc = 0.0f;
  mnw.zulu_time = 3600.0f;
  std::snprintf(nav.nav_id[4], sizeof nav.nav_id[4], "WPT");
  auto cells = [] {
    std::vector<int> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::glyph)) out.push_back(d.id);
    return out;
  };
  run({178});
  const std::vector<int> standing = cells();
  // The same zero distance while moving: the clock reads the present time.
  flt[0].V_msc = 100.0f;
  run({178});
  EXPECT_FALSE(standing.empty());
  EXPECT_EQ(standing, cells());
}

// One row of text the kit drew, in drawing order: the glyphs at the row's
// height (the rows counted from the top, 0 the highest), read through the
// general layout.
std::string row_text(int row)
{
  std::vector<float> ys;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::glyph))
    if (std::find(ys.begin(), ys.end(), d.y) == ys.end()) ys.push_back(d.y);
  std::sort(ys.rbegin(), ys.rend());
  if (row >= static_cast<int>(ys.size())) return "";
  std::string out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::glyph))
    if (d.y == ys[static_cast<size_t>(row)]) out += general_char(d.id);
  return out;
}

TEST_F(LegacyEfisElements, ReadoutsWrapAtNorthAndArriveOnTheClock)
{
  struct row {
    const char* what;
    int type;
    float wind_msc, wind_dir, mag_var, obs, dist_nm, gs_kts, zulu_s;
    int text_row;
    std::string shown;  // the row's text, the kit's blanks included
  };
  MACIBM_set_units();
  const row rows[] = {
      // No wind: the direction is the variation alone, into 0..360.
      {"calm, variation -5", 175, 0, 123, -5, 0, 0, 0, 0, 1, "35500"},
      {"calm, no variation", 175, 0, 123, 0, 0, 0, 0, 0, 1, "00000"},
      // North stays 360; below 0 comes round from 360.
      {"wind from 360", 175, 10, 350, 10, 0, 0, 0, 0, 1, "36019"},
      {"wind from -10", 175, 10, 10, -20, 0, 0, 0, 0, 1, "35019"},
      {"course 360", 451, 0, 0, 0, 360, 0, 0, 0, 0, "0360"},
      {"course -10", 451, 0, 0, 0, -10, 0, 0, 0, 0, "0350"},
      // 120 nm at 240 kt from 23:45:00 is half an hour: 00:15 tomorrow.
      {"arrival past midnight", 178, 0, 0, 0, 0, 120, 240, 23 * 3600 + 45 * 60, 1, "  :  z0015"},
      // Nothing left to go at a standstill: arrival now.
      {"arrival now", 178, 0, 0, 0, 0, 0, 0, 10 * 3600 + 30 * 60, 1, "  :  z1030"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    atm.wind_spd_msc = r.wind_msc, atm.wind_dir_true = r.wind_dir;
    env.mag_var = r.mag_var;
    nav.OBS_mag[0] = r.obs;
    nav.dme_dist_nm[4] = r.dist_nm;
    flt[0].V_msc = r.gs_kts / con.msctokts;
    flt[0].AV_msc = 0.0f;
    mnw.zulu_time = r.zulu_s;
    std::snprintf(nav.nav_id[4], sizeof nav.nav_id[4], "WPT");
    run({r.type});
    EXPECT_EQ(row_text(r.text_row), r.shown);
  }
  // A station without distance shows dashes.
  nav.EFIS_1_sel = 2;
  nav.has_dme[0] = 0;
  run({176});
  EXPECT_EQ(row_text(0), "---");
}

}  // namespace
