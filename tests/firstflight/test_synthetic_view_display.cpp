// The turboprop's synthetic terrain view in the running program: at the
// default start its instrument shows the sky colour along the top of its
// picture and the terrain and runway along the bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_record.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kTurboprop = "Aircraft:General Aviation:Single Turboprop:Single Turboprop.acf";
constexpr int kSynthetic = 191;

class SyntheticViewDisplay : public PanelHere {
protected:
  SyntheticViewDisplay() : PanelHere(kTurboprop) {}
};

void synthetic_view(std::ostringstream& o)
{
  stg.battery = 1, stg.avionics = 1;
  SIM_frames(20);
  HERE_put(o, "slot", HERE_slot_of(kSynthetic));
  HERE_recorded_frame();
  int shot[4];
  OGL_screenshot_box(shot);
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.type != kSynthetic || d.kind != PANEL_draw_kind::viewport || d.frame != 3) continue;
    const float s = mnw.xy_scale;
    HERE_put(o, "x1", (d.x + mnw.x_off) * s - static_cast<float>(shot[0]));
    HERE_put(o, "y1", d.y * s - static_cast<float>(shot[1]));
    HERE_put(o, "x2", (d.x + d.w + mnw.x_off) * s - static_cast<float>(shot[0]));
    HERE_put(o, "y2", (d.y + d.h) * s - static_cast<float>(shot[1]));
  }
  HERE_put(o, "ins_brt", ren.ins_brt);
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

TEST_F(SyntheticViewDisplay, SkyAlongTheTopTerrainAlongTheBottom)
{
  const auto v = run(synthetic_view);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_GE(v.at("slot"), 0.0) << "the turboprop's panel carries the view";
  ASSERT_EQ(v.count("x1"), 1u) << "the view drew its picture";
  shot_image img;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &img));
  SHOT_write_png("synthetic_view_turboprop.png", img);
  const int x1 = static_cast<int>(v.at("x1")), x2 = static_cast<int>(v.at("x2"));
  const int y1 = static_cast<int>(v.at("y1")), y2 = static_cast<int>(v.at("y2"));
  const double b = v.at("ins_brt");
  const double sky[3] = {0.7 * 255 * b, 0.8 * 255 * b, 1.0 * 255 * b};
  int terrain = 0;
  for (int x = x1 + 3; x < x2 - 3; x += 4) {
    const uint8_t* top = img.px(x, y2 - 2);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(top[k], sky[k], 3.0) << "top row at " << x << " channel " << k;
    const uint8_t* bottom = img.px(x, y1 + 2);
    int off = 0;
    for (int k = 0; k < 3; ++k) off = std::max(off, std::abs(bottom[k] - static_cast<int>(sky[k])));
    terrain += off > 30;
  }
  EXPECT_GT(terrain, (x2 - x1) / 8) << "terrain along the bottom";
}

}  // namespace
