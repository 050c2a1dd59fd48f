// Landing the light single by the key table's keys, read back from
// "Data.out": the approach start (3 nm out on runway 05R at Edwards, flaps
// half, at the reference speed), the autopilot's keys for the approach
// (heading target and hold, airspeed hold) with the throttle brought back
// (F1), the airspeed hold off, the throttle closed and the yoke back (keypad
// 2) for the flare, then the maximum brakes (v) to a stop. The script's clock line makes every frame
// 40 ms of simulated time (the flight model's frame well inside its 80 ms
// bound), so the frames below are simulated seconds on any machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HL_TYPES.h"
#include "MENUS.h"
#include "flight_install.h"
#include "integ_wrl_local.h"
#include "plat_events.h"

namespace {

constexpr const char* kAircraft = "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";
constexpr double FT = 0.3048, FPM_LIMIT = 600.0, DEG = 3.14159265358979323846 / 180.0;
// Edwards: runway 05R, 5.1 km of pavement 91 m wide on a dry lake, with the
// desert flat for miles on its approach.
constexpr const char* kAirport = "KEDW";
constexpr const char* kRunway = "05R";
constexpr double APT_LAT = 34.905, APT_LON = -117.884;
constexpr int FRAME_MS = 40;
constexpr int frame(double s) { return static_cast<int>(s * 1000.0 / FRAME_MS + 0.5); }

// The pilot's inputs, in simulated seconds after the approach start is
// chosen from the menu (kStart).
constexpr double kStart = 0.8;
constexpr int kSpeedHold = 7;        // frames after the start: airspeed hold grabs the speed then
constexpr double kCarbHeat = 4.5;
constexpr double kPowerBack = 10.0;  // the throttle from 75% to 25%: the descent
constexpr int kPowerPresses = 10;
constexpr double kFlare = 206.0;     // some 12 ft up: speed hold off, throttle closed, the yoke back
constexpr int kFlarePull = 2;        // keypad 2 presses, 5% of the travel each
constexpr double kBrakes = 213.0;    // the maximum brakes, a few seconds after the wheels touch
constexpr double kQuit = 260.0;

// The general preferences of the landing: the light single at Edwards, its
// data logged, and the air calm. A gust's sink rate in the last seconds
// would decide the touchdown as much as the script: in the seed's turbulence
// the descent's vertical speed swung between 100 and 770 ft/min and the speed
// hold's pitch between 0 and 9 degrees, and flares a second or two apart
// touched down at 170 to 1310 ft/min. The steady winds are calm too: the
// heading hold keeps the heading, not the track, and the seed's light
// crosswind drifted the approach 85 m to the side of the centre line over
// its 8 km.
void set_up_flight()
{
  FLIGHT_log_sets();
  mnw.Bdisk[19] = 1;  // local position, metres
  std::snprintf(msc.apt_id_str, sizeof msc.apt_id_str, "%s", kAirport);
  msc.lcl_rwy_ram = 0;
  msc.backwards = 0;
  const std::string path = app_path + kAircraft;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", path.substr(path.rfind(':') + 1).c_str());
  for (int l = 0; l < 3; ++l) {
    atm.set_turb_inc[l] = 0.0f;
    atm.set_shear_spd_kts[l] = 0.0f;
    atm.set_wind_spd_kts[l] = 0.0f;
  }
}

std::string approach_menu(int menu_code, int t0)
{
  return "0 clock " + std::to_string(FRAME_MS) + "\n0 seed 1\n" + std::to_string(t0) + " menu " + std::to_string(menu_code) +
         "\n";
}

// The heading target wound (K up, k down) from north, where the approach
// start leaves it, to the runway's magnetic heading, then heading hold (H)
// on it, with no wings leveller first: the mode steers to the target, and
// with the wings leveller engaged first the single drifted left of the
// runway before heading hold took over.
std::string heading_hold(int f, double rwy_true)
{
  const int bug_to = static_cast<int>(std::lround(rwy_true + WRL_mag_var_at(APT_LAT, APT_LON)));
  int turns = bug_to % 360;
  if (turns > 180) turns -= 360;
  if (turns < -180) turns += 360;
  std::string s;
  for (int k = 0; k < std::abs(turns); ++k, f += 2) s += turns > 0 ? SCRIPT_shift_key(f, 'K') : SCRIPT_key(f, 'K');
  return s + SCRIPT_shift_key(f, 'H');
}

// The approach flown on the autopilot's speed hold: the elevator keeps the
// speed grabbed at the press, so with the throttle fixed the aircraft settles
// on a steady descent (25% gives some 310 ft/min at 56 KIAS with half flaps; 35% only 225),
// needing no vertical speed to be caught at the right frame. The heading hold
// keeps it on the centre line. For the flare the speed hold goes off (the
// heading hold stays on until the wheels touch, which ends every mode), the
// throttle closes and the yoke comes back a little; the brakes follow after
// touchdown.
std::string landing_script(int menu_code, double rwy_true)
{
  const int t0 = frame(kStart);
  std::string s = approach_menu(menu_code, t0);
  s += heading_hold(t0 + 1, rwy_true);
  s += SCRIPT_shift_key(t0 + kSpeedHold, 'S');
  s += SCRIPT_shift_key(t0 + frame(kCarbHeat), 'C');  // carburettor heat for the low-power descent
  const int power = t0 + frame(kPowerBack);
  for (int k = 0; k < kPowerPresses; ++k) s += SCRIPT_key(power + 2 * k, PLAT_VK_F1);
  const int flare = t0 + frame(kFlare);
  s += SCRIPT_shift_key(flare, 'S');
  for (int k = 0; k < 12; ++k) s += SCRIPT_key(flare + 2 + 2 * k, PLAT_VK_F1);
  for (int k = 0; k < kFlarePull; ++k) s += SCRIPT_key(flare + 3 + 2 * k, PLAT_VK_NUMPAD0 + 2);
  s += SCRIPT_key(t0 + frame(kBrakes), 'V');
  s += std::to_string(t0 + frame(kQuit)) + " menu " + std::to_string(MNU_QUIT) + "\n";
  return s;
}

// The flight read back: the track, the local position and the region.
struct Flown {
  FlightTrack tr;
  std::vector<double> x, z, brake;
  float lat_sou = 0, lon_wes = 0;
};

bool read_flight(const std::string& data_out, Flown* f)
{
  const DataTable t = DATA_parse(data_out);
  const int cx = t.col("____x"), cz = t.col("____z"), clat = t.col("lat_o"), clon = t.col("lon_o");
  const int cb = t.col("wbrak");
  if (!FLIGHT_track(t, &f->tr) || cx < 0 || cz < 0 || clat < 0 || clon < 0 || cb < 0 || t.rows.empty()) return false;
  for (const std::vector<double>& r : t.rows) {
    f->x.push_back(r[cx]);
    f->z.push_back(r[cz]);
    f->brake.push_back(r[cb]);
  }
  f->lat_sou = static_cast<float>(t.rows[0][clat]);
  f->lon_wes = static_cast<float>(t.rows[0][clon]);
  return true;
}

class LandingDisplay : public testing::Test {
protected:
  // A first start, then the light single chosen and the data sets logged;
  // the preferences' airport set to Edwards, so that the start menus list
  // its runways; the menu item of the approach to runway 05R.
  void SetUp() override
  {
    if (!in_.make()) GTEST_SKIP() << "no simulator in the build";
    // The first start writes the preferences the landing starts from (on
    // the machine's own clock the landing's first seconds ran at frame
    // periods from the machine's speed and winds from its uptime, and no two
    // runs flew alike).
    const FlightRun first = in_.first_start_untouched(FRAME_MS);
    ASSERT_EQ(first.exit_status, 0) << first.std_err;
    in_.edit_preferences(set_up_flight);
    // The start stands 10 m inside the runway's end, where the region's
    // airport list is made.
    RunwayPlace centre;
    ASSERT_TRUE(FLIGHT_runway(in_, kAirport, kRunway, 0.0f, 0.0f, &centre));
    const int lcl = FLIGHT_local_airport(in_, kAirport, kAirport);
    ASSERT_GE(lcl, 0);
    // The approach band's item: airport menu x 300, then two entries a
    // runway (its number's end first).
    menu_code_ = vfr1 + 300 * lcl + 2 * centre.index;
    // Its heading in the local axes of the region the simulator flies in,
    // whose north the simulator's headings (and so the heading target) are
    // taken from: the directions of the one placed at the origin above are
    // turned by the meridians' convergence (340 there, 058.2 in the flight's
    // region, 059 in the region whose corner is the airport's whole degrees).
    RunwayPlace here;
    float lat_sou, lon_wes;
    FLIGHT_region_corner(APT_LAT, APT_LON, &lat_sou, &lon_wes);
    ASSERT_TRUE(FLIGHT_runway(in_, kAirport, kRunway, lat_sou, lon_wes, &here));
    rwy_true_ = std::atan2(here.dir_x, -here.dir_z) / DEG;
  }
  // Runs the script and reads the flight; the runway placed in its region.
  void fly(const std::string& script, int limit_s)
  {
    run_ = in_.run(script, limit_s, FLIGHT_UNDRAWN);  // only the logs are read
    ASSERT_TRUE(read_flight(run_.data_out, &f_)) << run_.data_out.substr(0, 600);
    ASSERT_TRUE(FLIGHT_runway(in_, kAirport, kRunway, f_.lat_sou, f_.lon_wes, &rwy_));
    // The approach start: the first row well above the airport.
    while (a0_ < f_.tr.size() && f_.tr.msl[a0_] < rwy_.apt_ft + 500.0) ++a0_;
    ASSERT_LT(a0_, f_.tr.size()) << "no approach start";
    if (std::getenv("ZN_TRACK")) print_track();
    ASSERT_EQ(run_.exit_status, 0) << run_.std_err;
  }
  void offset(size_t i, double* along, double* across) const
  {
    FLIGHT_runway_offset(rwy_, f_.x[i], f_.z[i], along, across);
  }
  void print_track() const
  {
    const FlightTrack& tr = f_.tr;
    for (size_t i = a0_; i < tr.size(); i += 10) {
      double along, across;
      offset(i, &along, &across);
      std::printf("%6.1f s  gs %5.1f kt  agl %6.1f ft  vvi %6.0f ft/min  hdg %5.1f  along %7.0f m  across %6.1f m\n",
                  tr.t[i] - tr.t[a0_], tr.gs[i], tr.agl[i], tr.vvi[i], tr.hdg[i], along, across);
    }
  }
  FlightInstall in_;
  int menu_code_ = 0;
  double rwy_true_ = 0.0;
  FlightRun run_;
  Flown f_;
  RunwayPlace rwy_;
  size_t a0_ = 0;
};

// The start itself: 3 nm before the runway's end on its centre line, 291 m
// (a three-degree path) above the airport, heading down the runway at
// about the reference speed.
TEST_F(LandingDisplay, ApproachStartsThreeMilesOutOnTheGlidePath)
{
  const int t0 = frame(kStart);
  fly(approach_menu(menu_code_, t0) + std::to_string(t0 + frame(2.0)) + " menu " + std::to_string(MNU_QUIT) + "\n",
      120);
  double along, across;
  offset(a0_, &along, &across);
  EXPECT_NEAR(along, -0.5 * rwy_.len + 10.0 - 5556.0, 30.0);
  EXPECT_NEAR(across, 0.0, 10.0);
  // The start is raised along the region's vertical, which leans away from
  // the local one with the distance from the region's centre (some 0.2 to
  // 0.4 degrees here): 8 km from the long runway's centre that puts it up to
  // 50 m off the three-degree line.
  EXPECT_NEAR(f_.tr.msl[a0_] - rwy_.apt_ft, 291.0 / FT, 200.0);
  EXPECT_LT(FLIGHT_heading_diff(f_.tr.hdg[a0_], std::atan2(rwy_.dir_x, -rwy_.dir_z) / DEG), 2.0);
  EXPECT_GT(f_.tr.gs[a0_], 45.0);
  EXPECT_LT(f_.tr.gs[a0_], 75.0);
}

// The landing: touchdown inside the runway's ends and edges at less than
// 600 ft/min, the roll-out braked to a stop on the pavement, and no crash
// (a crash puts the aircraft back at the runway's start with its brakes set
// and may say why on the program's error stream).
//
// What the flight shows (40 ms frames, seed 1): the speed hold grabs 55
// KIAS and, the throttle at 25% from 10 s, keeps about 53 KIAS and 340
// ft/min down. The start trims the rudder, so the heading hold keeps the
// heading the whole magnetic degree it is wound to gives, 058.7 to 058.9
// true against the runway's 058.2, and the track drifts to 33 m right of the
// centre line over the 8 km. The flare at 12 ft: touchdown at 208.8 s, 394 m
// past the runway's end, 33 m off its centre line, at 226 ft/min; the brakes
// at 213 s stop it 245 m on, 41 m off the centre line (the nose wheel follows
// the rudder trim right). Rolled on at 25% power and braked only at 233 s,
// the roll-out crossed the edge (45.8 m off, against the half-width 45.7)
// before the brakes came on. At 35% the single came down at only 225 ft/min
// and was still 336 ft up at the flare.
TEST_F(LandingDisplay, LightSingleLandsOnTheRunwayAndBrakesToAStop)
{
  fly(landing_script(menu_code_, rwy_true_), 480);
  if (HasFatalFailure()) return;
  const FlightTrack& tr = f_.tr;
  for (const char* crash : {"at time of impact", "You busted"}) {
    EXPECT_EQ(run_.std_err.find(crash), std::string::npos) << run_.std_err;
  }
  // No jump: each row within reach of the speed it flew at (a crash's reset
  // moves the aircraft kilometres at once).
  for (size_t i = a0_ + 1; i < tr.size(); ++i) {
    const double moved = std::hypot(f_.x[i] - f_.x[i - 1], f_.z[i] - f_.z[i - 1]);
    ASSERT_LT(moved, 0.5144 * std::max(tr.gs[i], tr.gs[i - 1]) * (tr.t[i] - tr.t[i - 1]) + 15.0)
        << "a jump at " << tr.t[i] - tr.t[a0_] << " s";
  }
  // At rest at the end, standing on the gear: the height of the reference
  // point above the ground then; touchdown is the first row within a foot
  // of it, its sink rate the steepest of the half second before.
  const double rest_agl = tr.agl.back();
  EXPECT_LT(tr.gs.back(), 0.5) << "still rolling";
  EXPECT_GT(f_.brake.back(), 0.9) << "stopped without the brakes";
  size_t td = a0_;
  while (td < tr.size() && tr.agl[td] > rest_agl + 1.0) ++td;
  ASSERT_LT(td, tr.size()) << "no touchdown";
  double sink = 0.0;
  for (size_t i = td; i > a0_ && tr.t[i] > tr.t[td] - 0.5; --i) sink = std::min(sink, tr.vvi[i]);
  double td_along, td_across;
  offset(td, &td_along, &td_across);
  double end_along, end_across;
  offset(tr.size() - 1, &end_along, &end_across);
  std::printf("touchdown %.0f m along the runway from its end, %.1f m off its centre line, %.0f ft/min, at %.1f s; "
              "stopped %.0f m on, %.1f m off the centre line, at %.1f s\n",
              td_along + 0.5 * rwy_.len, td_across, sink, tr.t[td] - tr.t[a0_], end_along - td_along, end_across,
              tr.t.back() - tr.t[a0_]);
  EXPECT_GT(sink, -FPM_LIMIT);
  for (size_t i = td; i < tr.size(); ++i) {
    double along, across;
    offset(i, &along, &across);
    ASSERT_LT(std::fabs(along), 0.5 * rwy_.len) << "off the runway's end at " << tr.t[i] - tr.t[a0_] << " s";
    ASSERT_LT(std::fabs(across), 0.5 * rwy_.width) << "off the runway's edge at " << tr.t[i] - tr.t[a0_] << " s";
  }
}

}  // namespace
