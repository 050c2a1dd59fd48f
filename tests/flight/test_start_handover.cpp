// How a new flight hands the default aircraft to the pilot, started through
// the program's own entries (the airport and navaid start menus, the crash
// reset, Open Aircraft) and flown by the simulator's frame step: a reset or
// a new aircraft starts with the keyboard's controls centred and the
// throttle closed, and every start in the air is trimmed for its speed, so
// that hands-off the aircraft keeps its pitch and speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "INITFLT.h"
#include "INITNAV_coords.h"
#include "MENUS.h"
#include "default_flight_fixture.h"
#include "integ_acf.h"
#include "integ_wrl_local.h"

namespace {

constexpr int F2_THROTTLE_UP = 51;  // the throttle key's function-key number

void no_hold(float) {}

class StartHandover : public DefaultFlightTest {
protected:
  void SetUp() override
  {
    DefaultFlightTest::SetUp();
    stg.start_running = 1;
    stg.reset_on_crash = 1;
    msc.backwards = 0;
    // One airport at the region's centre, its runway heading north, and a
    // VOR 20 km east of it.
    vec_apt_struct apt{};
    apt.apt_type = 1;
    std::snprintf(apt.apt_id, sizeof apt.apt_id, "TEST");
    apt.h = 0.0f;
    vec_rwy_struct r{};
    latlon_at(0.0, 0.0, &r.lat, &r.lon);
    std::snprintf(r.num_str, sizeof r.num_str, "36");
    r.psi_true = 0.0f;
    r.len = 2000.0f;
    r.surf_tex = 1;
    apt.rwy.push_back(r);
    vec_apt.assign(1, apt);
    apt_lcl_max = 0;
    apt_lcl_to_wrl[0] = 0;
    vec_nav_struct n{};
    n.type = 3;
    latlon_at(20000.0, 0.0, &n.lat, &n.lon);
    n.h = 0.0f;
    vec_nav.assign(1, n);
    vor_lcl_max = 0;
    vor_lcl_to_wrl[0] = 0;
    saved_hold_ = wrl_crash_hold;
    wrl_crash_hold = no_hold;
  }
  void TearDown() override
  {
    wrl_crash_hold = saved_hold_;
    vec_apt.clear();
    vec_nav.clear();
    DefaultFlightTest::TearDown();
  }
  static void latlon_at(double x, double z, float* lat, float* lon)
  {
    double la, lo, el;
    xdob_latlonel_with_xyz(&la, &lo, &el, x, 0.0, z);
    *lat = static_cast<float>(la);
    *lon = static_cast<float>(lo);
  }
  // The simulator's frame for the user's aircraft, the levers left where
  // the keys and the start put them.
  void program_frame()
  {
    WRL_fuel_engines_hydraulics_vacuum_cabin();
    PLANE_math_in_flight(0);
    mnw.totl_time += mnw.prd_FM;
    mnw.miss_time += mnw.prd_FM;
  }
  // The pilot's keys: full throttle, the yoke back and rolled right, right
  // rudder, and the trim wound nose up.
  void deflect_everything()
  {
    for (int k = 0; k < 20; ++k) APPLICATION_handlekey(KEY_KIND_FKEY, F2_THROTTLE_UP);
    for (int k = 0; k < 6; ++k) APPLICATION_handlekey(KEY_KIND_SPECIAL, SKEY_PAD2);
    for (int k = 0; k < 4; ++k) APPLICATION_handlekey(KEY_KIND_SPECIAL, SKEY_PAD6);
    for (int k = 0; k < 3; ++k) APPLICATION_handlekey(KEY_KIND_SPECIAL, SKEY_PAD3);
    flt[0].elev_trim = 0.3f;
    for (int k = 0; k < 10; ++k) program_frame();
    ASSERT_GT(flt[0].CONT_thro_ref[0], 0.9f);
    ASSERT_GT(mnw.YK_ptch, 0.25f);
  }
  // The first frames of the new flight: the yoke, pedals and trims centred,
  // every throttle closed, on the runway.
  void expect_centred_and_closed(const char* after)
  {
    SCOPED_TRACE(after);
    for (int k = 0; k < 3; ++k) {
      program_frame();
      EXPECT_EQ(mnw.YK_ptch, 0.0f);
      EXPECT_EQ(mnw.YK_roll, 0.0f);
      EXPECT_EQ(mnw.YK_hdng, 0.0f);
      EXPECT_EQ(flt[0].elev_trim, 0.0f);
      for (int e = 0; e < veh[0].num_engines; ++e) EXPECT_EQ(flt[0].CONT_thro_ref[e], 0.0f) << "engine " << e;
    }
    EXPECT_LT(flt[0].V_msc, 1.0f) << "standing on the runway";
  }
  void (*saved_hold_)(float) = nullptr;
};

TEST_F(StartHandover, CrashResetAndAircraftChangeStartWithControlsCentredAndThrottleClosed)
{
  const cg_aircraft_struct& twin = DF_type("Twin Piston.acf");
  load_type(twin, twin.perf.weight_lb);
  const std::string twin_name = veh[0].name, twin_path = veh[0].path;
  const cg_aircraft_struct& single = DF_type("Cessna 172SP.acf");
  load_type(single, single.perf.weight_lb);
  APPLICATION_handlemenu(tak1);  // the airport's runway, for a take-off

  // A touchdown far past the crash sink rate, flown with everything deflected.
  deflect_everything();
  flt[0].vy = -20.0f;
  flt[0].onground_any = 1;
  mnw.miss_time = 10.0f;
  WRL_crash();
  expect_centred_and_closed("the crash reset");

  // Another aircraft from Open Aircraft, chosen with everything deflected.
  deflect_everything();
  static std::string chosen_name, chosen_path;
  chosen_name = twin_name;
  chosen_path = twin_path;
  menu_svc.dialog_opensave = [](int, int, std::string* file, std::string* path) {
    *file = chosen_name;
    *path = chosen_path;
    return 1;
  };
  APPLICATION_handlemenu(MNU_OPEN_ACF);
  menu_svc = MENUS_default_services();
  ASSERT_EQ(veh[0].num_engines, 2) << "the twin loaded";
  expect_centred_and_closed("the aircraft change");
}

// Every fixed-wing default aircraft: the helicopter's and the gyroplane's
// rotors hold no trimmed flight with the controls fixed, and the orbiter
// starts its approach at Mach 20.
std::vector<int> fixed_wing_types()
{
  std::vector<int> out;
  for (int k = 0; k < cg_aircraft_count; ++k)
    if (cg_aircraft[k].kind != CG_HELICOPTER && cg_aircraft[k].kind != CG_ORBITER && cg_aircraft[k].kind != CG_GYROPLANE)
      out.push_back(k);
  return out;
}

struct start_kind {
  const char* name;
  int item;  // the menu item that starts it
};
const start_kind kStarts[] = {{"Approach3nm", vfr1}, {"Approach10nm", ifr1}, {"AirStartOverVor", 3600}};

// The two weights every start flies: the type's book weight (its published
// figures' own, else its maximum) and the load a first start gives it (half
// its fuel, half the payload that would fill it up).
enum weight_kind { BOOK_WEIGHT, FIRST_START_LOAD };

float weight_lb(const cg_aircraft_struct& a, int kind)
{
  const float book = a.perf.weight_lb > 0.0f ? a.perf.weight_lb : a.m_max;
  return kind == BOOK_WEIGHT ? book : 0.5f * (a.m_max + a.m_empty);
}

// What a start hands over, flown hands-off for 30 s from the menu's start:
// the pitch, indicated speed and heading's spans about the first frame's.
struct handover {
  float pitch_span = 0.0f, speed_span = 0.0f, heading_off = 0.0f;
  std::string line;
};

class HandsOffStart : public StartHandover, public ::testing::WithParamInterface<std::tuple<int, int, int>> {
protected:
  const cg_aircraft_struct& a() const { return cg_aircraft[std::get<0>(GetParam())]; }
  const start_kind& start() const { return kStarts[std::get<1>(GetParam())]; }
  float mass_lb() const { return weight_lb(a(), std::get<2>(GetParam())); }
  handover fly_hands_off()
  {
    load_type(a(), mass_lb());
    APPLICATION_handlemenu(start().item);
    flt_struct& f = flt[0];
    handover out;
    if (!(f.V_msc > 10.0f)) {
      ADD_FAILURE() << "not flying";
      return out;
    }
    thro_ = f.CONT_thro_ref[0];
    step();
    const float the0 = f.the, v0 = ias(), psi0 = f.psi;
    float the_lo = the0, the_hi = the0, v_lo = v0, v_hi = v0;
    fly(30.0f, [&] {
      the_lo = std::min(the_lo, f.the);
      the_hi = std::max(the_hi, f.the);
      v_lo = std::min(v_lo, ias());
      v_hi = std::max(v_hi, ias());
      out.heading_off = std::max(out.heading_off, std::fabs(std::remainder(f.psi - psi0, 360.0f)));
    });
    out.pitch_span = std::max(the_hi - the0, the0 - the_lo);
    out.speed_span = std::max(v_hi - v0, v0 - v_lo);
    char line[300];
    std::snprintf(line, sizeof line,
                  "%s %s at %.0f lb: trims %.3f %.3f %.3f, pitch %.1f..%.1f from %.1f, %.0f..%.0f KIAS from %.0f, "
                  "heading within %.1f, bank %.1f after 30 s",
                  DF_test_name(a()).c_str(), start().name, mass_lb(), f.elev_trim, f.ailn_trim, f.rudd_trim, the_lo,
                  the_hi, the0, v_lo, v_hi, v0, out.heading_off, f.phi);
    out.line = line;
    std::printf("%s\n", line);
    return out;
  }
};

// Started from the menu and let go for 30 s: the pitch stays within 3
// degrees of the start's and the indicated speed within 10 kt of the
// start's. Left with the trim centred the light single and the twin pitched
// up 20 to 50 degrees and lost 35 to 49 kt.
TEST_P(HandsOffStart, KeepsPitchAndSpeedFor30Seconds)
{
  const handover h = fly_hands_off();
  EXPECT_LT(h.pitch_span, 3.0f) << h.line;
  EXPECT_LT(h.speed_span, 10.0f) << h.line;
}

// And its heading within 5 degrees: the rudder trim balances the
// propellers' yaw, with the nose on the path and the wings banked the
// fraction of a degree the side force asks, as the pilot trims it before
// letting go.
// Trimmed in pitch and roll but not in yaw, the single and the turboprop
// turned left into a spiral from their approach starts (the single banked
// 48 degrees in 30 s, the turboprop 29). The bound is what a pilot taking
// over notices: a bank of 1 degree held for the 30 s turns the single at
// its 51 KIAS approach speed by 11 degrees, so 5 degrees asks the wings to
// stay within about half a degree of level and the ball centred.
TEST_P(HandsOffStart, KeepsItsHeadingFor30Seconds)
{
  const handover h = fly_hands_off();
  EXPECT_LT(h.heading_off, 5.0f) << h.line;
}

// The approach starts fly the reference speed for the weight: above the
// middle of the weights (empty plus half the useful load, the landing's)
// it rises with the square root of the weight, the stall speed's law;
// below it the stored speed is kept. At a landing's reference speed the
// jets at their maximum weight found no steady flight with half flaps.
TEST_F(StartHandover, ApproachSpeedRisesWithTheSquareRootOfTheWeightAboveALandingsWeight)
{
  for (int k : fixed_wing_types()) {
    const cg_aircraft_struct& a = cg_aircraft[k];
    SCOPED_TRACE(DF_test_name(a));
    const float mid = 0.5f * (a.m_max + a.m_empty);
    const float weights[] = {a.m_empty + 0.4f * (a.m_max - a.m_empty), mid, 0.5f * (mid + a.m_max), a.m_max};
    float speed[4] = {};
    for (int w = 0; w < 4; ++w) {
      load_type(a, weights[w]);
      APPLICATION_handlemenu(vfr1);
      speed[w] = flt[0].V_msc;
      ASSERT_GT(speed[w], 10.0f) << weights[w] << " lb";
    }
    EXPECT_NEAR(speed[0] / speed[1], 1.0f, 0.002f) << "lighter than a landing's weight";
    EXPECT_NEAR(speed[2] / speed[1], std::sqrt(weights[2] / mid), 0.003f);
    EXPECT_NEAR(speed[3] / speed[1], std::sqrt(a.m_max / mid), 0.003f);
  }
}

INSTANTIATE_TEST_SUITE_P(DefaultAircraft, HandsOffStart,
                         ::testing::Combine(::testing::ValuesIn(fixed_wing_types()), ::testing::Range(0, 3),
                                            ::testing::Values(BOOK_WEIGHT, FIRST_START_LOAD)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int, int>>& info) {
                           return DF_test_name(cg_aircraft[std::get<0>(info.param)]) + "_" +
                                  kStarts[std::get<1>(info.param)].name +
                                  (std::get<2>(info.param) == BOOK_WEIGHT ? "_BookWeight" : "_FirstStartLoad");
                         });

}  // namespace
