// The style variants' panels in the running program: each started once at
// 1024 x 768, its panel shot straight ahead and again looking down (the
// down-arrow key), where the board's lower part stands on the screen. Every
// instrument the panel pass draws lies on the screen in one of the two, the
// look-down brings the panel picture's whole lower quarter into view, and
// every number and font cell the newer panel draws is at least 7 pixels
// high.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

struct variant_case {
  const char* name;
  const char* aircraft;
};
const variant_case kVariants[] = {
    {"RoundGauges", "Aircraft:General Aviation:Cessna 172 Round Gauges:Cessna 172SP Round Gauges.acf"},
    {"Executive", "Aircraft:General Aviation:Single Turboprop Executive:Single Turboprop Executive.acf"},
    {"RoundDials", "Aircraft:Heavy Metal:KC-10 Round Dials:KC-10 Round Dials.acf"},
    {"Fighter", "Aircraft:Military:Fighter:Fighter.acf"},
    {"LegacySingle", "Aircraft:General Aviation:Cessna 172 Legacy Panel:Cessna 172SP Legacy Panel.acf"},
    {"LegacyTurboprop",
     "Aircraft:General Aviation:Single Turboprop Legacy Panel:Single Turboprop Legacy Panel.acf"},
    {"LegacyTanker", "Aircraft:Heavy Metal:KC-10 Legacy Panel:KC-10 Legacy Panel.acf"},
    {"LegacyBomber", "Aircraft:Heavy Metal:B-52G Legacy Panel:B-52G Legacy Panel.acf"},
    {"LegacyAirliner", "Aircraft:Heavy Metal:B747-400 Legacy Panel:B747-400 Legacy Panel.acf"},
    {"LegacyTwin", "Aircraft:General Aviation:Twin Piston Legacy Panel:Twin Piston Legacy Panel.acf"},
    {"LegacyHelicopter",
     "Aircraft:Helicopters:Light Turbine Helicopter Legacy Panel:Light Turbine Helicopter Legacy Panel.acf"},
};

// Where each used slot's centre stands on the screen (design pixels up from
// the screen's foot), with the panel's scroll at that moment.
void put_slots(std::ostringstream& o, const char* view)
{
  const veh_struct& v = veh[0];
  HERE_put(o, (std::string(view) + "_scroll").c_str(), mnw.look_up);
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    if (v.ins_type[i] < 0) continue;
    HERE_put(o, (std::string(view) + "_y" + std::to_string(i)).c_str(), mnw.win_y + v.ins_y[i] - mnw.look_up);
  }
}

// The lowest number or font cell each slot drew in the last recorded frame,
// screen pixels.
void put_cells(std::ostringstream& o)
{
  std::map<int, float> least;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.ins < 0 || (d.kind != PANEL_draw_kind::number_cell && d.kind != PANEL_draw_kind::text_cell)) continue;
    auto [it, fresh] = least.emplace(d.ins, d.h);
    if (!fresh) it->second = std::min(it->second, d.h);
  }
  for (const auto& [slot, h] : least) HERE_put(o, ("cell" + std::to_string(slot)).c_str(), h);
}

void straight_and_down(std::ostringstream& o)
{
  HERE_recorded_frame();
  put_slots(o, "ahead");
  put_cells(o);
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] >= 0) HERE_put(o, ("code" + std::to_string(i)).c_str(), veh[0].ins_type[i]);
  HERE_screenshot();
  HERE_key(PLAT_VK_DOWN);
  // The scroll eases on at each drawing, closing at five a second: three
  // seconds of frames, every one drawn.
  SIM_draw_every_frame = true;
  SIM_frames(60);
  SIM_draw_every_frame = false;
  HERE_recorded_frame();
  put_slots(o, "down");
  HERE_screenshot();
  HERE_put(o, "range", mnw.look_up_UP[0]);
  HERE_put(o, "done", 1);
}

class StyleVariantPanel : public PanelHere, public testing::WithParamInterface<variant_case> {
protected:
  StyleVariantPanel() : PanelHere(GetParam().aircraft) {}
};

TEST_P(StyleVariantPanel, EveryInstrumentStandsOnTheScreenAheadOrLookingDown)
{
  const variant_case& c = GetParam();
  const auto v = run(straight_and_down, 600);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  shot_image ahead, down;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &ahead));
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_1.bmp", &down));
  SHOT_write_png(std::string("style_") + c.name + "_ahead.png", ahead);
  SHOT_write_png(std::string("style_") + c.name + "_down.png", down);

  // The 1024-high picture scrolls its lower quarter into view.
  EXPECT_NEAR(v.at("range"), 256.0, 0.5);
  EXPECT_NEAR(v.at("ahead_scroll"), v.at("range"), 0.5);
  EXPECT_NEAR(v.at("down_scroll"), 0.0, 1.0);
  int slots = 0, lower = 0;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const std::string k = std::to_string(i);
    if (!v.count("ahead_y" + k)) continue;
    ++slots;
    const double a = v.at("ahead_y" + k), d = v.at("down_y" + k);
    EXPECT_NEAR(d - a, v.at("ahead_scroll") - v.at("down_scroll"), 1.0) << "slot " << i;
    const bool seen_ahead = a > 0.0 && a < 768.0, seen_down = d > 0.0 && d < 768.0;
    EXPECT_TRUE(seen_ahead || seen_down) << "slot " << i << " at " << a << " ahead, " << d << " looking down";
    lower += !seen_ahead;
  }
  EXPECT_GT(slots, 20);
  // Every digit and letter the newer panel drew at least 7 pixels high.
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const std::string k = std::to_string(i);
    if (v.count("cell" + k)) {
      EXPECT_GE(v.at("cell" + k), 7.0) << "slot " << i << " (code " << v.at("code" + k) << ")";
    }
  }
  std::printf("%s: %d slots, %d on the lower board\n", c.name, slots, lower);
}

INSTANTIATE_TEST_SUITE_P(Variants, StyleVariantPanel, testing::ValuesIn(kVariants),
                         [](const testing::TestParamInfo<variant_case>& i) { return std::string(i.param.name); });

}  // namespace
