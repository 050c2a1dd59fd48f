// The default aircraft as the content generator builds them from the public
// figures of their types, loaded as the simulator loads them and flown
// headless: the whole aircraft's maximum lift gives its stall speed, its
// lift over drag its glide; the light single takes off and climbs on its own
// engine and holds on its brakes; at full power the propeller aircraft reach
// their maximum level speeds and climb rates; the helicopter lifts off and
// hovers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "FLTCALC.h"
#include "PROPEL.h"
#include "HL_DRPLANE_defs.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "IO_ACF.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "SURF_query.h"
#include "FLTCALC_local.h"
#include "cg.h"
#include "cg_aircraft_table.h"
#include "default_flight_fixture.h"
#include "test_ground_fixture.h"
#include "test_wings_fixture.h"
#include "autopilot.h"
#include "autopilot_local.h"

namespace fs = std::filesystem;

namespace {

constexpr float KT = 0.514444f;  // m/s per knot
constexpr float FPM = 0.00508f;  // m/s per foot per minute
constexpr float ROLL_SIGN = -1.0f;  // aileron ratio against a bank to the right

const std::string kPolars = std::string(ZN_TEST_SOURCE_DIR) + "/../../tools/contentgen/polars";

const cg_aircraft_struct& table_entry(const char* file)
{
  for (int k = 0; k < cg_aircraft_count; ++k) {
    const std::string rel = cg_aircraft[k].rel_path;
    if (rel.size() >= std::strlen(file) && rel.compare(rel.size() - std::strlen(file), std::string::npos, file) == 0)
      return cg_aircraft[k];
  }
  throw std::runtime_error(std::string("no aircraft ") + file);
}

// True airspeed (knots) and height over a run of frames flown level, each
// frame stepped by `step`: the mean and range of the one, the range of the
// other.
struct level_run {
  double v_kt = 0, v_lo = 1e9, v_hi = 0, y_lo = 1e9, y_hi = -1e9;
};
template <class Step>
level_run fly_level(int frames, Step step)
{
  const flt_struct& f = flt[0];
  level_run r;
  double v_sum = 0;
  for (int k = 0; k < frames; ++k) {
    step();
    const double tas = f.AV_msc / KT;
    v_sum += tas;
    r.v_lo = std::min(r.v_lo, tas);
    r.v_hi = std::max(r.v_hi, tas);
    r.y_lo = std::min(r.y_lo, f.dob_y);
    r.y_hi = std::max(r.y_hi, f.dob_y);
  }
  r.v_kt = v_sum / frames;
  return r;
}

// Published figures of a type and where they come from.
struct published_stall {
  const char* file;
  float vs_kt;
  const char* source;
};
struct published_speed {  // maximum level speed, KTAS
  const char* file;
  float v_kt;
  const char* source;
};

struct published_climb {  // best-rate climb at sea level
  const char* file;
  float vy_kt, fpm;
  const char* source;
};
struct published_glide {
  const char* file;
  float v_kt;    // speed of the published best glide
  float ratio;
  float within;  // fraction
  const char* source;
};

class FlyDefaultTest : public WingsFlightTest {
protected:
  void expect_stall_speed(const published_stall& pub);
  void expect_best_glide(const published_glide& pub);

  void SetUp() override
  {
    // The sections first: writing them resets the records, which the
    // flight fixture then sets as the flight tests need them.
    std::string err;
    ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
    WingsFlightTest::SetUp();
  }
  void TearDown() override
  {
    clear_region_grids();
    WingsFlightTest::TearDown();
  }

  // Builds the table's aircraft into slot 0, writes it and loads it as the
  // simulator does, loaded to its maximum mass (fuel for a few minutes, the
  // rest fixed load). As shipped: first read back and brought to rest by
  // the editor's rebuild, as the generator writes it.
  void load_default(const cg_aircraft_struct& a, void (*edit)(veh_struct&) = nullptr, bool as_shipped = false)
  {
    CG_build_aircraft(a, 0);
    if (edit) edit(veh[0]);
    fs::create_directories(fs::path(native_path(veh[0].path)).parent_path());
    const std::string path = veh[0].path;
    const auto all_alerts = [&] {
      std::string all;
      for (const ALERT_record& r : alerts.alerts())
        for (const std::string& line : r.lines) all += line + " ";
      return all;
    };
    int loaded = 0;
    try {
      if (as_shipped) {
        std::string why;
        ASSERT_EQ(IO_acf(1, 0, 1), 1);
        ASSERT_EQ(IO_acf(0, 0, 1), 1);
        ASSERT_EQ(CG_settle_aircraft(0, &why), 1) << why;
      }
      ASSERT_EQ(IO_acf(1, 0, 1), 1);
      zero_record(veh[0]);
      std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
      loaded = load_plane(0);
    } catch (const XException& e) {
      FAIL() << a.rel_path << ": " << e.c1_ << " " << e.c2_ << " after " << all_alerts();
    }
    ASSERT_EQ(loaded, 1) << all_alerts();
    ASSERT_STREQ(veh[0].tailnum, a.tailnum);
    flt_struct& f = flt[0];
    for (float& m : f.m_fuel) m = 0.0f;
    if (veh[0].num_engines > 0) f.m_fuel[0] = std::min(60.0f, 0.5f * veh[0].m_fuel_tot);
    f.m_jettison = 0.0f;
    f.m_fixed = veh[0].m_max - veh[0].m_empty - f.m_fuel[0];
  }

  // Engines idle, pitch control at elev, and the lagging terms (downwash,
  // the centroids' dynamic pressure) carried over a few build-ups from the
  // same state until they settle.
  void settle_lags(float elev)
  {
    flt[0].FC_ptch = elev;
    hold_thrust(0.0f);
    update_def_angles(0);
    const flt_struct kept = flt[0];
    for (int k = 0; k < 6; ++k) {
      const flt_struct lag = flt[0];
      flt[0] = kept;
      std::memcpy(flt[0].downwash_deg, lag.downwash_deg, sizeof lag.downwash_deg);
      std::memcpy(flt[0].Q_centroid_MULT, lag.Q_centroid_MULT, sizeof lag.Q_centroid_MULT);
      std::memcpy(flt[0].Q_centroid_loc, lag.Q_centroid_loc, sizeof lag.Q_centroid_loc);
      set_vel_flight(0);
    }
  }
  // The aerodynamic forces of straight flight at v (m/s) and angle of
  // attack alpha (deg), level, elevator at ratio elev, after the lagging
  // terms have settled over a few build-ups.
  void forces_at(float v, float alpha, float elev, float* lift, float* drag)
  {
    start(v, alpha, 300.0f);
    settle_lags(elev);
    lift_drag(lift, drag);
  }

  // The elevator (ratio) that trims the pitching moment at v and alpha, by
  // secant steps; false when the elevator's travel cannot trim it.
  bool trim_elevator(float v, float alpha, float* elev, float* lift, float* drag)
  {
    const auto qdot = [&](float e) {
      forces_at(v, alpha, e, lift, drag);
      return flt[0].Qdot;
    };
    float e0 = *elev, e1 = std::clamp(*elev + 0.1f, -1.0f, 1.0f);
    float q0 = qdot(e0), q1 = qdot(e1);
    for (int it = 0; it < 8 && std::fabs(q1) > 0.05f; ++it) {
      if (q1 == q0) break;
      const float e2 = std::clamp(e1 - q1 * (e1 - e0) / (q1 - q0), -1.0f, 1.0f);
      e0 = e1;
      q0 = q1;
      e1 = e2;
      q1 = qdot(e1);
    }
    *elev = e1;
    return std::fabs(q1) <= 0.05f;
  }
  // The greatest trimmed lift (N) over angles of attack 0..24 degrees at v:
  // the tail carries its share of the pitching moment, as in a real stall,
  // and angles the elevator cannot reach are not counted.
  float max_lift(float v)
  {
    float best = 0.0f, elev = 0.0f;
    for (float al = 0.0f; al <= 24.0f; al += 0.5f) {
      float l, d;
      if (!trim_elevator(v, al, &elev, &l, &d)) break;
      best = std::max(best, l);
    }
    return best;
  }
  // The best trimmed lift over drag over angles of attack -2..14 degrees at v.
  float best_glide(float v, float* at_alpha)
  {
    float best = 0.0f, elev = 0.0f;
    for (float al = -2.0f; al <= 14.0f; al += 0.25f) {
      float l, d;
      if (!trim_elevator(v, al, &elev, &l, &d)) continue;
      if (d > 0.0f && l / d > best) {
        best = l / d;
        *at_alpha = al;
      }
    }
    return best;
  }
};

}  // namespace

// Every default aircraft loads as the simulator loads it, derived values and
// all its checks (the divisors of the engine model, bodies with frontal
// area), not falling back to another aircraft.
TEST_F(FlyDefaultTest, EveryDefaultAircraftLoads)
{
  for (int k = 0; k < cg_aircraft_count; ++k) {
    SCOPED_TRACE(cg_aircraft[k].rel_path);
    load_default(cg_aircraft[k]);
    EXPECT_GT(flt[0].m_fixed, 0.0f);
  }
}

// The key table's autopilot commands in each default aircraft, loaded as the
// simulator loads it (its panel tells the autopilot which targets have a
// selector of their own). A flight start leaves every target dial at zero and
// the keys turn only the heading bug, so each hold the keys engage in flight
// takes the value the aircraft has then; a panel selector for any other
// target would keep its zero: the airliner's altitude hold and autothrottle
// flew it from 15,000 ft toward 0 ft at 0 kt until it stalled and dived into
// the ground.
TEST_F(FlyDefaultTest, KeyEngagedHoldsTakeTheValuesTheAircraftHas)
{
  constexpr float H_FT = 15000.0f, V_KT = 250.0f, VVI_FPM = -200.0f;
  struct mode_case {
    int* field;
    int value;
    float* target;
    float expect;
    const char* what;
  };
  const mode_case cases[] = {
      {&nav.mode_alt_, AP_ALT_HOLD, &nav.alt_hold_ft_use, H_FT, "altitude hold"},
      {&nav.mode_thro, AP_THRO_SPEED, &nav.asi_hold_kts_mac, V_KT, "autothrottle"},
      {&nav.mode_alt_, AP_ALT_SPEED, &nav.asi_hold_kts_mac, V_KT, "speed on pitch"},
      {&nav.mode_alt_, AP_ALT_VVI, &nav.vvi_hold_fpm, VVI_FPM, "vertical speed"},
  };
  for (int k = 0; k < cg_aircraft_count; ++k) {
    SCOPED_TRACE(cg_aircraft[k].rel_path);
    load_default(cg_aircraft[k]);
    flt_struct& f = flt[0];
    f.h_ind_ft = H_FT;
    f.dob_y = H_FT * con.fttomtrs;
    f.v_ind_kts = V_KT;
    f.vvi_ind_fpm = VVI_FPM;
    for (const mode_case& c : cases) {
      autopilot_reset_memory();
      autopilot_all_modes_off();
      nav.km_is_mach = 0;
      nav.asi_hold_kts_mac = nav.vvi_hold_fpm = nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 0.0f;
      ap_modes(0);  // a frame with every mode off
      *c.field = c.value;
      ap_modes(0);
      EXPECT_FLOAT_EQ(*c.target, c.expect) << c.what;
    }
  }
}

// Stall speed: the speed at which the whole aircraft's greatest trimmed lift
// just carries its maximum weight, Vs = v sqrt(W / Lmax(v)), measured at the
// published speed (its Reynolds number) with flaps up, against the flaps-up
// stall speed of the type's flight manual (sources in the generator's table).
// The twin's and the turboprop's wings have rough-leading-edge sections (a
// riveted production wing): on the smooth tunnel sections the twin reached a
// lift coefficient of 1.68 and stalled at 69 kt against the handbook's 84,
// on the rough ones 1.64 and 67 KIAS; its sections now end at a greatest
// lift of their own.

void FlyDefaultTest::expect_stall_speed(const published_stall& pub)
{
  SCOPED_TRACE(pub.source);
  load_default(table_entry(pub.file));
  const float v = pub.vs_kt * KT;
  const float lmax = max_lift(v);
  ASSERT_GT(lmax, 0.0f);
  const float weight = veh[0].m_max * con.lcl_g;
  const float vs_kt = v * std::sqrt(weight / lmax) / KT;
  EXPECT_NEAR(vs_kt, pub.vs_kt, 0.15f * pub.vs_kt) << pub.file;
}

TEST_F(FlyDefaultTest, StallSpeedAtMaximumWeightMatchesThePublishedFigure)
{
  const published_stall kStall[] = {
      {"Cessna 172SP.acf", 48.0f, "172S information manual, section 4, flaps up, 2550 lb"},
      {"Single Turboprop.acf", 78.0f, "208B operating handbook, flaps up, 8750 lb"},
      {"Twin Piston.acf", 84.0f, "Baron 58 operating handbook, limitations, flaps up, 5500 lb"},
      {"Two-Seat Glider.acf", 35.0f, "ASK 21 flight manual, 65 km/h at 600 kg"},
  };
  for (const published_stall& pub : kStall) expect_stall_speed(pub);
}

// The sections a new aircraft of the aircraft editor names (a Clark Y on
// the propellers, the NACA 2412 on the wings, the NACA 0009 on the tails and
// further surfaces), as the generated install holds them: the light single
// renamed to them loads as the simulator loads it, with no alert, each part
// holding its file's tables, and stalls within the manual's margin (its own
// wing is a 2412, here the smooth one).
TEST_F(FlyDefaultTest, AircraftNamingTheNewAircraftSectionsLoadsAndStallsAtTheManualsSpeed)
{
  const auto rename = [](veh_struct& v) {
    for (int en = 0; en < ACF_AFL_PARTS; ++en) {
      // Parts 0 to 7 the propellers, 8 to 15 the wings, the rest tails and
      // further surfaces.
      const char* foil = en <= 7    ? "Clark-Y (good propeller).afl"
                         : en <= 15 ? "NACA 2412 (popular).afl"
                                    : "NACA 0009 (symmetrical).afl";
      for (auto* names : {v.Rafl0, v.Rafl1, v.Tafl0, v.Tafl1}) std::snprintf(names[en], ACF_AFL_NAME_DIM, "%s", foil);
    }
  };
  const cg_aircraft_struct& a = table_entry("Cessna 172SP.acf");
  load_default(a, rename);
  EXPECT_TRUE(alerts.alerts().empty());
  const struct {
    int en;
    const char* file;
  } kParts[] = {{0, "Clark-Y (good propeller).afl"}, {9, "NACA 2412 (popular).afl"}, {16, "NACA 0009 (symmetrical).afl"},
                {18, "NACA 0009 (symmetrical).afl"}};
  for (const auto& c : kParts) {
    SCOPED_TRACE(c.file);
    auto file = std::make_unique<airfoil_struct>();
    ASSERT_EQ(IO_afl(0, file.get(), 0, 0, afl_path + c.file), AFL_VERSION);
    for (int rt = 0; rt < AFL_ENDS; ++rt)
      for (int i = 0; i < AFL_ALPHAS; i += 10) ASSERT_EQ(veh[0].afl[c.en].cl[rt][0][i], file->cl[0][0][i]) << i;
  }
  const float v = 48.0f * KT;
  const float lmax = max_lift(v);
  ASSERT_GT(lmax, 0.0f);
  const float vs_kt = v * std::sqrt(veh[0].m_max * con.lcl_g / lmax) / KT;
  EXPECT_NEAR(vs_kt, 48.0f, 0.15f * 48.0f);
}

// The jets: their sources publish no stall speed, so each is held to the
// closed form of the clean maximum lift coefficient swept-wing transports
// reach, about 1.2: Vs = sqrt(2 W / (rho S 1.2)) at maximum weight.
TEST_F(FlyDefaultTest, JetStallSpeedAtMaximumWeightMatchesASweptWingsMaximumLift)
{
  constexpr float kClMax = 1.2f;
  constexpr float kSqFt = 0.09290304f;  // m^2 per square foot
  for (const char* file : {"United-Air.acf", "KC-10.acf", "B-52G NASA.acf"}) {
    SCOPED_TRACE(file);
    const cg_aircraft_struct& a = table_entry(file);
    load_default(a);
    const float weight = veh[0].m_max * con.lcl_g;
    const float vs_kt = std::sqrt(2 * weight / (1.225f * a.wing_area * kSqFt * kClMax)) / KT;
    const float lmax = max_lift(vs_kt * KT);
    ASSERT_GT(lmax, 0.0f);
    EXPECT_NEAR(vs_kt * std::sqrt(weight / lmax), vs_kt, 0.15f * vs_kt);
    EXPECT_NEAR(a.Vs, vs_kt, 0.05f * vs_kt) << "the generator's estimate";
  }
}

// Best glide: the largest trimmed lift over drag of the whole aircraft,
// engines stopped, against the published best glide ratio.

void FlyDefaultTest::expect_best_glide(const published_glide& pub)
{
  SCOPED_TRACE(pub.source);
  load_default(table_entry(pub.file));
  float alpha = 0.0f;
  const float ratio = best_glide(pub.v_kt * KT, &alpha);
  EXPECT_NEAR(ratio, pub.ratio, pub.within * pub.ratio) << pub.file << " at alpha " << alpha;
}

TEST_F(FlyDefaultTest, GliderBestGlideRatioMatchesThePublishedFigure)
{
  expect_best_glide({"Two-Seat Glider.acf", 49.0f, 34.0f, 0.15f, "ASK 21 flight manual: best glide 34 at 90 km/h"});
}

// The orbiter's trimmed subsonic glide, at the landing balance of the
// real vehicle (ahead of its reference wing's mean chord; see the
// generator). Its hypersonic lift over drag is checked with the entry's
// angles of attack further on.
TEST_F(FlyDefaultTest, OrbiterSubsonicLiftOverDragMatchesThePublishedFigure)
{
  expect_best_glide({"Shuttle Orbiter.acf", 250.0f, 4.5f, 0.25f,
                     "NASA approach and landing tests (1977) and Space Shuttle News Reference: subsonic L/D about 4.5"});
}

namespace {

// The light single on a level paved runway at sea level: engine running at
// idle, fuel in its tank, brakes off, at rest on its gear.
class FlyDefaultRunwayTest : public FlyDefaultTest {
protected:
  static constexpr int kNose = 67;
  void SetUp() override
  {
    FlyDefaultTest::SetUp();
    gck = gear_kept_struct{};
    SURF_clear_tests();
    con.lcl_T_cel = 15.0f;
    fill_plane_grid(0.0f, 0.0f, 0.0f, 4);
    SURF_register(paved_runway);
  }
  // The surface under the aircraft as a paved runway leaves it.
  static void paved_runway(double, double, double) { env.surf_tex = 160; }
  void TearDown() override
  {
    SURF_clear_tests();
    FlyDefaultTest::TearDown();
  }
  // The aircraft as the install ships it, on its wheels on a paved runway.
  void on_runway(const cg_aircraft_struct& a)
  {
    load_default(a, nullptr, true);
    flt_struct& f = flt[0];
    place_slot(0, 0.0, veh[0].h_eqlbm + 0.2f, 0.0, 0.0f, veh[0].the_eqlbm, 0.0f);
    f.vx = f.vy = f.vz = 0.0f;
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
    engines_running();
    f.gear_handle = 1;
    f.parkbrake = 1.0f;
    fly(5.0f, [] { ap_governors(0); });  // settle on the gear, governed propellers at their fine stops
    f.parkbrake = 0.0f;
  }
  // Engines running at idle, fuel in the tank, the clutch in and the
  // propeller governors asked for the red line, as a flight start leaves them.
  void engines_running()
  {
    flt_struct& f = flt[0];
    for (int e = 0; e < veh[0].num_engines; ++e) {
      f.ENGN_burning_fuel[e] = 1;
      f.ENGN_burning_rat[e] = 1.0f;
      f.CONT_ignition[e] = 3;
      f.CONT_mixt[e] = 1.0f;
      f.CONT_prop_mode[e] = 1;
      f.CONT_thro_use[e] = f.CONT_thro_ref[e] = 0.0f;
      f.ENGN_tacrad[e] = veh[0].RSC_idlespeed_ENGN;
      f.POINT_tac_rad[e] = f.ENGN_tacrad[e] / veh[0].prop_gear_rat[e];
      f.ENGN_bat_volt[e] = 1.0f;
      if (veh[0].engn_type[e] == 4 || veh[0].engn_type[e] == 5) {
        f.ENGN_N2_[e] = 60.0f;  // a jet's core at ground idle, its fan by the cube
        f.ENGN_N1_[e] = 100.0f * 0.6f * 0.6f * 0.6f;
      }
      // A fixed blade's angle; a governed one on its fine stop, where the
      // governor leaves it below its governed speed (at its coarsest the
      // blades would stall the idling engine).
      set_ptch(e, veh[0].min_pitch[e]);
      f.CONT_prop_rsc[e] = veh[0].RSC_redline_PROP;
    }
    // A rotor past the engines (the gyroplane's free rotor) has its blades
    // in their normal range too, at their fixed pitch, as a flight start
    // leaves every item.
    for (int e = veh[0].num_engines; e < veh[0].num_thrustpoints; ++e) {
      f.CONT_prop_mode[e] = 1;
      set_ptch(e, veh[0].min_pitch[e]);
    }
    stg.fuel_tank_sel = 1;
    stg.battery = 1;
    // Engine and propeller on one shaft: the clutch in, as a flight start leaves it.
    stg.clutch_trq_engag = 1;
    for (float& r : stg.clutch_rat) r = 1.0f;
    f.FC_ptch = f.FC_roll = f.FC_hdng = 0.0f;
  }
  // Frames for t seconds, each after control(); stops early when it returns true.
  template <class F>
  void fly(float t, F control)
  {
    for (int n = 0; n < static_cast<int>(t / mnw.prd_FM); ++n) {
      if constexpr (std::is_same_v<decltype(control()), bool>) {
        if (control()) return;
      } else {
        control();
      }
      frame();
    }
  }
  float ias_kt() const { return flt[0].v_ind_kts; }
  bool nose_down() const { return flt[0].tire_vrt_frc_veh[kNose] > 0.0f; }
  bool any_wheel_down() const
  {
    return flt[0].tire_vrt_frc_veh[67] > 0.0f || flt[0].tire_vrt_frc_veh[68] > 0.0f ||
           flt[0].tire_vrt_frc_veh[69] > 0.0f;
  }
  // Elevator to hold pitch the_deg, damped by the pitch rate; ailerons
  // keep the wings level.
  void hold_pitch(float the_deg)
  {
    const flt_struct& f = flt[0];
    flt[0].FC_ptch = std::clamp(0.15f * (the_deg - f.the) - 0.05f * f.Q, -1.0f, 1.0f);
    flt[0].FC_roll = std::clamp(ROLL_SIGN * (0.05f * f.phi + 0.02f * f.P), -1.0f, 1.0f);
  }
  // Pitch that holds the speed v_kt: proportional and integral on the speed error.
  float speed_pitch(float v_kt, float max_pitch = 15.0f)
  {
    const float e = ias_kt() - v_kt;
    speed_int_ = std::clamp(speed_int_ + e * mnw.prd_FM, -200.0f, 200.0f);
    return std::clamp(5.0f + 0.5f * e + 0.05f * speed_int_, 0.0f, max_pitch);
  }
  float speed_int_ = 0.0f;
  void full_power_in_the_air(const char* file, float v_kt, float alt_m);
  void expect_maximum_level_speed(const published_speed& pub);
  void expect_climb_rate(const published_climb& pub);
};

}  // namespace

// Every default aircraft, started at its maximum weight on the resting
// height and pitch it carries, stands still: its struts carry it there, so
// it neither rises nor sinks nor rocks as the flight starts.
TEST_F(FlyDefaultRunwayTest, EveryDefaultAircraftStandsStillWhereItIsStarted)
{
  for (int k = 0; k < cg_aircraft_count; ++k) {
    SCOPED_TRACE(cg_aircraft[k].rel_path);
    load_default(cg_aircraft[k], nullptr, true);
    flt_struct& f = flt[0];
    const float h = veh[0].h_eqlbm, the = veh[0].the_eqlbm;
    place_slot(0, 0.0, h, 0.0, 0.0f, the, 0.0f);
    f.vx = f.vy = f.vz = 0.0f;
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
    f.gear_handle = 1;
    f.parkbrake = 1.0f;
    float rise = 0.0f, rock = 0.0f;
    fly(2.0f, [&] {
      rise = std::max(rise, std::fabs(static_cast<float>(f.dob_y) - h));
      rock = std::max(rock, std::fabs(f.the - the));
    });
    EXPECT_LT(rise, 0.01f) << "metres; resting at " << h << " m, " << the << " deg";
    EXPECT_LT(rock, 0.05f) << "degrees";
  }
}

// Full throttle from rest: the single accelerates, its nose comes up when the
// pilot pulls at the published rotation speed, it lifts off, and climbing
// at its best-rate speed it climbs at the published rate. Figures: 172S
// information manual, normal take-off (rotate at 55 KIAS) and maximum rate
// of climb at sea level, 2550 lb, 74 KIAS: 730 ft/min.
TEST_F(FlyDefaultRunwayTest, LightSingleTakesOffAndClimbsAtItsPublishedRate)
{
  constexpr float kVr = 55.0f, kVy = 74.0f, kClimbFpm = 730.0f;
  on_runway(table_entry("Cessna 172SP.acf"));
  flt_struct& f = flt[0];
  ASSERT_TRUE(nose_down());
  f.CONT_thro_use[0] = f.CONT_thro_ref[0] = 1.0f;
  // The roll, elevator neutral, to the rotation speed.
  float t = 0.0f;
  fly(60.0f, [&] {
    t += mnw.prd_FM;
    return ias_kt() >= kVr || !any_wheel_down();
  });
  ASSERT_GE(ias_kt(), kVr) << "after " << t << " s";
  EXPECT_TRUE(nose_down()) << "the nose rose before the pull";
  EXPECT_LT(t, 30.0f);  // the handbook's ground roll takes about 15 s
  // The pull: the nose comes up within a few seconds, near the rotation speed.
  float rotated_at = 0.0f, lifted_at = 0.0f;
  fly(15.0f, [&] {
    hold_pitch(10.0f);
    if (rotated_at == 0.0f && !nose_down()) rotated_at = ias_kt();
    if (lifted_at == 0.0f && !any_wheel_down()) lifted_at = ias_kt();
    return lifted_at > 0.0f;
  });
  EXPECT_NEAR(rotated_at, kVr, 0.15f * kVr);
  EXPECT_GT(lifted_at, 0.0f);
  // Climb at the best-rate speed: pitch set from the speed error.
  float pitch = 8.0f;
  fly(90.0f, [&] {
    pitch = speed_pitch(kVy);
    hold_pitch(pitch);
  });
  const double y0 = f.dob_y;
  float vmin = 1e9f, vmax = 0.0f;
  fly(30.0f, [&] {
    pitch = speed_pitch(kVy);
    hold_pitch(pitch);
    vmin = std::min(vmin, ias_kt());
    vmax = std::max(vmax, ias_kt());
  });
  const float climb_fpm = static_cast<float>(f.dob_y - y0) / 30.0f / FPM;
  EXPECT_NEAR(vmin, kVy, 8.0f);
  EXPECT_NEAR(vmax, kVy, 8.0f);
  EXPECT_NEAR(climb_fpm, kClimbFpm, 0.15f * kClimbFpm);
}

// The pitch trim the crew sets before take-off: the aircraft file's take-off
// setting over the trim's travel, as the take-off trim button sets it.
static float takeoff_trim_setting(const veh_struct& v)
{
  const float lo = -v.min_trim_elev, hi = v.max_trim_elev;
  return std::clamp(lo + (v.takeoff_trim + 1.0f) * (hi - lo) * 0.5f, std::min(lo, hi), std::max(lo, hi));
}

// Take-off: full power from rest with the type's take-off flaps, elevator
// neutral to its published rotation speed, then a pull to the take-off
// attitude. The nose wheel leaves the runway near the rotation speed (the
// elevator can raise the nose there and the nose did not rise earlier), and
// the aircraft lifts off a little above it (its wing with those flaps
// carries its maximum weight there), within the handbook's margin.
struct published_rotation {
  const char* file;
  float flap_ratio;  // handle ratio of the take-off flaps
  float pitch_deg;   // take-off attitude the pilot pulls to
  float vr_kt;
  const char* source;
};

// The jets at first rotated by themselves on the runway. Measured there
// (150 KIAS, flaps 18 degrees, elevator neutral, moments about the centre of
// gravity), the tanker's wing pitched it up by 2.2 MN m and its tailplane by
// 1.4: the wing's own lift acted ahead of the centre of gravity, the
// generator having put the wing's leading edge where the aircraft file keeps
// its quarter-chord point (the balance near half the mean chord); the tail's
// download grows with the flaps' downwash (half as much again at 10 degrees
// as flaps up, four fifths more at 18); the engines' thrust lines, below the
// centre of gravity, gave nothing, as a jet's thrust point stayed at the
// centre of gravity. With the wing where the file means it, the stabiliser
// rigged for the clean hands-off speed and set by the crew to the file's
// take-off trim, and the thrust from the nacelles, their noses now stay down
// with the elevator neutral to about 1.1 VR.
TEST_F(FlyDefaultRunwayTest, RotationAndLiftOffAtThePublishedSpeeds)
{
  const published_rotation kRotation[] = {
      {"Twin Piston.acf", 0.0f, 10.0f, 84.0f,
       "Baron 58 operating handbook, take-off distance: flaps up, lift-off 84 KIAS at 5500 lb"},
      {"Single Turboprop.acf", 2.0f / 3.0f, 10.0f, 70.0f,
       "208B operating handbook, normal take-off: flaps 20, rotate 70 KIAS at 8750 lb"},
      {"United-Air.acf", 1.0f / 3.0f, 10.0f, 175.0f,
       "747-400 at 875000 lb, flaps 10, sea level: VR about 175 KIAS (estimated: no public take-off speed table; "
       "typical of the type's take-off speeds at maximum weight)"},
      {"KC-10.acf", 1.0f / 3.0f, 10.0f, 165.0f,
       "KC-10A at 590000 lb, flaps 10: VR about 165 KIAS (estimated from the DC-10-30's take-off speeds at "
       "maximum weight; no public table)"},
      {"B-52G NASA.acf", 1.0f, 8.0f, 150.0f,
       "B-52G at 488000 lb, flaps down as it always takes off: lift-off about 150 KIAS (estimated; no public "
       "table)"},
  };
  for (const published_rotation& pub : kRotation) {
    SCOPED_TRACE(pub.source);
    on_runway(table_entry(pub.file));
    flt_struct& f = flt[0];
    ASSERT_TRUE(nose_down());
    f.flap_rqst = f.flap_rat = pub.flap_ratio;
    f.elev_trim = takeoff_trim_setting(veh[0]);
    for (int e = 0; e < veh[0].num_engines; ++e) f.CONT_thro_use[e] = f.CONT_thro_ref[e] = 1.0f;
    float t = 0.0f;
    fly(120.0f, [&] {
      t += mnw.prd_FM;
      ap_governors(0);
      return ias_kt() >= pub.vr_kt || !any_wheel_down();
    });
    ASSERT_GE(ias_kt(), pub.vr_kt) << pub.file << " after " << t << " s";
    EXPECT_TRUE(nose_down()) << pub.file << ": the nose rose before the pull";
    float rotated_at = 0.0f, lifted_at = 0.0f;
    fly(20.0f, [&] {
      hold_pitch(pub.pitch_deg);
      ap_governors(0);
      if (rotated_at == 0.0f && !nose_down()) rotated_at = ias_kt();
      if (lifted_at == 0.0f && !any_wheel_down()) lifted_at = ias_kt();
      return lifted_at > 0.0f;
    });
    EXPECT_NEAR(rotated_at, pub.vr_kt, 0.15f * pub.vr_kt) << pub.file;
    EXPECT_GE(lifted_at, pub.vr_kt) << pub.file;
    EXPECT_LT(lifted_at, 1.15f * pub.vr_kt) << pub.file;
  }
}

// The balance: the centre of gravity's place along the wing's mean chord,
// behind that chord's leading edge, found from the wing as the loaded file
// holds it (its root quarter-chord point, the quarter-chord sweep, root and
// tip chords), within the range usual for the type's class at its maximum
// weight. With the wing's leading edge given where the file keeps its
// quarter-chord point, every aircraft balanced near half the chord, behind
// the wing's lift.
struct balance_range {
  const char* file;
  float fwd, aft;  // fractions of the mean chord
  const char* why;
};

TEST_F(FlyDefaultTest, BalanceLiesWithinItsClassRangeOfTheMeanChord)
{
  const balance_range kBalance[] = {
      {"United-Air.acf", 0.2f, 0.33f, "swept-wing transports load to a fifth to a third of the mean chord"},
      {"KC-10.acf", 0.2f, 0.33f, "swept-wing transports load to a fifth to a third of the mean chord"},
      {"B-52G NASA.acf", 0.2f, 0.33f, "swept-wing transports load to a fifth to a third of the mean chord"},
      {"Cessna 172SP.acf", 0.15f, 0.35f, "light aircraft: about 15 to 35 per cent of the mean chord"},
      {"Twin Piston.acf", 0.15f, 0.35f, "light aircraft: about 15 to 35 per cent of the mean chord"},
      {"Single Turboprop.acf", 0.15f, 0.35f, "light aircraft: about 15 to 35 per cent of the mean chord"},
      {"Two-Seat Glider.acf", 0.35f, 0.55f,
       "a sailplane is balanced by its neutral point, a tenth of the chord or so ahead of it (near 0.6 of the "
       "chord with its tail volume of 0.5 and its wing's lift tilting with the attitude above the balance)"},
  };
  for (const balance_range& pub : kBalance) {
    SCOPED_TRACE(pub.why);
    load_default(table_entry(pub.file));
    const float at = DF_chord_of_wing(veh[0]).balance;
    EXPECT_GT(at, pub.fwd) << pub.file;
    EXPECT_LT(at, pub.aft) << pub.file;
  }
}

// A jet pushes at its nacelle: one engine's thrust, changed, changes the
// pitching moment by the change times its height below the centre of gravity
// and the yawing moment by it times its arm out along the wing (its thrust
// point had stayed at the centre of gravity, so power pitched nothing and an
// engine out yawed nothing). Built from the types' layouts: the wing engines
// hang below the centre of gravity, their nacelles clear the runway at rest,
// and the tanker's third engine sits high on its fin.
TEST_F(FlyDefaultRunwayTest, JetEnginesPushAtTheirNacelles)
{
  for (const char* file : {"United-Air.acf", "KC-10.acf", "B-52G NASA.acf"}) {
    SCOPED_TRACE(file);
    full_power_in_the_air(file, 250.0f, 300.0f);
    flt_struct& f = flt[0];
    const veh_struct& v = veh[0];
    for (int e = 0; e < v.num_engines; ++e) f.ENGN_N1_[e] = f.ENGN_N2_[e] = 100.0f;
    update_def_angles(0);
    const flt_struct kept = f;
    set_vel_flight(0);
    const float m_full = f.M, n_full = f.N, t_full = f.POINT_thrust[0];
    f = kept;
    f.ENGN_N2_[0] = 50.0f;  // the left outer engine's core back near idle, its fan by the cube
    f.ENGN_N1_[0] = 12.5f;
    set_vel_flight(0);
    const float dt = t_full - f.POINT_thrust[0];
    ASSERT_GT(dt, 0.5f * t_full);
    const float x = v.Xarm[0], y = v.Yarm[0];
    ASSERT_LT(x, -1.0f) << "the first engine hangs on the left wing";
    EXPECT_NEAR(m_full - f.M, -dt * y, 0.02f * std::fabs(dt * y) + 1.0f) << "pitch: thrust times its height";
    EXPECT_NEAR(n_full - f.N, -dt * x, 0.02f * std::fabs(dt * x)) << "yaw: thrust times its arm";
    // The layout: every nacelle clears the runway at rest (the body's
    // radius below its axis, the fuselage axis h_eqlbm above the ground).
    for (int e = 0; e < v.num_engines; ++e) {
      const float clear = v.h_eqlbm + v.Yarm[53 + e] - v.body_r[53 + e];
      EXPECT_GT(clear, 0.5f) << "engine " << e << " clears the runway by " << clear << " m";
    }
  }
  // Under-wing engines pitch the airliner up with power, the tanker's fin
  // engine less so: their mean thrust lines below the centre of gravity (m).
  float line_below[2] = {};
  for (int k = 0; k < 2; ++k) {
    load_default(table_entry(k == 0 ? "United-Air.acf" : "KC-10.acf"));
    for (int e = 0; e < veh[0].num_engines; ++e) line_below[k] -= veh[0].Yarm[e] / static_cast<float>(veh[0].num_engines);
  }
  EXPECT_GT(line_below[0], 1.0f) << "the airliner's thrust line below its centre of gravity";
  EXPECT_LT(line_below[1], line_below[0]);
}

// Brakes held at full power. Kept disabled: the brake torque ramps with the
// wheel's speed (full only from 4 rad/s), so a locked wheel carries none and
// slides with little more than its rolling drag; the single is held by about
// 1.4 kN where its sliding tyres should give 2.6 kN.
// The brakes hold the single if the friction of
// its braked main wheels sliding (0.7 of the braking coefficient) exceeds the
// static thrust; then it stays put. Else the locked wheels slide and what
// slows it is exactly that friction: thrust less mass times acceleration
// less the free nose wheel's rolling drag is the sliding friction of the
// mains' load.
TEST_F(FlyDefaultRunwayTest, LightSingleOnItsBrakesStaysPutAtFullPowerIfTheyCanHoldIt)
{
  on_runway(table_entry("Cessna 172SP.acf"));
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const double x0 = f.dob_x, z0 = f.dob_z;
  f.parkbrake = 1.0f;
  f.CONT_thro_use[0] = f.CONT_thro_ref[0] = 1.0f;
  fly(8.0f, [] {});
  EXPECT_GT(f.ENGN_tacrad[0], 0.7f * v.RSC_redline_ENGN) << "the engine is at full power";
  // Sums over the next 4 s.
  const float v0 = std::hypot(f.vx, f.vz);
  double thrust = 0, mains = 0, nose = 0;
  int n = 0;
  fly(4.0f, [&] {
    thrust += -f.faxil_prop_acf;
    mains += f.tire_vrt_frc_veh[68] + f.tire_vrt_frc_veh[69];
    nose += f.tire_vrt_frc_veh[kNose];
    ++n;
  });
  thrust /= n;
  mains /= n;
  nose /= n;
  const float accel = (std::hypot(f.vx, f.vz) - v0) / 4.0f;
  const float mu_slide = 0.7f * v.brake_co;
  if (mu_slide * mains > thrust) {
    EXPECT_LT(std::hypot(f.dob_x - x0, f.dob_z - z0), 0.5) << "the brakes can hold it";
  } else {
    const double held = thrust - f.m_total * accel - v.roll_co * nose;
    EXPECT_NEAR(held, mu_slide * mains, 0.15 * mu_slide * mains) << "thrust " << thrust << " N";
  }
  // Brakes off, it rolls away faster than it slid.
  f.parkbrake = 0.0f;
  const float v1 = std::hypot(f.vx, f.vz);
  fly(2.0f, [] {});
  EXPECT_GT((std::hypot(f.vx, f.vz) - v1) / 2.0f, accel + 0.5f);
}

// Full throttle in the air at low altitude, gear and flaps up, propellers
// governed at their red line: the loaded default aircraft at v_kt, level.
void FlyDefaultRunwayTest::full_power_in_the_air(const char* file, float v_kt, float alt_m)
{
  load_default(table_entry(file));
  flt_struct& f = flt[0];
  start(v_kt * KT, 1.0f, alt_m);
  engines_running();
  for (int e = 0; e < veh[0].num_engines; ++e) {
    f.ENGN_tacrad[e] = 0.9f * veh[0].RSC_redline_ENGN;
    f.ENGN_N1_[e] = f.ENGN_N2_[e] = 90.0f;  // a turbine's spools turning, its flame lit
    f.POINT_tac_rad[e] = f.ENGN_tacrad[e] / veh[0].prop_gear_rat[e];
    f.CONT_thro_use[e] = f.CONT_thro_ref[e] = 1.0f;
  }
  f.gear_handle = veh[0].gear_retract ? 0 : 1;
  f.parkbrake = 0.0f;
}

// Maximum level speed: full power level at low altitude, the elevator
// holding the height; the true air speed it settles at against the type's
// published maximum speed at sea level. A governed propeller holds its
// engine at the red line, a fixed one lets it run near it.
void FlyDefaultRunwayTest::expect_maximum_level_speed(const published_speed& pub)
{
  SCOPED_TRACE(pub.source);
  constexpr float kAlt = 150.0f;
  full_power_in_the_air(pub.file, 0.85f * pub.v_kt, kAlt);
  flt_struct& f = flt[0];
  // Pitch from the height error and the climb rate, with a slow integral
  // that finds the level attitude.
  float level_pitch = 1.0f;
  const auto hold_height = [&] {
    const float err = kAlt - static_cast<float>(f.dob_y);
    level_pitch = std::clamp(level_pitch + 0.02f * err * mnw.prd_FM, -5.0f, 10.0f);
    hold_pitch(std::clamp(level_pitch + 0.05f * err - 0.8f * f.vy, -5.0f, 12.0f));
  };
  const int n = static_cast<int>(std::lround(1 / mnw.prd_FM));
  for (int k = 0; k < 180 * n; ++k) {
    hold_height();
    ap_governors(0);
    frame();
  }
  const level_run run = fly_level(20 * n, [&] {
    hold_height();
    ap_governors(0);
    frame();
  });
  const double v_kt = run.v_kt;
  EXPECT_LT(run.v_hi - run.v_lo, 3.0) << "settled";
  EXPECT_NEAR(run.y_lo, kAlt, 15.0) << "level";
  EXPECT_NEAR(run.y_hi, kAlt, 15.0) << "level";
  // A propeller turns its engine at the red line (a jet's spool has no
  // governor holding it there).
  for (int e = 0; e < veh[0].num_engines; ++e)
    if (veh[0].engn_type[e] != 4 && veh[0].engn_type[e] != 5) {
      EXPECT_NEAR(f.ENGN_tacrad[e], veh[0].RSC_redline_ENGN, 0.05f * veh[0].RSC_redline_ENGN) << "engine " << e;
    }
  EXPECT_NEAR(v_kt, pub.v_kt, 0.15 * pub.v_kt) << pub.file;
}

TEST_F(FlyDefaultRunwayTest, MaximumLevelSpeedMatchesThePublishedFigure)
{
  const published_speed kSpeeds[] = {
      {"Cessna 172SP.acf", 126.0f, "172S information manual, section 1: maximum speed at sea level 126 KTAS"},
      {"Twin Piston.acf", 200.0f, "Baron 58 pilot's operating handbook, section 1: maximum speed at sea level 200 KTAS"},
  };
  for (const published_speed& pub : kSpeeds) expect_maximum_level_speed(pub);
}

// Climb at full power at the best-rate speed, low down, gear and flaps up:
// the pitch holds the speed; the rate against the published sea-level rate.
// The rate is that of the energy height, h + V^2 / 2g, as flight tests reduce
// a climb: what the pitch controller still trades between speed and height
// does not count.
void FlyDefaultRunwayTest::expect_climb_rate(const published_climb& pub)
{
  SCOPED_TRACE(pub.source);
  full_power_in_the_air(pub.file, pub.vy_kt, 150.0f);
  flt_struct& f = flt[0];
  speed_int_ = 0.0f;
  const int n = static_cast<int>(std::lround(1 / mnw.prd_FM));
  // A jet climbs several thousand feet a minute, steeper: it is timed
  // sooner and over a shorter stretch, so the rate stays the one near sea
  // level, where its thrust has not yet fallen with the air's density.
  const bool jet = table_entry(pub.file).kind == CG_JET;
  const int settle = jet ? 30 : 60, timed = jet ? 15 : 30;
  const float max_pitch = jet ? 20.0f : 15.0f;
  float vmin = 1e9f, vmax = 0.0f;
  double e0 = 0;
  const auto energy_height = [&] {
    return f.dob_y + (static_cast<double>(f.vx) * f.vx + f.vy * f.vy + f.vz * f.vz) / (2 * con.lcl_g);
  };
  for (int k = 0; k < (settle + timed) * n; ++k) {
    hold_pitch(speed_pitch(pub.vy_kt, max_pitch));
    ap_governors(0);
    frame();
    if (k == settle * n) e0 = energy_height();
    if (k >= settle * n) {
      vmin = std::min(vmin, ias_kt());
      vmax = std::max(vmax, ias_kt());
    }
  }
  const float climb_fpm = static_cast<float>(energy_height() - e0) / static_cast<float>(timed) / FPM;
  EXPECT_NEAR(vmin, pub.vy_kt, 8.0f);
  EXPECT_NEAR(vmax, pub.vy_kt, 8.0f);
  // A propeller turns its engine at the red line (a jet's spool has no
  // governor holding it there).
  for (int e = 0; e < veh[0].num_engines; ++e)
    if (veh[0].engn_type[e] != 4 && veh[0].engn_type[e] != 5) {
      EXPECT_NEAR(f.ENGN_tacrad[e], veh[0].RSC_redline_ENGN, 0.05f * veh[0].RSC_redline_ENGN) << "engine " << e;
    }
  EXPECT_NEAR(climb_fpm, pub.fpm, 0.15f * pub.fpm) << pub.file;
}

TEST_F(FlyDefaultRunwayTest, ClimbRateAtSeaLevelMatchesThePublishedFigure)
{
  const published_climb kClimbs[] = {
      {"Twin Piston.acf", 105.0f, 1700.0f,
       "Baron 58 pilot's operating handbook: two-engine climb 1700 ft/min at 5500 lb, Vy 105 KIAS"},
      {"Single Turboprop.acf", 104.0f, 975.0f,
       "208B operating handbook: maximum climb at sea level 975 ft/min at 8750 lb, 104 KIAS"},
      // The jets at 250 KIAS, the speed limit they climb at low down. No
      // public sea-level rate at maximum weight was found for them: each is
      // estimated as V (T - D) / W at 254 KTAS (429 ft/s) from the rated
      // thrust, a high-bypass fan keeping about 0.77 of it at Mach 0.38 (a
      // turbojet about all of it), and the clean climb's lift over drag.
      {"United-Air.acf", 250.0f, 3420.0f,
       "747-400 at 875000 lb, estimated: 4 x 56750 lbf x 0.77 against W / 15 (lift over drag 15): 3420 ft/min"},
      {"KC-10.acf", 250.0f, 3570.0f,
       "KC-10A at 590000 lb, estimated: 3 x 52500 lbf x 0.77 against W / 15: 3570 ft/min"},
      {"B-52G NASA.acf", 250.0f, 4510.0f,
       "B-52G at 488000 lb, estimated: 8 x 13750 lbf (wet) against W / 20 (its high-aspect wing): 4510 ft/min"},
  };
  for (const published_climb& pub : kClimbs) expect_climb_rate(pub);
}

namespace {

// The default helicopter on the runway of the flight tests, its turbine at
// full speed under its FADEC (which holds the engine, and so the rotors on
// their common shaft, at the red line by the throttle, as the simulator's
// governor step does every frame), collective down.
class FlyDefaultHeliTest : public FlyDefaultRunwayTest {
protected:
  // Skids this high (m) above the ground in the trimmed hover: the rotor
  // works in its ground effect, which holds the height.
  static constexpr float kHoverSkids = 3.0f;
  void SetUp() override
  {
    FlyDefaultRunwayTest::SetUp();
    load_default(table_entry("Light Turbine Helicopter.acf"));
    flt_struct& f = flt[0];
    const veh_struct& v = veh[0];
    ASSERT_TRUE(v.has_collective) << "its main rotor takes the collective";
    ASSERT_TRUE(eng_has_fadec(0, 0));
    stg.fuel_tank_sel = 1;
    stg.battery = 1;
    stg.clutch_trq_engag = 1;
    for (float& r : stg.clutch_rat) r = 1.0f;
    stg.fadec_on[0] = 1;
    f.ENGN_burning_fuel[0] = 1;
    f.ENGN_burning_rat[0] = 1.0f;
    f.CONT_ignition[0] = 3;
    f.CONT_mixt[0] = 1.0f;
    f.CONT_prop_mode[0] = 1;
    f.CONT_thro_use[0] = f.CONT_thro_ref[0] = 0.7f;
    f.ENGN_N1_[0] = f.ENGN_N2_[0] = 100.0f;
    f.ENGN_bat_volt[0] = 1.0f;
    f.ENGN_tacrad[0] = v.RSC_redline_ENGN;
    for (int i = 0; i < v.num_thrustpoints; ++i) f.POINT_tac_rad[i] = f.ENGN_tacrad[0] / v.prop_gear_rat[i];
    f.gear_handle = 1;
    f.FC_ptch = f.FC_roll = f.FC_hdng = 0.0f;
    set_collective(v.min_pitch[0]);
    hold();
  }
  void set_collective(float deg) { flt[0].POINT_pitch_deg_ref[0] = deg; }
  // One frame as the simulator runs it for a pilot with fixed controls: the
  // governors (here the FADEC) and then the flight model.
  void step()
  {
    ap_governors(0);
    frame();
  }
  // Back to level with the skids kHoverSkids above the ground, at rest.
  void hold()
  {
    flt_struct& f = flt[0];
    place_slot(0, 0.0, veh[0].h_eqlbm + kHoverSkids, 0.0, 0, 0, 0);
    f.vx = f.vy = f.vz = 0;
    f.vx_acf_axis = f.vy_acf_axis = f.vz_acf_axis = 0;
    f.vx_air_on_acf = f.vy_air_on_acf = f.vz_air_on_acf = 0;
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0;
    f.AV_msc = 0;
  }
  bool skids_down() const
  {
    for (int k = 67; k < 71; ++k)
      if (flt[0].tire_vrt_frc_veh[k] > 0.0f) return true;
    return false;
  }
  // Mean accelerations over the last second of `seconds` held in place:
  // vertical (m/s^2), roll, pitch and yaw (deg/s^2).
  struct accels {
    float ay, pdot, qdot, rdot;
  };
  accels held(float seconds)
  {
    const int n = static_cast<int>(std::lround(seconds / mnw.prd_FM));
    const int last = static_cast<int>(std::lround(1 / mnw.prd_FM));
    accels sum{};
    for (int k = 0; k < n; ++k) {
      hold();
      step();
      if (k >= n - last) {
        sum.ay += flt[0].ay / last;
        sum.pdot += flt[0].Pdot / last;
        sum.qdot += flt[0].Qdot / last;
        sum.rdot += flt[0].Rdot / last;
      }
    }
    return sum;
  }
  float held_accel(float seconds) { return held(seconds).ay; }
  // The collective (deg) at which the held vertical acceleration vanishes, by bisection.
  float trim_collective(int iterations)
  {
    const veh_struct& v = veh[0];
    float lo = v.min_pitch[0], hi = v.max_pitch[0];
    for (int it = 0; it < iterations; ++it) {
      const float mid = 0.5f * (lo + hi);
      set_collective(mid);
      (held_accel(4) > 0 ? hi : lo) = mid;
    }
    set_collective(0.5f * (lo + hi));
    return 0.5f * (lo + hi);
  }
  // The control (ratio -1..1) at which the residual picked from the held
  // accelerations vanishes, by bisection; the sign of the slope is found first.
  template <class Pick>
  float zero_of(float* control, Pick pick)
  {
    float lo = -1.0f, hi = 1.0f;
    *control = lo;
    const float at_lo = pick(held(3));
    for (int it = 0; it < 10; ++it) {
      *control = 0.5f * (lo + hi);
      const float r = pick(held(3));
      ((r > 0) == (at_lo > 0) ? lo : hi) = *control;
    }
    *control = 0.5f * (lo + hi);
    return *control;
  }
};

}  // namespace

// The helicopter lifts off and hovers. Collective, pedals and cyclic are
// found by a search with it held a few metres up, and each control's effect
// there is measured. Standing on its skids with the collective down, the
// pilot sets those trims and from then on only corrects about them: pedals
// on the yaw, cyclic on the attitude, collective on the height (a single
// rotor with a tail rotor, like the full-size type, is not stable in the
// hover on fixed controls: its yaw is weakly damped and its attitude
// diverges slowly). It lifts off and stays within 2 m of the trimmed height
// for 30 s, level, its rotor at its governed speed, and the corrections
// average out near the trim the search found.
TEST_F(FlyDefaultHeliTest, LiftsOffAndHoversAboutTheTrimFoundBySearch)
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  set_collective(v.min_pitch[0]);
  ASSERT_LT(held_accel(6), -0.5f) << "flat blades: it falls";
  set_collective(v.max_pitch[0]);
  ASSERT_GT(held_accel(6), 0.5f) << "full collective: it climbs";
  trim_collective(12);
  // Pedals against the rotor's torque, then the cyclic, then the collective
  // again, twice round.
  for (int round = 0; round < 2; ++round) {
    zero_of(&f.FC_hdng, [](const accels& a) { return a.rdot; });
    zero_of(&f.FC_ptch, [](const accels& a) { return a.qdot; });
    zero_of(&f.FC_roll, [](const accels& a) { return a.pdot; });
    trim_collective(14);
  }
  const float trim_coll = f.POINT_pitch_deg_ref[0];
  const accels trimmed = held(6);
  EXPECT_NEAR(trimmed.ay, 0, 0.05f);
  EXPECT_NEAR(trimmed.qdot, 0, 1.0f);
  EXPECT_NEAR(trimmed.pdot, 0, 1.0f);
  EXPECT_NEAR(trimmed.rdot, 0, 1.0f);
  // Each control's effect about the trim: acceleration per unit of control.
  const auto slope = [&](float* control, float step, auto pick) {
    const float c0 = *control;
    *control = c0 + step;
    const float up = pick(held(3));
    *control = c0 - step;
    const float down = pick(held(3));
    *control = c0;
    return (up - down) / (2 * step);
  };
  const auto coll_slope = [&] {
    set_collective(trim_coll + 0.5f);
    const float up = held_accel(3);
    set_collective(trim_coll - 0.5f);
    const float down = held_accel(3);
    set_collective(trim_coll);
    return (up - down) / 1.0f;
  };
  const float k_coll = coll_slope();
  const float k_hdng = slope(&f.FC_hdng, 0.05f, [](const accels& a) { return a.rdot; });
  const float k_ptch = slope(&f.FC_ptch, 0.05f, [](const accels& a) { return a.qdot; });
  const float k_roll = slope(&f.FC_roll, 0.05f, [](const accels& a) { return a.pdot; });
  ASSERT_GT(k_coll, 0.1f) << "more collective, more lift";
  for (float k : {k_hdng, k_ptch, k_roll}) ASSERT_GT(std::fabs(k), 1.0f) << "each control moves the aircraft";
  const float trim_ptch = f.FC_ptch, trim_roll = f.FC_roll, trim_hdng = f.FC_hdng;

  // On the skids, collective down and the other controls centred.
  f.FC_ptch = f.FC_roll = f.FC_hdng = 0.0f;
  set_collective(v.min_pitch[0]);
  place_slot(0, 0.0, v.h_eqlbm + 0.1f, 0.0, 0, 0, 0);
  f.vx = f.vy = f.vz = 0;
  f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0;
  for (int k = 0; k < static_cast<int>(std::lround(3 / mnw.prd_FM)); ++k) step();
  ASSERT_TRUE(skids_down());
  const double ground = f.dob_y;
  const double target = ground + kHoverSkids;
  const float psi0 = f.psi;
  // The pilot: each control at its trim plus the correction that asks for
  // a well-damped return (deg/s^2 from deg and deg/s; m/s^2 from m and m/s).
  double coll_sum = 0;
  int coll_n = 0;
  float drift_x = 0.0f, drift_z = 0.0f;
  const auto pilot = [&] {
    const float dpsi = std::remainder(f.psi - psi0, 360.0f);
    f.FC_hdng = std::clamp(trim_hdng - (1.4f * f.R + 1.0f * dpsi) / k_hdng, -1.0f, 1.0f);
    // Attitude asked of the cyclic: tilted against the drift (aircraft axes:
    // x right, z aft), a nose-down pitch or a right bank pulling that way.
    // The drift is summed too: the tail rotor's side thrust needs a steady bank.
    drift_x += f.vx_acf_axis * mnw.prd_FM;
    drift_z += f.vz_acf_axis * mnw.prd_FM;
    const float the_cmd = -2.0f * f.vz_acf_axis - 0.5f * drift_z, phi_cmd = -2.0f * f.vx_acf_axis - 0.5f * drift_x;
    f.FC_ptch = std::clamp(trim_ptch - (3.0f * f.Q + 2.25f * (f.the - the_cmd)) / k_ptch, -1.0f, 1.0f);
    f.FC_roll = std::clamp(trim_roll - (3.0f * f.P + 2.25f * (f.phi - phi_cmd)) / k_roll, -1.0f, 1.0f);
    const float c = trim_coll - (1.1f * f.vy + 0.5f * static_cast<float>(f.dob_y - target)) / k_coll;
    set_collective(std::clamp(c, v.min_pitch[0], v.max_pitch[0]));
    coll_sum += f.POINT_pitch_deg_ref[0];
    ++coll_n;
  };
  float lifted_at = -1.0f;
  for (int k = 0; k < static_cast<int>(std::lround(10 / mnw.prd_FM)) && lifted_at < 0; ++k) {
    pilot();
    step();
    if (!skids_down()) lifted_at = k * mnw.prd_FM;
  }
  ASSERT_GE(lifted_at, 0.0f) << "it did not lift off";
  // Up to the trimmed height, then held there for 30 s.
  for (int k = 0; k < static_cast<int>(std::lround(8 / mnw.prd_FM)); ++k) {
    pilot();
    step();
  }
  coll_sum = 0;
  coll_n = 0;
  double lowest = f.dob_y, highest = f.dob_y, drift = 0;
  const double x0 = f.dob_x, z0 = f.dob_z;
  float max_tilt = 0.0f, rotor_lo = 1e9f, rotor_hi = 0.0f;
  bool touched = false;
  for (int k = 0; k < static_cast<int>(std::lround(30 / mnw.prd_FM)); ++k) {
    pilot();
    step();
    lowest = std::min(lowest, f.dob_y);
    highest = std::max(highest, f.dob_y);
    drift = std::max(drift, std::hypot(f.dob_x - x0, f.dob_z - z0));
    max_tilt = std::max({max_tilt, std::fabs(f.the), std::fabs(f.phi)});
    rotor_lo = std::min(rotor_lo, f.POINT_tac_rad[0]);
    rotor_hi = std::max(rotor_hi, f.POINT_tac_rad[0]);
    touched = touched || skids_down();
  }
  EXPECT_FALSE(touched);
  EXPECT_GT(lowest, target - 2.0) << "lifted off after " << lifted_at << " s";
  EXPECT_LT(highest, target + 2.0);
  EXPECT_LT(drift, 20.0) << "it stays over its spot";
  EXPECT_LT(max_tilt, 12.0f);
  const float design = v.RSC_redline_ENGN / v.prop_gear_rat[0];
  EXPECT_NEAR(rotor_lo, design, 0.03f * design);
  EXPECT_NEAR(rotor_hi, design, 0.03f * design);
  EXPECT_NEAR(coll_sum / coll_n, trim_coll, 0.5) << "the hover needs the trimmed collective";
}

// Hands-off: flaps up at maximum weight, elevator and trim neutral, each
// aircraft with a tailplane trims where its pitching moment about the centre
// of gravity is zero, nose-up below that angle of attack and nose-down above
// it (statically stable), at a climb speed of its class, about 1.5 times its
// clean stall speed, a jet about 1.3 times. With the tailplane rigged at -2
// degrees for all of them the single trimmed at 61 kt and pitched up into a
// stall after an unattended lift-off; the airliner trimmed at 1.04 Vs and
// the tanker nowhere below 16 degrees, so both rotated by themselves on the
// runway.
TEST_F(FlyDefaultTest, HandsOffTrimSpeedIsAClimbSpeed)
{
  for (int k = 0; k < cg_aircraft_count; ++k) {
    const cg_aircraft_struct& a = cg_aircraft[k];
    if (a.kind == CG_HELICOPTER || a.kind == CG_ORBITER || a.kind == CG_GYROPLANE) continue;
    SCOPED_TRACE(a.rel_path);
    load_default(a);
    const float v = 1.5f * a.Vs * KT;
    const float weight = veh[0].m_max * con.lcl_g;
    float prev_q = 0.0f, prev_lw = 0.0f, trim_kt = 0.0f;
    for (float al = -4.0f; al <= 16.0f; al += 1.0f) {
      float l, d;
      forces_at(v, al, 0.0f, &l, &d);
      const float q = flt[0].Qdot, lw = l / weight;
      if (al > -4.0f) {
        ASSERT_LT(q, prev_q) << "statically unstable at " << al << " deg";
        if (prev_q > 0.0f && q <= 0.0f) {
          const float lw_trim = prev_lw + prev_q / (prev_q - q) * (lw - prev_lw);
          ASSERT_GT(lw_trim, 0.0f);
          trim_kt = v / KT / std::sqrt(lw_trim);
          break;
        }
      }
      prev_q = q;
      prev_lw = lw;
    }
    ASSERT_GT(trim_kt, 0.0f) << "no trim between -4 and 16 degrees";
    const bool jet = a.kind == CG_JET;
    EXPECT_GT(trim_kt, (jet ? 1.2f : 1.35f) * a.Vs);
    EXPECT_LT(trim_kt, (jet ? 1.45f : 1.7f) * a.Vs);
  }
}

namespace {

constexpr float LB = 0.45359237f;  // kg per pound
constexpr float FT = 0.3048f;      // m per foot
constexpr float AIR_R = 287.053f;  // J/(kg K), dry air
constexpr float AIR_GAMMA = 1.4f;

// The local air the world step sets, put back when the test ends.
struct kept_air {
  con_struct kept = con;
  ~kept_air() { con = kept; }
};

struct published_speed_aloft {  // maximum (or maximum-cruise) level speed at height, KTAS
  const char* file;
  float alt_ft;
  float mass_lb;  // the figure's weight; where the source gives none, a mid-cruise weight (estimated)
  float v_kt;
  const char* source;
};

struct published_entry {  // the orbiter's lift over drag at an angle of attack of its entry
  float mach, alpha_deg;
  float q_pa;  // dynamic pressure of that point of the entry (estimated from the entry profile)
  float lift_over_drag;
  const char* source;
};

class FlyDefaultAloftTest : public FlyDefaultRunwayTest {
protected:
  kept_air air_;
  void expect_level_speed_aloft(const published_speed_aloft& pub);
  // Pitch from the height error and the climb rate, with a slow integral
  // that finds the level attitude.
  void hold_height(float alt_m, float* level_pitch)
  {
    const flt_struct& f = flt[0];
    const float err = alt_m - static_cast<float>(f.dob_y);
    *level_pitch = std::clamp(*level_pitch + 0.02f * err * mnw.prd_FM, -5.0f, 10.0f);
    hold_pitch(std::clamp(*level_pitch + 0.05f * err - 0.8f * f.vy, -5.0f, 12.0f));
  }
  // One frame level at alt_m, the propellers governed. The region's frame is
  // flat but its gravity leans toward the origin as the planet's curvature
  // does: a constant height far from the origin is a climb (after 100 km at
  // a jet's speed the lean costs some 20% of its thrust). The aircraft is
  // kept over the origin, the air being the same everywhere here.
  void step_level(float alt_m, float* level_pitch)
  {
    hold_height(alt_m, level_pitch);
    ap_governors(0);
    frame();
    flt[0].dob_x = flt[0].dob_z = 0.0;
  }
  // Lift over drag of straight flight in the air of an entry, held at alpha
  // with the pitch control at elev (elevons neutral at 0), after the lagging
  // terms have settled; the pitch acceleration is left in flt[0].Qdot. The
  // fixture's air data take the true air speed for the indicated one; the
  // controls' cut-out speeds read the indicated one, so it is set from the
  // dynamic pressure as the air-data step finds it.
  float entry_lift_over_drag(const published_entry& pub, float elev = 0.0f)
  {
    constexpr float T_UPPER_AIR = 250.0f;  // K, about that of the air an entry passes through
    const float a = std::sqrt(AIR_GAMMA * AIR_R * T_UPPER_AIR);
    const float v = pub.mach * a;
    con.lcl_T_cel = T_UPPER_AIR - 273.15f;
    con.lcl_a = a;
    con.lcl_r_met = 2.0f * pub.q_pa / (v * v);
    con.lcl_P_pas = con.lcl_r_met * AIR_R * T_UPPER_AIR;
    con.lcl_sig = con.lcl_r_met / 1.225f;
    start(v, pub.alpha_deg, 60000.0f);
    flt[0].v_ind_kts = std::sqrt(2.0f * pub.q_pa / 1.225f) * con.msctokts;
    settle_lags(elev);
    float lift, drag;
    lift_drag(&lift, &drag);
    EXPECT_GT(drag, 0.0f);
    return lift / drag;
  }
};

}  // namespace

// Maximum level speed where the type's figure is published at height: the
// standard atmosphere there, full power (the jets' engines at full thrust,
// the turboprop's propeller governed at its red line), level, the elevator
// holding the height, gear and flaps up, at the figure's weight; the true
// air speed it settles at against the figure. The jets' figures lie at Mach
// 0.83 to 0.9, where their wings' drag rise and their engines' thrust lapse
// with Mach decide the speed. Where a source gives a cruise speed rather
// than a maximum, full power can only reach it or pass it a little.
void FlyDefaultAloftTest::expect_level_speed_aloft(const published_speed_aloft& pub)
{
  SCOPED_TRACE(pub.source);
  const float alt = pub.alt_ft * FT;
  DF_standard_air(alt);
  full_power_in_the_air(pub.file, pub.v_kt, alt);
  flt_struct& f = flt[0];
  f.m_fixed = pub.mass_lb * LB - veh[0].m_empty - f.m_fuel[0];
  ASSERT_GT(f.m_fixed, 0.0f) << "the figure's weight is below the empty weight";
  float level_pitch = 1.0f;
  const int n = static_cast<int>(std::lround(1 / mnw.prd_FM));
  for (int k = 0; k < 360 * n; ++k) step_level(alt, &level_pitch);
  const level_run run = fly_level(30 * n, [&] { step_level(alt, &level_pitch); });
  const double v_kt = run.v_kt;
  EXPECT_LT(run.v_hi - run.v_lo, 4.0) << "settled";
  EXPECT_NEAR(run.y_lo, alt, 20.0) << "level";
  EXPECT_NEAR(run.y_hi, alt, 20.0) << "level";
  for (int e = 0; e < veh[0].num_engines; ++e) {
    if (veh[0].engn_type[e] == 4 || veh[0].engn_type[e] == 5)
      EXPECT_GT(f.ENGN_N1_[e], 95.0f) << "engine " << e << " at full thrust";
    else
      EXPECT_NEAR(f.ENGN_tacrad[e], veh[0].RSC_redline_ENGN, 0.05f * veh[0].RSC_redline_ENGN) << "engine " << e;
  }
  EXPECT_NEAR(v_kt, pub.v_kt, 0.15 * pub.v_kt) << pub.file << " at Mach " << f.Mach;
}

TEST_F(FlyDefaultAloftTest, MaximumLevelSpeedAtHeightMatchesThePublishedFigure)
{
  const published_speed_aloft kSpeeds[] = {
      {"Single Turboprop.acf", 10000.0f, 8750.0f, 175.0f,
       "208B operating handbook, cruise performance: maximum cruise power at 10000 ft, 175 KTAS at 8750 lb"},
      {"United-Air.acf", 35000.0f, 700000.0f, 493.0f,
       "Boeing 747-400 technical characteristics: cruise at 35000 ft, Mach 0.855 (493 KTAS); weight mid-cruise, "
       "estimated"},
      {"KC-10.acf", 31000.0f, 450000.0f, 490.0f,
       "US Air Force fact sheet KC-10A: Mach 0.825; DC-10-30 maximum cruise 490 KTAS at 31000 ft; weight "
       "mid-mission, estimated"},
      {"B-52G NASA.acf", 20800.0f, 300000.0f, 551.0f,
       "B-52G standard aircraft characteristics: maximum speed 551 KTAS at 20800 ft at combat weight; weight "
       "estimated"},
  };
  for (const published_speed_aloft& pub : kSpeeds) expect_level_speed_aloft(pub);
}

// The orbiter's entry: held at the angles of attack of the published entry
// profile, its lift over drag against the figures flown. Above Mach 1 each
// wing element follows linear panel theory on its section's double wedge and
// the body its panels' Mach angles, which at these angles give nearly the
// flat plate's cot(alpha) (1.19 at 40 degrees), as a blunt body in
// hypersonic (Newtonian) flow does.
TEST_F(FlyDefaultAloftTest, OrbiterHypersonicLiftOverDragMatchesThePublishedFigures)
{
  const published_entry kEntry[] = {
      {20.0f, 40.0f, 3000.0f, 1.1f,
       "NASA entry flight data (STS-1 to STS-5): hypersonic L/D about 1.0 to 1.2 at 40 degrees angle of attack"},
      {12.0f, 40.0f, 8000.0f, 1.1f,
       "NASA entry flight data: 40 degrees held down to about Mach 12, L/D about 1.1"},
  };
  load_default(table_entry("Shuttle Orbiter.acf"));
  for (const published_entry& pub : kEntry) {
    SCOPED_TRACE(pub.source);
    const float ld = entry_lift_over_drag(pub);
    EXPECT_NEAR(ld, pub.lift_over_drag, 0.25f * pub.lift_over_drag) << "Mach " << pub.mach;
    EXPECT_NEAR(ld, 1.0f / std::tan(pub.alpha_deg * con.degtorad), 0.15f) << "near the flat plate's";
  }
}

// The orbiter trims in pitch at the entry's 40 degrees with its elevons
// within their travel. Kept disabled: above Mach 1 each wing element's lift
// acts at its mid chord, all of it behind the landing balance the subsonic
// glide needs (ahead of the reference wing's mean chord), and nothing built
// carries the lift of the real vehicle's broad flat underside and wing glove
// ahead of it; at a dynamic pressure of 8 kPa the nose is pushed down at
// some 26 deg/s^2 with the elevons neutral and 16 with them fully up, and the
// highest angle they trim is about 13 degrees.
TEST_F(FlyDefaultAloftTest, DISABLED_OrbiterTrimsAtTheEntryAngleOfAttack)
{
  load_default(table_entry("Shuttle Orbiter.acf"));
  for (const float mach : {20.0f, 12.0f, 5.0f}) {
    const published_entry at{mach, 40.0f, 8000.0f, 1.1f, ""};
    entry_lift_over_drag(at, -1.0f);
    const float down = flt[0].Qdot;
    entry_lift_over_drag(at, 1.0f);
    const float up = flt[0].Qdot;
    EXPECT_LE(std::min(down, up), 0.0f) << "Mach " << mach;
    EXPECT_GE(std::max(down, up), 0.0f) << "Mach " << mach << ": no elevon trims 40 degrees";
  }
}

// The jets cruise at or just below the drag divergence of their wings: at
// the published cruise Mach and the cruise lift coefficient the drag
// coefficient rises by 0.1 per unit of Mach at divergence (its definition),
// so there the slope stays near that. The rise comes from the sections'
// drag-divergence Mach (Korn's relation for their thickness) lowered by the
// element's lift and met along the normal to the sweep: with the lift also
// counted in the sections' figure, the airliner's slope at Mach 0.855 was
// 0.2 and the tanker's 0.16. The slope by central differences about the
// Mach, at the dynamic pressure of the cruise (so the same lift coefficient).
TEST_F(FlyDefaultAloftTest, JetsCruiseBelowTheirWingsDragDivergence)
{
  struct published_cruise {
    const char* file;
    float alt_ft, mass_lb, mach;
    const char* source;
  };
  const published_cruise kCruise[] = {
      {"United-Air.acf", 35000.0f, 700000.0f, 0.855f, "Boeing 747-400: cruise Mach 0.855 at 35000 ft"},
      {"KC-10.acf", 31000.0f, 450000.0f, 0.825f, "US Air Force fact sheet KC-10A: Mach 0.825"},
      {"B-52G NASA.acf", 35000.0f, 300000.0f, 0.77f, "B-52G: cruise about 453 KTAS at 35000 ft, Mach 0.77 (estimated)"},
  };
  constexpr float DM = 0.01f;
  for (const published_cruise& pub : kCruise) {
    SCOPED_TRACE(pub.source);
    const cg_aircraft_struct& a = table_entry(pub.file);
    load_default(a);
    const float weight = pub.mass_lb * LB * con.lcl_g;
    const float area = a.wing_area * FT * FT;
    DF_standard_air(pub.alt_ft * FT);
    const float sound = con.lcl_a;
    const float q = 0.5f * con.lcl_r_met * pub.mach * pub.mach * sound * sound;
    float cd[2] = {};
    for (int side = 0; side < 2; ++side) {
      const float m = pub.mach + (side ? DM : -DM);
      con.lcl_r_met = 2.0f * q / (m * m * sound * sound);
      // The angle of attack at which the lift carries the weight, by bisection.
      float lo = -4.0f, hi = 12.0f, lift = 0.0f, drag = 0.0f;
      for (int it = 0; it < 20; ++it) {
        const float mid = 0.5f * (lo + hi);
        forces_at(m * sound, mid, 0.0f, &lift, &drag);
        (lift > weight ? hi : lo) = mid;
      }
      ASSERT_NEAR(lift, weight, 0.01f * weight) << "lift at Mach " << m;
      cd[side] = drag / (q * area);
    }
    const float slope = (cd[1] - cd[0]) / (2 * DM);
    EXPECT_LT(slope, 0.15f) << pub.file << ": cd " << cd[0] << " to " << cd[1];
  }
}

// The gyroplane's rotor is free: no engine drives it, the air through its
// disc (tilted back, the nose a little up) turns it. Held in level flight at
// 60 kt it runs up from slow and down from fast toward one autorotating
// speed, the same whether the engine idles or runs at full power; held
// still in the air, with nothing coming through the disc, it runs down.
TEST_F(FlyDefaultRunwayTest, GyroplaneRotorIsTurnedByTheAirAlone)
{
  load_default(table_entry("Two-Seat Gyroplane.acf"));
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  engines_running();
  set_ptch(1, v.min_pitch[1]);
  ASSERT_EQ(v.prop_type[1], 3);
  ASSERT_FALSE(eng_has_fadec(0, 0)) << "the throttle stays the pilot's: the rotor takes no collective";
  // Rotor speed (rpm) after a minute held at kt with the nose 5 degrees up
  // (the heavy rotor takes tens of seconds to change its speed).
  const auto held = [&](float kt, float throttle, float rpm) {
    f.POINT_tac_rad[1] = rpm * con.rpmtorsc;
    f.CONT_thro_use[0] = f.CONT_thro_ref[0] = throttle;
    for (int k = 0; k < static_cast<int>(std::lround(60 / mnw.prd_FM)); ++k) {
      start(kt * KT, 5.0f, 300.0f);
      frame();
    }
    return f.POINT_tac_rad[1] * con.rsctorpm;
  };
  const float from_slow = held(60, 0, 150), from_fast = held(60, 0, 600), full_power = held(60, 1, 150);
  const float still = held(0, 1, 350);
  // Both run toward a speed between them: the gap of 450 rpm closes to
  // under a quarter.
  EXPECT_GT(from_slow, 250.0f);
  EXPECT_LT(from_fast, 550.0f);
  EXPECT_LT(from_slow, from_fast);
  EXPECT_LT(from_fast - from_slow, 0.25f * 450.0f);
  EXPECT_NEAR(full_power, from_slow, 0.03f * from_slow) << "no engine torque reaches the rotor";
  EXPECT_LT(still, 0.7f * 350.0f);
  EXPECT_GT(f.ENGN_tacrad[0], v.RSC_idlespeed_ENGN) << "the engine ran on its own shaft";
}

// The gyroplane's pre-rotator on its low setting, the brakes set and the
// engine at 70% throttle: the drive takes half the engine's rated torque off
// the shaft and hands it, geared up, to the rotor, which speeds up at that
// torque over its inertia and reaches 200 rpm in a realistic 10 to 40 s. The
// engine keeps running the while (the drive's torque is within what it makes
// at that throttle), and the aircraft stays upright on its wheels.
TEST_F(FlyDefaultRunwayTest, GyroplanePreRotatorSpinsTheRotorUpWhileTheEngineRuns)
{
  on_runway(table_entry("Two-Seat Gyroplane.acf"));
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  ASSERT_TRUE(v.has_prerotate) << "the panel carries the pre-rotator switch";
  f.parkbrake = 1.0f;
  const auto throttle = [&] { f.CONT_thro_use[0] = f.CONT_thro_ref[0] = 0.7f; };
  fly(3.0f, throttle);
  ASSERT_LT(f.POINT_tac_rad[1] * con.rsctorpm, 5.0f) << "the rotor stands until the pre-rotator runs";
  stg.pre_rotating = 1;
  stg.pre_rotate_level = 0;
  fly(4.0f, throttle);
  // Closed form while the drive is at its limit: half the rated torque, times
  // the gearing, over the rotor's inertia (its drag is small this slow).
  const float rate = 0.5f * v.trq_max_eng * v.prop_gear_rat[1] / v.mi_prop_rpm[1];
  EXPECT_NEAR(f.POINT_tac_rad[1] / 4.0f, rate, 0.15f * rate);
  float t = 4.0f, eng_low = f.ENGN_tacrad[0], roll = 0.0f;
  fly(40.0f, [&] {
    throttle();
    eng_low = std::min(eng_low, f.ENGN_tacrad[0]);
    roll = std::max(roll, std::fabs(f.phi));
    t += mnw.prd_FM;
    return f.POINT_tac_rad[1] * con.rsctorpm >= 200.0f;
  });
  EXPECT_GE(f.POINT_tac_rad[1] * con.rsctorpm, 200.0f) << "after " << t << " s";
  EXPECT_GT(t, 10.0f);
  EXPECT_LT(t, 40.0f);
  EXPECT_GT(eng_low, v.RSC_idlespeed_ENGN) << "the pre-rotator's drive stalled the engine";
  EXPECT_LT(roll, 15.0f);
  EXPECT_TRUE(any_wheel_down());
}

// The gyroplane standing with its brakes set while the pre-rotator spins the
// rotor past 200 rpm: its teetering disc passes the airframe no moment of
// its own short of its stops, so the heavy rotor's spin cannot turn the
// small roll rates of the tyres into a roll-over. The aircraft stays level,
// on its wheels.
TEST_F(FlyDefaultRunwayTest, GyroplaneStaysUprightWhileItsRotorSpinsUpOnTheGround)
{
  on_runway(table_entry("Two-Seat Gyroplane.acf"));
  flt_struct& f = flt[0];
  f.parkbrake = 1.0f;
  const auto throttle = [&] { f.CONT_thro_use[0] = f.CONT_thro_ref[0] = 0.7f; };
  fly(3.0f, throttle);
  stg.pre_rotating = 1;
  stg.pre_rotate_level = 0;
  float roll = 0.0f, pitch = 0.0f, peak = 0.0f;
  bool left_ground = false;
  const auto watch = [&] {
    throttle();
    left_ground = left_ground || !any_wheel_down();
    roll = std::max(roll, std::fabs(f.phi));
    pitch = std::max(pitch, std::fabs(f.the));
    peak = std::max(peak, f.POINT_tac_rad[1] * con.rsctorpm);
  };
  fly(40.0f, watch);
  ASSERT_GT(peak, 200.0f) << "the rotor is not where it flies from";
  EXPECT_LT(roll, 3.0f);
  EXPECT_LT(pitch, 4.0f);
  EXPECT_FALSE(left_ground);
  EXPECT_TRUE(nose_down());
}

// The gyroplane's fixed pusher at full throttle, standing with its brakes
// set: the blades hold the engine under its red line, a little below it as
// a fixed propeller pitched for speed does, and the engine makes most of
// its power there (a blade too coarse would hold it far down).
TEST_F(FlyDefaultRunwayTest, GyroplaneEngineStaysUnderItsRedLineAtFullThrottleStanding)
{
  on_runway(table_entry("Two-Seat Gyroplane.acf"));
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  ASSERT_EQ(v.prop_type[0], 0) << "a fixed-pitch pusher";
  f.parkbrake = 1.0f;
  float peak = 0.0f;
  fly(15.0f, [&] {
    f.CONT_thro_use[0] = f.CONT_thro_ref[0] = 1.0f;
    peak = std::max(peak, f.ENGN_tacrad[0]);
  });
  const float rpm = f.ENGN_tacrad[0] * con.rsctorpm, red = v.RSC_redline_ENGN * con.rsctorpm;
  EXPECT_LT(peak, v.RSC_redline_ENGN) << "steady " << rpm << " rpm, red line " << red;
  EXPECT_GT(rpm, 0.85f * red);
  // The propeller turns at the engine's speed over the gearbox.
  EXPECT_NEAR(f.POINT_tac_rad[0] * v.prop_gear_rat[0], f.ENGN_tacrad[0], 0.01f * f.ENGN_tacrad[0]);
}

// The gyroplane flown from the runway on the fixed frame clock: the
// pre-rotator spins the rotor to 200 rpm with the brakes set, then the
// pilot lets it go, releases the brakes at full throttle with the stick
// back, and once off the ground climbs at 60 kt. The rotor is turned by the
// air alone from the brakes' release. Standing, nothing comes up through
// its disc and it slows a little (by under a tenth); then, the disc tilted
// back by the stick, the air of the roll turns it faster with every knot,
// and it lifts the aircraft off within the type's published 35 to 45 kt.
// Over a minute of climb it turns near its design speed (350 rpm), the
// aircraft climbing at the type's rate with its wings held near level. A
// rotor whose blades stay feathered never lifts it off; blades meeting the
// air at the hub's 2 degrees alone (a pitch laid out for a section's lift
// slope) run near 590 rpm here. While the disc's wash was reckoned from the
// air along its axis alone, the wash of the edgewise disc grew to cancel the
// air coming up through it: the rotor slowed from 198 to 185 rpm, passed 200
// rpm again only near 40 kt and lifted off at 50 kt.
TEST_F(FlyDefaultRunwayTest, GyroplaneTakesOffClimbsAndFliesAMinute)
{
  constexpr float kClimbKt = 60.0f;
  on_runway(table_entry("Two-Seat Gyroplane.acf"));
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const auto rotor_rpm = [&] { return f.POINT_tac_rad[1] * con.rsctorpm; };
  const auto throttle = [&](float t) { f.CONT_thro_use[0] = f.CONT_thro_ref[0] = t; };
  const bool track = std::getenv("ZN_TRACK") != nullptr;
  float t = 0.0f;
  const auto log = [&](const char* phase) {
    if (track && std::fmod(t, 2.0f) < mnw.prd_FM)
      std::printf("%s %6.1f s  %5.1f KIAS  pitch %5.1f  bank %5.1f  agl %6.1f m  vs %5.2f m/s  rotor %5.0f rpm  "
                  "engine %5.0f rpm  stick %5.2f\n",
                  phase, t, ias_kt(), f.the, f.phi, f.dob_y - v.h_eqlbm, f.vy, rotor_rpm(),
                  f.ENGN_tacrad[0] * con.rsctorpm, f.FC_ptch);
    t += mnw.prd_FM;
  };
  // Pre-rotation with the brakes set, the engine run up first.
  f.parkbrake = 1.0f;
  fly(3.0f, [&] { throttle(0.7f); });
  stg.pre_rotating = 1;
  stg.pre_rotate_level = 0;
  fly(40.0f, [&] {
    throttle(0.7f);
    log("spin");
    return rotor_rpm() >= 200.0f;
  });
  ASSERT_GE(rotor_rpm(), 200.0f);
  stg.pre_rotating = 0;
  f.parkbrake = 0.0f;
  // The roll: full throttle, the stick back until the nose is up. The
  // rotor's speed is taken as each 5 kt is passed.
  const float let_go = rotor_rpm();
  float lift_kt = 0.0f, roll_lo = let_go;
  std::vector<float> by_5kt;
  fly(60.0f, [&] {
    throttle(1.0f);
    hold_pitch(10.0f);
    log("roll");
    roll_lo = std::min(roll_lo, rotor_rpm());
    if (ias_kt() >= 5.0f * static_cast<float>(by_5kt.size() + 1)) by_5kt.push_back(rotor_rpm());
    if (!any_wheel_down()) lift_kt = ias_kt();
    return lift_kt > 0.0f;
  });
  ASSERT_GT(lift_kt, 0.0f) << "no lift-off by " << t << " s, " << ias_kt() << " KIAS, rotor " << rotor_rpm();
  std::ostringstream roll_rpm;
  for (float r : by_5kt) roll_rpm << ' ' << std::lround(r);
  EXPECT_GE(lift_kt, 35.0f) << roll_rpm.str();
  EXPECT_LE(lift_kt, 45.0f) << "the type lifts off at 35 to 45 kt; rotor by 5 kt:" << roll_rpm.str();
  EXPECT_GT(roll_lo, 0.9f * let_go) << "let go at " << let_go;
  // From 20 kt on the rotor turns faster at every 5 kt passed, and by the
  // lift-off it is well past its pre-rotated speed.
  ASSERT_GE(by_5kt.size(), 7u) << roll_rpm.str();
  for (size_t k = 4; k < by_5kt.size(); ++k)
    EXPECT_GT(by_5kt[k], by_5kt[k - 1]) << 5 * (k + 1) << " kt; rotor by 5 kt:" << roll_rpm.str();
  EXPECT_GT(rotor_rpm(), 1.3f * let_go) << "at lift-off";
  // The climb-out, then a minute of climb at the same speed.
  speed_int_ = 0.0f;
  float bank_int = 0.0f;
  const auto climb = [&] {
    throttle(1.0f);
    hold_pitch(speed_pitch(kClimbKt, 15.0f));
    // The wings held level against the propeller's torque: the stick's
    // roll by the bank, its rate and the bank held over time.
    bank_int = std::clamp(bank_int + f.phi * mnw.prd_FM, -100.0f, 100.0f);
    f.FC_roll = std::clamp(ROLL_SIGN * (0.2f * f.phi + 0.05f * f.P + 0.05f * bank_int), -1.0f, 1.0f);
    log("climb");
  };
  fly(20.0f, climb);
  const double y0 = f.dob_y;
  float rpm_lo = 1e9f, rpm_hi = 0.0f, kt_lo = 1e9f, kt_hi = 0.0f, bank = 0.0f, y_lo = 1e9f;
  fly(60.0f, [&] {
    climb();
    rpm_lo = std::min(rpm_lo, rotor_rpm());
    rpm_hi = std::max(rpm_hi, rotor_rpm());
    kt_lo = std::min(kt_lo, ias_kt());
    kt_hi = std::max(kt_hi, ias_kt());
    bank = std::max(bank, std::fabs(f.phi));
    y_lo = std::min(y_lo, static_cast<float>(f.dob_y - y0));
  });
  const float climb_ms = static_cast<float>(f.dob_y - y0) / 60.0f;
  std::printf("gyroplane: rotor let go at %.0f rpm, lowest %.0f, by 5 kt%s\n", let_go, roll_lo, roll_rpm.str().c_str());
  std::printf("gyroplane: lift-off %.1f KIAS; minute %.0f to %.0f KIAS, rotor %.0f to %.0f rpm, climb %.2f m/s, "
              "bank within %.1f\n",
              lift_kt, kt_lo, kt_hi, rpm_lo, rpm_hi, climb_ms, bank);
  EXPECT_GT(rpm_lo, 0.85f * 350.0f);
  EXPECT_LT(rpm_hi, 1.15f * 350.0f);
  EXPECT_NEAR(kt_lo, kClimbKt, 10.0f);
  EXPECT_NEAR(kt_hi, kClimbKt, 10.0f);
  EXPECT_NEAR(climb_ms, 1000.0f * FPM, 0.3f * 1000.0f * FPM) << "the type climbs about 1000 ft/min near 60 kt";
  EXPECT_GT(y_lo, -5.0f) << "it sank on the way";
  EXPECT_LT(bank, 15.0f);
}

// The gyroplane's take-off at 20 frames a second, as a slow machine runs the
// program, with the stick's roll left alone: on its narrow track the
// aircraft's roll inertia (the rotor head and mast high over the balance
// among it) keeps its roll slow on its wheels and as it lifts off. With the
// roll inertia the loader gives from the pod's skin alone it rocked from
// wheel to wheel and went over.
TEST_F(FlyDefaultRunwayTest, GyroplaneRollsSteadilyAtTwentyFramesASecond)
{
  struct roll_seen {
    float lift_kt = 0.0f, roll_rate = 0.0f;
    bool rotor_turning = true;
  };
  const auto roll = [&](const cg_aircraft_struct& a) {
    on_runway(a);
    mnw.prd_FM = 0.05f;
    flt_struct& f = flt[0];
    const auto throttle = [&](float t) { f.CONT_thro_use[0] = f.CONT_thro_ref[0] = t; };
    f.parkbrake = 1.0f;
    fly(3.0f, [&] { throttle(0.7f); });
    stg.pre_rotating = 1;
    stg.pre_rotate_level = 0;
    fly(60.0f, [&] {
      throttle(0.8f);
      return f.POINT_tac_rad[1] * con.rsctorpm >= 200.0f;
    });
    stg.pre_rotating = 0;
    f.parkbrake = 0.0f;
    roll_seen s;
    float after = -1.0f;
    fly(60.0f, [&] {
      throttle(1.0f);
      hold_pitch(10.0f);
      f.FC_roll = 0.0f;
      s.roll_rate = std::max(s.roll_rate, std::fabs(f.Prad) * con.radtodeg);
      s.rotor_turning = s.rotor_turning && f.POINT_tac_rad[1] > 0.0f;
      if (after < 0.0f && !any_wheel_down() && ias_kt() > 30.0f) s.lift_kt = ias_kt(), after = 0.0f;
      if (after >= 0.0f) after += mnw.prd_FM;
      return after > 3.0f;
    });
    return s;
  };
  const cg_aircraft_struct& type = table_entry("Two-Seat Gyroplane.acf");
  const roll_seen own = roll(type);
  std::printf("20 frames a second: lift-off %.1f kt, roll rate up to %.0f deg/s\n", own.lift_kt, own.roll_rate);
  EXPECT_GT(own.lift_kt, 35.0f);
  EXPECT_LT(own.roll_rate, 60.0f) << "on the roll and for 3 s after lift-off";
  EXPECT_TRUE(own.rotor_turning) << "the blades struck the ground";
  cg_aircraft_struct skin = type;
  skin.own_gyration = false;
  const roll_seen light = roll(skin);
  std::printf("with the pod's skin inertia: lift-off %.1f kt, roll rate up to %.0f deg/s\n", light.lift_kt,
              light.roll_rate);
  EXPECT_GT(light.roll_rate, 3.0f * own.roll_rate) << "the roll inertia of the pod's skin alone";
}
