// Take-off by the key table's keys, read back from "Data.out": full
// throttle (F2), the brakes released (b), the yoke pulled back (keypad 2) at
// the frame the roll reaches the rotation speed and eased forward again
// (keypad 8) once the aircraft flies, so that it climbs at the speed its
// tailplane trims it to; gear up (g) in the climb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HL_TYPES.h"
#include "flight_install.h"
#include "plat_events.h"

namespace {

struct takeoff_case {
  const char* name;
  const char* aircraft;  // relative to the install folder; empty: the default airliner
  int yoke_presses;      // keypad 2 presses at the rotation, 5% of the travel each
  int rotate_frame;      // about 50 frames a simulated second
  int ease_presses;      // keypad 8 presses once airborne
  int ease_frame;
  int gear_frame;        // 0: fixed gear
  int quit_frame;
  // Within this much simulated time the aircraft is 1000 ft above the
  // airport: the airliner in 90 s; the light single, climbing some 700
  // ft/min as the type does, later.
  double climb_s;
};

const takeoff_case* g_case = nullptr;

void set_up_flight()
{
  FLIGHT_log_sets();
  if (g_case->aircraft[0] == 0) return;
  const std::string path = app_path + g_case->aircraft;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", path.substr(path.rfind(':') + 1).c_str());
}

class TakeoffDisplay : public testing::TestWithParam<takeoff_case> {};

TEST_P(TakeoffDisplay, RollsLiftsOffAndClimbsOnTheRunwayHeading)
{
  const takeoff_case& c = GetParam();
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  // A first start leaves the preferences the user then changes: the data
  // sets written to "Data.out" and the aircraft.
  in.forget_preferences();
  const FlightRun first = in.run(SCRIPT_choose_english(5) + "20 menu 308\n", 120);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  g_case = &c;
  in.edit_preferences(set_up_flight);

  std::string s;
  for (int k = 0; k < 20; ++k) s += SCRIPT_key(30 + 2 * k, PLAT_VK_F1 + 1);  // F2: throttle up, 5% a press
  s += SCRIPT_key(90, 'B');
  for (int k = 0; k < c.yoke_presses; ++k) s += SCRIPT_key(c.rotate_frame + 2 * k, PLAT_VK_NUMPAD0 + 2);
  for (int k = 0; k < c.ease_presses; ++k) s += SCRIPT_key(c.ease_frame + 2 * k, PLAT_VK_NUMPAD0 + 8);
  if (c.gear_frame > 0) s += SCRIPT_key(c.gear_frame, 'G');
  s += std::to_string(c.quit_frame) + " menu 308\n";
  const FlightRun r = in.run(s, 300);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;

  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(DATA_parse(r.data_out), &tr)) << r.data_out.substr(0, 600);
  ASSERT_GT(tr.size(), 20u);
  // Standing on runway 06 at KSBD: magnetic 060 is about 073 true there.
  const double t0 = tr.t[0], ground = tr.msl[0] - tr.agl[0], rwy_hdg = tr.hdg[0];
  EXPECT_NEAR(tr.lat[0], 34.09, 0.03);
  EXPECT_NEAR(tr.lon[0], -117.24, 0.03);
  EXPECT_LT(FLIGHT_heading_diff(rwy_hdg, 73.0), 10.0);
  EXPECT_LT(tr.gs[0], 2.0) << "standing at the start";

  size_t lift = 0, high = 0;
  for (size_t i = 0; i < tr.size() && high == 0; ++i) {
    if (lift == 0 && tr.agl[i] > 30.0) lift = i;
    if (tr.msl[i] > ground + 1000.0) high = i;
  }
  ASSERT_GT(lift, 0u) << "no lift-off; last ground speed " << tr.gs.back() << " kt at " << tr.t.back() - t0 << " s";
  // On the ground the speed rises all the way: every two seconds faster.
  for (size_t i = 0, j = 0; i < lift; i = j) {
    for (j = i; j < lift && tr.t[j] < tr.t[i] + 2.0; ++j) {}
    if (j < lift && tr.gs[i] > 5.0) {
      EXPECT_GT(tr.gs[j], tr.gs[i]) << "at " << tr.t[i] - t0 << " s";
    }
  }
  if (high == 0 || tr.t[high] - t0 > c.climb_s || std::getenv("ZN_TRACK")) {
    for (size_t i = 0; i < tr.size(); i += 50)
      std::printf("%6.1f s  gs %5.1f kt  agl %6.0f ft  msl %6.0f ft  vvi %6.0f ft/min  hdg %5.1f\n", tr.t[i] - t0,
                  tr.gs[i], tr.agl[i], tr.msl[i], tr.vvi[i], tr.hdg[i]);
  }
  ASSERT_GT(high, 0u) << "not 1000 ft above the airport by " << tr.t.back() - t0 << " s; highest "
                      << *std::max_element(tr.agl.begin(), tr.agl.end()) << " ft above the ground";
  std::printf("%s: lift-off at %.1f s, %.0f kt; 1000 ft above the airport at %.1f s\n", c.name, tr.t[lift] - t0,
              tr.gs[lift], tr.t[high] - t0);
  EXPECT_LT(tr.t[high] - t0, c.climb_s);
  for (size_t i = 0; i <= high; ++i) ASSERT_LT(FLIGHT_heading_diff(tr.hdg[i], rwy_hdg), 10.0) << tr.t[i] - t0 << " s";
  // The gear went up after lift-off.
  if (c.gear_frame > 0) {
    EXPECT_EQ(tr.gear.back(), 0.0);
  }
}

std::string case_name(const testing::TestParamInfo<takeoff_case>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(FirstFlight, TakeoffDisplay,
                         testing::Values(takeoff_case{"airliner", "", 3, 72, 0, 0, 6000, 6500, 90.0}), case_name);

// Kept disabled: the frame a key is pressed at is not a simulated time (the
// frame's period is the measured one, 20 to 27 ms under Xvfb), so the pull
// lands anywhere between 55 and 73 kt; with 15% or 30% back for 5 s the
// single then zooms to 3800 ft/min and stalls at 300 ft. Hands-off, power
// off, at its maximum weight it now trims near 79 kt (its tailplane was
// rigged to trim at 61 kt and pitched it up after every lift-off); the
// simulator flies it lighter (half fuel, half the payload), where full power
// and a lighter wing loading trim it much slower, and the key script cannot
// yet time the rotation.
INSTANTIATE_TEST_SUITE_P(DISABLED_FirstFlight, TakeoffDisplay,
                         testing::Values(takeoff_case{"light_single",
                                                      "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf",
                                                      6, 930, 6, 1010, 0, 9000, 150.0}),
                         case_name);

}  // namespace
