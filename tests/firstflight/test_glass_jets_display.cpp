// The jets' glass panels in the running program, each jet as its own file
// loads it: started over the region's first VOR with both NAV radios on the
// VOR, the gear coming down and the flaps moving, the frame's panel pass
// draws the heading display the jet's primary display carries (the
// wide-body the tape, the tanker the semicircular rose, the bomber the full
// rose: the card turned by the heading and the heading read out over it)
// and the box elements round its displays (Mach, barometer setting and
// decision height on the primary display, speeds and wind, the waypoint, the
// station boxes and the courses under the radio heads, flaps and gear by the
// standby instruments), each element's first glyph lit on the screen, the
// primary display's at a size that reads. The pictures are kept as golden
// ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr unsigned kFirstVorStart = 3600;  // the menu's start over the region's first VOR
constexpr int kTape = 167, kSemicircle = 168, kRose = 169;
constexpr int kHeadings[] = {kTape, kSemicircle, kRose};
// The box elements every jet carries; the gear's in transit draws its box
// and no glyph.
constexpr int kGear = 184;
constexpr int kBoxes[] = {175, 176, 177, 178, 180, 182, 183, kGear, 451, 452, 586};

struct jet_case {
  const char* name;
  const char* path;
  int heading;  // the heading display its primary display carries
};

const jet_case kJets[] = {
    {"wide_body", "Aircraft:Heavy Metal:B747-400 United:United-Air.acf", kTape},
    {"tanker", "Aircraft:Heavy Metal:KC-10:KC-10.acf", kSemicircle},
    {"bomber", "Aircraft:Heavy Metal:B-52G NASA:B-52G NASA.acf", kRose},
};

class GlassJetsDisplay : public PanelHere, public testing::WithParamInterface<jet_case> {
protected:
  GlassJetsDisplay() : PanelHere(GetParam().path) {}
};

std::string key(int code, const char* what) { return std::to_string(code) + "_" + what; }

// The slot's first drawn glyph (a number cell past the lead zero and the
// point, which is a dot a pixel or two across, or a text cell past the
// blank), its rectangle in screen pixels.
void first_glyph(std::ostringstream& o, int code, int slot)
{
  int glyphs = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.ins != slot) continue;
    const bool number = d.kind == PANEL_draw_kind::number_cell && d.frame != NUM_lead_zero && d.frame != NUM_period;
    const bool text = d.kind == PANEL_draw_kind::text_cell && d.frame != 0;
    if (!number && !text) continue;
    if (glyphs++ > 0) continue;
    HERE_put(o, key(code, "gx").c_str(), d.x);
    HERE_put(o, key(code, "gy").c_str(), d.y);
    HERE_put(o, key(code, "gw").c_str(), d.w);
    HERE_put(o, key(code, "gh").c_str(), d.h);
  }
  HERE_put(o, key(code, "glyphs").c_str(), glyphs);
}

void jet_frame(std::ostringstream& o)
{
  PLAT_post_message(PLAT_WM_COMMAND, kFirstVorStart, 0);
  SIM_frames(40);
  if (vor_lcl_max >= 0) nav.Nfreq[0] = nav.Nfreq[1] = vec_nav[vor_lcl_to_wrl[0]].frq;
  nav.radalt_bug_ft = 200.0f;
  nav.OBS_mag[0] = 45.0f, nav.OBS_mag[1] = 270.0f;
  nav.EFIS_1_sel = 2, nav.EFIS_2_sel = 0;  // station box 1 its NAV radio, box 2 its ADF
  flt[0].flap_rqst = 0.5f;
  flt[0].gear_handle = 1;  // the gear on its way down
  SIM_frames(50);
  HERE_recorded_frame();
  HERE_put(o, "xy_scale", mnw.xy_scale);
  HERE_put(o, "x_off", mnw.x_off);
  HERE_put(o, "y_off", mnw.y_off);
  HERE_put(o, "heading", flt[0].psi_ind_mag[1]);
  const veh_struct& v = veh[0];
  for (int code : kHeadings) {
    const int slot = HERE_slot_of(code);
    HERE_put(o, key(code, "slot").c_str(), slot);
    if (slot < 0) continue;
    int drawn = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.ins != slot) continue;
      drawn++;
      if (d.layer == 1 && d.kind == PANEL_draw_kind::overlay) HERE_put(o, key(code, "card_angle").c_str(), d.angle);
    }
    HERE_put(o, key(code, "drawn").c_str(), drawn);
    HERE_put(o, key(code, "read").c_str(), HERE_cells_read(code));
    // The rose's face on the screen: the card, or the semicircle's window
    // plate, about the slot's centre at its scale.
    const int layer = code == kSemicircle ? 3 : 1;
    HERE_put(o, key(code, "x").c_str(), v.ins_x[slot]);
    HERE_put(o, key(code, "y").c_str(), v.ins_y[slot]);
    HERE_put(o, key(code, "bw").c_str(), ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + slot] * v.ins_size[slot]);
    HERE_put(o, key(code, "bh").c_str(), ren.tex_dy_vis[PANEL_LAYER_BASE[layer] + slot] * v.ins_size[slot]);
  }
  for (int code : kBoxes) {
    const int slot = HERE_slot_of(code);
    HERE_put(o, key(code, "slot").c_str(), slot);
    if (slot < 0) continue;
    int drawn = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) drawn += d.ins == slot;
    HERE_put(o, key(code, "drawn").c_str(), drawn);
    first_glyph(o, code, slot);
  }
  PANEL_rec_stop();
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

// The difference of two headings, -180..180.
double heading_apart(double a, double b) { return std::remainder(a - b, 360.0); }

TEST_P(GlassJetsDisplay, HeadingDisplayAndBoxElementsDrawOnThePanel)
{
  const jet_case& jet = GetParam();
  const auto v = run(jet_frame);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &shot));
  const std::string name = std::string("glass_jet_") + jet.name;
  SHOT_write_png(name + ".png", shot);

  // The panel carries its own heading display and neither of the others.
  for (int code : kHeadings) {
    if (code == jet.heading) continue;
    EXPECT_LT(v.at(key(code, "slot")), 0.0) << code << " on the panel as well";
  }
  const int h = jet.heading;
  ASSERT_GE(v.at(key(h, "slot")), 0.0) << h << " is not on the panel";
  EXPECT_GT(v.at(key(h, "drawn")), 0.0) << h << " drew nothing";
  const double heading = v.at("heading");
  if (h != kTape) {
    // The card turned so that the heading stands at the top, the heading
    // read out in whole degrees over it.
    ASSERT_EQ(v.count(key(h, "card_angle")), 1u) << "no card drawn";
    EXPECT_NEAR(heading_apart(v.at(key(h, "card_angle")), -heading), 0.0, 0.5);
    EXPECT_NEAR(heading_apart(v.at(key(h, "read")), std::floor(heading)), 0.0, 0.5) << "heading " << heading;
    const double bw = v.at(key(h, "bw")), bh = v.at(key(h, "bh"));
    const pixel_rect face = HERE_on_screen(v, shot, v.at(key(h, "x")) - bw / 2, v.at(key(h, "y")) - bh / 2, bw, bh);
    EXPECT_GT(face.w * face.h, 400);
    EXPECT_GT(HERE_brightest(shot, face), 150) << "the rose's card is not on the screen";
  }

  for (int code : kBoxes) {
    ASSERT_GE(v.at(key(code, "slot")), 0.0) << code << " is not on the panel";
    EXPECT_GT(v.at(key(code, "drawn")), 0.0) << code << " drew nothing";
    if (code == kGear) continue;
    ASSERT_GT(v.at(key(code, "glyphs")), 0.0) << code << " wrote no glyph";
    const pixel_rect g = HERE_on_screen(v, shot, v.at(key(code, "gx")), v.at(key(code, "gy")), v.at(key(code, "gw")),
                                   v.at(key(code, "gh")));
    EXPECT_GT(HERE_brightest(shot, g), 100) << code << ": its first glyph is not on the screen";
    // The primary display's boxes read: digits at least 10 pixels high.
    if (code == 180 || code == 182 || code == 586) {
      EXPECT_GE(g.h, 10) << code << ": its digits are too small to read";
    }
  }
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + name + ".png", shot, 50);
}

INSTANTIATE_TEST_SUITE_P(Jets, GlassJetsDisplay, testing::ValuesIn(kJets),
                         [](const testing::TestParamInfo<jet_case>& i) { return std::string(i.param.name); });

}  // namespace
