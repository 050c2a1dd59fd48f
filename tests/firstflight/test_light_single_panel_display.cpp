// The light single's round-gauge panel in the running program: the simulator
// starts in a child of the test with the light single as the last aircraft,
// the keys and the mouse are posted as the window would post them, and the
// panel's drawing recorder reads what each instrument drew (the needles'
// angles) while the program's own frames run on the fixed clock and seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "OGL_STATE.h"
#include "flight_install.h"
#include "hl_gl.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_update.h"
#include "plat_events.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kAsi = 74, kTach = 294, kNavCom = 223, kXpndr = 475, kBattery = 29, kAvionics = 30;
constexpr int kXpndrBoxes = 239;  // the turboprop's transponder
constexpr int kThrottleUp = PLAT_VK_F1 + 1;    // F2: the throttle 5% further open
constexpr int kThrottleDown = PLAT_VK_F1;      // F1: 5% further closed
constexpr int kBrakes = 'B';                   // the parking brake toggled

class LightSinglePanelDisplay : public PanelHere {
protected:
  LightSinglePanelDisplay() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

// The single turboprop shares the light single's panel but for its engine
// gauges, its displays and the transponder with four digit boxes.
class TurbopropPanelDisplay : public PanelHere {
protected:
  TurbopropPanelDisplay() : PanelHere("Aircraft:General Aviation:Single Turboprop:Single Turboprop.acf") {}
};

// F2 opens the throttle: the tachometer's needle follows each press and F1
// brings it back; with the brake off the take-off roll builds speed and the
// airspeed needle turns with it.
void throttle_and_roll(std::ostringstream& o)
{
  HERE_put(o, "light_single", veh[0].ins_type[HERE_slot_of(kAsi)] == kAsi && HERE_slot_of(kTach) >= 0 ? 1 : 0);
  HERE_recorded_frame();
  HERE_put(o, "tach_idle", HERE_needle_angle(kTach));
  HERE_put(o, "asi_still", HERE_needle_angle(kAsi));
  HERE_screenshot();
  for (int k = 0; k < 8; ++k) HERE_key(kThrottleUp);
  SIM_frames(40);  // the engine spools up against the brake
  HERE_recorded_frame();
  HERE_put(o, "tach_40", HERE_needle_angle(kTach));
  HERE_put(o, "asi_braked", HERE_needle_angle(kAsi));
  for (int k = 0; k < 12; ++k) HERE_key(kThrottleUp);
  SIM_frames(40);
  HERE_recorded_frame();
  HERE_put(o, "tach_full", HERE_needle_angle(kTach));
  HERE_put(o, "throttle_full", flt[0].CONT_thro_ref[0]);
  HERE_key(kBrakes);
  SIM_frames(200);  // ten seconds of the roll
  HERE_recorded_frame();
  HERE_put(o, "asi_rolling", HERE_needle_angle(kAsi));
  HERE_put(o, "kias_rolling", flt[0].v_ind_kts);
  HERE_screenshot();
  SIM_frames(100);
  HERE_recorded_frame();
  HERE_put(o, "asi_later", HERE_needle_angle(kAsi));
  HERE_put(o, "kias_later", flt[0].v_ind_kts);
  for (int k = 0; k < 20; ++k) HERE_key(kThrottleDown);
  SIM_frames(60);
  HERE_recorded_frame();
  HERE_put(o, "tach_closed", HERE_needle_angle(kTach));
}

TEST_F(LightSinglePanelDisplay, ThrottleKeysTurnTheTachometerAndTheRollTurnsTheAirspeedNeedle)
{
  const std::map<std::string, double> v = run(throttle_and_roll);
  ASSERT_EQ(v.count("tach_closed"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  EXPECT_EQ(v.at("light_single"), 1.0) << "the light single's panel is not the one flown";
  for (const char* n : {"tach_idle", "tach_40", "tach_full", "tach_closed", "asi_still", "asi_rolling"})
    EXPECT_GT(v.at(n), -1000.0) << n << ": the needle was not drawn";
  // The needles turn clockwise with rpm and speed.
  EXPECT_GT(v.at("tach_40"), v.at("tach_idle") + 5.0);
  EXPECT_GT(v.at("tach_full"), v.at("tach_40") + 5.0);
  EXPECT_LT(v.at("tach_closed"), v.at("tach_full") - 10.0);
  EXPECT_NEAR(v.at("asi_braked"), v.at("asi_still"), 1.0) << "the needle moved standing still";
  EXPECT_GT(v.at("kias_rolling"), 20.0);
  EXPECT_GT(v.at("asi_rolling"), v.at("asi_still") + 10.0);
  EXPECT_GT(v.at("asi_later"), v.at("asi_rolling") + 5.0) << "the needle does not follow the speed";

  shot_image before, rolling;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &before)) << "no screenshot";
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_1.bmp", &rolling)) << "no second screenshot";
  SHOT_write_png("light_single_standing.png", before);
  SHOT_write_png("light_single_rolling.png", rolling);
  const std::string dir = std::string(ZN_TEST_SOURCE_DIR) + "/golden/";
  SHOT_expect_golden(dir + "light_single_panel_standing.png", before, 200);
  SHOT_expect_golden(dir + "light_single_panel_rolling.png", rolling, 200);
}

// Clicks on the NAV half's knob of the NAV/COM head: the outer ring steps the
// NAV 1 frequency a megahertz up or down by the side of its diagonal, the
// inner ring the hundredths; the read-out cells drawn follow.
void nav_knob(std::ostringstream& o)
{
  const int s = HERE_slot_of(kNavCom);
  HERE_put(o, "slot", s);
  if (s < 0) return;
  HERE_put(o, "nav_before", nav.Nfreq[0]);
  HERE_put(o, "stby_before", nav.NfreqSTDBY[0]);
  HERE_recorded_frame();
  HERE_put(o, "cells_before", HERE_cells_read(kNavCom));
  // The NAV knob sits 49 right of and 14 below the head's centre; the outer
  // ring reaches 15 from it, the inner 5.
  HERE_click_in_slot(s, 49.0f + 10.0f, -14.0f + 2.0f);
  HERE_put(o, "nav_outer_up", nav.Nfreq[0]);
  HERE_click_in_slot(s, 49.0f - 10.0f, -14.0f - 2.0f);
  HERE_put(o, "nav_outer_back", nav.Nfreq[0]);
  HERE_click_in_slot(s, 49.0f + 3.0f, -14.0f + 1.0f);
  HERE_put(o, "nav_inner_up", nav.Nfreq[0]);
  HERE_put(o, "stby_after", nav.NfreqSTDBY[0]);
  HERE_recorded_frame();
  HERE_put(o, "cells_after", HERE_cells_read(kNavCom));
  HERE_screenshot();
}

TEST_F(LightSinglePanelDisplay, ClicksOnTheNavKnobTuneNavOne)
{
  const std::map<std::string, double> v = run(nav_knob);
  ASSERT_EQ(v.count("stby_after"), 1u) << "the child did not finish (slot " << v.at("slot") << ")";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  const double f0 = v.at("nav_before");
  // One megahertz up, 117 wrapping round to 108.
  const double mhz = std::floor(f0 / 100.0), up = mhz >= 117.0 ? 108.0 : mhz + 1.0;
  EXPECT_EQ(v.at("nav_outer_up"), f0 + (up - mhz) * 100.0);
  EXPECT_EQ(v.at("nav_outer_back"), f0);
  EXPECT_EQ(v.at("nav_inner_up"), f0 + 2) << "the inner ring steps the hundredths by 0.02";
  // The read-out's cells: the megahertz, the point's cell (read as 0) and
  // the hundredths of the frequency set.
  const auto shows = [&v](const char* cells, double f) {
    const std::string read = std::to_string(static_cast<long long>(v.at(cells)));
    const int i = static_cast<int>(f);
    char want[16];
    std::snprintf(want, sizeof want, "%d0%02d", i / 100, i % 100);
    return read.find(want) != std::string::npos;
  };
  EXPECT_TRUE(shows("cells_before", f0));
  EXPECT_TRUE(shows("cells_after", v.at("nav_inner_up")));
  EXPECT_FALSE(shows("cells_after", f0));
  // This head has no standby: the knob tunes the active frequency only.
  EXPECT_EQ(v.at("stby_after"), v.at("stby_before"));
  shot_image tuned;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &tuned)) << "no screenshot";
  SHOT_write_png("light_single_nav_tuned.png", tuned);
}

// The turboprop's transponder digit boxes: a click in the upper-right half
// of the thousands box steps that digit up, in the lower-left half of the
// units box steps it down; the head's mode switch is turned on first when
// the start left it off.
void xpndr_boxes(std::ostringstream& o)
{
  const int s = HERE_slot_of(kXpndrBoxes);
  HERE_put(o, "slot", s);
  if (s < 0) return;
  if (stg.tran_mode == 0) HERE_click_in_slot(s, 62.0f + 4.0f, -2.0f + 4.0f);
  HERE_put(o, "mode", stg.tran_mode);
  HERE_recorded_frame();
  HERE_put(o, "code_before", nav.transponder);
  HERE_put(o, "cells_before", HERE_cells_read(kXpndrBoxes));
  HERE_click_in_slot(s, -37.0f + 4.0f, -11.0f + 4.0f);
  HERE_put(o, "code_thousands_up", nav.transponder);
  HERE_click_in_slot(s, 32.0f - 4.0f, -11.0f - 4.0f);
  HERE_recorded_frame();
  HERE_put(o, "code_after", nav.transponder);
  HERE_put(o, "cells_after", HERE_cells_read(kXpndrBoxes));
  HERE_screenshot();
}

TEST_F(TurbopropPanelDisplay, ClicksOnTheTransponderBoxesChangeTheCodeAndItsReadout)
{
  const std::map<std::string, double> v = run(xpndr_boxes);
  ASSERT_EQ(v.count("cells_after"), 1u) << "the child did not finish (slot " << v.at("slot") << ")";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  const int c0 = static_cast<int>(v.at("code_before"));
  const int th = c0 / 1000 % 10, un = c0 % 10;
  const int want_up = c0 - th * 1000 + (th + 1) % 8 * 1000;
  EXPECT_EQ(v.at("code_thousands_up"), want_up);
  EXPECT_EQ(v.at("code_after"), want_up - un + (un + 7) % 8);
  // The cells drawn show the code.
  EXPECT_EQ(v.at("cells_before"), v.at("code_before"));
  EXPECT_EQ(v.at("cells_after"), v.at("code_after"));
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &shot)) << "no screenshot";
  SHOT_write_png("turboprop_xpndr.png", shot);
}

// The light single's keypad transponder, its keys clicked on screen: keys 1
// to 7 in rows of three, 0 in the middle of the last row, the cursor's home
// key after it. Each digit key writes under the cursor and moves it one
// digit right, round to the first after the fourth.
constexpr float kKeyX[3] = {-41, -27, -13}, kKeyY[3] = {10, 0, -10};

void xpndr_keypad(std::ostringstream& o)
{
  const int s = HERE_slot_of(kXpndr);
  HERE_put(o, "slot", s);
  if (s < 0) return;
  HERE_put(o, "boxes_slot", HERE_slot_of(kXpndrBoxes));
  HERE_put(o, "avionics", stg.avionics);
  if (stg.tran_mode == 0) HERE_click_in_slot(s, 27.0f + 4.0f, -5.0f + 4.0f);
  HERE_put(o, "mode", stg.tran_mode);
  const auto key = [s](char k) {
    int r = 2, c = 2;
    if (k == '0') c = 1;
    if (k >= '1' && k <= '7') r = (k - '1') / 3, c = (k - '1') % 3;
    HERE_click_in_slot(s, kKeyX[c], kKeyY[r]);
  };
  // A first code fills every digit, so each key after it shows where it went.
  for (char k : std::string("1234")) key(k);
  HERE_put(o, "code_1234", nav.transponder);
  const char* const steps[4] = {"after_7", "after_77", "after_770", "after_7700"};
  for (int i = 0; i < 4; ++i) {
    key("7700"[i]);
    HERE_put(o, steps[i], nav.transponder);
  }
  HERE_recorded_frame();
  HERE_put(o, "cells_7700", HERE_cells_read(kXpndr));
  HERE_screenshot();
  // The cursor stands at the first digit again: a 1 takes the thousands.
  key('1');
  HERE_put(o, "after_1", nav.transponder);
  // The home key brings it back to the first digit from the second.
  key('h');
  key('7');
  HERE_put(o, "after_home_7", nav.transponder);
  HERE_recorded_frame();
  HERE_put(o, "cells_end", HERE_cells_read(kXpndr));
}

TEST_F(LightSinglePanelDisplay, TheTransponderKeypadEntersSquawk7700)
{
  const std::map<std::string, double> v = run(xpndr_keypad);
  ASSERT_EQ(v.count("cells_end"), 1u) << "the child did not finish (slot " << v.at("slot") << ")";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  EXPECT_EQ(v.at("boxes_slot"), -1.0) << "the light single carries the digit-box head too";
  EXPECT_EQ(v.at("avionics"), 1.0);
  EXPECT_GT(v.at("mode"), 0.0);
  EXPECT_EQ(v.at("code_1234"), 1234.0);
  EXPECT_EQ(v.at("after_7"), 7234.0);
  EXPECT_EQ(v.at("after_77"), 7734.0);
  EXPECT_EQ(v.at("after_770"), 7704.0);
  EXPECT_EQ(v.at("after_7700"), 7700.0);
  EXPECT_EQ(v.at("cells_7700"), 7700.0) << "the read-out does not show the code typed";
  EXPECT_EQ(v.at("after_1"), 1700.0) << "the cursor did not return to the first digit";
  EXPECT_EQ(v.at("after_home_7"), 7700.0);
  EXPECT_EQ(v.at("cells_end"), 7700.0);
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &shot)) << "no screenshot";
  SHOT_write_png("light_single_xpndr_keypad.png", shot);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/light_single_xpndr_keypad.png", shot, 200);
}

// The battery and avionics switches: a click on either turns the radios'
// power off and their read-outs go dark; a second click brings them back.
void power_switches(std::ostringstream& o)
{
  const int bat = HERE_slot_of(kBattery), avi = HERE_slot_of(kAvionics);
  HERE_put(o, "slots", bat >= 0 && avi >= 0 ? 1 : 0);
  if (bat < 0 || avi < 0) return;
  const auto read = [&o](const std::string& when) {
    HERE_recorded_frame();
    HERE_put(o, (when + "_battery").c_str(), stg.battery);
    HERE_put(o, (when + "_avionics").c_str(), stg.avionics);
    HERE_put(o, (when + "_nav").c_str(), HERE_cells_read(kNavCom));
    HERE_put(o, (when + "_xpndr").c_str(), HERE_cells_read(kXpndr));
  };
  read("start");
  HERE_click_in_slot(avi, 0.0f, 0.0f);
  read("avionics_off");
  HERE_screenshot();
  HERE_click_in_slot(avi, 0.0f, 0.0f);
  read("avionics_on");
  HERE_click_in_slot(bat, 0.0f, 0.0f);
  read("battery_off");
  HERE_click_in_slot(bat, 0.0f, 0.0f);
  read("battery_on");
}

TEST_F(LightSinglePanelDisplay, BatteryAndAvionicsSwitchesDarkenAndLightTheRadios)
{
  const std::map<std::string, double> v = run(power_switches);
  ASSERT_EQ(v.count("battery_on_xpndr"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  // The start stands with both on and the read-outs lit.
  for (const char* when : {"start", "avionics_on", "battery_on"}) {
    const std::string w = when;
    EXPECT_EQ(v.at(w + "_battery"), 1.0) << when;
    EXPECT_EQ(v.at(w + "_avionics"), 1.0) << when;
    EXPECT_GT(v.at(w + "_nav"), 0.0) << when;
    EXPECT_GT(v.at(w + "_xpndr"), 0.0) << when;
  }
  EXPECT_EQ(v.at("avionics_off_avionics"), 0.0);
  EXPECT_EQ(v.at("battery_off_battery"), 0.0);
  for (const char* when : {"avionics_off", "battery_off"}) {
    const std::string w = when;
    EXPECT_EQ(v.at(w + "_nav"), -1.0) << when << ": the NAV/COM read-out still lit";
    EXPECT_EQ(v.at(w + "_xpndr"), -1.0) << when << ": the transponder read-out still lit";
  }
  shot_image dark;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &dark)) << "no screenshot";
  SHOT_write_png("light_single_avionics_off.png", dark);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/light_single_panel_avionics_off.png", dark, 200);
}


// The panel as the program's own start loaded it: every layer with a picture
// lies on a shared texture sheet, its cell holding what its own texture
// holds, the sheets no larger than their cells need; and one panel pass
// binds far fewer textures than the same pass from the layers' own
// textures, which binds at nearly every layer drawn.
void sheets_of_the_panel(std::ostringstream& o)
{
  SIM_frames(5);
  int layers = 0, placed = 0, wrong_cells = 0;
  double layer_texels = 0.0, sheet_texels = 0.0, cell_texels = 0.0;
  std::vector<unsigned> sheets;
  std::vector<std::vector<uint8_t>> sheet_px;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    if (veh[0].ins_type[i] < 0) continue;
    for (int l = 1; l <= 4; ++l) {
      const int t = PANEL_LAYER_BASE[l] + i;
      if (ren.tex_dx_vis[t] <= 0.0f || !glIsTexture(static_cast<GLuint>(t))) continue;
      ++layers;
      OGL_sheet_cell c{};
      if (!OGL_sheet_place(t, &c)) continue;
      ++placed;
      layer_texels += static_cast<double>(c.w) * c.h;
      cell_texels += static_cast<double>(c.w + 2 * OGL_SHEET_GUTTER) * (c.h + 2 * OGL_SHEET_GUTTER);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      auto at = std::find(sheets.begin(), sheets.end(), c.sheet);
      if (at == sheets.end()) {
        sheets.push_back(c.sheet);
        sheet_texels += static_cast<double>(c.sheet_w) * c.sheet_h;
        sheet_px.emplace_back(static_cast<size_t>(c.sheet_w) * c.sheet_h * 4);
        glBindTexture(GL_TEXTURE_2D, c.sheet);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        if (w != c.sheet_w || h != c.sheet_h) ++wrong_cells;
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, sheet_px.back().data());
        at = sheets.end() - 1;
      }
      const std::vector<uint8_t>& sp = sheet_px[static_cast<size_t>(at - sheets.begin())];
      std::vector<uint8_t> own(static_cast<size_t>(c.w) * c.h * 4);
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(t));
      glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, own.data());
      bool same = true;
      for (int y = 0; y < c.h && same; ++y)
        same = std::memcmp(&sp[(static_cast<size_t>(c.y + y) * c.sheet_w + c.x) * 4],
                           &own[static_cast<size_t>(y) * c.w * 4], static_cast<size_t>(c.w) * 4) == 0;
      if (!same) ++wrong_cells;
    }
  }
  o_tex[0] = -1;
  HERE_put(o, "layers", layers);
  HERE_put(o, "placed", placed);
  HERE_put(o, "sheets", static_cast<double>(sheets.size()));
  HERE_put(o, "wrong_cells", wrong_cells);
  HERE_put(o, "layer_texels", layer_texels);
  HERE_put(o, "cell_texels", cell_texels);
  HERE_put(o, "sheet_texels", sheet_texels);
  auto pass_binds = [] {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    const long b0 = OGL_binds_made;
    APPLICATION_update_panel();
    return static_cast<double>(OGL_binds_made - b0);
  };
  pass_binds();  // the cache as a pass leaves it
  HERE_put(o, "sheet_binds", pass_binds());
  OGL_sheet_drop_all();
  pass_binds();
  HERE_put(o, "own_binds", pass_binds());
}

TEST_F(LightSinglePanelDisplay, TheLoadedPanelsLayersAreDrawnFromSharedSheets)
{
  const std::map<std::string, double> v = run(sheets_of_the_panel);
  ASSERT_EQ(v.count("own_binds"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.0f\n", name.c_str(), value);
  EXPECT_GT(v.at("layers"), 10.0);
  EXPECT_EQ(v.at("placed"), v.at("layers"));
  EXPECT_LE(v.at("sheets"), 2.0);
  EXPECT_EQ(v.at("wrong_cells"), 0.0) << "a cell differs from its layer's own texture";
  // Sides rounded up to powers of two at most double each: no sheet larger
  // than four times its cells (a 4096-wide sheet would be far more).
  EXPECT_LE(v.at("sheet_texels"), 4.0 * v.at("cell_texels"));
  EXPECT_GT(v.at("own_binds"), 10.0);
  EXPECT_LT(4.0 * v.at("sheet_binds"), v.at("own_binds"));
}

}  // namespace
