// The light single's round-gauge panel in the running program: the simulator
// starts in a child of the test with the light single as the last aircraft,
// the keys and the mouse are posted as the window would post them, and the
// panel's drawing recorder reads what each instrument drew (the needles'
// angles) while the program's own frames run on the fixed clock and seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "flight_install.h"
#include "p_record.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int CHILD_LIMIT_S = 600;
constexpr int kAsi = 74, kTach = 294, kNavCom = 223, kXpndr = 239, kBattery = 29, kAvionics = 30;
constexpr int kThrottleUp = PLAT_VK_F1 + 1;    // F2: the throttle 5% further open
constexpr int kThrottleDown = PLAT_VK_F1;      // F1: 5% further closed
constexpr int kBrakes = 'B';                   // the parking brake toggled
constexpr unsigned kScreenshot = 1805;         // the menu's screenshot command

void choose_light_single()
{
  const std::string path = app_path + "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "Cessna 172SP.acf");
}

// The angle of the needle (layer 2 overlay) the last frame drew for the
// instrument code; -1000 when it drew none.
float needle_angle(int code)
{
  float a = -1000.0f;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == code && d.kind == PANEL_draw_kind::overlay && d.layer == 2) a = d.angle;
  return a;
}

// One frame recorded from its start.
void recorded_frame()
{
  PANEL_rec_start(1);
  SIM_frames(1);
}

void key(int vk)
{
  PLAT_post_message(PLAT_WM_KEYDOWN, static_cast<uintptr_t>(vk), 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_KEYUP, static_cast<uintptr_t>(vk), 0);
  SIM_frames(1);
}

int slot_of(int code)
{
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] == code) return i;
  return -1;
}

// A click at the point (x, y) of slot i's own frame (from its centre, at its
// scale), through the window's mouse messages: the window's pixel is worked
// back from the panel's origin and scroll as the panel pass places the slot.
void click_in_slot(int i, float x, float y)
{
  const veh_struct& v = veh[0];
  const float dx = mnw.win_x + v.ins_x[i] + x * v.ins_size[i];
  const float dy = mnw.win_y + v.ins_y[i] - mnw.look_up + y * v.ins_size[i];
  const int X = static_cast<int>((dx + mnw.win_x + mnw.x_off) * mnw.xy_scale + 0.5f);
  const int Y = static_cast<int>(mnw.y_res_now - (dy + mnw.win_y) * mnw.xy_scale + 0.5f);
  PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(X, Y));
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
}

void screenshot()
{
  PLAT_post_message(PLAT_WM_COMMAND, kScreenshot, 0);
  SIM_frames(2);
}

void put(std::ostringstream& o, const char* name, double v) { o << name << ' ' << v << '\n'; }

std::map<std::string, double> values_of(const std::string& text)
{
  std::map<std::string, double> m;
  std::istringstream in(text);
  std::string name;
  double v;
  while (in >> name >> v) m[name] = v;
  return m;
}

class LightSinglePanelDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    if (!in_.make()) GTEST_SKIP() << "no simulator in the build";
    const FlightRun first = in_.first_start(20);
    ASSERT_EQ(first.exit_status, 0) << first.std_err;
    in_.edit_preferences(choose_light_single);
  }
  // Runs body in the started simulator; its values by name.
  std::map<std::string, double> run(void (*body)(std::ostringstream&))
  {
    std::string out, why;
    const FlightInstall& in = in_;
    const bool ok = SIM_in_child(
        [&in, body](std::string* bytes) {
          if (!SIM_start_here(in, sim_start_options{})) return false;
          SIM_frames(10);
          std::ostringstream o;
          body(o);
          PANEL_rec_stop();
          *bytes = o.str();
          return true;
        },
        CHILD_LIMIT_S, &out, &why);
    EXPECT_TRUE(ok) << why;
    return values_of(out);
  }
  FlightInstall in_;
};

// F2 opens the throttle: the tachometer's needle follows each press and F1
// brings it back; with the brake off the take-off roll builds speed and the
// airspeed needle turns with it.
void throttle_and_roll(std::ostringstream& o)
{
  put(o, "light_single", veh[0].ins_type[slot_of(kAsi)] == kAsi && slot_of(kTach) >= 0 ? 1 : 0);
  recorded_frame();
  put(o, "tach_idle", needle_angle(kTach));
  put(o, "asi_still", needle_angle(kAsi));
  screenshot();
  for (int k = 0; k < 8; ++k) key(kThrottleUp);
  SIM_frames(40);  // the engine spools up against the brake
  recorded_frame();
  put(o, "tach_40", needle_angle(kTach));
  put(o, "asi_braked", needle_angle(kAsi));
  for (int k = 0; k < 12; ++k) key(kThrottleUp);
  SIM_frames(40);
  recorded_frame();
  put(o, "tach_full", needle_angle(kTach));
  put(o, "throttle_full", flt[0].CONT_thro_ref[0]);
  key(kBrakes);
  SIM_frames(200);  // ten seconds of the roll
  recorded_frame();
  put(o, "asi_rolling", needle_angle(kAsi));
  put(o, "kias_rolling", flt[0].v_ind_kts);
  screenshot();
  SIM_frames(100);
  recorded_frame();
  put(o, "asi_later", needle_angle(kAsi));
  put(o, "kias_later", flt[0].v_ind_kts);
  for (int k = 0; k < 20; ++k) key(kThrottleDown);
  SIM_frames(60);
  recorded_frame();
  put(o, "tach_closed", needle_angle(kTach));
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

// The strip columns of the number cells the last frame drew for the code,
// as a number read left to right (columns 1..9 their digits, the zero's own
// column 0); -1 when none.
double cells_read(int code)
{
  double n = -1;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == code && d.kind == PANEL_draw_kind::number_cell) n = (n < 0 ? 0 : n * 10) + (d.frame >= 1 && d.frame <= 9 ? d.frame : 0);
  return n;
}

// Clicks on the NAV half's knob of the NAV/COM head: the outer ring steps the
// NAV 1 frequency a megahertz up or down by the side of its diagonal, the
// inner ring the hundredths; the read-out cells drawn follow.
void nav_knob(std::ostringstream& o)
{
  const int s = slot_of(kNavCom);
  put(o, "slot", s);
  if (s < 0) return;
  put(o, "nav_before", nav.Nfreq[0]);
  put(o, "stby_before", nav.NfreqSTDBY[0]);
  recorded_frame();
  put(o, "cells_before", cells_read(kNavCom));
  // The NAV knob sits 49 right of and 14 below the head's centre; the outer
  // ring reaches 15 from it, the inner 5.
  click_in_slot(s, 49.0f + 10.0f, -14.0f + 2.0f);
  put(o, "nav_outer_up", nav.Nfreq[0]);
  click_in_slot(s, 49.0f - 10.0f, -14.0f - 2.0f);
  put(o, "nav_outer_back", nav.Nfreq[0]);
  click_in_slot(s, 49.0f + 3.0f, -14.0f + 1.0f);
  put(o, "nav_inner_up", nav.Nfreq[0]);
  put(o, "stby_after", nav.NfreqSTDBY[0]);
  recorded_frame();
  put(o, "cells_after", cells_read(kNavCom));
  screenshot();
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

// The transponder's digit boxes: a click in the upper-right half of the
// thousands box steps that digit up, in the lower-left half of the units
// box steps it down; the head's mode switch is turned on first when the
// start left it off.
void xpndr_boxes(std::ostringstream& o)
{
  const int s = slot_of(kXpndr);
  put(o, "slot", s);
  if (s < 0) return;
  if (stg.tran_mode == 0) click_in_slot(s, 62.0f + 4.0f, -2.0f + 4.0f);
  put(o, "mode", stg.tran_mode);
  recorded_frame();
  put(o, "code_before", nav.transponder);
  put(o, "cells_before", cells_read(kXpndr));
  click_in_slot(s, -37.0f + 4.0f, -11.0f + 4.0f);
  put(o, "code_thousands_up", nav.transponder);
  click_in_slot(s, 32.0f - 4.0f, -11.0f - 4.0f);
  recorded_frame();
  put(o, "code_after", nav.transponder);
  put(o, "cells_after", cells_read(kXpndr));
  screenshot();
}

TEST_F(LightSinglePanelDisplay, ClicksOnTheTransponderBoxesChangeTheCodeAndItsReadout)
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
  SHOT_write_png("light_single_xpndr.png", shot);
}

// The battery and avionics switches: a click on either turns the radios'
// power off and their read-outs go dark; a second click brings them back.
void power_switches(std::ostringstream& o)
{
  const int bat = slot_of(kBattery), avi = slot_of(kAvionics);
  put(o, "slots", bat >= 0 && avi >= 0 ? 1 : 0);
  if (bat < 0 || avi < 0) return;
  const auto read = [&o](const std::string& when) {
    recorded_frame();
    put(o, (when + "_battery").c_str(), stg.battery);
    put(o, (when + "_avionics").c_str(), stg.avionics);
    put(o, (when + "_nav").c_str(), cells_read(kNavCom));
    put(o, (when + "_xpndr").c_str(), cells_read(kXpndr));
  };
  read("start");
  click_in_slot(avi, 0.0f, 0.0f);
  read("avionics_off");
  screenshot();
  click_in_slot(avi, 0.0f, 0.0f);
  read("avionics_on");
  click_in_slot(bat, 0.0f, 0.0f);
  read("battery_off");
  click_in_slot(bat, 0.0f, 0.0f);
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

}  // namespace
