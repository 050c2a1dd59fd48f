// The autopilot flying a simple aircraft in closed loop: a point mass with a
// pitch-attitude short period and a roll-rate response, integrated in the
// test. The plant stands in for the full flight model, so these tests show
// the control laws and mode logic, not the aircraft's own aerodynamics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "autopilot.h"
#include "test_autopilot_fixture.h"

namespace {

constexpr float G = 9.8f;
constexpr float V0 = 60.0f;        // m/s where 4 degrees of incidence lifts the weight
constexpr float ALPHA0 = 4.0f;     // degrees
constexpr float THRUST_PER_THRO = 0.2f;  // thrust over weight at full throttle

// Longitudinal and lateral point-mass plant. The elevator sets the incidence
// the short period settles to; the aileron sets the roll rate.
struct Plant {
  float V = V0, gam = 0.0f, the = ALPHA0, q = 0.0f, h = 1500.0f;
  float phi = 0.0f, P = 0.0f, psi = 90.0f;
  float east = 0.0f, north = 0.0f;  // position, m
  float max_bank = 0.0f;
  float max_excess = -90.0f;  // largest bank beyond the standard-rate bank at the speed of the moment
  float max_fd_excess = -90.0f;  // the same for the director's bank command

  float alpha() const { return the - gam * 57.29578f; }

  // Instruments and state the autopilot reads, exact and without lag.
  void sense() const
  {
    flt_struct& f = flt[0];
    f.V_msc = V;
    f.v_ind_kts = V * con.msctokts;
    f.h_ind_ft = h * con.mtrstoft;
    f.vvi_ind_fpm = V * std::sin(gam) * con.msctofpm;
    f.the = the;
    f.the_ind[0] = f.the_ind[1] = the;
    f.alpha = alpha();
    f.Q = q;
    f.phi = phi;
    f.phi_ind[0] = f.phi_ind[1] = phi;
    f.P = P;
    f.psi_ind_mag[0] = f.psi_ind_mag[1] = psi;
    f.y_agl_mtr = h;
    f.dob_y = h;
    f.g_nrml = lift_ratio();
  }

  float standard_bank() const { return std::atan(V * 3.0f * con.degtorad / con.g) * con.radtodeg; }

  float lift_ratio() const { return (V / V0) * (V / V0) * alpha() / ALPHA0; }

  void step(float dt)
  {
    const flt_struct& f = flt[0];
    max_fd_excess = std::max(max_fd_excess, std::fabs(nav.fd_roll) - standard_bank());
    // Short period: incidence toward 4 + 8 degrees per unit of elevator.
    const float alpha_cmd = ALPHA0 + 8.0f * f.FC_ptch;
    const float qdot = 4.0f * (alpha_cmd - alpha()) - 3.0f * q;
    const float n = lift_ratio();
    const float drag = 0.06f * (V / V0) * (V / V0) + 0.04f * n * n * (V0 / V) * (V0 / V);
    const float thrust = THRUST_PER_THRO * f.CONT_thro_ref[0];
    const float bank = phi * 0.01745329f;
    V += G * (thrust - drag - std::sin(gam)) * dt;
    gam += G / V * (n * std::cos(bank) - std::cos(gam)) * dt;
    q += qdot * dt;
    the += q * dt;
    h += V * std::sin(gam) * dt;
    east += V * std::cos(gam) * std::sin(psi * 0.01745329f) * dt;
    north += V * std::cos(gam) * std::cos(psi * 0.01745329f) * dt;
    // Roll: aileron to a roll rate of 60 deg/s per unit, 0.3 s lag.
    P += (60.0f * f.FC_roll - P) / 0.3f * dt;
    phi += P * dt;
    psi = std::fmod(psi + G * std::tan(bank) / V * 57.29578f * dt + 360.0f, 360.0f);
    max_bank = std::max(max_bank, std::fabs(phi));
    max_excess = std::max(max_excess, std::fabs(phi) - standard_bank());
  }
};

class AutopilotFlight : public AutopilotTest {
protected:
  void SetUp() override
  {
    AutopilotTest::SetUp();
    tune_autopilot();
    flt[0].CONT_thro_ref[0] = 0.5f;
    nav.mode_fdir = AP_FDIR_SERVOS;
  }

  // One frame: sense, the autopilot, the plant over the frame period.
  void fly(Plant& a, float seconds)
  {
    const int frames = static_cast<int>(seconds / TEST_PRD_FM + 0.5f);
    for (int i = 0; i < frames; ++i) {
      a.sense();
      update_autopilot(0);
      a.step(TEST_PRD_FM);
      mnw.totl_time += TEST_PRD_FM;
    }
  }
};

TEST_F(AutopilotFlight, AltitudeHoldWithAutothrottleSettlesWithin120Seconds)
{
  // Disturbed start: 10 kt slow, climbing 300 ft/min, targets dialled.
  Plant a;
  a.V = V0 - 10.0f * con.ktstomsc;
  a.gam = 300.0f * con.fpmtomsc / a.V;
  nav.alt_hold_ft_dial = a.h * con.mtrstoft;
  veh[0].has_asi_set = 1;
  nav.asi_hold_kts_mac = 120.0f;
  nav.mode_thro = AP_THRO_SPEED;
  nav.mode_alt_ = AP_ALT_HOLD;
  fly(a, 120.0f);
  // The last ten seconds stay settled.
  for (int i = 0; i < 10; ++i) {
    fly(a, 1.0f);
    EXPECT_LT(std::fabs(a.V * std::sin(a.gam) * con.msctofpm), 50.0f) << "second " << 120 + i;
    EXPECT_NEAR(a.V * con.msctokts, 120.0f, 2.0f) << "second " << 120 + i;
  }
  EXPECT_NEAR(a.h * con.mtrstoft, nav.alt_hold_ft_use, 100.0f);
  EXPECT_EQ(nav.mode_alt_, AP_ALT_HOLD);
  EXPECT_EQ(nav.mode_thro, AP_THRO_SPEED);
}

// With an altitude selector the dialled altitude stays the target after the
// capture; without one, altitude hold grabs the altitude of the capture.
TEST_F(AutopilotFlight, LevelChangeCapturesWithin150FeetAndHoldsWithTheAutothrottle)
{
  for (const int has_alt_set : {1, 0}) {
    SetUp();
    Plant a;
    veh[0].has_alt_set = has_alt_set;
    nav.alt_hold_ft_dial = a.h * con.mtrstoft + 1000.0f;
    nav.mode_alt_ = AP_ALT_LEVEL_CHANGE;  // speed on pitch; the entry grabs the present speed
    flt[0].CONT_thro_ref[0] = 0.9f;       // climb power
    float capture_h_ft = 0.0f;
    for (int s = 0; s < 240 * 25 && nav.mode_alt_ != AP_ALT_HOLD; ++s) {
      fly(a, TEST_PRD_FM);
      capture_h_ft = flt[0].h_ind_ft;
    }
    ASSERT_EQ(nav.mode_alt_, AP_ALT_HOLD) << has_alt_set;
    EXPECT_LT(std::fabs(nav.alt_hold_ft_dial - capture_h_ft), 150.0f) << has_alt_set;
    EXPECT_GT(nav.alt_hold_ft_dial - capture_h_ft, 100.0f) << "captured early, not on arrival";
    EXPECT_EQ(nav.mode_thro, AP_THRO_SPEED) << "the capture turns the autothrottle on";
    fly(a, 90.0f);
    const float target = has_alt_set ? nav.alt_hold_ft_dial : capture_h_ft;
    EXPECT_NEAR(nav.alt_hold_ft_use, target, has_alt_set ? 0.0f : 5.0f) << has_alt_set;
    EXPECT_NEAR(a.h * con.mtrstoft, target, 60.0f) << has_alt_set;
    EXPECT_LT(std::fabs(a.V * std::sin(a.gam) * con.msctofpm), 50.0f) << has_alt_set;
  }
}

// The bank of a standard-rate turn at the plant's speed bounds every turn.
TEST_F(AutopilotFlight, HeadingHoldNeverBanksBeyondTheStandardRateBank)
{
  struct Case { float speed_ms, from, to; };
  const Case cases[] = {{60.0f, 90.0f, 200.0f}, {60.0f, 90.0f, 350.0f}, {40.0f, 10.0f, 300.0f}, {90.0f, 270.0f, 300.0f}};
  for (const Case& c : cases) {
    SetUp();
    Plant a;
    a.V = c.speed_ms;
    a.the = ALPHA0 * (V0 / c.speed_ms) * (V0 / c.speed_ms);  // level at this speed
    a.psi = c.from;
    nav.alt_hold_ft_dial = a.h * con.mtrstoft;
    nav.mode_alt_ = AP_ALT_HOLD;
    veh[0].has_hdg_set = 1;
    veh[0].has_asi_set = 1;
    nav.hdg_hold_mag = c.to;
    nav.asi_hold_kts_mac = c.speed_ms * con.msctokts;
    nav.mode_hdng = AP_HDNG_HOLD;
    nav.mode_thro = AP_THRO_SPEED;
    fly(a, 90.0f);
    const float limit = std::atan(c.speed_ms * 3.0f * con.degtorad / con.g) * con.radtodeg;
    // The command never asks for more; the roll trim integrator (at most
    // half a degree) and the roll lag carry the bank a little past it.
    EXPECT_LE(a.max_fd_excess, 1e-4f) << c.speed_ms << " m/s from " << c.from << " to " << c.to;
    EXPECT_LE(a.max_excess, 0.5f) << c.speed_ms << " m/s from " << c.from << " to " << c.to;
    // A long turn reaches the limit; the 30-degree turn at 90 m/s rolls out
    // again as its bank nears it.
    if (std::fabs(std::remainder(c.to - c.from, 360.0f)) >= 90.0f) {
      EXPECT_GT(a.max_bank, limit - 1.5f) << "a long turn reaches the limit";
    }
    EXPECT_NEAR(std::remainder(a.psi - c.to, 360.0f), 0.0f, 1.0f);
    EXPECT_NEAR(a.phi, 0.0f, 0.5f) << "wings level on the new heading";
  }
}

TEST_F(AutopilotFlight, WingLevellerRollsOutOfABank)
{
  Plant a;
  a.phi = 25.0f;
  nav.mode_hdng = AP_HDNG_LEVEL;
  fly(a, 20.0f);
  EXPECT_NEAR(a.phi, 0.0f, 0.5f);
  EXPECT_NEAR(a.P, 0.0f, 0.5f);
}

// A coupled approach on stand-in receivers computed here from the plant's
// position: a localizer course 360 with its antenna 2000 m beyond the
// threshold (one dot a degree) and a 3-degree glide slope from the threshold
// (one dot 0.14 degrees). The navigation receivers themselves are not used.
//
// The pitch integrators carry the plant's incidence, so once established
// the aircraft flies the director's pitch and sits on the glide slope (an
// integrator that bled a quarter of its value per tuning time held the
// pitch at 1.2 times the director's and the aircraft 0.2 (fd + slope) dots
// low).
TEST_F(AutopilotFlight, CoupledApproachOnStandInReceiversTracksTheCourseAndTheGlideSlope)
{
  Plant a;
  a.north = -8.0f * 1852.0f;  // 8 nm out
  a.east = 1500.0f;           // right of the course
  a.psi = 330.0f;             // intercepting
  a.h = 2000.0f * con.fttomtrs;
  veh[0].has_asi_set = veh[0].has_alt_set = veh[0].has_hdg_set = 1;
  nav.asi_hold_kts_mac = V0 * con.msctokts;
  nav.alt_hold_ft_dial = 2000.0f;
  nav.hdg_hold_mag = 330.0f;
  nav.sel_crs_mag[0] = 0.0f;
  nav.slope[0] = 3.0f;
  nav.mode_thro = AP_THRO_SPEED;
  nav.mode_alt_ = AP_ALT_HOLD;
  nav.mode_hdng = AP_HDNG_HOLD;
  nav.mode_hnav = AP_HNAV_ARMED;
  nav.mode_vnav = AP_VNAV_ARMED;
  const auto receivers = [&a] {
    const float loc_deg = std::atan2(a.east, 2000.0f - a.north) * 57.29578f;
    nav.hdef_dots[0] = -loc_deg;  // right of the course: fly left
    const float gs_deg = std::atan2(a.h, -a.north) * 57.29578f;
    nav.vdef_dots[0] = (gs_deg - 3.0f) / 0.14f;  // above the path: fly down
  };
  float worst_h = 0.0f, worst_v_off = 0.0f, worst_fd_off = 0.0f;
  bool established = false;
  while (a.h > 200.0f * con.fttomtrs && a.north < 0.0f) {
    receivers();
    a.sense();
    update_autopilot(0);
    if (nav.mode_hnav == AP_HNAV_CAPTURED && nav.mode_vnav == AP_VNAV_CAPTURED && a.north > -4.0f * 1852.0f) {
      // From 4 nm on, established.
      established = true;
      worst_h = std::max(worst_h, std::fabs(nav.hdef_dots[0]));
      worst_v_off = std::max(worst_v_off, std::fabs(nav.vdef_dots[0]));
      worst_fd_off = std::max(worst_fd_off, std::fabs(a.the - nav.fd_ptch));
    }
    a.step(TEST_PRD_FM);
    mnw.totl_time += TEST_PRD_FM;
  }
  ASSERT_TRUE(established);
  EXPECT_LE(a.h * con.mtrstoft, 200.0f) << "flown down to 200 ft";
  EXPECT_LT(worst_h, 0.5f);
  EXPECT_LT(worst_v_off, 0.05f) << "dots off the glide slope";
  EXPECT_LT(worst_fd_off, 0.05f) << "degrees off the director's pitch";
  EXPECT_EQ(nav.mode_hdng, AP_OFF) << "the course capture ends heading hold";
  EXPECT_EQ(nav.mode_alt_, AP_OFF) << "the glide-slope capture ends altitude hold";
  EXPECT_NEAR(a.V, V0, 1.5f) << "near the approach speed; at idle the plant runs a little fast";
}

}  // namespace
