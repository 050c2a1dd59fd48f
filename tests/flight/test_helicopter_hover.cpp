// The helicopter's main rotor hovering on the rig, out of ground effect, at
// the thrust of its weight: its book weight and the load the simulator gives
// it at a first start, in sea-level air and in the thinner air of its
// published hover ceiling. Against momentum theory: the ideal power of a
// disc of area A lifting T is T^1.5 / sqrt(2 rho A); a real rotor needs that
// times an induced factor k of about 1.15 plus the blades' profile power,
// sigma Cd0 / 8 rho A (Omega R)^3, so its figure of merit (the ideal power
// over the shaft's) lies between 0.6 and 0.75 for a rotor of this class.
//
// Then the helicopter itself, flown as it stands: its hover ceilings in and
// out of ground effect against the published ones moved to the weight.
// Profile power and the turbine's power both go with the density ratio
// sigma, the induced power with W^1.5 / sqrt(sigma); at the ceiling the
// power needed meets the power there, so sigma^1.5 goes with W^1.5: the
// ceiling's density ratio moves in proportion to the weight,
// sigma_c(W) = sigma_c(W_book) * W / W_book.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "FLTCALC_aero.h"
#include "HL_TYPES.h"
#include "PROPEL_rig.h"
#include "default_flight_fixture.h"

// The simulator's start load (its start-up code).
void INITPLN_loads(int p);

namespace {

constexpr const char* kHoverType = "Light Turbine Helicopter.acf";
constexpr float kHoverPi = 3.14159265f;
constexpr float kHoverG = 9.80665f;

struct hover_case {
  const char* name;
  bool first_start;  // the first start's load, else the book weight
  float alt_ft;      // standard day
};

// The main rotor on the rig at the helicopter's weight.
class HelicopterRig : public DefaultFlightTest {
protected:
  void TearDown() override
  {
    DF_sea_level_air();
    DefaultFlightTest::TearDown();
  }
  // Loads the helicopter at its book weight or its first-start load;
  // returns the weight, lb.
  float load_helicopter(bool first_start)
  {
    const cg_aircraft_struct& a = DF_type(kHoverType);
    load_type(a, a.m_max);
    if (!first_start) return a.m_max;
    INITPLN_loads(0);
    const flt_struct& f = flt[0];
    float kg = veh[0].m_empty + f.m_fixed + f.m_jettison;
    for (int t = 0; t < ACF_TANKS; ++t) kg += f.m_fuel[t];
    return kg / DF_LB;
  }
  // The main rotor at its design speed, the collective found by halving
  // until its thrust carries T_N.
  PROPEL_rig_point hover_at(float T_N, const PROPEL_rig_air& air)
  {
    float lo = veh[0].min_pitch[0];
    float hi = veh[0].max_pitch[0] + 6.0f;
    PROPEL_rig_point p;
    for (int k = 0; k < 18; ++k) {
      const float mid = 0.5f * (lo + hi);
      p = PROPEL_rig_at_rpm(0, PROPEL_rig_rpm(0), mid, air);
      (p.T < T_N ? lo : hi) = mid;
    }
    return p;
  }
};

class HelicopterHover : public HelicopterRig, public ::testing::WithParamInterface<hover_case> {};

TEST_P(HelicopterHover, FigureOfMeritOfARealRotor)
{
  const hover_case& c = GetParam();
  const float W_lb = load_helicopter(c.first_start);
  const float T = W_lb * DF_LB * kHoverG;
  DF_standard_air(c.alt_ft * DF_FT);
  PROPEL_rig_air air;
  air.rho = con.lcl_r_met;
  air.dt = 0.5f * TEST_PRD_FM;
  const PROPEL_rig_point h = hover_at(T, air);
  ASSERT_TRUE(h.settled);
  ASSERT_NEAR(h.T, T, 0.01f * T);
  const float R = PROPEL_rig_radius(0);
  const float ideal = std::pow(h.T, 1.5f) / std::sqrt(2.0f * air.rho * kHoverPi * R * R);
  const float fm = ideal / h.P;
  std::printf("%s: %.0f lb, rho %.3f: pitch %.2f deg, shaft %.1f hp, ideal %.1f hp, figure of merit %.3f\n", c.name,
              W_lb, air.rho, h.pitch, h.P / 745.7f, ideal / 745.7f, fm);
  EXPECT_GE(fm, 0.60f);
  EXPECT_LE(fm, 0.75f);
  // The coefficients' own figure of merit, CT^1.5 / (sqrt 2 CP), is the same.
  EXPECT_NEAR(std::pow(h.CT, 1.5f) / (std::sqrt(2.0f) * h.CP), fm, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    BothWeights, HelicopterHover,
    ::testing::Values(hover_case{"BookWeightSeaLevel", false, 0.0f}, hover_case{"BookWeightAt8800ft", false, 8800.0f},
                      hover_case{"FirstStartSeaLevel", true, 0.0f}, hover_case{"FirstStartAt12000ft", true, 12000.0f}),
    [](const ::testing::TestParamInfo<hover_case>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Forward flight on the rig: the disc level and edgewise to the airstream V,
// its thrust the weight's. By momentum (Glauert) the disc's induced flow v
// meets v * sqrt(V^2 + v^2) = T / (2 rho A); the blades' induced power, the
// sum over the elements of their lift times the air through the disc there,
// is T v times an induced factor k of 1 to about 1.3, as in hover.

constexpr float kInducedFactorMin = 1.0f;
constexpr float kInducedFactorMax = 1.3f;
constexpr int kBladePositions = 4;  // the model's blades at 12, 3, 6 and 9 o'clock

struct forward_case {
  const char* name;
  bool first_start;
  float V_kt;
};

class HelicopterForward : public HelicopterRig, public ::testing::WithParamInterface<forward_case> {};

TEST_P(HelicopterForward, BladesTakeGlauertsInducedPower)
{
  const forward_case& c = GetParam();
  const float W_lb = load_helicopter(c.first_start);
  const float T = W_lb * DF_LB * kHoverG;
  PROPEL_rig_air air;
  air.rho = con.lcl_r_met;
  air.dt = 0.5f * TEST_PRD_FM;
  air.V = c.V_kt * DF_KT;
  const PROPEL_rig_point p = hover_at(T, air);
  ASSERT_TRUE(p.settled);
  ASSERT_NEAR(p.T, T, 0.01f * T);
  const float R = PROPEL_rig_radius(0);
  const float vh2 = p.T / (2.0f * air.rho * kHoverPi * R * R);
  float v = std::sqrt(vh2);
  for (int k = 0; k < 100; ++k) v = 0.5f * v + 0.5f * vh2 / std::sqrt(air.V * air.V + v * v);
  // The elements as the rig's last step left them: the lift across each
  // element's own flow times that flow's component through the disc.
  const veh_struct& ve = veh[0];
  flt_struct& f = flt[0];
  float P_i = 0.0f;
  for (int el = 0; el < ve.els[0]; ++el) {
    for (int b = 0; b < kBladePositions; ++b) {
      float along = 0.0f;
      float across = 0.0f;
      float moment = 0.0f;
      F_el_force(0.0f, 0.0f, 0.0f, &along, &across, &moment, 0, el, b);
      const float d = f.del_dir[0][el][b] * con.degtorad;
      const float lift = along * std::cos(d) - across * std::sin(d);
      P_i += lift * f.v_el[0][el][b] * std::sin(-d) * ve.num_blades[0] / kBladePositions;
    }
  }
  const float k = P_i / (p.T * v);
  std::printf("%s: %.0f lb at %.0f kt: blades' induced %.1f hp, Glauert %.1f hp, k %.3f; shaft %.1f hp\n", c.name,
              W_lb, c.V_kt, P_i / 745.7f, p.T * v / 745.7f, k, p.P / 745.7f);
  EXPECT_GE(k, kInducedFactorMin);
  EXPECT_LE(k, kInducedFactorMax);
}

INSTANTIATE_TEST_SUITE_P(
    BothWeights, HelicopterForward,
    ::testing::Values(forward_case{"BookWeightHover", false, 0.0f}, forward_case{"BookWeight45kt", false, 45.0f},
                      forward_case{"BookWeight80kt", false, 80.0f}, forward_case{"FirstStart30kt", true, 30.0f},
                      forward_case{"FirstStart60kt", true, 60.0f}, forward_case{"FirstStart100kt", true, 100.0f}),
    [](const ::testing::TestParamInfo<forward_case>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// The hover ceilings, flown.

constexpr float kCeilingWithin = 0.10f;
constexpr float kSkidsIgeFt = 3.0f;    // the skids over the ground in ground effect
constexpr float kOgeAboveM = 500.0f;   // out of it: far above any ground
constexpr float kRotorDroopMin = 0.95f;  // a hover counts with the rotor at this share of its governed speed

struct ceiling_case {
  const char* name;
  bool first_start;
  bool in_ground_effect;
};

class HelicopterCeiling : public DefaultFlightTest,
                          public ::testing::WithParamInterface<ceiling_case> {
protected:
  void TearDown() override
  {
    DF_sea_level_air();
    DefaultFlightTest::TearDown();
  }
  float load_at(bool first_start)
  {
    const cg_aircraft_struct& a = DF_type(kHoverType);
    load_type(a, a.perf.weight_lb);
    if (!first_start) return a.perf.weight_lb;
    INITPLN_loads(0);
    const flt_struct& f = flt[0];
    float kg = veh[0].m_empty + f.m_fixed + f.m_jettison;
    for (int t = 0; t < ACF_TANKS; ++t) kg += f.m_fuel[t];
    return kg / DF_LB;
  }
  static float sigma_at(float h_ft)
  {
    DF_standard_air(h_ft * DF_FT);
    const float s = con.lcl_sig;
    DF_sea_level_air();
    return s;
  }
  // The standard day's height of density ratio sigma, ft.
  static float height_of(float sigma)
  {
    float lo = 0.0f;
    float hi = 40000.0f;
    for (int k = 0; k < 30; ++k) {
      const float mid = 0.5f * (lo + hi);
      (sigma_at(mid) > sigma ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi);
  }
  double hold_y_ = 0.0;
  void hold_still()
  {
    flt_struct& f = flt[0];
    place_slot(0, 0.0, hold_y_, 0.0, 0, 0, 0);
    f.vx = f.vy = f.vz = 0;
    f.vx_acf_axis = f.vy_acf_axis = f.vz_acf_axis = 0;
    f.vx_air_on_acf = f.vy_air_on_acf = f.vz_air_on_acf = 0;
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0;
    f.AV_msc = 0;
  }
  // In the air of height h_ft, held still (skids kSkidsIgeFt over the
  // runway, or far up), the FADEC on, throttle open: the pilot raises the
  // collective in half degrees to its stop. Gives the greatest mean upward
  // acceleration over the last second of 5 s at each, m/s^2, among the
  // settings where the rotor keeps its speed.
  float best_lift(bool first_start, bool ige, float h_ft)
  {
    load_at(first_start);
    DF_standard_air(h_ft * DF_FT);
    start_in_air(0.0f, kOgeAboveM, 0.0f);
    hold_y_ = ige ? veh[0].h_eqlbm + kSkidsIgeFt * DF_FT : kOgeAboveM;
    flt_struct& f = flt[0];
    const veh_struct& v = veh[0];
    stg.fadec_on[0] = 1;
    f.ENGN_N1_[0] = f.ENGN_N2_[0] = 100.0f;
    f.ENGN_tacrad[0] = v.RSC_redline_ENGN;
    for (int i = 0; i < v.num_thrustpoints; ++i) f.POINT_tac_rad[i] = f.ENGN_tacrad[0] / v.prop_gear_rat[i];
    throttle(1.0f);
    float best = -1.0e9f;
    for (float c = 0.5f * v.max_pitch[0]; c <= v.max_pitch[0] + 1e-3f; c += 0.5f) {
      f.POINT_pitch_deg_ref[0] = c;
      const int n = frames(5.0f);
      const int last = frames(1.0f);
      float ay = 0.0f;
      float rpm = 0.0f;
      for (int k = 0; k < n; ++k) {
        hold_still();
        step();
        if (k >= n - last) {
          ay += f.ay / static_cast<float>(last);
          rpm += f.POINT_tac_rad[0] / v.RSC_redline_PROP / static_cast<float>(last);
        }
      }
      if (rpm >= kRotorDroopMin && ay > best) best = ay;
    }
    return best;
  }
};

TEST_P(HelicopterCeiling, HoversUpToItsPublishedCeilingMovedToItsWeight)
{
  const ceiling_case& c = GetParam();
  const cg_aircraft_struct& a = DF_type(kHoverType);
  const float book_ft = c.in_ground_effect ? a.perf.hover_ige_ft : a.perf.hover_oge_ft;
  ASSERT_GT(book_ft, 0.0f);
  const float W = load_at(c.first_start);
  const float moved_ft = height_of(sigma_at(book_ft) * W / a.perf.weight_lb);
  // It hovers 10 percent below the figure and not 10 percent above it;
  // between, the ceiling is found by halving.
  float lo = (1.0f - kCeilingWithin) * moved_ft;
  float hi = (1.0f + kCeilingWithin) * moved_ft;
  const float at_lo = best_lift(c.first_start, c.in_ground_effect, lo);
  const float at_hi = best_lift(c.first_start, c.in_ground_effect, hi);
  float ceiling = at_lo < 0.0f ? lo : hi;
  if (at_lo >= 0.0f && at_hi < 0.0f) {
    for (int k = 0; k < 4; ++k) {
      const float mid = 0.5f * (lo + hi);
      (best_lift(c.first_start, c.in_ground_effect, mid) >= 0.0f ? lo : hi) = mid;
    }
    ceiling = 0.5f * (lo + hi);
  }
  std::printf("%s: %.0f lb, published %.0f ft moved to %.0f ft; flown %s%.0f ft (%+.1f %%)\n", c.name, W, book_ft,
              moved_ft, at_lo < 0.0f ? "below " : at_hi >= 0.0f ? "above " : "", ceiling,
              100.0f * (ceiling / moved_ft - 1.0f));
  EXPECT_GE(at_lo, 0.0f) << "no hover 10 % below the ceiling moved to " << W << " lb";
  EXPECT_LT(at_hi, 0.0f) << "a hover 10 % above the ceiling moved to " << W << " lb";
}

INSTANTIATE_TEST_SUITE_P(BothWeights, HelicopterCeiling,
                         ::testing::Values(ceiling_case{"BookWeightOutOfGroundEffect", false, false},
                                           ceiling_case{"FirstStartOutOfGroundEffect", true, false},
                                           ceiling_case{"BookWeightInGroundEffect", false, true},
                                           ceiling_case{"FirstStartInGroundEffect", true, true}),
                         [](const ::testing::TestParamInfo<ceiling_case>& i) { return std::string(i.param.name); });

}  // namespace
