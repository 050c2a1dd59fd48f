// The style variants' panels in the running program: each started once at
// 1024 x 768, its panel shot straight ahead and again looking down (the
// down-arrow key), where the board's lower part stands on the screen. Every
// instrument the panel pass draws lies on the screen in one of the two, the
// look-down brings the panel picture's whole lower quarter into view, and
// every number and font cell the newer panel draws is at least 7 pixels
// high; on the older panel, whose kit writes its texts at their own size,
// what one instrument draws stands clear of what any other draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "ol_kit.h"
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

// The older panel's kit records no slot with its draws: each slot drawn
// alone, the box of what it drew (glyphs, cards, cells, tapes, fills,
// lines; the needles turn inside their faces), from the slot's place.
void put_alone(std::ostringstream& o)
{
  if (OLD_rec.calls.empty()) return;
  veh_struct& v = veh[0];
  int kept[ACF_INS_SLOTS];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) kept[i] = v.ins_type[i];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    if (kept[i] < 0) continue;
    for (int k = 0; k < ACF_INS_SLOTS; ++k) v.ins_type[k] = k == i ? kept[k] : -1;
    HERE_recorded_frame();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const OLD_draw& d : OLD_rec.calls) {
      if (d.kind == OLD_draw_kind::scissor || d.kind == OLD_draw_kind::needle) continue;
      const bool centred = d.kind == OLD_draw_kind::card;
      const float a0 = centred ? d.x - d.w / 2 : d.x, b0 = centred ? d.y - d.h / 2 : d.y;
      x0 = std::min(x0, a0), y0 = std::min(y0, b0), x1 = std::max(x1, a0 + d.w), y1 = std::max(y1, b0 + d.h);
    }
    if (x1 < x0) continue;
    const std::string k = std::to_string(i);
    HERE_put(o, ("ax0_" + k).c_str(), x0);
    HERE_put(o, ("ax1_" + k).c_str(), x1);
    HERE_put(o, ("ay0_" + k).c_str(), y0);
    HERE_put(o, ("ay1_" + k).c_str(), y1);
  }
  for (int i = 0; i < ACF_INS_SLOTS; ++i) v.ins_type[i] = kept[i];
  HERE_put(o, "older", 1);
}

void straight_and_down(std::ostringstream& o)
{
  HERE_recorded_frame();
  put_slots(o, "ahead");
  put_cells(o);
  put_alone(o);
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
  // On the older panel no instrument draws over another (more than the
  // two pixels a glyph's cell carries round it); the display bezels hold
  // their elements.
  if (v.count("older")) {
    struct drawn {
      int slot, code;
      double x0, x1, y0, y1;
    };
    std::vector<drawn> boxes;
    for (int i = 0; i < ACF_INS_SLOTS; ++i) {
      const std::string k = std::to_string(i);
      if (!v.count("ax0_" + k)) continue;
      boxes.push_back({i, static_cast<int>(v.at("code" + k)), v.at("ax0_" + k), v.at("ax1_" + k), v.at("ay0_" + k),
                       v.at("ay1_" + k)});
    }
    EXPECT_GT(boxes.size(), 10u);
    const auto bezel = [](int code) { return (code >= 157 && code <= 165) || code == 193; };
    for (size_t a = 0; a < boxes.size(); ++a)
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        const drawn &p = boxes[a], &q = boxes[b];
        if (bezel(p.code) || bezel(q.code)) continue;
        const double ox = std::min(p.x1, q.x1) - std::max(p.x0, q.x0), oy = std::min(p.y1, q.y1) - std::max(p.y0, q.y0);
        EXPECT_FALSE(ox > 2.0 && oy > 2.0) << "slot " << p.slot << " (code " << p.code << ") draws over slot " << q.slot
                                           << " (code " << q.code << ") by " << ox << " x " << oy;
      }
  }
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
