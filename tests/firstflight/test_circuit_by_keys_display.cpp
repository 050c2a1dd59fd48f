// A circuit flown by the key table's keys alone in the light single at KSBD,
// runway 06, left-hand: the take-off, the climb straight ahead to 1,000 ft
// above the field, the crosswind, downwind, base and final legs, and a
// landing on the runway. The script's clock makes every frame 40 ms of
// simulated time and the seed fixes the weather, so a script flies the same
// way in every run; the pilot is the test itself: it flies the script up to
// the next point where a pilot looks out and decides, reads "Data.out" back,
// and presses the keys that point calls for from the frame where the log
// shows it, then flies the longer script again from the start. The flight
// is flown undrawn (only the logs are read).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "MENUS.h"
#include "flight_install.h"
#include "integ_wrl_local.h"
#include "plat_events.h"

namespace circuit_by_keys {

constexpr const char* kAircraft = "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";
constexpr const char* kAirport = "KSBD";
constexpr const char* kRunway = "06";
constexpr double kKsbdLat = 34.09, kKsbdLon = -117.24, DEG = 3.14159265358979323846 / 180.0;
constexpr int FRAME_MS = 40;
constexpr double DT = FRAME_MS / 1000.0;
constexpr int frames(double s) { return static_cast<int>(s / DT + 0.5); }

// The key table's keys the circuit is flown with.
constexpr int kThrottleDown = PLAT_VK_F1, kThrottleUp = PLAT_VK_F1 + 1;  // 5% of the travel a press
constexpr int kPull = PLAT_VK_NUMPAD0 + 2, kPush = PLAT_VK_NUMPAD0 + 8;  // the yoke 5% back, forward
constexpr int kRudderRight = PLAT_VK_NUMPAD0 + 3;
constexpr int kCentre = PLAT_VK_NUMPAD0 + 5;  // aileron and rudder centred
constexpr int kFlapsUp = PLAT_VK_OEM_4, kFlapsDown = PLAT_VK_OEM_6;  // '[' and ']'
constexpr int kBrakes = 'B', kMaxBrakes = 'V';                       // b toggles, v full brakes
// The autopilot's, with shift: H heading hold, S airspeed hold (the pitch
// flies the speed of the moment it is pressed), Z altitude hold (the height
// of the moment); k and shift+K turn the heading target a degree left and
// right.
constexpr int kHeadingHold = 'H', kSpeedHold = 'S', kAltitudeHold = 'Z', kHeadingBug = 'K';

// The take-off, fixed frames from the script's start: flaps 10, full
// throttle, the brakes off at kRelease, right rudder against the
// propeller's swing, the yoke back at the rotation speed and eased forward
// as the nose comes up, heading hold once off, airspeed hold near the
// best-rate speed.
constexpr int kRelease = 45;
struct key_input {
  int frame, vk, presses;
  bool shift = false;
};
const key_input kTakeOff[] = {
    {10, kFlapsDown, 1},  {15, kThrottleUp, 20}, {kRelease, kBrakes, 1}, {50, kRudderRight, 3},
    {380, kPull, 10},     {400, kPush, 10},      {435, kCentre, 1},      {440, kRudderRight, 3},
    {500, kPush, 2},      {765, kSpeedHold, 1, true},
};
constexpr int kHeadingHoldFrame = 425;  // 17 s: the wheels are off

// The general preferences of the circuit: the light single on runway 06 at
// KSBD, the flight's data logged with the local position, and the air calm.
// The pilot presses keys at the frames its last look at the log chose, and
// a gust's sink in the flare's seconds would decide the touchdown as much as
// the pilot does (see the landing's own test at Edwards).
float g_bug_before = 0.0f;
void set_up_flight()
{
  FLIGHT_log_sets();
  mnw.Bdisk[19] = 1;  // local position, metres
  g_bug_before = nav.hdg_hold_mag;
  std::snprintf(msc.apt_id_str, sizeof msc.apt_id_str, "%s", kAirport);
  const std::string path = app_path + kAircraft;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", path.substr(path.rfind(':') + 1).c_str());
  for (int l = 0; l < 3; ++l) {
    atm.set_turb_inc[l] = 0.0f;
    atm.set_shear_spd_kts[l] = 0.0f;
    atm.set_wind_spd_kts[l] = 0.0f;
  }
}

// The flight read back from "Data.out": the track, the indicated speed, the
// pitch, the brakes, the local position and its region's corner.
struct Flown {
  FlightTrack tr;
  std::vector<double> ias, pitch, brake, bug, x, z;
  float lat_sou = 0, lon_wes = 0;
  // The row where the brakes came off: it puts the script's frames on the
  // log's clock.
  size_t released = 0;
};

bool read_flight(const std::string& data_out, Flown* f)
{
  const DataTable t = DATA_parse(data_out);
  const int cx = t.col("____x"), cz = t.col("____z"), clat = t.col("lat_o"), clon = t.col("lon_o");
  const int cb = t.col("wbrak"), cv = t.col("_Vind,_kias"), cp = t.col("pitch,__deg"), cg = t.col("hdbug");
  if (!FLIGHT_track(t, &f->tr) || cx < 0 || cz < 0 || clat < 0 || clon < 0 || cb < 0 || cv < 0 || cp < 0 ||
      cg < 0 || t.rows.empty())
    return false;
  const FlightTrack tr = f->tr;
  *f = Flown{};
  f->tr = tr;
  for (const std::vector<double>& r : t.rows) {
    f->x.push_back(r[cx]);
    f->z.push_back(r[cz]);
    f->brake.push_back(r[cb]);
    f->ias.push_back(r[cv]);
    f->pitch.push_back(r[cp]);
    f->bug.push_back(r[cg]);
  }
  f->lat_sou = static_cast<float>(t.rows[0][clat]);
  f->lon_wes = static_cast<float>(t.rows[0][clon]);
  while (f->released < f->brake.size() && f->brake[f->released] > 0.5) ++f->released;
  return f->released < f->brake.size();
}

class CircuitByKeysDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    if (!in_.make()) GTEST_SKIP() << "no simulator in the build";
    const FlightRun first = in_.first_start_untouched(FRAME_MS);
    ASSERT_EQ(first.exit_status, 0) << first.std_err;
    in_.edit_preferences(set_up_flight);
    // Each run writes the preferences back as it quits (the heading target,
    // the weather): every run starts from the ones set here.
    prefs_ = fs::path(in_.folder()) / "Resources/Preferences";
    kept_ = fs::path(in_.folder()) / "circuit preferences";
    fs::copy(prefs_, kept_, fs::copy_options::recursive);
    script_ = "0 clock " + std::to_string(FRAME_MS) + "\n0 seed 1\n";
    for (const key_input& k : kTakeOff) press(k.frame, k.vk, k.presses, k.shift);
    // The heading target wound to the runway's magnetic heading during the
    // roll, a press every other frame, and heading hold once off.
    const int bug_to = static_cast<int>(std::lround(70.3 + WRL_mag_var_at(kKsbdLat, kKsbdLon)));
    bug_ = static_cast<int>(std::lround(g_bug_before));
    turn_bug(120, bug_to);
    press(kHeadingHoldFrame, kHeadingHold, 1, true);
  }
  void press(int frame, int vk, int presses = 1, bool shift = false)
  {
    for (int k = 0; k < presses; ++k)
      script_ += shift ? SCRIPT_shift_key(frame + 2 * k, vk) : SCRIPT_key(frame + 2 * k, vk);
  }
  // The heading target turned the short way to a magnetic heading from a
  // frame on; returns the frame after the last press.
  int turn_bug(int frame, int to_mag)
  {
    int turns = (to_mag - bug_) % 360;
    if (turns > 180) turns -= 360;
    if (turns < -180) turns += 360;
    press(frame, kHeadingBug, std::abs(turns), turns > 0);
    bug_ = ((to_mag % 360) + 360) % 360;
    return frame + 2 * std::abs(turns);
  }
  // The script so far flown up to a frame, read back.
  void fly_to(int quit_frame)
  {
    const std::string s = script_ + std::to_string(quit_frame) + " menu " + std::to_string(MNU_QUIT) + "\n";
    fs::remove_all(prefs_);
    fs::copy(kept_, prefs_, fs::copy_options::recursive);
    run_ = in_.run(s, 600, FLIGHT_UNDRAWN);
    ASSERT_EQ(run_.exit_status, 0) << run_.std_err;
    ASSERT_TRUE(read_flight(run_.data_out, &f_)) << run_.data_out.substr(0, 600);
    if (rwy_.index < 0) {
      ASSERT_TRUE(FLIGHT_runway(in_, kAirport, kRunway, f_.lat_sou, f_.lon_wes, &rwy_));
      rwy_true_ = std::atan2(rwy_.dir_x, -rwy_.dir_z) / DEG;
      field_ft_ = f_.tr.msl[0] - f_.tr.agl[0];
    }
    if (std::getenv("ZN_TRACK")) {
      std::printf("flown to frame %d\n", quit_frame);
      print_track(0, static_cast<size_t>(std::max(1, std::atoi(std::getenv("ZN_TRACK")))));
    }
  }
  // The script's frame of a row, and the first row at or after a frame.
  int frame_of(size_t row) const
  {
    return kRelease + static_cast<int>(std::lround((f_.tr.t[row] - f_.tr.t[f_.released]) / DT));
  }
  size_t row_at(int frame) const
  {
    size_t i = f_.released;
    while (i < f_.tr.size() && frame_of(i) < frame) ++i;
    return i;
  }
  // The first row from a frame on where a condition holds; fails the test
  // when the flight up to quit_frame shows none.
  size_t first_row(int from_frame, const std::function<bool(size_t)>& seen, const char* what)
  {
    for (size_t i = row_at(from_frame); i < f_.tr.size(); ++i)
      if (seen(i)) return i;
    ADD_FAILURE() << "never seen: " << what << "; the log ends at frame " << frame_of(f_.tr.size() - 1);
    return f_.tr.size();
  }
  void offset(size_t i, double* along, double* across) const
  {
    FLIGHT_runway_offset(rwy_, f_.x[i], f_.z[i], along, across);
  }
  double agl_field(size_t i) const { return f_.tr.msl[i] - field_ft_; }
  int mag(double true_deg) const
  {
    return static_cast<int>(std::lround(true_deg + WRL_mag_var_at(kKsbdLat, kKsbdLon)));
  }
  void print_track(size_t from, size_t every) const
  {
    for (size_t i = from; i < f_.tr.size(); i += every) {
      double along, across;
      offset(i, &along, &across);
      std::printf("%6.1f s  %5.1f KIAS  pitch %5.1f  %6.0f ft  vvi %6.0f  hdg %5.1f  bug %5.1f  along %6.0f m  "
                  "across %6.0f m\n",
                  f_.tr.t[i] - f_.tr.t[0], f_.ias[i], f_.pitch[i], agl_field(i), f_.tr.vvi[i], f_.tr.hdg[i],
                  f_.bug[i], along, across);
    }
  }

  FlightInstall in_;
  fs::path prefs_, kept_;
  std::string script_;
  FlightRun run_;
  Flown f_;
  RunwayPlace rwy_;
  double rwy_true_ = 0.0, field_ft_ = 0.0;
  int bug_ = 0;
};

// The circuit, decided from the log as a pilot decides it, a run for each
// point where the pilot looks out:
// 1. the climb straight ahead on the speed hold; 950 ft above the field
//    altitude hold levels it near 1,000 ft, the flaps come up, the throttle
//    back to 60%, and the heading target 90 degrees left: the crosswind
//    leg, 45 s on from the turn's start, then the downwind leg;
// 2. abeam the runway's start plus 20 s, the power back to 25% and the
//    flaps to 20, the height held while the speed falls;
// 3. through 66 KIAS the speed hold takes that speed and the aircraft
//    descends at it; 5 s on the base turn;
// 4. the final turn where the base leg is the turn's radius from the
//    extended centre line, the radius from the ground speed there and the
//    heading hold's bank (some 20 degrees);
// 5. 25 s after the final turn's start the heading target 10 degrees
//    towards the centre line for as long as the offset takes at that angle;
//    at 15 ft above the runway the flare: speed hold off, throttle closed,
//    rudder and aileron centred, the yoke a step back; 12 s after the flare
//    (some 7 s after the wheels touch) the full brakes.
// The fifth look is the last run's: the correction hardly moves the
// descent, so the flare's frame found before it still holds.
TEST_F(CircuitByKeysDisplay, LightSingleFliesALeftHandCircuitAndLandsOnTheRunway)
{
  fly_to(frames(200.0));
  if (HasFatalFailure()) return;
  const size_t top = first_row(kRelease, [&](size_t i) { return agl_field(i) > 950.0; }, "950 ft above the field");
  if (HasFailure()) return;
  const int f_top = frame_of(top);
  press(f_top, kAltitudeHold, 1, true);
  press(f_top + 2, kFlapsUp);
  press(f_top + 4, kThrottleDown, 8);
  int f = turn_bug(f_top + 25, mag(rwy_true_ - 90.0));
  const int f_crosswind = f;
  f = turn_bug(f + frames(45.0), mag(rwy_true_ + 180.0));
  const int f_downwind = f;

  fly_to(f_downwind + frames(150.0));
  if (HasFatalFailure()) return;
  const size_t abeam = first_row(
      f_downwind,
      [&](size_t i) {
        double along, across;
        offset(i, &along, &across);
        return along < -0.5 * rwy_.len;
      },
      "abeam the runway's start on the downwind leg");
  if (HasFailure()) return;
  const int f_power = frame_of(abeam) + frames(20.0);
  press(f_power, kThrottleDown, 7);
  press(f_power + 16, kFlapsDown);

  fly_to(f_power + frames(60.0));
  if (HasFatalFailure()) return;
  const size_t slow = first_row(f_power, [&](size_t i) { return f_.ias[i] < 66.0; }, "the approach speed");
  if (HasFailure()) return;
  const int f_descent = frame_of(slow);
  press(f_descent, kSpeedHold, 1, true);
  const int f_base = turn_bug(f_descent + frames(5.0), mag(rwy_true_ + 90.0));

  fly_to(f_base + frames(150.0));
  if (HasFatalFailure()) return;
  const size_t lead = first_row(
      f_base + frames(10.0),
      [&](size_t i) {
        double along, across;
        offset(i, &along, &across);
        const double v = f_.tr.gs[i] * 0.5144;
        return std::fabs(across) < v * v / (9.81 * std::tan(20.0 * DEG));
      },
      "the turn onto final");
  if (HasFailure()) return;
  const int f_final = frame_of(lead);
  const int f_final_end = turn_bug(f_final, mag(rwy_true_));

  fly_to(f_final + frames(200.0));
  if (HasFatalFailure()) return;
  const int f_look = f_final + frames(25.0);
  const size_t look = row_at(f_look);
  ASSERT_LT(look, f_.tr.size());
  double look_along, look_across;
  offset(look, &look_along, &look_across);
  const size_t flare = first_row(f_look, [&](size_t i) { return f_.tr.agl[i] < 15.0; }, "15 ft above the runway");
  if (HasFailure()) return;
  const int f_flare = frame_of(flare);
  // Towards the centre line: right of the approach's heading when left of it.
  const double cut = 10.0, v = f_.tr.gs[look] * 0.5144;
  const int hold = frames(std::fabs(look_across) / (v * std::sin(cut * DEG)));
  const int back = turn_bug(f_look, mag(rwy_true_ + (look_across < 0.0 ? cut : -cut))) + hold;
  ASSERT_LT(back + frames(5.0), f_flare) << "no time to line up before the flare";
  turn_bug(back, mag(rwy_true_));
  press(f_flare, kSpeedHold, 1, true);
  press(f_flare + 1, kCentre);
  press(f_flare + 2, kThrottleDown, 12);
  press(f_flare + 3, kPull, 1);
  // The full brakes once the nose wheel is down and the speed has fallen
  // some: braked hard at 60 KIAS, 3 s after the wheels touched, the single
  // pitched on its nose wheel and swung 50 degrees left off the runway.
  press(f_flare + frames(12.0), kMaxBrakes);

  fly_to(f_flare + frames(40.0));
  if (HasFatalFailure()) return;
  const FlightTrack& tr = f_.tr;
  for (const char* crash : {"at time of impact", "You busted"}) {
    EXPECT_EQ(run_.std_err.find(crash), std::string::npos) << run_.std_err;
  }
  // The legs: each heading held within 10 degrees of the leg's for its
  // second half, the height within 150 ft of 1,000 ft above the field on
  // the crosswind and downwind legs.
  struct leg {
    const char* name;
    int from, to;
    double heading;
    bool level;
  };
  const leg legs[] = {{"upwind", kHeadingHoldFrame + frames(10.0), f_top, rwy_true_, false},
                      {"crosswind", f_crosswind + frames(15.0), f_crosswind + frames(45.0), rwy_true_ - 90.0, true},
                      {"downwind", f_downwind + frames(15.0), f_power, rwy_true_ + 180.0, true},
                      {"base", f_base + frames(15.0), f_final, rwy_true_ + 90.0, false},
                      {"final", f_final_end + frames(15.0), f_flare, rwy_true_, false}};
  for (const leg& l : legs) {
    SCOPED_TRACE(l.name);
    ASSERT_LT(l.from, l.to);
    double worst = 0.0, lo = 1e9, hi = -1e9;
    for (size_t i = row_at((l.from + l.to) / 2); i < row_at(l.to); ++i) {
      worst = std::max(worst, FLIGHT_heading_diff(tr.hdg[i], l.heading));
      lo = std::min(lo, agl_field(i));
      hi = std::max(hi, agl_field(i));
    }
    std::printf("%-9s %5.1f to %5.1f s: heading within %.1f of %.0f, %4.0f to %4.0f ft above the field\n", l.name,
                tr.t[row_at(l.from)] - tr.t[0], tr.t[row_at(l.to)] - tr.t[0], worst,
                std::fmod(l.heading + 360.0, 360.0), lo, hi);
    EXPECT_LT(worst, 10.0);
    if (l.level) {
      EXPECT_GT(lo, 850.0);
      EXPECT_LT(hi, 1150.0);
    }
  }
  // The touchdown: the first row within a foot of the height the aircraft
  // stands at once stopped, its sink rate the steepest of the half second
  // before; on the runway, and the roll-out braked to a stop on it.
  const double rest_agl = tr.agl.back();
  EXPECT_LT(tr.gs.back(), 0.5) << "still rolling";
  size_t td = row_at(f_final);
  while (td < tr.size() && tr.agl[td] > rest_agl + 1.0) ++td;
  ASSERT_LT(td, tr.size()) << "no touchdown";
  double sink = 0.0;
  for (size_t i = td; i > 0 && tr.t[i] > tr.t[td] - 0.5; --i) sink = std::min(sink, tr.vvi[i]);
  double td_along, td_across;
  offset(td, &td_along, &td_across);
  std::printf("final looked at %.0f m off the centre line; touchdown %.0f m past the runway's start, %.1f m off "
              "its centre line, %.0f ft/min, %.0f KIAS, at %.1f s\n",
              look_across, td_along + 0.5 * rwy_.len, td_across, sink, f_.ias[td], tr.t[td] - tr.t[0]);
  EXPECT_GT(sink, -600.0);
  for (size_t i = td; i < tr.size(); ++i) {
    double along, across;
    offset(i, &along, &across);
    ASSERT_LT(std::fabs(along), 0.5 * rwy_.len) << "off the runway's end at " << tr.t[i] - tr.t[0] << " s";
    ASSERT_LT(std::fabs(across), 0.5 * rwy_.width) << "off the runway's edge at " << tr.t[i] - tr.t[0] << " s";
  }
}

}  // namespace circuit_by_keys
