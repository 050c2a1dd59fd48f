// What the window shows never changes the flight: the airliner's take-off at
// KSBD by the key table's keys, 60 simulated seconds on the script's clock and
// seed, flown by the program four times from the same first start: in the
// forward view; in the chase view switching to the circling view half-way;
// with the scene drawn three times a frame (the preferences' renders a
// frame); and with the scene never drawn. "Data.out" (speeds, load factors,
// gear and brakes, angular rates, attitude, flight path, position) is the same
// byte for byte in all four.
//
// The cockpit's own state goes on in every view too: the airliner flying a
// three-entry plan on the autopilot's lateral navigation, then the orbiter's
// approach with its displays steering the heading hold, flown in the view
// with the panel and in the chase view, log the same "Data.out" and pass the
// plan's entries at the same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "INITFLT.h"
#include "INITNAV_coords.h"
#include "INITPLN.h"
#include "autopilot.h"
#include "flight_install.h"
#include "p_levers.h"
#include "p_orbiter.h"
#include "plat_events.h"
#include "sim_here.h"

namespace {

constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttles 5% further open
constexpr int kBrakes = 'B';
constexpr int kPull = PLAT_VK_NUMPAD0 + 2;  // yoke 5% of its travel back
constexpr int kPush = PLAT_VK_NUMPAD0 + 8;
constexpr int kFlapsDown = PLAT_VK_OEM_6;
constexpr int kGear = 'G';
constexpr int kChaseView = 1518, kCirclingView = 1519;
// Frames of 80 ms, the longest the flight model takes (the test flies four
// copies at once, one of them drawing every frame three times): the brakes
// come off at frame 50, the flight ends 68 s on. The frame period eases up
// from 20 ms to the script's clock over the first frames, so the log covers
// some 64 simulated seconds.
constexpr int kClockMs = 80;
constexpr int kBrakesFrame = 50, kQuitFrame = kBrakesFrame + 850;
constexpr int kHalfWay = kBrakesFrame + 425;

int g_renders = 0;

void log_sets()
{
  FLIGHT_log_sets();
  mnw.Bdisk[15] = 1;  // angular rates
  ren.elum_renders = g_renders;
  // The frame-rate protection aims at 8 frames a second: at the script's
  // 12.5 it neither thins the visibility nor stops the flight with its
  // slow-frame warning.
  mnw.prd_max = 0.125f;
}

// The airliner's take-off of the take-off test at this clock: flaps 10,
// full throttle, the brakes off, the yoke pulled 32 s later (160 KIAS),
// eased, the gear up.
std::string takeoff_script(bool outside)
{
  std::string s = "0 clock " + std::to_string(kClockMs) + "\n0 seed 1\n";
  if (outside) s += "4 menu " + std::to_string(kChaseView) + "\n";
  for (int k = 0; k < 3; ++k) s += SCRIPT_key(5 + 2 * k, kFlapsDown);
  for (int k = 0; k < 20; ++k) s += SCRIPT_key(8 + 2 * k, kThrottleUp);
  s += SCRIPT_key(kBrakesFrame, kBrakes);
  for (int k = 0; k < 8; ++k) s += SCRIPT_key(kBrakesFrame + 401 + 2 * k, kPull);
  for (int k = 0; k < 13; ++k) s += SCRIPT_key(kBrakesFrame + 435 + 2 * k, kPush);
  s += SCRIPT_key(kBrakesFrame + 515, kGear);
  if (outside) s += std::to_string(kHalfWay) + " menu " + std::to_string(kCirclingView) + "\n";
  s += std::to_string(kQuitFrame) + " menu 308\n";
  return s;
}

struct view_run {
  const char* what;
  bool outside;
  int renders;       // the preferences' renders a frame (0: once)
  const char* env;   // more of the program's environment
};

TEST(ViewsDisplay, DataOutIsTheSameInEveryViewWithAndWithoutDrawing)
{
  const view_run runs[] = {
      {"forward view", false, 0, ""},
      {"chase view, then circling", true, 0, ""},
      {"three renders a frame", false, 3, ""},
      {"the scene never drawn", false, 0, "ZN_NO_SCENE=1 "},
  };
  constexpr int N = sizeof runs / sizeof runs[0];
  FlightInstall in[N];
  for (int k = 0; k < N; ++k) {
    if (!in[k].make()) GTEST_SKIP() << "no simulator in the build";
    const FlightRun first = in[k].first_start_untouched(kClockMs);
    ASSERT_EQ(first.exit_status, 0) << first.std_err;
    g_renders = runs[k].renders;
    in[k].edit_preferences(log_sets);
  }
  // The four flights at once: each in its own folder and window.
  std::vector<std::future<FlightRun>> flights;
  for (int k = 0; k < N; ++k)
    flights.push_back(std::async(std::launch::async, [&, k] {
      return in[k].run(takeoff_script(runs[k].outside), 800, runs[k].env);
    }));
  std::vector<FlightRun> r;
  for (auto& f : flights) r.push_back(f.get());
  for (int k = 0; k < N; ++k) ASSERT_EQ(r[k].exit_status, 0) << runs[k].what << ": " << r[k].std_err;

  const DataTable table = DATA_parse(r[0].data_out);
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(table, &tr)) << r[0].data_out.substr(0, 600);
  ASSERT_GT(table.col("____Q,deg/s"), -1) << "no angular rates logged";
  // The flight did fly: it left the runway and climbed.
  double top = 0;
  for (double agl : tr.agl) top = std::max(top, agl);
  EXPECT_GT(top, 200.0) << "feet above the ground at the highest";
  EXPECT_GT(tr.t.back() - tr.t.front(), 60.0);
  for (int k = 1; k < N; ++k) {
    ASSERT_EQ(r[k].data_out.size(), r[0].data_out.size()) << runs[k].what;
    size_t i = 0;
    while (i < r[0].data_out.size() && r[0].data_out[i] == r[k].data_out[i]) ++i;
    if (i == r[0].data_out.size()) continue;
    const size_t line = r[0].data_out.rfind('\n', i);
    const size_t from = line == std::string::npos ? 0 : line + 1;
    ADD_FAILURE() << runs[k].what << " differs from the forward view at byte " << i << ":\n"
                  << r[0].data_out.substr(from, 300) << "\n"
                  << r[k].data_out.substr(from, 300);
  }
}

// ------------------------------------------------------------ the cockpit in every view

constexpr int kPanelView = 1500;
constexpr int kCockpitClockMs = 80;
constexpr int kPlanFrames = 900, kOrbiterFrames = 150;
constexpr int kReentryNear = 4809;
constexpr int kLatLon = 13;  // a plan entry given by its position
const char* const kOrbiter = "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf";

// Three plan entries ahead of the aircraft, 0.7 nm apart, the course turning
// 30 degrees right, then left, then right again.
void three_entry_plan()
{
  double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
  const float turns[3] = {30.0f, -30.0f, 30.0f};
  float crs = flt[0].psi;
  for (int k = 0; k < FMS_ENTRIES; ++k) nav.fms_type[k] = 0, nav.fms_lat[k] = nav.fms_lon[k] = 0.0f;
  for (int k = 0; k < 3; ++k) {
    crs += turns[k];
    lat += std::cos(crs * con.degtorad) * 0.7 / 60.0;
    lon += std::sin(crs * con.degtorad) * 0.7 / (60.0 * std::cos(lat * con.degtorad));
    nav.fms_type[k] = kLatLon;
    nav.fms_index[k] = k;  // each entry its own index, so the receiver starts a new leg at each
    nav.fms_lat[k] = static_cast<float>(lat), nav.fms_lon[k] = static_cast<float>(lon);
    nav.fms_idstr[k][0] = nav.fms_altstr[k][0] = 0;
  }
  // A fourth entry 20 nm on, which the flight does not reach: passing the
  // third makes it the active one (the last entry of a plan is held).
  nav.fms_type[3] = kLatLon;
  nav.fms_index[3] = 3;
  nav.fms_lat[3] = static_cast<float>(lat + std::cos(crs * con.degtorad) * 20.0 / 60.0);
  nav.fms_lon[3] = static_cast<float>(lon + std::sin(crs * con.degtorad) * 20.0 / (60.0 * std::cos(lat * con.degtorad)));
  nav.fms_idstr[3][0] = nav.fms_altstr[3][0] = 0;
  nav.fms_next_index = nav.fms_disp_index = 0;
  get_targ_for_index(0);
}

// The orbiter put 2.5 nm short of the first fix of its approach on the track
// it flies, so the fix is passed within seconds and the display turns the
// heading hold on to the next one. The fix as the approach lays it out: the
// final point 7 nm before the destination runway's threshold, the turning
// circle of 2.3 nm beside it, the first fix on its far side.
void orbiter_short_of_the_first_fix()
{
  if (nav.gps_use_index < 0 || nav.gps_use_index >= static_cast<int>(vec_apt.size())) return;
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(nav.gps_use_index)];
  if (ORB_horz.rwy < 0 || ORB_horz.rwy >= static_cast<int>(a.rwy.size())) return;
  const vec_rwy_struct& r = a.rwy[static_cast<size_t>(ORB_horz.rwy)];
  double x = 0.0, y = 0.0, z = 0.0;
  xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a.h);
  const double psi = r.psi_true * con.degtorad, s = std::sin(psi), c = std::cos(psi), n = con.nmtomtrs;
  const double R = 2.3 * n;
  const double final_x = x - 0.5 * r.len * s - 7.0 * n * s, final_z = z + 0.5 * r.len * c + 7.0 * n * c;
  const double fix_x = final_x - 2.0 * R * c, fix_z = final_z - 2.0 * R * s;
  const double v = std::hypot(flt[0].vx, flt[0].vz);
  if (!(v > 1.0)) return;
  flt[0].dob_x = fix_x - 2.5 * n * flt[0].vx / v;
  flt[0].dob_z = fix_z - 2.5 * n * flt[0].vz / v;
}

// The servos on with the holds at what the aircraft flies now.
void holds_engaged(int lateral)
{
  nav.mode_fdir = AP_FDIR_SERVOS;
  nav.alt_hold_ft_dial = nav.alt_hold_ft_use = flt[0].h_ind_ft;
  nav.mode_alt_ = AP_ALT_HOLD;
  nav.asi_hold_kts_mac = flt[0].v_ind_kts, nav.km_is_mach = 0;
  nav.mode_thro = AP_THRO_SPEED;
  if (lateral == AP_HNAV_ARMED) nav.mode_hnav = AP_HNAV_ARMED;
  else nav.mode_hdng = AP_HDNG_HOLD;
}

// One child's flight in `view`: the airliner's plan, then the orbiter's
// approach. Hands back the frames at which the plan's entries were passed,
// the orbiter's heading holds at every 50th frame, then "Data.out".
bool cockpit_flight(int view, std::string* out)
{
  FlightInstall in;
  sim_start_options o;
  o.clock_ms = kCockpitClockMs;
  if (!in.make() || !SIM_start_here(in, o)) return false;
  FLIGHT_log_sets();
  mnw.Bdisk[15] = 1;  // angular rates
  set_dataoutput_params();
  SIM_frames(5);

  // The default airliner 10 nm out on the approach, its plan on the GPS and
  // the lateral navigation.
  init_flt_0(START_AIRPORT, START_APPR_10NM);
  APPLICATION_handlemenu(view);
  // The mouse flies the yoke about the view's own centre, which differs
  // between the views: here it leaves the yoke to the autopilot.
  mnw.mouse_is_joy = 0;
  stg.battery = stg.avionics = 1;
  SIM_frames(2);
  three_entry_plan();
  nav.HSIsel = 2;
  holds_engaged(AP_HNAV_ARMED);
  int active = nav.fms_next_index;
  for (int n = 0; n < kPlanFrames; ++n) {
    SIM_frames(1);
    if (nav.fms_next_index == active) continue;
    active = nav.fms_next_index;
    *out += "passed " + std::to_string(active) + " at " + std::to_string(n) + "\n";
  }

  // The orbiter 40 nm out on its re-entry: the horizontal display points the
  // heading hold at the approach's next fix.
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + kOrbiter).c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "Shuttle Orbiter.acf");
  if (!load_plane(0)) return false;
  APPLICATION_handlemenu(kReentryNear);
  APPLICATION_handlemenu(view);
  mnw.mouse_is_joy = 0;
  stg.battery = stg.avionics = 1;
  SIM_frames(1);
  orbiter_short_of_the_first_fix();
  SIM_frames(1);
  holds_engaged(AP_HDNG_HOLD);
  int fixes = 0;
  for (int n = 0; n < kOrbiterFrames; ++n) {
    SIM_frames(1);
    const int now = ORB_horz.has_HACfix1 + ORB_horz.has_HACfix2 + ORB_horz.has_finalapp;
    if (now != fixes) *out += "fixes " + std::to_string(now) + " at " + std::to_string(n) + "\n";
    fixes = now;
    if (n % 10 == 0) *out += "hold " + std::to_string(nav.hdg_hold_mag) + " at " + std::to_string(n) + "\n";
  }
  dat.flush();
  *out += "Data.out\n" + in.read("Data.out");
  return true;
}

TEST(ViewsDisplay, CockpitStepsTheSameInThePanelViewAndTheChaseView)
{
  {
    FlightInstall probe;
    if (!probe.make()) GTEST_SKIP() << "no simulator in the build";
  }
  const sim_child panel = SIM_child_start([](std::string* out) { return cockpit_flight(kPanelView, out); }, 900);
  const sim_child chase = SIM_child_start([](std::string* out) { return cockpit_flight(kChaseView, out); }, 900);
  std::string in_panel, in_chase, why;
  ASSERT_TRUE(SIM_child_finish(panel, &in_panel, &why)) << "panel view: " << why;
  ASSERT_TRUE(SIM_child_finish(chase, &in_chase, &why)) << "chase view: " << why;
  const size_t log_p = in_panel.find("Data.out\n"), log_c = in_chase.find("Data.out\n");
  ASSERT_NE(log_p, std::string::npos);
  ASSERT_NE(log_c, std::string::npos);
  const std::string events = in_panel.substr(0, log_p);
  std::printf("%s", events.c_str());
  // All three entries passed, in the same frames in both views.
  EXPECT_NE(events.find("passed 3 at"), std::string::npos) << events;
  // The orbiter's display steered: it passed the first fix and turned the
  // heading hold on to the next one.
  EXPECT_NE(events.find("fixes 1 at"), std::string::npos) << events;
  std::vector<float> holds;
  for (size_t at = events.find("hold "); at != std::string::npos; at = events.find("hold ", at + 1))
    holds.push_back(std::strtof(events.c_str() + at + 5, nullptr));
  ASSERT_GE(holds.size(), 2u) << events;
  const float turned = std::remainder(holds.back() - holds.front(), 360.0f);
  EXPECT_GT(std::fabs(turned), 10.0f) << "the display did not move the heading hold\n" << events;
  // The same events at the same frames in both views.
  EXPECT_EQ(in_chase.substr(0, log_c), events);
  EXPECT_GT(in_panel.size() - log_p, 2000u) << "too little logged";
  // And the same "Data.out", row by row.
  const std::string a = in_panel.substr(log_p), b = in_chase.substr(log_c);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i < a.size() || i < b.size()) {
    const size_t line = a.rfind('\n', i);
    const size_t from = line == std::string::npos ? 0 : line + 1;
    ADD_FAILURE() << "the chase view's log differs from the panel view's in row "
                  << std::count(a.begin(), a.begin() + static_cast<long>(from), '\n') << ":\n"
                  << a.substr(from, 300) << "\n"
                  << b.substr(from, 300);
  }
}

}  // namespace
