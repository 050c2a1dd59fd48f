// The autopilot flying the default aircraft: each hold engaged in trimmed
// flight, its target moved as a pilot moves it, holds it within its
// tolerance after a minute without the elevator or the ailerons sitting at
// their stops (at most a second in any ten).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "HL_TYPES.h"
#include "autopilot.h"
#include "default_flight_fixture.h"

namespace {

enum class Hold { heading, altitude, vertical_speed, airspeed, pitch };

const char* hold_name(Hold h)
{
  switch (h) {
    case Hold::heading:
      return "Heading";
    case Hold::altitude:
      return "Altitude";
    case Hold::vertical_speed:
      return "VerticalSpeed";
    case Hold::airspeed:
      return "Airspeed";
    case Hold::pitch:
      return "Pitch";
  }
  return "";
}

using Case = std::tuple<int, Hold>;

// Every fixed-wing default aircraft with each hold (the rotorcraft fly
// their own tests); a sailplane holds no
// altitude for long on its own energy, so it is not asked to.
std::vector<Case> cases()
{
  std::vector<Case> out;
  for (int k = 0; k < cg_aircraft_count; ++k) {
    const cg_aircraft_struct& a = cg_aircraft[k];
    if (a.kind == CG_HELICOPTER || a.kind == CG_ORBITER || a.kind == CG_GYROPLANE) continue;
    for (Hold h : {Hold::heading, Hold::altitude, Hold::vertical_speed, Hold::airspeed, Hold::pitch}) {
      if (a.kind == CG_GLIDER && h == Hold::altitude) continue;
      out.emplace_back(k, h);
    }
  }
  return out;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info)
{
  return DF_test_name(cg_aircraft[std::get<0>(info.param)]) + "_" + hold_name(std::get<1>(info.param));
}

// The longest time (s) a command spent at its stop within any window of
// `window` seconds.
struct stop_watch {
  std::deque<int> at_stop;
  int in_window = 0, worst = 0;
  void add(float command, int window_frames)
  {
    const int s = std::fabs(command) >= 0.99f ? 1 : 0;
    at_stop.push_back(s);
    in_window += s;
    if (static_cast<int>(at_stop.size()) > window_frames) {
      in_window -= at_stop.front();
      at_stop.pop_front();
    }
    worst = std::max(worst, in_window);
  }
};

class AutopilotHolds : public DefaultFlightTest, public ::testing::WithParamInterface<Case> {
protected:
  const cg_aircraft_struct& a() const { return cg_aircraft[std::get<0>(GetParam())]; }
  Hold hold() const { return std::get<1>(GetParam()); }
};

}  // namespace

TEST_P(AutopilotHolds, HoldsItsTargetAfterAMinuteWithoutTheControlsAtTheirStops)
{
  load_type(a(), a().m_max);
  const float alt = 1500.0f;
  start_in_air(a().cruise_kt, alt, 2.0f);
  trim(a().cruise_kt, alt, 90.0f);
  flt_struct& f = flt[0];
  // Engaged by its mode as the panel's button engages it: the mode grabs its
  // target from the instruments, or, where the panel has a selector for it,
  // the pilot has dialled the present value first; then the pilot moves the
  // target.
  const veh_struct& v = veh[0];
  if (v.has_asi_set) nav.asi_hold_kts_mac = nav.km_is_mach ? f.Mach : f.v_ind_kts;
  if (v.has_hdg_set) nav.hdg_hold_mag = f.psi_ind_mag[nav.otto_dg_vac_ele & 1];
  if (v.has_vvi_set) nav.vvi_hold_fpm = f.vvi_ind_fpm;
  if (v.has_alt_set) nav.alt_hold_ft_use = nav.alt_hold_ft_dial = f.h_ind_ft;
  float target = 0.0f, tolerance = 0.0f;
  // The vertical holds fly with the wing leveller, as a pilot engages them.
  if (hold() != Hold::heading) nav.mode_hdng = AP_HDNG_LEVEL;
  switch (hold()) {
    case Hold::heading:
      nav.mode_hdng = AP_HDNG_HOLD;
      step();
      nav.hdg_hold_mag = std::fmod(nav.hdg_hold_mag + 30.0f, 360.0f);
      target = nav.hdg_hold_mag;
      tolerance = 3.0f;
      break;
    case Hold::altitude:
      nav.mode_alt_ = AP_ALT_HOLD;
      step();
      nav.alt_hold_ft_use = nav.alt_hold_ft_dial = f.h_ind_ft + 150.0f;
      target = nav.alt_hold_ft_use;
      tolerance = 50.0f;
      break;
    case Hold::vertical_speed:
      nav.mode_alt_ = AP_ALT_VVI;
      step();
      nav.vvi_hold_fpm += a().kind == CG_GLIDER ? -200.0f : 300.0f;
      target = nav.vvi_hold_fpm;
      tolerance = 100.0f;
      break;
    case Hold::airspeed:
      nav.mode_alt_ = AP_ALT_SPEED;
      step();
      nav.asi_hold_kts_mac -= 0.1f * a().cruise_kt;
      target = nav.asi_hold_kts_mac;
      tolerance = 3.0f;
      break;
    case Hold::pitch:
      nav.mode_alt_ = AP_ALT_PITCH;
      step();
      target = nav.syn_hold_deg;
      tolerance = 1.0f;
      break;
  }
  const auto held = [&] {
    switch (hold()) {
      case Hold::heading:
        return f.psi_ind_mag[nav.otto_dg_vac_ele & 1];
      case Hold::altitude:
        return f.h_ind_ft;
      case Hold::vertical_speed:
        return f.vvi_ind_fpm;
      case Hold::airspeed:
        return f.v_ind_kts;
      case Hold::pitch:
        return f.the_ind[nav.otto_ah_vac_ele & 1];
    }
    return 0.0f;
  };
  stop_watch elevator, ailerons;
  const int window = frames(10.0f);
  // Pitch hold keeps the pitch it grabbed from the moment it engages; one
  // that asks for another pitch at first swings the aircraft off it.
  float worst_pitch = 0.0f;
  fly(60.0f, [&] {
    elevator.add(f.FC_ptch, window);
    ailerons.add(f.FC_roll, window);
    worst_pitch = std::max(worst_pitch, std::fabs(f.the - target));
  });
  const float off = hold() == Hold::heading ? std::remainder(held() - target, 360.0f) : held() - target;
  EXPECT_LT(std::fabs(off), tolerance) << hold_name(hold()) << ": " << held() << " against " << target << " (pitch " << f.the << ", director " << nav.fd_ptch << ", trim " << f.elev_trim << ")";
  EXPECT_LE(elevator.worst, frames(1.0f)) << "elevator at its stop " << elevator.worst * mnw.prd_FM << " s";
  EXPECT_LE(ailerons.worst, frames(1.0f)) << "ailerons at their stop " << ailerons.worst * mnw.prd_FM << " s";
  // The true pitch, not only the instrument's: an autopilot that follows a
  // run-down horizon holds what it shows.
  if (hold() == Hold::pitch) {
    EXPECT_NEAR(f.the, target, tolerance) << "true pitch";
    EXPECT_LT(worst_pitch, 2.0f * tolerance) << "the pitch it grabbed, all the minute";
  }
  EXPECT_LT(std::fabs(f.phi), hold() == Hold::heading ? 35.0f : 10.0f) << "bank";
}

INSTANTIATE_TEST_SUITE_P(DefaultAircraft, AutopilotHolds, ::testing::ValuesIn(cases()), case_name);
