// Take-off by the key table's keys, read back from "Data.out": take-off
// flaps where the type uses them, full throttle, the brakes released, the
// yoke pulled back at the frame the roll reaches the rotation speed and eased
// forward once the nose is up, so that the aircraft climbs near the speed that
// elevator setting trims it to (the light single: near the speed its
// autopilot's airspeed hold then holds); gear up in the climb. The script's clock makes
// each frame 20 ms of simulated time, so the frames in the table are the
// times a pilot would press the keys, the same in every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "flight_install.h"
#include "integ_wrl_local.h"
#include "plat_events.h"

namespace {

// The key table's keys a pilot flies the take-off with.
constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttles 5% further open
constexpr int kBrakes = 'B';                  // the brakes toggled
constexpr int kGear = 'G';                    // the gear handle toggled
constexpr int kPull = PLAT_VK_NUMPAD0 + 2;    // yoke 5% of its travel back
constexpr int kPush = PLAT_VK_NUMPAD0 + 8;    // yoke 5% forward
constexpr int kRudderRight = PLAT_VK_NUMPAD0 + 3;  // 5% rudder to the right
constexpr int kRudderLeft = PLAT_VK_NUMPAD0 + 1;   // 5% rudder to the left
constexpr int kCentre = PLAT_VK_NUMPAD0 + 5;  // aileron and rudder centred
constexpr int kFlapsDown = PLAT_VK_OEM_6;     // ']': the flaps one detent further down
// The autopilot's: 'K' turns the heading bug a degree left, shift+'K' a
// degree right; shift+'H' engages heading hold, shift+'S' airspeed hold (the
// pitch flies the speed of the moment it is pressed).
constexpr int kHeadingBug = 'K', kHeadingHold = 'H', kSpeedHold = 'S';

// A key pressed a number of times, one press every other frame, from a frame
// on. The script's clock steps 20 ms a frame: frame N is N / 50 seconds.
struct key_input {
  int frame, vk, presses;
  bool shift = false;  // with the shift key held
};

struct takeoff_case {
  const char* name;
  const char* aircraft;  // relative to the install folder; empty: the default airliner
  // After full throttle (frames 30 to 68) and the brakes released (frame 90).
  std::vector<key_input> inputs;
  // The published rotation speed (KIAS) and the frame of the table's pull,
  // found from the roll's speeds in "Data.out": the test checks that the roll
  // still reaches that speed at that frame.
  double vr_kt;
  int rotate_frame;
  bool retracts;  // the gear goes up in the climb
  // Once the aircraft is off the ground (0: never): the heading bug turned
  // to the runway's heading, then heading hold engaged from this frame.
  int heading_hold_frame;
  int quit_frame;
  // Within this much simulated time the aircraft is 1000 ft above the airport.
  double climb_s;
};

const takeoff_case* g_case = nullptr;
constexpr int kBugFrame = 120;
float g_bug_before = 0.0f;  // the heading bug as the preferences hold it

// Runway 06 at KSBD: the aircraft stands on its centre line at 070.3 true.
// The heading bug is turned from kBugFrame on, after the rudder's presses.
constexpr double kRunwayTrue = 70.3, kKsbdLat = 34.09, kKsbdLon = -117.24;

void set_up_flight()
{
  FLIGHT_log_sets();
  g_bug_before = nav.hdg_hold_mag;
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
  // sets written to "Data.out" and the aircraft. The weather it draws, winds
  // included, is kept in them: it comes from the fixed seed too.
  const FlightRun first = in.first_start_untouched(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  g_case = &c;
  in.edit_preferences(set_up_flight);

  // The clock steps 20 ms a frame, and the weather and wind come from a
  // fixed seed: the frames below are the same simulated seconds in every run.
  std::string s = "0 clock 20\n0 seed 1\n";
  for (int k = 0; k < 20; ++k) s += SCRIPT_key(30 + 2 * k, kThrottleUp);
  s += SCRIPT_key(90, kBrakes);
  for (const key_input& i : c.inputs)
    for (int k = 0; k < i.presses; ++k)
      s += i.shift ? SCRIPT_shift_key(i.frame + 2 * k, i.vk) : SCRIPT_key(i.frame + 2 * k, i.vk);
  if (c.heading_hold_frame > 0) {
    // The bug set on the runway's magnetic heading during the roll (the
    // variation there is east, negative), a press every other frame; heading
    // hold engaged once the wheels are off.
    const int bug_to = static_cast<int>(std::lround(kRunwayTrue + WRL_mag_var_at(kKsbdLat, kKsbdLon)));
    int turns = (bug_to - static_cast<int>(std::lround(g_bug_before))) % 360;
    if (turns > 180) turns -= 360;
    if (turns < -180) turns += 360;
    int f = kBugFrame;
    for (int k = 0; k < std::abs(turns); ++k, f += 2)
      s += turns > 0 ? SCRIPT_shift_key(f, kHeadingBug) : SCRIPT_key(f, kHeadingBug);
    s += SCRIPT_shift_key(c.heading_hold_frame, kHeadingHold);
  }
  s += std::to_string(c.quit_frame) + " menu 308\n";
  // Only the logs are read: the flight is flown undrawn.
  const FlightRun r = in.run(s, 300, FLIGHT_UNDRAWN);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;

  // Kept beside the test for a look at a failed flight.
  if (FILE* f = std::fopen((std::string(c.name) + "_Data.out").c_str(), "w")) {
    std::fwrite(r.data_out.data(), 1, r.data_out.size(), f);
    std::fclose(f);
  }
  const DataTable table = DATA_parse(r.data_out);
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(table, &tr)) << r.data_out.substr(0, 600);
  const std::vector<double> ias = DATA_column(table, "_Vind,_kias"), pitch = DATA_column(table, "pitch,__deg"),
                            brakes = DATA_column(table, "wbrak");
  ASSERT_GT(tr.size(), 20u);
  ASSERT_EQ(ias.size(), tr.size());
  ASSERT_EQ(pitch.size(), tr.size());
  ASSERT_EQ(brakes.size(), tr.size());
  // Standing on runway 06 at KSBD: magnetic 060 is 070 true there.
  const double t0 = tr.t[0], ground = tr.msl[0] - tr.agl[0], rwy_hdg = tr.hdg[0];
  EXPECT_NEAR(tr.lat[0], kKsbdLat, 0.03);
  EXPECT_NEAR(tr.lon[0], kKsbdLon, 0.03);
  EXPECT_LT(FLIGHT_heading_diff(rwy_hdg, kRunwayTrue), 10.0);
  EXPECT_LT(tr.gs[0], 2.0) << "standing at the start";

  size_t off = 0, lift = 0, high = 0, released = 0;
  for (size_t i = 0; i < tr.size() && high == 0; ++i) {
    if (released == 0 && brakes[i] < 0.5) released = i;
    if (off == 0 && tr.agl[i] > 2.0) off = i;  // the wheels leave the runway
    if (lift == 0 && tr.agl[i] > 30.0) lift = i;
    if (tr.msl[i] > ground + 1000.0) high = i;
  }
  ASSERT_GT(released, 0u) << "the brakes were never released";
  ASSERT_GT(lift, 0u) << "no lift-off; last ground speed " << tr.gs.back() << " kt at " << tr.t.back() - t0 << " s";
  // On the ground the speed rises all the way: every two seconds faster.
  for (size_t i = 0, j = 0; i < off; i = j) {
    for (j = i; j < off && tr.t[j] < tr.t[i] + 2.0; ++j) {}
    if (j < off && tr.gs[i] > 5.0) {
      EXPECT_GT(tr.gs[j], tr.gs[i]) << "at " << tr.t[i] - t0 << " s";
    }
  }
  // The pull comes at the rotation speed: the brakes' release (frame 90)
  // places the script's frames on the log's clock. Until then the nose stays
  // on the runway; within a few seconds of it the nose is up.
  const double t_rotate = tr.t[released] + (c.rotate_frame - 90) * 0.02;
  size_t rot = released;
  while (rot < tr.size() && tr.t[rot] < t_rotate) ++rot;
  ASSERT_LT(rot, lift) << "the pull comes after lift-off";
  EXPECT_NEAR(ias[rot], c.vr_kt, 0.05 * c.vr_kt) << "the roll no longer reaches the rotation speed at frame "
                                                 << c.rotate_frame;
  for (size_t i = 0; i < rot; ++i) ASSERT_LT(pitch[i], 2.0) << "the nose rose before the pull, " << ias[i] << " KIAS";
  size_t nose_up = rot;
  while (nose_up < tr.size() && pitch[nose_up] < 5.0) ++nose_up;
  ASSERT_LT(nose_up, tr.size()) << "the nose never came up";
  EXPECT_LT(tr.t[nose_up] - tr.t[rot], 5.0) << "the nose came up slowly";
  if (high == 0 || tr.t[high] - t0 > c.climb_s || std::getenv("ZN_TRACK")) {
    const char* every = std::getenv("ZN_TRACK");
    const size_t step = every && std::atoi(every) > 0 ? static_cast<size_t>(std::atoi(every)) : 50;
    for (size_t i = 0; i < tr.size(); i += step)
      std::printf("%6.1f s  gs %5.1f kt  %5.1f KIAS  pitch %5.1f  agl %6.0f ft  msl %6.0f ft  vvi %6.0f ft/min  "
                  "hdg %5.1f\n",
                  tr.t[i] - t0, tr.gs[i], ias[i], pitch[i], tr.agl[i], tr.msl[i], tr.vvi[i], tr.hdg[i]);
  }
  ASSERT_GT(high, 0u) << "not 1000 ft above the airport by " << tr.t.back() - t0 << " s; highest "
                      << *std::max_element(tr.agl.begin(), tr.agl.end()) << " ft above the ground";
  double worst = 0.0;
  for (size_t i = 0; i <= high; ++i) worst = std::max(worst, FLIGHT_heading_diff(tr.hdg[i], rwy_hdg));
  std::printf("%s: rotation at %.1f s, %.0f KIAS; lift-off at %.1f s, %.0f KIAS, %.0f kt over the ground; 1000 ft "
              "above the airport at %.1f s; heading within %.1f degrees of the runway's\n",
              c.name, tr.t[rot] - t0, ias[rot], tr.t[lift] - t0, ias[lift], tr.gs[lift], tr.t[high] - t0, worst);
  EXPECT_LT(tr.t[high] - t0, c.climb_s);
  for (size_t i = 0; i <= high; ++i) ASSERT_LT(FLIGHT_heading_diff(tr.hdg[i], rwy_hdg), 10.0) << tr.t[i] - t0 << " s";
  // The gear went up after lift-off.
  if (c.retracts) {
    EXPECT_EQ(tr.gear.back(), 0.0);
  }
}

std::string case_name(const testing::TestParamInfo<takeoff_case>& i) { return i.param.name; }

// The airliner flies as the simulator loads it: half its fuel and half its
// payload, some 635000 lb. Flaps 10 (the third detent), rotation at 160 KIAS
// as the type's take-off tables give for that weight; the pull of 40% brings
// the nose up at 3 to 5 degrees a second, and 25% forward once the nose is
// near 10 degrees holds a climb of 12 to 27 degrees.
INSTANTIATE_TEST_SUITE_P(
    FirstFlight, TakeoffDisplay,
    testing::Values(takeoff_case{"airliner",
                                 "",
                                 {{20, kFlapsDown, 3}, {1695, kPull, 8}, {1830, kPush, 13}, {2150, kGear, 1}},
                                 160.0,
                                 1695,
                                 true,
                                 0,
                                 4600,
                                 90.0}),
    case_name);

// The light single: 30% right rudder from the start of the roll holds the
// runway's heading within a degree (without it the propeller's swirl and the
// crosswind from the left turn it 18 degrees off by 85 kt); half the yoke's
// travel back for 0.8 s at 55 KIAS (the type's normal take-off, some 15 s
// after the brakes' release) and it leaves the runway three seconds later. Left alone in the climb its bank
// diverges within 20 to 30 s, and with the yoke keys alone it climbs through
// a phugoid of 8 to 23 degrees of pitch at 49 to 66 KIAS in the bumpy air of
// this weather, so the pilot does what a pilot of the type does: the heading
// bug set on the runway's heading during the roll, heading hold engaged once
// the wheels are off (18.6 s), 15% right rudder against the propeller's yaw at
// full power; the yoke two steps forward at 21.6 s to gather speed in a
// shallow climb, and airspeed hold engaged at 32.2 s as the speed passes
// 70 KIAS. The single's autopilot carries its own tuning in its aircraft
// file (a short speed look-ahead and a stiffer bank law, see the content
// generator's table): with the standard one the held speed runs away past
// 90 KIAS in these gusts and the heading swings up to 8 degrees off.
// From about 45 s it climbs steadily at 72 to 77 KIAS, the type's
// best-rate speed (74), at some 850 ft/min, pitch 9 to 11 degrees; 1000 ft
// above the airport at 92.9 s, the heading within 9.4 degrees of the
// runway's (measured in the sanitizer build). The time
// allowed is the type's: 730 ft/min at its best-rate speed, 1000 ft some 100 s
// after the start (the 90 s of the airliner would need 850 ft/min from the
// moment the wheels leave, with no time to gather speed).
INSTANTIATE_TEST_SUITE_P(FirstFlightSingle, TakeoffDisplay,
                         testing::Values(takeoff_case{"light_single",
                                                      "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf",
                                                      {{100, kRudderRight, 6},
                                                       {840, kPull, 10},
                                                       {880, kPush, 10},
                                                       {950, kCentre, 1},
                                                       {960, kRudderRight, 3},
                                                       {1080, kPush, 2},
                                                       {1610, kSpeedHold, 1, true}},
                                                      55.0,
                                                      840,
                                                      false,
                                                      930,
                                                      5600,
                                                      100.0}),
                         case_name);

// The fighter with the older panel, loaded as the simulator loads it (half
// its fuel and payload, its two guided bombs and two missiles), on full
// afterburning thrust, flown as its type is: flaps at the third detent, the
// stick full back at 140 KIAS and let go from 15.9 s as the nose rises (its
// nose wheel comes off near 148 KIAS, the wheels leave near 167); airspeed
// hold engaged at 17.8 s, near 170 KIAS, so that the pitch holds the speed
// while the thrust, some three quarters of the weight, climbs it away at
// about 38 degrees near 190 KIAS; heading hold on the runway's heading at
// 18.8 s, the gear up at 19.8 s. With the stick left centred at full thrust
// its nose comes up by itself only far past its lift-off speed, and with
// nothing held it then zooms: its trim speed, near 180 KIAS at this weight,
// is far below what the thrust takes it to. It is 1000 ft above the airport
// at 26 s (30 ft at 172 KIAS), the heading within a degree of the runway's.
INSTANTIATE_TEST_SUITE_P(FirstFlightFighter, TakeoffDisplay,
                         testing::Values(takeoff_case{"legacy_fighter",
                                                      "Aircraft:Military:Legacy Fighter:Legacy Fighter.acf",
                                                      {{20, kFlapsDown, 3},
                                                       {735, kPull, 20},
                                                       {805, kPush, 20},
                                                       {900, kSpeedHold, 1, true},
                                                       {1000, kGear, 1}},
                                                      140.0,
                                                      735,
                                                      true,
                                                      950,
                                                      3000,
                                                      60.0}),
                         case_name);

}  // namespace
