// The legacy twin's moving map, option strip and annunciator panel in the
// running program: the map draws the region's VORs and airports inside its
// window, a click on the strip's VOR button through the window takes the VOR
// symbols off in the same frame and darkens that button, and the held lamp
// test lights every annunciator of the layout (the per-engine ones once per
// engine) in the generated sheet's colours; the screenshot is kept as a
// golden picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "ol_kit.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kMap = 371, kStrip = 192, kLowVac = 357;

class LegacyTwinMapDisplay : public PanelHere {
protected:
  LegacyTwinMapDisplay() : PanelHere("Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf") {}
};

// Cells of the sheets by what they are: the map symbols by their texels,
// the lamps and option faces by their instrument type.
int symbols_at(float s, float t)
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::cell && d.s1 == s && d.t1 == t;
  return n;
}
int cells_of(int lo, int hi)
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::cell && d.id >= lo && d.id <= hi;
  return n;
}
int map_windows()
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::scissor && d.id == 1;
  return n;
}

void count(std::ostringstream& o, const char* stage)
{
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  const std::string s(stage);
  HERE_put(o, (s + "_vors").c_str(), symbols_at(41, 215));
  HERE_put(o, (s + "_airports").c_str(), symbols_at(56, 215));
  HERE_put(o, (s + "_windows").c_str(), map_windows());
  HERE_put(o, (s + "_faces").c_str(), cells_of(kStrip, kStrip));
  HERE_put(o, (s + "_lamps").c_str(), cells_of(355, 366) + cells_of(376, 376));
}

void map_strip_and_lamps(std::ostringstream& o)
{
  HERE_put(o, "legacy", veh[0].old_cus_layers);
  int engines_lights = 0;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) engines_lights += veh[0].ins_type[i] >= 360 && veh[0].ins_type[i] <= 366;
  HERE_put(o, "engine_lights", engines_lights);
  HERE_put(o, "engines", veh[0].num_engines);
  // The widest range, VORs, NDBs and airports on; the lamp test held from
  // the next running frame.
  nav.map_range_sel = 6;
  nav.EFIS_vor = nav.EFIS_apt = nav.EFIS_ndb = 1;
  nav.EFIS_fix = nav.EFIS_wxr = nav.EFIS_tcas = 0;
  stg.annunciator_test_timeout = mnw.totl_time + 1000.0f;
  SIM_frames(2);
  count(o, "before");
  // The strip's fifth button (VOR) from the slot's own frame: buttons from
  // x -58 at a pitch of 20, 14 wide, y -9 to 5.
  HERE_click_in_slot(HERE_slot_of(kStrip), -58 + 4 * 20 + 7, -2);
  HERE_put(o, "vor_flag", nav.EFIS_vor);
  count(o, "after");
  // Where the first LOW VAC lamp stands in the window, for the screenshot.
  const int i = HERE_slot_of(kLowVac);
  HERE_put(o, "lamp_x", (mnw.win_x + veh[0].ins_x[i] + mnw.win_x + mnw.x_off) * mnw.xy_scale);
  HERE_put(o, "lamp_y", (mnw.win_y + veh[0].ins_y[i] - mnw.look_up + mnw.win_y) * mnw.xy_scale);
  HERE_put(o, "lamp_half_w", 20.0f * veh[0].ins_size[i] * mnw.xy_scale);
  HERE_put(o, "lamp_half_h", 5.0f * veh[0].ins_size[i] * mnw.xy_scale);
  HERE_put(o, "map_slot", HERE_slot_of(kMap));
  HERE_screenshot();
}

TEST_F(LegacyTwinMapDisplay, MapStripAndAnnunciatorsWorkOnTheLegacyPanel)
{
  const std::map<std::string, double> v = run(map_strip_and_lamps);
  ASSERT_EQ(v.count("map_slot"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  EXPECT_EQ(v.at("legacy"), 1.0);
  EXPECT_GE(v.at("map_slot"), 0.0) << "no moving map on the layout";
  EXPECT_EQ(v.at("engine_lights"), 7.0 * v.at("engines")) << "a per-engine light for every engine";

  EXPECT_GE(v.at("before_windows"), 1.0) << "the map drew no window";
  EXPECT_GT(v.at("before_vors"), 0.0) << "no VOR of the region on the map";
  EXPECT_GT(v.at("before_airports"), 0.0) << "no airport of the region on the map";
  EXPECT_EQ(v.at("before_faces"), 3.0) << "VOR, NDB and airport buttons lit";
  // The lamp test lights the master caution, the master accept, the three
  // single lights and the per-engine ones.
  EXPECT_EQ(v.at("before_lamps"), 5.0 + v.at("engine_lights"));

  EXPECT_EQ(v.at("vor_flag"), 0.0) << "the click did not reach the strip";
  EXPECT_EQ(v.at("after_vors"), 0.0);
  EXPECT_EQ(v.at("after_airports"), v.at("before_airports"));
  EXPECT_EQ(v.at("after_faces"), 2.0);
  EXPECT_EQ(v.at("after_lamps"), v.at("before_lamps"));

  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
  SHOT_write_png("legacy_twin_map.png", got);
  // The LOW VAC lamp shows the sheet's amber under the test.
  int amber = 0;
  const int x0 = static_cast<int>(v.at("lamp_x") - v.at("lamp_half_w")), x1 = static_cast<int>(v.at("lamp_x") + v.at("lamp_half_w"));
  const int y0 = static_cast<int>(v.at("lamp_y") - v.at("lamp_half_h")), y1 = static_cast<int>(v.at("lamp_y") + v.at("lamp_half_h"));
  for (int y = std::max(y0, 0); y <= y1 && y < got.h; ++y)
    for (int x = std::max(x0, 0); x <= x1 && x < got.w; ++x) {
      const uint8_t* p = got.px(x, y);
      amber += p[0] > 170 && p[1] > 100 && p[1] < 220 && p[2] < 90;
    }
  EXPECT_GE(amber, 8) << "the LOW VAC lamp is not lit on screen";
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_twin_map.png", got, 100);
}

}  // namespace
