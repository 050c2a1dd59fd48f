// The legacy engine-warning display and its page buttons through the panel
// pass: the power gate, page choice by click, where each style puts its
// engine gauges, and what the fuel, controls and failures pages list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "legacy_fixture.h"
#include "ol_handlers.h"
#include "p_levers.h"
#include "p_record.h"

namespace {

struct glyph_key {
  int cell, charset, colour;
  float x, y;
  bool operator==(const glyph_key&) const = default;
};
std::vector<glyph_key> glyphs()
{
  std::vector<glyph_key> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::glyph)) out.push_back({d.id, d.state, d.colour, d.x, d.y});
  return out;
}
// The glyphs of one string as the kit draws it at the origin.
std::vector<glyph_key> string_at(int colour, float x, float y, const char* s)
{
  const auto keep = OLD_rec.calls;
  OLD_rec.calls.clear();
  OLD_OGL_string(colour, x, y, s, OLD_NO_WRAP, OLD_CS_N);
  auto out = glyphs();
  OLD_rec.calls = keep;
  return out;
}
// Whether the glyphs hold the sequence sub in a row.
bool holds(const std::vector<glyph_key>& all, const std::vector<glyph_key>& sub)
{
  if (sub.empty()) return false;
  for (size_t i = 0; i + sub.size() <= all.size(); ++i)
    if (std::equal(sub.begin(), sub.end(), all.begin() + static_cast<long>(i))) return true;
  return false;
}
std::vector<OLD_draw> needles(int kind)
{
  std::vector<OLD_draw> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::needle))
    if (d.id == kind) out.push_back(d);
  return out;
}

class LegacyEcam : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_ECAM_DISPLAY), use_real(OLD_H_ECAM_MODE);
    kept_con_ = con;
    MACIBM_set_units();
    con.sl_P_pas = 101325.0f;
    veh_struct& v = veh[0];
    for (int s = 0; s < ACF_CUS_GAUGES; ++s) v.cus_rnd_use[s] = v.cus_rnd_mirror[s] = 0;
    v.RSC_redline_ENGN = 2700.0f / con.rsctorpm, v.MP_max = 30.0f;
    ren.view_bmp_avail[0] = 0;
    for (char& f : flt[0].fail_stat) f = 0;
    set_engines({0, 0});
    power(1.0f);
    nav.mode_ecam = 0;
  }
  void TearDown() override
  {
    con = kept_con_;
    LegacyTest::TearDown();
  }
  static void power(float p)
  {
    stg.battery = 1;
    for (float& b : flt[0].ENGN_bat_volt) b = 0.0f;
    flt[0].ENGN_bat_volt[0] = p;
  }
  void click(float x, float y)
  {
    mnw.mx = x, mnw.my = y, mnw.mouse_clicked = 1;
  }

private:
  decltype(con) kept_con_{};
};

TEST_F(LegacyEcam, PowerGateAndPageButtons)
{
  // Slot 0 a display of style 196 at (200, 300), slots 1-5 the buttons 206..210 along y 100.
  for (int k = 0; k < 6; ++k) veh[0].ins_x[k] = k == 0 ? 200.0f : 40.0f * k, veh[0].ins_y[k] = k == 0 ? 300.0f : 100.0f;
  power(0.1f);
  click(120.0f, 100.0f);  // button 208
  run({196, 206, 207, 208, 209, 210});
  EXPECT_EQ(nav.mode_ecam, 0);
  EXPECT_TRUE(OLD_rec.calls.empty());
  power(1.0f);
  run({196, 206, 207, 208, 209, 210});
  EXPECT_EQ(nav.mode_ecam, 2);
  mouse_away();
  run({196, 206, 207, 208, 209, 210});
  const auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(cells.size(), 1u);  // only the chosen page's button lights
  EXPECT_FLOAT_EQ(cells[0].x + 0.5f * cells[0].w, 120.0f);
  EXPECT_EQ(drawn(OLD_draw_kind::frame).size(), 8u);  // the flight-controls planform
  // Style 196's own boxes 80 to 60 px below its origin, scaled: page 3 at x 20..40.
  veh[0].ins_size[0] = 2.0f;
  click(200.0f + 60.0f, 300.0f - 140.0f);
  run({196});
  EXPECT_EQ(nav.mode_ecam, 3);
  mouse_away();
  // Page 5 is an empty screen with every button dark.
  nav.mode_ecam = 5;
  run({196, 204, 206, 207, 208, 209, 210});
  EXPECT_TRUE(OLD_rec.calls.empty());
}

TEST_F(LegacyEcam, EnginePagePlacement)
{
  veh[0].ins_x[0] = 200.0f, veh[0].ins_y[0] = 300.0f;
  run({194});
  const auto n = needles(39);
  ASSERT_EQ(n.size(), 4u);  // rpm and manifold pressure for each engine
  EXPECT_FLOAT_EQ(n[0].x, 200.0f - 36.0f);
  EXPECT_FLOAT_EQ(n[0].y, 300.0f + 45.0f);
  EXPECT_FLOAT_EQ(n[1].y, 300.0f + 45.0f - 65.0f);
  EXPECT_FLOAT_EQ(n[2].x, 200.0f + 36.0f);
  // With the aircraft's own panel picture the display keeps its scales.
  ren.view_bmp_avail[0] = 1;
  run({194});
  int scale_ticks = 0;
  for (const OLD_draw& d : drawn(OLD_draw_kind::fill)) scale_ticks += d.s1 == 330.0f || d.s1 == 338.0f;
  EXPECT_GT(scale_ticks, 0);
  ren.view_bmp_avail[0] = 0;
  // Style 205 shows nothing on the engine page.
  run({205});
  EXPECT_TRUE(OLD_rec.calls.empty());
  // Three engines on style 197: only the last engine's tapes write scale and label.
  set_engines({4, 4, 4});
  run({197});
  int bars = 0, ticks = 0;
  for (const OLD_draw& d : drawn(OLD_draw_kind::fill)) {
    bars += d.s1 == 85.0f && d.t1 == 103.0f;
    ticks += d.s1 == 330.0f || d.s1 == 338.0f;
  }
  EXPECT_EQ(bars, 6);
  EXPECT_GT(ticks, 0);
  const auto g = glyphs();
  int n1_labels = 0;
  for (int e = 0; e < 3; ++e) n1_labels += holds(g, string_at(43, 200 + 6 * e - 40 - 6, 300 - 10 - 49, "N1"));
  EXPECT_EQ(n1_labels, 1);
  EXPECT_TRUE(holds(g, string_at(43, 200 + 12 - 40 - 6, 300 - 10 - 49, "N1")));
  // Style 196 draws its content 15 px higher than 197.
  nav.mode_ecam = 1;
  run({197});
  const auto low = glyphs();
  run({196});
  const auto high = glyphs();
  ASSERT_EQ(low.size(), high.size());
  ASSERT_FALSE(low.empty());
  EXPECT_FLOAT_EQ(high[0].y - low[0].y, 15.0f);
}

TEST_F(LegacyEcam, FuelPageRows)
{
  nav.mode_ecam = 1;
  set_engines({});
  run({197});
  EXPECT_TRUE(OLD_rec.calls.empty());  // a glider's fuel page is empty
  set_engines({0, 0});
  flt[0].ENGN_FF_kgs[0] = flt[0].ENGN_FF_kgs[1] = 0.0f;
  flt[0].m_fuel[0] = 100.0f;
  run({197});
  const auto g = glyphs();
  const float rows[] = {48, 38, 28, 18, -2, -12, -22, -32, -42};
  const char* labels[] = {"FUEL 1:          LB", "FUEL 2:          LB", "FUEL 3:          LB",
                          "FUEL TOT:        LB", "FF #1:           PPH", "FF #2:           PPH",
                          "ENDURANCE:       HR", "RANGE:           NM", "WEIGHT:          LB"};
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(holds(g, string_at(53, -65, rows[k], labels[k]))) << labels[k];
  EXPECT_FALSE(holds(g, string_at(53, -65, -12, "FF #3:           PPH")));
  // Every engine stopped: the endurance in the number's short scientific form.
  const auto keep = OLD_rec.calls;
  OLD_rec.calls.clear();
  OLD_OGL_number(53, -5, -22, 100.0f / 1e-6f / 3600.0f, 3, 1, 0, OLD_CS_N);
  const auto endurance = glyphs();
  OLD_rec.calls = keep;
  EXPECT_TRUE(holds(g, endurance));
}

TEST_F(LegacyEcam, GearAndFailuresPages)
{
  const struct {
    float deploy;
    const char* text;
    int colour;
  } gear[] = {{1.0f, "DOWN", 44}, {0.5f, nullptr, 0}, {0.0f, " UP ", 45}};
  for (const auto& c : gear) {
    for (int p = 67; p <= 69; ++p) veh[0].gear_deploy[p] = c.deploy;
    run({203});
    const auto g = glyphs();
    EXPECT_EQ(holds(g, string_at(44, 45, -44, "DOWN")), c.text && c.colour == 44) << c.deploy;
    EXPECT_EQ(holds(g, string_at(45, 45, -44, " UP ")), c.text && c.colour == 45) << c.deploy;
    EXPECT_TRUE(holds(g, string_at(47, 45, -54, "GEAR")));
  }
  // Failures: a skid-gear aircraft closes up its rows; a failed item turns red.
  nav.mode_ecam = 4;
  veh[0].is_skid_gear = 1, veh[0].ff_hydraulic = 0;
  flt[0].fail_stat[42] = FLT_FAIL_FAILED;
  run({197});
  auto g = glyphs();
  EXPECT_TRUE(holds(g, string_at(51, -68, -12, "ANTI-ICE")));
  EXPECT_TRUE(holds(g, string_at(61, -68, -22, "S.A.S.")));
  EXPECT_FALSE(holds(g, string_at(61, -68, -12, "NOSE GEAR")));
  EXPECT_TRUE(holds(g, string_at(61, 2, 38, "ENGINE #2")));
  EXPECT_FALSE(holds(g, string_at(61, 2, 28, "ENGINE #3")));
  veh[0].is_skid_gear = 0;
  run({197});
  g = glyphs();
  EXPECT_TRUE(holds(g, string_at(61, -68, -12, "NOSE GEAR")));
  EXPECT_TRUE(holds(g, string_at(51, -68, -42, "ANTI-ICE")));
}

TEST_F(LegacyEcam, TextPagesOfStyle204)
{
  flt[0].ENGN_tacrad[0] = 2400.0f / con.rsctorpm;
  PANEL_rec.calls.clear();
  run({204});
  const auto got = PANEL_rec.calls;
  ASSERT_FALSE(got.empty());
  PANEL_rec.calls.clear();
  ins_index = 0, ins_type = 204;
  plot_CC_ecam(-70.0f, 40.0f, "Engine RPM        ", 2400.0f, 4, 0);
  const auto first = PANEL_rec.calls;
  ASSERT_LE(first.size(), got.size());
  for (size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ(got[k].tex, first[k].tex) << k;
    EXPECT_FLOAT_EQ(got[k].x, first[k].x) << k;
    EXPECT_FLOAT_EQ(got[k].y, first[k].y) << k;
    EXPECT_EQ(got[k].frame, first[k].frame) << k;
  }
  EXPECT_EQ(got[0].tex, 8842);
}

}  // namespace
