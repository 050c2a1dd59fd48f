// The legacy twin in the running program: started from the preferences'
// last aircraft it flies with the older panel, whose loop draws the tail
// number, the compass strip, the turn needle, the slip ball and the clock
// over the blended faces; the screenshot is kept as a golden picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "ol_kit.h"
#include "p_record.h"
#include "panel_here.h"
#include "screen_shots.h"

namespace {

class LegacyTwinDisplay : public PanelHere {
protected:
  LegacyTwinDisplay() : PanelHere("Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf") {}
};

int count_of(OLD_draw_kind k, int id = -1)
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += d.kind == k && (id < 0 || d.id == id);
  return n;
}

float needle_angle(int kind)
{
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::needle && d.id == kind) return d.angle;
  return -1000.0f;
}

float strip_centre()
{
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::tape && d.id == 1) return (d.s1 + d.s2) / 2;
  return -1000.0f;
}

void look_at_panel(std::ostringstream& o)
{
  HERE_put(o, "legacy", veh[0].old_cus_layers);
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  int overlays = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) overlays += d.kind == PANEL_draw_kind::overlay;
  HERE_put(o, "panel_overlays", overlays);
  HERE_put(o, "tail_glyphs", count_of(OLD_draw_kind::glyph));
  HERE_put(o, "strips", count_of(OLD_draw_kind::tape, 1));
  HERE_put(o, "turn_needles", count_of(OLD_draw_kind::needle, 9));
  HERE_put(o, "hour_hand", needle_angle(35));
  HERE_put(o, "hour_hand_due", std::fmod(mnw.locl_time / 3600.0f * 30.0f, 360.0f));
  HERE_put(o, "strip_at", strip_centre());
  HERE_put(o, "strip_due", 164.0f - 0.4f * flt[0].com_ind_mag);
  HERE_screenshot();
}

TEST_F(LegacyTwinDisplay, TheOlderPanelDrawsItsOwnInstruments)
{
  const std::map<std::string, double> v = run(look_at_panel);
  ASSERT_EQ(v.count("strip_due"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  EXPECT_EQ(v.at("legacy"), 1.0) << "the twin's own sheets did not make it a legacy panel";
  EXPECT_EQ(v.at("panel_overlays"), 0.0) << "the panel's own slot loop ran";
  EXPECT_GE(v.at("tail_glyphs"), 5.0);
  EXPECT_EQ(v.at("strips"), 1.0);
  EXPECT_EQ(v.at("turn_needles"), 1.0);
  EXPECT_NEAR(std::fmod(v.at("hour_hand"), 360.0), v.at("hour_hand_due"), 0.1);
  EXPECT_NEAR(v.at("strip_at"), v.at("strip_due"), 0.01);

  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
  SHOT_write_png("legacy_twin_panel.png", got);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_twin_panel.png", got, 100);
}

}  // namespace
