// The sound, rendering and planet windows worked with the mouse through the
// frame step's window dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "INITNAV.h"
#include "Hl_MNW_lang.h"
#include "SIM_MAIN_frame.h"
#include "SIM_MAIN_hooks.h"
#include "WINDOWS_ren.h"
#include "settings_window_fixture.h"

namespace {

class SettingsWindowsDisplay : public SettingsWindowDisplay {
protected:
  static void dispatch() { sim_steps.manage_window(mnw.top_win); }
  void box(float x, float y)
  {
    const btn_box b = BTN_bool_box(x, y);
    click(dispatch, (b.x1 + b.x2) * 0.5f, (b.y1 + b.y2) * 0.5f);
  }
  // The mouse point on the field at (x, y) whose click adds `step` to a value
  // of `from`, found through the field's own click arithmetic.
  static void column(float x, float y, int dig, int dec, float from, float step, float* mx, float* my)
  {
    for (float px = x - 5; px < x + 12 * static_cast<float>(dig); px += 1)
      for (float py : {y + 8, y + 4, y + 10}) {
        float v = from;
        if (BTN_flt_click(x, y, &v, dig, dec, px, py) && std::fabs(v - from - step) < 1e-3f * std::fabs(step)) {
          *mx = px;
          *my = py;
          return;
        }
      }
    FAIL() << "no column adds " << step << " at (" << x << ", " << y << ")";
  }
};

std::vector<int> g_events;
int record_event(int type, float, float, long, long)
{
  g_events.push_back(type);
  return 1;
}
std::vector<int> g_language_resets;
void record_language(int hard_reset) { g_language_resets.push_back(hard_reset); }

TEST_F(SettingsWindowsDisplay, SoundBoxesAndVolume)
{
  open(WIN_SOUND);
  ASSERT_EQ(mnw.win_dx, 620);
  snd_box boxes[SND_BOXES];
  SND_boxes(boxes);
  for (const snd_box& clicked : boxes) {
    for (const snd_box& b : boxes) *b.field = 0;
    box(clicked.x, clicked.y);
    for (const snd_box& b : boxes) EXPECT_EQ(*b.field, b.field == clicked.field ? 1 : 0) << "box text " << clicked.text;
  }
  for (float v : {5.0f, -1.0f, 0.0f, 0.5f}) {
    mnw.vol_rat = v;
    frame(dispatch);
    EXPECT_EQ(mnw.vol_rat, std::fmin(1.0f, std::fmax(0.01f, v))) << v;
  }
  mnw.voice_avail = 1;
  frame(dispatch);
  shot("sound_voice");
  mnw.voice_avail = 0;
  frame(dispatch);
  shot("sound");
}

TEST_F(SettingsWindowsDisplay, PlanetPresetsAndUnits)
{
  open(WIN_PLANET);
  click(dispatch, 300, 315);  // "Set to Mars Standard"
  frame(dispatch);
  EXPECT_EQ(env.planet, 1);
  EXPECT_NEAR(con.lcl_g, 3.71f, 0.01f);
  EXPECT_FLOAT_EQ(con.sl_T_cel, -60);  // the temperature field keeps its sign
  shot("planet_mars");
  click(dispatch, 300, 365);  // "Set to Earth Standard"
  frame(dispatch);
  EXPECT_EQ(env.planet, 0);
  EXPECT_NEAR(con.lcl_g, 9.7983f, 1e-3f);
  shot("planet_earth");

  // mu is edited in units of 10^14, the radius in km; both stored in SI.
  float mx = 0, my = 0;
  column(100, 365, 6, 5, 3.98601f, 1.0f, &mx, &my);
  click(dispatch, mx, my);
  EXPECT_NEAR(con.planet_mu, 4.98601e14f, 1e9f);
  column(100, 315, 6, 0, 6378.0f, 1000.0f, &mx, &my);
  click(dispatch, mx, my);
  EXPECT_NEAR(con.planet_rad, 7378145.0f, 1.0f);
  frame(dispatch);
  EXPECT_NEAR(con.lcl_g, 4.98601e14f / (7378145.0f * 7378145.0f), 1e-3f);
  // A gravity typed in is computed again on the next frame.
  con.lcl_g = 1;
  frame(dispatch);
  EXPECT_NEAR(con.lcl_g, 4.98601e14f / (7378145.0f * 7378145.0f), 1e-3f);
  set_planet_specs(0);
}

TEST_F(SettingsWindowsDisplay, RenderingSwitchesFieldsAndLanguage)
{
  open(WIN_RENDERING);
  ASSERT_EQ(mnw.win_dx, 840);
  // Cars need roads: unticking the roads unticks the cars in that frame.
  stg.drawvectors = stg.drawcars = 1;
  frame(dispatch, 270, 576 + 4, 1);
  EXPECT_EQ(stg.drawvectors, 0);
  EXPECT_EQ(stg.drawcars, 0);
  frame(dispatch);
  box(270, 546);
  EXPECT_EQ(stg.drawcars, 0);

  // A frame-rate limit of 25 keeps a shortest period of 0.04 s.
  mnw.prd_max = 1.0f / 20;
  float mx = 0, my = 0;
  column(120, 230, 3, 1, 20.0f, 1.0f, &mx, &my);
  for (int k = 0; k < 5; ++k) click(dispatch, mx, my);
  EXPECT_NEAR(mnw.prd_max, 0.04f, 1e-5f);

  // The aircraft count: one plug-in event 7 per change.
  g_events.clear();
  ZNP_event_manager = record_event;
  stg.numacf = 3;
  frame(dispatch);
  EXPECT_TRUE(g_events.empty());
  column(50, 556, 2, 0, 3.0f, 1.0f, &mx, &my);
  click(dispatch, mx, my);
  EXPECT_EQ(stg.numacf, 4);
  EXPECT_EQ(g_events, std::vector<int>{7});
  ZNP_event_manager = nullptr;

  // The languages' radio buttons.
  g_language_resets.clear();
  REN_setup_language = record_language;
  mnw.lang = 0;
  box(740, REN_language_y(1));
  EXPECT_EQ(mnw.lang, 1);
  EXPECT_EQ(g_language_resets, std::vector<int>{1});
  REN_setup_language = MACIBM_setupforlang;
  mnw.lang = 0;
  shot("rendering");
}

// Colour depths: 24 bits shows the 16-bit item; the items store 16 and 32.
TEST(RenderingWindow, ColourDepthItems)
{
  struct Case {
    int bits, item;
  } cases[] = {{16, 0}, {24, 0}, {32, 1}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(REN_colour_item(c.bits), c.item) << c.bits;
  EXPECT_EQ(REN_colour_bits(0), 16);
  EXPECT_EQ(REN_colour_bits(1), 32);
}

// The memory read-out: the frame buffer plus the textures, and each group's
// count and share of its slots; a format text with other conversions is
// drawn as written.
TEST_F(SettingsWindowsDisplay, MemoryReadOut)
{
  std::fill(std::begin(ren.tex_vram), std::end(ren.tex_vram), 0);
  mnw.x_res_now = 1024;
  mnw.y_res_now = 768;
  mnw.col_res_now = 32;
  for (int t : {500, 700, 999}) ren.tex_vram[t] = 1000000;
  for (int t = 1000; t < 1060; ++t) ren.tex_vram[t] = 2000000;
  ren.tex_vram[7700] = 400000000;
  ren.tex_vram[7701] = 5;  // outside every group, still in the total
  ren.tex_vram[300] = -7;  // no texture
  const ren_memory m = REN_memory();
  EXPECT_EQ(m.total, 1024LL * 768 * 4 + 3000000 + 120000000 + 400000000 + 5);
  EXPECT_EQ(m.count[0], 3);
  EXPECT_EQ(m.count[1], 60);
  EXPECT_EQ(m.count[2], 1);
  EXPECT_EQ(m.percent[0], 0);  // 300 / 499
  EXPECT_EQ(m.percent[1], 1);  // 6000 / 5999
  EXPECT_EQ(m.percent[2], 0);
  std::string lines[4];
  const std::string saved[2] = {stl.text[145], stl.text[146]};
  stl.text[145] = "total %6.1f MB";
  stl.text[146] = "%3.0f textures, %3.0f percent";
  REN_memory_lines(m, lines);
  EXPECT_EQ(lines[0], "total  526.1 MB");
  EXPECT_EQ(lines[1], "  3 textures,   0 percent");
  stl.text[145] = "%s %n";
  REN_memory_lines(m, lines);
  EXPECT_EQ(lines[0], "%s %n");
  open(WIN_RENDERING);
  frame(dispatch);
  stl.text[145] = saved[0];
  stl.text[146] = saved[1];
  frame(dispatch);
  shot("rendering_memory");
  std::fill(std::begin(ren.tex_vram), std::end(ren.tex_vram), 0);
}

}  // namespace
