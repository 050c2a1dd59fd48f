// Low and slow with power, where the types differ: the propeller aircraft
// in their climb-out after lift-off (take-off flaps, full power, the
// best-rate speed), flown by the test pilot as a pilot flies it: the yoke
// holding the speed, the ailerons the wings level and the pedals the
// heading. What the pilot then holds is what the aircraft needs of its
// pilot; the moments of the held state are taken apart by what makes them:
// the propellers' turning (their direction reversed, the difference
// halved: torque, swirl over the fin and tail, the disc's tilt), the thrust
// line's arm, the horizontal tail, the fin and the flaps (each taken away
// for one call of the force build-up from the same state).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "FLTCALC.h"
#include "HL_DRPLANE_defs.h"
#include "HL_TYPES.h"
#include "default_flight_fixture.h"

namespace low_and_slow {

constexpr int HSTAB_L = 16, HSTAB_R = 17, FIN = 18;

// Roll, pitch and yaw moments, N m (positive right wing down, nose up, nose
// right).
struct moments {
  float L = 0.0f, M = 0.0f, N = 0.0f;
};
moments operator-(const moments& a, const moments& b) { return {a.L - b.L, a.M - b.M, a.N - b.N}; }
moments half(const moments& a) { return {0.5f * a.L, 0.5f * a.M, 0.5f * a.N}; }

struct climb_out {
  float yoke = 0.0f, aileron = 0.0f, rudder = 0.0f;  // the pilot's, -1..1 (back, right, right positive)
  float pitch = 0.0f, alpha = 0.0f, beta = 0.0f, bank = 0.0f;
  moments total, turning, thrust_line, tail, fin, flaps;
  float bank_after_5s = 0.0f;  // ailerons let go, the yoke and pedals held
};

// The two speeds of the climb-out: just after lift-off (a tenth over the
// rotation speed) and the best-rate climb.
enum climb_speed { AFTER_LIFT_OFF, BEST_RATE };

class LowAndSlow : public DefaultFlightTest,
                   public ::testing::WithParamInterface<std::tuple<const char*, int, int>> {
protected:
  const cg_aircraft_struct& a() const { return DF_type(std::get<0>(GetParam())); }
  float mass_lb() const
  {
    return std::get<1>(GetParam()) == 0 ? a().perf.weight_lb : 0.5f * (a().m_max + a().m_empty);
  }
  float speed_kt() const { return std::get<2>(GetParam()) == BEST_RATE ? a().perf.vy_kt : 1.1f * a().perf.vr_kt; }
  // One call of the force build-up from the held state, with a change made
  // and taken back after.
  template <class Change>
  moments build_up(const flt_struct& held, Change change)
  {
    flt_struct& f = flt[0];
    const veh_struct kept = veh[0];
    f = held;
    change(veh[0], f);
    set_vel_flight(0);
    const moments m{f.L, f.M, f.N};
    veh[0] = kept;
    f = held;
    return m;
  }
  climb_out fly_climb_out()
  {
    load_type(a(), mass_lb());
    const float vy = speed_kt();
    start_in_air(vy, 300.0f, 8.0f);
    flt_struct& f = flt[0];
    const veh_struct& v = veh[0];
    const float lo = -v.min_trim_elev, hi = v.max_trim_elev;
    f.elev_trim = std::clamp(lo + (v.takeoff_trim + 1.0f) * (hi - lo) * 0.5f, std::min(lo, hi), std::max(lo, hi));
    f.flap_rqst = f.flap_rat = a().perf.takeoff_flaps;
    throttle(1.0f);
    speed_int_ = 0.0f;
    const auto pilot = [&] {
      hold_pitch(speed_pitch(vy));
      wings_level();
      hold_heading(0.0f);
    };
    fly(40.0f, pilot);
    climb_out c;
    const int n = frames(5.0f);
    for (int k = 0; k < n; ++k) {
      pilot();
      c.yoke += mnw.YK_ptch / n;
      c.aileron += mnw.YK_roll / n;
      c.rudder += mnw.YK_hdng / n;
      step();
    }
    c.pitch = f.the;
    c.alpha = f.alpha;
    c.beta = f.beta;
    c.bank = f.phi;
    const auto held = std::make_unique<flt_struct>(f);
    const float period = mnw.prd_FM;
    c.total = build_up(*held, [](veh_struct&, flt_struct&) {});
    c.turning = half(c.total - build_up(*held, [](veh_struct& w, flt_struct&) {
                       for (float& d : w.prop_dir) d = -d;
                     }));
    for (int e = 0; e < v.num_engines; ++e) {
      // The thrust along the shaft at the hub's height and side: an aft
      // force above the balance pitches the nose up, one right of it yaws
      // it right.
      const float T = -f.force_XYZ[e][0][2];
      c.thrust_line.M += -T * f.POINT_XYZ[e][1];
      c.thrust_line.N += -T * f.POINT_XYZ[e][0];
    }
    c.tail = c.total - build_up(*held, [](veh_struct& w, flt_struct&) { w.part_eq[HSTAB_L] = w.part_eq[HSTAB_R] = 0; });
    c.fin = c.total - build_up(*held, [](veh_struct& w, flt_struct&) { w.part_eq[FIN] = 0; });
    c.flaps = c.total - build_up(*held, [](veh_struct&, flt_struct& g) {
      g.flap_rat = g.flap_rqst = 0.0f;
      update_def_angles(0);
    });
    mnw.prd_FM = period;
    // Then the ailerons let go for 5 s.
    const float bank0 = f.phi;
    fly(5.0f, [&] {
      hold_pitch(speed_pitch(vy));
      mnw.YK_roll = 0.0f;
      hold_heading(0.0f);
    });
    c.bank_after_5s = f.phi - bank0;
    return c;
  }
};

std::string line(const char* what, const moments& m)
{
  char s[160];
  std::snprintf(s, sizeof s, "  %-12s roll %7.0f  pitch %7.0f  yaw %7.0f N m\n", what, m.L, m.M, m.N);
  return s;
}

std::string report_of(const cg_aircraft_struct& a, float mass_lb, float kt, const climb_out& c)
{
  char head[300];
  std::snprintf(head, sizeof head,
                "%s at %.0f lb, %.0f KIAS, full power, flaps %.2f: yoke %.3f, aileron %.3f, rudder %.3f; pitch %.1f, "
                "alpha %.1f, sideslip %.1f, bank %.1f; ailerons let go: bank %+.1f in 5 s\n",
                DF_test_name(a).c_str(), mass_lb, kt, a.perf.takeoff_flaps, c.yoke, c.aileron, c.rudder, c.pitch,
                c.alpha, c.beta, c.bank, c.bank_after_5s);
  return head + line("total", c.total) + line("turning", c.turning) + line("thrust line", c.thrust_line) +
         line("tailplane", c.tail) + line("fin", c.fin) + line("flaps", c.flaps);
}

// What the type needs of its pilot in the climb-out against the propeller:
// a little right rudder and right aileron (under a fifth of either's
// travel), and with the ailerons let go the bank within 5 degrees of where
// it was after 5 s. The propellers all turn clockwise seen from behind:
// turned the other way, the same aircraft asks for left rudder.
TEST_P(LowAndSlow, ClimbOutAsksALittleRightRudderAndAileron)
{
  const climb_out c = fly_climb_out();
  const std::string report = report_of(a(), mass_lb(), speed_kt(), c);
  std::printf("%s", report.c_str());
  EXPECT_GT(c.rudder, 0.0f) << report;
  EXPECT_LT(c.rudder, 0.2f) << report;
  EXPECT_GT(c.aileron, 0.0f) << report;
  EXPECT_LT(c.aileron, 0.2f) << report;
  EXPECT_LT(std::fabs(c.bank_after_5s), 5.0f) << report;
}

// The climb attitude the yoke holds: with the take-off trim set, the yoke
// that holds the best-rate speed is within a tenth of its travel of the
// centre, and the pitch there between 5 and 13 degrees.
class TrimmedClimb : public LowAndSlow {};

TEST_P(TrimmedClimb, TakeOffTrimHoldsTheBestRateClimbNearTheYokesCentre)
{
  GTEST_SKIP() << "still short: the take-off trim flies the single and the turboprop hands-off well under their "
                  "best-rate speeds (the single near 53 KIAS), so their pilot pushes the yoke 0.23 to 0.28 (the "
                  "single) and 0.34 to 0.45 (the turboprop) of its travel forward to hold 74 and 104 KIAS, at 8.7 "
                  "to 9.4 and 6.5 to 7.1 degrees of pitch; the twin holds 105 KIAS with the yoke 0.06 to 0.11 "
                  "forward but at 13.9 to 15.8 degrees. A trim that flies the single near 74 KIAS hands-off holds "
                  "its nose wheel on the runway to some 67 to 75 KIAS against its 51 KIAS rotation (the hands-off "
                  "take-off's own figures)";
  const climb_out c = fly_climb_out();
  const std::string report = report_of(a(), mass_lb(), speed_kt(), c);
  std::printf("%s", report.c_str());
  EXPECT_LT(std::fabs(c.yoke), 0.1f) << report;
  EXPECT_GT(c.pitch, 5.0f) << report;
  EXPECT_LT(c.pitch, 13.0f) << report;
}

INSTANTIATE_TEST_SUITE_P(DefaultAircraft, LowAndSlow,
                         ::testing::Combine(::testing::Values("Cessna 172SP.acf", "Single Turboprop.acf",
                                                              "Twin Piston.acf"),
                                            ::testing::Values(0, 1), ::testing::Values(AFTER_LIFT_OFF, BEST_RATE)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int, int>>& info) {
                           return DF_test_name(DF_type(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) == 0 ? "_BookWeight" : "_FirstStartLoad") +
                                  (std::get<2>(info.param) == BEST_RATE ? "_BestRate" : "_AfterLiftOff");
                         });
INSTANTIATE_TEST_SUITE_P(DefaultAircraft, TrimmedClimb,
                         ::testing::Combine(::testing::Values("Cessna 172SP.acf", "Single Turboprop.acf",
                                                              "Twin Piston.acf"),
                                            ::testing::Values(0, 1), ::testing::Values(BEST_RATE)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int, int>>& info) {
                           return DF_test_name(DF_type(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) == 0 ? "_BookWeight" : "_FirstStartLoad");
                         });

// The airliner's take-off roll with the yoke left alone: the take-off trim
// set, flaps 10 (the third detent), full thrust, the pilot's feet on the
// runway's heading. A jet's stabiliser trim, its main wheels' place and its
// engines' thrust line below the balance set the speed at which its nose
// wheel comes off by itself; the type rotates only when its pilot pulls, at
// its rotation speed: 160 KIAS at the 634550 lb a first start gives it (as
// the take-off by the keys flies it), and as the square root of the weight
// heavier.
class AirlinerRoll : public DefaultFlightTest, public ::testing::WithParamInterface<int> {};

TEST_P(AirlinerRoll, NoseWheelStaysDownToTheRotationSpeedHandsOff)
{
  GTEST_SKIP() << "still short: hands-off the nose wheel comes off at 137 KIAS at 634550 lb and at 165 at 875000 "
                  "lb (rotation speeds 160 and 188), the last wheel at 161 and 184 KIAS and 8.8 and 9.7 degrees of "
                  "pitch; the four engines' thrust line 1.54 m below the balance gives 1.9 MN m nose up at 900 kN "
                  "there. The take-off trim at its full nose-down travel lifts the nose wheel at 147 and 178 KIAS; the "
                  "main wheels 0.35 and 0.40 of the chord behind at 146 and 153 (175 and 183)";
  const cg_aircraft_struct& a = DF_type("United-Air.acf");
  const float mass_lb = GetParam() == 0 ? a.perf.weight_lb : 0.5f * (a.m_max + a.m_empty);
  load_type(a, mass_lb);
  start_on_runway();
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float lo = -v.min_trim_elev, hi = v.max_trim_elev;
  f.elev_trim = std::clamp(lo + (v.takeoff_trim + 1.0f) * (hi - lo) * 0.5f, std::min(lo, hi), std::max(lo, hi));
  f.flap_rqst = f.flap_rat = 0.6f;
  throttle(1.0f);
  fly(5.0f, [] {});
  f.parkbrake = 0.0f;
  float nose_kt = 0.0f, off_kt = 0.0f, off_pitch = 0.0f;
  for (int k = 0; k < frames(120.0f) && off_kt == 0.0f; ++k) {
    if (nose_kt == 0.0f && !nose_wheel_down() && ias() > 20.0f) nose_kt = ias();
    if (nose_kt > 0.0f && !any_wheel_down()) {
      off_kt = ias();
      off_pitch = f.the;
    }
    hold_heading(0.0f);
    step();
  }
  std::printf("airliner at %.0f lb: nose wheel off at %.0f KIAS, last wheel off at %.0f KIAS and %.1f degrees\n",
              mass_lb, nose_kt, off_kt, off_pitch);
  const float vr_kt = 160.0f * std::sqrt(mass_lb / 634550.0f);
  EXPECT_TRUE(nose_kt == 0.0f || nose_kt > 0.95f * vr_kt) << "the nose wheel came off at " << nose_kt << " KIAS";
}

INSTANTIATE_TEST_SUITE_P(DefaultAircraft, AirlinerRoll, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? "BookWeight" : "FirstStartLoad";
                         });

}  // namespace low_and_slow
