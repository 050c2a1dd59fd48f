// The moving map and the integrated displays in the running program: the
// airliner with a tall map, the primary flight display and its map page put
// on free slots of its panel. At the default start the map shows airports
// and navaids of the region round the aircraft, labelled; a click on a soft
// key of the primary flight display changes its knob caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";
constexpr int kMap = 186, kPfd = 611, kMfd = 612;

class MapsDisplay : public PanelHere {
protected:
  MapsDisplay() : PanelHere(kAirliner) {}
};

int count_drawn(int type, int code)
{
  int n = 0;
  for (const PANEL_draw& d : PANEL_rec.calls)
    n += d.type == type && d.kind == PANEL_draw_kind::quad_2d && d.layer == 3 && d.row == -1 && d.frame == code;
  return n;
}

int glyphs_drawn(int type)
{
  int n = 0;
  for (const PANEL_draw& d : PANEL_rec.calls)
    n += d.type == type && d.kind == PANEL_draw_kind::quad_2d && d.layer == 3 && d.row == 0 && d.w == 4.0f;
  return n;
}

// The knob captions: the display's lowest line of text, as glyph columns.
std::string captions()
{
  float low = 1e9f;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == kPfd && d.kind == PANEL_draw_kind::text_cell) low = std::min(low, d.y);
  std::string out;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == kPfd && d.kind == PANEL_draw_kind::text_cell && d.y == low) out += std::to_string(d.frame) + ",";
  return out;
}

void maps_frames(std::ostringstream& o)
{
  veh_struct& v = veh[0];
  int put = 0;
  const int codes[3] = {kMap, kPfd, kMfd};
  const float xs[3] = {230, 512, 800};
  for (int i = 0; i < ACF_INS_SLOTS && put < 3; ++i)
    if (v.ins_type[i] < 0) {
      v.ins_type[i] = codes[put], v.ins_x[i] = xs[put], v.ins_y[i] = 620, v.ins_size[i] = 1.0f;
      ++put;
    }
  // Loading the new slots' layers moves every slot from the design space onto
  // the picture again: the slots the panel had keep the places they had.
  float kept_x[ACF_INS_SLOTS], kept_y[ACF_INS_SLOTS];
  int was[ACF_INS_SLOTS];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) kept_x[i] = v.ins_x[i], kept_y[i] = v.ins_y[i], was[i] = v.ins_type[i];
  for (int i = 0, k = 0; i < ACF_INS_SLOTS && k < 3; ++i)
    if (v.ins_type[i] == codes[k]) was[i] = -1, ++k;
  geo_panel_views();
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (was[i] >= 0) v.ins_x[i] = kept_x[i], v.ins_y[i] = kept_y[i];
  nav.map_range_sel = 1, nav.map_mode = 1, nav.map_mode_is_HSI = 0;
  nav.EFIS_apt = nav.EFIS_vor = nav.EFIS_ndb = nav.EFIS_fix = nav.EFIS_tcas = 1, nav.EFIS_wxr = 0;
  SIM_frames(20);
  HERE_recorded_frame();
  HERE_put(o, "placed", put);
  HERE_put(o, "airports", count_drawn(kMap, 1));
  HERE_put(o, "vors", count_drawn(kMap, 3));
  HERE_put(o, "labels", glyphs_drawn(kMap));
  HERE_put(o, "mfd_airports", count_drawn(kMfd, 1));
  int pfd_cells = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) pfd_cells += d.type == kPfd;
  HERE_put(o, "pfd_drawn", pfd_cells);
  const std::string before = captions();
  HERE_screenshot();
  // Right key 1, at the face's scale.
  const int slot = HERE_slot_of(kPfd);
  const float scale = ren.tex_dx_vis[PANEL_LAYER_BASE[3] + slot] / 314.0f;
  HERE_click_in_slot(slot, 180 * scale, -43 * scale);
  HERE_recorded_frame();
  HERE_put(o, "caption_changed", captions() != before ? 1 : 0);
  HERE_put(o, "right_key", nav.avi_rgt_hil);
  HERE_screenshot();
}

TEST_F(MapsDisplay, MapShowsTheRegionAndASoftKeyChangesItsCaption)
{
  const auto v = run(maps_frames);
  ASSERT_EQ(v.count("placed"), 1u) << "the child handed nothing back";
  EXPECT_EQ(v.at("placed"), 3.0);
  EXPECT_GT(v.at("airports"), 0.0) << "no airport on the map";
  EXPECT_GT(v.at("labels"), 0.0) << "no label on the map";
  EXPECT_GT(v.at("pfd_drawn"), 0.0);
  EXPECT_GT(v.at("mfd_airports"), 0.0);
  EXPECT_EQ(v.at("right_key"), 1.0);
  EXPECT_EQ(v.at("caption_changed"), 1.0);
  // The panel before and after the key, kept and compared with their golden
  // images within a tolerance.
  const std::string dir = std::string(ZN_TEST_SOURCE_DIR) + "/golden/";
  int k = 0;
  for (const char* n : {"maps_and_integrated_displays", "integrated_display_altitude_key"}) {
    shot_image shot;
    ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(k++) + ".bmp", &shot)) << n;
    SHOT_write_png(std::string(n) + ".png", shot);
    SHOT_expect_golden(dir + n + ".png", shot, 200);
  }
  std::printf("map: %g airports, %g VORs, %g label glyphs\n", v.at("airports"), v.at("vors"), v.at("labels"));
}

}  // namespace
