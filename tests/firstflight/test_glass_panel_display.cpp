// The airliner's glass elements in the running program: at the default
// start its attitude, speed and altitude tapes, vertical speed and heading
// tape draw on its panel (the panel's recorder read in the child).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "p_record.h"
#include "panel_here.h"
#include "sim_here.h"

namespace {

const char* const kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";
constexpr int kGlass[] = {166, 167, 170, 171, 172};

class GlassPanelDisplay : public PanelHere {
protected:
  GlassPanelDisplay() : PanelHere(kAirliner) {}
};

void glass_frame(std::ostringstream& o)
{
  SIM_frames(20);
  HERE_recorded_frame();
  for (int code : kGlass) {
    int n = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) n += d.type == code;
    HERE_put(o, ("drawn_" + std::to_string(code)).c_str(), HERE_slot_of(code) >= 0 ? n : -1);
  }
  HERE_put(o, "avionics", stg.avionics);
}

TEST_F(GlassPanelDisplay, DefaultStartShowsTheGlassElements)
{
  const auto v = run(glass_frame);
  ASSERT_EQ(v.count("avionics"), 1u) << "the child handed nothing back";
  for (int code : kGlass) {
    const std::string key = "drawn_" + std::to_string(code);
    ASSERT_EQ(v.count(key), 1u) << key;
    EXPECT_GT(v.at(key), 0.0) << "type " << code << " drew nothing (-1: not on the panel)";
  }
}

}  // namespace
