// The default jets' take-off and approach speeds, flown against the
// published figures of their types (the figures and their sources in the
// content generator's table) at two weights: the figure's own and the load
// the simulator gives the aircraft at a first start. The figure is moved to
// the weight flown by the physics of a fixed lift coefficient, the speed
// with the square root of the weight. Each within 10 percent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "cg.h"
#include "default_flight_fixture.h"

// The simulator's start load (its start-up code): the weapons of the
// stations, half the fuel, half the jettisonable load and half the payload
// that would fill the aircraft up.
void INITPLN_loads(int p);

namespace {

constexpr float kSpeedsWithin = 0.10f;
constexpr float kRotationRate = 3.0f;  // deg/s, the rotation of a transport's take-off

enum speeds_weight { SPEEDS_BOOK, SPEEDS_FIRST_START };
const char* speeds_weight_name(int w) { return w == SPEEDS_BOOK ? "book weight" : "first-start load"; }

class PublishedSpeeds : public DefaultFlightTest {
protected:
  void SetUp() override
  {
    // The weapons the fighter's stations name, where the start load reads them.
    std::string err;
    ASSERT_TRUE(CG_write_weapons(dir.path().string(), &err)) << err;
    DefaultFlightTest::SetUp();
  }
  void TearDown() override
  {
    DF_sea_level_air();
    DefaultFlightTest::TearDown();
  }
  // Loads the type at the weight of the kind given (book: the figure's own
  // weight, book_lb), as the simulator's start does for a first start.
  // Returns the weight loaded, lb.
  float load_at(const cg_aircraft_struct& a, int kind, float book_lb)
  {
    load_type(a, book_lb);
    if (kind == SPEEDS_BOOK) return book_lb;
    INITPLN_loads(0);
    const flt_struct& f = flt[0];
    const veh_struct& v = veh[0];
    float kg = v.m_empty + f.m_fixed + f.m_jettison;
    for (int t = 0; t < ACF_TANKS; ++t) kg += f.m_fuel[t];
    for (int w = 0; w < ACF_WPN_STATIONS; ++w)
      if (v.wpn[w].type) kg += v.wpn[w].added_mass + v.wpn[w].total_weapon_mass_now;
    return kg / DF_LB;
  }
  struct takeoff_flown {
    float nose_up_kt = 0.0f;  // the nose wheel left the runway
    float lof_kt = 0.0f;      // the last wheel left it, for good
    float at_35ft_kt = 0.0f;  // 35 ft above it
    float overshoot = 0.0f;   // the greatest pitch past the attitude asked, deg
    float climb_yoke = 0.0f;  // the mean stick over the first 2 s off the runway (back positive)
    float thrust_share = 1.0f;  // the take-off thrust set, a share of the full thrust
  };
  // Take-off thrust against the brakes (thrust_share of the full thrust),
  // the take-off flaps, brakes released;
  // the pilot keeps the runway's heading and the wings level, the stick
  // neutral up to vr_kt, then rotates at 3 degrees a second to the take-off
  // attitude, and once off the runway on to the climb's. Lift-off counts
  // once the aircraft has stayed off the runway for a second.
  takeoff_flown fly_takeoff(float flaps, float vr_kt, float attitude_deg, float climb_deg, float thrust_share)
  {
    takeoff_flown s;
    start_on_runway();
    flt_struct& f = flt[0];
    f.flap_rqst = f.flap_rat = flaps;
    throttle(1.0f);
    fly(5.0f, [] {});
    // A reduced take-off thrust set against the brakes: the thrust goes with
    // the cube of the fan's speed, the fan's speed with the lever.
    const auto thrust = [&] {
      float t = 0.0f;
      for (int e = 0; e < veh[0].num_engines; ++e) t += f.POINT_thrust[e];
      return t;
    };
    const float full = thrust();
    for (int k = 0; k < 4 && thrust_share < 1.0f; ++k) {
      throttle(std::clamp(thro_ * std::cbrt(thrust_share * full / std::max(thrust(), 1.0f)), 0.0f, 1.0f));
      fly(4.0f, [] {});
    }
    s.thrust_share = thrust() / full;
    f.parkbrake = 0.0f;
    const double ground = f.dob_y;
    bool rotating = false;
    float yoke = 0.0f, off_since = -1.0f, t = 0.0f, yoke_sum = 0.0f;
    int yoke_n = 0;
    for (int k = 0; k < frames(120.0f) && s.at_35ft_kt == 0.0f; ++k) {
      rotating = rotating || ias() >= vr_kt;
      if (rotating) {
        // Back pressure grows until the nose comes up at the rate asked,
        // then the attitude is held: the pressure trimmed to what holds it.
        // Off the runway the attitude goes on to the climb's.
        const float err = (off_since >= 0.0f ? climb_deg : attitude_deg) - f.the;
        const float rate = std::min(kRotationRate, 0.5f * err);
        yoke = std::clamp(yoke + (0.2f * (rate - f.Q) + 0.02f * err) * mnw.prd_FM, -1.0f, 1.0f);
        mnw.YK_ptch = std::clamp(yoke + 0.02f * err - 0.05f * f.Q, -1.0f, 1.0f);
        s.overshoot = std::max(s.overshoot, f.the - (off_since >= 0.0f ? climb_deg : attitude_deg));
      }
      wings_level();
      hold_heading(0.0f);
      step();
      t += mnw.prd_FM;
      if (s.nose_up_kt == 0.0f && !nose_wheel_down() && ias() > 30.0f) s.nose_up_kt = ias();
      if (any_wheel_down()) {
        off_since = -1.0f;
        s.lof_kt = 0.0f;
      } else if (off_since < 0.0f) {
        off_since = t;
        s.lof_kt = ias();
      }
      if (off_since >= 0.0f && t - off_since < 2.0f) {
        yoke_sum += mnw.YK_ptch;
        ++yoke_n;
      }
      if (off_since >= 0.0f && (f.dob_y - ground) / DF_FT > 35.0) s.at_35ft_kt = ias();
    }
    s.climb_yoke = yoke_n > 0 ? yoke_sum / static_cast<float>(yoke_n) : 0.0f;
    return s;
  }
};

// The speed figure moved from its book weight to the weight flown.
float speed_moved(float kt, float book_lb, float lb) { return kt * std::sqrt(lb / book_lb); }

struct jet_takeoff {
  const char* type;
  float attitude_deg;  // the take-off attitude the crew rotates to on the runway
  float climb_deg;     // and once off it
  // The nose stays on the runway with the stick neutral up to the rotation.
  bool nose_waits;
  // Lighter than the figure's weight the crew sets a take-off thrust reduced
  // in the weight's proportion, as airline crews do: at the same thrust for
  // its weight the take-off runs as the book's does, its speeds moved with
  // the square root of the weight. At full thrust the lighter aircraft is
  // well past its safety speed by 35 ft.
  bool reduced_thrust;
  const char* why;
};

class JetTakeOff : public PublishedSpeeds, public ::testing::WithParamInterface<std::tuple<jet_takeoff, int>> {};

cg_aircraft_struct takeoff_type(const char* name)
{
  return std::string(name) == "Legacy Fighter" ? CG_legacy_fighter() : DF_type(name);
}

}  // namespace

// The take-off as the crew flies it: rotation at the book's speed moved to
// the weight, to the take-off attitude. The nose stays on the runway with
// the stick neutral until then (a jet's nose wheel comes off only when the
// crew pulls for it); the aircraft then leaves the runway at its lift-off
// speed and passes 35 ft at or a little above its take-off safety speed,
// each moved to the weight. With the airliners' tail volume and balance the
// fighter's nose rose by itself at full thrust near 140 KIAS, and with its
// wheels on the jets' narrow track it tipped onto a wing on the roll.
TEST_P(JetTakeOff, LeavesTheRunwayAtItsPublishedSpeeds)
{
  const jet_takeoff& c = std::get<0>(GetParam());
  const int kind = std::get<1>(GetParam());
  const cg_aircraft_struct a = takeoff_type(c.type);
  const cg_published& pub = a.perf;
  ASSERT_GT(pub.vr_kt, 0.0f) << c.type << " has no published rotation speed";
  const float lb = load_at(a, kind, pub.weight_lb);
  const float vr = speed_moved(pub.vr_kt, pub.weight_lb, lb);
  const float share = c.reduced_thrust ? std::min(1.0f, lb / pub.weight_lb) : 1.0f;
  const takeoff_flown s = fly_takeoff(pub.takeoff_flaps, vr, c.attitude_deg, c.climb_deg, share);
  std::printf("%s at its %s (%.0f lb): rotated at %.1f KIAS, nose wheel off at %.1f, lift-off at %.1f, 35 ft at "
              "%.1f; pitch up to %.1f deg past the attitude asked, stick %.2f off the runway; published, moved: "
              "lift-off %.1f, V2 %.1f; thrust %.2f of full\n",
              c.type, speeds_weight_name(kind), lb, vr, s.nose_up_kt, s.lof_kt, s.at_35ft_kt, s.overshoot,
              s.climb_yoke, speed_moved(pub.vlof_kt, pub.weight_lb, lb), speed_moved(pub.v2_kt, pub.weight_lb, lb), s.thrust_share);
  SCOPED_TRACE(c.why);
  ASSERT_GT(s.at_35ft_kt, 0.0f) << "never 35 ft up";
  if (c.nose_waits) {
    EXPECT_GE(s.nose_up_kt, 0.97f * vr) << "the nose rose before the rotation";
  }
  EXPECT_LT(s.overshoot, 3.0f) << "the rotation ran away from the crew";
  // Off the runway and gathering speed the aircraft is past its hands-off
  // speed: holding the attitude takes no back pressure, rather a little
  // forward. Rigged as the fighter was, its trim holding it hands-off only
  // near 440 KIAS, the stick had to be held a third back there.
  EXPECT_LT(s.climb_yoke, 0.15f) << "the stick held back off the runway";
  if (pub.vlof_kt > 0.0f) {
    const float want = speed_moved(pub.vlof_kt, pub.weight_lb, lb);
    EXPECT_NEAR(s.lof_kt, want, kSpeedsWithin * want) << "lift-off";
  }
  if (pub.v2_kt > 0.0f) {
    const float want = speed_moved(pub.v2_kt, pub.weight_lb, lb);
    EXPECT_NEAR(s.at_35ft_kt, want, kSpeedsWithin * want) << "35 ft above the runway";
  }
}

const jet_takeoff kTakeOffs[] = {
    {"United-Air.acf", 10.0f, 15.0f, true, true,
     "the airliner's tail clears the runway up to about 11 degrees on its main wheels; it climbs away at 15"},
    {"Legacy Fighter", 12.0f, 12.0f, true, false, "the fighter rotates to about 12 degrees and climbs away there"},
};

INSTANTIATE_TEST_SUITE_P(DefaultJets, JetTakeOff,
                         ::testing::Combine(::testing::ValuesIn(kTakeOffs),
                                            ::testing::Values(SPEEDS_BOOK, SPEEDS_FIRST_START)),
                         [](const ::testing::TestParamInfo<std::tuple<jet_takeoff, int>>& i) {
                           std::string n = std::get<0>(i.param).type;
                           n = n.substr(0, n.find('.'));
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n + (std::get<1>(i.param) == SPEEDS_BOOK ? "_BookWeight" : "_FirstStartLoad");
                         });

namespace {

class LandingApproach : public PublishedSpeeds, public ::testing::WithParamInterface<int> {
protected:
  // The 1-g stall in the landing configuration: from trimmed flight at 1.3
  // times the stall speed the approach speed gives, idle thrust, gear down,
  // the pilot holds the height with the stick (the speed bleeds off about a
  // knot a second) and the wings level until the stick reaches its stop.
  // The greatest lift coefficient flown gives the speed at which the lift
  // just carries the weight, read as the airspeed indicator reads it at
  // that angle of attack (as the Published stall does).
  float stall_kias(float flaps, float guess_kt, float lb)
  {
    start_in_air(1.3f * guess_kt, 1500.0f, 4.0f);
    flt_struct& f = flt[0];
    f.gear_handle = 1;
    for (int g = PART_GEAR_FIRST; g < ACF_PARTS; ++g) veh[0].gear_deploy[g] = 1.0f;
    f.flap_rqst = f.flap_rat = flaps;
    trim(1.3f * guess_kt, 1500.0f, 60.0f);
    throttle(0.0f);
    const float weight = lb * DF_LB * con.lcl_g;
    // Any reference area gives the same speed: the lift coefficient is taken
    // on one square metre.
    const stall_reach r = hold_height_to_stall(weight, 120.0f);
    const float cl_max = r.cl_area, alpha_at = r.alpha_at;
    if (cl_max <= 0.0f) return 0.0f;
    return std::sqrt(2.0f * weight / (1.225f * cl_max)) / DF_KT * std::cos(alpha_at * con.degtorad);
  }
};

}  // namespace

// The approach speed: the reference speed a crew flies the final approach
// at is 1.23 times the 1-g stall speed in the landing configuration, and
// the published approach speed 5 kt over it. The stall is flown at the
// landing weight and at the first-start load, and the reference speed it
// gives is compared with the published one moved to that weight.
TEST_P(LandingApproach, ReferenceSpeedFromTheLandingStall)
{
  const cg_aircraft_struct& a = DF_type("United-Air.acf");
  const cg_published& pub = a.perf;
  ASSERT_GT(pub.vapp_kt, 0.0f);
  const float lb = load_at(a, GetParam(), pub.landing_weight_lb);
  const float vref_book = pub.vapp_kt - 5.0f;
  const float want = speed_moved(vref_book, pub.landing_weight_lb, lb);
  const float vs = stall_kias(pub.landing_flaps, want / 1.23f, lb);
  ASSERT_GT(vs, 0.0f);
  std::printf("United-Air.acf at its %s (%.0f lb): landing stall %.1f KIAS, reference speed %.1f; published %.0f, "
              "moved %.1f\n",
              GetParam() == SPEEDS_BOOK ? "landing weight" : "first-start load", lb, vs, 1.23f * vs, vref_book, want);
  EXPECT_NEAR(1.23f * vs, want, kSpeedsWithin * want);
}

INSTANTIATE_TEST_SUITE_P(DefaultAirliner, LandingApproach, ::testing::Values(SPEEDS_BOOK, SPEEDS_FIRST_START),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == SPEEDS_BOOK ? "LandingWeight" : "FirstStartLoad");
                         });

// The fighter's trim holds it hands-off over its speeds: at its maximum
// weight, flaps up, level low down, the trim that takes the stick's load
// off is near centred at 1.3 times its clean stall speed (its rigging) and
// still within its travel at its cruise speed. Balanced and tailed as the
// airliners are, its trim stood at its nose-up stop up to some 250 KIAS
// and would have centred only near 440.
TEST_F(PublishedSpeeds, FighterTrimsHandsOffFromItsClimbOutToItsCruise)
{
  const cg_aircraft_struct a = CG_legacy_fighter();
  const auto trim_at = [&](float kt) {
    load_type(a, a.m_max);
    start_in_air(kt, 1500.0f, 3.0f);
    trim(kt, 1500.0f, 60.0f);
    std::printf("legacy fighter at %.0f lb, %.0f KIAS: trim %.2f of its travel, angle of attack %.1f\n", a.m_max,
                ias(), flt[0].elev_trim, flt[0].alpha);
    return flt[0].elev_trim;
  };
  EXPECT_NEAR(trim_at(1.3f * a.Vs), 0.0f, 0.15f) << "hands-off at its rigging speed";
  const float cruise = trim_at(a.cruise_kt);
  EXPECT_GT(cruise, -0.95f) << "at its nose-down stop";
  EXPECT_LT(cruise, 0.0f) << "faster than its rigging speed it trims nose-down";
}
