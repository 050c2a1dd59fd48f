// The legacy twin's heading hold in the running program, worked through the
// pointer: in flight over the region's first VOR, a click on the autopilot's
// HDG button engages the heading mode, the HSI's heading knob held turns the
// bug, and the aircraft turns to the bug's heading and holds it. The
// screenshot is kept as a golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "ol_kit.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kHdgButton = 245, kHsi = 110;
constexpr int kHeadingMode = 11;           // the heading hold engaged
constexpr unsigned kFirstVorStart = 3600;  // the menu's start over the region's first VOR

class LegacyTwinHeadingHoldDisplay : public PanelHere {
protected:
  LegacyTwinHeadingHoldDisplay() : PanelHere("Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf") {}
};

int cells_of(int type)
{
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::cell && d.id == type;
  return n;
}

void turn_to_the_bug(std::ostringstream& o)
{
  PLAT_post_message(PLAT_WM_COMMAND, kFirstVorStart, 0);
  SIM_frames(20);
  const int hdg = HERE_slot_of(kHdgButton), hsi = HERE_slot_of(kHsi);
  HERE_put(o, "slots", hdg >= 0 && hsi >= 0 ? 1 : 0);
  if (hdg < 0 || hsi < 0) return;
  // HDG clicked and the bug put on the present heading, so the turn starts
  // from straight flight on the mode.
  HERE_put(o, "mode_start", nav.mode_hdng);
  HERE_put(o, "lit_start", cells_of(kHdgButton));
  HERE_click_in_slot(hdg, 0, 0);
  HERE_put(o, "mode_clicked", nav.mode_hdng);
  HERE_put(o, "lit_clicked", cells_of(kHdgButton));
  nav.hdg_hold_mag = std::round(flt[0].psi_ind_mag[std::clamp(nav.otto_dg_vac_ele, 0, 1)]);
  SIM_frames(200);
  HERE_put(o, "psi_held", flt[0].psi_ind_mag[std::clamp(nav.otto_dg_vac_ele, 0, 1)]);
  HERE_put(o, "bug_held", nav.hdg_hold_mag);

  // The heading knob at (55, -59): its upper right half held two seconds.
  HERE_move_in_slot(hsi, 55 + 4, -59 + 4);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(40);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
  HERE_put(o, "bug_turned", nav.hdg_hold_mag);
  HERE_move_in_window(500, 5);
  // The heading hold flies by the gyro the autopilot is set to read.
  const int g = std::clamp(nav.otto_dg_vac_ele, 0, 1);
  SIM_frames(1200);  // a minute to turn
  HERE_put(o, "psi_turned", flt[0].psi_ind_mag[g]);
  SIM_frames(600);  // and half a minute to settle
  HERE_put(o, "psi_end", flt[0].psi_ind_mag[g]);
  HERE_put(o, "phi_end", flt[0].phi_ind[0]);
  HERE_put(o, "mode_end", nav.mode_hdng);
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

double wrap180(double a) { return std::remainder(a, 360.0); }

TEST_F(LegacyTwinHeadingHoldDisplay, HdgEngagedAndTheKnobTurnedTurnTheAircraftToTheBug)
{
  const std::map<std::string, double> v = run(turn_to_the_bug, 900);
  ASSERT_EQ(v.count("slots"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.at("slots"), 1.0) << "no HDG button or HSI on the layout";
  ASSERT_EQ(v.count("done"), 1u);

  EXPECT_NE(v.at("mode_start"), static_cast<double>(kHeadingMode));
  EXPECT_EQ(v.at("mode_clicked"), static_cast<double>(kHeadingMode)) << "the click did not engage the heading mode";
  // The button's face and light drawn only while engaged.
  EXPECT_EQ(v.at("lit_start"), 0.0);
  EXPECT_EQ(v.at("lit_clicked"), 2.0) << "the HDG button does not light";
  EXPECT_NEAR(wrap180(v.at("psi_held") - v.at("bug_held")), 0.0, 3.0) << "the heading was not held";
  // Held past a quarter second the knob runs 30 degrees a second.
  const double turn = wrap180(v.at("bug_turned") - v.at("bug_held"));
  EXPECT_GT(turn, 30.0) << "the held knob did not turn the bug";
  EXPECT_LT(turn, 60.0);
  EXPECT_EQ(v.at("mode_end"), static_cast<double>(kHeadingMode));
  // Turned through the 50 degrees and held there (the start's weather
  // moves it a degree or two about the bug). A minute after the knob the
  // turn is 3.9 degrees short of the bug in this start's gusts and closes
  // to under 2 in the next half minute: the minute's bound is 5.
  EXPECT_NEAR(wrap180(v.at("psi_turned") - v.at("bug_turned")), 0.0, 5.0) << "the aircraft did not turn to the bug";
  EXPECT_NEAR(wrap180(v.at("psi_end") - v.at("bug_turned")), 0.0, 3.0) << "the aircraft did not hold the bug";
  EXPECT_NEAR(v.at("phi_end"), 0.0, 5.0) << "the wings are not level on the new heading";

  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
  SHOT_write_png("legacy_twin_heading_hold.png", got);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_twin_heading_hold.png", got, 100);
}

}  // namespace
